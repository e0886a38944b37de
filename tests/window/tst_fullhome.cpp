// The home folder's disk full or read-only while the program runs: the
// settings, the users folder, the data folder, the documents and the temporary
// folder each on a small file system of its own, filled to its last block or
// switched to read-only under the window.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"

#include "kit/smallvolume.h"

#include "platform/settingsstore.h"

#include <QLabel>

#include <sys/mount.h>

using namespace WindowFixture;

class TestFullHome : public QObject
{
    Q_OBJECT

    std::vector<std::unique_ptr<SmallVolume>> m_disks;
    QStringList m_folders;
    std::unique_ptr<MainWindow> m_window;

    void Mount()
    {
        m_folders = {TestKit::Home() + QStringLiteral("/.config/Vexlo"), UaWindow::UsersFolder(),
                     TestKit::Home() + QStringLiteral("/.local/share/Vexlo"), TestKit::Home() + QStringLiteral("/Documents"),
                     TestKit::Home() + QStringLiteral("/tmp")};
        for (const QString &folder : m_folders) {
            m_disks.push_back(std::make_unique<SmallVolume>(folder, 4096));
            if (!m_disks.back()->Holds())
                QSKIP("this machine lets the test mount no small file system");
        }
        qputenv("TMPDIR", QFile::encodeName(m_folders.last()));
    }
    void Fault(const QString &kind, const QString &which)
    {
        for (int i = 0; i < int(m_disks.size()); ++i) {
            if (which != QLatin1String("all") && !m_folders.at(i).endsWith(which))
                continue;
            auto &disk = m_disks.at(i);
            if (kind == QLatin1String("full"))
                QVERIFY(disk->Fill());
            else
                QVERIFY(disk->MakeReadOnly());
        }
    }
    // Room again, and every disk writable.
    void Heal()
    {
        for (int i = 0; i < int(m_disks.size()); ++i) {
            QFile::remove(m_folders.at(i) + QStringLiteral("/.filler/blocks"));
            ::mount(nullptr, QFile::encodeName(m_folders.at(i)).constData(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV,
                    nullptr);
        }
    }

private slots:
    void initTestCase() { PasswordHash::SetIterations(1000); }
    void init() { Clock::SetNow(QDateTime(QDate(2026, 6, 15), QTime(10, 0, 0))); }
    void cleanup()
    {
        m_window.reset();
        m_disks.clear();
        qunsetenv("TMPDIR");
        Clock::Reset();
    }

    // A change of the settings and one of the users while the disk that
    // holds them is full or read-only: each is said, the file keeps its
    // bytes, the trail gets no line of it, and a start once the disk has room
    // again finds the settings and the users as they were, nothing kept aside.
    void changesRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("which");
        QTest::newRow("home full") << "full" << "all";
        QTest::newRow("home read-only") << "read-only" << "all";
        QTest::newRow("settings folder full") << "full" << "/.config/Vexlo";
        QTest::newRow("settings folder read-only") << "read-only" << "/.config/Vexlo";
        QTest::newRow("users folder read-only") << "read-only" << "/.VexloManagerUA";
    }
    void changesRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, which);
        Mount();
        m_window = UaWindow::WindowWithUsers();
        QVERIFY(m_window);
        QVERIFY(UaWindow::LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_tabUserAdmin);
        TestKit::Prompts().Clear();
        const QString conf = SettingsStore::OwnFile();
        const QString users = m_window->m_mainApp->m_userAdmin->m_usersFile;
        const QByteArray confBefore = UaWindow::ReadBytes(conf);
        const QByteArray usersBefore = UaWindow::ReadBytes(users);
        QVERIFY(!confBefore.isEmpty() && !usersBefore.isEmpty());
        const int timeOut = m_window->m_mainApp->m_settings.UserAdminLogoutTime;
        const QString typed = QString::number(timeOut + 4);
        Fault(kind, which);
        const bool settingsRefused = which == QLatin1String("all") || which == QLatin1String("/.config/Vexlo");
        const bool usersRefused = which == QLatin1String("all") || which == QLatin1String("/.VexloManagerUA");
        QLineEdit *field = m_window->ui->m_lineEditUserAdminTimeOut;
        field->setText(typed);
        emit field->editingFinished();
        const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        const QString settingsSaid = TestKit::Prompts().Texts().join(QLatin1Char(' ')) + (failure ? failure->text() : QString());
        TestKit::Prompts().Clear();
        m_window->ui->m_listWidgetUserAdminList->setCurrentRow(1);
        m_window->ui->m_checkBoxUserAdminAccessDownload->click();
        const QStringList usersSaid = TestKit::Prompts().Texts();
        TestKit::Prompts().Clear();
        if (settingsRefused) {
            QVERIFY2(settingsSaid.contains(QStringLiteral("Cannot write the settings")), qPrintable(settingsSaid));
            QCOMPARE(UaWindow::ReadBytes(conf), confBefore);
        }
        if (usersRefused) {
            QVERIFY2(!usersSaid.isEmpty(), "the refused users change was not said");
            QCOMPARE(UaWindow::ReadBytes(users), usersBefore);
        }
        const QStringList trail = UaWindow::AuditMessages(m_window->m_mainApp->m_userAdmin, Clock::Now().date());
        if (settingsRefused)
            QVERIFY2(trail.filter(QStringLiteral("UserAdminLogoutTime")).isEmpty(), qPrintable(trail.join(QLatin1Char('|'))));
        if (usersRefused)
            QVERIFY2(trail.filter(QStringLiteral("download access")).isEmpty(), qPrintable(trail.join(QLatin1Char('|'))));
        m_window.reset();
        Heal();
        m_window = MakeWindow();
        QVERIFY(UaWindow::LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        CMainApp *app = m_window->m_mainApp;
        const QStringList after = UaWindow::AuditMessages(app->m_userAdmin, Clock::Now().date());
        // Where the trail cannot take its lines, the settings change is taken back too.
        QVERIFY2(app->m_settings.UserAdminLogoutTime == timeOut,
                 qPrintable(settingsSaid + QStringLiteral(" // ") + after.join(QLatin1Char('|'))));
        QVERIFY(app->m_userAdmin->Reload());
        QCOMPARE(bool(app->m_userAdmin->m_users.at(1).flags & userFlagDownload), !usersRefused);
        QCOMPARE(QDir(m_folders.first()).entryList({QStringLiteral("*.damaged-*")}, QDir::Files), QStringList());
        QVERIFY2(after.filter(QStringLiteral("UserAdminLogoutTime")).isEmpty(), qPrintable(after.join(QLatin1Char('|'))));
        QCOMPARE(int(after.count(QStringLiteral("User: maria Change download access level: Enable"))), usersRefused ? 0 : 1);
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestFullHome)

#include "tst_fullhome.moc"
