// Exports, reports and Export Batch run beside the window: the window's event
// loop keeps turning while they are written, a batch shows its progress file by
// file, what would change the records waits with its reason said, closing the
// window or a document lets the files be written whole, and every file holds
// the bytes the row builder and the report writer give on the window's thread.
#include "kit/fakevolume.h"
#include "kit/testmain.h"
#include "loggers/q4lcdimage.h"
#include "loggers/q4muimage.h"
#include "window/documentfixture.h"
#include "window/familydocuments.h"
#include "window/loopturns.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "loggers/common/loggerclock.h"
#include "loggers/loggerfamilies.h"
#include "platform/besidework.h"
#include "platform/clock.h"
#include "views/tablebuilder.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeWidget>
#include <QScopeGuard>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

using DocumentFixture::PathOf;

namespace {

// Readings of each document: enough that a batch of eight reports runs for
// more than a second.
constexpr int kReadings = 20000;
constexpr int kWaitMs = 600000;
// The interval typed on the tab for the next recording, and the one typed
// while a file is written; the documents were recorded a minute apart.
constexpr int kTypedInterval = 600;
constexpr int kTypedMeanwhile = 900;

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no ") + path.toUtf8() + '>';
}

}  // namespace

class TestBesideExports : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    QStringList m_documents;  // two of each family, in family order
    QStringList m_small;      // the same of a few readings each
    static constexpr int kSmallReadings = 300;
    CMainApp *App() const { return m_window->m_mainApp; }
    Ui::MainWindow *Ui() const { return m_window->ui; }
    BesideWork *Beside() const { return m_window->m_beside; }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    QString Out() const { return App()->m_settings.HomePath; }

    // Opens the documents (the last one's tab shown), selects them all and
    // makes the last one current.
    bool Open(const QStringList &paths)
    {
        m_window->LoadFile(paths);
        Pump();
        if (App()->m_loggers.size() != paths.size())
            return false;
        App()->m_selectedLoggers.clear();
        for (int i = 0; i < paths.size(); ++i)
            App()->m_selectedLoggers << i;
        App()->m_currentLogger = int(paths.size()) - 1;
        return true;
    }
    // The work beside the window and the data files saved beside it.
    bool WaitForTheWork()
    {
        return QTest::qWaitFor([this]() { return !Beside()->Busy() && !m_window->m_saves->Busy(); }, kWaitMs);
    }
    // The batch outputs of the documents open, beside each.
    QStringList BatchOutputs(const QString &extension) const
    {
        QStringList outputs;
        for (const QString &document : m_documents)
            outputs << document.chopped(4) + extension;
        return outputs;
    }
    // What the row builder and the report writer give for the record at index
    // of the window's list, written on this thread.
    QByteArray Direct(const QString &extension, int index, const QString &path)
    {
        QString reason;
        QList<int> only{index};
        const bool written = extension == QLatin1String(".pdf")
                                 ? MainWindow::WriteReport(App(), App()->m_loggers.at(index).recordId, path, &reason)
                                 : CTableBuilder(App()).WriteTextExport(path, &only, &reason);
        if (!written)
            return "<not written: " + reason.toUtf8() + '>';
        const QByteArray bytes = ReadAll(path);
        QFile::remove(path);
        return bytes;
    }
    void RemoveOutputs()
    {
        for (const char *extension : {".txt", ".csv", ".pdf"})
            for (const QString &path : BatchOutputs(QLatin1String(extension)))
                QFile::remove(path);
    }

    // Selects the loggers at indexes in the tree, the last one current, as
    // the user's clicks do.
    void Select(const QList<int> &indexes)
    {
        QTreeWidget *tree = Ui()->m_treeWidgetLogger;
        tree->clearSelection();
        for (int index : indexes)
            tree->topLevelItem(index)->setSelected(true);
        Pump();
    }
    // A sampling interval typed on the tab, as the editor hands it over.
    void TypeInterval(int seconds)
    {
        QDateTimeEdit *editor = Ui()->m_dateTimeEditConfInterval;
        editor->setDateTime(LoggerClock::Sec2TimeControl(seconds));
        emit editor->editingFinished();
        Pump();
    }
    int IntervalShown() const
    {
        return int(LoggerClock::DateTimeControl2Sec(Ui()->m_dateTimeEditConfInterval->dateTime()));
    }
    // Every file in the home folder and beside the documents but the
    // documents, by name, removed once read.
    QMap<QString, QByteArray> TakeWritten(const QStringList &documents)
    {
        QMap<QString, QByteArray> written;
        for (const QString &folder : {Out(), QFileInfo(documents.first()).absolutePath()}) {
            for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
                const QString path = it.next();
                if (path.endsWith(QLatin1String(".vxl")))
                    continue;
                written.insert(path, ReadAll(path));
                QFile::remove(path);
            }
        }
        return written;
    }
    // The file action writes, by its way: an action of the menus, or Save As
    // of the current document to name.
    void Write(const QString &way)
    {
        if (way.startsWith(QLatin1String("Save As"))) {
            TestKit::Prompts().AnswerFile(Out() + QStringLiteral("/chosen") + way.mid(way.lastIndexOf(QLatin1Char(' ')) + 1));
            Ui()->m_actionSave_As->trigger();
        } else {
            m_window->findChild<QAction *>(way)->trigger();
        }
    }

private slots:
    void initTestCase()
    {
        DocumentFixture::FixClock();
        BesideWork::WaitForEachRun(false);
        const QString folder = PathOf(QStringLiteral("documents"));
        QDir().mkpath(folder);
        m_documents = FamilyDocuments::Write(folder, kReadings, 2);
        QCOMPARE(m_documents.size(), 8);
        const QString small = PathOf(QStringLiteral("small"));
        QDir().mkpath(small);
        m_small = FamilyDocuments::Write(small, kSmallReadings, 2);
        QCOMPARE(m_small.size(), 8);
    }
    void cleanupTestCase()
    {
        BesideWork::WaitForEachRun(true);
        Clock::Reset();
    }
    void init()
    {
        m_window = DocumentFixture::MakeWindow();
        // The data section in the exports, the data pages in the reports.
        App()->m_settings.dataStatus = 0x01 | 0x02 | 0x04 | 0x08;
    }
    void cleanup()
    {
        BesideWork::Hold(false);
        DocumentFixture::CloseWindow(m_window);
        RemoveOutputs();
        TestKit::Prompts().Clear();
    }

    void anExportIsWrittenWhileTheWindowRuns_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("extension");
        for (int family = 0; family < 4; ++family) {
            const char *name = FamilyDocuments::Families().at(family).name;
            QTest::addRow("%s, Save Text", name) << 2 * family << "m_actionSaveTextFile" << ".txt";
            QTest::addRow("%s, Save Excel", name) << 2 * family << "m_actionSaveExcelFile" << ".csv";
            QTest::addRow("%s, Save PDF", name) << 2 * family << "m_actionSavePdfFile" << ".pdf";
        }
    }
    void anExportIsWrittenWhileTheWindowRuns()
    {
        QFETCH(int, document);
        QFETCH(QString, action);
        QFETCH(QString, extension);
        QVERIFY(Open({m_documents.at(document)}));
        const QString serial = App()->m_loggers.first().serialNumber;
        const QString written = Out() + QLatin1Char('/') + serial + QStringLiteral("_20240601_120000") + extension;

        LoopTurns turns(Beside());
        m_window->findChild<QAction *>(action)->trigger();
        // The action has returned with the file still to be said written.
        QVERIFY(Beside()->Busy());
        QVERIFY(WaitForTheWork());
        QVERIFY2(turns.Turns() > 0, "the window's event loop did not turn while the file was written");
        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved:") + written);
        const QByteArray bytes = ReadAll(written);
        QVERIFY(bytes.size() > 1000);
        QVERIFY(bytes == Direct(extension, 0, Out() + QStringLiteral("/direct") + extension));
        // Nothing but the file itself is left in the home folder.
        QCOMPARE(QDir(Out()).entryList(QDir::Files), QStringList{QFileInfo(written).fileName()});
    }

    void exportBatchShowsItsProgressFileByFile_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("extension");
        QTest::newRow("Export Batch Text") << "m_actionExportBatchText" << ".txt";
        QTest::newRow("Export Batch PDF") << "m_actionExportBatchPdf" << ".pdf";
    }
    void exportBatchShowsItsProgressFileByFile()
    {
        QFETCH(QString, action);
        QFETCH(QString, extension);
        QVERIFY(Open(m_documents));
        QAction *batch = m_window->findChild<QAction *>(action);
        const QString title = batch->text();
        QProgressBar *bar = m_window->statusBar()->findChild<QProgressBar *>();
        QVERIFY(bar);
        BarSeen seen(bar);
        const QList<int> &shown = seen.values;
        const QStringList &formats = seen.formats;
        QElapsedTimer took;
        took.start();
        LoopTurns turns(Beside());
        batch->trigger();
        QVERIFY(Beside()->Busy());
        QVERIFY(WaitForTheWork());
        QVERIFY(turns.Turns() > 0);
        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
        // Work of more than a second shows where it is on the bar, named, and
        // ends full; shorter work leaves the bar alone.
        if (took.elapsed() > 2 * BesideWork::kShowAfterMs) {
            QVERIFY2(!shown.isEmpty() && shown.first() < 100, qPrintable(QString::number(shown.value(0, -1))));
            QVERIFY2(formats.first().startsWith(title), qPrintable(formats.first()));
            QCOMPARE(shown.last(), 100);
            for (int i = 1; i < shown.size(); ++i)
                QVERIFY(shown.at(i) >= shown.at(i - 1));
        }
        const QStringList outputs = BatchOutputs(extension);
        for (int i = 0; i < outputs.size(); ++i) {
            const QByteArray bytes = ReadAll(outputs.at(i));
            QVERIFY2(bytes.size() > 1000, qPrintable(outputs.at(i)));
            QVERIFY2(bytes == Direct(extension, i, Out() + QStringLiteral("/direct") + extension),
                     qPrintable(outputs.at(i)));
        }
    }

    // While the batch runs, what would change the records it writes from waits,
    // the reason on show, and writes nothing; once it ends, the action works.
    void changesWaitForTheWork_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("written");  // what the action writes in the home folder, once it may
        QTest::newRow("Save") << "m_actionSave" << ".vxl";
        QTest::newRow("Save Text") << "m_actionSaveTextFile" << ".txt";
        QTest::newRow("Save PDF") << "m_actionSavePdfFile" << ".pdf";
        QTest::newRow("Export Batch Text") << "m_actionExportBatchText" << "";
        QTest::newRow("reload") << "m_pushButtonRefreshVXL" << "";
    }
    void changesWaitForTheWork()
    {
        QFETCH(QString, way);
        QFETCH(QString, written);
        QVERIFY(Open(m_documents));
        const auto act = [this, way]() {
            if (QAction *action = m_window->findChild<QAction *>(way))
                action->trigger();
            else
                m_window->findChild<QPushButton *>(way)->click();
        };
        Ui()->m_actionExportBatchPdf->trigger();
        QVERIFY(Beside()->Busy());
        act();
        QLabel *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        QCOMPARE(failure->text(), QStringLiteral("Please wait: Export Batch PDF is not finished yet."));
        QVERIFY(QDir(Out()).entryList(QDir::Files).isEmpty());
        QVERIFY(WaitForTheWork());
        QVERIFY(QDir(Out()).entryList(QDir::Files).isEmpty());
        for (const QString &path : BatchOutputs(QStringLiteral(".txt")))
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        QCOMPARE(App()->m_loggers.size(), m_documents.size());
        if (written.isEmpty())
            return;
        act();
        QVERIFY(WaitForTheWork());
        const QStringList files = QDir(Out()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY2(files.first().endsWith(written), qPrintable(files.first()));
    }

    // Loggers are still found while a batch runs: one plugged and taken out
    // again before the batch ends is read, saved automatically and removed, and
    // the batch writes every file of its own as it would alone.
    void aLoggerPluggedAndRemovedDuringABatchIsReadAndSaved()
    {
        QVERIFY(Open(m_documents));
        App()->m_settings.automtion = Automation::SaveData;
        Ui()->m_actionExportBatchPdf->trigger();
        QVERIFY(Beside()->Busy());

        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        Bytes image = Q4LcdImage::Header(DocumentFixture::Readings(30));
        image.Text(q4LcdHeader::strSerial, "AB123456", q4LcdHeader::strSerialLength);
        QVERIFY(volume.Write(QStringLiteral("LOG00001.VXL"), image));
        Tick();
        Pump();
        QCOMPARE(App()->m_loggers.size(), m_documents.size() + 1);
        QCOMPARE(App()->m_loggers.last().serialNumber, QStringLiteral("AB123456"));
        volume.Unplug();
        // Its record leaves at a tick once its data file, written beside the
        // window, is on disk.
        Tick();
        for (int tick = 0; tick < 50 && App()->m_loggers.size() != m_documents.size(); ++tick) {
            Pump();
            QTest::qWait(20);
            Tick();
        }
        QCOMPARE(App()->m_loggers.size(), m_documents.size());
        // The logger came and went while the batch was still being written.
        QVERIFY(Beside()->Busy());
        QVERIFY(WaitForTheWork());

        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
        QStringList saved;
        QDirIterator found(Out(), {QStringLiteral("*.vxl")}, QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext())
            saved << found.next();
        QCOMPARE(saved.size(), 1);
        QVERIFY2(QFileInfo(saved.first()).fileName().contains(QStringLiteral("AB123456")), qPrintable(saved.first()));
        QVERIFY(QFileInfo(saved.first()).size() > 0);
        const QStringList outputs = BatchOutputs(QStringLiteral(".pdf"));
        for (int i = 0; i < outputs.size(); ++i)
            QVERIFY2(ReadAll(outputs.at(i)) == Direct(QStringLiteral(".pdf"), i, Out() + QStringLiteral("/direct.pdf")),
                     qPrintable(outputs.at(i)));
    }

    // A plugged q4Mu logger taken out while its report or export is written:
    // the tick removes it from the list, and the file is written whole from
    // the work's own copy, the bytes it would hold had the logger stayed.
    void aLoggerRemovedWhileItsFileIsWritten_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("extension");
        QTest::newRow("Save PDF") << "m_actionSavePdfFile" << ".pdf";
        QTest::newRow("Save Text") << "m_actionSaveTextFile" << ".txt";
        QTest::newRow("Save Excel") << "m_actionSaveExcelFile" << ".csv";
    }
    void aLoggerRemovedWhileItsFileIsWritten()
    {
        QFETCH(QString, action);
        QFETCH(QString, extension);
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Mu"));
        QList<int> hundredths;
        for (int i = 0; i < 12000; ++i)
            hundredths << 2000 + i % 400;
        QVERIFY(volume.Write(QStringLiteral("LOG00001.VXL"), Q4MuImage::Header(Q4MuImage::T14(hundredths))));
        Tick();
        Pump();
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_selectedLoggers = {0};
        App()->m_currentLogger = 0;
        const QString serial = App()->m_loggers.first().serialNumber;
        const QByteArray direct = Direct(extension, 0, Out() + QStringLiteral("/direct") + extension);
        QVERIFY(!direct.startsWith("<not written"));

        m_window->findChild<QAction *>(action)->trigger();
        QVERIFY(Beside()->Busy());
        volume.Unplug();
        Tick();
        Pump();
        QVERIFY(App()->m_loggers.isEmpty());
        QVERIFY(WaitForTheWork());

        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
        const QStringList files = QDir(Out()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY2(files.first().startsWith(serial) && files.first().endsWith(extension), qPrintable(files.first()));
        const QString written = Out() + QLatin1Char('/') + files.first();
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved:") + written);
        QVERIFY(ReadAll(written) == direct);
    }

    // Closing the window, or the documents, while the batch runs: the files are
    // written whole, as a batch left to end writes them, and nothing else is
    // left beside them.
    void closingLetsTheFilesBeWrittenWhole_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("the window") << "window";
        QTest::newRow("the current document") << "m_actionCloseCurrentFile";
        QTest::newRow("every document") << "m_actionCloseAllFiles";
    }
    void closingLetsTheFilesBeWrittenWhole()
    {
        QFETCH(QString, way);
        QVERIFY(Open(m_documents));
        const QStringList outputs = BatchOutputs(QStringLiteral(".pdf"));
        QList<QByteArray> whole;
        for (int i = 0; i < outputs.size(); ++i)
            whole << Direct(QStringLiteral(".pdf"), i, Out() + QStringLiteral("/direct.pdf"));

        Ui()->m_actionExportBatchPdf->trigger();
        QVERIFY(Beside()->Busy());
        if (way == QLatin1String("window")) {
            m_window.reset();
            m_window = DocumentFixture::MakeWindow();
        } else {
            m_window->findChild<QAction *>(way)->trigger();
            QVERIFY(WaitForTheWork());
        }
        for (int i = 0; i < outputs.size(); ++i)
            QVERIFY2(ReadAll(outputs.at(i)) == whole.at(i), qPrintable(outputs.at(i)));
        QStringList expected;
        for (const QString &document : m_documents)
            expected << QFileInfo(document).fileName();
        for (const QString &output : outputs)
            expected << QFileInfo(output).fileName();
        expected.sort();
        QCOMPARE(QDir(PathOf(QStringLiteral("documents"))).entryList(QDir::Files, QDir::Name), expected);
    }

    // A file written beside the window is written from what the records held
    // when it started, and the window's records are the user's meanwhile:
    // the logger selected again shows the interval typed for the next
    // recording, not the one its readings were taken at, and what the user
    // types then stays, while the file holds the bytes it holds undisturbed.
    void theWorkWritesFromItsOwnCopy_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("view");  // what the graph shows when the work starts
        QTest::addColumn<int>("documents");
        for (int family = 0; family < 4; ++family) {
            const char *name = FamilyDocuments::Families().at(family).name;
            QTest::addRow("%s, Save PDF", name) << family << "m_actionSavePdfFile" << "" << 1;
            QTest::addRow("%s, Save Text", name) << family << "m_actionSaveTextFile" << "" << 1;
            QTest::addRow("%s, Save Excel", name) << family << "m_actionSaveExcelFile" << "" << 1;
            QTest::addRow("%s, Save As PDF", name) << family << "Save As .pdf" << "" << 1;
            QTest::addRow("%s, Save As Text", name) << family << "Save As .txt" << "" << 1;
            QTest::addRow("%s, Export Batch PDF", name) << family << "m_actionExportBatchPdf" << "" << 2;
            QTest::addRow("%s, Export Batch Excel", name) << family << "m_actionExportBatchExcel" << "" << 2;
            QTest::addRow("%s, Save PDF zoomed", name) << family << "m_actionSavePdfFile" << "zoom" << 1;
            QTest::addRow("%s, Save Text zoomed", name) << family << "m_actionSaveTextFile" << "zoom" << 1;
            QTest::addRow("%s, Save PDF from a reassessment start", name)
                << family << "m_actionSavePdfFile" << "reassessment" << 1;
            const loggerFamilyRow *row = FindLoggerFamily(FamilyDocuments::Families().at(family).type);
            if (row && row->window.multiLoggerReport)
                QTest::addRow("%s, Save PDF of several loggers", name) << family << "m_actionSavePdfFile" << "" << 2;
        }
    }
    void theWorkWritesFromItsOwnCopy()
    {
        QFETCH(int, family);
        QFETCH(QString, way);
        QFETCH(QString, view);
        QFETCH(int, documents);
        const QStringList paths = m_small.mid(2 * family, 2);
        QVERIFY(Open(paths));
        QList<int> selection{1};
        if (documents == 2)
            selection.prepend(0);
        Select(selection);
        QCOMPARE(App()->m_currentLogger, 1);
        TypeInterval(kTypedInterval);
        QCOMPARE(IntervalShown(), kTypedInterval);
        if (view == QLatin1String("zoom")) {
            Ui()->m_tabWidget->setCurrentWidget(Ui()->m_graph);
            Pump();
            const QList<double> times = App()->m_loggers.at(1).dataX.first();
            Ui()->m_widgetGraph->xAxis->setRange(times.at(times.size() / 4), times.at(times.size() / 2));
            m_window->SetGraphRange2Data(true);
            QVERIFY(App()->m_loggers.at(1).rangeToData);
        } else if (view == QLatin1String("reassessment")) {
            // A hundred readings after the first.
            Ui()->m_checkBoxReassessmentStart->setChecked(true);
            m_window->on_m_checkBoxReassessmentStart_clicked();
            QDateTimeEdit *start = Ui()->m_dateTimeEditReassessmentStart;
            start->setDateTime(start->dateTime().addSecs(100 * 60));
            Pump();
        }
        // What the action writes with nothing done meanwhile.
        Write(way);
        QVERIFY(WaitForTheWork());
        const QMap<QString, QByteArray> undisturbed = TakeWritten(paths);
        QVERIFY2(!undisturbed.isEmpty(), qPrintable(m_window->statusBar()->currentMessage()));
        if (documents == 1 && way == QLatin1String("m_actionSavePdfFile") && view.isEmpty())
            QVERIFY(undisturbed.first() == Direct(QStringLiteral(".pdf"), 1, Out() + QStringLiteral("/direct.pdf")));
        const CLoggerDriver *driver = App()->m_loggers.at(1).m_driver.get();
        const QByteArray header = driver->Vexlo;
        const QString saidBefore = m_window->statusBar()->currentMessage();

        BesideWork::Hold(true);
        Write(way);
        QVERIFY(Beside()->Busy());
        QStringList wrong;
        if (driver->Vexlo != header)
            wrong << QStringLiteral("the window's header changed when the work started");
        Select(selection);
        if (IntervalShown() != kTypedInterval)
            wrong << QStringLiteral("selected again while the work runs, the tab shows %1 s").arg(IntervalShown());
        // The user goes on with the tab: a new description and interval.
        Ui()->m_lineEditConfDeviceDescription->setText(QStringLiteral("Typed meanwhile"));
        TypeInterval(kTypedMeanwhile);
        BesideWork::Hold(false);
        QVERIFY(WaitForTheWork());
        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
        QCOMPARE(m_window->statusBar()->currentMessage(), saidBefore);
        const QMap<QString, QByteArray> written = TakeWritten(paths);
        if (written.keys() != undisturbed.keys())
            wrong << QStringLiteral("written: ") + written.keys().join(QLatin1Char(' '));
        for (auto it = undisturbed.cbegin(); it != undisturbed.cend(); ++it)
            if (written.value(it.key()) != it.value())
                wrong << QStringLiteral("%1 differs from the file written undisturbed").arg(it.key());
        Select(selection);
        if (IntervalShown() != kTypedMeanwhile)
            wrong << QStringLiteral("selected again after the work, the tab shows %1 s").arg(IntervalShown());
        if (Ui()->m_lineEditConfDeviceDescription->text() != QLatin1String("Typed meanwhile"))
            wrong << QStringLiteral("selected again after the work, the description reads ")
                         + Ui()->m_lineEditConfDeviceDescription->text();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // A folder two accounts of one group share (setgid, umask 002): a file
    // saved in place of the copy another account left there is made afresh,
    // as the umask says, whatever mode that account's copy had (closed to the
    // group by a stricter umask, or open to everyone); in place of this
    // account's own copy it keeps the mode the user gave it. So under umask
    // 022, and in a folder of the group every account has for its own (no
    // setgid bit, the folder's group this account's), where the folder alone
    // cannot tell who else saves there; under umask 077; and where the name
    // saved to is a link of this account's to the earlier copy (refused for
    // the user's files; the picture's copy behind it takes the new bytes and
    // that mode, the link stays). Each kind of file by its way: the
    // exports, the report (Save PDF, and Save As to a chosen name), Export
    // Batch beside its document, the data file, and the graph picture that
    // automatic saving and the production sequence write.
    void savedInASharedFolder_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("another");
        QTest::addColumn<int>("earlier");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("setgid");  // else the folder's group is this account's own
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("link");  // the name saved to is this account's link to the earlier copy
        const QStringList ways{"m_actionSaveTextFile", "m_actionSaveExcelFile", "m_actionSavePdfFile",
                               "Save As .pdf", "m_actionExportBatchText", "m_actionSave", "picture"};
        for (const QString &way : ways) {
            const QByteArray name = way.toLatin1();
            const char *row = name.constData();
            QTest::addRow("%s, this account's 0644", row) << way << false << 0644 << 0644 << true << 002 << false;
            QTest::addRow("%s, this account's 0666", row) << way << false << 0666 << 0666 << true << 002 << false;
            QTest::addRow("%s, another account's 0644", row) << way << true << 0644 << 0664 << true << 002 << false;
            QTest::addRow("%s, another account's 0666", row) << way << true << 0666 << 0664 << true << 002 << false;
            QTest::addRow("%s, umask 022, another account's 0666", row) << way << true << 0666 << 0644 << true << 022 << false;
            QTest::addRow("%s, own group, another account's 0600", row) << way << true << 0600 << 0664 << false << 002 << false;
            QTest::addRow("%s, own group, another account's 0666", row) << way << true << 0666 << 0664 << false << 002 << false;
            QTest::addRow("%s, own group, umask 022, another account's 0666", row)
                << way << true << 0666 << 0644 << false << 022 << false;
            QTest::addRow("%s, own group, this account's 0666", row) << way << false << 0666 << 0666 << false << 002 << false;
            QTest::addRow("%s, umask 077, another account's 0666", row) << way << true << 0666 << 0600 << true << 077 << false;
            QTest::addRow("%s, own group, umask 077, another account's 0644", row)
                << way << true << 0644 << 0600 << false << 077 << false;
            QTest::addRow("%s, a link to another account's 0666", row) << way << true << 0666 << 0664 << true << 002
                                                                       << true;
            QTest::addRow("%s, own group, umask 022, a link to another account's 0600", row)
                << way << true << 0600 << 0644 << false << 022 << true;
            QTest::addRow("%s, a link to this account's 0640", row) << way << false << 0640 << 0640 << true << 002
                                                                    << true;
        }
    }
    void savedInASharedFolder()
    {
        QFETCH(QString, way);
        QFETCH(bool, another);
        QFETCH(int, earlier);
        QFETCH(int, expected);
        QFETCH(bool, setgid);
        QFETCH(int, mask);
        QFETCH(bool, link);
        const mode_t before = ::umask(mode_t(mask));
        const auto restore = qScopeGuard([before]() { ::umask(before); });
        const struct group *users = ::getgrnam("users");
        const gid_t shared = !setgid ? ::getegid() : users ? users->gr_gid : gid_t(100);
        const QString share = PathOf(QStringLiteral("share"));
        QDir(share).removeRecursively();
        QVERIFY(QDir().mkpath(share));
        const QByteArray folder = QFile::encodeName(share);
        QVERIFY(::chown(folder.constData(), ::geteuid(), shared) == 0
                && ::chmod(folder.constData(), setgid ? 02775 : 0775) == 0);
        const QString document = share + QStringLiteral("/document.vxl");
        QVERIFY(QFile::copy(m_small.first(), document));
        App()->m_settings.HomePath = share;
        QVERIFY(Open({document}));

        const auto save = [this, way, share]() {
            if (way == QLatin1String("picture"))
                return m_window->SaveLoggerPlotJpg(0, share + QStringLiteral("/picture.jpg"));
            if (way.startsWith(QLatin1String("Save As")))
                TestKit::Prompts().AnswerFile(share + QStringLiteral("/chosen.pdf"));
            Write(way);
            return WaitForTheWork();
        };
        const auto files = [share]() { return QDir(share).entryList(QDir::Files | QDir::Hidden, QDir::Name); };
        const QStringList alone = files();
        QVERIFY(save());
        QStringList made = files();
        for (const QString &name : alone)
            made.removeOne(name);
        QCOMPARE(made.size(), 1);
        const QString saved = share + QLatin1Char('/') + made.first();
        // The earlier copy, as its account's umask left it; behind a link of
        // this account's, under another name, where the row says so.
        const QString path = link ? share + QStringLiteral("/earlier-") + made.first() : saved;
        if (link) {
            QVERIFY(QFile::rename(saved, path));
            QVERIFY(QFile::link(QFileInfo(path).fileName(), saved));
            made << QFileInfo(path).fileName();
        }
        const QByteArray native = QFile::encodeName(path);
        const uid_t owner = another ? uid_t(65534) : ::geteuid();
        QVERIFY(::chown(native.constData(), owner, shared) == 0 && ::chmod(native.constData(), mode_t(earlier)) == 0);

        QVERIFY(save());
        // A link at the name the user's file is saved to is refused, the copy
        // behind it left as it was; the picture, which the program names, is
        // written through it.
        const QString said = TestKit::Prompts().Texts().join(QLatin1Char('\n'));
        const bool refused = link && way != QLatin1String("picture");
        if (refused)
            QVERIFY2(said.contains(QStringLiteral("it is a link, not a file")), qPrintable(said));
        else
            QVERIFY2(said.isEmpty(), qPrintable(said));
        // Saved in the earlier copy's place, nothing beside it.
        QStringList there = alone + made;
        there.sort();
        QCOMPARE(files(), there);
        QCOMPARE(QFileInfo(saved).isSymLink(), link);
        struct stat seen {};
        QVERIFY(::lstat(native.constData(), &seen) == 0 && S_ISREG(seen.st_mode));
        QCOMPARE(seen.st_uid, refused ? owner : ::geteuid());
        QCOMPARE(seen.st_gid, shared);
        QCOMPARE(QString::number(seen.st_mode & 07777, 8), QString::number(refused ? earlier : expected, 8));
    }
};

VEXLO_TEST_MAIN(TestBesideExports)
#include "tst_besideexports.moc"
