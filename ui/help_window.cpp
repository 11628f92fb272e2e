#include "ui/help_window.h"

#include "design/main_window_design.h"
#include "lang/help_text.h"
#include "ui/design_geometry.h"
#include "ui/text_area.h"

namespace brixo {

namespace {
using brixo::design::DialogControl;
}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : FixedSizeWindow(brixo::design::Row(brixo::design::Window::Help), parent),
      helpText(NewTextArea(
          {brixo::design::Row(DialogControl::HelpText).designName, GeometryOf(DialogControl::HelpText), true},
          Client()))
{
    helpText->setPlainText(QString::fromStdString(brixo::HelpText()));
    helpText->setFocus();
}

}  // namespace brixo
