// A logger of each family configured, started or stopped through the window
// while the temporary folder is full or unwritable: nothing the logger gets
// passes through that folder (the template is drawn, searched, written and
// compared in memory, the header and the commands go from memory to the
// volume), so every way in ends as it does with room there: the Configure
// button, Logger > Program Logger, the production configure step and
// Start/Stop. Nothing is made in the folder.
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
    // folder.
    void Start(const QString &family)
    {
        m_family = FamilyRows::RowOf(family).family;
        Init();
        App()->m_settings.HomePath = m_files.path();
        App()->m_settings.subFolder = 0;
        App()->m_settings.automtion = 0;
        PlugToConfigure(m_family.image);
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
                if (QByteArray(family) == "q4Lcd" || QByteArray(family) == "q4LcdMu")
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
        Start(family);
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
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestConfigureTemporaryFolder)
#include "tst_configuretemporaryfolder.moc"
