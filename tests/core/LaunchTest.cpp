// Outside programs, opening pictures and web endpoints, against a recording
// launcher: every program gets its configured path exactly and the file as
// one argument.
#include "core/CoreCommands.h"
#include "core/General.h"
#include "core/Launch.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/Services.h"
#include "tests/support/Scripted.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

// googletest finds this overload by argument-dependent lookup, as QString lives in the global
// namespace. A failed comparison then prints the text as quoted UTF-8 instead of a row of separate
// characters.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace General;
using TestSupport::ProgramFolder;
using TestSupport::ReadAll;
using TestSupport::ScriptedMsgBox;
using TestSupport::ServiceRecorder;
using TestSupport::WriteAll;

namespace {

// The blanks, double quotes and apostrophe would split or change this path if program and file
// were joined into one command line for a shell, so an exact match shows that the file went over
// as one list entry.
const QString kOddPath = QStringLiteral("/card data/My \"odd\" file's.PNT");
const QString kOddProgram = QStringLiteral("/opt/odd tools/run \"it\"; rm -rf x");

// One launch command and what is expected of it: key is its entry under [Settings], takesPointFile
// tells whether PointFilePath goes along as the argument, and firstLine is the UTF-8 opening line
// of its failure message.
struct Tool {
    const char* name;
    const char* key;
    std::function<void()> start;
    bool takesPointFile;
    const char* firstLine;
};

const Tool kTools[] = {
    {"BinEditStart", "BinEditPath", BinEditStart, true, "ﾊﾞｲﾅﾘｨｴﾃﾞｨﾀの起動に失敗しました。"},
    {"KisekiStart", "KisekiPath", KisekiStart, true, "軌跡変換の起動に失敗しました。"},
    {"MapFanStart", "MapFanPath", MapFanStart, false, "MapFanの起動に失敗しました。"},
    {"AtrasStart", "ProAtrasPath", AtrasStart, false, "ProAtrasの起動に失敗しました。"},
};

TEST(Launch, ToolsGetTheConfiguredPathAndTheFileWhole)
{
    for (const Tool& t : kTools) {
        SCOPED_TRACE(t.name);
        ProgramFolder pf(false);
        ServiceRecorder rec;

        // No path: nothing started, nothing said.
        pf.writeIni(QStringLiteral("[Settings]\n"));
        PointFilePath = kOddPath;
        t.start();
        EXPECT_TRUE(rec.starts.empty());

        // The INI file changes between two starts in the same process, so a start command has to
        // look the path up at each call; a value kept from the first call would still be empty
        // here.
        pf.writeIni(QStringLiteral("[Settings]\n%1=%2\n").arg(QLatin1String(t.key), kOddProgram));
        t.start();
        ASSERT_EQ(rec.starts.size(), 1u);
        EXPECT_EQ(rec.starts[0].program, kOddProgram);
        EXPECT_EQ(rec.starts[0].arguments, t.takesPointFile ? QStringList{kOddPath} : QStringList{});

        // Without a data file no argument at all.
        PointFilePath.clear();
        t.start();
        ASSERT_EQ(rec.starts.size(), 2u);
        EXPECT_EQ(rec.starts[1].program, kOddProgram);
        EXPECT_TRUE(rec.starts[1].arguments.isEmpty());
    }
}

TEST(Launch, ToolStartFailureIsReported)
{
    for (const Tool& t : kTools) {
        SCOPED_TRACE(t.name);
        ProgramFolder pf(false);
        pf.writeIni(QStringLiteral("[Settings]\n%1=/no/such tool\n").arg(QLatin1String(t.key)));
        PointFilePath = QStringLiteral("/card/Point/A B.PNT");
        QStringList started;
        // This launcher notes the program followed by its arguments in one flat list and then
        // reports failure, so started.first() is the program path without the file.
        Services::SetLauncher([&started](const QString& p, const QStringList& a) {
            started << p << a;
            return false;
        });
        ScriptedMsgBox msg;
        msg.answer(Vb::OK);
        t.start();
        ASSERT_EQ(msg.count(), 1);
        // The message shows the file in quotes after the unquoted program. For BinEditStart the
        // bracket holds /no/such tool "/card/Point/A B.PNT", for MapFanStart just /no/such tool.
        const QString shown =
            t.takesPointFile ? QStringLiteral("/no/such tool \"/card/Point/A B.PNT\"") : QStringLiteral("/no/such tool");
        EXPECT_EQ(msg.last().text, QString::fromUtf8(t.firstLine) + QStringLiteral("\r[") + shown +
                                       QStringLiteral("]\r起動パスを確認して下さい。"));
        EXPECT_EQ(msg.last().style, Vb::Critical);
        EXPECT_EQ(msg.last().title, QStringLiteral("ﾊﾞｲﾅﾘｨｴﾃﾞｨﾀの起動エラー"));
        EXPECT_EQ(started.first(), QStringLiteral("/no/such tool"));
    }
}

TEST(Launch, WebEndpointsOpenThroughTheDesktop)
{
    ServiceRecorder rec;
    OpenHomePage();
    OpenSupportPage();
    OpenMailTo();
    ASSERT_EQ(rec.urls.size(), 3);
    EXPECT_EQ(rec.urls[0], HomePageUrl);
    EXPECT_EQ(rec.urls[1], SupportPageUrl);
    EXPECT_EQ(rec.urls[2], QStringLiteral("mailto:") + MailAddress);
    for (const QString& u : rec.urls) {
        const QUrl url(u);
        ASSERT_TRUE(url.isValid()) << u.toStdString();
        // A mailto address has no host part, so url.host() would be empty; the text after the @ is
        // taken instead.
        const QString host = url.scheme() == QLatin1String("mailto") ? u.section(QLatin1Char('@'), 1) : url.host();
        // The dot before the suffix matters: it admits subdomains but keeps out a longer name that
        // merely ends in the same letters.
        EXPECT_TRUE(host == QLatin1String("example.com") || host.endsWith(QLatin1String(".example.com")))
            << u.toStdString();
    }
    EXPECT_TRUE(rec.starts.empty());
}

TEST(Launch, ShippedTemplatesAreBlankPicturesOfTheMonitorSize)
{
    for (int i = 0; i < 4; ++i) {
        for (const bool wide : {true, false}) {
            const QString path = QStringLiteral(TRELLIS_SOURCE_DIR "/data/") + OpeningTemplateName(i, wide);
            QImage img;
            ASSERT_TRUE(img.load(path, "GIF")) << path.toStdString();
            EXPECT_EQ(img.size(), wide ? QSize(448, 240) : QSize(320, 240)) << path.toStdString();
        }
    }
    // Template names carry _wide or _norm before the extension, the finished picture on the card
    // does not: index 2 with wide false gives myopnigh_norm.gif, index 3 gives the plain
    // myopmidn.gif.
    EXPECT_EQ(OpeningTemplateName(2, false), QStringLiteral("myopnigh_norm.gif"));
    EXPECT_EQ(OpeningPictureName(3), QStringLiteral("myopmidn.gif"));
}

// A program folder with the shipped templates and a card folder below it.
class Opening : public ::testing::Test {
protected:
    void SetUp() override
    {
        card = pf.file(QStringLiteral("my \"card\" 1"));
        ASSERT_TRUE(QDir().mkpath(card));
    }
    // Writes the whole INI file anew, so a setting from an earlier call does not linger. Text in
    // more has to be complete lines, as it follows the CardPath line directly.
    void setIni(const QString& more)
    {
        pf.writeIni(QStringLiteral("[Settings]\nGifEditPath=") + editor + QStringLiteral("\nCardPath=") + card +
                    QStringLiteral("\n") + more);
    }
    QStringList cardEntries() const
    {
        // QDir::System is needed to list a link whose target is missing, and QDir::Hidden to catch
        // a stray dot file; without them a change in the folder could go unseen.
        return QDir(card).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    // Expects exactly one recorded start, so a test that calls OpeningEdit again must clear
    // rec.starts first. The ASSERT leaves only this helper; the calling test goes on.
    void expectEditorStartedWith(const QString& picture)
    {
        ASSERT_EQ(rec.starts.size(), 1u);
        EXPECT_EQ(rec.starts[0].program, editor);
        EXPECT_EQ(rec.starts[0].arguments, QStringList{picture});
    }

    ProgramFolder pf;
    ServiceRecorder rec;
    QString card;
    const QString editor = QStringLiteral("/usr/local/bin/gif edit");
};

const QString kQuestionTail = QStringLiteral("オープニング] は作成されていません。\r新規作成しても宜しいですか？");

TEST_F(Opening, PresentPictureOpensWithoutCopyOrQuestion)
{
    setIni({});
    struct Case {
        int index;
        QString onCard;
    };
    // The names on the card may differ in case from the default ones. For index 1 the editor must
    // get the path ending in MYOPDAY.GIF as it stands there, not a lower-case name that a
    // case-sensitive disk would not have.
    const Case cases[] = {{0, "myopmorn.gif"}, {1, "MYOPDAY.GIF"}, {3, "MyOpMidn.Gif"}};
    for (const Case& c : cases) {
        rec.starts.clear();
        const QString path = card + QLatin1Char('/') + c.onCard;
        WriteAll(path, "GIF89a user's own picture");
        const QStringList before = cardEntries();
        OpeningEdit(c.index);
        expectEditorStartedWith(path);
        EXPECT_EQ(ReadAll(path), QByteArray("GIF89a user's own picture"));
        EXPECT_EQ(cardEntries(), before);
        EXPECT_EQ(CurCardPath, card);
        EXPECT_EQ(QDir::currentPath(), QFileInfo(card).canonicalFilePath());
    }
}

TEST_F(Opening, PresentButUnreadablePictureIsNeverReplaced)
{
    setIni({});
    // Something of the picture's name that cannot be read as a picture: a
    // folder, and a link that leads nowhere.
    ASSERT_TRUE(QDir().mkpath(card + QStringLiteral("/MYOPNIGH.GIF")));
    // QFileInfo::exists() follows links and reports false for this one, so a plain existence test
    // would take the picture for missing and offer to create it.
    ASSERT_TRUE(QFile::link(card + QStringLiteral("/gone.gif"), card + QStringLiteral("/myopday.gif")));
    const QStringList before = cardEntries();

    OpeningEdit(2);
    expectEditorStartedWith(card + QStringLiteral("/MYOPNIGH.GIF"));
    rec.starts.clear();
    OpeningEdit(1);
    expectEditorStartedWith(card + QStringLiteral("/myopday.gif"));

    EXPECT_EQ(cardEntries(), before);
    EXPECT_TRUE(QFileInfo(card + QStringLiteral("/MYOPNIGH.GIF")).isDir());
    EXPECT_TRUE(QFileInfo(card + QStringLiteral("/myopday.gif")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(card + QStringLiteral("/gone.gif")));
}

TEST_F(Opening, MissingPictureIsMadeFromTheMonitorsTemplate)
{
    struct Case {
        QString monitor;
        int index;
        QString picture;
        QString prefix;
        QString templ;
        QSize size;
    };
    // MonitorType 1 and 2 lead to the _norm templates; 0 and a missing entry lead to the _wide
    // ones. The third row, with 0 and index 1, therefore expects myopday_wide.gif copied as
    // myopday.gif at 448 by 240.
    const Case cases[] = {
        {"MonitorType=1\n", 2, "myopnigh.gif", "[夜の", "myopnigh_norm.gif", {320, 240}},
        {"", 0, "myopmorn.gif", "[朝の", "myopmorn_wide.gif", {448, 240}},
        {"MonitorType=0\n", 1, "myopday.gif", "[昼の", "myopday_wide.gif", {448, 240}},
        {"MonitorType=2\n", 3, "myopmidn.gif", "[深夜の", "myopmidn_norm.gif", {320, 240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture.toStdString());
        setIni(c.monitor);
        rec.starts.clear();
        // Each template gets a mark after its end so the right one shows.
        const QByteArray templ = ReadAll(pf.file(c.templ)) + c.templ.toLatin1();
        // A GIF reader stops at the trailer byte, so the extra text does not keep the copy from
        // loading, yet it makes the byte comparison fail for a copy of another template.
        WriteAll(pf.file(c.templ), templ);
        ScriptedMsgBox msg;
        msg.answer(Vb::Yes);
        OpeningEdit(c.index);
        ASSERT_EQ(msg.count(), 1);
        EXPECT_EQ(msg.last().text, c.prefix + kQuestionTail);
        EXPECT_EQ(msg.last().style, Vb::YesNo | Vb::Question);
        EXPECT_EQ(msg.last().title, QStringLiteral("地点登録フォルダーの確認"));
        const QString made = card + QLatin1Char('/') + c.picture;
        EXPECT_EQ(ReadAll(made), templ);
        QImage img;
        ASSERT_TRUE(img.load(made, "GIF"));
        EXPECT_EQ(img.size(), c.size);
        // QFile::copy takes the source's permissions along, so a read-only template could give a
        // picture the editor cannot save.
        EXPECT_TRUE(QFileInfo(made).isWritable());
        expectEditorStartedWith(made);
    }
}

TEST_F(Opening, AnsweringNoCreatesNothing)
{
    setIni({});
    ScriptedMsgBox msg;
    msg.answer(Vb::No);
    OpeningEdit(0);
    EXPECT_EQ(msg.count(), 1);
    EXPECT_TRUE(cardEntries().isEmpty());
    EXPECT_TRUE(rec.starts.empty());
}

TEST_F(Opening, MissingTemplateReportsAndCreatesNothing)
{
    setIni(QStringLiteral("MonitorType=1\n"));
    ASSERT_TRUE(QFile::remove(pf.file(QStringLiteral("myopnigh_norm.gif"))));
    ScriptedMsgBox msg;
    // Yes answers the question whether to create the picture and OK the error that follows; the
    // editor must not be started for a picture that was never made.
    msg.answer(Vb::Yes).answer(Vb::OK);
    OpeningEdit(2);
    ASSERT_EQ(msg.count(), 2);
    EXPECT_EQ(msg.last().text,
              QStringLiteral("オープニング画像の新規作成に失敗しました。\rパスの設定とﾄﾞﾗｲﾌﾞ環境を確認して下さい。"));
    EXPECT_EQ(msg.last().style, Vb::Critical);
    EXPECT_EQ(msg.last().title, QStringLiteral("オープニング画像の新規作成エラー"));
    EXPECT_TRUE(cardEntries().isEmpty());
    EXPECT_TRUE(rec.starts.empty());
}

TEST_F(Opening, EditorStartFailureLeavesThePictureAlone)
{
    setIni({});
    const QString path = card + QStringLiteral("/myopmorn.gif");
    WriteAll(path, "mine");
    Services::SetLauncher([](const QString&, const QStringList&) { return false; });
    ScriptedMsgBox msg;
    msg.answer(Vb::OK);
    OpeningEdit(0);
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("GIFﾌｧｲﾙ編集ﾂｰﾙの起動に失敗しました。\r[") + editor + QStringLiteral(" \"") +
                                   path + QStringLiteral("\"]\r起動パスを確認して下さい。"));
    EXPECT_EQ(msg.last().style, Vb::Critical);
    EXPECT_EQ(msg.last().title, QStringLiteral("GIF編集ﾂｰﾙの起動エラー"));
    EXPECT_EQ(ReadAll(path), QByteArray("mine"));
    EXPECT_EQ(cardEntries(), QStringList{QStringLiteral("myopmorn.gif")});
}

TEST_F(Opening, CardFolderRules)
{
    // No editor configured: nothing at all, not even the folder change.
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + card + QStringLiteral("\n"));
    OpeningEdit(0);
    EXPECT_TRUE(rec.starts.empty());
    // CurCardPath still empty shows that the editor setting is checked before the card folder is
    // touched.
    EXPECT_TRUE(CurCardPath.isEmpty());

    // No card path: the program folder.
    pf.writeIni(QStringLiteral("[Settings]\nGifEditPath=") + editor + QStringLiteral("\n"));
    WriteAll(pf.file(QStringLiteral("myopday.gif")), "x");
    OpeningEdit(1);
    expectEditorStartedWith(pf.file(QStringLiteral("myopday.gif")));
    EXPECT_EQ(CurCardPath, Paths::AppPath());

    // A card folder that cannot be entered.
    rec.starts.clear();
    const QString bad = pf.file(QStringLiteral("no such card"));
    pf.writeIni(QStringLiteral("[Settings]\nGifEditPath=") + editor + QStringLiteral("\nCardPath=") + bad +
                QStringLiteral("\n"));
    ScriptedMsgBox msg;
    msg.answer(Vb::OK);
    OpeningEdit(1);
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("PCカードのパスが不正です。\r[") + bad +
                                   QStringLiteral("]\rパスの設定とﾄﾞﾗｲﾌﾞ環境を確認して下さい。"));
    EXPECT_EQ(msg.last().style, Vb::Critical);
    EXPECT_EQ(msg.last().title, QStringLiteral("PCカードのパスエラー"));
    // The rejected path stays in CurCardPath, but the folder is neither created nor replaced by
    // the program folder, and the editor is not started.
    EXPECT_EQ(CurCardPath, bad);
    EXPECT_TRUE(rec.starts.empty());
    EXPECT_FALSE(QFileInfo::exists(bad));
}

}  // namespace
