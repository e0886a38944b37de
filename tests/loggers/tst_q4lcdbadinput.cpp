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
};

VEXLO_TEST_MAIN(TestQ4LcdBadInput)
#include "tst_q4lcdbadinput.moc"
