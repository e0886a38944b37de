// A small file system of its own (tmpfs) mounted on a folder for the guard's
// lifetime, where the machine lets this process mount one: filled to the last
// block, or switched to read-only, it refuses writes as a full disk or a
// read-only medium does, with the system's own errors. Holds() tells whether
// the mount was made; a test skips its rows otherwise.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>

class SmallVolume
{
public:
    explicit SmallVolume(const QString &folder, int kib = 512) : m_folder(QFile::encodeName(folder))
    {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(kib) + "k,mode=0755";
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
    }
    ~SmallVolume()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    SmallVolume(const SmallVolume &) = delete;
    SmallVolume &operator=(const SmallVolume &) = delete;

    bool Holds() const { return m_mounted; }

    // Takes every free block in a hidden folder, so that the folder's own
    // listing shows only the files a test put there.
    bool Fill() const
    {
        const QString hidden = QFile::decodeName(m_folder) + QStringLiteral("/.filler");
        QDir().mkpath(hidden);
        QFile filler(hidden + QStringLiteral("/blocks"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        return true;
    }

    // The whole file system becomes read-only, also for the superuser.
    bool MakeReadOnly() const
    {
        return ::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                       nullptr) == 0;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};
