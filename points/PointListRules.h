// The rules the point editor applies whenever it rebuilds its list: at most
// one home ("自宅") and at most five avoid areas (marks 49 to 53, renumbered
// 49 upwards in list order and renamed "回避地１" … "回避地５"), and the texts
// of each shown row. Screen-free so that the rules can be tested alone.
#pragma once

#include "core/PointList.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace Points {

inline const QString HomeName = QStringLiteral("自宅");
inline const QString HomeYomi = QStringLiteral("じたく");
inline constexpr int MaxAvoidAreas = 5;
inline constexpr int AvoidMarkFirst = 49;
inline constexpr int AvoidMarkLast = 53;

// The small icon of a row.
enum RowIcon : int { IconAvoid = 1, IconRefused = 2, IconHome = 3, IconOrdinary = 4 };

// Columns of the list, in order.
enum Column : int {
    ColName = 0, ColYomi, ColUpDate, ColTel, ColMark, ColSolid, ColSound, ColLat, ColLon, ColNo,
    ColumnCount
};

// Captions of the ten columns.
const QStringList& ColumnCaptions();
// Default widths of the ten columns, in twips.
const QVector<int>& DefaultColumnWidths();

struct ListRow {
    int icon = IconOrdinary;
    QStringList cells;  // ColumnCount texts
};

struct RebuildResult {
    QVector<ListRow> rows;   // one per point, in data order
    int avoidAreaCount = 0;  // avoid areas met, the refused ones included
    int homeCount = 0;       // points named "自宅" met, the refused ones included
    QStringList messages;    // warnings to show, in the order they arose
};

// A mark text that names an avoid area (49 to 53).
bool IsAvoidMark(const QString& mark);
// Row index of list counts as the home: named "自宅" and read "じたく".
bool IsHomePoint(const General::PointList& list, int index);
bool IsAvoidPoint(const General::PointList& list, int index);

// Latitude text of a point coordinate: 35ﾟ51'03"6; longitude with three
// digits of degrees: 139ﾟ47'04"4.
QString LatitudeText(const QString& hex);
QString LongitudeText(const QString& hex);

// Applies the home and avoid-area rules to the list (renaming, renumbering
// and demoting as needed) and returns what the rows show.
RebuildResult RebuildRows(General::PointList& list);

}  // namespace Points
