// Small overlay discs written by the tests from the layout tables, file
// names in upper case as a disc's ISO file system spells them.
#pragma once

#include "core/Sjis.h"
#include "discs/OvisDisc.h"
#include "tests/support/Scripted.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QVector>

#include <cstdint>
#include <optional>

namespace DiscFixtures {

// A byte image that grows as fields are put into it.
class Bytes {
public:
    explicit Bytes(qsizetype size = 0) : b_(size, '\0') {}
    void grow(qsizetype end)
    {
        if (b_.size() < end)
            b_.resize(end, '\0');
    }
    void u8(qsizetype at, std::uint8_t v)
    {
        grow(at + 1);
        b_[at] = static_cast<char>(v);
    }
    void u16(qsizetype at, std::uint16_t v)
    {
        u8(at, static_cast<std::uint8_t>(v >> 8));
        u8(at + 1, static_cast<std::uint8_t>(v));
    }
    void u32(qsizetype at, std::uint32_t v)
    {
        u16(at, static_cast<std::uint16_t>(v >> 16));
        u16(at + 2, static_cast<std::uint16_t>(v));
    }
    // raw bytes at a place, padded with pad up to width
    void raw(qsizetype at, const QByteArray& bytes, qsizetype width = -1, char pad = '\0')
    {
        const qsizetype w = width < 0 ? bytes.size() : width;
        grow(at + w);
        for (qsizetype i = 0; i < w; ++i)
            b_[at + i] = i < bytes.size() ? bytes[i] : pad;
    }
    void text(qsizetype at, const QString& t, qsizetype width, char pad = '\0') { raw(at, Sjis::Encode(t), width, pad); }
    qsizetype size() const { return b_.size(); }
    const QByteArray& data() const { return b_; }

private:
    QByteArray b_;
};

struct Point {
    std::uint32_t lon = 0;
    std::uint32_t lat = 0;
    QByteArray name;  // the 12 bytes of the name field (padded with NUL)
};
struct Town {
    QByteArray name;
    QVector<Point> points;
    std::optional<std::uint32_t> entryAt;  // where its entries start (else laid out in turn)
    std::optional<std::uint16_t> count;    // the count field (else the number of points)
};
struct Prefecture {
    QByteArray name;
    QVector<Town> towns;
};
struct RoadKind {
    QString code;      // 6 characters
    QByteArray name;   // the bytes of characters 84 to 92
    QVector<Prefecture> prefectures;
    std::optional<std::uint16_t> count;  // the prefecture count field
};

inline QByteArray sj(const QString& t) { return Sjis::Encode(t); }

// The five files of a speed-camera disc; each may be changed or dropped by a
// test before it is written.
struct OvisDisc {
    QVector<RoadKind> kinds;
    Bytes admin, radar, points;
    QVector<Bytes> index, entries;  // per road kind

    void build()
    {
        admin = Bytes(Discs::OvisLayout::RoadKindFirst + 2 * Discs::OvisLayout::RoadKindSize);
        radar = Bytes(Discs::OvisLayout::RadarFirst + 8 * Discs::OvisLayout::RadarSize);
        for (int k = 0; k < 8; ++k) {
            const qsizetype at = Discs::OvisLayout::RadarFirst + 40 * k;
            radar.u8(at + 1, static_cast<std::uint8_t>(k + 1));
            radar.text(at + 12, QStringLiteral("レーダ%1").arg(k), 32, ' ');
        }
        points = Bytes(16);  // the first point record starts at 16
        index.clear();
        entries.clear();
        for (int r = 0; r < kinds.size(); ++r) {
            const RoadKind& kind = kinds[r];
            const qsizetype rec = Discs::OvisLayout::RoadKindFirst + Discs::OvisLayout::RoadKindSize * r;
            admin.raw(rec + 38, kind.code.toLatin1());
            admin.raw(rec + 83, kind.name);
            const qsizetype R = r == 1 ? 52 : 44;
            Bytes idx;
            Bytes ent(4);
            const int nPref = static_cast<int>(kind.prefectures.size());
            idx.u16(0, kind.count.value_or(static_cast<std::uint16_t>(nPref)));
            qsizetype townTable = 2 + 36 * nPref;
            for (int p = 0; p < nPref; ++p) {
                const Prefecture& pref = kind.prefectures[p];
                idx.u32(2 + 36 * p + 4, static_cast<std::uint32_t>(townTable));
                idx.raw(2 + 36 * p + 12, pref.name, 12);
                const int nTown = static_cast<int>(pref.towns.size());
                idx.u16(townTable, static_cast<std::uint16_t>(nTown));
                for (int t = 0; t < nTown; ++t) {
                    const Town& town = pref.towns[t];
                    const qsizetype e = town.entryAt ? qsizetype(*town.entryAt) : ent.size();
                    const qsizetype trec = townTable + 2 + 36 * t;
                    idx.u32(trec, static_cast<std::uint32_t>(e));
                    idx.u16(trec + 8, town.count.value_or(static_cast<std::uint16_t>(town.points.size())));
                    idx.raw(trec + 12, town.name, 12);
                    for (int j = 0; j < town.points.size(); ++j) {
                        const Point& pt = town.points[j];
                        const qsizetype pat = points.size();
                        points.u32(pat, pt.lon);
                        points.u32(pat + 4, pt.lat);
                        points.raw(pat + 8, pt.name, 12);
                        points.grow(pat + 24);
                        ent.u32(e + R * j, static_cast<std::uint32_t>(pat));
                        ent.grow(e + R * (j + 1));
                    }
                }
                townTable += 2 + 36 * nTown;
            }
            index.append(idx);
            entries.append(ent);
        }
    }

    // Writes the files that are not empty below root.
    void write(const QString& root, bool withAdmin = true, bool withRadar = true) const
    {
        QDir().mkpath(root + QStringLiteral("/SEARCH"));
        TestSupport::WriteAll(root + QStringLiteral("/MAINMENU.GIF"), QByteArray("GIF89a"));
        if (withAdmin)
            TestSupport::WriteAll(root + QStringLiteral("/SEARCH/ADMIN.DAT"), admin.data());
        if (withRadar)
            TestSupport::WriteAll(root + QStringLiteral("/SEARCH/C_SYUR.DAT"), radar.data());
        TestSupport::WriteAll(root + QStringLiteral("/SEARCH/P_POINT.DAT"), points.data());
        for (int r = 0; r < kinds.size(); ++r) {
            TestSupport::WriteAll(root + QStringLiteral("/SEARCH/C_") + kinds[r].code + QStringLiteral(".DAT"),
                                  index[r].data());
            TestSupport::WriteAll(root + QStringLiteral("/SEARCH/G_") + kinds[r].code + QStringLiteral(".DAT"),
                                  entries[r].data());
        }
    }
};

}  // namespace DiscFixtures
