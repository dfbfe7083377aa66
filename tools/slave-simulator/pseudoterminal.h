#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QTimer;

// The simulated slave's end of the serial line: a pseudo-terminal whose other side is linked
// where the application looks for the slave's device. The slave side is set raw (no echo, no
// line-end translation) and one descriptor of it is held open here, so that the application
// closing and reopening its port never hangs the line up.
class PseudoTerminal : public QObject
{
    Q_OBJECT
public:
    explicit PseudoTerminal(QObject *parent = nullptr);
    ~PseudoTerminal() override;

    // Creates the pty and links it at linkPath (an existing link or file there is replaced).
    bool open(const QString &linkPath, QString *error);
    void close();
    QString slaveName() const { return m_slaveName; }

    // Writes are queued when the application does not read.
    void write(const QByteArray &bytes);

signals:
    void received(const QByteArray &bytes);

private:
    void readMaster();
    void drain();

    int m_master = -1;
    int m_slave = -1;
    QString m_slaveName;
    QString m_linkPath;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_retry = nullptr;
    QByteArray m_pending;
};
