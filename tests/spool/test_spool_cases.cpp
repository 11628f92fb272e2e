#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/text_to_number.h"
#include "spool/spool_query.h"
#include "tests/calc/locale_formats.h"

namespace brixo {
namespace {

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// The estimate and band as brixo-calc prints them, or the problem's name.
std::string Answer(const std::vector<std::string>& fields, const NumberFormat& format)
{
    const std::vector<std::string> casts = fields[8].empty() ? std::vector<std::string>() : Split(fields[8], ' ');
    SpoolTexts texts{fields[5], fields[6], fields[7], {}, fields[9], fields[10], fields[11], fields[12]};
    for (const std::string& cast : casts)
        texts.casts.push_back(cast);
    const NumberReader reader(format);
    const SpoolOutcome<SpoolSetup> setup = TryReadSpoolSetup(texts, reader, format);
    if (setup.Failed())
        return std::string(SpoolProblemName(setup.failure.problem));
    const SpoolOutcome<SpoolAnswer> answer =
        fields[1] == "turns-for" ? TryTurnsFor(fields[2], fields[3], fields[4], setup.value, reader, format)
                                 : TryEstimateCast(fields[2], fields[3], fields[4], setup.value, reader, format);
    if (answer.Failed()) {
        EXPECT_FALSE(answer.failure.message.empty());
        return std::string(SpoolProblemName(answer.failure.problem));
    }
    std::string text;
    AppendSpoolAnswer(answer.value, format, text);
    return text;
}

// Each line of the answer file, which the web edition's test reads too:
// locale, action, the turns or distance, ratio, diameter, the options, the
// rod's line, the retrieve per turn, and
// the estimate and band, or the problem's name.
TEST(SpoolCases, EveryLineMatchesTheAnswerFile)
{
    std::ifstream file(BRIXO_SPOOL_CASES);
    ASSERT_TRUE(file) << BRIXO_SPOOL_CASES;
    std::string line;
    int lineNumber = 0;
    int checked = 0;
    while (std::getline(file, line)) {
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        SCOPED_TRACE(testing::Message() << "line " << lineNumber << ": " << line);
        const std::vector<std::string> fields = Split(line, '\t');
        ASSERT_EQ(fields.size(), 15u);
        ASSERT_TRUE(fields[1] == "estimate" || fields[1] == "turns-for");
        const NumberFormat* format = test::FormatNamed(fields[0]);
        ASSERT_NE(format, nullptr);
        const std::string expected = fields[14].empty() ? fields[13] : fields[13] + '\t' + fields[14];
        EXPECT_EQ(Answer(fields, *format), expected);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace brixo
