// Shift_JIS as Windows code page 932, the encoding of the card files and of
// the map programs' exchange files. A character that cannot be converted
// becomes "?".
#pragma once

#include <QByteArray>
#include <QString>

namespace Sjis {

QByteArray Encode(const QString& text);
QString Decode(const QByteArray& bytes);
// The same over size bytes at data, converted straight into the text.
QString Decode(const char* data, qsizetype size);

// True for the lead byte of a two-byte character.
inline bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

}  // namespace Sjis
