// CPdf: the frame the report writers of the multi-use families share: opening
// with the fonts of the interface language, report pages, footer lines with
// their links, logos and closing. What differs between the writers is a row of
// the table below.
#include "reports/engine/cpdf.h"
#include "reports/engine/reportframe.h"

#include "app/cmainapp.h"
#include "reports/engine/pdfdocument.h"

#include <QDebug>
#include <QUrl>

namespace {

// Maps a reportWriter to a style row and keeps it in m_frameStyle, which the later steps read.
// OpenReportFrame comes first, then AddReportPage for each page with DrawReportFooter while that
// page is current, and CloseReportFrame last, which adds the logos, saves and discards. The font
// members are shared state: loading the second page's fonts or drawing a footer can change them
// for whatever is drawn afterwards.
constexpr reportFontChoice kChineseLatinItalic{false, false, true};
constexpr reportFontChoice kCjkLatin{true, false, false};
constexpr reportFontChoice kCjkLatinItalic{true, false, true};
constexpr reportFontChoice kAllSets{true, true, false};

// The template rows: an open document freed, the same fonts on both pages,
// the footer in the italic font.
reportFrameStyle TemplateStyle(bool q4LcdMu)
{
    reportFrameStyle s;
    s.loggerTemplate = true;
    s.opening = s.secondPage = kChineseLatinItalic;
    // One flag drives the year rule, the logged link and the logo together, as in FullStyle.
    s.q4LcdMuYear = q4LcdMu;
    s.logsStatement = q4LcdMu;
    s.dalvierLogo = q4LcdMu;
    return s;
}

reportFrameStyle FullStyle(const reportFontChoice &opening, const reportFontChoice &secondPage, bool keepsJapanese,
                           bool q4LcdMu)
{
    reportFrameStyle s;
    s.opening = opening;
    s.secondPage = secondPage;
    s.footerKeepsJapaneseFont = keepsJapanese;
    s.q4LcdMuYear = q4LcdMu;
    s.logsStatement = q4LcdMu;
    s.dalvierLogo = q4LcdMu;
    return s;
}

// The q4Mu full report: Japanese gets its fonts wherever Chinese gets its own,
// on both pages and in both footers.
reportFrameStyle Q4MuFullStyle()
{
    reportFrameStyle s = FullStyle(kCjkLatin, kCjkLatinItalic, true, false);
    s.footerKeepsJapaneseFontOnSecondPage = true;
    s.certificateKeepsStatementFill = true;
    return s;
}

int HexDigit(QChar c)
{
    // A character outside Latin-1 becomes 0 here and ends, like any other non-digit, at the final
    // return of 0.
    const char l = c.toLatin1();
    if (l >= '0' && l <= '9')
        return l - '0';
    if (l >= 'A' && l <= 'F')
        return l - 'A' + 10;
    if (l >= 'a' && l <= 'f')
        return l - 'a' + 10;
    return 0;
}

}  // namespace

const reportFrameStyle &ReportFrameStyle(reportWriter writer)
{
    // The rows are built on the first call and live as long as the program, so OpenReportFrame can
    // keep a pointer to one.
    static const reportFrameStyle q4LcdMuFull = FullStyle(kAllSets, kCjkLatinItalic, true, true);
    static const reportFrameStyle q4LcdMuTemplate = TemplateStyle(true);
    static const reportFrameStyle multiLogger = FullStyle(kCjkLatin, kCjkLatinItalic, true, true);
    static const reportFrameStyle q4MuTemplate = TemplateStyle(false);
    static const reportFrameStyle q4MuFull = Q4MuFullStyle();
    switch (writer) {
    case reportWriter::q4LcdMuFull: return q4LcdMuFull;
    case reportWriter::q4LcdMuTemplate: return q4LcdMuTemplate;
    case reportWriter::MultiLogger: return multiLogger;
    case reportWriter::q4MuTemplate: return q4MuTemplate;
    case reportWriter::q4MuFull: return q4MuFull;
    }
    return q4LcdMuFull;
}

// The third character of the serial is a hexadecimal offset from 2010: "B" gives 2010 + 11 = 2021.
// Rows with q4LcdMuYear read "6" as 2026 instead of 2016. A serial that is too short, or a
// character that is no hex digit, gives 2010.
int ReportCertificateYear(const reportFrameStyle &style, const QString &reportSerial)
{
    if (reportSerial.size() < 3)
        return 2010;
    const QChar c = reportSerial.at(2);
    if (style.q4LcdMuYear && c == QLatin1Char('6'))
        return 2026;
    if (style.q4LcdMuYear && c == QLatin1Char('9'))
        return 2019;
    return 2010 + HexDigit(c);
}

// Gives only the path; MakerUrl puts the server before it. Under q4LcdMuYear the serial "AB6 01"
// yields "/Vexlo/2026/VexloStatementOfAccuracy_AB6%2001.pdf".
QString ReportStatementPath(const reportFrameStyle &style, const QString &reportSerial)
{
    // Built from its parts, so that a serial holding "calCert" stays as it is.
    return QStringLiteral("/Vexlo/%1/VexloStatementOfAccuracy_").arg(ReportCertificateYear(style, reportSerial), 4, 10,
                                                                     QLatin1Char('0'))
           + QString::fromLatin1(QUrl::toPercentEncoding(reportSerial)) + QStringLiteral(".pdf");
}

// Needs an open document. Languages 9 and 11 get their own fonts only where the choice allows it;
// other languages pass through unchanged, so Chinese needs no flag.
void CPdf::LoadFrameFonts(const reportFontChoice &choice)
{
    int language = Language();
    if ((language == 9 && !choice.japanese) || (language == 11 && !choice.vietnamese))
        language = -1;  // the Latin set
    m_document->LanguageFonts(language, &m_fontBold, &m_fontRegular);
    // The CJK test sees the language after the fallback above, so Japanese without its flag is no
    // longer treated as Japanese here.
    if (!choice.italic)
        m_fontItalic = nullptr;
    else if (PdfDocument::IsCjkLanguage(language))
        m_fontItalic = m_fontRegular;
    else
        m_fontItalic = m_document->Font("Times-Italic", "WinAnsiEncoding");
}

bool CPdf::OpenReportFrame(reportWriter writer)
{
    m_frameStyle = &ReportFrameStyle(writer);
    // NewDocument would replace the document anyway, but only DiscardFrame also clears the old
    // font handles.
    if (m_frameStyle->loggerTemplate)
        DiscardFrame();
    // The regular size also spaces the footer: with 8 its lines sit at 40 - 8 = 32 and 40 - 16 =
    // 24 points.
    if (!NewDocument(10, 8))
        return false;
    LoadFrameFonts(m_frameStyle->opening);
    return true;
}

HPDF_Page CPdf::AddReportPage(bool second)
{
    if (!m_document || !m_frameStyle)
        return nullptr;
    // Loaded before the page is finished below, because AddPage writes the page-number footer in
    // m_fontRegular.
    if (second)
        LoadFrameFonts(m_frameStyle->secondPage);
    if (!NewPage())
        return nullptr;
    // The first page made becomes m_page1 whatever the flag says. Later pages without the flag are
    // kept in neither member and so get no logo.
    if (!m_page1)
        m_page1 = m_page;
    if (second)
        m_page2 = m_page;
    AddPage();
    return m_page;
}

// Writes up to three parts on the current page: the accuracy text, the statement link on the same
// line, and the certificate link one line lower.
void CPdf::DrawReportFooter(const reportFooter &footer, bool secondPage)
{
    if (!m_page || !m_frameStyle)
        return;
    HPDF_Font font = m_fontItalic;
    if (!m_frameStyle->loggerTemplate) {
        const int language = Language();
        const bool keep = language == 0
                          || (language == 9 && m_frameStyle->footerKeepsJapaneseFont
                              && (!secondPage || m_frameStyle->footerKeepsJapaneseFontOnSecondPage));
        // Replaces the member, not just the local font: regular text drawn after this footer is in
        // Times-Italic until LoadFrameFonts runs again.
        if (!keep)
            m_fontRegular = m_document->Font("Times-Italic", "WinAnsiEncoding");
        font = m_fontRegular;
    }
    if (!font)
        font = m_fontRegular;

    HPDF_Page_BeginText(m_page);
    HPDF_Page_SetFontAndSize(m_page, font, 7);
    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    HPDF_Page_MoveTextPos(m_page, 39, HPDF_REAL(40 - m_sizeRegular));
    PageShowText(m_page, footer.accuracy);
    // Read before the text object ends, since the position belongs to it; the statement continues
    // 10 points to the right of this point.
    const HPDF_Point end1 = HPDF_Page_GetCurrentTextPos(m_page);
    HPDF_Page_EndText(m_page);

    // The identifier in blue, linked without a visible border over its
    // baseline's band: 2 points below, 6 above.
    auto linkedIdentifier = [this](const QString &identifier, const QString &path) {
        // Expects the caller's text object to be open and closes it itself, so a caller must not
        // end it again. The blue fill stays in force afterwards.
        HPDF_Page_SetRGBFill(m_page, 0, 0, 1);
        const HPDF_Point start = HPDF_Page_GetCurrentTextPos(m_page);
        PageShowText(m_page, QLatin1Char('#') + identifier);
        const HPDF_Point end = HPDF_Page_GetCurrentTextPos(m_page);
        HPDF_Page_EndText(m_page);
        const QUrl url = MakerUrl(path);
        // The casts drop fractions: a start at (120.6, 32) gives left 120, bottom 30 and top 38.
        AddLink(int(start.x), int(start.y - 2), int(end.x), int(start.y + 6), url);
        return url;
    };

    if (footer.statement) {
        HPDF_Page_BeginText(m_page);
        HPDF_Page_SetFontAndSize(m_page, font, 7);
        HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
        HPDF_Page_MoveTextPos(m_page, end1.x + 10, end1.y);
        PageShowText(m_page, FooterShown(QT_TR_NOOP("Statement of accuracy: ")));
        // The printed number is footer.serial, while the address is built from
        // footer.reportSerial; the two may differ.
        const QUrl url = linkedIdentifier(footer.serial, ReportStatementPath(*m_frameStyle, footer.reportSerial));
        // Template rows log the link on both pages, full reports only on the first.
        if (m_frameStyle->logsStatement && (m_frameStyle->loggerTemplate || !secondPage))
            qDebug().noquote() << "<<<<" << url.toString();
    }
    if (footer.certificate) {
        HPDF_Page_BeginText(m_page);
        HPDF_Page_SetFontAndSize(m_page, font, 7);
        // Where the row keeps the statement's fill, the blue left by its identifier also colours
        // this sentence; otherwise the text goes back to black.
        if (!(footer.statement && m_frameStyle->certificateKeepsStatementFill))
            HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
        HPDF_Page_MoveTextPos(m_page, 39, HPDF_REAL(40 - 2 * m_sizeRegular));
        PageShowText(m_page, FooterShown(QT_TR_NOOP(
                                 "The reference equipment used is traceable to National Institute of Standards and "
                                 "Technology. Device:")));
        // The same value is printed and linked, with the serial standing in for an empty
        // identifier.
        const QString identifier = footer.identifier.isEmpty() ? footer.serial : footer.identifier;
        linkedIdentifier(identifier, CalCertPath(identifier));
    }
}

void CPdf::DrawReportLogos()
{
    if (!m_frameStyle)
        return;
    for (HPDF_Page page : {m_page1, m_page2}) {
        if (!page)
            continue;
        // The logo calls take no page, so the current one is switched for them and stays at the
        // last page visited. m_height is that of the page made last and places the logo on both.
        m_page = page;
        if (m_frameStyle->dalvierLogo)
            DrawLogoDalvier(35, m_height - 20, 95, 60, false);
        else
            DrawLogo(35, m_height - 40, 85, 60, false);
    }
}

bool CPdf::CloseReportFrame(const QString &path)
{
    // Must precede the save, and DiscardFrame must follow it, since the logos need the page
    // handles.
    DrawReportLogos();
    QString reason;
    const bool saved = m_document && m_document->Save(path, &reason);
    if (!saved && !reason.isEmpty())
        m_reportError = reason;
    const bool post = m_frameStyle && !m_frameStyle->loggerTemplate;
    DiscardFrame();
    // Its answer is ignored: the result reported is that of the save alone.
    if (saved && post)
        ReformatPdfForEmbeddedJpg(path);
    return saved;
}
