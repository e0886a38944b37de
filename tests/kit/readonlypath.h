// Makes a file or folder read-only for this process for the guard's lifetime.
// The superuser writes whatever the mode says, so for it the path is made
// immutable instead (Linux file attribute); Holds() tells whether either worked.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

// Takes the write bits away, then tries a real write, and turns to the immutable attribute only if
// that write still succeeds. The destructor undoes whichever steps were taken, so a path must stay
// at the same name while its guard lives.
class ReadOnlyPath
{
public:
    explicit ReadOnlyPath(const QString &path) : m_path(path), m_folder(QFileInfo(path).isDir())
    {
        m_permissions = QFile::permissions(path);
        // A folder keeps its execute bits, without which the files inside could not be reached
        // even for reading.
        QFile::setPermissions(path, m_folder ? QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                             : QFile::ReadOwner | QFile::ReadGroup);
#ifdef __linux__
        if (Writable())
            m_immutable = SetImmutable(true);
#endif
    }
    ~ReadOnlyPath()
    {
#ifdef __linux__
        // The attribute goes first: an immutable path refuses the mode change that follows.
        if (m_immutable)
            SetImmutable(false);
#endif
        QFile::setPermissions(m_path, m_permissions);
    }
    ReadOnlyPath(const ReadOnlyPath &) = delete;
    ReadOnlyPath &operator=(const ReadOnlyPath &) = delete;

    bool Holds() const { return !Writable(); }

private:
    bool Writable() const
    {
        if (m_folder) {
            // Write access to a folder means making entries in it, so the probe creates a file and
            // removes it again.
            QFile probe(m_path + QStringLiteral("/.probe"));
            if (!probe.open(QIODevice::WriteOnly))
                return false;
            probe.remove();
            return true;
        }
        QFile probe(m_path);
        // ReadWrite leaves the content alone, where WriteOnly by itself would truncate the file.
        return probe.open(QIODevice::ReadWrite);
    }
#ifdef __linux__
    bool SetImmutable(bool on) const
    {
        // Opened for reading only, since an immutable file refuses a write open even when the
        // attribute is to be cleared.
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | (m_folder ? O_DIRECTORY : 0));
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            // Changes one bit of the flags just read, so the path's other attributes survive.
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
#endif
    QString m_path;
    bool m_folder = false;
    bool m_immutable = false;
    QFile::Permissions m_permissions;
};
