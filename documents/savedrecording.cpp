#include "documents/savedrecording.h"

#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace SavedRecording {

QString ReplaceRefusal(const QString &path, const CLoggerDriver &driver)
{
    const QFileInfo info(path);
    // Only a file can hold a recording; anything else at the path is the
    // writer's to refuse.
    if (!info.isFile())
        return QString();
    const std::shared_ptr<CLoggerDriver> saved = CreateLoggerDriver(driver.FamilyCode(), nullptr);
    if (saved && saved->LoadLoggerFile(path, false) && saved->FamilyCode() == driver.FamilyCode()
        && saved->SerialNumber() == driver.SerialNumber() && saved->TripNumber() == driver.TripNumber())
        return QString();
    return QCoreApplication::translate("SavedRecording",
                                       "the file there holds another recording, which is kept");
}

}  // namespace SavedRecording
