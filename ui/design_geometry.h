#pragma once
// The design table's client-area rectangles as Qt's.
#include <QRect>

#include "design/main_window_design.h"

inline QRect ToQRect(const brixo::design::Rect& rect)
{
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

inline QRect GeometryOf(brixo::design::DialogControl control)
{
    return ToQRect(brixo::design::Row(control).geometry);
}
