#pragma once
// A shown window withdrawn by another program (`xdotool windowunmap`): its
// X window unmapped, not iconified. Qt keeps such a window visible, so a modal
// showing of it would wait for ever with every other window blocked.
//
// An iconifying window manager sets WM_STATE to Iconic before it unmaps; a
// withdrawn window's WM_STATE is Normal at the unmapping, and the window
// manager then removes it or sets it to Withdrawn (at once when there is no
// window manager: nobody set it).
#include <QByteArray>

class QWidget;

namespace brixo {

class WithdrawalWatch {
public:
    // Fed every native event of the window (as QWidget::nativeEvent receives
    // them): true when this one tells that the window, shown, has been withdrawn.
    bool IsWithdrawal(const QByteArray& eventType, const void* message, const QWidget& window);
    // From the window's hideEvent: the unmapping that follows is its own.
    void Hidden();

private:
    bool mapped_ = false;
    bool unmappedNormal_ = false;
};

}  // namespace brixo
