// The temporary folder (TMPDIR) made useless for the guard's lifetime: "full",
// a folder whose every write is refused as a full disk refuses it (the
// failure injector must be loaded: VEXLO_TEST_MAIN_WITH_FAILURES), or
// "unwritable", a name with a plain file in the folder's place, so that
// nothing can be made there, not even by the superuser. TMPDIR is put back
// afterwards. Holds() tells whether the fault is in place.
#pragma once

#include "kit/blockedfolder.h"
#include "kit/failat.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QtGlobal>

#include <memory>

class TemporaryFolderFault
{
public:
    TemporaryFolderFault(const QString &kind, const QString &folder)
        : m_wasSet(qEnvironmentVariableIsSet("TMPDIR")), m_before(qgetenv("TMPDIR"))
    {
        QDir().mkpath(folder);
        if (kind == QLatin1String("full")) {
            m_fault = std::make_unique<FailAt::Fault>(folder, QStringLiteral("write"), QStringLiteral("every"),
                                                      QStringLiteral("ENOSPC"));
            m_holds = m_fault->Armed();
        } else {
            m_block = std::make_unique<BlockedFolder>(folder);
            m_holds = m_block->Holds();
        }
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TemporaryFolderFault()
    {
        if (m_wasSet)
            qputenv("TMPDIR", m_before);
        else
            qunsetenv("TMPDIR");
    }
    TemporaryFolderFault(const TemporaryFolderFault &) = delete;
    TemporaryFolderFault &operator=(const TemporaryFolderFault &) = delete;

    bool Holds() const { return m_holds; }

private:
    bool m_wasSet;
    QByteArray m_before;
    std::unique_ptr<FailAt::Fault> m_fault;
    std::unique_ptr<BlockedFolder> m_block;
    bool m_holds = false;
};
