// The MapFan text and ProAtlas CSV import dialogs over fixture export files:
// start folder, listing, preview, the append of the ticked rows as the
// readers produce them, the 100-point stop and the editor's commands.
#include "core/ExchangeImport.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Sjis.h"
#include "core/forms/DirListBox.h"
#include "core/forms/FileListBox.h"
#include "points/forms/FileAdd.h"
#include "points/forms/FileInport.h"
#include "points/forms/Wendlock.h"
#include "tests/points/PointFixtures.h"
#include "tests/support/Scripted.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>
#include <memory>

using TestSupport::ScriptedMsgBox;

namespace {

// Both dialogs show this same text when rows are left over at the limit.
const QString Full = QStringLiteral("地点登録データは既に100件登録されています。");

// Puts CRLF after each line, the last included, and encodes the whole text as Shift-JIS, where
// half-width kana such as ﾀﾜｰ are single bytes and kanji take two.
QByteArray sjisLines(const QStringList& lines)
{
    QString s;
    for (const QString& l : lines)
        s += l + QStringLiteral("\r\n");
    return Sjis::Encode(s);
}

// The reader accepts version 2.0; bad.txt below carries 2.1 to make it stop.
const QString Version = QStringLiteral("#MapFan_TextOutData_Version\t2.0");

// A spot line: tag, field 0, name, reading, latitude, longitude, 5, 6, telephone.
QString spot(const QString& name, const QString& yomi, const QString& n, const QString& e, const QString& tel)
{
    // An empty field still keeps its tab, so a spot with no telephone has nine fields, the last
    // one empty.
    return QStringList{QStringLiteral("#Spot_Data"), QStringLiteral("1"), name, yomi, n, e,
                       QStringLiteral("x"), QStringLiteral("y"), tel}
        .join(QLatin1Char('\t'));
}

// Gives each test its own pair of export folders and settings that point at them. The expected
// rows come from calling the readers directly, so the tests mostly compare what a dialog holds and
// appends with the reader's own result, and check the conversions on a few values.
class ImportDialogsTest : public ::testing::Test {
protected:
    TestSupport::ProgramFolder pf;
    TestSupport::ServiceRecorder rec;
    // Deleted with its contents when the fixture is destroyed, so export files written for one
    // test do not reach the next.
    QTemporaryDir root;
    QString mapfan, atlas;

    // The settings must be in place before a test constructs a dialog, because the constructor
    // already picks its start folder from them.
    void SetUp() override
    {
        mapfan = root.path() + QStringLiteral("/MapFan");
        atlas = root.path() + QStringLiteral("/ProAtlas");
        // A fatal failure here makes googletest skip the test body, so no test runs against a
        // folder that is not there.
        ASSERT_TRUE(QDir().mkpath(mapfan));
        ASSERT_TRUE(QDir().mkpath(atlas));
        // The settings name the programs' executables, not their folders. Neither executable is
        // created: the dialogs start in the folder part, so only that has to exist.
        pf.writeIni(QStringLiteral("[Settings]\nMapFanPath=") + mapfan + QStringLiteral("/MAPFAN.EXE\nProAtrasPath=") +
                    atlas + QStringLiteral("/PATLAS.EXE\n"));

        // Three spots around a line with another tag, which the reader passes over. The telephones
        // cover hyphens, brackets and an empty field.
        TestSupport::WriteAll(mapfan + QStringLiteral("/spots.txt"),
                              sjisLines({Version,
                                         spot(QStringLiteral("東京ﾀﾜｰ"), QStringLiteral("ﾄｳｷｮｳﾀﾜｰ"),
                                              QStringLiteral("32862976"), QStringLiteral("128726016"),
                                              QStringLiteral("03-3433-5111")),
                                         QStringLiteral("#Other\tskipped"),
                                         spot(QStringLiteral("ABC 1"), QStringLiteral("ｶﾞｯｺｳ"), QStringLiteral("256"),
                                              QStringLiteral("512"), QString()),
                                         spot(QStringLiteral("公園"), QStringLiteral("ｺｳｴﾝ"), QStringLiteral("1000"),
                                              QStringLiteral("2000"), QStringLiteral("(045)123"))}));
        TestSupport::WriteAll(mapfan + QStringLiteral("/second.txt"),
                              sjisLines({Version, spot(QStringLiteral("二番"), QStringLiteral("ﾆﾊﾞﾝ"),
                                                       QStringLiteral("3000"), QStringLiteral("4000"), QString())}));
        // The first spot stands before any version line and is still read. The 2.1 line then ends
        // the read with an error, so 前 becomes a row and 後 does not.
        TestSupport::WriteAll(mapfan + QStringLiteral("/bad.txt"),
                              sjisLines({spot(QStringLiteral("前"), QStringLiteral("ﾏｴ"), QStringLiteral("1"),
                                              QStringLiteral("2"), QString()),
                                         QStringLiteral("#MapFan_TextOutData_Version\t2.1"),
                                         spot(QStringLiteral("後"), QStringLiteral("ｱﾄ"), QStringLiteral("3"),
                                              QStringLiteral("4"), QString())}));
        // Must stay out of the listing, which the *.txt filter limits by extension.
        TestSupport::WriteAll(mapfan + QStringLiteral("/readme.dat"), "not listed as text\r\n");

        // Quoted fields, unquoted fields and a surplus fourth field are all accepted, and each
        // line gives one row.
        TestSupport::WriteAll(atlas + QStringLiteral("/spots.csv"),
                              sjisLines({QStringLiteral("\"名前\",35/40/7800,139/45/22100"),
                                         QStringLiteral("ﾀﾜｰ,35/39/31000,139/44/44000,extra"),
                                         QStringLiteral("\"駅\",\"35/40/7950\",\"139/45/22150\"")}));
        // CSV content under a .txt name, so it is listed only under the second file type.
        TestSupport::WriteAll(atlas + QStringLiteral("/list.txt"),
                              sjisLines({QStringLiteral("テキスト,35/0/0,139/0/0")}));
    }

    // What the readers themselves produce for a file.
    static General::PointList mapFanRows(const QString& path, QStringList* info = nullptr)
    {
        // The reader fills both lists in the same order: l gets the converted rows, i the names as
        // the file writes them.
        General::PointList l;
        QStringList i;
        General::MapFanTextImport(l, i, path);
        if (info)
            *info = i;
        return l;
    }
    static General::PointList atrasRows(const QString& path, QStringList* info = nullptr)
    {
        General::PointList l;
        QStringList i;
        General::AtrasCsvImport(l, i, path);
        if (info)
            *info = i;
        return l;
    }
    // Copies the chosen rows in the order given; each index must be valid for the source list. All
    // nine arguments are strings, so a swapped pair would still compile: in appendRow's order the
    // reading and telephone come before the position.
    static General::PointList rowsOf(const General::PointList& from, std::initializer_list<int> rows)
    {
        General::PointList l;
        for (int i : rows)
            l.appendRow(from.PointName[i], from.PtUpDateList[i], from.PictNoList[i], from.SolidPictNoList[i],
                        from.ArameList[i], from.yomiList[i], from.TelTextList[i], from.PosiDataNList[i],
                        from.PosiDataEList[i]);
        return l;
    }
    static QStringList lines(const QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out.append(list->item(i)->text());
        return out;
    }
    // Selects the row and then runs the click handler itself. The two calls together must read the
    // file once, as the reader error test expects exactly one message. The ASSERT leaves only this
    // helper, so after a missing name the calling test still goes on.
    static void choose(PointInportDialog& d, const QString& name)
    {
        const int row = static_cast<int>(d.File->fileNames().indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        d.File->setListIndex(row);
        d.File_Click(row);
    }
};

}  // namespace

TEST_F(ImportDialogsTest, MapFanListsTheProgramFolderAndImportsTheTickedRows)
{
    // The dialog appends to this very list, so it must outlive the dialog, and a copy is kept to
    // compare against afterwards.
    General::PointList target = PointFixtures::Numbered(2);
    const General::PointList before = target;
    FileInport d(target);
    EXPECT_EQ(d.objectName(), QStringLiteral("FileInport"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("MapFanからのインポート"));
    EXPECT_EQ(d.StartFolder(), mapfan);
    // The current folder belongs to the whole process, so building a dialog has an effect outside
    // the dialog.
    EXPECT_EQ(QDir::currentPath(), mapfan);
    EXPECT_EQ(d.Dir->path(), mapfan);
    EXPECT_EQ(d.FileType->currentText(), QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(*.txt)"));
    EXPECT_EQ(d.File->fileNames(),
              (QStringList{QStringLiteral("bad.txt"), QStringLiteral("second.txt"), QStringLiteral("spots.txt")}));
    // No file chosen yet.
    EXPECT_EQ(d.InfoList->count(), 0);
    EXPECT_FALSE(d.OKCommand->isEnabled());
    EXPECT_FALSE(d.SelectCommand[0]->isEnabled());
    EXPECT_FALSE(d.SelectCommand[1]->isEnabled());

    const QString path = mapfan + QStringLiteral("/spots.txt");
    QStringList info;
    const General::PointList rows = mapFanRows(path, &info);
    ASSERT_EQ(rows.count(), 3);
    choose(d, QStringLiteral("spots.txt"));
    // The list shows the names as the file holds them; the hidden lists hold
    // the reader's rows.
    EXPECT_EQ(lines(d.InfoList), info);
    EXPECT_EQ(lines(d.InfoList).first(), QStringLiteral("東京ﾀﾜｰ"));
    EXPECT_EQ(d.Points(), rows);
    EXPECT_TRUE(d.SelectCommand[0]->isEnabled());
    EXPECT_FALSE(d.OKCommand->isEnabled());

    // Row 2 is ticked before row 0, yet the rows are appended in list order, 0 and then 2.
    d.InfoList->item(2)->setCheckState(Qt::Checked);
    d.InfoList->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(d.OKCommand->isEnabled());
    EXPECT_TRUE(d.SelectCommand[1]->isEnabled());
    d.OKCommand_Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);

    // The two old points stay unchanged in front and the two ticked rows follow, which makes four.
    General::PointList want = before;
    const General::PointList added = rowsOf(rows, {0, 2});
    for (int i = 0; i < added.count(); ++i)
        want.appendRow(added.PointName[i], added.PtUpDateList[i], added.PictNoList[i], added.SolidPictNoList[i],
                       added.ArameList[i], added.yomiList[i], added.TelTextList[i], added.PosiDataNList[i],
                       added.PosiDataEList[i]);
    EXPECT_EQ(target, want);
    // What those rows are.
    EXPECT_EQ(target.PointName.mid(2), (QStringList{QStringLiteral("東京タワー"), QStringLiteral("公園")}));
    // Readings turn from half-width katakana into hiragana, and telephones keep only their digits:
    // (045)123 becomes 045123.
    EXPECT_EQ(target.yomiList.mid(2), (QStringList{QStringLiteral("とうきょうたわー"), QStringLiteral("こうえん")}));
    EXPECT_EQ(target.TelTextList.mid(2), (QStringList{QStringLiteral("0334335111"), QStringLiteral("045123")}));
    // The file's decimal value is stored as eight upper-case hex digits: 32862976 is 01F57300 and
    // 128726016 is 07AC3400.
    EXPECT_EQ(target.PosiDataNList[2], QStringLiteral("01F57300"));
    EXPECT_EQ(target.PosiDataEList[2], QStringLiteral("07AC3400"));
    // The export file carries no time, so this is a stamp made at import, and the exact match
    // needs a clock held at that value.
    EXPECT_EQ(target.PtUpDateList[2], QStringLiteral("2026/12/31 12:34:56"));
    for (int i = 2; i < 4; ++i) {
        // The file has no columns for these three, so they get the same defaults that AddPoint
        // gives a new point.
        EXPECT_EQ(target.PictNoList[i], QStringLiteral("0"));
        EXPECT_EQ(target.SolidPictNoList[i], QStringLiteral("0"));
        EXPECT_EQ(target.ArameList[i], QStringLiteral("255"));
    }
}

TEST_F(ImportDialogsTest, AtrasSelectAllImportsEveryRowInFileOrder)
{
    General::PointList target;
    AtrasInport d(target);
    EXPECT_EQ(d.objectName(), QStringLiteral("AtrasInport"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("ProAtrasからのインポート"));
    EXPECT_EQ(d.StartFolder(), atlas);
    EXPECT_EQ(d.File->fileNames(), QStringList{QStringLiteral("spots.csv")});
    // Index 1 is the text type. Index 0 has to be restored afterwards, or choose() would not find
    // spots.csv in the list.
    d.FileType->setCurrentIndex(1);
    EXPECT_EQ(d.File->fileNames(), QStringList{QStringLiteral("list.txt")});
    d.FileType->setCurrentIndex(0);

    QStringList info;
    const General::PointList rows = atrasRows(atlas + QStringLiteral("/spots.csv"), &info);
    ASSERT_EQ(rows.count(), 3);
    choose(d, QStringLiteral("spots.csv"));
    EXPECT_EQ(lines(d.InfoList), info);
    EXPECT_EQ(lines(d.InfoList),
              (QStringList{QStringLiteral("名前"), QStringLiteral("ﾀﾜｰ"), QStringLiteral("駅")}));
    // Button 0 ticks every row and then has nothing left to do, so it goes off, while button 1,
    // which clears the ticks, comes on.
    d.SelectCommand_Click(0);
    EXPECT_FALSE(d.SelectCommand[0]->isEnabled());
    EXPECT_TRUE(d.SelectCommand[1]->isEnabled());
    EXPECT_TRUE(d.OKCommand->isEnabled());
    d.OKCommand_Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(target, rows);
    EXPECT_EQ(target.PointName, (QStringList{QStringLiteral("名前"), QStringLiteral("タワー"), QStringLiteral("駅")}));
    // 35/40/7800 is 35 degrees, 40 minutes and 7.800 seconds, or 128407.8 seconds. In units of
    // 1/256 second that is 32872396.8, rounded to 32872397, which is 01F597CD in hex.
    EXPECT_EQ(target.PosiDataNList[0], QStringLiteral("01F597CD"));
    // The CSV lines hold only a name and a position, so reading and telephone stay empty.
    EXPECT_EQ(target.yomiList, (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(target.TelTextList, (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(target.ArameList, (QStringList{QStringLiteral("255"), QStringLiteral("255"), QStringLiteral("255")}));
}

TEST_F(ImportDialogsTest, EachFileChoiceReplacesTheListsAndAFolderChangeEmptiesThePickList)
{
    General::PointList target;
    FileInport d(target);
    choose(d, QStringLiteral("spots.txt"));
    ASSERT_EQ(d.InfoList->count(), 3);
    choose(d, QStringLiteral("second.txt"));
    const General::PointList second = mapFanRows(mapfan + QStringLiteral("/second.txt"));
    EXPECT_EQ(lines(d.InfoList), QStringList{QStringLiteral("二番")});
    EXPECT_EQ(d.Points(), second);
    d.InfoList->item(0)->setCheckState(Qt::Checked);
    EXPECT_TRUE(d.OKCommand->isEnabled());

    // A folder change: the pick list empties and the import is off until a
    // file is chosen; the hidden rows wait for the next choice.
    ASSERT_TRUE(d.Dir->setPath(root.path()));
    EXPECT_EQ(d.InfoList->count(), 0);
    EXPECT_FALSE(d.OKCommand->isEnabled());
    EXPECT_EQ(d.Points(), second);
    // The handler is called directly because the button is disabled. With an empty pick list it
    // accepts and appends nothing, even though Points() still holds the row of second.txt.
    d.OKCommand_Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(target.count(), 0);
}

TEST_F(ImportDialogsTest, AReaderErrorKeepsTheRowsFoundBeforeIt)
{
    ScriptedMsgBox msg;
    // The answer has to be waiting before choose(), because the message comes up while the file is
    // being read.
    msg.answer(Vb::OK);
    General::PointList target;
    FileInport d(target);
    choose(d, QStringLiteral("bad.txt"));
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("データタイプが不正です。"));
    EXPECT_EQ(msg.last().title, QStringLiteral("ファイルのインポート"));
    // The row found before the bad line stays in the visible and the hidden list, and the file
    // list stays enabled so that another file can be chosen.
    EXPECT_EQ(lines(d.InfoList), QStringList{QStringLiteral("前")});
    EXPECT_EQ(d.Points().count(), 1);
    EXPECT_TRUE(d.File->isEnabled());
}

TEST_F(ImportDialogsTest, NothingTickedWarnsAndStaysOpen)
{
    ScriptedMsgBox msg;
    General::PointList target;
    AtrasInport d(target);
    choose(d, QStringLiteral("spots.csv"));
    // Ticking all and then clearing all leaves a loaded list without ticks. That state gets the
    // warning, whereas an empty pick list, as after a folder change, is accepted.
    d.SelectCommand_Click(0);
    d.SelectCommand_Click(1);
    EXPECT_TRUE(d.SelectCommand[0]->isEnabled());
    EXPECT_FALSE(d.SelectCommand[1]->isEnabled());
    EXPECT_FALSE(d.OKCommand->isEnabled());
    msg.answer(Vb::OK);
    // A disabled QPushButton ignores click(), so the handler is called directly to reach the
    // warning.
    d.OKCommand_Click();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("インポートするデータは選択されていません。"));
    EXPECT_EQ(msg.last().style, Vb::Exclamation);
    EXPECT_EQ(msg.last().title, AppTitle);
    EXPECT_FALSE(d.OKCommand->isEnabled());
    // Rejected is also the value a QDialog starts with, so this shows that the dialog was not
    // accepted.
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(target.count(), 0);
    d.InfoList->item(1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(d.OKCommand->isEnabled());
}

TEST_F(ImportDialogsTest, BothStopAtOneHundredPoints)
{
    struct Case {
        const char* what;
        bool mapFan;
        int before;
        // How many of the file's three rows still fit below 100 points.
        int appended;
    };
    // 97 + 3 fills the list to exactly 100 without a message, as the stop is reported only when a
    // row is refused. With 99 points one row goes in, and the two left over cause a single
    // message, not two.
    const Case cases[] = {
        {"MapFan, room for all three", true, 97, 3},
        {"MapFan, room for one", true, 99, 1},
        {"ProAtlas, room for two", false, 98, 2},
        {"ProAtlas, full already", false, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMsgBox msg;
        const bool message = c.appended < 3;
        if (message)
            msg.answer(Vb::OK);
        General::PointList target = PointFixtures::Numbered(c.before);
        // Both dialogs are driven through their common base, so one loop body serves either.
        std::unique_ptr<PointInportDialog> d;
        General::PointList rows;
        if (c.mapFan) {
            d = std::make_unique<FileInport>(target);
            choose(*d, QStringLiteral("spots.txt"));
            rows = mapFanRows(mapfan + QStringLiteral("/spots.txt"));
        } else {
            d = std::make_unique<AtrasInport>(target);
            choose(*d, QStringLiteral("spots.csv"));
            rows = atrasRows(atlas + QStringLiteral("/spots.csv"));
        }
        // Every row is ticked, so the limit alone decides how many are appended.
        d->SelectCommand_Click(0);
        d->OKCommand_Click();
        ASSERT_EQ(target.count(), c.before + c.appended);
        // The rows that fit are the first ones in file order.
        EXPECT_EQ(target.PointName.mid(c.before), rows.PointName.mid(0, c.appended));
        ASSERT_EQ(msg.count(), message ? 1 : 0);
        if (message) {
            EXPECT_EQ(msg.last().text, Full);
            EXPECT_EQ(msg.last().style, Vb::Exclamation);
        }
        msg.expectAllUsed();
    }
}

TEST_F(ImportDialogsTest, StartFolderFromTheSettings)
{
    struct Case {
        const char* what;
        bool mapFan;
        QString ini;
        QString want;
        QString message;  // empty: none
        QString title;
    };
    const QString missing = root.path() + QStringLiteral("/gone");
    // With no path set, the dialog starts at the root and says nothing. With a path whose folder
    // is missing, it reports the error and falls back to the program folder. The message names the
    // folder without the file name, and the ProAtlas case shows that a backslash separates the two
    // just as a slash does.
    const Case cases[] = {
        {"no MapFan path: the root", true, QString(), QStringLiteral("/"), {}, {}},
        {"MapFan path in a missing folder", true, QStringLiteral("MapFanPath=") + missing + QStringLiteral("/MF.EXE"),
         pf.path(),
         QStringLiteral("MapFanのパスが不正です。\r[") + missing +
             QStringLiteral("]\rパスの設定とﾄﾞﾗｲﾌﾞ環境を確認して下さい。"),
         QStringLiteral("MapFanのパスエラー")},
        {"ProAtlas path in a missing folder", false,
         QStringLiteral("ProAtrasPath=") + missing + QStringLiteral("\\PA.EXE"), pf.path(),
         QStringLiteral("ProAtrasのパスが不正です。\r[") + missing +
             QStringLiteral("]\rパスの設定とﾄﾞﾗｲﾌﾞ環境を確認して下さい。"),
         QStringLiteral("ProAtrasのパスエラー")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the settings from SetUp, so the case with an empty line has no path at all.
        pf.writeIni(QStringLiteral("[Settings]\n") + c.ini + QLatin1Char('\n'));
        ScriptedMsgBox msg;
        // The path is checked in the constructor, so the answer has to be queued before the dialog
        // is built.
        if (!c.message.isEmpty())
            msg.answer(Vb::OK);
        General::PointList target;
        std::unique_ptr<PointInportDialog> d;
        if (c.mapFan)
            d = std::make_unique<FileInport>(target);
        else
            d = std::make_unique<AtrasInport>(target);
        EXPECT_EQ(d->StartFolder(), c.want);
        EXPECT_EQ(QDir::currentPath(), c.want);
        EXPECT_EQ(d->Dir->path(), c.want);
        ASSERT_EQ(msg.count(), c.message.isEmpty() ? 0 : 1);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(msg.last().text, c.message);
            EXPECT_EQ(msg.last().style, Vb::Critical);
            EXPECT_EQ(msg.last().title, c.title);
        }
    }
}

TEST_F(ImportDialogsTest, OnlyTheProAtlasDialogClosesOnEscape)
{
    General::PointList target;
    {
        FileInport d(target);
        d.show();
        // sendEvent hands the key straight to the dialog and returns once it is handled, so
        // neither focus nor a running event loop is needed.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&d, &esc);
        // QDialog closes on Escape by default; the MapFan dialog holds the key back and stays
        // open.
        EXPECT_TRUE(d.isVisible());
    }
    {
        AtrasInport d(target);
        d.show();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&d, &esc);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
}

TEST_F(ImportDialogsTest, TheEditorsImportCommandsAppendFlagAndRebuild)
{
    struct Case {
        const char* what;
        bool mapFan;
        bool import;  // select all and import, else cancel
        QStringList want;
    };
    // The point already in the editor, which must stay first whatever the dialog does.
    const QStringList base{QStringLiteral("P000")};
    const Case cases[] = {
        {"MapFan import", true, true,
         base + QStringList{QStringLiteral("東京タワー"), QStringLiteral("ＡＢＣ　１"), QStringLiteral("公園")}},
        {"ProAtlas import", false, true,
         base + QStringList{QStringLiteral("名前"), QStringLiteral("タワー"), QStringLiteral("駅")}},
        {"MapFan cancel", true, false, base},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = std::make_unique<Wendlock>();
        // These are globals, so each case sets them again after building a fresh editor. The
        // points have to be in place before SetListView() fills the visible list.
        General::DataLoading = false;
        w->Points() = PointFixtures::Numbered(1);
        General::SelPointIndex = 0;
        w->SetListView();
        bool shown = false;
        // Plays the user while the command has its dialog open. Each path ends in a button that
        // closes the dialog, since the checks below run only after the command returns. It uses
        // click(), so a wrongly disabled button would show up as a failure.
        auto act = [&](PointInportDialog* d) {
            shown = true;
            if (!c.import) {
                d->CancelCommand->click();
                return;
            }
            choose(*d, c.mapFan ? QStringLiteral("spots.txt") : QStringLiteral("spots.csv"));
            d->SelectCommand[0]->click();
            d->OKCommand->click();
        };
        if (c.mapFan) {
            // Registered before the command is run, because act has to be called from inside it.
            PointFixtures::WhenShown<FileInport>(act);
            w->File_Inport_MapFan_Click();
        } else {
            PointFixtures::WhenShown<AtrasInport>(act);
            w->File_Inport_ProAtras_Click();
        }
        // Without this check, a command that never opened its dialog would look much like a
        // cancel.
        EXPECT_TRUE(shown);
        EXPECT_EQ(w->Points().PointName, c.want);
        // Expected in all three cases, so a cancelled import leaves the flag set too.
        EXPECT_TRUE(w->UpDateFlg());
        // The visible list must match the points row by row, which after an import shows that it
        // was rebuilt.
        ASSERT_EQ(w->ListView1->model()->rowCount(), c.want.size());
        for (int r = 0; r < c.want.size(); ++r)
            EXPECT_EQ(w->ViewText(r, 0), c.want[r]);
    }
}
