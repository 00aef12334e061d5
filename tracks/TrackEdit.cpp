/*
 * Edits a track held as three parallel lists, where one index in the names, latitudes and
 * longitudes is one row. The text functions split a hex coordinate into padded parts for display,
 * and the row operations work on the lists directly. Adding and inserting first make room and then
 * let AddInitialData fill the position from a neighbour; DeleteRows only prepares runs for
 * DeleteRuns. Deletion moves names along with their rows, so names may have gaps until Renumber is
 * called.
 */
#include "tracks/TrackEdit.h"

#include "core/Coords.h"
#include "core/FieldCodecs.h"

#include <algorithm>
#include <cmath>

namespace TrackEdit {

namespace {
// The width is a minimum filled with zeros: pad(7, 3) gives 007, while a longer number such as
// pad(12345, 4) keeps all its digits.
QString pad(int v, int width) { return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')); }

// The whole number a box text stands for, kept within a range the
// conversions handle (the boxes take digits only; a paste may bring more).
int boxNumber(const QString& text)
{
    const double v = General::Val(text);
    // Rejects infinities and NaN before the comparison and the cast, since NaN would pass v <= 0
    // as false.
    if (!std::isfinite(v) || v <= 0)
        return 0;
    // The cap comes before the cast because converting a double beyond the int range is undefined;
    // a fraction is cut off, so 7.9 becomes 7.
    return static_cast<int>(std::min(v, 1.0e6));
}

QString coordText(const QString& hex, int degreeDigits)
{
    // The remainder keeps seconds to their last two digits, so this part is never wider than its
    // padding.
    return pad(General::TrcPosiJi(hex), degreeDigits) + QStringLiteral("ﾟ") + pad(General::TrcPosiFun(hex), 2) +
           QLatin1Char('\'') + pad(General::TrcPosiByo(hex) % 100, 2) + QLatin1Char('"') +
           QString::number(General::TrcPosiByo2(hex));
}
}  // namespace

QString RowName(int position) { return pad(position, 4); }

QString LatText(const QString& hex) { return coordText(hex, 2); }
QString LonText(const QString& hex) { return coordText(hex, 3); }

QStringList BoxTexts(const QString& hex, bool longitude)
{
    return {pad(General::TrcPosiJi(hex), longitude ? 3 : 2), pad(General::TrcPosiFun(hex), 2),
            pad(General::TrcPosiByo(hex) % 100, 2), QString::number(General::TrcPosiByo2(hex))};
}

QStringList MapTexts(const QString& hex, bool longitude)
{
    QStringList t = BoxTexts(hex, longitude);
    t[3] = QString::number(General::EightiethsToTenths(General::TrcPosiByo2(hex)));
    return t;
}

QString TenthsTextToEightieths(const QString& tenths)
{
    return QString::number(General::TenthsToEightieths(boxNumber(tenths)));
}

QString EightiethsTextToTenths(const QString& eightieths)
{
    return QString::number(General::EightiethsToTenths(boxNumber(eightieths)));
}

void Renumber(General::TrackList& t)
{
    const int n = t.count();
    QStringList names;
    names.reserve(n);
    for (int i = 1; i <= n; ++i)
        names.append(RowName(i));
    t.PointName = std::move(names);
}

void AddInitialData(General::TrackList& t, int r)
{
    // Copies one position inside both lists. An index just past the end appends, one further on is
    // ignored, so a list never gets a hole; a missing source row changes nothing.
    auto take = [&t](int to, int from) {
        for (QStringList* l : {&t.PosiDataNList, &t.PosiDataEList}) {
            if (from < 0 || from >= l->size())
                continue;
            const QString v = l->at(from);
            if (to < l->size())
                (*l)[to] = v;
            else if (to == l->size())
                l->append(v);
        }
    };
    if (r > 0) {
        take(r, r - 1);
    } else if (r == 0 && t.PosiDataNList.isEmpty() && t.PosiDataEList.isEmpty()) {
        t.PosiDataNList.append(DefaultLat);
        t.PosiDataEList.append(DefaultLon);
    } else if (r == 0) {
        // With a single row there is no row 1 to copy, so row 0 stays as it is.
        take(0, 1);
    }
}

bool AddRow(General::TrackList& t, int* newIndex)
{
    if (t.PointName.size() >= General::MaxTrackPositions)
        return false;
    t.PointName.append(RowName(static_cast<int>(t.PointName.size()) + 1));
    // The name is already appended, so r is the new last index: with three full rows r is 3, and
    // AddInitialData appends a copy of row 2.
    const int r = static_cast<int>(t.PointName.size()) - 1;
    AddInitialData(t, r);
    if (newIndex)
        *newIndex = r;
    return true;
}

bool InsertRow(General::TrackList& t, int p)
{
    const int n = t.count();
    if (p < 0 || p >= n)
        return false;
    if (n >= General::MaxTrackPositions) {
        // The last position is given up; the count stays at the limit.
        t.PosiDataNList.removeLast();
        t.PosiDataEList.removeLast();
    } else {
        t.PointName.append(QString::number(n - 1));
    }
    // Doubles the position at p, then AddInitialData overwrites the upper copy: A B C with p = 1
    // becomes A B B C, then A A B C. The append branch is needed at the limit, where dropping the
    // last position can leave p equal to the list size.
    for (QStringList* l : {&t.PosiDataNList, &t.PosiDataEList}) {
        if (p < l->size())
            l->insert(p, l->at(p));
        else
            l->append(l->isEmpty() ? QString() : l->last());
    }
    AddInitialData(t, p);
    return true;
}

int DeleteRows(General::TrackList& t, const QList<int>& rows)
{
    // Sorting and merging give DeleteRuns the ascending, disjoint runs it needs, and absorb
    // duplicates: 5, 2, 3, 3 becomes [2, 3] and [5, 5].
    QList<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    QList<std::pair<int, int>> runs;
    for (int r : sorted) {
        if (!runs.isEmpty() && r <= runs.last().second + 1)
            runs.last().second = std::max(runs.last().second, r);
        else
            runs.append({r, r});
    }
    return DeleteRuns(t, runs);
}

int DeleteRuns(General::TrackList& t, const QList<std::pair<int, int>>& runs)
{
    const int n = static_cast<int>(t.PointName.size());
    const bool any = std::any_of(runs.begin(), runs.end(),
                                 [n](const std::pair<int, int>& r) { return r.second >= 0 && r.first < n; });
    // Leaves before the resizing below, so a call that hits no row changes no list.
    if (!any)
        return 0;
    // The three lists close up behind the rows that go; what stays keeps its
    // order. A position list shorter than the names counts empty texts.
    t.PosiDataNList.resize(std::max<qsizetype>(n, t.PosiDataNList.size()));
    t.PosiDataEList.resize(std::max<qsizetype>(n, t.PosiDataEList.size()));
    // Rows before read are dealt with, rows before write are kept, and write never passes read.
    // With five rows and the run [1, 2], row 0 stays, read jumps to 3, rows 3 and 4 move to 1 and
    // 2, and the result is 2.
    int write = 0;
    int read = 0;
    const auto keepUpTo = [&](int end) {
        for (; read < end; ++read, ++write) {
            if (write != read) {
                t.PointName[write] = std::move(t.PointName[read]);
                t.PosiDataNList[write] = std::move(t.PosiDataNList[read]);
                t.PosiDataEList[write] = std::move(t.PosiDataEList[read]);
            }
        }
    };
    for (const auto& [first, last] : runs) {
        // Clamping to read and n keeps read from stepping back or past the end when a run reaches
        // outside the rows.
        const int from = std::clamp(first, read, n);
        const int to = std::clamp(last + 1, from, n);
        keepUpTo(from);
        read = to;
    }
    keepUpTo(n);
    t.PointName.resize(write);
    t.PosiDataNList.resize(write);
    t.PosiDataEList.resize(write);
    return n - write;
}

bool Reverse(General::TrackList& t)
{
    QStringList lat(t.PosiDataNList.rbegin(), t.PosiDataNList.rend());
    QStringList lon(t.PosiDataEList.rbegin(), t.PosiDataEList.rend());
    // Compared before the moves below empty lat and lon. A track that reads the same both ways
    // gives false, though its rows are still renamed.
    const bool changed = lat != t.PosiDataNList || lon != t.PosiDataEList;
    t.PosiDataNList = std::move(lat);
    t.PosiDataEList = std::move(lon);
    Renumber(t);
    return changed;
}

}  // namespace TrackEdit
