/*
 * Keeps a sort state of flag, column and order, and makes the proxy's rows and header captions
 * follow it. Header clicks and restored states both change the fields first, then call apply() to
 * reorder the rows, then announce the headers so that views fetch the captions again. The row
 * lookups translate between the view's order and the source model's.
 */
#include "core/forms/SortCycleProxy.h"

#include <algorithm>

SortCycleProxy::SortCycleProxy(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(false);
    setDynamicSortFilter(true);
}

bool SortCycleProxy::columnClicked(int column)
{
    const int oldKey = key_;
    // Another column drops the running cycle, so the next test starts at ascending: with column 2
    // descending, a click on 5 gives 5 ascending.
    if (sorted_ && column != key_) {
        sorted_ = false;
        order_ = Qt::AscendingOrder;
    }
    key_ = column;
    bool switchedOff = false;
    if (!sorted_) {
        sorted_ = true;
        order_ = Qt::AscendingOrder;
    } else if (order_ == Qt::AscendingOrder) {
        order_ = Qt::DescendingOrder;
    } else {
        sorted_ = false;
        order_ = Qt::AscendingOrder;
        switchedOff = true;
    }
    apply();
    // The span takes in the old column too, whose arrow has to go: from 4 to 1 it is 1 to 4.
    const int lo = std::min(oldKey, column), hi = std::max(oldKey, column);
    Q_EMIT headerDataChanged(Qt::Horizontal, lo, hi);
    return switchedOff;
}

void SortCycleProxy::setSortState(bool sorted, int key, Qt::SortOrder order)
{
    const int oldKey = key_;
    sorted_ = sorted;
    key_ = key;
    order_ = order;
    apply();
    if (columnCount() > 0)
        Q_EMIT headerDataChanged(Qt::Horizontal, std::min(oldKey, key), std::max(oldKey, key));
}

void SortCycleProxy::apply()
{
    // Sorting by column -1 makes QSortFilterProxyModel go back to the source order.
    if (sorted_)
        sort(key_, order_);
    else
        sort(-1, Qt::AscendingOrder);
}

int SortCycleProxy::sourceRowOf(int viewRow) const
{
    if (viewRow < 0 || viewRow >= rowCount())
        return -1;
    return mapToSource(index(viewRow, 0)).row();
}

int SortCycleProxy::viewRowOf(int sourceRow) const
{
    if (!sourceModel() || sourceRow < 0 || sourceRow >= sourceModel()->rowCount())
        return -1;
    return mapFromSource(sourceModel()->index(sourceRow, 0)).row();
}

QVariant SortCycleProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    QVariant v = QSortFilterProxyModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && sorted_ && section == key_)
        return v.toString() + (order_ == Qt::AscendingOrder ? QStringLiteral(" ▲") : QStringLiteral(" ▼"));
    return v;
}
