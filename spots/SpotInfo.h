// What a spot's information text names on the disc: a page (".HTM"), a
// sound (".WAV") or nothing that can be played. The text's first character
// is always dropped and the rest taken below the disc root, which the path
// never leaves.
#pragma once

#include <QString>

namespace Spots {

enum class InfoKind { NotPlayable, Page, Sound };

struct InfoTarget {
    InfoKind kind = InfoKind::NotPlayable;
    QString path;  // the file on the disc, whatever case the disc spells it in
};

// A path of fewer than 6 characters is not playable; the kind goes by the
// path's last three characters, compared with letter case.
InfoTarget InfoPath(const QString& discRoot, const QString& text);

}  // namespace Spots
