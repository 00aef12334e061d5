/*
 * Checks the wildcard matcher against a table of patterns and texts, then against a pattern built
 * to make a naive matcher crawl. WildcardMatch gives the answer in one call, while WildcardPattern
 * is built directly only to ask whether a pattern is well formed. A malformed pattern matches
 * nothing, not even its own text.
 */
#include "discs/Wildcard.h"

#include <gtest/gtest.h>

using Discs::WildcardMatch;
using Discs::WildcardPattern;

namespace {

TEST(Wildcard, PatternsMatchWholeTextsByCharacterCode)
{
    // Letter case, character width and trailing blanks all count. An empty "[]" matches no
    // character, "[!]" matches one of whatever kind.
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    } cases[] = {
        {"*", "", true},           {"*", "東京都", true},       {"", "", true},
        {"", "a", false},          {"東京都", "東京都", true},  {"東京都", "東京都下", false},
        {"東京*", "東京都下", true}, {"東京*", "京都府", false}, {"*京*", "京都府", true},
        {"*京*", "東京都", true},  {"abc*", "ABC1", false},     {"[Aa]bc*", "abc1", true},
        {"[Aa]bc*", "Abc1", true}, {"##", "12", true},          {"##", "1", false},
        {"##", "123", false},      {"#", "１", false},          {"[!0-9]*", "a1", true},
        {"[!0-9]*", "1a", false},  {"?", "東", true},           {"?", "", false},
        {"??", "ab", true},        {"a?c", "abc", true},        {"*c", "abcbc", true},
        {"*b*b", "abcb", true},    {"*b*b", "abc", false},      {"[[]*", "[x", true},
        {"a]!", "a]!", true},      {"[a-]", "-", true},         {"[-a]", "-", true},
        {"[a!]", "!", true},       {"[*?#]", "#", true},        {"[*?#]", "x", false},
        {"[ア-ン]", "カ", true},   {"[ア-ン]", "か", false},    {"ｶ", "カ", false},
        {"一般道路", "一般道路     ", false}, {"一般道路*", "一般道路     ", true},
        {"一般道路     ", "一般道路     ", true},
        {"[]", "a", false},        {"[!]", "a", true},          {"**a**", "xa", true},
        // Malformed: a "[" without "]", a range backwards.
        {"[abc", "[abc", false},   {"[abc", "a", false},        {"*[", "x[", false},
        {"[z-a]", "m", false},     {"[z-a]*", "", false},
    };
    for (const Case& c : cases) {
        // Decoding first makes "東" one character, which "?" needs; as UTF-8 bytes it would be
        // three.
        const QString p = QString::fromUtf8(c.pattern);
        const QString t = QString::fromUtf8(c.text);
        EXPECT_EQ(WildcardMatch(t, p), c.match) << c.pattern << " / " << c.text;
    }
    EXPECT_FALSE(WildcardPattern(QStringLiteral("[abc")).isValid());
    EXPECT_FALSE(WildcardPattern(QStringLiteral("[b-a]")).isValid());
    EXPECT_TRUE(WildcardPattern(QStringLiteral("[a-b]")).isValid());
}

TEST(Wildcard, ManyStarsStayFast)
{
    // The text has no "b", so a matcher that retried each way of placing the eight "a" among 5000
    // would not finish in useful time.
    const QString text(5000, QLatin1Char('a'));
    EXPECT_FALSE(WildcardMatch(text, QStringLiteral("*a*a*a*a*a*a*a*a*b")));
    EXPECT_TRUE(WildcardMatch(text + QLatin1Char('b'), QStringLiteral("*a*a*a*a*a*a*a*a*b")));
}

}  // namespace
