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
