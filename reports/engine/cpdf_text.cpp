// CPdf: text output in the bytes of the font that draws it. Chinese and
// Japanese report fonts are CID fonts in "GBK-EUC-H" and "90ms-RKSJ-H": their
// texts are GB18030 or Shift_JIS bytes, translated labels taken from the
// application's label table; Vietnamese fonts are in code page 1258; every
// other font gets Latin-1.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "reports/engine/cp1258.h"
#include "reports/engine/pdfdocument.h"
#include "shared/apphelpers.h"

#include <cstring>
#include <iconv.h>

namespace {

// Private-use substitutes for the characters that the box rows read as syntax.
constexpr char16_t kBar = 0xE07C;
constexpr char16_t kBracket = 0xE05B;

QString RestoreCellText(QString text)
{
    text.replace(QChar(kBar), QLatin1Char('|'));
    text.replace(QChar(kBracket), QLatin1Char('['));
    return text;
}

// The text in a multi-byte code; ASCII stays one byte each, a character the
// code lacks (or holds only in four bytes) becomes "?".
QByteArray EncodeCjk(const QString &text, const char *codec)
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
            || sizeof(buffer) - outLeft > 2)
            out.append('?');
        else
            out.append(buffer, int(sizeof(buffer) - outLeft));
    }
    if (cd != iconv_t(-1))
        iconv_close(cd);
    return out;
}

}  // namespace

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
    const char *encoding = font ? HPDF_Font_GetEncodingName(font) : nullptr;
    int language = -1;
    const char *codec = nullptr;
    if (encoding && std::strcmp(encoding, "GBK-EUC-H") == 0) {
        language = 0;
        codec = "GB18030";
    } else if (encoding && std::strcmp(encoding, "90ms-RKSJ-H") == 0) {
        language = 9;
        codec = "SHIFT_JIS";
    } else if (encoding && std::strcmp(encoding, "CP1258") == 0) {
        return Cp1258::Encode(text);
    }
    if (!codec)
        return text.toLatin1();

    // A translated label prints as its table bytes (the Chinese labels without
    // their colon); any other text, a logger's texts among them, prints in the
    // font's code whatever label it begins with.
    QString value;
    const cjkCodeStruct *row =
        m_mainApp && m_mainApp->m_cjkLanguage == language ? m_mainApp->FindCjkLabel(text, &value) : nullptr;
    if (!row)
        return EncodeCjk(text, codec);
    return row->codes + EncodeCjk(value, codec);
}

HPDF_Font CPdf::FontShowing(HPDF_Font font, const QString &text, QByteArray *bytes)
{
    // A "?" of the text's own prints as one; any other marks a lost character.
    const qsizetype asked = text.count(QLatin1Char('?'));
    *bytes = EncodeForFont(font, text);
    if (!font || !m_document || bytes->count('?') == asked)
        return font;
    const bool bold = font == m_fontBold;
    // Latin-1 first: a CJK font would draw Latin letters in its wide glyphs.
    for (const int language : {-1, 9, 0}) {
        HPDF_Font boldFace = nullptr;
        HPDF_Font regularFace = nullptr;
        m_document->LanguageFonts(language, &boldFace, &regularFace);
        HPDF_Font other = bold ? boldFace : regularFace;
        if (!other || other == font)
            continue;
        const QByteArray shown = EncodeForFont(other, text);
        if (shown.count('?') == asked) {
            *bytes = shown;
            return other;
        }
    }
    return font;
}

namespace {

// The translation of sourceText in the report generator's context when font
// can show every character of it, else the source text.
QString ShownIn(const CPdf &pdf, HPDF_Font font, const char *sourceText)
{
    const QString text = CPdf::tr(sourceText);
    // Before a frame opens the fonts are not chosen yet: the translation stays.
    if (!font)
        return text;
    const QByteArray bytes = pdf.EncodeForFont(font, text);
    if (bytes.count('?') != text.count(QLatin1Char('?')))
        return QString::fromUtf8(sourceText);
    // Code page 1258 writes a tone mark as a character of its own, which the
    // report's monospaced fonts draw in a cell of its own beside the letter: a
    // label needing one prints as its source.
    const char *encoding = HPDF_Font_GetEncodingName(font);
    if (encoding && std::strcmp(encoding, "CP1258") == 0 && bytes.size() != text.size())
        return QString::fromUtf8(sourceText);
    return text;
}

}  // namespace

QString CPdf::Shown(const char *sourceText) const
{
    return ShownIn(*this, m_fontRegular, sourceText);
}

QString CPdf::FooterShown(const char *sourceText) const
{
    // A CJK report keeps its own font for a translated footer line; a Latin
    // report writes its footer in Times-Italic, in WinAnsi (Latin-1).
    if (PdfDocument::IsCjkLanguage(Language()))
        return Shown(sourceText);
    const QString text = tr(sourceText);
    return AppHelpers::IsLatin1(text) ? text : QString::fromUtf8(sourceText);
}

void CPdf::PageShowText(HPDF_Page page, const QString &text)
{
    if (!page)
        return;
    const QByteArray bytes = EncodeForPage(page, text);
    HPDF_Page_ShowText(page, bytes.constData());
}

void CPdf::ShowTextAt(HPDF_Font font, int size, double x, double y, const QString &text, bool centred)
{
    if (!m_page)
        return;
    QByteArray bytes;
    font = FontShowing(font ? font : HPDF_Page_GetCurrentFont(m_page), text, &bytes);
    HPDF_Page_BeginText(m_page);
    // The font belongs to the graphics state and outlives the text object.
    if (font && (HPDF_Page_GetCurrentFont(m_page) != font || HPDF_Page_GetCurrentFontSize(m_page) != HPDF_REAL(size)))
        HPDF_Page_SetFontAndSize(m_page, font, HPDF_REAL(size));
    if (centred)
        x -= HPDF_Page_TextWidth(m_page, bytes.constData()) / 2;
    HPDF_Page_MoveTextPos(m_page, HPDF_REAL(x), HPDF_REAL(y));
    HPDF_Page_ShowText(m_page, bytes.constData());
    HPDF_Page_EndText(m_page);
}
