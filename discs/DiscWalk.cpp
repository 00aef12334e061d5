/*
 * Turns disc settings and names into paths and opens disc files, from a folder or from memory.
 * Both sources answer the same exists and open calls, so a walk runs unchanged on either.
 */
#include "discs/DiscWalk.h"

#include "core/Paths.h"

#include <QFileInfo>

namespace Discs {

QString DiscPathFrom(const QString& setting)
{
    if (setting.endsWith(QLatin1Char('/')) || setting.endsWith(QLatin1Char('\\')))
        return setting;
    return setting + QLatin1Char('/');
}

QString DiscFilePath(const QString& discPath, const QString& name)
{
    return Paths::Resolve(discPath, name);
}

bool DiscSource::exists(const QString& name) const { return QFileInfo::exists(DiscFilePath(discPath_, name)); }

bool DiscSource::open(const QString& name, General::DiscFile* f) const
{
    return f->open(DiscFilePath(discPath_, name));
}

QString MemoryDisc::key(const QString& name) { return Paths::Normalize(name).toUpper(); }

void MemoryDisc::add(const QString& name, const QByteArray& bytes) { files_.insert(key(name), bytes); }

bool MemoryDisc::exists(const QString& name) const { return files_.contains(key(name)); }

bool MemoryDisc::open(const QString& name, General::DiscFile* f) const
{
    // The lookup uses the same key as add, so "search\a.dat" finds bytes added as "Search/A.DAT";
    // a miss closes f before reporting false.
    const auto it = files_.constFind(key(name));
    if (it == files_.constEnd()) {
        f->close();
        return false;
    }
    f->openBytes(*it);
    return true;
}

}  // namespace Discs
