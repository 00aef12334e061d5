/*
 * Tests classCommDlg in two ways: with a ScriptedFileDialog that answers in place of a window and
 * records each request, and with the real Qt dialog operated from a timer. For the real one,
 * RealDialog removes the installed handler for the length of a test and WhenDialogShows queues the
 * code that will act as the user. It has to be called before ShowOpen or ShowSave, because those
 * return only after the dialog has closed. The static filter and extension helpers are also tested
 * by themselves, as are the Japanese texts of Qt's own widgets.
 */
#include "core/forms/WidgetServices.h"
#include "core/forms/classCommDlg.h"
#include "tests/support/Scripted.h"
#include "tests/support/ScriptedFileDialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QListView>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

using TestSupport::ProgramFolder;
using TestSupport::ScriptedFileDialog;
using TestSupport::WriteAll;

// A filter is a chain of description|pattern pairs, and each pair becomes one entry in the form Qt
// expects.
TEST(FileDialog, FiltersBecomeTypeBoxEntries)
{
    struct Case { QString filter; QStringList entries; };
    // Semicolons between patterns become blanks, and *.* becomes a plain *, which also matches
    // names without a dot. A pattern shown in the description is replaced by the one from the
    // filter, so (*.CSV) turns into (*.csv). An empty filter gives no entries.
    const Case cases[] = {
        {QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ(*.trc)|*.trc|すべてのﾌｧｲﾙ (*.*)|*.*"),
         {QStringLiteral("ﾃﾞｰﾀﾌｧｲﾙ(*.trc)"), QStringLiteral("すべてのﾌｧｲﾙ (*)")}},
        {QStringLiteral("基本ﾌｧｲﾙ(Sam2.htm)|Sam2.htm"), {QStringLiteral("基本ﾌｧｲﾙ(Sam2.htm)")}},
        {QStringLiteral("地点|*.pnt;*.pnb"), {QStringLiteral("地点 (*.pnt *.pnb)")}},
        // A description holding its pattern shows it once, in any letter case.
        {QStringLiteral("地点データ (*.pnt)|*.pnt"), {QStringLiteral("地点データ (*.pnt)")}},
        {QStringLiteral("CSV (*.CSV) |*.csv"), {QStringLiteral("CSV (*.csv)")}},
        // One that holds another pattern keeps it and gets its own.
        {QStringLiteral("ﾃｷｽﾄ(*.txt)|*.csv"), {QStringLiteral("ﾃｷｽﾄ(*.txt) (*.csv)")}},
        {QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classCommDlg::NameFilters(c.filter), c.entries) << c.filter.toStdString();
}

// The extension may be given with or without its dot. Only a dot in the file name itself counts as
// an extension, so the folder /d.x does not stop out from becoming out.csv. An empty default adds
// nothing.
TEST(FileDialog, DefaultExtensionOnlyForNamesWithoutOne)
{
    EXPECT_EQ(classCommDlg::WithDefaultExt(QStringLiteral("/d/out"), QStringLiteral(".csv")), QStringLiteral("/d/out.csv"));
    EXPECT_EQ(classCommDlg::WithDefaultExt(QStringLiteral("/d/out.txt"), QStringLiteral(".csv")),
              QStringLiteral("/d/out.txt"));
    EXPECT_EQ(classCommDlg::WithDefaultExt(QStringLiteral("/d.x/out"), QStringLiteral("csv")), QStringLiteral("/d.x/out.csv"));
    EXPECT_EQ(classCommDlg::WithDefaultExt(QStringLiteral("/d/out"), QString()), QStringLiteral("/d/out"));
}

// Goes through one classCommDlg object step by step. Its filename is both the input and the
// result, so each call starts with what the one before left there.
TEST(FileDialog, ScriptedAnswersAndWhatTheDialogIsAsked)
{
    ProgramFolder pf;
    ScriptedFileDialog dlg;
    classCommDlg cd;
    cd.DialogTitle = QStringLiteral("名前を付けて保存");
    cd.Filter = QStringLiteral("CSV(*.csv)|*.csv");
    cd.DefaultExt = QStringLiteral(".csv");
    cd.Flags = Ofn::SaveFlags;
    cd.filename = QStringLiteral("start.csv");

    // Cancel leaves filename empty even with an initial name.
    dlg.cancel();
    cd.ShowSave();
    EXPECT_EQ(cd.filename, QString());
    ASSERT_EQ(dlg.count(), 1);
    // Read before the next call, after which last() tells of a newer request.
    const FileDialogRequest& r = dlg.last();
    // ShowSave reaches the handler as action 2. The Action(1) call further down arrives as 1.
    EXPECT_EQ(r.action, 2);
    EXPECT_EQ(r.title, QStringLiteral("名前を付けて保存"));
    EXPECT_EQ(r.filter, QStringLiteral("CSV(*.csv)|*.csv"));
    EXPECT_EQ(r.nameFilters, QStringList{QStringLiteral("CSV(*.csv)")});
    EXPECT_EQ(r.flags, 6150);
    EXPECT_EQ(r.filename, QStringLiteral("start.csv"));
    // No folder was set, so the dialog is asked to open in the current one. The export case below
    // relies on that being the folder of pf.
    EXPECT_EQ(r.directory, QDir::currentPath());

    // A bare name is taken in the folder the dialog opened in; the default
    // extension is added to a name without one.
    dlg.choose(QStringLiteral("export"));
    cd.ShowSave();
    EXPECT_EQ(cd.filename, pf.file(QStringLiteral("export.csv")));

    // A long path comes back whole.
    const QString longPath = QStringLiteral("/") + QString(300, QLatin1Char('d')) + QStringLiteral("/x.csv");
    dlg.choose(longPath);
    cd.Action(1);
    EXPECT_EQ(cd.filename, longPath);
    EXPECT_EQ(dlg.last().action, 1);

    // An unknown action shows nothing.
    cd.Action(3);
    // The result for an unknown action is the text "0", not an empty string, so it can be told
    // apart from a cancelled dialog. The count stays at the three dialogs shown so far.
    EXPECT_EQ(cd.filename, QStringLiteral("0"));
    EXPECT_EQ(dlg.count(), 3);

    // An open dialog takes an existing name without extension as it is.
    WriteAll(pf.file(QStringLiteral("tool")), "x");
    // DefaultExt is still .csv here, so without the rule for existing files the result would be
    // tool.csv.
    dlg.choose(pf.file(QStringLiteral("tool")));
    cd.ShowOpen();
    EXPECT_EQ(cd.filename, pf.file(QStringLiteral("tool")));
    dlg.expectAllUsed();
}

namespace {
// Runs fn on the file dialog once it is up, then lets the test's code go on.
void WhenDialogShows(std::function<void(QFileDialog*)> fn)
{
    // ShowOpen and ShowSave block the test in the dialog's own event loop, but timers keep firing
    // there, which is how fn gets its turn. The timer has no parent and deletes itself on both
    // ways out.
    auto* timer = new QTimer;
    // Shared with the lambda, which runs after this function has returned and its local variables
    // are gone.
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    QObject::connect(timer, &QTimer::timeout, [timer, fn, elapsed] {
        // The cast gives null both when no modal window is up yet and when the modal window is
        // something else. In either case the next tick tries again.
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg) {
            // After five seconds the wait ends with a recorded failure, and fn is never called.
            if (elapsed->elapsed() > 5000) {
                timer->deleteLater();
                ADD_FAILURE() << "no file dialog";
            }
            return;
        }
        // The timer must stop before fn runs. ShownNames processes events inside fn, and a timer
        // still running would find the same dialog and call fn a second time.
        timer->stop();
        timer->deleteLater();
        fn(dlg);
    });
    timer->start(20);
}

// The names the dialog's file view shows, once its folder has been read.
QStringList ShownNames(QFileDialog* dlg, int expected)
{
    // The lookup uses the object name inside Qt's own dialog. If no such view is found, the empty
    // result makes the caller's comparison fail instead of crashing here.
    auto* view = dlg->findChild<QListView*>(QStringLiteral("listView"));
    if (!view)
        return {};
    QElapsedTimer t;
    t.start();
    QStringList names;
    // Qt's file system model reads the folder in the background, so the rows appear only while
    // events are processed. The loop starts over with an empty list each round and ends as soon as
    // the expected number is there, or after five seconds with whatever was found.
    while (t.elapsed() < 5000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        names.clear();
        const QModelIndex root = view->rootIndex();
        for (int r = 0; r < view->model()->rowCount(root); ++r)
            names.append(view->model()->index(r, 0, root).data().toString());
        if (names.size() >= expected)
            break;
    }
    // Sorted so that the result does not depend on the order in the view. Ignoring case keeps
    // a.EXE before b.exe.
    names.sort(Qt::CaseInsensitive);
    return names;
}

// With an empty handler classCommDlg shows the real dialog. SetHandler returns the previous
// handler, and the destructor puts it back even when an ASSERT leaves the test early, so later
// tests do not open real windows.
struct RealDialog {
    FileDialogHandler old = classCommDlg::SetHandler({});
    ~RealDialog() { classCommDlg::SetHandler(old); }
};
}  // namespace

// Calls the real dialog twice with the same filter, first with AlsoNoExtension and then without
// it, to show what that setting changes.
TEST(FileDialog, RealDialogOpensInTheCurrentFolderWithCaseInsensitiveFilters)
{
    ProgramFolder pf;
    QDir(pf.path()).mkpath(QStringLiteral("work"));
    const QString work = pf.file(QStringLiteral("work"));
    // The two programs differ in the case of their extension, c.txt must be filtered out, and tool
    // has no extension at all.
    for (const char* n : {"a.EXE", "b.exe", "c.txt", "tool"})
        WriteAll(work + QLatin1Char('/') + QLatin1String(n), "x");
    QDir::setCurrent(work);
    RealDialog real;

    classCommDlg cd;
    cd.DialogTitle = QStringLiteral("実行ﾌｧｲﾙの選択");
    cd.Filter = QStringLiteral("実行ﾌｧｲﾙ(*.EXE)|*.EXE|すべてのﾌｧｲﾙ (*.*)|*.*");
    cd.Flags = Ofn::OpenFlags;
    cd.AlsoNoExtension = true;
    cd.filename = QStringLiteral("a.EXE");
    QStringList shown;
    QString directory;
    QStringList filters;
    QString initial;
    // Capturing by reference works because the local variables outlive the blocking ShowOpen call,
    // during which the lambda runs.
    WhenDialogShows([&](QFileDialog* dlg) {
        directory = dlg->directory().absolutePath();
        filters = dlg->nameFilters();
        shown = ShownNames(dlg, 3);
        initial = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        // The line edit has the focus, as when the user types the name.
        dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("b.exe"));
        // QFileDialog::accept is a protected slot, so it is called by name.
        QMetaObject::invokeMethod(dlg, "accept");
    });
    cd.ShowOpen();
    EXPECT_EQ(directory, work);
    EXPECT_EQ(filters, (QStringList{QStringLiteral("実行ﾌｧｲﾙ(*.EXE)"), QStringLiteral("すべてのﾌｧｲﾙ (*)")}));
    // The pattern *.EXE finds b.exe too, and tool is listed only because of AlsoNoExtension.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("a.EXE"), QStringLiteral("b.exe"), QStringLiteral("tool")}));
    EXPECT_EQ(initial, QStringLiteral("a.EXE"));
    EXPECT_EQ(cd.filename, work + QStringLiteral("/b.exe"));

    // Without the extension-less rule only the pattern counts.
    cd.AlsoNoExtension = false;
    WhenDialogShows([&](QFileDialog* dlg) {
        shown = ShownNames(dlg, 2);
        dlg->reject();
    });
    // Set again because the first call left the full path of b.exe here.
    cd.filename = QStringLiteral("a.EXE");
    cd.ShowOpen();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("a.EXE"), QStringLiteral("b.exe")}));
    EXPECT_EQ(cd.filename, QString());  // cancelled, despite the initial name
}

TEST(FileDialog, RealSaveDialogAddsTheDefaultExtensionAndKeepsLongPaths)
{
    ProgramFolder pf;
    // A folder deep enough that the full path passes 255 characters.
    QString deep = pf.path();
    // Each round adds 41 characters, a slash and a 40-letter folder name. Each single name stays
    // short while the whole path grows to at least 300.
    while (deep.size() < 300)
        deep += QStringLiteral("/") + QString(40, QLatin1Char('f'));
    ASSERT_TRUE(QDir().mkpath(deep));
    QDir::setCurrent(deep);
    RealDialog real;

    classCommDlg cd;
    cd.DialogTitle = QStringLiteral("保存");
    cd.Filter = QStringLiteral("CSV(*.csv)|*.csv");
    cd.DefaultExt = QStringLiteral(".csv");
    cd.Flags = Ofn::SaveFlags;
    WhenDialogShows([&](QFileDialog* dlg) {
        // Qt keeps the suffix without the dot that DefaultExt has.
        EXPECT_EQ(dlg->defaultSuffix(), QStringLiteral("csv"));
        if (auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            edit->setText(QStringLiteral("points"));
        QMetaObject::invokeMethod(dlg, "accept");
    });
    cd.ShowSave();
    // Proves both points at once: the typed name points got its extension, and the long folder
    // came back uncut.
    EXPECT_EQ(cd.filename, deep + QStringLiteral("/points.csv"));
}

// The texts must come from the installed translations and not from the locale, so the default
// locale is switched to C before the dialog is created.
TEST(FileDialog, TheDialogSpeaksJapaneseWhateverTheLocale)
{
    ProgramFolder pf;
    ASSERT_TRUE(WidgetServices::InstallTranslations());
    QLocale::setDefault(QLocale::c());  // the desktop's language is not the program's
    RealDialog real;
    classCommDlg cd;
    cd.DialogTitle = QStringLiteral("名前を付けて保存");
    cd.Filter = QStringLiteral("地点データ (*.pnt)|*.pnt");
    cd.Flags = Ofn::SaveFlags;
    QStringList labels;
    QString accept;
    QStringList filters;
    WhenDialogShows([&](QFileDialog* dlg) {
        for (const char* n : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            labels << dlg->findChild<QLabel*>(QLatin1String(n))->text();
        // A missing box or Save button leaves accept empty, and the comparison below reports it
        // without a null pointer being used.
        if (auto* box = dlg->findChild<QDialogButtonBox*>())
            accept = box->button(QDialogButtonBox::Save) ? box->button(QDialogButtonBox::Save)->text() : QString();
        filters = dlg->nameFilters();
        dlg->reject();
    });
    cd.ShowSave();
    // The default locale applies to the whole process, so it is put back before the checks.
    QLocale::setDefault(QLocale::system());
    EXPECT_EQ(labels, (QStringList{QStringLiteral("アドレス:"), QStringLiteral("ファイル名(&N):"),
                                   QStringLiteral("ファイルの種類:")}));
    EXPECT_EQ(accept, QStringLiteral("保存(&S)"));
    EXPECT_EQ(filters, QStringList{QStringLiteral("地点データ (*.pnt)")});
}

TEST(QtTexts, TextBoxesHaveAJapaneseContextMenu)
{
    ASSERT_TRUE(WidgetServices::InstallTranslations());
    QLineEdit box;
    box.setText(QStringLiteral("abc"));
    // The caller owns the menu that Qt creates here. It is declared after box and so is deleted
    // first, while the line edit it belongs to still exists.
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            texts << a->text();
    // Without this check an empty menu would pass the loop below, which only looks for texts that
    // must not be there.
    ASSERT_FALSE(texts.isEmpty());
    for (const char* english : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
        EXPECT_FALSE(texts.contains(QLatin1String(english))) << english;
    EXPECT_TRUE(texts.filter(QStringLiteral("コピー")).size() == 1) << texts.join(QLatin1Char('|')).toStdString();
}
