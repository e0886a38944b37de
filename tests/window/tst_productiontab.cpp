// The production tab on the real form: option boxes and their exclusions,
// fields and buttons with what they save, the refresh guard, the status line,
// the chamber position and the firmware list the "Latest" button asks for.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "appobj/localhttpserver.h"
#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4muimage.h"
#include "platform/clock.h"
#include "kit/productionlog.h"
#include "kit/serialyearfolder.h"
#include "reports/pdfcheck.h"
#include "kit/testprompter.h"
#include "service/production/cproduction.h"
#include "shared/version.h"
#include "shared/serverrequests.h"

#include <QImage>
#include <QScopeGuard>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

// Each data row drives a newly built MainWindow from outside: it clicks widgets, calls slots or
// emits their signals, then compares up to three places, the live record from Settings(), the
// settings store read back through StoredSettings(), and the widgets. Runs of the production steps
// share one order: plug a fake volume, set the production settings, call the application's tick by
// name so that it detects the logger and reaches step 2, refresh the window, add the save bits,
// then let the event loop work until the step is back at 0. Setting up in another order changes
// what the run sees.
class TestProductionTab : public QObject
{
    Q_OBJECT

private:
    // Made in init() and destroyed in cleanup(), so widgets, loggers and the live settings record
    // belong to one data row. Pointers and references taken from it end with that row.
    std::unique_ptr<MainWindow> m_window;
    // Made once for the whole class, unlike the window. init() empties its list of requested
    // targets, so a test can compare that list with exactly what it asked for itself.
    std::unique_ptr<LocalHttpServer> m_http;

    // Gives the application's own record by reference: an assignment here changes what the window
    // and the run work with at once, but writes nothing to the settings store. Several tests use
    // that difference to tell whether a handler saved.
    settingStruct &Settings() { return m_window->m_mainApp->m_settings; }
    // A q4LcdMu "XJ9A1234" with four records, beside the logger produced.
    static QByteArray OtherLogger(const QByteArray &description = QByteArray())
    {
        // The image starts as 1024 zeroed header bytes, and fields not set below stay zero. The
        // record words go in from offset 1024, just past this size, so the setters have to extend
        // the buffer.
        Bytes other(1024, 0);
        other.U8(0, 0xAA).U8(1, 0x12).U8(2, 6).U8(3, 3).U16LE(4, 1).U16LE(6, 0xFFFF);
        other.U32LE(8, 0x24000040).U32LE(12, 60).U16LE(66, 0xADFF);
        // The length 8 is given because the data holds zero bytes: without it the QByteArray would
        // end before the second byte and the rest would be lost.
        other.Raw(48, QByteArray("\x25\x00\x09\x03\x13\x07\x00\x00", 8));
        other.I16LE(74, -40).I16LE(76, 80).I16LE(518, 0).I16LE(520, 100);
        other.U16LE(68, 1 << 3).U16LE(118, 0x0080).U16LE(562, 0x0080);
        other.Text(164, "q4LcdMuH", 17).Text(181, "XJ9A1234", 10).U16LE(288, 275);
        // Left zero unless a test passes a text. productionSavesWhileAnotherIsOnTheTab() gives one
        // and then looks for it in the files of the logger produced.
        if (!description.isEmpty())
            other.Text(198, description, 33);
        // This 4 and the four words in the list below are kept equal by hand; change them
        // together.
        other.U16LE(64, 4);
        const QList<quint16> words{2000, 4550, 2100, 4600};
        // Record words are big-endian, while the header fields above are little-endian. Word i
        // lies at 1024 + 2 * i: 2000 at 1024, 4550 at 1026, 2100 at 1028 and 4600 at 1030, which
        // makes the image 1032 bytes long.
        for (int i = 0; i < words.size(); ++i)
            other.U16BE(1024 + 2 * i, words.at(i));
        return other;
    }
    // Looks a widget up by its object name in the form, so that data rows can name it as text.
    // findChild() gives a null pointer when no child has both that name and that type; tests that
    // use the result directly depend on the names in their rows being right.
    template <class Widget>
    Widget *Find(const QString &name)
    {
        return m_window->findChild<Widget *>(name);
    }

    // Plugs a q4LcdMu with four records (other), then the logger produced, a
    // q4Lcd with 120 records, and lets production reach its step 2 with the
    // window refreshed.
    void PlugBesideAnother(const FakeVolumes &volumes, const QString &folder, const QByteArray &other,
                           quint32 options = 0)
    {
        // The other logger is plugged and detected before the production path, model and status
        // are set, so the tick that adds it does so ahead of the run's set-up. The logger to be
        // produced comes with the second tick.
        const FakeVolume otherVolume = volumes.Plug(QStringLiteral("q4LcdMu"));
        QVERIFY(otherVolume.Write(QStringLiteral("XJ9A1234.VXL"), other));
        QVERIFY(otherVolume.Write(QStringLiteral("CMD.TXT"), QByteArray()));
        CMainApp *app = m_window->m_mainApp;
        // A direct call by name runs the tick in this thread before the next line, so the list can
        // be checked at once without waiting a second. The name is looked up at run time: if the
        // slot is renamed, this still compiles and the checks after it fail.
        QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(app->m_loggers.size(), 1);

        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        QVERIFY(volume.Write(QStringLiteral("LOG00001.VXL"), Q4LcdImage::ProducedHeader("XQ8A0001")));
        Settings().prodPath = folder;
        Settings().prodDeviceName = QStringLiteral("d4UveRo");
        // Bit 0x1 is the one the stress test enable box toggles. The options a caller passes are
        // in the record before the tick that detects the logger, so they hold from the run's first
        // step on; bits that must wait for the refresh are added later by the tests.
        Settings().prodStatus = 0x1 | options;
        QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(app->m_loggers.size(), 2);
        QCOMPARE(app->m_production->Step(), 2);
        // The refresh comes after detection and before the callers add their save bits, so the
        // window has already drawn the new logger when the run comes to save.
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
    }

private slots:
    void initTestCase()
    {
        // Requests to the local server must go straight to it, whatever proxy the computer running
        // the tests is set up with.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        m_http = std::make_unique<LocalHttpServer>();
        // Set before init() makes the first window, so every window of this class finds the local
        // server's address in the environment. latestFirmware() depends on its requests arriving
        // there.
        qputenv("VEXLO_SERVER", m_http->Base().toLatin1());
    }

    // Qt Test calls this before each data row, not once per test function, so the rows of a table
    // cannot lean on one another.
    void init()
    {
        // Tests compare the whole list of prompts shown, often with an empty one, so prompts of an
        // earlier row have to go first.
        TestKit::Prompts().Clear();
        m_http->targets.clear();
        // This has to come before the window is made, so that the window starts from settings no
        // earlier test has touched.
        TestKit::StartAfresh();  // nothing left from an earlier test
        m_window = WindowFixture::MakeWindow();
        // SetProdInfo() writes its text to the production label while the production page is the
        // current one, as statusLine() shows. Tests that read m_labelProdInfo after a run depend
        // on this line.
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_tabProduction);
    }

    // Runs after a failed row as well. A QCOMPARE that leaves a test early skips that test's own
    // Clock::Reset(), and the one here keeps the fixed time from reaching the next row.
    void cleanup()
    {
        m_window.reset();
        Clock::Reset();
    }

    void optionBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<uint>("before");
        QTest::addColumn<uint>("after");   // in the record after the click and refresh
        QTest::addColumn<uint>("stored");  // in the settings store
        QTest::newRow("stop logger on") << "m_checkBoxProdStopLogger" << 0x100u << 0x102u << 0x102u;
        QTest::newRow("save txt off") << "m_checkBoxProdSaveTxt" << 0x18u << 0x10u << 0x10u;
        // 0x18002 is 0x10000, 0x8000 and 0x2 together. The click sets 0x40000 and clears the first
        // two, and the unrelated 0x2 stays, which gives 0x40002.
        QTest::newRow("server calibration clears clean and statement")
            << "m_checkBoxProdGetCalibration" << 0x18002u << 0x40002u << 0x40002u;
        QTest::newRow("statement clears server calibration")
            << "m_checkBoxProdStatementOfAccuracy" << 0x40000u << 0x10000u << 0x10000u;
        QTest::newRow("clean calibration clears server calibration")
            << "m_checkBoxProdCleanCalibration" << 0x40000u << 0x8000u << 0x8000u;
        // The exclusions act when a box is ticked. Unticking takes away just the box's own bit:
        // 0x40004 without 0x40000 is 0x4.
        QTest::newRow("unchecking server calibration clears nothing else")
            << "m_checkBoxProdGetCalibration" << 0x40004u << 0x4u << 0x4u;
        QTest::newRow("unchecking statement clears nothing else")
            << "m_checkBoxProdStatementOfAccuracy" << 0x18000u << 0x8000u << 0x8000u;
        // The one row whose last two columns differ. 0x2200 is 0x2000 for the version check and
        // 0x200 for the upgrade. The click clears 0x2000 and stores 0x200; the refresh after it
        // then drops 0x200 from the live record, but does not store again.
        QTest::newRow("version check off drops the upgrade at the refresh")
            << "m_checkBoxProdCheckVersion" << 0x2200u << 0x0u << 0x200u;
        QTest::newRow("description") << "m_checkBoxProdDescription" << 0x0u << 0x8000000u << 0x8000000u;
    }

    void optionBoxes()
    {
        QFETCH(QString, box);
        QFETCH(uint, before);
        QFETCH(uint, after);
        QFETCH(uint, stored);
        // The refresh can drop options by model, as deviceTypeCombo() shows for a q5, so the model
        // is fixed before the boxes are filled.
        Settings().prodDeviceName = QStringLiteral("q4");
        Settings().prodStatus = before;
        // Brings the boxes in line with the starting value first. click() toggles whatever the box
        // shows, so without this a row that unticks a box would tick it instead.
        m_window->UpdateControls();
        Find<QCheckBox>(box)->click();
        QCOMPARE(Settings().prodStatus, quint32(after));
        // The live record is read after the refresh, the store as the click handler left it.
        // Comparing both separately shows when the save happened.
        QCOMPARE(WindowFixture::StoredSettings().prodStatus, quint32(stored));
        // The boxes show the record after the click.
        for (const char *name : {"m_checkBoxProdCleanCalibration", "m_checkBoxProdStatementOfAccuracy",
                                 "m_checkBoxProdGetCalibration", "m_checkBoxProdUpgradeFirmware"}) {
            // Gives each of the four boxes its bit in the record; the upgrade box, last in the
            // list, takes the 0x200 at the end of the chain. The four depend on one another, so
            // they are checked in each row, whichever box was clicked.
            const quint32 bit = QByteArray(name) == "m_checkBoxProdCleanCalibration"      ? 0x8000u
                                : QByteArray(name) == "m_checkBoxProdStatementOfAccuracy" ? 0x10000u
                                : QByteArray(name) == "m_checkBoxProdGetCalibration"      ? 0x40000u
                                                                                          : 0x200u;
            QCOMPARE(Find<QCheckBox>(QLatin1String(name))->isChecked(), (after & bit) != 0);
        }
        // The upgrade box can be used only while the version check bit 0x2000 is set. None of the
        // values expected above holds that bit, so each row looks for a disabled box.
        QCOMPARE(m_window->ui->m_checkBoxProdUpgradeFirmware->isEnabled(), (after & 0x2000) != 0);
    }

    // What the operator sees of the tab: the controls this edition does not
    // offer are hidden, and so is the graph nothing draws into, which would
    // only squeeze the options beside it.
    void shownControls_data()
    {
        // The widget's object name is also the row's name, so a failure says which control it is
        // about. A control that is newly hidden or shown moves from one list to the other.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("hidden");
        for (const char *name : {"m_widgetGraphProd", "m_checkBoxProdSerialNumber", "m_lineEditProdSerial",
                                 "m_checkBoxProdBarcodeReader", "m_checkBoxProdCheckNbReset", "m_lineEditNbResetMax",
                                 "m_checkBoxProdReadSensor", "m_lineEditProdTempMin", "m_checkBoxProdCheckTime",
                                 "m_checkBoxProdCalPos", "m_spinBoxProdCalRow", "m_checkBoxProdCheckHistory",
                                 "m_checkBoxProdCreateStatementOfAccuracy"})
            QTest::newRow(name) << name << true;
        for (const char *name : {"m_checkBoxProdStressTestEnable", "m_lineEditProdPath", "m_checkBoxProdSaveJpg",
                                 "m_checkBoxProdCheckNbRecMin", "m_checkBoxProdDoubleCheck", "m_lineEditProdTemplate",
                                 "m_labelProdInfo"})
            QTest::newRow(name) << name << false;
    }

    void shownControls()
    {
        QFETCH(QString, name);
        QFETCH(bool, hidden);
        QWidget *widget = Find<QWidget>(name);
        // Stops the row when the form has no widget of that name, before the pointer is used.
        QVERIFY(widget);
        // isHidden() tells whether the widget itself was hidden. isVisible() would also need its
        // parents to be on the screen, and so could be false for controls the tab does offer.
        QCOMPARE(widget->isHidden(), hidden);
    }

    // A run on the window with every file saved: a logger plugged on a fake
    // volume, detected by the tick, its files in the production folder under
    // its serial (the report under the serial its header names, made safe);
    // a file the folder cannot take ends the run red with a box naming it.
    void productionRunSavesItsFiles_data()
    {
        // The blocked column has three forms: empty for no obstacle, an extension such as ".txt"
        // for a folder at that file's name, and "link " before the extension for a symbolic link
        // there.
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<QString>("blocked");
        QTest::addColumn<QString>("result");

        QTest::newRow("every file") << QByteArray("XQ8A0001") << "" << "Done...";
        QTest::newRow("serial with separators") << QByteArray("XQ/8\\A01") << "" << "Done...";
        QTest::newRow("text export blocked") << QByteArray("XQ8A0001") << ".txt" << "ERROR...";
        QTest::newRow("picture blocked") << QByteArray("XQ8A0001") << ".jpg" << "ERROR...";
        QTest::newRow("link at the data file's name") << QByteArray("XQ8A0001") << "link .vxl" << "ERROR...";
        QTest::newRow("link at the text export's name") << QByteArray("XQ8A0001") << "link .txt" << "ERROR...";
    }

    void productionRunSavesItsFiles()
    {
        QFETCH(QByteArray, serial);
        QFETCH(QString, blocked);
        QFETCH(QString, result);

        // The file names hold the time of the run, so the clock is fixed: 5 March 2026, 14:07:09
        // gives the stamp "_20260305_140709", and the year names the log
        // VexloManagerAdmin_2026.csv.
        Clock::SetNow(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
        QTemporaryDir folder;
        QDir production(folder.path());
        // The expected name is worked out here instead of asking the application: both kinds of
        // separator become an underscore, so XQ/8\A01 is expected as XQ_8_A01 and no subfolder
        // arises.
        const QString safe = QString::fromLatin1(serial).replace('/', '_').replace('\\', '_');
        const QString stamp = QStringLiteral("_20260305_140709");
        // A folder, or a link to a file of the operator's elsewhere, at one
        // file's name.
        const bool link = blocked.startsWith(QLatin1String("link "));
        // Takes off the five characters of "link ", so that "link .txt" becomes ".txt". From here
        // on blocked is just the extension, and link remembers which kind of obstacle it is.
        if (link)
            blocked = blocked.mid(5);
        // The link's target lies in a second folder, so it does not turn up in the listing of the
        // production folder, and a stray file written beside the target can be noticed.
        QTemporaryDir elsewhere;
        const QString victim = elsewhere.filePath(QStringLiteral("victim") + blocked);
        const QByteArray victimBytes("a file of the operator's own\n");
        if (link) {
            // Written and closed before the run, so that its bytes are on the disk and can be
            // compared with victimBytes afterwards.
            QFile file(victim);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(victimBytes) == victimBytes.size());
            file.close();
            QVERIFY(QFile::link(victim, production.filePath(safe + stamp + blocked)));
        } else if (!blocked.isEmpty()) {
            // A folder at the file's name blocks the write even when the tests run as
            // administrator, for whom taking away write permission would be no obstacle.
            QVERIFY(production.mkdir(safe + stamp + blocked));
        }
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        QVERIFY(volume.Write(QStringLiteral("LOG00001.VXL"), Q4LcdImage::ProducedHeader(serial)));
        // A PDF of the logger's own on the volume, beside its memory. The names expected below
        // hold two PDFs: one with "_logger" in its name and the run's report.
        QVERIFY(volume.Write(QStringLiteral("LOG00001.PDF"), QByteArray("%PDF-1.4 the logger's own\n%%EOF\n")));
        Settings().prodPath = folder.path();
        Settings().prodDeviceName = QStringLiteral("d4UveRo");
        Settings().prodStatus = 0x1;
        Settings().pdfstatus = 0;

        CMainApp *app = m_window->m_mainApp;
        QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(app->m_loggers.size(), 1);
        QCOMPARE(app->m_production->Step(), 2);
        // The window's refresh draws the graph; the operator ticks the saves.
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        // Six bits for six files. The other tests show 0x4 giving the .vxl, 0x8 the .txt and 0x20
        // the report; 0x10 and 0x80 belong to the .csv and the .jpg, which leaves 0x40 for the
        // "_logger" PDF. They are added after the refresh, since the picture needs a drawn graph.
        Settings().prodStatus |= 0x4 | 0x8 | 0x10 | 0x20 | 0x40 | 0x80;
        // The wait runs the event loop, so the run goes on by the application's own timers, for at
        // most 20 seconds. Step 0 is reached after a success and after a failure alike, so the
        // label has to be looked at to tell which it was.
        QTRY_COMPARE_WITH_TIMEOUT(app->m_production->Step(), 0, 20000);
        Clock::Reset();

        QVERIFY2(m_window->ui->m_labelProdInfo->text().startsWith(result),
                 qPrintable(m_window->ui->m_labelProdInfo->text()));
        // Listed in the order the run saves them, with the log last. The shortening for blocked
        // files below counts positions in this list, so a new file has to go in at its place in
        // that order.
        QStringList expected{safe + stamp + ".vxl", safe + stamp + ".txt", safe + stamp + ".csv",
                             safe + "_logger" + stamp + ".pdf", safe + stamp + ".pdf", safe + stamp + ".jpg",
                             "VexloManagerAdmin_2026.csv"};
        const QStringList prompts = TestKit::Prompts().Texts();
        // The count kept is 0 for .vxl, 1 for .txt and 6 for .jpg. A blocked .txt leaves the .vxl,
        // then the obstacle and the log are added back. For .jpg the first six already include the
        // picture's name, so it is in the list twice until removeDuplicates() below.
        if (!blocked.isEmpty()) {
            // Nothing after the failed file is saved.
            expected = expected.mid(0, blocked == ".vxl" ? 0 : blocked == ".txt" ? 1 : 6);
            expected << safe + stamp + blocked << "VexloManagerAdmin_2026.csv";
            // One obstacle gives one box: the run ends at the first file it cannot write and does
            // not ask again for those after it.
            QCOMPARE(prompts.size(), 1);
            const QString name = production.filePath(safe + stamp + blocked);
            QVERIFY2(link ? prompts.first() == "Cannot write " + name + ": it is a link, not a file"
                          : prompts.first().startsWith(name + " was not written"),
                     qPrintable(prompts.first()));
            // The link must still be a link, the other folder must hold nothing but the target,
            // and the target must have its old bytes. Together these show that the run neither
            // wrote through the link nor put a file in its place.
            if (link) {
                QVERIFY(QFileInfo(name).isSymLink());
                QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{QFileInfo(victim).fileName()});
                QFile file(victim);
                QVERIFY(file.open(QIODevice::ReadOnly));
                QCOMPARE(file.readAll(), victimBytes);
            }
        } else {
            QCOMPARE(prompts, QStringList());
        }
        // The folder listing comes sorted by name, so the expected list is sorted as well before
        // the two are compared.
        std::sort(expected.begin(), expected.end());
        expected.removeDuplicates();
        // Dirs is asked for so that the folder used as an obstacle is listed; a link to a file
        // comes under Files. Comparing the complete listing also catches files left over that
        // nobody expects, such as temporary ones.
        QCOMPARE(production.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), expected);
        // The obstacle may be a folder, whose size says nothing, so it passes by its kind. Each
        // other entry has to hold some bytes; for a link that is the size of its target.
        for (const QString &name : expected)
            QVERIFY2(QFileInfo(production.filePath(name)).isDir() || QFileInfo(production.filePath(name)).size() > 0,
                     qPrintable(name));
    }

    // The sensor step with the window's tick running, automatic reload on or
    // off: the logger answered in the limits (21.50 degrees) when it was
    // plugged, and the window showed it; at the step it gives no answer, or
    // one out of the limits. The run ends red and says why: only what the
    // logger answers at the step counts.
    void sensorStepWhileTheTickReads_data()
    {
        QTest::addColumn<bool>("q4LcdMu");
        QTest::addColumn<bool>("reload");
        QTest::addColumn<bool>("answer");  // the logger answers 45 degrees at the step, or nothing
        QTest::addColumn<QString>("warning");
        // Two families, reload on or off, and two ways to fail at the step make eight rows. The
        // warning depends only on how the step fails, not on the family or the reload.
        for (const bool mu : {false, true}) {
            const char *family = mu ? "q4LcdMu" : "q4Lcd";
            for (const bool reload : {true, false}) {
                const char *way = reload ? "reload on" : "reload off";
                QTest::addRow("%s, %s, no answer at the step", family, way)
                    << mu << reload << false << "gave no live readout";
                QTest::addRow("%s, %s, 45 degrees at the step", family, way)
                    << mu << reload << true << "Temperature ERROR = 45";
            }
        }
    }
    void sensorStepWhileTheTickReads()
    {
        QFETCH(bool, q4LcdMu);
        QFETCH(bool, reload);
        QFETCH(bool, answer);
        QFETCH(QString, warning);
        Clock::SetNow(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
        QTemporaryDir folder;
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(q4LcdMu ? QStringLiteral("q4LcdMu") : QStringLiteral("q4Lcd"));
        const QString memory = q4LcdMu ? QStringLiteral("XJ9A1234.VXL") : QStringLiteral("LOG00001.VXL");
        QVERIFY(volume.Write(memory, q4LcdMu ? OtherLogger() : Q4LcdImage::ProducedHeader("XQ8A0001")));
        // Builds the text the logger leaves in CMD.TXT, in the form of its family. The q4LcdMu
        // literal is split after \xb0 because a hex escape takes in all hex digits that follow,
        // and "260C45" would become part of it. The q4Lcd form holds a real backslash followed by
        // 260.
        const auto readout = [q4LcdMu](const QByteArray &degrees) {
            return q4LcdMu ? "+" + degrees + "\xc2\xb0" "260C45.00%\t05/03/26 14:07:09"
                           : "+" + degrees + "\\260C\t05/03/26 14:07:09";
        };
        const QString cmd = QStringLiteral("CMD.TXT");
        QVERIFY(volume.Write(cmd, readout("21.50")));
        Settings().prodPath = folder.path();
        Settings().prodDeviceName = q4LcdMu ? QStringLiteral("q4LcdMu") : QStringLiteral("d4UveRo");
        // 21.50 degrees lies between 15 and 30, 45 does not. The humidity in the q4LcdMu answer is
        // 45.00% in both readouts and lies between 20 and 80, so the temperature alone can be out
        // of its limits.
        Settings().prodTempMin = QStringLiteral("15");
        Settings().prodTempMax = QStringLiteral("30");
        Settings().prodHumMin = QStringLiteral("20");
        Settings().prodHumMax = QStringLiteral("80");
        Settings().prodStatus = 0x1 | ProdStatus::ReadSensor;
        // The flag is set or cleared explicitly, so neither kind of row depends on the default.
        // The other bits of the field stay as they are.
        if (reload)
            Settings().automtion |= Automation::AutoReload;
        else
            Settings().automtion &= quint16(~Automation::AutoReload);
        CMainApp *app = m_window->m_mainApp;
        QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(app->m_loggers.size(), 1);
        QCOMPARE(app->m_production->Step(), 2);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        // The window has read the answer in the limits.
        QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
        // Makes sure that the driver now holds the good reading. This is the old value a sensor
        // step could wrongly go by; without it the rows would not test that case.
        QCOMPARE(app->m_loggers.first().m_driver->LiveTemperatureText(), QStringLiteral("+21.50°C"));
        // The file is changed between the last tick and the step. Had the run used the 21.50
        // degrees read before, it would end with no error, and the checks below would fail.
        QVERIFY(volume.Write(cmd, answer ? readout("45.00") : QByteArray()));
        QTRY_COMPARE_WITH_TIMEOUT(app->m_production->Step(), 0, 20000);
        Clock::Reset();

        const QString result = m_window->ui->m_labelProdInfo->text();
        QVERIFY2(result.startsWith(QLatin1String("ERROR...")), qPrintable(result));
        const QStringList prompts = TestKit::Prompts().Texts();
        QCOMPARE(prompts.size(), 1);
        QVERIFY2(prompts.first().contains(warning), qPrintable(prompts.first()));
    }

    // A production folder several accounts save in (umask 002): each file of
    // the run put in place of the copy another account left at its name is
    // made afresh, as this account's umask says, not with that account's mode
    // (open to every account, or shut to the group), in a folder of the
    // group with the setgid bit and in one whose group is this account's own.
    void productionFilesInPlaceOfAnotherAccounts_data()
    {
        // Each earlier mode differs from the 0664 the run should leave, so a mode taken over from
        // the old copy shows: 0644 lacks group write, 0666 is open to everyone, 0600 is shut to
        // the group.
        QTest::addColumn<bool>("setgid");
        QTest::addColumn<int>("earlier");
        QTest::newRow("the group's folder, another account's 0644") << true << 0644;
        QTest::newRow("own group, another account's 0666") << false << 0666;
        QTest::newRow("own group, another account's 0600") << false << 0600;
    }
    void productionFilesInPlaceOfAnotherAccounts()
    {
        QFETCH(bool, setgid);
        QFETCH(int, earlier);
        // chown() to another account needs root, so without it the rows are skipped rather than
        // failed.
        if (::geteuid() != 0)
            QSKIP("Only the administrator may give a file to another account.");
        // The umask belongs to the whole process. The guard puts the old one back on every way
        // out, including a QVERIFY that fails halfway, so later tests do not create their files
        // under 002.
        const mode_t before = ::umask(002);
        const auto restore = qScopeGuard([before]() { ::umask(before); });
        Clock::SetNow(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
        QTemporaryDir folder;
        const struct group *users = ::getgrnam("users");
        // Without setgid a new file gets the group of this process, so that is the group to
        // expect. With it the group "users" is taken, or number 100 where the system has no group
        // of that name and getgrnam() gives a null pointer.
        const gid_t group = !setgid ? ::getegid() : users ? users->gr_gid : gid_t(100);
        const QByteArray native = QFile::encodeName(folder.path());
        // 02775 is 0775 with the setgid bit: files made in the folder then take the folder's group
        // instead of the group of the process. That is why the group is compared for each file
        // further down.
        QVERIFY(::chown(native.constData(), ::geteuid(), group) == 0
                && ::chmod(native.constData(), setgid ? 02775 : 0775) == 0);
        const QString stem = folder.filePath(QStringLiteral("XQ8A0001"));
        const QString stamp = QStringLiteral("_20260305_140709");
        const QStringList files{stem + stamp + ".vxl", stem + stamp + ".txt", stem + stamp + ".csv",
                                stem + "_logger" + stamp + ".pdf", stem + stamp + ".pdf", stem + stamp + ".jpg"};
        // The copies another account left at the names the run takes.
        for (const QString &path : files) {
            // Another account's copy is put at each of the six names beforehand, so every save of
            // the run meets an existing file.
            QFile copy(path);
            QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write("another account's copy\n") > 0);
            copy.close();
            const QByteArray name = QFile::encodeName(path);
            // Number 65534 merely has to differ from this account's. The owner is what later tells
            // a file made afresh from the old copy, since rewriting a file in place keeps its
            // owner, mode and group.
            QVERIFY(::chown(name.constData(), uid_t(65534), group) == 0 && ::chmod(name.constData(), mode_t(earlier)) == 0);
        }
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        QVERIFY(volume.Write(QStringLiteral("LOG00001.VXL"), Q4LcdImage::ProducedHeader("XQ8A0001")));
        QVERIFY(volume.Write(QStringLiteral("LOG00001.PDF"), QByteArray("%PDF-1.4 the logger's own\n%%EOF\n")));
        Settings().prodPath = folder.path();
        Settings().prodDeviceName = QStringLiteral("d4UveRo");
        Settings().prodStatus = 0x1;
        Settings().pdfstatus = 0;
        CMainApp *app = m_window->m_mainApp;
        QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(app->m_production->Step(), 2);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        Settings().prodStatus |= 0x4 | 0x8 | 0x10 | 0x20 | 0x40 | 0x80;
        QTRY_COMPARE_WITH_TIMEOUT(app->m_production->Step(), 0, 20000);
        Clock::Reset();

        QVERIFY2(m_window->ui->m_labelProdInfo->text().startsWith(QLatin1String("Done...")),
                 qPrintable(m_window->ui->m_labelProdInfo->text()));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        // Collects what is wrong with the files instead of stopping at the first, so that one
        // failure message shows the state of all six.
        QStringList wrong;
        for (const QString &path : files) {
            struct stat seen {};
            // A file that is missing or still belongs to the other account was not replaced by the
            // run. Its mode and group say nothing about the run then, so they are not looked at.
            if (::stat(QFile::encodeName(path).constData(), &seen) != 0 || seen.st_uid != ::geteuid()) {
                wrong << QFileInfo(path).fileName() + QStringLiteral(" not saved");
                continue;
            }
            // 0664 is what 0666 leaves under a umask of 002. The mask 07777 also brings in the
            // setuid, setgid and sticky bits, so one of those left on a file counts as wrong too.
            if ((seen.st_mode & 07777) != 0664 || seen.st_gid != group)
                wrong << QStringLiteral("%1: %2, group %3")
                             .arg(QFileInfo(path).fileName(), QString::number(seen.st_mode & 07777, 8))
                             .arg(seen.st_gid);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // A run's text, CSV and picture hold the logger produced alone: a q4LcdMu
    // plugged beside it, both selected and the q4LcdMu made current while the
    // run saves, leave no row of it in the q4Lcd's files.
    void productionFilesHoldTheLoggerProduced()
    {
        Clock::SetNow(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
        QTemporaryDir folder;
        QDir production(folder.path());
        FakeVolumes volumes;
        PlugBesideAnother(volumes, folder.path(), OtherLogger());
        // A QVERIFY or QCOMPARE that fails inside the helper leaves only the helper. Without this
        // check the test would go on with one logger or none and index the list wrongly.
        if (QTest::currentTestFailed())
            return;
        CMainApp *app = m_window->m_mainApp;
        const int produced = app->m_currentLogger;
        // With exactly two loggers in the list, 1 - index is the other one: 0 gives 1 and 1 gives
        // 0.
        const int shown = 1 - produced;
        // Confirms that the logger detected last, the one produced, became the current one; both
        // indexes above rest on that.
        QCOMPARE(app->m_loggers.at(produced).serialNumber, QStringLiteral("XQ8A0001"));
        // The operator selects both and looks at the other one.
        app->m_selectedLoggers = {produced, shown};
        app->m_currentLogger = shown;
        m_window->RefreshPlot(&app->m_selectedLoggers, true);
        // Added after the selection and the current logger have changed, so the run saves while
        // the window shows the other logger.
        Settings().prodStatus |= 0x8 | 0x10 | 0x80;
        QTRY_COMPARE_WITH_TIMEOUT(app->m_production->Step(), 0, 20000);
        Clock::Reset();

        const QString stem = production.filePath(QStringLiteral("XQ8A0001_20260305_140709"));
        for (const QString &extension : {QStringLiteral(".txt"), QStringLiteral(".csv")}) {
            QFile file(stem + extension);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QString text = QString::fromUtf8(file.readAll());
            // The produced serial must be there as well, because an empty file would also pass the
            // check that the other serial is absent.
            QVERIFY2(text.contains(QStringLiteral("XQ8A0001")), qPrintable(extension));
            QVERIFY2(!text.contains(QStringLiteral("XJ9A1234")), qPrintable(extension));
        }
        // The picture is the produced logger's own graph, drawn apart.
        QImage picture(stem + QStringLiteral(".jpg"));
        // A picture that could not be loaded has size 0 x 0, so this also shows that the file is
        // there and can be read.
        QCOMPARE(picture.size(), QSize(1024, 768));
        const QString alone = folder.filePath(QStringLiteral("alone.jpg"));
        // The reference picture is drawn by the window from the produced logger alone, looked up
        // through its record id, and saved as JPEG too. Both images went through the same
        // compression, so their pixels can be compared exactly.
        QVERIFY(m_window->SaveLoggerPlotJpg(app->IndexOfRecord(app->m_loggers.at(produced).recordId), alone));
        QCOMPARE(picture, QImage(alone));
    }

    // A q4LcdMu produced beside a q4Lcd, both selected while the run
    // saves its report (the produced one current, as the tree makes the last
    // one chosen, or chosen first): the run's PDF report is the produced
    // logger's own, under its serial, as its text and picture are, not a
    // report of the loggers selected.
    void productionReportOfTheLoggerProducedAlone_data()
    {
        // The two rows select the same two loggers in opposite order. The report must not depend
        // on which of them stands first in the selection.
        QTest::addColumn<bool>("producedFirst");
        QTest::newRow("produced one chosen last") << false;
        QTest::newRow("produced one chosen first") << true;
    }
    void productionReportOfTheLoggerProducedAlone()
    {
        QFETCH(bool, producedFirst);
        Clock::SetNow(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
        QTemporaryDir folder;
        QDir production(folder.path());
        Settings().pdfstatus = 0;
        FakeVolumes volumes;
        CMainApp *app = m_window->m_mainApp;
        const FakeVolume otherVolume = volumes.Plug(QStringLiteral("q4Lcd"));
        const QString besideSerial = QStringLiteral("XQ8A0001");
        // The families are swapped here: the q4Lcd is the one standing by and is detected first,
        // and the q4LcdMu plugged after it is the model the production settings name.
        QVERIFY(otherVolume.Write(QStringLiteral("LOG00001.VXL"), Q4LcdImage::ProducedHeader("XQ8A0001")));
        QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(app->m_loggers.size(), 1);
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4LcdMu"));
        QVERIFY(volume.Write(QStringLiteral("XJ9A1234.VXL"), OtherLogger()));
        QVERIFY(volume.Write(QStringLiteral("CMD.TXT"), QByteArray()));
        Settings().prodPath = folder.path();
        Settings().prodDeviceName = QStringLiteral("q4LcdMu");
        Settings().prodStatus = 0x1;
        QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(app->m_loggers.size(), 2);
        QCOMPARE(app->m_production->Step(), 2);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        const int produced = app->m_currentLogger;
        QCOMPARE(app->m_loggers.at(produced).serialNumber, QStringLiteral("XJ9A1234"));
        // The operator selects the other one too; the produced one stays current.
        app->m_selectedLoggers = producedFirst ? QList<int>{produced, 1 - produced} : QList<int>{1 - produced, produced};
        Settings().prodStatus |= 0x20;
        QTRY_COMPARE_WITH_TIMEOUT(app->m_production->Step(), 0, 20000);
        Clock::Reset();

        QVERIFY2(!m_window->ui->m_labelProdInfo->text().contains(QStringLiteral("ERROR")),
                 qPrintable(m_window->ui->m_labelProdInfo->text()));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        // Exactly the log and one report: this rules out a second report for the other logger and
        // any file name made from the whole selection.
        QCOMPARE(production.entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("VexloManagerAdmin_2026.csv"),
                              QStringLiteral("XJ9A1234_20260305_140709.pdf")}));
        const QString report = production.filePath(QStringLiteral("XJ9A1234_20260305_140709.pdf"));
        QFile file(report);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));
        // The text inside the PDF is looked at only where pdftotext is installed. Elsewhere the
        // test still covers the file's name, the folder's content and the %PDF start.
        if (PdfCheck::HaveTool(QStringLiteral("pdftotext"))) {
            const QString text = PdfCheck::LayoutText(report);
            QVERIFY2(text.contains(QStringLiteral("XJ9A1234")), qPrintable(text.left(400)));
            QVERIFY2(!text.contains(besideSerial), qPrintable(besideSerial));
        }
    }

    // The run's data file and report while the operator shows the other
    // logger on the configuration tab: the data file holds the logger produced
    // and nothing of the other one; the report of a logger the tab does not
    // show is not written.
    void productionSavesWhileAnotherIsOnTheTab()
    {
        Clock::SetNow(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
        QTemporaryDir folder;
        QDir production(folder.path());
        Settings().pdfstatus = 0;
        FakeVolumes volumes;
        PlugBesideAnother(volumes, folder.path(), OtherLogger("Freezer 9"));
        if (QTest::currentTestFailed())
            return;
        CMainApp *app = m_window->m_mainApp;
        const int produced = app->m_currentLogger;
        const int shown = 1 - produced;
        // The operator shows the other logger: the tab is filled from it.
        app->m_currentLogger = shown;
        // Fills the configuration fields from the logger now current. The comparison after it
        // makes sure that they really show the other logger; otherwise the checks on the data file
        // would prove nothing.
        m_window->UpdateControls();
        QCOMPARE(m_window->ui->m_lineEditConfDeviceSerial->text(), QStringLiteral("XJ9A1234"));
        Settings().prodStatus |= 0x4 | 0x20;
        QTRY_COMPARE_WITH_TIMEOUT(app->m_production->Step(), 0, 20000);
        Clock::Reset();

        QFile data(production.filePath(QStringLiteral("XQ8A0001_20260305_140709.vxl")));
        QVERIFY2(data.open(QIODevice::ReadOnly), qPrintable(production.entryList().join(' ')));
        const QByteArray bytes = data.readAll();
        QVERIFY(bytes.contains("XQ8A0001"));
        QVERIFY(!bytes.contains("XJ9A1234"));
        // The description is a second trace of the other logger beside its serial: a data file
        // that took its header from the fields on the tab would carry this text even if the serial
        // were right.
        QVERIFY(!bytes.contains("Freezer 9"));
        // Goes through every file in the folder, the log included, so the other serial cannot slip
        // into one that is not named here.
        for (const QString &name : production.entryList(QDir::Files)) {
            QFile file(production.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains("XJ9A1234"), qPrintable(name));
        }
        QVERIFY(!production.exists(QStringLiteral("XJ9A1234_20260305_140709.pdf")));
    }

    // The operator shows the other logger while the run reaches a step that
    // acts through the window on the logger produced: the report, the
    // calibration fetched from the server. The step is refused and the run
    // ends red saying why: another logger is the window's current one.
    void productionStepsWhileAnotherIsCurrent_data()
    {
        QTest::addColumn<QString>("step");
        // The texts of the boxes expected. The refused report brings one box with a sentence
        // before the reason, the refused calibration none; the status line is the same for both.
        QTest::addColumn<QStringList>("boxes");
        const QString notCurrent = QStringLiteral("Logger not the window's current one");
        QTest::newRow("PDF report") << "report" << QStringList{QStringLiteral("The PDF report was not written. ") + notCurrent};
        QTest::newRow("calibration from the server") << "calibration" << QStringList();
    }
    void productionStepsWhileAnotherIsCurrent()
    {
        QFETCH(QString, step);
        QFETCH(QStringList, boxes);
        Clock::SetNow(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)));
        QTemporaryDir folder;
        QDir production(folder.path());
        Settings().pdfstatus = 0;
        // Only the calibration row works with a template. A driver of its own, apart from the
        // window's loggers, loads a q4Lcd image and saves it as a file, so the template is a real
        // logger file of the model produced.
        if (step == QLatin1String("calibration")) {
            Cq4Lcd driver(m_window->m_mainApp);
            Q4LcdImage::Load(&driver, Q4LcdImage::ProducedHeader("XQ8A0001"));
            // The template lies in the production folder itself. The listing at the end therefore
            // asks for *.pdf only, since the complete one would hold this file too.
            const QString templatePath = folder.filePath(QStringLiteral("template.vxl"));
            QVERIFY(driver.SetPasswordField(QStringLiteral("Tp1")));
            QVERIFY2(driver.SaveLoggerFile(templatePath), qPrintable(driver.ErrorText()));
            Settings().prodTemplate = templatePath;
        }
        FakeVolumes volumes;
        const bool report = step == QLatin1String("report");
        // 0x40000 is the server calibration. Both bits of that row must be in the record when the
        // logger is detected, so they go in as options; the report bit is left out here and added
        // below, when the other logger is already current.
        PlugBesideAnother(volumes, folder.path(), OtherLogger(), report ? 0u : 0x100u | 0x40000u);
        if (QTest::currentTestFailed())
            return;
        CMainApp *app = m_window->m_mainApp;
        const int produced = app->m_currentLogger;
        app->m_currentLogger = 1 - produced;
        m_window->UpdateControls();
        // The production page is made current again after the refresh, because the status text
        // reaches its label only while that page is shown.
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_tabProduction);
        if (report)
            Settings().prodStatus |= 0x20;
        QTRY_COMPARE_WITH_TIMEOUT(app->m_production->Step(), 0, 20000);
        Clock::Reset();

        const QStringList log = TestKit::ProductionLogLines(production.filePath(QStringLiteral("VexloManagerAdmin_2026.csv")));
        // Prints what the operator would see before anything is compared, so that a failure at the
        // first check still shows the label, the boxes and the log together.
        qInfo().noquote() << "shown:" << m_window->ui->m_labelProdInfo->text() << "| boxes:" << TestKit::Prompts().Texts()
                          << "| log:" << log.join(QStringLiteral(" // "));
        QCOMPARE(m_window->ui->m_labelProdInfo->text(), QStringLiteral("ERROR... Logger not the window's current one"));
        QCOMPARE(TestKit::Prompts().Texts(), boxes);
        QCOMPARE(production.entryList({QStringLiteral("*.pdf")}, QDir::Files), QStringList());
        // The refused run leaves one line in the log with the same reason as the label, so the
        // refusal can still be found after the window has closed.
        QCOMPARE(log.size(), 1);
        QVERIFY2(log.first().contains(QStringLiteral("ERROR... Logger not the window's current one")), qPrintable(log.first()));
    }

    // A stress-test unit (serial ending "0000") that never recorded a start
    // clock: the run's data file places its ten samples so that the last lies
    // one interval before the read on the logger's clock (the wall clock of the
    // preferences' zone, not the computer's), whether a sample is one record
    // word or two (temperature and humidity).
    void stressUnitPlacedFromItsSamples_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("humidity");
        QTest::newRow("q4Mu, one word a sample") << "q4Mu" << false;
        QTest::newRow("q4MuH, two words a sample") << "q4Mu" << true;
        QTest::newRow("q4LcdMu, one word a sample") << "q4LcdMu" << false;
        QTest::newRow("q4LcdMuH, two words a sample") << "q4LcdMu" << true;
    }
    void stressUnitPlacedFromItsSamples()
    {
        QFETCH(QString, family);
        QFETCH(bool, humidity);
        const QDateTime now(QDate(2026, 3, 5), QTime(14, 7, 9));
        Clock::SetNow(now);
        QTemporaryDir folder;
        QDir production(folder.path());
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(family);
        const int samples = 10;
        // Ten samples make ten words, or twenty with humidity, where temperature and humidity
        // alternate: 2100, 4500, 2101, 4500 and so on. A placement that counted words instead of
        // samples would go back twice as far in the humidity rows.
        QList<quint16> words;
        for (int i = 0; i < samples; ++i) {
            words << quint16(2100 + i);
            if (humidity)
                words << quint16(4500);
        }
        // No start clock: the memory's first bytes of both clocks erased.
        Bytes image;
        // Each family has its own header layout: the serial is at offset 261 in the q4Mu image and
        // at 181 in the q4LcdMu one. Both are given a serial ending in "0000", which marks the
        // stress-test unit.
        if (family == QLatin1String("q4Mu")) {
            image = Q4MuImage::Header(words, humidity ? Q4MuImage::TwoChannels : Q4MuImage::OneChannel,
                                      humidity ? "q4MuH" : "q4Mu");
            image.Text(261, "4M9A0000", 17);
        } else {
            image = humidity ? Q4LcdMuImage::HumidityHeader(words) : Q4LcdMuImage::Header(words);
            image.Text(181, "XJ9A0000", 10).Text(198, "Stress 1", 33);
        }
        // Done after the header is built, so it overrides what the image helper put in these 16
        // bytes.
        image.Fill(48, 16, char(0xFF));
        QVERIFY(volume.Write(QStringLiteral("LOG00001.VXL"), image));
        QVERIFY(volume.Write(QStringLiteral("CMD.TXT"), QByteArray()));
        Settings().prodPath = folder.path();
        Settings().prodDeviceName = family;
        Settings().prodSerial = QStringLiteral("4M9A0001");
        Settings().prodStatus = ProdStatus::BatchEnable;
        Settings().timeZone = QStringLiteral("America/New_York");
        // The wall clock in New York, then labelled UTC without converting, since the sample times
        // count the logger's own clock that way. On a computer set to UTC, 14:07:09 on this date
        // is 09:07:09 in New York, and loggerNow is 09:07:09 UTC.
        const QDateTime read = now.toTimeZone(QTimeZone("America/New_York"));
        const QDateTime loggerNow(read.date(), read.time(), Qt::UTC);
        CMainApp *app = m_window->m_mainApp;
        QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(app->m_loggers.size(), 1);
        QCOMPARE(app->m_production->Step(), 2);
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        Settings().prodStatus |= ProdStatus::DataFile;
        QTRY_COMPARE_WITH_TIMEOUT(app->m_production->Step(), 0, 20000);
        Clock::Reset();

        // Opened again: the samples run up to one interval before the read.
        const QStringList saved = production.entryList({QStringLiteral("*.vxl")}, QDir::Files);
        QCOMPARE(saved.size(), 1);
        // Empties the list, the selection and the current index together, so that none of them
        // points at a logger that is gone. LoadFile() then adds the saved file as the only logger,
        // and first() below is that one.
        app->m_loggers.clear();
        app->m_selectedLoggers.clear();
        app->m_currentLogger = -1;
        m_window->LoadFile({production.filePath(saved.first())});
        QCOMPARE(app->m_loggers.size(), 1);
        const QList<double> &times = app->m_loggers.first().dataX.first();
        // Ten times in each row: with humidity the twenty words must still come out as ten samples
        // of the first channel.
        QCOMPARE(times.size(), samples);
        // The ten samples are a minute apart, so the first lies 600 seconds and the last 60
        // seconds before the read. With loggerNow at 09:07:09 that is 08:57:09 and 09:06:09.
        QCOMPARE(QDateTime::fromSecsSinceEpoch(qint64(times.first()), Qt::UTC), loggerNow.addSecs(-60 * samples));
        QCOMPARE(QDateTime::fromSecsSinceEpoch(qint64(times.last()), Qt::UTC), loggerNow.addSecs(-60));
    }

    void boxesQuietWhileFilling()
    {
        Settings().prodStatus = 0x100;
        m_window->UpdateControls();
        // The window raises this flag while it fills its own controls. Clicking with it raised
        // stands for changes that do not come from the operator, and the handlers have to return
        // without touching anything.
        m_window->m_updatingControls = true;
        m_window->ui->m_checkBoxProdGetCalibration->click();
        m_window->ui->m_checkBoxProdStressTestEnable->click();
        m_window->ui->m_checkBoxProdConfigure->click();
        m_window->m_updatingControls = false;
        QCOMPARE(Settings().prodStatus, 0x100u);
        // An empty serial shows that the enable box did not generate one, as it does when clicked
        // with the flag down. The store still has 0, since the 0x100 above was set in memory only.
        QCOMPARE(Settings().prodSerial, QString());
        QCOMPARE(WindowFixture::StoredSettings().prodStatus, 0u);
    }

    void warningBox()
    {
        ProductionWarning(m_window.get(), Version::Title(), QStringLiteral("Battery too low"));
        QCOMPARE(TestKit::Prompts().Texts(), QStringList{"Battery too low"});
        // This attribute holds for the whole application, so the warning must not leave it set for
        // dialogs opened later.
        QVERIFY(!QApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    }

    void enableBox_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("check");
        QTest::addColumn<QString>("expected");
        // The folder holds 4SEB0012 while the settings remember 4SEB0001. The number follows the
        // higher one, so 4SEB0013 is expected.
        QTest::newRow("on, no serial: generated") << "" << true << "4SEB0013";
        QTest::newRow("off, no serial: generated") << "" << false << "4SEB0013";
        QTest::newRow("on, serial kept") << "4SEB0100" << true << "4SEB0100";
    }

    void enableBox()
    {
        QFETCH(QString, serial);
        QFETCH(bool, check);
        QFETCH(QString, expected);
        QTemporaryDir root;
        // The production path is the Run folder, but the data file lies one level up in the year
        // folder. The search for used serials therefore has to look at the parent of the path.
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("2025/Run"))));
        QFile data(root.filePath(QStringLiteral("2025/4SEB0012.vxl")));
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.close();
        Settings().prodPath = root.filePath(QStringLiteral("2025/Run"));
        Settings().prodDeviceName = QStringLiteral("q4");
        Settings().latestProdSerial4S = QStringLiteral("4SEB0001");
        Settings().prodSerial = serial;
        // The box starts in the opposite state, so that one click brings it to the one wanted. Bit
        // 0x2 is set on both sides and has to come through unchanged.
        Settings().prodStatus = check ? 0x2u : 0x3u;
        m_window->UpdateControls();
        // Writes the starting state to the store, so that the last check can tell a click that
        // saved from one that did not.
        m_window->m_mainApp->m_file->SaveSetting(&Settings());
        m_window->ui->m_checkBoxProdStressTestEnable->click();
        QCOMPARE(Settings().prodStatus, check ? 0x3u : 0x2u);
        QCOMPARE(Settings().prodSerial, expected);
        QCOMPARE(m_window->ui->m_lineEditProdSerial->text(), expected);
        // With a serial already given, the click changes the record in memory only: the store
        // still has the value saved before it.
        if (!serial.isEmpty())
            QCOMPARE(WindowFixture::StoredSettings().prodStatus, check ? 0x2u : 0x3u);
    }

    // Generate, and the Enable box with an empty serial field, for every serial
    // family, year (A to Z, two characters from 2026 on) and month, the running
    // numbers below, at and past 9999: the data files of the year folder (a low
    // serial first in name order, higher numbers of earlier months and years
    // and of other families) never give a serial one of them holds; the serial
    // given is the successor of the highest.
    void generatedSerialIsNew_data()
    {
        // The Generate rows go through every month of a year. The Enable box gets one month a
        // year, and the modulo starts the months over when there are more years than months.
        QTest::addColumn<bool>("enableBox");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("months");
        const QStringList years = SerialYearFolder::Years();
        const QStringList months = SerialYearFolder::Months();
        for (const QString &year : years)
            QTest::addRow("Generate, year %s", qPrintable(year)) << false << year << months;
        // The box generates through the button's own handler: one month a year.
        for (int i = 0; i < years.size(); ++i) {
            const QString month = months.at(i % months.size());
            QTest::addRow("Enable box, year %s, month %s", qPrintable(years.at(i)), qPrintable(month))
                << true << years.at(i) << QStringList{month};
        }
    }

    void generatedSerialIsNew()
    {
        QFETCH(bool, enableBox);
        QFETCH(QString, year);
        QFETCH(QStringList, months);
        // A name that reads with a year of one or two characters is read with the
        // year nearer the clock's.
        Clock::SetNow(QDateTime(QDate(2026, 12, 14), QTime(10, 15)));
        // The remembered serials are all set to the same low value, through pointers to the five
        // members, so the numbers expected below can only come from the files in the folder.
        for (QString settingStruct::*latest :
             {&settingStruct::latestProdSerial4S, &settingStruct::latestProdSerial4M, &settingStruct::latestProdSerialXQ,
              &settingStruct::latestProdSerialXJ, &settingStruct::latestProdSerial5L})
            Settings().*latest = QStringLiteral("4SEB0001");
        // The serial option lets the operator give the serial.
        Settings().prodStatus = 0x400;
        m_window->UpdateControls();
        QTemporaryDir root;
        // The folders made below end in "/2026". The temporary path must hold no other part
        // starting with "/20", so that nothing else in it looks like a year folder.
        QVERIFY(!root.path().contains(QLatin1String("/20")));
        // Below, at and past 9999: the numbers in the folder, the highest last.
        const QList<QList<int>> runs{{2, 3}, {9998, 9999}, {9998, 9999, 10000, 10001}};
        // Numbers the folders: each combination of family, month and run gets a parent of its own,
        // 1/2026, 2/2026 and so on, so files of one case do not count in the next.
        int line = 0;
        for (const SerialYearFolder::Family &family : SerialYearFolder::Families()) {
            for (const QString &month : months) {
                for (const QList<int> &numbers : runs) {
                    const QString code = QLatin1String(family.code);
                    // One more than the last number of the run: {2, 3} gives 4, {9998, 9999} gives
                    // 10000, and the run up to 10001 gives 10002. The numbers in a run must
                    // therefore rise.
                    const QString expected = SerialYearFolder::Serial(code, year, month, numbers.last() + 1);
                    const QString yearFolder = root.filePath(QStringLiteral("%1/2026").arg(++line));
                    QVERIFY(SerialYearFolder::Fill(yearFolder, code, year, month, numbers));
                    Settings().prodPath = yearFolder + QStringLiteral("/Run");
                    Settings().prodDeviceName = QLatin1String(family.model);
                    // The operator empties the field.
                    Settings().prodSerial.clear();
                    // clear() on the field does not emit editingFinished, so the setting has to be
                    // emptied separately above. Otherwise the serial of the round before would
                    // still be there.
                    m_window->ui->m_lineEditProdSerial->clear();
                    // The box is not reset between rounds, so its clicks tick and untick it in
                    // turn. Both generate a serial when there is none, as enableBox() shows.
                    if (enableBox)
                        m_window->ui->m_checkBoxProdStressTestEnable->click();
                    else
                        m_window->ui->m_pushButtonProdGenerateSerial->click();
                    const QString given = m_window->ui->m_lineEditProdSerial->text();
                    const QByteArray where = (given + QStringLiteral(" instead of ") + expected).toUtf8();
                    // Asked first, so that a serial already in use is reported as such. The next
                    // check is stricter and also fails for a new serial that is not the successor.
                    QVERIFY2(!SerialYearFolder::DataFileSerials(yearFolder).contains(given.toUpper()), where);
                    QVERIFY2(given == expected, where);
                    QCOMPARE(Settings().prodSerial, expected);
                }
            }
        }
    }

    void fields_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("key");
        QTest::newRow("path") << "m_lineEditProdPath" << "prodPath";
        QTest::newRow("version") << "m_lineEditProdVersion" << "prodVersion";
        QTest::newRow("records") << "m_lineEditProdNbRecMin" << "prodNbRecMin";
        QTest::newRow("battery") << "m_lineEditProdBatt" << "prodBattMin";
        QTest::newRow("resets") << "m_lineEditNbResetMax" << "prodNbReset";
        QTest::newRow("temperature low") << "m_lineEditProdTempMin" << "prodTempMin";
        QTest::newRow("temperature high") << "m_lineEditProdTempMax" << "prodTempMax";
        QTest::newRow("humidity low") << "m_lineEditProdHumMin" << "prodHumMin";
        QTest::newRow("humidity high") << "m_lineEditProdHumMax" << "prodHumMax";
        QTest::newRow("template") << "m_lineEditProdTemplate" << "prodTemplate";
        QTest::newRow("firmware file") << "m_lineEditProdFirmwareFile" << "prodFirmwarePath";
        QTest::newRow("description") << "m_lineEditProdDescription" << "prodDescription";
        QTest::newRow("description number") << "m_lineEditProdDescriptionNumber" << "prodDescriptionNumber";
    }

    void fields()
    {
        QFETCH(QString, edit);
        QFETCH(QString, key);
        // Turns the key of a row into a pointer to the member, so one test body serves all fields.
        // A key missing here would give a null member pointer, which must not be used: a new row
        // in fields_data() needs an entry here too.
        static const QHash<QString, QString settingStruct::*> fields = {
            {"prodPath", &settingStruct::prodPath},
            {"prodVersion", &settingStruct::prodVersion},
            {"prodNbRecMin", &settingStruct::prodNbRecMin},
            {"prodBattMin", &settingStruct::prodBattMin},
            {"prodNbReset", &settingStruct::prodNbReset},
            {"prodTempMin", &settingStruct::prodTempMin},
            {"prodTempMax", &settingStruct::prodTempMax},
            {"prodHumMin", &settingStruct::prodHumMin},
            {"prodHumMax", &settingStruct::prodHumMax},
            {"prodTemplate", &settingStruct::prodTemplate},
            {"prodFirmwarePath", &settingStruct::prodFirmwarePath},
            {"prodDescription", &settingStruct::prodDescription},
            {"prodDescriptionNumber", &settingStruct::prodDescriptionNumber},
        };
        QString settingStruct::*field = fields.value(key);
        auto *line = Find<QLineEdit>(edit);
        // While the window fills its controls nothing is taken.
        m_window->m_updatingControls = true;
        // setText() alone does not emit editingFinished, the signal for the end of an edit, so the
        // test emits it itself. With the flag raised the setting has to stay empty.
        line->setText(QStringLiteral("while filling"));
        emit line->editingFinished();
        m_window->m_updatingControls = false;
        QCOMPARE(Settings().*field, QString());
        // "12x" is no number, yet it is expected unchanged in each field, the numeric limits
        // included: the handlers keep the text as typed and store it at once.
        line->setText(QStringLiteral("12x"));
        emit line->editingFinished();
        QCOMPARE(Settings().*field, QStringLiteral("12x"));
        QCOMPARE(WindowFixture::StoredSettings().*field, QStringLiteral("12x"));
    }

    void deviceTypeCombo()
    {
        Settings().prodStatus = 0x1000;
        // Choosing another model stands for the operator's choice: it goes to the record and to
        // the store, and the refresh that follows takes away the turn-off option 0x1000.
        m_window->ui->m_comboBoxProdDeviceType->setCurrentText(QStringLiteral("q5"));
        QCOMPARE(Settings().prodDeviceName, QStringLiteral("q5"));
        QCOMPARE(WindowFixture::StoredSettings().prodDeviceName, QStringLiteral("q5"));
        // The refresh: a q5 cannot be turned off.
        QCOMPARE(Settings().prodStatus, 0u);
        QVERIFY(!m_window->ui->m_checkBoxProdTurnOffLogger->isEnabled());
        // A refresh setting the index is no choice of the operator's.
        Settings().prodDeviceName = QStringLiteral("q4Mu");
        // Here the record changes first and the refresh moves the combo box after it. The box
        // shows q4Mu, but the store keeps the q5 chosen before, so filling the control did not
        // save.
        m_window->UpdateControls();
        QCOMPARE(m_window->ui->m_comboBoxProdDeviceType->currentText(), QStringLiteral("q4Mu"));
        QCOMPARE(WindowFixture::StoredSettings().prodDeviceName, QStringLiteral("q5"));
    }

    void serialBookkeeping_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("kept");  // the latest-serial setting that keeps it; empty: none
        QTest::newRow("4S") << "4SEB0007" << "4S";
        QTest::newRow("4M") << "4MEB0007" << "4M";
        QTest::newRow("XQ") << "XQ1A0004" << "XQ";
        QTest::newRow("XJ") << "XJ1C0099" << "XJ";
        QTest::newRow("5L") << "5L1C0001" << "5L";
        // The first two characters decide which setting keeps the serial. JC has a setting of its
        // own, but this row expects it to stay empty.
        QTest::newRow("JC keeps none") << "JC1C0001" << "";
        // Shorter than the two-character code. The serial itself is still taken, but none of the
        // latest-serial settings may change.
        QTest::newRow("one character") << "4" << "";
        QTest::newRow("lower case is another code") << "4sEB0007" << "";
    }

    void serialBookkeeping()
    {
        QFETCH(QString, serial);
        QFETCH(QString, kept);
        m_window->ui->m_lineEditProdSerial->setText(serial);
        emit m_window->ui->m_lineEditProdSerial->editingFinished();
        QCOMPARE(Settings().prodSerial, serial);
        const settingStruct stored = WindowFixture::StoredSettings();
        // latest and codes run side by side and must keep the same order, since the loop pairs
        // them by index. Each setting is checked: the matching one holds the serial and the other
        // five are empty.
        const QStringList latest = {stored.latestProdSerial4S, stored.latestProdSerial4M, stored.latestProdSerialXQ,
                                    stored.latestProdSerialXJ, stored.latestProdSerial5L, stored.latestProdSerialJC};
        const QStringList codes = {"4S", "4M", "XQ", "XJ", "5L", "JC"};
        for (int i = 0; i < codes.size(); ++i)
            QCOMPARE(latest.at(i), codes.at(i) == kept ? serial : QString());
    }

    void getButtons()
    {
        m_window->ui->m_lineEditConfFirmwareVersion->setText(QStringLiteral("5.07B"));
        // The button takes the version from the configuration field into the record and the
        // production field. The store stays empty, so this click alone does not save.
        m_window->on_m_pushButtonProdGetVersion_clicked();
        QCOMPARE(Settings().prodVersion, QStringLiteral("5.07B"));
        QCOMPARE(m_window->ui->m_lineEditProdVersion->text(), QStringLiteral("5.07B"));
        QCOMPARE(WindowFixture::StoredSettings().prodVersion, QString());

        // Of the three numbers in this text the one before the slash is wanted: 1234, not the
        // percentage 45 or the total 16000.
        m_window->ui->m_labelProgressBar->setText(QStringLiteral("Memory Used: 45% 1234/16000"));
        m_window->on_m_pushButtonProdGetNbRec_clicked();
        QCOMPARE(Settings().prodNbRecMin, QStringLiteral("1234"));

        // The part before the first bar is dropped and the others are joined without bars, so
        // "Cold|Room|07" gives "Room07". Unlike the two buttons above, this one fills the field
        // and leaves the setting empty.
        m_window->ui->m_lineEditConfDeviceDescription->setText(QStringLiteral("Cold|Room|07"));
        m_window->on_m_pushButtonProdGetDescriptionName_clicked();
        QCOMPARE(m_window->ui->m_lineEditProdDescriptionNumber->text(), QStringLiteral("Room07"));
        QCOMPARE(Settings().prodDescriptionNumber, QString());
    }

    void batteryButton_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected");
        QTest::newRow("family caption") << "Configure" << "250";
        QTest::newRow("low battery caption") << "Low Batt." << "250";
        QTest::newRow("percentage") << "Batt. = 57%" << "57";
        // The percentage is found only with a blank after the equals sign. Without it the caption
        // counts as holding no reading, and the minimum of 250 stays.
        QTest::newRow("no blank after =") << "Batt. =57%" << "250";
    }

    void batteryButton()
    {
        QFETCH(QString, caption);
        QFETCH(QString, expected);
        // Set to a value that none of the captions hold, so that a caption without a reading shows
        // as no change.
        Settings().prodBattMin = QStringLiteral("250");
        m_window->ui->m_pushButtonConfigureLogger->setText(caption);
        m_window->on_m_pushButtonProdGetBatt_clicked();
        QCOMPARE(Settings().prodBattMin, expected);
    }

    void fileButtons()
    {
        TestPrompter &prompts = TestKit::Prompts();
        // The answer has to be waiting before the click, because the slot asks for the file and
        // uses the result before it returns.
        prompts.AnswerFile(QStringLiteral("/bench/run.vxl"));
        m_window->on_m_pushButtonProdTemplatePath_clicked();
        prompts.AnswerFile(QStringLiteral("/bench/fw.hex"));
        m_window->on_m_pushButtonFirmwareFilePath_clicked();
        prompts.AnswerFile(QStringLiteral("/bench/2025"));
        m_window->on_m_pushButtonProdPath_clicked();
        const settingStruct stored = WindowFixture::StoredSettings();
        QCOMPARE(stored.prodTemplate, QStringLiteral("/bench/run.vxl"));
        QCOMPARE(stored.prodFirmwarePath, QStringLiteral("/bench/fw.hex"));
        QCOMPARE(stored.prodPath, QStringLiteral("/bench/2025"));
        QCOMPARE(m_window->ui->m_lineEditProdPath->text(), QStringLiteral("/bench/2025"));
        // Two prompts of the kind "open" for three buttons: the one for the production folder is
        // not among them.
        QCOMPARE(prompts.Texts(QStringLiteral("open")),
                 (QStringList{"VexloManager Template File Open", "VexloManager File Open"}));
        // Cancelled: nothing changes.
        m_window->on_m_pushButtonProdTemplatePath_clicked();
        m_window->on_m_pushButtonProdPath_clicked();
        QCOMPARE(Settings().prodTemplate, QStringLiteral("/bench/run.vxl"));
        QCOMPARE(Settings().prodPath, QStringLiteral("/bench/2025"));
    }

    void statusLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("prodLabel");
        QTest::addColumn<QString>("templateLabel");
        const QString red = QStringLiteral("color: rgb(200, 0, 0);");
        const QString green = QStringLiteral("color: rgb(0, 160, 0);");
        const QString black = QStringLiteral("color: rgb(0, 0, 0);");
        // Holds both words, and the error wins: red is expected although "Done" is in the text as
        // well. The lower-case row below shows that the search minds the case.
        QTest::newRow("error and done") << "ERROR... Done" << "m_tabProduction" << red << "ERROR... Done" << "old";
        QTest::newRow("done") << "Done..." << "m_tabProduction" << green << "Done..." << "old";
        QTest::newRow("other") << "Stop q4Mu..." << "m_tabProduction" << black << "Stop q4Mu..." << "old";
        QTest::newRow("error in lower case") << "error" << "m_tabProduction" << black << "error" << "old";
        QTest::newRow("template page") << "Done..." << "m_tabTemplate" << green << "old" << "Done...";
        // On a page without a status label neither text changes, yet the colour of the production
        // label is still set.
        QTest::newRow("another page") << "ERROR..." << "m_table" << red << "old" << "old";
    }

    void statusLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, page);
        QFETCH(QString, colour);
        QFETCH(QString, prodLabel);
        QFETCH(QString, templateLabel);
        m_window->ui->m_labelProdInfo->setText(QStringLiteral("old"));
        m_window->ui->m_labelTemplateButtonInfo->setText(QStringLiteral("old"));
        QTabWidget *tabs = m_window->ui->m_tabWidget;
        // A page the window does not have among its tabs cannot be made current, so it is added
        // first. The comparison below makes sure that the switch took place.
        if (tabs->indexOf(Find<QWidget>(page)) < 0)
            tabs->addTab(Find<QWidget>(page), page);
        tabs->setCurrentWidget(Find<QWidget>(page));
        QCOMPARE(tabs->currentWidget(), Find<QWidget>(page));
        m_window->SetProdInfo(text);
        // The colour is read from the production label in each row, also for the template page,
        // where the text goes to the other label.
        QCOMPARE(m_window->ui->m_labelProdInfo->styleSheet(), colour);
        QCOMPARE(m_window->ui->m_labelProdInfo->text(), prodLabel);
        QCOMPARE(m_window->ui->m_labelTemplateButtonInfo->text(), templateLabel);
    }

    void compareVersions_data()
    {
        QTest::addColumn<QString>("logger");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("same");
        // The comparison is exact: the case of the revision letter and a blank at the end both
        // make the versions differ.
        QTest::newRow("same") << "5.07B" << "5.07B" << true;
        QTest::newRow("revision letter case") << "5.07B" << "5.07b" << false;
        QTest::newRow("longer") << "5.07B" << "5.07B " << false;
    }

    void compareVersions()
    {
        QFETCH(QString, logger);
        QFETCH(QString, expected);
        QFETCH(bool, same);
        m_window->ui->m_lineEditConfFirmwareVersion->setText(logger);
        m_window->ui->m_lineEditProdVersion->setText(expected);
        CMainWindowLink *link = m_window.get();
        QCOMPARE(link->CompareVersions(), same);
    }

    void chamberPosition_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("nextRow");
        QTest::addColumn<int>("nextColumn");
        QTest::newRow("start") << 0 << 0 << 1 << 0;
        QTest::newRow("within a column") << 5 << 3 << 6 << 3;
        // The row moves first. After row 98 it starts again at 1, not 0, and the column goes up by
        // one; after column 98 the column starts again at 1 too. The level stays at 4 throughout.
        QTest::newRow("next column") << 98 << 1 << 1 << 2;
        QTest::newRow("last place") << 98 << 98 << 1 << 1;
    }

    void chamberPosition()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, nextRow);
        QFETCH(int, nextColumn);
        m_window->ui->m_spinBoxProdCalRow->setValue(row);
        m_window->ui->m_spinBoxProdCalCol->setValue(column);
        m_window->ui->m_spinBoxProdCalLevel->setValue(4);
        // Connected after the starting values are set, so it notes only the change made by the
        // step itself. The slot runs inside IncreaseProdCalPos(), so it sees whether the window
        // had its flag raised while moving the box. Each row changes the row number, so the signal
        // does come.
        bool guarded = false;
        connect(m_window->ui->m_spinBoxProdCalRow, qOverload<int>(&QSpinBox::valueChanged), this,
                [&]() { guarded = m_window->m_updatingControls; });
        CMainWindowLink *link = m_window.get();
        link->IncreaseProdCalPos();
        // Starting at -1, a value none of the rows expect, shows an output that GetProdCalPos()
        // left unset.
        int r = -1, c = -1, l = -1;
        link->GetProdCalPos(&r, &c, &l);
        QCOMPARE(QList<int>({r, c, l}), QList<int>({nextRow, nextColumn, 4}));
        QVERIFY(guarded);
        QVERIFY(!m_window->m_updatingControls);
    }

    void latestFirmware_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("list");  // empty: nothing asked
        // The version holds the major number in its high byte, so 0x0507 is 5.07 and 0x0409 is
        // 4.09. The list depends on type, major number and, for the q4Mu, the model name.
        QTest::newRow("q4Lcd 5") << int(LoggerType::q4Lcd) << 0x0507 << "d4UveRo" << "/Vexlo/firmware/q4LcdFirmware.txt";
        QTest::newRow("q4Lcd 4") << int(LoggerType::q4Lcd) << 0x0409 << "d4UveRo" << "";
        QTest::newRow("q4LcdMu 6") << int(LoggerType::q4LcdMu) << 0x0601 << "q4LcdMu"
                                   << "/Vexlo/firmware/q4LcdMuV6Firmware.txt";
        QTest::newRow("q4LcdMu 5") << int(LoggerType::q4LcdMu) << 0x0510 << "q4LcdMu"
                                   << "/Vexlo/firmware/q4LcdMuFirmware.txt";
        QTest::newRow("q4LcdMu 7") << int(LoggerType::q4LcdMu) << 0x0701 << "q4LcdMu" << "";
        // The model name comes before the version here: 0x0610 and, in the next row, 0x0501 ask
        // for the same list, although plain q4Mu loggers of versions 5 and 6 have different ones.
        QTest::newRow("q4Mu HT") << int(LoggerType::q4Mu) << 0x0610 << "q4MuHT" << "/Vexlo/firmware/q4HTFirmware.txt";
        QTest::newRow("q4Mu Kalder") << int(LoggerType::q4Mu) << 0x0501 << "q4Kalder"
                                     << "/Vexlo/firmware/q4HTFirmware.txt";
        // 0x05FF and 0x0600 in the next row are neighbours on both sides of the change from 5 to
        // 6, so a comparison off by one would ask for the wrong list.
        QTest::newRow("q4Mu 5") << int(LoggerType::q4Mu) << 0x05FF << "q4Mu" << "/Vexlo/firmware/q4MuFirmware.txt";
        QTest::newRow("q4Mu 6") << int(LoggerType::q4Mu) << 0x0600 << "q4Mu" << "/Vexlo/firmware/q4V6Firmware.txt";
        QTest::newRow("q4Mu 4") << int(LoggerType::q4Mu) << 0x0499 << "q4Mu" << "";
        QTest::newRow("uTote") << int(LoggerType::uTote) << 0x0601 << "uTote" << "";
        QTest::newRow("Q5") << int(LoggerType::Q5) << 0x0601 << "q5" << "";
    }

    void latestFirmware()
    {
        QFETCH(int, type);
        QFETCH(int, version);
        QFETCH(QString, model);
        QFETCH(QString, list);
        // The server needs its reply before the click sends the request. For rows without a list
        // the name is empty and nothing is expected to ask for it.
        m_http->Set(list, QByteArray("none"));
        // No logger: nothing is asked.
        m_window->on_m_pushButtonProdGetLatest_clicked();
        QCOMPARE(m_window->m_mainApp->m_serverRequests, 0u);
        // Starts from a complete q4Lcd record and changes the type, version and model that the
        // rows vary, so the rest of the logger is the same in each.
        loggerStruct logger = WindowFixture::Q4Lcd(m_window->m_mainApp, QStringLiteral("XQ1A0001"), 0);
        logger.loggerType = quint16(type);
        logger.firmwareVersion = quint16(version);
        logger.modelName = model;
        WindowFixture::Append(m_window.get(), logger);
        // While the window fills its controls the button does nothing.
        m_window->m_updatingControls = true;
        m_window->on_m_pushButtonProdGetLatest_clicked();
        m_window->m_updatingControls = false;
        QCOMPARE(m_window->m_mainApp->m_serverRequests, 0u);
        m_window->on_m_pushButtonProdGetLatest_clicked();
        if (list.isEmpty()) {
            QCOMPARE(m_window->m_mainApp->m_serverRequests, 0u);
            return;
        }
        // The pending bit is set before the slot returns, while the request itself goes out with
        // the event loop. So the bit is checked at once and the server's list is waited for.
        QVERIFY(m_window->m_mainApp->m_serverRequests & ServerRequest::FirmwareListPending);
        // Compares the complete list, so a second request or one for another family's list fails
        // as well.
        QTRY_COMPARE(m_http->targets, QStringList{list});
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the output of moc has to be included
// after it; without that include the meta-object would be missing when linking.
VEXLO_TEST_MAIN(TestProductionTab)
#include "tst_productiontab.moc"
