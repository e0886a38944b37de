// A logger of each family configured, started or stopped through the window
// while the temporary folder is full or unwritable: nothing the logger gets
// passes through that folder (the template is drawn, searched, written and
// compared in memory, the header and the commands go from memory to the
// volume), so every way in ends as it does with room there: the Configure
// button, Logger > Program Logger, the production configure step, Start/Stop
// and a template button's production run. Nothing is made in the folder.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "familyconfigure.h"
#include "familyrows.h"
#include "kit/temporaryfolderfault.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>

using namespace WindowFixture;
using namespace FamilyConfigure;

namespace {

constexpr quint32 kTemplateInterval = 600;  // the template button's sampling interval, seconds

}  // namespace

class TestConfigureTemporaryFolder : public QObject, private FamilyWindow
{
    Q_OBJECT

public:
    TestConfigureTemporaryFolder() : FamilyWindow(FamilyRows::RowOf(QStringLiteral("q4Lcd")).family) {}

private:
    QString Verdict() const { return m_window->m_progressBar->format(); }
    QStringList Lines(const QString &what) const { return m_window->calls.filter(QStringLiteral("Audit(") + what); }
    QString Folder(const QString &kind) const { return m_files.filePath(QStringLiteral("tmp-") + kind); }

    // The family's logger plugged into a window whose files go to the test's
    // folder. For Start/Stop it is a logger that takes the command: the q4Mu
    // of the family rows has no start option and is neither recording nor
    // stopped, so it is plugged stopped (bit 6 of its status word).
    void Start(const QString &family, const QString &way)
    {
        m_family = FamilyRows::RowOf(family).family;
        Init();
        App()->m_settings.HomePath = m_files.path();
        App()->m_settings.subFolder = 0;
        App()->m_settings.automtion = 0;
        QByteArray image = m_family.image;
        if (way == QLatin1String("Start/Stop") && family == QLatin1String("q4Mu"))
            image = FamilyRows::WithLong(image, 8, U32(image, 8) | 0x40);
        PlugToConfigure(image);
    }

    // The family's logger on its volume, not yet seen by the detection tick:
    // the kit's fake volumes are made in the temporary folder, so they are
    // there before it fills.
    void PlugUnseen()
    {
        m_volumes = std::make_unique<FakeVolumes>();
        m_volume = std::make_unique<FakeVolume>(m_volumes->Plug(m_family.volume));
        QVERIFY(m_volume->Write(m_family.memory, m_family.image));
        QVERIFY(m_volume->Write(QStringLiteral("CMD.TXT"), QByteArray()));
        if (m_family.volume == QLatin1String("uTote")) {
            QVERIFY(QDir().mkpath(m_volume->FilePath(QStringLiteral("SYSTEM"))));
            QVERIFY(m_volume->Write(QStringLiteral("SYSTEM/CMD.TXT"), QByteArray()));
        }
        m_logger = std::make_unique<ConfigureBench::FakeLogger>(m_volume.get(), kNow);
    }

private slots:
    void init() {}
    void cleanup() { Cleanup(); }

    void configure_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("way");
        for (const char *family : {"q4Lcd", "q4LcdMu", "q4Mu", "uTote"})
            for (const char *kind : {"full", "unwritable"}) {
                QStringList ways = {QStringLiteral("Configure button"), QStringLiteral("Program Logger")};
                // The production bench does not test a uTote, and only the
                // display loggers take the start and stop command here.
                if (QByteArray(family) != "uTote")
                    ways << QStringLiteral("production step");
                // A uTote takes no start or stop command.
                if (QByteArray(family) != "uTote")
                    ways << QStringLiteral("Start/Stop");
                for (const QString &way : ways)
                    QTest::addRow("%s, %s, %s", family, kind, qPrintable(way)) << family << kind << way;
            }
    }
    void configure()
    {
        QFETCH(QString, family);
        QFETCH(QString, kind);
        QFETCH(QString, way);
        Start(family, way);
        if (QTest::currentTestFailed())
            return;
        m_window->calls.clear();
        const QByteArray before = m_volume->Read(m_family.memory);
        bool written = false;
        {
            const TemporaryFolderFault fault(kind, Folder(kind));
            QVERIFY(fault.Holds());
            if (way == QLatin1String("Configure button"))
                m_window->on_m_pushButtonConfigureLogger_clicked();
            else if (way == QLatin1String("Program Logger"))
                m_window->on_m_actionProgramLogger_triggered();
            else if (way == QLatin1String("production step")) {
                bool sent = false;
                written = m_window->ConfigureProductionLogger(&sent);
            } else {
                m_window->on_m_pushButtonStartStopLogger_clicked();
            }
        }
        if (QTest::currentTestFailed())
            return;
        qInfo().noquote() << family << "|" << kind << "|" << way << "|" << Verdict() << "|" << FailureText() << "|"
                          << m_window->calls.join(QLatin1Char(','));
        // Nothing was made in the temporary folder.
        if (kind == QLatin1String("full"))
            QCOMPARE(QDir(Folder(kind)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList());

        const QString serial = m_family.serial;
        if (way == QLatin1String("Start/Stop")) {
            QCOMPARE(Lines(QStringLiteral("Start/Stop")), QStringList{QStringLiteral("Audit(Start/Stop: %1)").arg(serial)});
            // The command went out.
            m_logger->Poll();
            QCOMPARE(m_logger->commands.size(), 1);
            return;
        }
        QVERIFY2(Verdict() == QStringLiteral("Ready, please disconnect logger: ") + serial,
                 qPrintable(Verdict() + QStringLiteral(" / ") + FailureText()));
        QCOMPARE(Lines(QStringLiteral("Configure")), QStringList{QStringLiteral("Audit(Configure: %1)").arg(serial)});
        QCOMPARE(m_volume->Read(m_family.memory).mid(12, 4), before.mid(12, 4));
        // The logger holds the template drawn for it, its size in the header.
        const QByteArray pdf = m_volume->Read(m_family.Pdf());
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(U32(m_volume->Read(m_family.memory), m_family.templateSizeAt), quint32(pdf.size()));
        if (way == QLatin1String("production step")) {
            QVERIFY(written);
            // The production bench compares the logger's PDF with the template kept.
            QCOMPARE(m_window->LoggerTemplate(), pdf);
        } else {
            QVERIFY(m_window->LoggerTemplate().isEmpty());
        }
    }

    // A template button of each family armed (a data file with the
    // template's interval and password), then the logger plugged: with the
    // temporary folder full or unwritable the detection tick still finds it
    // and the production run it starts, with its double check, ends as with
    // room there. A uTote has no production model: its run refuses it and
    // leaves it as it was.
    void templateButton_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("kind");
        for (const char *family : {"q4Lcd", "q4LcdMu", "q4Mu", "uTote"})
            for (const char *kind : {"room", "full", "unwritable"})
                QTest::addRow("%s, %s", family, kind) << family << kind;
    }
    void templateButton()
    {
        QFETCH(QString, family);
        QFETCH(QString, kind);
        const FamilyRows::FamilyRow row = FamilyRows::RowOf(family);
        m_family = row.family;
        Init();
        QVERIFY(FamilyRows::ArmTemplateButton(m_window.get(), row, kTemplateInterval, QStringLiteral("Tp1"),
                                              m_files.path()));
        App()->m_settings.prodStatus |= ProdStatus::DoubleCheck;
        PlugUnseen();
        if (QTest::currentTestFailed())
            return;
        const QByteArray before = m_volume->Read(m_family.memory);
        m_window->calls.clear();
        QString shown;
        {
            std::unique_ptr<TemporaryFolderFault> fault;
            if (kind != QLatin1String("room")) {
                fault = std::make_unique<TemporaryFolderFault>(kind, Folder(kind));
                QVERIFY(fault->Holds());
            }
            // The detection tick starts the run.
            Tick();
            QCOMPARE(App()->m_loggers.size(), 1);
            App()->m_currentLogger = 0;
            Ready();
            CProduction *production = App()->m_production;
            for (int tick = 0; tick < 300 && production->Step() != 0 && production->Step() != 1010; ++tick) {
                production->Process(0);
                QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection);
                QTest::qWait(1);
            }
            shown = Ui()->m_labelProdInfo->text();
        }
        qInfo().noquote() << family << "|" << kind << "| template button |" << shown << "|"
                          << m_window->calls.join(QLatin1Char(','));
        if (kind == QLatin1String("full"))
            QCOMPARE(QDir(Folder(kind)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList());
        if (family == QLatin1String("uTote")) {
            QVERIFY2(shown.startsWith(QLatin1String("ERROR")), qPrintable(shown));
            QVERIFY(Lines(QStringLiteral("Configure")).isEmpty());
            QCOMPARE(m_volume->Read(m_family.memory), before);
            return;
        }
        QCOMPARE(shown, QStringLiteral("Done... Double Check: OK"));
        QCOMPARE(Lines(QStringLiteral("Configure")),
                 QStringList{QStringLiteral("Audit(Configure: %1)").arg(m_family.serial)});
        QCOMPARE(U32(m_volume->Read(m_family.memory), 12), kTemplateInterval);
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestConfigureTemporaryFolder)
#include "tst_configuretemporaryfolder.moc"
