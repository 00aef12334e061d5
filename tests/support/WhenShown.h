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
