// Helpers of the logger-side template tests: translations from a table, loose
// text matching, and the independent field search with its simulated logger
// (templatesearch.py beside this file).
#pragma once

#include "reports/pdfcheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTranslator>

namespace TemplateCheck {

inline QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Translations of the report generator's context from a table.
class TableTranslator : public QTranslator
{
public:
    explicit TableTranslator(const QHash<QString, QString> &table) : m_table(table) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        return qstrcmp(context, "CPdf") == 0 ? m_table.value(QString::fromUtf8(source)) : QString();
    }

private:
    QHash<QString, QString> m_table;
};

// The wanted text with any run of blanks matching any run of blanks: pdftotext
// spaces the cells by their places.
inline bool ShowsLoosely(const QString &text, const QString &wanted)
{
    QString pattern;
    for (const QString &word : wanted.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        pattern += (pattern.isEmpty() ? QString() : QStringLiteral("\\s+")) + QRegularExpression::escape(word);
    return QRegularExpression(pattern).match(text).hasMatch();
}

// Runs the independent search and the simulated logger on the template at
// pdfPath with the labels in search order, the curve, histogram-bar and bookmark
// snippets, and the number of curves that start with the curve snippet. Empty
// when every check holds, else the script's report.
inline QString Search(const QString &pdfPath, const QStringList &labels, const QStringList &snippets, int curves)
{
    QJsonObject keys;
    keys.insert(QStringLiteral("labels"), QJsonArray::fromStringList(labels));
    keys.insert(QStringLiteral("snippets"), QJsonArray::fromStringList(snippets));
    keys.insert(QStringLiteral("curves"), curves);
    const QString keysPath = pdfPath + QStringLiteral(".json");
    QFile file(keysPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(keys).toJson()) <= 0)
        return QStringLiteral("cannot write the keys");
    file.close();
    // Beside this file; the compiler names it relative to the build folder.
    const QString source = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."))
                               .absoluteFilePath(QString::fromUtf8(__FILE__));
    const QString script = QFileInfo(source).absolutePath() + QStringLiteral("/templatesearch.py");
    if (!QFileInfo::exists(script))
        return QStringLiteral("no ") + script;
    int code = -1;
    const QByteArray out = PdfCheck::Run(
        QStringLiteral("python3"), {script, pdfPath, keysPath, pdfPath + QStringLiteral(".filled.pdf")}, &code);
    return code == 0 ? QString() : QString::fromUtf8(out);
}

}  // namespace TemplateCheck
