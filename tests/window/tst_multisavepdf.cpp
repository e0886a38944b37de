// Save PDF with several q4LcdMu loggers selected in the logger tree: one report
// over all of them and its CSV twin beside it, or the failure box and no file.
#include "kit/testmain.h"
#include "loggers/q4lcdmuimage.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"
#include "window/documentfixture.h"
#include "window/multiloggerfixture.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "platform/clock.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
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

    // Data files of these serials and memory images opened in this order,
    // all selected in the tree, and Save PDF: the report written, or empty.
    QString SaveReportOf(const QList<QPair<QString, Bytes>> &files)
    {
        for (const auto &[serial, memory] : files) {
            Bytes image = memory;
            image.Text(181, serial.toLatin1(), 10);
            Cq4LcdMu driver(nullptr);
            Q4LcdMuImage::Load(&driver, image);
            const QString path = DocumentFixture::PathOf(serial + QStringLiteral(".vxl"));
            if (!driver.SaveLoggerFile(path))
                return QString();
            m_window->LoadFile({path});
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        }
        auto *tree = m_window->findChild<QTreeWidget *>(QStringLiteral("m_treeWidgetLogger"));
        if (!tree)
            return QString();
        tree->clearSelection();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setSelected(true);
        if (App()->m_selectedLoggers.size() != files.size())
            return QString();
        m_window->ui->m_actionSavePdfFile->trigger();
        const QStringList pdfs = QDir(Home()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        if (pdfs.size() != 1)
            return QString();
        const QString report = Home() + QLatin1Char('/') + pdfs.first();
        PdfCheck::KeepCopy(report, QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('_')
                                       + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        return report;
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

    // A 120 s logger opened and selected first, a 60 s logger second: the
    // twin (separator ";" by the settings) holds every reading of the faster
    // logger, one row a minute.
    void twinHoldsEveryReadingOfMixedIntervals()
    {
        for (const auto &[serial, interval] : {std::pair{QStringLiteral("XJ9A0120"), 120},
                                               std::pair{QStringLiteral("XJ9A0060"), 60}}) {
            QList<quint16> words;
            for (int i = 0; i < 20; ++i)
                words << quint16(interval == 60 ? 2000 + i : 3000 + i) << quint16(4000);
            Bytes image = Q4LcdMuImage::HumidityHeader(words);
            image.Text(181, serial.toLatin1(), 10).U32LE(12, quint32(interval));
            Cq4LcdMu driver(nullptr);
            Q4LcdMuImage::Load(&driver, image);
            const QString path = DocumentFixture::PathOf(serial + QStringLiteral(".vxl"));
            QVERIFY(driver.SaveLoggerFile(path));
            m_window->LoadFile({path});
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        }
        auto *tree = m_window->findChild<QTreeWidget *>(QStringLiteral("m_treeWidgetLogger"));
        QVERIFY(tree);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setSelected(true);
        QCOMPARE(App()->m_selectedLoggers.size(), 2);
        App()->m_currentLogger = App()->m_selectedLoggers.first();
        QCOMPARE(App()->m_loggers.at(App()->m_currentLogger).samplingInterval, 120u);
        m_window->ui->m_actionSavePdfFile->trigger();
        QFile file(Home() + QStringLiteral("/q4LcdMuH_20240601_120000.csv"));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // 20 readings at 120 s: 38 minutes, 39 rows a minute apart.
        QCOMPARE(lines.size(), 2 + 39 + 1);
        QList<QByteArray> fast;
        for (int k = 0; k < 39; ++k)
            fast << lines.at(2 + k).split(';').value(6).trimmed();
        for (int i = 0; i < 20; ++i)
            QCOMPARE(fast.at(i), QByteArray::number(20.0 + i / 100.0, 'f', 2));
    }

    // A q4LcdMu without readings (temperature only, its clocks a year before
    // the others') selected with temperature-humidity loggers, first, in the
    // middle or last: the report holds what the loggers with readings give
    // alone: the humidity page, a curve for each, the humidity columns of the
    // statistics and data pages, and the axis of their own cycle.
    void emptyLoggerSpoilsNothing_data()
    {
        QTest::addColumn<QStringList>("serials");  // in the order they are opened and selected
        const QString e = QStringLiteral("XJ9A0009");
        const QString a = QStringLiteral("XJ9A0001"), b = QStringLiteral("XJ9A0002"), c = QStringLiteral("XJ9A0003");
        QTest::newRow("two, empty first") << QStringList{e, a};
        QTest::newRow("two, empty last") << QStringList{a, e};
        QTest::newRow("four, empty first") << QStringList{e, a, b, c};
        QTest::newRow("four, empty in the middle") << QStringList{a, b, e, c};
        QTest::newRow("four, empty last") << QStringList{a, b, c, e};
    }
    void emptyLoggerSpoilsNothing()
    {
        QFETCH(QStringList, serials);
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftotext")));
        for (const QString &serial : serials) {
            const QString file = serial + QStringLiteral(".vxl");
            if (serial.endsWith(QLatin1Char('9'))) {
                Bytes image = Q4LcdMuImage::Header({});
                image.Text(181, serial.toLatin1(), 10);
                const QDateTime before = Q4LcdMuImage::Start().addDays(-365);
                image.Raw(48, Q4LcdMuImage::ClockBytes(before)).Raw(56, Q4LcdMuImage::ClockBytes(before));
                Cq4LcdMu driver(nullptr);
                Q4LcdMuImage::Load(&driver, image);
                QVERIFY(driver.SaveLoggerFile(DocumentFixture::PathOf(file)));
                m_window->LoadFile({DocumentFixture::PathOf(file)});
            } else {
                m_window->LoadFile({DocumentFixture::WriteQ4LcdMuFile(file, serial, serial.right(1).toInt())});
            }
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        }
        QCOMPARE(App()->m_loggers.size(), serials.size());
        auto *tree = m_window->findChild<QTreeWidget *>(QStringLiteral("m_treeWidgetLogger"));
        tree->clearSelection();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setSelected(true);
        QCOMPARE(App()->m_selectedLoggers.size(), serials.size());
        // The current logger, the one the report is named after, has readings.
        App()->m_currentLogger = int(serials.indexOf(QStringLiteral("XJ9A0001")));
        m_window->ui->m_actionSavePdfFile->trigger();
        const QStringList pdfs = QDir(Home()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QVERIFY2(pdfs.size() == 1, qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
        const QString report = Home() + QLatin1Char('/') + pdfs.first();
        PdfCheck::KeepCopy(report, QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        const QString text = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), report, QStringLiteral("-")}));

        int withReadings = 0;
        for (const QString &serial : serials)
            withReadings += serial.endsWith(QLatin1Char('9')) ? 0 : 1;
        // Both channel pages, counting every logger, named by the loggers with readings.
        QVERIFY2(text.contains(QStringLiteral("Hot & Cold spots")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("High & Low spots")), qPrintable(text));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("# Loggers:\\s+%1\\b").arg(serials.size()))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Device Name:\\s+q4LcdMuH\\b"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Sampling Rate:\\s+00:01:00"))));
        // The cycle is that of the readings: 20 a minute apart, the loggers
        // starting 1, 2 and 3 minutes after the hour.
        const int minutes = serials.contains(QStringLiteral("XJ9A0003")) ? 21 : 19;
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("Duration cycle:\\s+00:%1:00").arg(minutes))),
                 qPrintable(text));
        // The statistics carry the humidity columns, and the data pages each
        // logger with readings, its humidity column beside its temperature.
        QVERIFY(text.contains(QStringLiteral("MaxH%")));
        for (const QString &serial : serials) {
            if (serial.endsWith(QLatin1Char('9')))
                continue;
            const QString name = serial.mid(2);  // the production family's "XJ" is dropped
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("(^|\\s|%)") + name + QStringLiteral("\\s+R\\.H\\.%"))), qPrintable(name));
        }
        // A curve on each channel page for each logger with readings: a long
        // path of column segments.
        const QByteArray pdf = ReportFixture::ReadAll(report);
        for (int page = 0; page < 2; ++page) {
            int curves = 0;
            for (const QByteArray &path : PdfCheck::UnescapedStream(pdf, page).split('S'))
                curves += path.count(" l\n") >= 100 ? 1 : 0;
            QCOMPARE(curves, withReadings);
        }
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

    // A recording of one reading is drawn as a short line whose second point
    // is no reading: beside a logger of three readings, the report's data
    // page, its twin and the statistics hold that one reading only.
    void oneReadingIsOneRowOfTheReport()
    {
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftotext")));
        const QString report = SaveReportOf({{QStringLiteral("XJ9A0061"), Q4LcdMuImage::Header({2100})},
                                             {QStringLiteral("XJ9A0062"), Q4LcdMuImage::Header({2500, 2600, 2700})}});
        QVERIFY2(!report.isEmpty(), qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
        const QString text = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), report, QStringLiteral("-")}));
        QFile twin(report.chopped(4) + QStringLiteral(".csv"));
        QVERIFY(twin.open(QIODevice::ReadOnly));
        const QStringList csv = QString::fromUtf8(twin.readAll()).split(QLatin1Char('\n'));
        // Twin and data page: 21.00 at 13:00 only.
        QCOMPARE(csv.value(2), QStringLiteral("1;000 00:00:00;09-Mar-2025;13:00:00;21.00;25.00"));
        QCOMPARE(csv.value(3), QStringLiteral("2;000 00:01:00;09-Mar-2025;13:01:00; - ;26.00"));
        QVERIFY2(text.contains(QStringLiteral("1 09-Mar-2025 13:00:00 21.00 25.00")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("2 09-Mar-2025 13:01:00 - 26.00")), qPrintable(text));
        // The cold spot is that one reading, at its own time.
        const QStringList lowest = text.split(QLatin1Char('\n')).filter(QStringLiteral("Lowest:"));
        QCOMPARE(lowest, QStringList{QStringLiteral("Lowest: XJ9A0061 +21.00°C 09-Mar-2025 13:00:00")});
    }

    // Each logger's own sensor-fault mark: a model ending in "T1" marks a
    // missing reading with -50, which its statistics row leaves out
    // (as do the spots and the curve); a cryogenic logger beside it keeps its
    // readings far below -50, in either order.
    void sensorFaultsByEachLoggersModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("marksFirst");
        QTest::newRow("model ending in T1, first") << "q4LcdMuT1" << true;
        QTest::newRow("model ending in T1, last") << "q4LcdMuT1" << false;
    }
    void sensorFaultsByEachLoggersModel()
    {
        QFETCH(QString, model);
        QFETCH(bool, marksFirst);
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftotext")));
        // M1 reads -20.00, -21.00 ... with -50 (no reading) every fifth sample;
        // C1, cryogenic, -80.00 down to -81.90.
        QList<quint16> marked;
        QList<quint16> cold;
        for (int i = 0; i < 20; ++i) {
            const double m = i % 5 == 2 ? -50.0 : -20.0 - (i % 5);
            marked << (quint16(qint16(qRound(m * 100))) & 0x3FFF);
            cold << quint16(qint16(qRound((-80.0 - i / 10.0) * 100)));
        }
        QList<QPair<QString, Bytes>> files{{QStringLiteral("XJ9A0051"), Q4LcdMuImage::Header(marked, model)},
                                           {QStringLiteral("XJ9A0052"), Q4LcdMuImage::Header(cold, QStringLiteral("q4LcdMuC"))}};
        for (auto &file : files)
            file.second.I16LE(74, -200).I16LE(76, 50);
        if (!marksFirst)
            std::swap(files[0], files[1]);
        const QString report = SaveReportOf(files);
        QVERIFY2(!report.isEmpty(), qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
        const QString text = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), report, QStringLiteral("-")}));
        // Statistics rows: number, serial, MaxT, MinT, AvgT (MKT).
        const QRegularExpression marksRow(QStringLiteral("\\bXJ9A0051\\s+(-?[0-9.]+)\\s+(-?[0-9.]+)\\s+(-?[0-9.]+)"));
        const QRegularExpressionMatch m = marksRow.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        QCOMPARE(m.captured(1), QStringLiteral("-20.00"));
        QCOMPARE(m.captured(2), QStringLiteral("-24.00"));
        QCOMPARE(m.captured(3), QStringLiteral("-22.00"));
        const QRegularExpressionMatch c =
            QRegularExpression(QStringLiteral("\\bXJ9A0052\\s+(-?[0-9.]+)\\s+(-?[0-9.]+)")).match(text);
        QVERIFY2(c.hasMatch(), qPrintable(text));
        QCOMPARE(c.captured(1), QStringLiteral("-80.00"));
        QCOMPARE(c.captured(2), QStringLiteral("-81.90"));
    }
};

VEXLO_TEST_MAIN(TestMultiSavePdf)
#include "tst_multisavepdf.moc"
