#pragma once
// The two failures of the arithmetic. Each carries a fixed message that names
// neither operand nor operation; ClassName() is the failure's kind as an error
// report shows it. They are standard exceptions, so that one catch serves.
#include <exception>
#include <string>

#include "calc/failure.h"

namespace brixo {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }
    virtual const char* ClassName() const noexcept { return "Exception"; }

private:
    std::string message_;
};

// A text that is not a number under the user's locale (conversion failure).
class EVariantError : public Exception {
public:
    EVariantError() : Exception(std::string(ConversionFailureMessage)) {}
    const char* ClassName() const noexcept override { return "EVariantError"; }
};

class EExternal : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EExternal"; }
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
    const char* ClassName() const noexcept override { return "EMathError"; }
};

// A step whose rounded count leaves the Currency range (range failure).
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError(std::string(RangeFailureMessage)) {}
    const char* ClassName() const noexcept override { return "EInvalidOp"; }
};

// The kind an error report names: a failure's own, "Exception" for any other.
inline const char* ClassNameOf(const std::exception& failure) noexcept
{
    const auto* ours = dynamic_cast<const Exception*>(&failure);
    return ours ? ours->ClassName() : "Exception";
}

}  // namespace brixo
