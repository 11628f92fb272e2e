#pragma once
// Windows, controls and text at one scale: the desktop's dots per inch ÷ 96,
// times QT_SCALE_FACTOR if set. Left to its settings, Qt can draw text at
// another scale than the windows: a rounding policy rounds the windows' scale
// and adjusts the fonts' dots per inch by the difference, and
// QT_ENABLE_HIGHDPI_SCALING=0 keeps the windows at 96 dots per inch while text
// and the style's metrics grow with the dots per inch.
#include <optional>
#include <span>
#include <vector>

#include <QByteArray>
#include <QMargins>
#include <QSize>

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

    // For the next application: the scale times the factor (QT_SCALE_FACTOR).
    void Shrink(qreal factor);

private:
    struct Saved {
        const char* variable;
        std::optional<QByteArray> value;
    };
    std::vector<Saved> saved_;
};

// Windows at a scale that fits the screen: the largest scale, up to `scale`,
// at which every frame (`frame`, device pixels) around a client area of one of
// `clientSizes` (pixels at scale 1) fits `area` (device pixels); never below 1.
qreal FittingScale(qreal scale, QSize area, const QMargins& frame, std::span<const QSize> clientSizes);

// With the application constructed: the factor by which its scale must shrink
// for the main and about windows to fit the primary screen's available area,
// frame and all, or none when they fit. The help window is left out: its text
// scrolls, and it is cut to the screen's height instead.
std::optional<qreal> ShrinkToFitScreen();

}  // namespace brixo
