/*
 * Turns a failure value into its exception; every value but Range, None included, throws
 * EVariantError.
 */
#include "calc/failure.h"

#include "calc/exceptions.h"

namespace brixo {

#if defined(__cpp_exceptions)

void Raise(Failure failure)
{
    if (failure == Failure::Range)
        throw EInvalidOp();
    throw EVariantError();
}

#endif

}  // namespace brixo
