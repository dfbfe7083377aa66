// Method files and the database backup: methods exported to files named safely inside their
// folder, read back in memory without touching a table, installed on request; the JSON table
// document round trip (NULL, blobs, tables without id) and imports that write only known
// tables and columns with bound values.
#include "databaseconnection.h"
#include "datamanagerbase.h"
#include "electrodesetupmodel.h"
#include "importexport.h"
#include "methodbackup.h"
#include "methodmodel.h"
#include "passworddigest.h"
#include "resourcemanager.h"
#include "sandboxfixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QtTest>

#include <filesystem>
#include <memory>

#include <unistd.h>

class TstMethodFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void safeFileNames_data();
    void safeFileNames();
    void exportThenReadInMemory();
    void badFilesAreSkipped();
    void restoreInstallsKeptMethods();
    void backupRoundTrip();
    void importWritesOnlyKnownTablesAndColumns();
    void stagingTablesMatchTheSuffixExactly();
    void refusedDocumentsSayWhy_data();
    void refusedDocumentsSayWhy();
    void stickValuesKeepTheirRules_data();
    void stickValuesKeepTheirRules();
    void stickBoundsAreKept();
    void entriesNotReadAreCounted_data();
    void entriesNotReadAreCounted();

private:
    // A method file as the export writes it, for one method named `name`.
    QJsonObject exportedDocument(const QString &name);
    static void writeDocument(const QString &path, const QJsonObject &document);
    static QVariant scalar(const QString &sql);
    static int saveMethod(const QString &name, const QString &password = QString());
    static void writeFile(const QString &path, const QByteArray &text);

    std::unique_ptr<SandboxFixture> m_sandbox;
    MethodModel *m_method = nullptr;
};

void TstMethodFiles::initTestCase()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    QVERIFY(DatabaseConnection::open());
    m_method = DataManagerBase::dmPtr()->methodModel();
    ResourceManager::rmPtr();
}

void TstMethodFiles::cleanupTestCase()
{
    DatabaseConnection::close();
}

QVariant TstMethodFiles::scalar(const QString &sql)
{
    QSqlQuery q;
    if (!q.exec(sql) || !q.next())
        return QVariant();
    return q.value(0);
}

int TstMethodFiles::saveMethod(const QString &name, const QString &password)
{
    MethodModel *m = DataManagerBase::dmPtr()->methodModel();
    m->newTitration();
    if (!m->saveMethodValues(name, password))
        return -1;
    return m->id();
}

void TstMethodFiles::writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

void TstMethodFiles::safeFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "NaOH 0.1" << "NaOH_0.1.json";
    QTest::newRow("separators") << "../../etc/x" << ".._.._etc_x.json";
    QTest::newRow("leading dot") << ".hidden" << "_hidden.json";
    QTest::newRow("accents and quotes") << "Säure \"A\"" << "S_ure__A_.json";
}

void TstMethodFiles::safeFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QString expected = file;
    if (expected.startsWith(".."))
        expected[0] = '_';
    QCOMPARE(MethodBackup::fileNameFor(name, 7, {}), expected);
    QCOMPARE(MethodBackup::fileNameFor(name, 7, {expected}), expected.left(expected.size() - 5) + "_7.json");
}

// Two methods whose names make the same file name: both files land inside the folder; read
// back they fill the method list in memory, tables untouched, passwords still protected.
void TstMethodFiles::exportThenReadInMemory()
{
    const int a = saveMethod("Acid/1");
    const int b = saveMethod("Acid:1", "secret");
    QVERIFY(a > 0 && b > 0);
    const QString folder = m_sandbox->path("/var/Vantrel/export");
    QCOMPARE(MethodBackup::exportMethods(QDir(folder)), 1);
    const QStringList files = QDir(folder).entryList({"*.json"}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 2);
    QVERIFY(files.contains("Acid_1.json"));
    QVERIFY(files.contains(QString("Acid_1_%1.json").arg(a)) || files.contains(QString("Acid_1_%1.json").arg(b)));

    const int before = scalar("SELECT COUNT(*) FROM methodSetupTable").toInt();
    QVERIFY(MethodBackup::importMethods(FolderHandle(folder), false));
    QCOMPARE(scalar("SELECT COUNT(*) FROM methodSetupTable").toInt(), before);
    QCOMPARE(m_method->methods().size(), 2);
    QStringList names;
    int protectedCount = 0;
    for (const MethodModel *m : m_method->methods()) {
        names << m->methodName();
        protectedCount += m->isPasswordProtected() ? 1 : 0;
        QCOMPARE(m->electrodeSetupModel()->methodId(), m->id());
    }
    names.sort();
    QCOMPARE(names, QStringList({"Acid/1", "Acid:1"}));
    QCOMPARE(protectedCount, 1);
    QCOMPARE(QDir(folder).entryList({"*.json"}).size(), 2); // not removed
}

// Files that are not method files are skipped; a clear-text password of an old file is hashed;
// a hostile key changes no table.
void TstMethodFiles::badFilesAreSkipped()
{
    const QString folder = m_sandbox->path("/var/Vantrel/badfiles");
    writeFile(folder + "/a_notjson.json", "this is not json");
    writeFile(folder + "/b_array.json", "[1, 2, 3]");
    writeFile(folder + "/c_nomethod.json", R"({"setupTable": {"1": {"instrumentName": "x"}}})");
    writeFile(folder + "/d_hostile.json",
              R"({"setupTable(instrumentName) VALUES('x')--": {"1": {"id": 1}},
                  "methodSetupTable": {"5": {"id": 5, "methodName": "Old one", "methodPassword": "plain"}}})");
    const QString nameBefore = scalar("SELECT instrumentName FROM setupTable").toString();
    QVERIFY(MethodBackup::importMethods(FolderHandle(folder), false));
    QCOMPARE(m_method->methods().size(), 1);
    const MethodModel *old = m_method->methods().first();
    QCOMPARE(old->methodName(), QString("Old one"));
    QVERIFY(old->methodPassword().startsWith("pbkdf2-sha256$"));
    QCOMPARE(scalar("SELECT instrumentName FROM setupTable").toString(), nameBefore);
    QVERIFY(!MethodBackup::importMethods(FolderHandle(m_sandbox->path("/var/Vantrel/none")), false));
}

// Methods kept through a factory reset are installed at the next start, their files removed.
void TstMethodFiles::restoreInstallsKeptMethods()
{
    QVERIFY(saveMethod("Kept method") > 0);
    ResourceManager *rm = ResourceManager::rmPtr();
    QVERIFY(rm->backupMethods());
    QSqlQuery q;
    QVERIFY(q.exec("DELETE FROM methodSetupTable WHERE methodName = 'Kept method'"));
    const int before = scalar("SELECT COUNT(*) FROM methodSetupTable").toInt();
    QVERIFY(rm->restoreMethods());
    QVERIFY(scalar("SELECT COUNT(*) FROM methodSetupTable").toInt() > before);
    QCOMPARE(scalar("SELECT COUNT(*) FROM methodSetupTable WHERE methodName = 'Kept method'").toInt(), 1);
    QVERIFY(QDir(m_sandbox->path("/var/Vantrel/methods_backup")).entryList({"*.json"}).isEmpty());
    QVERIFY(!rm->restoreMethods());
}

// NULL stays NULL, a blob keeps its bytes, rows of a table without "id" are all kept.
void TstMethodFiles::backupRoundTrip()
{
    QSqlQuery q;
    QVERIFY(q.exec("CREATE TABLE keyless (name TEXT, shot BLOB, note TEXT)"));
    QVERIFY(q.exec("INSERT INTO keyless VALUES ('one', x'89504E470D0A1A0A00FF', NULL), ('two', NULL, 'b')"));
    ResourceManager *rm = ResourceManager::rmPtr();
    QVERIFY(rm->backupDatabase());
    QFile file(m_sandbox->path("/var/Vantrel/database_backup.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject keyless = QJsonDocument::fromJson(file.readAll()).object().value("keyless").toObject();
    QCOMPARE(keyless.size(), 2);
    QVERIFY(q.exec("DELETE FROM keyless"));
    QVERIFY(rm->restoreDatabase());
    QVERIFY(q.exec("SELECT name, shot, note FROM keyless ORDER BY name"));
    QVERIFY(q.next());
    QCOMPARE(q.value(1).toByteArray(), QByteArray::fromHex("89504E470D0A1A0A00FF"));
    QVERIFY(q.value(2).isNull());
    QVERIFY(q.next());
    QVERIFY(q.value(1).isNull());
    QVERIFY(q.exec("DROP TABLE keyless"));
}

void TstMethodFiles::importWritesOnlyKnownTablesAndColumns()
{
    const QString path = m_sandbox->path("/var/Vantrel/hostile.json");
    writeFile(path, R"({
        "setupTable(instrumentName) VALUES('x')--": {"1": {"id": 1}},
        "sqlite_master": {"1": {"name": "x"}},
        "notATable": {"1": {"id": 1}},
        "methodSetupTable": {"4242": {"id": 4242, "methodName": "Imported", "evil\"; DROP TABLE setupTable; --": 1}}
    })");
    ImportExport file(path);
    QVERIFY(file.importAllTables(1, "_import", {"methodSetupTable", "setupTable(instrumentName) VALUES('x')--", "notATable"}));
    QCOMPARE(scalar("SELECT COUNT(*) FROM methodSetupTable_import WHERE id = 4242").toInt(), 1);
    QCOMPARE(scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = 'notATable_import'").toInt(), 0);
    QVERIFY(scalar("SELECT COUNT(*) FROM setupTable").toInt() >= 1);
    // An old file: NULL written as "" and read back as text.
    writeFile(path, R"({"methodSetupTable": {"4243": {"id": 4243, "methodName": "Older", "methodPassword": ""}}})");
    QVERIFY(file.importAllTables(1, "_import", {"methodSetupTable"}));
    QCOMPARE(scalar("SELECT methodName FROM methodSetupTable_import WHERE id = 4243").toString(), QString("Older"));
    QVERIFY(!file.importAllTables(1, "; DROP TABLE setupTable", {"methodSetupTable"}));
    QVERIFY(scalar("SELECT COUNT(*) FROM setupTable").toInt() >= 1);
}

void TstMethodFiles::stagingTablesMatchTheSuffixExactly()
{
    QSqlQuery q;
    QVERIFY(q.exec("CREATE TABLE reportXimport (a)"));
    QVERIFY(q.exec("INSERT INTO reportXimport VALUES (1)"));
    QVERIFY(q.exec("CREATE TABLE stage_import (a)"));
    QVERIFY(q.exec("INSERT INTO stage_import VALUES (1)"));
    QVERIFY(ImportExport::clearTables("_import"));
    QCOMPARE(scalar("SELECT COUNT(*) FROM reportXimport").toInt(), 1);
    QCOMPARE(scalar("SELECT COUNT(*) FROM stage_import").toInt(), 0);
    QVERIFY(!ImportExport::dropTables(QString()));
    QVERIFY(ImportExport::dropTables("_import"));
    QCOMPARE(scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = 'stage_import'").toInt(), 0);
    QCOMPARE(scalar("SELECT COUNT(*) FROM sqlite_master WHERE name = 'reportXimport'").toInt(), 1);
}


void TstMethodFiles::refusedDocumentsSayWhy_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("broken") << QByteArray("{\"methodSetupTable\": {");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3);
}

// A file refused as a table document leaves a warning naming it and the reason, not only
// debug lines.
void TstMethodFiles::refusedDocumentsSayWhy()
{
    QFETCH(QByteArray, text);
    const QString path = m_sandbox->path("/var/Vantrel/refused.json");
    writeFile(path, text);
    ImportExport file(path);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ImportExport: .*refused\\.json is not a table document: .+"));
    QVERIFY(!file.importAllTables(1, "_import", {"methodSetupTable"}));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ImportExport: cannot read .*missing\\.json"));
    QVERIFY(!ImportExport(m_sandbox->path("/var/Vantrel/missing.json")).importAllTables(1, "_import", {"methodSetupTable"}));
}

QJsonObject TstMethodFiles::exportedDocument(const QString &name)
{
    const QString folder = m_sandbox->path("/var/Vantrel/template");
    QDir(folder).removeRecursively();
    for (const MethodModel *m : MethodModel::readMethods(QString(), false, nullptr)) {
        m_method->deleteRow(m->id());
        delete m;
    }
    if (saveMethod(name, "secret") < 0 || MethodBackup::exportMethods(QDir(folder)) != 1)
        return QJsonObject();
    QFile file(QDir(folder).filePath(QDir(folder).entryList({"*.json"}).value(0)));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

void TstMethodFiles::writeDocument(const QString &path, const QJsonObject &document)
{
    writeFile(path, QJsonDocument(document).toJson(QJsonDocument::Compact));
}

// Sets member `member` of every row of `table` in the document.
static void setMember(QJsonObject &document, const QString &table, const QString &member, const QJsonValue &value)
{
    QJsonObject rows = document.value(table).toObject();
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        QJsonObject row = it.value().toObject();
        row.insert(member, value);
        it.value() = row;
    }
    document.insert(table, rows);
}

void TstMethodFiles::stickValuesKeepTheirRules_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QByteArray>("value"); // JSON text
    QTest::addColumn<QString>("why");      // the refusal's reason; empty: offered
    const QByteArray digest10M = "\"pbkdf2-sha256$10000000$" + QByteArray(16, 's').toBase64() + "$"
                                 + QByteArray(32, 'h').toBase64() + "\"";
    QTest::newRow("name of 20") << "methodSetupTable" << "methodName" << QByteArray("\"" + QByteArray(20, 'N') + "\"") << "";
    QTest::newRow("name of 21") << "methodSetupTable" << "methodName" << QByteArray("\"" + QByteArray(21, 'N') + "\"")
                                << "methodName: longer than 20 characters";
    QTest::newRow("name of 300") << "methodSetupTable" << "methodName" << QByteArray("\"" + QByteArray(300, 'N') + "\"")
                                 << "methodName: longer than 20 characters";
    QTest::newRow("NUL in the name") << "methodSetupTable" << "methodName" << QByteArray("\"Ab\\u0000c\"")
                                     << "methodName: control character";
    QTest::newRow("names of NULs") << "methodSetupTable" << "methodName" << QByteArray("\"\\u0000\\u0000\\u0000\"")
                                   << "methodName: control character";
    QTest::newRow("tab in a titrant name") << "titrantSetupTable" << "titrantName" << QByteArray("\"a\\tb\"")
                                           << "titrantName: control character";
    QTest::newRow("user name beyond its page") << "titrantSetupTable" << "titrantName_userDefined"
                                               << QByteArray("\"" + QByteArray(21, 'u') + "\"")
                                               << "titrantName_userDefined: longer than 20 characters";
    QTest::newRow("text beyond its column") << "electrodeSetupTable" << "electrodeName" << QByteArray("\"" + QByteArray(51, 'e') + "\"")
                                            << "electrodeName: longer than 50 characters";
    QTest::newRow("value of 2 MB") << "methodSetupTable" << "lastTitration" << QByteArray("\"" + QByteArray(2 << 20, 'v') + "\"")
                                   << "larger than 1024 KB";
    QTest::newRow("text for a number") << "electrodeSetupTable" << "resolution" << QByteArray("\"fine\"") << "resolution: not a number";
    QTest::newRow("number text") << "electrodeSetupTable" << "resolution" << QByteArray("\"0.01\"") << "";
    QTest::newRow("beyond a float") << "electrodeSetupTable" << "resolution" << QByteArray("1e300") << "resolution: out of range";
    QTest::newRow("fraction for an integer") << "electrodeSetupTable" << "significantDigits" << QByteArray("2.5")
                                             << "significantDigits: not a whole number";
    QTest::newRow("beyond an integer") << "electrodeSetupTable" << "significantDigits" << QByteArray("4294967296")
                                       << "significantDigits: out of range";
    QTest::newRow("object for a text") << "methodSetupTable" << "calibratedElectrodeName" << QByteArray("{\"a\": 1}")
                                       << "calibratedElectrodeName: not a single value";
    QTest::newRow("digest of 10,000,000 iterations") << "methodSetupTable" << "methodPassword" << digest10M
                                                    << "methodPassword: a digest this instrument does not write";
    QTest::newRow("clear password beyond its page") << "methodSetupTable" << "methodPassword"
                                                   << QByteArray("\"" + QByteArray(21, 'p') + "\"")
                                                   << "methodPassword: not a password the password page takes";
    QTest::newRow("clear password of an older file") << "methodSetupTable" << "methodPassword" << QByteArray("\"old\"") << "";
    // Texts that the parser does not keep as they were written, or shows in another order.
    QTest::newRow("lone high surrogate in the name") << "methodSetupTable" << "methodName" << QByteArray("\"Surrogate\\ud800x\"")
                                                     << "methodName: lone UTF-16 surrogate";
    QTest::newRow("lone low surrogate at a titrant name's end") << "titrantSetupTable" << "titrantName"
                                                                << QByteArray("\"a\\udc00\"") << "titrantName: lone UTF-16 surrogate";
    QTest::newRow("surrogates in the wrong order") << "methodSetupTable" << "methodPassword" << QByteArray("\"\\udc00\\ud800\"")
                                                   << "methodPassword: lone UTF-16 surrogate";
    QTest::newRow("surrogate pair in the name") << "methodSetupTable" << "methodName" << QByteArray("\"Smile \\ud83d\\ude00\"") << "";
    QTest::newRow("right-to-left override in the name") << "methodSetupTable" << "methodName" << QByteArray("\"rtl\\u202Eevil\"")
                                                        << "methodName: bidirectional control";
    QTest::newRow("isolate in the name") << "methodSetupTable" << "methodName" << QByteArray("\"a\\u2069b\"")
                                         << "methodName: bidirectional control";
    QTest::newRow("fraction for a method id") << "methodSetupTable" << "id" << QByteArray("1.5")
                                              << "a method row: id: not a whole number";
    QTest::newRow("fraction text for a method id") << "methodSetupTable" << "id" << QByteArray("\"1.5\"")
                                                   << "a method row: id: not a whole number";
}

// A method file beside a sound one, with one value changed: refused whole, with its name and
// why, or offered; the sound file is offered either way and no table is written.
void TstMethodFiles::stickValuesKeepTheirRules()
{
    QFETCH(QString, table);
    QFETCH(QString, member);
    QFETCH(QByteArray, value);
    QFETCH(QString, why);
    const QJsonObject sound = exportedDocument("Sound");
    QVERIFY(!sound.isEmpty());
    const QString folder = m_sandbox->path("/var/Vantrel/stick");
    QDir(folder).removeRecursively();
    writeDocument(folder + "/a_sound.json", sound);
    // Under identifiers of its own.
    QJsonObject changed;
    for (auto t = sound.begin(); t != sound.end(); ++t) {
        QJsonObject rows = t.value().toObject();
        const QString key = t.key() == "methodSetupTable" ? "id" : "methodId";
        for (auto r = rows.begin(); r != rows.end(); ++r) {
            QJsonObject row = r.value().toObject();
            if (t.key() != "systemInfo")
                row.insert(key, row.value(key).toInt() + 1000);
            r.value() = row;
        }
        changed.insert(t.key(), rows);
    }
    // The value goes into the file as written (the parser would change some texts on the way).
    QVERIFY2(!QJsonDocument::fromJson("[" + value + "]").isNull(), value.left(60).constData());
    const QByteArray placeholder = "\"@value@\"";
    setMember(changed, table, member, QString::fromLatin1(placeholder.mid(1, placeholder.size() - 2)));
    // A second method in the same file: a refusal takes it too.
    QJsonObject methods = changed.value("methodSetupTable").toObject();
    QJsonObject second = methods.begin().value().toObject();
    second.insert("id", 4242);
    second.insert("methodName", "Second");
    methods.insert("4242", second);
    changed.insert("methodSetupTable", methods);
    writeFile(folder + "/b_changed.json", QJsonDocument(changed).toJson(QJsonDocument::Compact).replace(placeholder, value));

    const int stored = scalar("SELECT COUNT(*) FROM methodSetupTable").toInt();
    QVERIFY(MethodBackup::importMethods(FolderHandle(folder), false));
    QCOMPARE(scalar("SELECT COUNT(*) FROM methodSetupTable").toInt(), stored);
    QStringList names;
    for (const MethodModel *m : m_method->methods()) {
        names << m->methodName();
        QVERIFY(m->methodName().size() <= MethodModel::MaxNameLength);
        QVERIFY(!PasswordDigest::looksLikeDigest(m->methodPassword()) || PasswordDigest::isOwnDigest(m->methodPassword()));
    }
    if (why.isEmpty()) {
        QCOMPARE(m_method->methods().size(), 3);
        QCOMPARE(m_method->importRefusals(), QString());
        QVERIFY(names.contains("Second"));
    } else {
        QCOMPARE(names, QStringList({"Sound"}));
        QVERIFY2(m_method->importRefusals().startsWith("b_changed.json: "), qPrintable(m_method->importRefusals()));
        QVERIFY2(m_method->importRefusals().contains(why), qPrintable(m_method->importRefusals()));
        QVERIFY(!m_method->importRefusals().contains('\n'));
    }
    // What is installed is what was offered.
    const int offered = m_method->methods().size();
    m_method->installAllMethods();
    QCOMPARE(scalar("SELECT COUNT(*) FROM methodSetupTable").toInt(), stored + offered);
}

// A stick brings no more than its bounds: a file of more methods than one file may hold is
// refused unread beyond its count, a folder of many files offers the first methods and says
// what it left.
void TstMethodFiles::stickBoundsAreKept()
{
    const QJsonObject sound = exportedDocument("Many");
    QVERIFY(!sound.isEmpty());
    const QString folder = m_sandbox->path("/var/Vantrel/stick");
    QDir(folder).removeRecursively();
    QJsonObject many = sound;
    QJsonObject methods;
    const QJsonObject row = sound.value("methodSetupTable").toObject().begin().value().toObject();
    for (int id = 1; id <= MethodModel::MaxMethodsPerDocument + 1; ++id) {
        QJsonObject r = row;
        r.insert("id", id);
        r.insert("methodName", QString("M%1").arg(id));
        methods.insert(QString::number(id), r);
    }
    many.insert("methodSetupTable", methods);
    writeDocument(folder + "/many.json", many);
    QVERIFY(!MethodBackup::importMethods(FolderHandle(folder), false));
    QCOMPARE(m_method->methods().size(), 0);
    QCOMPARE(m_method->importRefusals(), QString("many.json: more than %1 methods in one file").arg(MethodModel::MaxMethodsPerDocument));

    QDir(folder).removeRecursively();
    const int files = MethodBackup::MaxMethodsPerFolder + 20;
    for (int i = 0; i < files; ++i)
        writeDocument(folder + QString("/m%1.json").arg(i, 3, 10, QChar('0')), sound);
    QVERIFY(MethodBackup::importMethods(FolderHandle(folder), false));
    QCOMPARE(m_method->methods().size(), MethodBackup::MaxMethodsPerFolder);
    QCOMPARE(m_method->importRefusals(), QString("20 files not read (%1 at most)").arg(MethodBackup::MaxMethodsPerFolder));
}

void TstMethodFiles::entriesNotReadAreCounted_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("counted"); // entries counted as not read; -1: the entry is offered
    QTest::newRow("link to a method file off the stick") << "link off" << 1;
    QTest::newRow("link to a method file on the stick") << "link on" << 1;
    QTest::newRow("link to nothing") << "dangling link" << 1;
    QTest::newRow("link to a folder") << "folder link" << 1;
    QTest::newRow("name not UTF-8") << "latin-1 name" << 1;
    QTest::newRow("name of an overlong UTF-8 form") << "overlong name" << 1;
    QTest::newRow("two of them") << "two" << 2;
    QTest::newRow("link of another kind of file") << "text link" << 0;
    QTest::newRow("plain method file under a UTF-8 name") << "utf-8 name" << -1;
}

// What the import does not read is counted among the refusals, beside the sound file that is
// offered; a link is not followed, wherever it leads.
void TstMethodFiles::entriesNotReadAreCounted()
{
    QFETCH(QString, kind);
    QFETCH(int, counted);
    const QJsonObject sound = exportedDocument("Sound");
    QVERIFY(!sound.isEmpty());
    const QString folder = m_sandbox->path("/var/Vantrel/stick");
    // (Removed by bytes: a name that is not UTF-8 cannot be named to QDir.)
    std::filesystem::remove_all(QFile::encodeName(folder).toStdString());
    writeDocument(folder + "/a_sound.json", sound);
    // A second method file (another name, other ids), off the stick and on it.
    QJsonObject other = sound;
    QJsonObject methods;
    QJsonObject row = sound.value("methodSetupTable").toObject().begin().value().toObject();
    row.insert("id", 4242);
    row.insert("methodName", "Other");
    methods.insert("4242", row);
    other.insert("methodSetupTable", methods);
    const QString offStick = m_sandbox->path("/var/Vantrel/elsewhere/other.json");
    writeDocument(offStick, other);
    writeDocument(folder + "/sub/other.txt", other);
    const QByteArray dir = QFile::encodeName(folder) + "/";
    auto link = [](const QByteArray &target, const QByteArray &path) { return ::symlink(target.constData(), path.constData()) == 0; };
    auto rawFile = [&](const QByteArray &name) {
        FILE *out = ::fopen((dir + name).constData(), "w");
        if (!out)
            return false;
        const QByteArray text = QJsonDocument(other).toJson(QJsonDocument::Compact);
        const bool ok = ::fwrite(text.constData(), 1, size_t(text.size()), out) == size_t(text.size());
        return ::fclose(out) == 0 && ok;
    };
    if (kind == "link off")
        QVERIFY(link(QFile::encodeName(offStick), dir + "passwd.json"));
    else if (kind == "link on")
        QVERIFY(link("sub/other.txt", dir + "b_other.json"));
    else if (kind == "dangling link")
        QVERIFY(link("gone.json", dir + "b_gone.json"));
    else if (kind == "folder link")
        QVERIFY(link("sub", dir + "b_folder.json"));
    else if (kind == "latin-1 name")
        QVERIFY(rawFile("S\xe4ure.json"));
    else if (kind == "overlong name")
        QVERIFY(rawFile("\xc0\xaf.json"));
    else if (kind == "two") {
        QVERIFY(link(QFile::encodeName(offStick), dir + "passwd.json"));
        QVERIFY(rawFile("\xff.JSON"));
    } else if (kind == "text link")
        QVERIFY(link(QFile::encodeName(offStick), dir + "notes.txt"));
    else if (kind == "utf-8 name")
        QVERIFY(rawFile("S\xc3\xa4ure.json"));

    QVERIFY(MethodBackup::importMethods(FolderHandle(folder), false));
    QStringList names;
    for (const MethodModel *m : m_method->methods())
        names << m->methodName();
    names.sort();
    QCOMPARE(names, counted < 0 ? QStringList({"Other", "Sound"}) : QStringList({"Sound"}));
    QCOMPARE(m_method->importRefusals(),
             counted > 0 ? QString("%1 entries not read: links or unreadable names").arg(counted) : QString());
    // Nothing of it stays for the next reading.
    m_method->clearMethodList();
    QCOMPARE(m_method->importRefusals(), QString());
}

QTEST_GUILESS_MAIN(TstMethodFiles)
#include "tst_methodfiles.moc"
