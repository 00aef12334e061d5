// Readers of the map programs' exchange files: the MapFan text export, the
// ProAtlas CSV file and the MapFan II track file (.trk), all Shift_JIS text
// with CR LF line ends. They only append rows to the lists handed in (an
// import dialog's pick list and its hidden Point or Track list) and report
// their own errors; choosing and copying rows is the dialogs' work.
#pragma once

#include "core/PointList.h"
#include "core/TrackList.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace General {

// Appends the spots of a MapFan text export to infoList (the names as the
// file holds them) and to the nine lists of points.
void MapFanTextImport(PointList& points, QStringList& infoList, const QString& path);

// Appends the rows of a ProAtlas CSV file the same way.
void AtrasCsvImport(PointList& points, QStringList& infoList, const QString& path);

// Appends the positions of a MapFan II track file to the track lists. The
// track stops at MaxTrackPositions rows, with the track reader's warning.
void MapFan2TraceImport(TrackList& track, const QString& path);

// The same readers over file contents already in memory; path is only used
// in the error message.
void MapFanTextImportBytes(PointList& points, QStringList& infoList, const QByteArray& data, const QString& path);
void AtrasCsvImportBytes(PointList& points, QStringList& infoList, const QByteArray& data, const QString& path);
void MapFan2TraceImportBytes(TrackList& track, const QByteArray& data, const QString& path);

// A ProAtlas coordinate "deg/min/millisec" as a Point coordinate (8 hex
// digits). ok (when given) turns false for a text the import must refuse:
// more than four "/", or a value no position can have.
QString AtrasPosiToHex(const QString& text, bool* ok = nullptr);

// Half-width katakana, letters, digits and signs to their full-width forms;
// other characters unchanged, single-byte characters without a full-width
// form dropped.
QString HanToZen(const QString& text);

// Half-width katakana to hiragana and the long-vowel mark; other single-byte
// characters dropped, double-byte characters unchanged.
QString HanKanaToHira(const QString& text);

// The ASCII digits of a text, in order.
QString TelDigitsOnly(const QString& text);

}  // namespace General
