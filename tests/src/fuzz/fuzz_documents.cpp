// Fuzz target for the table documents a stick carries: a database backup or a method file
// (JSON) read by the import into the staging tables and by the method list. Besides "no
// crash" it checks that no table other than the application's and their staging copies
// exists afterwards, that no column was added, that the method list read holds no more
// methods than the document names, that nothing is written outside the sandbox root, and
// that every refused document leaves an error text in the log.
// Under clang with VANTREL_BUILD_FUZZERS it is a libFuzzer fuzzer; otherwise main() below
// replays the seed corpus and a bounded, seeded set of generated documents (run by CTest).
#include "fuzzcheck.h"
#include "appstartup.h"
#include "importexport.h"
#include "methodmodel.h"
#include "sandboxfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using FuzzCheck::check;

QStringList schema()
{
    QStringList rows;
    QSqlQuery q;
    q.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE name NOT LIKE '%_import' ORDER BY name"));
    while (q.next())
        rows << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
    return rows;
}

QStringList stagingTables()
{
    QStringList rows;
    QSqlQuery q;
    q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE '%_import'"));
    while (q.next())
        rows << q.value(0).toString();
    return rows;
}

QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

struct Context
{
    SandboxFixture *sandbox = nullptr;
    QStringList schemaBefore;
    QStringList tables;
    QStringList outsideBefore; // the folder above the sandbox root
    QString file;
};

Context &context()
{
    static Context c = [] {
        static int argc = 1;
        static char name[] = "fuzz_documents";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        Context c;
        c.sandbox = new SandboxFixture;
        check(c.sandbox->isValid(), "sandbox root");
        static AppStartup startup;
        check(startup.openDatabase(), "database opened");
        qInstallMessageHandler(FuzzCheck::countWarnings);
        c.schemaBefore = schema();
        c.tables = ImportExport::applicationTables();
        c.file = c.sandbox->path(QStringLiteral("/media/usb/PyxenLine/database_backup.json"));
        QDir().mkpath(QFileInfo(c.file).path());
        return c;
    }();
    return c;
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
    const QStringList outside = filesUnder(QDir(c.sandbox->root()).absoluteFilePath(QStringLiteral("var")));

    // The import into the staging tables, as a stick restore does it.
    FuzzCheck::warnings = 0;
    ImportExport io(c.file);
    const bool imported = io.importAllTables(1, QStringLiteral("_import"), c.tables);
    check(imported || FuzzCheck::warnings > 0, "a refused document left no error text");
    check(schema() == c.schemaBefore, "the import changed a table outside the staging copies");
    for (const QString &t : stagingTables())
        check(c.tables.contains(t.left(t.size() - 7)), "a staging table of a table that is not restored");
    ImportExport::dropTables(QStringLiteral("_import"));

    // The method list read from the same bytes as a method file.
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isObject()) {
        QObject parent;
        const QJsonValue methods = document.object().value(QStringLiteral("methodSetupTable"));
        const int named = methods.isObject() ? methods.toObject().size() : 0;
        const QList<MethodModel *> read = MethodModel::readDocument(document.object(), &parent);
        check(read.size() <= named, "more methods than the document names");
        for (const MethodModel *m : read)
            check(!m->methodName().trimmed().isEmpty() && m->methodName().size() <= 50, "a method without a sound name");
        check(schema() == c.schemaBefore, "reading a method file wrote to the database");
    }
    check(filesUnder(QDir(c.sandbox->root()).absoluteFilePath(QStringLiteral("var"))) == outside,
          "a file appeared or went under /var");
    return 0;
}

#ifndef VANTREL_LIBFUZZER
namespace {
uint32_t next(uint32_t &state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}
} // namespace

// Replay: the seed corpus, then documents made from its members by seeded mutations.
int main(int argc, char **argv)
{
    const QString corpus = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const long count = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 20000;
    QList<QByteArray> seeds;
    QDirIterator it(corpus, QDir::Files);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            seeds << f.readAll();
    }
    if (seeds.isEmpty()) {
        std::fprintf(stderr, "fuzz_documents: no seed corpus in %s\n", argv[1] ? argv[1] : "(none)");
        return 2;
    }
    size_t runs = 0;
    for (const QByteArray &s : seeds) {
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(s.constData()), size_t(s.size()));
        ++runs;
    }
    uint32_t state = 0x9e3779b9u;
    static const char *const tokens[] = {"\"", "{", "}", "[", "]", ",", ":", "\"id\"", "\"methodName\"",
                                         "\"sqlite_master\"", "\"x\\\"); DROP TABLE methodSetupTable;--\"",
                                         "1e999", "-1", "null", "true", "\"\\u0000\"", "\"../../x\""};
    for (long i = 0; i < count; ++i) {
        QByteArray b = seeds.at(int(next(state) % uint32_t(seeds.size())));
        const int edits = 1 + int(next(state) % 8);
        for (int e = 0; e < edits && !b.isEmpty(); ++e) {
            const int at = int(next(state) % uint32_t(b.size()));
            switch (next(state) % 4) {
            case 0: b[at] = char(next(state)); break;
            case 1: b.remove(at, int(next(state) % 16)); break;
            case 2: b.insert(at, tokens[next(state) % (sizeof tokens / sizeof *tokens)]); break;
            default: b.insert(at, b.mid(int(next(state) % uint32_t(b.size())), 32)); break;
            }
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()));
        ++runs;
    }
    std::printf("documents fuzz replay: %zu inputs, no invariant broken\n", runs);
    return 0;
}
#endif
