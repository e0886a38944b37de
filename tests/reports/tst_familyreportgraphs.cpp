// The report graph of every family's full report read back from the written
// PDF: bookmarks under a stored range, curves and marks inside the plot on a
// narrowed value axis, blank statistics of a recording without readings, and
// the time axis under a report range wider or narrower than the readings.
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4muimage.h"
#include "loggers/utoteimage.h"
#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "reports/graphcheck.h"
#include "reports/pdfcheck.h"
#include "reports/rangefixture.h"
#include "reports/reportfixture.h"
#include "shared/tablerows.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace GraphCheck;

namespace {

enum Family { Q4Lcd, UTote, Q4LcdMu, Q4Mu };

// 20.00 plus a hundredth a reading (repeating every 50), 35.00 at each spike.
QList<int> Hundredths(int readings, const QList<int> &spikes)
{
    QList<int> values;
    for (int i = 0; i < readings; ++i)
        values << (spikes.contains(i) ? 3500 : 2000 + i % 50);
    return values;
}

// One family's logger decoded from an image built byte by byte, with its full
// report's writer and the setter of its report range.
struct FamilyReport {
    QObject window;
    CMainApp app{&window};
    loggerStruct logger;
    QList<tableStruct> rows;
    tableListStruct rowLists;
    std::function<bool(const QString &)> write;
    // Times and value axis (degrees Celsius) of the report range.
    std::function<void(const QDateTime &, const QDateTime &, int, int)> setRange;
    // The recording emptied by "Set Graph's range to Data" over no reading
    // (none for a family that does not cut).
    std::function<bool()> emptyByRange;
    std::shared_ptr<CLoggerDriver> driver;

    FamilyReport() { ReportFixture::Prepare(&app); }

    void FillRows()
    {
        const QList<double> values = logger.dataY.value(0);
        for (int i = 0; i < values.size(); ++i) {
            tableStruct row = ReportFixture::TableRow(i, QString::number(values.at(i), 'f', 2));
            row.valueColor << QColor(0, 0, 0);
            rows << row;
        }
        rowLists.intTempRows = rows;
    }
};

// A stored range of whole-recording readings first..last (none when first < 0),
// and up to 8 bookmarks.
struct Recording {
    int readings = 1200;
    QList<int> spikes;
    int first = -1;
    int last = -1;
    QList<int> bookmarks;
};

// The family's driver attached to the report's logger and the image decoded
// as a memory read is (the stored range applied first, when there is one).
template <class Driver, class Load>
std::shared_ptr<Driver> Decode(FamilyReport *f, const QByteArray &image, bool ranged, Load load,
                               void (Driver::*copy)(loggerStruct *))
{
    auto d = std::make_shared<Driver>(&f->app);
    CLoggerDriver::Attach(&f->logger, d);
    load(d.get(), image);
    if (ranged)
        d->SetReassessment();
    (d.get()->*copy)(&f->logger);
    d->FillData(&f->logger, false);
    d->AlarmManager(&f->logger);
    f->driver = d;
    return d;
}

// "Set Graph's range to Data" over no reading, for the families that cut.
template <class Driver>
void CutsToNothing(FamilyReport *f, const std::shared_ptr<Driver> &d)
{
    f->emptyByRange = [f, d] {
        const QDateTime at = f->logger.startTime.addSecs(600);
        return d->SetRangeStartStop(&f->logger, at, at);
    };
}

// The report range of the q4Lcd and uTote drivers (their first channel's).
template <class Driver>
void FirstChannelRange(FamilyReport *f, const std::shared_ptr<Driver> &d)
{
    f->setRange = [d](const QDateTime &from, const QDateTime &to, int low, int high) {
        CLoggerDriver::reportRange range;
        range.manual = true;
        range.start = from;
        range.end = to;
        range.low = low;
        range.high = high;
        d->SetReportRange(0, range);
    };
}

std::unique_ptr<FamilyReport> Make(Family family, const Recording &r)
{
    auto report = std::make_unique<FamilyReport>();
    FamilyReport *f = report.get();
    const QList<int> values = Hundredths(r.readings, r.spikes);
    QList<quint16> words;
    for (int v : values)
        words << quint16(v);
    // Bookmarks at count and first, a stored range at flag, from and to.
    auto mark = [&r](Bytes image, int count, int first, int flag, int from, int to) {
        image.U8(count, quint8(r.bookmarks.size()));
        for (int b = 0; b < r.bookmarks.size(); ++b)
            image.U16LE(first + 2 * b, quint16(r.bookmarks.at(b)));
        if (r.first >= 0)
            image.U32LE(flag, 1).U16LE(from, quint16(r.first)).U16LE(to, quint16(r.last));
        return image;
    };
    const bool ranged = r.first >= 0;
    switch (family) {
    case Q4Lcd: {
        using namespace q4LcdHeader;
        const Bytes image = mark(Q4LcdImage::Header(words), bookmarkCount, bookmarkRecord, reassessmentFlags,
                                 reassessmentStart, reassessmentEnd);
        auto d = Decode(f, image, ranged, Q4LcdImage::Load, &Cq4Lcd::CopyQ4Lcd2Log);
        FirstChannelRange(f, d);
        CutsToNothing(f, d);
        f->write = [f](const QString &path) { return CPdf(&f->app).Create_q4LcdFullPdf(&f->logger, f->rows, path); };
        break;
    }
    case UTote: {
        using namespace uToteBlock;
        const Bytes image = mark(UToteImage::Memory(UToteImage::Internal(values)), bookmarkCount, bookmarkRecord,
                                 status2, reassessmentStart, reassessmentEnd);
        auto d = Decode(f, image, ranged, UToteImage::Load, &CuTote::CopyUTote2Log);
        FirstChannelRange(f, d);
        f->write = [f](const QString &path) {
            return CPdf(&f->app).Create_uTotePdfFull(&f->logger, f->rows, f->rows, path);
        };
        break;
    }
    case Q4LcdMu: {
        using namespace q4LcdMuHeader;
        Bytes header = Q4LcdMuImage::Header(words);
        // Stopped at its last reading.
        header.Raw(stopClock, Q4LcdMuImage::ClockBytes(Q4LcdMuImage::Start().addSecs(60 * qMax(0, r.readings - 1))));
        const Bytes image = mark(header, bookmarkCount, bookmarkRecord, status2, reassessmentStart, reassessmentEnd);
        auto d = Decode(f, image, ranged, Q4LcdMuImage::Load, &Cq4LcdMu::CopyQ4Lcd2Log);
        CutsToNothing(f, d);
        f->setRange = [d](const QDateTime &from, const QDateTime &to, int low, int high) {
            d->m_pdfTempRangeSet = true;
            d->m_pdfTempStart = from;
            d->m_pdfTempStop = to;
            d->m_pdfTempMin = low;
            d->m_pdfTempMax = high;
        };
        f->write = [f](const QString &path) {
            return CPdf(&f->app).Create_q4LcdMuFullPdf(&f->logger, &f->rowLists, path);
        };
        break;
    }
    case Q4Mu: {
        using namespace q4MuHeader;
        const Bytes image = mark(Q4MuImage::Header(words), bookmarkCount, bookmarkRecord, reassessmentFlags,
                                 reassessmentStart, reassessmentStop);
        auto d = Decode(f, image, ranged, Q4MuImage::Load, &Cq4Mu::CopyQ4Mu2Log);
        CutsToNothing(f, d);
        f->setRange = [d](const QDateTime &from, const QDateTime &to, int low, int high) {
            d->m_pdfGraph1UseRange = true;
            d->m_pdfGraph1From = from;
            d->m_pdfGraph1To = to;
            d->m_pdfGraph1Bottom = low;
            d->m_pdfGraph1Top = high;
        };
        f->write = [f](const QString &path) {
            return CPdf(&f->app).Create_q4MuFullPdf(&f->logger, &f->rowLists, path);
        };
        break;
    }
    }
    f->FillRows();
    return report;
}

const char *Name(Family family)
{
    static const char *const names[] = {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"};
    return names[family];
}

// The first point of the highest reading drawn inside the clip: x of the spike.
int SpikeX(const QByteArray &page, const Plot &plot)
{
    static const QRegularExpression point(QStringLiteral("\\n(\\d+) (\\d+) [ml](?=\\n)"));
    // A page without a clip: the curve from its colour to the histogram's.
    qsizetype from = plot.clip;
    qsizetype to = plot.restore;
    if (from < 0) {
        to = page.indexOf("0.61 0.61 0.99 rg");
        from = page.lastIndexOf("0.49 0 0.49 RG", to);
    }
    const QByteArray inside = page.mid(from, to - from);
    int bestY = -1;
    int x = -1;
    for (auto it = point.globalMatch(QString::fromLatin1(inside)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int y = m.captured(2).toInt();
        if (y > bestY || (y == bestY && m.captured(1).toInt() < x)) {
            bestY = y;
            x = m.captured(1).toInt();
        }
    }
    return x;
}

// The time axis as pdftotext reads it from page 1: the row of 13 "hh:mm:ss"
// labels, each with the date below it, as (x centre, date-time): the logger's
// clock as printed, held as the program holds a logger's time (a UTC date-time).
QList<QPair<double, QDateTime>> TimeAxis(const QString &path)
{
    QList<PdfCheck::pageBox> pages;
    const QList<PdfCheck::wordBox> words = PdfCheck::Words(path, &pages);
    static const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    static const QRegularExpression date(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d$"));
    QMap<int, QList<PdfCheck::wordBox>> rows;
    for (const PdfCheck::wordBox &w : words)
        if (w.page == 1 && time.match(w.text).hasMatch())
            rows[int(w.y0)] << w;
    QList<QPair<double, QDateTime>> axis;
    for (const QList<PdfCheck::wordBox> &row : rows) {
        if (row.size() != 13)
            continue;
        QList<PdfCheck::wordBox> labels = row;
        std::sort(labels.begin(), labels.end(),
                  [](const PdfCheck::wordBox &a, const PdfCheck::wordBox &b) { return a.x0 < b.x0; });
        for (const PdfCheck::wordBox &t : labels) {
            const double centre = (t.x0 + t.x1) / 2;
            for (const PdfCheck::wordBox &d : words) {
                if (d.page != 1 || !date.match(d.text).hasMatch() || d.y0 <= t.y0 || d.y0 > t.y1 + 12
                    || std::abs((d.x0 + d.x1) / 2 - centre) > 1)
                    continue;
                const QDate day = QDate::fromString(d.text, QStringLiteral("dd/MM/yy")).addYears(100);
                axis << qMakePair(centre, QDateTime(day, QTime::fromString(t.text, QStringLiteral("hh:mm:ss")), Qt::UTC));
                break;
            }
        }
    }
    return axis;
}

// Where the axis puts a time: between the labels around it.
double AxisX(const QList<QPair<double, QDateTime>> &axis, const QDateTime &t)
{
    for (int k = 0; k + 1 < axis.size(); ++k) {
        const QDateTime &a = axis.at(k).second;
        const QDateTime &b = axis.at(k + 1).second;
        if (t >= a && t <= b && a < b)
            return axis.at(k).first
                   + (axis.at(k + 1).first - axis.at(k).first) * double(a.secsTo(t)) / double(a.secsTo(b));
    }
    return -1000;
}

void AddFamilyRows(const char *tag, const std::function<void(QTestData &)> &add,
                   const QList<Family> &families = {Q4Lcd, UTote, Q4LcdMu, Q4Mu})
{
    for (Family family : families)
        add(QTest::newRow(QStringLiteral("%1, %2").arg(QLatin1String(Name(family)), QLatin1String(tag)).toLatin1())
            << int(family));
}

}  // namespace

class TestFamilyReportGraphs : public QObject, private ReportFixture::Folder
{
    Q_OBJECT

    // The report written and its first page read back: the bookmarks its graph
    // draws are those at readings (indices of the count readings it shows),
    // each at its reading's column.
    void CompareMarks(FamilyReport *report, const char *name, const QList<int> &readings, int count)
    {
        const QString path = Path(QStringLiteral("%1.pdf").arg(QLatin1String(name)));
        QVERIFY(report->write(path));
        PdfCheck::KeepCopy(path, QStringLiteral("%1-%2").arg(QLatin1String(name), QLatin1String(QTest::currentDataTag())));
        const QByteArray page = PdfCheck::ContentStreams(ReportFixture::ReadAll(path)).value(0);
        const Plot plot = PlotOf(page);
        QCOMPARE(plot.width, 600);
        QList<int> expected;
        for (int n : readings)
            expected << MarkLeft(plot, n, count);
        QCOMPARE(MarkLefts(page), expected);
    }

    // The report of 1200 minutes with a spike and a bookmark at reading 600,
    // written with the report range from fromMinute to toMinute on a value
    // axis of 0..40 (none when they are equal); empty when it was not written.
    QString WriteRanged(Family family, int fromMinute, int toMinute, const QString &name,
                        std::unique_ptr<FamilyReport> *report)
    {
        Recording recording;
        recording.spikes = {600};
        recording.bookmarks = {600};
        *report = Make(family, recording);
        const QDateTime start = (*report)->logger.startTime;
        if (fromMinute != toMinute)
            (*report)->setRange(start.addSecs(60 * fromMinute), start.addSecs(60 * toMinute), 0, 40);
        const QString path = Path(name + QStringLiteral(".pdf"));
        if (!(*report)->write(path))
            return QString();
        PdfCheck::KeepCopy(path, name + QLatin1Char('-') + QLatin1String(QTest::currentDataTag()));
        return path;
    }

private slots:
    void initTestCase()
    {
        ReportFixture::Begin();
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftotext")));
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftoppm")));
    }
    void cleanupTestCase() { Clock::Reset(); }

    // Bookmarks of the whole recording under a stored range first..last: only
    // those inside it are drawn, each at column (n - first) x 600 / (last -
    // first + 1) plus half a reading's width, centred on the 10-point square.
    void bookmarksUnderTheStoredRange_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("bookmarks");
        QTest::addColumn<QList<int>>("drawn");
        const QList<int> marks{100, 450, 700, 300, 599};
        AddFamilyRows("range 300..599", [&](QTestData &row) { row << 300 << 599 << marks << QList<int>{450, 300, 599}; });
        AddFamilyRows("no range", [&](QTestData &row) { row << -1 << -1 << QList<int>{100, 450} << QList<int>{100, 450}; });
        AddFamilyRows("range 500..519, none inside",
                      [&](QTestData &row) { row << 500 << 519 << QList<int>{5, 100, 499, 520} << QList<int>(); });
    }
    void bookmarksUnderTheStoredRange()
    {
        QFETCH(int, family);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, bookmarks);
        QFETCH(QList<int>, drawn);
        Recording recording;
        recording.first = first;
        recording.last = last;
        recording.bookmarks = bookmarks;
        auto report = Make(Family(family), recording);
        const int a = first < 0 ? 0 : first;
        QList<int> readings;
        for (int n : drawn)
            readings << n - a;
        CompareMarks(report.get(), "marks", readings, first < 0 ? recording.readings : last - first + 1);
    }

    // A value axis narrower than the readings (the readings of 20 to 35 above
    // a range of 0 to 5, or below one of 40 to 45): the rendered page has no
    // more curve or bookmark pixels outside the plot than with an axis that
    // holds the readings (a legend's sample line), and the curve and marks
    // are drawn inside the plot's clip.
    void curvesInsideThePlot_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        AddFamilyRows("axis below the readings", [](QTestData &row) { row << 0 << 5; });
        AddFamilyRows("axis above the readings", [](QTestData &row) { row << 40 << 45; });
    }
    void curvesInsideThePlot()
    {
        QFETCH(int, family);
        QFETCH(int, low);
        QFETCH(int, high);
        int outside[2] = {};
        for (int narrowed = 0; narrowed < 2; ++narrowed) {
            Recording recording;
            recording.spikes = {200, 900};
            recording.bookmarks = {200, 600, 1100};
            auto report = Make(Family(family), recording);
            const QDateTime start = report->logger.startTime;
            report->setRange(start.addSecs(-3600), start.addSecs(60 * 1200 + 3600), narrowed ? low : 10,
                             narrowed ? high : 40);
            const QString path = Path(QStringLiteral("inside.pdf"));
            QVERIFY(report->write(path));
            PdfCheck::KeepCopy(path, QStringLiteral("inside-%1%2")
                                         .arg(QLatin1String(QTest::currentDataTag()))
                                         .arg(narrowed ? "" : ", whole axis"));
            const QByteArray page = PdfCheck::ContentStreams(ReportFixture::ReadAll(path)).value(0);
            const Plot plot = PlotOf(page);
            QVERIFY(plot.clip > 0 && plot.restore > plot.clip);
            // The curve and all three marks are drawn inside the clip, no mark outside it.
            const qsizetype curve = page.indexOf("0.49 0 0.49 RG", plot.clip);
            QVERIFY(curve > plot.clip && curve < plot.restore);
            QCOMPARE(MarkLefts(page.mid(plot.clip, plot.restore - plot.clip)).size(), 3);
            QCOMPARE(MarkLefts(page).size(), 3);

            // The page as a reader sees it, one pixel a point.
            const QString prefix = Path(QStringLiteral("inside"));
            PdfCheck::Run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QStringLiteral("1"),
                           QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), path, prefix});
            const QImage image(prefix + QStringLiteral("-1.png"));
            QVERIFY(!image.isNull());
            const QRect inside(plot.left - 1, image.height() - plot.bottom - plot.height - 1, plot.width + 2,
                               plot.height + 2);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.red() > 100 && c.blue() > 100 && c.green() < 70 && std::abs(c.red() - c.blue()) < 40
                        && !inside.contains(x, y))
                        ++outside[narrowed];
                }
        }
        QCOMPARE(outside[1], outside[0]);
    }

    // "Set Graph's range to Data" over readings from..to - 1 of those shown
    // (the whole recording, or a stored range first..last of it): the
    // bookmarks the screen and the data table show move with their readings,
    // those on readings cut away are gone, and the report written then draws
    // exactly those kept, each at its reading's column of the readings left.
    void cutToDataMovesTheBookmarks_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("bookmarks");
        QTest::addColumn<QList<int>>("shown");
        const QList<Family> cutting{Q4Lcd, Q4LcdMu, Q4Mu};
        AddFamilyRows("cut 300..600", [](QTestData &row) {
            row << -1 << -1 << 300 << 600 << QList<int>{100, 450, 700, 300, 599} << QList<int>{150, 0, 299};
        }, cutting);
        AddFamilyRows("cut from the start", [](QTestData &row) {
            row << -1 << -1 << 0 << 200 << QList<int>{0, 199, 200} << QList<int>{0, 199};
        }, cutting);
        AddFamilyRows("cut with none inside", [](QTestData &row) {
            row << -1 << -1 << 500 << 520 << QList<int>{5, 499, 520, 1100} << QList<int>();
        }, cutting);
        // Whole readings 300 to 599 stay: the marks at 300 and 450 are drawn at
        // columns 0 and 300; before, the header's 300 and 450 were drawn as
        // readings 100 and 250 of the range, and 650 as reading 450 of it.
        AddFamilyRows("stored range 200..899, cut 100..400", [](QTestData &row) {
            row << 200 << 899 << 100 << 400 << QList<int>{150, 300, 450, 650, 950} << QList<int>{0, 150};
        }, cutting);
        AddFamilyRows("stored range 200..899, cut 5..55", [](QTestData &row) {
            row << 200 << 899 << 5 << 55 << QList<int>{210, 249, 250, 100, 255} << QList<int>{5, 44, 45};
        }, cutting);
    }
    void cutToDataMovesTheBookmarks()
    {
        QFETCH(int, family);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, bookmarks);
        QFETCH(QList<int>, shown);
        Recording recording;
        recording.first = first;
        recording.last = last;
        recording.bookmarks = bookmarks;
        auto report = Make(Family(family), recording);
        const QDateTime start = report->logger.startTime;
        QVERIFY(report->driver->CutToTimeRange(&report->logger, start.addSecs(60 * from), start.addSecs(60 * to)));
        QCOMPARE(report->logger.dataY.at(0).size(), to - from);
        QList<int> marks;
        for (int i = 0; i < report->logger.markerCount; ++i)
            marks << report->logger.markerIndex[i];
        QCOMPARE(marks, shown);
        for (int i = report->logger.markerCount; i < 8; ++i)
            QCOMPARE(int(report->logger.markerIndex[i]), 0);

        report->rows.clear();
        report->FillRows();
        CompareMarks(report.get(), "cut", shown, to - from);
    }

    // A recording without counted readings: no readings at all, or a range
    // without any; the statistics cells are blank, no start value of the
    // alarm pass is printed.
    void emptyRecordingStatistics_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("byRange");
        AddFamilyRows("no readings", [](QTestData &row) { row << false; });
        AddFamilyRows("range without readings", [](QTestData &row) { row << true; }, {Q4Lcd, Q4LcdMu, Q4Mu});
    }
    void emptyRecordingStatistics()
    {
        QFETCH(int, family);
        QFETCH(bool, byRange);
        Recording recording;
        recording.readings = byRange ? 30 : 0;
        auto report = Make(Family(family), recording);
        if (byRange)
            QVERIFY(report->emptyByRange());
        const QString path = Path(QStringLiteral("empty.pdf"));
        QVERIFY(report->write(path));
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReportFixture::ReadAll(path));
        RangeFixture::CheckNoStatistics(shown);
        for (const QByteArray &text : shown)
            QVERIFY2(!text.contains("200.00") && !text.contains("327.68"), text.constData());
    }

    // A report range against the readings of 1200 minutes (20.00 to 20.49,
    // 35.00 at reading 600) on a value axis of -4..44 in steps of 4: the
    // histogram counts the range's readings (all but the spike in the band
    // +20.0/+22.0), and a range without readings draws no curve, flat or
    // otherwise, and no band.
    void rangeAgainstTheReadings_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("fromMinute");  // range from start + fromMinute; equal: no range
        QTest::addColumn<int>("toMinute");
        QTest::addColumn<int>("fullest");     // readings in the fullest band, -1: none counted
        const QList<Family> ranged{Q4Lcd, UTote, Q4LcdMu};
        AddFamilyRows("no range", [](QTestData &row) { row << 0 << 0 << 1199; }, ranged);
        AddFamilyRows("range wider than the readings", [](QTestData &row) { row << -240 << 1320 << 1199; }, ranged);
        // Readings 300 to 660, the spike among them.
        AddFamilyRows("range inside the readings", [](QTestData &row) { row << 300 << 660 << 360; }, ranged);
        AddFamilyRows("range after the readings", [](QTestData &row) { row << 1440 << 1560 << -1; }, ranged);
        AddFamilyRows("range before the readings", [](QTestData &row) { row << -300 << -100 << -1; }, ranged);
    }
    void rangeAgainstTheReadings()
    {
        QFETCH(int, family);
        QFETCH(int, fromMinute);
        QFETCH(int, toMinute);
        QFETCH(int, fullest);
        std::unique_ptr<FamilyReport> report;
        const QString path = WriteRanged(Family(family), fromMinute, toMinute, QStringLiteral("histogram"), &report);
        QVERIFY(!path.isEmpty());
        const QByteArray page = PdfCheck::ContentStreams(ReportFixture::ReadAll(path)).value(0);
        const Plot plot = PlotOf(page);
        QVERIFY(plot.clip > 0 && plot.restore > plot.clip);
        // Inside the plot: a curve (its lines) only where there are readings.
        const QByteArray inside = page.mid(plot.clip, plot.restore - plot.clip);
        QCOMPARE(inside.contains(" l\n"), fullest > 0);
        QCOMPARE(inside.contains("0.49 0 0.49 RG"), fullest > 0);
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReportFixture::ReadAll(path));
        const QByteArray maxText = "Max. #" + QByteArray::number(std::max(fullest, 0));
        QVERIFY2(shown.contains(maxText), maxText.constData());
        // The band of the range's axis (the whole recording's axis is its own).
        if (fromMinute != toMinute)
            QCOMPARE(shown.contains("+20.0/+22.0\260C"), fullest > 0);
    }

    // A report range against the readings of 1200 minutes with a spike at
    // reading 600: the spike is drawn where the printed axis puts its time
    // (within tolerance points), and the axis spans the readings drawn.
    void timeLabelsWhereTheReadingsAre_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("fromMinute");  // range from start + fromMinute
        QTest::addColumn<int>("toMinute");
        QTest::addColumn<double>("tolerance");
        const QList<Family> ranged{Q4Lcd, UTote, Q4LcdMu};
        // The old axis of 06:00 to 08:00 next day put the 20:00 spike 23 points
        // left of its time.
        AddFamilyRows("range wider than the readings", [](QTestData &row) { row << -240 << 1320 << 3.0; }, ranged);
        AddFamilyRows("range inside the readings", [](QTestData &row) { row << 300 << 660 << 3.0; }, ranged);
        // 61 readings: one reading early would be 10 points off.
        AddFamilyRows("range of 61 readings", [](QTestData &row) { row << 595 << 655 << 3.0; }, ranged);
        AddFamilyRows("no range", [](QTestData &row) { row << 0 << 0 << 3.0; });
        // The q4Mu report range holds the value axis only: its times leave the
        // axis on the whole recording.
        AddFamilyRows("range's times", [](QTestData &row) { row << 300 << 660 << 3.0; }, {Q4Mu});
    }
    void timeLabelsWhereTheReadingsAre()
    {
        QFETCH(int, family);
        QFETCH(int, fromMinute);
        QFETCH(int, toMinute);
        QFETCH(double, tolerance);
        std::unique_ptr<FamilyReport> report;
        const QString path = WriteRanged(Family(family), fromMinute, toMinute, QStringLiteral("axis"), &report);
        QVERIFY(!path.isEmpty());
        const QDateTime start = report->logger.startTime;
        const QByteArray page = PdfCheck::ContentStreams(ReportFixture::ReadAll(path)).value(0);
        const Plot plot = PlotOf(page);
        QCOMPARE(plot.width, 600);
        const QList<QPair<double, QDateTime>> axis = TimeAxis(path);
        QCOMPARE(axis.size(), 13);
        const double expected = AxisX(axis, start.addSecs(600 * 60));
        const int x = SpikeX(page, plot);
        QVERIFY2(std::abs(x - expected) <= tolerance,
                 qPrintable(QStringLiteral("spike at %1, its time at %2").arg(x).arg(expected)));
        // The axis starts at the first reading drawn and ends at the last.
        const bool whole = fromMinute == toMinute || family == Q4Mu;
        const int first = whole ? 0 : std::max(fromMinute, 0);
        const int last = whole ? 1199 : std::min(toMinute, 1199);
        // The bookmark on the spike's reading sits on it: its centre within the
        // reading's width.
        const QList<int> marks = MarkLefts(page);
        QCOMPARE(marks.size(), 1);
        QVERIFY2(std::abs(marks.first() + 5 - expected) <= tolerance + 600.0 / (last - first + 1),
                 qPrintable(QStringLiteral("bookmark centre at %1, its time at %2").arg(marks.first() + 5).arg(expected)));
        QCOMPARE(axis.first().second, start.addSecs(60 * first));
        QVERIFY2(std::abs(axis.last().second.secsTo(start.addSecs(60 * last))) <= 60,
                 qPrintable(axis.last().second.toString()));
    }
};

VEXLO_TEST_MAIN(TestFamilyReportGraphs)
#include "tst_familyreportgraphs.moc"
