// Commit of the program's own files, checked to the last byte.
#include "platform/savedfile.h"

#include <QSaveFile>

bool SavedFile::Commit(QSaveFile *file, QString *reason)
{
    if (!file->flush() || file->size() != file->pos()) {
        if (reason)
            *reason = file->errorString();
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
