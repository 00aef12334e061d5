/*
 * Names controls and actions, sets up dialogs, and shows an hourglass for the length of a scope.
 * Object names tie the parts together: what MakeAction names, SetEnabledByName can find again.
 * WaitCursor works either on one window's pointer or on the application's stack of override
 * cursors.
 */
#include "core/forms/WindowKit.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>

namespace WindowKit {

QString Indexed(const QString& name, int index)
{
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

void SetUpDialog(QWidget* dialog, const QString& name, const QString& title)
{
    dialog->setObjectName(name);
    dialog->setWindowTitle(title);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

QAction* MakeAction(QObject* owner, const QString& name, const QString& caption, const QKeySequence& key)
{
    auto* a = new QAction(caption, owner);
    a->setObjectName(name);
    if (!key.isEmpty()) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    return a;
}

void SetEnabledByName(const QObject* root, const QString& name, bool on)
{
    for (QAction* a : root->findChildren<QAction*>(name))
        a->setEnabled(on);
    // A submenu's entry in its parent menu is the menu's own action, so that is what gets greyed.
    for (QMenu* m : root->findChildren<QMenu*>(name))
        m->menuAction()->setEnabled(on);
}

// global_ is settled here because window_ turns null when the window is deleted; testing window_
// in the destructor would then pop an override cursor this object never pushed.
WaitCursor::WaitCursor(QWidget* window) : window_(window), global_(!window)
{
    if (!global_) {
        // The window's own pointer comes back afterwards.
        hadCursor_ = window_->testAttribute(Qt::WA_SetCursor);
        previous_ = window_->cursor();
        window_->setCursor(Qt::WaitCursor);
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

WaitCursor::~WaitCursor()
{
    if (!global_) {
        if (!window_)
            return;  // the window went away meanwhile
        if (hadCursor_)
            window_->setCursor(previous_);
        else
            window_->unsetCursor();
    } else {
        QApplication::restoreOverrideCursor();
    }
}

}  // namespace WindowKit
