#pragma once
// Failures as values. A caller that meets bad input often (the batch front end
// meets it on every few lines) takes the non-throwing form of each operation,
// which returns an Outcome; the throwing form the windows call is the same
// operation with the failure raised as its exception.
#include <string_view>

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

// A value, or the failure that took its place.
template <typename T>
struct Outcome {
    T value{};
    Failure failure = Failure::None;

    Outcome(T result) : value(result) {}
    Outcome(Failure reason) : failure(reason) {}
    bool Failed() const { return failure != Failure::None; }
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
