#include "jpeg_image.h"

#include <QPainter>

#include "jpeg_decoder.h"

TImage::TImage(std::span<const unsigned char> jpeg, QWidget* parent) : QWidget(parent), jpeg_(jpeg) {}

void TImage::paintEvent(QPaintEvent*)
{
    if (!decoded_) {
        picture_ = DecodeJpeg(jpeg_);
        decoded_ = true;
    }
    if (!picture_.isNull())
        QPainter(this).drawImage(0, 0, picture_);
}
