#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The clock the firmware prints in field 4 of "MG": its milliseconds since power-up, from a
// count that may be set (near 2^31 or 2^32, to play a slave that has run for weeks), printed
// as counted or as a 32-bit counter, signed (after 2147483647 comes -2147483648) or unsigned
// (after 4294967295 comes 0). A power-up counts from 0 again; the way it prints stays.
class SlaveClock
{
public:
    enum class Print { Counted, Signed, Unsigned };

    // The count shown when the firmware's own milliseconds are sinceMs.
    QByteArray text(qint64 sinceMs) const;
    // From now (the firmware's milliseconds since power-up) on, the count goes on from count.
    void setCount(qint64 count, qint64 nowMs) { m_offset = count - nowMs; }
    bool setPrint(const QString &name);
    QString printName() const;
    void powerUp() { m_offset = 0; }

    // The control line "clock [COUNT] [counted|signed|unsigned]"; the reply says the clock now.
    QString control(const QStringList &words, qint64 nowMs);

private:
    qint64 m_offset = 0;
    Print m_print = Print::Counted;
};
