// A q4Mu logger, plugged or a document, in the main window: the start options,
// identity, links, password, trip, option and statement edits of the
// configuration tab reaching header and record, the interval's lower bound, the
// Start/Stop command, Configure of a plugged logger (green with the program's
// template; red on a vanished memory file or volume, a read-only volume, a
// silent clock, a description holding search keys, an erased header) and on a
// document. Offsets are the header's documented byte positions, written out.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "familyconfigure.h"
#include "../loggers/q4muimage.h"
#include "../reports/templatecheck.h"

#include <QRegularExpression>
#include <QStatusBar>

using namespace WindowFixture;
using namespace FamilyConfigure;

namespace {

const QString kSerial = QStringLiteral("4M123456");

Bytes HumidityHeader()
{
    return Q4MuImage::Header({}, Q4MuImage::TwoChannels, "q4MuH");
}

Family Q4Mu()
{
    return {QStringLiteral("q4Mu"), QStringLiteral("LOG00001.VXL"), kSerial, HumidityHeader(), 784, 240,
            SaveWith<Cq4Mu>(Q4MuImage::Load), [](const QDateTime &t) { return Q4MuImage::ClockBytes(t); }};
}

}  // namespace

class TestQ4MuConfigure : public QObject, private FamilyWindow
{
    Q_OBJECT

public:
    TestQ4MuConfigure() : FamilyWindow(Q4Mu()) {}

private:
    // The PDF bytes pass qpdf's check.
    static bool TemplateCheckClean(const QByteArray &pdf)
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("check.pdf"));
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(pdf) == pdf.size()
               && (file.close(), TemplateCheck::QpdfClean(path));
    }

private slots:
    void init() { Init(); }
    void cleanup() { Cleanup(); }

    // --- the tab's handlers, plugged and as a document ---

    void startOptions_data() { AddPluggedRows(); }
    void startOptions() { CheckStartOptions(); }

    void identity_data() { AddPluggedRows(); }
    // Serial (16 bytes), model and description into header and record, the
    // serial's links refreshed; trips into bytes 4-7; the statement of accuracy
    // unticked clears word 118 bit 5.
    void identity()
    {
        CheckIdentity({QStringLiteral("4M9A1234567890ABCD"), QStringLiteral("4M9A1234567890AB"), 261, 17,
                       QStringLiteral("q4MuHT"), 244, 278},
                      [this] {
                          QVERIFY(Ui()->m_labelQualityReport->text().contains(
                              QLatin1String("/Vexlo/2019/QualityReport_4M9A1234567890AB.pdf\">Quality Report</a>")));
                          QVERIFY(Ui()->m_labelCalCert->text().contains(QLatin1String(
                              "/Vexlo/2019/VexloStatementOfAccuracy_4M9A1234567890AB.pdf\">Statement of Accuracy</a>")));
                      });
    }

    void optionBoxes_data() { AddPluggedRows(); }
    // The option boxes re-encode the tab: manual restart (bit 13), stop button
    // (bit 29), manual reset of alarms (bit 15).
    void optionBoxes()
    {
        QFETCH(bool, plugged);
        Open(plugged);
        const struct {
            QCheckBox *box;
            quint32 bit;
        } boxes[] = {{Ui()->m_checkBoxConfManualRestartEnable, 1u << 13},
                     {Ui()->m_checkBoxConfStopButtonEnable, 1u << 29},
                     {Ui()->m_checkBoxConfManualResetAlarms, 1u << 15}};
        for (const auto &row : boxes) {
            row.box->setEnabled(true);
            row.box->setVisible(true);
            row.box->setChecked(false);
            row.box->click();
            QVERIFY2(U32(Header(), 8) & row.bit, qPrintable(row.box->objectName()));
            row.box->click();
            QVERIFY2(!(U32(Header(), 8) & row.bit), qPrintable(row.box->objectName()));
        }
    }

    void password_data() { AddPluggedRows(); }
    void password() { CheckPassword(311); }

    // The interval editor's lower bound: 60 s, any interval for the HT models.
    void interval_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("seconds");
        QTest::newRow("q4MuH") << QByteArray("q4MuH") << 60;
        QTest::newRow("q4MuHT") << QByteArray("q4MuHT") << 30;
    }
    void interval()
    {
        QFETCH(QByteArray, model);
        QFETCH(int, seconds);
        Plug(Q4MuImage::Header({}, Q4MuImage::OneChannel, model));
        Ui()->m_dateTimeEditConfInterval->setDateTime(LoggerClock::Sec2TimeControl(30));
        QCOMPARE(LoggerClock::DateTimeControl2Sec(Ui()->m_dateTimeEditConfInterval->dateTime()), seconds);
    }

    // Load Template through the window: a q4Mu data file's configuration goes
    // into the header (interval at 12, HH limit at 86) while the logger keeps its
    // serial and records; a damaged one is named in a warning and changes nothing.
    void loadTemplate_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("taken");
        QTest::newRow("whole template") << 0 << true;
        QTest::newRow("shorter than its header") << 700 << false;
        QTest::newRow("fewer records than it says") << 1026 << false;
    }
    void loadTemplate()
    {
        QFETCH(int, length);
        QFETCH(bool, taken);
        Plug(HumidityHeader());
        QByteArray tpl = Bytes(Q4MuImage::Header({1, 2}, Q4MuImage::TwoChannels, "q4MuH"))
                             .U32LE(12, 600)
                             .U16LE(86, 1234)
                             .Text(261, "4M000777", 17);
        if (length > 0)
            tpl.truncate(length);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("template.vxl"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(tpl);
        file.close();
        const QByteArray before = Header();
        TestKit::Prompts().AnswerFile(path);
        m_window->on_m_actionLoadTemplate_triggered();
        if (taken) {
            QCOMPARE(TestKit::Prompts().Texts(), QStringList());
            QCOMPARE(U32(Header(), 12), 600u);
            QCOMPARE(U16(Header(), 86), 1234);
            QCOMPARE(Header().mid(261, 9), QByteArray("4M123456\0", 9));
            QCOMPARE(Record().samplingInterval, 600u);
        } else {
            QCOMPARE(TestKit::Prompts().Texts().size(), 1);
            QCOMPARE(Header(), before);
        }
    }

    // --- Start/Stop ---

    // A recording logger is stopped, a ready or stopped one started; the line
    // goes into CMD.TXT beside the memory file and is audited.
    void startStop_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("recording: stop") << (Q4MuImage::TwoChannels | 0x1u) << QByteArray(".0E00\r\n");
        QTest::newRow("stopped: start") << (Q4MuImage::TwoChannels | 0x40u) << QByteArray(".0E01\r\n");
        QTest::newRow("ready: start") << (Q4MuImage::TwoChannels | 0x20u) << QByteArray(".0E01\r\n");
    }
    void startStop()
    {
        QFETCH(quint32, status);
        QFETCH(QByteArray, line);
        CheckStartStop(Bytes(HumidityHeader()).U32LE(8, status), line);
    }

    void startStopOnADocument()
    {
        CheckStartStopOnADocument(Bytes(HumidityHeader()).U32LE(8, Q4MuImage::TwoChannels | 0x40u));
    }

    // --- what goes wrong during a configure ---

    // Each row: what goes wrong, and at which progress step (-1: before the
    // run). The run ends red with its reason in the status bar; until the header
    // is on the volume the program keeps the header the logger holds, nothing is
    // created beside a memory file that went away, and a volume that went away
    // is not made again.
    void failures_data() { ConfigureBench::AddFaultRows(); }
    void failures()
    {
        QFETCH(QString, fault);
        QFETCH(int, step);
        CheckFailure(Q4MuImage::Header({2000, 4500, 2010, 4510}, Q4MuImage::TwoChannels, "q4MuH"), fault, step);
    }

    // A failing medium: the header's, the template's or a command's write,
    // or its sync, refused by the logger's volume.
    void mediumRefusal_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("error");
        for (const char *error : {"EIO", "ENOSPC", "EROFS"})
            for (const char *file : {"memory", "template", "command"})
                for (const char *call : {"write", "sync"})
                    QTest::addRow("%s, %s refused, %s", file, call, error) << file << call << error;
    }
    void mediumRefusal()
    {
        QFETCH(QString, file);
        QFETCH(QString, call);
        QFETCH(QString, error);
        CheckMediumRefusal(Q4MuImage::Header({2000, 4500, 2010, 4510}, Q4MuImage::TwoChannels, "q4MuH"), file, call,
                           error);
    }

    // A failing medium under the verification: the memory file, the
    // template or the command file with the logger's clock cannot be read
    // back once everything is written.
    void verifyReadRefusal_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *file : {"memory", "template", "command"})
            QTest::addRow("%s read refused", file) << file;
    }
    void verifyReadRefusal()
    {
        QFETCH(QString, file);
        CheckVerifyReadRefusal(Q4MuImage::Header({2000, 4500, 2010, 4510}, Q4MuImage::TwoChannels, "q4MuH"), file);
    }

    // A description holding what the field search looks for, or a hostile
    // one: the run either programs the logger with tables that point at the
    // template's own fields, or ends red with its reason and nothing on the
    // volume. The volume's template passes qpdf's check.
    void badInput_data()
    {
        ConfigureBench::AddDescriptionRows([](const QByteArray &description, bool humidity) {
            Bytes b = humidity ? HumidityHeader() : Q4MuImage::Header();
            return QByteArray(b.Raw(278, description.leftJustified(33, '\0', true)));
        });
    }
    void badInput()
    {
        QFETCH(QByteArray, image);
        QFETCH(bool, configured);
        QFETCH(QString, reason);
        QByteArray pdf;
        CheckDescription(image, configured, reason, 278, 352, &pdf);
        if (configured && !QTest::currentTestFailed())
            QVERIFY(TemplateCheckClean(pdf));
    }

    // An erased logger: a configure refuses it; once the user sets a rate a
    // sound header goes out with its template, which passes qpdf's check.
    void erasedLogger()
    {
        QByteArray header;
        QByteArray pdf;
        CheckErasedLogger(333, 0x10, &header, &pdf);
        if (!QTest::currentTestFailed())
            QVERIFY(TemplateCheckClean(pdf));
    }

    // Configure of a plugged logger with the program's own template: green, the
    // volume's PDF is the template as drawn, its size and every field position
    // in the header point into it, the clock line in CMD.TXT, one audit line.
    void configuredWithTheProgramsTemplate_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("pages");
        QTest::newRow("temperature, one page") << QByteArray(Q4MuImage::Header()) << 1;
        QTest::newRow("temperature and humidity, two pages") << QByteArray(HumidityHeader()) << 2;
        QTest::newRow("high temperature with its second probe, two pages")
            << QByteArray(Q4MuImage::Header({}, Q4MuImage::OneChannel, "q4HT").U16LE(68, 4).U16LE(148, 4)) << 2;
    }
    void configuredWithTheProgramsTemplate()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, pages);
        QByteArray header;
        QByteArray pdf;
        CheckConfiguredWithTheProgramsTemplate(image, pages, &header, &pdf);
        if (QTest::currentTestFailed())
            return;
        // The first entry of each page's table (bytes 352 and 554) the start of
        // that page's curve: "x y m", "x y l".
        QList<int> tables{352};
        if (pages == 2)
            tables << 554;
        for (int table : tables) {
            const int position = U16(header, table);
            QVERIFY(position > 4 && position < pdf.size());
            const QRegularExpression curveStart(QStringLiteral("^\\d+ \\d+ m\\n\\d+ \\d+ l\\n"));
            QVERIFY2(curveStart.match(QString::fromLatin1(pdf.mid(position - 4, 40))).hasMatch(),
                     pdf.mid(position - 4, 40).constData());
        }
        // Both field tables as written are what the independent search of the
        // volume's PDF gives, with the graph keys the template was drawn with.
        const auto *driver = dynamic_cast<const Cq4Mu *>(Record().m_driver.get());
        QVERIFY(driver);
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("volume.pdf"));
        QFile written(copy);
        QVERIFY(written.open(QIODevice::WriteOnly) && written.write(pdf) == pdf.size());
        written.close();
        QString error;
        const QByteArray table = TemplateCheck::Q4MuTables(
            copy, header, {},
            {driver->pdfGraphBegining, driver->pdfGraphBar, driver->pdfGraphSquare, driver->pdfGraphBegining2,
             driver->pdfGraphBar2, driver->pdfGraphSquare2},
            false, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(table.toHex(), header.mid(352, 404).toHex());
    }


    // Another program (or the logger's own button) started or stopped the
    // logger after this program read it: Start/Stop sends the command for the
    // state the logger is in now, not the one read earlier.
    void startStopFollowsTheLoggerNow_data()
    {
        QTest::addColumn<quint8>("read");  // status byte 8 when read
        QTest::addColumn<quint8>("now");   // as the logger holds it now
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("read ready, recording now") << quint8(0x20) << quint8(0x01) << QByteArray(".0E00\r\n");
        QTest::newRow("read recording, in no startable state now") << quint8(0x01) << quint8(0x00) << QByteArray();
        QTest::newRow("read recording, ready again now") << quint8(0x01) << quint8(0x20) << QByteArray(".0E01\r\n");
        QTest::newRow("unchanged: ready") << quint8(0x20) << quint8(0x20) << QByteArray(".0E01\r\n");
    }
    void startStopFollowsTheLoggerNow()
    {
        QFETCH(quint8, read);
        QFETCH(quint8, now);
        QFETCH(QByteArray, line);
        QByteArray image = m_family.image;
        image[8] = char(read);
        Plug(image);
        QVERIFY(m_volume->Patch(m_family.memory, 8, QByteArray(1, char(now))));
        m_window->on_m_pushButtonStartStopLogger_clicked();
        m_logger->Poll();
        QCOMPARE(m_logger->commands, line.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{line});
    }
    // A start erases what the logger recorded: nothing is sent on a state
    // that was not read, nor on one that changed while the erase was asked.
    void startStopSendsNothingOnAGuess_data()
    {
        QTest::addColumn<QString>("meanwhile");  // "remove", "cut", "start" or ""
        QTest::addColumn<bool>("asked");         // the erase is asked about
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("memory file gone at the press") << "remove" << false << QByteArray();
        QTest::newRow("memory file cut short at the press") << "cut" << false << QByteArray();
        QTest::newRow("started by its button while the erase is asked") << "start" << true << QByteArray();
        QTest::newRow("memory file gone while the erase is asked") << "remove" << true << QByteArray();
        QTest::newRow("unchanged while the erase is asked") << "" << true << QByteArray(".0E01\r\n");
    }
    void startStopSendsNothingOnAGuess()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, asked);
        QFETCH(QByteArray, line);
        QByteArray image = m_family.image;
        image[8] = char(0x20);
        Plug(image);
        const auto change = [this, meanwhile]() {
            if (meanwhile == QLatin1String("remove"))
                QVERIFY(m_volume->Remove(m_family.memory));
            else if (meanwhile == QLatin1String("cut"))
                QVERIFY(m_volume->Write(m_family.memory, m_family.image.left(6)));
            else if (meanwhile == QLatin1String("start"))
                QVERIFY(m_volume->Patch(m_family.memory, 8, QByteArray(1, char(0x01))));
        };
        Ui()->m_checkBoxTemplateNoPrompt->setChecked(!asked);
        if (asked) {
            TestKit::Prompts().AnswerMessageWith([&change]() {
                change();
                return int(Prompter::Ok);
            });
        } else {
            change();
        }
        m_window->on_m_pushButtonStartStopLogger_clicked();
        m_logger->Poll();
        QCOMPARE(m_logger->commands, line.isEmpty() ? QList<QByteArray>{} : QList<QByteArray>{line});
        QCOMPARE(TestKit::Prompts().Texts().size(), asked ? 1 : 0);
        if (line.isEmpty()) {
            QVERIFY2(m_window->statusBar()->currentMessage().contains(QLatin1String("Nothing was sent")),
                     qPrintable(m_window->statusBar()->currentMessage()));
            QVERIFY(!m_volume->Read(QStringLiteral("CMD.TXT")).contains(".0E"));
        }
    }
    void configureADocument() { CheckConfigureADocument(); }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestQ4MuConfigure)
#include "tst_q4muconfigure.moc"
