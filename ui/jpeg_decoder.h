#pragma once
// The logo decoder for the windows: DecodeJpegPixels (jpeg/jpeg_pixels.h) wrapped
// in a QImage.
#include <span>

#include <QImage>

namespace brixo {

// Returns the picture in QImage::Format_RGB888, or a null image when the data
// is not a JPEG libjpeg decodes cleanly within the limits of jpeg/jpeg_pixels.h, so
// a half-grey or gigantic picture is never shown.
QImage DecodeJpeg(std::span<const unsigned char> jpeg);

}  // namespace brixo
