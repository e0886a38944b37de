// A logger configured with one interface language and read back with another:
// the interval, start delay and recording duration typed in the first
// language's editor formats come back as the same values in the second, and the
// time the logger writes into the template drawn in the first language is read
// as the same read time.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "familyconfigure.h"
#include "../loggers/q4lcdmuimage.h"
#include "../loggers/q4muimage.h"

#include "app/startup.h"
#include "loggers/common/headerencode.h"
#include "loggers/common/loggerclock.h"
#include "loggers/q4mu/cq4mu.h"

#include <QDateTimeEdit>
#include <QTranslator>

using namespace WindowFixture;
using namespace FamilyConfigure;

namespace {

constexpr int kFrench = 4;
constexpr int kGerman = 2;

// What the user sets: a five-minute interval, a start delay of 1 day 02:30 and
// a recording of 12 days 03:00, each a whole number of intervals.
constexpr int kInterval = 300;
constexpr int kStartDelay = 86400 + 2 * 3600 + 30 * 60;
constexpr qint64 kDuration = 12 * 86400 + 3 * 3600;

// The time the logger writes into its template's creation field, read as its
// clock's fields.
const QByteArray kStamp("05/03/24 14:07:09");
const QDateTime kWhen(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);

struct familyRow {
    Family family;
    int createdAtPos;  // header offsets of the creation field's entry
    int createdAtLen;
};

familyRow Q4Lcd()
{
    return {{QStringLiteral("q4Lcd"), QStringLiteral("LOG00001.VXL"), QStringLiteral("XQ8A0001"),
             ConfigureBench::MemoryImage(), q4LcdHeader::Size, q4LcdHeader::pdfSize, SaveWith<Cq4Lcd>(Q4LcdImage::Load),
             [](const QDateTime &) { return QByteArray(); }},
            q4LcdHeader::createdAtPos, q4LcdHeader::createdAtLen};
}

familyRow Q4LcdMu()
{
    return {{QStringLiteral("q4LcdMu"), QStringLiteral("XJ9A1234.VXL"), QStringLiteral("XJ9A1234"),
             Q4LcdMuImage::HumidityHeader({}), 1024, q4LcdMuHeader::pdfSize, SaveWith<Cq4LcdMu>(Q4LcdMuImage::Load),
             [](const QDateTime &) { return QByteArray(); }},
            q4LcdMuHeader::createdAtPos, q4LcdMuHeader::createdAtLen};
}

familyRow Q4Mu()
{
    return {{QStringLiteral("q4Mu"), QStringLiteral("LOG00001.VXL"), QStringLiteral("4M123456"),
             Q4MuImage::Header({}, Q4MuImage::TwoChannels, "q4MuH"), 784, q4MuHeader::pdfSize,
             SaveWith<Cq4Mu>(Q4MuImage::Load), [](const QDateTime &) { return QByteArray(); }},
            q4MuHeader::createdAtPos, q4MuHeader::createdAtLen};
}

// Types text into the editor's own field and presses Enter, as the user does.
void Type(QDateTimeEdit *editor, const QString &text)
{
    auto *field = editor->findChild<QLineEdit *>();
    QVERIFY(field);
    editor->setFocus();
    field->setText(text);
    QTest::keyClick(editor, Qt::Key_Enter);
}

}  // namespace

class TestLanguageRoundTrip : public QObject, private FamilyWindow
{
    Q_OBJECT

public:
    TestLanguageRoundTrip() : FamilyWindow(Q4Lcd().family) {}

private:
    QTranslator m_translator;
    bool m_installed = false;

    // The window of the language, its catalogue installed before the form is built.
    void OpenWindowIn(int language)
    {
        m_window.reset();
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
        m_installed = LoadTranslation(&m_translator, language) && QCoreApplication::installTranslator(&m_translator);
        QVERIFY(m_installed);
        Init();
        App()->m_settings.language = language;
    }

private slots:
    void cleanup()
    {
        Cleanup();
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
        m_installed = false;
    }

    // Each family that takes a recording duration, configured in one language
    // and read in the other.
    void configuredInOneReadInAnother_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("configuredIn");
        QTest::addColumn<int>("readIn");
        const struct {
            const char *name;
            int family;
        } families[] = {{"q4Lcd", LoggerType::q4Lcd}, {"q4LcdMu", LoggerType::q4LcdMu}, {"q4Mu", LoggerType::q4Mu}};
        for (const auto &f : families) {
            QTest::addRow("%s configured in French, read in German", f.name) << f.family << kFrench << kGerman;
            QTest::addRow("%s configured in German, read in French", f.name) << f.family << kGerman << kFrench;
        }
    }
    void configuredInOneReadInAnother()
    {
        QFETCH(int, family);
        QFETCH(int, configuredIn);
        QFETCH(int, readIn);
        const familyRow row = family == LoggerType::q4Lcd ? Q4Lcd() : family == LoggerType::q4LcdMu ? Q4LcdMu() : Q4Mu();
        m_family = row.family;

        // Configured: the values typed as the editors show them in this language.
        OpenWindowIn(configuredIn);
        Plug(m_family.image);
        if (QTest::currentTestFailed())
            return;
        QDateTimeEdit *interval = Ui()->m_dateTimeEditConfInterval;
        QDateTimeEdit *startDelay = Ui()->m_dateTimeEditConfStartDelay;
        QDateTimeEdit *duration = Ui()->m_dateTimeEditConfStopDelay;
        // French has an editor format of its own; German writes the form's
        // d, h, m and s.
        if (configuredIn == kFrench)
            QVERIFY2(duration->displayFormat() != QLatin1String("zzz'd' hh'h'mm'm'ss's'"),
                     qPrintable(duration->displayFormat()));
        Type(interval, LoggerClock::Sec2TimeControl(kInterval).toString(interval->displayFormat()));
        // A four-digit day field shows the days, not the year that holds them.
        QString startText = LoggerClock::Sec2TimeControl(kStartDelay).toString(startDelay->displayFormat());
        if (startDelay->displayFormat().startsWith(QLatin1String("yyyy'd'")))
            startText.replace(0, 4, QString::number(kStartDelay / 86400).rightJustified(4, QLatin1Char('0')));
        Type(startDelay, startText);
        const QDateTime durationValue(QDate(1900, 1, 1), QTime(3, 0, 0, int(kDuration / 86400)));
        Type(duration, durationValue.toString(duration->displayFormat()));
        QCOMPARE(LoggerClock::DateTimeControl2Sec(interval->dateTime()), kInterval);
        QCOMPARE(LoggerClock::DateTimeControl2Sec(startDelay->dateTime()), kStartDelay);
        QCOMPARE(HeaderEncode::StopDelaySeconds(duration->dateTime()), kDuration);
        m_window->ConfigureLogger(false);
        QCOMPARE(m_window->m_progressBar->format(),
                 MainWindow::tr("Ready, please disconnect logger: ") + m_family.serial);

        // The logger writes its time into the field the header recorded, in
        // the template drawn in this language.
        const QByteArray header = m_volume->Read(m_family.memory).left(m_family.headerSize);
        QByteArray pdf = m_volume->Read(m_family.Pdf());
        QVERIFY(!pdf.contains("File Created at:"));
        const int at = U16(header, row.createdAtPos);
        QCOMPARE(int(quint8(header.at(row.createdAtLen))), kStamp.size());
        QCOMPARE(pdf.mid(at, 2), QByteArray("xx"));
        pdf.replace(at, kStamp.size(), kStamp);
        QVERIFY(m_volume->Write(m_family.Pdf(), pdf));

        // Read in the other language: the same values and read time.
        OpenWindowIn(readIn);
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_currentLogger = 0;
        m_window->UpdateControls();
        QCOMPARE(Record().readTime, kWhen);
        QCOMPARE(LoggerClock::DateTimeControl2Sec(Ui()->m_dateTimeEditConfInterval->dateTime()), kInterval);
        QCOMPARE(LoggerClock::DateTimeControl2Sec(Ui()->m_dateTimeEditConfStartDelay->dateTime()), kStartDelay);
        QCOMPARE(HeaderEncode::StopDelaySeconds(Ui()->m_dateTimeEditConfStopDelay->dateTime()), kDuration);
    }
};

VEXLO_TEST_MAIN(TestLanguageRoundTrip)
#include "tst_languageroundtrip.moc"
