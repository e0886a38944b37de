// Automatic saving of a logger read from its volume, with no main window: the
// data file, the text and CSV exports and the full report come from the
// records alone.
#include "kit/testmain.h"

#include "appobj/fakewindow.h"

#include "app/cmainapp.h"
#include "documents/documentnames.h"
#include "kit/fakevolume.h"
#include "kit/volumefault.h"
#include "loggers/q4lcdimage.h"
#include "platform/clock.h"
#include "reports/pdfcheck.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Readings 20.00, 20.05, 20.10 ... as the logger stores them.
QList<quint16> Readings(int count)
{
    QList<quint16> words;
    for (int i = 0; i < count; ++i)
        words << quint16(2000 + i * 5);
    return words;
}

}  // namespace

Q_DECLARE_METATYPE(VolumeFault::Kind)

class TestAutomaticSaving : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        Clock::SetNow(QDateTime(QDate(2024, 6, 1), QTime(12, 0, 0)));
    }
    void cleanupTestCase() { Clock::Reset(); }

    void aDownloadIsSavedWithoutAWindow_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("no window at all") << false;
        QTest::newRow("a window link without a data table") << true;
    }
    void aDownloadIsSavedWithoutAWindow()
    {
        QFETCH(bool, link);
        TestKit::OpenedUrls().clear();
        FakeVolumes volumes;
        volumes.Plug(QStringLiteral("q4Lcd")).Write(QStringLiteral("LOG00001.VXL"), Q4LcdImage::Header(Readings(120)));

        QObject plainParent;
        FakeWindow window;
        std::unique_ptr<CMainApp> app(link ? new CMainApp(&window) : new CMainApp(&plainParent));
        app->m_timer1Sec->stop();
        app->m_timer->stop();
        const QString home = TestKit::Home() + QStringLiteral("/auto");
        QDir(home).removeRecursively();
        QDir().mkpath(home);
        app->m_settings.HomePath = home;
        app->m_settings.subFolder = 0;
        app->m_settings.automtion = 0;
        app->m_settings.dataStatus = 0x01 | 0x08;
        app->m_settings.pdfstatus = 0x01;
        app->m_settings.csvSepIndex = 2;
        app->m_settings.csvDecIndex = 1;

        QMetaObject::invokeMethod(app.get(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(app->m_loggers.size(), 1);
        QCOMPARE(app->m_currentLogger, 0);
        // The window's refresh selects the new logger in the tree.
        app->m_selectedLoggers = {0};
        window.Take();

        app->m_settings.automtion = 0x0002 | 0x0004 | 0x0008 | 0x0010 | 0x0040;
        app->SaveFileAutomation();

        const QString base = home + QStringLiteral("/AB123456_0001");
        const QByteArray data = ReadAll(base + QStringLiteral(".vxl"));
        QVERIFY(data.size() > q4LcdHeader::Size);
        QCOMPARE(quint8(data.at(0)), quint8(0xAA));
        QCOMPARE(quint8(data.at(1)), quint8(LoggerType::q4Lcd));

        // Text: the device rows and one line per reading, the last 20.00 + 119 x 0.05.
        const QByteArray text = ReadAll(base + QStringLiteral(".txt"));
        QVERIFY(text.startsWith("File Created at:\t"));
        QVERIFY(text.contains("AB123456"));
        QVERIFY(text.contains("\t20.00"));
        QVERIFY(text.contains("\t25.95"));
        const QByteArray csv = ReadAll(base + QStringLiteral(".csv"));
        QVERIFY(!csv.isEmpty());
        QCOMPARE(csv.count('\n'), text.count('\n'));
        QVERIFY(csv.contains("25,95"));

        const QString pdf = base + QStringLiteral(".pdf");
        QVERIFY(ReadAll(pdf).startsWith("%PDF"));
        if (PdfCheck::HaveTool(QStringLiteral("pdfinfo")))
            QCOMPARE(PdfCheck::PageCount(pdf), 2);  // page 1 and one data page of 120 readings
        QCOMPARE(TestKit::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(pdf)});

        // Nothing was asked of a window but the message on the data file.
        if (link) {
            QCOMPARE(window.Take(), QStringList{QStringLiteral("ShowMessage(Files have successfully been saved:%1,10)")
                                                    .arg(base + QStringLiteral(".vxl"))});
        }
        app.reset();
    }

    // The logger recorded on and the volume failed while it was read again: the
    // data file saved before stays as it was, and a save after the failed read
    // writes the last whole read, not part of the new one.
    void aReadCutOffSavesNothingOfIt_data()
    {
        QTest::addColumn<VolumeFault::Kind>("kind");
        QTest::newRow("ends within the records") << VolumeFault::EndsEarly;
        QTest::newRow("I/O error within the records") << VolumeFault::ReadError;
        QTest::newRow("unplugged within the records") << VolumeFault::Unplugged;
    }
    void aReadCutOffSavesNothingOfIt()
    {
        QFETCH(VolumeFault::Kind, kind);
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        volume.Write(QStringLiteral("LOG00001.VXL"), Q4LcdImage::Header(Readings(3000)));
        FakeWindow window;
        CMainApp app(&window);
        app.m_timer1Sec->stop();
        app.m_timer->stop();
        const QString home = TestKit::Home() + QStringLiteral("/cut");
        QDir(home).removeRecursively();
        QDir().mkpath(home);
        app.m_settings.HomePath = home;
        app.m_settings.subFolder = 0;
        app.m_settings.automtion = 0;
        QMetaObject::invokeMethod(&app, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(app.m_loggers.size(), 1);
        app.m_selectedLoggers = {0};
        app.m_settings.automtion = 0x0002;
        app.SaveFileAutomation();
        const QString first = home + QStringLiteral("/AB123456_0001.vxl");
        const QByteArray saved = ReadAll(first);
        QVERIFY(saved.size() > q4LcdHeader::Size + 2 * 3000);

        volume.Write(QStringLiteral("LOG00001.VXL"), Q4LcdImage::Header(Readings(3500)));
        {
            const VolumeFault fault(volume.FilePath(QStringLiteral("LOG00001.VXL")), kind, 4096);
            app.ReloadVXL();
        }
        QCOMPARE(ReadAll(first), saved);
        QCOMPARE(app.m_loggers.first().dataY.first().size(), qsizetype(3000));
        // Saved again under the same name (same serial, trip and time): the
        // bytes of the last whole read.
        app.SaveFileAutomation();
        QCOMPARE(QDir(home).entryList({QStringLiteral("*.vxl")}, QDir::Files), QStringList{"AB123456_0001.vxl"});
        QCOMPARE(ReadAll(first), saved);
    }

    // Two downloads whose description names the files the same: the second
    // run replaces only a file of its own logger and trip. A file that holds
    // another logger's or another trip's recording stays as it was, with its
    // exports, and the run writes its files beside them, named by the label
    // and the time they were saved at, without a word.
    void aLabelledNameKeepsAnotherRecording_data()
    {
        QTest::addColumn<QByteArray>("secondSerial");
        QTest::addColumn<quint16>("secondTrip");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("another logger") << QByteArray("ZZ000002") << quint16(1) << false;
        QTest::newRow("the same logger, a later trip") << QByteArray("AB123456") << quint16(2) << false;
        QTest::newRow("the same logger and trip read again") << QByteArray("AB123456") << quint16(1) << true;
    }
    void aLabelledNameKeepsAnotherRecording()
    {
        QFETCH(QByteArray, secondSerial);
        QFETCH(quint16, secondTrip);
        QFETCH(bool, replaced);
        TestKit::Prompts().Clear();
        FakeVolumes volumes;
        const auto image = [](const QByteArray &serial, quint16 trip, int readings) {
            Bytes bytes = Q4LcdImage::Header(Readings(readings));
            bytes.Text(q4LcdHeader::strSerial, serial, q4LcdHeader::strSerialLength);
            bytes.Text(q4LcdHeader::strDeviceDescription, "Freezer 2|Batch 117",
                       q4LcdHeader::strDeviceDescriptionLength);
            bytes.U16LE(q4LcdHeader::currentTrip, trip);
            return bytes;
        };
        FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        volume.Write(QStringLiteral("LOG00001.VXL"), image("AB123456", 1, 40));
        FakeWindow window;
        CMainApp app(&window);
        app.m_timer1Sec->stop();
        app.m_timer->stop();
        const QString home = TestKit::Home() + QStringLiteral("/labels");
        QDir(home).removeRecursively();
        QDir().mkpath(home);
        app.m_settings.HomePath = home;
        app.m_settings.subFolder = 0x18;
        app.m_settings.automtion = 0;
        app.m_settings.dataStatus = 0x01 | 0x08;
        app.m_settings.pdfstatus = 0x01;
        QMetaObject::invokeMethod(&app, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(app.m_loggers.size(), 1);
        app.m_selectedLoggers = {0};
        app.m_settings.automtion = 0x0002 | 0x0004 | 0x0010;
        app.SaveFileAutomation();
        const QString base = home + QStringLiteral("/Freezer 2/Batch 117");
        const QByteArray first = ReadAll(base + QStringLiteral(".vxl"));
        const QByteArray firstText = ReadAll(base + QStringLiteral(".txt"));
        QVERIFY(first.contains("AB123456"));
        QVERIFY(!firstText.isEmpty());
        QVERIFY(TestKit::Prompts().Texts().isEmpty());

        // The next logger of the batch, plugged after the first was taken away.
        volume.Unplug();
        QMetaObject::invokeMethod(&app, "Timer1Sec", Qt::DirectConnection);
        volume = volumes.Plug(QStringLiteral("q4Lcd"));
        volume.Write(QStringLiteral("LOG00001.VXL"), image(secondSerial, secondTrip, 60));
        const auto current = [&app]() {
            return app.m_currentLogger < 0 ? QString() : app.m_loggers.at(app.m_currentLogger).serialNumber;
        };
        for (int tick = 0; tick < 3 && current() != QString::fromLatin1(secondSerial); ++tick)
            QMetaObject::invokeMethod(&app, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(current(), QString::fromLatin1(secondSerial));
        QCOMPARE(app.m_loggers.at(app.m_currentLogger).dataY.first().size(), qsizetype(60));
        app.m_selectedLoggers = {app.m_currentLogger};
        app.SaveFileAutomation();

        const QByteArray second = ReadAll(base + QStringLiteral(".vxl"));
        if (replaced) {
            QVERIFY(second != first);
            QVERIFY(TestKit::Prompts().Texts().isEmpty());
            return;
        }
        QCOMPARE(second, first);
        QCOMPARE(ReadAll(base + QStringLiteral(".txt")), firstText);
        // No box waits, and no failure is said.
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QCOMPARE(window.calls.filter(QStringLiteral("another recording")), QStringList());
        const QString beside = base + DocumentNames::Stamp(Clock::Now());
        const QByteArray kept = ReadAll(beside + QStringLiteral(".vxl"));
        QVERIFY(kept.contains(secondSerial));
        QVERIFY(kept != first);
        QVERIFY(!ReadAll(beside + QStringLiteral(".txt")).isEmpty());
        QVERIFY2(window.calls.filter(QStringLiteral("successfully been saved")).join(QLatin1Char(' ')).contains(beside),
                 qPrintable(window.calls.join(QLatin1Char('\n'))));
    }
};

VEXLO_TEST_MAIN(TestAutomaticSaving)
#include "tst_automaticsaving.moc"
