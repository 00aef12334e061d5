// The bare window the program's start-up and close are measured against:
// a Qt main window holding an MDI area, nothing else.
//
// Two references are built from it as well, for what the program's first
// screen costs in plain Qt widgets, without any of the program's own work:
//   BARE_JAPANESE  the frame's six menu titles and a status line, drawn with
//                  the program's window font, prepared as the program does;
//   BARE_EDITORS   that, and two sub-windows as the editors first show them:
//                  a table with the editor's column captions over a status
//                  bar with its panels.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

#if defined(BARE_JAPANESE) || defined(BARE_EDITORS)
#include "core/forms/Fonts.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

void addEditor(QMdiArea* area, const char* title, const QStringList& columns, const QStringList& panels, int rows,
               QSize size)
{
    auto* editor = new QWidget;
    auto* layout = new QVBoxLayout(editor);
    auto* table = new QTableView;
    auto* model = new QStandardItemModel(rows, static_cast<int>(columns.size()), table);
    model->setHorizontalHeaderLabels(columns);
    for (int r = 0; r < rows; ++r)
        model->setItem(r, 0, new QStandardItem(text("ここはどこ")));
    table->setModel(model);
    layout->addWidget(table);
    auto* status = new QStatusBar;
    for (const QString& p : panels)
        status->addWidget(new QLabel(p));
    layout->addWidget(status);
    QMdiSubWindow* sub = area->addSubWindow(editor);
    sub->setWindowTitle(text(title));
    sub->resize(size);
    sub->show();
}

}  // namespace
#endif

int main(int argc, char* argv[])
{
#if defined(BARE_JAPANESE) || defined(BARE_EDITORS)
    Fonts::StartUpWarmUp fonts;
    QApplication app(argc, argv);
    fonts.AfterApplication();
    fonts.Finish();
    Fonts::UseForApplication();
#else
    QApplication app(argc, argv);
#endif
    QMainWindow window;
    auto* area = new QMdiArea(&window);
    window.setCentralWidget(area);
#if defined(BARE_JAPANESE) || defined(BARE_EDITORS)
    for (const char* title : {"ﾌｧｲﾙ(&F)", "編集(&E)", "ﾂｰﾙ(&T)", "ｵｰﾊﾞｰﾚｲ(&O)", "ｳｨﾝﾄﾞｳ(&W)", "ﾍﾙﾌﾟ(&H)"})
        window.menuBar()->addMenu(text(title));
    window.statusBar()->addWidget(new QLabel(text("ガイダンスメッセージを表示します。")), 1);
    window.statusBar()->addPermanentWidget(new QLabel(text("地点登録")));
#endif
    window.resize(745, 429);
    window.show();
#ifdef BARE_EDITORS
    addEditor(area, "走行軌跡データ - 無題 -", {text("地点"), text("東経"), text("北緯")},
              {text("新規グループ"), text("TRC1.01"), text("0件")}, 0, QSize(600, 300));
    addEditor(area, "地点登録データ - 無題 -",
              {text("地点名称"), text("ふりがな"), text("更新日"), text("電話番号"), text("マーク"), text("立体マーク")},
              {text("新規グループ"), text("PONT1.01"), text("1件"), text("1件(選択)"), text("0件(回避地)")}, 1,
              QSize(640, 330));
#endif
    return app.exec();
}
