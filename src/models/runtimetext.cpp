/*
 * Formats run times and durations independently of the system language, and reads stored durations
 * back.
 */
#include "runtimetext.h"

#include <QDebug>
#include <QLocale>

namespace RunTimeText {

static QString upperC(const QDateTime &at, const QString &format)
{
    return QLocale::c().toString(at, format).toUpper();
}

QString cycleRunTime(const QDateTime &at)
{
    return upperC(at, QStringLiteral("MM/dd/yyyy | hh:mm a"));
}

QString methodLastRun(const QDateTime &at)
{
    return upperC(at, QStringLiteral("hh:mm a | MM/dd/yyyy"));
}

QString durationText(const QTime &duration)
{
    return duration.isValid() ? duration.toString(QStringLiteral("hh:mm:ss.zzz")) : QString();
}

QTime durationFromText(const QVariant &stored)
{
    const QString t = stored.toString().trimmed();
    // The form with milliseconds is tried first: "00:12:05.250" matches here, "00:12:05" only in
    // the second attempt. An empty text gives an invalid time without a log line, which
    // durationText() turns back into an empty text.
    QTime d = QTime::fromString(t, QStringLiteral("hh:mm:ss.zzz"));
    if (!d.isValid())
        d = QTime::fromString(t, QStringLiteral("hh:mm:ss"));
    if (!d.isValid() && !t.isEmpty())
        qDebug().noquote() << "RunTimeText: stored duration" << t << "is not a time";
    return d;
}

} // namespace RunTimeText
