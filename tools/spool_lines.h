#pragma once
// brixo-calc --spool without numbers: each line's TURNS RATIO DIAMETER
// answered with the spool-aware estimate and its band.
#include "calc/text_to_number.h"
#include "spool/reel.h"
#include "tools/batch_mode.h"

namespace brixo {

class SpoolLineCalculator final : public LineCalculator {
public:
    // The setup and the format must outlive the calculator.
    SpoolLineCalculator(const SpoolSetup& setup, const NumberFormat& format);
    void Answer(const std::string_view (&fields)[3], std::string& answers) const override;

private:
    const SpoolSetup& setup_;
    const NumberFormat& format_;
    const NumberReader reader_;
};

}  // namespace brixo
