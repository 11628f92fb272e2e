/*
 * Writes captions into a widget's accessible name or description, for a menu item at once and
 * again whenever its action changes.
 */
#include "ui/accessible_texts.h"

#include <QAction>
#include <QWidget>

#include "ui/menu_captions.h"

namespace brixo {

void PutAccessibleText(QWidget* field, AccessibleText text, const QString& caption)
{
    if (text == AccessibleText::Name)
        field->setAccessibleName(caption);
    else
        field->setAccessibleDescription(caption);
}

void LendCaption(QAction* item, QWidget* field, AccessibleText text)
{
    PutAccessibleText(field, text, MenuCaption(item));
    // With the field as context, the connection ends when either object is destroyed.
    QObject::connect(item, &QAction::changed, field,
                     [item, field, text] { PutAccessibleText(field, text, MenuCaption(item)); });
}

}  // namespace brixo
