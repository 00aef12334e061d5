/*
 * Drives the settings dialog through its public widgets and compares what it shows with what lands
 * in the ini file. Most tests follow one path: prepare a program folder and perhaps an ini,
 * construct the form, which loads the settings and enters the card folder, change something so
 * that OK becomes enabled, click it and read the ini back as ordered key and value pairs. Message
 * boxes and file dialogs are scripted, and an expected message must have its answer queued before
 * the form is constructed. The form also changes process-wide state, namely the current folder and
 * General::CurCardPath.
 */
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/forms/ConfigForm.h"
#include "core/forms/DirListBox.h"
#include "core/forms/DriveListBox.h"
#include "core/forms/FileListBox.h"
#include "tests/support/Scripted.h"
#include "tests/support/ScriptedFileDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using TestSupport::ProgramFolder;
using TestSupport::ReadAll;
using TestSupport::ScriptedFileDialog;
using TestSupport::ScriptedMsgBox;
using TestSupport::WriteAll;

namespace {
using KeyValues = std::vector<std::pair<std::string, std::string>>;
// std::string is used for the pairs because gtest prints it readably when a comparison fails.
std::string U(const QString& s) { return s.toStdString(); }

// The keys of section "Settings" in file order.
KeyValues SettingsLines(const QString& ini)
{
    KeyValues out;
    bool inSettings = false;
    for (const QString& line : QString::fromUtf8(ReadAll(ini)).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('['))) {
            // Any other section header switches collecting off again, so keys outside "Settings"
            // never reach the result.
            inSettings = line == QLatin1String("[Settings]");
            continue;
        }
        if (!inSettings)
            continue;
        // Splits at the first equals sign, so a value may contain further ones.
        // OverDrive0=/media/hen/ gives the pair OverDrive0 and /media/hen/.
        const int eq = static_cast<int>(line.indexOf(QLatin1Char('=')));
        out.emplace_back(U(line.left(eq)), U(line.mid(eq + 1)));
    }
    return out;
}

// What OK writes when everything but the two given paths is at its default. The order is part of
// the check, as the vectors are compared element by element; the pickers test relies on the same
// positions, such as 7 for BinEditPath.
KeyValues Expected(const QString& cardPath, const QString& mapFanPath)
{
    return {{"CardPath", U(cardPath)}, {"MapFanPath", U(mapFanPath)}, {"MapFanType", "0"}, {"ProAtrasPath", ""},
            {"AtrasVer", "0"},      {"AtrasType", "0"},          {"MapView", "0"},    {"BinEditPath", ""},
            {"GifEditPath", ""},    {"KisekiPath", ""},          {"FileView", "1"},   {"OverWriteCheck", "1"},
            {"MapAutoView", "0"},   {"MonitorType", "0"},        {"DefVol", "0"},     {"DiskCheck", "0"},
            {"OverDrive0", "C:"},   {"OverDrive1", "C:"},        {"OverDrive2", "C:"}, {"OverDrive3", "C:"},
            {"OthCheck0", "0"},     {"OthCheck1", "0"},          {"WWWname", ""},     {"DocOption", "0"}};
}

QString Text(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    // Not an empty string, because Label6 is expected to be empty and a widget of an unhandled
    // type would then pass as a match.
    return QStringLiteral("?");
}
}  // namespace

TEST(ConfigForm, EmptySettingsShowEveryDefaultAndOkWritesEveryKeyInOrder)
{
    ProgramFolder pf;
    // Both files must exist before the form is constructed, as its file list is checked without
    // any refresh. Their different extensions and case show that the list filters neither out.
    WriteAll(pf.file(QStringLiteral("b.txt")), "x");
    WriteAll(pf.file(QStringLiteral("A.PNT")), "x");
    ConfigForm f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("環境設定"));
    // No CardPath is stored, so the program folder serves as card folder, without a message.
    EXPECT_EQ(General::CurCardPath, pf.path());
    EXPECT_EQ(QDir::currentPath(), pf.path());
    EXPECT_EQ(f.DirList->path(), pf.path());
    EXPECT_EQ(f.PathLabel->text(), pf.path());
    EXPECT_EQ(f.File->path(), pf.path());
    EXPECT_TRUE(f.File->fileNames().contains(QStringLiteral("A.PNT")));
    EXPECT_TRUE(f.File->fileNames().contains(QStringLiteral("b.txt")));

    EXPECT_TRUE(f.MapFanType[0]->isChecked());
    EXPECT_TRUE(f.AtrasVer[0]->isChecked());
    EXPECT_TRUE(f.AtrasType[0]->isChecked());
    EXPECT_TRUE(f.MapView[0]->isChecked());
    EXPECT_TRUE(f.Monitor[0]->isChecked());
    EXPECT_EQ(f.DefVol->currentIndex(), 0);
    for (QLineEdit* o : f.OverDrive)
        EXPECT_EQ(o->text(), QStringLiteral("C:"));
    for (QLineEdit* p : f.PathText)
        EXPECT_EQ(p->text(), QString());
    EXPECT_TRUE(f.OverWriteCheck->isChecked());
    EXPECT_TRUE(f.FileViewCheck->isChecked());
    EXPECT_FALSE(f.MapAutoView->isChecked());
    EXPECT_FALSE(f.DiskCheck->isChecked());
    EXPECT_FALSE(f.OthCheck[0]->isChecked());
    EXPECT_FALSE(f.OthCheck[1]->isChecked());
    EXPECT_TRUE(f.DocOption[0]->isChecked());
    EXPECT_FALSE(f.WWWname->isEnabled());
    EXPECT_FALSE(f.WWWSelect->isEnabled());
    // Loading the defaults into the widgets must not count as a change.
    EXPECT_FALSE(f.OKCommand->isEnabled());
    EXPECT_TRUE(f.OKCommand->isDefault());

    // One change enables OK, which writes all 24 keys.
    f.PathText[0]->setText(QStringLiteral("/opt/mapfan/MAPFAN.EXE"));
    // setText emits textChanged but not textEdited, so a change made by code, such as a picker
    // filling the box, enables OK as well.
    EXPECT_TRUE(f.OKCommand->isEnabled());
    f.OKCommand->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // CardPath is written too, with the folder in use, although the ini held none.
    EXPECT_EQ(SettingsLines(pf.ini()), Expected(pf.path(), QStringLiteral("/opt/mapfan/MAPFAN.EXE")));
}

TEST(ConfigForm, CaptionsAndNames)
{
    ProgramFolder pf;
    ConfigForm f;
    const QStringList tabs = {"PCｶｰﾄﾞ", "外部ﾂｰﾙ", "地図ｿﾌﾄ", "ｵｰﾊﾞｰﾚｲ", "その他"};
    // Stops the test before the loop asks for tabs that do not exist.
    ASSERT_EQ(f.SSTab1->count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(f.SSTab1->tabText(i), tabs[i]);
    // Widgets are found by object name, which for members of a group includes the index in
    // brackets. An ampersand in a caption marks the shortcut key and is part of the text that Qt
    // returns, so it has to be listed here.
    const std::pair<const char*, const char*> captions[] = {
        {"Label3", "PCｶｰﾄﾞのﾊﾟｽ(&P)："},
        {"Label5", "Vol.："},
        {"Label2(3)", "軌跡変換 by Ardley氏の実行ﾌｧｲﾙ(&K)："},
        {"Label2(1)", "ﾊﾞｲﾅﾘｨｴﾃﾞｨﾀの実行ﾌｧｲﾙ(&B)："},
        {"Label2(2)", "ｵｰﾌﾟﾆﾝｸﾞ画面編集(GIF編集)ﾂｰﾙの実行ﾌｧｲﾙ(&G)："},
        {"Label2(0)", "ProAtrasの実行ﾌｧｲﾙ(&A)："},
        {"Label1", "MapFanの実行ﾌｧｲﾙ(&M)："},
        {"Label11(3)", "MYOPNIGH.GIF ・・・・ 夜間に起動した時に表示。"},
        {"Frame1", "ﾓﾆﾀﾀｲﾌﾟ"},
        {"Monitor(0)", "ﾜｲﾄﾞ(W) 448×240ﾄﾞｯﾄ対応"},
        {"Monitor(1)", "標準(&N) 320×240ﾄﾞｯﾄ対応"},
        {"Frame5", "MapFan"},
        {"Frame2", "Version"},
        {"MapFanType(0)", "MapFanⅡ"},
        {"MapFanType(1)", "MapFanⅢ"},
        {"Frame3(0)", "ProAtras"},
        {"Frame3(1)", "ProAtrasの種類"},
        {"AtrasType(3)", "日本広域"},
        {"AtrasVer(1)", "ProAtras98"},
        {"Frame4", "地図表示のﾃﾞﾌｫﾙﾄ"},
        {"MapView(1)", "ProAtras"},
        {"MapAutoView", "起動時に地図を表示します。"},
        {"DiskCheck", "地図ﾃﾞｨｽｸの確認は行わない。"},
        {"Frame7(0)", "変身具's BOX(&H)："},
        {"Frame7(1)", "Holiday Drive Partner(&D)："},
        {"Frame7(2)", "OptionオービスROM(&R)："},
        {"Label7(1)", "(東)："},
        {"Label7(2)", "(西)："},
        {"DriveSel(3)", "..."},
        {"Label6", ""},
        {"Frame8", "ﾄﾞｷｭﾒﾝﾄ ﾋﾞｭｱｰ(&D)："},
        {"OthCheck(0)", "ﾄﾞｷｭﾒﾝﾄ ﾋﾞｭｱｰを使用する。"},
        {"DocOption(0)", "内蔵ﾋﾞｭｱｰを使用する。(IE 3.0以降が必要)"},
        {"DocOption(1)", "その他のWWWﾌﾞﾗｳｻﾞ："},
        {"WWWSelect", "..."},
        {"Frame9", "ｶﾞｲﾀﾞﾝｽ再生(&W)："},
        {"OthCheck(1)", "WAVEｵｰﾃﾞｨｵの再生を行う。(ﾏﾙﾁﾒﾃﾞｨｱ環境が必要です。)"},
        {"OverWriteCheck", "「上書き保存」でﾊﾞｯｸｱｯﾌﾟを作成"},
        {"FileViewCheck", "「ﾌｧｲﾙを開く」､「ﾌｧｲﾙ保守」でﾌｧｲﾙ内容を表示"},
        {"OKCommand", "OK(&O)"},
        {"CancelCommand", "ｷｬﾝｾﾙ(&C)"},
    };
    for (const auto& [name, caption] : captions) {
        auto* w = f.findChild<QWidget*>(QString::fromLatin1(name));
        // Must stop the test, since Text would otherwise be given a null pointer.
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(Text(w), QString::fromUtf8(caption)) << name;
    }
    // The index of a path box is not that of its Label2: box 0 is MapFan and box 1 ProAtras, while
    // Label2(0) is the ProAtras caption.
    EXPECT_EQ(f.PathText[0]->toolTip(), QStringLiteral("MapFanの実行ﾌｧｲﾙをﾌﾙﾊﾟｽで設定します。"));
    EXPECT_EQ(f.PathText[1]->toolTip(), QStringLiteral("ProAtras97の実行ﾌｧｲﾙをﾌﾙﾊﾟｽで設定します。"));
    EXPECT_EQ(f.PathText[2]->toolTip(), QStringLiteral("ﾊﾞｲﾅﾘｨｴﾃﾞｨﾀの実行ﾌｧｲﾙをﾌﾙﾊﾟｽで設定します。"));
    EXPECT_EQ(f.PathText[3]->toolTip(), QStringLiteral("GIFﾌｧｲﾙ編集ﾂｰﾙの実行ﾌｧｲﾙをﾌﾙﾊﾟｽで設定します。"));
    EXPECT_EQ(f.DefVol->itemText(1), QStringLiteral("DVD Navigation MAP Vol.2 (D919/D717/D710 CNDV-200)"));
    // Comparing pointers shows that the object name and the public member lead to the same widget,
    // index included.
    EXPECT_EQ(f.findChild<QLineEdit*>(QStringLiteral("PathText(4)")), f.PathText[4]);
    EXPECT_EQ(f.findChild<DirListBox*>(QStringLiteral("DirList")), f.DirList);
    EXPECT_EQ(f.findChild<DriveListBox*>(QStringLiteral("Drive")), f.Drive);
}

TEST(ConfigForm, StoredValuesShowAndWriteBack)
{
    ProgramFolder pf;
    // The stored card folder has to exist, or the form would report a path error and fall back to
    // the program folder.
    QDir(pf.path()).mkpath(QStringLiteral("card"));
    const QString card = pf.file(QStringLiteral("card"));
    // Nearly every value differs from its default, so a key that is not loaded shows up. All 24
    // keys stand in the order OK writes them, which lets the whole list be compared afterwards.
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + card +
                QStringLiteral("\nMapFanPath=/mf/mf.exe\nMapFanType=1\nProAtrasPath=/pa/pa\nAtrasVer=1\nAtrasType=2\n"
                               "MapView=1\nBinEditPath=/b/bin\nGifEditPath=/g/gif\nKisekiPath=/k/kiseki\nFileView=0\n"
                               "OverWriteCheck=0\nMapAutoView=1\nMonitorType=1\nDefVol=1\nDiskCheck=1\n"
                               "OverDrive0=/media/hen/\nOverDrive1=/media/east/\nOverDrive2=/media/west/\n"
                               "OverDrive3=/media/ovis/\nOthCheck0=1\nOthCheck1=1\nWWWname=/usr/bin/firefox\nDocOption=1\n"));
    // Read before the form exists, so that it is the stored state and not something the form
    // wrote.
    const KeyValues before = SettingsLines(pf.ini());
    ConfigForm f;
    EXPECT_EQ(f.DirList->path(), card);
    EXPECT_EQ(QDir::currentPath(), card);
    EXPECT_TRUE(f.MapFanType[1]->isChecked());
    EXPECT_TRUE(f.AtrasVer[1]->isChecked());
    EXPECT_TRUE(f.AtrasType[2]->isChecked());
    EXPECT_TRUE(f.MapView[1]->isChecked());
    EXPECT_TRUE(f.Monitor[1]->isChecked());
    EXPECT_EQ(f.DefVol->currentIndex(), 1);
    EXPECT_FALSE(f.FileViewCheck->isChecked());
    EXPECT_TRUE(f.MapAutoView->isChecked());
    EXPECT_TRUE(f.OthCheck[0]->isChecked());
    EXPECT_TRUE(f.DocOption[1]->isChecked());
    EXPECT_TRUE(f.WWWname->isEnabled());
    EXPECT_TRUE(f.WWWSelect->isEnabled());
    EXPECT_EQ(f.OverDrive[2]->text(), QStringLiteral("/media/west/"));
    // Filling the widgets from the ini changes many of them, yet none of that may enable OK.
    EXPECT_FALSE(f.OKCommand->isEnabled());

    // A click that changes nothing still enables OK; every value goes back as it was read.
    f.MapFanType[1]->click();
    // The radio button was already checked, so the click emits clicked but not toggled. OK
    // therefore has to react to the click itself and not to a change of state.
    ASSERT_TRUE(f.OKCommand->isEnabled());
    f.OKCommand->click();
    EXPECT_EQ(SettingsLines(pf.ini()), before);
}

TEST(ConfigForm, ValuesThatDoNotFitLeaveTheDesignedState)
{
    ProgramFolder pf;
    // Numbers out of range and text where a number belongs. The valid range differs by key:
    // AtrasType has a button 2, whereas 2 is no state for the MapAutoView box.
    pf.writeIni(QStringLiteral("[Settings]\nMonitorType=7\nDefVol=x\nFileView=abc\nAtrasType=5\nMapAutoView=2\n"
                               "OthCheck0=yes\nDocOption=9\n"));
    ConfigForm f;
    EXPECT_TRUE(f.Monitor[0]->isChecked());
    // The exception among these: instead of staying on its first item the combo box ends up with
    // none selected, and -1 is what OK writes below.
    EXPECT_EQ(f.DefVol->currentIndex(), -1);
    // The box is on by design, so abc leaves it on; a reading of abc as 0 would have cleared it.
    EXPECT_TRUE(f.FileViewCheck->isChecked());
    EXPECT_TRUE(f.AtrasType[0]->isChecked());
    EXPECT_FALSE(f.MapAutoView->isChecked());
    EXPECT_FALSE(f.OthCheck[0]->isChecked());
    EXPECT_TRUE(f.DocOption[0]->isChecked());
    // Serves to enable OK, and its own new value is checked below.
    f.DiskCheck->click();
    f.OKCommand->click();
    const KeyValues lines = SettingsLines(pf.ini());
    auto value = [&](const char* key) {
        for (const auto& [k, v] : lines)
            if (k == key)
                return v;
        // Differs from every expected value, so a key that was not written fails the check instead
        // of looking like an empty one.
        return std::string("<missing>");
    };
    // OK writes what the widgets show, not what was read: the stored 7 is replaced by 0.
    EXPECT_EQ(value("MonitorType"), "0");
    EXPECT_EQ(value("DefVol"), "-1");
    EXPECT_EQ(value("FileView"), "1");
    EXPECT_EQ(value("AtrasType"), "0");
    EXPECT_EQ(value("DiskCheck"), "1");
    EXPECT_EQ(value("DocOption"), "0");
}

TEST(ConfigForm, CancelWritesNothing)
{
    ProgramFolder pf;
    ConfigForm f;
    // A pending change, so that there would be something to write if Cancel behaved like OK.
    f.PathText[2]->setText(QStringLiteral("/x"));
    f.CancelCommand->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    // Also shows that constructing the form creates no ini file.
    EXPECT_FALSE(QFileInfo::exists(pf.ini()));
}

TEST(ConfigForm, BadCardPathFallsBackAndOkKeepsTheStoredPath)
{
    ProgramFolder pf;
    const QString bad = QStringLiteral("E:\\CARD");
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + bad + QStringLiteral("\n"));
    ScriptedMsgBox msg;
    // Queued before the form is constructed, as the message comes from its constructor.
    msg.answer(Vb::OK);
    ConfigForm f;
    ASSERT_EQ(msg.count(), 1);
    EXPECT_EQ(msg.last().text,
              QStringLiteral("PCｶｰﾄﾞのパスが不正です。\r[E:\\CARD]\rパスの設定とﾄﾞﾗｲﾌﾞ環境を確認して下さい。"));
    EXPECT_EQ(msg.last().style, Vb::Critical);
    EXPECT_EQ(msg.last().title, QStringLiteral("PCカードのパスエラー"));
    // The program folder is used from here on, but only for this session: the stored path stays as
    // it was until the folder is changed.
    EXPECT_EQ(General::CurCardPath, pf.path());
    EXPECT_EQ(QDir::currentPath(), pf.path());
    EXPECT_EQ(f.DirList->path(), pf.path());

    // Enables OK without touching the folder or drive list, which is what keeps the stored path in
    // place.
    f.MapAutoView->click();
    f.OKCommand->click();
    const KeyValues lines = SettingsLines(pf.ini());
    ASSERT_FALSE(lines.empty());
    // Writing the folder in use instead would silently replace a path that may only be unavailable
    // at the moment. CardPath is the first key written, hence front.
    EXPECT_EQ(lines.front(), std::make_pair(std::string("CardPath"), U(bad)));
    EXPECT_EQ(lines.size(), 24u);
}

TEST(ConfigForm, ACardPathWithBackslashesIsEnteredAsTheMainWindowEntersIt)
{
    ProgramFolder pf;
    QDir(pf.path()).mkpath(QStringLiteral("card/sub"));
    // A mixed path: the program folder keeps its slashes and only the last two steps use
    // backslashes. On Linux a backslash is an ordinary character in a file name, so the path does
    // not work without conversion.
    const QString stored = pf.path() + QStringLiteral("\\card\\sub");
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + stored + QStringLiteral("\n"));
    ASSERT_TRUE(Paths::SetCurrent(stored));  // what the main window does with it
    // Undoes the move just made; otherwise the current folder would already be right and the check
    // below would say nothing about the form.
    QDir::setCurrent(pf.path());
    ConfigForm f;  // no path error: the strict message box fails on any
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link.
    const QString card = QDir(pf.path() + QStringLiteral("/card/sub")).canonicalPath();
    EXPECT_EQ(QDir::current().canonicalPath(), card);
    EXPECT_EQ(QDir(f.DirList->path()).canonicalPath(), card);
    // The global keeps the stored spelling, backslashes included; only the folder actually entered
    // is converted.
    EXPECT_EQ(General::CurCardPath, stored);
}

TEST(ConfigForm, ChangedFolderWritesTheNewCardPath)
{
    ProgramFolder pf;
    QDir(pf.path()).mkpath(QStringLiteral("cards/SD1"));
    // Once after the fallback, once from a good card path.
    for (const QString& stored : {QStringLiteral("/no/such/card"), pf.file(QStringLiteral("cards"))}) {
        // Written anew in each round, because OK in the first round has already stored cards/SD1.
        pf.writeIni(QStringLiteral("[Settings]\nCardPath=") + stored + QStringLiteral("\n"));
        ScriptedMsgBox msg;
        // Only the missing folder leads to a message. In the second round none is queued, so an
        // unexpected one would show.
        if (stored.startsWith(QLatin1String("/no/")))
            msg.answer(Vb::OK);
        ConfigForm f;
        // After the fallback this moves the list; in the second round it already stands there, and
        // setPath must still succeed.
        ASSERT_TRUE(f.DirList->setPath(pf.file(QStringLiteral("cards"))));
        // The rows begin with the chain of folders leading to the current one, chainCount() of
        // them, so this index is the first row after the chain.
        f.DirList->open(f.DirList->chainCount());  // the first subfolder, SD1
        EXPECT_EQ(f.PathLabel->text(), pf.file(QStringLiteral("cards/SD1")));
        EXPECT_EQ(f.File->path(), pf.file(QStringLiteral("cards/SD1")));
        EXPECT_TRUE(f.OKCommand->isEnabled());
        f.OKCommand->click();
        const KeyValues lines = SettingsLines(pf.ini());
        ASSERT_FALSE(lines.empty());
        // Unlike the test with the bad path above, the folder was changed here, so the new one is
        // written whatever was stored before.
        EXPECT_EQ(lines.front().second, U(pf.file(QStringLiteral("cards/SD1")))) << U(stored);
        // Makes sure that the message queued for the missing folder really came.
        msg.expectAllUsed();
    }
}

TEST(ConfigForm, DriveChangeMovesTheFolderListAndCountsAsAFolderChange)
{
    ProgramFolder pf;
    QDir(pf.path()).mkpath(QStringLiteral("vol/sub"));
    const QString vol = pf.file(QStringLiteral("vol"));
    // The missing folder makes the form fall back to the program folder, which becomes the current
    // folder used further down.
    pf.writeIni(QStringLiteral("[Settings]\nCardPath=/no/such/card\n"));
    ScriptedMsgBox msg;
    msg.answer(Vb::OK);
    ConfigForm f;
    // A volume mounted at vol (the current folder is elsewhere: its root).
    f.Drive->setDrives({vol});
    // The list holds "/" as well as the given volume, as choosing 0 below shows, so the position
    // is looked up.
    f.Drive->choose(static_cast<int>(f.Drive->drives().indexOf(vol)));
    EXPECT_EQ(f.Drive->drive(), vol);
    // The current folder lies above vol and not on it, so the list starts at the root of the
    // volume.
    EXPECT_EQ(f.DirList->path(), vol);
    EXPECT_EQ(f.PathLabel->text(), vol);
    EXPECT_EQ(f.File->path(), vol);
    EXPECT_EQ(f.DirList->subfolders(), QStringList{QStringLiteral("sub")});
    // Back on "/", the folder list goes to the current folder, which lies there.
    f.Drive->choose(0);
    // Not "/" itself: the current folder belongs to this drive and is preferred to its root.
    EXPECT_EQ(f.DirList->path(), pf.path());
    f.OKCommand->click();
    const KeyValues lines = SettingsLines(pf.ini());
    ASSERT_FALSE(lines.empty());
    // The folder is the same as after the fallback, yet /no/such/card is not kept. Having used the
    // drive list counts as a change even when it leads back to the start.
    EXPECT_EQ(lines.front().second, U(pf.path()));
}

TEST(ConfigForm, ProgramAndDiscPickers)
{
    ProgramFolder pf;
    ConfigForm f;
    ScriptedFileDialog dlg;

    dlg.choose(QStringLiteral("/opt/tools/binedit"));
    // Called directly here, and through its button further down, so both the handler and its
    // connection are covered.
    f.FileSel_Click(2);
    EXPECT_EQ(f.PathText[2]->text(), QStringLiteral("/opt/tools/binedit"));
    EXPECT_TRUE(f.OKCommand->isEnabled());
    // A copy, so that later dialogs cannot change the request being checked.
    const FileDialogRequest r = dlg.last();
    EXPECT_EQ(r.action, 1);
    EXPECT_EQ(r.title, QStringLiteral("実行ﾌｧｲﾙの選択"));
    EXPECT_EQ(r.filter, QStringLiteral("実行ﾌｧｲﾙ(*.EXE)|*.EXE|すべてのﾌｧｲﾙ (*.*)|*.*"));
    EXPECT_EQ(r.flags, 6148);
    EXPECT_EQ(r.filename, QString());
    // True for this program picker, but false for the disc pickers below.
    EXPECT_TRUE(r.alsoNoExtension);

    // Cancel leaves the box as it was.
    dlg.cancel();
    f.FileSel[2]->click();
    // A cancelled dialog must neither clear the box nor put a file name of its own into it.
    EXPECT_EQ(f.PathText[2]->text(), QStringLiteral("/opt/tools/binedit"));

    // index selects both the button and the box it fills. The dialog is asked for one particular
    // file, but the box receives only its folder with the final slash.
    struct Disc { int index; const char* file; const char* title; const char* chosen; const char* folder; };
    const Disc discs[] = {
        {0, "Sam2.htm", "変身具's BOX のパス指定", "/media/hen/Sam2.htm", "/media/hen/"},
        {1, "Eastmenu.htm", "Holiday Drive Partner(東) のパス指定", "/Eastmenu.htm", "/"},
        {2, "Westmenu.htm", "Holiday Drive Partner(西) のパス指定", "/media/cd/west/Westmenu.htm", "/media/cd/west/"},
        {3, "Mainmenu.htm", "OptionオービスROM のパス指定", "/mnt/ovis/Mainmenu.htm", "/mnt/ovis/"},
    };
    for (const Disc& d : discs) {
        dlg.choose(QString::fromUtf8(d.chosen));
        f.DriveSel[d.index]->click();
        // For /media/hen/Sam2.htm this is /media/hen/. A file directly in the root gives "/" and
        // not an empty text.
        EXPECT_EQ(f.OverDrive[d.index]->text(), QString::fromUtf8(d.folder)) << d.file;
        EXPECT_EQ(dlg.last().filename, QString::fromUtf8(d.file));
        EXPECT_EQ(dlg.last().title, QString::fromUtf8(d.title));
        EXPECT_EQ(dlg.last().filter, QStringLiteral("基本ﾌｧｲﾙ(") + QString::fromUtf8(d.file) + QStringLiteral(")|") +
                                         QString::fromUtf8(d.file));
        EXPECT_EQ(dlg.last().flags, 6148);
        EXPECT_FALSE(dlg.last().alsoNoExtension);
    }

    // The other browser: its box and button come on, OK writes DocOption "1".
    f.DocOption[1]->click();
    // OthCheck[0] is still off here, so the browser box and its button follow DocOption alone.
    EXPECT_TRUE(f.WWWname->isEnabled());
    EXPECT_TRUE(f.WWWSelect->isEnabled());
    dlg.choose(QStringLiteral("/usr/bin/browser"));
    f.WWWSelect->click();
    EXPECT_EQ(dlg.last().title, QStringLiteral("WWWﾌﾞﾗｳｻﾞの選択"));
    EXPECT_EQ(dlg.last().filter, QStringLiteral("WWWﾌﾞﾗｳｻﾞ(*.EXE)|*.EXE|すべてのﾌｧｲﾙ (*.*)|*.*"));
    EXPECT_EQ(f.WWWname->text(), QStringLiteral("/usr/bin/browser"));
    f.OKCommand->click();
    const KeyValues lines = SettingsLines(pf.ini());
    // The positions used below exist and carry the keys meant only when all 24 lines are there.
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[7], std::make_pair(std::string("BinEditPath"), std::string("/opt/tools/binedit")));
    // The folder from the second disc pick, to show that a bare "/" reaches the file unchanged.
    EXPECT_EQ(lines[17], std::make_pair(std::string("OverDrive1"), std::string("/")));
    EXPECT_EQ(lines[22], std::make_pair(std::string("WWWname"), std::string("/usr/bin/browser")));
    EXPECT_EQ(lines[23], std::make_pair(std::string("DocOption"), std::string("1")));
    // Each queued answer must have been taken by a dialog, so a button that opened none is
    // noticed.
    dlg.expectAllUsed();
}

TEST(ConfigForm, EnterInAPathBoxMovesTheFocusInsteadOfPressingOk)
{
    ProgramFolder pf;
    ConfigForm f;
    f.show();
    QApplication::setActiveWindow(&f);
    // A widget on a hidden tab page cannot take the focus, so the page of the box has to be in
    // front first.
    f.SSTab1->setCurrentIndex(1);
    f.PathText[4]->setFocus();
    QApplication::processEvents();
    // Without the focus in the box the later check that it has moved would pass for nothing.
    ASSERT_EQ(QApplication::focusWidget(), f.PathText[4]);
    // OK is the default button, and QDialog clicks that on Enter only while it is enabled. With OK
    // disabled the test would prove nothing.
    f.PathText[4]->setText(QStringLiteral("/k"));  // OK now enabled
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers at once and does not take ownership, so the event may live on the stack.
    // A key press the box leaves unaccepted travels on to its parents and so reaches the dialog.
    QApplication::sendEvent(f.PathText[4], &press);
    QApplication::processEvents();
    // Still visible means the dialog was not accepted, and the missing ini below confirms that
    // nothing was saved.
    EXPECT_TRUE(f.isVisible());
    EXPECT_NE(QApplication::focusWidget(), f.PathText[4]);
    EXPECT_FALSE(QFileInfo::exists(pf.ini()));
    f.close();
}
