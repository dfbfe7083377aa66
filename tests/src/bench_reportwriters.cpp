// Benchmark: the PDF, summary CSV and raw data files of a five-cycle titration report, each
// writer's time printed; the PDF should take well under half a second.
#include "reportfixture.h"
#include "reportgenerator.h"
#include "sandboxfixture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

// Times three report writers on the same five-cycle data and prints the mean milliseconds per
// report. One shared lambda runs a writer ten times and counts a failure if a run reports nothing
// written or the mean exceeds its limit. The process exits with 1 if there was such a failure, or
// if the sandbox is not valid.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    SandboxFixture sandbox;
    if (!sandbox.isValid())
        return 1;
    using namespace ReportFixture;
    const QString report = titrationReportString(5);
    const QString graph = graphString(5);
    QByteArray images[5];
    const QColor colours[5] = {Qt::red, Qt::blue, Qt::darkGreen, Qt::magenta, Qt::darkCyan};
    for (int i = 0; i < 5; ++i)
        images[i] = curvePng(colours[i]);
    const QDateTime stamp(QDate(2024, 3, 14), QTime(9, 5));
    ReportGenerator generator(QStringLiteral("Bench Titrator"), nullptr);
    // Runs outside the timer, so one-time set-up costs stay out of the PDF mean; its result is not
    // checked.
    generator.PDFReportGeneration(report, 1, images, stamp, QStringLiteral("Titration"), 0, QStringLiteral("W"));   // warm-up

    QTextStream out(stdout);
    int failures = 0;
    auto measure = [&](const char *what, const std::function<ReportOutput()> &write, qint64 limitMs) {
        QElapsedTimer timer;
        const int runs = 10;
        timer.start();
        bool ok = true;
        // write() stands before ok, so a failed run does not short-circuit the later ones and the
        // division by runs stays right.
        for (int i = 0; i < runs; ++i)
            ok = write().written && ok;
        // For example, 2.5e9 ns in total is 2500 ms, or 250 ms per report.
        const double ms = timer.nsecsElapsed() / 1e6 / runs;
        out << what << ": " << QString::number(ms, 'f', 2) << " ms per report" << (ok ? "" : " (FAILED)") << "\n";
        // A limit of 0 switches the time check off, leaving only the written check.
        if (!ok || (limitMs > 0 && ms > limitMs))
            ++failures;
    };
    measure("PDF, five cycles", [&] {
        return generator.PDFReportGeneration(report, 7, images, stamp, QStringLiteral("Titration"), 0, QStringLiteral("12345"));
    }, 500);
    measure("summary CSV", [&] {
        return generator.CSVReportGeneration(report, 7, stamp, QStringLiteral("Titration"), true, QStringLiteral("Long"), 0,
                                             QStringLiteral("12345"));
    }, 0);
    measure("raw data CSV, five files", [&] {
        return generator.rawCycleDataFileGeneration(7, graph, QStringLiteral("Titration"), stamp, 0, QStringLiteral("12345"));
    }, 0);
    out.flush();
    return failures == 0 ? 0 : 1;
}
