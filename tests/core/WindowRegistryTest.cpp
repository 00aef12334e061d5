#include "core/forms/Windows.h"
#include "tests/support/Scripted.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

// A window that closes counts as unloaded at once, although Qt deletes it
// only later: it is not found, and loading the name makes a fresh one.
TEST(WindowRegistry, ClosedWindowIsGoneBeforeItsDeletion)
{
    const QString name = QStringLiteral("TestWindow");
    int made = 0;
    Windows::Register(name, [&made] {
        ++made;
        return new QWidget;
    });
    QWidget* first = Windows::Show(name);
    ASSERT_TRUE(first);
    EXPECT_EQ(Windows::Find(name), first);

    // Closed by its own close box.
    first->close();
    EXPECT_EQ(Windows::Find(name), nullptr);
    QWidget* second = Windows::Load(name);
    EXPECT_NE(second, first);
    EXPECT_EQ(made, 2);

    // Unloaded: gone, and unloading again is fine.
    EXPECT_TRUE(Windows::Unload(name));
    EXPECT_EQ(Windows::Find(name), nullptr);
    EXPECT_TRUE(Windows::Unload(name));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Windows::Unregister(name);
}
