// What all four map windows share: the map control at the top, the position
// panel under it, the status bar with the panels "PointName", "Latitude"
// and "Longitude", the menu bar with the close item and the menus every
// child window repeats, placement from and to the window's settings section
// (Top, Left, Width, Height, Windowstate), and the layout rules.
#pragma once

#include "core/forms/Windows.h"
#include "maps/MapSettings.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class KeyedStatusBar;
class PositionFrame;
class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;

class MapWindowBase : public QWidget, public IActivation {
    Q_OBJECT
public:
    ~MapWindowBase() override;

    // Stores placement and map settings in the window's section.
    virtual void SetFormData() = 0;
    // The panel keyed pName of the window's own status bar; an empty tip
    // leaves the tip as it was.
    void SetStatusBar(const QString& pName, const QString& cText, const QString& cTip);
    // Tool items enabled by their settings.
    void Check_Tool();

    PositionFrame* Frame = nullptr;
    KeyedStatusBar* StatusBar1 = nullptr;
    QMenuBar* MenuBar = nullptr;
    QMenu* File_Menu = nullptr;
    QMenu* View_Menu = nullptr;
    QAction* File_Exit = nullptr;

    // True while the window fills its position boxes from the map.
    bool MapBusy = false;
    // True while the layout runs.
    bool InResize = false;

protected:
    struct Design {
        QString name;                  // the window's name
        int left, top, width, height;  // designed placement (twips)
        int frameHeight;               // the position panel's height (twips)
        QString editType, editTypeTip; // the main window's "EditType" panel
        QString section;               // settings section
        QString exitCaption;           // the close item
    };
    MapWindowBase(const Design& design, QWidget* parent);

    // The map control; the window lays it out above the position panel.
    void SetMapWidget(QWidget* map);
    // The file menu (items of the window's own first, then the close
    // item) and the view menu; the caller fills the view menu.
    void BuildFileMenu(const std::function<void()>& before);
    // The tool, overlay, window and help menus; the help menu's version
    // item runs ControlAbout.
    void BuildCommonMenus(const QString& ocxAboutCaption, const QString& addOcxAboutCaption = QString(),
                          std::function<void()> addOcxAbout = {});
    // The control's version box (the help menu's version item).
    virtual void ControlAbout() = 0;

    // Top, Left, Width, Height (only when Top is stored) and Windowstate
    // (a minimised state opens normal), applied when the window is first
    // shown; written back by WritePlacement (the places only in the normal
    // state).
    void LoadPlacement();
    void WritePlacement() const;
    // The main window's "EditType" panel and the asker's default pointer.
    void ShowActive();
    // The asker's point name in the "PointName" panel; kept when the asker
    // has none.
    void ShowPointName();
    // A failure message: text, CR, "エラーコード:" and the code.
    static QString ErrorText(const QString& text, int code);

    const Maps::SectionSettings Settings;

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void layoutChildren();
    void applyPlacement();

    Design design_;
    QWidget* map_ = nullptr;
    bool placed_ = false;
    // Placement read at load (twips); nothing keeps the designed value.
    std::optional<int> loadLeft_, loadTop_, loadWidth_, loadHeight_;
    std::optional<int> loadState_;
};
