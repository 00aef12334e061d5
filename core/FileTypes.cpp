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
        {"application/x-quorvel-pointfile", QStringLiteral("Quorvel ﾎﾟｲﾝﾄﾌｧｲﾙ"), "*.pnt"},
        {"application/x-quorvel-pointfileback", QStringLiteral("Quorvel ﾎﾟｲﾝﾄﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ"), "*.pnb"},
        {"application/x-quorvel-tracefile", QStringLiteral("Quorvel 軌跡ﾌｧｲﾙ"), "*.trc"},
        {"application/x-quorvel-tracefileback", QStringLiteral("Quorvel 軌跡ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ"), "*.trb"},
    };
}

// The program's icon as the desktop's icon theme finds it by name.
const QString kIconName = QStringLiteral("trelliswick");
const int kIconSizes[] = {16, 32, 48, 64, 128, 256};

QString xmlEscape(const QString& s) { return s.toHtmlEscaped(); }

enum class OnFailure { Report, Silent };

// Writes the file only when its content differs. Sets changed when written;
// a failure leaves the old entry and, unless Silent, is reported.
bool writeIfChanged(const QString& path, const QByteArray& content, bool& changed,
                    OnFailure onFailure = OnFailure::Report)
{
    QByteArray existing;
    if (SafeFile::ReadAll(path, existing) == 0 && existing == content)
        return true;
    QDir().mkpath(Paths::DirPart(path));
    if (SafeFile::Write(path, content) != 0) {
        if (onFailure == OnFailure::Report)
            MsgBox(QStringLiteral("ファイルの種類の登録ファイルを書き込めませんでした。\r") + path,
                   Vb::OKOnly | Vb::Exclamation);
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
                              "    <icon name=\"%4\"/>\n    <glob pattern=\"%3\"/>\n  </mime-type>\n")
                   .arg(QLatin1String(t.mime), xmlEscape(t.comment), QLatin1String(t.glob), kIconName);
    }
    xml += QStringLiteral("</mime-info>\n");
    return xml;
}

QString DesktopEntry(const QString& executable, const QString& icon)
{
    QStringList mimes;
    for (const Type& t : types())
        mimes << QLatin1String(t.mime);
    // The quoting rule of the Exec key puts a backslash before \ " ` and $
    // inside the quotes; the string rule, applied before it when the entry
    // is read, then wants every backslash doubled: a backslash of the path
    // is written as four, a dollar sign as \\$.
    QString exec;
    for (const QChar c : executable) {
        if (c == QLatin1Char('\\')) {
            exec += QStringLiteral("\\\\\\\\");
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$'))
            exec += QStringLiteral("\\\\");
        exec += c;
    }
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
    bool mimeChanged = false;
    bool desktopChanged = false;
    const bool okMime = writeIfChanged(base + QStringLiteral("/mime/packages/trelliswick.xml"), MimePackage().toUtf8(),
                                       mimeChanged);
    const bool okDesktop = writeIfChanged(base + QStringLiteral("/applications/trelliswick.desktop"),
                                          DesktopEntry(exe, kIconName).toUtf8(), desktopChanged);
    if (mimeChanged)
        runIfPresent(QStringLiteral("update-mime-database"), base + QStringLiteral("/mime"));
    if (desktopChanged)
        runIfPresent(QStringLiteral("update-desktop-database"), base + QStringLiteral("/applications"));

    // The shipped icon into the user's icon theme, which the desktop entry
    // and the file types name. An icon that cannot be written leaves the
    // desktop's generic one: registration says nothing about it.
    const auto installIcon = [&base](const QString& shipped, const QString& themed) {
        QByteArray icon;
        if (SafeFile::ReadAll(Paths::Resolve(Paths::AppPath(), shipped), icon) != 0)
            return;
        bool written = false;
        writeIfChanged(base + QStringLiteral("/icons/hicolor/") + themed, icon, written, OnFailure::Silent);
    };
    for (const int size : kIconSizes)
        installIcon(QStringLiteral("trelliswick-%1.png").arg(size),
                    QStringLiteral("%1x%1/apps/").arg(size) + kIconName + QStringLiteral(".png"));
    installIcon(QStringLiteral("trelliswick.svg"), QStringLiteral("scalable/apps/") + kIconName + QStringLiteral(".svg"));
    return okMime && okDesktop;
}

}  // namespace FileTypes
