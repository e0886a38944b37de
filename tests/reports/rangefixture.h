// What the q4Lcd and uTote report tests share about the report graph: a report
// range over readings of one a minute from 5 March 2024 10:00, its 13 time
// labels, the twelve shipped languages, the graph's date order and the
// summary's statistics cells of a recording without counted readings.
#pragma once

#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QTest>
#include <QTranslator>

namespace RangeFixture {

// 15:00 on the logger's clock, as the range editors hold it (a UTC
// date-time), six hours long; the value axis asked for is 15..17, which the
// report centres on 10..22 in steps of 1.
inline QDateTime Start() { return QDateTime(QDate(2024, 3, 5), QTime(15, 0), Qt::UTC); }

template <class Driver>
void SetRange(Driver *driver)
{
    // In the display unit, as the preferences give it.
    CLoggerDriver::reportRange range;
    range.manual = true;
    range.start = Start();
    range.end = Start().addSecs(6 * 3600);
    range.low = 15;
    range.high = 17;
    driver->SetReportRange(0, range);
}

// Divisions of 30 minutes from 15:00; the whole recording of 1200 readings
// would put its first division at 11:39:55.
inline void CheckRangeLabels(const QList<QByteArray> &shown)
{
    for (int j = 0; j <= 12; ++j) {
        const QByteArray label = Start().addSecs(1800 * j).toString(QStringLiteral("hh:mm:ss")).toLatin1();
        QVERIFY2(shown.contains(label), label.constData());
    }
    QVERIFY(!shown.contains("11:39:55"));
}

// Curve and bookmarks between the clip to the plot box (x 35) and its end.
inline void CheckClipped(const QByteArray &page, const QList<QByteArray> &inside)
{
    const qsizetype clip = page.indexOf("135 92 600 312 re\nW\nn\n");
    QVERIFY(clip > 0);
    const qsizetype restore = page.indexOf("\nQ\n", clip);
    for (const QByteArray &part : inside) {
        const qsizetype at = page.indexOf(part, clip);
        QVERIFY2(at > clip && at < restore, part.constData());
    }
}

// Rows "cn" ... "vn": the language and its catalogue (none for English).
inline void AddLanguageRows()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("qm");
    const char *const codes[12] = {"cn", "dk", "de", "", "fr", "nl", "it", "pl", "pt", "jp", "es", "vn"};
    for (int language = 0; language < 12; ++language)
        QTest::newRow(*codes[language] ? codes[language] : "en")
            << language
            << (*codes[language] ? QStringLiteral(":/Lang/VexloManager_%1.qm").arg(QLatin1String(codes[language]))
                                 : QString());
}

// A report of r written to path with the row's language and catalogue and the
// range set: its time labels are the range's, its dates in the language's
// order; a copy named after family and the row is kept for a look.
template <class Report>
void CheckRangeInLanguage(Report *r, const QString &path, const QString &family)
{
    QFETCH(int, language);
    QFETCH(QString, qm);
    QTranslator translator;
    if (!qm.isEmpty()) {
        QVERIFY(translator.load(qm));
        QCoreApplication::installTranslator(&translator);
    }
    r->app.m_settings.pdfstatus = 0x01;
    ReportFixture::SetLanguage(&r->app, language);
    SetRange(r->driver.get());
    const bool written = r->Write(path);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(written);
    ReportFixture::CheckTranslated(path, language);
    PdfCheck::KeepCopy(path, family + QStringLiteral("-range-") + QLatin1String(QTest::currentDataTag()));
    const QList<QByteArray> shown = PdfCheck::ShownTexts(ReportFixture::ReadAll(path));
    CheckRangeLabels(shown);
    QVERIFY(shown.contains(language == 9 ? QByteArray("24/03/05") : QByteArray("05/03/24")));
}

// The graph's date of 5 March 2024 in English and Japanese, and the order it
// must not have.
inline void AddDateRows()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("other");
    QTest::newRow("English") << 3 << QByteArray("05/03/24") << QByteArray("24/03/05");
    QTest::newRow("Japanese") << 9 << QByteArray("24/03/05") << QByteArray("05/03/24");
}

inline void CheckDates(const QList<QByteArray> &shown)
{
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, other);
    QVERIFY(shown.contains(date));
    QVERIFY(!shown.contains(other));
}

// Each empty cell prints nothing: its label is followed by the next one, and
// no start value of the alarm pass is printed.
inline void CheckNoStatistics(const QList<QByteArray> &shown)
{
    QCOMPARE(ReportFixture::CellAfter(shown, "Maximum Temperature:", 1), QByteArray("Status:"));
    QCOMPARE(ReportFixture::CellAfter(shown, "Minimum Temperature:", 1), QByteArray("Trip Duration:"));
    QCOMPARE(ReportFixture::CellAfter(shown, "Average Temperature:", 1), QByteArray("Time within Spec:"));
    for (const QByteArray &text : shown)
        QVERIFY2(!text.contains("100.00"), text.constData());
}

}  // namespace RangeFixture
