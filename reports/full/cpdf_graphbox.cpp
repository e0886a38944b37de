// CPdf: the graph box of the q4Lcd full report: 600 columns by 312 points with
// value and time axes, grid, alarm limit lines, the envelope of each column's
// readings, a histogram beside the value axis and the bookmarks. The numbers
// come from the q4Lcd driver's report-graph services.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/q4lcd/cq4lcd.h"

#include <QColor>

#include <algorithm>

namespace {
// Upper bound for the caller's column count; it caps the two envelope lists and the number of
// driver calls that fill them.
constexpr int kMaxColumns = 1024;
// PDF field table: x of the template curve's first point and the side of a
// bookmark mark. A logger whose template was never made by this program has 0
// there; the graph then starts the marks at its own plot edge, 10 points wide.
constexpr int kCurveStartX = 314;
constexpr int kBookmarkSide = 503;
}

// Paints in layers, so later items cover earlier ones: frame and texts, axes and grid, alarm
// lines, curve, histogram, bookmarks. The y argument is the top edge of the box, as PDF
// coordinates grow upwards; B is the bottom edge and P the plot bottom, 50 points higher. The
// unnamed parameters are ignored. Without a page, a logger or its q4Lcd driver nothing is drawn.
void CPdf::DrawGraphBox_q4LcdFull(loggerStruct *logger, int x, int y, int w, int h, const QString &title, int *,
                                  int columns, int, int)
{
    if (!m_page || !logger || !logger->m_q4Lcd)
        return;
    Cq4Lcd *driver = logger->m_q4Lcd;
    const settingStruct &settings = m_mainApp->m_settings;
    const int B = y - h;
    const int P = B + 50;
    // Keep both driver calls ahead of the drawing: the axis range, histogram texts and bins read
    // further down are the driver's own members, not values returned here.
    driver->CalculateGraphPdf();
    driver->CreateHistPdf(logger);

    DrawGroupBox(x, y, w, h, title, {}, 0, 0, 0, 0, 17);
    // PDF text is painted in the fill colour, so black is set before the captions.
    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    ShowTextAt(m_fontBold, m_sizeBold, 2 * x + 100, B + 10, tr("Time/Date (dd/mm/yy)"));
    ShowTextAt(m_fontBold, m_sizeBold, x + 43, B + 10, tr("#Readings"), true);
    ShowTextAt(m_fontBold, m_sizeBold, 2 * x + 250, B + 10, tr("Notes:"));

    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
    HPDF_Page_SetLineWidth(m_page, 0.2f);
    // The notes frame ends flush with the group box. With x = 30 and w = 780 it starts at 300 and
    // is 510 wide, reaching 810, which is x + w.
    HPDF_Page_Rectangle(m_page, HPDF_REAL(2 * x + 240), HPDF_REAL(B), HPDF_REAL(x + w - (2 * x + 240)), 25);
    HPDF_Page_Stroke(m_page);

    HPDF_Page_SetLineWidth(m_page, 1);
    ShowTextAt(m_fontRegular, m_sizeRegular, x + 43, B + 35, driver->m_histMaxText, true);
    ShowTextAt(m_fontRegular, m_sizeRegular, x + 43, B + 35 - m_sizeRegular, driver->m_histRangeText, true);

    // Value-axis title, a quarter turn counter-clockwise, centred on the plot height.
    {
        const QString axisTitle = tr("Temperature") + QLatin1Char(' ') + m_unit;
        HPDF_Page_BeginText(m_page);
        HPDF_Page_SetFontAndSize(m_page, m_fontBold, HPDF_REAL(m_sizeBold));
        const QByteArray bytes = EncodeForPage(m_page, axisTitle);
        // The width is measured with the font currently set on the page, so the font must be
        // selected first.
        const double width = HPDF_Page_TextWidth(m_page, bytes.constData());
        // The matrix turns the baseline upwards, its tiny terms standing for zero. Text then
        // advances along y, so half its width is taken off the y start; B + 206 is P + 156, the
        // middle of the 312 point plot.
        HPDF_Page_SetTextMatrix(m_page, 3.1391647e-7f, 1, -1, 3.1391647e-7f, HPDF_REAL(x + 20 - m_sizeBold),
                                HPDF_REAL(B + 206 - width / 2));
        HPDF_Page_ShowText(m_page, bytes.constData());
        HPDF_Page_EndText(m_page);
    }

    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
    HPDF_Page_SetLineWidth(m_page, 1);
    HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 100), HPDF_REAL(B + 362));
    HPDF_Page_LineTo(m_page, HPDF_REAL(x + 100), HPDF_REAL(P));
    HPDF_Page_LineTo(m_page, HPDF_REAL(x + 700), HPDF_REAL(P));
    HPDF_Page_Stroke(m_page);

    // Thirteen ticks bound twelve steps of 26 points, which add up to the plot height of 312.
    for (int i = 0; i <= 12; ++i) {
        HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 100), HPDF_REAL(P + 26 * i));
        HPDF_Page_LineTo(m_page, HPDF_REAL(x + 95), HPDF_REAL(P + 26 * i));
        HPDF_Page_Stroke(m_page);
        const int v = driver->m_graphMin + i * driver->m_graphStep;
        // Values from 1 to 99 get a plus sign; zero, negatives and values from 100 up are printed
        // without one, padded to two characters.
        const QString label = (v >= 1 && v <= 99) ? QStringLiteral("+%1").arg(v) : QString::asprintf("%2d", v);
        ShowTextAt(m_fontRegular, m_sizeRegular, x + 80, P + 26 * i - m_sizeRegular / 4, label);
    }

    HPDF_Page_SetRGBStroke(m_page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(m_page, 0.1f);
    for (int i = 1; i <= 12; ++i) {
        HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 100), HPDF_REAL(P + 26 * i));
        HPDF_Page_LineTo(m_page, HPDF_REAL(x + 700), HPDF_REAL(P + 26 * i));
    }
    HPDF_Page_Stroke(m_page);

    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
    HPDF_Page_SetLineWidth(m_page, 1);
    // Twelve intervals of 50 points span the 600 point width; each tick has its time with the date
    // one text line below.
    for (int j = 0; j <= 12; ++j) {
        const int X = x + 100 + 50 * j;
        HPDF_Page_MoveTo(m_page, HPDF_REAL(X), HPDF_REAL(P));
        HPDF_Page_LineTo(m_page, HPDF_REAL(X), HPDF_REAL(P - 5));
        HPDF_Page_Stroke(m_page);
        const QDateTime t = driver->CalculateGraphDateTime(j);
        ShowTextAt(m_fontRegular, m_sizeRegular, X, B + 35, t.toString(QStringLiteral("hh:mm:ss")), true);
        ShowTextAt(m_fontRegular, m_sizeRegular, X, B + 35 - m_sizeRegular, t.toString(QStringLiteral("dd/MM/yy")),
                   true);
    }

    HPDF_Page_SetRGBStroke(m_page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(m_page, 0.1f);
    for (int j = 1; j <= 12; ++j) {
        HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 100 + 50 * j), HPDF_REAL(P));
        HPDF_Page_LineTo(m_page, HPDF_REAL(x + 100 + 50 * j), HPDF_REAL(B + 362));
    }
    HPDF_Page_Stroke(m_page);

    // Alarm limit lines HH, H, L, LL where enabled and on the axis.
    const quint16 alarmWord = driver->U16(q4LcdHeader::alarmFlags);
    const QColor colours[4] = {settings.logPdfAlarmColorHH, settings.logPdfAlarmColorH, settings.logPdfAlarmColorL,
                               settings.logPdfAlarmColorLL};
    const int widths[4] = {settings.logPdfAlarmWidthHH, settings.logPdfAlarmWidthH, settings.logPdfAlarmWidthL,
                           settings.logPdfAlarmWidthLL};
    for (int level = 0; level < 4; ++level) {
        const int limit = driver->S16(q4LcdHeader::alarmLimit + 2 * level);
        // Limits are held in hundredths of a degree Celsius, while the axis range is in the
        // displayed unit. A limit of 2500 becomes 25, or 77 when modeCelsius is off.
        double v = limit / 100;
        if (!settings.modeCelsius)
            v = v * 9.0 / 5.0 + 32.0;
        // Bit 0 of the alarm word enables HH and bit 3 enables LL, in the same order as the limits
        // and the colour and width arrays. A width of zero or less also hides the line.
        if (!(alarmWord & (1u << level)) || v < driver->m_graphMin || v > driver->m_graphMax || widths[level] <= 0)
            continue;
        // Val2Graph takes the raw limit in hundredths, not the converted v, and its result is an
        // offset above the plot bottom.
        const int height = P + driver->Val2Graph(limit);
        HPDF_Page_SetLineWidth(m_page, HPDF_REAL(widths[level]));
        HPDF_Page_SetRGBStroke(m_page, Col2F(colours[level].red()), Col2F(colours[level].green()),
                               Col2F(colours[level].blue()));
        HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 100), HPDF_REAL(height));
        HPDF_Page_LineTo(m_page, HPDF_REAL(x + 700), HPDF_REAL(height));
        HPDF_Page_Stroke(m_page);
    }

    // With no readings the page keeps its axes, grid and alarm lines, but gets no curve, histogram
    // or bookmarks.
    const int recordCount = driver->U16(q4LcdHeader::nbRecord);
    if (recordCount == 0)
        return;

    // At least one column is needed, because the envelope reads element 0 unconditionally.
    columns = std::clamp(columns, 1, kMaxColumns);
    QList<int> low(columns), high(columns);
    for (int c = 0; c < columns; ++c)
        driver->GetDataMinMaxForGraph(logger, c, &low[c], &high[c]);

    const QColor curve = settings.curveLogPdfColor;
    HPDF_Page_SetRGBStroke(m_page, Col2F(curve.red()), Col2F(curve.green()), Col2F(curve.blue()));
    HPDF_Page_SetLineWidth(m_page, HPDF_REAL(settings.curveLogPdfWidth));
    // Lower and upper envelope; a column whose lowest reading is at or below the
    // plot bottom breaks both lines.
    for (const QList<int> *line : {&low, &high}) {
        HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 100), HPDF_REAL(P + line->at(0)));
        bool broken = false;
        for (int c = 1; c < columns; ++c) {
            // Both passes test the low value, so the two lines break at the same columns. With
            // lows 5, 0, 7 column 1 is skipped and column 2 starts afresh with a move, leaving a
            // gap instead of a bridging line.
            if (low.at(c) <= 0) {
                broken = true;
                continue;
            }
            if (broken)
                HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 100 + c), HPDF_REAL(P + line->at(c)));
            else
                HPDF_Page_LineTo(m_page, HPDF_REAL(x + 100 + c), HPDF_REAL(P + line->at(c)));
            broken = false;
        }
    }
    HPDF_Page_Stroke(m_page);
    HPDF_Page_SetLineWidth(m_page, 1);
    // One vertical bar per column joins its lowest and highest reading; at width 1 and a pitch of
    // one point, neighbouring bars merge into a filled band.
    for (int c = 0; c < columns; ++c) {
        HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 100 + c), HPDF_REAL(P + low.at(c)));
        HPDF_Page_LineTo(m_page, HPDF_REAL(x + 100 + c), HPDF_REAL(P + high.at(c)));
    }
    HPDF_Page_Stroke(m_page);

    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
    HPDF_Page_SetLineWidth(m_page, 1);
    HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 75), HPDF_REAL(B + 362));
    HPDF_Page_LineTo(m_page, HPDF_REAL(x + 75), HPDF_REAL(P));
    HPDF_Page_Stroke(m_page);
    HPDF_Page_SetRGBFill(m_page, 0.61f, 0.61f, 0.99f);
    // Bars grow leftwards from the axis at x + 75 through the negative width. Each takes 13
    // points, a gap of 3 and a bar of 10, so 24 bins fill the 312 points exactly.
    for (int k = 0; k < 24; ++k)
        HPDF_Page_Rectangle(m_page, HPDF_REAL(x + 75), HPDF_REAL(P + 3 + 13 * k), HPDF_REAL(-driver->m_histBins[k]),
                            10);
    HPDF_Page_Fill(m_page);

    // Bookmarks: at most 8; one past the readings, or a recording with fewer
    // readings than channels, has no place on the graph.
    const QList<double> &values = logger->dataY.isEmpty() ? QList<double>() : logger->dataY.first();
    // The record count covers all channels together: 1000 records from 2 channels give 500
    // readings each.
    const int perChannel = logger->channelCount > 0 ? recordCount / logger->channelCount : 0;
    if (perChannel <= 0)
        return;
    // Moves a mark to the middle of its reading's slot: 100 readings have slots of 6 points, hence
    // 3. From 301 readings up it is 0.
    const int half = perChannel <= 599 ? (600 / perChannel) / 2 : 0;
    int side = driver->U8(kBookmarkSide);
    if (side == 0)
        side = 10;
    // The stored value replaces x + 100 as a whole, so it is a page coordinate, not an offset
    // within the box.
    int curveX = driver->U16(kCurveStartX);
    if (curveX == 0)
        curveX = x + 100;
    const int count = std::min<int>(driver->U8(q4LcdHeader::bookmarkCount), 8);
    for (int b = 0; b < count; ++b) {
        const int n = driver->U16(q4LcdHeader::bookmarkRecord + 2 * b);
        // The first test protects the lookup in values, the second keeps the mark's offset below
        // 600. Only the first channel's readings give the height.
        if (n >= values.size() || n >= perChannel)
            continue;
        // Reading 10 of 100 gives 60; with half = 3, a side of 10 and the default start, the
        // square's left edge is x + 158.
        const int px = int(qint64(n) * 600 / perChannel);
        const int X = px + half + curveX - side / 2;
        // The reading is scaled to hundredths, so 21.5 is passed as 2150. Taking off half the side
        // centres the square on the point.
        const int Y = P + driver->Val2GraphBookmark(int(values.at(n) * 100)) - side / 2;
        HPDF_Page_SetRGBFill(m_page, 0.6f, 0.1f, 0.6f);
        HPDF_Page_Rectangle(m_page, HPDF_REAL(X), HPDF_REAL(Y), HPDF_REAL(side), HPDF_REAL(side));
        HPDF_Page_Fill(m_page);
    }
}
