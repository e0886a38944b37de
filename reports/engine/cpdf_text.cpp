// CPdf: text output in the bytes of the fonts that draw it. Chinese and
// Japanese report fonts are CID fonts in "GBK-EUC-H" and "90ms-RKSJ-H": their
// texts are GB18030 or Shift_JIS bytes, translated labels taken from the
// application's label table; Vietnamese fonts are in code page 1258; the
// standard fonts in WinAnsiEncoding get code page 1252. A text is split into
// runs of characters, each in the first font that has them: the text's own,
// then embedded Unicode fonts for what the report's fonts lack.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "reports/engine/cp1258.h"
#include "reports/engine/pdfdocument.h"

#include <cstring>
#include <functional>
#include <iconv.h>

namespace {

// The byte of code in code page 1252 (the PDF's WinAnsiEncoding), 0 when the
// code page lacks it.
unsigned char WinAnsiByte(uint code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return (unsigned char)code;
    // 0x80 to 0x9F: the printable characters Windows placed there.
    static const char16_t upper[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                       0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    for (int k = 0; k < 32; ++k)
        if (upper[k] && upper[k] == code)
            return (unsigned char)(0x80 + k);
    return 0;
}

// The text in code page 1252; a character it lacks becomes "?".
QByteArray EncodeWinAnsi(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const uint code : text.toUcs4()) {
        const unsigned char byte = WinAnsiByte(code);
        out.append(byte ? char(byte) : '?');
    }
    return out;
}

// Private-use substitutes for the characters that the box rows read as syntax.
constexpr char16_t kBar = 0xE07C;
constexpr char16_t kBracket = 0xE05B;

QString RestoreCellText(QString text)
{
    text.replace(QChar(kBar), QLatin1Char('|'));
    text.replace(QChar(kBracket), QLatin1Char('['));
    return text;
}

// The text in an iconv code of at most maxBytes a character; ASCII stays one
// byte each, a character the code lacks (or holds only in longer codes)
// becomes "?".
QByteArray EncodeIconv(const QString &text, const char *codec, int maxBytes)
{
    QByteArray out;
    iconv_t cd = iconv_open(codec, "UTF-8");
    const QList<uint> codes = text.toUcs4();
    for (const uint code : codes) {
        if (code < 0x80) {
            out.append(char(code));
            continue;
        }
        if (cd == iconv_t(-1)) {
            out.append('?');
            continue;
        }
        QByteArray in = QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1).toUtf8();
        char buffer[16];
        char *inPtr = in.data();
        size_t inLeft = size_t(in.size());
        char *outPtr = buffer;
        size_t outLeft = sizeof(buffer);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // GB18030's four-byte codes lie outside the GBK code the Chinese fonts
        // read: such a character is lost like one the code lacks.
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) || inLeft != 0
            || sizeof(buffer) - outLeft > size_t(maxBytes))
            out.append('?');
        else
            out.append(buffer, int(sizeof(buffer) - outLeft));
    }
    if (cd != iconv_t(-1))
        iconv_close(cd);
    return out;
}

// The standard font of font's family for a run in another code: font's own
// name for a standard font, else Courier of its weight.
const char *StandardName(HPDF_Font font)
{
    static const char *const names[] = {"Courier", "Courier-Bold", "Times-Italic", "Times-Roman", "Times-Bold",
                                        "Helvetica", "Helvetica-Bold"};
    const char *name = HPDF_Font_GetFontName(font);
    if (!name)
        return "Courier";
    for (const char *standard : names)
        if (std::strcmp(name, standard) == 0)
            return standard;
    return std::strstr(name, "Bold") ? "Courier-Bold" : "Courier";
}

}  // namespace

CPdf::FontCode CPdf::CodeOf(HPDF_Font font)
{
    const char *encoding = font ? HPDF_Font_GetEncodingName(font) : nullptr;
    if (!encoding)
        return FontCode::WinAnsi;
    if (std::strcmp(encoding, "GBK-EUC-H") == 0)
        return FontCode::Gbk;
    if (std::strcmp(encoding, "90ms-RKSJ-H") == 0)
        return FontCode::ShiftJis;
    if (std::strcmp(encoding, "CP1258") == 0)
        return FontCode::Cp1258;
    if (std::strcmp(encoding, "CP1250") == 0)
        return FontCode::Cp1250;
    if (std::strcmp(encoding, "UTF-8") == 0)
        return FontCode::Unicode;
    return FontCode::WinAnsi;
}

QString CPdf::CellText(const QString &text)
{
    QString cell = text;
    cell.replace(QLatin1Char('|'), QChar(kBar));
    cell.replace(QLatin1Char('['), QChar(kBracket));
    return cell;
}

QString CPdf::Convert2gb18030(const QString &hex, QByteArray *bytes)
{
    return CMainApp::Convert2gb18030(hex, bytes);
}

QByteArray CPdf::EncodeForPage(HPDF_Page page, const QString &text) const
{
    return EncodeForFont(page ? HPDF_Page_GetCurrentFont(page) : nullptr, text);
}

QByteArray CPdf::EncodeForFont(HPDF_Font font, const QString &rawText) const
{
    const QString text = RestoreCellText(rawText);
    const FontCode code = CodeOf(font);
    // A translated label prints as its table bytes (the Chinese labels without
    // their colon); any other text, a logger's texts among them, prints in the
    // font's code whatever label it begins with.
    QString value;
    if (const cjkCodeStruct *row = CjkLabel(code, text, &value))
        return row->codes + EncodeIn(code, value);
    return EncodeIn(code, text);
}

QByteArray CPdf::EncodeIn(FontCode code, const QString &text)
{
    switch (code) {
    case FontCode::Gbk:
        return EncodeIconv(text, "GB18030", 2);
    case FontCode::ShiftJis:
        return EncodeIconv(text, "SHIFT_JIS", 2);
    case FontCode::Cp1250:
        return EncodeIconv(text, "CP1250", 1);
    case FontCode::Cp1258:
        return Cp1258::Encode(text);
    case FontCode::Unicode:
        return text.toUtf8();
    case FontCode::WinAnsi:
        break;
    }
    return EncodeWinAnsi(text);
}

const cjkCodeStruct *CPdf::CjkLabel(FontCode code, const QString &text, QString *value) const
{
    if (!m_mainApp || (code != FontCode::Gbk && code != FontCode::ShiftJis))
        return nullptr;
    if (m_mainApp->m_cjkLanguage != (code == FontCode::Gbk ? 0 : 9))
        return nullptr;
    return m_mainApp->FindCjkLabel(text, value);
}

bool CPdf::FontHolds(HPDF_Font font, uint code)
{
    const FontCode fontCode = CodeOf(font);
    switch (fontCode) {
    case FontCode::WinAnsi:
        return WinAnsiByte(code) != 0;
    case FontCode::Unicode:
        return PdfDocument::HasGlyph(font, code);
    default:
        break;
    }
    if (code < 0x80)
        return true;
    return !EncodeIn(fontCode, QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1)).contains('?');
}

bool CPdf::HoldsWhole(HPDF_Font font, uint code)
{
    return CodeOf(font) != FontCode::Cp1258
           || Cp1258::Encode(QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1)).size() == 1;
}

QList<CPdf::TextRun> CPdf::FontRuns(HPDF_Font font, const QString &rawText) const
{
    const QString text = RestoreCellText(rawText);
    // Most texts are all in the WinAnsi font's code: one run.
    if (!font || CodeOf(font) == FontCode::WinAnsi) {
        const QByteArray bytes = EncodeWinAnsi(text);
        if (!font || bytes.count('?') == text.count(QLatin1Char('?')))
            return {TextRun{font, bytes}};
    }
    // Each font of the chain is made on the first character it is asked for,
    // so a document holds only the fonts its texts use.
    const QList<std::function<HPDF_Font(uint)>> chain = FallbackChain(font);

    // A translated label on a CJK font keeps its table bytes; the rest of the
    // text goes by character.
    QString rest = text;
    const cjkCodeStruct *label = CjkLabel(CodeOf(font), text, &rest);
    const QByteArray labelBytes = label ? label->codes : QByteArray();
    if (!label)
        rest = text;

    QList<TextRun> runs;
    QString pending;
    HPDF_Font pendingFont = font;
    auto flush = [&]() {
        if (!pending.isEmpty())
            runs << TextRun{pendingFont, EncodeIn(CodeOf(pendingFont), pending)};
        pending.clear();
    };
    // Code page 1258 writes most toned Vietnamese letters as the letter and a
    // tone mark, which the monospaced fonts draw in a cell of their own: where
    // the document embeds fonts, a font with the whole letter is looked for
    // first.
    const bool wholeFirst = m_document && !m_document->KeepsToStandardFonts();
    const QList<uint> codes = rest.toUcs4();
    for (const uint c : codes) {
        HPDF_Font chosen = nullptr;
        for (int pass = wholeFirst ? 0 : 1; !chosen && pass < 2; ++pass)
            for (qsizetype k = 0; !chosen && k < chain.size(); ++k) {
                HPDF_Font candidate = chain.at(k)(c);
                if (candidate && FontHolds(candidate, c) && (pass == 1 || HoldsWhole(candidate, c)))
                    chosen = candidate;
            }
        // No font has it: the run's font prints its "?".
        if (!chosen)
            chosen = pendingFont;
        if (chosen != pendingFont) {
            flush();
            pendingFont = chosen;
        }
        pending += QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
    }
    flush();
    if (!labelBytes.isEmpty()) {
        if (!runs.isEmpty() && runs.first().font == font)
            runs.first().bytes.prepend(labelBytes);
        else
            runs.prepend(TextRun{font, labelBytes});
    }
    if (runs.isEmpty())
        runs << TextRun{font, QByteArray()};
    return runs;
}

QList<std::function<HPDF_Font(uint)>> CPdf::FallbackChain(HPDF_Font font) const
{
    QList<std::function<HPDF_Font(uint)>> fonts = {[font](uint) { return font; }};
    if (!m_document)
        return fonts;
    PdfDocument *document = m_document.get();
    // The standard face of the font's family in WinAnsi, for a CJK or
    // Vietnamese font.
    const char *standard = StandardName(font);
    if (CodeOf(font) != FontCode::WinAnsi)
        fonts << [document, standard](uint) { return document->Font(standard, "WinAnsiEncoding"); };
    if (document->KeepsToStandardFonts()) {
        // A template embeds nothing: the standard face in the Central European
        // and Vietnamese code pages, CJK in the readers' own Japanese and
        // Chinese fonts.
        fonts << [document, standard](uint) { return document->Font(standard, "CP1250"); };
        if (CodeOf(font) != FontCode::Cp1258)
            fonts << [document, standard](uint) { return document->Font(standard, "CP1258"); };
        for (const int language : {9, 0})
            fonts << [document, language](uint) {
                HPDF_Font bold = nullptr, regular = nullptr;
                document->LanguageFonts(language, &bold, &regular);
                return regular;
            };
        return fonts;
    }
    for (int face = 0; face < PdfDocument::kFallbackFaces; ++face)
        fonts << [document, face](uint code) {
            return PdfDocument::FaceMayHold(face, code) ? document->FallbackFont(face) : nullptr;
        };
    return fonts;
}

double CPdf::RunsWidth(HPDF_Page page, const QList<TextRun> &runs, double size)
{
    if (runs.size() == 1 && page && HPDF_Page_GetCurrentFont(page) == runs.first().font)
        return HPDF_Page_TextWidth(page, runs.first().bytes.constData());
    HPDF_REAL width = 0;
    for (const TextRun &run : runs) {
        if (!run.font)
            continue;
        const HPDF_TextWidth tw = HPDF_Font_TextWidth(
            run.font, reinterpret_cast<const HPDF_BYTE *>(run.bytes.constData()), HPDF_UINT(run.bytes.size()));
        width += tw.width * HPDF_REAL(size) / 1000;
    }
    return width;
}

void CPdf::ShowRuns(HPDF_Page page, const QList<TextRun> &runs, double size)
{
    if (!page)
        return;
    HPDF_Font base = HPDF_Page_GetCurrentFont(page);
    for (const TextRun &run : runs) {
        if (run.font && HPDF_Page_GetCurrentFont(page) != run.font)
            HPDF_Page_SetFontAndSize(page, run.font, HPDF_REAL(size));
        HPDF_Page_ShowText(page, run.bytes.constData());
    }
    // The caller's font is current again for what it shows next.
    if (base && HPDF_Page_GetCurrentFont(page) != base)
        HPDF_Page_SetFontAndSize(page, base, HPDF_REAL(size));
}

QString CPdf::PrintedText(HPDF_Font font, const QString &text) const
{
    // Single-byte fonts print literal strings; the CID fonts hexadecimal ones,
    // the embedded fallbacks four digits (one 16-bit code) a character.
    QString printed;
    for (const TextRun &run : FontRuns(font, text)) {
        switch (CodeOf(run.font)) {
        case FontCode::WinAnsi:
        case FontCode::Cp1258:
            printed += QString::fromLatin1(run.bytes);
            break;
        case FontCode::Unicode:
            for (const QChar c : QString::fromUtf8(run.bytes))
                printed += QString::asprintf("%04X", unsigned(c.unicode()));
            break;
        default:
            printed += QString::fromLatin1(run.bytes.toHex().toUpper());
            break;
        }
    }
    return printed;
}

namespace {

// The translation of sourceText in the report generator's context. Every
// letter of it prints through the font rule; only where no font of the
// document has one of its characters (a fallback font file missing) the
// source text prints, never a "?".
QString ShownIn(const CPdf &pdf, HPDF_Font font, const char *sourceText)
{
    const QString text = CPdf::tr(sourceText);
    // Before a frame opens the fonts are not chosen yet: the translation stays.
    if (!font)
        return text;
    qsizetype marks = 0;
    for (const CPdf::TextRun &run : pdf.FontRuns(font, text))
        marks += run.bytes.count('?');
    return marks == text.count(QLatin1Char('?')) ? text : QString::fromUtf8(sourceText);
}

}  // namespace

QString CPdf::Shown(const char *sourceText) const
{
    return ShownIn(*this, m_fontRegular, sourceText);
}

QString CPdf::FooterShown(const char *sourceText) const
{
    // A CJK report keeps its own font for a translated footer line; a Latin
    // report writes its footer in Times-Italic.
    return ShownIn(*this, PdfDocument::IsCjkLanguage(Language()) ? m_fontRegular : m_fontItalic, sourceText);
}

void CPdf::PageShowText(HPDF_Page page, const QString &text)
{
    if (!page)
        return;
    ShowRuns(page, FontRuns(HPDF_Page_GetCurrentFont(page), text), HPDF_Page_GetCurrentFontSize(page));
}

void CPdf::ShowTextAt(HPDF_Font font, int size, double x, double y, const QString &text, bool centred)
{
    if (!m_page)
        return;
    const QList<TextRun> runs = FontRuns(font ? font : HPDF_Page_GetCurrentFont(m_page), text);
    font = runs.first().font;
    HPDF_Page_BeginText(m_page);
    // The font belongs to the graphics state and outlives the text object.
    if (font && (HPDF_Page_GetCurrentFont(m_page) != font || HPDF_Page_GetCurrentFontSize(m_page) != HPDF_REAL(size)))
        HPDF_Page_SetFontAndSize(m_page, font, HPDF_REAL(size));
    if (centred)
        x -= RunsWidth(m_page, runs, size) / 2;
    HPDF_Page_MoveTextPos(m_page, HPDF_REAL(x), HPDF_REAL(y));
    ShowRuns(m_page, runs, size);
    HPDF_Page_EndText(m_page);
}

void CPdf::ShowTextInRect(HPDF_Font font, double size, double left, double top, double right, double bottom,
                          const QString &text, HPDF_TextAlignment align)
{
    if (!m_page)
        return;
    const QList<TextRun> runs = FontRuns(font, text);
    if (runs.size() == 1 && runs.first().font == font) {
        HPDF_Page_TextRect(m_page, HPDF_REAL(left), HPDF_REAL(top), HPDF_REAL(right), HPDF_REAL(bottom),
                           runs.first().bytes.constData(), align, nullptr);
        return;
    }
    // One line where the library's text box puts its first: the font's box
    // top below the top edge.
    const HPDF_Box box = HPDF_Font_GetBBox(font);
    const double width = RunsWidth(m_page, runs, size);
    double x = left;
    if (align == HPDF_TALIGN_CENTER)
        x = left + (right - left - width) / 2;
    else if (align == HPDF_TALIGN_RIGHT)
        x = right - width;
    HPDF_Page_MoveTextPos(m_page, HPDF_REAL(x), HPDF_REAL(top - box.top / 1000 * size));
    ShowRuns(m_page, runs, size);
}
