// Main window: certificate dates from the maker's service, calibration files
// fetched or opened, and the calibration tab's merge page.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/calibrationlayout.h"
#include "app/cfile.h"
#include "app/cmainapp.h"
#include "platform/prompter.h"
#include "shared/serverrequests.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>

using namespace ServerRequest;
using WindowRules::Right;

namespace {

constexpr int kMessageSeconds = 10;
constexpr int kDatesMessageSeconds = 4;

QString InvalidIdText()
{
    return MainWindow::tr("the id must be 1 to 16 letters, digits or \"-\".");
}

// A calibration file into the settings in the form the logger takes. False,
// with the loader's reason in files->LastError(), when it was refused.
bool LoadCalibrationFor(CFile *files, const loggerStruct *logger, const QString &path, settingStruct *settings)
{
    return CalibrationLayout::LoadFor(files, logger ? logger->modelName : QString(), path, settings);
}

// The text before the first "_" of a file name, or the whole name.
QString MergeStem(const QString &name)
{
    return name.section(QLatin1Char('_'), 0, 0);
}

}  // namespace

// --- certificate dates ---

void MainWindow::GetCalibrationDates()
{
    const loggerStruct *logger = CurrentLogger();
    if (!logger)
        return;
    if (!m_mainApp->RequestCalCertRecord(logger->serialNumber)) {
        // No answer will come to this request.
        m_calDatesAuto = false;
        ShowMessage(tr("Calibration dates not asked for: ") + InvalidIdText(), kMessageSeconds);
    }
}

bool MainWindow::TakeCertificateDate(const QString &part, const QString &prefix, QDateEdit *editor)
{
    // Day, month and year as decimal numbers joined by "-"; what follows is ignored.
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([+-]?[0-9]+)-\\s*([+-]?[0-9]+)-\\s*([+-]?[0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(QString(part).remove(prefix));
    if (!match.hasMatch())
        return false;
    bool okDay = false;
    bool okMonth = false;
    bool okYear = false;
    const QDate date(match.captured(3).toInt(&okYear), match.captured(2).toInt(&okMonth),
                     match.captured(1).toInt(&okDay));
    if (!okDay || !okMonth || !okYear || !date.isValid())
        return false;
    // The editor would hold another date than the one received (a year cut
    // short when the link dropped inside it reads as year 20 or 202).
    if (date < editor->minimumDate() || date > editor->maximumDate())
        return false;
    editor->setDate(date);
    return true;
}

void MainWindow::SetCalibrationDates(const QString &part)
{
    if (part.startsWith(QLatin1String("CalDate="))) {
        TakeCertificateDate(part, QStringLiteral("CalDate="), ui->m_dateEditConfCalDate);
        return;
    }
    if (!part.startsWith(QLatin1String("CalDue="))
        || !TakeCertificateDate(part, QStringLiteral("CalDue="), ui->m_dateEditConfCalDue))
        return;
    ShowMessage(tr("Get Calibration Dates: ") + ui->m_dateEditConfCalDue->text(), kDatesMessageSeconds);
    if (!m_calDatesAuto)
        return;
    m_calDatesAuto = false;
    // Only the live logger the new dates were sent for is configured with them.
    const loggerStruct *logger = CurrentLogger();
    if (!logger || logger->recordId != m_calDatesRecord || !logger->connected || !CheckRight(Right::Configure)
        || !ConfigureOpenFor(*logger))
        return;
    ConfigureLogger(true);
}

void MainWindow::CalCertRecordEnded(const QString &serialNumber, const QString &failure)
{
    const int index = m_mainApp->IndexOfRecord(m_calDatesRecord);
    const bool waited = m_calDatesAuto && (index < 0 || m_mainApp->m_loggers.at(index).serialNumber == serialNumber);
    if (waited)
        m_calDatesAuto = false;
    if (!failure.isEmpty())
        ShowMessage(tr("Calibration dates of %1 not received from the server: %2").arg(serialNumber, failure),
                    kMessageSeconds);
    else if (waited)
        // An answer without a due date (a proxy's or a portal's page) configures nothing.
        ShowMessage(tr("Calibration dates of %1 not taken from the server's answer: the logger was not configured.")
                        .arg(serialNumber),
                    kMessageSeconds);
}

void MainWindow::CalDatesNotSent(const QString &serialNumber, const QString &reason)
{
    // The record asked for next would bring the server's old dates: the
    // logger is not configured with them.
    const int index = m_mainApp->IndexOfRecord(m_calDatesRecord);
    if (index < 0 || m_mainApp->m_loggers.at(index).serialNumber == serialNumber) {
        m_calDatesAuto = false;
        m_calDatesCountdown = 0;
    }
    ShowMessage(tr("Calibration dates of %1 not sent to the server: %2").arg(serialNumber, reason), kMessageSeconds);
}

void MainWindow::DropLeftCalDatesRequest()
{
    if (!m_calDatesAuto && m_calDatesCountdown == 0)
        return;
    const int index = m_mainApp->IndexOfRecord(m_calDatesRecord);
    if (index < 0 || !m_mainApp->m_loggers.at(index).connected) {
        m_calDatesAuto = false;
        m_calDatesCountdown = 0;
    }
}

bool MainWindow::LoggerPasswordGiven(const loggerStruct &logger)
{
    if (logger.password.isEmpty() || logger.givenPassword == logger.password)
        return true;
    ShowMessage(tr("The logger's password has not been given."), kDatesMessageSeconds);
    return false;
}

void MainWindow::on_m_pushButtonCalDateUpdate_clicked()
{
    const loggerStruct *logger = CurrentLogger();
    if (!logger || !CheckRight(Right::Configure))
        return;
    // The period and the serial beside the button are the shown logger's: one
    // made current before the tab shows it gets no dates.
    if (const QString refused = NotShownRefusal(*logger); !refused.isEmpty()) {
        ShowFailure(refused);
        return;
    }
    if (!LoggerPasswordGiven(*logger))
        return;
    if (!CMainApp::IsServerId(logger->serialNumber)) {
        ShowMessage(tr("Calibration dates not sent: ") + InvalidIdText(), kMessageSeconds);
        return;
    }
    m_mainApp->UpdateCalCertDate(ui->m_comboBoxCalDateUpdate->currentIndex(), nullptr, nullptr);
    m_calDatesRecord = logger->recordId;
    m_calDatesAuto = false;
    m_calDatesCountdown = 2;
}

void MainWindow::on_m_actionGetCalibrationDates_triggered()
{
    GetCalibrationDates();
}

// --- calibration files ---

bool MainWindow::RequestCalibrationFile(const QString &id)
{
    const loggerStruct *logger = CurrentLogger();
    if (!logger)
        return false;
    if (!m_mainApp->RequestCalIniFile(id, logger->serialNumber)) {
        ShowMessage(tr("Calibration file not asked for: ") + InvalidIdText(), kMessageSeconds);
        return false;
    }
    return true;
}

void MainWindow::SetCalibrationIniFile(const QString &text)
{
    const loggerStruct *logger = CurrentLogger();
    if (!logger)
        return;
    // Only the file of the sensor this reply was asked for is taken.
    const QString id = CMainApp::CalIniSensorId(text);
    if (id.isEmpty() || id != m_mainApp->m_replyCalId || !CMainApp::IsServerId(id)) {
        m_mainApp->m_serverRequests &= ~quint32(ApplyCalAfterIni);
        return;
    }
    settingStruct &settings = m_mainApp->m_settings;
    // The text is read in memory: no file is made for it, and a file of that
    // name in the user's home folder is never touched.
    const QString name = id + QStringLiteral(".ini");
    QString why;
    if (!CalibrationLayout::LoadFor(logger->modelName, text.toUtf8(), name, &settings, &why)) {
        // Nothing was loaded, so nothing may be written on its arrival.
        m_mainApp->m_serverRequests |= CalIniNotFound;
        m_mainApp->m_serverRequests &= ~quint32(ApplyCalAfterIni);
        ShowMessage(tr("Calibration file not read: %1").arg(why), kMessageSeconds);
        return;
    }
    m_calSourceText = QDir::homePath() + QLatin1Char('/') + id + QStringLiteral(".ini");
    if (settings.calDate.isValid())
        ui->m_dateEditConfCalDate->setDate(settings.calDate);
    if (settings.calDue.isValid())
        ui->m_dateEditConfCalDue->setDate(settings.calDue);
}

void MainWindow::on_m_actionGetCalibrationFromCloud_triggered()
{
    ui->m_pushButtonCalSet->setChecked(false);
    CalGet();
    // Written on arrival only when a file is on its way for this logger.
    if (m_mainApp->m_serverRequests & CalIniPending)
        m_mainApp->m_serverRequests |= ApplyCalAfterIni;
}

void MainWindow::on_m_actionOpenCalibrationFile_triggered()
{
    settingStruct &settings = m_mainApp->m_settings;
    const QString path = Prompter::Instance().OpenFileName(
        this, tr("%1 Calibration Files Open").arg(QStringLiteral("VexloManager")), settings.HomePath,
        tr("Calibration Files (*.ini)"));
    if (path.isEmpty())
        return;
    if (!LoadCalibrationFor(m_mainApp->m_file, CurrentLogger(), path, &settings)) {
        Prompter::Warning(this, tr("Calibration file not read: %1").arg(m_mainApp->m_file->LastError()));
        return;
    }
    m_calSourceText = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).remove(QStringLiteral(".ini"));
    if (m_calSourceText.isEmpty())
        return;
    QString refused;
    if (!SetCalibration(&refused)) {
        const QString nothing = tr("Nothing will be written into the logger.");
        Prompter::Warning(this, refused.isEmpty() ? nothing : refused + QLatin1Char('\n') + nothing);
        return;
    }
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Prompter::Information(this, tr("New calibration coeficient will be transfered into the logger during the next "
                                   "configuration."));
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
}

// --- merge page ---

void MainWindow::on_m_pushButtonCalMerge_clicked()
{
    const settingStruct &settings = m_mainApp->m_settings;
    if (!MayWriteTo(settings.calMergePathFinal + QLatin1Char('/'), std::nullopt, true))
        return;
    m_calMergeOk.clear();
    // Each file that could not be written is named, with why.
    QStringList unwritten;
    const auto note = [&unwritten](const QString &line) {
        if (!line.isEmpty())
            unwritten << line;
    };
    const int pairs = qMin(m_calMergeTempFiles.size(), m_calMergeHumFiles.size());
    for (int i = 0; i < pairs; ++i) {
        const QString &temp = m_calMergeTempFiles.at(i);
        const QString &hum = m_calMergeHumFiles.at(i);
        QString failed;
        const QString merged = MergeStem(temp) == MergeStem(hum)
            ? m_mainApp->MergeLoggerFile(settings.calMergePathTemp + QLatin1Char('/') + temp,
                                         settings.calMergePathHum + QLatin1Char('/') + hum, settings.calMergePathFinal,
                                         &failed)
            : QString();
        note(failed);
        m_calMergeOk << !merged.isEmpty();
        if (!merged.isEmpty())
            m_calMergeResults << merged;
    }
    QString failed;
    m_mainApp->MergeLoggerRefFile(settings.calMergePathTemp + QLatin1Char('/') + m_calMergeRefTemp,
                                  settings.calMergePathHum + QLatin1Char('/') + m_calMergeRefHum,
                                  settings.calMergePathFinal, &failed);
    note(failed);
    if (!unwritten.isEmpty()) {
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        Prompter::Warning(this, unwritten.join(QLatin1Char('\n')));
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
    }
}

void MainWindow::on_m_tabWidgetCalibration_currentChanged(int)
{
    ui->m_pushButtonCalSet->setChecked(false);
    if (m_mainApp)
        UpdateControls();
}
