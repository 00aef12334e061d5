// Every writer of the program under a failing disk keeps the old file, leaves
// no temporary file behind and tells the user; readers refuse what is not a
// regular file at once.
#include "core/Backup.h"
#include "core/CardFile.h"
#include "core/CoreCommands.h"
#include "core/DiscFile.h"
#include "core/ExchangeExport.h"
#include "core/ExchangeImport.h"
#include "core/FileTypes.h"
#include "core/General.h"
#include "core/Launch.h"
#include "core/MsgBox.h"
#include "core/PointCodec.h"
#include "core/SafeFile.h"
#include "core/Settings.h"
#include "core/TrackCodec.h"
#include "core/forms/FileMent.h"
#include "tests/core/CardFileFixtures.h"
#include "tests/support/Scripted.h"
#include "tests/support/ScriptedFileDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace General;
using CardFixtures::FileSizeLimit;
using TestSupport::ProgramFolder;
using TestSupport::ReadAll;
using TestSupport::ScriptedFileDialog;
using TestSupport::ScriptedMsgBox;
using TestSupport::WriteAll;

namespace {

// Every entry of a folder, hidden ones included.
QStringList Entries(const QString& dir)
{
    // System brings in FIFOs and broken links, Hidden brings in dot files, so a leftover temporary
    // file shows up whatever its name. Sorting by name lets two listings be compared with ==.
    return QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// One fully filled row is enough here: what each writer puts out for it is expected to exceed the
// few bytes the size limit allows.
PointList OnePoint()
{
    PointList l;
    l.DataType = QStringLiteral("PONT1.02");
    l.GroupName = QStringLiteral("G");
    l.appendRow(QStringLiteral("自宅"), QStringLiteral("2000/01/01 00:00:00"), QStringLiteral("1"), QStringLiteral("0"),
                QStringLiteral("255"), QStringLiteral("じたく"), QStringLiteral("0312345678"), QStringLiteral("0F618000"),
                QStringLiteral("3D6A90CD"));
    return l;
}

// PointName, PosiDataNList and PosiDataEList run in parallel, entry k of each describing position
// k, so all three get exactly one entry.
TrackList OnePosition()
{
    TrackList t;
    t.DataType = QStringLiteral("TRAC1.00");
    t.GroupName = QStringLiteral("T");
    t.PointName = {QStringLiteral("0001")};
    t.PosiDataNList = {QStringLiteral("0F618000")};
    t.PosiDataEList = {QStringLiteral("3D6A90CD")};
    return t;
}

// Both card-file writers report in this form: the path as it was passed in, a line break as \r,
// then error 75, the number SafeFile::Write also returns for a target it refuses.
QString WriteError(const QString& path)
{
    return path + QStringLiteral(" でファイルの書き込みエラーが発生しました。\rエラー番号：75");
}

// A card folder with a Point folder, the program folder's settings naming it.
struct Card {
    // Must stay the first member. Members are initialised in declaration order, and root and point
    // are built from pf. In the other direction form is destroyed first, while the folder it works
    // on still exists.
    ProgramFolder pf;
    QString root = pf.file(QStringLiteral("card"));
    QString point = root + QStringLiteral("/Point");
    std::unique_ptr<FileMent> form;  // made before the disk fills: it writes a setting when it opens
    Card()
    {
        // mkpath makes the missing parent too, so this one call creates both root and point.
        QDir().mkpath(point);
        pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + root + QStringLiteral("\nGifEditPath=/usr/bin/true\n"));
    }
};

// One row of the table below. The loop calls prepare with the disk still free, puts old into the
// target, calls run under the size limit, and compares the first box with what message returns.
// Both run and message receive the path that prepare gave.
struct Writer {
    const char* name;
    // Puts the old file in place and gives the target.
    std::function<QString(Card&)> prepare;
    // Runs with writes already limited, so anything that has to be written successfully belongs in
    // prepare. The writer's own return value is checked in here, since the loop can't see it.
    std::function<void(Card&, const QString& target)> run;
    // The first message expected, and how many messages come in all.
    std::function<QString(Card&, const QString& target)> message;
    // The loop scripts this many OK answers and expects exactly this many boxes. Only the text of
    // the first is compared.
    int messages = 1;
    // Its length also sets the size limit, so a row with other old content gets another limit.
    QByteArray old = QByteArray("old content");
};

// The source is 9,312 bytes against a limit of 15, so copying, moving or backing it up has to
// break off part way.
void MovePrepare(Card& c)
{
    WriteAll(c.point + QStringLiteral("/A.PNT"), QByteArray(9312, 'a'));
}

// The form is made last, when both card files are in the folder, and before the limit applies. The
// table's clicks select nothing first, yet their messages expect A.PNT as the source, so that file
// must be there when the form opens.
QString OpenFileMent(Card& c)
{
    MovePrepare(c);
    const QString target = c.point + QStringLiteral("/b.pnt");
    WriteAll(target, "old content");
    c.form = std::make_unique<FileMent>();
    return target;
}

}  // namespace

// A writer passes only if four things hold together after the failed save: the old bytes are
// intact, the folder lists the same entries as before, the number of messages is right and the
// first one names the right path.
TEST(SafeWrite, EveryWriterKeepsTheOldFileOnAFullDisk)
{
    TestSupport::ServiceRecorder rec;
    const std::vector<Writer> writers = {
        {"point file", [](Card& c) { return c.point + QStringLiteral("/A.PNT"); },
         [](Card&, const QString& t) {
             PointList l = OnePoint();
             EXPECT_FALSE(PointDataWrite(l, t));
         },
         [](Card&, const QString& t) { return WriteError(t); }},
        {"track file", [](Card& c) { return c.point + QStringLiteral("/A.TRC"); },
         [](Card&, const QString& t) {
             // A named list is needed because TraceDataWrite changes its argument: it stamps
             // UpDate and may shorten GroupName.
             TrackList l = OnePosition();
             EXPECT_FALSE(TraceDataWrite(l, t));
         },
         [](Card&, const QString& t) { return WriteError(t); }},
        {"MapFan text export", [](Card& c) { return c.root + QStringLiteral("/spots.txt"); },
         [](Card&, const QString& t) { EXPECT_FALSE(MapFanTextExport(OnePoint(), t)); },
         [](Card&, const QString& t) { return QStringLiteral("エクスポートファイルの作成に失敗しました。\r") + t; }},
        {"ProAtlas CSV export", [](Card& c) { return c.root + QStringLiteral("/spots.csv"); },
         [](Card&, const QString& t) { EXPECT_FALSE(AtrasCsvExport(OnePoint(), t)); },
         [](Card&, const QString& t) { return QStringLiteral("エクスポートファイルの作成に失敗しました。\r") + t; }},
        {"settings file", [](Card& c) { return c.pf.ini(); },
         [](Card&, const QString&) { WriteSetting(QStringLiteral("MDIWidth"), QStringLiteral("12345678901234567890")); },
         [](Card&, const QString& t) {
             return QStringLiteral("設定ファイルに書き込めませんでした。設定は保存されていません。\r") + t;
         },
         1, QByteArray("[Settings]\n")},
        {"file-type entries",
         [](Card& c) {
             // Points the registration at the temporary folder instead of the user's own data
             // folder. The setting outlives the Card, so the end of the loop body resets it.
             FileTypes::SetDataHomeForTest(c.pf.file(QStringLiteral("share")));
             const QString mime = c.pf.file(QStringLiteral("share/mime/packages/trelliswick.xml"));
             // The folder has to exist beforehand, because the loop puts the old file into it and
             // lists it before the writer runs.
             QDir().mkpath(QFileInfo(mime).absolutePath());
             return mime;
         },
         [](Card&, const QString&) { EXPECT_FALSE(FileTypes::Register()); },
         [](Card&, const QString& t) { return QStringLiteral("ファイルの種類の登録ファイルを書き込めませんでした。\r") + t; },
         2},
        {"maintenance copy", OpenFileMent,
         [](Card& c, const QString& t) {
             // The click asks for a destination, and the scripted dialog answers with a file that
             // already exists. Since this row allows one message only, an extra box asking about
             // overwriting would fail the test.
             ScriptedFileDialog dlg;
             dlg.choose(t);
             c.form->CopyCommand->click();
         },
         [](Card& c, const QString& t) {
             return QStringLiteral("ファイルをコピーできませんでした。\r") + c.point + QStringLiteral("/A.PNT\r→ ") + t;
         }},
        {"maintenance move", OpenFileMent,
         [](Card& c, const QString& t) {
             ScriptedFileDialog dlg;
             dlg.choose(t);
             c.form->MoveCommand->click();
             // By now the source may be the only complete copy, so a move may remove it only after
             // the destination has been written in full.
             EXPECT_EQ(ReadAll(c.point + QStringLiteral("/A.PNT")), QByteArray(9312, 'a'));  // the source stays
         },
         [](Card& c, const QString& t) {
             return QStringLiteral("ファイルを移動できませんでした。\r") + c.point + QStringLiteral("/A.PNT\r→ ") + t;
         }},
        {"backup copy",
         [](Card& c) {
             MovePrepare(c);
             // The source is A.PNT but the backup already there is a.pnb. The backup is expected
             // to go to that file in spite of the different case; an additional A.PNB would show
             // in the folder listing.
             return c.point + QStringLiteral("/a.pnb");
         },
         [](Card& c, const QString&) {
             EXPECT_FALSE(MakeBackup(c.point + QStringLiteral("/A.PNT"), QStringLiteral("pnt"), QStringLiteral("pnb")));
         },
         [](Card&, const QString& t) { return QStringLiteral("バックアップファイルを作成できませんでした。\r") + t; }},
    };
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.name);
        // A fresh folder for each writer keeps leftovers and changed settings of one row out of
        // the next.
        Card card;
        const QString target = w.prepare(card);
        // Comes after prepare, which for some rows has to create the folder first, and before the
        // listing, so that the target itself counts among the entries expected afterwards.
        WriteAll(target, w.old);
        const QStringList before = Entries(QFileInfo(target).absolutePath());
        ScriptedMsgBox msg;
        // Answers are queued in advance because the boxes appear inside run, where nobody can
        // press a button.
        for (int i = 0; i < w.messages; ++i)
            msg.answer(Vb::OK);
        {
            // Old content of 11 bytes gives a limit of 15. The settings row, for example, would
            // need 11 bytes plus a 30-byte line, 41 in all. The block ends the limit before the
            // checks start.
            FileSizeLimit limit(w.old.size() + 4);
            w.run(card, target);
        }
        EXPECT_EQ(ReadAll(target), w.old);
        EXPECT_EQ(Entries(QFileInfo(target).absolutePath()), before);
        // Has to be an ASSERT: with no message at all, the next line would index an empty list.
        ASSERT_EQ(msg.count(), w.messages);
        EXPECT_EQ(msg.messages()[0].text, w.message(card, target));
        FileTypes::SetDataHomeForTest(QString());
    }
}

// Two boxes are expected: Yes agrees to create the picture, OK closes the failure message.
// Afterwards the card folder may hold nothing but Point, and no program start may have been
// recorded, since there is no picture to open.
TEST(SafeWrite, OpeningPictureCopyLeavesNoPartialPicture)
{
    TestSupport::ServiceRecorder rec;
    Card card;
    ScriptedMsgBox msg;
    msg.answer(Vb::Yes).answer(Vb::OK);
    {
        FileSizeLimit limit(64);  // the template is larger
        OpeningEdit(0);
    }
    ASSERT_EQ(msg.count(), 2);
    EXPECT_EQ(msg.last().text,
              QStringLiteral("オープニング画像の新規作成に失敗しました。\rパスの設定とﾄﾞﾗｲﾌﾞ環境を確認して下さい。"));
    EXPECT_EQ(Entries(card.root), QStringList{QStringLiteral("Point")});
    EXPECT_TRUE(rec.starts.empty());
}

TEST(SafeWrite, ReplacedFileKeepsItsPermissionBits)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        mode_t mode;
    };
    // None of these modes is 0644, which a new file commonly gets under umask 022, so a
    // replacement that forgot to copy the old bits would be noticed.
    const Case cases[] = {{"a.pnt", 0444}, {"b.pnt", 0640}, {"c.pnt", 0604}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.path() + QLatin1Char('/') + QLatin1String(c.name);
        WriteAll(path, "old");
        // chmod sets the bits exactly, whereas a mode given at creation is reduced by the umask.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
        const bool writable = ::access(QFile::encodeName(path).constData(), W_OK) == 0;  // root may write 0444
        // Putting a new file in place by renaming needs write permission on the folder only. That
        // a read-only target gives 75 therefore depends on its own permission being looked at.
        EXPECT_EQ(SafeFile::Write(path, "new"), writable ? 0 : 75);
        EXPECT_EQ(ReadAll(path), writable ? QByteArray("new") : QByteArray("old"));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        // The mask drops the file type from st_mode and keeps the permission, set-id and sticky
        // bits.
        EXPECT_EQ(st.st_mode & 07777, c.mode);
    }
    // Just the three targets, so neither the successful nor the refused writes left a temporary
    // file.
    EXPECT_EQ(Entries(dir.path()).size(), 3);
}

TEST(SafeWrite, RefusesFoldersAndOtherKindsOfFile)
{
    QTemporaryDir dir;
    const QString fifo = dir.path() + QStringLiteral("/pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // The codes tell the cases apart: 75 for a path that is empty or names something other than a
    // regular file, 76 when a folder on the way is missing. Reading adds 53 for a missing file in
    // an existing folder.
    EXPECT_EQ(SafeFile::Write(dir.path(), "x"), 75);
    EXPECT_EQ(SafeFile::Write(fifo, "x"), 75);
    EXPECT_EQ(SafeFile::Write(dir.path() + QStringLiteral("/no/such/x"), "x"), 76);
    EXPECT_EQ(SafeFile::Write(QString(), "x"), 75);
    QByteArray data;
    EXPECT_EQ(SafeFile::ReadAll(dir.path() + QStringLiteral("/none"), data), 53);
    EXPECT_EQ(SafeFile::ReadAll(dir.path() + QStringLiteral("/no/such/x"), data), 76);
    EXPECT_EQ(SafeFile::ReadAll(dir.path(), data), 75);
    // This device never reaches an end, so a reader that looped until end of file would not come
    // back.
    EXPECT_EQ(SafeFile::ReadAll(QStringLiteral("/dev/zero"), data), 75);
    // The refused writes created nothing, neither a temporary file nor the missing folders.
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("pipe")});
    // A link is followed: the file it names is replaced, the link stays.
    WriteAll(dir.path() + QStringLiteral("/real"), "old");
    ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/real"), dir.path() + QStringLiteral("/link")));
    EXPECT_EQ(SafeFile::Write(dir.path() + QStringLiteral("/link"), "new"), 0);
    EXPECT_EQ(ReadAll(dir.path() + QStringLiteral("/real")), QByteArray("new"));
    // Renaming a new file onto the link's own path would have turned the link into a regular file
    // and left the real one with its old content.
    EXPECT_TRUE(QFileInfo(dir.path() + QStringLiteral("/link")).isSymLink());
}

// Runs read on another thread; it must return within the deadline. Should
// it block, the FIFO is opened for writing, which lets the read end, so the
// suite fails instead of hanging.
void ExpectReturnsAtOnce(const QString& fifo, const std::function<void()>& read)
{
    // launch::async forces a real thread. With the default policy the call could be deferred until
    // get(), and wait_for would then report that instead of ready.
    auto done = std::async(std::launch::async, read);
    if (done.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "the read blocked on a FIFO";
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
        done.wait();
        if (fd >= 0)
            ::close(fd);
    }
    // Rethrows here whatever exception read threw on its thread.
    done.get();
}

// Opening a FIFO for reading normally waits for a writer, and none exists here. Every reader
// therefore has to see what kind of file it has before it can get stuck, and then report through
// its usual message.
TEST(SafeRead, FifoIsRefusedAtOnceWithTheReadersOwnError)
{
    ProgramFolder pf;
    struct Case {
        const char* name;
        std::function<void(const QString&)> read;
        std::function<QString(const QString&)> message;
        QString title;
    };
    // The two card-file readers return false and show error 75. The two importers are judged by
    // their message, which has no error number.
    const Case cases[] = {
        {"x.PNT",
         [](const QString& p) {
             PointList l;
             EXPECT_FALSE(PointDataRead(l, p));
             EXPECT_EQ(l.count(), 0);
         },
         [](const QString& p) { return p + QStringLiteral(" でファイルの読み込みエラーが発生しました。\rエラー番号：75"); },
         QStringLiteral("ファイル読み込みエラー")},
        {"x.TRC",
         [](const QString& p) {
             TrackList t;
             EXPECT_FALSE(TraceDataRead(t, p));
         },
         [](const QString& p) { return p + QStringLiteral(" でファイルの読み込みエラーが発生しました。\rエラー番号：75"); },
         QStringLiteral("ファイル読み込みエラー")},
        {"x.trk",
         [](const QString& p) {
             TrackList t;
             MapFan2TraceImport(t, p);
             EXPECT_EQ(t.count(), 0);
         },
         [](const QString& p) { return p + QStringLiteral("からのファイルインポートエラーが発生しました。"); },
         QStringLiteral("ファイルインポートエラー")},
        {"x.txt",
         [](const QString& p) {
             PointList l;
             QStringList info;
             MapFanTextImport(l, info, p);
         },
         [](const QString& p) { return p + QStringLiteral("からのファイルインポートエラーが発生しました。"); },
         QStringLiteral("ファイルインポートエラー")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString fifo = pf.file(QString::fromLatin1(c.name));
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        PointFilePath = QStringLiteral("previous");
        ScriptedMsgBox msg;
        msg.answer(Vb::OK);
        ExpectReturnsAtOnce(fifo, [&] { c.read(fifo); });
        // Exactly one box: the refusal must not be reported again by an outer layer.
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, c.message(fifo));
        EXPECT_EQ(msg.last().title, c.title);
    }

    // The list previews and the settings file read a FIFO as nothing.
    const QString preview = pf.file(QStringLiteral("y.PNT"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(preview).constData(), 0644), 0);
    // No answer is scripted, because a preview is expected to show an empty name without any
    // message.
    ExpectReturnsAtOnce(preview, [&] { EXPECT_EQ(ReadCardGroupName(preview), QString()); });
    // mkfifo fails if the path already exists, so the real settings file has to go first.
    QFile::remove(pf.ini());
    ASSERT_EQ(::mkfifo(QFile::encodeName(pf.ini()).constData(), 0644), 0);
    ExpectReturnsAtOnce(pf.ini(), [&] { EXPECT_EQ(GetSetting(QStringLiteral("CardPath"), QStringLiteral("d")), QStringLiteral("d")); });

    // Disc files: a FIFO is no file, a plain file still reads.
    const QString disc = pf.file(QStringLiteral("P_POINT.DAT"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(disc).constData(), 0644), 0);
    ExpectReturnsAtOnce(disc, [&] {
        DiscFile f;
        EXPECT_FALSE(f.open(disc));
        EXPECT_FALSE(f.isOpen());
    });
    const QString plain = pf.file(QStringLiteral("C_SYUR.DAT"));
    WriteAll(plain, "abcdef");
    DiscFile f;
    ASSERT_TRUE(f.open(plain));
    QByteArray bytes;
    // Offset 2 and length 3 in "abcdef" give "cde". Offset 4 with length 3 would need 7 bytes of
    // the 6, and such a read fails instead of returning the two that exist.
    EXPECT_TRUE(f.readAt(2, 3, bytes));
    EXPECT_EQ(bytes, QByteArray("cde"));
    EXPECT_FALSE(f.readAt(4, 3, bytes));
}
