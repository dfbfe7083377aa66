/*
 * Answers discovery queries that arrive by UDP with a JSON description of the instrument. The
 * constructor starts the clock and, if asked, sets up the socket, whose readyRead signal then
 * drives handleMulticastPackets(). Each datagram goes through admit(), which keeps the recent
 * answer times per sender in m_recent, and an admitted one is answered with discoveryAnswer(). The
 * description is built afresh from the data manager at each call, for the answers as well as for
 * the file.
 */
#include "networkdiscovery.h"

#include "datamanagerbase.h"
#include "platformroot.h"
#include "resourcemanager.h"
#include "setupmodel.h"
#include "sysinfomodel.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QNetworkInterface>

NetworkDiscovery::NetworkDiscovery(QObject *parent, quint16 port, bool openSockets)
    : QObject(parent)
    , m_port(port)
{
    // Started even without sockets, because admit() takes its times from this clock. It doesn't
    // follow changes of the system time, so setting the date can't stretch or shorten a window.
    m_clock.start();
    if (openSockets)
        setupNetworkInterfaces();
}

void NetworkDiscovery::setupNetworkInterfaces()
{
    m_groupAddress = QHostAddress(QStringLiteral("239.255.255.116"));
    // This function can be called again, for instance after an interface comes up: a bound socket
    // stays bound and only the joins are tried again.
    if (m_socket.state() != QAbstractSocket::BoundState)
        m_socket.bind(QHostAddress::AnyIPv4, m_port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : interfaces) {
        qDebug().noquote() << "Interface " << i.humanReadableName() << ":";
        const auto flags = i.flags();
        if ((flags & QNetworkInterface::IsUp) && (flags & QNetworkInterface::CanMulticast)) {
            if (m_socket.joinMulticastGroup(m_groupAddress, i))
                qDebug().noquote() << "Joined Multicast on interface:" << i.humanReadableName();
        }
    }
    // A second connect would run the handler twice for each signal.
    if (!m_connected) {
        connect(&m_socket, &QUdpSocket::readyRead, this, &NetworkDiscovery::handleMulticastPackets);
        m_connected = true;
    }
}

// The first bytes of a datagram as printable text, for the log.
static QString escaped(const QByteArray &bytes)
{
    QString out;
    const QByteArray head = bytes.left(32);
    for (const char c : head) {
        // Where char is signed, bytes from 0x80 up would be negative and give wrong hex digits
        // without this cast. The backslash is escaped too, so that the four typed characters \x41
        // can't be mistaken for an escaped byte, and a line break can't split the log line.
        const uchar u = uchar(c);
        if (u >= 0x20 && u < 0x7f && u != '\\')
            out.append(QLatin1Char(c));
        else
            out.append(QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0')));
    }
    if (bytes.size() > head.size())
        out.append(QStringLiteral("..."));
    return out;
}

bool NetworkDiscovery::admit(const QByteArray &datagram, const QHostAddress &sender, QString *refusal)
{
    // Returns false so that a check can set its reason and leave in one statement; a null refusal
    // is allowed.
    const auto refuse = [refusal](const char *why) {
        if (refusal)
            *refusal = QLatin1String(why);
        return false;
    };
    // The size is checked before the JSON parser sees the data.
    if (datagram.size() > MaxQueryBytes)
        return refuse("longer than a query");
    // Another instrument's answer (or our own) is not a query: answering it would start a loop.
    const QJsonDocument doc = QJsonDocument::fromJson(datagram);
    // Text that isn't a JSON object passes this check, as a query needs no particular format.
    if (doc.isObject() && (doc.object().contains(QStringLiteral("serial")) || doc.object().contains(QStringLiteral("model"))))
        return refuse("an answer, not a query");
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    for (const QHostAddress &a : own) {
        // The tolerant comparison also matches an IPv4 address with its IPv6-mapped form.
        if (a.isEqual(sender, QHostAddress::TolerantConversion))
            return refuse("from one of the instrument's own addresses");
    }
    const QString key = sender.toString();
    const qint64 now = m_clock.elapsed();
    // Senders already in the table skip this limit, so a full table doesn't shut them out.
    if (!m_recent.contains(key) && m_recent.size() >= MaxSenders) {
        forgetQuietSenders(now);
        // A flood from more senders than a laboratory network has: new ones wait.
        if (m_recent.size() >= MaxSenders)
            return refuse("too many senders at once");
    }
    // Creates an empty list for a new sender. The reference stays valid because nothing more is
    // inserted before the return.
    QVector<qint64> &times = m_recent[key];
    // Times are appended in rising order, so the expired ones are at the front. After queries at
    // 0, 1000, 2000, 3000 and 4000 ms, one at 9999 is refused; at 10000 the first expires, four
    // remain and the query is admitted.
    while (!times.isEmpty() && now - times.first() >= WindowMs)
        times.removeFirst();
    if (times.size() >= MaxAnswersPerWindow)
        return refuse("too many queries from this sender");
    // Only admitted queries are counted, so refused ones don't prolong the wait.
    times.append(now);
    return true;
}

void NetworkDiscovery::forgetQuietSenders(qint64 now)
{
    for (auto it = m_recent.begin(); it != m_recent.end();) {
        // The last time is the newest: once it has expired, the whole list has. erase() returns
        // the next entry, hence no increment in that branch.
        if (it.value().isEmpty() || now - it.value().last() >= WindowMs)
            it = m_recent.erase(it);
        else
            ++it;
    }
}

void NetworkDiscovery::handleMulticastPackets()
{
    QUdpSocket answerSocket;
    // Reads until nothing is pending, refused datagrams included, since readyRead isn't emitted
    // again while earlier data waits unread.
    while (m_socket.hasPendingDatagrams()) {
        // The extra byte reveals oversize data. A datagram of 600 bytes is cut to 513 and refused
        // by admit(); cut to 512 it would pass as a full-length query.
        const QNetworkDatagram datagram = m_socket.receiveDatagram(MaxQueryBytes + 1);
        const QHostAddress sender = datagram.senderAddress();
        const QByteArray data = datagram.data();
        qDebug().noquote() << "Got multicast!: " << escaped(data) << " from: " << sender.toString();
        QString refusal;
        if (!admit(data, sender, &refusal)) {
            qDebug().noquote() << "NetworkDiscovery: not answered:" << refusal;
            continue;
        }
        answerSocket.writeDatagram(discoveryAnswer(), sender, m_port);
    }
}

QJsonObject NetworkDiscovery::description(bool withDatabaseTime) const
{
    DataManagerBase *dm = DataManagerBase::dmPtr();
    QJsonObject o;
    o.insert(QStringLiteral("model"), dm->titratorModelString());
    o.insert(QStringLiteral("type"), dm->sysInfoModel()->productType());
    o.insert(QStringLiteral("serial"), dm->mfgSerialNum());
    o.insert(QStringLiteral("ip"), ResourceManager::rmPtr()->ipAddress());
    o.insert(QStringLiteral("name"), dm->setupModel()->instrumentName());
    o.insert(QStringLiteral("version"), SysInfoModel::currentAppVersion);
    o.insert(QStringLiteral("dbVersion"), dm->sysInfoModel()->dbVersion());
    // The file's time is looked up at each call, so an answer carries the state at that moment.
    if (withDatabaseTime)
        o.insert(QStringLiteral("dbModTime"), QFileInfo(PlatformRoot::databaseFile()).lastModified().toString(Qt::TextDate));
    return o;
}

QByteArray NetworkDiscovery::discoveryAnswer() const
{
    const QByteArray text = QJsonDocument(description(true)).toJson(QJsonDocument::Indented);
    qDebug().noquote() << text;
    return text;
}

QByteArray NetworkDiscovery::discoveryInfo() const
{
    const QByteArray text = QJsonDocument(description(false)).toJson(QJsonDocument::Indented);
    qDebug().noquote() << text;
    return text;
}

void NetworkDiscovery::updateJSONDiscoveryFile()
{
    // Truncating first keeps the tail of a longer, older description out of the file.
    QFile file(PlatformRoot::path(QStringLiteral("/opt/www/info.json")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Written for other software on the device: readable by all, as it always was.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        file.write(discoveryInfo());
    }
}
