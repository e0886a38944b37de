// Users file: first start, byte layout, the three readable layouts, damaged
// files, legacy passwords and the records that are never written.
#include "kit/testmain.h"

#include "uatestfixture.h"

#include "platform/clock.h"
#include "platform/settingsstore.h"

#include <QElapsedTimer>

#include <QtEndian>

using namespace UaTest;

namespace {
// Walks a users file item by item, the way the layout says.
class Walker
{
public:
    explicit Walker(const QByteArray &data) : m_data(data) {}
    QString Str()
    {
        const quint32 size = U32();
        if (size == 0xFFFFFFFFu)
            return QString();
        QString text;
        for (quint32 i = 0; i < size / 2; ++i)
            text += QChar(qFromBigEndian<quint16>(Take(2).constData()));
        return text.isNull() ? QString(QLatin1String("")) : text;
    }
    quint32 U32() { return qFromBigEndian<quint32>(Take(4).constData()); }
    qint16 I16() { return qFromBigEndian<qint16>(Take(2).constData()); }
    QByteArray Take(int n)
    {
        QByteArray part = m_data.mid(m_pos, n);
        m_pos += n;
        part.resize(n);
        return part;
    }
    bool AtEnd() const { return m_pos == m_data.size(); }

private:
    QByteArray m_data;
    int m_pos = 0;
};

const QDateTime expiry(QDate(2030, 5, 17), QTime(8, 30, 15, 250));

QString PasswordOf(int n) { return QStringLiteral("Pass%1word").arg(n); }
QString UserName(int n) { return n == 0 ? QStringLiteral("korvo") : QStringLiteral("user%1").arg(n); }

// A users file of the current layout with count users (the administrator
// first): each password a clear text beside an older one, as an older
// program left them, or a hash.
QByteArray ManyUsersFile(SimpleCrypt &crypt, int count, bool clearTexts)
{
    UaBytes bytes;
    bytes.Str("UA_ENCRYPTED_V2").Str("VexloManager").Str("1.26.14").Str("09/11/2026").I16(count);
    for (int n = 0; n < count; ++n) {
        const QString stored = clearTexts ? PasswordOf(n) : PasswordHash::Make(PasswordOf(n));
        const QString previous = clearTexts ? QStringLiteral("Old%1pass").arg(n) : QString();
        RawRecord r{crypt.encryptToString(UserName(n)), crypt.encryptToString(QStringLiteral("First")),
                    crypt.encryptToString(QStringLiteral("Last")), crypt.encryptToString(stored),
                    previous.isEmpty() ? previous : crypt.encryptToString(previous),
                    crypt.encryptToString(QString::number(n)), expiry, QDate(2027, 3, 1),
                    qint16(n == 0 ? 0xC001 : 0x800E)};
        AppendRecord(bytes, r);
    }
    return bytes.Data();
}

// One of the tab's changes of a user of a ManyUsersFile; passwords follows
// what each user logs in with.
bool ChangeUser(CUserAdmin *ua, const QString &action, QMap<QString, QString> *passwords)
{
    if (action == "edit user") {
        userStruct record = ua->m_users.at(7);
        record.firstName = QStringLiteral("Renamed");
        return ua->UpdateUser(7, record);
    }
    if (action == "set password") {
        (*passwords)["user9"] = "Fresh9pass";
        return ua->SetUserPassword(9, "Fresh9pass");
    }
    if (action == "change password") {
        (*passwords)["user11"] = "Fresh11pass";
        return ua->ChangeUserPassword(11, PasswordOf(11), "Fresh11pass");
    }
    if (action == "remove user") {
        passwords->remove("user13");
        return ua->RemoveUser(13);
    }
    return false;
}

// The bytes of the six texts of each record of a users file with a marker.
QList<QByteArray> RecordTexts(const QByteArray &file)
{
    Walker walk(file);
    for (int i = 0; i < 4; ++i)
        walk.Str();
    const int count = walk.I16();
    QList<QByteArray> records;
    for (int i = 0; i < count; ++i) {
        QByteArray record;
        for (int text = 0; text < 6; ++text) {
            const QByteArray size = walk.Take(4);
            const quint32 length = qFromBigEndian<quint32>(size.constData());
            record += size + (length == 0xFFFFFFFFu ? QByteArray() : walk.Take(int(length)));
        }
        walk.Take(13 + 8 + 2);
        records << record;
    }
    return records;
}
}  // namespace

class TestUsersFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PasswordHash::SetIterations(1000);  // the rule is the same, the runs are short
        Clock::SetNow(QDateTime(QDate(2026, 12, 10), QTime(14, 5, 9)));
    }
    void cleanupTestCase() { Clock::Reset(); }

    void firstStartCreatesDefaultAdministrator()
    {
        Fixture f;
        QVERIFY(!QFileInfo::exists(f.Folder()));
        CUserAdmin *ua = f.Start();
        QVERIFY(ua->IsUsersFileUsable());
        QVERIFY(QFileInfo::exists(f.UsersFile()));
        QCOMPARE(ua->m_timeOutCountdown, 180);
        // The empty password opens nothing: it sends korvo to set a password,
        // on the first start and on every start until one is set.
        QCOMPARE(ua->CheckUserAdminAccess(QStringLiteral("korvo"), QString()), int(userAccessSetPasswordFirst));
        QCOMPARE(ua->m_loggedUser, -1);

        CUserAdmin *again = f.Start();
        QCOMPARE(again->m_users.size(), 1);
        const userStruct &korvo = again->m_users.at(0);
        QCOMPARE(korvo.userName, QStringLiteral("korvo"));
        QCOMPARE(korvo.employeeNumber, QStringLiteral("0"));
        QCOMPARE(korvo.flags, quint16(0xC001));
        QVERIFY(korvo.password.isEmpty());
        QVERIFY(!korvo.passwordExpiry.isValid());
        QCOMPARE(korvo.accountExpiry, Clock::Now().addYears(10));

        QCOMPARE(again->CheckUserAdminAccess(QStringLiteral("korvo"), QString()), int(userAccessSetPasswordFirst));
        QCOMPARE(again->CheckUserAdminAccess(QStringLiteral("korvo"), QStringLiteral("Secret7x")), int(userAccessRefused));
        QCOMPARE(again->m_loggedUser, -1);
        const int index = again->SearchForUserName(QStringLiteral("korvo"));
        QCOMPARE(index, 0);
        QVERIFY(again->IsPasswordMissing(index));
        QVERIFY(again->IsPasswordExpired(index));
        QVERIFY(!again->ChangeUserPassword(index, QString(), QStringLiteral("short")));
        QCOMPARE(again->CheckUserAdminAccess(QStringLiteral("korvo"), QString()), int(userAccessSetPasswordFirst));
        QVERIFY(again->ChangeUserPassword(index, QString(), QStringLiteral("Secret7x")));
        QCOMPARE(again->CheckUserAdminAccess(QStringLiteral("korvo"), QString()), -1);
        QCOMPARE(again->CheckUserAdminAccess(QStringLiteral("korvo"), QStringLiteral("Secret7x")), 0);

        CUserAdmin *third = f.Start();
        QCOMPARE(third->CheckUserAdminAccess(QStringLiteral("korvo"), QString()), -1);
        QCOMPARE(third->CheckUserAdminAccess(QStringLiteral("korvo"), QStringLiteral("Secret7x")), 0);
        QVERIFY(!third->IsPasswordExpired(0));
        QCOMPARE(third->m_users.at(0).passwordExpiry, QDate(2027, 12, 10));
    }

    void unreachableFolderIsNoFirstStart()
    {
        Fixture f;
        f.App().m_settings.filePathUA = f.Temp() + QStringLiteral("/offline/share/ua");
        CUserAdmin *ua = f.Start();
        QVERIFY(!ua->IsUsersFileUsable());
        QVERIFY(ua->m_users.isEmpty());
        QVERIFY(!ua->ErrorText().isEmpty());
        QCOMPARE(ua->CheckUserAdminAccess(QStringLiteral("korvo"), QString()), -1);
        QVERIFY(!QFileInfo::exists(f.Folder()));
    }

    // A users file that is missing where one was made before is deleted, not
    // new: the login is refused as for a damaged file, and nothing is written.
    // Only a folder without audit trail that this installation never used
    // makes a first start.
    void deletedUsersFileIsRefused_data()
    {
        QTest::addColumn<bool>("auditFile");
        QTest::addColumn<QString>("remembered");  // folder named by the settings, relative to the temp dir
        QTest::addColumn<bool>("folderKept");
        QTest::addColumn<bool>("firstStart");
        QTest::newRow("audit trail left in the folder") << true << QString() << true << false;
        QTest::newRow("folder remembered, left empty") << false << "ua" << true << false;
        QTest::newRow("folder remembered, deleted whole") << false << "ua" << false << false;
        QTest::newRow("audit trail and folder remembered") << true << "ua" << true << false;
        QTest::newRow("another folder remembered") << false << "elsewhere" << true << true;
        QTest::newRow("new folder, nothing remembered") << false << QString() << false << true;
    }
    void deletedUsersFileIsRefused()
    {
        QFETCH(bool, auditFile);
        QFETCH(QString, remembered);
        QFETCH(bool, folderKept);
        QFETCH(bool, firstStart);
        Fixture f;
        const QString audit = f.Folder() + QStringLiteral("/.VexloManagerAudit-261209.txt");
        if (folderKept)
            QVERIFY(QDir().mkpath(f.Folder()));
        if (auditFile)
            QVERIFY(f.WriteFile(audit, "09/12/26 10:00:00 CET - User: Anna Berg\nLogin\n\n"));
        if (!remembered.isEmpty())
            f.App().m_settings.filePathUACreated = f.Temp() + QLatin1Char('/') + remembered;

        CUserAdmin *ua = f.Start();
        QCOMPARE(ua->IsUsersFileUsable(), firstStart);
        QCOMPARE(QFileInfo::exists(f.UsersFile()), firstStart);
        if (firstStart) {
            QCOMPARE(ua->CheckUserAdminAccess(QStringLiteral("korvo"), QString()), int(userAccessSetPasswordFirst));
            // From now on this folder is no first start any more.
            QCOMPARE(f.App().m_settings.filePathUACreated, f.Folder());
            return;
        }
        const QString text = ua->ErrorText();
        QVERIFY2(text.contains(QStringLiteral("damaged")), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(QFileInfo(f.UsersFile()).absoluteFilePath())), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("backup")), qPrintable(text));
        QVERIFY(ua->m_users.isEmpty());
        QCOMPARE(ua->CheckUserAdminAccess(QStringLiteral("korvo"), QString()), int(userAccessRefused));
        QVERIFY(!QFileInfo::exists(f.UsersFile()));
        QCOMPARE(QFileInfo::exists(audit), auditFile);
    }

    // The folder is remembered in the settings store by itself at the first
    // start, and by the first load of a users file made before it was.
    void usedFolderIsRemembered()
    {
        Fixture f;
        const QString key = QStringLiteral("Settings/filePathUACreated");
        f.Start();
        QCOMPARE(SettingsStore::Open()->value(key).toString(), f.Folder());

        SettingsStore::Open()->remove(key);
        f.App().m_settings.filePathUACreated.clear();
        CUserAdmin *ua = f.Start();
        QVERIFY(ua->IsUsersFileUsable());
        QCOMPARE(f.App().m_settings.filePathUACreated, f.Folder());
        QCOMPARE(SettingsStore::Open()->value(key).toString(), f.Folder());

        QVERIFY(QFile::remove(f.UsersFile()));
        QVERIFY(!f.Start()->IsUsersFileUsable());
    }

    // What SaveUA writes, byte for byte, against bytes built here.
    void savedBytesFollowTheLayout()
    {
        Fixture f;
        CUserAdmin *ua = f.Start();
        userStruct anna;
        anna.userName = QStringLiteral("anna");
        anna.firstName = QStringLiteral("Anna");
        anna.lastName = QStringLiteral("Bérg");
        anna.password = PasswordHash::Make(QStringLiteral("Pass12ab"));
        anna.employeeNumber = QStringLiteral("7");
        anna.accountExpiry = expiry;
        anna.passwordExpiry = QDate(2027, 1, 31);
        anna.flags = 0x800E;
        ua->m_users.append(anna);
        userStruct gone = anna;
        gone.userName = QStringLiteral("gone");
        gone.firstName = QString();
        gone.flags = 0xA002;
        ua->m_removedUsers.append(gone);
        QVERIFY(ua->SaveUA(f.UsersFile()));
        const QByteArray saved = f.ReadFile(f.UsersFile());

        QCOMPARE(saved.left(4), QByteArray::fromHex("0000001E"));
        Walker walk(saved);
        UaBytes expected;
        const QStringList header{walk.Str(), walk.Str(), walk.Str(), walk.Str()};
        QCOMPARE(header, QStringList({"UA_ENCRYPTED_V2", "VexloManager", "1.26.14", "09/11/2026"}));
        for (const QString &text : header)
            expected.Str(text);
        QCOMPARE(walk.I16(), qint16(3));
        expected.I16(3);

        const QList<userStruct> records{ua->m_users.at(0), anna, gone};
        for (const userStruct &user : records) {
            RawRecord raw;
            QString *fields[] = {&raw.userName, &raw.firstName, &raw.lastName,
                                 &raw.password, &raw.previousPassword, &raw.employeeNumber};
            const QString plain[] = {user.userName, user.firstName, user.lastName,
                                     user.password, user.previousPassword, user.employeeNumber};
            for (int i = 0; i < 6; ++i) {
                *fields[i] = walk.Str();
                // Six texts enciphered; empty ones stored as they are.
                if (plain[i].isEmpty())
                    QVERIFY(fields[i]->isEmpty());
                else
                    QCOMPARE(f.Crypt().decryptToString(*fields[i]), plain[i]);
            }
            walk.Take(13 + 8 + 2);
            raw.accountExpiry = user.accountExpiry;
            raw.passwordExpiry = user.passwordExpiry;
            raw.flags = qint16(user.flags);
            AppendRecord(expected, raw);
        }
        QVERIFY(walk.AtEnd());
        QCOMPARE(saved.toHex(), expected.Data().toHex());
    }

    // The three layouts a users file can have, built byte by byte.
    void readsEveryLayout_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("UA_ENCRYPTED_V2: all six texts enciphered") << 2;
        QTest::newRow("UA_ENCRYPTED_V1: passwords enciphered") << 1;
        QTest::newRow("no marker: all plain") << 0;
    }
    void readsEveryLayout()
    {
        QFETCH(int, version);
        Fixture f;
        auto field = [&](const QString &text, bool enciphered) {
            return enciphered && !text.isEmpty() ? f.Crypt().encryptToString(text) : text;
        };
        const bool names = version == 2, passwords = version >= 1;
        UaBytes bytes;
        if (version > 0)
            bytes.Str(version == 2 ? "UA_ENCRYPTED_V2" : "UA_ENCRYPTED_V1");
        bytes.Str("VexloManager").Str("1.20.01").Str("01/01/2020").I16(4);
        auto record = [&](const QString &name, const QString &password, qint16 flags) {
            RawRecord r{field(name, names), field("First", names), field("Last", names),
                        field(password, passwords), field("Old1pass", passwords), field("12", names),
                        expiry, QDate(2027, 3, 1), flags};
            AppendRecord(bytes, r);
        };
        record("korvo", "Korvo1pw", qint16(0x8000));  // administrator bit forced at load
        record("paul", "Paul1pwd", qint16(0x800A));
        record("", "Nobody1x", qint16(0x8000));  // no name: dropped
        record("gone", "Gone1pwd", qint16(0xA002));
        QVERIFY(f.WriteFile(f.UsersFile(), bytes.Data()));

        CUserAdmin *ua = f.Start();
        QVERIFY2(ua->IsUsersFileUsable(), qPrintable(ua->ErrorText()));
        QCOMPARE(ua->m_users.size(), 2);
        QCOMPARE(ua->m_removedUsers.size(), 1);
        const userStruct &paul = ua->m_users.at(1);
        QCOMPARE(paul.userName, QStringLiteral("paul"));
        QCOMPARE(paul.firstName, QStringLiteral("First"));
        QCOMPARE(paul.lastName, QStringLiteral("Last"));
        QCOMPARE(paul.employeeNumber, QStringLiteral("12"));
        QCOMPARE(paul.accountExpiry, expiry);
        QCOMPARE(paul.passwordExpiry, QDate(2027, 3, 1));
        QCOMPARE(paul.flags, quint16(0x800A));
        QCOMPARE(ua->m_users.at(0).flags, quint16(0x8001));
        QCOMPARE(ua->SearchForUserName(QStringLiteral("gone")), 2);
        QCOMPARE(ua->CheckUserAdminAccess(QStringLiteral("gone"), QStringLiteral("Gone1pwd")), -1);

        // A legacy password logs in once and is a hash from then on; the other
        // clear texts are hashed off the window's thread and saved after.
        QVERIFY(!PasswordHash::IsHash(paul.password));
        QCOMPARE(ua->CheckUserAdminAccess(QStringLiteral("paul"), QStringLiteral("Paul1pwd")), 1);
        QVERIFY(PasswordHash::IsHash(ua->m_users.at(1).password));
        QTRY_VERIFY(!ua->IsUpgradingPasswords());
        CUserAdmin *next = f.Start();
        QVERIFY(next->IsUsersFileUsable());
        for (const userStruct &user : next->m_users + next->m_removedUsers) {
            QVERIFY2(PasswordHash::IsHash(user.password), qPrintable(user.userName));
            QVERIFY2(PasswordHash::IsHash(user.previousPassword), qPrintable(user.userName));
        }
        QCOMPARE(next->CheckUserAdminAccess(QStringLiteral("paul"), QStringLiteral("Paul1pwd")), 1);
        QCOMPARE(next->CheckUserAdminAccess(QStringLiteral("korvo"), QStringLiteral("Korvo1pw")), 0);
        QVERIFY(next->CheckUserPassword(1, QStringLiteral("Paul1pwd")));
        QVERIFY(!next->CheckUserPassword(1, QStringLiteral("paul1pwd")));
        // The file now has the current layout.
        QCOMPARE(Walker(f.ReadFile(f.UsersFile())).Str(), QStringLiteral("UA_ENCRYPTED_V2"));
    }

    // A users file without marker (every text plain), written out byte by
    // byte from the layout: QString = 32-bit byte count + UTF-16BE, a null
    // text = FFFFFFFF, QDate = 64-bit Julian day, QDateTime = date, 32-bit
    // milliseconds of the day, 8-bit time spec (0 = local time).
    void literalFileWithoutMarkerLoads()
    {
        const QByteArray bytes = QByteArray::fromHex(
            // 0x00: product name "VexloManager" (no marker: the first text is item 2)
            "00000018"
            "00560065 0078006c 006f004d 0061006e 00610067 00650072"
            // 0x1C: program version "1.20.01"
            "0000000e"
            "0031002e 00320030 002e0030 0031"
            // 0x2E: date "01/01/2020"
            "00000014"
            "00300031 002f0030 0031002f 00320030 00320030"
            // 0x46: record count 2
            "0002"
            // 0x48: record 1, userName "anna"
            "00000008 0061006e 006e0061"
            // firstName "Anna"
            "00000008 0041006e 006e0061"
            // lastName null
            "ffffffff"
            // password "Pass12ab" (plain in this layout)
            "00000010 00500061 00730073 00310032 00610062"
            // previousPassword empty
            "00000000"
            // employeeNumber "7"
            "00000002 0037"
            // accountExpiry 2030-05-17 (JD 2462639) 08:30:15.250 (30615250 ms) local
            "00000000002593af 01d326d2 00"
            // passwordExpiry 2027-01-31 (JD 2461437)
            "0000000000258efd"
            // flags 0x800E: active, viewer, download, configure
            "800e"
            // record 2, userName "korvo", stored without the administrator bit
            "0000000a 006b006f 00720076 006f"
            "ffffffff ffffffff ffffffff ffffffff"
            // employeeNumber "0"
            "00000002 0030"
            // accountExpiry 2031-02-03 (JD 2462901) 12:00:00.000 local
            "00000000002594b5 02932e00 00"
            // passwordExpiry null
            "8000000000000000"
            // flags 0xC000
            "c000");
        QCOMPARE(bytes.size(), 0x48 + 81 + 59);
        Fixture f;
        QVERIFY(f.WriteFile(f.UsersFile(), bytes));
        CUserAdmin *ua = f.Start();
        QVERIFY2(ua->IsUsersFileUsable(), qPrintable(ua->ErrorText()));
        QCOMPARE(ua->m_users.size(), 2);
        QVERIFY(ua->m_removedUsers.isEmpty());
        const userStruct &anna = ua->m_users.at(0);
        QCOMPARE(anna.userName, QStringLiteral("anna"));
        QCOMPARE(anna.firstName, QStringLiteral("Anna"));
        QVERIFY(anna.lastName.isEmpty());
        QCOMPARE(anna.employeeNumber, QStringLiteral("7"));
        QCOMPARE(anna.accountExpiry, QDateTime(QDate(2030, 5, 17), QTime(8, 30, 15, 250)));
        QCOMPARE(anna.passwordExpiry, QDate(2027, 1, 31));
        QCOMPARE(anna.flags, quint16(0x800E));
        const userStruct &korvo = ua->m_users.at(1);
        QCOMPARE(korvo.userName, QStringLiteral("korvo"));
        QCOMPARE(korvo.employeeNumber, QStringLiteral("0"));
        QCOMPARE(korvo.accountExpiry, QDateTime(QDate(2031, 2, 3), QTime(12, 0)));
        QVERIFY(!korvo.passwordExpiry.isValid());
        QCOMPARE(korvo.flags, quint16(0xC001));  // administrator bit forced
        QVERIFY(ua->CheckUserPassword(0, QStringLiteral("Pass12ab")));
        QCOMPARE(ua->CheckUserAdminAccess(QStringLiteral("korvo"), QString()), int(userAccessSetPasswordFirst));
    }

    // What SaveUA writes against bytes written out here. The scrambler puts a
    // random byte into every cipher text, so the one non-empty text, the user
    // name, is taken from the file and checked by deciphering it; every other
    // byte is fixed.
    void savedBytesMatchLiteralLayout()
    {
        Fixture f;
        CUserAdmin *ua = f.Start();
        userStruct anna;
        anna.userName = QStringLiteral("anna");
        anna.lastName = QLatin1String("");  // empty, not null
        anna.accountExpiry = QDateTime(QDate(2030, 5, 17), QTime(8, 30, 15, 250));
        anna.passwordExpiry = QDate(2027, 1, 31);
        anna.flags = 0x800E;
        userStruct draft = anna;
        draft.userName = QStringLiteral("New User");
        userStruct gone = anna;
        gone.userName = QStringLiteral("gone");
        gone.passwordExpiry = QDate();
        gone.flags = 0xA002;
        ua->m_users = {anna, draft};
        ua->m_removedUsers = {gone};
        QVERIFY(ua->SaveUA(f.UsersFile()));
        const QByteArray saved = f.ReadFile(f.UsersFile());

        const QByteArray header = QByteArray::fromHex(
            // 0x00: marker "UA_ENCRYPTED_V2"
            "0000001e"
            "00550041 005f0045 004e0043 00520059 00500054 00450044 005f0056 0032"
            // 0x22: product name "VexloManager"
            "00000018"
            "00560065 0078006c 006f004d 0061006e 00610067 00650072"
            // 0x3E: program version "1.26.14"
            "0000000e"
            "0031002e 00320036 002e0031 0034"
            // 0x50: date "09/11/2026"
            "00000014"
            "00300039 002f0031 0031002f 00320030 00320036"
            // 0x68: record count 2 (the user being created is not written)
            "0002");
        QCOMPARE(header.size(), 0x6A);
        const QByteArray annaRest = QByteArray::fromHex(
            "ffffffff"  // firstName null
            "00000000"  // lastName empty
            "ffffffff ffffffff ffffffff"  // password, previousPassword, employeeNumber null
            "00000000002593af 01d326d2 00"  // accountExpiry 2030-05-17 08:30:15.250 local
            "0000000000258efd"  // passwordExpiry 2027-01-31
            "800e");
        const QByteArray goneRest = QByteArray::fromHex(
            "ffffffff 00000000 ffffffff ffffffff ffffffff"
            "00000000002593af 01d326d2 00"
            "8000000000000000"  // passwordExpiry null
            "a002");

        // The enciphered user name at a position: its count, then the text.
        auto cipherAt = [&](int pos, const QString &plain) {
            const quint32 size = qFromBigEndian<quint32>(saved.constData() + pos);
            const QByteArray field = saved.mid(pos, 4 + int(size));
            QString text;
            for (quint32 i = 0; i < size / 2; ++i)
                text += QChar(qFromBigEndian<quint16>(field.constData() + 4 + 2 * i));
            return f.Crypt().decryptToString(text) == plain ? field : QByteArray("?");
        };
        QByteArray expected = header;
        const QByteArray annaName = cipherAt(expected.size(), QStringLiteral("anna"));
        expected += annaName + annaRest;
        const QByteArray goneName = cipherAt(expected.size(), QStringLiteral("gone"));
        expected += goneName + goneRest;
        QVERIFY(annaName.size() > 4 && goneName.size() > 4);
        QCOMPARE(saved.toHex(), expected.toHex());
    }

    void damagedFileIsRefusedAndKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        Fixture f;
        UaBytes head;
        head.Str("UA_ENCRYPTED_V2").Str("VexloManager").Str("1.26.14").Str("09/11/2026");
        RawRecord korvo{f.Crypt().encryptToString(QStringLiteral("korvo")), {}, {}, {}, {}, f.Crypt().encryptToString(QStringLiteral("0")),
                        expiry, QDate(), qint16(0xC001)};

        UaBytes shortFile = head;
        shortFile.I16(2);
        AppendRecord(shortFile, korvo);
        QTest::newRow("fewer records than counted") << shortFile.Data();

        UaBytes cut = head;
        cut.I16(1);
        AppendRecord(cut, korvo);
        QTest::newRow("last record cut short") << cut.Data().left(cut.Data().size() - 5);

        UaBytes scrambled = head;
        scrambled.I16(1);
        RawRecord bad = korvo;
        bad.firstName = QStringLiteral("bm90IGEgY2lwaGVy");  // Base64, but no cipher block
        AppendRecord(scrambled, bad);
        QTest::newRow("a field that does not decipher") << scrambled.Data();

        // A packed field whose size field claims 2.4 GB: refused before any of
        // it is reserved.
        UaBytes bomb = head;
        bomb.I16(1);
        QByteArray packed = qCompress(QByteArray("korvo"));
        packed.replace(0, 4, QByteArray::fromHex("90fa2b68"));
        SimpleCrypt packer(cryptKey);
        packer.setCompressionMode(SimpleCrypt::CompressionNever);
        QByteArray block = packer.encryptToByteArray(packed);
        block[1] = char(block.at(1) | SimpleCrypt::CryptoFlagCompression);
        RawRecord huge = korvo;
        huge.userName = QString::fromLatin1(block.toBase64());
        AppendRecord(bomb, huge);
        QTest::newRow("a packed field announcing more than it holds") << bomb.Data();

        // Texts no program writes: megabytes packed into a few bytes of
        // cipher, or plain in a file without marker.
        const QString megabytes(4000000, QLatin1Char('x'));
        UaBytes longName = head;
        longName.I16(2);
        AppendRecord(longName, korvo);
        RawRecord anna = korvo;
        anna.userName = f.Crypt().encryptToString(QStringLiteral("anna"));
        anna.firstName = f.Crypt().encryptToString(megabytes);
        AppendRecord(longName, anna);
        QTest::newRow("a first name of four million characters") << longName.Data();

        UaBytes longPlainName;
        longPlainName.Str("VexloManager").Str("1.0").Str("01/01/2020").I16(1);
        AppendRecord(longPlainName, RawRecord{megabytes, {}, {}, {}, {}, QStringLiteral("0"), expiry, QDate(),
                                              qint16(0xC001)});
        QTest::newRow("a user name of four million characters, no marker") << longPlainName.Data();

        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("garbage") << QByteArray::fromHex("7fffffff0041");
    }
    void damagedFileIsRefusedAndKept()
    {
        QFETCH(QByteArray, bytes);
        Fixture f;
        QVERIFY(f.WriteFile(f.UsersFile(), bytes));
        CUserAdmin *ua = f.Start();
        QVERIFY(!ua->IsUsersFileUsable());
        // The text names the file and the folder a backup's copy goes into.
        const QString text = ua->ErrorText();
        QVERIFY2(text.contains(QStringLiteral("damaged")), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(QFileInfo(f.UsersFile()).absoluteFilePath())), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(QFileInfo(f.Folder()).absoluteFilePath()) + QLatin1Char(' ')),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("backup")), qPrintable(text));
        QVERIFY(ua->m_users.isEmpty());
        QCOMPARE(ua->CheckUserAdminAccess(QStringLiteral("korvo"), QString()), -1);
        QVERIFY(!ua->SaveUA(f.UsersFile()));
        ua->m_enabled = false;  // even with every right, nothing replaces the file
        QVERIFY(!ua->CreateUA(QStringLiteral("korvo")));
        QCOMPARE(f.ReadFile(f.UsersFile()), bytes);
    }

    // A stored hash names its own work factor. One above ten times the
    // program's own would stall every wrong attempt for seconds: the file is
    // damaged. Empty and legacy clear-text passwords stay readable.
    void excessiveWorkFactorIsDamaged_data()
    {
        QTest::addColumn<QString>("iterations");
        QTest::addColumn<bool>("previous");  // in the previous password rather than the password
        QTest::addColumn<bool>("loads");
        const QString max = QString::number(PasswordHash::MaxIterations());
        QTest::newRow("ten million") << "10000000" << false << false;
        QTest::newRow("ten million, previous password") << "10000000" << true << false;
        QTest::newRow("one above the cap") << QString::number(PasswordHash::MaxIterations() + 1) << false << false;
        QTest::newRow("zero") << "0" << false << false;
        QTest::newRow("the cap") << max << false << true;
        QTest::newRow("the program's own") << QString::number(PasswordHash::DefaultIterations()) << true << true;
    }
    void excessiveWorkFactorIsDamaged()
    {
        QFETCH(QString, iterations);
        QFETCH(bool, previous);
        QFETCH(bool, loads);
        QCOMPARE(PasswordHash::MaxIterations(), 10 * PasswordHash::DefaultIterations());
        Fixture f;
        // A hash as Make lays it out: 16 bytes of salt, 32 of key.
        const QString hash = PasswordHash::Marker() + iterations + QLatin1Char('$')
                             + QString::fromLatin1(QByteArray(16, 's').toBase64()) + QLatin1Char('$')
                             + QString::fromLatin1(QByteArray(32, 'k').toBase64());
        UaBytes bytes;
        bytes.Str("UA_ENCRYPTED_V2").Str("VexloManager").Str("1.26.14").Str("09/11/2026").I16(2);
        AppendRecord(bytes, {f.Crypt().encryptToString(QStringLiteral("korvo")), {}, {}, {}, {},
                             f.Crypt().encryptToString(QStringLiteral("0")), expiry, QDate(), qint16(0xC001)});
        RawRecord anna{f.Crypt().encryptToString(QStringLiteral("anna")), {}, {},
                       f.Crypt().encryptToString(QStringLiteral("Anna1pw")), {},
                       f.Crypt().encryptToString(QStringLiteral("1")), expiry, QDate(2027, 1, 1), qint16(0x8002)};
        (previous ? anna.previousPassword : anna.password) = f.Crypt().encryptToString(hash);
        AppendRecord(bytes, anna);
        QVERIFY(f.WriteFile(f.UsersFile(), bytes.Data()));

        CUserAdmin *ua = f.Start();
        QCOMPARE(ua->IsUsersFileUsable(), loads);
        QCOMPARE(f.ReadFile(f.UsersFile()), bytes.Data());
        if (loads) {
            QCOMPARE(ua->m_users.size(), 2);
            return;
        }
        QVERIFY2(ua->ErrorText().contains(QStringLiteral("damaged")), qPrintable(ua->ErrorText()));
        QVERIFY(ua->m_users.isEmpty());
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(ua->CheckUserAdminAccess(QStringLiteral("anna"), QStringLiteral("Wrong1pw")), int(userAccessRefused));
        QVERIFY(timer.elapsed() < 1000);
    }

    void unreadableFileIsAnError()
    {
        Fixture f;
        QDir().mkpath(f.UsersFile());  // a folder where the file should be
        CUserAdmin *ua = f.Start();
        QVERIFY(!ua->IsUsersFileUsable());
        QVERIFY(!ua->ErrorText().isEmpty());
        QCOMPARE(ua->CheckUserAdminAccess(QStringLiteral("korvo"), QString()), -1);
        QVERIFY(QFileInfo(f.UsersFile()).isDir());
    }

    void usersBeingCreatedAreNotWritten()
    {
        Fixture f;
        CUserAdmin *ua = f.Start();
        QVERIFY(ua->CreateUA(QStringLiteral("New User")));
        userStruct draft = ua->m_users.at(1);
        QCOMPARE(draft.employeeNumber, QStringLiteral("1"));
        QCOMPARE(draft.flags, quint16(0xC001));
        draft.userName = QStringLiteral("New User 2");
        ua->m_users.append(draft);
        QVERIFY(ua->SaveUA(f.UsersFile()));
        CUserAdmin *again = f.Start();
        QCOMPARE(again->m_users.size(), 1);
        QCOMPARE(Walker(f.ReadFile(f.UsersFile()).mid(4 + 30 + 4 + 24 + 4 + 14 + 4 + 20)).I16(), qint16(1));
    }

    void employeeNumbersRunOut()
    {
        Fixture f;
        CUserAdmin *ua = f.Start();
        for (int n = 1; n <= 99; ++n) {
            userStruct user;
            user.userName = QStringLiteral("u%1").arg(n);
            user.employeeNumber = QString::number(n);
            (n % 2 ? ua->m_users : ua->m_removedUsers).append(user);
        }
        QVERIFY(ua->CreateUA(QStringLiteral("late")));
        QCOMPARE(ua->m_users.last().employeeNumber, QStringLiteral("-1"));
        ua->m_removedUsers.removeFirst();  // number 2 free again
        QVERIFY(ua->CreateUA(QStringLiteral("later")));
        QCOMPARE(ua->m_users.last().employeeNumber, QStringLiteral("2"));
    }

    // Every change of the users a login or the tab makes, on a file of 500
    // users in the older form (clear texts) and in the current one (hashes):
    // the window's thread derives a few keys for the user it works on, never
    // one per user of the file; the clear texts become hashes off that thread,
    // and every user still logs in afterwards.
    void largeUsersFileAction_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("legacy");
        for (const bool legacy : {true, false}) {
            const char *form = legacy ? "clear texts" : "hashes";
            for (const char *action : {"login", "add user", "edit user", "set password", "change password",
                                       "remove user"})
                QTest::addRow("%s, %s", action, form) << QString::fromLatin1(action) << legacy;
        }
    }
    void largeUsersFileAction()
    {
        QFETCH(QString, action);
        QFETCH(bool, legacy);
        constexpr int count = 500;
        Fixture f;
        const QByteArray file = ManyUsersFile(f.Crypt(), count, legacy);
        QVERIFY(f.WriteFile(f.UsersFile(), file));
        CUserAdmin *ua = f.Start();
        QVERIFY2(ua->IsUsersFileUsable(), qPrintable(ua->ErrorText()));
        QCOMPARE(ua->m_users.size(), count);
        QCOMPARE(ua->CheckUserAdminAccess("korvo", PasswordOf(0)), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!ua->IsUpgradingPasswords(), 60000);
        ua->SetLoggedUser(0);
        // The file as an older program left it, read again after the login above.
        QVERIFY(f.WriteFile(f.UsersFile(), file));
        ua = f.Start();
        QVERIFY(ua->IsUsersFileUsable());
        ua->SetLoggedUser(0);

        QMap<QString, QString> passwords;
        for (int n = 0; n < count; ++n)
            passwords.insert(UserName(n), PasswordOf(n));
        const quint64 before = PasswordHash::DerivationsOnThisThread();
        if (action == "login") {
            QCOMPARE(ua->CheckUserAdminAccess("user250", PasswordOf(250)), 250);
        } else if (action == "add user") {
            QVERIFY2(ua->CreateUA("newcomer"), qPrintable(ua->ErrorText()));
        } else {
            QVERIFY2(ChangeUser(ua, action, &passwords), qPrintable(ua->ErrorText()));
        }
        const quint64 derived = PasswordHash::DerivationsOnThisThread() - before;
        QVERIFY2(derived <= 5, qPrintable(QStringLiteral("%1 keys derived on the window's thread").arg(derived)));
        if (!legacy) {
            // Only the record the action changed is scrambled anew; every other
            // keeps its texts' bytes (scrambling each again would hold the window).
            const QList<QByteArray> after = RecordTexts(f.ReadFile(f.UsersFile()));
            int changed = 0;
            for (const QByteArray &record : RecordTexts(file))
                changed += after.contains(record) ? 0 : 1;
            QVERIFY2(changed <= 1, qPrintable(QStringLiteral("%1 records written anew").arg(changed)));
        }

        QTRY_VERIFY_WITH_TIMEOUT(!ua->IsUpgradingPasswords(), 60000);
        CUserAdmin *next = f.Start();
        QVERIFY2(next->IsUsersFileUsable(), qPrintable(next->ErrorText()));
        for (const userStruct &user : next->m_users + next->m_removedUsers) {
            QVERIFY2(PasswordHash::IsHash(user.password) || user.password.isEmpty(), qPrintable(user.userName));
            QVERIFY2(PasswordHash::IsHash(user.previousPassword) || user.previousPassword.isEmpty(),
                     qPrintable(user.userName));
        }
        for (auto it = passwords.cbegin(); it != passwords.cend(); ++it)
            QVERIFY2(next->CheckUserAdminAccess(it.key(), it.value()) >= 0, qPrintable(it.key()));
        if (action == "edit user")
            QCOMPARE(next->m_users.at(7).firstName, QStringLiteral("Renamed"));
        if (action == "add user")
            QVERIFY(next->SearchForUserName("newcomer") >= 0);
    }

    // While the clear texts of an older file are hashed off the window's
    // thread, the users keep logging in, logging out and changing users; a
    // save may fail and the program may quit. Whatever came first, the file
    // stays readable, no password is lost and every change holds.
    void actionsWhileUpgrading_data()
    {
        QTest::addColumn<QString>("action");
        for (const char *action : {"logout and login again", "edit user", "set password", "change password",
                                   "remove user", "saves fail meanwhile", "quit"})
            QTest::newRow(action) << QString::fromLatin1(action);
    }
    void actionsWhileUpgrading()
    {
        QFETCH(QString, action);
        constexpr int count = 200;
        Fixture f;
        QMap<QString, QString> passwords;
        for (int n = 0; n < count; ++n)
            passwords.insert(UserName(n), PasswordOf(n));
        QVERIFY(f.WriteFile(f.UsersFile(), ManyUsersFile(f.Crypt(), count, true)));
        CUserAdmin *ua = f.Start();
        QVERIFY2(ua->IsUsersFileUsable(), qPrintable(ua->ErrorText()));
        // The administrator's login saves the file and starts the upgrade.
        QCOMPARE(ua->CheckUserAdminAccess("korvo", PasswordOf(0)), 0);
        ua->SetLoggedUser(0);
        QVERIFY(ua->IsUpgradingPasswords());

        CFile *files = f.App().m_file;
        if (action == "logout and login again") {
            ua->ClearLogin();
            QCOMPARE(ua->CheckUserAdminAccess("user50", PasswordOf(50)), 50);
            ua->SetLoggedUser(50);
            ua->ClearLogin();
            QCOMPARE(ua->CheckUserAdminAccess("korvo", PasswordOf(0)), 0);
            ua->SetLoggedUser(0);
        } else if (action == "saves fail meanwhile") {
            // No file can be written until the upgrade has tried its own save.
            f.App().m_file = nullptr;
            userStruct record = ua->m_users.at(7);
            record.firstName = QStringLiteral("Renamed");
            QVERIFY(!ua->UpdateUser(7, record));
            QVERIFY(!ua->SetUserPassword(9, "Fresh9pass"));
            QTRY_VERIFY_WITH_TIMEOUT(!ua->IsUpgradingPasswords(), 60000);
            f.App().m_file = files;
            QCOMPARE(ua->m_users.at(7).firstName, QStringLiteral("First"));
            QCOMPARE(ua->m_users.at(9).password, PasswordOf(9));
            // The next save starts the upgrade again.
            QVERIFY2(ua->UpdateUser(7, record), qPrintable(ua->ErrorText()));
            QVERIFY(ua->IsUpgradingPasswords());
        } else if (action != "quit") {
            QVERIFY2(ChangeUser(ua, action, &passwords), qPrintable(ua->ErrorText()));
        }
        if (action == "quit") {
            ua = f.Start();  // the program ends: the worker stops after its hash
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!ua->IsUpgradingPasswords(), 60000);
        }

        CUserAdmin *next = f.Start();
        QVERIFY2(next->IsUsersFileUsable(), qPrintable(next->ErrorText()));
        QCOMPARE(next->m_users.size() + next->m_removedUsers.size(), count);
        if (action != "quit") {
            for (const userStruct &user : next->m_users + next->m_removedUsers) {
                QVERIFY2(PasswordHash::IsHash(user.password), qPrintable(user.userName));
                QVERIFY2(PasswordHash::IsHash(user.previousPassword), qPrintable(user.userName));
            }
        }
        for (auto it = passwords.cbegin(); it != passwords.cend(); ++it)
            QVERIFY2(next->CheckUserAdminAccess(it.key(), it.value()) >= 0, qPrintable(it.key()));
        if (action == "edit user" || action == "saves fail meanwhile")
            QCOMPARE(next->m_users.at(7).firstName, QStringLiteral("Renamed"));
        if (action == "remove user") {
            QCOMPARE(next->m_removedUsers.size(), 1);
            QCOMPARE(next->m_removedUsers.at(0).userName, QStringLiteral("user13"));
        }
    }

    // The upgrade of a large older file keeps what it has done as it goes:
    // a program that quits before the end leaves every password hashed so
    // far in the file, and the next start goes on with the rest.
    void upgradeKeepsItsProgress()
    {
        constexpr int count = 600;
        Fixture f;
        QVERIFY(f.WriteFile(f.UsersFile(), ManyUsersFile(f.Crypt(), count, true)));
        CUserAdmin *ua = f.Start();
        QCOMPARE(ua->CheckUserAdminAccess("korvo", PasswordOf(0)), 0);
        QVERIFY(ua->IsUpgradingPasswords());
        const auto hashed = [](const CUserAdmin *admin) {
            int n = 0;
            for (const userStruct &user : admin->m_users + admin->m_removedUsers)
                n += PasswordHash::IsHash(user.password) ? 1 : 0;
            return n;
        };
        // Saved while the worker still runs: more than the login's own hash.
        QTRY_VERIFY_WITH_TIMEOUT(hashed(ua) > 1 && ua->IsUpgradingPasswords(), 60000);
        const QByteArray saved = f.ReadFile(f.UsersFile());
        ua = f.Start();  // the program quits
        QVERIFY(ua->IsUsersFileUsable());
        const int kept = hashed(ua);
        QVERIFY2(kept > 1 && kept < count, qPrintable(QString::number(kept)));
        QVERIFY(f.ReadFile(f.UsersFile()).size() >= saved.size() / 2);
        // The next save goes on from there (a user whose password is still a
        // clear text logs in); every password still logs in.
        int waiting = -1;
        for (int n = 0; n < count && waiting < 0; ++n)
            waiting = PasswordHash::IsHash(ua->m_users.at(n).password) ? -1 : n;
        QVERIFY(waiting > 0);
        QCOMPARE(ua->CheckUserAdminAccess(QStringLiteral("user%1").arg(waiting), PasswordOf(waiting)), waiting);
        QVERIFY(ua->IsUpgradingPasswords());
        QTRY_VERIFY_WITH_TIMEOUT(!ua->IsUpgradingPasswords(), 120000);
        CUserAdmin *next = f.Start();
        QCOMPARE(hashed(next), count);
        for (int n = 0; n < count; n += 37)
            QVERIFY(next->CheckUserAdminAccess(UserName(n),
                                               PasswordOf(n)) >= 0);
    }

    void failedSaveIsReported()
    {
        Fixture f;
        CUserAdmin *ua = f.Start();
        const QByteArray before = f.ReadFile(f.UsersFile());
        QVERIFY(!ua->SaveUA(f.Temp() + QStringLiteral("/missing/.ua.bin")));
        QVERIFY(!ua->ErrorText().isEmpty());
        f.App().m_crypt = nullptr;  // never written unscrambled
        QVERIFY(!ua->SaveUA(f.UsersFile()));
        f.App().m_crypt = &f.Crypt();
        QCOMPARE(f.ReadFile(f.UsersFile()), before);
    }
};

VEXLO_TEST_MAIN(TestUsersFile)
#include "tst_usersfile.moc"
