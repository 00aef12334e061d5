// Screen-free editing of a Track list: the shown texts of a position, the
// row names, and the row operations behind the track editor's commands
// (add, insert, delete, reversal). The windows ask their questions and then
// call these.
#pragma once

#include <utility>

#include "core/TrackList.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace TrackEdit {

// Position of the first row of an empty track.
inline const QString DefaultLat = QStringLiteral("0FACBE33");
inline const QString DefaultLon = QStringLiteral("3D6A90CD");

// Row name: the 1-based position as four digits ("0001").
QString RowName(int position);

// A latitude as the list shows it: 35ﾟ40'07"62 (degrees two digits, the
// sub-second part in eightieths as it comes); a longitude with three digits
// of degrees: 139ﾟ45'22"8.
QString LatText(const QString& hex);
QString LonText(const QString& hex);

// The four box texts of a coordinate: degrees (two digits, three for a
// longitude), minutes, seconds (two digits each) and the sub-second part in
// eightieths without leading zeros.
QStringList BoxTexts(const QString& hex, bool longitude);

// The same four texts as the map windows take them: the sub-second part in
// tenths (round half to even of eightieths / 8).
QStringList MapTexts(const QString& hex, bool longitude);

// A sub-second text in tenths (from a map window) as eightieths.
QString TenthsTextToEightieths(const QString& tenths);
// A sub-second text in eightieths as tenths.
QString EightiethsTextToTenths(const QString& eightieths);

// Renames every row "0001" ... in list order (PointName gets one name per
// position row).
void Renumber(General::TrackList& t);

// Gives row r its position from its neighbour: r > 0 takes row r - 1 (r equal
// to the row count appends a copy of the last row); r = 0 on empty lists
// takes the default position; r = 0 with rows takes row 1.
void AddInitialData(General::TrackList& t, int r);

// Appends a row after the last one; false (nothing changed) at the limit.
// Returns the new row's index in newIndex.
bool AddRow(General::TrackList& t, int* newIndex);

// Inserts a row at p (0 <= p < rows): the rows from p on move down by one and
// row p takes the position of the row before it (row 0 keeps the position
// that moved down from it). At the limit the last row is given up and the
// count stays the same. False when p is out of range.
bool InsertRow(General::TrackList& t, int p);

// Removes the rows given (indexes, any order, out-of-range ones ignored).
// Returns how many were removed.
int DeleteRows(General::TrackList& t, const QList<int>& rows);
// Removes the rows of ascending, disjoint [first, last] runs (a list's
// selection, SelectionRuns), in one pass over the rows. Returns how many
// were removed.
int DeleteRuns(General::TrackList& t, const QList<std::pair<int, int>>& runs);

// Reverses the order of the positions and renames the rows. True when the
// positions changed.
bool Reverse(General::TrackList& t);

}  // namespace TrackEdit
