// The Q5 driver: the configuration tab from the image and back.
#include "loggers/q5/cq5.h"

#include "loggers/common/alarmwidgets.h"
#include "loggers/common/headertext.h"
#include "loggers/common/loggerclock.h"
#include "loggers/common/tabfill.h"
#include "ui_mainwindow.h"

#include <cstring>
#include <utility>

using namespace q5Image;

namespace {

// The Q5 keeps its alarm delays and totals as 32-bit seconds.
constexpr qint64 kLongestSeconds = 0xFFFFFFFFLL;

quint16 U16(const loggerStruct *l, int offset)
{
    return quint16(l->loggerInternal.bytes[offset] | (l->loggerInternal.bytes[offset + 1] << 8));
}

quint32 U32(const loggerStruct *l, int offset)
{
    return quint32(U16(l, offset)) | (quint32(U16(l, offset + 2)) << 16);
}

void SetU16(loggerStruct *l, int offset, quint16 value)
{
    l->loggerInternal.bytes[offset] = quint8(value & 0xFF);
    l->loggerInternal.bytes[offset + 1] = quint8(value >> 8);
}

void SetU32(loggerStruct *l, int offset, quint32 value)
{
    SetU16(l, offset, quint16(value & 0xFFFF));
    SetU16(l, offset + 2, quint16(value >> 16));
}

double Double(const loggerStruct *l, int offset)
{
    // Little-endian IEEE double, as the image stores it.
    quint64 bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | l->loggerInternal.bytes[offset + i];
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void SetDouble(loggerStruct *l, int offset, double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i)
        l->loggerInternal.bytes[offset + i] = quint8((bits >> (8 * i)) & 0xFF);
}

QString Text(const loggerStruct *l, int offset, int length)
{
    const char *field = reinterpret_cast<const char *>(l->loggerInternal.bytes + offset);
    return QString::fromLatin1(field, int(qstrnlen(field, length)));
}

// Copies what the field holds of the text (at most length - 1 Latin-1 bytes,
// up to the first character Latin-1 has not), ends them with a zero (a shorter new
// text never shows the tail of the old one) and zeroes the field's last byte;
// zeroPadded clears the whole field first. A field that already reads as the
// text keeps its bytes (also one filled to its last byte).
void SetText(loggerStruct *l, int offset, int length, const QString &text, bool zeroPadded)
{
    if (Text(l, offset, length) == text)
        return;
    const QByteArray bytes = HeaderText::FieldPrefix(text, length, true).toLatin1();
    if (zeroPadded)
        std::memset(l->loggerInternal.bytes + offset, 0, length);
    std::memcpy(l->loggerInternal.bytes + offset, bytes.constData(), bytes.size());
    l->loggerInternal.bytes[offset + bytes.size()] = 0;
    l->loggerInternal.bytes[offset + length - 1] = 0;
}

QDateTime ClockAt(const loggerStruct *l, int offset)
{
    const quint8 *b = l->loggerInternal.bytes + offset;
    // The logger's wall-clock fields, as the start and stop editors hold them.
    const QDateTime wall(QDate(2000 + b[0], b[3], b[2]), QTime(b[4], b[7], b[6]), Qt::UTC);
    return wall.date().isValid() && wall.time().isValid() ? wall : QDateTime();
}

using TabFill::SetTabEnabled;

}  // namespace

void CQ5::UpdateControls(Ui::MainWindow *ui, loggerStruct *logger)
{
    const quint32 flags = U32(logger, options);
    SetTabEnabled(ui->m_tabWidgetAlarm, ui->m_tabIntTemp, flags & (1u << 24));
    SetTabEnabled(ui->m_tabWidgetAlarm, ui->m_tabIntHum, flags & (3u << 26));
    SetTabEnabled(ui->m_tabWidgetAlarm, ui->m_tabExtTemp, flags & (1u << 25));
    if (flags & (1u << 24)) {
        SetU16(logger, rangeLow, quint16(qint16(-40)));
        SetU16(logger, rangeHigh, 85);
    }
    ui->m_lineEditConfDeviceName->setText(Text(logger, name, nameLength));
    ui->m_lineEditConfDeviceSerial->setText(Text(logger, serial, serialLength));
    ui->m_lineEditConfDeviceDescription->setText(Text(logger, description, descriptionLength));
    logger->reportSerialNumber = Text(logger, name, nameLength);

    const AlarmWidgets::Set first = AlarmWidgets::IntTemp(ui);
    const AlarmWidgets::Set hum = AlarmWidgets::Hum(ui);
    const AlarmWidgets::Set ext = AlarmWidgets::ExtTemp(ui);
    const quint16 bits = U16(logger, alarmEnable);
    const quint16 humBits = U16(logger, humAlarmEnable);
    const quint16 extBits = U16(logger, extAlarmEnable);
    for (int k = 0; k < 4; ++k) {
        first.enable[k]->setChecked(bits & (1u << k));
        first.limit[k]->setValue(Double(logger, alarmLimit + 8 * k) / 100.0);
        first.slider[k]->setValue(int(first.limit[k]->value()));
        TabFill::ShowDuration(first.delay[k], U32(logger, alarmDelay + 4 * k), kLongestSeconds);
        TabFill::ShowDuration(first.total[k], U32(logger, alarmTotal + 4 * k), kLongestSeconds);
        hum.enable[k]->setChecked(humBits & (1u << k));
        ext.enable[k]->setChecked(extBits & (1u << k));
    }

    ui->m_checkBoxConfStartTime->setChecked(flags & (1u << 3));
    ui->m_checkBoxConfStartDelay->setChecked(flags & (1u << 1));
    ui->m_checkBoxConfStopTime->setChecked(flags & (1u << 4));
    ui->m_checkBoxConfStopDelay->setChecked(flags & (1u << 2));
    TabFill::ShowStartDelay(ui->m_dateTimeEditConfStartDelay, U32(logger, startDelay));
    TabFill::ShowRecordingDuration(ui->m_dateTimeEditConfStopDelay, U32(logger, stopDelay));
    TabFill::ShowInterval(ui->m_dateTimeEditConfInterval, U32(logger, interval));
    TabFill::ShowClock(ui->m_dateTimeEditConfStartTime, ClockAt(logger, startTime));
    TabFill::ShowClock(ui->m_dateTimeEditConfStopTime, ClockAt(logger, stopTime));
}

void CQ5::PopulateLogFromControls(Ui::MainWindow *ui, loggerStruct *logger)
{
    // Every duration is 32-bit seconds, read back as the editor shows it: days
    // from the year field (from the millisecond field of the recording
    // duration). One shown as too long for its editor keeps the image's value.
    auto seconds = [logger](const QDateTimeEdit *edit, int offset) {
        if (TabFill::DurationBeyondEditor(edit))
            return U32(logger, offset);
        return quint32(LoggerClock::DateTimeControl2Sec(edit->dateTime()));
    };
    const quint32 step = seconds(ui->m_dateTimeEditConfInterval, interval);
    const quint32 recording = TabFill::DurationBeyondEditor(ui->m_dateTimeEditConfStopDelay)
                                  ? U32(logger, stopDelay)
                                  : quint32(TabFill::RecordingSeconds(ui->m_dateTimeEditConfStopDelay));
    quint8 *b = logger->loggerInternal.bytes;
    b[0] = 0xA5;
    b[1] = 0xA5;
    b[2] = 0x20;
    b[3] = 0x00;
    if (!ui->m_lineEditConfDeviceName->text().isEmpty())
        SetText(logger, name, nameLength, ui->m_lineEditConfDeviceName->text(), false);
    if (!ui->m_lineEditConfDeviceSerial->text().isEmpty())
        SetText(logger, serial, serialLength, ui->m_lineEditConfDeviceSerial->text(), false);
    SetText(logger, description, descriptionLength, ui->m_lineEditConfDeviceDescription->text(), true);

    // The tab edits the first temperature channel alone: the image read back
    // names that channel only (bits 24 to 28 cleared, then bit 24 set).
    quint32 flags = (U32(logger, options) & ~0x1F000000u) | (1u << 24);
    const AlarmWidgets::Set first = AlarmWidgets::IntTemp(ui);
    quint16 bits = 0x0080;
    for (int k = 0; k < 4; ++k) {
        if (first.enable[k]->isChecked())
            bits |= quint16(1u << k);
        SetDouble(logger, alarmLimit + 8 * k, first.limit[k]->value() * 100.0);
        SetU32(logger, alarmDelay + 4 * k, seconds(first.delay[k], alarmDelay + 4 * k));
        SetU32(logger, alarmTotal + 4 * k, seconds(first.total[k], alarmTotal + 4 * k));
    }
    SetU16(logger, alarmEnable, bits);
    SetU32(logger, interval, step);
    SetU32(logger, startDelay, seconds(ui->m_dateTimeEditConfStartDelay, startDelay));
    SetU32(logger, stopDelay, recording);
    // A blank editor (a clock without a date), or one still at the instant the
    // clock stands for, leaves the clock as it is.
    for (const auto &[offset, edit] : {std::pair<int, const QDateTimeEdit *>{startTime, ui->m_dateTimeEditConfStartTime},
                                       {stopTime, ui->m_dateTimeEditConfStopTime}}) {
        if (TabFill::ClockBlank(edit))
            continue;
        const QDateTime held = ClockAt(logger, offset);
        if (held.isValid() && held == edit->dateTime())
            continue;
        const quint64 clock = DateTimeControl2Rtcc(edit->dateTime());
        for (int i = 0; i < 8; ++i)
            b[offset + i] = quint8((clock >> (8 * i)) & 0xFF);
    }
    const QCheckBox *options4[4] = {ui->m_checkBoxConfStartDelay, ui->m_checkBoxConfStopDelay,
                                    ui->m_checkBoxConfStartTime, ui->m_checkBoxConfStopTime};
    for (int bit = 1; bit <= 4; ++bit)
        flags = options4[bit - 1]->isChecked() ? (flags | (1u << bit)) : (flags & ~(1u << bit));
    SetU32(logger, options, flags);
}

void CQ5::TakeAlarmEnables(Ui::MainWindow *ui, loggerStruct *logger)
{
    const AlarmWidgets::Set first = AlarmWidgets::IntTemp(ui);
    quint16 bits = U16(logger, alarmEnable);
    for (int k = 0; k < 4; ++k)
        bits = first.enable[k]->isChecked() ? quint16(bits | (1u << k)) : quint16(bits & ~(1u << k));
    SetU16(logger, alarmEnable, bits);
}
