/*
 * Replaces the program's message box, clock, beep, launcher, address opener and folders with
 * versions a test controls. Environment::SetUp installs the defaults once: messages fail the test,
 * and starts and addresses are refused. A ScriptedMsgBox, ServiceRecorder or ProgramFolder takes
 * over in its constructor and gives up in its destructor. The destructors put back fixed defaults,
 * not the handler found before, so two objects of one kind should not overlap.
 */
#include "tests/support/Scripted.h"

#include "core/FileTypes.h"
#include "tests/support/ScriptedFileDialog.h"

#include "core/FileTypes.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/Services.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace TestSupport {

// The handler keeps a pointer to this object, which is why the destructor has to replace it.
ScriptedMsgBox::ScriptedMsgBox()
{
    SetMsgBoxHandler([this](const QString& text, int style, const QString& title) {
        // Recorded before anything else, so whileShown and count() already include the message
        // being shown.
        messages_.push_back({text, style, title});
        if (whileShown)
            whileShown(messages_.back());
        // With no answer left the test fails, but Cancel is still returned so the code under test
        // can carry on. Answers are used in the order they were queued.
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected message: " << text.toStdString() << " [" << title.toStdString() << "]";
            return static_cast<int>(Vb::Cancel);
        }
        const int a = answers_.front();
        answers_.pop_front();
        return a;
    });
}

// By default any message box fails the test that caused it.
static void installStrictMsgBox()
{
    SetMsgBoxHandler([](const QString& text, int, const QString& title) {
        ADD_FAILURE() << "unexpected message: " << text.toStdString() << " [" << title.toStdString() << "]";
        return static_cast<int>(Vb::Cancel);
    });
}

ScriptedMsgBox::~ScriptedMsgBox()
{
    // Back to the strict default (the other services stay as they are).
    installStrictMsgBox();
}

ServiceRecorder::ServiceRecorder()
{
    now_ = QDateTime(QDate(2026, 12, 31), QTime(12, 34, 56));
    // now_ is read at each call, so setNow() takes effect at once.
    Services::SetClock([this] { return now_; });
    Services::SetBeep([this] { ++beeps; });
    Services::SetLauncher([this](const QString& p, const QStringList& a) {
        starts.push_back({p, a});
        // Reports success though nothing was started.
        return true;
    });
    Services::SetUrlOpener([this](const QString& u) {
        urls.append(u);
        return true;
    });
}

ServiceRecorder::~ServiceRecorder()
{
    Services::SetClock({});
    Services::SetBeep({});
    Services::SetLauncher([](const QString&, const QStringList&) { return false; });
    Services::SetUrlOpener([](const QString&) { return false; });
}

static void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        // The path below from is kept: a/b.txt under from becomes a/b.txt under to. Folders are
        // listed as well, so empty ones are copied too.
        const QString rel = QDir(from).relativeFilePath(src);
        const QString dst = to + QLatin1Char('/') + rel;
        if (QFileInfo(src).isDir())
            QDir().mkpath(dst);
        else
            QFile::copy(src, dst);
    }
}

ProgramFolder::ProgramFolder(bool withData)
{
    // Reset first, so that it cannot undo the paths set below.
    General::ResetForTest();
    oldCwd_ = QDir::currentPath();
    if (withData)
        copyTree(QStringLiteral(TRELLIS_SOURCE_DIR "/data"), dir_.path());
    Paths::SetAppPathForTest(dir_.path());
    Paths::SetSystemPathForTest(QString());
    General::IniFilePath = ini();
    // File type registration (the editors' first activation) stays inside.
    FileTypes::SetDataHomeForTest(file(QStringLiteral("xdg-data")));
    QDir::setCurrent(dir_.path());
}

ProgramFolder::~ProgramFolder()
{
    // Leaves the temporary folder before dir_ removes it, which happens after this body.
    QDir::setCurrent(oldCwd_);
    Paths::SetAppPathForTest(QString());
    Paths::SetSystemPathForTest(QString());
    FileTypes::SetDataHomeForTest(QString());
    General::ResetForTest();
}

void ProgramFolder::writeIni(const QString& content) const { WriteAll(ini(), content.toUtf8()); }

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives the same empty result as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void WriteAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // A failed open ends only this function; the caller goes on with the failure recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

void Environment::SetUp()
{
    installStrictMsgBox();
    Services::SetLauncher([](const QString&, const QStringList&) { return false; });
    Services::SetUrlOpener([](const QString&) { return false; });
    // Likewise any file dialog.
    InstallStrictFileDialog();
    // File-type registration (an editor's first activation) never writes
    // into the user's own data home.
    static QTemporaryDir dataHome;
    FileTypes::SetDataHomeForTest(dataHome.path());
}

}  // namespace TestSupport
