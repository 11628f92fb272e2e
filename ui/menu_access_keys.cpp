/*
 * Picks access keys for one menu level, first come first served, and writes them into the menu
 * text.
 */
#include "ui/menu_access_keys.h"

#include <QSet>

namespace brixo {

namespace {
bool CanBeAccessKey(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}
}  // namespace

QList<qsizetype> AccessKeyPositions(const QStringList& captions)
{
    QSet<QChar> taken;
    QList<qsizetype> positions;
    for (const QString& caption : captions) {
        qsizetype position = -1;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            // Keys are compared in upper case: after "File" has taken F, "find" gets i at position
            // 1.
            const QChar key = caption[i].toUpper();
            if (CanBeAccessKey(caption[i]) && !taken.contains(key)) {
                taken.insert(key);
                position = i;
                break;
            }
        }
        positions.append(position);
    }
    return positions;
}

QString MenuText(const QString& caption, qsizetype keyPosition)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The key mark stays single while a "&" of the caption is doubled: "R&D" with key 0
        // becomes "&R&&D".
        if (i == keyPosition)
            text += u'&';
        text += caption[i];
        if (caption[i] == u'&')
            text += u'&';
    }
    return text;
}

}  // namespace brixo
