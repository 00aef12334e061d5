#include "core/FileNames.h"

#include "core/Coords.h"
#include "core/MsgBox.h"
#include "core/Services.h"

namespace General {

const QString FileName83Chars = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-~=()&#$%![]_<>");

namespace {

const QString kMonthChars = QStringLiteral("123456789abc");

// Upper case one unit at a time, so that positions stay those of the text the
// user typed (a full case mapping could lengthen it).
QString upperUnits(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        c = c.toUpper();
    return out;
}

QString fileLine(const QString& name) { return QStringLiteral("\r\rファイル名：") + name; }

}  // namespace

QString FileName83Part(const QString& path)
{
    const int sep = static_cast<int>(std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/'))));
    QString name;
    if (sep >= 0)
        name = path.mid(sep + 1);
    else if (path.size() >= 2 && path[1] == QLatin1Char(':'))
        name = path.mid(2);
    else
        name = path;
    return upperUnits(name);
}

bool CheckFileName83(const QString& path, const QString& ext)
{
    const QString name = FileName83Part(path);
    const int style = Vb::OKOnly | Vb::Exclamation;

    if (name.size() > 12) {
        MsgBox(QStringLiteral("ﾌｧｲﾙ名称の文字数が多すぎます。\rﾌｧｲﾙ名称は、英数字 8+3 形式で指定してください。") +
                   fileLine(name),
               style);
        return false;
    }
    if (name.size() < 4 || name.right(4) != ext) {
        MsgBox(QStringLiteral("ﾌｧｲﾙの拡張子には ") + ext + QStringLiteral(" を使用してください。") + fileLine(name),
               style);
        return false;
    }
    const int stem = static_cast<int>(name.size()) - 4;
    for (int i = 0; i < stem; ++i) {
        if (FileName83Chars.contains(name[i]))
            continue;
        // A character outside the basic plane is shown whole.
        QString bad = name.mid(i, 1);
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            bad = name.mid(i, 2);
        MsgBox(QStringLiteral("ﾌｧｲﾙ名に不正な文字が使用されています。\r発見された不正な文字は ") +
                   QString::number(i + 1) + QStringLiteral("文字目の [") + bad + QStringLiteral("] です。") +
                   fileLine(name),
               style);
        return false;
    }
    return true;
}

QString NewCardFileName(const QString& prefix, const QDateTime& when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    const QChar month = kMonthChars[(d.month() - 1) % 12];
    const QChar day = QChar(u'A' + d.day() / 2);
    const double steps = (3600.0 * t.hour() + 60.0 * t.minute() + t.second()) / 10.0;
    const auto rounded = static_cast<qint64>(RoundHalfEven(steps));
    const QString digits = (QString::number(rounded, 16) + QStringLiteral("0000")).left(4).toLower();
    return prefix + month + day + digits;
}

QString NewPointFileName() { return NewCardFileName(QStringLiteral("P0"), Services::Now()); }

QString NewTraceFileName() { return NewCardFileName(QStringLiteral("T0"), Services::Now()); }

}  // namespace General
