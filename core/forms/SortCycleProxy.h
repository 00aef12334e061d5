// The sort of a report list: a click on a column header cycles that column
// through ascending, descending and unsorted, and a click on another column
// starts that one at ascending. The sorted column's caption ends in " ▲" or
// " ▼". Sorting happens in this proxy only, so the rows of the model below
// (the data order) are never reordered: a view row maps back to its data
// index through mapToSource.
#pragma once

#include <QSortFilterProxyModel>

class SortCycleProxy : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit SortCycleProxy(QObject* parent = nullptr);

    // Runs the cycle for a click on column. True when the click switched
    // sorting off (the rows are back in data order; the caller rebuilds).
    bool columnClicked(int column);

    bool isSorted() const { return sorted_; }
    int sortKey() const { return key_; }
    Qt::SortOrder order() const { return order_; }

    // Puts back a state kept earlier.
    void setSortState(bool sorted, int key, Qt::SortOrder order);

    // The source (data) row of a view row, -1 when out of range; and back.
    int sourceRowOf(int viewRow) const;
    int viewRowOf(int sourceRow) const;

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void apply();

    bool sorted_ = false;
    int key_ = 0;
    Qt::SortOrder order_ = Qt::AscendingOrder;
};
