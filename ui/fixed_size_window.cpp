#include "ui/fixed_size_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>

#include "brixo/config.h"
#include "design/main_window_design.h"
#include "lang/caption_set.h"
#include "ui/utf8_text.h"
#include "ui/window_placement.h"
#include "x11/window_manager_hints.h"
#include "x11/withdrawal_watch.h"

namespace brixo {

namespace {

constexpr Qt::WindowStates StretchingStates = Qt::WindowFullScreen | Qt::WindowMaximized;

}  // namespace

FixedSizeWindow::FixedSizeWindow(QSize clientSize, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      client_(new QWidget(this)),
      withdrawal_(std::make_unique<WithdrawalWatch>())
{
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setFixedSize(clientSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client_);
    // The window answers every resize with its own size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

FixedSizeWindow::FixedSizeWindow(const brixo::design::WindowRow& design, QWidget* parent)
    : FixedSizeWindow(QSize(design.clientWidth, design.clientHeight), parent)
{
    setObjectName(FromUtf8(design.designName));
    setWindowTitle(FromUtf8(brixo::ComposedTitle(design.titleText, brixo::PublisherSiteHost)));
}

FixedSizeWindow::~FixedSizeWindow() = default;

void FixedSizeWindow::SetMenuBar(QMenuBar* menuBar)
{
    layout()->setMenuBar(menuBar);
}

void FixedSizeWindow::showEvent(QShowEvent* event)
{
    // Only a window shown over the main window may leave the taskbar.
    if (!marked_ && windowModality() != Qt::NonModal) {
        marked_ = true;
        MarkAsUtilityWindow(*this);
    }
    if (!placed_) {
        placed_ = true;
        CentreOnScreen(frameAwait_.Shown(*this, FrameMargins()));
    }
    QWidget::showEvent(event);
}

void FixedSizeWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // Qt records a new state only after this handler has run: the normal
    // state asked for at once would be overwritten.
    if (windowState() & StretchingStates)
        QMetaObject::invokeMethod(
            this, [this] { setWindowState(windowState() & ~StretchingStates); }, Qt::QueuedConnection);
}

bool FixedSizeWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    if (IsDestructionOf(eventType, message, *this)) {
        nativeLost_ = true;
        // A modal showing ends as at a close request, and the other windows take input again.
        if (modalLoop_)
            SetModalResult(2);
        emit DestroyedFromOutside();
    }
    if (withdrawal_->IsWithdrawal(eventType, message, *this) && modalLoop_)
        SetModalResult(2);
    if (const std::optional<QMargins> frame = frameAwait_.Published(*this, eventType, message))
        CentreOnScreen(*frame);
    return QWidget::nativeEvent(eventType, message, result);
}

QMargins FixedSizeWindow::FrameMargins() const
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const qreal ratio = devicePixelRatioF();
    return QMargins(qRound((inner.left() - outer.left()) * ratio), qRound((inner.top() - outer.top()) * ratio),
                    qRound((outer.right() - inner.right()) * ratio), qRound((outer.bottom() - inner.bottom()) * ratio));
}

// Worked out in device pixels, so that a scaled window is centred to the pixel.
void FixedSizeWindow::CentreOnScreen(const QMargins& frame)
{
    // The fixed size: while the window manager takes the window in, size() can
    // report the size the window had before its layout first ran.
    PlaceCentred(*this, minimumSize(), frame);
}

int FixedSizeWindow::ShowModal()
{
    QPointer<QWidget> previous = QApplication::activeWindow();
    if (nativeLost_) {
        // A new native window in the old one's place.
        destroy();
        nativeLost_ = false;
        marked_ = false;
    }
    setWindowModality(Qt::ApplicationModal);
    modalResult_ = 0;
    show();
    raise();
    activateWindow();

    QEventLoop loop;
    modalLoop_ = &loop;
    if (modalResult_ == 0)
        loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;

    hide();
    setWindowModality(Qt::NonModal);
    if (previous)
        previous->activateWindow();
    return modalResult_;
}

void FixedSizeWindow::SetModalResult(int result)
{
    modalResult_ = result;
    if (result != 0 && modalLoop_)
        modalLoop_->exit();
}

void FixedSizeWindow::closeEvent(QCloseEvent* event)
{
    if (modalLoop_) {
        // A close request only ends the modal showing; ShowModal hides the window.
        event->ignore();
        SetModalResult(2);
        return;
    }
    QWidget::closeEvent(event);
}

void FixedSizeWindow::hideEvent(QHideEvent* event)
{
    withdrawal_->Hidden();
    QWidget::hideEvent(event);
}

}  // namespace brixo
