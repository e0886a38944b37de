#include "documents/savedrecording.h"

#include "app/cfile.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// The whole recording a data file at path holds, its clocks and count as
// stored (a stored range narrows neither); null when no readable data file of
// a known family is there.
std::shared_ptr<CLoggerDriver> Recording(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray head = file.read(2);
    file.close();
    if (head.size() < 2 || quint8(head.at(0)) != 0xAA)
        return nullptr;
    std::shared_ptr<CLoggerDriver> recording = CreateLoggerDriver(quint8(head.at(1)), nullptr);
    if (!recording || !recording->LoadLoggerFile(path, true))
        return nullptr;
    return recording;
}

// The same recording: the same logger and trip, starting at the same clock,
// the one saved holding no more records than the one to be written (read
// again, later, or edited). A trip saved alone, another trip, or the whole
// recording under the name one of its trips was saved by is another.
bool SameRecording(const CLoggerDriver &saved, const CLoggerDriver &written)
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

enum class DataFile { Absent, Same, Other };

// What the data file at path holds for the recording driver writes. Only a
// file can hold a recording; anything else at the path, or a file that is no
// readable data file, is the writer's to replace or refuse.
DataFile DataFileAt(const QString &path, CLoggerDriver &driver)
{
    if (!QFileInfo(path).isFile())
        return DataFile::Absent;
    const std::shared_ptr<CLoggerDriver> saved = Recording(path);
    if (!saved)
        return DataFile::Absent;
    // What the save would write, read back the way the saved file is: both
    // then hold their clocks and counts as stored. Without a scratch file, the
    // working header.
    QTemporaryFile scratch;
    std::shared_ptr<CLoggerDriver> written;
    if (scratch.open() && driver.WriteDataFileTo(&scratch) && scratch.flush())
        written = Recording(scratch.fileName());
    return SameRecording(*saved, written ? *written : driver) ? DataFile::Same : DataFile::Other;
}

QString AnotherRecording()
{
    return QCoreApplication::translate("SavedRecording", "the file there holds another recording, which is kept");
}

bool IsTextExport(const QString &path)
{
    return path.endsWith(QLatin1String(".txt")) || path.endsWith(QLatin1String(".csv"));
}

}  // namespace

namespace SavedRecording {

QString ReplaceRefusal(const QString &path, CLoggerDriver &driver)
{
    return DataFileAt(path, driver) == DataFile::Other ? AnotherRecording() : QString();
}

Kept RunRefusal(const QString &dataFile, const QStringList &exports, CLoggerDriver &driver,
                const QList<specStruct> &head)
{
    if (!dataFile.isEmpty()) {
        switch (DataFileAt(dataFile, driver)) {
        case DataFile::Same:
            return {};
        case DataFile::Other:
            return {dataFile, AnotherRecording()};
        case DataFile::Absent:
            break;
        }
    }
    const auto ours = [&head](const QString &path) {
        return QFileInfo(path).isFile() && CFile::ExportIsOf(path, head);
    };
    for (const QString &path : exports) {
        // Anything but a file there is the writer's to replace or refuse.
        if (!QFileInfo(path).isFile())
            continue;
        bool vouched = false;
        if (IsTextExport(path)) {
            vouched = ours(path);
        } else {
            const QString base = path.left(path.lastIndexOf(QLatin1Char('.')));
            vouched = ours(base + QStringLiteral(".txt")) || ours(base + QStringLiteral(".csv"));
        }
        if (!vouched)
            return {path, QCoreApplication::translate("SavedRecording",
                                                      "the file there may be another logger's, and is kept")};
    }
    return {};
}

}  // namespace SavedRecording
