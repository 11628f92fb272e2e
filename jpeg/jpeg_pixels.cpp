/*
 * Decodes a JPEG held in memory into malloc'ed RGB rows, or refuses it. DecodeJpegPixels turns
 * away empty input; DecodePixels then follows libjpeg's order of calls: create, source, header,
 * size check, settings, start, scanlines, finish, destroy. A fatal error inside libjpeg comes back
 * through ReturnToDecoder to the setjmp branch, which releases everything, while warnings are only
 * counted and judged at the end.
 */
#include "jpeg/jpeg_pixels.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace brixo {

namespace {

// library must stay the first member: libjpeg holds only its address, and ReturnToDecoder casts
// that back to the whole struct to reach failure.
struct ErrorManager {
    jpeg_error_mgr library;
    std::jmp_buf failure;
};

// libjpeg's default error_exit ends the process; this one returns to DecodePixels.
extern "C" void ReturnToDecoder(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->failure, 1);
}

extern "C" void DiscardMessage(j_common_ptr)
{}

extern "C" void RefuseEndlessScans(j_common_ptr info)
{
    // Scan 100 still passes; scan 101 ends the decoding by the same jump as a fatal error.
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > MaxJpegScans)
        ReturnToDecoder(info);
}

bool TooLarge(const jpeg_decompress_struct& info)
{
    return static_cast<unsigned long long>(info.image_width) * info.image_height > MaxJpegPixels;
}

// Only plain data lives in this frame: longjmp may leave it from inside libjpeg,
// which skips destructors, so nothing here may need one.
bool DecodePixels(const unsigned char* data, unsigned long size, JpegPixels* out)
{
    jpeg_decompress_struct info;
    ErrorManager error;
    jpeg_progress_mgr progress{};
    // Changed after setjmp and read after longjmp, so without volatile its value there would be
    // indeterminate. While it is still null, free does nothing.
    unsigned char* volatile rows = nullptr;

    info.err = jpeg_std_error(&error.library);
    error.library.error_exit = ReturnToDecoder;
    error.library.output_message = DiscardMessage;
    if (setjmp(error.failure)) {
        jpeg_destroy_decompress(&info);
        std::free(rows);
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = MaxJpegWorkingMemory;
    progress.progress_monitor = RefuseEndlessScans;
    info.progress = &progress;
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    if (TooLarge(info)) {
        jpeg_destroy_decompress(&info);
        return false;
    }

    info.scale_num = 1;
    info.scale_denom = 1;
    info.out_color_space = JCS_RGB;
    info.quantize_colors = FALSE;
    info.dct_method = JDCT_FLOAT;
    info.do_block_smoothing = TRUE;
    jpeg_start_decompress(&info);

    if (info.output_components != 3 || info.output_width == 0 || info.output_height == 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Rounds the row up to a multiple of 4 bytes: 10 pixels take 30 bytes, and (30 + 3) & ~3 gives
    // 32.
    const int stride = static_cast<int>((info.output_width * 3 + 3) & ~3U);
    rows = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(stride) * info.output_height));
    if (!rows) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rows + static_cast<std::size_t>(stride) * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    const bool clean = error.library.num_warnings == 0;
    *out = JpegPixels{rows, static_cast<int>(info.output_width), static_cast<int>(info.output_height), stride};
    jpeg_destroy_decompress(&info);
    // *out already holds the rows here, so it is reset along with the free; otherwise the caller
    // would keep a dangling pointer.
    if (!clean) {
        std::free(rows);
        *out = JpegPixels{};
    }
    return clean;
}

}  // namespace

bool DecodeJpegPixels(std::span<const unsigned char> jpeg, JpegPixels* out)
{
    return !jpeg.empty() && DecodePixels(jpeg.data(), jpeg.size(), out);
}

}  // namespace brixo
