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

#include "core/General.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QDialog>
#include <QStringList>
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

// The texts of list's rows, top to bottom.
inline QStringList Rows(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// The question a file selector asks before deleting the faulty file path.
inline QString FaultyFileQuestion(const QString& path)
{
    return QStringLiteral("不正なファイルが存在します。\r"
                          "このファイルをナビゲーションで利用すると誤動作を引き起こす恐れがあります。\r"
                          "直ちに削除することを推奨いたします。\r"
                          "ファイルを削除しますか？\r"
                          "ファイル名:") +
           path;
}

// In a file selector Form (its FileList showing at least two files), a
// double-click on row 1 and the key given each choose that row's file as
// OK does: General::SelectFileName becomes expected and the dialog closes
// accepted.
template <class Form>
void ExpectActivatingRowOneOpens(const QString& expected, int key, Qt::KeyboardModifiers modifiers)
{
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Enter" : "double-click");
        Form f;
        f.show();
        f.FileList->setCurrentRow(1);
        General::SelectFileName.clear();
        if (byKey)
            PressKey(f.FileList, key, modifiers);
        else
            DoubleClickRow(f.FileList, 1);
        EXPECT_EQ(General::SelectFileName, expected);
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_FALSE(f.isVisible());
    }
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
