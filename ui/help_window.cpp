#include "ui/help_window.h"

#include <algorithm>

#include <QApplication>
#include <QLayout>
#include <QScreen>

#include "design/main_window_design.h"
#include "lang/help_text.h"
#include "ui/text_area.h"

namespace {
constexpr TextAreaDesign kHelpText{"Memo1", QRect(0, 0, 450, 600), true};
// Enough for a few rows and the scroll bar's arrows.
constexpr int kLeastHeight = 100;
}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : FixedSizeWindow(brixo::design::Row(brixo::design::Window::Help), parent),
      helpText(NewTextArea(kHelpText, Client()))
{
    helpText->setPlainText(QString::fromStdString(brixo::HelpText()));
    helpText->setFocus();
}

void HelpWindow::showEvent(QShowEvent* event)
{
    if (!fitted_) {
        fitted_ = true;
        FitScreenHeight();
    }
    FixedSizeWindow::showEvent(event);
}

void HelpWindow::FitScreenHeight()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen || devicePixelRatioF() <= 1.0)
        return;
    // The window manager frames this window only once it is shown; the main
    // window, framed alike, tells the frame's height beforehand.
    int frameHeight = 0;
    if (const QWidget* framed = QApplication::activeWindow())
        frameHeight = framed->frameGeometry().height() - framed->geometry().height();
    const int room = screen->availableGeometry().height() - frameHeight;
    if (room >= kHelpText.geometry.height())
        return;
    const int height = std::max(room, kLeastHeight);
    Client()->setFixedHeight(height);
    helpText->resize(helpText->width(), height);
    layout()->activate();
}
