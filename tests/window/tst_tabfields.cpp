// Alarm delays and totals, and the calibration dates, as the configuration tab
// shows them and writes them back, in every family: durations of a day or more
// come back whole from Save, an unset calibration date stays unset through Save,
// Save PDF and Configure. A plain Save writes the header as the logger or the
// data file holds it: unset start and stop clocks, erased identity texts, alarm
// limits past the editors' range and every other value an editor cannot hold
// (start temperature in hundredths, start-on-temperature delay past a day,
// start delay past 99 days, stop delay past 999 days) come back as they were,
// also after another record was shown, and the file saved, opened and saved
// again is the same file. Each record keeps its own password: the tab's
// password field shows the current record's, and a save or a configure writes
// the record's own. Offsets are the headers' documented byte positions, written
// out: status at 8, interval at 12 (60 s in every image), start delay 16, stop
// delay 20, start-on-temperature delay 44 and temperature 46, programmed start
// and stop clocks at 24 and 32, the first channel's HH delay at 94 and LL total
// at 108, the humidity channel's at 538/552 (q4LcdMu) and 174/188 (q4Mu);
// calibration and due dates at 153-158 (q4Lcd, q4LcdMu) and 233-238 (q4Mu);
// the password at 231 (q4Lcd, q4LcdMu), 311 (q4Mu) and 511 (uTote).
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "familyconfigure.h"
#include "familyrows.h"
#include "reports/pdfcheck.h"

#include "loggers/common/loggerclock.h"
#include "shared/apphelpers.h"

using namespace WindowFixture;
using namespace FamilyConfigure;
using namespace FamilyRows;

namespace {

// Values no editor of the tab can hold: a start delay of 100 days and a second
// (two-digit day field), a stop delay of 1,388 days 21 h 20 min (three-digit
// day field, 2,000,000 samples of 60 s per channel), a start-on-temperature
// delay of 1,500 min (hh:mm field) and a start temperature of 12.34 degrees C
// (one decimal; 54.212 degrees F).
QByteArray WithValuesPastTheEditors(QByteArray image, int channels)
{
    image = WithLong(image, 16, 100 * 86400 + 1);
    image = WithLong(image, 20, quint32(2000000 * channels));
    image = WithWord(image, 44, 1500);
    return WithWord(image, 46, 1234);
}

// Every option of the tab on: the start and stop bits, stop button, manual
// restart, LED, manual reset of alarms (status bits 1-4, 10, 11, 13, 15, 28, 29),
// the first channel's four levels and statement of accuracy (118 bits 0-3, 5),
// long delays.
QByteArray WithEveryOption(QByteArray image)
{
    const quint32 status = quint32(quint8(image.at(8))) | quint32(quint8(image.at(9))) << 8
                           | quint32(quint8(image.at(10))) << 16 | quint32(quint8(image.at(11))) << 24;
    image = WithLong(image, 8, status | 0x3000AC1Eu);
    image = WithWord(image, 118, quint16((quint8(image.at(118)) | quint8(image.at(119)) << 8) | 0x002F));
    image = WithLong(image, 16, 7 * 86400);
    image = WithLong(image, 20, 90000);
    image = WithWord(image, 44, 95);
    return WithWord(image, 46, -1555);
}

// The password field at at: password coded and a zero, or empty (first byte 0).
QByteArray WithPassword(QByteArray image, int at, const QString &password)
{
    const QByteArray coded = AppHelpers::EncodePassword(password);
    image.replace(at, 17, (coded + QByteArray(17, '\0')).left(17));
    return image;
}

QByteArray WithLimits(QByteArray image, const QList<Limit> &limits)
{
    for (const Limit &limit : limits)
        image = WithWord(image, limit.at, quint16(limit.hundredths));
    return image;
}

// Programmed start and stop clocks at 24 and 32 (the fixtures' own are unset):
// 20 December 2026 08:15:30 and 27 December 2026 17:45:00.
QByteArray WithClocks(QByteArray image)
{
    // The clock records of every family share the uTote's layout.
    image.replace(24, 8, UToteImage::ClockBytes(QDateTime(QDate(2026, 12, 20), QTime(8, 15, 30))));
    image.replace(32, 8, UToteImage::ClockBytes(QDateTime(QDate(2026, 12, 27), QTime(17, 45, 0))));
    return image;
}

// The header a plain Save is to write from own, the header the logger or the
// opened file holds: the fields derived from the recording as saved (they are
// not compared here), and an erased identity text with a first byte 0, the
// form in which the loaders hold an empty text. Nothing else changes.
QByteArray SaveWrites(const FamilyRow &row, const QString &logger, QByteArray own, const QByteArray &saved)
{
    for (const Field &field : row.derived)
        own.replace(field.at, field.length, saved.mid(field.at, field.length));
    if (logger == QLatin1String("erased texts"))
        for (const Field &text : row.texts)
            own[text.at] = '\0';
    return own;
}

int Seconds(const QDateTimeEdit *editor)
{
    return LoggerClock::DateTimeControl2Sec(editor->dateTime());
}

}  // namespace

class TestTabFields : public QObject, private SavingWindow
{
    Q_OBJECT

public:
    TestTabFields() : SavingWindow(RowOf(QStringLiteral("q4Lcd")).family) {}

private slots:
    void cleanup() { CleanupOut(); }

    // A delay and a total of 25 h, 30 days and 65,535 samples at 60 s are shown
    // whole and written back as they were by Save.
    void alarmDurations_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("samples");
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"}) {
            QTest::addRow("%s, 25 h", family) << QString::fromLatin1(family) << 1500;
            QTest::addRow("%s, 30 days", family) << QString::fromLatin1(family) << 43200;
            QTest::addRow("%s, 65,535 samples", family) << QString::fromLatin1(family) << 0xFFFF;
        }
    }
    void alarmDurations()
    {
        QFETCH(QString, family);
        QFETCH(int, samples);
        Use(family);
        QByteArray image = m_family.image;
        for (int at : RowOf(family).durationWords)
            image = WithWord(image, at, quint16(samples));
        OpenDocument(image);
        QCOMPARE(Seconds(Ui()->m_timeEditConfAlarmDelayIntTempHH), samples * 60);
        QCOMPARE(Seconds(Ui()->m_timeEditConfAlarmTotalIntTempLL), samples * 60);
        const QByteArray saved = Saved();
        QVERIFY(!saved.isEmpty());
        for (int at : RowOf(family).durationWords)
            QCOMPARE(U16(saved, at), samples);
    }

    // A q4LcdMu document with delays of one sample, shown after a q4Lcd whose
    // delays are 26 h, keeps its own delays.
    void alarmDurationsAfterAnotherLogger()
    {
        Use(QStringLiteral("q4LcdMu"));
        const QString first = m_files.filePath(QStringLiteral("first.vxl"));
        QVERIFY(SaveWith<Cq4Lcd>(Q4LcdImage::Load)(WithWord(ConfigureBench::MemoryImage(), 94, 1560), first));
        m_window->LoadFile({first});
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_currentLogger = 0;
        m_window->UpdateControls();
        QCOMPARE(Seconds(Ui()->m_timeEditConfAlarmDelayIntTempHH), 1560 * 60);

        const QString second = m_files.filePath(QStringLiteral("second.vxl"));
        QVERIFY(m_family.save(WithWord(m_family.image, 94, 1), second));
        m_window->LoadFile({second});
        QCOMPARE(App()->m_loggers.size(), 2);
        App()->m_currentLogger = 1;
        m_window->UpdateControls();
        QCOMPARE(Seconds(Ui()->m_timeEditConfAlarmDelayIntTempHH), 60);
        QCOMPARE(U16(Saved(), 94), 1);
    }

    // A logger without calibration dates (zero bytes) keeps them unset through
    // Save, Save PDF and Configure, and its report prints no date; a set date
    // goes through unchanged.
    void calibrationDates_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QByteArray>("dates");
        const QByteArray unset(6, '\0');
        const QByteArray set("\x05\x03\x18\x05\x03\x1A", 6);
        for (const char *family : {"q4Lcd", "q4LcdMu", "q4Mu"})
            for (const char *flow : {"Save", "Save PDF", "Configure"}) {
                QTest::addRow("%s, %s, unset", family, flow) << QString::fromLatin1(family)
                                                             << QString::fromLatin1(flow) << unset;
                QTest::addRow("%s, %s, set", family, flow) << QString::fromLatin1(family)
                                                           << QString::fromLatin1(flow) << set;
            }
    }
    void calibrationDates()
    {
        QFETCH(QString, family);
        QFETCH(QString, flow);
        QFETCH(QByteArray, dates);
        Use(family);
        const int at = RowOf(family).calibrationAt;
        QByteArray image = m_family.image;
        image.replace(at, 6, dates);
        QByteArray header;
        if (flow == QLatin1String("Configure")) {
            Plug(image);
            if (QTest::currentTestFailed())
                return;
            m_window->ConfigureLogger(false);
            QCOMPARE(m_window->m_progressBar->format(),
                     QStringLiteral("Ready, please disconnect logger: ") + m_family.serial);
            header = m_volume->Read(m_family.memory);
        } else {
            OpenDocument(image);
            if (QTest::currentTestFailed())
                return;
            if (dates.count('\0') == dates.size())
                QCOMPARE(Ui()->m_dateEditConfCalDue->text().trimmed(), QString());
            if (flow == QLatin1String("Save")) {
                header = Saved();
            } else {
                App()->m_selectedLoggers = {0};
                Ui()->m_actionSavePdfFile->trigger();
                const QStringList pdfs = QDir(m_out).entryList({QStringLiteral("*.pdf")}, QDir::Files);
                QCOMPARE(pdfs.size(), 1);
                const QString text = QString::fromUtf8(
                    PdfCheck::Run(QStringLiteral("pdftotext"), {m_out + QLatin1Char('/') + pdfs.first(), "-"}));
                QVERIFY(!text.isEmpty());
                QVERIFY2(!text.contains(QLatin1String("2000")), qPrintable(text));
                header = Header();
            }
        }
        QVERIFY(header.size() > at + 6);
        QCOMPARE(header.mid(at, 6).toHex(' '), dates.toHex(' '));
    }

    // Plug or open, show the tab, Save without an edit: the saved header is the
    // logger's own (for a document: the opened file's) but for the fields a
    // save writes on purpose (SaveWrites); the saved file opened and saved
    // again is the same file.
    void plainSaveRoundTrip_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<QString>("logger");
        QTest::addColumn<bool>("celsius");
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"})
            for (bool plugged : {true, false})
                for (const char *logger : {"as built, clocks unset", "clocks set", "erased clocks", "erased texts",
                                           "limits past the editors", "values past the editors"})
                    for (bool celsius : {true, false}) {
                        if (!celsius && !QByteArray(logger).endsWith("past the editors"))
                            continue;
                        QTest::addRow("%s, %s, %s%s", family, plugged ? "plugged" : "document", logger,
                                      celsius ? "" : ", degF")
                            << QString::fromLatin1(family) << plugged << QString::fromLatin1(logger) << celsius;
                    }
    }
    void plainSaveRoundTrip()
    {
        QFETCH(QString, family);
        QFETCH(bool, plugged);
        QFETCH(QString, logger);
        QFETCH(bool, celsius);
        Use(family);
        const FamilyRow row = RowOf(family);
        App()->m_settings.modeCelsius = celsius;
        QByteArray image = m_family.image;
        if (logger == QLatin1String("clocks set"))
            image = WithClocks(image);
        if (logger == QLatin1String("erased clocks"))
            image.replace(24, 16, QByteArray(16, char(0xFF)));
        if (logger == QLatin1String("erased texts"))
            for (const Field &text : row.texts)
                image.replace(text.at, text.length, QByteArray(text.length, char(0xFF)));
        if (logger == QLatin1String("limits past the editors"))
            image = WithLimits(image, row.farLimits);
        if (logger == QLatin1String("values past the editors"))
            image = WithValuesPastTheEditors(image, row.channels);

        // The header the logger holds, or the one of the data file opened.
        QByteArray own = image.left(row.header);
        if (plugged) {
            Plug(image);
            // The requests the tick raised: refresh, maximum, delay alignment.
            m_window->Timer();
        } else {
            OpenDocument(image);
            QFile file(m_files.filePath(m_family.Document()));
            QVERIFY(file.open(QIODevice::ReadOnly));
            own = file.read(row.header);
        }
        if (QTest::currentTestFailed())
            return;
        Ui()->m_tabWidget->setCurrentWidget(Ui()->m_configure);
        m_window->UpdateControls();
        if (logger == QLatin1String("erased texts")) {
            QCOMPARE(Ui()->m_lineEditConfDeviceName->text(), QString());
            QCOMPARE(Ui()->m_lineEditConfDeviceSerial->text(), QString());
            QCOMPARE(Ui()->m_lineEditConfDeviceDescription->text(), QString());
        }

        QString firstPath;
        const QByteArray first = Saved(&firstPath);
        QVERIFY(!first.isEmpty());
        const QByteArray expected = SaveWrites(row, logger, own, first);
        QCOMPARE(Differences(first.left(row.header), expected), QString());

        const QString reopened = m_files.filePath(QStringLiteral("saved.vxl"));
        QFile::remove(reopened);
        QVERIFY(QFile::rename(firstPath, reopened));
        ShowDocument(reopened);
        if (QTest::currentTestFailed())
            return;
        const QByteArray second = Saved();
        QCOMPARE(Differences(second, first), QString());
    }

    // Two documents one after the other: the second, whose start and stop
    // clocks are unset, shows them blank and is saved with them unset, not with
    // the first one's; the first one shows its own again.
    void unsetClocksAfterAnotherDocument_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QByteArray>("unset");
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"}) {
            QTest::addRow("%s, zero bytes", family) << QString::fromLatin1(family) << QByteArray(16, '\0');
            QTest::addRow("%s, erased", family) << QString::fromLatin1(family) << QByteArray(16, char(0xFF));
        }
    }
    void unsetClocksAfterAnotherDocument()
    {
        QFETCH(QString, family);
        QFETCH(QByteArray, unset);
        Use(family);
        const QString first = m_files.filePath(QStringLiteral("first.vxl"));
        QVERIFY(m_family.save(WithClocks(m_family.image), first));
        ShowDocument(first);
        if (QTest::currentTestFailed())
            return;
        // The logger's wall clock, as it holds it.
        const QDateTime start(QDate(2026, 12, 20), QTime(8, 15, 30), Qt::UTC);
        QCOMPARE(Ui()->m_dateTimeEditConfStartTime->dateTime(), start);

        const QString second = m_files.filePath(QStringLiteral("second.vxl"));
        QByteArray image = m_family.image;
        image.replace(24, 16, unset);
        QVERIFY(m_family.save(image, second));
        ShowDocument(second);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Ui()->m_dateTimeEditConfStartTime->text().trimmed(), QString());
        QCOMPARE(Ui()->m_dateTimeEditConfStopTime->text().trimmed(), QString());
        QCOMPARE(Saved().mid(24, 16).toHex(' '), unset.toHex(' '));
        QCOMPARE(Header().mid(24, 16).toHex(' '), unset.toHex(' '));

        App()->m_currentLogger = 0;
        m_window->UpdateControls();
        QCOMPARE(Ui()->m_dateTimeEditConfStartTime->dateTime(), start);
    }

    // A limit past the editor's range that the user does change is written as
    // the editor now holds it; the untouched ones stay as the logger had them.
    void editedLimitPastTheEditor_data()
    {
        QTest::addColumn<QString>("family");
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"})
            QTest::newRow(family) << QString::fromLatin1(family);
    }
    void editedLimitPastTheEditor()
    {
        QFETCH(QString, family);
        Use(family);
        const FamilyRow row = RowOf(family);
        OpenDocument(WithLimits(m_family.image, row.farLimits));
        if (QTest::currentTestFailed())
            return;
        m_window->UpdateControls();
        QCOMPARE(Ui()->m_spinBoxConfAlarm_IT_LL->value(), -40.0);
        Ui()->m_spinBoxConfAlarm_IT_LL->setValue(-35.0);
        emit Ui()->m_spinBoxConfAlarm_IT_LL->editingFinished();
        const QByteArray saved = Saved();
        QVERIFY(!saved.isEmpty());
        QCOMPARE(qint16(U16(saved, 92)), qint16(-3500));
        QCOMPARE(qint16(U16(saved, 86)), qint16(20000));
        for (const Limit &limit : row.farLimits.mid(2))
            QCOMPARE(qint16(U16(saved, limit.at)), limit.hundredths);
    }

    // A record shown after another whose every option, delay and start value
    // differ keeps its own on a plain Save: editors the second record's model
    // does not show (a q4Mu HT's "Manual Reset Alarms") or cannot fill (a
    // q4LcdMu without channels has no stop delay to show) keep its header's.
    void secondRecordKeepsItsOwn_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("second");
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"})
            QTest::addRow("%s, same model", family) << QString::fromLatin1(family) << QStringLiteral("same model");
        QTest::newRow("q4Mu, HT model") << QStringLiteral("q4Mu") << QStringLiteral("HT model");
        QTest::newRow("q4LcdMu, no channels") << QStringLiteral("q4LcdMu") << QStringLiteral("no channels");
    }
    void secondRecordKeepsItsOwn()
    {
        QFETCH(QString, family);
        QFETCH(QString, second);
        Use(family);
        const FamilyRow row = RowOf(family);
        const QString first = m_files.filePath(QStringLiteral("first.vxl"));
        QVERIFY(m_family.save(WithEveryOption(m_family.image), first));
        ShowDocument(first);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(Ui()->m_checkBoxConfStopButtonEnable->isChecked());

        QByteArray image = m_family.image;
        if (second == QLatin1String("HT model"))
            image = Q4MuImage::Header({}, Q4MuImage::TwoChannels, "q4MuHT");
        // A q4LcdMu whose status enables no sensor (bits 24-27 clear), with a
        // stop delay of its own.
        if (second == QLatin1String("no channels"))
            image = WithLong(WithWord(Q4LcdMuImage::Header({}, QStringLiteral("q4LcdMu"), 0x20000040), 68, 0), 20, 500);
        const QString path = m_files.filePath(QStringLiteral("second.vxl"));
        QVERIFY(m_family.save(image, path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray own = file.read(row.header);
        ShowDocument(path);
        if (QTest::currentTestFailed())
            return;
        if (second == QLatin1String("no channels"))
            QCOMPARE(Record().channelCount, 0);
        const QByteArray saved = Saved();
        QVERIFY(!saved.isEmpty());
        QCOMPARE(Differences(saved.left(row.header), SaveWrites(row, second, own, saved)), QString());
    }

    // Values the editors cannot hold that the user does edit are written as
    // edited; "LCD / PDF" closed with OK and no change leaves the menu word.
    void editedValuesWritten_data()
    {
        QTest::addColumn<QString>("family");
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"})
            QTest::newRow(family) << QString::fromLatin1(family);
    }
    void editedValuesWritten()
    {
        QFETCH(QString, family);
        Use(family);
        const FamilyRow row = RowOf(family);
        OpenDocument(WithValuesPastTheEditors(m_family.image, row.channels));
        if (QTest::currentTestFailed())
            return;
        m_window->UpdateControls();
        QCOMPARE(Ui()->m_spinBoxConfStartTemp->value(), 12.3);
        // 100 days and a second: the start delay's day field shows every day.
        QCOMPARE(LoggerClock::DateTimeControl2Sec(Ui()->m_dateTimeEditConfStartDelay->dateTime()), 100 * 86400 + 1);
        QCOMPARE(Ui()->m_dateTimeEditConfStartDelay->sectionText(QDateTimeEdit::YearSection), QStringLiteral("0100"));
        QCOMPARE(Ui()->m_dateTimeEditConfStartTempDelay->time(), QTime(23, 59));
        // The recording duration past the editor's three day digits is shown
        // whole, as text.
        QCOMPARE(Ui()->m_dateTimeEditConfStopDelay->text(),
                 AppHelpers::DurationText(qint64(2000000) * U32(Header(), 12)));
        if (family == QLatin1String("q4Lcd") || family == QLatin1String("q4LcdMu")) {
            Header()[148] = char(0x01);
            Header()[149] = char(0x0D);
            TestKit::Prompts().AnswerDialog([](QDialog *) { return int(QDialog::Accepted); });
            Ui()->m_pushButtonConfLcdMenu->click();
            QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{QStringLiteral("CLcdMenu")});
            QCOMPARE(U16(Header(), 148), 0x0D01);
        }
        Ui()->m_spinBoxConfStartTemp->setValue(15.0);
        Ui()->m_dateTimeEditConfStartDelay->setDateTime(LoggerClock::Sec2TimeControl(2 * 86400));
        Ui()->m_dateTimeEditConfStartTempDelay->setTime(QTime(1, 30));
        const QByteArray saved = Saved();
        QVERIFY(!saved.isEmpty());
        QCOMPARE(qint16(U16(saved, 46)), qint16(1500));
        QCOMPARE(U32(saved, 16), quint32(2 * 86400));
        QCOMPARE(U16(saved, 44), 90);
        // The stop delay nobody touched stays.
        QCOMPARE(U32(saved, 20), quint32(2000000 * row.channels));
    }

    // Delays and totals longer than the duration editors' day field (a 600 s
    // interval: 20,000 samples are 138 days, 65,535 are 455 days) come back as
    // the logger has them through the detection's delay alignment and Save.
    void longAlarmDurationsPlugged_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("interval");
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"}) {
            QTest::addRow("%s, 138 days", family) << QString::fromLatin1(family) << 20000 << 600;
            QTest::addRow("%s, 455 days", family) << QString::fromLatin1(family) << 0xFFFF << 600;
            QTest::addRow("%s, 100 days and one sample", family) << QString::fromLatin1(family) << 14401 << 600;
            QTest::addRow("%s, 2730 days", family) << QString::fromLatin1(family) << 0xFFFF << 3600;
            QTest::addRow("%s, 12 h interval", family) << QString::fromLatin1(family) << 0xFFFF << 43200;
        }
    }
    void longAlarmDurationsPlugged()
    {
        QFETCH(QString, family);
        QFETCH(int, samples);
        QFETCH(int, interval);
        Use(family);
        QByteArray image = WithLong(m_family.image, 12, quint32(interval));
        for (int at : RowOf(family).durationWords)
            image = WithWord(image, at, quint16(samples));
        Plug(image);
        if (QTest::currentTestFailed())
            return;
        for (int tick = 0; tick < 3; ++tick) {
            Tick();
            m_window->Timer();
        }
        m_window->AdjustControls();
        const QByteArray saved = Saved();
        QVERIFY(!saved.isEmpty());
        QCOMPARE(U32(saved, 12), quint32(interval));
        for (int at : RowOf(family).durationWords)
            QCOMPARE(U16(saved, at), samples);
    }

    // The production run gives the template's password to its own logger:
    // another logger current meanwhile keeps the password given for it (or
    // none given), and the run's logger shows the template's once current.
    void productionPasswordForItsRecord_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("runsOnCurrent");
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"}) {
            QTest::addRow("%s, another current", family) << QString::fromLatin1(family) << false;
            QTest::addRow("%s, its logger current", family) << QString::fromLatin1(family) << true;
        }
    }
    void productionPasswordForItsRecord()
    {
        QFETCH(QString, family);
        QFETCH(bool, runsOnCurrent);
        Use(family);
        const FamilyRow row = RowOf(family);
        // The run's record, beside a logger plugged through the detection tick.
        OpenDocument(WithPassword(m_family.image, row.passwordAt, QString()));
        if (QTest::currentTestFailed())
            return;
        const quint64 run = Record().recordId;
        PlugAnother(WithPassword(m_family.image, row.passwordAt, QStringLiteral("beta")));
        if (QTest::currentTestFailed())
            return;
        // Its password typed once the window's refresh shows it on the tab.
        m_window->UpdateControls();
        Ui()->m_lineEditConfPassword->setText(QStringLiteral("beta"));
        QVERIFY(Ui()->m_groupBoxConfAlarm->isEnabled());
        const int other = App()->m_currentLogger;
        if (runsOnCurrent) {
            App()->m_currentLogger = App()->IndexOfRecord(run);
            m_window->UpdateControls();
        }
        CMainWindowLink *link = m_window.get();
        link->SetPassword(run, QStringLiteral("delta"));
        QCOMPARE(Ui()->m_lineEditConfPassword->text(),
                 runsOnCurrent ? QStringLiteral("delta") : QStringLiteral("beta"));
        App()->m_currentLogger = other;
        m_window->UpdateControls();
        QCOMPARE(Ui()->m_lineEditConfPassword->text(), QStringLiteral("beta"));
        QVERIFY(Ui()->m_groupBoxConfAlarm->isEnabled());
        App()->m_currentLogger = App()->IndexOfRecord(run);
        m_window->UpdateControls();
        QCOMPARE(Ui()->m_lineEditConfPassword->text(), QStringLiteral("delta"));
    }

    // Each record keeps its own password. The first record's is given (at the
    // logger's prompt, or typed for a document and then changed through Edit)
    // or the record has none; the second, plugged through the detection tick
    // or opened, has one not given, or none. The field shows the current
    // record's, the alarm group opens to it only, a Save or a Configure writes
    // each record's own, and the first shows its own again.
    void passwordsOfTwoRecords_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("firstGiven");
        QTest::addColumn<QString>("second");
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"}) {
            const QString name = QString::fromLatin1(family);
            // The uTote is not asked for its password when plugged: it is typed.
            const char *plugged = name == QLatin1String("uTote") ? "typed" : "prompt";
            QTest::addRow("%s, %s, opened not given", family, plugged) << name << plugged << "opened, not given";
            QTest::addRow("%s, %s, opened none", family, plugged) << name << plugged << "opened, none";
            QTest::addRow("%s, typed and Edit, plugged none", family) << name << "Edit"
                                                                                 << "plugged, none";
            QTest::addRow("%s, typed and Edit, plugged not given", family) << name << "Edit"
                                                                           << "plugged, not given";
            QTest::addRow("%s, none, opened not given", family) << name << "none" << "opened, not given";
        }
    }
    void passwordsOfTwoRecords()
    {
        QFETCH(QString, family);
        QFETCH(QString, firstGiven);
        QFETCH(QString, second);
        Use(family);
        const FamilyRow row = RowOf(family);
        const QString firstPassword = firstGiven == QLatin1String("none") ? QString() : QStringLiteral("alpha");
        const QString secondPassword = second.endsWith(QLatin1String("none")) ? QString() : QStringLiteral("beta");
        const QByteArray firstImage = WithPassword(m_family.image, row.passwordAt, firstPassword);
        const QByteArray secondImage = WithPassword(m_family.image, row.passwordAt, secondPassword);

        // The first record and its password given.
        QString mine = firstPassword;
        if (firstGiven == QLatin1String("prompt")) {
            Plug(firstImage);
            if (QTest::currentTestFailed())
                return;
            TestKit::Prompts().AnswerDialog([](QDialog *dialog) {
                dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditPassword"))->setText(QStringLiteral("alpha"));
                return int(QDialog::Accepted);
            });
            m_window->Timer();
            QCOMPARE(TestKit::Prompts().Texts(QStringLiteral("dialog")), QStringList{QStringLiteral("CPassAsk")});
        } else if (firstGiven == QLatin1String("typed")) {
            Plug(firstImage);
            if (QTest::currentTestFailed())
                return;
            Ui()->m_lineEditConfPassword->setText(QStringLiteral("alpha"));
        } else {
            OpenDocument(firstImage);
            if (QTest::currentTestFailed())
                return;
            if (firstGiven == QLatin1String("Edit")) {
                Ui()->m_lineEditConfPassword->setText(QStringLiteral("alpha"));
                WindowFixture::AnswerPasswordDialog(QStringLiteral("gamma"));
                QVERIFY(Ui()->m_pushButtonConfPassword->isEnabled());
                Ui()->m_pushButtonConfPassword->click();
                mine = QStringLiteral("gamma");
            }
        }
        const int firstIndex = App()->m_currentLogger;
        QCOMPARE(Ui()->m_lineEditConfPassword->text(), mine);
        QVERIFY(Ui()->m_groupBoxConfAlarm->isEnabled());

        // The second record becomes current.
        if (second.startsWith(QLatin1String("plugged"))) {
            PlugAnother(secondImage);
        } else {
            const QString path = m_files.filePath(QStringLiteral("second.vxl"));
            QVERIFY(m_family.save(secondImage, path));
            ShowDocument(path);
        }
        if (QTest::currentTestFailed())
            return;
        const int secondIndex = App()->m_currentLogger;
        QVERIFY(secondIndex != firstIndex);
        m_window->UpdateControls();
        QCOMPARE(Ui()->m_lineEditConfPassword->text(), QString());
        QCOMPARE(Ui()->m_groupBoxConfAlarm->isEnabled(), secondPassword.isEmpty());
        const QByteArray secondField = secondImage.mid(row.passwordAt, 17);
        // The uTote's configure needs its template engine: its plugged logger
        // is saved instead.
        const bool configure = second.startsWith(QLatin1String("plugged"))
                               && !(family == QLatin1String("uTote") && secondPassword.isEmpty());
        if (configure) {
            // Configure writes the logger's own password, or nothing while
            // its password is not given.
            Ready();
            const QByteArray memory = m_volume->Read(m_family.memory);
            m_window->ConfigureLogger(false);
            if (secondPassword.isEmpty()) {
                QVERIFY2(FailureText().isEmpty(), qPrintable(FailureText()));
                QCOMPARE(m_window->m_progressBar->format(),
                         QStringLiteral("Ready, please disconnect logger: ") + m_family.serial);
                QCOMPARE(m_volume->Read(m_family.memory).mid(row.passwordAt, 17).toHex(' '), secondField.toHex(' '));
            } else {
                QCOMPARE(m_volume->Read(m_family.memory), memory);
            }
        } else {
            const QByteArray saved = SavedAfresh();
            QVERIFY(!saved.isEmpty());
            QCOMPARE(saved.mid(row.passwordAt, 17).toHex(' '), secondField.toHex(' '));
        }
        QCOMPARE(Record().password, secondPassword);

        // The first record shows and keeps its own again.
        App()->m_currentLogger = firstIndex;
        m_window->UpdateControls();
        QCOMPARE(Ui()->m_lineEditConfPassword->text(), mine);
        QVERIFY(Ui()->m_groupBoxConfAlarm->isEnabled());
        const QByteArray saved = SavedAfresh();
        QVERIFY(!saved.isEmpty());
        QCOMPARE(saved.mid(row.passwordAt, 17).toHex(' '),
                 WithPassword(m_family.image, row.passwordAt, mine).mid(row.passwordAt, 17).toHex(' '));
        QCOMPARE(App()->m_loggers.at(secondIndex).password, secondPassword);
    }
};

VEXLO_TEST_MAIN(TestTabFields)
#include "tst_tabfields.moc"
