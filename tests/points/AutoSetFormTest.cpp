/*
 * Drives the dialog that sets one property on many points at once, first by itself and then
 * through the editor's Edit_AutoItem_Click, whose argument chooses marks (0), solid marks (1) or
 * sounds (2). In the editor tests, load() fills a fresh editor, WhenShown registers what to do in
 * the dialog, and the command then opens it. The callback must be registered before the command,
 * which returns only after the dialog is closed. What was written is then read back from the
 * editor's lists, its view and its update flag.
 */
#include "core/General.h"
#include "core/MsgBox.h"
#include "points/PointNames.h"
#include "points/forms/AutoSetForm.h"
#include "points/forms/Wendlock.h"
#include "tests/points/PointFixtures.h"
#include "tests/support/Scripted.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

using PointFixtures::Numbered;
using PointFixtures::WhenShown;
using TestSupport::ScriptedMsgBox;

namespace {

class AutoSetFormTest : public ::testing::Test {
protected:
    TestSupport::ProgramFolder pf;
    TestSupport::ServiceRecorder rec;
    // Declared last, so the editor is destroyed first, while the program folder and the service
    // recorder still exist.
    std::unique_ptr<Wendlock> w;

    void load(const General::PointList& l)
    {
        w = std::make_unique<Wendlock>();
        // These flags and the selected index are global and outlive a test, so they are set here
        // instead of relying on what the previous one left. SetListView comes last because it
        // shows the points assigned above it.
        General::DataLoading = false;
        General::MapTransferring = false;
        w->Points() = l;
        General::SelPointIndex = 0;
        w->SetListView();
    }
};

// Ticks rows as a user would. setCheckState alone does not emit itemClicked, the signal that
// enables the OK button, and click() on a disabled button does nothing; so the signal is emitted
// by hand.
void check(AutoSetForm* d, std::initializer_list<int> rows)
{
    for (int r : rows) {
        d->PointName->item(r)->setCheckState(Qt::Checked);
        Q_EMIT d->PointName->itemClicked(d->PointName->item(r));
    }
}

}  // namespace

TEST_F(AutoSetFormTest, EachIndexSetsItsCaptionTitleAndEntries)
{
    General::PointList l = Numbered(3);
    struct Case {
        int index;
        QString caption, title;
        const QStringList* entries;
    };
    const Case cases[] = {
        {0, "マークの一括設定", "　　マーク：", &Points::MarkNames()},
        {1, "立体マークの一括設定", "立体マーク：", &Points::SolidMarkNames()},
        {2, "効果音の一括設定", "　　効果音：", &Points::SoundNames()},
    };
    for (const Case& c : cases) {
        AutoSetForm d(l, c.index);
        EXPECT_EQ(d.windowTitle(), c.caption);
        EXPECT_EQ(d.Title->text(), c.title);
        // ASSERT, because the loop below indexes the expected entries with the box's own count.
        ASSERT_EQ(d.TypeList->count(), c.entries->size());
        for (int i = 0; i < d.TypeList->count(); ++i)
            EXPECT_EQ(d.TypeList->itemText(i), (*c.entries)[i]);
        EXPECT_EQ(d.TypeList->currentIndex(), 0);
        ASSERT_EQ(d.PointName->count(), 3);
        // Numbered names its points from P000, so row 2 is P002.
        EXPECT_EQ(d.PointName->item(2)->text(), QStringLiteral("P002"));
        EXPECT_FALSE(d.OKCommand->isEnabled());
        EXPECT_FALSE(d.SelectCommand[1]->isEnabled());
        EXPECT_TRUE(d.SelectCommand[0]->isEnabled());
        EXPECT_EQ(d.OKCommand->text(), QStringLiteral("設定(&S)"));
        EXPECT_EQ(d.CancelCommand->text(), QStringLiteral("ｷｬﾝｾﾙ(&C)"));
    }
}

TEST_F(AutoSetFormTest, SelectAllAndClearAllSwitchTheButtons)
{
    General::PointList l = Numbered(4);
    AutoSetForm d(l, 0);
    d.SelectCommand[0]->click();
    EXPECT_EQ(d.CheckedRows(), (QList<int>{0, 1, 2, 3}));
    EXPECT_TRUE(d.OKCommand->isEnabled());
    EXPECT_FALSE(d.SelectCommand[0]->isEnabled());
    EXPECT_TRUE(d.SelectCommand[1]->isEnabled());
    EXPECT_EQ(d.PointName->currentRow(), 0);
    d.SelectCommand[1]->click();
    EXPECT_TRUE(d.CheckedRows().isEmpty());
    EXPECT_FALSE(d.OKCommand->isEnabled());
    EXPECT_TRUE(d.SelectCommand[0]->isEnabled());
    EXPECT_FALSE(d.SelectCommand[1]->isEnabled());
    // A click on the list enables the OK button.
    Q_EMIT d.PointName->itemClicked(d.PointName->item(2));
    EXPECT_TRUE(d.OKCommand->isEnabled());
}

TEST_F(AutoSetFormTest, SoundAppliedToTheCheckedPoints)
{
    General::PointList l = Numbered(5);
    // The one point with a sound to remove; the others already hold 255, the value stored for "no
    // sound".
    l.ArameList[1] = QStringLiteral("3");
    load(l);
    WhenShown<AutoSetForm>([](AutoSetForm* d) {
        check(d, {1, 3});
        d->TypeList->setCurrentIndex(0);  // "効果音無し"
        d->OKCommand->click();
    });
    w->Edit_AutoItem_Click(2);
    // Entry 0 is stored as 255, not as 0. Other entries keep their index, as entry 5 does below.
    EXPECT_EQ(w->Points().ArameList, (QStringList{"255", "255", "255", "255", "255"}));
    EXPECT_TRUE(w->UpDateFlg());

    WhenShown<AutoSetForm>([](AutoSetForm* d) {
        check(d, {0, 4});
        d->TypeList->setCurrentIndex(5);
        d->OKCommand->click();
    });
    w->Edit_AutoItem_Click(2);
    EXPECT_EQ(w->Points().ArameList, (QStringList{"5", "255", "255", "255", "5"}));
    EXPECT_EQ(w->ViewText(0, Points::ColSound), QStringLiteral("鳥の鳴き声"));
}

TEST_F(AutoSetFormTest, SolidMarkAppliedToTheCheckedPoints)
{
    load(Numbered(3));
    WhenShown<AutoSetForm>([](AutoSetForm* d) {
        check(d, {2});
        d->TypeList->setCurrentIndex(34);
        d->OKCommand->click();
    });
    w->Edit_AutoItem_Click(1);
    EXPECT_EQ(w->Points().SolidPictNoList, (QStringList{"0", "0", "34"}));
    EXPECT_EQ(w->ViewText(2, Points::ColSolid), QStringLiteral("建物９"));
}

TEST_F(AutoSetFormTest, AvoidMarkOnSevenPointsLeavesFive)
{
    load(Numbered(8));
    ScriptedMsgBox msg;
    msg.answer(Vb::OK).answer(Vb::OK);
    WhenShown<AutoSetForm>([](AutoSetForm* d) {
        check(d, {0, 1, 2, 3, 4, 5, 6});
        d->TypeList->setCurrentIndex(49);  // "回避地"
        d->OKCommand->click();
    });
    w->Edit_AutoItem_Click(0);
    // Five points may be avoid marks, numbered 49 to 53 in row order. The sixth and seventh ticked
    // rows go beyond that: their mark becomes 0 and their name is replaced. Row 7 was not ticked
    // and keeps both.
    ASSERT_EQ(msg.count(), 2);
    EXPECT_EQ(msg.last().text, QStringLiteral("回避地が５地点以上設定されています。"));
    EXPECT_EQ(w->Points().PictNoList, (QStringList{"49", "50", "51", "52", "53", "0", "0", "0"}));
    EXPECT_EQ(w->Points().PointName[5], QStringLiteral("回避地ＮＧ"));
    EXPECT_EQ(w->Points().PointName[6], QStringLiteral("回避地ＮＧ"));
    EXPECT_EQ(w->Points().PointName[7], QStringLiteral("P007"));
}

TEST_F(AutoSetFormTest, CancelChangesNothingButMarksTheData)
{
    load(Numbered(3));
    WhenShown<AutoSetForm>([](AutoSetForm* d) {
        check(d, {0, 1});
        d->TypeList->setCurrentIndex(7);
        d->CancelCommand->click();
    });
    w->Edit_AutoItem_Click(0);
    EXPECT_EQ(w->Points(), Numbered(3));
    // The flag goes up although the points are equal, so it does not prove that the data differs.
    EXPECT_TRUE(w->UpDateFlg());
}

TEST_F(AutoSetFormTest, UncheckedByHandAndConfirmedChangesNothing)
{
    load(Numbered(3));
    WhenShown<AutoSetForm>([](AutoSetForm* d) {
        check(d, {1});
        // Unticked without a click signal, so OK stays enabled with no row ticked. Confirming then
        // has no rows to write to, and the chosen entry 7 is dropped.
        d->PointName->item(1)->setCheckState(Qt::Unchecked);
        d->TypeList->setCurrentIndex(7);
        EXPECT_TRUE(d->OKCommand->isEnabled());
        d->OKCommand->click();
    });
    w->Edit_AutoItem_Click(0);
    EXPECT_EQ(w->Points(), Numbered(3));
}

TEST_F(AutoSetFormTest, NothingHappensOnAnEmptyList)
{
    load(Numbered(0));
    w->Edit_AutoItem_Click(0);  // a dialog would hang this test
    // With no points the command returns before it opens the dialog, so unlike after Cancel the
    // flag stays down.
    EXPECT_FALSE(w->UpDateFlg());
}
