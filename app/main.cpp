#include "core/forms/WidgetServices.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    // Top-level placement needs X11: prefer xcb when a display exists.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trelliswick"));
    WidgetServices::Install();

    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Trelliswick"));
    frame.resize(800, 500);
    frame.show();
    return app.exec();
}
