#pragma once

#include "wholefile.h"

#include <QString>

// Why something could not be put on (or read from) the stick, as the sentence the pages show:
// English here, translated by the pages in the context "ResourceManager".
namespace StickFailure {

enum Operation { ReportExport, MethodExport, DatabaseCopy, MethodReport };
enum Reason { Full, LeadsOff, NotWritten, LinkLoop };

Reason reasonOf(WholeFile::Error error);
// Why a path on the stick that is not on it is refused: its links lead in a loop, or off it.
Reason linkReason(const QString &path);
QString text(Operation operation, Reason reason);

} // namespace StickFailure
