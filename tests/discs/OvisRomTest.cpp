/*
 * Runs the OvisRom viewer window against small discs written into the test folder, from loading
 * through CSV export, clipboard and copying points to the map windows. writeDisc() makes the disc
 * and names its folder in the ini file, so it comes before the open() that is to read it. Opening
 * the window fills list 0; the tests fill list 1, the favourites, themselves. Message boxes and
 * file dialogs are scripted: the answer is queued first, then the command runs, then count and
 * text are checked. CopyTest adds a point editor that counts its updates.
 */
#include "core/Coords.h"
#include "core/MsgBox.h"
#include "core/Sjis.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/MapWindow.h"
#include "maps/forms/MapWindows.h"
#include "discs/OvisDisc.h"
#include "discs/forms/OvisRom.h"
#include "tests/core/FakeEditors.h"
#include "tests/discs/DiscFixtures.h"
#include "tests/discs/DiscViewerFixture.h"
#include "tests/support/ScriptedFileDialog.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

using DiscTest::Flush;
using namespace DiscFixtures;

namespace {

// Expected once in a copy, whether the editor fills up on the way or was full from the start.
const QString Warn100 = QStringLiteral("地点登録データは既に100件登録されています。");
// Shared by the clipboard copy and the copy into the point editor when the visible list has no
// selection.
const QString SelectFirst = QStringLiteral("コピーするデータを選択してください。");

// 139ﾟ47'04"4 and 35ﾟ51'03"6
constexpr std::uint32_t kLon = 0x07ADB864;
constexpr std::uint32_t kLat = 0x01F82791;

// Two road kinds, four entries: three on 一般道路 (two prefectures), one on
// 高速道路.
OvisDisc fourEntries()
{
    OvisDisc d;
    RoadKind k0;
    k0.code = QStringLiteral("IPPAN1");
    k0.name = sj(QStringLiteral("一般道路     "));
    // 256 units are one second. The second point is one second off in both directions, 35ﾟ51'04"6
    // and 139ﾟ47'05"4, so the map test can tell it from the first; + 2560 moves the third ten
    // seconds north, to 35ﾟ51'13"6.
    k0.prefectures = {
        Prefecture{sj(QStringLiteral("東京都")) + QByteArray(6, '\0'),
                   {Town{sj(QStringLiteral("千代田区")),
                         {Point{kLon, kLat, sj(QStringLiteral("国道１号"))},
                          Point{kLon + 256, kLat + 256, sj(QStringLiteral("国道２０号"))}},
                         {},
                         {}}}},
        Prefecture{sj(QStringLiteral("京都府")),
                   {Town{sj(QStringLiteral("京都市")), {Point{kLon, kLat + 2560, sj(QStringLiteral("Abc1"))}}, {}, {}}}}};
    RoadKind k1;
    k1.code = QStringLiteral("KOSOKU");
    k1.name = sj(QStringLiteral("高速道路")) + QByteArray(1, '\0');
    k1.prefectures = {Prefecture{sj(QStringLiteral("東京都下")),
                                 {Town{sj(QStringLiteral("八王子市")), {Point{kLon, kLat, sj(QStringLiteral("abc2"))}}, {}, {}}}}};
    d.kinds = {k0, k1};
    d.build();
    return d;
}

class OvisRomTest : public DiscTest::ViewerTest {
protected:
    TestSupport::ServiceRecorder rec;
    // Without a closing slash; the viewer's DiscPath and the messages have one.
    QString disc() const { return pf.file(QStringLiteral("disc")); }

    // The disc in place, its picture the 320 x 240 opening template.
    void writeDisc(const OvisDisc& d = fourEntries())
    {
        d.write(disc());
        // QFile::copy does not replace an existing file, so the picture already there has to go
        // first.
        QFile::remove(disc() + QStringLiteral("/MAINMENU.GIF"));
        QFile::copy(pf.file(QStringLiteral("myopday_norm.gif")), disc() + QStringLiteral("/MAINMENU.GIF"));
        // Names the disc folder for the viewer. The map tests write the ini file again with more
        // settings and repeat this entry.
        pf.writeIni(QStringLiteral("[Settings]\nOverDrive3=") + disc() + QStringLiteral("\n"));
    }
    // Gives one column from top to bottom, so a single comparison covers both the content and the
    // order of a list.
    QStringList column(const DiscViewer* v, int list, int c) const
    {
        QStringList out;
        for (int r = 0; r < v->Rows(list).size(); ++r)
            out.append(v->CellText(list, r, c));
        return out;
    }
};

}  // namespace

// --------------------------------------------------------------- read

TEST_F(OvisRomTest, ReadsTheDiscUnderTheSplashAtLoading)
{
    writeDisc();
    auto* v = open<OvisRom>(Windows::OvisRom);
    ASSERT_TRUE(v);
    // No answer was queued, and none may be needed: a good disc loads without a message.
    EXPECT_EQ(msg.count(), 0);
    EXPECT_EQ(v->DiscPath, disc() + QLatin1Char('/'));
    ASSERT_EQ(v->Rows(0).size(), 4);
    EXPECT_EQ(column(v, 0, 3), (QStringList{"国道１号", "国道２０号", "Abc1", "abc2"}));
    EXPECT_EQ(column(v, 0, 1), (QStringList{"東京都", "東京都", "京都府", "東京都下"}));
    EXPECT_EQ(v->CellText(0, 0, 0), "一般道路     ");
    EXPECT_EQ(v->CellText(0, 0, 5), QStringLiteral("139ﾟ47'04\"4"));
    EXPECT_EQ(v->Rows(0)[0].icon, 0);
    // The list counts road kinds from 0, while the icon in the reader's rows starts at 1. The
    // first three entries therefore have 0 and the one on 高速道路 has 1.
    EXPECT_EQ(v->Rows(0)[3].icon, 1);
    EXPECT_EQ(v->VisibleList(), 0);
    EXPECT_EQ(v->StatusBar1->panelText("PointNum"), "4件");
    EXPECT_EQ(v->StatusBar1->panelText("SelectNum"), "0件(選択)");
    EXPECT_TRUE(v->isEnabled());
    EXPECT_TRUE(v->ProgressBar1->isHidden());
    // The splash widget may still exist after loading, but it must no longer be visible.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->objectName() == QLatin1String("SpGIF") && w->isVisible());
}

TEST_F(OvisRomTest, DiscNotSetKeepsTheListsAndNamesTheFolder)
{
    const QString notSet = QStringLiteral("「OptionｵｰﾋﾞｽROM」のCD-ROMが C:/ にセットされていません。\r\r"
                                          "[ﾂｰﾙ]-[環境設定]-[ｵｰﾊﾞﾚｲ]で「OptionオービスROM」のドライブを指定してください。");
    // Queued before open(), because the message comes up while the window is loading.
    msg.answer(Vb::OK);
    auto* v = open<OvisRom>(Windows::OvisRom);
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, notSet);
    EXPECT_EQ(msg.last().style & 0x70, Vb::Critical);
    EXPECT_EQ(v->StatusBar1->panelText("PointNum"), "0件");

    // Read, then the disc goes: the rows stay, the all list is shown.
    writeDisc();
    // The window is already open. The read command takes the folder from the ini file written just
    // now, so a changed setting needs no new window.
    v->mnuFile_Read->trigger();
    ASSERT_EQ(v->Rows(0).size(), 4);
    // Shows the favourites first, so that the return to list 0 after the failed read can be seen.
    v->SetRows(1, {v->Rows(0)[0]});
    v->View_Love_Click();
    QDir(disc()).removeRecursively();
    msg.answer(Vb::OK);
    v->mnuFile_Read->trigger();
    // The second message in all, one for each failed read.
    EXPECT_EQ(msg.count(), 2);
    EXPECT_EQ(v->Rows(0).size(), 4);
    EXPECT_EQ(v->VisibleList(), 0);
}

// A file that is missing or a picture that cannot be read counts as "disc not set", with the
// folder in the text. A failure inside a record loop shows the message of its step. In each case
// the window must be usable again afterwards.
TEST_F(OvisRomTest, FailuresOfTheWalkAreReportedByTheCommand)
{
    struct Case {
        const char* what;
        // Gets the SEARCH folder; the picture lies one level above it.
        std::function<void(const QString& search)> spoil;
        QString message;  // the one message
        int rows;         // rows that stay
    };
    const QString notSet = Discs::OvisDiscNotSetMessage(disc() + QLatin1Char('/'));
    const Case cases[] = {
        {"radar kinds missing", [](const QString& s) { QFile::remove(s + "/C_SYUR.DAT"); }, notSet, 0},
        {"picture unreadable",
         [](const QString& s) { TestSupport::WriteAll(s + "/../MAINMENU.GIF", "GIF89a"); }, notSet, 0},
        {"point file cut short",
         [](const QString& s) {
             // The point file has 16 bytes before its 24-byte records. Cutting at 74 leaves two
             // whole records and 10 bytes of the third, so two rows stay in the list.
             QByteArray p = TestSupport::ReadAll(s + "/P_POINT.DAT");
             p.truncate(16 + 24 * 2 + 10);
             TestSupport::WriteAll(s + "/P_POINT.DAT", p);
         },
         QStringLiteral("地点ﾃﾞｰﾀの読み込みでエラーが発生しました。"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Writes the whole disc again, which undoes the damage of the case before.
        writeDisc();
        c.spoil(disc() + QStringLiteral("/SEARCH"));
        msg.answer(Vb::OK);
        auto* v = open<OvisRom>(Windows::OvisRom);
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, c.message);
        EXPECT_EQ(msg.last().style & 0x70, Vb::Critical);
        EXPECT_EQ(v->Rows(0).size(), c.rows);
        EXPECT_EQ(v->VisibleList(), 0);
        EXPECT_TRUE(v->isEnabled());
        EXPECT_TRUE(v->ProgressBar1->isHidden());
        // The window has to go, because the next case tests the read that happens while it loads.
        // Clearing the messages lets the count start from 0 again.
        Windows::Unload(Windows::OvisRom);
        Flush();
        msg.clear();
    }
}

// --------------------------------------------------------------- export

TEST_F(OvisRomTest, ExportWritesEveryEntryOfTheDisc)
{
    writeDisc();
    TestSupport::ScriptedFileDialog dialog;
    auto* v = open<OvisRom>(Windows::OvisRom);
    // The favourites shown: the export still reads the whole disc.
    v->SetRows(1, {v->Rows(0)[1]});
    v->View_Love_Click();
    const QString out = pf.file(QStringLiteral("out.csv"));
    // The dialog's answer and the box that reports the result are both queued before the command,
    // which runs through without waiting.
    dialog.choose(out);
    msg.answer(Vb::OK);
    v->File_Export->trigger();
    EXPECT_EQ(dialog.last().filename, "Ovis.csv");
    EXPECT_EQ(dialog.last().title, "名前を付けて保存");
    EXPECT_EQ(dialog.last().filter, "CSVﾌｧｲﾙ(*.csv)|*.csv|すべてのﾌｧｲﾙ (*.*)|*.*");
    EXPECT_EQ(dialog.last().defaultExt, ".csv");
    EXPECT_EQ(dialog.last().flags, 6150);
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("オービスROM地点データのCSVﾌｧｲﾙが作成されました。\rFileName:") + out);
    EXPECT_EQ(msg.last().style & 0x70, Vb::Information);
    // Same cells as in the list, with a running number in front. The four lines show that the
    // favourites on screen, a single row, do not limit the export.
    const QByteArray expected = Sjis::Encode(QStringLiteral(
        "No,種別,都道府県,市町村,道路,緯度,経度\r\n"
        "1,一般道路     ,東京都,千代田区,国道１号,35ﾟ51'03\"6,139ﾟ47'04\"4\r\n"
        "2,一般道路     ,東京都,千代田区,国道２０号,35ﾟ51'04\"6,139ﾟ47'05\"4\r\n"
        "3,一般道路     ,京都府,京都市,Abc1,35ﾟ51'13\"6,139ﾟ47'04\"4\r\n"
        "4,高速道路,東京都下,八王子市,abc2,35ﾟ51'03\"6,139ﾟ47'04\"4\r\n"));
    EXPECT_EQ(TestSupport::ReadAll(out), expected);
    EXPECT_TRUE(v->ProgressBar1->isHidden());
    // The export reads the disc by itself and leaves the visible list as it was.
    EXPECT_EQ(v->VisibleList(), 1);

    // Cancelled: nothing written, nothing said.
    QFile::remove(out);
    dialog.cancel();
    v->File_Export->trigger();
    EXPECT_FALSE(QFile::exists(out));
    // Still the one message of the first export, so cancelling says nothing.
    EXPECT_EQ(msg.count(), 1);

    // Without the disc: the failure message, the header alone.
    QDir(disc()).removeRecursively();
    dialog.choose(out);
    msg.answer(Vb::OK);
    v->File_Export->trigger();
    ASSERT_EQ(msg.count(), 2);
    EXPECT_EQ(msg.last().text, QStringLiteral("エクスポートファイルの作成に失敗しました。\r") + out);
    // The output was opened before the disc failed, so the file remains with its header line,
    // unlike the export into a folder that does not exist.
    EXPECT_EQ(TestSupport::ReadAll(out), Sjis::Encode(QStringLiteral("No,種別,都道府県,市町村,道路,緯度,経度\r\n")));
    // Fails if a scripted answer was left over, that is, if one of the exports did not ask for a
    // file name.
    dialog.expectAllUsed();
}

TEST_F(OvisRomTest, ExportIntoAFolderThatCannotBeWrittenLeavesNoFile)
{
    writeDisc();
    TestSupport::ScriptedFileDialog dialog;
    auto* v = open<OvisRom>(Windows::OvisRom);
    // The folder nowhere does not exist, so the output file itself cannot be created.
    const QString out = pf.file(QStringLiteral("nowhere/out.csv"));
    dialog.choose(out);
    msg.answer(Vb::OK);
    v->File_Export->trigger();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("エクスポートファイルの作成に失敗しました。\r") + out);
    EXPECT_FALSE(QFile::exists(out));
}

// --------------------------------------------------------------- clipboard

TEST_F(OvisRomTest, ClipboardCopyOfTheVisibleListsSelection)
{
    writeDisc();
    auto* v = open<OvisRom>(Windows::OvisRom);
    click(v->ListView1[0], 0);
    // Control adds the third row to the selection; the second stays out, which shows that single
    // rows are copied and not a range.
    click(v->ListView1[0], 2, Qt::ControlModifier);
    v->Edit_ClipCopy->trigger();
    // Cells joined by commas, a line end after each row, and no header or number as in the export.
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("一般道路     ,東京都,千代田区,国道１号,35ﾟ51'03\"6,139ﾟ47'04\"4\r\n"
                             "一般道路     ,京都府,京都市,Abc1,35ﾟ51'13\"6,139ﾟ47'04\"4\r\n"));
    // The favourites list shown: its own selection only.
    v->SetRows(1, {v->Rows(0)[3], v->Rows(0)[1]});
    v->View_Love_Click();
    // Rows 0 and 2 were selected in list 0 above. They must not turn up in the copy while the
    // favourites are shown.
    click(v->ListView1[1], 1);
    v->mnuPopup_Clip_Copy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("一般道路     ,東京都,千代田区,国道２０号,35ﾟ51'04\"6,139ﾟ47'05\"4\r\n"));
    // An empty list: the clipboard is emptied, then the warning.
    v->ClearList(1);
    msg.answer(Vb::OK);
    // Calls the handler directly: a disabled menu action ignores trigger(), and here the handler's
    // own check is tested.
    v->Edit_ClipCopy_Click();
    EXPECT_EQ(msg.last().text, SelectFirst);
    EXPECT_EQ(msg.last().style & 0x70, Vb::Exclamation);
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

// --------------------------------------------------------------- copy into the point editor

namespace {

// Registers a counting editor in place of the point editor. The copy command gets it through the
// window registry, so a test may load it beforehand or leave that to the command.
class CopyTest : public OvisRomTest {
protected:
    void SetUp() override
    {
        OvisRomTest::SetUp();
        // The factory captures this and sets editor, so the registration must not outlive the
        // fixture; TearDown() removes it.
        Windows::Register(Windows::PointEditor, [this] {
            auto* e = new CountingEditor;
            editor = e;
            return e;
        });
    }
    void TearDown() override
    {
        // The editor is unloaded while the base fixture is still in place, and the registration
        // goes last.
        Windows::Unload(Windows::PointEditor);
        OvisRomTest::TearDown();
        Windows::Unregister(Windows::PointEditor);
    }
    // Counts the calls that report added data, so that a test can tell one update per copy from
    // one per point.
    struct CountingEditor : Fakes::FakeEditor {
        CountingEditor() : FakeEditor(Windows::PointEditor, false) {}
        void AddDataUpDate() override
        {
            ++updates;
            // The flag is set here and not by the test, so a flag that stays false means that no
            // update was reported.
            updateFlg = true;
        }
        int updates = 0;
    };
    // Becomes null by itself when the editor is deleted, which the test that closes it during a
    // copy needs.
    QPointer<CountingEditor> editor;

    // Makes n filler points p0, p1 and so on, to bring the editor close to its limit of 100.
    static General::PointList numbered(int n)
    {
        General::PointList l;
        for (int i = 0; i < n; ++i)
            l.appendRow(QStringLiteral("p%1").arg(i), QString(), "0", "0", "0", QString(), QString(), "00000000",
                        "00000000");
        return l;
    }
};

}  // namespace

// Copies three of four rows and checks each field of the new points. The editor is not loaded
// before, so the command has to open it.
TEST_F(CopyTest, ThreeEntriesIntoAnEmptyEditor)
{
    writeDisc();
    auto* v = open<OvisRom>(Windows::OvisRom);
    EXPECT_EQ(v->Edit_Copy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Insert));
    EXPECT_EQ(v->mnuPopup_Edit_Copy->text(), "地点ﾃﾞｰﾀにｺﾋﾟｰ(&P)");
    v->SelectRows(0, {0, 2, 3});
    v->Edit_Copy->trigger();
    Flush();
    ASSERT_TRUE(editor);
    const General::PointList& p = editor->points;
    ASSERT_EQ(p.count(), 3);
    // List order, with the unselected second row left out.
    EXPECT_EQ(p.PointName, (QStringList{"国道１号", "Abc1", "abc2"}));
    EXPECT_EQ(p.PtUpDateList, QStringList(3, "2026/12/31 12:34:56"));
    EXPECT_EQ(p.PictNoList, QStringList(3, "47"));
    EXPECT_EQ(p.SolidPictNoList, QStringList(3, "0"));
    EXPECT_EQ(p.ArameList, QStringList(3, "1"));
    EXPECT_EQ(p.yomiList, QStringList(3, ""));
    EXPECT_EQ(p.TelTextList, QStringList(3, ""));
    // 35ﾟ51'03"6 and 139ﾟ47'04"4 rebuilt from the tenths shown.
    EXPECT_EQ(p.PosiDataNList[0], General::PntPosiHex("35", "51", "03", "6"));
    // The fraction on the disc is 100/256 of a second, shown as 4 tenths. The point is made from
    // the shown text, so it can differ from the disc value by up to half a tenth.
    EXPECT_EQ(p.PosiDataEList[0], General::PntPosiHex("139", "47", "04", "4"));
    EXPECT_EQ(p.PosiDataNList[1], General::PntPosiHex("35", "51", "13", "6"));
    // One report for the whole copy, not one for each point.
    EXPECT_EQ(editor->updates, 1);
    EXPECT_TRUE(editor->updateFlg);
    EXPECT_EQ(msg.count(), 0);
    // The command is available again once the copy has ended.
    EXPECT_TRUE(enabled(v, "Edit_Copy"));
}

// With 98 points in place and four rows selected, two fit. The copy keeps those, warns once and
// still reports its update.
TEST_F(CopyTest, StopsAtAHundredPointsWithOneWarning)
{
    writeDisc();
    auto* v = open<OvisRom>(Windows::OvisRom);
    // Loaded by hand, because the points have to be in the editor before the copy starts.
    Windows::Load(Windows::PointEditor);
    editor->points = numbered(98);
    v->Edit_AllSelect->trigger();
    msg.answer(Vb::OK);
    v->mnuPopup_Edit_Copy->trigger();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, Warn100);
    EXPECT_EQ(msg.last().style & 0x70, Vb::Exclamation);
    EXPECT_EQ(editor->points.count(), 100);
    // The second row of the list, so the rows were taken from the top until the limit was reached.
    EXPECT_EQ(editor->points.PointName.last(), "国道２０号");
    EXPECT_EQ(editor->updates, 1);

    // Already full: the warning at once, nothing changed.
    editor->updateFlg = false;
    msg.answer(Vb::OK);
    v->Edit_Copy->trigger();
    EXPECT_EQ(msg.count(), 2);
    EXPECT_EQ(editor->points.count(), 100);
    EXPECT_EQ(editor->updates, 1);
    EXPECT_FALSE(editor->updateFlg);
}

// The visible list alone decides what is copied: two rows are selected in list 0, but the
// favourite abc2 is the one that arrives.
TEST_F(CopyTest, FavouritesSelectionAndNothingSelected)
{
    writeDisc();
    auto* v = open<OvisRom>(Windows::OvisRom);
    v->SelectRows(0, {0, 1});
    v->SetRows(1, {v->Rows(0)[3]});
    v->View_Love_Click();
    v->SelectRows(1, {0});
    v->Edit_Copy_Click();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->points.PointName, QStringList{"abc2"});

    // With the favourites still shown but empty there is no selection, although list 0 still has
    // one. The warning comes and the editor keeps its single point.
    v->ClearList(1);
    msg.answer(Vb::OK);
    v->Edit_Copy_Click();
    EXPECT_EQ(msg.last().text, SelectFirst);
    EXPECT_EQ(editor->points.count(), 1);
}

// The copy lets events run, so the editor can be closed in the middle. It must then end quietly,
// without a message and without a job left running.
TEST_F(CopyTest, EditorClosedDuringTheCopyEndsIt)
{
    writeDisc();
    auto* v = open<OvisRom>(Windows::OvisRom);
    // Loaded first, so that the timer has an editor to unload.
    Windows::Load(Windows::PointEditor);
    v->SelectRows(0, {0, 1, 2});
    // The editor goes while the copy lets events run.
    QTimer::singleShot(0, [] { Windows::Unload(Windows::PointEditor); });
    v->Edit_Copy_Click();
    Flush();
    EXPECT_EQ(msg.count(), 0);
    EXPECT_FALSE(v->JobRunning());
}

// --------------------------------------------------------------- map

TEST_F(OvisRomTest, MapItemsShowTheCurrentEntryAndTheDefaultMapNeverFallsBack)
{
    writeDisc();
    // MapFan usable (the shipped control files), ProAtlas chosen but its
    // control file missing.
    pf.writeIni(QStringLiteral("[Settings]\nOverDrive3=") + disc() +
                QStringLiteral("\nMapFanPath=/opt/mf/MapFan.exe\nProAtrasPath=/opt/pa/pa.exe\nMapView=1\nDiskCheck=1\n"));
    // Takes away the control file that makes ProAtlas usable; its menu item is then disabled, as
    // checked below.
    QFile::remove(pf.file(QStringLiteral("system/patlsctr.ocx")));
    // The registrations are global, so the end of the test removes them again.
    RegisterMapWindows();
    auto* v = open<OvisRom>(Windows::OvisRom);
    click(v->ListView1[0], 1);
    // A Ctrl-click in and out again: the entry still selected is the current.
    click(v->ListView1[0], 2, Qt::ControlModifier);
    click(v->ListView1[0], 2, Qt::ControlModifier);
    // Row 2 was clicked last but is no longer selected, so row 1 is current. The position checks
    // on the map below depend on this.
    EXPECT_EQ(v->CurrentRow(0), 1);
    EXPECT_TRUE(enabled(v, "mnuPopup_MapView"));
    EXPECT_TRUE(enabled(v, "Tool_MapFan_Active"));
    EXPECT_FALSE(enabled(v, "Tool_Atras_Map"));

    msg.answer(Vb::OK);
    v->mnuPopup_MapView->trigger();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("ProAtrasの地図表示は利用できる環境ではありません。\r"
                                              "環境設定及び動作環境を確認してください。"));
    // No icon bits set: this message is a plain one, unlike the warnings elsewhere.
    EXPECT_EQ(msg.last().style & 0x70, 0);
    // The default map item asks for the chosen map, which is not usable. It must not open MapFan
    // in its place, although MapFan would work.
    EXPECT_EQ(Windows::Find(Windows::MapFan2), nullptr);
    EXPECT_EQ(Windows::Find(Windows::MapFan), nullptr);

    // The MapFan item: the MapFan window on the entry's position, cut by
    // character.
    v->mnuPopup_Tool_MapFan_Active->trigger();
    Flush();
    auto* map = WindowAs<IMapFanWindow>(Windows::MapFan2);
    ASSERT_TRUE(map);
    // The position of the second entry, 35ﾟ51'04"6 and 139ﾟ47'05"4, with its parts joined by dots
    // behind N and E.
    EXPECT_EQ(map->Mapocx()->szLatitude(), "N35.51.04.6");
    EXPECT_EQ(map->Mapocx()->szLongitude(), "E139.47.05.4");
    // Box 0 holds the degrees and box 3 the tenths of a second.
    EXPECT_EQ(map->PosiDataN(0)->text(), "35");
    EXPECT_EQ(map->PosiDataE(3)->text(), "4");
    EXPECT_TRUE(General::MapFanViewOpen);
    // The map window is told which window called it.
    EXPECT_EQ(General::MapCallForm, v);
    // Unloaded before the names are unregistered, and before the test ends with the map still
    // open.
    Windows::Unload(Windows::MapFan2);
    Flush();
    for (const QString& n : {Windows::MapFan, Windows::MapFan2, Windows::AtrasMap, Windows::AtrasMap98})
        Windows::Unregister(n);
}

// MapFan is set up, but no map window is registered, so the request passes the checks of the
// settings and fails on loading the window. The user sees one message for that, not one from each
// level.
TEST_F(OvisRomTest, AFailedMapRequestIsToldOnce)
{
    writeDisc();
    // No map window can be loaded (none is registered).
    pf.writeIni(QStringLiteral("[Settings]\nOverDrive3=") + disc() +
                QStringLiteral("\nMapFanPath=/opt/mf/MapFan.exe\nDiskCheck=1\n"));
    auto* v = open<OvisRom>(Windows::OvisRom);
    click(v->ListView1[0], 1);
    msg.answer(Vb::OK);
    v->Tool_MapFan_Active_Click();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("MapFanⅡの地図ウィンドウを開くことができませんでした。\r"
                                              "環境設定及び動作環境を確認してください。"));
    // The whole style is compared here and not just the icon bits.
    EXPECT_EQ(msg.last().style, Vb::Exclamation);
    // After the failure the pointer is the normal arrow, the current row is unchanged and no map
    // counts as open, so the user can go on working.
    EXPECT_EQ(v->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(v->CurrentRow(0), 1);
    EXPECT_FALSE(General::MapFanViewOpen);
}
