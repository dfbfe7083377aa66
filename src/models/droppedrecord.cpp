#include "droppedrecord.h"

#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>

void DroppedRecord::release(QObject *record, const QObject *owner)
{
    if (!record || record->parent() != owner)
        return;
    record->setParent(nullptr);
    // A script engine is known to the record only while its script value lives (the engine's
    // wrapper of it, which a page's list or property holds); once that is collected, nothing
    // of the pages can reach the record again.
    if (qjsEngine(record))
        QQmlEngine::setObjectOwnership(record, QQmlEngine::JavaScriptOwnership);
    else
        delete record;
}
