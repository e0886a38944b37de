// Commit of the program's own files, checked to the last byte.
#include "platform/savedfile.h"

#include <QSaveFile>

bool SavedFile::Commit(QSaveFile *file)
{
    if (!file->flush() || file->size() != file->pos()) {
        file->cancelWriting();
        file->commit();  // refused after the cancel: removes the scratch file
        return false;
    }
    return file->commit();
}
