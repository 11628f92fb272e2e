#pragma once
// The Qt-free core of the logo decoder: libjpeg from memory into 24-bit RGB
// rows, with the settings the logo is drawn with (full size, no quantization,
// floating-point inverse DCT, block smoothing on, everything else libjpeg's
// defaults). It builds without Qt so the fuzzer can drive it alone.
#include <span>

namespace brixo {

// Larger pictures are refused from their header, before libjpeg allocates
// anything for them: the program only draws its 311 × 161 logo.
inline constexpr unsigned long MaxJpegPixels = 2048UL * 2048UL;
// A progressive file may repeat scans without end; real ones have about ten.
inline constexpr int MaxJpegScans = 100;
// libjpeg's own working memory; it has no backing store, so more is an error.
inline constexpr long MaxJpegWorkingMemory = 64L * 1024 * 1024;

struct JpegPixels {
    unsigned char* rows = nullptr;  // malloc'ed, stride bytes per row; the caller frees it
    int width = 0;
    int height = 0;
    int stride = 0;  // a multiple of 4
};

// Fills *out and returns true only when libjpeg decodes the data cleanly: a
// fatal error, any warning (a truncated file, corrupt entropy data), a picture
// over the limits or one that is not three-component counts as damage.
bool DecodeJpegPixels(std::span<const unsigned char> jpeg, JpegPixels* out);

}  // namespace brixo
