// q4Mu commands, clock and write-verify on fake volumes.
#include "kit/testmain.h"

#include "q4muimage.h"
#include "platform/clock.h"

using namespace Q4MuImage;

namespace {

// A plugged q4Mu logger with its memory file and a driver that read it.
struct Fixture {
    // Members are built in declaration order, so roots must stay above volume, whose initializer
    // plugs into it.
    FakeVolumes roots;
    FakeVolume volume = roots.Plug(QStringLiteral("q4Mu"));
    Cq4Mu driver{nullptr};
    loggerStruct logger;

    // Results of the load are not checked here, so a test can start from an image the driver
    // refuses and assert that itself.
    explicit Fixture(const QByteArray &memory = Header())
    {
        volume.Write(QStringLiteral("LOG1.VXL"), memory);
        // Pins the logger's zone, so expected times do not depend on the machine; both dates used
        // below fall in winter time, UTC plus one hour.
        driver.m_detachedSettings.timeZone = QStringLiteral("Europe/Berlin");
        driver.LoadFromLogger(MemoryPath());
        driver.CopyQ4Mu2Log(&logger);
    }
    QString MemoryPath() const { return volume.FilePath(QStringLiteral("LOG1.VXL")); }
};

}  // namespace

class TestQ4MuCmd : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row; the clock override is global and would otherwise leak
    // into the next one.
    void cleanup() { ::Clock::Reset(); }

    void commandLines_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // After .31 come hex bytes for hour, minute, second, weekday, day, month and year: 0E 05
        // 09 is 14:05:09, 03 Wednesday, 1F 0C 19 is 31/12/25.
        QTest::newRow("set clock, Wednesday 31 December 2025 14:05:09")
            << "sync" << QByteArray() << QByteArray(".310E0509031F0C19\r\n");
        // The write overwrites in place without truncating: the seven bytes of .2000 and its line
        // end replace 23.45\2, and the rest from 60C on survives.
        QTest::newRow("a longer CMD.TXT keeps its tail")
            << "stop" << QByteArray("23.45\\260C45.10%\t12/03/25 10:11:12")
            << QByteArray(".2000\r\n60C45.10%\t12/03/25 10:11:12");
        QTest::newRow("turn off") << "off" << QByteArray() << QByteArray(".04\r\n");
    }
    void commandLines()
    {
        QFETCH(QString, command);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        Fixture f;
        if (!before.isEmpty())
            f.volume.Write(QStringLiteral("CMD.TXT"), before);
        ::Clock::SetNow(QDateTime(QDate(2025, 12, 31), QTime(13, 5, 9), Qt::UTC));  // 14:05:09 in Berlin
        bool ok = false;
        if (command == QLatin1String("sync"))
            ok = f.driver.SyncRTC(&f.logger);
        else if (command == QLatin1String("stop"))
            ok = f.driver.StopLogger(&f.logger);
        else
            ok = f.driver.TurnOffLogger(&f.logger);
        QVERIFY(ok);
        QCOMPARE(f.volume.Read(QStringLiteral("CMD.TXT")), after);
        // Our own line is no readout.
        QVERIFY(f.driver.ReadLoggerCMD(f.MemoryPath()));
        // In the stop row the old readout's tail is still in the file, and even so it must yield
        // no temperature.
        QVERIFY(f.driver.LiveTemperatureText().isEmpty());
    }

    void headerWriteKeepsTheRecords()
    {
        QByteArray memory(65536, 0);
        // The pattern repeats only every 256 bytes, so lost, overwritten or slightly shifted
        // records show up in the comparison.
        for (int i = 0; i < memory.size(); ++i)
            memory[i] = char(i * 7);
        Fixture f(memory);
        QVERIFY(!f.driver.LoadFromLogger(f.MemoryPath()));  // its count is garbage
        const QByteArray header = Header();
        // Supplies a valid header by hand, since saving must work on a logger whose own header
        // could not be loaded.
        f.driver.Vexlo = header.left(784);
        QVERIFY(f.driver.Save2Logger(f.MemoryPath()));
        const QByteArray after = f.volume.Read(QStringLiteral("LOG1.VXL"));
        QCOMPARE(after.size(), 65536);
        QCOMPARE(after.left(784), header.left(784));
        // The header occupies a 1024-byte block: 784 bytes of content, then 240 of 0xFF padding;
        // records start right behind it.
        QCOMPARE(after.mid(784, 240), QByteArray(240, char(0xFF)));
        QCOMPARE(after.mid(1024), memory.mid(1024));
    }

    void verify()
    {
        Fixture f(Header(T14({2100, 2200})));
        // Changes a field so that the saved header differs from the one the fixture loaded.
        f.driver.SetU32(16, 300);
        QVERIFY(f.driver.Save2Logger(f.MemoryPath()));
        f.driver.Copy_Vexlo2vexloMem();
        // Not read back yet: no pass.
        QVERIFY(!f.driver.Compare_Vexlo2VexloMem(784));
        QVERIFY(f.driver.LoadFromLogger(f.MemoryPath()));
        QVERIFY(f.driver.Compare_Vexlo2VexloMem(784));
        QVERIFY(f.driver.Compare_Vexlo2VexloMem(0));
    }

    void compare_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("equal");
        QTest::addColumn<QString>("debug");
        // Byte 0 is 0xAA, 170; the test raises the current header to 171, and the message prints
        // that before the snapshot's 170.
        QTest::newRow("byte 0") << 0 << false << "Comp: 0 : 171 - 170";
        QTest::newRow("battery voltage") << 330 << true << "";
        // Battery words start at 330, 350 and 782, so 351 and 783 test their second bytes.
        QTest::newRow("battery usage") << 351 << true << "";
        QTest::newRow("battery percent") << 783 << true << "";
        QTest::newRow("password byte: offset only") << 312 << false << "Comp: 312";
        QTest::newRow("last byte before the battery") << 329 << false << "Comp: 329 : 1 - 0";
    }
    void compare()
    {
        QFETCH(int, offset);
        QFETCH(bool, equal);
        QFETCH(QString, debug);
        Fixture f;
        f.driver.Copy_Vexlo2vexloMem();
        QVERIFY(f.driver.LoadFromLogger(f.MemoryPath()));
        // The cast wraps 255 to 0, so the byte differs from the snapshot whatever it held.
        f.driver.SetU8(offset, quint8(f.driver.U8(offset) + 1));
        // Qt Test also fails the row if this exact message never appears.
        if (!debug.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(debug));
        QCOMPARE(f.driver.Compare_Vexlo2VexloMem(784), equal);
        // Only the compared length counts.
        QVERIFY(f.driver.Compare_Vexlo2VexloMem(offset) || offset == 0);
    }

    void clockCheck_data()
    {
        QTest::addColumn<int>("behind");
        QTest::addColumn<bool>("ok");
        QTest::newRow("2 s behind") << 2 << true;
        QTest::newRow("3 s behind") << 3 << false;
        // Negative means ahead: the logger time becomes 10:11:14, and two seconds are tolerated in
        // either direction.
        QTest::newRow("2 s ahead") << -2 << true;
    }
    void clockCheck()
    {
        QFETCH(int, behind);
        QFETCH(bool, ok);
        Fixture f;
        ::Clock::SetNow(QDateTime(QDate(2025, 3, 12), QTime(9, 11, 12), Qt::UTC));  // 10:11:12 in Berlin
        const QTime logger = QTime(10, 11, 12).addSecs(-behind);
        // The doubled backslash puts a literal backslash and the digits 260 into the file, not a
        // single byte.
        f.volume.Write(QStringLiteral("CMD.TXT"),
                       "21.50\\260C45.00%\t12/03/25 " + logger.toString(QStringLiteral("hh:mm:ss")).toLatin1());
        QCOMPARE(f.driver.CheckLoggerRTC(), ok);
    }

    void unpluggedVolumeFailsEveryWrite()
    {
        Fixture f;
        f.volume.Unplug();
        QVERIFY(!f.driver.Save2Logger(f.MemoryPath()));
        QVERIFY(!f.driver.SyncRTC(&f.logger));
        QVERIFY(!f.driver.StopLogger(&f.logger));
        QVERIFY(!f.driver.TurnOffLogger(&f.logger));
        QVERIFY(!f.driver.ErrorText().isEmpty());
        // With a snapshot taken but the reload failing, the comparison must not pass on the old
        // header still in memory.
        f.driver.Copy_Vexlo2vexloMem();
        QVERIFY(!f.driver.LoadFromLogger(f.MemoryPath()));
        QVERIFY(!f.driver.Compare_Vexlo2VexloMem(784));
        QVERIFY(!f.driver.CheckLoggerRTC());
        // None of the failed writes may make the volume reappear.
        QVERIFY(!f.volume.IsPlugged());
    }
};

VEXLO_TEST_MAIN(TestQ4MuCmd)
#include "tst_q4mucmd.moc"
