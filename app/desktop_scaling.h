#pragma once
// Windows, controls and text at one scale: the desktop's dots per inch ÷ 96,
// times QT_SCALE_FACTOR if set. Left to its settings, Qt can draw text at
// another scale than the windows: a rounding policy rounds the windows' scale
// and adjusts the fonts' dots per inch by the difference, and
// QT_ENABLE_HIGHDPI_SCALING=0 keeps the windows at 96 dots per inch while text
// and the style's metrics grow with the dots per inch.
#include <optional>
#include <vector>

#include <QByteArray>

namespace brixo {

// While it lives, the Qt settings the application reads at its construction
// give that one scale; its end gives the environment back as it was, so the
// programs started later (the browser) see the desktop's own settings.
class DesktopScaling {
public:
    DesktopScaling();
    ~DesktopScaling();
    DesktopScaling(const DesktopScaling&) = delete;
    DesktopScaling& operator=(const DesktopScaling&) = delete;

private:
    struct Saved {
        const char* variable;
        std::optional<QByteArray> value;
    };
    std::vector<Saved> saved_;
};

}  // namespace brixo
