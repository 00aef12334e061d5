/*
 * Turns a pattern into a list of tokens once, then fits texts against that list in a loop without
 * recursion. Only the constructor fills tokens_ and valid_, so one pattern object can serve many
 * texts, while WildcardMatch() parses anew on each call. Token::accepts() judges a single
 * character; matches() deals with runs itself.
 */
#include "discs/Wildcard.h"

namespace Discs {

bool WildcardPattern::Token::accepts(QChar c) const
{
    switch (kind) {
    case Literal:
        return c == ch;
    case Any:
        return true;
    case Digit:
        return c.unicode() >= '0' && c.unicode() <= '9';
    case Set: {
        bool in = false;
        for (const auto& r : ranges) {
            if (c.unicode() >= r.first && c.unicode() <= r.second) {
                in = true;
                break;
            }
        }
        // For [!a-c], 'b' is found and negated, so it is refused; 'x' is accepted. An empty list
        // "[]" therefore accepts nothing, and "[!]" accepts any one character.
        return in != negated;
    }
    case Run:
        break;
    }
    return false;
}

WildcardPattern::WildcardPattern(const QString& pattern)
{
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern[i];
        Token t;
        if (c == QLatin1Char('?')) {
            t.kind = Token::Any;
        } else if (c == QLatin1Char('*')) {
            if (!tokens_.isEmpty() && tokens_.last().kind == Token::Run)
                continue;  // "**" is "*"
            t.kind = Token::Run;
        } else if (c == QLatin1Char('#')) {
            t.kind = Token::Digit;
        } else if (c == QLatin1Char('[')) {
            // The first "]" after the bracket ends the list, so "]" itself can't be a member.
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0) {
                valid_ = false;
                tokens_.clear();
                return;
            }
            t.kind = Token::Set;
            QStringView list = QStringView(pattern).mid(i + 1, close - i - 1);
            if (list.startsWith(QLatin1Char('!'))) {
                t.negated = true;
                list = list.mid(1);
            }
            // "a-cx" gives the range a to c, then k jumps to x as a single character.
            for (qsizetype k = 0; k < list.size(); ++k) {
                const char16_t first = list[k].unicode();
                // A hyphen between two characters gives a range; at either end
                // of the list it stands for itself.
                if (k + 2 < list.size() && list[k + 1] == QLatin1Char('-')) {
                    const char16_t last = list[k + 2].unicode();
                    if (last < first) {
                        valid_ = false;
                        tokens_.clear();
                        return;
                    }
                    t.ranges.append({first, last});
                    k += 2;
                } else {
                    t.ranges.append({first, first});
                }
            }
            // The loop's own ++i then steps past the "]".
            i = close;
        } else {
            t.kind = Token::Literal;
            t.ch = c;
        }
        tokens_.append(t);
    }
}

bool WildcardPattern::matches(const QString& text) const
{
    if (!valid_)
        return false;
    // Greedy matching that backs up to the last "*" seen: each token but "*"
    // takes exactly one character, so this finds a fit whenever one exists.
    qsizetype ti = 0;
    qsizetype pi = 0;
    qsizetype starPi = -1;
    qsizetype starTi = 0;
    const qsizetype tn = text.size();
    const qsizetype pn = tokens_.size();
    while (ti < tn) {
        if (pi < pn && tokens_[pi].kind == Token::Run) {
            // A run starts out taking no characters; starTi marks where its share of the text
            // ends.
            starPi = pi++;
            starTi = ti;
        } else if (pi < pn && tokens_[pi].accepts(text[ti])) {
            ++pi;
            ++ti;
        } else if (starPi >= 0) {
            // The last run takes one character more and matching resumes behind it. With "*ab" on
            // "aab", the second "a" fails against "b", the run takes the first "a", and "ab" then
            // fits.
            pi = starPi + 1;
            ti = ++starTi;
        } else {
            return false;
        }
    }
    // With the text used up, only runs may remain: "a*" fits "a", "a?" doesn't.
    while (pi < pn && tokens_[pi].kind == Token::Run)
        ++pi;
    return pi == pn;
}

bool WildcardMatch(const QString& text, const QString& pattern) { return WildcardPattern(pattern).matches(text); }

}  // namespace Discs
