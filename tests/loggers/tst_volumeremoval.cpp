// A logger's volume removed while the program reads from it, family by family:
// the memory file, the command file's readout and the copy of the logger's PDF.
// A read cut off fails with a message and leaves what an earlier whole read
// gave; short reads that add up to the whole file are a whole read.
#include "kit/testmain.h"

#include "familyimages.h"
#include "kit/volumefault.h"
#include "loggers/loggerfamilies.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

using FamilyImages::Recording;

namespace {

// The first channel of the record the driver's current image decodes into.
QList<double> FirstChannel(CLoggerDriver *driver)
{
    loggerStruct logger;
    driver->CopyToLog(&logger);
    driver->FillData(&logger, false);
    return logger.dataY.isEmpty() ? QList<double>() : logger.dataY.first();
}

}  // namespace

Q_DECLARE_METATYPE(VolumeFault::Kind)

class TestVolumeRemoval : public QObject
{
    Q_OBJECT

private slots:
    // The logger recorded on after the first read; the second read is cut off.
    void memoryFileRead_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("unplugFirst");  // the volume goes between detection and read
        QTest::addColumn<VolumeFault::Kind>("kind");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("whole");
        struct Fault {
            const char *name;
            bool unplugFirst;
            VolumeFault::Kind kind;
            int at;
            int step;
            bool whole;
        };
        // Records begin at byte 1024 at the latest: 512 lies in every header,
        // 4096 in the records.
        const Fault faults[] = {
            {"short reads of 100 bytes", false, VolumeFault::None, 0, 100, true},
            {"unplugged before the read", true, VolumeFault::None, 0, 4096, false},
            {"ends after 512 bytes", false, VolumeFault::EndsEarly, 512, 512, false},
            {"ends within the records", false, VolumeFault::EndsEarly, 4096, 4096, false},
            {"I/O error at the first read", false, VolumeFault::ReadError, 0, 4096, false},
            {"I/O error within the records", false, VolumeFault::ReadError, 4096, 4096, false},
            {"shrinks within the records", false, VolumeFault::Shrinks, 4096, 4096, false},
            {"unplugged within the records", false, VolumeFault::Unplugged, 4096, 4096, false},
            // The open file still reads to its end.
            {"deleted under the open read", false, VolumeFault::FileRemoved, 4096, 4096, true},
        };
        for (const FamilyImages::Volume &family : FamilyImages::Volumes())
            for (const Fault &fault : faults)
                QTest::addRow("%s: %s", family.name, fault.name) << family.type << fault.unplugFirst << fault.kind
                                                                 << fault.at << fault.step << fault.whole;
    }
    void memoryFileRead()
    {
        QFETCH(int, type);
        QFETCH(bool, unplugFirst);
        QFETCH(VolumeFault::Kind, kind);
        QFETCH(int, at);
        QFETCH(int, step);
        QFETCH(bool, whole);
        const FamilyImages::Volume &family = FamilyImages::Of(type);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QLatin1String(family.label));
        QVERIFY(volume.Write(QLatin1String(family.file), Recording(type, 3000, 2150)));
        const std::shared_ptr<CLoggerDriver> driver = CreateLoggerDriver(quint16(type), nullptr);
        QVERIFY(driver->SearchForLogger());
        const QString path = driver->m_memoryPath;
        QCOMPARE(path, volume.FilePath(QLatin1String(family.file)));
        QVERIFY2(driver->LoadFromLogger(path), qPrintable(driver->ErrorText()));
        const QList<double> first = FirstChannel(driver.get());
        QCOMPARE(first.size(), qsizetype(3000));
        const QByteArray header = driver->Vexlo;

        QVERIFY(volume.Write(QLatin1String(family.file), Recording(type, 3500, 2275)));
        if (unplugFirst)
            volume.Unplug();
        bool read = false;
        {
            const VolumeFault fault(path, kind, at, step);
            read = driver->LoadFromLogger(path);
        }
        QCOMPARE(read, whole);
        const QList<double> shown = FirstChannel(driver.get());
        if (whole) {
            QCOMPARE(shown, QList<double>(3500, 22.75));
            return;
        }
        // Said, naming the file; the earlier whole read stays as it was.
        QVERIFY2(driver->ErrorText().contains(QLatin1String(family.file)), qPrintable(driver->ErrorText()));
        QCOMPARE(driver->Vexlo, header);
        QCOMPARE(shown, first);
    }

    // The live readout in the command file: an answer cut off shows nothing of
    // itself (a humidity of "4" from "48.20%"), the last whole readout stays.
    void commandFileReadout_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<VolumeFault::Kind>("kind");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("whole");
        struct Fault {
            const char *name;
            VolumeFault::Kind kind;
            int at;
            int step;
            bool whole;
        };
        // 13 bytes end within the number after the unit in every family's answer.
        const Fault faults[] = {
            {"short reads of 4 bytes", VolumeFault::None, 0, 4, true},
            {"ends after 13 bytes", VolumeFault::EndsEarly, 13, 13, false},
            {"I/O error at the first read", VolumeFault::ReadError, 0, 13, false},
            {"I/O error after 13 bytes", VolumeFault::ReadError, 13, 13, false},
            {"shrinks to 13 bytes", VolumeFault::Shrinks, 13, 13, false},
            {"unplugged after 13 bytes", VolumeFault::Unplugged, 13, 13, false},
        };
        for (const FamilyImages::Volume &family : FamilyImages::Volumes()) {
            if (family.type == LoggerType::uTote)
                continue;  // answers no readout
            for (const Fault &fault : faults)
                QTest::addRow("%s: %s", family.name, fault.name)
                    << family.type << fault.kind << fault.at << fault.step << fault.whole;
        }
    }
    void commandFileReadout()
    {
        QFETCH(int, type);
        QFETCH(VolumeFault::Kind, kind);
        QFETCH(int, at);
        QFETCH(int, step);
        QFETCH(bool, whole);
        const FamilyImages::Volume &family = FamilyImages::Of(type);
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
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QLatin1String(family.label));
        QVERIFY(volume.Write(QLatin1String(family.file), Recording(type, 1, 2150)));
        const QString memory = volume.FilePath(QLatin1String(family.file));
        const std::shared_ptr<CLoggerDriver> driver = CreateLoggerDriver(quint16(type), nullptr);
        driver->m_memoryPath = memory;
        QVERIFY(volume.Write(QStringLiteral("CMD.TXT"), first));
        QVERIFY(driver->ReadLoggerCMD(memory));
        const QString temperature = driver->LiveTemperatureText();
        const QString moisture = driver->LiveHumidityText();
        const QDateTime clock = driver->LastReadTime();
        QCOMPARE(temperature, QStringLiteral("+21.50°C"));
        QCOMPARE(moisture, humidity ? QStringLiteral("45.50%") : QString());
        QCOMPARE(clock, QDateTime(QDate(2025, 3, 25), QTime(13, 7, 45), Qt::LocalTime));

        QVERIFY(volume.Write(QStringLiteral("CMD.TXT"), second));
        {
            const VolumeFault fault(volume.FilePath(QStringLiteral("CMD.TXT")), kind, at, step);
            driver->ReadLoggerCMD(memory);
        }
        if (whole) {
            QCOMPARE(driver->LiveTemperatureText(), QStringLiteral("+23.75°C"));
            QCOMPARE(driver->LiveHumidityText(), humidity ? QStringLiteral("48.20%") : QString());
            QCOMPARE(driver->LastReadTime(), QDateTime(QDate(2025, 3, 26), QTime(14, 8, 46), Qt::LocalTime));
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
        QTest::addColumn<int>("type");
        QTest::addColumn<VolumeFault::Kind>("kind");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("whole");
        struct Fault {
            const char *name;
            VolumeFault::Kind kind;
            int step;
            bool whole;
        };
        const Fault faults[] = {
            {"short reads of 100 bytes", VolumeFault::None, 100, true},
            {"ends within the file", VolumeFault::EndsEarly, 4096, false},
            {"I/O error within the file", VolumeFault::ReadError, 4096, false},
            {"shrinks within the file", VolumeFault::Shrinks, 4096, false},
            {"unplugged within the file", VolumeFault::Unplugged, 4096, false},
        };
        for (const FamilyImages::Volume &family : FamilyImages::Volumes()) {
            if (family.type == LoggerType::uTote)
                continue;  // keeps no PDF beside its memory file to copy
            for (const Fault &fault : faults)
                QTest::addRow("%s: %s", family.name, fault.name)
                    << family.type << fault.kind << fault.step << fault.whole;
        }
    }
    void loggerPdfCopy()
    {
        QFETCH(int, type);
        QFETCH(VolumeFault::Kind, kind);
        QFETCH(int, step);
        QFETCH(bool, whole);
        const FamilyImages::Volume &family = FamilyImages::Of(type);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QLatin1String(family.label));
        QVERIFY(volume.Write(QLatin1String(family.file), Recording(type, 1, 2150)));
        const QString memory = volume.FilePath(QLatin1String(family.file));
        const QString pdfName = QString::fromLatin1(family.file).replace(QLatin1String(".VXL"), QLatin1String(".PDF"));
        QByteArray pdf("%PDF-1.4\n");
        for (int i = 0; pdf.size() < 10000; ++i)
            pdf += "(" + QByteArray::number(i) + ") Tj\n";
        QVERIFY(volume.Write(pdfName, pdf));
        QTemporaryDir home;
        const QString destination = home.filePath(QStringLiteral("logger.pdf"));
        QFile earlier(destination);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("%PDF-1.4 an earlier copy");
        earlier.close();

        const std::shared_ptr<CLoggerDriver> driver = CreateLoggerDriver(quint16(type), nullptr);
        driver->m_memoryPath = memory;
        bool copied = false;
        {
            const VolumeFault fault(volume.FilePath(pdfName), kind, 4096, step);
            copied = driver->CopyPdfLogger2PC(memory, destination);
        }
        QCOMPARE(copied, whole);
        QFile result(destination);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(result.readAll(), whole ? pdf : QByteArray("%PDF-1.4 an earlier copy"));
        if (!whole)
            QVERIFY2(driver->ErrorText().contains(pdfName), qPrintable(driver->ErrorText()));
    }

    // The read time a detection takes from the logger's PDF: a PDF cut off
    // before its creation time gives no time rather than one from part of it.
    void loggerPdfCreationTime_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<VolumeFault::Kind>("kind");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("whole");
        struct Fault {
            const char *name;
            VolumeFault::Kind kind;
            int step;
            bool whole;
        };
        const Fault faults[] = {
            {"short reads of 100 bytes", VolumeFault::None, 100, true},
            {"ends before the time", VolumeFault::EndsEarly, 4096, false},
            {"I/O error before the time", VolumeFault::ReadError, 4096, false},
            {"unplugged before the time", VolumeFault::Unplugged, 4096, false},
        };
        for (const FamilyImages::Volume &family : FamilyImages::Volumes()) {
            if (!FindLoggerFamily(quint16(family.type))->pdfReadTime)
                continue;
            for (const Fault &fault : faults)
                QTest::addRow("%s: %s", family.name, fault.name)
                    << family.type << fault.kind << fault.step << fault.whole;
        }
    }
    void loggerPdfCreationTime()
    {
        QFETCH(int, type);
        QFETCH(VolumeFault::Kind, kind);
        QFETCH(int, step);
        QFETCH(bool, whole);
        const FamilyImages::Volume &family = FamilyImages::Of(type);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QLatin1String(family.label));
        QVERIFY(volume.Write(QLatin1String(family.file), Recording(type, 1, 2150)));
        const QString memory = volume.FilePath(QLatin1String(family.file));
        const QString pdfName = QString::fromLatin1(family.file).replace(QLatin1String(".VXL"), QLatin1String(".PDF"));
        QVERIFY(volume.Write(pdfName, QByteArray("%PDF-1.4\n") + QByteArray(6000, ' ')
                                          + "<< (File Created at: 05/03/24 14:07:09) >>\n"));
        const std::shared_ptr<CLoggerDriver> driver = CreateLoggerDriver(quint16(type), nullptr);
        QDateTime created;
        {
            const VolumeFault fault(volume.FilePath(pdfName), kind, 4096, step);
            created = driver->ExtractDateTimeFromPdf(memory);
        }
        QCOMPARE(created, whole ? QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::LocalTime) : QDateTime());
    }
};

VEXLO_TEST_MAIN(TestVolumeRemoval)
#include "tst_volumeremoval.moc"
