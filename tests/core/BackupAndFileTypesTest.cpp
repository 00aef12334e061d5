/*
 * Checks where the backup of a card file goes and how it is made, and then how the program's file
 * types are registered with the desktop: entry text, MIME package and icons. The tests work on
 * files in temporary folders. Those that call Register first point the data home at a temporary
 * folder and move it away again before they end, as the setting outlives the test. The recorder of
 * started processes lets a test compare how many starts two runs of Register cause.
 */
#include "core/Backup.h"
#include "core/FileTypes.h"
#include "core/General.h"
#include "core/Settings.h"
#include "tests/support/Scripted.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace General;
using TestSupport::ReadAll;
using TestSupport::WriteAll;

// The file name is lowered and everything from the data extension on gives way to the backup
// extension, so a.pnt.old becomes a.pnb. A name without the data extension keeps all its parts and
// gets the backup extension added: X.PNB becomes x.pnb.pnb.
TEST(Backup, PathKeepsTheFolderAndLowersTheName)
{
    QTemporaryDir dir;
    // Capitals in the folder show that only the file name is lowered; on a case-sensitive file
    // system a lowered folder would be another one.
    const QString d = dir.path() + QStringLiteral("/Card/Point");
    QDir().mkpath(d);
    struct Case { const char* file; const char* data; const char* back; const char* expected; };
    const Case cases[] = {
        {"X.PNT", "pnt", "pnb", "x.pnb"},
        {"X.PNB", "pnt", "pnb", "x.pnb.pnb"},
        {"Home.Pnt", "pnt", "pnb", "home.pnb"},
        {"a.pnt.old", "pnt", "pnb", "a.pnb"},
        {"ROUTE.TRC", "trc", "trb", "route.trb"},
        {"ROUTE.TRB", "trc", "trb", "route.trb.trb"},
    };
    for (const Case& c : cases) {
        // The folder is still empty here, so no existing backup can influence the derived name.
        EXPECT_EQ(BackupPathFor(d + QLatin1Char('/') + QLatin1String(c.file), QLatin1String(c.data), QLatin1String(c.back)),
                  d + QLatin1Char('/') + QLatin1String(c.expected))
            << c.file;
    }
    // An existing case variant of the backup is the one used.
    WriteAll(d + QStringLiteral("/X.PNB"), "old");
    // Without the existing file the answer would be x.pnb, as in the first case above.
    EXPECT_EQ(BackupPathFor(d + QStringLiteral("/X.PNT"), QStringLiteral("pnt"), QStringLiteral("pnb")),
              d + QStringLiteral("/X.PNB"));
}

TEST(Backup, CopyReplacesAnOlderBackupAndFollowsTheSetting)
{
    TestSupport::ProgramFolder pf(false);
    const QString card = pf.file(QStringLiteral("A.PNT"));
    WriteAll(card, "current");
    // The lowered name of A.PNT, so this file stands exactly where the new backup goes.
    // QFile::copy refuses an existing target, so replacing takes more than a plain copy.
    WriteAll(pf.file(QStringLiteral("a.pnb")), "older");
    EXPECT_TRUE(BackupWanted());  // default "1"
    ASSERT_TRUE(MakeBackup(card, QStringLiteral("pnt"), QStringLiteral("pnb")));
    EXPECT_EQ(ReadAll(pf.file(QStringLiteral("a.pnb"))), QByteArray("current"));
    // The source must survive: the backup is a copy, not a rename.
    EXPECT_EQ(ReadAll(card), QByteArray("current"));
    WriteSetting(QStringLiteral("OverWriteCheck"), QStringLiteral("0"));
    // The earlier call already saw the default, so an answer remembered from then would fail here.
    EXPECT_FALSE(BackupWanted());
    // A missing source makes no backup.
    EXPECT_FALSE(MakeBackup(pf.file(QStringLiteral("none.pnt")), QStringLiteral("pnt"), QStringLiteral("pnb")));
    // The source name is all lower case, so this is the exact name a backup would have had.
    EXPECT_FALSE(QFile::exists(pf.file(QStringLiteral("none.pnb"))));
}

TEST(FileTypes, DesktopEntryQuotesTheProgram)
{
    const QString e = FileTypes::DesktopEntry(QStringLiteral("/opt/my apps/trelliswick"), QStringLiteral("/opt/i.svg"));
    // The space makes the quotes necessary. %f stays outside them, as a field code inside a quoted
    // argument is not expanded.
    EXPECT_TRUE(e.contains(QStringLiteral("\nExec=\"/opt/my apps/trelliswick\" %f\n")));
    EXPECT_TRUE(e.contains(QStringLiteral("\nMimeType=application/x-quorvel-pointfile;application/x-quorvel-pointfileback;"
                                          "application/x-quorvel-tracefile;application/x-quorvel-tracefileback;\n")));
    // Each quoting backslash is itself escaped by the string rule: a
    // backslash of the path stands as four, \$ " and ` after two.
    const QString odd = FileTypes::DesktopEntry(QStringLiteral("/x/$a\"b%`c\\d"), QStringLiteral("i"));
    // The percent sign is doubled because a single one would start a field code. The C++ literal
    // doubles each backslash once more: the eight before the d are four in the entry and one in
    // the path.
    EXPECT_TRUE(odd.contains(QStringLiteral("\nExec=\"/x/\\\\$a\\\\\"b%%\\\\`c\\\\\\\\d\" %f\n"))) << odd.toStdString();
}

TEST(FileTypes, RegisteredTypesAreRecognisedByTheDesktop)
{
    TestSupport::ServiceRecorder rec;
    QTemporaryDir home;
    // Kept so that the data home can be put back once Register has run.
    const QString testHome = FileTypes::DataHome();
    FileTypes::SetDataHomeForTest(home.path());
    ASSERT_TRUE(FileTypes::Register());
    const QString pkg = home.path() + QStringLiteral("/mime/packages/trelliswick.xml");
    // The four descriptions, without any maker's name before them.
    const QByteArray written = ReadAll(pkg);
    for (const char* comment : {"<comment>Quorvel ﾎﾟｲﾝﾄﾌｧｲﾙ</comment>", "<comment>Quorvel ﾎﾟｲﾝﾄﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ</comment>",
                                "<comment>Quorvel 軌跡ﾌｧｲﾙ</comment>", "<comment>Quorvel 軌跡ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ</comment>"})
        EXPECT_TRUE(written.contains(comment)) << comment;
    // The count rules out a fifth description beside the four checked above.
    EXPECT_EQ(written.count("<comment>"), 4);
    // Written files start the database updates; an unchanged second run starts nothing.
    const size_t started = rec.starts.size();
    ASSERT_TRUE(FileTypes::Register());
    EXPECT_EQ(rec.starts.size(), started);
    // Put back before the tool check below, because a skip leaves the test at once.
    FileTypes::SetDataHomeForTest(testHome);

    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    const QString update = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (xdgMime.isEmpty() || update.isEmpty())
        GTEST_SKIP() << "xdg-mime or update-mime-database missing";
    // xdg-mime looks types up in the files this tool builds from the package, so it has to run
    // before the queries.
    ASSERT_EQ(QProcess::execute(update, {home.path() + QStringLiteral("/mime")}), 0);
    QTemporaryDir files;
    struct Case { const char* name; const char* mime; };
    const Case cases[] = {{"A.PNT", "application/x-quorvel-pointfile"}, {"b.pnb", "application/x-quorvel-pointfileback"},
                          {"C.TRC", "application/x-quorvel-tracefile"}, {"d.trb", "application/x-quorvel-tracefileback"}};
    for (const Case& c : cases) {
        const QString f = files.path() + QLatin1Char('/') + QLatin1String(c.name);
        // All four files have the same content, so only the name can tell the types apart. The
        // capital extensions check that case does not matter.
        WriteAll(f, QByteArray(16, '\0'));
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Set for the child process only; the test's own environment stays as it is.
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        p.setProcessEnvironment(env);
        p.start(xdgMime, {QStringLiteral("query"), QStringLiteral("filetype"), f});
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), QLatin1String(c.mime)) << c.name;
    }
}

TEST(FileTypes, TheProgramIconGoesIntoTheIconThemeTheEntriesName)
{
    TestSupport::ProgramFolder pf;
    TestSupport::ServiceRecorder rec;
    QTemporaryDir home;
    FileTypes::SetDataHomeForTest(home.path());
    ASSERT_TRUE(FileTypes::Register());
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        // arg replaces both places of %1: 48 gives hicolor/48x48/apps/trelliswick.png.
        const QString themed = home.path() + QStringLiteral("/icons/hicolor/%1x%1/apps/trelliswick.png").arg(size);
        const QByteArray shipped = ReadAll(pf.file(QStringLiteral("trelliswick-%1.png").arg(size)));
        // Two empty arrays would compare equal, so the shipped picture must be shown to have
        // content first.
        ASSERT_FALSE(shipped.isEmpty()) << size;
        EXPECT_EQ(ReadAll(themed), shipped) << size;
        // Each picture is the size its name gives.
        EXPECT_EQ(QImage(themed).size(), QSize(size, size));
    }
    EXPECT_EQ(ReadAll(home.path() + QStringLiteral("/icons/hicolor/scalable/apps/trelliswick.svg")),
              ReadAll(pf.file(QStringLiteral("trelliswick.svg"))));
    EXPECT_EQ(ReadAll(home.path() + QStringLiteral("/mime/packages/trelliswick.xml")).count("<icon name=\"trelliswick\"/>"), 4);
    // The icon is given by bare name, without path or extension, which leaves the choice of size
    // to the theme lookup.
    EXPECT_TRUE(ReadAll(home.path() + QStringLiteral("/applications/trelliswick.desktop")).contains("\nIcon=trelliswick\n"));
    // home is deleted when the test ends, so the data home must not keep pointing into it.
    FileTypes::SetDataHomeForTest(pf.file(QStringLiteral("xdg-data")));
}
