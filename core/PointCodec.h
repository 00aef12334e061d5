// The point file (.PNT, and its backup .PNB): 9,312 bytes, a 112-byte header
// and 100 records of 92 bytes, read and written through FileBuf over the
// template NewData.pnt of the program folder.
#pragma once

#include "core/CardLayout.h"
#include "core/PointList.h"

#include <QString>
#include <QStringList>

namespace General {

inline constexpr int PointFileSize = PointLayout::FileSize;
inline constexpr int PointHeaderSize = PointLayout::HeaderSize;
inline constexpr int PointRecordSize = PointLayout::RecordSize;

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
// The data type new data gets: "PONT1.02" when "DefVol" is not 0, else
// "PONT1.01".
QString NewPointDataType();

// Empties the nine lists; the header fields stay.
void ClearPointLists(PointList& list);


}  // namespace General
