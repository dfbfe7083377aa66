// Fuzz target of the discovery datagrams a network delivers: the content and the sender (from
// a small pool, so that queries repeat; any IPv4 or IPv6 address, so that senders flood; or
// the instrument's own loopback address), taken by NetworkDiscovery::admit on one object that
// opens no socket. Checks beyond "no crash": a datagram answered is at most 512 bytes, no
// answer of another instrument and not from the instrument itself; no sender is answered more
// than 5 times in 10 s; the table of senders stays within its bound; every refused datagram
// has a reason.
// Under clang with VANTREL_BUILD_FUZZERS it is a libFuzzer fuzzer; otherwise main() replays
// the seed corpus and a bounded, seeded series of generated inputs (run by CTest).
#include "fuzzcheck.h"
#include "networkdiscovery.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using FuzzCheck::check;

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

struct Context
{
    NetworkDiscovery *discovery = nullptr;
    QElapsedTimer clock;                    // started after the object's own
    QHash<QString, QVector<qint64>> answers; // per sender: when a query was admitted
};

Context &context()
{
    static Context c = [] {
        static int argc = 1;
        static char name[] = "fuzz_discovery";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        qInstallMessageHandler(quiet);
        Context c;
        c.discovery = new NetworkDiscovery(nullptr, NetworkDiscovery::DefaultPort, false);
        c.clock.start();
        return c;
    }();
    return c;
}

// The sender from the first bytes; the rest is the datagram.
QHostAddress sender(const uint8_t *&data, size_t &size)
{
    if (size == 0)
        return QHostAddress(QStringLiteral("192.0.2.1"));
    const uint8_t kind = data[0];
    ++data;
    --size;
    if (kind < 0x80) // a small pool of laboratory computers
        return QHostAddress(quint32(0xC0000200u + (kind & 0x0f)));
    if (kind < 0xc0 && size >= 4) { // any IPv4 address
        quint32 a;
        std::memcpy(&a, data, 4);
        data += 4;
        size -= 4;
        return QHostAddress(a);
    }
    if (kind < 0xf0 && size >= 16) { // any IPv6 address
        Q_IPV6ADDR a;
        std::memcpy(a.c, data, 16);
        data += 16;
        size -= 16;
        return QHostAddress(a);
    }
    return QHostAddress(QHostAddress::LocalHost); // the instrument itself
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Context &c = context();
    const QHostAddress from = sender(data, size);
    const QByteArray datagram(reinterpret_cast<const char *>(data), int(qMin(size, size_t(1 << 16))));
    QString refusal;
    const bool admitted = c.discovery->admit(datagram, from, &refusal);
    check(admitted || !refusal.isEmpty(), "a datagram refused without a reason");
    check(c.discovery->senderCount() <= NetworkDiscovery::MaxSenders, "more senders kept than the bound");
    if (!admitted)
        return 0;
    check(datagram.size() <= NetworkDiscovery::MaxQueryBytes, "a datagram longer than a query answered");
    const QJsonDocument doc = QJsonDocument::fromJson(datagram);
    check(!(doc.isObject() && (doc.object().contains(QStringLiteral("serial")) || doc.object().contains(QStringLiteral("model")))),
          "another instrument's answer answered");
    check(from != QHostAddress(QHostAddress::LocalHost), "the instrument's own datagram answered");
    // At most 5 answers within any 10 s (a little less, for the clocks' offset).
    const qint64 now = c.clock.elapsed();
    QVector<qint64> &times = c.answers[from.toString()];
    times.append(now);
    int recent = 0;
    for (const qint64 t : qAsConst(times))
        recent += now - t < NetworkDiscovery::WindowMs - 50 ? 1 : 0;
    check(recent <= NetworkDiscovery::MaxAnswersPerWindow, "a sender answered more than 5 times in 10 s");
    while (times.size() > NetworkDiscovery::MaxAnswersPerWindow + 1)
        times.removeFirst();
    // The check's own table of senders stays small too: quiet ones are forgotten.
    if (c.answers.size() > 4 * NetworkDiscovery::MaxSenders) {
        for (auto it = c.answers.begin(); it != c.answers.end();)
            it = now - it.value().last() >= NetworkDiscovery::WindowMs ? c.answers.erase(it) : it + 1;
    }
    return 0;
}

#ifndef VANTREL_LIBFUZZER
#include "fuzzreplay.h"

int main(int argc, char **argv)
{
    return FuzzReplay::run(argc, argv, "fuzz_discovery", "discovery",
                           {0x6b43a9b5u, "{}[]\":,serialmodeq01 \x80\xc0\xf0\xff\x7f", 8, 6, false});
}
#endif
