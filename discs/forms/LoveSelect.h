// LoveSelect, the speed-camera viewer's favourites filter ("お好みの指定"):
// four wildcard patterns over the road kind, prefecture, town and road name
// of the viewer's all list; 抽出 copies the matching rows into the
// favourites list and shows it. Modeless; one at a time; its patterns live
// in section "Select" (Ovis1 to Ovis4).
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;

class LoveSelect : public QDialog {
    Q_OBJECT
public:
    explicit LoveSelect(QWidget* parent = nullptr);

    // Shows the dialog (made when it is not open, else brought to the front).
    static LoveSelect* Open();
    // The open dialog, if any.
    static LoveSelect* Instance();

    // 抽出.
    void Command1_Click();
    // ｷｬﾝｾﾙ.
    void Command2_Click();

    QLabel* Label1[4] = {};
    QLineEdit* Text1[4] = {};
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void Text1_Change();
};
