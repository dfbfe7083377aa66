/*
 * Reads typed fields out of a JSON object and falls back to a neutral default instead of failing.
 * The readers for numbers and texts check the JSON type first and log a mismatch; dateTime and
 * duration parse what text returns, so they share its check.
 */
#include "mkajson.h"

#include <QDebug>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace MkaJson {

static QJsonValue value(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key));
}

// A value of the wrong kind is not taken, and said so.
static void refuse(const QJsonValue &v, const char *key, const char *kind)
{
    // An absent key is undefined and stays silent; an explicit null is logged.
    if (!v.isUndefined())
        qDebug().noquote() << "MkaJson:" << key << "is not" << kind << "- left at the default";
}

float number(const QJsonObject &o, const char *key)
{
    const QJsonValue v = value(o, key);
    if (!v.isDouble()) {
        refuse(v, key, "a number");
        return 0.0f;
    }
    return float(v.toDouble());
}

int integral(const QJsonObject &o, const char *key)
{
    const QJsonValue v = value(o, key);
    const double d = v.toDouble();
    // The cast to int is defined only within these limits: 3.0 gives 3, while 3.5 and 3e9 are
    // refused.
    if (!v.isDouble() || std::floor(d) != d || d < std::numeric_limits<int>::min()
        || d > std::numeric_limits<int>::max()) {
        refuse(v, key, "a whole number");
        return 0;
    }
    return int(d);
}

QString text(const QJsonObject &o, const char *key)
{
    const QJsonValue v = value(o, key);
    if (!v.isString()) {
        refuse(v, key, "a text");
        return QString();
    }
    return v.toString();
}

QDateTime dateTime(const QJsonObject &o, const char *key)
{
    const QDateTime d = QDateTime::fromString(text(o, key), Qt::ISODateWithMs);
    // A text with an offset or Z is converted; one without is already local.
    return d.timeSpec() == Qt::LocalTime ? d : d.toLocalTime();
}

QTime duration(const QJsonObject &o, const char *key)
{
    const QString t = text(o, key).trimmed();
    // The second format also takes single digits, such as "1:2:3"; 24 hours or more stays invalid.
    QTime d = QTime::fromString(t, QStringLiteral("hh:mm:ss"));
    if (!d.isValid())
        d = QTime::fromString(t, QStringLiteral("h:m:s"));
    return d;
}

} // namespace MkaJson
