// Save PDF in the running window: a q4Lcd logger plugged on a fake volume is read
// by the tick, and the action writes its full report with data pages under the
// home folder, says so in the status bar, and opens it when the settings ask; a
// plugged uTote gets its own full report with both sensors the same way.
#include "kit/fakevolume.h"
#include "kit/testmain.h"
#include "loggers/q4lcdimage.h"
#include "loggers/utoteimage.h"
#include "reports/pdfcheck.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "platform/clock.h"

#include <QDir>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace WindowFixture;

class TestSavePdf : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }

    static void PlugLogger(const FakeVolume &volume, int readings)
    {
        QList<quint16> words;
        for (int i = 0; i < readings; ++i)
            words << quint16(2000 + (i % 200) * 3);
        // The logger keeps its own statistics in the header.
        Bytes image = Q4LcdImage::Header(words);
        image.I16LE(q4LcdHeader::minValue, 2000).I16LE(q4LcdHeader::avgValue, 2299).I16LE(q4LcdHeader::maxValue, 2597);
        volume.Write(QStringLiteral("LOG00001.VXL"), image);
    }

    // Save PDF of the plugged logger into the home folder with data pages and
    // opening on: the file by its default name, "Saved:", opened, no prompt,
    // pages pages, and clean for qpdf. *path is the file when all holds.
    void SavePdfOfThePluggedLogger(const QString &name, int pages, QString *path)
    {
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        Pump();
        App()->m_settings.HomePath = TestKit::Home();
        App()->m_settings.subFolder = 0;
        App()->m_settings.pdfstatus = 0x01 | 0x02;
        if (App()->m_selectedLoggers.isEmpty())
            App()->m_selectedLoggers << 0;
        m_window->ui->m_actionSavePdfFile->trigger();
        const QString expected = TestKit::Home() + QLatin1Char('/') + name;
        QVERIFY2(QFile::exists(expected), qPrintable(QDir(TestKit::Home()).entryList().join(QLatin1Char(' '))));
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved:") + expected);
        QCOMPARE(TestKit::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(expected)});
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QCOMPARE(PdfCheck::PageCount(expected), pages);
        if (PdfCheck::HaveTool(QStringLiteral("qpdf"))) {
            int code = -1;
            PdfCheck::Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), expected}, &code);
            QCOMPARE(code, 0);
        }
        if (!qEnvironmentVariableIsEmpty("VEXLO_REPORT_PNG"))
            PdfCheck::Run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-png"), expected,
                           qEnvironmentVariable("VEXLO_REPORT_PNG") + name.section(QLatin1Char('_'), 0, 0)});
        *path = expected;
    }

private slots:
    void initTestCase()
    {
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        Clock::SetNow(QDateTime(QDate(2024, 6, 1), QTime(12, 0, 0)));
    }
    void cleanupTestCase() { Clock::Reset(); }
    void init()
    {
        TestKit::Prompts().Clear();
        TestKit::OpenedUrls().clear();
        m_window = MakeWindow();
    }
    void cleanup() { m_window.reset(); }

    void savePdfWritesTheReportOfThePluggedLogger()
    {
        FakeVolumes volumes;
        PlugLogger(volumes.Plug(QStringLiteral("q4Lcd")), 400);
        // Page 1 and two data pages (368 + 32 readings).
        QString path;
        SavePdfOfThePluggedLogger(QStringLiteral("AB123456_20240601_120000.pdf"), 3, &path);
        QVERIFY(!path.isEmpty());
        const QString text = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
        QVERIFY(text.contains(QStringLiteral("Specification & Configuration")));
        QVERIFY(text.contains(QStringLiteral("00400")));
    }

    void savePdfWritesTheReportOfAPluggedUTote()
    {
        FakeVolumes volumes;
        QList<int> hundredths;
        for (int i = 0; i < 300; ++i)
            hundredths << 2000 + (i % 50) * 10;
        // The logger keeps both sensors' statistics in its block: internal 20.00 to
        // 24.90, the probe 10.00.
        Bytes image = UToteImage::Memory(UToteImage::Internal(hundredths));
        image.I16LE(78, 2000).I16LE(80, 2245).I16LE(82, 2490).I16LE(258, 1000).I16LE(260, 1000).I16LE(262, 1000);
        QVERIFY(volumes.Plug(QStringLiteral("jCase")).Write(QStringLiteral("LOG.VXL"), image));
        // Page 1 and two data pages (276 + 24 readings of both sensors).
        QString path;
        SavePdfOfThePluggedLogger(QStringLiteral("UT123456_20240601_120000.pdf"), 3, &path);
        QVERIFY(!path.isEmpty());
        const QString text = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
        QVERIFY(text.contains(QStringLiteral("Multi-use Smart Logger")));
        QVERIFY(text.contains(QStringLiteral("00300")));
        QVERIFY(text.contains(QStringLiteral("10.00")));
    }

    void aFolderThatCannotBeWrittenGivesTheWarning()
    {
        FakeVolumes volumes;
        PlugLogger(volumes.Plug(QStringLiteral("q4Lcd")), 20);
        Tick();
        Pump();
        App()->m_settings.pdfstatus = 0x02;
        if (App()->m_selectedLoggers.isEmpty())
            App()->m_selectedLoggers << 0;
        const QString folder = TestKit::Home() + QStringLiteral("/missing");
        m_window->SavePdf(folder);
        const QStringList messages = TestKit::Prompts().Texts();
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().startsWith(QStringLiteral("This home path doesn't exist: ") + folder
                                            + QStringLiteral("/AB123456_")));
        QVERIFY(!QFile::exists(folder));
        QVERIFY(TestKit::OpenedUrls().isEmpty());
    }

    // The production's report of its logger: written into the folder under the
    // logger's serial made safe for a file name, or, with no box, why not.
    void productionReport_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<bool>("otherRecord");
        QTest::addColumn<QString>("subFolder");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");

        QTest::newRow("the run's logger") << QByteArray("AB123456") << false << "" << "AB123456_20240601_120000.pdf"
                                          << "";
        QTest::newRow("serial with separators") << QByteArray("AB/1\\2..") << false << ""
                                                << "AB_1_2___20240601_120000.pdf" << "";
        QTest::newRow("not the current logger") << QByteArray("AB123456") << true << "" << ""
                                                << "The report table holds no rows of this logger.";
        QTest::newRow("folder missing") << QByteArray("AB123456") << false << "/missing" << ""
                                        << "This home path doesn't exist: %1/AB123456_20240601_120000.pdf";
    }

    void productionReport()
    {
        QFETCH(QByteArray, serial);
        QFETCH(bool, otherRecord);
        QFETCH(QString, subFolder);
        QFETCH(QString, file);
        QFETCH(QString, error);

        FakeVolumes volumes;
        Bytes image = Q4LcdImage::Header({2000, 2010, 2020});
        image.Text(q4LcdHeader::strSerial, serial, q4LcdHeader::strSerialLength);
        QVERIFY(volumes.Plug(QStringLiteral("q4Lcd")).Write(QStringLiteral("LOG00001.VXL"), image));
        Tick();
        Pump();
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_settings.pdfstatus = 0;
        if (App()->m_selectedLoggers.isEmpty())
            App()->m_selectedLoggers << 0;
        QTemporaryDir productionFolder;
        const QString production = productionFolder.path();
        const QString folder = production + subFolder;
        const quint64 recordId = App()->m_loggers.first().recordId + (otherRecord ? 1 : 0);
        QString reason;
        const bool saved = m_window->SavePdf(recordId, folder, &reason);
        QCOMPARE(reason, error.arg(folder));
        QCOMPARE(saved, error.isEmpty());
        QCOMPARE(QDir(production).entryList(QDir::Files), file.isEmpty() ? QStringList() : QStringList{file});
        if (saved)
            QCOMPARE(PdfCheck::PageCount(production + QLatin1Char('/') + file), 1);
        // The caller says it: no box here.
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
    }

    void noCurrentLoggerWritesNothing()
    {
        m_window->SavePdf(TestKit::Home());
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QVERIFY(TestKit::OpenedUrls().isEmpty());
    }
};

VEXLO_TEST_MAIN(TestSavePdf)
#include "tst_savepdf.moc"
