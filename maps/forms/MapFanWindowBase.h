// What the MapFan III window (MapFan) and its reduced MapFan II twin
// (MapFan2) share on top of every map window's frame: the map control
// Mapocx, the hidden pick texts Text3/Text4, the activation, closing, the
// control's events, SepData and the view switches. Section "MapFan" of the
// settings file holds both windows' settings.
#pragma once

#include "core/forms/MapWindow.h"
#include "maps/forms/MapWindowBase.h"

#include <QString>
#include <initializer_list>
#include <vector>

class Mapocx;
class QAction;
class QLineEdit;

class MapFanWindowBase : public MapWindowBase, public IMapFanWindow {
    Q_OBJECT
public:
    ~MapFanWindowBase() override;

    // The control's display switches, each with its view item and
    // settings key.
    enum class Switch { Char, Mark, Edg, Cursor, Scale, Kunsen, Spot };

    // --- IMapFanWindow
    QLineEdit* PosiDataN(int index) override;
    QLineEdit* PosiDataE(int index) override;
    IMapFanControl* Mapocx() override;
    QLineEdit* Text3() override { return Text3_; }
    QLineEdit* Text4() override { return Text4_; }

    // Each activation: the main window's "EditType" panel, the first
    // Refresh, the asker's pointer back to the default, the centre read
    // from the control, SetCaption.
    void Form_Activate() override;

    // Splits two MapFan texts into the eight boxes of CForm: the first
    // character dropped, parts at ".", defaults "00"/"000", "00", "00", "0"
    // from the first missing "." on.
    static void SepData(IMapWindow* CForm, const QString& NPosi, const QString& EPosi);
    // Check marks of the view items from the control.
    void SetViewMenu();
    // The control's pick (and the address search): centres on Text3/Text4
    // and fills the boxes.
    void CentreOnPick();

    // The map control itself, with its throwing members.
    ::Mapocx* MapControl() const { return map_; }

    bool FirstActivate = true;
    QString CentreLatText;
    QString CentreLonText;
    QString ShownLatText;
    QString ShownLonText;

protected:
    MapFanWindowBase(const QString& name, int left, int top, int width, int height, int frameHeight,
                     const QString& editType, const QString& editTypeTip, QWidget* parent);

    // A view item and the switch it mirrors; a failed change shows the
    // switch's message.
    struct ViewItem {
        QAction* item;
        Switch which;
    };
    // Adds the view item of a switch to the view menu.
    QAction* AddViewItem(Switch s);
    void ViewItem_Click(const ViewItem& v);
    // Reads the switches' settings keys in this order into the control (a
    // value that is no Boolean is skipped), and writes them back.
    void ReadSwitches(std::initializer_list<Switch> order);
    void WriteSwitches(std::initializer_list<Switch> order) const;
    // The "Latitude", "Longitude" and "PointName" panels.
    void ShowPanels();
    // The control's version box, then Refresh.
    void ControlAbout() override;

    virtual void onNotify1() {}
    virtual void onNotify4() {}
    // After each activation (the address search mode of MapFan III).
    virtual void afterActivate() {}

    std::vector<ViewItem> ViewItems;

    void closeEvent(QCloseEvent* event) override;

private:
    ::Mapocx* map_ = nullptr;
    QLineEdit* Text3_ = nullptr;
    QLineEdit* Text4_ = nullptr;
};
