/*
 * Checks the file name patterns and the three list widgets for files, folders and drives against
 * real folders in a temporary directory. Each widget is given a path, a pattern or a list of
 * volumes, then asked for its rows, and its signals are counted to show when a change is
 * announced. Files and subfolders are ordered without regard to case, and a folder or volume that
 * cannot be opened leaves the former choice in place. The drive test also sets the process-wide
 * current folder and moves it away again at the end.
 */
#include "core/FilePattern.h"
#include "core/MsgBox.h"
#include "core/forms/DirListBox.h"
#include "core/forms/DriveListBox.h"
#include "core/forms/FileListBox.h"
#include "tests/support/Scripted.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using TestSupport::ScriptedMsgBox;
using TestSupport::WriteAll;

TEST(FilePattern, CaseIgnoredAndStarDotStarMatchesEverything)
{
    struct Case { const char* name; const char* pattern; bool match; };
    // A semicolon separates alternatives, and a blank after it is skipped, as the x.TRB row shows.
    // An empty pattern and *.* accept names without a dot as well, while ? stands for exactly one
    // character: a1.pnt fits a?.pnt, a12.pnt does not.
    const Case cases[] = {
        {"A.PNT", "*.pnt", true},      {"a.pnt", "*.PNT", true},     {"a.Pnt", "*.pnt", true},
        {"a.pntx", "*.pnt", false},    {"a.pnb", "*.pnt", false},    {"README", "*.*", true},
        {"x.tar.gz", "*.*", true},     {"x.trc", "*.pnt;*.trc", true}, {"x.TRB", "*.pnt; *.trb", true},
        {"x.txt", "*.pnt;*.trc", false}, {"Sam2.HTM", "Sam2.htm", true}, {"Sam22.htm", "Sam2.htm", false},
        {"anything", "", true},        {"a1.pnt", "a?.pnt", true},   {"a12.pnt", "a?.pnt", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FilePattern::Matches(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)), c.match)
            << c.name << " / " << c.pattern;
    EXPECT_TRUE(FilePattern::HasNoExtension(QStringLiteral("binedit")));
    EXPECT_FALSE(FilePattern::HasNoExtension(QStringLiteral("binedit.exe")));
}

namespace {
struct Folder {
    QTemporaryDir dir;
    QString path(const QString& rel = {}) const { return rel.isEmpty() ? dir.path() : dir.path() + QLatin1Char('/') + rel; }
    void file(const QString& rel) const { WriteAll(path(rel), "x"); }
    void folder(const QString& rel) const { QDir().mkpath(path(rel)); }
};
}  // namespace

TEST(FileListBox, ListsMatchingFilesSortedWithoutRegardToCase)
{
    Folder f;
    for (const char* n : {"B.pnt", "a.PNT", "c.Pnt", "d.trc", "notes", ".hidden.pnt", "E.TXT"})
        f.file(QString::fromLatin1(n));
    f.folder(QStringLiteral("z.pnt"));  // a folder is never listed

    FileListBox list;
    int listed = 0;
    QObject::connect(&list, &FileListBox::listed, [&] { ++listed; });
    list.setPattern(QStringLiteral("*.pnt"));
    list.setPath(f.path());
    struct Case { const char* pattern; QStringList names; };
    // The order a, B, c, d, E, notes ignores case; a plain comparison of character codes would put
    // B and E first. The file .hidden.pnt fits the first pattern but is left out.
    const Case cases[] = {
        {"*.pnt", {"a.PNT", "B.pnt", "c.Pnt"}},
        {"*.PNT", {"a.PNT", "B.pnt", "c.Pnt"}},
        {"*.pnt;*.trc", {"a.PNT", "B.pnt", "c.Pnt", "d.trc"}},
        {"*.*", {"a.PNT", "B.pnt", "c.Pnt", "d.trc", "E.TXT", "notes"}},
        {"*.pnb", {}},
    };
    for (const Case& c : cases) {
        list.setPattern(QString::fromLatin1(c.pattern));
        EXPECT_EQ(list.fileNames(), c.names) << c.pattern;
        EXPECT_EQ(list.count(), c.names.size()) << c.pattern;
    }
    // Only a lower bound, so the number of signals for repeated or unchanged lists is left open.
    EXPECT_GE(listed, 2);
    list.setPattern(QStringLiteral("*.trc"));
    EXPECT_EQ(list.filePath(0), f.path(QStringLiteral("d.trc")));
    EXPECT_EQ(list.filePath(1), QString());

    // A file added later shows after a refresh.
    f.file(QStringLiteral("0.TRC"));
    list.refresh();
    EXPECT_EQ(list.fileNames(), (QStringList{QStringLiteral("0.TRC"), QStringLiteral("d.trc")}));
}

TEST(DirListBox, ShowsTheFolderChainAndSortedSubfolders)
{
    Folder f;
    for (const char* n : {"card/gamma", "card/Beta", "card/alpha", "card/.hidden"})
        f.folder(QString::fromLatin1(n));
    f.file(QStringLiteral("card/file.pnt"));

    DirListBox dirs;
    QStringList changed;
    QObject::connect(&dirs, &DirListBox::changed, [&](const QString& p) { changed.append(p); });
    ASSERT_TRUE(dirs.setPath(f.path(QStringLiteral("card"))));
    EXPECT_EQ(dirs.path(), f.path(QStringLiteral("card")));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.value(0), f.path(QStringLiteral("card")));

    // The chain from "/" down to the folder, then its subfolders.
    const QStringList parts = f.path(QStringLiteral("card")).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // One entry more than the path has parts, for the root: /tmp/x/card has three parts and a
    // chain of four rows, 0 to 3, with the subfolders from row 4 on.
    ASSERT_EQ(dirs.chainCount(), parts.size() + 1);
    EXPECT_EQ(dirs.entryPath(0), QStringLiteral("/"));
    EXPECT_EQ(dirs.entryPath(dirs.chainCount() - 1), f.path(QStringLiteral("card")));
    EXPECT_EQ(dirs.subfolders(), (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("gamma")}));
    EXPECT_EQ(dirs.currentRow(), dirs.chainCount() - 1);

    // The same folder again changes nothing; a missing one is refused.
    EXPECT_TRUE(dirs.setPath(f.path(QStringLiteral("card/"))));
    EXPECT_FALSE(dirs.setPath(f.path(QStringLiteral("card/missing"))));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(dirs.path(), f.path(QStringLiteral("card")));

    // Opening a subfolder and then the parent in the chain.
    dirs.open(dirs.chainCount() + 1);
    EXPECT_EQ(dirs.path(), f.path(QStringLiteral("card/Beta")));
    EXPECT_EQ(dirs.subfolders(), QStringList());
    // The last chain row is Beta itself, so two below the count is its parent. With the first
    // setPath and the two open calls, changed has then fired three times.
    dirs.open(dirs.chainCount() - 2);
    EXPECT_EQ(dirs.path(), f.path(QStringLiteral("card")));
    EXPECT_EQ(changed.count(), 3);
}

TEST(DriveListBox, RootFirstAndAnUnreadableVolumeKeepsThePreviousOne)
{
    Folder f;
    f.folder(QStringLiteral("vol/sub"));
    DriveListBox drives;
    EXPECT_EQ(drives.drives().value(0), QStringLiteral("/"));

    const QString vol = f.path(QStringLiteral("vol"));
    const QString gone = f.path(QStringLiteral("unmounted"));
    // The root is passed last but must come out first, and choose(0) further down relies on that.
    drives.setDrives({vol, gone, QStringLiteral("/")});
    EXPECT_EQ(drives.drives().value(0), QStringLiteral("/"));
    EXPECT_EQ(drives.drives().size(), 3);

    ASSERT_TRUE(drives.setDrive(f.path(QStringLiteral("vol/sub"))));
    EXPECT_EQ(drives.drive(), vol);
    EXPECT_EQ(drives.volumeOf(QStringLiteral("/usr/bin")), QStringLiteral("/"));
    // folderOf gives the volume's own root while the current folder lies elsewhere; the end of the
    // test sets one inside the volume.
    EXPECT_EQ(drives.folderOf(vol), vol);

    QStringList changed;
    QObject::connect(&drives, &DriveListBox::changed, [&](const QString& p) { changed.append(p); });
    {
        ScriptedMsgBox msg;
        msg.answer(Vb::OK);
        drives.choose(static_cast<int>(drives.drives().indexOf(gone)));
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text,
                  QStringLiteral("ドライブ [") + gone + QStringLiteral("] を読み込めません。\rﾃﾞｨｽｸやﾒﾃﾞｨｱが入っているか確認して下さい。"));
        EXPECT_EQ(msg.last().style, Vb::Exclamation);
        EXPECT_EQ(msg.last().title, QStringLiteral("ドライブエラー"));
    }
    EXPECT_EQ(drives.drive(), vol);
    EXPECT_EQ(changed.count(), 0);

    drives.choose(0);
    EXPECT_EQ(drives.drive(), QStringLiteral("/"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.value(0), QStringLiteral("/"));

    // Going to a volume takes the current folder when it lies there.
    QDir::setCurrent(f.path(QStringLiteral("vol/sub")));
    EXPECT_EQ(drives.folderOf(vol), f.path(QStringLiteral("vol/sub")));
    // The current folder belongs to the whole process; it has to leave the temporary tree before f
    // is destroyed and removes it, or later tests would start in a folder that is gone.
    QDir::setCurrent(QDir::rootPath());
}
