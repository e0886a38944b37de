// The header fields the measurement graph reads through the driver, for the uTote,
// q4Mu and q4LcdMu families: description, text on the graph, status word, ambient
// sensor, second-channel range and alarm word, stored reassessment range, HRL trip
// spans and annotations. Images are built byte by byte at the headers' offsets.
#include "kit/testmain.h"

#include "q4lcdmuimage.h"
#include "q4muimage.h"
#include "utoteimage.h"

#include <QTemporaryDir>

#include <memory>

namespace {

// The driver that reads back the data file the given driver saves.
template <class Driver>
std::unique_ptr<Driver> SavedAndLoaded(Driver *writer)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.vxl"));
    if (!writer->SaveLoggerFile(path))
        return nullptr;
    auto reader = std::make_unique<Driver>(nullptr);
    if (!reader->LoadLoggerFile(path, false))
        return nullptr;
    return reader;
}

}  // namespace

class TestGraphFields : public QObject
{
    Q_OBJECT

private slots:
    void uTote()
    {
        Bytes image = UToteImage::Memory(UToteImage::Internal({2000, 2100, 2200}));
        // status2 bit 0 at 528, first and last record of the range at 562 and 564.
        image.U32LE(528, 1).U16LE(562, 1).U16LE(564, 2);
        CuTote driver(nullptr);
        UToteImage::Load(&driver, image);
        QCOMPARE(driver.DescriptionText(), QStringLiteral("Box 7"));
        QCOMPARE(driver.SensorStatus(), 0x21000040u);
        int start = -1;
        int stop = -1;
        QVERIFY(driver.ReassessmentRange(&start, &stop));
        QCOMPARE(start, 1);
        QCOMPARE(stop, 2);
        int low = 0;
        int high = 0;
        QVERIFY(!driver.SecondChannelRange(0, &low, &high));
        QVERIFY(!driver.HrlTripsRecorded());
        QVERIFY(driver.Annotations().isEmpty());
        // Without the enable bit no range is stored.
        UToteImage::Load(&driver, Bytes(image).U32LE(528, 0));
        QVERIFY(!driver.ReassessmentRange(&start, &stop));
    }

    void q4Mu_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<quint16>("sensorBits148");
        QTest::addColumn<bool>("ambient");
        QTest::newRow("humidity logger") << QByteArray("q4MuH") << quint16(0x0008) << false;
        QTest::newRow("HT with its ambient sensor") << QByteArray("q4HT") << quint16(0x0004) << true;
    }
    void q4Mu()
    {
        QFETCH(QByteArray, model);
        QFETCH(quint16, sensorBits148);
        QFETCH(bool, ambient);
        Bytes image = Q4MuImage::Header(Q4MuImage::T14({2000, 4500, 2100, 4600}), Q4MuImage::TwoChannels, model);
        // Channel 2 at 148: sensor bits, range at 154 and 156, alarm word at 198;
        // reassessment flag byte 756, first and last record at 760 and 762.
        image.U16LE(148, sensorBits148).I16LE(154, 5).I16LE(156, 95).U16LE(198, 0x0183);
        image.U8(756, 1).U16LE(760, 0).U16LE(762, 1);
        Cq4Mu driver(nullptr);
        Q4MuImage::Load(&driver, image);
        QCOMPARE(driver.DescriptionText(), QStringLiteral("Cold room 3"));
        QCOMPARE(driver.SensorStatus(), 0x04000000u);
        QCOMPARE(driver.AmbientSensor(), ambient);
        int low = 0;
        int high = 0;
        QVERIFY(driver.SecondChannelRange(0, &low, &high));
        QCOMPARE(low, 5);
        QCOMPARE(high, 95);
        QCOMPARE(driver.SecondChannelAlarmWord(), quint16(0x0183));
        int start = -1;
        int stop = -1;
        QVERIFY(driver.ReassessmentRange(&start, &stop));
        QCOMPARE(start, 0);
        QCOMPARE(stop, 1);
        QVERIFY(!driver.HrlTripsRecorded());
    }

    // The text on the graph travels with the data file.
    void q4MuGraphTextFromTheDataFile()
    {
        Cq4Mu writer(nullptr);
        Q4MuImage::Load(&writer, Q4MuImage::Header(Q4MuImage::T14({2000, 2100})));
        writer.m_graphText = QStringLiteral("Batch 12");
        const std::unique_ptr<Cq4Mu> reader = SavedAndLoaded(&writer);
        QVERIFY(reader);
        QCOMPARE(reader->GraphText(), QStringLiteral("Batch 12"));
    }

    // The range by the second series' kind; none for a kind the family has no
    // range of.
    void q4LcdMuSecondChannel_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("range");
        QTest::newRow("humidity (518, 520)") << 5 << QList<int>{10, 90};
        QTest::newRow("light (598, 600)") << 6 << QList<int>{0, 2000};
        QTest::newRow("other kind") << 1 << QList<int>{};
    }
    void q4LcdMuSecondChannel()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, range);
        Bytes image = Q4LcdMuImage::HumidityHeader({2000, 4500});
        image.I16LE(518, 10).I16LE(520, 90).I16LE(598, 0).I16LE(600, 2000).U16LE(562, 0x0282);
        Cq4LcdMu driver(nullptr);
        Q4LcdMuImage::Load(&driver, image);
        int gotLow = 0;
        int gotHigh = 0;
        QCOMPARE(driver.SecondChannelRange(kind, &gotLow, &gotHigh), !range.isEmpty());
        if (!range.isEmpty())
            QCOMPARE((QList<int>{gotLow, gotHigh}), range);
        QCOMPARE(driver.SecondChannelAlarmWord(), quint16(0x0282));
        QCOMPARE(driver.SensorStatus(), 0x24000040u);
        QCOMPARE(driver.DescriptionText(), QStringLiteral("Cold room 3"));
    }

    void q4LcdMuReassessmentRange()
    {
        // status2 bit 0 at 248, first and last record at 282 and 284.
        Bytes image = Q4LcdMuImage::Header({2000, 2100, 2200});
        image.U32LE(248, 1).U16LE(282, 1).U16LE(284, 2);
        Cq4LcdMu driver(nullptr);
        Q4LcdMuImage::Load(&driver, image);
        int start = -1;
        int stop = -1;
        QVERIFY(driver.ReassessmentRange(&start, &stop));
        QCOMPARE(start, 1);
        QCOMPARE(stop, 2);
        Q4LcdMuImage::Load(&driver, Bytes(image).U32LE(248, 0));
        QVERIFY(!driver.ReassessmentRange(&start, &stop));
    }

    void q4LcdMuTripSpans()
    {
        // Samples 0, 1 and 3 of four are marked (bit 15): trips 0-1 and 3.
        Bytes image = Q4LcdMuImage::Header({0x8000 | 2000, 0x8000 | 2100, 2200, 0x8000 | 2300});
        image.U32LE(248, 1u << 5);
        Cq4LcdMu driver(nullptr);
        driver.m_detachedSettings.modeHRLEnable = 1;
        Q4LcdMuImage::Load(&driver, image);
        loggerStruct logger;
        driver.CopyQ4Lcd2Log(&logger);
        QVERIFY(driver.FillData(&logger, false));
        QVERIFY(driver.HrlTripsRecorded());
        // Keys count the logger's clock fields.
        const QDateTime start = Q4LcdMuImage::Start();
        const double t0 = double(QDateTime(start.date(), start.time(), Qt::UTC).toSecsSinceEpoch());
        const QList<QPair<double, double>> spans = driver.HrlTripSpans();
        QCOMPARE(spans.size(), 2);
        QCOMPARE(spans.at(0), qMakePair(t0, t0 + 120));
        // Open at the end: it ends at its last sample.
        QCOMPARE(spans.at(1), qMakePair(t0 + 180, t0 + 180));
    }

    // Annotations travel with the data file, text and plot position.
    void q4LcdMuAnnotationsFromTheDataFile()
    {
        Cq4LcdMu writer(nullptr);
        Q4LcdMuImage::Load(&writer, Q4LcdMuImage::Header({2000, 2100}));
        writer.m_noteText = QStringLiteral("Truck 4");
        writer.m_annotationTexts = {QStringLiteral("door open"), QStringLiteral("loaded")};
        writer.m_annotationKeys = {1741525200.0, 1741525260.0};
        writer.m_annotationValues = {21.5, 19.0};
        const std::unique_ptr<Cq4LcdMu> reader = SavedAndLoaded(&writer);
        QVERIFY(reader);
        QCOMPARE(reader->GraphText(), QStringLiteral("Truck 4"));
        const QList<graphAnnotation> annotations = reader->Annotations();
        QCOMPARE(annotations.size(), 2);
        QCOMPARE(annotations.at(1).text, QStringLiteral("loaded"));
        QCOMPARE(annotations.at(1).x, 1741525260.0);
        QCOMPARE(annotations.at(1).y, 19.0);
    }
};

VEXLO_TEST_MAIN(TestGraphFields)
#include "tst_graphfields.moc"
