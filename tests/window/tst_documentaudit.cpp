// Documents with user administration on: "Save file: " in the audit trail only
// after a file was written, "Save file failed: " after a write that failed, the
// same for automatic saving, and the command-line file waiting for a user who
// may open files.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"

#include "kit/failat.h"
#include "loggers/q4lcdimage.h"

#include <QDir>
#include <QLabel>

using namespace WindowFixture;
using namespace UaWindow;

namespace {
const QDateTime now(QDate(2026, 6, 15), QTime(10, 0, 0));
}

class TestDocumentAudit : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    CUserAdmin *Admin() const { return App()->m_userAdmin; }
    QStringList Audit() const { return AuditMessages(Admin(), Clock::Now().date()); }
    QStringList SaveLines() const { return Audit().filter(QStringLiteral("Save file: ")); }

    static QString WriteQ4LcdFile(const QString &name)
    {
        Cq4Lcd driver(nullptr);
        Q4LcdImage::Load(&driver, Q4LcdImage::Header({2000, 2010, 2020}));
        const QString path = TestKit::Home() + QLatin1Char('/') + name;
        driver.SaveLoggerFile(path);
        return path;
    }
    void LogIn(const QString &name, const QString &password)
    {
        AnswerLogin(name, password);
        m_window->UserAdminLogin();
        QCOMPARE(Admin()->LoggedUserName(), name);
        TestKit::Prompts().Clear();
    }
    static QByteArray Earlier() { return QByteArrayLiteral("the earlier file\n"); }
    // korvo logged in, a q4Lcd document open and selected, and *target the
    // file name below the home folder: Earlier() there when asked, else
    // nothing.
    void OpenForSaving(const QString &name, bool earlier, QString *target)
    {
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        m_window->LoadFile({WriteQ4LcdFile(QStringLiteral("doc.vxl"))});
        m_window->UpdateControls();
        App()->m_selectedLoggers = {0};
        *target = App()->m_settings.HomePath + QLatin1Char('/') + name;
        QFile::remove(*target);
        if (earlier) {
            QFile file(*target);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(Earlier()) == Earlier().size());
        }
    }

private slots:
    void initTestCase() { PasswordHash::SetIterations(1000); }
    void init()
    {
        Clock::SetNow(now);
        m_window = WindowWithUsers();
        QVERIFY(m_window);
        App()->m_settings.HomePath = TestKit::Home() + QStringLiteral("/out");
        QDir().mkpath(App()->m_settings.HomePath);
        App()->m_settings.subFolder = 0;
        App()->m_settings.automtion = 0;
    }
    void cleanup() { m_window.reset(); }

    void theCommandLineFileWaitsForALogin()
    {
        const QString file = WriteQ4LcdFile(QStringLiteral("arg.vxl"));
        m_window->SetArg(file);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QVERIFY(App()->m_loggers.isEmpty());
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 1);
        QCOMPARE(App()->m_loggers.first().loggerPath, file);
    }

    void saveIsAuditedOnlyAfterTheWrite()
    {
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        m_window->LoadFile({WriteQ4LcdFile(QStringLiteral("doc.vxl"))});
        // The window's refresh shows the document on the tab before the user saves.
        m_window->UpdateControls();
        m_window->on_m_actionSave_triggered();
        const QString saved = App()->m_settings.HomePath + QStringLiteral("/AB123456_0001.vxl");
        QVERIFY(QFile::exists(saved));
        QCOMPARE(SaveLines(), QStringList{QStringLiteral("Save file: ") + saved});
        // A folder that cannot be made: the warning, and the failure's line.
        App()->m_settings.HomePath = TestKit::Home() + QStringLiteral("/no/such");
        m_window->on_m_actionSave_triggered();
        QCOMPARE(TestKit::Prompts().Texts().size(), 1);
        QCOMPARE(SaveLines().size(), 1);
        QCOMPARE(Audit().filter(QStringLiteral("Save file failed: ")),
                 QStringList{QStringLiteral("Save file failed: ") + App()->m_settings.HomePath
                             + QStringLiteral("/AB123456_0001.vxl")});
        // Automatic saving is audited as well.
        App()->m_settings.HomePath = TestKit::Home() + QStringLiteral("/out");
        App()->m_settings.automtion = 0x0002 | 0x0080;
        App()->SaveFileAutomation();
        QCOMPARE(SaveLines().size(), 2);
        QVERIFY(QFile::exists(SaveLines().last().mid(QStringLiteral("Save file: ").size())));
    }

    // Save As with a user logged in: one "Save file: " line for a written file,
    // none for an ending that writes nothing; a write that failed has its
    // "Save file failed: " line. Over an earlier file, on a disk that refuses
    // a call of the write (the write, the sync before the rename, the rename)
    // as a failing medium, a full disk or a read-only file system does, the
    // earlier file stays and only the failure is recorded.
    void saveAsIsAuditedPerExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("audited");
        QTest::addColumn<QString>("refusal");  // "<call> <error>": every such call refused in the folder
        QTest::newRow(".vxl") << "as.vxl" << true << QString();
        QTest::newRow(".txt") << "as.txt" << true << QString();
        QTest::newRow(".csv") << "as.csv" << true << QString();
        QTest::newRow(".pdf") << "as.pdf" << true << QString();
        QTest::newRow(".PDF") << "as.PDF" << true << QString();
        QTest::newRow("no extension") << "as" << false << QString();
        QTest::newRow("folder missing") << "no/such/as.vxl" << false << QString();
        for (const char *call : {"write", "sync", "rename", "link", "create"})
            for (const char *error : {"EIO", "ENOSPC", "EROFS"})
                QTest::addRow(".vxl over an earlier file, %s refused, %s", call, error)
                    << "as.vxl" << false << QStringLiteral("%1 %2").arg(QLatin1String(call), QLatin1String(error));
        for (const char *name : {"as.txt", "as.csv", "as.pdf"})
            QTest::addRow("%s over an earlier file, sync refused, EIO", name)
                << name << false << QStringLiteral("sync EIO");
    }
    void saveAsIsAuditedPerExtension()
    {
        QFETCH(QString, name);
        QFETCH(bool, audited);
        QFETCH(QString, refusal);
        QString target;
        OpenForSaving(name, !refusal.isEmpty(), &target);
        if (QTest::currentTestFailed())
            return;
        const QByteArray earlier = Earlier();
        TestKit::Prompts().AnswerFile(target);
        {
            std::unique_ptr<FailAt::Fault> fault;
            if (!refusal.isEmpty()) {
                fault = std::make_unique<FailAt::Fault>(App()->m_settings.HomePath, refusal.section(QLatin1Char(' '), 0, 0),
                                                        QStringLiteral("every"), refusal.section(QLatin1Char(' '), 1));
                QVERIFY(fault->Armed());
            }
            m_window->on_m_actionSave_As_triggered();
            if (fault)
                QVERIFY(fault->Failed() > 0);
        }
        QCOMPARE(QFile::exists(target), audited || !refusal.isEmpty());
        QCOMPARE(int(SaveLines().count(QStringLiteral("Save file: ") + target)), audited ? 1 : 0);
        QCOMPARE(int(Audit().count(QStringLiteral("Save file failed: ") + target)),
                 name.startsWith(QLatin1String("no/")) || !refusal.isEmpty() ? 1 : 0);
        if (!refusal.isEmpty()) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), earlier);
            // No scratch copy left beside it.
            QCOMPARE(QDir(App()->m_settings.HomePath)
                         .entryList({QFileInfo(target).fileName() + QLatin1Char('*')},
                                    QDir::Files | QDir::Hidden | QDir::CaseSensitive),
                     QStringList{QFileInfo(target).fileName()});
        }
    }

    // The disk takes the new file and then refuses to confirm its name (the
    // folder's sync after the rename), and refuses the way back too: the
    // earlier file is not put back, or the new one not taken out. The save is
    // said to have failed with the new file there all the same, and its
    // "Save file: " line is written once: none for a failure, and the next
    // start adds none.
    void aFileLeftInPlaceIsRecorded_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("name");  // the file below the home folder
        QTest::addColumn<bool>("earlier");  // a file stands at the target
        QTest::newRow("File > Save") << "save" << "AB123456_0001.vxl" << false;
        QTest::newRow("automatic saving") << "automatic" << "AB123456_0001.vxl" << false;
        for (const char *name : {"as.vxl", "as.txt", "as.csv", "as.pdf"})
            QTest::addRow("Save As %s over an earlier file", name) << "save as" << name << true;
        QTest::newRow("Save As where there was none") << "save as" << "as.vxl" << false;
    }
    void aFileLeftInPlaceIsRecorded()
    {
        QFETCH(QString, way);
        QFETCH(QString, name);
        QFETCH(bool, earlier);
        QString target;
        OpenForSaving(name, earlier, &target);
        if (QTest::currentTestFailed())
            return;
        const QByteArray before = Earlier();
        auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        QVERIFY(failure);
        failure->clear();
        {
            // Counted once the new file has its name.
            const FailAt::Spec spec{QStringLiteral("sync"), QStringLiteral("1"), QStringLiteral("EIO"),
                                    App()->m_settings.HomePath, target,
                                    earlier ? QStringLiteral("rename") : QStringLiteral("unlink"),
                                    QStringLiteral("EIO"), 0};
            FailAt::Fault fault(spec);
            QVERIFY(fault.Armed());
            if (way == QLatin1String("save")) {
                m_window->on_m_actionSave_triggered();
            } else if (way == QLatin1String("automatic")) {
                App()->m_settings.automtion = Automation::SaveData;
                App()->SaveFileAutomation();
            } else {
                TestKit::Prompts().AnswerFile(target);
                m_window->on_m_actionSave_As_triggered();
            }
            QCOMPARE(fault.Failed(), 2L);
        }
        const QByteArray now = ReadBytes(target);
        QVERIFY(!now.isEmpty() && now != before);
        const QString said = (TestKit::Prompts().Texts() << failure->text()).join(QLatin1Char(' '));
        QVERIFY2(said.contains(QStringLiteral("; the new file is there all the same, though the disk did not confirm it")),
                 qPrintable(said));
        const QString saved = QStringLiteral("Save file: ") + target;
        const QString failed = QStringLiteral("Save file failed: ") + target;
        QCOMPARE(int(Audit().count(saved)), 1);
        QCOMPARE(int(Audit().count(failed)), 0);
        // The next start.
        m_window.reset();
        m_window = MakeWindow();
        QCOMPARE(int(Audit().count(saved)), 1);
        QCOMPARE(int(Audit().count(failed)), 0);
        QCOMPARE(ReadBytes(target), now);
    }

    // Configure on an opened document leaves the line of what happened: a Q5
    // document takes the tab into its image and nothing is written, so
    // nothing is recorded; a q4Lcd document is no plugged logger, and its
    // run is recorded as failed.
    void configureOnADocument_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("failedLine");
        QTest::newRow("Q5 document") << "Q5" << false;
        QTest::newRow("q4Lcd document") << "q4Lcd" << true;
    }
    void configureOnADocument()
    {
        QFETCH(QString, family);
        QFETCH(bool, failedLine);
        LogIn(QStringLiteral("korvo"), QStringLiteral("Korvo1pw"));
        QString path;
        if (family == QLatin1String("Q5")) {
            // A Q5 image file: byte 1 is its family code, the rest zero.
            QByteArray image(784, '\0');
            image[1] = char(LoggerType::Q5);
            path = TestKit::Home() + QStringLiteral("/q5.vxl");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(image) == image.size());
        } else {
            path = WriteQ4LcdFile(QStringLiteral("doc.vxl"));
        }
        m_window->LoadFile({path});
        m_window->UpdateControls();
        QCOMPARE(App()->m_loggers.size(), 1);
        const QByteArray before = ReadBytes(path);
        m_window->ui->m_checkBoxTemplateNoPrompt->setChecked(true);
        const QString serial = App()->m_loggers.at(0).reportSerialNumber;
        m_window->on_m_actionProgramLogger_triggered();
        QCOMPARE(Audit().filter(QStringLiteral("Configure")),
                 failedLine ? QStringList{"Configure failed: " + serial} : QStringList());
        QCOMPARE(ReadBytes(path), before);
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestDocumentAudit)
#include "tst_documentaudit.moc"
