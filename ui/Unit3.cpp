#include "Unit3.h"

#include <QScrollBar>

#include "resources/embedded.h"
#include "ui/controls.h"
#include "lang/credits.h"
#include "ui/design_title.h"
#include "ui/jpeg_image.h"
#include "ui/memo.h"

TForm3* Form3 = nullptr;

namespace {

constexpr QSize kClientSize{329, 289};
constexpr QRect kBrixo{0, 0, 329, 289};
constexpr QRect kImage1{8, 16, 313, 161};
constexpr MemoDesign kMemo1{"Memo1", QRect(48, 192, 225, 89), false};

// The group box has a colour of its own, the 3-D highlight, behind its caption too.
TGroupBox* NewBrixo(QWidget* parent)
{
    auto* box = new TGroupBox(parent);
    box->setObjectName(QStringLiteral("Brixo"));
    SetControlCaption(box, QStringLiteral("Brixo"));
    box->setGeometry(kBrixo);
    box->setBackgroundRole(QPalette::Light);
    box->setAutoFillBackground(true);
    return box;
}

TImage* NewImage1(QWidget* parent)
{
    auto* image = new TImage(brixo::resources::LogoJpeg(), parent);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(kImage1);
    return image;
}

// Line by line, each appended after what is there with the caret following it.
// The field then shows its first six rows; the caret stands on the seventh, at
// the field's lower edge.
void PutCredits(QPlainTextEdit* memo)
{
    for (const std::string& line : brixo::CreditLines()) {
        memo->moveCursor(QTextCursor::End);
        memo->insertPlainText(QString::fromStdString(line) + QLatin1Char('\n'));
    }
    memo->verticalScrollBar()->setValue(0);
}

}  // namespace

TForm3::TForm3(QWidget* parent)
    : TForm(kClientSize, parent),
      Brixo(NewBrixo(Client())),
      Image1(NewImage1(Brixo)),
      Memo1(NewMemo(kMemo1, Brixo))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(DesignTitle());
    PutCredits(Memo1);
    Memo1->setFocus();
}
