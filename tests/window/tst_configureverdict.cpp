// Configure's verdict in the window for a plugged logger of each family, with
// the tab as detected and with a template loaded from File > Load Template:
// the write refused by a read-only volume, the volume gone while the writes
// go out, the logger pulled after them, its header changed before the
// read-back, and another logger plugged in while the run writes. The bar says
// ready only when the logger holds what was asked; the trail holds one line,
// "Configure: " or "Configure failed: "; the logger holds the configuration
// only when it was written, and another logger plugged meanwhile gets nothing.
// A failed run's verdict is read whole at a laptop's and a netbook's screen
// size (with VEXLO_SCREENSHOT_DIR set, pictures of it are saved there).
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "familyconfigure.h"
#include "familyrows.h"
#include "uawindowfixture.h"
#include "writebench.h"
#include "app/startup.h"
#include "loggers/common/headerencode.h"
#include "service/production/cproduction.h"
#include "shared/settingstruct.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTranslator>

#include <memory>
#include <vector>

using namespace WindowFixture;
using namespace FamilyConfigure;

namespace {

constexpr quint32 kTemplateInterval = 600;  // the template's sampling interval, seconds

}  // namespace

class TestConfigureVerdict : public QObject, private FamilyWindow
{
    Q_OBJECT

public:
    TestConfigureVerdict() : FamilyWindow(FamilyRows::RowOf(QStringLiteral("q4Lcd")).family) {}

private:
    // The bar's words for the run's end.
    QString Verdict() const { return m_window->m_progressBar->format(); }

    // The trail's configure lines of the run.
    QStringList ConfigureLines() const { return m_window->calls.filter(QStringLiteral("Audit(Configure")); }

    // The interval the logger's memory file holds; 0 when it is gone.
    quint32 HeldInterval() const
    {
        if (!m_volume->IsPlugged() || !m_volume->Exists(m_family.memory))
            return 0;
        return U32(m_volume->Read(m_family.memory), 12);
    }

    // XORs one byte of the interval in the logger's memory file: the logger
    // no longer holds what was written.
    void ChangeHeldInterval()
    {
        QByteArray memory = m_volume->Read(m_family.memory);
        memory[13] = char(memory.at(13) ^ 0x01);
        QVERIFY(m_volume->Write(m_family.memory, memory));
    }

private slots:
    void init() {}
    void cleanup() { Cleanup(); }

    void runs_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("withTemplate");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("ready");    // the bar ends green
        QTest::addColumn<QString>("held");  // "asked": the configuration; "before": untouched; "gone"; "changed"
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"}) {
            // The uTote's writes read their own bytes back; its logger answers
            // nothing, and nothing is read after its closing commands.
            const bool readBack = QByteArray(family) != "uTote";
            for (const bool withTemplate : {false, true}) {
                const char *with = withTemplate ? "template" : "tab";
                auto row = [&](const char *fault, bool ready, const char *held) {
                    QTest::addRow("%s, %s, %s", family, with, fault)
                        << QString::fromLatin1(family) << withTemplate << QString::fromLatin1(fault) << ready
                        << QString::fromLatin1(held);
                };
                row("none", true, "asked");
                row("read-only volume", false, "before");
                row("volume gone at 50 %", false, "gone");
                // The uTote's writes and their own read-back are over at 75 %.
                row("memory file gone at 75 %", !readBack, "gone");
                row("header changed at 75 %", !readBack, "changed");
                row("another logger plugged at 50 %", true, "asked");
            }
        }
    }

    void runs()
    {
        QFETCH(QString, family);
        QFETCH(bool, withTemplate);
        QFETCH(QString, fault);
        QFETCH(bool, ready);
        QFETCH(QString, held);
        m_family = FamilyRows::RowOf(family).family;
        Init();
        App()->m_settings.HomePath = m_files.path();
        App()->m_settings.subFolder = 0;
        App()->m_settings.automtion = 0;
        PlugToConfigure(m_family.image);
        if (QTest::currentTestFailed())
            return;
        const quint32 detected = U32(m_volume->Read(m_family.memory), 12);
        quint32 asked = detected;
        if (withTemplate) {
            // A data file of the family with another interval, loaded onto the tab.
            const QString path = m_files.filePath(QStringLiteral("template.vxl"));
            QVERIFY(m_family.save(FamilyRows::WithLong(m_family.image, 12, kTemplateInterval), path));
            TestKit::Prompts().AnswerFile(path);
            m_window->on_m_actionLoadTemplate_triggered();
            QCOMPARE(TestKit::Prompts().Texts(), QStringList());
            m_window->UpdateControls();
            asked = kTemplateInterval;
        }
        QVERIFY(asked != 0);
        m_window->calls.clear();
        const QByteArray before = m_volume->Read(m_family.memory);

        std::vector<std::unique_ptr<ReadOnlyPath>> readOnly;
        if (fault == QLatin1String("read-only volume") && !WriteBench::MakeReadOnly(*m_volume, m_family.memory, &readOnly))
            QSKIP("this system cannot make a path read-only");
        std::unique_ptr<FakeVolume> other;
        const QString otherLabel = family == QLatin1String("q4LcdMu") ? QStringLiteral("q4Lcd") : QStringLiteral("q4LcdMu");
        const QString otherMemory = family == QLatin1String("q4LcdMu") ? QStringLiteral("LOG00001.VXL")
                                                                      : QStringLiteral("XJ9A1234.VXL");
        QByteArray otherBefore;
        connect(m_window->m_progressBar, &QProgressBar::valueChanged, this, [&](int value) {
            if (value == 50 && fault == QLatin1String("volume gone at 50 %"))
                m_volume->Unplug();
            if (value == 75 && fault == QLatin1String("memory file gone at 75 %"))
                QVERIFY(m_volume->Remove(m_family.memory));
            if (value == 75 && fault == QLatin1String("header changed at 75 %"))
                ChangeHeldInterval();
            if (value == 50 && fault == QLatin1String("another logger plugged at 50 %") && !other) {
                // A logger of another family beside it; the detection tick
                // comes while the run writes.
                other = std::make_unique<FakeVolume>(m_volumes->Plug(otherLabel));
                otherBefore = otherLabel == QLatin1String("q4Lcd") ? ConfigureBench::MemoryImage("XQ8B0002", "Beside")
                                                                   : QByteArray(Q4LcdMuImage::Header());
                QVERIFY(other->Write(otherMemory, otherBefore));
                QVERIFY(other->Write(QStringLiteral("CMD.TXT"), QByteArray()));
                Tick();
            }
        });
        m_window->ConfigureLogger(true);
        disconnect(m_window->m_progressBar, &QProgressBar::valueChanged, this, nullptr);
        readOnly.clear();

        const QString serial = m_family.serial;
        const quint32 holds = HeldInterval();
        qInfo().noquote() << "VERDICT |" << family << "|" << (withTemplate ? "template" : "tab") << "|" << fault << "|"
                          << Verdict() << "|" << FailureText() << "|" << ConfigureLines().join(QLatin1Char(',')) << "|"
                          << "interval" << holds << "asked" << asked << "detected" << detected << "| loggers"
                          << App()->m_loggers.size();
        if (ready) {
            QVERIFY2(Verdict().startsWith(QLatin1String("Ready, please disconnect logger: ")), qPrintable(Verdict()));
            QCOMPARE(ConfigureLines(), QStringList{QStringLiteral("Audit(Configure: %1)").arg(serial)});
        } else {
            QVERIFY2(Verdict().contains(QLatin1String("Failed, Logger: ")), qPrintable(Verdict()));
            QCOMPARE(ConfigureLines(), QStringList{QStringLiteral("Audit(Configure failed: %1)").arg(serial)});
        }
        if (held == QLatin1String("asked"))
            QCOMPARE(holds, asked);
        else if (held == QLatin1String("before"))
            QCOMPARE(m_volume->Read(m_family.memory), before);
        else if (held == QLatin1String("gone"))
            QCOMPARE(holds, 0u);
        else
            QCOMPARE(holds, asked ^ 0x100u);
        // A logger plugged in meanwhile is found once the run is over, and
        // nothing of the run reached it.
        if (other) {
            QCOMPARE(other->Read(otherMemory), otherBefore);
            QCOMPARE(other->Read(QStringLiteral("CMD.TXT")), QByteArray());
            QCOMPARE(QDir(other->Path()).entryList(QDir::Files), (QStringList{QStringLiteral("CMD.TXT"), otherMemory}));
            Tick();
            QCOMPARE(App()->m_loggers.size(), 2);
        }
    }

    // A volume that takes a write and then cannot give it back: the read-back
    // right after the header's or the template's write fails with the system's
    // error. The run ends red with that reason, not as a file that reads back
    // other bytes, and with its one failed line.
    void aWriteNotReadBackSaysWhy_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("file");  // "memory" or "template"
        QTest::addColumn<int>("kind");      // how the volume fails the read-back; -1: gives other bytes
        QTest::addColumn<int>("at");        // the byte where it fails; reads go in steps of 32
        QTest::addColumn<QString>("said");  // what the failure says of it
        const QString refused = QString::fromLocal8Bit(std::strerror(EIO));
        const struct {
            const char *name;
            int kind;
            int at;
            QString said;
        } faults[] = {
            {"", VolumeFault::ReadError, 0, refused},
            {", refused midway", VolumeFault::ReadError, 32, refused},
            {", ends early", VolumeFault::EndsEarly, 32, QStringLiteral("it ended after 32 of its")},
            {", cut short", VolumeFault::Shrinks, 32, QStringLiteral("it ended after 32 of its")},
            {", other bytes", -1, 0, QStringLiteral("does not read back")},
        };
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"})
            for (const char *file : {"memory", "template"})
                // The q4Mu's header write has no read-back of its own: its run
                // reads the header back when it verifies.
                if (QByteArray(family) != "q4Mu" || QByteArray(file) != "memory")
                    for (const auto &fault : faults)
                        QTest::addRow("%s, %s%s", family, file, fault.name)
                            << QString::fromLatin1(family) << QString::fromLatin1(file) << fault.kind << fault.at
                            << fault.said;
    }
    void aWriteNotReadBackSaysWhy()
    {
        QFETCH(QString, family);
        QFETCH(QString, file);
        QFETCH(int, kind);
        QFETCH(int, at);
        QFETCH(QString, said);
        m_family = FamilyRows::RowOf(family).family;
        Init();
        App()->m_settings.HomePath = m_files.path();
        App()->m_settings.subFolder = 0;
        PlugToConfigure(m_family.image);
        if (QTest::currentTestFailed())
            return;
        m_window->calls.clear();
        const QString path = m_volume->FilePath(file == QLatin1String("memory") ? m_family.memory : m_family.Pdf());
        // The fault comes with the file's first write: every read of it after
        // that fails.
        std::unique_ptr<VolumeFault> fault;
        bool struck = false;
        DeviceFile::SetWriteObserver([&](const QString &written, qint64, qint64) {
            if (written != path || struck)
                return;
            struck = true;
            if (kind >= 0) {
                fault = std::make_unique<VolumeFault>(path, VolumeFault::Kind(kind), at, 32);
                return;
            }
            // The volume keeps another first byte than the one written.
            QFile changed(path);
            if (changed.open(QIODevice::ReadWrite)) {
                const char first = char(~changed.peek(1).at(0));
                changed.write(&first, 1);
            }
        });
        m_window->ConfigureLogger(true);
        DeviceFile::SetWriteObserver({});
        QVERIFY(struck);
        fault.reset();
        QVERIFY2(Verdict().contains(QLatin1String("Failed, Logger: ")), qPrintable(Verdict()));
        QVERIFY2(FailureText().contains(said), qPrintable(FailureText()));
        QVERIFY2(FailureText().contains(QDir::toNativeSeparators(path)), qPrintable(FailureText()));
        QCOMPARE(ConfigureLines(), QStringList{QStringLiteral("Audit(Configure failed: %1)").arg(m_family.serial)});
    }

    // A failed run at the screen sizes of a laptop and a netbook: the reason
    // beside it in the status bar gives way, the bar's verdict is read whole.
    void aFailedRunsVerdictIsReadWhole_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("language");  // 3 English, 7 Polish, 9 Japanese
        for (const QSize size : {QSize(1366, 768), QSize(1024, 600)})
            for (const auto &[name, language] : {std::pair{"English", 3}, {"Polish", 7}, {"Japanese", 9}})
                QTest::addRow("%d x %d, %s", size.width(), size.height(), name) << size << language;
    }
    void aFailedRunsVerdictIsReadWhole()
    {
        QFETCH(QSize, size);
        QFETCH(int, language);
        QTranslator translator;
        if (language != 3) {
            QVERIFY(LoadTranslation(&translator, language));
            QVERIFY(QCoreApplication::installTranslator(&translator));
        }
        m_family = FamilyRows::RowOf(QStringLiteral("q4Lcd")).family;
        Init();
        m_window->show();
        m_window->resize(size);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        PlugToConfigure(m_family.image);
        if (QTest::currentTestFailed())
            return;
        std::vector<std::unique_ptr<ReadOnlyPath>> readOnly;
        if (!WriteBench::MakeReadOnly(*m_volume, m_family.memory, &readOnly))
            QSKIP("this system cannot make a path read-only");
        m_window->ConfigureLogger(true);
        readOnly.clear();
        QProgressBar *bar = m_window->m_progressBar;
        QVERIFY2(!Verdict().isEmpty(), qPrintable(Verdict()));
        QVERIFY2(!FailureText().isEmpty(), qPrintable(FailureText()));
        if (language == 3) {
            QVERIFY2(Verdict().startsWith(QLatin1String("Configuration Failed, Logger: ")), qPrintable(Verdict()));
            QVERIFY2(FailureText().startsWith(QLatin1String("Configuration failed: ")), qPrintable(FailureText()));
        }
        // Drawn once, as the window shows it.
        m_window->grab();
        QCoreApplication::processEvents();
        const QPixmap shown = m_window->grab();
        // With VEXLO_SCREENSHOT_DIR set, the window is kept there for a person to look at.
        if (const QString dir = qEnvironmentVariable("VEXLO_SCREENSHOT_DIR"); !dir.isEmpty())
            shown.save(QStringLiteral("%1/verdict-%2x%3-%4.png")
                           .arg(dir)
                           .arg(size.width())
                           .arg(size.height())
                           .arg(language));
        const int needed = bar->fontMetrics().horizontalAdvance(bar->text());
        QVERIFY2(bar->isVisible() && bar->width() > needed,
                 qPrintable(QStringLiteral("\"%1\" needs %2 pixels, the bar has %3 at a %4 pixel wide window")
                                .arg(bar->text())
                                .arg(needed)
                                .arg(bar->width())
                                .arg(m_window->width())));
        QVERIFY(m_window->rect().contains(QRect(bar->mapTo(m_window.get(), QPoint(0, 0)), bar->size())));
    }

    // A run the volume refuses in each of the window's languages: the reason
    // beside the bar is that language's whole sentence, naming the logger's
    // file and the system's reason, with no English words of the program's in it.
    void aRefusedRunsReasonIsInTheWindowsLanguage_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 0; language < 12; ++language)
            if (language != 3)
                QTest::addRow("%s", qPrintable(LanguageResource(language).section(QLatin1Char('_'), -1).section(QLatin1Char('.'), 0, 0)))
                    << language;
    }
    void aRefusedRunsReasonIsInTheWindowsLanguage()
    {
        QFETCH(int, language);
        QTranslator translator;
        QVERIFY(LoadTranslation(&translator, language));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        m_family = FamilyRows::RowOf(QStringLiteral("q4Lcd")).family;
        Init();
        PlugToConfigure(m_family.image);
        if (QTest::currentTestFailed()) {
            QCoreApplication::removeTranslator(&translator);
            return;
        }
        std::vector<std::unique_ptr<ReadOnlyPath>> readOnly;
        if (!WriteBench::MakeReadOnly(*m_volume, m_family.memory, &readOnly)) {
            QCoreApplication::removeTranslator(&translator);
            QSKIP("this system cannot make a path read-only");
        }
        m_window->ConfigureLogger(true);
        readOnly.clear();
        const QString said = FailureText();
        QCoreApplication::removeTranslator(&translator);
        // The sentence the catalogue gives for a volume's file that cannot be
        // opened, with the name of a file of the volume (the run's first write
        // goes to its command file) and a reason after it.
        const QString sentence = translator.translate("DeviceFile", "Cannot open %1: %2");
        QVERIFY2(sentence.contains(QLatin1String("%1")) && sentence.contains(QLatin1String("%2")), qPrintable(said));
        QString pattern = QRegularExpression::escape(sentence);
        pattern.replace(QRegularExpression::escape(QStringLiteral("%1")),
                        QRegularExpression::escape(QDir::toNativeSeparators(m_volume->FilePath(QStringLiteral("CMD.TXT")))));
        pattern.replace(QRegularExpression::escape(QStringLiteral("%2")), QStringLiteral(".+"));
        QVERIFY2(said.contains(QRegularExpression(pattern)), qPrintable(said));
        QVERIFY2(!said.contains(QLatin1String("Cannot ")), qPrintable(said));
    }

    // A template button of the family (a data file with the template's
    // interval and password) armed, then the logger plugged: the production
    // frame configures it. The production line and its log line say done only
    // for a logger that holds the template; a written logger that leaves, or
    // beside which another logger is plugged, has its failed line.
    void templateButton_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("held");  // as in runs
        for (const char *family : {"q4Lcd", "q4LcdMu", "q4Mu"}) {
            auto row = [&](const char *fault, const char *verdict, const char *held) {
                QTest::addRow("%s, %s", family, fault) << QString::fromLatin1(family) << QString::fromLatin1(fault)
                                                       << QString::fromLatin1(verdict) << QString::fromLatin1(held);
            };
            row("none", "Done...", "asked");
            row("read-only volume", "ERROR... Logger not configured", "before");
            row("volume gone at 50 %", "ERROR... Logger not configured", "gone");
            row("header changed at 75 %", "ERROR... Logger not configured", "changed");
            row("PDF written, not read back", "ERROR... Logger not configured", "before");
            row("pulled in the settle wait", "ERROR... Logger removed before the end of the run", "gone");
            row("another logger plugged in the settle wait",
                "ERROR... Another logger plugged in before the end of the run", "asked");
        }
    }

    void templateButton()
    {
        QFETCH(QString, family);
        QFETCH(QString, fault);
        QFETCH(QString, verdict);
        QFETCH(QString, held);
        const FamilyRows::FamilyRow row = FamilyRows::RowOf(family);
        m_family = row.family;
        Init();
        settingStruct &settings = App()->m_settings;
        QVERIFY(FamilyRows::ArmTemplateButton(m_window.get(), row, kTemplateInterval, QStringLiteral("Tp1"),
                                              m_files.path()));

        // The detection tick starts the run.
        PlugToConfigure(m_family.image);
        if (QTest::currentTestFailed())
            return;
        const QByteArray before = m_volume->Read(m_family.memory);
        std::vector<std::unique_ptr<ReadOnlyPath>> readOnly;
        if (fault == QLatin1String("read-only volume") && !WriteBench::MakeReadOnly(*m_volume, m_family.memory, &readOnly))
            QSKIP("this system cannot make a path read-only");
        connect(m_window->m_progressBar, &QProgressBar::valueChanged, this, [&](int value) {
            if (value == 50 && fault == QLatin1String("volume gone at 50 %"))
                m_volume->Unplug();
            if (value == 75 && fault == QLatin1String("header changed at 75 %"))
                ChangeHeldInterval();
        });
        // The volume fails every read of the logger's PDF from its first write on.
        std::unique_ptr<VolumeFault> unread;
        if (fault == QLatin1String("PDF written, not read back"))
            DeviceFile::SetWriteObserver([&, pdf = m_volume->FilePath(m_family.Pdf())](const QString &written, qint64, qint64) {
                if (written == pdf && !unread)
                    unread = std::make_unique<VolumeFault>(pdf, VolumeFault::ReadError, 0);
            });
        std::unique_ptr<FakeVolume> other;
        QByteArray kept;  // the memory file as the logger was pulled
        CProduction *production = App()->m_production;
        bool laid = false;
        for (int tick = 0; tick < 300 && production->Step() != 0 && production->Step() != 1010; ++tick) {
            if (!laid && production->Step() >= 900 && production->Step() < 999) {
                laid = true;
                if (fault == QLatin1String("pulled in the settle wait")) {
                    kept = m_volume->Read(m_family.memory);
                    m_volume->Unplug();
                    Tick();
                }
                if (fault == QLatin1String("another logger plugged in the settle wait")) {
                    const bool lcdMu = family == QLatin1String("q4LcdMu");
                    other = std::make_unique<FakeVolume>(m_volumes->Plug(lcdMu ? QStringLiteral("q4Lcd") : QStringLiteral("q4LcdMu")));
                    QVERIFY(other->Write(lcdMu ? QStringLiteral("LOG00001.VXL") : QStringLiteral("XJ9A1234.VXL"),
                                         lcdMu ? ConfigureBench::MemoryImage("XQ8B0002", "Beside") : QByteArray(Q4LcdMuImage::Header())));
                    QVERIFY(other->Write(QStringLiteral("CMD.TXT"), QByteArray()));
                    Tick();
                }
            }
            production->Process(0);
            QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
            QTest::qWait(1);
        }
        disconnect(m_window->m_progressBar, &QProgressBar::valueChanged, this, nullptr);
        readOnly.clear();
        DeviceFile::SetWriteObserver({});
        if (fault == QLatin1String("PDF written, not read back")) {
            QVERIFY(unread);
            unread.reset();
            QVERIFY2(FailureText().contains(QString::fromLocal8Bit(std::strerror(EIO))), qPrintable(FailureText()));
        }

        const QString shown = Ui()->m_labelProdInfo->text();
        QFile logFile(settings.prodPath + QStringLiteral("/VexloManagerAdmin_2026.csv"));
        QStringList lines;
        if (logFile.open(QIODevice::ReadOnly))
            lines = QString::fromUtf8(logFile.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).mid(1);
        const quint32 holds = kept.isEmpty() ? HeldInterval() : U32(kept, 12);
        qInfo().noquote() << "BUTTON |" << family << "|" << fault << "|" << shown << "|" << lines.value(0) << "|"
                          << ConfigureLines().join(QLatin1Char(',')) << "| interval" << holds << "| lines" << lines.size()
                          << "| bar" << m_window->m_progressBar->format() << m_window->m_progressBar->value();
        if (!(fault.startsWith(QLatin1String("another"))))
            QCOMPARE(shown, verdict);
        QVERIFY(!lines.isEmpty());
        QVERIFY2(lines.first().contains(QLatin1Char(';') + verdict + QLatin1Char(';')), qPrintable(lines.first()));
        QVERIFY2(lines.first().endsWith(verdict.startsWith(QLatin1String("Done")) ? QLatin1String(";YES")
                                                                                    : QLatin1String(";ERROR")),
                 qPrintable(lines.first()));
        const bool written = held == QLatin1String("asked") || fault.startsWith(QLatin1String("pulled"));
        const bool configured = written && !fault.startsWith(QLatin1String("another"))
                                && !fault.startsWith(QLatin1String("pulled"))
                                    ? verdict.startsWith(QLatin1String("Done"))
                                    : written;
        QCOMPARE(ConfigureLines(), QStringList{(configured ? QStringLiteral("Audit(Configure: %1)")
                                                           : QStringLiteral("Audit(Configure failed: %1)"))
                                                   .arg(m_family.serial)});
        if (held == QLatin1String("asked") || fault.startsWith(QLatin1String("pulled")))
            QCOMPARE(holds, kTemplateInterval);
        else if (held == QLatin1String("before"))
            QCOMPARE(m_volume->Read(m_family.memory), before);
        else if (held == QLatin1String("changed"))
            QCOMPARE(holds, kTemplateInterval ^ 0x100u);
        else
            QVERIFY(!m_volume->IsPlugged());
    }
};

VEXLO_TEST_MAIN(TestConfigureVerdict)
#include "tst_configureverdict.moc"
