#include "tests/support/CommonMenus.h"

#include "core/General.h"
#include "core/Launch.h"
#include "core/Paths.h"
#include "core/forms/MenuFactory.h"
#include "core/forms/Windows.h"
#include "tests/support/Scripted.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace TestSupport {

namespace {

const QString kGif = QStringLiteral("/opt/gif/gifedit");
const QString kMapFan = QStringLiteral("/opt/mapfan/mapfan");
const QString kAtras = QStringLiteral("/opt/atras/atras");
const QString kKiseki = QStringLiteral("/opt/kiseki/kiseki");
const QString kBinEdit = QStringLiteral("/opt/binedit/binedit");
const QString kBrowser = QStringLiteral("/opt/www/browser");
const QString kDataFile = QStringLiteral("/card/Point/LAST.PNT");
const QStringList kViewers{Windows::HenshinWave, Windows::HolidayE, Windows::HolidayW, Windows::OvisRom};

// Without withTools only KisekiPath and BinEditPath are left out; the other tool paths stay, which
// the closing check on Tool_Opning relies on. OverDrive0 to OverDrive3 supply the drive letters
// expected in the overlay rows, such as D:/sam2.htm for mnuOver_01_Menu.
QString settings(const QString& card, bool withTools)
{
    QString s = QStringLiteral("[Settings]\nCardPath=") + card + QStringLiteral("\nGifEditPath=") + kGif +
                QStringLiteral("\nMapFanPath=") + kMapFan + QStringLiteral("\nProAtrasPath=") + kAtras +
                QStringLiteral("\nOthCheck0=1\nDocOption=1\nWWWname=") + kBrowser +
                QStringLiteral("\nOverDrive0=D:\nOverDrive1=E:\nOverDrive2=F:\nOverDrive3=G:\n");
    if (withTools)
        s += QStringLiteral("KisekiPath=") + kKiseki + QStringLiteral("\nBinEditPath=") + kBinEdit + QLatin1Char('\n');
    return s;
}

// What one item did: programs started, addresses opened, the modal dialog
// it showed (closed again at once) and the windows it showed.
QStringList run(QAction* item, ServiceRecorder& rec)
{
    QStringList did;
    // One recorder serves the whole table, so what earlier items left in it must go first or it
    // would count for this item too.
    rec.starts.clear();
    rec.urls.clear();
    // A modal dialog keeps trigger() from returning, but its own event loop still runs this timer.
    // The tick finds the dialog, notes its class and rejects it, which lets trigger() return.
    auto watch = std::make_unique<QTimer>();
    watch->setInterval(5);
    QObject::connect(watch.get(), &QTimer::timeout, [&did, t = watch.get()] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            did << QStringLiteral("dialog ") + QString::fromLatin1(d->metaObject()->className());
            // Stopped before the reject, so at most one dialog is noted and closed per item.
            t->stop();
            d->reject();
        }
    });
    watch->start();
    item->setEnabled(true);  // the wiring is checked here, the enabling elsewhere
    item->trigger();
    // The callback holds a reference to did, so the timer goes before the remaining results are
    // gathered.
    watch.reset();
    // The result has a fixed order: dialog, starts, addresses, windows. Program and arguments are
    // joined by spaces, so a start of kKiseki with the data file reads "start /opt/kiseki/kiseki
    // /card/Point/LAST.PNT".
    for (const auto& s : rec.starts)
        did << (QStringList{QStringLiteral("start"), s.program} + s.arguments).join(QLatin1Char(' '));
    for (const QString& u : rec.urls)
        did << QStringLiteral("url ") + u;
    for (const QString& v : kViewers) {
        if (QWidget* w = Windows::Find(v); w && w->isVisible())
            did << QStringLiteral("window ") + v;
        // Unloaded whether shown or not, so that a window opened by one item is not counted for
        // the next.
        Windows::Unload(v);
    }
    return did;
}

}  // namespace

void CheckCommonMenuItems(const ProgramFolder& pf, QObject* root, const CommonMenuOptions& o)
{
    const QString card = pf.file(QStringLiteral("card"));
    QDir().mkpath(card + QStringLiteral("/Point"));
    for (int i = 0; i < 4; ++i)
        WriteAll(Paths::Join(card, General::OpeningPictureName(i)), "GIF89a");
    pf.writeIni(settings(card, true));
    // Only the path matters: it is the argument expected for Tool_Kiseki and Tool_BinEdit, and no
    // such file is made here.
    General::PointFilePath = kDataFile;
    for (const QString& v : kViewers) {
        // The name is captured by value because the factory is called long after this loop has
        // ended.
        Windows::Register(v, [v] {
            auto* w = new QWidget;
            w->setObjectName(v);
            return w;
        });
    }
    ServiceRecorder rec;

    // An empty did means that the item must do nothing visible to run. That is the expected result
    // for Tool_FileMent when fileMentAction is off.
    struct Row {
        QString item;
        QStringList did;
        bool tool = true;  // in the tool menu (and so in its pop-up copies)
    };
    const auto picture = [&card](int i) {
        return QStringLiteral("start ") + kGif + QLatin1Char(' ') + Paths::Join(card, General::OpeningPictureName(i));
    };
    std::vector<Row> rows = {
        {QStringLiteral("Tool_Opening_Edit(0)"), {picture(0)}},
        {QStringLiteral("Tool_Opening_Edit(1)"), {picture(1)}},
        {QStringLiteral("Tool_Opening_Edit(2)"), {picture(2)}},
        {QStringLiteral("Tool_Opening_Edit(3)"), {picture(3)}},
        {QStringLiteral("Tool_MapFan"), {QStringLiteral("start ") + kMapFan}},
        {QStringLiteral("Tool_Atras"), {QStringLiteral("start ") + kAtras}},
        {QStringLiteral("Tool_Kiseki"), {QStringLiteral("start ") + kKiseki + QLatin1Char(' ') + kDataFile}},
        {QStringLiteral("Tool_FileMent"),
         o.fileMentAction ? QStringList{QStringLiteral("dialog FileMent")} : QStringList{}},
        {QStringLiteral("mnuOver_01_Menu"), {QStringLiteral("start ") + kBrowser + QStringLiteral(" D:/sam2.htm")}, false},
        {QStringLiteral("mnuOver_02_Menu"), {QStringLiteral("start ") + kBrowser + QStringLiteral(" E:/Eastmenu.htm")}, false},
        {QStringLiteral("mnuOver_03_Menu"), {QStringLiteral("start ") + kBrowser + QStringLiteral(" F:/Westmenu.htm")}, false},
        {QStringLiteral("mnuOver_04_Menu"), {QStringLiteral("start ") + kBrowser + QStringLiteral(" G:/Mainmenu.htm")}, false},
        {QStringLiteral("mnuOver_01_Wave"), {QStringLiteral("window ") + Windows::HenshinWave}, false},
        {QStringLiteral("mnuOver_02_View"), {QStringLiteral("window ") + Windows::HolidayE}, false},
        {QStringLiteral("mnuOver_03_View"), {QStringLiteral("window ") + Windows::HolidayW}, false},
        {QStringLiteral("mnuOver_04_View"), {QStringLiteral("window ") + Windows::OvisRom}, false},
        {QStringLiteral("Help_Index"),
         {QStringLiteral("url ") + Paths::Resolve(Paths::AppPath(), QStringLiteral("Wendlock.html"))}, false},
        {QStringLiteral("Help_HP"), {QStringLiteral("url ") + General::HomePageUrl}, false},
        {QStringLiteral("Help_QA"), {QStringLiteral("url ") + General::SupportPageUrl}, false},
        {QStringLiteral("Help_Mail"), {QStringLiteral("url ") + General::MailToUrl}, false},
        {QStringLiteral("Help_About"), {QStringLiteral("dialog frmAbout")}, false},
    };
    if (o.binEdit)
        rows.push_back({QStringLiteral("Tool_BinEdit"), {QStringLiteral("start ") + kBinEdit + QLatin1Char(' ') + kDataFile}});

    for (const Row& r : rows) {
        if (o.toolMenuOnly && !r.tool)
            continue;
        // Only tool items carry the prefix: with "mnuPopup_", Tool_MapFan is looked up as
        // mnuPopup_Tool_MapFan, while Help_About keeps its plain name.
        const QString name = (r.tool ? o.prefix : QString()) + r.item;
        SCOPED_TRACE(name.toStdString());
        QAction* item = MenuFactory::Item(root, name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(run(item, rec), r.did);
    }

    // The settings dialog, and the window's own Check_Tool after it: the
    // tool paths have gone meanwhile, so the items of the window's menu bar
    // go off (a pop-up copy keeps its state).
    {
        const QString name = o.prefix + QStringLiteral("Tool_Config");
        SCOPED_TRACE(name.toStdString());
        QAction* config = MenuFactory::Item(root, name);
        ASSERT_NE(config, nullptr);
        // Must be written before the dialog is triggered, as the check that follows the dialog is
        // to find the two paths gone.
        pf.writeIni(settings(card, false));
        // These names are used without the prefix, so the window's own items are checked even when
        // the dialog was opened from a pop-up copy.
        QStringList tools{QStringLiteral("Tool_Kiseki")};
        if (o.binEdit)
            tools << QStringLiteral("Tool_BinEdit");
        // Switched on by hand first; an item that was already off would pass the check below
        // without proving anything.
        for (const QString& t : tools)
            MenuFactory::Item(root, t)->setEnabled(true);
        // run closes the dialog by rejecting it, so the tools have to be checked again even after
        // a cancel.
        EXPECT_EQ(run(config, rec), QStringList{QStringLiteral("dialog ConfigForm")});
        for (const QString& t : tools)
            EXPECT_FALSE(MenuFactory::Item(root, t)->isEnabled()) << t.toStdString();
        // The opening pictures' editor is still configured.
        EXPECT_TRUE(MenuFactory::Item(root, QStringLiteral("Tool_Opning"))->isEnabled());
    }

    for (const QString& v : kViewers)
        Windows::Unregister(v);
    General::PointFilePath.clear();
}

}  // namespace TestSupport
