#include "core/forms/MDIForm1.h"
#include "core/forms/WidgetServices.h"
#include "discs/forms/DiscWindows.h"
#include "maps/forms/MapWindows.h"
#include "points/forms/PointWindows.h"
#include "tracks/forms/TrackWindows.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[])
{
    // Top-level placement needs X11: prefer xcb when a display exists.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trelliswick"));
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(TRELLIS_VERSION_MAJOR).arg(TRELLIS_VERSION_MINOR).arg(TRELLIS_VERSION_PATCH));
    WidgetServices::Install();
    RegisterPointWindows();
    RegisterTrackWindows();
    RegisterDiscWindows();
    RegisterMapWindows();

    // The command line is one text: the file to open, quotes allowed.
    const QString commandLine = QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));

    MDIForm1 frame;
    frame.StartUp(commandLine);
    return app.exec();
}
