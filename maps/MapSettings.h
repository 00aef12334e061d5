// One section of the settings file as the map windows read and write it:
// texts with a default, Booleans as "True"/"False" (or a number, non-zero
// True), numbers by their leading numeric value, written as plain digits.
#pragma once

#include <QString>
#include <optional>

namespace Maps {

class SectionSettings {
public:
    explicit SectionSettings(QString section) : section_(std::move(section)) {}

    QString Text(const QString& key, const QString& defaultValue) const;
    // Nothing when the value is neither "True", "False" nor a number.
    std::optional<bool> Boolean(const QString& key, bool defaultValue) const;
    // The leading numeric value (0 for a text without one).
    double Number(const QString& key, const QString& defaultValue) const;

    void Write(const QString& key, const QString& value) const;
    void WriteBoolean(const QString& key, bool value) const;
    void WriteNumber(const QString& key, long long value) const;

    // "True" / "False".
    static QString BooleanText(bool value);
    // A Boolean text as the classic conversion reads it.
    static std::optional<bool> ReadBoolean(const QString& text);

private:
    QString section_;
};

}  // namespace Maps
