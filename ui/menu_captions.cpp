/*
 * Keeps each item's plain caption in a property, from which the marked menu text is rebuilt.
 */
#include "ui/menu_captions.h"

#include <QAction>
#include <QWidget>

#include "ui/menu_access_keys.h"

namespace brixo {

namespace {
constexpr char CaptionProperty[] = "caption";
}

QString MenuCaption(const QAction* item)
{
    return item->property(CaptionProperty).toString();
}

void SetMenuCaption(QAction* item, const QString& caption)
{
    item->setProperty(CaptionProperty, caption);
    // Text without a key, for an item that is in no level yet; AssignAccessKeys replaces it
    // otherwise.
    item->setText(MenuText(caption, -1));
    for (QObject* level : item->associatedObjects()) {
        if (auto* widget = qobject_cast<QWidget*>(level))
            AssignAccessKeys(widget);
    }
}

void AssignAccessKeys(QWidget* level)
{
    QList<QAction*> items;
    QStringList captions;
    for (QAction* item : level->actions()) {
        // Separators are left out of both lists together, so an index means the same item in each.
        if (item->isSeparator())
            continue;
        items.append(item);
        captions.append(MenuCaption(item));
    }
    const QList<qsizetype> keys = AccessKeyPositions(captions);
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setText(MenuText(captions[i], keys[i]));
}

}  // namespace brixo
