#include "calculate_meters.h"

#include "exceptions.h"

namespace brixo {

std::string CalculateMeters(std::string_view, std::string_view, std::string_view, const NumberFormat&)
{
    throw EVariantError();
}

}  // namespace brixo
