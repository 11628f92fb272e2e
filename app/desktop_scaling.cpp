#include "app/desktop_scaling.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtGlobal>

#include "design/main_window_design.h"
#include "x11/frame_extents.h"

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

constexpr const char* ScaleFactor = "QT_SCALE_FACTOR";
// The menu bar above the main window's client area, at scale 1.
constexpr int MenuBarHeight = 20;
// Wider than the frames window managers draw, at scale 1: windows that fit
// inside it need no window to ask for the real one.
const QMargins WidestFrame(32, 64, 32, 32);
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

void DesktopScaling::Shrink(qreal factor)
{
    const bool set = qEnvironmentVariableIsSet(ScaleFactor);
    const QByteArray before = qgetenv(ScaleFactor);
    if (std::none_of(saved_.begin(), saved_.end(), [](const Saved& saved) { return saved.variable == ScaleFactor; }))
        saved_.push_back({ScaleFactor, set ? std::optional(before) : std::nullopt});
    bool valid = false;
    const double scale = before.toDouble(&valid);
    qputenv(ScaleFactor, QByteArray::number((valid && scale > 0 ? scale : 1.0) * factor, 'g', 12));
}

qreal FittingScale(qreal scale, QSize area, const QMargins& frame, std::span<const QSize> clientSizes)
{
    // Qt puts a window on its grid of logical pixels: a frame needs the step
    // between two places beside it to be put wholly on the screen.
    const int step = int(std::ceil(scale)) - 1;
    qreal fitting = scale;
    for (const QSize& size : clientSizes) {
        const qreal across = qreal(area.width() - frame.left() - frame.right() - step) / size.width();
        const qreal down = qreal(area.height() - frame.top() - frame.bottom() - step) / size.height();
        fitting = std::min({fitting, across, down});
    }
    // A thousandth below the exact fit, so that rounding to whole device
    // pixels cannot take a window one pixel over.
    if (fitting < scale)
        fitting = std::floor(fitting * 1000 - 1) / 1000;
    return std::max<qreal>(1, fitting);
}

std::optional<qreal> ShrinkToFitScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const qreal scale = screen->devicePixelRatio();
    if (scale <= 1)
        return std::nullopt;
    const QSize area = screen->availableGeometry().size() * scale;
    const design::WindowRow& main = design::Row(design::Window::Main);
    const design::WindowRow& about = design::Row(design::Window::About);
    const std::array sizes = {QSize(main.clientWidth, main.clientHeight + MenuBarHeight),
                              QSize(about.clientWidth, about.clientHeight)};
    if (FittingScale(scale, area, WidestFrame * scale, sizes) >= scale)
        return std::nullopt;
    QMargins frame;
    {
        QWidget probe;
        frame = RequestFrameExtents(probe).value_or(QMargins());
    }
    const qreal fitting = FittingScale(scale, area, frame, sizes);
    if (fitting >= scale)
        return std::nullopt;
    return fitting / scale;
}

}  // namespace brixo
