#include "core/FileTypes.h"

#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/SafeFile.h"
#include "core/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace FileTypes {

namespace {
QString g_dataHome;

struct Type {
    const char* mime;
    QString comment;
    const char* glob;
};

QList<Type> types()
{
    return {
        {"application/x-quorvel-pointfile", QStringLiteral("ﾊﾟｲｵﾆｱQuorvel ﾎﾟｲﾝﾄﾌｧｲﾙ"), "*.pnt"},
        {"application/x-quorvel-pointfileback", QStringLiteral("ﾊﾟｲｵﾆｱQuorvel ﾎﾟｲﾝﾄﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ"), "*.pnb"},
        {"application/x-quorvel-tracefile", QStringLiteral("ﾊﾟｲｵﾆｱQuorvel 軌跡ﾌｧｲﾙ"), "*.trc"},
        {"application/x-quorvel-tracefileback", QStringLiteral("ﾊﾟｲｵﾆｱQuorvel 軌跡ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ"), "*.trb"},
    };
}

QString xmlEscape(const QString& s) { return s.toHtmlEscaped(); }

// Writes the file only when its content differs. Sets changed when written;
// a failure is reported and leaves the old entry.
bool writeIfChanged(const QString& path, const QByteArray& content, bool& changed)
{
    QByteArray existing;
    if (SafeFile::ReadAll(path, existing) == 0 && existing == content)
        return true;
    QDir().mkpath(Paths::DirPart(path));
    if (SafeFile::Write(path, content) != 0) {
        MsgBox(QStringLiteral("ファイルの種類の登録ファイルを書き込めませんでした。\r") + path, Vb::OKOnly | Vb::Exclamation);
        return false;
    }
    changed = true;
    return true;
}

void runIfPresent(const QString& tool, const QString& folder)
{
    const QString exe = QStandardPaths::findExecutable(tool);
    if (!exe.isEmpty())
        Services::StartProgram(exe, {folder});
}
}  // namespace

QString DataHome()
{
    if (!g_dataHome.isEmpty())
        return g_dataHome;
    const QString env = qEnvironmentVariable("XDG_DATA_HOME");
    if (!env.isEmpty())
        return env;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

void SetDataHomeForTest(const QString& path) { g_dataHome = path; }

QString MimePackage()
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    for (const Type& t : types()) {
        xml += QStringLiteral("  <mime-type type=\"%1\">\n    <comment>%2</comment>\n"
                              "    <glob pattern=\"%3\"/>\n  </mime-type>\n")
                   .arg(QLatin1String(t.mime), xmlEscape(t.comment), QLatin1String(t.glob));
    }
    xml += QStringLiteral("</mime-info>\n");
    return xml;
}

QString DesktopEntry(const QString& executable, const QString& icon)
{
    QStringList mimes;
    for (const Type& t : types())
        mimes << QLatin1String(t.mime);
    QString exec = executable;
    exec.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    exec.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    exec.replace(QLatin1Char('`'), QStringLiteral("\\`"));
    exec.replace(QLatin1Char('$'), QStringLiteral("\\$"));
    exec.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Trelliswick\n"
                          "Comment=PCｶｰﾄﾞの地点登録データと走行軌跡データを編集します\n"
                          "Exec=\"%1\" %f\nIcon=%2\nTerminal=false\nCategories=Utility;\nMimeType=%3;\n")
        .arg(exec, icon, mimes.join(QLatin1Char(';')));
}

bool Register()
{
    const QString base = DataHome();
    const QString exe = QCoreApplication::applicationFilePath();
    const QString icon = Paths::Resolve(Paths::AppPath(), QStringLiteral("trelliswick.svg"));
    bool mimeChanged = false;
    bool desktopChanged = false;
    const bool okMime = writeIfChanged(base + QStringLiteral("/mime/packages/trelliswick.xml"), MimePackage().toUtf8(),
                                       mimeChanged);
    const bool okDesktop = writeIfChanged(base + QStringLiteral("/applications/trelliswick.desktop"),
                                          DesktopEntry(exe, icon).toUtf8(), desktopChanged);
    if (mimeChanged)
        runIfPresent(QStringLiteral("update-mime-database"), base + QStringLiteral("/mime"));
    if (desktopChanged)
        runIfPresent(QStringLiteral("update-desktop-database"), base + QStringLiteral("/applications"));
    return okMime && okDesktop;
}

}  // namespace FileTypes
