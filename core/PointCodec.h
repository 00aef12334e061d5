// The point file (.PNT, and its backup .PNB): 9,312 bytes, a 112-byte header
// and 100 records of 92 bytes, read and written through FileBuf over the
// template NewData.pnt of the program folder.
//
// Also the few helpers both card codecs share: reading a card file into a
// fresh FileBuf, writing the buffer safely, and the wait-cursor hook.
#pragma once

#include "core/PointList.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace General {

inline constexpr int PointFileSize = 9312;
inline constexpr int PointHeaderSize = 112;
inline constexpr int PointRecordSize = 92;

// Writes the list as a point file at path, over the template. May ask about
// long group names, names and readings (cutting them in the list), and sets
// list.UpDate to the save time. True only when the file was written; then
// PointFilePath = path. A refused or cancelled save leaves PointFilePath as
// it was, a failure empties it. The target is replaced atomically: it keeps
// its old content on every way out but a completed write.
bool PointDataWrite(PointList& list, const QString& path);

// Appends the points of the file at path to the list (up to 100 rows) and
// replaces the three header fields. True when the file was read (also when
// the row limit cut it short); then PointFilePath = path. A wrong data type
// leaves DataType as read and PointFilePath unchanged; a read failure empties
// PointFilePath. The caller selects the first row and refreshes its view.
bool PointDataRead(PointList& list, const QString& path);

// New, empty, untitled point data: data type from the setting "DefVol",
// group "新規グループ", update time now, rows emptied, SelectFileName = ""
// and SelPointIndex = -1. The editor applies the data type afterwards.
void NewPointData(PointList& list);

// Empties the nine lists; the header fields stay.
void ClearPointLists(PointList& list);

// ---- shared by the point and track codecs ----

// Installed by the windows: called with true when a codec starts working and
// with false before any message box and when it returns. Empty = no cursor.
void SetCodecWaitCursor(std::function<void(bool busy)> hook);
void CodecWaitCursor(bool busy);

// Reads up to FileBufSize bytes of the file at path into a fresh zero-filled
// FileBuf (bytes beyond a short file stay 0). Returns 0, or the error number
// of the failure (53 not found, 75 access error, 76 path not found).
int ReadCardFile(const QString& path);

// Writes the first length bytes of FileBuf as the whole file at path through
// a temporary file beside it that is renamed over the target. Returns 0 or
// the error number; on failure the old file is left as it was.
int WriteCardFile(const QString& path, int length);

// Pieces of the two codecs' field handling; not meant for other callers.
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
// into FileBuf and its data type (12 bytes at 0) into dataType, which must
// start with typePrefix ("PONT1.0" / "TRAC1.0").
bool BeginCardRead(const QString& givenPath, QLatin1StringView typePrefix, QString& path, QString& dataType);
// Sets PointFilePath = path and turns the wait cursor off; always true.
bool FinishCardRead(const QString& path);
// The box of a field that could not be converted (row, step and error number).
bool ShowDataFault(int row, const QString& step, bool writing, int number);
// The data type at 0: its 8-byte field cleared, then every byte of the type
// up to the 12 a read takes it from, so a longer type read from a file is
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
