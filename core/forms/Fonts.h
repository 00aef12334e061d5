// The program's one window font: "ＭＳ ゴシック" of the designed forms, mapped
// once to an installed Japanese Gothic family and shared by every window.
#pragma once

#include <QFont>
#include <QString>

#include <thread>

namespace Fonts {

// The installed family that stands for "ＭＳ ゴシック": the first present of
// "ＭＳ ゴシック", "MS Gothic", IPAGothic, IPAexGothic, Noto Sans Mono CJK JP,
// Noto Sans CJK JP, VL Gothic and TakaoGothic. Looked up on the first call
// only (from any thread); empty when none is installed (the font then falls
// back by style).
const QString& GothicFamily();

// The window font in pointSize points.
QFont MsGothic(int pointSize = 9);

// Makes the window font the application's font too, at the platform's size:
// the frame, its menus and Qt's own dialogs then draw Japanese text with the
// face the windows already use (one font engine for all of them) instead of
// a Latin face that needs a fallback search for every Japanese character.
void UseForApplication();

// Prepares the fonts on threads of their own while the main thread does
// other work: created before the QApplication, it loads the system's font
// configuration while the application object connects to the display;
// AfterApplication() then builds the font database and looks up the Gothic
// family while the main thread loads translations and icons. Finish() (or
// the destructor) waits for both; call it before the first window is made.
class StartUpWarmUp {
public:
    StartUpWarmUp();
    ~StartUpWarmUp();
    StartUpWarmUp(const StartUpWarmUp&) = delete;
    StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;
    void AfterApplication();
    void Finish();

private:
    void run(void (*work)());
    std::thread thread_;
};

}  // namespace Fonts
