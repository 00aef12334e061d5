// The Point list: nine parallel lists holding one registered point per row,
// with the three header fields of a point file. Every window that holds
// registered points (the point editor, its import dialogs, the disc viewers'
// copies) carries one.
#pragma once

#include <QString>
#include <QStringList>

namespace General {

inline constexpr int MaxPoints = 100;

struct PointList {
    QStringList PointName;       // name, at most 10 characters
    QStringList PtUpDateList;    // "yyyy/mm/dd hh:mm:ss"
    QStringList PictNoList;      // mark number as decimal text
    QStringList SolidPictNoList; // 3-D mark number
    QStringList ArameList;       // sound effect number
    QStringList yomiList;        // reading
    QStringList TelTextList;     // telephone digits
    QStringList PosiDataNList;   // latitude, Point coordinate (8 hex digits)
    QStringList PosiDataEList;   // longitude, Point coordinate
    QString DataType;            // "PONT1.01" or "PONT1.02"
    QString GroupName;
    QString UpDate;

    int count() const { return static_cast<int>(PointName.size()); }
    void clearRows()
    {
        PointName.clear();
        PtUpDateList.clear();
        PictNoList.clear();
        SolidPictNoList.clear();
        ArameList.clear();
        yomiList.clear();
        TelTextList.clear();
        PosiDataNList.clear();
        PosiDataEList.clear();
    }
    void reserveRows(qsizetype n)
    {
        for (QStringList* l : {&PointName, &PtUpDateList, &PictNoList, &SolidPictNoList, &ArameList, &yomiList,
                               &TelTextList, &PosiDataNList, &PosiDataEList})
            l->reserve(n);
    }
    void appendRow(const QString& name, const QString& date, const QString& pict, const QString& solid,
                   const QString& arame, const QString& yomi, const QString& tel, const QString& n,
                   const QString& e)
    {
        PointName.append(name);
        PtUpDateList.append(date);
        PictNoList.append(pict);
        SolidPictNoList.append(solid);
        ArameList.append(arame);
        yomiList.append(yomi);
        TelTextList.append(tel);
        PosiDataNList.append(n);
        PosiDataEList.append(e);
    }
    bool operator==(const PointList&) const = default;
};

}  // namespace General
