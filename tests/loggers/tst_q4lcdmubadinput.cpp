// q4LcdMu bad input: erased headers and memories, vanished volumes, erased
// reassessment ranges in data files.
#include "kit/testmain.h"

#include "q4lcdmuimage.h"
#include "platform/clock.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cmath>

using namespace q4LcdMuHeader;

// These tests feed the driver headers that are erased or contradict themselves and check that it
// falls back to empty texts, no range or an error return. Apart from the data file test, they go
// through a fake volume, so the driver's own loading code is exercised too.
class TestQ4LcdMuBadInput : public QObject
{
    Q_OBJECT

private slots:
    void erasedMemoryDecodesWithoutReadingPastIt_data()
    {
        QTest::addColumn<int>("hrlSetting");
        QTest::newRow("trips hidden") << 0;
        QTest::newRow("trips shown") << 1;
    }
    void erasedMemoryDecodesWithoutReadingPastIt()
    {
        QFETCH(int, hrlSetting);
        // Everything 0xFF but the marker and family: status, mode word, clocks,
        // texts, 65,535 records of 0xFFFF.
        QByteArray image(1024 + 2 * 65535, char(0xFF));
        // Marker and family stay valid so that the load accepts the file and the erased fields
        // behind them get decoded. The records start at byte 1024, and 65535 is the largest count
        // a 16-bit word can hold, so the image ends exactly where an erased count says it does.
        image[0] = char(0xAA);
        image[1] = char(0x12);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("q4LcdMu");
        QVERIFY(volume.Write("ERAS.VXL", image));
        Cq4LcdMu driver(nullptr);
        driver.m_detachedSettings.modeHRLEnable = hrlSetting;
        QVERIFY(driver.LoadFromLogger(volume.FilePath("ERAS.VXL")));
        loggerStruct logger;
        QElapsedTimer timer;
        timer.start();
        driver.CopyQ4Lcd2Log(&logger);
        QVERIFY(driver.FillData(&logger, false));
        // A generous limit that catches a decode running away on erased counts or intervals; it is
        // not a measure of speed.
        QVERIFY(timer.elapsed() < 20000);
        QCOMPARE(logger.modelName, QString());
        QCOMPARE(logger.serialNumber, QString());
        QVERIFY(!logger.dataY.isEmpty());
        QVERIFY(logger.dataY.at(0).size() <= 65535);
        QVERIFY(driver.TreeChannels().size() >= 1);
    }

    void erasedConfiguration()
    {
        // Interval 0, erased clocks and texts, no sensor bit.
        Bytes image = Q4LcdMuImage::Header({2000, 2100}, "q4LcdMu", 0);
        // The fill at 48 covers 16 bytes, both clocks at once. The interval of 0 is the dangerous
        // one for code that divides by it or steps through time with it.
        image.U32LE(12, 0).Fill(48, 16, char(0xFF)).Fill(164, 17, char(0xFF)).Fill(181, 10, char(0xFF));
        image.Fill(198, 33, char(0xFF)).Fill(231, 17, char(0xFF));
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("q4LcdMu");
        QVERIFY(volume.Write("ERAS.VXL", image));
        // Fixes the time, so the two Clock::Now() calls below describe a range of exactly 60 s.
        Clock::SetNow(QDateTime(QDate(2025, 5, 1), QTime(10, 0)));
        Cq4LcdMu driver(nullptr);
        QVERIFY(driver.LoadFromLogger(volume.FilePath("ERAS.VXL")));
        loggerStruct logger;
        driver.CopyQ4Lcd2Log(&logger);
        QVERIFY(driver.FillData(&logger, false));
        QCOMPARE(logger.channelCount, 0);
        // No sensor bit means no channels, yet dataY must still have a first entry, which is
        // empty.
        QVERIFY(logger.dataY.at(0).isEmpty());
        QCOMPARE(logger.password, QString());
        QCOMPARE(logger.description, QString());
        // An average of no values is NaN, which is not equal to itself, so it needs isnan and not
        // a comparison.
        QVERIFY(std::isnan(logger.avgValue1));
        loggerStruct ranged = logger;
        QVERIFY(!driver.SetRangeStartStop(&ranged, Clock::Now(), Clock::Now().addSecs(60)));
        Clock::Reset();
    }

    void vanishedVolumeLeavesTheDriverAsItWas()
    {
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug("q4LcdMu");
        QVERIFY(volume.Write("ABCD.VXL", Q4LcdMuImage::Header({2000})));
        Cq4LcdMu driver(nullptr);
        QVERIFY(driver.LoadFromLogger(volume.FilePath("ABCD.VXL")));
        // Copies taken before the volume goes; they keep the old bytes even if the driver later
        // changes its own arrays.
        const QByteArray header = driver.Vexlo;
        const QByteArray image = driver.m_image;
        volume.Unplug();
        // The failed load must report an error and leave header and image as they were, so the
        // recording read earlier is still usable.
        QVERIFY(!driver.LoadFromLogger(volume.FilePath("ABCD.VXL")));
        QVERIFY(!driver.ErrorText().isEmpty());
        QCOMPARE(driver.Vexlo, header);
        QCOMPARE(driver.m_image, image);
        QVERIFY(!driver.SearchForLogger());
        QVERIFY(!driver.Save2Logger(volume.FilePath("ABCD.VXL")));
        // The failed save must not bring the volume back by creating its path.
        QVERIFY(!volume.IsPlugged());
    }

    void erasedReassessmentRangeInADataFile_data()
    {
        QTest::addColumn<quint32>("mode");
        QTest::addColumn<quint16>("first");
        QTest::addColumn<quint16>("last");
        // The four records have indices 0 to 3. In this row 1 to 2 would be a valid range and bit
        // 0 of the mode is set, so the load has to reject the erased mode word itself. The other
        // rows have a valid mode and fail by their ends, such as 9 being beyond index 3.
        QTest::newRow("erased mode word") << 0xFFFFFFFFu << quint16(1) << quint16(2);
        QTest::newRow("erased start") << 1u << quint16(0xFFFF) << quint16(2);
        QTest::newRow("end 0") << 1u << quint16(0) << quint16(0);
        QTest::newRow("end before start") << 1u << quint16(3) << quint16(2);
        QTest::newRow("end beyond the records") << 1u << quint16(1) << quint16(9);
    }
    void erasedReassessmentRangeInADataFile()
    {
        QFETCH(quint32, mode);
        QFETCH(quint16, first);
        QFETCH(quint16, last);
        Bytes image = Q4LcdMuImage::Header({2000, 2100, 2200, 2300});
        // In this header the mode word is at 248 and the range ends are at 282 and 284, not at the
        // q4Lcd positions.
        image.U32LE(248, mode).U16LE(282, first).U16LE(284, last);
        QTemporaryDir dir;
        Cq4LcdMu source(nullptr);
        Q4LcdMuImage::Load(&source, image);
        QVERIFY(source.SaveLoggerFile(dir.filePath("x.vxl")));
        Cq4LcdMu loaded(nullptr);
        QVERIFY(loaded.LoadLoggerFile(dir.filePath("x.vxl"), false));
        QCOMPARE(loaded.U32(248) & 1u, 0u);
        QCOMPARE(loaded.U16(282), quint16(0));
        QCOMPARE(loaded.U16(284), quint16(0));
        // The count stays 4, which shows that the range was dropped and not applied in part before
        // it was cleared.
        QCOMPARE(loaded.U16(64), quint16(4));
    }
};

VEXLO_TEST_MAIN(TestQ4LcdMuBadInput)
#include "tst_q4lcdmubadinput.moc"
