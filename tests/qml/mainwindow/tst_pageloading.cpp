// The main window's page loading, with stand-in context objects: the home page and the side bar
// at load, the first-run wizard only on an instrument that is not set up, every other page in
// idle time after the first frame, and every registry name reachable at any time (a page asked
// for before idle time has made it is made at once) from a test, a page and a back-end event.

#include "mainwindowfixture.h"

#include <QApplication>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QtTest>

namespace {

const QStringList wizardPages{
    "welcome01", "setup02", "setup03", "setup04", "setup05", "setup06", "setup07", "setup08", "setupTBD01",
    "setupTBD02", "setupTBD03", "setupTBD04", "setupTBD05", "setUpBuretteSize", "setUpBuretteSizeDatePage",
    "setup09", "setup10"};

// Pages nothing on the home screen needs.
const QStringList laterPages{
    "titrationProcessStack", "titrantStandardizationProcessStack", "electrodeCalibrationProcessStack",
    "startTitrationFullscreen", "titration06", "titrationSummaryPage", "titration21", "log01", "settings01",
    "burette01", "measure01", "inputPanel", "exportImportErrorPopUp", "processDestroyConfirmationPopup",
    "tips", "titration05"};

QStringList names(QObject *registry)
{
    QStringList list;
    QMetaObject::invokeMethod(registry, "names", Q_RETURN_ARG(QStringList, list));
    return list;
}

// The page of a registry name if it is made (asking makes nothing).
QObject *madePage(QObject *registry, const QString &name)
{
    QObject *page = nullptr;
    QMetaObject::invokeMethod(registry, "madePage", Q_RETURN_ARG(QObject *, page), Q_ARG(QString, name));
    return page;
}

bool made(QObject *registry, const QString &name)
{
    return madePage(registry, name) != nullptr;
}

} // namespace

class tst_PageLoading : public QObject
{
    Q_OBJECT

private slots:
    void homeAtLoadOtherPagesInIdleTime_data();
    void homeAtLoadOtherPagesInIdleTime();
    void everyNameReachableBeforeAndAfterIdleCreation();
    void aPageAskedForEarlyIsMadeAtOnce_data();
    void aPageAskedForEarlyIsMadeAtOnce();
    void keyboardPanelWhenATextFieldTakesTheFocus();
    void aFirstPageMadeLateGoesUnderWhatWasPushed();
    void aProcessMakesOnlyWhatItUses();
    void theTitrantProcessMakesOnlyWhatItUses_data();
    void theTitrantProcessMakesOnlyWhatItUses();
    void askingWhichPageIsShownMakesNoPage_data();
    void askingWhichPageIsShownMakesNoPage();
    void pagesMadeInSlicesAreAsPagesMadeAtOnce();
};

void tst_PageLoading::homeAtLoadOtherPagesInIdleTime_data()
{
    QTest::addColumn<bool>("setUp");
    QTest::newRow("new instrument (or after a factory reset)") << false;
    QTest::newRow("set-up instrument") << true;
}

void tst_PageLoading::homeAtLoadOtherPagesInIdleTime()
{
    QFETCH(bool, setUp);
    MainWindowFixture f;
    f.lazy = true;
    f.fakes.setup.isDataUpdated = setUp;
    QVERIFY(f.load());
    QObject *registry = f.registry();
    QVERIFY(registry);

    // At load: what the first screen shows.
    QVERIFY(made(registry, "titration01"));
    QVERIFY(made(registry, "sideBar"));
    QCOMPARE(made(registry, "welcome01"), !setUp);
    for (const QString &name : laterPages)
        QVERIFY2(!made(registry, name), qPrintable(name));
    for (const QString &name : wizardPages.mid(1))
        QVERIFY2(!made(registry, name), qPrintable(name));
    QCOMPARE(f.eval("titrationStack.currentItem === titration01").toBool(), true);
    QCOMPARE(f.object("setupStack")->property("depth").toInt(), setUp ? 0 : 1);

    // After the first frame, idle time makes every page but the wizard's on a set-up instrument.
    QTRY_VERIFY_WITH_TIMEOUT(registry->property("idleCreationDone").toBool(), 20000);
    for (const QString &name : names(registry))
        QVERIFY2(made(registry, name) == (!setUp || !wizardPages.contains(name)), qPrintable(name));
    // A section stack's first page lies at the bottom of its stack, as when it was its initial item.
    for (const char *stack : {"settingsStack", "logStack", "methodStack", "buretteStack", "measureStack"})
        QCOMPARE(f.object(stack)->property("depth").toInt(), 1);
    QCOMPARE(f.eval("settingsStack.currentItem === settings01").toBool(), true);
    QCOMPARE(f.eval("methodStack.get(0) === titration21").toBool(), true);
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

// Every registry name, asked for by a test before idle time has made its page, gives the page;
// after idle creation the same name gives the same, one page.
void tst_PageLoading::everyNameReachableBeforeAndAfterIdleCreation()
{
    MainWindowFixture f;
    f.lazy = true;
    f.fakes.setup.isDataUpdated = true;
    QVERIFY(f.load());
    QObject *registry = f.registry();
    QVERIFY(!registry->property("idleCreationDone").toBool());
    QMap<QString, QObject *> first;
    for (const QString &name : names(registry)) {
        QObject *page = f.object(name);
        QVERIFY2(page, qPrintable(name));
        QCOMPARE(madePage(registry, name), page);
        first.insert(name, page);
    }
    QVERIFY(QMetaObject::invokeMethod(registry, "startIdleCreation"));
    QTRY_VERIFY(registry->property("idleCreationDone").toBool());
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        QCOMPARE(f.object(it.key()), it.value());
    QCOMPARE(registry->property("madeCount").toInt(), first.size());
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

void tst_PageLoading::aPageAskedForEarlyIsMadeAtOnce_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("shown");
    // 0: not begun; 1: idle time loads the page's file; 2: its slices have begun, not ended
    QTest::addColumn<int>("idleStage");
    // A page's own code reaching another page by name: the side bar opens the burette section.
    QTest::newRow("by a page") << "sideBar.switchToBurette(true)" << "burette01" << "buretteStack.currentItem" << 0;
    QTest::newRow("by a page, a section's first page") << "sideBar.switchToSettings(true)" << "settings01"
                                                      << "settingsStack.currentItem" << 0;
    // Back-end events, as the start-up code connects them.
    QTest::newRow("by a back-end event, a popup") << "showSlopeError()" << "exportImportErrorPopUp" << "currentPopup" << 0;
    QTest::newRow("by a back-end event, a page") << "qmlRinseCompleted()" << "burette01" << "burette01" << 0;
    // The process loader pushing a process stack.
    QTest::newRow("by a tap") << "dynamicLoader.loadElectrodeCalibrationWithSetup()" << "electrodeCalibrationProcessStack"
                              << "titrationStack.currentItem" << 0;
    // Asked for while idle time makes it: finished then and there.
    QTest::newRow("a tap on a section, while made") << "sideBar.switchToSettings(true)" << "settings01"
                                                    << "settingsStack.currentItem" << 2;
    QTest::newRow("a tap on a process, while made") << "dynamicLoader.loadElectrodeCalibrationWithSetup()"
                                                    << "electrodeCalibrationProcessStack" << "titrationStack.currentItem" << 2;
    QTest::newRow("a back-end event, while made") << "showSlopeError()" << "exportImportErrorPopUp" << "currentPopup" << 2;
    QTest::newRow("the keyboard, while made") << "inputPanel" << "inputPanel" << "inputPanel" << 2;
    QTest::newRow("a tap on a section, while its file loads") << "sideBar.switchToSettings(true)" << "settings01"
                                                              << "settingsStack.currentItem" << 1;
}

// A page asked for before idle time has made it is made at once; one that idle time is making
// then (its file loading, or its slices begun) is finished at once, shown, made once, and idle
// creation goes on to its end.
void tst_PageLoading::aPageAskedForEarlyIsMadeAtOnce()
{
    QFETCH(QString, call);
    QFETCH(QString, page);
    QFETCH(QString, shown);
    QFETCH(int, idleStage);
    MainWindowFixture f;
    f.lazy = true;
    f.fakes.setup.isDataUpdated = true;
    QVERIFY(f.load(true, true));
    QObject *registry = f.registry();
    QSignalSpy madeSpy(registry, SIGNAL(pageMade(QString)));
    if (idleStage > 0) {
        // (the process loader, which the tap goes through, made before)
        QVERIFY(f.object("dynamicLoader"));
        registry->setProperty("idleOrder", QStringList{page});
        registry->setProperty("idleSliceMs", 1);
        QQmlIncubationController *controller = f.engine->incubationController();
        QVERIFY(controller);
        QVERIFY(QMetaObject::invokeMethod(registry, "startIdleCreation"));
        // One turn of the event loop at a time, until the page's slices have begun.
        QElapsedTimer clock;
        clock.start();
        while (idleStage == 2 && controller->incubatingObjectCount() == 0 && !made(registry, page)
               && clock.elapsed() < 20000)
            QCoreApplication::processEvents();
        QCOMPARE(controller->incubatingObjectCount() > 0, idleStage == 2);
    }
    QVERIFY(!made(registry, page));
    f.eval(call);
    QObject *madeNow = madePage(registry, page);
    QVERIFY(madeNow);
    QCOMPARE(f.object(shown), madeNow);
    if (idleStage > 0) {
        QTRY_VERIFY_WITH_TIMEOUT(registry->property("idleCreationDone").toBool(), 20000);
        QCOMPARE(madePage(registry, page), madeNow);
        int times = 0;
        for (const QList<QVariant> &args : qAsConst(madeSpy))
            times += args.value(0).toString() == page ? 1 : 0;
        QCOMPARE(times, 1);
    }
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

// The titration process makes the one set-up variant it shows, and its summary only when a run
// hands a result over.
void tst_PageLoading::aProcessMakesOnlyWhatItUses()
{
    MainWindowFixture f;
    f.lazy = true;
    f.fakes.setup.isDataUpdated = true;
    QVERIFY(f.load(true, true));
    QObject *registry = f.registry();
    f.eval("dynamicLoader.loadTitrationWithSetup()");
    QObject *stack = madePage(registry, "titrationProcessStack");
    QVERIFY(stack);
    QCOMPARE(f.eval("Object.keys(titrationProcessStack._setupPages).length").toInt(), 1);
    QCOMPARE(stack->property("titrationSummary").value<QObject *>(), nullptr);
    QObject *summary = f.eval("titrationProcessStack.summaryPage()").value<QObject *>();
    QVERIFY(summary);
    QCOMPARE(f.eval("titrationProcessStack.summaryPage()").value<QObject *>(), summary);
    QCOMPARE(stack->property("titrationSummary").value<QObject *>(), summary);
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

void tst_PageLoading::theTitrantProcessMakesOnlyWhatItUses_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("variants");
    QTest::addColumn<bool>("onlySetup");
    QTest::newRow("standardisation with its set-up") << "loadTitrantStandardizationWithSetup" << 1 << false;
    QTest::newRow("set-up alone") << "loadTitrantSetup" << 1 << true;
    QTest::newRow("standardisation without set-up") << "loadTitrantStandardization" << 0 << false;
}

// The titrant standardisation makes the one set-up variant it shows (none when it starts on the
// pre-check), and its summary only when a run hands a result over.
void tst_PageLoading::theTitrantProcessMakesOnlyWhatItUses()
{
    QFETCH(QString, start);
    QFETCH(int, variants);
    QFETCH(bool, onlySetup);
    MainWindowFixture f;
    f.lazy = true;
    f.fakes.setup.isDataUpdated = true;
    QVERIFY(f.load(true, true));
    QObject *registry = f.registry();
    f.eval("dynamicLoader." + start + "()");
    QObject *stack = madePage(registry, "titrantStandardizationProcessStack");
    QVERIFY(stack);
    QCOMPARE(f.eval("Object.keys(titrantStandardizationProcessStack._setupPages).length").toInt(), variants);
    if (variants > 0) {
        QCOMPARE(f.eval("titrantStandardizationProcessStack.currentItem === "
                        "titrantStandardizationProcessStack.activeSetupPage()").toBool(), true);
        QCOMPARE(f.eval("titrantStandardizationProcessStack.currentItem.onlySetup").toBool(), onlySetup);
    } else {
        QCOMPARE(f.eval("titrantStandardizationProcessStack.currentItem.objectName").toString(),
                 QStringLiteral("Standardize Titrant Pre-Check"));
    }
    QCOMPARE(stack->property("standardizationSummary").value<QObject *>(), nullptr);
    QObject *summary = f.eval("titrantStandardizationProcessStack.summaryPage()").value<QObject *>();
    QVERIFY(summary);
    QCOMPARE(summary->objectName(), QStringLiteral("Standardization Summary"));
    QCOMPARE(f.eval("titrantStandardizationProcessStack.summaryPage()").value<QObject *>(), summary);
    QCOMPARE(stack->property("standardizationSummary").value<QObject *>(), summary);
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

// The keyboard's panel comes with the first text field that takes the focus.
void tst_PageLoading::keyboardPanelWhenATextFieldTakesTheFocus()
{
    MainWindowFixture f;
    f.lazy = true;
    f.fakes.setup.isDataUpdated = true;
    QVERIFY(f.load());
    QObject *registry = f.registry();
    // A tick of the home page's header asks whether the keyboard is up: it is not, and it is not
    // made for the asking (the tick is run here, before idle time can make the panel).
    QObject *clock = f.object("titration01")->findChild<QObject *>(QStringLiteral("homeClockLabel"));
    QObject *tick = f.object("titration01")->findChild<QObject *>(QStringLiteral("homeHeaderTimer"));
    QVERIFY(clock && tick);
    QVERIFY(!made(registry, "inputPanel"));
    QVERIFY(QMetaObject::invokeMethod(tick, "triggered"));
    QVERIFY(!clock->property("text").toString().isEmpty());
    QVERIFY(!made(registry, "inputPanel"));
    f.eval("Qt.createQmlObject('import QtQuick 2.9; TextInput { objectName: \"probeField\"; width: 100; height: 20 }', "
           "mainWindow.contentItem).forceActiveFocus()");
    QVERIFY(made(registry, "inputPanel"));
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

// A page pushed onto a section stack before the stack's first page was made stays on top of it.
void tst_PageLoading::aFirstPageMadeLateGoesUnderWhatWasPushed()
{
    MainWindowFixture f;
    f.lazy = true;
    f.fakes.setup.isDataUpdated = true;
    QVERIFY(f.load());
    QVERIFY(!made(f.registry(), "settings01"));
    f.eval("settingsStack.push(display01)");
    QCOMPARE(f.eval("settingsStack.depth").toInt(), 1);
    QVERIFY(f.object("settings01"));
    QCOMPARE(f.eval("settingsStack.depth").toInt(), 2);
    QCOMPARE(f.eval("settingsStack.get(0) === settings01").toBool(), true);
    QCOMPARE(f.eval("settingsStack.currentItem === display01").toBool(), true);
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

void tst_PageLoading::askingWhichPageIsShownMakesNoPage_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("notMade");
    // Home's Titration tap starts the titration process: the calibration stack has no part in it.
    QTest::newRow("titration tap") << "dynamicLoader.loadTitrationWithSetup()"
                                   << QStringList{"electrodeCalibrationProcessStack"};
    // Back-end events that go to the run screen in charge, while none is shown.
    const QStringList runScreens{"titrantStandardization", "startTitrationFullscreen"};
    QTest::newRow("new point") << "newPoint(Qt.point(1, 7))" << runScreens;
    QTest::newRow("titration completed") << "titrationCompleted()" << runScreens;
    QTest::newRow("full-screen container reset") << "resetFullscreen()" << runScreens;
}

// A page not made is never the one shown: the window's questions about the page in charge
// make no page.
void tst_PageLoading::askingWhichPageIsShownMakesNoPage()
{
    QFETCH(QString, call);
    QFETCH(QStringList, notMade);
    MainWindowFixture f;
    f.lazy = true;
    f.fakes.setup.isDataUpdated = true;
    QVERIFY(f.load(true, true));
    QObject *registry = f.registry();
    QVERIFY(!registry->property("idleCreationDone").toBool());
    for (const QString &name : notMade)
        QVERIFY2(!made(registry, name), qPrintable(name));
    f.eval(call);
    for (const QString &name : notMade)
        QVERIFY2(!made(registry, name), qPrintable(name));
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
}

int main(int argc, char *argv[])
{
    qputenv("QT_IM_MODULE", QByteArray("qtvirtualkeyboard"));
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    tst_PageLoading test;
    return QTest::qExec(&test, argc, argv);
}

namespace {
// Each made page's visibility, its place among its parent's items and its parent.
QMap<QString, QString> pageStates(MainWindowFixture &f)
{
    QMap<QString, QString> states;
    for (const QString &name : names(f.registry())) {
        auto *item = qobject_cast<QQuickItem *>(madePage(f.registry(), name));
        if (!item)
            continue;
        QQuickItem *parent = item->parentItem();
        states.insert(name, QStringLiteral("visible %1, parent %2, place %3")
                                .arg(item->isVisible())
                                .arg(parent ? parent->objectName() + QLatin1Char(' ')
                                                  + QString::fromLatin1(parent->metaObject()->className()).section(QLatin1Char('_'), 0, 0)
                                            : QStringLiteral("none"))
                                .arg(parent ? parent->childItems().indexOf(item) : -1));
    }
    return states;
}
} // namespace

// Pages made in idle time, in slices, are what pages made at once are: shown or hidden as they
// declare (a page that would show half made is held hidden only while it is made), in their
// parent, at their place among its items.
void tst_PageLoading::pagesMadeInSlicesAreAsPagesMadeAtOnce()
{
    QMap<QString, QString> atOnce, inSlices;
    {
        MainWindowFixture f;
        f.fakes.setup.isDataUpdated = true;
        QVERIFY(f.load());
        atOnce = pageStates(f);
    }
    {
        MainWindowFixture f;
        f.lazy = true;
        f.fakes.setup.isDataUpdated = true;
        QVERIFY(f.load());
        QVERIFY(QMetaObject::invokeMethod(f.registry(), "startIdleCreation"));
        QTRY_VERIFY_WITH_TIMEOUT(f.registry()->property("idleCreationDone").toBool(), 20000);
        QMetaObject::invokeMethod(f.registry(), "makeAll");
        inSlices = pageStates(f);
        QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
    }
    QVERIFY(atOnce.size() > 100);
    QCOMPARE(inSlices.keys(), atOnce.keys());
    for (auto it = atOnce.cbegin(); it != atOnce.cend(); ++it)
        QVERIFY2(inSlices.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: at once %2, in slices %3").arg(it.key(), it.value(), inSlices.value(it.key()))));
}

#include "tst_pageloading.moc"
