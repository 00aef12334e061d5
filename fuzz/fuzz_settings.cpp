// libFuzzer target over the settings file: each input is the whole file.
// Reading a key must not fail; writing a key must keep every other line and
// the value must read back.
#include "FuzzSupport.h"

#include "core/IniFile.h"

#include <QTemporaryDir>

using FuzzSupport::Check;

namespace {

// after is before with one line replaced, one line inserted, or a section
// line and a key line appended.
bool OtherLinesKept(const QStringList& before, const QStringList& after)
{
    if (after.size() == before.size()) {
        int differing = 0;
        for (qsizetype i = 0; i < before.size(); ++i)
            differing += before[i] != after[i] ? 1 : 0;
        return differing <= 1;
    }
    if (after.size() == before.size() + 1) {
        for (qsizetype i = 0; i < after.size(); ++i) {
            QStringList rest = after;
            rest.removeAt(i);
            if (rest == before)
                return true;
        }
        return false;
    }
    return after.size() == before.size() + 2 && after.mid(0, before.size()) == before;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/fuzz_ini_XXXXXX")
                                                                         : QDir::tempPath() + QStringLiteral("/fuzz_ini_XXXXXX"));
    static const QString path = dir.filePath(QStringLiteral("Marrowfen.INI"));
    static const char* const sections[] = {"Settings", "settings", "MapFan", "Drive", "Select", "x"};
    static const char* const keys[] = {"CardPath", "cardpath", "Left", "FileView", "DefVol", "k"};
    const QByteArray bytes = FuzzSupport::Bytes(data, size);
    {
        QFile f(path);
        Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    const std::uint8_t pick = size > 0 ? data[0] : 0;
    const QString section = QString::fromLatin1(sections[pick % 6]);
    const QString key = QString::fromLatin1(keys[(pick / 6) % 6]);
    const IniFile ini(path);
    if (const auto v = ini.value(section, key))
        Check(v->size() <= IniFile::MaxValueLength);

    const QString value = QStringLiteral("v") + QString::number(size);
    Check(ini.write(section, key, value));
    const auto back = ini.value(section, key);
    Check(back && *back == value);
    Check(OtherLinesKept(IniFile::SplitLines(bytes), IniFile::SplitLines(FuzzSupport::FileBytes(path))));
    return 0;
}
