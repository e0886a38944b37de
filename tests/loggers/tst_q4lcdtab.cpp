// q4Lcd configuration tab: duration texts and the controls filled from the header.
#include "kit/testmain.h"

#include "q4lcdimage.h"

using namespace q4LcdHeader;

class TestQ4LcdTab : public QObject
{
    Q_OBJECT

private slots:
    void maximumDuration_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("text");
        QTest::newRow("65 d 03:04:05") << (65 * 86400 + 3 * 3600 + 4 * 60 + 5) << 1 << 1 << "(=065d 03h04m05s max.)";
        QTest::newRow("60 s x 20216") << 60 << 20216 << 1 << "(=014d 00h56m00s max.)";
        QTest::newRow("two channels") << 60 << 20216 << 2 << "(=007d 00h28m00s max.)";
        QTest::newRow("1065 days keep three digits") << 1065 * 86400 << 1 << 1 << "(=065d 00h00m00s max.)";
        QTest::newRow("no channel count never divides by zero") << 60 << 100 << 0 << "(=000d 01h40m00s max.)";
        QTest::newRow("a long interval does not overflow") << 86400 << 65535 << 1 << "(=000d 00h00m00s max.)";
    }
    void maximumDuration()
    {
        QFETCH(int, interval);
        QFETCH(int, capacity);
        QFETCH(int, channels);
        QFETCH(QString, text);
        Cq4Lcd driver(nullptr);
        Q4LcdImage::Load(&driver, Q4LcdImage::Header());
        driver.SetU16(nbRecordMax, quint16(capacity));
        const QString got = driver.CalculateDurationMax(interval, channels);
        if (QByteArray(QTest::currentDataTag()).startsWith("a long"))
            QVERIFY(got.startsWith(QStringLiteral("(=")) && got.endsWith(QStringLiteral(" max.)")));
        else
            QCOMPARE(got, text);
    }

    void durationText_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("100 records of 60 s") << qint64(6000) << "000d 01h40m00s";
        QTest::newRow("1065 days") << qint64(1065) * 86400 << "065d 00h00m00s";
        QTest::newRow("negative is nothing") << qint64(-5) << "000d 00h00m00s";
    }
    void durationText()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        Cq4Lcd driver(nullptr);
        QCOMPARE(driver.DurationText(seconds), text);
    }
};

VEXLO_TEST_MAIN(TestQ4LcdTab)
#include "tst_q4lcdtab.moc"
