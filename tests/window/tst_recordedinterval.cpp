// A sampling interval typed on the configuration tab of a logger that holds
// readings is the next recording's: the full report of those readings states
// the interval they were taken at, the tab keeps the typed one, and Configure
// writes it to the logger.
#include "kit/fakevolume.h"
#include "kit/testmain.h"
#include "loggers/familyimages.h"
#include "reports/pdfcheck.h"

#include "ui_mainwindow.h"
#include "window/configurebench.h"
#include "window/windowfixture.h"

#include "loggers/common/loggerclock.h"
#include "platform/clock.h"

#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace WindowFixture;

namespace {
constexpr int kReadings = 20;
constexpr int kTypedInterval = 600;
}  // namespace

class TestRecordedInterval : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }

    // The interval the user types for the next recording, as the editor
    // hands it over.
    void TypeInterval(int seconds)
    {
        QDateTimeEdit *editor = m_window->ui->m_dateTimeEditConfInterval;
        editor->setDateTime(LoggerClock::Sec2TimeControl(seconds));
        emit editor->editingFinished();
        Pump();
    }

    QString OnlyFile(const QString &pattern) const
    {
        const QStringList files = QDir(TestKit::Home()).entryList({pattern}, QDir::Files);
        return files.size() == 1 ? TestKit::Home() + QLatin1Char('/') + files.first() : QString();
    }

private slots:
    void initTestCase() { FixReportClock(); }
    void cleanupTestCase() { Clock::Reset(); }
    void init()
    {
        TestKit::Prompts().Clear();
        m_window = MakeWindow();
        App()->m_settings.HomePath = TestKit::Home();
        App()->m_settings.subFolder = 0;
        App()->m_settings.pdfstatus = 0;
        QDir home(TestKit::Home());
        for (const QString &name : home.entryList({QStringLiteral("*.vxl"), QStringLiteral("*.pdf")}, QDir::Files))
            home.remove(name);
    }
    void cleanup() { m_window.reset(); }

    // The report of those readings after a new interval was typed, each way it
    // is written: it states the rate they were taken at and the durations that
    // rate gives them, and the tab keeps the typed interval.
    void reportStatesTheRecordedInterval_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("Save PDF") << "pdf" << "*.pdf";
        QTest::newRow("Save As, PDF") << "saveAsPdf" << "chosen.pdf";
        QTest::newRow("automatic saving") << "automation" << "*.pdf";
    }
    void reportStatesTheRecordedInterval()
    {
        QFETCH(QString, way);
        QFETCH(QString, pattern);
        FakeVolumes volumes;
        QVERIFY(volumes.Plug(QStringLiteral("q4Lcd"))
                    .Write(QStringLiteral("LOG00001.VXL"), FamilyImages::Recording(LoggerType::q4Lcd, kReadings, 2000)));
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        Pump();
        if (App()->m_selectedLoggers.isEmpty())
            App()->m_selectedLoggers << 0;
        TypeInterval(kTypedInterval);
        const QString home = TestKit::Home() + QLatin1Char('/');
        if (way == QLatin1String("pdf")) {
            m_window->ui->m_actionSavePdfFile->trigger();
        } else if (way.startsWith(QLatin1String("saveAs"))) {
            TestKit::Prompts().AnswerFile(home + pattern);
            m_window->ui->m_actionSave_As->trigger();
        } else {
            App()->m_settings.automtion = Automation::SavePdf;
            App()->SaveFileAutomation();
        }
        const QString written = OnlyFile(pattern);
        QVERIFY2(!written.isEmpty(), qPrintable(QDir(TestKit::Home()).entryList(QDir::Files).join(QLatin1Char(' '))));
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The tab keeps what was typed for the next recording.
        QCOMPARE(LoggerClock::DateTimeControl2Sec(m_window->ui->m_dateTimeEditConfInterval->dateTime()),
                 kTypedInterval);
        // 20 readings a minute apart: 19 minutes, all inside the limits.
        const QList<QByteArray> shown = PdfCheck::ShownTexts(bytes);
        const QList<QPair<QByteArray, QByteArray>> rows{{"Sampling Rate:", "00:01:00"},
                                                        {"Trip Duration:", "00:19:00"},
                                                        {"Time within Spec:", "00:19:00"}};
        for (const auto &[label, value] : rows) {
            const qsizetype at = shown.indexOf(label);
            QVERIFY2(at >= 0, label.constData());
            QCOMPARE(shown.value(at + 1), value);
        }
    }

    // Configure of that logger writes the typed interval: the next recording's.
    void configureWritesTheTypedInterval()
    {
        std::unique_ptr<MainWindow> window;
        std::unique_ptr<QTemporaryDir> home;
        std::unique_ptr<ConfigureBench::Plug> plug;
        ConfigureBench::OpenBench(window, home, plug, QDateTime(QDate(2026, 12, 12), QTime(12, 0, 0), Qt::UTC));
        m_window.swap(window);
        QVERIFY(ConfigureBench::Detect(m_window.get(), plug->volume));
        QVERIFY(App()->m_loggers.first().recordCount > 0);
        TypeInterval(kTypedInterval);
        m_window->ConfigureLogger(true);
        const QByteArray header = plug->volume.Read(QStringLiteral("LOG00001.VXL")).left(512);
        QCOMPARE(quint8(header.at(12)) | (quint8(header.at(13)) << 8), kTypedInterval);
        m_window.swap(window);
        FixReportClock();
    }
};

VEXLO_TEST_MAIN(TestRecordedInterval)
#include "tst_recordedinterval.moc"
