/*
 * Joins test data into the single strings in which a report and its graph are stored, and draws a
 * curve as PNG bytes. The report string is three JSON sections (method, cycles, summary) made
 * through rowsJson(), and its cycles are parted by "=====". The graph string uses the same marks
 * differently: "+++++" parts its cycles and "=====" comes before the closing electrode name, so
 * the two need different splitting.
 */
#pragma once
// Stored report texts of the report tests: a titration report string with its method rows,
// cycles and summary, its graph string and curve pictures.
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace ReportFixture {
// Makes six cells of each row: four texts, a number counted from 1 and a flag. A missing fifth
// text reads as empty, which is not "0", so the flag is 1; the second cycle row ends in 2, 1 and
// the Temperature row in 6, 0. With shortFlags false the flag is 0 throughout.
inline QString rowsJson(const QList<QStringList> &rows, bool shortFlags = true)
{
    QJsonArray array;
    int n = 1;
    for (const QStringList &r : rows) {
        QJsonArray row{r.value(0), r.value(1), r.value(2), r.value(3), n++, shortFlags ? (r.value(4) == "0" ? 0 : 1) : 0};
        array.append(row);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

inline QList<QStringList> cycleRows(int cycle)
{
    // The cycle number becomes the last decimal, so cycle 2 has the volume 4.212.
    return {{"Cycle Number", "Cycle No", QString::number(cycle), ""},
            {"Sample Amount", "Sample Amt", "10.000", "mL"},
            {"Equivalence Point Volume", "EP Vol", QString("4.21%1").arg(cycle), "mL"},
            {"Equivalence Point Value", "EP Value", "8.23", "pH"},
            {"Sample Concentration", "Sample Conc", "0.04210", "M"},
            {"Temperature", "Temp", "25.0", "°C", "0"},
            {"Titration Duration (Minutes)", "Duration", "00:03:12", "", "0"}};
}

inline QString titrationReportString(int cycles)
{
    QList<QStringList> method{{"Method Name", "Method", "Acid, Test\nOne", ""},
                              {"Titration Type", "Type", "Direct Titration", ""},
                              {"Electrode", "Electrode", "pH", ""},
                              {"Titrant Name", "Titrant", "NaOH", ""},
                              {"Titrant Concentration", "Titrant Conc", "0.1000", "M"},
                              {"End Point Value", "EP", "8.20", "pH"},
                              {"Max Titrant Volume", "Max Vol", "20.000", "mL"},
                              {"Operator", "", "", ""}};
    QStringList cycleSections;
    for (int c = 1; c <= cycles; ++c)
        cycleSections << rowsJson(cycleRows(c));
    QList<QStringList> summary{{"Average Sample Concentration (1)", "Avg Conc 1", "0.04211", "M"},
                               {"RSD (1)", "RSD 1", "0.05", "%"},
                               {"Temperature", "Temp", "25.0", "°C", "0"}};
    return rowsJson(method) + "+++++" + cycleSections.join("=====") + "+++++" + rowsJson(summary) + "*****pH";
}

inline QString graphString(int cycles)
{
    QStringList parts;
    for (int c = 1; c <= cycles; ++c) {
        QStringList points;
        // The points run from (0.000|3.00) to (9.750|8.85), the same for each cycle.
        for (int i = 0; i < 40; ++i)
            points << QString("(%1|%2)").arg(i * 0.25, 0, 'f', 3).arg(3.0 + i * 0.15, 0, 'f', 2);
        parts << points.join(",");
    }
    return parts.join("+++++") + "=====pH";
}

inline QByteArray curvePng(const QColor &colour)
{
    QImage image(340, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(colour, 6));
    p.drawLine(10, 290, 330, 10);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// What a program (a PDF reader) writes on its standard output.
inline QString run(const QString &program, const QStringList &args)
{
    // A program that cannot start gives an empty string; neither its exit code nor its error
    // output is looked at.
    QProcess p;
    p.start(program, args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace ReportFixture
