// The program's start-up in a fresh sandbox root against the simulated slave, the real main
// window on top: the first-run wizard clicked through while the settings table is read after
// each step (what is stored when), a relaunch of the language selector after step 4, then a
// rinse on the burette page whose end reaches the page through the start-up's connections.

#include "appstartup.h"
#include "datamanagerbase.h"
#include "languageselector.h"
#include "qmlerrorguard.h"
#include "sandboxfixture.h"
#include "slavesimharness.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

struct Stored
{
    QString language;
    int dateFormat = -1;
    int temperatureFormat = -1;
    QString instrumentName;
    int buretteSize = -1;
    QString installationDate;
    bool isDataUpdated = false;
};

Stored stored()
{
    Stored s;
    QSqlQuery q(QStringLiteral("SELECT language, dateFormat_Index, temperatureFormat_Index, instrumentName, "
                               "buretteSize, installationDate, isDataUpdated FROM setupTable"));
    if (q.next()) {
        s.language = q.value(0).toString();
        s.dateFormat = q.value(1).toInt();
        s.temperatureFormat = q.value(2).toInt();
        s.instrumentName = q.value(3).toString();
        s.buretteSize = q.value(4).toInt();
        s.installationDate = q.value(5).toString();
        s.isDataUpdated = q.value(6).toInt() != 0;
    }
    return s;
}

} // namespace

class tst_FirstRunStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wizardStoresEachSettingAtItsStep();
    void rinseEndReachesTheBurettePage();

private:
    QObject *page(const char *name) const;
    void click(QObject *page, const char *button) const;

    std::unique_ptr<SandboxFixture> m_sandbox;
    std::unique_ptr<SlaveSimHarness> m_simulator;
    std::unique_ptr<AppStartup> m_startup;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QObject *m_window = nullptr;
};

QObject *tst_FirstRunStartup::page(const char *name) const
{
    return m_window->findChild<QObject *>(QLatin1String(name));
}

// What a tap on one of the page's buttons emits.
void tst_FirstRunStartup::click(QObject *p, const char *button) const
{
    QObject *b = p ? p->findChild<QObject *>(QLatin1String(button)) : nullptr;
    QVERIFY2(b, button);
    QVERIFY(QMetaObject::invokeMethod(b, "clicked"));
}

void tst_FirstRunStartup::initTestCase()
{
    QmlErrorGuard::install();
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
    m_simulator = std::make_unique<SlaveSimHarness>(m_sandbox->root());
    QVERIFY(m_simulator->start({QStringLiteral("--time-scale"), QStringLiteral("40")}));
    AppStartup::selectStyle();
    m_startup = std::make_unique<AppStartup>();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    QVERIFY(m_startup->run(*m_engine));
    m_window = m_startup->mainWindow();
    QVERIFY(m_window);
    // A new instrument: idle time after the first frame makes the wizard's pages too.
    QObject *registry = m_window->property("pageRegistry").value<QObject *>();
    QVERIFY(registry);
    QTRY_VERIFY_WITH_TIMEOUT(registry->property("idleCreationDone").toBool(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_startup->dataManager()->property("mfgSerialNum").toString(),
                              QStringLiteral("VT2026000417"), 20000);
}

void tst_FirstRunStartup::cleanupTestCase()
{
    m_engine.reset();
    m_simulator->stop();
    QVERIFY2(QmlErrorGuard::errors().isEmpty(), qPrintable(QmlErrorGuard::errors().join('\n')));
}

void tst_FirstRunStartup::wizardStoresEachSettingAtItsStep()
{
    QObject *stack = page("setupStack");
    QVERIFY(stack);
    QVERIFY(stack->property("visible").toBool());
    QCOMPARE(stack->property("currentItem").value<QObject *>(), page("Welcome01"));
    QCOMPARE(stored().isDataUpdated, false);
    QVERIFY(QMetaObject::invokeMethod(page("Welcome01")->property("setupButton").value<QObject *>(), "clicked"));

    // Step 1: the language is stored at once, and a new start comes up in it.
    QObject *languagePage = page("Setup02")->property("languagePage").value<QObject *>();
    QVERIFY(QMetaObject::invokeMethod(languagePage, "setCurrentLanguage", Q_ARG(QVariant, QStringLiteral("Français"))));
    click(page("Setup02"), "nextButton");
    QCOMPARE(stored().language, QStringLiteral("Français"));

    // Steps 2 and 3: the date format is only set.
    click(page("Setup03"), "nextButton");
    page("Setup04")->setProperty("position", 3);
    click(page("Setup04"), "nextButton");
    QCOMPARE(stored().dateFormat, 0);
    // Step 4 stores it with the time.
    click(page("Setup05"), "nextButton");
    QCOMPARE(stored().dateFormat, 3);
    {
        LanguageSelector relaunched;
        QCOMPARE(relaunched.currentCatalog(), QStringLiteral("French"));
    }

    // Steps 5 and 6: unit and name wait for the burette step.
    page("Setup06")->setProperty("position", 1);
    click(page("Setup06"), "nextButton");
    page("Setup07")->setProperty("insValue", QStringLiteral("Bench 7"));
    click(page("Setup07"), "nextButton");
    QCOMPARE(stored().temperatureFormat, 0);
    QCOMPARE(stored().instrumentName, QString());
    for (const char *name : {"Setup08", "Setup_TBD01", "Setup_TBD02", "Setup_TBD03", "Setup_TBD04", "Setup_TBD05"})
        click(page(name), "nextButton");
    QObject *sizeStep = page("Setup_BuretteSize");
    QCOMPARE(stack->property("currentItem").value<QObject *>(), sizeStep);

    // Step 13: a size stores everything set so far.
    QObject *sizeRow = sizeStep->property("buretteSizeButton").value<QObject *>();
    QVERIFY(QMetaObject::invokeMethod(sizeRow, "itemSelected", Q_ARG(int, 2), Q_ARG(QString, QStringLiteral("50 mL"))));
    Stored s = stored();
    QCOMPARE(s.buretteSize, 50);
    QCOMPARE(s.temperatureFormat, 1);
    QCOMPARE(s.instrumentName, QStringLiteral("Bench 7"));
    QCOMPARE(s.installationDate, QString());

    // Next sets the installation date; Finish stores it with the flag.
    click(sizeStep, "nextButton");
    QCOMPARE(stored().installationDate, QString());
    click(page("Setup10"), "finishButton");
    s = stored();
    QVERIFY(s.isDataUpdated);
    QVERIFY(!s.installationDate.isEmpty());
    QTRY_VERIFY(!stack->property("visible").toBool());
    QVERIFY(page("titrationStack")->property("visible").toBool());
}

void tst_FirstRunStartup::rinseEndReachesTheBurettePage()
{
    QObject *burette = page("Burette");
    QVERIFY(burette);
    m_startup->dataManager()->setProperty("rinseCycles", 2);
    const int mark = m_simulator->mark();
    QVERIFY(QMetaObject::invokeMethod(burette->property("rinseButton").value<QObject *>(), "clicked"));
    QCOMPARE(burette->property("rinseState").toInt(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(burette->property("rinseState").toInt(), 0, 30000);
    QCOMPARE(burette->property("dispenseState").toInt(), 0);
    QStringList motions;
    for (const QString &c : m_simulator->commandsSince(mark)) {
        if (c == QLatin1String("BES") || c == QLatin1String("BHS"))
            motions << c;
    }
    if (motions.value(0) == QLatin1String("BHS") && motions.size() == 5)
        motions.removeFirst();
    QCOMPARE(motions, QStringList({"BES", "BHS", "BES", "BHS"}));
    QCOMPARE(m_startup->dataManager()->property("rinseCycles").toInt(), 2);
}

int main(int argc, char **argv)
{
    AppStartup::prepareProcess();
    QApplication app(argc, argv);
    tst_FirstRunStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_firstrunstartup.moc"
