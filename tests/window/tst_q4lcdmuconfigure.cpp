// A q4LcdMu logger, plugged or a document, in the main window: the start
// options, identity, password, trip and statement edits of the configuration
// tab reaching header and record, the Start/Stop command, and the configure
// run's own steps (calibration taken again for a statement of accuracy, the
// re-read after the read-back), runs with the program's own template and
// field search, and the bad input a run can meet. Offsets are the header's
// documented byte positions, written out.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "familyconfigure.h"
#include "../loggers/q4lcdmuimage.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>

using namespace WindowFixture;
using namespace FamilyConfigure;

namespace {

Family Q4LcdMu()
{
    return {QStringLiteral("q4LcdMu"), QStringLiteral("XJ9A1234.VXL"), QStringLiteral("XJ9A1234"),
            Q4LcdMuImage::HumidityHeader({}), 1024, 160, SaveWith<Cq4LcdMu>(Q4LcdMuImage::Load),
            [](const QDateTime &t) { return Q4LcdMuImage::ClockBytes(t); }};
}

}  // namespace

class TestQ4LcdMuConfigure : public QObject, private FamilyWindow
{
    Q_OBJECT

public:
    TestQ4LcdMuConfigure() : FamilyWindow(Q4LcdMu()) {}

private slots:
    void init()
    {
        Init();
        // The calibration commands of a run are noted, not sent.
        m_window->noteCalibration = true;
    }
    void cleanup() { Cleanup(); }

    // --- the tab's handlers, plugged and as a document ---

    void startOptions_data() { AddPluggedRows(); }
    void startOptions() { CheckStartOptions(); }

    void identity_data() { AddPluggedRows(); }
    // Serial (9 bytes), model and description into header and record; trips
    // into bytes 4-7; the statement of accuracy unticked clears word 118 bit 5
    // and keeps the rest of the word.
    void identity()
    {
        CheckIdentity({QStringLiteral("XJ9A12345678"), QStringLiteral("XJ9A12345"), 181, 10,
                       QStringLiteral("q4LcdMuEL"), 164, 198});
        QCOMPARE(U16(Header(), 118), 0x8080);
    }

    void optionBoxes_data() { AddPluggedRows(); }
    // The option boxes re-encode the tab: manual restart (bit 28), stop button
    // (bit 29), "LCD always on" (LCD word bit 11 clear).
    void optionBoxes()
    {
        QFETCH(bool, plugged);
        Open(plugged);
        Ui()->m_checkBoxConfManualRestartEnable->setEnabled(true);
        Ui()->m_checkBoxConfManualRestartEnable->setChecked(false);
        Ui()->m_checkBoxConfManualRestartEnable->click();
        QVERIFY(U32(Header(), 8) & (1u << 28));
        Ui()->m_checkBoxConfStopButtonEnable->setChecked(true);
        Ui()->m_checkBoxConfStopButtonEnable->click();
        QCOMPARE(U32(Header(), 8) & (1u << 29), 0u);
        Ui()->m_checkBoxConfLcdAlwaysOn->setChecked(false);
        Ui()->m_checkBoxConfLcdAlwaysOn->click();
        QCOMPARE(U16(Header(), 148) & 0x0800, 0);
        Ui()->m_checkBoxConfLcdAlwaysOn->click();
        QCOMPARE(U16(Header(), 148) & 0x0800, 0x0800);
    }

    void password_data() { AddPluggedRows(); }
    void password() { CheckPassword(231); }

    // --- Start/Stop ---

    // A recording logger is stopped, a ready or stopped one started; the line
    // goes into CMD.TXT beside the memory file and the logger is read again at
    // the next tick.
    void startStop_data()
    {
        QTest::addColumn<quint32>("status");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("recording: stop") << 0x24000041u << QByteArray(".0E00\r\n");
        QTest::newRow("stopped: start") << 0x24000040u << QByteArray(".0E01\r\n");
        QTest::newRow("ready: start") << 0x24000020u << QByteArray(".0E01\r\n");
        QTest::newRow("external-probe model: start") << 0x24002000u << QByteArray(".0E01\r\n");
    }
    void startStop()
    {
        QFETCH(quint32, status);
        QFETCH(QByteArray, line);
        CheckStartStop(Bytes(Q4LcdMuImage::HumidityHeader({})).U32LE(8, status), line);
    }

    void startStopOnADocument() { CheckStartStopOnADocument(Q4LcdMuImage::HumidityHeader({})); }

    // --- the configure run's own steps ---

    // With the statement asked for over a valid calibration without user
    // offset, the calibration is cleared and set again before the writes; the
    // logger is read again five ticks after the read-back, whatever its outcome.
    void configureSteps_data()
    {
        QTest::addColumn<bool>("statement");
        QTest::addColumn<int>("flags");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QStringList>("calls");
        const QStringList renewed{QStringLiteral("CalClr"), QStringLiteral("CalSet"),
                                  QStringLiteral("Audit(Configure: XJ9A1234)")};
        const QStringList plain{QStringLiteral("Audit(Configure: XJ9A1234)")};
        QTest::newRow("statement over a calibration") << true << 0x8080 << true << renewed;
        QTest::newRow("statement with a user offset") << true << 0x8090 << true << plain;
        QTest::newRow("statement without calibration") << true << 0x0080 << true << plain;
        QTest::newRow("no statement") << false << 0x8080 << true << plain;
        QTest::newRow("clock never answered") << false << 0x8080 << false
                                              << QStringList{QStringLiteral("Audit(Configure failed: XJ9A1234)")};
    }
    void configureSteps()
    {
        QFETCH(bool, statement);
        QFETCH(int, flags);
        QFETCH(bool, answer);
        QFETCH(QStringList, calls);
        Plug(Bytes(Q4LcdMuImage::HumidityHeader({})).U16LE(118, quint16(flags)));
        m_logger->answer = answer;
        Ui()->m_checkBoxConfStatementOfAccuracy->setChecked(statement);
        App()->m_vxlCountdown = 0;
        const QByteArray drawn = ConfigureBench::ConfigureKeepingTemplate(m_window.get());
        QCOMPARE(m_window->calls, calls);
        QCOMPARE(App()->m_vxlCountdown, 5);
        QCOMPARE(m_window->m_progressBar->value(), 100);
        QCOMPARE(m_window->m_progressBar->format(),
                 answer ? QStringLiteral("Ready, please disconnect logger: XJ9A1234")
                        : QStringLiteral("Verification Failed, Logger: XJ9A1234"));
        QCOMPARE(m_logger->commands, QList<QByteArray>{kClockLine});

        // The header as it went out: zone code, ready, nothing recorded, the
        // template's size, the light range.
        const QByteArray header = m_volume->Read(QStringLiteral("XJ9A1234.VXL")).left(1024);
        QCOMPARE(quint8(header.at(287)), quint8(0x10));
        QCOMPARE(U32(header, 8) & 0x00FF00E1u, 0x20u);
        QCOMPARE(U16(header, 64), 0);
        QCOMPARE(U32(header, 160), quint32(drawn.size()));
        QCOMPARE(U16(header, 600), 240);
        QCOMPARE(m_volume->Read(QStringLiteral("XJ9A1234.PDF")), drawn);
    }

    // The program's own template, drawn, located and written: the volume PDF is
    // the template; every labelled field of the header's tables points at the
    // "xx" of a placeholder after its label with the placeholder's own width, the
    // graph marks at their marks. Tables: page 1 at 310, page 2 at 672; the
    // template's size at 160. A light logger's light curve is described by the
    // page 2 curve entries and drawn before the sample curve.
    void configuredWithTheProgramsTemplate_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("light");
        QTest::newRow("temperature, one page") << QByteArray(Q4LcdMuImage::Header()) << 1 << false;
        QTest::newRow("temperature and humidity, two pages")
            << QByteArray(Q4LcdMuImage::HumidityHeader({})) << 2 << false;
        QTest::newRow("temperature and light, one page")
            << QByteArray(Q4LcdMuImage::Header({}, QStringLiteral("q4LcdMuL"), 0x29000040).I16LE(598, 0).I16LE(600, 240))
            << 1 << true;
    }
    void configuredWithTheProgramsTemplate()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, pages);
        QFETCH(bool, light);
        QByteArray header;
        QByteArray pdf;
        CheckConfiguredWithTheProgramsTemplate(image, pages, &header, &pdf);
        if (QTest::currentTestFailed())
            return;
        // Record offsets of the labelled fields: position, length.
        const QList<std::tuple<QByteArray, int, int>> fields = {
            {"Total Records:", 18, 168}, {"Battery:", 20, 169}, {"Started by:", 22, 170}, {"Stopped by:", 24, 171},
            {"EH:", 26, 172}, {"H:", 28, 173}, {"L:", 30, 174}, {"EL:", 32, 175}, {"Active Bookmarks:", 42, 180},
            {"Trip Duration:", 44, 181}, {"Time within Spec:", 46, 182}, {"Started Time:", 48, 183},
            {"Stopped Time:", 50, 184}, {"Memory Used:", 52, 185}, {"Status:", 156, 197},
            {"File Created at:", 158, 198}, {"Trip Number:", 160, 199}};
        // A curve's start: "x y m" then "x y l", the point at the entry.
        const QRegularExpression curveStart(QStringLiteral("^\\d+ \\d+ m\\n\\d+ \\d+ l\\n"));
        const auto curveAt = [&](int table, int plotHeight) {
            const int start = U16(header, table);
            QVERIFY(curveStart.match(QString::fromLatin1(pdf.mid(start - 4, 40))).hasMatch());
            QCOMPARE(pdf.at(U16(header, table + 2) + 4), 'S');
            QCOMPARE(U16(header, table + 8), plotHeight);
        };
        QList<int> tables{310};
        if (pages == 2)
            tables << 672;
        for (int table : tables) {
            QList<std::tuple<QByteArray, int, int>> page = fields;
            const bool first = table == 310;
            page << std::make_tuple(QByteArray(first ? "Maximum Temperature:" : "Maximum Humidity:"), 34, 176)
                 << std::make_tuple(QByteArray(first ? "Minimum Temperature:" : "Minimum Humidity:"), 36, 177)
                 << std::make_tuple(QByteArray(first ? "Average Temperature:" : "Average Humidity:"), 38, 178);
            if (first)
                page << std::make_tuple(QByteArray("Mean Kinetic Temp:"), 40, 179);
            for (const auto &[label, at, lengthAt] : page) {
                const int position = U16(header, table + at);
                const int length = quint8(header.at(table + lengthAt));
                const QByteArray field = pdf.mid(position, length);
                QVERIFY2(field.startsWith("xx"), label.constData());
                // "xx", blanks or zeros, then the placeholder's own width.
                QVERIFY2(field.mid(2).trimmed().toInt() == length, label.constData());
                QCOMPARE(pdf.at(position + length), ')');
                QVERIFY2(pdf.lastIndexOf(label, position) >= 0, label.constData());
            }
            for (int k = 0; k <= 0xC; ++k) {
                const QByteArray digit = QByteArray::number(k, 16).toUpper();
                QCOMPARE(pdf.mid(U16(header, table + 54 + 2 * k), 3), "GD" + digit);
                QCOMPARE(pdf.mid(U16(header, table + 80 + 2 * k), 3), "GT" + digit);
                if (first || k <= 0xA)
                    QCOMPARE(pdf.mid(U16(header, table + 106 + 2 * k), 3), "GY" + digit);
            }
            QCOMPARE(quint8(header.at(table + 186)), quint8(8));
            QCOMPARE(quint8(header.at(table + 187)), quint8(8));
            QCOMPARE(quint8(header.at(table + 188)), quint8(3));
            QCOMPARE(pdf.mid(U16(header, table + 136), quint8(header.at(table + 190))), QByteArray("HMax.000011"));
            QCOMPARE(pdf.mid(U16(header, table + 138), quint8(header.at(table + 191))), QByteArray("HRange......00017"));
            QCOMPARE(pdf.mid(U16(header, table + 152), quint8(header.at(table + 195))), QByteArray("ALR05"));
            for (int k = 0; k < 6; ++k) {
                const int at = k < 5 ? 142 + 2 * k : 154;
                const int length = quint8(header.at(table + (k < 5 ? 194 : 196)));
                QCOMPARE(pdf.mid(U16(header, table + at), length), "0.99 0.99 0.99" + QByteArray::number(k + 1) + " rg");
            }
            curveAt(table, first ? 312 : 310);
            QCOMPARE(U16(header, table + 134), 60);
            QCOMPARE(quint8(header.at(table + 193)), quint8(10));
        }
        if (light) {
            // The light curve first, on the one page, with the humidity page's height.
            curveAt(672, 310);
            QVERIFY(U16(header, 672) < U16(header, 310));
        }
        if (pages == 2)
            QVERIFY(U16(header, 310) < U16(header, 672));
    }

    // Verification switched off: no read-back, and no re-read is scheduled.
    void verificationOff()
    {
        Plug(Q4LcdMuImage::HumidityHeader({}));
        // Nothing reads the logger back: its answer would only overwrite the line.
        m_logger->answer = false;
        App()->m_settings.automtion |= 0x4000;
        App()->m_vxlCountdown = 0;
        m_window->ConfigureLogger(true);
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: XJ9A1234"));
        QCOMPARE(App()->m_vxlCountdown, 0);
        QCOMPARE(m_volume->Read(QStringLiteral("CMD.TXT")), kClockLine);
    }

    // Each row: what goes wrong, and at which progress step (-1: before the
    // run). The run ends red with its reason in the status bar; until the header
    // is on the volume the program keeps the header the logger holds, and a
    // volume that went away is not made again.
    void failures_data() { ConfigureBench::AddFaultRows(); }
    void failures()
    {
        QFETCH(QString, fault);
        QFETCH(int, step);
        CheckFailure(Q4LcdMuImage::HumidityHeader({2000, 4500, 2010, 4510}), fault, step);
        // The reason, after the failure text.
        QVERIFY(FailureText().size() > 30);
        QCOMPARE(Record().recordCount, 4);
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
        CheckVerifyReadRefusal(Q4LcdMuImage::HumidityHeader({2000, 4500, 2010, 4510}), file);
    }

    // Descriptions holding what the field search looks for, or a hostile
    // one: a run either programs the logger with a table that points at the
    // template's own fields, or ends red with its reason and nothing on the
    // volume.
    void badInput_data()
    {
        ConfigureBench::AddDescriptionRows([](const QByteArray &description, bool humidity) {
            Bytes b = humidity ? Q4LcdMuImage::HumidityHeader({}) : Q4LcdMuImage::Header();
            return QByteArray(b.Raw(198, description.leftJustified(33, '\0', true)));
        });
    }
    void badInput()
    {
        QFETCH(QByteArray, image);
        QFETCH(bool, configured);
        QFETCH(QString, reason);
        QByteArray pdf;
        CheckDescription(image, configured, reason, 198, 310, &pdf);
    }

    // The "LCD / PDF" dialog on a plugged logger whose sensor range is -40 to
    // 85: every stored range (none, inside, outside the sensor's, inverted)
    // under "Set Max / Min", OK with no box moved, one moved, both moved. What
    // the boxes show at OK is what the header takes and what the logger holds
    // after Configure (bytes 898 and 900 read back from its volume); a stored
    // range the boxes cannot show is said so in the dialog. A temperature
    // logger of firmware 2.05, whose configuration otherwise takes the first
    // 512 header bytes, gets its range all the same.
    void lcdPdfRange_data()
    {
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("maxSteps");
        QTest::addColumn<int>("minSteps");
        QTest::addColumn<bool>("noted");
        const struct {
            const char *name;
            int max, min;
            bool noted;
        } stored[] = {{"0 / 0", 0, 0, true},
                      {"inside", 50, 0, false},
                      {"outside the sensor's", 150, -60, true},
                      {"inverted", -10, 20, true}};
        const struct {
            const char *name;
            int maxSteps, minSteps;
        } moves[] = {{"no box moved", 0, 0}, {"maximum moved", 5, 0}, {"minimum moved", 0, -5},
                     {"both moved", -3, 4}};
        for (const auto &r : stored)
            for (const auto &m : moves)
                QTest::addRow("%s, %s", r.name, m.name)
                    << true << r.max << r.min << m.maxSteps << m.minSteps << r.noted;
        for (const auto &r : {stored[0], stored[1]})
            for (const auto &m : {moves[0], moves[3]})
                QTest::addRow("temperature logger, %s, %s", r.name, m.name)
                    << false << r.max << r.min << m.maxSteps << m.minSteps << r.noted;
    }
    void lcdPdfRange()
    {
        QFETCH(bool, humidity);
        QFETCH(int, max);
        QFETCH(int, min);
        QFETCH(int, maxSteps);
        QFETCH(int, minSteps);
        QFETCH(bool, noted);
        Plug(Bytes(humidity ? Q4LcdMuImage::HumidityHeader({}) : Q4LcdMuImage::Header())
                 .I16LE(74, -40)
                 .I16LE(76, 85)
                 .U32LE(248, 0x80)
                 .I16LE(898, qint16(max))
                 .I16LE(900, qint16(min)));
        int shownMax = 0;
        int shownMin = 0;
        bool note = false;
        TestKit::Prompts().AnswerDialog([&](QDialog *dialog) {
            auto *maxBox = dialog->findChild<QSpinBox *>(QStringLiteral("m_spinBoxPdfRangeMax"));
            auto *minBox = dialog->findChild<QSpinBox *>(QStringLiteral("m_spinBoxPdfRangeMin"));
            auto *label = dialog->findChild<QLabel *>(QStringLiteral("m_labelPdfRangeNote"));
            note = label && !label->isHidden() && !label->text().isEmpty();
            // The arrows of the boxes, as the user clicks them.
            maxBox->stepBy(maxSteps);
            minBox->stepBy(minSteps);
            shownMax = maxBox->value();
            shownMin = minBox->value();
            return int(QDialog::Accepted);
        });
        Ui()->m_pushButtonConfLcdMenu->click();
        QVERIFY(shownMax > shownMin);
        QCOMPARE(qint16(U16(Header(), 898)), qint16(shownMax));
        QCOMPARE(qint16(U16(Header(), 900)), qint16(shownMin));
        m_window->ConfigureLogger(true);
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: ") + m_family.serial);
        const QByteArray held = m_volume->Read(m_family.memory);
        qInfo().noquote() << QStringLiteral("RANGE|%1/%2|%3|%4|%5/%6|%7/%8|%9")
                                 .arg(max).arg(min).arg(maxSteps).arg(minSteps).arg(shownMax).arg(shownMin)
                                 .arg(qint16(U16(held, 898))).arg(qint16(U16(held, 900))).arg(noted);
        QCOMPARE(qint16(U16(held, 898)), qint16(shownMax));
        QCOMPARE(qint16(U16(held, 900)), qint16(shownMin));
        QVERIFY(U32(held, 248) & 0x80);
        QCOMPARE(note, noted);
    }

    // A logger that keeps its previous humidity level behind the first 512
    // header bytes: the run ends red with the byte, not "Ready".
    void humidityLevelNotKept()
    {
        Plug(Q4LcdMuImage::HumidityHeader({}));
        Ui()->m_spinBoxConfAlarm_IH_HH->setValue(85);
        QTimer logger;
        bool kept = false;
        connect(&logger, &QTimer::timeout, &logger, [&] {
            const QByteArray held = m_volume->Read(m_family.memory);
            if (held.size() > 531 && U16(held, 530) == 8500) {
                kept = m_volume->Patch(m_family.memory, 530, QByteArray("\x28\x23", 2));  // 9000
                logger.stop();
            }
        });
        logger.start(1);
        m_window->ConfigureLogger(true);
        QVERIFY(kept);
        QVERIFY2(FailureText().contains(QLatin1String("differs")), qPrintable(FailureText()));
        QVERIFY(!m_window->m_progressBar->format().startsWith(QLatin1String("Ready")));
    }

    // A configuration profile chosen on the tab puts its identifier at bytes
    // 920-927; after Configure the logger holds it, whatever else the header
    // configures, and a logger that keeps another identifier is no "Ready".
    void profileReachesTheLogger_data()
    {
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QByteArray>("carried");  // the identifier the logger carries before
        QTest::addColumn<QByteArray>("id");    // the profile's
        QTest::newRow("temperature logger, firmware 2") << false << true << QByteArray() << QByteArray("ID42");
        QTest::newRow("humidity logger") << true << true << QByteArray() << QByteArray("ID42");
        QTest::newRow("temperature logger, identifier not kept") << false << false << QByteArray() << QByteArray("ID42");
        QTest::newRow("humidity logger, identifier not kept") << true << false << QByteArray() << QByteArray("ID42");
        QTest::newRow("temperature logger carrying another, profile without one")
            << false << true << QByteArray("OLD1") << QByteArray();
        QTest::newRow("humidity logger carrying another, profile without one")
            << true << true << QByteArray("OLD1") << QByteArray();
    }
    void profileReachesTheLogger()
    {
        QFETCH(bool, humidity);
        QFETCH(bool, kept);
        QFETCH(QByteArray, carried);
        QFETCH(QByteArray, id);
        const QByteArray field = id + QByteArray(8 - id.size(), '\0');
        Plug(Bytes(humidity ? Q4LcdMuImage::HumidityHeader({}) : Q4LcdMuImage::Header()).Raw(920, carried));
        CMainApp *app = App();
        app->m_settings.modeProfilesEnable = 1;
        app->m_settings.profiles = {profileStruct{QStringLiteral("Cold"), QString::fromLatin1(id), Qt::blue, QString()}};
        m_window->UpdateControls();
        QComboBox *profiles = Ui()->m_comboBoxConfProfile;
        QCOMPARE(profiles->count(), 2);
        profiles->setCurrentIndex(1);
        QCOMPARE(Header().mid(920, 8), field);
        QTimer logger;
        bool changed = false;
        if (!kept) {
            // The logger keeps the identifier it held before.
            connect(&logger, &QTimer::timeout, &logger, [&] {
                const QByteArray held = m_volume->Read(m_family.memory);
                if (held.size() > 928 && held.mid(920, 4) == "ID42") {
                    changed = m_volume->Patch(m_family.memory, 920, QByteArray(8, '\0'));
                    logger.stop();
                }
            });
            logger.start(1);
        }
        m_window->ConfigureLogger(true);
        if (!kept) {
            QVERIFY(changed);
            QVERIFY2(FailureText().contains(QLatin1String("differs")), qPrintable(FailureText()));
            QVERIFY(!m_window->m_progressBar->format().startsWith(QLatin1String("Ready")));
            return;
        }
        QCOMPARE(m_window->m_progressBar->format(), QStringLiteral("Ready, please disconnect logger: ") + m_family.serial);
        QCOMPARE(m_volume->Read(m_family.memory).mid(920, 8), field);
    }

    // A temperature logger given a profile with identifier and configured,
    // then, still plugged, a profile without one and configured again: the
    // logger no longer carries the first identifier.
    void profileClearedByTheNextConfigure()
    {
        Plug(Q4LcdMuImage::Header());
        CMainApp *app = App();
        app->m_settings.modeProfilesEnable = 1;
        app->m_settings.profiles = {profileStruct{QStringLiteral("Cold"), QStringLiteral("ID42"), Qt::blue, QString()},
                                    profileStruct{QStringLiteral("Plain"), QString(), Qt::red, QString()}};
        m_window->UpdateControls();
        QComboBox *profiles = Ui()->m_comboBoxConfProfile;
        QCOMPARE(profiles->count(), 3);
        const QString ready = QStringLiteral("Ready, please disconnect logger: ") + m_family.serial;
        profiles->setCurrentIndex(1);
        m_window->ConfigureLogger(true);
        QCOMPARE(m_window->m_progressBar->format(), ready);
        QCOMPARE(m_volume->Read(m_family.memory).mid(920, 8), QByteArray("ID42\0\0\0\0", 8));
        profiles->setCurrentIndex(2);
        QCOMPARE(Header().mid(920, 8), QByteArray(8, '\0'));
        m_window->ConfigureLogger(true);
        QCOMPARE(m_window->m_progressBar->format(), ready);
        QCOMPARE(m_volume->Read(m_family.memory).mid(920, 8), QByteArray(8, '\0'));
    }

    // An erased logger (humidity and light erased too): the tab shows a
    // sampling rate of 0 and a configure refuses it; once the user sets a rate
    // a sound header goes out, ready, with its template.
    void erasedLogger()
    {
        QByteArray header;
        QByteArray pdf;
        CheckErasedLogger(291, 0x12, &header, &pdf);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(U32(header, 8) & (1u << 5));  // ready
        QCOMPARE(pdf.mid(U16(header, 328), quint8(header.at(478))), QByteArray("xx005"));
    }

    void configureADocument() { CheckConfigureADocument(); }
};

VEXLO_TEST_MAIN(TestQ4LcdMuConfigure)
#include "tst_q4lcdmuconfigure.moc"
