// The address search over the shipped places: by address text or by postal
// code, among the places of the regions switched on. The first match in
// file order wins.
#pragma once

#include "maps/MapData.h"

#include <QString>
#include <array>

namespace Maps {

// The eleven regions searched (北海道 ... 九州南部・沖縄), by region number.
using RegionSwitches = std::array<bool, 11>;

// "prefecture + municipality" of a place.
QString AddressOf(const Place& place);

// The first place whose address equals text, begins with it, or with which
// text begins ("東京都千代田区丸の内" finds 千代田区); -1 for none or an
// empty text.
int FindAddress(const std::vector<Place>& places, const QString& text, const RegionSwitches& regions);

// The first place whose 7-digit code or one of whose 5-digit prefixes
// begins with the digits (a prefix of 3 digits is searched too), or whose
// prefix begins the digits; -1 for none or an empty text.
int FindPostalCode(const std::vector<Place>& places, const QString& digits, const RegionSwitches& regions);

}  // namespace Maps
