// Information texts as paths on the disc.
#include "spots/SpotInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using Spots::InfoKind;

// The first character of the text is dropped whatever it is, the rest is appended to the root and
// backslashes become slashes: XVOICE/A1.WAV under /cd/ gives /cd/VOICE/A1.WAV.
TEST(SpotInfo, KindsByTheLastThreeLetters)
{
    struct Case {
        const char* root;
        const char* text;
        InfoKind kind;
        const char* path;
    } cases[] = {
        {"/cd/", "\\SPOT\\A1.HTM", InfoKind::Page, "/cd/SPOT/A1.HTM"},
        {"/cd/", "XVOICE/A1.WAV", InfoKind::Sound, "/cd/VOICE/A1.WAV"},
        {"/cd/", "\\SPOT\\A1.htm", InfoKind::NotPlayable, ""},  // letter case counts
        {"/cd/", "\\SPOT\\A1.TXT", InfoKind::NotPlayable, ""},
        {"C:/", "", InfoKind::TooShort, ""},                  // the root alone is too short
        {"C:/", "\\A.WAV", InfoKind::Sound, "C:/A.WAV"},         // six characters are enough
        {"/", "x.WAV", InfoKind::TooShort, ""},               // five are not
        {"/cd/", "\\..\\..\\etc\\x.HTM", InfoKind::Page, "/cd/etc/x.HTM"},  // never above the root
    };
    for (const Case& c : cases) {
        // The path is compared for the refused kinds too: it must be empty there.
        const Spots::InfoTarget t = Spots::InfoPath(QString::fromUtf8(c.root), QString::fromUtf8(c.text));
        EXPECT_EQ(t.kind, c.kind) << c.text;
        EXPECT_EQ(t.path, QString::fromUtf8(c.path)) << c.text;
    }
}

TEST(SpotInfo, FindsTheDiscsOwnSpelling)
{
    QTemporaryDir disc;
    QDir().mkpath(disc.path() + QStringLiteral("/spot"));
    QFile f(disc.path() + QStringLiteral("/spot/a1.htm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The kind comes from the text, not from the file found: the text ends in HTM and gives Page,
    // although a text ending in htm is refused in the table above. The path, in contrast, must
    // carry the lower-case names of the disc.
    const Spots::InfoTarget t = Spots::InfoPath(disc.path() + QLatin1Char('/'), QStringLiteral("\\SPOT\\A1.HTM"));
    EXPECT_EQ(t.kind, InfoKind::Page);
    EXPECT_EQ(t.path, disc.path() + QStringLiteral("/spot/a1.htm"));
}
