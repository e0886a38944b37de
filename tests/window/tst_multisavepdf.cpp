// Save PDF with several q4LcdMu loggers selected in the logger tree: one report
// over all of them and its CSV twin beside it, or the failure box and no file.
#include "kit/testmain.h"
#include "loggers/q4lcdmuimage.h"
#include "reports/pdfcheck.h"
#include "window/documentfixture.h"
#include "window/multiloggerfixture.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "platform/clock.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QTreeWidget>

class TestMultiSavePdf : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    QString Home() const { return App()->m_settings.HomePath; }

    // Opens the three files and selects their loggers in the tree as a user
    // would, the first one current.
    void OpenAndSelectThree()
    {
        QCOMPARE(MultiLoggerFixture::OpenAndSelectThree(m_window.get(), QString()), 3);
        QCOMPARE(App()->m_loggers.size(), 3);
    }

private slots:
    void initTestCase() { DocumentFixture::FixClock(); }
    void cleanupTestCase() { Clock::Reset(); }
    void init()
    {
        m_window = DocumentFixture::MakeWindow();
        App()->m_settings.pdfstatus = 0x01 | 0x04 | 0x10;
    }
    void cleanup()
    {
        m_window.reset();
        QDir(DocumentFixture::PathOf(QStringLiteral("out"))).removeRecursively();
    }

    // One report named after the model, its twin beside it holding every
    // logger's columns, and the status bar says so.
    void savePdfWritesTheReportAndItsTwin()
    {
        OpenAndSelectThree();
        m_window->ui->m_actionSavePdfFile->trigger();
        const QString report = Home() + QStringLiteral("/q4LcdMuH_20240601_120000.pdf");
        const QString twin = Home() + QStringLiteral("/q4LcdMuH_20240601_120000.csv");
        QVERIFY2(QFile::exists(report), qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QCOMPARE(m_window->statusBar()->currentMessage().left(6), QStringLiteral("Saved:"));
        QVERIFY(m_window->statusBar()->currentMessage().contains(report));
        // Temperature and humidity pages, legend, statistics and one data page.
        QCOMPARE(PdfCheck::PageCount(report), 5);
        int code = -1;
        PdfCheck::Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), report}, &code);
        QCOMPARE(code, 0);

        QFile file(twin);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY(lines.size() > 3);
        const QByteArray heading = lines.at(1);
        for (const char *serial : {"XJ9A0001", "XJ9A0002", "XJ9A0003"})
            QVERIFY2(heading.contains(QByteArray(serial) + " T."), heading.constData());
        // 20 readings from the first start to 5 minutes later: 25 axis points.
        QCOMPARE(lines.size(), 2 + 25 + 1);
        QVERIFY(lines.last().isEmpty());
    }

    // The twin cannot be written (a folder stands at its name): the report
    // stays, and the status bar names the twin and why instead of "Saved:".
    void twinNotWrittenIsSaid()
    {
        OpenAndSelectThree();
        const QString report = Home() + QStringLiteral("/q4LcdMuH_20240601_120000.pdf");
        const QString twin = Home() + QStringLiteral("/q4LcdMuH_20240601_120000.csv");
        QVERIFY(QDir().mkpath(twin));
        m_window->ui->m_actionSavePdfFile->trigger();
        QVERIFY(QFile::exists(report));
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        const QString message = m_window->statusBar()->currentMessage();
        QVERIFY2(message.startsWith(twin + QStringLiteral(" was not written: Cannot write ") + twin),
                 qPrintable(message));
        QVERIFY(QFileInfo(twin).isDir());
    }

    // None of the selected loggers shows a channel: the box says why, and
    // neither the report nor a twin is written.
    void noChannelShownWritesNothing()
    {
        OpenAndSelectThree();
        for (loggerStruct &logger : App()->m_loggers)
            logger.showChannel1 = logger.showChannel2 = 0;
        m_window->SavePdf(QString());
        const QStringList messages = TestKit::Prompts().Texts();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(Home() + QStringLiteral("/q4LcdMuH_20240601_120000.pdf was not written: ")),
                 qPrintable(messages.first()));
        QVERIFY(QDir(Home()).entryList(QDir::Files).isEmpty());
        QVERIFY(!m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Saved:")));
    }
};

VEXLO_TEST_MAIN(TestMultiSavePdf)
#include "tst_multisavepdf.moc"
