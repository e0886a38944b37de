// A folder shown a second time at another path (a bind mount) for the guard's
// lifetime, where the machine lets this process mount: the same folder, its
// files and sub-folders, reached by a name no link gives. Holds() tells
// whether the mount was made; a test skips its rows otherwise.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>

class BindMount
{
public:
    BindMount(const QString &folder, const QString &at) : m_at(QFile::encodeName(at))
    {
        QDir().mkpath(at);
        m_mounted = ::mount(QFile::encodeName(folder).constData(), m_at.constData(), nullptr, MS_BIND, nullptr) == 0;
    }
    ~BindMount()
    {
        if (m_mounted)
            ::umount2(m_at.constData(), MNT_DETACH);
    }
    BindMount(const BindMount &) = delete;
    BindMount &operator=(const BindMount &) = delete;

    bool Holds() const { return m_mounted; }

private:
    QByteArray m_at;
    bool m_mounted = false;
};
