// Puts a plain file where a folder is for the guard's lifetime, so that nothing
// can be written into the folder, not even by the superuser; the folder comes
// back afterwards. Holds() tells whether the block is in place.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

class BlockedFolder
{
public:
    explicit BlockedFolder(const QString &folder) : m_folder(folder), m_away(folder + QStringLiteral(".away"))
    {
        m_moved = QDir(folder).exists() && QDir().rename(folder, m_away);
        QFile blocker(folder);
        m_blocked = blocker.open(QIODevice::WriteOnly);
    }
    ~BlockedFolder()
    {
        if (m_blocked)
            QFile::remove(m_folder);
        if (m_moved)
            QDir().rename(m_away, m_folder);
    }
    BlockedFolder(const BlockedFolder &) = delete;
    BlockedFolder &operator=(const BlockedFolder &) = delete;

    bool Holds() const { return m_blocked; }

private:
    QString m_folder;
    QString m_away;
    bool m_moved = false;
    bool m_blocked = false;
};
