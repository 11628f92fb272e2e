#include "app/report_error.h"

#include <optional>

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include "app/application_title.h"
#include "calc/error_report.h"
#include "ui/utf8_text.h"
#include "ui/window_placement.h"
#include "x11/empty_window_title.h"
#include "x11/frame_extents.h"
#include "x11/window_manager_hints.h"
#include "x11/withdrawal_watch.h"

namespace brixo {

namespace {
// A box whose native window another program destroys (a killer tool, a
// crashing compositor) or withdraws (unmaps) is dismissed as by its OK
// button: QDialog::exec() would wait for it for ever with every other window
// blocked.
//
// It is centred by its frame on the window that was active when it came, or on
// the screen without one, and kept on the screen.
class ErrorMessageBox : public QMessageBox {
public:
    ErrorMessageBox(const QString& caption, const QString& text, QWidget* over)
        : QMessageBox(QMessageBox::Critical, caption, text, QMessageBox::Ok), over_(over)
    {}

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        Place(frameAwait_.Shown(*this, QMargins()));
    }
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override
    {
        if (const std::optional<QMargins> frame = frameAwait_.Published(*this, eventType, message))
            Place(*frame);
        // Once Qt has finished with the event: hiding now would pull the
        // native window from under the handler still reading it.
        if (IsDestructionOf(eventType, message, *this) || withdrawal_.IsWithdrawal(eventType, message, *this))
            QMetaObject::invokeMethod(
                this, [this] { done(QMessageBox::Ok); }, Qt::QueuedConnection);
        return QMessageBox::nativeEvent(eventType, message, result);
    }
    void hideEvent(QHideEvent* event) override
    {
        withdrawal_.Hidden();
        QMessageBox::hideEvent(event);
    }

private:
    void Place(const QMargins& frame)
    {
        const QRect over = over_ ? DeviceFrame(*over_, FrameExtents(over_).value_or(QMargins())) : QRect();
        // The box's own fixed size: when the frame is published, size() may
        // still hold a stale configure of the native window (640 x 480).
        PlaceCentred(*this, minimumSize(), frame, over);
    }

    QPointer<QWidget> over_;
    WithdrawalWatch withdrawal_;
    FrameAwait frameAwait_;
};

ErrorBox& CurrentBox()
{
    static ErrorBox box = ShowErrorMessageBox;
    return box;
}

}  // namespace

void ShowErrorMessageBox(const QString& caption, const QString& text)
{
    QPointer<QWidget> active = QApplication::activeWindow();
    QPointer<QWidget> focus = QApplication::focusWidget();

    ErrorMessageBox box(caption, text, active);
    box.setTextFormat(Qt::PlainText);
    // Read out as what it marks; Qt leaves the icon unnamed.
    if (auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
        icon->setAccessibleName(QStringLiteral("Error"));
    box.setWindowModality(Qt::ApplicationModal);
    if (caption.isEmpty())
        KeepNativeTitleEmpty(box);
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec(QEventLoop::DialogExec);

    if (active) {
        active->activateWindow();
        if (focus)
            focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}

ErrorBox SetErrorBox(ErrorBox box)
{
    return std::exchange(CurrentBox(), std::move(box));
}

void ReportError(std::string_view message)
{
    CurrentBox()(ApplicationTitle(), FromUtf8(ErrorReportText(message)));
}

QString ApplicationErrorText(std::string_view kind, QStringView module, const void* address, std::string_view message)
{
    const QString fullStop = message.ends_with('.') ? QString() : QStringLiteral(".");
    return QStringLiteral("Exception %1 in module %2 at %3.\n%4%5")
        .arg(FromUtf8(kind), module.toString(),
             QStringLiteral("%1").arg(quintptr(address), int(2 * sizeof(void*)), 16, QLatin1Char('0')).toUpper(),
             FromUtf8(message), fullStop);
}

void ReportApplicationError(std::string_view kind, std::string_view message, const void* address)
{
    const QString module = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    CurrentBox()(QStringLiteral("Application Error"), ApplicationErrorText(kind, module, address, message));
}

}  // namespace brixo
