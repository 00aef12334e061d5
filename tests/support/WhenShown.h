// Runs a test's part on a modal dialog: fn gets the first visible top-level
// widget of type T as soon as one is shown (the dialog's event loop runs the
// timer); after about ten seconds without one it gives up.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace TestSupport {

template <class T>
void WhenShown(std::function<void(T*)> fn)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, fn, tries] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
                timer->stop();
                timer->deleteLater();
                fn(t);
                return;
            }
        }
        if (++*tries > 2000) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

}  // namespace TestSupport

namespace TestSupport {

// The widget Tab moves the focus to from w: the next one in the focus chain
// that takes the focus by Tab, is enabled and shown.
inline QWidget* NextTabStop(QWidget* w)
{
    for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain()) {
        if ((n->focusPolicy() & Qt::TabFocus) && n->isEnabled() && n->isVisibleTo(w->window()))
            return n;
    }
    return nullptr;
}

}  // namespace TestSupport

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace TestSupport {

// A double-click on row of list as a mouse gives it: press, release, then
// the double-click.
inline void DoubleClickRow(QListWidget* list, int row)
{
    QWidget* vp = list->viewport();
    const QPoint at = list->visualItemRect(list->item(row)).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
        QMouseEvent ev(type, at, vp->mapToGlobal(at), Qt::LeftButton,
                       type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &ev);
    }
}

inline void PressKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent ev(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(w, &ev);
}

// Tab from each of the boxes reaches the next one: the four latitude boxes,
// then the four longitude boxes.
template <class W>
void ExpectPositionTabOrder(W* window)
{
    QWidget* order[8];
    for (int i = 0; i < 4; ++i) {
        order[i] = window->PosiDataN(i);
        order[4 + i] = window->PosiDataE(i);
    }
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(NextTabStop(order[i]), order[i + 1]) << order[i]->objectName().toStdString();
}

}  // namespace TestSupport
