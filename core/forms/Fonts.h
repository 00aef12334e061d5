// The program's one window font: "ＭＳ ゴシック" of the designed forms, mapped
// once to an installed Japanese Gothic family and shared by every window.
#pragma once

#include <QFont>
#include <QString>

namespace Fonts {

// The installed family that stands for "ＭＳ ゴシック": the first present of
// "ＭＳ ゴシック", "MS Gothic", IPAGothic, IPAexGothic, Noto Sans Mono CJK JP,
// Noto Sans CJK JP, VL Gothic and TakaoGothic. Looked up on the first call
// only; empty when none is installed (the font then falls back by style).
const QString& GothicFamily();

// The window font in pointSize points.
QFont MsGothic(int pointSize = 9);

}  // namespace Fonts
