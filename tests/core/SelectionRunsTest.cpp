/*
 * Checks that selected rows are condensed into runs, pairs of first and last row with both ends
 * included. One test builds selections by hand and compares their runs, row count and row list.
 * The other changes a live QItemSelectionModel step by step and compares the count and lowest row,
 * ending with the model's own selectedRows.
 */
#include "core/forms/SelectionRuns.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace {

using Runs = QList<std::pair<int, int>>;

// The selection model takes the model's address, so model must be declared first.
struct Fixture {
    QStandardItemModel model{10, 3};
    QItemSelectionModel sm{&model};
    void rows(int top, int bottom, QItemSelectionModel::SelectionFlags how = QItemSelectionModel::Select)
    {
        sm.select(QItemSelection(model.index(top, 0), model.index(bottom, 2)), how | QItemSelectionModel::Rows);
    }
};

}  // namespace

TEST(SelectionRuns, RangesBecomeAscendingDisjointRuns)
{
    QStandardItemModel model(10, 3);
    // By default a range spans all three columns; narrower ones show that columns don't split or
    // double a row.
    const auto range = [&model](int top, int bottom, int left = 0, int right = 2) {
        return QItemSelectionRange(model.index(top, left), model.index(bottom, right));
    };
    struct Case {
        const char* name;
        QList<QItemSelectionRange> ranges;
        Runs runs;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"out of order", {range(7, 8), range(1, 1), range(4, 5)}, {{1, 1}, {4, 5}, {7, 8}}},
        {"touching", {range(2, 3), range(4, 4)}, {{2, 4}}},
        {"overlapping", {range(2, 6), range(4, 8)}, {{2, 8}}},
        {"the same rows in other columns", {range(3, 5, 0, 0), range(3, 5, 1, 2)}, {{3, 5}}},
        {"inside another", {range(1, 9), range(4, 5)}, {{1, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QItemSelection s;
        for (const QItemSelectionRange& r : c.ranges)
            s.append(r);
        const Runs runs = SelectionRuns::Runs(s);
        EXPECT_EQ(runs, c.runs);
        // Counted from the expected runs: {1,1}, {4,5}, {7,8} give 1 + 2 + 2 = 5.
        int rows = 0;
        for (const auto& r : c.runs)
            rows += r.second - r.first + 1;
        EXPECT_EQ(SelectionRuns::RowCount(runs), rows);
        EXPECT_EQ(SelectionRuns::Rows(runs).size(), rows);
    }
    EXPECT_EQ(SelectionRuns::Rows({{1, 2}, {5, 5}}), (QList<int>{1, 2, 5}));
}

TEST(SelectionRuns, TheModelsCountFollowsSelectDeselectAndToggle)
{
    Fixture f;
    int first = 0;
    EXPECT_EQ(SelectionRuns::RowCount(&f.sm, &first), 0);
    // With nothing selected, first becomes -1 and doesn't keep its earlier 0.
    EXPECT_EQ(first, -1);
    f.rows(6, 8);
    f.rows(2, 2);
    f.rows(7, 9);  // overlaps 6..8
    // Rows 2, 6, 7, 8 and 9; the overlap counts once.
    EXPECT_EQ(SelectionRuns::RowCount(&f.sm, &first), 5);
    EXPECT_EQ(first, 2);
    f.rows(7, 7, QItemSelectionModel::Deselect);
    EXPECT_EQ(SelectionRuns::RowCount(&f.sm), 4);
    f.rows(2, 3, QItemSelectionModel::Toggle);  // 2 off, 3 on
    EXPECT_EQ(SelectionRuns::RowCount(&f.sm, &first), 4);
    EXPECT_EQ(first, 3);
    // Deselecting 7 split 6..9 into two runs.
    EXPECT_EQ(SelectionRuns::Runs(&f.sm), (Runs{{3, 3}, {6, 6}, {8, 9}}));
    // Every count agrees with the selection model's own list of rows.
    EXPECT_EQ(SelectionRuns::RowCount(&f.sm), f.sm.selectedRows().size());
}
