/*
 * Reads and writes the keys of one settings section, passing General::IniFilePath along with each
 * call and keeping nothing but the section name in between. Boolean and Number both go through
 * Text, and the two typed writers through Write.
 */
#include "maps/MapSettings.h"

#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/Settings.h"

namespace Maps {

QString SectionSettings::Text(const QString& key, const QString& defaultValue) const
{
    return General::GetIniString(section_, key, defaultValue, General::IniFilePath);
}

std::optional<bool> SectionSettings::ReadBoolean(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    // A number counts as well: "-1" and "0.5" give true and "0" gives false, while "yes" or an
    // empty text gives nothing, which the caller must tell apart from false.
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v != 0;
}

std::optional<bool> SectionSettings::Boolean(const QString& key, bool defaultValue) const
{
    return ReadBoolean(Text(key, BooleanText(defaultValue)));
}

double SectionSettings::Number(const QString& key, const QString& defaultValue) const
{
    return General::Val(Text(key, defaultValue));
}

void SectionSettings::Write(const QString& key, const QString& value) const
{
    General::WriteIniString(section_, key, value, General::IniFilePath);
}

void SectionSettings::WriteBoolean(const QString& key, bool value) const { Write(key, BooleanText(value)); }

void SectionSettings::WriteNumber(const QString& key, long long value) const { Write(key, QString::number(value)); }

QString SectionSettings::BooleanText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace Maps
