// Configuration tab handlers on a q4Lcd record: alarm sliders in order, interval
// bounds and minimum, delay rounding, the "Max" duration, and identity edits as
// header bytes (documented offsets written out).
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "loggers/common/loggerclock.h"
#include "platform/clock.h"

using namespace WindowFixture;

class TestConfigureTab : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    Ui::MainWindow *Ui() { return m_window->ui; }
    QByteArray &Header() { return m_window->m_mainApp->m_loggers[0].m_driver->Vexlo; }

private slots:
    void init()
    {
        TestKit::Prompts().Clear();
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        m_window = MakeWindow();
        loggerStruct logger = Q4Lcd(m_window->m_mainApp, QStringLiteral("XQ8A0001"), 0x21000042);
        logger.m_driver->Vexlo[66] = char(20216 & 0xFF);
        logger.m_driver->Vexlo[67] = char(20216 >> 8);
        logger.m_driver->Vexlo[12] = 60;
        logger.m_driver->Vexlo[288] = char(290 & 0xFF);
        logger.m_driver->Vexlo[289] = char(290 >> 8);
        Append(m_window.get(), logger);
        m_window->UpdateControls();
        for (QSlider *s : {Ui()->m_horizontalSlider_IT_HH, Ui()->m_horizontalSlider_IT_H, Ui()->m_horizontalSlider_IT_L,
                           Ui()->m_horizontalSlider_IT_LL})
            s->setRange(-100, 100);
        for (QDoubleSpinBox *s : {Ui()->m_spinBoxConfAlarm_IT_HH, Ui()->m_spinBoxConfAlarm_IT_H,
                                  Ui()->m_spinBoxConfAlarm_IT_L, Ui()->m_spinBoxConfAlarm_IT_LL})
            s->setRange(-100, 100);
    }
    void cleanup()
    {
        m_window.reset();
        ::Clock::Reset();
    }

    void sliders_data()
    {
        QTest::addColumn<bool>("hhOn");
        QTest::addColumn<double>("hh");
        QTest::addColumn<double>("l");
        QTest::addColumn<int>("move");
        QTest::addColumn<int>("slider");
        QTest::addColumn<double>("spin");
        QTest::newRow("H stops below enabled HH") << true << 30.0 << 10.0 << 31 << 29 << 29.0;
        QTest::newRow("H passes a disabled HH") << false << 30.0 << 10.0 << 31 << 31 << 31.0;
        QTest::newRow("H stops above enabled L") << true << 30.0 << 10.0 << 5 << 11 << 11.0;
        QTest::newRow("no room between HH and L: refused") << true << 25.0 << 24.0 << 40 << 20 << 20.5;
    }
    void sliders()
    {
        QFETCH(bool, hhOn);
        QFETCH(double, hh);
        QFETCH(double, l);
        QFETCH(int, move);
        QFETCH(int, slider);
        QFETCH(double, spin);
        m_window->m_updatingControls = true;
        Ui()->m_checkBoxConfAlarm_IT_HH->setChecked(hhOn);
        Ui()->m_checkBoxConfAlarm_IT_H->setChecked(true);
        Ui()->m_checkBoxConfAlarm_IT_L->setChecked(true);
        Ui()->m_spinBoxConfAlarm_IT_HH->setValue(hh);
        Ui()->m_spinBoxConfAlarm_IT_L->setValue(l);
        Ui()->m_spinBoxConfAlarm_IT_H->setValue(20.5);
        Ui()->m_horizontalSlider_IT_H->setValue(20);
        m_window->m_updatingControls = false;
        Ui()->m_horizontalSlider_IT_H->setValue(move);
        QCOMPARE(Ui()->m_horizontalSlider_IT_H->value(), slider);
        QCOMPARE(Ui()->m_spinBoxConfAlarm_IT_H->value(), spin);
    }

    void hhBelowH()
    {
        m_window->m_updatingControls = true;
        Ui()->m_checkBoxConfAlarm_IT_H->setChecked(false);
        Ui()->m_spinBoxConfAlarm_IT_H->setValue(25.7);
        Ui()->m_horizontalSlider_IT_HH->setValue(40);
        m_window->m_updatingControls = false;
        Ui()->m_horizontalSlider_IT_HH->setValue(25);
        QCOMPARE(Ui()->m_horizontalSlider_IT_HH->value(), 26);
        QCOMPARE(Ui()->m_spinBoxConfAlarm_IT_HH->value(), 26.0);
    }

    void interval_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("result");
        QTest::newRow("zero becomes 5 s, then the 60 s minimum") << 0 << 60;
        QTest::newRow("30 s") << 30 << 60;
        QTest::newRow("2 days") << 2 * 86400 << 86400;
        QTest::newRow("1 day") << 86400 << 86400;
        QTest::newRow("90 s") << 90 << 90;
    }
    void interval()
    {
        QFETCH(int, seconds);
        QFETCH(int, result);
        Ui()->m_dateTimeEditConfInterval->setDateTime(LoggerClock::Sec2TimeControl(seconds));
        QCOMPARE(LoggerClock::DateTimeControl2Sec(Ui()->m_dateTimeEditConfInterval->dateTime()), result);
        QCOMPARE(quint8(Header().at(12)) | (quint8(Header().at(13)) << 8) | (quint8(Header().at(14)) << 16),
                 result);
    }

    void delayRounding_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("rounded");
        QTest::newRow("89 s") << 89 << 60;
        QTest::newRow("90 s") << 90 << 120;
        QTest::newRow("0 s") << 0 << 0;
    }
    void delayRounding()
    {
        QFETCH(int, delay);
        QFETCH(int, rounded);
        Ui()->m_dateTimeEditConfInterval->setDateTime(LoggerClock::Sec2TimeControl(60));
        Ui()->m_timeEditConfAlarmDelayIntTempH->setDateTime(LoggerClock::Sec2TimeControl(delay));
        Ui()->m_timeEditConfAlarmTotalIntTempH->setDateTime(LoggerClock::Sec2TimeControl(0));
        m_window->AdjustControls();
        QCOMPARE(LoggerClock::DateTimeControl2Sec(Ui()->m_timeEditConfAlarmDelayIntTempH->dateTime()), rounded);
        // No level keeps both a zero delay and a zero total.
        QCOMPARE(LoggerClock::DateTimeControl2Sec(Ui()->m_timeEditConfAlarmTotalIntTempH->dateTime()),
                 rounded == 0 ? 60 : 0);
    }

    void maximumDuration()
    {
        Ui()->m_dateTimeEditConfInterval->setDateTime(LoggerClock::Sec2TimeControl(60));
        m_window->on_m_pushButtonConfMax_clicked();
        const QTime t = Ui()->m_dateTimeEditConfStopDelay->dateTime().time();
        // 20216 records of 60 s: 14 days 00:56:00.
        QCOMPARE(t.msec(), 14);
        QCOMPARE(t, QTime(0, 56, 0, 14));
        const quint32 stopDelay = quint8(Header().at(20)) | (quint8(Header().at(21)) << 8);
        QCOMPARE(stopDelay, 20216u);
    }

    void startTimeInThePast()
    {
        ::Clock::SetNow(QDateTime(QDate(2026, 12, 12), QTime(12, 0)));
        Ui()->m_dateTimeEditConfStopTime->setDateTime(QDateTime(QDate(2026, 12, 12), QTime(11, 0)));
        Ui()->m_dateTimeEditConfStartTime->setDateTime(QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
        QCOMPARE(Ui()->m_dateTimeEditConfStartTime->dateTime(), QDateTime(QDate(2026, 12, 12), QTime(12, 3)));
        QVERIFY(Ui()->m_dateTimeEditConfStopTime->dateTime() > Ui()->m_dateTimeEditConfStartTime->dateTime());
    }

    void identityBytes()
    {
        Ui()->m_lineEditConfDeviceSerial->setReadOnly(false);
        Ui()->m_lineEditConfDeviceSerial->setText(QStringLiteral("XQC11234"));
        emit Ui()->m_lineEditConfDeviceSerial->editingFinished();
        QCOMPARE(Header().mid(181, 17), QByteArray("XQC11234").leftJustified(17, '\0'));
        QCOMPARE(m_window->m_mainApp->m_loggers[0].serialNumber, QStringLiteral("XQC11234"));
        QVERIFY(Ui()->m_labelQualityReport->text().contains(QLatin1String("/Vexlo/2022/QualityReport_XQC11234.pdf")));

        Ui()->m_lineEditConfDeviceDescription->setMaxLength(100);
        Ui()->m_lineEditConfDeviceDescription->setText(QStringLiteral("..Fr:eezer/2.."));
        QCOMPARE(Ui()->m_lineEditConfDeviceDescription->text(), QStringLiteral("Freezer2"));
        QCOMPARE(Header().mid(198, 33), QByteArray("Freezer2").leftJustified(33, '\0'));

        Ui()->m_lineEditConfMaxTrip->setText(QStringLiteral("70000"));
        QCOMPARE(Ui()->m_lineEditConfMaxTrip->text(), QStringLiteral("65535"));
        QCOMPARE(Header().mid(6, 2), QByteArray("\xFF\xFF", 2));
        Ui()->m_lineEditConfMaxTrip->setText(QStringLiteral("-1"));
        QCOMPARE(m_window->m_mainApp->m_loggers[0].maxTrip, -1);
        QCOMPARE(Header().mid(6, 2), QByteArray("\xFF\xFF", 2));
    }
};

VEXLO_TEST_MAIN(TestConfigureTab)
#include "tst_configuretab.moc"
