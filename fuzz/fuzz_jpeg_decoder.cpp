// The logo decoder either refuses the data or gives a picture within its
// limits whose every row can be read; it never ends the process or runs
// beyond the libFuzzer timeout on a crafted header.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "jpeg/jpeg_pixels.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    brixo::JpegPixels pixels;
    if (!brixo::DecodeJpegPixels(std::span(data, size), &pixels))
        return 0;
    const unsigned long area = static_cast<unsigned long>(pixels.width) * static_cast<unsigned long>(pixels.height);
    if (pixels.width <= 0 || pixels.height <= 0 || area > brixo::MaxJpegPixels || pixels.stride < pixels.width * 3 ||
        pixels.stride % 4 != 0)
        __builtin_trap();
    // Every row is readable up to its last pixel (ASan checks each read).
    volatile unsigned char last = 0;
    for (int y = 0; y < pixels.height; ++y)
        last = pixels.rows[static_cast<std::size_t>(y) * pixels.stride + pixels.width * 3 - 1];
    static_cast<void>(last);
    std::free(pixels.rows);
    return 0;
}
