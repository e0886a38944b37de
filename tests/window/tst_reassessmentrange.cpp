// A stored reassessment range on the running window, the same table of flows
// for every family: a data file with a range and two bookmarks is opened, saved,
// decoded again in the other unit, updated through "Save and Update Data", cut
// with "Set Graph's range to Data" and edited on the tab, and opened again. Each
// row checks the header clocks and counts, the series, the bookmarks, the tab's
// range editors, the data table's "Started Time:" and the saved file's bytes.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "kit/fakevolume.h"
#include "loggers/common/loggerclock.h"
#include "loggers/familyimages.h"
#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4muimage.h"
#include "loggers/utoteimage.h"
#include "reports/graphcheck.h"
#include "reports/pdfcheck.h"
#include "views/cplot.h"
#include "views/ctable.h"

#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWheelEvent>

using namespace WindowFixture;

namespace {

enum class Flow { Open, SaveThenUnits, UpdateOnce, UpdateTwice, RangeToDataEdited };

// Where a family keeps the fields a range touches; the offsets are those of the
// family's header.
struct Layout {
    int flags;          // 32-bit flag word, bit 0: a stored range
    int first;          // 16-bit first sample of the range
    int last;           // 16-bit last sample
    int bookmarks;      // count byte, then 16-bit sample indices
    int description;
    int highLimit;      // H limit of the first channel, hundredths
    int wordsPerSample; // record count per sample
};

struct Recording {
    QByteArray image;   // the data file's bytes
    QDateTime start;    // clock of the whole recording's first sample
    int samples = 0;
    int first = 0;
    int last = 0;
    Layout layout{};
    QList<double> celsius;  // the whole recording's first channel in storage order of the samples
};

// A logger's clock: the fields of t as they stand, in a UTC date-time, as the
// window holds every logger time.
QDateTime Fields(const QDateTime &t)
{
    return QDateTime(t.date(), t.time(), Qt::UTC);
}

// Hundredths of sample i: 20.00, 20.10, 20.20 ...
quint16 Word(int i)
{
    return quint16(2000 + 10 * i);
}

// The record words of samples, with a humidity word (50.00 %, 51.00 % ...) after
// each temperature on a two-channel logger.
QList<quint16> Samples(int samples, bool humidity)
{
    QList<quint16> words;
    for (int i = 0; i < samples; ++i) {
        words << Word(i);
        if (humidity)
            words << quint16(5000 + 100 * i);
    }
    return words;
}

Recording Family(const QString &name)
{
    Recording r;
    r.samples = 20;
    r.first = 5;
    r.last = 14;
    QList<quint16> words;
    for (int i = 0; i < r.samples; ++i)
        r.celsius << Word(i) / 100.0;
    if (name == QLatin1String("q4Lcd")) {
        for (int i = 0; i < r.samples; ++i)
            words << Word(i);
        r.layout = {276, 280, 282, 291, 198, 88, 1};
        r.image = Q4LcdImage::Header(words);
        r.start = QDateTime(QDate(2024, 3, 5), QTime(10, 0));
    } else if (name == QLatin1String("uTote")) {
        QList<int> hundredths;
        for (int i = 0; i < r.samples; ++i)
            hundredths << Word(i);
        r.layout = {528, 562, 564, 571, 478, 88, 1};
        r.image = UToteImage::Memory(UToteImage::Internal(hundredths));
        r.start = UToteImage::Start();
    } else if (name.startsWith(QLatin1String("q4LcdMu"))) {
        const bool humidity = name.contains(QLatin1String("two"));
        const bool light = name.contains(QLatin1String("light"));
        words = Samples(r.samples, humidity);
        if (light) {
            // A light word (100, 101 ... lux) after each temperature.
            words.clear();
            for (int i = 0; i < r.samples; ++i)
                words << Word(i) << quint16(100 + i);
        }
        r.layout = {248, 282, 284, 291, 198, 88, humidity || light ? 2 : 1};
        Bytes b = humidity ? Q4LcdMuImage::HumidityHeader(words)
                  : light  ? Q4LcdMuImage::Header(words, QStringLiteral("q4LcdMu"), 0x21000040 | (1u << 27))
                           : Q4LcdMuImage::Header(words);
        r.start = Q4LcdMuImage::Start();
        if (name.contains(QLatin1String("wrapped"))) {
            // Ten slots written round once and four more: the oldest sample is in
            // slot 4, so the memory holds slots 4 5 6 7 8 9 0 1 2 3 oldest first.
            r.samples = 10;
            r.first = 2;
            r.last = 5;
            words.clear();
            r.celsius.clear();
            for (int slot = 0; slot < r.samples; ++slot)
                words << Word(slot);
            for (int i = 0; i < r.samples; ++i)
                r.celsius << Word((i + 4) % r.samples) / 100.0;
            b = Q4LcdMuImage::Header(words);
            b.U16LE(66, 10).U32LE(248, 1u << 2).U16LE(884, 4).U16LE(890, 1);
            // The start clock is that of the first sample ever written.
            r.start = Q4LcdMuImage::Start().addSecs(14 * 60);
        }
        r.image = b;
    } else if (name == QLatin1String("q4Mu HT")) {
        // A high-temperature logger: the probe (status bit 25) and the ambient
        // sensor, two words a sample, the ambient 25.00, 25.10 ... after each probe reading.
        for (int i = 0; i < r.samples; ++i)
            words << Word(i) << quint16(2500 + 10 * i);
        r.layout = {756, 760, 762, 333, 278, 88, 2};
        Bytes b = Q4MuImage::Header(words, 0x02000000, "q4MuHT");
        b.U16LE(68, 4).U16LE(148, 4);
        b.Raw(56, Q4MuImage::ClockBytes(Q4MuImage::Start().addSecs(60 * (r.samples - 1))));
        r.image = b;
        r.start = Q4MuImage::Start();
    } else {
        const bool humidity = name.contains(QLatin1String("humidity"));
        words = Samples(r.samples, humidity);
        r.layout = {756, 760, 762, 333, 278, 88, humidity ? 2 : 1};
        r.image = Q4MuImage::Header(words, humidity ? Q4MuImage::TwoChannels : Q4MuImage::OneChannel,
                                    humidity ? QByteArray("q4MuH") : QByteArray("q4Mu"));
        r.start = Q4MuImage::Start();
    }
    // The stored range and bookmarks inside and after it.
    auto put16 = [&r](int at, quint16 v) {
        r.image[at] = char(v & 0xFF);
        r.image[at + 1] = char(v >> 8);
    };
    r.image[r.layout.flags] = char(quint8(r.image.at(r.layout.flags)) | 1);
    put16(r.layout.first, quint16(r.first));
    put16(r.layout.last, quint16(r.last));
    r.image[r.layout.bookmarks] = char(2);
    put16(r.layout.bookmarks + 1, quint16(r.first + 2));
    put16(r.layout.bookmarks + 3, quint16(r.last + 2));
    r.start = Fields(r.start);
    return r;
}

// Every family with a stored range, one of each kind of recording, with the
// family a volume plugged in is read as.
// The recording as stored without a report range: flag off, first and last 0.
void ClearStoredRange(Recording *r)
{
    r->image[r->layout.flags] = char(quint8(r->image.at(r->layout.flags)) & ~1);
    for (int at : {r->layout.first, r->layout.first + 1, r->layout.last, r->layout.last + 1})
        r->image[at] = 0;
}

QList<QPair<const char *, int>> RangedFamilies()
{
    return {{"q4Lcd", LoggerType::q4Lcd},     {"uTote", LoggerType::uTote},
            {"q4LcdMu", LoggerType::q4LcdMu}, {"q4LcdMu two channels", LoggerType::q4LcdMu},
            {"q4Mu", LoggerType::q4Mu},       {"q4Mu HT", LoggerType::q4Mu}};
}

QString Joined(const QList<int> &numbers)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    return texts.join(' ');
}

// The same with a q4LcdMu whose memory wrapped round.
QList<QPair<const char *, int>> PluggedFamilies()
{
    QList<QPair<const char *, int>> families = RangedFamilies();
    families.insert(4, {"q4LcdMu wrapped", LoggerType::q4LcdMu});
    return families;
}

quint16 U16At(const QByteArray &b, int at)
{
    return quint16(quint8(b.at(at)) | quint8(b.at(at + 1)) << 8);
}

QByteArray ReadFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The temperatures (below 40) that texts mark with "--> value <--", in order.
QList<double> ArrowedTemperatures(const QStringList &texts)
{
    static const QRegularExpression arrow(QStringLiteral("-->\\s*(-?\\d+\\.\\d+)\\s*<--"));
    QList<double> values;
    for (const QString &text : texts)
        for (auto it = arrow.globalMatch(text); it.hasNext();) {
            const double v = it.next().captured(1).toDouble();
            if (v < 40)
                values << v;
        }
    return values;
}

// A q4Lcd data file of samples readings every interval seconds from start (the
// logger's clock, which runs on evenly), with the stored range first..last.
QByteArray RecordingFrom(const QDateTime &start, int samples, int interval, int first, int last)
{
    QList<quint16> words;
    for (int i = 0; i < samples; ++i)
        words << Word(i);
    const QDateTime stop = Fields(start).addSecs(qint64(samples - 1) * interval);
    auto clock = [](const QDateTime &t) {
        return Q4LcdImage::ClockBytes(t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
                                      t.time().minute(), t.time().second(), t.date().dayOfWeek());
    };
    Bytes b = Q4LcdImage::Header(words);
    b.U32LE(q4LcdHeader::interval, quint32(interval)).Raw(q4LcdHeader::startClock, clock(start));
    b.Raw(q4LcdHeader::stopClock, clock(stop)).U32LE(276, 1).U16LE(280, quint16(first)).U16LE(282, quint16(last));
    return b;
}

// The record numbers of the data pages' marked rows: a row printed in the
// titles' bold font, or one whose value carries "-->".
QList<int> MarkedRows(const QList<QByteArray> &streams)
{
    static const QRegularExpression op(QStringLiteral("/(\\S+) \\d+ Tf|\\((.*)\\) Tj"));
    static const QRegularExpression number(QStringLiteral("^\\d{5}$"));
    QList<int> rows;
    for (const QByteArray &stream : streams) {
        QString font, bold;
        int row = 0;
        for (auto it = op.globalMatch(QString::fromLatin1(stream)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.capturedLength(1) > 0) {
                font = m.captured(1);
                continue;
            }
            const QString text = m.captured(2);
            bool marked = false;
            if (text.contains(QLatin1String("Elapsed"))) {
                bold = font;
            } else if (number.match(text).hasMatch()) {
                row = text.toInt();
                marked = !bold.isEmpty() && font == bold;
            } else {
                // '>' may be written as its octal escape.
                marked = text.contains(QLatin1String("-->")) || text.contains(QLatin1String("--\\076"));
            }
            if (marked && row > 0 && !rows.contains(row))
                rows << row;
        }
    }
    return rows;
}

}  // namespace

class TestReassessmentRange : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;

    QStringList m_wrong;  // what a row got wrong, named by the step that saw it

    CMainApp *App() { return m_window->m_mainApp; }
    void Expect(const QString &what, const QVariant &actual, const QVariant &expected)
    {
        if (actual != expected)
            m_wrong << QStringLiteral("%1 %2 instead of %3").arg(what, actual.toString(), expected.toString());
    }
    Ui::MainWindow *Form() { return m_window->ui; }
    loggerStruct &Shown() { return App()->m_loggers[App()->m_currentLogger]; }

    void Open(const QString &path)
    {
        App()->m_loggers.clear();
        App()->m_selectedLoggers.clear();
        App()->m_currentLogger = -1;
        m_window->LoadFile({path});
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_currentLogger = 0;
        App()->m_selectedLoggers = {0};
        Form()->m_tabWidget->setCurrentWidget(Form()->m_graph);
        m_window->RefreshPlot(&App()->m_selectedLoggers, true);
        m_window->UpdateControls();
    }
    QString StartedTime()
    {
        if (!ShowDataTab(m_window.get(), QSize(1280, 900)))
            return QStringLiteral("no table");
        QTableWidget *table = Form()->m_tableWidgetTable;
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c + 1 < table->columnCount(); ++c)
                if (table->item(r, c) && table->item(r, c)->text() == QLatin1String("Started Time:"))
                    for (int n = c + 1; n < table->columnCount(); ++n)
                        if (table->item(r, n) && !table->item(r, n)->text().isEmpty())
                            return table->item(r, n)->text();
        return QString();
    }
    // What the window shows of the range: clocks, counts, series, bookmarks, the
    // range editors and the data table's start. Every difference is named, so a
    // row says all that it got wrong.
    void CheckShown(const Recording &r, const char *when = "")
    {
        m_window->UpdateControls();
        const loggerStruct &logger = Shown();
        const int samples = r.last - r.first + 1;
        const QDateTime first = r.start.addSecs(60 * r.first);
        auto expect = [this, when](const char *what, const QVariant &actual, const QVariant &expected) {
            Expect(QStringLiteral("%1 %2:").arg(QLatin1String(when), QLatin1String(what)), actual, expected);
        };
        expect("start", logger.startTime, first);
        expect("record count", logger.recordCount, samples * r.layout.wordsPerSample);
        QList<double> wanted = r.celsius.mid(r.first, samples);
        QStringList values;
        for (double v : logger.dataY.first())
            values << QString::number(v);
        QStringList wantedValues;
        for (double v : wanted)
            wantedValues << QString::number(v);
        expect("values", values.join(' '), wantedValues.join(' '));
        expect("first time", logger.dataX.first().value(0), double(first.toSecsSinceEpoch()));
        // The bookmark inside the range marks its third sample; the one after it is not drawn.
        QStringList marks;
        for (int i = 0; i < logger.markerCount; ++i)
            marks << QString::number(logger.markerIndex[i]);
        expect("bookmarks", marks.join(' '), QStringLiteral("2"));
        expect("start box", Form()->m_checkBoxReassessmentStart->isChecked(), true);
        expect("stop box", Form()->m_checkBoxReassessmentStop->isChecked(), true);
        expect("start editor", Form()->m_dateTimeEditReassessmentStart->dateTime(), first);
        expect("stop editor", Form()->m_dateTimeEditReassessmentStop->dateTime(), r.start.addSecs(60 * r.last));
        expect("Started Time:", StartedTime(), first.toString(QStringLiteral("dd/MM/yy hh:mm:ss")));
        Form()->m_tabWidget->setCurrentWidget(Form()->m_graph);
    }
    // The family's recording on a fake volume, read as detection reads it
    // and shown alone on the graph.
    void PlugAndShow(FakeVolumes *volumes, int type, const Recording &r)
    {
        const FamilyImages::Volume &volume = FamilyImages::Of(type);
        QVERIFY(PlugAlone(m_window.get(), volumes, QString::fromLatin1(volume.label), QString::fromLatin1(volume.file),
                          r.image));
        App()->m_currentLogger = 0;
        App()->m_selectedLoggers = {0};
        Form()->m_tabWidget->setCurrentWidget(Form()->m_graph);
        m_window->RefreshPlot(&App()->m_selectedLoggers, true);
        m_window->UpdateControls();
    }
    // The family's recording plugged in as type, or for -1 written as a data
    // file and opened; shown alone on the graph.
    void PlugOrOpen(FakeVolumes *volumes, int type, const Recording &r)
    {
        if (type >= 0) {
            PlugAndShow(volumes, type, r);
            return;
        }
        const QString path = m_dir->filePath(QStringLiteral("in.vxl"));
        QVERIFY(WriteFile(path, r.image));
        Open(path);
    }
    // A reassessment start chosen with the graph's "Set Report Start" just
    // after the last reading shown, or else with the start box ticked and its
    // editor set to time.
    void ChooseStart(bool graph, const QDateTime &time)
    {
        if (graph) {
            const double t = Shown().dataX.first().last() + 10;
            m_window->m_graphMousePoint = QPoint(qRound(Form()->m_widgetGraph->xAxis->coordToPixel(t)), 200);
            m_window->SetReassessmentStart();
            return;
        }
        if (!Form()->m_checkBoxReassessmentStart->isChecked()) {
            Form()->m_checkBoxReassessmentStart->setChecked(true);
            m_window->on_m_checkBoxReassessmentStart_clicked();
        }
        Form()->m_dateTimeEditReassessmentStart->setDateTime(time);
    }
    // The family's recording read from a fake volume where plugged, else
    // written as a data file and opened.
    void ShowRecording(FakeVolumes *volumes, int type, const Recording &r, bool plugged)
    {
        PlugOrOpen(volumes, plugged ? type : -1, r);
    }
    // The family's recording with its stored range, written and opened, and
    // what the window shows of it checked.
    Recording OpenWithRange(const QString &family)
    {
        m_wrong.clear();
        const Recording r = Family(family);
        const QString path = m_dir->filePath(QStringLiteral("in.vxl"));
        if (!WriteFile(path, r.image))
            m_wrong << QStringLiteral("not written: ") + path;
        Open(path);
        CheckShown(r, "opened:");
        return r;
    }
    // A saved file keeps the whole recording, its range and the bytes of the
    // clocks as the recording stored them.
    void CheckSaved(const Recording &r, const QString &path)
    {
        const QByteArray file = ReadFile(path);
        if (file.size() <= 512) {
            m_wrong << QStringLiteral("no file saved at ") + path;
            return;
        }
        Expect(QStringLiteral("saved count:"), int(U16At(file, 64)), r.samples * r.layout.wordsPerSample);
        Expect(QStringLiteral("saved start clock:"), file.mid(48, 8).toHex(), r.image.mid(48, 8).toHex());
        Expect(QStringLiteral("saved range flag:"), int(file.at(r.layout.flags) & 1), 1);
        Expect(QStringLiteral("saved first:"), int(U16At(file, r.layout.first)), r.first);
        Expect(QStringLiteral("saved last:"), int(U16At(file, r.layout.last)), r.last);
    }
    QString SavedPath() { return Shown().m_driver->SavedFilePath(); }
    // File > Save by its keys, with the focus where the user left it.
    static void SaveByKeys(QWidget *focused)
    {
        QTest::keyClick(focused, Qt::Key_S, Qt::ControlModifier);
        // The key click leaves Ctrl down for the application; later clicks
        // would otherwise toggle the logger list's selection.
        QTest::keyRelease(focused, Qt::Key_Control, Qt::NoModifier);
    }
    void ClickToolBarSave()
    {
        QWidget *button = nullptr;
        for (QToolBar *bar : m_window->findChildren<QToolBar *>())
            if (!button)
                button = bar->widgetForAction(Form()->m_actionSave);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The report with its data pages: the header's "Started Time:" and the time
    // of the first data row read the range's first sample.
    void CheckReport(const Recording &r)
    {
        if (!PdfCheck::HaveTool(QStringLiteral("pdftotext")))
            return;
        App()->m_settings.pdfstatus = 0x01 | 0x02;
        const QString folder = m_dir->filePath(QStringLiteral("report"));
        QDir().mkpath(folder);
        QString reason;
        if (!m_window->SavePdf(Shown().recordId, folder, &reason)) {
            m_wrong << QStringLiteral("no report: ") + reason;
            return;
        }
        const QStringList pdfs = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        if (pdfs.size() != 1) {
            m_wrong << QStringLiteral("reports: ") + pdfs.join(' ');
            return;
        }
        PdfCheck::KeepCopy(folder + QLatin1Char('/') + pdfs.first(),
                           QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("_")));
        const QString text = PdfCheck::LayoutText(folder + QLatin1Char('/') + pdfs.first());
        const QDateTime first = r.start.addSecs(60 * r.first);
        QString started;
        for (const QString &line : text.split(QLatin1Char('\n')))
            if (line.contains(QLatin1String("Started Time:")))
                started = line.simplified();
        Expect(QStringLiteral("report \"%1\":").arg(started),
               started.contains(first.toString(QStringLiteral("dd/MM/yy hh:mm:ss")))
                   || started.contains(QLocale::c().toString(first, QStringLiteral("ddMMMyyyy hh:mm:ss"))),
               true);
        // The data pages start with the range's first sample and hold none before it.
        Expect(QStringLiteral("report data, first row:"), text.contains(first.toString(QStringLiteral("hh:mm:ss"))),
               true);
        Expect(QStringLiteral("report data, a row before the range:"),
               text.contains(first.addSecs(-60).toString(QStringLiteral("hh:mm:ss"))), false);
    }

    // Writes the shown record's report with its data pages into a new folder
    // of that name; *pdf is the one PDF written there, empty on a failure.
    void WriteReportWithDataPages(const QString &name, QString *pdf)
    {
        pdf->clear();
        App()->m_settings.pdfstatus = PdfStatus::DataPages;
        const QString folder = m_dir->filePath(name);
        QVERIFY(QDir().mkpath(folder));
        QString reason;
        QVERIFY2(m_window->SavePdf(Shown().recordId, folder, &reason), qPrintable(reason));
        const QStringList pdfs = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(pdfs.size(), 1);
        *pdf = folder + QLatin1Char('/') + pdfs.first();
    }

    // A record shows the whole recording's samples lo..hi of rec: their
    // times, readings in the unit shown and count, and the bookmarks on whole
    // samples bookmarks as indices of those shown, the others left out.
    void CheckSamplesShown(const QString &when, const loggerStruct &logger, const Recording &rec, int lo, int hi,
                           bool celsius, const QList<int> &bookmarks)
    {
        Expect(when + QStringLiteral(" first shown"), logger.startTime, rec.start.addSecs(60 * lo));
        QStringList values, wanted, marks, wantedMarks;
        for (double v : logger.dataY.value(0).mid(0, hi - lo + 1))
            values << QString::number(qRound(v * 100));
        for (int i = lo; i <= hi; ++i)
            wanted << QString::number(qRound((celsius ? rec.celsius.at(i) : rec.celsius.at(i) * 9.0 / 5.0 + 32.0) * 100));
        Expect(when + QStringLiteral(" readings"), values.join(' '), wanted.join(' '));
        Expect(when + QStringLiteral(" record count"), logger.recordCount, (hi - lo + 1) * rec.layout.wordsPerSample);
        for (int i = 0; i < logger.markerCount; ++i)
            marks << QString::number(logger.markerIndex[i]);
        for (int b : bookmarks)
            if (b >= lo && b <= hi)
                wantedMarks << QString::number(b - lo);
        Expect(when + QStringLiteral(" bookmarks"), marks.join(' '), wantedMarks.join(' '));
    }
    // The data table marks the temperatures arrowed, in order; the graph is
    // shown again after it.
    void CheckTableArrows(const QString &when, const QList<double> &arrowed)
    {
        if (!ShowDataTab(m_window.get(), QSize(1280, 900))) {
            m_wrong << when + QStringLiteral(" no table");
        } else {
            QStringList cells;
            QTableWidget *t = Form()->m_tableWidgetTable;
            for (int row = 0; row < t->rowCount(); ++row)
                for (int c = 0; c < t->columnCount(); ++c)
                    if (t->item(row, c))
                        cells << t->item(row, c)->text();
            QStringList got, want;
            for (double v : ArrowedTemperatures(cells))
                got << QString::number(v);
            for (double v : arrowed)
                want << QString::number(v);
            Expect(when + QStringLiteral(" table arrows"), got.join(' '), want.join(' '));
        }
        Form()->m_tabWidget->setCurrentWidget(Form()->m_graph);
    }
    // The report with its data pages made from the view: its graph pages mark
    // the readings shown at shown of count, and so do its data rows.
    void CheckReportMarks(const QString &name, const QList<int> &shown, int count)
    {
        QString pdf;
        WriteReportWithDataPages(name, &pdf);
        if (pdf.isEmpty())
            return;
        int graphs = 0;
        for (const QByteArray &page : PdfCheck::ContentStreams(ReadFile(pdf))) {
            const GraphCheck::Plot plot = GraphCheck::PlotOf(page);
            if (plot.width != 600)
                continue;
            ++graphs;
            QList<int> expected;
            for (int n : shown)
                expected << GraphCheck::MarkLeft(plot, n, count);
            Expect(QStringLiteral("%1 graph %2 marks").arg(name).arg(graphs), Joined(GraphCheck::MarkLefts(page)),
                   Joined(expected));
        }
        Expect(name + QStringLiteral(" graphs"), graphs > 0, true);
        QList<int> rows;
        for (int n : shown)
            rows << n + 1;
        Expect(name + QStringLiteral(" rows marked"), Joined(MarkedRows(PdfCheck::ContentStreams(ReadFile(pdf)))),
               Joined(rows));
    }

    // Save As a CSV file at path: the readings exported, the temperatures
    // arrowed marked, in order.
    void ExportCsv(const QString &path, const QList<double> &arrowed)
    {
        TestKit::Prompts().AnswerFile(path);
        m_window->on_m_actionSave_As_triggered();
        QStringList got, want;
        for (double v : ArrowedTemperatures(QString::fromUtf8(ReadFile(path)).split(QLatin1Char('\n'))))
            got << QString::number(v);
        for (double v : arrowed)
            want << QString::number(v);
        Expect(QStringLiteral("csv arrows"), got.join(' '), want.join(' '));
    }

    // The logger's tree item clicked, or its trip's (0 the first): it becomes
    // the current item and the one selected.
    bool ClickTreeItem(int trip)
    {
        QTreeWidget *tree = Form()->m_treeWidgetLogger;
        QTreeWidgetItem *item = tree->topLevelItem(0);
        if (!item || trip >= item->childCount())
            return false;
        item->setExpanded(true);
        tree->clearSelection();
        tree->setCurrentItem(trip < 0 ? item : item->child(trip));
        return App()->m_currentChild == trip;
    }

    // "Set Graph's range to Data" on the graph zoomed to r's samples a..b.
    void CutGraphTo(const Recording &r, int a, int b)
    {
        Form()->m_widgetGraph->xAxis->setRange(double(r.start.addSecs(60 * a).toSecsSinceEpoch()) - 5,
                                               double(r.start.addSecs(60 * b).toSecsSinceEpoch()) + 5);
        m_window->SetGraphRange2Data(true);
    }
    // The Preferences' unit change: every recording decoded again.
    void ChangeUnit(bool celsius)
    {
        App()->m_settings.modeCelsius = celsius;
        m_window->DecodeAllRecords();
    }

private slots:
    void init()
    {
        // The reports carry the time they were made: a fixed one, hours away
        // from every recording's samples, so that no text check meets it.
        FixReportClock();
        TestKit::Prompts().Clear();
        m_dir = std::make_unique<QTemporaryDir>();
        m_window = MakeWindow();
        settingStruct &settings = App()->m_settings;
        settings.HomePath = m_dir->path();
        settings.subFolder = 0;
        settings.automtion = 0;
        settings.modeCelsius = true;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup()
    {
        m_window.reset();
        m_dir.reset();
        Clock::Reset();
    }

    // "Set Graph's range to Data" on a graph narrowed to the whole recording's
    // samples 7 to 12 (with the stored range 5..14, or none), then the report
    // with its data pages. Bookmarks at 2, 6, 7, 10, 13 and 16: the graph of
    // every page draws those on the samples kept, 7 and 10, at their columns of
    // the six samples left, and the data table and the report's data rows mark
    // the same samples. A uTote logger only records the command: its report
    // keeps the samples shown before it.
    void rangeToDataReport_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QList<int>>("drawn");  // whole-recording samples
        for (const char *family : {"q4Lcd", "q4LcdMu", "q4LcdMu two channels", "q4Mu", "q4Mu humidity", "q4Mu HT"})
            for (bool stored : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(family),
                                                                      QLatin1String(stored ? "stored range" : "whole"))))
                    << QString::fromLatin1(family) << stored << QList<int>{7, 10};
        QTest::newRow("uTote, stored range") << QStringLiteral("uTote") << true << QList<int>{6, 7, 10, 13};
        QTest::newRow("uTote, whole") << QStringLiteral("uTote") << false << QList<int>{2, 6, 7, 10, 13, 16};
    }
    void rangeToDataReport()
    {
        QFETCH(QString, family);
        QFETCH(bool, stored);
        QFETCH(QList<int>, drawn);
        Recording r = Family(family);
        const QList<int> bookmarks{2, 6, 7, 10, 13, 16};
        r.image[r.layout.bookmarks] = char(bookmarks.size());
        for (int b = 0; b < bookmarks.size(); ++b) {
            r.image[r.layout.bookmarks + 1 + 2 * b] = char(bookmarks.at(b));
            r.image[r.layout.bookmarks + 2 + 2 * b] = 0;
        }
        if (!stored)
            r.image[r.layout.flags] = char(quint8(r.image.at(r.layout.flags)) & ~1);
        const QString path = m_dir->filePath(QStringLiteral("in.vxl"));
        QVERIFY(WriteFile(path, r.image));
        Open(path);

        // The graph narrowed to samples 7 to 12.
        const loggerStruct &logger = Shown();
        const bool cuts = family != QLatin1String("uTote");
        const int shownFirst = stored ? r.first : 0;
        const int shownCount = stored ? r.last - r.first + 1 : r.samples;
        const double t0 = logger.dataX.first().first();
        m_window->ui->m_widgetGraph->xAxis->setRange(t0 + 60 * (7 - shownFirst) + 1, t0 + 60 * (12 - shownFirst) + 1);
        m_window->SetGraphRange2Data(true);
        QVERIFY(Shown().rangeToData);
        const int first = cuts ? 7 : shownFirst;
        const int count = cuts ? 6 : shownCount;
        QCOMPARE(int(Shown().dataY.first().size()), count);
        // A high-temperature logger's ambient readings are temperatures too, each after its probe's.
        const bool ambient = family == QLatin1String("q4Mu HT");
        QList<double> marked;
        for (int n : drawn) {
            marked << r.celsius.at(n);
            if (ambient)
                marked << (2500 + 10 * n) / 100.0;
        }

        // The data table's arrows.
        QVERIFY(ShowDataTab(m_window.get(), QSize(1280, 900)));
        QStringList cells;
        QTableWidget *table = Form()->m_tableWidgetTable;
        for (int row = 0; row < table->rowCount(); ++row)
            for (int c = 0; c < table->columnCount(); ++c)
                if (table->item(row, c))
                    cells << table->item(row, c)->text();
        QCOMPARE(ArrowedTemperatures(cells), marked);

        // The report: the marks on every graph page, the arrows on its data rows.
        QString pdf;
        WriteReportWithDataPages(QStringLiteral("report"), &pdf);
        QVERIFY(!pdf.isEmpty());
        PdfCheck::KeepCopy(pdf, QStringLiteral("rangetodata-%1").arg(QLatin1String(QTest::currentDataTag())));
        int graphs = 0;
        for (const QByteArray &page : PdfCheck::ContentStreams(ReadFile(pdf))) {
            const GraphCheck::Plot plot = GraphCheck::PlotOf(page);
            if (plot.width != 600)
                continue;
            ++graphs;
            QList<int> expected;
            for (int n : drawn)
                expected << GraphCheck::MarkLeft(plot, n - first, count);
            QCOMPARE(GraphCheck::MarkLefts(page), expected);
        }
        QVERIFY(graphs >= 1);
        QList<int> rows;
        for (int n : drawn)
            rows << n - first + 1;
        QCOMPARE(MarkedRows(PdfCheck::ContentStreams(ReadFile(pdf))), rows);
    }

    // The same cut with two q4LcdMu recordings selected: the report over
    // several loggers draws no bookmark on any page, neither of the recording
    // cut nor of the other.
    void rangeToDataSeveralLoggers()
    {
        const QList<int> bookmarks{2, 6, 7, 10, 13, 16};
        QStringList paths;
        for (const char *serial : {"XJ9A1234", "XJ9A5678"}) {
            Recording r = Family(QStringLiteral("q4LcdMu"));
            r.image[r.layout.flags] = char(quint8(r.image.at(r.layout.flags)) & ~1);
            r.image.replace(181, 8, serial);
            r.image[r.layout.bookmarks] = char(bookmarks.size());
            for (int b = 0; b < bookmarks.size(); ++b) {
                r.image[r.layout.bookmarks + 1 + 2 * b] = char(bookmarks.at(b));
                r.image[r.layout.bookmarks + 2 + 2 * b] = 0;
            }
            paths << m_dir->filePath(QStringLiteral("%1.vxl").arg(QLatin1String(serial)));
            QVERIFY(WriteFile(paths.last(), r.image));
        }
        App()->m_loggers.clear();
        m_window->LoadFile(paths);
        QCOMPARE(App()->m_loggers.size(), 2);
        App()->m_selectedLoggers = {0, 1};
        App()->m_currentLogger = 1;
        Form()->m_tabWidget->setCurrentWidget(Form()->m_graph);
        m_window->RefreshPlot(&App()->m_selectedLoggers, true);
        const double t0 = Shown().dataX.first().first();
        Form()->m_widgetGraph->xAxis->setRange(t0 + 60 * 7 + 1, t0 + 60 * 12 + 1);
        m_window->SetGraphRange2Data(true);
        QCOMPARE(int(Shown().dataY.first().size()), 6);
        QCOMPARE(int(Shown().markerCount), 2);

        QString pdf;
        WriteReportWithDataPages(QStringLiteral("several"), &pdf);
        QVERIFY(!pdf.isEmpty());
        PdfCheck::KeepCopy(pdf, QStringLiteral("rangetodata-several"));
        int graphs = 0;
        for (const QByteArray &page : PdfCheck::ContentStreams(ReadFile(pdf))) {
            graphs += GraphCheck::PlotOf(page).width > 0 ? 1 : 0;
            QCOMPARE(GraphCheck::MarkLefts(page), QList<int>());
        }
        QVERIFY(graphs >= 1);
        QCOMPARE(MarkedRows(PdfCheck::ContentStreams(ReadFile(pdf))), QList<int>());
    }

    void storedRange_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("flow");
        const char *families[] = {"q4Lcd", "uTote", "q4LcdMu", "q4LcdMu two channels", "q4LcdMu wrapped",
                                  "q4Mu", "q4Mu humidity", "q4Mu HT"};
        const QPair<const char *, Flow> flows[] = {{"open", Flow::Open},
                                                   {"save, then F and C", Flow::SaveThenUnits},
                                                   {"save and update once", Flow::UpdateOnce},
                                                   {"save and update twice", Flow::UpdateTwice},
                                                   {"range to data, edit, save, off, open", Flow::RangeToDataEdited}};
        for (const char *family : families)
            for (const auto &flow : flows)
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(family), QLatin1String(flow.first))))
                    << QString::fromLatin1(family) << int(flow.second);
    }
    void storedRange()
    {
        QFETCH(QString, family);
        QFETCH(int, flow);
        const Recording r = OpenWithRange(family);

        switch (Flow(flow)) {
        case Flow::Open:
            break;
        case Flow::SaveThenUnits: {
            m_window->on_m_actionSave_triggered();
            QVERIFY(!SavedPath().isEmpty());
            CheckSaved(r, SavedPath());
            App()->m_settings.modeCelsius = false;
            m_window->DecodeAllRecords();
            Expect(QStringLiteral("in F, samples:"), int(Shown().dataY.first().size()), r.last - r.first + 1);
            Expect(QStringLiteral("in F, first:"), Shown().dataY.first().value(0), r.celsius.at(r.first) * 9.0 / 5.0 + 32.0);
            App()->m_settings.modeCelsius = true;
            m_window->DecodeAllRecords();
            CheckShown(r, "back in C:");
            break;
        }
        case Flow::UpdateOnce:
        case Flow::UpdateTwice: {
            const int times = Flow(flow) == Flow::UpdateOnce ? 1 : 2;
            for (int i = 0; i < times; ++i) {
                m_window->on_m_pushButtonReassessmentUpdateData_clicked();
                QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join('\n')));
                CheckSaved(r, SavedPath());
                CheckShown(r, i == 0 ? "updated once:" : "updated twice:");
            }
            break;
        }
        case Flow::RangeToDataEdited: {
            m_window->on_resetZoom();
            m_window->SetGraphRange2Data(true);
            QVERIFY(Shown().rangeToData);
            Form()->m_lineEditConfDeviceDescription->setText(QStringLiteral("Freezer 9"));
            Form()->m_spinBoxConfAlarm_IT_H->setValue(29.5);
            m_window->on_m_actionSave_triggered();
            const QString saved = SavedPath();
            QVERIFY(!saved.isEmpty());
            const QByteArray file = ReadFile(saved);
            Expect(QStringLiteral("saved description:"), file.mid(r.layout.description, 9), QByteArray("Freezer 9"));
            Expect(QStringLiteral("saved H limit:"), int(qint16(U16At(file, r.layout.highLimit))), 2950);
            CheckSaved(r, saved);
            m_window->SetGraphRange2Data(false);
            Expect(QStringLiteral("range off, description:"), Shown().m_driver->Vexlo.mid(r.layout.description, 9),
                   QByteArray("Freezer 9"));
            Expect(QStringLiteral("range off, H limit:"), int(qint16(U16At(Shown().m_driver->Vexlo, r.layout.highLimit))),
                   2950);
            Open(saved);
            Expect(QStringLiteral("opened again, description:"), Shown().description, QStringLiteral("Freezer 9"));
            CheckShown(r, "opened again:");
            break;
        }
        }
        CheckReport(r);
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
    }

    // A recording opened cut to its stored range shows the readings from the
    // range's first on, while the range counts the whole recording's records.
    // Each way of setting the range there (an editor moved and back, a box
    // turned off and on, the graph's "Set Report Start" and "Set Report Stop"
    // on the range's own first and last reading) leaves the same range: the
    // file saved and opened again holds it, and the editors show it.
    void editedWhereTheStoredRangeIsShown_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("way");
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4LcdMu two channels", "q4LcdMu wrapped", "q4Mu",
                                   "q4Mu HT"})
            for (const char *way : {"start editor on and back", "stop editor back and on", "start box off and on",
                                    "stop box off and on", "graph set start", "graph set stop"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(family), QLatin1String(way))))
                    << QString::fromLatin1(family) << QString::fromLatin1(way);
    }
    void editedWhereTheStoredRangeIsShown()
    {
        QFETCH(QString, family);
        QFETCH(QString, way);
        // Window shortcuts reach only the active window; it is made active
        // before the file is opened, as the user's window is.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        const Recording r = OpenWithRange(family);
        QDateTimeEdit *start = Form()->m_dateTimeEditReassessmentStart;
        QDateTimeEdit *stop = Form()->m_dateTimeEditReassessmentStop;
        const QDateTime first = r.start.addSecs(60 * r.first);
        const QDateTime last = r.start.addSecs(60 * r.last);
        auto click = [this](QCheckBox *box, bool start) {
            box->setChecked(!box->isChecked());
            if (start)
                m_window->on_m_checkBoxReassessmentStart_clicked();
            else
                m_window->on_m_checkBoxReassessmentStop_clicked();
        };
        auto mouseOn = [this](int shown) {
            // Just after the reading: the record under the mouse is the nearest one.
            const double t = Shown().dataX.first().value(shown) + 10;
            m_window->m_graphMousePoint = QPoint(qRound(Form()->m_widgetGraph->xAxis->coordToPixel(t)), 200);
        };
        if (way == QLatin1String("start editor on and back")) {
            start->setDateTime(first.addSecs(60));
            start->setDateTime(first);
        } else if (way == QLatin1String("stop editor back and on")) {
            stop->setDateTime(last.addSecs(-60));
            stop->setDateTime(last);
        } else if (way == QLatin1String("start box off and on")) {
            click(Form()->m_checkBoxReassessmentStart, true);
            click(Form()->m_checkBoxReassessmentStart, true);
            start->setDateTime(first);
        } else if (way == QLatin1String("stop box off and on")) {
            click(Form()->m_checkBoxReassessmentStop, false);
            click(Form()->m_checkBoxReassessmentStop, false);
            stop->setDateTime(last);
        } else if (way == QLatin1String("graph set start")) {
            mouseOn(0);
            m_window->SetReassessmentStart();
        } else {
            mouseOn(r.last - r.first);
            m_window->SetReassessmentStop();
        }
        int s = -1;
        int t = -1;
        Shown().m_driver->StoredReassessmentRange(&s, &t);
        Expect(QStringLiteral("stored range:"), QStringLiteral("%1..%2").arg(s).arg(t),
               QStringLiteral("%1..%2").arg(r.first).arg(r.last));
        Expect(QStringLiteral("start editor:"), start->dateTime(), first);
        Expect(QStringLiteral("stop editor:"), stop->dateTime(), last);
        m_window->on_m_actionSave_triggered();
        QVERIFY(!SavedPath().isEmpty());
        CheckSaved(r, SavedPath());
        Open(SavedPath());
        CheckShown(r, "opened again:");
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
    }

    // A plugged-in logger read from its volume, its graph's range set to the
    // data of samples 3 to 7: the range chosen there still counts from the
    // whole recording's first sample, through the start box and its editor,
    // the graph's "Set Report Start" and File > Save of a start alone.
    void rangeChosenOnPluggedLoggerCutToData_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("way");
        const QList<QPair<const char *, int>> families = PluggedFamilies();
        for (const auto &[family, type] : families)
            for (const char *way : {"start editor", "graph set start", "start alone saved"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(family), QLatin1String(way))))
                    << QString::fromLatin1(family) << type << QString::fromLatin1(way);
    }
    void rangeChosenOnPluggedLoggerCutToData()
    {
        QFETCH(QString, family);
        QFETCH(int, type);
        QFETCH(QString, way);
        const Recording r = Family(family);
        FakeVolumes volumes;
        PlugAndShow(&volumes, type, r);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(int(Shown().dataY.first().size()), r.samples);
        QCOMPARE(Shown().startTime, r.start);
        auto at = [&r](int sample) { return double(r.start.addSecs(60 * sample).toSecsSinceEpoch()); };
        Form()->m_widgetGraph->xAxis->setRange(at(3) - 5, at(7) + 5);
        m_window->SetGraphRange2Data(true);
        m_window->UpdateControls();
        QDateTimeEdit *start = Form()->m_dateTimeEditReassessmentStart;
        const QDateTime fifth = r.start.addSecs(60 * 5);
        if (way == QLatin1String("graph set start")) {
            // Just after the fifth sample: the record under the mouse is the nearest one.
            m_window->m_graphMousePoint = QPoint(qRound(Form()->m_widgetGraph->xAxis->coordToPixel(at(5) + 10)), 200);
            m_window->SetReassessmentStart();
        } else {
            Form()->m_checkBoxReassessmentStart->setChecked(true);
            m_window->on_m_checkBoxReassessmentStart_clicked();
            start->setDateTime(fifth);
        }
        int s = -1;
        int t = -1;
        QVERIFY(Shown().m_driver->ReassessmentRange(&s, &t));
        QCOMPARE(s, 5);
        QCOMPARE(t, 0);
        QCOMPARE(start->dateTime(), fifth);
        if (way != QLatin1String("start alone saved"))
            return;
        m_window->on_m_actionSave_triggered();
        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join('\n')));
        const QByteArray file = ReadFile(SavedPath());
        QCOMPARE(int(U16At(file, 64)), r.samples * r.layout.wordsPerSample);
        QCOMPARE(int(file.at(r.layout.flags) & 1), 1);
        QCOMPARE(int(U16At(file, r.layout.first)), 5);
        QCOMPARE(int(U16At(file, r.layout.last)), r.samples - 1);
        // The file opened again shows the recording from the fifth sample on.
        Open(SavedPath());
        QCOMPARE(Shown().startTime, fifth);
        QCOMPARE(int(Shown().dataY.first().size()), r.samples - 5);
        QCOMPARE(Shown().dataY.first().first(), r.celsius.at(5));
    }

    // A plugged-in logger whose graph's range is set to the data of samples
    // 3 to 7, with or without a start chosen there: a unit change in the
    // Preferences decodes it again and still shows samples 3 to 7 at their
    // own times, in either unit; the range chosen stays.
    void unitChangeKeepsGraphCut_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("withStart");
        QTest::addColumn<bool>("typed");  // a new interval typed on the tab after the cut
        const QList<QPair<const char *, int>> families{{"q4Lcd", LoggerType::q4Lcd},
                                                       {"q4LcdMu", LoggerType::q4LcdMu},
                                                       {"q4LcdMu two channels", LoggerType::q4LcdMu},
                                                       {"q4LcdMu wrapped", LoggerType::q4LcdMu},
                                                       {"q4Mu", LoggerType::q4Mu},
                                                       {"q4Mu HT", LoggerType::q4Mu}};
        for (const auto &[family, type] : families) {
            for (bool withStart : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(family),
                                                                      QLatin1String(withStart ? "start chosen" : "no range"))))
                    << QString::fromLatin1(family) << type << withStart << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, start chosen, interval typed").arg(QLatin1String(family))))
                << QString::fromLatin1(family) << type << true << true;
        }
    }
    void unitChangeKeepsGraphCut()
    {
        QFETCH(QString, family);
        QFETCH(int, type);
        QFETCH(bool, withStart);
        QFETCH(bool, typed);
        m_wrong.clear();
        const Recording r = Family(family);
        FakeVolumes volumes;
        PlugAndShow(&volumes, type, r);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Shown().startTime, r.start);
        auto at = [&r](int sample) { return r.start.addSecs(60 * sample); };
        Form()->m_widgetGraph->xAxis->setRange(double(at(3).toSecsSinceEpoch()) - 5,
                                               double(at(7).toSecsSinceEpoch()) + 5);
        m_window->SetGraphRange2Data(true);
        m_window->UpdateControls();
        const QList<double> cut = Shown().dataY.first();
        QCOMPARE(int(cut.size()), 5);
        QCOMPARE(Shown().startTime, at(3));
        auto bookmarks = [this] {
            QStringList marks;
            for (int i = 0; i < Shown().markerCount; ++i)
                marks << QString::number(Shown().markerIndex[i]);
            return marks.join(' ');
        };
        const QString cutBookmarks = bookmarks();
        if (withStart) {
            Form()->m_checkBoxReassessmentStart->setChecked(true);
            m_window->on_m_checkBoxReassessmentStart_clicked();
            Form()->m_dateTimeEditReassessmentStart->setDateTime(at(5));
        }
        if (typed) {
            QDateTimeEdit *interval = Form()->m_dateTimeEditConfInterval;
            interval->setDateTime(LoggerClock::Sec2TimeControl(600));
            emit interval->editingFinished();
            QCoreApplication::processEvents();
        }
        for (const bool celsius : {false, true}) {
            App()->m_settings.modeCelsius = celsius;
            m_window->DecodeAllRecords();
            m_window->RefreshPlot(&App()->m_selectedLoggers, true);
            m_window->UpdateControls();
            const char *unit = celsius ? "back in C:" : "in F:";
            Expect(QStringLiteral("%1 first shown").arg(QLatin1String(unit)), Shown().startTime, at(3));
            Expect(QStringLiteral("%1 samples").arg(QLatin1String(unit)), int(Shown().dataY.first().size()), 5);
            for (int i = 0; i < 5; ++i)
                Expect(QStringLiteral("%1 sample %2").arg(QLatin1String(unit)).arg(3 + i),
                       Shown().dataY.first().at(i), celsius ? cut.at(i) : cut.at(i) * 9.0 / 5.0 + 32.0);
            Expect(QStringLiteral("%1 bookmarks").arg(QLatin1String(unit)), bookmarks(), cutBookmarks);
        }
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
        QVERIFY(Shown().rangeToData);
        int s = -1;
        int t = -1;
        Shown().m_driver->ReassessmentRange(&s, &t);
        if (withStart) {
            QCOMPARE(s, 5);
            QCOMPARE(Form()->m_dateTimeEditReassessmentStart->dateTime(), at(5));
        }
    }

    // A data file opened cut to its stored range 5..14, its graph's range then
    // set to the data of samples 7 to 10: a unit change in the Preferences
    // still shows samples 7 to 10 at their own times with the bookmark on
    // sample 7, in either unit, and "Save and Update Data" afterwards saves the
    // whole recording with its range.
    void unitChangeKeepsGraphCutOfOpenedFile_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("update");
        for (const char *family : {"q4Lcd", "q4LcdMu", "q4LcdMu two channels", "q4Mu", "q4Mu HT"})
            for (bool update : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(family),
                                                                      QLatin1String(update ? "save and update" : "shown"))))
                    << QString::fromLatin1(family) << update;
    }
    void unitChangeKeepsGraphCutOfOpenedFile()
    {
        QFETCH(QString, family);
        QFETCH(bool, update);
        const Recording r = OpenWithRange(family);
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join('\n')));
        auto at = [&r](int sample) { return r.start.addSecs(60 * sample); };
        Form()->m_widgetGraph->xAxis->setRange(double(at(7).toSecsSinceEpoch()) - 5,
                                               double(at(10).toSecsSinceEpoch()) + 5);
        m_window->SetGraphRange2Data(true);
        m_window->UpdateControls();
        QCOMPARE(Shown().startTime, at(7));
        QCOMPARE(int(Shown().dataY.first().size()), 4);
        for (const bool celsius : {false, true}) {
            App()->m_settings.modeCelsius = celsius;
            m_window->DecodeAllRecords();
            m_window->RefreshPlot(&App()->m_selectedLoggers, true);
            m_window->UpdateControls();
            const QString unit = QLatin1String(celsius ? "back in C:" : "in F:");
            Expect(unit + QStringLiteral(" first shown"), Shown().startTime, at(7));
            Expect(unit + QStringLiteral(" samples"), int(Shown().dataY.first().size()), 4);
            for (int i = 0; i < qMin(4, int(Shown().dataY.first().size())); ++i)
                Expect(unit + QStringLiteral(" sample %1").arg(7 + i), qRound(Shown().dataY.first().at(i) * 100),
                       qRound((celsius ? r.celsius.at(7 + i) : r.celsius.at(7 + i) * 9.0 / 5.0 + 32.0) * 100));
            QStringList marks;
            for (int i = 0; i < Shown().markerCount; ++i)
                marks << QString::number(Shown().markerIndex[i]);
            Expect(unit + QStringLiteral(" bookmarks"), marks.join(' '), QStringLiteral("0"));
            Expect(unit + QStringLiteral(" start editor"), Form()->m_dateTimeEditReassessmentStart->dateTime(), at(5));
            Expect(unit + QStringLiteral(" stop editor"), Form()->m_dateTimeEditReassessmentStop->dateTime(), at(14));
        }
        if (update) {
            m_window->on_m_pushButtonReassessmentUpdateData_clicked();
            Expect(QStringLiteral("prompts"), TestKit::Prompts().Texts().join('|'), QString());
            CheckSaved(r, SavedPath());
            Open(SavedPath());
            CheckShown(r, "opened again:");
        }
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
    }

    // A data file opened cut to its stored range 5..14 with a bookmark on
    // sample 7, its graph's range set to the data and unticked again: samples
    // 5 to 14 are shown with the bookmark back on sample 7, also after a unit
    // change and after a cut that left the bookmark out.
    void untickingGraphCutBringsBookmarksBack_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("cutFirst");
        QTest::addColumn<bool>("unitChange");
        for (const char *family : {"q4Lcd", "q4LcdMu", "q4LcdMu two channels", "q4Mu", "q4Mu HT"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, cut 7..10").arg(QLatin1String(family))))
                << QString::fromLatin1(family) << 7 << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, cut 7..10, unit changed").arg(QLatin1String(family))))
                << QString::fromLatin1(family) << 7 << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, cut 8..10 without the bookmark").arg(QLatin1String(family))))
                << QString::fromLatin1(family) << 8 << false;
        }
    }
    void untickingGraphCutBringsBookmarksBack()
    {
        QFETCH(QString, family);
        QFETCH(int, cutFirst);
        QFETCH(bool, unitChange);
        const Recording r = OpenWithRange(family);
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join('\n')));
        auto at = [&r](int sample) { return r.start.addSecs(60 * sample); };
        auto bookmarks = [this] {
            QStringList marks;
            for (int i = 0; i < Shown().markerCount; ++i)
                marks << QString::number(Shown().markerIndex[i]);
            return marks.join(' ');
        };
        QCOMPARE(bookmarks(), QStringLiteral("2"));
        Form()->m_widgetGraph->xAxis->setRange(double(at(cutFirst).toSecsSinceEpoch()) - 5,
                                               double(at(10).toSecsSinceEpoch()) + 5);
        m_window->SetGraphRange2Data(true);
        m_window->UpdateControls();
        QCOMPARE(Shown().startTime, at(cutFirst));
        QCOMPARE(bookmarks(), QLatin1String(cutFirst == 7 ? "0" : ""));
        if (unitChange) {
            App()->m_settings.modeCelsius = false;
            m_window->DecodeAllRecords();
            m_window->RefreshPlot(&App()->m_selectedLoggers, true);
            m_window->UpdateControls();
        }
        m_window->SetGraphRange2Data(false);
        m_window->RefreshPlot(&App()->m_selectedLoggers, true);
        m_window->UpdateControls();
        Expect(QStringLiteral("first shown"), Shown().startTime, at(5));
        Expect(QStringLiteral("samples"), int(Shown().dataY.first().size()), 10);
        Expect(QStringLiteral("bookmarks"), bookmarks(), QStringLiteral("2"));
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
    }

    // A range chosen on a graph cut to the data of samples 7 to 10, on a data
    // file opened cut to its stored range 5..14 and on a plugged-in logger:
    // whatever comes after (a unit change, the cut ended, File > Save, Save
    // As to a new name, "Save and Update Data"), the file written holds the
    // whole recording with the range chosen, 7..9, and its bookmarks, and
    // opened again it shows samples 7 to 9 with the bookmark on sample 9,
    // on the Data page and in the report.
    void rangeChosenOnGraphCutSaved_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("type");  // plugged in as this family, else opened as a data file
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("after");
        // Every way on saving after the editors; the other ways of choosing
        // with one save of each kind.
        const QStringList afters{"save", "cut off, save", "unit changed, cut off, save", "save as",
                                 "unit changed, save as", "save as, save and update", "save and update",
                                 "unit changed, save and update", "interval typed, save",
                                 "interval typed, save and update"};
        const QStringList fewer{"unit changed, cut off, save", "save as", "unit changed, save and update"};
        for (const auto &[family, type] : RangedFamilies())
            for (bool plugged : {false, true})
                for (const char *way : {"editors", "graph set start and stop", "cut twice, editors"})
                    for (const QString &after : way == QLatin1String("editors") ? afters : fewer)
                        QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3, %4")
                                                     .arg(QLatin1String(family),
                                                          QLatin1String(plugged ? "plugged" : "opened"),
                                                          QLatin1String(way), after)))
                            << QString::fromLatin1(family) << (plugged ? type : -1) << QString::fromLatin1(way)
                            << after;
    }
    void rangeChosenOnGraphCutSaved()
    {
        QFETCH(QString, family);
        QFETCH(int, type);
        QFETCH(QString, way);
        QFETCH(QString, after);
        m_wrong.clear();
        Recording r = Family(family);
        // The first bookmark on sample 9, the last of the range chosen.
        r.image[r.layout.bookmarks + 1] = char(9);
        FakeVolumes volumes;
        PlugOrOpen(&volumes, type, r);
        if (QTest::currentTestFailed())
            return;
        auto at = [&r](int sample) { return r.start.addSecs(60 * sample); };
        auto secs = [&at](int sample) { return double(at(sample).toSecsSinceEpoch()); };
        if (way.startsWith(QLatin1String("cut twice"))) {
            Form()->m_widgetGraph->xAxis->setRange(secs(6) - 5, secs(12) + 5);
            m_window->SetGraphRange2Data(true);
            m_window->RefreshPlot(&App()->m_selectedLoggers, true);
        }
        Form()->m_widgetGraph->xAxis->setRange(secs(7) - 5, secs(10) + 5);
        m_window->SetGraphRange2Data(true);
        m_window->UpdateControls();
        QVERIFY(Shown().rangeToData);
        if (way.endsWith(QLatin1String("editors"))) {
            for (QCheckBox *box : {Form()->m_checkBoxReassessmentStart, Form()->m_checkBoxReassessmentStop})
                if (!box->isChecked()) {
                    box->setChecked(true);
                    if (box == Form()->m_checkBoxReassessmentStart)
                        m_window->on_m_checkBoxReassessmentStart_clicked();
                    else
                        m_window->on_m_checkBoxReassessmentStop_clicked();
                }
            Form()->m_dateTimeEditReassessmentStart->setDateTime(at(7));
            Form()->m_dateTimeEditReassessmentStop->setDateTime(at(9));
        } else {
            // Just after the reading: the record under the mouse is the nearest one.
            m_window->RefreshPlot(&App()->m_selectedLoggers, true);
            for (int sample : {7, 9}) {
                m_window->m_graphMousePoint =
                    QPoint(qRound(Form()->m_widgetGraph->xAxis->coordToPixel(secs(sample) + 10)), 200);
                if (sample == 7)
                    m_window->SetReassessmentStart();
                else
                    m_window->SetReassessmentStop();
            }
        }
        int s = -1;
        int t = -1;
        Shown().m_driver->StoredReassessmentRange(&s, &t);
        Expect(QStringLiteral("chosen:"), QStringLiteral("%1..%2").arg(s).arg(t), QStringLiteral("7..9"));
        Expect(QStringLiteral("chosen, start editor:"), Form()->m_dateTimeEditReassessmentStart->dateTime(), at(7));
        Expect(QStringLiteral("chosen, stop editor:"), Form()->m_dateTimeEditReassessmentStop->dateTime(), at(9));
        if (after.startsWith(QLatin1String("unit changed"))) {
            for (const bool celsius : {false, true}) {
                App()->m_settings.modeCelsius = celsius;
                m_window->DecodeAllRecords();
                m_window->RefreshPlot(&App()->m_selectedLoggers, true);
                m_window->UpdateControls();
            }
        }
        if (after.startsWith(QLatin1String("interval typed"))) {
            // An interval for the next recording: the readings keep theirs.
            QDateTimeEdit *interval = Form()->m_dateTimeEditConfInterval;
            interval->setDateTime(LoggerClock::Sec2TimeControl(600));
            emit interval->editingFinished();
            QCoreApplication::processEvents();
        }
        if (after.contains(QLatin1String("cut off")))
            m_window->SetGraphRange2Data(false);
        QString saved;
        if (after.contains(QLatin1String("save as"))) {
            saved = m_dir->filePath(QStringLiteral("chosen.vxl"));
            TestKit::Prompts().AnswerFile(saved);
            m_window->on_m_actionSave_As_triggered();
            // The timer's refresh that follows.
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        }
        if (after.endsWith(QLatin1String("save and update"))) {
            m_window->on_m_pushButtonReassessmentUpdateData_clicked();
            saved = SavedPath();
        } else if (!after.endsWith(QLatin1String("save as"))) {
            m_window->on_m_actionSave_triggered();
            saved = SavedPath();
        }
        Expect(QStringLiteral("prompts:"), TestKit::Prompts().Texts().join('|'), QString());
        Recording chosen = r;
        chosen.first = 7;
        chosen.last = 9;
        CheckSaved(chosen, saved);
        const QByteArray file = ReadFile(saved);
        Expect(QStringLiteral("saved bookmarks:"),
               QStringLiteral("%1: %2 %3")
                   .arg(int(quint8(file.at(r.layout.bookmarks))))
                   .arg(U16At(file, r.layout.bookmarks + 1))
                   .arg(U16At(file, r.layout.bookmarks + 3)),
               QStringLiteral("2: 9 16"));
        if (after.endsWith(QLatin1String("save and update")))
            CheckShown(chosen, "updated:");
        Open(saved);
        CheckShown(chosen, "opened again:");
        CheckReport(chosen);
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
    }

    // A start chosen at sample 8 on a graph cut to the data of samples 7 to
    // 10, the stop unticked: the range runs to the end of the whole recording,
    // not of the cut. File > Save and "Save and Update Data" write 8..19 and
    // the file opened again shows samples 8 to 19.
    void startAloneOnGraphCutSaved_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("type");  // plugged in as this family, else opened as a data file
        QTest::addColumn<bool>("update");
        for (const auto &[family, type] : RangedFamilies())
            for (bool plugged : {false, true})
                for (bool update : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(QLatin1String(family), QLatin1String(plugged ? "plugged" : "opened"),
                                                      QLatin1String(update ? "save and update" : "save"))))
                        << QString::fromLatin1(family) << (plugged ? type : -1) << update;
    }
    void startAloneOnGraphCutSaved()
    {
        QFETCH(QString, family);
        QFETCH(int, type);
        QFETCH(bool, update);
        m_wrong.clear();
        const Recording r = Family(family);
        FakeVolumes volumes;
        PlugOrOpen(&volumes, type, r);
        if (QTest::currentTestFailed())
            return;
        auto at = [&r](int sample) { return r.start.addSecs(60 * sample); };
        Form()->m_widgetGraph->xAxis->setRange(double(at(7).toSecsSinceEpoch()) - 5,
                                               double(at(10).toSecsSinceEpoch()) + 5);
        m_window->SetGraphRange2Data(true);
        m_window->UpdateControls();
        if (!Form()->m_checkBoxReassessmentStart->isChecked()) {
            Form()->m_checkBoxReassessmentStart->setChecked(true);
            m_window->on_m_checkBoxReassessmentStart_clicked();
        }
        Form()->m_dateTimeEditReassessmentStart->setDateTime(at(8));
        if (Form()->m_checkBoxReassessmentStop->isChecked()) {
            Form()->m_checkBoxReassessmentStop->setChecked(false);
            m_window->on_m_checkBoxReassessmentStop_clicked();
            Expect(QStringLiteral("stop editor:"), Form()->m_dateTimeEditReassessmentStop->dateTime(),
                   at(r.samples - 1));
        }
        TestKit::Prompts().Clear();
        if (update)
            m_window->on_m_pushButtonReassessmentUpdateData_clicked();
        else
            m_window->on_m_actionSave_triggered();
        Expect(QStringLiteral("prompts:"), TestKit::Prompts().Texts().join('|'), QString());
        const QByteArray file = ReadFile(SavedPath());
        Expect(QStringLiteral("saved count:"), int(U16At(file, 64)), r.samples * r.layout.wordsPerSample);
        Expect(QStringLiteral("saved range:"),
               QStringLiteral("%1..%2").arg(U16At(file, r.layout.first)).arg(U16At(file, r.layout.last)),
               QStringLiteral("8..%1").arg(r.samples - 1));
        Open(SavedPath());
        Expect(QStringLiteral("opened again, first:"), Shown().startTime, at(8));
        Expect(QStringLiteral("opened again, samples:"), int(Shown().dataY.first().size()), r.samples - 8);
        Expect(QStringLiteral("opened again, first value:"), Shown().dataY.first().value(0), r.celsius.at(8));
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
    }

    // Two data files of one family opened, each with its stored range 5..14:
    // the graph of one of them cut to the data of samples 7 to 10, the range
    // 7..9 chosen on the first, the unit changed or not, then "Apply to All".
    // Both files written hold their whole recordings with the range 7..9 and
    // their bookmarks, and each opened again shows samples 7 to 9.
    void applyToAllWithOneGraphCut_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("cut");  // the logger whose graph is cut
        QTest::addColumn<bool>("unitChange");
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4LcdMu two channels", "q4Mu", "q4Mu HT"})
            for (int cut : {0, 1})
                for (bool unitChange : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2 cut%3")
                                                 .arg(QLatin1String(family),
                                                      QLatin1String(cut == 0 ? "the one chosen on" : "the other"),
                                                      QLatin1String(unitChange ? ", unit changed" : ""))))
                        << QString::fromLatin1(family) << cut << unitChange;
    }
    void applyToAllWithOneGraphCut()
    {
        QFETCH(QString, family);
        QFETCH(int, cut);
        QFETCH(bool, unitChange);
        m_wrong.clear();
        Recording r = Family(family);
        // The first bookmark on sample 9, the last of the range chosen.
        r.image[r.layout.bookmarks + 1] = char(9);
        QStringList paths;
        for (const char *serial : {"AA000001", "BB000002"}) {
            QByteArray image = r.image;
            // The serial number field lies just before the description in every family.
            image.replace(r.layout.description - 17, 8, serial);
            paths << m_dir->filePath(QStringLiteral("%1.vxl").arg(QLatin1String(serial)));
            QVERIFY(WriteFile(paths.last(), image));
        }
        App()->m_loggers.clear();
        m_window->LoadFile(paths);
        QCOMPARE(App()->m_loggers.size(), 2);
        // The timer's refresh builds the logger tree.
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QTreeWidget *tree = Form()->m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), 2);
        auto select = [this, tree](int index) {
            tree->clearSelection();
            tree->topLevelItem(index)->setSelected(true);
            Form()->m_tabWidget->setCurrentWidget(Form()->m_graph);
            m_window->RefreshPlot(&App()->m_selectedLoggers, true);
            m_window->UpdateControls();
        };
        auto at = [&r](int sample) { return r.start.addSecs(60 * sample); };
        select(cut);
        QCOMPARE(App()->m_currentLogger, cut);
        Form()->m_widgetGraph->xAxis->setRange(double(at(7).toSecsSinceEpoch()) - 5,
                                               double(at(10).toSecsSinceEpoch()) + 5);
        m_window->SetGraphRange2Data(true);
        if (cut != 0)
            select(0);
        QCOMPARE(App()->m_currentLogger, 0);
        Form()->m_dateTimeEditReassessmentStart->setDateTime(at(7));
        Form()->m_dateTimeEditReassessmentStop->setDateTime(at(9));
        if (unitChange) {
            for (const bool celsius : {false, true}) {
                App()->m_settings.modeCelsius = celsius;
                m_window->DecodeAllRecords();
                m_window->RefreshPlot(&App()->m_selectedLoggers, true);
                m_window->UpdateControls();
            }
        }
        // Still cut when the range is applied to all.
        QVERIFY(App()->m_loggers.at(cut).rangeToData);
        if (family != QLatin1String("uTote"))
            QCOMPARE(App()->m_loggers.at(cut).startTime, at(7));
        TestKit::Prompts().Clear();
        m_window->on_m_pushButtonReassessmentApplyToAll_clicked();
        Expect(QStringLiteral("prompts:"), TestKit::Prompts().Texts().join('|'), QString());
        QStringList saved;
        for (const loggerStruct &logger : App()->m_loggers)
            saved << logger.m_driver->SavedFilePath();
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
        QCOMPARE(saved.size(), 2);
        Recording chosen = r;
        chosen.first = 7;
        chosen.last = 9;
        for (const QString &path : saved) {
            const QString name = QFileInfo(path).fileName();
            const QByteArray file = ReadFile(path);
            CheckSaved(chosen, path);
            Expect(name + QStringLiteral(" saved bookmarks:"),
                   QStringLiteral("%1: %2 %3")
                       .arg(int(quint8(file.size() > r.layout.bookmarks ? file.at(r.layout.bookmarks) : 0)))
                       .arg(U16At(file, r.layout.bookmarks + 1))
                       .arg(U16At(file, r.layout.bookmarks + 3)),
                   QStringLiteral("2: 9 16"));
        }
        for (const QString &path : saved) {
            Open(path);
            CheckShown(chosen, qPrintable(QFileInfo(path).fileName() + QStringLiteral(" opened again:")));
        }
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
    }

    // Cuts to the graph's range, one over another, unit changes between them
    // and unticking, on a data file opened cut to its stored range 5..14 and
    // on a plugged-in logger shown whole; bookmarks on samples 7 and 16 (4 and
    // 7 of the wrapped recording). After each step the readings shown, their
    // times and the bookmarks on the graph and in the data table are those of
    // the whole recording's samples the step shows; File > Save keeps the
    // bookmarks in the header and the file opened again shows them.
    void graphCutsAndBookmarks_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<QString>("steps");
        // Empty: bookmarks on the range's third sample and past its end.
        QTest::addColumn<QString>("bookmarks");
        const QList<QPair<const char *, int>> families{{"q4Lcd", LoggerType::q4Lcd},
                                                       {"q4LcdMu", LoggerType::q4LcdMu},
                                                       {"q4LcdMu two channels", LoggerType::q4LcdMu},
                                                       {"q4Mu", LoggerType::q4Mu},
                                                       {"q4Mu HT", LoggerType::q4Mu}};
        const char *fileFlows[] = {"cut 6..12, cut 7..9, pdf, untick, pdf, save",
                                   "cut 6..12, F, cut 7..9, C, pdf, untick, save",
                                   "cut 6..12, cut 8..9, F, untick, C, save",
                                   "cut 7..7, F, C, pdf, untick, save",
                                   "cut 5..7, F, C, untick, save",
                                   "cut 12..14, F, untick, C, save",
                                   "cut 6..12, cut 7..9, view on, pdf, view off, save",
                                   "cut 6..12, F, cut 7..9, update, C, save",
                                   "view on, cut 6..12, F, cut 7..9, C, pdf, untick, view off, save"};
        const char *pluggedFlows[] = {"cut 3..9, cut 5..7, pdf, untick, save",
                                      "cut 3..9, F, cut 5..7, C, pdf, untick, pdf, save",
                                      "cut 7..7, F, untick, C, save",
                                      "cut 16..19, F, C, pdf, untick, save",
                                      "cut 3..7, cut 7..7, F, C, untick, save"};
        for (const auto &[family, type] : families) {
            for (const char *flow : fileFlows)
                QTest::newRow(qPrintable(QStringLiteral("%1, file: %2").arg(QLatin1String(family), QLatin1String(flow))))
                    << QString::fromLatin1(family) << type << false << QString::fromLatin1(flow) << QString();
            for (const char *flow : pluggedFlows)
                QTest::newRow(qPrintable(QStringLiteral("%1, plugged: %2").arg(QLatin1String(family), QLatin1String(flow))))
                    << QString::fromLatin1(family) << type << true << QString::fromLatin1(flow) << QString();
        }
        for (const char *flow : {"cut 3..5, cut 4..4, F, untick, C, save", "cut 4..5, F, C, untick, save"})
            QTest::newRow(qPrintable(QStringLiteral("q4LcdMu wrapped, file: %1").arg(QLatin1String(flow))))
                << QStringLiteral("q4LcdMu wrapped") << int(LoggerType::q4LcdMu) << false << QString::fromLatin1(flow)
                << QString();
        for (const char *flow : {"cut 2..8, cut 4..6, untick, save", "cut 2..8, F, cut 7..7, C, pdf, untick, save",
                                 "cut 7..9, F, C, untick, save"})
            QTest::newRow(qPrintable(QStringLiteral("q4LcdMu wrapped, plugged: %1").arg(QLatin1String(flow))))
                << QStringLiteral("q4LcdMu wrapped") << int(LoggerType::q4LcdMu) << true << QString::fromLatin1(flow)
                << QString();
        // Bookmarks at the recording's end: on its last reading, one past it,
        // at the count of words of every channel; "eight" fills every slot the
        // header holds, half of them past the end (the count of words and the
        // word before it where a sample has more than one).
        QList<QPair<const char *, int>> ends = PluggedFamilies();
        ends << QPair<const char *, int>{"q4LcdMu light", LoggerType::q4LcdMu}
             << QPair<const char *, int>{"q4Mu humidity", LoggerType::q4Mu};
        for (const auto &[family, type] : ends) {
            const bool cuts = type != LoggerType::uTote;
            const bool wrapped = QLatin1String(family) == QLatin1String("q4LcdMu wrapped");
            const QString pluggedFlow = !cuts    ? QStringLiteral("F, C, csv, pdf, save")
                                        : wrapped ? QStringLiteral("cut 6..9, F, C, csv, pdf, untick, csv, pdf, save")
                                                  : QStringLiteral("cut 15..19, F, C, csv, pdf, untick, csv, pdf, save");
            const QString fileFlow = !cuts    ? QStringLiteral("view on, F, C, csv, pdf, view off, csv, pdf, save")
                                     : wrapped ? QStringLiteral("view on, cut 7..9, F, untick, C, csv, pdf, view off, csv, pdf, save")
                                               : QStringLiteral("view on, cut 17..19, F, C, csv, untick, csv, pdf, view off, csv, pdf, save");
            for (const char *marks : {"last, past, words", "eight"}) {
                QTest::newRow(qPrintable(QStringLiteral("%1 %2, plugged: %3").arg(QLatin1String(family), QLatin1String(marks), pluggedFlow)))
                    << QString::fromLatin1(family) << type << true << pluggedFlow << QString::fromLatin1(marks);
                QTest::newRow(qPrintable(QStringLiteral("%1 %2, file: %3").arg(QLatin1String(family), QLatin1String(marks), fileFlow)))
                    << QString::fromLatin1(family) << type << false << fileFlow << QString::fromLatin1(marks);
            }
        }
    }
    void graphCutsAndBookmarks()
    {
        QFETCH(QString, family);
        QFETCH(int, type);
        QFETCH(bool, plugged);
        QFETCH(QString, steps);
        QFETCH(QString, bookmarks);
        m_wrong.clear();
        Recording r = Family(family);
        QList<int> wholeBookmarks{r.first + 2, r.last + 2};
        if (!bookmarks.isEmpty()) {
            const int n = r.samples;
            const int words = n * r.layout.wordsPerSample;
            wholeBookmarks = bookmarks == QLatin1String("eight")
                                 ? QList<int>{0, 3, n / 2, n - 1, n, n + 1, qMax(words - 1, n + 2), qMax(words, n + 3)}
                                 : QList<int>{n - 1, n, words};
            r.image[r.layout.bookmarks] = char(wholeBookmarks.size());
            for (int i = 0; i < wholeBookmarks.size(); ++i) {
                r.image[r.layout.bookmarks + 1 + 2 * i] = char(wholeBookmarks.at(i) & 0xFF);
                r.image[r.layout.bookmarks + 2 + 2 * i] = char(wholeBookmarks.at(i) >> 8);
            }
        }
        FakeVolumes volumes;
        if (plugged) {
            PlugAndShow(&volumes, type, r);
            if (QTest::currentTestFailed())
                return;
        } else {
            const QString path = m_dir->filePath(QStringLiteral("in.vxl"));
            QVERIFY(WriteFile(path, r.image));
            Open(path);
            if (bookmarks.isEmpty())
                CheckShown(r, "opened:");
            QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join('\n')));
        }
        // What unticking shows again: the readings shown before the cut.
        int baseFirst = plugged ? 0 : r.first;
        int baseLast = plugged ? r.samples - 1 : r.last;
        int lo = baseFirst;
        int hi = baseLast;
        bool celsius = true;
        int reports = 0;
        const bool ambient = family == QLatin1String("q4Mu HT");
        // The temperatures a table or export marks: the bookmarked readings
        // among samples lo..hi, the ambient reading after each on a HT logger.
        auto arrowed = [&]() {
            QList<double> values;
            for (int b : wholeBookmarks)
                if (b >= lo && b <= hi) {
                    values << r.celsius.at(b);
                    if (ambient)
                        values << (2500 + 10 * b) / 100.0;
                }
            return values;
        };
        // The window shows whole samples lo..hi: times, readings, bookmarks on
        // the record and the data table's arrows.
        auto check = [&](const QString &when, bool table) {
            m_window->RefreshPlot(&App()->m_selectedLoggers, true);
            m_window->UpdateControls();
            CheckSamplesShown(when, Shown(), r, lo, hi, celsius, wholeBookmarks);
            // The graph's bookmark lines (red, three wide) stand on the
            // readings shown, never past the last one.
            QStringList lines, wantedLines;
            QCustomPlot *plot = Form()->m_widgetGraph;
            for (int i = 0; i < plot->itemCount(); ++i)
                if (auto *line = qobject_cast<QCPItemLine *>(plot->item(i)))
                    if (line->pen().color() == QColor(Qt::red) && line->pen().width() == 3)
                        lines << QString::number(qint64(line->start->coords().x()));
            for (int b : wholeBookmarks)
                if (b >= lo && b <= hi)
                    wantedLines << QString::number(r.start.addSecs(60 * b).toSecsSinceEpoch());
            Expect(when + QStringLiteral(" graph bookmark lines"), lines.join(' '), wantedLines.join(' '));
            if (!table || !celsius)
                return;
            CheckTableArrows(when, arrowed());
            m_window->RefreshPlot(&App()->m_selectedLoggers, true);
        };
        static const QRegularExpression cutStep(QStringLiteral("^cut (\\d+)\\.\\.(\\d+)$"));
        for (const QString &raw : steps.split(QStringLiteral(", "))) {
            const QString step = raw.trimmed();
            const QRegularExpressionMatch cut = cutStep.match(step);
            if (cut.hasMatch()) {
                lo = cut.captured(1).toInt();
                hi = cut.captured(2).toInt();
                TestKit::Prompts().Clear();
                CutGraphTo(r, lo, hi);
                Expect(step + QStringLiteral(" prompts"), TestKit::Prompts().Texts().join('|'), QString());
            } else if (step == QLatin1String("F") || step == QLatin1String("C")) {
                celsius = step == QLatin1String("C");
                ChangeUnit(celsius);
            } else if (step == QLatin1String("untick")) {
                m_window->SetGraphRange2Data(false);
                lo = baseFirst;
                hi = baseLast;
            } else if (step == QLatin1String("view on") || step == QLatin1String("view off")) {
                // The reassessment view shows the whole recording; leaving it
                // shows the stored range again.
                const bool on = step == QLatin1String("view on");
                Form()->m_actionReassessment->setChecked(on);
                m_window->on_m_actionReassessment_triggered();
                lo = baseFirst = on ? 0 : r.first;
                hi = baseLast = on ? r.samples - 1 : r.last;
            } else if (step == QLatin1String("update")) {
                m_window->on_m_pushButtonReassessmentUpdateData_clicked();
                Expect(QStringLiteral("update prompts"), TestKit::Prompts().Texts().join('|'), QString());
                lo = baseFirst = r.first;
                hi = baseLast = r.last;
            } else if (step == QLatin1String("pdf")) {
                QList<int> shown;
                for (int b : wholeBookmarks)
                    if (b >= lo && b <= hi)
                        shown << b - lo;
                CheckReportMarks(QStringLiteral("report%1").arg(++reports), shown, hi - lo + 1);
            } else if (step == QLatin1String("csv")) {
                // Save As a CSV file: the readings exported, bookmarks marked.
                ExportCsv(m_dir->filePath(QStringLiteral("export%1.csv").arg(++reports)), arrowed());
                Expect(step + QStringLiteral(" prompts"), TestKit::Prompts().Texts().join('|'), QString());
            } else if (step == QLatin1String("save")) {
                m_window->on_m_actionSave_triggered();
                const QString saved = SavedPath();
                const QByteArray file = ReadFile(saved);
                if (file.size() <= 512) {
                    m_wrong << QStringLiteral("save: no file");
                    break;
                }
                QStringList header;
                for (int i = 0; i < quint8(file.at(r.layout.bookmarks)); ++i)
                    header << QString::number(U16At(file, r.layout.bookmarks + 1 + 2 * i));
                Expect(QStringLiteral("saved bookmarks"), header.join(' '), Joined(wholeBookmarks));
                Expect(QStringLiteral("saved count:"), int(U16At(file, 64)), r.samples * r.layout.wordsPerSample);
                Expect(QStringLiteral("saved start clock:"), file.mid(48, 8).toHex(), r.image.mid(48, 8).toHex());
                if (!plugged)
                    CheckSaved(r, saved);
                check(QStringLiteral("after save:"), false);
                Open(saved);
                QVERIFY2(!QTest::currentTestFailed(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
                // A logger read from its volume is saved whole, without a stored range.
                const bool ranged = file.at(r.layout.flags) & 1;
                lo = baseFirst = ranged ? U16At(file, r.layout.first) : 0;
                hi = baseLast = ranged && U16At(file, r.layout.last) ? U16At(file, r.layout.last) : r.samples - 1;
            }
            check(step + QLatin1Char(':'), true);
        }
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
    }

    // A q4LcdMu recording in trips: samples 2 to 8 and 10 to 17 of 20 are
    // marked, bookmarks on samples 12 and 16, both in the second trip. The
    // second trip (or the whole recording) shown, its graph's range set to
    // the data of samples 12 to 15, the unit changed, unticked and the whole
    // recording shown, then saved and opened again: each step shows its
    // readings at their times with the bookmarks on their own readings, also
    // in the data table, and the file keeps them in its header.
    void tripCutAndBookmarks_data()
    {
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<bool>("stored");  // a data file cut to its stored range 1..18
        QTest::addColumn<int>("trip");
        for (const char *source : {"plugged", "file", "file with a stored range"})
            for (int trip : {1, -1})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(source),
                                                                      QLatin1String(trip < 0 ? "whole recording" : "trip 2"))))
                    << (QByteArray(source) == "plugged") << QByteArray(source).contains("stored") << trip;
    }
    void tripCutAndBookmarks()
    {
        QFETCH(bool, plugged);
        QFETCH(bool, stored);
        QFETCH(int, trip);
        m_wrong.clear();
        App()->m_settings.modeHRLEnable = 1;
        Recording r = Family(QStringLiteral("q4LcdMu"));
        QList<quint16> words;
        for (int i = 0; i < r.samples; ++i)
            words << quint16(Word(i) | ((i >= 2 && i <= 8) || (i >= 10 && i <= 17) ? 0x8000 : 0));
        Bytes b = Q4LcdMuImage::Header(words);
        b.U32LE(248, 1u << 5 | (stored ? 1u : 0u)).U8(291, 2).U16LE(292, 12).U16LE(294, 16);
        if (stored)
            b.U16LE(282, 1).U16LE(284, 18);
        r.image = b;
        const int wholeLo = stored ? 1 : 0;
        const int wholeHi = stored ? 18 : 19;
        FakeVolumes volumes;
        if (plugged) {
            PlugAndShow(&volumes, LoggerType::q4LcdMu, r);
            if (QTest::currentTestFailed())
                return;
        } else {
            const QString path = m_dir->filePath(QStringLiteral("trips.vxl"));
            QVERIFY(WriteFile(path, r.image));
            Open(path);
        }
        QTreeWidget *tree = Form()->m_treeWidgetLogger;
        auto showTrip = [&](int trip) {
            QTreeWidgetItem *item = tree->topLevelItem(0);
            return item && item->childCount() == 2 && ClickTreeItem(trip);
        };
        auto at = [&r](int sample) { return r.start.addSecs(60 * sample); };
        bool celsius = true;
        auto check = [&](const QString &when, int lo, int hi) {
            CheckSamplesShown(when, Shown(), r, lo, hi, celsius, {12, 16});
            QList<double> arrowed;
            for (int m : {12, 16})
                if (m >= lo && m <= hi)
                    arrowed << r.celsius.at(m);
            if (celsius)
                CheckTableArrows(when, arrowed);
        };
        const int lo = trip < 0 ? wholeLo : 10;
        const int hi = trip < 0 ? wholeHi : 17;
        QVERIFY(showTrip(-1));
        check(QStringLiteral("whole:"), wholeLo, wholeHi);
        QVERIFY(showTrip(trip));
        check(QStringLiteral("shown:"), lo, hi);
        Form()->m_widgetGraph->xAxis->setRange(double(at(12).toSecsSinceEpoch()) - 5,
                                               double(at(15).toSecsSinceEpoch()) + 5);
        CheckReportMarks(QStringLiteral("shown"), lo <= 12 ? QList<int>{12 - lo, 16 - lo} : QList<int>{}, hi - lo + 1);
        m_window->SetGraphRange2Data(true);
        check(QStringLiteral("cut:"), 12, 15);
        CheckReportMarks(QStringLiteral("cut"), {0}, 4);
        // Saved while cut, into a folder of its own: a trip is saved alone as
        // a recording of its own, its bookmarks on its own readings; the
        // whole recording with its bookmarks as they were. The cut stays.
        const QString home = App()->m_settings.HomePath;
        App()->m_settings.HomePath = m_dir->filePath(QStringLiteral("cut"));
        QVERIFY(QDir().mkpath(App()->m_settings.HomePath));
        m_window->on_m_actionSave_triggered();
        App()->m_settings.HomePath = home;
        const QString cutPath = SavedPath();
        const QByteArray cutSaved = ReadFile(cutPath);
        Expect(QStringLiteral("saved while cut, count"), int(U16At(cutSaved, 64)), trip < 0 ? r.samples : 8);
        Expect(QStringLiteral("saved while cut, bookmarks"), cutSaved.mid(291, 5).toHex(),
               QByteArray(trip < 0 ? "020c001000" : "0202000600"));
        check(QStringLiteral("cut, saved:"), 12, 15);
        // The other trip shown and this one again: shown whole, the cut ended.
        if (trip >= 0) {
            QVERIFY(showTrip(0));
            check(QStringLiteral("trip 1:"), 2, 8);
            QVERIFY(showTrip(trip));
            check(QStringLiteral("trip 2 again:"), lo, hi);
            Form()->m_widgetGraph->xAxis->setRange(double(at(12).toSecsSinceEpoch()) - 5,
                                                   double(at(15).toSecsSinceEpoch()) + 5);
            m_window->SetGraphRange2Data(true);
            check(QStringLiteral("cut again:"), 12, 15);
        }
        // The Preferences' unit change: decoded again, then drawn.
        celsius = false;
        App()->m_settings.modeCelsius = false;
        m_window->DecodeAllRecords();
        m_window->RefreshPlot(&App()->m_selectedLoggers, true);
        m_window->UpdateControls();
        Expect(QStringLiteral("in F: shown"), App()->m_currentChild, trip);
        Expect(QStringLiteral("in F: cut kept"), bool(Shown().rangeToData), true);
        check(QStringLiteral("in F:"), Shown().rangeToData ? 12 : lo, Shown().rangeToData ? 15 : hi);
        celsius = true;
        App()->m_settings.modeCelsius = true;
        m_window->DecodeAllRecords();
        m_window->RefreshPlot(&App()->m_selectedLoggers, true);
        check(QStringLiteral("back in C:"), Shown().rangeToData ? 12 : lo, Shown().rangeToData ? 15 : hi);
        m_window->SetGraphRange2Data(false);
        m_window->RefreshPlot(&App()->m_selectedLoggers, true);
        check(QStringLiteral("unticked:"), lo, hi);
        QVERIFY(showTrip(-1));
        check(QStringLiteral("whole again:"), wholeLo, wholeHi);
        m_window->on_m_actionSave_triggered();
        const QByteArray file = ReadFile(SavedPath());
        Expect(QStringLiteral("saved bookmarks"), file.mid(291, 5).toHex(), QByteArray("020c001000"));
        Open(SavedPath());
        QVERIFY(showTrip(trip));
        check(QStringLiteral("opened again:"), lo, hi);
        if (trip >= 0) {
            // The trip saved alone: its readings from its first one on.
            Open(cutPath);
            check(QStringLiteral("trip saved alone, opened:"), 10, 17);
        }
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
    }

    // q4LcdMu recordings in trips of every shape, plugged or opened: one or
    // two channels, a wrapped memory, two or three trips, one reaching the
    // last reading, bookmarks in no trip, one trip or every one, on trips'
    // first and last readings and between trips, up to the 8 the header
    // holds. Steps: a tree item shown ("whole", "trip N", "same" for the
    // item already shown), "cut a..b" (samples of the whole recording),
    // "F"/"C" (the Preferences' unit change), "untick", "pdf" (the report's
    // graph and data rows), "save" (File > Save, header bytes read back),
    // "reopen" (the file just saved opened), "update" ("Save and Update
    // Data"). After each step the window shows the item, its readings, the
    // tick of "Set Graph's range to Data", what the graph holds and the
    // bookmarks on their own readings, in the data table too.
    void tripsOfEveryShape_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<QString>("steps");
        const char *flows[] = {
            "trip 1, trip 2, trip 3, whole, trip 2, same",
            "trip 2, cut 8..10, same, F, same, C, untick, trip 1, trip 2",
            "trip 3, cut 14..19, F, cut 15..18, C, pdf, untick, pdf",
            "trip 1, cut 2..3, F, whole, trip 1, cut 4..5, untick, C",
            "trip 2, save, reopen",
            "trip 3, cut 15..17, save, same, F, untick, C, reopen",
            "whole, cut 4..14, F, same, C, save, untick, reopen, trip 2",
            "trip 2, cut 7..9, update, same, pdf",
            "whole, cut 5..12, update, same, cut 6..8, F, untick, C",
            "trip 2, csv, cut 7..9, cut 8..9, csv, save as, reopen, csv",
            "trip 3, cut 13..17, F, C, csv, save as, untick, csv, whole, csv",
        };
        auto add = [](const char *shape, const char *flow) {
            for (bool plugged : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2: %3")
                                             .arg(QLatin1String(shape), QLatin1String(plugged ? "plugged" : "file"),
                                                  QLatin1String(flow))))
                    << QString::fromLatin1(shape) << plugged << QString::fromLatin1(flow);
        };
        for (const char *shape : {"one channel", "two channels", "no bookmarks", "bookmarks in one trip",
                                  "wrapped"})
            for (const char *flow : flows)
                add(shape, flow);
        for (const char *flow : {"trip 2, cut 8..10, view on, view off, same, pdf",
                                 "whole, cut 3..12, view on, same, view off, F, C"})
            add("one channel", flow);
        // A data file with the stored range 4..16: the trips shown are 4..5,
        // 7..11 and 13..16.
        for (const char *flow : {"trip 1, trip 2, trip 3, whole, trip 1, same",
                                 "trip 3, cut 14..16, F, cut 15..15, C, pdf, untick, pdf",
                                 "trip 1, cut 5..5, F, same, C, untick, save, reopen",
                                 "trip 3, save, reopen", "whole, cut 5..14, F, C, save, untick, reopen, trip 2",
                                 "trip 2, cut 7..9, update, same, pdf"})
            QTest::newRow(qPrintable(QStringLiteral("stored range, file: %1").arg(QLatin1String(flow))))
                << QStringLiteral("stored range") << false << QString::fromLatin1(flow);
        // Two channels, bookmarks on samples 25 and 39 of 20, words 25 and 39
        // of the 40 the logger recorded: they mark no reading.
        for (const char *flow : {"whole, trip 3, whole", "whole, cut 3..12, F, untick, C, pdf, save, reopen",
                                 "trip 3, save, reopen"})
            add("past the last reading", flow);
        // Trips on samples 0..3, 9 alone and 12..19.
        for (const char *flow : {"trip 1, trip 2, trip 3, whole, trip 2, same, F, C",
                                 "trip 1, cut 0..0, F, same, C, untick, pdf", "trip 2, cut 9..9, F, untick, C",
                                 "trip 2, save, reopen", "trip 1, cut 1..3, save, reopen"})
            add("edge trips", flow);
    }
    void tripsOfEveryShape()
    {
        QFETCH(QString, shape);
        QFETCH(bool, plugged);
        QFETCH(QString, steps);
        m_wrong.clear();
        App()->m_settings.modeHRLEnable = 1;
        // Trips on samples 2..5, 7..11 and 13..19 of 20 (the last one to the
        // end); the wrapped memory holds 20 slots written round once and
        // four more, oldest first from slot 4.
        const bool humidity = shape == QLatin1String("two channels") || shape == QLatin1String("past the last reading");
        const bool wrapped = shape == QLatin1String("wrapped");
        const bool stored = shape == QLatin1String("stored range");
        QList<QPair<int, int>> trips{{2, 5}, {7, 11}, {13, 19}};
        QList<int> bookmarks{0, 2, 5, 6, 7, 11, 13, 19};
        if (shape == QLatin1String("no bookmarks"))
            bookmarks.clear();
        else if (shape == QLatin1String("bookmarks in one trip"))
            bookmarks = {8, 11};
        // The readings the whole recording shows: with a stored range, those
        // of the range, and the trips within it.
        int wholeLo = 0;
        int wholeHi = 19;
        if (stored) {
            wholeLo = 4;
            wholeHi = 16;
        } else if (shape == QLatin1String("past the last reading")) {
            bookmarks = {5, 13, 25, 39};
        } else if (shape == QLatin1String("edge trips")) {
            trips = {{0, 3}, {9, 9}, {12, 19}};
            bookmarks = {0, 3, 9, 12, 19};
        }
        const QList<QPair<int, int>> marked = trips;
        if (stored)
            trips = {{4, 5}, {7, 11}, {13, 16}};
        Recording r;
        r.samples = 20;
        r.layout = {248, 282, 284, 291, 198, 88, humidity ? 2 : 1};
        auto inTrip = [&marked](int i) {
            for (const auto &t : marked)
                if (i >= t.first && i <= t.second)
                    return true;
            return false;
        };
        const int shift = wrapped ? 4 : 0;
        QList<quint16> words;
        for (int slot = 0; slot < r.samples; ++slot) {
            const int i = (slot - shift + r.samples) % r.samples;
            const quint16 mark = inTrip(i) ? 0x8000 : 0;
            words << quint16(Word(slot) | mark);
            if (humidity)
                words << quint16((5000 + 100 * slot) | mark);
        }
        for (int i = 0; i < r.samples; ++i)
            r.celsius << Word((i + shift) % r.samples) / 100.0;
        Bytes b = humidity ? Q4LcdMuImage::HumidityHeader(words) : Q4LcdMuImage::Header(words);
        b.U32LE(248, 1u << 5 | (stored ? 1u : 0u)).U8(291, quint8(bookmarks.size()));
        if (stored)
            b.U16LE(282, quint16(wholeLo)).U16LE(284, quint16(wholeHi));
        for (int i = 0; i < bookmarks.size(); ++i)
            b.U16LE(292 + 2 * i, quint16(bookmarks.at(i)));
        r.start = Fields(Q4LcdMuImage::Start());
        if (wrapped) {
            b.U16LE(66, quint16(r.samples)).U32LE(248, 1u << 5 | 1u << 2).U16LE(884, 4).U16LE(890, 1);
            r.start = Fields(Q4LcdMuImage::Start()).addSecs(60 * (r.samples + shift));
        }
        r.image = b;
        FakeVolumes volumes;
        PlugOrOpen(&volumes, plugged ? int(LoggerType::q4LcdMu) : -1, r);
        if (QTest::currentTestFailed())
            return;
        QTreeWidget *tree = Form()->m_treeWidgetLogger;
        auto showItem = [&](int trip) {
            QTreeWidgetItem *item = tree->topLevelItem(0);
            if (!item || (!trips.isEmpty() && item->childCount() != trips.size())) {
                m_wrong << QStringLiteral("trips in the tree: %1").arg(item ? item->childCount() : -1);
                return false;
            }
            return ClickTreeItem(trip);
        };
        auto at = [&r](int sample) { return r.start.addSecs(60 * sample); };
        int shown = -1;
        bool cut = false;
        int lo = wholeLo;
        int hi = wholeHi;
        bool celsius = true;
        int saves = 0;
        QString saved;
        int savedTrip = -1;
        auto itemRange = [&](int trip) {
            lo = trip < 0 ? wholeLo : trips.at(trip).first;
            hi = trip < 0 ? wholeHi : trips.at(trip).second;
        };
        static const QRegularExpression cutStep(QStringLiteral("^cut (\\d+)\\.\\.(\\d+)$"));
        static const QRegularExpression tripStep(QStringLiteral("^trip (\\d+)$"));
        for (const QString &step : steps.split(QStringLiteral(", "))) {
            const QRegularExpressionMatch cutMatch = cutStep.match(step);
            const QRegularExpressionMatch tripMatch = tripStep.match(step);
            if (step == QLatin1String("whole") || tripMatch.hasMatch()) {
                shown = tripMatch.hasMatch() ? tripMatch.captured(1).toInt() - 1 : -1;
                if (!showItem(shown))
                    break;
                cut = false;
                itemRange(shown);
            } else if (step == QLatin1String("same")) {
                if (!showItem(shown))
                    break;
            } else if (cutMatch.hasMatch()) {
                lo = cutMatch.captured(1).toInt();
                hi = cutMatch.captured(2).toInt();
                CutGraphTo(r, lo, hi);
                cut = true;
            } else if (step == QLatin1String("F") || step == QLatin1String("C")) {
                celsius = step == QLatin1String("C");
                ChangeUnit(celsius);
            } else if (step == QLatin1String("untick")) {
                m_window->SetGraphRange2Data(false);
                cut = false;
                itemRange(shown);
            } else if (step == QLatin1String("pdf")) {
                QList<int> marks;
                for (int m : bookmarks)
                    if (m >= lo && m <= hi)
                        marks << m - lo;
                CheckReportMarks(QStringLiteral("report%1").arg(saves * 10 + lo * 100 + hi), marks, hi - lo + 1);
            } else if (step == QLatin1String("csv")) {
                // Save As a CSV file: the readings exported, bookmarks marked.
                QList<double> arrowed;
                for (int m : bookmarks)
                    if (m >= lo && m <= hi)
                        arrowed << r.celsius.at(m);
                ExportCsv(m_dir->filePath(QStringLiteral("export%1.csv").arg(++saves)), arrowed);
            } else if (step == QLatin1String("save") || step == QLatin1String("save as")) {
                const QString home = App()->m_settings.HomePath;
                App()->m_settings.HomePath = m_dir->filePath(QStringLiteral("saved%1").arg(++saves));
                QVERIFY(QDir().mkpath(App()->m_settings.HomePath));
                if (step == QLatin1String("save")) {
                    m_window->on_m_actionSave_triggered();
                    saved = SavedPath();
                } else {
                    saved = App()->m_settings.HomePath + QStringLiteral("/as.vxl");
                    TestKit::Prompts().AnswerFile(saved);
                    m_window->on_m_actionSave_As_triggered();
                }
                App()->m_settings.HomePath = home;
                savedTrip = shown;
                const QByteArray file = ReadFile(saved);
                if (file.size() <= 512) {
                    m_wrong << QStringLiteral("save: no file");
                    break;
                }
                // A trip is saved alone: its readings, its bookmarks counted
                // from its first reading. The whole recording keeps its
                // header's bookmarks as they are.
                const int first = shown < 0 ? 0 : trips.at(shown).first;
                const int last = shown < 0 ? r.samples - 1 : trips.at(shown).second;
                QStringList want, got;
                for (int m : bookmarks)
                    if (shown < 0 || (m >= first && m <= last))
                        want << QString::number(m - first);
                for (int i = 0; i < quint8(file.at(291)); ++i)
                    got << QString::number(U16At(file, 292 + 2 * i));
                Expect(QStringLiteral("saved bookmarks"), got.join(' '), want.join(' '));
                Expect(QStringLiteral("saved count"), int(U16At(file, 64)), (last - first + 1) * r.layout.wordsPerSample);
                QStringList values;
                const int base = 1024;
                for (int s = 0; s <= last - first; ++s)
                    values << QString::number(
                        quint16(quint8(file.at(base + 2 * s * r.layout.wordsPerSample)) << 8
                                | quint8(file.at(base + 2 * s * r.layout.wordsPerSample + 1)))
                        & 0x7FFF);
                QStringList wanted;
                for (int s = first; s <= last; ++s)
                    wanted << QString::number(qRound(r.celsius.at(s) * 100));
                if (shown >= 0)
                    Expect(QStringLiteral("saved readings"), values.join(' '), wanted.join(' '));
            } else if (step == QLatin1String("reopen")) {
                Open(saved);
                App()->m_currentChild = -1;
                if (savedTrip >= 0) {
                    // A recording of its own: the trip's readings from its first on.
                    const int first = trips.at(savedTrip).first;
                    const int last = trips.at(savedTrip).second;
                    r.celsius = r.celsius.mid(first, last - first + 1);
                    r.start = at(first);
                    r.samples = last - first + 1;
                    QList<int> moved;
                    for (int m : bookmarks)
                        if (m >= first && m <= last)
                            moved << m - first;
                    bookmarks = moved;
                    trips.clear();
                    wholeLo = 0;
                    wholeHi = r.samples - 1;
                }
                shown = -1;
                cut = false;
                itemRange(-1);
            } else if (step == QLatin1String("view on") || step == QLatin1String("view off")) {
                // The reassessment view shows the whole recording without its
                // trips; leaving it shows the stored range again.
                const bool on = step == QLatin1String("view on");
                Form()->m_actionReassessment->setChecked(on);
                m_window->on_m_actionReassessment_triggered();
                trips.clear();
                shown = -1;
                cut = false;
                lo = on ? 0 : wholeLo;
                hi = on ? r.samples - 1 : wholeHi;
            } else if (step == QLatin1String("update")) {
                m_window->on_m_pushButtonReassessmentUpdateData_clicked();
                Expect(QStringLiteral("update prompts"), TestKit::Prompts().Texts().join('|'), QString());
                // The reassessment works on the whole recording: the trips go,
                // the file keeps every reading and bookmark.
                const QByteArray file = ReadFile(SavedPath());
                Expect(QStringLiteral("update saved count"), int(U16At(file, 64)), r.samples * r.layout.wordsPerSample);
                QStringList got, want;
                for (int i = 0; i < quint8(file.at(291)); ++i)
                    got << QString::number(U16At(file, 292 + 2 * i));
                for (int m : bookmarks)
                    want << QString::number(m);
                Expect(QStringLiteral("update saved bookmarks"), got.join(' '), want.join(' '));
                trips.clear();
                shown = -1;
                cut = false;
                itemRange(-1);
            } else {
                QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
            }
            m_window->RefreshPlot(&App()->m_selectedLoggers, true);
            m_window->UpdateControls();
            const QString when = step + QLatin1Char(':');
            Expect(when + QStringLiteral(" item shown"), App()->m_currentChild, shown);
            Expect(when + QStringLiteral(" cut ticked"), Shown().rangeToData != 0, cut);
            CheckSamplesShown(when, Shown(), r, lo, hi, celsius, bookmarks);
            // The graph holds the readings shown and marks the bookmarks on them.
            QCPGraph *graph = Form()->m_widgetGraph->graphCount() ? Form()->m_widgetGraph->graph(0) : nullptr;
            // A recording of one reading is drawn as a short line.
            const int points = hi == lo && trips.isEmpty() && !cut ? 2 : hi - lo + 1;
            Expect(when + QStringLiteral(" graph points"), graph ? graph->data()->size() : -1, points);
            if (graph && !graph->data()->isEmpty())
                Expect(when + QStringLiteral(" graph from"), graph->data()->constBegin()->key,
                       double(at(lo).toSecsSinceEpoch()));
            if (celsius) {
                QList<double> arrowed;
                for (int m : bookmarks)
                    if (m >= lo && m <= hi)
                        arrowed << r.celsius.at(m);
                CheckTableArrows(when, arrowed);
                m_window->RefreshPlot(&App()->m_selectedLoggers, true);
            }
        }
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
    }

    // Two data files opened, each cut to its stored range 5..14 with a
    // bookmark on sample 7: the first one's graph's range set to the data of
    // samples 7 to 9, the other one shown and the first again, both selected
    // and the unit changed and back, the first alone unticked. The cut stays
    // on its own logger with its bookmark, the other keeps its whole range.
    void graphCutWithAnotherLogger_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("other");
        QTest::newRow("q4Lcd beside q4Mu") << QStringLiteral("q4Lcd") << QStringLiteral("q4Mu");
        QTest::newRow("q4LcdMu beside q4Lcd") << QStringLiteral("q4LcdMu") << QStringLiteral("q4Lcd");
        QTest::newRow("q4LcdMu two channels beside q4Mu HT")
            << QStringLiteral("q4LcdMu two channels") << QStringLiteral("q4Mu HT");
        QTest::newRow("q4Mu beside q4LcdMu") << QStringLiteral("q4Mu") << QStringLiteral("q4LcdMu");
        QTest::newRow("q4Mu HT beside q4LcdMu two channels")
            << QStringLiteral("q4Mu HT") << QStringLiteral("q4LcdMu two channels");
    }
    void graphCutWithAnotherLogger()
    {
        QFETCH(QString, family);
        QFETCH(QString, other);
        m_wrong.clear();
        const Recording r = Family(family);
        const Recording o = Family(other);
        const QStringList paths{m_dir->filePath(QStringLiteral("first.vxl")), m_dir->filePath(QStringLiteral("other.vxl"))};
        QVERIFY(WriteFile(paths.at(0), r.image));
        QVERIFY(WriteFile(paths.at(1), o.image));
        App()->m_loggers.clear();
        m_window->LoadFile(paths);
        QCOMPARE(App()->m_loggers.size(), 2);
        // The request pump builds the tree.
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
        QTreeWidget *tree = Form()->m_treeWidgetLogger;
        QCOMPARE(tree->topLevelItemCount(), 2);
        auto select = [&](const QList<int> &items) {
            if (tree->topLevelItemCount() != 2)
                return false;
            tree->clearSelection();
            for (int i : items)
                if (i != items.last() && tree->topLevelItem(i))
                    tree->topLevelItem(i)->setSelected(true);
            tree->setCurrentItem(tree->topLevelItem(items.last()), 0, QItemSelectionModel::Select);
            return App()->m_selectedLoggers.size() == items.size() && App()->m_currentLogger == items.last();
        };
        bool celsius = true;
        // Logger index shows the whole samples lo..hi of recording rec.
        auto check = [&](const QString &when, int index, const Recording &rec, int lo, int hi) {
            const loggerStruct &logger = App()->m_loggers.at(index);
            const QString what = when + QStringLiteral(" logger %1").arg(index + 1);
            CheckSamplesShown(what, logger, rec, lo, hi, celsius, {rec.first + 2, rec.last + 2});
            Expect(what + QStringLiteral(" cut"), bool(logger.rangeToData), lo != rec.first || hi != rec.last);
        };
        QVERIFY(select({0}));
        Form()->m_tabWidget->setCurrentWidget(Form()->m_graph);
        Form()->m_widgetGraph->xAxis->setRange(double(r.start.addSecs(60 * 7).toSecsSinceEpoch()) - 5,
                                               double(r.start.addSecs(60 * 9).toSecsSinceEpoch()) + 5);
        m_window->SetGraphRange2Data(true);
        check(QStringLiteral("cut:"), 0, r, 7, 9);
        check(QStringLiteral("cut:"), 1, o, o.first, o.last);
        QVERIFY(select({1}));
        QVERIFY(select({0}));
        check(QStringLiteral("shown again:"), 0, r, 7, 9);
        QVERIFY(select({0, 1}));
        for (bool c : {false, true}) {
            celsius = c;
            App()->m_settings.modeCelsius = c;
            m_window->DecodeAllRecords();
            m_window->RefreshPlot(&App()->m_selectedLoggers, true);
            m_window->UpdateControls();
            const QString unit = QLatin1String(c ? "back in C:" : "in F:");
            check(unit, 0, r, 7, 9);
            check(unit, 1, o, o.first, o.last);
        }
        QVERIFY(select({0}));
        m_window->SetGraphRange2Data(false);
        check(QStringLiteral("unticked:"), 0, r, r.first, r.last);
        check(QStringLiteral("unticked:"), 1, o, o.first, o.last);
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
    }

    // A start alone, the stop unticked, runs to the end of the recording: on
    // the whole recording and on one opened cut to its stored range, File >
    // Save and "Save and Update Data" write it with the recording's last
    // record as its stop, and the file opened again shows that range.
    void startAloneSavedAndOpenedAgain_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("update");  // "Save and Update Data" instead of File > Save
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4LcdMu two channels", "q4Mu", "q4Mu HT"})
            for (bool whole : {true, false})
                for (bool update : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(QLatin1String(family),
                                                      QLatin1String(whole ? "whole recording" : "shown cut to its range"),
                                                      QLatin1String(update ? "save and update" : "save"))))
                        << QString::fromLatin1(family) << whole << update;
    }
    void startAloneSavedAndOpenedAgain()
    {
        QFETCH(QString, family);
        QFETCH(bool, whole);
        QFETCH(bool, update);
        Recording r = Family(family);
        const QString path = m_dir->filePath(QStringLiteral("in.vxl"));
        if (whole)
            ClearStoredRange(&r);
        QVERIFY(WriteFile(path, r.image));
        Open(path);
        const int startAt = whole ? 1 : r.first + 1;
        Form()->m_checkBoxReassessmentStart->setChecked(true);
        m_window->on_m_checkBoxReassessmentStart_clicked();
        Form()->m_dateTimeEditReassessmentStart->setDateTime(r.start.addSecs(60 * startAt));
        if (Form()->m_checkBoxReassessmentStop->isChecked()) {
            Form()->m_checkBoxReassessmentStop->setChecked(false);
            m_window->on_m_checkBoxReassessmentStop_clicked();
        }
        int s = -1;
        int t = -1;
        QVERIFY(Shown().m_driver->ReassessmentRange(&s, &t));
        QCOMPARE(s, startAt);
        QCOMPARE(t, 0);
        if (update)
            m_window->on_m_pushButtonReassessmentUpdateData_clicked();
        else
            m_window->on_m_actionSave_triggered();
        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join('\n')));
        const QString saved = SavedPath();
        QVERIFY(!saved.isEmpty());
        const QByteArray file = ReadFile(saved);
        QCOMPARE(int(file.at(r.layout.flags) & 1), 1);
        QCOMPARE(int(U16At(file, r.layout.first)), startAt);
        QCOMPARE(int(U16At(file, r.layout.last)), r.samples - 1);
        // A plain Save keeps the stop open as the user left it; the update
        // ticks it at the last record.
        QCOMPARE(Form()->m_checkBoxReassessmentStop->isChecked(), update);
        QVERIFY(Shown().m_driver->ReassessmentRange(&s, &t));
        QCOMPARE(t, update ? r.samples - 1 : 0);
        Open(saved);
        QCOMPARE(Shown().startTime, r.start.addSecs(60 * startAt));
        QCOMPARE(int(Shown().dataY.first().size()), r.samples - startAt);
        QVERIFY(Form()->m_checkBoxReassessmentStart->isChecked());
        QCOMPARE(Form()->m_dateTimeEditReassessmentStart->dateTime(), r.start.addSecs(60 * startAt));
        QCOMPARE(Form()->m_dateTimeEditReassessmentStop->dateTime(), r.start.addSecs(60 * (r.samples - 1)));
    }

    // A box left unticked has its editor on the reading the range then runs
    // from or to, the first or the last, whatever the editor showed before:
    // the range of another recording, or the stop the box held. Each step
    // that fills the panel again (another file opened, the graph's menu) and
    // the file saved and opened again show the same.
    void uncheckedEditorsShowTheEndsOfTheRecording_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("until");
        for (const char *family : {"q4Lcd", "q4LcdMu two channels"}) {
            auto row = [family](const char *way) -> QTestData & {
                return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(family), QLatin1String(way))))
                       << QString::fromLatin1(family);
            };
            row("a recording without a range opened after one with it") << QStringLiteral("other opened") << 0 << 19;
            row("Stop unticked, statistics table shown from the graph's menu") << QStringLiteral("stop unticked") << 5
                                                                                << 19;
        }
    }
    void uncheckedEditorsShowTheEndsOfTheRecording()
    {
        QFETCH(QString, family);
        QFETCH(QString, way);
        QFETCH(int, from);
        QFETCH(int, until);
        Recording r = OpenWithRange(family);
        QCOMPARE(r.samples, 20);
        QDateTimeEdit *start = Form()->m_dateTimeEditReassessmentStart;
        QDateTimeEdit *stop = Form()->m_dateTimeEditReassessmentStop;
        auto at = [&r](int record) { return r.start.addSecs(60 * record); };
        if (way == QLatin1String("other opened")) {
            // The same recording without its range, under another name.
            ClearStoredRange(&r);
            const QString path = m_dir->filePath(QStringLiteral("other.vxl"));
            QVERIFY(WriteFile(path, r.image));
            Open(path);
        } else {
            QTest::mouseClick(Form()->m_checkBoxReassessmentStop, Qt::LeftButton);
            QVERIFY(!Form()->m_checkBoxReassessmentStop->isChecked());
            m_window->on_showStatisticsTable();
        }
        auto check = [&](const QString &when) {
            Expect(when + QStringLiteral(" start shown:"), start->text(), at(from).toString(start->displayFormat()));
            Expect(when + QStringLiteral(" stop shown:"), stop->text(), at(until).toString(stop->displayFormat()));
        };
        check(QStringLiteral("shown,"));
        m_window->on_m_actionSave_triggered();
        QVERIFY(!SavedPath().isEmpty());
        Open(SavedPath());
        check(QStringLiteral("opened again,"));
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
    }

    // The start and stop editors each stop a reading short of the other: a
    // start typed at the stop (or a stop at the start) shows the reading it
    // keeps, never a second before or after it, and File > Save writes what
    // the editors show. Moved first (on the tab or the graph), the other
    // editor's limit follows it. A time between two readings, typed or
    // stepped, shows the reading kept: the one in the direction it moved.
    void rangeEditorsStopOnAReading_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("way");
        for (const auto &family : RangedFamilies())
            for (const char *way : {"start typed at the stop", "stop typed at the start",
                                    "stop moved, start typed at it", "start moved, stop typed at it",
                                    "graph start, stop typed at it", "graph stop, start typed at it",
                                    "stop typed between readings", "start typed between readings",
                                    "stop stepped up a second", "start stepped down a second",
                                    "stop minutes typed with the keys", "stop minutes typed, File > Save by its keys",
                                    "stop minutes typed, Save on the tool bar clicked",
                                    "stop minutes typed, Up pressed",
                                    "stop minutes typed, wheel turned up",
                                    "stop minutes typed, File > Save clicked in the menu",
                                    "stop minutes typed, Escape, File > Save by its keys",
                                    "stop hour half typed, File > Save by its keys"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(family.first), QLatin1String(way))))
                    << QString::fromLatin1(family.first) << QString::fromLatin1(way);
        // A time the editor cannot keep, whichever way the typing ends, and a
        // number typed short: the editor's own rule, the same for every family.
        for (const char *way : {"start minutes typed as one digit, File > Save by its keys",
                                "start hour typed before the first reading, Save on the tool bar clicked",
                                "stop year typed after the last reading, File > Save by its keys",
                                "start day typed after the stop, Tab to the next widget",
                                "stop 31 typed in the day and 02 in the month, Tab to the next widget",
                                "Start unticked, stop minutes typed at the fourth reading, Enter"})
            QTest::newRow(qPrintable(QStringLiteral("q4Lcd, %1").arg(QLatin1String(way))))
                << QStringLiteral("q4Lcd") << QString::fromLatin1(way);
    }
    void rangeEditorsStopOnAReading()
    {
        QFETCH(QString, family);
        QFETCH(QString, way);
        const Recording r = OpenWithRange(family);
        QDateTimeEdit *start = Form()->m_dateTimeEditReassessmentStart;
        QDateTimeEdit *stop = Form()->m_dateTimeEditReassessmentStop;
        auto at = [&r](int record) { return r.start.addSecs(60 * record); };
        int from = r.first;
        int until = r.last;
        bool saved = false;
        if (way.startsWith(QLatin1String("Start unticked"))) {
            // Without a start the range begins at the first reading: the
            // start editor shows it and the stop may be typed on any reading
            // after it, also one before the start held until then.
            QTest::mouseClick(Form()->m_checkBoxReassessmentStart, Qt::LeftButton);
            QVERIFY(!Form()->m_checkBoxReassessmentStart->isChecked());
            QVERIFY(at(3) < at(r.first));
            stop->setFocus();
            stop->setSelectedSection(QDateTimeEdit::MinuteSection);
            QTest::keyClicks(stop, at(3).toString(QStringLiteral("mm")));
            QTest::keyClick(stop, Qt::Key_Enter);
            from = 0;
            until = 3;
        } else if (way == QLatin1String("start typed at the stop")) {
            start->setDateTime(at(r.last));
            from = r.last - 1;
        } else if (way == QLatin1String("stop typed at the start")) {
            stop->setDateTime(at(r.first));
            until = r.first + 1;
        } else if (way == QLatin1String("stop moved, start typed at it")) {
            stop->setDateTime(at(r.first + 4));
            start->setDateTime(at(r.first + 4));
            from = r.first + 3;
            until = r.first + 4;
        } else if (way == QLatin1String("start moved, stop typed at it")) {
            start->setDateTime(at(r.first + 3));
            stop->setDateTime(at(r.first + 3));
            from = r.first + 3;
            until = r.first + 4;
        } else if (way.startsWith(QLatin1String("graph"))) {
            // "Set Report Start" / "Set Report Stop" on the graph at the fifth reading shown.
            const double t = Shown().dataX.first().value(4);
            m_window->m_graphMousePoint = QPoint(qRound(Form()->m_widgetGraph->xAxis->coordToPixel(t)), 200);
            if (way.startsWith(QLatin1String("graph start"))) {
                m_window->SetReassessmentStart();
                stop->setDateTime(at(r.first + 4));
                from = r.first + 4;
                until = r.first + 5;
            } else {
                m_window->SetReassessmentStop();
                start->setDateTime(at(r.first + 4));
                from = r.first + 3;
                until = r.first + 4;
            }
        } else if (way == QLatin1String("stop typed between readings")) {
            // Moved down, a time between two readings keeps the one before it.
            stop->setDateTime(at(r.first + 4).addSecs(30));
            until = r.first + 4;
        } else if (way == QLatin1String("start typed between readings")) {
            // Moved up, the one after it.
            start->setDateTime(at(r.first + 2).addSecs(30));
            from = r.first + 3;
        } else if (way.contains(QLatin1String("stepped"))) {
            // The arrow keys on the seconds: one step goes on to the next reading.
            QDateTimeEdit *editor = way.startsWith(QLatin1String("stop")) ? stop : start;
            editor->setCurrentSection(QDateTimeEdit::SecondSection);
            QTest::keyClick(editor, editor == stop ? Qt::Key_Up : Qt::Key_Down);
            if (editor == stop)
                until = r.last + 1;
            else
                from = r.first - 1;
        } else if (way == QLatin1String("stop minutes typed with the keys")) {
            // The minutes of the fifth reading typed over the stop's, then Enter.
            stop->setFocus();
            stop->setSelectedSection(QDateTimeEdit::MinuteSection);
            QTest::keyClicks(stop, at(r.first + 4).toString(QStringLiteral("mm")));
            QTest::keyClick(stop, Qt::Key_Enter);
            until = r.first + 4;
        } else if (way.contains(QLatin1String("Tab to")) || way.contains(QLatin1String("typed before"))
                   || way.contains(QLatin1String("typed after"))) {
            // Outside the editor's limits or a day the month lacks: the editor
            // goes back to the reading the range keeps.
            QDateTimeEdit *editor = way.startsWith(QLatin1String("stop")) ? stop : start;
            editor->setFocus();
            QVERIFY(editor->hasFocus());
            auto type = [editor](QDateTimeEdit::Section section, const char *digits) {
                editor->setSelectedSection(section);
                QTest::keyClicks(editor, QLatin1String(digits));
            };
            if (way.contains(QLatin1String("hour")))
                type(QDateTimeEdit::HourSection, "09");
            else if (way.contains(QLatin1String("year")))
                type(QDateTimeEdit::YearSection, "2099");
            else if (way.contains(QLatin1String(" 31 "))) {
                type(QDateTimeEdit::DaySection, "31");
                type(QDateTimeEdit::MonthSection, "02");
            } else {
                type(QDateTimeEdit::DaySection, "06");
            }
            QVERIFY(editor->text() != at(editor == stop ? until : from).toString(editor->displayFormat()));
            if (way.contains(QLatin1String("tool bar"))) {
                ClickToolBarSave();
                saved = true;
            } else if (way.contains(QLatin1String("by its keys"))) {
                SaveByKeys(editor);
                saved = true;
            } else {
                for (int i = 0; i < 8 && editor->hasFocus(); ++i)
                    QTest::keyClick(editor, Qt::Key_Tab);
                QVERIFY(!editor->hasFocus());
            }
        } else if (way.contains(QLatin1String("one digit"))) {
            // "3" over the start's minutes, then Ctrl+S: the minute is taken
            // as typed (the third reading), not dropped for its missing digit.
            QCOMPARE(at(3).toString(QStringLiteral("mm")), QStringLiteral("03"));
            start->setFocus();
            start->setSelectedSection(QDateTimeEdit::MinuteSection);
            QTest::keyClick(start, Qt::Key_3);
            SaveByKeys(start);
            saved = true;
            from = 3;
        } else {
            // The minutes typed without Enter, then Ctrl+S or an arrow: the
            // save or the step starts from the time the editor shows.
            stop->setFocus();
            stop->setSelectedSection(QDateTimeEdit::MinuteSection);
            QTest::keyClicks(stop, at(r.first + 4).toString(QStringLiteral("mm")));
            if (way.contains(QLatin1String("half typed"))) {
                // The hour erased and not typed again: the unfinished hour
                // is not guessed at, the stop keeps the minutes typed before.
                stop->setSelectedSection(QDateTimeEdit::HourSection);
                QTest::keyClick(stop, Qt::Key_Backspace);
            }
            if (way.contains(QLatin1String("Escape")))
                QTest::keyClick(stop, Qt::Key_Escape);
            if (way.contains(QLatin1String("menu"))) {
                QMenu *file = nullptr;
                for (QMenu *menu : m_window->findChildren<QMenu *>())
                    if (!file && menu->actions().contains(Form()->m_actionSave))
                        file = menu;
                QVERIFY(file);
                QTest::mouseClick(m_window->menuBar(), Qt::LeftButton, Qt::NoModifier,
                                  m_window->menuBar()->actionGeometry(file->menuAction()).center());
                QTRY_VERIFY(file->isVisible());
                QTest::mouseClick(file, Qt::LeftButton, Qt::NoModifier, file->actionGeometry(Form()->m_actionSave).center());
                saved = true;
                until = r.first + 4;
            } else if (way.contains(QLatin1String("tool bar"))) {
                ClickToolBarSave();
                saved = true;
                until = r.first + 4;
            } else if (way.contains(QLatin1String("Save"))) {
                SaveByKeys(stop);
                saved = true;
                until = r.first + 4;
            } else {
                if (way.contains(QLatin1String("wheel"))) {
                    const QPointF inside(stop->rect().center());
                    QWheelEvent wheel(inside, stop->mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton,
                                      Qt::NoModifier, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(stop, &wheel);
                } else {
                    QTest::keyClick(stop, Qt::Key_Up);
                }
                until = r.first + 5;
            }
        }
        auto check = [&](const QString &when) {
            int s = -1;
            int t = -1;
            Shown().m_driver->StoredReassessmentRange(&s, &t);
            Expect(when + QStringLiteral(" range:"), QStringLiteral("%1..%2").arg(s).arg(t),
                   QStringLiteral("%1..%2").arg(from).arg(until));
            Expect(when + QStringLiteral(" start editor:"), start->dateTime(), at(from));
            Expect(when + QStringLiteral(" stop editor:"), stop->dateTime(), at(until));
            Expect(when + QStringLiteral(" start shown:"), start->text(), at(from).toString(start->displayFormat()));
            Expect(when + QStringLiteral(" stop shown:"), stop->text(), at(until).toString(stop->displayFormat()));
        };
        check(QStringLiteral("chosen,"));
        if (!saved)
            m_window->on_m_actionSave_triggered();
        QVERIFY(!SavedPath().isEmpty());
        const QByteArray file = ReadFile(SavedPath());
        Expect(QStringLiteral("saved first:"), int(U16At(file, r.layout.first)), from);
        Expect(QStringLiteral("saved last:"), int(U16At(file, r.layout.last)), until);
        Open(SavedPath());
        check(QStringLiteral("opened again,"));
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
    }

    // Keys typed into a range editor select the reading the logger stamped
    // with the time typed, in any computer's zone: across the nights the
    // clocks of Europe/Berlin go back (27 October 2024) and forward (31 March
    // 2024), a reading every ten minutes, the logger's clock runs on from
    // 01:00 to 04:50, and its times 02:00 to 02:50 and 03:00 to 03:50 each
    // name one reading, so the range, the editors, the saved file (File >
    // Save or "Save and Update Data") and the file opened again keep the
    // readings typed; a time typed over two sections is taken once typed, not
    // a digit before.
    void rangeEditorsKeepTheReadingTyped_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("keys");  // h=, m=: a section selected and digits typed; digits: typed where the cursor is
        QTest::addColumn<int>("keptFirst");
        QTest::addColumn<int>("keptLast");
        // Readings 6 to 11 at 02:00 to 02:50, 12 to 17 at 03:00 to 03:50.
        const QDateTime autumn(QDate(2024, 10, 27), QTime(1, 0), Qt::UTC);
        QTest::newRow("clocks going back, stop at 02:40, minutes typed, Ctrl+S")
            << autumn << 600 << 2 << 10 << "stop" << "m=20 ctrl+s" << 2 << 8;
        QTest::newRow("clocks going back, stop at 03:40, minutes typed, Ctrl+S")
            << autumn << 600 << 2 << 16 << "stop" << "m=20 ctrl+s" << 2 << 14;
        QTest::newRow("clocks going back, stop at 02:40, Up") << autumn << 600 << 2 << 10 << "stop" << "m= up" << 2
                                                              << 11;
        QTest::newRow("clocks going back, start at 03:20, Save on the tool bar")
            << autumn << 600 << 14 << 20 << "start" << "m= toolbar" << 14 << 20;
        QTest::newRow("clocks going back, stop at 03:40, hour 02 typed, Save and Update Data")
            << autumn << 600 << 2 << 16 << "stop" << "h=02 update" << 2 << 10;
        // The same readings on the night the computer's zone skips 02:00 to 02:59.
        const QDateTime spring(QDate(2024, 3, 31), QTime(1, 0), Qt::UTC);
        QTest::newRow("clocks going forward, stop at 03:40, hour 02 typed, Ctrl+S")
            << spring << 600 << 2 << 16 << "stop" << "h=02 ctrl+s" << 2 << 10;
        QTest::newRow("clocks going forward, start at 01:20, hour 02 typed, Enter")
            << spring << 600 << 2 << 20 << "start" << "h=02 enter" << 8 << 20;
        QTest::newRow("clocks going forward, stop at 02:40, minutes typed, Save and Update Data")
            << spring << 600 << 2 << 10 << "stop" << "m=20 update" << 2 << 8;
        // Shift pressed for each digit, as some keyboards need, takes nothing
        // of the time being typed (10:59 alone would lie after the last reading).
        const QDateTime morning(QDate(2024, 3, 5), QTime(9, 50), Qt::UTC);
        QTest::newRow("stop typed with Shift pressed for each digit, Enter")
            << morning << 60 << 5 << 9 << "stop" << "h= shift 1 shift 0 shift 0 shift 5 enter" << 5 << 15;
    }
    void rangeEditorsKeepTheReadingTyped()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, interval);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, editor);
        QFETCH(QString, keys);
        QFETCH(int, keptFirst);
        QFETCH(int, keptLast);
        m_wrong.clear();
        const QString path = m_dir->filePath(QStringLiteral("in.vxl"));
        QVERIFY(WriteFile(path, RecordingFrom(start, 24, interval, first, last)));
        Open(path);
        QDateTimeEdit *startEditor = Form()->m_dateTimeEditReassessmentStart;
        QDateTimeEdit *stopEditor = Form()->m_dateTimeEditReassessmentStop;
        QDateTimeEdit *typedInto = editor == QLatin1String("stop") ? stopEditor : startEditor;
        auto at = [&](int record) { return start.addSecs(qint64(record) * interval); };
        QCOMPARE(typedInto->dateTime(), at(editor == QLatin1String("stop") ? last : first));
        typedInto->setFocus();
        QVERIFY(typedInto->hasFocus());
        bool saved = false;
        for (const QString &key : keys.split(QLatin1Char(' '))) {
            if (key.startsWith(QLatin1String("h=")) || key.startsWith(QLatin1String("m="))) {
                typedInto->setSelectedSection(key.startsWith(QLatin1Char('h')) ? QDateTimeEdit::HourSection
                                                                              : QDateTimeEdit::MinuteSection);
                QTest::keyClicks(typedInto, key.mid(2));
            } else if (key == QLatin1String("ctrl+s")) {
                SaveByKeys(typedInto);
                saved = true;
            } else if (key == QLatin1String("toolbar")) {
                ClickToolBarSave();
                saved = true;
            } else if (key == QLatin1String("update")) {
                QTest::mouseClick(Form()->m_pushButtonReassessmentUpdateData, Qt::LeftButton);
                Expect(QStringLiteral("update prompts:"), TestKit::Prompts().Texts().join('|'), QString());
                saved = true;
            } else if (key == QLatin1String("up")) {
                QTest::keyClick(typedInto, Qt::Key_Up);
            } else if (key == QLatin1String("shift")) {
                QTest::keyPress(typedInto, Qt::Key_Shift);
                QTest::keyRelease(typedInto, Qt::Key_Shift);
            } else if (key == QLatin1String("enter")) {
                QTest::keyClick(typedInto, Qt::Key_Enter);
            } else {
                QTest::keyClicks(typedInto, key);
            }
        }
        auto check = [&](const QString &when) {
            int s = -1;
            int t = -1;
            Shown().m_driver->StoredReassessmentRange(&s, &t);
            Expect(when + QStringLiteral(" range:"), QStringLiteral("%1..%2").arg(s).arg(t),
                   QStringLiteral("%1..%2").arg(keptFirst).arg(keptLast));
            Expect(when + QStringLiteral(" start editor:"), startEditor->dateTime(), at(keptFirst));
            Expect(when + QStringLiteral(" stop editor:"), stopEditor->dateTime(), at(keptLast));
            Expect(when + QStringLiteral(" start shown:"), startEditor->text(),
                   at(keptFirst).toString(startEditor->displayFormat()));
            Expect(when + QStringLiteral(" stop shown:"), stopEditor->text(),
                   at(keptLast).toString(stopEditor->displayFormat()));
        };
        check(QStringLiteral("typed,"));
        if (!saved)
            m_window->on_m_actionSave_triggered();
        const QString savedPath = SavedPath();
        const QByteArray file = ReadFile(savedPath);
        Expect(QStringLiteral("saved first:"), int(U16At(file, 280)), keptFirst);
        Expect(QStringLiteral("saved last:"), int(U16At(file, 282)), keptLast);
        Open(savedPath);
        check(QStringLiteral("opened again,"));
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
    }

    // A start alone needs a reading after it: chosen at the last reading (its
    // editor, "Set Report Start" on the graph, or the editor after the stop of
    // a stored range is unticked) it stays on the reading before, so File >
    // Save writes a range the file opened again shows.
    void startAloneEndsBeforeTheLastReading_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("way");
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4LcdMu two channels", "q4Mu", "q4Mu HT"})
            for (const char *way : {"start editor", "graph set start", "start editor, stop of the stored range unticked"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(family), QLatin1String(way))))
                    << QString::fromLatin1(family) << QString::fromLatin1(way);
    }
    void startAloneEndsBeforeTheLastReading()
    {
        QFETCH(QString, family);
        QFETCH(QString, way);
        m_wrong.clear();
        Recording r = Family(family);
        const bool stored = way.contains(QLatin1String("stored"));
        if (!stored)
            ClearStoredRange(&r);
        const QString path = m_dir->filePath(QStringLiteral("in.vxl"));
        QVERIFY(WriteFile(path, r.image));
        Open(path);
        const int lastReading = r.samples - 1;
        if (Form()->m_checkBoxReassessmentStop->isChecked()) {
            Form()->m_checkBoxReassessmentStop->setChecked(false);
            m_window->on_m_checkBoxReassessmentStop_clicked();
        }
        ChooseStart(way == QLatin1String("graph set start"), r.start.addSecs(60 * lastReading));
        const QDateTime chosen = r.start.addSecs(60 * (lastReading - 1));
        int s = -1;
        int t = -1;
        Shown().m_driver->StoredReassessmentRange(&s, &t);
        Expect(QStringLiteral("range:"), QStringLiteral("%1..%2").arg(s).arg(t),
               QStringLiteral("%1..0").arg(lastReading - 1));
        Expect(QStringLiteral("start editor:"), Form()->m_dateTimeEditReassessmentStart->dateTime(), chosen);
        m_window->on_m_actionSave_triggered();
        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join('\n')));
        QVERIFY(!SavedPath().isEmpty());
        const QByteArray file = ReadFile(SavedPath());
        Expect(QStringLiteral("saved range flag:"), int(file.at(r.layout.flags) & 1), 1);
        Expect(QStringLiteral("saved first:"), int(U16At(file, r.layout.first)), lastReading - 1);
        Expect(QStringLiteral("saved last:"), int(U16At(file, r.layout.last)), lastReading);
        Open(SavedPath());
        Expect(QStringLiteral("opened again, start:"), Shown().startTime, chosen);
        Expect(QStringLiteral("opened again, samples:"), int(Shown().dataY.first().size()), 2);
        Expect(QStringLiteral("opened again, start box:"), Form()->m_checkBoxReassessmentStart->isChecked(), true);
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
    }

    // A start alone at the last reading, reached on another way than its
    // editor on the whole recording: a graph cut to the data that ends with
    // that reading (the cut kept, ended, or decoded again in the other unit),
    // a plugged-in logger, the stop moved to the last reading so that it
    // unticks itself, several loggers of different lengths selected. Each
    // start stays on the reading before its own logger's last, and File >
    // Save writes a range the file opened again shows. A recording of two
    // readings keeps its start on the first, the whole recording.
    void startAloneAtLastReadingOnEveryWay_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("way");
        const QList<QPair<const char *, int>> families = PluggedFamilies();
        for (const auto &[family, type] : families) {
            QStringList ways{"plugged, start editor", "plugged, graph cut, start editor",
                             "plugged, graph cut, graph set start", "file, graph cut, start editor",
                             "file, graph cut ended, start editor", "plugged, other unit, start editor",
                             "file, stop of the stored range moved to the last reading",
                             "file, several loggers, start editor", "file, several loggers, graph set start",
                             "file, shorter logger shown and back, start editor"};
            // A uTote data file keeps its record count elsewhere.
            if (QLatin1String(family) != QLatin1String("uTote"))
                ways << "file of two readings, start editor" << "file of two readings, graph set start";
            for (const QString &way : std::as_const(ways))
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(family), way)))
                    << QString::fromLatin1(family) << type << way;
        }
    }
    void startAloneAtLastReadingOnEveryWay()
    {
        QFETCH(QString, family);
        QFETCH(int, type);
        QFETCH(QString, way);
        m_wrong.clear();
        Recording r = Family(family);
        auto put16 = [&r](int at, int v) {
            r.image[at] = char(v & 0xFF);
            r.image[at + 1] = char(v >> 8);
        };
        const bool stored = way.contains(QLatin1String("stored"));
        if (!stored) {
            r.image[r.layout.flags] = char(quint8(r.image.at(r.layout.flags)) & ~1);
            put16(r.layout.first, 0);
            put16(r.layout.last, 0);
        }
        const bool two = way.contains(QLatin1String("two readings"));
        const bool several = way.contains(QLatin1String("several"));
        const bool back = way.contains(QLatin1String("shown and back"));
        if (two) {
            put16(64, 2 * r.layout.wordsPerSample);
            r.samples = 2;
        }
        const int last = r.samples - 1;
        auto at = [&r](int sample) { return r.start.addSecs(60 * sample); };
        FakeVolumes volumes;
        if (several || back) {
            // Ten readings in the first, the whole recording in the second,
            // which is the one shown.
            const QString longer = m_dir->filePath(QStringLiteral("long.vxl"));
            const QString shorter = m_dir->filePath(QStringLiteral("short.vxl"));
            QVERIFY(WriteFile(longer, r.image));
            QByteArray image = r.image;
            if (family == QLatin1String("uTote")) {
                QList<int> hundredths;
                for (int i = 0; i < 10; ++i)
                    hundredths << Word(i);
                image = UToteImage::Memory(UToteImage::Internal(hundredths));
            } else {
                image[64] = char(10 * r.layout.wordsPerSample);
                image[65] = 0;
            }
            QVERIFY(WriteFile(shorter, image));
            App()->m_loggers.clear();
            m_window->LoadFile({shorter});
            m_window->LoadFile({longer});
            QCOMPARE(App()->m_loggers.size(), 2);
            m_window->UpdateTree(1);
            QTreeWidget *tree = Form()->m_treeWidgetLogger;
            tree->clearSelection();
            tree->topLevelItem(0)->setSelected(true);
            if (back) {
                QCOMPARE(App()->m_currentLogger, 0);
                tree->clearSelection();
            }
            tree->topLevelItem(1)->setSelected(true);
            QCOMPARE(App()->m_selectedLoggers.size(), back ? 1 : 2);
            QCOMPARE(App()->m_currentLogger, 1);
            m_window->RefreshPlot(&App()->m_selectedLoggers, true);
        } else {
            ShowRecording(&volumes, type, r, way.startsWith(QLatin1String("plugged")));
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(int(Shown().dataY.first().size()), stored ? r.last - r.first + 1 : r.samples);
        if (way.contains(QLatin1String("graph cut"))) {
            Form()->m_widgetGraph->xAxis->setRange(double(at(last - 3).toSecsSinceEpoch()) - 5,
                                                   double(at(last).toSecsSinceEpoch()) + 5);
            m_window->SetGraphRange2Data(true);
            m_window->UpdateControls();
        }
        if (way.contains(QLatin1String("other unit"))) {
            App()->m_settings.modeCelsius = false;
            m_window->DecodeAllRecords();
            m_window->RefreshPlot(&App()->m_selectedLoggers, true);
            m_window->UpdateControls();
        }
        if (stored) {
            // The stop moved to the last reading unticks itself.
            Form()->m_dateTimeEditReassessmentStop->setDateTime(at(last));
            Expect(QStringLiteral("stop box:"), Form()->m_checkBoxReassessmentStop->isChecked(), false);
        }
        ChooseStart(way.endsWith(QLatin1String("graph set start")), at(last));
        if (way.contains(QLatin1String("cut ended"))) {
            m_window->SetGraphRange2Data(false);
            m_window->UpdateControls();
        }
        // Two readings: the start stays on the first, which is no start.
        const int chosen = last - 1;
        int s = -1;
        int t = -1;
        if (several) {
            for (const auto &[index, wanted] : {std::pair{0, 8}, std::pair{1, chosen}}) {
                App()->m_loggers[index].m_driver->StoredReassessmentRange(&s, &t);
                Expect(QStringLiteral("logger %1 range:").arg(index), QStringLiteral("%1..%2").arg(s).arg(t),
                       QStringLiteral("%1..0").arg(wanted));
            }
        }
        Shown().m_driver->StoredReassessmentRange(&s, &t);
        Expect(QStringLiteral("range:"), QStringLiteral("%1..%2").arg(s).arg(t), QStringLiteral("%1..0").arg(chosen));
        Expect(QStringLiteral("start editor:"), Form()->m_dateTimeEditReassessmentStart->dateTime(), at(chosen));
        m_window->on_m_actionSave_triggered();
        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join('\n')));
        QVERIFY(!SavedPath().isEmpty());
        const QByteArray file = ReadFile(SavedPath());
        if (!two) {
            Expect(QStringLiteral("saved range flag:"), int(file.at(r.layout.flags) & 1), 1);
            Expect(QStringLiteral("saved range:"),
                   QStringLiteral("%1..%2").arg(U16At(file, r.layout.first)).arg(U16At(file, r.layout.last)),
                   QStringLiteral("%1..%2").arg(chosen).arg(last));
        }
        Open(SavedPath());
        Expect(QStringLiteral("opened again, start:"), Shown().startTime, at(chosen));
        Expect(QStringLiteral("opened again, samples:"), int(Shown().dataY.first().size()), 2);
        Expect(QStringLiteral("opened again, start box:"), Form()->m_checkBoxReassessmentStart->isChecked(), !two);
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
    }

    // A range stored on a logger or in a data file that starts at the
    // recording's last record, with that record or none as its stop, holds no
    // reading after its start: the recording is shown whole with both boxes
    // unticked, as File > Save writes it and the file opened again shows it.
    void storedStartAtTheLastRecord_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<bool>("stop");  // the last record as the stop, else none
        const QList<QPair<const char *, int>> families = PluggedFamilies();
        for (const auto &[family, type] : families)
            for (bool plugged : {true, false})
                for (bool stop : {true, false})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(QLatin1String(family), QLatin1String(plugged ? "plugged" : "file"),
                                                      QLatin1String(stop ? "stop at the last" : "no stop"))))
                        << QString::fromLatin1(family) << type << plugged << stop;
    }
    void storedStartAtTheLastRecord()
    {
        QFETCH(QString, family);
        QFETCH(int, type);
        QFETCH(bool, plugged);
        QFETCH(bool, stop);
        m_wrong.clear();
        Recording r = Family(family);
        const int last = r.samples - 1;
        for (const auto &[at, value] : {std::pair{r.layout.first, last}, std::pair{r.layout.last, stop ? last : 0}}) {
            r.image[at] = char(value & 0xFF);
            r.image[at + 1] = char(value >> 8);
        }
        FakeVolumes volumes;
        ShowRecording(&volumes, type, r, plugged);
        if (QTest::currentTestFailed())
            return;
        auto check = [&](const QString &when) {
            Expect(when + QStringLiteral(" start:"), Shown().startTime, r.start);
            Expect(when + QStringLiteral(" samples:"), int(Shown().dataY.first().size()), r.samples);
            Expect(when + QStringLiteral(" start box:"), Form()->m_checkBoxReassessmentStart->isChecked(), false);
            Expect(when + QStringLiteral(" stop box:"), Form()->m_checkBoxReassessmentStop->isChecked(), false);
        };
        check(QStringLiteral("shown"));
        m_window->on_m_actionSave_triggered();
        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join('\n')));
        const QByteArray file = ReadFile(SavedPath());
        QVERIFY(file.size() > 512);
        Expect(QStringLiteral("saved range:"),
               QStringLiteral("%1..%2").arg(U16At(file, r.layout.first)).arg(U16At(file, r.layout.last)),
               QStringLiteral("0..0"));
        Open(SavedPath());
        check(QStringLiteral("opened again"));
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
    }

    // A recording shown from its stored range, the range then moved on the tab
    // but not yet applied: decoding it again (the other temperature unit, the
    // graph's range to the data and back) still shows the readings of the
    // range it was cut to, each at its own time.
    void editedRangeNotAppliedByDecoding_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("units");  // the unit changed and back, else the graph's range to data and back
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4LcdMu two channels", "q4Mu", "q4Mu humidity"})
            for (bool units : {true, false})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(family),
                                                                      QLatin1String(units ? "units" : "range to data"))))
                    << QString::fromLatin1(family) << units;
    }
    void editedRangeNotAppliedByDecoding()
    {
        QFETCH(QString, family);
        QFETCH(bool, units);
        const Recording r = Family(family);
        const QString path = m_dir->filePath(QStringLiteral("in.vxl"));
        QVERIFY(WriteFile(path, r.image));
        Open(path);
        Form()->m_dateTimeEditReassessmentStart->setDateTime(r.start.addSecs(60 * (r.first + 2)));
        if (units) {
            App()->m_settings.modeCelsius = false;
            m_window->DecodeAllRecords();
            App()->m_settings.modeCelsius = true;
            m_window->DecodeAllRecords();
        } else {
            m_window->on_resetZoom();
            m_window->SetGraphRange2Data(true);
            m_window->SetGraphRange2Data(false);
        }
        const loggerStruct &logger = Shown();
        const int samples = r.last - r.first + 1;
        QCOMPARE(logger.dataY.first(), r.celsius.mid(r.first, samples));
        QCOMPARE(logger.startTime, r.start.addSecs(60 * r.first));
        QCOMPARE(logger.dataX.first().value(0), double(r.start.addSecs(60 * r.first).toSecsSinceEpoch()));
    }

    // A recording already saved, its range edited on the tab, in the
    // reassessment view, or its graph's range set to the data: the save
    // ("Save", "Save and Update Data", "Apply to All", a text added to the
    // graph) writes the same recording, with the range it now has, over the
    // file it saved or was opened from.
    void anEditedRangeIsSavedOverItsOwnFile_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("edit");  // "first", "last", "to data", "view, first", "text"
        QTest::addColumn<bool>("update");   // "Save and Update Data" (or "Apply to All") instead of Save
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4LcdMu wrapped", "q4Mu", "q4Mu HT"}) {
            const QString name = QString::fromLatin1(family);
            for (bool update : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, range from the first sample, %2")
                                             .arg(name, QLatin1String(update ? "update" : "save"))))
                    << name << "first" << update;
            QTest::newRow(qPrintable(QStringLiteral("%1, graph's range to data, save").arg(name)))
                << name << "to data" << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, graph's range to data, update").arg(name)))
                << name << "to data" << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, range to the last sample, save").arg(name)))
                << name << "last" << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, reassessment view, range from the first sample, apply to all")
                                         .arg(name)))
                << name << "view, first" << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, range from the first sample, text added to the graph").arg(name)))
                << name << "text" << false;
        }
    }
    void anEditedRangeIsSavedOverItsOwnFile()
    {
        QFETCH(QString, family);
        QFETCH(QString, edit);
        QFETCH(bool, update);
        const Recording r = Family(family);
        const QString path = m_dir->filePath(QStringLiteral("in.vxl"));
        QVERIFY(WriteFile(path, r.image));
        Open(path);
        // The text goes into the file the recording was opened from.
        const bool text = edit == QLatin1String("text");
        if (!text)
            m_window->on_m_actionSave_triggered();
        const QString saved = text ? path : SavedPath();
        QVERIFY(!saved.isEmpty());
        QCOMPARE(int(U16At(ReadFile(saved), r.layout.first)), r.first);
        TestKit::Prompts().Clear();
        if (edit == QLatin1String("to data")) {
            m_window->on_resetZoom();
            m_window->SetGraphRange2Data(true);
        } else if (edit == QLatin1String("last")) {
            Form()->m_checkBoxReassessmentStop->setChecked(false);
            m_window->on_m_checkBoxReassessmentStop_clicked();
        } else {
            if (edit == QLatin1String("view, first")) {
                Form()->m_actionReassessment->setChecked(true);
                m_window->on_m_actionReassessment_triggered();
            }
            Form()->m_checkBoxReassessmentStart->setChecked(false);
            m_window->on_m_checkBoxReassessmentStart_clicked();
        }
        if (text) {
            Form()->m_lineEditAddEditText2Graph->setText(QStringLiteral("Door opened"));
            m_window->on_m_pushButtonAddEditText2Graph_clicked();
        } else if (edit == QLatin1String("view, first")) {
            m_window->on_m_pushButtonReassessmentApplyToAll_clicked();
        } else if (update) {
            m_window->on_m_pushButtonReassessmentUpdateData_clicked();
        } else {
            m_window->on_m_actionSave_triggered();
        }
        QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join('\n')));
        if (!text)
            QCOMPARE(SavedPath(), saved);
        QVERIFY2(m_window->statusBar()->currentMessage().startsWith(QLatin1String("Saved:")),
                 qPrintable(m_window->statusBar()->currentMessage()));
        const QByteArray file = ReadFile(saved);
        QCOMPARE(int(U16At(file, 64)), r.samples * r.layout.wordsPerSample);
        QCOMPARE(file.mid(48, 8).toHex(), r.image.mid(48, 8).toHex());
        const bool fromFirst = edit != QLatin1String("to data") && edit != QLatin1String("last");
        QCOMPARE(int(U16At(file, r.layout.first)), fromFirst ? 0 : r.first);
        // A stop unticked runs the range to the end of the recording, which the
        // file stores as its last record.
        QCOMPARE(int(U16At(file, r.layout.last)), edit == QLatin1String("last") ? r.samples - 1 : r.last);
    }

    // A q4Lcd recording from 01:50 on the morning the clocks go back in
    // Europe/Berlin (the tests' zone): its readings up to 02:09, the stored
    // stop at 02:04. Minutes typed over the stop ("7", then Enter) select the
    // reading stamped 02:07 in any computer's zone, instead of one an hour
    // later beyond the last reading, which would drop the stop.
    void stopTypedInTheRepeatedHour()
    {
        m_wrong.clear();
        Recording r = Family(QStringLiteral("q4Lcd"));
        r.start = QDateTime(QDate(2026, 10, 25), QTime(1, 50), Qt::UTC);
        r.image.replace(48, 8, Q4LcdImage::ClockBytes(2026, 10, 25, 1, 50, 0, 7));
        r.image.replace(56, 8, Q4LcdImage::ClockBytes(2026, 10, 25, 2, 9, 0, 7));
        const QString path = m_dir->filePath(QStringLiteral("in.vxl"));
        QVERIFY(WriteFile(path, r.image));
        Open(path);
        auto at = [&r](int record) { return r.start.addSecs(60 * record); };
        QDateTimeEdit *stop = Form()->m_dateTimeEditReassessmentStop;
        QCOMPARE(stop->dateTime(), at(r.last));
        QCOMPARE(stop->text(), QStringLiteral("25/10/2026 02:04:00"));
        stop->setFocus();
        stop->setSelectedSection(QDateTimeEdit::MinuteSection);
        QTest::keyClick(stop, Qt::Key_7);
        QTest::keyClick(stop, Qt::Key_Enter);
        int s = -1;
        int t = -1;
        Shown().m_driver->StoredReassessmentRange(&s, &t);
        Expect(QStringLiteral("range:"), QStringLiteral("%1..%2").arg(s).arg(t), QStringLiteral("%1..17").arg(r.first));
        Expect(QStringLiteral("stop box:"), Form()->m_checkBoxReassessmentStop->isChecked(), true);
        Expect(QStringLiteral("stop editor:"), stop->dateTime(), at(17));
        Expect(QStringLiteral("stop shown:"), stop->text(), QStringLiteral("25/10/2026 02:07:00"));
        m_window->on_m_actionSave_triggered();
        const QByteArray file = ReadFile(SavedPath());
        Expect(QStringLiteral("saved last:"), int(U16At(file, r.layout.last)), 17);
        QVERIFY2(m_wrong.isEmpty(), qPrintable(m_wrong.join(QStringLiteral("\n   "))));
    }
};

VEXLO_TEST_MAIN(TestReassessmentRange)
#include "tst_reassessmentrange.moc"
