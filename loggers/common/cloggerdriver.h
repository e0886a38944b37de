// The one interface every logger family implements. The frame asks a driver to
// find its logger on a volume, read the memory file, fill the logger record,
// read the live readout, load a template and read or write the family's data
// file (the configuration tab's fillers are reached through the form table,
// loggers/loggerforms.h); it never switches on the family code for work
// a driver does. A family is one folder under loggers/ and one row in the
// family table (loggers/loggerfamilies.cpp).
//
// A driver object belongs to the records that use it: the record holds it in a
// shared pointer, copies of a record share it, and it is freed with the last
// record (or document) that uses it.
#pragma once

#include "loggers/common/firmwareimage.h"
#include "loggers/common/tablelayout.h"
#include "loggers/common/templaterule.h"
#include "shared/loggerstruct.h"
#include "shared/settingstruct.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CAppHost;
namespace FirmwareImages {
struct imageKind;
enum class ImageWrite;
}
class CMainWindowLink;

// One channel row of the logger tree: its text and the alarm word whose bits 8
// to 11 are the alarm levels reached.
struct loggerTreeChannel {
    QString text;
    quint16 alarmWord = 0;
    bool checked = true;
    bool checkedByShowFlag = false;  // the box shows the record's show flag of its item instead
    bool picture = true;
    bool trip = false;           // a numbered trip item, without check box
    bool tripHasRecords = false;
    bool box = true;             // false: a channel item without check box, shown whatever the tree holds
};

// A text placed on the measurement graph: its text and its position in plot
// coordinates (seconds since 1970 UTC, value in the display unit).
struct graphAnnotation {
    QString text;
    double x = 0;
    double y = 0;
};

class CLoggerDriver : public QObject
{
    Q_OBJECT

public:
    // parent: the application object (settings record, main window); may be null
    // for tools and tests, which then work on m_detachedSettings. The parent does
    // not own the driver: the records that use it do.
    CLoggerDriver(QObject *parent, int headerSize);
    ~CLoggerDriver() override;

    // A driver of its own for work beside the window, made on the window's
    // thread: every field of this one (the readings' bytes shared until
    // either side changes them), its settings read from app. A report puts
    // the recorded fields into the header it reads and keeps its graph's
    // state in the driver; on the copy, the window's driver is neither
    // changed nor read meanwhile.
    virtual std::shared_ptr<CLoggerDriver> Copy(QObject *app) const = 0;

    // Family code, byte 1 of the family's header and data file.
    virtual quint16 FamilyCode() const = 0;

    // --- volume detection and memory file ---
    // True when a volume of the family holds a memory file; m_memoryPath then
    // names it.
    virtual bool SearchForLogger() = 0;
    // Reads the whole memory file; false (with ErrorText()) when it cannot be
    // read or does not hold what its header says.
    virtual bool LoadFromLogger(const QString &path) = 0;
    // Creation time printed in the logger's own PDF beside the memory file;
    // invalid when there is none.
    virtual QDateTime ExtractDateTimeFromPdf(const QString &memoryPath);
    // The header as the readings were read with it, from the logger's memory or
    // the data file, before any edit of the working copy; empty when the driver
    // read none. Default: empty.
    virtual QByteArray ReadHeader() const;

    // --- the logger record ---
    // Fills the record from the header (the family's CopyQ4Lcd2Log,
    // CopyUTote2Log, CopyQ4Mu2Log).
    virtual void CopyToLog(loggerStruct *logger) = 0;
    // Decodes the records into the record's series and statistics. This and
    // the other readers of the readings below (the range applied, the alarms
    // reassessed, the graph's range cut) take the readings' time base: while
    // the working header names another sampling interval than they were taken
    // at (the next recording's), they read the recorded interval and the
    // counts made at it, and they count alarms at the limits and levels the
    // readings were read with, whatever the tab holds (RecordedTimeBase).
    bool FillData(loggerStruct *logger, bool raw);

    // --- live readout (command file) ---
    // Reads the logger's answer in its command file and keeps its values and
    // clock; where the file holds no answer (none there, unreadable, our own
    // command not yet answered) the readout kept from before stays, and
    // VolumeUnread says why the file was not read.
    virtual bool ReadLoggerCMD(const QString &memoryPath);
    // The live readout as the logger answers it now: the kept readout is
    // forgotten first, then the command file read. False, with ErrorText()
    // and nothing kept, when the file cannot be read, holds no answer, or the
    // memory file on the volume is no longer the one read (another logger,
    // or none).
    bool ReadLiveNow();
    // Texts of the last live readout; empty when there is none.
    virtual QString LiveTemperatureText() const;
    virtual QString LiveHumidityText() const;

    // --- header fields the tree and the status panel show ---
    virtual QString ModelName() const = 0;
    virtual QString SerialNumber() const = 0;
    virtual int RecordCountField() const = 0;
    virtual QList<loggerTreeChannel> TreeChannels() const = 0;

    // --- configuration tab and templates ---
    virtual void LoadTemplate(const QString &path);
    // The header fields that are the logger's own, not its configuration
    // (family and firmware, model, serial, calibration and its dates, ...):
    // what a template never brings in. Default: none.
    virtual TemplateRule::identity LoggersOwnFields() const;
    // Fills the header with the defaults of a new document of the model (the
    // model text is ignored by families with one model); false for a family
    // that has no new-document defaults.
    virtual bool PopulateNewLog(const QString &model);

    // --- data file ---
    virtual bool SaveLoggerFile(const QString &path);
    virtual bool LoadLoggerFile(const QString &path, bool raw);
    // The data file read from its bytes, as LoadLoggerFile reads it from a
    // file; path names it in the messages. Nothing is read from the disk.
    virtual bool LoadDataFileBytes(const QByteArray &data, const QString &path, bool raw);
    // The bytes SaveLoggerFile puts into a data file, written to out; nothing
    // else changes. False for a family without data file or on a failed write.
    // Every data file passes here: while the record holds readings and the
    // working header names another sampling interval (the next recording's),
    // the file keeps the interval and the counts made at it that the readings
    // were taken with, so that they keep their times. A stored range with a
    // start alone is written with the recording's last record as its stop.
    // Alarm levels edited on the tab go with counts made at them
    // (HeaderCountedAtItsLevels, called by the family's writer).
    bool WriteDataFileTo(QIODevice *out);
    // The bytes SaveLoggerFile would write, made in memory; false, with the
    // error text, when the recording cannot be written.
    bool DataFileBytes(QByteArray *bytes);
    // Commits bytes whole as the data file at path, as SaveLoggerFile commits
    // its file, without a driver: for a write on another thread than the
    // driver's. False with *error naming the path and the file system's
    // reason; the earlier file then stays whole.
    static bool CommitDataFileBytes(const QString &path, const QByteArray &bytes, QString *error);
    // The data file at path was written from this driver's bytes: it is now
    // this recording's saved file (SavedFilePath). Default: none is kept.
    virtual void NoteDataFileSaved(const QString &path);
    // Whether WriteDataFileTo now keeps the readings' interval instead of the
    // working header's.
    bool KeepsRecordedInterval() const;

    // The error text of the last operation that failed.
    QString ErrorText() const { return m_errorText; }
    void ClearError() { m_errorText.clear(); }

    // Puts the driver into the record: its shared owner, and the family's own
    // pointer member (exactly that one is set, the others are cleared).
    static void Attach(loggerStruct *logger, const std::shared_ptr<CLoggerDriver> &driver);
    // Driver objects alive in this process.
    static int LiveCount();

    QString m_memoryPath;  // memory file found on the volume
    // Whether the file at the memory path is no longer the one the last read
    // took its image from: another logger on the same mount point, or the
    // same logger plugged again. False for a driver that never read a volume.
    bool MemoryFileChanged() const;
    QByteArray Vexlo;      // working copy of the header
    // Settings of a driver without an application object (tools, tests).
    settingStruct m_detachedSettings;

    // Alarm word whose reached levels the logger's own tree row shows; by default
    // that of its first channel row.
    virtual quint16 TreeAlarmWord() const;

    // --- header fields the measurement graph reads ---
    // Description text of the header (the graph's title). Default: empty.
    virtual QString DescriptionText() const;
    // The user's text on the graph (kept in the data file). Default: empty.
    virtual QString GraphText() const;
    // The 32-bit option/status word at header offset 8 (bit 26 humidity sensor,
    // bit 27 light sensor). Default: 0.
    virtual quint32 SensorStatus() const;
    // The ambient-temperature sensor of a two-sensor model is fitted. Default: false.
    virtual bool AmbientSensor() const;
    // Measuring range of the second channel whose kind (loggerStruct.channelKind)
    // is given, in its own unit; false when the family has none. Default: false.
    virtual bool SecondChannelRange(int kind, int *low, int *high) const;
    // Measuring range of the light sensor, when the logger has one (option
    // word bit 27). Default: false.
    virtual bool LightRange(int *low, int *high) const;
    // Alarm word of the second channel (bits 0 to 3 enable HH, H, L, LL). Default: 0.
    virtual quint16 SecondChannelAlarmWord() const;
    // The reassessment range stored in the header: true, with its first and last
    // record, when its enable flag is set. Default: false.
    virtual bool ReassessmentRange(int *start, int *stop) const;
    // HRL trips are recorded (the logger then holds trips that the tree offers).
    // Default: false.
    virtual bool HrlTripsRecorded() const;
    // First and last sample time of each HRL trip, seconds since 1970. Default: empty.
    virtual QList<QPair<double, double>> HrlTripSpans() const;
    // Puts one trip (or, for -1, every trip) into the record's series, read,
    // like FillData, at the readings' own interval; the tab's values stay.
    void SelectTripHRL(loggerStruct *logger, int trip);
    // Text annotations stored with the document. Default: none.
    virtual QList<graphAnnotation> Annotations() const;
    // How many annotations the family's data file keeps; -1 when it keeps none
    // (they last until the graph is drawn again). Default: -1.
    virtual int AnnotationsKept() const;
    // --- report graph range (edited on the preferences dialog's PDF page) ---
    // Time and value range of one report graph channel (0 first, 1 second); the
    // values are whole units of the display unit.
    struct reportRange {
        bool manual = false;  // set by hand or taken from the screen graph
        QDateTime start;
        QDateTime end;
        double high = 0;
        double low = 0;
    };
    // Does the family's report draw this channel with a range of its own? None by default.
    virtual bool HasReportRange(int channel) const;
    virtual reportRange ReportRange(int channel) const;
    virtual void SetReportRange(int channel, const reportRange &range);
    // A range that is not manual becomes the whole recording and the report's
    // automatic value axis.
    virtual void ResetReportRange(int channel);
    // --- data tables ---
    // Where the data tables read this family's header fields in Vexlo and which of
    // the family's rules they follow. The default has no fields: the family adds no
    // rows to the table sections.
    virtual loggerTableLayout TableLayout() const;
    // When the logger's memory was read (a data file keeps it); invalid when unknown.
    virtual QDateTime DownloadTime() const;
    // F0 of the last decoding in seconds; 0 for a family that computes none.
    virtual double F0Seconds() const;

    // --- documents, reassessment and graph range ---
    // The family keeps a data file, a graph text and a reassessment range in its
    // header (the other operations below then do their work). Default: false.
    virtual bool HasReassessment() const;
    // Path of the file the object reads (memory file or data file), and of the
    // last data file its SaveLoggerFile wrote (empty before the first).
    virtual QString FilePath() const;
    virtual void SetFilePath(const QString &path);
    virtual QString SavedFilePath() const;
    virtual void SetGraphText(const QString &text);
    // Header trip number (u16 at offset 4), part of the Save name. Default: 0.
    virtual int TripNumber() const;
    // Stores a reassessment range in the header: flag bit 0 and the 16-bit
    // first and last records. Default: nothing.
    virtual void SetReassessmentRange(bool enabled, int start, int stop);
    // The stored range, also while its flag is clear. Default: 0 and 0.
    virtual void StoredReassessmentRange(int *start, int *stop) const;
    // The user ticked (or unticked) the range's start: from then on the start
    // is the one the start editor shows on what is shown (none when
    // unticked), also where what is shown counted an earlier start as none.
    // Default: nothing.
    virtual void ReassessmentStartChosen(bool ticked);
    // What the stored range's record numbers count: record r stands for
    // RangeBase + r intervals, and the recording they count in holds
    // RangeRecordCount values (of all channels). A recording shown cut to its
    // stored range still counts from its whole recording, a trip shown from its
    // own first reading. Defaults: the record's start time and the header's count.
    virtual QDateTime RangeBase(const loggerStruct &logger) const;
    // What the document's annotation keys count from: the first reading of
    // the whole recording, whatever part of it is shown (a cut, a stored
    // range, a trip), so that an annotation keeps its reading in every view.
    // Default: RangeBase.
    virtual QDateTime AnnotationBase(const loggerStruct &logger) const;
    virtual int RangeRecordCount() const;
    // The last record of that recording, counted as the stored range counts;
    // -1 before the readings were decoded.
    int RangeLastRecord() const;
    // The record a range without a stop runs to, counted as the stored range
    // counts: the whole recording's last, also while a trip is shown.
    // Default: RangeLastRecord().
    virtual int RangeOpenEnd() const;
    // Applies the header's range to its record count and clocks.
    void ApplyReassessment();
    // Reads the memory file of a plugged-in logger again as detection does,
    // keeping the time of the first read. Default: LoadFromLogger.
    virtual bool ReloadMemory(const QString &path);
    // Just before a reassessment reload copies the header into the record.
    // Default: nothing.
    virtual void BeforeReassessmentCopy();
    // Re-evaluates alarms and statistics over the record's series.
    void ReassessAlarms(loggerStruct *logger);
    // "Set Graph's range to Data": the family can cut its header to a time range
    // (q4Mu, q4Lcd, q4LcdMu). Default: false.
    virtual bool CutsToTimeRange() const;
    virtual void SaveHeader();
    virtual void RestoreHeader();
    // Copies the header's bookmarks into the record again as indices of the
    // samples shown (after a cut is ended). Default: nothing.
    virtual void CopyBookmarks(loggerStruct *logger);
    bool CutToTimeRange(loggerStruct *logger, const QDateTime &from, const QDateTime &to);
    // Replaces the annotations kept with the document. Default: nothing.
    virtual void SetAnnotations(const QList<graphAnnotation> &annotations);
    // --- configuring a logger (the configure, start/stop and identity handlers) ---
    // The family programs its logger through the steps below. Default: false, and
    // every step does nothing and reports failure.
    virtual bool CanConfigure() const;
    // A configuration during batch production (the production tab's stress test
    // ticked) leaves the progress at 99 % until its hold runs out, instead of
    // ending it at once. Default: false.
    virtual bool HoldsProgressInBatch() const { return false; }
    // Finishes the header for writing: status and alarm bits, counters, copies of
    // the settings.
    virtual void PrepareLogger(loggerStruct *logger);
    // Right before the header goes out: each of the logger's own fields
    // (LoggersOwnFields()) that this program has left as it read them
    // (ReadHeader()) is taken from the memory file as it is now, so that a
    // calibration or firmware another program gave the logger meanwhile is
    // not written back over. False (with ErrorText()) when the memory file
    // cannot be read, or holds another logger than the one read: another
    // family, or a model or serial that neither was read nor goes out from
    // here (nor went out from here before: a logger not read back since).
    bool TakeLoggersOwnFieldsNow();
    // The logged-in user's short name as the header's configured-by field keeps
    // it, cut on a character boundary to the field's bytes: what PrepareLogger
    // writes and the logger-side PDF prints. Empty with nobody logged in or
    // without the field.
    QString ConfiguredByName() const;
    // The bytes of the configured-by field, its closing zero included; 0: none.
    virtual int ConfiguredByField() const { return 0; }
    // Stores the time-zone code (the low byte of the settings' GMT) in the header.
    virtual void SetZoneCode(quint8 code);
    // The logger-side template is handled as its bytes: a configuration draws
    // it in memory, and nothing of it passes through another file on its way to
    // the logger. The forms that take a file (the debug page's) read it first.
    // Remembers the template's size for the header; returns it.
    virtual int SetTemplateSize(quint32 size);
    // The same for the file at pdfPath (0 when there is none).
    int SetPdfFileNameAndSize(const QString &pdfPath);
    // Records where the logger fills in each value of the template. False (with
    // ErrorText()) when the template lacks a field the logger needs: the header
    // must not go out then.
    virtual bool LocateTemplateFields(const QByteArray &pdf);
    // The same for the file at pdfPath; false too when it cannot be read.
    bool LocatePdfField(const QString &pdfPath);
    // Writes the set-clock command into the logger's command file.
    virtual bool SyncRTC(loggerStruct *logger);
    // Writes the template over the start of the PDF beside the memory file and
    // reads it back.
    virtual bool SaveTemplate2Logger(const QByteArray &pdf, const QString &memoryPath);
    // The same with the file at pdfPath.
    bool SavePdf2Logger(const QString &pdfPath, const QString &memoryPath);
    virtual bool Save2Logger(const QString &memoryPath);
    virtual bool SaveCmd2Logger(const QString &memoryPath, const QString &text);
    // The status word of the plugged logger as its memory file holds it now
    // (at the table layout's status offset): another program, or the logger's
    // own button, may have started or stopped it since it was read. False when
    // the file cannot be read that far.
    bool StatusNow(quint32 *flags) const;
    // One command line to the record's logger. Default: SaveCmd2Logger beside the
    // record's memory file.
    virtual bool SendCmd2Logger(loggerStruct *logger, const QString &text);
    // The start/stop button's command reaches this family's loggers. Default: true.
    virtual bool TakesStartStopCommand() const;
    // The raw-data and internal/external brute options of the preferences, set in
    // the header after PrepareLogger. Default: nothing.
    virtual void SetRawDataBits(bool rawData, bool extBrute);
    // How a configuration reaches the family's logger.
    struct configureSteps {
        bool blockFirst = false;          // the header goes out before the template
        bool sizeAfterSearch = true;      // the template's size is taken again after the field search
        bool readBack = true;             // reload afterwards: header, PDF and clock compared
        bool alwaysRemoveTemplate = false;  // the template file goes even when the caller keeps it
        QStringList closingCommands;      // sent in this order after both writes
        // With the statement of accuracy asked for and a header that holds a valid
        // calibration without user offset (HoldsPlainCalibration()), the
        // calibration is cleared and set again once the header is prepared.
        bool statementCalibration = false;
        // Seconds until the next periodic re-read of the logger once the read-back
        // is over, whatever its outcome; 0 leaves the countdown as it is.
        int reloadAfterReadBack = 0;
    };
    virtual configureSteps ConfigureSteps() const;
    virtual bool TurnOffLogger(loggerStruct *logger);
    // Read-back check: snapshot of the header as written, comparison after the
    // reload, the PDF on the volume and the logger clock.
    virtual void Copy_Vexlo2vexloMem();
    virtual bool Compare_Vexlo2VexloMem();
    // The PDF beside the memory file starts with the template's bytes.
    virtual bool CompareTemplate(const QString &memoryPath, const QByteArray &pdf);
    // The same with the file at pdfPath.
    bool ComparePdfFiles(const QString &memoryPath, const QString &pdfPath);
    virtual bool CheckLoggerRTC();
    // Why the volume could not give back the file the last CompareTemplate or
    // command-file read asked for (the PDF, or the answer with the logger's
    // clock); empty when it was read.
    QString VolumeUnread() const { return m_volumeUnread; }
    virtual void EraseCalibrationSettings();
    // Longest recording text for the duration label; empty for a family without one.
    virtual QString CalculateDurationMax(int interval, int channelCount);
    // Shortest sampling interval in seconds the family accepts (0: none); -1 when
    // the family takes no interval change beyond the bounds.
    virtual int MinimumInterval(const loggerStruct &logger) const;
    // Longest alarm delay or total the header keeps at step seconds a sample.
    // Default: a 16-bit count of samples.
    virtual qint64 LongestAlarmDuration(qint64 step) const;
    // Header's maximum record count (memory capacity); 0 when unknown.
    virtual int RecordCapacity() const;
    // Autostart (start true) or autostop timer record of the header.
    virtual bool SetTimerRecord(bool start, const QDateTime &when);
    virtual void SetStatusBit(int bit, bool on);
    // Identity texts of the header, each cut to its field on a character boundary;
    // an empty model or serial leaves the field. Returns the stored text.
    enum class IdentityField { Model, Serial, Description };
    virtual QString SetIdentityText(IdentityField field, const QString &text);
    // Where the header keeps an identity text: offset (-1 none: a family whose
    // texts live outside the header image), field bytes with the closing zero,
    // and whether the field is Latin-1 instead of UTF-8. length 0: the family
    // keeps no such text.
    struct textField {
        int offset = -1;
        int length = 0;
        bool latin1 = false;
    };
    virtual textField IdentityTextField(IdentityField field) const;
    // The one of a family's three identity fields that field names.
    static textField PickField(IdentityField field, const textField &model, const textField &serial,
                               const textField &description);
    // The identity text the header image holds now (after a read-back: what the
    // logger holds); empty for a family without the field in its header.
    QString IdentityText(IdentityField field) const;
    // Logger password: false (header unchanged) when its coded form does not fit.
    virtual bool SetPasswordField(const QString &password);
    virtual void SetTripCounters(bool maximum, quint16 value);
    // Statement-of-accuracy request cleared in the flag word.
    virtual void ClearStatementOfAccuracy();
    // LCD menu word (bytes 148-149); false when the family has none.
    virtual bool LcdMenuWord(quint16 *word) const;
    virtual void SetLcdMenuWord(quint16 word);

    // The command file "CMD.TXT" beside the memory file (q4Lcd, q4LcdMu): its path
    // for path (a bare name resolves against the memory file's folder), and the
    // current time of the zone the settings give the loggers' clocks.
    QString CmdPathOf(const QString &path) const;
    QDateTime ConfiguredZoneNow() const;

    // --- header fields the main window shows and sets ---
    // Header byte 1, the family code the header itself names; 0 for a header
    // too short to hold it.
    quint8 HeaderFamilyByte() const;
    // A file-only family reads its image file into the record. Default: false.
    virtual bool LoadLogger(const QString &path, loggerStruct *logger);
    // The profile identifier the header holds; empty for a family without one.
    virtual QString ProfileId() const;
    // Stores a profile identifier, cut to the field on a character boundary.
    // Default: nothing.
    virtual void SetProfileId(const QString &id);
    // The option byte behind the status panel's trip-mode texts (bit 5 trip
    // mode, bit 6 monitoring instead of logging). Default: 0.
    virtual quint8 TripModeOptions() const;
    // The family's report graphs take a range set from the screen graph, for
    // temperature and, when the humidity channel is present, humidity.
    // Default: false.
    virtual bool TakesGraphRangeForReport() const;
    virtual bool HumidityChannelPresent() const;
    // The visible graph as the report graph's range of temperature (humidity
    // false) or humidity: values in degrees Celsius or %RH, held within the
    // channel's measuring range. Default: nothing.
    virtual void SetReportGraphRange(bool humidity, double low, double high, const QDateTime &start,
                                     const QDateTime &stop);
    // --- calibration flags the detection tick reads ---
    // The logger carries a statement-of-accuracy calibration, to be applied when
    // the configuration tab asks for a statement. Default: false.
    virtual bool CalibratedForStatement() const;
    // The logger was asked for a statement of accuracy: no calibration
    // certificate is requested from the server for it. Default: false.
    virtual bool StatementOfAccuracyRequested() const;
    // --- the LCD menu dialog's range of the logger's own PDF graph ---
    // Whole degrees Celsius; neither full nor set: the logger chooses the range.
    struct lcdPdfRange {
        bool full = false;    // the sensor's whole measuring range
        bool set = false;     // from min to max
        qint16 max = 0;
        qint16 min = 0;
        qint16 rangeHigh = 0;  // the sensor's measuring range (read only)
        qint16 rangeLow = 0;
    };
    // The header's PDF graph range; false for a family whose logger keeps none.
    virtual bool LcdPdfRange(lcdPdfRange *range) const;
    // Stores full, set, max and min. Default: nothing.
    virtual void SetLcdPdfRange(const lcdPdfRange &range);

    // --- configuration: the header's calibration as a configuration sees it ---
    // The header holds a valid calibration and no user offset. Default: false.
    virtual bool HoldsPlainCalibration() const;

    // --- calibration coefficients in the header ---
    // The family writes the settings' calibration into its header. Default: false.
    virtual bool TakesCalibration() const;
    // The header keeps the whole calibration (points, dates, sensor identity): it
    // is read back from there instead of being fetched. Default: false.
    virtual bool CalibrationInHeader() const;
    // Name of the logger's calibration file at the maker's service, without
    // ".ini"; empty when none is fetched. sensorId receives the calibration's
    // sensor identity when the family names one, else it is left alone.
    virtual QString CalibrationFileId(const loggerStruct &logger, QString *sensorId) const;
    // Copies the header's calibration into the settings' calibration block;
    // false (block unchanged) for a family whose header keeps none.
    virtual bool ReadCalibration(settingStruct *cal) const;
    // Writes the calibration block into the header. False, the header unchanged
    // and ErrorText() saying why, when a value does not fit its field.
    virtual bool WriteCalibration(const settingStruct &cal, const loggerStruct &logger);
    // Removes the calibration from the header. Default: EraseCalibrationSettings().
    virtual void ClearCalibration();

    // --- calibration tab: RTD probe calibration and logger modes ---
    // One command line each to the record's logger (RTD reference or current
    // calibration and its reset, administrator or user mode, a reconnect that
    // refreshes the logger's data). Default: nothing sent, false; only a family
    // whose logger takes these commands overrides them.
    virtual bool SendRtdCalLogger(loggerStruct *logger, bool reference);
    virtual bool SendResetRtdRefCur(loggerStruct *logger, bool reference);
    virtual bool SendAdminModeLogger(loggerStruct *logger, bool on);
    virtual bool SendRefreshLogger(loggerStruct *logger);

    // --- firmware update ---
    // The generation is a firmware major number: the family chooses the image
    // kind (size, version block, check sums, way of writing) by it.
    // Reads the version of a ".hex" file (converted to its ".vxf" image beside
    // it on the way) or of a ".vxf" image. False when it cannot be read or the
    // family takes no firmware.
    virtual bool ExtractFirmwareVersionFromUpgradeFile(const QString &path, firmwareStruct *version,
                                                       unsigned char generation);
    // Converts a ".hex" file into the image of the kind for generation, written
    // beside it as ".vxf". False, with ErrorText(), when the conversion fails.
    virtual bool ConvertFirmwareHex(const QString &hexPath, unsigned char generation);
    // Empty when the image file is one this family's logger takes for
    // generation; else the check it failed, as a text for the user.
    virtual QString FirmwareImageFault(const QString &imagePath, unsigned char generation) const;
    // Sends the image to the connected logger: true only when every write
    // reached the volume. Default: false.
    virtual bool UpgradeFirmware(const QString &imagePath, unsigned char generation);
    // The image of the last conversion or ".vxf" reading; kept between calls.
    QByteArray m_firmwareBuffer;
    // The ".vxf" the conversions since the last call wrote beside their HEX
    // file (*written true) or failed to write (false), for the caller that
    // records it. False, nothing set, when none was written or tried.
    bool TakeImageWrite(QString *imagePath, bool *written);

    // --- firmware update sequence: header fields (offsets from the family's firmware row) ---
    // The header's firmware version: major, minor and revision letter; all 0
    // for a family that takes no firmware.
    virtual firmwareStruct HeaderFirmware() const;
    // Writes major, minor and revision letter into the header.
    virtual void SetHeaderFirmware(const firmwareStruct &version);
    // The header asks the logger to restart in its upgrade mode.
    virtual bool UpgradeModeRequested() const;
    virtual void SetUpgradeModeRequest(bool on);
    // A restored header starts with no records.
    virtual void ClearRecordCount();

    // --- production test ---
    // Writes the stop command into the record's logger. Default: false.
    virtual bool StopLogger(loggerStruct *logger);
    // The logger's clock in its last live readout; invalid before one was read.
    virtual QDateTime LastReadTime() const;
    // The live values of the last readout, degrees Celsius and percent; false
    // when the family has none or none was read.
    virtual bool LiveTemperature(double *celsius) const;
    virtual bool LiveHumidity(double *percent) const;
    // The header's battery value and reset count as the production limits read
    // them; 0 for a family whose header keeps none.
    virtual int BatteryField() const;
    virtual int ResetCountField() const;
    // Statement-of-accuracy request set in the flag word. Default: nothing.
    virtual void SetStatementOfAccuracy();
    // The description with the production's running number (q4LcdMu).
    // Default: nothing.
    virtual void ManageDescriptionName(loggerStruct *logger, const QString &name);
    // Start time of a logger never configured: the read time less its records.
    // Default: the record's read time.
    virtual QDateTime CreateStartTimeFromVirginLogger(loggerStruct *logger);
    // Copies the PDF the logger keeps beside its memory file. Default: false.
    virtual bool CopyPdfLogger2PC(const QString &memoryPath, const QString &destination);

protected:
    // Converts a ".hex" file into an image of kind, written beside it as
    // ".vxf"; false, with ErrorText(), when the conversion fails.
    bool ConvertFirmware(const QString &hexPath, const FirmwareImages::imageKind &kind);
    // Writes one command into "CMD.TXT" beside the memory file, through a scratch
    // file; a logger that is gone gets nothing created on its volume.
    bool SaveCmdBesideMemory(const QString &path, const QString &text);
    // The application object that runs the driver; null for tools and tests.
    CAppHost *App() const;
    const settingStruct *Settings() const;
    // The main window, when the application object has one.
    CMainWindowLink *Window() const;
    bool Fail(const QString &text);
    // Writes a data file through writer and commits it whole. False, with the
    // error text naming the path and the file system's own reason (or what the
    // writer said), when any of it fails; the earlier file then stays.
    bool CommitDataFile(const QString &path, const std::function<bool(QIODevice *)> &writer);
    // The family's data file from the working header, for WriteDataFileTo.
    // Default: fails, the family has no data file.
    virtual bool WriteFamilyDataFile(QIODevice *out);
    // The bytes of the data file at path, at most cap of them; false, with the
    // reason as the error text, when it cannot be read.
    bool ReadDataFile(const QString &path, qint64 cap, QByteArray *data);
    // The working header as a data file keeps it. While the record holds
    // readings and the header counts alarms otherwise than they were read
    // with (limits, enabled levels, delays or totals edited on the tab and not
    // configured), the counters and reached bits of every alarm block are
    // counted over the readings the header describes at its own levels, as
    // the family's re-evaluation counts them: the file's counts belong to the
    // levels it keeps. Otherwise the working header byte for byte. The working
    // header and the error text stay as they were; a family whose decoding
    // keeps more state keeps it around the call.
    QByteArray HeaderCountedAtItsLevels();
    // Every family's LoadTemplate, once the template is in the header and the
    // record count cleared: the header names no readings, so it holds no
    // alarm counts and no level reached. A template's own, another
    // recording's, never show or are saved beside the record's readings.
    void ClearAlarmCounts();
    // The family's work of FillData, ApplyReassessment, ReassessAlarms and
    // CutToTimeRange, on the working header. Defaults: nothing (false).
    virtual bool DecodeReadings(loggerStruct *logger, bool raw) = 0;
    virtual void ApplyStoredRange();
    virtual void ReassessReadings(loggerStruct *logger);
    virtual bool CutHeaderToTimeRange(loggerStruct *logger, const QDateTime &from, const QDateTime &to);
    // The family's work of SelectTripHRL. Default: nothing.
    virtual void SelectFamilyTrip(loggerStruct *logger, int trip);
    // Keeps what a conversion did with its ".vxf" for TakeImageWrite.
    void KeepImageWrite(const QString &hexPath, FirmwareImages::ImageWrite write);
    // Reads a memory file whole: at most the header and 65535 records of
    // recordSize bytes from recordsStart, so that a damaged volume reporting a
    // file of gigabytes is not read whole at every reload. False, with the
    // error text, when the file cannot be read or is shorter than headerSize
    // (then the family's own text, its %1 the path).
    bool ReadMemoryImage(const QString &path, int headerSize, qint64 recordsStart, int recordSize,
                         const QString &shortText, QByteArray *image);
    // The little-endian 16-bit word at offset of image (a record count).
    static int ImageWord(const QByteArray &image, int offset);
    // The first header's length of bytes of image; empty when it is shorter.
    QByteArray ImageHeader(const QByteArray &image) const;
    // A live value of the last readout counts only when its text was read.
    static bool LiveValue(const QString &text, double value, double *out);
    // Seconds the record's samples span, one interval each: its record count
    // holds one word per channel and sample.
    static qint64 SampledSeconds(const loggerStruct &logger);
    // Sets the record's pointer member of this family (m_q4Lcd, m_uTote, ...).
    virtual void SetFamilyPointer(loggerStruct *logger) = 0;
    // Drops the live values and clock of the last readout. Default: nothing
    // (a family without a command file keeps none).
    virtual void ForgetLiveReadout();
    // Every field but the object's own (no parent): for Copy.
    CLoggerDriver(const CLoggerDriver &from);
    // Each family's Copy: its own fields copied as they are.
    template <class Family>
    static std::shared_ptr<CLoggerDriver> CopyOf(const Family &from, QObject *app)
    {
        auto copy = std::make_shared<Family>(from);
        static_cast<CLoggerDriver &>(*copy).m_app = app;
        return copy;
    }

    QString m_errorText;
    QString m_volumeUnread;  // see VolumeUnread

private:
    QPointer<QObject> m_app;
    QByteArray m_headerGoingOut;  // the header TakeLoggersOwnFieldsNow last let out
    QByteArray m_headerGoingOutOver;  // the header read when it was let out
    int m_decodedChannels = 0;  // values a sample of the last decoding (loggerStruct.channelCount)
    QString m_imageWritePath;  // empty: nothing written or tried since the last take
    bool m_imageWritten = false;
    QString m_readPath;    // the memory file the last read took its image from
    QByteArray m_readState;  // that file's state before the read (DeviceFile::State)
};
