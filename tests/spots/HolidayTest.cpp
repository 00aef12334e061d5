// The spot guide viewers over discs written from the layout tables: the
// read command with its genre choice, splash, progress, pictures and
// failures; the information playback; the clipboard copy; the CSV export.
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Settings.h"
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/MDIForm1.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/PageViewer.h"
#include "core/forms/Windows.h"
#include "spots/forms/Holiday.h"
#include "discs/forms/WavePlayer.h"
#include "spots/forms/DriveLoveSelect.h"
#include "spots/forms/SelectJanru.h"
#include "tests/core/FakeEditors.h"
#include "tests/spots/SpotDiscFixture.h"
#include "tests/support/Scripted.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/WhenShown.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace SpotFixture;

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// Deferred deletes are sent explicitly because processEvents alone does not deliver them outside a
// running event loop. Several rounds are made since handling one event can post another.
void Flush(int rounds = 3)
{
    for (int i = 0; i < rounds; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}


// HOTL: two kinds (ホテル with two spots in two prefectures, 旅館 with one);
// SKJI: three prefectures of two spots under one kind.
std::map<QString, Genre> Disc()
{
    Genre hotl;
    hotl.kinds.push_back(
        Kind{S(Q("ホテル")),
             {Ken{S(Q("東京都")),
                  {Shi{S(Q("千代田区")),
                       {MakeSpot(Q("帝国"), Coord(35, 40, 7, 200), Coord(139, 45, 22, 26), "\\SPOT\\A1.HTM", "\\V\\A1.WAV",
                                 "\\SPOT\\a1.htm")},
                       {}}},
                  {}},
              Ken{S(Q("大阪府")), {Shi{S(Q("北区")), {MakeSpot(Q("梅田"), Coord(34, 42, 0, 64), Coord(135, 30, 0, 244))}, {}}}, {}}},
             {}});
    // Zero coordinates and no information texts: the columns must come out as padded zeros and
    // empty cells.
    hotl.kinds.push_back(Kind{S(Q("旅館")), {Ken{S(Q("京都府")), {Shi{S(Q("東山区")), {MakeSpot(Q("祇園"), 0, 0)}, {}}}, {}}}, {}});
    Genre skji;
    Kind kind{S(Q("ラーメン")), {}, {}};
    for (int p = 0; p < 3; ++p) {
        // Names carry the prefecture and spot index, so a row found in a failing test can be
        // traced back to its place on the disc.
        Shi shi{S(QStringLiteral("市%1").arg(p)), {}, {}};
        for (int s = 0; s < 2; ++s)
            shi.spots.push_back(MakeSpot(QStringLiteral("店%1-%2").arg(p).arg(s), Coord(35, 0, p, 0), Coord(135, 0, s, 0)));
        kind.kens.push_back(Ken{S(QStringLiteral("県%1").arg(p)), {shi}, {}});
    }
    skji.kinds.push_back(kind);
    return {{Q("HOTL"), hotl}, {Q("SKJI"), skji}};
}

class FakePage : public QWidget, public IPageViewer {
public:
    // Static, so the visited pages outlive the window that recorded them and are shared by
    // successive instances. SetUp has to clear the list for that reason.
    static inline QStringList pages;
    void Navigate(const QString& page) override { pages << page; }
};

// Writes each device call into the fixture's list in the order it arrives, which lets a test check
// the sequence as well as the calls. The list is borrowed and must outlive the player.
class CallPlayer : public WavePlayer {
public:
    CallPlayer(QObject* parent, QStringList* calls) : WavePlayer(parent), calls_(calls) {}
    void close() override { calls_->append(QStringLiteral("close")); }
    // The comma expression records the call and then reports success, so the caller goes on to
    // rewind and play.
    bool open(const QString& path) override { return calls_->append(QStringLiteral("open ") + path), true; }
    void rewind() override { calls_->append(QStringLiteral("rewind")); }
    void play() override { calls_->append(QStringLiteral("play")); }

private:
    QStringList* calls_;
};

class HolidayTest : public ::testing::Test {
protected:
    TestSupport::ProgramFolder pf;
    TestSupport::ScriptedMsgBox msg;
    TestSupport::ServiceRecorder services;
    QTemporaryDir east, west;
    std::unique_ptr<MDIForm1> frame;
    QStringList calls;

    void SetUp() override
    {
        // Set before any viewer is opened, so that the player a viewer creates is a CallPlayer.
        // The lambda holds this fixture, hence the reset in TearDown.
        SetWavePlayerFactory([this](QObject* parent) { return new CallPlayer(parent, &calls); });
        RegisterSpotWindows();
        Windows::Register(Windows::WWWForm, [] { return new FakePage; });
        FakePage::pages.clear();
        WriteDisc(east.path(), Spots::EastEdition(), Disc());
        WriteDisc(west.path(), Spots::WestEdition(), Disc());
        setIni(QString());
        // The splash shows the disc's picture: one of the size the discs have.
        for (const QTemporaryDir* d : {&east, &west}) {
            // QFile::copy refuses to overwrite an existing file, so the old picture has to go
            // first.
            QFile::remove(d->path() + QStringLiteral("/open4x3.gif"));
            QFile::copy(pf.file(QStringLiteral("myopday_norm.gif")), d->path() + QStringLiteral("/open4x3.gif"));
        }
    }
    void TearDown() override
    {
        // Viewers are unloaded and their deferred deletes run while the frame and the call list
        // still exist; the frame follows, and the names are unregistered last.
        for (const QString& n : {Windows::HolidayW, Windows::HolidayE, Windows::WWWForm})
            Windows::Unload(n);
        Flush();
        frame.reset();
        Flush();
        for (const QString& n : {Windows::HolidayW, Windows::HolidayE, Windows::WWWForm})
            Windows::Unregister(n);
        SetWavePlayerFactory({});
    }
    void setIni(const QString& more)
    {
        // The East path has no trailing slash and the West path has one, so both spellings are
        // covered. The extra text follows directly, so it continues [Settings] unless it starts
        // with a section header of its own.
        pf.writeIni(QStringLiteral("[Settings]\nOverDrive1=") + east.path() + QStringLiteral("\nOverDrive2=") + west.path() +
                    QStringLiteral("/\n") + more);
    }

    // Opens the viewer; its loading read chooses genre (-1: cancels; -2: no
    // genre dialog comes).
    Holiday* open(const QString& name, int genre)
    {
        // One frame serves the whole test, so a second call adds a viewer beside the first.
        if (!frame) {
            frame = std::make_unique<MDIForm1>();
            frame->show();
            Flush();
        }
        // The answers are queued before Show because the viewer reads its disc while loading and
        // asks for the genre then. A cancelled choice also brings a message, which needs its own
        // answer.
        if (genre >= -1)
            answerGenre(genre);
        if (genre == -1)
            msg.answer(Vb::OK);
        Windows::Show(name);
        // The window may not exist yet or may still be loading, so both are polled. The bound
        // keeps a viewer that never finishes from hanging the run; the caller then gets whatever
        // is registered, possibly null, which is why tests assert the result.
        for (int i = 0; i < 400; ++i) {
            auto* v = WindowAs<Holiday>(name);
            if (v && v->Loaded())
                break;
            QApplication::processEvents();
        }
        Flush(1);
        return WindowAs<Holiday>(name);
    }
    static void answerGenre(int genre)
    {
        // The handler runs after this function has returned, so the genre is captured by value.
        // Row 0 of the list is the SKJI genre and row 1 is HOTL, the reverse of their order in
        // Disc().
        TestSupport::WhenShown<SelectJanru>([genre](SelectJanru* d) {
            if (genre < 0) {
                d->Command2->click();
                return;
            }
            d->List1->setCurrentRow(genre);
            d->Command1->click();
        });
    }
    // List 0 holds the rows read from the disc, list 1 the result of the favourites filter.
    static QStringList cells(Holiday* v, int list, int row) { return v->Rows(list)[row].cells; }
};

}  // namespace

TEST_F(HolidayTest, ReadOfAGenre)
{
    Holiday* v = open(Windows::HolidayE, 1);
    ASSERT_TRUE(v);
    EXPECT_EQ(msg.count(), 0);
    EXPECT_EQ(v->windowTitle(), Q("Holiday Drive Partner(東) <宿泊施設 地点ﾃﾞｰﾀ>"));
    ASSERT_EQ(v->Rows(0).size(), 3);
    // Column order: genre, kind, prefecture, municipality, name, three information texts,
    // latitude, longitude. The texts keep the backslashes of the disc.
    EXPECT_EQ(cells(v, 0, 0), (QStringList{Q("宿泊施設"), Q("ホテル"), Q("東京都"), Q("千代田区"), Q("帝国"), Q("\\SPOT\\A1.HTM"),
                                           Q("\\V\\A1.WAV"), Q("\\SPOT\\a1.htm"), Q("35ﾟ40'07\"8"), Q("139ﾟ45'22\"1")}));
    // 64 of 256 is exactly 2.5 tenths and shows as 2, so a half is not rounded up here.
    EXPECT_EQ(cells(v, 0, 1)[8], Q("34ﾟ42'00\"2"));
    EXPECT_EQ(cells(v, 0, 1)[9], Q("135ﾟ30'01\"0"));  // tenths 10 carry into the seconds
    // Pictures numbered from 1: the genre's first image (8) + the kind's position.
    EXPECT_EQ(v->Rows(0)[0].icon, 7);
    EXPECT_EQ(v->Rows(0)[1].icon, 7);
    EXPECT_EQ(v->Rows(0)[2].icon, 8);
    EXPECT_EQ(v->VisibleList(), 0);
    EXPECT_TRUE(v->Rows(1).isEmpty());
    EXPECT_FALSE(v->ProgressBar1->isVisible());
    // The maximum does not come from the rows found: this disc has three spots.
    EXPECT_EQ(v->ProgressBar1->maximum(), 2195);
    EXPECT_TRUE(v->isEnabled());
    // The slash is added to a drive path that was set without one.
    EXPECT_EQ(v->OverDrivePath, east.path() + Q("/"));

    // The West viewer: its own edition, caption and disc.
    Holiday* w = open(Windows::HolidayW, 0);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), Q("Holiday Drive Partner(西) <ｸﾞﾙﾒｽﾎﾟｯﾄ 地点ﾃﾞｰﾀ>"));
    EXPECT_EQ(w->Rows(0).size(), 6);
    EXPECT_EQ(w->Rows(0)[0].icon, 0);
    EXPECT_EQ(w->ProgressBar1->maximum(), 1160);
}

TEST_F(HolidayTest, ACancelledChoiceKeepsRowsAndCaption)
{
    Holiday* v = open(Windows::HolidayE, -1);
    ASSERT_TRUE(v);
    // The viewer still opens after a cancelled first read, with an empty list and a caption that
    // names no genre.
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, Q("ｼﾞｬﾝﾙの指定がｷｬﾝｾﾙされました。\r地点ﾃﾞｰﾀの取得を中止します。"));
    EXPECT_EQ(msg.last().style, Vb::Exclamation);
    EXPECT_EQ(v->windowTitle(), Q("Holiday Drive Partner(東) <地点ﾃﾞｰﾀ>"));
    EXPECT_TRUE(v->Rows(0).isEmpty());

    answerGenre(1);
    v->mnuFile_Read_Click();
    ASSERT_EQ(v->Rows(0).size(), 3);
    answerGenre(-1);
    msg.answer(Vb::OK);
    v->mnuFile_Read_Click();
    // The successful read in between shows no message, so the count rises by the two cancellations
    // alone.
    EXPECT_EQ(msg.count(), 2);
    EXPECT_EQ(v->Rows(0).size(), 3);
    EXPECT_EQ(v->windowTitle(), Q("Holiday Drive Partner(東) <宿泊施設 地点ﾃﾞｰﾀ>"));
    EXPECT_TRUE(v->isEnabled());
    EXPECT_EQ(v->VisibleList(), 0);
}

TEST_F(HolidayTest, FailuresOfTheRead)
{
    // No disc: the marker picture is missing.
    QFile::remove(east.path() + Q("/open4x3.gif"));
    msg.answer(Vb::OK);
    // The disc check comes before the genre question, so no genre answer is queued; it would stay
    // pending and catch a later dialog.
    Holiday* v = open(Windows::HolidayE, -2);
    ASSERT_TRUE(v);
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, Q("「Holiday Drive Partner(東)」のCD-ROMが ") + east.path() +
                                   Q("/ にセットされていません。\r\r[ﾂｰﾙ]-[環境設定]-[ｵｰﾊﾞﾚｲ]で「Holiday Drive Partner(東)」のドライブを指定してください。"));
    EXPECT_EQ(msg.last().style, Vb::Critical);
    // Rewriting the disc also brings back the marker picture, without which the next read would
    // stop at the same check.
    WriteDisc(east.path(), Spots::EastEdition(), Disc());

    // The Search files missing: the general message without icon, the
    // caption already naming the genre.
    for (const char* f : {"/search/c_hotl.dat", "/search/g_hotl.dat", "/search/p_tel05.dat"})
        QFile::remove(east.path() + Q(f));
    answerGenre(1);
    msg.answer(Vb::OK);
    v->mnuFile_Read_Click();
    ASSERT_EQ(msg.count(), 2);
    EXPECT_EQ(msg.last().text, Q("ﾃﾞｰﾀ読み込み時にエラーが発生しました。"));
    EXPECT_EQ(msg.last().style, Vb::OKOnly);
    EXPECT_EQ(v->windowTitle(), Q("Holiday Drive Partner(東) <宿泊施設 地点ﾃﾞｰﾀ>"));
    EXPECT_TRUE(v->Rows(0).isEmpty());

    // A truncated detail file: its level's message; the rows before it stay.
    WriteDisc(east.path(), Spots::EastEdition(), Disc());
    const QString detail = east.path() + Q("/search/p_tel05.dat");
    // Cutting 20 bytes off the end damages the last record only, so the first two of three spots
    // are still read.
    QFile(detail).resize(QFile(detail).size() - 20);
    answerGenre(1);
    msg.answer(Vb::OK);
    v->mnuFile_Read_Click();
    ASSERT_EQ(msg.count(), 3);
    EXPECT_EQ(msg.last().text, Q("地点ﾃﾞｰﾀの読み込みでエラーが発生しました。"));
    EXPECT_EQ(msg.last().style, Vb::Critical);
    EXPECT_EQ(v->Rows(0).size(), 2);
    EXPECT_TRUE(v->isEnabled());
    EXPECT_FALSE(v->ProgressBar1->isVisible());
    EXPECT_EQ(v->VisibleList(), 0);
}

TEST_F(HolidayTest, InformationPlayback)
{
    Holiday* v = open(Windows::HolidayE, 1);
    ASSERT_TRUE(v);
    v->SelectRows(0, {0});
    const QString root = east.path() + Q("/");
    const QString notPlayable = Q("対象のﾃﾞｰﾀは再生できるﾃﾞｰﾀではありません。");
    const QString noViewer = Q("ﾄﾞｷｭﾒﾝﾄ ﾋﾞｭｱｰの出力環境がありません。\r環境設定を確認してください。");

    // OthCheck0 missing: no page output.
    msg.answer(Vb::OK);
    v->Edit_Info_Click(0);
    EXPECT_EQ(msg.last().text, noViewer);

    // The built-in viewer, twice: the page below the disc root.
    setIni(Q("OthCheck0=1\n"));
    v->Edit_Info_Click(0);
    v->Edit_Info_Click(0);
    // The stored \SPOT\A1.HTM loses its leading backslash, since the root already ends in a slash,
    // and the remaining backslashes become slashes.
    EXPECT_EQ(FakePage::pages, (QStringList{root + Q("SPOT/A1.HTM"), root + Q("SPOT/A1.HTM")}));

    // "htm" in lower case is no page.
    msg.answer(Vb::OK);
    v->Edit_Info_Click(2);
    // The message quotes the text as stored on the disc, not the converted path.
    EXPECT_EQ(msg.last().text, notPlayable + Q("\r\\SPOT\\a1.htm"));
    EXPECT_EQ(msg.last().style, Vb::Exclamation);

    // The browser program, the page as its one argument.
    setIni(Q("OthCheck0=1\nDocOption=1\nWWWname=/opt/my browser/run\n"));
    v->Edit_Info_Click(0);
    // One start in total, so the two pages shown in the built-in viewer did not go through a
    // program start.
    ASSERT_EQ(services.starts.size(), 1u);
    EXPECT_EQ(services.starts[0].program, Q("/opt/my browser/run"));
    EXPECT_EQ(services.starts[0].arguments, QStringList{root + Q("SPOT/A1.HTM")});
    setIni(Q("OthCheck0=1\nDocOption=1\n"));
    msg.answer(Vb::OK);
    v->Edit_Info_Click(0);
    EXPECT_EQ(msg.last().text, Q("WWWﾌﾞﾗｳｻﾞの実行ﾌｧｲﾙ名が指定されていません。\r環境設定を確認してください。"));

    // A sound without WAVE output.
    msg.answer(Vb::OK);
    v->Edit_Info_Click(1);
    EXPECT_EQ(msg.last().text, Q("WAVEｵｰﾃﾞｨｵの再生環境がありません。\r環境設定を確認してください。"));

    // With WAVE output: played from the disc, the device closed first; the
    // done report closes it again.
    setIni(Q("OthCheck1=1\n"));
    v->Edit_Info_Click(1);
    EXPECT_EQ(calls, (QStringList{Q("close"), Q("open ") + root + Q("V/A1.WAV"), Q("rewind"), Q("play")}));
    auto* player = v->findChild<CallPlayer*>();
    ASSERT_TRUE(player);
    // Emitted by hand because the fake player never plays anything and so never finishes by
    // itself.
    Q_EMIT player->done();
    EXPECT_EQ(calls.last(), Q("close"));

        // An empty information text: not playable.
    v->SelectRows(0, {1});
    msg.answer(Vb::OK);
    v->Edit_Info_Click(0);
    EXPECT_EQ(msg.last().text, notPlayable + Q("\r"));
    // Catches a message that was expected but never shown, which checks on the last message could
    // miss.
    msg.expectAllUsed();
}

TEST_F(HolidayTest, ClipboardCopyOfTheSelectedRows)
{
    Holiday* v = open(Windows::HolidayE, 1);
    ASSERT_TRUE(v);
    // Rows 0 and 2 leave a gap, so the copy must follow the selection and not a range. The text
    // has no header and no row number, unlike the export, and the last line ends in CRLF too.
    v->SelectRows(0, {0, 2});
    v->Edit_ClipCopy_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              Q("宿泊施設,ホテル,東京都,千代田区,帝国,\\SPOT\\A1.HTM,\\V\\A1.WAV,\\SPOT\\a1.htm,35ﾟ40'07\"8,139ﾟ45'22\"1\r\n"
                "宿泊施設,旅館,京都府,東山区,祇園,,,,00ﾟ00'00\"0,000ﾟ00'00\"0\r\n"));
}

// ------------------------------------------------------------------ export

TEST_F(HolidayTest, ExportOfAGenreByteForByte)
{
    TestSupport::ScriptedFileDialog files;
    Holiday* v = open(Windows::HolidayW, 1);
    ASSERT_TRUE(v);
    const QString out = pf.file(Q("spots.csv"));
    // Answers are given for the order in which the export asks: genre, file name, then the
    // completion message.
    answerGenre(1);
    files.choose(out);
    msg.answer(Vb::OK);
    v->File_Export_Click();
    ASSERT_EQ(files.count(), 1);
    EXPECT_EQ(files.last().filename, Q("HoliE.csv"));  // the West viewer proposes the East name too
    EXPECT_EQ(files.last().title, Q("名前を付けて保存"));
    EXPECT_EQ(files.last().filter, Q("CSVﾌｧｲﾙ(*.csv)|*.csv|すべてのﾌｧｲﾙ (*.*)|*.*"));
    EXPECT_EQ(files.last().defaultExt, Q(".csv"));
    EXPECT_EQ(files.last().flags, 6150);
    // Raw bytes are compared, so encoding, CRLF line ends and the numbering from 1 all count.
    EXPECT_EQ(TestSupport::ReadAll(out),
              S(Q("No,ｼﾞｬﾝﾙ,種別,都道府県,市町村,ｽﾎﾟｯﾄ名称,ｲﾝﾌｫﾒｰｼｮﾝ-1,ｲﾝﾌｫﾒｰｼｮﾝ-2,ｲﾝﾌｫﾒｰｼｮﾝ-3,緯度,経度\r\n"
                  "1,宿泊施設,ホテル,東京都,千代田区,帝国,\\SPOT\\A1.HTM,\\V\\A1.WAV,\\SPOT\\a1.htm,35ﾟ40'07\"8,139ﾟ45'22\"1\r\n"
                  "2,宿泊施設,ホテル,大阪府,北区,梅田,,,,34ﾟ42'00\"2,135ﾟ30'01\"0\r\n"
                  "3,宿泊施設,旅館,京都府,東山区,祇園,,,,00ﾟ00'00\"0,000ﾟ00'00\"0\r\n")));
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, Q("Holiday Drive Partner(西)地点データのCSVﾌｧｲﾙが作成されました。\rFileName:") + out);
    EXPECT_EQ(msg.last().style, Vb::Information);
    EXPECT_EQ(v->Rows(0).size(), 3);  // the lists are left alone
    EXPECT_FALSE(v->ProgressBar1->isVisible());
}

TEST_F(HolidayTest, ExportFailingAtTheThirdPrefecture)
{
    TestSupport::ScriptedFileDialog files;
    Holiday* v = open(Windows::HolidayE, 1);
    ASSERT_TRUE(v);
    std::map<QString, Genre> disc = Disc();
    // The third prefecture claims 1000 entries it does not have. The disc is rewritten after the
    // viewer has loaded, so the rows on screen still come from the intact one.
    disc[Q("SKJI")].kinds[0].kens[2].rawCount = 1000;
    WriteDisc(east.path(), Spots::EastEdition(), disc);
    const QString out = pf.file(Q("skji.csv"));
    answerGenre(0);
    files.choose(out);
    msg.answer(Vb::OK);
    v->File_Export_Click();
    ASSERT_EQ(msg.count(), 1);  // no completion message
    EXPECT_EQ(msg.last().text, Q("市町村ﾃﾞｰﾀの読み込みでエラーが発生しました。"));
    EXPECT_EQ(msg.last().style, Vb::Critical);
    const QList<QByteArray> lines = TestSupport::ReadAll(out).split('\n');
    // Splitting at the line feed gives the header, four spots and an empty piece after the last
    // line end: 1 + 4 + 1 = 6. Index 4 is therefore spot number 4.
    ASSERT_EQ(lines.size(), 6);  // the header and the four spots of the first two prefectures
    EXPECT_TRUE(lines[4].startsWith("4,"));
    EXPECT_EQ(v->Rows(0).size(), 3);

    // A disc file missing: the export's own failure message; the header stays.
    QFile::remove(east.path() + Q("/search/p_tel05.dat"));
    // HOTL is chosen, as the damaged SKJI data would fail in a different place and with a
    // different message.
    answerGenre(1);
    files.choose(out);
    msg.answer(Vb::OK);
    v->File_Export_Click();
    ASSERT_EQ(msg.count(), 2);
    EXPECT_EQ(msg.last().text, Q("エクスポートファイルの作成に失敗しました。\r") + out);
    EXPECT_EQ(msg.last().style, Vb::Critical);
    // The same file name is used again, so a single line end also shows that the rows of the
    // earlier export were discarded.
    EXPECT_EQ(TestSupport::ReadAll(out).count('\n'), 1);
}

TEST_F(HolidayTest, ExportCancelled)
{
    TestSupport::ScriptedFileDialog files;
    Holiday* v = open(Windows::HolidayE, 1);
    ASSERT_TRUE(v);
    answerGenre(-1);
    msg.answer(Vb::OK);
    v->File_Export_Click();
    EXPECT_EQ(msg.last().text, Q("ｼﾞｬﾝﾙの指定がｷｬﾝｾﾙされました。\r地点ﾃﾞｰﾀの出力を中止します。"));
    // Cancelling the genre ends the export before a file name is asked for.
    EXPECT_EQ(files.count(), 0);
    answerGenre(1);
    files.cancel();
    v->File_Export_Click();
    EXPECT_EQ(files.count(), 1);
    // Cancelling the file dialog is silent: the one message counted belongs to the cancelled
    // genre.
    EXPECT_EQ(msg.count(), 1);
    EXPECT_FALSE(QFile::exists(pf.file(Q("HoliE.csv"))));
}

// ------------------------------------------------------------------ copy and filter

namespace {

// Counts the refresh calls, so the test can tell one refresh per copy from one per point.
class CopyingEditor : public Fakes::FakeEditor {
public:
    CopyingEditor() : FakeEditor(Windows::PointEditor, false) {}
    void AddDataUpDate() override { ++updates; }
    int updates = 0;
};

}  // namespace

TEST_F(HolidayTest, CopyIntoThePointEditorStopsAtAHundred)
{
    // Becomes null when the window registry deletes the editor. The factory refers to this local
    // variable, so the name must be unregistered before the test returns.
    QPointer<CopyingEditor> editor;
    Windows::Register(Windows::PointEditor, [&editor] { return editor = new CopyingEditor; });
    Holiday* v = open(Windows::HolidayE, 1);
    ASSERT_TRUE(v);
    Windows::Load(Windows::PointEditor);
    ASSERT_TRUE(editor);
    // 98 points leave room for two of the three selected spots: 98 + 2 = 100, and the third brings
    // the message.
    for (int i = 0; i < 98; ++i)
        editor->points.appendRow(QStringLiteral("p%1").arg(i), QString(), "0", "0", "0", QString(), QString(),
                                 "00000000", "00000000");
    v->Edit_AllSelect_Click();
    msg.answer(Vb::OK);
    v->Edit_Copy->trigger();
    Flush();
    ASSERT_EQ(editor->points.count(), 100);
    EXPECT_EQ(msg.last().text, Q("地点登録データは既に100件登録されています。"));
    // Named after the municipality; mark 0, sound 0; the position from the tenths shown.
    EXPECT_EQ(editor->points.PointName.mid(98), (QStringList{Q("千代田区"), Q("北区")}));
    EXPECT_EQ(editor->points.PictNoList[98], Q("0"));
    EXPECT_EQ(editor->points.ArameList[98], Q("0"));
    EXPECT_EQ(editor->points.SolidPictNoList[98], Q("0"));
    // 35 degrees 40 minutes 7.8 seconds is 128407.8 seconds; times 256 and rounded that is
    // 32872397, or 01F597CD. The disc's own 7 + 200/256 seconds would give 01F597C8, so the
    // rounding of the display is carried over.
    EXPECT_EQ(editor->points.PosiDataNList[98], Q("01F597CD"));
    EXPECT_EQ(editor->points.PosiDataEList[98], Q("07AD521A"));
    EXPECT_EQ(editor->updates, 1);
    // TearDown does not handle the point editor, so the test removes it itself.
    Windows::Unload(Windows::PointEditor);
    Flush();
    Windows::Unregister(Windows::PointEditor);
}

TEST_F(HolidayTest, FavouritesFilterPerEditionAndTurnedToTheOtherViewer)
{
    // The key is Holi, the edition letter and the field number counted from 1, so Text1[0] belongs
    // to HoliW1 and Text1[3] to HoliW4.
    setIni(Q("[Select]\nHoliW1=ホ*\nHoliE4=*園\n"));
    Holiday* w = open(Windows::HolidayW, 1);
    Holiday* e = open(Windows::HolidayE, 1);
    ASSERT_TRUE(w && e);

    // From the West viewer: its patterns, its labels.
    w->View_Select_Click();
    LoveSelect* d = DriveLoveSelect::Instance();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->objectName(), Q("DriveLoveSelect"));
    EXPECT_EQ(d->Label1[0]->text(), Q("種別："));
    EXPECT_EQ(d->Label1[3]->text(), Q("名称："));
    EXPECT_EQ(d->Text1[0]->text(), Q("ホ*"));
    // HoliW4 is not in the ini file, and a missing pattern appears as one that matches everything.
    EXPECT_EQ(d->Text1[3]->text(), Q("*"));
    d->Text1[2]->setText(Q("*区"));
    d->Command1->click();
    Flush();
    EXPECT_EQ(DriveLoveSelect::Instance(), nullptr);
    // All three municipalities end in 区, so it is the kind pattern that drops the 旅館 row; the
    // patterns apply together.
    ASSERT_EQ(w->Rows(1).size(), 2);  // kind ホテル, municipality ending in 区
    EXPECT_EQ(w->Rows(1)[1].cells, w->Rows(0)[1].cells);  // every column copied
    EXPECT_EQ(w->VisibleList(), 1);
    EXPECT_EQ(General::GetIniString(Q("Select"), Q("HoliW3"), Q("?"), pf.ini()), Q("*区"));
    // The default "?" is no pattern used here, so getting it back proves the key was never written
    // for the East edition.
    EXPECT_EQ(General::GetIniString(Q("Select"), Q("HoliE3"), Q("?"), pf.ini()), Q("?"));

    // Opened for the West viewer, then chosen in the East one: the same
    // dialog, its texts kept, working on and storing for the East viewer.
    w->View_Select_Click();
    d = DriveLoveSelect::Instance();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Text1[2]->text(), Q("*区"));
    e->View_Select_Click();
    EXPECT_EQ(DriveLoveSelect::Instance(), d);
    // The texts left from the West viewer are widened first; otherwise ホ* would also reject 祇園,
    // whose kind is 旅館.
    d->Text1[0]->setText(Q("*"));
    d->Text1[2]->setText(Q("*"));
    d->Text1[3]->setText(Q("*園"));
    d->Command1->click();
    Flush();
    ASSERT_EQ(e->Rows(1).size(), 1);
    EXPECT_EQ(e->Rows(1)[0].cells[4], Q("祇園"));
    EXPECT_EQ(w->Rows(1).size(), 2);  // the West lists are left alone
    EXPECT_EQ(General::GetIniString(Q("Select"), Q("HoliE4"), Q("?"), pf.ini()), Q("*園"));
    EXPECT_EQ(General::GetIniString(Q("Select"), Q("HoliE1"), Q("?"), pf.ini()), Q("*"));
    // Still the West value, although the dialog was first opened for that viewer: confirming
    // stored under the East keys alone.
    EXPECT_EQ(General::GetIniString(Q("Select"), Q("HoliW1"), Q("?"), pf.ini()), Q("ホ*"));
}
