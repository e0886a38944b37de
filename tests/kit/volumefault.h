// A volume that fails while a file on it is read: while the object lives, every
// device-file read of the given file goes in steps of at most step bytes, and the
// fault strikes at the first read that starts at or beyond byte at.
#pragma once

#include "platform/devicefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>

class VolumeFault
{
public:
    enum Kind {
        None,         // only the steps: short reads that together give the whole file
        EndsEarly,    // a read returns nothing: the file seems to end there
        ReadError,    // the read fails with EIO, and so does every read after it
        Shrinks,      // the file is cut to at bytes under the open read
        FileRemoved,  // the file is deleted under the open read
        Unplugged,    // the volume's folder goes, and every read from then on fails
    };

    VolumeFault(const QString &path, Kind kind, qint64 at, qint64 step = 4096)
    {
        DeviceFile::SetReadObserver([=](const QString &read, qint64 offset, qint64 *count) {
            if (read != path)
                return 0;
            *count = qMin(*count, step);
            if (offset < at)
                return 0;
            switch (kind) {
            case None:
                break;
            case EndsEarly:
                *count = 0;
                break;
            case ReadError:
                return EIO;
            case Shrinks:
                if (QFileInfo(path).size() > at)
                    QFile::resize(path, at);
                break;
            case FileRemoved:
                QFile::remove(path);
                break;
            case Unplugged:
                QDir(QFileInfo(path).absolutePath()).removeRecursively();
                return EIO;
            }
            return 0;
        });
    }
    ~VolumeFault() { DeviceFile::SetReadObserver({}); }
    VolumeFault(const VolumeFault &) = delete;
    VolumeFault &operator=(const VolumeFault &) = delete;
};
