/*
 * Copies a card file beside itself under a backup name. MakeBackup normalises the path, has
 * BackupPathFor derive the target and passes both to SafeFile::Copy. It does not look at the
 * setting itself, so a caller that honours OverWriteCheck has to ask BackupWanted first.
 */
#include "core/Backup.h"

#include "core/FieldCodecs.h"
#include "core/MsgBox.h"
#include "core/Paths.h"
#include "core/SafeFile.h"
#include "core/Settings.h"

#include <QFileInfo>

namespace General {

bool BackupWanted() { return Val(GetSetting(QStringLiteral("OverWriteCheck"), QStringLiteral("1"))) == 1.0; }

QString BackupPathFor(const QString& file, const QString& dataExt, const QString& backExt)
{
    const QString path = Paths::Normalize(file);
    const QString dir = Paths::DirPart(path);
    QString name = Paths::FileNamePart(path).toLower();
    const QString data = QLatin1Char('.') + dataExt.toLower();
    // The first match cuts the name: Trip.PNT.old with PNT and PNB becomes trip.pnb, and the .old
    // is dropped.
    const qsizetype at = name.indexOf(data);
    if (at >= 0)
        name = name.left(at) + QLatin1Char('.') + backExt.toLower();
    else
        name += QLatin1Char('.') + backExt.toLower();
    if (dir.isEmpty())
        return name;
    return Paths::Resolve(dir, name);
}

bool MakeBackup(const QString& file, const QString& dataExt, const QString& backExt)
{
    const QString source = Paths::Normalize(file);
    if (!QFileInfo(source).isFile())
        return false;
    const QString target = BackupPathFor(source, dataExt, backExt);
    // Canonical paths also see through links. A target that does not exist yet gives an empty
    // path, which cannot equal that of the existing source.
    if (QFileInfo(target).canonicalFilePath() == QFileInfo(source).canonicalFilePath())
        return false;  // never copy a file onto itself
    // The old backup is replaced only by a complete copy.
    if (SafeFile::Copy(source, target) != 0) {
        MsgBox(QStringLiteral("バックアップファイルを作成できませんでした。\r") + target, Vb::OKOnly | Vb::Exclamation);
        return false;
    }
    return true;
}

}  // namespace General
