// A uTote on a fake volume in the main window: tree rows, status panel and the
// configuration tab after the detection tick, and the tab's handlers writing
// the block (documented offsets written out).
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "../loggers/utoteimage.h"
#include "loggers/common/loggerclock.h"
#include "loggers/common/reportgraph.h"
#include "loggers/utote/cutote.h"
#include "platform/clock.h"
#include "settings/csettings.h"

#include <QDateTimeEdit>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <ctime>

using namespace WindowFixture;

namespace {

int U16(const QByteArray &b, int at)
{
    return quint8(b.at(at)) | (quint8(b.at(at + 1)) << 8);
}

// The computer's zone as the C library, Qt and the program's clock read it.
void UseComputerZone(const QByteArray &tz)
{
    qputenv("TZ", tz);
    tzset();
    ::Clock::SetZone(QTimeZone(tz));
}

}  // namespace

class TestUToteWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeVolumes> m_volumes;
    std::unique_ptr<MainWindow> m_window;
    const QByteArray m_tz = qgetenv("TZ");

    Ui::MainWindow *Ui() { return m_window->ui; }
    const QByteArray &Block() { return m_window->m_mainApp->m_loggers[0].m_driver->Vexlo; }

    // A stopped uTote of capacity 2048 (block bytes 66-67), detected by the tick
    // and shown on the configuration tab.
    void Detect()
    {
        m_volumes = std::make_unique<FakeVolumes>();
        m_volumes->Plug(QStringLiteral("jCase"))
            .Write(QStringLiteral("LOG.VXL"), UToteImage::Memory(UToteImage::Internal({2000, 2100})));
        m_window = MakeWindow();
        QMetaObject::invokeMethod(m_window->m_mainApp, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(m_window->m_mainApp->m_loggers.size(), 1);
        QCOMPARE(U16(Block(), 66), 2048);
        m_window->UpdateControls();
    }

private slots:
    void init() { TestKit::Prompts().Clear(); }
    void cleanup()
    {
        m_window.reset();
        m_volumes.reset();
        UseComputerZone(m_tz);
        ::Clock::SetZone(QTimeZone());
        ::Clock::Reset();
    }

    // "Max": the interval times the capacity (one channel or two alike), at most
    // 365 days; the tab goes into the block, whose stop delay counts intervals
    // (bytes 20-23).
    void maximumDuration_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("60 s: 1 d 10:08:00") << 60 << qint64(60 * 2048);
        QTest::newRow("1 h: 85 d 08:00:00") << 3600 << qint64(3600 * 2048);
        QTest::newRow("1 day: the 365-day cap") << 86400 << qint64(31536000);
    }
    void maximumDuration()
    {
        QFETCH(int, interval);
        QFETCH(qint64, seconds);
        Detect();
        Ui()->m_dateTimeEditConfInterval->setDateTime(LoggerClock::Sec2TimeControl(interval));
        Ui()->m_pushButtonConfMax->click();
        const QDateTime shown = Ui()->m_dateTimeEditConfStopDelay->dateTime();
        QCOMPARE(shown.time().msec(), int(seconds / 86400));
        QCOMPARE(QTime(0, 0).secsTo(QTime(shown.time().hour(), shown.time().minute(), shown.time().second())),
                 int(seconds % 86400));
        const quint32 stopDelay = quint32(U16(Block(), 20)) | (quint32(U16(Block(), 22)) << 16);
        QCOMPARE(qint64(stopDelay), seconds / interval);
    }

    // Trip edits (device-edit mode): the record takes the number, block bytes 4-5
    // (current) or 6-7 (maximum) its low 16 bits.
    void tripCounters_data()
    {
        QTest::addColumn<bool>("maximum");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("field");
        QTest::newRow("current 1234") << false << "1234" << 1234 << 1234;
        QTest::newRow("current -2") << false << "-2" << -2 << 0xFFFE;
        QTest::newRow("maximum 70000 becomes 65535") << true << "70000" << 65535 << 0xFFFF;
        QTest::newRow("maximum 12") << true << "12" << 12 << 12;
    }
    void tripCounters()
    {
        QFETCH(bool, maximum);
        QFETCH(QString, typed);
        QFETCH(int, record);
        QFETCH(int, field);
        Detect();
        (maximum ? Ui()->m_lineEditConfMaxTrip : Ui()->m_lineEditConfCurrentTrip)->setText(typed);
        const loggerStruct &logger = m_window->m_mainApp->m_loggers.at(0);
        QCOMPARE(maximum ? logger.maxTrip : logger.currentTrip, record);
        QCOMPARE(U16(Block(), maximum ? 6 : 4), field);
        // The other counter keeps the logger's value (current 0, maximum 0xFFFF).
        QCOMPARE(U16(Block(), maximum ? 4 : 6), maximum ? 0 : 0xFFFF);
    }

    // Unticking "Statement of Accuracy" sets bit 15 of the internal sensor's flag
    // word (bytes 118-119), keeping the other bits; ticking it changes nothing.
    void statementOfAccuracyUnticked()
    {
        Detect();
        QCOMPARE(U16(Block(), 118), 0x0080);
        m_window->m_mainApp->m_serverRequests = 0;
        QCheckBox *box = Ui()->m_checkBoxConfStatementOfAccuracy;
        box->setChecked(false);
        box->click();  // ticked: nothing yet
        QCOMPARE(U16(Block(), 118), 0x0080);
        QCOMPARE(m_window->m_mainApp->m_serverRequests & 0x200u, 0u);
        box->click();
        QCOMPARE(U16(Block(), 118), 0x8080);
    }

    // The start and stop editors write the timer records (bytes 24-31, 32-39); a
    // stop not after the start moves to start + 1 min, a start in the past to
    // now + 3 min.
    void timerRecords()
    {
        // Noon on the clocks of the preferences' zone, whatever the computer's.
        ::Clock::SetNow(QDateTime(QDate(2026, 12, 12), QTime(12, 0), QTimeZone("Europe/Berlin")));
        Detect();
        // The editors hold the wall clock of the preferences' zone.
        m_window->m_mainApp->m_settings.timeZone = QStringLiteral("Europe/Berlin");
        const QDateTime start(QDate(2026, 12, 20), QTime(8, 30), Qt::UTC);
        Ui()->m_dateTimeEditConfStartTime->setDateTime(start);
        QCOMPARE(Block().mid(24, 8), UToteImage::ClockBytes(start));
        QCOMPARE(Block().mid(32, 8), UToteImage::ClockBytes(start.addSecs(60)));
        QCOMPARE(Ui()->m_dateTimeEditConfStartTime->dateTime(), start);
        Ui()->m_dateTimeEditConfStartTime->setDateTime(QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC));
        QCOMPARE(Block().mid(24, 8), UToteImage::ClockBytes(QDateTime(QDate(2026, 12, 12), QTime(12, 3))));
        const QDateTime stop(QDate(2026, 12, 21), QTime(18, 0), Qt::UTC);
        Ui()->m_dateTimeEditConfStopTime->setDateTime(stop);
        QCOMPARE(Block().mid(32, 8), UToteImage::ClockBytes(stop));
    }

    void pluggedUToteIsShown_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<quint16>("alarm");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("stopped, HH reached") << 0x21000040u << quint16(0x0181) << "Stopped" << "ALARM";
        QTest::newRow("recording") << 0x21000001u << quint16(0x0080) << "Recording" << "OK";
    }
    void pluggedUToteIsShown()
    {
        QFETCH(quint32, status);
        QFETCH(quint16, alarm);
        QFETCH(QString, state);
        QFETCH(QString, verdict);
        FakeVolumes volumes;
        Bytes image = UToteImage::Memory(UToteImage::Internal({2000, 3300, 2100}));
        image.U32LE(8, status | 0x2).U16LE(118, alarm).U16LE(66, 12);
        volumes.Plug(QStringLiteral("jCase")).Write(QStringLiteral("LOG.VXL"), image);

        std::unique_ptr<MainWindow> window = MakeWindow();
        QMetaObject::invokeMethod(window->m_mainApp, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(window->m_mainApp->m_loggers.size(), 1);
        window->UpdateControls();

        Ui::MainWindow *ui = window->ui;
        QTreeWidget *tree = ui->m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), 1);
        const QTreeWidgetItem *item = tree->topLevelItem(0);
        QCOMPARE(item->text(0), QStringLiteral("jCase"));
        QCOMPARE(item->text(1), QStringLiteral("UT123456"));
        QVERIFY(!item->data(2, Qt::DecorationRole).value<QPixmap>().isNull());
        QCOMPARE(item->childCount(), 2);
        QCOMPARE(item->child(0)->text(1), QStringLiteral("intTemp."));
        QVERIFY(!item->child(0)->data(2, Qt::DecorationRole).value<QPixmap>().isNull());
        QCOMPARE(item->child(1)->text(1), QStringLiteral("extTemp."));
        QVERIFY(!item->child(1)->data(2, Qt::DecorationRole).isValid());

        QCOMPARE(ui->m_labelStatusInfo->text(), state);
        QCOMPARE(ui->m_labelStatusAlarm->text(), verdict);
        QCOMPARE(ui->m_labelProgressBar->text(), QStringLiteral("Memory Used:25% 3/12"));
        QCOMPARE(ui->m_lineEditConfDeviceSerial->text(), QStringLiteral("UT123456"));
        QVERIFY(!ui->m_tabWidgetAlarm->isTabEnabled(ui->m_tabWidgetAlarm->indexOf(ui->m_tabExtTemp)));
    }

    // The report range on the preferences' PDF page is on the logger's clock:
    // opened, it shows the stamps of the first and last readings; typed
    // 10:05 to 10:20, the report draws the readings the logger stamped
    // 10:05 to 10:20, whatever the computer's zone and the zone the logger's
    // clock is set in.
    void reportRangeTypedOnTheLoggersClock_data()
    {
        QTest::addColumn<QByteArray>("computer");
        QTest::addColumn<QString>("preferences");  // the zone the logger's clock is set in
        QTest::newRow("Berlin computer, no zone set") << QByteArray("Europe/Berlin") << QString();
        QTest::newRow("New York computer, Tokyo logger")
            << QByteArray("America/New_York") << QStringLiteral("Asia/Tokyo");
        QTest::newRow("Lord Howe computer, Kolkata logger")
            << QByteArray("Australia/Lord_Howe") << QStringLiteral("Asia/Kolkata");
        QTest::newRow("Kolkata computer, its own zone")
            << QByteArray("Asia/Kolkata") << QStringLiteral("Asia/Kolkata");
    }
    void reportRangeTypedOnTheLoggersClock()
    {
        QFETCH(QByteArray, computer);
        QFETCH(QString, preferences);
        UseComputerZone(computer);
        m_volumes = std::make_unique<FakeVolumes>();
        m_volumes->Plug(QStringLiteral("jCase"))
            .Write(QStringLiteral("LOG.VXL"), UToteImage::Memory(UToteImage::Internal(QList<int>(30, 2000))));
        m_window = MakeWindow();
        CMainApp *app = m_window->m_mainApp;
        app->m_settings.timeZone = preferences;
        QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
        QCOMPARE(app->m_loggers.size(), 1);
        app->m_currentLogger = 0;
        app->m_selectedLoggers = {0};
        m_window->UpdateControls();

        QStringList opened;
        QStringList typed;
        TestKit::Prompts().AnswerDialog<CSettings>([&](CSettings *dialog) {
            const QList<QDateTimeEdit *> editors = {
                dialog->findChild<QDateTimeEdit *>(QStringLiteral("m_dateTimeEditPdfRangeStartX1")),
                dialog->findChild<QDateTimeEdit *>(QStringLiteral("m_dateTimeEditPdfRangeEndX1"))};
            const QStringList times = {QStringLiteral("05/03/2024 10:05"), QStringLiteral("05/03/2024 10:20")};
            for (int k = 0; k < 2; ++k) {
                QDateTimeEdit *editor = editors.at(k);
                opened << editor->text();
                editor->setFocus();
                editor->selectAll();
                QTest::keyClicks(editor, times.at(k));
                QTest::keyClick(editor, Qt::Key_Return);
                typed << editor->text();
            }
            return int(QDialog::Accepted);
        });
        Ui()->m_actionPreferences->trigger();
        QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{"CSettings"});
        QCOMPARE(opened, (QStringList{"05/03/2024 10:00", "05/03/2024 10:29"}));
        QCOMPARE(typed, (QStringList{"05/03/2024 10:05", "05/03/2024 10:20"}));

        const loggerStruct &logger = app->m_loggers.at(0);
        auto *driver = dynamic_cast<CuTote *>(logger.m_driver.get());
        QVERIFY(driver);
        const CLoggerDriver::reportRange range = driver->ReportRange(0);
        QVERIFY(range.manual);
        QCOMPARE(range.start, UToteImage::StartClock().addSecs(5 * 60));
        QCOMPARE(range.end, UToteImage::StartClock().addSecs(20 * 60));
        ReportGraph::ColumnWindow window;
        QVERIFY(driver->RangeWindow(&logger, &window));
        QCOMPARE(window.first, qint64(5));
        QCOMPARE(window.span, qint64(16));
    }

    // What decodes a shown recording again, a reassessment of the plugged logger
    // or of an opened file (switched on: the whole recording; off: the stored
    // range) and a change of unit there and back, writes the record's series over
    // in place: they keep their storage and hold what the first read gave.
    void decodingAgainWritesTheShownSeriesInPlace_data()
    {
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<QString>("action");
        for (const bool plugged : {true, false})
            for (const char *action : {"reassessment on", "reassessment off", "Fahrenheit and back"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(plugged ? QStringLiteral("plugged logger")
                                                                              : QStringLiteral("opened file"),
                                                                      QLatin1String(action))))
                    << plugged << QString::fromLatin1(action);
    }
    void decodingAgainWritesTheShownSeriesInPlace()
    {
        QFETCH(bool, plugged);
        QFETCH(QString, action);
        constexpr int readings = 1500;
        QList<int> hundredths;
        for (int i = 0; i < readings; ++i)
            hundredths << -500 + 3 * i;
        const Bytes image = UToteImage::Memory(UToteImage::Internal(hundredths));
        m_volumes = std::make_unique<FakeVolumes>();
        QTemporaryDir dir;
        m_window = MakeWindow();
        CMainApp *app = m_window->m_mainApp;
        app->m_settings.modeCelsius = true;
        if (plugged) {
            m_volumes->Plug(QStringLiteral("jCase")).Write(QStringLiteral("LOG.VXL"), image);
            QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
        } else {
            const QString path = dir.filePath(QStringLiteral("box7.vxl"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(image.Data()) == image.Size());
            file.close();
            m_window->LoadFile({path});
        }
        QCOMPARE(app->m_loggers.size(), 1);
        app->m_currentLogger = 0;
        app->m_selectedLoggers = {0};
        m_window->UpdateControls();
        m_window->RefreshPlot(&app->m_selectedLoggers, true);

        const loggerStruct &record = app->m_loggers.at(0);
        const QList<const double *> storage = {record.dataX.at(0).constData(), record.dataY.at(0).constData(),
                                               record.dataY.at(1).constData()};
        if (action == QLatin1String("Fahrenheit and back")) {
            app->m_settings.modeCelsius = false;
            m_window->DecodeAllRecords();
            QCOMPARE(record.dataY.at(0).at(1), (-497 / 100.0) * 9.0 / 5.0 + 32.0);
            app->m_settings.modeCelsius = true;
            m_window->DecodeAllRecords();
        } else {
            Ui()->m_actionReassessment->setChecked(true);
            m_window->on_m_actionReassessment_triggered();
            if (action == QLatin1String("reassessment off")) {
                Ui()->m_actionReassessment->setChecked(false);
                m_window->on_m_actionReassessment_triggered();
            }
        }
        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join('\n')));
        QCOMPARE(app->m_loggers.size(), 1);
        QCOMPARE(record.dataX.at(0).constData(), storage.at(0));
        QCOMPARE(record.dataY.at(0).constData(), storage.at(1));
        QCOMPARE(record.dataY.at(1).constData(), storage.at(2));
        for (const QList<double> &series : {record.dataX.at(0), record.dataY.at(0), record.dataY.at(1)})
            QCOMPARE(series.size(), readings);
        const double start = double(UToteImage::StartClock().toSecsSinceEpoch());
        for (int i = 0; i < readings; ++i) {
            QCOMPARE(record.dataX.at(0).at(i), start + 60.0 * i);
            QCOMPARE(record.dataY.at(0).at(i), hundredths.at(i) / 100.0);
            QCOMPARE(record.dataY.at(1).at(i), 10.0);
        }
    }
};

VEXLO_TEST_MAIN(TestUToteWindow)
#include "tst_utotewindow.moc"
