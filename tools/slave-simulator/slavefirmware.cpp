/*
 * Plays the slave's command interpreter between the serial line and the models of burette, beaker
 * and clock. Received bytes are gathered into lines, which handleLine() drops, turns into a reset
 * or passes to answerFor(); the answer then meets the armed faults in answer() and waits in a
 * timed queue until output sends it. control() is the second way in: it changes settings, arms
 * faults and restarts the firmware on the same state. Both ways call update() before they carry
 * out a command, because the burette moves on only when asked.
 */
#include "slavefirmware.h"

#include <QTimer>

#include <cmath>

namespace {

// Takes whole decimal numbers only: "12x" gives false and leaves *out as it was.
bool toStrictLong(const QString &word, long *out)
{
    bool ok = false;
    const long v = word.toLong(&ok, 10);
    if (ok)
        *out = v;
    return ok;
}

} // namespace

SlaveFirmware::SlaveFirmware(QObject *parent)
    : QObject(parent)
    , m_silenceTimer(new QTimer(this))
    , m_queueTimer(new QTimer(this))
{
    m_clock.start();
    m_queueTimer->setSingleShot(true);
    connect(m_queueTimer, &QTimer::timeout, this, &SlaveFirmware::flushQueue);
    m_silenceTimer->setSingleShot(true);
    connect(m_silenceTimer, &QTimer::timeout, this, [this] { setSilent(false); });
}

void SlaveFirmware::setSilent(bool silent)
{
    // A timed silence ended early must not leave its timer running: after "silence 5000", "off"
    // and "on", it would end the new silence.
    if (!silent)
        m_silenceTimer->stop();
    if (silent == m_silent)
        return;
    m_silent = silent;
    emit record(QStringLiteral("EV"), silent ? QStringLiteral("silence begins") : QStringLiteral("silence ends"));
}

void SlaveFirmware::setIdentity(const QString &version, const QString &serial)
{
    m_version = version;
    m_serial = serial;
}

void SlaveFirmware::setSeed(unsigned seed)
{
    m_beaker.seed(seed);
    m_faultRandom.seed(seed + 1);
}

QByteArray SlaveFirmware::unescape(const QString &text)
{
    const QByteArray in = text.toLatin1();
    QByteArray out;
    for (int i = 0; i < in.size(); ++i) {
        const char c = in.at(i);
        if (c != '\\' || i + 1 >= in.size()) {
            out.append(c);
            continue;
        }
        const char e = in.at(++i);
        switch (e) {
        case 'r': out.append('\r'); break;
        case 'n': out.append('\n'); break;
        case 't': out.append('\t'); break;
        case '0': out.append('\0'); break;
        case 's': out.append(' '); break;
        case 'x':
            // Two hex digits are needed: \x0d gives one byte of 13, while \xZZ stays as written,
            // since only the backslash and x go out here and the rest follows as plain text.
            if (i + 2 < in.size()) {
                bool ok = false;
                const int v = in.mid(i + 1, 2).toInt(&ok, 16);
                if (ok) {
                    out.append(char(v));
                    i += 2;
                    break;
                }
            }
            out.append("\\x");
            break;
        default: out.append(e); break;
        }
    }
    return out;
}

// The reverse of unescape() for the transcript: printable ASCII without line ends, with the
// backslash doubled so that unescape() gives back the same bytes. A byte of 2 becomes \x02.
QString SlaveFirmware::escape(const QByteArray &bytes)
{
    QString out;
    for (const char c : bytes) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '\r')
            out += QLatin1String("\\r");
        else if (c == '\n')
            out += QLatin1String("\\n");
        else if (c == '\\')
            out += QLatin1String("\\\\");
        else if (u < 0x20 || u >= 0x7f)
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += QLatin1Char(c);
    }
    return out;
}

// Pieces may end anywhere, so a command grows in m_input across calls until CR or LF. For CR LF
// the LF finds an empty buffer and does nothing.
void SlaveFirmware::receive(const QByteArray &bytes)
{
    for (const char c : bytes) {
        if (c == '\r' || c == '\n') {
            if (m_discarding) {
                m_discarding = false;
                emit record(QStringLiteral("EV"), QStringLiteral("dropped an over-long command"));
            } else if (!m_input.isEmpty()) {
                handleLine(m_input);
            }
            m_input.clear();
            continue;
        }
        if (m_discarding)
            continue;
        m_input.append(c);
        // A command of exactly MaxCommandLength bytes still passes. Above it everything up to the
        // next line end is dropped, or the tail would be read as a command of its own.
        if (m_input.size() > MaxCommandLength) {
            m_input.clear();
            m_discarding = true;
        }
    }
}

// Brings temperature, burette and beaker to the present. Call it before reading or changing them,
// so that the time passed counts under the old settings.
void SlaveFirmware::update()
{
    const qint64 t = now();
    // The rate is in degrees per minute: 3 over 500 ms adds 0.025.
    if (m_temperatureRate != 0.0)
        m_beaker.setTemperature(m_beaker.temperature() + m_temperatureRate * (t - m_lastUpdateMs) / 60000.0);
    m_lastUpdateMs = t;
    m_burette.advance(t);
    // takeDosed() gives only the volume since its last call, so frequent updates count nothing
    // twice.
    m_beaker.add(m_burette.takeDosed());
}

// The order of the tests matters: a line that comes during silence uses up no "lose" count and
// fires no armed reset, and a lost line is neither recorded as RX nor counted.
void SlaveFirmware::handleLine(const QByteArray &line)
{
    if (m_silent) {
        emit record(QStringLiteral("EV"), QStringLiteral("lost: ") + escape(line));
        return;
    }
    const QStringList words = QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (m_lostCommands.value(words.value(0)) > 0) {
        // Garbled on the way: the firmware never reads it.
        if (--m_lostCommands[words.value(0)] == 0)
            m_lostCommands.remove(words.value(0));
        emit record(QStringLiteral("EV"), QStringLiteral("lost: ") + escape(line));
        return;
    }
    if (!m_resetOn.isEmpty() && words.value(0) == m_resetOn) {
        // The armed reset: the command is lost with it.
        m_resetOn.clear();
        // Recorded before the reset: line refers to m_input, which powerUp() clears.
        emit record(QStringLiteral("EV"), QStringLiteral("lost: ") + escape(line));
        resetBehindTheLine(m_resetOnBootMs);
        return;
    }
    emit record(QStringLiteral("RX"), escape(line));
    if (words.isEmpty())
        return;
    m_commandCounts[words.first()] += 1;
    update();
    const QByteArray text = answerFor(words);
    // No text means no answer: setting and moving commands that are accepted get none, and their
    // effect shows in queries such as BBG and MG.
    if (!text.isEmpty())
        answer(words.first(), text);
}

QByteArray SlaveFirmware::answerFor(const QStringList &words)
{
    const QString key = words.first();
    long arg = 0;
    const bool hasArg = words.size() > 1 && toStrictLong(words.at(1), &arg);
    auto error = [&key](const char *code) { return (key + QStringLiteral(" ERROR ") + QLatin1String(code)).toLatin1(); };
    static const QSet<QString> needArg = {"BDS", "BSS", "SSS", "BLS", "VS"};
    // Tested before the refusals, so a BDS without a whole number answers CE and leaves an armed
    // refusal for the next one.
    if (needArg.contains(key) && !hasArg)
        return error("CE");
    if (m_refusals.contains(key)) {
        // Refused and not carried out; a dose's done flag is cleared as by any dose command.
        if (key == QLatin1String("BDS"))
            m_burette.dose(now(), -1);
        // take() spends the refusal: the next such command is carried out again.
        return error(m_refusals.take(key).toLatin1().constData());
    }

    if (key == QLatin1String("SYSTEM"))
        return QStringLiteral("SYSTEM VSLAVE 2 %1 0 0 0 %2").arg(m_version, m_serial).toLatin1();
    if (key == QLatin1String("MG")) {
        qint64 stamp = now();
        // Stamps must grow: a second MG in the same millisecond, at 500, gets 501. powerUp() sets
        // m_lastStamp to -1, so that 0 is valid again.
        if (stamp <= m_lastStamp)
            stamp = m_lastStamp + 1;
        m_lastStamp = stamp;
        const double e = m_beaker.sample(stamp);
        // Without a probe the reading is a fixed 125.0 whatever the beaker's temperature.
        const double t = m_probePresent ? m_beaker.temperature() : 125.0;
        return QString::asprintf("MG %.3f %.2f 0.01 %s %d 0.01 %.3f 0 0 0", e, t,
                                 m_printedClock.text(stamp).constData(), m_burette.done(), e)
            .toLatin1();
    }
    if (key == QLatin1String("BDS")) {
        const QString code = m_burette.dose(now(), arg);
        if (!code.isEmpty())
            return error(code.toLatin1().constData());
        return QByteArray();
    }
    if (key == QLatin1String("BES")) {
        m_burette.empty(now());
        return QByteArray();
    }
    if (key == QLatin1String("BHS")) {
        m_burette.home(now());
        return QByteArray();
    }
    if (key == QLatin1String("SH")) {
        m_burette.stopAndHome(now());
        return QByteArray();
    }
    if (key == QLatin1String("STP")) {
        m_burette.stop(now());
        return QByteArray();
    }
    if (key == QLatin1String("BBG"))
        return QStringLiteral("BBG %1 %2").arg(m_burette.busy() ? 1 : 0).arg(m_burette.position()).toLatin1();
    if (key == QLatin1String("BSS")) {
        if (arg < 1 || arg > 100)
            return error("OOR");
        m_burette.setCapacityMl(int(arg));
        return QByteArray();
    }
    if (key == QLatin1String("BSG"))
        return QStringLiteral("BSG %1").arg(m_burette.capacityMl()).toLatin1();
    if (key == QLatin1String("SSS")) {
        if (arg < 0 || arg > 5)
            return error("OOR");
        m_stirSpeed = int(arg);
        m_beaker.setStirring(m_stirSpeed > 0);
        return QByteArray();
    }
    if (key == QLatin1String("SSG"))
        return QStringLiteral("SSG %1").arg(m_stirSpeed).toLatin1();
    if (key == QLatin1String("BLS")) {
        m_backlight = int(arg);
        return QByteArray();
    }
    if (key == QLatin1String("BLG"))
        return QStringLiteral("BLG %1").arg(m_backlight).toLatin1();
    if (key == QLatin1String("VS")) {
        m_valve = int(arg);
        return QByteArray();
    }
    if (key == QLatin1String("VG"))
        return QStringLiteral("VG %1").arg(m_valve).toLatin1();
    if (key == QLatin1String("REBOOT")) {
        // Lighter than powerUp(): the clock, queued answers, armed faults, backlight and valve
        // stay as they are.
        m_burette.reset();
        m_stirSpeed = 0;
        m_beaker.setStirring(false);
        return QByteArray();
    }
    return error("NSC");
}

void SlaveFirmware::answer(const QString &key, QByteArray text)
{
    // The command has been carried out by now and only its answer is dropped, while silence keeps
    // the command itself from being read. Armed faults are not used up.
    if (m_muted) {
        emit record(QStringLiteral("EV"), QStringLiteral("muted: ") + escape(text));
        return;
    }
    // Each fault is spent by one answer to its key. With both armed the error goes first and the
    // cut waits for the next answer.
    if (m_errorFaults.contains(key)) {
        text = (key + QStringLiteral(" ERROR ") + m_errorFaults.take(key)).toLatin1();
    } else if (m_shortFaults.remove(key)) {
        // Keeps the key and two fields: "MG 12.345 25.00 0.01 ..." becomes "MG 12.345 25.00".
        const QList<QByteArray> parts = text.split(' ');
        text = parts.mid(0, 3).join(' ');
    }
    text += m_answerEnd;
    if (m_splitCount > 0) {
        --m_splitCount;
        // The line end counts in the length: "BSG 10" with CR is 7 bytes and goes out as "BSG" and
        // " 10" with CR. With delays of 20 and 100 ms they are due after 20 and 120.
        const int half = text.size() / 2;
        enqueue(text.left(half), m_answerDelay);
        enqueue(text.mid(half), m_answerDelay + m_splitDelay);
        return;
    }
    enqueue(text, m_answerDelay);
}

void SlaveFirmware::enqueue(const QByteArray &bytes, qint64 delayMs)
{
    qint64 due = now() + delayMs;
    // Bytes keep their order even when a delay is made shorter: with the last entry due at 500,
    // one due at 300 waits until 500.
    if (!m_queue.isEmpty())
        due = std::max(due, m_queue.last().first);
    m_queue.append({due, bytes});
    flushQueue();
}

void SlaveFirmware::flushQueue()
{
    while (!m_queue.isEmpty() && m_queue.first().first <= now()) {
        // Taken off the queue before the signals, so that a slot that calls back into flushQueue()
        // does not send it twice.
        const QByteArray bytes = m_queue.takeFirst().second;
        emit record(QStringLiteral("TX"), escape(bytes));
        emit output(bytes);
    }
    // Time may pass between the loop and this line and make the difference 0 or negative, hence at
    // least 1 ms.
    if (!m_queue.isEmpty())
        m_queueTimer->start(int(std::max<qint64>(1, m_queue.first().first - now())));
}

QString SlaveFirmware::state()
{
    update();
    QStringList s;
    s << QStringLiteral("t=%1").arg(now());
    s << QStringLiteral("model=%1").arg(m_beaker.model());
    s << QStringLiteral("capacity_ml=%1").arg(m_burette.capacityMl());
    s << QStringLiteral("content_ul=%1").arg(m_burette.content(), 0, 'f', 1);
    s << QStringLiteral("busy=%1").arg(m_burette.busy() ? 1 : 0);
    s << QStringLiteral("position=%1").arg(m_burette.position());
    s << QStringLiteral("done=%1").arg(m_burette.done());
    s << QStringLiteral("dosed_ul=%1").arg(m_burette.dosedTotal(), 0, 'f', 1);
    s << QStringLiteral("waste_ul=%1").arg(m_burette.wasteTotal(), 0, 'f', 1);
    s << QStringLiteral("added_ul=%1").arg(m_beaker.addedUl(), 0, 'f', 1);
    s << QStringLiteral("mv=%1").arg(m_beaker.equilibriumMv(), 0, 'f', 3);
    // When the beaker gives NaN for the pH, the field is left out of the reply.
    const double ph = m_beaker.equilibriumPh();
    if (!std::isnan(ph))
        s << QStringLiteral("ph=%1").arg(ph, 0, 'f', 3);
    s << QStringLiteral("temperature=%1").arg(m_beaker.temperature(), 0, 'f', 2);
    s << QStringLiteral("probe=%1").arg(m_probePresent ? "present" : "absent");
    s << QStringLiteral("stir=%1").arg(m_stirSpeed);
    s << QStringLiteral("backlight=%1").arg(m_backlight);
    s << QStringLiteral("queued=%1").arg(m_queue.size());
    s << QStringLiteral("muted=%1").arg(m_muted ? 1 : 0);
    s << QStringLiteral("silent=%1").arg(m_silent ? 1 : 0);
    QStringList counts;
    for (auto it = m_commandCounts.cbegin(); it != m_commandCounts.cend(); ++it)
        counts << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
    counts.sort();
    s << QStringLiteral("commands=%1").arg(counts.join(QLatin1Char(',')));
    return QStringLiteral("OK ") + s.join(QLatin1Char(' '));
}

// Values that are text come first; the keys after the number test take v alone. From control() the
// value never holds a space, since the line is split there.
QString SlaveFirmware::setValue(const QString &key, const QString &value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (key == QLatin1String("probe")) {
        if (value != QLatin1String("present") && value != QLatin1String("absent"))
            return QStringLiteral("ERR probe is present or absent");
        m_probePresent = value == QLatin1String("present");
        return QStringLiteral("OK");
    }
    if (key == QLatin1String("version")) {
        m_version = value;
        return QStringLiteral("OK");
    }
    if (key == QLatin1String("serial")) {
        m_serial = value;
        return QStringLiteral("OK");
    }
    if (key == QLatin1String("answer-end")) {
        m_answerEnd = unescape(value);
        return QStringLiteral("OK");
    }
    if (!ok || !std::isfinite(v))
        return QStringLiteral("ERR %1 needs a number").arg(key);
    if (key == QLatin1String("temperature"))
        m_beaker.setTemperature(v);
    else if (key == QLatin1String("temperature-rate"))
        m_temperatureRate = v;
    else if (key == QLatin1String("noise"))
        m_beaker.setNoise(std::max(0.0, v));
    else if (key == QLatin1String("tau"))
        m_beaker.setTau(v);
    else if (key == QLatin1String("drift"))
        m_beaker.setDrift(v);
    else if (key == QLatin1String("slope"))
        m_beaker.setSlope(v);
    else if (key == QLatin1String("offset"))
        m_beaker.setOffset(v);
    else if (key == QLatin1String("time-scale"))
        m_burette.setTimeScale(v);
    else if (key == QLatin1String("dose-time"))
        m_burette.setDoseTime(v);
    else if (key == QLatin1String("stroke-time"))
        m_burette.setStrokeTime(v);
    else if (key == QLatin1String("start-up"))
        m_burette.setStartUpMs(v);
    else if (key == QLatin1String("seed"))
        setSeed(unsigned(v));
    else if (key == QLatin1String("answer-delay"))
        m_answerDelay = qint64(std::max(0.0, v));
    else if (key == QLatin1String("split-delay"))
        m_splitDelay = qint64(std::max(0.0, v));
    else
        return QStringLiteral("ERR unknown setting %1").arg(key);
    return QStringLiteral("OK");
}

// Arms faults that act later, when a command is read or answered; inject, garbage and longline
// instead queue their bytes straight away, past the mute.
QString SlaveFirmware::fault(const QStringList &words)
{
    const QString what = words.value(1);
    // Also used by powerUp() and the control command "reset". Settings such as answer-delay and
    // answers already queued stay.
    if (what == QLatin1String("clear")) {
        m_muted = false;
        setSilent(false);
        m_refusals.clear();
        m_splitCount = 0;
        m_errorFaults.clear();
        m_shortFaults.clear();
        m_lostCommands.clear();
        m_resetOn.clear();
        m_burette.setLoadSensed(true);
        return QStringLiteral("OK");
    }
    if (what == QLatin1String("load-sensor") && words.size() == 3) {
        if (words.at(2) != QLatin1String("on") && words.at(2) != QLatin1String("off"))
            return QStringLiteral("ERR fault load-sensor on or off");
        m_burette.setLoadSensed(words.at(2) == QLatin1String("on"));
        return QStringLiteral("OK");
    }
    if (what == QLatin1String("mute")) {
        m_muted = words.value(2) != QLatin1String("off");
        return QStringLiteral("OK");
    }
    if (what == QLatin1String("silence") && words.size() == 3) {
        const QString arg = words.at(2);
        if (arg == QLatin1String("on") || arg == QLatin1String("off")) {
            setSilent(arg == QLatin1String("on"));
            return QStringLiteral("OK");
        }
        bool ok = false;
        const int ms = arg.toInt(&ok);
        if (!ok || ms <= 0)
            return QStringLiteral("ERR fault silence on, off or MS");
        setSilent(true);
        m_silenceTimer->start(ms);
        return QStringLiteral("OK");
    }
    if (what == QLatin1String("refuse") && (words.size() == 3 || words.size() == 4)) {
        static const QSet<QString> motions = {"BDS", "BES", "BHS", "SH"};
        if (!motions.contains(words.at(2)))
            return QStringLiteral("ERR fault refuse BDS, BES, BHS or SH");
        // One refusal per command: arming it again replaces the code, which is NA when none is
        // given.
        m_refusals.insert(words.at(2), words.value(3, QStringLiteral("NA")));
        return QStringLiteral("OK");
    }
    if (what == QLatin1String("split")) {
        m_splitCount = words.size() > 2 ? words.at(2).toInt() : 1;
        return QStringLiteral("OK");
    }
    if (what == QLatin1String("error") && words.size() == 4) {
        m_errorFaults.insert(words.at(2), words.at(3));
        return QStringLiteral("OK");
    }
    if (what == QLatin1String("lose") && (words.size() == 3 || words.size() == 4)) {
        bool ok = true;
        const int n = words.size() == 4 ? words.at(3).toInt(&ok) : 1;
        if (!ok || n < 1)
            return QStringLiteral("ERR fault lose KEY [N], N 1 or more");
        // Counts add up: "lose MG 2" given twice drops the next four.
        m_lostCommands[words.at(2)] += n;
        return QStringLiteral("OK");
    }
    if (what == QLatin1String("short") && words.size() == 3) {
        m_shortFaults.insert(words.at(2));
        return QStringLiteral("OK");
    }
    if (what == QLatin1String("inject") && words.size() >= 3) {
        emit record(QStringLiteral("EV"), QStringLiteral("inject"));
        // Nothing is appended, so a line needs its own \r in the text. Runs of spaces come out as
        // one; \s\s keeps two.
        enqueue(unescape(words.mid(2).join(QLatin1Char(' '))), 0);
        return QStringLiteral("OK");
    }
    if (what == QLatin1String("garbage") && words.size() == 3) {
        QByteArray bytes;
        const int n = std::min(words.at(2).toInt(), 1 << 20);
        std::uniform_int_distribution<int> byte(0, 255);
        for (int i = 0; i < n; ++i)
            bytes.append(char(byte(m_faultRandom)));
        emit record(QStringLiteral("EV"), QStringLiteral("garbage %1").arg(n));
        enqueue(bytes, 0);
        return QStringLiteral("OK");
    }
    if (what == QLatin1String("longline") && words.size() == 3) {
        const int n = std::min(words.at(2).toInt(), 1 << 20);
        emit record(QStringLiteral("EV"), QStringLiteral("longline %1").arg(n));
        enqueue(QByteArray(n, 'A') + m_answerEnd, 0);
        return QStringLiteral("OK");
    }
    return QStringLiteral("ERR unknown fault");
}

QString SlaveFirmware::restart(const QStringList &words)
{
    // "restart keep-line [MS] [on KEY]": the firmware resets behind the same line (as behind a
    // UART whose node stays); it boots for MS ms, deaf and mute, then answers from its power-up
    // state. With "on KEY" the reset waits for the next KEY command, which is lost with it.
    const bool keepLine = words.value(1) == QLatin1String("keep-line");
    QStringList args = words.mid(keepLine ? 2 : 1);
    QString on;
    if (keepLine && args.size() >= 2 && args.at(args.size() - 2) == QLatin1String("on")) {
        on = args.last();
        args = args.mid(0, args.size() - 2);
    }
    bool ok = args.size() <= 1;
    const int downMs = args.isEmpty() ? 1000 : args.at(0).toInt(&ok);
    if (!ok || downMs < 0 || downMs > 600000)
        return QStringLiteral("ERR restart [keep-line] [MS] [on KEY], MS 0 to 600000");
    // Arming returns before anything is reset and replaces an earlier arming; handleLine() fires
    // it.
    if (!on.isEmpty()) {
        m_resetOn = on;
        m_resetOnBootMs = downMs;
        emit record(QStringLiteral("EV"), QStringLiteral("reset behind the line armed for the next %1").arg(on));
        return QStringLiteral("OK");
    }
    if (keepLine) {
        resetBehindTheLine(downMs);
        return QStringLiteral("OK");
    }
    // State first, then the line: main() closes the pty on the signal and opens a new one after
    // downMs.
    powerUp();
    emit record(QStringLiteral("EV"), QStringLiteral("restart, line down for %1 ms").arg(downMs));
    emit restartRequested(downMs);
    return QStringLiteral("OK");
}

void SlaveFirmware::powerUp()
{
    // Power-up state: the burette where it stopped but not known to be at load, stirrer and
    // backlight off, the clock from zero, nothing pending, no faults.
    m_burette.powerUp(now());
    m_stirSpeed = 0;
    m_backlight = 0;
    m_valve = 0;
    m_beaker.setStirring(false);
    m_queue.clear();
    m_queueTimer->stop();
    m_input.clear();
    m_discarding = false;
    // This also ends a silence and drops an armed reset, so a caller that wants the slave deaf
    // while it boots sets the silence afterwards.
    fault({QStringLiteral("fault"), QStringLiteral("clear")});
    // Only after m_burette.powerUp(now()), which stops the motion at a time on the old count.
    m_clock.restart();
    m_printedClock.powerUp();
    m_lastStamp = -1;
    // Has to follow the clock back to 0, or the next update() would see negative time and turn the
    // temperature ramp back.
    m_lastUpdateMs = 0;
}

// The pty is not touched, so the application sees only a slave that stops answering. With bootMs 0
// it answers the next command at once.
void SlaveFirmware::resetBehindTheLine(int bootMs)
{
    powerUp();
    emit record(QStringLiteral("EV"), QStringLiteral("restart behind the line, booting for %1 ms").arg(bootMs));
    if (bootMs > 0) {
        setSilent(true);
        m_silenceTimer->start(bootMs);
    }
}

QString SlaveFirmware::control(const QString &line)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QStringLiteral("ERR empty");
    // Recorded before it is carried out, so that the events it causes follow it in the transcript.
    emit record(QStringLiteral("CT"), line);
    const QString cmd = words.first();
    // Time up to now is settled first, so that a new temperature rate does not reach back.
    update();
    if (cmd == QLatin1String("ping"))
        return QStringLiteral("OK");
    if (cmd == QLatin1String("state"))
        return state();
    if (cmd == QLatin1String("quit")) {
        emit quitRequested();
        return QStringLiteral("OK");
    }
    if (cmd == QLatin1String("restart"))
        return restart(words);
    // Unlike "restart" it keeps the clock, the line and the answers waiting in the queue.
    if (cmd == QLatin1String("reset")) {
        m_resetOn.clear();
        m_burette.refill();
        m_beaker.newSample();
        fault({QStringLiteral("fault"), QStringLiteral("clear")});
        return QStringLiteral("OK");
    }
    if (cmd == QLatin1String("sample")) {
        m_beaker.newSample();
        return QStringLiteral("OK");
    }
    if (cmd == QLatin1String("set") && words.size() == 3)
        return setValue(words.at(1), words.at(2));
    if (cmd == QLatin1String("fault"))
        return fault(words);
    if (cmd == QLatin1String("clock"))
        return m_printedClock.control(words, now());
    if (cmd == QLatin1String("model") && words.size() >= 2) {
        QHash<QString, double> params;
        for (const QString &kv : words.mid(2)) {
            const int eq = kv.indexOf(QLatin1Char('='));
            bool ok = false;
            // "mv=25" gives mv and 25; "=5" has no name and leaves ok false. The model is touched
            // only after all parameters have been read, so a bad one changes nothing.
            const double v = eq > 0 ? kv.mid(eq + 1).toDouble(&ok) : 0.0;
            if (!ok || !std::isfinite(v))
                return QStringLiteral("ERR bad parameter %1").arg(kv);
            params.insert(kv.left(eq), v);
        }
        QString error;
        if (!m_beaker.setModel(words.at(1), params, &error))
            return QStringLiteral("ERR ") + error;
        return QStringLiteral("OK");
    }
    return QStringLiteral("ERR unknown command");
}
