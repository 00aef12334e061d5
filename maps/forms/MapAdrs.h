// Our stand-in for the MapFan address-search control: a small search button
// over the shipped places. Setting the address (member 1) or the postal
// code (member 18) searches the places of the regions switched on (members
// 6 to 16) and leaves the place's position in members 4 and 5 as MapFan
// texts, "" when nothing was found. Setting any of the four to "" clears it
// without a search.
#pragma once

#include "maps/AddressSearch.h"

#include <QString>
#include <QToolButton>

class MapAdrs : public QToolButton {
    Q_OBJECT
public:
    explicit MapAdrs(QWidget* parent = nullptr, const Maps::MapData& data = Maps::MapData::Shared());

    // 1: the address; setting it searches, and a found place also sets 18.
    QString Address() const { return address_; }
    void setAddress(const QString& text);
    // 4, 5: the position found ("N..." and "E..." texts).
    QString Latitude() const { return latitude_; }
    void setLatitude(const QString& text) { latitude_ = text; }
    QString Longitude() const { return longitude_; }
    void setLongitude(const QString& text) { longitude_ = text; }
    // 18: the postal code as digits; setting it searches, and a found place
    // also sets 1 to its "prefecture + municipality".
    QString ZipCode() const { return zip_; }
    void setZipCode(const QString& digits);
    // 6 to 16: the region databases searched (index 0 to 10).
    bool Region(int index) const;
    void setRegion(int index, bool on);
    const Maps::RegionSwitches& Regions() const { return regions_; }
    // -552: the control's version box.
    void AboutBox();

private:
    void found(int index);

    const Maps::MapData& data_;
    QString address_;
    QString latitude_;
    QString longitude_;
    QString zip_;
    Maps::RegionSwitches regions_;
};
