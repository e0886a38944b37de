// A q4Mu logger plugged in while the program runs: the tick finds and reads it,
// the tree, the status panel and the configuration tab show it, the reload reads
// it again, and the certificate record is asked for unless the header says not to.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "../loggers/q4muimage.h"
#include "shared/serverrequests.h"

#include <QDir>
#include <QProgressBar>
#include <QTreeWidget>

using namespace WindowFixture;

namespace {

// A humidity logger whose humidity HH level was reached, with its PDF and readout.
void PlugHumidityLogger(const FakeVolume &volume, quint8 alarmByte118 = 0x80)
{
    // The readings alternate between the two channels: the second and fourth words, 0x1194 = 4500
    // and 0x251C = 9500, come back as 45.0 and 95.0 in dataY.at(1).
    Bytes image = Q4MuImage::Header({0x0834, 0x1194, 0x0898, 0x251C}, Q4MuImage::TwoChannels, "q4MuH");
    image.U8(118, alarmByte118).U16LE(198, 0x0181).U16LE(190, 1);
    volume.Write(QStringLiteral("LOG00001.VXL"), image);
    // The read time is taken from this title, day first: 12/03/25 is expected as 12 March 2025.
    volume.Write(QStringLiteral("LOG00001.PDF"), "<< /Title (File Created at: 12/03/25 10:11:12) >>");
    // The doubled backslash puts the characters \260 in the file, the octal escape of the degree
    // sign, which the status label must show as °C.
    volume.Write(QStringLiteral("CMD.TXT"), "23.45\\260C45.10%\t12/03/25 10:11:12");
}

void PlugHtLogger(const FakeVolume &volume)
{
    Bytes image = Q4MuImage::Header({0x0834, 0x0898, 0x0835, 0x0899}, 0, "q4HT");
    image.U16LE(68, 4).U16LE(148, 4);
    volume.Write(QStringLiteral("LOG00002.VXL"), image);
    volume.Write(QStringLiteral("CMD.TXT"), "120.50\\260C\t12/03/25 10:11:12");
}

}  // namespace

class TestQ4MuWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;

    CMainApp *App() const { return m_window->m_mainApp; }
    // The slot is looked up by its name at run time, so renaming it still compiles. The direct
    // connection makes it finish before the next check.
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }
    QStringList Children(int index) const
    {
        QStringList texts;
        const QTreeWidgetItem *item = m_window->ui->m_treeWidgetLogger->topLevelItem(index);
        // An index with no tree item gives a null item and so an empty list, which fails the
        // comparison instead of crashing.
        for (int i = 0; item && i < item->childCount(); ++i)
            texts << item->child(i)->text(1);
        return texts;
    }

private slots:
    // Runs once, before the first init() makes a window; the loopback address keeps requests on
    // this machine.
    void initTestCase() { qputenv("VEXLO_SERVER", "http://127.0.0.1:9"); }
    void init()
    {
        TestKit::Prompts().Clear();
        m_window = MakeWindow();
    }
    // Runs after the test function has returned, so its local FakeVolumes is already destroyed
    // while the window still exists.
    void cleanup() { m_window.reset(); }

    void humidityLoggerIsFoundAndShown()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Mu"));
        PlugHumidityLogger(volume);
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        const loggerStruct &logger = App()->m_loggers.first();
        QCOMPARE(logger.loggerType, quint16(LoggerType::q4Mu));
        QVERIFY(logger.m_q4Mu);
        QCOMPARE(logger.serialNumber, QStringLiteral("4M123456"));
        QCOMPARE(logger.dataY.size(), 2);
        QCOMPARE(logger.dataY.at(1), (QList<double>{45.0, 95.0}));
        QCOMPARE(logger.readTime, QDateTime(QDate(2025, 3, 12), QTime(10, 11, 12), Qt::UTC));
        // Tick() fills m_loggers; the widgets are compared only once the window's own timer slot
        // has run as well.
        Pump();
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("q4MuH"));
        QCOMPARE(tree->topLevelItem(0)->text(1), QStringLiteral("4M123456"));
        QCOMPARE(Children(0), (QStringList{"intTemp.", "intHum."}));
        QCOMPARE(m_window->ui->m_labelStatusCurrentT->text(), QStringLiteral("+23.45°C"));
        QCOMPARE(m_window->ui->m_labelStatusCurrentH->text(), QStringLiteral("45.10%"));
        QCOMPARE(m_window->ui->m_lineEditConfDeviceSerial->text(), QStringLiteral("4M123456"));
        // The second humidity reading, 95.0, lies above this level of 90.0.
        QCOMPARE(m_window->ui->m_spinBoxConfAlarm_IH_HH->value(), 90.0);
    }

    void htLoggerShowsItsAmbientPair()
    {
        FakeVolumes volumes;
        PlugHtLogger(volumes.Plug(QStringLiteral("q4HT")));
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        Pump();
        QCOMPARE(Children(0), (QStringList{"intTemp.", "ambient T."}));
        QTabWidget *tabs = m_window->ui->m_tabWidgetAlarm;
        // Tabs are found by their page, not their position. The captions shift for this logger:
        // the m_tabExtTemp page reads "Ambient Temp." and the m_tabIntTemp page "Ext. Temp.".
        QCOMPARE(tabs->tabText(tabs->indexOf(m_window->ui->m_tabExtTemp)), QStringLiteral("Ambient Temp."));
        QCOMPARE(tabs->tabText(tabs->indexOf(m_window->ui->m_tabIntTemp)), QStringLiteral("Ext. Temp."));
        QCOMPARE(m_window->ui->m_labelStatusCurrentT->text(), QStringLiteral("+120.50°C"));
        // CMD.TXT does carry a date and time here, but it must not stand in for the missing read
        // time.
        QVERIFY(App()->m_loggers.first().readTime.isNull());  // no PDF on the volume
    }

    void certificateRequest_data()
    {
        QTest::addColumn<quint8>("byte118");
        QTest::addColumn<bool>("asked");
        // 0x80 is 1000 0000 and 0xA0 is 1010 0000, so the rows differ in bit 5 alone. The casts
        // are needed because a value's type must match its column's.
        QTest::newRow("bit 5 clear") << quint8(0x80) << true;
        QTest::newRow("bit 5 set") << quint8(0xA0) << false;
    }
    void certificateRequest()
    {
        QFETCH(quint8, byte118);
        QFETCH(bool, asked);
        // Both settings are fixed before the tick, leaving the header bit as the only difference
        // between the rows.
        App()->m_settings.modeCalUpdateEnable = 1;
        App()->m_settings.flagAutoUpgradeDisable = 0;
        FakeVolumes volumes;
        PlugHumidityLogger(volumes.Plug(QStringLiteral("q4Mu")), byte118);
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        // The request is one bit in a mask, turned into a bool so that QCOMPARE gets two values of
        // the same type.
        QCOMPARE(bool(App()->m_serverRequests & ServerRequest::CertQueryPending), asked);
    }

    void reloadAndUnplug()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Mu"));
        PlugHumidityLogger(volume);
        Tick();
        // Overwrites four bytes at offset 12 with 300, low byte first (2C 01 00 00). Only the file
        // changes here; the logger in the list takes the new interval from ReloadVXL().
        volume.Patch(QStringLiteral("LOG00001.VXL"), 12, Bytes(4).U32LE(0, 300));
        App()->ReloadVXL();
        QCOMPARE(App()->m_loggers.first().samplingInterval, 300u);
        volume.Unplug();
        Tick();
        QVERIFY(App()->m_loggers.isEmpty());
    }

    void unreadableMemoryIsSaid()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Mu"));
        // The value 500 at offset 64 is what turns the default image into one that the tick
        // refuses to list.
        volume.Write(QStringLiteral("LOG00001.VXL"), Bytes(Q4MuImage::Header()).U16LE(64, 500));
        Tick();
        QVERIFY(App()->m_loggers.isEmpty());
        // Polls while events are processed, as the message may appear after the tick returns. Only
        // its beginning is compared, so the reason that follows can vary.
        QTRY_VERIFY(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Logger not read: ")));
    }
};

VEXLO_TEST_MAIN(TestQ4MuWindow)
#include "tst_q4muwindow.moc"
