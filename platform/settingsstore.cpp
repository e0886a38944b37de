#include "platform/settingsstore.h"

#include "platform/devicefile.h"
#include "platform/filemodes.h"
#include "platform/inifile.h"
#include "platform/savedfile.h"
#include "platform/systemreason.h"

#include "platform/clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <atomic>
#include <cerrno>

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

// A store that lives in memory only: its file would lie below /dev/null, which
// is no folder, so that the toolkit can neither read nor make it and keeps
// what it is given without writing a byte. Each has a name of its own: the
// toolkit shares one cache between the objects of a file.
std::unique_ptr<QSettings> InMemoryStore()
{
    static std::atomic<quint64> made{0};
    return std::make_unique<QSettings>(QStringLiteral("/dev/null/vexlo-settings-%1.conf").arg(++made),
                                       QSettings::IniFormat);
}

// The properties of a store of OpenToChange(): the file it is written to, and
// why it may not be.
constexpr char kOwnFile[] = "vexloOwnFile";
constexpr char kRefused[] = "vexloRefused";

// Whether each file the store reads may be read, as every file the program is
// given: a FIFO there would hold the start for ever, a link to a device would
// be read without end, and a write would go through a link into its target.
bool StoreFilesReadable()
{
    for (const QString &path : StoreFiles()) {
        const QFileInfo file(path);
        if (!file.exists() && !file.isSymLink())
            continue;
        QByteArray nothing;
        QString error;
        if (!DeviceFile::ReadCapped(path, LargestFile, DeviceFile::Links::Refuse, &nothing, &error, 0)) {
            LastRefusal() = error;
            return false;
        }
    }
    LastRefusal().clear();
    return true;
}


}  // namespace

std::unique_ptr<QSettings> Open()
{
    // A settings object opens and reads its files whole as it is made.
    if (!StoreFilesReadable())
        return InMemoryStore();
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Vexlo"), QStringLiteral("VexloManager"));
}

std::unique_ptr<QSettings> Blank()
{
    return InMemoryStore();
}

QByteArray Bytes(const QSettings &store)
{
    IniFile::Values values;
    const QStringList keys = store.allKeys();
    for (const QString &key : keys)
        values.insert(key, store.value(key));
    return IniFile::Write(values);
}

std::unique_ptr<QSettings> OpenToChange()
{
    auto store = InMemoryStore();
    const QString path = OwnFile();
    store->setProperty(kOwnFile, path);
    QByteArray bytes;
    QString error;
    if (!StoreFilesReadable()) {
        store->setProperty(kRefused, LastRefusal());
        return store;
    }
    if ((QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        && !DeviceFile::ReadCapped(path, LargestFile, DeviceFile::Links::Refuse, &bytes, &error)) {
        store->setProperty(kRefused, error);
        return store;
    }
    IniFile::Values values;
    IniFile::Read(bytes, &values);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store->setValue(it.key(), it.value());
    return store;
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
    IniFile::Values values;
    if (!IniFile::Read(bytes, &values))
        return FileState::Unreadable;
    // A key of the group itself, not of a group within it.
    const QString group = QStringLiteral("Settings/");
    for (auto it = values.lowerBound(group); it != values.cend() && it.key().startsWith(group); ++it)
        if (!it.key().mid(group.size()).contains(QLatin1Char('/')))
            return FileState::Readable;
    return FileState::Unreadable;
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
    const QString name = store + QStringLiteral(".change.lock");
    // A folder the disk refuses to make is said with the disk's reason, not
    // with the lock file's missing folder.
    errno = 0;
    if (!FileModes::MakeFolder(QFileInfo(store).absolutePath(), true) && errno != 0 && errno != ENOTDIR) {
        m_failure = QCoreApplication::translate("SettingsStore", "The lock file %1 cannot be made: %2")
                        .arg(QDir::toNativeSeparators(name), SystemReason::Of(errno));
        return;
    }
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
    if (m_lock->TryLock(0))
        return;
    // Only a lock another program holds is worth the wait: one that cannot
    // be made (a full disk, a failing medium) never will be.
    if (m_lock->LastState() == HeldLock::State::Failed) {
        m_failure = QCoreApplication::translate("SettingsStore", "The lock file %1 cannot be made: %2")
                        .arg(QDir::toNativeSeparators(name), m_lock->Reason());
        return;
    }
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
    IniFile::Values written;
    if (!IniFile::Read(bytes, &written))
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

bool Sync(QSettings *store, QString *reason)
{
    QString why;
    const auto fail = [&](const QString &text) {
        if (reason)
            *reason = text;
        return false;
    };
    if (const QString refused = store->property(kRefused).toString(); !refused.isEmpty())
        return fail(refused);
    QString path = store->property(kOwnFile).toString();
    QByteArray bytes;
    if (path.isEmpty()) {
        // A settings object of a file: the keys of that file, which every
        // object of it shares (a fallback's are not among them).
        path = store->fileName();
        bytes = Bytes(QSettings(path, store->format()));
    } else {
        bytes = Bytes(*store);
    }
    const QString folder = QFileInfo(path).absolutePath();
    // The settings hold secrets: their own folder is this user's alone, and
    // the committed file is made so too.
    errno = 0;
    if (!FileModes::MakeFolder(folder, true))
        return fail(SystemReason::Of(errno ? errno : EACCES));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !SavedFile::Commit(&file, &why))
        return fail(why.isEmpty() ? SavedFile::Reason(&file) : why);
    // The file is the record: what it gives back now is what was stored.
    QByteArray back;
    if (!DeviceFile::ReadCapped(path, LargestFile, DeviceFile::Links::Refuse, &back, &why))
        return fail(why);
    if (back != bytes)
        return fail(QCoreApplication::translate("SettingsStore", "The file reads back otherwise than it was written."));
    return true;
}

}  // namespace SettingsStore
