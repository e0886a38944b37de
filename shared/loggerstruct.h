// The logger record: one loaded logger, live on a volume or read from a file.
// The record holds its family's driver object in a shared pointer: copies of a
// record share it, and it is freed with the last copy. The typed pointer of the
// family (m_q4Lcd, ...) points to the same object.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <limits>
#include <memory>

class CLoggerDriver;
class Cq4Mu;
class Cq4Lcd;
class Cq4LcdMu;
class CQ5;
class CuTote;

// Logger family codes: byte 1 of every logger header and data file (byte 0 is 0xAA).
namespace LoggerType {
enum : quint16 { q4Mu = 16, q4Lcd = 17, q4LcdMu = 18, Q5 = 32, uTote = 33 };
constexpr quint8 HeaderMarker = 0xAA;
}

// Memory image of a Q5 logger, read from and written to its 784-byte file byte
// for byte; zero for the other families.
struct loggerInternalStruct {
    quint8 bytes[784] = {};
};

// Range and alarm settings of one channel slot. Slot 0: first sensor; slot 1:
// uTote external probe; slot 2: second sensor of q4LcdMu and q4Mu; slot 3 unused.
struct channelAlarmStruct {
    qint16 rangeLow = 0;
    qint16 rangeHigh = 0;
    double alarmLimit[4] = {};    // high-high, high, low, low-low, in degrees Celsius or %RH
    qint32 alarmCounter[4] = {};  // the header's 16-bit counters, sign-extended
    quint16 alarmFlags = 0;       // bits 0-3 levels enabled, bits 8-11 levels reached
};

struct loggerStruct {
    loggerInternalStruct loggerInternal;
    Cq4Mu *m_q4Mu = nullptr;
    Cq4Lcd *m_q4Lcd = nullptr;
    Cq4LcdMu *m_q4LcdMu = nullptr;
    CQ5 *m_q5 = nullptr;
    CuTote *m_uTote = nullptr;
    std::shared_ptr<CLoggerDriver> m_driver;  // owner of the family object above
    // Identity of the record within the program's run: never reused, so code
    // that finds "the same logger" after a prompt or dialog looks it up by id.
    quint64 recordId = 0;
    QList<QList<double>> dataX;   // seconds since 1970-01-01 00:00 UTC, one list per series
    QList<QList<double>> dataY;   // values in the display unit, one list per channel
    QList<double> dataTrip;
    QList<int> channelKind;
    quint8 connected = 0;
    double maxValue1 = 0;         // Celsius for temperature
    double avgValue1 = 0;         // display unit
    double minValue1 = 0;         // Celsius for temperature
    // The graph's mean kinetic temperature of the readings in view (display
    // unit); NaN where no view worked one out: the whole series' then holds.
    double mktValue1 = std::numeric_limits<double>::quiet_NaN();
    double maxValue2 = 0;
    double avgValue2 = 0;
    double minValue2 = 0;
    qint32 maxSampleIndex1 = -1;
    qint32 minSampleIndex1 = -1;
    qint32 maxSampleIndex2 = -1;
    qint32 minSampleIndex2 = -1;
    quint8 rangeToData = 0;
    quint16 headerMarker = 0;
    quint16 loggerType = 0;
    QString reportSerialNumber;
    QString serialNumber;
    quint32 probeId = 0;
    QString modelName;
    QString description;
    QString password;
    // The password the user gave for this record in this run (answered at the
    // prompt, typed into the tab, set through Edit): the tab's password field
    // shows it while the record is current; the record is open to changes
    // while it equals password.
    QString givenPassword;
    quint16 firmwareVersion = 0;
    qint32 currentTrip = 0;
    qint32 maxTrip = 0;
    quint32 samplingInterval = 0;  // seconds
    quint8 showChannel1 = 0;
    quint8 showChannel2 = 0;
    quint8 showChannel3 = 0;
    quint8 markerCount = 0;
    quint16 markerIndex[8] = {};
    quint32 statusFlags = 0;
    channelAlarmStruct channel[4];
    QDateTime startTime;
    qint32 rangeLow1 = 0;
    qint32 rangeHigh1 = 0;
    qint32 rangeLow2 = 0;
    qint32 rangeHigh2 = 0;
    QString documentPath;
    quint8 loadedFromFile = 0;
    quint8 q5Loaded = 0;
    quint8 locked = 0;
    // The logger's password was asked for and not given: the record is never
    // reloaded, saved or exported. Unlike locked, no copy from a header clears it.
    quint8 passwordRefused = 0;
    qint32 recordCount = 0;
    qint32 channelCount = 0;
    QString loggerPath;
    // The memory file on a logger's volume that this record, re-read from it
    // for a reassessment, still stands for while the logger stays plugged:
    // the detection tick takes that logger for the one already listed.
    // Emptied once the file is gone (unplugged) or another (exchanged).
    QString reassessedFrom;
    QDateTime readTime;
    qint32 selectedChannel = 0;
};
