/*
 * Builds "/" paths from texts with either separator and finds existing entries whose names differ
 * only in letter case. Resolve looks up one component after another through matchIn; ResolveFile
 * uses it for the last component alone, and ExistsNoCase rests on that. The two folder overrides
 * at the top are used only while they are not empty.
 */
#include "core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
QString g_appPath;
QString g_systemPath;
}

namespace Paths {

QString Normalize(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString Join(const QString& dir, const QString& name)
{
    QString d = Normalize(dir);
    QString n = Normalize(name);
    if (d.isEmpty())
        return n;
    // Leading separators go, so even an absolute name lands below dir: "/a" and "/b" give "/a/b".
    // With an empty dir the name keeps them.
    while (n.startsWith(QLatin1Char('/')))
        n.remove(0, 1);
    if (!d.endsWith(QLatin1Char('/')))
        d += QLatin1Char('/');
    return d + n;
}

int LastSeparator(const QString& path)
{
    return static_cast<int>(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))));
}

QString FileNamePart(const QString& path)
{
    const int i = LastSeparator(path);
    return i < 0 ? path : path.mid(i + 1);
}

QString DirPart(const QString& path)
{
    const int i = LastSeparator(path);
    if (i < 0)
        return {};
    // Cutting "/x" before its separator would leave an empty text and lose the root.
    if (i == 0)
        return QStringLiteral("/");
    return Normalize(path.left(i));
}

// Returns the name as it stands on disk, empty when nothing matches. The exact name is tried
// first, so "A" and "a" side by side stay distinct.
static QString matchIn(const QString& dir, const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    if (QFileInfo::exists(Join(dir, name)))
        return name;
    // Sorting makes the choice among several matches independent of the order on disk.
    const QDir d(dir);
    const QStringList entries = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name);
    for (const QString& e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    }
    return {};
}

QString Resolve(const QString& base, const QString& relative)
{
    const QStringList parts = Normalize(relative).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current = Normalize(base);
    bool found = true;
    for (const QString& part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            continue;  // never leave the folder we were given
        // After the first missing component nothing below it can exist, so the rest is appended as
        // given.
        QString actual = found ? matchIn(current, part) : QString();
        if (actual.isEmpty()) {
            found = false;
            actual = part;
        }
        current = Join(current, actual);
    }
    return current;
}

QString ResolveFile(const QString& path)
{
    const QString p = Normalize(path);
    const int i = LastSeparator(p);
    if (i < 0) {
        // A bare name stays bare: only its letter case may change.
        const QString actual = matchIn(QDir::currentPath(), p);
        return actual.isEmpty() ? p : actual;
    }
    // The folder part is used as written; a wrong letter case there is not corrected.
    const QString dir = i == 0 ? QStringLiteral("/") : p.left(i);
    return Resolve(dir, p.mid(i + 1));
}

bool SetCurrent(const QString& path) { return QDir::setCurrent(Normalize(path)); }

bool ExistsNoCase(const QString& path) { return QFileInfo::exists(ResolveFile(path)); }

QString AppPath()
{
    if (!g_appPath.isEmpty())
        return g_appPath;
    return QCoreApplication::applicationDirPath();
}

void SetAppPathForTest(const QString& path) { g_appPath = path; }

QString SystemPath()
{
    if (!g_systemPath.isEmpty())
        return g_systemPath;
    return Join(AppPath(), QStringLiteral("system"));
}

void SetSystemPathForTest(const QString& path) { g_systemPath = path; }

}  // namespace Paths
