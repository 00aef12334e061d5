// DataMove, the reordering dialog of the point editor: the points start in
// the left list ("現在の並び："), ticked points move to the end of the other
// list and back, and OK makes the right list ("新しい並び：") the editor's new
// order. Created for one use; only OK writes the editor's Point list.
#pragma once

#include "core/PointList.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class DataMove : public QDialog {
    Q_OBJECT
public:
    // The points are copied from target, row for row; OK writes target's nine
    // lists (its header fields stay as they are).
    explicit DataMove(General::PointList& target, QWidget* parent = nullptr);

    // The nine lists of a side (0 left, 1 right), row k being row k of
    // PointName(n). The two sides together always hold the points of target
    // as they were when the dialog opened.
    const General::PointList& Side(int n) const { return side_[n == 0 ? 0 : 1]; }

    // Ticks or unticks row of the list on side n.
    void SetTicked(int n, int row, bool ticked);
    // The data rows of side n that are ticked, ascending.
    QList<int> TickedRows(int n) const;

    // The button handlers.
    void MoveData_Click(int n);
    void OKCommand_Click();
    void CancelCommand_Click();

    QLabel* Label1[2] = {};
    QListWidget* PointName[2] = {};
    QPushButton* MoveData[2] = {};
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rowTouched(int n);
    void appendItem(int n, const QString& name);
    void makeFirstRowCurrent(int n);

    General::PointList& target_;
    General::PointList side_[2];
    bool filling_ = false;
    bool centred_ = false;
};
