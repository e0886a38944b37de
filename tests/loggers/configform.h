// What the configuration tests of the two-channel families share: a driver
// with the configuration tab of the main window's form, and the checks of the
// alarm counts, the header finished for writing, the user who configured it
// and the header edits of the tab's handlers, each family giving its offsets.
// The test includes "ui_mainwindow.h" before this file.
#pragma once

#include "kit/fakevolume.h"

#include "../appobj/fakewindow.h"
#include "admin/cuseradmin.h"
#include "loggers/common/alarmwidgets.h"
#include "loggers/common/loggerclock.h"
#include "platform/clock.h"
#include "shared/apphelpers.h"

#include <QMainWindow>
#include <QTest>

#include <cstring>
#include <functional>

namespace ConfigForm {

// The recording-duration editor's value: whole days in the millisecond field.
inline QDateTime StopDelayValue(int days, int h, int m, int s)
{
    return QDateTime(QDate(1900, 1, 1), QTime(h, m, s, days), Qt::UTC);
}

inline quint32 FloatBits(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, 4);
    return bits;
}

// A family's driver with the tab of the main window's form: a 60 s interval
// and the comparison combo filled as the main window does at start.
template <class Driver>
struct Form : DriverFields<Form<Driver>> {
    QMainWindow window;
    Ui::MainWindow ui;
    Driver driver{nullptr};

    explicit Form(bool celsius)
    {
        ui.setupUi(&window);
        driver.m_detachedSettings.modeCelsius = celsius;
        ui.m_dateTimeEditConfInterval->setDateTime(LoggerClock::Sec2TimeControl(60));
        ui.m_comboBoxConfStartTemp->addItems({QStringLiteral(">="), QStringLiteral("<=")});
    }
    // The limit editors of pages and the start temperature's reach -1000 to
    // 1000 (with two decimals when decimals is set).
    void Widen(const QList<AlarmWidgets::Set> &pages, bool decimals)
    {
        for (const AlarmWidgets::Set &page : pages)
            for (QDoubleSpinBox *box : page.limit) {
                if (decimals)
                    box->setDecimals(2);
                box->setRange(-1000, 1000);
            }
        if (decimals)
            ui.m_spinBoxConfStartTemp->setDecimals(2);
        ui.m_spinBoxConfStartTemp->setRange(-1000, 1000);
    }
    void Encode() { driver.PopulateLogFromControls(&ui, 1); }
    // The header finished for writing, for a record of the model.
    void Prepare(const QString &model = QString())
    {
        loggerStruct logger;
        logger.modelName = model;
        driver.PrepareLogger(&logger);
    }
};

// --- the tab into the header ---

// A value typed into limit editors, the header's temperature and humidity words.
inline void AddLimitColumns()
{
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("temperature");
    QTest::addColumn<int>("humidity");
}

// The row's value typed into the temperature editors and the humidity
// editor: the row's "temperature" words at their offsets, its "humidity" word
// at the humidity editor's.
template <class Driver>
void CheckLimits(Form<Driver> &f, const QList<QPair<QDoubleSpinBox *, int>> &temperatures,
                 const QPair<QDoubleSpinBox *, int> &humidity)
{
    QFETCH(double, value);
    for (const auto &field : temperatures)
        field.first->setValue(value);
    humidity.first->setValue(value);
    f.Encode();
    for (const auto &field : temperatures)
        QTEST(int(f.s16(field.second)), "temperature");
    QTEST(int(f.s16(humidity.second)), "humidity");
}

// Model, serial and description typed, and their fields as written.
inline void AddIdentityColumns()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QByteArray>("modelField");
    QTest::addColumn<QByteArray>("serialField");
    QTest::addColumn<QByteArray>("descriptionField");
}

// The row's identity texts typed into the tab.
template <class Driver>
void TypeIdentity(Form<Driver> &f)
{
    QFETCH(QString, model);
    QFETCH(QString, serial);
    QFETCH(QString, description);
    f.ui.m_lineEditConfDeviceName->setText(model);
    f.ui.m_lineEditConfDeviceSerial->setText(serial);
    f.ui.m_lineEditConfDeviceDescription->setText(description);
}

// The row's identity fields in the encoded header: model (17 bytes) at
// modelAt, serial at serialAt, description (33 bytes) at descriptionAt.
template <class Driver>
void CheckIdentityFields(const Form<Driver> &f, int modelAt, int serialAt, int serialLength, int descriptionAt)
{
    QFETCH(QByteArray, modelField);
    QFETCH(QByteArray, serialField);
    QFETCH(QByteArray, descriptionField);
    QCOMPARE(f.bytes(modelAt, 17), modelField);
    QCOMPARE(f.bytes(serialAt, serialLength), serialField);
    QCOMPARE(f.bytes(descriptionAt, 33), descriptionField);
}

// --- alarm counts ---

inline void AddCountColumns()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("count");
}

// Delays and totals are counts of the row's interval, truncated and held at
// 65535; without an interval the header keeps its counts and its recording
// duration (words at 20, durationText). The second channel's LL delay and H
// total at humidityDelayAt and humidityTotalAt.
template <class Driver>
void CheckCounts(Form<Driver> &f, QString Driver::*durationText, int humidityDelayAt, int humidityTotalAt)
{
    QFETCH(int, interval);
    QFETCH(int, seconds);
    QFETCH(int, count);
    f.driver.SetU32(20, 77);
    f.driver.*durationText = QStringLiteral("kept");
    f.ui.m_dateTimeEditConfInterval->setDateTime(LoggerClock::Sec2TimeControl(interval));
    f.ui.m_timeEditConfAlarmDelayIntTempHH->setDateTime(LoggerClock::Sec2TimeControl(seconds));
    f.ui.m_timeEditConfAlarmTotalIntTempL->setDateTime(LoggerClock::Sec2TimeControl(seconds));
    f.ui.m_timeEditConfAlarmDelayHumLL->setDateTime(LoggerClock::Sec2TimeControl(seconds));
    f.ui.m_timeEditConfAlarmTotalHumH->setDateTime(LoggerClock::Sec2TimeControl(seconds));
    f.ui.m_dateTimeEditConfStopDelay->setDateTime(StopDelayValue(3, 0, 0, 0));
    f.Encode();
    QCOMPARE(int(f.u32(12)), interval);
    QCOMPARE(f.u16(94), count);   // channel 1 HH delay
    QCOMPARE(f.u16(106), count);  // channel 1 L total
    QCOMPARE(f.u16(humidityDelayAt), count);
    QCOMPARE(f.u16(humidityTotalAt), count);
    if (interval == 0) {
        QCOMPARE(int(f.u32(20)), 77);
        QCOMPARE(f.driver.*durationText, QStringLiteral("kept"));
    }
}

// --- the header finished for writing ---

// The unit, the CSV separator and decimal mark (menu index and character)
// and whether the display is forced on.
inline void AddPrepareColumns()
{
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<int>("separatorIndex");
    QTest::addColumn<int>("separator");
    QTest::addColumn<int>("decimalIndex");
    QTest::addColumn<int>("decimal");
    QTest::addColumn<bool>("forceLcd");
}

// The row's settings and a few more the logger keeps, set on f's driver.
template <class Driver>
void UseRowSettings(Form<Driver> &f)
{
    QFETCH(int, separatorIndex);
    QFETCH(int, decimalIndex);
    QFETCH(bool, forceLcd);
    settingStruct &s = f.driver.m_detachedSettings;
    s.csvSepIndex = separatorIndex;
    s.csvDecIndex = decimalIndex;
    s.flagForceLcdOn = forceLcd;
    s.mktActivationEvergy = 83.144;
    s.language = 0x104;
    s.startButtonDelay = 300;
    f.driver.m_pdfSize = 0x12345;
}

// The settings of UseRowSettings as the prepared header keeps them: the
// template's size at sizeAt, the separator right below it, the decimal mark 8
// below, language 9 below, start-button delay 10 below, the activation energy
// at 40.
template <class Driver>
void CheckRowSettings(const Form<Driver> &f, int sizeAt)
{
    QFETCH(int, separator);
    QFETCH(int, decimal);
    QCOMPARE(f.u32(sizeAt), 0x12345u);
    QCOMPARE(f.u8(sizeAt - 1), separator);
    QCOMPARE(f.u8(sizeAt - 8), decimal);
    QCOMPARE(f.u32(40), FloatBits(83.144f));
    QCOMPARE(f.u8(sizeAt - 9), 0x04);
    QCOMPARE(f.u8(sizeAt - 10), 300 & 0xFF);
}

// --- who configured the logger ---

inline void AddUserColumns()
{
    QTest::addColumn<int>("administration");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("date");
}

// The row's user logged in (or user administration off), image loaded by load
// into a driver of the application and the header prepared: the row's name
// (nameLength bytes at nameAt) and date (3 bytes at dateAt) kept; also on the
// prepared header.
template <class Driver>
void CheckConfiguredBy(Bytes image, int nameAt, int nameLength, int dateAt,
                       const std::function<void(Driver *, const QByteArray &)> &load,
                       const std::function<void(const QByteArray &)> &also = {})
{
    QFETCH(int, administration);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, date);
    ::Clock::SetNow(QDateTime(QDate(2026, 12, 12), QTime(12, 0), Qt::UTC));
    FakeWindow window;
    CMainApp *app = window.MakeApp();
    app->m_settings.modeUAEnable = administration;
    userStruct user;
    user.userName = QStringLiteral("someone");
    user.firstName = first;
    user.lastName = last;
    app->m_userAdmin->m_users << user;
    app->m_userAdmin->SetLoggedUser(int(app->m_userAdmin->m_users.size()) - 1);
    image.Text(nameAt, "old", nameLength).Raw(dateAt, QByteArray("\x01\x02\x03", 3));
    Driver driver(app);
    load(&driver, image);
    loggerStruct logger;
    driver.PrepareLogger(&logger);
    QCOMPARE(driver.Vexlo.mid(nameAt, nameLength), name);
    QCOMPARE(driver.Vexlo.mid(dateAt, 3), date);
    if (also)
        also(driver.Vexlo);
}

// --- header edits of the tab's handlers ---

// Where a family keeps what the handlers edit, and what it does with it.
struct HookFields {
    int zoneAt = 0;
    quint32 statusAfter = 0;  // the status word of the default header after bit 3 set and bit 24 cleared
    QString serialTyped;
    QString serialKept;
    QString model;            // the default header's model
    int descriptionEndAt = 0; // the zero ending a description of 32
    int passwordAt = 0;
};

// Zone code, start and stop timers, status bits (none outside 0..31), trip
// counters, the statement of accuracy cleared, identity texts cut to their
// fields and the password coded, a too long one refused.
template <class Driver>
void CheckHooks(Form<Driver> &f, const HookFields &at)
{
    QVERIFY(f.driver.CanConfigure());
    f.driver.SetZoneCode(0x47);
    QCOMPARE(f.u8(at.zoneAt), 0x47);
    QVERIFY(f.driver.SetTimerRecord(true, QDateTime(QDate(2026, 12, 24), QTime(18, 30, 5))));
    QVERIFY(f.driver.SetTimerRecord(false, QDateTime(QDate(2027, 1, 2), QTime(7, 8, 9))));
    QCOMPARE(f.bytes(24, 8), QByteArray("\x26\x00\x24\x12\x18\x04\x05\x30", 8));
    QCOMPARE(f.bytes(32, 8), QByteArray("\x27\x00\x02\x01\x07\x06\x09\x08", 8));
    f.driver.SetStatusBit(3, true);
    f.driver.SetStatusBit(24, false);
    f.driver.SetStatusBit(32, true);  // no such bit: nothing
    f.driver.SetStatusBit(-1, true);
    QCOMPARE(f.u32(8), at.statusAfter);
    f.driver.SetTripCounters(false, 0x1234);
    f.driver.SetTripCounters(true, 0xFFFE);
    QCOMPARE(f.bytes(4, 4), QByteArray("\x34\x12\xFE\xFF", 4));
    f.driver.SetU16(118, 0x80A5);
    f.driver.ClearStatementOfAccuracy();
    QCOMPARE(f.u16(118), 0x8085);
    QCOMPARE(f.driver.SetIdentityText(CLoggerDriver::IdentityField::Serial, at.serialTyped), at.serialKept);
    QCOMPARE(f.driver.SetIdentityText(CLoggerDriver::IdentityField::Model, QString()), at.model);
    QCOMPARE(f.driver.SetIdentityText(CLoggerDriver::IdentityField::Description, QString(33, QLatin1Char('d'))),
             QString(32, QLatin1Char('d')));
    QCOMPARE(f.u8(at.descriptionEndAt), 0);
    QVERIFY(!f.driver.SetPasswordField(QString(17, QLatin1Char('p'))));
    QVERIFY(!f.driver.ErrorText().isEmpty());
    QCOMPARE(f.u8(at.passwordAt), 0);
    QVERIFY(f.driver.SetPasswordField(QStringLiteral("pw")));
    QCOMPARE(f.bytes(at.passwordAt, 3), AppHelpers::EncodePassword(QStringLiteral("pw")) + '\0');
}

}  // namespace ConfigForm
