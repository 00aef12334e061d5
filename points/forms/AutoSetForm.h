// AutoSetForm, the batch setting of the point editor: one mark, 3-D mark or
// sound for every checked point at once. Created for one use; its OK writes
// into the editor's Point list.
#pragma once

#include "core/PointList.h"
#include "points/PointEdits.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class AutoSetForm : public QDialog {
    Q_OBJECT
public:
    // index: 0 marks, 1 3-D marks, 2 sounds. The point names are taken from
    // target, row for row, and OK writes into target.
    AutoSetForm(General::PointList& target, int index, QWidget* parent = nullptr);

    Points::BatchKind Kind() const { return kind_; }
    // The data rows whose boxes are checked, ascending.
    QList<int> CheckedRows() const;

    QLabel* Title = nullptr;
    QComboBox* TypeList = nullptr;
    QListWidget* PointName = nullptr;
    QPushButton* SelectCommand[2] = {};
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void selectAll(bool check);
    void listClicked();
    void okClicked();

    General::PointList& target_;
    Points::BatchKind kind_ = Points::BatchKind::Mark;
    bool filling_ = false;
    bool centred_ = false;
};
