#include "platform/settingsstore.h"

#include "platform/devicefile.h"
#include "platform/filemodes.h"
#include "platform/savedfile.h"

#include "platform/clock.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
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

QString &LastRefusal()
{
    static QString refusal;
    return refusal;
}

// The files a native store of the user reads as it is made: the program's own
// and the organisation's, under the user's config folder and, as fallbacks,
// under the system's.
QStringList StoreFiles()
{
    QStringList files;
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString &folder : folders)
        files << folder + QStringLiteral("/Vexlo/VexloManager.conf") << folder + QStringLiteral("/Vexlo.conf");
    return files;
}

// A store that reads as empty and cannot be written: its file would lie in a
// folder whose place a regular file takes, so that the store can neither read
// it nor make the folder.
std::unique_ptr<QSettings> RefusedStore()
{
    static const QTemporaryDir scratch;
    const QString blocker = scratch.filePath(QStringLiteral("refused"));
    QFile file(blocker);
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.close();
    return std::make_unique<QSettings>(blocker + QStringLiteral("/VexloManager.conf"), QSettings::IniFormat);
}

}  // namespace

std::unique_ptr<QSettings> Open()
{
    // A settings object opens and reads its files whole as it is made: a FIFO
    // there would hold the start for ever, a link to a device would be read
    // without end, and a write would go through a link into its target.
    for (const QString &path : StoreFiles()) {
        const QFileInfo file(path);
        if (!file.exists() && !file.isSymLink())
            continue;
        QByteArray nothing;
        QString error;
        if (!DeviceFile::ReadCapped(path, LargestFile, DeviceFile::Links::Refuse, &nothing, &error, 0)) {
            LastRefusal() = error;
            return RefusedStore();
        }
    }
    LastRefusal().clear();
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Vexlo"), QStringLiteral("VexloManager"));
}

QString Refusal()
{
    return LastRefusal();
}

QString OwnFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder + QStringLiteral("/Vexlo/VexloManager.conf");
}

QString KeyCutInItsValue()
{
    QByteArray bytes;
    if (!DeviceFile::ReadCapped(OwnFile(), LargestFile, DeviceFile::Links::Refuse, &bytes) || bytes.isEmpty()
        || bytes.endsWith('\n'))
        return QString();
    const QByteArray last = bytes.mid(bytes.lastIndexOf('\n') + 1);
    return last.contains('=') ? QString::fromUtf8(last.left(last.indexOf('='))).trimmed() : QString();
}

FileState OwnFileState()
{
    const QString path = OwnFile();
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return FileState::Missing;
    QByteArray bytes;
    if (!DeviceFile::ReadCapped(path, LargestFile, DeviceFile::Links::Refuse, &bytes))
        return FileState::Unreadable;
    if (bytes.trimmed().isEmpty())
        return FileState::Empty;
    const QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("copy.ini"));
    QFile file(copy);
    if (!scratch.isValid() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return FileState::Unreadable;
    file.close();
    QSettings read(copy, QSettings::IniFormat);
    read.beginGroup(QStringLiteral("Settings"));
    const bool holdsSettings = !read.childKeys().isEmpty();
    read.endGroup();
    // The toolkit reads a group's lines when its keys are first asked for: a
    // line it could not read is known only then.
    if (read.status() != QSettings::NoError)
        return FileState::Unreadable;
    return holdsSettings ? FileState::Readable : FileState::Unreadable;
}

QString KeepAside(QString *error)
{
    const QString path = OwnFile();
    QByteArray bytes;
    QString reason;
    if (!DeviceFile::ReadCapped(path, LargestFile, DeviceFile::Links::Refuse, &bytes, &reason)) {
        *error = reason;
        return QString();
    }
    const QFileInfo store(path);
    const QStringList kept = store.dir().entryList({store.fileName() + QStringLiteral(".damaged-*")}, QDir::Files,
                                                   QDir::Name);
    for (const QString &name : kept) {
        QByteArray earlier;
        const QString copy = store.dir().filePath(name);
        if (DeviceFile::ReadCapped(copy, LargestFile, DeviceFile::Links::Refuse, &earlier) && earlier == bytes)
            return copy;
    }
    // A name no file or link takes yet: a second damage within the same
    // second gets a number.
    const QString stamped = path + QStringLiteral(".damaged-")
                            + Clock::Now().toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString copy = stamped;
    for (int n = 2; QFileInfo::exists(copy) || QFileInfo(copy).isSymLink(); ++n) {
        if (n > 100) {
            *error = QDir::toNativeSeparators(stamped) + QStringLiteral(" exists.");
            return QString();
        }
        copy = stamped + QLatin1Char('-') + QString::number(n);
    }
    QSaveFile file(copy);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !SavedFile::Commit(&file, &reason)) {
        *error = reason.isEmpty() ? SavedFile::Reason(&file) : reason;
        return QString();
    }
    return copy;
}

namespace {
// Locks of this process now held; only the outer one takes the file.
int g_changeLocks = 0;
// Longer than any save takes; a holder that takes longer is hung.
constexpr int kChangeWaitMs = 10000;
}  // namespace

ChangeLock::ChangeLock()
{
    if (g_changeLocks++ > 0)
        return;
    const QString store = OwnFile();
    FileModes::MakeFolder(QFileInfo(store).absolutePath(), true);
    const QString name = store + QStringLiteral(".change.lock");
    // Only a lock file a program left is waited for: a FIFO at its name would
    // hold the look at its holder for ever, a directory or a link never goes
    // stale, and every save would wait its whole time.
    const QFileInfo taken(name);
    if (taken.isSymLink() || (taken.exists() && !taken.isFile())) {
        qWarning().noquote() << "The settings are saved without waiting for another program: not a lock file:"
                             << QDir::toNativeSeparators(name);
        return;
    }
    m_lock = std::make_unique<HeldLock>(name);
    // Not taken in time: the save goes on, merging as it always does.
    if (!m_lock->TryLock(kChangeWaitMs))
        qWarning().noquote() << "The settings are saved without waiting for another program:"
                             << QDir::toNativeSeparators(m_lock->FileName()) << m_lock->Reason();
}

ChangeLock::~ChangeLock()
{
    --g_changeLocks;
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
    // Read as Open() read it: only the regular file itself, and no more of it
    // than a settings file can hold.
    QByteArray earlier;
    const bool existed = DeviceFile::ReadCapped(path, LargestFile, DeviceFile::Links::Refuse, &earlier);
    // The toolkit makes a missing folder open to every account: the
    // settings hold secrets, so their own folder is made this user's alone.
    FileModes::MakeFolder(QFileInfo(path).absolutePath(), true);
    store->sync();
    if (store->status() != QSettings::NoError)
        return false;
    // Every sync writes a new file, which the toolkit gives the mode of the
    // one before or the umask's.
    FileModes::Restrict(path);
    QByteArray written;
    if (DeviceFile::ReadCapped(path, LargestFile, DeviceFile::Links::Refuse, &written) && Holds(written, *store))
        return true;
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
