// Logger documents in the running window: files opened from a list, a drop and
// the command line; close; New; Save and Save As with their outcomes; text, CSV
// and PDF exports; the batch export; and automatic saving.
#include "kit/testmain.h"
#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4muimage.h"
#include "reports/pdfcheck.h"
#include "window/documentfixture.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "platform/clock.h"
#include "views/ctable.h"
#include "loggers/common/headertext.h"

#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>

using namespace WindowFixture;

// Drives a real MainWindow through its actions and checks the application's records, the status
// bar, the prompts and the files on disk. init() makes a new window for each test, and App()
// reaches that window's application object, which holds the records, the selection, the current
// index and the settings. The Write helpers first put input files in place, then LoadFile(),
// Drop() or SetArg() opens them, usually with Pump() after it to run the window's timer work at
// once. Answers to file dialogs are handed to TestKit before the action that asks for them is
// triggered, because the trigger does not return until the dialog is over.
class TestDocuments : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    // Valid only between init() and cleanup(), since m_window is empty before the first init()
    // fills it.
    CMainApp *App() const { return m_window->m_mainApp; }
    // Runs the window's Timer slot at once, in this thread, so a test needs no event loop and no
    // waiting. The slot is looked up by its name as a string: after a rename this still compiles,
    // but the call fails at run time.
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }
    static QString PathOf(const QString &name) { return DocumentFixture::PathOf(name); }
    // The default of 30 readings is what loadFileCases() counts in the first channel of a q4Lcd
    // record, so the two numbers change together.
    static QString WriteQ4LcdFile(const QString &name, int readings = 30)
    {
        return DocumentFixture::WriteQ4LcdFile(name, readings);
    }
    // A data file of four readings, written by the family's own writer.
    template <class Driver>
    static QString WriteFamilyFile(const QString &name, const QByteArray &image)
    {
        using Q4LcdMuImage::Load;
        using Q4MuImage::Load;
        Driver driver(nullptr);
        // Both Load functions are brought into this scope, and the type of the driver pointer
        // picks the one to call. A further family needs its own using line here before it can be
        // written this way.
        Load(&driver, image);
        const QString path = PathOf(name);
        // A failed write is only logged. QVERIFY cannot stand here, because it leaves the function
        // with a plain return and this one has to return a path; the test that opens the file is
        // the one to fail.
        if (!driver.SaveLoggerFile(path))
            qWarning("cannot write %s", qPrintable(path));
        return path;
    }
    static QString WriteQ4MuFile(const QString &name)
    {
        // The four values are one channel's readings, which is why aDropOpensFilesInDropOrder()
        // expects four entries in the first channel.
        return WriteFamilyFile<Cq4Mu>(name, Q4MuImage::Header({2000, 2010, 2020, 2030}));
    }
    static QString WriteQ4LcdMuFile(const QString &name)
    {
        return WriteFamilyFile<Cq4LcdMu>(name, Q4LcdMuImage::Header({2000, 2010, 2020, 2030}));
    }
    static QString WriteBytes(const QString &name, const QByteArray &bytes)
    {
        QFile file(PathOf(name));
        // Truncate matters when a test writes the same name twice, as
        // aQ5OpenedAgainShowsTheFileAsItIsNow() does: nothing of the earlier content may remain
        // behind the new bytes.
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        // The QFile closes as it goes out of scope, so the bytes are on their way to disk before
        // the caller hands the path to the window.
        return file.fileName();
    }
    // A Q5 image file: byte 1 is its family code, the rest zero.
    static QString WriteQ5File(const QString &name)
    {
        QByteArray image(784, '\0');
        image[1] = char(32);
        return WriteBytes(name, image);
    }
    void Drop(const QStringList &paths)
    {
        // A drag or drop event does not take ownership of its mime data, so this one object serves
        // both events and is deleted after the second.
        auto *mime = new QMimeData;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        mime->setUrls(urls);
        // The window accepts the drag first, as a drag over it from a file manager.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        // sendEvent() delivers directly and returns when the window has handled the event, so the
        // answer to the drag can be read on the next line.
        QCoreApplication::sendEvent(m_window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &drop);
        delete mime;
    }

    // Opens source, saves it with Save under savedName in the home folder and
    // opens that file: the record read back is the one saved.
    void CheckSaveThenReopen(const QString &source, const QString &savedName)
    {
        m_window->LoadFile({source});
        Pump();
        // A copy, not a reference: opening the saved file below changes m_loggers, and a reference
        // into the list could then point at storage that has moved.
        const loggerStruct before = App()->m_loggers.last();
        m_window->ui->m_actionSave->trigger();
        // The caller passes the expected file name alone; the folder comes from HomePath, where
        // Save puts the file when the settings ask for no sub-folder.
        const QString saved = App()->m_settings.HomePath + QLatin1Char('/') + savedName;
        QVERIFY(QFile::exists(saved));
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved:") + saved);
        m_window->LoadFile({saved});
        Pump();
        // A reference is enough here, as nothing changes the list between this line and the end of
        // the comparisons.
        const loggerStruct &after = App()->m_loggers.last();
        QCOMPARE(after.loggerType, before.loggerType);
        QCOMPARE(after.modelName, before.modelName);
        QCOMPARE(after.serialNumber, before.serialNumber);
        QCOMPARE(after.description, before.description);
        QCOMPARE(after.samplingInterval, before.samplingInterval);
        QCOMPARE(after.startTime, before.startTime);
        QCOMPARE(after.channelCount, before.channelCount);
        QCOMPARE(after.dataY, before.dataY);
    }

private slots:
    // The clock is fixed once for the whole class, before the first window is made, and put back
    // by cleanupTestCase() after the last test.
    void initTestCase() { DocumentFixture::FixClock(); }
    void cleanupTestCase() { Clock::Reset(); }
    // Qt Test calls this before each row of a data-driven test as well, so no row sees the
    // records, selection or settings changes of the row before.
    void init() { m_window = DocumentFixture::MakeWindow(); }
    // Runs after a failed test too, so the window is closed even when a QVERIFY has left the test
    // early.
    void cleanup() { DocumentFixture::CloseWindow(m_window); }

    // Each row lists names to open in one call, how many documents must result and whether a
    // failure line must show. In a row that expects the line, the first name has to be the file
    // that fails, because the test looks for that name in the text.
    void loadFileCases_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("documents");
        QTest::addColumn<bool>("statusLine");
        QTest::newRow("upper-case extension") << QStringList{"UP.VXL"} << 1 << false;
        // A file of another ending is no data file, and is said so.
        QTest::newRow("extension then .bak") << QStringList{"x.vxl.bak"} << 0 << true;
        QTest::newRow("a PDF") << QStringList{"x.pdf"} << 0 << true;
        QTest::newRow("family 15") << QStringList{"f15.vxl"} << 0 << true;
        QTest::newRow("truncated") << QStringList{"short.vxl"} << 0 << true;
        // The bad file comes first on purpose: one document shows that a failure does not stop the
        // rest of the list, and the line must still name the failed file after the good one has
        // opened.
        QTest::newRow("vanished, then a good one") << QStringList{"gone.vxl", "good.vxl"} << 1 << true;
        // The same path twice in one call gives one document, not two.
        QTest::newRow("Q5 twice") << QStringList{"q5.vxl", "q5.vxl"} << 1 << false;
        // This file has 102 bytes where WriteQ5File() writes 784, and it still opens as a
        // document.
        QTest::newRow("short Q5") << QStringList{"q5short.vxl"} << 1 << false;
        QTest::newRow("empty list") << QStringList{} << 0 << false;
    }
    void loadFileCases()
    {
        QFETCH(QStringList, names);
        // All the files are written for every row, and the row's names decide which are opened.
        // The name gone.vxl is the exception: it is not written here, so its path leads nowhere.
        WriteQ4LcdFile(QStringLiteral("UP.VXL"));
        WriteQ4LcdFile(QStringLiteral("good.vxl"));
        // The content is a complete data file, so only the ending of its name can be the reason
        // for refusing it.
        WriteQ4LcdFile(QStringLiteral("x.vxl.bak"));
        WriteBytes(QStringLiteral("x.pdf"), QByteArray("%PDF-1.4\n"));
        // Byte 1 is 0x0F, which is family 15. The 600 zero bytes after it keep the file from being
        // a mere stub of two bytes.
        WriteBytes(QStringLiteral("f15.vxl"), QByteArray("\xAA\x0F", 2) + QByteArray(600, '\0'));
        // Starts with 0xAA 0x11, as a q4Lcd header does, but ends after 4 + 40 = 44 bytes, so the
        // family is recognised and the length is what fails.
        WriteBytes(QStringLiteral("short.vxl"), QByteArray("\xAA\x11\x04\x03", 4) + QByteArray(40, '\0'));
        WriteQ5File(QStringLiteral("q5.vxl"));
        // The explicit length 2 is needed because the first byte is zero: without it QByteArray
        // would read a C string, stop at once and lose the family code 0x20 (32) in byte 1.
        WriteBytes(QStringLiteral("q5short.vxl"), QByteArray("\x00\x20", 2) + QByteArray(100, '\0'));
        QStringList paths;
        for (const QString &name : names)
            paths << PathOf(name);
        m_window->LoadFile(paths);
        Pump();
        QTEST(int(App()->m_loggers.size()), "documents");
        QFETCH(bool, statusLine);
        // The reason stays beside the progress bar, naming the file once.
        const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        QVERIFY(failure);
        // isHidden() tells whether the label itself was hidden. isVisible() would also be false
        // when the window around it is not on screen, and so could not tell the two apart. A
        // hidden label counts as no text.
        const QString shown = failure->isHidden() ? QString() : failure->text();
        QCOMPARE(shown.startsWith(QStringLiteral("File not opened: ")), statusLine);
        if (statusLine)
            QVERIFY2(shown.count(names.first()) == 1, qPrintable(shown));
        // Failures while opening go to the label alone; no message box may appear in any of the
        // rows.
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        if (!App()->m_loggers.isEmpty()) {
            const loggerStruct &last = App()->m_loggers.last();
            // The document opened last becomes the current one, so with one document the index is
            // 0.
            QCOMPARE(App()->m_currentLogger, int(App()->m_loggers.size()) - 1);
            QVERIFY(last.recordId != 0);
            QVERIFY(!last.connected);
            // The two kinds keep their path in different fields: a q4Lcd record in loggerPath, a
            // Q5 record in documentPath. The last path of the row is the one expected, as the last
            // name in each row with a document is one that opens.
            if (last.loggerType == LoggerType::q4Lcd) {
                QVERIFY(last.loadedFromFile);
                QCOMPARE(last.loggerPath, paths.last());
                QCOMPARE(last.serialNumber, QStringLiteral("AB123456"));
                QCOMPARE(last.dataY.value(0).size(), 30);
            } else {
                // The cast gives both sides the same type, which QCOMPARE requires.
                QCOMPARE(last.loggerType, quint16(LoggerType::Q5));
                QVERIFY(last.q5Loaded);
                QCOMPARE(last.documentPath, paths.last());
            }
        }
    }

    void theSecondQ5OpenKeepsTheCurrentIndex()
    {
        const QString q5 = WriteQ5File(QStringLiteral("q5.vxl"));
        // Opened in this order, the Q5 file is record 0 and a.vxl is record 1, so the current
        // index starts at 1.
        m_window->LoadFile({q5, WriteQ4LcdFile(QStringLiteral("a.vxl"))});
        Pump();
        QCOMPARE(App()->m_currentLogger, 1);
        m_window->LoadFile({q5});
        Pump();
        // Opening the Q5 file again adds no record, and the current index stays at 1 instead of
        // moving to the Q5 document at 0.
        QCOMPARE(App()->m_loggers.size(), 2);
        QCOMPARE(App()->m_currentLogger, 1);
    }

    // A Q5 file already open and changed on disk since (by another program or
    // computer): opening it again shows what the file holds now, in the one
    // document of that file, whichever record is current.
    void aQ5OpenedAgainShowsTheFileAsItIsNow_data()
    {
        QTest::addColumn<bool>("otherCurrent");
        QTest::newRow("the Q5 current") << false;
        QTest::newRow("another document current") << true;
    }
    void aQ5OpenedAgainShowsTheFileAsItIsNow()
    {
        QFETCH(bool, otherCurrent);
        QByteArray image(784, '\0');
        image[1] = char(32);
        image[15] = 0x01;
        // The text replaces nine bytes by nine, so the image stays 784 bytes long. replace()
        // changes the array it is called on, hence the temporary copy: image stays clean for the
        // second version written below.
        const QString q5 = WriteBytes(QStringLiteral("q5.vxl"), QByteArray(image).replace(664, 9, "Freezer 1"));
        QStringList first{q5};
        if (otherCurrent)
            first << WriteQ4LcdFile(QStringLiteral("a.vxl"));
        // The Q5 file is first in the list in both rows, so it is record 0 whether or not another
        // document follows it and becomes current.
        m_window->LoadFile(first);
        Pump();
        WriteBytes(QStringLiteral("q5.vxl"), QByteArray(image).replace(664, 9, "Freezer 2"));
        m_window->LoadFile({q5});
        Pump();
        // The count is unchanged by the second opening: 1 when the Q5 file is alone, 2 with the
        // other document.
        QCOMPARE(App()->m_loggers.size(), first.size());
        const loggerStruct &document = App()->m_loggers.first();
        // Compares the raw bytes held by the record, before any control is involved, so a failure
        // here lies in the loading and a failure further down in the display.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(document.loggerInternal.bytes) + 664, 9),
                 QByteArray("Freezer 2"));
        // Makes the Q5 document current in both rows, so that the description field is filled from
        // it.
        App()->m_currentLogger = 0;
        m_window->UpdateControls();
        QCOMPARE(m_window->ui->m_lineEditConfDeviceDescription->text(), QStringLiteral("Freezer 2"));
    }

    void aDropOpensFilesInDropOrder()
    {
        const QString a = WriteQ4LcdFile(QStringLiteral("a.vxl"));
        const QString q5 = WriteQ5File(QStringLiteral("q5.vxl"));
        const QString b = WriteQ4MuFile(QStringLiteral("b.vxl"));
        // Four paths give three records: note.txt is passed over, and b.vxl after it still opens
        // and takes index 2. The three others are of three families, so the type of each record
        // also proves the order.
        Drop({a, q5, PathOf(QStringLiteral("note.txt")), b});
        // No Pump() comes first, because the records must be there as soon as the drop event has
        // been handled.
        QCOMPARE(App()->m_loggers.size(), 3);
        QCOMPARE(App()->m_loggers.at(0).loggerPath, a);
        QCOMPARE(App()->m_loggers.at(0).loggerType, quint16(LoggerType::q4Lcd));
        QCOMPARE(App()->m_loggers.at(1).documentPath, q5);
        QCOMPARE(App()->m_loggers.at(2).loggerPath, b);
        QCOMPARE(App()->m_loggers.at(2).loggerType, quint16(LoggerType::q4Mu));
        QCOMPARE(App()->m_loggers.at(2).dataY.value(0).size(), 4);
        QCOMPARE(App()->m_currentLogger, 2);
    }

    void theCommandLineFileOpensOnceTheWindowMayOpen()
    {
        const QString a = WriteQ4LcdFile(QStringLiteral("arg.vxl"));
        // The file is open when SetArg() returns. The count after Pump() guards against the timer
        // opening the same argument a second time.
        m_window->SetArg(a);
        QCOMPARE(App()->m_loggers.size(), 1);
        QCOMPARE(App()->m_loggers.first().loggerPath, a);
        Pump();
        QCOMPARE(App()->m_loggers.size(), 1);
    }

    void closeCurrentAndAll()
    {
        // One LoadFile() per file, so the records stand in the order a, b, c with c current at
        // index 2.
        for (const char *name : {"a.vxl", "b.vxl", "c.vxl"}) {
            m_window->LoadFile({WriteQ4LcdFile(QString::fromLatin1(name))});
            Pump();
        }
        QCOMPARE(App()->m_currentLogger, 2);
        m_window->ui->m_actionCloseCurrentFile->trigger();
        QCOMPARE(App()->m_loggers.size(), 2);
        // Closing c, the current record at index 2, makes record 0 current, not its neighbour b at
        // 1, and the selection follows as {0}.
        QCOMPARE(App()->m_currentLogger, 0);
        QCOMPARE(App()->m_selectedLoggers, QList<int>{0});
        QCOMPARE(App()->m_loggers.at(1).loggerPath, PathOf(QStringLiteral("b.vxl")));
        m_window->on_m_actionCloseAllFiles_triggered();
        QVERIFY(App()->m_loggers.isEmpty());
        // With no record left the current index is -1 and the selection is empty. Code that uses
        // the index has to allow for this.
        QCOMPARE(App()->m_currentLogger, -1);
        QVERIFY(App()->m_selectedLoggers.isEmpty());
        // The second way to an empty list: closing the only document with Close has to end in the
        // same state as Close All, and with no rows in the table.
        m_window->LoadFile({PathOf(QStringLiteral("a.vxl"))});
        Pump();
        m_window->ui->m_actionCloseCurrentFile->trigger();
        QCOMPARE(App()->m_currentLogger, -1);
        QVERIFY(App()->m_selectedLoggers.isEmpty());
        QCOMPARE(m_window->ui->m_tableWidgetTable->rowCount(), 0);
    }

    // Save Text, Excel and PDF are greyed while they have nothing to write, as
    // Save beside them is: at the first start, and again once every file is
    // closed, whichever way it came and went.
    void exportsOnlyWhileThereIsSomethingToWrite_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        // Three ways to open times two ways to close give six rows, each starting from a new
        // window with nothing open.
        for (const char *open : {"File > Open", "drop", "command line"})
            for (const char *close : {"Close", "Close All"})
                QTest::addRow("%s, %s", open, close) << open << close;
    }
    void exportsOnlyWhileThereIsSomethingToWrite()
    {
        QFETCH(QString, open);
        QFETCH(QString, close);
        Ui::MainWindow *ui = m_window->ui;
        const QList<QAction *> exports{ui->m_actionSaveTextFile, ui->m_actionSaveExcelFile, ui->m_actionSavePdfFile};
        // Reads the three states afresh at each call, in the order of the exports list, so that
        // one comparison covers all three actions.
        const auto enabled = [&exports]() {
            QList<bool> states;
            for (QAction *action : exports)
                states << action->isEnabled();
            return states;
        };
        const QList<bool> none{false, false, false};
        const QList<bool> all{true, true, true};
        // Checked before anything is opened, which is the state at the first start.
        QCOMPARE(enabled(), none);
        QVERIFY(!ui->m_actionSave->isEnabled());

        const QString path = WriteQ4LcdFile(QStringLiteral("first.vxl"));
        if (open == QLatin1String("File > Open")) {
            // The answer must be in place before the trigger, since the Open dialog is asked for
            // and answered within that call.
            TestKit::Prompts().AnswerFile(path);
            ui->m_actionOpen->trigger();
        } else if (open == QLatin1String("drop")) {
            Drop(QStringList{path});
        } else {
            m_window->SetArg(path);
        }
        Pump();
        QCOMPARE(App()->m_loggers.size(), 1);
        QCOMPARE(enabled(), all);
        // Each acts: the text export is written.
        ui->m_actionSaveTextFile->trigger();
        QVERIFY2(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Saved:")),
                 qPrintable(m_window->statusBar()->currentMessage()));

        if (close == QLatin1String("Close"))
            ui->m_actionCloseCurrentFile->trigger();
        else
            ui->m_actionCloseAllFiles->trigger();
        // The greying is checked after a timer run, as it was after the opening.
        Pump();
        QVERIFY(App()->m_loggers.isEmpty());
        QCOMPARE(enabled(), none);
        QVERIFY(!ui->m_actionSave->isEnabled());
    }

    void newDocuments()
    {
        // New for a Q5 adds no record, so the two q4Lcd documents made below get the indices 0 and
        // 1.
        m_window->on_m_actionNew_q5_triggered();
        QVERIFY(App()->m_loggers.isEmpty());
        // Cleared first, so that the true found at the end must have been set by New.
        m_window->m_confMaxRequest = false;
        m_window->on_m_actionNew_q4Lcd_triggered();
        m_window->on_m_actionNew_q4Lcd_triggered();
        QCOMPARE(App()->m_loggers.size(), 2);
        QCOMPARE(App()->m_currentLogger, 1);
        const loggerStruct &doc = App()->m_loggers.at(1);
        QCOMPARE(doc.loggerType, quint16(LoggerType::q4Lcd));
        // Both ids must differ from zero and from each other: two documents made in a row with the
        // same defaults can still be told apart.
        QVERIFY(doc.recordId != 0 && doc.recordId != App()->m_loggers.at(0).recordId);
        // A new document belongs to no file yet, so it has no path and does not count as loaded
        // from one.
        QVERIFY(doc.loggerPath.isEmpty());
        QVERIFY(!doc.connected && !doc.loadedFromFile);
        QCOMPARE(doc.serialNumber, QStringLiteral("00000000"));
        QCOMPARE(doc.modelName, QStringLiteral("d4UveRo"));
        QVERIFY(doc.dataY.value(0).isEmpty());
        QVERIFY(m_window->m_confMaxRequest);
        QVERIFY(m_window->m_refreshRequest);
    }

    // The defaults of a new q4Lcd header at the offsets the logger reads.
    void newQ4LcdHeaderBytes()
    {
        // The settings have to be in place before New is triggered, because the header takes
        // values from them: the energy set here comes back at offset 40.
        App()->m_settings.modeCelsius = 0;
        App()->m_settings.mktActivationEvergy = 83.144;
        m_window->on_m_actionNew_q4Lcd_triggered();
        const QByteArray h = App()->m_loggers.last().m_driver->Vexlo;
        // The cast to quint8 keeps bytes from 0x80 up positive. A plain char may be signed, and
        // 0xAA would then widen to a negative number and spoil the values built from it.
        const auto u8 = [&h](int at) { return quint8(h.at(at)); };
        // Low byte first: the value 3200 is 0x0C80 and lies in the header as 0x80, 0x0C, which
        // gives 0x80 | 0x0C << 8.
        const auto u16 = [&](int at) { return quint16(u8(at) | u8(at + 1) << 8); };
        // The upper half is widened to quint32 before the shift; left as it is, it would be
        // promoted to int, and a high bit moved by 16 could run into the sign.
        const auto u32 = [&](int at) { return quint32(u16(at) | quint32(u16(at + 2)) << 16); };
        QCOMPARE(h.left(8), QByteArray("\xAA\x11\x01\x01\x00\x00\x01\x00", 8));
        // The two parts join to 0x21002106, as the bit 0x100 is not yet set in the first number.
        QCOMPARE(u32(8), 0x21002006u | 0x100u);
        QCOMPARE(u32(12), 60u);
        float energy = 0;
        const quint32 bits = u32(40);
        // Copies the four bytes into a float unchanged. A cast would convert the integer's value
        // instead of reading its bits.
        std::memcpy(&energy, &bits, 4);
        QCOMPARE(energy, 83.144f);
        QCOMPARE(u16(66), quint16(20216));
        QCOMPARE(u16(68), quint16(1));
        // Negative values are stored as two's complement: -40 lies in the header as 0xFFD8, which
        // u16() reads as 65496 and the cast turns back into -40.
        QCOMPARE(qint16(u16(74)), qint16(-40));
        QCOMPARE(qint16(u16(76)), qint16(80));
        QCOMPARE(qint16(u16(86)), qint16(3200));
        QCOMPARE(qint16(u16(92)), qint16(1800));
        QCOMPARE(u16(94), quint16(1));
        QCOMPARE(u16(108), quint16(1));
        QCOMPARE(u16(118), quint16(0x0080));
        // The length 8 takes in the closing zero after the seven letters, so the text must also
        // end where it should. The two texts below are compared the same way, with 8 + 1 and 11 +
        // 1 bytes.
        QCOMPARE(h.mid(164, 8), QByteArray("d4UveRo\0", 8));
        QCOMPARE(h.mid(181, 9), QByteArray("00000000\0", 9));
        QCOMPARE(h.mid(198, 12), QByteArray("New file...\0", 12));
        QCOMPARE(u8(231), quint8(0));
        QCOMPARE(u16(288), quint16(290));
    }

    void saveThenReopenGivesTheSameRecord()
    {
        CheckSaveThenReopen(WriteQ4LcdFile(QStringLiteral("src.vxl")), QStringLiteral("AB123456_0001.vxl"));
    }

    // The same through the other families' data files: q4Mu with humidity, and
    // q4LcdMu with humidity (records after a 1024-byte header area).
    void saveThenReopenOtherFamilies_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<int>("readings");
        // With two channels the values alternate between them, so the six numbers make three
        // readings per channel: 2000, 2010, 2020 in the first and 5000, 5010, 5020 in the second.
        // The four numbers of the other row make two.
        QTest::newRow("q4MuH") << QByteArray(Q4MuImage::Header({2000, 5000, 2010, 5010, 2020, 5020},
                                                               Q4MuImage::TwoChannels, "q4MuH"))
                               << "4M123456_0001.vxl" << 3;
        QTest::newRow("q4LcdMuH") << QByteArray(Q4LcdMuImage::HumidityHeader({2000, 5000, 2010, 5010}))
                                  << "XJ9A1234_0001.vxl" << 2;
    }
    void saveThenReopenOtherFamilies()
    {
        QFETCH(QByteArray, image);
        QFETCH(QString, saved);
        QFETCH(int, readings);
        std::unique_ptr<CLoggerDriver> driver;
        // Byte 1 of an image is its family code. Each branch loads the image while it still holds
        // the concrete driver type, which Load needs, and only then moves it to the base pointer.
        if (quint8(image.at(1)) == LoggerType::q4Mu) {
            auto q4Mu = std::make_unique<Cq4Mu>(nullptr);
            Q4MuImage::Load(q4Mu.get(), image);
            driver = std::move(q4Mu);
        } else {
            auto q4LcdMu = std::make_unique<Cq4LcdMu>(nullptr);
            Q4LcdMuImage::Load(q4LcdMu.get(), image);
            driver = std::move(q4LcdMu);
        }
        const QString source = PathOf(QStringLiteral("src.vxl"));
        QVERIFY(driver->SaveLoggerFile(source));
        CheckSaveThenReopen(source, saved);
        // A failed check inside CheckSaveThenReopen() leaves only that helper. Without this test
        // the code would go on and read a last record that may not be the reopened one.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(App()->m_loggers.last().dataY.value(0).size(), readings);
        // Channel 1 must come back with as many readings as channel 0, so a reopened file that
        // lost its second channel fails here.
        QCOMPARE(App()->m_loggers.last().dataY.value(1).size(), readings);
    }

    void aFailedSaveWarnsAndKeepsTheOldFile()
    {
        m_window->LoadFile({WriteQ4LcdFile(QStringLiteral("src.vxl"))});
        Pump();
        // Changed only after the file is open, so the loading is not affected. Neither of the two
        // folders exists, and Save must report this instead of creating them.
        App()->m_settings.HomePath = PathOf(QStringLiteral("missing/deeper"));
        m_window->ui->m_actionSave->trigger();
        const QString path = PathOf(QStringLiteral("missing/deeper/AB123456_0001.vxl"));
        // The message gives the full path of the file that was to be written, not just the folder,
        // and it must be the only message.
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{QStringLiteral("This home path doesn't exist: ") + path});
        QVERIFY(!m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Saved:")));
    }

    void saveAsPerExtension_data()
    {
        QTest::addColumn<QString>("name");   // as typed in the dialog
        QTest::addColumn<QString>("type");   // the file type chosen; empty: the dialog's first
        QTest::addColumn<QString>("saved");  // the file written; empty: none
        QTest::addColumn<bool>("pathChanges");
        QTest::newRow(".vxl") << "as.vxl" << "" << "as.vxl" << true;
        // Writing text, CSV or PDF is an export: the document goes on belonging to its source
        // file. Only a data file changes the path.
        QTest::newRow(".txt") << "as.txt" << "" << "as.txt" << false;
        QTest::newRow(".csv") << "as.csv" << "" << "as.csv" << false;
        QTest::newRow(".pdf") << "as.pdf" << "" << "as.pdf" << false;
        // The ending is recognised whatever its case, and the file keeps the case as typed.
        QTest::newRow(".PDF") << "as.PDF" << "" << "as.PDF" << false;
        QTest::newRow(".VXL") << "as.VXL" << "" << "as.VXL" << true;
        // A name without an ending takes the chosen type's, as a save dialog gives it.
        QTest::newRow("no ending, first type") << "as" << "" << "as.vxl" << true;
        QTest::newRow("no ending, data file chosen") << "mytrip" << "VexloManager (*.vxl)" << "mytrip.vxl" << true;
        QTest::newRow("no ending, text chosen") << "mytrip" << "Text files (*.txt)" << "mytrip.txt" << false;
        QTest::newRow("no ending, Excel chosen") << "mytrip" << "Excel files (*.csv)" << "mytrip.csv" << false;
        QTest::newRow("no ending, PDF chosen") << "mytrip" << "PDF files (*.pdf)" << "mytrip.pdf" << false;
        // A typed ending that is known decides over the chosen type: the data file type is chosen,
        // yet a PDF is written and no .vxl is added to the name.
        QTest::newRow("ending typed, another type chosen") << "report.pdf" << "VexloManager (*.vxl)" << "report.pdf"
                                                           << false;
        // Here ".trip" counts as an ending, so the chosen type adds none of its own. No writer
        // knows it and nothing is written.
        QTest::newRow("unknown ending") << "my.trip" << "VexloManager (*.vxl)" << "" << false;
    }
    void saveAsPerExtension()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, saved);
        QFETCH(bool, pathChanges);
        const QString source = WriteQ4LcdFile(QStringLiteral("src.vxl"));
        m_window->LoadFile({source});
        Pump();
        App()->m_selectedLoggers = {0};
        const QString home = App()->m_settings.HomePath + QLatin1Char('/');
        // These patterns cover the names typed in the rows above, and both the removal and the
        // later listing use them. A row whose name starts otherwise needs a pattern here too, or
        // its file would go unseen.
        const QStringList names{QStringLiteral("as*"), QStringLiteral("my*"), QStringLiteral("report*")};
        for (const QString &earlier : QDir(home).entryList(names, QDir::Files))
            QFile::remove(home + earlier);
        const QString typed = home + name;
        // An empty type leaves the dialog's first type in force; otherwise the answer carries both
        // the name and the chosen type.
        if (type.isEmpty())
            TestKit::Prompts().AnswerFile(typed);
        else
            TestKit::Prompts().AnswerSave(typed, type);
        m_window->ui->m_actionSave_As->trigger();
        const QString target = home + saved;
        const QStringList written = QDir(home).entryList(names, QDir::Files);
        // Compares the whole listing, so a second file written beside the expected one, such as
        // as.vxl next to as.pdf, fails as well as a file that is absent.
        QCOMPARE(written, saved.isEmpty() ? QStringList() : QStringList{saved});
        QCOMPARE(App()->m_loggers.first().loggerPath, pathChanges ? target : source);
        QCOMPARE(m_window->statusBar()->currentMessage(),
                 saved.isEmpty() ? QString() : QStringLiteral("Saved:") + target);
        // A name no writer knows is said as not written, with the endings written.
        QCOMPARE(TestKit::Prompts().Texts(),
                 saved.isEmpty() ? QStringList{typed + QStringLiteral(" was not written: only a name ending in .vxl, "
                                                                      ".txt, .csv or .pdf is saved.")}
                                 : QStringList());
        // The structure check needs the qpdf program and is left out where that is not installed,
        // so the test passes without it.
        if (saved.endsWith(QLatin1String(".pdf")) && PdfCheck::HaveTool(QStringLiteral("qpdf"))) {
            // Starts at -1, so an exit code that is not filled in cannot pass for the success
            // value 0.
            int code = -1;
            PdfCheck::Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), target}, &code);
            QCOMPARE(code, 0);
        }
    }

    // A document keeps its path when the data file could not be written.
    void aFailedSaveAsKeepsTheDocumentsPath()
    {
        const QString source = WriteQ4LcdFile(QStringLiteral("src.vxl"));
        m_window->LoadFile({source});
        Pump();
        const QString target = PathOf(QStringLiteral("no/such/folder/as.vxl"));
        TestKit::Prompts().AnswerFile(target);
        m_window->ui->m_actionSave_As->trigger();
        // The path changes only after a successful write. If it changed earlier, the document
        // would name a file that does not exist.
        QCOMPARE(App()->m_loggers.first().loggerPath, source);
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{QStringLiteral("This home path doesn't exist: ") + target});
    }

    void saveAsOfALiveLoggerKeepsItsMemoryFile()
    {
        const QString memory = WriteQ4LcdFile(QStringLiteral("volume/LOG00001.VXL"));
        m_window->LoadFile({memory});
        Pump();
        // The record was opened as a file; setting the flag by hand makes the window treat it as a
        // connected logger.
        App()->m_loggers[0].connected = 1;
        const QString target = App()->m_settings.HomePath + QStringLiteral("/copy.vxl");
        TestKit::Prompts().AnswerFile(target);
        m_window->ui->m_actionSave_As->trigger();
        QVERIFY(QFile::exists(target));
        // For a plain document a .vxl Save As changes the path. A connected logger keeps the file
        // in its own memory as its path, and copy.vxl is merely a copy.
        QCOMPARE(App()->m_loggers.first().loggerPath, memory);
    }

    void saveAsOfALoggerThatLeftMeanwhileWritesNothing()
    {
        m_window->LoadFile({WriteQ4LcdFile(QStringLiteral("src.vxl"))});
        Pump();
        const QString target = App()->m_settings.HomePath + QStringLiteral("/gone.vxl");
        TestKit::Prompts().AnswerFile(target);
        // The list changes while the dialog is open.
        App()->m_loggers.clear();
        App()->m_currentLogger = -1;
        // The record that takes the place of the loaded one is default-made and holds none of its
        // data. AddRecord() returns its index, so there is a valid current record, and still
        // gone.vxl must not appear.
        App()->m_currentLogger = App()->AddRecord(loggerStruct());
        m_window->ui->m_actionSave_As->trigger();
        QVERIFY(!QFile::exists(target));
    }

    void textAndCsvExports()
    {
        m_window->LoadFile({WriteQ4LcdFile(QStringLiteral("src.vxl"))});
        Pump();
        App()->m_selectedLoggers = {0};
        App()->m_settings.dataStatus = 0x01 | 0x08;
        App()->m_settings.csvSepIndex = 2;
        App()->m_settings.csvDecIndex = 1;
        // The two exports run in this order, so the status bar ends with the name of the .csv
        // file, as checked at the end.
        m_window->ui->m_actionSaveTextFile->trigger();
        m_window->ui->m_actionSaveExcelFile->trigger();
        const QString base = App()->m_settings.HomePath + QStringLiteral("/AB123456_20240601_120000");
        QFile text(base + QStringLiteral(".txt"));
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = text.readAll().split('\n');
        QVERIFY(lines.first().startsWith("File Created at:\t"));
        // The file holds 30 readings, so more than 30 lines are needed for the readings and the
        // lines above them.
        QVERIFY(lines.size() > 30);
        QVERIFY(QFile::exists(base + QStringLiteral(".csv")));
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved:") + base + QStringLiteral(".csv"));
    }

    // With the device section off, an export carries no device rows.
    void exportsCarryOnlyTheirOwnSpecificationRows()
    {
        m_window->LoadFile({WriteQ4LcdFile(QStringLiteral("src.vxl"))});
        Pump();
        App()->m_selectedLoggers = {0};
        App()->m_settings.dataStatus = 0x01 | 0x08;
        // Builds the table once with the device section on. The check that m_specList has rows
        // makes the rest meaningful: there is something that could leak into the export.
        m_window->ForceRefreshTable();
        QVERIFY(!App()->m_table->m_specList.isEmpty());
        // Only the bit 0x01 is dropped. The table still holds its rows from the build before, and
        // the export must follow the setting, not those rows.
        App()->m_settings.dataStatus = 0x08;
        m_window->ui->m_actionSaveTextFile->trigger();
        QFile text(App()->m_settings.HomePath + QStringLiteral("/AB123456_20240601_120000.txt"));
        QVERIFY(text.open(QIODevice::ReadOnly));
        QVERIFY(!text.readAll().contains("Serial Number:"));
    }

    // The single report of the current logger prints its own readings even when
    // another logger is selected first.
    void aReportCarriesItsOwnLoggersRows()
    {
        // Both files carry the same serial number, so the report's name does not tell whose
        // readings it prints. The numbers 10 and 400 are far enough apart for the page count to do
        // so.
        m_window->LoadFile({WriteQ4LcdFile(QStringLiteral("ten.vxl"), 10)});
        Pump();
        m_window->LoadFile({WriteQ4LcdFile(QStringLiteral("forty.vxl"), 400)});
        App()->m_selectedLoggers = {0, 1};
        App()->m_currentLogger = 1;
        // The tab shows the current logger, as after the window's refresh.
        m_window->UpdateControls();
        // Set again right before the export, so that the selection is {0, 1} whatever the refresh
        // made of it.
        App()->m_selectedLoggers = {0, 1};
        m_window->SavePdf(QString());
        const QString file = App()->m_settings.HomePath + QStringLiteral("/AB123456_20240601_120000.pdf");
        QVERIFY(QFile::exists(file));
        // Page 1 and the data pages of 400 readings.
        QCOMPARE(PdfCheck::PageCount(file), 3);
        // Printing the current logger alone must leave the user's selection as it was.
        QCOMPARE(App()->m_selectedLoggers, (QList<int>{0, 1}));
        App()->m_selectedLoggers.clear();
        // Removed so that the last check sees only what the second call does. With an empty
        // selection nothing may be written, although the current index still points at a record.
        QFile::remove(file);
        m_window->SavePdf(QString());
        QVERIFY(!QFile::exists(file));
    }

    // A report that cannot be made: the box says why, in place of the
    // missing home path, and no file is written.
    void aReportNotPrintedSaysWhy_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("loggers");
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("channelsOff");  // no logger shows a channel
        QTest::newRow("two q4LcdMu showing no channel, Save PDF")
            << "q4LcdMu" << 2 << false
            << QStringLiteral("The first selected logger shows neither temperature nor humidity: the report would "
                              "have no page.")
            << true;
    }
    void aReportNotPrintedSaysWhy()
    {
        QFETCH(QString, family);
        QFETCH(int, loggers);
        QFETCH(bool, saveAs);
        QFETCH(QString, reason);
        QFETCH(bool, channelsOff);
        for (int i = 0; i < loggers; ++i) {
            const QString name = QStringLiteral("r%1.vxl").arg(i);
            m_window->LoadFile({family == QLatin1String("q4Mu") ? WriteQ4MuFile(name) : WriteQ4LcdMuFile(name)});
            Pump();
            // Turns both channels off in the record in memory, after Pump(); the file on disk
            // keeps its own values.
            if (channelsOff)
                App()->m_loggers[i].showChannel1 = App()->m_loggers[i].showChannel2 = 0;
        }
        // The number of loggers in a row may be one or two: any number other than 1 selects
        // records 0 and 1.
        App()->m_selectedLoggers = loggers == 1 ? QList<int>{0} : QList<int>{0, 1};
        App()->m_currentLogger = 0;
        const QString home = App()->m_settings.HomePath;
        if (saveAs) {
            TestKit::Prompts().AnswerFile(home + QStringLiteral("/as.pdf"));
            m_window->ui->m_actionSave_As->trigger();
        } else {
            m_window->SavePdf(QString());
        }
        const QStringList messages = TestKit::Prompts().Texts();
        QCOMPARE(messages.size(), 1);
        // The start and the end of the message are checked, but not the file name between them, so
        // one test serves both Save PDF and Save As.
        QVERIFY2(messages.first().startsWith(home + QLatin1Char('/')), qPrintable(messages.first()));
        QVERIFY2(messages.first().endsWith(QStringLiteral(".pdf was not written: ") + reason),
                 qPrintable(messages.first()));
        QVERIFY(QDir(home).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
        QVERIFY(!m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Saved:")));
    }

    // A q4LcdMu or q4Mu logger's full report: Save PDF, Save As and the batch
    // export write it, with its data pages, and say so in the status bar.
    void aQ4LcdMuReportIsWritten_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("serial");
        // Two families times three ways make six rows. The serial belongs to the family, because
        // Save PDF builds its file name from it.
        for (const char *family : {"q4LcdMu", "q4Mu"}) {
            const QString serial = QLatin1String(family) == QLatin1String("q4Mu") ? "4M123456" : "XJ9A1234";
            QTest::addRow("%s, Save PDF", family) << "pdf" << family << serial;
            QTest::addRow("%s, Save As PDF", family) << "as" << family << serial;
            QTest::addRow("%s, batch export", family) << "batch" << family << serial;
        }
    }
    void aQ4LcdMuReportIsWritten()
    {
        QFETCH(QString, how);
        QFETCH(QString, family);
        QFETCH(QString, serial);
        const QString source = family == QLatin1String("q4Mu") ? WriteQ4MuFile(QStringLiteral("mu.vxl"))
                                                               : WriteQ4LcdMuFile(QStringLiteral("mu.vxl"));
        m_window->LoadFile({source});
        Pump();
        App()->m_selectedLoggers = {0};
        App()->m_currentLogger = 0;
        App()->m_settings.pdfstatus = 0x01;
        const QString home = App()->m_settings.HomePath;
        QString file;
        // Each way names its file differently: Save PDF by the serial number in the home folder,
        // Save As as typed, and the batch export after the source, so that mu.vxl gives mu.pdf
        // beside it.
        if (how == QLatin1String("pdf")) {
            m_window->SavePdf(QString());
            file = home + QLatin1Char('/') + serial + QStringLiteral("_20240601_120000.pdf");
        } else if (how == QLatin1String("as")) {
            file = home + QStringLiteral("/as.pdf");
            TestKit::Prompts().AnswerFile(file);
            m_window->ui->m_actionSave_As->trigger();
        } else {
            m_window->ui->m_actionExportBatchPdf->trigger();
            file = PathOf(QStringLiteral("mu.pdf"));
        }
        // Checked before the file itself, with the messages as failure text, so that a refused
        // report shows its reason in the test log.
        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join(QLatin1Char('\n'))));
        QVERIFY2(QFile::exists(file), qPrintable(file));
        // The temperature page and one data page of its four readings.
        QCOMPARE(PdfCheck::PageCount(file), 2);
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved:") + file);
    }

    void batchExport()
    {
        const QString a = WriteQ4LcdFile(QStringLiteral("batch/run.vxl"));
        const QString b = WriteQ4LcdFile(QStringLiteral("batch/UP.VXL"));
        const QString q5 = WriteQ5File(QStringLiteral("batch/q5.vxl"));
        m_window->LoadFile({a, b, q5});
        Pump();
        // All three are selected, the Q5 document too. The batch passes over it without writing
        // q5.txt and without stopping.
        App()->m_selectedLoggers = {0, 1, 2};
        m_window->ui->m_actionExportBatchText->trigger();
        m_window->ui->m_actionExportBatchExcel->trigger();
        m_window->ui->m_actionExportBatchPdf->trigger();
        const QString dir = PathOf(QStringLiteral("batch/"));
        for (const char *name : {"run.txt", "run.csv", "run.pdf", "UP.txt", "UP.pdf"})
            QVERIFY2(QFile::exists(dir + QLatin1String(name)), name);
        QVERIFY(!QFile::exists(dir + QStringLiteral("q5.txt")));
        // Both sources hold the same 30 readings, so equal sizes show that UP.VXL is still the
        // data file it was.
        QCOMPARE(QFileInfo(b).size(), QFileInfo(a).size());  // the ".VXL" source is never overwritten
        // The PDF batch ran last and UP.pdf is the last file it reports, so the Q5 document after
        // it leaves the message alone.
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved:") + dir + QStringLiteral("UP.pdf"));
        // The batch may step through the records as it works, but the selection and the current
        // index must be as before when it ends.
        QCOMPARE(App()->m_selectedLoggers, (QList<int>{0, 1, 2}));
        QCOMPARE(App()->m_currentLogger, 2);
    }

    void aConnectedLoggerIsExportedToTheHomeFolder()
    {
        const QString volume = WriteQ4LcdFile(QStringLiteral("volume/LOG00001.VXL"));
        m_window->LoadFile({volume});
        Pump();
        // The flag is what changes the target folder: in batchExport() the files land beside their
        // sources, here they go to the home folder.
        App()->m_loggers[0].connected = 1;
        App()->m_selectedLoggers = {0};
        m_window->ui->m_actionExportBatchPdf->trigger();
        m_window->ui->m_actionExportBatchExcel->trigger();
        QVERIFY(QFile::exists(App()->m_settings.HomePath + QStringLiteral("/LOG00001.pdf")));
        // The logger's own folder must hold nothing but its data file after both exports.
        QCOMPARE(QDir(PathOf(QStringLiteral("volume"))).entryList(QDir::Files), QStringList{"LOG00001.VXL"});
    }

    // With a sub-folder per serial number, each connected logger's batch
    // report lands in its own logger's sub-folder, whichever logger is current.
    void connectedLoggersExportToTheirOwnSubFolders()
    {
        const QString lcd = WriteQ4LcdFile(QStringLiteral("volume1/LOG00001.VXL"));
        // The fixture's function is named in full because the class has one of the same name that
        // takes no serial number. This logger needs a serial of its own, as the sub-folder is
        // named after it.
        const QString mu =
            DocumentFixture::WriteQ4LcdMuFile(QStringLiteral("volume2/LOG00002.VXL"), QStringLiteral("XJ9A7777"), 0);
        m_window->LoadFile({lcd, mu});
        Pump();
        QCOMPARE(App()->m_loggers.size(), 2);
        // Taken by reference, so that the flag is set in the records themselves and not in copies.
        for (loggerStruct &logger : App()->m_loggers)
            logger.connected = 1;
        App()->m_settings.subFolder = SubFolder::Serial;
        // The q4LcdMu logger is current. If the folder came from the current logger, both reports
        // would land in XJ9A7777, and the check for AB123456/LOG00001.pdf would fail.
        App()->m_currentLogger = 1;
        App()->m_selectedLoggers = {0, 1};
        m_window->ui->m_actionExportBatchPdf->trigger();
        const QString home = App()->m_settings.HomePath;
        for (const QString &file : {QStringLiteral("/AB123456/LOG00001.pdf"), QStringLiteral("/XJ9A7777/LOG00002.pdf")})
            QVERIFY2(QFile::exists(home + file), qPrintable(file));
    }

    // A q4Lcd logger without trip limit: the batch report of each logger, the
    // one on the configuration tab or not, states its own configured duration.
    void batchReportsStateEachConfiguredDuration()
    {
        // Two different values, so a report that repeats the other logger's duration cannot pass.
        const QList<quint32> records{1440, 2880};
        QStringList sources;
        for (int k = 0; k < records.size(); ++k) {
            Cq4Lcd driver(nullptr);
            Bytes image = Q4LcdImage::Header(DocumentFixture::Readings(30));
            image.U32LE(q4LcdHeader::stopDelay, records.at(k));
            // Only the last digit changes: the serial numbers are AB123450 and AB123451.
            image.Text(q4LcdHeader::strSerial, QByteArray("AB12345") + char('0' + k), q4LcdHeader::strSerialLength);
            Q4LcdImage::Load(&driver, image);
            sources << PathOf(QStringLiteral("trips/t%1.vxl").arg(k));
            // Makes the trips folder before the driver writes into it.
            QDir().mkpath(QFileInfo(sources.last()).path());
            QVERIFY(driver.SaveLoggerFile(sources.last()));
        }
        m_window->LoadFile(sources);
        Pump();
        QCOMPARE(App()->m_loggers.size(), 2);
        App()->m_selectedLoggers = {0, 1};
        m_window->ui->m_actionExportBatchPdf->trigger();
        for (int k = 0; k < records.size(); ++k) {
            const QString report = PathOf(QStringLiteral("trips/t%1.pdf").arg(k));
            PdfCheck::KeepCopy(report, QStringLiteral("batch-trip-duration-%1").arg(k));
            const QString text = QString::fromUtf8(
                PdfCheck::Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), report, QStringLiteral("-")}));
            // Takes what follows the first label and cuts it at the line's end. If the label is
            // not in the text, the result is empty and the comparison fails.
            const QString row = text.section(QStringLiteral("Conf. Trip Dur.:"), 1).section(QLatin1Char('\n'), 0, 0);
            // The stored number is multiplied by 60 before it is put into words: 1440 becomes
            // 86400 and 2880 becomes 172800. The widening to qint64 comes before the
            // multiplication.
            QCOMPARE(row.trimmed(), HeaderText::StopDelayText(qint64(records.at(k)) * 60, App()->m_settings.language));
        }
    }

    // Save names the file by the description label: a second logger with the
    // same label does not replace the first one's file, which may be its only
    // copy; the same recording saved again does. Save As asked before replacing.
    void aSaveKeepsAnotherRecordingOfTheSameName_data()
    {
        QTest::addColumn<QByteArray>("secondSerial");
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("Save, another logger") << QByteArray("ZZ000002") << false << false;
        QTest::newRow("Save, the same logger and trip") << QByteArray("AB123456") << false << true;
        QTest::newRow("Save As, replacing as asked") << QByteArray("ZZ000002") << true << true;
    }
    void aSaveKeepsAnotherRecordingOfTheSameName()
    {
        QFETCH(QByteArray, secondSerial);
        QFETCH(bool, saveAs);
        QFETCH(bool, replaced);
        // Both files get the same description, so both lead to the same saved name. They differ in
        // the serial, where the row asks for it, and in the number of readings.
        const auto write = [](const QString &name, const QByteArray &serial, int readings) {
            Cq4Lcd driver(nullptr);
            Bytes image = Q4LcdImage::Header(DocumentFixture::Readings(readings));
            image.Text(q4LcdHeader::strSerial, serial, q4LcdHeader::strSerialLength);
            image.Text(q4LcdHeader::strDeviceDescription, "Freezer 2|Batch 117",
                       q4LcdHeader::strDeviceDescriptionLength);
            Q4LcdImage::Load(&driver, image);
            const QString path = PathOf(name);
            QVERIFY(driver.SaveLoggerFile(path));
        };
        write(QStringLiteral("first.vxl"), "AB123456", 30);
        // With 50 readings against 30, the second file differs from the first even when the serial
        // is the same, so comparing the bytes shows in each row whether the saved file was
        // replaced.
        write(QStringLiteral("second.vxl"), secondSerial, 50);
        App()->m_settings.subFolder = 0x18;
        m_window->LoadFile({PathOf(QStringLiteral("first.vxl"))});
        Pump();
        m_window->ui->m_actionSave->trigger();
        // The description "Freezer 2|Batch 117" is split at the bar: the first part names the
        // folder, the second the file.
        const QString saved = App()->m_settings.HomePath + QStringLiteral("/Freezer 2/Batch 117.vxl");
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The content is kept in memory as the measure for the comparison after the second save,
        // and the file is closed so that the window can write to it.
        const QByteArray first = file.readAll();
        file.close();
        QVERIFY(first.contains("AB123456"));

        // Drops whatever the first save may have left, so that the message counted at the end
        // belongs to the second one.
        TestKit::Prompts().Clear();
        m_window->LoadFile({PathOf(QStringLiteral("second.vxl"))});
        Pump();
        if (saveAs) {
            TestKit::Prompts().AnswerFile(saved);
            m_window->ui->m_actionSave_As->trigger();
        } else {
            m_window->ui->m_actionSave->trigger();
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        // Equal bytes mean that the first recording is still there, which is expected exactly when
        // the row does not ask for a replacement.
        QCOMPARE(after == first, !replaced);
        if (replaced) {
            QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved:") + saved);
            return;
        }
        const QStringList said = TestKit::Prompts().Texts();
        // A refused save must be announced once, with the path of the file that stays and the
        // reason.
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().startsWith(saved), qPrintable(said.first()));
        QVERIFY2(said.first().contains(QStringLiteral("another recording")), qPrintable(said.first()));
    }

    // The same label on a logger of another family: its saved file stays too.
    void aSaveKeepsAnotherFamilysRecordingOfTheSameName()
    {
        const QString folder = App()->m_settings.HomePath + QStringLiteral("/Freezer 2");
        // The folder must exist first, as QFile::copy() creates none.
        QDir().mkpath(folder);
        const QString saved = folder + QStringLiteral("/Batch 117.vxl");
        QVERIFY(QFile::copy(WriteQ4MuFile(QStringLiteral("mu.vxl")), saved));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        App()->m_settings.subFolder = 0x18;
        m_window->LoadFile({WriteQ4LcdFile(QStringLiteral("lcd.vxl"))});
        Pump();
        // The label is set on the open record, not in its file: Save takes the name from the
        // record in memory.
        App()->m_loggers.last().description = QStringLiteral("Freezer 2|Batch 117");
        TestKit::Prompts().Clear();
        m_window->ui->m_actionSave->trigger();
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saved q4Mu file has to be the same to the last byte, even though the record being
        // saved is a q4Lcd one.
        QCOMPARE(file.readAll(), before);
        const QStringList said = TestKit::Prompts().Texts();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(QStringLiteral("another recording")), qPrintable(said.first()));
    }

    void automaticSaving()
    {
        m_window->LoadFile({WriteQ4LcdFile(QStringLiteral("auto.vxl"))});
        Pump();
        App()->m_selectedLoggers = {0};
        App()->m_settings.automtion = 0x0002 | 0x0004 | 0x0008 | 0x0010 | 0x0040;
        App()->m_settings.dataStatus = 0x01 | 0x08;
        // One call does all the steps that the setting asks for. Here it is made directly, without
        // a logger having been read out.
        App()->SaveFileAutomation();
        // The automatic files share the name that Save uses, ending in _0001, and not the name
        // with a date and time that the single exports get.
        const QString base = App()->m_settings.HomePath + QStringLiteral("/AB123456_0001");
        for (const char *ext : {".vxl", ".txt", ".csv", ".pdf"})
            QVERIFY2(QFile::exists(base + QLatin1String(ext)), ext);
        // One message stands for all four files and names only the data file.
        QCOMPARE(m_window->statusBar()->currentMessage(),
                 QStringLiteral("Files have successfully been saved:") + base + QStringLiteral(".vxl"));
        // The list must hold exactly one entry: the PDF is opened for the user and none of the
        // other files is.
        QCOMPARE(TestKit::OpenedUrls(), QList<QUrl>{QUrl::fromLocalFile(base + QStringLiteral(".pdf"))});
    }

    void automaticSavingWithLabelsAndAFailingStep()
    {
        m_window->LoadFile({WriteQ4LcdFile(QStringLiteral("auto.vxl"))});
        Pump();
        App()->m_selectedLoggers = {0};
        App()->m_loggers[0].description = QStringLiteral("Freezer 2|Batch 117");
        App()->m_settings.subFolder = 0x18;
        App()->m_settings.automtion = 0x0002 | 0x0004 | 0x0008 | 0x0080;
        App()->m_settings.dataStatus = 0x08;
        const QString folder = App()->m_settings.HomePath + QStringLiteral("/Freezer 2");
        QDir().mkpath(folder);
        // A folder in the way of the data file: that step fails, the others run.
        QDir().mkpath(folder + QStringLiteral("/Batch 117.vxl"));
        App()->SaveFileAutomation();
        QVERIFY(QFile::exists(folder + QStringLiteral("/Batch 117.txt")));
        QVERIFY(QFile::exists(folder + QStringLiteral("/Batch 117.csv")));
        // The message of success is for a run in which every step worked; here it may not appear
        // although the text and CSV files are there.
        QVERIFY(!m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Files have")));
    }
};

// The class has Q_OBJECT but stands in a .cpp file, so its moc output is included by name below,
// after the class is complete. Without that include the program would not link.
VEXLO_TEST_MAIN(TestDocuments)
#include "tst_documents.moc"
