// Shared set-up of the user-administration tests: an application object with
// the scrambler, a user-administration folder in a temporary directory, and a
// byte builder for users files written the way the program's stream does.
#pragma once

#include "admin/cuseradmin.h"
#include "admin/passwordhash.h"
#include "app/cfile.h"
#include "app/cmainapp.h"
#include "shared/simplecrypt.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

namespace UaTest {

constexpr quint64 cryptKey = 0x5e17c03b9d6f2a41ULL;

class Fixture
{
public:
    Fixture() : m_app(nullptr), m_crypt(cryptKey)
    {
        // The application object made its own scrambler from the settings' key.
        delete m_app.m_crypt;
        m_app.m_crypt = &m_crypt;
        m_app.m_file = new CFile(&m_app);
        m_app.m_settings.modeRemoteFilePathUA = 1;
        m_app.m_settings.modeUAEnable = 1;
        m_app.m_settings.filePathUA = m_dir.path() + QStringLiteral("/ua");
    }
    ~Fixture()
    {
        delete m_admin;
        m_app.m_crypt = nullptr;
    }
    Fixture(const Fixture &) = delete;
    Fixture &operator=(const Fixture &) = delete;

    QString Folder() const { return m_app.m_settings.filePathUA; }
    QString UsersFile() const { return Folder() + QStringLiteral("/.ua.bin"); }
    QString Temp() const { return m_dir.path(); }
    CMainApp &App() { return m_app; }
    SimpleCrypt &Crypt() { return m_crypt; }

    // A fresh user administration, as at a program start.
    CUserAdmin *Start()
    {
        delete m_admin;
        m_admin = new CUserAdmin(&m_app);
        return m_admin;
    }

    bool WriteFile(const QString &path, const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    QByteArray ReadFile(const QString &path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    CMainApp m_app;
    SimpleCrypt m_crypt;
    CUserAdmin *m_admin = nullptr;
};

// Big-endian items as a version 20 (Qt 6.0 to 6.5) data stream lays them out,
// written here by hand so the test does not trust the stream it checks.
class UaBytes
{
public:
    UaBytes &Str(const QString &text)
    {
        if (text.isNull())
            return U32(0xFFFFFFFFu);
        U32(quint32(text.size() * 2));
        for (const QChar c : text)
            U16(c.unicode());
        return *this;
    }
    UaBytes &U16(quint16 value)
    {
        char b[2];
        qToBigEndian(value, b);
        m_data.append(b, 2);
        return *this;
    }
    UaBytes &I16(qint16 value) { return U16(quint16(value)); }
    UaBytes &U32(quint32 value)
    {
        char b[4];
        qToBigEndian(value, b);
        m_data.append(b, 4);
        return *this;
    }
    UaBytes &I64(qint64 value)
    {
        char b[8];
        qToBigEndian(value, b);
        m_data.append(b, 8);
        return *this;
    }
    // QDate: the Julian day; a null date is the smallest 64-bit number.
    UaBytes &Date(const QDate &date)
    {
        return I64(date.isValid() ? date.toJulianDay() : std::numeric_limits<qint64>::min());
    }
    // QDateTime in local time: date, milliseconds of the day, time spec 0.
    UaBytes &LocalDateTime(const QDateTime &dt)
    {
        Date(dt.date());
        U32(quint32(dt.time().msecsSinceStartOfDay()));
        m_data.append(char(0));
        return *this;
    }
    const QByteArray &Data() const { return m_data; }

private:
    QByteArray m_data;
};

// One record of a users file, fields as they stand in the file.
struct RawRecord {
    QString userName, firstName, lastName, password, previousPassword, employeeNumber;
    QDateTime accountExpiry;
    QDate passwordExpiry;
    qint16 flags = 0;
};

inline UaBytes &AppendRecord(UaBytes &bytes, const RawRecord &r)
{
    bytes.Str(r.userName).Str(r.firstName).Str(r.lastName).Str(r.password).Str(r.previousPassword)
        .Str(r.employeeNumber).LocalDateTime(r.accountExpiry).Date(r.passwordExpiry).I16(r.flags);
    return bytes;
}

}  // namespace UaTest
