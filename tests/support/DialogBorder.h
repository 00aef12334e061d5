// The border the program's fixed dialogs are designed with: a dialog of its
// owner (kept out of the task bar as a transient window), a title with a
// close box at most, no minimise or maximise button, a size that cannot
// change.
#pragma once

#include <QWidget>
#include <gtest/gtest.h>

namespace TestSupport {

inline void ExpectFixedDialogBorder(QWidget* d)
{
    SCOPED_TRACE(d->objectName().toStdString());
    d->show();
    const Qt::WindowFlags f = d->windowFlags();
    EXPECT_EQ(d->windowType(), Qt::Dialog);
    EXPECT_TRUE(f & Qt::WindowTitleHint);
    EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowContextHelpButtonHint);
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    EXPECT_EQ(d->size(), d->minimumSize());
    d->hide();
}

}  // namespace TestSupport
