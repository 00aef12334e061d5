// The track file selector FileSelectForm2 and the file properties dialog
// FileProp2.
#include "tests/tracks/TrackFilesFixture.h"
#include "tests/support/WhenShown.h"

#include "core/MsgBox.h"
#include "core/forms/DirListBox.h"
#include "core/forms/KeyedStatusBar.h"
#include "tracks/forms/FileProp2.h"
#include "tracks/forms/FileSelectForm2.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMouseEvent>
#include <QPushButton>

using namespace TrackFiles;
using TestSupport::FaultyFileQuestion;
using TestSupport::ReadAll;
using TestSupport::Rows;

// Adds nothing of its own: put(), msg, trace, pf and the editor window w are inherited. What most
// of these tests watch is General::SelectFileName, through which the dialog answers its caller: a
// path after OK, an empty string after Cancel or the close box.
class TrackSelectorTest : public TrackFilesTest {};

TEST_F(TrackSelectorTest, ListsTrackFilesByTheirStoredName)
{
    // With no bytes at all this file counts as faulty: the listing asks about it and leaves it out
    // of the rows whichever button answers.
    const QString empty = put(QStringLiteral("A.TRC"), QByteArray());
    const QString good = put(QStringLiteral("B.TRC"), TrackBytes(QStringLiteral("首都高速"), 3));
    // A file no track file at all is listed with whatever its bytes hold.
    QByteArray junk(100, 'x');
    // The explicit size of 5 keeps the zero byte after JUNK. The row expected below is just
    // "JUNK", so the name has to end at that zero and not run on into the x bytes behind it.
    CardFixtures::Put(junk, 72, QByteArray("JUNK\0", 5));
    const QString odd = put(QStringLiteral("c.trc"), junk);
    // A long name before a short file: the short file's name is not the
    // long one left over in the buffer.
    put(QStringLiteral("D.TRC"), QByteArray(50, '\0'));
    const QString back = put(QStringLiteral("x.trb"), TrackBytes(QStringLiteral("予備"), 1));

    // The answer has to be there before the dialog is made, because the first listing, and with it
    // the question, runs in the constructor.
    msg.answer(Vb::No);
    FileSelectForm2 d;
    ASSERT_EQ(msg.count(), 1);  // asked once as the dialog opens
    EXPECT_EQ(msg.last().text, FaultyFileQuestion(empty));
    EXPECT_EQ(msg.last().style, Vb::YesNo | Vb::Exclamation | Vb::DefaultButton1);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("走行軌跡ﾌｧｲﾙを開く"));
    EXPECT_EQ(d.FileType->currentText(), QStringLiteral("軌跡ﾌｧｲﾙ(*.trc)"));
    EXPECT_EQ(canonical(d.Dir->path()), canonical(trace));
    // Four files match *.trc but three are listed, as the empty one is dropped even after No. The
    // blank third row is D.TRC: its 50 bytes end before offset 72, where the junk file has its
    // name.
    EXPECT_EQ(Rows(d.FileList), (QStringList{"首都高速", "JUNK", ""}));
    EXPECT_EQ(d.RowFiles().first(), good);
    EXPECT_EQ(d.FileList->currentRow(), 0);
    EXPECT_EQ(d.NameLabel->text(), good);
    EXPECT_TRUE(d.OKCommand->isEnabled());
    EXPECT_FALSE(d.OKCommand->isDefault());
    EXPECT_FALSE(d.CancelCommand->isDefault());

    // Another row, then OK answers its path.
    d.FileList->setCurrentRow(1);
    EXPECT_EQ(d.NameLabel->text(), odd);
    d.OKCommand->click();
    EXPECT_EQ(General::SelectFileName, odd);

    // The backups; every listing asks about the empty file again.
    d.FileType->setCurrentIndex(1);
    EXPECT_EQ(Rows(d.FileList), QStringList{"予備"});
    EXPECT_EQ(d.RowFiles(), QStringList{back});
    msg.answer(Vb::Yes);
    d.FileType->setCurrentIndex(0);
    // One question at opening and one on coming back to the first entry. The backup listing in
    // between adds none, because A.TRC does not match its filter.
    EXPECT_EQ(msg.count(), 2);
    EXPECT_FALSE(QFileInfo::exists(empty));
    EXPECT_EQ(Rows(d.FileList), (QStringList{"首都高速", "JUNK", ""}));
}

TEST_F(TrackSelectorTest, EmptyFolderAndCancel)
{
    FileSelectForm2 d;
    EXPECT_EQ(d.FileList->count(), 0);
    EXPECT_FALSE(d.OKCommand->isEnabled());
    EXPECT_TRUE(d.NameLabel->text().isEmpty());
    // A leftover value, so that an empty string afterwards can only come from Cancel clearing it.
    General::SelectFileName = QStringLiteral("old");
    d.CancelCommand->click();
    EXPECT_TRUE(General::SelectFileName.isEmpty());
}

TEST_F(TrackSelectorTest, CloseBoxAnswersAsCancel)
{
    put(QStringLiteral("B.TRC"), TrackBytes(QStringLiteral("首都高速"), 3));
    FileSelectForm2 d;
    d.show();
    General::SelectFileName = QStringLiteral("left over");
    d.close();
    EXPECT_TRUE(General::SelectFileName.isEmpty());

    // Through the open command: nothing is read, the changes stay.
    w->Form_Activate();
    w->DataAdd();
    msg.answer(Vb::Yes);
    General::SelectFileName = trace + QStringLiteral("/B.TRC");
    // The closing is arranged before DataFileOpen(), since the dialog opens inside that call and
    // is finished when it returns.
    WhenShown<FileSelectForm2>([](FileSelectForm2* s) { s->close(); });
    w->DataFileOpen();
    // B.TRC holds three points, so a count of 3 here would mean that it was read in spite of the
    // closed dialog.
    EXPECT_EQ(w->Model->rowCount(), 2);
    EXPECT_TRUE(w->UpDateFlg());
    EXPECT_TRUE(General::TraceFilePath.isEmpty());
}

TEST_F(TrackSelectorTest, AFileThatCannotBeDeletedIsOfferedOnce)
{
    // The files of this folder are empty and cannot be deleted, even by root.
    const QString folder = QStringLiteral("/proc/sys/kernel/random");
    if (!QFileInfo(folder).isDir())
        GTEST_SKIP() << "no " << folder.toStdString();
    FileSelectForm2 d;
    // Keyed by the message text, which names the file, so this counts the questions per file and
    // not in total.
    QMap<QString, int> asked;
    const MsgBoxHandler old = SetMsgBoxHandler([&asked](const QString& text, int, const QString&) {
        asked[text] += 1;
        // A dialog that asked again and again would never end.
        return asked[text] > 3 ? static_cast<int>(Vb::No) : static_cast<int>(Vb::Yes);
    });
    // The files there end in neither .trc nor .trb, hence the third entry. It is chosen before the
    // folder, so that the folder is listed with that filter from the start.
    d.FileType->setCurrentIndex(2);
    d.Dir->setPath(folder);
    // The handler refers to the local map, so the earlier one has to be back before the test is
    // left. The assertion that follows can leave it at once.
    SetMsgBoxHandler(old);
    // With an empty map the loop below would pass without having checked anything.
    ASSERT_FALSE(asked.isEmpty());
    for (auto it = asked.cbegin(); it != asked.cend(); ++it)
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    EXPECT_EQ(d.FileList->count(), 0);
}

TEST_F(TrackSelectorTest, MissingTraceFolderIsOfferedForCreation)
{
    QDir(trace).removeRecursively();
    msg.answer(Vb::Yes);
    {
        FileSelectForm2 d;
        EXPECT_EQ(msg.last().title, QStringLiteral("地点登録フォルダーの確認"));
        EXPECT_TRUE(QFileInfo(trace).isDir());
        EXPECT_EQ(canonical(d.Dir->path()), canonical(trace));
    }
    // The block has destroyed the first dialog, so the second one starts again from a missing
    // folder, this time with No as the answer.
    QDir(trace).removeRecursively();
    msg.answer(Vb::No);
    FileSelectForm2 d;
    EXPECT_FALSE(QFileInfo::exists(trace));
    // After No the card path becomes the fixture's own folder, and the selector lists that in
    // place of the missing one.
    EXPECT_EQ(canonical(General::CurCardPath), canonical(pf.path()));
    EXPECT_EQ(canonical(d.Dir->path()), canonical(pf.path()));
}

TEST_F(TrackSelectorTest, BackupOpenedAsATrack)
{
    w->Form_Activate();
    const QString back = put(QStringLiteral("route.trb"), TrackBytes(QStringLiteral("予備"), 2));
    WhenShown<FileSelectForm2>([](FileSelectForm2* s) {
        // No .trc file exists here, so OK is off until the backups are listed; click() on a
        // disabled button does nothing. The new listing makes its first row current, which is why
        // no row has to be chosen before OK.
        s->FileType->setCurrentIndex(1);
        s->OKCommand->click();
    });
    w->DataFileOpen();
    EXPECT_EQ(w->Model->rowCount(), 2);
    EXPECT_EQ(w->Track().GroupName, QStringLiteral("予備"));
    EXPECT_EQ(General::TraceFilePath, back);
}

// ------------------------------------------------------------ FileProp2

class TrackPropertiesTest : public TrackFilesTest {
protected:
    // The base class has to run first, as it provides w. The mark is cleared last, so that a mark
    // found later in a test comes from the dialog and not from filling the track.
    void SetUp() override
    {
        TrackFilesTest::SetUp();
        w->Form_Activate();
        fill(3);
        w->setUpDateFlg(false);
    }
};

TEST_F(TrackPropertiesTest, FilledFromTheEditor)
{
    struct Case {
        const char* type;
        int entry;
    };
    for (const Case c : {Case{"TRAC1.00", 0}, Case{"TRAC1.01", 1}}) {
        SCOPED_TRACE(c.type);
        w->Track().DataType = QLatin1String(c.type);
        w->DataTypeChange();
        // These start with values that differ from the expected ones, so the checks fail if the
        // dialog never appears and the lambda does not run.
        int entry = -1;
        QString name, update, count;
        bool okEnabled = true;
        WhenShown<FileProp2>([&](FileProp2* d) {
            entry = d->DataTypeList->currentIndex();
            name = d->GroupName->text();
            update = d->UpDate->text();
            count = d->CountText->text();
            okEnabled = d->Command1->isEnabled();
            d->Command2->click();
        });
        w->File_Prop_Click();
        EXPECT_EQ(entry, c.entry);
        EXPECT_EQ(name, QStringLiteral("新規軌跡"));
        EXPECT_EQ(update, QStringLiteral("2026/12/31 12:34:56"));
        EXPECT_EQ(count, QStringLiteral("3"));
        EXPECT_FALSE(okEnabled);
        // Cancel changes nothing (the data type is applied again).
        EXPECT_EQ(w->Track().DataType, QLatin1String(c.type));
        // The entry number and TraceVolFlg go together: "TRAC1.00" gives 0 for both and "TRAC1.01"
        // gives 1.
        EXPECT_EQ(w->TraceVolFlg, c.entry);
        EXPECT_FALSE(w->UpDateFlg());
    }
}

TEST_F(TrackPropertiesTest, OkWritesTheHeaderBackAndMarksTheData)
{
    w->Track().DataType = QStringLiteral("TRAC1.01");
    w->DataTypeChange();
    WhenShown<FileProp2>([](FileProp2* d) {
        // Entry 1 is already current for "TRAC1.01", so Qt reports no change here. It is the new
        // name that enables OK.
        d->DataTypeList->setCurrentIndex(1);
        d->GroupName->setText(QStringLiteral("Ring2"));
        EXPECT_TRUE(d->Command1->isEnabled());
        d->Command1->click();
    });
    w->File_Prop_Click();
    // Either entry stands for "TRAC1.00".
    EXPECT_EQ(w->Track().DataType, QStringLiteral("TRAC1.00"));
    EXPECT_EQ(w->TraceVolFlg, 0);
    EXPECT_EQ(w->StatusBar1->panelText("Version"), QStringLiteral("TRAC1.00"));
    // The name is stored in full-width characters: the five half-width ones of "Ring2" come back
    // as five wide ones.
    EXPECT_EQ(w->Track().GroupName, QStringLiteral("Ｒｉｎｇ２"));
    EXPECT_EQ(w->StatusBar1->panelText("GroupName"), QStringLiteral("Ｒｉｎｇ２"));
    EXPECT_EQ(w->Track().UpDate, QStringLiteral("2026/12/31 12:34:56"));
    EXPECT_TRUE(w->UpDateFlg());

    // OK with nothing changed still marks the data; the panel's double
    // click opens the dialog too.
    w->setUpDateFlg(false);
    WhenShown<FileProp2>([](FileProp2* d) {
        // A click on the entry list enables OK.
        EXPECT_FALSE(d->Command1->isEnabled());
        // Emitted by hand because QComboBox sends activated() for a choice by the user, not for
        // setCurrentIndex().
        Q_EMIT d->DataTypeList->activated(0);
        EXPECT_TRUE(d->Command1->isEnabled());
        d->Command1->click();
    });
    QLabel* panel = w->StatusBar1->panel(QStringLiteral("Version"));
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), panel->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &dbl);
    EXPECT_TRUE(w->UpDateFlg());
    EXPECT_EQ(w->Track().GroupName, QStringLiteral("Ｒｉｎｇ２"));
}

TEST_F(TrackPropertiesTest, EnterInTheNameMovesOnInsteadOfPressingOk)
{
    FileProp2 d(w);
    d.show();
    d.GroupName->setFocus();
    d.GroupName->setText(QStringLiteral("X"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(d.GroupName, &enter);
    // Had Enter pressed OK, the dialog would be closed and the name replaced; the edited text must
    // stay in the box alone.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(w->Track().GroupName, QStringLiteral("新規軌跡"));
    d.Command2->click();
    EXPECT_FALSE(w->UpDateFlg());
}

TEST_F(TrackPropertiesTest, TheHintArrowStandsOverTheTenthFullWidthCharacter)
{
    FileProp2 d(w, w);
    d.show();
    // Lets the layout settle; before that the positions and widths measured below would not be the
    // final ones.
    QCoreApplication::processEvents();
    const QFontMetrics box = d.GroupName->fontMetrics();
    const int one = box.horizontalAdvance(QChar(0x3042));
    const int arrow = d.Label16_2->fontMetrics().horizontalAdvance(QChar(0x2193));
    // The arrow is taken to be the first glyph of its label, so its middle is the label's left
    // edge plus half the glyph's width. Both edges are mapped to the dialog to make them
    // comparable.
    const int arrowMiddle = d.Label16_2->mapTo(&d, QPoint(0, 0)).x() + arrow / 2;
    const int boxLeft = d.GroupName->mapTo(&d, QPoint(0, 0)).x();
    // Between the ninth and the end of the tenth character (the box's frame
    // and margin come first).
    EXPECT_GE(arrowMiddle - boxLeft, 9 * one);
    // The 8 pixels allow for frame and margin. With a character 12 pixels wide the arrow's middle
    // may lie from 108 to 128 pixels right of the box's left edge.
    EXPECT_LE(arrowMiddle - boxLeft, 10 * one + 8);
    EXPECT_GE(d.GroupName->width(), 10 * one);
    EXPECT_TRUE(d.Label16_2->font().bold());
    // Saves a picture of the dialog to the path in this variable; when it is unset the test only
    // measures.
    if (qEnvironmentVariableIsSet("TRELLIS_GRAB"))
        d.grab().save(qEnvironmentVariable("TRELLIS_GRAB"));
}

TEST_F(TrackSelectorTest, ADoubleClickOrEnterOnAFileDoesWhatOkDoes)
{
    put(QStringLiteral("A.TRC"), TrackBytes(QStringLiteral("一"), 1));
    const QString second = put(QStringLiteral("B.TRC"), TrackBytes(QStringLiteral("二"), 2));
    // Rows count from 0, so row one is B.TRC. Key_Enter with the keypad modifier is the Enter key
    // of the number pad, which Qt tells apart from Key_Return.
    TestSupport::ExpectActivatingRowOneOpens<FileSelectForm2>(second, Qt::Key_Enter, Qt::KeypadModifier);
}
