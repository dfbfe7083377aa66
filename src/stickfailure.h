#pragma once

#include "wholefile.h"

#include <QString>

// Why something could not be put on (or read from) the stick, as the sentence the pages show:
// English here, translated by the pages in the context "ResourceManager".
namespace StickFailure {

enum Operation { ReportExport, MethodExport, DatabaseCopy };
enum Reason { Full, LeadsOff, NotWritten };

Reason reasonOf(WholeFile::Error error);
QString text(Operation operation, Reason reason);

} // namespace StickFailure
