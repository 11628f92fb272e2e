/*
 * Checks that NumberFormatOf gives the decimal and group separators expected of five locales,
 * comparing both row by row from one table.
 */
#include <QLocale>

#include <gtest/gtest.h>

#include "lang/system_number_format.h"

namespace brixo {
namespace {

TEST(NumberFormatOf, TakesTheLocaleSeparators)
{
    const struct {
        QLocale locale;
        NumberFormat format;
        // clang-format off
    } cases[] = {
        {QLocale::c(), {".", ","}},
        {QLocale(QLocale::English, QLocale::UnitedStates), {".", ","}},
        {QLocale(QLocale::Spanish, QLocale::Spain), {",", "."}},
        {QLocale(QLocale::German, QLocale::Germany), {",", "."}},
        {QLocale(QLocale::French, QLocale::France), {",", "\u202F"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        const NumberFormat format = NumberFormatOf(c.locale);
        // EXPECT_EQ lets the remaining locales run after a mismatch, and the locale's name tells
        // which row it was.
        EXPECT_EQ(format.decimalSeparator, c.format.decimalSeparator) << c.locale.name().toStdString();
        EXPECT_EQ(format.groupSeparator, c.format.groupSeparator) << c.locale.name().toStdString();
    }
}

}  // namespace
}  // namespace brixo
