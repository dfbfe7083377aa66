// Fuzz target for the slave link's receive path: arbitrary bytes, cut into reads of arbitrary
// sizes, go through the serial port's receive buffer, the link controller's batch handling and
// the driver's parsers. Under clang with libFuzzer it is a fuzzer; otherwise main() below
// replays fixed inputs and a bounded, seeded set of generated streams (run by CTest).
#include "mspcontroller.h"
#include "serialport.h"
#include "testdatamanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

mspController *link()
{
    static int argc = 1;
    static char name[] = "fuzz_mspreceive";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = [] {
        qInstallMessageHandler(quiet);
        return new QCoreApplication(argc, argv);
    }();
    static QTemporaryDir *root = [] {
        auto *dir = new QTemporaryDir;
        QDir(dir->path()).mkpath(QStringLiteral("dev"));
        qputenv("VANTREL_SANDBOX_ROOT", dir->path().toUtf8()); // no device: nothing is opened
        return dir;
    }();
    static TestDataManager *dm = new TestDataManager;
    static mspController *instance = new mspController;
    Q_UNUSED(app);
    Q_UNUSED(root);
    Q_UNUSED(dm);
    return instance;
}

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_mspreceive: invariant broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    mspController *l = link();
    serialPort *port = l->port();
    // The first byte seeds the read sizes; the rest is the byte stream.
    uint32_t state = size > 0 ? data[0] * 2654435761u + 1 : 1;
    size_t at = size > 0 ? 1 : 0;
    while (at < size) {
        state = state * 1103515245u + 12345u;
        const size_t chunk = 1 + (state >> 16) % 97;
        const size_t n = chunk < size - at ? chunk : size - at;
        port->receiveChunk(QByteArray(reinterpret_cast<const char *>(data + at), int(n)));
        at += n;
        check(!port->receiveBuffer().contains('\r'), "a carriage return left in the receive buffer");
        check(port->receiveBuffer().size() <= serialPort::MaxPendingBytes, "receive buffer over its limit");
    }
    mspStatus status;
    l->msp->getStatus(&status);
    check(status.versionText().size() <= 32 && status.serialNumText().size() <= 15, "identity over length");
    mspProbeData probe;
    l->msp->getProbeData(&probe);
    check(probe.mv == probe.mv && probe.rawMv == probe.rawMv, "potential not a number");
    return 0;
}

#ifndef VANTREL_LIBFUZZER
namespace {

int runOne(const QByteArray &bytes)
{
    return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
}

// Streams built from pieces of the protocol, white space, control bytes and random bytes.
QByteArray generated(uint32_t seed)
{
    static const char *pieces[] = {
        "MG", "SYSTEM", "BBG", "BSG", "SSG", "BLG", "VG", "ERROR", "OOR", "UND", "NA",
        " ", "\t", "\r", "\n", "\r\n", "", "1", "-2.5", "1e40", "nan", "0", "99999999999999999999",
        "25.000", "x", "1.23", "VT0001", "MG 1 25 0 100 1 0 1.5 0 0 0\r", "SYSTEM a b 1.23 0 0 0 SN\r",
    };
    const int pieceCount = int(sizeof(pieces) / sizeof(pieces[0]));
    QByteArray out(1, char(seed & 0xff));
    uint32_t s = seed * 2246822519u + 3266489917u;
    const int length = int(s % 400);
    for (int i = 0; i < length; ++i) {
        s = s * 1664525u + 1013904223u;
        if ((s >> 28) < 3)
            out.append(char(s >> 8));
        else
            out.append(pieces[(s >> 8) % pieceCount]);
    }
    if (seed % 50 == 0)
        out.append(QByteArray(serialPort::MaxPendingBytes + int(seed % 300), char('A' + seed % 26)));
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        QDirIterator it(QString::fromLocal8Bit(argv[i]), QDir::Files);
        const QStringList single = QFileInfo(QString::fromLocal8Bit(argv[i])).isFile()
                                       ? QStringList{QString::fromLocal8Bit(argv[i])}
                                       : QStringList();
        QStringList files = single;
        while (it.hasNext())
            files << it.next();
        for (const QString &path : files) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 1;
            }
            runOne(f.readAll());
            ++inputs;
        }
    }
    for (uint32_t seed = 0; seed < 3000; ++seed, ++inputs)
        runOne(generated(seed));
    std::printf("fuzz_mspreceive: %d inputs replayed\n", inputs);
    return 0;
}
#endif
