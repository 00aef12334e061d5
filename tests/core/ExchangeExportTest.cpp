/*
 * Checks the two point exports, tab-separated text and CSV, first as bytes in memory, then as
 * written files, and finally by reading the CSV back through the import. A position is a hex
 * number of eight digits whose upper 24 bits are whole seconds and whose low byte is a fraction in
 * 256ths. The text export writes that number in decimal, while the CSV splits it into degrees,
 * minutes and milliseconds. The file tests compare with the byte functions, so the exact format is
 * fixed in the first two tests only.
 */
#include "core/Coords.h"
#include "core/ExchangeExport.h"
#include "core/ExchangeImport.h"
#include "core/MsgBox.h"
#include "tests/support/Scripted.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the global namespace,
// where QString lives.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace General;
using TestSupport::ReadAll;
using TestSupport::WriteAll;

namespace {

// "名称\t名称読み\t緯度\t経度\t電話番号\r\n" in code page 932.
const QByteArray kHeader = QByteArray::fromHex("96bc8fcc0996bc8fcc93c782dd0988dc9378098c6f9378099364986294d48d86") + "\r\n";
// Names are spelled as bytes so that the expected output does not pass through the conversion
// being tested.
const QByteArray kTokyo = QByteArray::fromHex("938c8b9e");                    // 東京
const QByteArray kTokyoYomi = QByteArray::fromHex("82c682a482ab82e582a4");    // とうきょう
const QByteArray kHome = QByteArray::fromHex("8ea991ee");                     // 自宅

// Three rows chosen for their edges: an ordinary point, a fraction that rounds up to ten tenths
// next to empty texts, and the largest 32-bit position with a letter the code page lacks.
PointList sample()
{
    PointList p;
    p.appendRow(QStringLiteral("東京"), QStringLiteral("1999/06/27 13:05:09"), QStringLiteral("3"), QStringLiteral("0"),
                QStringLiteral("255"), QStringLiteral("とうきょう"), QStringLiteral("0312345678"),
                QStringLiteral("01F82791"), QStringLiteral("07ADB864"));
    // Tenths that round to ten (fraction F4) and names the peers read unchanged.
    p.appendRow(QStringLiteral("自宅,\"A"), QStringLiteral("1999/06/27 13:05:09"), QStringLiteral("0"),
                QStringLiteral("0"), QStringLiteral("255"), QString(), QString(), QStringLiteral("000003F4"),
                QStringLiteral("00000000"));
    p.appendRow(QStringLiteral("café"), QStringLiteral("1999/06/27 13:05:09"), QStringLiteral("0"), QStringLiteral("0"),
                QStringLiteral("255"), QStringLiteral("ー"), QStringLiteral("1"), QStringLiteral("FFFFFFFF"),
                QStringLiteral("0000000A"));
    return p;
}

}  // namespace

TEST(ExchangeExport, TabSeparatedBytes)
{
    // 01F82791 is 33040273 in decimal, and 000003F4 is 3*256 + 244 = 1012. FFFFFFFF must come out
    // as 4294967295, so the number is read as unsigned. The letter missing from code page 932
    // becomes a question mark, and each row, unlike the header, ends with a tab before the line
    // break.
    const QByteArray expected = kHeader +                                                       //
                                kTokyo + "\t" + kTokyoYomi + "\t33040273\t128825444\t0312345678\t\r\n" +  //
                                kHome + ",\"A\t\t1012\t0\t\t\r\n" +                               //
                                "caf?\t\x81\x5B\t4294967295\t10\t1\t\r\n";
    EXPECT_EQ(MapFanTextExportBytes(sample()), expected);
    // An empty list still gives the header here, whereas the CSV has none and comes out empty.
    EXPECT_EQ(MapFanTextExportBytes(PointList()), kHeader);
}

TEST(ExchangeExport, AtrasCsvBytes)
{
    // 01F827 is 129063 seconds, which is 35:51:03, and the fraction 91 is 145/256, about 6 tenths,
    // so the last part is 3600 ms. In the second row F4 rounds to ten tenths and 3 seconds become
    // 4000. Each position appears twice in its row.
    const QByteArray expected =
        "\"" + kTokyo + "\",\"35/51/3600\",\"139/47/4400\",1.0,\"35/51/3600\",\"139/47/4400\",\"\"\r\n" +  //
        "\"" + kHome + ",\"A\",\"0/0/4000\",\"0/0/0\",1.0,\"0/0/4000\",\"0/0/0\",\"\"\r\n" +               //
        "\"caf?\",\"4660/20/16000\",\"0/0/0\",1.0,\"4660/20/16000\",\"0/0/0\",\"\"\r\n";
    EXPECT_EQ(AtrasCsvExportBytes(sample()), expected);
    EXPECT_EQ(AtrasCsvExportBytes(PointList()), QByteArray());
}

TEST(ExchangeExport, WritesFilesAndReplacesCaseVariants)
{
    QTemporaryDir dir;
    TestSupport::ScriptedMsgBox msg;  // no message may appear
    const PointList points = sample();
    const QString txt = dir.path() + QStringLiteral("/spots.txt");
    // Given with a backslash and read back with a slash, so the export has to accept both as
    // separators.
    const QString csv = dir.path() + QStringLiteral("\\spots.csv");
    EXPECT_TRUE(MapFanTextExport(points, txt));
    EXPECT_TRUE(AtrasCsvExport(points, csv));
    EXPECT_EQ(ReadAll(txt), MapFanTextExportBytes(points));
    EXPECT_EQ(ReadAll(dir.path() + QStringLiteral("/spots.csv")), AtrasCsvExportBytes(points));
    // An existing file is replaced whole, and its letter-case variant is the one written.
    WriteAll(dir.path() + QStringLiteral("/OUT.CSV"), QByteArray(4096, 'x'));
    PointList one;
    one.appendRow(QStringLiteral("A"), {}, {}, {}, {}, {}, {}, QStringLiteral("00000000"), QStringLiteral("00000000"));
    EXPECT_TRUE(AtrasCsvExport(one, dir.path() + QStringLiteral("/out.csv")));
    EXPECT_EQ(ReadAll(dir.path() + QStringLiteral("/OUT.CSV")),
              QByteArray("\"A\",\"0/0/0\",\"0/0/0\",1.0,\"0/0/0\",\"0/0/0\",\"\"\r\n"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/out.csv")));
    // The empty list still gives files.
    EXPECT_TRUE(AtrasCsvExport(PointList(), dir.path() + QStringLiteral("/empty.csv")));
    EXPECT_TRUE(QFileInfo::exists(dir.path() + QStringLiteral("/empty.csv")));
    EXPECT_EQ(QFileInfo(dir.path() + QStringLiteral("/empty.csv")).size(), 0);
    EXPECT_EQ(msg.count(), 0);
}

// Each target is tried with both formats, and each try must return false and give exactly one
// message ending in the path, which is empty for the last target.
TEST(ExchangeExport, FailedExportIsReportedAndLeavesNoFile)
{
    QTemporaryDir dir;
    // Failures that hold for every user, root included: a folder in place of
    // the file, a file in place of a folder, no name at all.
    QDir(dir.path()).mkdir(QStringLiteral("taken.txt"));
    WriteAll(dir.path() + QStringLiteral("/plain"), "keep");
    const QString targets[] = {dir.path() + QStringLiteral("/taken.txt"),
                               dir.path() + QStringLiteral("/plain/out.txt"), QString()};
    const PointList points = sample();
    for (const QString& path : targets) {
        for (const bool csv : {false, true}) {
            SCOPED_TRACE(path.toStdString() + (csv ? " csv" : " txt"));
            TestSupport::ScriptedMsgBox msg;
            msg.answer(Vb::OK);
            const bool ok = csv ? AtrasCsvExport(points, path) : MapFanTextExport(points, path);
            EXPECT_FALSE(ok);
            ASSERT_EQ(msg.count(), 1);
            EXPECT_EQ(msg.last().text, QStringLiteral("エクスポートファイルの作成に失敗しました。\r") + path);
            EXPECT_EQ(msg.last().style, Vb::OKOnly | Vb::Critical);
            EXPECT_EQ(msg.last().title, AppTitle);
        }
    }
    // Nothing was left behind: the folder, the plain file, no temporary files.
    const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    EXPECT_EQ(left, (QStringList{QStringLiteral("plain"), QStringLiteral("taken.txt")}));
    EXPECT_TRUE(QFileInfo(dir.path() + QStringLiteral("/taken.txt")).isDir());
    EXPECT_TRUE(QDir(dir.path() + QStringLiteral("/taken.txt")).isEmpty());
    EXPECT_EQ(ReadAll(dir.path() + QStringLiteral("/plain")), QByteArray("keep"));
}

TEST(ExchangeExport, AtrasCsvReadsBackFieldForField)
{
    // Every fraction byte and a spread of whole seconds: the import gives back
    // the same degrees, minutes, seconds and tenths (ten tenths as the next second).
    PointList points;
    // The fraction runs upwards in the latitude and downwards in the longitude, so each row pairs
    // two different values. The seconds stay within 35:40 and, with at most 255*13 = 3315 added,
    // within 139 degrees.
    for (int f = 0; f < 256; ++f) {
        const quint32 secN = 35 * 3600 + 40 * 60 + static_cast<quint32>(f % 60);
        const quint32 secE = 139 * 3600 + static_cast<quint32>(f * 13);
        const QString n = QString::number((secN << 8) | static_cast<quint32>(f), 16).toUpper().rightJustified(8, QLatin1Char('0'));
        const QString e = QString::number((secE << 8) | static_cast<quint32>(255 - f), 16).toUpper().rightJustified(8, QLatin1Char('0'));
        points.appendRow(QStringLiteral("P%1").arg(f), {}, {}, {}, {}, {}, {}, n, e);
    }
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/round.csv");
    TestSupport::ScriptedMsgBox msg;
    TestSupport::ServiceRecorder rec;
    ASSERT_TRUE(AtrasCsvExport(points, path));
    PointList back;
    QStringList info;
    AtrasCsvImport(back, info, path);
    ASSERT_EQ(back.count(), points.count());
    EXPECT_EQ(info, points.PointName);
    // Compares total seconds and not the separate parts, because a carry may also change the
    // minutes. For f = 244 the original has 4 seconds and ten tenths, the file says 5000 ms, and
    // both sides give 5 seconds and 0 tenths.
    auto parts = [](const QString& hex) {
        int s = PntPosiByo(hex) + 60 * PntPosiFun(hex) + 3600 * PntPosiJi(hex);
        int t = PntPosiByo2(hex);
        if (t == 10) {
            t = 0;
            ++s;
        }
        return std::pair<int, int>(s, t);
    };
    for (int i = 0; i < points.count(); ++i) {
        SCOPED_TRACE(points.PosiDataNList[i].toStdString());
        EXPECT_EQ(parts(back.PosiDataNList[i]), parts(points.PosiDataNList[i]));
        EXPECT_EQ(parts(back.PosiDataEList[i]), parts(points.PosiDataEList[i]));
        // Only the exported side may hold ten tenths; an imported position has them already
        // carried into the seconds.
        EXPECT_LT(PntPosiByo2(back.PosiDataNList[i]), 10);
    }
}
