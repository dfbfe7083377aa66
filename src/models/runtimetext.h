#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

// The run-time texts shown on the result and log pages. They are machine-formatted: twelve-hour
// clock with an upper-case AM/PM marker and English names under every system language.
namespace RunTimeText {

// "MM/dd/yyyy | hh:mm a", e.g. "12/17/2026 | 03:07 PM": a cycle's run time.
QString cycleRunTime(const QDateTime &at);
// "hh:mm a | MM/dd/yyyy", e.g. "03:07 PM | 12/17/2026": a method's last titration.
QString methodLastRun(const QDateTime &at);

// A running duration as stored in the run tables: "hh:mm:ss.zzz"; an invalid time gives an
// empty text. durationFromText() reads it back (also without the milliseconds).
QString durationText(const QTime &duration);
QTime durationFromText(const QVariant &stored);

} // namespace RunTimeText
