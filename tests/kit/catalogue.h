// The interface catalogues of the source tree (resources/lang/*.ts), read for
// tests that load the built translations and need to know what they hold.
#pragma once

#include <QList>
#include <QString>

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
};

// The catalogue behind a built-in translation resource (":/Lang/VexloManager_xx.qm"),
// read from the source tree named by VEXLO_SOURCE_DIR.
Catalogue ReadCatalogue(const QString &resource);

}  // namespace TestKit
