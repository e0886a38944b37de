#include "documents/savedrecording.h"

#include "app/cfile.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"
#include "shared/loggerstruct.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

// The driver of the family a data file's first two bytes name; null for none.
std::shared_ptr<CLoggerDriver> FamilyOf(const QByteArray &head)
{
    if (head.size() < 2 || quint8(head.at(0)) != 0xAA)
        return nullptr;
    return CreateLoggerDriver(quint8(head.at(1)), nullptr);
}

// The whole recording the bytes of a data file hold (path names them), its
// clocks and count as stored (a stored range narrows neither); null when they
// are no data file of a known family.
std::shared_ptr<CLoggerDriver> Recording(const QByteArray &bytes, const QString &path)
{
    std::shared_ptr<CLoggerDriver> recording = FamilyOf(bytes);
    if (!recording || !recording->LoadDataFileBytes(bytes, path, true))
        return nullptr;
    return recording;
}

// The same of the data file at path, read as its family reads a data file.
std::shared_ptr<CLoggerDriver> Recording(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    std::shared_ptr<CLoggerDriver> recording = FamilyOf(file.read(2));
    file.close();
    if (!recording || !recording->LoadLoggerFile(path, true))
        return nullptr;
    return recording;
}

// The readings of a recording, decoded whole: the times and values of each
// series.
struct Readings {
    QList<QList<double>> times;
    QList<QList<double>> values;
};

Readings ReadingsOf(const std::shared_ptr<CLoggerDriver> &recording)
{
    loggerStruct record;
    CLoggerDriver::Attach(&record, recording);
    recording->CopyToLog(&record);
    recording->FillData(&record, true);
    return {record.dataX, record.dataY};
}

// Whether each series of saved is the start of the same series of written.
bool StartsWith(const QList<QList<double>> &written, const QList<QList<double>> &saved)
{
    if (saved.size() != written.size())
        return false;
    for (int i = 0; i < saved.size(); ++i)
        if (saved.at(i).size() > written.at(i).size() || written.at(i).mid(0, saved.at(i).size()) != saved.at(i))
            return false;
    return true;
}

// The header of the same recording: the same logger and trip, starting at the
// same clock, the one saved holding no more records than the one to be
// written (read again, later, or edited).
bool SameHeader(const CLoggerDriver &saved, const CLoggerDriver &written)
{
    if (saved.FamilyCode() != written.FamilyCode() || saved.SerialNumber() != written.SerialNumber()
        || saved.TripNumber() != written.TripNumber())
        return false;
    constexpr int clockBytes = 8;
    const int clock = written.TableLayout().startClock;
    if (clock >= 0 && saved.Vexlo.mid(clock, clockBytes) != written.Vexlo.mid(clock, clockBytes))
        return false;
    return saved.RecordCountField() <= written.RecordCountField();
}

// The same recording: the same header, and every reading the one saved holds
// the same as the one to be written holds at its place. A trip saved alone,
// another trip, the whole recording under the name one of its trips was saved
// by, or a file of the same logger, trip and start with other readings
// (another copy, altered) is another.
bool SameRecording(const std::shared_ptr<CLoggerDriver> &saved, const std::shared_ptr<CLoggerDriver> &written)
{
    if (!SameHeader(*saved, *written))
        return false;
    const Readings before = ReadingsOf(saved);
    const Readings after = ReadingsOf(written);
    return StartsWith(after.times, before.times) && StartsWith(after.values, before.values);
}

enum class DataFile { Absent, Same, Other, Unreadable };

// What the data file at path holds for the recording driver writes. Only a
// file can hold a recording; anything else at the path is the writer's to
// replace or refuse. A file there that cannot be read as a data file (cut
// short, damaged, of no data) may be what is left of another logger's
// recording: nothing shows it to be this one's.
DataFile DataFileAt(const QString &path, const std::function<QByteArray()> &bytesOf)
{
    if (!QFileInfo(path).isFile())
        return DataFile::Absent;
    const std::shared_ptr<CLoggerDriver> saved = Recording(path);
    if (!saved)
        return DataFile::Unreadable;
    // What the save would write, read back in memory the way the saved file
    // is: both then hold their clocks, counts and readings as stored. Bytes
    // that do not read back as this recording show nothing to be the same.
    const QByteArray bytes = bytesOf();
    const std::shared_ptr<CLoggerDriver> written = bytes.isEmpty() ? nullptr : Recording(bytes, path);
    return written && SameRecording(saved, written) ? DataFile::Same : DataFile::Other;
}

QString AnotherRecording()
{
    return QCoreApplication::translate("SavedRecording", "the file there holds another recording, which is kept");
}

QString MayBeAnotherLoggers()
{
    return QCoreApplication::translate("SavedRecording", "the file there may be another logger's, and is kept");
}

// The exports a run of one name writes beside its data file.
constexpr const char *kExportExtensions[] = {".txt", ".csv", ".pdf", ".jpg"};

// The path without its extension.
QString BaseOf(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('.')));
}

bool IsTextExport(const QString &path)
{
    return path.endsWith(QLatin1String(".txt")) || path.endsWith(QLatin1String(".csv"));
}

// The head of a file's fingerprint: its size and the recording it was written
// for (family, serial number and trip). A logger recording while plugged stays
// one record as it is read again, also once it has started a new trip.
QByteArray FingerprintHead(qint64 size, const SavedRecording::Identity &recording)
{
    return QByteArray::number(size) + ':' + QByteArray::number(recording.family) + ':'
           + recording.serial.toUtf8().toHex() + ':' + QByteArray::number(recording.trip) + ':';
}

QByteArray FingerprintOf(const QString &path, const SavedRecording::Identity &recording)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return FingerprintHead(file.size(), recording) + hash.result();
}

// What keeps a run from writing, the bytes its data file would hold made when
// first asked for.
SavedRecording::Kept RunRefusalOf(const QString &dataFile, const QStringList &exports,
                                  const std::function<QByteArray()> &bytesOf,
                                  const SavedRecording::Identity &identity, const QList<specStruct> &head,
                                  const QHash<QString, QByteArray> &known);


}  // namespace

namespace SavedRecording {

QString AnotherRecordingKept()
{
    return AnotherRecording();
}

Identity IdentityOf(const CLoggerDriver &recording)
{
    return {recording.FamilyCode(), recording.SerialNumber(), recording.TripNumber()};
}

Kept RunRefusal(const QString &dataFile, const QStringList &exports, CLoggerDriver &driver,
                const QList<specStruct> &head, const QHash<QString, QByteArray> &known)
{
    const auto bytesOf = [&driver]() {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly) || !driver.WriteDataFileTo(&buffer))
            return QByteArray();
        return bytes;
    };
    return RunRefusalOf(dataFile, exports, bytesOf, IdentityOf(driver), head, known);
}

Kept RunRefusal(const QString &dataFile, const QStringList &exports, const QByteArray &written,
                const Identity &identity, const QList<specStruct> &head, const QHash<QString, QByteArray> &known)
{
    return RunRefusalOf(dataFile, exports, [&written]() { return written; }, identity, head, known);
}

QByteArray Fingerprint(const QString &path, const CLoggerDriver &recording)
{
    return FingerprintOf(path, IdentityOf(recording));
}

}  // namespace SavedRecording

namespace {

SavedRecording::Kept RunRefusalOf(const QString &dataFile, const QStringList &exports,
                                  const std::function<QByteArray()> &bytesOf,
                                  const SavedRecording::Identity &identity, const QList<specStruct> &head,
                                  const QHash<QString, QByteArray> &known)
{
    using SavedRecording::Kept;
    // The run's own first file is the one not written when the file that
    // keeps it is one the run does not write; the reason names that file.
    const auto keptBeside = [&](const QString &kept) {
        return Kept{exports.isEmpty() ? dataFile : exports.constFirst(),
                    QCoreApplication::translate("SavedRecording", "%1 beside it may be another logger's, and is kept")
                        .arg(QFileInfo(kept).fileName())};
    };
    // A run without a data file of its own (Export Batch) still meets the
    // data file of its name: another recording's is kept, and the run's files
    // are not written beside it, where that recording's next run would
    // replace them as its own.
    const QString besideData =
        dataFile.isEmpty() && !exports.isEmpty() ? BaseOf(exports.constFirst()) + QStringLiteral(".vxl") : QString();
    const QString dataPath = dataFile.isEmpty() ? besideData : dataFile;
    const DataFile data = dataPath.isEmpty() ? DataFile::Absent : DataFileAt(dataPath, bytesOf);
    if (data == DataFile::Same)
        return {};
    if (data == DataFile::Other)
        return dataFile.isEmpty() ? keptBeside(besideData) : Kept{dataFile, AnotherRecording()};
    // A file there that cannot be read as a data file is kept as an export
    // would be.
    if (data == DataFile::Unreadable)
        return dataFile.isEmpty() ? keptBeside(besideData) : Kept{dataFile, MayBeAnotherLoggers()};
    const auto ours = [&](const QString &path) {
        // A file the caller wrote is known only while it is that file, and the
        // recording is the one it was written for: one put in its place since
        // may be another logger's, and a file of an earlier trip is that
        // trip's.
        const auto wrote = known.constFind(path);
        const auto unchanged = [&path, &identity](const QByteArray &print) {
            return !print.isEmpty() && print.startsWith(FingerprintHead(QFileInfo(path).size(), identity))
                   && FingerprintOf(path, identity) == print;
        };
        return (wrote != known.cend() && unchanged(*wrote))
               || (QFileInfo(path).isFile() && CFile::ExportIsOf(path, head));
    };
    // Every export of the run's names is checked, also those the run does not
    // write: a file written beside another logger's would later vouch for it
    // (a text beside another logger's report, a report or a data file beside
    // another logger's text), and the next run of that name would replace it.
    QStringList names = exports;
    const QStringList runPaths = QStringList(exports) << dataFile;
    for (const QString &path : runPaths) {
        if (path.isEmpty())
            continue;
        for (const char *extension : kExportExtensions)
            if (const QString name = BaseOf(path) + QLatin1String(extension); !names.contains(name))
                names << name;
    }
    for (const QString &path : names) {
        const QFileInfo info(path);
        // Anything but a file there is the writer's to replace or refuse.
        if (!info.isFile())
            continue;
        const QString base = BaseOf(path);
        if (ours(path)
            || (!IsTextExport(path) && (ours(base + QStringLiteral(".txt")) || ours(base + QStringLiteral(".csv")))))
            continue;
        if (exports.contains(path))
            return {path, MayBeAnotherLoggers()};
        return keptBeside(path);
    }
    return {};
}

}  // namespace
