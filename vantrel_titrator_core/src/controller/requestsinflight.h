#pragma once

#include <QString>
#include <QVector>

#include <array>

// Which request of the application each answer of the slave belongs to.
//
// The slave acts on commands in the order they are written and answers them in that order, so
// an answer belongs to the oldest request of its keyword still unanswered, or to a later one
// when requests were lost (a slave that was deaf, answers garbled on the line). Taking the
// oldest is never wrong the unsafe way: the answer may be newer than the request it is taken
// for, never older. Nothing is given up because it is old or because the slave fell silent: a
// slow slave answers everything, only later. An answer settles every request written before the
// one it is taken for: those were answered before it, or lost.
//
// The clock field of a probe-data answer ("MG") tells when the slave made it. A probe-data answer
// stamped no later than the one before answers no new request (a repeat): it is taken for none.
// The difference between an answer's stamp and the writing of the request it is taken for
// bounds the slave's clock offset from above (a request is written no later than the slave acts
// on it); an answer stamped much later than that bound allows for the request it is taken for
// belongs to a newer one: requests were lost before it, and the answer to a request written now
// would settle them. settlingWanted() says so. The bound is the smallest such difference, let
// rise by DriftPerMille of the time since (the two clocks drift apart), and it is learnt
// afresh from every answer that can only be its own request's (the one probe-data request
// waiting, nothing counted beyond the list; the first after lost ones were settled) and from
// one later than lost requests could make it (more than the time since its request was
// written): so it follows a slave clock that runs fast or slow, and one that jumped. A slave
// that restarted counts from another start: forgetClock() drops what was learnt.
//
// Both clocks count milliseconds; the slave's is taken as 32 bits and compared modulo 2^32.
class RequestsInFlight
{
public:
    // The answers that carry a keyword, as the driver parses them.
    enum Kind { None = -1, Probe, Version, StirSpeed, Backlight, Valve, Burette, BuretteSize, KindCount };
    static Kind kindOf(const QString &keyword);
    // The keyword of a command line: its first word.
    static QString commandWord(const QString &line);

    // Entries kept; beyond, the oldest leave the list and are only counted.
    static constexpr int MaxListed = 256;
    // An answer made later than the offset bound allows by more than this was taken for a
    // request older than its own.
    static constexpr qint64 LateBeyondMs = 500;
    // How far the slave's clock may run fast or slow against ours, the one bound the link keeps
    // on it: the offset bound rises by this between answers that renew it, and the link monitor
    // lets a clock fall behind the count by as much. A quartz runs within tens of ppm; a
    // microcontroller on its trimmed RC oscillator within 1 to 2 % over temperature and supply:
    // 3 % holds both with room, and is still far less than a reset's fall back.
    static constexpr qint64 DriftPerMille = 30;

    enum class Match {
        Listed,   // the oldest listed request of its keyword
        Unlisted, // one of the requests that no longer fitted into the list
        Unasked,  // no request of its keyword is waiting: nobody asked (or all were lost)
        Repeat,   // a probe-data answer stamped no later than the one before
    };
    struct Answer
    {
        Match match = Match::Unasked;
        quint64 seq = 0; // of the request, when listed
        int lost = 0;    // requests written before it, never answered: they are lost
        // The only request of its keyword waiting: the answer can only be its own, so `lost` is
        // every request before it that went unanswered (answers taken for older requests than
        // their own, in step, hide a loss until such an answer comes).
        bool own = false;
        qint64 writtenMs = -1; // when that request was written, when listed
    };

    // A command line went out at nowMs: its number (every command has one, in the order
    // written; requests with an answer keyword are listed).
    quint64 written(const QString &line, qint64 nowMs);
    // An answer without a usable clock field (any keyword, error answers included).
    Answer answered(Kind kind);
    // A probe-data answer with the slave's clock, read at nowMs.
    Answer probeAnswered(quint32 stamp, qint64 nowMs);

    // Requests of a kind waiting for their answer (listed and counted).
    int waiting(Kind kind) const;
    // The last probe-data answers were taken for requests older than their own: an answer to
    // any request written now would settle those lost before it.
    bool settlingWanted() const { return m_lagging; }
    bool hasStamp() const { return m_haveStamp; }
    // The number of the last command line written (0 before the first).
    quint64 lastSeq() const { return m_lastSeq; }
    quint32 lastStamp() const { return m_lastStamp; }

    // A new session on the line (the port opened): nothing written before is answered.
    void clear();
    // The slave restarted: its clock counts from its power-up, so the last stamp and the
    // offset bound no longer hold. The requests stay listed (the answers that come settle
    // those the reset lost).
    void forgetClock();

private:
    struct Entry
    {
        quint64 seq;
        qint64 writtenMs;
        Kind kind;
    };
    // Drops the entries up to and including index; those before it were never answered.
    int dropUpTo(int index);
    quint32 offsetBound(qint64 nowMs) const;

    QVector<Entry> m_listed; // oldest first
    std::array<int, KindCount> m_unlisted{};
    quint64 m_lastSeq = 0;
    bool m_lagging = false;

    bool m_haveStamp = false;
    quint32 m_lastStamp = 0;
    // Upper bound of (slave clock - our clock) at the moment the slave acts, and when it was
    // last learnt; it may rise by DriftPerMille of the time since.
    bool m_haveOffset = false;
    quint32 m_offset = 0;
    qint64 m_offsetAtMs = 0;
    // A non-probe answer settled the lost requests: the next probe-data answer renews the bound.
    bool m_learnNext = false;
};
