// What the MapFan III window (MapFan) and its reduced MapFan II twin
// (MapFan2) share: the map control Mapocx, the position panel, the hidden
// pick texts Text3/Text4, the status bar, loading of the placement, the
// activation, the layout, closing, the control's events, SepData, the view
// switches and the menus every child window repeats. Section "MapFan" of the
// settings file holds both windows' settings.
#pragma once

#include "core/forms/MapWindow.h"
#include "core/forms/Windows.h"
#include "maps/MapSettings.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class KeyedStatusBar;
class Mapocx;
class PositionFrame;
class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;

class MapFanWindowBase : public QWidget, public IMapFanWindow, public IActivation {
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
    // Stores placement and map settings in section "MapFan".
    virtual void SetFormData() = 0;
    // Check marks of the view items from the control.
    void SetViewMenu();
    // The panel keyed pName of the window's own status bar; an empty tip
    // leaves the tip as it was.
    void SetStatusBar(const QString& pName, const QString& cText, const QString& cTip);
    // Tool items enabled by their settings.
    void Check_Tool();
    // The control's pick (and the address search): centres on Text3/Text4
    // and fills the boxes.
    void CentreOnPick();

    // The map control itself, with its throwing members.
    ::Mapocx* MapControl() const { return map_; }

    PositionFrame* Frame = nullptr;
    KeyedStatusBar* StatusBar1 = nullptr;
    QMenuBar* MenuBar = nullptr;
    QMenu* File_Menu = nullptr;
    QMenu* View_Menu = nullptr;
    QAction* File_Exit = nullptr;

    // Window state (see the Part's data model).
    bool MapBusy = false;
    bool FirstActivate = true;
    QString CentreLatText;
    QString CentreLonText;
    QString ShownLatText;
    QString ShownLonText;
    bool InResize = false;

protected:
    struct Design {
        QString name;           // the window's name
        int left, top, width, height;  // designed placement (twips)
        int frameHeight;        // the position panel's height (twips)
        QString editType, editTypeTip;
    };
    MapFanWindowBase(const Design& design, QWidget* parent);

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
    // The file, tool, overlay, window and help menus around the window's
    // own (built by the caller between the two calls).
    void BuildFileMenu(const std::function<void()>& before);
    void BuildCommonMenus(const QString& ocxAboutCaption, const QString& addOcxAboutCaption = QString(),
                          std::function<void()> addOcxAbout = {});

    // Placement keys Top, Left, Width, Height, Windowstate: read at load,
    // written by SetFormData.
    void LoadPlacement();
    void WritePlacement() const;
    // A failure message: text, CR, "エラーコード:" and the code.
    static QString ErrorText(const QString& text, int code);

    // The "Latitude", "Longitude" and "PointName" panels; the last keeps
    // its text when the asker has no point name.
    void ShowPanels();

    virtual void onNotify1() {}
    virtual void onNotify4() {}
    // After each activation (the address search mode of MapFan III).
    virtual void afterActivate() {}

    const Maps::SectionSettings Settings{QStringLiteral("MapFan")};
    std::vector<ViewItem> ViewItems;

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void layoutChildren();
    void applyPlacement();
    void ocxAbout();

    Design design_;
    ::Mapocx* map_ = nullptr;
    QLineEdit* Text3_ = nullptr;
    QLineEdit* Text4_ = nullptr;
    bool placed_ = false;
    // Placement read at load (twips); nothing keeps the designed value.
    std::optional<int> loadLeft_, loadTop_, loadWidth_, loadHeight_;
    std::optional<int> loadState_;
};
