// New documents in the running window: every entry of the New menu adds an
// unconnected record of its family, makes it current, drops a pending password
// question and asks for the refresh and the longest recording; the new q4Mu and
// q4LcdMu headers hold the defaults of a new configuration byte for byte; a new
// document can be saved with Save As and opened again.
#include "kit/fakevolume.h"
#include "kit/testmain.h"
#include "loggers/familyimages.h"
#include "window/documentfixture.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4mu/cq4mu.h"
#include "loggers/utote/cutote.h"
#include "platform/clock.h"

#include <QDir>
#include <QLabel>
#include <QStatusBar>
#include <QTranslator>
#include <cstring>

using namespace WindowFixture;

namespace {

quint32 FloatBits(float value)
{
    quint32 bits = 0;
    // The copy takes four bytes, so float and quint32 must have the same size. Going through
    // memcpy keeps the type change within the language's aliasing rules, which a pointer cast
    // would break.
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Alarm limits, delays and totals of one channel block at its first limit.
void Levels(Bytes *b, int limitsAt, const qint16 limits[4])
{
    // Three runs of four 16-bit words follow one another, 24 bytes in total. With limitsAt 86 the
    // limits fill 86 to 93, the first run of ones 94 to 101 and the second 102 to 109.
    for (int k = 0; k < 4; ++k)
        b->I16LE(limitsAt + 2 * k, limits[k]).U16LE(limitsAt + 8 + 2 * k, 1).U16LE(limitsAt + 16 + 2 * k, 1);
}

// Hundredths of a degree, from the highest level down to the lowest: 3200 is the 32.0 and 1800 the
// 18.0 that newPerSlot reads from the alarm boxes.
const qint16 kTempLimits[4] = {3200, 3000, 2000, 1800};
// Hundredths of a percent in the same order, so 9000 shows as 90.0 and 1000 as 10.0 on a
// two-channel model.
const qint16 kHumLimits[4] = {9000, 8000, 2000, 1000};

// A new q4Mu header as the loggers read it (784 bytes, little-endian).
QByteArray Q4MuNew(const QByteArray &model, quint8 major, quint16 maxTrip, quint16 capacity, quint32 status,
                   float energy)
{
    // The size counts in the comparison too: a header one byte longer or shorter than this differs
    // even when the common bytes agree.
    Bytes b(784);
    b.U8(0, 0xAA).U8(1, 0x10).U8(2, major).U8(3, 1).U8(328, 'A');
    // maxTrip is 1 for the q4 and 0xFFFF for the other models. The 60 at offset 12 is the sampling
    // interval in seconds.
    b.U16LE(4, 0).U16LE(6, maxTrip).U32LE(8, status).U32LE(12, 60);
    // The capacity at 66 counts readings over both channels together, so the longest recording is
    // the interval times the capacity divided by the channel count.
    b.U32LE(40, FloatBits(energy)).U16LE(64, 0).U16LE(66, capacity);
    // The range is in whole degrees, unlike the alarm limits further on, which are in hundredths.
    b.U16LE(68, 1).I16LE(74, -40).I16LE(76, 80);
    Levels(&b, 86, kTempLimits);
    b.U16LE(118, 0x0080);
    // The second channel repeats the first one's layout 80 bytes further on: 76 becomes 156, 86
    // becomes 166 and 118 becomes 198. It is filled in for the one-channel models as well, so
    // their expected bytes include humidity levels.
    b.I16LE(156, 100);
    Levels(&b, 166, kHumLimits);
    b.U16LE(198, 0x0080);
    // The three text fields touch: 244 + 17 = 261 and 261 + 17 = 278. A wrong width in one would
    // run into the next. The description has 33 bytes, 32 for the text and one for the closing
    // zero.
    b.Text(244, model, 17).Text(261, "00000000", 17).Text(278, "New file...", 33);
    b.U16LE(330, 290);
    return b;
}

// A new q4LcdMu header (928 bytes): firmware 1.01, trips without limit.
QByteArray Q4LcdMuNew(const QByteArray &model, quint32 status, float energy)
{
    Bytes b(928);
    b.U8(0, 0xAA).U8(1, 0x12).U8(2, 1).U8(3, 1).U16LE(4, 0).U16LE(6, 0xFFFF);
    // 0xADFF is 44543 readings, which at 60 s make 2672580 s, the 30 days 22 h 23 min that
    // newPerSlot expects for a one-channel model.
    b.U32LE(8, status).U32LE(12, 60).U32LE(40, FloatBits(energy)).U16LE(64, 0).U16LE(66, 0xADFF);
    b.U16LE(68, 0x0004).I16LE(74, -40).I16LE(76, 80);
    Levels(&b, 86, kTempLimits);
    b.U16LE(118, 0x0080);
    b.U16LE(148, 0x23FF);
    // Unlike in the q4Mu header, the serial number field has 10 bytes, and a gap lies between its
    // end at 191 and the description at 198.
    b.Text(164, model, 17).Text(181, "00000000", 10).Text(198, "New file...", 33);
    b.U16LE(288, 290);
    // Here the second channel lies 444 bytes after the first: 68 becomes 512, 74 becomes 518, 86
    // becomes 530 and 118 becomes 562. It is written whatever the model, as in Q4MuNew.
    b.U16LE(512, 0x0004).I16LE(518, 0).I16LE(520, 100);
    Levels(&b, 530, kHumLimits);
    b.U16LE(562, 0x0080);
    return b;
}

// The offsets where two images differ, for the failure message.
QString Differences(const QByteArray &actual, const QByteArray &expected)
{
    // Equal images give an empty string. When the sizes differ, that comes first and the common
    // part is still compared, so a missing tail does not hide a wrong byte before it.
    QStringList out;
    if (actual.size() != expected.size())
        out << QStringLiteral("size %1 != %2").arg(actual.size()).arg(expected.size());
    // The list stops at twelve entries, the size entry included, to keep the message readable when
    // a shifted field makes nearly everything differ. The casts to quint8 matter because char may
    // be signed: 0xAA would otherwise be formatted as a negative number.
    for (int i = 0; i < qMin(actual.size(), expected.size()) && out.size() < 12; ++i)
        if (actual.at(i) != expected.at(i))
            out << QStringLiteral("@%1: %2 != %3")
                       .arg(i)
                       .arg(quint8(actual.at(i)), 2, 16, QLatin1Char('0'))
                       .arg(quint8(expected.at(i)), 2, 16, QLatin1Char('0'));
    return out.join(QStringLiteral(", "));
}

// A data file of the family written by its own driver: three readings of 20 °C.
template <class Driver>
QString WriteDataFile(int type, const QString &path)
{
    using Q4LcdImage::Load;
    using Q4LcdMuImage::Load;
    using Q4MuImage::Load;
    using UToteImage::Load;
    Driver driver(nullptr);
    // The four using declarations above put the families' Load functions into one overload set,
    // and the type of driver picks the right one. 2000 is 20 °C in hundredths.
    Load(&driver, FamilyImages::Recording(type, 3, 2000));
    // A failed write gives a warning and the path is returned all the same, so a test that fails
    // later on opening the file may have its cause here.
    if (!driver.SaveLoggerFile(path))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// Turns the family number known at run time into the driver type that the template needs when it
// is compiled. A new family needs a case here and a Load overload in WriteDataFile.
QString WriteFamilyDataFile(int type, const QString &path)
{
    switch (type) {
    case LoggerType::q4Lcd:
        return WriteDataFile<Cq4Lcd>(type, path);
    case LoggerType::uTote:
        return WriteDataFile<CuTote>(type, path);
    case LoggerType::q4LcdMu:
        return WriteDataFile<Cq4LcdMu>(type, path);
    case LoggerType::q4Mu:
        return WriteDataFile<Cq4Mu>(type, path);
    }
    // Reached for a family without a case; the null path then stands for a file that was not
    // written.
    return QString();
}

}  // namespace

// The window is built anew for every data row, since Qt Test runs init and cleanup around each of
// them, while the fixed clock lasts for the whole class. The tests act through menu actions and
// call the timer slots by hand, so they need not wait for real time to pass.
class TestNewDocuments : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    // Borrowed from the window: the pointer is good from the MakeWindow call in init until cleanup
    // resets m_window.
    CMainApp *App() const { return m_window->m_mainApp; }
    // The slot is found by its name at run time, so renaming it breaks this call without a compile
    // error. The direct connection runs it to its end before Pump returns, and the checks that
    // follow see its effects.
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }
    void Trigger(const QString &action)
    {
        auto *found = m_window->findChild<QAction *>(action);
        // A failing check here leaves just this helper: the test is marked as failed, but the
        // caller goes on with its next line. Hence a misspelt action name may bring further
        // failures after the first.
        QVERIFY2(found, qPrintable(action));
        found->trigger();
    }

private slots:
    void initTestCase() { DocumentFixture::FixClock(); }
    void cleanupTestCase() { Clock::Reset(); }
    void init()
    {
        // The window comes first because App() reads through it. The settings are put in place
        // before a test triggers anything, as a new header takes its unit from them; the °F rows
        // change modeCelsius afterwards.
        m_window = DocumentFixture::MakeWindow();
        App()->m_settings.modeCelsius = 1;
        App()->m_settings.modeDeviceEditEnable = 0;
    }
    void cleanup()
    {
        // The window goes before the folder, so that no open document still points to a file being
        // removed. Clearing the folder keeps one row's files out of the next.
        m_window.reset();
        QDir(TestKit::Home() + QStringLiteral("/out")).removeRecursively();
    }

    // Each entry of the New menu, behind a detected logger whose password
    // question is still pending.
    void newPerSlot_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("channels");
        // interval 60 s x header capacity / channels, as the duration editor shows it
        QTest::addColumn<QString>("longest");
        // 60 s x 12792 readings is 767520 s, or 8 days 21 h 12 min. The q4MuH shares the same
        // capacity between two channels and gets half of that, 4 days 10 h 36 min.
        QTest::newRow("q4") << "m_actionNew_q4" << 16 << "q4" << 1 << "008d 21h12m00s";
        QTest::newRow("q4Mu") << "m_actionNew_q4Mu" << 16 << "q4Mu" << 1 << "008d 21h12m00s";
        QTest::newRow("q4MuH") << "m_actionNew_q4MuH" << 16 << "q4MuH" << 2 << "004d 10h36m00s";
        // The V5 entries carry the same model names as the plain ones. What sets them apart is the
        // major version 5 and the capacity of 45568: 2734080 s, or 31 days 15 h 28 min.
        QTest::newRow("q4MuV5") << "m_actionNew_q4MuV5" << 16 << "q4Mu" << 1 << "031d 15h28m00s";
        QTest::newRow("q4MuHV5") << "m_actionNew_q4MuHV5" << 16 << "q4MuH" << 2 << "015d 19h44m00s";
        QTest::newRow("d4UveRo") << "m_actionNew_q4Lcd" << 17 << "d4UveRo" << 1 << "014d 00h56m00s";
        QTest::newRow("q4LcdMu") << "m_actionNew_q4LcdMu" << 18 << "q4LcdMu" << 1 << "030d 22h23m00s";
        // The odd capacity shows that the halves are not rounded to whole readings: 44543 / 2 =
        // 22271.5, times 60 s is 1336290 s, which ends in 30 seconds.
        QTest::newRow("q4LcdMuH") << "m_actionNew_q4LcdMuH" << 18 << "q4LcdMuH" << 2 << "015d 11h11m30s";
        QTest::newRow("q4LcdMuE") << "m_actionNew_q4LcdMuE" << 18 << "q4LcdMuE" << 1 << "030d 22h23m00s";
        QTest::newRow("q4LcdMuEL") << "m_actionNew_q4LcdMuEL" << 18 << "q4LcdMuEL" << 1 << "030d 22h23m00s";
        QTest::newRow("v4AduRiZ") << "m_actionNew_v4AduRiZ" << 18 << "v4AduRiZ" << 1 << "030d 22h23m00s";
    }
    void newPerSlot()
    {
        QFETCH(QString, action);
        QFETCH(int, family);
        QFETCH(QString, model);
        // With this record at index 0, the new document must come out at index 1 and take over as
        // the current one.
        Append(m_window.get(), Q4Lcd(App(), QStringLiteral("100001"), 0x01, 0, 10, QStringLiteral("Ab1")));
        // The three flags start opposite to the values expected after the action, so the checks
        // below can pass only if the action changed them. The graph tab is chosen for the last
        // check, that New leaves the tab alone.
        m_window->m_askLoggerPassword = true;
        m_window->m_refreshRequest = false;
        m_window->m_confMaxRequest = false;
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_graph);
        Trigger(action);

        QCOMPARE(App()->m_loggers.size(), 2);
        QCOMPARE(App()->m_currentLogger, 1);
        // A reference into the list, which later changes to the list may invalidate. That is why
        // the channel count is copied out before Pump and doc is not used after it.
        const loggerStruct &doc = App()->m_loggers.at(1);
        QCOMPARE(int(doc.loggerType), family);
        QVERIFY(doc.m_driver);
        QCOMPARE(int(doc.m_driver->FamilyCode()), family);
        QVERIFY(doc.recordId != 0 && doc.recordId != App()->m_loggers.at(0).recordId);
        QCOMPARE(doc.modelName, model);
        QCOMPARE(doc.serialNumber, QStringLiteral("00000000"));
        QCOMPARE(doc.description, QStringLiteral("New file..."));
        QTEST(int(doc.channelCount), "channels");
        QCOMPARE(doc.samplingInterval, 60u);
        QVERIFY(doc.loggerPath.isEmpty());
        QVERIFY(!doc.connected && !doc.loadedFromFile && !doc.rangeToData);
        // value(0) gives an empty default when there is no first channel, so the check holds for a
        // missing entry as well as for an empty one.
        QVERIFY(doc.dataY.value(0).isEmpty());
        QVERIFY(m_window->m_refreshRequest);
        QVERIFY(m_window->m_confMaxRequest);
        QVERIFY(!m_window->m_askLoggerPassword && !m_window->m_passwordRequest.IsPending());
        const int channels = doc.channelCount;

        // The next tick refreshes the tab from the new header and offers the
        // longest recording; the detected logger's password is not asked.
        Pump();
        QVERIFY(TestKit::Prompts().Texts(QStringLiteral("dialog")).isEmpty());
        // The request raised by the action is used up by a single tick.
        QVERIFY(!m_window->m_confMaxRequest);
        QCOMPARE(m_window->ui->m_lineEditConfDeviceName->text(), model);
        QCOMPARE(m_window->ui->m_lineEditConfDeviceSerial->text(), QStringLiteral("00000000"));
        QCOMPARE(m_window->ui->m_lineEditConfDeviceDescription->text(), QStringLiteral("New file..."));
        QTEST(m_window->ui->m_dateTimeEditConfStopDelay->text(), "longest");
        // The alarm levels of a new header: 32, 30, 20, 18 °C and, for a
        // humidity model, 90, 80, 20, 10 %RH; none of them enabled.
        QCOMPARE(m_window->ui->m_spinBoxConfAlarm_IT_HH->value(), 32.0);
        // The first and last of the four levels stand for the block: a reversed or shifted order
        // would show in one of them.
        QCOMPARE(m_window->ui->m_spinBoxConfAlarm_IT_LL->value(), 18.0);
        QVERIFY(!m_window->ui->m_checkBoxConfAlarm_IT_HH->isChecked());
        if (channels == 2) {
            QCOMPARE(m_window->ui->m_spinBoxConfAlarm_IH_HH->value(), 90.0);
            QCOMPARE(m_window->ui->m_spinBoxConfAlarm_IH_LL->value(), 10.0);
        }
        // Nothing else: no status text, no box, no other tab.
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        QCOMPARE(m_window->ui->m_tabWidget->currentWidget(), m_window->ui->m_graph);
        QVERIFY(m_window->statusBar()->currentMessage().isEmpty());
    }

    void newQ5AddsNothing()
    {
        // Cleared first, so that the check at the end tells whether the action raised it.
        m_window->m_confMaxRequest = false;
        Trigger(QStringLiteral("m_actionNew_q5"));
        QVERIFY(App()->m_loggers.isEmpty());
        // -1 means that no document is current. The action exists, or Trigger would fail, yet it
        // leaves the empty list as it was.
        QCOMPARE(App()->m_currentLogger, -1);
        QVERIFY(!m_window->m_confMaxRequest);
    }

    void twoNewDocumentsOfOneModel()
    {
        Trigger(QStringLiteral("m_actionNew_q4MuH"));
        Trigger(QStringLiteral("m_actionNew_q4MuH"));
        QCOMPARE(App()->m_loggers.size(), 2);
        QCOMPARE(App()->m_currentLogger, 1);
        // Each document has a header of its own.
        QVERIFY(App()->m_loggers.at(0).m_driver != App()->m_loggers.at(1).m_driver);
    }

    // The header of each q4Mu model, byte for byte.
    void q4MuHeaderBytes_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("energy");
        QTest::addColumn<QByteArray>("expected");
        // Kept as a float and widened for the setting, so that narrowing it again for the header
        // gives exactly the bits that Q4MuNew expects.
        const float e = 83.14472f;
        // The top byte of the status word is 0x21 for the one-channel models and 0x24 for those
        // with humidity. Both °F rows add 0x100 to it: 0x21000006 becomes 0x21000106.
        QTest::newRow("q4") << "m_actionNew_q4" << true << double(e)
                            << Q4MuNew("q4", 1, 1, 12792, 0x21000006, e);
        QTest::newRow("q4Mu") << "m_actionNew_q4Mu" << true << double(e)
                              << Q4MuNew("q4Mu", 1, 0xFFFF, 12792, 0x21000006, e);
        QTest::newRow("q4MuH") << "m_actionNew_q4MuH" << true << double(e)
                               << Q4MuNew("q4MuH", 1, 0xFFFF, 12792, 0x24000006, e);
        QTest::newRow("q4MuV5") << "m_actionNew_q4MuV5" << true << double(e)
                                << Q4MuNew("q4Mu", 5, 0xFFFF, 45568, 0x21000006, e);
        QTest::newRow("q4MuHV5") << "m_actionNew_q4MuHV5" << true << double(e)
                                 << Q4MuNew("q4MuH", 5, 0xFFFF, 45568, 0x24000006, e);
        // The different energy shows that the header takes the value from the settings and not
        // from a constant. 100.5 has an exact float form, so no rounding comes into it.
        QTest::newRow("q4 in °F") << "m_actionNew_q4" << false << 100.5
                                  << Q4MuNew("q4", 1, 1, 12792, 0x21000106, 100.5f);
        QTest::newRow("q4MuHV5 in °F") << "m_actionNew_q4MuHV5" << false << double(e)
                                       << Q4MuNew("q4MuH", 5, 0xFFFF, 45568, 0x24000106, e);
    }
    void q4MuHeaderBytes()
    {
        QFETCH(QString, action);
        QFETCH(bool, celsius);
        QFETCH(double, energy);
        QFETCH(QByteArray, expected);
        // Both settings must be in place before the trigger, because the action builds the header
        // from them at once.
        App()->m_settings.modeCelsius = celsius ? 1 : 0;
        App()->m_settings.mktActivationEvergy = energy;
        Trigger(action);
        const QByteArray header = App()->m_loggers.last().m_driver->Vexlo;
        // The images are compared whole, and on a failure Differences names the offsets, which can
        // be looked up in Q4MuNew.
        QVERIFY2(header == expected, qPrintable(Differences(header, expected)));
    }

    // The header of each q4LcdMu model, byte for byte.
    void q4LcdMuHeaderBytes_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QByteArray>("expected");
        const float e = 83.14472f;
        // The status words follow the q4Mu pattern with 0x2000 added: 0x24 on top for humidity and
        // 0x100 more for °F, so the humidity model in °F has 0x24002106.
        QTest::newRow("q4LcdMu") << "m_actionNew_q4LcdMu" << true << Q4LcdMuNew("q4LcdMu", 0x21002006, e);
        QTest::newRow("q4LcdMuH") << "m_actionNew_q4LcdMuH" << true << Q4LcdMuNew("q4LcdMuH", 0x24002006, e);
        QTest::newRow("q4LcdMuE") << "m_actionNew_q4LcdMuE" << true << Q4LcdMuNew("q4LcdMuE", 0x21002006, e);
        QTest::newRow("q4LcdMuEL") << "m_actionNew_q4LcdMuEL" << true << Q4LcdMuNew("q4LcdMuEL", 0x21002006, e);
        QTest::newRow("v4AduRiZ") << "m_actionNew_v4AduRiZ" << true << Q4LcdMuNew("v4AduRiZ", 0x21002006, e);
        QTest::newRow("q4LcdMu in °F") << "m_actionNew_q4LcdMu" << false << Q4LcdMuNew("q4LcdMu", 0x21002106, e);
        QTest::newRow("q4LcdMuH in °F") << "m_actionNew_q4LcdMuH" << false << Q4LcdMuNew("q4LcdMuH", 0x24002106, e);
    }
    void q4LcdMuHeaderBytes()
    {
        QFETCH(QString, action);
        QFETCH(bool, celsius);
        QFETCH(QByteArray, expected);
        App()->m_settings.modeCelsius = celsius ? 1 : 0;
        // The setting has to narrow to the same float as the e of the data rows, or the four bytes
        // at offset 40 differ.
        App()->m_settings.mktActivationEvergy = 83.14472;
        Trigger(action);
        const QByteArray header = App()->m_loggers.last().m_driver->Vexlo;
        QVERIFY2(header == expected, qPrintable(Differences(header, expected)));
    }

    // A new document saved with Save As opens again as the same empty document.
    void aNewDocumentSavesAndOpensAgain_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("q4") << "m_actionNew_q4";
        QTest::newRow("q4MuHV5") << "m_actionNew_q4MuHV5";
        QTest::newRow("q4LcdMuH") << "m_actionNew_q4LcdMuH";
        QTest::newRow("q4LcdMuEL") << "m_actionNew_q4LcdMuEL";
    }
    void aNewDocumentSavesAndOpensAgain()
    {
        QFETCH(QString, action);
        Trigger(action);
        Pump();
        // A copy, not a reference: LoadFile below adds a record to the list. The header bytes are
        // taken here too, so the comparison is with the document as it was before saving.
        const loggerStruct made = App()->m_loggers.last();
        const QByteArray header = made.m_driver->Vexlo;
        // No file yet: Save waits for Save As to give the document one.
        QVERIFY(!m_window->ui->m_actionSave->isEnabled());
        const QString saved = App()->m_settings.HomePath + QStringLiteral("/new.vxl");
        // The answer has to be waiting before the action is triggered, since the file question
        // comes up while trigger is still running.
        TestKit::Prompts().AnswerFile(saved);
        m_window->ui->m_actionSave_As->trigger();
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved:") + saved);
        QCOMPARE(App()->m_loggers.last().loggerPath, saved);
        Pump();
        QVERIFY(m_window->ui->m_actionSave->isEnabled());
        // The path is that of the document already open, and it still comes in as a second record,
        // leaving the first in place.
        m_window->LoadFile({saved});
        Pump();
        QCOMPARE(App()->m_loggers.size(), 2);
        const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        QVERIFY(failure);
        QVERIFY2(failure->isHidden(), qPrintable(failure->text()));
        const loggerStruct &opened = App()->m_loggers.last();
        QCOMPARE(opened.loggerType, made.loggerType);
        QCOMPARE(opened.loggerPath, saved);
        QCOMPARE(opened.modelName, made.modelName);
        QCOMPARE(opened.serialNumber, made.serialNumber);
        QCOMPARE(opened.description, made.description);
        QCOMPARE(opened.channelCount, made.channelCount);
        QCOMPARE(opened.samplingInterval, made.samplingInterval);
        QVERIFY(opened.dataY.value(0).isEmpty());
        // The configuration the document carried: version, trips, status word,
        // interval, and the first channel's range and alarm levels (the
        // statistics between them are the decoder's, for no readings).
        const QByteArray again = opened.m_driver->Vexlo;
        // Only the first channel is compared after the round trip. The 34 bytes from 86 reach to
        // 119 and so take in the limits, the runs of ones and the word at 118.
        QCOMPARE(again.mid(0, 16).toHex(), header.mid(0, 16).toHex());
        QCOMPARE(again.mid(74, 4).toHex(), header.mid(74, 4).toHex());
        QCOMPARE(again.mid(86, 34).toHex(), header.mid(86, 34).toHex());
    }

    // A translation of "New file..." longer than the description field (32
    // bytes) is cut before the character that would not fit, never inside it.
    void aLongTranslatedDescriptionIsCutOnACharacter_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("field");
        // The field offsets are those of the description in the expected headers: 278 in Q4MuNew
        // and 198 in Q4LcdMuNew.
        QTest::newRow("q4Mu") << "m_actionNew_q4Mu" << 278;
        QTest::newRow("q4LcdMu") << "m_actionNew_q4LcdMu" << 198;
        QTest::newRow("d4UveRo") << "m_actionNew_q4Lcd" << 198;
    }
    void aLongTranslatedDescriptionIsCutOnACharacter()
    {
        QFETCH(QString, action);
        QFETCH(int, field);
        // Eleven three-byte characters: 33 bytes.
        const QString longText(11, QChar(0x65B0));
        struct Translator : QTranslator {
            QString text;
            // A QTranslator with no file loaded counts as empty, so this one has to say that it
            // has something to offer.
            bool isEmpty() const override { return false; }
            QString translate(const char *, const char *source, const char *, int) const override
            {
                // The null string means no translation, so other texts keep their source wording
                // and just the description changes.
                return qstrcmp(source, "New file...") == 0 ? text : QString();
            }
        } translator;
        translator.text = longText;
        QCoreApplication::installTranslator(&translator);
        Trigger(action);
        // Taken out before the checks, since a failing one returns early and the translator is a
        // local object.
        QCoreApplication::removeTranslator(&translator);
        const loggerStruct &doc = App()->m_loggers.last();
        // Ten characters take 30 of the 32 bytes; the eleventh would need bytes 31 to 33 and is
        // dropped whole.
        QCOMPARE(doc.description, longText.left(10));
        const QByteArray header = doc.m_driver->Vexlo;
        // 31 bytes are the 30 of the text and the zero after it. A character cut in the middle
        // would leave one of its bytes where the zero belongs.
        QCOMPARE(header.mid(field, 31), longText.left(10).toUtf8() + QByteArray(1, '\0'));
    }
    // Load Template and Load Profile change a document's settings, not what it
    // is: a new or opened document stays unconnected with its own path, and the
    // detection tick that follows keeps it.
    void aTemplateKeepsADocument_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("newAction");  // empty: the document is an opened data file
        QTest::addColumn<bool>("profile");
        const QMap<int, QString> actions = {{LoggerType::q4Lcd, QStringLiteral("m_actionNew_q4Lcd")},
                                            {LoggerType::uTote, QStringLiteral("m_actionNew_uTote")},
                                            {LoggerType::q4LcdMu, QStringLiteral("m_actionNew_q4LcdMu")},
                                            {LoggerType::q4Mu, QStringLiteral("m_actionNew_q4Mu")}};
        // A family added to Volumes needs an entry in actions and a case in WriteFamilyDataFile.
        // Without the entry, value() gives an empty name, which the test takes as an opened data
        // file, and the "new" row would test the wrong thing.
        for (const FamilyImages::Volume &volume : FamilyImages::Volumes()) {
            QTest::addRow("new %s, template", volume.name) << volume.type << actions.value(volume.type) << false;
            QTest::addRow("opened %s, template", volume.name) << volume.type << QString() << false;
        }
        QTest::newRow("new q4LcdMu, profile") << int(LoggerType::q4LcdMu) << "m_actionNew_q4LcdMu" << true;
        QTest::newRow("opened q4LcdMu, profile") << int(LoggerType::q4LcdMu) << QString() << true;
    }
    void aTemplateKeepsADocument()
    {
        QFETCH(int, family);
        QFETCH(QString, newAction);
        QFETCH(bool, profile);
        const QString folder = TestKit::Home() + QStringLiteral("/out");
        // The template is of the document's own family and lies in a file apart from opened.vxl,
        // so a path wrongly taken over from the template would show up in the loggerPath check.
        const QString templateFile = WriteFamilyDataFile(family, folder + QStringLiteral("/template.vxl"));
        if (newAction.isEmpty()) {
            m_window->LoadFile({WriteFamilyDataFile(family, folder + QStringLiteral("/opened.vxl"))});
        } else {
            Trigger(newAction);
        }
        Pump();
        QCOMPARE(App()->m_loggers.size(), 1);
        // Copied, because loading the template changes the record in the list and the comparison
        // needs its former state.
        const loggerStruct before = App()->m_loggers.at(0);
        QCOMPARE(int(before.loggerType), family);
        QVERIFY(!before.connected);

        if (profile) {
            // The profile names the same template file that the other branch gives to the file
            // dialog, so both ways in load the same settings.
            App()->m_settings.modeProfilesEnable = 1;
            App()->m_settings.profiles = {
                profileStruct{QStringLiteral("Cold"), QStringLiteral("ID42"), Qt::blue, templateFile}};
            m_window->on_m_comboBoxConfProfile_currentIndexChanged(1);
        } else {
            TestKit::Prompts().AnswerFile(templateFile);
            m_window->on_m_actionLoadTemplate_triggered();
        }
        QVERIFY(TestKit::Prompts().Texts().isEmpty());
        const loggerStruct &after = App()->m_loggers.at(0);
        QCOMPARE(after.recordId, before.recordId);
        QCOMPARE(int(after.connected), 0);
        QCOMPARE(after.loggerPath, before.loggerPath);

        // The application's tick runs first, since it may change the list of loggers; the window's
        // tick then works on the result. The identity, the path and the current index must come
        // through both.
        QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection);
        Pump();
        QCOMPARE(App()->m_loggers.size(), 1);
        QCOMPARE(App()->m_loggers.at(0).recordId, before.recordId);
        QCOMPARE(App()->m_currentLogger, 0);
        QCOMPARE(App()->m_loggers.at(0).loggerPath, before.loggerPath);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output is included below it, where
// the class is already known.
VEXLO_TEST_MAIN(TestNewDocuments)
#include "tst_newdocuments.moc"
