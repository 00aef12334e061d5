// The program's window font: "ＭＳ ゴシック" of the designed forms, mapped to
// an installed Japanese Gothic font.
#pragma once

#include <QFont>
#include <QStringList>

namespace Fonts {

inline QFont MsGothic(int pointSize = 9)
{
    QFont f;
    f.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"),
                   QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans CJK JP"),
                   QStringLiteral("VL Gothic"), QStringLiteral("TakaoGothic")});
    f.setPointSize(pointSize);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

}  // namespace Fonts
