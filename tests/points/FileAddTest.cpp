// The add-from-file dialog over a card folder of real point files written by
// the point codec: the listing, the preview, the append of the ticked points,
// the 100-point stop and the editor's command around it.
#include "core/CardLayout.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/PointCodec.h"
#include "core/forms/DirListBox.h"
#include "core/forms/FileListBox.h"
#include "points/forms/FileAdd.h"
#include "points/forms/Wendlock.h"
#include "tests/points/PointFixtures.h"
#include "tests/support/Scripted.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using PointFixtures::Row;
using TestSupport::ScriptedMsgBox;

namespace {

// Runs the dialog against real files in a temporary card folder and compares what it lists,
// previews and appends with what was written there. The fixture points the ini file at the card,
// and makeFolder fills it with good, cut, unreadable and mislabelled files while noting the group
// name expected for each. Tests then build a FileAdd on a target list, tick preview lines, call or
// click its buttons and compare the target. Message boxes are answered by a script that must be
// set up before the step that raises them. The last test drives the dialog through the editor's
// own commands.
const QString Full = QStringLiteral("地点登録データは既に100件登録されています。");
const QString NoneTicked = QStringLiteral("インポートするデータは選択されていません。");

// A point list of n points named prefix0, prefix1, ... with distinct fields.
General::PointList Named(const QString& prefix, int n, const QString& group)
{
    General::PointList l;
    l.DataType = QStringLiteral("PONT1.02");
    l.GroupName = group;
    for (int i = 0; i < n; ++i) {
        // Gives each point its own position: i = 3 makes 51, which is 0033 in hex, so the two
        // position texts are 01F80033 and 07AD0033.
        const QString hex = QStringLiteral("01F8%1").arg(i * 17, 4, 16, QLatin1Char('0')).toUpper();
        // The two picture columns wrap at 40 and 30, so i = 45 gives 5 and 15. Odd rows carry 255
        // in the next column and even rows 0, 2 or 4, so a mixed-up row or column shows in a
        // comparison.
        l.appendRow(prefix + QString::number(i), QString(), QString::number(i % 40), QString::number(i % 30),
                    i % 2 ? QStringLiteral("255") : QString::number(i % 6), QStringLiteral("よみ"),
                    QStringLiteral("0312%1").arg(i), hex, QStringLiteral("07AD") + hex.right(4));
    }
    return l;
}

// googletest builds a new fixture for each test, so a test starts with an empty card folder and an
// empty groups map. Only the Point folder and the ini entry exist until the test writes files.
class FileAddTest : public ::testing::Test {
protected:
    TestSupport::ProgramFolder pf;
    TestSupport::ServiceRecorder rec;
    QTemporaryDir card;
    QString point;  // the card's Point folder
    // Reading it with [] for a file that has no entry gives an empty name, so such a file would be
    // expected to show an empty line.
    std::map<QString, QString> groups;  // file name -> the name its list line must show

    void SetUp() override
    {
        point = card.path() + QStringLiteral("/Point");
        ASSERT_TRUE(QDir().mkpath(point));
        // CardPath names the folder above Point; the dialog has to add Point itself. The entry
        // must be there before a FileAdd is built, because the constructor already settles the
        // folder.
        pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + card.path() + QLatin1Char('\n'));
    }

    QString at(const QString& name) const { return point + QLatin1Char('/') + name; }

    // Writes a point file through the codec.
    void writePoints(const QString& name, General::PointList l)
    {
        ASSERT_TRUE(General::PointDataWrite(l, at(name)));
        // Noted by the same call that writes the file, so the expected name cannot drift from the
        // file's content. Files altered afterwards get their entry set by hand where the name
        // changes.
        groups[name] = l.GroupName;
    }

    // What the codec reads from one of the files.
    General::PointList readBack(const QString& name)
    {
        General::PointList l;
        // The path is global and is put back after the read. Otherwise a change made by this
        // helper would be taken for one made by the dialog in the test that checks PointFilePath.
        const QString keep = General::PointFilePath;
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(General::PointDataRead(l, at(name)));
        General::PointFilePath = keep;
        return l;
    }

    // The folder of the listing tests, in the order the list shows it:
    //   a.pnt        10 points, group "グループＡ"
    //   b_short.pnt  3 points, cut to 150 bytes (the first record's name
    //                is 6 bytes, the other two records are missing)
    //   c_mem.pnt    a file that opens but cannot be read (even by root)
    //   D.PNT        2 points, upper-case name
    //   e_tiny.pnt   40 bytes: no group name at all
    //   f_wrong.pnt  a full file whose data type is not a point type
    //   other.trc    not a point file name
    //   back.pnb     a backup file
    // plus entries the list must not take for files: a folder named x.pnt
    // and a dangling symbolic link.
    void makeFolder()
    {
        writePoints(QStringLiteral("a.pnt"), Named(QStringLiteral("A"), 10, QStringLiteral("グループＡ")));
        {
            General::PointList s = Named(QStringLiteral("SHORT"), 3, QStringLiteral("短い"));
            ASSERT_TRUE(General::PointDataWrite(s, at(QStringLiteral("b_short.pnt"))));
            QFile f(at(QStringLiteral("b_short.pnt")));
            // The header survives the cut and still claims three points, so the preview has three
            // lines to show although the file ends inside the first record.
            ASSERT_TRUE(f.resize(150));
            groups[QStringLiteral("b_short.pnt")] = QStringLiteral("短い");
        }
        // Reading this file from its start fails because nothing is mapped at address 0. Taking
        // away the read permission would not do, since root can read regardless.
        ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), at(QStringLiteral("c_mem.pnt"))));
        groups[QStringLiteral("c_mem.pnt")] = QString();
        writePoints(QStringLiteral("D.PNT"), Named(QStringLiteral("D"), 2, QStringLiteral("大文字")));
        {
            General::PointList t = Named(QStringLiteral("T"), 1, QStringLiteral("小さい"));
            ASSERT_TRUE(General::PointDataWrite(t, at(QStringLiteral("e_tiny.pnt"))));
            QFile f(at(QStringLiteral("e_tiny.pnt")));
            // The cut comes before the group name, so the expected line is empty, not "小さい".
            ASSERT_TRUE(f.resize(40));
            groups[QStringLiteral("e_tiny.pnt")] = QString();
        }
        {
            writePoints(QStringLiteral("f_wrong.pnt"), Named(QStringLiteral("W"), 2, QStringLiteral("別種")));
            QFile f(at(QStringLiteral("f_wrong.pnt")));
            // ReadWrite keeps the existing content. The eight bytes written replace the equally
            // long PONT1.02 at the start, and the group name, count and records stay valid.
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.write("TRAC1.00", 8);
        }
        writePoints(QStringLiteral("other.trc"), Named(QStringLiteral("O"), 1, QStringLiteral("軌跡")));
        writePoints(QStringLiteral("back.pnb"), Named(QStringLiteral("B"), 4, QStringLiteral("控え")));
        ASSERT_TRUE(QDir().mkpath(at(QStringLiteral("x.pnt"))));
        // The link's target is never created, so the name matches the pattern but there is no file
        // behind it.
        ASSERT_TRUE(QFile::link(at(QStringLiteral("gone")), at(QStringLiteral("g_dangling.pnt"))));
    }

    static QStringList lines(const QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out.append(list->item(i)->text());
        return out;
    }
    static int row(const FileAdd& d, const QString& name)
    {
        // Looks the row up by name so that tests do not depend on the sort order. A name that is
        // not listed gives -1, which selects no row.
        return static_cast<int>(d.File->fileNames().indexOf(name));
    }
    static void tick(QListWidget* list, std::initializer_list<int> rows)
    {
        // Changes the items themselves, so the dialog hears of it through the list's signals, as
        // with a tick by the user. The rows must exist, because item() returns null beyond the
        // end.
        for (int r : rows)
            list->item(r)->setCheckState(Qt::Checked);
    }
};

}  // namespace

TEST_F(FileAddTest, ListsOneLinePerFileWithItsGroupName)
{
    makeFolder();
    General::PointList target;
    FileAdd d(target);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("ﾌｧｲﾙから追加"));
    // The constructor alone sets the global card path and the working directory of the process.
    EXPECT_EQ(General::CurCardPath, point);
    EXPECT_EQ(QDir::currentPath(), point);
    EXPECT_EQ(d.Dir->path(), point);
    EXPECT_EQ(d.FileType->currentText(), QStringLiteral("地点ﾌｧｲﾙ(*.pnt)"));
    EXPECT_TRUE(d.File->isHidden());

    // D.PNT stands between c_mem.pnt and e_tiny.pnt: both the pattern and the sorting ignore
    // letter case.
    const QStringList want{QStringLiteral("a.pnt"),   QStringLiteral("b_short.pnt"), QStringLiteral("c_mem.pnt"),
                           QStringLiteral("D.PNT"),   QStringLiteral("e_tiny.pnt"),  QStringLiteral("f_wrong.pnt")};
    ASSERT_EQ(d.File->fileNames(), want);
    // The visible list and the hidden file list are matched by row number, so their counts must
    // agree before names are compared line by line.
    ASSERT_EQ(d.FileList->count(), d.File->count());
    for (int i = 0; i < d.File->count(); ++i)
        EXPECT_EQ(d.FileList->item(i)->text(), groups[d.File->fileName(i)]) << d.File->fileName(i).toStdString();

    // The first file is chosen at once.
    EXPECT_EQ(d.FileList->currentRow(), 0);
    EXPECT_EQ(d.NameLabel->text(), at(QStringLiteral("a.pnt")));
    EXPECT_EQ(lines(d.InfoList), readBack(QStringLiteral("a.pnt")).PointName);
    EXPECT_TRUE(d.SelectCommand[0]->isEnabled());
    EXPECT_FALSE(d.SelectCommand[1]->isEnabled());
    // The add button starts enabled although no line is ticked yet; it goes off only after the
    // ticks are cleared or an add finds none.
    EXPECT_TRUE(d.OKCommand->isEnabled());
    EXPECT_EQ(PointImport::CheckedLines(d.InfoList), QList<int>{});

    // The backup type lists the backups by their group names.
    d.FileType->setCurrentIndex(1);
    EXPECT_EQ(d.File->fileNames(), QStringList{QStringLiteral("back.pnb")});
    EXPECT_EQ(lines(d.FileList), QStringList{QStringLiteral("控え")});
    EXPECT_EQ(lines(d.InfoList), (QStringList{QStringLiteral("B0"), QStringLiteral("B1"), QStringLiteral("B2"),
                                              QStringLiteral("B3")}));

    // Every file still lines up with its name when all files are listed.
    d.FileType->setCurrentIndex(2);
    // The six point files plus back.pnb and other.trc make eight. The folder x.pnt and the
    // dangling link are still left out.
    EXPECT_EQ(d.File->count(), 8);
    ASSERT_EQ(d.FileList->count(), d.File->count());
    for (int i = 0; i < d.File->count(); ++i)
        EXPECT_EQ(d.FileList->item(i)->text(), groups[d.File->fileName(i)]) << d.File->fileName(i).toStdString();
}

// Moves from a ten-point file to a short one, to an unreadable one and back to a good one, so
// names left over from the previous file would show up in the next preview.
TEST_F(FileAddTest, ThePreviewReadsEachFileIntoAFreshBuffer)
{
    makeFolder();
    General::PointList target;
    FileAdd d(target);
    // After the ten names of a.pnt, the short file shows its first name as far
    // as the file goes and nothing of a.pnt for the records it lacks.
    d.FileList->setCurrentRow(row(d, QStringLiteral("b_short.pnt")));
    EXPECT_EQ(d.NameLabel->text(), at(QStringLiteral("b_short.pnt")));
    // The count in the header gives three lines; the missing names come out empty. With a reused
    // buffer, A1 and A2 could appear there.
    EXPECT_EQ(lines(d.InfoList), (QStringList{QStringLiteral("SHORT0"), QString(), QString()}));

    // A file that cannot be read shows no names and offers nothing to tick.
    d.FileList->setCurrentRow(row(d, QStringLiteral("c_mem.pnt")));
    EXPECT_EQ(d.NameLabel->text(), at(QStringLiteral("c_mem.pnt")));
    EXPECT_EQ(d.InfoList->count(), 0);
    EXPECT_FALSE(d.SelectCommand[0]->isEnabled());
    // The file list has to stay usable after a failed read, or the user could not move on to
    // another file.
    EXPECT_TRUE(d.FileList->isEnabled());

    d.FileList->setCurrentRow(row(d, QStringLiteral("D.PNT")));
    EXPECT_EQ(lines(d.InfoList), (QStringList{QStringLiteral("D0"), QStringLiteral("D1")}));
    EXPECT_TRUE(d.SelectCommand[0]->isEnabled());
}

// The expected list is built separately, from the codec's own reading of a.pnt, and compared as a
// whole. That covers the columns of the appended rows as well as the points that were there
// before.
TEST_F(FileAddTest, AppendsExactlyTheTickedPointsInFileOrder)
{
    makeFolder();
    General::PointList target = PointFixtures::Make({Row(QStringLiteral("mine0")), Row(QStringLiteral("mine1"))});
    const General::PointList before = target;
    // A made-up path that the dialog has to leave alone, even though it reads another point file
    // to do its work.
    General::PointFilePath = QStringLiteral("/the/editor/file.pnt");
    FileAdd d(target);
    // Ticked in the order 7, 3 on purpose: the points must still arrive as A3, A7.
    tick(d.InfoList, {7, 3});
    EXPECT_TRUE(d.SelectCommand[1]->isEnabled());
    d.OKCommand_Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);

    const General::PointList src = readBack(QStringLiteral("a.pnt"));
    General::PointList want = before;
    for (int i : {3, 7})
        want.appendRow(src.PointName[i], src.PtUpDateList[i], src.PictNoList[i], src.SolidPictNoList[i],
                       src.ArameList[i], src.yomiList[i], src.TelTextList[i], src.PosiDataNList[i],
                       src.PosiDataEList[i]);
    EXPECT_EQ(target, want);
    // mid(2) skips the two points the target already had.
    EXPECT_EQ(target.PointName.mid(2), (QStringList{QStringLiteral("A3"), QStringLiteral("A7")}));
    // The header fields of the editor are not the dialog's business.
    EXPECT_EQ(target.GroupName, before.GroupName);
    EXPECT_EQ(General::PointFilePath, QStringLiteral("/the/editor/file.pnt"));
}

TEST_F(FileAddTest, TickingButtonsAndTheEmptyAdd)
{
    makeFolder();
    ScriptedMsgBox msg;
    General::PointList target;
    FileAdd d(target);

    d.SelectCommand_Click(0);
    // Button 0 ticks the whole preview, here the ten points of a.pnt, and button 1 clears it. Each
    // goes off once it has nothing left to do.
    EXPECT_EQ(PointImport::CheckedLines(d.InfoList).size(), 10);
    EXPECT_FALSE(d.SelectCommand[0]->isEnabled());
    EXPECT_TRUE(d.SelectCommand[1]->isEnabled());
    EXPECT_TRUE(d.OKCommand->isEnabled());
    EXPECT_EQ(d.InfoList->currentRow(), -1);

    d.SelectCommand_Click(1);
    EXPECT_TRUE(PointImport::CheckedLines(d.InfoList).isEmpty());
    EXPECT_TRUE(d.SelectCommand[0]->isEnabled());
    EXPECT_FALSE(d.SelectCommand[1]->isEnabled());
    EXPECT_FALSE(d.OKCommand->isEnabled());

    // Nothing ticked: the message, the add button off, the dialog stays.
    msg.answer(Vb::OK);
    // Calls the handler directly, because click() does nothing on a button that was just disabled.
    d.OKCommand_Click();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, NoneTicked);
    EXPECT_EQ(msg.last().style, Vb::Exclamation);
    EXPECT_EQ(msg.last().title, AppTitle);
    EXPECT_FALSE(d.OKCommand->isEnabled());
    // Rejected is also the result of a dialog that has not been closed, so this shows that the
    // handler did not accept.
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(target.count(), 0);

    // Ticking a line turns it on again.
    tick(d.InfoList, {0});
    EXPECT_TRUE(d.OKCommand->isEnabled());
    EXPECT_TRUE(d.SelectCommand[1]->isEnabled());
}

TEST_F(FileAddTest, StopsAtOneHundredPoints)
{
    makeFolder();
    struct Case {
        const char* what;
        int before;
        bool all;      // tick all ten, else lines 1 and 2
        int appended;  // rows of a.pnt appended, from the first ticked
        bool message;
    };
    const Case cases[] = {
        {"room for all", 90, true, 10, false},
        {"room for five of ten", 95, true, 5, true},
        {"room for one of two", 99, false, 1, true},
        {"full already", 100, false, 0, true},
    };
    const General::PointList src = readBack(QStringLiteral("a.pnt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMsgBox msg;
        if (c.message)
            msg.answer(Vb::OK);
        General::PointList target = PointFixtures::Numbered(c.before);
        FileAdd d(target);
        if (c.all)
            d.SelectCommand_Click(0);
        else
            tick(d.InfoList, {1, 2});
        d.OKCommand_Click();
        // The dialog closes as accepted even when points were left out or none fitted.
        EXPECT_EQ(d.result(), QDialog::Accepted);
        ASSERT_EQ(target.count(), c.before + c.appended);
        EXPECT_LE(target.count(), General::MaxPoints);
        const int first = c.all ? 0 : 1;
        EXPECT_EQ(target.PointName.mid(c.before), src.PointName.mid(first, c.appended));
        EXPECT_EQ(target.PosiDataEList.mid(c.before), src.PosiDataEList.mid(first, c.appended));
        ASSERT_EQ(msg.count(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_EQ(msg.last().text, Full);
            EXPECT_EQ(msg.last().style, Vb::Exclamation);
        }
        msg.expectAllUsed();
    }
}

TEST_F(FileAddTest, ThePreviewListsNoMoreThanOneHundredNames)
{
    // A full file whose count byte claims 200 points.
    writePoints(QStringLiteral("big.pnt"), Named(QStringLiteral("P"), 100, QStringLiteral("大きい")));
    {
        // The block closes the file, so the changed byte is on disk before the dialog reads it.
        QFile f(at(QStringLiteral("big.pnt")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(General::PointLayout::CountPos));
        // 0xC8 is 200, twice the number of records the file holds.
        ASSERT_EQ(f.write("\xC8", 1), 1);
    }
    General::PointList target;
    FileAdd d(target);
    d.FileList->setCurrentRow(row(d, QStringLiteral("big.pnt")));
    ASSERT_EQ(d.InfoList->count(), General::MaxPoints);
    // The last line is the last real record, so the limit cuts the false count and not the names.
    EXPECT_EQ(d.InfoList->item(99)->text(), QStringLiteral("P99"));
}

// The preview and the add treat the file differently. The names are shown without regard to the
// data type, and only the codec's read on adding turns the file down, so the points can be ticked
// but do not arrive.
TEST_F(FileAddTest, AFileTheCodecRefusesAppendsNothing)
{
    makeFolder();
    ScriptedMsgBox msg;
    General::PointList target = PointFixtures::Numbered(3);
    const General::PointList before = target;
    FileAdd d(target);
    d.FileList->setCurrentRow(row(d, QStringLiteral("f_wrong.pnt")));
    ASSERT_EQ(d.InfoList->count(), 2);  // the names come straight from the bytes
    d.SelectCommand_Click(0);
    msg.answer(Vb::OK);
    d.OKCommand_Click();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("指定したデータファイルは不正です。"));
    EXPECT_EQ(target, before);
}

// SHORT0 looks complete in the preview, yet its record is cut off. A point that could be read only
// in part must not reach the target.
TEST_F(FileAddTest, ShortFileAddsNoPointTheFileDoesNotHoldWhole)
{
    makeFolder();
    General::PointList target = PointFixtures::Numbered(2);
    const General::PointList before = target;
    FileAdd d(target);
    d.FileList->setCurrentRow(row(d, QStringLiteral("b_short.pnt")));
    tick(d.InfoList, {0});
    ScriptedMsgBox msg;
    msg.answer(Vb::OK);
    d.OKCommand_Click();
    ASSERT_EQ(msg.count(), 1);
    // The leading 0 is the index of the point and the text names its name field, so the read stops
    // at the very first field of the first record.
    EXPECT_EQ(msg.last().text, QStringLiteral("0:地点名称 データの読み込みでデータエラーが発生しました。\rエラー番号：62"));
    EXPECT_EQ(msg.last().title, QStringLiteral("データエラー"));
    EXPECT_EQ(target, before);
}

TEST_F(FileAddTest, EmptyFolderAndCancelAddNothing)
{
    General::PointList target = PointFixtures::Numbered(2);
    const General::PointList before = target;
    {
        FileAdd d(target);
        EXPECT_EQ(d.FileList->count(), 0);
        EXPECT_EQ(d.InfoList->count(), 0);
        EXPECT_FALSE(d.SelectCommand[0]->isEnabled());
        EXPECT_FALSE(d.SelectCommand[1]->isEnabled());
        // With no file to choose from, adding just closes the dialog as accepted, without the
        // message that an unticked preview raises.
        EXPECT_TRUE(d.OKCommand->isEnabled());
        d.OKCommand_Click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    makeFolder();
    {
        FileAdd d(target);
        // Ticks the whole preview first, so that cancelling has something to throw away.
        d.SelectCommand_Click(0);
        d.CancelCommand->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    EXPECT_EQ(target, before);
}

// Each case rewrites the ini file and builds a new dialog, then checks the three places that must
// agree: the global card path, the folder list and the working directory. If no Point folder is
// found, the program folder takes its place after an error message.
TEST_F(FileAddTest, StartFolder)
{
    struct Case {
        const char* what;
        QString cardPath;  // written as CardPath
        QString want;      // CurCardPath afterwards
        bool message;
    };
    QTemporaryDir lower;
    // The folder is spelled "point" on disk, and the path must come back in that spelling.
    ASSERT_TRUE(QDir().mkpath(lower.path() + QStringLiteral("/point")));
    const Case cases[] = {
        {"card path ending in a separator", card.path() + QLatin1Char('/'), point, false},
        {"card path ending in a backslash", card.path() + QLatin1Char('\\'), point, false},
        {"Point folder in another letter case", lower.path(), lower.path() + QStringLiteral("/point"), false},
        {"no Point folder", pf.path() + QStringLiteral("/nowhere"), pf.path(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + c.cardPath + QLatin1Char('\n'));
        ScriptedMsgBox msg;
        if (c.message)
            msg.answer(Vb::OK);
        General::PointList target;
        FileAdd d(target);
        EXPECT_EQ(General::CurCardPath, c.want);
        EXPECT_EQ(d.Dir->path(), c.want);
        EXPECT_EQ(QDir::currentPath(), c.want);
        ASSERT_EQ(msg.count(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_EQ(msg.last().text, QStringLiteral("PCｶｰﾄﾞのパスが不正です。\r[") + pf.path() +
                                           QStringLiteral("/nowhere/Point]\rパスの設定とﾄﾞﾗｲﾌﾞ環境を確認して下さい。"));
            EXPECT_EQ(msg.last().style, Vb::Critical);
            EXPECT_EQ(msg.last().title, QStringLiteral("PCカードのパスエラー"));
        }
    }
}

// Checks the whole round from command to table for both ways in: the editor's menu and the
// interface the track editor uses.
TEST_F(FileAddTest, TheEditorsCommandsAppendFlagAndRebuild)
{
    makeFolder();
    struct Case {
        const char* what;
        bool fromTrackEditor;  // through IPointFileAdd
        bool add;              // tick lines 3 and 7 and add, else cancel
    };
    const Case cases[] = {
        {"edit menu, add", false, true},
        {"track editor's item, add", true, true},
        {"edit menu, cancel", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = std::make_unique<Wendlock>();
        // These are globals that outlast the test, so they are set to known values before the
        // table is built.
        General::DataLoading = false;
        w->Points() = PointFixtures::Numbered(2);
        General::SelPointIndex = 0;
        w->SetListView();
        // The flag must start off, or the check after the command would prove nothing.
        ASSERT_FALSE(w->UpDateFlg());
        bool shown = false;
        // Registered before the command, which does not return until the dialog is closed; the
        // callback ticks and clicks while it is open.
        PointFixtures::WhenShown<FileAdd>([&](FileAdd* d) {
            shown = true;
            if (c.add) {
                tick(d->InfoList, {3, 7});
                d->OKCommand->click();
            } else {
                d->CancelCommand->click();
            }
        });
        if (c.fromTrackEditor)
            dynamic_cast<IPointFileAdd*>(w.get())->RunFileAdd();
        else
            w->Edit_FileAdd->trigger();
        // Without this, a command that opened no dialog would pass the cancel case.
        EXPECT_TRUE(shown);
        const QStringList want = c.add ? QStringList{QStringLiteral("P000"), QStringLiteral("P001"),
                                                     QStringLiteral("A3"), QStringLiteral("A7")}
                                       : QStringList{QStringLiteral("P000"), QStringLiteral("P001")};
        EXPECT_EQ(w->Points().PointName, want);
        // Flagged and rebuilt also when nothing was added.
        EXPECT_TRUE(w->UpDateFlg());
        ASSERT_EQ(w->ListView1->model()->rowCount(), want.size());
        for (int r = 0; r < want.size(); ++r)
            EXPECT_EQ(w->ViewText(r, 0), want[r]);
    }
}
