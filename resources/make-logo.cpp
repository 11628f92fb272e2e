// Draws the about window's logo and writes it as the JPEG the program carries:
// baseline JFIF 1.01, 311 × 161, YCbCr with 2 × 2 chroma, 96 × 96 dots per inch.
// Usage: QT_QPA_PLATFORM=offscreen make-logo logo.jpg
#include <cstdio>

#include <QGuiApplication>
#include <QImage>

#include <jpeglib.h>

#include "resources/logo_drawing.h"

namespace {

using brixo::resources::LogoHeight;
using brixo::resources::LogoWidth;
constexpr int JpegQuality = 90;

bool WriteJpeg(const QImage& picture, const char* path)
{
    std::FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = LogoWidth;
    info.image_height = LogoHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults give YCbCr with 2 × 2 chroma, JFIF 1.01 and baseline Huffman tables.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, JpegQuality, TRUE);
    info.density_unit = 1;
    info.X_density = 96;
    info.Y_density = 96;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(picture.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-logo OUTPUT.jpg\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    if (!WriteJpeg(brixo::resources::DrawLogo(), argv[1])) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
