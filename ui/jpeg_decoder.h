#pragma once
// Decodes a JPEG held in memory with libjpeg into 24-bit RGB, with the settings
// the logo is drawn with: full size, no quantization, floating-point inverse
// DCT, block smoothing on, everything else libjpeg's defaults.
#include <QImage>
#include <span>

// Returns the picture in QImage::Format_RGB888, or a null image when the data
// is not a JPEG libjpeg decodes cleanly: a fatal error or any warning (a
// truncated file, corrupt entropy data) counts as damage, so a half-grey
// picture is never shown.
QImage DecodeJpeg(std::span<const unsigned char> jpeg);
