#include "tablemigration.h"

#include <QDebug>

bool TableMigration::run(const QString &model, const QString &version,
                         const QStringList &noMigrateList, const QMap<QString, Step> &steps)
{
    if (noMigrateList.contains(version)) {
        qDebug().noquote() << model << ": Nothing to be done for " + version;
        return true;
    }
    const auto step = steps.constFind(version);
    if (step != steps.constEnd()) {
        const bool ok = (*step)();
        if (!ok)
            qWarning().noquote() << model << ": migration step from" << version << "failed";
        return ok;
    }
    qWarning().noquote() << model << ": Migration failed for unknown version " + version;
    return false;
}
