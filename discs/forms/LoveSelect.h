// LoveSelect, the speed-camera viewer's favourites filter ("お好みの指定"):
// four wildcard patterns over the road kind, prefecture, town and road name
// of the viewer's all list; 抽出 copies the matching rows into the
// favourites list and shows it. Modeless; one at a time; its patterns live
// in section "Select" (Ovis1 to Ovis4). The spot viewers' filter is the
// same dialog made with its own set-up.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <functional>

class DiscViewer;
class QLabel;
class QLineEdit;
class QPushButton;

// What one favourites filter is made of.
struct LoveSelectSetup {
    QString name;                // the dialog's objectName
    QStringList labels;          // Label1(0) to Label1(3)
    int label3Width = 1215;      // twips
    int columns[4] = {0, 1, 2, 3};  // the columns Text1(0) to Text1(3) test
    // The settings key (section "Select") of pattern i, asked when the
    // patterns are read at load and again when they are stored at unload.
    std::function<QString(int)> key;
    // The viewer whose lists 抽出 filters, opened and read if need be; null
    // when there is none.
    std::function<DiscViewer*()> viewer;
};

class LoveSelect : public QDialog {
    Q_OBJECT
public:
    explicit LoveSelect(QWidget* parent = nullptr);
    explicit LoveSelect(LoveSelectSetup setup, QWidget* parent = nullptr);

    // The speed-camera viewer's filter.
    static LoveSelectSetup OvisSetup();
    // Shows the speed-camera filter (made when it is not open, else brought
    // to the front).
    static LoveSelect* Open();
    // The open speed-camera filter, if any.
    static LoveSelect* Instance();
    // Shows the dialog held in slot, made by make when there is none.
    static LoveSelect* OpenIn(QPointer<LoveSelect>& slot, const std::function<LoveSelect*()>& make);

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

    LoveSelectSetup setup_;
};
