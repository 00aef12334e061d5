// libFuzzer target over the favourites wildcard matcher: the input is a
// pattern and a text (split at the first NUL, UTF-8). The matcher must agree
// with a plain recursive reading of the pattern rules.
#include "FuzzSupport.h"

#include "discs/Wildcard.h"

#include <vector>

using FuzzSupport::Check;

namespace {

// The rules, read straight. A "[" needs its "]"; a range must not run
// backwards.
bool wellFormed(const QString& p)
{
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (p[i] != QLatin1Char('['))
            continue;
        // The search for the closing bracket starts right after the opening one, so "[]" is an
        // empty list and "]" cannot be a list member.
        const qsizetype close = p.indexOf(QLatin1Char(']'), i + 1);
        if (close < 0)
            return false;
        QString list = p.mid(i + 1, close - i - 1);
        if (list.startsWith(QLatin1Char('!')))
            list.remove(0, 1);
        // A "-" counts as a range only with a character on both sides. In "a-c-e" the range a-c
        // uses up three characters, and the second "-" and the "e" stand for themselves.
        for (qsizetype k = 0; k + 2 < list.size(); ++k) {
            if (list[k + 1] == QLatin1Char('-')) {
                if (list[k + 2] < list[k])
                    return false;
                k += 2;
            }
        }
        // Going on from the closing bracket keeps a "[" inside the list from being read as a new
        // one.
        i = close;
    }
    return true;
}

bool inList(const QString& p, qsizetype open, qsizetype close, QChar c)
{
    QString list = p.mid(open + 1, close - open - 1);
    const bool neg = list.startsWith(QLatin1Char('!'));
    if (neg)
        list.remove(0, 1);
    bool in = false;
    for (qsizetype k = 0; k < list.size(); ++k) {
        if (k + 2 < list.size() && list[k + 1] == QLatin1Char('-')) {
            in = in || (c >= list[k] && c <= list[k + 2]);
            k += 2;
        } else {
            in = in || c == list[k];
        }
    }
    // With an empty list nothing is in, so "[]" matches no character and "[!]" matches any one.
    return in != neg;
}

// Tells whether the pattern from pi on matches the whole rest of the text from ti on. The memo
// holds -1 for unknown, else 0 or 1, so each pair is worked out once. The pattern must have passed
// wellFormed, since the list branch uses the closing bracket's index unchecked.
bool match(const QString& p, qsizetype pi, const QString& t, qsizetype ti, std::vector<signed char>& memo)
{
    // Each row has one extra place because ti may stand at the end of the text: with a text of 3,
    // pi 2 and ti 1 give 2 * 4 + 1 = 9.
    const size_t key = static_cast<size_t>(pi * (t.size() + 1) + ti);
    if (memo[key] >= 0)
        return memo[key] == 1;
    bool r = false;
    if (pi == p.size()) {
        r = ti == t.size();
    } else if (p[pi] == QLatin1Char('*')) {
        // k runs up to the text's end, so a star may take nothing or all that is left.
        for (qsizetype k = ti; k <= t.size() && !r; ++k)
            r = match(p, pi + 1, t, k, memo);
    } else if (ti < t.size()) {
        const QChar c = p[pi];
        if (c == QLatin1Char('[')) {
            const qsizetype close = p.indexOf(QLatin1Char(']'), pi + 1);
            r = inList(p, pi, close, t[ti]) && match(p, close + 1, t, ti + 1, memo);
        } else {
            const bool one = c == QLatin1Char('?') ||
                             (c == QLatin1Char('#') ? t[ti].unicode() >= '0' && t[ti].unicode() <= '9' : t[ti] == c);
            r = one && match(p, pi + 1, t, ti + 1, memo);
        }
    }
    memo[key] = r ? 1 : 0;
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    const qsizetype nul = bytes.indexOf('\0');
    const QString pattern = QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
    const QString text = nul < 0 ? QString() : QString::fromUtf8(bytes.mid(nul + 1));
    const Discs::WildcardPattern compiled(pattern);
    const bool got = compiled.matches(text);
    Check(Discs::WildcardMatch(text, QStringLiteral("*")));
    Check(compiled.isValid() == wellFormed(pattern));
    if (!compiled.isValid()) {
        Check(!got);
    } else if (pattern.size() <= 200 && text.size() <= 200) {
        // The limit of 200 characters each keeps the memo at 201 * 201 entries at most and bounds
        // the recursion depth.
        std::vector<signed char> memo(static_cast<size_t>((pattern.size() + 1) * (text.size() + 1)), -1);
        Check(got == match(pattern, 0, text, 0, memo));
    }
    return 0;
}
