/*
 * Turns the ranges of a Qt selection into sorted row runs, and counts or lists rows from them.
 * Only valid ranges at the top level take part. The count taken straight from a selection model
 * skips the merging, so it relies on ranges that share no rows.
 */
#include "core/forms/SelectionRuns.h"

#include <QItemSelectionModel>

#include <algorithm>

namespace SelectionRuns {

QList<std::pair<int, int>> Runs(const QItemSelection& selection)
{
    QList<std::pair<int, int>> ranges;
    ranges.reserve(selection.size());
    for (const QItemSelectionRange& r : selection) {
        if (r.isValid() && !r.parent().isValid())
            ranges.append({r.top(), r.bottom()});
    }
    // The pass below compares a range with the last run only, so the ranges have to come in
    // ascending order.
    std::sort(ranges.begin(), ranges.end());
    QList<std::pair<int, int>> runs;
    runs.reserve(ranges.size());
    for (const auto& r : ranges) {
        // Run ends are inclusive, so + 1 joins neighbours: {2,4} and {5,7} become {2,7}. The max
        // keeps {2,9} whole when {3,4} follows.
        if (!runs.isEmpty() && r.first <= runs.last().second + 1)
            runs.last().second = std::max(runs.last().second, r.second);
        else
            runs.append(r);
    }
    return runs;
}

QList<std::pair<int, int>> Runs(const QItemSelectionModel* model)
{
    return model ? Runs(model->selection()) : QList<std::pair<int, int>>();
}

int RowCount(const QList<std::pair<int, int>>& runs)
{
    int n = 0;
    for (const auto& r : runs)
        n += r.second - r.first + 1;
    return n;
}

int RowCount(const QItemSelectionModel* model, int* firstRow)
{
    // Set before the model check, so that a null model reports -1 too.
    if (firstRow)
        *firstRow = -1;
    if (!model)
        return 0;
    const QItemSelection selection = model->selection();
    int n = 0;
    for (const QItemSelectionRange& r : selection) {
        if (!r.isValid() || r.parent().isValid())
            continue;
        n += r.bottom() - r.top() + 1;
        if (firstRow && (*firstRow < 0 || r.top() < *firstRow))
            *firstRow = r.top();
    }
    return n;
}

QList<int> Rows(const QList<std::pair<int, int>>& runs)
{
    QList<int> rows;
    rows.reserve(RowCount(runs));
    for (const auto& r : runs)
        for (int i = r.first; i <= r.second; ++i)
            rows.append(i);
    return rows;
}

}  // namespace SelectionRuns
