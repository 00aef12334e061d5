// The program's main window: a multiple-document frame holding every other
// window as a child, with its menus, its keyed status bar, the start-up
// sequence, file drops and the ordered shutdown.
#pragma once

#include "core/forms/KeyedStatusBar.h"
#include "core/forms/Windows.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;

class MDIForm1 : public QMainWindow, public IChildArrangement {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    // The designed place and size, in twips.
    static constexpr int DesignedLeft = 1530;
    static constexpr int DesignedTop = 2610;
    static constexpr int DesignedWidth = 11175;
    static constexpr int DesignedHeight = 6435;

    // The start-up sequence: commandLine is the whole command line as one
    // text. Shows the frame and the editors.
    void StartUp(const QString& commandLine);

    // The drop of files on the frame (the paths the drop carries).
    void DropFiles(const QStringList& paths);

    // The panel keyed pName: its text, and its tool tip when cTip is not empty.
    void SetStatusBar(const QString& pName, const QString& cText, const QString& cTip);
    void SetStatusBarEnable(const QString& pName, bool bflg);

    // Tool-menu enabling from the settings (after the settings dialog).
    void Check_Tool();
    void Check_MapTool();

    // The window arrangements of the window menu (IChildArrangement).
    void TileHorizontally() override;
    void TileVertically() override;
    void Cascade() override;
    void ArrangeIcons() override;

    // The frame's restored place and size in twips, as written at shutdown.
    QRect RestoredTwips() const;

    QMdiArea* MDIClient = nullptr;
    KeyedStatusBar* StatusBar1 = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuFile_Point = nullptr;
    QAction* mnuFile_Kiseki = nullptr;
    QAction* mnuFile_Rout = nullptr;
    QAction* mnuFile_Point_Open = nullptr;
    QAction* mnuFile_Kiseki_Open = nullptr;
    QAction* mnuFile_Rout_Open = nullptr;
    QAction* mnuFile_Exit = nullptr;

    // The frame's own menu bar (shown while no child with menus is active).
    QMenuBar* FrameMenuBar() const { return frameBar_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void addChild(QWidget* child);
    void childActivated(QMdiSubWindow* sub);
    void showMenusOf(QMenuBar* bar);
    void placeFromSettings();
    bool closeChildren();
    void fileOpen(const QString& editor);
    void dropOn(const QString& editor);

    QMenuBar* frameBar_ = nullptr;
    QList<QAction*> frameMenus_;
    QPointer<QMenuBar> shownBar_;
    bool destroying_ = false;  // the child's menu bar whose menus are shown, if any
};

// The menu bar a child window carries (a QMainWindow's menu bar, or a
// QMenuBar directly inside the window), when it has any menus.
QMenuBar* ChildMenuBar(QWidget* child);
