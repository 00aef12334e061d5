// Small stand-ins for the windows the main window reaches through the
// window registry: two editors (optionally with menus of their own) and a
// plain child window. They log what happens to them.
#pragma once

#include "core/General.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/Windows.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringList>

namespace Fakes {

// What the fakes did, in order ("show:Wendlock", "close:Wendlock2", ...).
inline QStringList& Log()
{
    static QStringList log;
    return log;
}

class FakeEditor : public QMainWindow, public IPointEditor {
public:
    FakeEditor(const QString& name, bool withMenus) : name_(name)
    {
        setObjectName(name);
        setWindowTitle(name);
        if (name == Windows::PointEditor)
            General::PointEditActive = true;
        if (withMenus) {
            QMenu* file = MenuFactory::AddMenu(menuBar(), QStringLiteral("File_Menu"), QStringLiteral("ﾌｧｲﾙ(&F)"));
            MenuFactory::AddItem(file, QStringLiteral("File_End"), QStringLiteral("閉じる(&X)"));
            MenuFactory::ToolOptions tools;
            tools.mapItems = MenuFactory::MapItems::SubmenusWithMapView;
            MenuFactory::AddCommonMenus(menuBar(), this, tools);
        }
        resize(300, 200);
    }
    ~FakeEditor() override
    {
        if (name_ == Windows::PointEditor)
            General::PointEditActive = false;
    }

    // IEditorWindow
    bool UpDateFlg() const override { return updateFlg; }
    void SetFirstProc(bool first) override { firstProc = first; }
    void MapViewClick() override { ++mapViewClicks; }
    void DataFileOpen() override { ++dataFileOpens; }
    General::PointList& Points() override { return points; }
    void AddDataUpDate() override {}

    bool updateFlg = false;
    bool refuseClose = false;  // with updateFlg: the user keeps the changes
    bool firstProc = true;
    QString openedFile;  // what the first activation took from CommandFile
    int mapViewClicks = 0;
    int dataFileOpens = 0;
    General::PointList points;

protected:
    void showEvent(QShowEvent* e) override
    {
        Log().append(QStringLiteral("show:") + name_);
        if (firstProc) {
            firstProc = false;
            openedFile = General::CommandFile;
            General::CommandFile.clear();
        }
        QMainWindow::showEvent(e);
    }
    void closeEvent(QCloseEvent* e) override
    {
        if (updateFlg && refuseClose) {
            Log().append(QStringLiteral("refuse:") + name_);
            e->ignore();
            return;
        }
        Log().append(QStringLiteral("close:") + name_);
        e->accept();
    }

private:
    QString name_;
};

// A child window with no menus of its own (a viewer, say).
class FakeViewer : public QWidget {
public:
    explicit FakeViewer(const QString& name) : name_(name)
    {
        setObjectName(name);
        resize(200, 150);
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        Log().append(QStringLiteral("close:") + name_);
        e->accept();
    }

private:
    QString name_;
};

}  // namespace Fakes
