/*
 * Finds the outer frame of a window, keeps places as twips and centres windows; both dialog
 * helpers end in CentreOver.
 */
#include "core/forms/ChildPlacement.h"

#include "core/FieldCodecs.h"
#include "core/Settings.h"
#include "core/forms/Twips.h"
#include "core/forms/Windows.h"

#include <QMdiSubWindow>

namespace ChildPlacement {

QWidget* FrameOf(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w; }

int SettingTwips(const QString& key, int noneValue)
{
    const QString v = General::GetSetting(key, QStringLiteral("NONE"));
    return v == QLatin1String("NONE") ? noneValue : static_cast<int>(General::Val(v));
}

void WriteTwips(const QString& key, int pixels) { General::WriteSetting(key, QString::number(Twips::FromPixels(pixels))); }

void FixFrame(QMdiSubWindow* sub)
{
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void CentreOver(QWidget* window, QWidget* over)
{
    if (!window || !over)
        return;
    const QWidget* f = FrameOf(over);
    // Inside an MDI area the geometry is relative to the parent, so the corner is mapped to the
    // screen first.
    const QRect r = f->isWindow() ? f->frameGeometry() : QRect(f->mapToGlobal(QPoint(0, 0)), f->size());
    const QSize own = window->frameGeometry().size();
    // With left 100, width 800 and an own width of 300, x becomes 100 + 500 / 2 = 350.
    window->move(r.left() + (r.width() - own.width()) / 2, r.top() + (r.height() - own.height()) / 2);
}

void CentreOnMainWindow(QWidget* dialog)
{
    CentreOver(dialog, Windows::MainWindow() ? Windows::MainWindow() : dialog->parentWidget());
}

void CentreOnFirstShow(QWidget* dialog, bool& centred)
{
    if (centred)
        return;
    // Set even without a main window, so a later show leaves the dialog where it is.
    centred = true;
    if (QWidget* main = Windows::MainWindow())
        CentreOver(dialog, main);
}

}  // namespace ChildPlacement
