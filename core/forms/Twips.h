// Window places and sizes are stored in twips (1440 per logical inch).
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace Twips {

inline double dpi()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    const double d = s ? s->logicalDotsPerInch() : 96.0;
    return d > 0 ? d : 96.0;
}
inline int ToPixels(double twips) { return static_cast<int>(std::lround(twips * dpi() / 1440.0)); }
inline int FromPixels(int pixels) { return static_cast<int>(std::lround(pixels * 1440.0 / dpi())); }

}  // namespace Twips
