// WWWForm, the HTML page viewer: a small fixed top-level window that holds
// nothing but its browser control WebBrowser1, with 前に戻る and 閉じる. The
// browser comes from the page browser plugin, loaded the first time a page
// is shown; tests install a browser of their own.
#pragma once

#include "core/forms/PageViewer.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class IPageBrowser;
class QAction;
class QMenu;

class WWWForm : public QMainWindow, public IPageViewer {
    Q_OBJECT

public:
    using BrowserFactory = std::function<IPageBrowser*(QWidget* parent)>;
    // Installs the browser factory; empty gives the plugin's browser.
    static void SetBrowserFactory(BrowserFactory factory);

    explicit WWWForm(QWidget* parent = nullptr);
    ~WWWForm() override;

    void Navigate(const QString& page) override;

    QMenu* mnuFile = nullptr;
    QAction* mnuFile_Back = nullptr;
    QAction* mnuFile_Exit = nullptr;
    QAction* mnuBack = nullptr;
    QMenu* Help_Menu = nullptr;
    QWidget* WebBrowser1 = nullptr;  // the browser control (a blank area without the plugin)

public Q_SLOTS:
    void mnuFile_Back_Click();
    void mnuFile_Exit_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Unload();

    std::unique_ptr<IPageBrowser> browser_;
};

// Registers WWWForm as a top-level window (app/ does this once).
void RegisterPageViewer();
