// Calibration verification report: one HTML page with a summary of passed,
// warned and rejected loggers and one table row per logger.
#include "service/calibration/ccalreport.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The class names are tied to the code below: ok, warn and fail are chosen per table row, and the
// chip classes are passed to or written by Chip. A renamed class has to change in both places.
const char *const StyleSheet =
    "body{font-family:Segoe UI,Helvetica,Arial,sans-serif;color:#222;margin:24px;}"
    "table{border-collapse:collapse;font-size:13px;}"
    "th,td{border:1px solid #bbb;padding:5px 10px;text-align:left;vertical-align:top;}"
    "th{background:#e8eff8;}"
    ".ok{background:#e2f6e2;}"
    ".warn{background:#fdf3d0;}"
    ".fail{background:#fbdddd;}"
    ".sumline{display:flex;align-items:center;gap:8px;font-size:14px;margin:12px 0;}"
    ".chip{border:1px solid;border-radius:10px;padding:2px 10px;font-weight:600;}"
    ".chip-ok{background:#c8ffc8;color:#173404;border-color:#97c459;}"
    ".chip-warn{background:#fff0aa;color:#633806;border-color:#e5a827;}"
    ".chip-fail{background:#ffbebe;color:#501313;border-color:#f09595;}"
    ".chip-zero{background:none;color:#909090;border-color:#c0c0c0;font-weight:400;}"
    "h1{font-size:20px;border-bottom:2px solid #2a78d6;padding-bottom:6px;}";

// One blocking bit is enough, whatever else is set: 0x08 lies outside the mask 0x77 and is only a
// warning, while 0x09 also has bit 0x01 and is rejected.
bool Blocking(const calVerifyRowStruct &row) { return (row.status & CCalReport::BlockingStatus) != 0; }

// symbol is an HTML entity and goes in unescaped, so symbol and word must be markup written in the
// code. A count of 0 drops the symbol and the colour class and shows the grey chip.
QString Chip(int count, const char *symbol, const char *word, const char *chipClass)
{
    if (count == 0)
        return QStringLiteral("<span class=\"chip chip-zero\">0 %1</span>").arg(QLatin1String(word));
    return QStringLiteral("<span class=\"chip %1\">%2 %3 %4</span>")
        .arg(QLatin1String(chipClass), QLatin1String(symbol), QString::number(count), QLatin1String(word));
}

// Findings that are empty or only white space show as a dash, so the cell is not blank.
QString FindingsCell(const QString &findings)
{
    const QString text = findings.trimmed();
    if (text.isEmpty())
        return QStringLiteral("&mdash;");
    // The two-character line break stands first in the pattern; otherwise a "\r\n" would match as
    // two breaks and leave an empty line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    // Escaping has to come before the breaks are put in, or the <br> tags would be escaped too and
    // appear as text.
    return text.toHtmlEscaped().replace(lineBreak, QStringLiteral("<br>"));
}

// The 'f' format avoids exponents, and QString::number uses a decimal point whatever the system's
// locale: 0.01234 with 3 decimals gives "0.012".
QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

}  // namespace

CCalReport::CCalReport(QObject *parent)
    : QObject(parent)
{
}

// Together with WarningCount and RejectedCount this splits the rows without overlap, so the three
// chips of the summary add up to the number of loggers.
int CCalReport::PassCount(const QList<calVerifyRowStruct> &rows)
{
    return int(std::count_if(rows.begin(), rows.end(), [](const calVerifyRowStruct &row) { return row.status == 0; }));
}

int CCalReport::WarningCount(const QList<calVerifyRowStruct> &rows)
{
    return int(std::count_if(rows.begin(), rows.end(),
                             [](const calVerifyRowStruct &row) { return row.status != 0 && !Blocking(row); }));
}

int CCalReport::RejectedCount(const QList<calVerifyRowStruct> &rows)
{
    return int(std::count_if(rows.begin(), rows.end(), Blocking));
}

// Works only from its arguments, the time included, and writes no file. Texts that come from
// outside, such as serials, findings, file names and the link, are escaped before they enter the
// page.
QString CCalReport::BuildVerifyReportHtml(const QList<calVerifyRowStruct> &rows, const verifyReportInputs &inputs)
{
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                           "<title>Calibration verification report</title><style>");
    html += QLatin1String(StyleSheet);
    html += QStringLiteral("</style></head><body>\n<h1>Calibration verification report</h1>\n");
    // Only the file name is printed, without its folder. The three values are filled in by one arg
    // call, so a "%2" within a file name is not taken for a place marker.
    html += QStringLiteral("<p>%1 &mdash; reference: %2 / %3</p>\n")
                .arg(inputs.now.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")),
                     QFileInfo(inputs.refFile).fileName().toHtmlEscaped(),
                     QFileInfo(inputs.refFileHum).fileName().toHtmlEscaped());
    html += QStringLiteral("<div class=\"sumline\">%1 logger(s): %2 %3 %4</div>\n")
                .arg(QString::number(rows.size()), Chip(PassCount(rows), "&#10004;", "pass", "chip-ok"),
                     Chip(WarningCount(rows), "&#9888;", "warning", "chip-warn"),
                     Chip(RejectedCount(rows), "&#10006;", "rejected", "chip-fail"));
    html += QStringLiteral("<table><tr><th>Result</th><th>Serial</th><th>Deg</th><th>Pts</th><th>PtsH</th>"
                           "<th>Max res (degC)</th><th>LOOCV (degC)</th><th>Max adj (degC)</th>"
                           "<th>Excess (degC)</th><th>Findings</th></tr>\n");
    for (const calVerifyRowStruct &row : rows) {
        const bool blocking = Blocking(row);
        // Status 0 is tested first, then the blocking bits; what remains is a warning, in line
        // with the three count methods.
        const char *rowClass = row.status == 0 ? "ok" : (blocking ? "fail" : "warn");
        const char *result = row.status == 0 ? "PASS" : (blocking ? "REJECTED" : "WARNING");
        // Opens the row with five cells, and the next statement adds five more and closes it.
        // Their order must follow the ten headings above.
        html += QStringLiteral("<tr class=\"%1\"><td><b>%2</b></td><td>%3</td><td>%4</td><td>%5</td><td>%6</td>")
                    .arg(QLatin1String(rowClass), QLatin1String(result), row.serial.toHtmlEscaped(),
                         QString::number(row.degree), QString::number(row.points), QString::number(row.pointsHum));
        html += QStringLiteral("<td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>\n")
                    .arg(Fixed(row.maxResidual, 3), Fixed(row.loocv, 4), Fixed(row.maxAdjust, 2),
                         Fixed(row.excess, 2), FindingsCell(row.findings));
    }
    html += QStringLiteral("</table>\n");
    // The address stands both in the href attribute and as the link's text. Escaping also covers
    // double quotes, so one in the address does not end the attribute early.
    const QString url = inputs.docUrl.toHtmlEscaped();
    html += QStringLiteral("<p style=\"color:#666;font-size:12px;\">Blocking findings (REJECTED) disable the PDF/ini "
                           "generation and the logger write. See the documentation: <a href=\"%1\">%1</a></p>\n")
                .arg(url);
    html += QStringLiteral("</body></html>\n");
    return html;
}
