/*
 * Turns the way a stick operation went wrong into one fixed English sentence. A caller gets a
 * Reason from a WholeFile error or from a refused path, then passes it with the operation to
 * text(), which looks the sentence up in a table.
 */
#include "stickfailure.h"

#include "filenames.h"

#include <QCoreApplication>

namespace StickFailure {

Reason reasonOf(WholeFile::Error error)
{
    // Two errors have a reason of their own; every other value ends as NotWritten, a newly added
    // one included.
    return error == WholeFile::NoSpace ? Full : error == WholeFile::OffStick ? LeadsOff : NotWritten;
}

Reason linkReason(const QString &path)
{
    // Whether the path is on the stick is not tested: whatever is no loop comes back as LeadsOff,
    // so ask only about a path already refused.
    return FileNames::leadsInLoop(path) ? LinkLoop : LeadsOff;
}

QString text(Operation operation, Reason reason)
{
    // The enum values are the indexes, rows by Operation and columns by Reason: text(DatabaseCopy,
    // LinkLoop) reads texts[2][3]. Adding or moving an enumerator needs the same change here.
    static const char *const texts[][4] = {
        {QT_TRANSLATE_NOOP("ResourceManager", "Report export failed: the stick is full."),
         QT_TRANSLATE_NOOP("ResourceManager", "Report export refused: a link on the stick leads off the stick."),
         QT_TRANSLATE_NOOP("ResourceManager", "Report export failed: the stick could not be written."),
         QT_TRANSLATE_NOOP("ResourceManager", "Report export refused: a link on the stick leads in a loop.")},
        {QT_TRANSLATE_NOOP("ResourceManager", "Method export failed: the stick is full."),
         QT_TRANSLATE_NOOP("ResourceManager", "Method export refused: a link on the stick leads off the stick."),
         QT_TRANSLATE_NOOP("ResourceManager", "Method export failed: the stick could not be written."),
         QT_TRANSLATE_NOOP("ResourceManager", "Method export refused: a link on the stick leads in a loop.")},
        {QT_TRANSLATE_NOOP("ResourceManager", "Database copy failed: the stick is full."),
         QT_TRANSLATE_NOOP("ResourceManager", "Database copy refused: a link on the stick leads off the stick."),
         QT_TRANSLATE_NOOP("ResourceManager", "Database copy failed: the stick could not be written."),
         QT_TRANSLATE_NOOP("ResourceManager", "Database copy refused: a link on the stick leads in a loop.")},
        {QT_TRANSLATE_NOOP("ResourceManager", "Method report failed: the stick is full."),
         QT_TRANSLATE_NOOP("ResourceManager", "Method report refused: a link on the stick leads off the stick."),
         QT_TRANSLATE_NOOP("ResourceManager", "Method report failed: the stick could not be written."),
         QT_TRANSLATE_NOOP("ResourceManager", "Method report refused: a link on the stick leads in a loop.")},
    };
    return QString::fromLatin1(texts[operation][reason]);
}

} // namespace StickFailure
