/*
 * Shows file pages in a fixed-size window around a browser control that comes from a factory or,
 * without one, from the page browser plugin. The constructor builds the menus, obtains the browser
 * and restores the stored position; closing the window stores the position again. The window also
 * works without a browser: a blank widget takes its place, and navigating or going back does
 * nothing.
 */
#include "discs/forms/WWWForm.h"

#include "core/Paths.h"
#include "core/forms/ChildPlacement.h"
#include "core/forms/Fonts.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/Twips.h"
#include "core/forms/WindowKit.h"
#include "core/forms/Windows.h"
#include "discs/forms/PluginInterfaces.h"
#include "discs/forms/Plugins.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace {

WWWForm::BrowserFactory& browserFactory()
{
    static WWWForm::BrowserFactory f;
    return f;
}

// The file a page asks for, found the way disc files are found.
QString resolvePageFile(const QString& path)
{
    const QString p = Paths::Normalize(path);
    // Only a path that starts at the root is looked up from "/"; another one is returned merely
    // normalized.
    return p.startsWith(QLatin1Char('/')) ? Paths::Resolve(QStringLiteral("/"), p) : p;
}

IPageBrowser* pluginBrowser(QWidget* parent)
{
    Plugins::ShareOpenGLContexts();
    auto* plugin = Plugins::Interface<IPageBrowserPlugin>(Plugins::PageBrowser);
    return plugin ? plugin->createBrowser(parent, resolvePageFile) : nullptr;
}

}  // namespace

// Takes effect for windows made afterwards, since the constructor asks for the factory once.
void WWWForm::SetBrowserFactory(BrowserFactory factory) { browserFactory() = std::move(factory); }

WWWForm::WWWForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("WWWForm"));
    setWindowTitle(QStringLiteral("HTMLﾄﾞｷｭﾒﾝﾄ ﾋﾞｭｱｰ"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(Fonts::MsGothic(9));

    QMenuBar* bar = menuBar();
    mnuFile = MenuFactory::AddMenu(bar, QStringLiteral("mnuFile"), QStringLiteral("ﾌｧｲﾙ(&F)"));
    // This item and mnuBack in the menu bar run the same handler; only this one is given Ctrl+B.
    mnuFile_Back = MenuFactory::AddItem(mnuFile, QStringLiteral("mnuFile_Back"), QStringLiteral("前に戻る(&B)"),
                                        QStringLiteral("Ctrl+B"));
    mnuFile_Exit = MenuFactory::AddItem(mnuFile, QStringLiteral("mnuFile_Exit"), QStringLiteral("閉じる"));
    mnuBack = WindowKit::Named(bar->addAction(QStringLiteral("前に戻る(&B)")), "mnuBack");
    Help_Menu = MenuFactory::AddHelpMenu(bar, this);
    // The help items stand there without an action in this window.
    for (QAction* a : Help_Menu->actions())
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
    connect(mnuFile_Back, &QAction::triggered, this, &WWWForm::mnuFile_Back_Click);
    connect(mnuBack, &QAction::triggered, this, &WWWForm::mnuFile_Back_Click);
    connect(mnuFile_Exit, &QAction::triggered, this, &WWWForm::mnuFile_Exit_Click);

    browser_.reset(browserFactory() ? browserFactory()(this) : pluginBrowser(this));
    // The central widget must exist even when no browser could be made.
    WebBrowser1 = browser_ ? browser_->widget() : new QWidget(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    setCentralWidget(WebBrowser1);  // the whole client area, also after a resize
    Form_Load();
}

WWWForm::~WWWForm() = default;

void WWWForm::Form_Load()
{
    // The outer size is fixed; the place is the stored one on the screen.
    setFixedSize(Twips::ToPixels(5700), Twips::ToPixels(4680));
    move(Twips::ToPixels(ChildPlacement::SettingTwips(QStringLiteral("WWWLeft"))),
         Twips::ToPixels(ChildPlacement::SettingTwips(QStringLiteral("WWWTop"))));
}

void WWWForm::Form_Unload()
{
    // The frame's corner is stored because move() places a window by its frame. With the client
    // area's corner, the window would shift by the width of its frame each time it is opened.
    const QPoint at = frameGeometry().topLeft();
    ChildPlacement::WriteTwips(QStringLiteral("WWWLeft"), at.x());
    ChildPlacement::WriteTwips(QStringLiteral("WWWTop"), at.y());
}

void WWWForm::Navigate(const QString& page)
{
    if (browser_)
        browser_->navigate(page);
}

void WWWForm::mnuFile_Back_Click()
{
    if (browser_)
        browser_->goBack();
}

void WWWForm::mnuFile_Exit_Click() { close(); }

void WWWForm::closeEvent(QCloseEvent* event)
{
    // Runs while the window still has its place on the screen, before the close is accepted.
    Form_Unload();
    event->accept();
}

void RegisterPageViewer()
{
    // Registers only the way to make the window. It is made without a parent, as a window of its
    // own.
    Windows::RegisterTopLevel(Windows::WWWForm, [] { return new WWWForm; });
}
