#pragma once

#include <QByteArray>
#include <QString>

// The far end of a serial line in a test: a raw pseudo-terminal whose application side is
// linked where the application looks for its device (a path inside the sandbox).
class PtyLine
{
public:
    PtyLine() = default;
    ~PtyLine();
    PtyLine(const PtyLine &) = delete;
    PtyLine &operator=(const PtyLine &) = delete;

    // Creates the pty and links it at link (replacing what is there).
    bool open(const QString &link);
    // Removes the link (the device node "disappears"); the pty stays open.
    void unlink();
    void close();

    bool send(const QByteArray &bytes);
    // A device that stops taking bytes (true) and takes them again (false): the application's
    // writes wait in its own buffer meanwhile.
    bool holdOutput(bool hold);
    // Everything the application wrote since the last call.
    QByteArray received();
    // Waits (running the event loop) until `end` arrives; returns what came before it and
    // keeps what came after it for the next call.
    QByteArray receivedUntil(const QByteArray &end, int timeoutMs = 20000);

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_link;
    QByteArray m_pending;
};
