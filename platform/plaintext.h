// Text from outside the program (file names, serials, descriptions, server
// replies, reasons naming a path) shown as the characters it holds: the
// toolkit guesses rich text from a leading tag and would render markup and
// links in it.
#pragma once

#include <QString>

class QWidget;

namespace PlainText {

// Every label of a form whose own text is not rich text shows plain text from
// now on. A label that shows a link sets rich text itself when it does.
void KeepLabelsPlain(QWidget *form);

// A tool tip that shows text literally: the toolkit renders a tip as rich text
// when it looks like markup, so such a text is escaped into a paragraph.
QString ToolTip(const QString &text);

}  // namespace PlainText
