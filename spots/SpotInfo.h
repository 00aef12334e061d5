// What a spot's information text names on the disc: a page (".HTM"), a
// sound (".WAV") or nothing that can be played. The text's first character
// is always dropped and the rest taken below the disc root, which the path
// never leaves.
#pragma once

#include <QString>

namespace Spots {

enum class InfoKind {
    TooShort,     // the path has fewer than 6 characters
    NotPlayable,  // it ends in neither "HTM" nor "WAV"
    Page,
    Sound,
};

struct InfoTarget {
    InfoKind kind = InfoKind::TooShort;
    QString path;  // the file on the disc, whatever case the disc spells it in
};

// The kind goes by the path's last three characters, compared with letter
// case; the path is resolved for a page or a sound only.
InfoTarget InfoPath(const QString& discRoot, const QString& text);

}  // namespace Spots
