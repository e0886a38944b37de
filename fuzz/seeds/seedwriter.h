// Seeds of a fuzz target: each fixture image is written to the folder given on
// the command line, named by its content so that a seed already in a corpus is
// not written twice.
#pragma once

#include "kit/fakevolume.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cstdio>

class SeedWriter
{
public:
    SeedWriter(int argc, char *argv[]) : m_folder(argc > 1 ? QFile::decodeName(argv[1]) : QString()) {}

    void Add(const char *what, const QByteArray &bytes)
    {
        if (m_folder.isEmpty())
            return;
        QDir().mkpath(m_folder);
        const QString name = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
        QFile file(m_folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write the seed %s\n", what);
            m_failed = true;
        }
    }
    void Add(const char *what, const Bytes &bytes) { Add(what, bytes.Data()); }

    int Done() const
    {
        if (m_folder.isEmpty()) {
            std::fprintf(stderr, "usage: seeds_<target> <folder>\n");
            return 2;
        }
        return m_failed ? 1 : 0;
    }

private:
    QString m_folder;
    bool m_failed = false;
};
