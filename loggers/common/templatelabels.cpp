// Texts of the logger-side templates: which translations a template can draw so
// that the field search finds them.
#include "loggers/common/templatelabels.h"

#include "shared/apphelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

// Decides, text by text, whether a template gets the translation or the English source, by which
// characters the PDF writer escapes and which of those escapes the field search undoes. Ordinary
// lookups go through the application's installed translators, while the every-language lookup asks
// a separate list of catalogues. That list is shared state: a replacement set earlier wins over
// the built-in files, which are loaded only when no replacement is in place.
constexpr char kContext[] = "CPdf";

// Characters the PDF writer prints as a backslash and three octal digits.
bool Escaped(char16_t c)
{
    // Everything above 0x7E counts, so accented and non-Latin letters are escaped too; a space
    // (0x20) is not.
    return c < 0x20 || c > 0x7E || c == u'\\' || c == u'%' || c == u'#' || c == u'/' || c == u'(' || c == u')'
           || c == u'<' || c == u'>' || c == u'[' || c == u']' || c == u'{' || c == u'}';
}

// The letters whose escapes the field search turns back into the letter.
bool UndoneBySearch(char16_t c)
{
    // The match is case-sensitive: é is found, É is not.
    static const QString letters = QStringLiteral("èéêàñøåæóúüáäöí");
    return letters.contains(QChar(c));
}

// Without an installed translation Qt returns the source text itself, so callers then get English.
QString Translate(const char *sourceText) { return QCoreApplication::translate(kContext, sourceText); }

// Every built-in catalogue, loaded on first use and kept for the process.
const QList<const QTranslator *> &BuiltInCatalogues()
{
    // Owns the translators behind the raw pointers in the list below, whose initializer fills it.
    static std::vector<std::unique_ptr<QTranslator>> owned;
    static const QList<const QTranslator *> catalogues = [] {
        QList<const QTranslator *> list;
        const QDir folder(QStringLiteral(":/Lang"));
        for (const QString &name : folder.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(folder.filePath(name))) {
                // The pointer is taken before the move, which would leave translator null; a
                // catalogue that fails to load is dropped.
                list << translator.get();
                owned.push_back(std::move(translator));
            }
        }
        return list;
    }();
    return catalogues;
}

QList<const QTranslator *> &ReplacedCatalogues()
{
    static QList<const QTranslator *> catalogues;
    return catalogues;
}

}  // namespace

namespace TemplateLabels {

// One escaped character that the search cannot undo rejects the whole translation: é may stay, but
// ß brings back the English text.
QString SearchLabel(const char *sourceText)
{
    const QString source = QString::fromUtf8(sourceText);
    const QString text = Translate(sourceText);
    const bool sharesPlaceholderString = source == QLatin1String("File Created at:");
    if (text.isEmpty())
        return source;
    for (const QChar c : text) {
        if (!Escaped(c.unicode()))
            continue;
        // For the shared string even an undoable letter such as é forces the source.
        if (sharesPlaceholderString || !UndoneBySearch(c.unicode()))
            return source;
    }
    return text;
}

QString DrawnText(const char *sourceText)
{
    const QString text = Translate(sourceText);
    return AppHelpers::IsLatin1(text) ? text : QString::fromUtf8(sourceText);
}

QString CodeTableLabel(const char *sourceText)
{
    return Translate(sourceText);
}

// The reverse of SearchLabel's rule: a letter the search would turn back, such as ü, forces the
// source, while ß may stay.
QString TextBeforePlaceholder(const char *sourceText)
{
    const QString text = DrawnText(sourceText);
    for (const QChar c : text)
        if (UndoneBySearch(c.unicode()))
            return QString::fromUtf8(sourceText);
    return text;
}

QByteArray AsWritten(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        // Characters beyond one byte become a plain question mark, which keeps the octal code
        // within three digits.
        const char16_t u = c.unicode() > 0xFF ? u'?' : c.unicode();
        // é is 233, written \351; an opening parenthesis is 40, octal 50, padded to \050.
        if (Escaped(u))
            bytes += QByteArray("\\") + QByteArray::number(int(u), 8).rightJustified(3, '0');
        else
            bytes += char(u);
    }
    return bytes;
}

QStringList InEveryLanguage(const char *sourceText)
{
    QStringList labels{QString::fromUtf8(sourceText), Translate(sourceText)};
    for (const QTranslator *catalogue : Catalogues())
        labels << catalogue->translate(kContext, sourceText);
    // A catalogue without the text yields a null string, which is removed here; the source stays
    // first in the list.
    labels.removeAll(QString());
    labels.removeDuplicates();
    return labels;
}

QList<const QTranslator *> Catalogues()
{
    return ReplacedCatalogues().isEmpty() ? BuiltInCatalogues() : ReplacedCatalogues();
}

// Only pointers are stored, so the caller keeps the translators alive while they are set; an empty
// list brings back the built-in ones.
void SetCatalogues(const QList<const QTranslator *> &catalogues)
{
    ReplacedCatalogues() = catalogues;
}

const QList<const char *> &Q4LcdSearchSources()
{
    // The macro only marks the strings for extraction and leaves them in English; its context must
    // match kContext for lookups to succeed.
    static const QList<const char *> sources = {
        QT_TRANSLATE_NOOP("CPdf", "Total Records:"),       QT_TRANSLATE_NOOP("CPdf", "Battery:"),
        QT_TRANSLATE_NOOP("CPdf", "EH:"),                  QT_TRANSLATE_NOOP("CPdf", "H:"),
        QT_TRANSLATE_NOOP("CPdf", "L:"),                   QT_TRANSLATE_NOOP("CPdf", "EL:"),
        QT_TRANSLATE_NOOP("CPdf", "Status:"),              QT_TRANSLATE_NOOP("CPdf", "Trip Number:"),
        QT_TRANSLATE_NOOP("CPdf", "Trips Remaining:"),     QT_TRANSLATE_NOOP("CPdf", "Maximum Temperature:"),
        QT_TRANSLATE_NOOP("CPdf", "Minimum Temperature:"), QT_TRANSLATE_NOOP("CPdf", "Average Temperature:"),
        QT_TRANSLATE_NOOP("CPdf", "Mean Kinetic Temp:"),   QT_TRANSLATE_NOOP("CPdf", "Active Bookmarks:"),
        QT_TRANSLATE_NOOP("CPdf", "Trip Duration:"),       QT_TRANSLATE_NOOP("CPdf", "Time within Spec:"),
        QT_TRANSLATE_NOOP("CPdf", "Started Time:"),        QT_TRANSLATE_NOOP("CPdf", "Stopped Time:"),
        QT_TRANSLATE_NOOP("CPdf", "Started by:"),          QT_TRANSLATE_NOOP("CPdf", "Stopped by:"),
        QT_TRANSLATE_NOOP("CPdf", "Memory Used:"),         QT_TRANSLATE_NOOP("CPdf", "File Created at:")};
    return sources;
}

const QList<const char *> &UToteSearchSources()
{
    // The q4Lcd's labels without the trip counters (printed values on a uTote),
    // then the sensor serial.
    static const QList<const char *> sources = [] {
        QList<const char *> list;
        // Compares contents, since equal literals need not share an address.
        for (const char *source : Q4LcdSearchSources())
            if (qstrcmp(source, "Trip Number:") != 0 && qstrcmp(source, "Trips Remaining:") != 0)
                list << source;
        list << QT_TRANSLATE_NOOP("CPdf", "Sensor Serial:");
        return list;
    }();
    return sources;
}

}  // namespace TemplateLabels
