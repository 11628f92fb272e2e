#include "picture.h"

#include <QPainter>

#include "jpeg_decoder.h"

Picture::Picture(std::span<const unsigned char> jpeg, QWidget* parent) : QWidget(parent), jpeg_(jpeg) {}

void Picture::paintEvent(QPaintEvent*)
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
