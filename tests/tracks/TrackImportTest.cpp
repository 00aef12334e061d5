// The MapFan II track import dialog over fixture .trk files: the file's
// order and the reversed order, the list controls, the start folder and the
// track limit.
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/forms/DirListBox.h"
#include "core/forms/FileListBox.h"
#include "tests/support/Scripted.h"
#include "tracks/forms/FileInport2.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using TestSupport::WriteAll;

namespace {

// A .trk file: a header line, then one "latitude,longitude" line per
// position in 1/256 arc-second, each line 20 bytes, so that the record
// count (length - 4) / 20 is the number of positions.
QByteArray trk(const QList<QPair<qint64, qint64>>& positions)
{
    // The four header bytes are the 4 in the record count formula.
    QByteArray b = "TR\r\n";
    for (const auto& [lat, lon] : positions) {
        // Eight digits, a comma, nine digits and CR LF make 20 bytes, as in "32256000,128102400"
        // plus the line end. 32256000 is 35 * 3600 * 256.
        const QByteArray line = QByteArray::number(lat).rightJustified(8, '0') + ',' +
                                QByteArray::number(lon).rightJustified(9, '0') + "\r\n";
        // rightJustified pads but does not cut, so a number with too many digits would lengthen
        // the line and shift each record after it.
        EXPECT_EQ(line.size(), 20);
        b += line;
    }
    return b;
}

// The track coordinate of a .trk value: 1/256 to 1/2048 arc-second.
QString trc(qint64 v) { return QString::number(v * 8, 16).toUpper().rightJustified(8, QLatin1Char('0')); }

// P1, P2, P3: 35°N + 0, 1, 2 seconds, 139°E + 0, 2, 4 seconds.
const QList<QPair<qint64, qint64>> kThree = {
    {32256000, 128102400}, {32256256, 128102912}, {32256512, 128103424}};

// Each test gets its own MapFan folder with four files and a track of five rows. The dialog works
// on the track it is given by reference, so results are read from that track after the click.
class TrackImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mapFan = pf.file(QStringLiteral("mapfan"));
        QDir().mkpath(mapFan + QStringLiteral("/routes"));
        // The setting names the program, while the dialog starts in the folder that holds it. It
        // has to be written before a dialog is constructed, because the constructor settles the
        // start folder.
        pf.writeIni(QStringLiteral("[Settings]\nMapFanPath=") + mapFan + QStringLiteral("/MapFan.exe\n"));
        WriteAll(mapFan + QStringLiteral("/three.trk"), trk(kThree));
        // The capital extension shows that the *.trk pattern ignores letter case.
        WriteAll(mapFan + QStringLiteral("/UPPER.TRK"), trk({kThree[1]}));
        // Only the header: (4 - 4) / 20 gives no positions.
        WriteAll(mapFan + QStringLiteral("/notes.txt"), "TR\r\n");
        // Three bytes, shorter than even the header, which must also count as no positions.
        WriteAll(mapFan + QStringLiteral("/tiny.trk"), "1,2");
        // The editor's track before the import.
        for (int i = 0; i < 5; ++i) {
            // Names run from "0001" to "0005". Five rows against the three in the file make it
            // visible whether an import replaces the rows or appends to them.
            track.PointName << QStringLiteral("%1").arg(i + 1, 4, 10, QLatin1Char('0'));
            track.PosiDataNList << QStringLiteral("0FACBE33");
            track.PosiDataEList << QStringLiteral("3D6A90CD");
        }
    }

    // Clicks the file of that name; false when the list lacks it.
    static bool clickFile(FileInport2& d, const QString& name)
    {
        const int row = static_cast<int>(d.File->fileNames().indexOf(name));
        if (row < 0)
            return false;
        // The row is set before the handler is called, so that the click acts on the wanted file.
        d.File->setListIndex(row);
        d.File_Click();
        return true;
    }

    TestSupport::ProgramFolder pf;
    TestSupport::ScriptedMsgBox msg;
    QString mapFan;
    General::TrackList track;
};

}  // namespace

TEST_F(TrackImportTest, LoadOpensInTheMapFanFolder)
{
    FileInport2 d(track);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("MapFanⅡからのインポート <軌跡データ>"));
    EXPECT_EQ(d.StartFolder(), mapFan);
    // The constructor also moves the process's current folder. The canonical path is compared
    // because a temporary folder may be reached through a symbolic link.
    EXPECT_EQ(QDir::currentPath(), QDir(mapFan).canonicalPath());
    EXPECT_EQ(d.Dir->path(), mapFan);
    EXPECT_EQ(d.File->path(), mapFan);
    EXPECT_EQ(d.FileType->currentIndex(), 0);
    EXPECT_EQ(d.FileType->itemText(0), QStringLiteral("MapFanⅡ軌跡ﾌｧｲﾙ(*.trk)"));
    EXPECT_EQ(d.FileType->itemText(1), QStringLiteral("すべてのﾌｧｲﾙ(*.*)"));
    // Letter case does not matter to the pattern.
    EXPECT_EQ(d.File->fileNames(), (QStringList{"three.trk", "tiny.trk", "UPPER.TRK"}));
    // The start folder alone selects no file, so there is nothing to import yet.
    EXPECT_FALSE(d.OKCommand->isEnabled());
    EXPECT_TRUE(d.Option1[0]->isChecked());
    EXPECT_EQ(d.Option1[0]->text(), QStringLiteral("順方向"));
    EXPECT_EQ(d.Option1[1]->text(), QStringLiteral("逆方向"));
    EXPECT_EQ(d.OKCommand->text(), QStringLiteral("ｲﾝﾎﾟｰﾄ(&I)"));
    EXPECT_EQ(d.CancelCommand->text(), QStringLiteral("ｷｬﾝｾﾙ(&C)"));
    EXPECT_TRUE(d.OKCommand->isDefault());
    EXPECT_EQ(msg.count(), 0);
}

TEST_F(TrackImportTest, ImportsInTheFilesOrderOrReversed)
{
    // The order holds indexes into kThree: option 0 keeps the file's order, option 1 expects
    // position 2 first and position 0 last.
    struct Case {
        int option;
        QList<int> order;
    } cases[] = {{0, {0, 1, 2}}, {1, {2, 1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // Each case starts from a fresh copy with five rows, and the fixture's track stays
        // unchanged for the GroupName comparison below.
        General::TrackList t = track;
        FileInport2 d(t);
        d.Option1[c.option]->setChecked(true);
        ASSERT_TRUE(clickFile(d, QStringLiteral("three.trk")));
        // click() on a disabled button does nothing, so this is settled before the button is used.
        ASSERT_TRUE(d.OKCommand->isEnabled());
        d.OKCommand->click();
        // The dialog is never executed modally; the button's handler sets the result directly.
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(msg.count(), 0);
        QStringList n, e;
        for (int j : c.order) {
            n << trc(kThree[j].first);
            e << trc(kThree[j].second);
        }
        EXPECT_EQ(t.PosiDataNList, n);
        EXPECT_EQ(t.PosiDataEList, e);
        // The names are numbered anew from 0001 in either direction; they do not travel with the
        // reversed positions.
        EXPECT_EQ(t.PointName, (QStringList{"0001", "0002", "0003"}));
        // The dialog's own lists hold the file as read.
        EXPECT_EQ(d.Lists.PosiDataNList.first(), QStringLiteral("0F618000"));
        // The header fields are not the import's.
        EXPECT_EQ(t.GroupName, track.GroupName);
    }
}

TEST_F(TrackImportTest, AFileWithoutPositionsEmptiesTheTrack)
{
    // An empty file is not an error: the dialog accepts without a message and the five old rows
    // are gone.
    FileInport2 d(track);
    ASSERT_TRUE(clickFile(d, QStringLiteral("tiny.trk")));
    d.OKCommand->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(track.count(), 0);
    EXPECT_TRUE(track.PointName.isEmpty());
    EXPECT_EQ(msg.count(), 0);
}

TEST_F(TrackImportTest, CancelLeavesTheTrack)
{
    // A full copy, so that the comparison covers the whole track and not only the positions.
    const General::TrackList before = track;
    FileInport2 d(track);
    ASSERT_TRUE(clickFile(d, QStringLiteral("three.trk")));
    d.CancelCommand->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(track, before);
}

TEST_F(TrackImportTest, ChangingFolderOrTypeDisablesTheImportUntilAFileIsClicked)
{
    FileInport2 d(track);
    ASSERT_TRUE(clickFile(d, QStringLiteral("three.trk")));
    EXPECT_TRUE(d.OKCommand->isEnabled());
    // Into the subfolder: no .trk there.
    ASSERT_TRUE(d.Dir->setPath(mapFan + QStringLiteral("/routes")));
    EXPECT_FALSE(d.OKCommand->isEnabled());
    // The file list follows the folder list.
    EXPECT_EQ(d.File->path(), mapFan + QStringLiteral("/routes"));
    EXPECT_TRUE(d.File->fileNames().isEmpty());
    ASSERT_TRUE(d.Dir->setPath(mapFan));
    ASSERT_TRUE(clickFile(d, QStringLiteral("UPPER.TRK")));
    EXPECT_TRUE(d.OKCommand->isEnabled());
    // Every file: the text file is listed, the import waits for a click.
    d.FileType->setCurrentIndex(1);
    EXPECT_FALSE(d.OKCommand->isEnabled());
    // The order ignores letter case as well; by character code "UPPER.TRK" would come first.
    EXPECT_EQ(d.File->fileNames(), (QStringList{"notes.txt", "three.trk", "tiny.trk", "UPPER.TRK"}));
    // A file that is no track file is read as one.
    ASSERT_TRUE(clickFile(d, QStringLiteral("notes.txt")));
    // The file has only its four header bytes, so the import succeeds with no positions and
    // empties the track.
    d.OKCommand->click();
    EXPECT_EQ(track.count(), 0);
}

TEST_F(TrackImportTest, AFileOfMoreThan3000PositionsStopsAt3000)
{
    // One position over the limit, each differing by one unit so that the first and last rows can
    // be told apart.
    QList<QPair<qint64, qint64>> many;
    for (int i = 0; i < 3001; ++i)
        many.append({32256000 + i, 128102400 + i});
    WriteAll(mapFan + QStringLiteral("/long.trk"), trk(many));
    // This answer serves the first pass; the second pass queues its own, since each import shows
    // the message once.
    msg.answer(Vb::OK);
    for (int option : {0, 1}) {
        SCOPED_TRACE(option);
        if (option == 1)
            msg.answer(Vb::OK);
        // The second pass starts with the 3000 rows left by the first. They must not count towards
        // the limit, or nothing new would be read.
        FileInport2 d(track);
        d.Option1[option]->setChecked(true);
        ASSERT_TRUE(clickFile(d, QStringLiteral("long.trk")));
        d.OKCommand->click();
        ASSERT_GE(msg.count(), 1);
        EXPECT_EQ(msg.last().text, QStringLiteral("走行軌跡データは既に3000件登録されています。"));
        EXPECT_EQ(msg.last().style, Vb::OKOnly | Vb::Exclamation);
        EXPECT_EQ(track.count(), 3000);
        EXPECT_EQ(track.PointName.size(), 3000);
        EXPECT_EQ(track.PointName.last(), QStringLiteral("3000"));
        // Reversed, the last position read comes first.
        EXPECT_EQ(track.PosiDataNList.first(), trc(32256000 + (option == 0 ? 0 : 2999)));
        // The position at index 3000 is missing in both directions: reading stops first and the
        // reversal covers only what was read. The reversed track therefore runs from index 2999
        // down to 0.
        EXPECT_EQ(track.PosiDataNList.last(), trc(32256000 + (option == 0 ? 2999 : 0)));
    }
    // The count runs over both passes, one message each.
    EXPECT_EQ(msg.count(), 2);
}

TEST_F(TrackImportTest, ABadMapFanFolderFallsBackToTheProgramFolder)
{
    // The folder is never created, so the path in the settings leads nowhere.
    const QString missing = pf.file(QStringLiteral("nowhere"));
    pf.writeIni(QStringLiteral("[Settings]\nMapFanPath=") + missing + QStringLiteral("/MapFan.exe\n"));
    // Queued before the construction, because the message already appears in the constructor.
    msg.answer(Vb::OK);
    FileInport2 d(track);
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("MapFanのパスが不正です。\r[") + missing +
                                   QStringLiteral("]\rパスの設定とﾄﾞﾗｲﾌﾞ環境を確認して下さい。"));
    EXPECT_EQ(msg.last().style, Vb::OKOnly | Vb::Critical);
    EXPECT_EQ(msg.last().title, QStringLiteral("MapFanのパスエラー"));
    // After the message the dialog still opens, and both its lists and the current folder use the
    // program folder.
    EXPECT_EQ(d.StartFolder(), Paths::AppPath());
    EXPECT_EQ(d.Dir->path(), Paths::AppPath());
    EXPECT_EQ(QDir::currentPath(), QDir(Paths::AppPath()).canonicalPath());
}

TEST_F(TrackImportTest, AProgramInTheRootFolderStartsAtTheRoot)
{
    // A backslash counts as a separator here. Cutting off the program name leaves nothing in front
    // of it, and the start folder must then be "/" and not an empty path.
    pf.writeIni(QStringLiteral("[Settings]\nMapFanPath=\\MapFan.exe\n"));
    FileInport2 d(track);
    // The root exists, so the message about a bad path must not appear.
    EXPECT_EQ(msg.count(), 0);
    EXPECT_EQ(d.StartFolder(), QStringLiteral("/"));
    EXPECT_EQ(d.Dir->path(), QStringLiteral("/"));
}
