/*
 * Moves a TrackList to and from the bytes of a track file by way of one shared buffer. Writing
 * loads the buffer from the template, fills in the header and one record per position, then saves;
 * reading checks the header and appends row by row. The begin call has to come first in both
 * directions, since the field helpers work on the buffer it prepares. A row counter and a step
 * name run alongside, so that a DataFault thrown inside a helper can be reported with its place.
 */
#include "core/TrackCodec.h"

#include "core/CardFileSupport.h"
#include "core/CardLayout.h"
#include "core/Coords.h"
#include "core/FieldCodecs.h"
#include "core/General.h"
#include "core/MsgBox.h"
#include "core/Paths.h"

#include <algorithm>

namespace General {

using namespace CodecSupport;
namespace L = TrackLayout;

namespace {
const QString TemplateName = QStringLiteral("NewData.trc");

QString LimitText()
{
    return QStringLiteral("走行軌跡データは既に") + QString::number(MaxTrackPositions) + QStringLiteral("件登録されています。");
}

// The row label of position k ("0001" onwards); the labels of a full track
// are made once and shared.
QString RowLabel(int k)
{
    static const QStringList labels = [] {
        QStringList l;
        l.reserve(MaxTrackPositions);
        for (int i = 1; i <= MaxTrackPositions; ++i)
            l.append(QString::number(i).rightJustified(4, QLatin1Char('0')));
        return l;
    }();
    // Position 0 gives "0001" and position 2999 gives "3000"; an index past the table is formatted
    // on the spot.
    return k < labels.size() ? labels[k] : QString::number(k + 1).rightJustified(4, QLatin1Char('0'));
}

// A stored coordinate must stay below 2^31: the reader refuses larger ones.
void CheckCoordinate(int pos)
{
    if (Be32(pos) >= 0x80000000u)
        throw DataFault{6};
}
}  // namespace

bool TraceDataWrite(TrackList& list, const QString& givenPath)
{
    const QString path = Paths::ResolveFile(givenPath);
    // PointName alone decides how many records are written.
    const int n = static_cast<int>(list.PointName.size());
    if (n > MaxTrackPositions) {
        MsgBox(LimitText(), Vb::Exclamation);
        return false;
    }
    if (!BeginCardWrite(TemplateName, path))
        return false;

    // Declared outside the try block so that the handler can still read how far the work had come;
    // a fault in the header reports row 0.
    int row = 0;
    QString step = QStringLiteral("ファイル種別");
    try {
        PutDataType(list.DataType);

        step = QStringLiteral("走行軌跡名称");
        if (!PutGroupName(list.GroupName, L::TrackNamePos, L::TrackNameCopyPos))
            return false;

        step = QStringLiteral("更新日");
        PutUpdateTime(list.UpDate);
        // The count stands in the header twice, and both copies must agree.
        PutBe32(L::CountPos, static_cast<std::uint32_t>(n));
        PutBe32(L::CountCopyPos, static_cast<std::uint32_t>(n));

        for (row = 0; row < n; ++row) {
            const int p = L::Position(row);
            step = QStringLiteral("経度");
            HexToBuf(p + L::LongitudePos, Row(list.PosiDataEList, row));
            // Tested on the buffer after the conversion, so the check sees the very bytes to be
            // saved: 7FFFFFFF passes, 80000000 raises fault 6.
            CheckCoordinate(p + L::LongitudePos);
            step = QStringLiteral("緯度");
            HexToBuf(p + L::LatitudePos, Row(list.PosiDataNList, row));
            CheckCoordinate(p + L::LatitudePos);
        }
    } catch (const DataFault& f) {
        return ShowDataFault(row, step, true, f.number);
    }

    // Two positions give 144 + 2 x 8 = 160 bytes.
    return FinishCardWrite(path, L::FileSize(n));
}

bool TraceDataRead(TrackList& list, const QString& givenPath)
{
    QString path;
    qint64 length = 0;
    if (!BeginCardRead(givenPath, QLatin1StringView("TRAC1.0"), path, list.DataType, length))
        return false;
    // The header fields are replaced before any row is read, so a fault further down leaves them
    // changed.
    list.GroupName = BufToSjisStr(L::TrackNamePos, L::TrackNameSize);
    list.UpDate = BcdToDate(L::UpdatePos);

    int added = 0;
    QString step = QStringLiteral("更新日");
    try {
        const std::uint32_t count = Be32(L::CountPos);
        // Checked while still unsigned, because the loop below casts the count to int.
        if (count > static_cast<std::uint32_t>(L::MaxCount))
            throw DataFault{6};
        const qsizetype room = std::max<qsizetype>(0, MaxTrackPositions - list.PointName.size());
        const qsizetype held = std::max<qint64>(0, (length - L::HeaderSize) / L::PositionSize);
        // Reserves for the smallest of three limits, so a false count claims no memory. With 2800
        // rows in the list, a count of 500 and a file of 944 bytes, room is 200 and held is 100,
        // which gives 2900.
        const qsizetype expected = list.PointName.size() + std::min<qsizetype>({qsizetype(count), room, held});
        list.PointName.reserve(expected);
        list.PosiDataEList.reserve(expected);
        list.PosiDataNList.reserve(expected);
        for (int k = 0; k < static_cast<int>(count); ++k) {
            if (list.PointName.size() >= MaxTrackPositions) {
                CodecWaitCursor(false);
                MsgBox(LimitText(), Vb::Exclamation);
                break;
            }
            // Only positions that lie whole within the file are read: the
            // zero fill past a short file holds no positions.
            const int p = L::Position(k);
            step = QStringLiteral("地点番号");
            if (p + L::PositionSize > length)
                throw DataFault{62};
            // Numbered by place in this file: appending to a list of 10 rows starts at "0001"
            // again.
            const QString label = RowLabel(k);
            step = QStringLiteral("経度");
            const std::uint32_t lon = Be32(p + L::LongitudePos);
            if (lon >= 0x80000000u)
                throw DataFault{6};
            step = QStringLiteral("緯度");
            const std::uint32_t lat = Be32(p + L::LatitudePos);
            if (lat >= 0x80000000u)
                throw DataFault{6};
            // Appended together after both checks, which keeps the three lists equally long.
            list.PointName.append(label);
            list.PosiDataEList.append(Hex8(lon));
            list.PosiDataNList.append(Hex8(lat));
            ++added;
        }
    } catch (const DataFault& f) {
        // Rows read before the fault stay in the list; added is then the index of the row that
        // failed.
        return ShowDataFault(added, step, false, f.number);
    }

    return FinishCardRead(path);
}

void NewTraceData(TrackList& list)
{
    list.DataType = QStringLiteral("TRAC1.00");
    list.GroupName = QStringLiteral("新規軌跡");
    list.UpDate = NowDateText();
    ClearTraceLists(list);
    SelectFileName.clear();
    SelTraceIndex = -1;
}

void ClearTraceLists(TrackList& list)
{
    list.PointName.clear();
    list.PosiDataNList.clear();
    list.PosiDataEList.clear();
}

}  // namespace General
