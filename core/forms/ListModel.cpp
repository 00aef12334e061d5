/*
 * Serves table rows through two callbacks, one giving the number of rows and one the value of a
 * cell. The count is held in rows_ and changes only in rebuild or rowsAppended, so views see new
 * rows after one of these has run, not when the lists change.
 */
#include "core/forms/ListModel.h"

ListModel::ListModel(QObject* parent) : QAbstractTableModel(parent) {}

void ListModel::setHeaders(const QStringList& headers)
{
    beginResetModel();
    headers_ = headers;
    endResetModel();
}

void ListModel::setRowCountFn(std::function<int()> fn) { rowCount_ = std::move(fn); }

void ListModel::setCellFn(CellFn fn) { cell_ = std::move(fn); }

void ListModel::rebuild()
{
    beginResetModel();
    rows_ = rowCount_ ? rowCount_() : 0;
    endResetModel();
}

void ListModel::rowsAppended()
{
    const int n = rowCount_ ? rowCount_() : 0;
    if (n < rows_) {
        rebuild();
        return;
    }
    if (n == rows_)
        return;
    // With rows_ at 5 and a new count of 8, rows 5 to 7 are announced; rows_ must change between
    // begin and end.
    beginInsertRows(QModelIndex(), rows_, n - 1);
    rows_ = n;
    endInsertRows();
}

int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !cell_ || index.row() >= rows_)
        return {};
    return cell_(index.row(), index.column(), role);
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headers_.size())
        return headers_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
