// Files that are no data file in disguise, given to the running window every way
// a data file comes in: File > Open, a drop, the command line and the reload of
// an open document when the reassessment is switched on. A FIFO, a device, a
// link to a device and a file larger than any family writes are refused at once
// with a message naming the file and the reason, before anything is read; the
// window goes on answering and the documents already open stay. A link to a good
// data file and the file itself open.
#include "kit/hostilefile.h"
#include "kit/peakmemory.h"
#include "kit/testmain.h"
#include "window/documentfixture.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "loggers/datafilefamily.h"
#include "platform/clock.h"

#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMimeData>
#include <QTimer>

#include <memory>

using namespace WindowFixture;

class TestOpenRefusals : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    void Pump() { QMetaObject::invokeMethod(m_window.get(), "Timer", Qt::DirectConnection); }
    void Tick() { QMetaObject::invokeMethod(App(), "Timer1Sec", Qt::DirectConnection); }
    static QString PathOf(const QString &name) { return DocumentFixture::PathOf(name); }
    QString Failure() const
    {
        const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        return failure && !failure->isHidden() ? failure->text() : QString();
    }
    // Puts the kind of file asked for at path; false when this system cannot
    // make it. The FIFO's guard frees a reader stuck on it after two seconds.
    static bool Make(const QString &kind, const QString &path, std::unique_ptr<FifoGuard> *fifo)
    {
        if (kind != QLatin1String("oversized") && !kind.endsWith(QLatin1String("good file")))
            return TestKit::MakeHostileFile(kind, path, fifo);
        QFile::remove(path);
        const QString good = DocumentFixture::WriteQ4LcdFile(QStringLiteral("out/source/good.vxl"));
        if (kind == QLatin1String("link to a good file"))
            return QFile::link(good, path);
        if (!QFile::copy(good, path))
            return false;
        // A good data file at its start, then a hole up to a size beyond any
        // family's file: reading it whole would take a gigabyte.
        return kind != QLatin1String("oversized") || TestKit::MakeHostileFile(kind, path, fifo);
    }

private slots:
    void initTestCase() { DocumentFixture::FixClock(); }
    void cleanupTestCase() { Clock::Reset(); }
    void init() { m_window = DocumentFixture::MakeWindow(); }
    void cleanup() { DocumentFixture::CloseWindow(m_window); }

    void everyWayInRefusesWhatIsNoDataFile_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");  // empty: the file opens
        const struct {
            const char *kind;
            const char *reason;
        } kinds[] = {{"fifo", "it is not a regular file."},
                     {"character device", "it is not a regular file."},
                     {"link to /dev/zero", "it is not a regular file."},
                     {"oversized", "it holds 1073741824 bytes, more than the "},
                     {"link to a good file", ""},
                     {"good file", ""}};
        for (const char *way : {"File > Open", "drop", "command line", "reload"})
            for (const auto &k : kinds)
                QTest::addRow("%s: %s", way, k.kind) << way << k.kind << QString::fromLatin1(k.reason);
    }
    void everyWayInRefusesWhatIsNoDataFile()
    {
        QFETCH(QString, way);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const bool reload = way == QLatin1String("reload");
        // A document already open, which must stay whatever comes next.
        const QString kept = DocumentFixture::WriteQ4LcdFile(QStringLiteral("out/kept.vxl"), 12);
        m_window->LoadFile({kept});
        Pump();
        const QString path = PathOf(QStringLiteral("out/x.vxl"));
        if (reload) {
            DocumentFixture::WriteQ4LcdFile(QStringLiteral("out/x.vxl"), 20);
            m_window->LoadFile({path});
            Pump();
            QCOMPARE(App()->m_loggers.size(), 2);
            App()->m_currentLogger = 1;
            App()->m_selectedLoggers = {1};
        }
        std::unique_ptr<FifoGuard> fifo;
        if (!Make(kind, path, &fifo))
            QSKIP("this system cannot make the file of this kind");
        const int before = int(App()->m_loggers.size());

        const long peakBefore = TestKit::PeakKiB();
        QElapsedTimer timer;
        timer.start();
        if (!reload) {
            DocumentFixture::OpenBy(m_window.get(), way, path);
        } else {
            m_window->ui->m_actionReassessment->setChecked(true);
            m_window->on_m_actionReassessment_triggered();
        }
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));

        // The window answers: its timers run and a queued call comes through.
        bool answered = false;
        QTimer::singleShot(0, m_window.get(), [&answered]() { answered = true; });
        Pump();
        Tick();
        QTRY_VERIFY_WITH_TIMEOUT(answered, 1000);
        // The program's own peak in either build: under the address sanitizer
        // PeakKiB leaves the sanitizer's shadow and quarantine out (kit/peakmemory.h).
        QVERIFY2(TestKit::PeakKiB() < TestKit::kWindowPeakKiB,
                 qPrintable(QStringLiteral("peak %1 KiB").arg(TestKit::PeakKiB())));
        QVERIFY2(TestKit::PeakKiB() - peakBefore < TestKit::kRefusalGrowthKiB,
                 qPrintable(QStringLiteral("peak grew by %1 KiB").arg(TestKit::PeakKiB() - peakBefore)));

        // The document open before is still there, as it was.
        QCOMPARE(App()->m_loggers.first().loggerPath, kept);
        QCOMPARE(App()->m_loggers.first().dataY.value(0).size(), 12);
        const QString name = QDir::toNativeSeparators(path);
        if (reason.isEmpty()) {
            QVERIFY2(TestKit::Prompts().Texts().isEmpty(), qPrintable(TestKit::Prompts().Texts().join('\n')));
            QVERIFY2(Failure().isEmpty(), qPrintable(Failure()));
            QCOMPARE(int(App()->m_loggers.size()), reload ? before : before + 1);
            const loggerStruct &opened = App()->m_loggers.last();
            QCOMPARE(opened.loggerPath, path);
            QCOMPARE(opened.serialNumber, QStringLiteral("AB123456"));
            QCOMPARE(opened.dataY.value(0).size(), 30);
            return;
        }
        // The cap named is the family's on a reload, else that of any data file.
        const QString why = QStringLiteral("Cannot read %1: ").arg(name) + reason;
        const QString shown = reload ? TestKit::Prompts().Texts().join(QLatin1Char('\n')) : Failure();
        const QString lead = reload ? QStringLiteral("The recording could not be read again: ")
                                    : QStringLiteral("File not opened: ");
        QVERIFY2(shown.startsWith(lead + why), qPrintable(shown));
        if (kind == QLatin1String("oversized")) {
            QVERIFY2(shown.endsWith(QLatin1String(" bytes a file of this kind can hold.")), qPrintable(shown));
            if (!reload)
                QVERIFY(shown.contains(QString::number(kLargestDataFileOfAnyFamily)));
        } else {
            QCOMPARE(shown, lead + why);
        }
        QCOMPARE(int(App()->m_loggers.size()), before);
        if (reload) {
            // One warning; the document keeps its readings.
            QCOMPARE(TestKit::Prompts().Texts().size(), 1);
            QCOMPARE(App()->m_loggers.last().loggerPath, path);
            QCOMPARE(App()->m_loggers.last().dataY.value(0).size(), 20);
        } else {
            QVERIFY(TestKit::Prompts().Texts().isEmpty());
        }
    }

    // A file whose name does not end in ".vxl" is no data file: whichever way
    // it comes, it is named with the reason, as a data file that cannot be
    // read is, and the document open before stays.
    void everyWayInNamesAFileNotEndingInVxl_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("name");
        for (const char *way : {"File > Open", "drop", "command line"})
            for (const char *name : {"report.pdf", "data.vxl.bak", "notes", "missing.pdf"})
                QTest::addRow("%s: %s", way, name) << way << name;
    }
    void everyWayInNamesAFileNotEndingInVxl()
    {
        QFETCH(QString, way);
        QFETCH(QString, name);
        const QString kept = DocumentFixture::WriteQ4LcdFile(QStringLiteral("out/kept.vxl"), 12);
        m_window->LoadFile({kept});
        Pump();
        const QString path = PathOf(QStringLiteral("out/") + name);
        QFile::remove(path);
        // A good data file's bytes under the other name: the name decides.
        if (!name.startsWith(QLatin1String("missing")))
            QVERIFY(QFile::copy(kept, path));
        DocumentFixture::OpenBy(m_window.get(), way, path);
        Pump();
        QCOMPARE(Failure(), QStringLiteral("File not opened: %1: only a logger data file ending in .vxl is opened")
                                .arg(QDir::toNativeSeparators(path)));
        QCOMPARE(App()->m_loggers.size(), 1);
        QCOMPARE(App()->m_loggers.first().loggerPath, kept);
    }
    // Several files given at once, chosen together in File > Open or dropped
    // together: each one not opened is named, the first as well as the last,
    // and the data file among them opens.
    void severalFilesGivenAtOnceNameEachNotOpened_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("File > Open") << QStringLiteral("File > Open");
        QTest::newRow("drop") << QStringLiteral("drop");
    }
    void severalFilesGivenAtOnceNameEachNotOpened()
    {
        QFETCH(QString, way);
        const QString good = DocumentFixture::WriteQ4LcdFile(QStringLiteral("out/good.vxl"), 12);
        const QString report = PathOf(QStringLiteral("out/report.pdf"));
        const QString damaged = PathOf(QStringLiteral("out/damaged.vxl"));
        for (const QString &path : {report, damaged}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(file.write(QByteArray(64, 'x')) == 64);
        }
        const QStringList paths{report, good, damaged};
        if (way == QLatin1String("drop")) {
            TestKit::DropFiles(m_window.get(), paths);
        } else {
            for (const QString &path : paths)
                TestKit::Prompts().AnswerFile(path);
            m_window->ui->m_actionOpen->trigger();
        }
        Pump();
        const QString failure = Failure();
        for (const QString &path : {report, damaged})
            QVERIFY2(failure.contains(QDir::toNativeSeparators(path)), qPrintable(failure));
        QVERIFY2(!failure.contains(QDir::toNativeSeparators(good)), qPrintable(failure));
        QCOMPARE(App()->m_loggers.size(), 1);
        QCOMPARE(App()->m_loggers.first().loggerPath, good);
    }
};

VEXLO_TEST_MAIN(TestOpenRefusals)
#include "tst_openrefusals.moc"
