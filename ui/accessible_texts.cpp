#include "accessible_texts.h"

#include <QAction>
#include <QPointer>
#include <QWidget>

#include "controls.h"
#include "menu_captions.h"

namespace {

void Put(QWidget* field, AccessibleText text, const QString& caption)
{
    if (text == AccessibleText::Name)
        field->setAccessibleName(caption);
    else
        field->setAccessibleDescription(caption);
}

// Lives as a child of the control that lends its caption.
class CaptionLoan final : public QObject {
public:
    CaptionLoan(QWidget* control, QWidget* field, AccessibleText text) : QObject(control), field_(field), text_(text)
    {
    }
    void Pass(const QString& caption) const
    {
        if (field_)
            Put(field_, text_, caption);
    }

private:
    QPointer<QWidget> field_;
    AccessibleText text_;
};

}  // namespace

void LendCaption(QWidget* control, QWidget* field, AccessibleText text)
{
    (new CaptionLoan(control, field, text))->Pass(ControlCaption(control));
}

void LendCaption(QAction* item, QWidget* field, AccessibleText text)
{
    Put(field, text, MenuCaption(item));
    QObject::connect(item, &QAction::changed, field, [item, field, text] { Put(field, text, MenuCaption(item)); });
}

void PassOnCaption(const QWidget* control, const QString& caption)
{
    for (const QObject* child : control->children()) {
        if (const auto* loan = dynamic_cast<const CaptionLoan*>(child))
            loan->Pass(caption);
    }
}
