// q4LcdMu volume detection, memory-file access, writes and their read-back checks,
// the command file and the live readout, on fake volumes.
#include "kit/testmain.h"

#include "q4lcdmuimage.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "platform/clock.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstring>

using namespace q4LcdMuHeader;

class TestQ4LcdMuVolume : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Clock::SetZone(QTimeZone("Europe/Berlin")); }

    void detection_data()
    {
        QTest::addColumn<QStringList>("volumes");  // "label:file"
        QTest::addColumn<QString>("found");       // "label/file", or empty
        QTest::newRow("q4LcdMu volume") << QStringList{"q4LcdMu:ABCD.VXL"} << "q4LcdMu/ABCD.VXL";
        QTest::newRow("AB12.VXL on the q4Lcd volume") << QStringList{"q4Lcd:AB12.VXL"} << "q4Lcd/AB12.VXL";
        QTest::newRow("letter third on the q4Lcd volume is a q4Lcd") << QStringList{"q4Lcd:ABC1.VXL"} << "";
        QTest::newRow("lower-case ending is not taken") << QStringList{"q4LcdMu:abcd.vxl"} << "";
        QTest::newRow("empty volume, next one tried") << QStringList{"q4LcdMu:", "tarviTx:T1X2.VXL"}
                                                      << "tarviTx/T1X2.VXL";
        QTest::newRow("rv7LcdMu takes .RVL") << QStringList{"rv7LcdMu:RV01.RVL"} << "rv7LcdMu/RV01.RVL";
        QTest::newRow("Rv7LcdSu needs a digit third") << QStringList{"Rv7LcdSu:RVX1.RVL"} << "";
        QTest::newRow("Pexa-R") << QStringList{"Pexa-R:PXAB.VXL"} << "Pexa-R/PXAB.VXL";
        QTest::newRow("Pexa with a digit third") << QStringList{"Pexa:PX12.VXL"} << "Pexa/PX12.VXL";
        QTest::newRow("no volume") << QStringList{} << "";
    }
    void detection()
    {
        QFETCH(QStringList, volumes);
        QFETCH(QString, found);
        FakeVolumes roots;
        for (const QString &entry : volumes) {
            const FakeVolume volume = roots.Plug(entry.section(QLatin1Char(':'), 0, 0));
            const QString file = entry.section(QLatin1Char(':'), 1);
            if (!file.isEmpty())
                QVERIFY(volume.Write(file, Q4LcdMuImage::Header()));
            else
                QDir().mkpath(volume.Path());
        }
        Cq4LcdMu driver(nullptr);
        QCOMPARE(driver.SearchForLogger(), !found.isEmpty());
        if (!found.isEmpty())
            QCOMPARE(driver.m_memoryPath, roots.Root() + QLatin1Char('/') + found);
    }

    void memoryFileSizes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("927 bytes") << 927 << 0 << false;
        QTest::newRow("928 bytes") << 928 << 0 << true;
        QTest::newRow("fewer words than nbRecord") << 1024 + 6 << 4 << false;
        QTest::newRow("as many words as nbRecord") << 1024 + 8 << 4 << true;
    }
    void memoryFileSizes()
    {
        QFETCH(int, size);
        QFETCH(int, records);
        QFETCH(bool, accepted);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("q4LcdMu");
        Bytes image = Q4LcdMuImage::Header({});
        image.U16LE(64, quint16(records));
        QByteArray bytes = QByteArray(image).left(size);
        bytes.append(QByteArray(size - bytes.size(), char(0x08)));
        QVERIFY(volume.Write("ABCD.VXL", bytes));
        Cq4LcdMu driver(nullptr);
        driver.Vexlo = QByteArray(928, char(0x5A));
        QCOMPARE(driver.LoadFromLogger(volume.FilePath("ABCD.VXL")), accepted);
        if (!accepted) {
            QVERIFY(!driver.ErrorText().isEmpty());
            QCOMPARE(driver.Vexlo, QByteArray(928, char(0x5A)));  // unchanged
        }
    }

    void hugeMemoryFileIsReadOnlyAsFarAsItCanHold()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("q4LcdMu");
        QByteArray bytes = Q4LcdMuImage::Header({2000});
        bytes.append(QByteArray(300000, char(0x11)));
        QVERIFY(volume.Write("ABCD.VXL", bytes));
        Cq4LcdMu driver(nullptr);
        QVERIFY(driver.LoadFromLogger(volume.FilePath("ABCD.VXL")));
        QCOMPARE(driver.m_image.size(), 1024 + 2 * 65535);
    }

    void loadingNormalisesTheHeader()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("q4LcdMu");
        Bytes image = Q4LcdMuImage::Header({2000, 2100});
        image.U32LE(248, (1u << 5) | 1).U16LE(282, 1).U16LE(284, 2).U8(290, 0x77);
        image.U32LE(8, 0x21000000);  // not stopped: the stop clock is recomputed
        QVERIFY(volume.Write("ABCD.VXL", image));
        Clock::SetNow(QDateTime(QDate(2025, 4, 1), QTime(9, 0)));
        Cq4LcdMu driver(nullptr);
        QVERIFY(driver.LoadFromLogger(volume.FilePath("ABCD.VXL")));
        QCOMPARE(driver.U16(282), quint16(0));
        QCOMPARE(driver.U16(284), quint16(0));
        QCOMPARE(driver.m_keptByte290, quint8(0x77));
        QCOMPARE(driver.U32(248) & (1u << 5), 0u);  // trips hidden by the setting
        QCOMPARE(driver.m_readTime, Clock::Now());
        QCOMPARE(driver.U8(888), quint8(40));
        // The stop clock follows the records: start + (2 - 1) x 60 s.
        QCOMPARE(Cq4LcdMu::Rtcc2DateTimeControl(driver.Clock(56)), Q4LcdMuImage::StartClock().addSecs(60));
        Clock::Reset();
    }

    void stopClockOfOneRecordOnTwoChannels()
    {
        Cq4LcdMu driver(nullptr);
        Bytes image = Q4LcdMuImage::HumidityHeader({2000});
        image.U32LE(8, 0x24000000);
        Q4LcdMuImage::Load(&driver, image);
        QVERIFY(driver.PatchStopTimeError());
        QCOMPARE(Cq4LcdMu::Rtcc2DateTimeControl(driver.Clock(56)), Q4LcdMuImage::StartClock().addSecs(-60));
    }

    void invalidCalibrationIsErased_data()
    {
        QTest::addColumn<quint16>("flags");
        QTest::addColumn<float>("c0");
        QTest::addColumn<bool>("erased");
        QTest::newRow("c0 150 with bit 15") << quint16(0x80E0) << 150.0f << true;
        QTest::newRow("c0 99 with bit 15") << quint16(0x80E0) << 99.0f << false;
        QTest::newRow("c0 150 without bit 15") << quint16(0x00E0) << 150.0f << false;
        QTest::newRow("default polynomial of firmware 1.00-1.22") << quint16(0x80A0) << 132.516479f << false;
    }
    void invalidCalibrationIsErased()
    {
        QFETCH(quint16, flags);
        QFETCH(float, c0);
        QFETCH(bool, erased);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("q4LcdMu");
        Bytes image = Q4LcdMuImage::Header({});
        quint32 bits;
        std::memcpy(&bits, &c0, 4);
        image.U16LE(118, flags).U32LE(120, bits).U32LE(124, 0x3F800000).U16LE(562, 0x8080).U32LE(564, 0x3F800000);
        QVERIFY(volume.Write("ABCD.VXL", image));
        Cq4LcdMu driver(nullptr);
        QVERIFY(driver.LoadFromLogger(volume.FilePath("ABCD.VXL")));
        if (erased) {
            QCOMPARE(driver.U16(118), quint16(flags & 0x4FBF));
            QCOMPARE(driver.U32(120), 0u);
            QCOMPARE(driver.U32(124), 0u);
            QCOMPARE(driver.U16(562), quint16(0x0080));
            QCOMPARE(driver.U32(564), 0u);
        } else {
            QCOMPARE(driver.U16(118), flags);
            QCOMPARE(driver.F32(120), c0);
        }
    }

    void writeLength_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<quint32>("status");
        QTest::addColumn<int>("major");
        QTest::addColumn<quint32>("mode");
        QTest::addColumn<int>("length");
        QTest::newRow("temperature, firmware 2") << "q4LcdMu" << 0x01000000u << 2 << 0u << 512;
        QTest::newRow("humidity") << "q4LcdMuH" << 0x04000000u << 2 << 0u << 1024;
        QTest::newRow("EL model") << "q4LcdMuEL" << 0x01000000u << 2 << 0u << 1024;
        QTest::newRow("EC model") << "q4LcdMuEC" << 0x01000000u << 2 << 0u << 1024;
        QTest::newRow("L model") << "q4LcdMuL" << 0x01000000u << 2 << 0u << 1024;
        QTest::newRow("firmware 6") << "q4LcdMu" << 0x01000000u << 6 << 0u << 1024;
        // The set PDF range at 898-901 goes along where the header has it.
        QTest::newRow("temperature, firmware 2, set PDF range") << "q4LcdMu" << 0x01000000u << 2 << 0x80u << 1024;
        QTest::newRow("temperature, firmware 2, full PDF range") << "q4LcdMu" << 0x01000200u << 2 << 0u << 512;
        QTest::newRow("temperature, firmware 1.05, set PDF range") << "q4LcdMu" << 0x01000000u << 1 << 0x80u << 512;
    }
    void writeLength()
    {
        QFETCH(QString, model);
        QFETCH(quint32, status);
        QFETCH(int, major);
        QFETCH(quint32, mode);
        QFETCH(int, length);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("q4LcdMu");
        QVERIFY(volume.Write("ABCD.VXL", QByteArray(4096, char(0x33))));
        Cq4LcdMu driver(nullptr);
        Bytes image = Q4LcdMuImage::Header({}, model, status);
        image.U8(2, quint8(major)).U32LE(248, mode).I16LE(898, 30).I16LE(900, -10);
        Q4LcdMuImage::Load(&driver, image);
        QCOMPARE(driver.WriteLength(), length);
        QVERIFY(driver.Save2Logger(volume.FilePath("ABCD.VXL")));
        const QByteArray written = volume.Read("ABCD.VXL");
        QCOMPARE(written.size(), 4096);
        QCOMPARE(written.left(qMin(length, 928)), QByteArray(image).left(qMin(length, 928)));
        QCOMPARE(written.at(length), char(0x33));
        if (length == 1024)
            QCOMPARE(written.mid(928, 96), QByteArray(96, char(0xFF)));
    }

    void writesReportTheVolume()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("q4LcdMu");
        Cq4LcdMu driver(nullptr);
        Q4LcdMuImage::Load(&driver, Q4LcdMuImage::Header({}));
        // Unplugged: the memory file is gone; nothing is created.
        QVERIFY(!driver.Save2Logger(volume.FilePath("GONE.VXL")));
        QVERIFY(!volume.Exists("GONE.VXL"));
        QTemporaryDir dir;
        const QString pdf = dir.filePath("source.pdf");
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4 logger");
        file.close();
        QVERIFY(!driver.SavePdf2Logger(pdf, roots.Root() + "/Nowhere/ABCD.VXL"));
        QVERIFY(!driver.CopyPdfLogger2PC(volume.FilePath("ABCD.VXL"), dir.filePath("copy.pdf")));
        QVERIFY(!driver.SaveCmd2Logger(roots.Root() + "/Nowhere/ABCD.VXL", ".39\r\n"));
        QVERIFY(!QFileInfo::exists(roots.Root() + "/Nowhere"));
    }

    void pdfWriteCompareCopyAndReadTime()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("rv7LcdMu");
        QVERIFY(volume.Write("RV01.RVL", Q4LcdMuImage::Header({})));
        QVERIFY(volume.Write("RV01.PDF", QByteArray("(File Created at: 09/03/25 13:05:07) older longer tail")));
        QTemporaryDir dir;
        const QString pdf = dir.filePath("source.pdf");
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("(File Created at: 10/03/25 08:00:01)");
        file.close();
        Cq4LcdMu driver(nullptr);
        // .RVL files find their PDF and read time.
        QCOMPARE(driver.ExtractDateTimeFromPdf(volume.FilePath("RV01.RVL")),
                 QDateTime(QDate(2025, 3, 9), QTime(13, 5, 7), Qt::UTC));
        QVERIFY(driver.SavePdf2Logger(pdf, volume.FilePath("RV01.RVL")));
        // Longer on the logger, equal over the computer file's length.
        QVERIFY(driver.ComparePdfFiles(volume.FilePath("RV01.RVL"), pdf));
        QCOMPARE(driver.ExtractDateTimeFromPdf(volume.FilePath("RV01.RVL")),
                 QDateTime(QDate(2025, 3, 10), QTime(8, 0, 1), Qt::UTC));
        QVERIFY(driver.CopyPdfLogger2PC(volume.FilePath("RV01.RVL"), dir.filePath("copy.pdf")));
        QVERIFY(QFile(dir.filePath("copy.pdf")).size() > 0);
    }

    void headerCompareNeedsARealReadBack()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("q4LcdMu");
        QVERIFY(volume.Write("ABCD.VXL", Q4LcdMuImage::Header({})));
        Cq4LcdMu driver(nullptr);
        QVERIFY(driver.LoadFromLogger(volume.FilePath("ABCD.VXL")));
        driver.Copy_Vexlo2vexloMem();
        // No read-back since the snapshot: the header would be compared with itself.
        QVERIFY(!driver.Compare_Vexlo2VexloMem());
        QVERIFY(driver.LoadFromLogger(volume.FilePath("ABCD.VXL")));
        QVERIFY(driver.Compare_Vexlo2VexloMem());
        // Bytes 68-79 are not compared; byte 80 is.
        driver.Copy_Vexlo2vexloMem();
        QVERIFY(volume.Patch("ABCD.VXL", 72, QByteArray("\x01\x02", 2)));
        QVERIFY(driver.LoadFromLogger(volume.FilePath("ABCD.VXL")));
        QVERIFY(driver.Compare_Vexlo2VexloMem());
        driver.Copy_Vexlo2vexloMem();
        QVERIFY(volume.Patch("ABCD.VXL", 80, QByteArray("\x01", 1)));
        QVERIFY(driver.LoadFromLogger(volume.FilePath("ABCD.VXL")));
        QVERIFY(!driver.Compare_Vexlo2VexloMem());
    }

    // A header written in 1024 bytes is checked beyond byte 511 too: the
    // humidity levels, delays, totals and flags, the humidity page's field
    // table and the PDF range must read back as written; what the logger
    // keeps up to date there (readings, counters, battery) is not compared.
    void headerCompareBeyondTheFirstSector_data()
    {
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("equal");
        QTest::newRow("humidity HH level") << true << 530 << false;
        QTest::newRow("humidity LL total") << true << 552 << false;
        QTest::newRow("humidity alarm flags") << true << 562 << false;
        QTest::newRow("humidity page field table") << true << 700 << false;
        QTest::newRow("PDF range maximum") << true << 898 << false;
        QTest::newRow("PDF range minimum, temperature logger with a set range") << false << 901 << false;
        QTest::newRow("humidity reading") << true << 516 << true;
        QTest::newRow("humidity alarm counter") << true << 554 << true;
        QTest::newRow("reset count") << true << 874 << true;
        QTest::newRow("second battery level") << true << 886 << true;
        QTest::newRow("temperature logger without a set range, byte 898") << false << -898 << true;
    }
    void headerCompareBeyondTheFirstSector()
    {
        QFETCH(bool, humidity);
        QFETCH(int, offset);
        QFETCH(bool, equal);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("q4LcdMu");
        Bytes image = humidity ? Q4LcdMuImage::HumidityHeader({}) : Q4LcdMuImage::Header({});
        image.U32LE(248, offset < 0 ? 0u : 0x80u).I16LE(898, 30).I16LE(900, -10);
        QVERIFY(volume.Write("ABCD.VXL", image));
        Cq4LcdMu driver(nullptr);
        QVERIFY(driver.LoadFromLogger(volume.FilePath("ABCD.VXL")));
        QVERIFY(driver.Save2Logger(volume.FilePath("ABCD.VXL")));
        driver.Copy_Vexlo2vexloMem();
        // The logger holds another byte there than the one written.
        const int at = qAbs(offset);
        QVERIFY(volume.Patch("ABCD.VXL", at, QByteArray(1, char(volume.Read("ABCD.VXL").at(at) ^ 0x01))));
        QVERIFY(driver.LoadFromLogger(volume.FilePath("ABCD.VXL")));
        if (!equal)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Comp:%1:").arg(at)));
        QCOMPARE(driver.Compare_Vexlo2VexloMem(), equal);
        if (!equal)
            QVERIFY2(driver.ErrorText().contains(QString::number(at)), qPrintable(driver.ErrorText()));
    }

    // Unplugged, with the mount folder left behind: no command file is created.
    void commandNeedsTheMemoryFile()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("q4LcdMu");
        loggerStruct logger;
        logger.loggerPath = volume.FilePath("ABCD.VXL");
        Cq4LcdMu driver(nullptr);
        QVERIFY(!driver.StopLogger(&logger));
        QVERIFY(!driver.ErrorText().isEmpty());
        QVERIFY(!volume.Exists("CMD.TXT"));
    }

    void commandLines_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("line");
        QTest::newRow("stop") << 0 << ".2000\r\n";
        QTest::newRow("off") << 1 << ".04\r\n";
        QTest::newRow("RTD reference") << 2 << ".5201\r\n";
        QTest::newRow("RTD current") << 3 << ".5200\r\n";
        QTest::newRow("reset RTD reference") << 4 << ".5301\r\n";
        QTest::newRow("reset RTD current") << 5 << ".5300\r\n";
        QTest::newRow("admin on") << 6 << ".3701\r\n";
        QTest::newRow("admin off") << 7 << ".3700\r\n";
        QTest::newRow("refresh") << 8 << ".39\r\n";
    }
    void commandLines()
    {
        QFETCH(int, command);
        QFETCH(QString, line);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("q4LcdMu");
        QVERIFY(volume.Write("CMD.TXT", QByteArray("+21.50\xc2\xb0" "260C45.5%\t09/03/25 13:05:07 and more")));
        // A plugged logger: its memory file is on the volume.
        QVERIFY(volume.Write("ABCD.VXL", QByteArray(928, '\0')));
        loggerStruct logger;
        logger.loggerPath = volume.FilePath("ABCD.VXL");
        Cq4LcdMu driver(nullptr);
        bool ok = false;
        switch (command) {
        case 0: ok = driver.StopLogger(&logger); break;
        case 1: ok = driver.TurnOffLogger(&logger); break;
        case 2: ok = driver.SendRtdCalLogger(&logger, true); break;
        case 3: ok = driver.SendRtdCalLogger(&logger, false); break;
        case 4: ok = driver.SendResetRtdRefCur(&logger, true); break;
        case 5: ok = driver.SendResetRtdRefCur(&logger, false); break;
        case 6: ok = driver.SendAdminModeLogger(&logger, true); break;
        case 7: ok = driver.SendAdminModeLogger(&logger, false); break;
        default: ok = driver.SendRefreshLogger(&logger); break;
        }
        QVERIFY(ok);
        const QByteArray written = volume.Read("CMD.TXT");
        QVERIFY(written.startsWith(line.toLatin1()));
        // A shorter command leaves the rest of the old content.
        QVERIFY(written.endsWith("and more"));
    }

    void setClockLine()
    {
        QCOMPARE(Cq4Lcd::SetClockCommand(QDateTime(QDate(2025, 3, 9), QTime(13, 5, 7))),
                 QStringLiteral(".310D050707090319\r\n"));
        QCOMPARE(Cq4LcdMu::StartStopCommand(0x1), QStringLiteral(".0E00\r\n"));
        QCOMPARE(Cq4LcdMu::StartStopCommand(1u << 5), QStringLiteral(".0E01\r\n"));
        QCOMPARE(Cq4LcdMu::StartStopCommand(1u << 13), QStringLiteral(".0E01\r\n"));
        QCOMPARE(Cq4LcdMu::StartStopCommand(0), QString());
    }

    void readout_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("humidity");
        QTest::addColumn<QDateTime>("clock");
        const QDateTime stamp(QDate(2025, 3, 9), QTime(13, 5, 7), Qt::UTC);
        QTest::newRow("the example") << QByteArray("+-5.20\xc2\xb0" "260C45.5%\t09/03/25 13:05:07") << true << "-5.20°C"
                                     << "45.50%" << stamp;
        QTest::newRow("in Fahrenheit") << QByteArray("+-5.20\xc2\xb0" "260C45.5%\t09/03/25 13:05:07") << false
                                       << "+22.64°F" << "45.50%" << stamp;
        QTest::newRow("empty humidity part") << QByteArray("+21.00\xc2\xb0" "260C\t09/03/25 13:05:07") << true << "+21.00°C"
                                             << "" << stamp;
        QTest::newRow("our own command is no readout") << QByteArray(".310C050707090319\r\n") << true << "" << ""
                                                       << QDateTime();
        QTest::newRow("garbage") << QByteArray("CCCC\x01\x02 nan inf") << true << "" << "" << QDateTime();
        QTest::newRow("huge file") << QByteArray(1 << 20, 'C') << true << "" << "" << QDateTime();
    }
    void readout()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, celsius);
        QFETCH(QString, temperature);
        QFETCH(QString, humidity);
        QFETCH(QDateTime, clock);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("q4LcdMu");
        QVERIFY(volume.Write("CMD.TXT", text));
        Cq4LcdMu driver(nullptr);
        driver.m_detachedSettings.modeCelsius = celsius;
        QVERIFY(driver.ReadLoggerCMD(volume.FilePath("ABCD.VXL")));
        QCOMPARE(driver.LiveTemperatureText(), temperature);
        QCOMPARE(driver.LiveHumidityText(), humidity);
        QCOMPARE(driver.m_cmdClock, clock);
        QVERIFY(driver.m_cmdText.size() <= 4096);
    }

    void clockCheck_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("passes");
        QTest::newRow("2 s") << 2 << true;
        QTest::newRow("3 s") << 3 << false;
        QTest::newRow("-2 s") << -2 << true;
    }
    void clockCheck()
    {
        QFETCH(int, offset);
        QFETCH(bool, passes);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("q4LcdMu");
        const QDateTime now(QDate(2025, 3, 9), QTime(13, 5, 7), QTimeZone("America/New_York"));
        Clock::SetNow(now);
        const QDateTime logger = now.addSecs(offset);
        QVERIFY(volume.Write("CMD.TXT", ("+21.00\xc2\xb0" "260C45.0%\t" + logger.toString("dd/MM/yy hh:mm:ss")).toUtf8()));
        Cq4LcdMu driver(nullptr);
        driver.m_detachedSettings.timeZone = QStringLiteral("America/New_York");
        driver.m_memoryPath = volume.FilePath("ABCD.VXL");
        QCOMPARE(driver.CheckLoggerRTC(), passes);
        Clock::Reset();
    }
};

VEXLO_TEST_MAIN(TestQ4LcdMuVolume)
#include "tst_q4lcdmuvolume.moc"
