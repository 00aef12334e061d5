// MapFan, the MapFan III map window: the map control with its scale and
// colour menus, six view switches and the display-property dialog, the map
// copy, area names in its caption and tool tip, and the position panel with
// room for the address search. Its settings are section "MapFan".
#pragma once

#include "maps/forms/MapFanWindowBase.h"

#include <array>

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
    // The eleven region switches of the address search (DB1 to DB11).
    std::array<bool, 11> Regions{};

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

protected:
    void onNotify1() override;
    void onNotify4() override;

private:
    void buildMenus();
    void loadSettings();
};
