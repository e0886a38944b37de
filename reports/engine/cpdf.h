// The report generator. Besides the PDF reports it offers the value and
// duration formatters that the on-screen tables share with the reports, and the
// common time axis of several loggers.
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>

#include "reports/engine/pdfdocument.h"
#include "reports/engine/reportframe.h"

#include <hpdf.h>

#include <functional>
#include <memory>

class CMainApp;
class QColor;

struct cjkCodeStruct;
struct loggerStruct;
struct settingStruct;
struct tableStruct;
struct tableListStruct;
struct TemplateGraphStyle;
struct FullReportGraph;
struct FullReportBookmarks;
struct FullReportSummary;
struct multiReportRun;

// One logger's column of the common time axis: for each axis point the index of
// its nearest record, or -1. Worked out on request from the logger's first time,
// count and interval, so a column takes the same memory at any axis length.
class AlignedColumn
{
public:
    AlignedColumn() = default;
    AlignedColumn(qint64 axisStartMs, qint64 stepMs, qsizetype points, qint64 firstMs, qint64 count,
                  qint64 interval);

    qsizetype size() const { return m_points; }
    bool isEmpty() const { return m_points == 0; }
    qint32 at(qsizetype point) const;
    qint32 last() const { return at(m_points - 1); }
    QList<qint32> mid(qsizetype from, qsizetype length = -1) const;
    QList<qint32> toList() const { return mid(0); }

    friend bool operator==(const AlignedColumn &column, const QList<qint32> &indices)
    {
        return column.toList() == indices;
    }
    friend bool operator!=(const AlignedColumn &column, const QList<qint32> &indices)
    {
        return !(column == indices);
    }

private:
    qint64 m_axisStartMs = 0;
    qint64 m_stepMs = 0;
    qsizetype m_points = 0;
    qint64 m_firstMs = 0;
    qint64 m_count = 0;
    qint64 m_interval = 0;
};

// Common time axis of several loggers, filled by CPdf::BuildAlignedTimeline and
// read only when the build returned true.
struct AlignedTimeline {
    QList<QDateTime> times;                 // start + k x stepSec, ascending
    QDateTime start;                        // earliest first-record time
    quint32 stepSec = 0;                    // sampling interval of the first logger
    QList<AlignedColumn> indexByLogger;     // per logger, per axis point: record index or -1
};

class CPdf : public QObject
{
    Q_OBJECT

public:
    // The parent is the application object: its settings choose the display unit.
    explicit CPdf(QObject *parent);
    ~CPdf() override;

    // --- value and duration formatters ---
    // Hundredths of a degree Celsius, printed in the display unit: "+25.00", "-5.50".
    QString FormatTempToString(short value) const;
    // Hundredths of a percent, never converted: "+45.50".
    QString FormatHumToString(short value) const;
    // Degrees Celsius in the display unit with four decimals, no blanks: "+5.0000".
    QString FormatDoubleTempToString(double value) const;
    // The reading as an unsigned 16-bit number, right-aligned in five characters.
    QString FormatLightToString(short value) const;
    // Duration date-time (2000-01-01 plus days, time of day = rest): "45 sec",
    // "01:00:00", "05d 03:00:00", "1250d 00:00:00" (every day counted).
    QString FormatDateTimeToString(const QDateTime &duration) const;
    QString FormatDuration(qint64 seconds) const;
    // Duration date-time aligned for tables: "    00:00:45", "05d 03:00:00", "100d 00:00:00",
    // "24856d 00:00:00".
    QString FormatDateTimeToStringFull(const QDateTime &duration) const;
    QString FormatDurationFull(qint64 seconds) const;
    // count x secondsPerCount as "hh:mm:ss" or, from one day on, "dd'd' hh:mm:ss".
    QString FormatDelay(int count, int secondsPerCount) const;
    // Degrees Celsius in the display unit.
    double C2F(double value) const;
    // Every from replaced by to; a string literal that got a shorter text keeps
    // its length: the blanks it lost go in before the next ")" behind each to.
    static QString ReplaceChar(const QString &text, const QString &from, const QString &to);

    // For every page and table that shows a channel's recorded statistics (the
    // reports' summary, the Data page): a channel holds statistics when it has
    // readings and its maximum is not below its minimum (a recording or range
    // without readings keeps the alarm pass's start values, maximum below
    // minimum); its mean kinetic value when that field is not -32768.
    static bool StatisticsCounted(qint64 records, int maximum, int minimum);
    static bool MeanKineticCounted(qint16 meanKinetic);
    // Records out of specification on a channel, from the records
    // counted outside each level HH, H, L, LL (a level the logger does not
    // watch counts none): a record beyond HH is beyond H too, so each side
    // counts its larger level.
    static qint64 OffSpecRecords(const qint64 counters[4]);

    // --- common time axis of several loggers ---
    // Fills *timeline with one axis point per sampling interval of the first
    // logger, from the earliest first record to the latest last record, and for
    // every logger the index of its record nearest to each point (-1 when none lies
    // within half an interval). False, with *timeline unread, for no output, no
    // loggers, a first logger with interval 0, or an axis of more than 65,535
    // points and more than four points per record of the loggers.
    static bool BuildAlignedTimeline(const QList<const loggerStruct *> &loggers, AlignedTimeline *timeline);
    // Value of the first (temperature) or second (humidity) series at the record
    // nearest to time, or a quiet NaN when no record lies within half an interval.
    static double GetClosestTemperature(const loggerStruct &logger, const QDateTime &time);
    static double GetClosestHumidity(const loggerStruct &logger, const QDateTime &time);

    // --- PDF reports ---
    // The full report of a q4Lcd logger: page 1 with logo, configuration,
    // alarms, alarm status, summary and graph, then (by preference) data pages of
    // rows. True when the file was written.
    bool Create_q4LcdFullPdf(loggerStruct *logger, const QList<tableStruct> &rows, const QString &path);
    // The full report of a uTote logger: page 1 with logo, configuration,
    // alarms, alarm status, summary and the graph of both sensors, then (by
    // preference) data pages of both sensors' rows. True when the file was written.
    bool Create_uTotePdfFull(loggerStruct *logger, const QList<tableStruct> &internalRows,
                             const QList<tableStruct> &externalRows, const QString &path);
    // The one-page report a q4Lcd logger keeps on its volume and fills in itself:
    // every value the logger knows later is a fixed-width placeholder, every graph
    // element it moves sits at a known place. Stores the graph snippets in the
    // driver; the list is always empty. TemplateError() tells whether it was saved.
    QStringList Create_q4LcdPdf(loggerStruct *logger, const QString &path);
    // The one-page report a uTote logger keeps on its volume and fills in itself,
    // with both sensors' curves. Keeps the graph's search keys (curve, histogram
    // bar, bookmark) in m_searchKeys and the driver's snippets and returns them;
    // empty, with TemplateError() set and nothing written, when the template
    // could not be made, would mislead the logger's field search or is 64 KiB or more.
    QStringList Create_uTotePdf(loggerStruct *logger, const QString &path);
    // Empty when the last template was saved, else why not. A template writer
    // given an empty path draws into memory only: TemplateBytes() holds the
    // last template that passed its checks.
    QString TemplateError() const { return m_templateError; }
    QByteArray TemplateBytes() const { return m_templateBytes; }
    // The "(p.%d)" footer of the page just added.
    void AddPage();
    // --- the frame of the multi-use families' writers (reportframe.h) ---
    // Opens the writer's document with its fonts (a template first frees a
    // document still open); no page yet. False when the library failed.
    bool OpenReportFrame(reportWriter writer);
    // Adds a report page and prints its number. The first becomes m_page1; the
    // second report page of a two-channel document (second) reloads the writer's
    // fonts of that page and becomes m_page2, and m_page1 when there was none.
    HPDF_Page AddReportPage(bool second);
    // The footer lines of the current report page: the accuracy text at (39, 32)
    // in the writer's footer font; after it, on the same line, the statement of
    // accuracy with "#" + serial linked to its statement; at (39, 24) the
    // traceability text with "#" + identifier (the serial when empty) linked to
    // its calibration certificate.
    struct reportFooter {
        QString accuracy;
        bool statement = false;
        bool certificate = false;
        QString serial;
        QString reportSerial;
        QString identifier;
    };
    void DrawReportFooter(const reportFooter &footer, bool secondPage);
    // The writer's logo on each report page.
    void DrawReportLogos();
    // Logos, then the document saved to path and freed; a full report is then
    // post-processed. True when the file was written.
    bool CloseReportFrame(const QString &path);
    // Hands a written report to the desktop's viewer.
    static void OpenPdf(const QString &path);
    // A saved report stays as the library wrote it; true when it is there.
    bool ReformatPdfForEmbeddedJpg(const QString &path);
    // Replaces the library's producer text by the program's name and version,
    // byte for byte with the same length.
    bool SetDegreeInPdf(const QString &path);
    static QString GetAcroRd32Path();

    // --- text output ---
    // Shows text at the page's text position: the page's current font and size,
    // run by run of the font rule (FontRuns).
    void PageShowText(HPDF_Page page, const QString &text);
    QByteArray EncodeForPage(HPDF_Page page, const QString &text) const;
    // Blank-separated hex into bytes, as the application object's label table
    // is filled (an empty or non-hex part is a 0 byte); the bytes as Latin-1.
    static QString Convert2gb18030(const QString &hex, QByteArray *bytes);
    // The text in the code of the font's encoding: GB18030 or Shift_JIS (a
    // translated label from the label table) on a CJK font, code page 1258 on a
    // Vietnamese font, UTF-8 on an embedded fallback font, else code page 1252
    // (WinAnsiEncoding); a character the code lacks (on a Chinese font, one
    // outside GBK) becomes "?".
    QByteArray EncodeForFont(HPDF_Font font, const QString &text) const;
    // One piece of a text in the font that shows it, in that font's code.
    struct TextRun {
        HPDF_Font font = nullptr;
        QByteArray bytes;
    };
    // The font rule every printed text passes: the text cut into runs, each
    // character in the first font that has it: font itself, the standard face
    // of its family in WinAnsiEncoding (when font is in another code), then the
    // document's embedded fallback fonts (PdfDocument::FallbackFont), or in a
    // template the standard face in code pages 1250 and 1258 and the readers'
    // CJK fonts. A character no font has prints as "?" in the run's font.
    // Never empty.
    QList<TextRun> FontRuns(HPDF_Font font, const QString &text) const;
    // The fonts FontRuns asks for a character, in order, each made when first
    // called for a character it may have (null when it cannot).
    QList<std::function<HPDF_Font(uint)>> FallbackChain(HPDF_Font font) const;
    // True when font's code holds the character (a fallback font: has its glyph).
    static bool FontHolds(HPDF_Font font, uint code);
    // False when font writes the character as more than one code (a toned
    // letter in code page 1258).
    static bool HoldsWhole(HPDF_Font font, uint code);
    // The code a font's text is written in, by its encoding's name.
    enum class FontCode { WinAnsi, Cp1250, Cp1258, Gbk, ShiftJis, Unicode };
    static FontCode CodeOf(HPDF_Font font);
    // text in the code, without the label table; "?" for what it lacks.
    static QByteArray EncodeIn(FontCode code, const QString &text);
    // The runs as the page's content stream holds them: single-byte runs as
    // their bytes, CID runs as upper-case hexadecimal.
    QString PrintedText(HPDF_Font font, const QString &text) const;
    // The label table's row that text begins with, on a CJK font of the
    // table's language; *value the rest of the text.
    const cjkCodeStruct *CjkLabel(FontCode code, const QString &text, QString *value) const;
    // A text from a logger header put into a box row: its "|" and "[" are never
    // read as cell separators or tags.
    static QString CellText(const QString &text);
    // A report text that is a translation (context "CPdf"): the translation,
    // every letter printed by the font rule; the source text only where no font
    // of the document has one of its characters, so that it never prints "?".
    QString Shown(const char *sourceText) const;
    // The same for the footer's sentences, which a Latin report writes in
    // Times-Italic.
    QString FooterShown(const char *sourceText) const;

    // --- boxed tables ---
    void DrawGroupBox(int x, int y, int w, int h, const QString &title, const QStringList &lines, int c1, int c2,
                      int c3, int c4, int family);
    void DrawGroupBoxColor(int x, int y, int w, int h, const QString &title, const QStringList &lines, int c1, int c2,
                           int c3, int c4, int family);
    void DrawGroupBoxMultiCol(int x, int y, int h, const QString &title, const QStringList &lines,
                              const QList<int> &widths, int n, int family);
    void DrawStatementGroupBoxMultiCol(int x, int y, int h, const QStringList &lines, const QList<int> &widths, int n,
                                       int size);
    void DrawBookmark(int x, int y, int size);

    // --- logos ---
    void DrawLogo(int x, int y, int w, int h, bool frame);
    void DrawLogoDalvier(int x, int y, int w, int h, bool frame);
    void DrawLogo_uTote(int x, int y, int w, int h, bool frame);
    void DrawLogoHRL(int x, int y, int w, int h, bool frame);
    void DrawOrvandLogo(int x, int y, int w, int h, bool frame);
    void DrawLogoFromResource(int x, int y, int w, int h, const QString &resource, bool alsoSecondPage);

    // --- logger-side template parts ---
    // Graph box with the marks the logger relabels, a flat curve of samples at 80
    // (the buffer is overwritten), limit lines, histogram and bookmark marks.
    // Returns the curve, histogram-bar and bookmark snippets as drawn.
    QStringList DrawGraphBox_q4Lcd(int x0, int y0, int w, int h, const QString &title, int *samples, int count,
                                   int lo, int hi);
    // The uTote's graph box: as the q4Lcd's, with the internal and the external
    // sensor's flat curves (same start, drawn in that order) and limit lines in
    // fixed colours, 1.5 points wide. Returns the curve, histogram-bar and
    // bookmark keys as drawn.
    QStringList DrawGraphBox_uTote(int x, int y, int w, int h, const QString &title, int *values, int count, int low,
                                   int high);
    // Five near-white lamps and the alarm status mark; the level flags change nothing.
    void DrawAlarmBox(int x, int y, int w, int h, bool extraHigh, bool high, bool low, bool extraLow);

    // --- full-report parts ---
    void DrawGraphBox_q4LcdFull(loggerStruct *logger, int x, int y, int w, int h, const QString &title, int *unused,
                                int columns, int unused2, int unused3);
    void DrawAlarmBoxFull(int x, int y, int w, int h, bool extraHigh, bool high, bool low, bool extraLow);
    void AddDataTable(loggerStruct *logger, const QList<tableStruct> &rows);
    void DrawGraphBox_uToteFull(loggerStruct *logger, int x, int y, int w, int h, const QString &title,
                                int *columnBuffer, int columns, int unused2, int unused3);
    // The graph box of one page of a q4LcdMu full report: channel 0 the
    // temperature page (with the light envelope of a light logger), 1 the
    // humidity page. The array and the two ints after columns are not read.
    void DrawGraphBox_q4LcdMuFull(loggerStruct *logger, int x, int y, int w, int h, const QString &title,
                                  int *unused, int columns, int unused2, int unused3, int channel);
    void AddDataTable_uTote(loggerStruct *logger, const QList<tableStruct> &internalRows,
                            const QList<tableStruct> &externalRows);
    QString GetDataTableColor(loggerStruct *logger, const tableStruct &row, int index) const;
    QString GetDataTable(loggerStruct *logger, const tableStruct &row, int index) const;
    QString GetDataTable_uTote(loggerStruct *logger, const tableStruct &internalRow, const tableStruct &externalRow,
                               int index) const;
    // --- the q4LcdMu full report and its data pages ---
    // Temperature page, humidity page (status bit 26, second channel shown) and,
    // by preference, data pages of both channels' rows. True when the file was written.
    bool Create_q4LcdMuFullPdf(loggerStruct *logger, const tableListStruct *rows, const QString &path);
    // Data pages of the first channel and of the humidity, 92 rows a box, 4 or 3
    // boxes a page.
    void AddDataTable_q4LcdMu(loggerStruct *logger, const tableListStruct *tables);
    // Row of sample index: number, elapsed, time, then each shown value with its
    // colour code; empty past the rows the table holds.
    QString GetDataTableColor_q4LcdMu(loggerStruct *logger, const tableListStruct *tables, int index) const;
    // The same row without colour codes.
    QString GetDataTable_q4LcdMu(loggerStruct *logger, const tableListStruct *tables, int index) const;
    // Why the last full report was not made; empty when it was, or when only
    // its file could not be written.
    QString m_reportError;
    // A settings colour component 0..255 as 0..1 in steps of 0.01.
    static float Col2F(int component);
    // Elapsed time of a data row: "%03d hh:mm:ss" from its days and time of day.
    static QString ElapsedText(const QDateTime &elapsed);
    // Time-zone byte as "+1", "-530", "+1 DST" (bits 4-7 hours, 3 daylight
    // saving, 2 negative, 0-1 quarter hours).
    static QString ZoneText(quint8 zone, const QString &dst);
    // --- texts both full reports print from the status word and counts ---
    // The last of "Ready", "In start delay", "Recording", "Stopped" whose bit is set.
    QString StatusText(quint32 status) const;
    QString StartedByText(quint32 status) const;
    // Empty while recording; "Low batt." for the button and count bits together.
    QString StoppedByText(quint32 status) const;
    // "%d%% %d/%d"; 0% when the capacity is 0.
    static QString MemoryText(int records, int capacity);
    // A duration as the reports and the window's tables print it: "hh:mm:ss",
    // from a day on "dd'd' hh:mm:ss" (at least two day digits); negative
    // seconds print as 0.
    static QString DurationText(qint64 seconds);
    // The summary box's title: "Summary / Statistics", nine blanks (fewer, down
    // to one, for longer translations), "File Created at:", a blank and the
    // creation time. Built from the two labels' own translations, so the title
    // names the creation time as the report's other "File Created at:" texts do.
    QString SummaryTitle(const QString &createdAt) const;
    // Seconds in the duration form of the formatters (year 2000 + days), from a
    // 64-bit count.
    static QDateTime DurationOf(qint64 seconds);
    // "05Mar2024": English month whatever the interface language; empty when invalid.
    static QString DayMonthYear(const QDate &date);

    // Document of the report being built (null outside a Create operation).
    HPDF_Doc m_pdf = nullptr;
    HPDF_Page m_page = nullptr;
    HPDF_Page m_page1 = nullptr;
    HPDF_Page m_page2 = nullptr;
    HPDF_Font m_fontBold = nullptr;
    HPDF_Font m_fontRegular = nullptr;
    HPDF_Font m_fontExtra = nullptr;
    HPDF_Font m_fontItalic = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_sizeBold = 10;
    int m_sizeRegular = 8;
    int m_sizeExtra = 0;
    QStringList m_searchKeys;

    CMainApp *m_mainApp = nullptr;
    QString m_unit;  // "°C" or "°F", as set at construction

private:
    bool Celsius() const;
    // A uTote box titled with the description (in English or the interface's
    // language) carries the legend of the internal and external curves.
    static bool ShowsCurveLegend(const QString &title, int family);
    // --- document frame ---
    // Starts a document with the bold and regular sizes and the fonts of the
    // interface language (CJK fonts for Chinese and Japanese), and its first page.
    bool OpenFrame(int sizeBold, int sizeRegular);
    // Adds a Letter landscape page and makes it current.
    HPDF_Page NewPage();
    // Saves and frees the document; true when the file was written.
    bool CloseFrame(const QString &path);
    // A new empty document with the title and row text sizes, no page yet;
    // false when the library could not make one.
    bool NewDocument(int sizeBold, int sizeRegular);
    int Language() const;
    // Dates under a graph's time ticks: year first in Japanese, as the axis
    // caption of that language reads.
    QString GraphDateFormat() const;
    // The application's settings; the defaults without an application.
    const settingStruct &Settings() const;
    // One text object: text at (x, y) in font and size (centred on x when asked).
    void ShowTextAt(HPDF_Font font, int size, double x, double y, const QString &text, bool centred = false);
    // In an open text object whose font and size are set: text on one line of
    // the rectangle, aligned, as the library's text box places it.
    void ShowTextInRect(HPDF_Font font, double size, double left, double top, double right, double bottom,
                        const QString &text, HPDF_TextAlignment align);
    // Width of the runs at size; the page's own measure for one run in its current font.
    static double RunsWidth(HPDF_Page page, const QList<TextRun> &runs, double size);
    // Shows the runs at the text position of an open text object, each in its
    // font at size; the font current before is current again after.
    static void ShowRuns(HPDF_Page page, const QList<TextRun> &runs, double size);
    // Adds a borderless link annotation to the current page.
    void AddLink(double left, double bottom, double right, double top, const QUrl &url);
    // The maker's web site, an address below it, and a certificate address.
    QUrl MakerUrl(const QString &path = QString()) const;
    // Starts a template document: single-byte WinAnsi fonts in every language.
    bool OpenTemplateFrame();
    // Starts the template of a family's logger and sets the unit; false with
    // m_templateError when the logger has no driver of the family or the library failed.
    bool BeginTemplate(bool haveDriver, const QString &family);
    // A text of the logger's header printed on its template, and whether it is
    // drawn before the searched labels.
    struct TemplateUserText {
        QString field;
        QString text;
        bool beforeLabels;
    };
    // Why a user text cannot go into a template whose searched labels and graph
    // snippets are given; empty when none holds a key the search would take.
    QString RefusedTemplateText(const QList<TemplateUserText> &texts, const QStringList &labels,
                                const QStringList &snippets) const;
    // The template graph box of every family, drawn in the given style.
    QStringList DrawTemplateGraph(int x0, int y0, int w, int h, const QString &title, int *samples, int count, int lo,
                                  int hi, const TemplateGraphStyle &style);
    // The footer line with the traceability text and serial linked to target (the
    // certificate of serial when target is empty).
    void DrawCertificateLine(HPDF_Font font, int y, const QString &text, const QString &serial,
                             const QString &target = QString());
    // Ends the template being drawn: refused unless refusal is empty, checked for
    // its size, the searched labels, the marks and the snippets (curves: how many
    // curves start with the curve snippet), then saved to path. False with
    // m_templateError, and nothing written.
    bool SaveTemplate(const QString &path, const QString &refusal, const QStringList &labels,
                      const QStringList &snippets, int curves);
    // --- parts both full reports share ---
    // Header and four level rows of the alarm table; the delays, totals and
    // counters are counts of records, turned into durations with interval. The
    // humidity table heads its limits "Hum." and gives them in percent.
    QStringList FullAlarmRows(quint16 alarmWord, const int limits[4], const qint64 delays[4],
                              const qint64 totals[4], const qint64 counters[4], qint64 interval,
                              bool humidity = false) const;
    // The first six rows of the summary box.
    QStringList FullSummaryRows(const FullReportSummary &summary) const;
    // Rows of the configuration box: the firmware version with its revision
    // letter (a printable one only), the measuring range (whole degrees Celsius)
    // in the display unit, and the start and stop times ("Parameter not set"
    // where the option bit is clear).
    QString FullFirmwareRow(int major, int minor, char revision) const;
    QString FullRangeRow(int rangeLow, int rangeHigh, bool celsius) const;
    QStringList FullStartStopRows(bool startSet, const QDateTime &start, bool stopSet, const QDateTime &stop,
                                  const QString &format = QStringLiteral("dd/MM/yy hh:mm")) const;
    // Rows "Configured by:" and "Configured on:" with user administration on and
    // a configuration date recorded (no byte 0xFF); none otherwise.
    QStringList FullConfiguredRows(const QString &user, quint8 day, quint8 month, quint8 year) const;
    // The stop reason, and unless the logger carries a statement of accuracy the
    // calibration due date, red and bold from its day on (or when it is no date).
    QString FullStoppedByRow(quint32 status, bool statement, const QDate &due) const;
    // The summary's trip duration, time within spec (offSpec records outside it),
    // first and last reading; left empty without records.
    void FullSummaryTimes(FullReportSummary *summary, int records, qint64 interval, qint64 offSpec,
                          const QDateTime &first, const QDateTime &last) const;
    // The summary's maximum, minimum, average and mean kinetic value: the
    // figures of the readings of the logger's series (in percent on a humidity
    // page); left empty without records or when the header's maximum and
    // minimum (hundredths) count no reading (the maximum then lies below the
    // minimum). A mean kinetic field of -32768 holds no value.
    void FullSummaryStatistics(FullReportSummary *summary, int records, qint16 maximum, qint16 minimum,
                               const loggerStruct &logger, int series, qint16 meanKinetic = -32768) const;
    // Graph box frame, titles, notes field, both axes with labels and grids, and
    // the alarm lines that lie on the axis.
    void DrawFullGraphFrame(int x, int y, int w, int h, const QString &title, int family, const FullReportGraph &g);
    // The 24 histogram bars left of the value axis.
    void DrawFullGraphHistogram(int x, int bottom, const int *bins);
    // What follows is drawn inside the plot of a graph box (600 points wide
    // from x + 100, plotHeight high from plotBottom) until EndPlotClip.
    void BeginPlotClip(int x, int plotBottom, int plotHeight);
    void EndPlotClip();
    // At most 8 bookmark squares on the curve of values; one past the readings,
    // or outside the report range, is skipped.
    void DrawFullGraphBookmarks(int bottom, const QList<double> &values, const FullReportBookmarks &marks,
                                const std::function<int(int)> &height);
    // Footer of page 1: the accuracy sentence at (39, 32), then at (39, 24) the
    // traceability sentence and "#" + serial in blue, linked to target below
    // the maker's site, in Times-Italic (a CJK report keeps its CJK font for a
    // translated line).
    void DrawFullFooter(const QString &accuracy, const QString &serial, const QString &target);
    // "/Vexlo/calCert/CalCert_<serial>_Latest.pdf", the serial percent-encoded.
    static QString CalCertPath(const QString &serial);
    // Data pages after the report pages: rows readings in blocks of 92,
    // blocksPerPage a page from x = left, pitch points apart, each page with its
    // identification line and number.
    // The data pages' Courier fonts. Chosen before their column heads and
    // identification line are translated, so that a label Courier cannot show
    // (a Chinese or Japanese one) prints its source text.
    void UseDataPageFonts();
    void AddDataPages(const QString &identification, int left, int pitch, int rows, int blocksPerPage,
                      const std::function<QString(int)> &rowText,
                      const std::function<void(int x, const QStringList &lines)> &drawBlock);
    // Column heads of a data block: "#", "Elapsed", "Time" and columns, in °F
    // when the display unit is Fahrenheit; narrower where the Dutch words need it.
    // With headColumn the columns start no earlier than that character.
    QString DataPageTitle(const QString &columns, bool narrowInDutch = false, int headColumn = 0) const;
    // Where the value heads start on the data pages whose time carries a month
    // word (its column 79 points wide).
    static constexpr int kValueHeadColumn = 32;
    // "%05d\t|\t" number, elapsed text, "\t|\t" and the row's time (month as a
    // word where asked).
    static QString DataRowStart(const tableStruct &row, int index, bool monthWord);
    // --- the q4LcdMu full report's pages ---
    // One report page of channel 0 (temperature) or 1 (humidity): boxes, graph,
    // alarm status and footer.
    void DrawQ4LcdMuPage(loggerStruct *logger, int channel);
    // --- the accuracy sentence of the q4LcdMu reports' footers ---
    // By the sensor-kind bits (header 68) and the page, the model word "q4Lcd"
    // replaced by model.
    QString Q4LcdMuAccuracyText(quint16 sensors, bool humidity, const QString &model) const;
    // --- q4LcdMu logger-side template (cpdf_q4lcdmutemplate.cpp, cpdf_templategraph.cpp,
    // cpdf_templateform.cpp) ---
public:
    // The one- or two-page report a q4LcdMu logger keeps on its volume and fills
    // in itself: page 1 for the temperature, page 2 for the humidity of a logger
    // with a humidity sensor. Stores the graph keys of both pages in the driver;
    // TemplateError() tells whether the file was saved (nothing is written when
    // the logger's field search would be misled or the file is 64 KiB or more).
    void Create_q4LcdMuPdf(loggerStruct *logger, const QString &path);
    // The template graph box of a q4LcdMu or q4Mu page: channel 0 the first page,
    // 1 the second (a temperature page for a high-temperature model, else the
    // humidity page); a q4LcdMu light logger's first page also gets its light
    // curve and axis. samples (columns ints) is overwritten. Returns the curve,
    // histogram-bar and bookmark keys, and the light curve's key fourth.
    QStringList DrawGraphBox_q4LcdMu(loggerStruct *logger, int x, int y, int w, int h, const QString &title,
                                     int *samples, int columns, int low, int high, int channel,
                                     const QString &model);

    // --- the report over several q4LcdMu loggers (reports/multi/) ---
    // One mapping-study report of the selected q4LcdMu loggers on a common
    // timeline: a temperature and a humidity page by the first logger's
    // channels, legend pages and data pages by preference, statistics pages
    // always. True when the file was written; else m_reportError says why
    // when the report could not be made.
    bool Create_q4LcdMuFullMultiPdf(const QList<int> *selectedRows, const QList<loggerStruct> *loggers,
                                    const QString &path, bool labelByDescription);
    // The combined graph of one channel page (channel 0 temperature, 1
    // humidity) between the lower and upper envelope records.
    void DrawGraphBox_q4LcdMuFullMulti(const multiReportRun &run, loggerStruct *lower, loggerStruct *upper, int x,
                                       int y, int w, int h, const QString &title, int columns, int channel);
    // The legend pages and the statistics pages of the report.
    void DrawMultiLegendPages(const multiReportRun &run);
    void DrawMultiStatisticsPages(const multiReportRun &run);
    // --- the pages both of them start: fonts loaded, a page of their own (never a
    // report page with the logos), rows in boxes of rowsPerBox from x = 35, side
    // by side as many as the page width takes when sideBySide, else one a page.
    void DrawMultiListPages(const QString &title, const QList<int> &widths, const QStringList &rows, int rowsPerBox,
                            bool sideBySide);
    // The aligned data pages; true when at least one box was laid out.
    bool AddDataTableMulti_q4LcdMu(const multiReportRun &run);
    // The report's text/CSV twin: the aligned readings of the same loggers, one
    // line per axis point. True when the file was written; else *reason, when
    // given, says why.
    bool SaveLoggerTxtFileMulti(const QList<int> *selectedRows, const QList<loggerStruct> *loggers,
                                const QString &path, int csvSepIndex, int csvDecIndex, bool labelByDescription,
                                QString *reason = nullptr);

    // --- the q4Mu full report (reports/full/cpdf_q4mu*.cpp) ---
    // The graph box of one page of a q4Mu document: channel 0 the first sensor,
    // 1 the second (humidity, or the ambient temperature of a high-temperature
    // model). The array and the two ints after columns are not read.
    void DrawGraphBox_q4MuFull(loggerStruct *logger, int x, int y, int w, int h, const QString &title, int *unused,
                               int columns, int unused2, int unused3, int channel);
    // Page 1 for the first channel and, for a humidity logger or a
    // high-temperature model, page 2 for the second; by preference data pages.
    // Values as the driver's header holds them. True when the file was written.
    bool Create_q4MuFullPdf(loggerStruct *logger, const tableListStruct *rows, const QString &path);
    // Data pages: 92 rows a box, 3 boxes a page; a second value for humidity or
    // the second probe of a high-temperature model.
    void AddDataTable_q4Mu(loggerStruct *logger, const tableListStruct *tables);
    // Row of reading index: number, elapsed, time, value and colour code (and
    // the second value's); empty past the rows the table holds.
    QString GetDataTableColor_q4Mu(loggerStruct *logger, const tableListStruct *tables, int index) const;
    // The same row without colour codes; the second value for humidity only.
    QString GetDataTable_q4Mu(loggerStruct *logger, const tableListStruct *tables, int index) const;
    // --- texts of a q4Mu header that the full report and the template print ---
    // (the status and the memory texts are StatusText and MemoryText)
    // "GMT:+1 DST " of the time-zone byte.
    QString Q4MuZoneText(quint8 zone) const;
    // The device type by model name (case-sensitive) and humidity sensor: its
    // source text (context CPdf), which the template draws too, and translated.
    static const char *Q4MuDeviceType(const QString &model, bool humidity);
    QString Q4MuDeviceTypeText(const QString &model, bool humidity) const;
    // The accuracy sentence of a high-temperature model's probe (context CPdf),
    // which the full report and the template print alike.
    static const char *Q4MuHighTemperatureAccuracy();
    // The trips row: with no trip limit (0xFFFF) the configured trip duration on
    // the first page and "Multiple" on the second, else the trips remaining.
    QString Q4MuTripsRow(quint16 trip, quint16 allowed, bool secondPage, const QString &durationText) const;
    // A data row's colour as "%02X%02X%02X"; black when the row has none.
    static QString DataColourCode(const tableStruct &row);

private:
    // The model cases of one report, derived once from the header.
    struct q4MuReportCase;
    // One channel page: boxes, graph, alarm status and footer.
    void DrawQ4MuPage(loggerStruct *logger, const q4MuReportCase &report, bool secondPage);
    QStringList Q4MuSummaryRows(loggerStruct *logger, const q4MuReportCase &report, bool secondPage) const;

public:

    // --- the q4Mu logger template (reports/templates/cpdf_q4mutemplate.cpp) ---
    // The one- or two-page report a q4Mu logger keeps on its volume and fills
    // in itself: page 1 for the first sensor, page 2 for the humidity, or for
    // the ambient temperature of a high-temperature model with its second
    // probe. Stores the graph keys of both pages in the driver; returns the
    // empty list. TemplateError() tells whether the file was saved (nothing is
    // written when the logger's field search would be misled or the file is
    // 64 KiB or more).
    QStringList Create_q4MuPdf(loggerStruct *logger, const QString &path);
    // --- certificates (reports/certificates/) ---
    // The one-page quality report of a logger's production test, from its
    // last production history line. True when the file was written; a file
    // that cannot be written leaves the earlier one intact.
    bool CreateQualityReport(loggerStruct *logger, const QString &historyLine, const QString &path);
    // The one-page heat-treatment report of a logger; the history line is not read.
    bool CreateHeatReport(loggerStruct *logger, const QString &historyLine, const QString &path);
    // The statement of accuracy of one logger: device name, serial number,
    // date text, and the firmware version that chooses the accuracy rows.
    bool CreateStatement(const QString &model, const QString &serial, const QString &date, const QString &path,
                         quint16 firmwareVersion);
    // One statement for a lot: serials separated by ",", a trailing comma dropped;
    // the firmware version that chooses the accuracy rows is the lot's oldest
    // (0 when not known: the rows of the older firmware).
    bool CreateStatementLot(const QString &model, const QString &serials, const QString &date, const QString &path,
                            quint16 firmwareVersion = 0);

    // --- certificate frame (reports/certificates/) ---
    // The "Specification & Configuration" rows of a logger's certificate, read
    // from its driver's header within each field; none for a family without
    // certificate rows or a record without its family's driver.
    QStringList CertificateSpecificationRows(const loggerStruct *logger) const;
    // The "Quality Report" box rows from a production log line, split at the
    // log's separator; none when the line is not one the production log writes.
    QStringList QualityReportRows(const QString &historyLine, int channelCount) const;

private:
    // The page of both certificates with the "Specification & Configuration" box, before the
    // report's own box: compressed document, fonts, page and page number.
    bool OpenCertificatePage(const loggerStruct *logger);
    // The report's own box at the top right; its rows are fixed English texts
    // and print in Courier whatever the language.
    void DrawCertificateBox(const QString &title, const QStringList &rows, int c1, int c2, int c3, int c4);
    // Graph, accuracy sentence and logo, then the save; true when the file was written.
    bool CloseCertificatePage(loggerStruct *logger, const QString &path);
    // The certificate row of the logger's family when its driver is there.
    static const struct loggerCertificateRow *CertificateRow(const loggerStruct *logger);
    HPDF_Font m_fontFixed = nullptr;

public:
    // --- statement of accuracy (reports/certificates/cpdf_statement.cpp) ---
    // The maker's company name, postal address and telephone number, as the
    // statements print them at the foot of the page (a build setting).
    static QString StatementAddressLine();

private:
    // What a statement draws below its identity lines.
    struct statementBody;
    // The statement's document (Helvetica-Bold, Helvetica and Courier in
    // WinAnsiEncoding, all streams compressed, one page) with its title and the
    // model's line. False, with nothing open, when the library failed.
    bool OpenStatementFrame(const QString &model);
    // text in a text object of its own at (x, y); the text position after it.
    HPDF_Point ShowStatementText(HPDF_Font font, int size, double x, double y, const QString &text);
    // The body sentences with the linked reference-meter document, the validity,
    // the accuracy table, the address line and the logo; then the document is
    // saved to path and freed. True when the file was written.
    bool FinishStatement(const statementBody &body, const QString &path);

public:

    // DrawGraphBox_q4LcdMu with the kind of the page given by the caller: a
    // temperature page (12 divisions) or the humidity page (10).
    QStringList DrawMultiUseTemplateGraph(loggerStruct *logger, int x, int y, int w, int h, const QString &title,
                                          int *samples, int columns, int low, int high, int channel,
                                          const QString &model, bool temperaturePage);

private:
    // What the field search looks for on one page of a template.
    struct TemplatePageKeys {
        QStringList labels;    // searched labels drawn on the page, in the search's order
        QStringList snippets;  // curve, histogram bar, bookmark; a light curve fourth
        int curves = 1;        // curves that start with the curve snippet
        int valueMarks = 13;   // value marks GY0 up to GYC, or fewer
        // The limit lines looked for from the file's start (each once in the
        // file), not in the 200 characters before the page's first curve.
        bool limitLinesFromStart = false;
        // Characters past the previous page's bookmark key from where this
        // page's is looked for.
        int bookmarkFrom = 0;
    };
    // Starts a template on the report frame of writer and adds its first page.
    bool BeginReportTemplate(bool haveDriver, const QString &family, reportWriter writer);
    // SaveTemplate for templates of several pages, searched page after page; hex:
    // every text is a hexadecimal string (CID fonts), and so is every label and
    // mark the search looks for. The limit lines are looked for in the 200
    // characters before each page's first curve.
    bool SaveTemplatePages(const QString &path, const QString &refusal, const QList<TemplatePageKeys> &pages,
                           bool hex);
    // The pages of a multi-use template: drawPage(false), and drawPage(true) on
    // a second report page when secondPage; the logos; then the header texts
    // the pages print are refused where the field search would take them for
    // a key (the description only before a second page's labels, the user
    // only when not empty), and the file saved with the keys drawPage left in pages.
    void DrawTemplatePages(const QString &path, bool secondPage, const std::function<void(bool)> &drawPage,
                           const QList<TemplatePageKeys> &pages, const QString &model, const QString &serial,
                           const QString &description, const QString &user, bool hex);
    // RefusedTemplateText for a template whose texts are hexadecimal strings when
    // hex is set: a user text is refused when its bytes, in hexadecimal, hold a
    // key the search takes in that form.
    QString RefusedTemplateText(const QList<TemplateUserText> &texts, const QStringList &labels,
                                const QStringList &snippets, bool hex) const;
    // A label or mark as the search looks for it in a template of hexadecimal
    // strings: the label table's codes when it has the text, else its characters.
    QString HexSearchKey(const QString &text) const;

    std::unique_ptr<PdfDocument> m_document;
    // The frame row of the writer that opened the document.
    const reportFrameStyle *m_frameStyle = nullptr;
    void LoadFrameFonts(const reportFontChoice &choice);
    QString m_templateError;
    QByteArray m_templateBytes;
    // Frees a document without saving it.
    void DiscardFrame();
    // --- graph parts of the q4LcdMu full report's graph box ---
    // bars histogram bars over a plot of plotHeight points (24 over 312 above).
    void DrawFullGraphHistogram(int x, int bottom, const int *bins, int bars, int plotHeight);
    // The lower and upper envelope of the columns (heights above plotBottom) and
    // a segment per column: a column after the first whose low height lies below
    // gapBelow breaks the lines, one of ReportGraph::NoHeight is left out.
    void DrawFullGraphEnvelope(int x, int plotBottom, const QList<int> &low, const QList<int> &high,
                               const QColor &colour, int width, int gapBelow);
    // A curve through count columns, column c at (left + c, plotBottom +
    // heights[c]) in the stroke colour (components 0 to 1) and width given; a
    // column of ReportGraph::NoHeight breaks it. Nothing is set or stroked when
    // no column has a height.
    void StrokeColumnCurve(int left, int plotBottom, const int *heights, int count, float red, float green,
                           float blue, int width);
};
