// The bare window the program's start-up and close are measured against:
// a Qt main window holding an MDI area, nothing else.
//
// Built with BARE_JAPANESE it is the reference for what Japanese text alone
// costs: the same window with the frame's six menu titles and a status line,
// drawn with the program's window font, prepared as the program prepares it.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

#ifdef BARE_JAPANESE
#include "core/forms/Fonts.h"

#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#endif

int main(int argc, char* argv[])
{
#ifdef BARE_JAPANESE
    Fonts::StartUpWarmUp fonts;
    QApplication app(argc, argv);
    fonts.AfterApplication();
    fonts.Finish();
    Fonts::UseForApplication();
#else
    QApplication app(argc, argv);
#endif
    QMainWindow window;
    window.setCentralWidget(new QMdiArea(&window));
#ifdef BARE_JAPANESE
    for (const char* title : {"ﾌｧｲﾙ(&F)", "編集(&E)", "ﾂｰﾙ(&T)", "ｵｰﾊﾞｰﾚｲ(&O)", "ｳｨﾝﾄﾞｳ(&W)", "ﾍﾙﾌﾟ(&H)"})
        window.menuBar()->addMenu(QString::fromUtf8(title));
    window.statusBar()->addWidget(new QLabel(QString::fromUtf8("ガイダンスメッセージを表示します。")), 1);
    window.statusBar()->addPermanentWidget(new QLabel(QString::fromUtf8("地点登録")));
#endif
    window.resize(745, 429);
    window.show();
    return app.exec();
}
