#pragma once
// An image control that draws a JPEG picture at its own top-left corner, with
// no background of its own, at its natural size scaled like the window: pixel
// for pixel at scale 1; at any other drawn at that scale where the picture has
// a drawing, otherwise smoothly scaled from the decoded picture.
// The picture is decoded the first time it is drawn and kept for every later
// drawing; a picture that does not decode draws nothing.
#include <functional>
#include <span>

#include <QImage>
#include <QWidget>

namespace brixo {

class Picture : public QWidget {
    Q_OBJECT
public:
    // The picture at a scale, the same size as the JPEG's times the scale.
    using Drawing = std::function<QImage(qreal scale)>;

    Picture(std::span<const unsigned char> jpeg, QWidget* parent, Drawing drawing = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::span<const unsigned char> jpeg_;
    Drawing drawing_;
    QImage picture_;
    // The picture as drawn at the window's scale.
    QImage shown_;
    bool decoded_ = false;
};

}  // namespace brixo
