/*
 * Exercises the voice commands from the rows handed in to what reaches the player, the disk, the
 * clipboard and the message box. The fixture replaces the wave player, message box and file dialog
 * with scripted ones, so a test queues its answers first, runs a command, then compares the
 * recorded calls, the files' bytes and the last message. Rows name a data file by its stem, a
 * decimal size and a hexadecimal address, and the commands cut that slice out of the .SND file in
 * DiscPath. Two further tests stand outside the fixture: one plays a generated wave through the
 * real output plugin, the other inspects the libraries the main program is linked with.
 */
#include "core/MsgBox.h"
#include "core/Sjis.h"
#include "discs/VoiceDisc.h"
#include "discs/forms/Plugins.h"
#include "discs/forms/VoiceCommands.h"
#include "discs/forms/WavePlayer.h"
#include "tests/support/Scripted.h"
#include "tests/support/ScriptedFileDialog.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QEventLoop>
#include <QTimer>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Discs;
using TestSupport::ReadAll;
using TestSupport::WriteAll;

namespace {

const QString kWaveFailed = QStringLiteral("WAVEﾌｧｲﾙの作成に失敗しました。");

// Records the player calls in order.
class FakePlayer : public WavePlayer {
public:
    explicit FakePlayer(QObject* parent, QStringList* calls) : WavePlayer(parent), calls_(calls) {}
    void close() override { calls_->append(QStringLiteral("close")); }
    bool open(const QString& path) override
    {
        // The size is read at the moment of the call, so the entry also proves that the wave was
        // already on disk when the player opened it. QFileInfo gives 0 for a missing file as well
        // as for an empty one.
        calls_->append(QStringLiteral("open ") + QFileInfo(path).fileName() + QLatin1Char(' ') +
                       QString::number(QFileInfo(path).size()));
        // Reporting success lets the command go on to rewind and play, which the expected call
        // lists depend on.
        return true;
    }
    void rewind() override { calls_->append(QStringLiteral("rewind")); }
    void play() override { calls_->append(QStringLiteral("play")); }

private:
    // Not owned. It points at the fixture's list, which has to outlive the player.
    QStringList* calls_;
};

// Builds a row in the column order of the reader, with fixed title and action. The stem defaults
// to DJ, the one data file that SetUp writes.
QStringList row(const QString& size, const QString& address, const QString& wave, const QString& stem = "DJ")
{
    QStringList r(VoiceColumnCount);
    r[VoiceColTitle] = QStringLiteral("Don't Miss It!! DJ編");
    r[VoiceColAction] = QStringLiteral("右");
    r[VoiceColSize] = size;
    r[VoiceColAddress] = address;
    r[VoiceColData] = stem;
    r[VoiceColWave] = wave;
    return r;
}

class VoiceCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The commands member is constructed before SetUp runs, so the fake is used only because
        // the player is made later than that.
        SetWavePlayerFactory([this](QObject* parent) { return new FakePlayer(parent, &calls); });
        disc = program.file(QStringLiteral("disc")) + QLatin1Char('/');
        QDir().mkpath(disc);
        // Twenty bytes, so valid slices end at or before address 14 hex. The digits start at
        // address 4, and address A holds the character 6.
        WriteAll(disc + QStringLiteral("DJ.SND"), QByteArray("RIFF0123456789abcdef"));
        commands.DiscPath = disc;
    }
    // The factory captures this fixture, so it must not stay installed once the fixture is gone.
    void TearDown() override { SetWavePlayerFactory({}); }
    // The next n messages are answered OK.
    void ok(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            msg.answer(Vb::OK);
    }
    void playable(bool on) { program.writeIni(on ? QStringLiteral("[Settings]\nOthCheck1=1\n") : QString()); }

    // Members are destroyed in reverse order: commands goes before the owner widget it was given,
    // and calls outlives both of them.
    TestSupport::ProgramFolder program;
    TestSupport::ScriptedMsgBox msg;
    QStringList calls;
    QWidget owner;
    VoiceCommands commands{&owner};
    QString disc;
};

TEST_F(VoiceCommandsTest, PlaybackWritesTempWaveThenOpensAndPlays)
{
    playable(true);
    commands.Play(3, {row("4", "4", "A.WAV")});
    // Size 4 at address 4 skips RIFF and yields 0123. The first argument is 3 although one row is
    // passed, and one phrase is played.
    EXPECT_EQ(calls, (QStringList{"close", "open Temp.wav 4", "rewind", "play"}));
    EXPECT_EQ(ReadAll(program.file("Temp.wav")), QByteArray("0123"));
    // The end of the sound closes the device; the next phrase replaces the file.
    Q_EMIT commands.player()->done();
    commands.Play(3, {row("0", "0", "B.WAV")});
    // The first close comes from the done signal, the second is the one Play issues before each
    // open. The zero size shows that the earlier four bytes were replaced.
    EXPECT_EQ(calls.mid(4), (QStringList{"close", "close", "open Temp.wav 0", "rewind", "play"}));
    // Needed because the fake would also log size 0 if the file were absent.
    EXPECT_TRUE(QFileInfo::exists(program.file("Temp.wav")));
    EXPECT_EQ(msg.count(), 0);
}

TEST_F(VoiceCommandsTest, PlaybackWarnings)
{
    // OthCheck1 missing: the warning per row, nothing played.
    ok();
    commands.Play(2, {row("4", "0", "A.WAV")});
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("WAVEｵｰﾃﾞｨｵの再生環境がありません。\r環境設定を確認してください。"));
    // The mask 0x70 keeps only the icon bits of the message style: 48 is the exclamation icon, 16
    // the critical one and 64 the information one.
    EXPECT_EQ(msg.last().style & 0x70, 48);
    // Not even a close is logged, so the setting is checked before the device is touched.
    EXPECT_TRUE(calls.isEmpty());
    // An empty list.
    msg.clear();
    ok();
    commands.Play(0, {});
    EXPECT_EQ(msg.last().text, QStringLiteral("再生するデータを選択してください。"));
    // A slice outside the data file, or a row the reader left half-filled:
    // the failure, no sound, and no further row.
    playable(true);
    // The first row asks for 30 bytes of a 20-byte file, the second has blank size and address,
    // and the third names a data file that was not written to the disc folder.
    for (const QStringList& bad : {row("30", "0", "A.WAV"), row("", "", "", "DJ"), row("1", "0", "A.WAV", "MIRD")}) {
        msg.clear();
        calls.clear();
        ok();
        // The second row is valid on its own. One message and no open show that the failure ends
        // the whole run.
        commands.Play(2, {bad, row("1", "0", "B.WAV")});
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, kWaveFailed);
        EXPECT_EQ(msg.last().style & 0x70, 16);
        // The device is closed before the slice is cut, so this one call remains even when the
        // phrase fails.
        EXPECT_EQ(calls, QStringList{"close"});
    }
}

TEST_F(VoiceCommandsTest, WaveFilesAreTheirSlicesAndReplaceOldOnes)
{
    // The old contents are longer than the new slices, so a write that failed to truncate would
    // leave a tail behind.
    for (const char* name : {"A.WAV", "B.WAV", "C.WAV"})
        WriteAll(program.file(name), QByteArray("old contents that are longer"));
    // Sizes are decimal and addresses hexadecimal: A is offset 10, giving 67, and 14 is offset 20,
    // the end of the file, where a slice of zero bytes is still valid and makes an empty file.
    commands.MakeWaveFiles(5, {row("4", "0", "A.WAV"), row("2", "A", "B.WAV"), row("0", "14", "C.WAV")});
    EXPECT_EQ(msg.count(), 0);
    EXPECT_EQ(ReadAll(program.file("A.WAV")), QByteArray("RIFF"));
    EXPECT_EQ(ReadAll(program.file("B.WAV")), QByteArray("67"));
    EXPECT_EQ(ReadAll(program.file("C.WAV")), QByteArray());
    EXPECT_TRUE(calls.isEmpty());  // no playback, OthCheck1 not asked
}

TEST_F(VoiceCommandsTest, HostileNamesAndSlicesAreRefused)
{
    // Taken before the loop, so that the comparison after it shows the refused INI name left the
    // settings untouched.
    const QByteArray ini = ReadAll(program.ini());
    QDir(program.path()).mkdir(QStringLiteral("sub"));
    // Covers paths with either slash, names the program keeps for its own files, the empty name,
    // and names of folders that exist.
    for (const QString& name : {QStringLiteral("../escape.wav"), QStringLiteral("sub/x.wav"), QStringLiteral("..\\x.wav"),
                                QStringLiteral("Marrowfen.INI"), QStringLiteral("TEMP.WAV"), QStringLiteral("Wendlock.html"),
                                QStringLiteral(""), QStringLiteral(".."), QStringLiteral("sub"), QStringLiteral("system")}) {
        SCOPED_TRACE(name.toStdString());
        msg.clear();
        ok();
        // LATER.WAV is acceptable, so its absence shows that the first refusal stops the rows
        // after it.
        commands.MakeWaveFiles(1, {row("4", "0", name), row("4", "0", "LATER.WAV")});
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, kWaveFailed);
        EXPECT_FALSE(QFileInfo::exists(program.file("LATER.WAV")));
    }
    EXPECT_FALSE(QFileInfo::exists(program.file("../escape.wav")));
    EXPECT_EQ(ReadAll(program.ini()), ini);
    EXPECT_TRUE(QFileInfo(program.file("system")).isDir());
    // Slices out of range: nothing written for the row.
    for (const QStringList& bad : {row("21", "0", "X.WAV"), row("1", "14", "X.WAV"), row("-1", "0", "X.WAV"),
                                   row("1", "-1", "X.WAV"), row("1", "FFFFFFFF", "X.WAV")}) {
        msg.clear();
        ok();
        commands.MakeWaveFiles(1, {bad});
        EXPECT_EQ(msg.count(), 1);
        EXPECT_FALSE(QFileInfo::exists(program.file("X.WAV")));
    }
    // Files made before a refused row stay.
    msg.clear();
    ok();
    // Rows are written one at a time with no rollback, so the name check on the second row comes
    // too late to affect the first.
    commands.MakeWaveFiles(1, {row("4", "0", "FIRST.WAV"), row("4", "0", "../x")});
    EXPECT_TRUE(QFileInfo::exists(program.file("FIRST.WAV")));
    msg.clear();
    ok();
    commands.MakeWaveFiles(0, {});
    EXPECT_EQ(msg.last().text, QStringLiteral("作成するデータを選択してください。"));
}

TEST_F(VoiceCommandsTest, CsvExport)
{
    const QString list = QStringLiteral("x\t12345\t1A2B0\tHELLO.WAV\t右方向です\n");
    // Each pack needs a list file, since a missing one is a read error. An empty list is valid and
    // adds no lines.
    for (const VoicePack& p : VoicePacks())
        WriteAll(disc + p.file + QStringLiteral(".LST"), p.file == QLatin1String("ENGLISH") ? Sjis::Encode(list) : QByteArray());
    TestSupport::ScriptedFileDialog dlg;
    const QString out = program.file("out.csv");
    dlg.choose(out);
    ok();
    commands.ExportCsv();
    ASSERT_EQ(dlg.count(), 1);
    EXPECT_EQ(dlg.last().filename, QStringLiteral("HoliE.csv"));
    EXPECT_EQ(dlg.last().title, QStringLiteral("名前を付けて保存"));
    EXPECT_EQ(dlg.last().flags, 6150);
    EXPECT_EQ(dlg.last().defaultExt, QStringLiteral(".csv"));
    // The list holds size, address, wave, action; the export puts the action first and inserts the
    // stem before the wave name. The leading x of the record is dropped.
    EXPECT_EQ(ReadAll(out), Sjis::Encode(QStringLiteral("No,音声種別,ｱｸｼｮﾝ,ｻｲｽﾞ,ｱﾄﾞﾚｽ,ﾃﾞｰﾀﾌｧｲﾙ名,Wave名\r\n"
                                                         "1,運転留学・英語編,右方向です,12345,1A2B0,ENGLISH,HELLO.WAV\r\n")));
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("「変身具's BOX」のCSVﾌｧｲﾙが作成されました。\rFileName:") + out);
    EXPECT_EQ(msg.last().style & 0x70, 64);

    // Cancelled: no file, no message.
    msg.clear();
    dlg.cancel();
    commands.ExportCsv();
    EXPECT_EQ(msg.count(), 0);

    // A list that does not parse: the failure, and the old file untouched.
    WriteAll(disc + QStringLiteral("SE.LST"), QByteArray("a\tb\n"));
    dlg.choose(out);
    // The unchanged bytes show that the lists are parsed before the chosen file is overwritten.
    const QByteArray before = ReadAll(out);
    ok();
    commands.ExportCsv();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("エクスポートファイルの作成に失敗しました。\r") + out);
    EXPECT_EQ(msg.last().style & 0x70, 16);
    EXPECT_EQ(ReadAll(out), before);
    dlg.expectAllUsed();
}

TEST_F(VoiceCommandsTest, ClipboardCopy)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    commands.ClipCopy(5, {row("4", "0", "A.WAV"), row("2", "A", "B,C.WAV")});
    // Sizes and addresses are copied as text, and fields are not quoted, so the comma in B,C.WAV
    // makes that line look one column longer.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Don't Miss It!! DJ編,右,4,0,DJ,A.WAV\r\nDon't Miss It!! DJ編,右,2,A,DJ,B,C.WAV\r\n"));
    ok();
    commands.ClipCopy(0, {});
    // Copying nothing still clears the clipboard besides showing the message; the earlier text
    // does not survive.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    EXPECT_EQ(msg.last().text, QStringLiteral("コピーするデータを選択してください。"));
}

// A half-second, 8 kHz, 8-bit mono WAVE of silence.
QByteArray halfSecondWave()
{
    const quint32 rate = 8000;
    const quint32 n = rate / 2;
    QByteArray w;
    auto u32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) w.append(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](quint16 v) { for (int i = 0; i < 2; ++i) w.append(static_cast<char>(v >> (8 * i))); };
    w.append("RIFF");
    u32(36 + n);
    w.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate);
    u16(1);
    u16(8);
    w.append("data");
    u32(n);
    // Samples of 8 bits are unsigned, so silence is the midpoint 0x80, not zero.
    w.append(QByteArray(static_cast<int>(n), static_cast<char>(0x80)));
    return w;
}

TEST(RealWavePlayer, APhrasePlaysToItsEndWithoutASoundCard)
{
    TestSupport::ProgramFolder program;
    TestSupport::ScriptedMsgBox msg;
    program.writeIni(QStringLiteral("[Settings]\nOthCheck1=1\n"));
    Plugins::SetFolderForTest(QStringLiteral(TRELLIS_BIN_DIR "/plugins"));
    // An empty factory brings back the plugin player, which the cast below relies on. The plugin
    // folder is set first, before the player is requested.
    SetWavePlayerFactory({});
    const QString disc = program.file("disc") + QLatin1Char('/');
    QDir().mkpath(disc);
    const QByteArray wave = halfSecondWave();
    // The two leading bytes put the wave at address 2, so a player given the file from its start
    // would not get a valid header.
    WriteAll(disc + QStringLiteral("SE.SND"), QByteArray("xx") + wave);
    QWidget owner;
    VoiceCommands commands(&owner);
    commands.DiscPath = disc;
    auto* player = qobject_cast<PluginWavePlayer*>(commands.player());
    ASSERT_TRUE(player);
    ASSERT_TRUE(player->available()) << "the WAVE output plugin did not load from " << Plugins::Folder().toStdString();
    bool ended = false;
    QEventLoop loop;
    QObject::connect(player, &WavePlayer::done, &loop, [&] {
        ended = true;
        loop.quit();
    });
    // Keeps the test from hanging: if done never arrives, the loop quits after 15 seconds with
    // ended still false.
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    commands.Play(1, {row(QString::number(wave.size()), "2", "S.WAV", "SE")});
    EXPECT_EQ(msg.count(), 0);
    EXPECT_EQ(ReadAll(program.file("Temp.wav")), wave);
    loop.exec();
    EXPECT_TRUE(ended);
    // The wave lasts 500 ms; 300 leaves room for timing differences while still ruling out an
    // immediate end.
    EXPECT_GE(clock.elapsed(), 300);  // it played, it did not just fail
    Plugins::SetFolderForTest(QString());
}

TEST(ProgramLinks, NeitherMultimediaNorWebEngine)
{
    // ldd also lists indirect dependencies, but not plugins loaded at run time, so those two
    // modules may be used by plugins alone.
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(TRELLIS_BIN_DIR "/trelliswick")});
    ASSERT_TRUE(ldd.waitForFinished(20000));
    const QString out = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    // Guards the two negative checks, which would pass on empty or failed output.
    ASSERT_TRUE(out.contains(QStringLiteral("libQt6Widgets"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("Multimedia"), Qt::CaseInsensitive)) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("WebEngine"), Qt::CaseInsensitive)) << out.toStdString();
}

}  // namespace
