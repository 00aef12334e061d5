/*
 * Turns the Point list into the bytes of two exchange files and writes them. Each export first
 * builds its whole file in memory and then hands it to WriteExportFile, which does the writing and
 * has a failure shown. Coordinates leave the list as hexadecimal text and are written as one
 * decimal number in the tab-separated file, and as degrees, minutes and milliseconds in the CSV
 * file.
 */
#include "core/ExchangeExport.h"

#include "core/Coords.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/SafeFile.h"
#include "core/Sjis.h"

#include <QStringBuilder>

namespace General {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QChar kTab(u'\t');
const QChar kQuote(u'"');

QString decimalOf(const QString& hex) { return QString::number(HexVal(hex)); }

}  // namespace

bool WriteExportFile(const QString& path, const QByteArray& bytes)
{
    const bool ok = !path.isEmpty() && SafeFile::Write(Paths::ResolveFile(path), bytes) == 0;
    if (!ok)
        ShowExportFailure(path);
    return ok;
}

void ShowExportFailure(const QString& path)
{
    MsgBox(QStringLiteral("エクスポートファイルの作成に失敗しました。\r") + path, Vb::OKOnly | Vb::Critical);
}

QString AtrasPosiText(const QString& hex)
{
    // 07B2A880 gives 8 x 1000 + 5 x 100, so the text is 140/8/8500.
    const int ms = PntPosiByo(hex) * 1000 + PntPosiByo2(hex) * 100;
    return QString::number(PntPosiJi(hex)) % QLatin1Char('/') % QString::number(PntPosiFun(hex)) %
           QLatin1Char('/') % QString::number(ms);
}

QByteArray MapFanTextExportBytes(const PointList& points)
{
    QString text = QStringLiteral("名称\t名称読み\t緯度\t経度\t電話番号") + kCrLf;
    text.reserve(text.size() + 48 * points.count());
    for (int i = 0; i < points.count(); ++i) {
        // value(i) gives an empty text where a list is shorter than the row count, so a missing
        // name stays empty and a missing coordinate becomes 0. A TAB also follows the last field.
        text += points.PointName.value(i) % kTab % points.yomiList.value(i) % kTab %
                decimalOf(points.PosiDataNList.value(i)) % kTab % decimalOf(points.PosiDataEList.value(i)) % kTab %
                points.TelTextList.value(i) % kTab % kCrLf;
    }
    return Sjis::Encode(text);
}

QByteArray AtrasCsvExportBytes(const PointList& points)
{
    QString text;
    text.reserve(80 * points.count());
    for (int i = 0; i < points.count(); ++i) {
        const QString lat = kQuote % AtrasPosiText(points.PosiDataNList.value(i)) % kQuote;
        const QString lon = kQuote % AtrasPosiText(points.PosiDataEList.value(i)) % kQuote;
        text += kQuote % points.PointName.value(i) % kQuote % QLatin1Char(',') % lat % QLatin1Char(',') % lon %
                QLatin1String(",1.0,") % lat % QLatin1Char(',') % lon % QLatin1String(",\"\"") % kCrLf;
    }
    return Sjis::Encode(text);
}

bool MapFanTextExport(const PointList& points, const QString& path)
{
    return WriteExportFile(path, MapFanTextExportBytes(points));
}

bool AtrasCsvExport(const PointList& points, const QString& path)
{
    return WriteExportFile(path, AtrasCsvExportBytes(points));
}

}  // namespace General
