// Files written for a logged-in user, read back from the audit trail: every
// file of a batch export and of the automatic saving after a download leaves
// "Save file: " when it was written and "Save file failed: " when it was not,
// and each file not written is said. Users of each right; the failing writes
// come from the file system (a plain file where a folder must be, a folder
// where the file must go), which refuses the superuser too.
#include "kit/blockedfolder.h"
#include "kit/fakevolume.h"
#include "uawindowfixture.h"
#include "window/documentfixture.h"

#include "ui_mainwindow.h"

#include "ui/windowrules.h"

#include <QDir>
#include <QStatusBar>

using namespace UaWindow;

namespace {

struct RightUser {
    const char *name;
    const char *password;
    quint16 flags;
    bool exports;  // File > Export Batch is open to this user
};
// korvo (administrator) and tom (viewer) come with the window; dora may
// download, carl may only configure.
const RightUser Users[] = {{"korvo", "Korvo1pw", 0xC001, true},
                           {"tom", "Tom1pw", 0x8002, true},
                           {"dora", "Dora1pw", 0x8004, true},
                           {"carl", "Carl1pw", 0x8008, false}};
const QStringList Extensions{".vxl", ".txt", ".csv", ".pdf", ".jpg"};

}  // namespace

class TestFileAudit : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    CUserAdmin *Admin() const { return App()->m_userAdmin; }
    QString Out() const { return DocumentFixture::PathOf(QStringLiteral("out")); }
    QStringList Audit() const { return AuditMessages(Admin(), Clock::Now().date()); }
    QStringList FileLines() const { return Audit().filter(QStringLiteral("Save file")); }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }

    bool LogIn(const QString &name)
    {
        for (const RightUser &user : Users)
            if (name == QLatin1String(user.name))
                return UaWindow::LogIn(m_window.get(), name, QString::fromLatin1(user.password));
        return false;
    }

private slots:
    void initTestCase()
    {
        PasswordHash::SetIterations(1000);
        DocumentFixture::FixClock();
    }
    void cleanupTestCase() { Clock::Reset(); }
    void init()
    {
        m_window = WindowWithUsers();
        QVERIFY(m_window);
        CUserAdmin *admin = Admin();
        const QDate later = Clock::Now().date().addDays(30);
        admin->m_users << User(QStringLiteral("dora"), QStringLiteral("Dora1pw"), QStringLiteral("5"), later, 0x8004)
                       << User(QStringLiteral("carl"), QStringLiteral("Carl1pw"), QStringLiteral("6"), later, 0x8008);
        QVERIFY(admin->SaveUA(admin->m_usersFile));
        settingStruct &settings = App()->m_settings;
        settings.HomePath = Out();
        QDir(Out()).removeRecursively();
        QDir().mkpath(Out());
        settings.subFolder = 0;
        settings.automtion = 0;
        settings.pdfstatus = 0x01;
        settings.dataStatus = 0x01 | 0x08;
    }
    void cleanup()
    {
        m_window.reset();
        for (const char *folder : {"out", "batch"})
            QDir(DocumentFixture::PathOf(QLatin1String(folder))).removeRecursively();
    }

    // Three documents in two folders, the second folder blocked by a plain
    // file: two files written and audited, the third audited as failed and
    // named in the warning.
    void batchExportAuditsEveryFile_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("exports");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("extension");
        for (const RightUser &user : Users) {
            QTest::addRow("%s, text", user.name) << user.name << user.exports << "m_actionExportBatchText" << ".txt";
            QTest::addRow("%s, excel", user.name) << user.name << user.exports << "m_actionExportBatchExcel" << ".csv";
            QTest::addRow("%s, pdf", user.name) << user.name << user.exports << "m_actionExportBatchPdf" << ".pdf";
        }
    }
    void batchExportAuditsEveryFile()
    {
        QFETCH(QString, user);
        QFETCH(bool, exports);
        QFETCH(QString, action);
        QFETCH(QString, extension);
        QVERIFY(LogIn(user));
        const QString open = DocumentFixture::PathOf(QStringLiteral("batch/open"));
        const QString blocked = DocumentFixture::PathOf(QStringLiteral("batch/blocked"));
        m_window->LoadFile({DocumentFixture::WriteQ4LcdFile(QStringLiteral("batch/open/a.vxl")),
                            DocumentFixture::WriteQ4LcdFile(QStringLiteral("batch/open/b.vxl")),
                            DocumentFixture::WriteQ4LcdFile(QStringLiteral("batch/blocked/c.vxl"))});
        QCOMPARE(App()->m_loggers.size(), 3);
        App()->m_selectedLoggers = {0, 1, 2};
        const QStringList before = Audit();
        {
            BlockedFolder block(blocked);
            QVERIFY(block.Holds());
            QMetaObject::invokeMethod(m_window.get(), QByteArray("on_" + action.toLatin1() + "_triggered").constData(),
                                      Qt::DirectConnection);
        }
        const QStringList added = Audit().mid(before.size());
        if (!exports) {
            QCOMPARE(TestKit::Prompts().Texts(), QStringList{WindowRules::RefusedText()});
            QCOMPARE(added, QStringList());
            QCOMPARE(QDir(open).entryList(QDir::Files), (QStringList{"a.vxl", "b.vxl"}));
            return;
        }
        const QString a = open + QStringLiteral("/a") + extension;
        const QString b = open + QStringLiteral("/b") + extension;
        const QString c = blocked + QStringLiteral("/c") + extension;
        QCOMPARE(added, (QStringList{"Save file: " + a, "Save file: " + b, "Save file failed: " + c}));
        QVERIFY(QFile::exists(a));
        QVERIFY(QFile::exists(b));
        QVERIFY(!QFile::exists(c));
        const QStringList warnings = TestKit::Prompts().Texts();
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().count(QLatin1Char('\n')), 0);  // one failed file, one line
        QVERIFY2(warnings.first().startsWith(c + QStringLiteral(" was not written")), qPrintable(warnings.first()));
        QCOMPARE(App()->m_selectedLoggers, (QList<int>{0, 1, 2}));
    }

    // A download read by the detection tick with every automatic file asked
    // for: each file audited as written, or, with the home folder blocked by a
    // plain file or every target name taken by a folder, audited as failed and
    // named in one warning.
    void automaticSavingAuditsEveryFile_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("home");
        for (const RightUser &user : Users) {
            QTest::addRow("%s, home open", user.name) << user.name << "open";
            QTest::addRow("%s, home blocked by a file", user.name) << user.name << "blocked";
            QTest::addRow("%s, file names taken by folders", user.name) << user.name << "taken";
        }
    }
    void automaticSavingAuditsEveryFile()
    {
        QFETCH(QString, user);
        QFETCH(QString, home);
        QVERIFY(LogIn(user));
        App()->m_settings.automtion = 0x0002 | 0x0004 | 0x0008 | 0x0010 | 0x0020;
        const QString base = Out() + QStringLiteral("/AB123456_0001");
        if (home == QLatin1String("taken"))
            for (const QString &extension : Extensions)
                QVERIFY(QDir().mkpath(base + extension));
        FakeVolumes volumes;
        volumes.Plug(QStringLiteral("q4Lcd"))
            .Write(QStringLiteral("LOG00001.VXL"), Q4LcdImage::Header(DocumentFixture::Readings(30)));
        const QStringList before = Audit();
        {
            std::unique_ptr<BlockedFolder> block;
            if (home == QLatin1String("blocked")) {
                block = std::make_unique<BlockedFolder>(Out());
                QVERIFY(block->Holds());
            }
            Tick();
            QCOMPARE(App()->m_loggers.size(), 1);
            Pump();
        }
        const QStringList added = Audit().mid(before.size());
        const bool written = home == QLatin1String("open");
        QStringList expected{QStringLiteral("Download: AB123456")};
        for (const QString &extension : Extensions)
            expected << (written ? QStringLiteral("Save file: ") : QStringLiteral("Save file failed: ")) + base
                            + extension;
        QCOMPARE(added, expected);
        const QStringList warnings = TestKit::Prompts().Texts();
        if (written) {
            QCOMPARE(warnings, QStringList());
            for (const QString &extension : Extensions)
                QVERIFY(QFileInfo(base + extension).isFile());
            return;
        }
        // One warning, a line per file (after the missing home, when it is).
        QCOMPARE(warnings.size(), 1);
        QStringList lines = warnings.first().split(QLatin1Char('\n'));
        if (home == QLatin1String("blocked"))
            QCOMPARE(lines.takeFirst(), QStringLiteral("This home path doesn't exist: ") + Out());
        QCOMPARE(lines.size(), Extensions.size());
        for (int i = 0; i < Extensions.size(); ++i)
            QVERIFY2(lines.at(i).startsWith(base + Extensions.at(i) + QStringLiteral(" was not written")),
                     qPrintable(lines.at(i)));
        QVERIFY(m_window->statusBar()->currentMessage().isEmpty()
                || !m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Files have")));
    }
};

VEXLO_TEST_MAIN(TestFileAudit)
#include "tst_fileaudit.moc"
