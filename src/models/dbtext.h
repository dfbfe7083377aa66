#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// The text forms in which the tables store values: numbers with six significant digits,
// date-times as ISO 8601 local time to the millisecond, flags as 1 or 0. The readers accept
// what they can and fall back to the default, with a debug line, on anything else.
namespace DbText {

QString number(double value);                 // QString::number(value, 'g', 6)
QString dateTime(const QDateTime &value);     // "2026-12-21T10:41:58.123"
int flag(bool value);                         // 1 or 0

double toDouble(const QVariant &value, double fallback, const char *column = nullptr);
int toInt(const QVariant &value, int fallback, const char *column = nullptr);
bool toBool(const QVariant &value, bool fallback, const char *column = nullptr);
QDateTime toDateTime(const QVariant &value, const char *column = nullptr);

} // namespace DbText
