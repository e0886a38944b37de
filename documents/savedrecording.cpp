#include "documents/savedrecording.h"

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

}  // namespace

namespace SavedRecording {

QString ReplaceRefusal(const QString &path, CLoggerDriver &driver)
{
    // Only a file can hold a recording; anything else at the path, or a file
    // that is no readable data file, is the writer's to replace or refuse.
    if (!QFileInfo(path).isFile())
        return QString();
    const std::shared_ptr<CLoggerDriver> saved = Recording(path);
    if (!saved)
        return QString();
    // What the save would write, read back the way the saved file is: both
    // then hold their clocks and counts as stored. Without a scratch file, the
    // working header.
    QTemporaryFile scratch;
    std::shared_ptr<CLoggerDriver> written;
    if (scratch.open() && driver.WriteDataFileTo(&scratch) && scratch.flush())
        written = Recording(scratch.fileName());
    if (SameRecording(*saved, written ? *written : driver))
        return QString();
    return QCoreApplication::translate("SavedRecording",
                                       "the file there holds another recording, which is kept");
}

}  // namespace SavedRecording
