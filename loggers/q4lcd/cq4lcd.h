// The q4Lcd family driver: one object per loaded q4Lcd logger or data file. It keeps
// the logger's 512-byte memory header and the whole memory or file image, decodes
// them into the logger record, reads and writes the logger's volume, the command
// file and the program's own data file, and fills the configuration tab.
//
// The .cpp is split by area: cq4lcd.cpp (object and header access),
// cq4lcd_volume.cpp (detection and volume files), cq4lcd_decode.cpp (decoding,
// statistics, alarms, ranges), cq4lcd_datafile.cpp (data file), cq4lcd_cmd.cpp
// (command file and live readout), cq4lcd_tab.cpp (configuration tab, the only
// slice that touches widgets).
#pragma once

#include "loggers/common/cloggerdriver.h"
#include "loggers/common/headercommon.h"
#include "loggers/common/loggerclock.h"
#include "loggers/common/recordcopy.h"
#include "loggers/common/reportgraph.h"
#include "loggers/common/reportrange.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QObject>
#include <QString>
#include <QStringList>

// Byte offsets of the q4Lcd memory header (little-endian numbers unless noted).
namespace q4LcdHeader {
constexpr int Size = 512;
using namespace loggerHeaderCommon;  // bytes 0 to 67
constexpr int sensorKind = 68;
constexpr int lastValue = 72;
constexpr int rangeLow = 74;
constexpr int rangeHigh = 76;
constexpr int minValue = 78;
constexpr int avgValue = 80;
constexpr int maxValue = 82;
constexpr int mktValue = 84;
constexpr int alarmLimit = 86;    // 4 x s16: HH, H, L, LL
constexpr int alarmDelay = 94;    // 4 x u16
constexpr int alarmTotal = 102;   // 4 x u16
constexpr int alarmCounter = 110; // 4 x u16
constexpr int alarmFlags = 118;
constexpr int calibCoef = 120;    // 7 x float
constexpr int lcdMenu = 148;
constexpr int startButtonDelay = 150;
constexpr int language = 151;
constexpr int decimalMark = 152;
constexpr int calDate = 153;      // day, month, year - 2000
constexpr int calDue = 156;
constexpr int csvSeparator = 159;
constexpr int pdfSize = 160;
constexpr int strModel = 164;             constexpr int strModelLength = 17;
constexpr int strSerial = 181;            constexpr int strSerialLength = 17;
constexpr int strDeviceDescription = 198; constexpr int strDeviceDescriptionLength = 33;
constexpr int strPassword = 231;          constexpr int strPasswordLength = 17;
constexpr int confUser = 248;             constexpr int confUserLength = 11;
constexpr int confDate = 259;
constexpr int reassessmentFlags = 276;
constexpr int reassessmentStart = 280;
constexpr int reassessmentEnd = 282;
constexpr int fwRevision = 286;
constexpr int zoneCode = 287;
constexpr int vBatt = 288;
constexpr int bookmarkCount = 291;
constexpr int bookmarkRecord = 292;      // 8 x u16
constexpr int pdfTable = 310;
constexpr int graphStartPos = 310;
constexpr int plotHeight = 318;
constexpr int histBarMaxLength = 444;
constexpr int createdAtPos = 468;        // pdf: the "File Created at:" field
constexpr int createdAtLen = 508;
constexpr int RecordsStart = 512;        // records: big-endian 16-bit words

// Bits of the status word.
constexpr quint32 StatusRecording = 1u << 0;
constexpr quint32 StatusReportOverRange = 1u << 9;
constexpr quint32 StatusIntTemp = 1u << 24;
constexpr quint32 StatusExtTemp = 1u << 25;
constexpr quint32 StatusHumidity = 1u << 26;
// Bits of the alarm word.
constexpr quint16 AlarmRawData = 1u << 14;
constexpr quint16 AlarmReachedMask = 0x0F00;
// Bit 0 of the reassessment word: a reassessment range is stored.
constexpr quint32 flagReassessmentEnable = 1u;
// The header's signed 16-bit MKT field holds this when there is no value (an
// empty recording has no mean kinetic temperature).
constexpr qint16 NoMktValue = -32768;
}  // namespace q4LcdHeader

namespace Ui { class MainWindow; }

class Cq4Lcd : public CLoggerDriver, public FirstChannelReportRange
{
    Q_OBJECT

public:
    explicit Cq4Lcd(QObject *parent);
    std::shared_ptr<CLoggerDriver> Copy(QObject *app) const override { return CopyOf(*this, app); }

    quint16 FamilyCode() const override { return LoggerType::q4Lcd; }
    void CopyToLog(loggerStruct *logger) override { CopyQ4Lcd2Log(logger); }
    QString ModelName() const override;
    QString SerialNumber() const override;
    int RecordCountField() const override;
    QList<loggerTreeChannel> TreeChannels() const override;
    QString LiveTemperatureText() const override { return m_cmdValueText; }
    QString DescriptionText() const override;
    QString GraphText() const override { return m_noteText; }
    quint32 SensorStatus() const override;
    bool ReassessmentRange(int *start, int *stop) const override;
    loggerTableLayout TableLayout() const override;
    QDateTime DownloadTime() const override { return m_readTime; }

    // --- clock records and duration editors (shared by every family) ---
    static QDateTime Rtcc2DateTimeControl(q4LcdRtccTimeDate record);
    static q4LcdRtccTimeDate DateTimeControl2Rtcc(const QDateTime &dateTime);
    static QDateTime Sec2TimeControl(qint64 seconds);
    static qint64 DateTimeControl2Sec(const QDateTime &duration);

    // --- header access (little-endian numbers, texts bounded by their field) ---
    quint8 U8(int offset) const;
    quint16 U16(int offset) const;
    qint16 S16(int offset) const { return qint16(U16(offset)); }
    quint32 U32(int offset) const;
    void SetU8(int offset, quint8 value);
    void SetU16(int offset, quint16 value);
    void SetS16(int offset, qint16 value) { SetU16(offset, quint16(value)); }
    void SetU32(int offset, quint32 value);
    // The C string of a header text field, never read past the field.
    QString Text(int offset, int fieldLength) const;
    q4LcdRtccTimeDate Clock(int offset) const;
    void SetClock(int offset, const q4LcdRtccTimeDate &record);
    // The header's mean kinetic temperature in degrees Celsius; false when it
    // holds no value.
    bool MktValue(double *celsius) const;
    bool IsSignedSampleModel(const QString &modelName) const;

    // --- volume detection and memory-file access ---
    bool SearchForLogger() override;
    bool LoadFromLogger(const QString &path) override;
    bool Save2Logger(const QString &path) override;
    bool SaveTemplate2Logger(const QByteArray &pdf, const QString &memoryPath) override;
    bool CopyPdfLogger2PC(const QString &memoryPath, const QString &destination);
    QDateTime ExtractDateTimeFromPdf(const QString &memoryPath) override;
    void Copy_Vexlo2vexloMem() override;
    bool Compare_Vexlo2VexloMem() override;
    bool CompareTemplate(const QString &memoryPath, const QByteArray &pdf) override;

    // --- decoding, statistics and alarms ---
    void CopyQ4Lcd2Log(loggerStruct *logger);
    // The defaults of a new configuration file (one model: the text is ignored).
    void PopulateNewLog();
    bool PopulateNewLog(const QString &) override { PopulateNewLog(); return true; }
    bool DecodeReadings(loggerStruct *logger, bool raw) override;
    quint32 AlarmManager(loggerStruct *logger);
    quint32 ReassessAlarmAndStats(loggerStruct *logger);
    void SetReassessment();
    bool SetRangeStartStop(loggerStruct *logger, const QDateTime &from, const QDateTime &to);
    // A header read from a logger is remembered whole before a range narrows it
    // (m_file* then describe the whole recording); a data file's already is.
    void RememberWholeRecording();
    void RecalculateMinMax(loggerStruct *logger);
    void Save_Vexlo();
    void Restore_Vexlo();
    QDateTime CreateStartTimeFromVirginLogger(loggerStruct *logger);
    // Value of one 16-bit record word in degrees Celsius (raw mode: the word).
    static double DecodeRecord(quint16 word, bool rawData, bool signedModel);

    // --- data file ---
    bool SaveLoggerFile(const QString &path) override;
    void NoteDataFileSaved(const QString &path) override;
    bool WriteFamilyDataFile(QIODevice *out) override;
    bool LoadLoggerFile(const QString &path, bool raw) override;
    bool LoadDataFileBytes(const QByteArray &data, const QString &path, bool raw) override;
    QByteArray ReadHeader() const override { return ImageHeader(m_image); }
    // Header, records and trailer as the data file holds them.
    bool WriteDataFile(QIODevice *device);

    // --- command file and live readout ---
    // "CMD.TXT" in the folder of path; a bare name resolves against the folder of
    // the memory file, never against the working folder.
    bool SaveCmd2Logger(const QString &path, const QString &text) override;
    bool SyncRTC(loggerStruct *logger) override;
    bool StopLogger(loggerStruct *logger);
    bool TurnOffLogger(loggerStruct *logger) override;
    bool ReadLoggerCMD(const QString &path) override;
    void ForgetLiveReadout() override;
    QString FormatTempToString(double celsius) const;
    bool CheckLoggerRTC() override;
    static QString SetClockCommand(const QDateTime &wallClock);
    // --- production test ---
    QDateTime LastReadTime() const override { return m_cmdClock; }
    bool LiveTemperature(double *celsius) const override;
    int ResetCountField() const override;

    // --- report graph of the full report (600 columns, plot height at header 318) ---
    // The axis holds the readings of logger (may be null) as well.
    void CalculateGraphPdf(const loggerStruct *logger);
    // The histogram counts the report range's readings when one is set.
    void CreateHistPdf(loggerStruct *logger);
    // ReportGraph::NoHeight twice for a column without a reading.
    void GetDataMinMaxForGraph(loggerStruct *logger, int column, int *lowest, int *highest);
    QDateTime CalculateGraphDateTime(int division);
    // The instants of the first and last reading the header's start and stop
    // clocks stand for (LoggerClock::RecordingStart and RecordingStop).
    QDateTime RecordedFirst() const;
    QDateTime RecordedLast() const;
    int Val2Graph(int limit);
    int Val2GraphBookmark(int value);
    // The whole recording's samples the working header shows: a bookmark's
    // index into the whole recording is mapped through it.
    RecordCopy::ShownSamples ShownSamples() const;
    // Plot height and longest histogram bar in points, as the header's PDF
    // field table holds them (blank fields are the template's 312 and 60).
    int PlotHeight() const;
    int HistBarMaxLength() const;
    // Report range of the PDF graph (channel 0 only).
    bool HasReportRange(int channel) const override { return channel == 0; }
    reportRange ReportRange(int channel) const override { return RangeOf(channel, Celsius()); }
    void SetReportRange(int channel, const reportRange &range) override
    {
        TakeRange(channel, range, Celsius());
    }
    void ResetReportRange(int channel) override;

    // --- configuration tab ---
    void UpdateControls(Ui::MainWindow *ui, loggerStruct *logger);
    QString CalculateDurationMax(int interval, int channelCount) override;
    void UpdateCalCertLink(Ui::MainWindow *ui, loggerStruct *logger);
    void UpdateQualityReportLink(Ui::MainWindow *ui, loggerStruct *logger);

    // --- configuration encoding ---
    void PopulateLogFromControls(Ui::MainWindow *ui, int connected);
    void PrepareLogger(loggerStruct *logger) override;
    // Models measuring down to -100 degrees C (the others from -40).
    static bool WideRangeModel(const QString &model);
    void LoadTemplate(const QString &path) override;
    TemplateRule::identity LoggersOwnFields() const override;
    void EraseCalibrationSettings() override;
    // --- calibration coefficients in the header ---
    bool TakesCalibration() const override { return true; }
    QString CalibrationFileId(const loggerStruct &logger, QString *sensorId) const override;
    bool WriteCalibration(const settingStruct &cal, const loggerStruct &logger) override;
    bool CanConfigure() const override { return true; }
    int ConfiguredByField() const override { return q4LcdHeader::confUserLength; }
    void SetZoneCode(quint8 code) override { SetU8(q4LcdHeader::zoneCode, code); }
    int MinimumInterval(const loggerStruct &) const override { return 60; }
    int RecordCapacity() const override { return U16(q4LcdHeader::nbRecordMax); }
    bool SetTimerRecord(bool start, const QDateTime &when) override;
    void SetStatusBit(int bit, bool on) override;
    textField IdentityTextField(IdentityField field) const override;
    bool SetPasswordField(const QString &password) override;
    void SetTripCounters(bool maximum, quint16 value) override;
    void ClearStatementOfAccuracy() override;
    void SetStatementOfAccuracy() override;
    bool LcdMenuWord(quint16 *word) const override;
    void SetLcdMenuWord(quint16 word) override;
    // Writes text into the NUL-terminated field of fieldLength bytes at offset as
    // UTF-8, cut on a character boundary so that the zero byte fits; the rest of
    // the field is zero. Returns the text stored.
    QString SetText(int offset, int fieldLength, const QString &text);
    // Alarm limit or start temperature of a spin-box value in the display unit:
    // hundredths of a degree Celsius, rounded to the nearest and held in 16 bits.
    static qint16 EncodeTemperature(double value, bool celsius);

    // --- logger-side PDF field table ---
    int SetTemplateSize(quint32 size) override;
    bool LocateTemplateFields(const QByteArray &pdf) override;
    static bool ExtractPdfField(QString *text, const QString &key, quint16 *position, quint8 *length);
    static QString ReplaceCharInText(const QString &text, const QString &from, const QString &to, int limit);
    // Label texts of the table in search order, translated; "Trips Remaining:"
    // only with a limited trip count.
    QStringList PdfFieldLabels() const;

    // --- members ---
    quint32 m_pdfSize = 0;
    QString m_dataFilePath;
    // PDF field search (logger-side template)
    QStringList m_pdfLabels;
    QString m_curveSnippet;
    QString m_histBarSnippet;
    QString m_bookmarkSnippet;
    QByteArray vexloMem;     // snapshot for the read-back after a configuration
    QByteArray m_headerCopy; // backup while a graph range is applied (empty before the first)
    QByteArray m_cutHeader;  // the working header as the graph range left it
    // report graph
    int m_graphMin = 0;
    int m_graphMax = 0;
    int m_graphStep = 0;
    int m_histBins[24] = {};
    QString m_histMaxText;
    QString m_histRangeText;
    // data file as loaded
    quint32 m_fileRecordCount = 0;
    QDateTime m_fileStartTime;
    QDateTime m_fileStopTime;
    QDateTime m_readTime;
    QString m_noteText;
    QByteArray m_image;      // whole memory file or data file
    // live readout
    double m_cmdValue = 0;
    QString m_cmdValueText;
    QDateTime m_cmdClock;
    QString m_cmdText;
    QString m_durationText;
    // The configured duration text of the reports: three day digits, "d", hours,
    // minutes and seconds, from a number of seconds.
    QString DurationText(qint64 seconds) const;
    // The trip duration the header configures: its stop delay in records
    // times the sampling interval.
    QString ConfiguredDurationText() const;


    // --- documents, reassessment and graph range (cq4lcd_document.cpp) ---
    bool HasReassessment() const override { return true; }
    QString SavedFilePath() const override;
    void SetGraphText(const QString &text) override;
    int TripNumber() const override;
    void SetReassessmentRange(bool enabled, int start, int stop) override;
    void StoredReassessmentRange(int *start, int *stop) const override;
    QDateTime RangeBase(const loggerStruct &logger) const override;
    int RangeRecordCount() const override;
    void ApplyStoredRange() override;
    void ReassessReadings(loggerStruct *logger) override;
    bool ReloadMemory(const QString &path) override;
    bool CutsToTimeRange() const override { return true; }
    void SaveHeader() override;
    void RestoreHeader() override;
    void CopyBookmarks(loggerStruct *logger) override;
    bool CutHeaderToTimeRange(loggerStruct *logger, const QDateTime &from, const QDateTime &to) override;

    // --- firmware images ---
    bool UpgradeFirmware(const QString &imagePath, unsigned char generation) override;
    // Converters of the two image kinds; the ".vxf" is written beside the file.
    bool Hex2Bin(const QString &hexPath);
    bool Hex2BinPIC24(const QString &hexPath);

protected:
    void SetFamilyPointer(loggerStruct *logger) override { logger->m_q4Lcd = this; }

private:
    // First record index decoded from the image (a stored reassessment start).
    int FirstRecord() const;
    // Time of the whole recording's first sample.
    QDateTime WholeStartTime(const loggerStruct &logger) const;
    // Records present in the image after the header.
    int RecordsInImage() const;

    // The settings' Celsius mode.
    bool Celsius() const;
    ReportGraph::Scale GraphScale() const;
    // The screen graph's time window of the graph being drawn.
    ReportGraph::ColumnWindow m_columnWindow;
    const void *m_columnWindowKey = nullptr;
    qsizetype m_columnWindowSize = -1;
    QDateTime m_columnWindowStart;
    QDateTime m_columnWindowEnd;

    bool m_rangeApplied = false;  // a graph range has cut the header (m_headerCopy holds the whole)
    bool m_storedRangeShown = false;  // the stored range has narrowed the working header
    quint16 m_shownFirst = 0;  // the stored range narrowed to, which the header's clocks and count
    quint16 m_shownLast = 0;   // describe: decoded again as it is until a moved range is applied
    bool m_fileLoaded = false;  // the m_file* members describe the whole recording
    bool m_readBack = false;    // a memory read succeeded after the read-back snapshot
    q4LcdRtccTimeDate m_fileStartClock;
    q4LcdRtccTimeDate m_fileStopClock;
};
