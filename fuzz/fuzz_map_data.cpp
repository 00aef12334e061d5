// Both map data formats (land rings and places) from arbitrary bytes: the
// readers never read past the end, and what they read writes back to the
// same bytes and reads again to the same rows.
#include "maps/MapData.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const auto rings = Maps::ParseLand(bytes);
    if (!rings.empty()) {
        const QByteArray again = Maps::LandBytes(rings);
        if (again != bytes || Maps::ParseLand(again) != rings)
            std::abort();
    }
    // The land file's magic in front lets the fuzzer reach the ring reader
    // from any input.
    const auto more = Maps::ParseLand(QByteArray("TWLAND01", 8) + bytes);
    if (!more.empty() && Maps::ParseLand(Maps::LandBytes(more)) != more)
        std::abort();

    const auto places = Maps::ParsePlaces(bytes);
    if (!places.empty() && Maps::ParsePlaces(Maps::PlacesBytes(places)) != places)
        std::abort();
    return 0;
}
