/*
 * Scans the places in order, skips those whose region is off, and returns an index into the
 * caller's vector, which holds only while that vector keeps its order.
 */
#include "maps/AddressSearch.h"

namespace Maps {

namespace {

bool searched(const Place& p, const RegionSwitches& regions)
{
    // A region number outside the switches counts as off; the range tests must come before the
    // indexing.
    return p.region >= 0 && p.region < static_cast<int>(regions.size()) && regions[static_cast<size_t>(p.region)];
}

}  // namespace

QString AddressOf(const Place& place) { return place.prefecture + place.municipality; }

int FindAddress(const std::vector<Place>& places, const QString& text, const RegionSwitches& regions)
{
    if (text.isEmpty())
        return -1;
    for (size_t i = 0; i < places.size(); ++i) {
        if (!searched(places[i], regions))
            continue;
        const QString address = AddressOf(places[i]);
        // A bare prefecture name therefore finds the first searched place of that prefecture.
        if (address.startsWith(text) || text.startsWith(address))
            return static_cast<int>(i);
    }
    return -1;
}

int FindPostalCode(const std::vector<Place>& places, const QString& digits, const RegionSwitches& regions)
{
    if (digits.isEmpty())
        return -1;
    for (size_t i = 0; i < places.size(); ++i) {
        const Place& p = places[i];
        if (!searched(p, regions))
            continue;
        if (p.postalCode.startsWith(digits))
            return static_cast<int>(i);
        // Prefixes are tried before the next place, so an earlier place's prefix "10000" wins for
        // "1000005" over a later place's exact code.
        for (const QString& prefix : p.postalPrefixes)
            if (prefix.startsWith(digits) || digits.startsWith(prefix))
                return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Maps
