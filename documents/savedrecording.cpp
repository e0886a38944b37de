#include "documents/savedrecording.h"

#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace SavedRecording {

QString ReplaceRefusal(const QString &path, const CLoggerDriver &driver)
{
    const QFileInfo info(path);
    // Only a file can hold a recording; anything else at the path is the
    // writer's to refuse.
    if (!info.isFile())
        return QString();
    // The program's data files begin with the marker and their family code; a
    // file that is no readable data file is the writer's to replace or refuse.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray head = file.read(2);
    file.close();
    if (head.size() < 2 || quint8(head.at(0)) != 0xAA)
        return QString();
    const std::shared_ptr<CLoggerDriver> saved = CreateLoggerDriver(quint8(head.at(1)), nullptr);
    if (!saved || !saved->LoadLoggerFile(path, false))
        return QString();
    if (saved->FamilyCode() == driver.FamilyCode() && saved->SerialNumber() == driver.SerialNumber()
        && saved->TripNumber() == driver.TripNumber())
        return QString();
    return QCoreApplication::translate("SavedRecording",
                                       "the file there holds another recording, which is kept");
}

}  // namespace SavedRecording
