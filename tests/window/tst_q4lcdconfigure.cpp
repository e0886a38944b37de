// Configuring a q4Lcd logger on a fake volume: template, header and clock written
// beside the memory file, read back and compared; the green and red end states.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "../loggers/q4lcdimage.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "platform/clock.h"
#include "ui/configuretemplate.h"

#include <QProgressBar>
#include <QTimer>

using namespace WindowFixture;

namespace {

const QString kCurve = QStringLiteral("150 400 m\n251 400 l\n");
const QString kBar = QStringLiteral("500 300 -60 10 re\n");
const QString kMark = QStringLiteral("200 300 10 10");

// A small template with every field the logger fills in.
QByteArray TemplateBytes()
{
    QByteArray t = "%PDF-1.4\n1 0 obj\n<< /Length 0 >>\nstream\n";
    for (int k = 1; k <= 6; ++k)
        t += "0.99 0.99 0.99" + QByteArray::number(k) + " rg\n";
    t += "BT\n";
    for (const char *label : {"Total Records:", "Battery:", "EH:", "H:", "L:", "EL:", "Status:", "Trip Number:",
                              "Trips Remaining:", "Maximum Temperature:", "Minimum Temperature:",
                              "Average Temperature:", "Mean Kinetic Temp:", "Active Bookmarks:", "Trip Duration:",
                              "Time within Spec:", "Started Time:", "Stopped Time:", "Started by:", "Stopped by:",
                              "Memory Used:", "File Created at:"})
        t += QByteArray("(") + label + ") Tj (xx005) Tj\n";
    for (const char *axis : {"GD", "GT"})
        for (int k = 0; k <= 0xC; ++k)
            t += QByteArray("(") + axis + QByteArray::number(k, 16).toUpper() + "xx008) Tj\n";
    for (int k = 0; k <= 0xC; ++k)
        t += "(GY" + QByteArray::number(k, 16).toUpper() + ") Tj\n";
    t += "(HMax.000011) Tj\n(HRange......00017) Tj\n(ALR05) Tj\nET\n";
    t += kCurve.toLatin1() + "260 410 l\nS\n";
    for (int k = 1; k <= 4; ++k)
        t += "150 " + QByteArray::number(400 - k) + " m 300 " + QByteArray::number(400 - k) + " l S\n";
    t += kBar.toLatin1() + kMark.toLatin1() + " re f\nendstream\nendobj\n%%EOF\n";
    return t;
}

}  // namespace

class TestQ4LcdConfigure : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<FakeVolumes> m_volumes;
    std::unique_ptr<FakeVolume> m_volume;
    QTimer m_fakeLogger;
    const QDateTime m_now{QDate(2026, 12, 12), QTime(12, 0, 0), Qt::UTC};

    void Tick() { QMetaObject::invokeMethod(m_window->m_mainApp, "Timer1Sec", Qt::DirectConnection); }
    QProgressBar *Bar() const { return m_window->m_progressBar; }

    // The logger answers a command with its readout and clock.
    void AnswerClock(bool answer)
    {
        m_fakeLogger.disconnect();
        if (!answer)
            return;
        connect(&m_fakeLogger, &QTimer::timeout, this, [this]() {
            const QByteArray cmd = m_volume->Read(QStringLiteral("CMD.TXT"));
            if (!cmd.startsWith('.'))
                return;
            const QByteArray clock = m_now.toTimeZone(QTimeZone("Europe/Berlin"))
                                         .toString(QStringLiteral("dd/MM/yy hh:mm:ss"))
                                         .toLatin1();
            m_volume->Write(QStringLiteral("CMD.TXT"), "+21.50\\260C\t" + clock);
        });
        m_fakeLogger.start(10);
    }

    void Detect()
    {
        Bytes image = Q4LcdImage::Header({2000, 2010, 2020});
        image.Text(181, "XQ8A0001", 17);
        QVERIFY(m_volume->Write(QStringLiteral("LOG00001.VXL"), image));
        QVERIFY(m_volume->Write(QStringLiteral("CMD.TXT"), QByteArray()));
        Tick();
        QCOMPARE(m_window->m_mainApp->m_loggers.size(), 1);
        m_window->m_mainApp->m_currentLogger = 0;
        m_window->UpdateControls();
        m_window->ui->m_checkBoxTemplateNoPrompt->setChecked(true);
        m_window->ui->m_checkBoxConfStartTime->setChecked(false);
        m_window->ui->m_checkBoxConfStopTime->setChecked(false);
        m_window->ui->m_checkBoxConfStartDelay->setChecked(true);
    }

private slots:
    void init()
    {
        TestKit::Prompts().Clear();
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        ::Clock::SetNow(m_now);
        m_window = MakeWindow();
        m_window->m_mainApp->m_settings.flagAutoUpgradeDisable = true;
        m_window->m_mainApp->m_settings.timeZone = QStringLiteral("Europe/Berlin");
        m_window->m_mainApp->m_settings.GMT = 0x0102;
        m_volumes = std::make_unique<FakeVolumes>();
        m_volume = std::make_unique<FakeVolume>(m_volumes->Plug(QStringLiteral("q4Lcd")));
        SetLoggerTemplateBuilder([](loggerStruct *logger, const QString &path, QString *) {
            logger->m_q4Lcd->m_curveSnippet = kCurve;
            logger->m_q4Lcd->m_histBarSnippet = kBar;
            logger->m_q4Lcd->m_bookmarkSnippet = kMark;
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(TemplateBytes()) > 0;
        });
    }
    void cleanup()
    {
        m_fakeLogger.stop();
        SetLoggerTemplateBuilder({});
        m_window.reset();
        m_volume.reset();
        m_volumes.reset();
        ::Clock::Reset();
    }

    void configuredAndVerified()
    {
        Detect();
        AnswerClock(true);
        const QString templatePath = m_window->LoggerTemplatePath();
        m_window->ConfigureLogger(true);
        QCOMPARE(Bar()->value(), 100);
        QCOMPARE(Bar()->format(), QStringLiteral("Ready, please disconnect logger: XQ8A0001"));
        QVERIFY(!Bar()->styleSheet().contains(QLatin1String("200,0,0")));
        QCOMPARE(m_volume->Read(QStringLiteral("LOG00001.PDF")), TemplateBytes());
        QVERIFY(!QFile::exists(templatePath));
        const QByteArray header = m_volume->Read(QStringLiteral("LOG00001.VXL")).left(512);
        QCOMPARE(quint8(header.at(287)), quint8(0x02));                      // time-zone code
        QCOMPARE(quint8(header.at(8)) & 0x21, 0x20);                         // ready, not recording
        QCOMPARE(quint8(header.at(64)) | quint8(header.at(65)), 0);          // no records
        const int size = int(TemplateBytes().size());
        QCOMPARE(quint8(header.at(160)) | (quint8(header.at(161)) << 8), size);
        QCOMPARE(quint8(header.at(318)) | (quint8(header.at(319)) << 8), 312);
        QVERIFY(!m_window->m_mainApp->m_configureRunning);
    }

    // The program's own template: drawn, its fields found, written and read back.
    void configuredWithTheProgramsTemplate()
    {
        SetLoggerTemplateBuilder({});
        Detect();
        AnswerClock(true);
        m_window->ConfigureLogger(true);
        QCOMPARE(Bar()->format(), QStringLiteral("Ready, please disconnect logger: XQ8A0001"));
        const QByteArray pdf = m_volume->Read(QStringLiteral("LOG00001.PDF"));
        QVERIFY(pdf.startsWith("%PDF-"));
        const QByteArray header = m_volume->Read(QStringLiteral("LOG00001.VXL")).left(512);
        QCOMPARE(quint8(header.at(160)) | (quint8(header.at(161)) << 8), int(pdf.size()));
        // The "Total Records:" field points into the PDF, at its placeholder.
        const int position = quint8(header.at(328)) | (quint8(header.at(329)) << 8);
        QVERIFY(position > 0 && position < pdf.size());
    }

    void failures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("no template") << "template";
        QTest::newRow("memory file gone") << "unplug";
        QTest::newRow("clock never answered") << "clock";
        QTest::newRow("read-only PDF") << "readonly";
    }
    void failures()
    {
        QFETCH(QString, fault);
        Detect();
        AnswerClock(fault != QLatin1String("clock"));
        if (fault == QLatin1String("template"))
            SetLoggerTemplateBuilder([](loggerStruct *, const QString &, QString *error) {
                *error = QStringLiteral("no template");
                return false;
            });
        if (fault == QLatin1String("unplug"))
            QVERIFY(m_volume->Remove(QStringLiteral("LOG00001.VXL")));
        if (fault == QLatin1String("readonly")) {
            QVERIFY(m_volume->Write(QStringLiteral("LOG00001.PDF"), QByteArray("old")));
            QFile::setPermissions(m_volume->FilePath(QStringLiteral("LOG00001.PDF")), QFileDevice::ReadOwner);
            QFile probe(m_volume->FilePath(QStringLiteral("LOG00001.PDF")));
            if (probe.open(QIODevice::ReadWrite))
                QSKIP("file permissions are not enforced for this user");
        }
        const QByteArray memoryBefore = m_volume->Read(QStringLiteral("LOG00001.VXL"));
        m_window->ConfigureLogger(true);
        QCOMPARE(Bar()->value(), 100);
        QCOMPARE(Bar()->format(), QStringLiteral("Verification Failed, Logger: XQ8A0001"));
        QVERIFY(Bar()->styleSheet().contains(QLatin1String("rgb(200,0,0)")));
        // The hold running out never turns a failed run green.
        for (int i = 0; i < 6; ++i)
            m_window->ManageStatusProgressBar(false);
        QCOMPARE(Bar()->format(), QStringLiteral("Verification Failed, Logger: XQ8A0001"));
        if (fault == QLatin1String("template") || fault == QLatin1String("unplug")) {
            QVERIFY(!m_volume->Exists(QStringLiteral("LOG00001.PDF")));
            QCOMPARE(m_volume->Read(QStringLiteral("LOG00001.VXL")), memoryBefore);
        }
        if (fault == QLatin1String("unplug"))
            QVERIFY(!m_volume->Exists(QStringLiteral("LOG00001.VXL")));
        if (fault == QLatin1String("readonly"))
            QFile::setPermissions(m_volume->FilePath(QStringLiteral("LOG00001.PDF")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(!m_window->m_mainApp->m_configureRunning);
    }

    void secondConfigureRefused()
    {
        Detect();
        m_window->m_mainApp->m_configureRunning = true;
        const QByteArray memoryBefore = m_volume->Read(QStringLiteral("LOG00001.VXL"));
        m_window->ConfigureLogger(true);
        m_window->on_m_pushButtonStartStopLogger_clicked();
        m_window->m_mainApp->m_configureRunning = false;
        QCOMPARE(m_volume->Read(QStringLiteral("LOG00001.VXL")), memoryBefore);
        QVERIFY(!m_volume->Exists(QStringLiteral("LOG00001.PDF")));
    }

    void passwordRequired()
    {
        Detect();
        m_window->m_mainApp->m_loggers[0].password = QStringLiteral("secret");
        m_window->ui->m_lineEditConfPassword->setText(QString());
        AnswerClock(true);
        m_window->ConfigureLogger(true);
        QVERIFY(!m_volume->Exists(QStringLiteral("LOG00001.PDF")));
    }
};

VEXLO_TEST_MAIN(TestQ4LcdConfigure)
#include "tst_q4lcdconfigure.moc"
