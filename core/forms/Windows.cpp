#include "core/forms/Windows.h"

#include <QLineEdit>
#include <QMap>

namespace Windows {

namespace {
struct Slot {
    Factory factory;
    QPointer<QWidget> window;
    bool topLevel = false;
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

namespace {
bool g_shuttingDown = false;
}
bool ShuttingDown() { return g_shuttingDown; }
void SetShuttingDown(bool on) { g_shuttingDown = on; }

QStringList ShutdownOrder()
{
    return {PointEditor, TraceEditor, MapFan,   MapFan2,  AtrasMap, AtrasMap98, PointProp,
            PointProp2,  HenshinWave, HolidayE, HolidayW, OvisRom,  WWWForm};
}

void Register(const QString& name, Factory factory)
{
    Slot& slot = registry()[name];
    slot.factory = std::move(factory);
    slot.topLevel = false;
}

void RegisterTopLevel(const QString& name, Factory factory)
{
    Register(name, std::move(factory));
    registry()[name].topLevel = true;
}

void Unregister(const QString& name) { registry().remove(name); }


void SetChildHost(std::function<void(QWidget*)> h) { host() = std::move(h); }

namespace {
// A window that has accepted its close is on its way out: Qt clears its
// WA_DeleteOnClose (set by Load) when it schedules the deletion. Until the
// deletion runs it counts as unloaded, so that it is neither found nor
// handed out again.
QWidget* live(Slot& slot)
{
    QWidget* w = slot.window.data();
    if (w && !w->testAttribute(Qt::WA_DeleteOnClose)) {
        slot.window = nullptr;
        return nullptr;
    }
    return w;
}
}  // namespace

QWidget* Find(const QString& name)
{
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : live(*it);
}

QWidget* Load(const QString& name)
{
    auto it = registry().find(name);
    if (it == registry().end() || !it->factory)
        return nullptr;
    if (QWidget* w = live(*it))
        return w;
    QWidget* w = it->factory();
    if (!w)
        return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (w->objectName().isEmpty())
        w->setObjectName(name);
    registry()[name].window = w;
    if (host() && !registry()[name].topLevel)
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
    // (A sub-window closes its widget first and gives up when it refuses.)
    if (!frame->close())
        return false;
    if (frame != w && live(registry()[name]) && !w->close())
        return false;
    registry()[name].window = nullptr;
    return true;
}

}  // namespace Windows

std::optional<QString> IMapCaller::PointNameText()
{
    if (QLineEdit* box = PointNameBox())
        return box->text();
    return std::nullopt;
}
