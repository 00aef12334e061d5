// The favourites filters' wildcard patterns: ? one character, * any run of
// characters, # one digit 0 to 9, [list] one character of the list (a-b a
// range by character code), [!list] one character not in it; anything else
// stands for itself. The whole text must fit the whole pattern; characters
// compare by code. A malformed pattern (a "[" without its "]", a range whose
// end comes before its start) matches nothing.
#pragma once

#include <QString>
#include <QVector>

namespace Discs {

class WildcardPattern {
public:
    explicit WildcardPattern(const QString& pattern);

    bool isValid() const { return valid_; }
    bool matches(const QString& text) const;

private:
    struct Token {
        enum Kind { Literal, Any, Run, Digit, Set } kind = Literal;
        QChar ch;
        bool negated = false;
        QVector<QPair<char16_t, char16_t>> ranges;  // of a Set
        bool accepts(QChar c) const;
    };
    QVector<Token> tokens_;
    bool valid_ = true;
};

// text fits pattern.
bool WildcardMatch(const QString& text, const QString& pattern);

}  // namespace Discs
