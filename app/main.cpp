#include "core/forms/Fonts.h"
#include "core/forms/MDIForm1.h"
#include "core/forms/WidgetServices.h"
#include "discs/forms/DiscWindows.h"
#include "discs/forms/WWWForm.h"
#include "maps/forms/MapWindows.h"
#include "points/forms/PointWindows.h"
#include "spots/forms/Holiday.h"
#include "tracks/forms/TrackWindows.h"

#include <QApplication>
#include <QStringList>

#include <unistd.h>

int main(int argc, char* argv[])
{
    // Top-level placement needs X11: prefer xcb when a display exists.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // The page viewer's browser is loaded later, from a plugin, which makes
    // its shared OpenGL context then; its sandbox refuses root.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    Fonts::StartUpWarmUp fonts;
    QApplication app(argc, argv);
    fonts.AfterApplication();
    QApplication::setApplicationName(QStringLiteral("Trelliswick"));
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(TRELLIS_VERSION_MAJOR).arg(TRELLIS_VERSION_MINOR).arg(TRELLIS_VERSION_PATCH));
    WidgetServices::Install();
    fonts.Finish();
    RegisterPointWindows();
    RegisterTrackWindows();
    RegisterDiscWindows();
    RegisterSpotWindows();
    RegisterMapWindows();
    RegisterPageViewer();

    // The command line is one text: the file to open, quotes allowed.
    const QString commandLine = QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));

    MDIForm1 frame;
    frame.StartUp(commandLine);
    return app.exec();
}
