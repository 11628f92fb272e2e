#pragma once
// The user's number format, read from the default locale. The GUI and the
// command-line front end both take it from here; the core never reads the locale.
#include "calc/number_format.h"

class QLocale;

namespace brixo {

NumberFormat NumberFormatOf(const QLocale& locale);
// QLocale::system(): LC_ALL, then LC_NUMERIC, then LANG.
NumberFormat SystemNumberFormat();

}  // namespace brixo
