#include "failure.h"

#include "exceptions.h"

namespace brixo {

void Raise(Failure failure)
{
    if (failure == Failure::Range)
        throw EInvalidOp();
    throw EVariantError();
}

}  // namespace brixo
