// The genre choice "ｼﾞｬﾝﾙの選択": the caller fills List1 with the genre names;
// OK hands the chosen position back in General::JanruIndex, and any other
// way out of the dialog (Cancel, Esc, the window manager's close) hands
// back -1.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

class SelectJanru : public QDialog {
    Q_OBJECT
public:
    explicit SelectJanru(QWidget* parent = nullptr);

    // The callers' use: JanruIndex := 0, a fresh dialog with the names in
    // index order, shown modally. Returns JanruIndex.
    static int Choose(const QStringList& names, QWidget* parent = nullptr);

    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;  // 決定(&E)
    QPushButton* Command2 = nullptr;  // ｷｬﾝｾﾙ(&C)

public Q_SLOTS:
    void reject() override;

private:
    void Command1_Click();
};
