/*
 * Checks that switching the codecs' wait cursor on and off leaves another owner's entry on Qt's
 * override cursor stack alone.
 */
#include "core/CardFile.h"
#include "core/forms/WidgetServices.h"

#include <QApplication>
#include <QCursor>
#include <gtest/gtest.h>

TEST(WaitCursor, CodecsShowItOnceAndTakeOnlyTheirOwnAway)
{
    WidgetServices::InstallWaitCursor();
    QApplication::setOverrideCursor(Qt::CrossCursor);  // somebody else's
    General::CodecWaitCursor(true);
    General::CodecWaitCursor(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // However the repeats are counted, two calls with false must leave the cross on top, so that
    // one restore empties the stack.
    General::CodecWaitCursor(false);
    General::CodecWaitCursor(false);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    General::SetCodecWaitCursor({});
}
