// Saved data files of every family with one byte of their record count or of a
// length field of their trailer changed, opened in the running window: each is
// refused with a message, or shows exactly the readings the file holds; never a
// reading made of trailer bytes, never readings left out.
#include "kit/testmain.h"
#include "window/documentfixture.h"
#include "window/windowfixture.h"

#include "ui_mainwindow.h"

#include "loggers/q4muimage.h"
#include "loggers/utoteimage.h"
#include "platform/clock.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QtEndian>

#include <memory>

using namespace WindowFixture;

namespace {

// The byte offsets of the length fields of a trailer that begins at offset:
// the note's, and in a q4LcdMu file the annotation count's and each annotation
// text's. A trailer without a read time is the empty note alone.
QList<int> LengthFields(const QByteArray &file, int trailer, bool readTime, bool annotations)
{
    QList<int> fields;
    int at = trailer + (readTime ? 13 : 0);
    const auto field = [&](int length) {
        for (int i = 0; i < 4; ++i)
            fields << at + i;
        at += 4 + length;
    };
    const auto length = [&file, &at] { return int(qFromBigEndian<quint32>(file.constData() + at)); };
    field(length() == 1 ? 1 : length());
    if (!annotations)
        return fields;
    const int count = length();
    field(0);
    for (int i = 0; i < count; ++i) {
        field(length());
        at += 16;
    }
    return fields;
}

}  // namespace

class TestDamagedDataFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    CMainApp *App() const { return m_window->m_mainApp; }
    static QString PathOf(const QString &name) { return DocumentFixture::PathOf(name); }
    QString Failure() const
    {
        const auto *failure = m_window->findChild<QLabel *>(QStringLiteral("m_labelFailure"));
        return failure && !failure->isHidden() ? failure->text() : QString();
    }
    void Open(const QString &way, const QString &path) { DocumentFixture::OpenBy(m_window.get(), way, path); }
    // A saved file of the family, written by its own writer: three readings, a
    // read time and a note; the q4LcdMu file with two annotations.
    static QByteArray SavedFile(const QString &family, bool readTime, const QString &note, bool readings = true)
    {
        const QList<quint16> words = readings ? QList<quint16>{2000, 2150, 1990} : QList<quint16>();
        const QList<int> hundredths = readings ? QList<int>{2000, 2150, 1990} : QList<int>();
        const QString path = PathOf(QStringLiteral("out/source.vxl"));
        const QDateTime read(QDate(2024, 6, 1), QTime(11, 0), Qt::LocalTime);
        bool saved = false;
        if (family == QLatin1String("q4Lcd")) {
            Cq4Lcd driver(nullptr);
            Q4LcdImage::Load(&driver, Q4LcdImage::Header(words));
            driver.m_readTime = readTime ? read : QDateTime();
            driver.m_noteText = note;
            saved = driver.SaveLoggerFile(path);
        } else if (family == QLatin1String("uTote")) {
            CuTote driver(nullptr);
            UToteImage::Load(&driver, UToteImage::Memory(UToteImage::Internal(hundredths)));
            driver.m_readTime = readTime ? read : QDateTime();
            driver.m_noteText = note;
            saved = driver.SaveLoggerFile(path);
        } else if (family == QLatin1String("q4Mu")) {
            Cq4Mu driver(nullptr);
            Q4MuImage::Load(&driver, Q4MuImage::Header(Q4MuImage::T14(hundredths)));
            driver.m_readTime = readTime ? read : QDateTime();
            driver.m_graphText = note;
            saved = driver.SaveLoggerFile(path);
        } else {
            Cq4LcdMu driver(nullptr);
            Q4LcdMuImage::Load(&driver, Q4LcdMuImage::Header(words));
            driver.m_readTime = readTime ? read : QDateTime();
            driver.m_noteText = note;
            driver.m_annotationTexts = {QStringLiteral("door"), QStringLiteral("ok")};
            driver.m_annotationKeys = {1709632800.0, 1709632860.0};
            driver.m_annotationValues = {20.5, 21.0};
            saved = driver.SaveLoggerFile(path);
        }
        QFile file(path);
        return saved && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static std::unique_ptr<CLoggerDriver> Driver(const QString &family)
    {
        if (family == QLatin1String("q4Lcd"))
            return std::make_unique<Cq4Lcd>(nullptr);
        if (family == QLatin1String("uTote"))
            return std::make_unique<CuTote>(nullptr);
        if (family == QLatin1String("q4Mu"))
            return std::make_unique<Cq4Mu>(nullptr);
        return std::make_unique<Cq4LcdMu>(nullptr);
    }

private slots:
    void initTestCase() { DocumentFixture::FixClock(); }
    void cleanupTestCase() { Clock::Reset(); }
    void init() { m_window = DocumentFixture::MakeWindow(); }
    void cleanup() { DocumentFixture::CloseWindow(m_window); }

    // Every single-byte change, opened by File > Open; a raised count also by a
    // drop and from the command line.
    void everyChangeIsRefusedOrShownAsHeld_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("readTime");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("recordsStart");
        QTest::addColumn<int>("recordSize");
        for (const char *family : {"q4Lcd", "uTote", "q4Mu", "q4LcdMu"}) {
            const int start = QByteArray(family) == "q4Lcd" ? 512 : 1024;
            const int size = QByteArray(family) == "uTote" ? 4 : 2;
            QTest::addRow("%s, read time and note", family) << family << true << "cold" << start << size;
            QTest::addRow("%s, read time, empty note", family) << family << true << "" << start << size;
            QTest::addRow("%s, no read time, empty note", family) << family << false << "" << start << size;
        }
    }
    void everyChangeIsRefusedOrShownAsHeld()
    {
        QFETCH(QString, family);
        QFETCH(bool, readTime);
        QFETCH(QString, note);
        QFETCH(int, recordsStart);
        QFETCH(int, recordSize);
        const QByteArray saved = SavedFile(family, readTime, note);
        QVERIFY(!saved.isEmpty());
        const int trailer = recordsStart + 3 * recordSize;
        // The q4Mu and q4LcdMu files always lead their trailer with a read time.
        const bool timeWritten = readTime || !note.isEmpty() || family.startsWith(QLatin1String("q4Mu"))
                                 || family == QLatin1String("q4LcdMu");
        QList<int> offsets{64, 65};
        offsets << LengthFields(saved, trailer, timeWritten, family == QLatin1String("q4LcdMu"));

        const QString path = PathOf(QStringLiteral("out/damaged.vxl"));
        const auto write = [&path](const QByteArray &bytes) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
        };
        QVERIFY(write(saved));
        m_window->LoadFile({path});
        QCOMPARE(App()->m_loggers.size(), 1);
        const QList<QList<double>> held = App()->m_loggers.first().dataY;
        QCOMPARE(held.value(0).size(), 3);
        m_window->CloseAllLoggers();

        int refused = 0;
        for (int offset : std::as_const(offsets)) {
            for (int value = 0; value < 256; ++value) {
                if (value == quint8(saved.at(offset)))
                    continue;
                QByteArray changed = saved;
                changed[offset] = char(value);
                QVERIFY(write(changed));
                const int delta = value - quint8(saved.at(offset));
                // Near changes go through the window, by each way a file comes
                // in; the others through the same calls on a fresh driver.
                const QString way = qAbs(delta) > 2 ? QStringLiteral("driver")
                                    : delta == 1    ? QStringLiteral("drop")
                                    : delta == 2    ? QStringLiteral("command line")
                                                    : QStringLiteral("File > Open");
                const QString where = QStringLiteral("byte %1 = %2 by %3").arg(offset).arg(value).arg(way);
                if (way == QLatin1String("driver")) {
                    std::unique_ptr<CLoggerDriver> driver = Driver(family);
                    if (!driver->LoadLoggerFile(path, false)) {
                        QVERIFY2(!driver->ErrorText().isEmpty(), qPrintable(where));
                        ++refused;
                        continue;
                    }
                    loggerStruct logger;
                    driver->CopyToLog(&logger);
                    driver->FillData(&logger, false);
                    QVERIFY2(logger.dataY == held, qPrintable(where));
                    continue;
                }
                Open(way, path);
                if (App()->m_loggers.isEmpty()) {
                    QVERIFY2(Failure().startsWith(QStringLiteral("File not opened: ")), qPrintable(where));
                    ++refused;
                } else {
                    QCOMPARE(App()->m_loggers.size(), 1);
                    QVERIFY2(App()->m_loggers.first().dataY == held, qPrintable(where));
                    m_window->CloseAllLoggers();
                }
            }
        }
        // Every change of the count is refused.
        QVERIFY2(refused >= 2 * 255, qPrintable(QString::number(refused)));
    }

    // A q4LcdMu file whose family byte (byte 1) was changed to the q4Mu's: its
    // count reads as an old firmware's, but what follows is no q4Mu recording.
    // Refused, never read as a q4Mu of made-up readings.
    void anotherFamilysFileAsAQ4MuIsRefused_data()
    {
        QTest::addColumn<bool>("readings");
        QTest::newRow("q4LcdMu without readings") << false;
        QTest::newRow("q4LcdMu with readings") << true;
    }
    void anotherFamilysFileAsAQ4MuIsRefused()
    {
        QFETCH(bool, readings);
        QByteArray file = SavedFile(QStringLiteral("q4LcdMu"), true, QString(), readings);
        QCOMPARE(quint8(file.at(1)), quint8(0x12));
        QVERIFY(!file.isEmpty());
        file[1] = char(0x10);
        const QString path = PathOf(QStringLiteral("out/edited.vxl"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file) == file.size());
        out.close();
        TestKit::Prompts().AnswerFile(path);
        m_window->ui->m_actionOpen->trigger();
        QVERIFY2(App()->m_loggers.isEmpty(), qPrintable(QStringLiteral("opened with %1 readings")
                                                            .arg(App()->m_loggers.value(0).dataY.value(0).size())));
        QCOMPARE(Failure(), QStringLiteral("File not opened: The data file %1 is damaged: its record count does not "
                                           "match its records.")
                                .arg(path));
    }

    // The message names the file and says what is wrong.
    void theMessageSaysWhy()
    {
        const QByteArray saved = SavedFile(QStringLiteral("uTote"), true, QStringLiteral("cold"));
        QByteArray changed = saved;
        changed[64] = char(quint8(changed.at(64)) + 1);
        const QString path = PathOf(QStringLiteral("out/damaged.vxl"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(changed);
        file.close();
        m_window->LoadFile({path});
        QCOMPARE(Failure(), QStringLiteral("File not opened: The data file %1 is damaged: its record count does not "
                                           "match its records.")
                                .arg(path));
    }
};

VEXLO_TEST_MAIN(TestDamagedDataFiles)
#include "tst_damageddatafiles.moc"
