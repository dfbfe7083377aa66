// A click path on a real X server (run under xvfb-run with the xcb platform), the pointer moved
// and clicked by xdotool: from the home screen through each section of the side bar and back.

#include "mainwindowfixture.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

class tst_ClickPath : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture *f = nullptr;

    // Counts the button releases that reach the main window.
    struct ReleaseCounter : QObject {
        int count = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonRelease)
                ++count;
            return false;
        }
    };

    // Clicks the point (x, y) of the main window with the X pointer; true once the window has
    // had the click (the X server hands it on in its own time).
    bool click(int x, int y)
    {
        const QString window = QString::number(f->window->winId());
        ReleaseCounter released;
        f->window->installEventFilter(&released);
        const int rc = QProcess::execute(QStringLiteral("xdotool"),
                                         {QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                                          QString::number(x), QString::number(y), QStringLiteral("click"),
                                          QStringLiteral("1")});
        const bool delivered = rc == 0 && QTest::qWaitFor([&] { return released.count > 0; }, 20000);
        f->window->removeEventFilter(&released);
        return delivered;
    }

    // Waits until no page stack of the window is in a transition.
    bool atRest(const QString &stack)
    {
        return QTest::qWaitFor([&] { return !f->eval(stack + ".busy").toBool(); }, 20000);
    }

    QObject *current() { return f->eval("currentStack").value<QObject *>(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void throughEverySection_data();
    void throughEverySection();
    void newTitrationAndBack();
};

void tst_ClickPath::initTestCase()
{
    f = new MainWindowFixture;
    f->fakes.setup.isDataUpdated = true;
    QVERIFY(f->load(true, true));
    f->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->window, 20000));
    QVERIFY(atRest("titrationStack"));
}

void tst_ClickPath::cleanupTestCase()
{
    QVERIFY2(MainWindowFixture::warnings().isEmpty(), qPrintable(MainWindowFixture::warnings().join('\n')));
    delete f;
}

void tst_ClickPath::throughEverySection_data()
{
    QTest::addColumn<int>("buttonY");
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QString>("deeperPage");
    QTest::newRow("settings") << 175 << "settingsStack" << "display01";
    QTest::newRow("logs") << 239 << "logStack" << "titrationLog";
    QTest::newRow("methods") << 303 << "methodStack" << "methodPrecheck";
    QTest::newRow("burette") << 367 << "buretteStack" << "buretteDispenseVolume";
    QTest::newRow("measure") << 431 << "measureStack" << "directMeasure";
}

// Each section button shows its stack; back on a deeper page returns to the first page; home
// brings back the home screen.
void tst_ClickPath::throughEverySection()
{
    QFETCH(int, buttonY);
    QFETCH(QString, stack);
    QFETCH(QString, deeperPage);
    QVERIFY(click(45, buttonY));
    QTRY_COMPARE_WITH_TIMEOUT(current(), f->object(stack), 20000);
    f->eval(QStringLiteral("%1.push(%2)").arg(stack, deeperPage));
    QVERIFY(atRest(stack));
    QVERIFY(click(45, 47));
    QTRY_COMPARE_WITH_TIMEOUT(f->eval(stack + ".depth").toInt(), 1, 20000);
    QVERIFY(atRest(stack));
    QVERIFY(click(45, 111));
    QTRY_COMPARE_WITH_TIMEOUT(current(), f->object("titrationStack"), 20000);
    QVERIFY(atRest("titrationStack"));
    QCOMPARE(f->eval("titrationStack.currentItem").value<QObject *>(), f->object("titration01"));
}

void tst_ClickPath::newTitrationAndBack()
{
    // The large "Start a New Titration" button of an instrument without methods.
    QVERIFY(click(90 + 94 + 181, 196 + 50));
    QTRY_COMPARE_WITH_TIMEOUT(f->eval("titrationStack.currentItem").value<QObject *>(), f->object("titration03"), 20000);
    QVERIFY(atRest("titrationStack"));
    QVERIFY(click(45, 47));
    QTRY_COMPARE_WITH_TIMEOUT(f->eval("titrationStack.currentItem").value<QObject *>(), f->object("titration01"), 20000);
}

int main(int argc, char **argv)
{
    qputenv("QT_IM_MODULE", QByteArray("qtvirtualkeyboard"));
    QApplication app(argc, argv);
    tst_ClickPath t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_clickpath.moc"
