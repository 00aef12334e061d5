// The names the point windows show for the numbers a point file stores: the
// 50 marks, the 35 3-D marks and the 6 sound effects.
#pragma once

#include <QString>
#include <QStringList>

namespace Points {

// Mark names, index 0 to 49 (49 is the avoid-area mark "回避地").
const QStringList& MarkNames();
// 3-D mark names, index 0 to 34 (0 is "なし").
const QStringList& SolidMarkNames();
// Sound names, index 0 to 5 (0 is "効果音無し").
const QStringList& SoundNames();

// The name at index, or the stored text itself when the table has no entry
// for it (a value no unit writes; shown as it is, never changed).
QString NameOrText(const QStringList& table, const QString& stored);

}  // namespace Points
