// Every reader of a file the program is given, each through its own entry:
// data files of each family, the data file's family, logger templates, the
// calibration files, the settings import, the users file and its backup set, the
// firmware images, the logger PDF and the chamber tables. A FIFO, a link to
// /dev/zero and a file larger than any of them holds (a sparse gigabyte) are
// refused at once, without a byte read into memory, and a reader that says why
// names the file and the reason.
#include "kit/hostilefile.h"
#include "kit/peakmemory.h"
#include "kit/testmain.h"

#include "admin/cuseradmin.h"
#include "app/cfile.h"
#include "loggers/common/firmwareimages.h"
#include "loggers/common/loggerpdf.h"
#include "loggers/common/pdffieldtable.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4mu/cq4mu.h"
#include "loggers/q5/cq5.h"
#include "loggers/utote/cutote.h"
#include "service/calibration/cchamber.h"
#include "shared/loggerstruct.h"
#include "shared/settingstruct.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <memory>


namespace {

// What a reader gave: whether it read the file, and its message ("" when it
// keeps none).
struct outcome {
    bool read = false;
    QString error;
};

using reader = std::function<outcome(const QString &path)>;

template <class Driver>
outcome DataFile(const QString &path)
{
    Driver driver(nullptr);
    outcome o;
    o.read = driver.LoadLoggerFile(path, false);
    o.error = driver.ErrorText();
    return o;
}

// Each reader by name, and the name its file must have.
const QList<QPair<QString, QPair<QString, reader>>> &Readers()
{
    static const QList<QPair<QString, QPair<QString, reader>>> readers = {
        {"data file's family",
         {"x.vxl",
          [](const QString &path) {
              CFile file(nullptr);
              return outcome{file.CheckLoggerType(path) != 0, file.LastError()};
          }}},
        {"q4Lcd data file", {"x.vxl", DataFile<Cq4Lcd>}},
        {"q4Mu data file", {"x.vxl", DataFile<Cq4Mu>}},
        {"q4LcdMu data file", {"x.vxl", DataFile<Cq4LcdMu>}},
        {"uTote data file", {"x.vxl", DataFile<CuTote>}},
        {"Q5 image",
         {"x.vxl",
          [](const QString &path) {
              CQ5 driver(nullptr);
              loggerStruct record;
              const bool read = driver.LoadLogger(path, &record);
              return outcome{read, driver.ErrorText()};
          }}},
        {"template's family",
         {"x.vxl", [](const QString &path) { return outcome{AppHelpers::TypeFromLoggerFile(path) != 0, QString()}; }}},
        {"template's fields",
         {"LOG.PDF",
          [](const QString &path) {
              PdfFieldTable::fieldSearch search(QByteArray(512, '\0'));
              const bool read = search.Read(path);
              return outcome{read, search.Error()};
          }}},
        {"calibration file",
         {"x.ini",
          [](const QString &path) {
              CFile file(nullptr);
              settingStruct settings;
              const bool read = file.LoadCal(path, &settings);
              return outcome{read, file.LastError()};
          }}},
        {"high-temperature calibration file",
         {"x.ini",
          [](const QString &path) {
              CFile file(nullptr);
              settingStruct settings;
              const bool read = file.LoadCalHT(path, &settings);
              return outcome{read, file.LastError()};
          }}},
        {"settings import",
         {"x.json",
          [](const QString &path) {
              CFile file(nullptr);
              settingStruct settings;
              const bool read = file.ImportSettingsFromJson(&settings, path);
              return outcome{read, file.LastError()};
          }}},
        {"users file",
         {".ua.bin",
          [](const QString &path) {
              CUserAdmin users(nullptr);
              const bool read = users.LoadUA(path);
              return outcome{read, users.ErrorText()};
          }}},
        {"backup set",
         {"ua.bin",
          [](const QString &path) {
              // The set's check value comes first; the file is read only beside a valid one.
              QFile check(QFileInfo(path).path() + QStringLiteral("/check.txt"));
              if (!check.open(QIODevice::WriteOnly) || check.write("FFFFFFFF") != 8)
                  return outcome{true, QStringLiteral("no check.txt")};
              check.close();
              CUserAdmin users(nullptr);
              const bool read = users.CheckRestoreIntegrity(QFileInfo(path).path());
              return outcome{read, users.ErrorText()};
          }}},
        {"firmware image",
         {"x.vxf",
          [](const QString &path) {
              const QString fault = FirmwareImages::FileFault(path, LoggerType::q4Lcd, 5);
              return outcome{fault.isEmpty(), fault};
          }}},
        {"firmware version",
         {"x.vxf",
          [](const QString &path) {
              QByteArray buffer;
              firmwareStruct version;
              QString error;
              // A file past the older files' size is taken for one without being read.
              const bool read = FirmwareImages::ReadVersion(path, LoggerType::uTote, 0, &buffer, &version, &error);
              return outcome{read, error};
          }}},
        {"firmware HEX file",
         {"x.hex",
          [](const QString &path) {
              QByteArray buffer;
              QString error;
              const bool read = FirmwareImages::Convert(path, FirmwareImages::Kinds().first(), &buffer, &error);
              return outcome{read, error};
          }}},
        {"logger PDF copy",
         {"LOG.PDF",
          [](const QString &path) {
              QString error;
              const bool read = LoggerPdf::SaveCopy(path, QFileInfo(path).path() + QStringLiteral("/copy.pdf"), &error);
              return outcome{read, error};
          }}},
        {"chamber tables",
         {"x.json",
          [](const QString &path) {
              CChamber chamber(nullptr);
              const bool read = chamber.loadFromJson(path);
              return outcome{read, chamber.ErrorText()};
          }}},
    };
    return readers;
}

}  // namespace

class TestFileReaders : public QObject
{
    Q_OBJECT

private slots:
    void everyReaderRefusesWhatIsNoFileOfItsKind_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("kind");
        for (int i = 0; i < Readers().size(); ++i)
            for (const char *kind : {"fifo", "link to /dev/zero", "oversized"})
                QTest::addRow("%s: %s", qPrintable(Readers().at(i).first), kind) << i << QString::fromLatin1(kind);
    }
    void everyReaderRefusesWhatIsNoFileOfItsKind()
    {
        QFETCH(int, which);
        QFETCH(QString, kind);
        const auto &[name, entry] = Readers().at(which);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(entry.first);
        std::unique_ptr<FifoGuard> fifo;
        QVERIFY(TestKit::MakeHostileFile(kind, path, &fifo));
        const long peakBefore = TestKit::PeakKiB();
        QElapsedTimer timer;
        timer.start();
        const outcome o = entry.second(path);
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        // The program's own peak in either build: under the address sanitizer
        // PeakKiB leaves the sanitizer's shadow and quarantine out (kit/peakmemory.h).
        QVERIFY2(TestKit::PeakKiB() - peakBefore < 32 * 1024,
                 qPrintable(QStringLiteral("peak grew by %1 KiB").arg(TestKit::PeakKiB() - peakBefore)));
        QVERIFY(!o.read);
        if (o.error.isEmpty())
            return;
        // The logger's own PDF lies on its volume, where a link is never followed.
        const bool volumeRule = name == QLatin1String("logger PDF copy");
        const QString reason = kind == QLatin1String("oversized")
                                   ? QStringLiteral("it holds 1073741824 bytes, more than the ")
                               : volumeRule && kind == QLatin1String("link to /dev/zero")
                                   ? QStringLiteral("it is a link.")
                                   : QStringLiteral("it is not a regular file.");
        const QString logger = QDir::toNativeSeparators(path);
        // The firmware and template readers say a file of another size in their
        // own words.
        if (kind == QLatin1String("oversized")
            && (o.error.contains(QLatin1String("too large")) || o.error.contains(QLatin1String("1073741824 bytes"))))
            return;
        QVERIFY2(o.error.contains(QStringLiteral("Cannot read %1: %2").arg(logger, reason)), qPrintable(o.error));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("copy.pdf"))));
    }
};

VEXLO_TEST_MAIN(TestFileReaders)
#include "tst_filereaders.moc"
