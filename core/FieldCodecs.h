// Conversions between the fields of the card files in FileBuf and their text
// form, and the small text helpers that the whole program uses.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace General {

// The 87 characters of the reading table; code c stands for character c.
extern const QString YomiTable;

QString BcdToStr(std::uint8_t value);
// Writes "yyyy/mm/dd hh:mm:ss" as seven BCD bytes at pos. False when a
// character that should be a digit is not one (nothing is written then).
bool DateToBcd(int pos, const QString& text);
// The seven BCD bytes at pos as "yyyy/mm/dd hh:mm:ss".
QString BcdToDate(int pos);

QString BufToSjisStr(int pos, int count);
void SjisStrToBuf(int pos, int count, const QString& text);

QString YomiCodeToStr(std::uint8_t code);
// The code a reading character is stored as; 0 when it has none.
std::uint8_t YomiCharToCode(QChar c);
void YomiStrToBuf(int pos, int count, const QString& text);

QString NullCut(const QString& text);
// Removes leading and trailing half-width blanks only.
QString TrimBlanks(const QString& text);
int StrSearch(const QString& text, const QString& pattern);
int StrSearchRev(const QString& text, const QString& pattern);
QString GetDirName(const QString& path);

// A date and time in the card's text form "yyyy/mm/dd hh:mm:ss", and now
// (Services::Now) in that form.
QString DateTimeText(const QDateTime& when);
QString NowDateText();

// The numeric reading of a text: its leading number, 0 when it has none.
double Val(const QString& text);

}  // namespace General
