/*
 * Converts values to the text the tables hold and back. The writers are plain formatting; the
 * readers take null as absent and return the default silently, then parse the trimmed text, and
 * report through reject what cannot be parsed.
 */
#include "dbtext.h"

#include <QDebug>

namespace DbText {

// Digits past the sixth are lost: 12.3456789 becomes "12.3457", and 1234567 becomes "1.23457e+06".
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

QString dateTime(const QDateTime &value)
{
    return value.toString(Qt::ISODateWithMs);
}

int flag(bool value)
{
    return value ? 1 : 0;
}

static void reject(const QVariant &value, const char *column, const char *what)
{
    qDebug().noquote() << "DbText: column" << (column ? column : "?") << "holds" << value.toString()
                       << "where" << what << "belongs; using the default";
}

double toDouble(const QVariant &value, double fallback, const char *column)
{
    if (value.isNull())
        return fallback;
    bool ok = false;
    const double d = value.toString().trimmed().toDouble(&ok);
    // Qt parses "nan" and "inf" successfully, so ok alone would let them through.
    if (!ok || !qIsFinite(d)) {
        reject(value, column, "a number");
        return fallback;
    }
    return d;
}

int toInt(const QVariant &value, int fallback, const char *column)
{
    if (value.isNull())
        return fallback;
    bool ok = false;
    // Text with a decimal point, such as "3.0", does not parse as an int and gives the fallback.
    const int i = value.toString().trimmed().toInt(&ok);
    if (!ok) {
        reject(value, column, "a whole number");
        return fallback;
    }
    return i;
}

bool toBool(const QVariant &value, bool fallback, const char *column)
{
    if (value.isNull())
        return fallback;
    const QString t = value.toString().trimmed().toLower();
    if (t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("false"))
        return false;
    bool ok = false;
    const int i = t.toInt(&ok);
    if (!ok) {
        reject(value, column, "a flag");
        return fallback;
    }
    // Nonzero counts as true, so "2" reads as true.
    return i != 0;
}

QDateTime toDateTime(const QVariant &value, const char *column)
{
    if (value.isNull())
        return QDateTime();
    if (value.type() == QVariant::DateTime)
        return value.toDateTime();
    const QString t = value.toString().trimmed();
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!d.isValid())
        d = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Empty text yields an invalid date-time without a debug line, as null does.
    if (!d.isValid() && !t.isEmpty())
        reject(value, column, "a date-time");
    return d;
}

} // namespace DbText
