// The debug page's service buttons on the real form: the logger template of
// each family drawn and checked by qpdf, the set-clock command, nothing done
// without a current logger, the diagnostic line and the debug action.
#include "ui_mainwindow.h"
#include "configurebench.h"
#include "kit/failat.h"
#include "kit/testmain.h"
#include "reports/pdfcheck.h"
#include "window/documentfixture.h"

#include "loggers/q5/cq5.h"
#include "platform/clock.h"

#include <QDir>
#include <QListWidget>
#include <QStatusBar>
#include <QTimeZone>

#include <cerrno>
#include <cstring>

using namespace WindowFixture;

class TestDebugPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    QString TemplatePath() const { return App()->m_settings.HomePath + QStringLiteral("/abcd.pdf"); }
    QStringList DebugLines() const
    {
        QStringList lines;
        for (int i = 0; i < m_window->ui->m_listWidgetDebugInfo->count(); ++i)
            lines << m_window->ui->m_listWidgetDebugInfo->item(i)->text();
        return lines;
    }
    void Trigger(const QString &action)
    {
        auto *found = m_window->findChild<QAction *>(action);
        QVERIFY2(found, qPrintable(action));
        found->trigger();
    }

private slots:
    void init()
    {
        DocumentFixture::FixClock();
        m_window = DocumentFixture::MakeWindow();
    }
    void cleanup()
    {
        m_window.reset();
        QDir(DocumentFixture::PathOf(QStringLiteral("out"))).removeRecursively();
        Clock::Reset();
    }

    // "Create PDF" draws the logger-side template of the current document's
    // family into the data folder, a file qpdf finds sound, and opens it; a
    // family that takes no template (Q5) gets none.
    void createPdfPerFamily_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("q4Mu") << "m_actionNew_q4Mu" << true;
        QTest::newRow("q4Lcd") << "m_actionNew_q4Lcd" << true;
        QTest::newRow("q4LcdMu") << "m_actionNew_q4LcdMu" << true;
        QTest::newRow("q4LcdMuH") << "m_actionNew_q4LcdMuH" << true;
        QTest::newRow("uTote") << "m_actionNew_uTote" << true;
        QTest::newRow("Q5 document") << "q5" << false;
    }
    void createPdfPerFamily()
    {
        QFETCH(QString, action);
        QFETCH(bool, drawn);
        if (action == QLatin1String("q5")) {
            loggerStruct q5;
            CLoggerDriver::Attach(&q5, std::make_shared<CQ5>(App()));
            q5.loggerType = LoggerType::Q5;
            Append(m_window.get(), q5);
        } else {
            Trigger(action);
        }
        QCOMPARE(App()->m_loggers.size(), 1);
        QCOMPARE(App()->m_currentLogger, 0);
        // The window's refresh shows the new record on the tab.
        m_window->UpdateControls();
        TestKit::OpenedUrls().clear();
        m_window->ui->m_pushButtonDebugCreatePDF->click();
        QCOMPARE(QFile::exists(TemplatePath()), drawn);
        if (!drawn) {
            QVERIFY(TestKit::OpenedUrls().isEmpty());
            return;
        }
        QCOMPARE(TestKit::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(TemplatePath())});
        QFile file(TemplatePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF-"));
        if (!PdfCheck::HaveTool(QStringLiteral("qpdf")))
            QSKIP("qpdf is not installed");
        int code = -1;
        const QByteArray out = PdfCheck::Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), TemplatePath()}, &code);
        QVERIFY2(code == 0, out.constData());
    }

    // "Create PDF" on a disk that refuses a call of the template's write (a
    // failing medium, a full disk, a read-only file system at the write, the
    // sync or the rename): the status bar names the system's own reason, the
    // earlier template stays as it was, nothing is left beside it and nothing
    // is opened.
    void createPdfRefused_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("error");
        for (const char *call : {"write", "sync", "rename"})
            for (const char *error : {"EIO", "ENOSPC", "EROFS"})
                QTest::addRow("%s refused, %s", call, error) << QString::fromLatin1(call) << QString::fromLatin1(error);
    }
    void createPdfRefused()
    {
        QFETCH(QString, call);
        QFETCH(QString, error);
        Trigger(QStringLiteral("m_actionNew_q4Lcd"));
        m_window->UpdateControls();
        const QByteArray earlier("the earlier template\n");
        {
            QFile file(TemplatePath());
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
        }
        TestKit::OpenedUrls().clear();
        {
            FailAt::Fault fault(App()->m_settings.HomePath, call, QStringLiteral("every"), error);
            QVERIFY(fault.Armed());
            m_window->ui->m_pushButtonDebugCreatePDF->click();
            QVERIFY(fault.Failed() > 0);
        }
        const int code = error == QLatin1String("EIO") ? EIO : error == QLatin1String("ENOSPC") ? ENOSPC : EROFS;
        const QString said = m_window->statusBar()->currentMessage();
        QVERIFY2(said.startsWith(QStringLiteral("The logger template could not be written: ")), qPrintable(said));
        QVERIFY2(said.endsWith(QString::fromLocal8Bit(std::strerror(code))), qPrintable(said));
        QFile file(TemplatePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
        QCOMPARE(QDir(App()->m_settings.HomePath).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("abcd.pdf")});
        QVERIFY(TestKit::OpenedUrls().isEmpty());
    }

    // Without a current logger the buttons that use it do nothing: no file, no
    // line, no command, no message.
    void nothingWithoutCurrentLogger_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Create PDF") << "m_pushButtonDebugCreatePDF";
        QTest::newRow("Save PDF") << "m_pushButtonDebugSavePDF";
        QTest::newRow("SyncTime") << "m_pushButtonDebugSyncTime";
    }
    void nothingWithoutCurrentLogger()
    {
        QFETCH(QString, button);
        Trigger(QStringLiteral("m_actionNew_q4Lcd"));
        App()->m_currentLogger = -1;
        const QStringList before = QDir(App()->m_settings.HomePath).entryList(QDir::Files);
        auto *pressed = m_window->findChild<QPushButton *>(button);
        QVERIFY(pressed);
        pressed->click();
        QCOMPARE(QDir(App()->m_settings.HomePath).entryList(QDir::Files), before);
        QVERIFY(DebugLines().isEmpty());
        QVERIFY(TestKit::OpenedUrls().isEmpty());
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QVERIFY(m_window->statusBar()->currentMessage().isEmpty());
    }

    // At 09:05:07 on Sunday 2 March 2025 the command is ".31", then hour,
    // minute, second, weekday (7 = Sunday), day, month and year - 2000 as two
    // hexadecimal digits each: it is listed alone and reaches the logger's
    // command file.
    void syncTimeCommand()
    {
        const QDateTime now(QDate(2025, 3, 2), QTime(9, 5, 7), QTimeZone("Europe/Berlin"));
        Clock::SetNow(now);
        ConfigureBench::Plug plug(now);
        QVERIFY(ConfigureBench::Detect(m_window.get(), plug.volume));
        m_window->ui->m_listWidgetDebugInfo->addItem(QStringLiteral("an older line"));
        m_window->ui->m_pushButtonDebugSyncTime->click();
        QCOMPARE(DebugLines(), QStringList{QStringLiteral(".3109050707020319\r\n")});
        QTRY_COMPARE(plug.logger.commands, QList<QByteArray>{".3109050707020319\r\n"});
    }

    // A document is no logger: no clock command is written beside its file.
    void syncTimeNotForADocument()
    {
        Trigger(QStringLiteral("m_actionNew_q4Lcd"));
        m_window->ui->m_pushButtonDebugSyncTime->click();
        QVERIFY(DebugLines().isEmpty());
        QVERIFY(!QFile::exists(App()->m_settings.HomePath + QStringLiteral("/CMD.TXT")));
    }

    void showListsOneLine()
    {
        for (int i = 0; i < 2; ++i) {
            m_window->ui->m_pushButtonDebugShow->click();
            QCOMPARE(DebugLines(), QStringList{QStringLiteral("loggerInternalStruct:784")});
        }
    }

    void getFromConfigAndSerialControl()
    {
        m_window->UpdateSerialNumberControl(QStringLiteral("4MF30001"));
        QCOMPARE(m_window->ui->m_lineEditConfDeviceSerial->text(), QStringLiteral("4MF30001"));
        m_window->ui->m_lineEditConfDeviceName->setText(QStringLiteral("q4LcdMu"));
        m_window->ui->m_dateEditDebugStatementBatchDate->setDate(QDate(2000, 1, 1));
        m_window->ui->m_pushButtonDebugGetFromConfig->click();
        QCOMPARE(m_window->ui->m_lineEditDebugStatementBatchName->text(), QStringLiteral("q4LcdMu"));
        QCOMPARE(m_window->ui->m_lineEditDebugStatementBatchSerial->text(), QStringLiteral("4MF30001"));
        QCOMPARE(m_window->ui->m_dateEditDebugStatementBatchDate->date(), QDate(2024, 6, 1));
    }

    // The debug action opens "debug.vxl" of the home path as a document.
    void debugActionOpensTheHomeFile()
    {
        Trigger(QStringLiteral("m_actionNew_q4Lcd"));
        QVERIFY(App()->m_loggers.first().m_driver->SaveLoggerFile(App()->m_settings.HomePath
                                                                   + QStringLiteral("/debug.vxl")));
        m_window->CloseAllLoggers();
        QCOMPARE(App()->m_loggers.size(), 0);
        m_window->ui->m_actionDebug->trigger();
        QCOMPARE(App()->m_loggers.size(), 1);
        QCOMPARE(App()->m_currentLogger, 0);
        QCOMPARE(App()->m_loggers.first().loggerType, quint16(LoggerType::q4Lcd));
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestDebugPage)
#include "tst_debugpage.moc"
