// Helpers of the report tests: the poppler and qpdf command-line tools on a
// written PDF, and the uncompressed content streams of its pages.
#pragma once

#include <QByteArray>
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
