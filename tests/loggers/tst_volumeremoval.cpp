// A logger's volume removed while the program reads from it, family by family:
// the memory file, the command file's readout, the logger PDF's creation time
// and its copy to the computer. A read cut off fails with a message and leaves
// what an earlier whole read gave; short reads that add up to the whole file are
// a whole read.
#include "kit/testmain.h"

#include "familyimages.h"
#include "kit/volumefault.h"
#include "loggers/loggerfamilies.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(VolumeFault::Kind)

namespace {

struct Fault {
    const char *name;
    bool unplugFirst;  // the volume goes between detection and the read
    VolumeFault::Kind kind;
    int at;
    int step;
    bool whole;  // the read still gives the whole file
};

// One row per family the filter takes and fault.
void AddRows(std::initializer_list<Fault> faults, const std::function<bool(const loggerFamilyRow &)> &takes)
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("unplugFirst");
    QTest::addColumn<VolumeFault::Kind>("kind");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("whole");
    for (const FamilyImages::Volume &family : FamilyImages::Volumes()) {
        if (!takes(*FindLoggerFamily(quint16(family.type))))
            continue;
        for (const Fault &fault : faults)
            QTest::addRow("%s: %s", family.name, fault.name) << family.type << fault.unplugFirst << fault.kind
                                                             << fault.at << fault.step << fault.whole;
    }
}

// A family's logger on its volume: the memory file and a driver for it.
struct Plugged {
    Plugged(int type, const QByteArray &image)
        : family(FamilyImages::Of(type)),
          volume(roots.Plug(QLatin1String(family.label))),
          memory(volume.FilePath(QLatin1String(family.file))),
          driver(CreateLoggerDriver(quint16(type), nullptr))
    {
        volume.Write(QLatin1String(family.file), image);
        driver->m_memoryPath = memory;
    }
    QString PdfName() const
    {
        return QString::fromLatin1(family.file).replace(QLatin1String(".VXL"), QLatin1String(".PDF"));
    }
    const FamilyImages::Volume &family;
    FakeVolumes roots;
    FakeVolume volume;
    QString memory;
    std::shared_ptr<CLoggerDriver> driver;
};

// The first channel of the record the driver's current image decodes into.
QList<double> FirstChannel(CLoggerDriver *driver)
{
    loggerStruct logger;
    driver->CopyToLog(&logger);
    driver->FillData(&logger, false);
    return logger.dataY.isEmpty() ? QList<double>() : logger.dataY.first();
}

bool Every(const loggerFamilyRow &) { return true; }
bool CommandFile(const loggerFamilyRow &family) { return family.commandFile; }
bool PdfReadTime(const loggerFamilyRow &family) { return family.pdfReadTime; }
// The uTote driver offers no copy of its logger PDF to the computer.
bool CopiesLoggerPdf(const loggerFamilyRow &family) { return family.type != LoggerType::uTote; }

}  // namespace

class TestVolumeRemoval : public QObject
{
    Q_OBJECT

private slots:
    // The logger recorded on after the first read; the second read is cut off.
    void memoryFileRead_data()
    {
        // Records begin at byte 1024 at the latest: 512 lies in every header,
        // 4096 in the records.
        AddRows({{"short reads of 100 bytes", false, VolumeFault::None, 0, 100, true},
                 {"unplugged before the read", true, VolumeFault::None, 0, 4096, false},
                 {"ends after 512 bytes", false, VolumeFault::EndsEarly, 512, 512, false},
                 {"ends within the records", false, VolumeFault::EndsEarly, 4096, 4096, false},
                 {"I/O error at the first read", false, VolumeFault::ReadError, 0, 4096, false},
                 {"I/O error within the records", false, VolumeFault::ReadError, 4096, 4096, false},
                 {"shrinks within the records", false, VolumeFault::Shrinks, 4096, 4096, false},
                 {"unplugged within the records", false, VolumeFault::Unplugged, 4096, 4096, false},
                 // The open file still reads to its end.
                 {"deleted under the open read", false, VolumeFault::FileRemoved, 4096, 4096, true}},
                Every);
    }
    void memoryFileRead()
    {
        QFETCH(int, type);
        QFETCH(bool, unplugFirst);
        QFETCH(VolumeFault::Kind, kind);
        QFETCH(int, at);
        QFETCH(int, step);
        QFETCH(bool, whole);
        Plugged plugged(type, FamilyImages::Recording(type, 3000, 2150));
        CLoggerDriver *driver = plugged.driver.get();
        QVERIFY(driver->SearchForLogger());
        QCOMPARE(driver->m_memoryPath, plugged.memory);
        QVERIFY2(driver->LoadFromLogger(plugged.memory), qPrintable(driver->ErrorText()));
        const QList<double> first = FirstChannel(driver);
        QCOMPARE(first.size(), qsizetype(3000));
        const QByteArray header = driver->Vexlo;

        QVERIFY(plugged.volume.Write(QLatin1String(plugged.family.file), FamilyImages::Recording(type, 3500, 2275)));
        if (unplugFirst)
            plugged.volume.Unplug();
        bool read = false;
        {
            const VolumeFault fault(plugged.memory, kind, at, step);
            read = driver->LoadFromLogger(plugged.memory);
        }
        QCOMPARE(read, whole);
        const QList<double> shown = FirstChannel(driver);
        if (whole) {
            QCOMPARE(shown, QList<double>(3500, 22.75));
            return;
        }
        // Said, naming the file; the earlier whole read stays as it was.
        QVERIFY2(driver->ErrorText().contains(QLatin1String(plugged.family.file)), qPrintable(driver->ErrorText()));
        QCOMPARE(driver->Vexlo, header);
        QCOMPARE(shown, first);
    }

    // The live readout in the command file: an answer cut off shows nothing of
    // itself (a humidity of "4" from "48.20%"), the last whole readout stays.
    void commandFileReadout_data()
    {
        // 13 bytes end within the number after the unit in every family's answer.
        AddRows({{"short reads of 4 bytes", false, VolumeFault::None, 0, 4, true},
                 {"ends after 13 bytes", false, VolumeFault::EndsEarly, 13, 13, false},
                 {"I/O error at the first read", false, VolumeFault::ReadError, 0, 13, false},
                 {"I/O error after 13 bytes", false, VolumeFault::ReadError, 13, 13, false},
                 {"shrinks to 13 bytes", false, VolumeFault::Shrinks, 13, 13, false},
                 {"unplugged after 13 bytes", false, VolumeFault::Unplugged, 13, 13, false}},
                CommandFile);
    }
    void commandFileReadout()
    {
        QFETCH(int, type);
        QFETCH(VolumeFault::Kind, kind);
        QFETCH(int, at);
        QFETCH(int, step);
        QFETCH(bool, whole);
        // Each family's answer: temperature, unit, (humidity,) logger clock.
        QByteArray first;
        QByteArray second;
        switch (type) {
        case LoggerType::q4Lcd:
            first = "+21.50\\260C\t25/03/25 13:07:45";
            second = "+23.75\\260C\t26/03/25 14:08:46";
            break;
        case LoggerType::q4LcdMu:
            first = "+21.50\xc2\xb0" "260C45.50%\t25/03/25 13:07:45";
            second = "+23.75\xc2\xb0" "260C48.20%\t26/03/25 14:08:46";
            break;
        default:
            first = "+21.50\\260C45.50%\t25/03/25 13:07:45";
            second = "+23.75\\260C48.20%\t26/03/25 14:08:46";
            break;
        }
        const bool humidity = type != LoggerType::q4Lcd;
        Plugged plugged(type, FamilyImages::Recording(type, 1, 2150));
        CLoggerDriver *driver = plugged.driver.get();
        QVERIFY(plugged.volume.Write(QStringLiteral("CMD.TXT"), first));
        QVERIFY(driver->ReadLoggerCMD(plugged.memory));
        const QString temperature = driver->LiveTemperatureText();
        const QString moisture = driver->LiveHumidityText();
        const QDateTime clock = driver->LastReadTime();
        QCOMPARE(temperature, QStringLiteral("+21.50°C"));
        QCOMPARE(moisture, humidity ? QStringLiteral("45.50%") : QString());
        QCOMPARE(clock, QDateTime(QDate(2025, 3, 25), QTime(13, 7, 45), Qt::UTC));

        QVERIFY(plugged.volume.Write(QStringLiteral("CMD.TXT"), second));
        {
            const VolumeFault fault(plugged.volume.FilePath(QStringLiteral("CMD.TXT")), kind, at, step);
            driver->ReadLoggerCMD(plugged.memory);
        }
        if (whole) {
            QCOMPARE(driver->LiveTemperatureText(), QStringLiteral("+23.75°C"));
            QCOMPARE(driver->LiveHumidityText(), humidity ? QStringLiteral("48.20%") : QString());
            QCOMPARE(driver->LastReadTime(), QDateTime(QDate(2025, 3, 26), QTime(14, 8, 46), Qt::UTC));
            return;
        }
        QCOMPARE(driver->LiveTemperatureText(), temperature);
        QCOMPARE(driver->LiveHumidityText(), moisture);
        QCOMPARE(driver->LastReadTime(), clock);
    }

    // Copying the logger's PDF to the computer: a read cut off copies nothing, and
    // an earlier copy at the destination stays.
    void loggerPdfCopy_data()
    {
        AddRows({{"short reads of 100 bytes", false, VolumeFault::None, 0, 100, true},
                 {"ends within the file", false, VolumeFault::EndsEarly, 4096, 4096, false},
                 {"I/O error within the file", false, VolumeFault::ReadError, 4096, 4096, false},
                 {"shrinks within the file", false, VolumeFault::Shrinks, 4096, 4096, false},
                 {"unplugged within the file", false, VolumeFault::Unplugged, 4096, 4096, false}},
                CopiesLoggerPdf);
    }
    void loggerPdfCopy()
    {
        QFETCH(int, type);
        QFETCH(VolumeFault::Kind, kind);
        QFETCH(int, at);
        QFETCH(int, step);
        QFETCH(bool, whole);
        Plugged plugged(type, FamilyImages::Recording(type, 1, 2150));
        QByteArray pdf("%PDF-1.4\n");
        for (int i = 0; pdf.size() < 10000; ++i)
            pdf += "(" + QByteArray::number(i) + ") Tj\n";
        QVERIFY(plugged.volume.Write(plugged.PdfName(), pdf));
        QTemporaryDir home;
        const QString destination = home.filePath(QStringLiteral("logger.pdf"));
        QFile earlier(destination);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("%PDF-1.4 an earlier copy");
        earlier.close();

        bool copied = false;
        {
            const VolumeFault fault(plugged.volume.FilePath(plugged.PdfName()), kind, at, step);
            copied = plugged.driver->CopyPdfLogger2PC(plugged.memory, destination);
        }
        QCOMPARE(copied, whole);
        QFile result(destination);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(result.readAll(), whole ? pdf : QByteArray("%PDF-1.4 an earlier copy"));
        if (!whole)
            QVERIFY2(plugged.driver->ErrorText().contains(plugged.PdfName()), qPrintable(plugged.driver->ErrorText()));
    }

    // The read time a detection takes from the logger's PDF: a PDF cut off
    // before its creation time gives no time rather than one from part of it.
    void loggerPdfCreationTime_data()
    {
        AddRows({{"short reads of 100 bytes", false, VolumeFault::None, 0, 100, true},
                 {"ends before the time", false, VolumeFault::EndsEarly, 4096, 4096, false},
                 {"I/O error before the time", false, VolumeFault::ReadError, 4096, 4096, false},
                 {"unplugged before the time", false, VolumeFault::Unplugged, 4096, 4096, false}},
                PdfReadTime);
    }
    void loggerPdfCreationTime()
    {
        QFETCH(int, type);
        QFETCH(VolumeFault::Kind, kind);
        QFETCH(int, at);
        QFETCH(int, step);
        QFETCH(bool, whole);
        Plugged plugged(type, FamilyImages::Recording(type, 1, 2150));
        QVERIFY(plugged.volume.Write(plugged.PdfName(), QByteArray("%PDF-1.4\n") + QByteArray(6000, ' ')
                                                            + "<< (File Created at: 05/03/24 14:07:09) >>\n"));
        QDateTime created;
        {
            const VolumeFault fault(plugged.volume.FilePath(plugged.PdfName()), kind, at, step);
            created = plugged.driver->ExtractDateTimeFromPdf(plugged.memory);
        }
        QCOMPARE(created, whole ? QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC) : QDateTime());
    }
};

VEXLO_TEST_MAIN(TestVolumeRemoval)
#include "tst_volumeremoval.moc"
