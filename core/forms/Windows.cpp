#include "core/forms/Windows.h"

#include <QMap>

namespace Windows {

namespace {
struct Slot {
    Factory factory;
    QPointer<QWidget> window;
};
QMap<QString, Slot>& registry()
{
    static QMap<QString, Slot> s;
    return s;
}
std::function<void(QWidget*)>& host()
{
    static std::function<void(QWidget*)> h;
    return h;
}
std::function<void(const QString&, const QString&, const QString&)>& statusHandler()
{
    static std::function<void(const QString&, const QString&, const QString&)> h;
    return h;
}
QPointer<QWidget>& mainWindow()
{
    static QPointer<QWidget> w;
    return w;
}
}  // namespace

void SetMainStatusBar(const QString& key, const QString& text, const QString& tip)
{
    if (statusHandler())
        statusHandler()(key, text, tip);
}

void SetMainStatusHandler(std::function<void(const QString&, const QString&, const QString&)> handler)
{
    statusHandler() = std::move(handler);
}

QWidget* MainWindow() { return mainWindow().data(); }
void SetMainWindow(QWidget* window) { mainWindow() = window; }

QStringList ShutdownOrder()
{
    return {PointEditor, TraceEditor, MapFan,   MapFan2,  AtrasMap, AtrasMap98, PointProp,
            PointProp2,  HenshinWave, HolidayE, HolidayW, OvisRom,  WWWForm};
}

void Register(const QString& name, Factory factory) { registry()[name].factory = std::move(factory); }

void Unregister(const QString& name) { registry().remove(name); }

bool IsRegistered(const QString& name) { return registry().contains(name) && registry()[name].factory; }

void SetChildHost(std::function<void(QWidget*)> h) { host() = std::move(h); }

QWidget* Find(const QString& name)
{
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->window.data();
}

QWidget* Load(const QString& name)
{
    auto it = registry().find(name);
    if (it == registry().end() || !it->factory)
        return nullptr;
    if (it->window)
        return it->window;
    QWidget* w = it->factory();
    if (!w)
        return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (w->objectName().isEmpty())
        w->setObjectName(name);
    registry()[name].window = w;
    if (host())
        host()(w);
    return w;
}

QWidget* Show(const QString& name)
{
    QPointer<QWidget> w = Load(name);
    if (!w)
        return nullptr;
    QPointer<QWidget> frame = w->parentWidget() ? w->parentWidget() : w.data();
    // Shown once, so that a window that closes itself as it is first shown
    // stays closed.
    if (frame != w)
        w->show();
    frame->show();
    if (!w || !frame || w->isHidden() || frame->isHidden())
        return w;
    frame->raise();
    frame->activateWindow();
    w->setFocus();
    return w;
}

bool Unload(const QString& name)
{
    QWidget* w = Find(name);
    if (!w)
        return true;
    // A child of the workspace is closed through its sub-window frame.
    QWidget* frame = w->parentWidget() && w->parentWidget()->inherits("QMdiSubWindow") ? w->parentWidget() : w;
    if (!frame->close())
        return false;
    if (frame != w && Find(name) && !w->close())
        return false;
    return true;
}

}  // namespace Windows
