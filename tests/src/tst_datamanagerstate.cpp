#include "clock.h"
#include "databaseconnection.h"
#include "datamanagerbase.h"
#include "sandboxfixture.h"

#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// The data manager's flags and loaders that the pages read after a call: the standardisation
// flag and the other page state that the data manager derives from the stored records.
class tst_DataManagerState : public QObject
{
    Q_OBJECT

    std::unique_ptr<SandboxFixture> m_sandbox;
    DataManagerBase *m_dm = nullptr;

    static bool exec(const QString &sql)
    {
        QSqlQuery q;
        if (!q.exec(sql)) {
            qWarning() << sql << q.lastError().text();
            return false;
        }
        return true;
    }

private slots:
    void init()
    {
        Clock::setFixed(QDateTime(QDate(2026, 12, 21), QTime(14, 5, 0)));
        m_sandbox = std::make_unique<SandboxFixture>();
        QVERIFY(m_sandbox->isValid());
        QVERIFY(DatabaseConnection::open());
        m_dm = DataManagerBase::dmPtr();
    }
    void cleanup()
    {
        DataManagerBase::destroyInstance();
        m_dm = nullptr;
        DatabaseConnection::close();
        m_sandbox.reset();
        Clock::clearFixed();
    }

    void standardizedFetch_data();
    void standardizedFetch();
    void standardizedFetchResetsForAnotherMethod();
};

void tst_DataManagerState::standardizedFetch_data()
{
    QTest::addColumn<QString>("runUpdatedAt");     // empty: no standardisation run
    QTest::addColumn<QString>("titrantUpdatedAt"); // empty: no titrant row
    QTest::addColumn<bool>("standardised");
    QTest::newRow("run after the titrant's change") << "2026-12-11T10:00:00.000" << "2026-12-10T09:00:00.000" << true;
    QTest::newRow("run before the titrant's change") << "2026-12-09T10:00:00.000" << "2026-12-10T09:00:00.000" << false;
    QTest::newRow("no titrant row") << "2026-12-09T10:00:00.000" << "" << true;
    QTest::newRow("no standardisation run") << "" << "2026-12-10T09:00:00.000" << false;
}

void tst_DataManagerState::standardizedFetch()
{
    QFETCH(QString, runUpdatedAt);
    QFETCH(QString, titrantUpdatedAt);
    QFETCH(bool, standardised);
    // Another method's standardisation and method 7's titration run do not count.
    QVERIFY(exec("INSERT INTO titrationTable (titrationType, methodId, mcreatedAt, mupdatedAt) VALUES "
                 "('Titration', 7, '2026-12-12T10:00:00.000', '2026-12-12T10:00:00.000'),"
                 " ('Standardization', 8, '2026-12-12T10:00:00.000', '2026-12-12T10:00:00.000')"));
    if (!runUpdatedAt.isEmpty())
        QVERIFY(exec(QStringLiteral("INSERT INTO titrationTable (titrationType, methodId, mcreatedAt, mupdatedAt) "
                                    "VALUES ('Standardization', 7, '%1', '%1')").arg(runUpdatedAt)));
    QVERIFY(exec("DELETE FROM titrantSetupTable WHERE methodId = 7"));
    if (!titrantUpdatedAt.isEmpty())
        QVERIFY(exec(QStringLiteral("INSERT INTO titrantSetupTable (methodId, mupdatedAt) VALUES (7, '%1')")
                         .arg(titrantUpdatedAt)));

    QVERIFY(!m_dm->isStandardizedVal());
    QSignalSpy changed(m_dm, &DataManagerBase::valueChanged);
    QVERIFY(QMetaObject::invokeMethod(m_dm, "getStandardizedFetch", Q_ARG(int, 7)));
    QCOMPARE(m_dm->isStandardizedVal(), standardised);
    QCOMPARE(m_dm->property("isStandardizedVal").toBool(), standardised);
    QCOMPARE(changed.count(), standardised ? 1 : 0);
}

void tst_DataManagerState::standardizedFetchResetsForAnotherMethod()
{
    QVERIFY(exec("INSERT INTO titrationTable (titrationType, methodId, mcreatedAt, mupdatedAt) VALUES "
                 "('Standardization', 7, '2026-12-12T10:00:00.000', '2026-12-12T10:00:00.000')"));
    m_dm->getStandardizedFetch(7);
    QVERIFY(m_dm->isStandardizedVal());
    // A method without a standardisation clears the flag again.
    QSignalSpy changed(m_dm, &DataManagerBase::valueChanged);
    m_dm->getStandardizedFetch(8);
    QVERIFY(!m_dm->isStandardizedVal());
    QCOMPARE(changed.count(), 1);
    // A broken table reads as not standardised.
    m_dm->getStandardizedFetch(7);
    QVERIFY(m_dm->isStandardizedVal());
    QVERIFY(exec("DROP TABLE titrationTable"));
    m_dm->getStandardizedFetch(7);
    QVERIFY(!m_dm->isStandardizedVal());
}

QTEST_GUILESS_MAIN(tst_DataManagerState)
#include "tst_datamanagerstate.moc"
