// The overlay discs' menu pages: in the built-in page viewer or in another
// browser named in the settings.
#include "core/CoreCommands.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/Services.h"
#include "core/Settings.h"
#include "core/forms/PageViewer.h"
#include "core/forms/Windows.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>

namespace General {

namespace {
QString menuPage(int index)
{
    switch (index) {
    case 0: return QStringLiteral("sam2.htm");
    case 1: return QStringLiteral("Eastmenu.htm");
    case 2: return QStringLiteral("Westmenu.htm");
    case 3: return QStringLiteral("Mainmenu.htm");
    default: return {};
    }
}
// The folder is a disc's own top: the root of a mounted volume (a disc
// mounts as /media/USER/LABEL), or a bare drive letter ("D:", "D:\") as
// settings written elsewhere name one.
bool isVolumeRoot(const QString& folder)
{
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:[\\\\/]?$"));
    if (driveLetter.match(folder).hasMatch())
        return true;
    const QString cleaned = QDir::cleanPath(Paths::Normalize(folder));
    const QStorageInfo volume(cleaned);
    if (!volume.isValid() || !volume.isReady())
        return false;
    const QString root = QDir::cleanPath(volume.rootPath());
    return root == cleaned || root == QFileInfo(cleaned).canonicalFilePath();
}
}  // namespace

bool PageOutputAvailable()
{
    if (GetSetting(QStringLiteral("OthCheck0"), QStringLiteral("0")) == QLatin1String("1"))
        return true;
    MsgBox(QStringLiteral("ﾄﾞｷｭﾒﾝﾄ ﾋﾞｭｱｰの出力環境がありません。\r環境設定を確認してください。"), Vb::Exclamation);
    return false;
}

PageRoute ShowPage(const QString& page)
{
    if (GetSetting(QStringLiteral("DocOption"), QStringLiteral("0")) == QLatin1String("0")) {
        auto* viewer = dynamic_cast<IPageViewer*>(Windows::Load(Windows::WWWForm));
        if (!viewer)
            return PageRoute::Shown;
        viewer->Navigate(page);
        Windows::Show(Windows::WWWForm);
        return PageRoute::Shown;
    }

    const QString browser = GetSetting(QStringLiteral("WWWname"), QString());
    if (browser.isEmpty()) {
        MsgBox(QStringLiteral("WWWﾌﾞﾗｳｻﾞの実行ﾌｧｲﾙ名が指定されていません。\r環境設定を確認してください。"),
               Vb::Exclamation);
        return PageRoute::NoBrowserName;
    }
    if (!Services::StartProgram(browser, {page})) {
        MsgBox(QStringLiteral("WWWﾌﾞﾗｳｻﾞの起動に失敗しました。\r") + GetSetting(QStringLiteral("WWWname"), QString()),
               Vb::Exclamation);
        return PageRoute::BrowserFailed;
    }
    return PageRoute::Shown;
}

void OverMenuView(int index)
{
    if (!PageOutputAvailable())
        return;
    QString folder = GetSetting(QStringLiteral("OverDrive") + QString::number(index), QStringLiteral("C:"));
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    if (!isVolumeRoot(folder)) {
        MsgBox(QStringLiteral("ｵｰﾊﾞﾚｲﾃﾞｨｽｸのﾒﾆｭｰ表示は、CD-ROMを直接指定しないと正常に再生できない場合があります。"),
               Vb::Exclamation);
    }
    // The disc's page in whatever letter case the disc spells it.
    ShowPage(Paths::Resolve(folder, menuPage(index)));
}

}  // namespace General
