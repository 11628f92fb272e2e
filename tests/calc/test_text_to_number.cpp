/*
 * Checks how typed text is read as a number under a locale's separators. TryTextToNumber gives the
 * nearest binary64, ties to even, or a conversion failure for text outside the grammar or too
 * large; the tables for it run through Check. NumberReader::ReadPlain takes the same texts but
 * gives back the typed decimal in one plain spelling, and has a range failure of its own for
 * numbers that would need too many digits.
 */
#include <bit>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "calc/text_to_number.h"
#include "tests/calc/locale_formats.h"

namespace brixo {
namespace {

struct Case {
    const char* locale;
    // A std::string rather than a pointer, because one row holds a NUL after its digit, which must
    // be refused and not taken as the end of the text.
    std::string text;
    std::optional<double> number;  // nullopt: the conversion failure
};

// Compares one row with what the reader returns; the trace names the locale and the text, since
// the same text can be valid in one locale and refused in another.
void Check(const Case& c)
{
    SCOPED_TRACE(testing::Message() << c.locale << " \"" << c.text << '"');
    const NumberFormat& format = *test::FormatNamed(c.locale);
    const Outcome<double> read = TryTextToNumber(c.text, format);
    if (!c.number) {
        EXPECT_EQ(read.failure, Failure::Conversion);
        return;
    }
    // Stops before the value is compared when the read failed. It leaves Check alone, so the
    // caller's loop goes on to the next row.
    ASSERT_EQ(read.failure, Failure::None) << "expected " << *c.number;
    // Bitwise, so that -0 and +0 differ.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read.value), std::bit_cast<std::uint64_t>(*c.number))
        << "expected " << *c.number;
}

// Spaces and tabs are dropped at both ends, one sign may follow, and digits may be missing before
// or after the decimal separator but not on both sides. An exponent needs at least one digit.
// Groups are optional, but once used they must be complete: one to three digits, then exactly
// three after each separator, and none in the decimals. So "1,234,567" is read, while "1234,567"
// and "12,34" are refused.
TEST(TextToNumber, ReadsTheGrammarUnderAFullStopFormat)
{
    // clang-format off
    const Case cases[] = {
        {"C", "129.4622", 129.4622},
        {"C", "0.0025", 0.0025},
        {"C", "1.536096390360964", 1.536096390360964},
        {"C", " \t7 \t", 7.0},
        {"C", "+7", 7.0},
        {"C", "-7", -7.0},
        {"C", "-0", -0.0},
        {"C", "7.", 7.0},
        {"C", ".5", 0.5},
        {"C", "007.50", 7.5},
        {"C", "1.5e3", 1500.0},
        {"C", "1E-2", 0.01},
        {"C", "2e+2", 200.0},
        {"C", "-.5E1", -5.0},
        {"en_US", "1,234.5", 1234.5},
        {"en_US", "1,234,567", 1234567.0},
        {"en_US", "-12,345e1", -123450.0},
        {"C", "", std::nullopt},
        {"C", "  ", std::nullopt},
        {"C", ".", std::nullopt},
        {"C", "+", std::nullopt},
        {"C", "-.", std::nullopt},
        {"C", "e5", std::nullopt},
        {"C", "1e", std::nullopt},
        {"C", "1e+", std::nullopt},
        {"C", "1.5.2", std::nullopt},
        {"C", "--1", std::nullopt},
        {"C", "+-1", std::nullopt},
        {"C", "1-", std::nullopt},
        {"C", "1 2", std::nullopt},
        {"C", "1\n", std::nullopt},
        {"C", "\xc2\xa0" "1", std::nullopt},      // no-break space is not a blank
        {"C", "\xd9\xa1", std::nullopt},          // ARABIC-INDIC DIGIT ONE
        {"C", "0x10", std::nullopt},
        {"C", "inf", std::nullopt},
        {"C", "nan", std::nullopt},
        {"C", "1e5x", std::nullopt},
        {"C", std::string("1\0", 2), std::nullopt},
        {"en_US", "12,34", std::nullopt},
        {"en_US", "1,2345", std::nullopt},
        {"en_US", "1234,567", std::nullopt},
        {"en_US", ",234", std::nullopt},
        {"en_US", "1,234,", std::nullopt},
        {"en_US", "1,,234", std::nullopt},
        {"en_US", "1.234,5", std::nullopt},
        {"en_US", "0.123,456", std::nullopt},
        // A leading zero never comes before a group separator: these are
        // decimals typed with the wrong separator, not thousands.
        {"C", "0,005", std::nullopt},
        {"en_US", "-0,125", std::nullopt},
        {"en_US", "00,125", std::nullopt},
        {"en_US", "012,345", std::nullopt},
        {"en_US", "0", 0.0},
        {"en_US", "0.5", 0.5},
        {"en_US", "10,005", 10005.0},
    };
    // clang-format on
    for (const auto& c : cases)
        Check(c);
}

// The same character changes its role with the locale: "3.800,1" is 3800.1 in es_ES, but "3.8"
// fails there because a group needs three digits. "0.125" has three and still fails, since a group
// cannot follow a leading zero; reading it as 125 would be a thousandfold error. Where a no-break
// space groups, U+00A0 and U+202F are interchangeable, even within one number, but not two in a
// row, and an ordinary space or tab is refused.
TEST(TextToNumber, FollowsTheLocaleSeparators)
{
    // clang-format off
    const Case cases[] = {
        {"es_ES", "3,8", 3.8},
        {"es_ES", "1.234,5", 1234.5},
        {"es_ES", "1.234.567,25", 1234567.25},
        {"es_ES", "7,", 7.0},
        {"es_ES", ",5", 0.5},
        {"es_ES", "1,5e2", 150.0},
        {"es_ES", "3.8", std::nullopt},
        {"es_ES", "3.800,1", 3800.1},
        {"es_ES", "0.125", std::nullopt},
        {"es_ES", "0.125,5", std::nullopt},
        {"es_ES", "0,5", 0.5},
        {"es_ES", "0", 0.0},
        {"es_ES", ",", std::nullopt},
        {"es_ES", "1,234.5", std::nullopt},
        {"de_DE", "129,4622", 129.4622},
        {"de_DE", "-1.000", -1000.0},
        {"de_DE", "0.5", std::nullopt},
        {"fr_FR", "1\u202F234,5", 1234.5},
        {"fr_FR", "-0,5", -0.5},
        {"fr_FR", "1 234,5", std::nullopt},
        {"fr_FR", "1\u00A0234,5", 1234.5},             // the other no-break space groups too
        {"fr_FR", "1\u00A0234\u202F567", 1234567.0},
        {"fr_FR", "1\u202F23", std::nullopt},
        {"fr_FR", "1\u00A023", std::nullopt},
        {"fr_FR", "1\u00A0\u202F234", std::nullopt},
        {"fr_FR", "1\t234", std::nullopt},
        {"fr_FR", "0\u00A0125", std::nullopt},
        {"fr_CA", "1\u202F234,5", 1234.5},             // U+00A0 is this locale's own
        {"fr_CA", "1\u00A0234,5", 1234.5},
        {"fr_CA", "1 234,5", std::nullopt},
        {"es_ES", "1\u00A0234,5", std::nullopt},       // only where a no-break space groups
        {"es_ES", "1\u202F234,5", std::nullopt},
        {"fr_FR", "3.8", std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases)
        Check(c);
}

// A view of nothing has no characters to point at; under the sanitizers a
// copy from it would be reported.
TEST(TextToNumber, AViewOfNothingIsNotANumber)
{
    // A default view has a null data pointer as well as length zero, unlike the "" row above,
    // which points at a real string.
    EXPECT_EQ(TryTextToNumber(std::string_view(), test::CFormat).failure, Failure::Conversion);
}

// Up to 19 significant digits are read as one integer; longer mantissas, and
// those whose scaled integer is not decided at once, take the slower exact way.
TEST(TextToNumber, RoundsEveryMantissaLengthOnce)
{
    // clang-format off
    const Case cases[] = {
        {"C", "9007199254740993", 9007199254740992.0},               // 2^53 + 1: a tie, to even
        {"C", "9007199254740995", 9007199254740996.0},
        {"C", "1234567890123456789", 1234567890123456789.0},         // 19 digits
        {"C", "12345678901234567891", 12345678901234567891.0},       // 20 digits
        {"C", "1.0000000000000000000000001", 1.0},
        {"C", "1.00000000000000011102230246251565404236316680908203125", 1.0},  // the tie above 1, to even
        {"C", "1.00000000000000011102230246251565404236316680908203126", 1.0000000000000002},
        {"C", "10000000000000000000000000000000", 1e31},              // dropped zeros keep it exact
        {"C", "0.000000000000000000000000000001", 1e-30},
        {"C", "2.2250738585072011e-308", 2.2250738585072011e-308},    // under the smallest normal
        {"C", "4.9406564584124654e-324", std::ldexp(1.0, -1074)},
        {"C", "1e23", 1e23},                                         // beyond the exact powers of ten
        {"C", "8.98846567431158e307", 8.98846567431158e307},
        {"en_US", "1,234,567,890,123,456,789,012", 1234567890123456789012.0},
        {"es_ES", "1.234.567.890.123.456.789.012,345", 1234567890123456789012.345},
        {"fr_FR", "-9\u202F007\u00A0199\u202F254\u202F740\u202F993", -9007199254740992.0},
    };
    // clang-format on
    for (const auto& c : cases)
        Check(c);
}

// The top edge fails and the bottom edge does not: 2.4703282292062328e-324 is just over half the
// smallest subnormal and rounds up to it, while ...327e-324 is just under and gives zero, keeping
// its sign. Exponents longer than a 64-bit integer must not wrap around. Size is judged from
// digits and exponent together, so a 1 in the 401st decimal place with e401 is exactly 1, and zero
// digits give 0 under any exponent.
TEST(TextToNumber, TooLargeFailsTooSmallRoundsToZeroOrSubnormal)
{
    // clang-format off
    const Case cases[] = {
        {"C", "1.7976931348623157e308", 1.7976931348623157e308},
        {"C", "1.7976931348623159e308", std::nullopt},
        {"C", "1e309", std::nullopt},
        {"C", "-1e309", std::nullopt},
        {"C", "1e99999999999999999999", std::nullopt},
        {"C", "1e-310", 1e-310},
        {"C", "2.4703282292062328e-324", std::ldexp(1.0, -1074)},
        {"C", "2.4703282292062327e-324", 0.0},
        {"C", "1e-400", 0.0},
        {"C", "-1e-400", -0.0},
        {"C", "-1e-99999999999999999999", -0.0},
        {"C", "0e99999999999999999999", 0.0},
        {"C", "0.000e400", 0.0},
        {"C", "0." + std::string(400, '0') + "1e401", 1.0},
        {"C", "1" + std::string(400, '0') + "e-400", 1.0},
        {"C", std::string(400, '9'), std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases)
        Check(c);
}

// The plain form the kit keeps: the exact decimal typed, never the binary64
// it rounds to; what Read refuses, refused the same.
TEST(TextToNumber, WritesWhatItReadsPlainly)
{
    // The plain form has a full stop for decimals and no groups, exponent, plus sign or needless
    // zeros, and -0 becomes "0". Its length is bounded: 1e39 and 1e-40 are written out, 1e40 and
    // 1e-41 are range failures. 1e-400 is therefore refused here although TryTextToNumber reads it
    // as 0, while 1e309 is already a conversion failure.
    struct PlainCase {
        const char* locale;
        std::string text;
        const char* plain;  // nullptr: the failure
        // Rows that expect text leave this out; a row with a null plain must name its failure, or
        // it would expect None.
        Failure failure = Failure::None;
    };
    // clang-format off
    const PlainCase cases[] = {
        {"es_ES", "1.234,50", "1234.5"},
        {"es_ES", " 007,", "7"},
        {"es_ES", ",5", "0.5"},
        {"es_ES", "1,5e3", "1500"},
        {"es_ES", "4,8", "4.8"},
        {"es_ES", "4.8", nullptr, Failure::Conversion},
        {"es_ES", "0.125", nullptr, Failure::Conversion},
        {"de_DE", "129,4622", "129.4622"},
        {"en_US", "4,8", nullptr, Failure::Conversion},
        {"en_US", "4.8", "4.8"},
        {"en_US", "1,234,567.250", "1234567.25"},
        {"C", "12e-3", "0.012"},
        {"C", "+4.8", "4.8"},
        {"C", "-1", "-1"},
        {"C", "-0", "0"},
        {"C", "0.000", "0"},
        {"C", "1000", "1000"},
        {"C", "0.1000000000000000000000001", "0.1000000000000000000000001"},
        {"C", "12345678901234567890.5", "12345678901234567890.5"},
        {"C", "1e39", "1000000000000000000000000000000000000000"},
        {"C", "1e40", nullptr, Failure::Range},
        {"C", "1e-40", "0.0000000000000000000000000000000000000001"},
        {"C", "1e-41", nullptr, Failure::Range},
        {"C", "1e-400", nullptr, Failure::Range},
        {"C", "0e999", "0"},
        {"C", "1e309", nullptr, Failure::Conversion},
        {"C", "", nullptr, Failure::Conversion},
        {"fr_FR", "1\u00A0234,5", "1234.5"},
        {"fr_FR", "1\u202F234,5", "1234.5"},
        {"de_CH", "1'234.5", "1234.5"},
    };
    // clang-format on
    for (const PlainCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << " \"" << c.text << '"');
        const Outcome<std::string> plain = NumberReader(*test::FormatNamed(c.locale)).ReadPlain(c.text);
        // Must come before the comparison below, which would otherwise build a string from a null
        // pointer.
        if (c.plain == nullptr) {
            EXPECT_EQ(plain.failure, c.failure);
            continue;
        }
        // Unlike the one in Check, this stands in the test body itself, so a failure here ends the
        // whole test and the remaining rows are not run.
        ASSERT_EQ(plain.failure, Failure::None);
        EXPECT_EQ(plain.value, c.plain);
    }
}

}  // namespace
}  // namespace brixo
