/*
 * Wraps the decoded pixel rows in a QImage without copying them; the last copy of the image frees
 * them.
 */
#include "ui/jpeg_decoder.h"

#include <cstdlib>

#include "jpeg/jpeg_pixels.h"

namespace brixo {

QImage DecodeJpeg(std::span<const unsigned char> jpeg)
{
    JpegPixels pixels;
    if (!DecodeJpegPixels(jpeg, &pixels))
        return {};
    return QImage(pixels.rows, pixels.width, pixels.height, pixels.stride, QImage::Format_RGB888, std::free,
                  pixels.rows);
}

}  // namespace brixo
