#include "tracks/TrackEdit.h"

#include "core/Coords.h"
#include "core/FieldCodecs.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace TrackEdit {

namespace {
QString pad(int v, int width) { return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')); }

// The whole number a box text stands for, kept within a range the
// conversions handle (the boxes take digits only; a paste may bring more).
int boxNumber(const QString& text)
{
    const double v = General::Val(text);
    if (!std::isfinite(v) || v <= 0)
        return 0;
    return static_cast<int>(std::min(v, 1.0e6));
}

QString coordText(const QString& hex, int degreeDigits)
{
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
        take(0, 1);
    }
}

bool AddRow(General::TrackList& t, int* newIndex)
{
    if (t.PointName.size() >= General::MaxTrackPositions)
        return false;
    t.PointName.append(RowName(static_cast<int>(t.PointName.size()) + 1));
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
    const QSet<int> gone(rows.begin(), rows.end());
    int removed = 0;
    const int n = static_cast<int>(t.PointName.size());
    QStringList names, lat, lon;
    names.reserve(n);
    lat.reserve(n);
    lon.reserve(n);
    for (int i = 0; i < n; ++i) {
        if (gone.contains(i)) {
            ++removed;
            continue;
        }
        names.append(t.PointName.at(i));
        lat.append(t.PosiDataNList.value(i));
        lon.append(t.PosiDataEList.value(i));
    }
    if (removed == 0)
        return 0;
    t.PointName = std::move(names);
    t.PosiDataNList = std::move(lat);
    t.PosiDataEList = std::move(lon);
    return removed;
}

bool Reverse(General::TrackList& t)
{
    QStringList lat(t.PosiDataNList.rbegin(), t.PosiDataNList.rend());
    QStringList lon(t.PosiDataEList.rbegin(), t.PosiDataEList.rend());
    const bool changed = lat != t.PosiDataNList || lon != t.PosiDataEList;
    t.PosiDataNList = std::move(lat);
    t.PosiDataEList = std::move(lon);
    Renumber(t);
    return changed;
}

}  // namespace TrackEdit
