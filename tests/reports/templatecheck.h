// Helpers of the logger-side template tests: translations from a table, loose
// text matching, and the independent field search with its simulated logger
// (templatesearch.py beside this file).
#pragma once

#include "app/cmainapp.h"
#include "app/startup.h"
#include "admin/cuseradmin.h"
#include "loggers/common/cloggerdriver.h"
#include "platform/clock.h"
#include "reports/pdfcheck.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

namespace TemplateCheck {

inline QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Timers stopped, English, Celsius, and the maker's site the certificate links go to.
inline void Prepare(CMainApp *app)
{
    app->m_timer->stop();
    app->m_timer1Sec->stop();
    app->m_settings.language = 3;
    app->m_settings.modeCelsius = true;
    app->m_serverAddress = QStringLiteral("https://www.vexlo.com");
}

// A template test's start: the clock at 1 June 2024 12:00 and the tools the
// checks run at hand.
inline void Begin(const QStringList &tools = {QStringLiteral("pdfinfo"), QStringLiteral("pdftotext"),
                                              QStringLiteral("pdffonts"), QStringLiteral("qpdf"),
                                              QStringLiteral("python3")})
{
    Clock::SetNow(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    for (const QString &tool : tools)
        QVERIFY2(PdfCheck::HaveTool(tool), qPrintable(tool));
}

// An application prepared for a template and a logger with a family's driver
// attached.
template <class Driver>
struct DriverTemplate {
    QObject window;
    CMainApp app{&window};
    loggerStruct logger;
    std::shared_ptr<Driver> driver;

    DriverTemplate()
    {
        Prepare(&app);
        driver = std::make_shared<Driver>(&app);
        CLoggerDriver::Attach(&logger, driver);
    }
    // A recording of days at the header's interval (bytes 12-15) for every
    // channel of the logger: the stop delay (bytes 20-23) in samples of all
    // channels. A header without an interval keeps its stop delay.
    void RecordFor(int days)
    {
        QByteArray &h = driver->Vexlo;
        const quint32 interval = quint32(quint8(h.at(12))) | quint32(quint8(h.at(13))) << 8
                                 | quint32(quint8(h.at(14))) << 16 | quint32(quint8(h.at(15))) << 24;
        if (interval == 0)
            return;
        const quint32 samples = quint32(days) * 86400u / interval * quint32(qMax(1, logger.channelCount));
        for (int k = 0; k < 4; ++k)
            h[20 + k] = char((samples >> (8 * k)) & 0xFF);
    }
    // Without user administration, the curves in 127/0/127 and 0/180/0 at
    // width 2, the alarm lines red to blue at width 1.
    void UseDefaultColours()
    {
        settingStruct &s = app.m_settings;
        s.modeUAEnable = 0;
        s.curveLogPdfColor = QColor(127, 0, 127);
        s.curveLog2PdfColor = QColor(0, 180, 0);
        s.curveLogPdfWidth = s.curveLog2PdfWidth = 2;
        s.logPdfAlarmColorHH = QColor(255, 0, 0);
        s.logPdfAlarmColorH = QColor(255, 102, 102);
        s.logPdfAlarmColorL = QColor(102, 102, 255);
        s.logPdfAlarmColorLL = QColor(0, 0, 255);
        s.logPdfAlarmWidthHH = s.logPdfAlarmWidthH = s.logPdfAlarmWidthL = s.logPdfAlarmWidthLL = 1;
    }
    // The user jsmith with that name logged in.
    void LogIn(const QString &first = QStringLiteral("John"), const QString &last = QStringLiteral("Smith"))
    {
        userStruct user;
        user.userName = QStringLiteral("jsmith");
        user.firstName = first;
        user.lastName = last;
        app.m_userAdmin->m_users << user;
        app.m_userAdmin->SetLoggedUser(int(app.m_userAdmin->m_users.size()) - 1);
    }
};

// The test translations of the two-page templates: French labels with é
// (which the search undoes), ç (escaped and not undone) and one sharing its
// string with a placeholder; Chinese and Japanese labels of the code tables.
inline QHash<QString, QString> French()
{
    return {{"Trip Duration:", "Durée du voyage:"},
            {"Minimum Temperature:", "Température minimale:"},
            {"Maximum Humidity:", "Humidité maximale:"},
            {"Battery:", "Façon pile:"},
            {"File Created at:", "Fichier créé le:"},
            {"Temp. Unit:", "Unité temp.:"}};
}

inline QHash<QString, QString> Chinese()
{
    return {{"Total Records:", "總錄總數:"}, {"Battery:", "電量:"}, {"Status:", "狀態:"},
            {"Device Name:", "設備名稱:"}, {"Summary / Statistics", "總結/統計"}, {"EH", "很高"},
            {"File Created at:", "文件被建於:"}, {"Description:", "描述:"}};
}

inline QHash<QString, QString> Japanese()
{
    return {{"Total Records:", "トータルレコード:"}, {"Battery:", "バッテリー:"}, {"Device Name:", "装置名:"}};
}

// The table of a language: 4 French, 0 Chinese, else Japanese.
inline QHash<QString, QString> Translations(int language)
{
    return language == 4 ? French() : language == 0 ? Chinese() : Japanese();
}

// The shown texts in the order of the content stream, cells of a row on one line.
inline QString RawText(const QString &path)
{
    return QString::fromUtf8(
        PdfCheck::Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")}));
}

// The interface language with its code tables (0 Chinese, 9 Japanese) and its
// shipped translation (none for English) loaded into translator and installed.
// Empty, or the resource that did not load (then nothing is installed).
inline QString UseShippedLanguage(CMainApp *app, int language, QTranslator *translator)
{
    app->m_settings.language = language;
    if (language == 0)
        app->InitChineseCodes();
    if (language == 9)
        app->InitJapaneseCodes();
    const QString resource = LanguageResource(language);
    if (!resource.isEmpty() && !translator->load(resource))
        return resource;
    QCoreApplication::installTranslator(translator);
    return QString();
}

// The row's "links" (paths on the maker's site) among the link annotations of
// the PDF at path; with none, no link to the site's documents.
inline void CheckRowLinks(const QString &path)
{
    const QByteArray json = PdfCheck::Run(QStringLiteral("qpdf"), {QStringLiteral("--json"), path});
    QFETCH(QStringList, links);
    for (const QString &link : links)
        QVERIFY2(json.contains("https://www.vexlo.com" + link.toLatin1()), qPrintable(link));
    if (links.isEmpty())
        QVERIFY(!json.contains("/Vexlo/"));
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

// Runs write with the application in the given language: the Chinese or
// Japanese code table loaded, table installed as the translation. Then, when
// write returned no error, after, still in that language. write's error.
inline QString InLanguage(CMainApp *app, int language, const QHash<QString, QString> &table,
                          const std::function<QString()> &write, const std::function<void()> &after = {})
{
    app->m_settings.language = language;
    if (language == 0)
        app->InitChineseCodes();
    if (language == 9)
        app->InitJapaneseCodes();
    TableTranslator translator(table);
    QCoreApplication::installTranslator(&translator);
    const QString error = write();
    if (error.isEmpty() && after)
        after();
    QCoreApplication::removeTranslator(&translator);
    return error;
}

// The wanted text with any run of blanks matching any run of blanks: pdftotext
// spaces the cells by their places.
inline bool ShowsLoosely(const QString &text, const QString &wanted)
{
    QString pattern;
    for (const QString &word : wanted.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        pattern += (pattern.isEmpty() ? QString() : QStringLiteral("\\s+")) + QRegularExpression::escape(word);
    return QRegularExpression(pattern).match(text).hasMatch();
}

// Each wanted text shown (blanks loosely), no unwanted one.
inline void CheckShown(const QString &text, const QStringList &shown, const QStringList &absent)
{
    for (const QString &wanted : shown)
        QVERIFY2(ShowsLoosely(text, wanted), qPrintable(wanted + QStringLiteral("\n") + text));
    for (const QString &unwanted : absent)
        QVERIFY2(!text.contains(unwanted), qPrintable(unwanted));
}

// The row's "shown" texts in text (blanks loosely), none of its "absent" ones.
inline void CheckRowShown(const QString &text)
{
    QFETCH(QStringList, shown);
    QFETCH(QStringList, absent);
    CheckShown(text, shown, absent);
}

// True when qpdf finds nothing wrong with the file.
inline bool QpdfClean(const QString &path)
{
    int code = -1;
    PdfCheck::Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &code);
    return code == 0;
}

// Empty when the file's fonts are the three single-byte fonts of a template
// (Courier-Bold, Courier, Times-Italic, Type 1 in WinAnsi), else pdffonts' list.
inline QString TemplateFontProblem(const QString &path)
{
    const QString fonts = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdffonts"), {path}));
    for (const char *font : {"Courier-Bold ", "Courier ", "Times-Italic "}) {
        const QRegularExpression row(QString::fromLatin1(font) + QStringLiteral("\\s+Type 1\\s+WinAnsi"));
        if (!row.match(fonts).hasMatch())
            return fonts;
    }
    return fonts.count(QStringLiteral("WinAnsi")) == 3 ? QString() : fonts;
}

// One US Letter landscape page in the three single-byte fonts of a template.
inline void CheckPage(const QString &path)
{
    QCOMPARE(PdfCheck::PageCount(path), 1);
    QCOMPARE(PdfCheck::PageSize(path), QStringLiteral("792 x 612"));
    const QString fonts = TemplateFontProblem(path);
    QVERIFY2(fonts.isEmpty(), qPrintable(fonts));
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

// The independent search and the simulated logger over a template of one or
// two pages of a multi-use family ("q4LcdMu", "q4Mu"): per page its labels in
// search order, its snippets and how many value marks it draws; hex: every
// text a hexadecimal string. Empty when every check holds, else the report.
inline QString SearchPages(const QString &path, const QString &family, const QList<QStringList> &labels,
                           const QList<QStringList> &snippets, const QList<int> &valueMarks, bool hex)
{
    QJsonArray pages;
    for (int p = 0; p < labels.size(); ++p) {
        QJsonObject page;
        page.insert(QStringLiteral("labels"), QJsonArray::fromStringList(labels.at(p)));
        page.insert(QStringLiteral("snippets"), QJsonArray::fromStringList(snippets.value(p)));
        page.insert(QStringLiteral("valueMarks"), valueMarks.value(p, 13));
        pages.append(page);
    }
    QJsonObject keys;
    keys.insert(QStringLiteral("family"), family);
    keys.insert(QStringLiteral("hex"), hex);
    keys.insert(QStringLiteral("pages"), pages);
    const QString keysPath = path + QStringLiteral(".json");
    QFile file(keysPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(keys).toJson()) <= 0)
        return QStringLiteral("cannot write the keys");
    file.close();
    const QString script = qEnvironmentVariable("VEXLO_SOURCE_DIR") + QStringLiteral("/tests/reports/templatesearch.py");
    int code = -1;
    const QByteArray out = PdfCheck::Run(QStringLiteral("python3"),
                                         {script, path, keysPath, path + QStringLiteral(".filled.pdf")}, &code);
    return code == 0 ? QString() : QString::fromUtf8(out);
}

// The header's q4Mu field tables (bytes 352 to 755, 404 bytes) the independent
// search gives for the template at path: header is the 784 header bytes before
// the search, labels the drawn label by English source (or "hex:" and its
// codes), keys the six graph keys. Empty with the script's report in *error
// when a check fails.
inline QByteArray Q4MuTables(const QString &path, const QByteArray &header, const QHash<QString, QString> &labels,
                             const QStringList &keys, bool hex, QString *error)
{
    QJsonObject drawn;
    for (auto it = labels.begin(); it != labels.end(); ++it)
        drawn.insert(it.key(), it.value());
    QJsonObject input;
    input.insert(QStringLiteral("family"), QStringLiteral("q4Mu"));
    input.insert(QStringLiteral("hex"), hex);
    input.insert(QStringLiteral("header"), QString::fromLatin1(header.toHex()));
    input.insert(QStringLiteral("labels"), drawn);
    input.insert(QStringLiteral("keys"), QJsonArray::fromStringList(keys));
    const QString keysPath = path + QStringLiteral(".json");
    QFile file(keysPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(input).toJson()) <= 0) {
        *error = QStringLiteral("cannot write the keys");
        return QByteArray();
    }
    file.close();
    const QString script = qEnvironmentVariable("VEXLO_SOURCE_DIR") + QStringLiteral("/tests/reports/templatesearch.py");
    int code = -1;
    const QByteArray out = PdfCheck::Run(QStringLiteral("python3"),
                                         {script, path, keysPath, path + QStringLiteral(".filled.pdf")}, &code);
    const QByteArray table = QByteArray::fromHex(
        QJsonDocument::fromJson(out.trimmed().split('\n').last()).object().value(QStringLiteral("table")).toString().toLatin1());
    if (code != 0 || table.size() != 404) {
        *error = QString::fromUtf8(out);
        return QByteArray();
    }
    return table;
}

// Search with the snippets the driver kept from the template it drew.
template <class Driver>
QString Contract(const QString &pdfPath, const QStringList &labels, const Driver &driver, int curves)
{
    return Search(pdfPath, labels, {driver.m_curveSnippet, driver.m_histBarSnippet, driver.m_bookmarkSnippet},
                  curves);
}

}  // namespace TemplateCheck
