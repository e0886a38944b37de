// Loggers that carry the same description label name their automatic files
// alike. A download plugged after another replaces the files of that name only
// when they are found to be its own recording's: its data file, or a text or
// CSV export naming its serial number (whatever language that export was
// written in), a report or picture only beside such an export. Otherwise the
// files stay as they were and the run says why; the same logger read again
// replaces its own files without a word. Export Batch of a plugged logger,
// named after its memory file, or of a copy of one opened from the home
// folder, keeps files by the same rule. No file is written beside an export
// of its name that may be another logger's, which it would later vouch for.
#include "documents/documentnames.h"
#include "kit/bindmount.h"
#include "kit/fakevolume.h"
#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmuimage.h"
#include "window/documentfixture.h"

#include "app/startup.h"

#include "ui_mainwindow.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QMap>
#include <QStatusBar>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <sys/stat.h>
#include <optional>

namespace {

constexpr int kGerman = 2;
const QStringList Exports{".txt", ".csv", ".pdf"};

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A q4Lcd logger of batch 117 in freezer 2: its serial, readings and trip
// (1 unless said), stopped or still recording.
QByteArray Image(const QByteArray &serial, int readings, const QByteArray &description = "Freezer 2|Batch 117",
                 quint16 trip = 1, bool recording = false)
{
    Bytes bytes = Q4LcdImage::Header(DocumentFixture::Readings(readings));
    bytes.Text(q4LcdHeader::strSerial, serial, q4LcdHeader::strSerialLength);
    bytes.Text(q4LcdHeader::strDeviceDescription, description, q4LcdHeader::strDeviceDescriptionLength);
    bytes.U16LE(q4LcdHeader::currentTrip, trip);
    if (recording)
        bytes.U32LE(q4LcdHeader::status, 0x21000041);
    return bytes;
}

// A q4LcdMu logger, whose exports carry its description: serial, readings and
// description.
QByteArray MuImage(const QByteArray &serial, int readings, const QByteArray &description)
{
    Bytes bytes = Q4LcdMuImage::Header(DocumentFixture::Readings(readings));
    bytes.Text(q4LcdMuHeader::strSerial, serial, q4LcdMuHeader::strSerialLength);
    bytes.Text(q4LcdMuHeader::strDeviceDescription, description, q4LcdMuHeader::strDeviceDescriptionLength);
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
    // What the user was told: the boxes, and the files automatic saving did
    // not write, which it says in the status bar, one a line, with no box.
    QStringList Said() const
    {
        QStringList said = TestKit::Prompts().Texts();
        const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        if (failure && !failure->isHidden() && !failure->text().isEmpty())
            said << failure->text().split(QLatin1Char('\n'));
        return said;
    }

    // The user has read what was said: the boxes are answered, and a key
    // pressed in the window lets the next message take the status bar.
    void Seen()
    {
        TestKit::Prompts().Clear();
        QTest::keyClick(m_window.get(), Qt::Key_Shift);
        m_window->ShowMessage(QString(), 0);
    }

    QString Current() const
    {
        return App()->m_currentLogger < 0 ? QString() : App()->m_loggers.at(App()->m_currentLogger).serialNumber;
    }
    std::unique_ptr<FakeVolumes> m_volumes;
    std::optional<FakeVolume> m_volume;
    // The logger plugged (after the one plugged before has left), read by the
    // detection tick and saved by the window's request pump.
    void PlugAndSave(const QByteArray &serial, int readings, const QByteArray &description = "Freezer 2|Batch 117",
                     const QString &family = QStringLiteral("q4Lcd"), quint16 trip = 1)
    {
        if (m_volume) {
            m_volume->Unplug();
            Tick();
            Pump();
        }
        m_volume = m_volumes->Plug(family);
        m_volume->Write(QStringLiteral("LOG00001.VXL"), family == QLatin1String("q4Lcd")
                                                            ? Image(serial, readings, description, trip)
                                                            : MuImage(serial, readings, description));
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
        // No list of files an earlier row's automatic saving kept is shown.
        QFile::remove(NotSavedList::Path());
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
        const QStringList said = Said();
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
        QVERIFY2(first.contains(kept) || kept == QLatin1String(".vxl"), qPrintable(kept));
        // The files kept are not replaced, and the download is kept beside
        // them under the label and the time it was saved at, without a word.
        QVERIFY2(!said.join(QLatin1Char(' ')).contains(reason), qPrintable(said.join(QLatin1Char(' '))));
        QCOMPARE(said, QStringList());
        const QString beside = base + DocumentNames::Stamp(Clock::Now());
        for (const QString &extension : Exports)
            QVERIFY2(!ReadAll(beside + extension).isEmpty(), qPrintable(beside + extension));
        // 20.00 + 59 x 0.05
        QVERIFY(ReadAll(beside + QStringLiteral(".txt")).contains("\t22.95"));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());

        // The first logger plugged again, the same trip with more readings:
        // where its data file or a text or CSV export shows the files to be
        // its own, they are replaced without a word; a report alone is kept,
        // and the download saved beside it.
        if (second == "AB123456")
            return;
        Seen();
        PlugAndSave("AB123456", 80);
        if (QTest::currentTestFailed())
            return;
        const bool own = dataFile || first.contains(QStringLiteral(".txt")) || first.contains(QStringLiteral(".csv"));
        QCOMPARE(Said(), QStringList());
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

    // Files of one name are one logger's: a run writes none of its files
    // beside a file of that name that may be another logger's, so that a file
    // of the one never comes to vouch for a file of the other. Each step plugs
    // a logger ("A" or "B", the same memory file name and label) and saves it
    // automatically, by Export Batch, by the menu's Save ("menu save"), by
    // "Save and Update Data" ("menu update") or, for a copy of its memory file
    // opened from the home folder, by the graph text's "Done" ("open graph");
    // said marks each step that says something ('+') or nothing ('-').
    void noFileOfOneLoggerIsReplacedByAnother_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("first");  // the first box, "~" for the home folder, "@" for a link to it,
                                             // "=" for a bind mount of it, "^" for one of the folder above it

        const QString label = QStringLiteral("~/Freezer 2/Batch 117");
        const QString batch = QStringLiteral("~/Freezer 2/LOG00001");
        const QString mayBe = QStringLiteral(".txt was not written: the file there may be another logger's, and is kept");
        const auto beside = [](const QString &name) {
            return QStringLiteral(" was not written: ") + name + QStringLiteral(" beside it may be another logger's, and is kept");
        };

        QTest::newRow("a report beside another logger's text, then that logger's report")
            << QStringList{"B auto txt", "A auto pdf", "B auto txt pdf"} << "---" << QString();
        QTest::newRow("a report beside another logger's CSV, then that logger's report")
            << QStringList{"A auto pdf", "B auto csv", "B auto csv pdf"} << "---" << QString();
        QTest::newRow("a data file beside another logger's text, then that logger's text")
            << QStringList{"A auto txt", "B auto vxl", "B auto vxl txt"} << "---" << QString();
        QTest::newRow("Save: a data file beside another logger's text, then its own text")
            << QStringList{"B auto txt", "A menu save", "A auto txt"} << "-+-"
            << label + ".vxl" + beside("Batch 117.txt");
        QTest::newRow("Save: a data file beside another logger's report, then its own report")
            << QStringList{"B auto pdf", "A menu save", "A auto pdf"} << "-+-"
            << label + ".vxl" + beside("Batch 117.pdf");
        QTest::newRow("Save: a data file beside the report its automatic saving just wrote")
            << QStringList{"A auto pdf +save", "A auto vxl txt pdf"} << "--" << QString();
        QTest::newRow("Save: a data file beside the report Export Batch just wrote")
            << QStringList{"A batch pdf |LOG00001 +save", "A auto vxl txt pdf |LOG00001"} << "--" << QString();
        QTest::newRow("Save: a data file beside its own text and report written in German")
            << QStringList{"A auto txt pdf de", "A menu save"} << "--" << QString();
        QTest::newRow("Save: a data file beside its own CSV and report")
            << QStringList{"A auto csv pdf", "A menu save"} << "--" << QString();
        QTest::newRow("Save and Update Data: a data file beside another logger's text")
            << QStringList{"B auto txt", "A menu update"} << "-+" << label + ".vxl" + beside("Batch 117.txt");
        QTest::newRow("Save and Update Data: a data file beside its own text and report")
            << QStringList{"A auto txt pdf", "A menu update"} << "--" << QString();
        QTest::newRow("Save: a copy of its memory file opened from the home folder, beside its own text and report")
            << QStringList{"A auto txt pdf", "A open save"} << "--" << QString();
        QTest::newRow("Save: a copy of another logger's memory file opened from the home folder, beside the first's text")
            << QStringList{"A auto txt", "B open save"} << "-+" << label + ".vxl" + beside("Batch 117.txt");
        QTest::newRow("Save in German: a data file beside its own text and report")
            << QStringList{"A auto txt pdf", "A menu save de"} << "--" << QString();
        QTest::newRow("Graph text: into a copy of its memory file opened beside its own text and report")
            << QStringList{"A auto txt pdf |LOG00001", "A open graph"} << "--" << QString();
        QTest::newRow("Graph text: into a copy of another logger's memory file opened beside the first's text, its own file")
            << QStringList{"A auto txt |LOG00001", "B open graph"} << "--" << QString();
        QTest::newRow("Save: the same logger plugged again, its report alone there")
            << QStringList{"A auto pdf", "A menu save"} << "-+" << label + ".vxl" + beside("Batch 117.pdf");
        QTest::newRow("Save and Update Data: a data file beside the report its automatic saving just wrote")
            << QStringList{"A auto pdf +save", "A menu update"} << "--" << QString();
        QTest::newRow("Save: a data file beside another report put in place of the one Export Batch just wrote")
            << QStringList{"A batch pdf swap-pdf save |LOG00001"} << "+" << batch + ".vxl" + beside("LOG00001.pdf");
        QTest::newRow("Save: a data file beside its own text, then its text again")
            << QStringList{"A auto txt", "A menu save", "A auto vxl txt"} << "---" << QString();
        QTest::newRow("Export Batch: a report beside another logger's text, then that logger's report")
            << QStringList{"B batch text", "A batch pdf", "B batch pdf"} << "-+-"
            << batch + ".pdf" + beside("LOG00001.txt");
        QTest::newRow("Export Batch: a text beside another logger's report, then that logger's text")
            << QStringList{"A batch pdf", "B batch text", "B batch text", "B batch pdf"} << "-+++"
            << batch + ".txt" + beside("LOG00001.pdf");
        // A label ending in the memory file's name ("|LOG00001") names the
        // automatic files as Export Batch names its outputs.
        QTest::newRow("Export Batch: a text beside another logger's data file, then that logger's text")
            << QStringList{"B auto vxl |LOG00001", "A batch text", "B auto vxl txt |LOG00001"} << "-+-"
            << batch + ".txt" + beside("LOG00001.vxl");
        QTest::newRow("Export Batch: a report beside another logger's data file, then that logger's report")
            << QStringList{"B auto vxl |LOG00001", "A batch pdf", "B auto vxl pdf |LOG00001"} << "-+-"
            << batch + ".pdf" + beside("LOG00001.vxl");
        QTest::newRow("Export Batch: the same logger's text beside its data file")
            << QStringList{"A auto vxl |LOG00001", "A batch text", "A batch pdf", "A auto vxl txt pdf |LOG00001"}
            << "----" << QString();
        QTest::newRow("Export Batch: a copy of another logger's memory file opened from the home folder")
            << QStringList{"A batch text", "B open text"} << "-+" << batch + mayBe;
        QTest::newRow("Export Batch: a copy of another logger's memory file opened through a link to the home folder")
            << QStringList{"A batch text", "B open-link text"} << "-+"
            << QStringLiteral("@/Freezer 2/LOG00001") + mayBe;
        QTest::newRow("Export Batch: a copy of another logger's memory file opened through a bind mount of the home folder")
            << QStringList{"A batch text", "B open-bind text"} << "-+"
            << QStringLiteral("=/Freezer 2/LOG00001") + mayBe;
        QTest::newRow("Export Batch: a copy of another logger's memory file opened through a bind mount above the home folder")
            << QStringList{"A batch text", "B open-bind-above text"} << "-+"
            << QStringLiteral("^/out/Freezer 2/LOG00001") + mayBe;
        QTest::newRow("Export Batch: a text beside its data file of the same logger's other trip")
            << QStringList{"A auto vxl |LOG00001", "A2 batch text"} << "-+" << batch + ".txt" + beside("LOG00001.vxl");
        QTest::newRow("Export Batch: the same logger's text of its other trip")
            << QStringList{"A batch text", "A2 batch text"} << "-+" << batch + mayBe;
        QTest::newRow("Export Batch: the same logger's report of its other trip")
            << QStringList{"A batch pdf", "A2 batch pdf"} << "-+"
            << batch + ".pdf was not written: the file there may be another logger's, and is kept";
        QTest::newRow("Export Batch: another logger's text, then a data file of that name")
            << QStringList{"A batch text", "B auto vxl |LOG00001"} << "--" << QString();
        QTest::newRow("Export Batch: the same logger's text and report written in German, then again")
            << QStringList{"A batch text pdf de", "A batch text pdf"} << "--" << QString();
        QTest::newRow("Export Batch: another logger's text written in German")
            << QStringList{"A batch text de", "B batch text"} << "-+" << batch + mayBe;
        QTest::newRow("the same logger adds a report beside its text")
            << QStringList{"A auto txt", "A auto txt pdf", "A auto txt pdf"} << "---" << QString();
        QTest::newRow("the same logger adds a CSV beside its text and report")
            << QStringList{"A auto txt pdf", "A auto csv", "A auto txt csv pdf"} << "---" << QString();
        QTest::newRow("the same logger adds its text beside its data file")
            << QStringList{"A auto vxl", "A auto vxl txt", "A auto txt pdf"} << "---" << QString();
        QTest::newRow("Export Batch: the same logger adds a report beside its text")
            << QStringList{"A batch text", "A batch pdf", "A batch text", "A batch pdf"} << "----" << QString();
        QTest::newRow("Export Batch: the same plugged logger's report, then its text")
            << QStringList{"A batch pdf text", "A batch text pdf"} << "--" << QString();
        // Nothing shows a report alone to be a logger's once it has left: no
        // text comes beside it, which would vouch for it.
        QTest::newRow("the same logger plugged again, its report alone there")
            << QStringList{"A auto pdf", "A auto txt", "A auto txt pdf"} << "---" << QString();
        QTest::newRow("Export Batch: the same logger plugged again, its report alone there")
            << QStringList{"A batch pdf", "A batch text"} << "-+"
            << batch + ".txt" + beside("LOG00001.pdf");
    }
    void noFileOfOneLoggerIsReplacedByAnother()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, said);
        QFETCH(QString, first);
        settingStruct &settings = App()->m_settings;
        const QString home = settings.HomePath;
        QString firstSaid;
        const auto files = [&home]() {
            QMap<QString, QByteArray> all;
            QDirIterator it(home, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                all[path] = ReadAll(path);
            }
            return all;
        };
        const QMap<QString, quint16> bits{{"vxl", Automation::SaveData},
                                          {"txt", Automation::SaveText},
                                          {"csv", Automation::SaveCsv},
                                          {"pdf", Automation::SavePdf}};
        const QMap<QString, QString> actions{
            {"text", "m_actionExportBatchText"}, {"pdf", "m_actionExportBatchPdf"}, {"save", "m_actionSave"}};
        QMap<QString, QString> owner;  // the logger each file was written for
        // The home folder, or the folder above it, shown again at another
        // path by the "open-bind" and "open-bind-above" steps.
        const QString bound = TestKit::Home() + QStringLiteral("/bound home");
        const QString boundAbove = TestKit::Home() + QStringLiteral("/bound above");
        std::optional<BindMount> mount;
        QString saidNow;
        for (int n = 0; n < steps.size(); ++n) {
            QStringList words = steps.at(n).split(QLatin1Char(' '));
            // "+save": the step ends with the menu's Save of the logger it plugged.
            const bool saveAfter = words.last() == QLatin1String("+save");
            if (saveAfter)
                words.removeLast();
            QByteArray label = "Freezer 2|Batch 117";
            if (words.last().startsWith(QLatin1Char('|')))
                label = "Freezer 2" + words.takeLast().toLatin1();
            // "de": the step's files are written in German.
            QTranslator german;
            if (words.last() == QLatin1String("de")) {
                words.removeLast();
                QVERIFY(LoadTranslation(&german, kGerman) && QCoreApplication::installTranslator(&german));
            }
            // "A2" is logger A on its second trip.
            const QByteArray serial = words.first().startsWith(QLatin1Char('A')) ? "AB123456" : "ZZ000002";
            const quint16 trip = words.first().endsWith(QLatin1Char('2')) ? 2 : 1;
            settings.automtion = 0;
            if (words.at(1) == "auto")
                for (const QString &word : words.mid(2))
                    settings.automtion |= bits.value(word);
            const QMap<QString, QByteArray> before = files();
            Seen();
            if (words.at(1).startsWith(QLatin1String("open"))) {
                // A copy of the logger's memory file, kept in its home folder,
                // dropped onto the window and batch-exported beside itself;
                // "open-link" drops it by a path through a link to the home
                // folder, "open-bind" through a bind mount of it and
                // "open-bind-above" through one of the folder above it.
                const QString copy = App()->HomePathOf(&App()->m_loggers.at(App()->m_currentLogger))
                                     + QStringLiteral("/LOG00001.VXL");
                QFile file(copy);
                QVERIFY(file.open(QIODevice::WriteOnly) && file.write(Image(serial, 40 + 10 * n, label, trip)) > 0);
                file.close();
                QString dropped = copy;
                if (words.at(1) == QLatin1String("open-link")) {
                    const QString link = TestKit::Home() + QStringLiteral("/linked home");
                    QVERIFY(QFileInfo(link).isSymLink() || QFile::link(home, link));
                    dropped.replace(home, link);
                } else if (words.at(1).startsWith(QLatin1String("open-bind"))) {
                    const bool above = words.at(1) == QLatin1String("open-bind-above");
                    const QString folder = above ? QFileInfo(home).absolutePath() : home;
                    mount.emplace(folder, above ? boundAbove : bound);
                    if (!mount->Holds())
                        QSKIP("this system does not let the test mount a folder");
                    dropped.replace(folder, above ? boundAbove : bound);
                }
                DocumentFixture::Drop(m_window.get(), dropped);
                Pump();
                QCOMPARE(Current(), QString::fromLatin1(serial));
                App()->m_selectedLoggers = {App()->m_currentLogger};
                if (!words.contains(QStringLiteral("graph")))
                    QFile::remove(copy);
            } else {
                PlugAndSave(serial, 40 + 10 * n, label, QStringLiteral("q4Lcd"), trip);
            }
            if (QTest::currentTestFailed())
                return;
            if (words.at(1) != "auto") {
                for (const QString &word : words.mid(2)) {
                    if (word == QLatin1String("update")) {
                        m_window->on_m_pushButtonReassessmentUpdateData_clicked();
                    } else if (word == QLatin1String("swap-pdf")) {
                        // Another report put in place of the one just written,
                        // of the same size.
                        for (const QString &path : files().keys()) {
                            if (!path.endsWith(QLatin1String(".pdf")))
                                continue;
                            QByteArray bytes = ReadAll(path);
                            std::reverse(bytes.begin(), bytes.end());
                            QFile file(path);
                            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                                    && file.write(bytes) == bytes.size());
                        }
                    } else if (word == QLatin1String("graph")) {
                        m_window->ui->m_lineEditAddEditText2Graph->setText(QStringLiteral("checked"));
                        m_window->on_m_pushButtonAddEditText2Graph_clicked();
                    } else {
                        m_window->findChild<QAction *>(actions.value(word))->trigger();
                    }
                }
            }
            if (saveAfter)
                m_window->findChild<QAction *>(actions.value(QStringLiteral("save")))->trigger();
            QCoreApplication::removeTranslator(&german);
            saidNow += Said().isEmpty() ? QLatin1Char('-') : QLatin1Char('+');
            if (firstSaid.isEmpty())
                firstSaid = Said().value(0);
            const QMap<QString, QByteArray> after = files();
            // A save that says nothing has written its data file.
            const bool saves = saveAfter || words.contains(QStringLiteral("save"))
                               || words.contains(QStringLiteral("update")) || words.contains(QStringLiteral("graph"));
            if (saves && Said().isEmpty())
                QVERIFY2(after != before, qPrintable(QStringLiteral("step %1 wrote nothing").arg(steps.at(n))));
            for (auto it = after.cbegin(); it != after.cend(); ++it) {
                if (before.value(it.key()) == it.value())
                    continue;
                const QString was = owner.value(it.key(), words.first());
                QVERIFY2(was == words.first(), qPrintable(QStringLiteral("step %1 replaced %2 of logger %3")
                                                              .arg(steps.at(n), it.key(), was)));
                owner[it.key()] = words.first();
                if (!german.isEmpty() && it.key().endsWith(QLatin1String(".txt")))
                    QVERIFY(!it.value().contains("Serial Number:"));
            }
        }
        QCOMPARE(saidNow, said);
        QCOMPARE(firstSaid, QString(first)
                                .replace(QLatin1Char('~'), home)
                                .replace(QLatin1Char('@'), TestKit::Home() + QStringLiteral("/linked home"))
                                .replace(QLatin1Char('='), bound)
                                .replace(QLatin1Char('^'), boundAbove));
    }

    // A logger's head rows name it whatever its description holds (separators,
    // quotes, tabs, line breaks): read again, it replaces its own files without
    // a word; another logger, whose serial number begins or extends its own,
    // replaces none of them.
    void aLoggerIsKnownByItsHeadRowsWhateverTheyHold_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<bool>("replaced");

        const QString mu = QStringLiteral("q4LcdMu");
        QTest::newRow("separators") << mu << QByteArray("Freezer 2|Batch 117|a;b,c d") << QByteArray("AB123456")
                                    << true;
        QTest::newRow("quotes") << mu << QByteArray("Freezer 2|Batch 117|\"C\" 5\"") << QByteArray("AB123456")
                                << true;
        QTest::newRow("a tab") << mu << QByteArray("Freezer 2|Batch 117|a\tb") << QByteArray("AB123456") << true;
        QTest::newRow("a formula") << mu << QByteArray("=1+2|Batch 117") << QByteArray("AB123456") << true;
        QTest::newRow("a new line") << mu << QByteArray("Freezer 2|Batch 117|a\nb") << QByteArray("AB123456")
                                    << true;
        QTest::newRow("a carriage return and new line")
            << mu << QByteArray("Freezer 2|Batch 117|a\r\nb") << QByteArray("AB123456") << true;
        QTest::newRow("a carriage return alone")
            << mu << QByteArray("Freezer 2|Batch 117|a\rb") << QByteArray("AB123456") << true;
        QTest::newRow("new lines, another logger")
            << mu << QByteArray("Freezer 2|Batch 117|a\n\nb") << QByteArray("ZZ000002") << false;
        QTest::newRow("another logger, its serial number a part of the first's")
            << QStringLiteral("q4Lcd") << QByteArray("Freezer 2|Batch 117") << QByteArray("AB12345") << false;
        QTest::newRow("another logger, its serial number beginning with the first's")
            << QStringLiteral("q4Lcd") << QByteArray("Freezer 2|Batch 117") << QByteArray("AB1234567") << false;
        QTest::newRow("another q4LcdMu logger, its serial number a part of the first's")
            << mu << QByteArray("Freezer 2|Batch 117") << QByteArray("AB12345") << false;
    }
    void aLoggerIsKnownByItsHeadRowsWhateverTheyHold()
    {
        QFETCH(QString, family);
        QFETCH(QByteArray, description);
        QFETCH(QByteArray, second);
        QFETCH(bool, replaced);
        settingStruct &settings = App()->m_settings;
        settings.automtion = Automation::SaveText | Automation::SaveCsv | Automation::SavePdf;
        const QString group = QString::fromUtf8(description.left(description.indexOf('|')));
        const QString base = settings.HomePath + QLatin1Char('/') + group + QStringLiteral("/Batch 117");
        PlugAndSave("AB123456", 40, description, family);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QMap<QString, QByteArray> before;
        for (const QString &extension : Exports) {
            before[extension] = ReadAll(base + extension);
            QVERIFY2(!before[extension].isEmpty(), qPrintable(extension));
        }
        if (family != QLatin1String("q4Lcd"))
            QVERIFY(before.value(QStringLiteral(".txt")).contains("Batch 117"));
        PlugAndSave(second, 60, description, family);
        if (QTest::currentTestFailed())
            return;
        // Another logger's files are kept, and the download saved beside them.
        QCOMPARE(Said(), QStringList());
        for (const QString &extension : Exports)
            QVERIFY2((ReadAll(base + extension) != before.value(extension)) == replaced, qPrintable(extension));
        const QString written = replaced ? base : base + DocumentNames::Stamp(Clock::Now());
        // 20.00 + 59 x 0.05
        QVERIFY(ReadAll(written + QStringLiteral(".txt")).contains("\t22.95"));
    }

    // What lies at the name of an export may be no export at all: a FIFO, a
    // folder, a link, a huge or binary file. Reading it never blocks and reads
    // only the head; nothing is written through a link, whoever's export it
    // leads to; the run says what it did not write. A file there that shows
    // nothing of this logger is kept, and the download saved beside it.
    void aFileThereThatIsNoExport_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("said");
        QTest::addColumn<bool>("textWritten");

        QTest::newRow("a FIFO") << "fifo" << true << false;
        QTest::newRow("a folder") << "folder" << true << false;
        QTest::newRow("a link to another logger's text export") << "link other" << false << false;
        QTest::newRow("a link to the same logger's text export") << "link same" << true << false;
        QTest::newRow("a link to a FIFO") << "link fifo" << true << false;
        QTest::newRow("a huge file") << "huge" << false << false;
        QTest::newRow("a binary file") << "binary" << false << false;
    }
    void aFileThereThatIsNoExport()
    {
        QFETCH(QString, kind);
        QFETCH(bool, said);
        QFETCH(bool, textWritten);
        settingStruct &settings = App()->m_settings;
        const QString folder = settings.HomePath + QStringLiteral("/Freezer 2");
        const QString text = folder + QStringLiteral("/Batch 117.txt");
        const QString elsewhere = TestKit::Home() + QStringLiteral("/elsewhere");
        QDir(elsewhere).removeRecursively();
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(elsewhere));
        // An export of the logger named, written where it leads nowhere else.
        const auto exportOf = [&](const QByteArray &serial) {
            settings.automtion = Automation::SaveText;
            PlugAndSave(serial, 20);
            const QString target = elsewhere + QLatin1Char('/') + QString::fromLatin1(serial) + QStringLiteral(".txt");
            QVERIFY(QFile::rename(text, target));
            QVERIFY(QFile::link(target, text));
        };
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(text).constData(), 0600), 0);
        } else if (kind == QLatin1String("link fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(elsewhere + QStringLiteral("/pipe")).constData(), 0600), 0);
            QVERIFY(QFile::link(elsewhere + QStringLiteral("/pipe"), text));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(text));
        } else if (kind == QLatin1String("link other")) {
            exportOf("ZZ000002");
        } else if (kind == QLatin1String("link same")) {
            exportOf("AB123456");
        } else {
            QFile file(text);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == QLatin1String("huge")) {
                QVERIFY(file.write("File Created at:\t01/06/24 12:00:00\r\nDevice Name:\t") > 0);
                QVERIFY(file.resize(qint64(3) << 30));  // sparse: three GiB of zeros
            } else {
                QByteArray bytes(4096, 0);
                for (int i = 0; i < bytes.size(); ++i)
                    bytes[i] = char(i * 37 + 11);
                QVERIFY(file.write(bytes) == bytes.size());
            }
        }
        if (QTest::currentTestFailed())
            return;
        const QFileInfo before(text);
        const QByteArray target = before.isSymLink() && before.isFile() ? ReadAll(before.symLinkTarget()) : QByteArray();
        TestKit::Prompts().Clear();
        settings.automtion = Automation::SaveText | Automation::SaveCsv | Automation::SavePdf;
        PlugAndSave("AB123456", 60);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(Said().isEmpty() != said, qPrintable(Said().join(QLatin1Char('\n'))));
        const QFileInfo after(text);
        QFile written(text);
        QCOMPARE(after.isFile() && written.open(QIODevice::ReadOnly) && written.read(1 << 16).contains("\t22.95"),
                 textWritten);
        // What is kept is as it was: the huge file, another logger's export
        // behind a link.
        QCOMPARE(after.size(), textWritten ? after.size() : before.size());
        if (said && !target.isEmpty())
            QCOMPARE(ReadAll(before.symLinkTarget()), target);
    }

    // A report the batch wrote is the logger's only while it is the file the
    // batch wrote: one put in its place since (another logger's, copied there
    // by hand) is kept when the same logger is batch-exported again, with a
    // word; one deleted since is simply written again.
    void aBatchKeepsAReportPutInThePlaceOfItsOwn_data()
    {
        QTest::addColumn<QString>("since");
        QTest::addColumn<QString>("next");  // the batch action taken next
        QTest::addColumn<bool>("kept");

        QTest::newRow("another report in its place, its report again") << "other" << "pdf" << true;
        QTest::newRow("another report in its place, its text beside it") << "other" << "text" << true;
        QTest::newRow("another report of the same size in its place, its report again") << "same size" << "pdf"
                                                                                          << true;
        QTest::newRow("its report deleted, its report again") << "deleted" << "pdf" << false;
        QTest::newRow("its report left as it was, its text beside it") << "none" << "text" << false;
    }
    void aBatchKeepsAReportPutInThePlaceOfItsOwn()
    {
        QFETCH(QString, since);
        QFETCH(QString, next);
        QFETCH(bool, kept);
        const QString base = App()->m_settings.HomePath + QStringLiteral("/Freezer 2/LOG00001");
        const QString report = base + QStringLiteral(".pdf");
        PlugAndSave("AB123456", 40);
        if (QTest::currentTestFailed())
            return;
        App()->m_selectedLoggers = {App()->m_currentLogger};
        m_window->findChild<QAction *>(QStringLiteral("m_actionExportBatchPdf"))->trigger();
        QVERIFY(ReadAll(report).startsWith("%PDF"));
        QByteArray other = "%PDF-1.4\n% the report of logger ZZ000002\n";
        if (since == QLatin1String("same size")) {
            // Its bytes with one changed near the end: the size alone tells nothing.
            other = ReadAll(report);
            other[other.size() - 8] = char(other.at(other.size() - 8) ^ 0x20);
        }
        if (since == QLatin1String("other") || since == QLatin1String("same size")) {
            QFile file(report);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(other) == other.size());
        } else if (since == QLatin1String("deleted")) {
            QVERIFY(QFile::remove(report));
        }
        TestKit::Prompts().Clear();
        m_window->findChild<QAction *>(next == QLatin1String("pdf") ? QStringLiteral("m_actionExportBatchPdf")
                                                                    : QStringLiteral("m_actionExportBatchText"))
            ->trigger();
        const QString written = base + (next == QLatin1String("pdf") ? QStringLiteral(".pdf") : QStringLiteral(".txt"));
        if (kept) {
            QCOMPARE(ReadAll(report), other);
            QVERIFY(!QFileInfo::exists(base + QStringLiteral(".txt")));
            QCOMPARE(TestKit::Prompts().Texts().value(0),
                     written + (next == QLatin1String("pdf")
                                    ? QStringLiteral(" was not written: the file there may be another logger's, and is kept")
                                    : QStringLiteral(" was not written: LOG00001.pdf beside it may be another logger's, "
                                                     "and is kept")));
        } else {
            QCOMPARE(TestKit::Prompts().Texts(), QStringList());
            QVERIFY(ReadAll(report).startsWith("%PDF") && ReadAll(report) != other);
            QVERIFY(QFileInfo(written).isFile());
        }
    }

    // A logger recording while plugged is read again from its volume into the
    // same record, also after it was restarted for a new trip (by its button):
    // the files Export Batch wrote for the earlier trip hold that trip, the
    // only copy once the logger records anew, and are kept; the same trip read
    // again with more readings replaces them.
    void aBatchKeepsTheFilesOfATripBeforeARestart_data()
    {
        QTest::addColumn<QStringList>("before");  // batch actions before the restart
        QTest::addColumn<QString>("after");       // the batch action after it
        QTest::addColumn<int>("trip");            // the trip the logger then records
        QTest::addColumn<QByteArray>("serial");   // the serial number it then holds
        QTest::addColumn<QString>("kept");        // the file refused; none when written

        const QStringList both{"text", "pdf"};
        const QByteArray own("AB123456");
        QTest::newRow("its text, a new trip, its text again") << QStringList{"text"} << "text" << 2 << own << ".txt";
        QTest::newRow("its report, a new trip, its report again")
            << QStringList{"pdf"} << "pdf" << 2 << own << ".pdf";
        QTest::newRow("its text and report, a new trip, its report again") << both << "pdf" << 2 << own << ".pdf";
        QTest::newRow("its text and report, a new trip, its text again") << both << "text" << 2 << own << ".txt";
        QTest::newRow("its report, another serial number written into the logger, its report again")
            << QStringList{"pdf"} << "pdf" << 1 << QByteArray("ZZ000002") << ".pdf";
        QTest::newRow("its text and report, the same trip read again, its report")
            << both << "pdf" << 1 << own << QString();
        QTest::newRow("its report, the same trip read again, its report")
            << QStringList{"pdf"} << "pdf" << 1 << own << QString();
    }
    void aBatchKeepsTheFilesOfATripBeforeARestart()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, after);
        QFETCH(int, trip);
        QFETCH(QByteArray, serial);
        QFETCH(QString, kept);
        settingStruct &settings = App()->m_settings;
        settings.subFolder = 0;
        const QString base = settings.HomePath + QStringLiteral("/LOG00001");
        const QMap<QString, QString> actions{{"text", "m_actionExportBatchText"}, {"pdf", "m_actionExportBatchPdf"}};
        // A logger plugged while recording its first trip.
        m_volume = m_volumes->Plug(QStringLiteral("q4Lcd"));
        m_volume->Write(QStringLiteral("LOG00001.VXL"), Image("AB123456", 40, "Freezer 2|Batch 117", 1, true));
        for (int tick = 0; tick < 3 && Current().isEmpty(); ++tick)
            Tick();
        QCOMPARE(Current(), QStringLiteral("AB123456"));
        Pump();
        const quint64 record = App()->m_loggers.at(App()->m_currentLogger).recordId;
        for (const QString &action : before)
            m_window->findChild<QAction *>(actions.value(action))->trigger();
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QMap<QString, QByteArray> written;
        for (const QString &extension : {QStringLiteral(".txt"), QStringLiteral(".pdf")})
            written[extension] = ReadAll(base + extension);

        // The logger records on, the same trip or a new one, or holds the
        // serial number written into it: the tick's reload reads it into the
        // same record.
        m_volume->Write(QStringLiteral("LOG00001.VXL"),
                        Image(serial, trip == 1 ? 50 : 5, "Freezer 2|Batch 117", quint16(trip), true));
        settings.automtion = Automation::AutoReload;
        const auto count = [this]() { return App()->m_loggers.at(App()->m_currentLogger).m_driver->RecordCountField(); };
        for (int tick = 0; tick < 30 && count() != (trip == 1 ? 50 : 5); ++tick)
            Tick();
        Pump();
        QCOMPARE(App()->m_loggers.at(App()->m_currentLogger).recordId, record);
        QCOMPARE(App()->m_loggers.at(App()->m_currentLogger).m_driver->TripNumber(), trip);
        QCOMPARE(App()->m_loggers.at(App()->m_currentLogger).m_driver->SerialNumber(), QString::fromLatin1(serial));
        QCOMPARE(count(), trip == 1 ? 50 : 5);

        TestKit::Prompts().Clear();
        App()->m_selectedLoggers = {App()->m_currentLogger};
        m_window->findChild<QAction *>(actions.value(after))->trigger();
        const QString extension = after == QLatin1String("pdf") ? QStringLiteral(".pdf") : QStringLiteral(".txt");
        if (kept.isEmpty()) {
            QCOMPARE(TestKit::Prompts().Texts(), QStringList());
            QVERIFY(ReadAll(base + extension) != written.value(extension));
            return;
        }
        for (auto it = written.cbegin(); it != written.cend(); ++it)
            QVERIFY2(ReadAll(base + it.key()) == it.value(), qPrintable(it.key()));
        const QString line =
            base + kept + QStringLiteral(" was not written: the file there may be another logger's, and is kept");
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{line});
        QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"))->text(), line);
    }

    // A file at the data file's name that cannot be read as one (cut short,
    // damaged, of no data) may be what is left of another logger's recording:
    // a run of that name keeps it and writes nothing, automatic saving and
    // Export Batch alike, and says so.
    void aDataFileThatCannotBeReadIsKept_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QByteArray>("owner");   // the logger whose data file it was
        QTest::addColumn<QString>("way");        // how the next logger is written: "auto", "batch", "save" or
                                                 // "update" (Save and Update Data)
        QTest::addColumn<QString>("said");       // after the path

        const QString mayBe = QStringLiteral(".vxl was not written: the file there may be another logger's, and is kept");
        const QString beside =
            QStringLiteral(".txt was not written: LOG00001.vxl beside it may be another logger's, and is kept");
        QTest::newRow("another logger's data file cut short") << "cut" << QByteArray("ZZ000002") << "auto" << mayBe;
        QTest::newRow("a file of no data at its name") << "garbage" << QByteArray("ZZ000002") << "auto" << mayBe;
        QTest::newRow("an empty file at its name") << "empty" << QByteArray("ZZ000002") << "auto" << mayBe;
        QTest::newRow("its own data file cut short") << "cut" << QByteArray("AB123456") << "auto" << mayBe;
        QTest::newRow("Export Batch beside another logger's data file cut short")
            << "cut" << QByteArray("ZZ000002") << "batch" << beside;
        QTest::newRow("Save over another logger's data file cut short")
            << "cut" << QByteArray("ZZ000002") << "save" << mayBe;
        QTest::newRow("Save over a file of no data at its name")
            << "garbage" << QByteArray("ZZ000002") << "save" << mayBe;
        QTest::newRow("Save and Update Data over another logger's data file cut short")
            << "cut" << QByteArray("ZZ000002") << "update" << mayBe;
    }
    void aDataFileThatCannotBeReadIsKept()
    {
        QFETCH(QString, damage);
        QFETCH(QByteArray, owner);
        QFETCH(QString, way);
        QFETCH(QString, said);
        settingStruct &settings = App()->m_settings;
        const QString base = settings.HomePath + QStringLiteral("/Freezer 2/LOG00001");
        settings.automtion = Automation::SaveData;
        PlugAndSave(owner, 40, "Freezer 2|LOG00001");
        if (QTest::currentTestFailed())
            return;
        QByteArray data = ReadAll(base + QStringLiteral(".vxl"));
        QVERIFY(data.startsWith('\xAA'));
        if (damage == QLatin1String("cut"))
            data.truncate(data.size() / 2);
        else if (damage == QLatin1String("empty"))
            data.clear();
        else
            data.fill('x');
        QFile file(base + QStringLiteral(".vxl"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size());
        file.close();

        TestKit::Prompts().Clear();
        settings.automtion = way == QLatin1String("auto") ? Automation::SaveData | Automation::SaveText : 0;
        PlugAndSave("AB123456", 60, "Freezer 2|LOG00001");
        if (QTest::currentTestFailed())
            return;
        if (way == QLatin1String("batch")) {
            App()->m_selectedLoggers = {App()->m_currentLogger};
            m_window->findChild<QAction *>(QStringLiteral("m_actionExportBatchText"))->trigger();
        } else if (way == QLatin1String("save")) {
            m_window->findChild<QAction *>(QStringLiteral("m_actionSave"))->trigger();
        } else if (way == QLatin1String("update")) {
            m_window->on_m_pushButtonReassessmentUpdateData_clicked();
        }
        QCOMPARE(ReadAll(base + QStringLiteral(".vxl")), data);
        QVERIFY(!QFileInfo::exists(base + QStringLiteral(".txt")));
        // Automatic saving asks nobody and keeps the download beside it;
        // Export Batch and Save say why in a box.
        if (way == QLatin1String("auto")) {
            QCOMPARE(Said(), QStringList());
            const QString beside = base + DocumentNames::Stamp(Clock::Now());
            QVERIFY(ReadAll(beside + QStringLiteral(".vxl")).startsWith('\xAA'));
            QVERIFY(ReadAll(beside + QStringLiteral(".txt")).contains("\t22.95"));
            return;
        }
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{base + said});
    }

    // Two loggers plugged at once whose memory files share a name, both
    // selected: Export Batch writes the first one's files, keeps them from the
    // second, and writes the first one's again the next time.
    void aBatchOfTwoPluggedLoggersOfOneNameWritesTheFirsts_data()
    {
        QTest::addColumn<bool>("muFirst");  // the q4LcdMu logger selected first
        QTest::newRow("q4Lcd logger first") << false;
        QTest::newRow("q4LcdMu logger first") << true;
    }
    void aBatchOfTwoPluggedLoggersOfOneNameWritesTheFirsts()
    {
        QFETCH(bool, muFirst);
        const QString base = App()->m_settings.HomePath + QStringLiteral("/Freezer 2/LOG00001");
        PlugAndSave("AB123456", 40);
        if (QTest::currentTestFailed())
            return;
        const int lcd = App()->m_currentLogger;
        FakeVolume mu = m_volumes->Plug(QStringLiteral("q4LcdMu"));
        mu.Write(QStringLiteral("LOG00001.VXL"), MuImage("ZZ000002", 30, "Freezer 2|Batch 117"));
        for (int tick = 0; tick < 3 && Current() != QLatin1String("ZZ000002"); ++tick)
            Tick();
        QCOMPARE(Current(), QStringLiteral("ZZ000002"));
        Pump();
        const int second = App()->m_currentLogger;
        QCOMPARE(App()->m_loggers.size(), 2);
        const QByteArray first = muFirst ? "ZZ000002" : "AB123456";
        const QByteArray other = muFirst ? "AB123456" : "ZZ000002";
        for (int round = 0; round < 2; ++round) {
            for (const QString &kind : {QStringLiteral("Text"), QStringLiteral("Pdf")}) {
                TestKit::Prompts().Clear();
                App()->m_selectedLoggers = muFirst ? QList<int>{second, lcd} : QList<int>{lcd, second};
                m_window->findChild<QAction *>(QStringLiteral("m_actionExportBatch") + kind)->trigger();
                const QString path = base + (kind == QLatin1String("Text") ? QStringLiteral(".txt") : QStringLiteral(".pdf"));
                QCOMPARE(TestKit::Prompts().Texts(),
                         QStringList{path + QStringLiteral(" was not written: the file there may be another "
                                                           "logger's, and is kept")});
            }
            const QByteArray text = ReadAll(base + QStringLiteral(".txt"));
            QVERIFY(text.contains(first) && !text.contains(other));
            QVERIFY(ReadAll(base + QStringLiteral(".pdf")).startsWith("%PDF"));
        }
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
