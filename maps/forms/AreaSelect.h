// AreaSelect, "検索する地域": chooses which of the address control's eleven
// region databases are searched. It starts from the control's flags; OK
// writes them back, Cancel and Esc change nothing.
#pragma once

#include <QDialog>

class MapAdrs;
class QCheckBox;
class QPushButton;

class AreaSelect : public QDialog {
    Q_OBJECT
public:
    explicit AreaSelect(MapAdrs& control, QWidget* parent = nullptr);

    QCheckBox* Area[11] = {};
    QPushButton* Command3[2] = {};  // 0 "全解除", 1 "全選択"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

public Q_SLOTS:
    // OK: the check boxes into the control's flags, then closes.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    MapAdrs& control_;
};
