// A spot guide disc written from the layout tables, for the tests and the
// benchmark: lower-case names (open4x3.gif, search/c_<code>.dat,
// search/g_<code>.dat, search/p_tel05.dat), big-endian numbers, text fields
// in Shift_JIS padded with NUL. QtCore only.
#pragma once

#include "core/Sjis.h"
#include "spots/SpotEdition.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QVector>

#include <map>
#include <optional>

namespace SpotFixture {

struct Spot {
    QByteArray name;      // 16-byte field
    QByteArray info[3];   // 12, 40 and 40-byte fields
    quint32 lon = 0;
    quint32 lat = 0;
    int repeat = 1;       // spot records pointing at this one detail record
};
struct Shi {
    QByteArray name;
    QVector<Spot> spots;
    std::optional<quint16> rawCount;  // the stored count instead of the real one
};
struct Ken {
    QByteArray name;
    QVector<Shi> shis;
    std::optional<quint16> rawCount;
};
struct Kind {
    QByteArray name;
    QVector<Ken> kens;
    std::optional<quint16> rawCount;
};
struct Genre {
    QVector<Kind> kinds;
    std::optional<quint16> rawCount;
};

inline QByteArray S(const QString& text) { return Sjis::Encode(text); }

inline QByteArray Field(const QByteArray& bytes, int width)
{
    QByteArray f = bytes.left(width);
    f.append(QByteArray(width - f.size(), '\0'));
    return f;
}

inline void PutBe(QByteArray& buf, qsizetype at, quint32 v, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        buf[at + i] = static_cast<char>(v & 0xFF);
        v >>= 8;
    }
}

inline QByteArray Be(quint32 v, int width)
{
    QByteArray b(width, '\0');
    PutBe(b, 0, v, width);
    return b;
}

// Detail record of 116 bytes followed by filler, so that no reader can rely
// on a record stride.
inline QByteArray DetailRecord(const Spot& s)
{
    QByteArray r = Be(s.lon, 4) + Be(s.lat, 4) + Field(s.info[0], 12) + Field(s.info[1], 40) + Field(s.info[2], 40) +
                   Field(s.name, 16);
    return r + QByteArray(12, '\x5A');
}

// The three files of one genre; detail records are appended to `detail`.
struct GenreFiles {
    QByteArray index;
    QByteArray spots;
};

inline GenreFiles Build(const Genre& g, int recordSize, QByteArray& detail)
{
    GenreFiles out;
    QByteArray& idx = out.index;
    auto block = [&idx](int n, std::optional<quint16> raw) {
        const qsizetype at = idx.size();
        idx += Be(raw ? *raw : static_cast<quint32>(n), 2);
        idx += QByteArray(30 * n, '\0');
        return at;
    };
    auto record = [](qsizetype block, int k) { return block + 2 + 30 * k; };
    auto name = [&idx](qsizetype rec, const QByteArray& n) { idx.replace(rec + 12, 18, Field(n, 18)); };
    // All blocks of one level are written before the next level's.
    const qsizetype kinds = block(static_cast<int>(g.kinds.size()), g.rawCount);
    for (int k = 0; k < g.kinds.size(); ++k) {
        const Kind& kind = g.kinds[k];
        const qsizetype kr = record(kinds, k);
        name(kr, kind.name);
        const qsizetype kens = block(static_cast<int>(kind.kens.size()), kind.rawCount);
        PutBe(idx, kr + 4, static_cast<quint32>(kens), 4);
        for (int p = 0; p < kind.kens.size(); ++p) {
            const Ken& ken = kind.kens[p];
            const qsizetype pr = record(kens, p);
            name(pr, ken.name);
            const qsizetype shis = block(static_cast<int>(ken.shis.size()), ken.rawCount);
            PutBe(idx, pr + 4, static_cast<quint32>(shis), 4);
            for (int m = 0; m < ken.shis.size(); ++m) {
                const Shi& shi = ken.shis[m];
                const qsizetype mr = record(shis, m);
                name(mr, shi.name);
                PutBe(idx, mr, static_cast<quint32>(out.spots.size()), 4);
                int count = 0;
                for (const Spot& s : shi.spots) {
                    const quint32 at = static_cast<quint32>(detail.size());
                    detail += DetailRecord(s);
                    for (int r = 0; r < s.repeat; ++r, ++count) {
                        QByteArray rec(recordSize, '\x33');
                        PutBe(rec, 0, at, 4);
                        rec.replace(8, 24, Field(S(QStringLiteral("使わない名前")), 24));
                        out.spots += rec;
                    }
                }
                PutBe(idx, mr + 8, shi.rawCount ? *shi.rawCount : static_cast<quint32>(count), 2);
            }
        }
    }
    return out;
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// Writes a disc of the edition into root: the marker picture and the genres
// given by code (SKJI, HOTL, KANK, PLAY, SPRT).
inline void WriteDisc(const QString& root, const Spots::Edition& edition, const std::map<QString, Genre>& genres)
{
    static const char* const codes[Spots::GenreCount] = {"SKJI", "HOTL", "KANK", "PLAY", "SPRT"};
    QDir().mkpath(root + QStringLiteral("/search"));
    // A white picture of one pixel.
    static const unsigned char gif[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0xFF, 0xFF,
                                        0, 0, 0, ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 'D', 1, 0, ';'};
    WriteFile(root + QStringLiteral("/open4x3.gif"), QByteArray(reinterpret_cast<const char*>(gif), sizeof gif));
    QByteArray detail("P_TEL05 header not read by anyone");
    for (int g = 0; g < Spots::GenreCount; ++g) {
        const QString code = QString::fromLatin1(codes[g]);
        auto it = genres.find(code);
        if (it == genres.end())
            continue;
        const GenreFiles files = Build(it->second, edition.recordSize[static_cast<size_t>(g)], detail);
        WriteFile(root + QStringLiteral("/search/c_") + code.toLower() + QStringLiteral(".dat"), files.index);
        WriteFile(root + QStringLiteral("/search/g_") + code.toLower() + QStringLiteral(".dat"), files.spots);
    }
    WriteFile(root + QStringLiteral("/search/p_tel05.dat"), detail);
}

inline Spot MakeSpot(const QString& name, quint32 lat, quint32 lon, const QByteArray& info1 = {},
                     const QByteArray& info2 = {}, const QByteArray& info3 = {})
{
    Spot s;
    s.name = S(name);
    s.lat = lat;
    s.lon = lon;
    s.info[0] = info1;
    s.info[1] = info2;
    s.info[2] = info3;
    return s;
}

// A coordinate from degrees, minutes, seconds and the fraction byte.
constexpr quint32 Coord(int d, int m, int s, int fraction)
{
    return static_cast<quint32>((d * 3600 + m * 60 + s) * 256 + fraction);
}

// A genre of n spots under one kind, one prefecture and one municipality
// per 30,000 spots (the bench's and the big-count test's disc).
inline Genre ManySpots(int n)
{
    Genre g;
    Kind kind{S(QStringLiteral("寺社")), {}, {}};
    Ken ken{S(QStringLiteral("京都府")), {}, {}};
    for (int done = 0, m = 0; done < n; ++m) {
        const int here = qMin(30000, n - done);
        Shi shi{S(QStringLiteral("町") + QString::number(m)), {}, {}};
        for (int i = 0; i < here; ++i) {
            Spot s;
            s.name = S(QStringLiteral("地点") + QString::number(done + i));
            s.info[0] = "\\A" + QByteArray::number(done + i) + ".HTM";
            s.lon = Coord(135, 45, i % 60, i % 256);
            s.lat = Coord(35, 0, i % 60, (i * 7) % 256);
            shi.spots.push_back(s);
        }
        ken.shis.push_back(shi);
        done += here;
    }
    kind.kens.push_back(ken);
    g.kinds.push_back(kind);
    return g;
}

}  // namespace SpotFixture
