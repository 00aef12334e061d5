// MapFan, the MapFan III map window: the map control with its scale and
// colour menus, six view switches and the display-property dialog, the map
// copy, area names in its caption and tool tip, and the position panel with
// room for the address search. Its settings are section "MapFan".
#pragma once

#include "maps/forms/MapFanWindowBase.h"

#include <array>

class MapAdrs;
class QKeyEvent;
class QLabel;
class QRadioButton;

class MapFan : public MapFanWindowBase {
    Q_OBJECT
public:
    explicit MapFan(QWidget* parent = nullptr);

    // Caption, tool tip and panels for the control's scale and centre;
    // nothing when neither changed since the last call.
    void SetCaption() override;
    void SetFormData() override;
    // Enables the scale items the control's scale mask allows, then
    // ScaleMenuCheck.
    void CheckScale();
    // Checks the item of the control's real scale (none when no item has it).
    void ScaleMenuCheck();

    void Scale_Select_Click(int index);
    void Color_Set_Click(int index);
    void View_Propaty_Click();
    void File_MapCopy_Click();

    // The real scale of each scale item (0 for the separators).
    static constexpr std::array<int, 14> MapFanDispScales = {6400000, 0,     3200000, 1600000, 800000, 400000, 200000,
                                                            100000,  50000, 25000,   12500,   6250,   0,      3125};

    QAction* Scale_Select[14] = {};
    QAction* Color_Set[17] = {};
    QAction* File_Spot = nullptr;
    QAction* File_MapCopy = nullptr;
    QAction* View_Char = nullptr;
    QAction* View_Mark = nullptr;
    QAction* View_Edg = nullptr;
    QAction* View_Cursor = nullptr;
    QAction* View_Scale = nullptr;
    QAction* View_Kunsen = nullptr;
    QAction* View_Spot = nullptr;
    QAction* View_Propaty = nullptr;
    QMenu* Scale_Menu = nullptr;
    QMenu* Color_Menu = nullptr;

    qint32 ShownScale = 0;

    // --- the address search (MapFanAddress.cpp)
    // The search mode of the options: locks, colours, tips and the focus.
    void AddrOption_Click();
    // The address control's button, Enter in Zcode(1) and AddText.
    void MapAdrs_Click();
    // Hands the address to the asker's editable point name.
    void AddText_DblClick();
    // "ﾌﾟﾛﾊﾟﾃｨ(&P)...": the region dialog.
    void Addr_Prop_Click();

    QRadioButton* AddrOption[2] = {};  // "〒", "住所"
    QLineEdit* Zcode[2] = {};          // 3 and 4 digits
    QLabel* ZcodeDash = nullptr;
    QLineEdit* AddText = nullptr;
    ::MapAdrs* AddressControl = nullptr;
    QMenu* Addr_Menu = nullptr;
    QAction* Addr_Prop = nullptr;

protected:
    void onNotify1() override;
    void onNotify4() override;
    void afterActivate() override { AddrOption_Click(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildAddressRow();
    void addressAbout();
    void loadSettings();
    bool zcodeKey(int index, const QKeyEvent* key);
};
