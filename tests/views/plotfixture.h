// Records and a driver double for the graph tests: small recordings built in the
// test, a q4Lcd driver whose header is written at the header's own offsets, and
// a test driver for the families whose drivers answer the graph's questions
// from their own headers.
#pragma once

#include "kit/fakevolume.h"

#include "loggers/common/cloggerdriver.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "shared/loggerstruct.h"
#include "shared/settingstruct.h"

#include <memory>

namespace PlotFixture {

constexpr double kStart = 1709629200;  // 2024-03-05 09:00:00 UTC

// A driver that answers the graph's questions from its members.
class DriverDouble : public CLoggerDriver
{
public:
    // The family is fixed at construction; FamilyCode reports it and SecondChannelRange chooses
    // its rule by it.
    explicit DriverDouble(quint16 family) : CLoggerDriver(nullptr, 512), m_family(family) {}
    std::shared_ptr<CLoggerDriver> Copy(QObject *app) const override { return CopyOf(*this, app); }
    quint16 FamilyCode() const override { return m_family; }
    bool SearchForLogger() override { return false; }
    bool LoadFromLogger(const QString &) override { return false; }
    void CopyToLog(loggerStruct *) override {}
    // Reports success but leaves the record untouched, so dataX and dataY stay the lists that
    // Record filled.
    bool DecodeReadings(loggerStruct *, bool) override { return true; }
    QString ModelName() const override { return m_model; }
    QString SerialNumber() const override { return m_serial; }
    int RecordCountField() const override { return 0; }
    QList<loggerTreeChannel> TreeChannels() const override { return {}; }
    QString DescriptionText() const override { return m_description; }
    QString GraphText() const override { return m_graphText; }
    quint32 SensorStatus() const override { return m_status; }
    bool AmbientSensor() const override { return m_ambient; }
    bool SecondChannelRange(int kind, int *low, int *high) const override
    {
        // On false, *low and *high stay unwritten, so a caller has to test the result before
        // reading them. For q4LcdMu only kinds 5 and 6 have a range; the other families ignore
        // kind. With m_secondRange set and the default limits, q4LcdMu answers 0 to 100 for kind 5
        // and false for kind 4.
        if (!m_secondRange || (m_family == LoggerType::q4LcdMu && kind != 5 && kind != 6))
            return false;
        *low = m_secondLow;
        *high = m_secondHigh;
        return true;
    }
    quint16 SecondChannelAlarmWord() const override { return m_secondAlarmWord; }
    // Unlike SecondChannelRange, this writes both outputs even when it returns false; with the
    // defaults the caller then finds 0 and 0.
    bool ReassessmentRange(int *start, int *stop) const override
    {
        *start = m_reStart;
        *stop = m_reStop;
        return m_reassessment;
    }
    // Independent of m_tripSpans: a test that fills the spans alone still gets false here and has
    // to set m_trips as well.
    bool HrlTripsRecorded() const override { return m_trips; }
    QList<QPair<double, double>> HrlTripSpans() const override { return m_tripSpans; }
    QList<graphAnnotation> Annotations() const override { return m_annotations; }

    // Public, so a test can change an answer even after Attach has given the driver to a record;
    // the getters read these members at each call.
    quint16 m_family;
    QString m_model = QStringLiteral("model");
    QString m_serial = QStringLiteral("serial");
    QString m_description = QStringLiteral("description");
    QString m_graphText;
    quint32 m_status = 0;
    bool m_ambient = false;
    bool m_secondRange = false;
    int m_secondLow = 0;
    int m_secondHigh = 100;
    quint16 m_secondAlarmWord = 0;
    bool m_reassessment = false;
    int m_reStart = 0;
    int m_reStop = 0;
    bool m_trips = false;
    QList<QPair<double, double>> m_tripSpans;
    QList<graphAnnotation> m_annotations;

protected:
    void SetFamilyPointer(loggerStruct *) override {}
};

// Samples every interval seconds from start; range -40 to 85 °C.
inline loggerStruct Record(const QList<double> &values, quint16 family, const QString &serial = QStringLiteral("S1"),
                           double interval = 60, double start = kStart)
{
    loggerStruct l;
    l.loggerType = family;
    l.modelName = QStringLiteral("d4UveRo");
    l.serialNumber = serial;
    l.description = QStringLiteral("Room ") + serial;
    l.rangeLow1 = -40;
    l.rangeHigh1 = 85;
    l.rangeLow2 = 0;
    l.rangeHigh2 = 100;
    // Repeats rangeLow1 and rangeHigh1. The limits are held in both places, so a change to one
    // pair has to be made in the other.
    l.channel[0].rangeLow = -40;
    l.channel[0].rangeHigh = 85;
    l.showChannel1 = 1;
    l.channelCount = 1;
    l.recordCount = int(values.size());
    // The cast drops a fraction while the times below keep it: an interval of 0.5 would be stored
    // as 0 and still step by 0.5. Whole seconds keep both in agreement.
    l.samplingInterval = quint32(interval);
    l.startTime = QDateTime::fromSecsSinceEpoch(qint64(start));
    QList<double> times;
    // Times are seconds since the epoch. With the defaults, three values get 1709629200,
    // 1709629260 and 1709629320.
    for (int i = 0; i < values.size(); ++i)
        times.append(start + interval * i);
    // One series each and of equal length, so the time at index i belongs to the value at index i.
    // An empty values list still gives one series, with no samples in it.
    l.dataX = {times};
    l.dataY = {values};
    l.selectedChannel = -1;
    return l;
}

// A q4Lcd record whose driver header holds model, serial and description at
// offsets 164, 181 and 198, the reassessment word at 276 and its start and stop
// records at 280 and 282.
inline loggerStruct Q4LcdRecord(const QList<double> &values, const QString &serial = QStringLiteral("AB123456"),
                                bool reassessment = false, quint16 start = 0, quint16 stop = 0)
{
    auto driver = std::make_shared<Cq4Lcd>(nullptr);
    // The fields abut: 164 + 17 is 181 and 181 + 17 is 198. The 32-bit word at 276 fills the bytes
    // up to 279, so the start record follows at 280 without overlap.
    driver->Vexlo = Bytes(512)
                        .U8(0, 0xAA)
                        .U8(1, 17)
                        .Text(164, "d4UveRo", 17)
                        .Text(181, serial.toLatin1(), 17)
                        .Text(198, "Cold room 3", 33)
                        .U32LE(276, reassessment ? 1 : 0)
                        .U16LE(280, start)
                        .U16LE(282, stop);
    loggerStruct l = Record(values, LoggerType::q4Lcd, serial);
    // Replaces the "Room AB123456" that Record composes from the default serial, so the record
    // agrees with the text at offset 198.
    l.description = QStringLiteral("Cold room 3");
    CLoggerDriver::Attach(&l, driver);
    return l;
}

// Takes the family from the record, so loggerType must be set before the call. The record and the
// caller share the returned driver: what a test sets on it afterwards is what the record's driver
// answers.
inline std::shared_ptr<DriverDouble> Attach(loggerStruct *l)
{
    auto driver = std::make_shared<DriverDouble>(l->loggerType);
    l->m_driver = driver;
    return driver;
}

// The two curves differ in colour and width and the four alarm levels in colour, so a test can
// tell from what was drawn which setting was used. The alarm widths are all 2 and tell nothing
// apart.
inline settingStruct Settings()
{
    settingStruct s;
    s.modeCelsius = true;
    s.backgroundColor = Qt::white;
    s.curveColor = QColor(10, 20, 30);
    s.curveColor2 = QColor(40, 50, 60);
    s.curveWidth = 2;
    s.curveWidth2 = 3;
    s.textColor = Qt::black;
    s.gridColor = Qt::lightGray;
    s.gridWidth = 1;
    s.textSize = 9;
    s.alarmStyle = 1;
    s.alarmHHColor = QColor(200, 0, 0);
    s.alarmHColor = QColor(250, 120, 0);
    s.alarmLColor = QColor(0, 120, 250);
    s.alarmLLColor = QColor(0, 0, 200);
    s.alarmWidthHH = s.alarmWidthH = s.alarmWidthL = s.alarmWidthLL = 2;
    s.mktActivationEvergy = 83.144;
    return s;
}

}  // namespace PlotFixture
