// CPdf: the document frame every report opens and closes, the page-number
// footer, saving, links and opening a written report.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "platform/opener.h"
#include "reports/engine/pdfdocument.h"
#include "platform/savedfile.h"

#include <QFile>
#include <QSaveFile>
#include <QUrl>

#include <hpdf_version.h>

// Opens, fills and closes the one PdfDocument a CPdf holds. NewDocument or OpenFrame must come
// first, NewPage then makes each new page the current one, and CloseFrame saves and drops the lot.
// The page and font members are handles into that document, valid only until DiscardFrame. The
// remaining functions need no open frame, except AddLink, which draws on the current page.
int CPdf::Language() const { return m_mainApp ? m_mainApp->m_settings.language : 3; }

QString CPdf::GraphDateFormat() const
{
    return Language() == 9 ? QStringLiteral("yy/MM/dd") : QStringLiteral("dd/MM/yy");
}

const settingStruct &CPdf::Settings() const
{
    // Static, because the caller receives a reference that must outlive this call.
    static const settingStruct defaults;
    return m_mainApp ? m_mainApp->m_settings : defaults;
}

bool CPdf::NewDocument(int sizeBold, int sizeRegular)
{
    m_sizeBold = sizeBold;
    m_sizeRegular = sizeRegular;
    m_document = std::make_unique<PdfDocument>();
    m_pdf = m_document->Handle();
    // Handles to the pages of a replaced document would dangle after the assignment above.
    m_page = m_page1 = m_page2 = nullptr;
    return m_pdf != nullptr;
}

bool CPdf::OpenFrame(int sizeBold, int sizeRegular)
{
    if (!NewDocument(sizeBold, sizeRegular))
        return false;
    m_document->LanguageFonts(Language(), &m_fontBold, &m_fontRegular);
    m_fontItalic = m_document->Font("Times-Italic", "WinAnsiEncoding");
    m_page1 = NewPage();
    return m_page1 != nullptr;
}

HPDF_Page CPdf::NewPage()
{
    m_page = m_document ? m_document->AddPage() : nullptr;
    if (m_page) {
        // Cut to whole points: an A4 width of 595.276 becomes 595.
        m_width = int(HPDF_Page_GetWidth(m_page));
        m_height = int(HPDF_Page_GetHeight(m_page));
    }
    return m_page;
}

// Makes no page: it has the footer written on the current one, in the regular font and size set at
// this moment.
void CPdf::AddPage()
{
    if (m_document)
        m_document->PageFooter(m_page, m_fontRegular, m_sizeRegular);
}

bool CPdf::CloseFrame(const QString &path)
{
    QString reason;
    const bool saved = m_document && m_document->Save(path, &reason);
    if (!saved && !reason.isEmpty())
        m_reportError = reason;
    // Dropped after a failed save too, so another try has to build the report again.
    DiscardFrame();
    return saved;
}

void CPdf::DiscardFrame()
{
    // The document, its pages and fonts go together, whatever the result.
    m_document.reset();
    m_pdf = nullptr;
    m_page = m_page1 = m_page2 = nullptr;
    m_fontBold = m_fontRegular = m_fontExtra = m_fontItalic = nullptr;
}

void CPdf::OpenPdf(const QString &path) { Opener::OpenFile(path); }

QString CPdf::GetAcroRd32Path() { return QStringLiteral("/Applications/Preview.app/Contents/MacOS/Preview"); }

bool CPdf::ReformatPdfForEmbeddedJpg(const QString &path)
{
    // The report is written atomically with the permissions of the user's umask;
    // nothing is left to rewrite.
    QFile file(path);
    return file.exists() && file.open(QIODevice::ReadOnly);
}

bool CPdf::SetDegreeInPdf(const QString &path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = in.readAll();
    in.close();
    const QByteArray producer = QByteArray("Haru Free PDF Library ") + HPDF_VERSION_TEXT;
    QByteArray ours = QByteArray("VexloManager ") + VEXLO_VERSION;
    // Same length, so every byte offset of the file's cross-reference table holds.
    ours = ours.leftJustified(producer.size(), ' ', true);
    // With five-character versions on both sides, 27 bytes stand against 18 and nine spaces fill
    // the gap; a longer text would be cut.
    bytes.replace(producer, ours);
    // QSaveFile writes beside the target, so a failed open or short write leaves the report as it
    // was.
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && SavedFile::Commit(&out);
}

QUrl CPdf::MakerUrl(const QString &path) const
{
    QUrl url(m_mainApp ? m_mainApp->ServerAddress() : QStringLiteral("https://www.vexlo.com"));
    url.setScheme(QStringLiteral("https"));
    // Tolerant mode keeps a "%20" in the path as an encoded space; decoded mode would turn its "%"
    // into "%25".
    if (!path.isEmpty())
        url.setPath(url.path() + path, QUrl::TolerantMode);
    return url;
}

void CPdf::AddLink(double left, double bottom, double right, double top, const QUrl &url)
{
    if (!m_page)
        return;
    const HPDF_Rect rect = {HPDF_REAL(left), HPDF_REAL(bottom), HPDF_REAL(right), HPDF_REAL(top)};
    const QByteArray uri = url.toEncoded();
    HPDF_Annotation link = HPDF_Page_CreateURILinkAnnot(m_page, rect, uri.constData());
    if (link)
        HPDF_LinkAnnot_SetBorderStyle(link, 0, 0, 0);
}
