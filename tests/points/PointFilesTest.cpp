// The point editor's file commands over a temporary card folder: new, open,
// save with its backup, save as, the exports, the properties dialog, drops on
// the list and the first activation.
#include "core/ExchangeExport.h"
#include "core/FileNames.h"
#include "core/FileTypes.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/PointCodec.h"
#include "core/Settings.h"
#include "core/forms/KeyedStatusBar.h"
#include "points/forms/FileProp.h"
#include "points/forms/FileSelectForm.h"
#include "points/forms/Wendlock.h"
#include "tests/core/CardFileFixtures.h"
#include "tests/points/PointFixtures.h"
#include "tests/support/Scripted.h"
#include "tests/support/ScriptedFileDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

using PointFixtures::Make;
using PointFixtures::Numbered;
using PointFixtures::Row;
using TestSupport::ReadAll;
using TestSupport::ScriptedFileDialog;
using TestSupport::ScriptedMsgBox;
using TestSupport::WriteAll;

namespace {

const QString NgMessage = QStringLiteral("指定したデータファイルは不正です。");
const QString WriteErrorTitle = QStringLiteral("ファイル書き込みエラー");
// Seeing this title in a dialog request after File_Save_Click shows that Save had no current file
// and went on as Save As.
const QString SaveAsTitle = QStringLiteral("名前を付けて保存 (ﾌｱｲﾙ名は 英数字 8+3 形式)");

// Gives each test its own card folder, with an ini that points to it, and an editor slot that
// starts empty. A test can therefore write files, change settings or set General::CommandFile
// before the editor exists.
class PointFilesTest : public ::testing::Test {
protected:
    // Declared ahead of the editor, so the program folder is built before it and destroyed after
    // it.
    TestSupport::ProgramFolder pf;
    TestSupport::ServiceRecorder rec;
    QString card, pointDir;
    // Held by pointer because many tests choose the moment of creation, and some replace the
    // editor by a second one to get another first activation.
    std::unique_ptr<Wendlock> w;

    void SetUp() override
    {
        card = pf.file(QStringLiteral("card"));
        pointDir = card + QStringLiteral("/Point");
        // Creates the card folder and its Point folder in one step. A fatal failure in SetUp keeps
        // the test body from running without them.
        ASSERT_TRUE(QDir().mkpath(pointDir));
        // The ini names the card folder itself, not its Point folder; the editor adds that part
        // when it looks for a directory.
        pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + card + QLatin1Char('\n'));
    }
    void TearDown() override
    {
        // The editor goes first, so whatever its destructor does to the shared General state is
        // cleared by the reset and can't reach the next test.
        w.reset();
        General::ResetForTest();
    }

    QString pointFile(const QString& name) const { return pointDir + QLatin1Char('/') + name; }

    // Writes a point file of these points through the codec.
    void writeFile(const QString& path, General::PointList l, const QString& group = QStringLiteral("ＧＲＯＵＰ"))
    {
        // The list is a by-value copy, so setting the group name here doesn't touch the caller's
        // list.
        l.GroupName = group;
        // A fatal assertion returns from this helper and not from the test that called it. The
        // failure is still recorded.
        ASSERT_TRUE(General::PointDataWrite(l, path));
        // Emptied so that a path found here later comes from the editor's own work and not from
        // preparing the file.
        General::PointFilePath.clear();
    }
    // A point file of another data type.
    void writeForeignFile(const QString& path)
    {
        writeFile(path, Numbered(2));
        QByteArray b = ReadAll(path);
        // Eight bytes replace eight bytes, so the length and everything after the type tag stay
        // those of a valid file. A refusal can then come from the data type alone.
        b.replace(0, 8, "TRAC1.00");
        WriteAll(path, b);
    }

    // An editor after its first activation has started new data.
    Wendlock& fresh()
    {
        w = std::make_unique<Wendlock>();
        // Called directly, without a window event. With no command file pending, this is the path
        // that starts new data with one point.
        w->FirstActivation();
        return *w;
    }
    QString panel(const char* key) const { return w->StatusBar1->panelText(QLatin1String(key)); }

    // Runs DataFileOpen, answering the selector with its first row (or
    // cancelling it).
    void openFirstRow(bool ok = true)
    {
        // The answer has to be registered before DataFileOpen, because the selector is shown and
        // closed while that call is still running. OK is clicked without picking a row, so callers
        // keep a single point file in the folder to know which one is opened.
        PointFixtures::WhenShown<FileSelectForm>([ok](FileSelectForm* f) {
            if (ok)
                f->OKCommand->click();
            else
                f->CancelCommand->click();
        });
        w->DataFileOpen();
    }
};

}  // namespace

TEST_F(PointFilesTest, NewEditSaveAsThenSaveWithBackup)
{
    // No answer is queued, so the count of zero at the end shows that none of the three saves
    // raised a message.
    ScriptedMsgBox msg;
    ScriptedFileDialog dlg;
    fresh();
    // New data: one point, untitled, nothing to save, loading finished.
    ASSERT_EQ(w->Points().PointName, QStringList{QStringLiteral("ここはどこ")});
    EXPECT_EQ(w->Points().GroupName, QStringLiteral("新規グループ"));
    EXPECT_EQ(w->Points().DataType, QStringLiteral("PONT1.01"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("地点登録データ - 無題 -"));
    EXPECT_FALSE(w->UpDateFlg());
    EXPECT_FALSE(General::DataLoading);
    EXPECT_FALSE(General::MapTransferring);
    EXPECT_FALSE(w->FirstProc);
    EXPECT_EQ(General::SelPointIndex, 0);
    EXPECT_EQ(panel("Version"), QStringLiteral("PONT1.01"));
    EXPECT_EQ(panel("GroupName"), QStringLiteral("新規グループ"));
    EXPECT_EQ(panel("DataCount"), QStringLiteral("1件"));

    w->DataAdd();
    EXPECT_TRUE(w->UpDateFlg());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Trelliswick - 無題 - *更新*"));

    // Save without a current file is Save As, in the card's Point folder.
    const QString first = pointFile(QStringLiteral("FIRST.PNT"));
    // The answer is queued before the command that asks for it. It is a bare name; the checks on
    // the written path show that it lands in the Point folder.
    dlg.choose(QStringLiteral("FIRST.PNT"));
    w->File_Save_Click();
    ASSERT_EQ(dlg.count(), 1);
    const FileDialogRequest& r = dlg.last();
    EXPECT_EQ(r.action, 2);
    EXPECT_EQ(r.title, SaveAsTitle);
    EXPECT_EQ(r.filter, QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ(*.pnt)|*.pnt|すべてのﾌｧｲﾙ (*.*)|*.*"));
    EXPECT_EQ(r.defaultExt, QStringLiteral(".pnt"));
    EXPECT_EQ(r.flags, 6150);
    // The proposed name is computed when the dialog opens. Calling the same function again gives
    // the same name as long as the chosen file isn't yet part of the outcome.
    EXPECT_EQ(r.filename, General::NewPointFileName());
    // Both sides are made canonical because a temporary folder may be reached through a symbolic
    // link, and the plain strings could then differ for the same directory.
    EXPECT_EQ(QFileInfo(r.directory).canonicalFilePath(), QFileInfo(pointDir).canonicalFilePath());
    EXPECT_EQ(QFileInfo(General::CurCardPath).canonicalFilePath(), QFileInfo(pointDir).canonicalFilePath());
    const QByteArray firstBytes = ReadAll(first);
    ASSERT_EQ(firstBytes.size(), General::PointFileSize);
    // This byte follows the number of points: one from the new data plus one added gives 2, and
    // the later saves give 3 and 4.
    EXPECT_EQ(firstBytes[51], 2);
    // From here the editor has a current file, which is what lets the next Save write without a
    // dialog.
    EXPECT_EQ(w->PointEditFile, first);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("地点登録データ - ") + first + QStringLiteral(" -"));
    EXPECT_FALSE(w->UpDateFlg());
    // Save As makes no backup.
    EXPECT_FALSE(QFileInfo::exists(pointFile(QStringLiteral("first.pnb"))));

    // Edit, then Save: the backup holds the previous bytes, the file the new ones.
    w->DataAdd();
    ASSERT_TRUE(w->UpDateFlg());
    w->File_Save_Click();
    // Still one request in total: the second save found its file name in PointEditFile.
    EXPECT_EQ(dlg.count(), 1);
    EXPECT_EQ(ReadAll(pointFile(QStringLiteral("first.pnb"))), firstBytes);
    const QByteArray secondBytes = ReadAll(first);
    EXPECT_EQ(secondBytes.size(), General::PointFileSize);
    EXPECT_EQ(secondBytes[51], 3);
    EXPECT_FALSE(w->UpDateFlg());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("地点登録データ - ") + first + QStringLiteral(" -"));

    // The next save replaces the older backup.
    w->DataAdd();
    w->File_Save_Click();
    // There is one backup generation. It now holds the file with three points, while the file
    // itself has four; the version with two points is gone.
    EXPECT_EQ(ReadAll(pointFile(QStringLiteral("first.pnb"))), secondBytes);
    EXPECT_EQ(ReadAll(first)[51], 4);
    EXPECT_EQ(msg.count(), 0);
    dlg.expectAllUsed();
}

TEST_F(PointFilesTest, BackupFollowsOverWriteCheckAndTheFileName)
{
    struct Case {
        const char* file;
        const char* overWrite;  // nullptr: key missing (default "1")
        const char* backup;     // nullptr: no backup expected
    };
    // The backup name is the lowercased file name. An ending of PNT is replaced by pnb, while a
    // file that already ends in PNB gets another pnb added, so Y.PNB gives y.pnb.pnb and never
    // backs up onto itself.
    const Case cases[] = {
        {"X.PNT", nullptr, "x.pnb"},
        {"X.PNT", "1", "x.pnb"},
        {"Y.PNB", "1", "y.pnb.pnb"},
        {"Z.PNT", "0", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QString ini = QStringLiteral("[Settings]\nCardPath=") + card + QLatin1Char('\n');
        // A null entry leaves the key out of the ini entirely, which tests the default and not an
        // empty value.
        if (c.overWrite)
            ini += QStringLiteral("OverWriteCheck=") + QLatin1String(c.overWrite) + QLatin1Char('\n');
        pf.writeIni(ini);
        const QString path = pointFile(QLatin1String(c.file));
        writeFile(path, Numbered(1));
        // Taken before the editor touches the file, since the backup must equal these bytes
        // exactly.
        const QByteArray before = ReadAll(path);
        w = std::make_unique<Wendlock>();
        // Set before the first activation, which reads the file and makes it the current one.
        General::CommandFile = path;
        w->FirstActivation();
        // Fatal, because without a current file the save below would ask for a name, and this test
        // scripts no dialog.
        ASSERT_EQ(w->PointEditFile, path);
        w->DataAdd();
        w->File_Save_Click();
        EXPECT_FALSE(w->UpDateFlg());
        EXPECT_EQ(ReadAll(path)[51], 2);
        // The expected folder content starts with the saved file and gains the backup when one is
        // due. Comparing whole listings also catches a stray or wrongly named extra file.
        QStringList expected{QLatin1String(c.file)};
        if (c.backup) {
            EXPECT_EQ(ReadAll(pointFile(QLatin1String(c.backup))), before);
            expected.append(QLatin1String(c.backup));
        }
        QStringList present = QDir(pointDir).entryList(QDir::Files);
        // Both lists are sorted by the same rule, so the order in which QDir returns mixed-case
        // names doesn't matter.
        present.sort();
        expected.sort();
        EXPECT_EQ(present, expected);
        // X.PNT occurs in two cases, so a leftover x.pnb from the first would blur the second. The
        // listing is a snapshot, and removing files while walking it is harmless to the loop.
        for (const QString& f : QDir(pointDir).entryList(QDir::Files))
            QFile::remove(pointFile(f));
    }
}

TEST_F(PointFilesTest, OpenOfAForeignFileShowsNgAndSaveAsksForAName)
{
    ScriptedMsgBox msg;
    ScriptedFileDialog dlg;
    fresh();
    const QString ng = pointFile(QStringLiteral("NG.PNT"));
    writeForeignFile(ng);
    // Kept to show later that neither the refused open nor the cancelled save touched the file.
    const QByteArray ngBytes = ReadAll(ng);

    msg.answer(Vb::OK);
    openFirstRow();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, NgMessage);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("地点登録データ - *NG*") + ng + QStringLiteral(" *NG* -"));
    // The refused open doesn't fall back to the previous data: the one point of the new data is
    // gone as well.
    EXPECT_EQ(w->Points().count(), 0);
    // The data takes the type new data gets, so that a save reads back.
    EXPECT_EQ(w->Points().DataType, QStringLiteral("PONT1.01"));
    EXPECT_EQ(panel("Version"), QStringLiteral("PONT1.01"));
    EXPECT_EQ(General::DataVolFlg, 0);
    // The refused file is not the current file, and loading is over.
    EXPECT_TRUE(w->PointEditFile.isEmpty());
    EXPECT_FALSE(General::DataLoading);
    EXPECT_FALSE(General::MapTransferring);
    EXPECT_FALSE(w->UpDateFlg());

    // Ctrl+S asks for a name instead of writing over the foreign file.
    w->DataAdd();
    EXPECT_TRUE(w->UpDateFlg());
    dlg.cancel();
    w->File_Save_Click();
    // Save ended up in the dialog because the refused open left PointEditFile empty.
    EXPECT_EQ(dlg.count(), 1);
    EXPECT_EQ(dlg.last().title, SaveAsTitle);
    EXPECT_EQ(ReadAll(ng), ngBytes);
    EXPECT_FALSE(QFileInfo::exists(pointFile(QStringLiteral("ng.pnb"))));
    // Cancelled: nothing written, the flag and the caption stay.
    EXPECT_TRUE(w->UpDateFlg());
    // Adding a point replaced the *NG* caption. With no current file it now reads as untitled and
    // changed.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Trelliswick - 無題 - *更新*"));
    msg.expectAllUsed();
}

TEST_F(PointFilesTest, OpenReadsTheChosenFileAndCancelKeepsEverything)
{
    ScriptedMsgBox msg;
    fresh();
    const QString path = pointFile(QStringLiteral("GOOD.PNT"));
    // Three points tell this file from the two in the editor, and the half-width group name gives
    // the conversion on reading something to do.
    writeFile(path, Make({Row("一"), Row("二"), Row("三")}), QStringLiteral("ﾄｳｷｮｳ"));
    w->DataAdd();
    ASSERT_TRUE(w->UpDateFlg());

    // With changes the open asks first; No shows no selector.
    msg.answer(Vb::No);
    // Called directly and not through openFirstRow, since a No must end the command before a
    // selector is shown.
    w->DataFileOpen();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("データが変更されています。\rファイルを読み込むと変更したデータが破棄されますが\r"
                                              "よろしいですか？"));
    EXPECT_EQ(msg.last().style, Vb::YesNo | Vb::Question | Vb::DefaultButton2);
    EXPECT_EQ(w->Points().count(), 2);

    // A cancelled selector reads nothing and the data stays unsaved.
    msg.answer(Vb::Yes);
    openFirstRow(false);
    EXPECT_EQ(w->Points().count(), 2);
    EXPECT_TRUE(w->UpDateFlg());
    // An empty SelectFileName is how a cancelled choice shows itself.
    EXPECT_TRUE(General::SelectFileName.isEmpty());

    msg.answer(Vb::Yes);
    openFirstRow();
    // Three questions for three attempts, so neither the read nor the conversion of the group name
    // raised a message of its own.
    EXPECT_EQ(msg.count(), 3);
    EXPECT_EQ(w->Points().PointName, (QStringList{"一", "二", "三"}));
    EXPECT_EQ(w->PointEditFile, path);
    EXPECT_EQ(General::PointFilePath, path);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("地点登録データ - ") + path + QStringLiteral(" -"));
    EXPECT_FALSE(w->UpDateFlg());
    EXPECT_FALSE(General::DataLoading);
    EXPECT_EQ(General::SelPointIndex, 0);
    // The group name is taken in its full-width form, quietly.
    EXPECT_EQ(w->Points().GroupName, QStringLiteral("トウキョウ"));
    EXPECT_EQ(panel("GroupName"), QStringLiteral("トウキョウ"));
    // New data in this setup is PONT1.01, so the panel can have got this type from the file alone.
    EXPECT_EQ(panel("Version"), QStringLiteral("PONT1.02"));
    // DataVolFlg goes with the data type: 0 for PONT1.01 and 1 for PONT1.02. The second auto item
    // is enabled for 1 and disabled for 0.
    EXPECT_EQ(General::DataVolFlg, 1);
    EXPECT_TRUE(w->Edit_AutoItem[1]->isEnabled());
    // From now on changes count.
    w->DataAdd();
    EXPECT_TRUE(w->UpDateFlg());
    msg.expectAllUsed();
}

TEST_F(PointFilesTest, AFailedSaveKeepsTheUnsavedFlag)
{
    ScriptedMsgBox msg;
    ScriptedFileDialog dlg;
    const QString path = pointFile(QStringLiteral("KEEP.PNT"));
    writeFile(path, Numbered(2));
    const QByteArray before = ReadAll(path);
    // With OverWriteCheck at 0 no backup is made, so the write that fails is the one of the point
    // file itself.
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + card + QStringLiteral("\nOverWriteCheck=0\n"));
    w = std::make_unique<Wendlock>();
    General::CommandFile = path;
    w->FirstActivation();
    w->DataAdd();
    ASSERT_TRUE(w->UpDateFlg());

    // The file cannot grow to its size (this holds for root too).
    msg.answer(Vb::OK);
    {
        // The limit lives in its own block, so it is lifted before the checks and the second save.
        // That save must fail for the missing template and not for the file size.
        CardFixtures::FileSizeLimit limit(1024);
        w->File_Save_Click();
    }
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().title, WriteErrorTitle);
    // A failed save leaves the old content complete, not cut off at the limit.
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_TRUE(w->UpDateFlg());
    // No current file now: the caption says so, and the next Save asks for a name.
    EXPECT_TRUE(w->PointEditFile.isEmpty());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Trelliswick - 無題 - *更新*"));

    // Save As without the template fails too, and still keeps the flag.
    ASSERT_TRUE(QFile::remove(pf.file(QStringLiteral("NewData.pnt"))));
    dlg.choose(QStringLiteral("OTHER.PNT"));
    msg.answer(Vb::OK);
    w->File_Save_Click();
    EXPECT_EQ(dlg.count(), 1);
    ASSERT_EQ(msg.count(), 2);
    EXPECT_EQ(msg.last().title, WriteErrorTitle);
    // The failed Save As leaves no partial file behind under the chosen name.
    EXPECT_FALSE(QFileInfo::exists(pointFile(QStringLiteral("OTHER.PNT"))));
    EXPECT_TRUE(w->UpDateFlg());
    EXPECT_TRUE(w->PointEditFile.isEmpty());
    msg.expectAllUsed();
    dlg.expectAllUsed();
}

TEST_F(PointFilesTest, ASaveStoppedAtItsQuestionChangesNothing)
{
    ScriptedMsgBox msg;
    const QString path = pointFile(QStringLiteral("LONG.PNT"));
    writeFile(path, Numbered(1));
    w = std::make_unique<Wendlock>();
    General::CommandFile = path;
    w->FirstActivation();
    // Writing into the list directly goes round the editing commands, so the changed flag has to
    // be set by hand on the next line.
    w->Points().PointName[0] = QStringLiteral("とても長い地点の名前です");
    w->Set_UpDateFlg();
    const QByteArray before = ReadAll(path);
    // The answers are used in the order they are queued: No stops the save at its question, and OK
    // closes the message that follows.
    msg.answer(Vb::No).answer(Vb::OK);
    w->File_Save_Click();
    EXPECT_EQ(msg.count(), 2);
    EXPECT_EQ(ReadAll(path), before);
    // Unlike a write that fails, a save stopped at its question keeps the current file, so the
    // user can shorten the name and save again to the same place.
    EXPECT_EQ(w->PointEditFile, path);
    EXPECT_TRUE(w->UpDateFlg());
    msg.expectAllUsed();
}

TEST_F(PointFilesTest, SaveAsFolderQuestionsAndShortNameCheck)
{
    ScriptedMsgBox msg;
    ScriptedFileDialog dlg;
    fresh();
    // Removed after the first activation, so it is the Save As command that meets the missing
    // folder.
    ASSERT_TRUE(QDir(pointDir).removeRecursively());
    const QString folderQuestion = QStringLiteral("地点登録データのパスが不正です。\r[") + pointDir +
                                   QStringLiteral("]\r地点登録データのフォルダーを作成しても宜しいですか？");

    // No: the dialog opens in the program folder.
    msg.answer(Vb::No);
    dlg.cancel();
    w->File_SaveAs_Click();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, folderQuestion);
    EXPECT_EQ(msg.last().style, Vb::YesNo | Vb::Question);
    EXPECT_EQ(msg.last().title, QStringLiteral("地点登録フォルダーの確認"));
    EXPECT_EQ(QFileInfo(dlg.last().directory).canonicalFilePath(), QFileInfo(pf.path()).canonicalFilePath());
    EXPECT_FALSE(QFileInfo::exists(pointDir));

    // Yes creates it. A name breaking the 8+3 rules: Yes asks again with a
    // fresh proposal, No keeps the name.
    msg.answer(Vb::Yes).answer(Vb::OK).answer(Vb::Yes).answer(Vb::OK).answer(Vb::No);
    // TOOLONGNAME has eleven characters where eight are allowed. MY POINT has exactly eight, so
    // its length is fine and the space is what breaks the rules.
    dlg.choose(QStringLiteral("TOOLONGNAME.PNT")).choose(QStringLiteral("MY POINT.PNT"));
    w->File_SaveAs_Click();
    EXPECT_TRUE(QFileInfo(pointDir).isDir());
    // One cancelled dialog from the first command and two from the second. Index 2 is the last of
    // them, and its proposal is a new name, not the rejected one.
    ASSERT_EQ(dlg.count(), 3);
    EXPECT_EQ(dlg.requests()[2].filename, General::NewPointFileName());
    // Messages 0 and 1 are the folder questions of the two commands. Messages 2 and 3 are the
    // complaint about the first name and the question whether to enter another; 4 and 5 are the
    // same pair for the second name.
    ASSERT_EQ(msg.count(), 6);
    EXPECT_TRUE(msg.messages()[2].text.startsWith(QStringLiteral("ﾌｧｲﾙ名称の文字数が多すぎます。\r")));
    EXPECT_EQ(msg.messages()[3].text, QStringLiteral("ﾌｧｲﾙ名称の指定に誤りがあります。\r再度ﾌｧｲﾙ名を入力しますか？\r\r"
                                                     "[いいえ]を選択するとこのままﾌｧｲﾙを作成しますが、\r"
                                                     "ｶｰﾅﾋﾞｹﾞｰｼｮﾝで利用する場合にはﾌｧｲﾙ名称の変更が必要です。"));
    EXPECT_EQ(msg.messages()[3].style, Vb::YesNo);
    // The name with the space is used unchanged after the No, and the file is written in full.
    const QString written = pointFile(QStringLiteral("MY POINT.PNT"));
    EXPECT_EQ(ReadAll(written).size(), General::PointFileSize);
    EXPECT_EQ(w->PointEditFile, written);

    // A folder that cannot be created: the critical message, then the program folder.
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + pf.file(QStringLiteral("missing/deeper")) + QLatin1Char('\n'));
    msg.answer(Vb::Yes).answer(Vb::OK);
    dlg.cancel();
    w->File_SaveAs_Click();
    ASSERT_EQ(msg.count(), 8);
    EXPECT_EQ(msg.last().title, QStringLiteral("地点登録データのフォルダーエラー"));
    EXPECT_EQ(msg.last().style, Vb::Critical);
    EXPECT_EQ(QFileInfo(dlg.last().directory).canonicalFilePath(), QFileInfo(pf.path()).canonicalFilePath());
    // The fallback changes the remembered path too, not just the directory shown in the dialog.
    EXPECT_EQ(General::CurCardPath, pf.path());
    msg.expectAllUsed();
    dlg.expectAllUsed();
}

TEST_F(PointFilesTest, ExportsWriteTheChosenFileFromTheMapProgramFolder)
{
    ScriptedMsgBox msg;
    ScriptedFileDialog dlg;
    const QString mapFan = pf.file(QStringLiteral("mapfan"));
    const QString atras = pf.file(QStringLiteral("atras"));
    QDir().mkpath(mapFan);
    QDir().mkpath(atras);
    // The settings name programs, not folders. The export dialogs must open in the directory that
    // holds each program.
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=%1\nMapFanPath=%2/MapFan.exe\nProAtrasPath=%3/Atlas.exe\n")
                    .arg(card, mapFan, atras));
    fresh();
    // The points are replaced behind the list's back, so SetListView is needed to bring the view
    // in line with them.
    w->Points() = Make({Row("東京", "0", "255", "とうきょう", "0", "01F82791", "07ADB864", "0312345678")});
    w->SetListView();

    // Each row pairs an export command with the dialog it must show and the bytes it must write.
    // The commands are member pointers, so one loop can drive both.
    struct Case {
        void (Wendlock::*command)();
        QString folder, title, filter, file;
        QByteArray bytes;
    };
    // The expected bytes come from the export functions themselves, before a command runs. The
    // test therefore proves that the commands write that output unaltered, not that the format
    // itself is right.
    const Case cases[] = {
        {&Wendlock::File_Export_MapFan_Click, mapFan, QStringLiteral("MapFanⅡのﾃｷｽﾄ形式へのｴｸｽﾎﾟｰﾄ"),
         QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ(*.txt)|*.txt|すべてのﾌｧｲﾙ (*.*)|*.*"), QStringLiteral("out"),
         General::MapFanTextExportBytes(w->Points())},
        {&Wendlock::File_Export_ProAtras_Click, atras, QStringLiteral("ProAtrasのCSV形式へのｴｸｽﾎﾟｰﾄ"),
         QStringLiteral("CSVﾌｧｲﾙ(*.csv)|*.csv|ﾃｷｽﾄﾌｧｲﾙ(*.txt)|*.txt|すべてのﾌｧｲﾙ (*.*)|*.*"), QStringLiteral("pro"),
         General::AtrasCsvExportBytes(w->Points())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        // Chosen without an extension, so the default one is added. That is .txt for the CSV
        // export too: "pro" becomes pro.txt.
        dlg.choose(c.file);
        (w.get()->*c.command)();
        const FileDialogRequest& r = dlg.last();
        EXPECT_EQ(r.title, c.title);
        EXPECT_EQ(r.filter, c.filter);
        EXPECT_EQ(r.defaultExt, QStringLiteral(".txt"));
        EXPECT_EQ(r.flags, 6150);
        EXPECT_TRUE(r.filename.isEmpty());
        EXPECT_EQ(QFileInfo(r.directory).canonicalFilePath(), QFileInfo(c.folder).canonicalFilePath());
        const QString out = c.folder + QLatin1Char('/') + c.file + QStringLiteral(".txt");
        EXPECT_EQ(ReadAll(out), c.bytes);
        EXPECT_EQ(General::SelectFileName, out);

        // The same command is run again after a success, because SelectFileName now holds a path
        // that the cancel has to clear.
        dlg.cancel();
        (w.get()->*c.command)();
        EXPECT_TRUE(General::SelectFileName.isEmpty());
    }
    // Exports change neither the data nor its flag.
    EXPECT_FALSE(w->UpDateFlg());
    EXPECT_EQ(w->Points().count(), 1);
    EXPECT_EQ(msg.count(), 0);
    dlg.expectAllUsed();
}

TEST_F(PointFilesTest, DropRules)
{
    ScriptedMsgBox msg;
    const QString a = pointFile(QStringLiteral("A.PNT"));
    // Ends in the letters PNT but has no dot, to show that a drop is accepted by the end of the
    // name.
    const QString noDot = pointFile(QStringLiteral("MYPNT"));
    const QString trc = pointFile(QStringLiteral("T.TRC"));
    writeFile(a, Numbered(3), QStringLiteral("ＡＡＡ"));
    writeFile(noDot, Numbered(1), QStringLiteral("ＮＯＤＯＴ"));
    WriteAll(trc, QByteArray(200, '\0'));
    fresh();
    w->DataAdd();
    // A full copy of the list, so the refused drops are compared on every point and header field
    // the list's equality covers, not on the count alone.
    const General::PointList edited = w->Points();

    // Two files: the count message, nothing changes.
    msg.answer(Vb::OK);
    w->ListView1_Drop({a, noDot}, Qt::NoModifier);
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("ドラック＆ドロップで利用できるファイルは１つです。"));
    EXPECT_EQ(msg.last().style, Vb::Exclamation);
    // Another kind of file: nothing, silently.
    w->ListView1_Drop({trc}, Qt::NoModifier);
    EXPECT_EQ(msg.count(), 1);
    EXPECT_EQ(w->Points(), edited);
    EXPECT_TRUE(w->UpDateFlg());
    // A name left here would be a pending file for whatever reads CommandFile next, such as a
    // first activation.
    EXPECT_TRUE(General::CommandFile.isEmpty());

    // Replacing unsaved data asks; No keeps it and forgets the file.
    msg.answer(Vb::No);
    w->ListView1_Drop({a}, Qt::NoModifier);
    ASSERT_EQ(msg.count(), 2);
    EXPECT_EQ(msg.last().text, QStringLiteral("データが変更されています。\r終了すると変更したデータが保存されませんが\rよろしいですか？"));
    EXPECT_EQ(msg.last().style, Vb::YesNo | Vb::Question | Vb::DefaultButton2);
    EXPECT_EQ(w->Points(), edited);
    EXPECT_TRUE(General::CommandFile.isEmpty());

    // Yes replaces the data; a name ending in "pnt" without a point is the
    // codec's to judge.
    msg.answer(Vb::Yes);
    // The answer Yes discards the two edited points: the count becomes 1, not 3.
    w->ListView1_Drop({noDot}, Qt::NoModifier);
    EXPECT_EQ(w->Points().count(), 1);
    EXPECT_EQ(w->Points().GroupName, QStringLiteral("ＮＯＤＯＴ"));
    EXPECT_EQ(w->PointEditFile, noDot);
    EXPECT_FALSE(w->UpDateFlg());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("地点登録データ - ") + noDot + QStringLiteral(" -"));

    // Shift, Ctrl or Alt appends, takes the dropped file's header and file,
    // and marks the data changed.
    for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        // The count runs 1, 4, 7, 10 through the three modifiers.
        const int before = w->Points().count();
        w->ListView1_Drop({a}, m);
        EXPECT_EQ(w->Points().count(), before + 3);
        EXPECT_EQ(w->Points().GroupName, QStringLiteral("ＡＡＡ"));
        EXPECT_EQ(w->PointEditFile, a);
        EXPECT_TRUE(w->UpDateFlg());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Trelliswick - ") + a + QStringLiteral(" - *更新*"));
    }
    // The three appends added no question, although the data was already unsaved from the first
    // one on. Appending discards nothing, so there is nothing to ask.
    EXPECT_EQ(msg.count(), 3);
    EXPECT_TRUE(General::CommandFile.isEmpty());
    msg.expectAllUsed();
}

TEST_F(PointFilesTest, AnAppendingDropStopsAtOneHundredPoints)
{
    ScriptedMsgBox msg;
    const QString sixty = pointFile(QStringLiteral("SIXTY.PNT"));
    // Sixty points in the file and sixty in the editor make 120, so the first 40 points of the
    // drop fit and the other 20 are left out.
    General::PointList l = Numbered(60);
    l.DataType = QStringLiteral("PONT1.01");
    writeFile(sixty, l, QStringLiteral("ろくじゅう"));
    fresh();
    w->Points() = Numbered(60);
    w->SetListView();
    msg.answer(Vb::OK);
    w->ListView1_Drop({sixty}, Qt::ShiftModifier);
    // One message for the whole drop, not one for each point that didn't fit.
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("地点登録データは既に100件登録されています。\r"));
    EXPECT_EQ(w->Points().count(), 100);
    EXPECT_EQ(w->Points().GroupName, QStringLiteral("ろくじゅう"));
    // The header is taken from the dropped file even though its points were cut short, and the
    // volume flag and the auto item follow that type.
    EXPECT_EQ(w->Points().DataType, QStringLiteral("PONT1.01"));
    EXPECT_EQ(General::DataVolFlg, 0);
    EXPECT_FALSE(w->Edit_AutoItem[1]->isEnabled());
    EXPECT_EQ(w->PointEditFile, sixty);
    EXPECT_TRUE(w->UpDateFlg());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Trelliswick - ") + sixty + QStringLiteral(" - *更新*"));
}

TEST_F(PointFilesTest, AnAppendingDropOfAForeignFileKeepsTheEditorsData)
{
    ScriptedMsgBox msg;
    const QString good = pointFile(QStringLiteral("GOOD.PNT"));
    // The PNB ending counts as a point file as well, so this drop reaches the read and gets the NG
    // message instead of being passed over silently.
    const QString ng = pointFile(QStringLiteral("NG.PNB"));
    writeFile(good, Numbered(2));
    writeForeignFile(ng);
    // Loaded through the command file, so the editor starts with a current file and no changes.
    // Both must survive the refused drop.
    w = std::make_unique<Wendlock>();
    General::CommandFile = good;
    w->FirstActivation();
    const General::PointList before = w->Points();
    const QString caption = w->windowTitle();

    msg.answer(Vb::OK);
    w->ListView1_Drop({ng}, Qt::ShiftModifier);
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, NgMessage);
    // The points are never saved under a foreign data type.
    EXPECT_EQ(w->Points(), before);
    // An append that is refused leaves the current file and the caption alone, whereas a refused
    // open empties the data and shows the *NG* caption.
    EXPECT_EQ(w->PointEditFile, good);
    EXPECT_EQ(w->windowTitle(), caption);
    EXPECT_FALSE(w->UpDateFlg());
    EXPECT_FALSE(General::DataLoading);
}

TEST_F(PointFilesTest, ADropEventOnTheListIsHandled)
{
    ScriptedMsgBox msg;
    const QString a = pointFile(QStringLiteral("A.PNT"));
    writeFile(a, Numbered(3));
    fresh();
    // The events keep only a pointer to this object, so it must live until the last of them has
    // been sent.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(a)});
    // The list is a scroll area, and Qt delivers drag and drop events to its viewport, not to the
    // list widget itself.
    QWidget* viewport = w->ListView1->viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    // In a real drag Qt offers the drop only where the drag was accepted. Sending the drop by hand
    // skips that condition, so it is checked separately.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(viewport, &drop);
    // Shift held: appended to the one new point.
    EXPECT_EQ(w->Points().count(), 4);
    EXPECT_EQ(w->PointEditFile, a);
    EXPECT_TRUE(w->UpDateFlg());
}

TEST_F(PointFilesTest, ADroppedWebAddressIsNoFileName)
{
    ScriptedMsgBox msg;
    fresh();
    const General::PointList before = w->Points();
    QMimeData data;
    // The path ends like a point file on purpose, so the scheme is what tells this address from a
    // local file.
    data.setUrls({QUrl(QStringLiteral("http://www.example.com/a.PNT"))});
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->ListView1->viewport(), &drop);
    EXPECT_EQ(msg.count(), 0);
    EXPECT_EQ(w->Points().PointName, before.PointName);
    EXPECT_TRUE(w->PointEditFile.isEmpty());
    EXPECT_FALSE(w->UpDateFlg());
    EXPECT_TRUE(General::CommandFile.isEmpty());
}

TEST_F(PointFilesTest, FirstActivationRegistersOnlyWithoutACommandFile)
{
    ScriptedMsgBox msg;
    const QString home = FileTypes::DataHome();
    const QString package = home + QStringLiteral("/mime/packages/trelliswick.xml");
    const QString desktop = home + QStringLiteral("/applications/trelliswick.desktop");
    // Fatal guard: registration writes below this folder, and it must be the test's own and never
    // the user's real data directory.
    ASSERT_TRUE(home.startsWith(pf.path()));

    // Started with a point file: it is read, nothing is registered.
    const QString path = pointFile(QStringLiteral("START.PNB"));
    writeFile(path, Numbered(2));
    w = std::make_unique<Wendlock>();
    General::CommandFile = path;
    // Sent as a window event, so the link from the activation to the first-run work is tested
    // along with the work itself.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w.get(), &activate);
    EXPECT_FALSE(w->FirstProc);
    EXPECT_EQ(w->Points().count(), 2);
    EXPECT_EQ(w->PointEditFile, path);
    // The name is used up by the read, which also leaves it empty for the second editor further
    // down.
    EXPECT_TRUE(General::CommandFile.isEmpty());
    EXPECT_FALSE(General::DataLoading);
    EXPECT_FALSE(General::MapTransferring);
    EXPECT_FALSE(QFileInfo::exists(package));
    // A later activation reads nothing again.
    w->DataAdd();
    // A second read of the file would bring the count back to 2 and lose the added point.
    QApplication::sendEvent(w.get(), &activate);
    EXPECT_EQ(w->Points().count(), 3);

    // Without one: the MIME package and the desktop entry, then new data.
    w = std::make_unique<Wendlock>();
    QApplication::sendEvent(w.get(), &activate);
    EXPECT_EQ(ReadAll(package), FileTypes::MimePackage().toUtf8());
    EXPECT_TRUE(ReadAll(desktop).contains("MimeType=application/x-quorvel-pointfile;"));
    EXPECT_EQ(w->Points().PointName, QStringList{QStringLiteral("ここはどこ")});
    EXPECT_EQ(w->windowTitle(), QStringLiteral("地点登録データ - 無題 -"));

    // Any other command file is left as it is and nothing is read.
    w = std::make_unique<Wendlock>();
    General::CommandFile = QStringLiteral("/tmp/file.txt");
    w->FirstActivation();
    // Not even new data is started here: the list stays empty, while an activation without a
    // command file gives one point.
    EXPECT_EQ(w->Points().count(), 0);
    EXPECT_EQ(General::CommandFile, QStringLiteral("/tmp/file.txt"));
    EXPECT_FALSE(General::DataLoading);
    EXPECT_EQ(msg.count(), 0);
}

TEST_F(PointFilesTest, NewAsksBeforeDiscardingChanges)
{
    ScriptedMsgBox msg;
    fresh();
    // Two additions to the one new point give the count of 3 that must survive the No.
    w->DataAdd();
    w->DataAdd();
    msg.answer(Vb::No);
    w->File_New_Click();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("現在保持しているデータはすべて消去されます。\r\r消去してもよろしいですか？"));
    EXPECT_EQ(msg.last().style, Vb::YesNo | Vb::Exclamation | Vb::DefaultButton2);
    EXPECT_EQ(w->Points().count(), 3);
    EXPECT_TRUE(w->UpDateFlg());

    // Changed between the two commands without a new editor: DefVol is read when new data is made,
    // and 1 selects PONT1.02 where this setup otherwise gives PONT1.01.
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + card + QStringLiteral("\nDefVol=1\n"));
    msg.answer(Vb::Yes);
    w->File_New_Click();
    EXPECT_EQ(w->Points().PointName, QStringList{QStringLiteral("ここはどこ")});
    EXPECT_EQ(w->Points().DataType, QStringLiteral("PONT1.02"));
    EXPECT_EQ(General::DataVolFlg, 1);
    EXPECT_TRUE(w->Edit_AutoItem[1]->isEnabled());
    // The popup menu has its own copy of the item, and both must follow the volume.
    EXPECT_TRUE(w->mnuPopup_Edit_AutoItem[1]->isEnabled());
    EXPECT_FALSE(w->UpDateFlg());
    EXPECT_TRUE(w->PointEditFile.isEmpty());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("地点登録データ - 無題 -"));
}

TEST_F(PointFilesTest, PropertiesDialogFillsAndWritesBack)
{
    ScriptedMsgBox msg;
    fresh();
    w->DataAdd();
    w->DataAdd();
    // A fixed time makes the dialog text predictable and shows afterwards that the dialog doesn't
    // renew it.
    w->Points().UpDate = QStringLiteral("2001/02/03 04:05:06");
    // A data type not yet applied: the dialog shows the applied volume, and
    // a cancelled dialog still applies the data type.
    w->Points().DataType = QStringLiteral("PONT1.02");
    // The additions above marked the data changed. Clearing that lets the check after the cancel
    // show that cancelling doesn't mark it again.
    w->SetUpDateFlg(false);
    // Without this flag the expectations inside the handler would count as passed if the dialog
    // never appeared.
    bool checked = false;
    PointFixtures::WhenShown<FileProp>([&checked](FileProp* p) {
        EXPECT_EQ(p->windowTitle(), QStringLiteral("ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨ"));
        // Index 0 stands for PONT1.01, from the volume flag and not from the list's PONT1.02.
        EXPECT_EQ(p->DataTypeList->currentIndex(), 0);
        EXPECT_EQ(p->GroupName->text(), QStringLiteral("新規グループ"));
        EXPECT_EQ(p->UpDate->text(), QStringLiteral("2001/02/03 04:05:06"));
        EXPECT_TRUE(p->UpDate->isReadOnly());
        EXPECT_EQ(p->CountText->text(), QStringLiteral("3"));
        EXPECT_FALSE(p->Command1->isEnabled());
        EXPECT_TRUE(p->Command1->isDefault());
        // Enter in the group name moves on instead of confirming.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(p->GroupName, &enter);
        EXPECT_TRUE(p->isVisible());
        // This edit enables OK and is then cancelled, so the old group name found afterwards shows
        // that the dialog's text was dropped.
        p->GroupName->setText(QStringLiteral("変更"));
        EXPECT_TRUE(p->Command1->isEnabled());
        checked = true;
        p->Command2->click();
    });
    w->File_Prop_Click();
    EXPECT_TRUE(checked);
    EXPECT_EQ(w->Points().GroupName, QStringLiteral("新規グループ"));
    EXPECT_EQ(General::DataVolFlg, 1);
    EXPECT_EQ(panel("Version"), QStringLiteral("PONT1.02"));
    EXPECT_FALSE(w->UpDateFlg());

    // OK writes back: the second data type, the group name in full width.
    PointFixtures::WhenShown<FileProp>([](FileProp* p) {
        // The cancelled dialog applied PONT1.02, so the second one opens on index 1. Going back to
        // 0 makes the type change once more.
        EXPECT_EQ(p->DataTypeList->currentIndex(), 1);
        p->DataTypeList->setCurrentIndex(0);
        // Capital and small letters, a digit and half-width kana, so the full-width conversion is
        // tested on each of these kinds.
        p->GroupName->setText(QStringLiteral("Abc1ｶﾅ"));
        p->Command1->click();
    });
    w->File_Prop_Click();
    EXPECT_EQ(w->Points().DataType, QStringLiteral("PONT1.01"));
    EXPECT_EQ(w->Points().GroupName, QStringLiteral("Ａｂｃ１カナ"));
    EXPECT_EQ(panel("GroupName"), QStringLiteral("Ａｂｃ１カナ"));
    EXPECT_EQ(w->Points().UpDate, QStringLiteral("2001/02/03 04:05:06"));
    EXPECT_EQ(General::DataVolFlg, 0);
    EXPECT_FALSE(w->Edit_AutoItem[1]->isEnabled());
    EXPECT_TRUE(w->UpDateFlg());

    // OK with nothing changed still marks the data changed.
    w->SetUpDateFlg(false);
    // The handler is called directly because the button stays disabled until something in the
    // dialog changes, and a click on a disabled button does nothing.
    PointFixtures::WhenShown<FileProp>([](FileProp* p) { p->Command1_Click(); });
    w->File_Prop_Click();
    EXPECT_TRUE(w->UpDateFlg());
    EXPECT_EQ(w->Points().GroupName, QStringLiteral("Ａｂｃ１カナ"));
    EXPECT_EQ(msg.count(), 0);
}

TEST_F(PointFilesTest, StatusPanelDoubleClickOpensTheProperties)
{
    fresh();
    bool shown = false;
    PointFixtures::WhenShown<FileProp>([&shown](FileProp* p) {
        // Set before the dialog is cancelled. The cancel is what lets the double click's
        // processing return to the test.
        shown = true;
        p->Command2->click();
    });
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    // Sent to the panel widget itself, so the test depends on the panel passing the double click
    // on to the editor.
    QApplication::sendEvent(w->StatusBar1->panel(QStringLiteral("Version")), &dbl);
    EXPECT_TRUE(shown);
}

TEST_F(PointFilesTest, AfterARefusedReadWhatIsSavedReadsBackWithTheEditorsType)
{
    // How the editor meets a file of another data type; then a point is
    // added and the data saved (Save, or Save As when there is no file).
    enum class How { Open, ReplacingDrop, AppendingDrop };
    struct Case {
        const char* name;
        How how;
        const char* defVol;
        const char* type;  // the type the saved file carries
    };
    // The last row sets DefVol to 1 but expects PONT1.01: an append must keep the type of the
    // editor's own file and not switch to the default for new data. In the other rows the type
    // follows DefVol.
    const Case cases[] = {
        {"open", How::Open, "0", "PONT1.01"},
        {"replacing drop", How::ReplacingDrop, "0", "PONT1.01"},
        {"replacing drop, volume 2", How::ReplacingDrop, "1", "PONT1.02"},
        {"appending drop", How::AppendingDrop, "1", "PONT1.01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins with an empty Point folder, so the foreign file is the single row the
        // selector can offer.
        QDir(pointDir).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(pointDir));
        pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + card + QStringLiteral("\nDefVol=") +
                    QLatin1String(c.defVol) + QLatin1Char('\n'));
        const QString own = pointFile(QStringLiteral("OWN.PNT"));
        const QString ng = pointFile(QStringLiteral("NG.PNT"));
        writeForeignFile(ng);
        // Created anew for each case, so the message count starts at zero and no unused answer
        // carries over.
        ScriptedMsgBox msg;
        ScriptedFileDialog dlg;
        if (c.how == How::AppendingDrop) {
            // The editor holds its own file of volume 1.
            General::PointList mine = Numbered(2);
            mine.DataType = QStringLiteral("PONT1.01");
            writeFile(own, mine);
            w = std::make_unique<Wendlock>();
            General::CommandFile = own;
            w->FirstActivation();
        } else {
            fresh();
        }
        msg.answer(Vb::OK);
        switch (c.how) {
        case How::Open: openFirstRow(); break;
        case How::ReplacingDrop: w->ListView1_Drop({ng}, Qt::NoModifier); break;
        case How::AppendingDrop: w->ListView1_Drop({ng}, Qt::ShiftModifier); break;
        }
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, NgMessage);
        if (c.how != How::AppendingDrop) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("地点登録データ - *NG*") + ng + QStringLiteral(" *NG* -"));
        }
        EXPECT_EQ(panel("Version"), QLatin1String(c.type));

        w->DataAdd();
        // After the refused append the editor still has its own file and saves there without a
        // dialog. After the other two it has none, so a name must be queued for Save As.
        const QString saved = c.how == How::AppendingDrop ? own : pointFile(QStringLiteral("SAVED.PNT"));
        if (c.how != How::AppendingDrop)
            dlg.choose(saved);
        w->File_Save_Click();
        dlg.expectAllUsed();
        General::PointList back;
        // Reading through the codec is the real proof: a file saved with a foreign type would be
        // refused here, as the dropped one was.
        ASSERT_TRUE(General::PointDataRead(back, saved));
        EXPECT_EQ(back.DataType, QLatin1String(c.type));
        EXPECT_EQ(back.PointName, w->Points().PointName);
        // The save went elsewhere, and the refused file still carries its own type.
        EXPECT_EQ(ReadAll(ng).left(8), QByteArray("TRAC1.00"));
        // The editor is destroyed while this case's scripted message box and dialog still exist,
        // since those end with the loop body.
        w.reset();
    }
}
