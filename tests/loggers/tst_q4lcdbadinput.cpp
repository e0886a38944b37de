// q4Lcd driver fed with damaged logger files: what a broken volume must not show.
#include "kit/testmain.h"

#include "q4lcdimage.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

class TestQ4LcdBadInput : public QObject
{
    Q_OBJECT

private slots:
    void implausibleReadoutShowsNothing_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("nan") << QByteArray("nan\\260C\t25/03/25 13:07:45");
        QTest::newRow("inf") << QByteArray("inf\\260C\t25/03/25 13:07:45");
        QTest::newRow("huge") << QByteArray("1e308\\260C\t25/03/25 13:07:45");
        QTest::newRow("beyond 16-bit hundredths") << QByteArray("+400.00\\260C\t25/03/25 13:07:45");
    }
    void implausibleReadoutShowsNothing()
    {
        QFETCH(QByteArray, answer);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Lcd"));
        Cq4Lcd driver(nullptr);
        driver.m_memoryPath = volume.FilePath(QStringLiteral("ABC1.VXL"));
        volume.Write(QStringLiteral("CMD.TXT"), answer);
        QVERIFY(driver.ReadLoggerCMD(driver.m_memoryPath));
        QCOMPARE(driver.m_cmdValueText, QString());
        QVERIFY(std::isnan(driver.m_cmdValue));

        // The logger's own extremes still read.
        volume.Write(QStringLiteral("CMD.TXT"), "-327.67\\260C\t25/03/25 13:07:45");
        QVERIFY(driver.ReadLoggerCMD(driver.m_memoryPath));
        QCOMPARE(driver.m_cmdValueText, QStringLiteral("-327.67°C"));
    }

    // Only the answer line at the start of the file counts: megabytes of garbage
    // behind it (here "C"s, each turned into a separator) are never read.
    void hugeCommandFileReadsOnlyItsAnswer()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Lcd"));
        Cq4Lcd driver(nullptr);
        driver.m_memoryPath = volume.FilePath(QStringLiteral("ABC1.VXL"));
        volume.Write(QStringLiteral("CMD.TXT"),
                     QByteArray("+21.50\\260C\t25/03/25 13:07:45") + QByteArray(8 * 1024 * 1024, 'C'));
        QVERIFY(driver.ReadLoggerCMD(driver.m_memoryPath));
        QVERIFY(driver.m_cmdText.size() <= 4096);
        QCOMPARE(driver.m_cmdValueText, QStringLiteral("+21.50°C"));
        QCOMPARE(driver.m_cmdClock, QDateTime(QDate(2025, 3, 25), QTime(13, 7, 45), Qt::UTC));
    }

    // A memory file far larger than any recording (a damaged volume) loads the
    // header and every record the header can count, and nothing more.
    void oversizedMemoryFileReadsOnlyWhatCanBeRecords()
    {
        using namespace q4LcdHeader;
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Lcd"));
        Bytes image = Q4LcdImage::Header(QList<quint16>(0xFFFF, 2150));
        image.Fill(image.Size(), 4 * 1024 * 1024, char(0x5A));
        QVERIFY(volume.Write(QStringLiteral("ABC1.VXL"), image));
        Cq4Lcd driver(nullptr);
        QVERIFY(driver.LoadFromLogger(volume.FilePath(QStringLiteral("ABC1.VXL"))));
        QCOMPARE(driver.m_image.size(), qsizetype(RecordsStart + 2 * 0xFFFF));
        loggerStruct logger;
        driver.CopyQ4Lcd2Log(&logger);
        QVERIFY(driver.FillData(&logger, false));
        QCOMPARE(logger.dataY.first().size(), qsizetype(0xFFFF));
        QCOMPARE(logger.dataY.first().last(), 21.5);
    }

    // A damaged volume may report a PDF of gigabytes; reading it whole at every
    // detection and reload froze the window for seconds and took gigabytes of memory.
    // The creation time is still found in a large PDF's first megabytes.
    void hugeLoggerPdfIsReadOnlyInPart()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Lcd"));
        const QString memory = volume.FilePath(QStringLiteral("ABC1.VXL"));
        QVERIFY(volume.Write(QStringLiteral("ABC1.PDF"), QByteArray(3 * 1024 * 1024, ' ')
                                                             + "<< (File Created at: 05/03/24 14:07:09) >>"));
        Cq4Lcd driver(nullptr);
        QCOMPARE(driver.ExtractDateTimeFromPdf(memory), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC));

        QFile pdf(volume.FilePath(QStringLiteral("ABC1.PDF")));
        QVERIFY(pdf.resize(qint64(2) << 30));  // sparse: no disk space used
        QCOMPARE(driver.ExtractDateTimeFromPdf(memory), QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC));

        // The read-back check compares only the bytes the source PDF has.
        const QString source = roots.Root() + QStringLiteral("/source.pdf");
        QFile out(source);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(1024, ' '));
        out.close();
        QVERIFY(driver.ComparePdfFiles(memory, source));
    }

    // Unplugged during a configuration, with the mount folder left behind: the
    // header must not land in a new file there and read back as written.
    void headerWriteNeedsTheMemoryFile()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Lcd"));
        Cq4Lcd driver(nullptr);
        Q4LcdImage::Load(&driver, Q4LcdImage::Header({2100}));
        const QString memory = volume.FilePath(QStringLiteral("ABC1.VXL"));
        QVERIFY(!driver.Save2Logger(memory));
        QVERIFY(!volume.Exists(QStringLiteral("ABC1.VXL")));
        QVERIFY(!driver.ErrorText().isEmpty());

        QVERIFY(volume.Write(QStringLiteral("ABC1.VXL"), Q4LcdImage::Header({2100, 2200})));
        QVERIFY(driver.Save2Logger(memory));
    }

    // The same for the logger's PDF and its command file: nothing is created in
    // a mount folder whose memory file has gone.
    void pdfAndCommandWritesNeedTheMemoryFile()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Lcd"));
        QTemporaryDir home;
        const QString source = home.filePath(QStringLiteral("report.pdf"));
        QFile pdf(source);
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4 report");
        pdf.close();

        Cq4Lcd driver(nullptr);
        Q4LcdImage::Load(&driver, Q4LcdImage::Header({2100}));
        const QString memory = volume.FilePath(QStringLiteral("ABC1.VXL"));
        driver.m_memoryPath = memory;
        QVERIFY(!driver.SavePdf2Logger(source, memory));
        QVERIFY(!driver.SaveCmd2Logger(memory, QStringLiteral(".04\r\n")));
        QVERIFY(!driver.SaveCmd2Logger(QStringLiteral("ABC1.VXL"), QStringLiteral(".04\r\n")));
        QVERIFY(!volume.Exists(QStringLiteral("ABC1.PDF")));
        QVERIFY(!volume.Exists(QStringLiteral("CMD.TXT")));

        QVERIFY(volume.Write(QStringLiteral("ABC1.VXL"), Q4LcdImage::Header({2100})));
        QVERIFY(driver.SavePdf2Logger(source, memory));
        QVERIFY(driver.SaveCmd2Logger(memory, QStringLiteral(".04\r\n")));
        QVERIFY(volume.Exists(QStringLiteral("ABC1.PDF")));
        QVERIFY(volume.Exists(QStringLiteral("CMD.TXT")));
    }
};

VEXLO_TEST_MAIN(TestQ4LcdBadInput)
#include "tst_q4lcdbadinput.moc"
