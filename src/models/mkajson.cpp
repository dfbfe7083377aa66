#include "mkajson.h"

#include <QJsonValue>

#include <cmath>
#include <limits>

namespace MkaJson {

static QJsonValue value(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key));
}

float number(const QJsonObject &o, const char *key)
{
    const QJsonValue v = value(o, key);
    return v.isDouble() ? float(v.toDouble()) : 0.0f;
}

int integral(const QJsonObject &o, const char *key)
{
    const QJsonValue v = value(o, key);
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    if (std::floor(d) != d || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return 0;
    return int(d);
}

QString text(const QJsonObject &o, const char *key)
{
    const QJsonValue v = value(o, key);
    return v.isString() ? v.toString() : QString();
}

QDateTime dateTime(const QJsonObject &o, const char *key)
{
    const QDateTime d = QDateTime::fromString(text(o, key), Qt::ISODateWithMs);
    return d.timeSpec() == Qt::LocalTime ? d : d.toLocalTime();
}

QTime duration(const QJsonObject &o, const char *key)
{
    const QString t = text(o, key).trimmed();
    QTime d = QTime::fromString(t, QStringLiteral("hh:mm:ss"));
    if (!d.isValid())
        d = QTime::fromString(t, QStringLiteral("h:m:s"));
    return d;
}

} // namespace MkaJson
