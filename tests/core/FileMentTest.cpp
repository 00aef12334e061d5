/*
 * Runs the FileMent window against real point and track files built byte by byte, then checks its
 * controls, the files on disk, the messages shown and the stored settings. The card folder and its
 * CardPath entry have to be in place before a FileMent is constructed, because the constructor
 * already looks up the Point folder and fills the lists. From then on the tests act through the
 * widgets: a kind choice refills the rows, a row choice fills the path label and the preview, and
 * a button works on the chosen row. Dialog and message answers are queued before the click or
 * constructor that asks for them.
 */
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Settings.h"
#include "core/Sjis.h"
#include "core/forms/DirListBox.h"
#include "core/forms/FileListBox.h"
#include "core/forms/FileMent.h"
#include "tests/support/Scripted.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/WhenShown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using TestSupport::ProgramFolder;
using TestSupport::ReadAll;
using TestSupport::ScriptedFileDialog;
using TestSupport::ScriptedMsgBox;
using TestSupport::WriteAll;

namespace {

// Overwrites bytes in place, so the buffer must already reach pos plus the length of the bytes;
// the builders below allocate their full size first.
void Put(QByteArray& b, int pos, const QByteArray& bytes)
{
    for (int i = 0; i < bytes.size(); ++i)
        b[pos + i] = bytes[i];
}

// A point file of the card: 112-byte header, 100 records of 92 bytes.
QByteArray PointFile(const QString& group, const QStringList& names)
{
    // 112 + 100 * 92 = 9312: all 100 records are present however few names are given. The zero
    // fill also ends each text that is written later.
    QByteArray b(9312, '\0');
    Put(b, 0, "PONT1.01");
    // The count and the group name are each stored twice, 32 bytes apart: the count at 51 and 83,
    // the name at 52 and 84.
    b[51] = static_cast<char>(names.size());
    b[83] = static_cast<char>(names.size());
    Put(b, 52, Sjis::Encode(group));
    Put(b, 84, Sjis::Encode(group));
    for (int k = 0; k < names.size(); ++k) {
        // Record 1 starts at 112 + 92 = 204, which puts its name at 236. An encoded name may take
        // at most 60 bytes before it runs into the next record.
        const int r = 112 + 92 * k;
        b[r + 1] = static_cast<char>(k);
        b[r + 5] = static_cast<char>(0xFF);
        Put(b, r + 32, Sjis::Encode(names[k]));
    }
    return b;
}

// A track file: 144-byte header, 8 bytes per position.
QByteArray TrackFile(const QString& name, int positions)
{
    QByteArray b(144 + 8 * positions, '\0');
    Put(b, 0, "TRAC1.00");
    for (int pos : {52, 100}) {
        // The count is stored high byte first, at 54 and 55 and again at 102 and 103. The 261
        // positions of the card's DRIVE.TRC are 0x0105, so both bytes are in use: 1 and 5.
        b[pos + 2] = static_cast<char>(positions >> 8);
        b[pos + 3] = static_cast<char>(positions & 0xFF);
    }
    Put(b, 72, Sjis::Encode(name));
    Put(b, 120, Sjis::Encode(name));
    for (int k = 0; k < positions; ++k)
        b[144 + 8 * k + 1] = 0x7F;  // non-zero positions
    return b;
}

using TestSupport::Rows;

// A card with a Point folder holding every kind of file.
struct Card {
    ProgramFolder pf;
    QString point;
    Card()
    {
        QDir(pf.path()).mkpath(QStringLiteral("card/Point"));
        point = pf.file(QStringLiteral("card/Point"));
        // CardPath names the parent folder; the window has to add Point by itself.
        pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + pf.file(QStringLiteral("card")) + QStringLiteral("\n"));
        // The extensions differ in case on purpose (A.PNT, b.pnt, drive.Trb), so a pattern such as
        // *.trc only finds its files when case is ignored.
        WriteAll(file("A.PNT"), PointFile(QStringLiteral("東京"), {QStringLiteral("自宅"), QStringLiteral("会社")}));
        WriteAll(file("b.pnt"), PointFile(QStringLiteral("大阪"), {QStringLiteral("駅")}));
        WriteAll(file("old.pnb"), PointFile(QStringLiteral("控え"), {QStringLiteral("港"), QStringLiteral("山"), QStringLiteral("川")}));
        WriteAll(file("DRIVE.TRC"), TrackFile(QStringLiteral("箱根"), 261));
        WriteAll(file("drive.Trb"), TrackFile(QStringLiteral("日光"), 3));
        WriteAll(file("notes.txt"), "just text");
    }
    QString file(const char* name) const { return point + QLatin1Char('/') + QString::fromUtf8(name); }
};

}  // namespace

TEST(FileMent, ListsEachKindByPatternWithNamesAndPreviews)
{
    Card card;
    FileMent f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("ﾌｧｲﾙの保守"));
    EXPECT_EQ(General::CurCardPath, card.point);
    // The window moves the whole process into the Point folder, not just its own folder box.
    EXPECT_EQ(QDir::currentPath(), card.point);
    EXPECT_EQ(f.Dir->path(), card.point);
    // The file box supplies the matching names but stays hidden; the user sees FileList, which
    // shows the name stored inside each file. The window is never shown here, so visibility is
    // asked relative to it.
    EXPECT_FALSE(f.File->isVisibleTo(&f));
    EXPECT_EQ(f.FileType->count(), 5);
    EXPECT_EQ(f.FileType->itemText(2), QStringLiteral("走行軌跡ﾌｧｲﾙ(*.trc)"));

    // The files and names lists run in parallel: row n of FileList stands for entry n of the file
    // box.
    struct Case {
        int kind;
        QStringList files;
        QStringList names;
        QStringList preview;  // of the first row
    };
    // Kind 4 lists everything. There notes.txt has no stored name yet keeps an empty row, without
    // which the rows after it would point at the wrong files. DRIVE.TRC and drive.Trb differ only
    // in the extension when case is ignored, so Trb sorts first.
    const Case cases[] = {
        {0, {"A.PNT", "b.pnt"}, {"東京", "大阪"}, {"自宅", "会社"}},
        {1, {"old.pnb"}, {"控え"}, {"港", "山", "川"}},
        {2, {"DRIVE.TRC"}, {"箱根"}, {}},
        {3, {"drive.Trb"}, {"日光"}, {}},
        {4, {"A.PNT", "b.pnt", "drive.Trb", "DRIVE.TRC", "notes.txt", "old.pnb"}, {"東京", "大阪", "日光", "箱根", "", "控え"}, {"自宅", "会社"}},
    };
    for (const Case& c : cases) {
        // A combo box sends no change signal when the index is already set, so the first pass
        // checks what the constructor left for kind 0.
        f.FileType->setCurrentIndex(c.kind);
        EXPECT_EQ(f.File->pattern(), FileMent::Pattern(c.kind));
        EXPECT_EQ(f.File->fileNames(), c.files) << c.kind;
        EXPECT_EQ(Rows(f.FileList), c.names) << c.kind;
        // A change of kind chooses the first row by itself, which is what fills the label and the
        // preview checked next.
        EXPECT_EQ(f.FileList->currentRow(), 0) << c.kind;
        EXPECT_EQ(f.NameLabel->text(), card.point + QLatin1Char('/') + c.files.first()) << c.kind;
        EXPECT_EQ(Rows(f.InfoList), c.preview) << c.kind;
    }
    // Choosing another row previews that file; a text file previews nothing
    // of the file before it.
    f.FileList->setCurrentRow(4);
    EXPECT_EQ(f.NameLabel->text(), card.file("notes.txt"));
    EXPECT_EQ(Rows(f.InfoList), QStringList());
    // Row 5 is old.pnb and fills the preview again, so that the track file in row 2, which has no
    // point names, has something to clear.
    f.FileList->setCurrentRow(5);
    EXPECT_EQ(Rows(f.InfoList), (QStringList{"港", "山", "川"}));
    f.FileList->setCurrentRow(2);
    EXPECT_EQ(Rows(f.InfoList), QStringList());
}

TEST(FileMent, ShortFilesNeverShowThePreviousFilesData)
{
    Card card;
    // Eight bytes replace eight, so the length stays 20: a valid signature, but no group name at
    // 52 and no record at 112.
    WriteAll(card.file("c.pnt"), QByteArray(20, 'x').replace(0, 8, "PONT1.01"));  // ends before the group name
    FileMent f;
    // The short file still gets a row, with an empty name instead of the name read before it.
    EXPECT_EQ(Rows(f.FileList), (QStringList{"東京", "大阪", ""}));
    // A.PNT has to be previewed first; after an empty preview, the empty list expected below would
    // prove nothing.
    f.FileList->setCurrentRow(0);
    f.FileList->setCurrentRow(2);
    EXPECT_EQ(f.NameLabel->text(), card.file("c.pnt"));
    EXPECT_EQ(Rows(f.InfoList), QStringList());
}

TEST(FileMent, EmptyFolderAndPointFolderOfARootCardPath)
{
    ProgramFolder pf;
    QDir(pf.path()).mkpath(QStringLiteral("card/POINT"));
    // A card path ending in a separator, and the folder in capitals.
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + pf.file(QStringLiteral("card/")) + QStringLiteral("\n"));
    FileMent f;
    // The result has a single separator and the spelling found on disk, POINT, although the window
    // looks for the folder regardless of case.
    EXPECT_EQ(General::CurCardPath, pf.file(QStringLiteral("card/POINT")));
    EXPECT_EQ(f.FileList->count(), 0);
    EXPECT_EQ(f.InfoList->count(), 0);
    // With no row chosen the label is empty; it does not show the bare folder path.
    EXPECT_EQ(f.NameLabel->text(), QString());
}

TEST(FileMent, CardWithoutPointFolderOpensInTheProgramFolder)
{
    ProgramFolder pf;
    QDir(pf.path()).mkpath(QStringLiteral("card"));
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + pf.file(QStringLiteral("card")) + QStringLiteral("\n"));
    // The message comes from the FileMent constructor, so its answer must be waiting before the
    // window exists.
    ScriptedMsgBox msg;
    msg.answer(Vb::OK);
    FileMent f;
    ASSERT_EQ(msg.count(), 1);
    // The path quoted is the Point folder that was looked for, not the CardPath setting, which
    // does exist.
    EXPECT_EQ(msg.last().text, QStringLiteral("PCｶｰﾄﾞのパスが不正です。\r[") + pf.file(QStringLiteral("card/Point")) +
                                   QStringLiteral("]\rパスの設定とﾄﾞﾗｲﾌﾞ環境を確認して下さい。"));
    EXPECT_EQ(msg.last().style, Vb::Critical);
    EXPECT_EQ(msg.last().title, QStringLiteral("PCカードのパスエラー"));
    // The shared card path, the current folder of the process and the folder box all fall back
    // together and must agree.
    EXPECT_EQ(General::CurCardPath, pf.path());
    EXPECT_EQ(QDir::currentPath(), pf.path());
    EXPECT_EQ(f.Dir->path(), pf.path());
}

TEST(FileMent, PreviewSwitchWritesTheSettingAtOnce)
{
    Card card;
    FileMent f;
    EXPECT_TRUE(f.FileViewCheck->isChecked());
    // The "?" default would come back if the key were absent, so this shows that a value is stored
    // as soon as the window is open.
    EXPECT_EQ(General::GetSetting(QStringLiteral("FileView"), QStringLiteral("?")), QStringLiteral("1"));
    f.FileViewCheck->click();
    EXPECT_EQ(General::GetSetting(QStringLiteral("FileView"), QStringLiteral("?")), QStringLiteral("0"));
    EXPECT_FALSE(f.InfoList->isVisibleTo(&f));
    // Without the preview a row choice shows no names.
    f.FileList->setCurrentRow(1);
    EXPECT_EQ(f.NameLabel->text(), card.file("b.pnt"));
    EXPECT_EQ(Rows(f.InfoList), (QStringList{"自宅", "会社"}));  // left from before, hidden
    f.FileViewCheck->click();
    EXPECT_EQ(General::GetSetting(QStringLiteral("FileView"), QStringLiteral("?")), QStringLiteral("1"));
    EXPECT_TRUE(f.InfoList->isVisibleTo(&f));
    EXPECT_GT(f.FileList->width(), 0);

    // A stored "0" starts with the preview off.
    FileMent g;
    // The stored value is "1" again by now, so g opens with the preview on and this click stores
    // "0" for h to read.
    g.FileViewCheck->click();
    FileMent h;
    EXPECT_FALSE(h.FileViewCheck->isChecked());
    EXPECT_EQ(h.InfoList->count(), 0);
}

TEST(FileMent, CopyAndMove)
{
    Card card;
    FileMent f;
    ScriptedFileDialog dlg;
    // Kept as the reference, since later steps try to copy and move this file onto itself.
    const QByteArray a = ReadAll(card.file("A.PNT"));

    // Copy into a new file.
    dlg.choose(card.file("copy.pnt"));
    f.CopyCommand->click();
    const FileDialogRequest& r = dlg.last();
    EXPECT_EQ(r.action, 2);
    EXPECT_EQ(r.title, QStringLiteral("コピー先のファイル名"));
    EXPECT_EQ(r.filter, QStringLiteral("地点ﾌｧｲﾙ(*.PNT)|*.PNT|軌跡ﾌｧｲﾙ(*.TRC)|*.TRC|すべてのﾌｧｲﾙ (*.*)|*.*"));
    EXPECT_EQ(r.flags, 6150);
    EXPECT_EQ(r.filename, QString());
    EXPECT_EQ(r.directory, card.point);
    EXPECT_EQ(ReadAll(card.file("copy.pnt")), a);
    EXPECT_EQ(ReadAll(card.file("A.PNT")), a);
    // The new file is listed without any action by the user, so the copy must reread the folder.
    EXPECT_EQ(f.File->fileNames(), (QStringList{"A.PNT", "b.pnt", "copy.pnt"}));

    // Cancel changes nothing.
    dlg.cancel();
    f.CopyCommand->click();
    EXPECT_EQ(f.File->fileNames(), (QStringList{"A.PNT", "b.pnt", "copy.pnt"}));

    // Copy over another existing file replaces it.
    f.FileList->setCurrentRow(1);
    dlg.choose(card.file("copy.pnt"));
    f.CopyCommand->click();
    EXPECT_EQ(ReadAll(card.file("copy.pnt")), ReadAll(card.file("b.pnt")));

    // Copy and move onto the file itself (also by a case variant) leave it in place.
    f.FileList->setCurrentRow(0);
    // On a case-sensitive file system a.pnt would be a separate file, so comparing the paths
    // exactly would let the copy create a second file and the move rename the first.
    for (const char* self : {"A.PNT", "a.pnt"}) {
        dlg.choose(card.file(self));
        f.CopyCommand->click();
        EXPECT_EQ(ReadAll(card.file("A.PNT")), a) << self;
        // The copy may have reread the list, so the row is chosen again before the move.
        f.FileList->setCurrentRow(0);
        dlg.choose(card.file(self));
        f.MoveCommand->click();
        EXPECT_EQ(ReadAll(card.file("A.PNT")), a) << self;
        EXPECT_FALSE(QFileInfo::exists(card.file("a.pnt"))) << self;
        f.FileList->setCurrentRow(0);
    }

    // Move to another folder: the source goes, the kind stays.
    QDir(card.pf.path()).mkpath(QStringLiteral("elsewhere"));
    f.FileType->setCurrentIndex(2);
    // Stops the test if another file is chosen, because the move below acts on whatever the label
    // names.
    ASSERT_EQ(f.NameLabel->text(), card.file("DRIVE.TRC"));
    const QByteArray track = ReadAll(card.file("DRIVE.TRC"));
    dlg.choose(card.pf.file(QStringLiteral("elsewhere/moved.trc")));
    f.MoveCommand->click();
    EXPECT_EQ(dlg.last().title, QStringLiteral("移動先のファイル名"));
    EXPECT_FALSE(QFileInfo::exists(card.file("DRIVE.TRC")));
    EXPECT_EQ(ReadAll(card.pf.file(QStringLiteral("elsewhere/moved.trc"))), track);
    EXPECT_EQ(f.FileType->currentIndex(), 2);
    EXPECT_EQ(f.File->pattern(), QStringLiteral("*.trc"));
    // DRIVE.TRC was the only match for *.trc; drive.Trb belongs to another kind, so the list ends
    // up empty while the kind is kept.
    EXPECT_EQ(f.FileList->count(), 0);

    // A move that cannot write its target keeps the source and says so.
    f.FileType->setCurrentIndex(0);
    ScriptedMsgBox msg;
    msg.answer(Vb::OK);
    // The folder does not exist, so the target cannot be created. The source may go only after the
    // target has been written.
    const QString nowhere = card.pf.file(QStringLiteral("no/such/folder/x.pnt"));
    dlg.choose(nowhere);
    f.MoveCommand->click();
    EXPECT_EQ(ReadAll(card.file("A.PNT")), a);
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("ファイルを移動できませんでした。\r") + card.file("A.PNT") +
                                   QStringLiteral("\r→ ") + nowhere);
    EXPECT_EQ(msg.last().style, Vb::Critical);
    dlg.expectAllUsed();
}

TEST(FileMent, DeleteAsksFirstWithNoAsTheDefault)
{
    Card card;
    FileMent f;
    f.FileType->setCurrentIndex(2);
    ScriptedMsgBox msg;
    // The answers are used in order: No for the first click, which must keep the file, and Yes for
    // the second.
    msg.answer(Vb::No).answer(Vb::Yes);
    f.DelCommand->click();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text,
              QStringLiteral("ファイル：") + card.file("DRIVE.TRC") + QStringLiteral("\r\rを削除してもよろしいですか？"));
    // The second button of a Yes/No box is No, so pressing Enter without reading keeps the file.
    EXPECT_EQ(msg.last().style, Vb::YesNo | Vb::Critical | Vb::DefaultButton2);
    EXPECT_EQ(msg.last().title, QStringLiteral("地点データの削除"));
    EXPECT_TRUE(QFileInfo::exists(card.file("DRIVE.TRC")));

    f.DelCommand->click();
    EXPECT_FALSE(QFileInfo::exists(card.file("DRIVE.TRC")));
    EXPECT_EQ(f.FileType->currentIndex(), 2);
    EXPECT_EQ(f.FileList->count(), 0);
    EXPECT_EQ(f.NameLabel->text(), QString());

    // Nothing chosen: nothing to ask.
    f.DelCommand->click();
    // The count is still 2 after the third click, so no box was opened for an empty list.
    EXPECT_EQ(msg.count(), 2);
    msg.expectAllUsed();
}
