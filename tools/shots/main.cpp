// Shows one window of the program as a user meets it, for screenshots under
// a real X server (tools/screenshots.sh): the program runs over a temporary
// program folder with a card folder of its own, and the named scene opens.
//   trelliswick_shots question|save|about|pointprop|autoset|config|fileselect|trackselect|
//                     mapfan|mapfan2|atras|areaselect
#include "core/FileTypes.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/PointCodec.h"
#include "core/forms/Dialogs.h"
#include "core/forms/MDIForm1.h"
#include "core/forms/WidgetServices.h"
#include "core/forms/MapDispatch.h"
#include "core/forms/Windows.h"
#include "core/MapPosition.h"
#include "core/Settings.h"
#include "maps/forms/AtrasMapBase.h"
#include "maps/forms/MapFan.h"
#include "maps/forms/MapWindows.h"
#include "maps/forms/PAtlsMap.h"
#include "points/forms/PointWindows.h"
#include "points/forms/Wendlock.h"
#include "tracks/forms/FileSelectForm2.h"
#include "tracks/forms/TrackWindows.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>

namespace {
// Relies on the iterator giving a folder before its contents: the folder is made first, because
// QFile::copy creates no missing parents. Results are not checked, and a file already at the
// target is left as it is.
void copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        // The rest of the path keeps its leading slash, so from must not end in one:
        // "/src/data/a/b.txt" with from "/src/data" gives to + "/a/b.txt".
        const QString dst = to + src.mid(from.size());
        if (it.fileInfo().isDir())
            QDir().mkpath(dst);
        else
            QFile::copy(src, dst);
    }
}

// Fixed rows with a fixed date, so the pictures do not change from run to run. Row 1 is the one
// the map scenes use.
General::PointList somePoints()
{
    General::PointList l;
    l.DataType = QStringLiteral("PONT1.02");
    l.GroupName = QStringLiteral("ドライブ");
    l.UpDate = QStringLiteral("2026/12/31 12:00:00");
    const char* names[] = {"自宅", "東京タワー", "横浜中華街", "箱根湯本"};
    // The third value runs 1, 11, 12, 13. The last two are eight-digit upper-case hex,
    // zero-padded: row 1 gets 0x01F82791 + 0x1000 = "01F83791" and 0x07ADB864 + 0x2000 =
    // "07ADD864".
    for (int i = 0; i < 4; ++i)
        l.appendRow(QString::fromUtf8(names[i]), QStringLiteral("2026/12/31 12:00:00"), QString::number(i == 0 ? 1 : 10 + i),
                    QStringLiteral("0"), QStringLiteral("255"), QStringLiteral("とうきょう"),
                    QStringLiteral("0312345678"), QStringLiteral("%1").arg(0x01F82791 + i * 0x1000, 8, 16, QLatin1Char('0')).toUpper(),
                    QStringLiteral("%1").arg(0x07ADB864 + i * 0x2000, 8, 16, QLatin1Char('0')).toUpper());
    return l;
}
}  // namespace

// Prepares the folder and settings, starts the frame, fills the point editor, and leaves the scene
// to a timer that fires once the event loop runs. An unknown scene name opens nothing more than
// the frame.
int main(int argc, char* argv[])
{
    // Must come before QApplication, which picks its platform plugin while it is constructed. A
    // platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trelliswick"));
    const QString scene = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("about");

    // Declared before the frame, so it is destroyed after it: the folder still exists while the
    // frame is torn down, and is then removed with all its contents.
    QTemporaryDir folder;
    copyTree(QStringLiteral(TRELLIS_SOURCE_DIR "/data"), folder.path());
    const QString card = folder.path() + QStringLiteral("/card");
    QDir().mkpath(card + QStringLiteral("/Point"));
    QDir().mkpath(card + QStringLiteral("/Trace"));
    Paths::SetAppPathForTest(folder.path());
    // The file types are registered inside the temporary folder, not for the user.
    FileTypes::SetDataHomeForTest(folder.path() + QStringLiteral("/xdg-data"));
    // WriteOnly truncates, so a file of this name copied from the data folder is replaced, not
    // added to.
    QFile ini(folder.path() + QStringLiteral("/Marrowfen.INI"));
    if (ini.open(QIODevice::WriteOnly))
        ini.write(QStringLiteral("[Settings]\nCardPath=%1\nMDILeft=600\nMDITop=600\nMDIWidth=15000\nMDIHeight=10500\n")
                      .arg(card)
                      .toUtf8());
    // Flushes the settings to disk before StartUp runs; the object itself lives until main ends.
    ini.close();

    WidgetServices::Install();
    RegisterPointWindows();
    RegisterTrackWindows();
    RegisterMapWindows();
    MDIForm1 frame;
    frame.StartUp(QString());
    // Handles events already queued during start-up before the editor window is looked up.
    QCoreApplication::processEvents();
    auto* points = WindowAs<Wendlock>(Windows::PointEditor);
    if (points) {
        // Points() gives access to the window's own list, so this replaces it in place. The list
        // and the selected index are both set before SetListView is called.
        points->Points() = somePoints();
        General::SelPointIndex = 1;
        points->SetListView();
        General::PointDataWrite(points->Points(), card + QStringLiteral("/Point/DRIVE.PNT"));
    }

    // The lambda holds main's locals by reference, which is valid because they outlive app.exec().
    // With the frame as context, the call is dropped if the frame is gone.
    QTimer::singleShot(300, &frame, [&] {
        if (scene == QLatin1String("question")) {
            // The answer is ignored, since only the look of the box matters.
            MsgBox(QStringLiteral("ﾌｧｲﾙ名称の指定に誤りがあります。\r再度ﾌｧｲﾙ名を入力しますか？\r\r"
                                  "[いいえ]を選択するとこのままﾌｧｲﾙを作成しますが、\r"
                                  "ｶｰﾅﾋﾞｹﾞｰｼｮﾝで利用する場合にはﾌｧｲﾙ名称の変更が必要です。"),
                   Vb::YesNoCancel | Vb::Question);
        } else if (scene == QLatin1String("save") && points) {
            points->File_SaveAs_Click();
        } else if (scene == QLatin1String("about")) {
            Dialogs::ShowAbout(&frame);
        } else if (scene == QLatin1String("pointprop") && points) {
            points->Edit_Prop_Click();
        } else if (scene == QLatin1String("autoset") && points) {
            points->Edit_AutoItem_Click(0);
        } else if (scene == QLatin1String("config")) {
            Dialogs::ShowConfigForm(&frame);
        } else if (scene == QLatin1String("fileselect") && points) {
            points->DataFileOpen();
        } else if (scene.startsWith(QLatin1String("mapfan")) || scene == QLatin1String("areaselect")) {
            // The current point (東京タワー) on the MapFan map.
            General::WriteSetting(QStringLiteral("MapFanType"), scene == QLatin1String("mapfan2") ? QStringLiteral("0")
                                                                                                : QStringLiteral("1"));
            General::MapDiskChecked = true;
            // Both coordinates are read at index 1, the same row as SelPointIndex, so they belong
            // to one point.
            General::MapFanView(points, General::MapPositionFromPoint(points->Points().PosiDataNList.value(1),
                                                                      points->Points().PosiDataEList.value(1)));
            // Looked up only after the view call; without a map window the address text and the
            // area selection are skipped.
            if (auto* map = WindowAs<MapFan>(Windows::MapFan)) {
                map->AddText->setText(QStringLiteral("東京都港区"));
                if (scene == QLatin1String("areaselect"))
                    QTimer::singleShot(300, map, [map] { map->Addr_Prop->trigger(); });
            }
        } else if (scene == QLatin1String("atras")) {
            // The ProAtlas 98 map with a picked position marked.
            General::WriteSetting(QStringLiteral("AtrasVer"), QStringLiteral("1"));
            General::AtrasDiskChecked = true;
            General::AtrasView(points, General::MapPositionFromPoint(points->Points().PosiDataNList.value(1),
                                                                     points->Points().PosiDataEList.value(1)));
            if (auto* map = WindowAs<AtrasMapBase>(Windows::AtrasMap98)) {
                PAtlsMap* m = map->MapControl();
                // A point 40 left of and 20 below the centre: on a 640 by 480 map, (280, 260).
                const QPointF at(m->width() / 2.0 - 40, m->height() / 2.0 + 20);
                // A click is a press followed by a release. The release carries NoButton as its
                // held buttons, because Qt reports the state after the event.
                for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                    QMouseEvent e(t, at, m->mapToGlobal(at), Qt::LeftButton,
                                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                    QApplication::sendEvent(m, &e);
                }
            }
        } else if (scene == QLatin1String("trackselect")) {
            // exec() runs its own event loop, so the dialog on the stack stays alive until it is
            // closed.
            FileSelectForm2 d(&frame);
            d.exec();
        }
    });
    // The scene timer can fire only from here on, and the window stays up for the screenshot until
    // the application quits.
    return app.exec();
}
