// The field table of a logger-side PDF: the logger fills in its own report by
// overwriting fixed-width placeholders of the template, and its header tells it,
// per field, the byte position of the placeholder in the PDF (16 bits) and its
// length (8 bits). The q4Lcd and uTote families search their templates alike;
// only where the table lies in the header and a few graph rules differ, and a
// family describes those with a tableLayout. A family whose template has more
// than one page, or whose texts are hexadecimal strings, puts its search
// together from the steps of a fieldSearch.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

class CAppHost;

namespace PdfFieldTable {

// A translated label and the header offsets of its position and length; the
// search for it starts where the 16-bit entry at offset after points (-1: at
// the start of the file).
struct labelSlot {
    QString label;
    int position;
    int length;
    int after = -1;
};

// A label's source text (translated in the context "CPdf") and its entries.
struct sourceSlot {
    const char *source;
    int position;
    int length;
    int after = -1;
};

// The slots with their labels as the template drew them, in the same order,
// leaving out the source skip (nullptr: none). codeTable: the template's texts
// are hexadecimal strings of the report's code table (the Chinese interface).
QList<labelSlot> SearchSlots(const sourceSlot *first, const sourceSlot *last, const char *skip = nullptr,
                             bool codeTable = false);

// How the template writes its texts: parenthesised strings, or, with the
// Chinese interface, hexadecimal strings ("<...>", two digits per byte) of the
// code bytes the report's code table gives a label, or of a text's own bytes.
struct textForm {
    bool hexadecimal = false;
    // The code bytes of a translated label, two upper-case digits each;
    // ">NoStr<" when the table has none.
    std::function<QString(const QString &)> labelCodes;
};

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

// Reads the template file at path, at most 64 KiB less one byte; false with
// the reason in *error (none there, too large, unreadable).
bool ReadTemplate(const QString &path, QByteArray *pdf, QString *error);

// Fills the table in *header from the template's bytes. A template the logger
// could not fill in (64 KiB or more, a field, snippet or alarm line missing)
// leaves *header as it was: false with the reason in *error.
bool Locate(const QByteArray &pdf, const tableLayout &layout, const snippets &graph, QByteArray *header,
            QString *error);

// Finds key and its placeholder in text from position from on, returns its
// position and length, and blanks them in text; false, writing nothing, when
// there is none. In a hexadecimal template the key is looked for as its code
// bytes, then as its own bytes, then as it stands; its length counts bytes (the
// field holds twice as many digits), and it is blanked with "20" digits.
bool ExtractPdfField(QString *text, const QString &key, quint16 *position, quint8 *length, int from = 0,
                     const textForm &form = textForm());

// The steps of a field search: a template's working text and the table being
// filled in a copy of a header. Each step stops at the first thing missing with
// the reason in Error(); the caller takes Table() only when every step succeeded,
// so a template the logger could not fill in leaves its header as it was.
class fieldSearch
{
public:
    explicit fieldSearch(const QByteArray &header, const textForm &form = textForm());

    // Reads the template at path into the working text: false when it cannot be
    // read or is too large for the table's 16-bit positions. The file is only read.
    bool Read(const QString &path, bool backslashAsDegree = false);
    // Takes the template's bytes as the working text: false when they are too
    // many for the table's 16-bit positions.
    bool Take(const QByteArray &pdf, bool backslashAsDegree = false);
    // The labelled fields, in the list's order.
    bool Labels(const QList<labelSlot> &labels);
    // HMax, HRange, GD0-GDC, GT0-GTC, GY0 to GY of gyMarks - 1, the colour marks
    // and ALR at the layout's entries; each searched from where the same mark's
    // entry of after points (nullptr: from the start).
    bool Marks(const tableLayout &layout, int gyMarks = 13, const tableLayout *after = nullptr);
    // The sample curve that starts with snippet, searched from from: it starts 4
    // characters after the snippet and ends 4 before its stroke operator; the
    // origin is the snippet's first point, its height less plotHeight. *found is
    // where the snippet lies.
    bool Curve(const QString &snippet, qsizetype from, int plotHeight, const tableLayout &layout,
               qsizetype *found = nullptr);
    // A curve whose snippet itself starts it and whose second channel's curve,
    // starting with the same snippet, ends it.
    bool CurveToSecond(const QString &snippet, const tableLayout &layout);
    // The first histogram bar: its width (the snippet's third item) 7 characters
    // after the snippet. *found is where the snippet lies.
    bool HistogramBar(const QString &snippet, qsizetype from, const tableLayout &layout, qsizetype *found = nullptr);
    // The first bookmark square: where the snippet lies, its length and its size
    // (the third item).
    bool Bookmark(const QString &snippet, qsizetype from, const tableLayout &layout, qsizetype *found = nullptr);
    // The four alarm lines, moved to the curve snippet's first point lowered by
    // 1 (HH) to 4 (LL) as "%3d %3d m": the first of each anywhere in the file.
    bool AlarmLines(const QString &curveSnippet, const tableLayout &layout);
    // The same, drawn in that order before the curve at curve: the last set
    // that starts at or after lowest.
    bool AlarmLinesBefore(const QString &curveSnippet, qsizetype lowest, qsizetype curve, const tableLayout &layout);
    // The same, HH first from from on, each level below from where the level
    // above it was found.
    bool AlarmLinesFrom(const QString &curveSnippet, qsizetype from, const tableLayout &layout);

    // The entries written so far.
    const QByteArray &Table() const { return m_table; }
    int Entry16(int offset) const;
    void Put16(int offset, int value);
    void Put8(int offset, int value);
    QString &Text() { return m_text; }
    QString Error() const { return m_error; }
    // Names the page whose entries the next steps find, for the error text.
    void SetPage(const QString &page) { m_page = page; }

private:
    bool Field(const QString &key, int positionOffset, int lengthOffset, int from);
    bool Missing(const QString &what);
    void PutCurve(const tableLayout &layout, qsizetype start, qsizetype end, int x, int y, int plotHeight);
    // Where a snippet lies from position from on, with its third item as a
    // number; -1 when it is empty, not there or its third item no number.
    qsizetype FindSnippet(const QString &snippet, qsizetype from, int *third) const;
    bool PutAlarmLine(int k, qsizetype line, const tableLayout &layout);
    // The "%3d %3d m" move of alarm line k (1 to 4) below the curve snippet's
    // first point; empty when the snippet holds no point.
    static QString AlarmLineMove(const QString &curveSnippet, int k);

    QString m_text;
    QByteArray m_table;
    textForm m_form;
    QString m_error;
    QString m_page;
};

// Replaces the escape from by the letter to (the first occurrences before limit,
// or all with limit -1) and pads the closing parenthesis of each string that held
// one, so that every position after the string stays the file's byte offset.
QString ReplaceCharInText(const QString &text, const QString &from, const QString &to, int limit);

// Size of the file at path (0 when there is none), as a header's 32-bit field.
quint32 FileSize(const QString &path);

// --- pages of a template drawn by the report engine (q4LcdMu, q4Mu) ---

// The labels of one page's table as the template drew them: a logger with
// unlimited trips (limitedTrips false) has no "Trips Remaining:", and with the
// Chinese interface (codeTable) the summary title stands in place of "File
// Created at:". A later page's entries lie step bytes after the first page's,
// and each is searched from where the first page's entry of the same field (or
// the slot's own after) points.
QList<labelSlot> PageSlots(const sourceSlot *first, const sourceSlot *last, int step, bool limitedTrips,
                           bool codeTable);

// The template's text form for the interface: with Chinese (chinese) every
// text is a hexadecimal string and a label the code bytes of the application's
// code table (none without an application).
textForm InterfaceForm(bool chinese, const CAppHost *app);

}  // namespace PdfFieldTable
