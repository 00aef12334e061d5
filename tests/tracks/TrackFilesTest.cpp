// The track editor's file commands: the first activation, new, open, save,
// save as with the backup, drops on the list and the data type.
#include "tests/tracks/TrackFilesFixture.h"

#include "core/FileTypes.h"
#include "core/MsgBox.h"
#include "core/TrackCodec.h"
#include "core/Settings.h"
#include "core/forms/KeyedStatusBar.h"
#include "tracks/forms/FileSelectForm2.h"

#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

using namespace TrackFiles;
using TestSupport::ReadAll;

namespace {

// The caption of an untitled track without changes. Changes switch it to another form that carries
// an update mark.
const QString kNew = QStringLiteral("走行軌跡 - 無題 -");
const QString kRefused = QStringLiteral("指定したデータファイルは不正です。");
const QString kFull = QStringLiteral("走行軌跡データは既に3000件登録されています。");
// The question before the open dialog. A replacing drop asks with the wording of kDropAsk instead,
// so the two are kept apart.
const QString kOpenAsk =
    QStringLiteral("データが変更されています。\rファイルを読み込むと変更したデータが破棄されますが\rよろしいですか？");
const QString kDropAsk =
    QStringLiteral("データが変更されています。\r終了すると変更したデータが保存されませんが\rよろしいですか？");

}  // namespace

// Drives the window's file commands directly, with scripted answers for messages and file dialogs.
// Answers have to be queued before the command that asks for them, and they are used in order.
class TrackFileCommandsTest : public TrackFilesTest {
protected:
    // The first activation without a command-line file: a new track.
    void startNew()
    {
        // The start work runs while FirstProc is set and clears it. Tests that go through several
        // rounds set FirstProc again so that this helper does the work anew.
        w->Form_Activate();
        ASSERT_FALSE(w->FirstProc);
    }

    // Opens path through the open dialog (the row of that file, then OK).
    void openThroughSelector(const QString& path, int fileType = 0)
    {
        // Has to be armed before DataFileOpen, which returns after the selector has closed. The
        // values are captured by copy because the callback runs later.
        WhenShown<FileSelectForm2>([path, fileType](FileSelectForm2* d) {
            // The type comes first because it decides which files are listed; a point file cannot
            // be found under the track type.
            d->FileType->setCurrentIndex(fileType);
            // The row is looked up by the full path, so path must be spelled as put() returned it.
            const int row = static_cast<int>(d->RowFiles().indexOf(path));
            ASSERT_GE(row, 0) << path.toStdString();
            d->FileList->setCurrentRow(row);
            d->OKCommand->click();
        });
        w->DataFileOpen();
    }
};

TEST_F(TrackFileCommandsTest, FirstActivationRegistersTheTypesAndStartsANewTrack)
{
    QTemporaryDir home;
    // The registration writes into the data home. It is pointed at a temporary folder for this one
    // call and then set back to the folder the test run uses.
    const QString testHome = FileTypes::DataHome();
    FileTypes::SetDataHomeForTest(home.path());
    General::DataLoading = true;  // as the window's load leaves them
    General::MapTransferring = true;
    w->Form_Activate();
    FileTypes::SetDataHomeForTest(testHome);

    // The registration leaves a MIME package and a desktop entry under the redirected home.
    EXPECT_TRUE(ReadAll(home.path() + QStringLiteral("/mime/packages/trelliswick.xml"))
                    .contains("application/x-quorvel-tracefileback"));
    EXPECT_TRUE(ReadAll(home.path() + QStringLiteral("/applications/trelliswick.desktop"))
                    .contains("MimeType=application/x-quorvel-pointfile;"));
    EXPECT_FALSE(w->FirstProc);
    EXPECT_FALSE(General::DataLoading);
    EXPECT_FALSE(General::MapTransferring);
    // One row "0001" at the default position.
    EXPECT_EQ(column(0), QStringList{"0001"});
    // The default position, 35 degrees 40 minutes 7 seconds and 62 eightieths north.
    EXPECT_EQ(w->Track().PosiDataNList, QStringList{"0FACBE33"});
    EXPECT_EQ(w->Track().PosiDataEList, QStringList{"3D6A90CD"});
    EXPECT_EQ(General::SelTraceIndex, 0);
    EXPECT_EQ(w->Track().DataType, QStringLiteral("TRAC1.00"));
    EXPECT_EQ(w->Track().GroupName, QStringLiteral("新規軌跡"));
    // A constant can be expected here because the tests run with a fixed clock; the proposed file
    // names rely on it as well.
    EXPECT_EQ(w->Track().UpDate, QStringLiteral("2026/12/31 12:34:56"));
    EXPECT_EQ(w->StatusBar1->panelText("Version"), QStringLiteral("TRAC1.00"));
    EXPECT_EQ(w->StatusBar1->panelText("GroupName"), QStringLiteral("新規軌跡"));
    EXPECT_EQ(w->TraceVolFlg, 0);
    EXPECT_EQ(w->windowTitle(), kNew);
    // The first row is part of the new track and does not count as a change by the user.
    EXPECT_FALSE(w->UpDateFlg());
    EXPECT_TRUE(General::TraceFilePath.isEmpty());

    // Only the first activation does this; changes are marked from now on.
    w->DataAdd();
    // A window is activated again whenever it regains the focus. Starting a new track then would
    // throw away the added row.
    w->Form_Activate();
    EXPECT_EQ(w->Model->rowCount(), 2);
    EXPECT_TRUE(w->UpDateFlg());
}

TEST_F(TrackFileCommandsTest, FirstActivationReadsTheCommandLineTrack)
{
    QTemporaryDir home;
    const QString testHome = FileTypes::DataHome();
    FileTypes::SetDataHomeForTest(home.path());
    const QString path = put(QStringLiteral("DRIVE.TRC"), TrackBytes(QStringLiteral("ドライブ"), 5));
    // The path is handed over through a global, which the first activation reads in place of
    // starting a new track.
    General::CommandFile = path;
    General::DataLoading = true;
    w->Form_Activate();
    FileTypes::SetDataHomeForTest(testHome);

    // A file to open registers nothing.
    EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/mime")));
    // The path is used up, so a later activation does not open the file again.
    EXPECT_TRUE(General::CommandFile.isEmpty());
    EXPECT_EQ(w->Model->rowCount(), 5);
    EXPECT_EQ(w->Track().PosiDataNList.last(), TrackTest::latOf(4));
    EXPECT_EQ(w->Track().GroupName, QStringLiteral("ドライブ"));
    EXPECT_EQ(w->StatusBar1->panelText("GroupName"), QStringLiteral("ドライブ"));
    EXPECT_EQ(General::TraceFilePath, path);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("走行軌跡 - ") + path + QStringLiteral(" -"));
    EXPECT_FALSE(General::DataLoading);
    EXPECT_FALSE(General::MapTransferring);
    EXPECT_FALSE(w->UpDateFlg());
}

TEST_F(TrackFileCommandsTest, NewThenSaveAsThenSaveKeepsTheFormerFileAsBackup)
{
    // One row from the new track and two added ones make the three records expected in the file.
    startNew();
    w->DataAdd();
    w->DataAdd();
    ASSERT_TRUE(w->UpDateFlg());

    // An untitled track asks for a name.
    dlg.choose(QStringLiteral("ROUTE.TRC"));
    // No current file is set, so Save takes the way of Save As and opens the dialog.
    w->File_Save_Click();
    ASSERT_EQ(dlg.count(), 1);
    const FileDialogRequest& r = dlg.last();
    EXPECT_EQ(r.action, 2);
    EXPECT_EQ(r.title, QStringLiteral("名前を付けて保存 (ﾌｱｲﾙ名は 英数字 8+3 形式)"));
    EXPECT_EQ(r.filter, QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ(*.trc)|*.trc|すべてのﾌｧｲﾙ (*.*)|*.*"));
    EXPECT_EQ(r.defaultExt, QStringLiteral(".trc"));
    EXPECT_EQ(r.flags, 6150);
    EXPECT_EQ(r.filename, QStringLiteral("T0cP11b2"));  // proposed from the clock
    // Both sides are made canonical because the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(canonical(r.directory), canonical(trace));
    // The folder offered by the dialog is also kept as the current card folder.
    EXPECT_EQ(canonical(General::CurCardPath), canonical(trace));

    const QString path = trace + QStringLiteral("/ROUTE.TRC");
    EXPECT_EQ(General::TraceFilePath, path);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("走行軌跡 - ") + path + QStringLiteral(" -"));
    EXPECT_FALSE(w->UpDateFlg());
    const QByteArray first = ReadAll(path);
    // The header takes 144 bytes and a row 8, so three rows make 168.
    ASSERT_EQ(first.size(), 144 + 8 * 3);
    // The row count is stored big-endian at offset 52 and has to agree with the rows that follow.
    EXPECT_EQ(first.mid(52, 4), CardFixtures::Be32(3));
    // Save As makes no backup.
    EXPECT_EQ(QDir(trace).entryList(QDir::Files), QStringList{"ROUTE.TRC"});

    // Save writes over the current file after copying it to x.trb.
    w->DataAdd();
    w->File_Save_Click();
    // Still one request: with a current file known, Save asks for no name.
    EXPECT_EQ(dlg.count(), 1);
    // The backup has a lower-case name although the track file is in capitals, which matters on a
    // file system that tells them apart. It holds the bytes from before this save.
    EXPECT_EQ(ReadAll(trace + QStringLiteral("/route.trb")), first);
    const QByteArray second = ReadAll(path);
    EXPECT_EQ(second.size(), 144 + 8 * 4);
    EXPECT_FALSE(w->UpDateFlg());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("走行軌跡 - ") + path + QStringLiteral(" -"));

    // The next save replaces the older backup; with OverWriteCheck 0 none is made.
    w->File_Save_Click();
    // There was no change since the last save, yet Save writes again and renews the backup. It
    // therefore now equals the four-row file.
    EXPECT_EQ(ReadAll(trace + QStringLiteral("/route.trb")), second);
    General::WriteSetting(QStringLiteral("OverWriteCheck"), QStringLiteral("0"));
    // Removed first, since a backup left by the earlier save would hide whether this one made
    // another.
    ASSERT_TRUE(QFile::remove(trace + QStringLiteral("/route.trb")));
    w->File_Save_Click();
    EXPECT_FALSE(QFileInfo::exists(trace + QStringLiteral("/route.trb")));
    // The setting stops the backup alone; the track itself is still saved.
    EXPECT_EQ(ReadAll(path).size(), 144 + 8 * 4);
}

TEST_F(TrackFileCommandsTest, SaveAsNameOutsideTheShortNameRules)
{
    startNew();
    w->DataAdd();
    // Yes chooses again (with a fresh proposal), No keeps the name.
    dlg.choose(QStringLiteral("MY TRACK.TRC")).choose(QStringLiteral("LONGNAME1.TRC"));
    // Each name brings two messages, one about what is wrong and one asking whether to choose
    // again. Yes rejects the first name, No accepts the second in spite of its length.
    msg.answer(Vb::OK).answer(Vb::Yes).answer(Vb::OK).answer(Vb::No);
    w->File_SaveAs_Click();
    ASSERT_EQ(msg.count(), 4);
    // The position counts from 1: the space in MY TRACK is the third character.
    EXPECT_EQ(msg.messages()[0].text, QStringLiteral("ﾌｧｲﾙ名に不正な文字が使用されています。\r"
                                                     "発見された不正な文字は 3文字目の [ ] です。\r\r"
                                                     "ファイル名：MY TRACK.TRC"));
    const QString again = QStringLiteral("ﾌｧｲﾙ名称の指定に誤りがあります。\r再度ﾌｧｲﾙ名を入力しますか？\r\r"
                                         "[いいえ]を選択するとこのままﾌｧｲﾙを作成しますが、\r"
                                         "ｶｰﾅﾋﾞｹﾞｰｼｮﾝで利用する場合にはﾌｧｲﾙ名称の変更が必要です。");
    EXPECT_EQ(msg.messages()[1].text, again);
    EXPECT_EQ(msg.messages()[1].style, Vb::YesNo);
    EXPECT_EQ(msg.messages()[3].text, again);
    ASSERT_EQ(dlg.count(), 2);
    // The proposal is made afresh for the second dialog and does not repeat the rejected name. It
    // equals the first because the clock stands still.
    EXPECT_EQ(dlg.requests()[1].filename, QStringLiteral("T0cP11b2"));
    const QString path = trace + QStringLiteral("/LONGNAME1.TRC");
    // Two rows: 144 + 8 * 2 = 160 bytes.
    EXPECT_EQ(ReadAll(path).size(), 144 + 16);
    EXPECT_EQ(General::TraceFilePath, path);
    // A name the user took back must not leave a file behind.
    EXPECT_FALSE(QFileInfo::exists(trace + QStringLiteral("/MY TRACK.TRC")));
}

TEST_F(TrackFileCommandsTest, CancelledOrFailedSavesKeepTheChangesUnsaved)
{
    const QString path = put(QStringLiteral("KEEP.TRC"), TrackBytes(QStringLiteral("保存"), 2));
    // Kept to prove that neither a failed nor a cancelled save touches the file on the card.
    const QByteArray before = ReadAll(path);
    General::CommandFile = path;
    w->Form_Activate();
    w->DataAdd();
    ASSERT_TRUE(w->UpDateFlg());
    const QString changed = w->windowTitle();

    // A write that fails (the file size limit holds for root too): the
    // backup copy fails first and says so, then the save.
    {
        // 100 bytes are less than the backup of 160 bytes and the new file of 168, so both writes
        // fail. The inner block ends the limit before the later saves, which have to succeed.
        CardFixtures::FileSizeLimit limit(100);
        msg.answer(Vb::OK).answer(Vb::OK);
        w->File_Save_Click();
    }
    ASSERT_EQ(msg.count(), 2);
    // A failed backup is reported but does not stop the save, which goes on to fail with a message
    // of its own.
    EXPECT_EQ(msg.messages()[0].text,
              QStringLiteral("バックアップファイルを作成できませんでした。\r") + trace + QStringLiteral("/keep.trb"));
    EXPECT_EQ(msg.last().title, QStringLiteral("ファイル書き込みエラー"));
    EXPECT_TRUE(w->UpDateFlg());
    EXPECT_EQ(w->windowTitle(), changed);
    // The old contents survive a failed write, so the target may not be emptied before the new
    // data is stored.
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(General::TraceFilePath, path);  // the next save tries again

    // A cancelled Save As.
    dlg.cancel();
    w->File_SaveAs_Click();
    EXPECT_TRUE(w->UpDateFlg());
    EXPECT_EQ(General::TraceFilePath, path);

    // A save stopped at the track-name question writes nothing.
    w->Track().GroupName = QStringLiteral("ＡＢＣＤＥＦＧＨＩＪＫ");
    // The name has eleven characters and ten are allowed. No declines the cut, and the OK answers
    // the message that follows.
    msg.answer(Vb::No).answer(Vb::OK);
    w->File_Save_Click();
    EXPECT_TRUE(w->UpDateFlg());
    EXPECT_EQ(ReadAll(path), before);

    // Cut to ten characters on Yes: saved, the panel shows the cut name.
    msg.answer(Vb::Yes);
    w->File_Save_Click();
    EXPECT_FALSE(w->UpDateFlg());
    // The cut drops the eleventh character and is stored in the track itself, so memory, panel and
    // file agree.
    EXPECT_EQ(w->Track().GroupName, QStringLiteral("ＡＢＣＤＥＦＧＨＩＪ"));
    EXPECT_EQ(w->StatusBar1->panelText("GroupName"), w->Track().GroupName);
    // The row added at the start has been waiting through the failures: three rows make 168 bytes.
    EXPECT_EQ(ReadAll(path).size(), 144 + 8 * 3);
}

TEST_F(TrackFileCommandsTest, SaveAsWithoutATraceFolder)
{
    struct Case {
        const char* name;
        bool cardIsAFile;  // a folder that cannot be made
        int answer;
        bool created;
    };
    // The answer No, the answer Yes, and Yes where the folder cannot be made.
    const Case cases[] = {{"no", false, Vb::No, false}, {"yes", false, Vb::Yes, true}, {"cannot", true, Vb::Yes, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString base = pf.file(QLatin1String(c.name));
        // An ordinary file in the place of the card folder makes it impossible to create Trace
        // below it, whatever rights the tests run with.
        if (c.cardIsAFile)
            TestSupport::WriteAll(base, "x");
        else
            QDir().mkpath(base);
        pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + base + QStringLiteral("\n"));
        const QString folder = base + QStringLiteral("/Trace");
        msg.clear();
        msg.answer(c.answer);
        // The failed creation brings a second message, which needs its own answer.
        if (c.cardIsAFile)
            msg.answer(Vb::OK);
        // The save dialog opens in all three cases, even when no Trace folder exists, so a cancel
        // is queued each time.
        dlg.cancel();
        w->File_SaveAs_Click();
        ASSERT_GE(msg.count(), 1);
        EXPECT_EQ(msg.messages()[0].text, QStringLiteral("走行軌跡データのパスが不正です。\r[") + folder +
                                              QStringLiteral("]\r地点登録データのフォルダーを作成しても宜しいですか？"));
        EXPECT_EQ(msg.messages()[0].style, Vb::YesNo | Vb::Question);
        EXPECT_EQ(msg.messages()[0].title, QStringLiteral("地点登録フォルダーの確認"));
        if (c.cardIsAFile) {
            ASSERT_EQ(msg.count(), 2);
            EXPECT_EQ(msg.messages()[1].text, QStringLiteral("走行軌跡データのパスを作成できませんでした。\r[") + folder +
                                                  QStringLiteral("]\rパスの設定とﾄﾞﾗｲﾌﾞ環境を確認して下さい。"));
            EXPECT_EQ(msg.messages()[1].style, Vb::Critical);
            EXPECT_EQ(msg.messages()[1].title, QStringLiteral("地点登録データのフォルダーエラー"));
        }
        EXPECT_EQ(QFileInfo(folder).isDir(), c.created);
        // Without a Trace folder the dialog starts in the fixture's base folder instead.
        EXPECT_EQ(canonical(dlg.last().directory), canonical(c.created ? folder : pf.path()));
    }
}

TEST_F(TrackFileCommandsTest, OpenReplacesTheTrackThroughTheSelector)
{
    startNew();
    const QString path = put(QStringLiteral("B.TRC"), TrackBytes(QStringLiteral("湾岸線"), 4));
    w->DataAdd();
    // With changes: No keeps everything, and shows no selector.
    msg.answer(Vb::No);
    // The question comes before the selector. No callback is armed here, as after No there is no
    // selector to close.
    w->DataFileOpen();
    EXPECT_EQ(msg.last().text, kOpenAsk);
    // No is the default button, so pressing Enter keeps the unsaved data.
    EXPECT_EQ(msg.last().style, Vb::YesNo | Vb::Question | Vb::DefaultButton2);
    EXPECT_EQ(w->Model->rowCount(), 2);

    // A cancelled selector keeps the data and its unsaved changes.
    msg.answer(Vb::Yes);
    // Answering Yes permits the replacement but does not yet carry it out: the data is dropped
    // when a file is chosen, not when the question is answered.
    WhenShown<FileSelectForm2>([](FileSelectForm2* d) { d->CancelCommand->click(); });
    w->DataFileOpen();
    EXPECT_EQ(w->Model->rowCount(), 2);
    EXPECT_TRUE(w->UpDateFlg());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Trelliswick - 無題 - *更新*"));

    msg.answer(Vb::Yes);
    // Set away from 0 so that the reset by the opened track can be seen.
    General::SelTraceIndex = 1;
    openThroughSelector(path);
    EXPECT_EQ(column(0), (QStringList{"0001", "0002", "0003", "0004"}));
    EXPECT_EQ(w->Track().PosiDataEList[3], TrackTest::lonOf(3));
    EXPECT_EQ(w->Track().GroupName, QStringLiteral("湾岸線"));
    EXPECT_EQ(General::TraceFilePath, path);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("走行軌跡 - ") + path + QStringLiteral(" -"));
    EXPECT_FALSE(w->UpDateFlg());
    EXPECT_EQ(General::SelTraceIndex, 0);
    EXPECT_FALSE(General::DataLoading);
    EXPECT_FALSE(General::MapTransferring);
}

TEST_F(TrackFileCommandsTest, RefusedOrDamagedFileLeavesNoCurrentFile)
{
    // A point file, and a track whose third position is out of range.
    QByteArray point(9312, '\0');
    // The data type in the first bytes is what makes the track reader refuse this file.
    CardFixtures::Put(point, 0, "PONT1.01");
    const QString pnt = put(QStringLiteral("HOME.PNT"), point);
    QByteArray damaged = TrackBytes(QStringLiteral("破損"), 4);
    // Row 2 starts at 144 + 16 = 160, longitude first. 0x80000000 is one past the largest signed
    // 32-bit value.
    CardFixtures::Put(damaged, 144 + 8 * 2, CardFixtures::Be32(0x80000000u));
    const QString bad = put(QStringLiteral("BAD.TRC"), damaged);

    struct Case {
        QString path;
        int fileType;
        QString message;
        QString title;
        int rows;
        QString caption;
    };
    // A wrong type is refused before any row is read and shows in the caption. Damage inside the
    // rows keeps the two rows read before it and leaves an untitled track; the 2 in its message is
    // the row index counted from 0.
    const Case cases[] = {
        {pnt, 2, kRefused, AppTitle, 0, QStringLiteral("走行軌跡 - *NG*") + pnt + QStringLiteral(" *NG* -")},
        {bad, 0, QStringLiteral("2:経度 データの読み込みでデータエラーが発生しました。\rエラー番号：6"),
         QStringLiteral("データエラー"), 2, kNew},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QByteArray before = ReadAll(c.path);
        // Each round starts from a fresh one-row track, which works because the end of the loop
        // sets FirstProc again.
        startNew();
        msg.clear();
        msg.answer(Vb::OK);
        openThroughSelector(c.path, c.fileType);
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, c.message);
        EXPECT_EQ(msg.last().style, Vb::Critical);
        EXPECT_EQ(msg.last().title, c.title);
        EXPECT_EQ(w->Model->rowCount(), c.rows);
        EXPECT_EQ(w->windowTitle(), c.caption);
        // The path is dropped in both cases, which is what sends the next save to the dialog.
        EXPECT_TRUE(General::TraceFilePath.isEmpty());
        EXPECT_FALSE(w->UpDateFlg());
        // Changes are marked again, and a save asks for a name instead of
        // writing the partial track over the file.
        EXPECT_FALSE(General::DataLoading);
        // A loading flag left set would keep this change from being marked.
        w->DataAdd();
        EXPECT_TRUE(w->UpDateFlg());
        dlg.cancel();
        w->File_Save_Click();
        EXPECT_EQ(dlg.last().action, 2);
        // The rejected file must keep its bytes, above all the damaged track, of which half was
        // loaded.
        EXPECT_EQ(ReadAll(c.path), before);
        // Unsaved changes would bring up the question before the next open, for which no answer is
        // queued.
        w->setUpDateFlg(false);
        w->FirstProc = true;
    }
}

TEST_F(TrackFileCommandsTest, DroppedFileCountAndKind)
{
    startNew();
    const QString a = put(QStringLiteral("A.TRC"), TrackBytes(QStringLiteral("A"), 3));
    // The contents are those of a valid track, so it is the extension alone that turns this drop
    // away.
    const QString p = put(QStringLiteral("P.PNT"), TrackBytes(QStringLiteral("P"), 3));

    msg.answer(Vb::OK);
    // The same path twice still counts as two files. The number is checked before anything is
    // opened.
    w->ListView1_DragDrop({a, a}, Qt::NoModifier);
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("ドラック＆ドロップで利用できるファイルは１つです。"));
    EXPECT_EQ(msg.last().style, Vb::Exclamation);

    // Another kind: nothing, no message, nothing left for a later activation.
    w->ListView1_DragDrop({p}, Qt::NoModifier);
    // An empty path, as from a drop that is not a local file, is passed over in the same silent
    // way.
    w->ListView1_DragDrop({QString()}, Qt::NoModifier);
    EXPECT_EQ(msg.count(), 1);
    // A path left here would be opened by the next activation, long after the drop was turned
    // away.
    EXPECT_TRUE(General::CommandFile.isEmpty());
    EXPECT_EQ(w->Model->rowCount(), 1);
    EXPECT_EQ(w->windowTitle(), kNew);
    EXPECT_TRUE(General::TraceFilePath.isEmpty());
}

TEST_F(TrackFileCommandsTest, ReplacingDropOnTheList)
{
    startNew();
    fill(50);
    // Makes 51 rows and marks the track as changed, which is what triggers the question.
    w->DataAdd();
    // A backup file is accepted like a track file.
    const QString ten = put(QStringLiteral("TEN.trb"), TrackBytes(QStringLiteral("十件"), 10));
    // With changes: No keeps the track.
    msg.answer(Vb::No);
    w->ListView1_DragDrop({ten}, Qt::NoModifier);
    EXPECT_EQ(msg.last().text, kDropAsk);
    EXPECT_EQ(msg.last().style, Vb::YesNo | Vb::Question | Vb::DefaultButton2);
    EXPECT_EQ(w->Model->rowCount(), 51);
    // Answering No must also forget the dropped path.
    EXPECT_TRUE(General::CommandFile.isEmpty());

    // Through the list's own drop event.
    msg.answer(Vb::Yes);
    // Drag events built by hand do not own their data. The object has to outlive both events and
    // is deleted by the test afterwards.
    auto* mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(ten)});
    // A drop reaches the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    // The list is a scroll area, so Qt delivers drags to its viewport and not to the list widget
    // itself.
    QCoreApplication::sendEvent(w->ListView1->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->ListView1->viewport(), &drop);
    delete mime;
    // The second message is the question again, so the real drop event takes the same way as the
    // direct call above.
    EXPECT_EQ(msg.count(), 2);
    EXPECT_EQ(column(0).first(), QStringLiteral("0001"));
    EXPECT_EQ(column(0).last(), QStringLiteral("0010"));
    EXPECT_EQ(w->Model->rowCount(), 10);
    EXPECT_EQ(General::TraceFilePath, ten);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("走行軌跡 - ") + ten + QStringLiteral(" -"));
    EXPECT_FALSE(w->UpDateFlg());
    EXPECT_TRUE(General::CommandFile.isEmpty());
}

TEST_F(TrackFileCommandsTest, AppendingDropStopsAt3000)
{
    startNew();
    fill(2990);
    const QString twenty = put(QStringLiteral("TWENTY.TRC"), TrackBytes(QStringLiteral("二十"), 20, "TRAC1.01"));
    // Any one of the three keys turns a drop into an append.
    for (Qt::KeyboardModifier key : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        SCOPED_TRACE(static_cast<int>(key));
        // The round before left 3000 rows, so the track is cut back to 2990 and ten of the twenty
        // rows fit again.
        fill(2990);
        w->setUpDateFlg(false);
        msg.clear();
        msg.answer(Vb::OK);
        w->ListView1_DragDrop({twenty}, key);
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, kFull);
        EXPECT_EQ(w->Model->rowCount(), 3000);
        // The first appended row comes right behind the old ones, without a gap or an overwritten
        // row.
        EXPECT_EQ(w->Track().PosiDataNList[2990], TrackTest::latOf(0));
        EXPECT_EQ(column(0).last(), QStringLiteral("3000"));
        // Name, data type and path are taken over from the appended file, although it was read
        // only in part.
        EXPECT_EQ(w->Track().GroupName, QStringLiteral("二十"));
        EXPECT_EQ(w->Track().DataType, QStringLiteral("TRAC1.01"));
        EXPECT_EQ(w->StatusBar1->panelText("Version"), QStringLiteral("TRAC1.01"));
        // TRAC1.01 gives 1, while TRAC1.00 gives 0.
        EXPECT_EQ(w->TraceVolFlg, 1);
        EXPECT_EQ(General::TraceFilePath, twenty);
        // Appending changes the data and marks it, unlike a replacing drop, after which track and
        // file agree.
        EXPECT_TRUE(w->UpDateFlg());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Trelliswick - ") + twenty + QStringLiteral(" - *更新*"));
    }
}

TEST_F(TrackFileCommandsTest, NewAsksAboutChanges)
{
    startNew();
    w->DataAdd();
    w->DataAdd();
    msg.answer(Vb::No);
    // With No the three rows and their change flag stay as they are.
    w->File_New_Click();
    EXPECT_EQ(msg.last().text, QStringLiteral("現在保持しているデータはすべて消去されます。\r\r消去してもよろしいですか？"));
    EXPECT_EQ(msg.last().style, Vb::YesNo | Vb::Exclamation | Vb::DefaultButton2);
    EXPECT_EQ(w->Model->rowCount(), 3);
    EXPECT_TRUE(w->UpDateFlg());

    // Yes: a new track, also after a file had been open.
    General::TraceFilePath = trace + QStringLiteral("/OLD.TRC");
    msg.answer(Vb::Yes);
    // The stale path set above has to go together with the rows.
    w->File_New_Click();
    EXPECT_EQ(column(0), QStringList{"0001"});
    EXPECT_FALSE(w->UpDateFlg());
    EXPECT_TRUE(General::TraceFilePath.isEmpty());
    EXPECT_EQ(w->windowTitle(), kNew);
    // Save then asks for a name rather than writing the former file.
    dlg.cancel();
    w->File_Save_Click();
    EXPECT_EQ(dlg.count(), 1);
    // The path was never a real file here, so its absence proves that Save did not fall back to
    // it.
    EXPECT_FALSE(QFileInfo::exists(trace + QStringLiteral("/OLD.TRC")));
}

TEST_F(TrackFileCommandsTest, DataTypeAndCaption)
{
    struct Case {
        const char* type;
        int vol;
        const char* caption;
        bool loadingCleared;
    };
    // Z in the last place still counts as a track type and differs from TRAC1.00 in the flag
    // alone. A type that does not begin like a track gets the NG caption and keeps the loading
    // flag.
    const Case cases[] = {{"TRAC1.00", 0, "走行軌跡 - /c/X.TRC -", true},
                          {"TRAC1.0Z", 1, "走行軌跡 - /c/X.TRC -", true},
                          {"PONT1.01", 1, "走行軌跡 - *NG*/c/X.TRC *NG* -", false}};
    // The path is used for the caption text alone, so no such file needs to exist.
    General::TraceFilePath = QStringLiteral("/c/X.TRC");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        w->Track().DataType = QLatin1String(c.type);
        w->DataTypeChange();
        EXPECT_EQ(w->TraceVolFlg, c.vol);
        EXPECT_EQ(w->StatusBar1->panelText("Version"), QLatin1String(c.type));
        // Set by hand before each call, so that clearing it for the track types can be told from
        // leaving it.
        General::DataLoading = true;
        w->SetGetFileInfo();
        // The expected captions are plain character arrays with Japanese text, so they need
        // decoding as UTF-8.
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(General::DataLoading, !c.loadingCleared);
    }
}

TEST_F(TrackFileCommandsTest, TrackNameChangeGoesFullWidthAndMarksTheData)
{
    startNew();
    // The name is changed in the track first and then announced, the order in which
    // GroupName_Change expects it.
    w->Track().GroupName = QStringLiteral("Route1ｶｲ");
    w->GroupName_Change();
    // Letters, digits and half-width katakana are all widened.
    EXPECT_EQ(w->Track().GroupName, QStringLiteral("Ｒｏｕｔｅ１カイ"));
    EXPECT_EQ(w->StatusBar1->panelText("GroupName"), w->Track().GroupName);
    EXPECT_TRUE(w->UpDateFlg());
}

TEST_F(TrackFileCommandsTest, FirstActivationLeavesAPointFileToThePointEditor)
{
    QTemporaryDir home;
    const QString testHome = FileTypes::DataHome();
    FileTypes::SetDataHomeForTest(home.path());
    General::CommandFile = QStringLiteral("/card/Point/HOME.PNT");
    w->Form_Activate();
    FileTypes::SetDataHomeForTest(testHome);
    // Unlike a track path, this one is left in place, so that the point editor can still pick it
    // up.
    EXPECT_EQ(General::CommandFile, QStringLiteral("/card/Point/HOME.PNT"));
    // Any file on the command line, also one this editor does not open, holds the registration
    // back.
    EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/mime")));
    // A new track rather than no data at all.
    EXPECT_EQ(column(0), QStringList{"0001"});
    EXPECT_EQ(w->windowTitle(), kNew);
    EXPECT_FALSE(w->FirstProc);
    EXPECT_FALSE(General::DataLoading);
}

TEST_F(TrackFileCommandsTest, CloseCommandAsksAboutChanges)
{
    startNew();
    w->DataAdd();
    msg.answer(Vb::No);
    w->File_End_Click();
    // After No the window is still registered and open.
    EXPECT_EQ(Windows::Find(Windows::TraceEditor), w);
    msg.answer(Vb::Yes);
    w->File_End_Click();
    // The closed window is deleted later through the event loop. None is running here, so the
    // pending deletion is delivered by hand before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Windows::Find(Windows::TraceEditor), nullptr);
    EXPECT_FALSE(General::TraceEditOpen);
    // The window no longer exists, so the fixture's pointer to it must not be used again.
    w = nullptr;
}

TEST_F(TrackFileCommandsTest, AfterARefusedReadWhatIsSavedReadsBackAsATrack)
{
    // A file named as a track that holds another data type.
    const QString ng = put(QStringLiteral("NG.TRC"), TrackBytes(QStringLiteral("他種"), 3, "PONT1.01"));
    const QString ngCaption = QStringLiteral("走行軌跡 - *NG*") + ng + QStringLiteral(" *NG* -");
    enum class How { Open, ReplacingDrop, AppendingDrop };
    // The three ways a file can reach the editor, each of which must leave it able to save a
    // readable track.
    const How hows[] = {How::Open, How::ReplacingDrop, How::AppendingDrop};
    for (How how : hows) {
        SCOPED_TRACE(static_cast<int>(how));
        // Written anew in each round so that the editor's own file has two rows when it is opened.
        const QString own = put(QStringLiteral("OWN.TRC"), TrackBytes(QStringLiteral("自分"), 2));
        // Lets startNew run the first activation again on the same window.
        w->FirstProc = true;
        // In the append round the activation opens this file instead of starting a new track.
        if (how == How::AppendingDrop)
            General::CommandFile = own;  // the editor holds its own file
        startNew();
        const QString caption = w->windowTitle();
        msg.clear();
        msg.answer(Vb::OK);
        switch (how) {
        case How::Open: openThroughSelector(ng); break;
        case How::ReplacingDrop: w->ListView1_DragDrop({ng}, Qt::NoModifier); break;
        case How::AppendingDrop: w->ListView1_DragDrop({ng}, Qt::ShiftModifier); break;
        }
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, kRefused);
        // The refused type must not stay in the track: the next save would write it into the file,
        // and that file would then be refused as well.
        EXPECT_EQ(w->Track().DataType, QStringLiteral("TRAC1.00"));
        EXPECT_EQ(w->StatusBar1->panelText("Version"), QStringLiteral("TRAC1.00"));
        if (how == How::AppendingDrop) {
            // Nothing was appended: the track, its file and caption stay.
            EXPECT_EQ(w->Model->rowCount(), 2);
            EXPECT_EQ(General::TraceFilePath, own);
            EXPECT_EQ(w->windowTitle(), caption);
            EXPECT_FALSE(w->UpDateFlg());
        } else {
            // A refused replacement shows the file as NG but does not make it the current file.
            EXPECT_EQ(w->windowTitle(), ngCaption);
            EXPECT_TRUE(General::TraceFilePath.isEmpty());
        }

        w->DataAdd();
        // In the append round Save writes straight to the editor's own file. The other rounds have
        // no current file and need a name from the dialog.
        const QString saved = how == How::AppendingDrop ? own : trace + QStringLiteral("/SAVED.TRC");
        if (how != How::AppendingDrop)
            dlg.choose(saved);
        w->File_Save_Click();
        General::TrackList back;
        // Reads with the program's own reader, which accepts the file only if type and rows are in
        // order.
        ASSERT_TRUE(General::TraceDataRead(back, saved));
        EXPECT_EQ(back.DataType, QStringLiteral("TRAC1.00"));
        EXPECT_EQ(back.count(), w->Track().count());
        // The refused file still begins with its own type, so no save went to it.
        EXPECT_EQ(ReadAll(ng).left(8), QByteArray("PONT1.01"));
        // Keeps the next round from being asked about unsaved changes, which would upset the
        // message count.
        w->setUpDateFlg(false);
    }
    // Both queued names were asked for, so the two replacing rounds did go through the save
    // dialog.
    dlg.expectAllUsed();
}
