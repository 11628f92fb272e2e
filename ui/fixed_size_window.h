#pragma once
// FixedSizeWindow: what the three windows share. A top-level window whose client
// area has a fixed size, that is never maximised and never stays fullscreen
// (put so by the window manager, it returns to its size, frame and place), that
// is centred at its first showing and keeps its place after, and that can be
// shown modally without being a QDialog (Escape and Enter must not close it);
// shown modally, it is offered neither maximise nor fullscreen. Controls are
// placed on Client() in client-area pixels.
#include <memory>

#include <QMargins>
#include <QWidget>

#include "ui/window_placement.h"

class QEventLoop;
class QMenuBar;

namespace brixo {

class WithdrawalWatch;

namespace design {
struct WindowRow;
}  // namespace design

class FixedSizeWindow : public QWidget {
    Q_OBJECT
public:
    explicit FixedSizeWindow(QSize clientSize, QWidget* parent = nullptr);
    // Named, sized and titled as the design's row has it.
    explicit FixedSizeWindow(const brixo::design::WindowRow& design, QWidget* parent = nullptr);
    ~FixedSizeWindow() override;

    QWidget* Client() const { return client_; }
    // Puts a menu bar above the client area; the window grows by its height.
    void SetMenuBar(QMenuBar* menuBar);

    // Disables the other windows, shows this one, runs until ModalResult() is
    // set (a close request sets 2) or the application quits, then hides it and
    // gives activation back. Returns ModalResult(). Withdrawn by another
    // program (unmapped, not iconified), the window ends the showing as at a
    // close request.
    int ShowModal();
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result);

signals:
    // The native window was destroyed by another program, which Qt does not
    // notice. A modal showing ends; the next ShowModal makes a new one.
    void DestroyedFromOutside();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The frame in device pixels.
    void CentreOnScreen(const QMargins& frame);
    QMargins FrameMargins() const;

    QWidget* client_;
    std::unique_ptr<WithdrawalWatch> withdrawal_;
    QEventLoop* modalLoop_ = nullptr;
    int modalResult_ = 0;
    bool placed_ = false;
    bool marked_ = false;
    bool nativeLost_ = false;
    FrameAwait frameAwait_;
};

}  // namespace brixo
