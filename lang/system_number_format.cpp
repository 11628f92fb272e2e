/*
 * Builds the program's number format, as UTF-8 text, from the separators a Qt locale reports.
 */
#include "lang/system_number_format.h"

#include <QLocale>

namespace brixo {

NumberFormat NumberFormatOf(const QLocale& locale)
{
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

NumberFormat SystemNumberFormat()
{
    return NumberFormatOf(QLocale::system());
}

}  // namespace brixo
