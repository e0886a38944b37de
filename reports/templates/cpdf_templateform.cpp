// CPdf: what every logger-side template shares: its document frame, the refusal
// of header texts the logger would take for a field, the certificate line of the
// footer, and the last checks before the file is written. The configure command's
// field search takes every key at its first occurrence in the file, so a template
// that holds a key twice, or not at all, would make the logger overwrite the
// wrong bytes of its report.
#include "reports/engine/cpdf.h"

#include "loggers/common/templatelabels.h"
#include "platform/savedfile.h"
#include "reports/engine/pdfdocument.h"

#include <QSaveFile>

namespace {

// Field positions in the logger's table are 16-bit.
constexpr qint64 kMaxTemplateSize = 0xFFFF;

// The move-tos of the four limit lines, one to four points below the curve's
// first point, as the field search writes them ("%3d %3d m").
QStringList LimitLineKeys(const QString &curveSnippet)
{
    const QStringList words = curveSnippet.split(QLatin1Char(' '));
    if (words.size() < 2)
        return {};
    QStringList keys;
    for (int k = 1; k <= 4; ++k)
        keys << QString::asprintf("%3d %3d m", words.at(0).toInt(), words.at(1).toInt() - k);
    return keys;
}

// The graph, alarm status and colour marks as the template draws them; the
// logger finds each by its own text.
QStringList MarkTexts()
{
    QStringList marks = {QStringLiteral("HMax.000011"), QStringLiteral("HRange......00017"), QStringLiteral("ALR05")};
    for (int j = 0; j <= 12; ++j)
        marks << QString::asprintf("GD%Xxx008", j) << QString::asprintf("GT%Xxx008", j) << QString::asprintf("GY%X", j);
    for (int k = 1; k <= 6; ++k)
        marks << QStringLiteral("0.99 0.99 0.99%1 rg").arg(k);
    return marks;
}

}  // namespace

bool CPdf::OpenTemplateFrame()
{
    m_sizeBold = 10;
    m_sizeRegular = 8;
    m_document = std::make_unique<PdfDocument>();
    m_pdf = m_document->Handle();
    m_page = m_page1 = m_page2 = nullptr;
    if (!m_pdf)
        return false;
    // Single-byte fonts in every language: the logger and the field search both
    // count one byte per character.
    m_fontBold = m_document->Font("Courier-Bold", "WinAnsiEncoding");
    m_fontRegular = m_document->Font("Courier", "WinAnsiEncoding");
    m_fontItalic = m_document->Font("Times-Italic", "WinAnsiEncoding");
    m_page1 = NewPage();
    return m_page1 != nullptr && m_fontBold && m_fontRegular && m_fontItalic;
}

bool CPdf::BeginTemplate(bool haveDriver, const QString &family)
{
    m_templateError.clear();
    if (!haveDriver) {
        m_templateError = tr("No %1 logger to make a report template for.").arg(family);
        return false;
    }
    if (!OpenTemplateFrame()) {
        DiscardFrame();
        m_templateError = tr("The PDF library could not start the report template.");
        return false;
    }
    m_unit = Celsius() ? QStringLiteral("°C") : QStringLiteral("°F");
    return true;
}

QString CPdf::RefusedTemplateText(const QList<TemplateUserText> &texts, const QStringList &labels,
                                  const QStringList &snippets) const
{
    // Keys the field search takes at their first occurrence: graph marks, the
    // alarm status mark, colour marks, and the snippets that can stand in a text.
    QStringList marks = {QStringLiteral("HMax"), QStringLiteral("HRange"), QStringLiteral("ALR"),
                         QStringLiteral("0.99 0.99 0.99")};
    for (int j = 0; j <= 12; ++j)
        for (const char *prefix : {"GD", "GT", "GY"})
            marks << QString::asprintf("%s%X", prefix, j);
    if (snippets.size() >= 3)
        marks << snippets.at(2) << LimitLineKeys(snippets.at(0));
    for (const TemplateUserText &t : texts) {
        // As the page shows it: one Latin-1 byte per character.
        const QString shown = QString::fromLatin1(t.text.toLatin1());
        QStringList keys = marks;
        if (t.beforeLabels)
            keys += labels;
        for (const QString &key : keys) {
            if (!key.isEmpty() && shown.contains(key))
                return tr("%1 \"%2\" holds \"%3\", which the logger would take for one of its report fields. "
                          "Change the text and configure again.")
                    .arg(t.field, t.text, key);
        }
    }
    return QString();
}

void CPdf::DrawCertificateLine(HPDF_Font font, int y, const QString &text, const QString &serial,
                               const QString &target)
{
    HPDF_Page_BeginText(m_page);
    HPDF_Page_SetFontAndSize(m_page, font, 7);
    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    HPDF_Page_MoveTextPos(m_page, 39, HPDF_REAL(y));
    PageShowText(m_page, text);
    HPDF_Page_SetRGBFill(m_page, 0, 0, 1);
    const HPDF_Point p1 = HPDF_Page_GetCurrentTextPos(m_page);
    PageShowText(m_page, QLatin1Char('#') + serial);
    const HPDF_Point p2 = HPDF_Page_GetCurrentTextPos(m_page);
    HPDF_Page_EndText(m_page);
    AddLink(int(p1.x), int(p1.y - 2), int(p2.x), int(p1.y + 6),
            MakerUrl(target.isEmpty() ? CalCertPath(serial) : target));
}

bool CPdf::SaveTemplate(const QString &path, const QString &refusal, const QStringList &labels,
                        const QStringList &snippets, int curves)
{
    if (!refusal.isEmpty()) {
        DiscardFrame();
        m_templateError = refusal;
        return false;
    }
    const QByteArray bytes = m_document->Bytes();
    DiscardFrame();
    if (bytes.isEmpty()) {
        m_templateError = tr("The PDF library could not write the report template.");
        return false;
    }
    if (bytes.size() > kMaxTemplateSize) {
        m_templateError = tr("The report template has %1 bytes; the logger can address only %2.")
                              .arg(bytes.size())
                              .arg(kMaxTemplateSize);
        return false;
    }
    // The field search reads up to the first picture, whose bytes are binary.
    const qsizetype pictures = bytes.indexOf("/Type /XObject");
    const QByteArray head = pictures < 0 ? bytes : bytes.left(pictures);
    auto occurrences = [&head](const QByteArray &key) { return key.isEmpty() ? 0 : int(head.count(key)); };
    // Every label and mark where the logger looks for it, each graph key once (the
    // curve once per channel): the logger would otherwise overwrite other bytes.
    QString missing;
    for (const QString &label : labels)
        if (missing.isEmpty() && occurrences(TemplateLabels::AsWritten(label)) < 1)
            missing = label;
    for (const QString &mark : MarkTexts())
        if (missing.isEmpty() && occurrences(mark.toLatin1()) != 1)
            missing = mark;
    if (!missing.isEmpty())
        missing = QLatin1Char('"') + missing + QLatin1Char('"');
    else if (snippets.size() < 3 || occurrences(snippets.at(0).toLatin1()) != curves)
        missing = tr("its curves");
    else if (occurrences(snippets.at(1).toLatin1()) < 1)
        missing = tr("its histogram");
    else if (occurrences(snippets.at(2).toLatin1()) < 1)
        missing = tr("its bookmark marks");
    else
        for (const QString &key : LimitLineKeys(snippets.at(0)))
            if (occurrences(key.toLatin1()) != 1)
                missing = tr("its limit lines");
    if (!missing.isEmpty()) {
        m_templateError = tr("The report template does not hold %1 where the logger looks for it.").arg(missing);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !SavedFile::Commit(&file)) {
        m_templateError = tr("The report template could not be written to %1: %2").arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}
