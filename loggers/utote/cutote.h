// The uTote family driver: one object per loaded uTote box logger (internal sensor
// and external probe) or data file. It keeps the logger's 796-byte configuration
// block and the whole memory or file image, decodes them into the logger record,
// reads and writes the logger's volume and its command file and the program's own
// data file, and fills the configuration tab.
//
// The .cpp is split by area: cutote.cpp (object and block access),
// cutote_volume.cpp (detection and volume files), cutote_decode.cpp (decoding,
// statistics, alarms, reassessment range), cutote_datafile.cpp (data file),
// cutote_cmd.cpp (command file), cutote_tab.cpp (configuration tab, the only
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
#include <QString>

// Byte offsets of the uTote configuration block (little-endian numbers).
namespace uToteBlock {
constexpr int Size = 796;
constexpr int RecordsStart = 1024;  // records: 4 bytes each, internal then external word
constexpr int RecordSize = 4;
constexpr int FillerByte = 0xFF;    // bytes 796-1023
using namespace loggerHeaderCommon;  // bytes 0 to 67
constexpr int intTemp = 68;   // channel block of the internal sensor
constexpr int extTemp = 248;  // channel block of the external probe
constexpr int decimalMark = 438;
constexpr int csvSeparator = 439;
constexpr int pdfSize = 440;
constexpr int strModel = 444;        constexpr int strModelLength = 17;
constexpr int strSerial = 461;       constexpr int strSerialLength = 17;
constexpr int strDescription = 478;  constexpr int strDescriptionLength = 33;
constexpr int strPassword = 511;     constexpr int strPasswordLength = 17;
constexpr int status2 = 528;
constexpr int reassessmentStart = 562;
constexpr int reassessmentEnd = 564;
constexpr int fwRevision = 566;
constexpr int zoneCode = 567;
constexpr int bookmarkCount = 571;
constexpr int bookmarkRecord = 572;  // 8 x u16
constexpr int pdfTable = 596;

// Offsets within a channel block.
namespace channel {
constexpr int sensorKind = 0;
constexpr int lastValue = 4;
constexpr int rangeLow = 6;
constexpr int rangeHigh = 8;
constexpr int minValue = 10;
constexpr int avgValue = 12;
constexpr int maxValue = 14;
constexpr int mktValue = 16;
constexpr int alarmLimit = 18;    // 4 x s16: HH, H, L, LL
constexpr int alarmDelay = 26;    // 4 x u16
constexpr int alarmTotal = 34;    // 4 x u16
constexpr int alarmCounter = 42;  // 4 x u16
constexpr int alarmFlags = 50;
constexpr int sensorId = 60;      // 2 x u32, internal sensor only
constexpr int calibCoef = 68;     // 7 x float
}  // namespace channel

// Bits of the status word.
constexpr quint32 StatusRecording = 1u << 0;
constexpr quint32 StatusReady = 1u << 5;
constexpr quint32 StatusStopped = 1u << 6;
constexpr quint32 StatusInStartDelay = 1u << 7;
constexpr quint32 StatusIntTemp = 1u << 24;
constexpr quint32 StatusExtTemp = 1u << 25;
constexpr quint32 StatusHumidity = (1u << 26) | (1u << 27);
// Bit 0 of status2: a reassessment range is stored.
constexpr quint32 flagReassessmentEnable = 1u;
// The block's signed 16-bit MKT field holds this when there is no value.
constexpr qint16 NoMktValue = -32768;
}  // namespace uToteBlock

namespace Ui { class MainWindow; }

class CuTote : public CLoggerDriver, public FirstChannelReportRange
{
    Q_OBJECT

public:
    explicit CuTote(QObject *parent);
    std::shared_ptr<CLoggerDriver> Copy(QObject *app) const override { return CopyOf(*this, app); }

    quint16 FamilyCode() const override { return LoggerType::uTote; }
    void CopyToLog(loggerStruct *logger) override { CopyUTote2Log(logger); }
    loggerTableLayout TableLayout() const override;
    QDateTime DownloadTime() const override { return m_readTime; }
    QString ModelName() const override;
    QString SerialNumber() const override;
    int RecordCountField() const override;
    QList<loggerTreeChannel> TreeChannels() const override;
    QString DescriptionText() const override
    {
        return Text(uToteBlock::strDescription, uToteBlock::strDescriptionLength);
    }
    QString GraphText() const override { return m_noteText; }
    quint32 SensorStatus() const override { return U32(uToteBlock::status); }

    // --- block access (little-endian numbers, texts bounded by their field) ---
    quint8 U8(int offset) const;
    quint16 U16(int offset) const;
    qint16 S16(int offset) const { return qint16(U16(offset)); }
    quint32 U32(int offset) const;
    void SetU8(int offset, quint8 value);
    void SetU16(int offset, quint16 value);
    void SetS16(int offset, qint16 value) { SetU16(offset, quint16(value)); }
    void SetU32(int offset, quint32 value);
    QString Text(int offset, int fieldLength) const;
    uToteRtccTimeDate Clock(int offset) const;
    void SetClock(int offset, const uToteRtccTimeDate &record);
    // The block's mean kinetic temperature in degrees Celsius; false when it holds
    // no value.
    bool MktValue(double *celsius) const;

    // --- volume detection and memory-file access ---
    bool SearchForLogger() override;
    bool LoadFromLogger(const QString &path) override;
    // Both writes read their bytes back from the volume: false when they differ.
    bool Save2Logger(const QString &memoryPath) override;
    bool SaveTemplate2Logger(const QByteArray &pdf, const QString &memoryPath) override;
    void CheckAndDownloadCalibrationFile(loggerStruct *logger);
    // --- calibration coefficients in the block ---
    bool TakesCalibration() const override { return true; }
    bool CalibrationInHeader() const override { return true; }
    bool ReadCalibration(settingStruct *cal) const override;
    bool WriteCalibration(const settingStruct &cal, const loggerStruct &logger) override;
    void ClearCalibration() override;
    // The logger's PDF beside the memory file (".VXL" becomes ".PDF"); empty when
    // the name has no ".VXL".
    static QString PdfPathOf(const QString &memoryPath);

    // --- decoding, statistics and alarms ---
    void CopyUTote2Log(loggerStruct *logger);
    bool DecodeReadings(loggerStruct *logger, bool raw) override;
    quint32 ReassessAlarmAndStats(loggerStruct *logger);
    quint32 AlarmManager(loggerStruct *logger);
    void SetReassessment();

    // --- data file ---
    bool SaveLoggerFile(const QString &path) override;
    void NoteDataFileSaved(const QString &path) override;
    bool WriteFamilyDataFile(QIODevice *out) override;
    bool LoadLoggerFile(const QString &path, bool keepRaw) override;
    bool LoadDataFileBytes(const QByteArray &data, const QString &path, bool keepRaw) override;
    QByteArray ReadHeader() const override { return ImageHeader(m_image); }
    // Block, filler, records and trailer as the data file holds them.
    bool WriteDataFile(QIODevice *device);

    // --- command file ---
    // "SYSTEM/CMD.TXT" below the folder of the memory file.
    static QString CmdPathOf(const QString &loggerPath);
    // Takes the command file's own path (CmdPathOf), not the memory file's: the
    // logger's commands go through SendCmd2Logger, and its start/stop button
    // sends nothing (TakesStartStopCommand).
    bool SaveCmd2Logger(const QString &cmdPath, const QString &text) override;
    bool SyncRTC(loggerStruct *logger) override;
    static QString SetClockCommand(const QDateTime &wallClock);

    // --- configuration tab ---
    void UpdateControls(Ui::MainWindow *ui, loggerStruct *logger);
    // Encodes the tab into the block (cutote_tab.cpp); the int is not used.
    void PopulateLogFromControls(Ui::MainWindow *ui, int connected);

    // --- configuration encoding (cutote_config.cpp) ---
    bool CanConfigure() const override { return true; }
    // Finishes the block for a new mission: ready, no records, no reached alarms,
    // no statistics or bookmarks, the settings' unit, export characters and
    // activation energy, and the template's size.
    void PrepareLogger(loggerStruct *logger) override;
    void SetZoneCode(quint8 code) override;
    void SetRawDataBits(bool rawData, bool extBrute) override;
    // The default block of a new uTote document (the model text is not used).
    bool PopulateNewLog(const QString &model) override;
    // Takes a uTote data file's block as the logger's configuration, keeping the
    // logger's identity, firmware and calibration. A file that cannot be read or
    // is no uTote data file changes nothing (ErrorText() says why).
    void LoadTemplate(const QString &path) override;
    TemplateRule::identity LoggersOwnFields() const override;
    textField IdentityTextField(IdentityField field) const override;
    bool SetPasswordField(const QString &password) override;
    void SetStatusBit(int bit, bool on) override;
    // Memory capacity in records: the "Max" recording duration is the interval
    // times this, whatever the channels.
    int RecordCapacity() const override { return U16(uToteBlock::nbRecordMax); }
    bool SetTimerRecord(bool start, const QDateTime &when) override;
    void SetTripCounters(bool maximum, quint16 value) override;
    void ClearStatementOfAccuracy() override;
    // The written block and template read back; the closing commands.
    configureSteps ConfigureSteps() const override;
    bool SendCmd2Logger(loggerStruct *logger, const QString &text) override;
    bool TakesStartStopCommand() const override { return false; }

    // --- logger-side PDF field table (cutote_config_pdf.cpp) ---
    int SetTemplateSize(quint32 size) override;
    bool LocateTemplateFields(const QByteArray &pdf) override;
    static bool ExtractPdfField(QString *text, const QString &key, quint16 *position, quint8 *length);
    static QString ReplaceCharInText(const QString &text, const QString &from, const QString &to, int limit);

    // --- members ---
    QString m_dataFilePath;
    quint32 m_pdfSize = 0;
    QString m_curveSnippet;
    QString m_histBarSnippet;
    QString m_bookmarkSnippet;
    // recording as last read from the logger or a file, before a range narrows it
    quint16 m_fileRecordCount = 0;
    QDateTime m_fileStartTime;
    QDateTime m_fileStopTime;
    QDateTime m_readTime;
    QString m_noteText;
    QByteArray m_image;  // whole memory file or data file


    // --- documents, reassessment and graph range (cutote_document.cpp) ---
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

    // --- full-report graph (cutote_reportgraph.cpp) ---
    // Value axis from the measuring range or both sensors' extremes, holding
    // the readings of logger (may be null) as well.
    void CalculateGraphPdf(const loggerStruct *logger);
    // Histogram of the internal sensor on that axis: the report range's
    // readings when one is set.
    void CreateHistPdf(loggerStruct *logger);
    // Height of the highest reading of a sensor (0 internal, 1 external) in a
    // column of the 600; ReportGraph::NoHeight for a column without one.
    int GetDataForGraph(loggerStruct *logger, int column, int channel);
    QDateTime CalculateGraphDateTime(int division);
    // The instants of the first and last reading the header's start and stop
    // clocks stand for (LoggerClock::RecordingStart and RecordingStop).
    QDateTime RecordedFirst() const;
    QDateTime RecordedLast() const;
    // The records the block holds from its first shown one.
    int RecordedCount() const;
    // Height of an alarm limit (hundredths of a degree Celsius).
    int Val2Graph(int limit);
    // Height of a reading in hundredths of the display unit.
    int Val2GraphBookmark(int value);
    // The whole recording's samples the working header shows: a bookmark's
    // index into the whole recording is mapped through it.
    RecordCopy::ShownSamples ShownSamples() const;
    // PDF field table: plot height and longest histogram bar (312 and 60 when unset).
    int PlotHeight() const;
    int HistBarMaxLength() const;
    // Report range of the graph's value axis (channel 0 only; the time axis is
    // always the whole recording).
    bool HasReportRange(int channel) const override { return channel == 0; }
    reportRange ReportRange(int channel) const override { return RangeOf(channel, Settings()->modeCelsius); }
    void SetReportRange(int channel, const reportRange &range) override
    {
        TakeRange(channel, range, Settings()->modeCelsius);
    }
    void ResetReportRange(int channel) override;
    int m_graphMin = 0;
    int m_graphMax = 0;
    int m_graphStep = 0;
    int m_histBins[ReportGraph::Bins] = {};
    QString m_histMaxText;
    QString m_histRangeText;

    // --- firmware images ---
    bool UpgradeFirmware(const QString &imagePath, unsigned char generation) override;
    // The converter of the uTote image; the ".vxf" is written beside the file.
    bool Hex2Bin(const QString &hexPath);
    // The folder of path (up to and including its last "/") followed by name;
    // empty when path has no "/".
    static QString ReplaceFileName(const QString &path, const QString &name);

protected:
    void SetFamilyPointer(loggerStruct *logger) override { logger->m_uTote = this; }

private:
    // Takes a new image and its block.
    void TakeImage(const QByteArray &image);
    // Record count and clocks of the block as the whole recording, for the data
    // file (a stored range narrows the block later).
    void RememberWholeRecording();
    int RecordsInImage() const;
    void ClearReassessment();

    // The block's own clock records of the whole recording, written back unchanged.
    uToteRtccTimeDate m_fileStartClock;
    uToteRtccTimeDate m_fileStopClock;
    bool m_rangeApplied = false;  // SetReassessment has narrowed the block
    quint16 m_shownFirst = 0;  // the stored range narrowed to, which the header's clocks and count
    quint16 m_shownLast = 0;   // describe: decoded again as it is until a moved range is applied
};
