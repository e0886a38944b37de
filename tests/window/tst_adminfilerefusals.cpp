// The files the running window reads or appends to on its own, met the user's
// way: today's audit file at a login, a past day's file picked on the audit
// page, the production log at the end of a run, a backup set given to
// File > User / Admin Restore, and "url.txt" at the start. In each place stand a
// FIFO, a link to /dev/zero, a link to another file, a sparse gigabyte and the
// good file: the window answers within a second with little memory, a linked
// file keeps its bytes, and what could not be read or written is said with the
// file and the reason.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"

#include "kit/hostilefile.h"
#include "kit/peakmemory.h"
#include "kit/slowdown.h"
#include "loggers/q4lcdimage.h"
#include "service/production/cproduction.h"
#include "ui/cwebpage.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <memory>

using namespace WindowFixture;
using namespace UaWindow;

namespace {

const QDateTime now(QDate(2026, 3, 5), QTime(14, 7, 9));

// What stood in the file's place before any of the kinds.
const QByteArray kOtherBytes("a file of its own, never written through a link\n");
const QByteArray kHomeAddress("https://127.0.0.1:9/home");  // nothing answers there

}  // namespace

class TestAdminFileRefusals : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    Ui::MainWindow *Form() const { return m_window->ui; }
    CUserAdmin *Admin() const { return m_window->m_mainApp->m_userAdmin; }
    QString Failure() const
    {
        const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        return failure && !failure->isHidden() ? failure->text() : QString();
    }

    // Puts the kind at path: the hostile kinds from the kit, a link to a file
    // elsewhere holding good, or the good bytes themselves (the sparse
    // gigabyte keeps them at its start).
    static bool Make(const QString &kind, const QString &path, const QString &other, const QByteArray &good,
                     std::unique_ptr<FifoGuard> *fifo)
    {
        QFile::remove(path);
        // A FIFO is freed only after a wait longer than any bound below.
        if (kind == QLatin1String("fifo") || kind == QLatin1String("link to /dev/zero"))
            return TestKit::MakeHostileFile(kind, path, fifo, 6000);
        if (kind == QLatin1String("link to another file"))
            return QFile::link(other, path);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(good) != good.size())
            return false;
        file.close();
        return kind == QLatin1String("good file") || TestKit::MakeHostileFile(kind, path, fifo);
    }

    // A production run of a q4Lcd on a fake volume, as the operator starts it:
    // plugged, found by the detection tick, its files saved, the log line last.
    void ProductionRun(const QString &folder)
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        QVERIFY(volume.Write(QStringLiteral("LOG00001.VXL"), Q4LcdImage::ProducedHeader("XQ8A0001")));
        settingStruct &settings = m_window->m_mainApp->m_settings;
        settings.prodPath = folder;
        settings.prodDeviceName = QStringLiteral("d4UveRo");
        settings.prodStatus = 0x1;
        CMainApp *app = m_window->m_mainApp;
        QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(app->m_production->Step(), 2);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QTRY_COMPARE_WITH_TIMEOUT(app->m_production->Step(), 0, 20000);
    }

private slots:
    void initTestCase()
    {
        PasswordHash::SetIterations(1000);
        CWebPage::AllowEngineAsRoot();
        // The maker's page, where "url.txt" is refused, is on this computer.
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
    }
    void init() { Clock::SetNow(now); }
    void cleanup()
    {
        m_window.reset();
        Clock::Reset();
        TestKit::Prompts().Clear();
        QFile::remove(TestKit::Home() + QStringLiteral("/url.txt"));
    }

    void everyPlaceSaysWhatItCannotUse_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("kind");
        // What the user is shown, %1 the file's path; empty: nothing refused.
        QTest::addColumn<QStringList>("shown");
        const QString notRegular = QStringLiteral("it is not a regular file");
        const QString link = QStringLiteral("it is a link");
        const QString gigabyte = QStringLiteral("it holds 10737418");
        const auto rows = [](const char *place, const QList<QPair<const char *, QStringList>> &kinds) {
            for (const auto &[kind, shown] : kinds)
                QTest::addRow("%s: %s", place, kind) << place << kind << shown;
        };
        // At a login the entry is appended and the day shown.
        rows("audit file",
             {{"fifo", {"Cannot open %1: " + notRegular, "Cannot read %1: " + notRegular + "."}},
              {"link to /dev/zero", {"Cannot open %1: " + link, "Cannot read %1: " + link + "."}},
              {"link to another file", {"Cannot open %1: " + link, "Cannot read %1: " + link + "."}},
              {"oversized", {"Cannot read %1: " + gigabyte}},
              {"good file", {}}});
        rows("past day's audit file",
             {{"fifo", {"Cannot read %1: " + notRegular + "."}},
              {"link to /dev/zero", {"Cannot read %1: " + link + "."}},
              {"link to another file", {"Cannot read %1: " + link + "."}},
              {"oversized", {"Cannot read %1: it holds 1073741824 bytes, more than the 16777216 bytes"}},
              {"good file", {}}});
        // The write guard looks first at what a write to the log would meet.
        rows("production log",
             {{"fifo", {"Cannot write %1: it is a named pipe (FIFO), not a file"}},
              {"link to /dev/zero", {"Cannot write %1: it is a device, not a file"}},
              {"link to another file", {"Cannot write %1: " + link + ", not a file"}},
              {"oversized", {}},
              {"good file", {}}});
        // A backup folder is the user's choice: a link to a regular file in it is read.
        rows("backup set",
             {{"fifo", {"Restore Failed.\nError\nCannot read %1: " + notRegular + "."}},
              {"link to /dev/zero", {"Restore Failed.\nError\nCannot read %1: " + notRegular + "."}},
              {"link to another file", {}},
              {"oversized", {"Restore Failed.\nError\nCannot read %1: it holds 1073741824 bytes, more than the "
                             "16777216 bytes"}},
              {"good file", {}}});
        rows("url.txt",
             {{"fifo", {"The home page address was not used: Cannot read %1: " + notRegular + "."}},
              {"link to /dev/zero", {"The home page address was not used: Cannot read %1: " + notRegular + "."}},
              {"link to another file", {}},
              {"oversized", {"The home page address was not used: Cannot read %1: it holds 1073741824 bytes, "
                             "more than the 65536 bytes"}},
              {"good file", {}}});
    }
    void everyPlaceSaysWhatItCannotUse()
    {
        QFETCH(QString, place);
        QFETCH(QString, kind);
        QFETCH(QStringList, shown);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString other = scratch.filePath(QStringLiteral("other.txt"));
        QByteArray otherBytes = kOtherBytes;
        std::unique_ptr<FifoGuard> fifo;
        QString path;
        QString seen;  // what the window shows after the action
        long peakBefore = 0;
        QElapsedTimer timer;
        qint64 elapsed = 0;

        if (place == QLatin1String("url.txt")) {
            TestKit::StartAfresh();
            QDir::setCurrent(TestKit::Home());
            path = TestKit::Home() + QStringLiteral("/url.txt");
            otherBytes = kHomeAddress;
            QVERIFY(WriteFile(other, otherBytes));
            QVERIFY(Make(kind, path, other, kHomeAddress, &fifo));
            peakBefore = TestKit::PeakKiB();
            timer.start();
            m_window = std::make_unique<MainWindow>();
            elapsed = timer.elapsed();
            HoldTimers(m_window.get());
            seen = Failure();
            // A url.txt read or refused keeps the maker's page away: a plain page
            // loads its address, or the blank page when it was refused.
            QVERIFY(qobject_cast<CWebPage *>(Form()->m_widgetWebHome->page()) == nullptr);
        } else if (place == QLatin1String("production log")) {
            TestKit::StartAfresh();
            m_window = MakeWindow();
            const QString production = scratch.filePath(QStringLiteral("production"));
            QVERIFY(QDir().mkpath(production));
            path = production + QStringLiteral("/VexloManagerAdmin_2026.csv");
            QVERIFY(WriteFile(other, kOtherBytes));
            QVERIFY(Make(kind, path, other, kOtherBytes, &fifo));
            const qint64 sizeBefore = QFileInfo(path).isSymLink() ? -1 : QFileInfo(path).size();
            peakBefore = TestKit::PeakKiB();
            timer.start();
            ProductionRun(production);
            elapsed = timer.elapsed();
            seen = TestKit::Prompts().Texts().join(QLatin1Char('\n'));
            if (shown.isEmpty()) {
                // The run's line went to the end of the log, after what it held.
                QVERIFY(QFileInfo(path).size() > sizeBefore);
                QFile log(path);
                QVERIFY(log.open(QIODevice::ReadOnly));
                QCOMPARE(log.read(kOtherBytes.size()), kOtherBytes);
                QVERIFY(log.seek(sizeBefore));
                QVERIFY(log.readAll().contains("XQ8A0001"));
            }
        } else {
            m_window = WindowWithUsers();
            QVERIFY(m_window);
            QVERIFY(WriteFile(other, kOtherBytes));
            if (place == QLatin1String("audit file")) {
                path = Admin()->AuditFilePath(now.date());
                const QByteArray before("05/03/26 08:00:00 CET - User: \nMessage: earlier today\n\n");
                QVERIFY(Make(kind, path, other, before, &fifo));
                peakBefore = TestKit::PeakKiB();
                timer.start();
                AnswerLogin(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
                m_window->UserAdminLogin();
                elapsed = timer.elapsed();
                QCOMPARE(Admin()->LoggedUserName(), QStringLiteral("korvo"));
                seen = TestKit::Prompts().Texts().join(QLatin1Char('\n')) + QLatin1Char('\n')
                       + Form()->m_plainTextEditUserAdminAudit->toPlainText();
                if (shown.isEmpty()) {
                    // The day as it was, then the login: in the view and in the file.
                    const QString view = Form()->m_plainTextEditUserAdminAudit->toPlainText();
                    QVERIFY2(view.startsWith(QString::fromUtf8(before)), qPrintable(view));
                    QVERIFY2(view.endsWith(QStringLiteral("\nLogin\n\n")), qPrintable(view));
                    QCOMPARE(view, Admin()->ReadAudit(now.date()));
                }
            } else if (place == QLatin1String("past day's audit file")) {
                QVERIFY(LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
                const QDate day = now.date().addDays(-3);
                path = Admin()->AuditFilePath(day);
                const QByteArray before("02/03/26 08:00:00 CET - User: \nMessage: three days ago\n\n");
                QVERIFY(Make(kind, path, other, before, &fifo));
                peakBefore = TestKit::PeakKiB();
                timer.start();
                Form()->m_dateEditUserAdminDate->setDate(day);
                elapsed = timer.elapsed();
                seen = Form()->m_plainTextEditUserAdminAudit->toPlainText();
                if (shown.isEmpty())
                    QCOMPARE(seen, QString::fromUtf8(before));
            } else {
                QVERIFY(LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
                const QString backup = scratch.filePath(QStringLiteral("backup"));
                QVERIFY(QDir().mkpath(backup));
                QVERIFY(Admin()->Backup(backup));
                path = backup + QStringLiteral("/ua.bin");
                const QByteArray users = ReadBytes(path);
                QVERIFY(!users.isEmpty());
                otherBytes = users;
                QVERIFY(WriteFile(other, users));
                QVERIFY(Make(kind, path, other, users, &fifo));
                const QByteArray live = ReadBytes(Admin()->m_usersFile);
                peakBefore = TestKit::PeakKiB();
                timer.start();
                TestKit::Prompts().AnswerFile(backup);
                Form()->m_actionUserAdminRestore->trigger();
                elapsed = timer.elapsed();
                seen = TestKit::Prompts().Texts().join(QLatin1Char('\n'));
                if (shown.isEmpty()) {
                    QVERIFY2(seen.startsWith(QStringLiteral("Restore done.")), qPrintable(seen));
                    QCOMPARE(ReadBytes(Admin()->m_usersFile), users);
                    seen.clear();
                } else {
                    QCOMPARE(ReadBytes(Admin()->m_usersFile), live);
                }
            }
        }

        // No wait on the FIFO, which is freed only after 6 s, whatever the build.
        QVERIFY2(elapsed < 1000 * TestKit::kSlowdown || place == QLatin1String("production log"),
                 qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        // A whole production run takes its own time; the log must not add a
        // FIFO's wait to it.
        QVERIFY2(elapsed < 5000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        // The program's own peak in either build: under the address sanitizer
        // PeakKiB leaves the sanitizer's shadow and quarantine out (kit/peakmemory.h).
        QVERIFY2(TestKit::PeakKiB() < TestKit::kWindowPeakKiB,
                 qPrintable(QStringLiteral("peak %1 KiB").arg(TestKit::PeakKiB())));
        QVERIFY2(TestKit::PeakKiB() - peakBefore < TestKit::kRefusalGrowthKiB,
                 qPrintable(QStringLiteral("peak grew by %1 KiB").arg(TestKit::PeakKiB() - peakBefore)));
        // The file a link names is never written through it.
        QCOMPARE(ReadBytes(other), otherBytes);
        if (kind == QLatin1String("link to another file"))
            QCOMPARE(QFileInfo(path).symLinkTarget(), other);

        const QString name = QDir::toNativeSeparators(path);
        // The row of the case table, for the record of the run.
        const QString said = seen.trimmed().replace(QLatin1Char('\n'), QLatin1Char(' '));
        qInfo().noquote() << QStringLiteral("%1 | %2 | %3 ms | peak %4 MiB | %5")
                                 .arg(place, kind)
                                 .arg(elapsed)
                                 .arg(TestKit::PeakKiB() / 1024)
                                 .arg(said.isEmpty() ? QStringLiteral("-") : said);
        if (shown.isEmpty()) {
            QVERIFY2(seen.trimmed().isEmpty() || place == QLatin1String("audit file")
                         || place == QLatin1String("past day's audit file"),
                     qPrintable(seen));
            QVERIFY2(!seen.contains(QLatin1String("Cannot")), qPrintable(seen));
            return;
        }
        for (const QString &text : shown)
            QVERIFY2(seen.contains(text.arg(name)), qPrintable(text.arg(name) + QStringLiteral("\nnot in:\n") + seen));
    }

private:
    static bool WriteFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }
};

VEXLO_TEST_MAIN(TestAdminFileRefusals)
#include "tst_adminfilerefusals.moc"
