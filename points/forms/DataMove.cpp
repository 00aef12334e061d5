/*
 * Reorders points by moving ticked rows between two working copies, each shown in its own list
 * widget. The constructor copies target_ into side_[0]; MoveData_Click then shifts rows between
 * the sides, and OKCommand_Click replaces the rows of target_ with side_[1]. Row k of side_[n]
 * must stay item k of PointName[n], so each move changes both together. Until OK is confirmed
 * target_ is untouched, which is why cancelling needs no undo.
 */
#include "points/forms/DataMove.h"

#include "core/MsgBox.h"
#include "core/forms/ChildPlacement.h"
#include "core/forms/Fonts.h"
#include "core/forms/Twips.h"
#include "core/forms/Windows.h"
#include "points/PointEdits.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Appends row i of from to the end of the nine lists of to.
void appendRowFrom(General::PointList& to, const General::PointList& from, int i)
{
    // value(i) yields an empty string where a list is too short, so the copy has all nine fields.
    // The arguments are all strings: a swapped pair would compile and silently mix up fields.
    to.appendRow(from.PointName.value(i), from.PtUpDateList.value(i), from.PictNoList.value(i),
                 from.SolidPictNoList.value(i), from.ArameList.value(i), from.yomiList.value(i),
                 from.TelTextList.value(i), from.PosiDataNList.value(i), from.PosiDataEList.value(i));
}

}  // namespace

// target is held by reference and must outlive the dialog, since OK writes back into it.
DataMove::DataMove(General::PointList& target, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      target_(target)
{
    setObjectName(QStringLiteral("DataMove"));
    setFont(Fonts::MsGothic(9));
    setModal(true);
    setWindowTitle(QStringLiteral("データの並び替え"));
    setFixedSize(Twips::ToPixels(6510), Twips::ToPixels(4005));

    const QString captions[2] = {QStringLiteral("現在の並び："), QStringLiteral("新しい並び：")};
    const QString arrows[2] = {QStringLiteral(">>"), QStringLiteral("<<")};
    for (int n = 0; n < 2; ++n) {
        Label1[n] = new QLabel(captions[n], this);
        Label1[n]->setObjectName(QStringLiteral("Label1(%1)").arg(n));
        PointName[n] = new QListWidget(this);
        PointName[n]->setObjectName(QStringLiteral("PointName(%1)").arg(n));
        PointName[n]->setSelectionMode(QAbstractItemView::SingleSelection);
        MoveData[n] = new QPushButton(arrows[n], this);
        MoveData[n]->setObjectName(QStringLiteral("MoveData(%1)").arg(n));
        MoveData[n]->setAutoDefault(false);
    }
    OKCommand = new QPushButton(QStringLiteral("OK(&O)"), this);
    OKCommand->setObjectName(QStringLiteral("OKCommand"));
    OKCommand->setDefault(true);
    CancelCommand = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ(&C)"), this);
    CancelCommand->setObjectName(QStringLiteral("CancelCommand"));
    CancelCommand->setAutoDefault(false);

    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    moves->addWidget(MoveData[0]);
    moves->addSpacing(Twips::ToPixels(240));
    moves->addWidget(MoveData[1]);
    moves->addStretch(1);
    auto* grid = new QGridLayout;
    grid->addWidget(Label1[0], 0, 0);
    grid->addWidget(Label1[1], 0, 2);
    grid->addWidget(PointName[0], 1, 0);
    grid->addLayout(moves, 1, 1);
    grid->addWidget(PointName[1], 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKCommand);
    buttons->addWidget(CancelCommand);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    // Load: both sides empty, then the editor's points on the left in their
    // order; nothing ticked, so nothing to move yet.
    filling_ = true;
    for (int n = 0; n < 2; ++n) {
        side_[n].clearRows();
        PointName[n]->clear();
    }
    for (int i = 0; i < target_.count(); ++i) {
        appendRowFrom(side_[0], target_, i);
        appendItem(0, target_.PointName.value(i));
    }
    filling_ = false;
    MoveData[0]->setEnabled(false);
    MoveData[1]->setEnabled(false);

    for (int n = 0; n < 2; ++n) {
        // n is captured by value because the loop variable is gone by the time a signal arrives.
        // The connections come after loading, so filling the left list leaves both move buttons
        // disabled.
        connect(PointName[n], &QListWidget::itemClicked, this, [this, n] { rowTouched(n); });
        connect(PointName[n], &QListWidget::itemChanged, this, [this, n] { rowTouched(n); });
        connect(MoveData[n], &QPushButton::clicked, this, [this, n] { MoveData_Click(n); });
    }
    connect(OKCommand, &QPushButton::clicked, this, [this] { OKCommand_Click(); });
    connect(CancelCommand, &QPushButton::clicked, this, [this] { CancelCommand_Click(); });
}

void DataMove::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ChildPlacement::CentreOnFirstShow(this, centred_);
}

void DataMove::appendItem(int n, const QString& name)
{
    auto* item = new QListWidgetItem(name, PointName[n]);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

// A plain click is enough to enable the button; with no row ticked, the move just disables it
// again.
void DataMove::rowTouched(int n)
{
    // A row of a list ticked or clicked by the user: its button can move.
    if (filling_)
        return;
    MoveData[n]->setEnabled(true);
}

void DataMove::makeFirstRowCurrent(int n)
{
    if (PointName[n]->count() == 0)
        return;
    filling_ = true;
    PointName[n]->setCurrentRow(0);
    filling_ = false;
}

void DataMove::SetTicked(int n, int row, bool ticked)
{
    if (n < 0 || n > 1 || row < 0 || row >= PointName[n]->count())
        return;
    // A real change of state emits itemChanged, so ticking through this call enables the move
    // button just as a tick by the user does.
    PointName[n]->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// The ascending order matters to MoveData_Click, which appends in this order and deletes items in
// reverse. Any n other than 0 or 1 gives an empty list.
QList<int> DataMove::TickedRows(int n) const
{
    QList<int> rows;
    if (n < 0 || n > 1)
        return rows;
    for (int i = 0; i < PointName[n]->count(); ++i) {
        if (PointName[n]->item(i)->checkState() == Qt::Checked)
            rows.append(i);
    }
    return rows;
}

// With A, B, C, D on the left and B and D ticked, the right side gains B, D at its end and the
// left keeps A, C.
void DataMove::MoveData_Click(int n)
{
    if (n < 0 || n > 1)
        return;
    const int to = 1 - n;
    QListWidget* source = PointName[n];
    if (source->count() > 0) {
        // The ticked rows go to the end of the other side in their order,
        // unticked, all nine entries of each together.
        const QList<int> ticked = TickedRows(n);
        // Setting up the check box of a new item emits itemChanged for the receiving list, which
        // would enable its move button although nothing there is ticked.
        filling_ = true;
        for (int i : ticked) {
            appendRowFrom(side_[to], side_[n], i);
            appendItem(to, side_[n].PointName.value(i));
        }
        // Removal waits until all ticked rows are copied, since removing one earlier would shift
        // the indexes still to be read.
        Points::RemoveRows(side_[n], ticked);
        // Going from the last row up keeps the remaining indexes valid. takeItem hands ownership
        // to the caller, so the item has to be deleted here.
        for (auto it = ticked.crbegin(); it != ticked.crend(); ++it)
            delete source->takeItem(*it);
        filling_ = false;
        makeFirstRowCurrent(n);
        source->setFocus();
    }
    // No ticked rows remain on this side, so its button waits for the next click or tick.
    MoveData[n]->setEnabled(false);
}

void DataMove::OKCommand_Click()
{
    // Points still on the left are not carried over and would be lost, so this needs a
    // confirmation, with the second button (No) preselected. Any answer but Yes returns to the
    // open dialog with nothing written.
    if (PointName[0]->count() > 0) {
        const int answer = MsgBox(QStringLiteral("「現在の並び」に残っているすべてのデータを消去してもよろしいですか?"),
                                  Vb::YesNo | Vb::Question | Vb::DefaultButton2, QStringLiteral("データ消去の確認"));
        if (answer != Vb::Yes) {
            makeFirstRowCurrent(0);
            PointName[0]->setFocus();
            return;
        }
    }
    // One pass: the editor's lists emptied, then the new order appended.
    target_.clearRows();
    // side_[1] is a separate copy, so clearing target_ first does not lose the rows to be written.
    // If the right side is empty, target_ ends up without points.
    for (int i = 0; i < side_[1].count(); ++i)
        appendRowFrom(target_, side_[1], i);
    accept();
}

void DataMove::CancelCommand_Click() { reject(); }
