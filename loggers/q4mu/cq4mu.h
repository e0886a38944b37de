// The q4Mu family driver: one object per loaded q4Mu logger (internal temperature,
// humidity and the "HT" models with a probe and an ambient sensor) or q4Mu data
// file. It keeps the logger's 784-byte header in Vexlo and the whole memory or
// file image, decodes both channels into the logger record, reads and writes the
// logger's volume and command file and the program's own data file, and fills the
// configuration tab.
//
// The .cpp is split by area: cq4mu.cpp (object and header access), cq4mu_volume.cpp
// (detection, memory file, battery), cq4mu_cmd.cpp (header and command writes,
// verify, live readout), cq4mu_decode.cpp (decoding, statistics, alarms, ranges),
// cq4mu_datafile.cpp (data file), cq4mu_newlog.cpp (new document), cq4mu_tab.cpp
// (configuration tab, the only slice that touches widgets).
#pragma once

#include "loggers/common/cloggerdriver.h"
#include "loggers/common/loggerclock.h"
#include "loggers/common/recordcopy.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QUrl>

// Byte offsets of the q4Mu header (little-endian numbers, floats IEEE single).
namespace q4MuHeader {
constexpr int Size = 784;
constexpr int marker = 0;
constexpr int loggerType = 1;
constexpr int firmwareMajor = 2;
constexpr int firmwareMinor = 3;
constexpr int currentTrip = 4;
constexpr int maxTrip = 6;
constexpr int status = 8;
constexpr int samplingInterval = 12;
constexpr int startDelay = 16;
constexpr int stopDelay = 20;          // in stored words, not seconds
constexpr int startTime = 24;
constexpr int stopTime = 32;
constexpr int mktEnergy = 40;
constexpr int startTempDelay = 44;     // minutes
constexpr int startTemp = 46;
constexpr int recStartTime = 48;
constexpr int recStopTime = 56;
constexpr int recNb = 64;              // record words, not samples
constexpr int recNbMax = 66;
constexpr int intTemp = 68;            // q4MuChannel of channel 1
constexpr int intHum = 148;            // q4MuChannel of channel 2
constexpr int reserved228 = 228;
constexpr int startButtonDelay = 230;
constexpr int language = 231;
constexpr int decimalMark = 232;
constexpr int calDate = 233;           // day, month, year - 2000
constexpr int calDueDate = 236;
constexpr int csvSeparator = 239;
constexpr int pdfSize = 240;
constexpr int modelName = 244;         constexpr int modelNameLength = 17;
constexpr int serialNumber = 261;      constexpr int serialNumberLength = 17;
constexpr int description = 278;       constexpr int descriptionLength = 33;
constexpr int password = 311;          constexpr int passwordLength = 17;
constexpr int firmwareRevision = 328;
constexpr int timeZone = 329;
constexpr int batteryVoltage = 330;    // hundredths of a volt
constexpr int configByte = 332;
constexpr int bookmarkCount = 333;
constexpr int bookmarkRecord = 334;    // 8 x u16 sample indices
constexpr int bookmarkSlots = 8;
constexpr int batteryUsage = 350;
constexpr int pdf = 352;               // q4MuPdfPage of the first page
constexpr int pdf2 = 554;
constexpr int pdfPageSize = 202;
constexpr int createdAtPos = pdf + 158;  // 510: the "File Created at:" field
constexpr int createdAtLen = pdf + 198;  // 550
constexpr int graphHeight = pdf + 8;
constexpr int barWidth = pdf + 134;
constexpr int reassessmentFlags = 756;
constexpr int reassessmentStart = 760;
constexpr int reassessmentStop = 762;
constexpr int startedBy = 764;         constexpr int startedByLength = 12;
constexpr int configDate = 776;
constexpr int batteryPercent = 782;
constexpr int RecordsStart = 1024;     // records: 16-bit words, high byte first

// Bits of the status word.
constexpr quint32 StatusRunning = 1u << 0;
constexpr quint32 StatusStartDelay = 1u << 1;
constexpr quint32 StatusStopKept = 1u << 6;    // logger state: its stop time stands
constexpr quint32 StatusFahrenheit = 1u << 8;
constexpr quint32 StatusIntTemp = 1u << 24;
constexpr quint32 StatusExtProbe = 1u << 25;
constexpr quint32 StatusHumidity = 1u << 26;
constexpr quint32 StatusOneChannel = 1u << 27;
// The empty-recording mark of the 16-bit MKT field (no samples, no value).
constexpr qint16 NoMktValue = -32768;

// Report graph: the fixed-scale status bit and the field-table entries the full report's graph reads.
constexpr quint32 StatusPdfRangeFull = 1u << 9;        // value axis over channel 1's measuring range
constexpr int reportGraphCurveX = pdf + 4;             // 356: left edge of page 1's plot
constexpr int reportGraphBookmarkSide = pdf + 193;     // 545: bookmark marker side of page 1 (byte)
constexpr int reportGraph2CurveX = pdf2 + 4;           // 558
constexpr int reportGraph2BookmarkSide = pdf2 + 193;   // 747
}  // namespace q4MuHeader

// Offsets inside one 80-byte channel record.
namespace q4MuChannel {
constexpr int Size = 80;
constexpr int sensorBits = 0;
constexpr int lastValue = 4;
constexpr int rangeLow = 6;
constexpr int rangeHigh = 8;
constexpr int minValue = 10;
constexpr int avgValue = 12;
constexpr int maxValue = 14;
constexpr int mkt = 16;
constexpr int alarmLimit = 18;    // 4 x i16 HH, H, L, LL
constexpr int alarmDelay = 26;    // 4 x u16
constexpr int alarmTotal = 34;    // 4 x u16
constexpr int alarmCounter = 42;  // 4 x u16
constexpr int alarmFlags = 50;
constexpr int calibCoef = 52;     // 7 x float
constexpr quint16 AlarmReachedMask = 0x0F00;
constexpr quint16 AlarmStatementOfAccuracy = 1u << 5;
constexpr quint16 AlarmRawData = 1u << 14;
}  // namespace q4MuChannel

namespace Ui { class MainWindow; }

class Cq4Mu : public CLoggerDriver
{
    Q_OBJECT

public:
    explicit Cq4Mu(QObject *parent);
    std::shared_ptr<CLoggerDriver> Copy(QObject *app) const override { return CopyOf(*this, app); }

    // Record layouts of the memory, chosen from the status word, the model and the
    // firmware generation.
    enum class Layout { A, B, C, D, E, F };
    // Word rules of the record words.
    enum class WordRule { T14, U, S15, M15 };

    quint16 FamilyCode() const override { return LoggerType::q4Mu; }
    void CopyToLog(loggerStruct *logger) override { CopyQ4Mu2Log(logger); }
    bool HoldsProgressInBatch() const override { return true; }
    QString ModelName() const override;
    QString SerialNumber() const override;
    int RecordCountField() const override;
    QList<loggerTreeChannel> TreeChannels() const override;
    quint16 TreeAlarmWord() const override;
    QString LiveTemperatureText() const override { return m_liveTempText; }
    QString LiveHumidityText() const override { return m_liveHumText; }
    loggerTableLayout TableLayout() const override;
    QDateTime DownloadTime() const override { return m_readTime; }
    double F0Seconds() const override { return m_f0; }
    QString DescriptionText() const override;
    QString GraphText() const override { return m_graphText; }
    quint32 SensorStatus() const override;
    bool AmbientSensor() const override;
    bool SecondChannelRange(int kind, int *low, int *high) const override;
    quint16 SecondChannelAlarmWord() const override;

    // --- clock records and duration editors ---
    static QDateTime Rtcc2DateTimeControl(q4MuRtccTimeDate record);
    static q4MuRtccTimeDate DateTimeControl2Rtcc(const QDateTime &dateTime);
    static QDateTime Sec2TimeControl(qint64 seconds);
    static qint64 DateTimeControl2Sec(const QDateTime &duration);

    // --- header access (little-endian, never outside the header) ---
    quint8 U8(int offset) const;
    quint16 U16(int offset) const;
    qint16 S16(int offset) const { return qint16(U16(offset)); }
    quint32 U32(int offset) const;
    void SetU8(int offset, quint8 value);
    void SetU16(int offset, quint16 value);
    void SetS16(int offset, qint16 value) { SetU16(offset, quint16(value)); }
    void SetU32(int offset, quint32 value);
    // A text field up to its first zero byte, never past the field: UTF-8 when the
    // bytes are valid UTF-8, else Latin-1.
    QString Text(int offset, int fieldLength) const;
    q4MuRtccTimeDate Clock(int offset) const;
    void SetClock(int offset, const q4MuRtccTimeDate &record);
    // Offset of a field of channel 0 (intTemp) or 1 (intHum).
    static int Ch(int channel, int field) { return (channel == 0 ? q4MuHeader::intTemp : q4MuHeader::intHum) + field; }

    // --- model rules ---
    static bool IsHtModel(const QString &modelName);
    bool IsNewerGeneration(const QString &modelName) const;
    // 16-bit words per sample from the status word (0 when no layout bit is set).
    int WordsPerSample() const;
    // Channels per sample by the sensors fitted; the reassessment counts with it.
    int ChannelCount(const QString &modelName) const;
    Layout RecordLayout(const QString &modelName) const;
    static double DecodeWord(quint16 word, WordRule rule, bool raw);

    // --- volume detection and memory file ---
    bool SearchForLogger() override;
    bool LoadFromLogger(const QString &path) override;
    // A missing stop clock from the start clock, the count and the read time.
    void PatchStopTimeError(const QDateTime &readTime);
    quint16 PatchRecNbError(int count);
    void MeasureBatteryCapacity();
    QDateTime ExtractDateTimeFromPdf(const QString &memoryPath) override;

    // --- commands, clock and write-verify ---
    bool Save2Logger(const QString &path);
    bool SaveCmd2Logger(const QString &path, const QString &line);
    bool SyncRTC(loggerStruct *logger);
    bool StopLogger(loggerStruct *logger);
    bool TurnOffLogger(loggerStruct *logger);
    // --- production test ---
    QDateTime LastReadTime() const override { return m_loggerClock; }
    bool LiveTemperature(double *celsius) const override;
    bool LiveHumidity(double *percent) const override;
    int BatteryField() const override;
    int ResetCountField() const override;
    void Copy_Vexlo2vexloMem();
    bool Compare_Vexlo2VexloMem(int length);
    bool CheckLoggerRTC();
    bool ReadLoggerCMD(const QString &path) override;
    void ForgetLiveReadout() override;
    QString FormatTempToString(double celsius) const;

    // --- decoding, statistics and alarms ---
    void CopyQ4Mu2Log(loggerStruct *logger);
    bool DecodeReadings(loggerStruct *logger, bool raw) override;
    void AlarmManager(loggerStruct *logger);
    void AlarmHumManager(loggerStruct *logger);
    void ReassessAlarmAndStats(loggerStruct *logger);
    void SetReassessment();
    bool SetRangeStartStop(loggerStruct *logger, const QDateTime &from, const QDateTime &to);
    void RecalculateMinMax(loggerStruct *logger);
    void Save_Vexlo();
    void Restore_Vexlo();
    QDateTime CreateStartTimeFromVirginLogger(loggerStruct *logger);

    // --- data file ---
    bool SaveLoggerFile(const QString &path) override;
    void NoteDataFileSaved(const QString &path) override;
    bool WriteFamilyDataFile(QIODevice *out) override;
    bool LoadLoggerFile(const QString &path, bool raw) override;
    bool LoadDataFileBytes(const QByteArray &data, const QString &path, bool raw) override;
    QByteArray ReadHeader() const override { return ImageHeader(m_image); }
    // Header, fill, records and trailer as the data file holds them.
    bool WriteDataFile(QIODevice *device);

    // --- new document ---
    // Defaults of a new document of the model ("q4", "q4Mu", "q4MuH", "q4MuV5",
    // "q4MuHV5"); always true.
    bool PopulateNewLog(const QString &model) override;

    // --- configuration tab ---
    void UpdateControls(Ui::MainWindow *ui, loggerStruct *logger);
    QString CalculateDurationMax(int interval, int channelCount) override;
    // Record words the memory holds (u16 at byte 66).
    int RecordCapacity() const override { return U16(q4MuHeader::recNbMax); }
    QString GetSensorInfo() const;
    void UpdateCalCertLink(Ui::MainWindow *ui, loggerStruct *logger);

    // --- members ---
    QString m_savedFilePath;
    int m_pdfSize = 0;
    QString pdfGraphBegining, pdfGraphBegining2, pdfGraphBar, pdfGraphBar2, pdfGraphSquare, pdfGraphSquare2;
    QByteArray vexloMem;        // snapshot for the read-back after a configuration
    QByteArray m_vexloBackup;   // whole-recording header while a graph range is applied
    QByteArray m_cutHeader;     // the working header as the graph range left it
    int m_graphMin = 0;
    int m_graphMax = 0;
    int m_graphStep = 0;
    QDateTime m_pdfGraph1From, m_pdfGraph1To, m_pdfGraph2From, m_pdfGraph2To;
    double m_pdfGraph1Top = 0, m_pdfGraph1Bottom = 0, m_pdfGraph2Top = 0, m_pdfGraph2Bottom = 0;
    bool m_pdfGraph1UseRange = false;
    bool m_pdfGraph2UseRange = false;
    double m_liveTemp = 0;
    double m_liveHum = 0;
    QString m_liveTempText;
    QString m_liveHumText;
    QDateTime m_loggerClock;
    quint16 m_fileRecNb = 0;     // the whole recording's record words
    QDateTime m_fileStartTime;
    QDateTime m_fileStopTime;
    QDateTime m_readTime;
    QString m_graphText;
    bool m_alarmRecalcRequest = false;
    QByteArray m_image;          // whole memory file or data file
    int m_histBins[24] = {};
    QString m_histMaxText;
    QString m_histRangeText;
    QString m_cmdText;
    QString m_tripDurationText;
    // The trip duration the header configures: its stop delay in record words
    // of all channels together times the sampling interval; empty without a
    // channel.
    QString ConfiguredDurationText(int channelCount) const;
    double m_f0 = 0;


    // --- configuration (cq4mu_config.cpp; the tab slice in cq4mu_tab.cpp) ---
    // The configuration tab into the header (the second argument is not used).
    void PopulateLogFromControls(Ui::MainWindow *ui, int connected);
    void UpdateQualityReportLink(Ui::MainWindow *ui, loggerStruct *logger);
    // Address of the calibration document of the header's model and serial;
    // *statement tells a statement of accuracy from a calibration report. Empty
    // for a serial the server cannot name a document by.
    QUrl CalCertUrl(bool *statement) const;
    // Address of the quality report of ownSerial, its year from the header's serial.
    QUrl QualityReportUrl(const QString &ownSerial) const;
    // The configuration of a q4Mu data file; the logger's identity, calibration and
    // battery stay, and so do its records. A file that cannot be read changes nothing.
    void LoadTemplate(const QString &path) override;
    TemplateRule::identity LoggersOwnFields() const override;
    // Mission state and statistics reset, settings copied, default calibration of
    // old firmware; run once before each write.
    void PrepareLogger(loggerStruct *logger) override;
    void EraseCalibrationSettings() override;
    // --- calibration coefficients in the header ---
    bool TakesCalibration() const override { return true; }
    QString CalibrationFileId(const loggerStruct &logger, QString *sensorId) const override;
    bool WriteCalibration(const settingStruct &cal, const loggerStruct &logger) override;
    bool CanConfigure() const override { return true; }
    int ConfiguredByField() const override { return q4MuHeader::startedByLength; }
    void SetZoneCode(quint8 code) override { SetU8(q4MuHeader::timeZone, code); }
    void SetRawDataBits(bool rawData, bool extBrute) override;
    configureSteps ConfigureSteps() const override;
    // The read-back over the whole header.
    bool Compare_Vexlo2VexloMem() override { return Compare_Vexlo2VexloMem(q4MuHeader::Size); }
    int MinimumInterval(const loggerStruct &logger) const override;
    bool SetTimerRecord(bool start, const QDateTime &when) override;
    void SetStatusBit(int bit, bool on) override;
    textField IdentityTextField(IdentityField field) const override;
    bool SetPasswordField(const QString &password) override;
    void SetTripCounters(bool maximum, quint16 value) override;
    void ClearStatementOfAccuracy() override;
    void SetStatementOfAccuracy() override;

    // --- field table of the logger-side PDF and its transfer (cq4mu_pdffields.cpp) ---
    // The logger template's second page: none, the humidity channel's, or the
    // ambient sensor's of an HT model with its probe fitted (before humidity).
    enum class SecondPageKind { None, Humidity, Ambient };
    SecondPageKind SecondPage() const;
    int SetTemplateSize(quint32 size) override;
    // Fills the table of page 1 (pdf) and, with a second page, of page 2 (pdf2)
    // from the template's bytes and the graph keys. A
    // label, mark, key or alarm line missing, a width 0 or a template past 64 KiB
    // leaves the header as it was: false with ErrorText().
    bool LocateTemplateFields(const QByteArray &pdf) override;
    // The template written in place over the PDF beside the memory file (".VXL"
    // or ".RVL"), read back; false with ErrorText() when it did not get there.
    bool SaveTemplate2Logger(const QByteArray &pdf, const QString &memoryPath) override;
    // The PDF beside the memory file starts with the template's bytes.
    bool CompareTemplate(const QString &memoryPath, const QByteArray &pdf) override;
    // Copies the PDF beside the memory file to destination; false with ErrorText().
    bool CopyPdfLogger2PC(const QString &memoryPath, const QString &destination);

    // --- report graph (cq4mu_reportgraph.cpp) ---
    // Value axis of channel 0 (temperature or probe, display unit, 12
    // divisions) or 1 (humidity in percent, 10 divisions; the ambient
    // temperature of an HT model like channel 0): the fixed scale (status bit 9)
    // or no records give the measuring range (a humidity channel's own), else
    // the set report range, else the recorded extremes and the channel's
    // readings in logger (may be null).
    void CalculateGraphPdf(int channel, const loggerStruct *logger);
    // Histogram of the channel's first records-per-channel readings on that axis.
    void CreateHistPdf(loggerStruct *logger, int channel);
    // Heights of the lowest and highest reading of a column (0 to 599) on the
    // page's plot height; a column without a reading, or a recording with fewer
    // records than channels, gets ReportGraph::NoHeight. Other channels write nothing.
    void GetDataMinMaxForGraph(loggerStruct *logger, int column, int channel, int *yMin, int *yMax);
    // Time of tick k (0 to 12) between the first and the last record's clocks.
    QDateTime CalculateGraphDateTime(int k);
    // The instants of the first and last reading the header's start and stop
    // clocks stand for (LoggerClock::RecordingStart and RecordingStop).
    QDateTime RecordedFirst() const;
    QDateTime RecordedLast() const;
    // Heights of an alarm limit (hundredths of a degree Celsius), of a reading
    // (hundredths of the display unit) and of a humidity limit (hundredths of a
    // percent, on the humidity page's plot 2 points lower).
    int Val2Graph(int limit);
    int Val2GraphBookmark(int value);
    // The whole recording's samples the working header shows: a bookmark's
    // index into the whole recording is mapped through it.
    RecordCopy::ShownSamples ShownSamples() const;
    int Hum2Graph(int limit);
    // The report ranges on the preferences' PDF page: channel 0 in the display
    // unit (kept in degrees Celsius), channel 1 the humidity in percent.
    bool HasReportRange(int channel) const override;
    reportRange ReportRange(int channel) const override;
    void SetReportRange(int channel, const reportRange &range) override;
    void ResetReportRange(int channel) override;
    // The field table's plot height and longest histogram bar; 312 and 60 when
    // the table was never written.
    int PlotHeight() const;
    int HistBarMaxLength() const;
    // Channel 1 is a humidity channel (not the ambient temperature of an HT model).
    bool HumidityGraph(int channel) const;

    // --- documents, reassessment and graph range (cq4mu_document.cpp) ---
    bool HasReassessment() const override { return true; }
    QString SavedFilePath() const override;
    void SetGraphText(const QString &text) override;
    int TripNumber() const override;
    void SetReassessmentRange(bool enabled, int start, int stop) override;
    void StoredReassessmentRange(int *start, int *stop) const override;
    QDateTime RangeBase(const loggerStruct &logger) const override;
    int RangeRecordCount() const override;
    bool ReassessmentRange(int *start, int *stop) const override;
    void ApplyStoredRange() override;
    void ReassessReadings(loggerStruct *logger) override;
    bool ReloadMemory(const QString &path) override;
    bool CutsToTimeRange() const override { return true; }
    void SaveHeader() override;
    void RestoreHeader() override;
    void CopyBookmarks(loggerStruct *logger) override;
    bool CutHeaderToTimeRange(loggerStruct *logger, const QDateTime &from, const QDateTime &to) override;

public:
    bool StatementOfAccuracyRequested() const override;

    // --- firmware images ---
    bool UpgradeFirmware(const QString &imagePath, unsigned char generation) override;
    // Converters of the two image kinds; the ".vxf" is written beside the file.
    bool Hex2Bin(const QString &hexPath);
    bool Hex2BinPIC32(const QString &hexPath);

protected:
    void SetFamilyPointer(loggerStruct *logger) override { logger->m_q4Mu = this; }

private:
    // Takes the header's count and clocks as those of the whole recording.
    void RememberWholeRecording();
    // Time of the whole recording's first sample.
    QDateTime WholeStartTime(const loggerStruct &logger) const;
    // Record words of the whole recording present in the image (never the trailer).
    int RecordWordsPresent() const;
    quint16 RecordWord(int index) const;
    // Samples the series hold, without the copied point of a one-sample recording.
    int SamplesIn(const QList<double> &series) const;
    // Re-evaluates one channel's alarm levels from the series; stateCarries: each
    // level's state outlives the sample, as the logger keeps it for channel 2.
    void EvaluateChannel(int channel, const QList<double> &series, bool temperature, bool stateCarries);
    bool RangeFitsRecording() const;
    void ClearStoredRange();

    q4MuRtccTimeDate m_fileStartClock;
    q4MuRtccTimeDate m_fileStopClock;
    int m_recordWords = -1;      // words of the recording in a data file; -1: the whole image
    bool m_rangeApplied = false;      // a graph range has cut the header (m_vexloBackup holds the whole)
    bool m_storedRangeShown = false;  // the stored range has narrowed the working header
    quint16 m_shownFirst = 0;  // the stored range narrowed to, which the header's clocks and count
    quint16 m_shownLast = 0;   // describe: decoded again as it is until a moved range is applied
    bool m_copiedPoint = false;  // the series end with the copy of a single sample
    bool m_readBack = false;     // a read-back succeeded since the last snapshot
};
