// A logger's data file written from its record: the bytes are made at once,
// from the record as it is, and the disk's part, which a slow or stalled
// folder may hold, runs beside the window.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class CLoggerDriver;

namespace DataFileCommit {

// Runs work beside the window and then done on the window's thread (the
// application object's m_runBeside).
using RunBeside = std::function<void(std::function<void()> work, std::function<void()> done)>;

// Writes driver's data file to path, beside the window through beside (unset:
// here and now). done then gets the outcome on this thread, the file noted as
// the driver's saved one when it was written, the reason when it was not.
// made, when given, runs as soon as the bytes are made, before anything of
// done: the record may take back what it held only for the file.
void Commit(const RunBeside &beside, const std::shared_ptr<CLoggerDriver> &driver, const QString &path,
            std::function<void(bool saved, const QString &reason)> done, const std::function<void()> &made = nullptr);

}  // namespace DataFileCommit
