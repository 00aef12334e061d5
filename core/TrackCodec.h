// The track file (.TRC, and its backup .TRB): a 144-byte header and 8 bytes
// per position (longitude, latitude), 144 + 8 x N bytes for N positions,
// read and written through FileBuf over the template NewData.trc of the
// program folder.
#pragma once

#include "core/CardLayout.h"
#include "core/TrackList.h"

#include <QString>

namespace General {

inline constexpr int TrackHeaderSize = TrackLayout::HeaderSize;
inline constexpr int TrackPositionSize = TrackLayout::PositionSize;

// Writes the track as a track file at path, over the template. May ask about
// a long track name (cutting it in the list) and sets list.UpDate to the
// save time. True only when the file was written; then PointFilePath = path.
// A refused or cancelled save leaves PointFilePath as it was, a failure
// empties it. The target keeps its old content on every way out but a
// completed write.
bool TraceDataWrite(TrackList& list, const QString& path);

// Appends the positions of the file at path (labels "0001" onwards) until
// the list holds 3,000, and replaces the three header fields. True when the
// file was read; then PointFilePath = path. A wrong data type leaves
// DataType as read and PointFilePath unchanged; a failure empties it. The
// caller selects the first row, refreshes its view and keeps its own path.
bool TraceDataRead(TrackList& list, const QString& path);

// A new, empty, untitled track: "TRAC1.00", "新規軌跡", update time now, rows
// emptied, SelectFileName = "" and SelTraceIndex = -1. The editor applies the
// data type afterwards.
void NewTraceData(TrackList& list);

// Empties PointName, PosiDataNList and PosiDataEList; the header fields stay.
void ClearTraceLists(TrackList& list);

}  // namespace General
