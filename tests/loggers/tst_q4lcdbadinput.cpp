// q4Lcd driver fed with damaged logger files: what a broken volume must not show.
#include "kit/testmain.h"

#include "q4lcdimage.h"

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
        QCOMPARE(driver.m_cmdClock, QDateTime(QDate(2025, 3, 25), QTime(13, 7, 45), Qt::LocalTime));
    }
};

VEXLO_TEST_MAIN(TestQ4LcdBadInput)
#include "tst_q4lcdbadinput.moc"
