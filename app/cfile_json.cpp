// File services: the settings record as a JSON file, through a temporary store.
#include "app/cfile.h"

#include "platform/clock.h"
#include "platform/devicefile.h"
#include "platform/settingsstore.h"
#include "shared/settingskeys.h"
#include "shared/settingstruct.h"
#include "shared/version.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSettings>
#include <cmath>
#include <memory>

using SettingsKeys::Kind;

namespace {

const QString GroupPrefix = QStringLiteral("Settings/");

// The record on its way between the file and the settings, in memory: a
// failing or full disk has no say in what is read.
std::unique_ptr<QSettings> TemporaryStore()
{
    return SettingsStore::Blank();
}

// A key as the store takes it: backslashes are slashes, and empty parts
// ("//", a leading or trailing "/") are dropped.
QString StoreKey(const QString &path)
{
    QString key = path;
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

bool IsSecretPath(const QString &path)
{
    const QString key = StoreKey(path);
    return key.startsWith(GroupPrefix) && SettingsKeys::IsSecret(key.mid(GroupPrefix.size()));
}

// The native store hands numbers and booleans back as text on some platforms;
// the key list gives every value its JSON type.
QJsonValue ToJson(const QString &path, const QVariant &value)
{
    const Kind kind = path.startsWith(GroupPrefix) ? SettingsKeys::KindOf(path.mid(GroupPrefix.size()))
                                                   : Kind::Text;
    switch (kind) {
    case Kind::Int:
    case Kind::UInt:
    case Kind::Int64:
        return QJsonValue(value.toLongLong());
    case Kind::Color:
        return QJsonValue(value.toLongLong() & 0xFFFFFFFF);
    case Kind::Bool:
        return QJsonValue(value.toBool());
    case Kind::Double:
        return QJsonValue(value.toDouble());
    case Kind::Rect:
        return QJsonValue(QJsonValue::Null);
    case Kind::Text:
        break;
    }
    return QJsonValue(value.toString());
}

bool Integral(double number, double low, double high)
{
    return std::isfinite(number) && std::floor(number) == number && number >= low && number <= high;
}

// A value of the file as the key's type holds it; an invalid variant when the
// key cannot hold it (text for a number, a list, an object, a null). Numbers
// written as text, as another copy's native store may hand them out, are read.
QVariant FromJsonAs(Kind kind, const QJsonValue &value)
{
    const double number = value.toDouble();
    const QString text = value.toString().trimmed();
    bool ok = false;
    switch (kind) {
    case Kind::Text:
        return value.isString() ? QVariant(value.toString()) : QVariant();
    case Kind::Int:
    case Kind::UInt:
    case Kind::Color:
    case Kind::Int64: {
        const double low = kind == Kind::Int64 ? 0.0 : -2147483648.0;
        const double high = kind == Kind::Int ? 2147483647.0 : kind == Kind::Int64 ? 2147483647.0 : 4294967295.0;
        if (value.isBool() && kind == Kind::Int)
            return int(value.toBool());
        if (value.isString()) {
            const qint64 parsed = text.toLongLong(&ok, 0);
            return ok && Integral(double(parsed), low, high) ? QVariant(parsed) : QVariant();
        }
        return value.isDouble() && Integral(number, low, high) ? QVariant(qint64(number)) : QVariant();
    }
    case Kind::Bool:
        if (value.isBool())
            return value.toBool();
        if (value.isDouble() && (number == 0 || number == 1))
            return number != 0;
        if (text == QLatin1String("true") || text == QLatin1String("1"))
            return true;
        if (text == QLatin1String("false") || text == QLatin1String("0"))
            return false;
        return QVariant();
    case Kind::Double: {
        const double parsed = value.isString() ? text.toDouble(&ok) : number;
        return (value.isDouble() || ok) && std::isfinite(parsed) ? QVariant(parsed) : QVariant();
    }
    case Kind::Rect:
        break;
    }
    return QVariant();
}

// The indexed keys of the template buttons and of the profiles; the number
// after the name is the index.
const QRegularExpression &IndexedKey()
{
    static const QRegularExpression indexed(
        QStringLiteral("^Settings/(templateButton(?:Enable|Text|Pict|File)|profile(?:Name|ID|Color|TemplateFile))"
                       "(0|[1-9]\\d{0,5})$"));
    return indexed;
}

bool ProfileKey(const QString &path)
{
    const QRegularExpressionMatch match = IndexedKey().match(path);
    return match.hasMatch() && match.captured(1).startsWith(QLatin1String("profile"));
}

// Whether the store's reader reads the key: the record's keys, the button
// and profile keys within their counts.
bool IsKnownPath(const QString &path)
{
    if (!path.startsWith(GroupPrefix))
        return false;
    const QString key = path.mid(GroupPrefix.size());
    if (key == QLatin1String("appVersion") || key == QLatin1String("profilesCount"))
        return true;
    for (const QList<SettingsKeys::Key> *list : {&SettingsKeys::Head(), &SettingsKeys::Tail()})
        for (const SettingsKeys::Key &k : *list)
            if (key == QLatin1String(k.name))
                return true;
    const QRegularExpressionMatch match = IndexedKey().match(path);
    if (!match.hasMatch())
        return false;
    const int index = match.captured(2).toInt();
    return match.captured(1).startsWith(QLatin1String("profile")) ? index < SettingsStore::MostProfiles
                                                                  : index < settingStruct().templateButtons.size();
}

// Names for a message: the first ten, and how many more.
QString Shortened(const QStringList &names)
{
    constexpr int shown = 10;
    if (names.size() <= shown)
        return names.join(QStringLiteral(", "));
    return CFile::tr("%1 and %2 more")
        .arg(names.mid(0, shown).join(QStringLiteral(", ")), QString::number(names.size() - shown));
}

}  // namespace

QJsonObject CFile::SettingsToJson(settingStruct *settings)
{
    auto store = TemporaryStore();
    SaveSettingToGroup(*store, settings);
    store->sync();

    QJsonObject values;
    const QStringList keys = store->allKeys();
    for (const QString &key : keys) {
        if (!IsSecretPath(key))
            values.insert(key, ToJson(key, store->value(key)));
    }
    store->clear();
    store->sync();
    if (values.isEmpty())
        return QJsonObject();

    QJsonObject document;
    document.insert(QStringLiteral("format"), QStringLiteral("VexloSettings"));
    document.insert(QStringLiteral("appName"), Version::AppName());
    document.insert(QStringLiteral("appVersion"), Version::AppVersion());
    document.insert(QStringLiteral("exportedAt"), Clock::Now().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    document.insert(QStringLiteral("settings"), values);
    return document;
}

bool CFile::ExportSettingsToJson(settingStruct *settings, const QString &path)
{
    if (!settings || path.isEmpty()) {
        m_lastError = tr("No settings or no file name given.");
        return false;
    }
    const QJsonObject document = SettingsToJson(settings);
    if (document.isEmpty()) {
        m_lastError = tr("There are no settings to export.");
        return false;
    }
    return WriteFileAtomic(path, QJsonDocument(document).toJson(QJsonDocument::Indented));
}

bool CFile::SettingsFromJson(settingStruct *settings, const QByteArray &json, const ImportCheck &beforeSave)
{
    m_importNote.clear();
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        m_lastError = tr("The file is not a settings file.");
        return false;
    }
    const QJsonValue values = document.object().value(QStringLiteral("settings"));
    if (!values.isObject() || values.toObject().isEmpty()) {
        m_lastError = tr("The file holds no settings.");
        return false;
    }
    const QJsonObject object = values.toObject();
    // The store's reader takes nothing from settings without a version: such
    // a file would change nothing and yet read as imported.
    if (object.value(GroupPrefix + QStringLiteral("appVersion")).toString().isEmpty()) {
        m_lastError = tr("The file names no program version (Settings/appVersion): it holds no settings "
                         "this program reads.");
        return false;
    }
    // More profiles than the store's reader takes would be lost at the next
    // start, and the list of this computer with them.
    const QVariant profilesCount = FromJsonAs(Kind::Int64, object.value(GroupPrefix + QStringLiteral("profilesCount")));
    const qint64 profiles = profilesCount.toLongLong();
    if (profiles > SettingsStore::MostProfiles) {
        m_lastError = tr("The file holds %1 profiles; the program keeps at most %2.")
                          .arg(profiles)
                          .arg(SettingsStore::MostProfiles);
        return false;
    }

    const settingStruct before = *settings;
    // The record as it is now is the ground the file is laid on: a setting
    // the file does not carry keeps its value.
    auto store = TemporaryStore();
    settingStruct ground = *settings;
    SaveSettingToGroup(*store, &ground);
    // A list of profiles is taken whole or not at all: a count that is no
    // count leaves the list here as it is.
    const bool takesProfiles = profilesCount.isValid();
    if (takesProfiles) {
        const QStringList keys = store->allKeys();
        for (const QString &key : keys)
            if (ProfileKey(key))
                store->remove(key);
    }
    QStringList refused;
    QStringList unknown;
    int taken = 0;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QString &path = it.key();
        // Secrets stay those of this computer; a file cannot set them.
        if (IsSecretPath(path))
            continue;
        if (!IsKnownPath(path)) {
            unknown << path;
            continue;
        }
        if (ProfileKey(path) && !takesProfiles)
            continue;
        const Kind kind = SettingsKeys::KindOf(path.mid(GroupPrefix.size()));
        // The legend's place has no form in the file; the one here stays.
        if (kind == Kind::Rect)
            continue;
        const QVariant value = FromJsonAs(kind, it.value());
        if (!value.isValid()) {
            refused << path.mid(GroupPrefix.size());
            continue;
        }
        store->setValue(path, value);
        ++taken;
    }
    store->sync();
    // The version alone sets nothing.
    if (taken <= 1) {
        store->clear();
        store->sync();
        m_lastError = tr("The file holds no setting this program reads.");
        return false;
    }

    const QString ftpPass = settings->calCertFtpPass;
    const QString templatePass = settings->templateButtonPass;
    const quint64 cryptKey = settings->cryptKey;
    // The record is stored once, below, when every check has passed: the load
    // of an old file's settings does not store them itself.
    m_importing = true;
    LoadSettingToGroup(*store, settings);
    m_importing = false;
    // An old file numbered the languages otherwise; a language it does not
    // carry is this computer's, in today's numbering.
    if (!object.contains(GroupPrefix + QStringLiteral("language")))
        settings->language = before.language;
    settings->calCertFtpPass = ftpPass;
    settings->templateButtonPass = templatePass;
    settings->cryptKey = cryptKey;

    store->clear();
    store->sync();
    if (settings->modeUAEnable == 0)
        settings->modeRemoteFilePathUA = 0;
    // Settings the store's file could not hold would fail every later save.
    if (const qint64 size = StoredSize(*settings); size > SettingsStore::LargestFile) {
        *settings = before;
        m_lastError = tr("The imported settings would take %1 KB, more than the %2 KB the settings file holds.")
                          .arg((size + 1023) / 1024)
                          .arg(SettingsStore::LargestFile / 1024);
        return false;
    }
    if (beforeSave && !beforeSave(before, settings)) {
        *settings = before;
        return false;
    }
    // Settings that could not be stored would be gone at the next start: the
    // record goes back to what the store holds, and the caller says why.
    if (!SaveSettingChecked(settings)) {
        *settings = before;
        return false;
    }
    QStringList notes;
    if (!refused.isEmpty())
        notes << tr("Not taken, a value of the wrong type; their values here are kept: %1.").arg(Shortened(refused));
    if (!unknown.isEmpty())
        notes << tr("Not settings of this program, left out: %1.").arg(Shortened(unknown));
    QStringList missing;
    for (const QList<SettingsKeys::Key> *list : {&SettingsKeys::Head(), &SettingsKeys::Tail()})
        for (const SettingsKeys::Key &key : *list) {
            const QString name = QLatin1String(key.name);
            if (key.kind != Kind::Rect && !SettingsKeys::IsSecret(name) && !object.contains(GroupPrefix + name))
                missing << name;
        }
    if (!missing.isEmpty())
        notes << tr("Not in the file, their values here are kept: %1.").arg(Shortened(missing));
    m_importNote = notes.join(QLatin1Char('\n'));
    return true;
}

bool CFile::ImportSettingsFromJson(settingStruct *settings, const QString &path, const ImportCheck &beforeSave)
{
    if (!settings || path.isEmpty()) {
        m_lastError = tr("No settings or no file name given.");
        return false;
    }
    QByteArray json;
    if (!DeviceFile::ReadCapped(path, SettingsStore::LargestFile, DeviceFile::Links::Follow, &json, &m_lastError))
        return false;
    return SettingsFromJson(settings, json, beforeSave);
}
