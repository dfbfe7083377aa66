// Methods against a real SQLite file in the sandbox: save, reload, rename, copy, delete,
// passwords, method lists, the reserved method, installation of staged methods, migration.
#include "electrodesetupmodel.h"
#include "methodmodel.h"
#include "passworddigest.h"
#include "sandboxfixture.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"

#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

// Runs one statement on the default connection, the one init() opens, and gives the first column
// of its first row as an int. -1 means that the statement failed or gave no row, so a missing
// table (-1) can be told from an empty one (0) in the COUNT(*) checks.
int count(const QString &sql)
{
    QSqlQuery q;
    if (!q.exec(sql) || !q.next())
        return -1;
    return q.value(0).toInt();
}

QString text(const QString &sql)
{
    QSqlQuery q;
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("<none>");
    return q.value(0).toString();
}

// Gives the three setups of a method recognisable values, so that a round trip through the
// database cannot pass on defaults alone: the electrode type is "Redox" where a fresh load gives
// "pH", and the concentration 0.05 where the reset gives 1.0. Nothing is stored here; the caller
// saves.
void fillMethod(MethodModel &m)
{
    m.electrodeSetupModel()->setElectrodeType(QStringLiteral("Redox"));
    m.electrodeSetupModel()->setElectrodeName(QStringLiteral("Pt ring"));
    m.electrodeSetupModel()->setResolution(0.01f);
    m.titrantSetupModel()->setTitrantName(QStringLiteral("User Defined"));
    m.titrantSetupModel()->setTitrantName_userDefined(QStringLiteral("Ce(IV)"));
    m.titrantSetupModel()->setConcInputMode(QStringLiteral("Standardization"));
    m.titrantSetupModel()->setTitrantConcentrationValue(0.05f);
    // The kind of amount and its value belong together: with "Fixed Volume" the 12.5 has to come
    // back as the fixed volume after a reload, while the fixed weight reads 1.0.
    // saveAndReloadUnchanged() checks both.
    m.titrantSetupModel()->setStandAmount(QStringLiteral("Fixed Volume"));
    m.titrantSetupModel()->setStandAmount_Value(12.5f);
    m.titrantSetupModel()->setFixedStandAmountVolume(12.5f);
    m.titrantSetupModel()->setTMax(45);
    m.titrationSetupModel()->setResultUnits(QStringLiteral("mg/L"));
    m.titrationSetupModel()->setResultUnitsIndex(3);
    m.titrationSetupModel()->setSampleAmount(QStringLiteral("Fixed Weight"));
    m.titrationSetupModel()->setSampleAmountValue(2.125f);
    m.titrationSetupModel()->setServingUnit(QStringLiteral("mL"));
    m.titrationSetupModel()->setSampleIDValue(QStringLiteral("Batch_7"));
    m.titrationSetupModel()->setDeltaVmin(0.015f);
}

// A setup as stored: everything but the row identifiers and time stamps.
// The members in which two setups differ, apart from row identifiers and time stamps.
QString differences(const MethodPartModel *a, const MethodPartModel *b)
{
    // Compares the JSON forms rather than single getters, so a member added to toJson() is covered
    // without a change here. The keys walked are those of the first setup, so both arguments
    // should be of the same kind. An empty result means no difference; otherwise it reads like
    // "tMax=45 vs 10".
    const QJsonObject x = a->toJson(), y = b->toJson();
    QStringList out;
    for (const QString &k : x.keys()) {
        // Two rows of equal content still differ in their own id, the method they belong to and
        // their time stamps, so these keys are passed over. Without this a copied method could not
        // compare equal to its original.
        if (k == QLatin1String("id") || k == QLatin1String("methodId") || k.startsWith(QLatin1String("mcreated"))
            || k.startsWith(QLatin1String("mupdated")))
            continue;
        if (x.value(k) != y.value(k))
            out << k + QLatin1Char('=') + x.value(k).toVariant().toString() + QStringLiteral(" vs ")
                    + y.value(k).toVariant().toString();
    }
    return out.join(QStringLiteral(", "));
}

} // namespace

// Qt Test runs the private slots in the order declared, with init() before and cleanup() after
// each one and each data row. The tests share the default SQL connection, and several count rows
// from zero, so none may rely on what another stored. Most act through MethodModel or its setup
// models and then read the tables with count() and text(), so that memory and database are checked
// apart from each other.
class TstMethodModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveAndReloadUnchanged();
    void survivesReopeningTheDatabase();
    // Qt Test pairs a slot with its data by name: refusedNames_data() fills the table and
    // refusedNames() runs once for each row. Renaming one without the other breaks the pair.
    void refusedNames_data();
    void refusedNames();
    void namesAreBoundNotSpliced();
    void failedSaveKeepsState();
    void passwordsAreDigests();
    void rename();
    void copy();
    void deleteAllOrNothing();
    void listsLeaveOutReserved();
    void reservedMethod();
    void missingSetupRowsLoadDefaults();
    void newTitration();
    void installStagedMethods();
    void installStopsAtTheLibraryLimit();
    void installByMethodId();
    void stagedListSavedUnderItsIds();
    void installChosenCopiesOfOneFile_data();
    void installChosenCopiesOfOneFile();
    void storedConcentrationAndBlank();
    void blankConcentrationHandOver();
    void avgConcStoredAtOnce();
    void avgConcStoreReportsARefusal();
    void resetsAndChangedFlags();
    void json();
    void migrateMethodTable();
    void migrateSetupTables();

private:
    // Holds the sandbox with the database file. It has to outlive the open connection, hence the
    // order of steps in cleanup().
    std::unique_ptr<SandboxFixture> m_sandbox;
};

// Prepares a sandbox and opens the database in it. The connection is registered on the first run
// and reused later, since adding the default connection again would replace it with a warning. A
// QVERIFY that fails here keeps the test function from running.
void TstMethodModel::init()
{
    m_sandbox.reset(new SandboxFixture);
    QVERIFY(m_sandbox->isValid());
    // The false argument fetches the connection without opening it. The file name has to be set
    // while it is closed, because a new name takes effect only at the next open().
    QSqlDatabase db = QSqlDatabase::contains(QSqlDatabase::defaultConnection)
        ? QSqlDatabase::database(QSqlDatabase::defaultConnection, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(m_sandbox->path(QStringLiteral("/var/VantrelDB")));
    QVERIFY(db.open());
}

// Closes the connection before the sandbox goes, so that no open handle points into it. The
// connection stays registered for the next init(). Queries local to a test are already gone by
// now, as cleanup() runs after the test function has returned.
void TstMethodModel::cleanup()
{
    QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
    m_sandbox.reset();
}

void TstMethodModel::saveAndReloadUnchanged()
{
    MethodModel m;
    fillMethod(m);
    QVERIFY(m.saveMethodValues(QStringLiteral("Iron (II)"), QString()));
    QCOMPARE(m.success(), 1);
    // A model that was not saved or loaded bears the reserved id, so a successful save has to move
    // it to an id of its own. The setups must follow, or their rows would belong to another
    // method.
    QVERIFY(m.id() != MethodModel::ReservedId);
    QCOMPARE(m.methodName(), QStringLiteral("Iron (II)"));
    QCOMPARE(m.electrodeSetupModel()->methodId(), m.id());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM titrationSetupTable WHERE methodId = %1").arg(m.id())), 1);

    // A second model reads the rows back, so the comparison is between what was stored and what m
    // holds in memory, not between m and itself.
    MethodModel loaded;
    QVERIFY(loaded.loadFromDb(m.id()));
    QCOMPARE(loaded.methodName(), m.methodName());
    // The concentration was set on the titrant setup only; that the method itself reports 0.05
    // shows that the save carried it over.
    QCOMPARE(loaded.titrantConcentration(), 0.05f);
    QVERIFY2(differences(loaded.electrodeSetupModel(), m.electrodeSetupModel()).isEmpty(), qPrintable(differences(loaded.electrodeSetupModel(), m.electrodeSetupModel())));
    QVERIFY2(differences(loaded.titrantSetupModel(), m.titrantSetupModel()).isEmpty(), qPrintable(differences(loaded.titrantSetupModel(), m.titrantSetupModel())));
    QVERIFY2(differences(loaded.titrationSetupModel(), m.titrationSetupModel()).isEmpty(), qPrintable(differences(loaded.titrationSetupModel(), m.titrationSetupModel())));
    QCOMPARE(loaded.titrationSetupModel()->fixedSampleWeightValue(), 2.125f);
    QCOMPARE(loaded.titrantSetupModel()->fixedStandAmountVolume(), 12.5f);
    QCOMPARE(loaded.titrantSetupModel()->fixedStandAmountWeight(), 1.0f);

    // storing again updates the same rows
    loaded.titrationSetupModel()->setStirSpeed(QStringLiteral("Fast"));
    // Stores this one setup without saving the whole method. The count of 1 that follows shows an
    // update of the existing row; an insert would make it 2.
    QVERIFY(loaded.titrationSetupModel()->setTitrationSetupValues(QStringLiteral("Redox")));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM titrationSetupTable WHERE methodId = %1").arg(m.id())), 1);
    QCOMPARE(text(QStringLiteral("SELECT stirSpeed FROM titrationSetupTable WHERE methodId = %1").arg(m.id())),
             QStringLiteral("Fast"));
    // stored text forms
    QCOMPARE(text(QStringLiteral("SELECT deltaVmin FROM titrationSetupTable WHERE methodId = %1").arg(m.id())),
             QStringLiteral("0.015"));
}

// Stores a method, closes and reopens the connection, and compares the JSON of one load before
// with one load after. The models of the first half live in an inner block and are destroyed
// before the close, so the second half can rely on nothing but the file.
void TstMethodModel::survivesReopeningTheDatabase()
{
    QJsonObject before;
    int id = 0;
    {
        MethodModel m;
        fillMethod(m);
        QVERIFY(m.saveMethodValues(QStringLiteral("Chloride"), QStringLiteral("pw")));
        id = m.id();
        // The reference is taken from a fresh load and not from m, so that both sides of the
        // comparison have passed through the database.
        MethodModel stored;
        QVERIFY(stored.loadFromDb(id));
        before = stored.toJson();
    }
    QSqlDatabase db = QSqlDatabase::database();
    db.close();
    QVERIFY(db.open());
    MethodModel after;
    QVERIFY(after.loadFromDb(id));
    // Nothing is left out here, unlike in differences(): identifiers and time stamps have to
    // survive too, as the rows were not written again. Compared as text, a mismatch shows in the
    // test output.
    QCOMPARE(QJsonDocument(after.toJson()).toJson(), QJsonDocument(before).toJson());
    QVERIFY(after.checkPassword(id, QStringLiteral("pw")));
}

void TstMethodModel::refusedNames_data()
{
    // Each row is a name that must be refused while "Acid" is stored. The last one shows that
    // blanks around a name do not count: " Acid " clashes with "Acid".
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("spaces") << QStringLiteral("   ");
    QTest::newRow("same name") << QStringLiteral("Acid");
    QTest::newRow("same name with blanks around") << QStringLiteral(" Acid ");
}

void TstMethodModel::refusedNames()
{
    QFETCH(QString, name);
    MethodModel first;
    QVERIFY(first.saveMethodValues(QStringLiteral("Acid")));
    // Taken after "Acid" was stored, so the later comparison shows that the refused save added no
    // method row. The single electrode row counted below is the one belonging to "Acid".
    const int rows = count(QStringLiteral("SELECT COUNT(*) FROM methodSetupTable"));

    MethodModel m;
    QVERIFY(!m.saveMethodValues(name));
    QCOMPARE(m.success(), 0);
    // A refused save leaves the model and its setups on the reserved id, so the same model can be
    // saved again under a valid name, as the end of this test does.
    QCOMPARE(m.id(), int(MethodModel::ReservedId));
    QCOMPARE(m.electrodeSetupModel()->methodId(), int(MethodModel::ReservedId));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM methodSetupTable")), rows);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM electrodeSetupTable")), 1);

    // names are compared exactly: another letter case is another method
    QVERIFY(m.saveMethodValues(QStringLiteral("acid")));
}

// Uses a name and a password made of SQL fragments. Put into the statement text, the quote would
// end the literal early; as bound values they come back unchanged. The name lookups are checked as
// well: uniqueName() finds the name in use and appends "~1".
void TstMethodModel::namesAreBoundNotSpliced()
{
    const QString name = QStringLiteral("O'Brien\"); DROP TABLE methodSetupTable; --");
    MethodModel m;
    QVERIFY(m.saveMethodValues(name, QStringLiteral("' OR '1'='1")));
    MethodModel loaded;
    QVERIFY(loaded.loadFromDb(m.id()));
    QCOMPARE(loaded.methodName(), name);
    // The stored password would turn a condition into one that is true for any row if it were read
    // as SQL. A wrong password must therefore still be turned down.
    QVERIFY(!loaded.checkPassword(m.id(), QStringLiteral("x")));
    QVERIFY(loaded.checkPassword(m.id(), QStringLiteral("' OR '1'='1")));
    QVERIFY(MethodModel::isNameTaken(name));
    QCOMPARE(MethodModel::uniqueName(name), name + QStringLiteral("~1"));
}

void TstMethodModel::failedSaveKeepsState()
{
    // The trigger below needs its table, and nothing has been saved yet that could have created
    // it.
    MethodModel::createTables();
    QSqlQuery trigger;
    // Makes the insert of the titration setup fail, while inserts into the other three tables
    // would succeed. The counts of 0 below thus show that the save is undone as a whole.
    QVERIFY(trigger.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON titrationSetupTable "
                                        "BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
    MethodModel m;
    fillMethod(m);
    QVERIFY(!m.saveMethodValues(QStringLiteral("Never")));
    QCOMPARE(m.success(), 0);
    // Memory has to match the rolled-back database: id, name and the methodId of the setups are
    // those from before the attempt. Otherwise a later store of one setup could be aimed at a
    // method that does not exist.
    QCOMPARE(m.id(), int(MethodModel::ReservedId));
    QCOMPARE(m.methodName(), QString());
    QCOMPARE(m.titrantSetupModel()->methodId(), int(MethodModel::ReservedId));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM methodSetupTable")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM electrodeSetupTable")), 0);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM titrantSetupTable")), 0);
}

// Checks PasswordDigest by itself first and then through MethodModel. A digest is four fields
// parted by "$": the scheme, the iteration count, the salt and the hash, the last two in base64.
// Keeping count and salt in the text lets digests made with different counts be checked side by
// side.
void TstMethodModel::passwordsAreDigests()
{
    // PBKDF2-HMAC-SHA256 of "password" with salt "salt" (published test vectors)
    const QString salt = QString::fromLatin1(QByteArray("salt").toBase64());
    const QString c1 = QStringLiteral("pbkdf2-sha256$1$%1$%2").arg(salt, QString::fromLatin1(
        QByteArray::fromHex("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b").toBase64()));
    // The same password and salt with 4096 rounds instead of 1 give another hash, so the check has
    // to take the count from the digest and cannot use a fixed one.
    const QString c4096 = QStringLiteral("pbkdf2-sha256$4096$%1$%2").arg(salt, QString::fromLatin1(
        QByteArray::fromHex("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a").toBase64()));
    QVERIFY(PasswordDigest::isDigest(c1));
    QVERIFY(PasswordDigest::check(c1, QStringLiteral("password")));
    QVERIFY(PasswordDigest::check(c4096, QStringLiteral("password")));
    QVERIFY(!PasswordDigest::check(c4096, QStringLiteral("passwort")));
    // The iteration count "x" is no number, so this text is not a digest although it begins with
    // the scheme's name.
    QVERIFY(!PasswordDigest::isDigest(QStringLiteral("pbkdf2-sha256$x$%1$abc").arg(salt)));
    // an older release's clear text still opens, and is hashed when normalised
    QVERIFY(PasswordDigest::check(QStringLiteral("abc"), QStringLiteral("abc")));
    QVERIFY(PasswordDigest::isDigest(PasswordDigest::normalised(QStringLiteral("abc"))));
    // A digest passes through normalised() unchanged. Hashing it a second time would make the
    // digest text itself the password and lock the user out.
    QCOMPARE(PasswordDigest::normalised(c1), c1);

    MethodModel m;
    QVERIFY(m.saveMethodValues(QStringLiteral("Locked"), QStringLiteral("s3cret")));
    const int locked = m.id();
    // Reads the column directly, because the model could report a digest while clear text lay in
    // the table.
    const QString stored = text(QStringLiteral("SELECT methodPassword FROM methodSetupTable WHERE id = %1").arg(locked));
    QVERIFY(stored.startsWith(QLatin1String("pbkdf2-sha256$")));
    QVERIFY(!stored.contains(QLatin1String("s3cret")));
    QVERIFY(m.isPasswordProtected());
    QVERIFY(m.isMethodProtected(locked));
    QVERIFY(m.checkPassword(locked, QStringLiteral("s3cret")));
    QVERIFY(!m.checkPassword(locked, QStringLiteral("S3cret")));
    // An empty password does not open a protected method; it is compared like any other.
    QVERIFY(!m.checkPassword(locked, QString()));
    // the same password twice gives two digests (salted)
    QVERIFY(PasswordDigest::make(QStringLiteral("s3cret")) != PasswordDigest::make(QStringLiteral("s3cret")));

    MethodModel open;
    QVERIFY(open.saveMethodValues(QStringLiteral("Open")));
    // No password is stored as a blank column, not as the digest of an empty text. This is what
    // marks the method as open, and checkPassword() then accepts whatever is entered.
    QCOMPARE(text(QStringLiteral("SELECT methodPassword FROM methodSetupTable WHERE id = %1").arg(open.id())), QString());
    QVERIFY(!open.isMethodProtected(open.id()));
    QVERIFY(open.checkPassword(open.id(), QStringLiteral("anything")));
    QVERIFY(!open.checkPassword(424242, QString())); // no such method
}

// The calls go through model a but name the method to change by id, so b's row changes while the
// object b is not involved. updateMethodModel() sets name and password together; renameMethod()
// sets the name only.
void TstMethodModel::rename()
{
    MethodModel a, b;
    QVERIFY(a.saveMethodValues(QStringLiteral("A")));
    QVERIFY(b.saveMethodValues(QStringLiteral("B"), QStringLiteral("pw")));

    QVERIFY(a.updateMethodModel(b.id(), QStringLiteral("B2"), QStringLiteral("new")));
    QCOMPARE(a.success(), 1);
    QCOMPARE(text(QStringLiteral("SELECT methodName FROM methodSetupTable WHERE id = %1").arg(b.id())), QStringLiteral("B2"));
    QVERIFY(a.checkPassword(b.id(), QStringLiteral("new")));
    QVERIFY(!a.checkPassword(b.id(), QStringLiteral("pw")));
    // keeping one's own name is no clash
    QVERIFY(a.updateMethodModel(b.id(), QStringLiteral("B2"), QString()));
    // The empty password in the call above removed the protection: updateMethodModel() takes it as
    // the new state, not as "leave unchanged".
    QVERIFY(!a.isMethodProtected(b.id()));

    // "A" belongs to the other method, so the call is refused and the row keeps "B2". The calls
    // after it fail for a blank name and for an id without a method.
    QVERIFY(!a.updateMethodModel(b.id(), QStringLiteral("A"), QString()));
    QCOMPARE(a.success(), 0);
    QCOMPARE(text(QStringLiteral("SELECT methodName FROM methodSetupTable WHERE id = %1").arg(b.id())), QStringLiteral("B2"));
    QVERIFY(!a.updateMethodModel(b.id(), QStringLiteral("  "), QString()));
    QVERIFY(!a.updateMethodModel(777, QStringLiteral("C"), QString()));
    QCOMPARE(a.success(), 0);

    // a rename that keeps the password
    QVERIFY(a.updateMethodModel(b.id(), QStringLiteral("B3"), QStringLiteral("kept")));
    // Compare with updateMethodModel(), which would need the password again to keep it. The digest
    // cannot be turned back into the password, so a plain rename needs this call.
    QVERIFY(a.renameMethod(b.id(), QStringLiteral("B4")));
    QCOMPARE(a.success(), 1);
    QCOMPARE(text(QStringLiteral("SELECT methodName FROM methodSetupTable WHERE id = %1").arg(b.id())), QStringLiteral("B4"));
    QVERIFY(a.checkPassword(b.id(), QStringLiteral("kept")));
    QVERIFY(!a.renameMethod(b.id(), QStringLiteral("A")));
    QCOMPARE(a.success(), 0);
}

// Copies a stored method under a new name and compares the copy, read back from the database, with
// the original. The result is the new id, or -1 with success() at 0 when the name is taken or the
// source does not exist.
void TstMethodModel::copy()
{
    MethodModel m;
    fillMethod(m);
    QVERIFY(m.saveMethodValues(QStringLiteral("Original"), QStringLiteral("pw")));
    const int copyId = m.copyMethod(m.id(), QStringLiteral("Copy"));
    QVERIFY(copyId > 0 && copyId != m.id());
    QCOMPARE(m.success(), 1);
    MethodModel copy;
    QVERIFY(copy.loadFromDb(copyId));
    QCOMPARE(copy.methodName(), QStringLiteral("Copy"));
    // The password goes with the copy, so copying does not open a protected method.
    QVERIFY(copy.checkPassword(copyId, QStringLiteral("pw")));
    QVERIFY2(differences(copy.titrationSetupModel(), m.titrationSetupModel()).isEmpty(), qPrintable(differences(copy.titrationSetupModel(), m.titrationSetupModel())));
    QVERIFY2(differences(copy.titrantSetupModel(), m.titrantSetupModel()).isEmpty(), qPrintable(differences(copy.titrantSetupModel(), m.titrantSetupModel())));
    QCOMPARE(copy.titrationSetupModel()->methodId(), copyId);

    QCOMPARE(m.copyMethod(m.id(), QStringLiteral("Copy")), -1);
    QCOMPARE(m.success(), 0);
    QCOMPARE(m.copyMethod(4242, QStringLiteral("Other")), -1);
    // Original and first copy only: neither of the two refused calls left a row behind.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM methodSetupTable")), 2);
}

void TstMethodModel::deleteAllOrNothing()
{
    MethodModel a, b;
    QVERIFY(a.saveMethodValues(QStringLiteral("A")));
    QVERIFY(b.saveMethodValues(QStringLiteral("B")));
    // Has to remove the method's rows in the three setup tables along with the method itself. The
    // loop checks each table for both ids, so that a delete hitting b's rows would show too.
    QVERIFY(a.deleteRow(a.id()));
    for (const char *t : {"electrodeSetupTable", "titrantSetupTable", "titrationSetupTable"}) {
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE methodId = %2").arg(QLatin1String(t)).arg(a.id())), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE methodId = %2").arg(QLatin1String(t)).arg(b.id())), 1);
    }
    QVERIFY(!MethodModel::exists(a.id()));
    QVERIFY(MethodModel::exists(b.id()));

    // a delete that fails half-way leaves every row in place
    QSqlQuery trigger;
    // Refuses the delete in the method table only, so deleting from the setup tables would by
    // itself succeed. That b's setup rows are still there shows that the steps are undone
    // together.
    QVERIFY(trigger.exec(QStringLiteral("CREATE TRIGGER keep BEFORE DELETE ON methodSetupTable "
                                        "BEGIN SELECT RAISE(ABORT, 'locked'); END")));
    QVERIFY(!b.deleteRow(b.id()));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM electrodeSetupTable WHERE methodId = %1").arg(b.id())), 1);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM titrationSetupTable WHERE methodId = %1").arg(b.id())), 1);

    QVERIFY(MethodModel::ensureReservedMethod());
    QVERIFY(!b.deleteRow(MethodModel::ReservedId));
    QVERIFY(MethodModel::exists(MethodModel::ReservedId));
}

void TstMethodModel::listsLeaveOutReserved()
{
    QVERIFY(MethodModel::ensureReservedMethod());
    // The reserved row exists at this point, yet the library counts as empty and has no most
    // recent method, which is reported as -1.
    QCOMPARE(MethodModel::storedMethodCount(), 0);
    QCOMPARE(MethodModel::mostRecentlyUpdatedId(), -1);
    MethodModel m;
    QVERIFY(m.saveMethodValues(QStringLiteral("First")));
    const int first = m.id();
    // The time stamps are stored in milliseconds. The pause keeps the two methods from getting the
    // same stamp, which would leave their order open.
    QTest::qWait(5);
    // Saving the same model under another name stores another method and moves the model to its
    // id. This is why the first id is put aside beforehand.
    QVERIFY(m.saveMethodValues(QStringLiteral("Second")));
    const int second = m.id();
    QCOMPARE(MethodModel::storedMethodCount(), 2);
    QCOMPARE(MethodModel::mostRecentlyUpdatedId(), second);
    QTest::qWait(5);
    // Name and password are unchanged, but the call still counts as an update and makes the older
    // method the most recent one.
    QVERIFY(m.updateMethodModel(first, QStringLiteral("First"), QString()));
    QCOMPARE(MethodModel::mostRecentlyUpdatedId(), first);

    QObject owner;
    const QList<MethodModel *> list = MethodModel::readMethods(QString(), true, &owner);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0)->id(), second); // newest created first
    // The first method was updated last but is listed second, so the list goes by creation and not
    // by the last change.
    QCOMPARE(list.at(1)->id(), first);
    QCOMPARE(list.at(0)->titrationSetupModel()->methodId(), second);
    // A first argument that carries SQL gives an empty list.
    QVERIFY(MethodModel::readMethods(QStringLiteral("; DROP TABLE x"), false, &owner).isEmpty());
}

void TstMethodModel::reservedMethod()
{
    // Called twice on purpose: the second call finds the rows of the first and must not add to
    // them.
    QVERIFY(MethodModel::ensureReservedMethod());
    QVERIFY(MethodModel::ensureReservedMethod());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM methodSetupTable WHERE id = 99999")), 1);
    for (const char *t : {"electrodeSetupTable", "titrantSetupTable", "titrationSetupTable"})
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE methodId = 99999").arg(QLatin1String(t))), 1);
    // a missing setup row is added back, the others are left alone
    QSqlQuery q;
    // Puts a value other than the default into the electrode row. If the repair below rewrote that
    // row as well, the last check would find "pH" instead of "Redox".
    QVERIFY(q.exec(QStringLiteral("UPDATE electrodeSetupTable SET electrodeType = 'Redox' WHERE methodId = 99999")));
    QVERIFY(q.exec(QStringLiteral("DELETE FROM titrantSetupTable WHERE methodId = 99999")));
    QVERIFY(MethodModel::ensureReservedMethod());
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM titrantSetupTable WHERE methodId = 99999")), 1);
    QCOMPARE(text(QStringLiteral("SELECT electrodeType FROM electrodeSetupTable WHERE methodId = 99999")), QStringLiteral("Redox"));
}

// Loads a method whose rows are damaged in three ways: a setup row missing, a text where a number
// belongs, and a NULL. The load still succeeds, with defaults in those places and the stored
// values elsewhere.
void TstMethodModel::missingSetupRowsLoadDefaults()
{
    MethodModel m;
    fillMethod(m);
    QVERIFY(m.saveMethodValues(QStringLiteral("Partial")));
    QSqlQuery q;
    // Without a WHERE clause this and the next statement hit the whole table, which holds just the
    // one method saved above.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM electrodeSetupTable")));
    QVERIFY(q.exec(QStringLiteral("UPDATE titrationSetupTable SET sampleDensity = 'abc', tMax = NULL")));

    MethodModel loaded;
    // Set beforehand so that the "pH" expected below must come from the load. If the load merely
    // skipped the missing row, this value would remain.
    loaded.electrodeSetupModel()->setElectrodeType(QStringLiteral("ISE-MKA"));
    // Has to be announced before the load that prints it. It is also a check: Qt Test fails the
    // test if the message does not appear.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("electrodeSetupTable : no row for method")));
    QVERIFY(loaded.loadFromDb(m.id()));
    QCOMPARE(loaded.electrodeSetupModel()->electrodeType(), QStringLiteral("pH"));
    // The setup belongs to the method even though no row was found, so a later store goes to the
    // right method.
    QCOMPARE(loaded.electrodeSetupModel()->methodId(), m.id());
    QCOMPARE(loaded.titrantSetupModel()->titrantName_userDefined(), QStringLiteral("Ce(IV)"));
    QCOMPARE(loaded.titrationSetupModel()->sampleDensity(), 1.0f); // unreadable: the default
    QCOMPARE(loaded.titrationSetupModel()->tMax(), 10);
    // Loading an unknown id fails and leaves the model on the method it held.
    QVERIFY(!loaded.loadFromDb(5555));
    QCOMPARE(loaded.id(), m.id());
}

// Loads the reserved method, fills it, stores a part, and then starts a new titration. Both memory
// and the reserved rows have to be back at their defaults afterwards.
void TstMethodModel::newTitration()
{
    QVERIFY(MethodModel::ensureReservedMethod());
    MethodModel m;
    QVERIFY(m.loadFromDb(MethodModel::ReservedId));
    fillMethod(m);
    m.setLastTitration(QStringLiteral("10:00 AM | 12/21/2026"));
    m.setIsChangeFromHome(true);
    // Puts the filled titrant values into the reserved row. Without this step the blank name
    // checked below would prove nothing, as the row would still hold its defaults.
    QVERIFY(m.titrantSetupModel()->setTitrantSetupValues(QStringLiteral("Redox"), true));
    QVERIFY(m.newTitration());
    QCOMPARE(m.lastTitration(), QString());
    QVERIFY(!m.isChangeFromHome());
    QCOMPARE(m.electrodeSetupModel()->electrodeType(), QStringLiteral("pH"));
    QCOMPARE(m.titrantSetupModel()->titrantConcentrationValue(), 1.0f);
    QCOMPARE(text(QStringLiteral("SELECT titrantName_userDefined FROM titrantSetupTable WHERE methodId = 99999")), QString());
    // The reserved method keeps a single titrant row, so a new titration does not pile up rows.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM titrantSetupTable WHERE methodId = 99999")), 1);
    QCOMPARE(text(QStringLiteral("SELECT isChangeFromHome FROM methodSetupTable WHERE id = 99999")), QStringLiteral("0"));
}

// Stages two methods in the tables with the suffix "_import" and installs them into the library,
// first one by its entry key and then the whole list. It covers the choice of a free name, the
// hashing of an old password, the kept creation time and the setups that come along.
void TstMethodModel::installStagedMethods()
{
    MethodModel stored;
    QVERIFY(stored.saveMethodValues(QStringLiteral("Acid")));
    QVERIFY(stored.saveMethodValues(QStringLiteral("Acid~1")));
    const int before = MethodModel::storedMethodCount();

    // A file from another instrument (an older release: clear-text password) in staging.
    QVERIFY(MethodModel::createTables(QStringLiteral("_import")));
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("INSERT INTO methodSetupTable_import (id, methodName, methodPassword, titrantConcentration,"
                                  " mcreatedAt, mupdatedAt) VALUES (7, 'Acid~3', 'abc', '0.1',"
                                  " '2026-01-02T03:04:05.000', '2026-01-02T03:04:05.000')")));
    // This row has nothing but an id and a name, and no setups are staged for it. It still has to
    // be listed and installed.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO methodSetupTable_import (id, methodName) VALUES (8, 'Base')")));
    // Stages a titration setup for file 7 and leaves its electrode and titrant setups out. "ppm"
    // marks it, so that it can be recognised in the library later.
    TitrationSetupModel staged;
    staged.setMethodId(7);
    staged.setResultUnits(QStringLiteral("ppm"));
    QVERIFY(staged.storeForMethod(false, QStringLiteral("_import")));

    MethodModel m;
    m.loadMethodList(QStringLiteral("_import"));
    QCOMPARE(m.importedMethodCount(), 2);
    MethodModel *acid = m.methods().at(0);
    QCOMPARE(acid->id(), 7);
    // A free slot, an entry no longer listed and the entry of file 7 (its key as the pages hand
    // it, a text).
    MethodModel gone;
    // Three kinds of key in one call. 0 is skipped without a report, the key of a model outside
    // the list is reported as "gone", and a key given as text is taken. Hence one name stored and
    // one entry in notStored.
    const QVariantMap outcome = m.installEntries({0, gone.entryKey(), QString::number(acid->entryKey())});
    // The library holds "Acid" and "Acid~1". The staged "Acid~3" is not taken itself, but its
    // number is dropped and the first free one used: "Acid", "~1" are in use, "~2" is free.
    QCOMPARE(outcome.value(QStringLiteral("stored")).toStringList(), QStringList{QStringLiteral("Acid~2")});
    const QVariantList notStored = outcome.value(QStringLiteral("notStored")).toList();
    QCOMPARE(notStored.size(), 1);
    QCOMPARE(notStored.at(0).toMap().value(QStringLiteral("why")).toString(), QStringLiteral("gone"));
    QCOMPARE(MethodModel::storedMethodCount(), before + 1);
    // The staged list keeps the name read from the stick; the library holds it as "Acid~2".
    QCOMPARE(acid->methodName(), QStringLiteral("Acid~3"));
    // The staged entry keeps its name, but its setups now bear the library's id. The test uses
    // this to find the new row.
    const int newId = acid->titrationSetupModel()->methodId();
    QVERIFY(newId != 7);
    QCOMPARE(text(QStringLiteral("SELECT methodName FROM methodSetupTable WHERE id = %1").arg(newId)), QStringLiteral("Acid~2"));
    QCOMPARE(text(QStringLiteral("SELECT resultUnits FROM titrationSetupTable WHERE methodId = %1").arg(newId)), QStringLiteral("ppm"));
    // No electrode setup was staged for file 7, yet the installed method has its row.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM electrodeSetupTable WHERE methodId = %1").arg(newId)), 1);
    QVERIFY(m.checkPassword(newId, QStringLiteral("abc")));
    QVERIFY(text(QStringLiteral("SELECT methodPassword FROM methodSetupTable WHERE id = %1").arg(newId)).startsWith(QLatin1String("pbkdf2")));
    // The creation time is the one from the file, not the moment of the install.
    QCOMPARE(text(QStringLiteral("SELECT mcreatedAt FROM methodSetupTable WHERE id = %1").arg(newId)),
             QStringLiteral("2026-01-02T03:04:05.000"));

    // Installs both staged entries, including the one already installed: 3 stored methods become
    // 5. With "Acid~2" now in use, the second install of file 7 ends up as "Acid~3".
    m.installAllMethods();
    QCOMPARE(MethodModel::storedMethodCount(), before + 3);
    QVERIFY(MethodModel::isNameTaken(QStringLiteral("Base")));
    QVERIFY(MethodModel::isNameTaken(QStringLiteral("Acid~3")));
}

// The install by method id takes the same road as the install by entry: 0 and an id no staged
// entry bears are skipped, an id as a text is taken, the library's limit holds.
void TstMethodModel::installByMethodId()
{
    // Eight methods stored with one model, each save adding another. The library takes ten, so two
    // places are left for the three staged ones.
    MethodModel stored;
    for (int i = 0; i < 8; ++i)
        QVERIFY(stored.saveMethodValues(QStringLiteral("Kept %1").arg(i)));
    QVERIFY(MethodModel::createTables(QStringLiteral("_import")));
    QSqlQuery q;
    for (int id = 31; id <= 33; ++id)
        QVERIFY(q.exec(QStringLiteral("INSERT INTO methodSetupTable_import (id, methodName) VALUES (%1, 'Staged %1')").arg(id)));
    MethodModel m;
    m.loadMethodList(QStringLiteral("_import"));
    // The result is the number of methods stored, here 1 of the 3 given, which brings the library
    // to nine.
    QCOMPARE(m.listToDb({0, 12345, QStringLiteral("32")}), 1);
    QVERIFY(MethodModel::isNameTaken(QStringLiteral("Staged 32")));
    // One place is left. The order given decides: 31 takes it and 33 is left out.
    QCOMPARE(m.listToDb({31, 33}), 1);
    QCOMPARE(MethodModel::storedMethodCount(), MethodModel::MaxStoredMethods);
    QVERIFY(MethodModel::isNameTaken(QStringLiteral("Staged 31")));
    QVERIFY(!MethodModel::isNameTaken(QStringLiteral("Staged 33")));
}

void TstMethodModel::installStopsAtTheLibraryLimit()
{
    // Eight stored, three staged and all three asked for: two fit, the third is left out.
    MethodModel stored;
    for (int i = 0; i < 8; ++i)
        QVERIFY(stored.saveMethodValues(QStringLiteral("Kept %1").arg(i)));
    QVERIFY(MethodModel::createTables(QStringLiteral("_import")));
    QSqlQuery q;
    // Both places of %1 take the same number, so id 21 gets the name "Staged 21".
    for (int id = 21; id <= 23; ++id)
        QVERIFY(q.exec(QStringLiteral("INSERT INTO methodSetupTable_import (id, methodName) VALUES (%1, 'Staged %1')").arg(id)));
    MethodModel m;
    m.loadMethodList(QStringLiteral("_import"));
    QCOMPARE(m.importedMethodCount(), 3);
    // The entries of files 21, 22 and 23 chosen, in that order.
    QVariantList keys;
    // installEntries() takes entry keys, not method ids, so the key is looked up by the id.
    // Looping over the ids outside fixes the order of the keys, whatever the order of the list.
    for (int id = 21; id <= 23; ++id) {
        for (const MethodModel *staged : m.methods()) {
            if (staged->id() == id)
                keys << staged->entryKey();
        }
    }
    // Makes sure that three entries were really asked for; with fewer, the limit might not be
    // reached and the test would say nothing.
    QCOMPARE(keys.size(), 3);
    const QVariantMap outcome = m.installEntries(keys);
    QCOMPARE(outcome.value(QStringLiteral("stored")).toStringList(),
             (QStringList{QStringLiteral("Staged 21"), QStringLiteral("Staged 22")}));
    QCOMPARE(outcome.value(QStringLiteral("notStored")).toList().size(), 1);
    QCOMPARE(MethodModel::storedMethodCount(), MethodModel::MaxStoredMethods);
    QVERIFY(MethodModel::isNameTaken(QStringLiteral("Staged 21")));
    QVERIFY(MethodModel::isNameTaken(QStringLiteral("Staged 22")));
    QVERIFY(!MethodModel::isNameTaken(QStringLiteral("Staged 23")));
    // A full library takes none.
    const QVariantMap again = m.installEntries({keys.last()});
    QVERIFY(again.value(QStringLiteral("stored")).toStringList().isEmpty());
    // The refused entry is named with its reason, "full", which differs from the "gone" of an
    // entry no longer listed.
    QCOMPARE(again.value(QStringLiteral("notStored")).toList().at(0).toMap().value(QStringLiteral("why")).toString(),
             QStringLiteral("full"));
    QCOMPARE(MethodModel::storedMethodCount(), MethodModel::MaxStoredMethods);
}

// Each row gives the library's state before, the entries chosen and the three lists expected in
// the outcome. Entries are counted from 0 while the names count from 1, so entry 4 is "Stick
// M0005".
void TstMethodModel::installChosenCopiesOfOneFile_data()
{
    QTest::addColumn<int>("storedBefore");
    QTest::addColumn<QList<int>>("chosen");      // entries of the staged list, -1 one no longer in it
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("notStored");   // "name why"
    QTest::addColumn<QStringList>("taken");       // names stored before
    QTest::addColumn<QStringList>("renamed");     // "name as name"

    QTest::newRow("one of five copies") << 0 << QList<int>{0} << QStringList{QStringLiteral("Stick M0001")} << QStringList{}
        << QStringList{} << QStringList{};
    // The entries are stored in the order chosen and not in the order of the list, which matters
    // once the places run out.
    QTest::newRow("three, in the order chosen") << 0 << QList<int>{4, 0, 2}
        << QStringList{QStringLiteral("Stick M0005"), QStringLiteral("Stick M0001"), QStringLiteral("Stick M0003")} << QStringList{}
        << QStringList{} << QStringList{};
    // 8 stored and 3 chosen with a limit of 10: entries 2 and 3 fill the library, entry 4 is
    // reported as full.
    QTest::newRow("room for two of three") << 8 << QList<int>{2, 3, 4}
        << QStringList{QStringLiteral("Stick M0003"), QStringLiteral("Stick M0004")} << QStringList{QStringLiteral("Stick M0005 full")}
        << QStringList{} << QStringList{};
    QTest::newRow("a full library") << 10 << QList<int>{0, 1} << QStringList{}
        << QStringList{QStringLiteral("Stick M0001 full"), QStringLiteral("Stick M0002 full")} << QStringList{} << QStringList{};
    // Choosing an entry twice stores it once, and the repeat is not reported. The entry that is
    // gone has no name, so its line in the expected list begins with the blank that parts name and
    // reason.
    QTest::newRow("chosen twice, an entry gone") << 0 << QList<int>{1, 1, -1}
        << QStringList{QStringLiteral("Stick M0002")} << QStringList{QStringLiteral(" gone")} << QStringList{} << QStringList{};
    // "Stick M0002" is in the library already, so that entry is stored as "Stick M0002~1" and
    // listed under renamed. "Stick M0001" keeps its name and does not appear there.
    QTest::newRow("a name taken") << 0 << QList<int>{1, 0}
        << QStringList{QStringLiteral("Stick M0002~1"), QStringLiteral("Stick M0001")} << QStringList{}
        << QStringList{QStringLiteral("Stick M0002")} << QStringList{QStringLiteral("Stick M0002 as Stick M0002~1")};
}

void TstMethodModel::installChosenCopiesOfOneFile()
{
    // Copies of one exported method under other names: every entry carries the file's id 7.
    QFETCH(int, storedBefore);
    QFETCH(QList<int>, chosen);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, notStored);
    QFETCH(QStringList, taken);
    QFETCH(QStringList, renamed);
    MethodModel library;
    for (int i = 0; i < storedBefore; ++i)
        QVERIFY(library.saveMethodValues(QStringLiteral("Kept %1").arg(i)));
    for (const QString &name : taken)
        QVERIFY(library.saveMethodValues(name));
    MethodModel m;
    QList<MethodModel *> copies;
    for (int i = 1; i <= 5; ++i) {
        auto *copy = new MethodModel;
        copy->setId(7);
        // Pads the number with zeros to four digits: 1 gives "Stick M0001".
        copy->setMethodName(QStringLiteral("Stick M%1").arg(i, 4, 10, QLatin1Char('0')));
        copies << copy;
    }
    m.appendToMethodList(copies);
    // Is not appended to the list, so its key stands for an entry that has been removed since it
    // was chosen.
    MethodModel gone;
    // The leading 0 is a free slot. It must appear in none of the outcome lists, so the expected
    // data do not mention it.
    QVariantList keys{0};
    for (int entry : chosen)
        keys << (entry < 0 ? gone.entryKey() : m.methods().at(entry)->entryKey());

    const QVariantMap outcome = m.installEntries(keys);
    QCOMPARE(outcome.value(QStringLiteral("stored")).toStringList(), stored);
    // Flattens each map to one text, "name why" here and "name as name" below, so that the lists
    // can be compared with the data row in one step, order included.
    QStringList refused;
    for (const QVariant &v : outcome.value(QStringLiteral("notStored")).toList())
        refused << v.toMap().value(QStringLiteral("name")).toString() + QLatin1Char(' ') + v.toMap().value(QStringLiteral("why")).toString();
    QCOMPARE(refused, notStored);
    QStringList newNames;
    for (const QVariant &v : outcome.value(QStringLiteral("renamed")).toList())
        newNames << v.toMap().value(QStringLiteral("name")).toString() + QStringLiteral(" as ") + v.toMap().value(QStringLiteral("as")).toString();
    QCOMPARE(newNames, renamed);
    // The list goes on showing the names as read.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(m.methods().at(i)->methodName(), QStringLiteral("Stick M%1").arg(i + 1, 4, 10, QLatin1Char('0')));
    // For the row with a taken name this is 0 + 1 + 2 = 3. The sum holds only if refused and
    // repeated entries added nothing.
    QCOMPARE(MethodModel::storedMethodCount(), storedBefore + taken.size() + stored.size());
    for (const QString &name : stored)
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM methodSetupTable WHERE methodName = '%1'").arg(name)), 1);
    // Catches a copy stored under a name that no list mentions. The names taken beforehand begin
    // with "Stick" too and are counted in.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM methodSetupTable WHERE methodName LIKE 'Stick%'")), taken.size() + stored.size());
}

void TstMethodModel::stagedListSavedUnderItsIds()
{
    // two files of two instruments may carry the same method name
    QVERIFY(MethodModel::createTables(QStringLiteral("_temp")));
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("INSERT INTO methodSetupTable_temp (id, methodName, methodPassword) VALUES (5, 'Same', 'clear')")));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO methodSetupTable_temp (id, methodName) VALUES (6, 'Same')")));
    // Ties a titrant setup to id 6 only. With two methods of the same name, the id is all that
    // shows whose setup it is.
    TitrantSetupModel staged;
    staged.setMethodId(6);
    staged.setTitrantName(QStringLiteral("HCl"));
    QVERIFY(staged.storeForMethod(false, QStringLiteral("_temp")));

    MethodModel m;
    m.loadMethodList(QStringLiteral("_temp"));
    QCOMPARE(m.importedMethodCount(), 2);
    // The test itself creates only the "_temp" tables; the list is saved into "_import" all the
    // same. Names are not made unique here as they are in the library, and the ids 5 and 6 are
    // kept.
    QVERIFY(m.saveMethodList(QStringLiteral("_import")));
    QVERIFY(m.saveMethodList(QStringLiteral("_import"))); // again: the same rows, replaced
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM methodSetupTable_import WHERE methodName = 'Same'")), 2);
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM titrantSetupTable_import WHERE methodId = 6")), 1);
    QCOMPARE(text(QStringLiteral("SELECT titrantName FROM titrantSetupTable_import WHERE methodId = 6")), QStringLiteral("HCl"));
    // The clear-text password staged under id 5 is hashed on its way from one set of tables to the
    // other.
    QVERIFY(text(QStringLiteral("SELECT methodPassword FROM methodSetupTable_import WHERE id = 5")).startsWith(QLatin1String("pbkdf2")));
    // A suffix that is not one of those in use is refused instead of creating further tables.
    QVERIFY(!m.saveMethodList(QStringLiteral("_other")));
}

void TstMethodModel::storedConcentrationAndBlank()
{
    MethodModel m;
    // An entered concentration of 50 mM is 50 / 1000 = 0.05 mol/L, the form in which the method's
    // own column keeps it.
    m.titrantSetupModel()->setConcInputMode_manualEntry(50.0f);
    m.titrantSetupModel()->setConcInputMode_Unit(QStringLiteral("mM"));
    QVERIFY(m.saveMethodValues(QStringLiteral("Std")));
    // A method stored with an entered concentration keeps that one (in M) as its results' one.
    QCOMPARE(text(QStringLiteral("SELECT titrantConcentration FROM methodSetupTable WHERE id = %1").arg(m.id())), QStringLiteral("0.05"));
    // Remembers the titrant row's time stamp, to show below that writing a measured concentration
    // does not count as an edit of the setup.
    const QDateTime stamped = QDateTime::fromString(
        text(QStringLiteral("SELECT mupdatedAt FROM titrantSetupTable WHERE methodId = %1").arg(m.id())), Qt::ISODateWithMs);
    // One call writes the concentration to three tables: the method, its titrant setup and its
    // titration setup. The value has as many digits as a float can hold, so a shorter text form
    // would show.
    QVERIFY(m.titrantSetupModel()->updateMethodTable(m.id(), 0.0987654f));
    QCOMPARE(text(QStringLiteral("SELECT titrantConcentration FROM methodSetupTable WHERE id = %1").arg(m.id())), QStringLiteral("0.0987654"));
    QCOMPARE(text(QStringLiteral("SELECT titrantConcentration_Value FROM titrantSetupTable WHERE methodId = %1").arg(m.id())),
             QStringLiteral("0.0987654"));
    QCOMPARE(text(QStringLiteral("SELECT titrantConcentration FROM titrationSetupTable WHERE methodId = %1").arg(m.id())),
             QStringLiteral("0.0987654"));
    QCOMPARE(QDateTime::fromString(text(QStringLiteral("SELECT mupdatedAt FROM titrantSetupTable WHERE methodId = %1").arg(m.id())),
                                   Qt::ISODateWithMs), stamped);
    QCOMPARE(m.titrantSetupModel()->titrantConcentrationValue(), 1.0f); // memory keeps its value
    // The standardised concentration keeps its unit, the standardisation's result unit.
    QCOMPARE(text(QStringLiteral("SELECT titrantConcentration FROM titrantSetupTable WHERE methodId = %1").arg(m.id())), QStringLiteral("M"));
    // With mM as result unit the titrant row keeps the value as given, 98.7654 with its unit,
    // while the other two columns hold 98.7654 / 1000 = 0.0987654 mol/L.
    m.titrantSetupModel()->setResultUnits(QStringLiteral("mM"));
    QVERIFY(m.titrantSetupModel()->updateMethodTable(m.id(), 98.7654f));
    QCOMPARE(text(QStringLiteral("SELECT titrantConcentration FROM titrantSetupTable WHERE methodId = %1").arg(m.id())), QStringLiteral("mM"));
    QCOMPARE(text(QStringLiteral("SELECT titrantConcentration_Value FROM titrantSetupTable WHERE methodId = %1").arg(m.id())),
             QStringLiteral("98.7654"));
    // The method's column (and the titration's copy) in mol/L, as after a save.
    for (const QString &sql : {QStringLiteral("SELECT titrantConcentration FROM methodSetupTable WHERE id = %1"),
                               QStringLiteral("SELECT titrantConcentration FROM titrationSetupTable WHERE methodId = %1")}) {
        // Compared as a number with a tolerance and not as text, because the division may change
        // the last digits of a float.
        const double stored = text(sql.arg(m.id())).toDouble();
        QVERIFY2(qAbs(stored - 0.0987654) < 1e-7, qPrintable(sql + QStringLiteral(": ") + QString::number(stored, 'g', 12)));
    }
    MethodModel reloaded;
    QVERIFY(reloaded.loadFromDb(m.id()));
    // The method was not saved in this mode, so it is switched in memory only.
    // concentrationForResult() must then use the standardised value and convert it from mM to
    // mol/L.
    reloaded.titrantSetupModel()->setConcInputMode(QStringLiteral("Standardization"));
    QVERIFY(qAbs(reloaded.titrantSetupModel()->concentrationForResult() - 0.0987654) < 1e-6);

    // Same pattern for the blank: one call fills a column of the method row and two columns of the
    // titration row.
    QVERIFY(m.titrationSetupModel()->updateMethodTable(m.id(), 0.25f));
    QCOMPARE(text(QStringLiteral("SELECT blankConcentration FROM methodSetupTable WHERE id = %1").arg(m.id())), QStringLiteral("0.25"));
    QCOMPARE(text(QStringLiteral("SELECT blankRequiredValue FROM titrationSetupTable WHERE methodId = %1").arg(m.id())), QStringLiteral("0.25"));
    QCOMPARE(text(QStringLiteral("SELECT blankConcentration FROM titrationSetupTable WHERE methodId = %1").arg(m.id())), QStringLiteral("0.25"));
}

void TstMethodModel::blankConcentrationHandOver()
{
    MethodModel m;
    QVERIFY(m.saveMethodValues(QStringLiteral("Blank")));
    // On a stored method the setter does more than set a member: it passes the value to the
    // titration setup and writes it to the method's row without a save.
    m.setBlankConcentration(0.5f);
    QCOMPARE(m.titrationSetupModel()->blankConcentration(), 0.5f);
    QCOMPARE(text(QStringLiteral("SELECT blankConcentration FROM methodSetupTable WHERE id = %1").arg(m.id())), QStringLiteral("0.5"));
    // Has to come directly before the write it is meant for. The 0.75 then reaches neither the
    // setup nor the row, and both keep 0.5.
    m.suppressNextBlankHandOver();
    m.setBlankConcentration(0.75f);
    QCOMPARE(m.titrationSetupModel()->blankConcentration(), 0.5f);
    QCOMPARE(text(QStringLiteral("SELECT blankConcentration FROM methodSetupTable WHERE id = %1").arg(m.id())), QStringLiteral("0.5"));
    m.setBlankConcentration(0.8f); // the suppression was for one write only
    QCOMPARE(m.titrationSetupModel()->blankConcentration(), 0.8f);
}

void TstMethodModel::avgConcStoredAtOnce()
{
    MethodModel m;
    QVERIFY(m.saveMethodValues(QStringLiteral("Avg")));
    // Watches the signal of the common base class; it must come once for the change, although the
    // setter also writes to the database.
    QSignalSpy changed(m.titrationSetupModel(), &MethodPartModel::valueChanged);
    // No save follows: the setter itself stores the text, so a second model can load it at once.
    m.titrationSetupModel()->setAvgConc(QStringLiteral("0.1023 M"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(text(QStringLiteral("SELECT avgConcentration FROM titrationSetupTable WHERE methodId = %1").arg(m.id())),
             QStringLiteral("0.1023 M"));
    MethodModel loaded;
    QVERIFY(loaded.loadFromDb(m.id()));
    QCOMPARE(loaded.titrationSetupModel()->avgConc(), QStringLiteral("0.1023 M"));
}

void TstMethodModel::avgConcStoreReportsARefusal()
{
    MethodModel m;
    QVERIFY(m.saveMethodValues(QStringLiteral("Avg refused")));
    // Puts a known value in place, so that the final check can tell a kept value from one that was
    // never stored.
    QVERIFY(m.titrationSetupModel()->storeAvgConc(QStringLiteral("1.100")));
    QSqlQuery q;
    // Refuses updates of this table, as a failing database would. storeAvgConc() has to report
    // that by its result, and the row keeps "1.100".
    QVERIFY(q.exec(QStringLiteral("CREATE TRIGGER refuse_avg BEFORE UPDATE ON titrationSetupTable "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    QVERIFY(!m.titrationSetupModel()->storeAvgConc(QStringLiteral("2.200")));
    QVERIFY(q.exec(QStringLiteral("DROP TRIGGER refuse_avg")));
    QCOMPARE(text(QStringLiteral("SELECT avgConcentration FROM titrationSetupTable WHERE methodId = %1").arg(m.id())),
             QStringLiteral("1.100"));
}

void TstMethodModel::resetsAndChangedFlags()
{
    ElectrodeSetupModel e;
    e.setElectrodeType(QStringLiteral("ISE-Titration"));
    e.setElectrodeName(QStringLiteral("F-"));
    e.setResolution(0.1f);
    e.setDirectMeasureUnit(QStringLiteral("mg/L"));
    // The values above differ from the defaults, so each check below shows a real reset. Only the
    // electrode type survives, since it says which kind of setup is being reset.
    e.resetElectrodeValues();
    QCOMPARE(e.electrodeType(), QStringLiteral("ISE-Titration")); // the kind stays
    QCOMPARE(e.electrodeName(), QString());
    QCOMPARE(e.bufferGroup(), QStringLiteral("USA"));
    QCOMPARE(e.resolution(), 0.001f);
    QCOMPARE(e.iseType(), QStringLiteral("Ammonia (NH3)"));
    QCOMPARE(e.significantDigits(), 4);
    QCOMPARE(e.directMeasureUnit(), QStringLiteral("ppm"));

    TitrantSetupModel t;
    // The type passed in decides the units: "pH" gives an end point in pH, "Redox" one in mV.
    t.resetTitrantValues(QStringLiteral("pH"));
    QCOMPARE(t.titrantName(), QStringLiteral("NaOH"));
    QCOMPARE(t.endPoint_Unit(), QStringLiteral("pH"));
    t.resetTitrantValues(QStringLiteral("Redox"));
    QCOMPARE(t.endPoint_Unit(), QStringLiteral("mV"));
    t.resetTitrantValues(QStringLiteral("ISE-MKA"));
    // titrantConcentration() of the titrant setup is the unit as text; the number is in
    // titrantConcentrationValue().
    QCOMPARE(t.titrantConcentration(), QStringLiteral("mg/L"));

    // a setup just loaded carries no change mark; setting the mark signals
    MethodModel m;
    QVERIFY(m.saveMethodValues(QStringLiteral("Flags")));
    // Attached to the titrant setup alone, so the marks set on the electrode and titration setups
    // do not add to its count of 1.
    QSignalSpy spy(m.titrantSetupModel(), &MethodPartModel::valueChanged);
    m.electrodeSetupModel()->setIsElectrodeChanged(true);
    m.titrantSetupModel()->setIsTitrantChanged(true);
    m.titrationSetupModel()->setIsTitrationChanged(true);
    QCOMPARE(spy.count(), 1);
    // Loads into the same model whose marks were just set. The load has to clear them, or data
    // fresh from the database would look edited.
    QVERIFY(m.loadFromDb(m.id()));
    QVERIFY(!m.electrodeSetupModel()->isElectrodeChanged());
    QVERIFY(!m.titrantSetupModel()->isTitrantChanged());
    QVERIFY(!m.titrationSetupModel()->isTitrationChanged());
}

void TstMethodModel::json()
{
    MethodModel m;
    fillMethod(m);
    QVERIFY(m.saveMethodValues(QStringLiteral("Json"), QStringLiteral("pw")));
    const QJsonObject o = m.toJson();
    QCOMPARE(o.value(QStringLiteral("methodName")).toString(), QStringLiteral("Json"));
    // The JSON form carries the digest and not the password entered.
    QVERIFY(o.value(QStringLiteral("methodPassword")).toString().startsWith(QLatin1String("pbkdf2-sha256$")));
    QVERIFY(o.value(QStringLiteral("isPasswordProtected")).toBool());
    const QJsonObject titrant = o.value(QStringLiteral("titrantSetupModel")).toObject();
    // As a double, 0.05f is 0.0500000007..., too far from 0.05 for QCOMPARE. The float must
    // therefore be written as its short decimal form; the same holds for the 0.01 below.
    QCOMPARE(titrant.value(QStringLiteral("titrantConcentrationValue")).toDouble(), 0.05);
    QCOMPARE(titrant.value(QStringLiteral("tMax")).toInt(), 45);
    QCOMPARE(titrant.value(QStringLiteral("titrantName_userDefined")).toString(), QStringLiteral("Ce(IV)"));
    const QJsonObject electrode = o.value(QStringLiteral("electrodeSetupModel")).toObject();
    QVERIFY(electrode.value(QStringLiteral("isElectrodeChanged")).isBool());
    QCOMPARE(electrode.value(QStringLiteral("resolution")).toDouble(), 0.01);
    // objectName comes from QObject and is no part of a method, so it must stay out even where the
    // members are gathered from the properties.
    QVERIFY(!o.contains(QStringLiteral("objectName")));
}

void TstMethodModel::migrateMethodTable()
{
    QSqlQuery q;
    // An older form of the table: fewer columns, and a plain primary key. The three rows add a
    // name used twice, a clear-text password and the reserved method with an empty name.
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE methodSetupTable (id integer primary key, methodName varchar(50),"
                                  " methodPassword varchar(50), mcreatedAt DATETIME, mupdatedAt DATETIME)")));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO methodSetupTable VALUES (3, 'Twice', 'old', NULL, NULL)")));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO methodSetupTable VALUES (4, 'Twice', '', NULL, NULL)")));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO methodSetupTable VALUES (99999, '', '', NULL, NULL)")));

    QVERIFY(MethodModel::migrate(QStringLiteral("1.6")));
    // SQLite keeps the text of the CREATE statement in sqlite_master. AUTOINCREMENT cannot be
    // added to an existing table, so finding it there means that the table was built anew, and the
    // next check that its rows were carried over.
    QVERIFY(text(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'methodSetupTable'")).contains(QLatin1String("AUTOINCREMENT")));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM methodSetupTable")), 3);
    // Names must be unique after the migration, so the second "Twice" gets the first free number.
    QCOMPARE(text(QStringLiteral("SELECT methodName FROM methodSetupTable WHERE id = 4")), QStringLiteral("Twice~1"));
    MethodModel m;
    QVERIFY(m.checkPassword(3, QStringLiteral("old")));
    QVERIFY(text(QStringLiteral("SELECT methodPassword FROM methodSetupTable WHERE id = 3")).startsWith(QLatin1String("pbkdf2")));
    QVERIFY(m.saveMethodValues(QStringLiteral("New")));
    // AUTOINCREMENT gives an id above the largest used so far. The reserved row has 99999, so the
    // next method comes after it.
    QVERIFY(m.id() > 99999);
    // a second run finds nothing more to do
    QVERIFY(MethodModel::migrate(QStringLiteral("1.7")));
    // The three migrated rows and "New": the second run neither dropped nor doubled any.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM methodSetupTable")), 4);
    // A version the migration does not know is refused, whether below or above the known ones.
    QVERIFY(!MethodModel::migrate(QStringLiteral("0.9")));
    QVERIFY(!MethodModel::migrate(QStringLiteral("1.8")));
}

void TstMethodModel::migrateSetupTables()
{
    QSqlQuery q;
    // An old titration table with a single value column. The setup's other columns are missing
    // until the migration.
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE titrationSetupTable (id integer primary key autoincrement,"
                                  " resultUnits varchar(30), methodId integer)")));
    QVERIFY(q.exec(QStringLiteral("INSERT INTO titrationSetupTable (resultUnits, methodId) VALUES ('g/L', 12)")));
    QVERIFY(TitrationSetupModel::migrate(QStringLiteral("1.5")));
    TitrationSetupModel s;
    QVERIFY(s.loadForMethod(12));
    QCOMPARE(s.resultUnits(), QStringLiteral("g/L"));
    // servingUnit did not exist in the old table, so storing and reading it back shows that the
    // migration added the column. The older value "g/L" has to be readable beside it.
    s.setServingUnit(QStringLiteral("mL"));
    QVERIFY(s.storeForMethod(true));
    QCOMPARE(text(QStringLiteral("SELECT servingUnit FROM titrationSetupTable WHERE methodId = 12")), QStringLiteral("mL"));
    // missing tables are created later, not by the migration
    QVERIFY(ElectrodeSetupModel::migrate(QStringLiteral("1.3")));
    QVERIFY(TitrantSetupModel::migrate(QStringLiteral("1.1")));
    // An unknown version is refused even though there is no table to migrate, so this refusal
    // differs from the success that a missing table gives.
    QVERIFY(!TitrantSetupModel::migrate(QStringLiteral("2.0")));
}

// Runs the tests with a QCoreApplication, as no window system is needed here. The .moc file has to
// be included after the class, because Q_OBJECT is used in a source file and not in a header.
QTEST_GUILESS_MAIN(TstMethodModel)
#include "tst_methodmodel.moc"
