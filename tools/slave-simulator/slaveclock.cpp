/*
 * Turns the firmware's milliseconds into the printed clock by adding an offset, and reads the
 * control words that set the count and the way it is printed.
 */
#include "slaveclock.h"

QByteArray SlaveClock::text(qint64 sinceMs) const
{
    const qint64 count = m_offset + sinceMs;
    switch (m_print) {
    case Print::Signed:
        // The casts keep the low 32 bits: a count of 2147483650 prints as -2147483646 signed and
        // unchanged unsigned, 4294967300 as 4 in both.
        return QByteArray::number(qint32(quint32(quint64(count))));
    case Print::Unsigned:
        return QByteArray::number(quint32(quint64(count)));
    case Print::Counted:
        break;
    }
    return QByteArray::number(count);
}

bool SlaveClock::setPrint(const QString &name)
{
    if (name == QLatin1String("counted"))
        m_print = Print::Counted;
    else if (name == QLatin1String("signed"))
        m_print = Print::Signed;
    else if (name == QLatin1String("unsigned"))
        m_print = Print::Unsigned;
    else
        return false;
    return true;
}

QString SlaveClock::printName() const
{
    switch (m_print) {
    case Print::Signed:
        return QStringLiteral("signed");
    case Print::Unsigned:
        return QStringLiteral("unsigned");
    case Print::Counted:
        break;
    }
    return QStringLiteral("counted");
}

QString SlaveClock::control(const QStringList &words, qint64 nowMs)
{
    // Words act in turn, so those before a wrong one have taken effect when the error is returned.
    for (const QString &word : words.mid(1)) {
        bool ok = false;
        const qint64 count = word.toLongLong(&ok, 10);
        if (ok)
            setCount(count, nowMs);
        else if (!setPrint(word))
            return QStringLiteral("ERR clock takes a count and counted, signed or unsigned: ") + word;
    }
    return QStringLiteral("OK clock=%1 print=%2").arg(QString::fromLatin1(text(nowMs)), printName());
}
