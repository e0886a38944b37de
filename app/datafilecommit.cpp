// DataFileCommit: the bytes made here, the commit beside the window.
#include "app/datafilecommit.h"

#include "loggers/common/cloggerdriver.h"

#include <QByteArray>

namespace DataFileCommit {

void Commit(const RunBeside &beside, const std::shared_ptr<CLoggerDriver> &driver, const QString &path,
            std::function<void(bool saved, const QString &reason)> done, const std::function<void()> &made)
{
    struct written {
        QByteArray bytes;
        bool made = false;
        bool saved = false;
        QString reason;
    };
    // Both lambdas hold this one record, so what work stores reaches said even after Commit has
    // returned.
    const auto file = std::make_shared<written>();
    file->made = driver->DataFileBytes(&file->bytes);
    if (!file->made)
        file->reason = driver->ErrorText();
    if (made)
        made();
    // The driver is not captured: work touches just the record and the path, and leaves the
    // driver's own state to said.
    const auto work = [file, path]() {
        if (file->made)
            file->saved = CLoggerDriver::CommitDataFileBytes(path, file->bytes, &file->reason);
        file->bytes.clear();
    };
    const auto said = [file, driver, path, done]() {
        if (file->saved)
            driver->NoteDataFileSaved(path);
        done(file->saved, file->reason);
    };
    // Bytes that could not be made also take this way, even with beside set: work skips the write
    // and done gets the driver's error before Commit returns.
    if (!file->made || !beside) {
        work();
        said();
        return;
    }
    beside(work, said);
}

}  // namespace DataFileCommit
