#include "platform/settingsstore.h"

#include "platform/savedfile.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

namespace SettingsStore {

namespace {

// A value as the file gives it back: the file has no types, and a list of one
// text reads back as the text.
QString Flat(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QString)
        return value.toStringList().join(QChar(0x1f));
    return value.toString();
}

}  // namespace

std::unique_ptr<QSettings> Open()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Vexlo"), QStringLiteral("VexloManager"));
}

bool Holds(const QByteArray &bytes, const QSettings &store)
{
    const QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("copy.ini"));
    QFile file(copy);
    if (!scratch.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    file.close();
    const QSettings written(copy, QSettings::IniFormat);
    if (written.status() != QSettings::NoError)
        return false;
    // The keys and values the store's own file should hold: a settings object
    // of that file shares the store's cache (the fallbacks' keys are not in it).
    const QSettings intended(store.fileName(), store.format());
    const QStringList keys = intended.allKeys();
    for (const QString &key : keys)
        if (!written.contains(key) || Flat(written.value(key)) != Flat(intended.value(key)))
            return false;
    return true;
}

bool Sync(QSettings *store)
{
    const QString path = store->fileName();
    QFile earlierFile(path);
    const bool existed = earlierFile.open(QIODevice::ReadOnly);
    const QByteArray earlier = existed ? earlierFile.readAll() : QByteArray();
    earlierFile.close();
    store->sync();
    if (store->status() != QSettings::NoError)
        return false;
    QFile writtenFile(path);
    if (writtenFile.open(QIODevice::ReadOnly) && Holds(writtenFile.readAll(), *store))
        return true;
    writtenFile.close();
    if (existed) {
        QSaveFile restore(path);
        if (restore.open(QIODevice::WriteOnly) && restore.write(earlier) == earlier.size())
            SavedFile::Commit(&restore);
    } else {
        QFile::remove(path);
    }
    return false;
}

}  // namespace SettingsStore
