/*
 * Parses a translation source (.ts) file in one forward pass into a list of entries, and looks
 * such entries up in a translator. The reader loop carries the current context from message to
 * message, fills one entry as its child elements arrive, and appends it when the message closes.
 * Whether an entry counts as finished is settled only then, and the unfinished count and its note
 * rest on that flag. Failures to open or parse are reported in the result's error field.
 */
#include "kit/catalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>
#include <QXmlStreamReader>

namespace TestKit {

namespace {

// The text of the current element; lupdate writes a control character such as
// a carriage return as <byte value="xd"/>.
QString ReadText(QXmlStreamReader &xml)
{
    // The reader must stand on the element's start tag. Its matching end tag is consumed here, so
    // the caller's loop never sees it; broken or cut-off input ends the loop with the text so far.
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("byte")) {
                // "xd" drops its x and is read as hexadecimal, giving 13; a plain "13" is read as
                // decimal and gives the same character.
                QString value = xml.attributes().value(QLatin1String("value")).toString();
                const bool hex = value.startsWith(QLatin1Char('x'));
                text += QChar(value.mid(hex ? 1 : 0).toUInt(nullptr, hex ? 16 : 10));
            }
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

}  // namespace

int Catalogue::Unfinished() const
{
    int count = 0;
    for (const CatalogueText &text : texts)
        count += text.finished ? 0 : 1;
    return count;
}

QString Catalogue::UnfinishedNote() const
{
    const int unfinished = Unfinished();
    return unfinished ? QStringLiteral("%1 still has %2 unfinished entries").arg(path).arg(unfinished) : QString();
}

QString Translate(const CatalogueText &text, const QTranslator *translator)
{
    const QByteArray context = text.context.toUtf8();
    const QByteArray source = text.source.toUtf8();
    const QByteArray comment = text.comment.toUtf8();
    const char *disambiguation = comment.isEmpty() ? nullptr : comment.constData();
    if (translator)
        return translator->translate(context.constData(), source.constData(), disambiguation);
    // Unlike a single translator, this falls back to the source text when no installed translator
    // has the entry.
    return QCoreApplication::translate(context.constData(), source.constData(), disambiguation);
}

Catalogue ReadCatalogue(const QString &resource)
{
    Catalogue catalogue;
    // ":/Lang/VexloManager_xx.qm" becomes "VexloManager_xx.ts" under resources/lang.
    catalogue.path = qEnvironmentVariable("VEXLO_SOURCE_DIR") + QStringLiteral("/resources/lang/")
                     + QFileInfo(resource).completeBaseName() + QStringLiteral(".ts");
    QFile file(catalogue.path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    CatalogueText text;
    bool filled = true;
    while (!xml.atEnd()) {
        xml.readNext();
        // A view into the reader's data: ReadText moves the reader on, so no branch may use the
        // name after calling it.
        const QStringView name = xml.name();
        if (xml.isStartElement()) {
            if (name == QLatin1String("TS")) {
                catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name")) {
                context = ReadText(xml);
            } else if (name == QLatin1String("message")) {
                text = CatalogueText();
                text.context = context;
                text.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                filled = true;
            } else if (name == QLatin1String("source")) {
                text.source = ReadText(xml);
            } else if (name == QLatin1String("comment")) {
                text.comment = ReadText(xml);
            } else if (name == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                text.finished = type.isEmpty();
                // Only the entry's copy is cleared, which makes the end of the message skip it;
                // later messages still get the context.
                if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
                    text.context.clear();  // not in the built translation
                // Reading a plural's text here would swallow its numerusform children before the
                // loop reaches them.
                if (!text.numerus)
                    text.translation = ReadText(xml);
            } else if (name == QLatin1String("numerusform")) {
                const QString form = ReadText(xml);
                if (text.translation.isEmpty())
                    text.translation = form;
                // One empty form is enough to leave the plural unfinished: "a" followed by ""
                // keeps "a" as translation but clears the flag.
                filled = filled && !form.isEmpty();
            }
        } else if (xml.isEndElement() && name == QLatin1String("message") && !text.context.isEmpty()) {
            // An empty translation counts as unfinished even when the file does not mark it so.
            text.finished = text.finished && filled && !text.translation.isEmpty();
            catalogue.texts << text;
        }
    }
    // Entries completed before the parse error stay in the list, so callers need to check the
    // error.
    if (xml.hasError())
        catalogue.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return catalogue;
}

}  // namespace TestKit
