#pragma once
// The about window's logo, drawn: the picture the program carries is this
// drawing at scale 1, and a scaled window shows it drawn at its own scale
// rather than the picture enlarged. Needs a QGuiApplication.
#include <QImage>

namespace brixo::resources {

inline constexpr int LogoWidth = 311;
inline constexpr int LogoHeight = 161;

// LogoWidth × LogoHeight times the scale, in 24-bit RGB.
QImage DrawLogo(qreal scale = 1.0);

}  // namespace brixo::resources
