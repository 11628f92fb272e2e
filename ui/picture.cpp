/*
 * Draws a JPEG, keeping the decoded picture and a copy fitted to the current screen scale.
 */
#include "ui/picture.h"

#include <utility>

#include <QPainter>

#include "ui/jpeg_decoder.h"

namespace brixo {

Picture::Picture(std::span<const unsigned char> jpeg, QWidget* parent, Drawing drawing)
    : QWidget(parent), jpeg_(jpeg), drawing_(std::move(drawing))
{}

void Picture::paintEvent(QPaintEvent*)
{
    if (!decoded_) {
        picture_ = DecodeJpeg(jpeg_);
        // Set after a failed decode too, so bad data is tried only once.
        decoded_ = true;
    }
    if (picture_.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    if (shown_.isNull() || shown_.devicePixelRatio() != ratio) {
        // Made once per scale, in device pixels, so that the painter copies it pixel for pixel.
        if (ratio == 1.0)
            shown_ = picture_;
        else if (drawing_)
            shown_ = drawing_(ratio);
        else
            shown_ = picture_.scaled(qRound(picture_.width() * ratio), qRound(picture_.height() * ratio),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Makes the painter count in window units: 100 by 50 at 1.5 is 150 by 75 pixels, drawn
        // over 100 by 50.
        shown_.setDevicePixelRatio(ratio);
    }
    QPainter(this).drawImage(QPointF(0, 0), shown_);
}

}  // namespace brixo
