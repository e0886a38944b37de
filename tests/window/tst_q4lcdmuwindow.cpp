// A q4LcdMu logger in the main window: found by the tick on a fake volume, its tree
// rows, live readings and configuration tab; an HRL logger's numbered trips and the
// selection of one trip.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4lcdmuimage.h"

#include <QDir>
#include <QFile>

using namespace WindowFixture;

class TestQ4LcdMuWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;

    void Tick() { QMetaObject::invokeMethod(m_window->m_mainApp, "Timer1Sec", Qt::DirectConnection); }

    // The one-channel HRL logger plugged with trip mode offered and found by
    // the tick: its tree item, one child per trip; null when it is not there.
    QTreeWidgetItem *PlugHrlLogger(FakeVolumes *volumes)
    {
        const FakeVolume volume = volumes->Plug("q4LcdMu");
        if (!volume.Write("XJ9A1234.VXL", Memory(true)))
            return nullptr;
        m_window->m_mainApp->m_settings.modeHRLEnable = 1;
        Tick();
        if (m_window->m_mainApp->m_loggers.size() != 1)
            return nullptr;
        m_window->UpdateControls();
        QTreeWidgetItem *item = m_window->ui->m_treeWidgetLogger->topLevelItem(0);
        return item && item->childCount() == 2 ? item : nullptr;
    }

    // Saves go into an empty home folder of the name, without sub-folders or
    // automatic saving; trip mode offered or not.
    settingStruct &SaveInto(const QString &folder, int modeHRLEnable)
    {
        settingStruct &settings = m_window->m_mainApp->m_settings;
        settings.modeHRLEnable = modeHRLEnable;
        settings.HomePath = TestKit::Home() + QLatin1Char('/') + folder;
        settings.subFolder = 0;
        settings.automtion = 0;
        QDir(settings.HomePath).removeRecursively();
        QDir().mkpath(settings.HomePath);
        return settings;
    }

    static QByteArray Memory(bool hrl) { return Q4LcdMuImage::Firmware603(hrl); }

private slots:
    void init()
    {
        TestKit::Prompts().Clear();
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        m_window = MakeWindow();
        m_window->m_mainApp->m_settings.flagAutoUpgradeDisable = true;
    }
    void cleanup() { m_window.reset(); }

    void humidityLoggerInTheWindow()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug("q4LcdMu");
        QVERIFY(volume.Write("XJ9A1234.VXL", Memory(false)));
        QVERIFY(volume.Write("CMD.TXT", QByteArray("+21.37\xc2\xb0" "260C52.4%\t09/03/25 18:05:07\r\n")));
        m_window->m_mainApp->m_settings.apparenceConfFrame = 1;
        Tick();
        QCOMPARE(m_window->m_mainApp->m_loggers.size(), 1);
        m_window->UpdateControls();
        m_window->ReadCmd();

        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem *item = tree->topLevelItem(0);
        QCOMPARE(item->text(0), QStringLiteral("q4LcdMuH"));
        QCOMPARE(item->childCount(), 2);
        QCOMPARE(item->child(0)->text(1), QStringLiteral("intTemp."));
        QCOMPARE(item->child(1)->text(1), QStringLiteral("intHum."));
        QCOMPARE(m_window->ui->m_labelStatusCurrentT->text(), QStringLiteral("+21.37°C"));
        QCOMPARE(m_window->ui->m_labelStatusCurrentH->text(), QStringLiteral("52.40%"));
        QTabWidget *alarms = m_window->ui->m_tabWidgetAlarm;
        QVERIFY(alarms->isTabEnabled(alarms->indexOf(m_window->ui->m_tabIntHum)));
        QCOMPARE(m_window->ui->m_labelBatt->styleSheet(), QStringLiteral("image: url(:/Pictures/batt3.png)"));
        QCOMPARE(m_window->ui->m_lineEditConfFirmwareVersion->text(), QStringLiteral("6.03"));
        QVERIFY(!m_window->ui->m_pushButtonSensor->isHidden());
    }

    // A data file whose header names no reached level while its readings pass
    // the enabled HH limit (32.00 °C, delay 1): once opened, the record carries
    // the evaluated alarm, and the status panel says ALARM as the alarm table does.
    void anOpenedFileShowsItsEvaluatedAlarms()
    {
        auto writer = std::make_unique<Cq4LcdMu>(nullptr);
        Q4LcdMuImage::Load(writer.get(), Bytes(Q4LcdMuImage::Header({3300, 3310, 3320})).U16LE(118, 0x0081));
        const QString path = TestKit::Home() + QStringLiteral("/hot.vxl");
        QVERIFY(writer->SaveLoggerFile(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(quint8(file.read(120).at(119)) & 0x0F, 0);  // no reached bit stored
        file.close();

        m_window->LoadFile({path});
        m_window->UpdateControls();
        QCOMPARE(m_window->m_mainApp->m_loggers.size(), 1);
        const loggerStruct &record = m_window->m_mainApp->m_loggers.at(0);
        const quint16 header = quint16(quint8(record.m_driver->Vexlo.at(118)) | quint8(record.m_driver->Vexlo.at(119)) << 8);
        QVERIFY(header & 0x0F00);
        QCOMPARE(record.channel[0].alarmFlags, header);
        QCOMPARE(m_window->ui->m_labelStatusAlarm->text(), QStringLiteral("ALARM"));
    }

    void hrlLoggerShowsNumberedTrips()
    {
        FakeVolumes volumes;
        QTreeWidgetItem *item = PlugHrlLogger(&volumes);
        QVERIFY(item);
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        QCOMPARE(item->child(0)->text(0), QStringLiteral("1"));
        QCOMPARE(item->child(1)->text(0), QStringLiteral("2"));
        QVERIFY(!item->child(0)->data(0, Qt::CheckStateRole).isValid());
        QVERIFY(!item->data(2, Qt::DecorationRole).isValid());

        // Selecting trip 2 shows its three samples; the logger itself, the whole.
        item->setExpanded(true);
        tree->clearSelection();
        item->child(1)->setSelected(true);
        const loggerStruct &logger = m_window->m_mainApp->m_loggers.first();
        QCOMPARE(logger.dataY.at(0), (QList<double>{4.4, 4.6, 4.8}));
        QCOMPARE(logger.recordCount, 3);
        tree->clearSelection();
        tree->topLevelItem(0)->setSelected(true);
        QCOMPARE(m_window->m_mainApp->m_loggers.first().dataY.at(0).size(), 6);
        QCOMPARE(m_window->m_mainApp->m_loggers.first().recordCount, 6);
    }

    // Trip marks (bit 15 of every word of a trip sample) are no part of a
    // reading: the readings shown for the plugged logger come back from its
    // saved file, and a second save writes the same bytes, whether trip mode is
    // offered (the header keeps its trip bit) or not (the bit is cleared on reading).
    void tripMarksArePartOfNoSavedReading_data()
    {
        QTest::addColumn<int>("modeHRLEnable");
        QTest::addColumn<bool>("humidity");
        QTest::newRow("trip mode off") << 0 << false;
        QTest::newRow("trip mode on") << 1 << false;
        QTest::newRow("humidity, trip mode off") << 0 << true;
        QTest::newRow("humidity, trip mode on") << 1 << true;
    }
    void tripMarksArePartOfNoSavedReading()
    {
        QFETCH(int, modeHRLEnable);
        QFETCH(bool, humidity);
        settingStruct &settings = SaveInto(QStringLiteral("out"), modeHRLEnable);
        QVERIFY(QDir(settings.HomePath).exists());
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug("q4LcdMu");
        // Delays and totals of 1 and a plot height, which loading keeps as they are.
        QByteArray memory = Memory(!humidity);
        if (humidity) {
            // Trip mode recorded, the first sample marked in both its words.
            memory[248] = char(1 << 5);
            memory[1024] = char(quint8(memory.at(1024)) | 0x80);
            memory[1026] = char(quint8(memory.at(1026)) | 0x80);
        }
        for (int k = 0; k < 4; ++k)
            memory[94 + 2 * k] = memory[102 + 2 * k] = memory[538 + 2 * k] = memory[546 + 2 * k] = 1;
        memory[318] = char(312 & 0xFF);
        memory[319] = char(312 >> 8);
        QVERIFY(volume.Write("XJ9A1234.VXL", memory));
        Tick();
        QCOMPARE(m_window->m_mainApp->m_loggers.size(), 1);
        m_window->UpdateControls();
        const QList<QList<double>> shown = m_window->m_mainApp->m_loggers.first().dataY;
        if (humidity)
            QCOMPARE(shown.mid(0, 2), (QList<QList<double>>{{20.0, 21.0}, {45.5, 46.0}}));
        else
            QCOMPARE(shown.at(0), (QList<double>{4.0, 4.2, 5.0, 4.4, 4.6, 4.8}));

        m_window->ui->m_actionSave->trigger();
        const QStringList saved = QDir(settings.HomePath).entryList({QStringLiteral("*.vxl")}, QDir::Files);
        QCOMPARE(saved.size(), 1);
        const QString path = settings.HomePath + QLatin1Char('/') + saved.first();
        QFile first(path);
        QVERIFY(first.open(QIODevice::ReadOnly));
        const QByteArray bytes = first.readAll();
        first.close();

        m_window->LoadFile({path});
        QCOMPARE(m_window->m_mainApp->m_loggers.size(), 2);
        m_window->m_mainApp->m_currentLogger = 1;
        m_window->m_mainApp->m_selectedLoggers = {1};
        QCOMPARE(m_window->m_mainApp->m_loggers.at(1).dataY, shown);
        QVERIFY(QFile::remove(path));
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        m_window->ui->m_actionSave->trigger();
        const QStringList again = QDir(settings.HomePath).entryList({QStringLiteral("*.vxl")}, QDir::Files);
        QCOMPARE(again.size(), 1);
        QFile second(settings.HomePath + QLatin1Char('/') + again.first());
        QVERIFY(second.open(QIODevice::ReadOnly));
        QCOMPARE(second.readAll(), bytes);
    }

    // A trip selected in the tree is saved alone under the logger's serial and
    // trip counter, the name its whole recording (or another of its trips) was
    // saved under: that file keeps what it holds, and the save says why.
    void aTripSavedAloneKeepsTheRecordingOfTheSameName_data()
    {
        QTest::addColumn<int>("first");   // tree child saved first, -1 the whole recording
        QTest::addColumn<int>("second");  // then this one
        QTest::addColumn<bool>("replaced");
        QTest::newRow("whole, then trip 2") << -1 << 1 << false;
        QTest::newRow("whole, then trip 1") << -1 << 0 << false;
        QTest::newRow("trip 1, then trip 2") << 0 << 1 << false;
        QTest::newRow("trip 2, then trip 2 again") << 1 << 1 << true;
        QTest::newRow("whole, then the whole again") << -1 << -1 << true;
    }
    void aTripSavedAloneKeepsTheRecordingOfTheSameName()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, replaced);
        const settingStruct &settings = SaveInto(QStringLiteral("trips"), 1);
        QVERIFY(QDir(settings.HomePath).exists());
        FakeVolumes volumes;
        QTreeWidgetItem *item = PlugHrlLogger(&volumes);
        QVERIFY(item);
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        item->setExpanded(true);
        const auto select = [&](int child) {
            tree->clearSelection();
            (child < 0 ? item : item->child(child))->setSelected(true);
        };
        const QString path = settings.HomePath + QStringLiteral("/XJ9A1234_0001.vxl");
        select(first);
        m_window->ui->m_actionSave->trigger();
        const QByteArray kept = ReadAll(path);
        QVERIFY(!kept.isEmpty());
        TestKit::Prompts().Clear();
        select(second);
        m_window->ui->m_actionSave->trigger();
        const QByteArray now = ReadAll(path);
        QCOMPARE(QDir(settings.HomePath).entryList({QStringLiteral("*.vxl")}, QDir::Files).size(), 1);
        if (replaced) {
            QVERIFY(!now.isEmpty());
            QVERIFY(TestKit::Prompts().Texts().isEmpty());
            return;
        }
        QCOMPARE(now, kept);
        const QStringList said = TestKit::Prompts().Texts();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(QStringLiteral("another recording")), qPrintable(said.first()));
    }

    static QByteArray ReadAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

VEXLO_TEST_MAIN(TestQ4LcdMuWindow)
#include "tst_q4lcdmuwindow.moc"
