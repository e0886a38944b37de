// Backup and restore of the user-administration folder with "check.txt".
#include "kit/peakmemory.h"
#include "kit/testmain.h"

#include "uatestfixture.h"

#include "platform/clock.h"

#include <QCryptographicHash>

#include <sys/stat.h>

using namespace UaTest;

namespace {
const QString audit1 = QStringLiteral(".VexloManagerAudit-261209.txt");
const QString audit2 = QStringLiteral(".VexloManagerAudit-261210.txt");

// The file checksum: bytes taken as signed, summed in 32 bits.
quint32 Sum(const QByteArray &bytes)
{
    quint32 sum = 0;
    for (const char c : bytes)
        sum += quint32(qint32(qint8(c)));
    return sum;
}
}  // namespace

class TestBackup : public QObject
{
    Q_OBJECT

private:
    Fixture *m_f = nullptr;
    CUserAdmin *m_ua = nullptr;
    QString m_target;

    // A backup folder made from the usual user-administration folder.
    void MakeBackup()
    {
        QVERIFY(m_ua->Backup(m_target));
    }

private slots:
    void initTestCase() { PasswordHash::SetIterations(1000); }

    void init()
    {
        Clock::SetNow(QDateTime(QDate(2026, 12, 10), QTime(9, 0, 0)));
        m_f = new Fixture;
        m_ua = m_f->Start();
        QVERIFY(m_f->WriteFile(m_f->Folder() + QLatin1Char('/') + audit1, "09/12/26 10:00:00 CET - User: \nLogin\n\n"));
        QVERIFY(m_f->WriteFile(m_f->Folder() + QLatin1Char('/') + audit2, QByteArray("\xC3\xA9\xFF\x80 high bytes")));
        m_target = m_f->Temp() + QStringLiteral("/backup");
        QDir().mkpath(m_target);
    }
    void cleanup()
    {
        delete m_f;
        Clock::Reset();
    }

    void roundTrip()
    {
        // Files the program does not own stay out of the backup and its check.
        QVERIFY(m_f->WriteFile(m_f->Folder() + QStringLiteral("/.DS_Store"), "finder"));
        MakeBackup();
        const QStringList names = QDir(m_target).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QCOMPARE(names, QStringList({"VexloManagerAudit-261209.txt", "VexloManagerAudit-261210.txt", "check.txt", "ua.bin"}));

        quint32 total = 0;
        for (const QString &name : {QStringLiteral(".ua.bin"), audit1, audit2}) {
            const QByteArray original = m_f->ReadFile(m_f->Folder() + QLatin1Char('/') + name);
            QCOMPARE(m_f->ReadFile(m_target + QLatin1Char('/') + name.mid(1)), original);
            QCOMPARE(m_ua->CalculateFileChecksum(m_f->Folder() + QLatin1Char('/') + name), qint32(Sum(original)));
            total += Sum(original);
        }
        QCOMPARE(m_f->ReadFile(m_target + QStringLiteral("/check.txt")), QByteArray::number(~total, 16).toUpper());
        QCOMPARE(m_ua->LoadChecksumFile(m_target + QStringLiteral("/check.txt")), qint32(~total));
        QVERIFY(m_ua->CheckRestoreIntegrity(m_target));

        // Restore into an emptied folder recreates the names it came from.
        QDir folder(m_f->Folder());
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
            QVERIFY(folder.remove(name));
        QVERIFY2(m_ua->Restore(m_target), qPrintable(m_ua->ErrorText()));
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), QStringList({".VexloManagerAudit-261209.txt", ".VexloManagerAudit-261210.txt", ".ua.bin"}));
        QCOMPARE(m_f->ReadFile(m_f->Folder() + QLatin1Char('/') + audit2), QByteArray("\xC3\xA9\xFF\x80 high bytes"));

        // The restored users file waits for the next start; the stale lists
        // in memory do not overwrite it.
        const QByteArray restored = m_f->ReadFile(m_f->UsersFile());
        QVERIFY(!m_ua->SaveUA(m_ua->m_usersFile));
        QCOMPARE(m_f->ReadFile(m_f->UsersFile()), restored);
        QVERIFY(m_f->Start()->IsUsersFileUsable());
    }

    void backingUpTwiceReplaces()
    {
        MakeBackup();
        QVERIFY(m_f->WriteFile(m_f->Folder() + QLatin1Char('/') + audit2, "grown"));
        MakeBackup();
        QCOMPARE(m_f->ReadFile(m_target + QLatin1Char('/') + audit2.mid(1)), QByteArray("grown"));
        QVERIFY(m_ua->CheckRestoreIntegrity(m_target));
    }

    // A folder still holding files of another backup would give a backup
    // that fails its own check: reported at once, not at restore time.
    void staleFilesInTheTargetFailTheBackup()
    {
        QVERIFY(m_f->WriteFile(m_target + QStringLiteral("/VexloManagerAudit-250101.txt"), "other machine"));
        QVERIFY(!m_ua->Backup(m_target));
        // Refused before anything is written, naming the file in the way.
        QVERIFY2(m_ua->ErrorText().contains(QStringLiteral("VexloManagerAudit-250101.txt")), qPrintable(m_ua->ErrorText()));
        QVERIFY2(m_ua->ErrorText().startsWith(QStringLiteral("Nothing was backed up")), qPrintable(m_ua->ErrorText()));
        QCOMPARE(QDir(m_target).entryList(QDir::Files | QDir::Hidden), QStringList{"VexloManagerAudit-250101.txt"});
        QVERIFY(!m_ua->CheckRestoreIntegrity(m_target));
        QVERIFY(QFile::remove(m_target + QStringLiteral("/VexloManagerAudit-250101.txt")));
        MakeBackup();
        QVERIFY(m_ua->CheckRestoreIntegrity(m_target));
    }

    // A file of the live set the backup could not copy is refused before
    // anything is written, with its reason: the target keeps what it held.
    void uncopiableDayWritesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a day past the largest size") << "large" << "more than the 16777216 bytes";
        QTest::newRow("a FIFO under a day's name") << "fifo" << "it is not a regular file";
        QTest::newRow("a link under a day's name") << "link" << "it is a link";
    }
    void uncopiableDayWritesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // Named after the two good days, so that they would be copied first.
        const QString odd = m_f->Folder() + QStringLiteral("/.VexloManagerAudit-261211.txt");
        if (kind == "large") {
            QVERIFY(m_f->WriteFile(odd, QByteArray(CUserAdmin::kLargestAdminFile + 1, 'x')));
        } else if (kind == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(odd).constData(), 0600), 0);
        } else {
            const QString outside = m_f->Temp() + QStringLiteral("/elsewhere.txt");
            QVERIFY(m_f->WriteFile(outside, "not a day of this trail"));
            QVERIFY(QFile::link(outside, odd));
        }
        QVERIFY(!m_ua->Backup(m_target));
        QVERIFY2(m_ua->ErrorText().startsWith(QStringLiteral("Nothing was backed up")), qPrintable(m_ua->ErrorText()));
        QVERIFY2(m_ua->ErrorText().contains(reason), qPrintable(m_ua->ErrorText()));
        QVERIFY2(m_ua->ErrorText().contains(QStringLiteral("VexloManagerAudit-261211.txt")), qPrintable(m_ua->ErrorText()));
        QCOMPARE(QDir(m_target).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
    }

    void badBackupsAreRefused_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("empty folder") << "empty";
        QTest::newRow("one byte changed") << "changed";
        // The day is written beside its name while the set is checked: the
        // check fails at the last file, and the day stays missing.
        QTest::newRow("a day the folder lacks changed in the backup") << "changedMissingDay";
        QTest::newRow("an extra audit file") << "extra";
        QTest::newRow("check.txt missing") << "nocheck";
        QTest::newRow("check.txt not a number") << "badcheck";
        QTest::newRow("only check.txt") << "onlycheck";
    }
    void badBackupsAreRefused()
    {
        QFETCH(QString, damage);
        MakeBackup();
        QString source = m_target;
        if (damage == QLatin1String("missing")) {
            source = m_f->Temp() + QStringLiteral("/nowhere");
        } else if (damage == QLatin1String("empty")) {
            source = m_f->Temp() + QStringLiteral("/empty");
            QDir().mkpath(source);
        } else if (damage == QLatin1String("changed")) {
            QByteArray bytes = m_f->ReadFile(m_target + QStringLiteral("/ua.bin"));
            bytes[40] = char(bytes.at(40) + 1);
            QVERIFY(m_f->WriteFile(m_target + QStringLiteral("/ua.bin"), bytes));
        } else if (damage == QLatin1String("changedMissingDay")) {
            QVERIFY(QFile::remove(m_f->Folder() + QLatin1Char('/') + audit1));
            QByteArray bytes = m_f->ReadFile(m_target + QLatin1Char('/') + audit1.mid(1));
            bytes[3] = char(bytes.at(3) + 1);
            QVERIFY(m_f->WriteFile(m_target + QLatin1Char('/') + audit1.mid(1), bytes));
        } else if (damage == QLatin1String("extra")) {
            QVERIFY(m_f->WriteFile(m_target + QStringLiteral("/VexloManagerAudit-261211.txt"), "added later"));
        } else if (damage == QLatin1String("nocheck")) {
            QVERIFY(QFile::remove(m_target + QStringLiteral("/check.txt")));
        } else if (damage == QLatin1String("badcheck")) {
            QVERIFY(m_f->WriteFile(m_target + QStringLiteral("/check.txt"), "not hex"));
        } else if (damage == QLatin1String("onlycheck")) {
            source = m_f->Temp() + QStringLiteral("/onlycheck");
            QVERIFY(m_f->WriteFile(source + QStringLiteral("/check.txt"), "FFFFFFFF"));
        }
        const QDir folder(m_f->Folder());
        const QStringList before = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        const QByteArray users = m_f->ReadFile(m_f->UsersFile());
        QVERIFY(!m_ua->CheckRestoreIntegrity(source));
        QVERIFY(!m_ua->Restore(source));
        QVERIFY(!m_ua->ErrorText().isEmpty());
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), before);
        QCOMPARE(m_f->ReadFile(m_f->UsersFile()), users);
    }

    // The audit trail in the folder is only ever added to: days the folder
    // lacks come from the backup, days it holds stay with what was written since
    // the backup, and a day that does not begin with the backup's copy stops the
    // restore before anything is written. The check value is a byte sum anybody
    // can recompute: an edited backup with a fresh check.txt passes it.
    void restoreKeepsTheLiveTrail_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("restores");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("today grew since the backup") << "grown" << true << QStringList{".ua.bin"};
        QTest::newRow("a day gone from the folder") << "dayGone" << true << QStringList{audit1, ".ua.bin"};
        QTest::newRow("a day edited in the backup, check.txt recomputed") << "edited" << false << QStringList();
        QTest::newRow("a day cut short in the folder") << "cutShort" << false << QStringList();
        QTest::newRow("a day rewritten in the folder") << "rewritten" << false << QStringList();
    }
    void restoreKeepsTheLiveTrail()
    {
        QFETCH(QString, change);
        QFETCH(bool, restores);
        QFETCH(QStringList, written);
        MakeBackup();
        const QString day1 = m_f->Folder() + QLatin1Char('/') + audit1;
        const QString day2 = m_f->Folder() + QLatin1Char('/') + audit2;
        const QByteArray backupDay1 = m_f->ReadFile(day1);
        // Entries of today after the backup, and the users changed since.
        Clock::Advance(3600);
        QVERIFY(m_ua->AddMessageInAuditTrail(QStringLiteral("Save file: /tmp/a.vxl")));
        QVERIFY(m_ua->CreateUA(QStringLiteral("anna")));
        if (change == QLatin1String("dayGone")) {
            QVERIFY(QFile::remove(day1));
        } else if (change == QLatin1String("edited")) {
            QByteArray forged = backupDay1;
            forged.replace("Login", "Logout");
            QVERIFY(m_f->WriteFile(m_target + QLatin1Char('/') + audit1.mid(1), forged));
            const quint32 total = Sum(m_f->ReadFile(m_target + QStringLiteral("/ua.bin"))) + Sum(forged)
                                  + Sum(m_f->ReadFile(m_target + QLatin1Char('/') + audit2.mid(1)));
            QVERIFY(m_f->WriteFile(m_target + QStringLiteral("/check.txt"), QByteArray::number(~total, 16).toUpper()));
            QVERIFY(m_ua->CheckRestoreIntegrity(m_target));
        } else if (change == QLatin1String("cutShort")) {
            QVERIFY(m_f->WriteFile(day1, backupDay1.left(10)));
        } else if (change == QLatin1String("rewritten")) {
            QVERIFY(m_f->WriteFile(day1, "09/12/26 10:00:00 CET - User: \nLogout\n\n"));
        }
        const QByteArray liveDay1 = m_f->ReadFile(day1);
        const QByteArray liveDay2 = m_f->ReadFile(day2);
        const QByteArray liveUsers = m_f->ReadFile(m_f->UsersFile());
        QVERIFY(liveDay2.contains("Save file: /tmp/a.vxl"));

        QStringList restored;
        QCOMPARE(m_ua->Restore(m_target, &restored), restores);
        QCOMPARE(restored, written);
        // Today's entries since the backup are always kept.
        QCOMPARE(m_f->ReadFile(day2), liveDay2);
        if (!restores) {
            QVERIFY2(m_ua->ErrorText().contains(QDir::toNativeSeparators(day1)), qPrintable(m_ua->ErrorText()));
            QCOMPARE(m_f->ReadFile(day1), liveDay1);
            QCOMPARE(m_f->ReadFile(m_f->UsersFile()), liveUsers);
            return;
        }
        QCOMPARE(m_f->ReadFile(day1), backupDay1);
        QCOMPARE(m_f->ReadFile(m_f->UsersFile()), m_f->ReadFile(m_target + QStringLiteral("/ua.bin")));
        // An entry written after the restore follows today's kept entries.
        QVERIFY(m_ua->AddMessageInAuditTrail(QStringLiteral("after")));
        QVERIFY(m_f->ReadFile(day2).startsWith(liveDay2));
    }

    // Only the set's own files are read, by their names, after check.txt, and
    // no more of them than a backup can hold: files that merely look like
    // the program's (sparse ones here, read as zeros) cost no memory.
    void onlyTheSetIsRead_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("restores");
        QTest::addColumn<QString>("reason");
        QTest::newRow("twenty look-alike files beside the set") << "lookalikes" << true << "";
        QTest::newRow("no check.txt beside a large users file") << "nocheck" << false << "has no valid check.txt";
        QTest::newRow("seventeen large audit days not in the check")
            << "toolarge" << false << "does not match its check.txt";
    }
    void onlyTheSetIsRead()
    {
        QFETCH(QString, folder);
        QFETCH(bool, restores);
        QFETCH(QString, reason);
        MakeBackup();
        const auto sparse = [](const QString &path, qint64 size) {
            QFile file(path);
            return file.open(QIODevice::ReadWrite) && file.resize(size);
        };
        const qint64 almostFull = CUserAdmin::kLargestAdminFile - 1;
        if (folder == QLatin1String("lookalikes")) {
            for (int i = 0; i < 10; ++i) {
                QVERIFY(sparse(m_target + QStringLiteral("/VexloManager-notes-%1.txt").arg(i), almostFull));
                QVERIFY(sparse(m_target + QStringLiteral("/ua-%1.bin").arg(i), almostFull));
            }
        } else if (folder == QLatin1String("nocheck")) {
            QVERIFY(QFile::remove(m_target + QStringLiteral("/check.txt")));
            QVERIFY(sparse(m_target + QStringLiteral("/ua.bin"), almostFull));
        } else {
            for (int day = 1; day <= 17; ++day) {
                const QString name = QStringLiteral("/VexloManagerAudit-2601%1.txt").arg(day, 2, 10, QLatin1Char('0'));
                QVERIFY(sparse(m_target + name, almostFull));
                // Not all zeros, whose sum would match any check.
                QFile file(m_target + name);
                QVERIFY(file.open(QIODevice::ReadWrite) && file.write("x") == 1);
            }
        }
        const QByteArray users = m_f->ReadFile(m_f->UsersFile());
        const long peakBefore = TestKit::PeakKiB();
        QCOMPARE(m_ua->Restore(m_target), restores);
        // Files are read one at a time: the peak grows by one file of the set
        // at most, never by the set. The program's own peak in either build:
        // under the address sanitizer PeakKiB leaves the sanitizer's shadow and
        // quarantine out (kit/peakmemory.h).
        const long bound = folder == QLatin1String("toolarge") ? 40 * 1024 : 8 * 1024;
        QVERIFY2(TestKit::PeakKiB() - peakBefore < bound,
                 qPrintable(QStringLiteral("peak grew by %1 KiB").arg(TestKit::PeakKiB() - peakBefore)));
        if (restores)
            return;
        QVERIFY2(m_ua->ErrorText().contains(reason), qPrintable(m_ua->ErrorText()));
        QCOMPARE(m_f->ReadFile(m_f->UsersFile()), users);
    }

    // A trail past 256 MiB, the size a steady site reaches within years: the
    // backup writes it with its check, the restore takes it back byte for
    // byte, and neither holds more than a file or two in memory.
    void trailOfAnySize()
    {
        constexpr int days = 16;
        const qint64 daySize = CUserAdmin::kLargestAdminFile;
        for (int day = 1; day <= days; ++day) {
            // Sparse days with one line of text each end: read as zeros between.
            QFile file(m_f->Folder() + QStringLiteral("/.VexloManagerAudit-2601%1.txt").arg(day, 2, 10, QLatin1Char('0')));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(QStringLiteral("day %1 begins\n").arg(day).toLatin1()) > 0);
            QVERIFY(file.seek(daySize - 12));
            QVERIFY(file.write("day ends..\n\n") == 12);
        }
        qint64 total = 0;
        for (const QFileInfo &info : QDir(m_f->Folder()).entryInfoList(QDir::Files | QDir::Hidden))
            total += info.size();
        QVERIFY(total > 256 * 1024 * 1024);

        const long peakBefore = TestKit::PeakKiB();
        QVERIFY2(m_ua->Backup(m_target), qPrintable(m_ua->ErrorText()));
        QVERIFY(m_ua->CheckRestoreIntegrity(m_target));
        // The whole folder is restored into an emptied one.
        QDir folder(m_f->Folder());
        const QStringList names = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QCOMPARE(names.size(), days + 3);
        QMap<QString, QByteArray> digests;
        for (const QString &name : names) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCryptographicHash hash(QCryptographicHash::Sha256);
            QVERIFY(hash.addData(&file));
            digests.insert(name, hash.result());
            file.close();
            QVERIFY(folder.remove(name));
        }
        QStringList restored;
        QVERIFY2(m_ua->Restore(m_target, &restored), qPrintable(m_ua->ErrorText()));
        QCOMPARE(restored.size(), days + 3);
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name), names);
        for (const QString &name : names) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCryptographicHash hash(QCryptographicHash::Sha256);
            QVERIFY(hash.addData(&file));
            QVERIFY2(hash.result() == digests.value(name), qPrintable(name));
        }
        QVERIFY2(TestKit::PeakKiB() - peakBefore < 80 * 1024,
                 qPrintable(QStringLiteral("peak grew by %1 KiB").arg(TestKit::PeakKiB() - peakBefore)));
    }

    // A file the program does not own changes nothing, as before.
    void foreignFilesAreIgnored()
    {
        MakeBackup();
        QVERIFY(m_f->WriteFile(m_target + QStringLiteral("/notes.txt"), "hello"));
        QVERIFY(m_ua->Restore(m_target));
        QVERIFY(!QFileInfo::exists(m_f->Folder() + QStringLiteral("/.notes.txt")));
    }

    void backupFailures()
    {
        QVERIFY(!m_ua->Backup(m_f->Temp() + QStringLiteral("/nowhere")));
        QVERIFY(!m_ua->ErrorText().isEmpty());
        // A file named like the check file is neither copied nor counted.
        QVERIFY(m_f->WriteFile(m_f->Folder() + QStringLiteral("/.VexloManager-check.txt"), "x"));
        MakeBackup();
        QVERIFY(!QFileInfo::exists(m_target + QStringLiteral("/VexloManager-check.txt")));
        QVERIFY(m_ua->CheckRestoreIntegrity(m_target));
    }

    // A backup that copied nothing could never be restored: a failure, and
    // the target folder keeps what it held.
    void backupOfNothingFails_data()
    {
        QTest::addColumn<bool>("foreignFile");
        QTest::newRow("empty folder") << false;
        QTest::newRow("only a file the program does not own") << true;
    }
    void backupOfNothingFails()
    {
        QFETCH(bool, foreignFile);
        MakeBackup();
        const QByteArray check = m_f->ReadFile(m_target + QStringLiteral("/check.txt"));
        QDir folder(m_f->Folder());
        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
            QVERIFY(folder.remove(name));
        if (foreignFile)
            QVERIFY(m_f->WriteFile(m_f->Folder() + QStringLiteral("/.DS_Store"), "finder"));
        QVERIFY(!m_ua->Backup(m_target));
        QVERIFY2(m_ua->ErrorText().contains(QDir::toNativeSeparators(QFileInfo(m_f->Folder()).absoluteFilePath())),
                 qPrintable(m_ua->ErrorText()));
        QCOMPARE(m_f->ReadFile(m_target + QStringLiteral("/check.txt")), check);
        QVERIFY(m_ua->CheckRestoreIntegrity(m_target));

        const QString fresh = m_f->Temp() + QStringLiteral("/fresh");
        QVERIFY(QDir().mkpath(fresh));
        QVERIFY(!m_ua->Backup(fresh));
        QVERIFY(QDir(fresh).isEmpty(QDir::Files | QDir::Hidden));
    }

    void checksumFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint32>("value");
        QTest::newRow("upper case") << QByteArray("FFFFFF9C") << qint32(-100);
        QTest::newRow("lower case, 0x, blanks") << QByteArray("  0x1a2b\n") << qint32(0x1a2b);
        QTest::newRow("no number") << QByteArray("zz") << qint32(-1);
    }
    void checksumFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint32, value);
        const QString path = m_f->Temp() + QStringLiteral("/c.txt");
        QVERIFY(m_f->WriteFile(path, content));
        QCOMPARE(m_ua->LoadChecksumFile(path), value);
        QCOMPARE(m_ua->LoadChecksumFile(m_f->Temp() + QStringLiteral("/none.txt")), -1);
        QVERIFY(m_ua->CreateChecksumFile(path, -100));
        QCOMPARE(m_f->ReadFile(path), QByteArray("FFFFFF9C"));
        QCOMPARE(m_ua->CalculateFileChecksum(m_f->Temp() + QStringLiteral("/none.txt")), -1);
    }
};

VEXLO_TEST_MAIN(TestBackup)
#include "tst_backup.moc"
