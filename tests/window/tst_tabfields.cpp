// Alarm delays and totals, and the calibration dates, as the configuration tab
// shows them and writes them back, in every family: durations of a day or more
// come back whole from Save, an unset calibration date stays unset through Save,
// Save PDF and Configure. Offsets are the headers' documented byte positions,
// written out: interval at 12 (60 s in every image), the first channel's HH delay
// at 94 and LL total at 108, the humidity channel's at 538/552 (q4LcdMu) and
// 174/188 (q4Mu); calibration and due dates at 153-158 (q4Lcd, q4LcdMu) and
// 233-238 (q4Mu).
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "familyconfigure.h"
#include "../loggers/q4lcdmuimage.h"
#include "../loggers/q4muimage.h"
#include "../loggers/utoteimage.h"
#include "reports/pdfcheck.h"

#include "loggers/common/loggerclock.h"

using namespace WindowFixture;
using namespace FamilyConfigure;

namespace {

struct FamilyRow {
    Family family;
    QList<int> durationWords;  // HH delay and LL total of each channel
    int calibrationAt = -1;    // calibration date, due date 3 bytes after
};

FamilyRow RowOf(const QString &name)
{
    auto noClock = [](const QDateTime &) { return QByteArray(); };
    if (name == QLatin1String("q4Lcd"))
        return {{QStringLiteral("q4Lcd"), QStringLiteral("LOG00001.VXL"), QStringLiteral("XQ8A0001"),
                 ConfigureBench::MemoryImage(), 512, q4LcdHeader::pdfSize, SaveWith<Cq4Lcd>(Q4LcdImage::Load),
                 noClock},
                {94, 108},
                153};
    if (name == QLatin1String("uTote"))
        return {{QStringLiteral("uTote"), QStringLiteral("LOG.VXL"), QStringLiteral("UT123456"),
                 UToteImage::Memory(UToteImage::Internal({2000, 2010})), 796, 440, SaveWith<CuTote>(UToteImage::Load),
                 noClock},
                {94, 108},
                -1};
    if (name == QLatin1String("q4LcdMu"))
        return {{QStringLiteral("q4LcdMu"), QStringLiteral("XJ9A1234.VXL"), QStringLiteral("XJ9A1234"),
                 Q4LcdMuImage::HumidityHeader({}), 1024, 160, SaveWith<Cq4LcdMu>(Q4LcdMuImage::Load), noClock},
                {94, 108, 538, 552},
                153};
    return {{QStringLiteral("q4Mu"), QStringLiteral("LOG00001.VXL"), QStringLiteral("4M123456"),
             Q4MuImage::Header({}, Q4MuImage::TwoChannels, "q4MuH"), 784, 240, SaveWith<Cq4Mu>(Q4MuImage::Load),
             noClock},
            {94, 108, 174, 188},
            233};
}

QByteArray WithWord(QByteArray image, int at, quint16 value)
{
    image[at] = char(value & 0xFF);
    image[at + 1] = char(value >> 8);
    return image;
}

int Seconds(const QDateTimeEdit *editor)
{
    return LoggerClock::DateTimeControl2Sec(editor->dateTime());
}

}  // namespace

class TestTabFields : public QObject, private FamilyWindow
{
    Q_OBJECT

public:
    TestTabFields() : FamilyWindow(RowOf(QStringLiteral("q4Lcd")).family) {}

private:
    QString m_out;

    void Use(const QString &family)
    {
        m_family = RowOf(family).family;
        Init();
        m_out = m_files.filePath(QStringLiteral("out"));
        QDir().mkpath(m_out);
        App()->m_settings.HomePath = m_out;
        App()->m_settings.subFolder = 0;
        App()->m_settings.automtion = 0;
        App()->m_settings.pdfstatus = 0x01;
    }

    // File > Save of the current record: the bytes of the data file it wrote.
    QByteArray Saved()
    {
        const QStringList before = Files(m_out);
        m_window->on_m_actionSave_triggered();
        const QStringList after = Files(m_out);
        if (after.size() != before.size() + 1)
            return QByteArray();
        QFile file(m_out + QLatin1Char('/') + after.last());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void cleanup()
    {
        Cleanup();
        QDir(m_out).removeRecursively();
    }

    // A delay and a total of 25 h, 30 days and 65,535 samples at 60 s are shown
    // whole and written back as they were by Save.
    void alarmDurations_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("samples");
        for (const char *family : {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"}) {
            QTest::addRow("%s, 25 h", family) << QString::fromLatin1(family) << 1500;
            QTest::addRow("%s, 30 days", family) << QString::fromLatin1(family) << 43200;
            QTest::addRow("%s, 65,535 samples", family) << QString::fromLatin1(family) << 0xFFFF;
        }
    }
    void alarmDurations()
    {
        QFETCH(QString, family);
        QFETCH(int, samples);
        Use(family);
        QByteArray image = m_family.image;
        for (int at : RowOf(family).durationWords)
            image = WithWord(image, at, quint16(samples));
        OpenDocument(image);
        QCOMPARE(Seconds(Ui()->m_timeEditConfAlarmDelayIntTempHH), samples * 60);
        QCOMPARE(Seconds(Ui()->m_timeEditConfAlarmTotalIntTempLL), samples * 60);
        const QByteArray saved = Saved();
        QVERIFY(!saved.isEmpty());
        for (int at : RowOf(family).durationWords)
            QCOMPARE(U16(saved, at), samples);
    }

    // A q4LcdMu document with delays of one sample, shown after a q4Lcd whose
    // delays are 26 h, keeps its own delays.
    void alarmDurationsAfterAnotherLogger()
    {
        Use(QStringLiteral("q4LcdMu"));
        const QString first = m_files.filePath(QStringLiteral("first.vxl"));
        QVERIFY(SaveWith<Cq4Lcd>(Q4LcdImage::Load)(WithWord(ConfigureBench::MemoryImage(), 94, 1560), first));
        m_window->LoadFile({first});
        QCOMPARE(App()->m_loggers.size(), 1);
        App()->m_currentLogger = 0;
        m_window->UpdateControls();
        QCOMPARE(Seconds(Ui()->m_timeEditConfAlarmDelayIntTempHH), 1560 * 60);

        const QString second = m_files.filePath(QStringLiteral("second.vxl"));
        QVERIFY(m_family.save(WithWord(m_family.image, 94, 1), second));
        m_window->LoadFile({second});
        QCOMPARE(App()->m_loggers.size(), 2);
        App()->m_currentLogger = 1;
        m_window->UpdateControls();
        QCOMPARE(Seconds(Ui()->m_timeEditConfAlarmDelayIntTempHH), 60);
        QCOMPARE(U16(Saved(), 94), 1);
    }

    // A logger without calibration dates (zero bytes) keeps them unset through
    // Save, Save PDF and Configure, and its report prints no date; a set date
    // goes through unchanged.
    void calibrationDates_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QByteArray>("dates");
        const QByteArray unset(6, '\0');
        const QByteArray set("\x05\x03\x18\x05\x03\x1A", 6);
        for (const char *family : {"q4Lcd", "q4LcdMu", "q4Mu"})
            for (const char *flow : {"Save", "Save PDF", "Configure"}) {
                QTest::addRow("%s, %s, unset", family, flow) << QString::fromLatin1(family)
                                                             << QString::fromLatin1(flow) << unset;
                QTest::addRow("%s, %s, set", family, flow) << QString::fromLatin1(family)
                                                           << QString::fromLatin1(flow) << set;
            }
    }
    void calibrationDates()
    {
        QFETCH(QString, family);
        QFETCH(QString, flow);
        QFETCH(QByteArray, dates);
        Use(family);
        const int at = RowOf(family).calibrationAt;
        QByteArray image = m_family.image;
        image.replace(at, 6, dates);
        QByteArray header;
        if (flow == QLatin1String("Configure")) {
            Plug(image);
            if (QTest::currentTestFailed())
                return;
            m_window->ConfigureLogger(false);
            QCOMPARE(m_window->m_progressBar->format(),
                     QStringLiteral("Ready, please disconnect logger: ") + m_family.serial);
            header = m_volume->Read(m_family.memory);
        } else {
            OpenDocument(image);
            if (QTest::currentTestFailed())
                return;
            if (dates.count('\0') == dates.size())
                QCOMPARE(Ui()->m_dateEditConfCalDue->text().trimmed(), QString());
            if (flow == QLatin1String("Save")) {
                header = Saved();
            } else {
                App()->m_selectedLoggers = {0};
                Ui()->m_actionSavePdfFile->trigger();
                const QStringList pdfs = QDir(m_out).entryList({QStringLiteral("*.pdf")}, QDir::Files);
                QCOMPARE(pdfs.size(), 1);
                const QString text = QString::fromUtf8(
                    PdfCheck::Run(QStringLiteral("pdftotext"), {m_out + QLatin1Char('/') + pdfs.first(), "-"}));
                QVERIFY(!text.isEmpty());
                QVERIFY2(!text.contains(QLatin1String("2000")), qPrintable(text));
                header = Header();
            }
        }
        QVERIFY(header.size() > at + 6);
        QCOMPARE(header.mid(at, 6).toHex(' '), dates.toHex(' '));
    }
};

VEXLO_TEST_MAIN(TestTabFields)
#include "tst_tabfields.moc"
