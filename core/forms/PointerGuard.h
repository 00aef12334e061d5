// The hourglass over a window for the length of a scope: the window gets its
// default pointer back on every way out, and a window that went away
// meanwhile is left alone.
#pragma once

#include <QPointer>
#include <QWidget>

class PointerGuard {
public:
    explicit PointerGuard(QWidget* w) : w_(w)
    {
        if (w_)
            w_->setCursor(Qt::WaitCursor);
    }
    ~PointerGuard()
    {
        if (w_)
            w_->unsetCursor();
    }
    PointerGuard(const PointerGuard&) = delete;
    PointerGuard& operator=(const PointerGuard&) = delete;

private:
    QPointer<QWidget> w_;
};
