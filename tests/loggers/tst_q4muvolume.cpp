// q4Mu volume detection, memory reading, header repairs and the live readout on
// fake volumes.
#include "kit/testmain.h"

#include "q4muimage.h"
#include "platform/clock.h"

#include <QDir>

using namespace Q4MuImage;

// Each test plugs labelled folders under a temporary root that stands for the drives, writes a
// memory file or CMD.TXT into them and lets a Cq4Mu without an application read it. The repair
// tests change a few header bytes and check the header the driver holds after the load.
// recordCountRepair uses no volume and loads its image directly.
class TestQ4MuVolume : public QObject
{
    Q_OBJECT

private slots:
    void detection_data()
    {
        QTest::addColumn<QStringList>("volumes");  // "label:file" entries
        QTest::addColumn<QString>("found");       // "label/file", or empty
        QTest::newRow("q4Mu") << QStringList{"q4Mu:LOG1.VXL"} << "q4Mu/LOG1.VXL";
        QTest::newRow("rv7Mu") << QStringList{"rv7Mu:LOG1.RVL"} << "rv7Mu/LOG1.RVL";
        QTest::newRow("PexaMu") << QStringList{"PexaMu:LOG1.VXL"} << "PexaMu/LOG1.VXL";
        QTest::newRow("q4HT") << QStringList{"q4HT:LOG1.VXL"} << "q4HT/LOG1.VXL";
        QTest::newRow("rv7HT") << QStringList{"rv7HT:LOG1.RVL"} << "rv7HT/LOG1.RVL";
        QTest::newRow("PexaHT") << QStringList{"PexaHT:LOG1.VXL"} << "PexaHT/LOG1.VXL";
        // The PexaHT volume is plugged first and q4Mu still wins, so the search goes by its own
        // order of labels and not by the order of the volumes.
        QTest::newRow("order: q4Mu before PexaHT") << QStringList{"PexaHT:B.VXL", "q4Mu:A.VXL"} << "q4Mu/A.VXL";
        QTest::newRow("order: rv7Mu before q4HT") << QStringList{"q4HT:B.VXL", "rv7Mu:A.RVL"} << "rv7Mu/A.RVL";
        // A volume whose file does not match is passed over and the search goes on with the next
        // label.
        QTest::newRow("lower case skipped, PexaMu found")
            << QStringList{"q4Mu:log1.vxl", "PexaMu:LOG2.VXL"} << "PexaMu/LOG2.VXL";
        QTest::newRow("empty q4Mu volume skipped") << QStringList{"q4Mu:", "q4HT:LOG2.VXL"} << "q4HT/LOG2.VXL";
        QTest::newRow("rv7Mu ignores .VXL") << QStringList{"rv7Mu:LOG1.VXL"} << "";
        // Sorted without regard to case, a.vxl comes before B.VXL. Just the first entry is judged,
        // and its lower case name does not match, so nothing is found although B.VXL would fit.
        QTest::newRow("first entry by name, ignoring case")
            << QStringList{"q4Mu:a.vxl", "q4Mu:B.VXL"} << "";
        QTest::newRow("no volume") << QStringList{} << "";
    }
    void detection()
    {
        QFETCH(QStringList, volumes);
        QFETCH(QString, found);
        FakeVolumes roots;
        for (const QString &entry : volumes) {
            // "q4Mu:LOG1.VXL" splits at the colon into label and file name. "q4Mu:" gives an empty
            // name, and the volume is plugged without a file.
            const FakeVolume volume = roots.Plug(entry.section(QLatin1Char(':'), 0, 0));
            const QString file = entry.section(QLatin1Char(':'), 1);
            if (!file.isEmpty())
                QVERIFY(volume.Write(file, Header()));
        }
        // The working directory belongs to the whole process, so a search that left it changed
        // would affect relative paths elsewhere.
        const QString before = QDir::currentPath();
        Cq4Mu driver(nullptr);
        QCOMPARE(driver.SearchForLogger(), !found.isEmpty());
        if (!found.isEmpty())
            QCOMPARE(driver.m_memoryPath, roots.Root() + QLatin1Char('/') + found);
        QCOMPARE(QDir::currentPath(), before);
    }

    void memoryFileSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("words");
        QTest::addColumn<bool>("ok");
        QTest::newRow("783 bytes") << 783 << 0 << false;
        QTest::newRow("784 bytes") << 784 << 0 << true;
        // Records start at 1024 and take two bytes each, so six words need 1036 bytes: 1034 is
        // refused and 1036 accepted. With no words the 784 header bytes are enough, and a count of
        // 0xFFFF would need 132094.
        QTest::newRow("counts words it lacks") << 1024 + 10 << 6 << false;
        QTest::newRow("all words present") << 1024 + 12 << 6 << true;
        QTest::newRow("garbage count 0xFFFF") << 2048 << 0xFFFF << false;
    }
    void memoryFileSize()
    {
        QFETCH(int, size);
        QFETCH(int, words);
        QFETCH(bool, ok);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Mu"));
        Bytes image = Header(QList<quint16>(qMin(words, 6), 0x0834));
        // At most six real words are in the image; the count at 64 is then set to the row's value,
        // which may claim more.
        image.U16LE(64, quint16(words));
        // A stored range in the eight bytes from 756, there so that the check below can see a live
        // read clear it.
        image.U32LE(756, 1).U16LE(760, 1).U16LE(762, 3);
        // Padded so that the sizes of the rows can be cut from one image.
        image.Fill(image.Size(), 2048, char(0xFF));
        QVERIFY(volume.Write(QStringLiteral("LOG1.VXL"), QByteArray(image).left(size)));
        Cq4Mu driver(nullptr);
        const QByteArray before = driver.Vexlo;
        // ignoreMessage() also fails the test if the message does not come, so it is set just for
        // the row below 784 bytes, and before the call that prints it.
        if (size < 784)
            QTest::ignoreMessage(QtDebugMsg, "######## ERROR, NO LOGGER CONNECTED ########");
        ::Clock::SetNow(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::LocalTime));
        // The clock was fixed just before, so the read time can be compared exactly further down.
        QCOMPARE(driver.LoadFromLogger(volume.FilePath(QStringLiteral("LOG1.VXL"))), ok);
        ::Clock::Reset();
        if (!ok) {
            QVERIFY(!driver.ErrorText().isEmpty());
            // A refused file must leave the header from before the call in place, not a half-read
            // one.
            QCOMPARE(driver.Vexlo, before);
            return;
        }
        // Vexlo holds the 784 header bytes and m_image the whole file with its records.
        QCOMPARE(driver.Vexlo.size(), 784);
        QCOMPARE(driver.m_image.size(), size);
        // A stored range does not apply to a live read.
        QCOMPARE(driver.Vexlo.mid(756, 8), QByteArray(8, 0));
        QCOMPARE(driver.m_readTime, QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5), Qt::LocalTime));
    }

    void oversizedMemoryIsReadOnlyAsFarAsRecordsGo()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Mu"));
        Bytes image = Header(T14({2000, 2100}));
        image.Fill(1028, 300000, char(0xFF));
        volume.Write(QStringLiteral("LOG1.VXL"), image);
        Cq4Mu driver(nullptr);
        QVERIFY(driver.LoadFromLogger(volume.FilePath(QStringLiteral("LOG1.VXL"))));
        // The word count is 16 bits wide, so records cannot reach past 1024 + 2 × 65535 = 132094
        // bytes. The rest of the large file is not read.
        QCOMPARE(driver.m_image.size(), 1024 + 2 * 0xFFFF);
        loggerStruct logger;
        driver.CopyQ4Mu2Log(&logger);
        QVERIFY(driver.FillData(&logger, false));
        // The padding after the two records does not turn into samples, because the header's count
        // is still 2.
        QCOMPARE(logger.dataY.first(), (QList<double>{20.0, 21.0}));
    }

    void stopTimeRepair_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<int>("words");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QDateTime>("expected");
        const QByteArray valid = ClockBytes(2024, 3, 5, 11, 0, 0, 2);
        const QByteArray erased(8, char(0xFF));
        // Bit 26 means two words per sample, so 10 words are 5 samples and the last one is 4
        // intervals of 60 s after the start. Bit 6 is clear, so even a valid stored stop time is
        // replaced.
        QTest::newRow("bit 26, bit 6 clear: 5 samples")
            << TwoChannels << 10 << valid << StartClock().addSecs(4 * 60);
        // One word per sample: 10 samples span 9 intervals. With bit 6 set, the stop time is
        // worked out because the stored one is erased; the next row keeps a valid one.
        QTest::newRow("bit 6 and erased stop time") << (OneChannel | 0x40) << 10 << erased << StartClock().addSecs(9 * 60);
        QTest::newRow("bit 6 and valid stop time stays")
            << (OneChannel | 0x40) << 10 << valid << QDateTime(QDate(2024, 3, 5), QTime(11, 0), Qt::UTC);
        // Without records there is no last sample to count from, so the erased bytes stay and
        // decode to an invalid date.
        QTest::newRow("no records: untouched") << OneChannel << 0 << erased << QDateTime();
    }
    void stopTimeRepair()
    {
        QFETCH(quint32, status);
        QFETCH(int, words);
        QFETCH(QByteArray, stored);
        QFETCH(QDateTime, expected);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Mu"));
        Bytes image = Header(QList<quint16>(words, 0x0834), status);
        // Replaces the stop time that Header() wrote in the eight bytes at 56.
        image.Raw(56, stored);
        volume.Write(QStringLiteral("LOG1.VXL"), image);
        Cq4Mu driver(nullptr);
        QVERIFY(driver.LoadFromLogger(volume.FilePath(QStringLiteral("LOG1.VXL"))));
        QCOMPARE(Cq4Mu::Rtcc2DateTimeControl(driver.Clock(56)), expected);
    }

    void serialPrefixAndBattery_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<int>("voltage");
        QTest::addColumn<int>("usage");
        QTest::addColumn<QString>("expectedSerial");
        QTest::addColumn<int>("percent");
        // The prefix is exchanged at the start of the serial only; the last row has XQ from the
        // second character on and keeps it. The last two rows share the usage 7006, so their 0 and
        // 50 percent come from the voltage.
        QTest::newRow("XQ to 4M, 2.90 V and 595") << QByteArray("XQ123456") << 290 << 595 << "4M123456" << 90;
        QTest::newRow("empty battery") << QByteArray("4M000001") << 250 << 7006 << "4M000001" << 0;
        QTest::newRow("XQ inside stays") << QByteArray("AXQ12345") << 300 << 7006 << "AXQ12345" << 50;
    }
    void serialPrefixAndBattery()
    {
        QFETCH(QByteArray, serial);
        QFETCH(int, voltage);
        QFETCH(int, usage);
        QFETCH(QString, expectedSerial);
        QFETCH(int, percent);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4HT"));
        Bytes image = Header();
        // 0xEEEE at 782 is a value no percentage can have. Finding 0 there in the empty battery
        // row proves that it was written.
        image.Text(261, serial, 17).U16LE(330, quint16(voltage)).U16LE(350, quint16(usage)).U16LE(782, 0xEEEE);
        volume.Write(QStringLiteral("LOG1.VXL"), image);
        Cq4Mu driver(nullptr);
        QVERIFY(driver.LoadFromLogger(volume.FilePath(QStringLiteral("LOG1.VXL"))));
        QCOMPARE(driver.SerialNumber(), expectedSerial);
        QCOMPARE(driver.U16(782), quint16(percent));
    }

    void recordCountRepair()
    {
        Cq4Mu driver(nullptr);
        // The header counts two words, but 40 follow from 1024, ended by 0xFFFF at 1104. Records
        // are big-endian, unlike the little-endian header fields.
        Bytes image = Header({0x0834, 0x0834}, OneChannel | 0x40);
        for (int i = 0; i < 40; ++i)
            image.U16BE(1024 + 2 * i, 0x0834);
        image.U16BE(1024 + 80, 0xFFFF);
        Load(&driver, image);
        // The walk goes on from the given position to the 0xFFFF mark and returns 40. A position
        // below the stored count of 2 gives 0, meaning no repair.
        QCOMPARE(driver.PatchRecNbError(3), quint16(40));
        QCOMPARE(driver.PatchRecNbError(1), quint16(0));  // below the count
        driver.SetU32(8, OneChannel);
        QCOMPARE(driver.PatchRecNbError(3), quint16(0));  // neither bit 0 nor bit 6
        driver.SetU32(8, OneChannel | 1);
        // The capacity at 66 is now below the 40 words present, so the walk has to stop at 12
        // without meeting the mark.
        driver.SetU16(66, 12);
        QCOMPARE(driver.PatchRecNbError(3), quint16(12));  // the capacity ends the walk
    }

    void readout_data()
    {
        QTest::addColumn<QByteArray>("cmd");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("humidity");
        QTest::addColumn<QDateTime>("clock");
        const QDateTime clock(QDate(2025, 3, 12), QTime(10, 11, 12), Qt::UTC);
        // The doubled backslash puts the four characters \260 into the file, ahead of the C. The
        // date is day, month, two-digit year, so 12/03/25 is 12 March 2025.
        QTest::newRow("with humidity") << QByteArray("23.45\\260C45.10%\t12/03/25 10:11:12") << true << "+23.45°C"
                                       << "45.10%" << clock;
        QTest::newRow("without humidity") << QByteArray("23.45\\260C\t12/03/25 10:11:12") << true << "+23.45°C" << ""
                                          << clock;
        // -3.25 × 9/5 + 32 = 26.15. The conversion is in the text; the file itself gives Celsius.
        QTest::newRow("negative in °F") << QByteArray("-3.25\\260C\t12/03/25 10:11:12") << false << "+26.15°F" << ""
                                        << clock;
        QTest::newRow("plain C") << QByteArray("21.5C\t12/03/25 10:11:12") << true << "+21.50°C" << "" << clock;
        // A line that sets the clock may still be in CMD.TXT. It holds no reading, so no text and
        // no clock may come of it.
        QTest::newRow("our own set-clock line") << QByteArray(".310E0509031F0C19\r\n") << true << "" << "" << QDateTime();
        // The clock is read on its own, so it is valid even when the temperature is not a number.
        QTest::newRow("no number") << QByteArray("--\\260C\t12/03/25 10:11:12") << true << "" << "" << clock;
        QTest::newRow("empty") << QByteArray() << true << "" << "" << QDateTime();
        QTest::newRow("garbage") << QByteArray(100000, 'C') << true << "" << "" << QDateTime();
    }
    void readout()
    {
        QFETCH(QByteArray, cmd);
        QFETCH(bool, celsius);
        QFETCH(QString, temperature);
        QFETCH(QString, humidity);
        QFETCH(QDateTime, clock);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Mu"));
        volume.Write(QStringLiteral("LOG1.VXL"), Header());
        volume.Write(QStringLiteral("CMD.TXT"), cmd);
        Cq4Mu driver(nullptr);
        // With no application object the driver takes its temperature unit from these settings of
        // its own.
        driver.m_detachedSettings.modeCelsius = celsius;
        // The path is that of the memory file; CMD.TXT is looked for beside it. The result is true
        // for the empty and garbage rows as well, so the texts show whether there was a reading.
        QVERIFY(driver.ReadLoggerCMD(volume.FilePath(QStringLiteral("LOG1.VXL"))));
        QCOMPARE(driver.LiveTemperatureText(), temperature);
        QCOMPARE(driver.LiveHumidityText(), humidity);
        QCOMPARE(driver.m_loggerClock, clock);
        if (!humidity.isEmpty()) {
            QCOMPARE(driver.m_liveTemp, 23.45);
            QCOMPARE(driver.m_liveHum, 45.10);
        }
    }

    void readoutWithoutHumidityKeepsTheLastHumidity()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Mu"));
        volume.Write(QStringLiteral("CMD.TXT"), "23.45\\260C45.10%\t12/03/25 10:11:12");
        Cq4Mu driver(nullptr);
        // LOG1.VXL was not written here: its path just tells which folder holds CMD.TXT.
        driver.ReadLoggerCMD(volume.FilePath(QStringLiteral("LOG1.VXL")));
        volume.Write(QStringLiteral("CMD.TXT"), "23.45\\260C\t12/03/25 10:11:13");
        driver.ReadLoggerCMD(volume.FilePath(QStringLiteral("LOG1.VXL")));
        // The number from the first reading stays while the text is emptied, so the text is what
        // tells whether the latest reading had a humidity.
        QCOMPARE(driver.m_liveHum, 45.10);
        QVERIFY(driver.LiveHumidityText().isEmpty());
        // An empty file changes nothing but the raw text.
        volume.Write(QStringLiteral("CMD.TXT"), "");
        driver.ReadLoggerCMD(volume.FilePath(QStringLiteral("LOG1.VXL")));
        QCOMPARE(driver.LiveTemperatureText(), QStringLiteral("+23.45°C"));
        QVERIFY(driver.m_cmdText.isEmpty());
        // No file at all: the same.
        volume.Remove(QStringLiteral("CMD.TXT"));
        QVERIFY(driver.ReadLoggerCMD(volume.FilePath(QStringLiteral("LOG1.VXL"))));
        QCOMPARE(driver.LiveTemperatureText(), QStringLiteral("+23.45°C"));
    }

    void pdfReadTime()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("q4Mu"));
        volume.Write(QStringLiteral("LOG1.VXL"), Header());
        Cq4Mu driver(nullptr);
        // No PDF stands beside the memory file yet, and the answer is an invalid date.
        QVERIFY(!driver.ExtractDateTimeFromPdf(volume.FilePath(QStringLiteral("LOG1.VXL"))).isValid());
        // The PDF has the memory file's base name. The bytes need not be a complete PDF, since the
        // date is found by the text in front of it.
        volume.Write(QStringLiteral("LOG1.PDF"), "<< (File Created at: 12/03/25 10:11:12) >>");
        QCOMPARE(driver.ExtractDateTimeFromPdf(volume.FilePath(QStringLiteral("LOG1.VXL"))),
                 QDateTime(QDate(2025, 3, 12), QTime(10, 11, 12), Qt::UTC));
    }
};

// The .moc include has to follow the class here too, as it is declared with Q_OBJECT in this .cpp.
VEXLO_TEST_MAIN(TestQ4MuVolume)
#include "tst_q4muvolume.moc"
