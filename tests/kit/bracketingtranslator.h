// A translator for tests of translation contexts: every text it is asked for
// comes back as "[context|source]", so a test sees which texts are looked up
// and in which context, and which are shown as written.
#pragma once

#include <QString>
#include <QTranslator>

class BracketingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return Bracketed(context, QString::fromUtf8(sourceText));
    }
    static QString Bracketed(const char *context, const QString &source)
    {
        return QStringLiteral("[%1|%2]").arg(QLatin1String(context), source);
    }
};
