// The changes the point editor's commands make to its Point list: adding,
// inserting and deleting rows, the kind of a point, batch setting and
// positions. Each returns whether the data changed.
#pragma once

#include "core/PointList.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace Points {

inline const QString AddedName = QStringLiteral("追加した地点です");
inline const QString InsertedName = QStringLiteral("挿入した地点です");
inline const QString AddLatitude = QStringLiteral("01F62C4D");
inline const QString AddLongitude = QStringLiteral("07ADA79A");
inline const QString InsertLatitude = QStringLiteral("01F82791");
inline const QString InsertLongitude = QStringLiteral("07ADB864");

// Appends the add defaults to the eight lists other than the names (the
// caller has appended the name).
void AppendAddDefaults(General::PointList& list, const QString& now);

// Appends a point with the add defaults; false (nothing changed) when the
// list already holds MaxPoints rows.
bool AddPoint(General::PointList& list, const QString& now);

// Inserts a point with the insert defaults at row p (0 <= p < count), the
// rows from p on moving down by one. A full list gives up its last row. False
// (nothing changed) for a row outside the list.
bool InsertPoint(General::PointList& list, int p, const QString& now);

// Removes the rows at the given data indexes (any order; duplicates and
// indexes outside the list are ignored). Returns how many were removed.
int RemoveRows(General::PointList& list, QList<int> indexes);

// The kind commands: 0 home, 1 avoid area, 2 ordinary point, on row index.
enum Kind : int { KindHome = 0, KindAvoid = 1, KindOrdinary = 2 };
bool SetKind(General::PointList& list, int index, int kind);

// Batch setting: which value the batch dialog sets.
enum class BatchKind { Mark, SolidMark, Sound };
// Sets the value of entry `entry` of the chosen table on every row in rows.
// A sound of entry 0 ("効果音無し") is stored as "255".
bool ApplyBatch(General::PointList& list, BatchKind kind, const QList<int>& rows, int entry);

// Sets the position of row index to the point coordinates n and e.
bool SetPosition(General::PointList& list, int index, const QString& n, const QString& e);

}  // namespace Points
