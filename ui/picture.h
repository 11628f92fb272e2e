#pragma once
// An image control that draws a JPEG picture at its own top-left corner, with
// no background of its own, at its natural size scaled like the window: pixel
// for pixel at scale 1, smoothly scaled from the decoded picture at any other.
// The picture is decoded the first time it is drawn and kept for every later
// drawing; a picture that does not decode draws nothing.
#include <span>

#include <QImage>
#include <QWidget>

namespace brixo {

class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(std::span<const unsigned char> jpeg, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::span<const unsigned char> jpeg_;
    QImage picture_;
    // The picture as drawn at the window's scale.
    QImage shown_;
    bool decoded_ = false;
};

}  // namespace brixo
