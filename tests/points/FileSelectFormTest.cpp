// The point editor's open dialog over a temporary card folder: the listing by
// group name, the preview, the patterns and the offer to delete files of the
// wrong size.
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/PointCodec.h"
#include "core/Settings.h"
#include "core/forms/DirListBox.h"
#include "core/forms/Twips.h"
#include "points/forms/FileSelectForm.h"
#include "tests/points/PointFixtures.h"
#include "tests/support/Scripted.h"
#include "tests/support/WhenShown.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

using PointFixtures::Make;
using PointFixtures::Numbered;
using PointFixtures::Row;
using TestSupport::FaultyFileQuestion;
using TestSupport::ReadAll;
using TestSupport::Rows;
using TestSupport::ScriptedMsgBox;
using TestSupport::WriteAll;

namespace {

// Builds the open dialog over a temporary card folder and checks what it lists, previews and
// leaves in General::SelectFileName. The fixture creates the Point folder and the ini entry before
// each test, and writeFile puts real point files there through the codec. Listing already happens
// in the constructor, so files, settings and scripted answers have to be ready before a
// FileSelectForm is built. SelectFileName is global, and several tests give it a known value first
// so that an old one cannot pass for the dialog's answer.
class FileSelectFormTest : public ::testing::Test {
protected:
    TestSupport::ProgramFolder pf;
    TestSupport::ServiceRecorder rec;
    QString card, pointDir;

    void SetUp() override
    {
        card = pf.file(QStringLiteral("card"));
        pointDir = card + QStringLiteral("/Point");
        ASSERT_TRUE(QDir().mkpath(pointDir));
        pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + card + QLatin1Char('\n'));
    }
    QString file(const QString& name) const { return pointDir + QLatin1Char('/') + name; }
    void writeFile(const QString& name, General::PointList l, const QString& group)
    {
        // l is a copy, so setting the group name does not touch the caller's list.
        l.GroupName = group;
        ASSERT_TRUE(General::PointDataWrite(l, file(name)));
    }
};

}  // namespace

TEST_F(FileSelectFormTest, ListsByGroupNamePreviewsAndFollowsThePattern)
{
    // One byte short is enough to count as the wrong size.
    WriteAll(file(QStringLiteral("A.PNT")), QByteArray(General::PointFileSize - 1, '\0'));
    writeFile(QStringLiteral("B.PNT"), Make({Row("い"), Row("ろ"), Row("は")}), QStringLiteral("ＢＢＢ"));
    writeFile(QStringLiteral("big.pnt"), Numbered(100), QStringLiteral("ビッグ"));
    QByteArray big = ReadAll(file(QStringLiteral("big.pnt")));
    // Byte 51 holds the number of points. The file keeps its 100 records and its size, so it is
    // still listed.
    big[51] = static_cast<char>(120);  // more than the file has room for
    WriteAll(file(QStringLiteral("big.pnt")), big);
    writeFile(QStringLiteral("c.pnb"), Numbered(1), QStringLiteral("バックアップ"));
    writeFile(QStringLiteral("zero.PNT"), Numbered(0), QStringLiteral("ゼロ"));
    WriteAll(file(QStringLiteral("notes.txt")), QByteArray(100, 'x'));

    ScriptedMsgBox msg;
    // Queued before the dialog is built, because the question comes from the constructor.
    msg.answer(Vb::No);
    FileSelectForm f;
    // The file of the wrong size is offered for deletion once, Yes the default.
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, FaultyFileQuestion(file(QStringLiteral("A.PNT"))));
    EXPECT_EQ(msg.last().style, Vb::YesNo | Vb::Exclamation | Vb::DefaultButton1);
    EXPECT_EQ(msg.last().title, AppTitle);
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("A.PNT"))));

    EXPECT_EQ(f.windowTitle(), QStringLiteral("地点登録ﾌｧｲﾙを開く"));
    EXPECT_FALSE(f.OKCommand->isDefault());
    EXPECT_FALSE(f.CancelCommand->isDefault());
    EXPECT_EQ(f.FileType->currentText(), QStringLiteral("地点ﾌｧｲﾙ(*.pnt)"));
    EXPECT_EQ(QFileInfo(f.Dir->path()).canonicalFilePath(), QFileInfo(pointDir).canonicalFilePath());
    // A.PNT is missing although it was not deleted: answering No leaves the file on disk but not
    // in the list.
    EXPECT_EQ(Rows(f.FileList), (QStringList{"ＢＢＢ", "ビッグ", "ゼロ"}));
    EXPECT_EQ(f.RowFile(0), file(QStringLiteral("B.PNT")));
    EXPECT_EQ(f.FileList->currentRow(), 0);
    EXPECT_EQ(f.NameLabel->text(), file(QStringLiteral("B.PNT")));
    EXPECT_EQ(Rows(f.InfoList), (QStringList{"い", "ろ", "は"}));
    EXPECT_TRUE(f.OKCommand->isEnabled());

    // A count byte above 100 shows at most 100 names; a count of 0 none, and
    // the file can still be chosen.
    f.FileList->setCurrentRow(1);
    EXPECT_EQ(f.InfoList->count(), FileSelectForm::MaxPreview);
    EXPECT_EQ(f.InfoList->item(99)->text(), QStringLiteral("P099"));
    f.FileList->setCurrentRow(2);
    EXPECT_EQ(f.InfoList->count(), 0);
    EXPECT_EQ(f.NameLabel->text(), file(QStringLiteral("zero.PNT")));
    EXPECT_TRUE(f.OKCommand->isEnabled());

    // The backups by their group names.
    f.FileType->setCurrentIndex(1);
    EXPECT_EQ(Rows(f.FileList), QStringList{"バックアップ"});
    // The faulty file does not match the backup pattern, so this listing asks nothing.
    EXPECT_EQ(msg.count(), 1);

    // Every file: only point files and backups are offered for deletion; the
    // text file of another size is just not listed.
    msg.answer(Vb::No);
    f.FileType->setCurrentIndex(2);
    // The answer No is not remembered: a new listing that includes A.PNT asks again. A deletion
    // that failed is treated differently, as a later test shows.
    ASSERT_EQ(msg.count(), 2);
    EXPECT_EQ(msg.last().text, FaultyFileQuestion(file(QStringLiteral("A.PNT"))));
    EXPECT_EQ(Rows(f.FileList), (QStringList{"ＢＢＢ", "ビッグ", "バックアップ", "ゼロ"}));

    f.FileList->setCurrentRow(2);
    // Cleared so that the path found below can only come from the OK button.
    General::SelectFileName.clear();
    f.OKCommand->click();
    EXPECT_EQ(General::SelectFileName, file(QStringLiteral("c.pnb")));
    EXPECT_EQ(f.result(), QDialog::Accepted);
    msg.expectAllUsed();
}

TEST_F(FileSelectFormTest, DeletingAFileOfTheWrongSizeListsAgain)
{
    WriteAll(file(QStringLiteral("SHORT.PNT")), QByteArray(112, '\0'));
    writeFile(QStringLiteral("GOOD.PNT"), Numbered(2), QStringLiteral("よい"));
    ScriptedMsgBox msg;
    msg.answer(Vb::Yes);
    FileSelectForm f;
    // One question only: the listing made after the deletion finds no other file of the wrong
    // size.
    EXPECT_EQ(msg.count(), 1);
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("SHORT.PNT"))));
    EXPECT_EQ(Rows(f.FileList), QStringList{"よい"});
    EXPECT_EQ(Rows(f.InfoList), (QStringList{"P000", "P001"}));
    msg.expectAllUsed();
}

// The handler swaps the file for a folder of the same name at the moment the question is asked.
// The dialog then gets Yes but cannot delete, and must not repeat the question each time it lists.
TEST_F(FileSelectFormTest, AFailedDeletionIsNotOfferedAgainWhileTheDialogIsOpen)
{
    const QString bad = file(QStringLiteral("BAD.PNT"));
    const QByteArray badBytes(500, '\x01');
    WriteAll(bad, badBytes);
    writeFile(QStringLiteral("GOOD.PNT"), Numbered(1), QStringLiteral("よい"));

    // The answer Yes comes while a folder has taken the file's place, so the
    // deletion fails (for root too).
    int asked = 0;
    // A handler of its own is needed here, because the scripted one only gives answers and cannot
    // change the folder in between.
    MsgBoxHandler previous = SetMsgBoxHandler([&](const QString& text, int, const QString&) {
        ++asked;
        EXPECT_EQ(text, FaultyFileQuestion(bad));
        QFile::rename(bad, bad + QStringLiteral(".aside"));
        QDir().mkdir(bad);
        return int(Vb::Yes);
    });
    {
        FileSelectForm f;
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(Rows(f.FileList), QStringList{"よい"});
        // The file is back; listing again asks nothing about it.
        ASSERT_TRUE(QDir().rmdir(bad));
        ASSERT_TRUE(QFile::rename(bad + QStringLiteral(".aside"), bad));
        // Lists twice more, once directly and once by changing the pattern. BAD.PNT has the wrong
        // size both times, so only the dialog's memory of the failure keeps it quiet.
        f.ListFiles();
        f.FileType->setCurrentIndex(2);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(Rows(f.FileList), QStringList{"よい"});
        EXPECT_EQ(ReadAll(bad), badBytes);
    }
    // Put back before the scripted box takes over, as the lambda refers to local variables of this
    // test.
    SetMsgBoxHandler(previous);

    // A new dialog asks again.
    ScriptedMsgBox msg;
    msg.answer(Vb::No);
    FileSelectForm again;
    EXPECT_EQ(msg.count(), 1);
}

TEST_F(FileSelectFormTest, EmptyFolderCancelAndTheCloseBoxAnswerEmpty)
{
    ScriptedMsgBox msg;
    {
        FileSelectForm f;
        EXPECT_EQ(f.FileList->count(), 0);
        // With no file there is nothing to open, so OK is off; in the add dialog the same button
        // stays on.
        EXPECT_FALSE(f.OKCommand->isEnabled());
        EXPECT_TRUE(f.NameLabel->text().isEmpty());
        General::SelectFileName = QStringLiteral("/stale");
        f.CancelCommand->click();
        EXPECT_TRUE(General::SelectFileName.isEmpty());
    }
    writeFile(QStringLiteral("ONE.PNT"), Numbered(1), QStringLiteral("ひとつ"));
    General::SelectFileName = QStringLiteral("/stale");
    FileSelectForm f;
    // Set up before exec(), which returns only once the dialog has been closed.
    PointFixtures::WhenShown<FileSelectForm>([](FileSelectForm* d) { d->close(); });
    EXPECT_EQ(f.exec(), QDialog::Rejected);
    EXPECT_TRUE(General::SelectFileName.isEmpty());
    EXPECT_EQ(msg.count(), 0);
}

TEST_F(FileSelectFormTest, PreviewSwitchFollowsAndWritesFileView)
{
    writeFile(QStringLiteral("ONE.PNT"), Numbered(1), QStringLiteral("ひとつ"));
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + card + QStringLiteral("\nFileView=0\n"));
    FileSelectForm f;
    EXPECT_FALSE(f.FileViewCheck->isChecked());
    EXPECT_TRUE(f.InfoList->isHidden());
    // Without the preview the file list is almost twice as wide, 5775 twips against 2955.
    EXPECT_EQ(f.FileList->width(), Twips::ToPixels(5775));
    EXPECT_EQ(f.InfoList->count(), 0);
    // Building the dialog must leave the stored value alone; only the click below writes it.
    EXPECT_EQ(General::GetSetting(QStringLiteral("FileView"), QString()), QStringLiteral("0"));

    f.FileViewCheck->click();
    EXPECT_FALSE(f.InfoList->isHidden());
    EXPECT_EQ(f.FileList->width(), Twips::ToPixels(2955));
    EXPECT_EQ(General::GetSetting(QStringLiteral("FileView"), QString()), QStringLiteral("1"));
    // The names show from the next row click on.
    EXPECT_EQ(f.InfoList->count(), 0);
    // Row 0 is already current, so selecting it again would signal no change; the handler is
    // called directly.
    f.FileList_Click(0);
    EXPECT_EQ(Rows(f.InfoList), QStringList{"P000"});
}

// Answers the question both ways. After No, the dialog works in the program folder and creates
// nothing; after Yes, the folder exists and becomes the working directory.
TEST_F(FileSelectFormTest, AMissingPointFolderIsOfferedForCreation)
{
    ASSERT_TRUE(QDir(pointDir).removeRecursively());
    const QString question = QStringLiteral("地点登録データのパスが不正です。\r[") + pointDir +
                             QStringLiteral("]\r地点登録データのフォルダーを作成しても宜しいですか？");
    ScriptedMsgBox msg;
    msg.answer(Vb::No);
    {
        FileSelectForm f;
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, question);
        EXPECT_EQ(msg.last().title, QStringLiteral("地点登録フォルダーの確認"));
        EXPECT_EQ(General::CurCardPath, pf.path());
        EXPECT_EQ(QFileInfo(f.Dir->path()).canonicalFilePath(), QFileInfo(pf.path()).canonicalFilePath());
        EXPECT_FALSE(QFileInfo::exists(pointDir));
    }
    msg.answer(Vb::Yes);
    FileSelectForm f;
    EXPECT_EQ(msg.count(), 2);
    EXPECT_TRUE(QFileInfo(pointDir).isDir());
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(), QFileInfo(pointDir).canonicalFilePath());
    // Both sides are resolved to canonical paths, so a temporary folder reached through a link
    // still compares equal.
    EXPECT_EQ(QFileInfo(f.Dir->path()).canonicalFilePath(), QFileInfo(pointDir).canonicalFilePath());
    msg.expectAllUsed();
}

TEST_F(FileSelectFormTest, ThePointFolderIsFoundInAnyLetterCase)
{
    writeFile(QStringLiteral("ONE.PNT"), Numbered(1), QStringLiteral("ひとつ"));
    // Renamed only after the file is written, because file() spells the folder "Point".
    ASSERT_TRUE(QDir(card).rename(QStringLiteral("Point"), QStringLiteral("POINT")));
    ScriptedMsgBox msg;
    FileSelectForm f;
    EXPECT_EQ(msg.count(), 0);
    EXPECT_EQ(General::CurCardPath, card + QStringLiteral("/POINT"));
    EXPECT_EQ(Rows(f.FileList), QStringList{"ひとつ"});
}

TEST_F(FileSelectFormTest, ADoubleClickOrEnterOnAFileDoesWhatOkDoes)
{
    writeFile(QStringLiteral("A.PNT"), Numbered(1), QStringLiteral("えー"));
    writeFile(QStringLiteral("B.PNT"), Numbered(1), QStringLiteral("びー"));
    // Row 1 is B.PNT. The dialog opens with row 0 chosen, so getting B.PNT shows that the
    // activated row counts.
    TestSupport::ExpectActivatingRowOneOpens<FileSelectForm>(file(QStringLiteral("B.PNT")), Qt::Key_Return, Qt::NoModifier);
}
