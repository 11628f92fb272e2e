// The floor under brixo-calc's batch mode: the least any program giving its
// answers must do. It reads 1 MiB blocks, splits lines at tabs as brixo-calc
// does, hands each field to fast_float as it is (the C locale's "." and
// nothing else: no blanks, signs or groups checked), calculates with the
// core's own steps and result text, and writes 64 KiB blocks. It assumes
// well-behaved input: no line longer than a block, every write complete.
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include <fast_float/fast_float.h>
#include <unistd.h>

#include "calc/currency_arithmetic.h"
#include "calc/currency_to_text.h"
#include "calc/number_format.h"
#include "tools/batch_mode.h"

namespace {

constexpr std::size_t InputBlock = std::size_t{1} << 20;
constexpr std::size_t OutputBlock = std::size_t{1} << 16;

const brixo::NumberFormat Format{".", ","};

bool Read(std::string_view text, double& value)
{
    const auto [last, error] = fast_float::from_chars(text.data(), text.data() + text.size(), value);
    return last == text.data() + text.size() && error == std::errc{} && !std::isinf(value);
}

brixo::Outcome<brixo::Currency> Calculate(const std::string_view (&fields)[3])
{
    brixo::Currency value{31400};
    for (const std::string_view text : {fields[2], fields[1], fields[0]}) {
        double factor = 0;
        if (!Read(text, factor))
            return brixo::Failure::Conversion;
        const brixo::Outcome<brixo::Currency> product = brixo::TryMultiplyCurrency(value, factor);
        if (product.Failed())
            return product;
        value = product.value;
    }
    return brixo::TryDivideCurrencyByInteger(value, 100);
}

void Answer(std::string_view line, std::string& out)
{
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    std::string_view fields[3];
    const std::size_t count = brixo::SplitFields(line, fields);
    if (count != 3) {
        out += "error: expected 3 tab-separated fields, found ";
        out += std::to_string(count);
        out += '\n';
        return;
    }
    const brixo::Outcome<brixo::Currency> meters = Calculate(fields);
    if (meters.failure == brixo::Failure::Conversion) {
        out += "error: Invalid variant type conversion.\n";
    } else if (meters.failure == brixo::Failure::Range) {
        out += "error: Invalid floating point operation.\n";
    } else {
        brixo::AppendCurrencyText(meters.value, Format, out);
        out += '\n';
    }
}

bool Write(std::string& out)
{
    const bool written = out.empty() || write(1, out.data(), out.size()) == static_cast<ssize_t>(out.size());
    out.clear();
    return written;
}

}  // namespace

int main()
{
    const auto input = std::make_unique_for_overwrite<char[]>(InputBlock);
    std::string out;
    out.reserve(OutputBlock + 256);
    std::size_t pending = 0;
    while (true) {
        const ssize_t size = read(0, input.get() + pending, InputBlock - pending);
        if (size < 0)
            return 1;
        if (size == 0)
            break;
        const char* first = input.get();
        const char* const last = input.get() + pending + size;
        while (const auto* newline =
                   static_cast<const char*>(std::memchr(first, '\n', static_cast<std::size_t>(last - first)))) {
            Answer(std::string_view(first, static_cast<std::size_t>(newline - first)), out);
            if (out.size() >= OutputBlock && !Write(out))
                return 1;
            first = newline + 1;
        }
        pending = static_cast<std::size_t>(last - first);
        std::memmove(input.get(), first, pending);
    }
    if (pending > 0)
        Answer(std::string_view(input.get(), pending), out);
    return Write(out) ? 0 : 1;
}
