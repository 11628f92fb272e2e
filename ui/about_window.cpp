#include "ui/about_window.h"

#include <QScrollBar>

#include "design/main_window_design.h"
#include "lang/credits.h"
#include "resources/embedded.h"
#include "ui/controls.h"
#include "ui/picture.h"
#include "ui/text_area.h"

namespace brixo {

namespace {

constexpr QRect kPanel{0, 0, 329, 289};
constexpr QRect kLogo{8, 16, 313, 161};
constexpr TextAreaDesign kCreditsText{"Memo1", QRect(48, 192, 225, 89), false};

// The group box has a colour of its own, the 3-D highlight, behind its caption too.
GroupBox* NewPanel(QWidget* parent)
{
    auto* box = new GroupBox(parent);
    box->setObjectName(QStringLiteral("Brixo"));
    box->SetCaption(QStringLiteral("Brixo"));
    box->setGeometry(kPanel);
    box->setBackgroundRole(QPalette::Light);
    box->setAutoFillBackground(true);
    return box;
}

Picture* NewLogo(QWidget* parent)
{
    auto* image = new Picture(brixo::resources::LogoJpeg(), parent);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(kLogo);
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
      creditsText(NewTextArea(kCreditsText, aboutPanel))
{
    PutCredits(creditsText);
    logo->setAccessibleDescription(QString::fromStdString(brixo::CreditLines().front()).trimmed());
    creditsText->setFocus();
}

}  // namespace brixo
