// Helpers of the report tests: the poppler and qpdf command-line tools on a
// written PDF, and the uncompressed content streams of its pages.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace PdfCheck {

inline bool HaveTool(const QString &tool) { return !QStandardPaths::findExecutable(tool).isEmpty(); }

// Runs a tool; its standard output, and its exit code in *exitCode.
inline QByteArray Run(const QString &tool, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(tool), arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput() + process.readAllStandardError();
}

// The text pdftotext reads from the PDF at path, laid out as on the page.
inline QString LayoutText(const QString &path)
{
    return QString::fromUtf8(Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}));
}

// What a tool writes to its standard error, one line a warning.
inline QStringList ErrorLines(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QStandardPaths::findExecutable(tool), arguments);
    process.waitForFinished(60000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {tool + QStringLiteral(" failed: ") + QString::fromUtf8(process.readAllStandardError())};
    return QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The two readers a report is checked with, poppler and MuPDF: the warnings
// each gives reading the text of the PDF at path and (poppler) drawing every
// page, each line led by its tool; the text MuPDF reads in *mupdfText.
// scratch is a folder for their output.
inline QStringList ReaderWarnings(const QString &path, const QString &scratch, QString *mupdfText)
{
    QStringList warnings;
    const QString text = scratch + QStringLiteral("/mupdf.txt");
    const QList<QPair<QString, QStringList>> runs = {
        {QStringLiteral("pdftotext"), {path, scratch + QStringLiteral("/poppler.txt")}},
        {QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("10"), QStringLiteral("-png"), path,
                                      scratch + QStringLiteral("/page")}},
        {QStringLiteral("mutool"), {QStringLiteral("convert"), QStringLiteral("-F"), QStringLiteral("text"),
                                    QStringLiteral("-o"), text, path}},
    };
    for (const auto &run : runs)
        for (const QString &line : ErrorLines(run.first, run.second))
            warnings << run.first + QStringLiteral(": ") + line;
    QFile file(text);
    *mupdfText = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    return warnings;
}

// The lines of text holding c, each simplified: where a report printed "?".
inline QStringList LinesWith(const QString &text, QChar c)
{
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n')))
        if (line.contains(c))
            lines << line.simplified();
    return lines;
}

// With VEXLO_REPORT_PDF naming a folder, a copy of the PDF at path is kept there
// as name + ".pdf" for a person to look at.
inline void KeepCopy(const QString &path, const QString &name)
{
    const QString folder = qEnvironmentVariable("VEXLO_REPORT_PDF");
    if (!folder.isEmpty())
        QFile::copy(path, folder + QLatin1Char('/') + name + QStringLiteral(".pdf"));
}

// "Pages:" and "Page size:" of pdfinfo.
inline int PageCount(const QString &path)
{
    const QString info = QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {path}));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}
inline QString PageSize(const QString &path)
{
    const QString info = QString::fromUtf8(Run(QStringLiteral("pdfinfo"), {path}));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Page size:\\s+(\\S+ x \\S+)")).match(info);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The uncompressed content streams of the file, in file order.
inline QList<QByteArray> ContentStreams(const QByteArray &pdf)
{
    QList<QByteArray> streams;
    qsizetype at = 0;
    while ((at = pdf.indexOf("stream", at)) >= 0) {
        if (at >= 3 && pdf.mid(at - 3, 3) == "end") {
            at += 6;
            continue;
        }
        qsizetype start = at + 6;
        if (pdf.mid(start, 2) == "\r\n")
            start += 2;
        else if (pdf.mid(start, 1) == "\n")
            start += 1;
        else {
            at = start;
            continue;
        }
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        streams << pdf.mid(start, end - start);
        at = end + 9;
    }
    return streams;
}

}  // namespace PdfCheck

namespace PdfCheck {

// Every string shown with Tj in the content streams, its escapes undone.
inline QList<QByteArray> ShownTexts(const QByteArray &pdf)
{
    QList<QByteArray> texts;
    for (const QByteArray &stream : ContentStreams(pdf)) {
        qsizetype at = 0;
        while ((at = stream.indexOf(") Tj", at)) >= 0) {
            qsizetype open = stream.lastIndexOf("\n(", at);
            open = open < 0 ? 0 : open + 2;
            const QByteArray raw = stream.mid(open, at - open);
            QByteArray text;
            for (qsizetype i = 0; i < raw.size(); ++i) {
                if (raw.at(i) != '\\' || i + 1 >= raw.size()) {
                    text.append(raw.at(i));
                    continue;
                }
                if (i + 3 < raw.size() + 0 && raw.at(i + 1) >= '0' && raw.at(i + 1) <= '7') {
                    text.append(char(raw.mid(i + 1, 3).toInt(nullptr, 8)));
                    i += 3;
                } else {
                    text.append(raw.at(i + 1));
                    i += 1;
                }
            }
            texts << text;
            at += 4;
        }
        // CID fonts are written as hex strings.
        at = 0;
        while ((at = stream.indexOf("> Tj", at)) >= 0) {
            const qsizetype open = stream.lastIndexOf('<', at);
            if (open >= 0)
                texts << QByteArray::fromHex(stream.mid(open + 1, at - open - 1));
            at += 4;
        }
    }
    return texts;
}

// Content stream index of the file with its octal string escapes undone.
inline QByteArray UnescapedStream(const QByteArray &pdf, int index = 0)
{
    const QByteArray raw = ContentStreams(pdf).value(index);
    QByteArray out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw.at(i) == '\\' && i + 3 < raw.size() && raw.at(i + 1) >= '0' && raw.at(i + 1) <= '3') {
            out.append(char(raw.mid(i + 1, 3).toInt(nullptr, 8)));
            i += 3;
        } else {
            out.append(raw.at(i));
        }
    }
    return out;
}

inline bool Shows(const QByteArray &pdf, const QByteArray &text)
{
    for (const QByteArray &shown : ShownTexts(pdf))
        if (shown.contains(text))
            return true;
    return false;
}

}  // namespace PdfCheck

namespace PdfCheck {

// The URIs of the file's link annotations, as qpdf --json reads them, in file order.
inline QStringList LinkUris(const QString &path)
{
    const QByteArray json = Run(QStringLiteral("qpdf"), {QStringLiteral("--json"), path});
    QStringList uris;
    static const QRegularExpression uri(QStringLiteral("\"/URI\":\\s*\"(?:u:)?([^\"]*)\""));
    for (auto it = uri.globalMatch(QString::fromUtf8(json)); it.hasNext();)
        uris << it.next().captured(1);
    return uris;
}

}  // namespace PdfCheck

namespace PdfCheck {

// The words whose box, as pdftotext -bbox reads it, leaves the page or comes
// closer than margin points to its edge; each as "p.<page> <word> x0 y0 x1 y1".
// A character that starts past the edge is not read at all: the one that
// straddles it is what shows a text running off the page.
struct wordBox {
    int page = 0;
    QString text;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // from the page's top left
};
struct pageBox {
    double width = 0, height = 0;
};

// The words pdftotext -bbox reads, and the pages' sizes.
inline QList<wordBox> Words(const QString &path, QList<pageBox> *pages)
{
    const QString html = QString::fromUtf8(Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path,
                                                                                QStringLiteral("-")}));
    static const QRegularExpression pageTag(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    static const QRegularExpression wordTag(QStringLiteral(
        "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    QList<wordBox> words;
    for (const QString &line : html.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch p = pageTag.match(line);
        if (p.hasMatch()) {
            pages->append({p.captured(1).toDouble(), p.captured(2).toDouble()});
            continue;
        }
        const QRegularExpressionMatch w = wordTag.match(line);
        if (w.hasMatch())
            words.append({int(pages->size()), w.captured(5), w.captured(1).toDouble(), w.captured(2).toDouble(),
                          w.captured(3).toDouble(), w.captured(4).toDouble()});
    }
    return words;
}

inline QString Describe(const wordBox &w)
{
    return QStringLiteral("p.%1 %2 %3 %4 %5 %6").arg(w.page).arg(w.text).arg(w.x0).arg(w.y0).arg(w.x1).arg(w.y1);
}

// Pairs of words on one line of a page whose boxes overlap by more than a
// point: a label running into its value. Each as "<word> / <word>".
inline QStringList WordsOverlapping(const QString &path)
{
    QList<pageBox> pages;
    const QList<wordBox> words = Words(path, &pages);
    QStringList found;
    for (qsizetype i = 0; i < words.size(); ++i)
        for (qsizetype j = i + 1; j < words.size(); ++j) {
            const wordBox &a = words.at(i), &b = words.at(j);
            if (a.page != b.page || qAbs(a.y1 - b.y1) > 1)
                continue;
            if (qMin(a.x1, b.x1) - qMax(a.x0, b.x0) > 1)
                found << Describe(a) + QStringLiteral(" / ") + Describe(b);
        }
    return found;
}

// The words whose box leaves the page or comes closer than margin points to
// its edge. A character that starts past the edge is not read at all: the one
// that straddles it is what shows a text running off the page.
inline QStringList WordsOffPage(const QString &path, double margin)
{
    QList<pageBox> pages;
    QStringList off;
    for (const wordBox &w : Words(path, &pages)) {
        const pageBox page = pages.value(w.page - 1);
        if (w.x0 < margin || w.y0 < margin || w.x1 > page.width - margin || w.y1 > page.height - margin)
            off << Describe(w);
    }
    return off;
}

// The words that cross a rule: an edge of a rectangle or a straight line of
// the page's content stream at least minSide points long, drawn without a
// transform. A word crosses a vertical rule when it begins on one side and ends
// on the other within the rule's height, a horizontal one likewise. The
// content streams are those of the file written out plain by qpdf.
inline QStringList WordsOverFrames(const QString &path, double minSide)
{
    QList<pageBox> pages;
    const QList<wordBox> words = Words(path, &pages);
    const QString plain = path + QStringLiteral(".plain");
    Run(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), path, plain});
    QFile file(plain);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("no plain copy")};
    // qpdf --qdf writes the pages' content streams in page order, each after
    // a "%% Contents for page n" comment.
    const QByteArray pdf = file.readAll();
    static const QRegularExpression rect(
        QStringLiteral("(?:^|\\s)(-?[\\d.]+) (-?[\\d.]+) (-?[\\d.]+) (-?[\\d.]+) re\\b"));
    static const QRegularExpression line(
        QStringLiteral("(?:^|\\s)(-?[\\d.]+) (-?[\\d.]+) m\\s+(-?[\\d.]+) (-?[\\d.]+) l\\b"));
    struct rule {
        bool vertical;
        double at, from, to;  // page coordinates from the top left
    };
    QStringList over;
    for (int page = 1; page <= int(pages.size()); ++page) {
        const qsizetype at = pdf.indexOf(QStringLiteral("%% Contents for page %1\n").arg(page).toLatin1());
        if (at < 0)
            continue;
        const qsizetype next = pdf.indexOf("%% Contents for page", at + 10);
        QString stream = QString::fromLatin1(pdf.mid(at, next < 0 ? -1 : next - at));
        // Rules inside a transform are not in page coordinates.
        const qsizetype transform = stream.indexOf(QLatin1String(" cm\n"));
        if (transform >= 0)
            stream.truncate(transform);
        const double height = pages.at(page - 1).height;
        QList<rule> rules;
        for (auto it = rect.globalMatch(stream); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const double x = m.captured(1).toDouble(), y = m.captured(2).toDouble();
            const double w = m.captured(3).toDouble(), h = m.captured(4).toDouble();
            if (qAbs(w) < minSide || qAbs(h) < minSide)
                continue;
            const double left = qMin(x, x + w), right = qMax(x, x + w);
            const double top = height - qMax(y, y + h), foot = height - qMin(y, y + h);
            rules << rule{true, left, top, foot} << rule{true, right, top, foot} << rule{false, top, left, right}
                  << rule{false, foot, left, right};
        }
        for (auto it = line.globalMatch(stream); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const double x1 = m.captured(1).toDouble(), y1 = height - m.captured(2).toDouble();
            const double x2 = m.captured(3).toDouble(), y2 = height - m.captured(4).toDouble();
            if (x1 == x2 && qAbs(y2 - y1) >= minSide)
                rules << rule{true, x1, qMin(y1, y2), qMax(y1, y2)};
            else if (y1 == y2 && qAbs(x2 - x1) >= minSide)
                rules << rule{false, y1, qMin(x1, x2), qMax(x1, x2)};
        }
        for (const wordBox &word : words) {
            if (word.page != page)
                continue;
            const double middleX = (word.x0 + word.x1) / 2, middleY = (word.y0 + word.y1) / 2;
            for (const rule &r : rules) {
                const bool crosses = r.vertical ? middleY > r.from && middleY < r.to && word.x0 < r.at - 0.5
                                                      && word.x1 > r.at + 0.5
                                                : middleX > r.from && middleX < r.to && word.y0 < r.at - 0.5
                                                      && word.y1 > r.at + 0.5;
                if (crosses) {
                    over << Describe(word) + QStringLiteral(" over %1 %2 %3 %4")
                                                 .arg(r.vertical ? QLatin1String("x") : QLatin1String("y"))
                                                 .arg(r.at)
                                                 .arg(r.from)
                                                 .arg(r.to);
                    break;
                }
            }
        }
    }
    return over;
}

}  // namespace PdfCheck
