#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

// The simulator's side channel: a Unix stream socket on which tests and the desktop run send
// one command per line and get one reply line each. Plain POSIX sockets, so that the simulator
// needs nothing but Qt Core.
class ControlChannel : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<QString(const QString &)>;

    explicit ControlChannel(Handler handler, QObject *parent = nullptr);
    ~ControlChannel() override;

    bool listen(const QString &path, QString *error);
    void close();

    // Client side: sends one command to a running simulator and returns its reply (empty with
    // error set when no simulator answers within timeoutMs).
    static QString send(const QString &path, const QString &command, int timeoutMs, QString *error);

private:
    struct Client
    {
        QSocketNotifier *notifier = nullptr;
        QByteArray input;
    };

    void acceptClient();
    void readClient(int fd);
    void dropClient(int fd);

    Handler m_handler;
    int m_listener = -1;
    QString m_path;
    QSocketNotifier *m_listenNotifier = nullptr;
    QHash<int, Client> m_clients;
};
