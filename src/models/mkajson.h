#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QTime>

// Readers of the known-addition objects the run page hands over as JSON text. A missing key
// or a value of another type gives 0, an empty text or an invalid time.
namespace MkaJson {

float number(const QJsonObject &o, const char *key);
int integral(const QJsonObject &o, const char *key);   // a non-integral number gives 0
QString text(const QJsonObject &o, const char *key);
QDateTime dateTime(const QJsonObject &o, const char *key); // ISO 8601, shown in local time
QTime duration(const QJsonObject &o, const char *key);     // "hh:mm:ss"

} // namespace MkaJson
