/*
 * Builds the window's menus, restores and saves its settings, and keeps the menus, caption and
 * tool tip in step with the map control. The control holds the real scale and the colour; the menu
 * handlers write to it and then set the check marks from what it accepted. Its notifications lead
 * to CheckScale and SetCaption, which read scale mask, scale and centre again. The control reports
 * failure by throwing MapControlError: the menu commands turn that into a message box, while work
 * wrapped in step() drops it and goes on.
 */
#include "maps/forms/MapFan.h"

#include "core/Coords.h"
#include "core/MsgBox.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/WindowKit.h"
#include "maps/MapControlError.h"
#include "maps/MapFanText.h"
#include "maps/forms/MapAdrs.h"
#include "maps/forms/MapPropertyDialog.h"
#include "maps/forms/Mapocx.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// The two item indexes where MapFanDispScales holds 0. The scale loops skip them, so a separator
// is not enabled, checked or compared as if 0 were a scale.
bool isSeparator(int i) { return i == 1 || i == 12; }

// The display switches in section "MapFan", in the order they are read and
// written.
constexpr auto StoredSwitches = {MapFanWindowBase::Switch::Cursor, MapFanWindowBase::Switch::Char,
                                 MapFanWindowBase::Switch::Kunsen, MapFanWindowBase::Switch::Mark,
                                 MapFanWindowBase::Switch::Spot,   MapFanWindowBase::Switch::Edg,
                                 MapFanWindowBase::Switch::Scale};

// Goes into the tool tip only; the caption stays without it because withNames is false when the
// area has no first name.
const QString NoDetails = QStringLiteral("この地域の詳細情報はありません。");

// Runs a step of a procedure that skips what fails.
template <class F>
void step(F f)
{
    // Only MapControlError is swallowed; any other exception still leaves the caller. What f did
    // before it threw stays done.
    try {
        f();
    } catch (const MapControlError&) {
    }
}

}  // namespace

// The order matters: loadSettings sets regions on AddressControl, reads the address options and
// marks menu items, so the row and the menus have to exist first.
MapFan::MapFan(QWidget* parent)
    : MapFanWindowBase(Windows::MapFan, 60, 915, 7695, 6120, 1095, QStringLiteral("MapFan"),
                       QStringLiteral("MapFanの地図"), parent)
{
    buildAddressRow();
    buildMenus();
    loadSettings();
}

void MapFan::buildMenus()
{
    using MenuFactory::AddItem;
    BuildFileMenu([this] {
        File_Spot = AddItem(File_Menu, QStringLiteral("File_Spot"), QStringLiteral("ｽﾎﾟｯﾄﾌｧｲﾙの読み込み"));
        File_MapCopy = AddItem(File_Menu, QStringLiteral("File_MapCopy"), QStringLiteral("地図をｺﾋﾟｰ(&C)"));
        MenuFactory::AddSeparator(File_Menu, QStringLiteral("File_Sep1"));
    });
    // Needs the action made inside the callback above, so it has to follow BuildFileMenu.
    connect(File_MapCopy, &QAction::triggered, this, [this] { File_MapCopy_Click(); });

    View_Char = AddViewItem(Switch::Char);
    View_Mark = AddViewItem(Switch::Mark);
    View_Edg = AddViewItem(Switch::Edg);
    View_Cursor = AddViewItem(Switch::Cursor);
    View_Scale = AddViewItem(Switch::Scale);
    View_Kunsen = AddViewItem(Switch::Kunsen);
    View_Spot = AddViewItem(Switch::Spot);
    MenuFactory::AddSeparator(View_Menu, QStringLiteral("View_Sep1"));
    View_Propaty = AddItem(View_Menu, QStringLiteral("View_Propaty"), QStringLiteral("ﾌﾟﾛﾊﾟﾃｨ(&P)..."));
    connect(View_Propaty, &QAction::triggered, this, [this] { View_Propaty_Click(); });

    Scale_Menu = MenuFactory::AddMenu(MenuBar, QStringLiteral("Scale_Menu"), QStringLiteral("ｽｹｰﾙ(&S)"));
    // Separators take a slot too, which keeps an item's index equal to its index in
    // MapFanDispScales. Each handler captures i by value and passes it back to find its scale:
    // item 10 sets 12500.
    for (int i = 0; i < 14; ++i) {
        const QString name = WindowKit::Indexed(QStringLiteral("Scale_Select"), i);
        if (isSeparator(i)) {
            Scale_Select[i] = MenuFactory::AddSeparator(Scale_Menu, name);
            continue;
        }
        Scale_Select[i] = AddItem(Scale_Menu, name, MapFanText::ScaleText(MapFanDispScales[static_cast<size_t>(i)]));
        Scale_Select[i]->setCheckable(true);
        connect(Scale_Select[i], &QAction::triggered, this, [this, i] { Scale_Select_Click(i); });
    }
    Color_Menu = MenuFactory::AddMenu(MenuBar, QStringLiteral("Color_Menu"), QStringLiteral("色(&C)"));
    for (int i = 0; i < 17; ++i) {
        Color_Set[i] = AddItem(Color_Menu, WindowKit::Indexed(QStringLiteral("Color_Set"), i),
                               MapPropertyDialog::ColourCaptions()[i]);
        Color_Set[i]->setCheckable(true);
        connect(Color_Set[i], &QAction::triggered, this, [this, i] { Color_Set_Click(i); });
    }
    Color_Set[0]->setChecked(true);
    Addr_Menu = MenuFactory::AddMenu(MenuBar, QStringLiteral("Addr_Menu"), QStringLiteral("住所変換(&A)"));
    Addr_Prop = AddItem(Addr_Menu, QStringLiteral("Addr_Prop"), QStringLiteral("ﾌﾟﾛﾊﾟﾃｨ(&P)..."));
    connect(Addr_Prop, &QAction::triggered, this, [this] { Addr_Prop_Click(); });
    BuildCommonMenus(QStringLiteral("MapLib32のﾊﾞｰｼﾞｮﾝ情報(&O)..."),
                     QStringLiteral("iPC住所変換ｺﾝﾄﾛｰﾙのﾊﾞｰｼﾞｮﾝ情報(&R)..."), [this] { addressAbout(); });
}

void MapFan::loadSettings()
{
    LoadPlacement();
    ::Mapocx* m = MapControl();
    // Each control setting gets its own step, so a stored scale the control refuses does not stop
    // the switches, colour and regions from loading.
    step([m] { m->setBSwitch9(false); });
    step([&] { m->setNRealScale(static_cast<qint32>(Settings.Number(QStringLiteral("nRealScale"), QStringLiteral("12500")))); });
    ReadSwitches(StoredSwitches);
    Color_Set_Click(static_cast<int>(General::RoundHalfEven(Settings.Number(QStringLiteral("Color"), QStringLiteral("0")))));
    // Region i is stored under DB(i + 1), so region 0 is DB1 and region 10 is DB11. A key that
    // yields no value leaves the region as the control has it.
    for (int i = 0; i < 11; ++i)
        if (const auto v = Settings.Boolean(QStringLiteral("DB%1").arg(i + 1), true))
            AddressControl->setRegion(i, *v);
    SetViewMenu();
    MapBusy = false;
    CheckScale();
    // Both spot items leave the menus here, but Switch::Spot remains in StoredSwitches, so its
    // value is still read and written.
    for (QAction* hidden : {File_Spot, View_Spot}) {
        hidden->setEnabled(false);
        hidden->setVisible(false);
    }
    // Applies the locks and tips for the option buildAddressRow checked; setChecked there does not
    // emit clicked.
    AddrOption_Click();
}

// The counterpart of loadSettings: key names, the DB numbering and the StoredSwitches list have to
// stay the same in both. Values come from the controls, not from the menu marks.
void MapFan::SetFormData()
{
    WritePlacement();
    ::Mapocx* m = MapControl();
    Settings.WriteNumber(QStringLiteral("nRealScale"), m->nRealScale());
    WriteSwitches(StoredSwitches);
    Settings.WriteNumber(QStringLiteral("Color"), m->nColor());
    for (int i = 0; i < 11; ++i)
        Settings.WriteBoolean(QStringLiteral("DB%1").arg(i + 1), AddressControl->Region(i));
}

void MapFan::SetCaption()
{
    ::Mapocx* m = MapControl();
    const qint32 scale = m->nRealScale();
    // ShownScale starts at 0, so the first call gets past this test for any nonzero scale.
    if (scale == ShownScale && CentreLatText == ShownLatText && CentreLonText == ShownLonText)
        return;
    const QString scaleText = MapFanText::ScaleText(scale);
    bool withNames = false;
    // Names are looked up only when the centre moved. After a change of scale alone withNames
    // stays false: the title shows just the scale, and the tool tip keeps its earlier text.
    if (CentreLatText != ShownLatText || CentreLonText != ShownLonText) {
        step([&] {
            // The lookups come before the tool tip is touched, so if one of them throws, the old
            // tip stays and the title goes without names.
            const qint32 code = m->AreaCode(m->LonTextToMs(CentreLonText), m->LatTextToMs(CentreLatText));
            const QString first = m->AreaName1(code);
            const QString second = m->AreaName2(code);
            m->setToolTip(QString());
            m->setToolTip(first.isEmpty() ? NoDetails : first + QLatin1Char(' ') + second);
            withNames = !first.isEmpty();
        });
    }
    setWindowTitle(QStringLiteral("地図 [") + scaleText + QStringLiteral("] ") + (withNames ? m->toolTip() : QString()));
    ShowPanels();
    // Recorded even when the lookup failed, so it is not tried again until the centre texts
    // change.
    ShownScale = scale;
    ShownLatText = CentreLatText;
    ShownLonText = CentreLonText;
}

void MapFan::CheckScale()
{
    // The item bits are in the upper 16 bits of the mask; the division brings them down. Item i is
    // bit 15 - i: 12500 is item 10, so bit 5 (32) enables it, and 3125, item 13, is bit 2.
    const int m = static_cast<int>(General::RoundHalfEven(MapControl()->nScaleMask() / 65536.0));
    for (int i = 0; i < 14; ++i)
        if (!isSeparator(i))
            Scale_Select[i]->setEnabled((m & (1 << (15 - i))) != 0);
    ScaleMenuCheck();
}

void MapFan::ScaleMenuCheck()
{
    const qint32 scale = MapControl()->nRealScale();
    bool checked = false;
    for (int i = 0; i < 14; ++i) {
        if (isSeparator(i))
            continue;
        // At most one item gets the mark. A real scale of 12500 checks item 10; one of 10000
        // matches no entry and clears them all. setChecked does not emit triggered, so this cannot
        // call Scale_Select_Click again.
        const bool hit = !checked && MapFanDispScales[static_cast<size_t>(i)] == scale;
        Scale_Select[i]->setChecked(hit);
        checked = checked || hit;
    }
}

void MapFan::Scale_Select_Click(int index)
{
    try {
        MapControl()->setNRealScale(MapFanDispScales[static_cast<size_t>(index)]);
        MapControl()->Refresh();
    } catch (const MapControlError& e) {
        MsgBox(ErrorText(QStringLiteral("スケール値の設定でエラーが発生しました。"), e.code), Vb::Critical);
    }
    // A choice of the item already checked changes nothing: keep its mark.
    ScaleMenuCheck();
}

// Also called by loadSettings and View_Propaty_Click, to apply a colour and move the mark
// together.
void MapFan::Color_Set_Click(int index)
{
    // Clears the marks before the control is asked, so a refused colour leaves no item checked.
    for (QAction* a : Color_Set)
        a->setChecked(false);
    try {
        // Comes before the array access: if the control throws for this index, Color_Set[index] is
        // not reached.
        MapControl()->setNColor(index);
        Color_Set[index]->setChecked(true);
        MapControl()->Refresh();
    } catch (const MapControlError& e) {
        MsgBox(QStringLiteral("指定された色の変更でエラーが発生しました。\r色番号：") + QString::number(index) +
                   QStringLiteral("  エラーコード:") + QString::number(e.code),
               Vb::Critical);
    }
}

void MapFan::View_Propaty_Click()
{
    try {
        MapControl()->PropertyDialog();
        // The dialog works on the control directly, so switches, colour, scale items and caption
        // are each taken from it again afterwards.
        MapControl()->Refresh();
        SetViewMenu();
        Color_Set_Click(MapControl()->nColor());
        CheckScale();
        SetCaption();
    } catch (const MapControlError& e) {
        MsgBox(ErrorText(QStringLiteral("表示のプロパティでエラーが発生しました。"), e.code), Vb::Critical);
    }
}

void MapFan::File_MapCopy_Click()
{
    try {
        MapControl()->CopyMap();
    } catch (const MapControlError& e) {
        MsgBox(ErrorText(QStringLiteral("地図イメージのコピーに失敗しました。"), e.code), Vb::Critical);
        // Leaves before the message that announces a successful copy.
        return;
    }
    MsgBox(QStringLiteral("表示されている地図のイメージをクリップボードにコピーしました。\r"
                          "画像ツール等で張り付けてお使い下さい。"),
           Vb::Information);
}

void MapFan::onNotify1()
{
    // Runs in full on each notification, unlike SetCaption, which returns early when nothing
    // changed.
    CheckScale();
    SetCaption();
}

void MapFan::onNotify4()
{
    CheckScale();
    SetCaption();
}
