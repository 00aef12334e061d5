/*
 * Writes small files into a temporary folder, runs MapFanTextImport, AtrasCsvImport and
 * MapFan2TraceImport on them, and compares the filled lists and the message boxes with what each
 * case expects. Table cases for the two point importers go through expectImport, which puts the
 * recorder and the scripted message box in place, runs the import and hands the results to
 * expectRows and expectMessages. Track imports fill a TrackList and are compared inside their own
 * tests. The behaviour pinned throughout is that a bad line stops the import with a message while
 * the rows read before it stay. Two more tests call the position, kana and telephone converters
 * directly.
 */
#include "core/Coords.h"
#include "core/ExchangeImport.h"
#include "core/MsgBox.h"
#include "core/Sjis.h"
#include "tests/support/Scripted.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the global
// namespace, where QString lives. Inside the unnamed namespace below it would not be found, and
// failed comparisons would no longer print as quoted text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
#include <vector>

using namespace General;
using TestSupport::WriteAll;

namespace {

// expectRows compares PtUpDateList with this text, so a ServiceRecorder must be alive while a
// point import runs.
const QString kNow = QStringLiteral("2026/12/31 12:34:56");  // the recorder's clock
const QString kTypeMsg = QStringLiteral("データタイプが不正です。");
const QString kTypeTitle = QStringLiteral("ファイルのインポート");
const QString kErrTitle = QStringLiteral("ファイルインポートエラー");
// The path is put in front exactly as the caller gave it, so an empty path leaves just the
// sentence.
QString errMsg(const QString& path) { return path + QStringLiteral("からのファイルインポートエラーが発生しました。"); }

// One imported point. The info field is the name as read, with half-width characters kept, while
// name is its full-width form. The yomi field is hiragana, tel holds ASCII digits only, and n and
// e are positions as eight upper-case hex digits.
struct Row {
    QString info, name, yomi, tel, n, e;
};

// Checks every list of the import against the expected rows.
void expectRows(const PointList& p, const QStringList& info, const std::vector<Row>& rows)
{
    // The ASSERT lines protect the indexing further down: a size mismatch leaves this function
    // before an element that isn't there is touched. They leave only this function, so the caller
    // still goes on to its message checks.
    ASSERT_EQ(info.size(), static_cast<qsizetype>(rows.size()));
    ASSERT_EQ(p.count(), static_cast<int>(rows.size()));
    // All the addresses must have the same type for the braced list to compile, so a list of
    // another type needs a check of its own.
    for (const auto* l : {&p.PtUpDateList, &p.PictNoList, &p.SolidPictNoList, &p.ArameList, &p.yomiList,
                          &p.TelTextList, &p.PosiDataNList, &p.PosiDataEList})
        ASSERT_EQ(l->size(), static_cast<qsizetype>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto k = static_cast<qsizetype>(i);
        EXPECT_EQ(info[k], rows[i].info);
        EXPECT_EQ(p.PointName[k], rows[i].name);
        EXPECT_EQ(p.yomiList[k], rows[i].yomi);
        EXPECT_EQ(p.TelTextList[k], rows[i].tel);
        EXPECT_EQ(p.PosiDataNList[k], rows[i].n);
        EXPECT_EQ(p.PosiDataEList[k], rows[i].e);
        // The files have no columns for the last four lists. Each imported point gets the current
        // time, "0" for both picture numbers and "255" in ArameList, whichever of the two point
        // importers made it.
        EXPECT_EQ(p.PtUpDateList[k], kNow);
        EXPECT_EQ(p.PictNoList[k], QStringLiteral("0"));
        EXPECT_EQ(p.SolidPictNoList[k], QStringLiteral("0"));
        EXPECT_EQ(p.ArameList[k], QStringLiteral("255"));
    }
}

struct Expected {
    QString text, title;
};

// Compares the shown messages with the wanted ones in the order they appeared. An empty want
// therefore checks that the import stayed silent.
void expectMessages(const TestSupport::ScriptedMsgBox& msg, const std::vector<Expected>& want)
{
    ASSERT_EQ(msg.count(), static_cast<int>(want.size()));
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(msg.messages()[i].text, want[i].text);
        EXPECT_EQ(msg.messages()[i].title, want[i].title);
        // The wrong-type message and the import error share this style and differ only in text and
        // title.
        EXPECT_EQ(msg.messages()[i].style, Vb::OKOnly | Vb::Critical);
    }
}

// Writes bytes to path, imports it with import into fresh lists (the one
// message answered when any is expected) and checks the rows and messages.
void expectImport(void (*import)(PointList&, QStringList&, const QString&), const QString& path,
                  const QByteArray& bytes, const std::vector<Row>& rows, const std::vector<Expected>& want)
{
    WriteAll(path, bytes);
    // Both helpers must exist before the import is called, since it takes its time stamp from the
    // one and shows its message through the other.
    TestSupport::ServiceRecorder rec;
    TestSupport::ScriptedMsgBox msg;
    // One answer is enough because either kind of message ends the import, so a single file never
    // leads to two.
    if (!want.empty())
        msg.answer(Vb::OK);
    PointList points;
    QStringList info;
    import(points, info, path);
    expectRows(points, info, rows);
    expectMessages(msg, want);
}

// Lines joined with CR LF (each line ended), encoded as code page 932.
QByteArray sjisLines(const QStringList& lines)
{
    // An empty entry in lines becomes a bare CR LF, which is how the cases write a blank line.
    QString s;
    for (const QString& l : lines)
        s += l + QStringLiteral("\r\n");
    return Sjis::Encode(s);
}

// Empty parts keep their TAB, so the fields behind them stay in their columns.
QString tabs(const QStringList& parts) { return parts.join(QLatin1Char('\t')); }

// A version line is this tag, a TAB and the version text. Only "2.0" is accepted, and even "2.0 "
// with a trailing space is refused.
const QString V = QStringLiteral("#MapFan_TextOutData_Version");
const QString S = QStringLiteral("#Spot_Data");

// A spot line: tag, field 0, name, reading, latitude, longitude, 5, 6, telephone.
QString spot(const QString& name, const QString& yomi, const QString& n, const QString& e, const QString& tel = {})
{
    // The "1", "x" and "y" are fillers whose values reach none of the compared lists. They are
    // needed to keep the name, the positions and the telephone number at the right field numbers.
    // With the default tel the line ends in a TAB.
    return tabs({S, QStringLiteral("1"), name, yomi, n, e, QStringLiteral("x"), QStringLiteral("y"), tel});
}

}  // namespace

// Covers the rules for tags, versions, field counts and line ends of the tab-separated point
// format. A file without any version line is still imported, as the cases that start directly with
// a spot line show.
TEST(ExchangeImport, MapFanTextFiles)
{
    // The rows are those that must remain after the import, including the ones read before an
    // error. The flags come last, so a case that expects only the import error has to write false
    // for typeMessage first.
    struct Case {
        const char* what;
        QByteArray bytes;
        std::vector<Row> rows;
        bool typeMessage = false;
        bool errorMessage = false;
    };
    const QString tokyo = QStringLiteral("東京ﾀﾜｰ");
    // Shows each conversion once. The latitude 33040273 is 01F82791 in hex and the longitude
    // 128825444 is 07ADB864, so positions in this format are stored without scaling. The reading
    // turns from half-width katakana into hiragana, and the telephone number loses its hyphens.
    const Row tokyoRow{tokyo, QStringLiteral("東京タワー"), QStringLiteral("とうきょうたわー"), QStringLiteral("0312345678"),
                       QStringLiteral("01F82791"), QStringLiteral("07ADB864")};
    const QString tokyoLine = spot(tokyo, QStringLiteral("ﾄｳｷｮｳﾀﾜｰ"), QStringLiteral("33040273"),
                                   QStringLiteral("128825444"), QStringLiteral("03-1234-5678"));
    const QString version = tabs({V, QStringLiteral("2.0")});
    // Built to sit exactly on the field limit. The loop fills the list to 22 entries, which is the
    // tag plus 21 fields, and fields22 adds the one that is too many.
    QStringList fields21 = {S, QStringLiteral("1"), QStringLiteral("A"), QString(), QStringLiteral("1"), QStringLiteral("2")};
    while (fields21.size() < 22)
        fields21 << QStringLiteral("f");
    QStringList fields22 = fields21;
    fields22 << QStringLiteral("g");

    // Positions are rounded with halves going to the even number: 1234.5 gives 1234 (000004D2) and
    // 1235.5 gives 1236 (000004D4). The largest value must fit 32 bits, so 4294967296, which is 2
    // to the power 32, is an error. A first line without a TAB and a blank line both end the
    // import quietly, but a wrong version shows the type message. In the CR CR LF case the second
    // CR forms a blank line with its LF, so the last spot is not read and one row remains.
    const std::vector<Case> cases = {
        {"version then spots", sjisLines({version, tokyoLine, spot(QStringLiteral("ﾊﾟﾝﾔ"), QStringLiteral("ﾊﾟﾝﾔ"),
                                                                 QStringLiteral("1234.5"), QStringLiteral("1235.5"))}),
         {tokyoRow, {QStringLiteral("ﾊﾟﾝﾔ"), QStringLiteral("パンヤ"), QStringLiteral("ぱんや"), {},
                     QStringLiteral("000004D2"), QStringLiteral("000004D4")}}},
        {"spot before the version line is kept; a wrong version ends the import",
         sjisLines({tokyoLine, tabs({V, QStringLiteral("2.1")}), spot(QStringLiteral("B"), {}, QStringLiteral("1"),
                                                                       QStringLiteral("2"))}),
         {tokyoRow}, true},
        {"version text must be exact", sjisLines({tabs({V, QStringLiteral("2.0 ")}), tokyoLine}), {}, true},
        {"version line without a version", sjisLines({V + QStringLiteral("\t"), tokyoLine}), {}, true},
        {"first line without a TAB imports nothing", sjisLines({QStringLiteral("MapFan"), version, tokyoLine}), {}},
        {"a blank line ends the import", sjisLines({version, tokyoLine, QString(), tokyoLine}), {tokyoRow}},
        {"other tags are skipped", sjisLines({version, tabs({QStringLiteral("#Route"), QStringLiteral("1")}), tokyoLine}),
         {tokyoRow}},
        {"missing fields count as empty", sjisLines({version, tabs({S, QStringLiteral("1"), QStringLiteral("ﾆｼ")})}),
         {{QStringLiteral("ﾆｼ"), QStringLiteral("ニシ"), {}, {}, QStringLiteral("00000000"), QStringLiteral("00000000")}}},
        {"21 fields after the tag are allowed", sjisLines({version, fields21.join(QLatin1Char('\t'))}),
         {{QStringLiteral("A"), QStringLiteral("Ａ"), {}, {}, QStringLiteral("00000001"), QStringLiteral("00000002")}}},
        {"22 fields are an error; rows before stay", sjisLines({version, tokyoLine, fields22.join(QLatin1Char('\t')), tokyoLine}),
         {tokyoRow}, false, true},
        {"voiced and semi-voiced readings, telephone digits",
         sjisLines({spot(QStringLiteral("ｶﾞｯｺｳ"), QStringLiteral("ｶﾞｯｺｳ"), QStringLiteral("0"), QStringLiteral("0"),
                         QStringLiteral("(03)1234-5678 内線12")),
                    spot(QStringLiteral("ｳﾞｨｰﾅｽ"), QStringLiteral("ｳﾞｨｰﾅｽ ABC-1"), QStringLiteral("0"), QStringLiteral("0"),
                         QStringLiteral("０３１２"))}),
         {{QStringLiteral("ｶﾞｯｺｳ"), QStringLiteral("ガッコウ"), QStringLiteral("がっこう"), QStringLiteral("031234567812"),
           QStringLiteral("00000000"), QStringLiteral("00000000")},
          {QStringLiteral("ｳﾞｨｰﾅｽ"), QStringLiteral("ィーナス"), QStringLiteral("ぃーなす"), {}, QStringLiteral("00000000"),
           QStringLiteral("00000000")}}},
        {"a position beyond 32 bits is an error", sjisLines({tokyoLine, spot(QStringLiteral("X"), {},
                                                                            QStringLiteral("4294967296"), QStringLiteral("1"))}),
         {tokyoRow}, false, true},
        {"LF-only line ends are read too", Sjis::Encode(version + QStringLiteral("\n") + tokyoLine + QStringLiteral("\n")),
         {tokyoRow}},
        {"lone CR line ends are read too; CR CR LF leaves a blank line",
         Sjis::Encode(version + QStringLiteral("\r") + tokyoLine + QStringLiteral("\r\r\n") + tokyoLine), {tokyoRow}},
        {"last line without a line end", Sjis::Encode(version + QStringLiteral("\r\n") + tokyoLine), {tokyoRow}},
        {"empty file", QByteArray(), {}},
    };
    // The folder and its files are removed when the test ends. Each case overwrites the same file,
    // so no case depends on an earlier one.
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/spots.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The error text contains the path, so the wanted messages are put together here and not
        // in the table.
        std::vector<Expected> want;
        if (c.typeMessage)
            want.push_back({kTypeMsg, kTypeTitle});
        if (c.errorMessage)
            want.push_back({errMsg(path), kErrTitle});
        expectImport(&MapFanTextImport, path, c.bytes, c.rows, want);
    }
}

// The other tests encode their text with Sjis::Encode, so a mistake made alike in encoding and
// decoding would cancel out there. These literal bytes check the decoding alone.
TEST(ExchangeImport, MapFanTextRawShiftJisBytes)
{
    // 東京 / ﾄｳｷｮｳ written as the bytes a MapFan export holds.
    QByteArray bytes("#MapFan_TextOutData_Version\t2.0\r\n#Spot_Data\t1\t\x93\x8C\x8B\x9E\t\xC4\xB3\xB7\xAE\xB3\t256\t512"
                     "\t\t\t0120-00-1111\r\n");
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/raw.txt");
    WriteAll(path, bytes);
    TestSupport::ServiceRecorder rec;
    TestSupport::ScriptedMsgBox msg;
    PointList points;
    QStringList info;
    MapFanTextImport(points, info, path);
    // The name is full-width already and comes through unchanged, while the half-width reading
    // becomes hiragana. The positions 256 and 512 make the hex form easy to check: 00000100 and
    // 00000200.
    expectRows(points, info, {{QStringLiteral("東京"), QStringLiteral("東京"), QStringLiteral("とうきょう"),
                               QStringLiteral("0120001111"), QStringLiteral("00000100"), QStringLiteral("00000200")}});
}

// First checks paths that can't be read, then the lookup of a file name in another letter case,
// and last that an import adds to its lists without clearing them.
TEST(ExchangeImport, UnreadableFilesAndAppending)
{
    QTemporaryDir dir;
    TestSupport::ServiceRecorder rec;
    const QString missing = dir.path() + QStringLiteral("/none.txt");
    // The three kinds of unreadable path are a file that doesn't exist, a folder and an empty
    // string. All of them must give the same error message and leave the lists empty.
    for (const QString& path : {missing, dir.path(), QString()}) {
        SCOPED_TRACE(path.toStdString());
        TestSupport::ScriptedMsgBox msg;
        // Each of the three importers below shows its own message, so three answers are queued.
        msg.answer(Vb::OK).answer(Vb::OK).answer(Vb::OK);
        PointList points;
        QStringList info;
        TrackList track;
        MapFanTextImport(points, info, path);
        AtrasCsvImport(points, info, path);
        MapFan2TraceImport(track, path);
        EXPECT_EQ(points.count(), 0);
        EXPECT_TRUE(info.isEmpty());
        EXPECT_EQ(track.count(), 0);
        expectMessages(msg, {{errMsg(path), kErrTitle}, {errMsg(path), kErrTitle}, {errMsg(path), kErrTitle}});
    }
    // A case variant of the name is found.
    WriteAll(dir.path() + QStringLiteral("/Spots.CSV"), Sjis::Encode(QStringLiteral("A,1/0/0,2/0/0\r\n")));
    // A new message box without answers, as both imports below are expected to succeed silently.
    TestSupport::ScriptedMsgBox msg;
    PointList points;
    QStringList info;
    AtrasCsvImport(points, info, dir.path() + QStringLiteral("/spots.csv"));
    // Two imports into the same lists append.
    AtrasCsvImport(points, info, dir.path() + QStringLiteral("/Spots.CSV"));
    // One degree is 3600 seconds at 256 units each, which is 921600 or 000E1000. Two degrees give
    // 001C2000.
    const Row a{QStringLiteral("A"), QStringLiteral("Ａ"), {}, {}, QStringLiteral("000E1000"), QStringLiteral("001C2000")};
    expectRows(points, info, {a, a});
}

// Covers the comma-separated point format, in which the name, the latitude and the longitude are
// the first three fields. Latitude and longitude are written as degrees/minutes/thousandths of a
// second.
TEST(ExchangeImport, AtrasCsvFiles)
{
    struct Case {
        const char* what;
        QStringList lines;
        std::vector<Row> rows;
        bool errorMessage = false;
    };
    // 35°40′07.8″ is 128407.8 seconds. Times 256 that is 32872396.8, which rounds to 32872397, or
    // 01F597CD.
    const QString tokyoN = QStringLiteral("01F597CD");  // 35°40′07.8″
    const QString tokyoE = QStringLiteral("07AD521A");  // 139°45′22.1″
    const Row named{QStringLiteral("名前"), QStringLiteral("名前"), {}, {}, tokyoN, tokyoE};
    // Only the first three fields show up in the rows. Yomi and telephone stay empty for this
    // format even when more fields follow.
    const QString namedLine = QStringLiteral("\"名前\",\"35/40/7800\",\"139/45/22100\",1.0,\"35/40/7800\",\"139/45/22100\",\"\"");
    // A name that starts with a quote loses its first and last characters, whatever the last one
    // is: a name field holding "ABC after its opening quote becomes AB. Commas split a line before
    // quotes are looked at, so the quoted name A,B falls into two fields. The first part is left
    // empty, the second is taken as the latitude and reads as zero, and the real latitude moves
    // into the longitude. The field limit is 21 including the name: three fields and 18 fillers
    // pass, and 19 fillers are an error.
    const std::vector<Case> cases = {
        {"quoted fields as the export writes them", {namedLine}, {named}},
        {"unquoted fields and half-width names",
         {QStringLiteral("ﾄｳｷｮｳ Tower,35/40/7800,139/45/22100")},
         {{QStringLiteral("ﾄｳｷｮｳ Tower"), QStringLiteral("トウキョウ\u3000Ｔｏｗｅｒ"), {}, {}, tokyoN, tokyoE}}},
        {"tenths that round to ten carry; halves go to even",
         {QStringLiteral("A,35/40/7950,35/40/7850"), QStringLiteral("B,35/40/7849.9,35/40/999.6")},
         {{QStringLiteral("A"), QStringLiteral("Ａ"), {}, {}, QStringLiteral("01F59800"), QStringLiteral("01F597CD")},
          {QStringLiteral("B"), QStringLiteral("Ｂ"), {}, {}, QStringLiteral("01F597CD"), QStringLiteral("01F59100")}}},
        {"the split ignores quotes: a comma inside a quoted name",
         {QStringLiteral("\"A,B\",\"35/40/7800\",\"139/45/22100\"")},
         {{QString(), QString(), {}, {}, QStringLiteral("00000000"), QStringLiteral("01F597CD")}}},
        {"a quoted name loses its last character even without a closing quote",
         {QStringLiteral("\"ABC,1/0/0,2/0/0"), QStringLiteral("\"\",1/0/0,2/0/0")},
         {{QStringLiteral("AB"), QStringLiteral("ＡＢ"), {}, {}, QStringLiteral("000E1000"), QStringLiteral("001C2000")},
          {QString(), QString(), {}, {}, QStringLiteral("000E1000"), QStringLiteral("001C2000")}}},
        {"missing position fields read as zero", {QStringLiteral("N,"), QStringLiteral("M,\"\",35")},
         {{QStringLiteral("N"), QStringLiteral("Ｎ"), {}, {}, QStringLiteral("00000000"), QStringLiteral("00000000")},
          {QStringLiteral("M"), QStringLiteral("Ｍ"), {}, {}, QStringLiteral("00000000"), QStringLiteral("01EC3000")}}},
        {"a line without a comma ends the import", {namedLine, QStringLiteral("END"), namedLine}, {named}},
        {"a blank line ends the import", {namedLine, QString(), namedLine}, {named}},
        {"a lone double quote as the name is an error", {namedLine, QStringLiteral("\",1/0/0,2/0/0"), namedLine},
         {named}, true},
        {"four slashes are allowed, five are an error",
         {QStringLiteral("A,35/40/7800/x/y,1/0/0"), QStringLiteral("B,35/40/7800/x/y/z,1/0/0"), namedLine},
         {{QStringLiteral("A"), QStringLiteral("Ａ"), {}, {}, tokyoN, QStringLiteral("000E1000")}}, true},
        {"21 fields are allowed, 22 are an error",
         {QStringLiteral("A,1/0/0,2/0/0") + QString(QStringLiteral(",x")).repeated(18),
          QStringLiteral("B,1/0/0,2/0/0") + QString(QStringLiteral(",x")).repeated(19)},
         {{QStringLiteral("A"), QStringLiteral("Ａ"), {}, {}, QStringLiteral("000E1000"), QStringLiteral("001C2000")}}, true},
        {"a position no coordinate can hold is an error", {QStringLiteral("A,1/0/99999999999,2/0/0")}, {}, true},
    };
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/points.csv");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Expected> want;
        if (c.errorMessage)
            want.push_back({errMsg(path), kErrTitle});
        // The lines go through sjisLines, so each one, the last included, ends in CR LF. Other
        // line ends are tried only in the tab-separated tests.
        expectImport(&AtrasCsvImport, path, sjisLines(c.lines), c.rows, want);
    }
}

// Converts position text to hex and reads the parts back with the PntPosi functions, so the table
// can state degrees, minutes, seconds and tenths in plain numbers.
TEST(ExchangeImport, AtrasPositions)
{
    // The four numbers are the expected degrees, minutes, seconds and tenths of a second. They are
    // not looked at when ok is false.
    struct Case {
        const char* text;
        int d, m, s, t;
        bool ok;
    };
    // Seconds are rounded to tenths, halves to even, before the parts are put together. 7950
    // thousandths are 79.5 tenths and become 80, or 8.0 seconds, while 7850 are 78.5 tenths and
    // become 78, or 7.8 seconds. A carry can run further: 59999 becomes 60.0 seconds, so the
    // result is one full minute. Missing parts count as zero, and up to two extra parts are
    // ignored.
    const Case cases[] = {
        {"35/40/7800", 35, 40, 7, 8, true},   {"35/40/7950", 35, 40, 8, 0, true},
        {"35/40/7850", 35, 40, 7, 8, true},   {"139/45/22100", 139, 45, 22, 1, true},
        {"0/0/59999", 0, 1, 0, 0, true},      {"35/40", 35, 40, 0, 0, true},
        {"", 0, 0, 0, 0, true},               {"35/40/7800/1/2", 35, 40, 7, 8, true},
        {"35/40/7800/1/2/3", 0, 0, 0, 0, false}, {"1e99/0/0", 1, 0, 0, 0, true},
        {"99999999999/0/0", 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts with the opposite of the expected value, so the check fails if AtrasPosiToHex
        // does not set the flag itself.
        bool ok = !c.ok;
        const QString hex = AtrasPosiToHex(QString::fromLatin1(c.text), &ok);
        EXPECT_EQ(ok, c.ok);
        // The text returned along with a failure is not part of what is checked.
        if (!c.ok)
            continue;
        EXPECT_EQ(PntPosiJi(hex), c.d);
        EXPECT_EQ(PntPosiFun(hex), c.m);
        EXPECT_EQ(PntPosiByo(hex), c.s);
        EXPECT_EQ(PntPosiByo2(hex), c.t);
    }
    // The loop would also pass if the encoder and the PntPosi readers shared a wrong scale. This
    // fixes the stored value itself.
    EXPECT_EQ(AtrasPosiToHex(QStringLiteral("35/40/7800")), QStringLiteral("01F597CD"));
}

// Checks HanToZen and HanKanaToHira on the same inputs, since they treat characters outside kana
// differently.
TEST(ExchangeImport, KanaAndTelephoneConversions)
{
    // An empty zen or hira means that the conversion drops every character of the input.
    struct Case {
        QString in, zen, hira;
    };
    // A voicing mark is taken together with the character before it, and a pair without a
    // counterpart disappears whole: ｱﾟ leaves nothing although ｱ alone would convert, and Aﾞ loses
    // its A. Half-width letters, digits and signs get full-width forms from HanToZen, apart from a
    // few signs that are dropped, but HanKanaToHira drops them all. Characters that are full-width
    // already pass through both unchanged, so ア stays katakana even in the hiragana result. A TAB
    // passes too.
    const Case cases[] = {
        {QStringLiteral("ｶﾞｯｺｳ"), QStringLiteral("ガッコウ"), QStringLiteral("がっこう")},
        {QStringLiteral("ﾊﾟﾝ"), QStringLiteral("パン"), QStringLiteral("ぱん")},
        {QStringLiteral("ｳﾞ"), QString(), QString()},
        {QStringLiteral("ﾎﾞﾎﾟﾀﾞｱﾟ"), QStringLiteral("ボポダ"), QStringLiteral("ぼぽだ")},
        {QStringLiteral("東京ﾀﾜｰ"), QStringLiteral("東京タワー"), QStringLiteral("東京たわー")},
        {QStringLiteral("ｧｨｩｪｫｯｬｭｮｦﾝ"), QStringLiteral("ァィゥェォッャュョヲン"), QStringLiteral("ぁぃぅぇぉっゃゅょをん")},
        {QStringLiteral("Az 09-/*+.;:()!#$%&=_?<>"), QStringLiteral("Ａｚ\u3000０９－／＊＋．；：（）！＃＄％＆＝＿？＜＞"), QString()},
        {QStringLiteral("\\･｡,"), QStringLiteral("￥・。，"), QString()},
        {QStringLiteral("\"'@[]^`{}|~｢｣､ﾞﾟ"), QString(), QString()},
        {QStringLiteral("あ\tア１"), QStringLiteral("あ\tア１"), QStringLiteral("あ\tア１")},
        {QStringLiteral("Aﾞ1ﾟ"), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(HanToZen(c.in), c.zen);
        EXPECT_EQ(HanKanaToHira(c.in), c.hira);
    }
    EXPECT_EQ(TelDigitsOnly(QStringLiteral("03-1234-5678")), QStringLiteral("0312345678"));
    // Full-width digits are not kept: from １２3 only the 3 remains, which gives 045, 3 and 9.
    EXPECT_EQ(TelDigitsOnly(QStringLiteral("(045)１２3 x9")), QStringLiteral("04539"));
    EXPECT_EQ(TelDigitsOnly(QString()), QString());
}

namespace {
// Each record is exactly 20 bytes: eight digits, a comma, nine digits and CR LF. With the default
// header of 4 bytes the file has 4 + 20 * n bytes, and the number of positions read depends on
// that size.
QByteArray trkRecords(int n, const QByteArray& header = "TR\r\n")
{
    QByteArray b = header;
    // Each record differs from the one before by 1 in both values, so a test can tell from a
    // stored position which record it came from.
    for (int i = 0; i < n; ++i)
        b += QByteArray::number(32256000 + i).rightJustified(8, '0') + ',' + QByteArray::number(128000000 + i) + "\r\n";
    return b;
}
// Track positions are stored as eight times the value in the file. For example 32256000, which is
// 35 degrees at 256 units a second, becomes 258048000 or 0F618000.
QString trcHex(qint64 v) { return QString::number(v * 8, 16).toUpper().rightJustified(8, QLatin1Char('0')); }
}  // namespace

// Covers how many positions a track file yields, how they are rounded, and which values can be
// stored.
TEST(ExchangeImport, MapFan2TrackFiles)
{
    // The n and e lists belong together by index and must be equally long in every case.
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList n, e;
        bool errorMessage = false;
    };
    // The file size limits the count: the expected numbers fit (size - 4) / 20, rounded down. So
    // 64 bytes give three positions although twelve short pairs are present. This is also why
    // short files are padded with blanks. The case with -60 has only 38 bytes before padding, room
    // for one position, and the bad second pair would not be reached. After scaling by 8 a
    // position must stay below 2 to the power 31: 268435455 gives 7FFFFFF8 and is taken, 268435456
    // is an error.
    const std::vector<Case> cases = {
        {"20-byte records", trkRecords(2), {QStringLiteral("0F618000"), trcHex(32256001)}, {trcHex(128000000), trcHex(128000001)}},
        {"64 bytes give at most three positions", QByteArray("TR\r\n") + QByteArray("1,2\r\n").repeated(12),
         {trcHex(1), trcHex(1), trcHex(1)}, {trcHex(2), trcHex(2), trcHex(2)}},
        {"fewer than 4 bytes give none", QByteArray("1,2"), {}, {}},
        {"a half pair at the end is not taken", QByteArray("H").repeated(50) + "\r\n10,20,30",
         {trcHex(10)}, {trcHex(20)}},
        {"values round halves to even", QByteArray("H\r\n2.5,3.5\r\n").leftJustified(24, ' '), {trcHex(2)}, {trcHex(4)}},
        {"a value beyond 32 bits is an error",
         QByteArray("TR\r\n00000001,00000002\r\n0999999999,000000001\r\n").leftJustified(64, ' '),
         {trcHex(1)}, {trcHex(2)}, true},
        {"a negative latitude cannot be stored and is an error",
         QByteArray("TR\r\n00000001,00000002\r\n-60,000000001\r\n").leftJustified(64, ' '), {trcHex(1)}, {trcHex(2)},
         true},
        {"a position of 2^31 cannot be stored and is an error",
         QByteArray("TR\r\n00000001,00000002\r\n000000001,268435456\r\n").leftJustified(64, ' '), {trcHex(1)},
         {trcHex(2)}, true},
        {"the largest storable position is taken",
         QByteArray("TR\r\n268435455,00000002\r\n"), {trcHex(268435455)}, {trcHex(2)}},
    };
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/route.trk");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAll(path, c.bytes);
        TestSupport::ScriptedMsgBox msg;
        if (c.errorMessage)
            msg.answer(Vb::OK);
        TrackList track;
        MapFan2TraceImport(track, path);
        EXPECT_EQ(track.PosiDataNList, c.n);
        EXPECT_EQ(track.PosiDataEList, c.e);
        // The expected name is made from the index, so the number of names has to be right before
        // the loop.
        ASSERT_EQ(track.PointName.size(), c.n.size());
        // Names are running numbers of four digits that start at 0000.
        for (qsizetype i = 0; i < track.PointName.size(); ++i)
            EXPECT_EQ(track.PointName[i], QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')));
        std::vector<Expected> want;
        if (c.errorMessage)
            want.push_back({errMsg(path), kErrTitle});
        expectMessages(msg, want);
    }
}

// Checks the limit with a file that is too long, with one that just fits, and with a list that
// already holds rows.
TEST(ExchangeImport, MapFan2TrackStopsAtTheTrackLimit)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/long.trk");
    const QString full = QStringLiteral("走行軌跡データは既に3000件登録されています。");
    {
        // Five records more than the list can take.
        WriteAll(path, trkRecords(3005));
        TestSupport::ScriptedMsgBox msg;
        msg.answer(Vb::OK);
        TrackList track;
        MapFan2TraceImport(track, path);
        EXPECT_EQ(track.count(), MaxTrackPositions);
        EXPECT_EQ(track.PointName.size(), MaxTrackPositions);
        EXPECT_EQ(track.PointName.last(), QStringLiteral("2999"));
        // The first 3000 records are kept and the surplus at the end of the file is dropped.
        EXPECT_EQ(track.PosiDataNList.last(), trcHex(32256000 + 2999));
        // One warning for the whole import, not one for each of the five surplus records.
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, full);
        // Reaching the limit is a warning with the program's own title, unlike the critical style
        // and import title used for errors.
        EXPECT_EQ(msg.last().style, Vb::OKOnly | Vb::Exclamation);
        EXPECT_EQ(msg.last().title, AppTitle);
    }
    {
        // Exactly 3000 positions: no warning.
        WriteAll(path, trkRecords(3000));
        TestSupport::ScriptedMsgBox msg;
        TrackList track;
        MapFan2TraceImport(track, path);
        EXPECT_EQ(track.count(), MaxTrackPositions);
    }
    {
        // Rows already in the list count.
        WriteAll(path, trkRecords(20));
        TestSupport::ScriptedMsgBox msg;
        msg.answer(Vb::OK);
        TrackList track;
        // The three lists are filled in step, as each row of a track has one entry in each of
        // them. With 2990 rows present, only 10 of the 20 records still fit.
        for (int i = 0; i < 2990; ++i) {
            track.PointName << QStringLiteral("x");
            track.PosiDataNList << QStringLiteral("00000000");
            track.PosiDataEList << QStringLiteral("00000000");
        }
        MapFan2TraceImport(track, path);
        EXPECT_EQ(track.count(), MaxTrackPositions);
        // Numbering starts at 0000 in every import and does not go on from the rows already there,
        // so the tenth new row is 0009.
        EXPECT_EQ(track.PointName.last(), QStringLiteral("0009"));
        EXPECT_EQ(msg.count(), 1);
    }
}
