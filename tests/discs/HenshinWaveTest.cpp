// The voice viewer over a fixture disc: its read command, playback through
// a stand-in player, the export and the copies.
#include "core/MsgBox.h"
#include "core/Sjis.h"
#include "discs/VoiceDisc.h"
#include "discs/forms/HenshinWave.h"
#include "discs/forms/VoiceCommands.h"
#include "discs/forms/WavePlayer.h"
#include "tests/discs/DiscViewerFixture.h"
#include "tests/support/ScriptedFileDialog.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QImage>

using namespace Discs;

namespace {

// Stands in for the real player and writes down the calls it gets, so a test can check their order
// without making a sound.
class CallPlayer : public WavePlayer {
public:
    CallPlayer(QObject* parent, QStringList* calls) : WavePlayer(parent), calls_(calls) {}
    void close() override { calls_->append(QStringLiteral("close")); }
    // The comma operator records the call and then returns true, so opening succeeds each time.
    // Only the file name is kept, because the folder differs from run to run.
    bool open(const QString& path) override { return calls_->append(QStringLiteral("open ") + QFileInfo(path).fileName()), true; }
    void rewind() override { calls_->append(QStringLiteral("rewind")); }
    void play() override { calls_->append(QStringLiteral("play")); }

private:
    // Not owned. It points at the fixture's list, which has to outlive the player.
    QStringList* calls_;
};

// Runs the viewer's real read, as no fakeRead is installed, against a folder that plays the disc.
// The folder starts empty, so a test that skips writeDisc sees a drive without its disc.
class HenshinWaveTest : public DiscTest::ViewerTest {
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        // The factory captures this and is kept outside the fixture, so TearDown has to clear it.
        SetWavePlayerFactory([this](QObject* parent) { return new CallPlayer(parent, &calls); });
        disc = pf.file(QStringLiteral("cdrom"));
        QDir().mkpath(disc);
        pf.writeIni(QStringLiteral("[Settings]\nOverDrive0=") + disc + QStringLiteral("\nOthCheck1=1\n"));
    }
    void TearDown() override
    {
        // The base goes first because it unloads the viewers, and with them the players, while the
        // call list still exists.
        ViewerTest::TearDown();
        SetWavePlayerFactory({});
    }
    // Writes a list file for each voice pack, since the read goes through them all. Packs other
    // than ENGLISH and SE get an empty list and add no rows.
    void writeDisc(const QString& englishList, const QString& seList = QString())
    {
        QImage picture(32, 24, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QBuffer gif;
        gif.open(QIODevice::WriteOnly);
        // Qt has no GIF writer, so the picture is stored as PNG data under the .GIF name.
        picture.save(&gif, "PNG");
        TestSupport::WriteAll(disc + QStringLiteral("/SAM1.GIF"), gif.data());
        for (const VoicePack& p : VoicePacks()) {
            const QString list = p.file == QLatin1String("ENGLISH") ? englishList : p.file == QLatin1String("SE") ? seList : QString();
            TestSupport::WriteAll(disc + QLatin1Char('/') + p.file + QStringLiteral(".LST"), Sjis::Encode(list));
        }
        // Two sounds end to end: 8 bytes at offset 0 and 10 bytes at offset 8, matching the sizes
        // and offsets in kTwoRecords.
        TestSupport::WriteAll(disc + QStringLiteral("/ENGLISH.SND"), QByteArray("RIFFabcdRIFFefghij"));
    }
    // For a row out of range value() gives a default row, so the result is an empty list. Check
    // the row count before indexing into the cells.
    QStringList cells(const HenshinWave* v, int list, int row) const { return v->Rows(list).value(row).cells; }

    QString disc;
    QStringList calls;
};

// Tab-separated fields: one that does not appear in the rows, then size, offset, file name and
// phrase. The second record gives size 10 and offset 8.
const QString kTwoRecords = QStringLiteral("x\t8\t0\tONE.WAV\t右方向です\ny\t10\t8\tTWO.WAV\t左方向です\n");

TEST_F(HenshinWaveTest, ReadsTheDiscWhenItOpens)
{
    writeDisc(kTwoRecords, QStringLiteral("z\t1\t0\tSE.WAV\tﾋﾟｯ\n"));
    auto* v = open<HenshinWave>(Windows::HenshinWave);
    ASSERT_TRUE(v);
    EXPECT_EQ(msg.count(), 0);
    EXPECT_EQ(v->DiscPath(), disc + QLatin1Char('/'));
    ASSERT_EQ(v->Rows(0).size(), 3);
    EXPECT_EQ(cells(v, 0, 0), (QStringList{QStringLiteral("運転留学・英語編"), QStringLiteral("右方向です"), QStringLiteral("8"),
                                           QStringLiteral("0"), QStringLiteral("ENGLISH"), QStringLiteral("ONE.WAV")}));
    // Two rows come from ENGLISH, so index 2 is the single SE row: packs are read in order into
    // one list.
    EXPECT_EQ(cells(v, 0, 2)[0], QStringLiteral("全然わかんなぇよ! SE編"));
    EXPECT_EQ(v->VisibleList(), 0);
    EXPECT_TRUE(v->Rows(1).isEmpty());
    EXPECT_TRUE(v->isEnabled());
    // Reading again gives the same rows once.
    v->mnuFile_Read->trigger();
    EXPECT_EQ(v->Rows(0).size(), 3);
}

TEST_F(HenshinWaveTest, ADiscThatIsNotSetAndAListThatFails)
{
    // The answer is queued before opening, because the read runs during the load and shows its
    // message then.
    msg.answer(Vb::OK);
    auto* v = open<HenshinWave>(Windows::HenshinWave);
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("「変身具's BOX」のCD-ROMが ") + disc +
                                   QStringLiteral("/ にセットされていません。\r\r[ﾂｰﾙ]-[環境設定]-[ｵｰﾊﾞﾚｲ]で「変身具's BOX」のドライブを指定してください。"));
    // The mask keeps bits 4 to 6 of the style, so the other flags do not affect the comparison.
    EXPECT_EQ(msg.last().style & 0x70, 16);
    EXPECT_TRUE(v->Rows(0).isEmpty());
    EXPECT_TRUE(v->isEnabled());

    // A CR LF list fails on its first record; the rows before it stay and the
    // failing record keeps what was filled of it.
    writeDisc(kTwoRecords, QStringLiteral("a\t1\t0\tA.WAV\tx\r\n"));
    // Forgets the first message, so the count of 1 below refers to the second read alone.
    msg.clear();
    msg.answer(Vb::OK);
    v->mnuFile_Read->trigger();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, VoiceListErrorMessage(v->DiscPath(), QStringLiteral("SE")));
    ASSERT_EQ(v->Rows(0).size(), 3);
    // The phrase is the last field of the record and the one next to the CR. The file name before
    // it was already filled in, so the row has a wave name but an empty phrase.
    EXPECT_EQ(cells(v, 0, 2)[VoiceColAction], QString());
    EXPECT_EQ(cells(v, 0, 2)[VoiceColWave], QStringLiteral("A.WAV"));
    EXPECT_EQ(v->VisibleList(), 0);
    EXPECT_TRUE(v->isEnabled());
}

TEST_F(HenshinWaveTest, PlaysTheSelectedRowAndMakesWaveFiles)
{
    writeDisc(kTwoRecords);
    auto* v = open<HenshinWave>(Windows::HenshinWave);
    // Row 1 is TWO.WAV, so Temp.wav must hold the 10 bytes from offset 8, "RIFFefghij".
    v->SelectRows(0, {1});
    v->Edit_Wave->trigger();
    // The order matters as well as the calls: the player is closed before Temp.wav is opened, and
    // rewound before it plays.
    EXPECT_EQ(calls, (QStringList{"close", "open Temp.wav", "rewind", "play"}));
    EXPECT_EQ(TestSupport::ReadAll(pf.file("Temp.wav")), QByteArray("RIFFefghij"));
    // Making files works on several rows at once, each written under its own wave name, unlike
    // playback, which takes a single row.
    v->SelectRows(0, {0, 1});
    v->mnuPopup_Edit_Wave_File->trigger();
    EXPECT_EQ(TestSupport::ReadAll(pf.file("ONE.WAV")), QByteArray("RIFFabcd"));
    EXPECT_EQ(TestSupport::ReadAll(pf.file("TWO.WAV")), QByteArray("RIFFefghij"));
    EXPECT_EQ(msg.count(), 0);
}

TEST_F(HenshinWaveTest, ExportHoldsEveryPhraseAndCopiesTakeTheVisibleList)
{
    writeDisc(kTwoRecords);
    auto* v = open<HenshinWave>(Windows::HenshinWave);
    // Puts only the second phrase into the favourites and shows them, so the visible list and the
    // all list differ for the two commands below.
    v->SetRows(1, {v->Rows(0)[1]});
    v->View_Love_Click();
    TestSupport::ScriptedFileDialog dlg;
    const QString out = pf.file("voice.csv");
    // File name and message answer are both scripted before the trigger, since the export asks for
    // them while it runs.
    dlg.choose(out);
    msg.answer(Vb::OK);
    v->File_Export->trigger();
    // Three line ends for the two phrases of the all list, although the favourites on view hold
    // one.
    EXPECT_EQ(TestSupport::ReadAll(out).count("\r\n"), 3);
    EXPECT_EQ(msg.last().style & 0x70, 64);
    EXPECT_FALSE(v->JobRunning());

    v->SelectRows(1, {0});
    v->mnuPopup_Clip_Copy->trigger();
    // The copy takes the selected row of the visible favourites: its cells in column order,
    // separated by commas and ended by CR LF.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("運転留学・英語編,左方向です,10,8,ENGLISH,TWO.WAV\r\n"));
    dlg.expectAllUsed();
}

}  // namespace
