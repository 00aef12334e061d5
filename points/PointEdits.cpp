/*
 * Edits the nine parallel string lists that make up a point list, where entry i of each list
 * belongs to point i. Adding, inserting or removing a row touches all nine, while changes to
 * single fields go through assign, which tells whether the text differed. Row numbers are checked
 * against list.count() before anything is written. The limits on homes and avoid areas are not
 * applied here; RebuildRows enforces them on the same lists.
 */
#include "points/PointEdits.h"

#include <algorithm>

namespace Points {

namespace {

// Pads the list with empty strings until entry i exists, so a list shorter than the names can
// still be written. i must not be negative, which the callers here check first.
bool assign(QStringList& l, int i, const QString& v)
{
    while (l.size() <= i)
        l.append(QString());
    if (l[i] == v)
        return false;
    l[i] = v;
    return true;
}

}  // namespace


// These are plain appends, so the new values land on the right row only if each of the eight lists
// is exactly one entry shorter than PointName at this point.
void AppendAddDefaults(General::PointList& list, const QString& now)
{
    list.PtUpDateList.append(now);
    list.PictNoList.append(QStringLiteral("0"));
    list.SolidPictNoList.append(QStringLiteral("0"));
    // "255" is the stored form of no sound, the same text ApplyBatch writes for sound entry 0.
    list.ArameList.append(QStringLiteral("255"));
    list.yomiList.append(QString());
    list.TelTextList.append(QString());
    list.PosiDataNList.append(AddLatitude);
    list.PosiDataEList.append(AddLongitude);
}

bool AddPoint(General::PointList& list, const QString& now)
{
    if (list.count() >= General::MaxPoints)
        return false;
    list.PointName.append(AddedName);
    AppendAddDefaults(list, now);
    return true;
}

bool InsertPoint(General::PointList& list, int p, const QString& now)
{
    const int n = list.count();
    if (p < 0 || p >= n)
        return false;
    QStringList* all[] = {&list.PointName,  &list.PtUpDateList, &list.PictNoList,
                          &list.SolidPictNoList, &list.ArameList, &list.yomiList,
                          &list.TelTextList, &list.PosiDataNList, &list.PosiDataEList};
    const QString values[] = {InsertedName, now, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("255"),
                              QString(), QString(), InsertLatitude, InsertLongitude};
    for (int k = 0; k < 9; ++k) {
        QStringList& l = *all[k];
        // A list shorter than n is padded first; otherwise its value could land on another row
        // than the name.
        while (l.size() < n)
            l.append(QString());
        // The last row goes before the insertion, so the count stays at n. Since p is at most n -
        // 1, it is still a valid insert position afterwards.
        if (n >= General::MaxPoints)
            l.removeAt(n - 1);
        l.insert(p, values[k]);
    }
    return true;
}

int RemoveRows(General::PointList& list, QList<int> indexes)
{
    // Sorting and dropping duplicates lets the loop run from the highest index down, so a removal
    // never shifts a row still to be removed. With 6 rows and {4, 1, 4, 9}, 9 is skipped, 4 and
    // then 1 are removed, and the result is 2.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    int removed = 0;
    for (auto it = indexes.crbegin(); it != indexes.crend(); ++it) {
        const int i = *it;
        if (i < 0 || i >= list.count())
            continue;
        for (QStringList* l : {&list.PointName, &list.yomiList, &list.PtUpDateList, &list.TelTextList,
                               &list.PictNoList, &list.SolidPictNoList, &list.ArameList, &list.PosiDataNList,
                               &list.PosiDataEList}) {
            if (i < l->size())
                l->removeAt(i);
        }
        ++removed;
    }
    return removed;
}

bool SetKind(General::PointList& list, int index, int kind)
{
    if (index < 0 || index >= list.count())
        return false;
    bool changed = false;
    switch (kind) {
    case KindHome:
        // The |= form runs every assign even after one has reported a change; a short-circuiting
        // || would skip the later fields.
        changed |= assign(list.PointName, index, QStringLiteral("自宅"));
        changed |= assign(list.yomiList, index, QStringLiteral("じたく"));
        break;
    case KindAvoid:
        // 49 is only a provisional avoid mark: RebuildRows gives the row its final number and its
        // name.
        changed |= assign(list.PictNoList, index, QStringLiteral("49"));
        changed |= assign(list.SolidPictNoList, index, QStringLiteral("0"));
        changed |= assign(list.yomiList, index, QString());
        changed |= assign(list.TelTextList, index, QString());
        break;
    case KindOrdinary:
        changed |= assign(list.PointName, index, QStringLiteral("普通に戻した地点"));
        changed |= assign(list.yomiList, index, QString());
        changed |= assign(list.PictNoList, index, QStringLiteral("0"));
        changed |= assign(list.SolidPictNoList, index, QStringLiteral("0"));
        break;
    default:
        break;
    }
    return changed;
}

bool ApplyBatch(General::PointList& list, BatchKind kind, const QList<int>& rows, int entry)
{
    bool changed = false;
    for (int i : rows) {
        if (i < 0 || i >= list.count())
            continue;
        switch (kind) {
        case BatchKind::Mark:
            changed |= assign(list.PictNoList, i, QString::number(entry));
            break;
        case BatchKind::SolidMark:
            changed |= assign(list.SolidPictNoList, i, QString::number(entry));
            break;
        case BatchKind::Sound:
            changed |= assign(list.ArameList, i, entry == 0 ? QStringLiteral("255") : QString::number(entry));
            break;
        }
    }
    return changed;
}

bool SetPosition(General::PointList& list, int index, const QString& n, const QString& e)
{
    if (index < 0 || index >= list.count())
        return false;
    bool changed = assign(list.PosiDataNList, index, n);
    changed |= assign(list.PosiDataEList, index, e);
    return changed;
}

}  // namespace Points
