// The one rule every text and CSV export applies to its cells: a text that a
// spreadsheet would run as a formula is written so that it shows as text.
#pragma once

#include <QString>

namespace ExportCell {

// The text as an export writes it. A logger or user text that begins with "=",
// "+", "-", "@", a tab or a carriage return is taken by spreadsheets for a
// formula ("=HYPERLINK(...)", "+cmd|..."): it gets a leading "'". Numbers
// ("-5.00", "25,50", "+3", "1e-3"), the data table's own marks ("-----",
// "--> 12.50 <--") and every other text keep their characters.
QString Neutralized(const QString &text);

// --- quoting, shared by the data-table export and the several-logger twin ---
// The cell quoted the RFC 4180 way (an inner '"' doubled) when it holds the
// separator, a line break, begins with a double quote or, with quotes set,
// holds one anywhere; else unchanged.
QString Quoted(const QString &text, QChar separator, bool quotes = true);

// --- separator ---
// The CSV separator of the settings' csvSepIndex: 0 tab, 1 ";", 2 ",",
// 3 blank; any other value ";".
QChar Separator(int csvSepIndex);

}  // namespace ExportCell
