// CPdf: what every logger-side template shares: its document frame, the refusal
// of header texts the logger would take for a field, the certificate line of the
// footer, and the last checks before the file is written. The configure command's
// field search takes every key at its first occurrence in the file, so a template
// that holds a key twice, or not at all, would make the logger overwrite the
// wrong bytes of its report.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/common/templatelabels.h"
#include "platform/savedfile.h"
#include "reports/engine/pdfdocument.h"

#include <QHash>
#include <QSaveFile>

#include <algorithm>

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
// logger finds each by its own text. valueMarks: how many of GY0 to GYC.
QStringList MarkTexts(int valueMarks = 13)
{
    QStringList marks = {QStringLiteral("HMax.000011"), QStringLiteral("HRange......00017"), QStringLiteral("ALR05")};
    for (int j = 0; j <= 12; ++j) {
        marks << QString::asprintf("GD%Xxx008", j) << QString::asprintf("GT%Xxx008", j);
        if (j < valueMarks)
            marks << QString::asprintf("GY%X", j);
    }
    for (int k = 1; k <= 6; ++k)
        marks << QStringLiteral("0.99 0.99 0.99%1 rg").arg(k);
    return marks;
}

bool IsColourMark(const QString &mark) { return mark.startsWith(QLatin1String("0.99")); }

// The search's marks as it names them: "GY3", "HMax", "ALR", a colour mark.
QStringList MarkKeys()
{
    QStringList marks = {QStringLiteral("HMax"), QStringLiteral("HRange"), QStringLiteral("ALR"),
                         QStringLiteral("0.99 0.99 0.99")};
    for (int j = 0; j <= 12; ++j)
        for (const char *prefix : {"GD", "GT", "GY"})
            marks << QString::asprintf("%s%X", prefix, j);
    return marks;
}

}  // namespace

bool CPdf::OpenTemplateFrame()
{
    if (!NewDocument(10, 8))
        return false;
    m_document->KeepToStandardFonts();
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
    m_templateBytes.clear();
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

bool CPdf::BeginReportTemplate(bool haveDriver, const QString &family, reportWriter writer)
{
    m_templateError.clear();
    m_templateBytes.clear();
    if (!haveDriver) {
        m_templateError = tr("No %1 logger to make a report template for.").arg(family);
        return false;
    }
    if (!OpenReportFrame(writer) || !AddReportPage(false) || !m_fontBold || !m_fontRegular) {
        DiscardFrame();
        m_templateError = tr("The PDF library could not start the report template.");
        return false;
    }
    m_document->KeepToStandardFonts();
    m_unit = Celsius() ? QStringLiteral("°C") : QStringLiteral("°F");
    return true;
}

QString CPdf::HexSearchKey(const QString &text) const
{
    const QString codes = m_mainApp ? m_mainApp->GetChineseStringCodes(text) : QString();
    if (!codes.isEmpty() && codes != QLatin1String(">NoStr<"))
        return codes;
    return CMainApp::Convert2AsciiCode(text);
}

QString CPdf::RefusedTemplateText(const QList<TemplateUserText> &texts, const QStringList &labels,
                                  const QStringList &snippets) const
{
    return RefusedTemplateText(texts, labels, snippets, false);
}

QString CPdf::RefusedTemplateText(const QList<TemplateUserText> &texts, const QStringList &labels,
                                  const QStringList &snippets, bool hex) const
{
    // Keys the field search takes at their first occurrence: graph marks, the
    // alarm status mark, colour marks, and the snippets that can stand in a text.
    // In hexadecimal strings only what the search looks for in hexadecimal can.
    QStringList marks = MarkKeys();
    if (hex)
        marks.removeIf(IsColourMark);
    else if (snippets.size() >= 3)
        marks << snippets.at(2) << LimitLineKeys(snippets.at(0));
    for (const TemplateUserText &t : texts) {
        // As the page's content holds it, run by run of the font rule.
        const QString shown = PrintedText(m_fontRegular, t.text);
        QStringList keys = marks;
        if (t.beforeLabels)
            keys += labels;
        for (const QString &key : keys) {
            if (!key.isEmpty() && shown.contains(hex ? HexSearchKey(key) : key))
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
    TemplatePageKeys page{labels, snippets, curves, 13, true};
    return SaveTemplatePages(path, refusal, {page}, false);
}

void CPdf::DrawTemplatePages(const QString &path, bool secondPage, const std::function<void(bool)> &drawPage,
                             const QList<TemplatePageKeys> &pages, const QString &model, const QString &serial,
                             const QString &description, const QString &user, bool hex)
{
    drawPage(false);
    if (secondPage) {
        if (!AddReportPage(true)) {
            DiscardFrame();
            m_templateError = tr("The PDF library could not start the report template.");
            return;
        }
        drawPage(true);
    }
    DrawReportLogos();

    // Texts of the header the pages print, and whether the search meets them
    // before a label it looks for: on a second page everything is.
    const bool twoPages = pages.size() > 1;
    QList<TemplateUserText> texts = {{tr("Device name"), model, true},
                                     {tr("Serial number"), serial, true},
                                     {tr("Description"), description, twoPages}};
    if (!user.isEmpty())
        texts << TemplateUserText{tr("User name"), user, true};
    QStringList labels;
    for (const TemplatePageKeys &page : pages)
        labels += page.labels;
    labels.removeDuplicates();
    const QStringList keys = pages.isEmpty() ? QStringList() : pages.constFirst().snippets;
    SaveTemplatePages(path, RefusedTemplateText(texts, labels, keys, hex), pages, hex);
}

bool CPdf::SaveTemplatePages(const QString &path, const QString &refusal, const QList<TemplatePageKeys> &pages,
                             bool hex)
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
    auto labelForm = [&](const QString &label) {
        return hex ? HexSearchKey(label).toLatin1() : TemplateLabels::AsWritten(label);
    };
    auto markForm = [&](const QString &mark) {
        return hex && !IsColourMark(mark) ? CMainApp::Convert2AsciiCode(mark).toLatin1() : mark.toLatin1();
    };
    // Every label and mark where the logger looks for it, on every page that
    // draws it, each mark once a page: the logger would otherwise overwrite other bytes.
    QString missing;
    QHash<QString, int> labelPages, markPages;
    for (const TemplatePageKeys &page : pages) {
        for (const QString &label : page.labels)
            ++labelPages[label];
        for (const QString &mark : MarkTexts(page.valueMarks))
            ++markPages[mark];
    }
    for (const TemplatePageKeys &page : pages)
        for (const QString &label : page.labels)
            if (missing.isEmpty() && occurrences(labelForm(label)) < labelPages.value(label))
                missing = label;
    for (const QString &mark : MarkTexts())
        if (missing.isEmpty() && occurrences(markForm(mark)) != markPages.value(mark))
            missing = mark;
    if (!missing.isEmpty())
        missing = QLatin1Char('"') + missing + QLatin1Char('"');
    // The graph keys as the search takes them: each page's after the previous
    // page's, the histogram bar and the bookmark after their own page's curve
    // and before the next page's. A light curve drawn before a page's curve may
    // start like a later page's curve: that one is searched past this page's.
    QHash<QString, int> curveStarts;
    for (const TemplatePageKeys &page : pages) {
        if (page.snippets.size() >= 3)
            curveStarts[page.snippets.at(0)] += page.curves;
        if (page.snippets.size() >= 4)
            ++curveStarts[page.snippets.at(3)];
    }
    qsizetype previousCurve = -1, previousBar = -1, previousBookmark = 0;
    for (int p = 0; p < pages.size() && missing.isEmpty(); ++p) {
        const TemplatePageKeys &page = pages.at(p);
        if (page.snippets.size() < 3) {
            missing = tr("its curves");
            break;
        }
        const QByteArray curve = page.snippets.at(0).toLatin1();
        const QByteArray light = page.snippets.value(3).toLatin1();
        const qsizetype lightAt = light.isEmpty() ? -1 : head.indexOf(light, previousCurve + 1);
        const qsizetype curveAt = head.indexOf(curve, std::max(previousCurve + 1, lightAt));
        const qsizetype firstCurve = light.isEmpty() ? curveAt : lightAt;
        const TemplatePageKeys *next = p + 1 < pages.size() ? &pages.at(p + 1) : nullptr;
        const qsizetype nextCurve =
            next && !next->snippets.isEmpty() ? head.indexOf(next->snippets.at(0).toLatin1(), curveAt + 1) : head.size();
        const qsizetype barAt = head.indexOf(page.snippets.at(1).toLatin1(), previousBar + 1);
        const qsizetype bookmarkAt = head.indexOf(page.snippets.at(2).toLatin1(), previousBookmark + page.bookmarkFrom);
        const bool lightFound = light.isEmpty()
                                || (lightAt >= 0 && curveAt > lightAt
                                    && occurrences(light) == curveStarts.value(page.snippets.at(3)));
        if (curveAt < 0 || !lightFound || occurrences(curve) != curveStarts.value(page.snippets.at(0)))
            missing = tr("its curves");
        else if (barAt <= curveAt || barAt >= nextCurve)
            missing = tr("its histogram");
        else if (bookmarkAt <= curveAt || bookmarkAt >= nextCurve)
            missing = tr("its bookmark marks");
        // The search starts 200 characters before the curve's start, 4 after its key.
        qsizetype from = firstCurve + 4 - 200;
        for (const QString &key : LimitLineKeys(page.snippets.at(0))) {
            if (!missing.isEmpty())
                break;
            const QByteArray line = key.toLatin1();
            if (page.limitLinesFromStart) {
                if (occurrences(line) != 1)
                    missing = tr("its limit lines");
                continue;
            }
            from = head.indexOf(line, std::max<qsizetype>(from, 0));
            if (from < 0 || from >= firstCurve)
                missing = tr("its limit lines");
        }
        previousCurve = curveAt;
        previousBar = barAt;
        previousBookmark = bookmarkAt;
    }
    if (!missing.isEmpty()) {
        m_templateError = tr("The report template does not hold %1 where the logger looks for it.").arg(missing);
        return false;
    }
    m_templateBytes = bytes;
    if (path.isEmpty())
        return true;
    // The system's own reason, taken before a cancel would replace it.
    QSaveFile file(path);
    QString reason;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        reason = SavedFile::Reason(&file);
        file.cancelWriting();
    } else if (SavedFile::Commit(&file, &reason)) {
        return true;
    }
    m_templateError = tr("The report template could not be written to %1: %2").arg(path, reason);
    return false;
}
