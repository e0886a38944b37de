// Files that come from someone else (a shared folder, a stick, an unpacked
// archive), opened the user's way with a user logged in: links standing at the
// names the program gives its files, another recording at the name of a save,
// a note of megabytes, serials that hold formatting characters, a memory file
// named in capitals. What is on disk, what the window says and what the audit
// trail records are checked.
#include "ui_mainwindow.h"
#include "uawindowfixture.h"

#include "documents/documentnames.h"
#include "kit/fakevolume.h"
#include "kit/envguard.h"
#include "kit/fifoguard.h"
#include "kit/smallvolume.h"
#include "loggers/q4lcdimage.h"
#include "views/cplot.h"
#include "window/documentfixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QStatusBar>

#include <functional>

using namespace UaWindow;
using DocumentFixture::PathOf;

namespace {

const QString kStamp = QStringLiteral("_20240601_120000");
const QByteArray kVictim = "a file of the user's own, elsewhere\n";
constexpr int kFifoGraceMs = 3000;

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A q4Lcd data file of serial AB123456, trip 1, first reading 5 March 2024
// 10:00, of the record words given, with the note given.
QString WriteDataFile(const QString &name, const QByteArray &image, const QString &note = QString())
{
    Cq4Lcd driver(nullptr);
    Q4LcdImage::Load(&driver, image);
    driver.SetGraphText(note);
    const QString path = PathOf(name);
    QDir().mkpath(QFileInfo(path).path());
    if (!driver.SaveLoggerFile(path))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

QList<quint16> Words(int count, int first, int step)
{
    QList<quint16> words;
    for (int i = 0; i < count; ++i)
        words << quint16(first + i * step);
    return words;
}

}  // namespace

class TestForeignFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<FakeVolumes> m_volumes;
    CMainApp *App() const { return m_window->m_mainApp; }
    static QString Out() { return PathOf(QStringLiteral("out")); }
    static QString Shared() { return PathOf(QStringLiteral("shared")); }
    static QString Elsewhere() { return PathOf(QStringLiteral("elsewhere")); }
    QStringList Audit() const { return AuditMessages(App()->m_userAdmin, Clock::Now().date()); }

    // Everything the window said: its boxes, the status bar and the failure
    // line beside it.
    QString Said() const
    {
        QStringList said = TestKit::Prompts().Texts();
        said << m_window->statusBar()->currentMessage();
        if (const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure")))
            said << failure->text();
        return said.join(QLatin1Char('\n'));
    }

    // Opens the documents as File > Open does and selects them all, the last
    // one current.
    void Open(const QStringList &paths)
    {
        m_window->LoadFile(paths);
        QCOMPARE(App()->m_loggers.size(), paths.size());
        QList<int> all;
        for (int i = 0; i < paths.size(); ++i)
            all << i;
        App()->m_selectedLoggers = all;
        m_window->UpdateControls();
    }

    // A logger plugged in and read by the detection tick, its files saved as
    // the settings ask; beforeTick runs once the volume is there.
    void Plug(const QByteArray &image, const QString &file = QStringLiteral("LOG00001.VXL"),
              const std::function<void()> &beforeTick = {})
    {
        m_volumes = std::make_unique<FakeVolumes>();
        QVERIFY(m_volumes->Plug(QStringLiteral("q4Lcd")).Write(file, image));
        if (beforeTick)
            beforeTick();
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(App()->m_loggers.size(), 1);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        App()->m_selectedLoggers = {0};
        m_window->UpdateControls();
    }

    void Trigger(QAction *action)
    {
        QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
        action->trigger();
    }

    // The file each output writes for the document shared/doc.vxl (serial
    // AB123456, trip 1) or the logger plugged in.
    static QString OutputOf(const QString &output)
    {
        const QMap<QString, QString> names{
            {QStringLiteral("Save"), Out() + QStringLiteral("/AB123456_0001.vxl")},
            {QStringLiteral("Save As"), Out() + QStringLiteral("/AB123456") + kStamp + QStringLiteral(".vxl")},
            {QStringLiteral("Save Text"), Out() + QStringLiteral("/AB123456") + kStamp + QStringLiteral(".txt")},
            {QStringLiteral("Save Excel"), Out() + QStringLiteral("/AB123456") + kStamp + QStringLiteral(".csv")},
            {QStringLiteral("Save PDF"), Out() + QStringLiteral("/AB123456") + kStamp + QStringLiteral(".pdf")},
            {QStringLiteral("automatic saving"), Out() + QStringLiteral("/AB123456_0001.txt")},
            {QStringLiteral("statement of accuracy"), Out() + QStringLiteral("/Statement.pdf")},
            {QStringLiteral("Export Batch Text"), Shared() + QStringLiteral("/doc.txt")},
            {QStringLiteral("Export Batch Excel"), Shared() + QStringLiteral("/doc.csv")},
            {QStringLiteral("Export Batch PDF"), Shared() + QStringLiteral("/doc.pdf")}};
        return names.value(output);
    }

    // Writes the output the user's way.
    void Write(const QString &output)
    {
        Ui::MainWindow *ui = m_window->ui;
        if (output == QLatin1String("automatic saving")) {
            App()->m_settings.automtion = Automation::SaveText;
            Plug(Q4LcdImage::Header(DocumentFixture::Readings(30)));
            return;
        }
        // The batch exports are offered for two documents or more.
        QStringList documents{DocumentFixture::WriteQ4LcdFile(QStringLiteral("shared/doc.vxl"))};
        if (output.startsWith(QLatin1String("Export Batch")))
            documents << DocumentFixture::WriteQ4LcdFile(QStringLiteral("shared/companion.vxl"));
        Open(documents);
        if (QTest::currentTestFailed())
            return;
        TestKit::Prompts().Clear();
        if (output == QLatin1String("Save"))
            Trigger(ui->m_actionSave);
        else if (output == QLatin1String("Save As")) {
            TestKit::Prompts().AnswerFile(OutputOf(output));
            Trigger(ui->m_actionSave_As);
        } else if (output == QLatin1String("Save Text"))
            Trigger(ui->m_actionSaveTextFile);
        else if (output == QLatin1String("Save Excel"))
            Trigger(ui->m_actionSaveExcelFile);
        else if (output == QLatin1String("Save PDF"))
            Trigger(ui->m_actionSavePdfFile);
        else if (output == QLatin1String("statement of accuracy"))
            m_window->on_m_pushButtonDebugCreateStatement_clicked();
        else if (output == QLatin1String("Export Batch Text"))
            Trigger(ui->m_actionExportBatchText);
        else if (output == QLatin1String("Export Batch Excel"))
            Trigger(ui->m_actionExportBatchExcel);
        else if (output == QLatin1String("Export Batch PDF"))
            Trigger(ui->m_actionExportBatchPdf);
        else
            QFAIL(qPrintable(output));
    }

private slots:
    void initTestCase()
    {
        PasswordHash::SetIterations(1000);
        DocumentFixture::FixClock();
    }
    void cleanupTestCase() { Clock::Reset(); }
    void init()
    {
        // A row may have moved the clock on.
        DocumentFixture::FixClock();
        m_window = WindowWithUsers();
        QVERIFY(m_window);
        QVERIFY(LogIn(m_window.get(), QStringLiteral("korvo"), QStringLiteral("Korvo1pw")));
        settingStruct &settings = App()->m_settings;
        settings.HomePath = Out();
        settings.subFolder = 0;
        settings.automtion = 0;
        settings.pdfstatus = 0x01;
        settings.dataStatus = 0x01 | 0x08;
        for (const QString &folder : {Out(), Shared(), Elsewhere(), PathOf(QStringLiteral("in"))}) {
            QDir(folder).removeRecursively();
            QVERIFY(QDir().mkpath(folder));
        }
        TestKit::Prompts().Clear();
    }
    void cleanup()
    {
        m_window.reset();
        m_volumes.reset();
        // A row may have made the home folder a link.
        if (QFileInfo(Out()).isSymLink())
            QFile::remove(Out());
    }

    // Every file named after a document or a logger, with a link at its name
    // (to a file of the user's elsewhere, to nothing, to a named pipe) or a
    // folder there: nothing is written through the link, nothing is created
    // where it leads, the window says the file was not written and why, and
    // the trail never records it as saved; a write that failed on a folder is
    // recorded as failed.
    void namedOutputsNeverFollowALinkAtTheirName_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("kind");
        for (const char *output : {"Save", "Save As", "Save Text", "Save Excel", "Save PDF", "automatic saving",
                                   "statement of accuracy", "Export Batch Text", "Export Batch Excel",
                                   "Export Batch PDF"})
            for (const char *kind : {"link to a file", "dangling link", "link to a FIFO", "folder"})
                QTest::addRow("%s, %s", output, kind) << QString::fromLatin1(output) << QString::fromLatin1(kind);
    }
    void namedOutputsNeverFollowALinkAtTheirName()
    {
        QFETCH(QString, output);
        QFETCH(QString, kind);
        const QString name = OutputOf(output);
        const QString extension = name.mid(name.lastIndexOf(QLatin1Char('.')));
        const QString victim = Elsewhere() + QStringLiteral("/victim") + extension;
        const QString missing = Elsewhere() + QStringLiteral("/missing") + extension;
        std::unique_ptr<FifoGuard> fifo;
        if (kind == QLatin1String("link to a file")) {
            QVERIFY(WriteBytes(victim, kVictim));
            QVERIFY(QFile::link(victim, name));
        } else if (kind == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(missing, name));
        } else if (kind == QLatin1String("link to a FIFO")) {
            fifo = std::make_unique<FifoGuard>(Elsewhere() + QStringLiteral("/pipe"), kFifoGraceMs);
            QVERIFY(fifo->Made());
            QVERIFY(QFile::link(Elsewhere() + QStringLiteral("/pipe"), name));
        } else {
            QVERIFY(QDir().mkpath(name));
        }
        const int before = Audit().size();
        QElapsedTimer took;
        took.start();
        Write(output);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(took.elapsed() < kFifoGraceMs, qPrintable(QString::number(took.elapsed())));

        const QString said = Said();
        const QStringList added = Audit().mid(before);
        QVERIFY2(said.contains(name), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("Saved:") + name), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("successfully been saved")), qPrintable(said));
        QVERIFY2(!added.contains(QStringLiteral("Save file: ") + name), qPrintable(added.join('\n')));
        if (kind == QLatin1String("folder")) {
            QVERIFY(QFileInfo(name).isDir());
            QVERIFY2(said.contains(QStringLiteral("not written")), qPrintable(said));
            QVERIFY2(added.contains(QStringLiteral("Save file failed: ") + name), qPrintable(added.join('\n')));
            return;
        }
        QVERIFY(QFileInfo(name).isSymLink());
        if (kind == QLatin1String("link to a FIFO")) {
            QVERIFY2(said.contains(QStringLiteral("named pipe")), qPrintable(said));
            return;
        }
        QVERIFY2(said.contains(QStringLiteral("it is a link, not a file")), qPrintable(said));
        if (kind == QLatin1String("link to a file"))
            QCOMPARE(ReadBytes(victim), kVictim);
        else
            QVERIFY(!QFileInfo::exists(missing) && !QFileInfo(missing).isSymLink());
        QCOMPARE(QDir(Elsewhere()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(),
                 kind == QLatin1String("link to a file") ? 1 : 0);
    }

    // The home folder's sub-folder named after the logger's serial or the day,
    // made beforehand by someone else as a link to another folder: no file
    // named there is written where the link leads, the window says which
    // folder is a link, and the trail never records the file as saved. The
    // home folder itself is the user's choice and may be a link, and so may a
    // folder of the user's own beside the sub-folders, picked in a dialog.
    void noFileThroughALinkedSubFolderOfTheHomeFolder_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<quint8>("subFolder");
        QTest::addColumn<QString>("linked");  // the link's name below the home folder, or "" for the home folder
        QTest::addColumn<bool>("written");
        for (const char *output : {"Save", "Save As", "Save Text", "Save Excel", "Save PDF", "automatic saving",
                                   "statement of accuracy", "Export Batch Text"}) {
            QTest::addRow("%s, serial sub-folder", output)
                << QString::fromLatin1(output) << quint8(SubFolder::Serial) << QStringLiteral("AB123456") << false;
            QTest::addRow("%s, day's sub-folder", output)
                << QString::fromLatin1(output) << quint8(SubFolder::Date) << QStringLiteral("20240601") << false;
        }
        for (const char *output : {"Save", "automatic saving"})
            QTest::addRow("%s, the home folder itself a link", output)
                << QString::fromLatin1(output) << quint8(SubFolder::Serial) << QString() << true;
        // The dialog proposed the day's sub-folder and was answered the next day.
        QTest::newRow("Save As answered after midnight, the day's sub-folder it proposed")
            << QStringLiteral("Save As past midnight") << quint8(SubFolder::Date) << QStringLiteral("20240601")
            << false;
        QTest::newRow("Save As into a linked folder of the user's, no sub-folders asked")
            << QStringLiteral("Save As") << quint8(0) << QStringLiteral("mine") << true;
        QTest::newRow("Save As into a linked folder of the user's beside the serial sub-folders")
            << QStringLiteral("Save As") << quint8(SubFolder::Serial) << QStringLiteral("mine") << true;
    }
    void noFileThroughALinkedSubFolderOfTheHomeFolder()
    {
        QFETCH(QString, output);
        QFETCH(quint8, subFolder);
        QFETCH(QString, linked);
        QFETCH(bool, written);
        const bool pastMidnight = output == QLatin1String("Save As past midnight");
        if (pastMidnight)
            output = QStringLiteral("Save As");
        settingStruct &settings = App()->m_settings;
        settings.subFolder = subFolder;
        // The folder the file is named in below the home folder.
        const QString sub = !linked.isEmpty() ? linked
                            : subFolder == SubFolder::Date ? QStringLiteral("20240601")
                                                           : QStringLiteral("AB123456");
        if (linked.isEmpty()) {
            // Out() stands for where the user pointed the home folder: a link.
            QVERIFY(QDir(Out()).removeRecursively());
            QVERIFY(QFile::link(Elsewhere(), Out()));
        } else {
            QVERIFY(QFile::link(Elsewhere(), Out() + QLatin1Char('/') + linked));
        }
        const QString name = output == QLatin1String("Export Batch Text")
                                 ? Out() + QLatin1Char('/') + sub + QStringLiteral("/LOGGER.txt")
                                 : QString(OutputOf(output)).replace(Out(), Out() + QLatin1Char('/') + sub);
        const int before = Audit().size();
        Ui::MainWindow *ui = m_window->ui;
        if (output == QLatin1String("automatic saving")) {
            settings.automtion = Automation::SaveData | Automation::SaveText | Automation::SavePdf;
            Plug(Q4LcdImage::Header(DocumentFixture::Readings(30)));
        } else if (output == QLatin1String("Export Batch Text")) {
            Plug(Q4LcdImage::Header(DocumentFixture::Readings(10)), QStringLiteral("LOGGER.VXL"));
            if (QTest::currentTestFailed())
                return;
            m_window->LoadFile({WriteDataFile(QStringLiteral("shared/companion.vxl"),
                                              Q4LcdImage::Header(DocumentFixture::Readings(10)))});
            App()->m_selectedLoggers = {1, 0};
            m_window->UpdateControls();
            TestKit::Prompts().Clear();
            Trigger(ui->m_actionExportBatchText);
        } else if (output == QLatin1String("Save As")) {
            Open({DocumentFixture::WriteQ4LcdFile(QStringLiteral("shared/doc.vxl"))});
            if (QTest::currentTestFailed())
                return;
            TestKit::Prompts().Clear();
            if (pastMidnight)
                TestKit::Prompts().WhileNextOpen([] { Clock::Advance(13 * 3600); });
            TestKit::Prompts().AnswerFile(name);
            Trigger(ui->m_actionSave_As);
        } else {
            Write(output);
        }
        if (QTest::currentTestFailed())
            return;
        const QString said = Said();
        const QStringList added = Audit().mid(before);
        if (written) {
            const QString reached = linked.isEmpty() ? Elsewhere() + QLatin1Char('/') + sub : Elsewhere();
            QVERIFY2(QFileInfo(name).isFile(), qPrintable(said));
            QVERIFY2(QFileInfo(reached + QLatin1Char('/') + QFileInfo(name).fileName()).isFile(), qPrintable(said));
            QVERIFY2(added.contains(QStringLiteral("Save file: ") + name), qPrintable(added.join('\n')));
            return;
        }
        QVERIFY2(said.contains(QStringLiteral("the folder %1 on its way is a link").arg(Out() + QLatin1Char('/') + sub)),
                 qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("Saved:") + name), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("successfully been saved")), qPrintable(said));
        QVERIFY2(!added.contains(QStringLiteral("Save file: ") + name), qPrintable(added.join('\n')));
        QCOMPARE(QDir(Elsewhere()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList());
    }

    // A saved recording of ten readings, then a colleague's file of the same
    // serial, trip and start clock opened (or a logger of them plugged in)
    // and saved under the same name: the saved file is replaced only when it
    // holds this recording's readings (the same, or the same and more),
    // whether the temporary folder has room or is full. Otherwise Save says
    // why it is kept, and automatic saving keeps the plug beside it.
    void aSaveReplacesOnlyTheSameReadings_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QList<quint16>>("second");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<bool>("fullTemporaryFolder");
        const QList<quint16> ten = DocumentFixture::Readings(10);
        QList<quint16> oneOther = ten;
        oneOther[4] = 2999;
        for (const bool full : {false, true}) {
            const char *temporary = full ? ", temporary folder full" : "";
            for (const char *way : {"Save", "automatic saving"}) {
                QTest::addRow("%s, twelve other readings%s", way, temporary) << way << Words(12, 2500, 7) << false
                                                                             << full;
                QTest::addRow("%s, ten readings, one of them other%s", way, temporary) << way << oneOther << false
                                                                                       << full;
                QTest::addRow("%s, the same ten readings and two more%s", way, temporary)
                    << way << DocumentFixture::Readings(12) << true << full;
                QTest::addRow("%s, the same ten readings%s", way, temporary) << way << ten << true << full;
            }
        }
    }
    void aSaveReplacesOnlyTheSameReadings()
    {
        QFETCH(QString, way);
        QFETCH(QList<quint16>, second);
        QFETCH(bool, replaced);
        QFETCH(bool, fullTemporaryFolder);
        const QString saved = Out() + QStringLiteral("/AB123456_0001.vxl");
        // For the second save, the temporary folder on a file system of its
        // own, filled to its last block: the home folder keeps its room.
        const QString temporary = PathOf(QStringLiteral("tmp"));
        auto restoreTemporary = TestKit::RestoreEnvironmentLater("TMPDIR");
        std::unique_ptr<SmallVolume> full;
        if (fullTemporaryFolder) {
            full = std::make_unique<SmallVolume>(temporary);
            if (!full->Holds())
                QSKIP("this system does not let the test mount a file system");
            QVERIFY(full->Fill());
        }
        const auto fillTemporary = [&]() {
            if (fullTemporaryFolder)
                qputenv("TMPDIR", QFile::encodeName(temporary));
        };
        Open({WriteDataFile(QStringLiteral("in/mine.vxl"), Q4LcdImage::Header(DocumentFixture::Readings(10)))});
        Trigger(m_window->ui->m_actionSave);
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved:") + saved);
        const QByteArray first = ReadBytes(saved);
        QVERIFY(!first.isEmpty());
        TestKit::Prompts().Clear();
        const int before = Audit().size();
        if (way == QLatin1String("Save")) {
            m_window->LoadFile({WriteDataFile(QStringLiteral("in/colleague.vxl"), Q4LcdImage::Header(second))});
            QCOMPARE(App()->m_loggers.size(), 2);
            App()->m_selectedLoggers = {1};
            m_window->UpdateControls();
            fillTemporary();
            Trigger(m_window->ui->m_actionSave);
        } else {
            m_window->CloseAllLoggers();
            App()->m_settings.automtion = Automation::SaveData;
            Plug(Q4LcdImage::Header(second), QStringLiteral("LOG00001.VXL"), fillTemporary);
        }
        if (QTest::currentTestFailed())
            return;
        const QStringList added = Audit().mid(before);
        const QString said = Said();
        if (replaced) {
            QVERIFY(ReadBytes(saved) != first || second.size() == 10);
            QVERIFY2(added.contains(QStringLiteral("Save file: ") + saved), qPrintable(added.join('\n')));
            Cq4Lcd again(nullptr);
            QVERIFY(again.LoadLoggerFile(saved, true));
            QCOMPARE(again.RecordCountField(), int(second.size()));
            return;
        }
        QCOMPARE(ReadBytes(saved), first);
        QVERIFY2(!added.contains(QStringLiteral("Save file: ") + saved), qPrintable(added.join('\n')));
        if (way == QLatin1String("Save")) {
            QVERIFY2(said.contains(saved + QStringLiteral(" was not written: the file there holds another recording, "
                                                          "which is kept")),
                     qPrintable(said));
            return;
        }
        // Nobody is asked: the plug is kept beside, named by the time it was
        // saved at.
        const QString beside = saved.chopped(4) + DocumentNames::Stamp(Clock::Now()) + QStringLiteral(".vxl");
        QVERIFY2(!said.contains(QStringLiteral("was not written")), qPrintable(said));
        QVERIFY2(added.contains(QStringLiteral("Save file: ") + beside), qPrintable(added.join('\n')));
        Cq4Lcd again(nullptr);
        QVERIFY(again.LoadLoggerFile(beside, true));
        QCOMPARE(again.RecordCountField(), int(second.size()));
    }

    // A data file whose note is megabytes long, opened with the graph's title
    // on: the window draws the title from the note's start at once, and a
    // plain Save keeps the whole note.
    void aLongNoteIsShownByItsStart_data()
    {
        QTest::addColumn<QString>("note");
        QTest::newRow("1.6 million short lines") << QStringLiteral("1234\n").repeated(1600000);
        QTest::newRow("one line of 8 million characters") << QString(8000000, QLatin1Char('x'));
    }
    void aLongNoteIsShownByItsStart()
    {
        QFETCH(QString, note);
        App()->m_settings.showTitle = true;
        const QString path =
            WriteDataFile(QStringLiteral("in/noted.vxl"), Q4LcdImage::Header(DocumentFixture::Readings(30)), note);
        QElapsedTimer took;
        took.start();
        Open({path});
        if (QTest::currentTestFailed())
            return;
        WindowFixture::ShowOnGraph(m_window.get(), {0});
        QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
        QCustomPlot *graph = m_window->ui->m_widgetGraph;
        auto *title = qobject_cast<QCPTextElement *>(graph->plotLayout()->element(0, 0));
        QVERIFY(title);
        const QString head = QStringLiteral("d4UveRo AB123456 Cold room 3\n");
        QVERIFY2(title->text().startsWith(head + note.left(14)), qPrintable(title->text().left(200)));
        QVERIFY(title->text().endsWith(QChar(0x2026)));
        QVERIFY(title->text().size() <= head.size() + 401);

        Trigger(m_window->ui->m_actionSave);
        const QString saved = Out() + QStringLiteral("/AB123456_0001.vxl");
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved:") + saved);
        Cq4Lcd again(nullptr);
        QVERIFY(again.LoadLoggerFile(saved, true));
        QCOMPARE(again.GraphText().size(), note.size());
        QVERIFY(again.GraphText() == note);
    }

    // A serial holding a right-to-left override or a zero-width space: Save,
    // Save Text and Save PDF name their files with "_" in its place, the
    // status bar and the trail show the names so, and no entry of the trail
    // holds the character itself.
    void formattingCharactersLeaveNoMarkInNames_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<QString>("named");
        QTest::newRow("right-to-left override") << QByteArray("\xE2\x80\xAELMTH.exe") << "_LMTH.exe";
        QTest::newRow("zero-width space") << QByteArray("AB\xE2\x80\x8B" "123") << "AB_123";
        QTest::newRow("byte order mark") << QByteArray("AB\xEF\xBB\xBF" "123") << "AB_123";
    }
    void formattingCharactersLeaveNoMarkInNames()
    {
        QFETCH(QByteArray, serial);
        QFETCH(QString, named);
        Bytes image = Q4LcdImage::Header(DocumentFixture::Readings(10));
        image.Text(q4LcdHeader::strSerial, serial, q4LcdHeader::strSerialLength);
        Open({WriteDataFile(QStringLiteral("in/crafted.vxl"), image)});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(App()->m_loggers.at(0).m_driver->SerialNumber(), QString::fromUtf8(serial));
        const int before = Audit().size();
        const QStringList files{named + QStringLiteral("_0001.vxl"), named + kStamp + QStringLiteral(".txt"),
                                named + kStamp + QStringLiteral(".pdf")};
        Ui::MainWindow *ui = m_window->ui;
        const QList<QAction *> actions{ui->m_actionSave, ui->m_actionSaveTextFile, ui->m_actionSavePdfFile};
        for (int i = 0; i < actions.size(); ++i) {
            Trigger(actions.at(i));
            const QString path = Out() + QLatin1Char('/') + files.at(i);
            QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved:") + path);
        }
        QStringList expected = files;
        expected.sort();
        QCOMPARE(QDir(Out()).entryList(QDir::Files), expected);
        QStringList lines;
        for (const QString &file : files)
            lines << QStringLiteral("Save file: ") + Out() + QLatin1Char('/') + file;
        QCOMPARE(Audit().mid(before), lines);
        for (const QString &message : Audit())
            for (const QChar c : message)
                QVERIFY2(c.category() != QChar::Other_Format, qPrintable(message));
    }

    // A home folder set as a relative name (a settings file brought from
    // elsewhere may hold one): the files named after the document are
    // refused with the rule's words, never written wherever the program was
    // started.
    void aHomeFolderWithoutAPlaceGetsNoFile_data()
    {
        QTest::addColumn<QString>("output");
        for (const char *output : {"Save", "Save Text", "Save PDF"})
            QTest::newRow(output) << QString::fromLatin1(output);
    }
    void aHomeFolderWithoutAPlaceGetsNoFile()
    {
        QFETCH(QString, output);
        const QString started = QDir::currentPath();
        QVERIFY(QDir::setCurrent(Elsewhere()));
        App()->m_settings.HomePath = QStringLiteral("relative");
        QVERIFY(QDir().mkpath(QStringLiteral("relative")));
        const int before = Audit().size();
        Write(output);
        QDir::setCurrent(started);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(Said().contains(QStringLiteral("lies in no folder for files")), qPrintable(Said()));
        QCOMPARE(QDir(Elsewhere() + QStringLiteral("/relative")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(Audit().mid(before), QStringList());
    }

    // Save As to a name typed with its extension in capitals (or mixed): the
    // extension picks the same writer as in lower case, and the file written
    // is the one the lower-case name gets; a name no writer knows is said as
    // not written, with nothing on disk and nothing on the trail.
    void saveAsWhateverTheCaseOfTheExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("lower");  // empty: no writer knows the name
        QTest::newRow("data file .VXL") << "RUN.VXL" << "run.vxl";
        QTest::newRow("data file .Vxl") << "Run.Vxl" << "run.vxl";
        QTest::newRow("report .PDF") << "REPORT.PDF" << "report.pdf";
        QTest::newRow("text .TXT") << "DATA.TXT" << "data.txt";
        QTest::newRow("CSV .CSV") << "DATA.CSV" << "data.csv";
        QTest::newRow("no writer's extension") << "notes.text" << "";
    }
    void saveAsWhateverTheCaseOfTheExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, lower);
        App()->m_settings.csvSepIndex = 1;
        Open({DocumentFixture::WriteQ4LcdFile(QStringLiteral("shared/doc.vxl"))});
        if (QTest::currentTestFailed())
            return;
        const auto saveAs = [this](const QString &path) {
            TestKit::Prompts().Clear();
            TestKit::Prompts().AnswerFile(path);
            Trigger(m_window->ui->m_actionSave_As);
        };
        const QString path = Out() + QLatin1Char('/') + typed;
        const int before = Audit().size();
        saveAs(path);
        if (lower.isEmpty()) {
            QVERIFY2(Said().contains(path + QStringLiteral(" was not written")), qPrintable(Said()));
            QVERIFY(!QFileInfo::exists(path));
            QCOMPARE(Audit().mid(before), QStringList());
            return;
        }
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved:") + path);
        QCOMPARE(Audit().mid(before), QStringList{QStringLiteral("Save file: ") + path});
        const QByteArray written = ReadBytes(path);
        const QString reference = Elsewhere() + QLatin1Char('/') + lower;
        saveAs(reference);
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved:") + reference);
        if (lower.endsWith(QLatin1String(".pdf"))) {
            // A report carries its own file's name and a random identity.
            QVERIFY(written.startsWith("%PDF-"));
            QVERIFY(written.size() > ReadBytes(reference).size() / 2);
        } else {
            QCOMPARE(written, ReadBytes(reference));
        }
    }

    // Two documents whose names differ only in the case of ".vxl" (run.vxl
    // and run.VXL, other recordings) exported in one batch: both name the
    // same export beside them; the first document's export is written and
    // kept, the second is said as not written, and the trail records it so.
    void exportBatchKeepsAnExportItWroteForAnotherDocument_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("Text") << int(DocumentNames::BatchKind::Text);
        QTest::newRow("PDF") << int(DocumentNames::BatchKind::Pdf);
    }
    void exportBatchKeepsAnExportItWroteForAnotherDocument()
    {
        QFETCH(int, kind);
        const bool text = kind == int(DocumentNames::BatchKind::Text);
        Open({WriteDataFile(QStringLiteral("shared/run.vxl"), Q4LcdImage::Header(Words(10, 2045, 1))),
              WriteDataFile(QStringLiteral("shared/run.VXL"), Q4LcdImage::Header(Words(12, 2500, 7)))});
        if (QTest::currentTestFailed())
            return;
        const QString output = Shared() + (text ? QStringLiteral("/run.txt") : QStringLiteral("/run.pdf"));
        const QString alone = Elsewhere() + (text ? QStringLiteral("/alone.txt") : QStringLiteral("/alone.pdf"));
        TestKit::Prompts().Clear();
        const int before = Audit().size();
        Trigger(text ? m_window->ui->m_actionExportBatchText : m_window->ui->m_actionExportBatchPdf);
        const QStringList added = Audit().mid(before);
        QVERIFY2(Said().contains(output + QStringLiteral(" was not written: the file there holds another "
                                                         "recording, which is kept")),
                 qPrintable(Said()));
        QCOMPARE(added, (QStringList{QStringLiteral("Save file: ") + output,
                                     QStringLiteral("Save file failed: ") + output}));
        // The export is the first document's alone.
        const QByteArray written = ReadBytes(output);
        if (text) {
            App()->m_currentLogger = 0;
            App()->m_selectedLoggers = {0};
            m_window->UpdateControls();
            TestKit::Prompts().AnswerFile(alone);
            Trigger(m_window->ui->m_actionSave_As);
            QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved:") + alone);
            QCOMPARE(written, ReadBytes(alone));
        } else {
            QVERIFY(written.startsWith("%PDF-"));
        }
    }

    // A memory file named in capitals, as a logger's volume names it, and
    // copies of it: Export Batch Excel writes its CSV beside the copy (or in
    // the home folder for the logger on its volume), like Text and PDF.
    void exportBatchExcelOfACapitalExtension_data()
    {
        QTest::addColumn<QString>("source");  // "volume" for the logger plugged in
        QTest::addColumn<QString>("written");
        QTest::newRow("a copy named LOGGER.VXL") << "shared/LOGGER.VXL" << Shared() + "/LOGGER.csv";
        QTest::newRow("a copy named run.Vxl") << "shared/run.Vxl" << Shared() + "/run.csv";
        QTest::newRow("the logger on its volume") << "volume" << Out() + "/LOGGER.csv";
    }
    void exportBatchExcelOfACapitalExtension()
    {
        QFETCH(QString, source);
        QFETCH(QString, written);
        const Bytes image = Q4LcdImage::Header(DocumentFixture::Readings(10));
        // The batch exports are offered for two documents or more: a second
        // one beside it, selected with it.
        const QString companion = WriteDataFile(QStringLiteral("shared/companion.vxl"), image);
        if (source == QLatin1String("volume")) {
            Plug(image, QStringLiteral("LOGGER.VXL"));
            if (QTest::currentTestFailed())
                return;
            m_window->LoadFile({companion});
            App()->m_selectedLoggers = {1, 0};
            m_window->UpdateControls();
        } else {
            Open({companion, WriteDataFile(source, image)});
        }
        if (QTest::currentTestFailed())
            return;
        const int before = Audit().size();
        Trigger(m_window->ui->m_actionExportBatchExcel);
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved:") + written);
        QCOMPARE(Audit().mid(before),
                 (QStringList{QStringLiteral("Save file: ") + Shared() + QStringLiteral("/companion.csv"),
                              QStringLiteral("Save file: ") + written}));
        QVERIFY2(ReadBytes(written).contains("\"20.45\"") || ReadBytes(written).contains("20.45"),
                 ReadBytes(written).left(400).constData());
    }
};

VEXLO_TEST_MAIN(TestForeignFiles)
#include "tst_foreignfiles.moc"
