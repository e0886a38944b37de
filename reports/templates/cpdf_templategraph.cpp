// CPdf: the graph box and the alarm lamp box of the logger-side templates. The
// logger moves, recolours and relabels what is drawn here by byte offset, so the
// places, the marks and the order of the path operators are fixed: the field
// search finds the curve, the first histogram bar and the bookmark marks by the
// snippets returned here, and the limit lines by their move-tos one to four
// points below the curve's first point. The q4Lcd draws one curve, the uTote
// one per sensor with the same start; the q4LcdMu draws a temperature or a
// humidity page, a light logger's temperature page also its light curve.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/common/templatelabels.h"
#include "shared/loggerstruct.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Every q4Lcd and uTote template sample and the limit lines' reference stand
// at 80, the top of the measuring range of a new q4Lcd or uTote configuration.
constexpr int kTemplateValue = 80;
// The light axis of a q4LcdMu page: 0 to 240 lux whatever the header says.
constexpr int kLightAxisTop = 240;

// Height above the plot bottom of a value v of the range [lo, hi] on a plot of
// the given height, in single precision truncated toward zero. A range without
// width (an erased header) puts every value at the plot top, as the range -40
// to 80 does.
int MapValue(int v, int lo, int hi, int plotHeight)
{
    if (hi == lo)
        return plotHeight;
    const float offset = float(v - lo) * float(plotHeight) / float(hi - lo);
    return int(std::trunc(offset));
}

bool EndsWithHighTemperatureModel(const QString &model)
{
    return model.endsWith(QLatin1String("HT")) || model.endsWith(QLatin1String("Kalder"));
}

}  // namespace

// What the template graph boxes of the families do differently; everything else
// is the one drawing below, so every family's logger finds its marks alike.
struct TemplateGraphStyle {
    int family = 17;
    // Limit lines HH, H, L, LL: colour and width; a width of 0 is a line of no length.
    float limitColours[4][3] = {};
    float limitWidths[4] = {};
    // One curve per channel, all at the placeholder level; the first one's key is returned.
    int curves = 1;
    QColor curveColours[2];
    int curveWidths[2] = {};
    bool resetDash = false;
    // Plot height and value divisions; the histogram's bar count.
    int plotHeight = 312;
    int divisions = 12;
    int histogramBars = 24;
    // Every sample of the curve, in the range's unit.
    int sampleValue = kTemplateValue;
    // Value-axis title, and where the value marks start ("GY%X", or "GY%X " with
    // a blank after the digit).
    QString axisTitle;
    int valueMarkX = 80;
    bool valueMarkBlank = false;
    // A light curve under the curve, against a right axis of 0 to 240 lux, its
    // samples one below the top of the light range [lightLow, lightHigh].
    bool light = false;
    int lightLow = 0;
    int lightHigh = kLightAxisTop;

    // Limit lines in the settings' alarm colours (in hundredths) and widths.
    void SetLimitsFromSettings(const settingStruct &settings)
    {
        const QColor colours[4] = {settings.logPdfAlarmColorHH, settings.logPdfAlarmColorH,
                                   settings.logPdfAlarmColorL, settings.logPdfAlarmColorLL};
        const int widths[4] = {settings.logPdfAlarmWidthHH, settings.logPdfAlarmWidthH, settings.logPdfAlarmWidthL,
                               settings.logPdfAlarmWidthLL};
        for (int level = 0; level < 4; ++level) {
            limitColours[level][0] = CPdf::Col2F(colours[level].red());
            limitColours[level][1] = CPdf::Col2F(colours[level].green());
            limitColours[level][2] = CPdf::Col2F(colours[level].blue());
            limitWidths[level] = float(widths[level]);
        }
    }
};

QStringList CPdf::DrawGraphBox_q4Lcd(int x0, int y0, int w, int h, const QString &title, int *samples, int count,
                                     int lo, int hi)
{
    const settingStruct &settings = Settings();
    TemplateGraphStyle style;
    style.SetLimitsFromSettings(settings);
    style.curveColours[0] = settings.curveLogPdfColor;
    style.curveWidths[0] = settings.curveLogPdfWidth;
    style.axisTitle = TemplateLabels::DrawnText(QT_TR_NOOP("Temperature")) + QLatin1Char(' ') + m_unit;
    return DrawTemplateGraph(x0, y0, w, h, title, samples, count, lo, hi, style);
}

QStringList CPdf::DrawGraphBox_uTote(int x, int y, int w, int h, const QString &title, int *values, int count,
                                     int low, int high)
{
    const settingStruct &settings = Settings();
    TemplateGraphStyle style;
    style.family = 33;
    // Fixed colours for EH, H, L and EL; the logger moves the lines, not their colour.
    const float colours[4][3] = {{0.9f, 0, 0}, {0.6f, 0, 0}, {0, 0, 0.6f}, {0, 0, 0.9f}};
    for (int level = 0; level < 4; ++level) {
        std::copy(colours[level], colours[level] + 3, style.limitColours[level]);
        style.limitWidths[level] = 1.5f;
    }
    style.curves = 2;
    style.curveColours[0] = settings.curveLogPdfColor;
    style.curveWidths[0] = settings.curveLogPdfWidth;
    style.curveColours[1] = settings.curveLog2PdfColor;
    style.curveWidths[1] = settings.curveLog2PdfWidth;
    style.resetDash = true;
    style.axisTitle = TemplateLabels::DrawnText(QT_TR_NOOP("Temperature")) + QLatin1Char(' ') + m_unit;
    return DrawTemplateGraph(x, y, w, h, title, values, count, low, high, style);
}

QStringList CPdf::DrawGraphBox_q4LcdMu(loggerStruct *logger, int x, int y, int w, int h, const QString &title,
                                       int *samples, int columns, int low, int high, int channel,
                                       const QString &model)
{
    // The second page of a high-temperature model shows its ambient temperature.
    const bool temperaturePage = channel == 0 || EndsWithHighTemperatureModel(model);
    return DrawMultiUseTemplateGraph(logger, x, y, w, h, title, samples, columns, low, high, channel, model,
                                     temperaturePage);
}

QStringList CPdf::DrawMultiUseTemplateGraph(loggerStruct *logger, int x, int y, int w, int h, const QString &title,
                                            int *samples, int columns, int low, int high, int channel,
                                            const QString &model, bool temperaturePage)
{
    const settingStruct &settings = Settings();
    TemplateGraphStyle style;
    style.family = 18;
    style.SetLimitsFromSettings(settings);
    const bool highTemperature = EndsWithHighTemperatureModel(model);
    const QString unit = QLatin1Char(' ') + m_unit;
    if (!temperaturePage)
        style.axisTitle = TemplateLabels::DrawnText(QT_TR_NOOP("Humidity %R.H."));
    else if (highTemperature && channel == 0)
        style.axisTitle = TemplateLabels::DrawnText(QT_TR_NOOP("External Temperature")) + unit;
    else if (highTemperature)
        style.axisTitle = TemplateLabels::DrawnText(QT_TR_NOOP("Ambient Temperature")) + unit;
    else
        style.axisTitle = TemplateLabels::DrawnText(QT_TR_NOOP("Temperature")) + unit;
    if (!temperaturePage) {
        style.plotHeight = 310;
        style.divisions = 10;
        style.histogramBars = 20;
    }
    style.sampleValue = temperaturePage ? high : 100;
    style.valueMarkX = 76;
    style.valueMarkBlank = true;
    style.curveColours[0] = channel == 0 ? settings.curveLogPdfColor : settings.curveLog2PdfColor;
    style.curveWidths[0] = channel == 0 ? settings.curveLogPdfWidth : settings.curveLog2PdfWidth;
    // Light is drawn on the temperature page only: a second curve on the
    // humidity page would stand between that page's limit lines and its curve,
    // where the field search looks for them.
    const CLoggerDriver *driver = logger ? logger->m_driver.get() : nullptr;
    int lightLow = 0;
    int lightHigh = 0;
    if (driver && channel == 0 && driver->LightRange(&lightLow, &lightHigh)) {
        style.light = true;
        style.curveColours[1] = settings.curveLog2PdfColor;
        style.curveWidths[1] = settings.curveLog2PdfWidth;
        // Equal ends give no scale: the light axis's own then.
        if (lightLow != lightHigh) {
            style.lightLow = lightLow;
            style.lightHigh = lightHigh;
        }
    }
    return DrawTemplateGraph(x, y, w, h, title, samples, columns, low, high, style);
}

QStringList CPdf::DrawTemplateGraph(int x0, int y0, int w, int h, const QString &title, int *samples, int count,
                                    int lo, int hi, const TemplateGraphStyle &style)
{
    if (!m_page)
        return {};
    const int B = y0 - h;
    const int P = B + 50;
    const int PH = style.plotHeight;
    const int N = std::max(style.divisions, 1);
    const int S = PH / N;
    const int R = m_sizeRegular;
    std::vector<int> ownBuffer;
    if (!samples || count < 1) {
        count = std::max(count, 1);
        ownBuffer.assign(size_t(count), 0);
        samples = ownBuffer.data();
    }

    DrawGroupBox(x0, y0, w, h, title, {}, 0, 0, 0, 0, style.family);

    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    ShowTextAt(m_fontBold, m_sizeBold, 2 * x0 + 100, P - 4 * m_sizeBold,
               TemplateLabels::DrawnText(QT_TR_NOOP("Time/Date (dd/mm/yy)")));
    ShowTextAt(m_fontBold, m_sizeBold, x0 + 43, P - 4 * m_sizeBold,
               TemplateLabels::DrawnText(QT_TR_NOOP("#Readings")), true);
    ShowTextAt(m_fontBold, m_sizeBold, 2 * x0 + 250, P - 4 * m_sizeBold,
               TemplateLabels::DrawnText(QT_TR_NOOP("Notes:")));

    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
    HPDF_Page_SetLineWidth(m_page, 0.2f);
    HPDF_Page_Rectangle(m_page, HPDF_REAL(2 * x0 + 240), HPDF_REAL(B + 25), HPDF_REAL(w - x0 - 240), -25);
    HPDF_Page_Stroke(m_page);

    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
    HPDF_Page_SetLineWidth(m_page, 1);
    ShowTextAt(m_fontRegular, R, x0 + 43, B + 35, QStringLiteral("HMax.000011"), true);
    ShowTextAt(m_fontRegular, R, x0 + 43, B + 35 - R, QStringLiteral("HRange......00017"), true);

    // Value-axis title, a quarter turn counter-clockwise, centred on the plot.
    {
        HPDF_Page_BeginText(m_page);
        HPDF_Page_SetFontAndSize(m_page, m_fontBold, HPDF_REAL(m_sizeBold));
        const QByteArray bytes = EncodeForPage(m_page, style.axisTitle);
        const double width = HPDF_Page_TextWidth(m_page, bytes.constData());
        HPDF_Page_SetTextMatrix(m_page, 3.1391647e-7f, 1, -1, 3.1391647e-7f, HPDF_REAL(x0 - m_sizeBold + 20),
                                HPDF_REAL(P + PH / 2 - width / 2));
        HPDF_Page_ShowText(m_page, bytes.constData());
        HPDF_Page_EndText(m_page);
    }

    HPDF_Page_SetLineWidth(m_page, 1);
    HPDF_Page_MoveTo(m_page, HPDF_REAL(x0 + 100), HPDF_REAL(P + PH));
    HPDF_Page_LineTo(m_page, HPDF_REAL(x0 + 100), HPDF_REAL(P));
    HPDF_Page_LineTo(m_page, HPDF_REAL(x0 + 700), HPDF_REAL(P));
    if (style.light)
        HPDF_Page_LineTo(m_page, HPDF_REAL(x0 + 700), HPDF_REAL(P + PH));
    HPDF_Page_Stroke(m_page);

    // Value ticks with the marks the logger overwrites with its axis values.
    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
    for (int j = 0; j <= N; ++j) {
        const int yj = P + S * j;
        HPDF_Page_SetLineWidth(m_page, 1);
        HPDF_Page_MoveTo(m_page, HPDF_REAL(x0 + 100), HPDF_REAL(yj));
        HPDF_Page_LineTo(m_page, HPDF_REAL(x0 + 95), HPDF_REAL(yj));
        HPDF_Page_Stroke(m_page);
        ShowTextAt(m_fontRegular, R, x0 + style.valueMarkX, yj - R / 4,
                   QString::asprintf(style.valueMarkBlank ? "GY%X " : "GY%X", j));
    }
    // The light axis is fixed: 20 lux a division, labelled as it is.
    if (style.light) {
        for (int j = 0; j <= N; ++j) {
            const int yj = P + S * j;
            HPDF_Page_SetLineWidth(m_page, 1);
            HPDF_Page_MoveTo(m_page, HPDF_REAL(x0 + 700), HPDF_REAL(yj));
            HPDF_Page_LineTo(m_page, HPDF_REAL(x0 + 705), HPDF_REAL(yj));
            HPDF_Page_Stroke(m_page);
            ShowTextAt(m_fontRegular, R, x0 + 708, yj - R / 4, QString::number(20 * j));
        }
    }

    HPDF_Page_SetRGBStroke(m_page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(m_page, 0.1f);
    for (int k = 0; k < N; ++k) {
        HPDF_Page_MoveTo(m_page, HPDF_REAL(x0 + 100), HPDF_REAL(P + S + S * k));
        HPDF_Page_LineTo(m_page, HPDF_REAL(x0 + 700), HPDF_REAL(P + S + S * k));
    }
    HPDF_Page_Stroke(m_page);

    // Time ticks with the time and date marks, centred with whole-point left edges.
    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
    HPDF_Page_SetLineWidth(m_page, 1);
    HPDF_Page_SetFontAndSize(m_page, m_fontRegular, HPDF_REAL(R));
    for (int j = 0; j <= 12; ++j) {
        const int xj = x0 + 100 + 50 * j;
        HPDF_Page_MoveTo(m_page, HPDF_REAL(xj), HPDF_REAL(P));
        HPDF_Page_LineTo(m_page, HPDF_REAL(xj), HPDF_REAL(B + 45));
        HPDF_Page_Stroke(m_page);
        const QString time = QString::asprintf("GT%Xxx008", j);
        const QString date = QString::asprintf("GD%Xxx008", j);
        const int timeLeft = int(xj - HPDF_Page_TextWidth(m_page, time.toLatin1().constData()) / 2);
        const int dateLeft = int(xj - HPDF_Page_TextWidth(m_page, date.toLatin1().constData()) / 2);
        ShowTextAt(m_fontRegular, R, timeLeft, B + 35, time);
        ShowTextAt(m_fontRegular, R, dateLeft, B + 35 - R, date);
    }

    HPDF_Page_SetRGBStroke(m_page, 0.5f, 0.5f, 0.5f);
    HPDF_Page_SetLineWidth(m_page, 0.1f);
    for (int k = 0; k < 12; ++k) {
        HPDF_Page_MoveTo(m_page, HPDF_REAL(x0 + 150 + 50 * k), HPDF_REAL(P));
        HPDF_Page_LineTo(m_page, HPDF_REAL(x0 + 150 + 50 * k), HPDF_REAL(P + PH));
    }
    HPDF_Page_Stroke(m_page);

    // Limit lines HH, H, L, LL one to four points below the curves' first point,
    // where the field search looks for them; the logger moves them to its
    // limits. A width of 0 still leaves the move-to.
    const int curveHeight = MapValue(style.sampleValue, lo, hi, PH);
    for (int level = 0; level < 4; ++level) {
        const int height = P + curveHeight - (level + 1);
        const float *rgb = style.limitColours[level];
        HPDF_Page_SetLineWidth(m_page, style.limitWidths[level]);
        HPDF_Page_SetRGBStroke(m_page, rgb[0], rgb[1], rgb[2]);
        HPDF_Page_MoveTo(m_page, HPDF_REAL(x0 + 100), HPDF_REAL(height));
        HPDF_Page_LineTo(m_page, HPDF_REAL(style.limitWidths[level] != 0 ? x0 + 700 : x0 + 100), HPDF_REAL(height));
        HPDF_Page_Stroke(m_page);
    }

    // A flat curve of one point a column at the level of height above the plot
    // bottom, in colour and width; its first segment as the search's key.
    auto flatCurve = [&](int height, const QColor &colour, int width) {
        HPDF_Page_SetRGBStroke(m_page, Col2F(colour.red()), Col2F(colour.green()), Col2F(colour.blue()));
        HPDF_Page_SetLineWidth(m_page, HPDF_REAL(width));
        HPDF_Page_MoveTo(m_page, HPDF_REAL(x0 + 100), HPDF_REAL(P + height));
        for (int j = 1; j < count; ++j)
            HPDF_Page_LineTo(m_page, HPDF_REAL(x0 + 100 + j), HPDF_REAL(P + height));
        HPDF_Page_Stroke(m_page);
        return QString::asprintf("%d %d m\n%d %d l\n", x0 + 100, P + height, x0 + 101, P + height);
    };
    QString lightSnippet;
    if (style.light)
        lightSnippet = flatCurve(MapValue(style.lightHigh - 1, style.lightLow, style.lightHigh, PH),
                                 style.curveColours[1], style.curveWidths[1]);

    // Flat curves that the logger replaces by its readings, one point a column.
    // Every curve starts with the same text; the logger tells them apart by order.
    QString curveSnippet;
    for (int c = 0; c < std::clamp(style.curves, 1, 2); ++c) {
        for (int j = 0; j < count; ++j)
            samples[j] = style.sampleValue;
        const QString snippet = flatCurve(MapValue(samples[0], lo, hi, PH), style.curveColours[c], style.curveWidths[c]);
        if (c == 0)
            curveSnippet = snippet;
    }
    if (style.resetDash)
        HPDF_Page_SetDash(m_page, nullptr, 0, 0);

    HPDF_Page_SetLineWidth(m_page, 1);
    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
    HPDF_Page_MoveTo(m_page, HPDF_REAL(x0 + 75), HPDF_REAL(P + PH));
    HPDF_Page_LineTo(m_page, HPDF_REAL(x0 + 75), HPDF_REAL(P));
    HPDF_Page_Stroke(m_page);

    // Histogram bars of the longest length, growing to the left.
    const int bars = std::max(style.histogramBars, 1);
    const float pitch = float(PH) / float(bars);
    const int barHeight = int(std::trunc(pitch - 3));
    HPDF_Page_SetRGBFill(m_page, 0.61f, 0.61f, 0.99f);
    const QString barSnippet = QString::asprintf("%d %d %d %d re\n", x0 + 75, P + 3, -60, int(pitch) - 3);
    for (int i = 0; i < bars; ++i)
        HPDF_Page_Rectangle(m_page, HPDF_REAL(x0 + 75), HPDF_REAL(int(std::trunc(P + i * pitch + 3))), -60,
                            HPDF_REAL(barHeight));
    HPDF_Page_Fill(m_page);

    // Eight bookmark marks on the curves' level, all in one place.
    const int markY = B + 45 + curveHeight;
    for (int i = 0; i < 8; ++i) {
        HPDF_Page_SetRGBFill(m_page, 0.6f, 0.1f, 0.6f);
        HPDF_Page_Rectangle(m_page, HPDF_REAL(x0 + 95), HPDF_REAL(markY), 10, 10);
        HPDF_Page_Fill(m_page);
    }
    const QString bookmarkSnippet = QString::asprintf("%d %d %d %d", x0 + 95, markY, 10, 10);
    QStringList keys = {curveSnippet, barSnippet, bookmarkSnippet};
    if (style.light)
        keys << lightSnippet;
    return keys;
}

void CPdf::DrawAlarmBox(int x, int y, int w, int h, bool, bool, bool, bool)
{
    if (!m_page)
        return;
    const bool chinese = Language() == 0;
    HPDF_Page_SetFontAndSize(m_page, m_fontBold, HPDF_REAL(m_sizeBold));
    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    const int d = w / 14;
    const int cy = y - d;
    // Inner discs are the logger's colour marks: blue 0.995 for EL down to 0.991 for EH.
    struct Lamp {
        const char *label;
        float ring[3];
        float inner;
    };
    const Lamp lamps[5] = {{QT_TR_NOOP("EL"), {0, 0, 0.9f}, 0.995f},
                           {QT_TR_NOOP("L"), {0, 0, 0.9f}, 0.994f},
                           {QT_TR_NOOP("N"), {0, 0.5f, 0}, 0.993f},
                           {QT_TR_NOOP("H"), {0.9f, 0, 0}, 0.992f},
                           {QT_TR_NOOP("EH"), {0.9f, 0, 0}, 0.991f}};
    for (int i = 0; i < 5; ++i) {
        const Lamp &lamp = lamps[i];
        const int cx = x + (w * (i + 1)) / 6;
        HPDF_Page_SetRGBFill(m_page, lamp.ring[0], lamp.ring[1], lamp.ring[2]);
        HPDF_Page_Circle(m_page, HPDF_REAL(cx), HPDF_REAL(cy), HPDF_REAL(d));
        HPDF_Page_Fill(m_page);
        HPDF_Page_SetRGBFill(m_page, 0.99f, 0.99f, lamp.inner);
        HPDF_Page_Circle(m_page, HPDF_REAL(cx), HPDF_REAL(cy), HPDF_REAL(d - 2));
        HPDF_Page_Fill(m_page);
        HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
        const QString label = TemplateLabels::DrawnText(lamp.label);
        HPDF_Page_SetFontAndSize(m_page, m_fontBold, HPDF_REAL(m_sizeBold));
        const double width = HPDF_Page_TextWidth(m_page, EncodeForPage(m_page, label).constData());
        const int left = int(cx - width / 2) + (chinese ? 5 : 0);
        ShowTextAt(m_fontBold, m_sizeBold, left, y - m_sizeBold - 2 * d, label);
    }
    // The alarm status mark, near white until the logger writes its status there.
    HPDF_Page_SetRGBFill(m_page, 0.99f, 0.99f, 0.996f);
    const QString mark = QStringLiteral("ALR05");
    const int size = chinese ? 28 : 32;
    HPDF_Page_SetFontAndSize(m_page, m_fontBold, HPDF_REAL(size));
    const double width = HPDF_Page_TextWidth(m_page, EncodeForPage(m_page, mark).constData());
    if (chinese)
        ShowTextAt(m_fontBold, size, int(x + w / 2 - width / 2 + 13), y - h + 3, mark);
    else
        ShowTextAt(m_fontBold, size, int(x + w / 2 - width / 2), y - h + 4, mark);
}
