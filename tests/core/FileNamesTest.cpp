/*
 * Checks the 8+3 rules for file names on the card and the names proposed from the date and time.
 * CheckFileName83 is run over a table, with a scripted message box catching the one warning a
 * rejected name causes. The proposals are first built from given moments and then from a clock set
 * by the test. Finally the two halves meet: proposed names are fed to the check, which has to
 * accept them silently.
 */
#include "core/FileNames.h"
#include "core/MsgBox.h"
#include "tests/support/Scripted.h"

#include <gtest/gtest.h>
#include <ostream>

// GoogleTest finds this by argument-dependent lookup, so it must stay in the global namespace,
// where QString lives. Without it a failed comparison would list a string as single QChar
// elements.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace General;

namespace {
// The checked name is appended to this text in upper case and without its folder.
const QString kLong = QStringLiteral("ﾌｧｲﾙ名称の文字数が多すぎます。\rﾌｧｲﾙ名称は、英数字 8+3 形式で指定してください。\r\rファイル名：");
QString extMsg(const QString& ext, const QString& name)
{
    return QStringLiteral("ﾌｧｲﾙの拡張子には ") + ext + QStringLiteral(" を使用してください。\r\rファイル名：") + name;
}
// The position counts from 1 within the file name alone: A:N*ME.TRC reports 2 for the asterisk,
// because the drive is cut off first.
QString charMsg(int pos, const QString& c, const QString& name)
{
    return QStringLiteral("ﾌｧｲﾙ名に不正な文字が使用されています。\r発見された不正な文字は ") + QString::number(pos) +
           QStringLiteral("文字目の [") + c + QStringLiteral("] です。\r\rファイル名：") + name;
}
}  // namespace

TEST(FileNames, CheckFileName83Rules)
{
    struct Case {
        QString path;
        QString ext;
        QString message;  // empty: the name passes
    };
    // Twelve characters with the dot pass and thirteen fail: ABCDEFGH.PNT against ABCDEFGHI.PNT.
    // The extension is compared with its dot, so a bare PNT is rejected, while .PNT passes with
    // nothing in front of it. A dot inside the base name counts as a bad character.
    const Case cases[] = {
        {QStringLiteral("C:\\CARD\\ABCDEFGH.PNT"), QStringLiteral(".PNT"), {}},
        {QStringLiteral("C:\\CARD\\ABCDEFGHI.PNT"), QStringLiteral(".PNT"), kLong + QStringLiteral("ABCDEFGHI.PNT")},
        // Length before extension: a long name with a wrong extension gets the length warning.
        {QStringLiteral("/card/Point/abcdefghi.txt"), QStringLiteral(".PNT"), kLong + QStringLiteral("ABCDEFGHI.TXT")},
        {QStringLiteral("/card/Point/home.pnt"), QStringLiteral(".PNT"), {}},
        {QStringLiteral("home.pnt"), QStringLiteral(".PNT"), {}},
        {QStringLiteral("HOME.PNB"), QStringLiteral(".PNT"), extMsg(QStringLiteral(".PNT"), QStringLiteral("HOME.PNB"))},
        {QStringLiteral("HOME.pn"), QStringLiteral(".PNT"), extMsg(QStringLiteral(".PNT"), QStringLiteral("HOME.PN"))},
        {QStringLiteral("PNT"), QStringLiteral(".PNT"), extMsg(QStringLiteral(".PNT"), QStringLiteral("PNT"))},
        {QStringLiteral("/card/Trace/ROUTE.PNT"), QStringLiteral(".TRC"), extMsg(QStringLiteral(".TRC"), QStringLiteral("ROUTE.PNT"))},
        {QStringLiteral(".PNT"), QStringLiteral(".PNT"), {}},
        {QStringLiteral("AB.C.PNT"), QStringLiteral(".PNT"), charMsg(3, QStringLiteral("."), QStringLiteral("AB.C.PNT"))},
        {QStringLiteral("MY POINT.PNT"), QStringLiteral(".PNT"), charMsg(3, QStringLiteral(" "), QStringLiteral("MY POINT.PNT"))},
        {QStringLiteral("/x/自宅.PNT"), QStringLiteral(".PNT"), charMsg(1, QStringLiteral("自"), QStringLiteral("自宅.PNT"))},
        {QStringLiteral("A-~=()&#.PNT"), QStringLiteral(".PNT"), {}},
        {QStringLiteral("$%![]_<>.TRC"), QStringLiteral(".TRC"), {}},
        {QStringLiteral("AB+C.TRC"), QStringLiteral(".TRC"), charMsg(3, QStringLiteral("+"), QStringLiteral("AB+C.TRC"))},
        // Drive-relative names: the drive is never tested.
        {QStringLiteral("A:NAME.TRC"), QStringLiteral(".TRC"), {}},
        {QStringLiteral("A:N*ME.TRC"), QStringLiteral(".TRC"), charMsg(2, QStringLiteral("*"), QStringLiteral("N*ME.TRC"))},
        // Folders are never tested, whichever separator ends them.
        {QStringLiteral("/my card\\sub dir/OK.TRC"), QStringLiteral(".TRC"), {}},
        {QStringLiteral("C:\\my card/sub.dir\\ok.trc"), QStringLiteral(".TRC"), {}},
        // Full-width letters are upper-cased too but stay outside the set.
        {QStringLiteral("ａb.pnt"), QStringLiteral(".PNT"), charMsg(1, QStringLiteral("Ａ"), QStringLiteral("ＡB.PNT"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        TestSupport::ScriptedMsgBox msg;
        // An answer is queued only for names that should fail; a passing name must open no box at
        // all.
        if (!c.message.isEmpty())
            msg.answer(Vb::OK);
        const bool ok = CheckFileName83(c.path, c.ext);
        EXPECT_EQ(ok, c.message.isEmpty());
        // Stops here on a wrong count, since last() below needs a message to look at. It also
        // catches a name that draws two warnings.
        ASSERT_EQ(msg.count(), c.message.isEmpty() ? 0 : 1);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(msg.last().text, c.message);
            EXPECT_EQ(msg.last().style, Vb::OKOnly | Vb::Exclamation);
            EXPECT_EQ(msg.last().title, AppTitle);
        }
    }
}

TEST(FileNames, ProposalsFromDateAndTime)
{
    struct Case {
        const char* prefix;
        int month, day, h, m, s;
        const char* result;
    };
    // After the prefix come the month as a hex digit, a letter counted from A by half the day, and
    // the ten-second steps since midnight in hex, filled up with zeros on the right. For 14 July
    // 1:08:16, 14 / 2 = 7 gives H, and 4096 seconds are 409.6 steps, rounded to 410 = 19a, giving
    // P07H19a0. Half steps round to even: 25 seconds give 2, 35 seconds give 4.
    const Case cases[] = {
        {"P0", 1, 1, 0, 0, 0, "P01A0000"},   {"P0", 7, 14, 0, 1, 0, "P07H6000"},
        {"P0", 7, 14, 1, 8, 16, "P07H19a0"}, {"T0", 2, 3, 0, 0, 25, "T02B2000"},
        {"P0", 2, 3, 0, 0, 35, "P02B4000"},  {"T0", 10, 10, 9, 30, 0, "T0aFd5c0"},
        {"P0", 12, 25, 13, 56, 42, "P0cM139c"}, {"P0", 5, 31, 23, 59, 59, "P05P21c0"},
        {"T0", 11, 2, 0, 0, 10, "T0bB1000"},
    };
    for (const Case& c : cases) {
        // The year is arbitrary because it does not enter the name: 25 December 13:56:42 gives the
        // same P0cM139c for 1999 in the next test.
        const QDateTime when(QDate(2024, c.month, c.day), QTime(c.h, c.m, c.s));
        EXPECT_EQ(NewCardFileName(QString::fromLatin1(c.prefix), when), QString::fromLatin1(c.result))
            << when.toString(Qt::ISODate).toStdString();
    }
}

TEST(FileNames, ProposalsUseTheClockAndPassTheCheck)
{
    TestSupport::ServiceRecorder rec;
    TestSupport::ScriptedMsgBox msg;  // no message may appear
    rec.setNow(QDateTime(QDate(1999, 12, 25), QTime(13, 56, 42)));
    EXPECT_EQ(NewPointFileName(), QStringLiteral("P0cM139c"));
    EXPECT_EQ(NewTraceFileName(), QStringLiteral("T0cM139c"));
    // The lower-case extension passes against .PNT because the name is upper-cased before it is
    // compared.
    EXPECT_TRUE(CheckFileName83(QStringLiteral("/card/Point/") + NewPointFileName() + QStringLiteral(".pnt"),
                                QStringLiteral(".PNT")));
    // Every ten-second step of a day gives a name the unit accepts.
    for (int step = 0; step < 8640; step += 7) {
        // The day stays within 1 to 28, so it is valid in February too. The extra 5 seconds put
        // each moment halfway between two steps, where rounding decides, and the last one, 86385
        // seconds, is still within the day.
        rec.setNow(QDateTime(QDate(2000, 1 + step % 12, 1 + step % 31 % 28), QTime(0, 0).addSecs(step * 10 + 5)));
        const QString name = NewTraceFileName();
        // Eight characters are all that the 8+3 form leaves for the base name.
        ASSERT_EQ(name.size(), 8);
        ASSERT_TRUE(CheckFileName83(name + QStringLiteral(".trc"), QStringLiteral(".TRC"))) << name.toStdString();
    }
    // Two moments that round to the same step give the same name.
    rec.setNow(QDateTime(QDate(2000, 3, 4), QTime(10, 0, 1)));
    const QString a = NewPointFileName();
    // The day differs as well, but 4 / 2 and 5 / 2 both give 2 in whole numbers and so the same
    // letter; 3600.1 and 3600.4 steps both round to 3600.
    rec.setNow(QDateTime(QDate(2000, 3, 5), QTime(10, 0, 4)));
    EXPECT_EQ(NewPointFileName(), a);
}
