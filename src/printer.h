#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSerialPort;
class QTimer;

// The receipt printer on /dev/ttyPOS (115200 8N1): opened 500 ms after the USB watcher reports
// it, initialised with ESC ! 1, each report followed by ESC d 9 (feed nine lines). Writing never
// waits for the printer: the bytes go out from the event loop, and outputFinished() tells when
// the last of them has gone (or the printer took nothing for StallLimitMs and the rest was
// dropped).
class Printer : public QObject
{
    Q_OBJECT
public:
    explicit Printer(QObject *parent = nullptr);
    ~Printer() override;

    static constexpr int StallLimitMs = 2000;

    bool isReady() const { return m_ready; }
    // Hands one text (local 8-bit encoding) to the port; true when all of it was taken.
    bool write(const QString &text);
    // The report text, then the feed; false (nothing sent) when the printer is not ready.
    bool printReport(const QString &text);
    // Bytes handed over that have not reached the printer yet.
    bool isPrinting() const;

signals:
    // The output has drained: ok when every byte reached the printer.
    void outputFinished(bool ok);
    void printCompleted();

public slots:
    void printerAttached();
    void printerDetached();
    void openPort();

private:
    bool writeBytes(const QByteArray &bytes);
    void bytesWritten();
    void stalled();
    void finishOutput(bool ok);

    QSerialPort *m_port;
    QTimer *m_stall;
    bool m_ready = false;
    const QByteArray m_initSequence{"\x1b\x21\x01", 3};
    const QByteArray m_reportEndSequence{"\x1b\x64\x09", 3};
};
