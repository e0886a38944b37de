// An alarm limit typed on the configuration tab of a logger that holds
// readings is the next recording's: the Data page, the graph, the full report
// and the exports of those readings state the limit their alarm counts were
// made at, until "Save and Update Data" evaluates the readings at the typed one.
#include "kit/fakevolume.h"
#include "kit/testmain.h"
#include "loggers/familyimages.h"
#include "loggers/loggerfamilies.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "platform/clock.h"
#include "views/cplot.h"
#include "views/ctable.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace WindowFixture;

namespace {

// Six readings a minute apart, the High level alone enabled at 30.00 °C.
const QList<int> kReadings{2500, 2600, 2700, 2800, 2900, 2500};

QByteArray Recording(int type)
{
    QList<quint16> words;
    for (int value : kReadings)
        words << quint16(value);
    QByteArray image;
    switch (type) {
    case LoggerType::q4Lcd:
        image = Q4LcdImage::Header(words);
        break;
    case LoggerType::uTote:
        image = UToteImage::Memory(UToteImage::Internal(kReadings));
        break;
    case LoggerType::q4LcdMu:
        image = Q4LcdMuImage::Header(words);
        break;
    case LoggerType::q4Mu:
        image = Q4MuImage::Header(Q4MuImage::T14(kReadings));
        break;
    }
    // Every family's first channel keeps its alarm word at 118: High enabled.
    image[118] = char(quint8(image.at(118)) | 0x02);
    return image;
}

}  // namespace

class TestRecordedLimits : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    QLocale m_locale;
    CMainApp *App() const { return m_window->m_mainApp; }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }

    // The family's logger plugged alone, holding image (by default the
    // recording above), and its Data page shown.
    bool ShowPlugged(FakeVolumes *volumes, int type, const QByteArray &image = QByteArray())
    {
        const FamilyImages::Volume &family = FamilyImages::Of(type);
        if (!PlugAlone(m_window.get(), volumes, QString::fromLatin1(family.label), QString::fromLatin1(family.file),
                       image.isEmpty() ? Recording(type) : image))
            return false;
        App()->m_selectedLoggers = {0};
        App()->m_currentLogger = 0;
        m_window->UpdateControls();
        Pump();
        return ShowDataTab(m_window.get(), QSize(1400, 900));
    }

    // The user types a High limit into the tab's editor and leaves it with Enter.
    void TypeHighLimit(const QString &text)
    {
        QDoubleSpinBox *spin = m_window->ui->m_spinBoxConfAlarm_IT_H;
        QVERIFY(spin->isEnabled());
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, text);
        QTest::keyClick(spin, Qt::Key_Return);
        Pump();
    }

    // The Data page's value of the row labelled label, filled afresh.
    QString DataPage(const QString &label)
    {
        m_window->ForceRefreshTable();
        QTest::qWaitFor([this] {
            Pump();
            return !App()->m_table->FillPending();
        });
        return DataPageValue(m_window.get(), label);
    }

    // The little-endian 16-bit word at of a header.
    static quint16 Word(const QByteArray &header, int at)
    {
        return quint16(quint8(header.at(at)) | quint8(header.at(at + 1)) << 8);
    }

    QString OnlyFile(const QString &pattern) const
    {
        QStringList files;
        for (QDirIterator it(TestKit::Home(), {pattern}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files << it.next();
        return files.size() == 1 ? files.first() : QString();
    }

    // The bytes of the one data file in the home folder; empty when there is
    // not exactly one.
    QByteArray SavedBytes() const
    {
        QFile file(OnlyFile(QStringLiteral("*.vxl")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void ClearHome()
    {
        QDir home(TestKit::Home());
        for (const QString &name :
             home.entryList({QStringLiteral("*.vxl"), QStringLiteral("*.pdf"), QStringLiteral("*.txt"),
                             QStringLiteral("*.csv")},
                            QDir::Files))
            home.remove(name);
    }

    QList<QByteArray> ReportTexts()
    {
        ClearHome();
        m_window->ui->m_actionSavePdfFile->trigger();
        const QString written = OnlyFile(QStringLiteral("*.pdf"));
        if (written.isEmpty())
            return {};
        return PdfCheck::ShownTexts(ReportFixture::ReadAll(written));
    }

    // The High level's limit, its time out of specification and the time
    // within specification on the Data page and in the full report, and the
    // graph's High line, in the unit shown.
    void CheckShown(const char *pass, const QString &limit, const QString &outside, const QString &within,
                    const QString &unit = QStringLiteral("\u00B0C"))
    {
        const QString degrees = limit + unit;
        QCOMPARE(DataPage(QStringLiteral("High Alarm:")), degrees);
        QCOMPARE(DataPage(QStringLiteral("High Out of Specification:")), outside);
        QCOMPARE(DataPage(QStringLiteral("Time within Specifications:")), within);
        const QList<QByteArray> shown = ReportTexts();
        const qsizetype at = shown.indexOf("H:");
        QVERIFY2(at >= 0, pass);
        QCOMPARE(QString::fromLatin1(shown.value(at + 1)), degrees);
        QCOMPARE(QString::fromLatin1(ReportFixture::CellAfter(shown, "Time within Spec:", 1)), within);
        QCOMPARE(ReportFixture::CellAfter(shown, "L:", 1), QByteArray("not set"));
        m_window->RefreshCurrentPlot();
        const QCPItemLine *line = m_window->m_plot->m_alarmLines[1];
        QVERIFY2(line, pass);
        QCOMPARE(line->start->coords().y(), limit.toDouble());
    }

    // Records 1 to 4 of the logger plugged (26.00 to 29.00) chosen in the
    // reassessment panel, then "Save and Update Data", its files in folder.
    void ReassessFirstToFourth(const QString &folder)
    {
        App()->m_settings.HomePath = folder;
        Ui::MainWindow *form = m_window->ui;
        const QDateTime start = App()->m_loggers.at(0).startTime;
        form->m_checkBoxReassessmentStart->setChecked(true);
        m_window->on_m_checkBoxReassessmentStart_clicked();
        form->m_dateTimeEditReassessmentStart->setDateTime(start.addSecs(60));
        form->m_checkBoxReassessmentStop->setChecked(true);
        m_window->on_m_checkBoxReassessmentStop_clicked();
        form->m_dateTimeEditReassessmentStop->setDateTime(start.addSecs(4 * 60));
        m_window->on_m_pushButtonReassessmentUpdateData_clicked();
        App()->m_settings.HomePath = TestKit::Home();
    }

    // The document made current and its Data page shown.
    void ShowDocument(int index)
    {
        App()->m_selectedLoggers = {index};
        App()->m_currentLogger = index;
        m_window->UpdateControls();
        Pump();
        QVERIFY(ShowDataTab(m_window.get(), QSize(1400, 900)));
    }

    // The file at path opened by File > Open and shown; its index, -1 when it
    // did not open.
    int OpenShown(const QString &path)
    {
        TestKit::Prompts().AnswerFile(path);
        m_window->ui->m_actionOpen->trigger();
        Pump();
        const int opened = int(App()->m_loggers.size()) - 1;
        if (opened < 0 || App()->m_loggers.at(opened).loggerPath != path)
            return -1;
        ShowDocument(opened);
        return opened;
    }

    // The High level's limit, its time out of specification and the time
    // within specification on the Data page, then the limit and the time
    // within specification in the full report.
    QStringList HighRows()
    {
        QStringList rows{DataPage(QStringLiteral("High Alarm:")), DataPage(QStringLiteral("High Out of Specification:")),
                         DataPage(QStringLiteral("Time within Specifications:"))};
        const QList<QByteArray> shown = ReportTexts();
        rows << QString::fromLatin1(ReportFixture::CellAfter(shown, "H:", 1))
             << QString::fromLatin1(ReportFixture::CellAfter(shown, "Time within Spec:", 1));
        return rows;
    }

private slots:
    void initTestCase()
    {
        FixReportClock();
        m_locale = QLocale();
    }
    void cleanupTestCase() { Clock::Reset(); }
    void init()
    {
        TestKit::Prompts().Clear();
        m_window = MakeWindow();
        App()->m_settings.HomePath = TestKit::Home();
        App()->m_settings.subFolder = 0;
        App()->m_settings.pdfstatus = 0;
        ClearHome();
    }
    void cleanup()
    {
        m_window.reset();
        QLocale::setDefault(m_locale);
    }

    void typedLimitLeavesTheReadingsLimit_data()
    {
        QTest::addColumn<int>("type");
        for (const FamilyImages::Volume &family : FamilyImages::Volumes())
            QTest::newRow(family.name) << family.type;
    }
    // Typed and not configured (High at 26.50, Low ticked at its 20.00):
    // every place that shows a level beside its count shows the level the
    // readings were counted at (High 30.00, none above it; Low not set), also
    // once the readings are decoded again, in either unit; the tab keeps what
    // was typed for the next configuration.
    void typedLimitLeavesTheReadingsLimit()
    {
        QFETCH(int, type);
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, type));
        TypeHighLimit(QStringLiteral("26.50"));
        if (QTest::currentTestFailed())
            return;
        QCheckBox *low = m_window->ui->m_checkBoxConfAlarm_IT_L;
        QVERIFY(!low->isChecked());
        low->setFocus();
        QTest::keyClick(low, Qt::Key_Space);
        QVERIFY(low->isChecked());
        for (const char *pass : {"typed", "decoded again"}) {
            if (QByteArray(pass) == "decoded again")
                m_window->DecodeAllRecords();
            CheckShown(pass, "+30.00", "", "00:05:00");
            QCOMPARE(DataPage(QStringLiteral("Low Alarm:")), QStringLiteral("not set"));
            QCOMPARE(m_window->ui->m_spinBoxConfAlarm_IT_H->value(), 26.5);
            QVERIFY(low->isChecked());
        }
        // A change of unit decodes them again, in the other unit and back: the
        // tab shows the typed limit converted.
        App()->m_settings.modeCelsius = false;
        Pump();
        CheckShown("fahrenheit", "+86.00", "", "00:05:00", QStringLiteral("\u00B0F"));
        QCOMPARE(m_window->ui->m_spinBoxConfAlarm_IT_H->value(), 79.7);
        App()->m_settings.modeCelsius = true;
        Pump();
        CheckShown("celsius again", "+30.00", "", "00:05:00");
        QCOMPARE(m_window->ui->m_spinBoxConfAlarm_IT_H->value(), 26.5);
    }

    // A logger recording in two trips, readings from 4.00 to 5.00 °C, High
    // enabled at 30.00: with 4.50 typed, each trip and the whole recording,
    // chosen in the tree, are counted at 30.00 and show it.
    void tripShownCountsAtTheRecordedLimit()
    {
        QByteArray image = Q4LcdMuImage::Firmware603(true);
        image[88] = char(3000 & 0xFF);
        image[89] = char(3000 >> 8);
        image[118] = char(quint8(image.at(118)) | 0x02);
        App()->m_settings.modeHRLEnable = 1;
        FakeVolumes volumes;
        QVERIFY(PlugAlone(m_window.get(), &volumes, QStringLiteral("q4LcdMu"), QStringLiteral("ABCD.VXL"), image));
        App()->m_selectedLoggers = {0};
        App()->m_currentLogger = 0;
        m_window->UpdateControls();
        Pump();
        QVERIFY(ShowDataTab(m_window.get(), QSize(1400, 900)));
        TypeHighLimit(QStringLiteral("4.50"));
        if (QTest::currentTestFailed())
            return;
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        QTreeWidgetItem *item = tree->topLevelItem(0);
        QVERIFY(item && item->childCount() == 2);
        const struct {
            const char *pass;
            int child;
            const char *within;
        } shown[] = {{"first trip", 0, "00:01:00"}, {"second trip", 1, "00:02:00"}, {"whole", -1, "00:05:00"}};
        for (const auto &[pass, child, within] : shown) {
            item->setExpanded(true);
            tree->clearSelection();
            (child < 0 ? item : item->child(child))->setSelected(true);
            Pump();
            CheckShown(pass, "+30.00", "", QString::fromLatin1(within));
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(m_window->ui->m_spinBoxConfAlarm_IT_H->value(), 4.5);
        }
    }

    // The humidity channel's Low level ticked and not configured: the graph
    // draws no Low line over readings recorded without it.
    void secondChannelLevelTickedDrawsNoLine_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("image");
        QList<quint16> words;
        for (int value : kReadings)
            words << quint16(value) << quint16(5000);
        QTest::newRow("q4LcdMu") << int(LoggerType::q4LcdMu) << QByteArray(Q4LcdMuImage::HumidityHeader(words));
        QTest::newRow("q4Mu") << int(LoggerType::q4Mu)
                              << QByteArray(Q4MuImage::Header(words, Q4MuImage::TwoChannels, "q4MuH"));
    }
    void secondChannelLevelTickedDrawsNoLine()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, image);
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, type, image));
        App()->m_loggers[0].showChannel2 = 1;
        QCheckBox *low = m_window->ui->m_checkBoxConfAlarm_IH_L;
        QVERIFY(low->isEnabled() && !low->isChecked());
        low->setFocus();
        QTest::keyClick(low, Qt::Key_Space);
        QVERIFY(low->isChecked());
        m_window->RefreshCurrentPlot();
        QCOMPARE(DataPage(QStringLiteral("Low Alarm:")), QStringLiteral("not set"));
        QVERIFY(!m_window->m_plot->m_alarmLines2[2]);
    }

    // A plain File > Save with 26.50 typed and not configured: the data file
    // keeps the typed limit (what the user edited on the tab is part of the
    // file) with the counts and reached bits made at it, so the file opened
    // shows that limit beside its own counts, as "Save and Update Data" would.
    // With no level typed (nothing, or the description alone) the file keeps
    // the counts the logger made, byte for byte, also where the program's own
    // pass would count otherwise (a High count of 1 the logger kept).
    void savedFileCountsAtItsOwnLimits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("within");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("saveAs");
        QTest::addColumn<bool>("ranged");
        for (const bool saveAs : {false, true}) {
            const char *way = saveAs ? "File > Save As" : "File > Save";
            for (const FamilyImages::Volume &family : FamilyImages::Volumes()) {
                const bool onAfterAlarm = family.type == LoggerType::q4Lcd || family.type == LoggerType::uTote;
                QTest::addRow("%s, 26.50 typed, %s", family.name, way)
                    << family.type << "26.50" << "+26.50" << (onAfterAlarm ? "00:04:00" : "00:03:00")
                    << (onAfterAlarm ? "00:01:00" : "00:02:00") << (onAfterAlarm ? 4 : 3) << saveAs << false;
            }
        }
        // Records 1 to 4 (26.00 to 29.00) reassessed first: the range's three
        // readings above 26.50.
        for (const FamilyImages::Volume &family : FamilyImages::Volumes())
            QTest::addRow("%s, 26.50 typed over a reassessment range, File > Save", family.name)
                << family.type << "26.50" << "+26.50" << "00:03:00" << "00:00:00" << 3 << false << true;
        // q4LcdMu counts its readings again whenever it reads them.
        for (const FamilyImages::Volume &family : FamilyImages::Volumes()) {
            if (family.type == LoggerType::q4LcdMu)
                continue;
            QTest::addRow("%s, nothing typed", family.name)
                << family.type << QString() << "+30.00" << "00:01:00" << "00:04:00" << 1 << false << false;
            QTest::addRow("%s, the description typed", family.name)
                << family.type << "description" << "+30.00" << "00:01:00" << "00:04:00" << 1 << false << false;
        }
    }
    void savedFileCountsAtItsOwnLimits()
    {
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(QString, limit);
        QFETCH(QString, outside);
        QFETCH(QString, within);
        QFETCH(int, count);
        QFETCH(bool, saveAs);
        QFETCH(bool, ranged);
        QByteArray image = Recording(type);
        const loggerTableLayout layout = CreateLoggerDriver(quint16(type), nullptr)->TableLayout();
        const tableAlarmBlock &block = layout.alarm[0];
        if (typed.isEmpty() || typed == QLatin1String("description")) {
            // The logger kept a High count the readings do not give at 30.00.
            image[block.counters + 2] = char(1);
            image[block.word + 1] = char(quint8(image.at(block.word + 1)) | 0x02);
        }
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, type, image));
        const int headerSize = int(App()->m_loggers.at(0).m_driver->Vexlo.size());
        const QTemporaryDir updated;
        if (ranged) {
            // The range chosen in the reassessment panel, then "Save and
            // Update Data" (its files elsewhere).
            ReassessFirstToFourth(updated.path());
            QCOMPARE(TestKit::Prompts().Texts(), QStringList());
            QVERIFY(ShowDataTab(m_window.get(), QSize(1400, 900)));
            QCOMPARE(DataPage(QStringLiteral("High Alarm:")), QStringLiteral("+30.00\u00B0C"));
            QCOMPARE(DataPage(QStringLiteral("Time within Specifications:")), QStringLiteral("00:03:00"));
        }
        if (typed == QLatin1String("description")) {
            QLineEdit *description = m_window->ui->m_lineEditConfDeviceDescription;
            description->setFocus();
            QTest::keyClick(description, Qt::Key_End);
            QTest::keyClicks(description, QStringLiteral(" 2"));
            QTest::keyClick(description, Qt::Key_Return);
            Pump();
        } else if (!typed.isEmpty()) {
            TypeHighLimit(typed);
            if (QTest::currentTestFailed())
                return;
        }
        if (saveAs) {
            TestKit::Prompts().AnswerFile(QDir(TestKit::Home()).filePath(QStringLiteral("chosen.vxl")));
            m_window->ui->m_actionSave_As->trigger();
        } else {
            m_window->ui->m_actionSave->trigger();
        }
        const QString saved = OnlyFile(QStringLiteral("*.vxl"));
        const QByteArray bytes = SavedBytes();
        QVERIFY(bytes.size() > headerSize);
        // The High level's count and its reached bit as the file holds them.
        // q4LcdMu counts its readings again whenever it reads them: its page
        // alone tells.
        if (type != LoggerType::q4LcdMu) {
            QCOMPARE(int(Word(bytes, block.counters + 2)), count);
            QVERIFY(Word(bytes, block.word) & 0x0200);
        }
        if (typed.isEmpty()) {
            // Nothing the user changed: the header the logger wrote, with the
            // MKT worked out from its readings.
            QByteArray logger = image.left(headerSize);
            logger.replace(layout.statMkt, 2, bytes.mid(layout.statMkt, 2));
            QCOMPARE(bytes.left(headerSize).toHex(), logger.toHex());
        } else if (typed == QLatin1String("description")) {
            for (int at : {block.counters, block.word})
                QCOMPARE(bytes.mid(at, 8).toHex(), image.mid(at, 8).toHex());
        }

        // The saved file opened: it shows what its header holds.
        const QTemporaryDir elsewhere;
        const QString copy = elsewhere.filePath(QStringLiteral("copy.vxl"));
        QVERIFY(QFile::copy(saved, copy));
        QVERIFY(OpenShown(copy) > 0);
        QCOMPARE(DataPage(QStringLiteral("High Alarm:")), limit + QStringLiteral("\u00B0C"));
        QCOMPARE(DataPage(QStringLiteral("High Out of Specification:")), outside);
        QCOMPARE(DataPage(QStringLiteral("Time within Specifications:")), within);
    }

    // A template taken over a logger holding readings, by File > Load
    // Template or by a profile: the template is another recording's saved
    // file, its High level reached and counted 4 minutes out of
    // specification. The header then names no readings of its own (the
    // template starts the next configuration), and neither the Data page, the
    // full report's alarm box nor a Save shows that recording's counts or
    // reached level beside these readings; the tab shows the template's limit.
    void templateOverReadingsBringsNoCounts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("profile");
        for (const FamilyImages::Volume &family : FamilyImages::Volumes())
            QTest::addRow("%s, File > Load Template", family.name) << family.type << false;
        QTest::newRow("q4LcdMu, a profile chosen") << int(LoggerType::q4LcdMu) << true;
    }
    void templateOverReadingsBringsNoCounts()
    {
        QFETCH(int, type);
        QFETCH(bool, profile);
        const FamilyImages::Volume &family = FamilyImages::Of(type);
        const loggerTableLayout layout = CreateLoggerDriver(quint16(type), nullptr)->TableLayout();
        const tableAlarmBlock &block = layout.alarm[0];
        // The template: a recording saved with High at 26.50, reached and
        // counted 4 samples.
        const QTemporaryDir elsewhere;
        QByteArray other = Recording(type);
        other[block.limits + 2] = char(2650 & 0xFF);
        other[block.limits + 3] = char(2650 >> 8);
        other[block.counters + 2] = char(4);
        other[block.word + 1] = char(quint8(other.at(block.word + 1)) | 0x02);
        const QString memory = elsewhere.filePath(QString::fromLatin1(family.file));
        const QString templ = elsewhere.filePath(QStringLiteral("template.vxl"));
        {
            QFile file(memory);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(other) == other.size());
        }
        {
            const std::shared_ptr<CLoggerDriver> source = CreateLoggerDriver(quint16(type), nullptr);
            QVERIFY(source->LoadFromLogger(memory));
            QVERIFY(source->SaveLoggerFile(templ));
        }

        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, type));
        QCOMPARE(DataPage(QStringLiteral("High Out of Specification:")), QString());
        if (profile) {
            App()->m_settings.modeProfilesEnable = 1;
            App()->m_settings.profiles = {profileStruct{QStringLiteral("Cold"), QStringLiteral("ID42"), Qt::blue, templ}};
            m_window->UpdateControls();
            QComboBox *profiles = m_window->ui->m_comboBoxConfProfile;
            QCOMPARE(profiles->count(), 2);
            profiles->setCurrentIndex(1);
        } else {
            TestKit::Prompts().AnswerFile(templ);
            m_window->ui->m_actionLoadTemplate->trigger();
        }
        Pump();
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(m_window->ui->m_spinBoxConfAlarm_IT_H->value(), 26.5);
        QCOMPARE(DataPage(QStringLiteral("High Out of Specification:")), QString());
        // The full report's alarm box: no level reached.
        const QList<QByteArray> report = ReportTexts();
        QVERIFY(report.contains("OK"));
        QVERIFY(!report.contains("ALARM"));

        m_window->ui->m_actionSave->trigger();
        const QByteArray bytes = SavedBytes();
        QVERIFY(bytes.size() > block.word + 2);
        QCOMPARE(bytes.mid(block.counters, 8).toHex(), QByteArray(8, '\0').toHex());
        QCOMPARE(int(Word(bytes, block.word) & 0x0F00), 0);
    }

    // Other ways of editing the levels before a plain File > Save: a delay
    // typed with keys beside the limit, the limit typed with a decimal comma
    // under a Polish locale, the limit typed in °F, and a data file opened
    // from disk with its stored range shown instead of the logger. The file
    // saved, opened, shows the page "Save and Update Data" gives the same
    // document: its limit beside the counts made at it.
    void savedFileReadsAsUpdated_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("way");
        for (const FamilyImages::Volume &family : FamilyImages::Volumes())
            for (const char *way : {"a delay typed", "Polish, a comma", "in Fahrenheit", "a file with its range"})
                QTest::addRow("%s, %s", family.name, way) << family.type << QString::fromLatin1(way);
    }
    void savedFileReadsAsUpdated()
    {
        QFETCH(int, type);
        QFETCH(QString, way);
        if (way == QLatin1String("Polish, a comma")) {
            // The window is made anew: a widget takes the locale of its making.
            m_window.reset();
            QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
            init();
        }
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, type));
        const QTemporaryDir elsewhere;
        const QTemporaryDir updated;
        int document = 0;
        if (way == QLatin1String("a file with its range")) {
            // Records 1 to 4 reassessed and stored ("Save and Update Data",
            // its files elsewhere), the logger's file saved and opened.
            ReassessFirstToFourth(updated.path());
            m_window->ui->m_actionSave->trigger();
            const QString ranged = elsewhere.filePath(QStringLiteral("ranged.vxl"));
            QVERIFY(QFile::copy(OnlyFile(QStringLiteral("*.vxl")), ranged));
            ClearHome();
            document = OpenShown(ranged);
            QVERIFY(document > 0);
            QCOMPARE(HighRows().mid(0, 3),
                     QStringList({QStringLiteral("+30.00\u00B0C"), QString(), QStringLiteral("00:03:00")}));
        }
        if (way == QLatin1String("in Fahrenheit")) {
            App()->m_settings.modeCelsius = false;
            Pump();
            TypeHighLimit(QStringLiteral("79.70"));
        } else {
            TypeHighLimit(way == QLatin1String("Polish, a comma") ? QStringLiteral("26,50") : QStringLiteral("26.50"));
        }
        if (QTest::currentTestFailed())
            return;
        if (way == QLatin1String("a delay typed")) {
            auto *delay = m_window->findChild<QAbstractSpinBox *>(QStringLiteral("m_timeEditConfAlarmDelayIntTempH"));
            QVERIFY(delay && delay->isEnabled());
            delay->setFocus();
            QTest::keyClick(delay, Qt::Key_Home);
            QTest::keyClicks(delay, QStringLiteral("00000200"));
            QTest::keyClick(delay, Qt::Key_Return);
            Pump();
            QCOMPARE(delay->text(), QStringLiteral("00d 00h02m00s"));
        }
        m_window->ui->m_actionSave->trigger();
        QString saved = OnlyFile(QStringLiteral("*.vxl"));
        if (saved.isEmpty())
            saved = App()->m_loggers.at(document).loggerPath;
        const QString copy = elsewhere.filePath(QStringLiteral("copy.vxl"));
        QVERIFY(QFile::copy(saved, copy));
        QVERIFY(OpenShown(copy) > 0);
        const QStringList reopened = HighRows();

        ShowDocument(document);
        App()->m_settings.HomePath = updated.path();
        m_window->on_m_pushButtonReassessmentUpdateData_clicked();
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        App()->m_settings.HomePath = TestKit::Home();
        const QStringList expected = HighRows();
        QCOMPARE(expected.first(),
                 way == QLatin1String("in Fahrenheit") ? QStringLiteral("+79.70\u00B0F") : QStringLiteral("+26.50\u00B0C"));
        QVERIFY(!expected.at(1).isEmpty());
        QCOMPARE(reopened, expected);
    }

    // "Save and Update Data" evaluates the readings at the typed limit. Three
    // readings lie above 26.50 (the q4Lcd and the uTote count on after an
    // alarm until a fresh excursion, the last reading too), and every place
    // shows that limit with them.
    void saveAndUpdateDataCountsAtTheTypedLimit_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("within");
        QTest::newRow("q4Lcd") << int(LoggerType::q4Lcd) << "00:04:00" << "00:01:00";
        QTest::newRow("uTote") << int(LoggerType::uTote) << "00:04:00" << "00:01:00";
        QTest::newRow("q4LcdMu") << int(LoggerType::q4LcdMu) << "00:03:00" << "00:02:00";
        QTest::newRow("q4Mu") << int(LoggerType::q4Mu) << "00:03:00" << "00:02:00";
    }
    void saveAndUpdateDataCountsAtTheTypedLimit()
    {
        QFETCH(int, type);
        QFETCH(QString, outside);
        QFETCH(QString, within);
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, type));
        TypeHighLimit(QStringLiteral("26.50"));
        if (QTest::currentTestFailed())
            return;
        m_window->on_m_pushButtonReassessmentUpdateData_clicked();
        CheckShown("updated", "+26.50", outside, within);
    }
};

VEXLO_TEST_MAIN(TestRecordedLimits)
#include "tst_recordedlimits.moc"
