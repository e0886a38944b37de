// Loggers that carry the same description label name their automatic files
// alike. A download plugged after another replaces the files of that name only
// when they are found to be its own recording's: its data file, or a text or
// CSV export naming its serial number (whatever language that export was
// written in), a report or picture only beside such an export. Otherwise the
// files stay as they were and the run says why; the same logger read again
// replaces its own files without a word. Export Batch of a plugged logger,
// named after its memory file, keeps files by the same rule.
#include "kit/fakevolume.h"
#include "loggers/q4lcdimage.h"
#include "window/documentfixture.h"

#include "app/startup.h"

#include "ui_mainwindow.h"

#include <QDir>
#include <QMap>
#include <QStatusBar>
#include <QTranslator>

#include <memory>
#include <optional>

namespace {

constexpr int kGerman = 2;
const QStringList Exports{".txt", ".csv", ".pdf"};

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A q4Lcd logger of batch 117 in freezer 2: its serial, trip 1 and readings.
QByteArray Image(const QByteArray &serial, int readings)
{
    Bytes bytes = Q4LcdImage::Header(DocumentFixture::Readings(readings));
    bytes.Text(q4LcdHeader::strSerial, serial, q4LcdHeader::strSerialLength);
    bytes.Text(q4LcdHeader::strDeviceDescription, "Freezer 2|Batch 117", q4LcdHeader::strDeviceDescriptionLength);
    bytes.U16LE(q4LcdHeader::currentTrip, 1);
    return bytes;
}

}  // namespace

class TestSharedExportNames : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }
    QString Current() const
    {
        return App()->m_currentLogger < 0 ? QString() : App()->m_loggers.at(App()->m_currentLogger).serialNumber;
    }
    std::unique_ptr<FakeVolumes> m_volumes;
    std::optional<FakeVolume> m_volume;
    // The logger plugged (after the one plugged before has left), read by the
    // detection tick and saved by the window's request pump.
    void PlugAndSave(const QByteArray &serial, int readings)
    {
        if (m_volume) {
            m_volume->Unplug();
            Tick();
            Pump();
        }
        m_volume = m_volumes->Plug(QStringLiteral("q4Lcd"));
        m_volume->Write(QStringLiteral("LOG00001.VXL"), Image(serial, readings));
        for (int tick = 0; tick < 3 && Current() != QString::fromLatin1(serial); ++tick)
            Tick();
        QCOMPARE(Current(), QString::fromLatin1(serial));
        Pump();
    }

private slots:
    void initTestCase() { DocumentFixture::FixClock(); }
    void cleanupTestCase() { Clock::Reset(); }
    void init()
    {
        m_volumes = std::make_unique<FakeVolumes>();
        m_volume.reset();
        m_window = DocumentFixture::MakeWindow();
        settingStruct &settings = App()->m_settings;
        settings.subFolder = SubFolder::Description | SubFolder::DescriptionHead;
        settings.dataStatus = DataStatus::Specification | DataStatus::Data;
        settings.csvSepIndex = 1;
        settings.csvDecIndex = 1;
    }
    void cleanup()
    {
        DocumentFixture::CloseWindow(m_window);
        m_volume.reset();
        m_volumes.reset();
    }

    void aSecondDownloadKeepsFilesNotItsOwn_data()
    {
        QTest::addColumn<bool>("dataFile");       // the data file is saved with the exports
        QTest::addColumn<QStringList>("first");   // the exports of the first download
        QTest::addColumn<bool>("german");         // the first download's exports written in German
        QTest::addColumn<QByteArray>("second");   // the logger plugged next
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("kept");        // the file named in the refusal
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("csvChanged");     // comma and decimal point for the next download

        const QString mayBe = QStringLiteral("the file there may be another logger's, and is kept");
        const QString another = QStringLiteral("the file there holds another recording, which is kept");
        QTest::newRow("no data file, another logger")
            << false << Exports << false << QByteArray("ZZ000002") << false << ".txt" << mayBe << false;
        QTest::newRow("no data file, another logger, first exports in German")
            << false << Exports << true << QByteArray("ZZ000002") << false << ".txt" << mayBe << false;
        QTest::newRow("no data file, another logger, a CSV export alone there")
            << false << QStringList{".csv"} << false << QByteArray("ZZ000002") << false << ".csv" << mayBe << false;
        QTest::newRow("no data file, another logger, a report alone there")
            << false << QStringList{".pdf"} << false << QByteArray("ZZ000002") << false << ".pdf" << mayBe << false;
        QTest::newRow("no data file, the same logger read again")
            << false << Exports << false << QByteArray("AB123456") << true << QString() << QString() << false;
        QTest::newRow("no data file, the same logger read again, first exports in German")
            << false << Exports << true << QByteArray("AB123456") << true << QString() << QString() << false;
        QTest::newRow("no data file, the same logger read again, its report alone there")
            << false << QStringList{".pdf"} << false << QByteArray("AB123456") << false << ".pdf" << mayBe << false;
        QTest::newRow("no data file, the same logger read again, its CSV export alone there, another separator since")
            << false << QStringList{".csv"} << false << QByteArray("AB123456") << true << QString() << QString()
            << true;
        QTest::newRow("data file, another logger")
            << true << Exports << false << QByteArray("ZZ000002") << false << ".vxl" << another << false;
        QTest::newRow("data file, the same logger read again")
            << true << Exports << false << QByteArray("AB123456") << true << QString() << QString() << false;
        QTest::newRow("data file, the same logger read again, its report alone there")
            << true << QStringList{".pdf"} << false << QByteArray("AB123456") << true << QString() << QString()
            << false;
    }
    void aSecondDownloadKeepsFilesNotItsOwn()
    {
        QFETCH(bool, dataFile);
        QFETCH(QStringList, first);
        QFETCH(bool, german);
        QFETCH(QByteArray, second);
        QFETCH(bool, replaced);
        QFETCH(QString, kept);
        QFETCH(QString, reason);
        QFETCH(bool, csvChanged);
        settingStruct &settings = App()->m_settings;
        const auto bits = [dataFile](const QStringList &extensions) {
            quint16 automation = dataFile ? Automation::SaveData : 0;
            if (extensions.contains(QStringLiteral(".txt")))
                automation |= Automation::SaveText;
            if (extensions.contains(QStringLiteral(".csv")))
                automation |= Automation::SaveCsv;
            if (extensions.contains(QStringLiteral(".pdf")))
                automation |= Automation::SavePdf;
            return automation;
        };
        const QString base = settings.HomePath + QStringLiteral("/Freezer 2/Batch 117");

        settings.automtion = bits(first);
        {
            QTranslator translator;
            if (german)
                QVERIFY(LoadTranslation(&translator, kGerman) && QCoreApplication::installTranslator(&translator));
            PlugAndSave("AB123456", 40);
            if (german)
                QCoreApplication::removeTranslator(&translator);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QMap<QString, QByteArray> before;
        for (const QString &extension : first) {
            before[extension] = ReadAll(base + extension);
            QVERIFY2(!before[extension].isEmpty(), qPrintable(extension));
        }
        if (german)
            QVERIFY(!before.value(QStringLiteral(".txt")).contains("Serial Number:"));
        const QByteArray data = ReadAll(base + QStringLiteral(".vxl"));
        QCOMPARE(data.isEmpty(), !dataFile);

        // The next download carries the same label: text, CSV and report asked for.
        settings.automtion = bits(Exports);
        if (csvChanged) {
            settings.csvSepIndex = 2;
            settings.csvDecIndex = 0;
        }
        PlugAndSave(second, 60);
        if (QTest::currentTestFailed())
            return;
        const QStringList said = TestKit::Prompts().Texts();
        if (replaced) {
            QCOMPARE(said, QStringList());
            for (const QString &extension : Exports)
                QVERIFY2(ReadAll(base + extension) != before.value(extension), qPrintable(extension));
            // The text export now holds the sixty readings: 20.00 + 59 x 0.05.
            QVERIFY(ReadAll(base + QStringLiteral(".txt")).contains("\t22.95"));
            return;
        }
        for (const QString &extension : first)
            QVERIFY2(ReadAll(base + extension) == before.value(extension), qPrintable(extension));
        for (const QString &extension : Exports)
            if (!first.contains(extension))
                QVERIFY2(!QFile::exists(base + extension), qPrintable(extension));
        QCOMPARE(ReadAll(base + QStringLiteral(".vxl")), data);
        const QString line = base + kept + QStringLiteral(" was not written: ") + reason;
        QCOMPARE(said, QStringList{line});
        QCOMPARE(m_window->statusBar()->currentMessage(), line);

        // The first logger plugged again, the same trip with more readings:
        // where its data file or a text or CSV export shows the files to be
        // its own, they are replaced without a word; a report alone is kept.
        if (second == "AB123456")
            return;
        TestKit::Prompts().Clear();
        PlugAndSave("AB123456", 80);
        if (QTest::currentTestFailed())
            return;
        const bool own = dataFile || first.contains(QStringLiteral(".txt")) || first.contains(QStringLiteral(".csv"));
        QCOMPARE(TestKit::Prompts().Texts().isEmpty(), own);
        for (const QString &extension : first)
            QVERIFY2((ReadAll(base + extension) != before.value(extension)) == own, qPrintable(extension));
        if (own)  // 20.00 + 79 x 0.05
            QVERIFY(ReadAll(base + QStringLiteral(".txt")).contains("\t23.95"));
    }

    // Export Batch of a logger read from its volume names its files after the
    // memory file, in the home folder: another logger's memory file of that
    // name leads to the same files.
    void aBatchOfAPluggedLoggerKeepsFilesNotItsOwn_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QString>("kept");  // the first file refused; none when all are replaced

        const QStringList text{"m_actionExportBatchText"};
        const QStringList report{"m_actionExportBatchPdf"};
        const QStringList both{"m_actionExportBatchText", "m_actionExportBatchPdf"};
        QTest::newRow("text, another logger") << text << QByteArray("ZZ000002") << ".txt";
        QTest::newRow("text, the same logger read again") << text << QByteArray("AB123456") << QString();
        QTest::newRow("report, another logger") << report << QByteArray("ZZ000002") << ".pdf";
        QTest::newRow("report and text, another logger") << both << QByteArray("ZZ000002") << ".txt";
        QTest::newRow("report and text, the same logger read again") << both << QByteArray("AB123456") << QString();
    }
    void aBatchOfAPluggedLoggerKeepsFilesNotItsOwn()
    {
        QFETCH(QStringList, actions);
        QFETCH(QByteArray, second);
        QFETCH(QString, kept);
        App()->m_settings.subFolder = 0;
        const QString base = App()->m_settings.HomePath + QStringLiteral("/LOG00001");
        const auto exportBatch = [this, &actions]() {
            for (const QString &action : actions)
                m_window->findChild<QAction *>(action)->trigger();
        };

        PlugAndSave("AB123456", 40);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(App()->m_selectedLoggers, QList<int>{App()->m_currentLogger});
        exportBatch();
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        const QString extensions[] = {QStringLiteral(".txt"), QStringLiteral(".pdf")};
        QMap<QString, QByteArray> before;
        for (const QString &extension : extensions)
            before[extension] = ReadAll(base + extension);
        QVERIFY(!before.value(QStringLiteral(".txt")).isEmpty() || !before.value(QStringLiteral(".pdf")).isEmpty());

        PlugAndSave(second, 60);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(App()->m_selectedLoggers, QList<int>{App()->m_currentLogger});
        exportBatch();
        const QStringList said = TestKit::Prompts().Texts();
        if (kept.isEmpty()) {
            QCOMPARE(said, QStringList());
            for (const QString &extension : extensions)
                QVERIFY2(ReadAll(base + extension) != before.value(extension) || before.value(extension).isEmpty(),
                         qPrintable(extension));
            if (actions.contains(QStringLiteral("m_actionExportBatchText")))  // 20.00 + 59 x 0.05
                QVERIFY(ReadAll(base + QStringLiteral(".txt")).contains("\t22.95"));
            return;
        }
        for (const QString &extension : extensions)
            QVERIFY2(ReadAll(base + extension) == before.value(extension), qPrintable(extension));
        // Each action says what it kept, one box each.
        QCOMPARE(said.size(), actions.size());
        QCOMPARE(said.first(), base + kept + QStringLiteral(" was not written: the file there may be another "
                                                              "logger's, and is kept"));
    }

    // A logger selected twice (with one of its channels) is exported twice by
    // the batch, the second file over the first, without a word.
    void aBatchWritesALoggerSelectedTwiceTwice()
    {
        App()->m_settings.subFolder = 0;
        const QString base = App()->m_settings.HomePath + QStringLiteral("/LOG00001");
        PlugAndSave("AB123456", 40);
        if (QTest::currentTestFailed())
            return;
        App()->m_selectedLoggers = {App()->m_currentLogger, App()->m_currentLogger};
        m_window->findChild<QAction *>(QStringLiteral("m_actionExportBatchPdf"))->trigger();
        m_window->findChild<QAction *>(QStringLiteral("m_actionExportBatchText"))->trigger();
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QVERIFY(ReadAll(base + QStringLiteral(".pdf")).startsWith("%PDF"));
        QVERIFY(ReadAll(base + QStringLiteral(".txt")).contains("AB123456"));
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved:") + base + QStringLiteral(".txt"));
    }
};

VEXLO_TEST_MAIN(TestSharedExportNames)
#include "tst_sharedexportnames.moc"
