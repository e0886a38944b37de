// One recording per family on a fake volume, read by the window's tick: the
// Data page and the full report that File > Save PDF writes print the same
// battery, total records, trip duration and time within specifications, for
// the temperature channel and for a humidity channel on its own page.
#include "kit/fakevolume.h"
#include "kit/testmain.h"
#include "loggers/familyimages.h"
#include "loggers/q4lcdmuimage.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "loggers/common/modelrules.h"
#include "platform/clock.h"
#include "views/cplot.h"
#include "views/ctable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QDoubleSpinBox>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace WindowFixture;

namespace {

constexpr int kSamples = 288;
constexpr quint32 kInterval = 300;

// The alarm counters of a channel: HH, H, L, LL, as the logger counts samples
// beyond each limit.
struct Counters {
    quint16 level[4];
};

void SetCounters(Bytes *image, int offset, const Counters &c)
{
    for (int k = 0; k < 4; ++k)
        image->U16LE(offset + 2 * k, c.level[k]);
}

// A channel's readings in hundredths: normal, with n[0] readings beyond HH
// and H, n[1] beyond H only, n[2] below L and LL, n[3] below L only.
QList<int> Readings(int normal, const int beyond[4], const int n[4])
{
    QList<int> hundredths(kSamples, normal);
    int at = 10;
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < n[k]; ++i)
            hundredths[at++] = beyond[k];
        at += 60;
    }
    return hundredths;
}

// The limits are HH 32.00, H 30.00, L 20.00, LL 18.00 °C and 90, 80, 20, 10 %RH,
// every level enabled with a delay of one sample: the counters come out HH 2,
// H 7, L 5, LL 1 for temperature and HH 3, H 11, L 4, LL 2 for humidity.
QList<int> Temperatures()
{
    static const int beyond[4] = {3300, 3100, 1700, 1900};
    static const int n[4] = {2, 5, 1, 4};
    return Readings(2500, beyond, n);
}
QList<int> Humidities()
{
    static const int beyond[4] = {9500, 8500, 500, 1500};
    static const int n[4] = {3, 8, 2, 2};
    return Readings(4500, beyond, n);
}
const Counters kTemperature{{2, 7, 5, 1}};
const Counters kHumidity{{3, 11, 4, 2}};
constexpr quint16 kAllLevels = 0x008F;

// Record words of temperature, or of temperature and humidity in pairs.
QList<quint16> Words(bool humidity)
{
    const QList<int> temperatures = Temperatures(), humidities = Humidities();
    QList<quint16> words;
    for (int i = 0; i < kSamples; ++i) {
        words << quint16(temperatures.at(i));
        if (humidity)
            words << quint16(humidities.at(i));
    }
    return words;
}

// The stop clock of a recording started at start: its last sample.
QDateTime LastSample(const QDateTime &start)
{
    return start.addSecs(qint64(kSamples - 1) * kInterval);
}

QByteArray Q4Lcd()
{
    Bytes image = Q4LcdImage::Header(Words(false));
    image.U32LE(q4LcdHeader::interval, kInterval).U16LE(q4LcdHeader::vBatt, 290).U32LE(20, kSamples);
    image.U16LE(q4LcdHeader::alarmFlags, kAllLevels);
    image.Raw(q4LcdHeader::stopClock, Q4MuImage::ClockBytes(LastSample(QDateTime(QDate(2024, 3, 5), QTime(10, 0)))));
    SetCounters(&image, q4LcdHeader::alarmCounter, kTemperature);
    return image;
}

// The fields a q4Mu and a q4LcdMu header set alike: interval, alarm levels,
// planned words (every channel's), stop clock and counters; the battery and the
// humidity block where the family keeps them.
struct TwoChannelFields {
    int battery;
    int humidityFlags;
    int humidityCounters;
};

QByteArray TwoChannelImage(Bytes image, const TwoChannelFields &at, const QDateTime &start, bool humidity)
{
    image.U32LE(12, kInterval).U16LE(at.battery, 290).U16LE(118, kAllLevels);
    image.U32LE(20, kSamples * (humidity ? 2 : 1)).Raw(56, Q4MuImage::ClockBytes(LastSample(start)));
    SetCounters(&image, 110, kTemperature);
    if (humidity) {
        image.U16LE(at.humidityFlags, kAllLevels);
        SetCounters(&image, at.humidityCounters, kHumidity);
    }
    return image;
}

// q4Mu: one channel, or temperature and humidity in pairs of words.
QByteArray Q4Mu(bool humidity)
{
    return TwoChannelImage(humidity ? Q4MuImage::Header(Words(true), Q4MuImage::TwoChannels, "q4MuH")
                                    : Q4MuImage::Header(Words(false)),
                           {330, 198, 190}, Q4MuImage::Start(), humidity);
}

// q4LcdMu counts its alarms again from the readings when it is read.
QByteArray Q4LcdMu(bool humidity)
{
    return TwoChannelImage(humidity ? Q4LcdMuImage::HumidityHeader(Words(true)) : Q4LcdMuImage::Header(Words(false)),
                           {288, 562, 554}, Q4LcdMuImage::Start(), humidity);
}

QByteArray UTote()
{
    Bytes image = UToteImage::Memory(UToteImage::Internal(Temperatures()));
    image.U32LE(12, kInterval).U16LE(568, 290).U16LE(118, kAllLevels).U32LE(20, kSamples);
    image.Raw(56, UToteImage::ClockBytes(LastSample(UToteImage::Start())));
    SetCounters(&image, 110, kTemperature);
    return image;
}

// The text the report shows after the occurrence-th label (the humidity
// page's is the second), blanks around it trimmed.
QString ReportValue(const QList<QByteArray> &shown, const QByteArray &label, int occurrence)
{
    return QString::fromLatin1(ReportFixture::CellAfter(shown, label, 1, occurrence)).trimmed();
}

// The record word of a reading in hundredths of °C: a cryogenic model (name
// ending in C) records 16-bit words, the others 14-bit ones.
quint16 RecordWord(const QString &model, int hundredths)
{
    return quint16(qint16(hundredths)) & (model.endsWith(QLatin1Char('C')) ? 0xFFFF : 0x3FFF);
}

// Twenty 14-bit readings -20.00, -21.00 ... -24.00 with the mark in place of
// every third reading of five (every reading when all are marks).
QList<quint16> MarkedWords(double mark, bool allMarks = false)
{
    QList<quint16> words;
    for (int i = 0; i < 20; ++i) {
        const double v = allMarks || i % 5 == 2 ? mark : -20.0 - (i % 5);
        words << (quint16(qint16(qRound(v * 100))) & 0x3FFF);
    }
    return words;
}

}  // namespace

class TestReportMatchesDataPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }

    // The Data page's value of the row labelled label, in the channel's column;
    // "<no label>" when the page has no such row.
    QString DataPage(const QString &label, int channel) const
    {
        const QTableWidget *table = m_window->ui->m_tableWidgetTable;
        for (int r = 0; r < table->rowCount(); ++r) {
            const QTableWidgetItem *item = table->item(r, 0);
            if (!item || item->text() != label)
                continue;
            const QTableWidgetItem *value = table->item(r, 3 + channel);
            return value ? value->text().trimmed() : QString();
        }
        return QStringLiteral("<no ") + label + QLatin1Char('>');
    }

    // The family's memory image on a fake volume, read by the tick, selected
    // and shown on the Data page with its statistics section.
    bool ShowPlugged(FakeVolumes *volumes, int type, const QByteArray &image)
    {
        const FamilyImages::Volume &family = FamilyImages::Of(type);
        if (!PlugAlone(m_window.get(), volumes, QString::fromLatin1(family.label), QString::fromLatin1(family.file),
                       image))
            return false;
        App()->m_selectedLoggers = {0};
        return ShowDataTab(m_window.get(), QSize(1400, 900));
    }

    // The report as File > Save PDF writes it into folder, without data
    // pages, a copy kept under the row's name; empty unless it wrote one PDF.
    QString SavePdfInto(const QTemporaryDir &folder)
    {
        settingStruct &settings = App()->m_settings;
        settings.HomePath = folder.path();
        settings.subFolder = 0;
        settings.pdfstatus = 0;
        m_window->ui->m_actionSavePdfFile->trigger();
        const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        if (pdfs.size() != 1)
            return QString();
        const QString path = folder.filePath(pdfs.first());
        PdfCheck::KeepCopy(path, QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        return path;
    }

    // The temperature column of the export File > Save Text File writes into
    // folder (File > Save Excel File with csv), one text per reading; empty
    // unless it wrote one file.
    QList<QByteArray> ExportedReadings(const QTemporaryDir &folder, bool csv = false)
    {
        App()->m_settings.HomePath = folder.path();
        App()->m_settings.subFolder = 0;
        App()->m_settings.csvSepIndex = 1;  // ';'
        (csv ? m_window->ui->m_actionSaveExcelFile : m_window->ui->m_actionSaveTextFile)->trigger();
        const QStringList texts =
            QDir(folder.path()).entryList({QLatin1String(csv ? "*.csv" : "*.txt")}, QDir::Files);
        if (texts.size() != 1)
            return {};
        QList<QByteArray> readings;
        for (const QByteArray &row : ReportFixture::ReadAll(folder.filePath(texts.first())).split('\n')) {
            const QList<QByteArray> cells = row.split(csv ? ';' : '\t');
            bool number = false;
            cells.first().toInt(&number);
            if (number && cells.size() > 4)
                readings << cells.at(4).trimmed();
        }
        return readings;
    }

    // The Data page's maximum, minimum and average of the logger shown are
    // the expected texts, and the report File > Save PDF writes into folder
    // shows the same (an empty text is not looked for in the report); the
    // report's path in *path.
    void CompareFiguresOnDataPageAndReport(const QStringList &expected, const QTemporaryDir &folder,
                                           QString *path = nullptr)
    {
        const char *labels[] = {"Maximum Temperature:", "Minimum Temperature:", "Average Temperature:"};
        for (int k = 0; k < expected.size(); ++k)
            QCOMPARE(DataPage(QLatin1String(labels[k]), 0), expected.at(k));
        const QString saved = SavePdfInto(folder);
        QVERIFY(!saved.isEmpty());
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReportFixture::ReadAll(saved));
        for (int k = 0; k < expected.size(); ++k) {
            if (expected.at(k).isEmpty())
                continue;
            const QString report = ReportValue(shown, labels[k], 0);
            QVERIFY2(report.startsWith(expected.at(k).chopped(2)), qPrintable(labels[k] + (' ' + report)));
        }
        if (path)
            *path = saved;
    }

    // File > Save into out as the home folder: the one data file it wrote,
    // empty where it wrote none or several or asked anything.
    QString SavedByFileSave(const QTemporaryDir &out)
    {
        App()->m_settings.HomePath = out.path();
        TestKit::Prompts().Clear();
        m_window->ui->m_actionSave->trigger();
        if (!TestKit::Prompts().Texts().isEmpty()) {
            qWarning() << "asked:" << TestKit::Prompts().Texts();
            return {};
        }
        const QStringList files = QDir(out.path()).entryList({QStringLiteral("*.vxl")}, QDir::Files);
        return files.size() == 1 ? out.filePath(files.first()) : QString();
    }

    // The shown logger saved by File > Save into folder and opened again as
    // a second document; false unless it wrote one data file.
    bool SaveAndOpen(const QTemporaryDir &folder)
    {
        App()->m_settings.HomePath = folder.path();
        App()->m_settings.subFolder = 0;
        m_window->ui->m_actionSave->trigger();
        const QStringList saved = QDir(folder.path()).entryList({QStringLiteral("*.vxl")}, QDir::Files);
        if (saved.size() != 1)
            return false;
        m_window->LoadFile({folder.filePath(saved.first())});
        return App()->m_loggers.size() == 2;
    }

    // The report File > Save PDF writes for the logger shown: the lowest row of
    // its first page, drawn at 72 dpi, that holds the curve's purple, and the
    // texts it shows in *shown; -1 unless it wrote one report.
    int ReportCurveBottom(QList<QByteArray> *shown = nullptr)
    {
        QTemporaryDir folder;
        const QString path = SavePdfInto(folder);
        if (path.isEmpty())
            return -1;
        if (shown)
            *shown = PdfCheck::ShownTexts(ReportFixture::ReadAll(path));
        const QString png = folder.filePath(QStringLiteral("page"));
        PdfCheck::Run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                                   QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                   QStringLiteral("1"), QStringLiteral("-singlefile"), path, png});
        const QImage page(png + QStringLiteral(".png"));
        int lowest = -1;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (c.red() > 90 && c.blue() > 90 && c.green() < 70 && std::abs(c.red() - c.blue()) < 60)
                    lowest = y;
            }
        return lowest;
    }

    // The report over the first two loggers, both selected, as File > Save PDF
    // with data pages writes it: the cells of its csv twin by reading number
    // (both loggers' readings of that row) and the two readings its data page
    // prints in the row of the sixth reading, with the page's text; false
    // unless it wrote one report and one twin.
    bool SeveralLoggerReport(QMap<int, QStringList> *twin, QStringList *pageSixth, QString *pageText)
    {
        Pump();
        App()->m_selectedLoggers = {0, 1};
        App()->m_currentLogger = 0;
        QTemporaryDir folder;
        App()->m_settings.HomePath = folder.path();
        App()->m_settings.pdfstatus = PdfStatus::DataPages;
        m_window->ui->m_actionSavePdfFile->trigger();
        const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        const QStringList twins = QDir(folder.path()).entryList({QStringLiteral("*.csv")}, QDir::Files);
        if (pdfs.size() != 1 || twins.size() != 1)
            return false;
        for (const QByteArray &line : ReportFixture::ReadAll(folder.filePath(twins.first())).split('\n')) {
            const QList<QByteArray> cells = line.trimmed().split(';');
            bool number = false;
            const int row = cells.first().toInt(&number);
            if (!number || cells.size() != 6)
                continue;
            for (const QByteArray &cell : cells.mid(4))
                (*twin)[row] << QString::fromLatin1(cell);
        }
        *pageText = QString::fromUtf8(PdfCheck::Run(
            QStringLiteral("pdftotext"), {QStringLiteral("-layout"), folder.filePath(pdfs.first()), QStringLiteral("-")}));
        const QRegularExpression row(QStringLiteral("^\\s*6\\s+09-Mar-2025 13:05:00\\s+(\\S+)\\s+(\\S+)\\s*$"),
                                     QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = row.match(*pageText);
        if (match.hasMatch())
            *pageSixth = {match.captured(1), match.captured(2)};
        return true;
    }

    // A new window, as init makes one, in the unit given.
    void FreshWindow(bool celsius)
    {
        m_window = MakeWindow();
        m_window->m_mainApp->m_settings.flagAutoUpgradeDisable = true;
        App()->m_settings.modeCelsius = celsius;
    }

    // The report File > Save PDF writes into folder: the text after each of
    // its statistics labels (maximum, minimum, average, MKT), empty where the
    // field is blank (the text after the label is then the next label); no
    // text at all unless it wrote one PDF.
    QStringList ReportStatistics(const QTemporaryDir &folder)
    {
        const QString path = SavePdfInto(folder);
        if (path.isEmpty())
            return {};
        const QList<QByteArray> report = PdfCheck::ShownTexts(ReportFixture::ReadAll(path));
        QStringList values;
        for (const char *label :
             {"Maximum Temperature:", "Minimum Temperature:", "Average Temperature:", "Mean Kinetic Temp:"}) {
            const QString value = ReportValue(report, label, 0);
            values << (value.endsWith(QLatin1Char(':')) ? QString(QLatin1String("")) : value);
        }
        return values;
    }

    // A logger recording in trips plugged in, read in °C: trip 1 holds 4.00
    // and 4.20 °C at 13:00 and 13:01, sample 2 is in no trip, trip 2 holds
    // 4.40, 4.60 and 4.80 °C at 13:03 to 13:05.
    bool ShowPluggedTrips(FakeVolumes *volumes)
    {
        App()->m_settings.modeCelsius = true;
        App()->m_settings.modeHRLEnable = 1;
        if (!ShowPlugged(volumes, int(LoggerType::q4LcdMu), Q4LcdMuImage::Firmware603(true)))
            return false;
        const QTreeWidgetItem *logger = m_window->ui->m_treeWidgetLogger->topLevelItem(0);
        return logger && logger->childCount() == 2;
    }

    // ShowPluggedTrips, with File > Save writing into folder.
    bool ShowPluggedTripsSavingInto(FakeVolumes *volumes, const QTemporaryDir &folder)
    {
        App()->m_settings.HomePath = folder.path();
        App()->m_settings.subFolder = 0;
        return ShowPluggedTrips(volumes);
    }

    // The first logger itself is selected in the tree, none of its trips, and
    // its whole recording is the one shown.
    bool LoggerItselfSelected() const
    {
        const QTreeWidgetItem *logger = m_window->ui->m_treeWidgetLogger->topLevelItem(0);
        if (App()->m_currentChild != -1 || !logger || !logger->isSelected())
            return false;
        for (int j = 0; j < logger->childCount(); ++j)
            if (logger->child(j)->isSelected())
                return false;
        return true;
    }

    // The trip (or, for -1, the whole recording) of the first logger selected
    // in the tree, its items looked up anew: some actions build the tree again.
    bool ShowTrip(int trip)
    {
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        QTreeWidgetItem *logger = tree->topLevelItem(0);
        if (!logger || logger->childCount() <= trip)
            return false;
        logger->setExpanded(true);
        tree->clearSelection();
        (trip < 0 ? logger : logger->child(trip))->setSelected(true);
        return App()->m_currentChild == trip;
    }

    // The second trip shown (4.40, 4.60 and 4.80 °C at 13:03 to 13:05), its
    // graph's range then set to the data of 13:04 and 13:05; *tripStart is
    // the time of the trip's first reading.
    bool CutSecondTrip(QDateTime *tripStart)
    {
        if (!ShowTrip(1) || App()->m_loggers.at(0).dataY.value(0) != QList<double>{4.4, 4.6, 4.8})
            return false;
        *tripStart = App()->m_loggers.at(0).startTime;
        const double first = double(tripStart->toSecsSinceEpoch());
        m_window->ui->m_widgetGraph->xAxis->setRange(first + 60 - 5, first + 120 + 5);
        m_window->SetGraphRange2Data(true);
        m_window->UpdateControls();
        return App()->m_loggers.at(0).dataY.value(0) == QList<double>{4.6, 4.8};
    }

    // The reassessment start ticked and set on the Data page, from minutes
    // after the start of what is shown, and the stop too unless until is -1.
    void ChooseRange(int from, int until)
    {
        Ui::MainWindow *form = m_window->ui;
        const QDateTime shown = App()->m_loggers.at(0).startTime;
        form->m_checkBoxReassessmentStart->setChecked(true);
        m_window->on_m_checkBoxReassessmentStart_clicked();
        form->m_dateTimeEditReassessmentStart->setDateTime(shown.addSecs(60 * from));
        if (until >= 0) {
            form->m_checkBoxReassessmentStop->setChecked(true);
            m_window->on_m_checkBoxReassessmentStop_clicked();
            form->m_dateTimeEditReassessmentStop->setDateTime(shown.addSecs(60 * until));
        }
    }

    // ShowPluggedTripsSavingInto, the range from minutes after 13:00 until
    // others chosen on the whole recording, saved by File > Save into folder
    // and opened again, and the one trip of the opened file selected.
    bool ShowTripOfOpenedFile(FakeVolumes *volumes, const QTemporaryDir &folder, int from, int until)
    {
        if (!ShowPluggedTripsSavingInto(volumes, folder) || !ShowTrip(-1))
            return false;
        ChooseRange(from, until);
        if (!SaveAndOpen(folder))
            return false;
        Pump();
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        QTreeWidgetItem *opened = tree->topLevelItem(1);
        if (!opened || opened->childCount() != 1)
            return false;
        opened->setExpanded(true);
        tree->clearSelection();
        opened->child(0)->setSelected(true);
        return App()->m_currentLogger == 1 && App()->m_currentChild == 0;
    }

    // "Save and Update Data" pressed, or "Apply to All" where all: the texts
    // of the boxes it showed.
    QStringList PressUpdateData(bool all)
    {
        TestKit::Prompts().Clear();
        if (all)
            m_window->on_m_pushButtonReassessmentApplyToAll_clicked();
        else
            m_window->on_m_pushButtonReassessmentUpdateData_clicked();
        return TestKit::Prompts().Texts();
    }

private slots:
    void initTestCase() { WindowFixture::FixReportClock(); }
    void cleanupTestCase() { Clock::Reset(); }
    void init()
    {
        TestKit::Prompts().Clear();
        TestKit::OpenedUrls().clear();
        m_window = MakeWindow();
        m_window->m_mainApp->m_settings.flagAutoUpgradeDisable = true;
    }
    void cleanup() { m_window.reset(); }

    void sameValuesOnDataPageAndReport_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("channel");  // 0 temperature, 1 humidity
        QTest::addColumn<QString>("battery");
        QTest::addColumn<QString>("within");

        // 288 samples at 5 min: 287 intervals from the first sample to the last
        // (23:55:00); within specification the samples not counted above H or
        // below L: (287 - 7 - 5) x 5 min for temperature, (287 - 11 - 4) x 5 min
        // for humidity.
        QTest::newRow("q4Lcd") << int(LoggerType::q4Lcd) << Q4Lcd() << 0 << "2.90V - 100%" << "22:55:00";
        QTest::newRow("q4Mu") << int(LoggerType::q4Mu) << Q4Mu(false) << 0 << "2.90V - 100%" << "22:55:00";
        QTest::newRow("q4MuH temperature") << int(LoggerType::q4Mu) << Q4Mu(true) << 0 << "2.90V - 100%"
                                           << "22:55:00";
        QTest::newRow("q4MuH humidity") << int(LoggerType::q4Mu) << Q4Mu(true) << 1 << "2.90V - 100%" << "22:40:00";
        QTest::newRow("q4LcdMu") << int(LoggerType::q4LcdMu) << Q4LcdMu(false) << 0 << "2.90V - 100%" << "22:55:00";
        QTest::newRow("q4LcdMuH temperature") << int(LoggerType::q4LcdMu) << Q4LcdMu(true) << 0 << "2.90V - 100%"
                                              << "22:55:00";
        QTest::newRow("q4LcdMuH humidity") << int(LoggerType::q4LcdMu) << Q4LcdMu(true) << 1 << "2.90V - 100%"
                                           << "22:40:00";
        QTest::newRow("uTote") << int(LoggerType::uTote) << UTote() << 0 << "2.90V -  96%" << "22:55:00";
    }

    void sameValuesOnDataPageAndReport()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, image);
        QFETCH(int, channel);
        QFETCH(QString, battery);
        QFETCH(QString, within);

        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftotext")));
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, type, image));

        // The report as File > Save PDF writes it, without data pages.
        QTemporaryDir folder;
        const QString path = SavePdfInto(folder);
        QVERIFY(!path.isEmpty());
        // A humidity channel has its own page, after the temperature's.
        const QString page = QString::number(channel + 1);
        const QString text = QString::fromUtf8(PdfCheck::Run(
            QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), page, QStringLiteral("-l"), page, path, QStringLiteral("-")}));
        QVERIFY2(text.contains(channel ? QStringLiteral("Maximum Humidity:") : QStringLiteral("Maximum Temperature:")),
                 qPrintable(text));
        const QList<QByteArray> shown = PdfCheck::ShownTexts(ReportFixture::ReadAll(path));

        struct Quantity {
            QString dataPage;
            QByteArray report;
            int dataChannel;
            QString expected;
        };
        const QList<Quantity> quantities = {
            {QStringLiteral("Battery:"), "Battery:", 0, battery},
            {QStringLiteral("Total Records:"), "Total Records:", 0, QString::number(kSamples)},
            // 288 samples: 287 intervals from the first to the last.
            {QStringLiteral("Trip Duration:"), "Trip Duration:", 0, QStringLiteral("23:55:00")},
            {QStringLiteral("Time within Specifications:"), "Time within Spec:", channel, within},
        };
        for (const Quantity &q : quantities) {
            const QString window = DataPage(q.dataPage, q.dataChannel);
            const QString report = ReportValue(shown, q.report, channel);
            QVERIFY2(report == window,
                     qPrintable(q.dataPage + QStringLiteral(" report \"") + report + QStringLiteral("\", Data page \"")
                                + window + QLatin1Char('"')));
            QVERIFY2(window == q.expected,
                     qPrintable(q.dataPage + QStringLiteral(" \"") + window + QStringLiteral("\", expected \"")
                                + q.expected + QLatin1Char('"')));
        }
        // The recording duration the logger was configured for: 288 planned
        // samples of 5 min (of each channel), as the configuration page shows it.
        QCOMPARE(DataPage(QStringLiteral("Recording Duration:"), 0), QStringLiteral("001d 00h00m00s"));
        QCOMPARE(m_window->ui->m_dateTimeEditConfStopDelay->text(), QStringLiteral("001d 00h00m00s"));
    }

    // A recording without readings keeps the alarm pass's start values in its
    // statistics fields (maximum -200.00, minimum +200.00, MKT -327.68): the
    // Data page leaves them blank, as the report does, for every family and
    // for a humidity channel too.
    void emptyRecordingShowsNoStatistics_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("humidityBlock");  // minimum of the humidity block, 0: none
        const auto empty = [](Bytes image, int humidityBlock) {
            image.I16LE(78, 20000).I16LE(80, 0).I16LE(82, -20000).I16LE(84, -32768);
            if (humidityBlock)
                image.I16LE(humidityBlock, 20000).I16LE(humidityBlock + 2, 0).I16LE(humidityBlock + 4, -20000);
            return QByteArray(image);
        };
        QTest::newRow("q4Lcd") << int(LoggerType::q4Lcd) << empty(Q4LcdImage::Header({}), 0) << 0;
        QTest::newRow("q4Mu") << int(LoggerType::q4Mu) << empty(Q4MuImage::Header({}), 0) << 0;
        QTest::newRow("q4MuH") << int(LoggerType::q4Mu)
                               << empty(Q4MuImage::Header({}, Q4MuImage::TwoChannels, "q4MuH"), 158) << 158;
        QTest::newRow("q4LcdMu") << int(LoggerType::q4LcdMu) << empty(Q4LcdMuImage::Header({}), 0) << 0;
        QTest::newRow("q4LcdMuH") << int(LoggerType::q4LcdMu) << empty(Q4LcdMuImage::HumidityHeader({}), 522)
                                  << 522;
        QTest::newRow("uTote") << int(LoggerType::uTote) << empty(UToteImage::Memory(UToteImage::Internal({})), 0)
                               << 0;
    }
    void emptyRecordingShowsNoStatistics()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, image);
        QFETCH(int, humidityBlock);
        FakeVolumes volumes;
        const FamilyImages::Volume &family = FamilyImages::Of(type);
        QVERIFY(volumes.Plug(QString::fromLatin1(family.label)).Write(QString::fromLatin1(family.file), image));
        App()->m_settings.dataStatus = 0x01 | 0x02 | 0x04 | 0x08;
        Tick();
        QCOMPARE(App()->m_loggers.size(), 1);
        Pump();
        App()->m_selectedLoggers = {0};
        QVERIFY(ShowDataTab(m_window.get(), QSize(1400, 900)));
        const QStringList labels{QStringLiteral("Maximum Temperature:"), QStringLiteral("Minimum Temperature:"),
                                 QStringLiteral("Average Temperature:"), QStringLiteral("Mean Kinetic Temperature:")};
        for (const QString &label : labels) {
            QCOMPARE(DataPage(label, 0), QString());
            if (humidityBlock)
                QCOMPARE(DataPage(label, 1), QString());
        }
        // The page's other rows are there.
        QCOMPARE(DataPage(QStringLiteral("Memory Used:"), 0).left(3), QStringLiteral("0% "));

        // The report File > Save PDF writes shows none either.
        QTemporaryDir folder;
        App()->m_settings.HomePath = folder.path();
        App()->m_settings.subFolder = 0;
        App()->m_settings.pdfstatus = 0;
        m_window->ui->m_actionSavePdfFile->trigger();
        const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(pdfs.size(), 1);
        const QString text = QString::fromUtf8(
            PdfCheck::Run(QStringLiteral("pdftotext"), {folder.filePath(pdfs.first()), QStringLiteral("-")}));
        QVERIFY2(text.contains(QStringLiteral("Maximum Temperature:")), qPrintable(text));
        for (const char *placeholder : {"200.00", "327.68"})
            QVERIFY2(!text.contains(QLatin1String(placeholder)), qPrintable(text));
    }

    // A model ending in "E" or "T1" marks a missing reading with -50.00: the
    // Data page's statistics and the report's leave those marks out, as the
    // graph does, in either unit.
    void sensorFaultMarksLeftOutOfStatistics_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QStringList>("expected");  // maximum, minimum, average
        QTest::newRow("model ending in T1") << "q4LcdMuT1" << true
                                            << QStringList{"-20.00°C", "-24.00°C", "-22.00°C"};
        QTest::newRow("model ending in T1, °F") << "q4LcdMuT1" << false
                                                << QStringList{"-4.00°F", "-11.20°F", "-7.60°F"};
    }
    void sensorFaultMarksLeftOutOfStatistics()
    {
        QFETCH(QString, model);
        QFETCH(bool, celsius);
        QFETCH(QStringList, expected);
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftotext")));
        const QList<quint16> words = MarkedWords(ModelRules::FaultMarkCelsius(model));
        App()->m_settings.modeCelsius = celsius;
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, int(LoggerType::q4LcdMu), Q4LcdMuImage::Header(words, model)));
        QTemporaryDir folder;
        QString path;
        CompareFiguresOnDataPageAndReport(expected, folder, &path);
        if (QTest::currentTestFailed())
            return;
        const QString text = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
        QVERIFY2(!text.contains(QStringLiteral("-50.00")) && !text.contains(QStringLiteral("-58.00")), qPrintable(text));
        // The graph's axis holds the readings, not the marks: its lowest label
        // lies above the mark (-50 °C, -58 °F).
        const double mark = celsius ? -50.0 : -58.0;
        double lowestLabel = 0;
        const QRegularExpression label(QStringLiteral("^\\s*(-?[0-9]+)\\s*$"));
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = label.match(line);
            if (m.hasMatch())
                lowestLabel = qMin(lowestLabel, m.captured(1).toDouble());
        }
        QVERIFY2(lowestLabel > mark, qPrintable(QString::number(lowestLabel)));
        // The mean kinetic temperature of -20 ... -24 °C lies among them.
        const double kinetic = DataPage(QStringLiteral("Mean Kinetic Temperature:"), 0).chopped(2).toDouble();
        QVERIFY2(kinetic > (celsius ? -24.0 : -11.2) && kinetic < (celsius ? -20.0 : -4.0), qPrintable(QString::number(kinetic)));
    }

    // A -50.00 reading of a model without a fault mark is a reading like any
    // other, also at or below the header's range end; a recording holding only
    // marks has no statistic to show.
    void fiftyBelowCountsOnlyWithoutMark_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<double>("reading");  // every third reading of five, °C
        QTest::addColumn<int>("rangeLow");    // the header's range end, °C
        QTest::addColumn<bool>("allMarks");
        QTest::addColumn<QStringList>("expected");  // maximum, minimum, average
        QTest::newRow("model without mark") << "q4LcdMuEL" << -50.0 << -90 << false
                                            << QStringList{"-20.00°C", "-50.00°C", "-27.60°C"};
        QTest::newRow("model without mark, below the header's range") << "q4LcdMuEL" << -50.0 << -40 << false
                                                                      << QStringList{"-20.00°C", "-50.00°C", "-27.60°C"};
        QTest::newRow("reading at the range end") << "q4LcdMu" << -40.0 << -40 << false
                                                  << QStringList{"-20.00°C", "-40.00°C", "-25.60°C"};
        QTest::newRow("only marks, model ending in T1") << "q4LcdMuT1" << -50.0 << -90 << true
                                                          << QStringList{QString(), QString(), QString()};
    }
    void fiftyBelowCountsOnlyWithoutMark()
    {
        QFETCH(QString, model);
        QFETCH(double, reading);
        QFETCH(int, rangeLow);
        QFETCH(bool, allMarks);
        QFETCH(QStringList, expected);
        App()->m_settings.modeCelsius = true;
        Bytes image = Q4LcdMuImage::Header(MarkedWords(reading, allMarks), model);
        image.I16LE(74, qint16(rangeLow));
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, int(LoggerType::q4LcdMu), image));
        QTemporaryDir folder;
        CompareFiguresOnDataPageAndReport(expected, folder);
    }

    // The statistics of a logger with fault marks, saved and opened again,
    // are the ones shown before the save.
    void faultMarksLeftOutAfterSaveAndOpen_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("°C") << true;
        QTest::newRow("°F") << false;
    }
    void faultMarksLeftOutAfterSaveAndOpen()
    {
        QFETCH(bool, celsius);
        App()->m_settings.modeCelsius = celsius;
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, int(LoggerType::q4LcdMu),
                            Q4LcdMuImage::Header(MarkedWords(-50.0), QStringLiteral("q4LcdMuT1"))));
        const QStringList labels{QStringLiteral("Maximum Temperature:"), QStringLiteral("Minimum Temperature:"),
                                 QStringLiteral("Average Temperature:"), QStringLiteral("Mean Kinetic Temperature:")};
        QStringList before;
        for (const QString &l : labels)
            before << DataPage(l, 0);
        QTemporaryDir folder;
        QVERIFY(SaveAndOpen(folder));
        App()->m_currentLogger = 1;
        App()->m_selectedLoggers = {1};
        QVERIFY(ShowDataTab(m_window.get(), QSize(1400, 900)));
        QStringList after;
        for (const QString &l : labels)
            after << DataPage(l, 0);
        QCOMPARE(after, before);
        // The text export shows the marks as missing readings.
        m_window->ui->m_actionSaveTextFile->trigger();
        const QStringList texts = QDir(folder.path()).entryList({QStringLiteral("*.txt")}, QDir::Files);
        QCOMPARE(texts.size(), 1);
        const QByteArray text = ReportFixture::ReadAll(folder.filePath(texts.first()));
        QCOMPARE(text.count("-----"), 4);
        QVERIFY2(!text.contains("-50.00") && !text.contains("-58.00"), text.constData());
    }

    // A trip of a logger recording in trips, selected in the tree, leaves
    // its model's fault marks out of its statistics, its MKT included; a model
    // without a mark counts -50.00 °C like any reading. The Data page, the
    // report File > Save PDF writes, the text export, the statistics table
    // beside the graph and the trip saved and opened again agree.
    void tripLeavesFaultMarksOut_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<bool>("onlyMarks");
        QTest::addColumn<QStringList>("expected");  // maximum, minimum, average, MKT
        QTest::addColumn<QByteArray>("second");     // the export's text of the trip's second reading
        QTest::newRow("°C") << "q4LcdMuT1" << true << false
                            << QStringList{"+4.00°C", "+4.00°C", "+4.00°C", "+4.00°C"} << QByteArray("-----");
        QTest::newRow("°F") << "q4LcdMuT1" << false << false
                            << QStringList{"+39.20°F", "+39.20°F", "+39.20°F", "+39.20°F"} << QByteArray("-----");
        // -50.00 °C is a reading of a model without a mark, below the
        // header's range end (-40) but within the model's own (-90).
        QTest::newRow("model without mark") << "q4LcdMuEL" << true << false
                                            << QStringList{"+4.00°C", "-50.00°C", "-23.00°C", "-1.22°C"}
                                            << QByteArray("-50.00");
        QTest::newRow("model without mark, °F") << "q4LcdMuEL" << false << false
                                                << QStringList{"+39.20°F", "-58.00°F", "-9.40°F", "+29.80°F"}
                                                << QByteArray("-58.00");
        // A trip of marks only has no statistic to show.
        QTest::newRow("only marks") << "q4LcdMuT1" << true << true << QStringList{"", "", "", ""}
                                    << QByteArray("-----");
    }
    void tripLeavesFaultMarksOut()
    {
        QFETCH(QString, model);
        QFETCH(bool, celsius);
        QFETCH(bool, onlyMarks);
        QFETCH(QStringList, expected);
        QFETCH(QByteArray, second);
        // Trip 1 holds 4.00 °C (or a mark) and -50.00 °C, the mark of a model
        // that has one.
        const quint16 fifty = quint16(0x8000 | (quint16(qint16(-5000)) & 0x3FFF));
        Bytes image(1024, 0);
        image.Raw(0, Q4LcdMuImage::Firmware603(true));
        image.Text(164, model.toLatin1(), 17);
        image.U16BE(1024 + 2 * 1, fifty);
        if (onlyMarks)
            image.U16BE(1024, fifty);
        App()->m_settings.modeCelsius = celsius;
        App()->m_settings.modeHRLEnable = 1;
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, int(LoggerType::q4LcdMu), image));
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        QTreeWidgetItem *item = tree->topLevelItem(0);
        QVERIFY(item && item->childCount() == 2);
        item->setExpanded(true);
        tree->clearSelection();
        item->child(0)->setSelected(true);
        QVERIFY(ShowDataTab(m_window.get(), QSize(1400, 900)));
        const QStringList labels{QStringLiteral("Maximum Temperature:"), QStringLiteral("Minimum Temperature:"),
                                 QStringLiteral("Average Temperature:"), QStringLiteral("Mean Kinetic Temperature:")};
        QStringList shown;
        for (const QString &l : labels)
            shown << DataPage(l, 0);
        QCOMPARE(shown, expected);

        // The report of the selected trip, as File > Save PDF writes it.
        QTemporaryDir folder;
        const QStringList report = ReportStatistics(folder);
        QCOMPARE(report.size(), expected.size());
        for (int k = 0; k < report.size(); ++k) {
            if (expected.at(k).isEmpty())
                QVERIFY2(report.at(k).isEmpty(), qPrintable(report.at(k)));
            else
                QVERIFY2(report.at(k).startsWith(expected.at(k).chopped(2)), qPrintable(report.at(k)));
        }
        // The text export of the selected trip: its two readings.
        const QList<QByteArray> readings = ExportedReadings(folder);
        QCOMPARE(readings.size(), 2);
        QCOMPARE(readings.at(1), second);

        // The statistics table beside the graph of the selected trip: the same
        // numbers, without sign and unit.
        App()->m_settings.showStatisticsTable = true;
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_graph);
        ShowOnGraph(m_window.get(), {0});
        const QTableWidget *table = m_window->ui->m_tableWidgetMultiStat;
        QStringList graph, numbers;
        for (int k = 0; k < expected.size(); ++k) {
            graph << (table->item(0, 1 + k) ? table->item(0, 1 + k)->text() : QString());
            numbers << (expected.at(k).startsWith(QLatin1Char('+')) ? expected.at(k).mid(1) : expected.at(k)).chopped(
                expected.at(k).isEmpty() ? 0 : 2);
        }
        QCOMPARE(graph, numbers);

        // The trip saved while shown (File > Save) and opened again.
        QTemporaryDir saved;
        QVERIFY(SaveAndOpen(saved));
        Pump();
        QCOMPARE(tree->topLevelItemCount(), 2);
        tree->clearSelection();
        tree->topLevelItem(1)->setSelected(true);
        QVERIFY(ShowDataTab(m_window.get(), QSize(1400, 900)));
        QStringList reopened;
        for (const QString &l : labels)
            reopened << DataPage(l, 0);
        QCOMPARE(reopened, expected);
    }

    // The recording cut to the graph's visible range ("Set Graph's range to
    // Data") keeps its model's fault marks out of the figures of the
    // statistics table beside the graph, in either unit.
    void rangeCutLeavesFaultMarksOut_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QStringList>("expected");  // maximum, minimum, average
        QTest::newRow("°C") << true << QStringList{"-20.00", "-24.00", "-22.00"};
        QTest::newRow("°F") << false << QStringList{"-4.00", "-11.20", "-7.60"};
    }
    void rangeCutLeavesFaultMarksOut()
    {
        QFETCH(bool, celsius);
        QFETCH(QStringList, expected);
        App()->m_settings.modeCelsius = celsius;
        App()->m_settings.showStatisticsTable = true;
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, int(LoggerType::q4LcdMu),
                            Q4LcdMuImage::Header(MarkedWords(-50.0), QStringLiteral("q4LcdMuT1"))));
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_graph);
        ShowOnGraph(m_window.get(), {0});
        // The view holds samples 1 to 18: every mark but none of the ends' cut.
        const QList<double> times = App()->m_loggers.at(0).dataX.value(0);
        QCOMPARE(times.size(), 20);
        m_window->ui->m_widgetGraph->xAxis->setRange(times.at(1) - 1, times.at(18) + 1);
        m_window->SetGraphRange2Data(true);
        QVERIFY(App()->m_loggers.at(0).rangeToData);
        QCOMPARE(App()->m_loggers.at(0).dataY.value(0).size(), 18);
        const QTableWidget *table = m_window->ui->m_tableWidgetMultiStat;
        QStringList graph;
        for (int k = 0; k < expected.size(); ++k)
            graph << (table->item(0, 1 + k) ? table->item(0, 1 + k)->text() : QString());
        QCOMPARE(graph, expected);
    }

    // The text and csv exports show "-----" in place of the model's own fault
    // mark only, in either unit: a cryogenic model's -190.00 °C (-310.00 °F) is a
    // reading, a "…T1" model's -50.00 °C (-58.00 °F) its mark.
    void exportDashesOnlyTheModelsMark_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("word");  // the record word of the second reading
        QTest::addColumn<bool>("raw");  // the logger records raw counts
        QTest::addColumn<QByteArray>("second");
        const int minus190 = quint16(qint16(-19000));
        const int mark50 = quint16(qint16(-5000)) & 0x3FFF;
        QTest::newRow("cryogenic model, °C") << "q4LcdMuC" << true << minus190 << false << QByteArray("-190.00");
        QTest::newRow("cryogenic model, °F") << "q4LcdMuC" << false << minus190 << false << QByteArray("-310.00");
        QTest::newRow("model ending in T1, °C") << "q4LcdMuT1" << true << mark50 << false << QByteArray("-----");
        QTest::newRow("model ending in T1, °F") << "q4LcdMuT1" << false << mark50 << false << QByteArray("-----");
        // Raw counts have no mark: the word is shown as recorded.
        QTest::newRow("model ending in T1, raw data") << "q4LcdMuT1" << true << mark50 << true
                                                      << QByteArray::number(mark50);
    }
    void exportDashesOnlyTheModelsMark()
    {
        QFETCH(QString, model);
        QFETCH(bool, celsius);
        QFETCH(int, word);
        QFETCH(bool, raw);
        QFETCH(QByteArray, second);
        App()->m_settings.modeCelsius = celsius;
        Bytes image = Q4LcdMuImage::Header({2000, quint16(word), 2100}, model);
        if (raw)
            image.U16LE(118, 0x0080 | 0x4000);
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, int(LoggerType::q4LcdMu), image));
        for (bool csv : {false, true}) {
            QTemporaryDir folder;
            const QList<QByteArray> readings = ExportedReadings(folder, csv);
            QCOMPARE(readings.size(), 3);
            QCOMPARE(readings.at(1), second);
        }
    }

    // The report of several loggers (File > Save PDF with two selected) lists
    // every reading on its data pages and in its csv twin: a model's own
    // fault mark there is "-----", as on the Data page, never a reading below
    // the report's own minimum; another model's -50.00 and a cryogenic model's
    // -190.00 °C (-310.00 °F) are readings.
    void severalLoggerDataLeavesFaultMarksOut_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("reading");  // hundredths of °C, the sixth reading of twenty
        QTest::addColumn<QString>("shown");
        QTest::newRow("model ending in T1, °C") << "q4LcdMuT1" << true << -5000 << "-----";
        QTest::newRow("model ending in T1, °F") << "q4LcdMuT1" << false << -5000 << "-----";
        QTest::newRow("model without mark") << "q4LcdMuEL" << true << -5000 << "-50.00";
        QTest::newRow("model without mark, °F") << "q4LcdMuEL" << false << -5000 << "-58.00";
        QTest::newRow("cryogenic model, °F") << "q4LcdMuC" << false << -19000 << "-310.00";
        QTest::newRow("cryogenic model's mark") << "q4LcdMuC" << true << -30000 << "-----";
    }
    void severalLoggerDataLeavesFaultMarksOut()
    {
        QFETCH(QString, model);
        QFETCH(bool, celsius);
        QFETCH(int, reading);
        QFETCH(QString, shown);
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftotext")));
        App()->m_settings.modeCelsius = celsius;
        QList<quint16> words(20, 2500);
        words[5] = RecordWord(model, reading);
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, int(LoggerType::q4LcdMu), Q4LcdMuImage::Header(words, model)));
        // The logger and its data file opened again, both selected.
        QTemporaryDir saved;
        QVERIFY(SaveAndOpen(saved));
        QMap<int, QStringList> twin;
        QStringList page;
        QString text;
        QVERIFY(SeveralLoggerReport(&twin, &page, &text));
        const QString normal = celsius ? QStringLiteral("25.00") : QStringLiteral("77.00");

        // The twin: the sixth reading of both loggers, the others as recorded.
        QStringList others;
        for (auto row = twin.cbegin(); row != twin.cend(); ++row)
            if (row.key() != 6)
                others << row.value();
        QCOMPARE(twin.value(6), (QStringList{shown, shown}));
        QCOMPARE(others, QStringList(38, normal));

        // The report's data page: the same row.
        QVERIFY2(!page.isEmpty(), qPrintable(text));
        QCOMPARE(page, (QStringList{shown, shown}));
    }


    // The report over two loggers of different models, a plugged one and the
    // data file of another: each reading at -50.00 °C on the data page and
    // in the csv twin is "-----" only where its own logger's model marks
    // missing readings there, whichever logger comes first.
    void severalModelsKeepTheirOwnMarks_data()
    {
        QTest::addColumn<QString>("plugged");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QStringList>("shown");  // plugged, opened
        QTest::newRow("T1 plugged, EL opened") << "q4LcdMuT1" << "q4LcdMuEL" << QStringList{"-----", "-50.00"};
        QTest::newRow("EL plugged, T1 opened") << "q4LcdMuEL" << "q4LcdMuT1" << QStringList{"-50.00", "-----"};
        QTest::newRow("cryogenic plugged, T1 opened") << "q4LcdMuC" << "q4LcdMuT1" << QStringList{"-50.00", "-----"};
    }
    void severalModelsKeepTheirOwnMarks()
    {
        QFETCH(QString, plugged);
        QFETCH(QString, opened);
        QFETCH(QStringList, shown);
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftotext")));
        QList<quint16> words(20, 2500);
        words[5] = RecordWord(opened, -5000);
        QTemporaryDir saved;
        {
            FakeVolumes volumes;
            QVERIFY(ShowPlugged(&volumes, int(LoggerType::q4LcdMu), Q4LcdMuImage::Header(words, opened)));
            App()->m_settings.HomePath = saved.path();
            App()->m_settings.subFolder = 0;
            m_window->ui->m_actionSave->trigger();
        }
        const QStringList files = QDir(saved.path()).entryList({QStringLiteral("*.vxl")}, QDir::Files);
        QCOMPARE(files.size(), 1);
        FreshWindow(true);
        words[5] = RecordWord(plugged, -5000);
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, int(LoggerType::q4LcdMu), Q4LcdMuImage::Header(words, plugged)));
        m_window->LoadFile({saved.filePath(files.first())});
        QCOMPARE(App()->m_loggers.size(), 2);
        QMap<int, QStringList> twin;
        QStringList page;
        QString text;
        QVERIFY(SeveralLoggerReport(&twin, &page, &text));
        QCOMPARE(twin.value(6), shown);
        QVERIFY2(!page.isEmpty(), qPrintable(text));
        QCOMPARE(page, shown);
    }


    // The full report's graph of a long recording, several readings to a
    // column, leaves the model's fault marks out as the graph of a short one
    // does: the curve never plunges to the axis bottom where the logger marked
    // missing readings. The curve of the recording with marks reaches no lower
    // on the page than that of the same readings without them.
    void reportGraphLeavesFaultMarksOut_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("mark");  // hundredths of °C
        QTest::newRow("model ending in T1, long") << "q4LcdMuT1" << true << 1300 << -5000;
        QTest::newRow("model ending in T1, long, °F") << "q4LcdMuT1" << false << 1300 << -5000;
        QTest::newRow("model ending in T1, one reading a column") << "q4LcdMuT1" << true << 300 << -5000;
        QTest::newRow("cryogenic model, long") << "q4LcdMuC" << true << 1300 << -30000;
        QTest::newRow("cryogenic model, long, °F") << "q4LcdMuC" << false << 1300 << -30000;
    }
    void reportGraphLeavesFaultMarksOut()
    {
        QFETCH(QString, model);
        QFETCH(bool, celsius);
        QFETCH(int, samples);
        QFETCH(int, mark);
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftoppm")));
        App()->m_settings.modeCelsius = celsius;
        // Readings 24.00 to 24.98 °C; a tenth of them, from the middle on, marks.
        QList<quint16> words;
        for (int i = 0; i < samples; ++i)
            words << quint16(2400 + (i % 50) * 2);
        const auto lowestCurve = [&](const QList<quint16> &recorded) {
            FakeVolumes volumes;
            if (!ShowPlugged(&volumes, int(LoggerType::q4LcdMu), Q4LcdMuImage::Header(recorded, model)))
                return -1;
            return ReportCurveBottom();
        };
        const int plain = lowestCurve(words);
        QVERIFY(plain > 0);
        for (int i = samples / 2; i < samples / 2 + samples / 10; ++i)
            words[i] = RecordWord(model, mark);
        FreshWindow(celsius);
        const int marked = lowestCurve(words);
        QVERIFY(marked > 0);
        QVERIFY2(marked <= plain + 1, qPrintable(QStringLiteral("curve down to row %1, without marks %2").arg(marked).arg(plain)));
    }

    // The report of a trip selected in the tree, whose second reading is the
    // model's mark: the graph's value axis holds the trip's one reading and
    // never reaches down to the mark.
    void tripReportAxisLeavesFaultMarksOut_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("lowestLabel");  // no axis label reaches below this
        QTest::newRow("°C") << true << -20;
        QTest::newRow("°F") << false << 0;
    }
    void tripReportAxisLeavesFaultMarksOut()
    {
        QFETCH(bool, celsius);
        QFETCH(int, lowestLabel);
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftoppm")));
        Bytes image(1024, 0);
        image.Raw(0, Q4LcdMuImage::Firmware603(true));
        image.Text(164, QByteArrayLiteral("q4LcdMuT1"), 17);
        image.U16BE(1024 + 2, quint16(0x8000 | (quint16(qint16(-5000)) & 0x3FFF)));
        App()->m_settings.modeCelsius = celsius;
        App()->m_settings.modeHRLEnable = 1;
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, int(LoggerType::q4LcdMu), image));
        QVERIFY(ShowTrip(0));
        QList<QByteArray> shown;
        QVERIFY(ReportCurveBottom(&shown) > 0);
        QList<int> labels;
        for (const QByteArray &text : shown) {
            bool number = false;
            const int v = text.trimmed().toInt(&number);
            if (number)
                labels << v;
        }
        QVERIFY(!labels.isEmpty());
        QVERIFY2(*std::min_element(labels.cbegin(), labels.cend()) >= lowestLabel,
                 qPrintable(QString::fromLatin1(shown.join(' '))));
    }

    // A cryogenic recording's cold stretch at the bottom of the report's axis
    // is drawn in either unit: readings far below -200 °F are readings, not
    // the model's mark. Half the recording holds -150.00 °C (-238 °F, the
    // axis bottom), the rest +20.00 °C; the curve reaches as low on the page
    // in °F as in °C.
    void coldReadingsAtAxisBottomDrawn_data()
    {
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("cold");  // hundredths of a degree Celsius
        // The measuring range's low end (0: the header's own), whether the
        // report's value axis spans the measuring range, and the axis taken
        // from the graph, °C and °F (0: the report's own axis). An axis bottom
        // above the cold readings holds a column of several readings there.
        QTest::addColumn<int>("rangeLow");
        QTest::addColumn<bool>("fullRange");
        QTest::addColumn<double>("axisLowC");
        QTest::addColumn<double>("axisLowF");
        QTest::newRow("one reading a column") << 300 << -15000 << 0 << false << 0.0 << 0.0;
        QTest::newRow("long") << 1300 << -15000 << 0 << false << 0.0 << 0.0;
        // -250 °F is -156.7 °C, -238 °F -150 °C: the held readings are no
        // sensor fault.
        QTest::newRow("long, axis from the graph above the readings")
            << 1300 << -18000 << -200 << false << -156.0 << -250.0;
        QTest::newRow("long, axis over the measuring range above the readings")
            << 1300 << -18000 << -150 << true << 0.0 << 0.0;
    }
    void coldReadingsAtAxisBottomDrawn()
    {
        QFETCH(int, samples);
        QFETCH(int, cold);
        QFETCH(int, rangeLow);
        QFETCH(bool, fullRange);
        QFETCH(double, axisLowC);
        QFETCH(double, axisLowF);
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftoppm")));
        const QString model = QStringLiteral("q4LcdMuC");
        QList<quint16> words;
        for (int i = 0; i < samples; ++i)
            words << RecordWord(model, i < samples / 2 ? cold : 2000);
        const auto lowestCurve = [&](bool celsius) {
            FreshWindow(celsius);
            const double axisLow = celsius ? axisLowC : axisLowF;
            Bytes image = Q4LcdMuImage::Header(words, model, 0x21000040u | (fullRange ? 1u << 9 : 0u));
            // The graph's value axis reaches down to the measuring range.
            if (rangeLow != 0)
                image.I16LE(74, rangeLow);
            FakeVolumes volumes;
            if (!ShowPlugged(&volumes, int(LoggerType::q4LcdMu), image))
                return -1;
            if (axisLow != 0) {
                m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_graph);
                ShowOnGraph(m_window.get(), {0});
                m_window->ui->m_widgetGraph->yAxis->setRange(axisLow, celsius ? 30.0 : 86.0);
                m_window->SetGraphTempRange2PDF();
            }
            return ReportCurveBottom();
        };
        const int celsius = lowestCurve(true);
        QVERIFY(celsius > 0);
        const int fahrenheit = lowestCurve(false);
        QVERIFY2(fahrenheit >= celsius - 1,
                 qPrintable(QStringLiteral("°F curve down to row %1, °C to %2").arg(fahrenheit).arg(celsius)));
    }


    // The report's axis taken from the graph ("Set Graph's range to
    // Temperature PDF") may reach below the model's fault mark: the marks are
    // then neither drawn as readings at the mark nor counted in the histogram
    // beside the axis, whose fullest band holds the hundred readings.
    void reportRangeFromGraphLeavesFaultMarksOut_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("low");  // the graph's value axis, display unit
        QTest::addColumn<double>("high");
        QTest::newRow("°C") << true << -60.0 << 30.0;
        QTest::newRow("°F") << false << -76.0 << 86.0;
    }
    void reportRangeFromGraphLeavesFaultMarksOut()
    {
        QFETCH(bool, celsius);
        QFETCH(double, low);
        QFETCH(double, high);
        QVERIFY(PdfCheck::HaveTool(QStringLiteral("pdftoppm")));
        App()->m_settings.modeCelsius = celsius;
        // 300 readings of 24.00 °C, samples 50 to 249 the -50.00 mark; the
        // header's measuring range reaches down to -60.
        const QString model = QStringLiteral("q4LcdMuT1");
        QList<quint16> words(300, 2400);
        const auto reportOf = [&](const QList<quint16> &recorded, QList<QByteArray> *shown) {
            Bytes image = Q4LcdMuImage::Header(recorded, model);
            image.I16LE(74, -60);
            FakeVolumes volumes;
            if (!ShowPlugged(&volumes, int(LoggerType::q4LcdMu), image))
                return -1;
            m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_graph);
            ShowOnGraph(m_window.get(), {0});
            m_window->ui->m_widgetGraph->yAxis->setRange(low, high);
            m_window->SetGraphTempRange2PDF();
            return ReportCurveBottom(shown);
        };
        const int plain = reportOf(words, nullptr);
        QVERIFY(plain > 0);
        for (int i = 50; i < 250; ++i)
            words[i] = RecordWord(model, -5000);
        FreshWindow(celsius);
        QList<QByteArray> shown;
        const int marked = reportOf(words, &shown);
        QVERIFY(marked > 0);
        QVERIFY2(marked <= plain + 1, qPrintable(QStringLiteral("curve down to row %1, without marks %2").arg(marked).arg(plain)));
        QVERIFY2(shown.contains("Max. #100"), qPrintable(QString::fromLatin1(shown.join(' '))));
    }

    // The graph's statistics box ("Max:", "Min:", "Avg: ") of a trip selected
    // in the tree while the graph is shown leaves the model's fault marks out,
    // also in a later trip: a trip of marks alone has no extremes and no
    // average to show.
    void tripGraphStatisticsLeaveFaultMarksOut_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("trip");
        QTest::addColumn<QList<int>>("marked");  // samples of the recording written as the -50.00 mark
        QTest::addColumn<QStringList>("box");
        // Trip 1: 4.00 and 4.20 °C at 13:00 and 13:01; trip 2: 4.40, 4.60 and
        // 4.80 °C at 13:03 to 13:05.
        QTest::newRow("°C") << true << 0 << QList<int>{1}
                            << QStringList{"Max:13:00:00 4.00°C", "Min:13:00:00 4.00°C", "Avg: 4.00°C"};
        QTest::newRow("°F") << false << 0 << QList<int>{1}
                            << QStringList{"Max:13:00:00 39.20°F", "Min:13:00:00 39.20°F", "Avg: 39.20°F"};
        QTest::newRow("mark inside the second trip")
            << true << 1 << QList<int>{1, 4} << QStringList{"Max:13:05:00 4.80°C", "Min:13:03:00 4.40°C", "Avg: 4.60°C"};
        QTest::newRow("trip of marks alone") << true << 0 << QList<int>{0, 1}
                                             << QStringList{"<none>", "<none>", "Avg: "};
    }
    void tripGraphStatisticsLeaveFaultMarksOut()
    {
        QFETCH(bool, celsius);
        QFETCH(int, trip);
        QFETCH(QList<int>, marked);
        QFETCH(QStringList, box);
        Bytes image(1024, 0);
        image.Raw(0, Q4LcdMuImage::Firmware603(true));
        image.Text(164, "q4LcdMuT1", 17);
        for (int sample : marked)
            image.U16BE(1024 + 2 * sample, quint16(0x8000 | (quint16(qint16(-5000)) & 0x3FFF)));
        settingStruct &settings = App()->m_settings;
        settings.modeCelsius = celsius;
        settings.modeHRLEnable = 1;
        settings.showStatistics = true;
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, int(LoggerType::q4LcdMu), image));
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_graph);
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        QTreeWidgetItem *item = tree->topLevelItem(0);
        QVERIFY(item && item->childCount() == 2);
        item->setExpanded(true);
        tree->clearSelection();
        item->child(trip)->setSelected(true);
        QCOMPARE(App()->m_currentChild, trip);
        QVERIFY(m_window->m_plot);
        QStringList shown;
        for (int slot : {0, 1, 2}) {
            const auto *label = static_cast<const QCPItemText *>(m_window->m_plot->m_statisticsItems[slot]);
            shown << (label ? label->text() : QStringLiteral("<none>"));
        }
        QCOMPARE(shown, box);
    }


    // A description typed on the tab and saved (File > Save) while a trip or
    // the whole recording is shown stays the logger's: showing the whole
    // recording, another trip, the same trip again after a unit change or
    // after the graph's range set to the data and back, the tab and the data
    // file of the whole recording saved then keep it, with every sample.
    void editsKeptWhileTripsShown_data()
    {
        QTest::addColumn<int>("editedOn");  // the trip shown while typing, -1 the whole recording
        QTest::addColumn<QString>("way");   // what is shown or done before the whole recording is saved
        QTest::newRow("trip, then whole recording") << 0 << "whole";
        QTest::newRow("trip, then other trip") << 0 << "other trip";
        QTest::newRow("trip, unit") << 0 << "unit";
        QTest::newRow("trip, range and back") << 1 << "range and back";
        QTest::newRow("trip, range kept") << 1 << "range kept";
        QTest::newRow("whole recording, then trip") << -1 << "trip";
    }
    void editsKeptWhileTripsShown()
    {
        QFETCH(int, editedOn);
        QFETCH(QString, way);
        FakeVolumes volumes;
        QTemporaryDir folder;
        QVERIFY(ShowPluggedTripsSavingInto(&volumes, folder));
        QVERIFY(ShowTrip(editedOn));
        m_window->ui->m_lineEditConfDeviceDescription->setText(QStringLiteral("Cold room 7"));
        m_window->ui->m_actionSave->trigger();
        QCOMPARE(App()->m_loggers.at(0).description, QStringLiteral("Cold room 7"));
        if (way == QLatin1String("other trip")) {
            QVERIFY(ShowTrip(1));
        } else if (way == QLatin1String("trip")) {
            QVERIFY(ShowTrip(0));
        } else if (way.startsWith(QLatin1String("range"))) {
            m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_graph);
            m_window->SetGraphRange2Data(true);
            QVERIFY(App()->m_loggers.at(0).rangeToData);
            if (way == QLatin1String("range and back"))
                m_window->SetGraphRange2Data(false);
        } else if (way == QLatin1String("unit")) {
            TestKit::Prompts().AnswerDialog([](QDialog *dialog) {
                dialog->findChild<QComboBox *>(QStringLiteral("m_comboBoxTemperatureUnit"))->setCurrentIndex(1);
                return int(QDialog::Accepted);
            });
            m_window->ui->m_actionPreferences->trigger();
            QVERIFY(!App()->m_settings.modeCelsius);
        }
        QVERIFY(ShowTrip(-1));
        QCOMPARE(m_window->ui->m_lineEditConfDeviceDescription->text(), QStringLiteral("Cold room 7"));

        // The whole recording saved now: the description and all six samples.
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        m_window->ui->m_actionSave->trigger();
        const QStringList saved = QDir(folder.path()).entryList({QStringLiteral("*.vxl")}, QDir::Files);
        QCOMPARE(saved.size(), 1);
        const QByteArray file = ReportFixture::ReadAll(folder.filePath(saved.first()));
        QVERIFY(file.size() > 100 + 33);
        QCOMPARE(file.mid(198, 33).split('\0').first(), QByteArray("Cold room 7"));
        QCOMPARE(quint8(file.at(64)) | quint8(file.at(65)) << 8, 6);
    }


    // Each kind of field of the tab edited and saved (File > Save) while a trip
    // is shown: showing the whole recording and the other trip, the tab shows
    // the value saved.
    void fieldKindsKeptWhileTripsShown_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("time edit: alarm delay") << "m_timeEditConfAlarmDelayIntTempH";
        QTest::newRow("interval") << "m_dateTimeEditConfInterval";
        QTest::newRow("number: start temperature") << "m_spinBoxConfStartTemp";
        QTest::newRow("check box: loop mode") << "m_checkBoxConfLoopMode";
        QTest::newRow("line edit: name") << "m_lineEditConfDeviceName";
    }
    void fieldKindsKeptWhileTripsShown()
    {
        QFETCH(QString, field);
        FakeVolumes volumes;
        QTemporaryDir folder;
        QVERIFY(ShowPluggedTripsSavingInto(&volumes, folder));
        QVERIFY(ShowTrip(0));
        QWidget *widget = m_window->findChild<QWidget *>(field);
        QVERIFY(widget);
        const auto value = [&]() -> QString {
            if (auto *e = qobject_cast<QDateTimeEdit *>(widget))
                return e->dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (auto *e = qobject_cast<QAbstractSpinBox *>(widget))
                return e->text();
            if (auto *e = qobject_cast<QCheckBox *>(widget))
                return e->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
            if (auto *e = qobject_cast<QLineEdit *>(widget))
                return e->text();
            return QStringLiteral("<kind>");
        };
        const QString original = value();
        if (auto *e = qobject_cast<QDateTimeEdit *>(widget))
            e->setDateTime(e->dateTime().addSecs(field.contains(QLatin1String("Interval")) ? 120 : 60));
        else if (auto *e = qobject_cast<QDoubleSpinBox *>(widget))
            e->setValue(e->value() == 10 ? 12 : 10);
        else if (auto *e = qobject_cast<QCheckBox *>(widget))
            e->setChecked(!e->isChecked());
        else if (auto *e = qobject_cast<QLineEdit *>(widget))
            e->setText(QStringLiteral("Probe 3"));
        const QString before = value();
        QVERIFY(before != original);
        m_window->ui->m_actionSave->trigger();
        QCOMPARE(value(), before);
        QVERIFY(ShowTrip(-1));
        QCOMPARE(value(), before);
        QVERIFY(ShowTrip(1));
        QCOMPARE(value(), before);
        QVERIFY(ShowTrip(-1));
        QCOMPARE(value(), before);
    }

    // A description saved while a trip is shown is in the report File > Save
    // PDF writes of the other trip and of the whole recording shown after it.
    void reportKeepsEditsWhileTripsShown_data()
    {
        QTest::addColumn<int>("shown");  // the trip shown when the report is written, -1 the whole recording
        QTest::newRow("other trip") << 1;
        QTest::newRow("whole recording") << -1;
    }
    void reportKeepsEditsWhileTripsShown()
    {
        QFETCH(int, shown);
        FakeVolumes volumes;
        QTemporaryDir home;
        QVERIFY(ShowPluggedTripsSavingInto(&volumes, home));
        QVERIFY(ShowTrip(0));
        m_window->ui->m_lineEditConfDeviceDescription->setText(QStringLiteral("Cold room 7"));
        m_window->ui->m_actionSave->trigger();
        QVERIFY(ShowTrip(shown));
        QTemporaryDir folder;
        const QString path = SavePdfInto(folder);
        QVERIFY(!path.isEmpty());
        const QList<QByteArray> texts = PdfCheck::ShownTexts(ReportFixture::ReadAll(path));
        bool found = false;
        for (const QByteArray &text : texts)
            found = found || text.contains("Cold room 7");
        QVERIFY2(found, texts.join(" | ").constData());
    }

    // A description saved while a trip is shown stays the logger's when that
    // trip's data file is opened beside it: the logger's whole recording then
    // shows and saves it with every sample, and the opened trip holds it too.
    void editsKeptWhenTripFileOpened()
    {
        FakeVolumes volumes;
        QTemporaryDir folder;
        QVERIFY(ShowPluggedTripsSavingInto(&volumes, folder));
        QVERIFY(ShowTrip(1));
        m_window->ui->m_lineEditConfDeviceDescription->setText(QStringLiteral("Cold room 7"));
        QVERIFY(SaveAndOpen(folder));
        Pump();
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), 2);
        tree->clearSelection();
        tree->topLevelItem(1)->setSelected(true);
        QCOMPARE(App()->m_currentLogger, 1);
        QCOMPARE(m_window->ui->m_lineEditConfDeviceDescription->text(), QStringLiteral("Cold room 7"));
        QCOMPARE(App()->m_loggers.at(1).dataY.value(0), (QList<double>{4.4, 4.6, 4.8}));
        QVERIFY(ShowTrip(-1));
        QCOMPARE(App()->m_currentLogger, 0);
        QCOMPARE(m_window->ui->m_lineEditConfDeviceDescription->text(), QStringLiteral("Cold room 7"));
        QCOMPARE(App()->m_loggers.at(0).dataY.value(0).size(), 6);
    }

    // A reassessment start chosen while a trip is shown stays at the reading
    // chosen when the whole recording is shown again: the stored range counts
    // the records of the whole recording. A start alone may take a trip's
    // last reading where readings of the recording follow it.
    void rangeStartChosenOnTripKept_data()
    {
        QTest::addColumn<int>("trip");
        QTest::addColumn<int>("after");     // minutes after the trip's start
        QTest::addColumn<int>("expected");  // the record of the whole recording
        // Trip 1 starts at record 0 (13:00), trip 2 at record 3 (13:03).
        QTest::newRow("first trip, its last reading") << 0 << 1 << 1;
        QTest::newRow("second trip") << 1 << 1 << 4;
    }
    void rangeStartChosenOnTripKept()
    {
        QFETCH(int, trip);
        QFETCH(int, after);
        QFETCH(int, expected);
        FakeVolumes volumes;
        QVERIFY(ShowPluggedTrips(&volumes));
        QVERIFY(ShowTrip(trip));
        Ui::MainWindow *form = m_window->ui;
        const QDateTime chosen = App()->m_loggers.at(0).startTime.addSecs(60 * after);
        form->m_checkBoxReassessmentStart->setChecked(true);
        m_window->on_m_checkBoxReassessmentStart_clicked();
        form->m_dateTimeEditReassessmentStart->setDateTime(chosen);

        QVERIFY(ShowTrip(-1));
        int start = -1;
        int stop = -1;
        QVERIFY(App()->m_loggers.at(0).m_driver->ReassessmentRange(&start, &stop));
        QCOMPARE(start, expected);
        QVERIFY(form->m_checkBoxReassessmentStart->isChecked());
        QCOMPARE(form->m_dateTimeEditReassessmentStart->dateTime(), chosen);
    }



    // "Save and Update Data" (or "Apply to All") with a reassessment start
    // chosen while a trip is shown works on the whole recording: the data file
    // saved holds every sample with the range and the description typed, the
    // record is then cut to the readings from the one chosen, and the tree
    // selects the logger itself.
    void updateDataWithRangeChosenOnTrip_data()
    {
        QTest::addColumn<int>("trip");  // shown while the start is chosen; -1 the whole recording
        QTest::addColumn<int>("after");  // minutes after the start of what is shown
        QTest::addColumn<bool>("all");   // "Apply to All" instead of "Save and Update Data"
        QTest::addColumn<QList<double>>("kept");  // the record's readings afterwards
        QTest::addColumn<QString>("typed");        // a description typed, not saved, before the button
        QTest::addColumn<int>("until");  // minutes after the start of what is shown of a stop ticked; -1 none
        // Trip 1 starts at 13:00, trip 2 at 13:03.
        const QList<double> from1304{4.6, 4.8};
        QTest::newRow("whole recording") << -1 << 4 << false << from1304 << QString() << -1;
        QTest::newRow("whole recording, apply to all") << -1 << 4 << true << from1304 << QString() << -1;
        QTest::newRow("second trip") << 1 << 1 << false << from1304 << QString() << -1;
        QTest::newRow("second trip, description typed") << 1 << 1 << false << from1304 << "Cold room 7" << -1;
        QTest::newRow("second trip, apply to all") << 1 << 1 << true << from1304 << QString() << -1;
        // The stop, ticked by the button, is the end of the trip shown.
        QTest::newRow("first trip, its first reading") << 0 << 0 << false << QList<double>{4.0, 4.2} << QString() << -1;
        QTest::newRow("second trip, its first reading")
            << 1 << 0 << false << QList<double>{4.4, 4.6, 4.8} << QString() << -1;
        QTest::newRow("second trip, its first reading, apply to all")
            << 1 << 0 << true << QList<double>{4.4, 4.6, 4.8} << QString() << -1;
        QTest::newRow("second trip, start and stop at its last reading")
            << 1 << 1 << false << QList<double>{4.6, 4.8} << QString() << 2;
        QTest::newRow("whole recording, start and stop")
            << -1 << 3 << false << QList<double>{4.4, 4.6} << QString() << 4;
        QTest::newRow("second trip, start and stop")
            << 1 << 0 << false << QList<double>{4.4, 4.6} << QString() << 1;
        QTest::newRow("second trip, start and stop, apply to all")
            << 1 << 0 << true << QList<double>{4.4, 4.6} << QString() << 1;
    }
    void updateDataWithRangeChosenOnTrip()
    {
        QFETCH(int, trip);
        QFETCH(int, after);
        QFETCH(bool, all);
        QFETCH(QList<double>, kept);
        QFETCH(QString, typed);
        QFETCH(int, until);
        FakeVolumes volumes;
        QTemporaryDir folder;
        QVERIFY(ShowPluggedTripsSavingInto(&volumes, folder));
        QVERIFY(ShowTrip(trip));
        Ui::MainWindow *form = m_window->ui;
        ChooseRange(after, until);
        if (!typed.isEmpty())
            form->m_lineEditConfDeviceDescription->setText(typed);
        const QStringList prompts = PressUpdateData(all);
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('\n')));
        const QStringList saved = QDir(folder.path()).entryList({QStringLiteral("*.vxl")}, QDir::Files);
        QCOMPARE(saved.size(), 1);
        const QByteArray file = ReportFixture::ReadAll(folder.filePath(saved.first()));
        QVERIFY(file.size() > 198 + 33);
        QCOMPARE(quint8(file.at(64)) | quint8(file.at(65)) << 8, 6);
        QCOMPARE(QString::fromLatin1(file.mid(198, 33).split('\0').first()), typed);
        // The record and the tree: the whole recording, cut to the range.
        QVERIFY(LoggerItselfSelected());
        QCOMPARE(App()->m_loggers.at(0).dataY.value(0), kept);
    }

    // A reassessment range chosen on the whole recording, then a trip shown
    // and "Save and Update Data" (or "Apply to All") pressed: the record is cut
    // to the range chosen, a start without a stop running to the end of the
    // trip shown or, where that trip ends before the start, of the recording;
    // a range lying beside the trip shown is kept as chosen.
    void updateDataWithWholeRangeThenTrip_data()
    {
        QTest::addColumn<int>("from");   // minutes after 13:00 of the start chosen on the whole recording
        QTest::addColumn<int>("until");  // of a stop chosen with it; -1 none
        QTest::addColumn<int>("trip");   // shown when the button is pressed
        QTest::addColumn<bool>("all");   // "Apply to All" instead of "Save and Update Data"
        QTest::addColumn<QList<double>>("kept");  // the record's readings afterwards
        // Trip 1 holds 13:00 and 13:01, 13:02 (5.00) is in no trip, trip 2 holds 13:03 to 13:05.
        const QList<double> from1301{4.2, 5.0, 4.4, 4.6, 4.8};
        const QList<double> from1304{4.6, 4.8};
        QTest::newRow("start before the second trip") << 1 << -1 << 1 << false << from1301;
        QTest::newRow("start before the second trip, apply to all") << 1 << -1 << 1 << true << from1301;
        QTest::newRow("start after the first trip") << 4 << -1 << 0 << false << from1304;
        QTest::newRow("start after the first trip, apply to all") << 4 << -1 << 0 << true << from1304;
        QTest::newRow("start at the first trip's last reading") << 1 << -1 << 0 << false << from1301;
        QTest::newRow("range before the second trip") << 0 << 1 << 1 << false << QList<double>{4.0, 4.2};
        QTest::newRow("range before the second trip, apply to all") << 0 << 1 << 1 << true << QList<double>{4.0, 4.2};
        QTest::newRow("range ending at the second trip's first reading")
            << 1 << 3 << 1 << false << QList<double>{4.2, 5.0, 4.4};
        QTest::newRow("range beginning in no trip, into the second trip")
            << 2 << 4 << 1 << false << QList<double>{5.0, 4.4, 4.6};
        QTest::newRow("range in the second trip, first trip shown")
            << 3 << 4 << 0 << false << QList<double>{4.4, 4.6};
        QTest::newRow("range in the second trip, first trip shown, apply to all")
            << 3 << 4 << 0 << true << QList<double>{4.4, 4.6};
    }
    void updateDataWithWholeRangeThenTrip()
    {
        QFETCH(int, from);
        QFETCH(int, until);
        QFETCH(int, trip);
        QFETCH(bool, all);
        QFETCH(QList<double>, kept);
        FakeVolumes volumes;
        QTemporaryDir folder;
        QVERIFY(ShowPluggedTripsSavingInto(&volumes, folder));
        QVERIFY(ShowTrip(-1));
        ChooseRange(from, until);
        QVERIFY(ShowTrip(trip));
        const QStringList prompts = PressUpdateData(all);
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('\n')));
        QVERIFY(LoggerItselfSelected());
        QCOMPARE(App()->m_loggers.at(0).dataY.value(0), kept);
        // The data file saved holds the range: opened again, it shows the same readings.
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.vxl")}, QDir::Files).size(), 1);
        QVERIFY(SaveAndOpen(folder));
        QCOMPARE(App()->m_loggers.at(1).dataY.value(0), kept);
    }

    // A start alone chosen at the recording's last reading would leave no
    // reading after it, a range the data file cannot hold: the editor keeps
    // the start on the reading before, on the whole recording and on the
    // trip that ends with it, and "Save and Update Data" saves and cuts the
    // record to those two readings.
    void startAtLastReadingKeepsAReadingAfterIt_data()
    {
        QTest::addColumn<int>("chosenOn");  // shown while the start is chosen, -1 the whole recording
        QTest::addColumn<int>("after");     // minutes after the start of what is shown: 13:05
        QTest::addColumn<int>("pressedOn");  // shown when the button is pressed
        QTest::newRow("whole recording") << -1 << 5 << -1;
        QTest::newRow("whole recording, second trip shown") << -1 << 5 << 1;
        QTest::newRow("second trip") << 1 << 2 << 1;
    }
    void startAtLastReadingKeepsAReadingAfterIt()
    {
        QFETCH(int, chosenOn);
        QFETCH(int, after);
        QFETCH(int, pressedOn);
        FakeVolumes volumes;
        QTemporaryDir folder;
        QVERIFY(ShowPluggedTripsSavingInto(&volumes, folder));
        QVERIFY(ShowTrip(chosenOn));
        const QDateTime shown = App()->m_loggers.at(0).startTime;
        ChooseRange(after, -1);
        QCOMPARE(m_window->ui->m_dateTimeEditReassessmentStart->dateTime(), shown.addSecs(60 * (after - 1)));
        QVERIFY(ShowTrip(pressedOn));
        const QStringList prompts = PressUpdateData(false);
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('\n')));
        const QList<double> kept{4.6, 4.8};
        QCOMPARE(App()->m_loggers.at(0).dataY.value(0), kept);
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.vxl")}, QDir::Files).size(), 1);
        QVERIFY(SaveAndOpen(folder));
        QCOMPARE(App()->m_loggers.at(1).dataY.value(0), kept);
    }

    // A data file saved with a range and opened again is read from that
    // range; its trip shows the range's readings, the editors show the range
    // chosen, and moving the start on the trip and back keeps the range when
    // the whole recording is shown again.
    // The second trip shown (13:03 to 13:05), its graph's range set to the
    // data of 13:04 and 13:05: a start chosen at 13:04 there, with the start
    // box and its editor or with the graph's "Set Report Start", is the trip's
    // second reading, and the whole recording shown again starts its range at
    // 13:04, record 4.
    void startOnTripCutToData_data()
    {
        QTest::addColumn<bool>("graph");
        QTest::newRow("start editor") << false;
        QTest::newRow("graph set start") << true;
    }
    void startOnTripCutToData()
    {
        QFETCH(bool, graph);
        FakeVolumes volumes;
        QVERIFY(ShowPluggedTrips(&volumes));
        QDateTime tripStart;
        QVERIFY(CutSecondTrip(&tripStart));
        Ui::MainWindow *form = m_window->ui;
        auto at = [&tripStart](int minutes) { return double(tripStart.addSecs(60 * minutes).toSecsSinceEpoch()); };
        if (graph) {
            // Just after 13:04: the record under the mouse is the nearest one.
            m_window->m_graphMousePoint = QPoint(qRound(form->m_widgetGraph->xAxis->coordToPixel(at(1) + 10)), 200);
            m_window->SetReassessmentStart();
        } else {
            form->m_checkBoxReassessmentStart->setChecked(true);
            m_window->on_m_checkBoxReassessmentStart_clicked();
            form->m_dateTimeEditReassessmentStart->setDateTime(tripStart.addSecs(60));
        }
        int from = -1;
        int until = -1;
        App()->m_loggers.at(0).m_driver->StoredReassessmentRange(&from, &until);
        QCOMPARE(from, 1);
        QCOMPARE(form->m_dateTimeEditReassessmentStart->dateTime(), tripStart.addSecs(60));
        QVERIFY(ShowTrip(-1));
        QVERIFY(App()->m_loggers.at(0).m_driver->ReassessmentRange(&from, &until));
        QCOMPARE(from, 4);
        QCOMPARE(until, 0);
        QCOMPARE(form->m_dateTimeEditReassessmentStart->dateTime(), tripStart.addSecs(60));
    }

    // The same cut of the second trip to 13:04 and 13:05, a start chosen
    // there at 13:04 and the stop at 13:05, the unit changed to °F (and back
    // or not) while the cut trip is shown: the whole recording shown again and
    // saved by File > Save holds its six readings with the range 4..5, and
    // opened again it shows 4.60 and 4.80 °C from 13:04 on, on the Data page
    // and in the report.
    void rangeOnTripCutToDataSaved_data()
    {
        QTest::addColumn<bool>("graph");
        QTest::addColumn<int>("units");  // unit changes while the cut trip is shown: none, to °F, to °F and back
        for (bool graph : {false, true})
            for (int units : {0, 1, 2})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                    QLatin1String(graph ? "graph set start and stop" : "editors"),
                    QLatin1String(units == 0 ? "no unit change" : units == 1 ? "to F" : "to F and back"))))
                    << graph << units;
    }
    void rangeOnTripCutToDataSaved()
    {
        QFETCH(bool, graph);
        QFETCH(int, units);
        FakeVolumes volumes;
        QTemporaryDir folder;
        QVERIFY(ShowPluggedTripsSavingInto(&volumes, folder));
        QDateTime tripStart;
        QVERIFY(CutSecondTrip(&tripStart));
        Ui::MainWindow *form = m_window->ui;
        auto at = [&tripStart](int minutes) { return double(tripStart.addSecs(60 * minutes).toSecsSinceEpoch()); };
        if (graph) {
            for (int minute : {1, 2}) {
                // Just after the reading: the record under the mouse is the nearest one.
                m_window->m_graphMousePoint =
                    QPoint(qRound(form->m_widgetGraph->xAxis->coordToPixel(at(minute) + 10)), 200);
                if (minute == 1)
                    m_window->SetReassessmentStart();
                else
                    m_window->SetReassessmentStop();
            }
        } else {
            form->m_checkBoxReassessmentStart->setChecked(true);
            m_window->on_m_checkBoxReassessmentStart_clicked();
            form->m_dateTimeEditReassessmentStart->setDateTime(tripStart.addSecs(60));
            form->m_checkBoxReassessmentStop->setChecked(true);
            m_window->on_m_checkBoxReassessmentStop_clicked();
            form->m_dateTimeEditReassessmentStop->setDateTime(tripStart.addSecs(120));
        }
        for (int u = 0; u < units; ++u) {
            App()->m_settings.modeCelsius = u == 1;
            m_window->DecodeAllRecords();
            m_window->RefreshPlot(&App()->m_selectedLoggers, true);
            m_window->UpdateControls();
            // Still the trip, each reading at its own time in the unit shown;
            // the graph drawn again shows the trip whole and says the cut ended.
            const loggerStruct &shown = App()->m_loggers.at(0);
            QCOMPARE(App()->m_currentChild, 1);
            const QList<double> times = shown.dataX.value(0);
            const QList<double> values = shown.dataY.value(0);
            QCOMPARE(values.size(), times.size());
            QCOMPARE(shown.rangeToData != 0, values.size() == 2);
            QCOMPARE(shown.startTime.toSecsSinceEpoch(), qint64(times.value(0)));
            for (int i = 0; i < values.size(); ++i) {
                // The trip's readings: 4.40 °C at 13:03, then 0.20 °C more a minute.
                const double celsius = 4.4 + 0.2 * qRound((times.at(i) - at(0)) / 60.0);
                QCOMPARE(QString::number(values.at(i), 'f', 2),
                         QString::number(u == 0 ? celsius * 9.0 / 5.0 + 32.0 : celsius, 'f', 2));
            }
        }
        QVERIFY(ShowTrip(-1));
        int from = -1;
        int until = -1;
        QVERIFY(App()->m_loggers.at(0).m_driver->ReassessmentRange(&from, &until));
        QCOMPARE(QStringLiteral("%1..%2").arg(from).arg(until), QStringLiteral("4..5"));
        App()->m_settings.modeCelsius = true;
        m_window->DecodeAllRecords();
        QVERIFY(SaveAndOpen(folder));
        const QStringList saved = QDir(folder.path()).entryList({QStringLiteral("*.vxl")}, QDir::Files);
        const QByteArray file = ReportFixture::ReadAll(folder.filePath(saved.first()));
        auto u16 = [&file](int at) { return int(quint8(file.at(at)) | quint8(file.at(at + 1)) << 8); };
        QCOMPARE(u16(64), 6);
        QCOMPARE(int(file.at(248) & 1), 1);
        QCOMPARE(QStringLiteral("%1..%2").arg(u16(282)).arg(u16(284)), QStringLiteral("4..5"));
        Pump();
        QTreeWidget *tree = form->m_treeWidgetLogger;
        tree->clearSelection();
        tree->topLevelItem(1)->setSelected(true);
        QCOMPARE(App()->m_currentLogger, 1);
        const loggerStruct &opened = App()->m_loggers.at(1);
        QCOMPARE(opened.startTime, tripStart.addSecs(60));
        QCOMPARE(opened.dataY.value(0), (QList<double>{4.6, 4.8}));
        m_window->UpdateControls();
        QCOMPARE(form->m_dateTimeEditReassessmentStart->dateTime(), tripStart.addSecs(60));
        QCOMPARE(form->m_dateTimeEditReassessmentStop->dateTime(), tripStart.addSecs(120));
        QVERIFY(ShowDataTab(m_window.get(), QSize(1400, 900)));
        QCOMPARE(DataPage(QStringLiteral("Total Records:"), 0), QStringLiteral("2"));
        QTemporaryDir reports;
        const QStringList report = ReportStatistics(reports);
        QCOMPARE(report.value(0), QStringLiteral("+4.80°C"));
        QCOMPARE(report.value(1), QStringLiteral("+4.60°C"));
    }

    // A start alone chosen at 13:05, the recording's last reading, on the
    // last trip of the plugged-in logger or on the trip of a data file opened
    // (saved from 13:03 on, its stop unticked): with the start editor, after
    // the stop moved to that reading unticks itself on the trip, or with the
    // graph's "Set Report Start" beyond it. The start stays on 13:04, the whole recording shown again
    // starts its range at record 4, and File > Save writes a range the file
    // opened again shows: 4.60 and 4.80 °C.
    void startAloneAtLastReadingOfTrip_data()
    {
        QTest::addColumn<bool>("openedFile");
        QTest::addColumn<bool>("graph");
        QTest::newRow("last trip, stop moved to its last reading, start editor") << false << false;
        QTest::newRow("last trip, graph set start") << false << true;
        QTest::newRow("trip of an opened file, stop unticked, start editor") << true << false;
        QTest::newRow("trip of an opened file, stop unticked, graph set start") << true << true;
    }
    void startAloneAtLastReadingOfTrip()
    {
        QFETCH(bool, openedFile);
        QFETCH(bool, graph);
        FakeVolumes volumes;
        QTemporaryDir folder;
        Ui::MainWindow *form = m_window->ui;
        const int index = openedFile ? 1 : 0;
        if (openedFile) {
            QVERIFY(ShowTripOfOpenedFile(&volumes, folder, 3, -1));
        } else {
            QVERIFY(ShowPluggedTripsSavingInto(&volumes, folder));
            QVERIFY(ShowTrip(1));
        }
        const QDateTime tripStart = App()->m_loggers.at(index).startTime;
        QCOMPARE(App()->m_loggers.at(index).dataY.value(0), (QList<double>{4.4, 4.6, 4.8}));
        if (openedFile) {
            // The file stored the start alone with its last record as the stop.
            form->m_checkBoxReassessmentStart->setChecked(true);
            m_window->on_m_checkBoxReassessmentStart_clicked();
            QVERIFY(form->m_checkBoxReassessmentStop->isChecked());
            form->m_checkBoxReassessmentStop->setChecked(false);
            m_window->on_m_checkBoxReassessmentStop_clicked();
        }
        if (graph) {
            const double x = App()->m_loggers.at(index).dataX.value(0).last() + 10;
            m_window->m_graphMousePoint = QPoint(qRound(form->m_widgetGraph->xAxis->coordToPixel(x)), 200);
            m_window->SetReassessmentStart();
        } else {
            if (!openedFile) {
                ChooseRange(0, 1);
                form->m_dateTimeEditReassessmentStop->setDateTime(tripStart.addSecs(120));
                QVERIFY(!form->m_checkBoxReassessmentStop->isChecked());
            }
            form->m_dateTimeEditReassessmentStart->setDateTime(tripStart.addSecs(120));
        }
        QCOMPARE(form->m_dateTimeEditReassessmentStart->dateTime(), tripStart.addSecs(60));
        QTreeWidget *tree = form->m_treeWidgetLogger;
        tree->clearSelection();
        tree->topLevelItem(index)->setSelected(true);
        QCOMPARE(App()->m_currentChild, -1);
        int from = -1;
        int stop = -1;
        QVERIFY(App()->m_loggers.at(index).m_driver->ReassessmentRange(&from, &stop));
        QCOMPARE(from, 4);
        QCOMPARE(stop, 0);
        QTemporaryDir out;
        const QString saved = SavedByFileSave(out);
        QVERIFY(!saved.isEmpty());
        m_window->LoadFile({saved});
        QCOMPARE(App()->m_loggers.size(), index + 2);
        QCOMPARE(App()->m_loggers.last().dataY.value(0), (QList<double>{4.6, 4.8}));
    }

    // A range whose start lies at or before the first reading of the trip
    // shown, which the trip shows as no start: removing the stop there, by
    // its box or by its editor moved to the trip's last reading, and then
    // "Save and Update Data" or "Apply to All" keeps that start; the Start
    // box ticked and unticked there removes it. File > Save on the whole
    // recording writes the range, and the file opened again shows it.
    void startBeforeTripKeptWithoutStop_data()
    {
        QTest::addColumn<bool>("openedFile");  // the trip of a file saved with 13:03..13:04, else 13:01..13:04 plugged
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("range");  // the whole recording's, "none" without its flag
        QTest::addColumn<QString>("saved");  // the file's, "none" without its flag
        QTest::addColumn<int>("readings");   // shown by the file opened again
        QTest::addColumn<int>("fromMinute");
        QTest::newRow("opened file, stop box") << true << "stop box" << "3..0" << "3..5" << 3 << 3;
        QTest::newRow("opened file, stop box, save and update data") << true << "update" << "" << "3..5" << 3 << 3;
        QTest::newRow("opened file, stop box, apply to all") << true << "apply" << "" << "3..5" << 3 << 3;
        QTest::newRow("opened file, start box off") << true << "start off" << "0..4" << "0..4" << 5 << 0;
        QTest::newRow("opened file, start box off, stop box") << true << "start off, stop box" << "none" << "none" << 6
                                                              << 0;
        QTest::newRow("plugged, stop box") << false << "stop box" << "1..0" << "1..5" << 5 << 1;
        QTest::newRow("plugged, stop editor at the last reading") << false << "stop editor" << "1..0" << "1..5" << 5
                                                                  << 1;
        QTest::newRow("plugged, stop box, save and update data") << false << "update" << "" << "1..5" << 5 << 1;
        QTest::newRow("plugged, stop box, apply to all") << false << "apply" << "" << "1..5" << 5 << 1;
        QTest::newRow("plugged, start box off") << false << "start off" << "0..4" << "0..4" << 5 << 0;
    }
    void startBeforeTripKeptWithoutStop()
    {
        QFETCH(bool, openedFile);
        QFETCH(QString, way);
        QFETCH(QString, range);
        QFETCH(QString, saved);
        QFETCH(int, readings);
        QFETCH(int, fromMinute);
        FakeVolumes volumes;
        QTemporaryDir folder;
        Ui::MainWindow *form = m_window->ui;
        const int index = openedFile ? 1 : 0;
        QDateTime first;
        if (openedFile) {
            QVERIFY(ShowTripOfOpenedFile(&volumes, folder, 3, 4));
            first = App()->m_loggers.at(0).startTime;
        } else {
            QVERIFY(ShowPluggedTripsSavingInto(&volumes, folder));
            QVERIFY(ShowTrip(-1));
            first = App()->m_loggers.at(0).startTime;
            ChooseRange(1, 4);
            QVERIFY(ShowTrip(1));
        }
        QCOMPARE(App()->m_loggers.at(index).startTime, first.addSecs(60 * 3));
        QVERIFY(!form->m_checkBoxReassessmentStart->isChecked());
        QVERIFY(form->m_checkBoxReassessmentStop->isChecked());
        if (way.startsWith(QLatin1String("start off"))) {
            form->m_checkBoxReassessmentStart->click();
            form->m_checkBoxReassessmentStart->click();
        }
        if (way == QLatin1String("stop editor")) {
            form->m_dateTimeEditReassessmentStop->setDateTime(first.addSecs(60 * 5));
            QVERIFY(!form->m_checkBoxReassessmentStop->isChecked());
        } else if (way != QLatin1String("start off")) {
            form->m_checkBoxReassessmentStop->click();
        }
        QTreeWidget *tree = form->m_treeWidgetLogger;
        if (way == QLatin1String("update") || way == QLatin1String("apply")) {
            const QStringList prompts = PressUpdateData(way == QLatin1String("apply"));
            QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('\n')));
        }
        tree->clearSelection();
        tree->topLevelItem(index)->setSelected(true);
        QCOMPARE(App()->m_currentChild, -1);
        int from = -1;
        int until = -1;
        const CLoggerDriver *driver = App()->m_loggers.at(index).m_driver.get();
        const bool set = driver->ReassessmentRange(&from, &until);
        if (!range.isEmpty())
            QCOMPARE(set ? QStringLiteral("%1..%2").arg(from).arg(until) : QStringLiteral("none"), range);
        QTemporaryDir out;
        App()->m_settings.subFolder = 0;
        const QString path = SavedByFileSave(out);
        QVERIFY(!path.isEmpty());
        const QByteArray file = ReportFixture::ReadAll(path);
        auto u16 = [&file](int at) { return int(quint8(file.at(at)) | quint8(file.at(at + 1)) << 8); };
        QCOMPARE(u16(64), 6);
        QCOMPARE((file.at(248) & 1) ? QStringLiteral("%1..%2").arg(u16(282)).arg(u16(284)) : QStringLiteral("none"),
                 saved);
        m_window->LoadFile({path});
        QCOMPARE(App()->m_loggers.size(), index + 2);
        const loggerStruct &opened = App()->m_loggers.last();
        QCOMPARE(opened.dataY.value(0).size(), readings);
        QCOMPARE(opened.startTime, first.addSecs(60 * fromMinute));
    }

    // The second trip of a plugged logger (13:03 to 13:05) shown while the
    // range chosen on the whole recording runs from 13:01 to 13:04: the boxes
    // and the start editor used there in any order, with other trips, a unit
    // change or the graph's range between the clicks, leave the whole
    // recording with the range they showed, and File > Save writes it.
    void tripStartChoiceFollowsTheBoxes_data()
    {
        QTest::addColumn<int>("from");   // the range chosen on the whole recording, minutes after 13:00
        QTest::addColumn<int>("until");  // -1: no stop
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("range");  // the whole recording's, "none" without its flag
        QTest::addColumn<QString>("saved");  // the file's, "none" without its flag
        QTest::newRow("start on, stop off") << 1 << 4 << "start,stop" << "3..0" << "3..5";
        QTest::newRow("start on, unit, stop off") << 1 << 4 << "start,unit,stop" << "3..0" << "3..5";
        QTest::newRow("start off, unit, stop off") << 1 << 4 << "start,start,unit,stop" << "none" << "none";
        QTest::newRow("start off, other trip and back, stop off") << 1 << 4 << "start,start,trip0,trip1,stop" << "none"
                                                                  << "none";
        QTest::newRow("start off, graph range, stop off") << 1 << 4 << "start,start,range,stop" << "none" << "none";
        QTest::newRow("start off, graph range and back, stop off") << 1 << 4 << "start,start,range,back,stop" << "none"
                                                                   << "none";
        QTest::newRow("stop off, start on") << 1 << 4 << "stop,start" << "3..0" << "3..5";
        QTest::newRow("stop off, start on and off") << 1 << 4 << "stop,start,start" << "none" << "none";
        QTest::newRow("start editor moved and back, stop off") << 1 << 4 << "start,editor1,editor0,stop" << "3..0"
                                                               << "3..5";
        QTest::newRow("graph set start, stop off") << 1 << 4 << "graphstart,stop" << "3..0" << "3..5";
        QTest::newRow("start on, other trip and back, stop off") << 1 << 4 << "start,trip0,trip1,stop" << "3..0"
                                                                 << "3..5";
        QTest::newRow("start on, other trip") << 1 << 4 << "start,trip0" << "3..4" << "3..4";
        QTest::newRow("start off") << 1 << 4 << "start,start" << "0..4" << "0..4";
        QTest::newRow("stop off, other trip and back, start on and off") << 1 << 4 << "stop,trip0,trip1,start,start"
                                                                         << "none" << "none";
        QTest::newRow("start on, graph range, stop off") << 1 << 4 << "start,range,stop" << "3..0" << "3..5";
        QTest::newRow("graph range, stop off") << 1 << 4 << "range,stop" << "1..0" << "1..5";
        QTest::newRow("start on, graph range and back, stop off") << 1 << 4 << "start,range,back,stop" << "3..0"
                                                                  << "3..5";
        QTest::newRow("start on, graph range, stop editor at the last reading") << 1 << 4 << "start,range,stopend"
                                                                                << "3..0" << "3..5";
        QTest::newRow("start on, graph range, update") << 1 << 4 << "start,range,stop,update" << "" << "3..5";
        QTest::newRow("start on, graph range, unit, stop off") << 1 << 4 << "start,range,unit,stop" << "3..0"
                                                               << "3..5";
        // Set at the cut's first reading, where the stop lies, the start stays a reading before it.
        QTest::newRow("graph range, graph set start, stop off") << 1 << 4 << "range,graphstart,stop" << "3..0"
                                                                << "3..5";
        // The cut shows the start before its first reading unticked: the click ticks it.
        QTest::newRow("start on, graph range, start box") << 1 << 4 << "start,range,start" << "3..4" << "3..4";
        QTest::newRow("graph range, start on and off, stop off") << 1 << 4 << "range,start,start,stop" << "none"
                                                                 << "none";
        QTest::newRow("graph range, start on, stop off") << 1 << 4 << "range,start,stop" << "3..0" << "3..5";
        QTest::newRow("stop off, graph range, back") << 1 << 4 << "stop,range,back" << "1..0" << "1..5";
        QTest::newRow("start off, unit") << 1 << 4 << "start,start,unit" << "0..4" << "0..4";
        QTest::newRow("stop off, unit, start on, unit, start on") << 1 << 4 << "stop,unit,start,unit,start" << "3..0"
                                                                  << "3..5";
        QTest::newRow("stop off, unit, start on, unit, start on and off") << 1 << 4
                                                                          << "stop,unit,start,unit,start,start"
                                                                          << "none" << "none";
        QTest::newRow("start on, stop off, update") << 1 << 4 << "start,stop,update" << "" << "3..5";
        QTest::newRow("start off, stop off, apply") << 1 << 4 << "start,start,stop,apply" << "" << "none";
        QTest::newRow("start on, update") << 1 << 4 << "start,update" << "" << "3..4";
        QTest::newRow("at first reading, stop off") << 3 << 4 << "stop" << "3..0" << "3..5";
        QTest::newRow("at first reading, start off") << 3 << 4 << "start,start" << "0..4" << "0..4";
        QTest::newRow("at first reading, start off, stop off") << 3 << 4 << "start,start,stop" << "none" << "none";
        QTest::newRow("inside, start off") << 4 << -1 << "start" << "none" << "none";
        QTest::newRow("inside, start off and on") << 4 << -1 << "start,start" << "3..0" << "3..5";
        QTest::newRow("inside, start editor to first reading, unit") << 4 << -1 << "editor0,unit" << "3..0" << "3..5";
        QTest::newRow("before, no stop, stop on and off") << 1 << -1 << "stop,stop" << "1..0" << "1..5";
        QTest::newRow("before, no stop, start on and off") << 1 << -1 << "start,start" << "none" << "none";
        QTest::newRow("before, no stop, other trip and back") << 1 << -1 << "trip0,trip1" << "1..0" << "1..5";
        QTest::newRow("before, no stop, start on, other logger") << 1 << -1 << "start,logger" << "3..0" << "3..5";
        QTest::newRow("before, no stop, start off, other logger") << 1 << -1 << "start,start,logger" << "none"
                                                                  << "none";
        QTest::newRow("reassessment view, start on, stop off")
            << 1 << 4 << "start,stop,view" << "" << "3..5";
        QTest::newRow("start on, stop off, start off") << 1 << 4 << "start,stop,start" << "none" << "none";
        QTest::newRow("start on, stop off, detection tick") << 1 << 4 << "start,stop,tick" << "3..0" << "3..5";
        QTest::newRow("start on, stop off, detection tick, start off") << 1 << 4 << "start,stop,tick,start"
                                                                       << "none" << "none";
        QTest::newRow("start on, graph range, stop off, start on and off") << 1 << 4
                                                                           << "start,range,stop,start,start"
                                                                           << "none" << "none";
        QTest::newRow("start on, stop off, other trip and back") << 1 << 4 << "start,stop,trip0,trip1" << "3..0"
                                                                 << "3..5";
        QTest::newRow("start on, stop off, other trip and back, start on and off")
            << 1 << 4 << "start,stop,trip0,trip1,start,start" << "none" << "none";
        QTest::newRow("start on, stop off, other logger, start on and off")
            << 1 << 4 << "start,stop,logger,start,start" << "none" << "none";
        QTest::newRow("start on, stop off, start editor moved") << 1 << 4 << "start,stop,editor1" << "4..0" << "4..5";
        QTest::newRow("start on, stop off, other trip and back, stop on and off")
            << 1 << 4 << "start,stop,trip0,trip1,stop,stop" << "3..0" << "3..5";
        // The updated record is shown whole: the boxes act on the whole recording.
        QTest::newRow("start on, stop off, update, start on and off")
            << 1 << 4 << "start,stop,update,start,start" << "0..5" << "0..5";
    }
    void tripStartChoiceFollowsTheBoxes()
    {
        QFETCH(int, from);
        QFETCH(int, until);
        QFETCH(QString, steps);
        QFETCH(QString, range);
        QFETCH(QString, saved);
        FakeVolumes volumes;
        QTemporaryDir folder;
        Ui::MainWindow *form = m_window->ui;
        QVERIFY(ShowPluggedTripsSavingInto(&volumes, folder));
        QVERIFY(ShowTrip(-1));
        const QDateTime first = App()->m_loggers.at(0).startTime;
        ChooseRange(from, until);
        QVERIFY(ShowTrip(1));
        const QDateTime tripStart = first.addSecs(60 * 3);
        QCOMPARE(App()->m_loggers.at(0).startTime, tripStart);
        for (const QString &step : steps.split(',')) {
            if (step == QLatin1String("start")) {
                form->m_checkBoxReassessmentStart->click();
            } else if (step == QLatin1String("stop")) {
                form->m_checkBoxReassessmentStop->click();
            } else if (step.startsWith(QLatin1String("trip"))) {
                QVERIFY(ShowTrip(step.mid(4).toInt()));
            } else if (step == QLatin1String("unit")) {
                const int unit = App()->m_settings.modeCelsius ? 1 : 0;
                TestKit::Prompts().AnswerDialog([unit](QDialog *dialog) {
                    dialog->findChild<QComboBox *>(QStringLiteral("m_comboBoxTemperatureUnit"))->setCurrentIndex(unit);
                    return int(QDialog::Accepted);
                });
                m_window->ui->m_actionPreferences->trigger();
                QCOMPARE(App()->m_settings.modeCelsius, unit == 0);
            } else if (step == QLatin1String("range") || step == QLatin1String("back")) {
                const double at = double(tripStart.toSecsSinceEpoch());
                form->m_widgetGraph->xAxis->setRange(at + 60 - 5, at + 120 + 5);
                m_window->SetGraphRange2Data(step == QLatin1String("range"));
                m_window->UpdateControls();
            } else if (step == QLatin1String("update") || step == QLatin1String("apply")) {
                const QStringList prompts = PressUpdateData(step == QLatin1String("apply"));
                QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('\n')));
            } else if (step == QLatin1String("logger")) {
                // Another recording, opened from a file, shown and then this trip again.
                if (App()->m_loggers.size() < 2) {
                    QDir().mkpath(folder.path() + "/other");
                    QVERIFY(ShowTrip(-1));
                    App()->m_settings.HomePath = folder.path() + "/other";
                    form->m_actionSave->trigger();
                    const QStringList other = QDir(folder.path() + "/other").entryList({QStringLiteral("*.vxl")});
                    QCOMPARE(other.size(), 1);
                    m_window->LoadFile({folder.path() + "/other/" + other.first()});
                    Pump();
                }
                QTreeWidget *tree = form->m_treeWidgetLogger;
                tree->clearSelection();
                tree->topLevelItem(1)->setSelected(true);
                QCOMPARE(App()->m_currentLogger, 1);
                tree->clearSelection();
                tree->topLevelItem(0)->child(1)->setSelected(true);
                QCOMPARE(App()->m_currentLogger, 0);
                QCOMPARE(App()->m_currentChild, 1);
            } else if (step == QLatin1String("tick")) {
                Tick();
                Pump();
                QCOMPARE(App()->m_currentChild, 1);
            } else if (step == QLatin1String("view")) {
                m_window->ui->m_actionReassessment->setChecked(true);
                m_window->on_m_actionReassessment_triggered();
                m_window->ui->m_actionReassessment->setChecked(false);
                m_window->on_m_actionReassessment_triggered();
            } else if (step.startsWith(QLatin1String("editor"))) {
                form->m_dateTimeEditReassessmentStart->setDateTime(tripStart.addSecs(60 * step.mid(6).toInt()));
            } else if (step == QLatin1String("stopend")) {
                form->m_dateTimeEditReassessmentStop->setDateTime(tripStart.addSecs(120));
                QVERIFY(!form->m_checkBoxReassessmentStop->isChecked());
            } else if (step == QLatin1String("graphstart")) {
                const double x = App()->m_loggers.at(0).dataX.value(0).first() + 10;
                m_window->m_graphMousePoint = QPoint(qRound(form->m_widgetGraph->xAxis->coordToPixel(x)), 200);
                m_window->SetReassessmentStart();
            }
        }
        QVERIFY(ShowTrip(-1));
        int start = -1;
        int stop = -1;
        const bool set = App()->m_loggers.at(0).m_driver->ReassessmentRange(&start, &stop);
        if (!range.isEmpty())
            QCOMPARE(set ? QStringLiteral("%1..%2").arg(start).arg(stop) : QStringLiteral("none"), range);
        QTemporaryDir out;
        const QString path = SavedByFileSave(out);
        QVERIFY(!path.isEmpty());
        const QByteArray file = ReportFixture::ReadAll(path);
        auto u16 = [&file](int at) { return int(quint8(file.at(at)) | quint8(file.at(at + 1)) << 8); };
        QCOMPARE((file.at(248) & 1) ? QStringLiteral("%1..%2").arg(u16(282)).arg(u16(284)) : QStringLiteral("none"),
                 saved);
    }

    void rangeKeptOnTripOfOpenedFile()
    {
        FakeVolumes volumes;
        QTemporaryDir folder;
        // 13:03 to 13:04, records 3 and 4 of the recording, in the second trip.
        QVERIFY(ShowTripOfOpenedFile(&volumes, folder, 3, 4));
        const QDateTime first = App()->m_loggers.at(0).startTime;
        Ui::MainWindow *form = m_window->ui;
        QTreeWidget *tree = form->m_treeWidgetLogger;
        QTreeWidgetItem *opened = tree->topLevelItem(1);
        QCOMPARE(App()->m_loggers.at(1).dataY.value(0), (QList<double>{4.4, 4.6}));
        QCOMPARE(form->m_dateTimeEditReassessmentStart->dateTime(), first.addSecs(60 * 3));
        QVERIFY(form->m_checkBoxReassessmentStop->isChecked());
        QCOMPARE(form->m_dateTimeEditReassessmentStop->dateTime(), first.addSecs(60 * 4));
        form->m_dateTimeEditReassessmentStart->setDateTime(first.addSecs(60 * 4));
        form->m_dateTimeEditReassessmentStart->setDateTime(first.addSecs(60 * 3));
        tree->clearSelection();
        opened->setSelected(true);
        int from = -1;
        int until = -1;
        QVERIFY(App()->m_loggers.at(1).m_driver->ReassessmentRange(&from, &until));
        QCOMPARE(from, 3);
        QCOMPARE(until, 4);
    }

    // A trip shown in the tree and saved by File > Save holds that trip alone,
    // with what lies on it of the range chosen, counted from the
    // trip's first reading: a range beside the trip, or sharing one reading
    // with it, is none. The trip shows that range before it is saved and the
    // file opened again shows it too. The whole recording saved keeps its own
    // range.
    void tripSavedAloneKeepsItsRange_data()
    {
        QTest::addColumn<int>("trip");      // shown when saved; -1: the whole recording
        QTest::addColumn<QString>("way");   // "whole a b": chosen on the whole recording, minutes after 13:00
                                            // (b -1: no stop); "trip a b": on the trip, after its start;
                                            // "cut": on the trip cut to 13:04 and 13:05, from 13:04 to 13:05;
                                            // "opened a b": the whole recording saved with that range and
                                            // opened again, decoded from it, its one trip shown;
                                            // "on t a b": on trip t, after its start, then the trip shown
        QTest::addColumn<QString>("saved");  // the file's range, "none" without its flag
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("readings");    // shown by the file opened again
        QTest::addColumn<int>("fromMinute");  // its first, minutes after 13:00
        QTest::newRow("inside the trip") << 1 << "trip 1 2" << "1..2" << 3 << 2 << 4;
        QTest::newRow("over the trip's start") << 1 << "whole 1 4" << "0..1" << 3 << 2 << 3;
        QTest::newRow("from before the trip, no stop") << 1 << "whole 1 -1" << "0..0" << 3 << 3 << 3;
        QTest::newRow("before the trip") << 1 << "whole 0 1" << "none" << 3 << 3 << 3;
        QTest::newRow("after the trip") << 0 << "whole 3 5" << "none" << 2 << 2 << 0;
        QTest::newRow("one reading on the trip") << 1 << "whole 1 3" << "none" << 3 << 3 << 3;
        QTest::newRow("one reading, the trip's last") << 0 << "whole 1 4" << "none" << 2 << 2 << 0;
        QTest::newRow("chosen on the next trip") << 0 << "on 1 1 2" << "none" << 2 << 2 << 0;
        QTest::newRow("on the trip cut to data") << 1 << "cut" << "1..2" << 3 << 2 << 4;
        QTest::newRow("trip of a file decoded from its range") << 0 << "opened 3 4" << "0..1" << 2 << 2 << 3;
        QTest::newRow("whole recording") << -1 << "whole 1 4" << "1..4" << 6 << 4 << 1;
    }
    void tripSavedAloneKeepsItsRange()
    {
        QFETCH(int, trip);
        QFETCH(QString, way);
        QFETCH(QString, saved);
        QFETCH(int, records);
        QFETCH(int, readings);
        QFETCH(int, fromMinute);
        FakeVolumes volumes;
        QTemporaryDir folder;
        const QStringList words = way.split(QLatin1Char(' '));
        const bool openedFile = words.first() == QLatin1String("opened");
        if (openedFile)
            QVERIFY(ShowTripOfOpenedFile(&volumes, folder, words.at(1).toInt(), words.at(2).toInt()));
        else
            QVERIFY(ShowPluggedTripsSavingInto(&volumes, folder) && ShowTrip(-1));
        const QDateTime first = App()->m_loggers.at(0).startTime;
        Ui::MainWindow *form = m_window->ui;
        if (openedFile) {
            // Shown already.
        } else if (way == QLatin1String("cut")) {
            QDateTime tripStart;
            QVERIFY(CutSecondTrip(&tripStart));
            ChooseRange(0, 1);
        } else if (words.first() == QLatin1String("whole")) {
            ChooseRange(words.at(1).toInt(), words.at(2).toInt());
            QVERIFY(ShowTrip(trip));
        } else if (words.first() == QLatin1String("on")) {
            QVERIFY(ShowTrip(words.at(1).toInt()));
            ChooseRange(words.at(2).toInt(), words.at(3).toInt());
            QVERIFY(ShowTrip(trip));
        } else {
            QVERIFY(ShowTrip(trip));
            ChooseRange(words.at(1).toInt(), words.at(2).toInt());
        }
        // What is shown before saving is what the file keeps: a start or
        // stop of 0 is none, its box unticked.
        const QStringList ends = saved.split(QStringLiteral(".."));
        m_window->UpdateControls();
        QCOMPARE(form->m_checkBoxReassessmentStart->isChecked(), ends.value(0, QStringLiteral("0")).toInt() != 0);
        QCOMPARE(form->m_checkBoxReassessmentStop->isChecked(), ends.value(1, QStringLiteral("0")).toInt() != 0);
        QTemporaryDir out;
        const QString path = SavedByFileSave(out);
        QVERIFY(!path.isEmpty());
        const QByteArray file = ReportFixture::ReadAll(path);
        auto u16 = [&file](int at) { return int(quint8(file.at(at)) | quint8(file.at(at + 1)) << 8); };
        QCOMPARE(u16(64), records);
        const QString range = QStringLiteral("%1..%2").arg(u16(282)).arg(u16(284));
        QCOMPARE((file.at(248) & 1) ? range : QStringLiteral("none"), saved);
        if (saved == QLatin1String("none"))
            QCOMPARE(range, QStringLiteral("0..0"));
        const int index = openedFile ? 2 : 1;
        m_window->LoadFile({path});
        QCOMPARE(App()->m_loggers.size(), index + 1);
        Pump();
        QTreeWidget *tree = form->m_treeWidgetLogger;
        tree->clearSelection();
        tree->topLevelItem(index)->setSelected(true);
        QCOMPARE(App()->m_currentLogger, index);
        const loggerStruct &opened = App()->m_loggers.at(index);
        QCOMPARE(opened.dataY.value(0).size(), readings);
        QCOMPARE(opened.startTime, first.addSecs(60 * fromMinute));
        m_window->UpdateControls();
        // A start or stop of 0 is none: its box unticked, its editor on the end.
        QCOMPARE(form->m_checkBoxReassessmentStart->isChecked(), ends.value(0, QStringLiteral("0")).toInt() != 0);
        QCOMPARE(form->m_checkBoxReassessmentStop->isChecked(), ends.value(1, QStringLiteral("0")).toInt() != 0);
        QCOMPARE(form->m_dateTimeEditReassessmentStart->dateTime(), first.addSecs(60 * fromMinute));
        QVERIFY(ShowDataTab(m_window.get(), QSize(1400, 900)));
        QCOMPARE(DataPage(QStringLiteral("Total Records:"), 0), QString::number(readings));
    }

    // The reassessment view, ticked on (and off) while a trip is shown, shows
    // the whole recording with the logger itself selected, and a start chosen
    // on the trip stays at the reading chosen.
    void reassessmentViewShowsWholeRecording_data()
    {
        QTest::addColumn<int>("trip");   // shown while the start is chosen, -1 the whole recording
        QTest::addColumn<int>("after");  // minutes after the start of what is shown: 13:04
        QTest::addColumn<bool>("off");   // the view ticked off again
        QTest::newRow("whole recording, view on and off") << -1 << 4 << true;
        QTest::newRow("trip, view on") << 1 << 1 << false;
        QTest::newRow("trip, view on and off") << 1 << 1 << true;
    }
    void reassessmentViewShowsWholeRecording()
    {
        QFETCH(int, trip);
        QFETCH(int, after);
        QFETCH(bool, off);
        FakeVolumes volumes;
        QVERIFY(ShowPluggedTrips(&volumes));
        QVERIFY(ShowTrip(trip));
        Ui::MainWindow *form = m_window->ui;
        // 13:04, the second trip's second reading, record 4 of the recording.
        form->m_checkBoxReassessmentStart->setChecked(true);
        m_window->on_m_checkBoxReassessmentStart_clicked();
        form->m_dateTimeEditReassessmentStart->setDateTime(App()->m_loggers.at(0).startTime.addSecs(60 * after));
        form->m_actionReassessment->setChecked(true);
        m_window->on_m_actionReassessment_triggered();
        if (off) {
            form->m_actionReassessment->setChecked(false);
            m_window->on_m_actionReassessment_triggered();
        }
        QVERIFY(LoggerItselfSelected());
        int start = -1;
        int stop = -1;
        QVERIFY(App()->m_loggers.at(0).m_driver->ReassessmentRange(&start, &stop));
        QCOMPARE(start, 4);
        QCOMPARE(App()->m_loggers.at(0).dataY.value(0).size(), 6);
    }

    // A logger recording raw data holds raw counts: where they lie beyond the
    // header's hundredths, the Data page and the report File > Save PDF writes
    // show no maximum, minimum, average or MKT, never a clipped +327.67 or the
    // +200.00 "no value" start; counts within the field are shown as recorded.
    void rawCountsBeyondTheFieldShowNoFigure_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QStringList>("expected");  // maximum, minimum, average, MKT; a null text is the logger's own
        const QList<int> beyond{400, 11384, 2100};
        const QList<int> within{150, 250, 200};
        const QString own;
        QTest::newRow("q4LcdMu, beyond") << int(LoggerType::q4LcdMu) << beyond << QStringList{"", "", "", ""};
        QTest::newRow("q4LcdMu, within") << int(LoggerType::q4LcdMu) << within
                                         << QStringList{"+250.00°C", "+150.00°C", "+200.00°C", "+224.87°C"};
        // These families show the logger's own extremes and average; the
        // program works out the MKT.
        QTest::newRow("q4Mu, beyond") << int(LoggerType::q4Mu) << beyond << QStringList{own, own, own, ""};
        QTest::newRow("q4Mu, within") << int(LoggerType::q4Mu) << within << QStringList{own, own, own, "+224.87°C"};
        QTest::newRow("q4Lcd, beyond") << int(LoggerType::q4Lcd) << beyond << QStringList{own, own, own, ""};
        // A count is a figure in degrees: 327 is the last whole one the field holds.
        QTest::newRow("q4LcdMu, at the edge") << int(LoggerType::q4LcdMu) << QList<int>{327, 150, 200}
                                              << QStringList{"+327.00°C", "+150.00°C", "+225.67°C", own};
        QTest::newRow("q4LcdMu, past the edge") << int(LoggerType::q4LcdMu) << QList<int>{328, 150, 200}
                                                << QStringList{"", "", "", ""};
    }
    void rawCountsBeyondTheFieldShowNoFigure()
    {
        QFETCH(int, type);
        QFETCH(QList<int>, counts);
        QFETCH(QStringList, expected);
        QList<quint16> words;
        for (int c : counts)
            words << quint16(c);
        Bytes image;
        int flagsAt = 118;
        if (type == int(LoggerType::q4LcdMu)) {
            image = Q4LcdMuImage::Header(words, QStringLiteral("q4LcdMuT1"));
        } else if (type == int(LoggerType::q4Mu)) {
            image = Q4MuImage::Header(words);
        } else {
            image = Q4LcdImage::Header(words);
            image.U32LE(20, quint32(words.size())).U32LE(q4LcdHeader::interval, 60);
            flagsAt = q4LcdHeader::alarmFlags;
        }
        App()->m_settings.modeCelsius = true;
        const QByteArray bytes = image.Data();
        image.U16LE(flagsAt, quint16(quint8(bytes.at(flagsAt)) | quint8(bytes.at(flagsAt + 1)) << 8) | 0x4000);
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, type, image));
        QCOMPARE(App()->m_loggers.at(0).dataY.value(0).value(1), double(counts.at(1)));

        const QStringList labels{QStringLiteral("Maximum Temperature:"), QStringLiteral("Minimum Temperature:"),
                                 QStringLiteral("Average Temperature:"), QStringLiteral("Mean Kinetic Temperature:")};
        QTemporaryDir folder;
        const QStringList report = ReportStatistics(folder);
        QCOMPARE(report.size(), expected.size());
        for (int k = 0; k < labels.size(); ++k) {
            if (expected.at(k).isNull())
                continue;
            QCOMPARE(DataPage(labels.at(k), 0), expected.at(k));
            QCOMPARE(report.at(k), expected.at(k));
        }
    }

    // A trip selected in the tree narrows what is shown, never the recording:
    // after a change of unit, or the graph's range set to the data (and back),
    // the logger or its data file opened still holds both trips and every
    // sample, and so does the data file of its whole recording saved then
    // and opened again.
    void tripShownKeepsWholeRecording_data()
    {
        QTest::addColumn<bool>("opened");  // the trip of the logger's data file, opened
        QTest::addColumn<QString>("way");  // "unit", "range and back", "range kept"
        QTest::addColumn<int>("trip");
        QTest::addColumn<QList<double>>("shown");  // the trip's readings afterwards
        QTest::newRow("plugged logger, unit") << false << "unit" << 0 << QList<double>{39.2, 39.56};
        QTest::newRow("data file opened, unit") << true << "unit" << 0 << QList<double>{39.2, 39.56};
        QTest::newRow("plugged logger, range") << false << "range and back" << 1 << QList<double>{4.4, 4.6, 4.8};
        QTest::newRow("data file opened, range") << true << "range and back" << 1 << QList<double>{4.4, 4.6, 4.8};
        // The range stays set while the whole recording is then selected.
        QTest::newRow("plugged logger, range kept") << false << "range kept" << 1 << QList<double>{4.4, 4.6, 4.8};
        QTest::newRow("data file opened, range kept") << true << "range kept" << 1
                                                      << QList<double>{4.4, 4.6, 4.8};
    }
    void tripShownKeepsWholeRecording()
    {
        QFETCH(bool, opened);
        QFETCH(QString, way);
        QFETCH(int, trip);
        QFETCH(QList<double>, shown);
        App()->m_settings.modeCelsius = true;
        App()->m_settings.modeHRLEnable = 1;
        FakeVolumes volumes;
        QVERIFY(ShowPlugged(&volumes, int(LoggerType::q4LcdMu), Q4LcdMuImage::Firmware603(true)));
        QTreeWidget *tree = m_window->ui->m_treeWidgetLogger;
        QTemporaryDir folder;
        App()->m_settings.HomePath = folder.path();
        App()->m_settings.subFolder = 0;
        // Saves the whole recording of the record at top and opens the file.
        const auto saveAndOpen = [&](int top) {
            tree->clearSelection();
            tree->topLevelItem(top)->setSelected(true);
            QDir(folder.path()).removeRecursively();
            QDir().mkpath(folder.path());
            m_window->ui->m_actionSave->trigger();
            const QStringList saved = QDir(folder.path()).entryList({QStringLiteral("*.vxl")}, QDir::Files);
            if (saved.size() != 1)
                return false;
            const qsizetype before = App()->m_loggers.size();
            m_window->LoadFile({folder.filePath(saved.first())});
            Pump();
            return App()->m_loggers.size() == before + 1;
        };
        const int top = opened ? 1 : 0;
        if (opened)
            QVERIFY(saveAndOpen(0));
        QVERIFY(tree->topLevelItem(top) && tree->topLevelItem(top)->childCount() == 2);
        tree->topLevelItem(top)->setExpanded(true);
        m_window->ui->m_tabWidget->setCurrentWidget(m_window->ui->m_graph);
        tree->clearSelection();
        tree->topLevelItem(top)->child(trip)->setSelected(true);
        QCOMPARE(App()->m_currentChild, trip);
        if (way.startsWith(QLatin1String("range"))) {
            m_window->SetGraphRange2Data(true);
            QVERIFY(App()->m_loggers.at(top).rangeToData);
            if (way == QLatin1String("range and back"))
                m_window->SetGraphRange2Data(false);
        } else {
            TestKit::Prompts().AnswerDialog([](QDialog *dialog) {
                dialog->findChild<QComboBox *>(QStringLiteral("m_comboBoxTemperatureUnit"))->setCurrentIndex(1);
                return int(QDialog::Accepted);
            });
            m_window->ui->m_actionPreferences->trigger();
            QVERIFY(!App()->m_settings.modeCelsius);
        }
        // The trip is still the one shown, with its own readings.
        QCOMPARE(App()->m_currentLogger, top);
        QCOMPARE(App()->m_currentChild, trip);
        QCOMPARE(App()->m_loggers.at(top).dataY.value(0), shown);

        QVERIFY(saveAndOpen(top));
        // The record and the data file saved from it: two trips, the whole
        // recording's six samples.
        for (int record : {top, top + 1}) {
            QTreeWidgetItem *item = tree->topLevelItem(record);
            QVERIFY(item);
            QCOMPARE(item->childCount(), 2);
            tree->clearSelection();
            item->setSelected(true);
            QCOMPARE(App()->m_currentLogger, record);
            QCOMPARE(App()->m_currentChild, -1);
            QCOMPARE(App()->m_loggers.at(record).dataY.value(0).size(), 6);
        }
    }
    // A range chosen on the first trip's readings, then the second trip
    // shown: its start editor reaches every reading of that trip, and a start
    // chosen there, with no stop shown, runs the range from that reading to
    // the end of the recording, whether the button is pressed on the trip or
    // on the whole recording, which shows that start and no stop.
    void startOnTripAfterRangeBesideIt_data()
    {
        QTest::addColumn<int>("pressedOn");  // shown when the button is pressed, -1 the whole recording
        QTest::addColumn<bool>("all");       // "Apply to All" instead of "Save and Update Data"
        QTest::newRow("second trip shown") << 1 << false;
        QTest::newRow("second trip shown, apply to all") << 1 << true;
        QTest::newRow("whole recording shown") << -1 << false;
        QTest::newRow("whole recording shown, apply to all") << -1 << true;
    }
    void startOnTripAfterRangeBesideIt()
    {
        QFETCH(int, pressedOn);
        QFETCH(bool, all);
        FakeVolumes volumes;
        QTemporaryDir folder;
        QVERIFY(ShowPluggedTripsSavingInto(&volumes, folder));
        QVERIFY(ShowTrip(-1));
        const QDateTime first = App()->m_loggers.at(0).startTime;
        // 13:00 to 13:01, the first trip.
        ChooseRange(0, 1);
        QVERIFY(ShowTrip(1));
        Ui::MainWindow *form = m_window->ui;
        QVERIFY(!form->m_checkBoxReassessmentStart->isChecked());
        QVERIFY(!form->m_checkBoxReassessmentStop->isChecked());
        form->m_checkBoxReassessmentStart->click();
        form->m_dateTimeEditReassessmentStart->setDateTime(first.addSecs(60 * 4));
        QCOMPARE(form->m_dateTimeEditReassessmentStart->dateTime(), first.addSecs(60 * 4));
        QVERIFY(ShowTrip(pressedOn));
        if (pressedOn < 0) {
            QVERIFY(form->m_checkBoxReassessmentStart->isChecked());
            QCOMPARE(form->m_dateTimeEditReassessmentStart->dateTime(), first.addSecs(60 * 4));
            QVERIFY(!form->m_checkBoxReassessmentStop->isChecked());
        }
        const QStringList prompts = PressUpdateData(all);
        QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('\n')));
        QVERIFY(LoggerItselfSelected());
        const QList<double> from1304{4.6, 4.8};
        QCOMPARE(App()->m_loggers.at(0).dataY.value(0), from1304);
        QVERIFY(SaveAndOpen(folder));
        QCOMPARE(App()->m_loggers.at(1).dataY.value(0), from1304);
    }
    // A range chosen on the second trip, 13:04 to 13:05, lies beside the
    // first, which shows it as none. What the user does on the first trip
    // reaches the whole recording and File > Save keeps it: a stop ticked
    // there, at the trip's last reading, with the start shown as none, runs
    // the range from the recording's first reading to it; "Save and Update
    // Data" and "Apply to All" on that trip apply the range as it stands;
    // the trip's report holds its own readings.
    void rangeBesideTripEditedOnIt_data()
    {
        QTest::addColumn<QString>("way");    // done on the first trip
        QTest::addColumn<QString>("saved");  // the whole recording's range, "none" without its flag
        QTest::newRow("nothing") << "" << "4..5";
        QTest::newRow("start ticked") << "start" << "0..5";
        QTest::newRow("stop ticked") << "stop" << "0..1";
        QTest::newRow("start moved") << "start move" << "1..5";
        QTest::newRow("start from the graph") << "graph" << "1..5";
        QTest::newRow("start ticked and unticked") << "start start" << "none";
        QTest::newRow("start and stop ticked") << "start stop" << "0..1";
        QTest::newRow("start moved, stop ticked") << "start move stop" << "0..1";
        QTest::newRow("stop ticked and unticked") << "stop stop" << "none";
        QTest::newRow("update") << "update" << "4..5";
        QTest::newRow("apply to all") << "all" << "4..5";
        QTest::newRow("report of the trip") << "report" << "4..5";
    }
    void rangeBesideTripEditedOnIt()
    {
        QFETCH(QString, way);
        QFETCH(QString, saved);
        FakeVolumes volumes;
        QTemporaryDir folder;
        QVERIFY(ShowPluggedTripsSavingInto(&volumes, folder));
        QVERIFY(ShowTrip(1));
        ChooseRange(1, 2);
        QVERIFY(ShowTrip(0));
        Ui::MainWindow *form = m_window->ui;
        m_window->UpdateControls();
        QVERIFY(!form->m_checkBoxReassessmentStart->isChecked());
        QVERIFY(!form->m_checkBoxReassessmentStop->isChecked());
        const QDateTime first = App()->m_loggers.at(0).startTime;
        if (way == QLatin1String("update") || way == QLatin1String("all")) {
            const QStringList prompts = PressUpdateData(way == QLatin1String("all"));
            QVERIFY2(prompts.isEmpty(), qPrintable(prompts.join('\n')));
            QVERIFY(LoggerItselfSelected());
            QCOMPARE(App()->m_loggers.at(0).dataY.value(0), (QList<double>{4.6, 4.8}));
            return;
        }
        for (const QString &step : way.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("start"))
                form->m_checkBoxReassessmentStart->click();
            else if (step == QLatin1String("stop"))
                form->m_checkBoxReassessmentStop->click();
            else if (step == QLatin1String("move"))
                form->m_dateTimeEditReassessmentStart->setDateTime(first.addSecs(60));
            else if (step == QLatin1String("report")) {
                // The trip's own two readings, none left out.
                QTemporaryDir reports;
                const QString report = SavePdfInto(reports);
                QVERIFY(!report.isEmpty());
                const QList<QByteArray> texts = PdfCheck::ShownTexts(ReportFixture::ReadAll(report));
                QCOMPARE(ReportValue(texts, "Total Records:", 0), QStringLiteral("2"));
                QVERIFY(ReportValue(texts, "Average Temperature:", 0).startsWith(QLatin1String("+4.10")));
                QCOMPARE(App()->m_currentChild, 0);
            }
            else if (step == QLatin1String("graph")) {
                const double t = first.addSecs(60).toSecsSinceEpoch();
                m_window->m_graphMousePoint = QPoint(qRound(form->m_widgetGraph->xAxis->coordToPixel(t)), 200);
                m_window->SetReassessmentStart();
            }
        }
        QVERIFY(ShowTrip(1));
        QVERIFY(ShowTrip(-1));
        m_window->UpdateControls();
        const QStringList ends = saved.split(QStringLiteral(".."));
        QTemporaryDir out;
        const QString path = SavedByFileSave(out);
        QVERIFY(!path.isEmpty());
        const QByteArray file = ReportFixture::ReadAll(path);
        auto u16 = [&file](int at) { return int(quint8(file.at(at)) | quint8(file.at(at + 1)) << 8); };
        QCOMPARE(u16(64), 6);
        const QString range = QStringLiteral("%1..%2").arg(u16(282)).arg(u16(284));
        QCOMPARE((file.at(248) & 1) ? range : QStringLiteral("none"), saved);
    }
    // A data file saved with a range and opened again, its trip shown and the
    // start moved on it, not yet applied: the other temperature unit decodes
    // the recording again from the range it was read from, with no reading
    // beyond the recording's last and each reading at its own time.
    void movedStartOnTripKeptOutOfDecoding()
    {
        FakeVolumes volumes;
        QTemporaryDir folder;
        // 13:03 to 13:05, the second trip.
        QVERIFY(ShowTripOfOpenedFile(&volumes, folder, 3, 5));
        const QDateTime first = App()->m_loggers.at(0).startTime;
        Ui::MainWindow *form = m_window->ui;
        QTreeWidget *tree = form->m_treeWidgetLogger;
        form->m_checkBoxReassessmentStart->click();
        form->m_dateTimeEditReassessmentStart->setDateTime(first.addSecs(60 * 4));
        for (const bool celsius : {false, true}) {
            App()->m_settings.modeCelsius = celsius;
            m_window->DecodeAllRecords();
        }
        tree = form->m_treeWidgetLogger;
        tree->clearSelection();
        tree->topLevelItem(1)->setSelected(true);
        QCOMPARE(App()->m_currentChild, -1);
        const loggerStruct &shown = App()->m_loggers.at(1);
        QCOMPARE(shown.dataY.value(0), (QList<double>{4.4, 4.6, 4.8}));
        QCOMPARE(shown.dataX.value(0).value(0), double(first.addSecs(60 * 3).toSecsSinceEpoch()));
        // The start moved is kept for the next update.
        int from = -1;
        int until = -1;
        QVERIFY(shown.m_driver->ReassessmentRange(&from, &until));
        QCOMPARE(from, 4);
        QCOMPARE(until, 5);
    }
};

VEXLO_TEST_MAIN(TestReportMatchesDataPage)
#include "tst_reportmatchesdatapage.moc"
