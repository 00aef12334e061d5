#include "core/forms/ChildPlacement.h"

#include "core/FieldCodecs.h"
#include "core/Settings.h"

#include <QMdiSubWindow>

namespace ChildPlacement {

QWidget* FrameOf(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w; }

int SettingTwips(const QString& key)
{
    const QString v = General::GetSetting(key, QStringLiteral("NONE"));
    return v == QLatin1String("NONE") ? 0 : static_cast<int>(General::Val(v));
}

void FixFrame(QMdiSubWindow* sub)
{
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

}  // namespace ChildPlacement
