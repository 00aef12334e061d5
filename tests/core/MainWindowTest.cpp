/*
 * Drives the main window through start-up, file drops, menus and shutdown, with fake editors in
 * place of the real ones. The fakes note show, close and refuse in one shared log, so a test can
 * compare the order of events as a list. A file name reaches an editor through
 * General::CommandFile, which must be empty again afterwards. Closing the frame asks the open
 * editors in a fixed order and writes the placement once they have agreed. Settings come from a
 * temporary program folder and replies from a scripted message box, and flush() completes pending
 * window deletions before results are read.
 */
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "core/forms/MDIForm1.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/Twips.h"
#include "core/forms/WindowKit.h"
#include "core/forms/Windows.h"
#include "tests/core/FakeEditors.h"
#include "tests/support/CommonMenus.h"
#include "tests/support/Scripted.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

using Fakes::FakeEditor;
using Fakes::Log;
using TestSupport::ProgramFolder;
using TestSupport::ReadAll;
using TestSupport::ScriptedMsgBox;

namespace {

// Part of the expected text is the blank after the last bracket, and the lines are parted by
// carriage returns, as in the other message texts here.
const QString kGreeting = QStringLiteral(
    "初めまして、Trelliswick をご利用いただきありがとうございます。\r"
    "Trelliswick では\r"
    "DVDｶｰﾅﾋﾞｹﾞｰｼｮﾝで利用できるPCｶｰﾄﾞを編集することができます。\r\r"
    "まず始めに、環境設定を行って下さい。\r"
    "メニューバー： [ツール]-[環境設定] ");

// Deletions asked for with deleteLater() are not carried out by processEvents() outside a running
// event loop, so they are sent by name first. Handling them can post further events, hence three
// rounds. Without this, point() and trace() could still find a window that is on its way out.
void flush()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Resolves links, as the temporary folder may be reached through one. A folder that does not exist
// gives an empty string, so the comparison has meaning just for folders that are there.
QString canonical(const QString& p) { return QDir(p).canonicalPath(); }

// Base of the window tests: a program folder, scripted message replies and one frame at a time,
// with factories for fake windows registered around each test. The frame is not built in SetUp, so
// a test can write its settings first.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log().clear();
        registerEditors(false);
        Windows::Register(Windows::HenshinWave, [] { return new Fakes::FakeViewer(Windows::HenshinWave); });
    }
    void TearDown() override
    {
        // The frame and its child windows have to be gone before the factories are withdrawn, and
        // flush() completes the deletions. Names left registered would carry over to the next
        // test.
        frame.reset();
        flush();
        for (const QString& n : Windows::ShutdownOrder())
            Windows::Unregister(n);
    }
    void registerEditors(bool withMenus)
    {
        // withMenus is captured by value because the factory runs long after this call has
        // returned.
        Windows::Register(Windows::PointEditor, [withMenus] { return new FakeEditor(Windows::PointEditor, withMenus); });
        Windows::Register(Windows::TraceEditor, [withMenus] { return new FakeEditor(Windows::TraceEditor, withMenus); });
    }
    MDIForm1& makeFrame()
    {
        // The new frame is built before the old one is destroyed by the assignment, so a test that
        // starts twice resets the frame and flushes in between.
        frame = std::make_unique<MDIForm1>();
        return *frame;
    }
    void startUp(const QString& commandLine)
    {
        makeFrame().StartUp(commandLine);
        flush();
    }
    // Null while the editor is not open, which the tests use to tell which editors a start brought
    // up.
    static FakeEditor* point() { return WindowAs<FakeEditor>(Windows::PointEditor); }
    static FakeEditor* trace() { return WindowAs<FakeEditor>(Windows::TraceEditor); }
    // The active sub window is only the wrapper made by the MDI area; the editor is the widget
    // inside it.
    QWidget* activeChild() const
    {
        QMdiSubWindow* s = frame->MDIClient->activeSubWindow();
        return s ? s->widget() : nullptr;
    }
    QString setting(const char* key) const
    {
        return General::GetIniString(QStringLiteral("Settings"), QString::fromLatin1(key), QStringLiteral("<none>"),
                                     pf.ini());
    }

    ProgramFolder pf;
    ScriptedMsgBox msg;
    std::unique_ptr<MDIForm1> frame;
};

// ------------------------------------------------------------------ start-up

TEST_F(MainWindowTest, FirstRunGreetsCentresAndShowsBothEditors)
{
    msg.answer(Vb::OK);
    startUp(QString());

    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, kGreeting);
    EXPECT_EQ(msg.last().style, Vb::OKOnly | Vb::Information);
    EXPECT_EQ(msg.last().title, QStringLiteral("Trelliswick"));

    // Designed size, centred on the screen.
    const QRect scr = frame->screen()->geometry();
    EXPECT_EQ(frame->width(), Twips::ToPixels(MDIForm1::DesignedWidth));
    EXPECT_EQ(frame->height(), Twips::ToPixels(MDIForm1::DesignedHeight));
    // Half of the space left over goes to each side, in whole pixels; on a screen 1920 wide, a
    // frame 800 wide would start at 560.
    EXPECT_EQ(frame->pos(), QPoint(scr.x() + (scr.width() - frame->width()) / 2,
                                   scr.y() + (scr.height() - frame->height()) / 2));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Trelliswick"));

    // The track editor first, then the point editor, which ends up active.
    EXPECT_EQ(Log(), QStringList({QStringLiteral("show:Wendlock2"), QStringLiteral("show:Wendlock")}));
    ASSERT_TRUE(point() && trace());
    EXPECT_EQ(activeChild(), point());
    // Two steps up: the editor's parent is its sub window, and that one's parent is the viewport
    // of the MDI area.
    EXPECT_EQ(point()->parentWidget()->parentWidget(), frame->MDIClient->viewport());

    EXPECT_EQ(General::CurCardPath, pf.path());
    EXPECT_EQ(canonical(QDir::currentPath()), canonical(pf.path()));
    EXPECT_EQ(General::IniFilePath, pf.ini());
    EXPECT_FALSE(QFile::exists(pf.ini()));  // start-up writes nothing
}

TEST_F(MainWindowTest, BadCardPathFallsBackToTheProgramFolderOnce)
{
    const QString bad = pf.path() + QStringLiteral("/no/such/card");
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + bad + QStringLiteral("\n"));
    msg.answer(Vb::OK);
    startUp(QString());

    // One message in all: neither the first-run greeting nor a second report once the program
    // folder has taken over.
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("PCｶｰﾄﾞのパスが不正です。\r[") + bad +
                                   QStringLiteral("]\rパスの設定とﾄﾞﾗｲﾌﾞ環境を確認して下さい。"));
    EXPECT_EQ(msg.last().style, Vb::OKOnly | Vb::Critical);
    EXPECT_EQ(msg.last().title, QStringLiteral("PCカードのパスエラー"));
    EXPECT_EQ(General::CurCardPath, pf.path());
    EXPECT_EQ(canonical(QDir::currentPath()), canonical(pf.path()));
    // The editors come up once each, in the usual order.
    EXPECT_EQ(Log(), QStringList({QStringLiteral("show:Wendlock2"), QStringLiteral("show:Wendlock")}));
}

TEST_F(MainWindowTest, CommandLineChoosesTheEditor)
{
    struct Case {
        QString commandLine;  // "%1" = the card folder
        QStringList shown;
        QString pointOpens;   // what each editor took from CommandFile
        QString traceOpens;
        QString warning;      // empty: none
    };
    const QString card = pf.path() + QStringLiteral("/card");
    QDir().mkpath(card + QStringLiteral("/Point"));
    const QString pnt = card + QStringLiteral("/Point/A.PNT");
    const QString trb = card + QStringLiteral("/Trace/b.trb");
    const Case cases[] = {
        {QLatin1Char('"') + pnt + QLatin1Char('"'), {QStringLiteral("show:Wendlock")}, pnt, {}, {}},
        {pnt, {QStringLiteral("show:Wendlock")}, pnt, {}, {}},
        {trb, {QStringLiteral("show:Wendlock2")}, {}, trb, {}},
        // A trailing quote without a leading one still costs the first character.
        {QStringLiteral("x/c.trc\""), {QStringLiteral("show:Wendlock2")}, {}, QStringLiteral("/c.trc"), {}},
        {QStringLiteral("notes.txt"),
         {QStringLiteral("show:Wendlock2"), QStringLiteral("show:Wendlock")},
         {},
         {},
         QStringLiteral("コマンドライン引数が不正です。\rnotes.txt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine.toStdString());
        // General's values outlive a frame, so each row resets them and then sets the program
        // folder again before it starts.
        General::ResetForTest();
        Paths::SetAppPathForTest(pf.path());
        pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + card + QStringLiteral("\n"));
        Log().clear();
        msg.clear();
        if (!c.warning.isEmpty())
            msg.answer(Vb::OK);
        startUp(c.commandLine);

        if (c.warning.isEmpty()) {
            EXPECT_EQ(msg.count(), 0);
        } else {
            ASSERT_EQ(msg.count(), 1);
            EXPECT_EQ(msg.last().text, c.warning);
            EXPECT_EQ(msg.last().style, Vb::OKOnly | Vb::Exclamation);
        }
        EXPECT_EQ(Log(), c.shown);
        // An editor that did not open counts as having opened no file. In the notes.txt row both
        // are open and both must have an empty name.
        EXPECT_EQ(point() ? point()->openedFile : QString(), c.pointOpens);
        EXPECT_EQ(trace() ? trace()->openedFile : QString(), c.traceOpens);
        // The name must be used up by start-up, otherwise the next editor opened could take it
        // too.
        EXPECT_TRUE(General::CommandFile.isEmpty());
        EXPECT_EQ(canonical(QDir::currentPath()), canonical(card));
        frame.reset();
        flush();
    }
    msg.expectAllUsed();
}

TEST_F(MainWindowTest, ARelativeCommandLineFileIsTheLaunchFoldersFile)
{
    const QString card = pf.path() + QStringLiteral("/card");
    const QString launch = canonical(pf.path()) + QStringLiteral("/launch");
    QDir().mkpath(card);
    QDir().mkpath(launch + QStringLiteral("/sub"));
    struct Case {
        QString commandLine;
        QString pointOpens;
        QString traceOpens;
    };
    // The third row shows a backslash read as a separator and the leading ./ dropped, so the name
    // becomes sub/z.pnb below the launch folder. In the second row the quotes are gone from the
    // resolved name.
    const Case cases[] = {
        {QStringLiteral("x.PNT"), launch + QStringLiteral("/x.PNT"), {}},
        {QStringLiteral("\"sub/y.trb\""), {}, launch + QStringLiteral("/sub/y.trb")},
        {QStringLiteral("./sub\\z.pnb"), launch + QStringLiteral("/sub/z.pnb"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine.toStdString());
        pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + card + QStringLiteral("\n"));
        // This has to be the current folder at the moment StartUp runs, since start-up itself
        // moves on to the card folder; a name resolved after that would point into the card.
        ASSERT_TRUE(QDir::setCurrent(launch));
        startUp(c.commandLine);
        EXPECT_EQ(msg.count(), 0);
        EXPECT_EQ(point() ? point()->openedFile : QString(), c.pointOpens);
        EXPECT_EQ(trace() ? trace()->openedFile : QString(), c.traceOpens);
        // The card folder is entered all the same.
        EXPECT_EQ(canonical(QDir::currentPath()), canonical(card));
        frame.reset();
        flush();
    }
}

TEST_F(MainWindowTest, StoredPlacementAndNoneMix)
{
    // Each of the four values is judged by itself: a number is used, NONE asks for centring in
    // that direction, and abc counts as a number that reads 0.
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=.\nMDILeft=1440\nMDITop=NONE\nMDIWidth=7200\nMDIHeight=abc\n"));
    Paths::SetAppPathForTest(pf.path());
    startUp(QString());
    const QRect scr = frame->screen()->geometry();
    const int designedHeight = Twips::ToPixels(MDIForm1::DesignedHeight);
    // With 1440 twips to the inch this is 96 pixels at 96 dpi, and the width of 7200 further down
    // is 480.
    EXPECT_EQ(frame->x(), Twips::ToPixels(1440));
    // Centred with the height the frame had before the stored one applied.
    EXPECT_EQ(frame->y(), scr.y() + (scr.height() - designedHeight) / 2);
    EXPECT_EQ(frame->width(), Twips::ToPixels(7200));
    // Not a number reads as 0; the window system keeps it at its least height.
    EXPECT_LT(frame->height(), designedHeight);
}

TEST_F(MainWindowTest, MapAutoViewShowsTheActiveEditorsMap)
{
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=.\nMapAutoView=1\n"));
    startUp(QString());
    ASSERT_TRUE(point() && trace());
    // The point editor is shown last and so is the active one; its map opens and the other's does
    // not.
    EXPECT_EQ(point()->mapViewClicks, 1);
    EXPECT_EQ(trace()->mapViewClicks, 0);
    frame.reset();
    flush();

    // Only the track editor loaded: its map.
    startUp(QStringLiteral("a.TRC"));
    ASSERT_TRUE(trace());
    EXPECT_EQ(point(), nullptr);
    EXPECT_EQ(trace()->mapViewClicks, 1);
    frame.reset();
    flush();

    // Switched off: no map.
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=.\nMapAutoView=0\n"));
    startUp(QString());
    EXPECT_EQ(point()->mapViewClicks, 0);
}

// -------------------------------------------------------------------- drops

TEST_F(MainWindowTest, DropRules)
{
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=.\n"));
    startUp(QString());
    // Kept to compare identity: the same pointer later means the editor was left open and not
    // closed and made again.
    FakeEditor* first = point();
    ASSERT_TRUE(first);

    // Two files: the warning, nothing else.
    msg.answer(Vb::OK);
    Log().clear();
    frame->DropFiles({QStringLiteral("/x/a.PNT"), QStringLiteral("/x/b.PNT")});
    flush();
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text, QStringLiteral("ドラック＆ドロップで利用できるファイルは１つです。"));
    EXPECT_EQ(msg.last().style, Vb::OKOnly | Vb::Exclamation);
    EXPECT_EQ(point(), first);
    EXPECT_TRUE(Log().isEmpty());

    // A picture: nothing at all, and no stale file is left behind.
    frame->DropFiles({QStringLiteral("/x/pic.gif")});
    flush();
    EXPECT_EQ(msg.count(), 1);
    EXPECT_EQ(point(), first);
    EXPECT_TRUE(General::CommandFile.isEmpty());
    EXPECT_TRUE(Log().isEmpty());

    // A point file: the editor is closed and comes back with that file.
    frame->DropFiles({QStringLiteral("/x/Drop.PNT")});
    flush();
    ASSERT_TRUE(point());
    EXPECT_NE(point(), first);
    EXPECT_EQ(point()->openedFile, QStringLiteral("/x/Drop.PNT"));
    // An open editor is not given the file directly; it is closed first, and a new one takes the
    // name from CommandFile when it is shown.
    EXPECT_EQ(Log(), QStringList({QStringLiteral("close:Wendlock"), QStringLiteral("show:Wendlock")}));
    EXPECT_TRUE(General::CommandFile.isEmpty());

    // Unsaved changes kept: the editor stays as it was and the file is dropped.
    FakeEditor* dirty = point();
    dirty->updateFlg = true;
    dirty->refuseClose = true;
    Log().clear();
    frame->DropFiles({QStringLiteral("/x/Other.pnb")});
    flush();
    EXPECT_EQ(point(), dirty);
    EXPECT_EQ(dirty->openedFile, QStringLiteral("/x/Drop.PNT"));
    // A refused close must clear the name as well, or the next editor to open could load a file
    // whose drop had already been turned down.
    EXPECT_TRUE(General::CommandFile.isEmpty());
    EXPECT_EQ(Log(), QStringList({QStringLiteral("refuse:Wendlock")}));

    // A web address is no file: nothing changes, nothing is said.
    {
        QMimeData data;
        data.setUrls({QUrl(QStringLiteral("http://www.example.com/a.PNT"))});
        // A real drop event goes through the frame's own event handling, unlike the direct
        // DropFiles calls above. The http address has no local file name, so the log still holds
        // just the earlier refusal.
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(frame.get(), &drop);
        flush();
        EXPECT_EQ(point(), dirty);
        EXPECT_EQ(Log(), QStringList({QStringLiteral("refuse:Wendlock")}));
        EXPECT_TRUE(General::CommandFile.isEmpty());
    }

    // A track file goes to the track editor.
    Log().clear();
    frame->DropFiles({QStringLiteral("/x/t.trc")});
    flush();
    ASSERT_TRUE(trace());
    EXPECT_EQ(trace()->openedFile, QStringLiteral("/x/t.trc"));
    // The point editor still refuses to close, yet the log does not show it being asked: a drop
    // concerns only the editor for that kind of file.
    EXPECT_EQ(Log(), QStringList({QStringLiteral("close:Wendlock2"), QStringLiteral("show:Wendlock2")}));
    msg.expectAllUsed();
}

// ----------------------------------------------------------------- shutdown

TEST_F(MainWindowTest, RefusingEditorKeepsTheProgramRunningAndWritesNothing)
{
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=.\n"));
    startUp(QString());
    // The file is compared byte for byte, so even a placement entry written before the refusal
    // would show.
    const QByteArray before = ReadAll(pf.ini());
    point()->updateFlg = true;
    point()->refuseClose = true;
    Log().clear();

    // close() returns false when the close event was ignored, which is how the refusal of one
    // editor reaches the frame's caller.
    EXPECT_FALSE(frame->close());
    flush();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(ReadAll(pf.ini()), before);
    // The track editor was never asked.
    EXPECT_EQ(Log(), QStringList({QStringLiteral("refuse:Wendlock")}));
    EXPECT_TRUE(point() && trace());
}

TEST_F(MainWindowTest, NormalShutdownClosesInOrderAndWritesPlacementInTwips)
{
    // All four values are multiples of 15, the twips in one pixel at 96 dpi: 1500 gives 100 pixels
    // and 9000 gives 600, so nothing is lost in rounding on the way back.
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=.\nMDILeft=1500\nMDITop=1200\nMDIWidth=9000\nMDIHeight=6000\n"));
    startUp(QString());
    Windows::Show(Windows::HenshinWave);
    // Not a registered window, so the shutdown order does not name it. It frees itself on closing,
    // and the loop at the end fails if it is still visible.
    auto* stray = new QWidget;  // some other window of the program
    stray->setAttribute(Qt::WA_DeleteOnClose);
    stray->show();
    flush();
    const QPoint pos = frame->pos();
    const QSize size = frame->size();
    Log().clear();

    EXPECT_TRUE(frame->close());
    flush();
    EXPECT_EQ(Log(), QStringList({QStringLiteral("close:Wendlock"), QStringLiteral("close:Wendlock2"),
                                  QStringLiteral("close:HenshinWave")}));
    EXPECT_EQ(setting("MDILeft"), QString::number(Twips::FromPixels(pos.x())));
    EXPECT_EQ(setting("MDITop"), QString::number(Twips::FromPixels(pos.y())));
    EXPECT_EQ(setting("MDIWidth"), QString::number(Twips::FromPixels(size.width())));
    EXPECT_EQ(setting("MDIHeight"), QString::number(Twips::FromPixels(size.height())));
    // Round trip at 96 dpi: the values read back as they were stored.
    if (Twips::dpi() == 96.0) {
        EXPECT_EQ(setting("MDILeft"), QStringLiteral("1500"));
        EXPECT_EQ(setting("MDIWidth"), QStringLiteral("9000"));
    }
    EXPECT_EQ(point(), nullptr);
    EXPECT_EQ(trace(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
}

// -------------------------------------------------------------- status bar

TEST_F(MainWindowTest, StatusBarPanelsByKey)
{
    MDIForm1& f = makeFrame();
    EXPECT_EQ(f.StatusBar1->panelTip(QStringLiteral("Message")), QStringLiteral("ガイダンスメッセージを表示します。"));
    EXPECT_EQ(f.StatusBar1->panelTip(QStringLiteral("EditType")), QStringLiteral("現在のデータ種別を表示します。"));
    Windows::SetMainStatusBar(QStringLiteral("EditType"), QStringLiteral("地点登録"),
                              QStringLiteral("地点登録データを編集します。"));
    EXPECT_EQ(f.StatusBar1->panelText(QStringLiteral("EditType")), QStringLiteral("地点登録"));
    EXPECT_EQ(f.StatusBar1->panelTip(QStringLiteral("EditType")), QStringLiteral("地点登録データを編集します。"));
    // An empty tip leaves the tip; an unknown key changes nothing.
    f.SetStatusBar(QStringLiteral("EditType"), QStringLiteral("走行軌跡"), QString());
    EXPECT_EQ(f.StatusBar1->panelText(QStringLiteral("EditType")), QStringLiteral("走行軌跡"));
    EXPECT_EQ(f.StatusBar1->panelTip(QStringLiteral("EditType")), QStringLiteral("地点登録データを編集します。"));
    f.SetStatusBar(QStringLiteral("Nothing"), QStringLiteral("x"), QStringLiteral("y"));
    // Still empty: text for an unknown key must not land in another panel.
    EXPECT_EQ(f.StatusBar1->panelText(QStringLiteral("Message")), QString());
    f.SetStatusBarEnable(QStringLiteral("EditType"), false);
    EXPECT_FALSE(f.StatusBar1->panel(QStringLiteral("EditType"))->isEnabled());
}

// -------------------------------------------------------------------- menus

TEST_F(MainWindowTest, FrameMenuItemsCaptionsAndShortcuts)
{
    MDIForm1& f = makeFrame();
    struct Item {
        const char* name;
        QString caption;
        bool enabled;
    };
    // Captions are compared character by character, half-width kana and & marks included. A number
    // in brackets is part of the name and tells items of one group apart, as in
    // Tool_Opening_Edit(3).
    const Item items[] = {
        {"mnuFile", QStringLiteral("ﾌｧｲﾙ(&F)"), true},
        {"mnuFile_Point", QStringLiteral("地点登録データを新規作成(&P)..."), true},
        {"mnuFile_Rout", QStringLiteral("ルートデータ(を新規作成&R)..."), false},
        {"mnuFile_Rout_Open", QStringLiteral("ルートデータ(を新規作成&R)..."), false},
        {"mnuFile_Exit", QStringLiteral("Wendlockerを終了します。"), true},
        {"Tool_Menu", QStringLiteral("ﾂｰﾙ(&T)"), true},
        {"Tool_Opning", QStringLiteral("ｵｰﾌﾟﾆﾝｸﾞ画面の編集"), true},
        {"Tool_Opening_Edit(3)", QStringLiteral("深夜のｵｰﾌﾟﾆﾝｸﾞ..."), true},
        {"Tool_MapFan", QStringLiteral("MapFanの起動(&M)"), true},
        {"Tool_Atras", QStringLiteral("ProAtrasの起動(&A)..."), true},
        {"Tool_Kiseki", QStringLiteral("軌跡変換 by Ardley氏(&K)..."), true},
        {"Tool_BinEdit", QStringLiteral("ﾊﾞｲﾅﾘｨｴﾃﾞｨﾀを起動(&B)..."), true},
        {"Tool_FileMent", QStringLiteral("地点登録ﾌｧｲﾙの保守(&F)..."), true},
        {"Tool_Config", QStringLiteral("環境設定(&C)..."), true},
        {"mnuOver", QStringLiteral("ｵｰﾊﾞｰﾚｲ(&O)"), true},
        {"mnuOver_02", QStringLiteral("Holiday Drive Partner(東)(&2)"), true},
        {"mnuOver_04_View", QStringLiteral("地点表示(&V)"), true},
        {"mnuOver_01_Wave", QStringLiteral("音声確認(&V)"), true},
        {"mnuWindow", QStringLiteral("ｳｨﾝﾄﾞｳ(&W)"), true},
        {"mnuWundow_Command(0)", QStringLiteral("上下に並べて表示(&H)"), true},
        {"mnuWundow_Command(3)", QStringLiteral("ｱｲｺﾝの整列(&I)"), true},
        {"Help_Menu", QStringLiteral("ﾍﾙﾌﾟ(&H)"), true},
        {"Help_HP", QStringLiteral("Kestrane Webﾍﾟｰｼﾞ(&H)..."), true},
        {"Help_QA", QStringLiteral("このｿﾌﾄのWebﾍﾟｰｼﾞ(&Q)"), true},
        {"Help_Mail", QStringLiteral("Kestraneに問い合わせ(&M)..."), true},
        {"Help_About", QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)..."), true},
    };
    for (const Item& it : items) {
        QAction* a = MenuFactory::Item(f.FrameMenuBar(), QString::fromLatin1(it.name));
        ASSERT_TRUE(a) << it.name;
        EXPECT_EQ(a->text(), it.caption) << it.name;
        EXPECT_EQ(a->isEnabled(), it.enabled) << it.name;
    }
    EXPECT_EQ(MenuFactory::Item(f.FrameMenuBar(), QStringLiteral("Help_Index"))->shortcut(), QKeySequence(Qt::Key_F1));
    // The frame has its launch items directly in the tool menu.
    EXPECT_EQ(MenuFactory::Item(f.FrameMenuBar(), QStringLiteral("Tool_MapFan_Menu")), nullptr);
    QStringList top;
    for (QAction* a : f.FrameMenuBar()->actions())
        top.append(a->objectName());
    EXPECT_EQ(top, QStringList({QStringLiteral("mnuFile"), QStringLiteral("Tool_Menu"), QStringLiteral("mnuOver"),
                                QStringLiteral("mnuWindow"), QStringLiteral("Help_Menu")}));
}

TEST_F(MainWindowTest, FileMenuShowsAndOpensThroughTheEditors)
{
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=.\n"));
    // Shown without StartUp, so no editor is open and the menu items have to bring them up.
    makeFrame().show();
    frame->mnuFile_Kiseki->trigger();
    flush();
    ASSERT_TRUE(trace());
    EXPECT_EQ(point(), nullptr);
    frame->mnuFile_Point_Open->trigger();
    flush();
    ASSERT_TRUE(point());
    // The open item does two things: it shows the point editor and then sets off that editor's own
    // command for opening a file, counted here.
    EXPECT_EQ(point()->dataFileOpens, 1);
    EXPECT_EQ(activeChild(), point());
    // Showing an open editor brings it forward instead of making another.
    FakeEditor* t = trace();
    frame->mnuFile_Kiseki->trigger();
    flush();
    EXPECT_EQ(trace(), t);
    EXPECT_EQ(activeChild(), t);
    // The exit item unloads the frame like its close box.
    frame->mnuFile_Exit->trigger();
    flush();
    EXPECT_FALSE(frame->isVisible());
    // Opening and using the editors writes no placement, so its presence shows that the exit item
    // took the full path through shutdown.
    EXPECT_NE(setting("MDILeft"), QStringLiteral("<none>"));
}

TEST_F(MainWindowTest, ActiveChildMenusReplaceTheFrameMenus)
{
    // SetUp has registered a point editor without menus; it is withdrawn and replaced by one that
    // has them, before start-up makes the window.
    Windows::Unregister(Windows::PointEditor);
    Windows::Register(Windows::PointEditor, [] { return new FakeEditor(Windows::PointEditor, true); });
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=.\n"));
    startUp(QString());
    ASSERT_EQ(activeChild(), point());
    QMenuBar* bar = frame->FrameMenuBar();
    auto names = [bar] {
        QStringList l;
        for (QAction* a : bar->actions())
            l.append(a->objectName());
        return l;
    };
    const QStringList childMenus = {QStringLiteral("File_Menu"), QStringLiteral("Tool_Menu"), QStringLiteral("mnuOver"),
                                    QStringLiteral("mnuWindow"), QStringLiteral("Help_Menu")};
    // The point editor's own menus are in the frame's bar, its own bar hidden.
    EXPECT_EQ(names(), childMenus);
    // The same action object, not a copy, stands in both bars, so a change to the editor's menu
    // shows in the frame at once.
    EXPECT_EQ(bar->actions().front(), point()->menuBar()->actions().front());
    EXPECT_FALSE(point()->menuBar()->isVisible());
    // The child's map items stand in their submenus.
    EXPECT_TRUE(MenuFactory::Item(point(), QStringLiteral("Tool_MapFan_Active")));
    EXPECT_TRUE(MenuFactory::Item(point(), QStringLiteral("Tool_Atras_Menu")));

    // The track editor has no menus of its own: the frame's come back.
    frame->MDIClient->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(trace()->parentWidget()));
    flush();
    EXPECT_EQ(names().front(), QStringLiteral("mnuFile"));
    EXPECT_FALSE(bar->actions().contains(point()->menuBar()->actions().front()));
    // (The bar is hidden only while the menus are swapped.)
    EXPECT_TRUE(bar->isVisible());
    // A width above zero shows that the bar has been laid out again after the swap; names alone
    // would not tell.
    EXPECT_GT(bar->actionGeometry(bar->actions().front()).width(), 0);

    // Back to the point editor, then it closes: the frame's menus again.
    frame->MDIClient->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(point()->parentWidget()));
    flush();
    EXPECT_EQ(names(), childMenus);
    Windows::Unload(Windows::PointEditor);
    flush();
    EXPECT_EQ(names().front(), QStringLiteral("mnuFile"));
    EXPECT_EQ(names().size(), 5);
}

TEST_F(MainWindowTest, WindowArrangementsByItem)
{
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=.\n"));
    startUp(QString());
    frame->resize(900, 700);
    flush();
    const QRect room = frame->MDIClient->viewport()->rect();
    QMdiSubWindow* a = qobject_cast<QMdiSubWindow*>(point()->parentWidget());
    QMdiSubWindow* b = qobject_cast<QMdiSubWindow*>(trace()->parentWidget());
    auto item = [this](int i) {
        return MenuFactory::Item(frame->FrameMenuBar(), WindowKit::Indexed(QStringLiteral("mnuWundow_Command"), i));
    };

    item(0)->trigger();  // one above the other
    EXPECT_EQ(a->width(), room.width());
    EXPECT_EQ(b->width(), room.width());
    EXPECT_EQ(a->height() + b->height(), room.height());
    EXPECT_NE(a->y(), b->y());
    EXPECT_EQ(a->x(), b->x());

    item(1)->trigger();  // side by side
    EXPECT_EQ(a->height(), room.height());
    EXPECT_EQ(a->width() + b->width(), room.width());
    EXPECT_NE(a->x(), b->x());
    EXPECT_EQ(a->y(), b->y());

    item(2)->trigger();  // cascaded: each one down and to the right of the other
    EXPECT_NE(a->pos(), b->pos());
    // Which window comes first is left open; the test only demands that the one further right is
    // also further down.
    EXPECT_EQ(a->x() < b->x(), a->y() < b->y());

    // Minimised windows line up along the bottom.
    a->showMinimized();
    b->showMinimized();
    flush();
    item(3)->trigger();
    EXPECT_EQ(a->geometry().bottom(), room.bottom());
    EXPECT_EQ(b->geometry().bottom(), room.bottom());
    EXPECT_NE(a->x(), b->x());
}

TEST_F(MainWindowTest, HelpIndexOpensTheHelpPageWhateverItsCase)
{
    TestSupport::ServiceRecorder rec;
    MDIForm1& f = makeFrame();
    // After this the page exists only under a name in another case, so on a case-sensitive disk a
    // fixed name would not find it. The address opened must carry the name as it is on disk.
    QFile::rename(pf.file(QStringLiteral("Wendlock.html")), pf.file(QStringLiteral("WENDLOCK.HTML")));
    MenuFactory::Item(f.FrameMenuBar(), QStringLiteral("Help_Index"))->trigger();
    EXPECT_EQ(rec.urls, QStringList({pf.file(QStringLiteral("WENDLOCK.HTML"))}));
    // No help page: nothing is opened and nothing is said.
    QFile::remove(pf.file(QStringLiteral("WENDLOCK.HTML")));
    MenuFactory::Item(f.FrameMenuBar(), QStringLiteral("Help_Index"))->trigger();
    EXPECT_EQ(rec.urls.size(), 1);
}

TEST(HelpPage, ShippedPageIsJapaneseUtf8)
{
    const QByteArray page = ReadAll(QStringLiteral(TRELLIS_SOURCE_DIR "/data/Wendlock.html"));
    ASSERT_FALSE(page.isEmpty());
    // fromUtf8() puts replacement characters where bytes are not valid UTF-8, so a page saved in
    // another encoding would fail the search for the Japanese text below.
    const QString text = QString::fromUtf8(page);
    EXPECT_TRUE(text.contains(QStringLiteral("Marrowfen.INI")));
    EXPECT_TRUE(text.contains(QStringLiteral("PC カード")));
    EXPECT_TRUE(text.contains(QStringLiteral("charset=\"UTF-8\"")) || text.contains(QStringLiteral("charset=UTF-8")));
}

// ----------------------------------------------------------- tool enabling

class ToolEnablingTest : public MainWindowTest {
protected:
    QAction* item(const char* name) { return MenuFactory::Item(frame->FrameMenuBar(), QString::fromLatin1(name)); }
    // Replaces the whole file, so a path not named in body counts as not set from the next check
    // on.
    void settings(const QString& body) { pf.writeIni(QStringLiteral("[Settings]\n") + body); }
    // A folder below the program folder plays the part of the system folder where the marker files
    // are looked for.
    QString sys(const char* name) { return pf.path() + QStringLiteral("/system/") + QString::fromLatin1(name); }
};

TEST_F(ToolEnablingTest, FrameToolItemsFollowPathsAndMarkerFiles)
{
    makeFrame();
    const QString mapFanDir = pf.path() + QStringLiteral("/MapFan");
    QDir().mkpath(mapFanDir);
    const QString mapFanExe = mapFanDir + QStringLiteral("/MapFan.exe");
    ASSERT_TRUE(QFile::exists(sys("ipcmap32.ocx")));
    ASSERT_TRUE(QFile::exists(sys("patlsctr.ocx")));

    // Until the settings dialog has closed everything keeps its designed state.
    for (const char* n : {"Tool_MapFan", "Tool_Atras", "Tool_Kiseki", "Tool_BinEdit", "Tool_Opning"})
        EXPECT_TRUE(item(n)->isEnabled()) << n;

    // No paths at all: the tool items go off, the map items keep their state.
    settings(QString());
    // Check_Tool has to read the settings again at each call, as the test changes the file and
    // calls it once more on the same frame.
    frame->Check_Tool();
    EXPECT_FALSE(item("Tool_Kiseki")->isEnabled());
    EXPECT_FALSE(item("Tool_BinEdit")->isEnabled());
    EXPECT_FALSE(item("Tool_Opning")->isEnabled());
    // A map item whose program has no path is skipped, not switched off; it keeps whatever state
    // the last check gave it.
    EXPECT_TRUE(item("Tool_MapFan")->isEnabled());
    EXPECT_TRUE(item("Tool_Atras")->isEnabled());

    // Every path set, the marker files in the system folder.
    settings(QStringLiteral("KisekiPath=/opt/k.exe\nBinEditPath=/opt/b.exe\nGifEditPath=/opt/g.exe\nMapFanPath=") +
             mapFanExe + QStringLiteral("\nProAtrasPath=/opt/pa.exe\n"));
    frame->Check_Tool();
    for (const char* n : {"Tool_MapFan", "Tool_Atras", "Tool_Kiseki", "Tool_BinEdit", "Tool_Opning"})
        EXPECT_TRUE(item(n)->isEnabled()) << n;

    // Without the marker files: ipcaddr.ocx beside MapFan alone does not do.
    QFile::remove(sys("ipcmap32.ocx"));
    QFile::remove(sys("patlsctr.ocx"));
    TestSupport::WriteAll(mapFanDir + QStringLiteral("/IPCADDR.OCX"), "x");
    frame->Check_Tool();
    EXPECT_FALSE(item("Tool_MapFan")->isEnabled());
    EXPECT_FALSE(item("Tool_Atras")->isEnabled());
    EXPECT_TRUE(item("Tool_Kiseki")->isEnabled());

    // The marker found whatever its case.
    TestSupport::WriteAll(sys("IPCMAP32.OCX"), "x");
    frame->Check_MapTool();
    // Only the MapFan marker is back, so only that item returns; ProAtras still lacks its own.
    EXPECT_TRUE(item("Tool_MapFan")->isEnabled());
    EXPECT_FALSE(item("Tool_Atras")->isEnabled());

    // Paths emptied again: the map items keep the state they had.
    settings(QStringLiteral("KisekiPath=/opt/k.exe\n"));
    frame->Check_Tool();
    EXPECT_TRUE(item("Tool_MapFan")->isEnabled());
    EXPECT_FALSE(item("Tool_Atras")->isEnabled());
    EXPECT_FALSE(item("Tool_BinEdit")->isEnabled());
}

TEST_F(ToolEnablingTest, ChildWindowRulesCoverTheSubmenus)
{
    // A child window's menus as the factory makes them, with a pop-up copy.
    QWidget window;
    // The bar is a stack object with a parent. Declared after window, it is destroyed first and
    // takes itself off the parent's child list; the other way round the parent would try to delete
    // an object it does not own.
    QMenuBar bar(&window);
    MenuFactory::ToolOptions tools;
    tools.mapItems = MenuFactory::MapItems::SubmenusWithMapView;
    MenuFactory::AddCommonMenus(&bar, &window, tools);
    QMenu popup(&window);
    // The copy differs in the prefix alone, which gives names such as mnuPopup_Tool_MapFan_Menu
    // and lets both sets live under one window without clashing.
    MenuFactory::ToolOptions popupTools = tools;
    popupTools.prefix = QStringLiteral("mnuPopup_");
    MenuFactory::FillToolMenu(&popup, &window, popupTools);
    // A missing item is recorded as a failure and counts as off, so the test goes on without using
    // a null pointer.
    auto on = [&window](const char* n) {
        QAction* a = MenuFactory::Item(&window, QString::fromLatin1(n));
        EXPECT_TRUE(a) << n;
        return a && a->isEnabled();
    };
    EXPECT_EQ(MenuFactory::Item(&window, QStringLiteral("Tool_MapFan"))->text(), QStringLiteral("MapFanの起動(&M)"));
    EXPECT_EQ(MenuFactory::Item(&window, QStringLiteral("Tool_MapFan_Menu"))->text(), QStringLiteral("MapFan"));
    EXPECT_EQ(MenuFactory::Item(&window, QStringLiteral("Tool_Atras_Map"))->text(),
              QStringLiteral("ProAtrasの地図表示(&P)..."));

    // No map paths: both submenus off.
    settings(QString());
    // Here a missing path switches the submenus off, unlike the frame's direct items, which are
    // then left as they are.
    MenuFactory::MapToolState s = MenuFactory::CheckTool(&window);
    EXPECT_FALSE(s.mapFan || s.atras);
    EXPECT_FALSE(on("Tool_MapFan_Menu"));
    EXPECT_FALSE(on("Tool_Atras_Menu"));
    EXPECT_TRUE(on("mnuPopup_Tool_MapFan_Menu"));  // the pop-up copy is its own

    // Paths set and the controls present: submenus and map items on.
    settings(QStringLiteral("MapFanPath=/opt/mf/MapFan.exe\nProAtrasPath=/opt/pa.exe\n"));
    // The returned state tells for each map program whether its path and control were both found,
    // and the items must agree with it.
    s = MenuFactory::CheckMapTool(&window);
    EXPECT_TRUE(s.mapFan && s.atras);
    for (const char* n : {"Tool_MapFan_Menu", "Tool_MapFan_Active", "Tool_MapFan", "Tool_Atras_Menu", "Tool_Atras_Map",
                          "Tool_Atras"})
        EXPECT_TRUE(on(n)) << n;

    // The ProAtlas control missing: its submenu, launch and map items off ...
    QFile::remove(sys("patlsctr.ocx"));
    QFile::remove(sys("ipcmap32.ocx"));
    s = MenuFactory::CheckMapTool(&window);
    EXPECT_FALSE(s.mapFan || s.atras);
    for (const char* n : {"Tool_MapFan_Menu", "Tool_MapFan_Active", "Tool_Atras_Menu", "Tool_Atras_Map", "Tool_Atras"})
        EXPECT_FALSE(on(n)) << n;
    EXPECT_TRUE(on("Tool_MapFan"));  // the MapFan launch item itself is never touched

    // ... and the ProAtlas launch item comes back once the check passes.
    TestSupport::WriteAll(sys("patlsctr.ocx"), "x");
    MenuFactory::CheckMapTool(&window);
    EXPECT_TRUE(on("Tool_Atras_Menu"));
    EXPECT_TRUE(on("Tool_Atras_Map"));
    EXPECT_TRUE(on("Tool_Atras"));

    // The same rules on the pop-up copy by its prefix.
    MenuFactory::CheckMapTool(&window, QStringLiteral("mnuPopup_"));
    // ipcmap32.ocx is still gone and patlsctr.ocx is back, so in the copy, too, the MapFan submenu
    // is off and the ProAtras map item is on.
    EXPECT_FALSE(on("mnuPopup_Tool_MapFan_Menu"));
    EXPECT_TRUE(on("mnuPopup_Tool_Atras_Map"));

}

TEST_F(ToolEnablingTest, MapWindowsCarryNoLaunchItems)
{
    QWidget window;
    QMenuBar bar(&window);
    MenuFactory::ToolOptions tools;
    // A menu built without map items and without the binary editor has no such actions at all, not
    // just disabled ones.
    tools.mapItems = MenuFactory::MapItems::None;
    tools.binEdit = false;
    MenuFactory::AddToolMenu(&bar, &window, tools);
    EXPECT_EQ(MenuFactory::Item(&window, QStringLiteral("Tool_MapFan")), nullptr);
    EXPECT_EQ(MenuFactory::Item(&window, QStringLiteral("Tool_MapFan_Menu")), nullptr);
    EXPECT_EQ(MenuFactory::Item(&window, QStringLiteral("Tool_BinEdit")), nullptr);
    settings(QStringLiteral("KisekiPath=/opt/k.exe\n"));
    MenuFactory::CheckTool(&window);  // missing items are skipped
    EXPECT_TRUE(MenuFactory::Item(&window, QStringLiteral("Tool_Kiseki"))->isEnabled());
    // No GifEditPath is set, so the opening-picture item goes off in the same pass that leaves
    // Kiseki on.
    EXPECT_FALSE(MenuFactory::Item(&window, QStringLiteral("Tool_Opning"))->isEnabled());
}

}  // namespace

TEST_F(MainWindowTest, CommonMenuItemsDoWhatTheirTableSays)
{
    MDIForm1& f = makeFrame();
    f.show();
    // The checks live in the test support and are given a program folder and a bar; here they run
    // on the frame's own bar, with no editor open.
    TestSupport::CheckCommonMenuItems(pf, f.FrameMenuBar());
}
