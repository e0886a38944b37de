// The machine's network identity, chosen from interface lists built here.
#include "kit/testmain.h"

#include "app/cmainapp.h"

// Checks how CMainApp settles on one interface's name, IPv4 address and hardware address. A
// data-driven test hands it lists built by a static helper and compares the result with the three
// members the search fills. Two more tests cover a failed search after a successful one, and the
// overload that looks at the real machine. Declaring the struct a metatype lets test columns carry
// lists of it.
Q_DECLARE_METATYPE(netInterfaceStruct)

class TestNetworkIdentity : public QObject
{
    Q_OBJECT

private:
    static netInterfaceStruct Interface(const QString &name, const QString &mac, bool running,
                                        const QStringList &addresses, bool loopBack = false)
    {
        netInterfaceStruct entry;
        entry.name = name;
        entry.hardwareAddress = mac;
        entry.running = running;
        entry.loopBack = loopBack;
        entry.addresses = addresses;
        return entry;
    }

private slots:
    void choice_data()
    {
        QTest::addColumn<QList<netInterfaceStruct>>("interfaces");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("mac");

        const auto lo = Interface("lo", "00:00:00:00:00:00", true, {"127.0.0.1", "::1"}, true);
        const auto lo0 = Interface("lo0", "", true, {"127.0.0.1", "::1"}, true);
        const auto en0 = Interface("en0", "3C:22:FB:01:02:03", true, {"fe80::1", "192.168.1.20", "10.0.0.2"});
        const auto en1 = Interface("en1", "3C:22:FB:0A:0B:0C", true, {"172.16.0.5"});
        const auto down = Interface("en2", "3C:22:FB:FF:FF:FF", false, {"10.1.1.1"});
        const auto v6 = Interface("en3", "3C:22:FB:11:22:33", true, {"fe80::2", "2001:db8::1"});
        const auto noMac = Interface("utun0", "", true, {"10.8.0.1"});

        QTest::newRow("no interfaces") << QList<netInterfaceStruct>() << false << "" << "" << "";
        QTest::newRow("loopback only (all-zero address)") << QList<netInterfaceStruct>{lo} << false << "" << "" << "";
        QTest::newRow("loopback only (empty address)") << QList<netInterfaceStruct>{lo0} << false << "" << "" << "";
        QTest::newRow("IPv6 only") << QList<netInterfaceStruct>{lo, v6} << false << "" << "" << "";
        QTest::newRow("first IPv4 of first running interface")
            << QList<netInterfaceStruct>{lo, down, en0, en1} << true << "en0" << "192.168.1.20" << "3C:22:FB:01:02:03";
        // No hardware address is no reason to skip an interface: utun0 wins over en1 because it
        // comes first, and the stored address is empty.
        QTest::newRow("empty hardware address qualifies")
            << QList<netInterfaceStruct>{noMac, en1} << true << "utun0" << "10.8.0.1" << "";
    }

    void choice()
    {
        QFETCH(QList<netInterfaceStruct>, interfaces);
        QFETCH(bool, found);
        QFETCH(QString, name);
        QFETCH(QString, ip);
        QFETCH(QString, mac);
        // The owner is declared first and so destroyed last; the application object must go before
        // the parent it was given.
        QObject owner;
        CMainApp app(&owner);
        QCOMPARE(app.GetSystemNetworkInterface(interfaces), found);
        QCOMPARE(app.m_netInterfaceName, name);
        QCOMPARE(app.m_netIpAddress, ip);
        QCOMPARE(app.m_netHardwareAddress, mac);
    }

    void nothingFoundKeepsTheLastIdentity()
    {
        QObject owner;
        CMainApp app(&owner);
        QVERIFY(app.GetSystemNetworkInterface({Interface("en0", "3C:22:FB:01:02:03", true, {"192.168.1.20"})}));
        // The second search fails on the same object, so the members still hold what the first one
        // stored.
        QVERIFY(!app.GetSystemNetworkInterface({Interface("lo", "00:00:00:00:00:00", true, {"127.0.0.1"}, true)}));
        QCOMPARE(app.m_netInterfaceName, QString("en0"));
        QCOMPARE(app.m_netHardwareAddress, QString("3C:22:FB:01:02:03"));
    }

    void thisMachineDoesNotCrash()
    {
        QObject owner;
        CMainApp app(&owner);
        const bool found = app.GetSystemNetworkInterface();
        // Machines differ, so only agreement is checked: a new object has no address, and a
        // successful search must have stored one.
        QCOMPARE(found, !app.m_netIpAddress.isEmpty());
    }
};

VEXLO_TEST_MAIN(TestNetworkIdentity)
#include "tst_networkidentity.moc"
