#pragma once
// The application's title: the caption of error reports, taken from the
// executable's file name once at start.
#include <QString>

namespace brixo {

// The last path component, cut at its first full stop, lower case after the
// first character: "TOOL.EXE" gives "Tool", "my.tool.exe" gives "my".
QString ApplicationTitleOf(QStringView executablePath);

QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

}  // namespace brixo
