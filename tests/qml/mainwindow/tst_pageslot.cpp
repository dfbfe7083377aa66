// A page slot whose page cannot be made, in a registry of its own: it says so once, idle
// creation passes it by, makes the pages behind it and ends, and a request for it gets null.

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QStringList slotWarnings;

void recordWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && message.startsWith(QLatin1String("PageSlot:")))
        slotWarnings.append(message);
}

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

QObject *page(QObject *registry, const char *method, const QString &name)
{
    QObject *result = nullptr;
    QMetaObject::invokeMethod(registry, method, Q_RETURN_ARG(QObject *, result), Q_ARG(QString, name));
    return result;
}

} // namespace

class tst_PageSlot : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aBrokenPageIsPassedBy_data();
    void aBrokenPageIsPassedBy();

private:
    QtMessageHandler m_previous = nullptr;
};

void tst_PageSlot::init()
{
    slotWarnings.clear();
    m_previous = qInstallMessageHandler(recordWarnings);
}

void tst_PageSlot::cleanup()
{
    qInstallMessageHandler(m_previous);
}

void tst_PageSlot::aBrokenPageIsPassedBy_data()
{
    QTest::addColumn<QByteArray>("brokenPage");   // empty: no file at all
    QTest::addColumn<bool>("requestFirst");       // asked for before idle creation
    const QByteArray typo("import QtQuick 2.9\nItem {\n    objectName: \"broken\"\n    widht: 10\n}\n");
    QTest::newRow("typo, idle creation first") << typo << false;
    QTest::newRow("typo, asked for first") << typo << true;
    QTest::newRow("missing file") << QByteArray() << false;
}

void tst_PageSlot::aBrokenPageIsPassedBy()
{
    QFETCH(QByteArray, brokenPage);
    QFETCH(bool, requestFirst);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (!brokenPage.isEmpty())
        QVERIFY(writeFile(dir.filePath("Broken.qml"), brokenPage));
    QVERIFY(writeFile(dir.filePath("Good.qml"), "import QtQuick 2.9\nItem { objectName: \"good\" }\n"));
    // The broken page comes first in the idle order and in the slots: idle creation meets it
    // before the pages behind it.
    QVERIFY(writeFile(dir.filePath("window.qml"),
                      "import QtQuick 2.9\nimport Vantrel.Pages 1.0\n"
                      "Item {\n"
                      "    property alias pages: registry\n"
                      "    PageRegistry { id: registry; idleOrder: [\"titration05\"]; idleSliceMs: 1 }\n"
                      "    PageSlot { name: \"titration05\"; source: \"Broken.qml\" }\n"
                      "    PageSlot { name: \"titration06\"; source: \"Good.qml\" }\n"
                      "    PageSlot { name: \"titration07\"; Item { objectName: \"inline\" } }\n"
                      "}\n"));
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl::fromLocalFile(dir.filePath("window.qml")));
    QScopedPointer<QObject> window(component.create());
    QVERIFY2(window, qPrintable(component.errorString()));
    QObject *registry = window->property("pages").value<QObject *>();
    QVERIFY(registry);

    if (requestFirst) {
        QCOMPARE(page(registry, "pageNamed", "titration05"), static_cast<QObject *>(nullptr));
        QCOMPARE(slotWarnings.size(), 1);
    }
    QSignalSpy finished(registry, SIGNAL(idleCreationFinished()));
    QVERIFY(QMetaObject::invokeMethod(registry, "startIdleCreation"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QVERIFY(registry->property("idleCreationDone").toBool());
    QCOMPARE(registry->property("madeCount").toInt(), 2);
    QVERIFY(page(registry, "madePage", "titration06"));
    QCOMPARE(page(registry, "madePage", "titration06")->objectName(), QString("good"));
    QCOMPARE(page(registry, "madePage", "titration07")->objectName(), QString("inline"));

    // Asked for again (a page's binding, a tap): null, and nothing more on the console.
    QCOMPARE(page(registry, "pageNamed", "titration05"), static_cast<QObject *>(nullptr));
    QCOMPARE(page(registry, "madePage", "titration05"), static_cast<QObject *>(nullptr));
    QCOMPARE(slotWarnings.size(), 1);
    QVERIFY2(slotWarnings.constFirst().contains("titration05"), qPrintable(slotWarnings.constFirst()));
    QCOMPARE(page(registry, "pageNamed", "titration06")->objectName(), QString("good"));
}

QTEST_MAIN(tst_PageSlot)
#include "tst_pageslot.moc"
