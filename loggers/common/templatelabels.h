// Texts of the logger-side templates. A template is drawn in single-byte WinAnsi
// fonts in every interface language, and the configure command finds its fields
// by searching the file's text for the labels the template drew. Both sides take
// a label's text from here, so they always agree.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTranslator;

namespace TemplateLabels {

// A label the field search looks for ("Total Records:", "Battery:", "EH:", ...),
// as the template draws it and as the search must look for it: the translation
// in the report generator's context ("CPdf"), or the source text when the
// translation could not be found in the file: a character outside Latin-1, or a
// character the PDF writer escapes other than the accented letters whose escapes
// the search undoes (è é ê à ñ ø å æ ó ú ü á ä ö í). "File Created at:" shares
// its string with its placeholder, so there no escaped character is allowed.
QString SearchLabel(const char *sourceText);

// Any other template text: the translation when it is Latin-1, else the source
// text (never code bytes or "?").
QString DrawnText(const char *sourceText);

// A label of a template whose texts are hexadecimal strings of the report's
// code table (the Chinese interface): the translation as it stands, which the
// code table turns into the bytes drawn, whatever its characters.
QString CodeTableLabel(const char *sourceText);

// The text before a placeholder in the same string (the summary title): as
// DrawnText, but without the accented letters whose escapes the search undoes,
// because undoing them would move the placeholder inside its string.
QString TextBeforePlaceholder(const char *sourceText);

// A Latin-1 text as the PDF writer puts it into a string: every byte outside
// printable ASCII and every delimiter as a backslash and three octal digits.
QByteArray AsWritten(const QString &text);

// A label as the templates of every interface language draw it, for reading a
// logger configured in another language than the running one: the source text,
// the running interface's translation, then each catalogue's (context "CPdf"),
// without repeats or empty texts.
QStringList InEveryLanguage(const char *sourceText);

// The catalogues InEveryLanguage reads: every built-in translation (":/Lang"),
// loaded once. SetCatalogues puts others in their place (a test's own
// translators, which stay the caller's); an empty list brings the built-in
// ones back.
QList<const QTranslator *> Catalogues();
void SetCatalogues(const QList<const QTranslator *> &catalogues);

// Source texts of the q4Lcd template's searched labels, in the search's order
// ("Trips Remaining:" is searched only when the header's maximum trip count is
// not 0xFFFF).
const QList<const char *> &Q4LcdSearchSources();

// Source texts of the uTote template's searched labels, in the search's order.
const QList<const char *> &UToteSearchSources();

}  // namespace TemplateLabels
