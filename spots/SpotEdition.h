// The two editions of the Holiday Drive Partner spot guide disc, West and
// East, and the five genres both hold. The edition record is everything in
// which the two spot viewers differ.
#pragma once

#include <QString>
#include <QVector>

#include <array>

namespace Spots {

inline constexpr int GenreCount = 5;

struct Edition {
    QString product;     // "Holiday Drive Partner(西)" / "(東)"
    QString driveKey;    // section "Settings" key of the disc folder
    QString keyPrefix;   // placement, column widths and favourites patterns
    std::array<int, GenreCount> expected;    // expected spots per genre (progress maximum)
    std::array<int, GenreCount> recordSize;  // bytes per spot record in G_<code>.dat
};

const Edition& WestEdition();
const Edition& EastEdition();

// One row of the genre table.
struct Genre {
    QString name;       // shown in the genre dialog and in column 0
    QString code;       // file code: C_<code>.dat, G_<code>.dat
    int firstImage = 0; // 1-based picture of the genre's first kind
    int expected = 0;   // expected spot count in the edition
};

// The genre table a viewer fills whenever it loads.
class JanruTable {
public:
    // Clears the table and fills the five genres of the edition, in index order.
    void SetJanruTable(const Edition& edition);

    int count() const { return static_cast<int>(rows_.size()); }
    bool valid(int g) const { return g >= 0 && g < count(); }
    const Genre& at(int g) const { return rows_[g]; }
    // The genre names in index order, as the genre dialog lists them.
    QStringList names() const;

private:
    QVector<Genre> rows_;
};

// The disc root of an edition: its settings key (default "C:") with a
// separator appended when it ends in none.
QString DiscRoot(const Edition& edition);

// True when the disc's marker picture "Open4x3.gif" is in the root.
bool DiscPresent(const QString& discRoot);

// The marker picture's path on the disc, whatever case the disc spells it in.
QString OpenPicturePath(const QString& discRoot);

}  // namespace Spots
