// The data manager's method members against a real database: the current method at
// start-up, reloading a method, the method lists and copying a standardisation.
#include "clock.h"
#include "databaseconnection.h"
#include "datamanagerbase.h"
#include "electrodesetupmodel.h"
#include "methodmodel.h"
#include "sandboxfixture.h"
#include "titrantsetupmodel.h"
#include "setupmodel.h"
#include "titrationsetupmodel.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// The data manager is not created in init, so a test can set the clock or store methods before the
// first dmPtr() call plays the part of a program start.
class TstDataManagerMethods : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstStartCreatesReservedMethod();
    void startupMethod_data();
    void startupMethod();
    void reInitializeMethodModel();
    void methodLists();
    void copyStandardization();
    void parametersForTheCore();

private:
    int saveMethod(const QString &name, const QString &electrodeType = QStringLiteral("pH"));
    std::unique_ptr<SandboxFixture> m_sandbox;
};

// A failed check here makes Qt Test skip the test function, so no test runs without its sandbox
// and open database.
void TstDataManagerMethods::init()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    QVERIFY(DatabaseConnection::open());
}

// The data manager is destroyed while its database is still open. The clock is released here
// because some tests fix it and would otherwise pass their date on.
void TstDataManagerMethods::cleanup()
{
    DataManagerBase::destroyInstance();
    DatabaseConnection::close();
    m_sandbox.reset();
    Clock::clearFixed();
}

// Stores a method through a model of its own, so the data manager's current method and its count
// stay as they were until it reloads. Gives the new id, or -1 if the save fails.
int TstDataManagerMethods::saveMethod(const QString &name, const QString &electrodeType)
{
    MethodModel m;
    m.electrodeSetupModel()->setElectrodeType(electrodeType);
    if (!m.saveMethodValues(name))
        return -1;
    return m.id();
}

void TstDataManagerMethods::firstStartCreatesReservedMethod()
{
    DataManagerBase *dm = DataManagerBase::dmPtr();
    QCOMPARE(dm->methodModel()->id(), int(MethodModel::ReservedId));
    QVERIFY(MethodModel::exists(MethodModel::ReservedId));
    // The reserved method has a row, but it is neither counted nor listed.
    QCOMPARE(dm->methodCount(), 0);
    QVERIFY(dm->methods().isEmpty());
    // Compares pointers: the data manager hands out the method's own electrode part, not a copy of
    // it.
    QCOMPARE(dm->electrodeSetupModel(), dm->methodModel()->electrodeSetupModel());
    QCOMPARE(dm->electrodeSetupModel()->methodId(), int(MethodModel::ReservedId));

    // a restored backup of an older release keeps a clear-text password: the next start
    // replaces it by its digest
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("INSERT INTO methodSetupTable (id, methodName, methodPassword) VALUES (12, 'Old', 'open sesame')")));
    // The replacement happens at start-up, so the instance must be destroyed and made again. The
    // old dm pointer is invalid from here on and is set anew; the query keeps working because the
    // database stays open.
    DataManagerBase::destroyInstance();
    dm = DataManagerBase::dmPtr();
    QVERIFY(q.exec(QStringLiteral("SELECT methodPassword FROM methodSetupTable WHERE id = 12")) && q.next());
    // Only the prefix of the stored text is checked; the next check shows that the original
    // password still matches it.
    QVERIFY(q.value(0).toString().startsWith(QLatin1String("pbkdf2-sha256$")));
    QVERIFY(dm->methodModel()->checkPassword(12, QStringLiteral("open sesame")));
}

void TstDataManagerMethods::startupMethod_data()
{
    QTest::addColumn<QString>("current");  // what setup.currentMethodId names
    QTest::addColumn<QString>("expected");
    QTest::newRow("a stored method") << "older" << "older";
    QTest::newRow("a deleted method: the most recently updated") << "deleted" << "newer";
    QTest::newRow("the reserved method: the most recently updated") << "reserved" << "newer";
}

// Plays two program starts: the first instance stores which method is current, the second has to
// find its method from the database.
void TstDataManagerMethods::startupMethod()
{
    QFETCH(QString, current);
    QFETCH(QString, expected);
    // The two methods are saved a day apart, so the most recently updated one is clearly the
    // newer.
    Clock::setFixed(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    const int older = saveMethod(QStringLiteral("Older"), QStringLiteral("Redox"));
    Clock::setFixed(QDateTime(QDate(2026, 12, 2), QTime(9, 0)));
    const int newer = saveMethod(QStringLiteral("Newer"));
    QVERIFY(older > 0 && newer > 0);
    // No method is stored under 4711, so this id acts as one whose method has been deleted.
    const QMap<QString, int> ids{{"older", older}, {"newer", newer}, {"deleted", 4711},
                                 {"reserved", int(MethodModel::ReservedId)}};

    DataManagerBase *dm = DataManagerBase::dmPtr();
    dm->setupModel()->setCurrentMethodId(ids.value(current));
    // Writes the setup to the database. Without this step the chosen id would be lost with the
    // first instance.
    dm->setupModel()->setSetupValues();
    DataManagerBase::destroyInstance();

    dm = DataManagerBase::dmPtr();
    QCOMPARE(dm->methodModel()->id(), ids.value(expected));
    // After falling back to another method, the setup must name that method too, not the id that
    // was not found.
    QCOMPARE(dm->setupModel()->currentMethodId(), ids.value(expected));
    // The two methods differ in electrode type, which shows that the method's parts were loaded
    // along with its id.
    QCOMPARE(dm->electrodeSetupModel()->electrodeType(),
             expected == QLatin1String("older") ? QStringLiteral("Redox") : QStringLiteral("pH"));
    QCOMPARE(dm->methodCount(), 2);
}

void TstDataManagerMethods::reInitializeMethodModel()
{
    DataManagerBase *dm = DataManagerBase::dmPtr();
    const int id = saveMethod(QStringLiteral("Redox method"), QStringLiteral("Redox"));
    QCOMPARE(dm->methodCount(), 0); // storing does not recount

    // The spies are made after the save and just before the reload, so they record what the reload
    // sends. The third one watches a part model, whose signal is declared in the base class
    // MethodPartModel.
    QSignalSpy dmChanged(dm, &DataManagerBase::valueChanged);
    QSignalSpy methodChanged(dm->methodModel(), &MethodModel::valueChanged);
    QSignalSpy titrationChanged(dm->titrationSetupModel(), &MethodPartModel::valueChanged);
    dm->reInitializeMethodModel(id);
    QCOMPARE(dm->methodModel()->id(), id);
    QCOMPARE(dm->methodModel()->methodName(), QStringLiteral("Redox method"));
    QCOMPARE(dm->electrodeSetupModel()->electrodeType(), QStringLiteral("Redox"));
    QCOMPARE(dm->setupModel()->currentMethodId(), id);
    // Reloading also counts the methods again, so the 0 from before becomes 1.
    QCOMPARE(dm->methodCount(), 1);
    // The number of signals is left open; at least one from each object is what the test asks for.
    QVERIFY(dmChanged.count() >= 1);
    QVERIFY(methodChanged.count() >= 1);
    QVERIFY(titrationChanged.count() >= 1);

    dm->reInitializeMethodModel(5555); // unknown: the current method stays
    QCOMPARE(dm->methodModel()->id(), id);
}

void TstDataManagerMethods::methodLists()
{
    DataManagerBase *dm = DataManagerBase::dmPtr();
    Clock::setFixed(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    const int a = saveMethod(QStringLiteral("A"));
    Clock::setFixed(QDateTime(QDate(2026, 12, 3), QTime(9, 0)));
    const int b = saveMethod(QStringLiteral("B"), QStringLiteral("ISE-MKA"));

    // Tells the two list calls apart: getMethodsFromDB() refreshes the list without a signal,
    // getMethodLogListFromDB() sends valueChanged once.
    QSignalSpy changed(dm, &DataManagerBase::valueChanged);
    dm->getMethodsFromDB();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(dm->methodCount(), 2);
    // Newest first: B was saved on 3 December, A on 1 December.
    QCOMPARE(dm->methods().at(0)->id(), b);
    QCOMPARE(dm->methods().at(1)->id(), a);

    dm->getMethodLogListFromDB();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(dm->methodLogList().size(), 2);
    // Each listed method brings its own electrode part, so the newest entry shows the type of B.
    QCOMPARE(dm->methodLogList().at(0)->electrodeSetupModel()->electrodeType(), QStringLiteral("ISE-MKA"));
    QVERIFY(dm->methodModel()->deleteRow(a));
    // Loading the log list updates the method count as well: with A deleted it goes from 2 to 1.
    dm->getMethodLogListFromDB();
    QCOMPARE(dm->methodCount(), 1);
}

void TstDataManagerMethods::copyStandardization()
{
    DataManagerBase *dm = DataManagerBase::dmPtr();
    dm->copyStandardization(1, 2); // no stored run yet: nothing happens
    QSqlQuery q;
    QVERIFY(q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS titrationTable (id integer PRIMARY KEY AUTOINCREMENT, titrationType varchar(30),"
                                  " titrationDateTime varchar(30), methodName varchar(50), titrantName varchar(50),"
                                  " titrantPercentage float, sensorName varchar(50), cycleno integer, methodId integer,"
                                  " mcreatedAt DATETIME, mupdatedAt DATETIME)")));
    // Method 1 gets two standardisations and a later titration. The copy must take the newer
    // standardisation and pass over the titration, although that is the latest row.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO titrationTable (titrationType, titrantName, methodId, mcreatedAt) VALUES"
                                  " ('Standardization', 'old', 1, '2026-12-01T09:00:00.000'),"
                                  " ('Standardization', 'new', 1, '2026-12-02T09:00:00.000'),"
                                  " ('Titration', 'run', 1, '2026-12-03T09:00:00.000')")));
    dm->copyStandardization(1, 2);
    QVERIFY(q.exec(QStringLiteral("SELECT titrantName, mcreatedAt, titrationType FROM titrationTable WHERE methodId = 2")));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QStringLiteral("new"));
    // The copy keeps the creation time of its source and does not get the time of copying.
    QCOMPARE(q.value(1).toString(), QStringLiteral("2026-12-02T09:00:00.000"));
    QVERIFY(!q.next());
    dm->copyStandardization(3, 2); // nothing to copy
    QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM titrationTable")));
    QVERIFY(q.next());
    // Three rows were inserted and one copied. Method 3 has no standardisation, so the last call
    // adds nothing and the copy made for method 2 stays.
    QCOMPARE(q.value(0).toInt(), 4);
}

// The settings are texts and numbers in two models. The core's getters turn the texts into numbers
// and choose the model by device mode, so each mode set below changes what the same getters
// return.
void TstDataManagerMethods::parametersForTheCore()
{
    DataManagerBase *dm = DataManagerBase::dmPtr();
    TitrationSetupModel *titration = dm->titrationSetupModel();
    TitrantSetupModel *titrant = dm->titrantSetupModel();
    titration->setTitrationTechnique(QStringLiteral("Preset End Pt."));
    titration->setTitrationProcessControl(QStringLiteral("User Defined"));
    titration->setNoOfEndPoints(3);
    titration->setEndPointValues(4.5f);
    titration->setEndPointValues_Third(8.2f);
    titration->setPreDoseTitrantVolume(1.5f);
    titration->setMaxTotalTitrantVolume(25.0f);
    titration->setDeltaE(12.0f);
    titration->setTMax(40);
    titration->setStirSpeed(QStringLiteral("Very Fast"));
    titrant->setStandTechnique(QStringLiteral("Equivalence Pt."));
    titrant->setStandProcessControl(QStringLiteral("Quick"));
    titrant->setNoOfEndPoints(2);
    titrant->setEndPointsValueSecond(9.1f);
    titrant->setMaxTotalVolume(15.0f);
    titrant->setStirSpeed(QStringLiteral("Slow"));

    // the core reads the method through its own view of the data manager
    const DataManager *core = DataManager::instance();
    // Both pointers must lead to one object, or the core would not see the settings made above.
    QCOMPARE(core, static_cast<DataManager *>(dm));

    dm->setDeviceMode(QStringLiteral("Titration"));
    // "Preset End Pt." becomes 0, "User Defined" 3 and "Very Fast" 5.
    QCOMPARE(core->getTitrationTechnique(), 0);
    QCOMPARE(core->getTitrationProcessCtrl(), 3);
    QCOMPARE(core->getNoOfEndpoints(), 3);
    QCOMPARE(core->getEndpointValue_First(), 4.5f);
    QCOMPARE(core->getEndpointValue_Third(), 8.2f);
    QCOMPARE(core->getPreDoseTitrantVolume(), 1.5f);
    QCOMPARE(core->getTitratrationOrStandardardizationMaxVolmL(), 25.0f);
    QCOMPARE(core->getDeltaE(), 12.0f);
    QCOMPARE(core->gettMax(), 40);
    QCOMPARE(core->getIndexOfStirSpeed(), 5);
    // a blank run: one end point, no pre-dose, Careful
    dm->setBlankTitrationMode(true);
    // Blank mode overrides the settings without changing them: 3 end points read as 1, a pre-dose
    // of 1.5 as 0, and process control 3 as 2.
    QCOMPARE(core->getNoOfEndpoints(), 1);
    QCOMPARE(core->getPreDoseTitrantVolume(), 0.0f);
    QCOMPARE(core->getTitrationProcessCtrl(), 2);
    dm->setBlankTitrationMode(false);
    dm->electrodeSetupModel()->setElectrodeType(QStringLiteral("ISE-MKA"));
    dm->electrodeSetupModel()->setIseType(QStringLiteral("Calcium (Ca2+)"));
    // With an ISE-MKA electrode the technique is 3, although the technique text set above still
    // says "Preset End Pt.".
    QCOMPARE(core->getTitrationTechnique(), 3);
    QCOMPARE(core->getElectrode(), 3);

    dm->setDeviceMode(QStringLiteral("Standardization"));
    // Now the titrant's texts count: "Equivalence Pt." gives 1 and "Quick" gives 1. The electrode
    // is still ISE-MKA, but that changes the technique in Titration mode only.
    QCOMPARE(core->getTitrationTechnique(), 1);
    QCOMPARE(core->getTitrationProcessCtrl(), 1);
    QCOMPARE(core->getNoOfEndpoints(), 2);
    QCOMPARE(core->getEndpointValue_Third(), 9.1f); // the titrant's second
    QCOMPARE(core->getTitratrationOrStandardardizationMaxVolmL(), 15.0f);
    QCOMPARE(core->getIndexOfStirSpeed(), 2);

    dm->setDeviceMode(QStringLiteral("Measurement"));
    // In Measurement mode the getters do not share one fallback: end points and delta E give -999,
    // the maximum volume and the technique 0.
    QCOMPARE(core->getNoOfEndpoints(), -999);
    QCOMPARE(core->getDeltaE(), -999.0f);
    QCOMPARE(core->getTitratrationOrStandardardizationMaxVolmL(), 0.0f);
    QCOMPARE(core->getIndexOfStirSpeed(), 2); // any mode but Titration: the titrant's
    QCOMPARE(core->getTitrationTechnique(), 0);
}

QTEST_GUILESS_MAIN(TstDataManagerMethods)
#include "tst_datamanagermethods.moc"
