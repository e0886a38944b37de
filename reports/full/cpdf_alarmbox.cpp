// CPdf: the alarm status box of the full reports: five lamps (EL, L, N, H, EH),
// solid when that level was reached, rings otherwise, and "ALARM" or "OK".
#include "reports/engine/cpdf.h"

// Draws the lamps in a row at sixths of the box width, then the result word under them. N lights
// only when none of the four levels is set, so at least one lamp is lit. Without a current page
// nothing is drawn.
void CPdf::DrawAlarmBoxFull(int x, int y, int w, int h, bool extraHigh, bool high, bool low, bool extraLow)
{
    if (!m_page)
        return;
    const bool chinese = Language() == 0;
    const int r = w / 14;
    const int cy = y - r;
    const bool anyAlarm = extraHigh || high || low || extraLow;
    struct Lamp {
        const char *label;
        float rgb[3];
        bool lit;
        float ring;
    };
    const Lamp lamps[5] = {{QT_TR_NOOP("EL"), {0, 0, 0.9f}, extraLow, 0.995f},
                           {QT_TR_NOOP("L"), {0, 0, 0.9f}, low, 0.994f},
                           {QT_TR_NOOP("N"), {0, 0.5f, 0}, !anyAlarm, 0.993f},
                           {QT_TR_NOOP("H"), {0.9f, 0, 0}, high, 0.992f},
                           {QT_TR_NOOP("EH"), {0.9f, 0, 0}, extraHigh, 0.991f}};
    for (int i = 0; i < 5; ++i) {
        const Lamp &lamp = lamps[i];
        // Multiplying before dividing keeps the rounding from adding up: with w = 140 the centres
        // lie 23, 46, 70, 93 and 116 points from x, and r is 10.
        const int cx = x + (w * (i + 1)) / 6;
        HPDF_Page_SetRGBFill(m_page, lamp.rgb[0], lamp.rgb[1], lamp.rgb[2]);
        HPDF_Page_Circle(m_page, HPDF_REAL(cx), HPDF_REAL(cy), HPDF_REAL(r));
        HPDF_Page_Fill(m_page);
        // The second disc is 2 points smaller in radius. A lit lamp keeps its colour for it and
        // looks solid; the near-white fill leaves a coloured ring.
        if (!lamp.lit)
            HPDF_Page_SetRGBFill(m_page, 0.99f, 0.99f, lamp.ring);
        HPDF_Page_Circle(m_page, HPDF_REAL(cx), HPDF_REAL(cy), HPDF_REAL(r - 2));
        HPDF_Page_Fill(m_page);
        HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
        ShowTextAt(m_fontBold, m_sizeBold, cx + (chinese ? 5 : 0), y - m_sizeBold - 2 * r, Shown(lamp.label), true);
    }
    if (anyAlarm)
        HPDF_Page_SetRGBFill(m_page, 0.9f, 0, 0);
    else
        HPDF_Page_SetRGBFill(m_page, 0, 0.5f, 0);
    const QString word = anyAlarm ? Shown(QT_TR_NOOP("ALARM")) : QStringLiteral("OK");
    if (chinese)
        ShowTextAt(m_fontBold, 28, x + w / 2 + (anyAlarm ? 13 : 0), y - h, word, true);
    else
        ShowTextAt(m_fontBold, 32, x + w / 2, y - h + 4, word, true);
}
