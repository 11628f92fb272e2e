#pragma once
// Access keys of one menu level (the menu bar or one submenu), given the
// captions of its items other than separators, in menu order.
#include <QList>
#include <QString>
#include <QStringList>

namespace brixo {

// Each item takes the first character of its caption that is an ASCII letter or
// digit and not yet taken at the level, without regard to case; -1 if none.
QList<qsizetype> AccessKeyPositions(const QStringList& captions);

// The text a menu shows for a caption: "&" doubled, the key marked with "&".
QString MenuText(const QString& caption, qsizetype keyPosition);

}  // namespace brixo
