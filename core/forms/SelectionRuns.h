// A list's selection as runs of rows, from the selection's ranges: counting
// and walking it costs what its ranges cost, not a pass over every selected
// index (QItemSelectionModel::selectedRows grows faster than the rows with a
// scattered selection).
#pragma once

#include <QList>
#include <utility>

class QItemSelection;
class QItemSelectionModel;

namespace SelectionRuns {

// The selected rows of the model's top level as ascending, disjoint
// [first, last] runs: ranges that overlap, touch or cover the same rows in
// other columns are merged.
QList<std::pair<int, int>> Runs(const QItemSelection& selection);
QList<std::pair<int, int>> Runs(const QItemSelectionModel* model);

// How many rows the runs cover.
int RowCount(const QList<std::pair<int, int>>& runs);
// How many rows a row-selecting view has selected: the sum over the
// selection's ranges (the selection model keeps them apart), without
// sorting or merging. The first selected row in firstRow, -1 without one.
int RowCount(const QItemSelectionModel* model, int* firstRow = nullptr);
// The selected rows, ascending.
QList<int> Rows(const QList<std::pair<int, int>>& runs);

}  // namespace SelectionRuns
