// One libharu document: created with an error handler that logs each library
// error and resets it (so a report goes on drawing and only the save result
// counts), freed when the object goes, whatever path leaves the report. Pages
// are US Letter landscape; fonts come from the standard Latin set, from the
// Chinese and Japanese CID sets, or, for the characters those lack, from
// embedded Unicode fonts; the document is saved through the library's
// memory stream into a QSaveFile, so a failed save leaves an earlier file intact.
#pragma once

#include <hpdf.h>

#include <QByteArray>
#include <QString>

class QIODevice;

class PdfDocument
{
public:
    PdfDocument();
    ~PdfDocument();
    PdfDocument(const PdfDocument &) = delete;
    PdfDocument &operator=(const PdfDocument &) = delete;

    HPDF_Doc Handle() const { return m_doc; }
    bool IsValid() const { return m_doc != nullptr; }

    // All streams compressed (certificates); reports stay uncompressed.
    void CompressAll();

    // A standard font in a single-byte encoding ("Courier", "WinAnsiEncoding").
    HPDF_Font Font(const char *name, const char *encoding);
    // The bold and regular fonts of an interface language: SimHei / SimSun in
    // "GBK-EUC-H" for 0 (Chinese), MS-Mincho,Bold / MS-Mincho in "90ms-RKSJ-H" for
    // 9 (Japanese), Courier-Bold / Courier in "CP1258" for 11 (Vietnamese), else
    // in "WinAnsiEncoding".
    void LanguageFonts(int language, HPDF_Font *bold, HPDF_Font *regular);
    static bool IsCjkLanguage(int language) { return language == 0 || language == 9; }
    // Unicode fonts embedded for the characters the report's own fonts lack,
    // in the order they are asked: 0 a monospaced Latin, Greek and Cyrillic
    // face, 1 a proportional face with every Vietnamese letter, 2 a Chinese and
    // Japanese face. Loaded from the system's font files on first use, in UTF-8;
    // null when the file is missing or unreadable, or the document keeps to
    // the standard fonts.
    static constexpr int kFallbackFaces = 3;
    HPDF_Font FallbackFont(int face);
    // Whether face is worth loading for code: the Latin faces stop where the
    // CJK blocks begin.
    static bool FaceMayHold(int face, uint code) { return face == kFallbackFaces - 1 || code < 0x2E80; }
    // True when font, a font of FallbackFont, has a glyph for code.
    static bool HasGlyph(HPDF_Font font, uint code);
    // A logger's report template must stay within what the logger addresses:
    // no font is embedded, the standard fonts in further code pages and the
    // readers' CJK fonts stand in for the fallbacks.
    void KeepToStandardFonts() { m_standardOnly = true; }
    bool KeepsToStandardFonts() const { return m_standardOnly; }

    // Adds a US Letter landscape page; null when the library refused.
    HPDF_Page AddPage();
    int PageCount() const { return m_pageCount; }
    // The "(p.%d)" footer of the page just added: font at 7 points, black, at
    // (735, 20 - regularSize).
    void PageFooter(HPDF_Page page, HPDF_Font font, int regularSize);

    // The document's bytes; empty when the library could not write them.
    QByteArray Bytes();
    // Writes the document atomically to path; false (with *error) when the
    // library or the file system failed, leaving what was at path untouched.
    bool Save(const QString &path, QString *error = nullptr);
    // Writes the document into an open device; false when anything failed.
    bool Save(QIODevice *device);

    // Library errors met so far (each logged and reset).
    int ErrorCount() const { return m_errorCount; }
    quint32 LastError() const { return m_lastError; }

private:
    static void HPDF_STDCALL ErrorHandler(HPDF_STATUS error, HPDF_STATUS detail, void *userData);

    HPDF_Doc m_doc = nullptr;
    int m_pageCount = 0;
    int m_errorCount = 0;
    quint32 m_lastError = 0;
    bool m_cnsLoaded = false;
    bool m_jpLoaded = false;
    bool m_compressAll = false;
    bool m_utfLoaded = false;
    bool m_standardOnly = false;
    HPDF_Font m_fallback[kFallbackFaces] = {};
    bool m_fallbackTried[kFallbackFaces] = {};
    QString m_fallbackPath[kFallbackFaces];
};
