// The titration PDF's layout read back from the file: the words' boxes (pdftotext -bbox) against
// the pictures' boxes (pdftohtml -xml), page by page.
#include "reportfixture.h"
#include "reportgenerator.h"
#include "sandboxfixture.h"

#include <QProcess>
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

} // namespace

class TstReportLayout : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void valuesStayClearOfTheCurves();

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
    const QString report = rowsJson(method) + "+++++" + cycles.join("=====") + "+++++" + rowsJson(summary) + "*****pH";
    QByteArray images[5];
    for (int i = 0; i < 5; ++i)
        images[i] = curvePng(Qt::blue);
    ReportGenerator generator(QStringLiteral("Layout Titrator"), nullptr);
    const ReportOutput out = generator.PDFReportGeneration(report, 3, images, QDateTime(QDate(2024, 3, 14), QTime(9, 5)),
                                                           QStringLiteral("Titration"), 0, QStringLiteral("12345"));
    QVERIFY(out.written);
    const QString pdf = ReportGenerator::titrationFolder(QStringLiteral("Titration")) + out.fileName;

    QDir().mkpath(QString(VANTREL_TEST_OUTPUT));
    QFile::remove(QString(VANTREL_TEST_OUTPUT) + "/longunits.pdf");
    QFile::copy(pdf, QString(VANTREL_TEST_OUTPUT) + "/longunits.pdf");

    const QList<Box> curves = [&] {
        QList<Box> big;
        for (const Box &b : pictures(pdf))
            if (b.rect.width() > 120)   // the curves, not the logo
                big << b;
        return big;
    }();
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

QTEST_MAIN(TstReportLayout)
#include "tst_reportlayout.moc"
