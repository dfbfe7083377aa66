#pragma once

#include <QList>
#include <QSet>

class QObject;

// What becomes of a record (a titration cycle, a known-addition cycle or addition) that a list of
// the back end drops: a new run, a stopped cycle, a list replaced, a run's stored cycles read
// anew. Its owner frees it at once when no script value can refer to it (no page ever read it,
// or what read it has been collected). When one may (a page read it, a summary still shows
// it), it becomes the script engine's, which frees it once nothing of the pages refers to it
// any more. Only a record whose parent is `owner` is released: a record the list was handed by
// another owner stays that owner's, and a record a list still holds keeps its parent, so the
// script engine never frees it.
namespace DroppedRecord {

void release(QObject *record, const QObject *owner);

// Each record of `before` that `after` no longer holds, each once.
template <typename Record>
void releaseDropped(const QList<Record *> &before, const QList<Record *> &after, const QObject *owner)
{
    QSet<Record *> done;
    for (Record *record : before) {
        if (record && !after.contains(record) && !done.contains(record)) {
            done.insert(record);
            release(record, owner);
        }
    }
}

} // namespace DroppedRecord
