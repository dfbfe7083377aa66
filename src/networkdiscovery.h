#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>
#include <QVector>

// Lets software on the local network find the instrument: listens on UDP port 4646, joins the
// multicast group 239.255.255.116 on every interface that is up and can multicast, and answers
// a query with a JSON description of the instrument sent to port 4646 of the sender. The same
// description, without the database time, is kept in /opt/www/info.json.
// Only queries are answered: datagrams of at most 512 bytes that are not themselves an answer,
// not from one of the instrument's own addresses, at most 5 per sender in 10 s.
class NetworkDiscovery : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 DefaultPort = 4646;
    static constexpr int MaxQueryBytes = 512;
    static constexpr int MaxAnswersPerWindow = 5;
    static constexpr int WindowMs = 10000;
    static constexpr int MaxSenders = 1024;

    // Without openSockets nothing is bound or joined: only admit() is of use (tests, fuzzing).
    explicit NetworkDiscovery(QObject *parent = nullptr, quint16 port = DefaultPort, bool openSockets = true);

    QByteArray discoveryAnswer() const;
    QByteArray discoveryInfo() const;
    // Whether a datagram from `sender` is a query to answer now (and counts it); when not, why
    // into `refusal`.
    bool admit(const QByteArray &datagram, const QHostAddress &sender, QString *refusal = nullptr);
    // The senders whose queries are being counted (at most MaxSenders).
    int senderCount() const { return m_recent.size(); }

public slots:
    void setupNetworkInterfaces();
    void handleMulticastPackets();
    void updateJSONDiscoveryFile();

private:
    QJsonObject description(bool withDatabaseTime) const;
    void forgetQuietSenders(qint64 now);

    QUdpSocket m_socket;
    QHostAddress m_groupAddress;
    quint16 m_port;
    bool m_connected = false;
    QHash<QString, QVector<qint64>> m_recent;
    QElapsedTimer m_clock;
};
