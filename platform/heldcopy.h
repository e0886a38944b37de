// Whether a file the program would write already holds what it would write.
#pragma once

#include "platform/savedfile.h"

class QByteArray;
class QString;

namespace SavedFile {

// True when path is a file of this user's, no link, holding exactly bytes with
// the mode a file written there now with reach would get: writing it again
// would change nothing.
bool Holds(const QString &path, const QByteArray &bytes, Reach reach);

}  // namespace SavedFile
