// A probe preloaded into a Qt program (LD_PRELOAD) by tools/startup.sh: it
// notes, on CLOCK_MONOTONIC, when the program's event loop is first idle
// with a window on the screen, then closes the window as a user would and
// notes when. The program itself carries none of this.
//
//   TRELLIS_PROBE_OUT       file the notes are appended to ("name ns" lines)
//   TRELLIS_PROBE_CLOSE_MS  when set: close the main window this many
//                           milliseconds after the first idle
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <glib.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

long long now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

void note(const char* name, long long ns, const std::string& extra = {})
{
    const char* out = std::getenv("TRELLIS_PROBE_OUT");
    if (!out)
        return;
    if (FILE* f = std::fopen(out, "a")) {
        std::fprintf(f, "%s %lld%s%s\n", name, ns, extra.empty() ? "" : " ", extra.c_str());
        std::fclose(f);
    }
}

bool anyExposed()
{
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && w->isExposed())
            return true;
    return false;
}

// The visible top-level widgets, by object name (or class), to show what
// was on the screen at the first idle.
std::string shownWindows()
{
    std::string names;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup)
            continue;
        if (!names.empty())
            names += ',';
        names += w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
    }
    return names.empty() ? std::string("-") : names;
}

QWidget* mainWindow()
{
    if (QWidget* w = QApplication::activeWindow())
        if (qobject_cast<QMainWindow*>(w))
            return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QMainWindow*>(w))
            return w;
    return nullptr;
}

void closeMain()
{
    QWidget* w = mainWindow();
    note("close", now(), w ? w->metaObject()->className() : "none");
    if (w)
        w->close();
}

guint idleSource = 0;
bool idleSeen = false;
bool exposeSeen = false;

// Runs only when the main context has nothing of higher priority ready:
// no posted event, no timer due, no window-system event waiting.
gboolean onIdle(gpointer)
{
    const long long t = now();
    // Idle inside a processEvents() call before the program's event loop runs.
    if (QThread::currentThread()->loopLevel() < 1)
        return G_SOURCE_CONTINUE;
    idleSource = 0;
    if (!anyExposed())
        return G_SOURCE_REMOVE;  // armed again by the next expose
    idleSeen = true;
    note("idle", t, shownWindows());
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    note("idle-cpu", static_cast<long long>(cpu.tv_sec) * 1000000000LL + cpu.tv_nsec);
    if (const char* ms = std::getenv("TRELLIS_PROBE_CLOSE_MS"))
        QTimer::singleShot(std::atoi(ms), qApp, closeMain);
    return G_SOURCE_REMOVE;
}

class ExposeWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!idleSeen && idleSource == 0 && event->type() == QEvent::Expose && watched->isWindowType()) {
            if (!exposeSeen) {
                exposeSeen = true;
                note("expose", now());
            }
            idleSource = g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, onIdle, nullptr, nullptr);
        }
        return false;
    }
};

void start()
{
    if (!std::getenv("TRELLIS_PROBE_OUT"))
        return;
    note("app", now());
    qApp->installEventFilter(new ExposeWatch(qApp));
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { note("quit", now()); });
    // Registered after the program's own exit handlers: runs as exit begins.
    std::atexit([] { note("exit", now()); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
