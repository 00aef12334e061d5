// The reordering dialog: ticked rows move with all their entries, OK makes
// the right list the new order, Cancel keeps the old one, and the question
// before points left on the left side are dropped.
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/forms/Twips.h"
#include "points/PointEdits.h"
#include "points/forms/DataMove.h"
#include "points/forms/Wendlock.h"
#include "tests/points/PointFixtures.h"
#include "tests/support/Scripted.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

using PointFixtures::Make;
using PointFixtures::Row;
using TestSupport::ScriptedMsgBox;

namespace {

const QString LeftQuestion = QStringLiteral("「現在の並び」に残っているすべてのデータを消去してもよろしいですか?");

// Four points whose every field differs, so a row that came apart shows.
General::PointList Abcd()
{
    General::PointList l;
    l.DataType = QStringLiteral("PONT1.02");
    l.GroupName = QStringLiteral("グループ");
    l.UpDate = QStringLiteral("2001/02/03 04:05:06");
    const QString names[4] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    for (int i = 0; i < 4; ++i) {
        const QString k = QString::number(i + 1);
        l.appendRow(names[i], QStringLiteral("2001/01/0") + k + QStringLiteral(" 00:00:00"), k, QString::number(10 + i),
                    QString::number(i), QStringLiteral("よみ") + k, QStringLiteral("0300000") + k,
                    QStringLiteral("01F8279") + k, QStringLiteral("07ADB86") + k);
    }
    return l;
}

// Row i of a list as one text, all nine entries.
QString rowText(const General::PointList& l, int i)
{
    return QStringList{l.PointName.value(i), l.PtUpDateList.value(i), l.PictNoList.value(i),
                       l.SolidPictNoList.value(i), l.ArameList.value(i), l.yomiList.value(i),
                       l.TelTextList.value(i), l.PosiDataNList.value(i), l.PosiDataEList.value(i)}
        .join(QLatin1Char('|'));
}

// Every row of a list, all nine entries each.
QStringList rows(const General::PointList& l)
{
    QStringList out;
    for (int i = 0; i < l.count(); ++i)
        out.append(rowText(l, i));
    return out;
}

// The rows of `from` picked by name, in the order given.
General::PointList Pick(const General::PointList& from, const QStringList& names)
{
    General::PointList out = from;
    out.clearRows();
    for (const QString& n : names) {
        const int i = static_cast<int>(from.PointName.indexOf(n));
        out.appendRow(from.PointName[i], from.PtUpDateList[i], from.PictNoList[i], from.SolidPictNoList[i],
                      from.ArameList[i], from.yomiList[i], from.TelTextList[i], from.PosiDataNList[i],
                      from.PosiDataEList[i]);
    }
    return out;
}

class DataMoveTest : public ::testing::Test {
protected:
    TestSupport::ProgramFolder pf;
    General::PointList target = Abcd();
    std::unique_ptr<DataMove> d;

    DataMove& open()
    {
        d = std::make_unique<DataMove>(target);
        d->show();
        QApplication::processEvents();
        return *d;
    }
    QStringList shown(int n) const
    {
        QStringList out;
        for (int i = 0; i < d->PointName[n]->count(); ++i)
            out.append(d->PointName[n]->item(i)->text());
        return out;
    }
    // Ticks the named rows of side n and presses its button.
    void move(int n, const QStringList& names)
    {
        for (const QString& name : names)
            d->SetTicked(n, static_cast<int>(d->Side(n).PointName.indexOf(name)), true);
        d->MoveData[n]->click();
    }
    // Every list row shows its hidden row; both sides together hold exactly
    // the points the dialog started with.
    void expectSidesWhole() const
    {
        QStringList all;
        for (int n = 0; n < 2; ++n) {
            const General::PointList& s = d->Side(n);
            EXPECT_EQ(s.PointName, shown(n));
            for (const QStringList* l : {&s.PtUpDateList, &s.PictNoList, &s.SolidPictNoList, &s.ArameList,
                                         &s.yomiList, &s.TelTextList, &s.PosiDataNList, &s.PosiDataEList})
                EXPECT_EQ(l->size(), s.PointName.size());
            for (int i = 0; i < s.count(); ++i)
                all.append(rowText(s, i));
        }
        QStringList before;
        for (int i = 0; i < Abcd().count(); ++i)
            before.append(rowText(Abcd(), i));
        all.sort();
        EXPECT_EQ(all, before);
    }
    void clickRow(int n, int row)
    {
        QListWidget* list = d->PointName[n];
        const QRect r = list->visualItemRect(list->item(row));
        const QPoint p(r.right() - 4, r.center().y());
        QMouseEvent press(QEvent::MouseButtonPress, p, list->viewport()->mapToGlobal(p), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, p, list->viewport()->mapToGlobal(p), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &press);
        QApplication::sendEvent(list->viewport(), &release);
    }
};

}  // namespace

TEST_F(DataMoveTest, OpensWithTheEditorsPointsOnTheLeft)
{
    open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("データの並び替え"));
    EXPECT_EQ(d->size(), QSize(Twips::ToPixels(6510), Twips::ToPixels(4005)));
    EXPECT_TRUE(d->isModal());
    EXPECT_EQ(d->Label1[0]->text(), QStringLiteral("現在の並び："));
    EXPECT_EQ(d->Label1[1]->text(), QStringLiteral("新しい並び："));
    EXPECT_EQ(d->MoveData[0]->text(), QStringLiteral(">>"));
    EXPECT_EQ(d->MoveData[1]->text(), QStringLiteral("<<"));
    EXPECT_EQ(d->OKCommand->text(), QStringLiteral("OK(&O)"));
    EXPECT_TRUE(d->OKCommand->isDefault());
    EXPECT_EQ(d->CancelCommand->text(), QStringLiteral("ｷｬﾝｾﾙ(&C)"));
    EXPECT_EQ(d->PointName[0]->objectName(), QStringLiteral("PointName(0)"));
    EXPECT_EQ(d->MoveData[1]->objectName(), QStringLiteral("MoveData(1)"));

    EXPECT_EQ(shown(0), (QStringList{"A", "B", "C", "D"}));
    EXPECT_TRUE(shown(1).isEmpty());
    EXPECT_EQ(rows(d->Side(0)), rows(Abcd()));
    EXPECT_TRUE(d->TickedRows(0).isEmpty());
    EXPECT_FALSE(d->MoveData[0]->isEnabled());
    EXPECT_FALSE(d->MoveData[1]->isEnabled());
}

TEST_F(DataMoveTest, TickedRowsArriveInSourceOrderAndOkWritesTheNewOrder)
{
    ScriptedMsgBox msg;
    open();
    move(0, {"D", "B"});
    EXPECT_EQ(shown(1), (QStringList{"B", "D"}));
    EXPECT_EQ(shown(0), (QStringList{"A", "C"}));
    // Rows arrive unticked.
    EXPECT_TRUE(d->TickedRows(1).isEmpty());
    expectSidesWhole();
    move(0, {"A"});
    EXPECT_EQ(shown(1), (QStringList{"B", "D", "A"}));
    move(0, {"C"});
    EXPECT_TRUE(shown(0).isEmpty());
    expectSidesWhole();
    // While the dialog is open the editor's data stays as it was.
    EXPECT_EQ(target, Abcd());

    d->OKCommand->click();
    EXPECT_EQ(msg.count(), 0);  // nothing left on the left: no question
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_FALSE(d->isVisible());
    // Every point with all its fields, header fields untouched.
    EXPECT_EQ(target, Pick(Abcd(), {"B", "D", "A", "C"}));
    EXPECT_EQ(target.GroupName, QStringLiteral("グループ"));
    EXPECT_EQ(target.UpDate, QStringLiteral("2001/02/03 04:05:06"));
}

TEST_F(DataMoveTest, MovedBackRowsGoBehindTheRowsStillThere)
{
    open();
    move(0, {"B", "C"});
    move(1, {"B"});
    EXPECT_EQ(shown(0), (QStringList{"A", "D", "B"}));
    EXPECT_EQ(shown(1), (QStringList{"C"}));
    expectSidesWhole();
    move(1, {"C"});
    EXPECT_EQ(shown(0), (QStringList{"A", "D", "B", "C"}));
    EXPECT_TRUE(shown(1).isEmpty());
    expectSidesWhole();
    // The source keeps its first row current.
    EXPECT_EQ(d->PointName[0]->currentRow(), 0);
}

TEST_F(DataMoveTest, ButtonsWaitForARowOfTheirOwnList)
{
    open();
    // A click on a row of the left list enables only ">>".
    clickRow(0, 1);
    EXPECT_TRUE(d->MoveData[0]->isEnabled());
    EXPECT_FALSE(d->MoveData[1]->isEnabled());
    // Nothing ticked: nothing moves, and the button goes off.
    d->MoveData[0]->click();
    EXPECT_EQ(shown(0), (QStringList{"A", "B", "C", "D"}));
    EXPECT_FALSE(d->MoveData[0]->isEnabled());

    // Ticking a row enables its button; after the move it is off again and
    // the other list's button still waits for a row of its own.
    d->SetTicked(0, 2, true);
    EXPECT_TRUE(d->MoveData[0]->isEnabled());
    d->MoveData[0]->click();
    EXPECT_EQ(shown(1), (QStringList{"C"}));
    EXPECT_FALSE(d->MoveData[0]->isEnabled());
    EXPECT_FALSE(d->MoveData[1]->isEnabled());
    clickRow(1, 0);
    EXPECT_TRUE(d->MoveData[1]->isEnabled());

    // An empty source: the button only goes off.
    move(0, {"A", "B", "D"});
    d->MoveData[0]->setEnabled(true);
    d->MoveData[0]->click();
    EXPECT_FALSE(d->MoveData[0]->isEnabled());
    EXPECT_EQ(shown(1), (QStringList{"C", "A", "B", "D"}));
}

TEST_F(DataMoveTest, RowsLeftOnTheLeftAreDroppedOnlyAfterYes)
{
    ScriptedMsgBox msg;
    open();
    move(0, {"C", "A"});

    // No: the dialog stays, the left list's first row current, nothing written.
    msg.answer(Vb::No);
    d->OKCommand->click();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, LeftQuestion);
    EXPECT_EQ(msg.last().title, QStringLiteral("データ消去の確認"));
    EXPECT_EQ(msg.last().style, Vb::YesNo | Vb::Question | Vb::DefaultButton2);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->PointName[0]->currentRow(), 0);
    EXPECT_EQ(target, Abcd());
    EXPECT_EQ(shown(0), (QStringList{"B", "D"}));

    // Yes: only the right list's points remain, in its order.
    msg.answer(Vb::Yes);
    d->OKCommand->click();
    EXPECT_EQ(msg.count(), 2);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(target, Pick(Abcd(), {"A", "C"}));
    msg.expectAllUsed();
}

TEST_F(DataMoveTest, OkWithEverythingLeftAndYesEmptiesTheList)
{
    ScriptedMsgBox msg;
    open();
    msg.answer(Vb::Yes);
    d->OKCommand->click();
    EXPECT_EQ(msg.count(), 1);
    EXPECT_EQ(target.count(), 0);
    EXPECT_EQ(target.PosiDataEList.size(), 0);
    EXPECT_EQ(target.DataType, QStringLiteral("PONT1.02"));
}

TEST_F(DataMoveTest, CancelKeepsTheOrder)
{
    ScriptedMsgBox msg;
    open();
    move(0, {"D", "C"});
    d->CancelCommand->click();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(target, Abcd());
    EXPECT_EQ(msg.count(), 0);
}

// The editor's reorder command around the dialog.
class ReorderCommandTest : public ::testing::Test {
protected:
    TestSupport::ProgramFolder pf;
    TestSupport::ServiceRecorder rec;
    std::unique_ptr<Wendlock> w;

    void SetUp() override
    {
        w = std::make_unique<Wendlock>();
        General::DataLoading = false;
        General::MapTransferring = false;
        w->Points() = Abcd();
        General::SelPointIndex = 2;
        w->SetListView();
    }
    // Runs the reorder command, with fn driving the dialog once it shows.
    void reorder(std::function<void(DataMove*)> fn)
    {
        bool ran = false;
        PointFixtures::WhenShown<DataMove>([&ran, fn](DataMove* d) {
            ran = true;
            fn(d);
        });
        w->Edit_Move_Click();
        EXPECT_TRUE(ran);
    }
};

TEST_F(ReorderCommandTest, OkReordersAndTheFirstPointBecomesCurrent)
{
    ScriptedMsgBox msg;
    reorder([](DataMove* d) {
        for (const char* name : {"C", "A", "D", "B"}) {
            d->SetTicked(0, static_cast<int>(d->Side(0).PointName.indexOf(QLatin1String(name))), true);
            d->MoveData[0]->click();
        }
        d->OKCommand->click();
    });
    EXPECT_EQ(w->Points(), Pick(Abcd(), {"C", "A", "D", "B"}));
    EXPECT_EQ(General::SelPointIndex, 0);
    EXPECT_TRUE(w->UpDateFlg());
    EXPECT_EQ(w->ViewText(0, 0), QStringLiteral("C"));
    EXPECT_EQ(msg.count(), 0);
}

TEST_F(ReorderCommandTest, CancelKeepsTheOrderAndEverythingDroppedGivesTheDefaultPoint)
{
    ScriptedMsgBox msg;
    reorder([](DataMove* d) {
        d->SetTicked(0, 3, true);
        d->MoveData[0]->click();
        d->CancelCommand->click();
    });
    EXPECT_EQ(w->Points(), Abcd());
    EXPECT_EQ(General::SelPointIndex, 0);

    msg.answer(Vb::Yes);
    reorder([](DataMove* d) { d->OKCommand->click(); });
    ASSERT_EQ(w->Points().count(), 1);
    EXPECT_EQ(w->Points().PointName[0], Points::AddedName);
    EXPECT_EQ(w->Points().PosiDataNList[0], Points::AddLatitude);
    EXPECT_EQ(General::SelPointIndex, 0);
    msg.expectAllUsed();
}
