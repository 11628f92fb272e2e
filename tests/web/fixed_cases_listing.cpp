// The results of the x87 cross-check's fixed cases as this build's core gives
// them, one line per case, compared with a listing file: the native build's,
// which the cross-check proves equal to the x87 itself.
//   fixed_cases_listing LISTING          exit 0 when every line matches
//   fixed_cases_listing --write LISTING  writes this build's listing
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "calc/working_format.h"
#include "tests/calc/x87_fixed_cases.h"

namespace {

std::string Rounded(const brixo::WorkingValue& value)
{
    const brixo::Outcome<std::int64_t> count = brixo::TryRoundToCount(value);
    return count.Failed() ? "range failure" : std::to_string(count.value);
}

std::string Listing()
{
    std::ostringstream out;
    brixo::test::ForEachEdgeProduct([&](double x, std::int64_t count) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &x, sizeof bits);
        out << "binary64 0x" << std::hex << bits << std::dec << " x " << count << " = "
            << Rounded(brixo::WorkingProduct(x, count)) << '\n';
    });
    brixo::test::ForEachFixedQuotient([&](std::int64_t count, std::int32_t divisor) {
        out << count << " / " << divisor << " = " << Rounded(brixo::WorkingQuotient(count, divisor)) << '\n';
    });
    return out.str();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string listing = Listing();
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
        std::ofstream file(argv[2]);
        file << listing;
        file.close();
        if (!file) {
            std::cerr << "cannot write " << argv[2] << '\n';
            return 1;
        }
        return 0;
    }
    if (argc != 2) {
        std::cerr << "usage: fixed_cases_listing [--write] LISTING\n";
        return 2;
    }
    std::ifstream file(argv[1]);
    if (!file) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    std::istringstream mine(listing);
    std::string expected;
    std::string got;
    int line = 0;
    int mismatches = 0;
    while (true) {
        const bool more = static_cast<bool>(std::getline(file, expected));
        const bool moreHere = static_cast<bool>(std::getline(mine, got));
        if (!more && !moreHere)
            break;
        ++line;
        if (more != moreHere || expected != got) {
            if (mismatches++ < 10)
                std::cout << "line " << line << ": expected \"" << expected << "\", got \"" << got << "\"\n";
        }
    }
    std::cout << line << " cases, " << mismatches << " mismatches\n";
    return line > 0 && mismatches == 0 ? 0 : 1;
}
