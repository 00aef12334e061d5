// The track file codec against the track file layout: header, positions,
// the 3,000 limit, the track-name question and the failure paths.
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Sjis.h"
#include "core/TrackCodec.h"
#include "tests/core/CardFileFixtures.h"
#include "tests/support/Scripted.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace General;
using namespace CardFixtures;
using TestSupport::ReadAll;
using TestSupport::ScriptedMsgBox;
using TestSupport::WriteAll;

namespace {

// A 144-byte header and 8 bytes for each of 3,000 positions make 24,144 bytes, the largest track
// file and the size of the template.
constexpr int FullTrackSize = 144 + 8 * 3000;
// Shared by both directions: the reader shows it when it stops at the limit and still succeeds,
// the writer when it refuses the whole track.
const QString Limit = QStringLiteral("走行軌跡データは既に3000件登録されています。");

using Position = std::pair<quint32, quint32>;  // longitude, latitude

// Padding matters because the lists hold eight-digit text: 0x0FACBE33 has to become "0FACBE33",
// not "FACBE33".
QString Hex(quint32 v) { return QStringLiteral("%1").arg(v, 8, 16, QLatin1Char('0')).toUpper(); }

// Reproducible values that differ from one position to the next. The remainder is taken before the
// addition, so longitudes stay at or below 4D6A90CC and latitudes at or below 1FACBE32, both under
// the 2^31 the codec refuses. Position 1, for example, is 3E6B91CE and 10ABBF32. The product may
// wrap, which is well defined for unsigned numbers.
std::vector<Position> Positions(int n)
{
    std::vector<Position> p;
    for (int k = 0; k < n; ++k)
        p.emplace_back(0x3D6A90CDu + static_cast<quint32>(k) * 0x01010101u % 0x10000000u,
                       0x0FACBE33u + static_cast<quint32>(k) * 0x00FF00FFu % 0x10000000u);
    return p;
}

// Fills the three lists in step, with the labels the reader gives out itself: index 0 is "0001",
// index 2999 is "3000". That is why a list read back can be compared as a whole.
TrackList MakeTrack(const QString& name, const std::vector<Position>& positions)
{
    TrackList t;
    t.DataType = QStringLiteral("TRAC1.00");
    t.GroupName = name;
    t.UpDate = QStringLiteral("2000/01/01 00:00:00");
    for (int k = 0; k < static_cast<int>(positions.size()); ++k) {
        t.PointName.append(QStringLiteral("%1").arg(k + 1, 4, 10, QLatin1Char('0')));
        t.PosiDataEList.append(Hex(positions[k].first));
        t.PosiDataNList.append(Hex(positions[k].second));
    }
    return t;
}

// The expected track file, built from the layout over the template.
QByteArray ExpectedFile(const QByteArray& tmpl, const QString& type, const QString& name,
                        const std::vector<Position>& positions)
{
    const int n = static_cast<int>(positions.size());
    // Starting from the template means every byte not overwritten below is expected to be the
    // template's own. The cut gives the file the length for n positions, so an empty track is the
    // bare 144-byte header.
    QByteArray f = tmpl.left(144 + 8 * n);
    Put(f, 0, Field(type.toLatin1(), 8));
    Put(f, 12, NowBcd);
    // The count is stored twice, at 52 and 100, and the name twice, at 72 and 120. The writer has
    // to keep both copies alike.
    Put(f, 52, Be32(static_cast<quint32>(n)));
    // Twenty bytes of Shift_JIS hold ten full-width characters, which is where the limit in the
    // track-name question comes from.
    Put(f, 72, Field(Sjis::Encode(name), 20));
    Put(f, 100, Be32(static_cast<quint32>(n)));
    Put(f, 120, Field(Sjis::Encode(name), 20));
    for (int k = 0; k < n; ++k) {
        // Longitude comes first, latitude four bytes later: position 2 lies at 160 and 164.
        Put(f, 144 + 8 * k, Be32(positions[k].first));
        Put(f, 148 + 8 * k, Be32(positions[k].second));
    }
    return f;
}

// A bare file from the layout: type, count and positions, nothing else.
QByteArray BareFile(const QByteArray& type, quint32 count, const std::vector<Position>& positions)
{
    // The length follows the positions passed in, not count, so a test can make a file whose
    // header promises more than it holds.
    QByteArray f(144 + 8 * static_cast<int>(positions.size()), '\0');
    Put(f, 0, type);
    Put(f, 52, Be32(count));
    for (int k = 0; k < static_cast<int>(positions.size()); ++k) {
        Put(f, 144 + 8 * k, Be32(positions[k].first));
        Put(f, 148 + 8 * k, Be32(positions[k].second));
    }
    return f;
}

// Hands the base the template's size, the template's name and the name of the file to save. The
// tests then work with tmpl, target and the folder pf.
class TrackCodecTest : public CodecTest {
protected:
    TrackCodecTest() : CodecTest(FullTrackSize, QStringLiteral("NewData.trc"), QStringLiteral("A.TRC")) {}
};

TEST_F(TrackCodecTest, TracksWriteByLayoutAndReadBack)
{
    // No positions, one, a count above 255 and the full limit. 261 is 0x0105, so its two low bytes
    // differ and a wrong byte order in the count would show.
    for (int n : {0, 1, 261, 3000}) {
        SCOPED_TRACE(n);
        const std::vector<Position> positions = Positions(n);
        TrackList track = MakeTrack(QStringLiteral("東京から大阪"), positions);
        // Emptied before each call, so the later check proves that this very call set the path.
        PointFilePath.clear();
        ASSERT_TRUE(TraceDataWrite(track, target));
        // The writer stamps the current time into the caller's list as well as into the file;
        // without that the comparison with the list read back would fail.
        EXPECT_EQ(track.UpDate, NowText);
        EXPECT_EQ(PointFilePath, target);
        const QByteArray file = ReadAll(target);
        ASSERT_EQ(file.size(), 144 + 8 * n);
        ASSERT_EQ(file, ExpectedFile(tmpl, track.DataType, track.GroupName, positions));
        // The stretches between the fields, start included and end excluded. The time stamp thus
        // takes the seven bytes 12 to 18. Checking the gaps separately names the offset that went
        // wrong.
        for (auto [from, to] : {std::pair{8, 12}, {19, 52}, {56, 72}, {92, 100}, {104, 120}, {140, 144}})
            EXPECT_EQ(file.mid(from, to - from), tmpl.mid(from, to - from)) << from;

        TrackList back;
        PointFilePath.clear();
        ASSERT_TRUE(TraceDataRead(back, target));  // no message: the strict default fails on any
        EXPECT_EQ(back, track);
        EXPECT_EQ(PointFilePath, target);
    }
}

TEST_F(TrackCodecTest, ShippedTemplateIsFullLength)
{
    // Taken from the source tree, so this covers the real data file and not the template made up
    // by the fixture.
    const QByteArray shipped = ReadAll(QStringLiteral(TRELLIS_SOURCE_DIR "/data/NewData.trc"));
    ASSERT_EQ(shipped.size(), FullTrackSize);
    EXPECT_EQ(shipped.left(8), QByteArray("TRAC1.00"));
    // The reader accepts a data type longer than eight characters, so any other byte here could
    // become part of the type of every track saved from this template.
    EXPECT_EQ(shipped[8], 0);
    // Replaces the fixture's template, so the save below is built on the shipped one. With 3,000
    // positions it needs that template to its last byte.
    WriteAll(pf.file(QStringLiteral("NewData.trc")), shipped);
    TrackList track = MakeTrack(QStringLiteral("T"), Positions(3000));
    ASSERT_TRUE(TraceDataWrite(track, target));
    TrackList back;
    ASSERT_TRUE(TraceDataRead(back, target));
    EXPECT_EQ(back, track);
}

TEST_F(TrackCodecTest, ReadingStopsAtThreeThousandPositions)
{
    const std::vector<Position> positions = Positions(3005);
    // All 3,005 positions really are in the file, so it is the limit that stops the reader and not
    // the end of the data.
    WriteAll(target, BareFile("TRAC1.00", 3005, positions));
    struct Case {
        int before;
        int appended;
    };
    // The limit applies to the list as a whole. With 2,990 positions already there, only 10 of the
    // file's 3,005 are added.
    for (const Case c : {Case{0, 3000}, Case{2990, 10}}) {
        SCOPED_TRACE(c.before);
        TrackList track = MakeTrack(QStringLiteral("old"), Positions(c.before));
        ScriptedMsgBox msg;
        msg.answer(Vb::OK);
        // Stopping at the limit counts as success: the call returns true and sets PointFilePath,
        // although a warning is shown.
        ASSERT_TRUE(TraceDataRead(track, target));
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, Limit);
        EXPECT_EQ(msg.last().style, Vb::Exclamation);
        EXPECT_EQ(msg.last().title, AppTitle);
        ASSERT_EQ(track.PointName.size(), 3000);
        ASSERT_EQ(track.PosiDataNList.size(), 3000);
        // Labels restart at 0001 for every file read.
        EXPECT_EQ(track.PointName[c.before], QStringLiteral("0001"));
        EXPECT_EQ(track.PointName.back(), QStringLiteral("%1").arg(c.appended, 4, 10, QLatin1Char('0')));
        // The last entry must be the last one that fitted: with 10 appended, the file's position
        // 9.
        EXPECT_EQ(track.PosiDataEList.back(), Hex(positions[c.appended - 1].first));
        EXPECT_EQ(PointFilePath, target);
    }
}

TEST_F(TrackCodecTest, WriterRefusesMoreThanThreeThousandPositions)
{
    WriteAll(target, "old");
    // One more than the limit. Unlike the reader, the writer doesn't cut the track short, since
    // that would save an incomplete track.
    TrackList track = MakeTrack(QStringLiteral("T"), Positions(3001));
    PointFilePath = QStringLiteral("previous");
    ScriptedMsgBox msg;
    msg.answer(Vb::OK);
    EXPECT_FALSE(TraceDataWrite(track, target));
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, Limit);
    EXPECT_EQ(msg.last().style, Vb::Exclamation);
    EXPECT_EQ(ReadAll(target), QByteArray("old"));
    // A refusal leaves the path of the current file alone, whereas the data and file errors tested
    // below empty it.
    EXPECT_EQ(PointFilePath, QStringLiteral("previous"));
}

TEST_F(TrackCodecTest, LongTrackNameIsAskedAbout)
{
    const QString question = QStringLiteral("グループ名称は、全角１０文字までです。\r左から１０文字を切り取ってよろしいですか？");
    const QString refusal = QStringLiteral("グループ名称を変更してから、保存を実行して下さい。\r保存を中止します。");
    struct Case {
        QString name;
        std::vector<int> answers;
        QStringList texts;
        bool saved;
        QString stored;
    };
    // The limit counts characters, not bytes. Ten full-width characters fill all 20 bytes and pass
    // without a question, while eleven half-width ones take only 11 bytes and are still asked
    // about. Yes keeps the left ten; No brings a second box and cancels the save.
    const Case cases[] = {
        {QStringLiteral("あいうえおかきくけこ"), {}, {}, true, QStringLiteral("あいうえおかきくけこ")},
        {QStringLiteral("ABCDEFGHIJK"), {Vb::Yes}, {question}, true, QStringLiteral("ABCDEFGHIJ")},
        {QStringLiteral("ABCDEFGHIJK"), {Vb::No, Vb::OK}, {question, refusal}, false, QStringLiteral("ABCDEFGHIJK")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Removed for each case, so that a file found afterwards can only come from this call.
        QFile::remove(target);
        PointFilePath = QStringLiteral("previous");
        TrackList track = MakeTrack(c.name, Positions(2));
        ScriptedMsgBox msg;
        for (int a : c.answers)
            msg.answer(a);
        EXPECT_EQ(TraceDataWrite(track, target), c.saved);
        ASSERT_EQ(msg.count(), c.texts.size());
        for (int i = 0; i < msg.count(); ++i) {
            EXPECT_EQ(msg.messages()[i].text, c.texts[i]);
            // The first box is the Yes/No question, a second one can only be the notice that
            // saving was cancelled.
            EXPECT_EQ(msg.messages()[i].style, i == 0 ? Vb::YesNo | Vb::Question : Vb::OKOnly);
            EXPECT_EQ(msg.messages()[i].title, i == 0 ? QStringLiteral("自動変換の確認") : AppTitle);
        }
        // After Yes the shortened name is also in the caller's list, so list and file agree. After
        // No the list keeps the long name for the user to edit.
        EXPECT_EQ(track.GroupName, c.stored);
        if (c.saved) {
            const QByteArray file = ReadAll(target);
            EXPECT_EQ(file.mid(72, 20), Field(Sjis::Encode(c.stored), 20));
            EXPECT_EQ(file.mid(120, 20), Field(Sjis::Encode(c.stored), 20));
            EXPECT_EQ(PointFilePath, target);
        } else {
            EXPECT_FALSE(QFile::exists(target));
            EXPECT_EQ(PointFilePath, QStringLiteral("previous"));
        }
    }
}

TEST_F(TrackCodecTest, WriterDataErrorsComeBeforeTheTargetIsTouched)
{
    struct Case {
        const char* what;
        int row;
        bool longitude;
        QString value;
        QString text;
    };
    // The number in front of the text is the row counted from 0. A coordinate of 2^31 or more
    // gives error 6, text that isn't a hexadecimal number, the empty string included, gives 13.
    const Case cases[] = {
        {"longitude 2^31", 1, true, QStringLiteral("80000000"),
         QStringLiteral("1:経度 データの書き込みでデータエラーが発生しました。\rエラー番号：6")},
        {"latitude FFFFFFFF", 2, false, QStringLiteral("FFFFFFFF"),
         QStringLiteral("2:緯度 データの書き込みでデータエラーが発生しました。\rエラー番号：6")},
        {"longitude not hex", 0, true, QStringLiteral("3D6A90CZ"),
         QStringLiteral("0:経度 データの書き込みでデータエラーが発生しました。\rエラー番号：13")},
        {"latitude empty", 1, false, QString(),
         QStringLiteral("1:緯度 データの書き込みでデータエラーが発生しました。\rエラー番号：13")},
    };
    WriteAll(target, "old");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so only one value is bad and the row named in the message must
        // be that one.
        TrackList track = MakeTrack(QStringLiteral("T"), Positions(3));
        (c.longitude ? track.PosiDataEList : track.PosiDataNList)[c.row] = c.value;
        PointFilePath = QStringLiteral("previous");
        ExpectFailsWithCritical([&] { return TraceDataWrite(track, target); }, c.text, QStringLiteral("データエラー"));
        // A data error empties the path, in contrast to the refusals above, which keep it.
        EXPECT_EQ(PointFilePath, QString());
        EXPECT_EQ(ReadAll(target), QByteArray("old"));
    }
    // The largest coordinate below 2^31 is stored and read back.
    TrackList track = MakeTrack(QStringLiteral("T"), {{0x7FFFFFFFu, 0x7FFFFFFFu}});
    ASSERT_TRUE(TraceDataWrite(track, target));
    TrackList back;
    ASSERT_TRUE(TraceDataRead(back, target));
    EXPECT_EQ(back.PosiDataEList, QStringList{QStringLiteral("7FFFFFFF")});
}

TEST_F(TrackCodecTest, ReaderDataErrorsKeepTheRowsBefore)
{
    std::vector<Position> positions = Positions(4);
    struct Case {
        const char* what;
        QByteArray file;
        int rows;
        QString text;
    };
    // Copies, so that each file has a single bad value and the rows before it are good.
    std::vector<Position> badLon = positions;
    badLon[2].first = 0x80000000u;
    std::vector<Position> badLat = positions;
    badLat[3].second = 0xFFFFFFFFu;
    // A bad value in row 2 leaves rows 0 and 1, one in row 3 leaves three rows. A count of 32,768
    // fails before any position is read, so no row is kept and the message names row 0 and the
    // update date instead of a coordinate.
    const Case cases[] = {
        {"longitude 2^31", BareFile("TRAC1.00", 4, badLon), 2,
         QStringLiteral("2:経度 データの読み込みでデータエラーが発生しました。\rエラー番号：6")},
        {"latitude FFFFFFFF", BareFile("TRAC1.00", 4, badLat), 3,
         QStringLiteral("3:緯度 データの読み込みでデータエラーが発生しました。\rエラー番号：6")},
        {"count over 32767", BareFile("TRAC1.00", 32768, positions), 0,
         QStringLiteral("0:更新日 データの読み込みでデータエラーが発生しました。\rエラー番号：6")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAll(target, c.file);
        TrackList track;
        PointFilePath = QStringLiteral("previous");
        ExpectFailsWithCritical([&] { return TraceDataRead(track, target); }, c.text, QStringLiteral("データエラー"));
        // All three lists must end at the same length. In the latitude case the longitude of row 3
        // was good, but it must not stay behind without its partner.
        EXPECT_EQ(track.PointName.size(), c.rows);
        EXPECT_EQ(track.PosiDataEList.size(), c.rows);
        EXPECT_EQ(track.PosiDataNList.size(), c.rows);
        EXPECT_EQ(track.DataType, QStringLiteral("TRAC1.00"));
        EXPECT_EQ(PointFilePath, QString());
    }
}

TEST_F(TrackCodecTest, ALongerDataTypeRoundTripsByteForByte)
{
    const std::vector<Position> positions = Positions(3);
    // Ten and twelve characters, the second filling the field up to the time stamp at byte 12.
    for (const QByteArray& type : {QByteArray("TRAC1.00XY"), QByteArray("TRAC1.00WXYZ")}) {
        SCOPED_TRACE(type.toStdString());
        const QByteArray file = WithDataType(ExpectedFile(tmpl, QStringLiteral("TRAC1.00"), QStringLiteral("道"), positions), type);
        WriteAll(target, file);

        TrackList track;
        ASSERT_TRUE(TraceDataRead(track, target));
        EXPECT_EQ(track.DataType, QString::fromLatin1(type));
        ASSERT_TRUE(TraceDataWrite(track, target));
        // Equality down to the byte is possible because the expected file already carries the
        // fixture's fixed time, which the writer stamps again.
        EXPECT_EQ(ReadAll(target), file);
        TrackList back;
        ASSERT_TRUE(TraceDataRead(back, target));
        EXPECT_EQ(back, track);
    }
}

TEST_F(TrackCodecTest, ADataTypeWhoseLastCharacterTheWindowCutsLosesThatCharacterWhole)
{
    // Byte 11 starts a two-byte character whose second byte lies beyond the
    // 12-byte window: it is read with the byte after it, and not written half.
    QByteArray file = ExpectedFile(tmpl, QStringLiteral("TRAC1.00"), QStringLiteral("道"), Positions(1));
    // The nine characters up to the colon fill bytes 0 to 8, the first pair 9 and 10, the second
    // pair 11 and 12. Byte 12 is also the first byte of the time stamp, which the next save
    // overwrites.
    Put(file, 0, QByteArray("TRAC1.00:\xE8\xE8\xE8\xE8", 13));
    WriteAll(target, file);
    TrackList track;
    ASSERT_TRUE(TraceDataRead(track, target));
    ASSERT_TRUE(TraceDataWrite(track, target));
    const QByteArray first = ReadAll(target);
    // The length is given because the literal holds a zero byte, at which a plain C string would
    // end. That zero at byte 11 stands in place of half a character.
    EXPECT_EQ(first.left(12), QByteArray("TRAC1.00:\xE8\xE8\0", 12));
    TrackList back;
    ASSERT_TRUE(TraceDataRead(back, target));
    const QString kanji = Sjis::Decode(QByteArray("\xE8\xE8"));
    // The first read still yields both characters; the one lost in saving is missing only from the
    // second read.
    EXPECT_EQ(track.DataType, QStringLiteral("TRAC1.00:") + kanji + kanji);
    EXPECT_EQ(back.DataType, QStringLiteral("TRAC1.00:") + kanji);
    ASSERT_TRUE(TraceDataWrite(back, target));
    // Nothing more is lost after the first save: writing what was read back gives the same bytes.
    EXPECT_EQ(ReadAll(target), first);
}

TEST_F(TrackCodecTest, DataTypeDecidesWhetherTheFileIsRead)
{
    struct Case {
        QByteArray type;
        bool read;
    };
    // TRAC1.0Z is accepted, so the last character doesn't decide. A point file's type and the bare
    // TRAC are refused.
    for (const Case& c : {Case{"TRAC1.00", true}, Case{"TRAC1.0Z", true}, Case{"PONT1.01", false}, Case{"TRAC", false}}) {
        SCOPED_TRACE(c.type.toStdString());
        WriteAll(target, BareFile(c.type, 1, Positions(1)));
        TrackList track = MakeTrack(QStringLiteral("keep"), Positions(1));
        PointFilePath = QStringLiteral("previous");
        ScriptedMsgBox msg;
        if (!c.read)
            msg.answer(Vb::OK);
        EXPECT_EQ(TraceDataRead(track, target), c.read);
        // The type found in the file goes into the list even when the file is refused; the name
        // and positions stay as they were.
        EXPECT_EQ(track.DataType, QString::fromLatin1(c.type));
        if (c.read) {
            // Reading appends to the positions already there, and the new one is labelled 0001
            // again, so labels can repeat within a list.
            EXPECT_EQ(track.PointName, (QStringList{QStringLiteral("0001"), QStringLiteral("0001")}));
            EXPECT_EQ(PointFilePath, target);
        } else {
            ASSERT_EQ(msg.count(), 1);
            EXPECT_EQ(msg.last().text, QStringLiteral("指定したデータファイルは不正です。"));
            EXPECT_EQ(msg.last().style, Vb::Critical);
            EXPECT_EQ(track.PointName.size(), 1);
            EXPECT_EQ(track.GroupName, QStringLiteral("keep"));
            EXPECT_EQ(PointFilePath, QStringLiteral("previous"));
        }
    }
}

TEST_F(TrackCodecTest, ShortFileKeepsTheWholePositionsAndReportsTheFirstCutOne)
{
    // A full track first, so the buffer holds other bytes before the short read.
    TrackList full = MakeTrack(QStringLiteral("T"), Positions(3000));
    ASSERT_TRUE(TraceDataWrite(full, target));
    TrackList scratch;
    ASSERT_TRUE(TraceDataRead(scratch, target));

    struct Case {
        const char* name;
        quint32 count;
        int held;  // positions the file holds
        int chop;  // bytes cut off its end
        int rows;
    };
    // Rows counts the positions present in full. In the second case the file is 144 + 24 - 4 = 164
    // bytes long: position 2 has its longitude at 160 to 163 but no latitude, so it is dropped
    // whole and two remain.
    const Case cases[] = {
        {"count 32,767, five positions", 32767, 5, 0, 5},
        {"count 5, position 2 keeps its longitude only", 5, 3, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Position> positions = Positions(c.held);
        QByteArray file = BareFile("TRAC1.00", c.count, positions);
        file.chop(c.chop);
        WriteAll(pf.file(QStringLiteral("SHORT.TRC")), file);
        PointFilePath = QStringLiteral("previous");
        ScriptedMsgBox msg;
        msg.answer(Vb::OK);
        TrackList track;
        EXPECT_FALSE(TraceDataRead(track, pf.file(QStringLiteral("SHORT.TRC"))));
        ASSERT_EQ(msg.count(), 1);
        // The row named is the first incomplete one, counted from 0, and therefore equals the
        // number of rows kept.
        EXPECT_EQ(msg.last().text, QString::number(c.rows) +
                                       QStringLiteral(":地点番号 データの読み込みでデータエラーが発生しました。\rエラー番号：62"));
        EXPECT_EQ(msg.last().title, QStringLiteral("データエラー"));
        EXPECT_EQ(PointFilePath, QString());
        ASSERT_EQ(track.PointName.size(), c.rows);
        for (int k = 0; k < c.rows; ++k) {
            // Compares values as well as lengths: bytes left from the 3,000-position read above
            // must not pass for data of the short file.
            EXPECT_EQ(track.PosiDataEList[k], Hex(positions[k].first));
            EXPECT_EQ(track.PosiDataNList[k], Hex(positions[k].second));
        }
    }

    // Shorter than the header: the count reads as 0.
    WriteAll(pf.file(QStringLiteral("TINY.TRC")), QByteArray("TRAC1.00"));
    TrackList tiny;
    ASSERT_TRUE(TraceDataRead(tiny, pf.file(QStringLiteral("TINY.TRC"))));
    EXPECT_EQ(tiny.PointName.size(), 0);
    // The missing header bytes read as zeros, so the date is all zeros too. This is no error: the
    // type is present and no positions are announced.
    EXPECT_EQ(tiny.UpDate, QStringLiteral("0000/00/00 00:00:00"));
}

TEST_F(TrackCodecTest, SaveThatFailsWhileWritingKeepsTheOldFile)
{
    // A valid one-position track serves as the old file, far smaller than the one that fails to
    // replace it.
    WriteAll(target, BareFile("TRAC1.00", 1, Positions(1)));
    TrackList track = MakeTrack(QStringLiteral("T"), Positions(3000));
    // The 24,144-byte file cannot be written.
    ExpectFailedWriteKeepsOldFile(target, pf.path(), QStringLiteral("A.TRC"), [&] { return TraceDataWrite(track, target); });
}

TEST_F(TrackCodecTest, WriteAndReadErrorsNameTheirFile)
{
    WriteAll(target, "old");
    // A template that cannot be read: the message names the target, not the
    // card file last read or written.
    QFile::remove(pf.file(QStringLiteral("NewData.trc")));
    // Set to a different card file on purpose, so a message built from this variable and not from
    // the argument would show the wrong name.
    PointFilePath = pf.file(QStringLiteral("LAST.PNT"));
    TrackList track = MakeTrack(QStringLiteral("T"), Positions(2));
    {
        ScriptedMsgBox msg;
        msg.answer(Vb::OK);
        EXPECT_FALSE(TraceDataWrite(track, target));
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, target + QStringLiteral(" でファイルの書き込みエラーが発生しました。\rエラー番号：53"));
        EXPECT_EQ(msg.last().title, QStringLiteral("ファイル書き込みエラー"));
        EXPECT_EQ(PointFilePath, QString());
        EXPECT_EQ(ReadAll(target), QByteArray("old"));
    }
    // With the template back in place, the next failure can only come from the target path.
    WriteAll(pf.file(QStringLiteral("NewData.trc")), tmpl);
    // A plain file used as a folder in the path below. Both directions report 76, the number for a
    // path whose folder doesn't exist.
    WriteAll(pf.file(QStringLiteral("FILE")), "x");
    {
        const QString bad = pf.file(QStringLiteral("FILE/A.TRC"));
        ScriptedMsgBox msg;
        // Two answers, one for the failed save and one for the failed read; the messages are then
        // told apart by index.
        msg.answer(Vb::OK).answer(Vb::OK);
        EXPECT_FALSE(TraceDataWrite(track, bad));
        EXPECT_EQ(msg.messages()[0].text, bad + QStringLiteral(" でファイルの書き込みエラーが発生しました。\rエラー番号：76"));
        EXPECT_FALSE(TraceDataRead(track, bad));
        EXPECT_EQ(msg.messages()[1].text, bad + QStringLiteral(" でファイルの読み込みエラーが発生しました。\rエラー番号：76"));
        EXPECT_EQ(msg.messages()[1].title, QStringLiteral("ファイル読み込みエラー"));
        EXPECT_EQ(PointFilePath, QString());
    }
}

TEST_F(TrackCodecTest, NewTraceDataAndClear)
{
    TrackList track = MakeTrack(QStringLiteral("old"), Positions(5));
    track.DataType = QStringLiteral("TRAC1.01");
    // Selection state kept outside the list. It is given values here so the checks below show that
    // starting a new track resets it, to an empty name and -1.
    SelectFileName = QStringLiteral("A.TRC");
    SelTraceIndex = 2;
    NewTraceData(track);
    // The type returns to TRAC1.00 even though the list held TRAC1.01, so a new track doesn't
    // inherit the type of the one before.
    EXPECT_EQ(track.DataType, QStringLiteral("TRAC1.00"));
    EXPECT_EQ(track.GroupName, QStringLiteral("新規軌跡"));
    EXPECT_EQ(track.UpDate, NowText);
    EXPECT_TRUE(track.PointName.isEmpty() && track.PosiDataNList.isEmpty() && track.PosiDataEList.isEmpty());
    EXPECT_EQ(SelectFileName, QString());
    EXPECT_EQ(SelTraceIndex, -1);

    track = MakeTrack(QStringLiteral("keep"), Positions(5));
    ClearTraceLists(track);
    // Clearing empties the three position lists only. Comparing with a track made without
    // positions shows that type, name and date survive, unlike with NewTraceData.
    EXPECT_EQ(track, MakeTrack(QStringLiteral("keep"), {}));
}

}  // namespace
