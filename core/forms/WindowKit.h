// The small pieces every window is built from: naming its controls and its
// own commands, and the wait cursor. With them go ChildPlacement.h (where a
// child window stands, its place settings in twips, centring a dialog),
// Fonts.h (the one editor font), Twips.h, MenuFactory.h (the shared menus
// and the map-item rules), PositionBoxes.h and KeyedStatusBar.h.
#pragma once

#include <QCursor>
#include <QKeySequence>
#include <QPointer>
#include <QString>

class QAction;
class QObject;
class QWidget;

namespace WindowKit {

// "Name(i)": the objectName of control or item i of an indexed set. Every
// indexed control and menu item is named this way.
QString Indexed(const QString& name, int index);
inline QString Indexed(const char* name, int index) { return Indexed(QString::fromLatin1(name), index); }

// Names a control (its objectName) for its member and returns it.
template <class W>
W* Named(W* w, const QString& name)
{
    w->setObjectName(name);
    return w;
}
template <class W>
W* Named(W* w, const char* name)
{
    return Named(w, QString::fromLatin1(name));
}
// Control index of an indexed set: named Indexed(name, index).
template <class W>
W* Named(W* w, const char* name, int index)
{
    return Named(w, Indexed(name, index));
}

// A dialog with a title bar and a close box only (no help or size boxes),
// named name and captioned title.
void SetUpDialog(QWidget* dialog, const QString& name, const QString& title);

// A window's own command: an action of owner named name, with a shortcut
// local to the window (and its children) when one is given.
QAction* MakeAction(QObject* owner, const QString& name, const QString& caption, const QKeySequence& key = {});

// Enables or disables every action and submenu named name under root.
void SetEnabledByName(const QObject* root, const QString& name, bool on);

// The hourglass for the length of a scope: over the whole program (no
// window given) or over one window only. Scopes nest.
class WaitCursor {
public:
    explicit WaitCursor(QWidget* window = nullptr);
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QPointer<QWidget> window_;
    bool global_ = false;
    bool hadCursor_ = false;
    QCursor previous_;
};

}  // namespace WindowKit
