// The speed-camera disc: a road-kind file naming two road kinds, per road
// kind an index file (prefectures, each with a town table) and an entry
// file, a point file shared by both, and a radar-kind file. One walk serves
// the viewer's list and its CSV export.
#pragma once

#include "discs/DiscWalk.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Discs {

// Columns of a row.
enum OvisColumn : int { OvisColRoadKind = 0, OvisColPrefecture, OvisColTown, OvisColName, OvisColLat, OvisColLon,
                        OvisColumnCount };

struct OvisRow {
    QStringList cells;  // OvisColumnCount texts
    int icon = 1;       // picture of the image list: road kind + 1
};

// What a walk read of the two kind tables; a new walk starts them empty.
struct OvisKinds {
    QStringList roadNames;
    QStringList roadCodes;
    QStringList radarNames;
    QStringList radarCodes;  // the code minus 1, decimal
};

// Layout of the disc.
namespace OvisLayout {
inline constexpr qint64 RoadKindFirst = 256;
inline constexpr qint64 RoadKindSize = 116;
inline constexpr int RoadKindCount = 2;
inline constexpr int CodeChar = 39, CodeChars = 6;  // 1-based character positions
inline constexpr int NameChar = 84, NameChars = 9;
inline constexpr qint64 RadarFirst = 48;
inline constexpr qint64 RadarSize = 40;
inline constexpr int RadarCount = 8;
inline constexpr qint64 RadarCodeAt = 1, RadarNameAt = 12, RadarNameSize = 32;
inline constexpr qint64 TableRecordsAt = 2;  // after the 16-bit count
inline constexpr qint64 IndexRecordSize = 36;
inline constexpr qint64 PrefTownTableAt = 4, PrefNameAt = 12;
inline constexpr qint64 TownEntryAt = 0, TownCountAt = 8, TownNameAt = 12;
inline constexpr qint64 NameSize = 12;
inline constexpr qint64 EntrySize0 = 44, EntrySize1 = 52;
inline constexpr qint64 PointLonAt = 0, PointLatAt = 4, PointNameAt = 8;
}  // namespace OvisLayout

// The marker file of the disc (also the splash picture).
inline const QString OvisDiscMarker = QStringLiteral("Mainmenu.gif");

// "「OptionｵｰﾋﾞｽROM」のCD-ROMが " + discPath + " にセットされていません。" ...
QString OvisDiscNotSetMessage(const QString& discPath);

// The whole walk below discPath: road kinds, radar kinds, then per road kind
// its prefectures, their towns, their entries and each entry's point. Each
// row goes to onRow; pump runs before each record of the prefecture, town,
// entry and radar-kind tables. Either returning false stops the walk.
DiscError WalkOvisDisc(const QString& discPath, const std::function<bool(const OvisRow& row)>& onRow,
                       const Pump& pump = {}, OvisKinds* kinds = nullptr);
DiscError WalkOvisDisc(const DiscSource& disc, const std::function<bool(const OvisRow& row)>& onRow,
                       const Pump& pump = {}, OvisKinds* kinds = nullptr);

struct OvisListing {
    QVector<OvisRow> rows;  // the rows read before the walk ended
    OvisKinds kinds;
    DiscError error;
};
OvisListing ReadOvisData(const QString& discPath, const Pump& pump = {});
OvisListing ReadOvisData(const DiscSource& disc, const Pump& pump = {});

// The CSV export: header, then one line per entry numbered from 1, CR LF,
// Shift_JIS. *out gets the lines written before the walk ended; progress
// gets the line count after each line.
inline const QString OvisCsvHeader = QStringLiteral("No,種別,都道府県,市町村,道路,緯度,経度");
QString OvisCsvLine(qint64 number, const OvisRow& row);
DiscError OvisCsvBytes(const QString& discPath, QByteArray* out, const Pump& pump = {},
                       const std::function<void(qint64)>& progress = {});
DiscError OvisCsvBytes(const DiscSource& disc, QByteArray* out, const Pump& pump = {},
                       const std::function<void(qint64)>& progress = {});

}  // namespace Discs
