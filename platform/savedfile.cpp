// Commit of the program's own files, checked to the last byte.
#include "platform/savedfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

QString SavedFile::Reason(QSaveFile *file)
{
    const auto system = []() { return QString::fromLocal8Bit(std::strerror(errno)); };
    const int handle = file->handle();
    if (handle >= 0) {
        const char probe = 0;
        if (::pwrite(handle, &probe, 1, ::lseek(handle, 0, SEEK_END)) < 0)
            return system();
        return file->errorString();
    }
    const QFileInfo target(file->fileName());
    if (::access(QFile::encodeName(target.absoluteFilePath()).constData(), W_OK) != 0 && errno != ENOENT)
        return system();
    if (::access(QFile::encodeName(target.absolutePath()).constData(), W_OK) != 0)
        return system();
    return file->errorString();
}

bool SavedFile::Commit(QSaveFile *file, QString *reason)
{
    if (!file->flush() || file->size() != file->pos()) {
        if (reason)
            *reason = Reason(file);
        file->cancelWriting();
        file->commit();  // refused after the cancel: removes the scratch file
        return false;
    }
    if (file->commit())
        return true;
    if (reason)
        *reason = file->errorString();
    return false;
}
