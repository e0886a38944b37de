// The logger's own PDF as every display family handles it: the name beside the
// memory file, the creation time printed in it (the logger's label, whatever the
// interface language), and a new PDF written only to a logger that is still there.
#include "kit/testmain.h"

#include "kit/fakevolume.h"
#include "loggers/common/loggerpdf.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"

#include <QTranslator>

namespace {

// Translates every text into something else, as a foreign interface language does.
class ForeignTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("<<") + QString::fromUtf8(sourceText) + QStringLiteral(">>");
    }
};

const QByteArray kPdf("%PDF-1.4 << /Title (File Created at: 05/03/24 14:07:09) >>");

}  // namespace

class TestLoggerPdf : public QObject
{
    Q_OBJECT

private slots:
    // The label is the logger's own text: a translated interface still finds it.
    void creationTimeInAnyLanguage()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4LcdMu"));
        QVERIFY(volume.Write(QStringLiteral("XJ9A1234.PDF"), kPdf));
        ForeignTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        Cq4Lcd q4Lcd(nullptr);
        Cq4LcdMu q4LcdMu(nullptr);
        const QString memory = volume.FilePath(QStringLiteral("XJ9A1234.VXL"));
        const QDateTime q4LcdTime = q4Lcd.ExtractDateTimeFromPdf(memory);
        const QDateTime q4LcdMuTime = q4LcdMu.ExtractDateTimeFromPdf(memory);
        QCoreApplication::removeTranslator(&translator);
        const QDateTime expected(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime);
        QCOMPARE(q4LcdTime, expected);
        QCOMPARE(q4LcdMuTime, expected);
    }

    void pathBesideTheMemoryFile_data()
    {
        QTest::addColumn<QString>("memory");
        QTest::addColumn<QString>("pdf");
        QTest::newRow("VXL") << "/v/q4Lcd/AB6123.VXL" << "/v/q4Lcd/AB6123.PDF";
        QTest::newRow("RVL") << "/v/rv7Lcd/AB6123.RVL" << "/v/rv7Lcd/AB6123.PDF";
        QTest::newRow("lower case: none") << "/v/q4Lcd/ab6123.vxl" << QString();
        QTest::newRow("a PDF is not its own memory file") << "/v/q4Lcd/AB6123.PDF" << QString();
    }
    void pathBesideTheMemoryFile()
    {
        QFETCH(QString, memory);
        QFETCH(QString, pdf);
        QCOMPARE(LoggerPdf::PathOf(memory), pdf);
    }

    // A logger unplugged after its read leaves its mount folder behind: no PDF is
    // created there, and the write is reported as failed.
    void noPdfForALoggerThatIsGone()
    {
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4LcdMu"));
        QVERIFY(volume.Write(QStringLiteral("source.pdf"), kPdf));
        const QString source = volume.FilePath(QStringLiteral("source.pdf"));
        const QString memory = volume.FilePath(QStringLiteral("XJ9A1234.VXL"));
        Cq4LcdMu driver(nullptr);
        QVERIFY(!driver.SavePdf2Logger(source, memory));
        QVERIFY(driver.ErrorText().contains(QStringLiteral("no longer on the logger")));
        QVERIFY(!volume.Exists(QStringLiteral("XJ9A1234.PDF")));

        // With the memory file there the PDF is written and reads back.
        QVERIFY(volume.Write(QStringLiteral("XJ9A1234.VXL"), QByteArray(1024, '\0')));
        QVERIFY(driver.SavePdf2Logger(source, memory));
        QVERIFY(driver.ComparePdfFiles(memory, source));
    }
};

VEXLO_TEST_MAIN(TestLoggerPdf)
#include "tst_loggerpdf.moc"
