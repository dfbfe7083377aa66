// Benchmark: reading a stick of 10,000 methods in one file and one of 10,000 one-method files
// (both made here), as the home page does when a stick comes in: the time of the one step on
// the GUI thread and the growth of the peak memory are printed; each stick must be refused or
// offered within its bounds.
#include "databaseconnection.h"
#include "datamanagerbase.h"
#include "frametrace.h"
#include "methodbackup.h"
#include "methodmodel.h"
#include "sandboxfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

// Starts the peak anew at what the process holds now.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void write(const QString &path, const QJsonObject &document)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(QJsonDocument(document).toJson(QJsonDocument::Compact));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    SandboxFixture sandbox;
    if (!sandbox.isValid() || !DatabaseConnection::open())
        return 1;
    MethodModel *model = DataManagerBase::dmPtr()->methodModel();
    model->newTitration();
    if (!model->saveMethodValues(QStringLiteral("Bench")))
        return 1;
    const QString exported = sandbox.path(QStringLiteral("/var/Vantrel/export"));
    if (MethodBackup::exportMethods(QDir(exported)) != 1)
        return 1;
    QFile one(QDir(exported).filePath(QStringLiteral("Bench.json")));
    if (!one.open(QIODevice::ReadOnly))
        return 1;
    const QJsonObject method = QJsonDocument::fromJson(one.readAll()).object();

    const int count = 10000;
    const QString oneFile = sandbox.path(QStringLiteral("/media/one-file/PyxenLine/methods_backup"));
    const QString manyFiles = sandbox.path(QStringLiteral("/media/many-files/PyxenLine/methods_backup"));
    QDir().mkpath(oneFile);
    QDir().mkpath(manyFiles);
    {
        // One file: every method and its setups under an identifier of its own.
        QJsonObject all;
        for (auto t = method.begin(); t != method.end(); ++t) {
            const QJsonObject row = t.value().toObject().begin().value().toObject();
            QJsonObject rows;
            for (int id = 1; id <= count; ++id) {
                QJsonObject r = row;
                if (t.key() == QLatin1String("methodSetupTable")) {
                    r.insert(QStringLiteral("id"), id);
                    r.insert(QStringLiteral("methodName"), QStringLiteral("M%1").arg(id));
                } else if (t.key() != QLatin1String("systemInfo")) {
                    r.insert(QStringLiteral("id"), id);
                    r.insert(QStringLiteral("methodId"), id);
                }
                rows.insert(QString::number(id), r);
                if (t.key() == QLatin1String("systemInfo"))
                    break;
            }
            all.insert(t.key(), rows);
        }
        write(oneFile + QStringLiteral("/methods.json"), all);
        for (int i = 0; i < count; ++i)
            write(manyFiles + QStringLiteral("/m%1.json").arg(i, 5, 10, QLatin1Char('0')), method);
    }

    QTextStream out(stdout);
    int failures = 0;
    const auto measure = [&](const char *what, const QString &folder, bool offered) {
        model->clearMethodList();
        resetPeak();
        const qint64 before = FrameTrace::peakResidentKb();
        QElapsedTimer timer;
        timer.start();
        const bool any = MethodBackup::importMethods(FolderHandle(folder), false);
        const double ms = timer.nsecsElapsed() / 1e6;
        const qint64 grown = FrameTrace::peakResidentKb() - before;
        const bool ok = any == offered && !model->importRefusals().isEmpty()
                        && model->methods().size() <= MethodBackup::MaxMethodsPerFolder;
        out << what << ": " << QString::number(ms, 'f', 1) << " ms in one step, peak memory +" << grown / 1024
            << " MB, " << model->methods().size() << " methods offered; " << model->importRefusals().replace('\n', "; ")
            << (ok ? "" : " (FAILED)") << "\n";
        if (!ok)
            ++failures;
    };
    measure("10,000 methods in one file", oneFile, false);
    measure("10,000 one-method files", manyFiles, true);
    out.flush();
    return failures == 0 ? 0 : 1;
}
