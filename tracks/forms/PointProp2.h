// PointProp2, "走行軌跡のﾌﾟﾛﾊﾟﾃｨ": edits the position of the track editor's
// current row. It holds no data of its own: the editor fills it
// (Wendlock2::SetPointProp) and Apply writes the boxes back into the
// editor's Track list at SelTraceIndex. The sub-second boxes count
// eightieths of a second; the map windows get and give tenths.
#pragma once

#include "core/forms/MenuFactory.h"
#include "core/forms/Windows.h"

#include <QWidget>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class Wendlock2;

// The menu bar and its items (File_End, Edit_Add, ..., Tool_Atras_Map) come
// from MenuFactory::PropertyMenus.
class PointProp2 : public QWidget, public MenuFactory::PropertyMenus, public IMapCaller, public IActivation {
    Q_OBJECT
public:
    explicit PointProp2(QWidget* parent = nullptr);
    ~PointProp2() override;

    // --- IMapCaller (the window has no PointName box)
    QLineEdit* PosiDataN(int index) override;
    QLineEdit* PosiDataE(int index) override;
    // A map window wrote a picked position (tenths) into the boxes: the
    // fourth boxes become eightieths and Apply is enabled.
    void SetPosiTable() override;

    void CheckDataCount();
    void Check_Tool();

    // Commands.
    void Command1_Click();  // Apply
    void Command2_Click();  // closes the window
    void Edit_Back_Click();
    void Edit_Next_Click();
    void BackCommand_Click();
    void NextCommand_Click();
    void Edit_Add_Click();
    void Edit_Ins_Click();
    void Edit_Dell_Click();
    void AddCommand_Click();
    void InsCommand_Click();
    void MapView_Click();
    void Tool_MapFan_Active_Click();
    void Tool_Atras_Map_Click();
    void Form_Activate() override;

    // The eight texts handed to the map dispatch: the boxes as they stand,
    // the sub-second parts turned into tenths.
    QStringList MapTexts() const;

    // Controls (the menu bar's menus move into the main window's bar while
    // this window is active).
    QGroupBox* PointFrame = nullptr;
    QLabel* Label15[2] = {};
    QLabel* Label14[8] = {};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* BackCommand = nullptr;
    QPushButton* NextCommand = nullptr;
    QPushButton* AddCommand = nullptr;
    QPushButton* InsCommand = nullptr;
    QPushButton* MapView = nullptr;


protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Wendlock2* editor() const;
    void step(int delta);
    bool boxKeyPress(QLineEdit* box, QKeyEvent* e);
    void boxChanged(QLineEdit* box);

    QLineEdit* posiN_[4] = {};
    QLineEdit* posiE_[4] = {};
    bool backBusy_ = false;
    bool nextBusy_ = false;
    bool keyBusyN_ = false;
    bool keyBusyE_ = false;
    bool placed_ = false;
    int loadLeft_ = 0;  // twips
    int loadTop_ = 0;
};
