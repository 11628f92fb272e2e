#pragma once
// Menu items keep their plain caption; the text the menu shows carries the
// access key, recomputed for the whole level whenever one caption changes.
#include <QString>

class QAction;
class QWidget;

namespace brixo {

QString MenuCaption(const QAction* item);
// Stores the caption and recomputes the access keys of every level showing the item.
void SetMenuCaption(QAction* item, const QString& caption);
// Recomputes the access keys of one level: a QMenuBar or a QMenu.
void AssignAccessKeys(QWidget* level);

}  // namespace brixo
