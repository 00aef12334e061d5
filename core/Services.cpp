#include "core/Services.h"

#include <QProcess>

namespace Services {

namespace {
std::function<QDateTime()>& clock()
{
    static std::function<QDateTime()> c;
    return c;
}
std::function<void()>& beep()
{
    static std::function<void()> b;
    return b;
}
std::function<bool(const QString&, const QStringList&)>& launcher()
{
    static std::function<bool(const QString&, const QStringList&)> l;
    return l;
}
std::function<bool(const QString&)>& opener()
{
    static std::function<bool(const QString&)> o;
    return o;
}
}  // namespace

QDateTime Now() { return clock() ? clock()() : QDateTime::currentDateTime(); }
void SetClock(std::function<QDateTime()> c) { clock() = std::move(c); }

void Beep()
{
    if (beep())
        beep()();
}
void SetBeep(std::function<void()> b) { beep() = std::move(b); }

bool StartProgram(const QString& program, const QStringList& arguments)
{
    if (launcher())
        return launcher()(program, arguments);
    return QProcess::startDetached(program, arguments);
}
void SetLauncher(std::function<bool(const QString&, const QStringList&)> l) { launcher() = std::move(l); }

bool OpenUrl(const QString& url)
{
    if (opener())
        return opener()(url);
    return false;
}
void SetUrlOpener(std::function<bool(const QString&)> o) { opener() = std::move(o); }

}  // namespace Services
