// A table model that holds no data of its own: it shows rows of the
// parallel lists of a window through a cell function. The editors rebuild it
// after every change (rebuild() is a model reset, cheap at any size), and a
// view sorts through a proxy, so sorting never reorders the data: the source
// row of a shown row is its data index.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>

class ListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using CellFn = std::function<QVariant(int row, int column, int role)>;

    explicit ListModel(QObject* parent = nullptr);

    void setHeaders(const QStringList& headers);
    void setRowCountFn(std::function<int()> fn);
    void setCellFn(CellFn fn);

    // Re-reads everything from the lists.
    void rebuild();
    // Shows the rows that were appended to the lists since the last
    // rebuild or append, keeping the selection of the rows before them.
    void rowsAppended();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList headers_;
    std::function<int()> rowCount_;
    CellFn cell_;
    int rows_ = 0;
};
