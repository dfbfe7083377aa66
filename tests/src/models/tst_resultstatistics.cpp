// The summaries' statistics: averages and deviations of the counted cycles that have a result,
// a cycle without one (no end point: not a number, or an empty stored text) in none of them.
#include "resultstatistics.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {
const double None = std::numeric_limits<double>::quiet_NaN();
}

class tst_ResultStatistics : public QObject
{
    Q_OBJECT

private slots:
    void endPoint_data();
    void endPoint();
    void fromThePages();
};

void tst_ResultStatistics::endPoint_data()
{
    QTest::addColumn<QVector<double>>("results");
    QTest::addColumn<QVector<bool>>("included");
    QTest::addColumn<int>("found");
    QTest::addColumn<double>("average");   // NaN: none
    QTest::addColumn<double>("rsd");       // -1: none (fewer than two results); NaN: undefined

    QTest::newRow("two results") << QVector<double>{1.0, 1.2} << QVector<bool>{true, true} << 2 << 1.1 << 0.128565;
    QTest::newRow("one without an end point") << QVector<double>{1.0, None, 1.2} << QVector<bool>{true, true, true}
                                              << 2 << 1.1 << 0.128565;
    QTest::newRow("one result left") << QVector<double>{None, 2.0} << QVector<bool>{true, true} << 1 << 2.0 << -1.0;
    QTest::newRow("no end point in any") << QVector<double>{None, None} << QVector<bool>{true, true} << 0 << None << -1.0;
    QTest::newRow("an excluded result") << QVector<double>{None, 2.0} << QVector<bool>{true, false} << 0 << None << -1.0;
    QTest::newRow("no cycle counted") << QVector<double>{1.0, None} << QVector<bool>{false, false} << 0 << 0.0 << -1.0;
    QTest::newRow("zero average") << QVector<double>{0.0, 0.0} << QVector<bool>{true, true} << 2 << 0.0 << None;
}

void tst_ResultStatistics::endPoint()
{
    QFETCH(QVector<double>, results);
    QFETCH(QVector<bool>, included);
    QFETCH(int, found);
    QFETCH(double, average);
    QFETCH(double, rsd);
    const ResultStatistics::Summary s = ResultStatistics::compute({results}, included);
    QCOMPARE(s.endPoints.size(), 1);
    const ResultStatistics::EndPoint &e = s.endPoints.first();
    QCOMPARE(e.found, found);
    if (std::isnan(average))
        QVERIFY2(std::isnan(e.average), qPrintable(QString::number(e.average)));
    else
        QVERIFY(std::fabs(e.average - average) < 1e-9);
    if (rsd == -1.0)
        QVERIFY(!e.rsd);
    else if (std::isnan(rsd))
        QVERIFY(e.rsd && std::isnan(*e.rsd));
    else
        QVERIFY2(e.rsd && std::fabs(*e.rsd - rsd) < 1e-6, qPrintable(QString::number(e.rsd.value_or(-1))));
}

// As a summary hands them in: numbers, a number's text, not-a-number and empty texts for the
// cycles without a result; a second end point found in one cycle only.
void tst_ResultStatistics::fromThePages()
{
    const QVariantList first{1.0, QStringLiteral("1.2"), None, QString()};
    const QVariantList second{2.0, None, None, QVariant()};
    const QVariantMap s = ResultStatistics::summarise({QVariant(first), QVariant(second)}, {true, true, true, true});
    QCOMPARE(s.value("counted").toInt(), 4);
    QCOMPARE(s.value("found").toList(), (QVariantList{2, 1}));
    const QVariantList averages = s.value("averages").toList();
    QVERIFY(std::fabs(averages.at(0).toDouble() - 1.1) < 1e-9);
    QCOMPARE(averages.at(1).toDouble(), 2.0);
    const QVariantList rsds = s.value("rsds").toList();
    QVERIFY(std::fabs(rsds.at(0).toDouble() - 0.128565) < 1e-6);
    QVERIFY(rsds.at(1).isNull());
}

QTEST_APPLESS_MAIN(tst_ResultStatistics)
#include "tst_resultstatistics.moc"
