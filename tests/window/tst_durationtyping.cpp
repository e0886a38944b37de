// Durations typed on the configuration tab as a user types them: a click into a
// section of a duration editor, digits, the next section, and the Configure
// button; the header the logger then holds carries what was typed. Every
// duration editor a family's tab offers, for each family that is configured:
// alarm delays and totals of each channel, sampling interval, start delay,
// recording duration and start-on-temperature delay. Offsets are the headers'
// documented byte positions: interval 12 (seconds, 60 in every image), start
// delay 16 (seconds), stop delay 20 (samples of all channels), start-on-
// temperature delay 44 (minutes); the delays of the first channel's HH to LL
// levels at 94-100 and their totals at 102-108 (samples), the humidity
// channel's at 538/546 (q4LcdMu) and 174/182 (q4Mu).
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "familyconfigure.h"
#include "../loggers/q4lcdmuimage.h"
#include "../reports/pdfcheck.h"
#include "../loggers/q4muimage.h"
#include "../loggers/utoteimage.h"
#include "../loggers/utotetemplate.h"
#include "../ui/sectionclick.h"

#include "loggers/common/headerencode.h"
#include "loggers/common/loggerclock.h"
#include "ui/cdurationedit.h"

#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTabWidget>

using namespace WindowFixture;
using namespace FamilyConfigure;

namespace {

using Section = QDateTimeEdit::Section;

struct FamilyRow {
    Family family;
    QString secondPage;   // the page word of the second channel's alarm editors, empty: none
    int secondDelaysAt = 0;
    int channels = 1;
};

FamilyRow RowOf(const QString &name)
{
    auto noClock = [](const QDateTime &) { return QByteArray(); };
    if (name == QLatin1String("q4Lcd"))
        return {{name, QStringLiteral("LOG00001.VXL"), QStringLiteral("XQ8A0001"), ConfigureBench::MemoryImage(), 512,
                 q4LcdHeader::pdfSize, SaveWith<Cq4Lcd>(Q4LcdImage::Load), noClock},
                QString(), 0, 1};
    if (name == QLatin1String("uTote"))
        return {{name, QStringLiteral("LOG.VXL"), QStringLiteral("UT123456"),
                 UToteImage::Memory(UToteImage::Internal({2000, 2010})), 796, 440, SaveWith<CuTote>(UToteImage::Load),
                 noClock},
                QString(), 0, 1};
    if (name == QLatin1String("q4LcdMu"))
        return {{name, QStringLiteral("XJ9A1234.VXL"), QStringLiteral("XJ9A1234"), Q4LcdMuImage::HumidityHeader({}),
                 1024, 160, SaveWith<Cq4LcdMu>(Q4LcdMuImage::Load), noClock},
                QStringLiteral("Hum"), 538, 2};
    return {{name, QStringLiteral("LOG00001.VXL"), QStringLiteral("4M123456"),
             Q4MuImage::Header({}, Q4MuImage::TwoChannels, "q4MuH"), 784, 240, SaveWith<Cq4Mu>(Q4MuImage::Load),
             noClock},
            QStringLiteral("Hum"), 174, 2};
}

const char *const kLevels[] = {"HH", "H", "L", "LL"};

// One click into a section and the digits typed there.
struct Typing {
    Section section;
    QString keys;
};

// One editor of a row: what is typed, the seconds it then holds, and where the
// header keeps it in which unit.
struct Entry {
    QString editor;
    QList<Typing> typing;
    int seconds;
    int at;
    int bytes;    // 2 or 4
    int written;  // the header's number
};

// The alarm editors of one page: each gets 3 days (a lone digit), 2 hours (a
// lone digit, left by a click) and 10 + its index minutes (two digits), 4450 +
// index samples of 60 s; the delays first, then the totals.
QList<Entry> AlarmEntries(const QString &page, int delaysAt)
{
    QList<Entry> entries;
    for (int e = 0; e < 8; ++e) {
        const QString kind = e < 4 ? QStringLiteral("Delay") : QStringLiteral("Total");
        const QString name = QStringLiteral("m_timeEditConfAlarm%1%2%3").arg(kind, page, QLatin1String(kLevels[e % 4]));
        const int seconds = 3 * 86400 + 2 * 3600 + (10 + e) * 60;
        entries << Entry{name,
                         {{QDateTimeEdit::YearSection, QStringLiteral("3")},
                          {QDateTimeEdit::HourSection, QStringLiteral("2")},
                          {QDateTimeEdit::MinuteSection, QStringLiteral("1%1").arg(e)}},
                         seconds,
                         delaysAt + 2 * e,
                         2,
                         seconds / 60};
    }
    return entries;
}

// Start delay 2 d 05 h 30 min; recording duration 2 d 06 h (its day field is
// the three-digit one: "2" is two days); start-on-temperature delay 1 h 45 min.
QList<Entry> TimingEntries(int channels)
{
    const int startDelay = 2 * 86400 + 5 * 3600 + 30 * 60;
    const int duration = 2 * 86400 + 6 * 3600;
    return {{QStringLiteral("m_dateTimeEditConfStartDelay"),
             {{QDateTimeEdit::YearSection, QStringLiteral("2")},
              {QDateTimeEdit::HourSection, QStringLiteral("05")},
              {QDateTimeEdit::MinuteSection, QStringLiteral("30")}},
             startDelay, 16, 4, startDelay},
            {QStringLiteral("m_dateTimeEditConfStopDelay"),
             {{QDateTimeEdit::MSecSection, QStringLiteral("2")}, {QDateTimeEdit::HourSection, QStringLiteral("06")}},
             duration, 20, 4, channels * duration / 60},
            {QStringLiteral("m_dateTimeEditConfStartTempDelay"),
             {{QDateTimeEdit::HourSection, QStringLiteral("01")}, {QDateTimeEdit::MinuteSection, QStringLiteral("45")}},
             105 * 60, 44, 2, 105}};
}

// The sampling interval: 2 min 30 s. Its first digit typed, "0", makes it
// zero for a moment, which the tab turns into its shortest.
QList<Entry> IntervalEntries()
{
    return {{QStringLiteral("m_dateTimeEditConfInterval"),
             {{QDateTimeEdit::MinuteSection, QStringLiteral("02")},
              {QDateTimeEdit::SecondSection, QStringLiteral("30")}},
             150, 12, 4, 150}};
}

QList<Entry> EntriesOf(const QString &family, const QString &group)
{
    const FamilyRow row = RowOf(family);
    if (group == QLatin1String("first channel's alarms"))
        return AlarmEntries(QStringLiteral("IntTemp"), 94);
    if (group == QLatin1String("second channel's alarms"))
        return AlarmEntries(row.secondPage, row.secondDelaysAt);
    if (group == QLatin1String("timing"))
        return TimingEntries(row.channels);
    return IntervalEntries();
}

QStringList GroupsOf(const QString &family)
{
    QStringList groups{QStringLiteral("first channel's alarms")};
    if (!RowOf(family).secondPage.isEmpty())
        groups << QStringLiteral("second channel's alarms");
    return groups << QStringLiteral("timing") << QStringLiteral("interval");
}

QString SectionName(Section section)
{
    switch (section) {
    case QDateTimeEdit::YearSection:
        return QStringLiteral("days");
    case QDateTimeEdit::MSecSection:
        return QStringLiteral("days (three digits)");
    case QDateTimeEdit::HourSection:
        return QStringLiteral("hours");
    case QDateTimeEdit::MinuteSection:
        return QStringLiteral("minutes");
    default:
        return QStringLiteral("seconds");
    }
}

quint32 Number(const QByteArray &header, int at, int bytes)
{
    return bytes == 2 ? quint32(U16(header, at)) : U32(header, at);
}

}  // namespace

class TestDurationTyping : public QObject, private FamilyWindow
{
    Q_OBJECT

public:
    TestDurationTyping() : FamilyWindow(RowOf(QStringLiteral("q4Lcd")).family) {}

private:
    // The family's logger plugged, the window shown on the configuration tab
    // with every alarm level and the start on temperature ticked, so that every
    // duration editor the family's tab offers is open to typing.
    void PlugAndShow(const QString &family, quint32 interval = 0, const QList<QPair<int, quint16>> &words = {})
    {
        QByteArray image = RowOf(family).family.image;
        if (interval != 0)
            for (int k = 0; k < 4; ++k)
                image[12 + k] = char((interval >> (8 * k)) & 0xFF);
        for (const auto &word : words) {
            image[word.first] = char(word.second & 0xFF);
            image[word.first + 1] = char(word.second >> 8);
        }
        PlugAndShowImage(family, image);
    }
    // The same with the family's logger holding image.
    void PlugAndShowImage(const QString &family, const QByteArray &image)
    {
        m_family = RowOf(family).family;
        m_family.image = image;
        Init();
        PlugToConfigure(m_family.image);
        if (QTest::currentTestFailed())
            return;
        if (family == QLatin1String("uTote")) {
            // The uTote draws its template with the uTote's marks.
            SetLoggerTemplateBuilder([](loggerStruct *logger, QByteArray *pdf, QString *) {
                UToteTemplate::SetSnippets(logger->m_uTote);
                *pdf = UToteTemplate::Template{}.Build();
                return true;
            });
        }
        m_window->resize(1366, 768);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        Ui()->m_tabWidget->setCurrentWidget(Ui()->m_configure);
        // High before extra high, which needs it.
        for (const char *group : {"IT", "IH", "ET"})
            for (const char *level : {"H", "HH", "L", "LL"}) {
                auto *box = m_window->findChild<QCheckBox *>(QStringLiteral("m_checkBoxConfAlarm_%1_%2").arg(
                    QLatin1String(group), QLatin1String(level)));
                if (box && !box->isChecked() && PageEnabled(box))
                    box->click();
            }
        if (!Ui()->m_checkBoxConfStartTemp->isChecked())
            Ui()->m_checkBoxConfStartTemp->click();
        // The window's request timer refreshes the controls the boxes open.
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
    }

    // Whether the alarm page holding widget is one the family's tab offers.
    bool PageEnabled(QWidget *widget) const
    {
        QTabWidget *pages = Ui()->m_tabWidgetAlarm;
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(widget))
                return pages->isTabEnabled(i);
        return true;
    }

    // Brings editor into view: its alarm page current, the page scrolled to it.
    void Reveal(QWidget *editor)
    {
        QTabWidget *pages = Ui()->m_tabWidgetAlarm;
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(editor))
                pages->setCurrentIndex(i);
        for (QWidget *up = editor->parentWidget(); up; up = up->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(up))
                area->ensureWidgetVisible(editor);
        QCoreApplication::processEvents();
    }

    // Each section clicked and its digits typed into the widget with the focus,
    // or committed by an input method in full-width mode (the wide forms).
    void Type(const Entry &entry, bool wide = false)
    {
        auto *editor = m_window->findChild<QDateTimeEdit *>(entry.editor);
        QVERIFY2(editor && editor->isEnabled(), qPrintable(entry.editor));
        Reveal(editor);
        QVERIFY2(editor->isVisible(), qPrintable(entry.editor));
        for (const Typing &typing : entry.typing) {
            SectionClick::Into(editor, typing.section);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(QApplication::focusWidget(), editor);
            if (wide) {
                QString committed;
                for (const QChar c : typing.keys)
                    committed += c.isDigit() ? QChar(0xFF10 + c.digitValue()) : c;
                QInputMethodEvent composed;
                composed.setCommitString(committed);
                QCoreApplication::sendEvent(QApplication::focusWidget(), &composed);
            } else {
                QTest::keyClicks(QApplication::focusWidget(), typing.keys);
            }
        }
        // The recording duration keeps its days in the millisecond field.
        const bool recording = editor->displayFormat().startsWith(QLatin1String("zzz"));
        const qint64 seconds = recording ? HeaderEncode::StopDelaySeconds(editor->dateTime())
                                         : LoggerClock::DateTimeControl2Sec(editor->dateTime());
        QVERIFY2(seconds == entry.seconds, qPrintable(QStringLiteral("%1 shows %2").arg(entry.editor, editor->text())));
    }

    // The family's rows reach every duration editor its tab offers and each
    // kind of section: days, hours, minutes, seconds and the three-digit days
    // of the recording duration.
    void CheckEveryEditorIsTyped(const QString &family)
    {
        QStringList offered;
        for (CDurationEdit *editor : Ui()->m_configure->findChildren<CDurationEdit *>())
            if (editor->isEnabled() && PageEnabled(editor))
                offered << editor->objectName();
        QStringList typed;
        QSet<QString> sections;
        for (const QString &group : GroupsOf(family))
            for (const Entry &entry : EntriesOf(family, group)) {
                typed << entry.editor;
                for (const Typing &typing : entry.typing)
                    sections << SectionName(typing.section);
            }
        offered.sort();
        typed.sort();
        QCOMPARE(typed, offered);
        QCOMPARE(sections.size(), 5);
    }

    // The alarm editors the family's tab offers, and the start delay.
    QList<QDateTimeEdit *> LongEditors() const
    {
        QList<QDateTimeEdit *> editors;
        for (CDurationEdit *editor : Ui()->m_configure->findChildren<CDurationEdit *>())
            if (editor->isEnabled() && PageEnabled(editor)
                && (editor->objectName().startsWith(QLatin1String("m_timeEditConfAlarm"))
                    || editor == Ui()->m_dateTimeEditConfStartDelay))
                editors << editor;
        return editors;
    }

    // seconds typed into editor as a user types them: a click into each
    // section and its digits, then Enter.
    void TypeDuration(QDateTimeEdit *editor, qint64 seconds)
    {
        Reveal(editor);
        const qint64 rest = seconds % 86400;
        const QList<Typing> typing{{QDateTimeEdit::YearSection, QString::number(seconds / 86400)},
                                   {QDateTimeEdit::HourSection, QString::asprintf("%02d", int(rest / 3600))},
                                   {QDateTimeEdit::MinuteSection, QString::asprintf("%02d", int(rest / 60 % 60))},
                                   {QDateTimeEdit::SecondSection, QString::asprintf("%02d", int(rest % 60))}};
        for (const Typing &t : typing) {
            if (t.section == QDateTimeEdit::SecondSection && !editor->displayFormat().contains(QLatin1Char('s')))
                continue;
            SectionClick::Into(editor, t.section);
            if (QTest::currentTestFailed())
                return;
            QTest::keyClicks(QApplication::focusWidget(), t.keys);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    }

    // The data files in the home folder.
    QStringList DataFiles() const
    {
        QStringList files;
        QDirIterator it(App()->GetHomePath(), {QStringLiteral("*.vxl")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }
    // The header of the data file File > Save wrote (empty: none); the
    // earlier rows' files are removed before the Save.
    // File > Save with its message answered, the earlier rows' data files
    // removed first.
    void SaveByMenu()
    {
        TestKit::Prompts().AnswerMessage(Prompter::Ok);
        for (const QString &path : DataFiles())
            QVERIFY(QFile::remove(path));
        Ui()->m_actionSave->trigger();
    }
    QByteArray SavedHeader() const
    {
        for (const QString &path : DataFiles()) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.read(m_family.headerSize) : QByteArray();
        }
        return QByteArray();
    }

private slots:
    void cleanup() { Cleanup(); }

    // Every duration editor of a family's tab, typed section by section, then
    // Configure: the logger's header holds the typed durations.
    void typedDurationsAreConfigured_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("wide");
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"})
            for (const QString &group : GroupsOf(QString::fromLatin1(family)))
                QTest::addRow("%s, %s", family, qPrintable(group)) << QString::fromLatin1(family) << group << false;
        for (const char *family : {"q4Lcd", "q4Mu"})
            for (const QString &group : GroupsOf(QString::fromLatin1(family)))
                QTest::addRow("%s, %s, full-width input method", family, qPrintable(group))
                    << QString::fromLatin1(family) << group << true;
    }
    void typedDurationsAreConfigured()
    {
        QFETCH(QString, family);
        QFETCH(QString, group);
        QFETCH(bool, wide);
        PlugAndShow(family);
        if (QTest::currentTestFailed())
            return;
        if (group == GroupsOf(family).first())
            CheckEveryEditorIsTyped(family);
        const QList<Entry> entries = EntriesOf(family, group);
        for (const Entry &entry : entries) {
            Type(entry, wide);
            if (QTest::currentTestFailed())
                return;
        }
        QTest::mouseClick(Ui()->m_pushButtonConfigureLogger, Qt::LeftButton);
        QVERIFY2(FailureText().isEmpty(), qPrintable(FailureText()));
        QCOMPARE(m_window->m_progressBar->format(),
                 QStringLiteral("Ready, please disconnect logger: ") + Record().reportSerialNumber);
        const QByteArray header = m_volume->Read(m_family.memory).left(m_family.headerSize);
        for (const Entry &entry : entries)
            QVERIFY2(Number(header, entry.at, entry.bytes) == quint32(entry.written),
                     qPrintable(QStringLiteral("%1 at %2: %3, typed %4").arg(entry.editor).arg(entry.at)
                                    .arg(Number(header, entry.at, entry.bytes)).arg(entry.written)));
    }

    // A duration pasted whole (Ctrl+V over the selected text), in the narrow
    // or the wide forms: the editor holds the duration pasted, never the one
    // it held before.
    void pastedDurationIsTaken_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("wide");
        for (const char *editor : {"m_dateTimeEditConfInterval", "m_dateTimeEditConfStartDelay"})
            for (const bool wide : {false, true})
                QTest::addRow("%s, %s", editor, wide ? "wide forms" : "narrow forms")
                    << QString::fromLatin1(editor) << wide;
    }
    void pastedDurationIsTaken()
    {
        QFETCH(QString, editor);
        QFETCH(bool, wide);
        PlugAndShow(QStringLiteral("q4Lcd"));
        if (QTest::currentTestFailed())
            return;
        auto *box = m_window->findChild<QDateTimeEdit *>(editor);
        QVERIFY2(box && box->isEnabled(), qPrintable(editor));
        Reveal(box);
        const QDateTime held = box->dateTime();
        QDateTime wanted = held;
        wanted.setTime(QTime(1, 7));
        QVERIFY(wanted != held);
        // The text the editor shows for the duration wanted.
        box->setDateTime(wanted);
        QString text = box->text();
        box->setDateTime(held);
        if (wide)
            for (QChar &c : text)
                if (c.isDigit())
                    c = QChar(0xFF10 + c.digitValue());
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY2(box->dateTime() == wanted, qPrintable(box->text()));
    }

    // Every alarm editor and the start delay of a family's tab, at a sampling
    // rate of 1 s, 60 s, 600 s and one day (the longest the tab takes), typed
    // with durations of 0, 99, 100 and 138 days, the longest a 16-bit count
    // of samples keeps and one sample more: the editor shows every day it
    // holds, and File > Save and Configure write what it shows, or both
    // refuse with a message and write nothing.
    void longDurationsShownSavedConfigured_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<quint32>("interval");
        QTest::addColumn<qint64>("seconds");
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"})
            for (const quint32 interval : {1u, 60u, 600u, 86400u}) {
                const QList<QPair<const char *, qint64>> values{
                    {"0", 0},
                    {"99 d", 99 * 86400},
                    {"100 d", 100 * 86400},
                    {"138 d", 138 * 86400},
                    {"largest", 65535 * qint64(interval)},
                    {"one past", 65536 * qint64(interval)}};
                for (const auto &value : values)
                    QTest::addRow("%s, %u s, %s", family, interval, value.first)
                        << QString::fromLatin1(family) << interval << value.second;
            }
    }
    void longDurationsShownSavedConfigured()
    {
        QFETCH(QString, family);
        QFETCH(quint32, interval);
        QFETCH(qint64, seconds);
        PlugAndShow(family, interval);
        if (QTest::currentTestFailed())
            return;
        const qint64 longest = 65535 * qint64(interval);
        const QList<QDateTimeEdit *> editors = LongEditors();
        QVERIFY(editors.size() >= 9);
        for (QDateTimeEdit *editor : editors) {
            TypeDuration(editor, seconds);
            if (QTest::currentTestFailed())
                return;
        }
        // What each editor shows is every day it holds, and is what was typed
        // unless its day field has fewer digits than the number typed.
        bool over = false;
        QStringList shown;
        for (QDateTimeEdit *editor : editors) {
            const qint64 held = LoggerClock::DateTimeControl2Sec(editor->dateTime());
            const bool fourDigits = editor->displayFormat().contains(QLatin1String("yyyy'd'"));
            QCOMPARE(editor->sectionText(QDateTimeEdit::YearSection).toLongLong(), held / 86400);
            const bool startDelay = editor == Ui()->m_dateTimeEditConfStartDelay;
            // A level with a zero delay and a zero total gets a total of one sample.
            const bool total = editor->objectName().contains(QLatin1String("Total"));
            const qint64 expected = seconds == 0 && total ? qint64(interval) : seconds;
            if (seconds / 86400 < (fourDigits ? 10000 : 100)) {
                if (startDelay)  // hh'h'mm'm': no seconds to type
                    QCOMPARE(held / 60, expected / 60);
                else if (seconds == 0 && interval == 1)  // zero rounds up to one sample at 1 s
                    QVERIFY2(held == 0 || held == 1, qPrintable(editor->text()));
                else
                    QCOMPARE(held, expected);
            }
            if (!startDelay && held > longest)
                over = true;
            shown << editor->text();
        }
        const QByteArray plugged = m_volume->Read(m_family.memory);
        SaveByMenu();
        if (QTest::currentTestFailed())
            return;
        const QByteArray saved = SavedHeader();
        QTest::mouseClick(Ui()->m_pushButtonConfigureLogger, Qt::LeftButton);
        const QByteArray configured = m_volume->Read(m_family.memory).left(m_family.headerSize);
        QString outcome;
        if (over) {
            QVERIFY2(FailureText().contains(QLatin1String("longer than the logger keeps")), qPrintable(FailureText()));
            QVERIFY2(saved.isEmpty(), "a data file was saved");
            QCOMPARE(m_volume->Read(m_family.memory), plugged);
            outcome = QStringLiteral("refused: ") + FailureText();
        } else {
            QVERIFY2(FailureText().isEmpty(), qPrintable(FailureText()));
            QCOMPARE(saved.size(), m_family.headerSize);
            const FamilyRow row = RowOf(family);
            QList<QPair<QString, int>> fields;
            for (int e = 0; e < 8; ++e) {
                fields << qMakePair(QStringLiteral("m_timeEditConfAlarm%1IntTemp%2")
                                        .arg(e < 4 ? QStringLiteral("Delay") : QStringLiteral("Total"),
                                             QLatin1String(kLevels[e % 4])),
                                    94 + 2 * e);
                if (!row.secondPage.isEmpty())
                    fields << qMakePair(QStringLiteral("m_timeEditConfAlarm%1%2%3")
                                            .arg(e < 4 ? QStringLiteral("Delay") : QStringLiteral("Total"),
                                                 row.secondPage, QLatin1String(kLevels[e % 4])),
                                        row.secondDelaysAt + 2 * e);
            }
            for (const auto &field : fields) {
                auto *editor = m_window->findChild<QDateTimeEdit *>(field.first);
                const qint64 count = LoggerClock::DateTimeControl2Sec(editor->dateTime()) / interval;
                QVERIFY2(U16(saved, field.second) == count && U16(configured, field.second) == count,
                         qPrintable(QStringLiteral("%1: shows %2, saved %3, configured %4")
                                        .arg(field.first, editor->text())
                                        .arg(U16(saved, field.second))
                                        .arg(U16(configured, field.second))));
            }
            const qint64 startDelay = LoggerClock::DateTimeControl2Sec(Ui()->m_dateTimeEditConfStartDelay->dateTime());
            QCOMPARE(qint64(U32(saved, 16)), startDelay);
            QCOMPARE(qint64(U32(configured, 16)), startDelay);
            outcome = QStringLiteral("saved = configured = %1 samples each; start delay %2 s")
                          .arg(U16(saved, 94))
                          .arg(startDelay);
        }
        shown.removeDuplicates();
        qInfo().noquote() << QStringLiteral("TABLE | %1 | %2 s | typed %3 | shown %4 | %5")
                                 .arg(family)
                                 .arg(interval)
                                 .arg(AppHelpers::DurationText(seconds), shown.join(QLatin1String(" / ")), outcome);
    }

    // A stored recording duration of 999, 1000, 1250, 2730 and 24,856 days
    // and of an erased word (0xFFFFFFFF samples), at a one-day interval: the
    // editor shows its three day digits, a longer duration as its whole text,
    // never another one; File > Save and Configure keep the stored word while
    // the editor is untouched, and a day typed over the text is what both write.
    void recordingDurationShown_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<quint32>("samples");
        QTest::addColumn<QString>("typed");
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"}) {
            for (const quint32 days : {999u, 1000u, 1250u, 2730u, 24856u})
                QTest::addRow("%s, %u days", family, days) << QString::fromLatin1(family) << days << QString();
            QTest::addRow("%s, erased word", family) << QString::fromLatin1(family) << 0xFFFFFFFFu << QString();
            QTest::addRow("%s, 1250 days, 5 typed", family) << QString::fromLatin1(family) << 1250u
                                                           << QStringLiteral("5");
        }
    }
    void recordingDurationShown()
    {
        QFETCH(QString, family);
        QFETCH(quint32, samples);
        QFETCH(QString, typed);
        const int channels = RowOf(family).channels;
        // The header counts the records of every channel.
        const quint32 word = samples == 0xFFFFFFFFu ? samples : samples * quint32(channels);
        QByteArray image = RowOf(family).family.image;
        for (int k = 0; k < 4; ++k) {
            image[12 + k] = char((86400u >> (8 * k)) & 0xFF);
            image[20 + k] = char((word >> (8 * k)) & 0xFF);
        }
        PlugAndShowImage(family, image);
        if (QTest::currentTestFailed())
            return;
        QDateTimeEdit *editor = Ui()->m_dateTimeEditConfStopDelay;
        const qint64 seconds = qint64(word) * 86400 / channels;
        if (seconds / 86400 <= 999) {
            QCOMPARE(editor->sectionText(QDateTimeEdit::MSecSection).toLongLong(), seconds / 86400);
            QCOMPARE(HeaderEncode::StopDelaySeconds(editor->dateTime()), seconds);
        } else {
            QCOMPARE(editor->text(), AppHelpers::DurationText(seconds));
        }
        const QString shown = editor->text();
        quint32 expected = word;
        if (!typed.isEmpty()) {
            if (!Ui()->m_checkBoxConfStopDelay->isChecked())
                Ui()->m_checkBoxConfStopDelay->click();
            QVERIFY(editor->isEnabled());
            SectionClick::Into(editor, QDateTimeEdit::MSecSection);
            if (QTest::currentTestFailed())
                return;
            QTest::keyClicks(QApplication::focusWidget(), typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
            QCOMPARE(HeaderEncode::StopDelaySeconds(editor->dateTime()), typed.toLongLong() * 86400);
            expected = quint32(typed.toLongLong() * channels);
        }
        SaveByMenu();
        if (QTest::currentTestFailed())
            return;
        const QByteArray saved = SavedHeader();
        QCOMPARE(saved.size(), m_family.headerSize);
        QTest::mouseClick(Ui()->m_pushButtonConfigureLogger, Qt::LeftButton);
        QVERIFY2(FailureText().isEmpty(), qPrintable(FailureText()));
        const QByteArray configured = m_volume->Read(m_family.memory).left(m_family.headerSize);
        QCOMPARE(U32(saved, 20), expected);
        QCOMPARE(U32(configured, 20), expected);
        qInfo().noquote() << QStringLiteral("RECORDING | %1 | stored %2 | shown %3 | typed %4 | shown after %5 | "
                                            "saved = configured = %6")
                                 .arg(family)
                                 .arg(word)
                                 .arg(shown, typed.isEmpty() ? QStringLiteral("-") : typed, editor->text())
                                 .arg(U32(configured, 20));
    }

    // A stored sampling interval of 100 days and more (the tab sets at most
    // one day): the interval editor shows every day of it, past four day
    // digits its whole text, and File > Save keeps the stored word.
    void storedIntervalShown_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<quint32>("interval");
        for (const char *family : {"q4Lcd", "uTote", "q4Mu"})
            for (const quint32 interval : {100u * 86400, 138u * 86400 + 21 * 3600 + 1200, 24856u * 86400})
                QTest::addRow("%s, %u s", family, interval) << QString::fromLatin1(family) << interval;
    }
    void storedIntervalShown()
    {
        QFETCH(QString, family);
        QFETCH(quint32, interval);
        PlugAndShow(family, interval);
        if (QTest::currentTestFailed())
            return;
        QDateTimeEdit *editor = Ui()->m_dateTimeEditConfInterval;
        if (interval / 86400 <= 7999) {
            QCOMPARE(editor->sectionText(QDateTimeEdit::YearSection).toLongLong(), qint64(interval / 86400));
            QCOMPARE(LoggerClock::DateTimeControl2Sec(editor->dateTime()), qint64(interval));
        } else {
            QCOMPARE(editor->text(), AppHelpers::DurationText(interval));
        }
        SaveByMenu();
        if (QTest::currentTestFailed())
            return;
        const QByteArray saved = SavedHeader();
        QCOMPARE(saved.size(), m_family.headerSize);
        QCOMPARE(U32(saved, 12), interval);
        qInfo().noquote() << QStringLiteral("INTERVAL | %1 | stored %2 s | shown %3 | saved %4 s")
                                 .arg(family).arg(interval).arg(editor->text()).arg(U32(saved, 12));
    }

    // Delays and totals of 999, 1000, 1250, 2730 and 24,856 days (counts of
    // one-day samples) on the tab, on the logger-side PDF Configure writes and
    // on the full report File > Save PDF writes: every day is shown and printed.
    void longDurationsPrinted_data()
    {
        QTest::addColumn<QString>("family");
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"})
            QTest::newRow(family) << QString::fromLatin1(family);
    }
    void longDurationsPrinted()
    {
        QFETCH(QString, family);
        const quint16 days[8] = {999, 1000, 1250, 2730, 24856, 999, 1000, 1250};
        QList<QPair<int, quint16>> words;
        for (int e = 0; e < 8; ++e)
            words << qMakePair(94 + 2 * e, days[e]);
        PlugAndShow(family, 86400, words);
        if (QTest::currentTestFailed())
            return;
        // Every family's logger-side PDF drawn by the program's own template.
        SetLoggerTemplateBuilder({});
        QStringList shown;
        for (int e = 0; e < 8; ++e) {
            const QString name = QStringLiteral("m_timeEditConfAlarm%1IntTemp%2")
                                     .arg(e < 4 ? QStringLiteral("Delay") : QStringLiteral("Total"),
                                          QLatin1String(kLevels[e % 4]));
            auto *editor = m_window->findChild<QDateTimeEdit *>(name);
            QVERIFY(editor);
            if (days[e] > 7999) {
                // Longer than the editor's four day digits hold: shown as the text of the whole duration.
                QCOMPARE(editor->text(), QStringLiteral("%1d 00:00:00").arg(days[e]));
            } else {
                QCOMPARE(LoggerClock::DateTimeControl2Sec(editor->dateTime()), qint64(days[e]) * 86400);
                QCOMPARE(editor->sectionText(QDateTimeEdit::YearSection).toInt(), int(days[e]));
            }
            shown << editor->text();
        }
        QTest::mouseClick(Ui()->m_pushButtonConfigureLogger, Qt::LeftButton);
        QVERIFY2(FailureText().isEmpty(), qPrintable(FailureText()));
        const QByteArray header = m_volume->Read(m_family.memory).left(m_family.headerSize);
        for (int e = 0; e < 8; ++e)
            QCOMPARE(U16(header, 94 + 2 * e), int(days[e]));
        const QString loggerPdf = QString::fromUtf8(
            PdfCheck::Run(QStringLiteral("pdftotext"), {m_volume->FilePath(m_family.Pdf()), QStringLiteral("-")}));
        QTemporaryDir out;
        TestKit::Prompts().AnswerFile(out.filePath(QStringLiteral("full.pdf")));
        Ui()->m_actionSavePdfFile->trigger();
        QDirIterator it(App()->GetHomePath(), {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
        QString fullPath = QFile::exists(out.filePath(QStringLiteral("full.pdf"))) ? out.filePath(QStringLiteral("full.pdf"))
                                                                                  : QString();
        while (fullPath.isEmpty() && it.hasNext())
            fullPath = it.next();
        QVERIFY2(!fullPath.isEmpty(), "no full report written");
        const QString fullReport = QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdftotext"), {fullPath, QStringLiteral("-")}));
        for (const int d : {999, 1000, 1250, 2730, 24856}) {
            const QString text = QStringLiteral("%1d 00:00:00").arg(d);
            QVERIFY2(loggerPdf.contains(text),
                     qPrintable(text + QStringLiteral(" not on the logger's PDF:\n") + loggerPdf));
            QVERIFY2(fullReport.contains(text), qPrintable(text + QStringLiteral(" not on the full report:\n") + fullReport));
        }
        auto lines = [](const QString &text) {
            QStringList found;
            for (const QString &line : text.split(QLatin1Char('\n')))
                if (line.contains(QLatin1String("d 00:00:00")))
                    found << line.simplified();
            return found.join(QLatin1String(" // "));
        };
        qInfo().noquote() << QStringLiteral("PRINTED | %1 | tab: %2 | logger PDF: %3 | full report: %4")
                                 .arg(family, shown.join(QLatin1String(", ")), lines(loggerPdf), lines(fullReport));
    }
};

VEXLO_TEST_MAIN(TestDurationTyping)
#include "tst_durationtyping.moc"
