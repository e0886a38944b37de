// The firmware-update dialog: form, controls and choosing a file.
#include "service/firmware/cfirmware.h"

#include "ui_cfirmware.h"

#include "app/cmainapp.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/common/firmwareimages.h"
#include "loggers/loggerfamilies.h"
#include "platform/clock.h"
#include "platform/formslots.h"
#include "platform/opener.h"
#include "platform/plaintext.h"
#include "platform/prompter.h"
#include "shared/loggerstruct.h"
#include "shared/version.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

CFirmware::CFirmware(CMainApp *app, quint64 recordId, const QString &firmwareFile)
    : QDialog(nullptr), m_mainApp(app), ui(new Ui::CFirmware), m_recordId(recordId),
      m_firmwareFile(firmwareFile)
{
    ui->setupUi(this);
    FormSlots::Connect(this);
    setAcceptDrops(true);
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Firmware Upgrade... %1 %2").arg(Version::AppName(), Version::AppVersion()));
    ui->m_labelPicture->setFrameShape(QFrame::NoFrame);

    if (const loggerStruct *logger = Logger()) {
        m_family = logger->loggerType;
        m_serial = logger->serialNumber;
        // The caller offers a file only for this logger's family and line.
        m_fileFor = LoggerFirmware(logger->loggerType, logger->modelName);
    }
    ui->m_pushButtonUpgradeDebug->hide();
    ui->m_labelInfoDebug->hide();
    ui->m_progressBarUpgrade->setValue(0);

    m_checkStatusLabel = new QLabel(this);
    m_checkStatusLabel->setObjectName(QStringLiteral("m_checkStatusLabel"));
    m_checkStatusLabel->setWordWrap(true);
    m_checkStatusLabel->hide();
    // The server's replies and the files' names are shown as written.
    PlainText::KeepLabelsPlain(this);
    ui->gridLayout->addWidget(m_checkStatusLabel, ui->gridLayout->rowCount(), 0, 1, ui->gridLayout->columnCount());
    // The history link opens through the program's one opener.
    connect(ui->m_labelFirmwareHis, &QLabel::linkActivated, this, [](const QString &link) { Opener::Open(QUrl(link)); });

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &CFirmware::Timer);
    m_timer->start(100);
    m_timer1s = new QTimer(this);
    connect(m_timer1s, &QTimer::timeout, this, &CFirmware::Timer1s);
    m_timer1s->start(1000);

    const loggerStruct *logger = Logger();
    CLoggerDriver *driver = logger ? logger->m_driver.get() : nullptr;
    m_currentMajor = driver ? driver->HeaderFirmware().major : 0;
    // Anything at the path is judged, so that what is no firmware file says why.
    if (QFileInfo::exists(m_firmwareFile))
        ReadVersion();
    UpdateControls();
}

CFirmware::~CFirmware()
{
    if (m_step != 0 && m_mainApp)
        m_mainApp->m_firmwareRunning = false;
    delete ui;
}

QString CFirmware::VersionText(const firmwareStruct &version)
{
    QString text = QString::asprintf("%d.%02d", version.major, version.minor);
    if (version.revision != 0)
        text += QChar::fromLatin1(version.revision);
    return text;
}

firmwareStruct CFirmware::ReadImageVersion(CLoggerDriver *driver, const QString &path, int generation,
                                           QString *error)
{
    QString fault;
    firmwareStruct version;
    if (!driver || !driver->ExtractFirmwareVersionFromUpgradeFile(path, &version, quint8(generation))) {
        // The driver says why a HEX file was refused or a file could not be read.
        fault = driver ? driver->ErrorText() : QString();
        if (fault.isEmpty())
            fault = tr("The firmware version cannot be read from this file.");
    } else {
        // A HEX file was converted to its image beside it on the way. The
        // image is judged as the kind its own major number names; one
        // without a usable number as the kind of generation, which says why.
        // An older generation's file above that kind's size is not read.
        const QString image = path.endsWith(QLatin1String(".hex")) ? path.chopped(4) + QLatin1String(".vxf") : path;
        const bool numbered = version.major != 0 && version.major != 0xFF;
        if (QFileInfo::exists(image))
            fault = driver->FirmwareImageFault(image, quint8(numbered ? version.major : generation));
        if (fault.isEmpty() && version.major == 0)
            fault = tr("The firmware version cannot be read from this file.");
    }
    if (error)
        *error = fault;
    // A refused image shows no version: what its block holds is none.
    return fault.isEmpty() ? version : firmwareStruct();
}

QString CFirmware::ImageRefusal(const QString &file) const
{
    // Only a HEX file is converted, into its image beside it.
    const QString image = FirmwareImages::ImagePathOf(file);
    return image.isEmpty() ? QString() : m_mainApp->NamedWriteRefusal(image);
}

void CFirmware::AuditImageWrite(CLoggerDriver *driver)
{
    QString image;
    bool written = false;
    if (driver && driver->TakeImageWrite(&image, &written))
        m_mainApp->AuditFileWrite(image, written);
}

loggerStruct *CFirmware::Logger() const
{
    if (!m_mainApp)
        return nullptr;
    QList<loggerStruct> &loggers = m_mainApp->m_loggers;
    const int index = m_mainApp->IndexOfRecord(m_recordId);
    // A logger that restarted comes back as a new record: the same family and
    // serial, connected. A running sequence follows it there.
    if (index < 0 || m_step != 0)
        for (loggerStruct &logger : loggers)
            if (m_family != 0 && logger.loggerType == m_family && logger.serialNumber == m_serial && logger.connected)
                return &logger;
    return index >= 0 ? &loggers[index] : nullptr;
}

bool CFirmware::LoggerPresent() const
{
    for (const loggerStruct &logger : m_mainApp->m_loggers)
        if (logger.loggerType == m_family && logger.serialNumber == m_serial && logger.connected)
            return true;
    return false;
}

QString CFirmware::FamilyFault(const loggerStruct &logger) const
{
    const loggerFirmwareRow *row = LoggerFirmware(logger.loggerType, logger.modelName);
    if (row && row == m_fileFor && FirmwareFileNameFits(m_firmwareFile, logger.loggerType, logger.modelName))
        return QString();
    return tr("This firmware file is for another logger family.");
}

const loggerFirmwareRow *CFirmware::LoggerLine() const
{
    const loggerStruct *logger = Logger();
    return logger ? LoggerFirmware(logger->loggerType, logger->modelName) : nullptr;
}

bool CFirmware::TakeFile(const QString &file)
{
    return TakeFile(file, LoggerLine());
}

bool CFirmware::TakeFile(const QString &file, const loggerFirmwareRow *fileFor)
{
    // The image a running sequence sends, and the version the returned logger
    // is judged by, are those it began with.
    if (m_step != 0)
        return false;
    m_firmwareFile = file;
    m_fileFor = fileFor;
    return true;
}

bool CFirmware::RefusedWhileRunning(bool tell)
{
    if (m_step == 0)
        return false;
    if (tell)
        Prompter::Warning(this, tr("The firmware file cannot be changed while the update runs."));
    UpdateControls();
    return true;
}

void CFirmware::ReadVersion()
{
    m_newFirmware = firmwareStruct();
    m_imageFault.clear();
    loggerStruct *logger = Logger();
    CLoggerDriver *driver = logger ? logger->m_driver.get() : nullptr;
    if (!driver || !LoggerFirmware(logger->loggerType, logger->modelName))
        return;
    // Images of some families pass each other's checks: the name and the
    // logger the file was taken for decide.
    m_imageFault = FamilyFault(*logger);
    if (!m_imageFault.isEmpty())
        return;
    m_imageFault = ImageRefusal(m_firmwareFile);
    if (!m_imageFault.isEmpty())
        return;
    m_newFirmware = ReadImageVersion(driver, m_firmwareFile, m_currentMajor, &m_imageFault);
    AuditImageWrite(driver);
}

QString CFirmware::OfferedImageFault(CLoggerDriver *driver, const QString &path)
{
    QString fault;
    const firmwareStruct now = ReadImageVersion(driver, path, m_currentMajor, &fault);
    AuditImageWrite(driver);
    if (!fault.isEmpty())
        return fault;
    if (now.major != m_newFirmware.major || now.minor != m_newFirmware.minor || now.revision != m_newFirmware.revision)
        return tr("The firmware file changed after it was chosen: it now holds %1, not %2.")
            .arg(VersionText(now), VersionText(m_newFirmware));
    return QString();
}

void CFirmware::UpdateData(const QString &file)
{
    UpdateData(file, LoggerLine());
}

void CFirmware::UpdateData(const QString &file, const loggerFirmwareRow *fileFor)
{
    if (!TakeFile(file, fileFor))
        return;
    m_closeWhenDone = true;
    ReadVersion();
    UpdateControls();
}

void CFirmware::UpdateControls()
{
    m_updating = true;
    const loggerStruct *logger = Logger();
    const CLoggerDriver *driver = logger ? logger->m_driver.get() : nullptr;
    const loggerFirmwareRow *row = logger ? LoggerFirmware(logger->loggerType, logger->modelName) : nullptr;
    if (row && driver) {
        ui->m_lineEditLoggerType->setText(QString::fromLatin1(row->typeWord));
        ui->m_lineEditCurrentFirmwareVersion->setText(VersionText(driver->HeaderFirmware()));
        ui->m_labelPicture->setStyleSheet(QStringLiteral("image: url(%1)").arg(QLatin1String(row->picture)));
        if (row->history) {
            const QString address = m_mainApp->ServerUrl(QLatin1String(row->history)).toString();
            ui->m_labelFirmwareHis->setTextFormat(Qt::RichText);
            ui->m_labelFirmwareHis->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), tr("History")));
            ui->m_labelFirmwareHis->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                                            | Qt::LinksAccessibleByKeyboard);
        }
        ui->m_lineEditNewFirmwareFile->setText(m_firmwareFile);
    } else {
        ui->m_labelPicture->setStyleSheet(QString());
    }
    const bool checkable = row && row->checkFromMajor > 0 && m_currentMajor >= row->checkFromMajor;
    ui->m_pushButtonCheckFirmware->setEnabled(checkable);
    ui->m_labelFirmwareHis->setEnabled(checkable);

    // A version x.00 is installed like any other; an image that failed a check is not.
    const bool exists = QFileInfo(m_firmwareFile).isFile();
    ui->m_pushButtonUpgrade->setEnabled(exists && m_step == 0 && m_newFirmware.major != 0 && m_imageFault.isEmpty());
    ui->m_layoutNewFirmwareVersion->setEnabled(exists);
    ui->label_4->setEnabled(exists);
    ui->m_lineEditNewFirmwareVersion->setEnabled(exists);
    if (exists)
        ui->m_lineEditNewFirmwareVersion->setText(m_newFirmware.major != 0 ? VersionText(m_newFirmware) : QString());
    // Why the file is refused, also when what is there is no file (a FIFO, a device).
    const QFileInfo there(m_firmwareFile);
    if ((there.exists() || there.isSymLink()) && m_step == 0 && !m_imageFault.isEmpty())
        ui->m_labelInfo->setText(m_imageFault);
    m_updating = false;
}

void CFirmware::on_m_pushButtonFirmwareFile_clicked()
{
    if (RefusedWhileRunning(true))
        return;
    const QString start = m_firmwareFile.isEmpty() ? m_mainApp->GetHomePath() : m_firmwareFile;
    const QString name = Version::AppName();
    const QString file = Prompter::Instance().OpenFileName(this, tr("%1 File Open").arg(name), start,
                                                           tr("%1 (*.hex);;%2 (*.vxf)").arg(name, name));
    if (file.isEmpty())
        return;
    // A file named for another family is refused as it is picked.
    const loggerStruct *logger = Logger();
    if (logger && !FirmwareFileNameFits(file, logger->loggerType, logger->modelName)) {
        Prompter::Warning(this, tr("This firmware file is for another logger family."));
        return;
    }
    if (!TakeFile(file))
        return;
    ReadVersion();
    UpdateControls();
}

void CFirmware::on_m_lineEditNewFirmwareFile_editingFinished()
{
    if (m_updating)
        return;
    const QString typed = ui->m_lineEditNewFirmwareFile->text();
    // Leaving the field as it was (a HEX file shown for its converted image)
    // gives no other file.
    const bool other = typed != m_firmwareFile && FirmwareImages::ImagePathOf(typed) != m_firmwareFile;
    if (RefusedWhileRunning(other) || !TakeFile(typed))
        return;
    // The next opening of the dialog for a logger of this family and line
    // starts with this file.
    if (const loggerStruct *logger = Logger())
        m_mainApp->RememberFirmwareFile(m_firmwareFile, *logger);
    ReadVersion();
    UpdateControls();
}

void CFirmware::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CFirmware::dropEvent(QDropEvent *event)
{
    QStringList files;
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    if (files.isEmpty())
        return;
    // Taken as a path typed into the field is.
    ui->m_lineEditNewFirmwareFile->setText(files.first());
    on_m_lineEditNewFirmwareFile_editingFinished();
}

void CFirmware::on_m_pushButtonUpgrade_clicked()
{
    m_closeWhenDone = false;
    Event(true);
}

void CFirmware::on_m_pushButtonUpgradeDebug_clicked()
{
    m_step = 0;
    m_mainApp->m_firmwareRunning = false;
    UpdateControls();
}

void CFirmware::Timer()
{
    Event(false);
    PollServer();
}

void CFirmware::Timer1s()
{
    const bool connected = m_family != 0 && m_mainApp->CheckForConnectedLogger(m_family);
    ui->m_labelInfoDebug->setText(QStringLiteral("#%1 - type:%2 - Connected:%3")
                                      .arg(m_step)
                                      .arg(QString::number(m_family, 16).toUpper().rightJustified(2, QLatin1Char('0')))
                                      .arg(connected ? 1 : 0));
    if (m_checking && Clock::NowUtc() >= m_serverDeadline) {
        m_checking = false;
        SetCheckStatus(tr("Update server not reachable: no answer (network blocked?)"), true);
    }
    // While idle the dialog follows the logger the application makes current; a
    // running sequence keeps its own.
    if (m_step == 0 && m_mainApp->m_currentLogger >= 0 && m_mainApp->m_currentLogger < m_mainApp->m_loggers.size()) {
        const loggerStruct &current = m_mainApp->m_loggers.at(m_mainApp->m_currentLogger);
        if (current.recordId != m_recordId) {
            m_recordId = current.recordId;
            m_family = current.loggerType;
            m_serial = current.serialNumber;
            m_currentMajor = current.m_driver ? current.m_driver->HeaderFirmware().major : 0;
            // The file stays offered only where it may go.
            ReadVersion();
            UpdateControls();
        }
    }
}
