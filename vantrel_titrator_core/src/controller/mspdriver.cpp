#include "mspdriver.h"

#include "clock.h"

#include <QDebug>
#include <QIODevice>
#include <QRegularExpression>
#include <QSerialPort>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

void copyText(char *dst, int size, const QString &text)
{
    std::memset(dst, 0, size);
    const QByteArray bytes = text.toLocal8Bit().left(size);
    std::memcpy(dst, bytes.constData(), bytes.size());
}

QString fixedText(const char *src, int size)
{
    return QString::fromLocal8Bit(src, int(qstrnlen(src, size)));
}

// The next field of an answer. A missing field, or the keyword of the answer that follows a
// short one, sets the status code "UND" and is not taken.
bool takeField(mspDriver *d, QStringList *words, QString *out)
{
    if (words->isEmpty() || mspDriver::isAnswerKeyword(words->first())) {
        d->setStatusCode(QStringLiteral("UND"));
        return false;
    }
    *out = words->takeFirst();
    return true;
}

// Text-to-number conversions: a word that is not a (finite) number reads as 0.
float toFloat(const QString &word)
{
    bool ok = false;
    const float v = word.toFloat(&ok);
    return ok && std::isfinite(v) ? v : 0.0f;
}

int toInt(const QString &word)
{
    bool ok = false;
    const int v = word.toInt(&ok, 10);
    return ok ? v : 0;
}

// The slave's clock: read in 64 bits (a long has 32 on the board, where a count printed
// unsigned above 2^31 would not read), then taken modulo 2^32.
quint32 toClock(const QString &word)
{
    bool ok = false;
    const qint64 v = word.toLongLong(&ok, 10);
    return ok ? quint32(quint64(v)) : 0;
}

// How much of a word is the cut end of an answer, when an answer keyword follows it without a
// blank ("179MG": the clock field cut, then the next answer): what is left of a number or of a
// keyword. 0 for any other word.
const QStringList &answerKeywords()
{
    static const QStringList keywords = {
        QStringLiteral("MG"), QStringLiteral("SYSTEM"), QStringLiteral("SSG"), QStringLiteral("BLG"),
        QStringLiteral("VG"), QStringLiteral("BBG"), QStringLiteral("BSG"),
    };
    return keywords;
}

int cutBeforeKeyword(const QString &word)
{
    const QStringList &keywords = answerKeywords();
    static const QRegularExpression numberPart(QStringLiteral("^[-+.0-9]+$"));
    for (const QString &key : keywords) {
        if (word.size() <= key.size() || !word.endsWith(key))
            continue;
        const QString cut = word.left(word.size() - key.size());
        const bool keywordPart = std::any_of(keywords.cbegin(), keywords.cend(),
                                             [&](const QString &k) { return k.startsWith(cut); });
        if (keywordPart || numberPart.match(cut).hasMatch())
            return cut.size();
    }
    return 0;
}

struct CurvePoint
{
    float mv;
    float volume;
};

const CurvePoint BuiltInCurve[] = {
    {54.313f, 2.5f}, {54.208f, 5.0f}, {54.195f, 7.5f}, {54.084f, 7.75f}, {50.558f, 8.0f},
    {47.931f, 8.25f}, {44.895f, 8.5f}, {41.8f, 8.75f}, {40.0f, 9.0f}, {38.2f, 9.25f},
    {37.0f, 9.5f}, {35.5f, 9.75f}, {32.0f, 10.0f}, {33.0f, 10.25f}, {33.313f, 10.5f},
    {33.21f, 10.75f}, {33.18f, 11.0f},
};
constexpr int BuiltInCurveSize = int(sizeof(BuiltInCurve) / sizeof(BuiltInCurve[0]));

} // namespace

mspStatus::mspStatus()
{
    std::memset(version, 'x', sizeof(version));
    std::memset(statusCode, ' ', sizeof(statusCode));
    std::memset(serialNum, 'y', sizeof(serialNum));
}

QString mspStatus::versionText() const
{
    return fixedText(version, int(sizeof(version)));
}

QString mspStatus::serialNumText() const
{
    return fixedText(serialNum, int(sizeof(serialNum)));
}

QString mspStatus::statusCodeText() const
{
    return fixedText(statusCode, int(sizeof(statusCode)));
}

mspDriver::mspDriver(QObject *parent)
    : QObject(parent)
{
    m_answers = {
        {QStringLiteral("MG"), &mspDriver::parseProbeData},
        {QStringLiteral("SYSTEM"), &mspDriver::parseVersion},
        {QStringLiteral("SSG"), &mspDriver::parseStirSpeed},
        {QStringLiteral("BLG"), &mspDriver::parseBacklight},
        {QStringLiteral("VG"), &mspDriver::parseGetValve},
        {QStringLiteral("BBG"), &mspDriver::parseGetBuretteBusy},
        {QStringLiteral("BSG"), &mspDriver::parseGetBuretteSize},
    };
    m_remoteLineTimer = new QTimer(this);
    m_remoteLineTimer->setSingleShot(true);
    m_remoteLineTimer->setTimerType(Qt::PreciseTimer);
    connect(m_remoteLineTimer, &QTimer::timeout, this, &mspDriver::sendQueuedRemoteLine);
    m_lineClock.start();
}

bool mspDriver::isAnswerKeyword(const QString &word)
{
    return answerKeywords().contains(word);
}

// --- commands ---

void mspDriver::queryVersion() { sendCommand(QStringLiteral("SYSTEM")); }
void mspDriver::queryProbeData()
{
    sendCommand(QStringLiteral("MG"));
    // The answers are stamped later than the slave's clock allows for the requests they were
    // taken for: requests were lost before them. The answer to one more request settles those.
    if (m_requests.settlingWanted() && m_requests.waiting(RequestsInFlight::BuretteSize) == 0)
        queryBuretteSize();
}

void mspDriver::querySettling()
{
    if (m_requests.waiting(RequestsInFlight::BuretteSize) == 0)
        queryBuretteSize();
}

void mspDriver::setDispenseBurette(int microlitres)
{
    sendCommands({QStringLiteral("BDS %1").arg(microlitres), QStringLiteral("BBG")});
    m_probe.dispenseDone = 0;
}

void mspDriver::written(const QString &text)
{
    const quint64 seq = m_requests.written(text, Clock::steadyMs());
    const QString word = RequestsInFlight::commandWord(text);
    if (word == QLatin1String("BDS")) {
        // Every answer to a request written before it tells of the dose before.
        m_doseSeq = seq;
        m_haveDoseHorizon = m_requests.hasStamp();
        m_doseHorizon = m_requests.lastStamp();
    }
    if (word == QLatin1String("SSS"))
        m_setSeq[RequestsInFlight::StirSpeed] = seq;
    else if (word == QLatin1String("BLS"))
        m_setSeq[RequestsInFlight::Backlight] = seq;
    motionWritten(text, seq, true);
}

namespace {
bool isMotion(const QString &word)
{
    static const QStringList motions = {
        QStringLiteral("BDS"), QStringLiteral("BES"), QStringLiteral("BHS"), QStringLiteral("SH"), QStringLiteral("STP"),
    };
    return motions.contains(word);
}
} // namespace

void mspDriver::motionWritten(const QString &text, quint64 seq, bool sent)
{
    const QString word = RequestsInFlight::commandWord(text);
    if (!isMotion(word))
        return;
    m_lastMotion.written(text.trimmed(), seq, Clock::steadyMs(), sent, m_resending);
    // A stop sent again keeps the mark of its first "SH" (LastMotion::seq()).
    m_motionSeq = m_lastMotion.seq();
}

bool mspDriver::resendMotion()
{
    const QString command = m_lastMotion.command();
    if (command.isEmpty())
        return false;
    m_resending = true;
    const bool sent = sendCommands({command, QStringLiteral("BBG")});
    m_resending = false;
    // As the dose command: the flag the slave reported before it says nothing of it.
    if (m_lastMotion.word() == QLatin1String("BDS"))
        m_probe.dispenseDone = 0;
    return sent;
}

bool mspDriver::reportsOnTheMotion(const RequestsInFlight::Answer &answer) const
{
    // Only an answer taken for a request written after the motion command: the slave made it
    // after it acted on that command (an answer may be newer than its request, never older).
    return answer.match == RequestsInFlight::Match::Listed && answer.seq > m_motionSeq && !m_motionEndsHeld;
}

void mspDriver::reportSetting(RequestsInFlight::Kind kind, int value)
{
    const quint64 set = m_setSeq[kind];
    emit settingReported(kind, value, set > 0 && m_answer.match == RequestsInFlight::Match::Listed && m_answer.seq > set);
}

void mspDriver::forgetRequests()
{
    m_requests.clear();
    m_haveDoseHorizon = false;
}

bool mspDriver::answersTheDose(const RequestsInFlight::Answer &answer, bool stamped, quint32 stamp)
{
    using Match = RequestsInFlight::Match;
    if (answer.match == Match::Repeat)
        return false;
    const bool beforeDose = m_doseSeq > 0
        && (answer.match == Match::Unlisted || (answer.match == Match::Listed && answer.seq < m_doseSeq));
    // No later than the latest answer known to come before the dose, by less than a minute (a
    // stamp garbled far ahead must not hold back every answer after it).
    constexpr quint32 HorizonSpanMs = 60000;
    const bool notLater = m_haveDoseHorizon && stamped && quint32(m_doseHorizon - stamp) <= HorizonSpanMs;
    if (beforeDose && stamped && (!m_haveDoseHorizon || qint32(stamp - m_doseHorizon) > 0)) {
        m_haveDoseHorizon = true;
        m_doseHorizon = stamp;
    }
    return !beforeDose && !notLater;
}

void mspDriver::holdMotionEnds(bool held)
{
    m_motionEndsHeld = held;
    if (held)
        m_probe.dispenseDone = 0;
}

void mspDriver::setEmptyBurette() { sendCommands({QStringLiteral("BES"), QStringLiteral("BBG")}); }
void mspDriver::setHomeBurette() { sendCommands({QStringLiteral("BHS"), QStringLiteral("BBG")}); }
void mspDriver::setStopHomeBurette() { sendCommands({QStringLiteral("SH"), QStringLiteral("BBG")}); }
void mspDriver::queryBurette() { sendCommand(QStringLiteral("BBG")); }
void mspDriver::setBuretteSize(int millilitres) { sendCommand(QStringLiteral("BSS %1").arg(millilitres)); }
void mspDriver::queryBuretteSize() { sendCommand(QStringLiteral("BSG")); }
void mspDriver::setStirSpeed(int index) { sendCommand(QStringLiteral("SSS %1").arg(index)); }
void mspDriver::queryStirSpeed() { sendCommand(QStringLiteral("SSG")); }
void mspDriver::setBacklight(int level) { sendCommand(QStringLiteral("BLS %1").arg(level)); }
void mspDriver::queryBacklight() { sendCommand(QStringLiteral("BLG")); }
void mspDriver::setValve(int state) { sendCommand(QStringLiteral("VS %1").arg(state)); }
void mspDriver::queryValve() { sendCommand(QStringLiteral("VG")); }
void mspDriver::setStop() { sendCommand(QStringLiteral("STP")); }
void mspDriver::setReboot() { sendCommand(QStringLiteral("REBOOT")); }

bool mspDriver::sendCommand(const QString &text)
{
    return sendCommands({text});
}

bool mspDriver::sendCommands(const QStringList &texts)
{
    if (m_device && m_device->isOpen()) {
        if (m_device->bytesToWrite() > MaxPendingWrite) {
            qWarning() << "Slave link: the slave does not take commands, dropped:" << texts.join(QStringLiteral(", "));
            refused(texts);
            return false;
        }
        QByteArray bytes;
        for (const QString &text : texts)
            bytes += text.toLocal8Bit() + "\r\n";
        if (m_device->write(bytes) < 0) {
            refused(texts);
            return false;
        }
        for (const QString &text : texts) {
            m_lastCommand = text;
            written(text);
        }
        return true;
    }
    if (m_virtual) {
        for (const QString &text : texts) {
            virtualResponse(text);
            m_lastCommand = QStringLiteral("VirtualMSP: ") + text;
        }
        return true;
    }
    return false;
}

void mspDriver::refused(const QStringList &texts)
{
    // A motion never sent: the reports of the one before must not stand for it.
    for (const QString &text : texts)
        motionWritten(text, m_requests.lastSeq(), false);
}

mspDriver::RemoteRefusal mspDriver::judgeRemoteLine(const QString &line)
{
    const QByteArray bytes = line.toLatin1();
    int end = bytes.size();
    while (end > 0 && (bytes.at(end - 1) == '\r' || bytes.at(end - 1) == '\n'))
        --end;
    // The slave ends a command at either; one inside would send a second command unseen here
    // (a dose that nothing waits for). At a zero byte it ends the command, and takes what is
    // before it ("BDS 5" of "BDS 5", zero, "0000": a dose other than the one asked for).
    for (int i = 0; i < end; ++i) {
        if (bytes.at(i) == '\r' || bytes.at(i) == '\n')
            return RemoteRefusal::LineEndInside;
        if (bytes.at(i) == '\0')
            return RemoteRefusal::ZeroByteInside;
    }
    return end > MaxCommandLength ? RemoteRefusal::TooLong : RemoteRefusal::None;
}

bool mspDriver::sendRemoteCommand(const QString &text)
{
    RemoteRefusal why = judgeRemoteLine(text);
    if (why == RemoteRefusal::None) {
        if (!m_device || !m_device->isOpen()) {
            if (sendCommand(text)) // the virtual slave: as any command
                return true;
            why = RemoteRefusal::NoLink;
        } else if (m_remoteLines.size() >= MaxQueuedRemoteLines) {
            why = RemoteRefusal::QueueFull;
        } else {
            m_remoteLines.enqueue(text);
            sendQueuedRemoteLine();
            return true;
        }
    }
    refuseRemoteLine(text, why);
    return false;
}

void mspDriver::refuseRemoteLine(const QString &text, RemoteRefusal why)
{
    switch (why) {
    case RemoteRefusal::TooLong:
        qWarning().noquote() << "Remote command port: a line longer than the slave takes, refused:"
                             << text.left(MaxCommandLength).trimmed() + QStringLiteral("...");
        break;
    case RemoteRefusal::LineEndInside:
        qWarning().noquote() << "Remote command port: a line with a line end inside, refused:"
                             << text.toLatin1().trimmed().toPercentEncoding(" ");
        break;
    case RemoteRefusal::ZeroByteInside:
        qWarning().noquote() << "Remote command port: a line with a zero byte inside, refused:"
                             << text.toLatin1().trimmed().toPercentEncoding(" ");
        break;
    case RemoteRefusal::QueueFull:
        qWarning().noquote() << "Remote command port: the slave's queue is full, line refused:" << text.trimmed();
        break;
    case RemoteRefusal::NoLink:
        qWarning().noquote() << "Remote command port: the slave link is not open, line refused:" << text.trimmed();
        break;
    case RemoteRefusal::None:
        return;
    }
    emit remoteLineRefused(text, why);
}

void mspDriver::sendQueuedRemoteLine()
{
    if (m_remoteLines.isEmpty())
        return;
    if (!m_device || !m_device->isOpen()) {
        refuseQueuedRemoteLines();
        return;
    }
    // Behind whatever is still to be written, the application's own commands included, and
    // once the line has carried the remote line before.
    if (m_device->bytesToWrite() > 0)
        return;
    const qint64 now = m_lineClock.nsecsElapsed();
    if (now < m_remoteLineGoneNs) {
        if (!m_remoteLineTimer->isActive())
            m_remoteLineTimer->start(int((m_remoteLineGoneNs - now + 999999) / 1000000));
        return;
    }
    const QString text = m_remoteLines.dequeue();
    const QByteArray bytes = text.toLatin1() + "\r\n";
    if (m_device->write(bytes) < 0) {
        refuseRemoteLine(text, RemoteRefusal::NoLink);
        sendQueuedRemoteLine();
        return;
    }
    // Ten bits a byte (8N1); the board's line runs at 115200 baud. The time runs from the
    // moment the device took the bytes.
    const auto *serial = qobject_cast<const QSerialPort *>(m_device);
    const qint64 baud = serial && serial->baudRate() > 0 ? serial->baudRate() : 115200;
    const qint64 carryNs = (qint64(bytes.size()) * 10 * 1000000000 + baud - 1) / baud;
    m_remoteLineGoneNs = m_lineClock.nsecsElapsed() + carryNs;
    m_lastCommand = text;
    written(text);
    if (!m_remoteLines.isEmpty())
        m_remoteLineTimer->start(int((carryNs + 999999) / 1000000));
}

void mspDriver::refuseQueuedRemoteLines()
{
    m_remoteLineTimer->stop();
    if (m_remoteLines.isEmpty())
        return;
    qWarning() << "Slave link: the link closed, dropped" << m_remoteLines.size() << "lines of the remote command port";
    const QQueue<QString> dropped = std::exchange(m_remoteLines, {});
    for (const QString &text : dropped)
        emit remoteLineRefused(text, RemoteRefusal::NoLink);
}

void mspDriver::setDevice(QIODevice *device)
{
    if (m_device)
        disconnect(m_device, nullptr, this, nullptr);
    m_device = device;
    if (m_device) {
        connect(m_device, &QIODevice::bytesWritten, this, [this] { sendQueuedRemoteLine(); });
        // Lines that wait (behind bytes the slave has not taken, or for the line to carry the
        // one before) do not outlive the link: a device that closes tells no more.
        connect(m_device, &QIODevice::aboutToClose, this, &mspDriver::refuseQueuedRemoteLines);
    }
    if (m_device && m_device->isOpen())
        queryVersion();
}

// --- answers ---

int mspDriver::parseResponse(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    const QString text = QString::fromLocal8Bit(nul < 0 ? bytes : bytes.left(nul));
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    QStringList words = text.split(whiteSpace);
    for (QString &word : words) {
        const int cut = cutBeforeKeyword(word);
        if (cut > 0) {
            // An answer cut short (a slave that reset while sending it) joined to the first one
            // after: the cut word is no field, the keyword begins the next answer.
            qWarning().noquote() << "Slave link: an answer cut short runs into the next one:" << word;
            word.remove(0, cut);
        }
    }
    bool answered = false;
    while (!words.isEmpty()) {
        const QString key = words.takeFirst();
        if (isRefusableCommand(key) && !words.isEmpty() && words.first() == QLatin1String("ERROR")) {
            words.removeFirst();
            const QString code = !words.isEmpty() && !isAnswerKeyword(words.first()) ? words.takeFirst() : QString();
            qWarning().noquote() << "Slave link: the slave refused" << key << "with" << code;
            emit commandRefused(key, code);
            continue;
        }
        for (const auto &entry : qAsConst(m_answers)) {
            if (entry.first != key)
                continue;
            answered = true;
            const RequestsInFlight::Kind kind = RequestsInFlight::kindOf(key);
            const bool error = !words.isEmpty() && words.first() == QLatin1String("ERROR");
            // A probe-data answer is placed by its clock field, in its parser.
            if (error || kind != RequestsInFlight::Probe) {
                m_answer = m_requests.answered(kind);
                if (m_answer.lost > 0)
                    emit requestsLost(m_answer.lost);
                if (kind != RequestsInFlight::Probe && m_answer.match == RequestsInFlight::Match::Listed && m_answer.own)
                    emit requestsSettled();
            }
            if (error) {
                parseError(this, &words);
            } else {
                setStatusCode(' ', ' ', ' ');
                entry.second(this, &words);
            }
        }
    }
    if (answered)
        emit answerReceived();
    return 0;
}

bool mspDriver::isRefusableCommand(const QString &word)
{
    static const QStringList commands = {
        QStringLiteral("BDS"), QStringLiteral("BES"), QStringLiteral("BHS"), QStringLiteral("SH"),
        QStringLiteral("BSS"), QStringLiteral("SSS"), QStringLiteral("BLS"), QStringLiteral("VS"),
        QStringLiteral("STP"),
    };
    return commands.contains(word);
}

void mspDriver::forgetSlaveState()
{
    // A new clock: what was learnt of the old one would misplace the answers.
    m_requests.forgetClock();
    m_haveDoseHorizon = false;
    m_probe.dispenseDone = 0;
    m_buretteBusy = false;
    m_buretteBusyPosition = 99;
    m_lastMotion.forgetSlaveState();
    m_status.buretteSize = 0;
    m_status.stirSpeed = 0;
    m_status.backlight = 0;
    m_status.valveState = 0;
}

void mspDriver::parseError(mspDriver *d, QStringList *words)
{
    words->removeFirst(); // "ERROR"
    if (words->isEmpty())
        d->setStatusCode(QStringLiteral("UND"));
    else
        d->setStatusCode(words->takeFirst());
}

void mspDriver::parseProbeData(mspDriver *d, QStringList *words)
{
    mspProbeData &p = d->m_probe;
    p.valid = true;
    QString w;
    auto floatField = [&](float &dst) {
        if (takeField(d, words, &w))
            dst = toFloat(w);
        else
            p.valid = false;
    };
    floatField(p.rawMv);
    floatField(p.temperature);
    floatField(p.aux3);
    const bool stamped = takeField(d, words, &w);
    // Modulo 2^32, printed signed or unsigned; kept as the signed 32-bit count on every
    // platform, as the stores keep it.
    const quint32 stamp = stamped ? toClock(w) : quint32(quint64(p.timeStamp));
    if (stamped)
        p.timeStamp = long(qint32(stamp));
    else
        p.valid = false;
    // The clock field tells which request the answer belongs to, and so whether its done flag
    // is about the last dose.
    const RequestsInFlight::Answer answer = stamped
        ? d->m_requests.probeAnswered(stamp, Clock::steadyMs())
        : d->m_requests.answered(RequestsInFlight::Probe);
    d->m_probeAskedMs = stamped && answer.match == RequestsInFlight::Match::Listed ? answer.writtenMs : -1;
    if (answer.lost > 0)
        emit d->requestsLost(answer.lost);
    const bool current = d->answersTheDose(answer, stamped, stamp);
    if (takeField(d, words, &w)) {
        const int done = toInt(w);
        if (answer.match != RequestsInFlight::Match::Repeat) {
            if (current && d->reportsOnTheMotion(answer))
                d->m_lastMotion.doneReported(done);
            else if (!current && d->m_doseSeq == d->m_motionSeq)
                d->m_lastMotion.doneBefore(done); // from before the dose, read late
            d->m_lastMotion.doneSeen(done);
        }
        if (d->m_motionEndsHeld)
            p.dispenseDone = 0;
        else if (current)
            p.dispenseDone = done;
    } else {
        p.valid = false;
    }
    floatField(p.aux6);
    floatField(p.mv);
    floatField(p.aux8);
    floatField(p.aux9);
    // Field 10 is optional: when it is missing nothing changes.
    if (!words->isEmpty() && !isAnswerKeyword(words->first()))
        p.aux10 = toInt(words->takeFirst());
    if (p.valid)
        emit d->mspProbeDataSignal();
    else
        qDebug() << "Invalid msp probe data recieved";
}

void mspDriver::parseVersion(mspDriver *d, QStringList *words)
{
    // Fields 3 (version) and 7 (serial number) are used; the others are read over. An answer
    // that lacks fields keeps the stored identity: it would otherwise be written back to the
    // instrument settings as an empty or half serial number.
    QStringList fields;
    while (fields.size() < 7 && !words->isEmpty() && !isAnswerKeyword(words->first()))
        fields.append(words->takeFirst());
    d->m_connected = true;
    if (fields.size() < 7 || fields.at(2).isEmpty() || fields.at(6).isEmpty()) {
        d->setStatusCode(QStringLiteral("UND"));
        qWarning() << "Slave link: incomplete SYSTEM answer ignored:" << fields;
        return;
    }
    copyText(d->m_status.version, int(sizeof(d->m_status.version)), fields.at(2));
    copyText(d->m_status.serialNum, int(sizeof(d->m_status.serialNum)), fields.at(6));
    d->m_status.serialNumReceived = true;
    d->m_status.versionReceived = true;
    qDebug().noquote() << "MSP Software Version : " + d->m_status.versionText();
    qDebug().noquote() << "MSP mfg serial number : " + d->m_status.serialNumText();
}

void mspDriver::parseStirSpeed(mspDriver *d, QStringList *words)
{
    QString w;
    if (takeField(d, words, &w)) {
        d->m_status.stirSpeed = int(std::trunc(toFloat(w)));
        d->reportSetting(RequestsInFlight::StirSpeed, d->m_status.stirSpeed);
    }
    qDebug() << "stir speed(msp) is: " << d->m_status.stirSpeed;
}

void mspDriver::parseBacklight(mspDriver *d, QStringList *words)
{
    qDebug() << words->size();
    QString w;
    if (takeField(d, words, &w)) {
        d->m_status.backlight = toInt(w);
        d->reportSetting(RequestsInFlight::Backlight, d->m_status.backlight);
    }
    qDebug() << "backlight(msp) is: " << d->m_status.backlight;
}

void mspDriver::parseGetValve(mspDriver *d, QStringList *words)
{
    QString w;
    if (takeField(d, words, &w))
        d->m_status.valveState = toInt(w);
    qDebug() << "Valve state is: " << d->m_status.valveState;
}

void mspDriver::parseGetBuretteBusy(mspDriver *d, QStringList *words)
{
    // An answer to a request written before the last motion command tells of the burette
    // before that motion: it neither ends the wait for it nor moves the position.
    using Match = RequestsInFlight::Match;
    const RequestsInFlight::Answer &answer = d->m_answer;
    const bool current = answer.match != Match::Unlisted
        && !(answer.match == Match::Listed && answer.seq < d->m_motionSeq);
    QString w;
    bool busy = d->m_buretteBusy;
    if (takeField(d, words, &w)) {
        busy = toInt(w) != 0;
        if (current && (busy || !d->m_motionEndsHeld))
            d->m_buretteBusy = busy;
    }
    if (takeField(d, words, &w)) {
        const int position = toInt(w);
        if (current)
            d->m_buretteBusyPosition = position;
        if (d->reportsOnTheMotion(answer))
            d->m_lastMotion.buretteReported(busy, position, answer.seq, answer.writtenMs);
        emit d->buretteReported(busy, position);
    }
}

void mspDriver::parseGetBuretteSize(mspDriver *d, QStringList *words)
{
    QString w;
    if (takeField(d, words, &w))
        d->m_status.buretteSize = toInt(w);
    qDebug() << "Burette Size (msp): " << d->m_status.buretteSize;
}

// --- state ---

int mspDriver::getProbeData(mspProbeData *out) const
{
    if (!m_connected) {
        qDebug() << "MSP not connected, returning error";
        return 1;
    }
    *out = m_probe;
    return 0;
}

int mspDriver::getStatus(mspStatus *out) const
{
    *out = m_status;
    return 0;
}

void mspDriver::setStatusCode(const QString &code)
{
    const QByteArray bytes = code.toLocal8Bit();
    setStatusCode(bytes.size() > 0 ? bytes.at(0) : '\0', bytes.size() > 1 ? bytes.at(1) : '\0',
                  bytes.size() > 2 ? bytes.at(2) : '\0');
}

void mspDriver::setStatusCode(char a, char b, char c)
{
    m_status.statusCode[0] = a;
    m_status.statusCode[1] = b;
    m_status.statusCode[2] = c;
}

// --- virtual slave ---

void mspDriver::enableVirtualMsp(const QString &file)
{
    m_dataFile.setFileName(file);
    if (m_dataFile.open(QIODevice::ReadOnly)) {
        m_dataFileOpen = true;
        m_dataStream.setDevice(&m_dataFile);
        qDebug().noquote() << "Using " + file + " for MSP data source.";
    }
    enableVirtualMsp();
}

void mspDriver::enableVirtualMsp()
{
    m_virtual = true;
    copyText(m_status.version, int(sizeof(m_status.version)), QStringLiteral("0.30"));
    m_status.versionReceived = true;
}

void mspDriver::disableVirtualMsp()
{
    m_virtual = false;
    std::memset(m_status.version, 'x', sizeof(m_status.version));
    m_status.versionReceived = true;
}

void mspDriver::virtualResponse(const QString &text)
{
    if (text == QLatin1String("MG")) {
        makeVirtualSample();
    } else if (text == QLatin1String("BDS")) {
        makeVirtualSample();
        m_probe.dispenseDone = 0;
    }
}

void mspDriver::makeVirtualSample()
{
    m_probe.dispenseDone = 1;
    if (m_dataFileOpen) {
        readVirtualSample();
        m_probe.valid = true;
        return;
    }
    const CurvePoint &point = BuiltInCurve[m_curveIndex];
    m_probe.rawMv = m_probe.mv = m_lastSimulatedPotential = point.mv;
    m_probe.temperature = 25.0f;
    m_probe.aux3 = m_probe.aux6 = 0.01f;
    m_probe.timeStamp = m_lastSimulatedVolume = int(point.volume * 1000.0f);
    m_curveIndex = (m_curveIndex + 1) % BuiltInCurveSize;
    m_probe.valid = true;
}

void mspDriver::readVirtualSample()
{
    m_probe.temperature = 25.0f;
    m_probe.timeStamp = 0;
    m_probe.aux3 = m_probe.aux6 = 0.01f;
    if (m_dataStream.atEnd())
        m_dataStream.seek(0);
    static const QRegularExpression separators(QStringLiteral("(\\ |\\,|\\t)"));
    const QStringList words = m_dataStream.readLine().split(separators);
    if (words.size() < 2) {
        qDebug() << "Error reading datafile.  Aborting.";
        m_dataFileOpen = false;
        return;
    }
    m_probe.rawMv = m_probe.mv = float(words.at(0).toDouble());
    m_probe.timeStamp = long(words.at(1).toDouble());
}

void mspDriver::readResponse()
{
    if (!m_device || !m_device->isOpen())
        return;
    QByteArray buffer;
    // Bounded: a silent slave must not hold the GUI thread.
    for (int attempt = 0; attempt < 10 && !buffer.contains('\r'); ++attempt) {
        if (m_device->bytesAvailable() > 0 || m_device->waitForReadyRead(100))
            buffer.append(m_device->readAll());
    }
    if (buffer.contains('\r'))
        parseResponse(buffer);
    qDebug() << "MSP Driver read: " << buffer;
}
