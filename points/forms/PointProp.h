// PointProp, the point property window: a child window of the main window in
// which the user edits one registered point of the point editor (name,
// reading, telephone, mark, 3-D mark, sound effect, position, avoid area or
// home). It holds no point data of its own: the editor fills it from the
// current row (Wendlock::SetPointProp) and Apply writes the fields back into
// the editor's Point list at General::SelPointIndex.
//
// It also asks for maps: the map windows write a picked position into its
// position boxes and call SetPosiTable, which only enables Apply.
#pragma once

#include "core/PointList.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/Windows.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMdiSubWindow;
class QMenuBar;
class QPushButton;
class Wendlock;

// The menu bar and its items (File_End, Edit_Add, ..., Tool_Atras_Map) come
// from MenuFactory::PropertyMenus.
class PointProp : public QWidget, public MenuFactory::PropertyMenus, public IMapCaller, public IActivation {
    Q_OBJECT
public:
    explicit PointProp(QWidget* parent = nullptr);
    ~PointProp() override;

    // --- what other windows use -------------------------------------------
    // 3-D marks enabled (window background) only with a volume-2 file.
    void CheckVol();
    // Enables Back, Next, Add and Insert by the editor's rows.
    void CheckDataCount();
    // Check_MapTool, then the tool items by their configured paths.
    void Check_Tool();
    // The map submenus, their items and the map button by the map programs.
    void Check_MapTool();

    // IMapCaller: a map window has written a position into the boxes.
    QLineEdit* PointNameBox() override;
    bool PointNameEditable() override { return true; }
    QLineEdit* PosiDataN(int index) override;
    QLineEdit* PosiDataE(int index) override;
    void SetPosiTable() override;

    // Shows row index of list (the editor's fill; Apply ends disabled).
    void ShowPoint(const General::PointList& list, int index);

    // Main window status, the window that asks for maps, the 3-D marks; run
    // on every activation.
    void Form_Activate() override;

    // Telephone limit fixed at load: 16 digits for a volume-2 file, else 11.
    int TelMaxDigits() const { return telMaxDigits_; }

    // --- controls -----------------------------------------------------------
    QGroupBox* PointFrame = nullptr;
    QLineEdit* PointName = nullptr;
    QPushButton* Command3 = nullptr;  // home
    QLineEdit* yomi = nullptr;
    QCheckBox* Kaihi = nullptr;
    QLineEdit* PtUpDate = nullptr;
    QLineEdit* TelText = nullptr;
    QComboBox* PictNo = nullptr;
    QComboBox* SolidPictNo = nullptr;
    QComboBox* Arame = nullptr;
    QLineEdit* PosiDataN_[4] = {};
    QLineEdit* PosiDataE_[4] = {};
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14[8] = {};
    QLabel* Label15[2] = {};
    QLabel* Label16[2] = {};
    QLabel* Label17 = nullptr;
    QPushButton* BackCommand = nullptr;
    QPushButton* NextCommand = nullptr;
    QPushButton* AddCommand = nullptr;
    QPushButton* InsCommand = nullptr;
    QPushButton* MapView = nullptr;
    QPushButton* Command1 = nullptr;  // Apply
    QPushButton* Command2 = nullptr;  // Cancel

public Q_SLOTS:
    void Command1_Click();  // Apply
    void Command2_Click();  // Cancel
    void Command3_Click();  // home
    void Edit_Back_Click();
    void Edit_Next_Click();
    void Edit_Add_Click();
    void Edit_Ins_Click();
    void Edit_Dell_Click();
    void MapView_Click();
    void Tool_MapFan_Active_Click();
    void Tool_Atras_Map_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void placeMarks();
    Wendlock* editor() const;
    QWidget* frame() const;
    bool validIndex() const;
    void setApply() ;
    void step(int delta);
    void runEditorCommand(void (Wendlock::*command)(), bool focusName);
    void kaihiChanged(bool checked);
    void nameChanged();
    void telChanged();
    void posiChanged(QLineEdit* box, int width);
    bool filterKey(QObject* watched, QKeyEvent* key);
    void setFace(QWidget* w, bool buttonFace);
    void focusName();

    int telMaxDigits_ = 11;
    // The stored values whose numbers the lists have no entry for: kept as
    // they were when Apply finds the list without a choice.
    QString storedMark_, storedSolid_, storedSound_;

    bool stepBusy_ = false;
    bool telBusy_ = false;
    bool keyBusy_ = false;
    bool unloaded_ = false;
    bool placed_ = false;
    int leftTw_ = 0, topTw_ = 0;
};
