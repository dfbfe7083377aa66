// The factory reset that keeps the methods, as the progress page runs it (methods backed up,
// settings table dropped, database wiped), then the next start of the program: the first-run
// wizard on the emptied settings and both methods back.
#include "datamanagerbase.h"
#include "databaseconnection.h"
#include "methodmodel.h"
#include "programrun.h"
#include "qmlerrorguard.h"
#include "resourcemanager.h"
#include "sandboxfixture.h"
#include "setupmodel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

class TstFactoryReset : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void keptMethodsComeBackOnTheWizard();

private:
    QString startProgram();
    QVariant scalar(const QString &sql);

    std::unique_ptr<SandboxFixture> m_sandbox;
};

void TstFactoryReset::initTestCase()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    QVERIFY(DatabaseConnection::open());
    DataManagerBase::dmPtr();
    ResourceManager::rmPtr();
}

QString TstFactoryReset::startProgram()
{
    return ProgramRun::startAndStop(QStringLiteral(VANTREL_PROGRAM), *m_sandbox);
}

QVariant TstFactoryReset::scalar(const QString &sql)
{
    return ProgramRun::scalar(*m_sandbox, sql);
}

void TstFactoryReset::keptMethodsComeBackOnTheWizard()
{
    DataManagerBase *dm = DataManagerBase::dmPtr();
    SetupModel *setup = dm->setupModel();
    setup->setIsDataUpdated(true);
    setup->setInstrumentName(QStringLiteral("Bench 9"));
    setup->setSetupValues();
    MethodModel *method = dm->methodModel();
    for (const QString &name : {QStringLiteral("Kept acid"), QStringLiteral("Kept base")}) {
        method->newTitration();
        QVERIFY(method->saveMethodValues(name, QString()));
    }

    // The reset's steps, in the page's order.
    ResourceManager *rm = ResourceManager::rmPtr();
    QVERIFY(rm->backupMethods());
    setup->resetSetupValues();
    rm->wipeDatabase();
    QCOMPARE(QDir(m_sandbox->path("/var/Vantrel/methods_backup")).entryList({"*.json"}).size(), 2);
    QVERIFY(!QFile::exists(m_sandbox->path("/var/Vantrel/database_backup.json")));
    DatabaseConnection::close();

    const QString log = startProgram();
    QVERIFY2(log.contains("entering the event loop"), qPrintable(log));
    for (const QString &line : log.split('\n'))
        QVERIFY2(!QmlErrorGuard::isQmlError(line), qPrintable(line));
    // A new settings row: the wizard stays on screen.
    QVERIFY2(log.contains("settings are not loaded"), qPrintable(log));
    QCOMPARE(scalar("SELECT isDataUpdated FROM setupTable").toInt(), 0);
    QCOMPARE(scalar("SELECT instrumentName FROM setupTable").toString(), QString());
    QCOMPARE(scalar("SELECT COUNT(*) FROM methodSetupTable WHERE methodName IN ('Kept acid', 'Kept base')").toInt(), 2);
    QVERIFY(QDir(m_sandbox->path("/var/Vantrel/methods_backup")).entryList({"*.json"}).isEmpty());
}

QTEST_GUILESS_MAIN(TstFactoryReset)
#include "tst_factoryreset.moc"
