#include "ui/help_window.h"

#include "design/main_window_design.h"
#include "lang/help_text.h"
#include "ui/text_area.h"

namespace brixo {

namespace {
constexpr TextAreaDesign kHelpText{"Memo1", QRect(0, 0, 450, 600), true};
}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : FixedSizeWindow(brixo::design::Row(brixo::design::Window::Help), parent),
      helpText(NewTextArea(kHelpText, Client()))
{
    helpText->setPlainText(QString::fromStdString(brixo::HelpText()));
    helpText->setFocus();
}

}  // namespace brixo
