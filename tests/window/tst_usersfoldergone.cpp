// A users folder on a network share that drops while a user is logged in:
// the folder's path is then the bare mount point the share was mounted on, an
// empty folder of this computer. Nothing is written there: the trail's lines
// of the work the program does meanwhile (the automatic logout the missing
// users file brings, the read and the files of a logger saved as the share
// drops) are kept, said in the status bar, and written into the share's trail
// once it is mounted again. A line written into the bare folder would stay
// hidden under the share, and the trail would lack it.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"

#include "kit/bindmount.h"
#include "loggers/familyimages.h"

#include <QDirIterator>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>

#include <memory>

using namespace WindowFixture;
using namespace UaWindow;

namespace {

const QDateTime now(QDate(2026, 6, 15), QTime(10, 0, 0));

QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace

class TestUsersFolderGone : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<FakeVolumes> m_volumes;

    CMainApp *App() const { return m_window->m_mainApp; }
    CUserAdmin *Admin() const { return App()->m_userAdmin; }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }
    QString Failure() const
    {
        const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        return failure && !failure->isHidden() ? failure->text() : QString();
    }

private slots:
    void initTestCase() { PasswordHash::SetIterations(1000); }
    void init()
    {
        Clock::SetNow(now);
        m_volumes = std::make_unique<FakeVolumes>();
    }
    void cleanup()
    {
        m_window.reset();
        m_volumes.reset();
        Clock::Reset();
        TestKit::Prompts().Clear();
        TestKit::EndStatuses().clear();
    }

    void trailLinesWaitForTheShare_data()
    {
        QTest::addColumn<bool>("plugged");  // a logger plugged as the share drops
        QTest::newRow("the automatic logout") << false;
        QTest::newRow("a logger saved as the share drops, then the automatic logout") << true;
    }
    void trailLinesWaitForTheShare()
    {
        QFETCH(bool, plugged);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        m_window = WindowWithUsers();
        QVERIFY(m_window);
        // The users folder the share is mounted on; its files live on the share.
        const QString share = scratch.filePath(QStringLiteral("share"));
        QVERIFY(QDir().rename(UsersFolder(), share));
        QVERIFY(QDir().mkdir(UsersFolder()));
        auto mount = std::make_unique<BindMount>(share, UsersFolder());
        if (!mount->Holds())
            QSKIP("this process cannot mount");
        QVERIFY(LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        const QString home = scratch.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        settingStruct &settings = App()->m_settings;
        settings.HomePath = home;
        settings.subFolder = 0;
        settings.automtion = Automation::SaveData;
        const QString trail = Admin()->AuditFilePath(now.date()).replace(UsersFolder(), share);
        const QStringList before = AuditMessages(Admin(), now.date());
        QVERIFY(before.contains(QStringLiteral("Login")));

        // The share drops: the bare mount point takes the folder's place.
        mount.reset();
        QCOMPARE(FilesIn(UsersFolder()), QStringList());
        if (plugged) {
            const FamilyImages::Volume &volume = FamilyImages::Of(LoggerType::q4Lcd);
            m_volumes->Plug(QLatin1String(volume.label))
                .Write(QLatin1String(volume.file), FamilyImages::Recording(LoggerType::q4Lcd, 20, 2000));
        }
        Tick();
        Pump();
        QCOMPARE(Admin()->LoggedUserName(), QString());
        QStringList saved;
        QDirIterator files(home, {QStringLiteral("*.vxl")}, QDir::Files);
        while (files.hasNext())
            saved << files.next();
        QCOMPARE(saved.size(), plugged ? 1 : 0);
        QStringList owed;
        // The logger read, then its file saved.
        if (plugged)
            owed << QStringLiteral("Download: ") + QFileInfo(saved.first()).fileName().section(QLatin1Char('_'), 0, 0)
                 << QStringLiteral("Save file: ") + saved.first();
        owed << QStringLiteral("Auto Logout");
        // Nothing made in the bare folder; what waits is said.
        QCOMPARE(FilesIn(UsersFolder()), QStringList());
        const QString shown = Failure();
        for (const QString &line : owed)
            QVERIFY2(shown.contains(QStringLiteral("Not recorded in the audit trail yet: ") + line), qPrintable(shown));
        QVERIFY2(shown.contains(QDir::toNativeSeparators(Admin()->m_usersFile)), qPrintable(shown));

        // The share is back: the lines go into its trail, in order, after those it held.
        mount = std::make_unique<BindMount>(share, UsersFolder());
        QVERIFY(mount->Holds());
        Tick();
        const QStringList after = AuditMessages(Admin(), now.date());
        QCOMPARE(after.mid(0, before.size()), before);
        QCOMPARE(after.size(), before.size() + owed.size());
        for (int i = 0; i < owed.size(); ++i)
            QVERIFY2(after.at(before.size() + i).startsWith(owed.at(i) + QStringLiteral(" (")),
                     qPrintable(after.at(before.size() + i)));
        QVERIFY(QFileInfo::exists(trail));
        mount.reset();
        QCOMPARE(FilesIn(UsersFolder()), QStringList());
    }
};

VEXLO_TEST_MAIN(TestUsersFolderGone)
#include "tst_usersfoldergone.moc"
