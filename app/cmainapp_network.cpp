// Application object: the machine's network identity.
#include "app/cmainapp.h"

#include <QNetworkInterface>

// Copies what Qt reports about the network interfaces into plain records, then hands them to the
// overload below, which picks the one whose name, IP address and hardware address identify the
// machine.
bool CMainApp::GetSystemNetworkInterface()
{
    QList<netInterfaceStruct> interfaces;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &platform : all) {
        netInterfaceStruct entry;
        entry.name = platform.name();
        entry.hardwareAddress = platform.hardwareAddress();
        entry.running = platform.flags().testFlag(QNetworkInterface::IsRunning);
        entry.loopBack = platform.flags().testFlag(QNetworkInterface::IsLoopBack);
        const QList<QNetworkAddressEntry> addresses = platform.addressEntries();
        for (const QNetworkAddressEntry &address : addresses)
            entry.addresses << address.ip().toString();
        interfaces << entry;
    }
    return GetSystemNetworkInterface(interfaces);
}

// The first match in list order wins, so the order of the records decides between several usable
// interfaces.
bool CMainApp::GetSystemNetworkInterface(const QList<netInterfaceStruct> &interfaces)
{
    for (const netInterfaceStruct &entry : interfaces) {
        // The loopback interface names no machine; on some platforms it reports an
        // empty hardware address and would otherwise pass the test below.
        if (!entry.running || entry.loopBack)
            continue;
        if (entry.hardwareAddress == QLatin1String("00:00:00:00:00:00"))
            continue;
        for (const QString &address : entry.addresses) {
            // A dot marks dotted IPv4 text; IPv6 text written with colons alone is passed over,
            // and an interface with no dotted address yields to the next one.
            if (!address.contains(QLatin1Char('.')))
                continue;
            // The three members are set together from one interface; when nothing matches they
            // keep their earlier values.
            m_netInterfaceName = entry.name;
            m_netIpAddress = address;
            m_netHardwareAddress = entry.hardwareAddress;
            return true;
        }
    }
    return false;
}
