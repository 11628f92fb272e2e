/*
 * Stops the caret blinking after a spell without input. An application-wide event filter restarts
 * a single-shot timer at each key press, mouse press, focus gain or input-method event; once it
 * runs out, the flash time stays zero until the next such event restores the value read at
 * construction.
 */
#include "ui/caret_rest.h"

#include <QApplication>
#include <QEvent>

namespace brixo {

CaretRest::CaretRest(std::chrono::milliseconds delay, QObject* parent)
    : QObject(parent), flashTime_(QApplication::cursorFlashTime())
{
    restTimer_.setSingleShot(true);
    restTimer_.setInterval(delay);
    connect(&restTimer_, &QTimer::timeout, this, &CaretRest::Rest);
    qApp->installEventFilter(this);
    restTimer_.start();
}

CaretRest::~CaretRest()
{
    // The flash time belongs to the whole application and would otherwise stay at zero after this
    // object is gone.
    if (resting_)
        QApplication::setCursorFlashTime(flashTime_);
}

bool CaretRest::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
    case QEvent::InputMethod: Wake(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void CaretRest::Wake()
{
    if (resting_) {
        resting_ = false;
        QApplication::setCursorFlashTime(flashTime_);
    }
    restTimer_.start();
}

// A flash time of zero: Qt's fields stop their blink timers and show the caret.
void CaretRest::Rest()
{
    resting_ = true;
    QApplication::setCursorFlashTime(0);
}

}  // namespace brixo
