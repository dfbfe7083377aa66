#pragma once
// The replay program of a fuzz target built without libFuzzer: every seed of the corpus folder,
// then `count` seeded mutations of them (characters replaced, removed or inserted from the
// target's alphabet), each handed to LLVMFuzzerTestOneInput.

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace FuzzReplay {

struct Mutation
{
    uint32_t seed;          // of the xorshift series
    const char *alphabet;   // characters inserted and replaced
    int maxEdits;           // 1 .. maxEdits edits an input
    int maxRemove;          // characters removed at most by one edit (exclusive)
    bool trimSeeds;         // seeds read without surrounding white space
};

inline uint32_t next(uint32_t &state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

inline void feed(const QByteArray &b)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
}

// argv[1] the corpus folder, argv[2] the number of mutations (20000); prints "<what> fuzz
// replay: N inputs, no invariant broken". Returns the program's exit code.
inline int run(int argc, char **argv, const char *name, const char *what, const Mutation &m)
{
    const QString corpus = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 20000;
    QList<QByteArray> seeds;
    QDirIterator it(corpus, QDir::Files);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            seeds << (m.trimSeeds ? f.readAll().trimmed() : f.readAll());
    }
    if (seeds.isEmpty()) {
        std::fprintf(stderr, "%s: no seed corpus\n", name);
        return 2;
    }
    size_t runs = 0;
    for (const QByteArray &s : seeds) {
        feed(s);
        ++runs;
    }
    uint32_t state = m.seed;
    const size_t letters = std::strlen(m.alphabet);
    for (long i = 0; i < count; ++i) {
        QByteArray b = seeds.at(int(next(state) % uint32_t(seeds.size())));
        const int edits = 1 + int(next(state) % uint32_t(m.maxEdits));
        for (int e = 0; e < edits; ++e) {
            const int at = b.isEmpty() ? 0 : int(next(state) % uint32_t(b.size()));
            switch (next(state) % 3) {
            case 0: if (!b.isEmpty()) b[at] = m.alphabet[next(state) % letters]; break;
            case 1: b.remove(at, int(next(state) % uint32_t(m.maxRemove))); break;
            default: b.insert(at, m.alphabet[next(state) % letters]); break;
            }
        }
        feed(b);
        ++runs;
    }
    std::printf("%s fuzz replay: %zu inputs, no invariant broken\n", what, runs);
    return 0;
}

} // namespace FuzzReplay
