// SpGIF, the loading splash: a small top-level window without caption or
// owner that shows a picture of the disc being read with the blinking red
// notice "ただいま読み込み中です。" across its bottom strip. A read command
// loads it, centres it on the main window, gives it its picture, shows it,
// runs the reader and unloads it (DiscViewer::ReadWithSplash).
#pragma once

#include <QFrame>

class QLabel;
class QTimer;

class SpGIF : public QFrame {
    Q_OBJECT
public:
    SpGIF();

    // Client area and the picture box, in twips.
    static constexpr int ClientWidth = 4860;
    static constexpr int ClientHeight = 3660;

    // Loads the picture into Picture1, which takes the picture's size.
    // False (and no picture) when the file is not a readable picture.
    bool LoadPicture(const QString& path);

    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QTimer* Timer1 = nullptr;

    // The tick: the notice blinks, pending events run once.
    void Timer1_Timer();
};
