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
    if (picture_.isNull())
        return;
    // One picture pixel to one pixel of the screen, at every scale.
    picture_.setDevicePixelRatio(devicePixelRatioF());
    QPainter(this).drawImage(QPointF(0, 0), picture_);
}
