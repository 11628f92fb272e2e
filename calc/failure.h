#pragma once
// Failures as values. A caller that meets bad input often (the batch front end
// meets it on every few lines) takes the non-throwing form of each operation,
// which returns an Outcome; the throwing form the windows call is the same
// operation with the failure raised as its exception.
#include <string_view>
#include <utility>

namespace brixo {

enum class Failure : unsigned char {
    None,
    Conversion,
    Range
};

inline constexpr std::string_view ConversionFailureMessage = "Invalid variant type conversion";
inline constexpr std::string_view RangeFailureMessage = "Invalid floating point operation";

// The failure's fixed message, the one its exception carries.
constexpr std::string_view FailureMessage(Failure failure)
{
    return failure == Failure::Conversion ? ConversionFailureMessage
           : failure == Failure::Range    ? RangeFailureMessage
                                          : std::string_view();
}

constexpr bool IsFailure(Failure failure)
{
    return failure != Failure::None;
}

// A value, or the failure that took its place. The calculation's failures are
// the design's two kinds; other parts of the core pass a richer failure type,
// for which IsFailure(failure) says whether it is one.
template <typename T, typename FailureType = Failure>
struct Outcome {
    T value{};
    FailureType failure{};

    Outcome(T result) : value(result) {}
    Outcome(FailureType reason) : failure(std::move(reason)) {}
    bool Failed() const { return IsFailure(failure); }
};

// The throwing forms exist for the windows' error report alone; a build
// without C++ exceptions (the web edition) has none of them.
#if defined(__cpp_exceptions)

// Throws EVariantError for the conversion failure, EInvalidOp for the range failure.
[[noreturn]] void Raise(Failure failure);

template <typename T>
T ValueOrRaise(const Outcome<T>& outcome)
{
    if (outcome.Failed())
        Raise(outcome.failure);
    return outcome.value;
}

#endif

}  // namespace brixo
