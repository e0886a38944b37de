// Preferences dialog: the Profiles page, its JSON file, and the settings
// exchange file of the General page.
#include "settings/csettings.h"

#include "ui_csettings.h"

#include "admin/cuseradmin.h"
#include "app/cfile.h"
#include "app/cmainapp.h"
#include "platform/devicefile.h"
#include "platform/prompter.h"
#include "platform/savedfile.h"
#include "platform/settingsstore.h"
#include "shared/mainwindowlink.h"
#include "shared/profileid.h"
#include "shared/settingstruct.h"
#include "shared/version.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>

#include <algorithm>

namespace {

// This text serves both as the name given to a fresh profile and as the mark MayAddProfile looks
// for. It is not passed through tr(), so a name stored under one interface language is still
// recognised under another.
const QString NewProfileName = QStringLiteral("New profile");
// Profile and settings files are a few kilobytes; a larger file is not one of
// them and is not read into memory.
constexpr qint64 MaxExchangeFileSize = 4 * 1024 * 1024;

// A profile is added only when the list has none waiting for its name and
// holds fewer than the settings keep: one more would be gone at the next start.
bool MayAddProfile(const QList<profileStruct> &profiles)
{
    if (profiles.size() >= SettingsStore::MostProfiles)
        return false;
    // The test is for a substring, not for equality: "New profile 2" also blocks adding, while
    // "Cold room" does not. The user has to rename the waiting profile before another can be
    // added.
    for (const profileStruct &profile : profiles)
        if (profile.name.contains(NewProfileName))
            return false;
    return true;
}

}  // namespace

// The keys written here are the ones Json2Profile reads, so a key must be changed in both places.
// The colour is written as "#AARRGGBB" to keep its alpha: opaque white becomes "#ffffffff".
QJsonObject CSettings::Profile2Json(const profileStruct &profile)
{
    QJsonObject object;
    object.insert(QStringLiteral("name"), profile.name);
    object.insert(QStringLiteral("id"), profile.id);
    object.insert(QStringLiteral("color"), profile.color.name(QColor::HexArgb));
    object.insert(QStringLiteral("templateFile"), profile.templateFile);
    return object;
}

// The object comes from a file anyone may have edited, so a missing key, or one that holds no
// string, gives an empty text instead of an error. The name is cut to LongestShownName and the id
// goes through FitProfileId, as an id typed into the dialog does.
profileStruct CSettings::Json2Profile(const QJsonObject &object)
{
    profileStruct profile;
    profile.name = object.value(QStringLiteral("name")).toString().left(LongestShownName);
    profile.id = FitProfileId(object.value(QStringLiteral("id")).toString());
    profile.templateFile = object.value(QStringLiteral("templateFile")).toString();
    profile.color = QColor::fromString(object.value(QStringLiteral("color")).toString());
    return profile;
}

// Rebuilds the page from m_settings->profiles, which is the master copy; the widgets only mirror
// it. The slots that edit the list change the record first and then call this with the row to
// select. A row of -1 stands for the last profile, which is how a newly appended one gets
// selected.
void CSettings::UpdateProfiles(int row)
{
    // Filling the list and setting its current row emit currentRowChanged, whose slot calls this
    // method again. The flag stops that recursion, so it must stay set until the last widget is
    // filled, and an early return added in between would have to reset it.
    m_updatingProfiles = true;
    const QList<profileStruct> &profiles = m_settings->profiles;
    QListWidget *list = ui->m_listWidgetProfiles;
    list->clear();
    for (const profileStruct &profile : profiles) {
        QPixmap pixmap(32, 32);
        // A new pixmap has undefined content. Starting from transparent also lets a colour with
        // alpha below 255 show as translucent in the icon.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.fillRect(pixmap.rect(), profile.color);
        // The painter has to let go of the pixmap before QIcon takes its copy in the next step.
        painter.end();
        list->addItem(new QListWidgetItem(QIcon(pixmap), profile.name));
    }
    // Both buttons are set again on each refresh, so renaming the waiting profile makes Add
    // available at once, and removing the last profile disables Remove.
    ui->m_pushButtonProfilesAdd->setEnabled(MayAddProfile(profiles));
    ui->m_pushButtonProfilesRemove->setEnabled(!profiles.isEmpty());

    const int count = int(profiles.size());
    // After a removal the row may lie one past the end. With three profiles, removing row 2 leaves
    // count 2, so row 2 becomes 1, the new last one; removing row 0 keeps 0, now the profile that
    // followed. With an empty list current stays -1 and nothing is selected.
    int current = -1;
    if (count > 0)
        current = row == -1 ? count - 1 : (row >= count ? row - 1 : row);
    if (current >= 0) {
        list->setCurrentRow(current);
        const profileStruct &profile = profiles.at(current);
        ui->m_lineEditProfilesName->setText(profile.name);
        ui->m_lineEditProfilesID->setText(profile.id);
        ui->m_pushButtonProfileColor->setStyleSheet(
            QStringLiteral("background-color: rgb(%1);").arg(FillRgbString(profile.color)));
        ui->m_lineEditProfilesTemplateFile->setText(profile.templateFile);
    }
    m_updatingProfiles = false;
}

void CSettings::on_m_listWidgetProfiles_currentRowChanged(int row)
{
    // Reacts to a selection made by the user; a change caused by UpdateProfiles itself is ignored
    // here.
    if (!m_updatingProfiles)
        UpdateProfiles(row);
}

void CSettings::on_m_pushButtonProfilesAdd_clicked()
{
    // Checked against the list itself, as the button's state only reflects the last refresh.
    if (!MayAddProfile(m_settings->profiles))
        return;
    profileStruct profile;
    profile.name = NewProfileName;
    profile.color = QColor(255, 255, 255);
    m_settings->profiles.append(profile);
    UpdateProfiles(-1);
}

void CSettings::on_m_pushButtonProfilesRemove_clicked()
{
    const int row = ui->m_listWidgetProfiles->currentRow();
    if (row >= 0 && row < m_settings->profiles.size())
        m_settings->profiles.removeAt(row);
    // The old row is passed on although its profile is gone; UpdateProfiles moves it back by one
    // when it was the last.
    UpdateProfiles(row);
}

void CSettings::on_m_lineEditProfilesName_editingFinished()
{
    // currentRow() is -1 when nothing is selected, for example with an empty list, and leaving the
    // field still emits editingFinished. The range check keeps that from indexing the list.
    const int row = ui->m_listWidgetProfiles->currentRow();
    if (row >= 0 && row < m_settings->profiles.size())
        m_settings->profiles[row].name = ui->m_lineEditProfilesName->text();
    UpdateProfiles(row);
}

void CSettings::on_m_lineEditProfilesID_editingFinished()
{
    const int row = ui->m_listWidgetProfiles->currentRow();
    if (row >= 0 && row < m_settings->profiles.size())
        m_settings->profiles[row].id = FitProfileId(ui->m_lineEditProfilesID->text());
    // The refresh writes the id back into the field as FitProfileId returned it, so the user sees
    // what was kept and not what was typed.
    UpdateProfiles(row);
}

void CSettings::on_m_lineEditProfilesTemplateFile_editingFinished()
{
    const int row = ui->m_listWidgetProfiles->currentRow();
    if (row < 0 || row >= m_settings->profiles.size())
        return;
    m_settings->profiles[row].templateFile = ui->m_lineEditProfilesTemplateFile->text();
    UpdateProfiles(row);
}

void CSettings::on_m_pushButtonProfileColor_clicked()
{
    const int row = ui->m_listWidgetProfiles->currentRow();
    if (m_updatingProfiles || row < 0 || row >= m_settings->profiles.size())
        return;
    // PickColor receives the address of the colour inside the list element. That address holds
    // only as long as the list is neither resized nor replaced.
    PickColor(&m_settings->profiles[row].color);
    UpdateProfiles(row);
}

void CSettings::on_m_pushButtonProfilePath_clicked()
{
    const int row = ui->m_listWidgetProfiles->currentRow();
    if (m_updatingProfiles || row < 0 || row >= m_settings->profiles.size())
        return;
    // Only the folder the dialog starts in depends on this; without an application object the
    // plain home folder of the settings is used.
    const QString home = App() ? App()->GetHomePath() : m_settings->HomePath;
    const QString path = Prompter::Instance().OpenFileName(
        this, tr("%1 Template File Open").arg(Version::AppName()), home,
        QStringLiteral("%1 (*%2);;").arg(Version::AppName(), QStringLiteral(".vxl")));
    if (path.isEmpty())
        return;
    // The file dialog's event loop may not change the list, but the row may be gone.
    if (row < m_settings->profiles.size())
        m_settings->profiles[row].templateFile = path;
    UpdateProfiles(row);
}

void CSettings::on_m_pushButtonProfileExportAll_clicked()
{
    const QString path = Prompter::Instance().SaveFileName(nullptr, QStringLiteral("Save Profiles"), QString(),
                                                           QStringLiteral("JSON Files (*.json);;All Files (*)"));
    if (path.isEmpty())
        return;
    // An empty text means the path is accepted. The question comes before anything is opened, so a
    // refused target stays untouched.
    if (const QString refused = ExportRefusal(path); !refused.isEmpty()) {
        Message(refused);
        return;
    }
    QJsonArray array;
    for (const profileStruct &profile : m_settings->profiles)
        array.append(Profile2Json(profile));
    const QByteArray bytes = QJsonDocument(array).toJson(QJsonDocument::Indented);
    // QSaveFile collects the bytes in a temporary file, and the target is replaced only on commit.
    // The chain below stops at the first failure, so after a failed open or a short write the
    // commit is not reached and an existing file keeps its content.
    QSaveFile file(path);
    QString reason;
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && SavedFile::Commit(&file, &reason);
    // When opening or writing failed, Commit never ran and left no reason, so it is taken from the
    // file object.
    if (!written && reason.isEmpty())
        reason = SavedFile::Reason(&file);
    // Failed attempts are passed to the audit as well, with written telling the two apart.
    if (App())
        App()->AuditFileWrite(path, written);
    // Said with the system's reason: a full disk asks for another place than
    // a read-only one does.
    if (!written)
        Message(tr("The profiles could not be written to %1.").arg(QDir::toNativeSeparators(path)) + QLatin1Char(' ')
                + reason);
}

void CSettings::on_m_pushButtonProfileImportAll_clicked()
{
    const QString path = Prompter::Instance().OpenFileName(nullptr, QStringLiteral("Open Profiles"), QString(),
                                                           QStringLiteral("JSON Files (*.json);;All Files (*)"));
    if (path.isEmpty())
        return;
    // The list is replaced only by a readable array of profiles.
    QByteArray bytes;
    QString error;
    if (!DeviceFile::ReadCapped(path, MaxExchangeFileSize, DeviceFile::Links::Follow, &bytes, &error)) {
        Message(error + QLatin1Char(' ')
                + tr("%1 holds no list of profiles; the profiles are kept.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // Text that is no valid JSON gives a null document, which is no array either, so this branch
    // covers both broken files and files with another top level.
    if (!document.isArray()) {
        Message(tr("%1 holds no list of profiles; the profiles are kept.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // Only objects count as profiles, here and in the loop below; other entries are skipped. An
    // array of two objects and a number counts as 2. An empty array, as an export of no profiles
    // writes it, is accepted and empties the list.
    const QJsonArray array = document.array();
    // The list holds what the settings store keeps and a load reads back.
    const qsizetype count = std::count_if(array.begin(), array.end(), [](const QJsonValue &v) { return v.isObject(); });
    if (count > SettingsStore::MostProfiles) {
        // One call fills every place: a "%2" in the file's name stays text.
        Message(tr("%1 holds %2 profiles; the program keeps at most %3. The profiles are kept.")
                    .arg(QDir::toNativeSeparators(path), QString::number(count),
                         QString::number(SettingsStore::MostProfiles)));
        return;
    }
    // The import is built in a copy, so that m_settings stays unchanged if the size check fails.
    // The whole record is copied because the limit applies to all settings together, not to the
    // profiles alone.
    settingStruct trial = *m_settings;
    trial.profiles.clear();
    for (const QJsonValue &value : array)
        if (value.isObject())
            trial.profiles.append(Json2Profile(value.toObject()));
    // The size is rounded up to whole kilobytes: 2049 bytes are shown as 3 KB, not 2, so a small
    // excess does not read as if it were within the limit.
    if (const qint64 size = CFile::StoredSize(trial); size > SettingsStore::LargestFile) {
        Message(tr("The profiles of %1 would take %2 KB of settings, more than the %3 KB the settings file holds. "
                   "The profiles are kept.")
                    .arg(QDir::toNativeSeparators(path), QString::number((size + 1023) / 1024),
                         QString::number(SettingsStore::LargestFile / 1024)));
        return;
    }
    // Only the profiles are taken over from the copy. They replace the old list and are not merged
    // with it.
    m_settings->profiles = trial.profiles;
    UpdateProfiles(-1);
}

void CSettings::on_m_pushButtonSettingsExport_clicked()
{
    // With an empty home folder the joined path would begin with a slash and propose the file
    // system's root, so the bare file name is offered instead.
    const QString proposed = m_settings->HomePath.isEmpty()
                                 ? QStringLiteral("VexloSettings.json")
                                 : m_settings->HomePath + QStringLiteral("/VexloSettings.json");
    QString path = Prompter::Instance().SaveFileName(this, tr("Export Settings"), proposed,
                                                     tr("JSON Files (*.json);;All Files (*)"));
    if (path.isEmpty())
        return;
    // The ending is settled before the refusal check, so that the check, the write and the audit
    // line all use the same name. "backup" becomes "backup.json"; "backup.JSON" stays as it is.
    if (!path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive))
        path += QStringLiteral(".json");
    if (const QString refused = ExportRefusal(path); !refused.isEmpty()) {
        Message(refused);
        return;
    }
    // Without an application object there are no file services: done is then false and the failure
    // message carries no reason.
    CFile *files = App() ? App()->m_file : nullptr;
    const bool done = files && files->ExportSettingsToJson(m_settings, path);
    if (App())
        App()->AuditFileWrite(path, done);
    if (done)
        Message(tr("Settings exported successfully."));
    else
        Message(tr("Settings export failed.") + (files ? QLatin1Char(' ') + files->LastError() : QString()));
}

void CSettings::on_m_pushButtonSettingsImport_clicked()
{
    CMainApp *app = App();
    // A settings file can switch user administration and its audit trail off.
    const CUserAdmin *admin = app ? app->m_userAdmin : nullptr;
    if (admin && admin->m_enabled && !admin->IsCurrentUserAdmin()) {
        Message(tr("Only an administrator can import settings while user administration is on."));
        return;
    }
    const QString path = Prompter::Instance().OpenFileName(this, tr("Import Settings"), m_settings->HomePath,
                                                           tr("JSON Files (*.json);;All Files (*)"));
    if (path.isEmpty())
        return;
    CFile *files = app ? app->m_file : nullptr;
    // The store's write records each changed setting before the import is
    // stored; past this point the lines may have been written.
    bool audited = false;
    // The callback holds a reference to the local flag, so it may be used only while this function
    // runs. It changes nothing in the settings; it only notes that the import got as far as the
    // audit step.
    const auto audit = [&audited](const settingStruct &, settingStruct *) {
        audited = true;
        return true;
    };
    const bool done = files && files->ImportSettingsFromJson(m_settings, path, audit);
    // The unchecked pointers below rest on this order: audited can be set only through files,
    // which exists only with app, and done is true only when files is not null.
    if (!done) {
        // The changes were audited, but the store kept the settings as they were.
        if (audited)
            app->AuditLine(QStringLiteral("Settings import failed: ") + path);
        const QString reason = files ? files->LastError() : QString();
        Message(tr("Settings import failed.") + (reason.isEmpty() ? QString() : QStringLiteral("\n") + reason));
        return;
    }
    // The imported zone, start delay, PDF options, calibration flags and MKT
    // energy replace what the controls still show.
    LoadConstructionControls();
    UpdateControls();
    PlotRefresh();
    // What the file did not set is said: it keeps this computer's values.
    const QString note = files->ImportNote();
    Message(tr("Settings imported successfully.") + QStringLiteral("\n") + tr("Please, restart the application.")
            + (note.isEmpty() ? QString() : QStringLiteral("\n") + note));
}
