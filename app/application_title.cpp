/*
 * Derives a title from an executable path and keeps one title for the whole process in a
 * function-local static.
 */
#include "app/application_title.h"

namespace brixo {

namespace {
QString& StoredTitle()
{
    static QString title;
    return title;
}
}  // namespace

QString ApplicationTitleOf(QStringView executablePath)
{
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole path.
    QStringView name = executablePath.mid(executablePath.lastIndexOf(u'/') + 1);
    const qsizetype stop = name.indexOf(u'.');
    if (stop >= 0)
        name = name.left(stop);
    // A name that starts with a full stop, such as ".tool", is cut to nothing and gives an empty
    // title.
    if (name.isEmpty())
        return {};
    return name.left(1).toString() + name.mid(1).toString().toLower();
}

QString ApplicationTitle()
{
    return StoredTitle();
}

void SetApplicationTitle(const QString& title)
{
    StoredTitle() = title;
}

}  // namespace brixo
