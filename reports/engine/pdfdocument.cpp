// libharu document wrapper: error handler, fonts, pages and footer, saving.
#include "reports/engine/pdfdocument.h"
#include "platform/savedfile.h"

#include <hpdf_font.h>
#include <hpdf_fontdef.h>

#include <QFile>
#include <QIODevice>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QtEndian>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcPdf, "vexlo.pdf")

PdfDocument::PdfDocument()
{
    m_doc = HPDF_NewEx(&PdfDocument::ErrorHandler, nullptr, nullptr, 0, this);
    if (!m_doc)
        qCWarning(lcPdf) << "the PDF library could not create a document";
}

PdfDocument::~PdfDocument()
{
    if (m_doc)
        HPDF_Free(m_doc);
}

void HPDF_STDCALL PdfDocument::ErrorHandler(HPDF_STATUS error, HPDF_STATUS detail, void *userData)
{
    auto *self = static_cast<PdfDocument *>(userData);
    // Reading the saved stream to its end is reported as an "error" too.
    if (error == HPDF_STREAM_EOF) {
        if (self && self->m_doc)
            HPDF_ResetError(self->m_doc);
        return;
    }
    qCWarning(lcPdf, "PDF library error 0x%04X, detail %u", unsigned(error), unsigned(detail));
    if (!self)
        return;
    ++self->m_errorCount;
    self->m_lastError = quint32(error);
    // The library keeps the error in the document and refuses further calls
    // until it is reset; a drawing error must not stop the report.
    if (self->m_doc)
        HPDF_ResetError(self->m_doc);
}

void PdfDocument::CompressAll()
{
    m_compressAll = true;
    if (m_doc)
        HPDF_SetCompressionMode(m_doc, HPDF_COMP_ALL);
}

namespace {

// Debian's font files (fonts-dejavu-core, fonts-droid-fallback) under the
// system's data folders. One weight each: every embedded face adds its tables
// to the file.
const char *const kFallbackFiles[PdfDocument::kFallbackFaces] = {
    "fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "fonts/truetype/dejavu/DejaVuSans.ttf",
    "fonts/truetype/droid/DroidSansFallbackFull.ttf",
};

// A ToUnicode map for the library's UTF-8 fonts: their codes are the
// characters' own 16-bit values, so each code maps to itself. A bfrange may
// not cross its last byte, so one range per first byte, at most 100 to a
// section; the surrogate halves are no characters and the controls are never
// drawn.
QByteArray Hex4(int code) { return QByteArray::number(code, 16).toUpper().rightJustified(4, '0'); }

QByteArray IdentityUnicodeMap()
{
    QList<QByteArray> ranges;
    for (int high = 0; high <= 0xFF; ++high) {
        if (high >= 0xD8 && high <= 0xDF)
            continue;
        const int low = high << 8 | (high == 0 ? 0x20 : 0x00);
        const int last = high << 8 | (high == 0xFF ? 0xFD : 0xFF);
        const QByteArray from = Hex4(low);
        ranges << "<" + from + "> <" + Hex4(last) + "> <" + from + ">\n";
    }
    QByteArray map = "/CIDInit /ProcSet findresource begin\n"
                     "12 dict begin\n"
                     "begincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def\n"
                     "/CMapType 2 def\n"
                     "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    for (qsizetype at = 0; at < ranges.size(); at += 100) {
        const QList<QByteArray> section = ranges.mid(at, 100);
        map += QByteArray::number(section.size()) + " beginbfrange\n" + section.join() + "endbfrange\n";
    }
    map += "endcmap\n"
           "CMapName currentdict /CMap defineresource pop\n"
           "end\n"
           "end\n";
    return map;
}

// The library gives a UTF-8 font its encoding CMap as ToUnicode map too: code
// to CID ranges, which readers refuse in a ToUnicode map, so copying and
// searching the text depend on the reader. The same stream object is written
// over with the identity map, so no second copy is left in the file.
void WriteUnicodeMap(HPDF_Font font)
{
    const auto attr = static_cast<HPDF_FontAttr>(font->attr);
    HPDF_Dict map = attr ? attr->cmap_stream : nullptr;
    if (!map || !map->stream || HPDF_Dict_GetItem(font, "ToUnicode", HPDF_OCLASS_DICT) != map)
        return;
    for (const char *key : {"Type", "CMapName", "CIDSystemInfo", "WMode"})
        HPDF_Dict_RemoveElement(map, key);
    HPDF_MemStream_FreeData(map->stream);
    const QByteArray text = IdentityUnicodeMap();
    HPDF_Stream_Write(map->stream, reinterpret_cast<const HPDF_BYTE *>(text.constData()), HPDF_UINT(text.size()));
}

// The library embeds of a font only the glyphs its texts use, and of a
// composite glyph its direct parts: a letter built of a composite (Vietnamese
// "ố" of "ô" and an acute, "ô" of "o" and a circumflex) lost the parts' parts
// and printed without its marks. Every part of a used glyph, at any depth, is
// marked used too, read from the font file the library loaded.
void MarkGlyphParts(HPDF_Font font, const QString &path)
{
    const auto fontAttr = static_cast<HPDF_FontAttr>(font->attr);
    const auto def = fontAttr && fontAttr->fontdef ? static_cast<HPDF_TTFontDefAttr>(fontAttr->fontdef->attr)
                                                   : nullptr;
    if (!def || !def->glyph_tbl.flgs || !def->glyph_tbl.offsets)
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QList<quint16> pending;
    for (quint16 glyph = 0; glyph < def->num_glyphs; ++glyph)
        if (def->glyph_tbl.flgs[glyph])
            pending << glyph;
    while (!pending.isEmpty()) {
        const quint16 glyph = pending.takeLast();
        const quint32 start = def->glyph_tbl.offsets[glyph];
        const quint32 end = def->glyph_tbl.offsets[glyph + 1];
        // A composite glyph has a negative contour count and parts after its
        // 10-byte header.
        if (end <= start + 10 || !file.seek(qint64(def->glyph_tbl.base_offset) + start))
            continue;
        const QByteArray data = file.read(end - start);
        if (data.size() < 10 || qFromBigEndian<qint16>(data.constData()) >= 0)
            continue;
        for (qsizetype at = 10; at + 4 <= data.size();) {
            const quint16 flags = qFromBigEndian<quint16>(data.constData() + at);
            const quint16 part = qFromBigEndian<quint16>(data.constData() + at + 2);
            // Offsets in words or bytes, then one scale, an x and y scale or a 2 x 2 matrix.
            at += 4 + ((flags & 0x0001) ? 4 : 2);
            at += (flags & 0x0008) ? 2 : (flags & 0x0040) ? 4 : (flags & 0x0080) ? 8 : 0;
            if (part < def->num_glyphs && !def->glyph_tbl.flgs[part]) {
                def->glyph_tbl.flgs[part] = 1;
                pending << part;
            }
            if (!(flags & 0x0020))
                break;
        }
    }
}

}  // namespace

HPDF_Font PdfDocument::FallbackFont(int face)
{
    if (!m_doc || m_standardOnly || face < 0 || face >= kFallbackFaces)
        return nullptr;
    if (m_fallbackTried[face])
        return m_fallback[face];
    m_fallbackTried[face] = true;
    const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                QString::fromLatin1(kFallbackFiles[face]));
    if (path.isEmpty()) {
        qCWarning(lcPdf) << "no font file" << kFallbackFiles[face];
        return nullptr;
    }
    if (!m_utfLoaded) {
        HPDF_UseUTFEncodings(m_doc);
        m_utfLoaded = true;
    }
    // The font file is packed; page contents keep their mode.
    HPDF_SetCompressionMode(m_doc, m_compressAll ? HPDF_COMP_ALL : HPDF_COMP_METADATA);
    const char *name = HPDF_LoadTTFontFromFile(m_doc, QFile::encodeName(path).constData(), HPDF_TRUE);
    m_fallback[face] = name ? HPDF_GetFont(m_doc, name, "UTF-8") : nullptr;
    if (m_fallback[face])
        WriteUnicodeMap(m_fallback[face]);
    m_fallbackPath[face] = path;
    return m_fallback[face];
}

bool PdfDocument::HasGlyph(HPDF_Font font, uint code)
{
    // The library's UTF-8 text reaches 16-bit codes only.
    if (!font || code > 0xFFFF)
        return false;
    const auto attr = static_cast<HPDF_FontAttr>(font->attr);
    return attr && attr->fontdef && HPDF_TTFontDef_GetGlyphid(attr->fontdef, HPDF_UINT16(code)) != 0;
}

HPDF_Font PdfDocument::Font(const char *name, const char *encoding)
{
    return m_doc ? HPDF_GetFont(m_doc, name, encoding) : nullptr;
}

void PdfDocument::LanguageFonts(int language, HPDF_Font *bold, HPDF_Font *regular)
{
    if (!m_doc) {
        *bold = *regular = nullptr;
        return;
    }
    switch (language) {
    case 0:
        if (!m_cnsLoaded) {
            HPDF_UseCNSFonts(m_doc);
            HPDF_UseCNSEncodings(m_doc);
            m_cnsLoaded = true;
        }
        *bold = Font("SimHei", "GBK-EUC-H");
        *regular = Font("SimSun", "GBK-EUC-H");
        return;
    case 9:
        if (!m_jpLoaded) {
            HPDF_UseJPEncodings(m_doc);
            HPDF_UseJPFonts(m_doc);
            m_jpLoaded = true;
        }
        // The library's Japanese font is "MS-Mincho"; there is no other spelling.
        *bold = Font("MS-Mincho,Bold", "90ms-RKSJ-H");
        *regular = Font("MS-Mincho", "90ms-RKSJ-H");
        return;
    case 11:
        *bold = Font("Courier-Bold", "CP1258");
        *regular = Font("Courier", "CP1258");
        return;
    default:
        *bold = Font("Courier-Bold", "WinAnsiEncoding");
        *regular = Font("Courier", "WinAnsiEncoding");
        return;
    }
}

HPDF_Page PdfDocument::AddPage()
{
    if (!m_doc)
        return nullptr;
    HPDF_Page page = HPDF_AddPage(m_doc);
    if (!page)
        return nullptr;
    ++m_pageCount;
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_LETTER, HPDF_PAGE_LANDSCAPE);
    return page;
}

void PdfDocument::PageFooter(HPDF_Page page, HPDF_Font font, int regularSize)
{
    if (!page)
        return;
    const QByteArray text = QByteArray("(p.") + QByteArray::number(m_pageCount) + ')';
    HPDF_Page_BeginText(page);
    if (font)
        HPDF_Page_SetFontAndSize(page, font, 7);
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    HPDF_Page_MoveTextPos(page, 735, HPDF_REAL(20 - regularSize));
    HPDF_Page_ShowText(page, text.constData());
    HPDF_Page_EndText(page);
}

QByteArray PdfDocument::Bytes()
{
    if (!m_doc)
        return QByteArray();
    for (int face = 0; face < kFallbackFaces; ++face)
        if (m_fallback[face])
            MarkGlyphParts(m_fallback[face], m_fallbackPath[face]);
    const int errorsBefore = m_errorCount;
    if (HPDF_SaveToStream(m_doc) != HPDF_OK || m_errorCount != errorsBefore)
        return QByteArray();
    QByteArray bytes;
    bytes.reserve(int(HPDF_GetStreamSize(m_doc)));
    char chunk[65536];
    for (;;) {
        HPDF_UINT32 size = sizeof(chunk);
        const HPDF_STATUS status = HPDF_ReadFromStream(m_doc, reinterpret_cast<HPDF_BYTE *>(chunk), &size);
        bytes.append(chunk, int(size));
        if (status == HPDF_STREAM_EOF)
            break;
        if (status != HPDF_OK) {
            // The error handler has already reset the document's error state.
            return QByteArray();
        }
    }
    HPDF_ResetStream(m_doc);
    return bytes;
}

bool PdfDocument::Save(QIODevice *device)
{
    const QByteArray bytes = Bytes();
    if (bytes.isEmpty() || !device)
        return false;
    return device->write(bytes) == bytes.size();
}

bool PdfDocument::Save(const QString &path, QString *error)
{
    const QByteArray bytes = Bytes();
    if (bytes.isEmpty()) {
        if (error)
            *error = QStringLiteral("the PDF library could not write the document");
        return false;
    }
    QSaveFile file(path);
    QString reason;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = SavedFile::Reason(&file);
    } else if (file.write(bytes) != bytes.size()) {
        reason = SavedFile::Reason(&file);
        file.cancelWriting();
    } else if (SavedFile::Commit(&file, &reason)) {
        return true;
    }
    if (error)
        *error = reason;
    return false;
}
