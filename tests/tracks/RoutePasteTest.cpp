// The MapFan III route paste: the record reader, and the track editor's
// paste through the real clipboard with its rows and messages.
#include "tests/tracks/TrackFixture.h"

#include "core/MsgBox.h"
#include "tracks/RoutePaste.h"
#include "tracks/TrackEdit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

using namespace TrackTest;

namespace {

// A track coordinate built independently of the program: degrees, minutes,
// seconds and eightieths, the eightieths as 2048 / 80 = 25.6 units each,
// rounded to the nearest unit.
QString trc(int d, int m, int s, int p)
{
    // The weights are 3600, 60 and 1 seconds of 2048 units. Adding 5 before the division by 10
    // rounds to nearest: 8 eightieths give (2048 + 5) / 10 = 205 for 204.8, and 79 give 2022 for
    // 2022.4. Unsigned arithmetic keeps the sums in 32 bits for the degrees used here.
    const quint32 v = static_cast<quint32>(d) * 7372800u + static_cast<quint32>(m) * 122880u +
                      static_cast<quint32>(s) * 2048u + (static_cast<quint32>(p) * 256u + 5u) / 10u;
    return hex8(v);
}

// Takes the longitude first, as the line format does, while a parsed Row holds the latitude first.
// Swapping the two arguments still yields a line of valid shape, so mind the order in new cases.
QString record(const QString& lon, const QString& lat)
{
    // The TAB between the halves and the CR LF at the end are part of the format. The cases below
    // drop or replace them to provoke a refusal.
    return QStringLiteral("E") + lon + QLatin1Char('\t') + QStringLiteral("N") + lat + QStringLiteral("\r\n");
}

// Route point i of a long route: distinct from its neighbours.
QString longRecord(int i)
{
    // Minutes and seconds count up together like a clock, so 3600 records pass before one repeats.
    // Neighbours must differ because the paste collapses equal consecutive points, which would
    // make a long route shorter than its record count.
    return record(QStringLiteral("139.%1.%2.1").arg(i / 60 % 60).arg(i % 60),
                  QStringLiteral("35.%1.%2.8").arg(i / 60 % 60).arg(i % 60));
}

// The fixed head of the refusal. RefusedMessage puts up to 80 characters of the clipboard text and
// three dots behind it.
const QString kRefusedHead = QStringLiteral("クリップボードのデータは不正と思われます。\r"
                                            "MapFanⅢのルートデータコピー形式のみ利用できます。\r\r");
// Shown when a route still has a new point to store but the track is already at 3000 rows; the
// rows stored up to then stay.
const QString kFull = QStringLiteral("走行軌跡データは既に3000件登録されています。");
// Shown when the clipboard offers no text at all, in contrast to text that is not a route.
const QString kNoText = QStringLiteral("クリップボードのデータは不正な形式です。");

}  // namespace

// Parse works from the front and stops at the first thing that is not a complete record. Rows read
// before that point are returned together with the refused flag, so both are compared in each
// case.
TEST(RoutePaste, ReadsRecordsFieldByField)
{
    struct Case {
        const char* what;
        QString text;
        QList<RoutePaste::Row> rows;
        bool refused;
    };
    // Latitude comes first here, the reverse of the argument order of record().
    const RoutePaste::Row a{trc(35, 40, 7, 8), trc(139, 45, 22, 1)};
    const RoutePaste::Row b{trc(35, 40, 7, 34), trc(139, 5, 2, 12)};
    const QString ra = record(QStringLiteral("139.45.22.1"), QStringLiteral("35.40.7.8"));
    // The seconds are written 07 here and 7 in the first record. Both must read as seven, since
    // the expected row b is built from plain numbers.
    const QString rb = record(QStringLiteral("139.5.2.12"), QStringLiteral("35.40.07.34"));
    const std::vector<Case> cases = {
        {"one- and two-character fields", ra + rb, {a, b}, false},
        {"empty text: no records", QString(), {}, false},
        {"blank line first", QStringLiteral("\r\n") + ra, {}, true},
        {"three-digit minutes", record(QStringLiteral("139.123.22.1"), QStringLiteral("35.40.7.8")), {}, true},
        {"three-digit latitude seconds after a good record",
         ra + record(QStringLiteral("139.45.22.1"), QStringLiteral("35.40.117.8")), {a}, true},
        {"three-character sub-second part", record(QStringLiteral("139.45.22.123"), QStringLiteral("35.40.7.8")), {},
         true},
        {"latitude degrees not followed by a point", record(QStringLiteral("139.45.22.1"), QStringLiteral("35x40.7.8")),
         {}, true},
        {"longitude degrees not followed by a point",
         record(QStringLiteral("139x45.22.1"), QStringLiteral("35.40.7.8")), {}, true},
        {"extra CR LF at the end", ra + rb + QStringLiteral("\r\n"), {a, b}, true},
        {"record without its LF", ra.chopped(1), {}, true},
        {"record cut short", ra.left(10), {}, true},
        {"longitude without TAB", QStringLiteral("E139.45.22.1 N35.40.7.8\r\n"), {}, true},
        {"latitude mark missing", QStringLiteral("E139.45.22.1\tS35.40.7.8\r\n"), {}, true},
        {"no route at all", QStringLiteral("東京都千代田区"), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RoutePaste::Parsed p = RoutePaste::Parse(c.text);
        EXPECT_EQ(p.rows, c.rows);
        EXPECT_EQ(p.refused, c.refused);
    }
}

TEST(RoutePaste, ApplyCollapsesRepeatsAndStopsAtTheLimit)
{
    // The two points differ by one second of longitude and share the latitude, so a comparison by
    // latitude alone would wrongly collapse them.
    const QString p1 = record(QStringLiteral("139.45.22.1"), QStringLiteral("35.40.7.8"));
    const QString p2 = record(QStringLiteral("139.45.23.1"), QStringLiteral("35.40.7.8"));
    {
        // P1 P1 P2 P1: the repeat collapses, the return to P1 is a new row.
        General::TrackList t;
        const RoutePaste::Outcome o = RoutePaste::Paste(t, p1 + p1 + p2 + p1, true);
        EXPECT_EQ(o.added, 3);
        EXPECT_TRUE(o.message.isEmpty());
        EXPECT_EQ(t.PosiDataEList, (QStringList{trc(139, 45, 22, 1), trc(139, 45, 23, 1), trc(139, 45, 22, 1)}));
        // Paste on its own leaves unpadded names. The window tests further down expect 0001 and so
        // on after MapFan3_Past.
        EXPECT_EQ(t.PointName, (QStringList{"1", "2", "3"}));
    }
    {
        // Appending a route that starts where the track ends drops that point.
        General::TrackList t;
        RoutePaste::Paste(t, p1, true);
        // The repeat check also looks at the row already in the track: P1 equals the last row and
        // is dropped, so one of the two records is added.
        const RoutePaste::Outcome o = RoutePaste::Paste(t, p1 + p2, false);
        EXPECT_EQ(o.added, 1);
        EXPECT_FALSE(o.cleared);
        EXPECT_EQ(t.count(), 2);
    }
    {
        // Appending at 2,999 rows: one more row, then the limit.
        General::TrackList t;
        // The three lists are parallel and must grow together, one entry each per row.
        for (int i = 0; i < 2999; ++i) {
            t.PointName << TrackEdit::RowName(i + 1);
            t.PosiDataNList << latOf(i);
            t.PosiDataEList << lonOf(i);
        }
        // P1 takes row 3000. P2 then finds no room, which ends the paste with the message, so the
        // last longitude is that of P1.
        const RoutePaste::Outcome o = RoutePaste::Paste(t, p1 + p2 + p1, false);
        EXPECT_EQ(o.added, 1);
        EXPECT_EQ(o.message, kFull);
        EXPECT_EQ(t.count(), 3000);
        EXPECT_EQ(t.PointName.size(), 3000);
        EXPECT_EQ(t.PosiDataEList.last(), trc(139, 45, 22, 1));
    }
    // The refusal quotes the first 80 characters.
    const QString longText = QString(100, QLatin1Char('x'));
    // Of the 100 characters 80 are quoted, so the dots stand for the 20 left out.
    EXPECT_EQ(RoutePaste::RefusedMessage(longText), kRefusedHead + QString(80, QLatin1Char('x')) + QStringLiteral("..."));
    // The dots follow even when the whole text fits, so the message does not show whether
    // something was cut.
    EXPECT_EQ(RoutePaste::RefusedMessage(QStringLiteral("ab")), kRefusedHead + QStringLiteral("ab..."));
}

// Drives the editor window through the application's real clipboard. That clipboard is shared by
// the tests of a run, so it is emptied on both sides of each test.
class RoutePasteTest : public TrackWindowTest {
protected:
    void SetUp() override
    {
        TrackWindowTest::SetUp();
        // Text left by an earlier test would defeat the case that expects no text on the
        // clipboard.
        clipboard()->clear();
    }
    void TearDown() override
    {
        clipboard()->clear();
        TrackWindowTest::TearDown();
    }
    static QClipboard* clipboard() { return QGuiApplication::clipboard(); }
    // Calls the paste command directly and so bypasses the menu items and their enabled state.
    // Tests that care about those set the clipboard themselves and trigger the action.
    void paste(const QString& text, bool replace)
    {
        clipboard()->setText(text);
        w->MapFan3_Past(replace);
    }
    void expectOneMessage(const QString& text)
    {
        // The assertion leaves this helper when the count is wrong, which keeps last() from being
        // used on an empty list. The calling test goes on.
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, text);
        EXPECT_EQ(msg.last().style, Vb::OKOnly | Vb::Exclamation);
        EXPECT_EQ(msg.last().title, AppTitle);
    }
};

TEST_F(RoutePasteTest, OneRecordReplacesTheTrackAndMarksIt)
{
    fill(4, 2);
    paste(record(QStringLiteral("139.45.22.1"), QStringLiteral("35.40.7.8")), true);
    EXPECT_EQ(msg.count(), 0);
    // The four former rows are gone: the lists hold the pasted point alone.
    EXPECT_EQ(w->Track().PosiDataNList, QStringList{trc(35, 40, 7, 8)});
    EXPECT_EQ(w->Track().PosiDataEList, QStringList{trc(139, 45, 22, 1)});
    EXPECT_EQ(w->Track().PointName, QStringList{"0001"});
    EXPECT_EQ(w->Model->rowCount(), 1);
    // The list shows eightieths unpadded: 205 units / 25.6 is 8. Seconds keep two digits, so 7
    // appears as 07.
    EXPECT_EQ(cell(0, 1), QStringLiteral("35ﾟ40'07\"8"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("139ﾟ45'22\"1"));
    EXPECT_EQ(w->StatusBar1->panelText("DataCount"), QStringLiteral("1件"));
    // One row is left, so 0 is the one index that still names a row.
    EXPECT_EQ(General::SelTraceIndex, 0);
    EXPECT_TRUE(w->UpDateFlg());
}

TEST_F(RoutePasteTest, ThreeRecordsAppendAfterTheLastRow)
{
    fill(2, 1);
    // The third record covers the edges of the fields: all-zero parts in the longitude and 79, the
    // highest eightieth, in the latitude.
    const QString text = record(QStringLiteral("139.45.22.1"), QStringLiteral("35.40.7.8")) +
                         record(QStringLiteral("139.5.2.12"), QStringLiteral("35.40.07.34")) +
                         record(QStringLiteral("140.0.0.0"), QStringLiteral("36.1.1.79"));
    // Through the pop-up's append item.
    clipboard()->setText(text);
    w->mnuPopup_Edit_PastAdd->trigger();
    EXPECT_EQ(msg.count(), 0);
    EXPECT_EQ(w->Track().PosiDataNList,
              (QStringList{latOf(0), latOf(1), trc(35, 40, 7, 8), trc(35, 40, 7, 34), trc(36, 1, 1, 79)}));
    // Longitudes are checked apart from latitudes because they live in a list of their own; a swap
    // or a shift in one list would not show in the other.
    EXPECT_EQ(w->Track().PosiDataEList,
              (QStringList{lonOf(0), lonOf(1), trc(139, 45, 22, 1), trc(139, 5, 2, 12), trc(140, 0, 0, 0)}));
    EXPECT_EQ(w->Track().PointName, (QStringList{"0001", "0002", "0003", "0004", "0005"}));
    EXPECT_EQ(w->Model->rowCount(), 5);
    // Appending leaves the selection on the old row instead of moving it to the pasted ones.
    EXPECT_EQ(General::SelTraceIndex, 1);
    EXPECT_TRUE(w->UpDateFlg());
}

TEST_F(RoutePasteTest, ARouteOf3001RecordsStopsAt3000)
{
    fill(3);
    QString text;
    // Records 0 to 3000 make 3001 points, one more than the track holds.
    for (int i = 0; i < 3001; ++i)
        text += longRecord(i);
    clipboard()->setText(text);
    msg.answer(Vb::OK);
    w->Edit_Past->trigger();
    expectOneMessage(kFull);
    const General::TrackList& t = w->Track();
    EXPECT_EQ(t.count(), 3000);
    EXPECT_EQ(t.PointName.size(), 3000);
    EXPECT_EQ(t.PosiDataEList.size(), 3000);
    EXPECT_EQ(t.PosiDataNList.first(), trc(35, 0, 0, 8));
    // Record 2999 is the 3000th point, at 49 minutes 59 seconds. Record 3000 would be at 50
    // minutes 0 seconds and is the one left out.
    EXPECT_EQ(t.PosiDataNList.last(), trc(35, 2999 / 60, 2999 % 60, 8));
    EXPECT_EQ(t.PointName.last(), QStringLiteral("3000"));
    EXPECT_EQ(w->Model->rowCount(), 3000);
    EXPECT_TRUE(w->UpDateFlg());
}

TEST_F(RoutePasteTest, AThreeDigitMinutesFieldIsRefusedAndTheRowsBeforeItStay)
{
    fill(3);
    const QString text = record(QStringLiteral("139.45.22.1"), QStringLiteral("35.40.7.8")) +
                         record(QStringLiteral("139.450.22.1"), QStringLiteral("35.40.7.8"));
    msg.answer(Vb::OK);
    paste(text, true);
    // The quote starts at the beginning of the clipboard text, not at the bad record. The text is
    // 51 characters long, so left(80) returns it whole.
    expectOneMessage(kRefusedHead + text.left(80) + QStringLiteral("..."));
    // The first record replaced the track; the list shows it.
    EXPECT_EQ(w->Track().PosiDataEList, QStringList{trc(139, 45, 22, 1)});
    EXPECT_EQ(w->Model->rowCount(), 1);
    EXPECT_EQ(w->Track().PointName, QStringList{"0001"});
    EXPECT_EQ(w->StatusBar1->panelText("DataCount"), QStringLiteral("1件"));
    EXPECT_TRUE(w->UpDateFlg());
}

TEST_F(RoutePasteTest, APositionTheTrackCannotStoreIsRefusedAndTheRowsBeforeItStay)
{
    // 300 degrees east and 300 degrees north lie beyond 2^31 - 1 units.
    for (const QString& bad : {record(QStringLiteral("300.0.0.0"), QStringLiteral("35.40.7.8")),
                               record(QStringLiteral("139.45.22.1"), QStringLiteral("300.0.0.0"))}) {
        SCOPED_TRACE(bad.toStdString());
        // Refilled in each round, so the count of 4 below means three old rows plus the good
        // record both times.
        fill(3);
        // Drops the message of the previous round, as expectOneMessage counts the whole list.
        msg.clear();
        const QString text = record(QStringLiteral("139.45.22.1"), QStringLiteral("35.40.7.8")) + bad;
        msg.answer(Vb::OK);
        paste(text, false);
        expectOneMessage(kRefusedHead + text.left(80) + QStringLiteral("..."));
        ASSERT_EQ(w->Track().count(), 4);
        EXPECT_EQ(w->Track().PosiDataEList.last(), trc(139, 45, 22, 1));
        EXPECT_EQ(w->Track().PosiDataNList.last(), trc(35, 40, 7, 8));
    }
    // The parser alone: the record at the limit is read, the one past it is not.
    const RoutePaste::Parsed p = RoutePaste::Parse(record(QStringLiteral("291.16.15.79"), QStringLiteral("35.0.0.0")) +
                                                   record(QStringLiteral("291.16.16.0"), QStringLiteral("35.0.0.0")));
    EXPECT_EQ(p.rows.size(), 1);
    EXPECT_TRUE(p.refused);
}

TEST_F(RoutePasteTest, AnExtraLineEndIsRefusedAfterTheRecords)
{
    fill(1);
    const QString text = record(QStringLiteral("139.45.22.1"), QStringLiteral("35.40.7.8")) +
                         record(QStringLiteral("139.45.23.1"), QStringLiteral("35.40.7.8")) + QStringLiteral("\r\n");
    msg.answer(Vb::OK);
    paste(text, false);
    // Two records of 25 characters and the extra line end make 52, below the limit of 80, so the
    // text is quoted uncut.
    expectOneMessage(kRefusedHead + text + QStringLiteral("..."));
    EXPECT_EQ(w->Track().PosiDataEList, (QStringList{lonOf(0), trc(139, 45, 22, 1), trc(139, 45, 23, 1)}));
    EXPECT_EQ(w->Model->rowCount(), 3);
    EXPECT_EQ(w->Track().PointName, (QStringList{"0001", "0002", "0003"}));
}

TEST_F(RoutePasteTest, TextThatIsNoRouteLeavesTheTrackInBothModes)
{
    // The blank first line ends the reading at once, although a good record follows it. With 117
    // characters the text is also long enough for the quote to be cut.
    const QString text = QStringLiteral("\r\nE139.45.22.1\tN35.40.7.8\r\n") + QString(90, QLatin1Char('#'));
    for (bool replace : {true, false}) {
        SCOPED_TRACE(replace);
        fill(3, 1);
        const General::TrackList before = w->Track();
        // Starts from an unmarked track, so a set flag afterwards could come from the paste alone.
        w->setUpDateFlg(false);
        msg.clear();
        msg.answer(Vb::OK);
        paste(text, replace);
        expectOneMessage(kRefusedHead + text.left(80) + QStringLiteral("..."));
        // Holds in replace mode too: the old rows may not be cleared before a first record has
        // been read.
        EXPECT_EQ(w->Track(), before);
        EXPECT_EQ(w->Model->rowCount(), 3);
        EXPECT_FALSE(w->UpDateFlg());
    }
}

TEST_F(RoutePasteTest, NoTextOnTheClipboardChangesNothing)
{
    fill(2);
    const General::TrackList before = w->Track();
    w->setUpDateFlg(false);
    // Ctrl+V's item before the edit menu was ever opened.
    ASSERT_TRUE(w->Edit_Past->isEnabled());
    msg.answer(Vb::OK);
    w->Edit_Past->trigger();
    expectOneMessage(kNoText);
    EXPECT_EQ(w->Track(), before);
    EXPECT_FALSE(w->UpDateFlg());

    // Opening the menu without text disables the item; with text it is back.
    msg.clear();
    // Emits the signal by hand, which runs the menu's update without showing a menu.
    Q_EMIT w->Edit_Menu->aboutToShow();
    EXPECT_FALSE(w->Edit_Past->isEnabled());
    // A disabled QAction ignores trigger(), so neither a paste nor a message follows.
    w->Edit_Past->trigger();
    EXPECT_EQ(msg.count(), 0);
    // The update disables the edit menu's replace item alone; the append item and the pop-up's
    // item stay live.
    EXPECT_TRUE(w->Edit_PastAdd->isEnabled());
    EXPECT_TRUE(w->mnuPopup_Edit_Past->isEnabled());
    // Any text enables the item, also text that is no route; the check of the format is left to
    // the paste.
    clipboard()->setText(QStringLiteral("x"));
    Q_EMIT w->Edit_Menu->aboutToShow();
    EXPECT_TRUE(w->Edit_Past->isEnabled());
}

TEST_F(RoutePasteTest, EmptyTextIsARouteOfNoRecords)
{
    fill(2);
    auto* data = new QMimeData;
    data->setText(QString());
    // The clipboard takes ownership of the data object, so the test does not delete it.
    clipboard()->setMimeData(data);
    // Whether an empty text survives on the clipboard depends on the platform. Without it the
    // command would see no text and show a message instead.
    if (!clipboard()->mimeData() || !clipboard()->mimeData()->hasText())
        GTEST_SKIP() << "this clipboard keeps no empty text";
    const General::TrackList before = w->Track();
    w->setUpDateFlg(false);
    w->MapFan3_Past(true);
    EXPECT_EQ(msg.count(), 0);
    // No record was read, so replace mode keeps the old rows and leaves the change flag alone.
    EXPECT_EQ(w->Track().PosiDataNList, before.PosiDataNList);
    EXPECT_EQ(w->Model->rowCount(), 2);
    EXPECT_FALSE(w->UpDateFlg());
}

TEST_F(RoutePasteTest, PasteMovesAnOpenMapWindowToTheCurrentRow)
{
    pf.writeIni("[Settings]\nMapFanPath=/opt/mapfan/MapFan.exe\n");
    fill(2);
    General::MapFanViewOpen = true;
    paste(record(QStringLiteral("139.45.22.1"), QStringLiteral("35.40.7.8")), true);
    // The flag is global and would reach later tests. It is reset before the assertion below,
    // which may end the test early.
    General::MapFanViewOpen = false;
    ASSERT_FALSE(maps.empty());
    EXPECT_EQ(maps.back().kind, TrackMaps::Kind::MapFan);
    // Maps take tenths, not eightieths: 8 / 8 gives 1 for the latitude and 1 / 8 = 0.125 rounds to
    // 0 for the longitude.
    EXPECT_EQ(maps.back().texts, (QStringList{"35", "40", "07", "1", "139", "45", "22", "0"}));
}
