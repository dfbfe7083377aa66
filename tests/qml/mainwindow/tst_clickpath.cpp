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

    // Clicks the point (x, y) of the main window with the X pointer.
    bool click(int x, int y)
    {
        const QString window = QString::number(f->window->winId());
        const int rc = QProcess::execute(QStringLiteral("xdotool"),
                                         {QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                                          QString::number(x), QString::number(y), QStringLiteral("click"),
                                          QStringLiteral("1")});
        QTest::qWait(150);
        return rc == 0;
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
    QVERIFY(QTest::qWaitForWindowExposed(f->window));
    QTest::qWait(300);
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
    QTRY_COMPARE(current(), f->object(stack));
    f->eval(QStringLiteral("%1.push(%2)").arg(stack, deeperPage));
    QVERIFY(click(45, 47));
    QTRY_COMPARE(f->eval(stack + ".depth").toInt(), 1);
    QVERIFY(click(45, 111));
    QTRY_COMPARE(current(), f->object("titrationStack"));
    QCOMPARE(f->eval("titrationStack.currentItem").value<QObject *>(), f->object("titration01"));
}

void tst_ClickPath::newTitrationAndBack()
{
    // The large "Start a New Titration" button of an instrument without methods.
    QVERIFY(click(90 + 94 + 181, 196 + 50));
    QTRY_COMPARE(f->eval("titrationStack.currentItem").value<QObject *>(), f->object("titration03"));
    QVERIFY(click(45, 47));
    QTRY_COMPARE(f->eval("titrationStack.currentItem").value<QObject *>(), f->object("titration01"));
}

int main(int argc, char **argv)
{
    qputenv("QT_IM_MODULE", QByteArray("qtvirtualkeyboard"));
    QApplication app(argc, argv);
    tst_ClickPath t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_clickpath.moc"
