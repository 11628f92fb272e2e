#include "ui/about_window.h"

#include <QScrollBar>

#include "design/main_window_design.h"
#include "lang/credits.h"
#include "resources/embedded.h"
#include "resources/logo_drawing.h"
#include "ui/controls.h"
#include "ui/design_geometry.h"
#include "ui/picture.h"
#include "ui/text_area.h"
#include "ui/utf8_text.h"

namespace brixo {

namespace {

using brixo::design::DialogControl;

// The group box has a colour of its own, the 3-D highlight, behind its caption too.
GroupBox* NewPanel(QWidget* parent)
{
    auto* box = new GroupBox(parent);
    box->setObjectName(FromUtf8(brixo::design::Row(DialogControl::AboutPanel).designName));
    box->SetCaption(QStringLiteral("Brixo"));
    box->setGeometry(GeometryOf(DialogControl::AboutPanel));
    box->setBackgroundRole(QPalette::Light);
    box->setAutoFillBackground(true);
    return box;
}

Picture* NewLogo(QWidget* parent)
{
    auto* image = new Picture(brixo::resources::LogoJpeg(), parent,
                              [](qreal scale) { return brixo::resources::DrawLogo(scale); });
    image->setObjectName(FromUtf8(brixo::design::Row(DialogControl::Logo).designName));
    image->setGeometry(GeometryOf(DialogControl::Logo));
    return image;
}

// Line by line, each appended after what is there with the caret following it.
// The field then shows its first six rows; the caret stands on the seventh, at
// the field's lower edge.
void PutCredits(QPlainTextEdit* credits)
{
    for (const std::string& line : brixo::CreditLines()) {
        credits->moveCursor(QTextCursor::End);
        credits->insertPlainText(QString::fromStdString(line) + QLatin1Char('\n'));
    }
    credits->verticalScrollBar()->setValue(0);
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : FixedSizeWindow(brixo::design::Row(brixo::design::Window::About), parent),
      aboutPanel(NewPanel(Client())),
      logo(NewLogo(aboutPanel)),
      creditsText(NewTextArea(
          {brixo::design::Row(DialogControl::CreditsText).designName, GeometryOf(DialogControl::CreditsText), false},
          aboutPanel))
{
    logo->setAccessibleDescription(QString::fromStdString(brixo::CreditLines().front()).trimmed());
    creditsText->setFocus();
}

void AboutWindow::showEvent(QShowEvent* event)
{
    // Filled here rather than at creation: the first frame does not wait for it.
    if (!filled_) {
        filled_ = true;
        PutCredits(creditsText);
    }
    FixedSizeWindow::showEvent(event);
}

}  // namespace brixo
