// One selected logger as the table sections see it: the record, its own family
// driver's header image and the layout that says where the fields lie. Reads
// outside the image give 0 or an empty text; fields the family lacks are absent.
#pragma once

#include "loggers/common/tablelayout.h"
#include "shared/loggerstruct.h"
#include "shared/tablerows.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class CLoggerDriver;

class CTableLogger
{
public:
    explicit CTableLogger(const loggerStruct *logger);

    // Which kind of value the logger's second and third columns hold.
    enum class Channel { None, Humidity, Ambient, Light, External };

    const loggerStruct *record = nullptr;
    const CLoggerDriver *driver = nullptr;
    loggerTableLayout layout;

    bool Present() const { return layout.present; }
    bool Has(int offset, int size = 1) const { return offset >= 0 && offset + size <= m_image.size(); }
    quint8 U8(int offset) const;
    quint16 U16(int offset) const;
    qint16 S16(int offset) const { return qint16(U16(offset)); }
    quint32 U32(int offset) const;
    // A zero-terminated UTF-8 text, never read past its field or the image.
    QString Text(int offset, int length) const;
    // A clock record as a local date-time; invalid when the bytes form no date.
    QDateTime Clock(int offset) const;
    // The first of samples readings at the interval, from the header's start
    // and stop clocks (the one rule every family's recording follows).
    QDateTime RecordingStart(qint64 samples) const;
    // The last of those readings.
    QDateTime RecordingStop(qint64 samples) const;

    quint32 Status() const { return U32(layout.status); }
    bool StatusBit(int bit) const { return Present() && (Status() >> bit) & 1u; }
    quint32 Interval() const { return U32(layout.interval); }
    int RecordCountField() const { return U16(layout.records); }
    // A q4Mu-style high-temperature model with its ambient probe fitted.
    bool AmbientProbe() const;
    Channel Second() const;
    Channel Third() const;
    // A second channel with an alarm block of its own (not the uTote external probe).
    bool SecondAlarm() const;
    int ValueColumns() const;
    // Values of every channel in one record count.
    int ChannelsPerRecord() const;
    // Samples recorded: the record count over the values each record holds
    // (0 when the channels are unknown).
    qint64 SampleCount() const;
    bool RawValues() const { return Has(layout.flags, 2) && (U16(layout.flags) & 0x4000); }

    QString BatteryText() const;
    // The firmware version "%d.%02d%c" (major, minor, revision letter; no
    // letter when the family keeps none or the byte is 0).
    QString FirmwareText() const;
    QString TimeZoneText(const QString &daylight) const;
    // Recording duration in seconds, -1 when there is none.
    qint64 RecordingSeconds() const;

private:
    QByteArray m_image;
};

// The selected loggers of a section, in selection order.
using tableLoggerList = std::vector<std::unique_ptr<CTableLogger>>;
tableLoggerList ReadTableLoggers(const QList<const loggerStruct *> &records);

// Appends a section row: the label and value(logger) for each logger, empty
// for a logger without table fields. Returns the row's index, not a pointer: a
// later row may move the list.
template <class Value>
int AppendSectionRow(QList<specStruct> *rows, const QString &label, const tableLoggerList &loggers,
                     const Value &value)
{
    specStruct spec;
    spec.label = label;
    for (const auto &logger : loggers)
        spec.values << (logger->Present() ? value(*logger) : QString());
    rows->append(spec);
    return int(rows->size()) - 1;
}
