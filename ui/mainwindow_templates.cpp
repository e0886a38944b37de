// Main window: the Template tab's thirty template buttons, which arm the batch
// production with a configuration template, and their administrator mode.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "admin/passwordhash.h"
#include "app/cfile.h"
#include "app/cmainapp.h"
#include "documents/cpass.h"
#include "loggers/loggerfamilies.h"
#include "platform/devicefile.h"
#include "platform/prompter.h"
#include "shared/simplecrypt.h"
#include "shared/version.h"
#include "ui/ctemplatebutton.h"

#include <QBuffer>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace {

constexpr int TemplateButtonCount = 30;
// A button's picture is an icon of 80 by 80 pixels; a larger file is no such
// picture and is not read.
constexpr qint64 LargestButtonPicture = 16 * 1024 * 1024;
// Nor is a picture larger than this on either side: it would take a long
// time to unpack for every button on every refresh. The icon is kept at
// twice its size, sharp on a screen of double density.
constexpr int LargestButtonPictureSide = 2048;
constexpr int ButtonIconSide = 80;
constexpr int KeptIconSide = 2 * ButtonIconSide;

// A picture as last read: it is read again only when the file changes.
struct ShownPicture {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    QPixmap picture;
};

// The picture read as the program reads every file it is given: a FIFO, a
// device or a link to one never holds the window (the settings name the file,
// and they may come from another computer).
QPixmap ReadButtonPicture(const QString &path)
{
    QByteArray bytes;
    if (!DeviceFile::ReadCapped(path, LargestButtonPicture, DeviceFile::Links::Follow, &bytes))
        return QPixmap();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.width() > LargestButtonPictureSide || size.height() > LargestButtonPictureSide)
        return QPixmap();
    if (size.width() > KeptIconSide || size.height() > KeptIconSide)
        reader.setScaledSize(size.scaled(KeptIconSide, KeptIconSide, Qt::KeepAspectRatio));
    return QPixmap::fromImage(reader.read());
}

QPixmap ButtonPicture(int index, const QString &path)
{
    static QList<ShownPicture> shown;
    if (index >= shown.size())
        shown.resize(index + 1);
    ShownPicture &last = shown[index];
    // The file's state, known without opening it.
    const QFileInfo file(path);
    const qint64 size = file.isFile() ? file.size() : -1;
    const QDateTime modified = file.lastModified();
    if (last.path != path || last.size != size || last.modified != modified || size < 0) {
        last = ShownPicture{path, size, modified, size < 0 ? QPixmap() : ReadButtonPicture(path)};
    }
    return last.picture;
}

// Production steps a template button switches off: it only configures.
constexpr quint32 TemplateClearedSteps =
    ProdStatus::SerialNumber | ProdStatus::StopLogger | ProdStatus::DataFile | ProdStatus::TextExport
    | ProdStatus::CsvExport | ProdStatus::PdfReport | ProdStatus::LoggerPdf | ProdStatus::Picture
    | ProdStatus::CheckVersion | ProdStatus::ReadSensor | ProdStatus::TurnOff | ProdStatus::BarcodeReader
    | ProdStatus::CleanCalibration | ProdStatus::StatementOfAccuracy | ProdStatus::DoubleCheck;

}  // namespace

QPushButton *MainWindow::TemplateButtonWidget(int index) const
{
    return findChild<QPushButton *>(QStringLiteral("m_pushButtonTemplate_%1").arg(index + 1));
}

QLabel *MainWindow::TemplateLabelWidget(int index) const
{
    return findChild<QLabel *>(QStringLiteral("m_labelTemplateButton_%1").arg(index + 1));
}

void MainWindow::UpdateTemplateButton(int index)
{
    settingStruct &settings = m_mainApp->m_settings;
    // The panel shows, and a selection arms, the buttons as the store holds
    // them now: another window on the same settings may have changed them.
    if (m_mainApp->m_file)
        m_mainApp->m_file->FollowStored(&settings, QStringLiteral("templateButton"));
    QList<templateButtonStruct> &records = settings.templateButtons;
    if (index < -1 || index >= qMin(int(records.size()), TemplateButtonCount))
        index = -1;
    m_updatingTemplateButtons = true;
    m_mainApp->m_templateButtonIndex = index;

    const bool admin = ui->m_checkBoxTemplateButtonAdmin->isChecked();
    ui->m_pushButtonTemplateButtonEnable->setVisible(admin);
    ui->m_pushButtonTemplateButtonDisable->setVisible(admin);
    ui->m_pushButtonTemplateButtonEdit->setVisible(admin);
    ui->m_labelTemplateButtonInfo->setVisible(!admin);
    const bool selected = index != -1;
    ui->m_pushButtonTemplateButtonEnable->setEnabled(selected && records.at(index).enable == 0);
    ui->m_pushButtonTemplateButtonDisable->setEnabled(selected && records.at(index).enable != 0);
    ui->m_pushButtonTemplateButtonEdit->setEnabled(selected);

    for (int k = 0; k < TemplateButtonCount && k < records.size(); ++k) {
        const templateButtonStruct &record = records.at(k);
        QPushButton *button = TemplateButtonWidget(k);
        QLabel *label = TemplateLabelWidget(k);
        if (!button || !label)
            continue;
        button->setChecked(k == index);
        label->setText(record.text);
        if (!record.picture.isEmpty()) {
            // A missing or unreadable picture gives an empty icon.
            const QPixmap picture = ButtonPicture(k, record.picture);
            button->setIconSize(QSize(ButtonIconSide, ButtonIconSide));
            button->setIcon(record.enable != 0 && !picture.isNull() ? QIcon(picture) : QIcon());
        }
        const bool visible = admin || record.enable != 0;
        button->setVisible(visible);
        label->setVisible(visible);
        label->setStyleSheet(k == index ? QStringLiteral("color: rgb(200, 0, 0);font-weight: bold;") : QString());
        label->setEnabled(k == index);
    }

    if (!selected) {
        if (settings.prodStatus & ProdStatus::BatchEnable) {
            settings.prodStatus &= ~quint32(ProdStatus::BatchEnable);
            UpdateControls();
        }
        ui->m_labelTemplateButtonInfo->setText(QStringLiteral("Select a Template"));
    } else {
        settings.prodStatus |= ProdStatus::Configure;
        settings.prodTemplate = records.at(index).file;
        const quint8 code = m_mainApp->GetTypeFromLoggerFile(settings.prodTemplate);
        settings.prodDeviceName = ProductionDeviceName(code);
        settings.prodStatus = (settings.prodStatus & ~TemplateClearedSteps) | ProdStatus::Configure
                              | ProdStatus::BatchEnable;
        UpdateControls();
        const loggerFamilyRow *row = FindLoggerFamily(code);
        const QString family = row && row->window.connectName ? QString::fromLatin1(row->window.connectName)
                                                              : QString();
        ui->m_labelTemplateButtonInfo->setText(family.isEmpty() ? QStringLiteral("Ready: Connect a logger...")
                                                                : QStringLiteral("Ready: Connect a %1...").arg(family));
    }
    m_updatingTemplateButtons = false;
    // Shown and hidden buttons change the page's minimum width: lay it out again
    // at once, so that the scroll area never keeps the wider, stale placement.
    if (QLayout *layout = ui->m_pushButtonTemplate_1->parentWidget()->layout())
        layout->activate();
}

void MainWindow::DisarmProduction()
{
    UpdateTemplateButton(-1);
    settingStruct &settings = m_mainApp->m_settings;
    if (settings.prodStatus & ProdStatus::BatchEnable) {
        settings.prodStatus &= ~quint32(ProdStatus::BatchEnable);
        UpdateControls();
    }
}

void MainWindow::TemplateButtonPressed(int k)
{
    if (m_updatingTemplateButtons)
        return;
    QPushButton *button = TemplateButtonWidget(k - 1);
    if (button && button->isChecked()) {
        // The button stands for the template its record holds now: another
        // window on the same settings may have changed or disabled it since.
        settingStruct &settings = m_mainApp->m_settings;
        m_mainApp->m_file->FollowStored(&settings, QStringLiteral("templateButton"));
        if (k > settings.templateButtons.size()
            || (settings.templateButtons.at(k - 1).enable == 0 && !ui->m_checkBoxTemplateButtonAdmin->isChecked())) {
            UpdateTemplateButton(m_mainApp->m_templateButtonIndex);
            return;
        }
        // Arming the batch production configures every logger plugged in next.
        if (!CheckRight(WindowRules::Right::Configure)) {
            UpdateTemplateButton(m_mainApp->m_templateButtonIndex);
            return;
        }
        UpdateTemplateButton(k - 1);
    } else {
        UpdateTemplateButton(-1);
    }
}

void MainWindow::on_m_pushButtonTemplate_1_clicked() { TemplateButtonPressed(1); }
void MainWindow::on_m_pushButtonTemplate_2_clicked() { TemplateButtonPressed(2); }
void MainWindow::on_m_pushButtonTemplate_3_clicked() { TemplateButtonPressed(3); }
void MainWindow::on_m_pushButtonTemplate_4_clicked() { TemplateButtonPressed(4); }
void MainWindow::on_m_pushButtonTemplate_5_clicked() { TemplateButtonPressed(5); }
void MainWindow::on_m_pushButtonTemplate_6_clicked() { TemplateButtonPressed(6); }
void MainWindow::on_m_pushButtonTemplate_7_clicked() { TemplateButtonPressed(7); }
void MainWindow::on_m_pushButtonTemplate_8_clicked() { TemplateButtonPressed(8); }
void MainWindow::on_m_pushButtonTemplate_9_clicked() { TemplateButtonPressed(9); }
void MainWindow::on_m_pushButtonTemplate_10_clicked() { TemplateButtonPressed(10); }
void MainWindow::on_m_pushButtonTemplate_11_clicked() { TemplateButtonPressed(11); }
void MainWindow::on_m_pushButtonTemplate_12_clicked() { TemplateButtonPressed(12); }
void MainWindow::on_m_pushButtonTemplate_13_clicked() { TemplateButtonPressed(13); }
void MainWindow::on_m_pushButtonTemplate_14_clicked() { TemplateButtonPressed(14); }
void MainWindow::on_m_pushButtonTemplate_15_clicked() { TemplateButtonPressed(15); }
void MainWindow::on_m_pushButtonTemplate_16_clicked() { TemplateButtonPressed(16); }
void MainWindow::on_m_pushButtonTemplate_17_clicked() { TemplateButtonPressed(17); }
void MainWindow::on_m_pushButtonTemplate_18_clicked() { TemplateButtonPressed(18); }
void MainWindow::on_m_pushButtonTemplate_19_clicked() { TemplateButtonPressed(19); }
void MainWindow::on_m_pushButtonTemplate_20_clicked() { TemplateButtonPressed(20); }
void MainWindow::on_m_pushButtonTemplate_21_clicked() { TemplateButtonPressed(21); }
void MainWindow::on_m_pushButtonTemplate_22_clicked() { TemplateButtonPressed(22); }
void MainWindow::on_m_pushButtonTemplate_23_clicked() { TemplateButtonPressed(23); }
void MainWindow::on_m_pushButtonTemplate_24_clicked() { TemplateButtonPressed(24); }
void MainWindow::on_m_pushButtonTemplate_25_clicked() { TemplateButtonPressed(25); }
void MainWindow::on_m_pushButtonTemplate_26_clicked() { TemplateButtonPressed(26); }
void MainWindow::on_m_pushButtonTemplate_27_clicked() { TemplateButtonPressed(27); }
void MainWindow::on_m_pushButtonTemplate_28_clicked() { TemplateButtonPressed(28); }
void MainWindow::on_m_pushButtonTemplate_29_clicked() { TemplateButtonPressed(29); }
void MainWindow::on_m_pushButtonTemplate_30_clicked() { TemplateButtonPressed(30); }

void MainWindow::on_m_pushButtonTemplateButtonEdit_clicked()
{
    const int index = m_mainApp->m_templateButtonIndex;
    settingStruct &settings = m_mainApp->m_settings;
    if (index < 0 || index >= settings.templateButtons.size())
        return;
    CTemplateButton editor(this, index, &settings.templateButtons[index], &settings);
    if (Prompter::Instance().Exec(&editor) != QDialog::Accepted)
        return;
    const templateButtonStruct edited = editor.GetTB();
    templateButtonStruct &record = settings.templateButtons[index];
    record.text = edited.text;
    record.picture = edited.picture;
    record.file = edited.file;
    record.enable = 1;
    SaveSettings();
    UpdateTemplateButton(index);
}

void MainWindow::on_m_pushButtonTemplateButtonEnable_clicked()
{
    const int index = m_mainApp->m_templateButtonIndex;
    settingStruct &settings = m_mainApp->m_settings;
    if (index < 0 || index >= settings.templateButtons.size())
        return;
    settings.templateButtons[index].enable = 1;
    SaveSettings();
    UpdateTemplateButton(index);
}

void MainWindow::on_m_pushButtonTemplateButtonDisable_clicked()
{
    const int index = m_mainApp->m_templateButtonIndex;
    settingStruct &settings = m_mainApp->m_settings;
    if (index < 0 || index >= settings.templateButtons.size())
        return;
    settings.templateButtons[index] = templateButtonStruct();
    SaveSettings();
    UpdateTemplateButton(index);
}

// The stored lock value is a salted hash. A value stored by an older version
// (scrambled text) is checked once in clear and replaced by a hash.
bool MainWindow::AskTemplatePassword()
{
    settingStruct &settings = m_mainApp->m_settings;
    bool ok = false;
    const QString typed = Prompter::Instance().Text(this, Version::Title(), tr("Password:"), QLineEdit::Password,
                                                    QString(), &ok);
    if (!ok || typed.isEmpty())
        return false;
    const QString &stored = settings.templateButtonPass;
    if (PasswordHash::IsHash(stored))
        return PasswordHash::Matches(stored, typed);
    const QString legacy = m_mainApp->m_crypt ? m_mainApp->m_crypt->decryptToString(stored) : QString();
    if (legacy.isEmpty() || legacy != typed)
        return false;
    settings.templateButtonPass = PasswordHash::Make(typed);
    SaveSettings();
    return true;
}

void MainWindow::on_m_checkBoxTemplateButtonAdmin_clicked()
{
    settingStruct &settings = m_mainApp->m_settings;
    if (ui->m_checkBoxTemplateButtonAdmin->isChecked()) {
        // The lock is the one the store holds now: another window on the same
        // settings may have set it since this record was read.
        m_mainApp->m_file->FollowStored(&settings, QStringLiteral("templateButton"));
        if (!settings.templateButtonPass.isEmpty()) {
            if (!AskTemplatePassword())
                ui->m_checkBoxTemplateButtonAdmin->setChecked(false);
        } else {
            CPass dialog(this, QString(), true);
            Prompter::Instance().Exec(&dialog);
            const QString password = dialog.GetPassword();
            if (!password.isEmpty()) {
                settings.templateButtonPass = PasswordHash::Make(password);
                SaveSettings();
            }
        }
    }
    UpdateTemplateButton(m_mainApp->m_templateButtonIndex);
}
