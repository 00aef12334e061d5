#include "core/FilePattern.h"

#include <QRegularExpression>

namespace FilePattern {

QStringList Split(const QString& patterns)
{
    QStringList out;
    for (const QString& p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString t = p.trimmed();
        if (!t.isEmpty())
            out.append(t);
    }
    return out;
}

static bool matchOne(const QString& name, const QString& pattern)
{
    if (pattern == QLatin1String("*") || pattern == QLatin1String("*.*"))
        return true;
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(name).hasMatch();
}

bool Matches(const QString& name, const QString& patterns)
{
    const QStringList list = Split(patterns);
    if (list.isEmpty())
        return true;
    for (const QString& p : list) {
        if (matchOne(name, p))
            return true;
    }
    return false;
}

bool HasNoExtension(const QString& name) { return name.lastIndexOf(QLatin1Char('.')) <= 0; }

}  // namespace FilePattern
