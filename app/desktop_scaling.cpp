#include "app/desktop_scaling.h"

#include <QtGlobal>

namespace brixo {

namespace {
struct Setting {
    const char* variable;
    std::optional<const char*> value;  // none: unset
};

// clang-format off
constexpr Setting OneScale[] = {
    // The windows scale by the dots per inch,
    {"QT_ENABLE_HIGHDPI_SCALING", std::nullopt},
    // unrounded,
    {"QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough"},
    // and fonts and metrics keep 96 dots per inch to the scaled pixel.
    {"QT_DPI_ADJUSTMENT_POLICY", "DontAdjustDpi"},
};
// clang-format on
}  // namespace

DesktopScaling::DesktopScaling()
{
    for (const Setting& setting : OneScale) {
        saved_.push_back({setting.variable, qEnvironmentVariableIsSet(setting.variable)
                                                ? std::optional(qgetenv(setting.variable))
                                                : std::nullopt});
        if (setting.value)
            qputenv(setting.variable, *setting.value);
        else
            qunsetenv(setting.variable);
    }
}

DesktopScaling::~DesktopScaling()
{
    for (const Saved& saved : saved_) {
        if (saved.value)
            qputenv(saved.variable, *saved.value);
        else
            qunsetenv(saved.variable);
    }
}

}  // namespace brixo
