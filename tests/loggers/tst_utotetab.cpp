// uTote configuration tab: the real form filled from blocks the tests build.
#include "kit/testmain.h"

#include "ui_mainwindow.h"  // the form the fixture sets up
#include "utoteform.h"

#include <QTranslator>

using namespace uToteBlock;

namespace {

// The German duration format writes T (Tage), S (Stunden), M (Minuten) and S
// (Sekunden).
class GermanDurations : public QTranslator
{
public:
    // Replaces a single format string of one context. For other texts the null QString tells Qt
    // that there is no translation here, so it goes on to other translators or the source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "Cq4Lcd" && QByteArray(source) == "yyyy'd' hh'h'mm'm'ss's'")
            return QStringLiteral("yyyy'T' hh'S'mm'M'ss'S'");
        return QString();
    }
    // A QTranslator without loaded data counts as empty, and installing an empty one sends no
    // LanguageChange event. This class has no data file, so it must say otherwise.
    bool isEmpty() const override { return false; }
};

}  // namespace

// Fills the real configuration form from built memory images and reads the widgets back. Each test
// writes the block fields it needs, constructs a Form around the image and calls Fill, after which
// the driver, the logger record and the ui of that Form can be compared. The display unit and the
// language are given to the Form's constructor, so they are settled before Fill runs. Widget
// values are in display units, while the block keeps hundredths, seconds, minutes or record
// counts.
class TestUToteTab : public QObject
{
    Q_OBJECT

private:
    using Form = UToteForm::Form;

private slots:
    void limitsAndRanges_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("shown");
        QTest::addColumn<int>("slider");
        QTest::addColumn<double>("top");
        QTest::newRow("Celsius") << true << 30.0 << 30 << 80.0;
        QTest::newRow("Fahrenheit") << false << 86.0 << 86 << 176.0;
    }
    void limitsAndRanges()
    {
        QFETCH(bool, celsius);
        QFETCH(double, shown);
        QFETCH(int, slider);
        QFETCH(double, top);
        Bytes image = UToteImage::Memory();
        // 0x0085 enables the alarms of bits 0 and 2, which are HH and L, and leaves H off. The
        // alarm limit and the start temperature are both 30.00, so one expected value serves both
        // editors.
        image.I16LE(86, 3000).U16LE(118, 0x0085).I16LE(46, 3000);
        Form f(image, celsius);
        f.Fill();
        QCOMPARE(f.ui.m_spinBoxConfAlarm_IT_HH->value(), shown);
        QCOMPARE(f.ui.m_horizontalSlider_IT_HH->value(), slider);
        // The lower end needs no column of its own, because -40 is the same temperature in Celsius
        // and Fahrenheit.
        QCOMPARE(f.ui.m_spinBoxConfAlarm_IT_HH->minimum(), -40.0);
        QCOMPARE(f.ui.m_spinBoxConfAlarm_IT_HH->maximum(), top);
        QCOMPARE(f.ui.m_horizontalSlider_IT_LL->maximum(), int(top));
        QCOMPARE(f.ui.m_spinBoxConfStartTemp->value(), shown);
        QVERIFY(f.ui.m_checkBoxConfAlarm_IT_HH->isChecked());
        QVERIFY(!f.ui.m_checkBoxConfAlarm_IT_H->isChecked());
        QVERIFY(f.ui.m_checkBoxConfAlarm_IT_L->isChecked());
    }

    void memoryUse_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QString>("label");
        QTest::newRow("512 of 2048") << 512 << 2048 << "Memory Used:25% 512/2048";
        // A capacity of 0 must show 0% instead of dividing by it.
        QTest::newRow("no capacity") << 5 << 0 << "Memory Used:0% 5/0";
    }
    void memoryUse()
    {
        QFETCH(int, records);
        QFETCH(int, capacity);
        QFETCH(QString, label);
        Bytes image = UToteImage::Memory(UToteImage::Internal(QList<int>(records, 2000)));
        image.U16LE(66, quint16(capacity));
        Form f(image);
        f.Fill();
        QCOMPARE(f.ui.m_labelProgressBar->text(), label);
        QCOMPARE(f.ui.m_progressBarMem->maximum(), capacity);
    }

    void durations()
    {
        Bytes image = UToteImage::Memory();
        // The interval at 12 is in seconds, while alarm delays and totals count intervals. With
        // 300 s, a delay of 2 is 600 s or 10 minutes, a total of 3 is 15 minutes, and the external
        // delay of 4 is 20 minutes.
        image.U32LE(12, 300).U16LE(94, 2).U16LE(102, 3).U16LE(274, 4).U16LE(288, 0xFFFF);
        image.U32LE(16, 8640000);  // 100 days of start delay
        // Unlike the start delay at 16, which is in seconds, this field is in minutes.
        image.U16LE(44, 90);       // start-on-temperature delay 1 h 30 min
        Form f(image);
        f.Fill();
        QCOMPARE(f.ui.m_timeEditConfAlarmDelayIntTempHH->time(), QTime(0, 10));
        QCOMPARE(f.ui.m_timeEditConfAlarmTotalIntTempHH->time(), QTime(0, 15));
        QCOMPARE(f.ui.m_timeEditConfAlarmDelayExtTempHH->time(), QTime(0, 20));
        // An erased total is a count, not -1: 65535 x 300 s.
        QCOMPARE(f.ui.m_timeEditConfAlarmTotalExtTempLL->dateTime(),
                 LoggerClock::Sec2TimeControl(65535 * 300));
        QCOMPARE(f.ui.m_dateTimeEditConfInterval->dateTime(), LoggerClock::Sec2TimeControl(300));
        // The 100 days stay, and the editor shows them whole.
        QCOMPARE(f.driver.U32(16), 8640000u);
        // This editor carries whole days in the year, counted from 2000, so 100 days appear as the
        // year 2100 with the time at midnight.
        QCOMPARE(f.ui.m_dateTimeEditConfStartDelay->dateTime(), QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC));
        QCOMPARE(f.ui.m_dateTimeEditConfStartTempDelay->time(), QTime(1, 30));
    }

    void stopDelay_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("german");  // the German translation is installed
        QTest::newRow("English") << 1 << false;
        QTest::newRow("German language, no translation") << 2 << false;
        QTest::newRow("German translation") << 2 << true;
    }
    void stopDelay()
    {
        QFETCH(int, language);
        QFETCH(bool, german);
        GermanDurations translator;
        if (german) {
            QCoreApplication::installTranslator(&translator);
            // Makes sure the translator really is in effect. Otherwise the German row would pass
            // without having tested anything.
            QCOMPARE(QCoreApplication::translate("Cq4Lcd", "yyyy'd' hh'h'mm'm'ss's'"),
                     QStringLiteral("yyyy'T' hh'S'mm'M'ss'S'"));
        }
        // 4565 records of 60 s: 3 days 04:05:00.
        Bytes image = UToteImage::Memory();
        image.U32LE(20, 4565);
        Form f(image, true, language);
        f.Fill();
        // The days sit in the milliseconds here: 4565 * 60 = 273900 s is 3 days and 14700 s, so
        // the time is 04:05:00 with 3 ms, shown as 003d.
        QCOMPARE(f.ui.m_dateTimeEditConfStopDelay->time(), QTime(4, 5, 0, 3));
        // The text is the same in all three rows. With the translated letters, S would stand for
        // both hours and seconds.
        QCOMPARE(f.ui.m_dateTimeEditConfStopDelay->text(), QStringLiteral("003d 04h05m00s"));
    }

    void identityAndTabs()
    {
        Bytes image = UToteImage::Memory();
        // Status 0x09000000 has bits 24 and 27 set and bit 25 clear. Both stored ranges differ
        // from -40 to 80, so a reset of either can be seen.
        image.U32LE(8, 0x09000000).I16LE(74, 0).I16LE(76, 0).I16LE(254, 5).I16LE(256, 6);
        Form f(image);
        f.driver.m_noteText = QStringLiteral("note");
        f.Fill();
        QCOMPARE(f.ui.m_lineEditConfDeviceName->text(), QStringLiteral("jCase"));
        QCOMPARE(f.ui.m_lineEditConfDeviceSerial->text(), QStringLiteral("UT123456"));
        QCOMPARE(f.ui.m_lineEditConfDeviceDescription->text(), QStringLiteral("Box 7"));
        QCOMPARE(f.ui.m_lineEditConfFirmwareVersion->text(), QStringLiteral("1.02A"));
        QCOMPARE(f.logger.reportSerialNumber, QStringLiteral("UT123456"));
        QCOMPARE(f.ui.m_lineEditAddEditText2Graph->text(), QStringLiteral("note"));
        QTabWidget *tabs = f.ui.m_tabWidgetAlarm;
        QVERIFY(tabs->isTabEnabled(tabs->indexOf(f.ui.m_tabIntTemp)));
        QVERIFY(tabs->isTabEnabled(tabs->indexOf(f.ui.m_tabIntHum)));
        QVERIFY(!tabs->isTabEnabled(tabs->indexOf(f.ui.m_tabExtTemp)));
        // Showing keeps the memory's ranges; at Configure bit 24 resets the
        // internal range, bit 25 clear leaves the external one.
        QCOMPARE(f.driver.S16(74), qint16(0));
        QCOMPARE(f.driver.S16(76), qint16(0));
        // PrepareLogger rewrites the block, so it has to come after the checks on what Fill alone
        // left there.
        f.driver.PrepareLogger(&f.logger);
        QCOMPARE(f.driver.S16(74), qint16(-40));
        QCOMPARE(f.driver.S16(76), qint16(80));
        QCOMPARE(f.driver.S16(254), qint16(5));
        QCOMPARE(f.driver.S16(256), qint16(6));
    }

    void startOptions_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no start option") << 0x21000040u << false;
        QTest::newRow("start delay") << 0x21000042u << true;
        QTest::newRow("start time") << 0x21000048u << true;
        QTest::newRow("start on temperature") << 0x21000440u << true;
    }
    void startOptions()
    {
        QFETCH(quint32, status);
        QFETCH(bool, enabled);
        Bytes image = UToteImage::Memory();
        // Bit 11 is added in each row and shows as the checked stop button option. The rows differ
        // in the start options, bits 1, 3 and 10; one of them is enough to enable both buttons,
        // and without one both stay disabled.
        image.U32LE(8, status | (1u << 11));
        Form f(image);
        f.Fill();
        QCOMPARE(f.ui.m_pushButtonConfigureLogger->isEnabled(), enabled);
        QCOMPARE(f.ui.m_pushButtonStartStopLogger->isEnabled(), enabled);
        QCOMPARE(f.ui.m_comboBoxConfStartTemp->currentIndex(), 0);
        QVERIFY(f.ui.m_checkBoxConfStopButtonEnable->isChecked());
    }

    void storedRange()
    {
        QList<int> values(30, 2000);
        Bytes image = UToteImage::Memory(UToteImage::Internal(values));
        // Record indices become times through the 60 s interval: 10 is 600 s and 20 is 1200 s
        // after the start. The latest time the stop editor accepts is that of the last of the 30
        // records, index 29.
        image.U32LE(528, 1).U16LE(562, 10).U16LE(564, 20);
        Form f(image);
        f.Fill();
        QVERIFY(f.ui.m_checkBoxReassessmentStart->isChecked());
        QVERIFY(f.ui.m_checkBoxReassessmentStop->isChecked());
        QCOMPARE(f.ui.m_dateTimeEditReassessmentStart->dateTime(), UToteImage::StartClock().addSecs(600));
        QCOMPARE(f.ui.m_dateTimeEditReassessmentStop->dateTime(), UToteImage::StartClock().addSecs(1200));
        QCOMPARE(f.ui.m_dateTimeEditReassessmentStop->maximumDateTime(), UToteImage::StartClock().addSecs(29 * 60));
        // The editors show the logger's clock as it stamped the readings.
        QCOMPARE(f.ui.m_dateTimeEditReassessmentStart->text(), QStringLiteral("05/03/2024 10:10:00"));
        QCOMPARE(f.ui.m_dateTimeEditReassessmentStop->text(), QStringLiteral("05/03/2024 10:20:00"));
    }
};

VEXLO_TEST_MAIN(TestUToteTab)
#include "tst_utotetab.moc"
