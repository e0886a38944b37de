// CPdf: boxed tables. A box is a frame with a grey title band, a bold title,
// column rules and rows of cells; a row is one string whose cells are separated
// by "|" and may start with the tags "[R]" (red), "[B]" (bold from here on),
// "[RGB r,g,b]" (text colour) or, in multi-column boxes, "[FILL r,g,b]" (swatch).
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/loggerfamilies.h"
#include "shared/loggerstruct.h"

#include <algorithm>
#include <cstdio>

namespace {

// Components run from 0 to 1, the scale libharu takes. A default Rgb is black, and
// DrawGroupBoxColor relies on that for cells without a colour of their own.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

// "[RGB1.0,0.0,0.0]" or "[FILL...]": the three numbers, each clamped to 0..1.
bool ReadColourTag(const QString &cell, const char *format, Rgb *rgb)
{
    const QByteArray latin = cell.toLatin1();
    // sscanf counts conversions only, so it returns 3 even when the closing bracket is absent;
    // callers test for "]" themselves before they cut the tag off. On a failed match rgb may be
    // partly overwritten and must not be used.
    if (std::sscanf(latin.constData(), format, &rgb->r, &rgb->g, &rgb->b) != 3)
        return false;
    rgb->r = std::clamp(rgb->r, 0.0, 1.0);
    rgb->g = std::clamp(rgb->g, 0.0, 1.0);
    rgb->b = std::clamp(rgb->b, 0.0, 1.0);
    return true;
}

// A cell without its surrounding blanks and tabs.
QStringView TrimView(QStringView cell)
{
    // The result is a view into the caller's characters, without a copy, so the string behind it
    // has to outlive the view. A cell of blanks only moves start up to end and gives an empty
    // view.
    qsizetype start = 0;
    qsizetype end = cell.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(cell.at(start)))
        ++start;
    while (end > start && blank(cell.at(end - 1)))
        --end;
    return cell.mid(start, end - start);
}

QString Trim(const QString &cell) { return TrimView(cell).toString(); }

}  // namespace

void CPdf::DrawBookmark(int x, int y, int size)
{
    if (!m_page)
        return;
    HPDF_Page_SetRGBFill(m_page, 0.6f, 0.1f, 0.6f);
    // x and y are the centre of the square: with x = 100 and size = 6 the left edge lies at 97.
    // Dividing by 2.0 keeps the half unit of odd sizes.
    HPDF_Page_Rectangle(m_page, HPDF_REAL(x - size / 2.0), HPDF_REAL(y - size / 2.0), HPDF_REAL(size),
                        HPDF_REAL(size));
    HPDF_Page_Fill(m_page);
}

// y is the top edge and everything hangs below it, because PDF coordinates grow upwards; hence the
// negative heights. c1 to c4 are column widths, not positions. The order matters: the grey band is
// filled first so that frame, rules and title end up on top of it.
void CPdf::DrawGroupBox(int x, int y, int w, int h, const QString &title, const QStringList &lines, int c1, int c2,
                        int c3, int c4, int family)
{
    if (!m_page)
        return;
    const int B = m_sizeBold;
    const int R = m_sizeRegular;
    if (!title.isEmpty()) {
        HPDF_Page_SetRGBFill(m_page, 0.9f, 0.9f, 0.9f);
        HPDF_Page_Rectangle(m_page, HPDF_REAL(x), HPDF_REAL(y), HPDF_REAL(w), HPDF_REAL(-(B + 1)));
        HPDF_Page_Fill(m_page);
    }
    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
    HPDF_Page_SetLineWidth(m_page, 0.1f);
    HPDF_Page_Rectangle(m_page, HPDF_REAL(x), HPDF_REAL(y), HPDF_REAL(w), HPDF_REAL(-h));
    HPDF_Page_Stroke(m_page);
    // Running sums turn widths into rule positions: 100, 50, 0, 0 gives 100, 150, 150, 150. The
    // skip below drops a zero sum, which would fall on the left frame line; a repeated sum draws
    // the same rule again.
    const int sums[4] = {c1, c1 + c2, c1 + c2 + c3, c1 + c2 + c3 + c4};
    for (const int s : sums) {
        if (s == 0)
            continue;
        HPDF_Page_MoveTo(m_page, HPDF_REAL(x + s), HPDF_REAL(y - B - 1));
        HPDF_Page_LineTo(m_page, HPDF_REAL(x + s), HPDF_REAL(y - h));
        HPDF_Page_Stroke(m_page);
    }
    // Text is painted with the fill colour, which is still the light grey of the band at this
    // point when there is a title.
    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    ShowTextAt(m_fontBold, B, x + 4, y + 1 - B, title);
    if (ShowsCurveLegend(title, family)) {
        ShowTextAt(m_fontBold, B, x + 450, y + 1 - B, Shown(QT_TR_NOOP("Internal:")));
        ShowTextAt(m_fontBold, B, x + 600, y + 1 - B, Shown(QT_TR_NOOP("External:")));
        const settingStruct &s = m_mainApp->m_settings;
        const int legendY = y - (B + 1) / 2;
        const QColor colours[2] = {s.curveLogPdfColor, s.curveLog2PdfColor};
        const int widths[2] = {s.curveLogPdfWidth, s.curveLog2PdfWidth};
        for (int k = 0; k < 2; ++k) {
            HPDF_Page_SetRGBStroke(m_page, Col2F(colours[k].red()), Col2F(colours[k].green()),
                                   Col2F(colours[k].blue()));
            HPDF_Page_SetLineWidth(m_page, HPDF_REAL(widths[k]));
            // Each sample is 40 long and starts 60 to the right of its label: 510 to 550 for the
            // first, 660 to 700 for the second.
            HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 510 + 150 * k), HPDF_REAL(legendY));
            HPDF_Page_LineTo(m_page, HPDF_REAL(x + 550 + 150 * k), HPDF_REAL(legendY));
            HPDF_Page_Stroke(m_page);
            HPDF_Page_SetDash(m_page, nullptr, 0, 0);
        }
    }
    // Text starts at the left edge of its column, so this list begins with 0 where the rule
    // positions begin with c1. Cells past the fifth reuse the last offset, which keeps the index
    // inside the array.
    const int offsets[5] = {0, c1, c1 + c2, c1 + c2 + c3, c1 + c2 + c3 + c4};
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList cells = lines.at(i).split(QLatin1Char('|'));
        bool bold = false;
        for (int k = 0; k < cells.size(); ++k) {
            QString cell = Trim(cells.at(k));
            // "[R]" is tested and removed first, so a cell can combine it with a second tag:
            // "[R][B]5" is red and bold. The other order does not turn red, because the cell then
            // starts with "[B]".
            const bool red = cell.startsWith(QLatin1String("[R]"));
            cell.remove(QLatin1String("[R]"));
            if (cell.startsWith(QLatin1String("[B]")))
                bold = true;
            // Bold lasts to the end of the row. A regular cell goes back to black here, so a text
            // colour covers one cell only; a bold cell keeps the current fill, so a colour set in
            // a bold row carries on to its next cells.
            if (bold) {
                cell.remove(QLatin1String("[B]"));
            } else {
                HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
            }
            HPDF_Font font = bold ? m_fontBold : m_fontRegular;
            Rgb rgb;
            if (cell.startsWith(QLatin1String("[RGB")) && cell.contains(QLatin1Char(']'))
                && ReadColourTag(cell, "[RGB%lf,%lf,%lf]", &rgb)) {
                cell = cell.mid(cell.indexOf(QLatin1Char(']')) + 1);
                HPDF_Page_SetRGBFill(m_page, HPDF_REAL(rgb.r), HPDF_REAL(rgb.g), HPDF_REAL(rgb.b));
            }
            const int xk = x + 4 + offsets[std::min(k, 4)];
            // The first baseline lies below the title band and each row goes down by the regular
            // size. With sizes 8 and 7 the rows stand at y - 14, y - 21, y - 28.
            const int yi = y + 2 - 2 * B - i * R;
            if (red)
                HPDF_Page_SetRGBFill(m_page, 1, 0, 0);
            ShowTextAt(font, R, xk, yi, cell);
            if (red)
                HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
        }
    }
}

bool CPdf::ShowsCurveLegend(const QString &title, int family)
{
    if (!LoggerFrame(quint16(family)).externalCurveNames)
        return false;
    // The uTote template's title keeps the English text; a full report's title
    // is translated.
    return title.startsWith(QLatin1String("Description:")) || title.startsWith(tr("Description:"));
}

// Rows here carry their colours as separate code cells instead of "[RGB...]" tags. The codes are
// read and taken out before drawing, so that the remaining cells line up with the columns again.
void CPdf::DrawGroupBoxColor(int x, int y, int w, int h, const QString &title, const QStringList &lines, int c1,
                             int c2, int c3, int c4, int family)
{
    if (!m_page)
        return;
    // Frame, rules and title as the plain box, without rows or legend.
    DrawGroupBox(x, y, w, h, title, {}, c1, c2, c3, c4, 0);
    const int B = m_sizeBold;
    const int R = m_sizeRegular;
    if (ShowsCurveLegend(title, family)) {
        ShowTextAt(m_fontBold, B, x + 450, y + 1 - B, Shown(QT_TR_NOOP("Internal:")));
        ShowTextAt(m_fontBold, B, x + 600, y + 1 - B, Shown(QT_TR_NOOP("External:")));
        HPDF_Page_SetLineWidth(m_page, 2.9f);
        const float colours[2][3] = {{0.51f, 0.01f, 0.51f}, {0.01f, 0.61f, 0.01f}};
        for (int k = 0; k < 2; ++k) {
            HPDF_Page_SetRGBStroke(m_page, colours[k][0], colours[k][1], colours[k][2]);
            HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 510 + 150 * k), HPDF_REAL(y - (B + 1) / 2));
            HPDF_Page_LineTo(m_page, HPDF_REAL(x + 550 + 150 * k), HPDF_REAL(y - (B + 1) / 2));
            HPDF_Page_Stroke(m_page);
        }
    }
    const int offsets[5] = {0, c1, c1 + c2, c1 + c2 + c3, c1 + c2 + c3 + c4};
    // A data page shows tens of thousands of cells: the fill colour is only
    // written when it changes (the frame above left it black).
    Rgb fill;
    // The cached colour must match what the page really has. It starts as black because
    // DrawGroupBox sets black for the title and, given no rows, changes the fill no more; any fill
    // set past this lambda would make it skip a needed change.
    auto setFill = [this, &fill](const Rgb &wanted) {
        if (wanted.r == fill.r && wanted.g == fill.g && wanted.b == fill.b)
            return;
        fill = wanted;
        HPDF_Page_SetRGBFill(m_page, HPDF_REAL(fill.r), HPDF_REAL(fill.g), HPDF_REAL(fill.b));
    };
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        bool bold = false;
        // A row marked "--> ... <--" is bold from its first cell. The blanks left over from the
        // markers disappear when the cells are trimmed.
        if (line.contains(QLatin1String("--> "))) {
            line.remove(QLatin1String("-->"));
            line.remove(QLatin1String(" <--"));
            bold = true;
        }
        QStringList cells = line.split(QLatin1Char('|'));
        // Colour codes "\tRRGGBB": the last cell, and with two channels also cell 4.
        Rgb colour[2];
        auto readCode = [](const QString &cell, Rgb *rgb) {
            unsigned r = 0, g = 0, b = 0;
            const QByteArray latin = cell.trimmed().toLatin1();
            // Only a cell of exactly six characters after trimming is tried as a code; otherwise
            // the colour stays black. "FF8000" becomes 1.0, 0.50, 0.
            if (latin.size() == 6 && std::sscanf(latin.constData(), "%02X%02X%02X", &r, &g, &b) == 3)
                *rgb = Rgb{r / 255.0, g / 255.0, b / 255.0};
        };
        // For "1|a|b|5.0|FF0000|6.0|0000FF", cell 4 gives the first colour and the last cell the
        // second. Both are then removed, leaving five cells with 5.0 at index 3 in red and 6.0 at
        // index 4 in blue. Reading has to come before removing, since the removal shifts the
        // indexes. With five cells or fewer only the last is read and dropped.
        if (cells.size() > 5) {
            readCode(cells.at(4), &colour[0]);
            readCode(cells.last(), &colour[1]);
            cells.removeAt(4);
            cells.removeLast();
        } else if (!cells.isEmpty()) {
            readCode(cells.last(), &colour[0]);
            cells.removeLast();
        }
        for (int k = 0; k < cells.size(); ++k) {
            QString cell = Trim(cells.at(k));
            const bool red = cell.startsWith(QLatin1String("[R]"));
            cell.remove(QLatin1String("[R]"));
            if (cell.startsWith(QLatin1String("[B]")))
                bold = true;
            if (bold)
                cell.remove(QLatin1String("[B]"));
            HPDF_Font font = bold ? m_fontBold : m_fontRegular;
            // The indexes count after the code cells are gone. Red from "[R]" wins over the
            // channel colour, and the other columns stay black.
            const Rgb *value = k == 3 ? &colour[0] : k == 4 ? &colour[1] : nullptr;
            Rgb wanted;
            if (red)
                wanted = Rgb{1, 0, 0};
            else if (value)
                wanted = *value;
            setFill(wanted);
            ShowTextAt(font, R, x + 4 + offsets[std::min(k, 4)], y + 2 - 2 * B - i * R, cell);
        }
    }
    // Every cell ends in black.
    setFill(Rgb{});
}

void CPdf::DrawGroupBoxMultiCol(int x, int y, int h, const QString &title, const QStringList &lines,
                                const QList<int> &widths, int n, int family)
{
    if (!m_page)
        return;
    // Keeps widths.at() in range when the caller asks for more columns than there are widths; a
    // negative n becomes 0.
    n = std::clamp(n, 0, int(widths.size()));
    const int B = m_sizeBold;
    const int R = m_sizeRegular;
    int W = 0;
    for (int k = 0; k < n; ++k)
        W += widths.at(k);
    // Left edge of column k (the sum stops at the last width and at 24 columns).
    auto left = [&](int k) {
        int sum = 0;
        for (int j = 0; j < std::min({k, n, 24}); ++j)
            sum += widths.at(j);
        return x + sum;
    };
    if (!title.isEmpty()) {
        HPDF_Page_SetRGBFill(m_page, 0.9f, 0.9f, 0.9f);
        // The band height of 9 goes with the title size of 8 used below and does not follow
        // m_sizeBold, while the rules and rows do.
        HPDF_Page_Rectangle(m_page, HPDF_REAL(x), HPDF_REAL(y), HPDF_REAL(W), -9);
        HPDF_Page_Fill(m_page);
    }
    HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
    HPDF_Page_SetLineWidth(m_page, 0.1f);
    HPDF_Page_Rectangle(m_page, HPDF_REAL(x), HPDF_REAL(y), HPDF_REAL(W), HPDF_REAL(-h));
    HPDF_Page_Stroke(m_page);
    for (int k = 0; k < n; ++k) {
        const int rule = left(k + 1) - x;
        if (rule == 0)
            continue;
        HPDF_Page_MoveTo(m_page, HPDF_REAL(x + rule), HPDF_REAL(y - B - 1));
        HPDF_Page_LineTo(m_page, HPDF_REAL(x + rule), HPDF_REAL(y - h));
        HPDF_Page_Stroke(m_page);
    }
    QString heading = title;
    HPDF_Font titleFont = m_fontBold;
    // "##" selects the regular font and loses one "#", so "##1|Date" prints as "#1" and "Date".
    if (heading.startsWith(QLatin1String("##"))) {
        heading.remove(0, 1);
        titleFont = m_fontRegular;
    }
    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    // A title with "|" is a heading row: each part goes over its own column instead of running on
    // from the left edge.
    if (heading.contains(QLatin1Char('|'))) {
        const QStringList parts = heading.split(QLatin1Char('|'));
        for (int k = 0; k < parts.size(); ++k)
            ShowTextAt(titleFont, 8, left(k) + 4, y - 7, Trim(parts.at(k)));
    } else {
        ShowTextAt(titleFont, 8, x + 4, y - 7, heading);
    }
    if (ShowsCurveLegend(title, family)) {
        HPDF_Page_SetLineWidth(m_page, 2.9f);
        const float colours[2][3] = {{0.51f, 0.01f, 0.51f}, {0.01f, 0.61f, 0.01f}};
        for (int k = 0; k < 2; ++k) {
            HPDF_Page_SetRGBStroke(m_page, colours[k][0], colours[k][1], colours[k][2]);
            HPDF_Page_MoveTo(m_page, HPDF_REAL(x + 510 + 150 * k), HPDF_REAL(y - (B + 1) / 2));
            HPDF_Page_LineTo(m_page, HPDF_REAL(x + 550 + 150 * k), HPDF_REAL(y - (B + 1) / 2));
            HPDF_Page_Stroke(m_page);
        }
    }
    // A data page shows thousands of cells: column edges are summed once, and the
    // black fill and the font are written only when they change (the title left
    // the fill black).
    int lefts[25];
    for (int k = 0; k <= 24; ++k)
        lefts[k] = left(k);
    // Tells whether the page's fill is black now. Each colour change in the loop has to update it,
    // or a later regular cell keeps the wrong colour.
    bool black = true;
    for (int i = 0; i < lines.size(); ++i) {
        const QList<QStringView> cells = QStringView(lines.at(i)).split(QLatin1Char('|'));
        bool bold = false;
        for (int k = 0; k < cells.size(); ++k) {
            const QStringView view = TrimView(cells.at(k));
            const int xk = lefts[std::min(k, 24)] + 4;
            const int yk = y + 2 - 2 * B - i * R;
            if (!view.contains(QLatin1Char('['))) {
                // No tag: the cell as it is, in the current style.
                if (!bold && !black) {
                    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
                    black = true;
                }
                ShowTextAt(bold ? m_fontBold : m_fontRegular, R, xk, yk, view.toString());
                continue;
            }
            QString cell = view.toString();
            if (cell.startsWith(QLatin1String("[B]")))
                bold = true;
            if (bold) {
                cell.remove(QLatin1String("[B]"));
            } else if (!black) {
                HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
                black = true;
            }
            HPDF_Font font = bold ? m_fontBold : m_fontRegular;
            Rgb rgb;
            if (cell.startsWith(QLatin1String("[RGB")) && cell.contains(QLatin1Char(']'))
                && ReadColourTag(cell, "[RGB%lf,%lf,%lf]", &rgb)) {
                cell = cell.mid(cell.indexOf(QLatin1Char(']')) + 1);
                // The cell was trimmed while the tag still stood in front, so blanks behind the
                // tag are still there. Up to three are dropped; a fourth stays as indentation.
                for (int blanks = 0; blanks < 3 && cell.startsWith(QLatin1Char(' ')); ++blanks)
                    cell.remove(0, 1);
                HPDF_Page_SetRGBFill(m_page, HPDF_REAL(rgb.r), HPDF_REAL(rgb.g), HPDF_REAL(rgb.b));
                black = false;
                // The font was chosen above, so "[B][RGB1,0,0]x" is still printed bold. Only the
                // cells after it return to regular and, through the flag, to black.
                bold = false;
            }
            if (cell.startsWith(QLatin1String("[FILL")) && cell.contains(QLatin1Char(']'))
                && ReadColourTag(cell, "[FILL%lf,%lf,%lf]", &rgb)) {
                const int wk = k < n ? widths.at(k) : 10;
                // The swatch starts 4 inside the column and is 8 narrower, leaving 4 on both
                // sides: a width of 30 gives 22. Widths below 11 count as 10 and give 2, so the
                // size never reaches zero or less.
                const int swatch = (wk < 11 ? 10 : wk) - 8;
                HPDF_Page_SetRGBFill(m_page, HPDF_REAL(rgb.r), HPDF_REAL(rgb.g), HPDF_REAL(rgb.b));
                black = false;
                HPDF_Page_Rectangle(m_page, HPDF_REAL(xk), HPDF_REAL(y + 1 - 2 * B - i * R), HPDF_REAL(swatch),
                                    HPDF_REAL(R - 2));
                HPDF_Page_Fill(m_page);
                HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
                HPDF_Page_SetLineWidth(m_page, 0.2f);
                // Filling ends the current path, so the rectangle is built a second time for its
                // outline.
                HPDF_Page_Rectangle(m_page, HPDF_REAL(xk), HPDF_REAL(y + 1 - 2 * B - i * R), HPDF_REAL(swatch),
                                    HPDF_REAL(R - 2));
                HPDF_Page_Stroke(m_page);
                // A swatch cell shows no text; whatever follows the tag is ignored.
                continue;
            }
            ShowTextAt(font, R, xk, yk, cell);
        }
    }
}

// Draws a full grid in which h is shared equally among the rows and the first row is the header,
// white on dark blue. Cells beyond column n are left out, unlike in the other boxes.
void CPdf::DrawStatementGroupBoxMultiCol(int x, int y, int h, const QStringList &lines, const QList<int> &widths,
                                         int n, int size)
{
    if (!m_page || !m_pdf || lines.isEmpty())
        return;
    n = std::clamp(n, 0, std::min(int(widths.size()), 11));
    HPDF_Font regular = HPDF_GetFont(m_pdf, "Courier", "WinAnsiEncoding");
    HPDF_Font bold = HPDF_GetFont(m_pdf, "Courier-Bold", "WinAnsiEncoding");
    int W = 0;
    for (int k = 0; k < n; ++k)
        W += widths.at(k);
    // The check for empty lines above prevents a division by zero. The division rounds down: a
    // height of 100 with 3 rows gives 33 each and leaves 1 unused at the bottom.
    const int rowHeight = h / int(lines.size());
    HPDF_Page_SetRGBFill(m_page, 0, 0.07f, 0.5f);
    HPDF_Page_Rectangle(m_page, HPDF_REAL(x), HPDF_REAL(y), HPDF_REAL(W), HPDF_REAL(-rowHeight));
    HPDF_Page_Fill(m_page);
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList cells = lines.at(i).split(QLatin1Char('|'));
        bool isBold = false;
        int leftEdge = x;
        for (int k = 0; k < cells.size() && k < n; ++k) {
            QString cell = Trim(cells.at(k));
            if (cell.startsWith(QLatin1String("[B]")))
                isBold = true;
            if (isBold)
                cell.remove(QLatin1String("[B]"));
            const int rightEdge = leftEdge + widths.at(k);
            HPDF_Page_SetRGBStroke(m_page, 0, 0, 0);
            HPDF_Page_SetLineWidth(m_page, 1);
            // This rectangle is given by its lower left corner and a positive height. It is
            // stroked before BeginText because PDF allows no path drawing inside a text object.
            HPDF_Page_Rectangle(m_page, HPDF_REAL(leftEdge), HPDF_REAL(y - (i + 1) * rowHeight),
                                HPDF_REAL(rightEdge - leftEdge), HPDF_REAL(rowHeight));
            HPDF_Page_Stroke(m_page);
            if (i == 0)
                HPDF_Page_SetRGBFill(m_page, 1, 1, 1);
            else
                HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
            HPDF_Page_BeginText(m_page);
            HPDF_Page_SetFontAndSize(m_page, isBold ? bold : regular, HPDF_REAL(size));
            ShowTextInRect(isBold ? bold : regular, size, leftEdge, y - i * rowHeight - size / 2, rightEdge,
                           y - (i + 1) * rowHeight, cell, HPDF_TALIGN_CENTER);
            HPDF_Page_EndText(m_page);
            leftEdge = rightEdge;
        }
    }
}

// Integer arithmetic cuts the result to whole hundredths: 255 gives 1.0, 128 gives 12800 / 255 =
// 50 and so 0.50, and 1 or 2 gives 0.
float CPdf::Col2F(int component) { return float(component * 100 / 255) / 100.0f; }
