// The genre choice: its controls, OK only with a choice, and every way out
// other than OK giving -1.
#include "core/General.h"
#include "spots/SpotEdition.h"
#include "spots/forms/SelectJanru.h"
#include "tests/support/WhenShown.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QApplication>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The names come in table order, so a row of the dialog's list is also the genre's index: row 2 is
// 観光ｽﾎﾟｯﾄ.
QStringList Names()
{
    Spots::JanruTable t;
    t.SetJanruTable(Spots::WestEdition());
    return t.names();
}

// sendEvent has the event handled before it returns, so a caller can check the dialog on its next
// line. It takes no ownership, which is why both events can live on the stack.
void Key(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Runs Choose with act applied to the shown dialog; returns its result.
int ChooseWith(std::function<void(SelectJanru*)> act)
{
    // Must come before Choose, which returns only with the dialog's result; act therefore has to
    // end the dialog itself.
    TestSupport::WhenShown<SelectJanru>(std::move(act));
    return SelectJanru::Choose(Names());
}

}  // namespace

TEST(SelectJanru, ControlsAsDesigned)
{
    SelectJanru d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("ｼﾞｬﾝﾙの選択"));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(d.List1->toolTip(), QStringLiteral("ｼﾞｬﾝﾙを選択して下さい。"));
    EXPECT_EQ(d.List1->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(d.Command1->text(), QStringLiteral("決定(&E)"));
    EXPECT_TRUE(d.Command1->isDefault());
    EXPECT_FALSE(d.Command1->isEnabled());
    EXPECT_EQ(d.Command2->text(), QStringLiteral("ｷｬﾝｾﾙ(&C)"));
    EXPECT_EQ(d.objectName(), QStringLiteral("SelectJanru"));
}

TEST(SelectJanru, OkFollowsTheSelection)
{
    SelectJanru d;
    d.List1->addItems(Names());
    d.List1->setCurrentRow(1);
    EXPECT_TRUE(d.Command1->isEnabled());
    // Drops the selection but leaves row 1 as the current row, so the button has to follow the
    // selection and not the current row.
    d.List1->clearSelection();
    EXPECT_FALSE(d.Command1->isEnabled());
}

TEST(SelectJanru, ThirdEntryGivesTwo)
{
    // 7 is no row of the five, so the 2 found at the end must have been written by this choice.
    General::JanruIndex = 7;
    const int got = ChooseWith([](SelectJanru* d) {
        EXPECT_EQ(d->List1->count(), 5);
        EXPECT_EQ(d->List1->item(2)->text(), QStringLiteral("観光ｽﾎﾟｯﾄ"));
        d->List1->setCurrentRow(2);
        d->Command1->click();
    });
    EXPECT_EQ(got, 2);
    EXPECT_EQ(General::JanruIndex, 2);
}

TEST(SelectJanru, EnterBeforeAChoiceDoesNothingThenEscCancels)
{
    const int got = ChooseWith([](SelectJanru* d) {
        d->List1->setFocus();
        // The default button is still disabled, so Return finds nothing to press and the dialog
        // must stay open.
        Key(d->List1, Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(General::JanruIndex, 0);
        Key(d->List1, Qt::Key_Escape);
    });
    EXPECT_EQ(got, -1);
}

TEST(SelectJanru, AnyCloseIsACancel)
{
    EXPECT_EQ(ChooseWith([](SelectJanru* d) { d->close(); }), -1);
    EXPECT_EQ(ChooseWith([](SelectJanru* d) { d->Command2->click(); }), -1);
    // A choice made and then the window closed is still a cancel.
    EXPECT_EQ(ChooseWith([](SelectJanru* d) {
                  // Row 0 would give 0, so a -1 shows that closing discards even a valid choice.
                  d->List1->setCurrentRow(0);
                  d->close();
              }),
              -1);
}

TEST(SelectJanru, EnterAfterAChoiceIsOk)
{
    const int got = ChooseWith([](SelectJanru* d) {
        d->List1->setFocus();
        d->List1->setCurrentRow(4);
        // Return goes to the list, not to the button, and must still confirm the last row.
        Key(d->List1, Qt::Key_Return);
    });
    EXPECT_EQ(got, 4);
}
