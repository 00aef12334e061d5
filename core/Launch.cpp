// Outside programs (picture editor, binary editor, track-conversion tool,
// the map programs), the opening pictures and the web endpoints. A program
// is started with its configured path exactly and the file as one argument,
// never through a shell, so no file or folder name can change what is run.
#include "core/Launch.h"

#include "core/CoreCommands.h"
#include "core/Coords.h"
#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/SafeFile.h"
#include "core/Services.h"
#include "core/Settings.h"

#include <QDir>
#include <QFileInfo>

namespace General {

namespace {

const QString kStartFailedTail = QStringLiteral("起動パスを確認して下さい。");
// The title every tool's start failure shows.
const QString kToolErrorTitle = QStringLiteral("ﾊﾞｲﾅﾘｨｴﾃﾞｨﾀの起動エラー");

struct Opening {
    const char* stem;
    const char* prefix;
};
const Opening kOpenings[4] = {
    {"myopmorn", "[朝の"},
    {"myopday", "[昼の"},
    {"myopnigh", "[夜の"},
    {"myopmidn", "[深夜の"},
};

// The command as the user would read it in a message: the program and the
// quoted file. Only shown, never run.
QString shownCommand(const QString& program, const QStringList& args)
{
    QString s = program;
    for (const QString& a : args)
        s += QStringLiteral(" \"") + a + QLatin1Char('"');
    return s;
}

void startTool(const QString& program, const QStringList& args, const QString& firstLine)
{
    if (program.isEmpty())
        return;
    if (!Services::StartProgram(program, args)) {
        MsgBox(firstLine + QLatin1Char('\r') + QLatin1Char('[') + shownCommand(program, args) + QLatin1Char(']') +
                   QLatin1Char('\r') + kStartFailedTail,
               Vb::Critical, kToolErrorTitle);
    }
}

QStringList pointFileArgument()
{
    if (PointFilePath.isEmpty())
        return {};
    return {PointFilePath};
}

// Whether anything of that name is in the folder, a dangling link included:
// a picture that is there is never replaced, readable or not.
bool entryPresent(const QString& path)
{
    const QFileInfo fi(path);
    return fi.exists() || fi.isSymLink();
}

}  // namespace

QString OpeningPictureName(int index)
{
    if (index < 0 || index > 3)
        return {};
    return QString::fromLatin1(kOpenings[index].stem) + QStringLiteral(".gif");
}

QString OpeningTemplateName(int index, bool wide)
{
    if (index < 0 || index > 3)
        return {};
    return QString::fromLatin1(kOpenings[index].stem) +
           (wide ? QStringLiteral("_wide.gif") : QStringLiteral("_norm.gif"));
}

void BinEditStart()
{
    startTool(GetBinEditPath(), pointFileArgument(), QStringLiteral("ﾊﾞｲﾅﾘｨｴﾃﾞｨﾀの起動に失敗しました。"));
}

void KisekiStart()
{
    startTool(GetKisekiPath(), pointFileArgument(), QStringLiteral("軌跡変換の起動に失敗しました。"));
}

void MapFanStart()
{
    // MapFan is started without a window of its own on Windows; window
    // styles mean nothing here.
    startTool(GetMapFanPath(), {}, QStringLiteral("MapFanの起動に失敗しました。"));
}

void AtrasStart() { startTool(GetAtrasPath(), {}, QStringLiteral("ProAtrasの起動に失敗しました。")); }

void OpeningEdit(int index)
{
    if (index < 0 || index > 3)
        return;
    const QString editor = GetGifEditPath();
    if (editor.isEmpty())
        return;

    QString card = GetCardPath();
    if (card.isEmpty())
        card = Paths::AppPath();
    CurCardPath = card;
    const QString cardDir = QFileInfo(Paths::Normalize(card)).absoluteFilePath();
    if (!QDir::setCurrent(cardDir)) {
        MsgBox(QStringLiteral("PCカードのパスが不正です。\r[") + card +
                   QStringLiteral("]\rパスの設定とﾄﾞﾗｲﾌﾞ環境を確認して下さい。"),
               Vb::Critical, QStringLiteral("PCカードのパスエラー"));
        return;
    }

    // The picture of that name in any letter case; written in the table's
    // case only when there is none.
    const QString picture = Paths::Resolve(cardDir, OpeningPictureName(index));

    if (!entryPresent(picture)) {
        const int answer =
            MsgBox(QString::fromUtf8(kOpenings[index].prefix) +
                       QStringLiteral("オープニング] は作成されていません。\r新規作成しても宜しいですか？"),
                   Vb::YesNo | Vb::Question | Vb::DefaultButton1, QStringLiteral("地点登録フォルダーの確認"));
        if (answer != Vb::Yes)
            return;
        const bool wide = RoundHalfEven(Val(GetSetting(QStringLiteral("MonitorType"), QStringLiteral("0")))) == 0.0;
        const QString templ = Paths::Resolve(Paths::AppPath(), OpeningTemplateName(index, wide));
        // A new file with the usual permissions: the editor must be able to
        // save the new picture.
        const bool copied = SafeFile::Copy(templ, picture) == 0;
        if (!copied || !entryPresent(picture)) {
            MsgBox(QStringLiteral("オープニング画像の新規作成に失敗しました。\rパスの設定とﾄﾞﾗｲﾌﾞ環境を確認して下さい。"),
                   Vb::Critical, QStringLiteral("オープニング画像の新規作成エラー"));
            return;
        }
    }

    const QStringList args{picture};
    if (!Services::StartProgram(editor, args)) {
        MsgBox(QStringLiteral("GIFﾌｧｲﾙ編集ﾂｰﾙの起動に失敗しました。\r[") + shownCommand(editor, args) +
                   QStringLiteral("]\r") + kStartFailedTail,
               Vb::Critical, QStringLiteral("GIF編集ﾂｰﾙの起動エラー"));
    }
}

namespace {
// A web page in the desktop's browser; a desktop without one is told so.
void openPage(const QString& url)
{
    if (!Services::OpenUrl(url))
        MsgBox(QStringLiteral("Webﾍﾟｰｼﾞを表示できませんでした。\r[") + url +
                   QStringLiteral("]\rWWWﾌﾞﾗｳｻﾞの環境を確認して下さい。"),
               Vb::Exclamation);
}
}  // namespace

void OpenHomePage() { openPage(HomePageUrl); }

void OpenSupportPage() { openPage(SupportPageUrl); }

void OpenMailTo()
{
    if (!Services::OpenUrl(MailToUrl))
        MsgBox(QStringLiteral("E-Mailの作成画面を表示できませんでした。\r[") + MailAddress +
                   QStringLiteral("]\rﾒｰﾙｿﾌﾄの環境を確認して下さい。"),
               Vb::Exclamation);
}

}  // namespace General
