// The Track list: the parallel lists of a driving track with the header
// fields of a track file.
#pragma once

#include <QString>
#include <QStringList>

namespace General {

inline constexpr int MaxTrackPositions = 3000;

struct TrackList {
    QStringList PointName;      // one entry per position (the row label)
    QStringList PosiDataNList;  // latitude, Track coordinate (8 hex digits)
    QStringList PosiDataEList;  // longitude, Track coordinate
    QString DataType;           // "TRAC1.00" ...
    QString GroupName;          // the track's name
    QString UpDate;

    int count() const { return static_cast<int>(PosiDataNList.size()); }
    void clearRows()
    {
        PointName.clear();
        PosiDataNList.clear();
        PosiDataEList.clear();
    }
    bool operator==(const TrackList&) const = default;
};

}  // namespace General
