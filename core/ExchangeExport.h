// Writers of the map programs' exchange files: the tab-separated text file
// that MapFan reads and the ProAtlas CSV file, both Shift_JIS with CR LF line
// ends. Every row of the Point list is written, in list order; the list is
// not changed.
#pragma once

#include "core/PointList.h"

#include <QByteArray>
#include <QString>

namespace General {

// Write the file at path (replacing a file of that name, or its letter-case
// variant) through a temporary file, so that a failed export leaves no
// partial file and an existing file untouched. A failure is reported to the
// user and gives false.
bool MapFanTextExport(const PointList& points, const QString& path);
bool AtrasCsvExport(const PointList& points, const QString& path);

// Any export file: bytes written as above; a failure shows
// ShowExportFailure and gives false.
bool WriteExportFile(const QString& path, const QByteArray& bytes);
// "エクスポートファイルの作成に失敗しました。" + CR + path, critical icon.
void ShowExportFailure(const QString& path);

// The bytes those files hold.
QByteArray MapFanTextExportBytes(const PointList& points);
QByteArray AtrasCsvExportBytes(const PointList& points);

// A Point coordinate in ProAtlas form: degrees "/" minutes "/" seconds in
// milliseconds (tenths of 10 count as the next whole second).
QString AtrasPosiText(const QString& hex);

}  // namespace General
