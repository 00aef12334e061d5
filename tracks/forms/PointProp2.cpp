/*
 * Shows the current track row in eight boxes and writes them back on Apply. The row is
 * General::SelTraceIndex and the data belongs to the editor, which is looked up anew for each
 * command and may be gone. Moving, adding, inserting and deleting are done by the editor;
 * afterwards this window refreshes its buttons with CheckDataCount and has the editor refill the
 * boxes with SetPointProp. Open map windows are fed from the boxes through MapTexts, so the boxes
 * must be filled first. Key and focus events of the boxes pass through eventFilter.
 */
#include "tracks/forms/PointProp2.h"

#include "core/forms/MenuFactory.h"

#include "core/Coords.h"
#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Services.h"
#include "core/Settings.h"
#include "core/TrackList.h"
#include "core/forms/MapDispatch.h"
#include "core/forms/ChildPlacement.h"
#include "core/forms/PositionBoxes.h"
#include "core/forms/Twips.h"
#include "core/forms/WindowKit.h"
#include "tracks/TrackEdit.h"
#include "tracks/forms/TrackMaps.h"
#include "tracks/forms/Wendlock2.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace {

const QString kPropCaption = QStringLiteral("地点のﾌﾟﾛﾊﾟﾃｨ");

// A box text with leading zeros up to width (the map windows cut their
// texts at fixed places, so a typed "5" must go over as "05").
QString padded(const QString& text, int width)
{
    // Fills up but never cuts: "5" at width 3 gives "005", an empty box gives "000", and a text
    // longer than width stays as it is.
    QString t = text.trimmed();
    while (t.size() < width)
        t.prepend(QLatin1Char('0'));
    return t;
}

}  // namespace

PointProp2::PointProp2(QWidget* parent) : QWidget(parent)
{
    setObjectName(Windows::PointProp2);
    setWindowTitle(QStringLiteral("走行軌跡のﾌﾟﾛﾊﾟﾃｨ"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    PointFrame = new QGroupBox(QStringLiteral("No."), this);
    PointFrame->setObjectName(QStringLiteral("PointFrame"));
    auto* grid = new QGridLayout(PointFrame);
    const QString sepText[8] = {QStringLiteral("。"), QStringLiteral("’"), QStringLiteral("”"), QStringLiteral("．"),
                                QStringLiteral("。"), QStringLiteral("’"), QStringLiteral("”"), QStringLiteral("．")};
    QFont markFont = font();
    markFont.setBold(true);
    markFont.setPointSizeF(14.25);
    for (int c = 0; c < 2; ++c) {
        Label15[c] = new QLabel(c == 0 ? QStringLiteral("N") : QStringLiteral("E"), PointFrame);
        Label15[c]->setObjectName(WindowKit::Indexed("Label15", c));
        Label15[c]->setFont(markFont);
        grid->addWidget(Label15[c], c, 0);
        // Row 0 is latitude and row 1 longitude, so the marks of a row are Label14[c * 4] to
        // Label14[c * 4 + 3]: 0 to 3, then 4 to 7.
        QLineEdit** boxes = c == 0 ? posiN_ : posiE_;
        int col = 1;
        for (int i = 0; i < 4; ++i) {
            boxes[i] = PositionBoxes::Make(PointFrame, c == 1, i);
            const int chars = PositionBoxes::Digits(c == 1, i);
            boxes[i]->setFixedWidth(boxes[i]->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (chars + 1) + 12);
            boxes[i]->setAlignment(Qt::AlignRight);
            boxes[i]->installEventFilter(this);
            QLineEdit* box = boxes[i];
            // textChanged also fires for setText, so filling the boxes from code enables Apply
            // too; SetPointProp turns it off again as its last step. textEdited, used below, fires
            // for the user's typing only.
            connect(box, &QLineEdit::textChanged, this, [this] { Command1->setEnabled(true); });
            // Typing that fills a box selects it, so that the next digit replaces it.
            connect(box, &QLineEdit::textEdited, this, [this, box] { boxChanged(box); });
            grid->addWidget(boxes[i], c, col++);
            // The grid columns run N/E sign, degrees, mark, minutes, mark, seconds, mark pair,
            // fraction. The pair shares one cell, and the fraction box (i = 3) has no mark after
            // it, so both rows line up.
            if (i == 2) {
                // Seconds are followed by two marks.
                Label14[c * 4 + 2] = new QLabel(sepText[c * 4 + 2], PointFrame);
                Label14[c * 4 + 3] = new QLabel(sepText[c * 4 + 3], PointFrame);
                auto* pair = new QHBoxLayout;
                pair->setSpacing(0);
                pair->addWidget(Label14[c * 4 + 2]);
                pair->addWidget(Label14[c * 4 + 3]);
                grid->addLayout(pair, c, col++);
            } else if (i < 2) {
                Label14[c * 4 + i] = new QLabel(sepText[c * 4 + i], PointFrame);
                grid->addWidget(Label14[c * 4 + i], c, col++);
            }
        }
    }
    for (int i = 0; i < 8; ++i)
        Label14[i]->setObjectName(WindowKit::Indexed("Label14", i));

    auto makeButton = [this](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    Command1 = makeButton(QStringLiteral("Command1"), QStringLiteral("適用"));
    Command1->setDefault(true);
    Command2 = makeButton(QStringLiteral("Command2"), QStringLiteral("ｷｬﾝｾﾙ(&C)"));
    BackCommand = makeButton(QStringLiteral("BackCommand"), QStringLiteral("▲"));
    NextCommand = makeButton(QStringLiteral("NextCommand"), QStringLiteral("▼"));
    AddCommand = makeButton(QStringLiteral("AddCommand"), QStringLiteral("追加"));
    InsCommand = makeButton(QStringLiteral("InsCommand"), QStringLiteral("挿入"));
    MapView = makeButton(QStringLiteral("MapView"), QStringLiteral("地図表示"));

    auto* buttons = new QGridLayout;
    buttons->addWidget(BackCommand, 0, 0);
    buttons->addWidget(NextCommand, 1, 0);
    buttons->addWidget(AddCommand, 0, 1);
    buttons->addWidget(InsCommand, 1, 1);
    buttons->addWidget(MapView, 0, 2);
    buttons->addWidget(Command1, 0, 3);
    buttons->addWidget(Command2, 1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PointFrame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The callback is handed to the menu code and may be called after this window is gone; the
    // QPointer is null then and the call does nothing.
    QPointer<PointProp2> self(this);
    MenuFactory::AddPropertyMenus(this, *this, [self] {
        if (self)
            self->Check_Tool();
    });
    layout->setMenuBar(MenuBar);
    MenuFactory::ConnectPropertyMenus(this);
    auto* cancel = WindowKit::MakeAction(this, QStringLiteral("CancelKey"), QString(), QKeySequence(Qt::Key_Escape));
    addAction(cancel);

    connect(cancel, &QAction::triggered, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(BackCommand, &QPushButton::clicked, this, [this] { BackCommand_Click(); });
    connect(NextCommand, &QPushButton::clicked, this, [this] { NextCommand_Click(); });
    connect(AddCommand, &QPushButton::clicked, this, [this] { AddCommand_Click(); });
    connect(InsCommand, &QPushButton::clicked, this, [this] { InsCommand_Click(); });
    connect(MapView, &QPushButton::clicked, this, [this] { MapView_Click(); });

    // Load.
    General::MapCallForm = this;
    // Set as early as the constructor: from here on the editor refills this window when its
    // current row changes.
    General::PointProp2Open = true;
    // Only read here. The frame around the window may not exist yet, so showEvent applies the
    // place.
    loadLeft_ = ChildPlacement::SettingTwips(QStringLiteral("TrPntLeft"));
    loadTop_ = ChildPlacement::SettingTwips(QStringLiteral("TrPntTop"));
    Command1->setEnabled(false);
    // The menus keep their designed state until Check_Tool runs.
    MapView->setEnabled(General::MapFanAvailable() || General::AtrasAvailable());
    MapView->setToolTip(General::GetMapView() == QLatin1String("0") ? QStringLiteral("MapFanの簡易地図")
                                                                     : QStringLiteral("ProAtrasの簡易地図"));
    // Comes last because it touches both the menu items and the buttons made above.
    CheckDataCount();
}

PointProp2::~PointProp2() = default;

// Null when no trace editor is found, which is why the callers test the result before using it.
Wendlock2* PointProp2::editor() const { return WindowAs<Wendlock2>(Windows::TraceEditor); }

QLineEdit* PointProp2::PosiDataN(int index) { return PositionBoxes::At(posiN_, index); }
QLineEdit* PointProp2::PosiDataE(int index) { return PositionBoxes::At(posiE_, index); }

void PointProp2::SetPosiTable()
{
    // Only the fraction boxes change unit: 5 tenths and 40 eightieths are the same half second.
    posiN_[3]->setText(TrackEdit::TenthsTextToEightieths(posiN_[3]->text()));
    posiE_[3]->setText(TrackEdit::TenthsTextToEightieths(posiE_[3]->text()));
    Command1->setEnabled(true);
}

void PointProp2::CheckDataCount()
{
    const Wendlock2* ed = editor();
    const int rows = ed ? ed->RowCount() : 0;
    // SelTraceIndex counts from 0, cur from 1. With 3 rows and index 0, cur is 1: Next is on and
    // Back off. At index 2, cur is 3 and it is the other way round. With no rows and index 0 both
    // are off.
    const int cur = General::SelTraceIndex + 1;
    const bool next = cur < rows;
    const bool back = cur > 1;
    const bool add = rows < General::MaxTrackPositions;
    Edit_Next->setEnabled(next);
    NextCommand->setEnabled(next);
    Edit_Back->setEnabled(back);
    BackCommand->setEnabled(back);
    AddCommand->setEnabled(add);
    InsCommand->setEnabled(add);
    Edit_Add->setEnabled(add);
    Edit_Ins->setEnabled(add);
}

void PointProp2::Check_Tool()
{
    const MenuFactory::MapToolState state = MenuFactory::CheckTool(MenuBar);
    MapView->setEnabled(state.mapFan || state.atras);
}

void PointProp2::Command1_Click()
{
    Wendlock2* ed = editor();
    if (!ed)
        return;
    General::TrackList& t = ed->Track();
    const int r = General::SelTraceIndex;
    // Both lists are indexed by r below, so both lengths are checked; the row may have been
    // deleted since the boxes were filled.
    if (r < 0 || r >= t.count() || r >= t.PosiDataEList.size())
        return;
    t.PosiDataNList[r] =
        General::TrcPosiHex(posiN_[0]->text(), posiN_[1]->text(), posiN_[2]->text(), posiN_[3]->text());
    t.PosiDataEList[r] =
        General::TrcPosiHex(posiE_[0]->text(), posiE_[1]->text(), posiE_[2]->text(), posiE_[3]->text());
    ed->Set_UpDateFlg();
    // The rebuild keeps SelTraceIndex and does not run the editor's row handler, so the boxes keep
    // the text just applied.
    ed->SetListView();
    Command1->setEnabled(false);
}

void PointProp2::Command2_Click() { Windows::Unload(Windows::PointProp2); }

void PointProp2::step(int delta)
{
    Wendlock2* ed = editor();
    if (!ed)
        return;
    const int cur = General::SelTraceIndex + 1;  // 1-based row shown
    const int rows = ed->RowCount();
    // At either end the row stays and the matching menu item and button go off, in case their
    // state was out of date.
    if (delta < 0 && cur <= 1) {
        Edit_Back->setEnabled(false);
        BackCommand->setEnabled(false);
        return;
    }
    if (delta > 0 && cur >= rows) {
        Edit_Next->setEnabled(false);
        NextCommand->setEnabled(false);
        return;
    }
    // StepRow holds off the editor's own row handler, so the refresh is done here. The order
    // matters: SetPointProp fills the boxes before the map commands read them through MapTexts.
    ed->StepRow(delta);
    CheckDataCount();
    ed->SetPointProp();
    if (General::MapFanViewOpen)
        Tool_MapFan_Active_Click();
    if (General::AtrasViewOpen)
        Tool_Atras_Map_Click();
}

void PointProp2::Edit_Back_Click()
{
    // A second Back arriving while step() still runs is dropped, so one request moves one row.
    // Next has its own flag.
    if (backBusy_)
        return;
    backBusy_ = true;
    step(-1);
    backBusy_ = false;
}

void PointProp2::Edit_Next_Click()
{
    if (nextBusy_)
        return;
    nextBusy_ = true;
    step(+1);
    nextBusy_ = false;
}

void PointProp2::BackCommand_Click()
{
    Edit_Back_Click();
    // Back to the degrees box, so that typing can go on at once; the focus event also goes through
    // SelectOnFocus.
    posiN_[0]->setFocus();
}

void PointProp2::NextCommand_Click()
{
    Edit_Next_Click();
    posiN_[0]->setFocus();
}

// After each of these the boxes show the row that is then current, so that
// Apply never writes a stale position into another row.
void PointProp2::Edit_Add_Click()
{
    if (Wendlock2* ed = editor()) {
        ed->DataAdd();
        CheckDataCount();
        ed->SetPointProp();
    }
}

void PointProp2::Edit_Ins_Click()
{
    if (Wendlock2* ed = editor()) {
        ed->DataIns();
        CheckDataCount();
        ed->SetPointProp();
    }
}

void PointProp2::Edit_Dell_Click()
{
    if (Wendlock2* ed = editor()) {
        ed->DataDell();
        CheckDataCount();
        // With the last row gone SetPointProp returns early and the boxes keep their old text;
        // Command1_Click then stops at its range check.
        ed->SetPointProp();
    }
}

void PointProp2::AddCommand_Click()
{
    Edit_Add_Click();
    posiN_[0]->setFocus();
}

void PointProp2::InsCommand_Click()
{
    Edit_Ins_Click();
    posiN_[0]->setFocus();
}

QStringList PointProp2::MapTexts() const
{
    QStringList t;
    for (int c = 0; c < 2; ++c) {
        QLineEdit* const* boxes = c == 0 ? posiN_ : posiE_;
        // Latitude degrees are padded to 2 digits and longitude degrees to 3, so "35", "5", "7" go
        // over as "35", "05", "07" and a longitude of "9" as "009". Four texts per coordinate make
        // the eight that the map dispatch requires.
        t << padded(boxes[0]->text(), c == 0 ? 2 : 3) << padded(boxes[1]->text(), 2) << padded(boxes[2]->text(), 2)
          << TrackEdit::EightiethsTextToTenths(boxes[3]->text());
    }
    return t;
}

void PointProp2::Tool_MapFan_Active_Click() { TrackMaps::ShowOnMap(TrackMaps::Kind::MapFan, this, MapTexts()); }

void PointProp2::Tool_Atras_Map_Click() { TrackMaps::ShowOnMap(TrackMaps::Kind::Atras, this, MapTexts()); }

void PointProp2::MapView_Click()
{
    // Names this window as the one that asked, so that a position picked on the map is meant for
    // these boxes and not for the editor's hidden ones.
    General::MapCallForm = this;
    General::ShowDefaultMap([this] { Tool_MapFan_Active_Click(); }, [this] { Tool_Atras_Map_Click(); });
    posiN_[0]->setFocus();
}

void PointProp2::Form_Activate()
{
    Windows::SetMainStatusBar(QStringLiteral("EditType"), kPropCaption, kPropCaption);
    General::MapCallForm = this;
}

void PointProp2::boxChanged(QLineEdit* box)
{
    // Longitude degrees go up to 180 and need three digits; two fill the others, the fraction box
    // included, since eightieths run from 0 to 79.
    PositionBoxes::SelectWhenFull(box, box == posiE_[0] ? 3 : 2);
}

bool PointProp2::boxKeyPress(QLineEdit* box, QKeyEvent* e)
{
    const bool lat = std::find(std::begin(posiN_), std::end(posiN_), box) != std::end(posiN_);
    bool& busy = lat ? keyBusyN_ : keyBusyE_;
    // A key that arrives while one of the same coordinate is still being handled is swallowed.
    // Latitude and longitude have separate flags.
    if (busy)
        return true;
    busy = true;
    bool swallow = false;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        swallow = true;
        // Enter moves on to the next control and is swallowed, so it does not reach the box.
        focusNextChild();
    } else {
        swallow = PositionBoxes::RefuseKey(e);
    }
    busy = false;
    return swallow;
}

bool PointProp2::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (PositionBoxes::Contains(posiN_, posiE_, box)) {
        switch (event->type()) {
        case QEvent::KeyPress:
            return boxKeyPress(box, static_cast<QKeyEvent*>(event));
        case QEvent::ShortcutOverride: {
            // The window's own menu keys win over the box's editing keys.
            const auto* ke = static_cast<QKeyEvent*>(event);
            const QKeySequence seq(ke->keyCombination());
            for (QAction* a : {Edit_Add, Edit_Ins, Edit_Dell, Edit_Next, Edit_Back}) {
                if (a->shortcut() == seq) {
                    // QLineEdit would accept this event for keys it edits with, and the key would
                    // then arrive as plain typing. Returning true keeps the event from the box,
                    // and leaving it ignored lets Qt go on to the menu shortcut.
                    event->ignore();
                    return true;
                }
            }
            break;
        }
        case QEvent::FocusIn:
            // No return here: the event still reaches the box, which needs it for its cursor.
            PositionBoxes::SelectOnFocus(box);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PointProp2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window can be shown many times; the saved place is applied the first time only, so a later
    // show does not undo a move by the user.
    if (placed_)
        return;
    placed_ = true;
    QWidget* frame = ChildPlacement::FrameOf(this);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        ChildPlacement::FixFrame(sub);
    }
    frame->move(Twips::ToPixels(loadLeft_), Twips::ToPixels(loadTop_));
}

bool PointProp2::event(QEvent* event)
{
    // For a top-level window only. Inside an MDI frame isWindow() is false and this event does not
    // run Form_Activate.
    if (event->type() == QEvent::WindowActivate && isWindow())
        Form_Activate();
    return QWidget::event(event);
}

void PointProp2::closeEvent(QCloseEvent* event)
{
    const QWidget* frame = ChildPlacement::FrameOf(this);
    // The frame is measured, as in showEvent, so that the saved place and the restored one refer
    // to the same widget.
    ChildPlacement::WriteTwips(QStringLiteral("TrPntLeft"), frame->x());
    ChildPlacement::WriteTwips(QStringLiteral("TrPntTop"), frame->y());
    General::PointProp2Open = false;
    // Map picks go back to the trace editor, and no pointer to this closing window stays behind.
    General::MapCallForm = Windows::Find(Windows::TraceEditor);
    event->accept();
}
