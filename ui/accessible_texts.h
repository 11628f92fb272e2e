#pragma once
// Fields announced by someone else's caption: assistive technology reads a
// field's accessible name and description, which here are the captions of a
// label, a button or a menu item, kept current as the language changes them.
#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace brixo {

enum class AccessibleText {
    Name,
    Description
};

void PutAccessibleText(QWidget* field, AccessibleText text, const QString& caption);

// The caption of a control with an observable caption (Caption() and
// CaptionChanged), now and after every change.
template <class Control>
void LendCaption(Control* control, QWidget* field, AccessibleText text)
{
    PutAccessibleText(field, text, control->Caption());
    QObject::connect(control, &Control::CaptionChanged, field,
                     [field, text](const QString& caption) { PutAccessibleText(field, text, caption); });
}

// The menu item's caption, now and after every SetMenuCaption.
void LendCaption(QAction* item, QWidget* field, AccessibleText text);

}  // namespace brixo
