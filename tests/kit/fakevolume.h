// Fake logger volumes: folders under a temporary mount root that the program
// finds through VEXLO_VOLUMES, holding files the test builds byte by byte.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// Little-endian fields read back from the image of a fixture's member driver
// (its Vexlo bytes), for fixtures that derive from DriverFields<Fixture>.
template <class Fixture>
class DriverFields
{
public:
    int u8(int at) const { return quint8(Image().at(at)); }
    int u16(int at) const { return u8(at) | (u8(at + 1) << 8); }
    qint16 s16(int at) const { return qint16(u16(at)); }
    quint32 u32(int at) const { return quint32(u16(at)) | (quint32(u16(at + 2)) << 16); }
    QByteArray bytes(int at, int n) const { return Image().mid(at, n); }

private:
    const QByteArray &Image() const { return static_cast<const Fixture *>(this)->driver.Vexlo; }
};

// Builds a byte image: fixed-size or growing, with little- and big-endian writes
// at offsets. Writes past the end grow the image with zeros.
class Bytes
{
public:
    explicit Bytes(int size = 0, char fill = 0) : m_data(size, fill) {}
    Bytes &U8(int offset, quint8 value);
    Bytes &U16LE(int offset, quint16 value);
    Bytes &U16BE(int offset, quint16 value);
    Bytes &U32LE(int offset, quint32 value);
    Bytes &U32BE(int offset, quint32 value);
    Bytes &I16LE(int offset, qint16 value) { return U16LE(offset, quint16(value)); }
    // Latin-1 text at offset; with a field length the rest of the field is zeroed
    // and a longer text is cut to it.
    Bytes &Text(int offset, const QByteArray &text, int fieldLength = -1);
    Bytes &Raw(int offset, const QByteArray &raw);
    Bytes &Fill(int offset, int count, char value);
    Bytes &Append(const QByteArray &raw) { m_data.append(raw); return *this; }
    int Size() const { return int(m_data.size()); }
    const QByteArray &Data() const { return m_data; }
    operator QByteArray() const { return m_data; }

private:
    void Grow(int end);
    QByteArray m_data;
};

class FakeVolume
{
public:
    FakeVolume(const QString &root, const QString &label);
    QString Label() const { return m_label; }
    QString Path() const;  // with a trailing "/"
    QString FilePath(const QString &name) const { return Path() + name; }
    bool Write(const QString &name, const QByteArray &bytes) const;
    bool Patch(const QString &name, int offset, const QByteArray &bytes) const;
    QByteArray Read(const QString &name) const;
    bool Exists(const QString &name) const;
    bool Remove(const QString &name) const;
    // Unplugging removes the volume's folder with everything in it.
    void Unplug() const;
    bool IsPlugged() const;

private:
    QString m_root;
    QString m_label;
};

// A temporary mount root, set as VEXLO_VOLUMES while the object lives.
class FakeVolumes
{
public:
    FakeVolumes();
    ~FakeVolumes();
    FakeVolumes(const FakeVolumes &) = delete;
    FakeVolumes &operator=(const FakeVolumes &) = delete;
    QString Root() const { return m_dir.path(); }
    FakeVolume Plug(const QString &label) const { return FakeVolume(Root(), label); }
    // Every file under the root, by path, with its bytes.
    QMap<QString, QByteArray> Snapshot() const;
    // Every folder under the root (a folder made on a volume changes it as
    // much as a file written there), each path ending in "/".
    QStringList Folders() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
};
