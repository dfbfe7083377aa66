#include "methodbackup.h"

#include "folderhandle.h"

#include "datamanagerbase.h"
#include "filenames.h"
#include "importexport.h"
#include "methodmodel.h"

#include "propertyrow.h"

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

int MethodBackup::exportMethods(const QDir &folder, const QString &suffix, WholeFile::Error *error, bool *leadsOff)
{
    MethodModel *model = DataManagerBase::dmPtr()->methodModel();
    model->clearMethodList();
    const QList<MethodModel *> methods = MethodModel::readMethods(suffix, false, nullptr);
    WholeFile::Error failure = WholeFile::NoError;
    if (leadsOff)
        *leadsOff = false;
    if (!folder.exists() && !FolderHandle::makePath(folder.absolutePath())) {
        qWarning().noquote() << "MethodBackup: cannot create" << folder.absolutePath();
        failure = WholeFile::WriteFailed;
    } else {
        WholeFile::removeStaleParts(folder.absolutePath());
    }
    QStringList written;
    for (int i = 0; i < methods.size() && failure == WholeFile::NoError; ++i) {
        const MethodModel *m = methods.at(i);
        const QString fileName = fileNameFor(m->methodName(), m->id(), written);
        const QString path = FileNames::pathInside(folder.absolutePath(), fileName);
        if (path.isEmpty()) {
            // A link in the folder's path or at the file's name leading elsewhere.
            qWarning().noquote() << "MethodBackup: no safe file for method" << m->id();
            failure = WholeFile::WriteFailed;
            if (leadsOff)
                *leadsOff = true;
            break;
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
        if (!file.exportTables(tables, queries, suffix)) {
            // A file not written stops the export: the ones after it would meet the same stick.
            failure = file.lastWriteError() == WholeFile::NoError ? WholeFile::WriteFailed : file.lastWriteError();
        }
    }
    const bool any = !methods.isEmpty();
    qDeleteAll(methods);
    if (error)
        *error = failure;
    return any && failure == WholeFile::NoError ? 1 : 0;
}

// A file name of a stick as a message may show it: no control characters, not too long.
static QString shownName(const QString &fileName)
{
    QString shown;
    for (const QChar c : fileName)
        shown += PropertyRow::hasControlCharacter(QString(c)) ? QChar(QLatin1Char('?')) : c;
    return shown.size() > 40 ? shown.left(39) + QChar(0x2026) : shown;
}

bool MethodBackup::importMethods(const FolderHandle &folder, bool removeFiles)
{
    MethodModel *model = DataManagerBase::dmPtr()->methodModel();
    model->clearMethodList();
    // Names only: nothing of a file is looked at before its turn.
    QStringList names;
    // Method files not read whatever they hold: links (to anything, on the stick or off it) and
    // names that are not UTF-8 (no text names them as they are). They are counted, not listed.
    int skipped = 0;
    // (Read as the directory lists them: a stick of thousands of files costs no look at each.)
    for (const QByteArray &raw : folder.entryNames()) {
        if (!raw.toLower().endsWith(".json") || raw.startsWith('.'))
            continue;
        const QString name = QString::fromUtf8(raw);
        if (name.toUtf8() != raw)
            ++skipped;
        else
            names << name;
    }
    names.sort();

    QList<ShownText> refusals;
    int refused = 0;
    const auto refuse = [&refusals, &refused](const QString &fileName, const ShownText &why) {
        qWarning().noquote() << "MethodBackup: refused" << fileName << "-" << why.english();
        if (++refused <= MaxListedRefusals)
            refusals << SHOWN_TEXT("MethodBackup", "%1: %2").arg(shownName(fileName)).arg(why);
    };
    QList<MethodModel *> read;
    int filesRead = 0;
    qint64 bytesRead = 0;
    int notRead = 0;
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        // Opened as it is, through the folder, and judged by what was opened: a file swapped
        // for a link after the listing is not read through it.
        const FolderHandle::Entry file = folder.entry(name);
        if (file.kind() == FolderHandle::Entry::Link) {
            qWarning().noquote() << "MethodBackup: not read, a link:" << name;
            ++skipped;
            continue;
        }
        if (file.kind() != FolderHandle::Entry::Regular)
            continue;
        if (file.size() > MaxFileBytes) {
            refuse(name, SHOWN_TEXT("MethodBackup", "larger than %1 KB").arg(MaxFileBytes / 1024));
            continue;
        }
        if (read.size() >= MaxMethodsPerFolder || filesRead >= MaxFilesPerFolder || bytesRead + file.size() > MaxFolderBytes) {
            notRead = names.size() - i;
            break;
        }
        ++filesRead;
        bytesRead += file.size();
        qDebug().noquote() << "Importing: " << folder.path() + QLatin1Char('/') + name;
        QByteArray bytes;
        QJsonDocument document;
        if (!file.read(&bytes, MaxFileBytes) || !ImportExport::parseDocument(bytes, name, document) || !document.isObject()) {
            refuse(name, SHOWN_TEXT("MethodBackup", "not a method file"));
            continue;
        }
        ShownText why;
        const QList<MethodModel *> methods = MethodModel::readDocument(document.object(), nullptr, &why);
        if (methods.isEmpty()) {
            refuse(name, why.isEmpty() ? SHOWN_TEXT("MethodBackup", "no method in it") : why);
            continue;
        }
        if (read.size() + methods.size() > MaxMethodsPerFolder) {
            qDeleteAll(methods);
            refuse(name, SHOWN_COUNT("MethodBackup", "more methods than %n for one stick").count(MaxMethodsPerFolder));
            continue;
        }
        read += methods;
        if (removeFiles)
            folder.removeFile(name);
    }
    if (refused > MaxListedRefusals)
        refusals << SHOWN_COUNT("MethodBackup", "%n more files refused").count(refused - MaxListedRefusals);
    if (notRead > 0)
        refusals << SHOWN_COUNT("MethodBackup", "%n files not read (%1 at most)").count(notRead).arg(qMin(MaxMethodsPerFolder, MaxFilesPerFolder));
    model->appendToMethodList(read);
    if (skipped > 0)
        refusals << SHOWN_COUNT("MethodBackup", "%n entries not read: links or unreadable names").count(skipped);
    model->setImportRefusals(refusals);
    return !read.isEmpty();
}
