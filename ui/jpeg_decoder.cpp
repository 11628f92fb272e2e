#include "jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace {

// Pictures larger than this are refused rather than allocated.
constexpr unsigned long kMaxPixels = 64UL * 1024 * 1024;

struct ErrorManager {
    jpeg_error_mgr library;
    std::jmp_buf failure;
};

// libjpeg's default error_exit ends the process; this one returns to DecodePixels.
extern "C" void ReturnToDecoder(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->failure, 1);
}

extern "C" void DiscardMessage(j_common_ptr) {}

struct Pixels {
    unsigned char* rows = nullptr;  // malloc'ed, stride bytes per row
    int width = 0;
    int height = 0;
    int stride = 0;
};

// Only plain data lives in this frame: longjmp may leave it from inside libjpeg,
// which skips destructors, so nothing here may need one.
bool DecodePixels(const unsigned char* data, unsigned long size, Pixels* out)
{
    jpeg_decompress_struct info;
    ErrorManager error;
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
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);

    info.scale_num = 1;
    info.scale_denom = 1;
    info.out_color_space = JCS_RGB;
    info.quantize_colors = FALSE;
    info.dct_method = JDCT_FLOAT;
    info.do_block_smoothing = TRUE;
    jpeg_start_decompress(&info);

    const unsigned long pixels = static_cast<unsigned long>(info.output_width) * info.output_height;
    if (info.output_components != 3 || pixels == 0 || pixels > kMaxPixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const int stride = static_cast<int>((info.output_width * 3 + 3) & ~3U);  // QImage wants 4-byte rows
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
    *out = Pixels{rows, static_cast<int>(info.output_width), static_cast<int>(info.output_height), stride};
    jpeg_destroy_decompress(&info);
    if (!clean) {
        std::free(rows);
        *out = Pixels{};
    }
    return clean;
}

}  // namespace

QImage DecodeJpeg(std::span<const unsigned char> jpeg)
{
    Pixels pixels;
    if (jpeg.empty() || !DecodePixels(jpeg.data(), jpeg.size(), &pixels))
        return {};
    return QImage(pixels.rows, pixels.width, pixels.height, pixels.stride, QImage::Format_RGB888,
                  std::free, pixels.rows);
}
