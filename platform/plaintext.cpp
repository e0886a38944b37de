/*
 * Applies the toolkit's own guess at rich text to decide which labels and tool tips must be forced
 * to show literal characters.
 */
#include "platform/plaintext.h"

#include <QLabel>
#include <QTextDocument>

namespace PlainText {

void KeepLabelsPlain(QWidget *form)
{
    const QList<QLabel *> labels = form->findChildren<QLabel *>();
    // Fixing the format now keeps markup in a later text literal too.
    for (QLabel *label : labels)
        if (label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text()))
            label->setTextFormat(Qt::PlainText);
}

QString ToolTip(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

}  // namespace PlainText
