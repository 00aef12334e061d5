/*
 * Supplies the fixed facts of the two disc editions and finds an edition's disc. Each edition is a
 * function-local static, so references and pointers to it stay valid while the program runs, which
 * SpotReader relies on. The genre table joins an edition's expected counts with names, codes and
 * picture numbers common to both.
 */
#include "spots/SpotEdition.h"

#include "core/Paths.h"
#include "core/Settings.h"
#include "discs/DiscWalk.h"

#include <QFileInfo>
#include <QStringList>

namespace Spots {

const Edition& WestEdition()
{
    static const Edition e{QStringLiteral("Holiday Drive Partner(西)"), QStringLiteral("OverDrive2"),
                           QStringLiteral("HoliW"), {1160, 1931, 12000, 569, 218}, {34, 40, 42, 40, 32}};
    return e;
}

const Edition& EastEdition()
{
    static const Edition e{QStringLiteral("Holiday Drive Partner(東)"), QStringLiteral("OverDrive1"),
                           QStringLiteral("HoliE"), {622, 2195, 2099, 499, 194}, {32, 40, 40, 40, 34}};
    return e;
}

void JanruTable::SetJanruTable(const Edition& edition)
{
    static const char16_t* const names[GenreCount] = {u"ｸﾞﾙﾒｽﾎﾟｯﾄ", u"宿泊施設", u"観光ｽﾎﾟｯﾄ", u"ﾌﾟﾚｲｽﾎﾟｯﾄ",
                                                      u"ｽﾎﾟｰﾂｽﾎﾟｯﾄ"};
    static const char* const codes[GenreCount] = {"SKJI", "HOTL", "KANK", "PLAY", "SPRT"};
    static const int firstImages[GenreCount] = {1, 8, 14, 32, 43};
    // Clearing first lets a reload replace the rows instead of doubling them. The arrays run
    // parallel by genre index: for West, index 2 gives KANK, first picture 14 and 12000 expected
    // spots; for East the last figure is 2099.
    rows_.clear();
    for (int g = 0; g < GenreCount; ++g)
        rows_.push_back({QString::fromUtf16(names[g]), QString::fromLatin1(codes[g]), firstImages[g],
                         edition.expected[static_cast<size_t>(g)]});
}

QStringList JanruTable::names() const
{
    QStringList out;
    for (const Genre& g : rows_)
        out << g.name;
    return out;
}

QString DiscRoot(const Edition& edition)
{
    return Discs::DiscPathFrom(General::GetSetting(edition.driveKey, QStringLiteral("C:")));
}

QString OpenPicturePath(const QString& discRoot) { return Paths::Resolve(discRoot, QStringLiteral("Open4x3.gif")); }

bool DiscPresent(const QString& discRoot) { return QFileInfo(OpenPicturePath(discRoot)).isFile(); }

}  // namespace Spots
