#include "core/forms/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace Fonts {

const QString& GothicFamily()
{
    static const QString family = [] {
        const QStringList candidates = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"),
                                        QStringLiteral("IPAGothic"),     QStringLiteral("IPAexGothic"),
                                        QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("Noto Sans CJK JP"),
                                        QStringLiteral("VL Gothic"),     QStringLiteral("TakaoGothic")};
        for (const QString& c : candidates)
            if (QFontDatabase::hasFamily(c))
                return c;
        return QString();
    }();
    return family;
}

QFont MsGothic(int pointSize)
{
    QFont f;
    if (!GothicFamily().isEmpty())
        f.setFamily(GothicFamily());
    f.setPointSize(pointSize);
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

}  // namespace Fonts
