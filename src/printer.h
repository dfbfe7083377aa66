#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSerialPort;

// The receipt printer on /dev/ttyPOS (115200 8N1): opened 500 ms after the USB watcher reports
// it, initialised with ESC ! 1, each report followed by ESC d 9 (feed nine lines).
class Printer : public QObject
{
    Q_OBJECT
public:
    explicit Printer(QObject *parent = nullptr);
    ~Printer() override;

    bool isReady() const { return m_ready; }
    // Writes one text (local 8-bit encoding); true when every byte went out.
    bool write(const QString &text);
    // The report text, then the feed; false (nothing sent) when the printer is not ready.
    bool printReport(const QString &text);

signals:
    void printCompleted();

public slots:
    void printerAttached();
    void printerDetached();
    void openPort();

private:
    bool writeBytes(const QByteArray &bytes);

    QSerialPort *m_port;
    bool m_ready = false;
    const QByteArray m_initSequence{"\x1b\x21\x01", 3};
    const QByteArray m_reportEndSequence{"\x1b\x64\x09", 3};
};
