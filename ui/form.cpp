/*
 * A top-level window with a fixed client area that can be run modally without being a QDialog.
 * ShowModal waits in a local event loop until SetModalResult, called by a handler or by
 * closeEvent, stores a result and ends the loop. modalLoop_ is set only during that wait, which is
 * how closeEvent tells a modal showing from an ordinary one.
 */
#include "form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

TForm::TForm(QSize clientSize, QWidget* parent)
    : QWidget(parent, Qt::Window), client_(new QWidget(this))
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

void TForm::SetMenuBar(QMenuBar* menuBar)
{
    layout()->setMenuBar(menuBar);
}

void TForm::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        CentreOnScreen();
    }
    QWidget::showEvent(event);
}

void TForm::CentreOnScreen()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize outer = frameGeometry().size().expandedTo(size());
    const QRect area = screen->geometry();
    // A 400-pixel window on a 1920-pixel screen starts 760 pixels in. One larger than the screen
    // would give a negative offset; 0 keeps its top left corner visible.
    const int left = std::max(0, (area.width() - outer.width()) / 2);
    const int top = std::max(0, (area.height() - outer.height()) / 2);
    move(area.left() + left, area.top() + top);
}

int TForm::ShowModal()
{
    // Guarded, because the window may be deleted while the loop runs; the pointer is then null.
    QPointer<QWidget> previous = QApplication::activeWindow();
    setWindowModality(Qt::ApplicationModal);
    // Cleared before show(), so that a result set while the window is being shown survives.
    modalResult_ = 0;
    show();
    raise();
    activateWindow();

    QEventLoop loop;
    modalLoop_ = &loop;
    // A result set before modalLoop_ was had no loop to end; entering the loop then would leave it
    // waiting.
    if (modalResult_ == 0)
        loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;

    hide();
    setWindowModality(Qt::NonModal);
    if (previous)
        previous->activateWindow();
    return modalResult_;
}

void TForm::SetModalResult(int result)
{
    modalResult_ = result;
    // Zero means no result yet: it is stored, but the showing goes on.
    if (result != 0 && modalLoop_)
        modalLoop_->exit();
}

void TForm::closeEvent(QCloseEvent* event)
{
    if (modalLoop_) {
        // A close request only ends the modal showing; ShowModal hides the window.
        event->ignore();
        SetModalResult(2);
        return;
    }
    QWidget::closeEvent(event);
}
