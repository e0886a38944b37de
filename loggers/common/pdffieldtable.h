// The field table of a logger-side PDF: the logger fills in its own report by
// overwriting fixed-width placeholders of the template, and its header tells it,
// per field, the byte position of the placeholder in the PDF (16 bits) and its
// length (8 bits). The q4Lcd and uTote families search their templates alike;
// only where the table lies in the header and a few graph rules differ, and a
// family describes those with a tableLayout.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace PdfFieldTable {

// A translated label and the header offsets of its position and length.
struct labelSlot {
    QString label;
    int position;
    int length;
};

// A label's source text (translated in the context "CPdf") and its entries.
struct sourceSlot {
    const char *source;
    int position;
    int length;
};

// The slots with their labels as the template drew them, in the same order,
// leaving out the source skip (nullptr: none).
QList<labelSlot> SearchSlots(const sourceSlot *first, const sourceSlot *last, const char *skip = nullptr);

// Where the table's entries lie in a family's header, and its graph rules.
struct tableLayout {
    QList<labelSlot> labels;  // searched in this order
    int graphStartPos, graphEndPos, curveOriginX, curveOriginY, plotHeight;
    int alarmLinePos, alarmLineLen;  // 4 entries each
    int gdPos, gdLen, gtPos, gtLen, gyPos, gyLen;  // 13 positions each, one length
    int histBarPos, histBarMaxLength, histBarLen;
    int hMaxPos, hMaxLen, hRangePos, hRangeLen;
    int bookmarkPos, bookmarkLen, bookmarkSize;
    int colourPos, colourLen;  // colour marks 1 to 5: 5 positions, one length
    int alrPos, alrLen, colour6Pos, colour6Len;
    // q4Lcd: the curve starts 4 characters after its snippet and ends 4 before its
    // stroke operator. uTote: the snippet itself, and the second channel's curve,
    // which starts with the same snippet.
    bool secondCurveEnds = false;
    // q4Lcd templates write the backslash escape "\134" where the logger wants
    // "\260"; the uTote logger takes it as it is.
    bool backslashAsDegree = false;
};

// The three texts the template's graph box drew and handed to the driver.
struct snippets {
    QString curve;    // "%d %d m\n%d %d l\n": first segment of the sample curve
    QString histBar;  // "%d %d %d %d re\n": first histogram bar
    QString bookmark; // "%d %d %d %d": first bookmark square
};

// Fills the table in *header from the template at path. A template the logger
// could not fill in (unreadable, 64 KiB or more, a field, snippet or alarm line
// missing) leaves *header as it was: false with the reason in *error. The file
// is only read.
bool Locate(const QString &path, const tableLayout &layout, const snippets &graph, QByteArray *header,
            QString *error);

// Finds key and its placeholder in text, returns its position and length, and
// blanks them in text; false, writing nothing, when there is none.
bool ExtractPdfField(QString *text, const QString &key, quint16 *position, quint8 *length);

// Replaces the escape from by the letter to (the first occurrences before limit,
// or all with limit -1) and pads the closing parenthesis of each string that held
// one, so that every position after the string stays the file's byte offset.
QString ReplaceCharInText(const QString &text, const QString &from, const QString &to, int limit);

// Size of the file at path (0 when there is none), as a header's 32-bit field.
quint32 FileSize(const QString &path);

}  // namespace PdfFieldTable
