// The position panel under every map window's map, "ｶﾚﾝﾄﾎﾟｼﾞｼｮﾝ(&P)：":
// four latitude and four longitude boxes (degrees, minutes, seconds,
// tenths), "表示" (SetPosition) that centres the window's map on them and
// "転送" (SendCommand) that hands them to the window that asked for the map.
// Controls stand at their designed places in twips.
#pragma once

#include <QGroupBox>
#include <QList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class PositionFrame : public QGroupBox {
    Q_OBJECT
public:
    // The designed frame is 6135 twips wide and heightTwips high.
    explicit PositionFrame(int heightTwips, QWidget* parent = nullptr);

    // "表示": runs the window's centring; on success the focus goes to the
    // first latitude box (a failed centring has shown its own message).
    void SetPosition_Click();
    // "転送": only while SelPointIndex is 0 or more, the eight box texts go
    // as they stand into the boxes of the window that asked for the map, and
    // its SetPosiTable runs. An asker that has gone or lacks the boxes gets
    // nothing.
    void SendCommand_Click();

    // Places a control of the window's own inside the frame (twips).
    void Place(QWidget* w, int left, int top, int width, int height);
    // The tab order: the eight boxes, then extra, then the two buttons.
    void SetTabChain(const QList<QWidget*>& extra);

    // The window's centring for "表示"; false when it failed.
    std::function<bool()> centre;
    // The window's MapBusy: the boxes' change handling rests while it holds.
    std::function<bool()> busy;

    QLineEdit* PosiDataN[4] = {};
    QLineEdit* PosiDataE[4] = {};
    QPushButton* SetPosition = nullptr;
    QPushButton* SendCommand = nullptr;
    QLabel* Label1[2] = {};   // "N", "E"
    QLabel* Label2[8] = {};   // the marks after the boxes

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void boxChanged(QLineEdit* box, bool east, int index);

    bool enterBusyN_ = false;
    bool enterBusyE_ = false;
};
