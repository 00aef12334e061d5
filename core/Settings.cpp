#include "core/Settings.h"

#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/IniFile.h"
#include "core/MsgBox.h"
#include "core/Paths.h"

#include <QFileInfo>

namespace General {

QString GetIniString(const QString& section, const QString& key, const QString& defaultValue, const QString& file)
{
    const auto v = IniFile(file).value(section, key);
    if (!v)
        return NullCut(defaultValue.left(IniFile::MaxValueLength));
    if (v->isEmpty())
        return defaultValue;  // an empty value reads as the default, exactly as passed
    return NullCut(*v);
}

namespace {
// The settings file whose last write failed and was reported: a run of
// failing writes (a window saving its places at close) shows one message.
QString& reportedFailure()
{
    static QString path;
    return path;
}

void reportWrite(const QString& file, bool ok)
{
    if (ok) {
        if (reportedFailure() == file)
            reportedFailure().clear();
        return;
    }
    if (reportedFailure() == file)
        return;
    reportedFailure() = file;
    MsgBox(QStringLiteral("設定ファイルに書き込めませんでした。設定は保存されていません。\r") + file,
           Vb::OKOnly | Vb::Exclamation);
}
}  // namespace

void WriteIniString(const QString& section, const QString& key, const QString& value, const QString& file)
{
    reportWrite(file, IniFile(file).write(section, key, value));
}

SettingsBatch::SettingsBatch() { IniFile::BeginBatch(); }

SettingsBatch::~SettingsBatch()
{
    for (const auto& [file, ok] : IniFile::EndBatch())
        reportWrite(file, ok);
}

QString GetSetting(const QString& key, const QString& defaultValue)
{
    return GetIniString(SettingsSection, key, defaultValue, IniFilePath);
}

void WriteSetting(const QString& key, const QString& value) { WriteIniString(SettingsSection, key, value, IniFilePath); }

QString GetMapFanPath() { return GetSetting(QStringLiteral("MapFanPath"), QString()); }
QString GetAtrasPath() { return GetSetting(QStringLiteral("ProAtrasPath"), QString()); }
QString GetKisekiPath() { return GetSetting(QStringLiteral("KisekiPath"), QString()); }
QString GetBinEditPath() { return GetSetting(QStringLiteral("BinEditPath"), QString()); }
QString GetGifEditPath() { return GetSetting(QStringLiteral("GifEditPath"), QString()); }
QString GetCardPath() { return GetSetting(QStringLiteral("CardPath"), QString()); }
QString GetMapView() { return GetSetting(QStringLiteral("MapView"), QStringLiteral("0")); }

namespace {
bool presentIn(const QString& folder, const QString& name)
{
    return QFileInfo(Paths::Resolve(folder, name)).isFile();
}
}  // namespace

bool CheckMapFanOcx()
{
    const QString path = GetMapFanPath();
    if (path.isEmpty())
        return false;
    if (!presentIn(Paths::SystemPath(), QStringLiteral("ipcmap32.ocx")))
        return false;
    const QString dir = Paths::Normalize(GetDirName(path));
    return presentIn(dir, QStringLiteral("ipcaddr.ocx"));
}

bool CheckMapOcx()
{
    if (GetMapFanPath().isEmpty())
        return false;
    return presentIn(Paths::SystemPath(), QStringLiteral("ipcmap32.ocx"));
}

bool CheckAtrasOcx() { return presentIn(Paths::SystemPath(), QStringLiteral("patlsctr.ocx")); }

bool MapFanAvailable() { return CheckMapOcx(); }

bool AtrasAvailable() { return !GetAtrasPath().isEmpty() && CheckAtrasOcx(); }

bool DefaultMapAvailable() { return GetMapView() != QLatin1String("0") ? AtrasAvailable() : MapFanAvailable(); }

}  // namespace General
