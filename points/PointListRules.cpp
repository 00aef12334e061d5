/*
 * Normalises a point list in place and produces the texts and icon of each displayed row in the
 * same pass. RebuildRows walks the points in data order, so earlier points keep their home or
 * avoid-area status and later surplus ones are demoted. The small helpers parse marks and format
 * coordinates, and NameOrText turns stored numbers into names. Because the list itself is
 * rewritten, a second run over the result finds no surplus points and raises no messages.
 */
#include "points/PointListRules.h"

#include "core/Coords.h"
#include "points/PointNames.h"

namespace Points {

namespace {

// Surrounding blanks are accepted, but the rest must be a whole number. On failure, as with an
// empty text, *value is left untouched.
bool markNumber(const QString& mark, int* value)
{
    bool ok = false;
    const int v = mark.trimmed().toInt(&ok);
    if (ok)
        *value = v;
    return ok;
}

QString twoDigits(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

// Degrees are zero-padded to degreeDigits, minutes and seconds to two digits, and the last figure
// is not padded: 35, 51, 3 and 6 give 35ﾟ51'03"6.
QString positionText(const QString& hex, int degreeDigits)
{
    return QStringLiteral("%1ﾟ%2'%3\"%4")
        .arg(General::PntPosiJi(hex), degreeDigits, 10, QLatin1Char('0'))
        .arg(twoDigits(General::PntPosiFun(hex)), twoDigits(General::PntPosiByo(hex)))
        .arg(General::PntPosiByo2(hex));
}

// U+FF10 is the full-width zero, so 1 gives "１". Only 0 to 9 give a digit; the caller passes 1 to
// 5.
QString fullWidthDigit(int d) { return QString(QChar(0xFF10 + d)); }

// Guards only against a list that is too short; callers must rule out a negative index.
QString at(const QStringList& list, int i) { return i < list.size() ? list[i] : QString(); }

}  // namespace

// The order must match the Column enum and the cells built in RebuildRows.
const QStringList& ColumnCaptions()
{
    static const QStringList captions = {
        QStringLiteral("地点名称"), QStringLiteral("ふりがな"), QStringLiteral("更新日"),
        QStringLiteral("電話番号"), QStringLiteral("マーク"),   QStringLiteral("立体マーク"),
        QStringLiteral("効果音"),   QStringLiteral("緯度"),     QStringLiteral("経度"),
        QStringLiteral("No."),
    };
    return captions;
}

const QVector<int>& DefaultColumnWidths()
{
    static const QVector<int> widths = {2000, 2000, 1960, 1500, 990, 990, 990, 1300, 1300, 500};
    return widths;
}

bool IsAvoidMark(const QString& mark)
{
    int m = 0;
    return markNumber(mark, &m) && m >= AvoidMarkFirst && m <= AvoidMarkLast;
}

// Stricter than the home test in RebuildRows, which looks at the name alone.
bool IsHomePoint(const General::PointList& list, int index)
{
    return index >= 0 && index < list.count() && list.PointName[index] == HomeName &&
           at(list.yomiList, index) == HomeYomi;
}

bool IsAvoidPoint(const General::PointList& list, int index)
{
    return index >= 0 && index < list.count() && IsAvoidMark(at(list.PictNoList, index));
}

QString LatitudeText(const QString& hex) { return positionText(hex, 2); }
QString LongitudeText(const QString& hex) { return positionText(hex, 3); }

RebuildResult RebuildRows(General::PointList& list)
{
    RebuildResult r;
    const int n = list.count();
    r.rows.reserve(n);
    // Lists that fell out of step are padded so that every row has its fields.
    for (QStringList* l : {&list.PtUpDateList, &list.PictNoList, &list.SolidPictNoList, &list.ArameList,
                           &list.yomiList, &list.TelTextList, &list.PosiDataNList, &list.PosiDataEList}) {
        while (l->size() < n)
            l->append(QString());
    }
    for (int i = 0; i < n; ++i) {
        ListRow row;
        row.icon = IconOrdinary;
        QString shownMark = list.PictNoList[i];
        // The avoid test comes before the home test because it renames the point: a point named
        // "自宅" with an avoid mark becomes an avoid area and is not counted as a home.
        if (IsAvoidMark(list.PictNoList[i])) {
            ++r.avoidAreaCount;
            if (r.avoidAreaCount > MaxAvoidAreas) {
                r.messages.append(QStringLiteral("回避地が５地点以上設定されています。"));
                // Mark "0" takes the point out of the avoid range, so the next rebuild treats it
                // as ordinary.
                list.PictNoList[i] = QStringLiteral("0");
                shownMark = QStringLiteral("0");
                list.PointName[i] = QStringLiteral("回避地ＮＧ");
                row.icon = IconRefused;
            } else {
                // The first area gets 48 + 1 = 49 and the fifth 53. Marks 53, 50, 50 in list order
                // thus become 49, 50, 51.
                list.PictNoList[i] = QString::number(48 + r.avoidAreaCount);
                // MarkNames ends at index 49, so marks 50 to 53 would show as bare numbers; every
                // accepted area is shown under 49 instead.
                shownMark = QString::number(AvoidMarkFirst);
                list.PointName[i] = QStringLiteral("回避地") + fullWidthDigit(r.avoidAreaCount);
                row.icon = IconAvoid;
            }
        }
        if (list.PointName[i] == HomeName) {
            if (r.homeCount == 0) {
                row.icon = IconHome;
            } else {
                r.messages.append(QStringLiteral("自宅は既に設定されています。"));
                list.PointName[i] = QStringLiteral("自宅ＮＧ");
                list.yomiList[i] = QStringLiteral("じたくえぬじい");
                row.icon = IconRefused;
            }
            ++r.homeCount;
        }
        // The stored "255" is displayed as sound entry 0; ArameList itself is not changed.
        const QString shownSound =
            list.ArameList[i].trimmed() == QLatin1String("255") ? QStringLiteral("0") : list.ArameList[i];
        row.cells = QStringList{
            list.PointName[i],
            list.yomiList[i],
            list.PtUpDateList[i],
            list.TelTextList[i],
            NameOrText(MarkNames(), shownMark),
            NameOrText(SolidMarkNames(), list.SolidPictNoList[i]),
            NameOrText(SoundNames(), shownSound),
            LatitudeText(list.PosiDataNList[i]),
            LongitudeText(list.PosiDataEList[i]),
            QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')),
        };
        r.rows.append(row);
    }
    return r;
}

}  // namespace Points
