// The bare window the program's start-up and close are measured against:
// a Qt main window holding an MDI area, nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea(&window));
    window.resize(745, 429);
    window.show();
    return app.exec();
}
