#include "requestsinflight.h"

namespace {

// Signed distance from a to b on a counter that wraps at 2^32.
qint32 ahead(quint32 b, quint32 a)
{
    return qint32(b - a);
}

} // namespace

QString RequestsInFlight::commandWord(const QString &line)
{
    int begin = 0;
    while (begin < line.size() && line.at(begin).isSpace())
        ++begin;
    int end = begin;
    while (end < line.size() && !line.at(end).isSpace())
        ++end;
    return line.mid(begin, end - begin);
}

RequestsInFlight::Kind RequestsInFlight::kindOf(const QString &keyword)
{
    static const char *const keywords[KindCount] = {"MG", "SYSTEM", "SSG", "BLG", "VG", "BBG", "BSG"};
    for (int k = 0; k < KindCount; ++k) {
        if (keyword == QLatin1String(keywords[k]))
            return Kind(k);
    }
    return None;
}

quint64 RequestsInFlight::written(const QString &line, qint64 nowMs)
{
    const quint64 seq = ++m_lastSeq;
    const Kind kind = kindOf(commandWord(line));
    if (kind == None)
        return seq;
    if (m_listed.size() >= MaxListed)
        ++m_unlisted[m_listed.takeFirst().kind];
    m_listed.append({seq, nowMs, kind});
    return seq;
}

int RequestsInFlight::dropUpTo(int index)
{
    int lost = index;
    for (const int n : m_unlisted)
        lost += n;
    m_listed.erase(m_listed.begin(), m_listed.begin() + index + 1);
    m_unlisted.fill(0);
    return lost;
}

RequestsInFlight::Answer RequestsInFlight::answered(Kind kind)
{
    if (kind == None)
        return {};
    if (m_unlisted[kind] > 0) {
        --m_unlisted[kind];
        return {Match::Unlisted, 0};
    }
    const bool own = waiting(kind) == 1;
    for (int i = 0; i < m_listed.size(); ++i) {
        if (m_listed.at(i).kind != kind)
            continue;
        const quint64 seq = m_listed.at(i).seq;
        const qint64 writtenMs = m_listed.at(i).writtenMs;
        const int lost = dropUpTo(i);
        if (kind != Probe) {
            // What was lost before it is settled: the next probe-data answer is its own
            // request's, and shows the offset now.
            m_learnNext = m_learnNext || m_lagging;
            m_lagging = false;
        }
        return {Match::Listed, seq, lost, own, writtenMs};
    }
    return {};
}

quint32 RequestsInFlight::offsetBound(qint64 nowMs) const
{
    return m_offset + quint32(qMax<qint64>(0, nowMs - m_offsetAtMs) * DriftPerMille / 1000);
}

RequestsInFlight::Answer RequestsInFlight::probeAnswered(quint32 stamp, qint64 nowMs)
{
    if (m_haveStamp && ahead(stamp, m_lastStamp) <= 0) {
        m_lastStamp = stamp;
        return {Match::Repeat, 0};
    }
    m_haveStamp = true;
    m_lastStamp = stamp;
    qint64 writtenMs = 0;
    int probesListed = 0;
    if (m_unlisted[Probe] == 0) {
        for (const Entry &e : qAsConst(m_listed)) {
            if (e.kind == Probe && probesListed++ == 0)
                writtenMs = e.writtenMs;
        }
    }
    const Answer a = answered(Probe);
    if (a.match != Match::Listed) {
        m_lagging = a.match == Match::Unlisted;
        return a;
    }
    // The request was written no later than the slave acted on it, so the answer shows an
    // offset no lower than the slave's. It is later than the bound by at most the time since
    // that request was written when it belongs to a newer one (requests lost before it); by
    // more, the bound no longer holds (the slave's clock jumped, or it ran fast beyond the
    // allowance). With no other probe-data request waiting, or right after the lost ones were
    // settled, the answer is its own request's: it shows the offset now.
    const quint32 offset = stamp - quint32(writtenMs);
    const qint64 late = m_haveOffset ? qint64(ahead(offset, offsetBound(nowMs))) : 0;
    const bool learn = !m_haveOffset || late < 0 || late > nowMs - writtenMs + LateBeyondMs
        || probesListed == 1 || m_learnNext;
    m_learnNext = false;
    if (learn) {
        m_haveOffset = true;
        m_offset = offset;
        m_offsetAtMs = nowMs;
    }
    m_lagging = !learn && late > LateBeyondMs;
    return a;
}

int RequestsInFlight::waiting(Kind kind) const
{
    if (kind == None)
        return 0;
    int n = m_unlisted[kind];
    for (const Entry &e : m_listed)
        n += e.kind == kind ? 1 : 0;
    return n;
}

void RequestsInFlight::clear()
{
    m_listed.clear();
    m_unlisted.fill(0);
    forgetClock();
}

void RequestsInFlight::forgetClock()
{
    m_haveStamp = false;
    m_haveOffset = false;
    m_lagging = false;
    m_learnNext = false;
}
