// Fuzz target of recorded titration data (/var/Vantrel/log/simdata/data-001.txt), read record
// by record as a replay does. Checks beyond "no crash": every record read has a finite volume
// of 0 or more and a finite value; the replay ends (the end record) after at most one read per
// line and stays ended; every line that starts with a number but gives no record leaves a
// warning; nothing is written in the sandbox root.
// Under clang with VANTREL_BUILD_FUZZERS it is a libFuzzer fuzzer; otherwise main() replays
// the seed corpus and a bounded, seeded series of generated inputs (run by CTest).
#include "fuzzcheck.h"
#include "sandboxfixture.h"
#include "simdatareader.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTextStream>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using FuzzCheck::check;

struct Context
{
    SandboxFixture *sandbox = nullptr;
    QString file;
};

Context &context()
{
    static Context c = [] {
        static int argc = 1;
        static char name[] = "fuzz_simdata";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        Context c;
        c.sandbox = new SandboxFixture;
        check(c.sandbox->isValid(), "sandbox root");
        c.file = c.sandbox->path(QStringLiteral("/var/Vantrel/log/simdata/data-001.txt"));
        QDir().mkpath(QFileInfo(c.file).path());
        qInstallMessageHandler(FuzzCheck::countWarnings);
        return c;
    }();
    return c;
}

// Every file of the root with its size.
QStringList files(const QString &root)
{
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        out << it.filePath() + QLatin1Char(' ') + QString::number(it.fileInfo().size());
    }
    out.sort();
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Context &c = context();
    if (size > 1 << 20)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    {
        QFile f(c.file);
        check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(), "write");
    }
    // The lines as the reader sees them: how many, how many start with a number, and whether
    // one of 50000 uL (which reads like the end of the replay) is among them.
    int lines = 0, numbered = 0;
    bool endLike = false;
    {
        QFile f(c.file);
        check(f.open(QIODevice::ReadOnly | QIODevice::Text), "read");
        QTextStream in(&f);
        while (!in.atEnd()) {
            bool ok = false;
            const double first = in.readLine().split(QLatin1Char(',')).value(0).trimmed().toDouble(&ok);
            ++lines;
            numbered += ok ? 1 : 0;
            endLike = endLike || (ok && first == 50000.0);
        }
    }
    const QStringList before = files(c.sandbox->root());

    FuzzCheck::warnings = 0;
    SimDataReader reader;
    check(reader.exists(), "the recorded data file not found");
    // Each read takes one line at least: after lines + 1 reads the replay has ended.
    int records = 0;
    bool ended = false;
    double value = 0, volume = 0, last = 0;
    for (int i = 0; i <= lines; ++i) {
        reader.readRecord(value, volume);
        check(std::isfinite(volume) && volume >= 0.0 && std::isfinite(value), "a record without a sound volume and value");
        ended = ended || (volume == 50000.0 && value == last);
        records += ended ? 0 : 1;
        last = value;
    }
    for (int i = 0; i < 3; ++i) {
        reader.readRecord(value, volume);
        check(volume == 50000.0 && value == last, "the replay went on after its end");
    }
    reader.close();
    check(endLike || FuzzCheck::warnings >= numbered - records, "a refused record left no warning");
    check(files(c.sandbox->root()) == before, "the reader wrote in the sandbox root");
    return 0;
}

#ifndef VANTREL_LIBFUZZER
#include "fuzzreplay.h"

int main(int argc, char **argv)
{
    return FuzzReplay::run(argc, argv, "fuzz_simdata", "simdata",
                           {0x1f83d9abu, "0123456789.,-+eE \t\n\rnaifNAIF\xef\xbb\xbf", 8, 8, false});
}
#endif
