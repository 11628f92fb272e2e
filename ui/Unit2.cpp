/*
 * Builds the help window: a 450 by 600 client area covered by one text field, which is filled with
 * the help text and given the focus.
 */
#include "Unit2.h"

#include "ui/design_title.h"
#include "lang/help_text.h"
#include "ui/memo.h"

TForm2* Form2 = nullptr;

namespace {
constexpr QSize kClientSize{450, 600};
constexpr MemoDesign kMemo1{"Memo1", QRect(0, 0, 450, 600), true};
}  // namespace

TForm2::TForm2(QWidget* parent) : TForm(kClientSize, parent), Memo1(NewMemo(kMemo1, Client()))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(DesignTitle());
    Memo1->setPlainText(QString::fromStdString(brixo::HelpText()));
    Memo1->setFocus();
}
