// The q4LcdMu family driver (multi-use display loggers and their partner volumes):
// one object per loaded logger or data file. It keeps the logger's 928-byte memory
// header and the whole memory or file image, decodes them by model (temperature,
// humidity, light, probes, circular memory, HRL trips) into the logger record,
// reads and writes the logger's volume and command file and the program's own
// data file, and fills the configuration tab.
//
// The .cpp is split by area: cq4lcdmu.cpp (object, header access, sensors, links),
// cq4lcdmu_volume.cpp (detection and volume files), cq4lcdmu_decode.cpp (decoding,
// statistics, alarms, ranges), cq4lcdmu_trips.cpp (HRL trips),
// cq4lcdmu_datafile.cpp (data file and templates), cq4lcdmu_newlog.cpp (new
// document), cq4lcdmu_cmd.cpp (command file and live readout), cq4lcdmu_tab.cpp
// (configuration tab, the only slice that touches widgets).
#pragma once

#include "loggers/common/cloggerdriver.h"
#include "loggers/common/headercommon.h"
#include "loggers/common/loggerclock.h"
#include "loggers/common/recordcopy.h"
#include "loggers/common/reportgraph.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

// Byte offsets of the q4LcdMu memory header (little-endian numbers unless noted).
namespace q4LcdMuHeader {
constexpr int Size = 928;
// Bytes 0 to 67; fwMajor and fwMinor read big-endian give the header version.
using namespace loggerHeaderCommon;
constexpr int intTemp = 68;         // channel block of the first channel
constexpr int lcdMenu = 148;
constexpr int startButtonDelay = 150;
constexpr int language = 151;
constexpr int decimalMark = 152;
constexpr int calDate = 153;        // day, month, year - 2000
constexpr int calDue = 156;
constexpr int csvSeparator = 159;
constexpr int pdfSize = 160;
constexpr int strModel = 164;             constexpr int strModelLength = 17;
constexpr int strSerial = 181;            constexpr int strSerialLength = 10;
constexpr int probeId = 192;
constexpr int strDeviceDescription = 198; constexpr int strDeviceDescriptionLength = 33;
constexpr int strPassword = 231;          constexpr int strPasswordLength = 17;
constexpr int status2 = 248;
constexpr int strName1 = 252;             constexpr int strName1Length = 11;
constexpr int confDate = 263;
constexpr int reassessmentStart = 282;
constexpr int reassessmentEnd = 284;
constexpr int fwRevision = 286;
constexpr int zoneCode = 287;
constexpr int vBatt = 288;
constexpr int keptByte = 290;
constexpr int bookmarkCount = 291;
constexpr int bookmarkRecord = 292;  // 8 x u16
constexpr int pdf = 310;
constexpr int plotHeight = 318;
constexpr int createdAtPos = 468;    // pdf: the "File Created at:" field
constexpr int createdAtLen = 508;
constexpr int intHum = 512;          // channel block of the humidity channel
constexpr int lightRangeLow = 598;
constexpr int lightRangeHigh = 600;
constexpr int lightAlarmFlags = 642;
constexpr int pdf2 = 672;
constexpr int nbReset = 874;
constexpr int RtdRef = 876;
constexpr int RtdCur = 880;
constexpr int recNbLoop = 884;
constexpr int battLevel2 = 886;
constexpr int battCapacity = 888;
constexpr int nbLoop = 890;
constexpr int pdfGraphMax = 898;
constexpr int pdfGraphMin = 900;
constexpr int profileId = 920;

// Offsets within a channel block.
constexpr int sensorKind = 0;
constexpr int lastValue = 4;
constexpr int rangeLow = 6;
constexpr int rangeHigh = 8;
constexpr int minValue = 10;
constexpr int avgValue = 12;
constexpr int maxValue = 14;
constexpr int mktValue = 16;
constexpr int alarmLimit = 18;    // 4 x s16: HH, H, L, LL
constexpr int alarmDelay = 26;    // 4 x u16, in samples
constexpr int alarmTotal = 34;    // 4 x u16, in samples
constexpr int alarmCounter = 42;  // 4 x u16
constexpr int alarmFlags = 50;
constexpr int calibCoef = 52;     // intTemp: 7 floats, intHum: 2

// Record area: big-endian 16-bit words after the header area.
constexpr int RecordsStartOld = 512;  // header version below 276
constexpr int RecordsStart = 1024;
constexpr int LayoutVersion = 276;    // firmware 1.20

// Status word (byte 8).
constexpr quint32 StatusRecording = 1u << 0;
constexpr quint32 StatusFahrenheit = 1u << 8;
constexpr quint32 StatusIntTemp = 1u << 24;
constexpr quint32 StatusExtTemp = 1u << 25;
constexpr quint32 StatusHumidity = 1u << 26;
constexpr quint32 StatusLight = 1u << 27;
constexpr quint32 StatusSensors = 0x0F000000u;  // bits 24-27
// Mode word (byte 248).
constexpr quint32 flagReassessmentEnable = 1u << 0;
constexpr quint32 loopMode = 1u << 1;
constexpr quint32 flagLoop = 1u << 2;
constexpr quint32 modeHRL = 1u << 5;
// Alarm and calibration word of a channel block.
constexpr quint16 AlarmReachedMask = 0x0F00;
constexpr quint16 AlarmStatement = 1u << 5;
constexpr quint16 AlarmRawData = 1u << 14;
constexpr quint16 AlarmCalibrationValid = 1u << 15;
// Sensor-kind bit of an external STS40 probe.
constexpr quint16 SensorExtProbe = 1u << 6;
// Channel kinds of the second series (loggerStruct.channelKind).
constexpr int KindHumidity = 5;
constexpr int KindLight = 6;
// The header's signed 16-bit MKT field holds this when there is no value.
constexpr qint16 NoMktValue = -32768;

// Field tables and graph range of the logger-side PDF.
constexpr int pdfPageStep = pdf2 - pdf;            // page 2's entries lie 362 bytes after page 1's
constexpr quint32 StatusPdfRangeFull = 1u << 9;    // status word: graph over the measuring range
constexpr quint32 modePdfRangeSet = 1u << 7;       // mode word: graph over pdfGraphMin..pdfGraphMax

// Report graph: the entries of the PDF field tables (pdf, pdf2) the full
// report's graph reads.
constexpr int graphPdfCurveX = 314;        // pdf.curveOriginX
constexpr int graphPdfHistBarMax = 444;    // pdf.histBarMaxLength
constexpr int graphPdfBookmarkSide = 503;  // pdf.bookmarkSize (byte)
constexpr int graphPdf2CurveX = 676;       // pdf2.curveOriginX
constexpr int graphPdf2BookmarkSide = 865; // pdf2.bookmarkSize (byte)

// Configuration: header fields and bits the tab encoding and the preparation set.
constexpr int configuredHours = 308;  // u16, 3600 when zero before a write
constexpr quint32 StatusReady = 1u << 5;
constexpr quint32 StatusExtProbeModel = 1u << 13;
constexpr quint32 StatusManualRestart = 1u << 28;
constexpr quint32 StatusLcdForcedOn = 1u << 31;
constexpr quint32 modeCleared = 1u << 3;
constexpr quint32 modeBeep = 1u << 4;
constexpr quint16 LcdNotAlwaysOn = 1u << 11;
constexpr quint16 AlarmUserOffset = 1u << 4;
constexpr quint16 AlarmEncoded = 1u << 7;
constexpr int BeepFirmware = 0x0603;  // first firmware that beeps on alarm (version 6.03)
}  // namespace q4LcdMuHeader

// One trip of the HRL mode: the samples from firstIndex up to, not including,
// lastIndex.
struct tripStruct {
    qint32 firstIndex = 0;
    qint32 lastIndex = 0;
    double startSecs = 0;
    double stopSecs = 0;
    QDateTime start;
    QDateTime stop;
    QList<double> times;
    QList<double> temperatures;
    QList<double> humidities;
    double mkt = 0;
    qint32 recordCount = 0;
    qint32 alarmFlags = 0;
    double maxValue = 0;
    double avgValue = 0;
    double minValue = 0;
    qint32 maxIndex = -1;
    qint32 minIndex = -1;
};

namespace Ui { class MainWindow; }

class Cq4LcdMu : public CLoggerDriver
{
    Q_OBJECT

public:
    // The data file keeps at most this many annotations: its readers take a
    // count of 32 or more for none.
    static constexpr int AnnotationsInFile = 31;

    explicit Cq4LcdMu(QObject *parent);
    std::shared_ptr<CLoggerDriver> Copy(QObject *app) const override { return CopyOf(*this, app); }

    quint16 FamilyCode() const override { return LoggerType::q4LcdMu; }
    void CopyToLog(loggerStruct *logger) override { CopyQ4Lcd2Log(logger); }
    loggerTableLayout TableLayout() const override;
    QDateTime DownloadTime() const override { return m_readTime; }
    double F0Seconds() const override { return m_f0Value; }
    QString ModelName() const override;
    QString SerialNumber() const override;
    int RecordCountField() const override;
    QList<loggerTreeChannel> TreeChannels() const override;
    quint16 TreeAlarmWord() const override;
    QString LiveTemperatureText() const override { return m_cmdTempText; }
    QString LiveHumidityText() const override { return m_cmdHumText; }
    bool HrlTripsRecorded() const override;
    QList<QPair<double, double>> HrlTripSpans() const override;
    QString DescriptionText() const override;
    QString GraphText() const override { return m_noteText; }
    quint32 SensorStatus() const override;
    bool SecondChannelRange(int kind, int *low, int *high) const override;
    bool LightRange(int *low, int *high) const override;
    quint16 SecondChannelAlarmWord() const override;
    // Header fields the main window shows and sets (cq4lcdmu_windowfields.cpp).
    QString ProfileId() const override;
    void SetProfileId(const QString &id) override;
    quint8 TripModeOptions() const override;
    bool TakesGraphRangeForReport() const override { return true; }
    bool HumidityChannelPresent() const override;
    void SetReportGraphRange(bool humidity, double low, double high, const QDateTime &start,
                             const QDateTime &stop) override;

    // --- header access (little-endian numbers, texts bounded by their field) ---
    quint8 U8(int offset) const;
    quint16 U16(int offset) const;
    qint16 S16(int offset) const { return qint16(U16(offset)); }
    quint32 U32(int offset) const;
    float F32(int offset) const;
    void SetU8(int offset, quint8 value);
    void SetU16(int offset, quint16 value);
    void SetS16(int offset, qint16 value) { SetU16(offset, quint16(value)); }
    void SetU32(int offset, quint32 value);
    void SetF32(int offset, float value);
    // A NUL-terminated text field: UTF-8 when valid, else Latin-1; an erased
    // first byte (0xFF) reads as empty.
    QString Text(int offset, int fieldLength) const;
    void SetText(int offset, const QByteArray &bytes, int fieldLength);
    rtccTimeDate Clock(int offset) const;
    void SetClock(int offset, const rtccTimeDate &record);
    static QDateTime Rtcc2DateTimeControl(const rtccTimeDate &record) { return LoggerClock::Rtcc2DateTimeControl(record); }
    static rtccTimeDate DateTimeControl2Rtcc(const QDateTime &d) { return LoggerClock::DateTimeControl2Rtcc(d); }
    // fwMajor x 256 + fwMinor.
    int HeaderVersion() const { return U8(q4LcdMuHeader::fwMajor) << 8 | U8(q4LcdMuHeader::fwMinor); }
    // First byte of the record area in m_image.
    int RecordsBase() const;
    // Whether the memory image's own header recorded trips: the logger then marks
    // every word of a trip sample with bit 15, which is no part of the reading,
    // whatever trip mode the working header shows.
    bool ImageMarksTrips() const;
    // The header's mean kinetic temperature in degrees Celsius; false without one.
    bool MktValue(double *celsius) const;

    int GetNbSensor() const;
    void MeasureBatteryCapacity();
    void EraseCalibrationSettings() override;
    // --- calibration coefficients in the header ---
    bool TakesCalibration() const override { return true; }
    QString CalibrationFileId(const loggerStruct &logger, QString *sensorId) const override;
    bool WriteCalibration(const settingStruct &cal, const loggerStruct &logger) override;
    void GetProductRange(int *low, int *high) const;

    // --- volume detection and memory-file access ---
    bool SearchForLogger() override;
    bool LoadFromLogger(const QString &path) override;
    bool PatchStopTimeError();
    bool Save2Logger(const QString &path) override;
    // Header bytes a configuration writes: 512 or 1024.
    int WriteLength() const;
    bool SaveTemplate2Logger(const QByteArray &pdf, const QString &memoryPath) override;
    bool CopyPdfLogger2PC(const QString &memoryPath, const QString &destination);
    QDateTime ExtractDateTimeFromPdf(const QString &memoryPath) override;
    void Copy_Vexlo2vexloMem() override;
    bool Compare_Vexlo2VexloMem() override;
    bool CompareTemplate(const QString &memoryPath, const QByteArray &pdf) override;
    bool CheckLoggerRTC() override;
    void Save_Vexlo();
    void Restore_Vexlo();

    // --- decoding, statistics and alarms ---
    void CopyQ4Lcd2Log(loggerStruct *logger);
    void CopyAlarmQ4Lcd2Log(loggerStruct *logger);
    void ManageDescriptionName(loggerStruct *logger, const QString &name);
    bool DecodeReadings(loggerStruct *logger, bool reassessMode) override;
    void PatchValMinAvgMax(loggerStruct *logger);
    void PatchValMinAvgMaxHum(loggerStruct *logger);
    void AlarmManager(loggerStruct *logger);
    void AlarmHumManager(loggerStruct *logger);
    void ReassessAlarmAndStats(loggerStruct *logger);
    void SetReassessment();
    void RecalculateMinMax(loggerStruct *logger);
    bool SetRangeStartStop(loggerStruct *logger, const QDateTime &start, const QDateTime &stop);
    QDateTime CreateStartTimeFromVirginLogger(loggerStruct *logger);

    // --- HRL trips ---
    void ManageTripHRL();
    void SelectTripHRL(loggerStruct *logger, int unused, int index);
    void SelectFamilyTrip(loggerStruct *logger, int trip) override { SelectTripHRL(logger, 0, trip); }
    void CopyQ4Lcd2LogAfterRestoreHRL(loggerStruct *logger);
    void RecalculateMinMaxHRL(loggerStruct *logger, int index);
    QByteArray WholeHeaderWithEdits() const;
    // The part of the whole recording's stored range (wholeStart..wholeStop,
    // 0 = none) on the trip whose first sample is tripFirst (counted as the
    // stored range counts), counted from that sample; false where it holds
    // fewer than two of the trip's samples.
    static bool TripRange(int wholeStart, int wholeStop, int tripFirst, int samples, int *start, int *stop);

    // --- data file and templates ---
    bool SaveLoggerFile(const QString &path) override;
    void NoteDataFileSaved(const QString &path) override;
    bool WriteFamilyDataFile(QIODevice *out) override;
    bool LoadLoggerFile(const QString &path, bool keepWholeRecording) override;
    bool LoadDataFileBytes(const QByteArray &data, const QString &path, bool keepWholeRecording) override;
    QByteArray ReadHeader() const override { return ImageHeader(m_image); }
    // Header, records and trailer as the data file holds them.
    bool WriteDataFile(QIODevice *device);
    void LoadTemplate(const QString &path) override;
    TemplateRule::identity LoggersOwnFields() const override;

    // --- command file and live readout ---
    bool SaveCmd2Logger(const QString &path, const QString &text) override;
    bool SyncRTC(loggerStruct *logger) override;
    bool StopLogger(loggerStruct *logger);
    bool TurnOffLogger(loggerStruct *logger) override;
    // --- production test ---
    QDateTime LastReadTime() const override { return m_cmdClock; }
    bool LiveTemperature(double *celsius) const override;
    bool LiveHumidity(double *percent) const override;
    int BatteryField() const override;
    int ResetCountField() const override;
    bool SendRtdCalLogger(loggerStruct *logger, bool reference) override;
    bool SendResetRtdRefCur(loggerStruct *logger, bool reference) override;
    bool SendAdminModeLogger(loggerStruct *logger, bool on) override;
    bool SendRefreshLogger(loggerStruct *logger) override;
    // The start/stop button's command for a record's status copy; empty when the
    // logger can be neither started nor stopped.
    static QString StartStopCommand(quint32 statusFlags);
    bool ReadLoggerCMD(const QString &path) override;
    void ForgetLiveReadout() override;
    QString FormatTempToString(double celsius) const;

    // --- calibration link and sensors ---
    // Address of the calibration document and whether it is a statement of
    // accuracy; an empty URL when the serial cannot name a document.
    QUrl CalCertUrl(const QString &modelName, const QString &serial, bool *statement) const;
    // The rich-text link of the configuration tab; empty when there is none.
    QString CalCertLinkText(const QString &modelName, const QString &serial) const;
    QString GetSensorInfo() const;

    // --- new document ---
    // Defaults of a new document of the model ("q4LcdMu", "q4LcdMuH", "q4LcdMuE",
    // "q4LcdMuEL", "v4AduRiZ"); always true.
    bool PopulateNewLog(const QString &model) override;

    // --- configuration tab ---
    void UpdateControls(Ui::MainWindow *ui, loggerStruct *logger);
    QString CalculateDurationMax(int interval, int channelCount) override;
    // Record words the memory holds (u16 at byte 66).
    int RecordCapacity() const override { return U16(q4LcdMuHeader::nbRecordMax); }
    void UpdateCalCertLink(Ui::MainWindow *ui, loggerStruct *logger);
    void UpdateQualityReportLink(Ui::MainWindow *, loggerStruct *) {}
    // Seconds as the reports' duration text: three day digits, "d", hours,
    // minutes and seconds.
    QString DurationText(qint64 seconds) const;
    // The trip duration the header configures: its stop delay in record
    // words of all channels together times the sampling interval; empty
    // without a channel.
    QString ConfiguredDurationText(int channelCount) const;

    // --- configuration: encoding the tab, preparing the header, the configure
    // command's steps (cq4lcdmu_config.cpp, cq4lcdmu_tab.cpp) ---
    // The configuration tab into the header (the second argument is not used).
    void PopulateLogFromControls(Ui::MainWindow *ui, int connected);
    // Mission state and statistics reset, settings copied, calibration by
    // firmware; run once before each write.
    void PrepareLogger(loggerStruct *logger) override;
    // The measuring range of the model and its channels, and the model's
    // status bits, into the header.
    void SetModelRange();
    // The sampling interval the tab shows and counts delays with, and the one
    // a configuration gives the logger: seconds above one day are no interval
    // the logger keeps and go as 300 s.
    static quint32 LoggerInterval(quint32 seconds) { return seconds > 86400 ? 300 : seconds; }
    bool CanConfigure() const override { return true; }
    int ConfiguredByField() const override { return q4LcdMuHeader::strName1Length; }
    void SetZoneCode(quint8 code) override { SetU8(q4LcdMuHeader::zoneCode, code); }
    configureSteps ConfigureSteps() const override;
    bool HoldsPlainCalibration() const override;
    // Any interval the editor allows.
    int MinimumInterval(const loggerStruct &) const override { return 0; }
    bool SetTimerRecord(bool start, const QDateTime &when) override;
    void SetStatusBit(int bit, bool on) override;
    textField IdentityTextField(IdentityField field) const override;
    bool SetPasswordField(const QString &password) override;
    void SetTripCounters(bool maximum, quint16 value) override;
    void ClearStatementOfAccuracy() override;
    void SetStatementOfAccuracy() override;
    bool LcdMenuWord(quint16 *word) const override;
    void SetLcdMenuWord(quint16 word) override;

    // --- field table of the logger-side PDF (cq4lcdmu_pdffields.cpp) ---
    int SetTemplateSize(quint32 size) override;
    // Fills the table of page 1 (pdf) and, for a logger with a humidity page,
    // of page 2 (pdf2) from the template's bytes. A template the logger could
    // not fill in leaves the header as it was.
    bool LocateTemplateFields(const QByteArray &pdf) override;
    // One field of a working text from position from on, searched in the form
    // the interface language gives the template (hexadecimal strings with the
    // Chinese interface).
    bool ExtractPdfField(QString *text, const QString &label, quint16 *position, quint8 *length,
                         quint16 from) const;
    static QString ReplaceCharInText(const QString &text, const QString &escape, const QString &character,
                                     int limit);
    // The range of the logger's own PDF graph, edited by the LCD menu dialog.
    bool LcdPdfRange(lcdPdfRange *range) const override;
    void SetLcdPdfRange(const lcdPdfRange &range) override;

    // --- report graph of the full report (cq4lcdmu_reportgraph.cpp) ---
    // Value axis of the graph of kind 0 (temperature, display unit) or 1
    // (humidity): the measuring range when the status asks for it or there are
    // no records, else the set report range, else low..high (hundredths) when
    // low <= high, else the header's extremes; those two widened to the
    // readings of that kind of every logger of plotted.
    void CalculateGraphPdf(int kind, int low, int high, const QList<const loggerStruct *> &plotted);
    // Histogram of the samples of that kind (its report window when set).
    void CreateHistPdf(loggerStruct *logger, int kind);
    // The readings a set report range of that kind (0 temperature, 1 humidity)
    // shows, by the record's times, on that many columns; false, with window
    // untouched, while the graph shows the whole recording.
    bool RangeWindow(const loggerStruct *logger, int kind, ReportGraph::ColumnWindow *window,
                     int columns = ReportGraph::Columns) const;
    // Heights of the lowest and highest value of a column (600 columns on the
    // page's plot height; 650 columns of 362 points for the report over several
    // loggers); channel 0 temperature, 1 humidity. A column without a reading
    // gets ReportGraph::NoHeight. Returns the low height.
    int GetDataMinMaxForGraph(loggerStruct *logger, int column, int channel, int *low, int *high);
    int GetDataMinMaxForGraphMulti(loggerStruct *logger, int column, int channel, int *low, int *high);
    // Heights of the light readings of a column on the fixed 0..240 scale
    // (outputs for channel 1 only).
    int GetLightDataMinMaxForGraph(loggerStruct *logger, int column, int channel, int *low, int *high);
    // Time of tick k (0 to 12) of the graph of that kind.
    QDateTime CalculateGraphDateTime(int k, int kind);
    // The instants of the first and last reading the header's start and stop
    // clocks stand for (LoggerClock::RecordingStart and RecordingStop).
    QDateTime RecordedFirst() const;
    QDateTime RecordedLast() const;
    // The seconds a wrapped memory has overwritten since its first sample ever
    // (0 when it has not wrapped).
    quint32 LoopShift(int channels) const;
    // Height of a temperature limit (hundredths of a degree Celsius), of a value
    // in hundredths of the display unit, of a humidity limit (hundredths of a percent).
    int Val2Graph(int limit);
    int Val2GraphBookmark(int value);
    // The whole recording's samples the working header shows: a bookmark's
    // index into the whole recording is mapped through it.
    RecordCopy::ShownSamples ShownSamples() const;
    int Hum2Graph(int limit);
    // The report ranges on the preferences' PDF page: channel 0 temperature in
    // the display unit, channel 1 humidity of a humidity logger.
    bool HasReportRange(int channel) const override;
    reportRange ReportRange(int channel) const override;
    void SetReportRange(int channel, const reportRange &range) override;
    void ResetReportRange(int channel) override;
    // pdf.plotHeight and pdf.histBarMaxLength, 312 and 60 when the field table
    // was never written.
    int PlotHeight() const;
    int HistBarMaxLength() const;
    int m_graphMin = 0;   // value axis last chosen, whole display units
    int m_graphMax = 0;
    int m_graphStep = 1;
    int m_histBins[24] = {};
    QString m_histMaxText;
    QString m_histRangeText;

    // --- members ---
    // First segments of the logger-side template's graphs as the template drew
    // them: sample curve ("%d %d m\n%d %d l\n"), first histogram bar
    // ("%d %d %d %d re\n") and bookmark square ("%d %d %d %d"), of page 1 and of
    // page 2 (humidity; on a light logger's one-page template the light curve).
    QString m_curveSnippet;
    QString m_curveSnippet2;
    QString m_histBarSnippet;
    QString m_histBarSnippet2;
    QString m_bookmarkSnippet;
    QString m_bookmarkSnippet2;
    QString m_dataFilePath;
    int m_pdfSize = 0;
    QByteArray vexloMem;      // snapshot for the read-back after a configuration
    QByteArray m_headerCopy;  // whole recording while a trip or a range is shown
    QByteArray m_cutHeader;   // the working header as the graph range left it
    QByteArray m_tripsWholeHeader;  // the whole recording's header as decoded into trips
    QByteArray m_tripHeader;        // the trip's header as its selection left it
    quint8 m_keptByte290 = 0;
    // Sensor bits of the status word as the data file holds them, and as the
    // loader set them from the model name to read the records.
    quint32 m_fileSensors = 0;
    quint32 m_modelSensors = 0;
    quint32 m_fileRecordCount = 0;
    QDateTime m_fileStartTime;
    QDateTime m_fileStopTime;
    QDateTime m_readTime;
    QString m_noteText;
    QString m_durationText;
    int m_annotationCount = 0;
    QList<QString> m_annotationTexts;
    QList<double> m_annotationKeys;
    QList<double> m_annotationValues;
    QList<tripStruct> m_trips;
    QByteArray m_image;       // whole memory file or data file
    double m_f0Value = 0;
    QList<double> m_seriesTime;
    QList<double> m_seriesTemp;
    QList<double> m_seriesHum;
    QList<double> m_seriesLight;  // the whole recording's light readings
    // live readout of CMD.TXT
    QString m_cmdText;
    double m_cmdTemp = 0;
    QString m_cmdTempText;
    double m_cmdHum = 0;
    QString m_cmdHumText;
    QDateTime m_cmdClock;


    // --- documents, reassessment and graph range (cq4lcdmu_document.cpp) ---
    bool HasReassessment() const override { return true; }
    QString SavedFilePath() const override;
    void SetGraphText(const QString &text) override;
    int TripNumber() const override;
    void SetReassessmentRange(bool enabled, int start, int stop) override;
    void StoredReassessmentRange(int *start, int *stop) const override;
    void ReassessmentStartChosen(bool ticked) override;
    QDateTime RangeBase(const loggerStruct &logger) const override;
    QDateTime AnnotationBase(const loggerStruct &logger) const override;
    int RangeRecordCount() const override;
    int RangeOpenEnd() const override;
    bool ReassessmentRange(int *start, int *stop) const override;
    void ApplyStoredRange() override;
    void ReassessReadings(loggerStruct *logger) override;
    bool ReloadMemory(const QString &path) override;
    bool CutsToTimeRange() const override { return true; }
    void SaveHeader() override;
    void RestoreHeader() override;
    void CopyBookmarks(loggerStruct *logger) override;
    // Values of every channel of the whole recording, also while a trip is shown.
    quint32 WholeRecordCount() const;
    bool CutHeaderToTimeRange(loggerStruct *logger, const QDateTime &from, const QDateTime &to) override;
    void BeforeReassessmentCopy() override;
    QList<graphAnnotation> Annotations() const override;
    int AnnotationsKept() const override;
    void SetAnnotations(const QList<graphAnnotation> &annotations) override;
    bool CalibratedForStatement() const override;
    // Report-graph ranges of the PDF report, set from the graph's view: times of
    // the first and last visible record, limits in degrees Celsius (temperature)
    // and %RH (humidity). Unset until the user sets them.
    bool m_pdfTempRangeSet = false;
    QDateTime m_pdfTempStart;
    QDateTime m_pdfTempStop;
    double m_pdfTempMax = 0;
    double m_pdfTempMin = 0;
    bool m_pdfHumRangeSet = false;
    QDateTime m_pdfHumStart;
    QDateTime m_pdfHumStop;
    double m_pdfHumMax = 0;
    double m_pdfHumMin = 0;

    // --- firmware images ---
    bool UpgradeFirmware(const QString &imagePath, unsigned char generation) override;
    // Converters of the two image kinds; the ".vxf" is written beside the file.
    bool Hex2Bin(const QString &hexPath);
    bool Hex2BinPIC24(const QString &hexPath);

protected:
    void SetFamilyPointer(loggerStruct *logger) override { logger->m_q4LcdMu = this; }

private:
    struct WholeStats {
        double max1 = 0, min1 = 0, avg1 = 0, max2 = 0, min2 = 0, avg2 = 0;
        qint32 maxIndex1 = -1, minIndex1 = -1, maxIndex2 = -1, minIndex2 = -1;
        qint32 recordCount = 0;
    };
    // Keeps the header's record count and clocks as those of the whole recording.
    void RememberWholeRecording();
    // Time of the whole recording's first sample.
    QDateTime WholeStartTime(const loggerStruct &logger) const;
    // Samples of the whole recording of wordsPerSample words each.
    int WholeSamples(int wordsPerSample) const;
    // Words of the record area the image holds.
    int WordsInImage() const;
    // Image offset of a sample's first word, in the circular order of a wrapped
    // memory; -1 when it lies beyond the image.
    qint64 SamplePosition(int sample, int wordsPerSample, int first) const;
    // The model's sensor-fault mark in degrees Celsius: a first-channel value
    // at or below it is no reading and counts in no statistic, extreme or MKT.
    // Minus infinity when the logger records raw counts, which are all readings.
    double FaultMarkCelsius() const;
    // Alarm pass of one channel block over one series (hundredths).
    void EvaluateChannel(int block, const QList<double> &series, bool firstChannel);
    // Samples of a series that are samples (a one-sample recording's drawn
    // second point is none).
    qsizetype EvaluatedSamples(const QList<double> &series) const;
    void WriteHeaderStats(int block, const QList<double> &series, bool rangeTest);
    // Reads the data file's trailer; a damaged one gives no read time, no note
    // and no annotations.
    static void ReadTrailer(const QByteArray &trailer, QDateTime *readTime, QString *note, QList<QString> *texts,
                            QList<double> *keys, QList<double> *values);

    bool m_readBack = false;      // a memory read succeeded after the snapshot
    int m_writtenLength = 512;    // header bytes the snapshot's write sent to the logger
    bool m_fileLoaded = false;    // the m_file* members describe the whole recording
    bool m_dataFile = false;      // the image came from a data file, not a logger's memory
    bool m_rangeApplied = false;  // a graph range has cut the header
    bool m_storedRangeShown = false;  // the stored range has narrowed the working header
    quint16 m_shownFirst = 0;  // the stored range narrowed to, which the header's clocks and count
    quint16 m_shownLast = 0;   // describe: decoded again as it is until a moved range is applied
    bool m_loopShifted = false;   // a wrapped memory's start clock is already moved
    qint64 m_loopShiftSecs = 0;   // how far it was moved
    rtccTimeDate m_loopStartClock;  // the start clock as the logger wrote it
    bool m_singleSample = false;  // the series holds a drawn second point
    int m_recordsBase = -1;       // record area of m_image; -1: by the header version
    int m_shownTrip = -1;
    // The start of the whole recording's range while a trip is shown: kept
    // (also one at or before the trip's first reading, which the trip counts
    // as none), or chosen on the trip by its box, ticked or unticked.
    enum class TripStart { Kept, Ticked, Unticked };
    TripStart m_tripStart = TripStart::Kept;
    int m_decodedFirst = 0;       // first sample decoded (a stored reassessment start)
    int m_loopSamples = 0;        // samples of the whole wrapped memory, in storage order
    rtccTimeDate m_fileStartClock;  // clocks of the whole recording, as stored
    rtccTimeDate m_fileStopClock;
    WholeStats m_whole;
};
