#include "methodbackup.h"

#include "datamanagerbase.h"
#include "filenames.h"
#include "importexport.h"
#include "methodmodel.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>

QString MethodBackup::fileNameFor(const QString &methodName, int id, const QStringList &taken)
{
    const QString base = FileNames::safeName(methodName);
    QString name = base + QStringLiteral(".json");
    if (taken.contains(name, Qt::CaseInsensitive))
        name = base + QStringLiteral("_%1.json").arg(id);
    return name;
}

int MethodBackup::exportMethods(const QDir &folder, const QString &suffix)
{
    MethodModel *model = DataManagerBase::dmPtr()->methodModel();
    model->clearMethodList();
    const QList<MethodModel *> methods = MethodModel::readMethods(suffix, false, nullptr);
    if (!folder.exists() && !QDir().mkpath(folder.absolutePath())) {
        qWarning().noquote() << "MethodBackup: cannot create" << folder.absolutePath();
        qDeleteAll(methods);
        return 0;
    }
    int result = 0;
    QStringList written;
    for (const MethodModel *m : methods) {
        const QString fileName = fileNameFor(m->methodName(), m->id(), written);
        const QString path = FileNames::pathInside(folder.absolutePath(), fileName);
        if (path.isEmpty()) {
            qWarning().noquote() << "MethodBackup: no safe file for method" << m->id();
            result = 0;
            continue;
        }
        written << fileName;
        const QString id = QString::number(m->id());
        const QVector<QString> tables{QStringLiteral("methodSetupTable") + suffix, QStringLiteral("electrodeSetupTable") + suffix,
                                      QStringLiteral("titrationSetupTable") + suffix, QStringLiteral("titrantSetupTable") + suffix,
                                      QStringLiteral("systemInfo")};
        const QVector<QString> queries{
            QStringLiteral("SELECT * FROM %1 WHERE id = %2").arg(ImportExport::quotedName(tables[0]), id),
            QStringLiteral("SELECT * FROM %1 WHERE methodId = %2").arg(ImportExport::quotedName(tables[1]), id),
            QStringLiteral("SELECT * FROM %1 WHERE methodId = %2").arg(ImportExport::quotedName(tables[2]), id),
            QStringLiteral("SELECT * FROM %1 WHERE methodId = %2").arg(ImportExport::quotedName(tables[3]), id),
            QStringLiteral("SELECT * FROM systemInfo")};
        ImportExport file(path);
        result = file.exportTables(tables, queries, suffix) ? 1 : 0;
    }
    qDeleteAll(methods);
    return result;
}

bool MethodBackup::importMethods(const QDir &folder, bool removeFiles)
{
    MethodModel *model = DataManagerBase::dmPtr()->methodModel();
    model->clearMethodList();
    bool any = false;
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.json")}, QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &info : files) {
        if (info.isSymLink() || !info.isFile())
            continue;
        qDebug().noquote() << "Importing: " << info.absoluteFilePath();
        ImportExport file(info.absoluteFilePath());
        QJsonDocument document;
        if (!file.readDocument(document) || !document.isObject()) {
            qWarning().noquote() << "MethodBackup: not a method file, skipped:" << info.fileName();
            continue;
        }
        const QList<MethodModel *> methods = MethodModel::readDocument(document.object(), nullptr);
        if (methods.isEmpty()) {
            qWarning().noquote() << "MethodBackup: no method in" << info.fileName() << "- skipped";
            continue;
        }
        model->appendToMethodList(methods);
        any = true;
        if (removeFiles)
            QFile::remove(info.absoluteFilePath());
    }
    return any;
}
