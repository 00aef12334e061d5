/*
 * Drops the first character of an information text, joins the rest to the disc root and sorts the
 * result by its ending.
 */
#include "spots/SpotInfo.h"

#include "core/Paths.h"

namespace Spots {

InfoTarget InfoPath(const QString& discRoot, const QString& text)
{
    InfoTarget t;
    const QString rest = text.mid(1);
    const QString joined = discRoot + rest;
    // Root "D:\" and text "xAB" join to five characters, too short.
    if (joined.size() < 6)
        return t;
    const QString tail = joined.right(3);
    if (tail == QLatin1String("HTM"))
        t.kind = InfoKind::Page;
    else if (tail == QLatin1String("WAV"))
        t.kind = InfoKind::Sound;
    else {
        t.kind = InfoKind::NotPlayable;
        return t;
    }
    t.path = Paths::Resolve(discRoot, rest);
    return t;
}

}  // namespace Spots
