// Logger times in one zone, durations in none. The computer's zone (TZ, changed
// per row in this process) and the preferences' zone differ as they do on a
// first start anywhere but New York: "Auto Start Time" and a typed start are
// written in the zone the configuration sets the logger's clock in, every
// family's clock line and a uTote's zone code come from that zone, and a start
// past on the logger's clock is refused. Every duration editor of the tab
// shows, saves and configures the seconds it holds in every zone of the
// system's database, zones that jumped on the dates a duration stands for among
// them. Offsets: start clock 24, stop clock 32, options 8 (bit 3 auto start),
// interval 12, start delay 16 (seconds), stop delay 20 (samples of every
// channel), start-on-temperature delay 44 (minutes), the first channel's
// delays and totals 94-108 and the humidity channel's 538-552 (samples), the
// uTote's zone code 567.
#include "ui_mainwindow.h"
#include "familyconfigure.h"
#include "familyrows.h"

#include "loggers/common/configuredzone.h"
#include "loggers/common/headerencode.h"
#include "loggers/common/loggerclock.h"
#include "loggers/common/recordingclock.h"
#include "platform/clock.h"
#include "qcustomplot.h"
#include "ui/cdurationedit.h"
#include "reports/pdfcheck.h"

#include <QElapsedTimer>
#include <QTimeZone>

#include <ctime>

using namespace FamilyConfigure;
using FamilyRows::RowOf;

namespace {

// The computer's zone as the C library and Qt read it.
void UseComputerZone(const QByteArray &tz)
{
    qputenv("TZ", tz);
    tzset();
}

// The wall-clock fields a zone's clocks show at an instant, in a UTC date-time.
QDateTime WallIn(const QDateTime &instant, const QString &zone)
{
    const QDateTime there = instant.toTimeZone(zone.isEmpty() ? ::Clock::SystemZone() : QTimeZone(zone.toLatin1()));
    return QDateTime(there.date(), there.time(), Qt::UTC);
}

QByteArray ClockBytes(const QDateTime &wall)
{
    QByteArray bytes(8, '\0');
    LoggerClock::DateTimeControl2Rtcc(wall).ToBytes(&bytes, 0);
    return bytes;
}

QString ClockText(const QByteArray &bytes)
{
    const QDateTime wall = LoggerClock::WallTime(rtccTimeDate::FromBytes(bytes, 0));
    return wall.isValid() ? wall.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QStringLiteral("unset");
}

QString ClockLineText(const QByteArray &line)
{
    if (!line.startsWith(".31") || line.size() < 17)
        return QStringLiteral("none");
    auto field = [&line](int k) { return line.mid(3 + 2 * k, 2).toInt(nullptr, 16); };
    return QString::asprintf("%02d/%02d/%04d %02d:%02d:%02d", field(4), field(5), 2000 + field(6), field(0), field(1),
                             field(2));
}

// A duration as editor shows it: days in as many digits as its day field,
// then hours, minutes and (when its format has them) seconds.
QString Shown(qint64 seconds, const QDateTimeEdit *editor)
{
    const QString format = editor->displayFormat();
    const int dayDigits = format.startsWith(QLatin1String("zzz"))        ? 3
                          : format.startsWith(QLatin1String("yyyy'd'")) ? 4
                                                                          : 2;
    const bool withSeconds = format.contains(QLatin1Char('s'));
    const qint64 rest = seconds % 86400;
    QString text = QStringLiteral("%1d %2h%3m")
                       .arg(seconds / 86400, dayDigits, 10, QLatin1Char('0'))
                       .arg(rest / 3600, 2, 10, QLatin1Char('0'))
                       .arg(rest / 60 % 60, 2, 10, QLatin1Char('0'));
    if (withSeconds)
        text += QStringLiteral("%1s").arg(rest % 60, 2, 10, QLatin1Char('0'));
    return text;
}

constexpr quint32 kInterval = 600;

// Seconds of the recording duration, the start delay and every alarm
// level's delay and total. The two sets differ in whole days only, which is
// what typing changes.
struct Durations {
    qint64 recording;
    qint64 startDelay;
    qint64 alarms;
};
// Durations whose old editor dates lie on a zone's change of offset: the
// recording duration's 1 January 1900 (Indian/Cocos), a day field's
// 1 January 2004 (Asia/Khandyga) and 1 January 2018, 01:30 (Africa/Sao_Tome).
const Durations kJumpDays{30 * 86400, 4 * 86400, 18 * 86400 + 5400};
const Durations kOtherDays{20 * 86400, 2 * 86400, 9 * 86400 + 5400};
const char *const kLevels[] = {"HH", "H", "L", "LL"};

}  // namespace

class TestZoneTimes : public QObject, private FamilyWindow
{
    Q_OBJECT

public:
    TestZoneTimes() : FamilyWindow(RowOf(QStringLiteral("q4Lcd")).family) {}

private:
    QByteArray m_tz = qgetenv("TZ");

    // The family's logger plugged in a window whose preferences name zone,
    // at now; the fake logger answers with the clock it was set to.
    void Open(const QString &family, const QString &zone, const QDateTime &now, const QByteArray &image = {})
    {
        m_family = RowOf(family).family;
        if (!image.isEmpty())
            m_family.image = image;
        Init();
        ::Clock::SetNow(now);
        App()->m_settings.timeZone = zone;
        PlugToConfigure(m_family.image);
        if (QTest::currentTestFailed())
            return;
        m_logger = std::make_unique<ConfigureBench::FakeLogger>(m_volume.get(), now);
        m_logger->answerSetClock = true;
    }

    // Every alarm level the family offers ticked (high before extra high,
    // which needs it) and the start on temperature: every duration editor of
    // the tab open to typing.
    void OpenEveryDurationEditor()
    {
        for (const char *group : {"IT", "IH", "ET"})
            for (const char *level : {"H", "HH", "L", "LL"}) {
                auto *box = m_window->findChild<QCheckBox *>(
                    QStringLiteral("m_checkBoxConfAlarm_%1_%2").arg(QLatin1String(group), QLatin1String(level)));
                if (box && box->isEnabled() && !box->isChecked())
                    box->click();
            }
        if (!Ui()->m_checkBoxConfStartTemp->isChecked())
            Ui()->m_checkBoxConfStartTemp->click();
        QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
    }

    // The clock line the run sent: the fake logger's, or a uTote's from its
    // command folder, taken as the run goes (later commands overwrite it).
    QByteArray ConfigureTakingClockLine()
    {
        QByteArray utote;
        const QMetaObject::Connection taking = connect(
            m_window->m_progressBar, &QProgressBar::valueChanged, m_window.get(), [this, &utote](int) {
                const QByteArray cmd = m_volume->Read(QStringLiteral("SYSTEM/CMD.TXT"));
                if (utote.isEmpty() && cmd.startsWith("CMD.TXT.31"))
                    utote = cmd.mid(7);
            });
        QTest::mouseClick(Ui()->m_pushButtonConfigureLogger, Qt::LeftButton);
        disconnect(taking);
        if (!utote.isEmpty())
            return utote;
        for (const QByteArray &line : m_logger->commands)
            if (line.startsWith(".31"))
                return line;
        return QByteArray();
    }

    // Every duration editor the family's tab offers.
    QList<CDurationEdit *> DurationEditors() const
    {
        QList<CDurationEdit *> editors;
        for (CDurationEdit *editor : Ui()->m_configure->findChildren<CDurationEdit *>())
            if (editor->isEnabled())
                editors << editor;
        return editors;
    }

    // A digit typed into the day field of editor, then Enter, as a user types it.
    void TypeDays(CDurationEdit *editor, int days)
    {
        const bool recording = editor->displayFormat().startsWith(QLatin1String("zzz"));
        editor->setFocus();
        editor->setCurrentSection(recording ? QDateTimeEdit::MSecSection : QDateTimeEdit::YearSection);
        QTest::keyClicks(editor, QString::number(days));
        QTest::keyClick(editor, Qt::Key_Enter);
    }

    // The seconds editor holds, read the way the tab reads it back.
    static qint64 Held(const QDateTimeEdit *editor)
    {
        if (editor->displayFormat().startsWith(QLatin1String("zzz")))
            return HeaderEncode::StopDelaySeconds(editor->dateTime());
        return LoggerClock::DateTimeControl2Sec(editor->dateTime());
    }

    // The q4LcdMu's header with the days of durations on every alarm level of
    // both channels, as start delay and as recording duration, a 2 h 15 min
    // start-on-temperature delay, sampled every 10 minutes.
    static QByteArray DurationImage(const Durations &days)
    {
        QByteArray image = RowOf(QStringLiteral("q4LcdMu")).family.image;
        image = FamilyRows::WithLong(image, 12, kInterval);
        image = FamilyRows::WithLong(image, 16, quint32(days.startDelay));
        image = FamilyRows::WithLong(image, 20, quint32(2 * days.recording / kInterval));
        image = FamilyRows::WithWord(image, 44, 135);
        for (const int block : {94, 538})
            for (int k = 0; k < 8; ++k)
                image = FamilyRows::WithWord(image, block + 2 * k, quint16(days.alarms / kInterval));
        return image;
    }

    // Whether each duration editor shows the days and the header holds them:
    // "" when they do.
    QString Wrong(const Durations &days, const QByteArray &header) const
    {
        QStringList wrong;
        const QList<QPair<const QDateTimeEdit *, QString>> expected{
            {Ui()->m_dateTimeEditConfInterval, Shown(kInterval, Ui()->m_dateTimeEditConfInterval)},
            {Ui()->m_dateTimeEditConfStartDelay, Shown(days.startDelay, Ui()->m_dateTimeEditConfStartDelay)},
            {Ui()->m_dateTimeEditConfStopDelay, Shown(days.recording, Ui()->m_dateTimeEditConfStopDelay)},
            {Ui()->m_dateTimeEditConfStartTempDelay, QStringLiteral("02h15m")}};
        for (const auto &[editor, text] : expected)
            if (editor->text() != text)
                wrong << QStringLiteral("%1 shows %2, not %3").arg(editor->objectName(), editor->text(), text);
        for (const char *page : {"IntTemp", "Hum"})
            for (const char *kind : {"Delay", "Total"})
                for (const char *level : kLevels) {
                    const QString name = QStringLiteral("m_timeEditConfAlarm%1%2%3")
                                             .arg(QLatin1String(kind), QLatin1String(page), QLatin1String(level));
                    const auto *editor = m_window->findChild<QDateTimeEdit *>(name);
                    const QString text = Shown(days.alarms, editor);
                    if (editor->text() != text)
                        wrong << QStringLiteral("%1 shows %2, not %3").arg(name, editor->text(), text);
                }
        auto check = [&wrong](const QString &what, qint64 value, qint64 expected) {
            if (value != expected)
                wrong << QStringLiteral("%1 holds %2, not %3").arg(what).arg(value).arg(expected);
        };
        check(QStringLiteral("start delay"), FamilyConfigure::U32(header, 16), days.startDelay);
        check(QStringLiteral("stop delay"), FamilyConfigure::U32(header, 20), 2 * days.recording / kInterval);
        check(QStringLiteral("start-on-temperature delay"), FamilyConfigure::U16(header, 44), 135);
        for (const int block : {94, 538})
            for (int k = 0; k < 8; ++k)
                check(QStringLiteral("alarm word %1").arg(block + 2 * k), FamilyConfigure::U16(header, block + 2 * k),
                      days.alarms / kInterval);
        return wrong.join(QLatin1String("; "));
    }

    // The whole days of each typed into the recording duration, the start
    // delay and every alarm level.
    void TypeEveryEditor(const Durations &days)
    {
        TypeDays(static_cast<CDurationEdit *>(Ui()->m_dateTimeEditConfStopDelay), int(days.recording / 86400));
        TypeDays(static_cast<CDurationEdit *>(Ui()->m_dateTimeEditConfStartDelay), int(days.startDelay / 86400));
        for (CDurationEdit *editor : DurationEditors())
            if (editor->objectName().startsWith(QLatin1String("m_timeEditConfAlarm")))
                TypeDays(editor, int(days.alarms / 86400));
    }

private slots:
    void cleanup()
    {
        Cleanup();
        UseComputerZone(m_tz);
    }

    // Computer zone x preferences' zone (none named: the computer's own, also
    // where TZ names a zone file) x family: "Auto Start Time" ticked
    // sets the start to the logger's clock now, a start typed in the
    // preferences' zone is the start the logger holds, the clock line and a
    // uTote's zone code are that zone's, and a start that time has passed by
    // on that clock is refused with "The autostart timer is past.".
    void startInTheZoneOfTheLoggersClock_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QByteArray>("computer");
        QTest::addColumn<QString>("preferences");
        QTest::addColumn<QDateTime>("now");
        const QDateTime december(QDate(2026, 12, 12), QTime(12, 0), Qt::UTC);
        // Half an hour before Rome puts its clocks forward.
        const QDateTime march(QDate(2026, 3, 29), QTime(0, 30), Qt::UTC);
        // Lord Howe on summer time (half an hour), Casablanca in Ramadan (an
        // hour behind its standard time).
        const QDateTime lordHoweSummer(QDate(2026, 2, 20), QTime(12, 0), Qt::UTC);
        const struct {
            const char *name;
            const char *computer;
            const char *preferences;
            QDateTime now;
        } zones[] = {{"equal", "Europe/Rome", "Europe/Rome", december},
                     {"east", "Europe/Rome", "Asia/Tokyo", december},
                     {"west", "Asia/Tokyo", "Europe/Rome", december},
                     {"first start", "America/Los_Angeles", "America/New_York", december},
                     {"across a change", "Asia/Tokyo", "Europe/Rome", march},
                     {"half-hour summer time", "Africa/Casablanca", "Australia/Lord_Howe", lordHoweSummer},
                     {"negative summer time", "Australia/Lord_Howe", "Africa/Casablanca", lordHoweSummer},
                     {"computer's zone a zone file", "/usr/share/zoneinfo/America/Sao_Paulo", "Pacific/Chatham",
                      december},
                     {"none named, across the spring change", "Europe/Berlin", "",
                      QDateTime(QDate(2024, 3, 31), QTime(0, 30), Qt::UTC)},
                     {"none named, half-hour summer time", "Australia/Lord_Howe", "", lordHoweSummer},
                     {"none named, a zone file after a colon", ":/usr/share/zoneinfo/Australia/Lord_Howe", "",
                      QDateTime(QDate(2024, 10, 5), QTime(15, 15), Qt::UTC)}};
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"})
            for (const auto &zone : zones)
                QTest::addRow("%s, %s (%s on %s)", family, zone.name, zone.preferences, zone.computer)
                    << QString::fromLatin1(family) << QByteArray(zone.computer)
                    << QString::fromLatin1(zone.preferences) << zone.now;
    }
    void startInTheZoneOfTheLoggersClock()
    {
        QFETCH(QString, family);
        QFETCH(QByteArray, computer);
        QFETCH(QString, preferences);
        QFETCH(QDateTime, now);
        UseComputerZone(computer);
        Open(family, preferences, now);
        if (QTest::currentTestFailed())
            return;
        const QDateTime clockNow = WallIn(now, preferences);

        // Ticked: the start is the logger's clock now.
        Ui()->m_checkBoxConfStartTime->click();
        QCOMPARE(ClockText(Header().mid(24, 8)), ClockText(ClockBytes(clockNow)));
        QVERIFY(FamilyConfigure::U32(Header(), 8) & (1u << 3));

        // Typed two hours on (across the change, after the hour Rome skips).
        QDateTimeEdit *start = Ui()->m_dateTimeEditConfStartTime;
        const QDateTime typed = clockNow.addSecs(2 * 3600);
        start->setDateTime(QDateTime(typed.date(), typed.time(), start->timeSpec()));
        QCOMPARE(start->dateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")),
                 typed.toString(QStringLiteral("dd/MM/yyyy hh:mm")));
        const QByteArray line = ConfigureTakingClockLine();
        QVERIFY2(FailureText().isEmpty(), qPrintable(FailureText()));
        QCOMPARE(m_window->m_progressBar->format(),
                 QStringLiteral("Ready, please disconnect logger: ") + Record().reportSerialNumber);
        const QByteArray header = m_volume->Read(m_family.memory).left(m_family.headerSize);
        QCOMPARE(ClockText(header.mid(24, 8)), ClockText(ClockBytes(typed)));
        QCOMPARE(ClockLineText(line), clockNow.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        if (family == QLatin1String("uTote"))
            QCOMPARE(int(quint8(header.at(567))),
                     ConfiguredZone::ZoneCode(
                         preferences.isEmpty() ? ::Clock::SystemZone() : QTimeZone(preferences.toLatin1()), now));

        // Ten minutes on for the logger, then twenty minutes pass.
        TestKit::Prompts().Clear();
        const QDateTime soon = WallIn(::Clock::NowUtc(), preferences).addSecs(600);
        start->setDateTime(QDateTime(soon.date(), soon.time(), start->timeSpec()));
        ::Clock::Advance(1200);
        const QByteArray before = m_volume->Read(m_family.memory);
        m_logger->commands.clear();
        QTest::mouseClick(Ui()->m_pushButtonConfigureLogger, Qt::LeftButton);
        const QStringList warnings = TestKit::Prompts().Texts();
        QVERIFY2(warnings.contains(QStringLiteral("The autostart timer is past.")), qPrintable(warnings.join('|')));
        QCOMPARE(m_volume->Read(m_family.memory), before);
        qInfo().noquote() << QStringLiteral("TABLE | %1 on %2 | %3 | typed %4 | logger start %5 | clock %6 | %7")
                                 .arg(preferences, QString::fromLatin1(computer), family,
                                      typed.toString(QStringLiteral("dd/MM/yyyy hh:mm")), ClockText(header.mid(24, 8)),
                                      ClockLineText(line), warnings.join('|'));
    }

    // A start typed in the preferences' zone at a wall time the computer's
    // zone skips (Rome's spring change, an ordinary hour in Tokyo; the
    // logger's clock does not jump either), configured when Tokyo has the
    // next day and Rome not yet: the PDF the logger carries prints the start
    // the logger holds and the configuration date the header holds.
    void pdfOnTheLoggerPrintsItsClocksTimes()
    {
        UseComputerZone("Europe/Rome");
        const QDateTime now(QDate(2026, 3, 28), QTime(20, 0), Qt::UTC);
        Open(QStringLiteral("q4Lcd"), QStringLiteral("Asia/Tokyo"), now);
        if (QTest::currentTestFailed())
            return;
        App()->m_settings.modeUAEnable = 1;
        Ui()->m_checkBoxConfStartTime->click();
        QDateTimeEdit *start = Ui()->m_dateTimeEditConfStartTime;
        start->setDateTime(QDateTime(QDate(2027, 3, 28), QTime(2, 30), start->timeSpec()));
        ConfigureTakingClockLine();
        QVERIFY2(FailureText().isEmpty(), qPrintable(FailureText()));
        const QByteArray header = m_volume->Read(m_family.memory).left(m_family.headerSize);
        QCOMPARE(ClockText(header.mid(24, 8)), QStringLiteral("28/03/2027 02:30:00"));
        // Configured on: day, month, year - 2000 at 259.
        QCOMPARE(header.mid(259, 3), QByteArray("\x1d\x03\x1a", 3));
        const QString pdf = QString::fromUtf8(PdfCheck::Run(
                                                  QStringLiteral("pdftotext"),
                                                  {m_volume->Path() + QLatin1Char('/') + m_family.Pdf(),
                                                   QStringLiteral("-")}))
                                .simplified();
        QVERIFY2(pdf.contains(QLatin1String("28/03/27 02:30")), qPrintable(pdf));
        QVERIFY2(pdf.contains(QLatin1String("29/03/26")) && !pdf.contains(QLatin1String("28/03/26")),
                 qPrintable(pdf));
    }

    // The calibration due date the PDF on the logger prints red (due) or plain
    // is judged against the date of the zone the logger's clock is set in, the
    // date the template gives as "Configured on:": configured at 20:00 UTC on
    // 28 March 2026, when Tokyo has the 29th and Rome the 28th.
    void calibrationDueOnTheLoggersDate_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QByteArray>("computer");
        QTest::addColumn<QString>("preferences");
        QTest::addColumn<QDate>("due");
        QTest::addColumn<bool>("red");
        const struct {
            const char *name;
            const char *computer;
            const char *preferences;
            QDate due;
            bool red;
        } rows[] = {
            {"Tokyo's clock on Rome's computer, due the 29th", "Europe/Rome", "Asia/Tokyo", QDate(2026, 3, 29), true},
            {"Tokyo's clock on Rome's computer, due the 30th", "Europe/Rome", "Asia/Tokyo", QDate(2026, 3, 30), false},
            {"Rome's clock on Tokyo's computer, due the 29th", "Asia/Tokyo", "Europe/Rome", QDate(2026, 3, 29), false},
            {"Rome's clock on Tokyo's computer, due the 28th", "Asia/Tokyo", "Europe/Rome", QDate(2026, 3, 28), true}};
        for (const char *family : {"q4Lcd", "q4LcdMu", "q4Mu"})
            for (const auto &row : rows)
                QTest::addRow("%s, %s", family, row.name) << QString::fromLatin1(family) << QByteArray(row.computer)
                                                          << QString::fromLatin1(row.preferences) << row.due << row.red;
    }
    void calibrationDueOnTheLoggersDate()
    {
        QFETCH(QString, family);
        QFETCH(QByteArray, computer);
        QFETCH(QString, preferences);
        QFETCH(QDate, due);
        QFETCH(bool, red);
        UseComputerZone(computer);
        Open(family, preferences, QDateTime(QDate(2026, 3, 28), QTime(20, 0), Qt::UTC));
        if (QTest::currentTestFailed())
            return;
        Ui()->m_checkBoxConfStartTime->click();
        QDateTimeEdit *start = Ui()->m_dateTimeEditConfStartTime;
        start->setDateTime(QDateTime(QDate(2027, 3, 28), QTime(12, 0), start->timeSpec()));
        Ui()->m_dateEditConfCalDue->setDate(due);
        ConfigureTakingClockLine();
        QVERIFY2(FailureText().isEmpty(), qPrintable(FailureText()));
        QByteArray page;
        for (const QByteArray &stream : PdfCheck::ContentStreams(m_volume->Read(m_family.Pdf())))
            if (page.isEmpty() && stream.contains("(Calibration due:) Tj"))
                page = stream;
        const qsizetype at = page.indexOf("(Calibration due:) Tj");
        QVERIFY(at > 0);
        // Red (1 0 0 rg) is set right before a due date's label.
        QCOMPARE(page.left(at).right(60).contains("1 0 0 rg"), red);
    }

    // Every zone of the system's database as the computer's zone, the
    // preferences naming it too: each duration editor of a q4LcdMu's tab
    // shows what the header holds; typed, the header keeps what was typed;
    // Max counts the recording duration the memory holds, never zero.
    void durationsHoldInEveryZone()
    {
        Open(QStringLiteral("q4LcdMu"), QStringLiteral("Europe/Berlin"), kNow, DurationImage(kJumpDays));
        if (QTest::currentTestFailed())
            return;
        OpenEveryDurationEditor();
        QCOMPARE(DurationEditors().size(), 20);
        QStringList failed;
        int zones = 0;
        QElapsedTimer timer;
        timer.start();
        const QByteArray shown = Header();
        for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
            UseComputerZone(id);
            App()->m_settings.timeZone = QString::fromLatin1(id);
            ++zones;
            Header() = shown;
            m_window->UpdateControls();
            QString wrong = Wrong(kJumpDays, Header());
            if (wrong.isEmpty()) {
                TypeEveryEditor(kOtherDays);
                wrong = Wrong(kOtherDays, Header());
            }
            if (wrong.isEmpty()) {
                Ui()->m_pushButtonConfMax->click();
                const qint64 longest = Held(Ui()->m_dateTimeEditConfStopDelay);
                const qint64 words = FamilyConfigure::U32(Header(), 20);
                if (longest <= 0 || words * kInterval != 2 * longest)
                    wrong = QStringLiteral("Max shows %1, the header holds %2 samples")
                                .arg(Ui()->m_dateTimeEditConfStopDelay->text())
                                .arg(words);
            }
            if (!wrong.isEmpty())
                failed << QString::fromLatin1(id) + QStringLiteral(": ") + wrong;
        }
        qInfo().noquote() << QStringLiteral("TABLE | %1 zones x %2 duration editors | shown = saved: %3 | %4 ms")
                                 .arg(zones)
                                 .arg(DurationEditors().size())
                                 .arg(zones - failed.size())
                                 .arg(timer.elapsed());
        QVERIFY2(zones > 300, "the system's zone database is missing");
        QVERIFY2(failed.isEmpty(), qPrintable(failed.mid(0, 6).join(QLatin1Char('\n'))));
    }

    // TZ naming a zone file, as the C library takes it: the computer's own
    // times (the read time) are that file's zone's, which Qt alone cannot
    // name; the readings of a plugged logger are drawn at the wall-clock times
    // its clock recorded, whatever the computer's zone, never from 1970.
    void zoneFileAsTheComputersZone_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QString>("zone");
        QTest::newRow("zone file") << QByteArray("/usr/share/zoneinfo/Europe/Rome") << "Europe/Rome";
        QTest::newRow("zone file after a colon") << QByteArray(":/usr/share/zoneinfo/America/New_York")
                                                 << "America/New_York";
        QTest::newRow("/etc/localtime") << QByteArray("/etc/localtime") << "";
    }
    void zoneFileAsTheComputersZone()
    {
        QFETCH(QByteArray, tz);
        QFETCH(QString, zone);
        if (!QFileInfo::exists(QString::fromLatin1(tz).remove(0, tz.startsWith(':') ? 1 : 0)))
            QSKIP("this system has no such zone file");
        UseComputerZone(tz);
        Open(QStringLiteral("q4Lcd"), zone, kNow);
        if (QTest::currentTestFailed())
            return;
        if (!zone.isEmpty())
            QCOMPARE(::Clock::SystemZone().id(), zone.toLatin1());
        QVERIFY(::Clock::SystemZone().isValid());
        App()->m_currentChild = -1;
        App()->m_selectedLoggers = {0};
        Ui()->m_tabWidget->setCurrentWidget(Ui()->m_graph);
        m_window->RefreshPlot(&App()->m_selectedLoggers, true);
        const QCPGraph *graph = Ui()->m_widgetGraph->graph(0);
        QVERIFY(graph && !graph->data()->isEmpty());
        // The first reading sits at the start clock's fields.
        const QDateTime wall = LoggerClock::WallTime(rtccTimeDate::FromBytes(Header(), 48));
        QVERIFY(wall.isValid());
        const QDateTime drawn = QDateTime::fromSecsSinceEpoch(qint64(graph->data()->at(0)->key), Qt::UTC);
        QCOMPARE(drawn, QDateTime(wall.date(), wall.time(), Qt::UTC));
        // The read time is the computer's clock in TZ's zone.
        const CLoggerDriver *driver = App()->m_loggers.value(0).m_driver.get();
        QVERIFY(driver);
        const QTimeZone computer = zone.isEmpty() ? ::Clock::SystemZone() : QTimeZone(zone.toLatin1());
        QCOMPARE(driver->DownloadTime().toString(QStringLiteral("dd/MM/yy hh:mm:ss")),
                 kNow.toTimeZone(computer).toString(QStringLiteral("dd/MM/yy hh:mm:ss")));
    }

    // In the zones whose history jumps on the dates a duration stands for,
    // and one that does not: the durations typed are what the logger holds
    // after Configure.
    void typedDurationsConfigured_data()
    {
        QTest::addColumn<QByteArray>("zone");
        for (const char *zone : {"Indian/Cocos", "Asia/Khandyga", "Africa/Sao_Tome", "Europe/Berlin"})
            QTest::newRow(zone) << QByteArray(zone);
    }
    void typedDurationsConfigured()
    {
        QFETCH(QByteArray, zone);
        UseComputerZone(zone);
        Open(QStringLiteral("q4LcdMu"), QString::fromLatin1(zone), kNow, DurationImage(kOtherDays));
        if (QTest::currentTestFailed())
            return;
        OpenEveryDurationEditor();
        QCOMPARE(Wrong(kOtherDays, Header()), QString());
        TypeEveryEditor(kJumpDays);
        QTest::mouseClick(Ui()->m_pushButtonConfigureLogger, Qt::LeftButton);
        QVERIFY2(FailureText().isEmpty(), qPrintable(FailureText()));
        QCOMPARE(Wrong(kJumpDays, m_volume->Read(m_family.memory).left(m_family.headerSize)), QString());
    }
};

VEXLO_TEST_MAIN(TestZoneTimes)
#include "tst_zonetimes.moc"
