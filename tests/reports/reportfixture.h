// What the full-report tests share: reading a written file, the application
// settings a report test starts from, setting a header or block field after
// decoding, and qpdf's verdict.
#pragma once

#include "app/cmainapp.h"
#include "loggers/common/cloggerdriver.h"
#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "reports/engine/pdfdocument.h"
#include "reports/pdfcheck.h"
#include "shared/tablerows.h"

#include <QColor>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace ReportFixture {

inline QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The report tests' clock: Berlin, 1 June 2025 12:00.
inline void SetClock()
{
    Clock::SetZone(QTimeZone("Europe/Berlin"));
    Clock::SetNow(QDateTime(QDate(2025, 6, 1), QTime(12, 0)));
}

// A report test's start: the report clock set and pdfinfo at hand.
inline void Begin()
{
    SetClock();
    QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdfinfo")));
}

// The same with the clock at now.
inline void Begin(const QDateTime &now)
{
    Clock::SetNow(now);
    QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdfinfo")));
}

// Timers stopped, English, the given unit, no data pages, the internal curve in
// 127/0/127 at width 2.
inline void Prepare(CMainApp *app, bool celsius = true)
{
    app->m_timer->stop();
    app->m_timer1Sec->stop();
    app->m_settings.language = 3;
    app->m_settings.modeCelsius = celsius;
    app->m_settings.pdfstatus = 0;
    app->m_settings.curveLogPdfColor = QColor(127, 0, 127);
    app->m_settings.curveLogPdfWidth = 2;
}

// The report's language with its code tables (0 Chinese, 9 Japanese).
inline void SetLanguage(CMainApp *app, int language)
{
    app->m_settings.language = language;
    if (language == 0)
        app->InitChineseCodes();
    if (language == 9)
        app->InitJapaneseCodes();
}

// A page of doc ready for a report part: Courier fonts at 10 / 8 points.
inline void PreparePage(CPdf *pdf, PdfDocument *doc)
{
    pdf->m_pdf = doc->Handle();
    pdf->m_page = doc->AddPage();
    pdf->m_fontBold = doc->Font("Courier-Bold", "WinAnsiEncoding");
    pdf->m_fontRegular = doc->Font("Courier", "WinAnsiEncoding");
    pdf->m_sizeBold = 10;
    pdf->m_sizeRegular = 8;
}

// The folder a test writes its reports into.
class Folder
{
protected:
    QTemporaryDir m_dir;
    QString Path(const QString &name) const { return m_dir.filePath(name); }
};

// A page of a document ready for drawing report parts, with the application
// it reads its settings from.
struct DrawingPage {
    QObject window;
    CMainApp app{&window};
    PdfDocument doc;
    CPdf pdf{&app};
    // The page's content with the string escapes undone.
    QByteArray Stream() { return PdfCheck::UnescapedStream(doc.Bytes()); }
};

// A graph box's page: the report settings with the logger curve in 0/180/0 at
// width 2, alarm lines 1 wide, and the unit of the mode.
inline void PrepareGraphPage(DrawingPage *page, bool celsius)
{
    Prepare(&page->app, celsius);
    page->app.m_settings.curveLog2PdfColor = QColor(0, 180, 0);
    page->app.m_settings.curveLog2PdfWidth = 2;
    page->app.m_settings.logPdfAlarmWidthHH = page->app.m_settings.logPdfAlarmWidthH = 1;
    page->app.m_settings.logPdfAlarmWidthL = page->app.m_settings.logPdfAlarmWidthLL = 1;
    PreparePage(&page->pdf, &page->doc);
    page->pdf.m_unit = celsius ? QStringLiteral("°C") : QStringLiteral("°F");
}

// One record word per sample and channel: 20.00 °C rising by 0.01 and, with
// two channels, 45.00 %RH rising by 0.01.
inline QList<quint16> ChannelWords(int samples, bool two)
{
    QList<quint16> words;
    for (int i = 0; i < samples; ++i) {
        words << quint16(2000 + (i % 300));
        if (two)
            words << quint16(4500 + (i % 100));
    }
    return words;
}

// Row i of a report's table: one reading a minute from 5 March 2024 10:00.
inline tableStruct TableRow(int i, const QString &value)
{
    tableStruct row;
    row.dateTime = QDateTime(QDate(2024, 3, 5), QTime(10, 0)).addSecs(60 * i);
    row.elapsed = QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC).addSecs(60 * i);
    row.valueText << value;
    return row;
}

// An application prepared for a report (links to the vendor's site) and a
// logger with its table rows.
struct ReportApp {
    QObject window;
    CMainApp app{&window};
    loggerStruct logger;
    tableListStruct rows;

    ReportApp()
    {
        Prepare(&app);
        app.m_serverAddress = QStringLiteral("https://www.vexlo.com");
    }
    // The table rows of the logger's readings: channel 1 red above 22, the
    // second channel of a two-channel logger in blue.
    void FillRows()
    {
        const QList<double> first = logger.dataY.value(0);
        const QList<double> second = logger.channelCount == 2 ? logger.dataY.value(1) : QList<double>();
        for (int i = 0; i < first.size(); ++i) {
            tableStruct row = TableRow(i, QString::number(first.at(i), 'f', 2));
            row.valueColor << (first.at(i) > 22 ? QColor(255, 0, 0) : QColor(0, 0, 0));
            rows.intTempRows << row;
            if (i < second.size()) {
                tableStruct hum = TableRow(i, QString::number(second.at(i), 'f', 2));
                hum.valueColor << QColor(0, 0, 255);
                rows.humRows << hum;
            }
        }
    }
};

// A field of 1, 2 or 4 bytes, as a logger would have left it.
template <class Driver>
void SetField(Driver *driver, int offset, int size, qint64 value)
{
    if (size == 1)
        driver->SetU8(offset, quint8(value));
    else if (size == 2)
        driver->SetU16(offset, quint16(value));
    else
        driver->SetU32(offset, quint32(value));
}

// The same with a family's driver attached to the logger, written by the
// family's full-report writer of CPdf.
template <class Driver, bool (CPdf::*Create)(loggerStruct *, const tableListStruct *, const QString &)>
struct DriverReport : ReportApp {
    std::shared_ptr<Driver> driver = std::make_shared<Driver>(&app);

    DriverReport() { CLoggerDriver::Attach(&logger, driver); }
    // Header fields set after decoding, as a logger would have left them.
    void Set(int offset, int size, qint64 value) { SetField(driver.get(), offset, size, value); }
    bool Write(const QString &path)
    {
        CPdf pdf(&app);
        return (pdf.*Create)(&logger, &rows, path);
    }
};

inline void CheckClean(const QString &path)
{
    if (!PdfCheck::HaveTool(QStringLiteral("qpdf")))
        return;
    int code = -1;
    const QByteArray out = PdfCheck::Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &code);
    QVERIFY2(code == 0, out.constData());
}

// qpdf's verdict on a translated report; with VEXLO_REPORT_PNG set, page images
// named by that prefix and the language, for a look at the glyphs.
inline void CheckTranslated(const QString &path, int language)
{
    CheckClean(path);
    if (!qEnvironmentVariableIsEmpty("VEXLO_REPORT_PNG"))
        PdfCheck::Run(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-png"), path,
                       qEnvironmentVariable("VEXLO_REPORT_PNG") + QString::number(language)});
}

// A report written first to dir/keep.pdf, then to a vanished folder and to a
// "folder" that is a file: both fail, nothing is created and the first file
// stays as it was.
inline void CheckUnwritable(const QString &dir, const std::function<bool(const QString &)> &write)
{
    const QString path = dir + QStringLiteral("/keep.pdf");
    QVERIFY(write(path));
    const QByteArray before = ReadAll(path);
    QVERIFY(!write(dir + QStringLiteral("/gone/report.pdf")));
    QVERIFY(!QFile::exists(dir + QStringLiteral("/gone")));
    QVERIFY(!write(path + QStringLiteral("/report.pdf")));
    QCOMPARE(ReadAll(path), before);
}

// The text shown `after` texts after the occurrence-th shown text equal to
// label; "<missing>" when there is none.
inline QByteArray CellAfter(const QList<QByteArray> &shown, const QByteArray &label, int after, int occurrence = 0)
{
    qsizetype at = -1;
    for (int k = 0; k <= occurrence; ++k) {
        at = shown.indexOf(label, at + 1);
        if (at < 0)
            return QByteArray("<missing>");
    }
    return shown.value(at + after, "<missing>");
}

// qpdf's verdict, the page count and the US Letter landscape size.
inline void CheckPages(const QString &path, int pages)
{
    CheckClean(path);
    QCOMPARE(PdfCheck::PageCount(path), pages);
    QCOMPARE(PdfCheck::PageSize(path), QStringLiteral("792 x 612"));
}

}  // namespace ReportFixture
