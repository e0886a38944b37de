// Logger documents when the disk says no or the logger leaves: a read-only
// folder, a write that fails part-way, a full or a read-only file system, a
// disk that does not confirm the written bytes (a failing sync) gives
// the warning box for Save, Save As and the exports, naming the system's own
// reason, and leaves the earlier file as it was; a failing writer in a
// batch stops nothing; a logger unplugged while its files are being written
// still gets every file, made from the record in memory.
#include "kit/failat.h"
#include "kit/fakevolume.h"
#include "kit/filesizelimit.h"
#include "kit/readonlypath.h"
#include "kit/smallvolume.h"
#include "kit/volumefault.h"
#include "kit/testmain.h"
#include "loggers/q4lcdimage.h"
#include "reports/pdfcheck.h"
#include "window/documentfixture.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "window/familyconfigure.h"
#include "window/familyrows.h"

#include "app/notsavedlist.h"
#include "documents/documentnames.h"
#include "loggers/common/cloggerdriver.h"
#include "platform/clock.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStatusBar>

#include <algorithm>
#include <cerrno>
#include <cstring>


using namespace WindowFixture;

namespace {

const QByteArray kEarlier("the earlier file\n");

// How a row makes the write fail.
// Refused: one call of the save (write, sync, rename) answered with an error.
enum Failure { ReadOnlyFolder, SizeLimit, FullVolume, ReadOnlyVolume, Refused };

QString SystemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A recording of the family longer than a file's write buffer: its data file
// reaches the disk while it is still being written, not at its end.
QByteArray LongRecording(const QString &family)
{
    constexpr int kReadings = 12000;
    if (family == QLatin1String("q4Lcd"))
        return Q4LcdImage::Header(QList<quint16>(kReadings, 2400));
    if (family == QLatin1String("uTote"))
        return UToteImage::Memory(UToteImage::Internal(QList<int>(kReadings / 2, 2400))).U16LE(66, kReadings);
    if (family == QLatin1String("q4LcdMu"))
        return Q4LcdMuImage::Header(QList<quint16>(kReadings, 2400));
    return Q4MuImage::Header(Q4MuImage::T14(QList<int>(kReadings, 2400)));
}

}  // namespace

class TestDocumentFailures : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    QString Out() const { return App()->m_settings.HomePath; }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }
    static QString PathOf(const QString &name) { return DocumentFixture::PathOf(name); }
    static QList<quint16> Readings(int count) { return DocumentFixture::Readings(count); }
    static QString WriteQ4LcdFile(const QString &name) { return DocumentFixture::WriteQ4LcdFile(name); }
    static void WriteEarlier(const QString &path, const QByteArray &bytes = kEarlier)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }
    static QByteArray Contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Lines of an export that hold a reading: its date and time are fields of
    // their own (tab or ";" apart).
    static int ReadingLines(const QString &path)
    {
        static const QRegularExpression reading(QStringLiteral("[\t;]05/03/2024[\t;]\\d\\d:\\d\\d:\\d\\d"));
        int count = 0;
        for (const QByteArray &line : Contents(path).split('\n'))
            count += reading.match(QString::fromLatin1(line)).hasMatch() ? 1 : 0;
        return count;
    }
    // A q4Lcd logger of 30 readings on a fake volume, read by the tick.
    void PlugAndRead(const FakeVolume &volume)
    {
        volume.Write(QStringLiteral("LOG00001.VXL"), Q4LcdImage::Header(Readings(30)));
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        QVERIFY(App()->m_loggers.first().connected);
    }
    // The volume goes away right after the first file the window announces.
    void UnplugAfterFirstMessage(const FakeVolume &volume)
    {
        connect(m_window->statusBar(), &QStatusBar::messageChanged, m_window.get(),
                [volume](const QString &text) {
                    if (!text.isEmpty())
                        volume.Unplug();
                });
    }
    void Run(const QString &output, const QString &target)
    {
        if (output.startsWith(QLatin1String("saveAs"))) {
            TestKit::Prompts().AnswerFile(target);
            m_window->ui->m_actionSave_As->trigger();
        } else if (output == QLatin1String("save")) {
            m_window->ui->m_actionSave->trigger();
        } else if (output == QLatin1String("text")) {
            m_window->ui->m_actionSaveTextFile->trigger();
        } else if (output == QLatin1String("excel")) {
            m_window->ui->m_actionSaveExcelFile->trigger();
        } else {
            m_window->ui->m_actionSavePdfFile->trigger();
        }
    }

private slots:
    void initTestCase() { DocumentFixture::FixClock(); }
    void cleanupTestCase() { Clock::Reset(); }
    void init()
    {
        m_window = DocumentFixture::MakeWindow();
        App()->m_settings.dataStatus = 0x01 | 0x08;
        App()->m_settings.csvSepIndex = 1;
        App()->m_settings.csvDecIndex = 0;
    }
    void cleanup()
    {
        m_window.reset();
        for (const char *folder : {"out", "src", "batch"})
            QDir(PathOf(QLatin1String(folder))).removeRecursively();
        // A row whose automatic saving failed leaves its list of files not
        // written, which the next start shows; every row starts without one.
        QFile::remove(NotSavedList::Path());
    }

    void aFailedWriteKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("call");   // the call refused
        QTest::addColumn<QString>("error");  // and its answer
        const struct {
            const char *output;
            const char *name;
        } outputs[] = {{"save", "AB123456_0001.vxl"},
                       {"saveAs.vxl", "as.vxl"},
                       {"saveAs.txt", "as.txt"},
                       {"saveAs.csv", "as.csv"},
                       {"saveAs.pdf", "as.pdf"},
                       {"text", "AB123456_20240601_120000.txt"},
                       {"excel", "AB123456_20240601_120000.csv"},
                       {"pdf", "AB123456_20240601_120000.pdf"}};
        for (const auto &o : outputs) {
            const QString none;
            QTest::addRow("%s, read-only folder", o.output) << o.output << o.name << int(ReadOnlyFolder) << none << none;
            QTest::addRow("%s, write fails", o.output) << o.output << o.name << int(SizeLimit) << none << none;
            QTest::addRow("%s, full file system", o.output) << o.output << o.name << int(FullVolume) << none << none;
            QTest::addRow("%s, read-only file system", o.output)
                << o.output << o.name << int(ReadOnlyVolume) << none << none;
            for (const char *call : {"write", "sync", "rename"})
                for (const char *error : {"EIO", "ENOSPC", "EROFS"})
                    QTest::addRow("%s, %s refused, %s", o.output, call, error)
                        << o.output << o.name << int(Refused) << QString::fromLatin1(call) << QString::fromLatin1(error);
        }
    }
    void aFailedWriteKeepsTheEarlierFile()
    {
        QFETCH(QString, output);
        QFETCH(QString, name);
        QFETCH(int, failure);
        QFETCH(QString, call);
        QFETCH(QString, error);
        const QString source = WriteQ4LcdFile(QStringLiteral("src/src.vxl"));
        m_window->LoadFile({source});
        Pump();
        App()->m_selectedLoggers = {0};
        const QString target = Out() + QLatin1Char('/') + name;
        std::unique_ptr<SmallVolume> volume;
        if (failure == FullVolume || failure == ReadOnlyVolume) {
            volume = std::make_unique<SmallVolume>(Out());
            if (!volume->Holds())
                QSKIP("this system does not let the test mount a file system");
        }
        // Save replaces only a data file of the same recording: there, its
        // earlier save.
        const QByteArray earlier = output == QLatin1String("save") ? Contents(source) : kEarlier;
        QVERIFY(!earlier.isEmpty());
        WriteEarlier(target, earlier);
        // The reasons the system gives for each: the box names the one it got.
        QStringList reasons;
        {
            std::unique_ptr<ReadOnlyPath> folder;
            std::unique_ptr<FileSizeLimit> limit;
            std::unique_ptr<FailAt::Fault> fault;
            if (failure == ReadOnlyFolder) {
                folder = std::make_unique<ReadOnlyPath>(Out());
                if (!folder->Holds())
                    QSKIP("this system cannot make a folder read-only");
                reasons << SystemText(EACCES) << SystemText(EPERM);
            } else if (failure == SizeLimit) {
                limit = std::make_unique<FileSizeLimit>(8);
                reasons << SystemText(EFBIG);
            } else if (failure == Refused) {
                fault = std::make_unique<FailAt::Fault>(Out(), call, QStringLiteral("every"), error);
                QVERIFY(fault->Armed());
                reasons << SystemText(error == QLatin1String("ENOSPC") ? ENOSPC
                                      : error == QLatin1String("EROFS") ? EROFS
                                                                        : EIO);
            } else if (failure == FullVolume) {
                QVERIFY(volume->Fill());
                reasons << SystemText(ENOSPC);
            } else {
                QVERIFY(volume->MakeReadOnly());
                reasons << SystemText(EROFS);
            }
            Run(output, target);
        }
        const QStringList said = TestKit::Prompts().Texts();
        QCOMPARE(said.size(), 1);
        const QString prefix = target + QStringLiteral(" was not written: ");
        QVERIFY2(said.first().startsWith(prefix), qPrintable(said.first()));
        QVERIFY2(std::any_of(reasons.cbegin(), reasons.cend(),
                             [&said](const QString &reason) { return said.first().endsWith(reason); }),
                 qPrintable(said.first()));
        QCOMPARE(Contents(target), earlier);
        // No half-written file or scratch copy is left beside it.
        QCOMPARE(QDir(Out()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        QVERIFY(!m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Saved:")));
        QCOMPARE(App()->m_loggers.first().loggerPath, source);
        QVERIFY(TestKit::OpenedUrls().isEmpty());
    }

    // Save As of a long recording of each family onto a disk that refuses
    // its writes: the box names the file and the system's reason, whichever
    // of the data file's writes the disk refused, and nothing is left there.
    void aLongRecordingNotSavedNamesTheReason_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("error");
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"})
            for (const char *error : {"EIO", "ENOSPC"})
                QTest::addRow("%s, %s", family, error) << QString::fromLatin1(family) << QString::fromLatin1(error);
    }
    void aLongRecordingNotSavedNamesTheReason()
    {
        QFETCH(QString, family);
        QFETCH(QString, error);
        const QString source = PathOf(QStringLiteral("src/long.vxl"));
        QVERIFY(QDir().mkpath(QFileInfo(source).path()));
        QVERIFY(FamilyRows::RowOf(family).family.save(LongRecording(family), source));
        QVERIFY(QFileInfo(source).size() > 20000);
        m_window->LoadFile({source});
        Pump();
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_selectedLoggers = {0};
        const QString target = Out() + QStringLiteral("/as.vxl");
        {
            FailAt::Fault fault(Out(), QStringLiteral("write"), QStringLiteral("every"), error);
            QVERIFY(fault.Armed());
            Run(QStringLiteral("saveAs.vxl"), target);
        }
        const QStringList said = TestKit::Prompts().Texts();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().startsWith(target + QStringLiteral(" was not written: ")), qPrintable(said.first()));
        QVERIFY2(said.first().endsWith(SystemText(error == QLatin1String("EIO") ? EIO : ENOSPC)),
                 qPrintable(said.first()));
        QCOMPARE(QDir(Out()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A batch writer that fails stops nothing: the next document is still
    // exported, and the file not written is said.
    void aFailingBatchWriterStopsNothing()
    {
        const QString locked = WriteQ4LcdFile(QStringLiteral("batch/locked/a.vxl"));
        const QString open = WriteQ4LcdFile(QStringLiteral("batch/open/b.vxl"));
        m_window->LoadFile({locked, open});
        Pump();
        App()->m_selectedLoggers = {0, 1};
        {
            ReadOnlyPath folder(QFileInfo(locked).path());
            if (!folder.Holds())
                QSKIP("this system cannot make a folder read-only");
            m_window->ui->m_actionExportBatchText->trigger();
            m_window->ui->m_actionExportBatchPdf->trigger();
        }
        const QStringList said = TestKit::Prompts().Texts();
        QCOMPARE(said.size(), 2);
        QVERIFY2(said.at(0).startsWith(PathOf(QStringLiteral("batch/locked/a.txt"))), qPrintable(said.at(0)));
        QVERIFY2(said.at(1).startsWith(PathOf(QStringLiteral("batch/locked/a.pdf"))), qPrintable(said.at(1)));
        QCOMPARE(QDir(QFileInfo(locked).path()).entryList(QDir::Files), QStringList{"a.vxl"});
        QVERIFY(QFile::exists(PathOf(QStringLiteral("batch/open/b.txt"))));
        QVERIFY(QFile::exists(PathOf(QStringLiteral("batch/open/b.pdf"))));
        if (PdfCheck::HaveTool(QStringLiteral("qpdf"))) {
            int code = -1;
            const QString report = PathOf(QStringLiteral("batch/open/b.pdf"));
            PdfCheck::Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), report}, &code);
            QCOMPARE(code, 0);
        }
        // The status bar ends on the file that was not written, not on "Saved:".
        const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        QVERIFY(failure && failure->isVisibleTo(m_window.get()));
        QVERIFY2(failure->text().startsWith(PathOf(QStringLiteral("batch/locked/a.pdf"))), qPrintable(failure->text()));
        QCOMPARE(App()->m_selectedLoggers, (QList<int>{0, 1}));
    }

    // A fake download with every automatic file asked for; the logger is
    // unplugged once the data file is written: the other four still come, from
    // the record in memory.
    void automaticSavingGoesOnAfterTheLoggerLeft()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        App()->m_settings.automtion = 0x0002 | 0x0004 | 0x0008 | 0x0010 | 0x0020;
        PlugAndRead(volume);
        UnplugAfterFirstMessage(volume);
        Pump();
        QVERIFY(!volume.IsPlugged());
        const QString base = Out() + QStringLiteral("/AB123456_0001");
        QCOMPARE(m_window->statusBar()->currentMessage(),
                 QStringLiteral("Files have successfully been saved:") + base + QStringLiteral(".vxl"));
        QStringList written = QDir(Out()).entryList(QDir::Files);
        written.sort();
        QCOMPARE(written, (QStringList{"AB123456_0001.csv", "AB123456_0001.jpg", "AB123456_0001.pdf",
                                       "AB123456_0001.txt", "AB123456_0001.vxl"}));
        // The text export holds the 30 readings, one line each after the titles.
        QCOMPARE(ReadingLines(base + QStringLiteral(".txt")), 30);
        QImageReader picture(base + QStringLiteral(".jpg"));
        QCOMPARE(picture.size(), QSize(1024, 768));
        if (PdfCheck::HaveTool(QStringLiteral("qpdf"))) {
            int code = -1;
            PdfCheck::Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), base + QStringLiteral(".pdf")}, &code);
            QCOMPARE(code, 0);
        }
        // The data file is the recording as read.
        m_window->LoadFile({base + QStringLiteral(".vxl")});
        QCOMPARE(App()->m_loggers.last().dataY.value(0).size(), 30);
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
    }

    // A download while the disk is full: no file of the run replaces the one
    // of the earlier download, and each file not written is said.
    void automaticSavingOnAFullDiskKeepsTheEarlierFiles()
    {
        FakeVolumes volumes;
        App()->m_settings.automtion = 0x0002 | 0x0004 | 0x0008 | 0x0010 | 0x0020;
        PlugAndRead(volumes.Plug(QStringLiteral("q4Lcd")));
        const QString base = Out() + QStringLiteral("/AB123456_0001");
        const QStringList extensions{".vxl", ".txt", ".csv", ".pdf", ".jpg"};
        for (const QString &extension : extensions)
            WriteEarlier(base + extension);
        // The earlier download's data file: the same trip, read when it held
        // fewer readings. It shows the files of that name to be this
        // recording's, so the run goes on to write them.
        const QString earlierData =
            DocumentFixture::WriteQ4LcdFile(QStringLiteral("out/AB123456_0001.vxl"), 20);
        QCOMPARE(earlierData, base + QStringLiteral(".vxl"));
        const QByteArray earlierDataBytes = Contents(earlierData);
        QVERIFY(!earlierDataBytes.isEmpty());
        {
            FileSizeLimit full(8);
            Pump();
        }
        for (const QString &extension : extensions)
            QVERIFY2(Contents(base + extension)
                         == (extension == QLatin1String(".vxl") ? earlierDataBytes : kEarlier),
                     qPrintable(extension));
        QCOMPARE(QDir(Out()).entryList(QDir::Files | QDir::Hidden).size(), extensions.size());
        // Said in the status bar, no box waits for anybody.
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        QVERIFY(failure && !failure->isHidden());
        const QStringList lines = failure->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), extensions.size());
        for (int i = 0; i < extensions.size(); ++i)
            QVERIFY2(lines.at(i).startsWith(base + extensions.at(i) + QStringLiteral(" was not written")),
                     qPrintable(lines.at(i)));
        QVERIFY(!m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Files have")));
    }

    // The exports of a logger unplugged after the first of them: each is
    // written from the record in memory.
    void exportsGoOnAfterTheLoggerLeft_data()
    {
        QTest::addColumn<QString>("first");
        QTest::newRow("after Save Text") << "text";
        QTest::newRow("after Save PDF") << "pdf";
        QTest::newRow("after Save") << "save";
    }
    void exportsGoOnAfterTheLoggerLeft()
    {
        QFETCH(QString, first);
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        PlugAndRead(volume);
        Pump();
        App()->m_selectedLoggers = {0};
        UnplugAfterFirstMessage(volume);
        Run(first, QString());
        QVERIFY(!volume.IsPlugged());
        for (const char *output : {"text", "excel", "pdf", "save"})
            Run(QLatin1String(output), QString());
        const QString stamped = Out() + QStringLiteral("/AB123456_20240601_120000");
        for (const QString &file : {stamped + QStringLiteral(".txt"), stamped + QStringLiteral(".csv"),
                                    stamped + QStringLiteral(".pdf"), Out() + QStringLiteral("/AB123456_0001.vxl")})
            QVERIFY2(QFile::exists(file), qPrintable(file));
        QCOMPARE(ReadingLines(stamped + QStringLiteral(".csv")), 30);
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QCOMPARE(m_window->statusBar()->currentMessage(),
                 QStringLiteral("Saved:") + Out() + QStringLiteral("/AB123456_0001.vxl"));
    }

    // Save As onto a logger's volume, or Save and the exports with the home
    // folder on it: a box says the volume is not written, every file there
    // stays as it was and the logger keeps its memory file.
    void nothingIsWrittenOntoALoggerVolume_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("name");  // Save As: the name chosen on the volume
        QTest::newRow("Save As over the memory file") << "saveAs" << "LOG00001.vxl";
        QTest::newRow("Save As a data file beside it") << "saveAs" << "copy.vxl";
        QTest::newRow("Save As text") << "saveAs" << "LOG00001.txt";
        QTest::newRow("Save As CSV") << "saveAs" << "LOG00001.csv";
        QTest::newRow("Save As PDF") << "saveAs" << "LOG00001.pdf";
        QTest::newRow("Save") << "save" << "";
        QTest::newRow("Save Text") << "text" << "";
        QTest::newRow("Save Excel") << "excel" << "";
        QTest::newRow("Save PDF") << "pdf" << "";
    }
    void nothingIsWrittenOntoALoggerVolume()
    {
        QFETCH(QString, output);
        QFETCH(QString, name);
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        PlugAndRead(volume);
        Pump();
        App()->m_selectedLoggers = {0};
        const QString memory = App()->m_loggers.first().loggerPath;
        if (name.isEmpty())
            App()->m_settings.HomePath = volume.Path().chopped(1);
        const QMap<QString, QByteArray> before = volumes.Snapshot();
        Run(output, name.isEmpty() ? QString() : volume.FilePath(name));
        QCOMPARE(volumes.Snapshot(), before);
        const QStringList messages = TestKit::Prompts().Texts();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(QStringLiteral("A logger's own volume is not written: ") + volume.Path()),
                 qPrintable(messages.first()));
        QCOMPARE(App()->m_loggers.first().loggerPath, memory);
        QVERIFY(!m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Saved:")));
    }

    // "Save and Update Data" of the reassessment panel on a disk that refuses
    // the document's data file: either the first save, before the recording is
    // read again, or the second one, with the configuration tab's header. A box
    // names the file and the system's reason, the bar stays short of done, and
    // what stands on the disk is whole: nothing, or the file the first save
    // wrote, which opens with the whole recording and the range.
    void reassessmentOnARefusingDisk_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("second");  // the first save goes through
        for (const char *family : {"q4Mu", "q4LcdMu"}) {
            for (const char *call : {"write", "sync", "rename"})
                for (const char *error : {"EIO", "ENOSPC", "EROFS"})
                    QTest::addRow("%s, %s refused, %s", family, call, error)
                        << QString::fromLatin1(family) << QString::fromLatin1(call) << QString::fromLatin1(error)
                        << false;
            for (const char *call : {"write", "rename"})
                QTest::addRow("%s, second save, %s refused, EIO", family, call)
                    << QString::fromLatin1(family) << QString::fromLatin1(call) << QStringLiteral("EIO") << true;
        }
    }
    void reassessmentOnARefusingDisk()
    {
        QFETCH(QString, family);
        QFETCH(QString, call);
        QFETCH(QString, error);
        QFETCH(bool, second);
        constexpr int kReadings = 40;
        const QString source = PathOf(QStringLiteral("src/doc.vxl"));
        QVERIFY(QDir().mkpath(QFileInfo(source).path()));
        const QByteArray image = family == QLatin1String("q4Mu")
                                     ? QByteArray(Q4MuImage::Header(Q4MuImage::T14(QList<int>(kReadings, 2400))))
                                     : QByteArray(Q4LcdMuImage::Header(QList<quint16>(kReadings, 2400)));
        QVERIFY(FamilyRows::RowOf(family).family.save(image, source));
        const QByteArray sourceBytes = Contents(source);
        m_window->LoadFile({source});
        Pump();
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_selectedLoggers = {0};
        App()->m_currentLogger = 0;
        m_window->UpdateControls();
        m_window->ui->m_actionReassessment->trigger();
        const std::shared_ptr<CLoggerDriver> driver = App()->m_loggers.first().m_driver;
        driver->SetReassessmentRange(true, 5, 14);
        m_window->ui->m_checkBoxReassessmentStart->setChecked(true);
        m_window->ui->m_checkBoxReassessmentStop->setChecked(true);
        const QString target = DocumentNames::SaveName(App()->m_settings, Out(), driver->SerialNumber(),
                                                       driver->TripNumber(), App()->m_loggers.first().description,
                                                       QString(), QStringLiteral(".vxl"));
        TestKit::Prompts().Clear();
        {
            FailAt::Spec spec;
            spec.call = call;
            spec.at = QStringLiteral("every");
            spec.error = error;
            spec.folder = Out();
            if (second)
                spec.after = target;
            FailAt::Fault fault(spec);
            QVERIFY(fault.Armed());
            m_window->on_m_pushButtonReassessmentUpdateData_clicked();
            QVERIFY(fault.Failed() > 0);
        }
        const int code = error == QLatin1String("EIO") ? EIO : error == QLatin1String("ENOSPC") ? ENOSPC : EROFS;
        const QStringList said = TestKit::Prompts().Texts();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().startsWith(target + QStringLiteral(" was not written: ")), qPrintable(said.first()));
        QVERIFY2(said.first().endsWith(SystemText(code)), qPrintable(said.first()));
        QVERIFY(m_window->m_progressBar->value() < 100);
        QVERIFY(!m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Saved:")));
        QCOMPARE(Contents(source), sourceBytes);
        const QString name = QFileInfo(target).fileName();
        QCOMPARE(QDir(Out()).entryList(QDir::Files | QDir::Hidden), second ? QStringList{name} : QStringList());
        if (!second) {
            QCOMPARE(App()->m_loggers.first().loggerPath, source);
            return;
        }
        // The first save's file: the whole recording with its range.
        std::unique_ptr<CLoggerDriver> reader;
        if (family == QLatin1String("q4Mu"))
            reader = std::make_unique<Cq4Mu>(nullptr);
        else
            reader = std::make_unique<Cq4LcdMu>(nullptr);
        QVERIFY2(reader->LoadLoggerFile(target, true), qPrintable(reader->ErrorText()));
        QCOMPARE(reader->RecordCountField(), kReadings);
        int first = 0;
        int stop = 0;
        QVERIFY(reader->ReassessmentRange(&first, &stop));
        QCOMPARE(first, 5);
        QCOMPARE(stop, 14);
    }

    // A Q5 image file or a q4Mu data file that the disk cannot give back (an
    // input/output error at its start or within it) opens nothing, and the
    // status bar names the file and the system's reason.
    void aFileTheDiskCannotGiveBackOpensNothing_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("at");
        for (const char *family : {"Q5", "q4Mu"}) {
            QTest::addRow("%s, at its start", family) << QString::fromLatin1(family) << 0;
            QTest::addRow("%s, within it", family) << QString::fromLatin1(family) << 512;
        }
    }
    void aFileTheDiskCannotGiveBackOpensNothing()
    {
        QFETCH(QString, family);
        QFETCH(int, at);
        const QString path = PathOf(QStringLiteral("src/doc.vxl"));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        if (family == QLatin1String("Q5")) {
            QByteArray image(784, '\0');
            image[1] = char(LoggerType::Q5);
            WriteEarlier(path, image);
        } else {
            QVERIFY(FamilyRows::RowOf(family).family.save(
                Q4MuImage::Header(Q4MuImage::T14(QList<int>(2000, 2400))), path));
        }
        {
            const VolumeFault fault(path, VolumeFault::ReadError, at, 256);
            m_window->LoadFile({path});
        }
        Pump();
        QVERIFY(App()->m_loggers.isEmpty());
        const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        QVERIFY(failure && !failure->isHidden());
        QVERIFY2(failure->text().contains(path), qPrintable(failure->text()));
        QVERIFY2(failure->text().contains(SystemText(EIO)), qPrintable(failure->text()));
    }

    // A batch over a live logger and a document: the logger leaves after its
    // file; the document is still exported.
    void aBatchGoesOnAfterTheLoggerLeft()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        PlugAndRead(volume);
        Pump();
        const QString document = WriteQ4LcdFile(QStringLiteral("batch/doc.vxl"));
        m_window->LoadFile({document});
        Pump();
        App()->m_selectedLoggers = {0, 1};
        UnplugAfterFirstMessage(volume);
        m_window->ui->m_actionExportBatchText->trigger();
        QVERIFY(!volume.IsPlugged());
        QVERIFY(QFile::exists(Out() + QStringLiteral("/LOG00001.txt")));
        QVERIFY(QFile::exists(PathOf(QStringLiteral("batch/doc.txt"))));
        QCOMPARE(ReadingLines(Out() + QStringLiteral("/LOG00001.txt")), 30);
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestDocumentFailures)
#include "tst_documentfailures.moc"
