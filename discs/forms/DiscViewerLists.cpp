// The viewer's lists: their entries, the list events with their busy flags,
// the selection status and the commands that select, clear and switch lists.
#include "core/forms/KeyedStatusBar.h"
#include "core/forms/ListModel.h"
#include "core/forms/SelectionRuns.h"
#include "core/forms/WindowKit.h"
#include "discs/forms/DiscViewer.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTableView>

namespace {

// Keys of the two status bar panels that UpdateSelectStatus writes.
const QString SelectNumKey = QStringLiteral("SelectNum");
const QString PointNumKey = QStringLiteral("PointNum");

// The classic key codes of the navigation keys (Page Up 33 to Down 40),
// Shift 16, Ctrl 17; 0 for any other key.
int keyCode(int qtKey)
{
    // ListView1_KeyUp tests the navigation keys as one range, 33 to 40, which Qt's own key values
    // would not satisfy. The 0 for other keys falls outside that range and matches neither Shift
    // nor Ctrl.
    switch (qtKey) {
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    default: return 0;
    }
}

}  // namespace

// ============================================================== lists

void DiscViewer::AppendRow(int list, DiscRow row) { rows_[list & 1].append(std::move(row)); }

void DiscViewer::RefreshList(int list)
{
    model_[list & 1]->rowsAppended();
    // During a job the recount is skipped, as it is for the hidden list: the selection status
    // describes the visible list only.
    if (!job_ && (list & 1) == VisibleList())
        UpdateSelectStatus(list & 1);
}

void DiscViewer::SetRows(int list, QVector<DiscRow> rows)
{
    list &= 1;
    rows_[list] = std::move(rows);
    model_[list]->rebuild();
    // The visible list is recounted even when the other one was replaced, because the total comes
    // from list 0 and the state of View_Love from list 1.
    if (!job_)
        UpdateSelectStatus(VisibleList());
}

void DiscViewer::ClearList(int list) { SetRows(list, {}); }

// isHidden reports the list's own hide flag, so the answer holds even before the window itself is
// on screen; isVisible would be false for both lists then.
int DiscViewer::VisibleList() const { return ListView1[0]->isHidden() ? 1 : 0; }

QList<int> DiscViewer::SelectedRows(int list) const
{
    return SelectionRuns::Rows(SelectionRuns::Runs(ListView1[list & 1]->selectionModel()));
}

int DiscViewer::CurrentRow(int list) const
{
    // The entry the list reports as its selected one: the current entry
    // while it is selected, else the first selected entry (after select
    // all, or when a Ctrl-click took the current entry out).
    const QItemSelectionModel* sm = ListView1[list & 1]->selectionModel();
    const QModelIndex cur = sm->currentIndex();
    if (cur.isValid() && sm->isRowSelected(cur.row(), QModelIndex()))
        return cur.row();
    // With rows 3 to 5 and row 9 selected and the current entry outside them, the answer is 3.
    const auto runs = SelectionRuns::Runs(sm);
    return runs.isEmpty() ? -1 : runs.first().first;
}

void DiscViewer::SelectRows(int list, const QList<int>& rows)
{
    list &= 1;
    QItemSelectionModel* sm = ListView1[list]->selectionModel();
    const int n = model_[list]->rowCount();
    const int last = model_[list]->columnCount() - 1;
    QItemSelection selection;
    // Rows outside the list are skipped: in a list of 4, {2, 5} selects row 2 alone. An empty
    // request leaves the selection empty, so the select below clears the list.
    for (int r : rows)
        if (r >= 0 && r < n)
            selection.select(model_[list]->index(r, 0), model_[list]->index(r, last));
    // While filling_ is set, selectionChanged returns at once, so the change is counted a single
    // time, below, and not at all for the hidden list.
    filling_ = true;
    // NoUpdate moves the current entry without touching the selection. If the first row asked for
    // is out of range, the current entry stays where it was: {5, 2} in a list of 4 selects row 2
    // but does not make it current.
    if (!rows.isEmpty() && rows.first() >= 0 && rows.first() < n)
        sm->setCurrentIndex(model_[list]->index(rows.first(), 0), QItemSelectionModel::NoUpdate);
    sm->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    filling_ = false;
    if (list == VisibleList())
        UpdateSelectStatus(list);
}

QString DiscViewer::CellText(int list, int row, int column) const
{
    const QVector<DiscRow>& rows = rows_[list & 1];
    // A column beyond the row's cells also gives an empty string, since value() does not fail on a
    // bad index; rows may hold fewer cells than the list has columns.
    return row >= 0 && row < rows.size() ? rows[row].cells.value(column) : QString();
}

// ============================================================== list events

void DiscViewer::ListView1_ItemClick(int index)
{
    if (filling_ || itemClickBusy_)
        return;
    itemClickBusy_ = true;
    // The flag lasts until the next recount: a key or button release that finds it set calls
    // UpdateSelectStatus, which clears it.
    RowClicked_ = true;
    itemClickBusy_ = false;
    Q_UNUSED(index);
}

void DiscViewer::ListView1_KeyUp(int index, int key, Qt::KeyboardModifiers shift)
{
    // A release with a modifier still held is left out here; selectionChanged has already counted
    // any change it made.
    if (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return;
    if (key == 16 || key == 17)
        return;
    if (keyUpBusy_)
        return;
    keyUpBusy_ = true;
    if (key >= 33 && key <= 40 && RowClicked_)
        UpdateSelectStatus(index);
    keyUpBusy_ = false;
}

void DiscViewer::ListView1_MouseDown(int index, Qt::MouseButtons buttons, const QPoint& globalPos)
{
    if (mouseDownBusy_)
        return;
    mouseDownBusy_ = true;
    if (buttons & Qt::RightButton)
        showPopupAt(index, globalPos);
    mouseDownBusy_ = false;
}

void DiscViewer::showPopupAt(int index, const QPoint& globalPos)
{
    // Only over a list that has a current entry.
    if (CurrentRow(index) < 0 || model_[index]->rowCount() == 0)
        return;
    mnuPopup->popup(globalPos);
}

void DiscViewer::ListView1_MouseUp(int index)
{
    if (mouseUpBusy_)
        return;
    mouseUpBusy_ = true;
    // Covers a click that left the selection as it was, for which selectionChanged never ran. If a
    // recount has already happened, the flag is clear and nothing is done twice.
    if (RowClicked_)
        UpdateSelectStatus(index);
    mouseUpBusy_ = false;
}

void DiscViewer::selectionChanged(int index)
{
    // Every change of the shown list's selection is counted, by mouse or
    // keyboard, with or without modifiers.
    if (filling_ || index != VisibleList())
        return;
    UpdateSelectStatus(index);
}

bool DiscViewer::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 2; ++i) {
        QTableView* v = ListView1[i];
        if (!v)
            continue;
        if (watched == v) {
            if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
                // The list's own select-all and copy keys do nothing: the
                // menu commands of the same keys act instead.
                auto* k = static_cast<QKeyEvent*>(event);
                // Ignoring the ShortcutOverride leaves the key to the window's shortcuts, and
                // returning true keeps the view from claiming it first.
                if (k->matches(QKeySequence::SelectAll) || k->matches(QKeySequence::Copy)) {
                    event->ignore();
                    return true;
                }
            } else if (event->type() == QEvent::KeyRelease) {
                auto* k = static_cast<QKeyEvent*>(event);
                // A held key sends a release for every repeat; only the final one is passed on, so
                // scrolling with a held arrow key does not run the handler at each step.
                if (!k->isAutoRepeat())
                    ListView1_KeyUp(i, keyCode(k->key()), k->modifiers());
            }
        } else if (watched == v->viewport()) {
            // The list handles the button first (selection, current entry);
            // the window's handlers follow.
            QPointer<DiscViewer> self(this);
            if (event->type() == QEvent::MouseButtonPress) {
                auto* m = static_cast<QMouseEvent*>(event);
                // The event no longer exists when the queued call runs, so its buttons and
                // position are copied now.
                const Qt::MouseButtons buttons = m->buttons();
                const QPoint at = m->globalPosition().toPoint();
                QMetaObject::invokeMethod(
                    this, [self, i, buttons, at] { if (self) self->ListView1_MouseDown(i, buttons, at); },
                    Qt::QueuedConnection);
            } else if (event->type() == QEvent::MouseButtonRelease) {
                QMetaObject::invokeMethod(
                    this, [self, i] { if (self) self->ListView1_MouseUp(i); }, Qt::QueuedConnection);
            }
        }
    }
    if (watched == StatusBar1 && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        layoutProgressBar();
    // The frame may be this window itself, whose resizes do not go through this branch.
    if (watched == frame() && watched != this && event->type() == QEvent::Resize)
        keepMinimumSize();
    // Apart from the two suppressed keys, events are only observed here and still reach the widget
    // they were meant for.
    return QWidget::eventFilter(watched, event);
}

// ============================================================== selection status

void DiscViewer::UpdateSelectStatus(int index)
{
    index &= 1;
    // Cleared before the count, so the releases that follow do not recount the same click.
    RowClicked_ = false;
    WindowKit::WaitCursor wait(this);
    SelectCount_ = SelectionRuns::RowCount(SelectionRuns::Runs(ListView1[index]->selectionModel()));
    ApplySelectionRules();
    // The total is that of the all list, also while the favourites are shown: 300 entries with 3
    // of 20 favourites selected gives 300件 and 3件(選択).
    SetStatusBar(PointNumKey, QString::number(rows_[0].size()) + QStringLiteral("件"), QString());
    SetStatusBar(SelectNumKey, QString::number(SelectCount_) + QStringLiteral("件(選択)"), QString());
}

void DiscViewer::ApplySelectionRules()
{
    // With nothing selected both groups are off, with one entry both are on, and with five only
    // firstRowItems stay on.
    for (const QString& name : setup_.firstRowItems)
        SetItemEnabled(name, SelectCount_ != 0);
    for (const QString& name : setup_.secondRowItems)
        SetItemEnabled(name, SelectCount_ == 1);
    View_Love->setEnabled(!rows_[1].isEmpty());

    if (setup_.mapItems) {
        MenuFactory::MapToolState maps;
        // The map programs are asked about only for a single entry; for any other count the
        // default-built state decides.
        if (SelectCount_ == 1)
            maps = Check_MapTool();
        for (QAction* a : {Tool_MapFan_Active, mnuPopup_Tool_MapFan_Active})
            if (a)
                a->setEnabled(maps.mapFan);
        for (QAction* a : {Tool_Atras_Map, mnuPopup_Tool_Atras_Map})
            if (a)
                a->setEnabled(maps.atras);
        // One usable map program is enough for the pop-up's map item.
        if (mnuPopup_MapView)
            mnuPopup_MapView->setEnabled(maps.mapFan || maps.atras);
    }
}

void DiscViewer::View_All_Click()
{
    ListView1[0]->show();
    ListView1[1]->hide();
    // The all list is already showing, so its command has nothing left to do; View_Love_Click
    // enables it again.
    View_All->setEnabled(false);
    View_Love->setEnabled(!rows_[1].isEmpty());
    UpdateSelectStatus(0);
}

void DiscViewer::View_Love_Click()
{
    ListView1[1]->show();
    ListView1[0]->hide();
    View_All->setEnabled(true);
    // Runs after both visibility changes, since VisibleList answers 0 until the all list is
    // hidden. It also sets View_Love, which goes off when there are no favourites.
    UpdateSelectStatus(1);
}

void DiscViewer::Edit_AllSelect_Click()
{
    WindowKit::WaitCursor wait(this);
    const int list = VisibleList();
    // Keeps selectionChanged out of the way, so a long list is counted once, after the selection
    // is complete.
    filling_ = true;
    ListView1[list]->selectAll();
    filling_ = false;
    UpdateSelectStatus(list);
}

void DiscViewer::Edit_SelectClear_Click()
{
    WindowKit::WaitCursor wait(this);
    const int list = VisibleList();
    filling_ = true;
    // Clears the selection but leaves the current entry in place; CurrentRow then gives -1 because
    // that entry is no longer selected.
    ListView1[list]->selectionModel()->clearSelection();
    filling_ = false;
    UpdateSelectStatus(list);
}

