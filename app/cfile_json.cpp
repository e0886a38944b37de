// File services: the settings record as a JSON file, through a temporary store.
#include "app/cfile.h"

#include "platform/clock.h"
#include "platform/devicefile.h"
#include "platform/settingsstore.h"
#include "shared/settingskeys.h"
#include "shared/settingstruct.h"
#include "shared/version.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSettings>
#include <cmath>
#include <memory>

using SettingsKeys::Kind;

namespace {

const QString GroupPrefix = QStringLiteral("Settings/");

std::unique_ptr<QSettings> TemporaryStore(const QString &application)
{
    auto store = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             QStringLiteral("VexloTemp"), application);
    store->clear();
    return store;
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

QVariant FromJson(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        if (std::floor(number) == number && std::fabs(number) < 9.2e18)
            return QVariant(qint64(number));
        return number;
    }
    default:
        return QVariant();
    }
}

}  // namespace

QJsonObject CFile::SettingsToJson(settingStruct *settings)
{
    auto store = TemporaryStore(QStringLiteral("SettingsExport"));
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

    const settingStruct before = *settings;
    auto store = TemporaryStore(QStringLiteral("SettingsImport"));
    const QJsonObject object = values.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        // Secrets stay those of this computer; a file cannot set them.
        if (!IsSecretPath(it.key()))
            store->setValue(it.key(), FromJson(it.value()));
    }
    store->sync();

    const QString ftpPass = settings->calCertFtpPass;
    const QString templatePass = settings->templateButtonPass;
    const quint64 cryptKey = settings->cryptKey;
    LoadSettingToGroup(*store, settings);
    settings->calCertFtpPass = ftpPass;
    settings->templateButtonPass = templatePass;
    settings->cryptKey = cryptKey;

    store->clear();
    store->sync();
    if (settings->modeUAEnable == 0)
        settings->modeRemoteFilePathUA = 0;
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
