// The steps and field pieces the two card codecs share around FileBuf; not
// meant for other callers.
#pragma once

#include "core/CardFile.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace General {

// Pieces of the two codecs' field handling.
namespace CodecSupport {
// A field that cannot be converted; number is the error number shown.
struct DataFault {
    int number;
};
// A decimal (or "&H" hexadecimal) text as one byte, halves to even;
// throws 13 for no number, 6 for a value outside 0 to 255.
std::uint8_t ToByte(const QString& text);
// Exactly 8 hexadecimal digits as four bytes at pos; throws 13 otherwise.
void HexToBuf(int pos, const QString& hex);
std::uint32_t Be32(int pos);
void PutBe32(int pos, std::uint32_t value);
// Row k of a list; throws 9 when the list is shorter.
QString& Row(QStringList& rows, int k);
QString WriteErrorText(const QString& path, int number);
QString ReadErrorText(const QString& path, int number);
QString DataErrorText(int row, const QString& step, bool writing, int number);
// The group-name length question of a save; false when the save must end.
bool AskGroupNameCut(QString& groupName);

// The steps both codecs take around their own fields. Each returns false
// after it has shown its box, turned the wait cursor off and (where the
// codec's rule says so) emptied PointFilePath; the caller then returns false.

// Turns the wait cursor on and reads the template of the program folder into
// FileBuf; a failure is reported as a write error of path.
bool BeginCardWrite(const QString& templateName, const QString& path);
// Sets PointFilePath = path and writes the first length bytes of FileBuf as
// the file at path.
bool FinishCardWrite(const QString& path, int length);
// Resolves givenPath into path, turns the wait cursor on, reads the file
// into FileBuf (length = the bytes read) and its data type (12 bytes at 0)
// into dataType, which must start with typePrefix ("PONT1.0" / "TRAC1.0").
bool BeginCardRead(const QString& givenPath, QLatin1StringView typePrefix, QString& path, QString& dataType,
                   qint64& length);
// Sets PointFilePath = path and turns the wait cursor off; always true.
bool FinishCardRead(const QString& path);
// The box of a field that could not be converted (row, step and error number).
bool ShowDataFault(int row, const QString& step, bool writing, int number);
// The data type at 0: its field (DataTypeWriteSize bytes) cleared, then
// every byte of the type up to the DataTypeReadSize bytes a read takes it
// from (whole characters only), so a longer type read from a file is
// written back whole.
void PutDataType(const QString& dataType);
// The group-name question of a save (AskGroupNameCut), then the name at both
// of its header places; false, with the wait cursor off, when the save must end.
bool PutGroupName(QString& groupName, int pos, int copyPos);
// Sets upDate to now (NowDateText) and stores it at 12; throws 13 when it
// cannot be stored.
void PutUpdateTime(QString& upDate);
}  // namespace CodecSupport

}  // namespace General
