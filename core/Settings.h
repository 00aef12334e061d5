// Settings access over the private-profile file Marrowfen.INI, the getters
// of the keys several windows need, and the checks for the map programs'
// control files.
#pragma once

#include <QString>

namespace General {

inline const QString SettingsSection = QStringLiteral("Settings");

QString GetIniString(const QString& section, const QString& key, const QString& defaultValue, const QString& file);
void WriteIniString(const QString& section, const QString& key, const QString& value, const QString& file);

// Section "Settings" of IniFilePath.
QString GetSetting(const QString& key, const QString& defaultValue);
void WriteSetting(const QString& key, const QString& value);

// While one lives, settings writes are collected (and seen by reads); when
// the last one ends, each changed settings file is written once through the
// checked save. A window that writes many keys when it closes holds one.
class SettingsBatch {
public:
    SettingsBatch();
    ~SettingsBatch();
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;
};

QString GetMapFanPath();
QString GetAtrasPath();
QString GetKisekiPath();
QString GetBinEditPath();
QString GetGifEditPath();
QString GetCardPath();
QString GetMapView();

bool CheckMapFanOcx();
bool CheckMapOcx();
bool CheckAtrasOcx();

// Whether a map can be shown, the one rule every window asks: MapFan with
// MapFanPath set and CheckMapOcx passing (CheckMapFanOcx passes only when it
// does too, so it adds nothing); ProAtlas with ProAtrasPath set and
// CheckAtrasOcx passing; the default map is the one the MapView setting
// chooses ("0" MapFan).
bool MapFanAvailable();
bool AtrasAvailable();
bool DefaultMapAvailable();

}  // namespace General
