// Small Point lists for the point editor's tests, built row by row.
#pragma once

#include "core/PointList.h"
#include "tests/support/WhenShown.h"

#include <QString>
#include <functional>

namespace PointFixtures {

struct Row {
    // Only the name is required. The defaults make an ordinary row, which RowTexts shows as 標準, なし
    // and 効果音無し at 35ﾟ51'03"6, 139ﾟ47'04"4.
    Row(QString name_, QString mark_ = QStringLiteral("0"), QString sound_ = QStringLiteral("255"),
        QString yomi_ = QString(), QString solid_ = QStringLiteral("0"), QString n_ = QStringLiteral("01F82791"),
        QString e_ = QStringLiteral("07ADB864"), QString tel_ = QString())
        : name(name_), mark(mark_), sound(sound_), yomi(yomi_), solid(solid_), n(n_), e(e_), tel(tel_)
    {
    }
    QString name, mark, sound, yomi, solid, n, e, tel;
};

inline void Append(General::PointList& l, const Row& r)
{
    // appendRow takes its texts in another order than Row holds them, with solid before sound and
    // tel before n and e. All are strings, so a swapped pair would still compile.
    l.appendRow(r.name, QStringLiteral("2001/02/03 04:05:06"), r.mark, r.solid, r.sound, r.yomi, r.tel, r.n, r.e);
}

inline General::PointList Make(std::initializer_list<Row> rows)
{
    General::PointList l;
    l.DataType = QStringLiteral("PONT1.02");
    for (const Row& r : rows)
        Append(l, r);
    return l;
}

// n ordinary points named P000, P001, ... (names sort in data order).
inline General::PointList Numbered(int n)
{
    General::PointList l;
    l.DataType = QStringLiteral("PONT1.02");
    // Padding to three digits keeps P009 before P010. P1000 would sort before P999, so the order
    // holds only for n up to 1000.
    for (int i = 0; i < n; ++i)
        Append(l, Row{QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'))});
    return l;
}

using TestSupport::WhenShown;

}  // namespace PointFixtures
