// What the logger-side PDF that Configure writes onto a plugged logger states,
// read back from the volume next to the header read back: the values the logger
// was configured with, whatever its memory held before the run.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "familyconfigure.h"
#include "familyrows.h"
#include "../reports/pdfcheck.h"

#include "loggers/common/headerencode.h"
#include "loggers/common/headertext.h"
#include "loggers/common/tabfill.h"
#include "reports/templates/templaterows.h"

#include <QDateTimeEdit>

using namespace WindowFixture;
using namespace FamilyConfigure;

namespace {

qint16 S16(const QByteArray &b, int at) { return qint16(U16(b, at)); }

// The cell shown after the label cell on the first page, as the page shows
// it (the template's fonts are single-byte WinAnsi).
QString ValueAfter(const QByteArray &pdf, const QString &label)
{
    const QList<QByteArray> shown = PdfCheck::ShownTexts(pdf);
    for (qsizetype i = 0; i + 1 < shown.size(); ++i)
        if (QString::fromLatin1(shown.at(i)).trimmed() == label)
            return QString::fromLatin1(shown.at(i + 1)).trimmed();
    return QString();
}

}  // namespace

class TestTemplateStates : public QObject, private FamilyWindow
{
    Q_OBJECT

public:
    TestTemplateStates() : FamilyWindow(FamilyRows::RowOf(QStringLiteral("q4Lcd")).family) {}

private:
    // The family's logger holding image plugged and configured by the
    // Configure button with the program's own template; the header and the
    // text of the PDF read back from the volume.
    // typed: a recording duration typed on the tab first, in seconds (0: none).
    void Configure(const QString &family, const QByteArray &image, QByteArray *header, QByteArray *pdf,
                   qint64 typed = 0)
    {
        m_family = FamilyRows::RowOf(family).family;
        Init();
        // The configuration box shows the measuring range without user administration.
        App()->m_settings.modeUAEnable = 0;
        PlugToConfigure(image);
        if (QTest::currentTestFailed())
            return;
        if (typed > 0)
            TabFill::ShowRecordingDuration(Ui()->m_dateTimeEditConfStopDelay, typed);
        SetLoggerTemplateBuilder({});
        m_window->ConfigureLogger(true);
        QVERIFY2(FailureText().isEmpty(), qPrintable(FailureText()));
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: ") + m_family.serial);
        *header = m_volume->Read(m_family.memory).left(m_family.headerSize);
        *pdf = m_volume->Read(m_family.Pdf());
    }

private slots:
    void init() {}
    void cleanup() { Cleanup(); }

    // A memory holding another measuring range than the one Configure gives
    // the logger: erased, without width, of another logger.
    void measuringRange_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        for (const char *family : {"q4Lcd", "uTote", "q4Mu", "q4LcdMu"}) {
            QTest::addRow("%s, -40 to 80", family) << QString::fromLatin1(family) << -40 << 80;
            QTest::addRow("%s, erased", family) << QString::fromLatin1(family) << -1 << -1;
            QTest::addRow("%s, 0 to 0", family) << QString::fromLatin1(family) << 0 << 0;
            QTest::addRow("%s, -20 to 60", family) << QString::fromLatin1(family) << -20 << 60;
        }
    }
    void measuringRange()
    {
        QFETCH(QString, family);
        QFETCH(int, low);
        QFETCH(int, high);
        const int at = FamilyRows::RowOf(family).ranges.first();
        QByteArray image = FamilyRows::RowOf(family).family.image;
        image = FamilyRows::WithWord(FamilyRows::WithWord(image, at, quint16(low)), at + 2, quint16(high));
        QByteArray header;
        QByteArray pdf;
        Configure(family, image, &header, &pdf);
        if (QTest::currentTestFailed())
            return;
        const QString configured = TemplateRows::RangeText(S16(header, at), S16(header, at + 2), true);
        const int origin = family == QLatin1String("uTote") ? 602 : family == QLatin1String("q4Mu") ? 358 : 316;
        qInfo().noquote() << QStringLiteral("RANGE | %1 | memory %2 to %3 | configured %4 | PDF %5 | plot bottom %6")
                                 .arg(family).arg(low).arg(high)
                                 .arg(configured, ValueAfter(pdf, QStringLiteral("Temp. Range:")))
                                 .arg(U16(header, origin));
        QCOMPARE(ValueAfter(pdf, QStringLiteral("Temp. Range:")), configured);
        // The plot's bottom the logger draws its curve from (the curve's first
        // point less the plot height): 92 on every template's page.
        QCOMPARE(U16(header, origin), 92);
    }

    // A logger without a trip count prints its configured recording duration:
    // the whole intervals the logger records, not the duration typed when it
    // holds a part of an interval.
    void configuredDuration_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<quint32>("interval");
        QTest::addColumn<qint64>("typed");
        for (const char *family : {"q4Lcd", "q4Mu", "q4LcdMu"}) {
            QTest::addRow("%s, 2 d 6 h every 7 min", family) << QString::fromLatin1(family) << 420u << qint64(194400);
            QTest::addRow("%s, 1 d every 1 min", family) << QString::fromLatin1(family) << 60u << qint64(86400);
        }
    }
    void configuredDuration()
    {
        QFETCH(QString, family);
        QFETCH(quint32, interval);
        QFETCH(qint64, typed);
        const FamilyRows::FamilyRow row = FamilyRows::RowOf(family);
        const QByteArray image = FamilyRows::WithWord(FamilyRows::WithLong(row.family.image, 12, interval), 6, 0xFFFF);
        QByteArray header;
        QByteArray pdf;
        Configure(family, image, &header, &pdf, typed);
        if (QTest::currentTestFailed())
            return;
        const qint64 seconds = HeaderEncode::CountSeconds(U32(header, 20), U32(header, 12), row.channels);
        const QString configured = HeaderText::StopDelayText(seconds, App()->m_settings.language);
        qInfo().noquote() << QStringLiteral("DURATION | %1 | typed %2 s | configured %3 s (%4) | PDF %5")
                                 .arg(family).arg(typed).arg(seconds)
                                 .arg(configured, ValueAfter(pdf, QStringLiteral("Conf. Trip Dur.:")));
        QCOMPARE(ValueAfter(pdf, QStringLiteral("Conf. Trip Dur.:")), configured);
    }
};

VEXLO_TEST_MAIN(TestTemplateStates)
#include "tst_templatestates.moc"
