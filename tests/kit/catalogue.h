// The interface catalogues of the source tree (resources/lang/*.ts), read for
// tests that load the built translations and need to know what they hold.
#pragma once

#include <QList>
#include <QString>

class QTranslator;

namespace TestKit {

struct CatalogueText {
    QString context;
    QString source;
    QString comment;      // the disambiguation lupdate keeps with the text
    QString translation;  // the first form of a plural text
    bool numerus = false;
    bool finished = false;
};

struct Catalogue {
    QString path;
    QString language;  // the catalogue's language attribute
    QList<CatalogueText> texts;
    QString error;     // why it could not be read; empty when read
    int Unfinished() const;
    // "<path> still has <n> unfinished entries", the reason a test of the built
    // translation waits for the catalogue; empty when it is finished.
    QString UnfinishedNote() const;
};

// The catalogue behind a built-in translation resource (":/Lang/VexloManager_xx.qm"),
// read from the source tree named by VEXLO_SOURCE_DIR.
Catalogue ReadCatalogue(const QString &resource);

// The text as translator gives it (as the installed translators give it when
// translator is null); a null text from a translator that lacks it.
QString Translate(const CatalogueText &text, const QTranslator *translator = nullptr);

}  // namespace TestKit
