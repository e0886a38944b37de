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
#include "../loggers/q4muimage.h"
#include "../loggers/utoteimage.h"
#include "../loggers/utotetemplate.h"
#include "../ui/sectionclick.h"

#include "loggers/common/headerencode.h"
#include "loggers/common/loggerclock.h"
#include "ui/cdurationedit.h"

#include <QApplication>
#include <QScrollArea>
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
    void PlugAndShow(const QString &family)
    {
        m_family = RowOf(family).family;
        Init();
        Plug(m_family.image);
        if (QTest::currentTestFailed())
            return;
        if (family == QLatin1String("uTote")) {
            // The uTote takes its commands in a folder of its own and draws its
            // template with the uTote's marks.
            QVERIFY(QDir().mkpath(m_volume->FilePath(QStringLiteral("SYSTEM"))));
            QVERIFY(m_volume->Write(QStringLiteral("SYSTEM/CMD.TXT"), QByteArray()));
            SetLoggerTemplateBuilder([](loggerStruct *logger, const QString &path, QString *) {
                UToteTemplate::SetSnippets(logger->m_uTote);
                QFile file(path);
                return file.open(QIODevice::WriteOnly) && file.write(UToteTemplate::Template{}.Build()) > 0;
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

    // Each section clicked and its digits typed into the widget with the focus.
    void Type(const Entry &entry)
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
            QTest::keyClicks(QApplication::focusWidget(), typing.keys);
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

private slots:
    void cleanup() { Cleanup(); }

    // Every duration editor of a family's tab, typed section by section, then
    // Configure: the logger's header holds the typed durations.
    void typedDurationsAreConfigured_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("group");
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"})
            for (const QString &group : GroupsOf(QString::fromLatin1(family)))
                QTest::addRow("%s, %s", family, qPrintable(group)) << QString::fromLatin1(family) << group;
    }
    void typedDurationsAreConfigured()
    {
        QFETCH(QString, family);
        QFETCH(QString, group);
        PlugAndShow(family);
        if (QTest::currentTestFailed())
            return;
        if (group == GroupsOf(family).first())
            CheckEveryEditorIsTyped(family);
        const QList<Entry> entries = EntriesOf(family, group);
        for (const Entry &entry : entries) {
            Type(entry);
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
};

VEXLO_TEST_MAIN(TestDurationTyping)
#include "tst_durationtyping.moc"
