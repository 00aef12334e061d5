/*
 * Drives the pattern filter dialog of the OvisRom viewer through its real widgets, with a replaced
 * read command that fills list 0 from the fixture's rows. A test opens the dialog with
 * View_Select, types up to four patterns and clicks Command1, which copies the matching rows of
 * list 0 into list 1, the favourites list. The outcome is then read from list 1, the queued
 * message boxes, the dialog instance and the Select section of the ini file. A message box must
 * have its answer queued before the click that raises it.
 */
#include "core/MsgBox.h"
#include "core/forms/Twips.h"
#include "discs/forms/LoveSelect.h"
#include "discs/forms/OvisRom.h"
#include "tests/discs/DiscViewerFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using DiscTest::Flush;

namespace {

// Expected when list 0 holds no rows at all; the dialog closes after it.
const QString NoSource = QStringLiteral("抽出する元のデータが存在しません。");
// Expected when list 0 has rows but none fits; the dialog then stays open for another try.
const QString NoMatch = QStringLiteral("条件にマッチしたデータは存在しませんでした。");

// Builds a six-cell row. Both position cells are the same in each row, so rows differ just in the
// four cells the patterns look at, and in the icon.
DiscRow row(const QString& kind, const QString& pref, const QString& town, const QString& road, int icon = 0)
{
    return {{kind, pref, town, road, QStringLiteral("35ﾟ40'07\"8"), QStringLiteral("139ﾟ45'22\"1")}, icon};
}

// The values sit close together on purpose: 東京都, 東京都下 and 京都府 share characters, abc1, Abc1 and
// ABC1 differ in case alone, and 12 and 123 differ in length. The second row alone has icon 1.
QVector<DiscRow> sample()
{
    return {row("一般道路     ", "東京都", "千代田区", "国道１号"), row("一般道路     ", "東京都下", "八王子市", "abc1", 1),
            row("高速道路", "京都府", "京都市", "Abc1"),       row("高速道路", "神奈川県", "横浜市", "ABC1"),
            row("一般道路     ", "大阪府", "大阪市", "12"),     row("一般道路     ", "大阪府", "堺市", "123")};
}

class LoveSelectTest : public DiscTest::ViewerTest {
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        // The lambda reads the member rows when the command runs, so a test that wants other data
        // must change rows before it opens the viewer.
        DiscViewer::ReplaceReadCommand(Windows::OvisRom, [this](DiscViewer& v) {
            ++reads;
            v.SetRows(0, rows);
            v.ClearList(1);
            v.View_All_Click();
        });
    }
    void TearDown() override
    {
        // A test that stopped at a failed ASSERT may leave the dialog open; it is closed here
        // before the base class tears down.
        if (LoveSelect* d = LoveSelect::Instance())
            d->close();
        Flush();
        ViewerTest::TearDown();
    }
    QVector<DiscRow> rows = sample();

    // Returns nullptr when the menu action opened no dialog, which the job test relies on by
    // asking Instance() itself.
    LoveSelect* openDialog(DiscViewer* v)
    {
        v->View_Select->trigger();
        Flush(1);
        return LoveSelect::Instance();
    }
    // Boxes without an entry in p get "*", so {"x*"} stands for x*, *, *, *.
    static void patterns(LoveSelect* d, const QStringList& p)
    {
        // Typed in: each box edited, also when its text ends as it was.
        for (int i = 0; i < 4; ++i) {
            // QLineEdit reports no change when it is given the text it already has. Clearing first
            // makes a change certain, and Command1 is enabled by a change.
            d->Text1[i]->clear();
            d->Text1[i]->setText(p.value(i, QStringLiteral("*")));
        }
    }
    // Turns the box index 0 to 3 into the keys Ovis1 to Ovis4. The default "<missing>" tells a key
    // that was not written from one with an empty value.
    QString stored(int i) const
    {
        return General::GetIniString(QStringLiteral("Select"), QStringLiteral("Ovis%1").arg(i + 1),
                                     QStringLiteral("<missing>"), pf.ini());
    }
};

}  // namespace

TEST_F(LoveSelectTest, DialogLayoutAndStoredPatterns)
{
    // Ovis2 is empty, Ovis3 is absent and Ovis4 has blanks round it. The file must be in place
    // before the dialog opens.
    pf.writeIni(QStringLiteral("[Select]\nOvis1=一般*\nOvis2=\nOvis4=  [Aa]bc*  \n"));
    auto* v = open(Windows::OvisRom);
    LoveSelect* d = openDialog(v);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->windowTitle(), "お好みの指定");
    EXPECT_EQ(d->size(), QSize(Twips::ToPixels(4680), Twips::ToPixels(3015)));
    const QStringList labels = {"道路種別：", "都道府県：", "市町村：", "道路名/地域："};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d->Label1[i]->text(), labels[i]);
        EXPECT_EQ(d->Text1[i]->objectName(), QStringLiteral("Text1(%1)").arg(i));
        EXPECT_EQ(d->Text1[i]->geometry().topLeft(), QPoint(Twips::ToPixels(1200), Twips::ToPixels(360 * i)));
    }
    // Empty and missing values give "*"; blanks round a value are dropped.
    EXPECT_EQ(d->Text1[0]->text(), "一般*");
    EXPECT_EQ(d->Text1[1]->text(), "*");
    EXPECT_EQ(d->Text1[2]->text(), "*");
    EXPECT_EQ(d->Text1[3]->text(), "[Aa]bc*");
    EXPECT_EQ(d->Label2->text(), "ワイルドカードの利用について\n  ?  任意の 1 文字\n  *  任意の数の文字\n"
                                 "  #  任意の 1 文字の数字 (0-9)\n により、検索が行えます。");
    EXPECT_EQ(d->Command1->text(), "抽出(&S)");
    EXPECT_EQ(d->Command2->text(), "ｷｬﾝｾﾙ(&C)");
    EXPECT_TRUE(d->Command1->isDefault());
    // 抽出 waits for an edit.
    EXPECT_FALSE(d->Command1->isEnabled());
    d->Text1[2]->setText(QStringLiteral("*市"));
    EXPECT_TRUE(d->Command1->isEnabled());
    // Opening again brings the same dialog with its texts.
    EXPECT_EQ(openDialog(v), d);
    // The edit made above is not stored yet, so finding it shows that the open dialog was reused
    // and not filled from the ini file again.
    EXPECT_EQ(d->Text1[2]->text(), "*市");
    // Cancel stores the edited patterns.
    d->Command2->click();
    Flush();
    EXPECT_EQ(LoveSelect::Instance(), nullptr);
    EXPECT_EQ(stored(0), "一般*");
    EXPECT_EQ(stored(2), "*市");
    EXPECT_EQ(stored(3), "[Aa]bc*");
}

TEST_F(LoveSelectTest, PatternsKeepTheMatchingRowsInOrder)
{
    struct Case {
        // In box order: road kind, prefecture, town, road name. A row is kept only if all four
        // fit.
        QStringList patterns;
        QStringList roads;  // road names kept; empty: the no-match message
    };
    // 東京* keeps 東京都 and 東京都下, while *京* also takes 京都府. Matching respects case, so abc* keeps abc1
    // alone, and ## needs exactly two digits, so 12 fits and 123 does not.
    const Case cases[] = {
        {{"*", "*", "*", "*"}, {"国道１号", "abc1", "Abc1", "ABC1", "12", "123"}},
        {{"*", "東京都", "*", "*"}, {"国道１号"}},
        {{"*", "東京*", "*", "*"}, {"国道１号", "abc1"}},
        {{"*", "*京*", "*", "*"}, {"国道１号", "abc1", "Abc1"}},
        {{"*", "*", "*", "abc*"}, {"abc1"}},
        {{"*", "*", "*", "[Aa]bc*"}, {"abc1", "Abc1"}},
        {{"*", "*", "*", "##"}, {"12"}},
        {{"*", "*", "*", "[!0-9]*"}, {"国道１号", "abc1", "Abc1", "ABC1"}},
        // A road kind with trailing blanks fits only when they are spelled.
        {{"一般道路", "*", "*", "*"}, {}},
        {{"一般道路     ", "*", "大阪市", "*"}, {"12"}},
        {{"高速道路", "*", "*", "*"}, {"Abc1", "ABC1"}},
        // Malformed: matches nothing.
        {{"*", "*", "*", "[abc"}, {}},
        {{"*", "*", "*", "[z-a]*"}, {}},
    };
    auto* v = open(Windows::OvisRom);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patterns.join(QLatin1Char('|')).toStdString());
        LoveSelect* d = openDialog(v);
        ASSERT_TRUE(d);
        patterns(d, c.patterns);
        if (c.roads.isEmpty())
            msg.answer(Vb::OK);
        d->Command1->click();
        Flush();
        if (c.roads.isEmpty()) {
            ASSERT_EQ(msg.count(), 1);
            EXPECT_EQ(msg.last().text, NoMatch);
            // 0x70 masks the icon bits of a MsgBox style, so the buttons do not affect the
            // comparison.
            EXPECT_EQ(msg.last().style & 0x70, Vb::Exclamation);
            // The malformed "[abc" case follows one that kept two rows, so an old result would
            // show up here.
            EXPECT_TRUE(v->Rows(1).isEmpty());
            // Still open: cancel enabled, 抽出 waits for an edit.
            ASSERT_EQ(LoveSelect::Instance(), d);
            EXPECT_TRUE(d->Command2->isEnabled());
            EXPECT_FALSE(d->Command1->isEnabled());
            d->Text1[0]->setText(d->Text1[0]->text() + QStringLiteral("*"));
            EXPECT_TRUE(d->Command1->isEnabled());
            d->close();
            Flush();
            msg.clear();
            continue;
        }
        EXPECT_EQ(msg.count(), 0);
        EXPECT_EQ(LoveSelect::Instance(), nullptr);
        QStringList kept;
        // Column 3 is the road name. Reading top to bottom also checks that the order of list 0 is
        // kept.
        for (int r = 0; r < v->Rows(1).size(); ++r)
            kept.append(v->CellText(1, r, 3));
        EXPECT_EQ(kept, c.roads);
        EXPECT_EQ(v->VisibleList(), 1);
        // The whole row is copied, with the two position cells that no pattern looks at.
        EXPECT_EQ(v->Rows(1).first().cells.size(), 6);
        v->View_All_Click();
    }
    // The icon goes with the row.
    LoveSelect* d = openDialog(v);
    patterns(d, {"*", "東京都下", "*", "*"});
    d->Command1->click();
    Flush();
    ASSERT_EQ(v->Rows(1).size(), 1);
    EXPECT_EQ(v->Rows(1)[0].icon, 1);
}

TEST_F(LoveSelectTest, NoRowsToFilterClosesWithTheWarning)
{
    rows.clear();
    auto* v = open(Windows::OvisRom);
    // The favourites row would fit the pattern x* typed below. The warning still comes, which
    // shows that list 0 is the one source of the filter.
    v->SetRows(1, {row("x", "y", "z", "w")});
    LoveSelect* d = openDialog(v);
    patterns(d, {"x*"});
    msg.answer(Vb::OK);
    d->Command1->click();
    Flush();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, NoSource);
    EXPECT_EQ(LoveSelect::Instance(), nullptr);
    // The favourites list is not touched; the patterns are stored.
    EXPECT_EQ(v->Rows(1).size(), 1);
    EXPECT_EQ(stored(0), "x*");
}

TEST_F(LoveSelectTest, ExtractForAClosedViewerOpensAndReadsItFirst)
{
    auto* v = open(Windows::OvisRom);
    LoveSelect* d = openDialog(v);
    // The dialog outlives its viewer. From here on v must not be used; the viewer opened by the
    // click is fetched as again.
    Windows::Unload(Windows::OvisRom);
    Flush();
    ASSERT_EQ(Windows::Find(Windows::OvisRom), nullptr);
    // The first open has already counted a read, so the difference is compared and not the total.
    const int before = reads;
    patterns(d, {"高速*"});
    d->Command1->click();
    Flush();
    auto* again = WindowAs<DiscViewer>(Windows::OvisRom);
    ASSERT_TRUE(again);
    EXPECT_EQ(reads, before + 1);
    EXPECT_EQ(again->Rows(1).size(), 2);
    EXPECT_EQ(again->VisibleList(), 1);
}

TEST_F(LoveSelectTest, FilterIsOffWhileAJobRunsAndInTheVoiceViewer)
{
    auto* v = open(Windows::OvisRom);
    {
        // The job lasts as long as this object, so the closing brace ends it.
        DiscJob job(*v);
        v->View_Select->trigger();
        EXPECT_EQ(LoveSelect::Instance(), nullptr);
    }
    // Opened before the job: 抽出 waits for its end.
    LoveSelect* d = openDialog(v);
    patterns(d, {"高速*"});
    {
        DiscJob job(*v);
        // The click does nothing during the job: no rows arrive and the dialog stays. The same
        // click after the block keeps the two 高速道路 rows.
        d->Command1->click();
        EXPECT_TRUE(v->Rows(1).isEmpty());
        EXPECT_EQ(LoveSelect::Instance(), d);
    }
    d->Command1->click();
    Flush();
    EXPECT_EQ(v->Rows(1).size(), 2);
    fakeRead(Windows::HenshinWave, 3);
    auto* h = open(Windows::HenshinWave);
    EXPECT_FALSE(h->View_Select->isEnabled());
}
