/*
 * Builds binary images at given offsets and keeps them as files in folders that stand for mounted
 * volumes. The integer and text writers end in U8 or Raw, which grow the image before writing, so
 * fields may be set in any order. FakeVolumes owns the temporary root; a FakeVolume holds just a
 * root and a label, so its copies share one folder, which outlasts them.
 */
#include "kit/fakevolume.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

void Bytes::Grow(int end)
{
    if (end > m_data.size())
        m_data.append(QByteArray(end - int(m_data.size()), '\0'));
}

Bytes &Bytes::U8(int offset, quint8 value)
{
    Grow(offset + 1);
    m_data[offset] = char(value);
    return *this;
}

Bytes &Bytes::U16LE(int offset, quint16 value)
{
    return U8(offset, quint8(value)).U8(offset + 1, quint8(value >> 8));
}

Bytes &Bytes::U16BE(int offset, quint16 value)
{
    return U8(offset, quint8(value >> 8)).U8(offset + 1, quint8(value));
}

// 0x12345678 at 0 is split into 0x5678 at 0 and 0x1234 at 2, giving 78 56 34 12.
Bytes &Bytes::U32LE(int offset, quint32 value)
{
    return U16LE(offset, quint16(value)).U16LE(offset + 2, quint16(value >> 16));
}

Bytes &Bytes::U32BE(int offset, quint32 value)
{
    return U16BE(offset, quint16(value >> 16)).U16BE(offset + 2, quint16(value));
}

Bytes &Bytes::Text(int offset, const QByteArray &text, int fieldLength)
{
    if (fieldLength >= 0) {
        // Zeroed first, so "AB" in a field of 4 leaves 41 42 00 00 whatever stood there; a text
        // that fills the field gets no closing zero.
        Fill(offset, fieldLength, 0);
        return Raw(offset, text.left(fieldLength));
    }
    return Raw(offset, text);
}

Bytes &Bytes::Raw(int offset, const QByteArray &raw)
{
    Grow(offset + int(raw.size()));
    // Replaces as many bytes as it puts in, so nothing behind them moves.
    m_data.replace(offset, raw.size(), raw);
    return *this;
}

Bytes &Bytes::Fill(int offset, int count, char value)
{
    return Raw(offset, QByteArray(count, value));
}

FakeVolume::FakeVolume(const QString &root, const QString &label)
    : m_root(root), m_label(label)
{
    QDir().mkpath(Path());
}

QString FakeVolume::Path() const
{
    return m_root + QLatin1Char('/') + m_label + QLatin1Char('/');
}

bool FakeVolume::Write(const QString &name, const QByteArray &bytes) const
{
    QFile file(FilePath(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool FakeVolume::Patch(const QString &name, int offset, const QByteArray &bytes) const
{
    QFile file(FilePath(name));
    // ReadWrite does not truncate: "xy" at 2 turns "ABCDEF" into "ABxyEF". A missing file is
    // created.
    return file.open(QIODevice::ReadWrite) && file.seek(offset) && file.write(bytes) == bytes.size();
}

QByteArray FakeVolume::Read(const QString &name) const
{
    QFile file(FilePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool FakeVolume::Exists(const QString &name) const
{
    return QFile::exists(FilePath(name));
}

bool FakeVolume::Remove(const QString &name) const
{
    return QFile::remove(FilePath(name));
}

void FakeVolume::Unplug() const
{
    QDir(Path()).removeRecursively();
}

bool FakeVolume::IsPlugged() const
{
    return QDir(Path()).exists();
}

// qgetenv answers empty for an unset variable as for an empty one, hence the flag.
FakeVolumes::FakeVolumes()
    : m_previous(qgetenv("VEXLO_VOLUMES")), m_hadPrevious(qEnvironmentVariableIsSet("VEXLO_VOLUMES"))
{
    qputenv("VEXLO_VOLUMES", QFile::encodeName(m_dir.path()));
}

// Restores the variable before m_dir, destroyed after this body, removes the folder.
FakeVolumes::~FakeVolumes()
{
    if (m_hadPrevious)
        qputenv("VEXLO_VOLUMES", m_previous);
    else
        qunsetenv("VEXLO_VOLUMES");
}

QMap<QString, QByteArray> FakeVolumes::Snapshot() const
{
    QMap<QString, QByteArray> files;
    QDirIterator it(Root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
    }
    return files;
}

QStringList FakeVolumes::Folders() const
{
    QStringList folders;
    QDirIterator it(Root(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        folders << it.next() + QLatin1Char('/');
    folders.sort();
    return folders;
}
