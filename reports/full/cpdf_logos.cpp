// CPdf: the logos in the top-left corner of every report, each a link. The
// maker's logo links to the configured server address; the customer edition's
// logo to the customer site of the build.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"

#include <QFile>
#include <QUrl>

#include <cmath>

#ifndef VEXLO_CUSTOMER_SITE
// A build may define its own address; it has to be a string literal, because QStringLiteral is
// applied to the macro below.
#define VEXLO_CUSTOMER_SITE "https://www.dalvier.com"
#endif
#ifndef VEXLO_HRL_SITE
#define VEXLO_HRL_SITE "https://www.hrl.org"
#endif

namespace {
// The y argument is the top edge, as in the logo methods below. PDF coordinates grow upwards, so
// the height goes in negative and the box hangs from y down to y - h.
void Frame(HPDF_Page page, int x, int y, int w, int h)
{
    HPDF_Page_SetLineWidth(page, 0.1f);
    HPDF_Page_Rectangle(page, HPDF_REAL(x), HPDF_REAL(y), HPDF_REAL(w), HPDF_REAL(-h));
    HPDF_Page_Stroke(page);
}

// A circular arc as cubic Bezier pieces of at most 90 degrees (angles in
// degrees, counter-clockwise); the path continues from the current point.
void Arc(HPDF_Page page, double cx, double cy, double r, double from, double to)
{
    // The lower bound of 1 keeps an empty arc from dividing by zero in the step; 90 degrees gives
    // 1 piece, 180 gives 2.
    const int pieces = std::max(1, int(std::ceil(std::abs(to - from) / 90.0)));
    const double step = (to - from) / pieces * M_PI / 180.0;
    double a = from * M_PI / 180.0;
    // Handle length that makes a Bezier piece follow the circle; a quarter turn gives about 0.552
    // * r. A negative step makes it negative too, so the arc then runs clockwise.
    const double k = 4.0 / 3.0 * std::tan(step / 4.0) * r;
    for (int i = 0; i < pieces; ++i) {
        const double b = a + step;
        const double x0 = cx + r * std::cos(a), y0 = cy + r * std::sin(a);
        const double x3 = cx + r * std::cos(b), y3 = cy + r * std::sin(b);
        // The control points lie on the tangents at the piece's two ends, so neighbouring pieces
        // join without a kink. No start point is passed, hence the caller must have moved to the
        // point at angle "from" first.
        HPDF_Page_CurveTo(page, HPDF_REAL(x0 - k * std::sin(a)), HPDF_REAL(y0 + k * std::cos(a)),
                          HPDF_REAL(x3 + k * std::sin(b)), HPDF_REAL(y3 - k * std::cos(b)), HPDF_REAL(x3),
                          HPDF_REAL(y3));
        a = b;
    }
}
}  // namespace

// The address is written below the box, down to y - h - 28, so the caller has to leave that room
// free under h.
void CPdf::DrawLogo(int x, int y, int w, int h, bool frame)
{
    if (!m_page)
        return;
    if (frame)
        Frame(m_page, x, y, w, h);
    // The mark: a dark blue "V" and a rising line beside it.
    HPDF_Page_SetLineCap(m_page, HPDF_ROUND_END);
    HPDF_Page_SetLineJoin(m_page, HPDF_ROUND_JOIN);
    HPDF_Page_SetLineWidth(m_page, HPDF_REAL((w - 5) / 8));
    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0.8f);
    HPDF_Page_MoveTo(m_page, HPDF_REAL(x + w / 10), HPDF_REAL(y - h / 5));
    HPDF_Page_LineTo(m_page, HPDF_REAL(x + 35 * w / 100), HPDF_REAL(y - 85 * h / 100));
    HPDF_Page_LineTo(m_page, HPDF_REAL(x + 60 * w / 100), HPDF_REAL(y - h / 5));
    HPDF_Page_Stroke(m_page);
    HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 55 * w / 100), HPDF_REAL(y - 85 * h / 100));
    HPDF_Page_LineTo(m_page, HPDF_REAL(x + 75 * w / 100), HPDF_REAL(y - 55 * h / 100));
    HPDF_Page_LineTo(m_page, HPDF_REAL(x + 85 * w / 100), HPDF_REAL(y - 65 * h / 100));
    HPDF_Page_Stroke(m_page);
    // (w - 5) / 16 is about half the stroke width: for w = 85 the dot's centre lies 5 points past
    // 90% of the width, and its top edge 5 points above y.
    const int cx = x + 90 * w / 100 + (w - 5) / 16;
    const int cy = y + (w - 5) / 16 - 15;
    HPDF_Page_SetRGBFill(m_page, 0.8f, 0, 0);
    HPDF_Page_Circle(m_page, HPDF_REAL(cx), HPDF_REAL(cy), 15);
    HPDF_Page_Fill(m_page);
    // The smaller white disc painted over the red one leaves a ring, so the red has to come first.
    HPDF_Page_SetRGBFill(m_page, 1, 1, 1);
    HPDF_Page_Circle(m_page, HPDF_REAL(cx), HPDF_REAL(cy), 7);
    HPDF_Page_Fill(m_page);
    // The web address under the mark.
    const QUrl site = MakerUrl();
    // Text is painted in the fill colour, which is still white from the inner disc.
    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    HPDF_Page_BeginText(m_page);
    HPDF_Page_SetFontAndSize(m_page, m_fontBold, 14);
    ShowTextInRect(m_fontBold, 14, x, y - h - 14, x + w, y - h - 28, site.host(), HPDF_TALIGN_CENTER);
    HPDF_Page_EndText(m_page);
    // The clickable area takes in the address line as well as the mark, and opens the whole
    // address although only its host is printed.
    AddLink(x - 10, y - h - 30, x + w + 10, y + 10, site);
}

void CPdf::DrawLogoDalvier(int x, int y, int w, int h, bool frame)
{
    if (!m_page)
        return;
    if (frame)
        Frame(m_page, x, y, w, h);
    HPDF_Font font = HPDF_GetFont(m_pdf, "Helvetica-Bold", "WinAnsiEncoding");
    const char *pieces[3] = {"DAL", "VI", "ER"};
    // Capitals are taken as 0.72 of the font size, so this size lets them fill the height less 4
    // points: h = 40 gives 50.
    double size = (h - 4) / 0.72;
    // Text is measured in the page's current font, so each size is set before measuring. The sum
    // also holds the two gaps between the pieces, 0.17 and 0.16 of the size.
    auto lineWidth = [&](double s) {
        HPDF_Page_SetFontAndSize(m_page, font, HPDF_REAL(s));
        double width = 0.17 * s + 0.16 * s + HPDF_Page_TextWidth(m_page, pieces[0])
                       + HPDF_Page_TextWidth(m_page, pieces[2]);
        HPDF_Page_SetFontAndSize(m_page, font, HPDF_REAL(0.9 * s));
        width += HPDF_Page_TextWidth(m_page, pieces[1]);
        return width;
    };
    double width = lineWidth(size);
    if (width > w - 4) {
        // Every part of the width grows in proportion to the size, so one correction is enough:
        // 162 points where 81 are free halves the size.
        size *= (w - 4) / width;
        width = lineWidth(size);
    }
    // Centres the capitals in the height: with h = 60 and size = 50 they are 36 high, 12 points
    // stay free above them, and the baseline lies at y - 48.
    const double baseline = y - (h - 0.72 * size) / 2 - 0.72 * size;
    double pen = x + (w - width) / 2;
    HPDF_Page_SetRGBFill(m_page, 0.008f, 0.353f, 0.549f);
    HPDF_Page_SetRGBStroke(m_page, 0.008f, 0.353f, 0.549f);
    HPDF_Page_SetLineJoin(m_page, HPDF_ROUND_JOIN);
    HPDF_Page_SetTextRenderingMode(m_page, HPDF_FILL_THEN_STROKE);
    HPDF_Page_SetLineWidth(m_page, HPDF_REAL(0.02 * size));
    double middleStart = 0, middleWidth = 0;
    for (int k = 0; k < 3; ++k) {
        const double s = k == 1 ? 0.9 * size : size;
        HPDF_Page_BeginText(m_page);
        HPDF_Page_SetFontAndSize(m_page, font, HPDF_REAL(s));
        HPDF_Page_MoveTextPos(m_page, HPDF_REAL(pen), HPDF_REAL(baseline));
        HPDF_Page_ShowText(m_page, pieces[k]);
        HPDF_Page_EndText(m_page);
        const double advance = HPDF_Page_TextWidth(m_page, pieces[k]);
        if (k == 1) {
            middleStart = pen;
            middleWidth = advance;
        }
        pen += advance + (k == 0 ? 0.17 * size : 0.16 * size);
    }
    // The rendering mode stays set on the page, so without this reset later text would be outlined
    // too.
    HPDF_Page_SetTextRenderingMode(m_page, HPDF_FILL);
    HPDF_Page_SetRGBFill(m_page, 0.937f, 0.51f, 0.004f);
    const double bar = 0.88 * middleWidth;
    // The bar hangs below the baseline with its top edge on it; the 12% by which it is narrower
    // than the middle piece is split between both sides.
    HPDF_Page_Rectangle(m_page, HPDF_REAL(middleStart + (middleWidth - bar) / 2), HPDF_REAL(baseline - 0.17 * 0.72 * size),
                        HPDF_REAL(bar), HPDF_REAL(0.17 * 0.72 * size));
    HPDF_Page_Fill(m_page);
    AddLink(x - 10, y - h - 10, x + w + 10, y + 10, QUrl(QStringLiteral(VEXLO_CUSTOMER_SITE)));
}

void CPdf::DrawLogo_uTote(int x, int y, int, int, bool)
{
    DrawLogoFromResource(x, y, 0, 0, QStringLiteral(":/Pictures/OrvandLogoSquare_2024.jpg"), false);
}

// The size arguments are unused: the picture is drawn at one point per pixel, with x and y as its
// top left corner.
void CPdf::DrawLogoFromResource(int x, int y, int, int, const QString &resource, bool alsoSecondPage)
{
    if (!m_page || !m_pdf)
        return;
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The picture goes into the document straight from memory.
    const QByteArray jpeg = file.readAll();
    HPDF_Image image = HPDF_LoadJpegImageFromMem(m_pdf, reinterpret_cast<const HPDF_BYTE *>(jpeg.constData()),
                                                 HPDF_UINT(jpeg.size()));
    if (!image)
        return;
    const int iw = int(HPDF_Image_GetWidth(image));
    const int ih = int(HPDF_Image_GetHeight(image));
    HPDF_Page pages[2] = {m_page, alsoSecondPage ? m_page2 : nullptr};
    const HPDF_Page current = m_page;
    for (HPDF_Page page : pages) {
        if (!page)
            continue;
        // AddLink takes no page, so m_page is pointed at each page in turn for the link to land
        // there, and is put back after the loop.
        m_page = page;
        HPDF_Page_DrawImage(page, image, HPDF_REAL(x), HPDF_REAL(y - ih), HPDF_REAL(iw), HPDF_REAL(ih));
        AddLink(x, y - ih, x + iw, y, MakerUrl());
    }
    m_page = current;
}

void CPdf::DrawLogoHRL(int x, int y, int w, int h, bool frame)
{
    if (!m_page)
        return;
    if (frame)
        Frame(m_page, x, y, w, h);
    // Two circular marks, each a red and a teal ring half.
    const double r = std::min(w / 4.0, h / 2.5);
    const double cy = y - r - 2;
    // Rows 0 and 1 are the reds, 2 and 3 the teals; the index 2 * half + m gives the two marks
    // different shades.
    const float colours[4][3] = {{0.78f, 0.1f, 0.13f}, {0.93f, 0.35f, 0.3f}, {0, 0.5f, 0.5f}, {0.2f, 0.65f, 0.6f}};
    for (int m = 0; m < 2; ++m) {
        const double cx = x + r + 2 + m * (2 * r + 4);
        for (int half = 0; half < 2; ++half) {
            const float *c = colours[2 * half + m];
            HPDF_Page_SetRGBStroke(m_page, c[0], c[1], c[2]);
            HPDF_Page_SetLineWidth(m_page, HPDF_REAL(r / 3));
            // From 90 degrees the arc turns counter-clockwise through the left half, from 270
            // through the right half.
            const double from = half == 0 ? 90 : 270;
            HPDF_Page_MoveTo(m_page, HPDF_REAL(cx + r * std::cos(from * M_PI / 180)),
                             HPDF_REAL(cy + r * std::sin(from * M_PI / 180)));
            Arc(m_page, cx, cy, r, from, from + 180);
            HPDF_Page_Stroke(m_page);
        }
    }
    HPDF_Font font = HPDF_GetFont(m_pdf, "Helvetica-Bold", "WinAnsiEncoding");
    const char *lines[3] = {"Health", "Research", "Laboratory"};
    HPDF_Page_SetRGBFill(m_page, 0.45f, 0.45f, 0.45f);
    for (int i = 0; i < 3; ++i) {
        HPDF_Page_BeginText(m_page);
        HPDF_Page_SetFontAndSize(m_page, font, 8);
        HPDF_Page_MoveTextPos(m_page, HPDF_REAL(x + 4 * r + 12), HPDF_REAL(y - 10 - 9 * i));
        HPDF_Page_ShowText(m_page, lines[i]);
        HPDF_Page_EndText(m_page);
    }
    AddLink(x - 10, y - h - 50, x + w + 10, y + 10, QUrl(QStringLiteral(VEXLO_HRL_SITE)));
}

void CPdf::DrawOrvandLogo(int x, int y, int w, int h, bool frame)
{
    if (!m_page)
        return;
    if (frame)
        Frame(m_page, x, y, w, h);
    HPDF_Page_SetRGBFill(m_page, 0.0667f, 0.1451f, 0.2353f);
    HPDF_Page_Rectangle(m_page, HPDF_REAL(x), HPDF_REAL(y - h), HPDF_REAL(w), HPDF_REAL(h));
    HPDF_Page_Fill(m_page);
    // A white thermometer pictogram above the name.
    const double cx = x + w / 2.0;
    HPDF_Page_SetRGBFill(m_page, 1, 1, 1);
    HPDF_Page_Rectangle(m_page, HPDF_REAL(cx - w / 16.0), HPDF_REAL(y - h * 0.55), HPDF_REAL(w / 8.0),
                        HPDF_REAL(h * 0.4));
    HPDF_Page_Fill(m_page);
    // The centre lies 0.03 * h under the stem's lower end, so in a box about as wide as it is high
    // the circle and the stem merge into one white shape.
    HPDF_Page_Circle(m_page, HPDF_REAL(cx), HPDF_REAL(y - h * 0.58), HPDF_REAL(w / 9.0));
    HPDF_Page_Fill(m_page);
    HPDF_Font font = HPDF_GetFont(m_pdf, "Helvetica-Bold", "WinAnsiEncoding");
    HPDF_Page_BeginText(m_page);
    HPDF_Page_SetFontAndSize(m_page, font, HPDF_REAL(h / 6.0));
    HPDF_Page_TextRect(m_page, HPDF_REAL(x), HPDF_REAL(y - h * 0.75), HPDF_REAL(x + w), HPDF_REAL(y - h + 2), "ORVAND",
                       HPDF_TALIGN_CENTER, nullptr);
    HPDF_Page_EndText(m_page);
    AddLink(x, y - h, x + w, y, MakerUrl());
}
