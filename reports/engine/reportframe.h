// How the report writers of the multi-use families frame their documents: the
// fonts each opens with and reloads for its second report page, its footer font,
// the certificate-year rule of its statement address and its logo. One row per
// writer; the writers share the frame's code (cpdf_reportframe.cpp).
#pragma once

#include <QString>

enum class reportWriter { q4LcdMuFull, q4LcdMuTemplate, MultiLogger, q4MuTemplate, q4MuFull };

// The font set of an interface language: Chinese for 0 always; Japanese for 9
// and Vietnamese for 11 only where the row says so; Latin otherwise.
struct reportFontChoice {
    bool japanese = false;
    bool vietnamese = false;
    bool italic = false;  // Times-Italic (or the CJK regular font) loaded as the italic font
};

struct reportFrameStyle {
    // A template: an open document is freed first, the footer is drawn in the
    // italic font, the saved file is not post-processed and no result counts.
    bool loggerTemplate = false;
    reportFontChoice opening;
    reportFontChoice secondPage;
    // Full reports draw the footer in the regular font and replace it by
    // Times-Italic unless the language is Chinese, or Japanese on the first page
    // where this is set.
    bool footerKeepsJapaneseFont = false;
    // Certificate year of the statement address: 2010 plus the third character
    // of the report serial as a hexadecimal digit; the q4LcdMu writers read "6"
    // as 2026 and "9" as 2019.
    bool q4LcdMuYear = true;
    // The statement address goes to the application log.
    bool logsStatement = false;
    // The logo: DrawLogoDalvier at (35, H-20), 95 by 60, or DrawLogo at (35, H-40),
    // 85 by 60.
    bool dalvierLogo = true;
    // --- the q4Mu full report ---
    // Japanese keeps its font for the footer of the second page too.
    bool footerKeepsJapaneseFontOnSecondPage = false;
    // The traceability text keeps the fill the statement left (blue), else black.
    bool certificateKeepsStatementFill = false;
};

const reportFrameStyle &ReportFrameStyle(reportWriter writer);

// The certificate year of a report serial under the writer's rule; a serial
// shorter than three characters, or a third character that is no hexadecimal
// digit, counts as 2010.
int ReportCertificateYear(const reportFrameStyle &style, const QString &reportSerial);

// "/Vexlo/<year>/VexloStatementOfAccuracy_<serial>.pdf", the serial
// percent-encoded as one path segment.
QString ReportStatementPath(const reportFrameStyle &style, const QString &reportSerial);
