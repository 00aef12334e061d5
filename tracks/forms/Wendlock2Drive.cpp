// The track editor's driving demonstration: at a set pace the selection
// moves one row forward or backward; every move goes through the editor's
// selection handling, which re-centres the open map windows on the row. A
// stop window kept above the others shows each step and offers "中止".
// The pace and the starting row are the settings of section "Drive".
//
// The step timer and the stop window belong to the editor: its close stops
// the timer and closes the window before anything else goes.
#include "tracks/forms/Wendlock2.h"

#include "core/Coords.h"
#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Settings.h"
#include "core/forms/ListModel.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/WindowKit.h"
#include "tracks/TrackEdit.h"
#include "tracks/forms/DriveConfig.h"
#include "tracks/forms/DriveForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTableView>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

const QString kSection = QStringLiteral("Drive");

QString driveSetting(const QString& key)
{
    return General::GetIniString(kSection, key, QStringLiteral("0"), General::IniFilePath);
}

}  // namespace

void Wendlock2::buildDriveMenu()
{
    using namespace MenuFactory;
    Drivr_Menu = AddMenu(MenuBar, QStringLiteral("Drivr_Menu"), QStringLiteral("走行ﾃﾞﾓ(&D)"));
    Drive[0] = AddItem(Drivr_Menu, WindowKit::Indexed(QStringLiteral("Drive"), 0), QStringLiteral("最初から最後まで走行(&F)"));
    Drive[1] = AddItem(Drivr_Menu, WindowKit::Indexed(QStringLiteral("Drive"), 1), QStringLiteral("最後から最初まで走行(&B)"));
    Drive_Sep = AddSeparator(Drivr_Menu, QStringLiteral("Drive_Sep"));
    Drive_Config = AddItem(Drivr_Menu, QStringLiteral("Drive_Config"), QStringLiteral("走行ﾃﾞﾓの設定(&C)"));

    connect(Drivr_Menu, &QMenu::aboutToShow, this, [this] { Drivr_Menu_Open(); });
    connect(Drive[0], &QAction::triggered, this, [this] { Drive_Click(0); });
    connect(Drive[1], &QAction::triggered, this, [this] { Drive_Click(1); });
    connect(Drive_Config, &QAction::triggered, this, [this] { Drive_Config_Click(); });

    DriveTimer->setSingleShot(true);
    DriveTimer->setInterval(0);
    connect(DriveTimer, &QTimer::timeout, this, [this] { DriveTimer_Timer(); });
}

bool Wendlock2::DriveFromSelected() { return General::RoundHalfEven(General::Val(driveSetting(QStringLiteral("Check")))) != 0; }

int Wendlock2::DriveInterval()
{
    const double ms = General::RoundHalfEven(General::Val(driveSetting(QStringLiteral("Timer"))) * 1000.0);
    // 0 is the fastest pace; a negative pace counts as 0, and one longer
    // than the timer can wait is cut to the longest it can.
    if (!(ms > 0))
        return 100;
    if (ms >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(ms);
}

void Wendlock2::IntervalSet()
{
    DriveTimer->setInterval(DriveInterval());
    DriveTimer->start();
}

void Wendlock2::Drivr_Menu_Open()
{
    if (DriveFromSelected()) {
        Drive[0]->setText(QStringLiteral("ここから最後まで走行(&F)"));
        Drive[1]->setText(QStringLiteral("ここから最初まで走行(&B)"));
    } else {
        Drive[0]->setText(QStringLiteral("最初から最後まで走行(&F)"));
        Drive[1]->setText(QStringLiteral("最後から最初まで走行(&B)"));
    }
    // Also while a run goes on: a start restarts it.
    const bool on = General::MapFanViewOpen || General::AtrasViewOpen;
    Drive[0]->setEnabled(on);
    Drive[1]->setEnabled(on);
}

void Wendlock2::Drive_Click(int index)
{
    // A start while a run goes on restarts it in the new direction: the
    // run's timer and its stop window go first (the window's close would
    // stop the new run otherwise).
    endDrive();
    DriveStopWindow = nullptr;
    DriveStop = false;
    if (!General::MapFanViewOpen && !General::AtrasViewOpen) {
        MsgBox(QStringLiteral("走行デモを行うには、簡易地図を予め表示してから行ってください。"),
               Vb::OKOnly | Vb::Exclamation);
        return;
    }
    if (!DriveFromSelected())
        General::SelTraceIndex = index == 0 ? 0 : Model->rowCount() - 1;
    SetListView();

    driving_ = true;
    DriveStopWindow = new DriveForm(this);
    QPointer<Wendlock2> self(this);
    QCoreApplication::processEvents();
    if (!self)
        return;
    if (DriveStop || !DriveStopWindow) {
        // Stopped (or the editor closed) while the window came up.
        endDrive();
        return;
    }
    SetDrivePoint();
    DriveStopWindow->show();

    DriveTimer->setProperty("Tag", QString::number(index));
    IntervalSet();
}

void Wendlock2::DriveTimer_Timer()
{
    DriveTimer->stop();
    DriveTimer->setInterval(0);
    if (DriveStop) {
        driving_ = false;
        return;
    }
    const bool backward = DriveTimer->property("Tag").toString() != QLatin1String("0");
    const int rows = Model->rowCount();
    const int next = General::SelTraceIndex + (backward ? -1 : 1);
    // The end of the track in the running direction (also when the current
    // row lies beyond the rows, so no step could move it).
    if (next < 0 || next >= rows) {
        endDrive();
        return;
    }

    // The move an arrow key makes: the next row becomes the only selected
    // and the current one, and the selection handling follows it.
    ListView1->setFocus();
    const QModelIndex idx = Model->index(next, 0);
    ListView1->selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListView1->scrollTo(idx);
    if (RowClicked())
        CheckSelectItemCount();

    QPointer<Wendlock2> self(this);
    QCoreApplication::processEvents();
    if (!self)
        return;
    if (DriveStop) {
        // "中止" or the editor's close came while the step ran.
        driving_ = false;
        return;
    }
    SetDrivePoint();
    IntervalSet();
}

void Wendlock2::endDrive()
{
    DriveTimer->stop();
    DriveTimer->setInterval(0);
    driving_ = false;
    if (DriveStopWindow)
        DriveStopWindow->close();
}

void Wendlock2::SetDrivePoint()
{
    auto* form = qobject_cast<DriveForm*>(DriveStopWindow.data());
    if (!form)
        return;
    const int r = General::SelTraceIndex;
    form->setWindowTitle(QStringLiteral("走行デモ No.") + QString::number(r + 1));
    // Without such a row (an empty track) the boxes stay empty.
    const bool row = r >= 0 && r < Track().count();
    const QStringList n = row ? TrackEdit::BoxTexts(Track().PosiDataNList.value(r), false) : QStringList();
    const QStringList e = row ? TrackEdit::BoxTexts(Track().PosiDataEList.value(r), true) : QStringList();
    for (int i = 0; i < 4; ++i) {
        form->PosiDataN(i)->setText(n.value(i));
        form->PosiDataE(i)->setText(e.value(i));
    }
}

void Wendlock2::Drive_Config_Click()
{
    DriveConfig dialog(this);
    dialog.exec();
}
