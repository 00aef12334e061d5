// The point viewers' copy of disc entries into the point editor and their
// map display, written once for the speed-camera and the spot viewers.
#include "core/Coords.h"
#include "core/FieldCodecs.h"
#include "core/MsgBox.h"
#include "core/PointList.h"
#include "core/Services.h"
#include "core/forms/MapDispatch.h"
#include "core/forms/WindowKit.h"
#include "discs/forms/DiscViewer.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTableView>

namespace {

const QString SelectFirst = QStringLiteral("コピーするデータを選択してください。");

}  // namespace

// Runs in the constructor after buildMenus() and buildPopup(), because it inserts before the
// separators they made and connects the map items they looked up.
void DiscViewer::buildPointCommands()
{
    // A negative nameColumn means this viewer offers no copy, so neither command is created.
    if (setup_.pointCopy.nameColumn >= 0) {
        Edit_Copy = AddEditCommand(QStringLiteral("Edit_Copy"), QStringLiteral("地点ﾃﾞｰﾀへｺﾋﾟｰ(&P)"),
                                   QKeySequence(Qt::CTRL | Qt::Key_Insert));
        mnuPopup_Edit_Copy = AddPopupCommand(QStringLiteral("mnuPopup_Edit_Copy"), QStringLiteral("地点ﾃﾞｰﾀにｺﾋﾟｰ(&P)"));
        for (QAction* a : {Edit_Copy, mnuPopup_Edit_Copy})
            connect(a, &QAction::triggered, this, [this] { Edit_Copy_Click(); });
    }
    if (!setup_.mapItems)
        return;
    // The menu bar's item and its pop-up twin share one handler; either pointer may be null.
    for (QAction* a : {Tool_MapFan_Active, mnuPopup_Tool_MapFan_Active})
        if (a)
            connect(a, &QAction::triggered, this, [this] { Tool_MapFan_Active_Click(); });
    for (QAction* a : {Tool_Atras_Map, mnuPopup_Tool_Atras_Map})
        if (a)
            connect(a, &QAction::triggered, this, [this] { Tool_Atras_Map_Click(); });
    if (mnuPopup_MapView)
        connect(mnuPopup_MapView, &QAction::triggered, this, [this] { ShowPointOnMap(); });
}

// Appends the selected rows to the point editor one by one. A copy that stops early keeps the
// entries already appended.
void DiscViewer::Edit_Copy_Click()
{
    const DiscPointCopy& c = setup_.pointCopy;
    if (c.nameColumn < 0)
        return;
    const int list = VisibleList();
    if (Rows(list).isEmpty() || CurrentRow(list) < 0) {
        MsgBox(SelectFirst, Vb::Exclamation);
        return;
    }
    // While the job lives, closeEvent() refuses to close this viewer, so the loop can let events
    // run. If another job is already running, nothing is copied.
    DiscJob job(*this);
    if (!job.Started())
        return;
    WindowKit::WaitCursor wait(this);
    QItemSelectionModel* selection = ListView1[list]->selectionModel();
    int appended = 0;
    // The row count is read afresh on each pass, since events run inside the loop.
    for (int row = 0; row < Rows(list).size(); ++row) {
        // Its selection counts as the loop reaches it.
        if (!selection->isRowSelected(row, QModelIndex()))
            continue;
        const QString date = General::DateTimeText(Services::Now());
        // The editor comes to the front for each entry; it may go while
        // events run, and the copy ends then.
        Windows::Load(Windows::PointEditor);
        if (!job.Pump())
            break;
        Windows::Show(Windows::PointEditor);
        if (!job.Pump())
            break;
        // Looked up only after the last Pump(), as a pointer taken earlier could belong to an
        // editor that has gone.
        auto* editor = WindowAs<IPointEditor>(Windows::PointEditor);
        if (!editor)
            break;
        General::PointList& points = editor->Points();
        // Checked for each entry, so a long selection fills the list up to the limit and then
        // stops with the message.
        if (points.count() >= General::MaxPoints) {
            MsgBox(QStringLiteral("地点登録データは既に") + QString::number(General::MaxPoints) +
                       QStringLiteral("件登録されています。"),
                   Vb::Exclamation);
            break;
        }
        // This reference is taken after the events have run, so a change to the rows during Pump()
        // can't leave it dangling.
        const QStringList& cells = Rows(list)[row].cells;
        const QString lat = cells.value(c.latColumn);
        const QString lon = cells.value(c.lonColumn);
        // The position is cut by fixed places: a latitude shaped like 35/40/50/7 gives 35, 40, 50
        // and 7, a longitude like 139/45/50/7 gives 139, 45, 50 and 7. The last part is just the
        // final character, whatever the length.
        points.appendRow(cells.value(c.nameColumn), date, c.mark, QStringLiteral("0"), c.sound, QString(), QString(),
                         General::PntPosiHex(lat.mid(0, 2), lat.mid(3, 2), lat.mid(6, 2), lat.right(1)),
                         General::PntPosiHex(lon.mid(0, 3), lon.mid(4, 2), lon.mid(7, 2), lon.right(1)));
        ++appended;
    }
    // Called once for the whole copy, also after an early stop, and on a fresh lookup because the
    // editor may have closed.
    if (appended > 0)
        if (auto* editor = WindowAs<IPointEditor>(Windows::PointEditor))
            editor->AddDataUpDate();
}

// Cuts the current row's position into four parts each for latitude and longitude, at the same
// places as the copy does. On false, n and e are left untouched and callers must not use them.
bool DiscViewer::currentPosition(QString n[4], QString e[4]) const
{
    const DiscPointCopy& c = setup_.pointCopy;
    const int list = VisibleList();
    const int row = CurrentRow(list);
    if (c.latColumn < 0 || Rows(list).isEmpty() || row < 0)
        return false;
    const QString lat = CellText(list, row, c.latColumn);
    const QString lon = CellText(list, row, c.lonColumn);
    n[0] = lat.mid(0, 2);
    n[1] = lat.mid(3, 2);
    n[2] = lat.mid(6, 2);
    n[3] = lat.right(1);
    e[0] = lon.mid(0, 3);
    e[1] = lon.mid(4, 2);
    e[2] = lon.mid(7, 2);
    e[3] = lon.right(1);
    return true;
}

// Without a current row or a latitude column nothing is opened and no message appears.
void DiscViewer::Tool_MapFan_Active_Click()
{
    QString n[4], e[4];
    if (currentPosition(n, e))
        General::ReportMapView(General::MapFanView(this, n[0], n[1], n[2], n[3], e[0], e[1], e[2], e[3]),
                               General::MapProgram::MapFan);
}

void DiscViewer::Tool_Atras_Map_Click()
{
    QString n[4], e[4];
    if (currentPosition(n, e))
        General::ReportMapView(General::AtrasView(this, n[0], n[1], n[2], n[3], e[0], e[1], e[2], e[3]),
                               General::MapProgram::Atras);
}

void DiscViewer::ShowPointOnMap()
{
    // The configured map only, never the other one.
    General::ShowDefaultMap([this] { Tool_MapFan_Active_Click(); }, [this] { Tool_Atras_Map_Click(); });
}
