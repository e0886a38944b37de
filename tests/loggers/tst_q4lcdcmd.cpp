// q4Lcd command file: command bytes, the readout parse and the clock check.
#include "kit/testmain.h"

#include "q4lcdimage.h"
#include "platform/clock.h"

#include <cmath>

class TestQ4LcdCmd : public QObject
{
    Q_OBJECT

private:
    struct Fixture {
        FakeVolumes roots;
        FakeVolume volume = roots.Plug(QStringLiteral("q4Lcd"));
        Cq4Lcd driver{nullptr};
        loggerStruct logger;
        Fixture()
        {
            // A plugged logger: its memory file is on the volume.
            volume.Write(QStringLiteral("ABC1.VXL"), QByteArray(512, '\0'));
            driver.m_memoryPath = volume.FilePath(QStringLiteral("ABC1.VXL"));
            driver.m_detachedSettings.timeZone = QStringLiteral("Europe/Berlin");
            logger.loggerPath = driver.m_memoryPath;
        }
        QByteArray Cmd() const { return volume.Read(QStringLiteral("CMD.TXT")); }
    };

private slots:
    void cleanup() { ::Clock::Reset(); }

    void commandBytes()
    {
        Fixture f;
        // Tuesday 25 March 2025, 13:07:45 in Berlin (CET, UTC+1).
        ::Clock::SetNow(QDateTime(QDate(2025, 3, 25), QTime(12, 7, 45), Qt::UTC));
        QVERIFY(f.driver.SyncRTC(&f.logger));
        QCOMPARE(f.Cmd(), QByteArray(".310D072D02190319\r\n"));

        QVERIFY(f.driver.StopLogger(&f.logger));
        QCOMPARE(f.Cmd(), QByteArray(".2000\r\n"
                                     "2D02190319\r\n"));  // written over the start, the rest stays
        f.volume.Write(QStringLiteral("CMD.TXT"), ".2000\r\n");
        QVERIFY(f.driver.TurnOffLogger(&f.logger));
        QCOMPARE(f.Cmd(), QByteArray(".04\r\n\r\n"));
        QVERIFY(f.driver.SaveCmd2Logger(f.driver.m_memoryPath, QStringLiteral(".0E01\r\n")));
        QCOMPARE(f.Cmd().left(7), QByteArray(".0E01\r\n"));
    }

    void clockCommandFollowsTheConfiguredZone()
    {
        Fixture f;
        f.driver.m_detachedSettings.timeZone = QStringLiteral("America/New_York");
        ::Clock::SetNow(QDateTime(QDate(2025, 3, 25), QTime(12, 7, 45), Qt::UTC));  // 08:07:45 EDT
        QVERIFY(f.driver.SyncRTC(&f.logger));
        QCOMPARE(f.Cmd(), QByteArray(".3108072D02190319\r\n"));
        // An unknown zone name falls back to the local time (Berlin in the tests).
        f.driver.m_detachedSettings.timeZone = QStringLiteral("Nowhere/Else");
        QVERIFY(f.driver.SyncRTC(&f.logger));
        QCOMPARE(f.Cmd(), QByteArray(".310D072D02190319\r\n"));
    }

    void commandPathNeverUsesTheWorkingFolder()
    {
        Fixture f;
        QCOMPARE(f.driver.CmdPathOf(QStringLiteral("/a/b/ABC1.VXL")), QStringLiteral("/a/b/CMD.TXT"));
        QCOMPARE(f.driver.CmdPathOf(QStringLiteral("/a/b/")), QStringLiteral("/a/b/CMD.TXT"));
        QCOMPARE(f.driver.CmdPathOf(QStringLiteral("ABC1.VXL")), f.volume.FilePath(QStringLiteral("CMD.TXT")));
        Cq4Lcd nowhere(nullptr);
        QCOMPARE(nowhere.CmdPathOf(QStringLiteral("ABC1.VXL")), QString());
        QVERIFY(!nowhere.SaveCmd2Logger(QStringLiteral("ABC1.VXL"), QStringLiteral(".04\r\n")));
    }

    void failedWriteIsReported()
    {
        Fixture f;
        f.volume.Unplug();
        QVERIFY(!f.driver.TurnOffLogger(&f.logger));
    }

    void readout_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("clock");
        const QDateTime when(QDate(2025, 3, 25), QTime(13, 7, 45), Qt::UTC);
        QTest::newRow("degree escape and C") << QByteArray("+21.50\\260C\t25/03/25 13:07:45") << true << 21.5
                                             << QStringLiteral("+21.50°C") << when;
        QTest::newRow("negative, C and two spaces, trailing text")
            << QByteArray("-3.25C  \t25/03/25 13:07:45 x\r\n") << true << -3.25 << QStringLiteral("-3.25°C") << when;
        QTest::newRow("Fahrenheit display") << QByteArray("+30.00\\260F\t25/03/25 13:07:45") << false << 30.0
                                            << QStringLiteral("+86.00°F") << when;
        QTest::newRow("value only") << QByteArray("+5.00C\t") << true << 5.0 << QStringLiteral("+5.00°C") << QDateTime();
    }
    void readout()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, celsius);
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(QDateTime, clock);
        Fixture f;
        f.driver.m_detachedSettings.modeCelsius = celsius;
        f.volume.Write(QStringLiteral("CMD.TXT"), answer);
        QVERIFY(f.driver.ReadLoggerCMD(f.driver.m_memoryPath));
        QCOMPARE(f.driver.m_cmdText, QString::fromUtf8(answer));
        QCOMPARE(f.driver.m_cmdValue, value);
        QCOMPARE(f.driver.m_cmdValueText, text);
        if (clock.isValid())
            QCOMPARE(f.driver.m_cmdClock, clock);
    }

    void answersWithoutAMarkerChangeNothingElse()
    {
        Fixture f;
        f.volume.Write(QStringLiteral("CMD.TXT"), "+21.50\\260C\t25/03/25 13:07:45");
        QVERIFY(f.driver.ReadLoggerCMD(f.driver.m_memoryPath));
        f.volume.Write(QStringLiteral("CMD.TXT"), ".04\r\n");
        QVERIFY(f.driver.ReadLoggerCMD(f.driver.m_memoryPath));
        QCOMPARE(f.driver.m_cmdText, QStringLiteral(".04\r\n"));
        QCOMPARE(f.driver.m_cmdValueText, QStringLiteral("+21.50°C"));
        f.volume.Unplug();
        QVERIFY(f.driver.ReadLoggerCMD(f.driver.m_memoryPath));
        QCOMPARE(f.driver.m_cmdText, QString());
        QCOMPARE(f.driver.m_cmdValue, 21.5);
    }

    void unreadableValueShowsNothing()
    {
        Fixture f;
        f.volume.Write(QStringLiteral("CMD.TXT"), "Err\\260C\t25/03/25 13:07:45");
        QVERIFY(f.driver.ReadLoggerCMD(f.driver.m_memoryPath));
        QCOMPARE(f.driver.m_cmdValueText, QString());
        QVERIFY(std::isnan(f.driver.m_cmdValue));
    }

    void formatting_data()
    {
        QTest::addColumn<double>("celsius");
        QTest::addColumn<bool>("inCelsius");
        QTest::addColumn<QString>("text");
        QTest::newRow("21.5") << 21.5 << true << "+21.50°C";
        QTest::newRow("-3.25") << -3.25 << true << "-3.25°C";
        QTest::newRow("0") << 0.0 << true << "+0.00°C";
        QTest::newRow("-40 in F") << -40.0 << false << "-40.00°F";
    }
    void formatting()
    {
        QFETCH(double, celsius);
        QFETCH(bool, inCelsius);
        QFETCH(QString, text);
        Cq4Lcd driver(nullptr);
        driver.m_detachedSettings.modeCelsius = inCelsius;
        QCOMPARE(driver.FormatTempToString(celsius), text);
    }

    void clockCheck_data()
    {
        QTest::addColumn<int>("offset");  // logger clock minus now, seconds
        QTest::addColumn<bool>("ok");
        QTest::newRow("same second") << 0 << true;
        QTest::newRow("2 s behind") << -2 << true;
        QTest::newRow("2 s ahead") << 2 << true;
        QTest::newRow("3 s behind") << -3 << false;
        QTest::newRow("3 s ahead") << 3 << false;
    }
    void clockCheck()
    {
        QFETCH(int, offset);
        QFETCH(bool, ok);
        Fixture f;
        const QDateTime nowUtc(QDate(2025, 3, 25), QTime(12, 7, 45), Qt::UTC);
        ::Clock::SetNow(nowUtc);
        const QDateTime logger = nowUtc.addSecs(offset).toTimeZone(QTimeZone("Europe/Berlin"));
        const QByteArray answer = "+21.50\\260C\t" + logger.toString(QStringLiteral("dd/MM/yy hh:mm:ss")).toLatin1();
        f.volume.Write(QStringLiteral("CMD.TXT"), answer);
        QCOMPARE(f.driver.CheckLoggerRTC(), ok);
    }

    void clockCheckWithoutAClockFails()
    {
        Fixture f;
        ::Clock::SetNow(QDateTime(QDate(2025, 3, 25), QTime(12, 7, 45), Qt::UTC));
        // An earlier readout does not count: the check needs a clock read now.
        f.volume.Write(QStringLiteral("CMD.TXT"), "+21.50\\260C\t25/03/25 13:07:45");
        QVERIFY(f.driver.CheckLoggerRTC());
        f.volume.Write(QStringLiteral("CMD.TXT"), ".04\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
        QVERIFY(!f.driver.CheckLoggerRTC());
        QVERIFY(!f.driver.ErrorText().isEmpty());
        f.volume.Remove(QStringLiteral("CMD.TXT"));
        QVERIFY(!f.driver.CheckLoggerRTC());
    }
};

VEXLO_TEST_MAIN(TestQ4LcdCmd)
#include "tst_q4lcdcmd.moc"
