#include "core/IniFile.h"

#include "core/SafeFile.h"

#include <QStringList>

namespace {

QStringList readLines(const QString& path)
{
    // Anything but a regular file (a FIFO, a device) reads as missing.
    QByteArray data;
    if (SafeFile::ReadAll(path, data) != 0)
        return {};
    return IniFile::SplitLines(data);
}

// Section name of a "[name]" line, or nothing.
std::optional<QString> sectionOf(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const int close = static_cast<int>(t.indexOf(QLatin1Char(']')));
    if (close < 0)
        return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

// Key of a "key=value" line, or nothing.
std::optional<QString> keyOf(const QString& line, QString* valueOut = nullptr)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const int eq = static_cast<int>(line.indexOf(QLatin1Char('=')));
    if (eq < 0)
        return std::nullopt;
    if (valueOut)
        *valueOut = line.mid(eq + 1);
    return line.left(eq).trimmed();
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

QStringList IniFile::SplitLines(const QByteArray& bytes)
{
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QString text = QString::fromUtf8(data);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const QStringList lines = readLines(path_);
    bool inSection = false;
    for (const QString& line : lines) {
        if (auto s = sectionOf(line)) {
            if (inSection)
                break;  // only the first section of that name counts
            inSection = same(*s, section);
            continue;
        }
        if (!inSection)
            continue;
        QString v;
        if (auto k = keyOf(line, &v); k && same(*k, key)) {
            v = v.trimmed();
            if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
                v = v.mid(1, v.size() - 2);
            return v.left(MaxValueLength);
        }
    }
    return std::nullopt;
}

bool IniFile::write(const QString& section, const QString& key, const QString& value) const
{
    QStringList lines = readLines(path_);
    const QString newLine = key + QLatin1Char('=') + value;
    int sectionStart = -1;  // index of the section's header line
    int lastInSection = -1; // last key or comment line of the section
    bool done = false;
    bool inSection = false;
    for (int i = 0; i < lines.size() && !done; ++i) {
        if (auto s = sectionOf(lines[i])) {
            if (inSection)
                break;  // end of the first matching section
            inSection = same(*s, section);
            if (inSection) {
                sectionStart = i;
                lastInSection = i;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!lines[i].trimmed().isEmpty())
            lastInSection = i;
        if (auto k = keyOf(lines[i]); k && same(*k, key)) {
            lines[i] = *k + QLatin1Char('=') + value;
            done = true;
        }
    }
    if (!done) {
        if (sectionStart < 0) {
            lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
            lines.append(newLine);
        } else {
            lines.insert(lastInSection + 1, newLine);
        }
    }
    const QByteArray bytes = lines.join(QLatin1Char('\n')).toUtf8() + '\n';
    return SafeFile::Write(path_, bytes) == 0;
}
