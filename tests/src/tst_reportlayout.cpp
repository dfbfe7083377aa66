// The titration PDF's layout read back from the file: the words' boxes (pdftotext -bbox) against
// the pictures' boxes (pdftohtml -xml), page by page.
#include "reportfixture.h"
#include "reportgenerator.h"
#include "sandboxfixture.h"

#include <QProcess>

#include <algorithm>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using ReportFixture::run;

namespace {

struct Box
{
    int page;
    QRectF rect;
    QString text;
};

double attr(const QString &tag, const QString &name)
{
    return QRegularExpression(QStringLiteral("\\b%1=\"([-0-9.]+)\"").arg(name)).match(tag).captured(1).toDouble();
}

// The boxes of the tags `item` matches (its first group their attributes, its second their
// text) in a reader's output, each with the number of the page it is on.
QList<Box> boxes(const QString &output, const QString &item, QRectF (*rect)(const QString &attributes))
{
    QList<Box> out;
    int page = 0;
    auto it = QRegularExpression(QStringLiteral("<page[ >]|") + item).globalMatch(output);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page")))
            ++page;
        else
            out << Box{page, rect(m.captured(1)), m.captured(2)};
    }
    return out;
}

// Every word with its box, in points.
QList<Box> words(const QString &pdf)
{
    return boxes(run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}),
                 QStringLiteral("<word ([^>]*)>([^<]*)</word>"), [](const QString &a) {
                     return QRectF(QPointF(attr(a, "xMin"), attr(a, "yMin")), QPointF(attr(a, "xMax"), attr(a, "yMax")));
                 });
}

// Every picture with its box, in points.
QList<Box> pictures(const QString &pdf)
{
    QTemporaryDir dir;
    run(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-zoom"), QStringLiteral("1"), QStringLiteral("-q"),
                                      pdf, dir.filePath(QStringLiteral("layout"))});
    QFile xml(dir.filePath(QStringLiteral("layout.xml")));
    if (!xml.open(QIODevice::ReadOnly))
        return {};
    return boxes(QString::fromUtf8(xml.readAll()), QStringLiteral("<image ([^>]*)/>()"), [](const QString &a) {
        return QRectF(attr(a, "left"), attr(a, "top"), attr(a, "width"), attr(a, "height"));
    });
}

// The curves among the pictures (the logo is narrower).
QList<Box> curves(const QString &pdf)
{
    QList<Box> big;
    for (const Box &b : pictures(pdf))
        if (b.rect.width() > 120)
            big << b;
    return big;
}

// The titration PDF of these rows with a curve beside each of the first five cycles, written into
// the sandbox's report folder and kept in the test output as `keptAs`; its path.
QString titrationPdf(const QList<QStringList> &method, const QStringList &cycleSections,
                     const QList<QStringList> &summary, const QString &keptAs)
{
    using namespace ReportFixture;
    const QString report = rowsJson(method) + "+++++" + cycleSections.join("=====") + "+++++" + rowsJson(summary) + "*****pH";
    QByteArray images[5];
    for (int i = 0; i < 5; ++i)
        images[i] = curvePng(Qt::blue);
    ReportGenerator generator(QStringLiteral("Layout Titrator"), nullptr);
    const ReportOutput out = generator.PDFReportGeneration(report, 3, images, QDateTime(QDate(2024, 3, 14), QTime(9, 5)),
                                                           QStringLiteral("Titration"), 0, QStringLiteral("12345"));
    if (!out.written)
        return QString();
    const QString pdf = ReportGenerator::titrationFolder(QStringLiteral("Titration")) + out.fileName;
    QDir().mkpath(QString(VANTREL_TEST_OUTPUT));
    QFile::remove(QString(VANTREL_TEST_OUTPUT) + "/" + keptAs);
    QFile::copy(pdf, QString(VANTREL_TEST_OUTPUT) + "/" + keptAs);
    return pdf;
}

} // namespace

class TstReportLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void valuesStayClearOfTheCurves();
    void cycleBlocksStayWhole_data();
    void cycleBlocksStayWhole();

private:
    std::unique_ptr<SandboxFixture> m_sandbox;
};

void TstReportLayout::initTestCase()
{
    m_sandbox = std::make_unique<SandboxFixture>();
    QVERIFY(m_sandbox->isValid());
}

// Five cycles, each with one of the longest result units and long values beside its curve.
void TstReportLayout::valuesStayClearOfTheCurves()
{
    using namespace ReportFixture;
    const QStringList units{"F*Consumption mmol", "Consumption mmol", "ppm by weight", "mmol/kg", "mg/100g"};
    const QStringList values{"0.4998", "0.4998", "123456.7", "-1234.567", "99999.99"};
    QList<QStringList> method{{"Method Name", "Method", "Long Units", ""},
                              {"Titration Type", "Type", "Direct Titration", ""},
                              {"Electrode", "Electrode", "pH", ""}};
    QStringList cycles;
    for (int c = 0; c < 5; ++c) {
        QList<QStringList> rows = cycleRows(c + 1);
        rows[4] = QStringList{"Sample Concentration", "Sample Conc", values[c], units[c]};
        rows[1] = QStringList{"Sample Amount", "Sample Amt", "10000.000", "grams"};
        cycles << rowsJson(rows);
    }
    QList<QStringList> summary{{"Average Sample Concentration (1)", "Avg Conc 1", "0.5001", "F*Consumption mmol"}};
    const QString pdf = titrationPdf(method, cycles, summary, "longunits.pdf");
    QVERIFY(!pdf.isEmpty());
    const QList<Box> curves = ::curves(pdf);
    QCOMPARE(curves.size(), 5);
    const QList<Box> all = words(pdf);
    QVERIFY(all.size() > 50);
    for (const Box &w : all)
        for (const Box &c : curves)
            QVERIFY2(w.page != c.page || !w.rect.intersects(c.rect),
                     qPrintable(QString("\"%1\" on page %2 runs into a curve").arg(w.text).arg(w.page)));
    // Nothing of a value is lost on the way.
    const QString text = run("pdftotext", {pdf, "-"}).simplified();
    for (int c = 0; c < 5; ++c)
        QVERIFY2(text.contains(values[c] + " " + units[c]), qPrintable(values[c] + " " + units[c]));
}

// Cycles of several lengths after method rows of several lengths, so that blocks meet the end of
// a page: a cycle's block (its heading row, its values and its curve) is on one page, whole,
// the section heading on the page of the first block. Each value is "cycle.row".
void TstReportLayout::cycleBlocksStayWhole_data()
{
    QTest::addColumn<int>("methodRows");
    QTest::addColumn<int>("cycleRows");
    QTest::addColumn<int>("cycles");
    QTest::newRow("3 method rows, 5 cycles of 7 rows") << 3 << 7 << 5;
    QTest::newRow("10 method rows, 4 cycles of 9 rows") << 10 << 9 << 4;
    QTest::newRow("20 method rows, 3 cycles of 16 rows") << 20 << 16 << 3;
}

void TstReportLayout::cycleBlocksStayWhole()
{
    using namespace ReportFixture;
    QFETCH(int, methodRows);
    QFETCH(int, cycleRows);
    QFETCH(int, cycles);
    const QStringList labels{"Excluded", "Reagent Amount", "Sample Amount", "Sample Concentration (1)",
                             "Sample Concentration (2)", "Sample Concentration (3)", "End Point Volume (1)",
                             "End Point Volume (2)", "End Point Volume (3)", "End Point Value (1)",
                             "End Point Value (2)", "End Point Value (3)", "Initial pH", "Temperature"};
    QList<QStringList> method;
    for (int r = 0; r < methodRows; ++r)
        method << QStringList{QString("Method Row %1").arg(r + 1), "Row", "text", ""};
    QStringList sections;
    for (int c = 1; c <= cycles; ++c) {
        QList<QStringList> rows{{"Cycle Number", "Cycle Number", QString::number(c), ""}};
        for (int r = 2; r < cycleRows; ++r)
            rows << QStringList{labels[r - 2], "Short", QString("%1.%2").arg(c).arg(r, 2, 10, QChar('0')), "mL"};
        rows << QStringList{"Titration Duration (Minutes)", "Duration", QString("%1.%2").arg(c).arg(cycleRows), "", "0"};
        sections << rowsJson(rows);
    }
    QList<QStringList> summary{{"Average Sample Concentration (1)", "Avg Conc 1", "0.5001", "M"}};
    const QString pdf = titrationPdf(method, sections, summary, QString("blocks_%1_%2.pdf").arg(methodRows).arg(cycleRows));
    QVERIFY(!pdf.isEmpty());
    const QList<Box> all = words(pdf);
    const QList<Box> curves = ::curves(pdf);
    QCOMPARE(curves.size(), qMin(cycles, 5));
    const double valueX = 350 * 72.0 / 80;   // the value column, in points
    const double pageFull = 776 * 72.0 / 80;
    auto headingOf = [&](int c) {
        for (const Box &w : all)
            if (w.text == QString::number(c) && qAbs(w.rect.left() - valueX) < 2)
                return w;
        return Box{0, QRectF(), QString()};
    };
    int pagesUsed = 0;
    for (int c = 1; c <= cycles; ++c) {
        const Box heading = headingOf(c);
        QVERIFY2(heading.page > 0, qPrintable(QString("cycle %1 has no heading").arg(c)));
        if (c == 1) {
            const auto bar = std::find_if(all.begin(), all.end(), [](const Box &w) { return w.text == "Analysis"; });
            QVERIFY(bar != all.end());
            QCOMPARE(bar->page, heading.page);
        }
        // Every value of the cycle below its heading on the heading's page, none past the page's end.
        QRectF block = heading.rect;
        int values = 0;
        for (const Box &w : all) {
            if (!w.text.startsWith(QString::number(c) + "."))
                continue;
            ++values;
            QVERIFY2(w.page == heading.page, qPrintable(QString("%1 on page %2, its heading on page %3")
                                                             .arg(w.text).arg(w.page).arg(heading.page)));
            QVERIFY(w.rect.top() > heading.rect.top());
            QVERIFY2(w.rect.bottom() <= pageFull, qPrintable(w.text));
            block |= w.rect;
        }
        QCOMPARE(values, cycleRows - 1);
        // Its curve beside its rows, on the same page.
        if (c <= 5) {
            const auto curve = std::find_if(curves.begin(), curves.end(), [&](const Box &b) {
                return b.page == heading.page && b.rect.top() >= heading.rect.top() - 10
                    && b.rect.bottom() <= block.bottom() + 10;
            });
            QVERIFY2(curve != curves.end(), qPrintable(QString("cycle %1's curve is not beside it").arg(c)));
        }
        pagesUsed = qMax(pagesUsed, heading.page);
    }
    QVERIFY(pagesUsed >= 2);   // each fixture puts a block at a page's end
}

QTEST_MAIN(TstReportLayout)
#include "tst_reportlayout.moc"
