/*
 * Connects the map control to the window's position boxes, hidden texts, view menu and settings.
 * Positions travel as text: the control's reports land in Text3_ (latitude) and Text4_
 * (longitude), and a pick or the panel's centre callback hands those two texts back to the
 * control. MapBusy is raised while a pick is processed, so that reports arriving meanwhile do not
 * disturb it. The display switches run from one table that serves the menu items, the settings
 * keys and the control's getters and setters. Where a MapControlError is caught, it ends in a
 * message box carrying its code.
 */
#include "maps/forms/MapFanWindowBase.h"

#include "core/General.h"
#include "core/MapPosition.h"
#include "core/MsgBox.h"
#include "core/forms/MenuFactory.h"
#include "maps/MapControlError.h"
#include "maps/forms/Mapocx.h"
#include "maps/forms/PositionFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>

MapFanWindowBase::MapFanWindowBase(const QString& name, int left, int top, int width, int height, int frameHeight,
                                   const QString& editType, const QString& editTypeTip, QWidget* parent)
    : MapWindowBase({name, left, top, width, height, frameHeight, editType, editTypeTip, QStringLiteral("MapFan"),
                     QStringLiteral("MapFan Viewを閉じる(&X)")},
                    parent)
{
    map_ = new ::Mapocx(this);
    SetMapWidget(map_);
    // Captures this and not the two line edits, because Text3_ and Text4_ are created further
    // down; it must not be called before the constructor has made them. The result is true when
    // the control took both texts and the Refresh. On false the hidden texts already hold the new
    // position.
    Frame->centre = [this] {
        // "表示": the boxes joined as they stand, unpadded.
        General::MapPosition pos;
        for (std::size_t i = 0; i < 4; ++i) {
            pos.n[i] = Frame->PosiDataN[i]->text();
            pos.e[i] = Frame->PosiDataE[i]->text();
        }
        Text3_->setText(General::MapFanLatitudeText(pos));
        Text4_->setText(General::MapFanLongitudeText(pos));
        try {
            map_->setLatitudeText(Text3_->text());
            map_->setLongitudeText(Text4_->text());
            map_->Refresh();
        } catch (const MapControlError& e) {
            MsgBox(ErrorText(QStringLiteral("センター位置の設定でエラーが発生しました。"), e.code), Vb::Critical);
            return false;
        }
        return true;
    };
    // Children of the window, so Qt deletes them with it. They stay hidden and serve as the shared
    // store for the position last reported or typed.
    Text3_ = new QLineEdit(this);
    Text3_->setObjectName(QStringLiteral("Text3"));
    Text3_->hide();
    Text4_ = new QLineEdit(this);
    Text4_->setObjectName(QStringLiteral("Text4"));
    Text4_->hide();

    // The signal gives longitude first, while Text3_ takes latitude. Without the MapBusy test, a
    // report raised by setLatitudeText inside CentreOnPick could replace Text4_ before it is read
    // there.
    connect(map_, &::Mapocx::positionReport, this, [this](const QString& lon, const QString& lat) {
        if (MapBusy)
            return;
        Text3_->setText(lat);
        Text4_->setText(lon);
    });
    // The pick is handled without a position of its own: CentreOnPick uses whatever Text3_ and
    // Text4_ hold at that moment.
    connect(map_, &::Mapocx::pick, this, [this] { CentreOnPick(); });
    connect(map_, &::Mapocx::centreReport, this, [this](const QString& lon, const QString& lat) {
        CentreLonText = lon;
        CentreLatText = lat;
        SetCaption();
    });
    // The arguments are dropped; a derived window reacts by overriding the hooks, which do nothing
    // by default.
    connect(map_, &::Mapocx::notify1, this, [this](int) { onNotify1(); });
    connect(map_, &::Mapocx::notify4, this, [this](int, int, int, int) { onNotify4(); });
}

MapFanWindowBase::~MapFanWindowBase() = default;

// An index outside 0 to 3 gives nullptr, which SepData tests before writing.
QLineEdit* MapFanWindowBase::PosiDataN(int index) { return index >= 0 && index < 4 ? Frame->PosiDataN[index] : nullptr; }
QLineEdit* MapFanWindowBase::PosiDataE(int index) { return index >= 0 && index < 4 ? Frame->PosiDataE[index] : nullptr; }
// Inside this class the plain name Mapocx finds this method, which is why the control's type is
// written ::Mapocx here.
IMapFanControl* MapFanWindowBase::Mapocx() { return map_; }

void MapFanWindowBase::ControlAbout()
{
    try {
        map_->AboutBox();
        map_->Refresh();
    } catch (const MapControlError& e) {
        MsgBox(ErrorText(QStringLiteral("バージョン情報の表示でエラーが発生しました。"), e.code), Vb::Critical);
    }
}

namespace {

// One row per display switch. The getter and setter are member pointers, so the same loop or click
// handler can work on any switch through (map_->*i.get)() and (map_->*i.set)(on).
struct SwitchInfo {
    const char* item;
    const char* caption;
    const char* key;
    bool byDefault;
    bool (Mapocx::*get)() const;
    void (Mapocx::*set)(bool);
    const char* failure;
};

// The row is found by the enum's value with no range check, so the table must keep the order of
// Switch and grow with it. Switch::Edg, for example, is 2 and picks the third row, bHasCharEdge,
// whose default is false.
const SwitchInfo& info(int which)
{
    static const SwitchInfo table[] = {
        {"View_Char", "文字の表示", "bDispChar", true, &Mapocx::bDispChar, &Mapocx::setBDispChar,
         "文字表示の設定でエラーが発生しました。"},
        {"View_Mark", "ﾏｰｸの表示", "bDispMark", true, &Mapocx::bDispMark, &Mapocx::setBDispMark,
         "マーク表示の設定でエラーが発生しました。"},
        {"View_Edg", "文字の縁取り", "bHasCharEdge", false, &Mapocx::bHasCharEdge, &Mapocx::setBHasCharEdge,
         "縁取り表示の設定でエラーが発生しました。"},
        {"View_Cursor", "ｶﾚﾝﾄﾎﾟｼﾞｼｮﾝの表示", "bCursor", true, &Mapocx::bCursor, &Mapocx::setBCursor,
         "ｶﾚﾝﾄﾎﾟｼﾞｼｮﾝ表示の設定でエラーが発生しました。"},
        {"View_Scale", "L字ｽｹｰﾙの表示", "bLGage", true, &Mapocx::bLGage, &Mapocx::setBLGage,
         "Lゲージ表示の設定でエラーが発生しました。"},
        {"View_Kunsen", "立体地図の表示", "bDispKunsen", true, &Mapocx::bDispKunsen, &Mapocx::setBDispKunsen,
         "立体図形表示の設定でエラーが発生しました。"},
        {"View_Spot", "ｽﾎﾟｯﾄの表示", "bDispSpot", true, &Mapocx::bDispSpot, &Mapocx::setBDispSpot, ""},
    };
    return table[which];
}

}  // namespace

QAction* MapFanWindowBase::AddViewItem(Switch s)
{
    const SwitchInfo& i = info(static_cast<int>(s));
    QAction* a = MenuFactory::AddItem(View_Menu, QString::fromLatin1(i.item), QString::fromUtf8(i.caption));
    a->setCheckable(true);
    ViewItems.push_back({a, s});
    // The slot keeps an index, not a reference: a later push_back may move the vector's storage
    // and leave a reference dangling. The index holds as long as items are appended and not
    // removed or reordered.
    const size_t index = ViewItems.size() - 1;
    connect(a, &QAction::triggered, this, [this, index] { ViewItem_Click(ViewItems[index]); });
    return a;
}

void MapFanWindowBase::ViewItem_Click(const ViewItem& v)
{
    const SwitchInfo& i = info(static_cast<int>(v.which));
    try {
        // The control decides the new state, not the item. Qt has already flipped the check mark
        // of a checkable item when triggered arrives, so the mark is set outright: if the control
        // says on, the item is unchecked and the setter gets false.
        const bool on = (map_->*i.get)();
        v.item->setChecked(!on);
        (map_->*i.set)(!on);
        map_->Refresh();
    } catch (const MapControlError& e) {
        MsgBox(ErrorText(QString::fromUtf8(i.failure), e.code), Vb::Critical);
    }
}

void MapFanWindowBase::ReadSwitches(std::initializer_list<Switch> order)
{
    for (Switch s : order) {
        const SwitchInfo& i = info(static_cast<int>(s));
        // A skipped key leaves the control's switch as it stands; byDefault is what the lookup is
        // given as its default.
        if (const auto v = Settings.Boolean(QString::fromLatin1(i.key), i.byDefault))
            (map_->*i.set)(*v);
    }
}

void MapFanWindowBase::WriteSwitches(std::initializer_list<Switch> order) const
{
    for (Switch s : order) {
        const SwitchInfo& i = info(static_cast<int>(s));
        // Saves the control's own state rather than the check marks, so it does not depend on
        // SetViewMenu having run.
        Settings.WriteBoolean(QString::fromLatin1(i.key), (map_->*i.get)());
    }
}

void MapFanWindowBase::SetViewMenu()
{
    // setChecked does not emit triggered, so this cannot set off ViewItem_Click and flip the
    // switches.
    for (const ViewItem& v : ViewItems)
        v.item->setChecked((map_->*info(static_cast<int>(v.which)).get)());
}

void MapFanWindowBase::ShowPanels()
{
    // Shows the texts cached by centreReport or Form_Activate; the control is not asked again.
    SetStatusBar(QStringLiteral("Latitude"), CentreLatText, QString());
    SetStatusBar(QStringLiteral("Longitude"), CentreLonText, QString());
    ShowPointName();
}

// ------------------------------------------------------------ activation

void MapFanWindowBase::Form_Activate()
{
    ShowActive();
    try {
        if (FirstActivate) {
            map_->Refresh();
            // Cleared after Refresh has returned, so a first Refresh that throws is tried again at
            // the next activation.
            FirstActivate = false;
        }
        if (auto* asker = qobject_cast<QWidget*>(General::MapCallForm.data()))
            asker->unsetCursor();
        CentreLatText = map_->szLatitude();
        CentreLonText = map_->szLongitude();
        SetCaption();
        // Runs inside the try with CentreLatText and CentreLonText already fresh; a
        // MapControlError from an override shows the same message as a failed centre query.
        afterActivate();
    } catch (const MapControlError& e) {
        MsgBox(ErrorText(QStringLiteral("センター位置の取得でエラーが発生しました。"), e.code), Vb::Critical);
    }
}

// ------------------------------------------------------------------ close

void MapFanWindowBase::closeEvent(QCloseEvent* event)
{
    // The derived window stores its settings first, while its control and frame still exist to be
    // read.
    SetFormData();
    General::MapFanViewOpen = false;
    QWidget::closeEvent(event);
}

// ------------------------------------------------------------ the control

void MapFanWindowBase::CentreOnPick()
{
    if (MapBusy)
        return;
    MapBusy = true;
    try {
        map_->setLatitudeText(Text3_->text());
        map_->setLongitudeText(Text4_->text());
        SepData(this, Text3_->text(), Text4_->text());
        map_->Refresh();
    } catch (const MapControlError& e) {
        // Cleared before the message, so that the flag is not left set for as long as MsgBox
        // takes.
        MapBusy = false;
        MsgBox(ErrorText(QStringLiteral("センター位置の設定でエラーが発生しました。"), e.code), Vb::Critical);
        return;
    }
    MapBusy = false;
}

void MapFanWindowBase::SepData(IMapWindow* CForm, const QString& NPosi, const QString& EPosi)
{
    if (!CForm)
        return;
    auto split = [](const QString& text, QLineEdit* (*box)(IMapWindow*, int), IMapWindow* form,
                    const QString& degrees) {
        // Defaults go in first, so stopping early leaves valid text in the remaining boxes.
        const QString defaults[4] = {degrees, QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("0")};
        for (int i = 0; i < 4; ++i)
            if (QLineEdit* b = box(form, i))
                b->setText(defaults[i]);
        QString rest = text.mid(1);
        for (int i = 0; i < 3; ++i) {
            const qsizetype dot = rest.indexOf(QLatin1Char('.'));
            if (dot < 0)
                return;
            if (QLineEdit* b = box(form, i))
                b->setText(rest.left(dot));
            rest = rest.mid(dot + 1);
            if (i == 2)
                if (QLineEdit* b = box(form, 3))
                    b->setText(rest);
        }
    };
    // These lambdas capture nothing, so they convert to the plain function pointer that split
    // expects.
    split(NPosi, [](IMapWindow* f, int i) { return f->PosiDataN(i); }, CForm, QStringLiteral("00"));
    split(EPosi, [](IMapWindow* f, int i) { return f->PosiDataE(i); }, CForm, QStringLiteral("000"));
}
