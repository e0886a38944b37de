// The preferences dialog. It edits the settings record in place, page by page,
// and the report range of the current logger's driver; the caller saves the
// record afterwards. The main window also builds one, never shown, to give a new
// installation its first settings.
//
// Its .cpp is split by area: csettings.cpp (construction, control fill, time
// zone, drops, defaults and themes), csettings_pages.cpp (the handlers of the
// pages), csettings_profiles.cpp (profiles and the settings exchange file).
#pragma once

#include <QColor>
#include <QDialog>
#include <QJsonObject>
#include <QString>
#include <QTimeZone>

#include <functional>

#include "loggers/common/cloggerdriver.h"
#include "shared/settingstruct.h"

class CMainApp;
class CMainWindowLink;
class QDateTime;
class QDragEnterEvent;
class QDropEvent;
class QTimer;
struct loggerStruct;

namespace Ui { class CSettings; }

class CSettings : public QDialog
{
    Q_OBJECT

public:
    // parent: the main window (not the dialog's Qt parent); may be null for the
    // first-run defaults and tools. logger: the current logger, or null.
    CSettings(QObject *parent, settingStruct *settings, loggerStruct *logger);
    ~CSettings() override;

    // First-run values of the settings record; does not save.
    void SetAllDefault();
    // Graph colour theme: 1 White, 2 Grey, 3 Dark; any other number keeps the five
    // theme colours. The alarm colours and the widths are reset for every number.
    void SetGraphTheme(int theme);
    // The PDF report colours and widths of a new installation.
    void SetPdfDefault();
    // "r,g,b" for the style sheets of the colour buttons.
    static QString FillRgbString(const QColor &color);
    // Fills the dialog's controls from the record and stores the chosen time zone.
    void UpdateControls();

    static QJsonObject Profile2Json(const profileStruct &profile);
    static profileStruct Json2Profile(const QJsonObject &object);

    // The time-zone code loggers carry, for a zone at one moment: whole hours of
    // the standard offset in bits 7-4, daylight time in effect (8), west of
    // Greenwich (4), quarter hours in bits 1-0. quarters and daylight are optional outputs.
    static int ZoneCode(const QTimeZone &zone, const QDateTime &utc, int *quarters = nullptr,
                        bool *daylight = nullptr);

public slots:
    void Timer1Sec();
    void UpdateProfiles(int row);

    // --- General page ---
    void on_m_pushButtonHomePath_clicked();
    void on_m_lineEditSettingsHomePath_editingFinished();
    void on_m_radioButtonSubFolderNone_clicked();
    void on_m_radioButtonSubFolderDate_clicked();
    void on_m_radioButtonSubFolderDeviceName_clicked();
    void on_m_radioButtonSubFolderSerial_clicked();
    void on_m_radioButtonSubFolderDescription_clicked();
    void on_m_checkBoxDescriptionFileName_clicked(bool checked);
    void on_m_comboBoxTimeZone_currentIndexChanged(int index);
    void on_m_comboBoxLanguage_currentIndexChanged(int index);
    void on_m_comboBoxTemperatureUnit_currentIndexChanged(int index);
    void on_m_comboBoxExcelCsvSeparator_currentIndexChanged(int index);
    void on_m_comboBoxExcelCsvDecimal_currentIndexChanged(int index);
    void on_m_lineEditSettingsMktActivationEnergy_editingFinished();
    void on_m_comboBoxStartButtonDelay_currentIndexChanged(int index);
    void on_m_checkBoxSoundEnable_clicked(bool checked);
    void on_m_checkBoxAutoUpgradeDisable_clicked(bool checked);
    void on_m_checkBoxSetTab_clicked(bool checked);
    void on_m_comboBoxTab_currentIndexChanged(int index);
    void on_m_checkBoxAutoVxl_clicked(bool checked);
    void on_m_checkBoxAddDateTimeVxl_clicked(bool checked);
    void on_m_checkBoxAutoTxt_clicked(bool checked);
    void on_m_checkBoxAutoCsv_clicked(bool checked);
    void on_m_checkBoxAutoPdf_clicked(bool checked);
    void on_m_checkBoxAutoOpenPdf_clicked(bool checked);
    void on_m_checkBoxAutoJpg_clicked(bool checked);
    void on_m_checkBoxSettingsAutoReload_clicked(bool checked);
    void on_m_checkBoxSettingsBeepButton_clicked(bool checked);
    void on_m_checkBoxSettingsBeepAlarm_clicked(bool checked);
    void on_m_checkBoxSettingsDoubleCheck_clicked(bool checked);
    void on_m_pushButtonSettingsImport_clicked();
    void on_m_pushButtonSettingsExport_clicked();

    // --- Graph page ---
    void on_m_pushButtonBackgroundColor_clicked();
    void on_m_pushButtonCurveColor_clicked();
    void on_m_pushButtonCurveColor2_clicked();
    void on_m_pushButtonAlarmHHColor_clicked();
    void on_m_pushButtonAlarmHColor_clicked();
    void on_m_pushButtonAlarmLColor_clicked();
    void on_m_pushButtonAlarmLLColor_clicked();
    void on_m_pushButtonTextColor_clicked();
    void on_m_pushButtonGridColor_clicked();
    void on_m_spinBoxCurveWidth_valueChanged(int value);
    void on_m_spinBoxCurveWidth2_valueChanged(int value);
    void on_m_spinBoxAlarmWidthHH_valueChanged(int value);
    void on_m_spinBoxAlarmWidthH_valueChanged(int value);
    void on_m_spinBoxAlarmWidthL_valueChanged(int value);
    void on_m_spinBoxAlarmWidthLL_valueChanged(int value);
    void on_m_spinBoxTextSize_valueChanged(int value);
    void on_m_spinBoxGridWidth_valueChanged(int value);
    void on_m_radioButtonStyleLines_clicked();
    void on_m_pushButtonAlarmStyleLines_clicked();
    void on_m_radioButtonStyleFilled_clicked();
    void on_m_pushButtonAlarmStyleFilled_clicked();
    void on_m_checkBoxZoomFitToScreen_clicked(bool checked);
    void on_m_checkBoxShowTitle_clicked(bool checked);
    void on_m_checkBoxShowStatistics_clicked(bool checked);
    void on_m_checkBoxShowStatisticsTable_clicked(bool checked);
    void on_m_checkBoxShowLegends_clicked(bool checked);
    void on_m_radioButtonShowLegendSerial_clicked(bool checked);
    void on_m_radioButtonShowLegendDescription_clicked(bool checked);
    void on_m_comboBoxTheme_currentIndexChanged(int index);

    // --- Data page ---
    void on_m_checkBoxDataAddSpec_clicked(bool checked);
    void on_m_checkBoxDataAddAlarms_clicked(bool checked);
    void on_m_checkBoxDataAddStat_clicked(bool checked);
    void on_m_checkBoxDataAddData_clicked(bool checked);
    void on_m_radioButtonDataBlack_clicked();
    void on_m_radioButtonDataTextColor_clicked();
    void on_m_radioButtonDataBackgroundColor_clicked();
    void on_m_checkBoxDataMultiLinkSyncFirstRec_clicked(bool checked);
    void on_m_checkBoxDataMultiLinkSyncTime_clicked(bool checked);
    void on_m_checkBoxDataRoundTime_clicked(bool checked);

    // --- PDF page ---
    void on_m_pushButtonPdfCurveColor_clicked();
    void on_m_pushButtonPdfCurve2Color_clicked();
    void on_m_pushButtonLogPdfAlarmColorHH_clicked();
    void on_m_pushButtonLogPdfAlarmColorH_clicked();
    void on_m_pushButtonLogPdfAlarmColorL_clicked();
    void on_m_pushButtonLogPdfAlarmColorLL_clicked();
    void on_m_spinBoxPdfCurveWidth_valueChanged(int value);
    void on_m_spinBoxPdfCurve2Width_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthHH_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthH_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthL_valueChanged(int value);
    void on_m_spinBoxLogPdfAlarmWidthLL_valueChanged(int value);
    void on_m_pushButtonLogPdfDefault_clicked();
    void on_m_checkBoxPdfAddData_clicked(bool checked);
    void on_m_checkBoxPdfOpen_clicked(bool checked);
    void on_m_checkBoxPdfAddMkt_clicked(bool checked);
    void on_m_checkBoxPdfGraphFill_clicked(bool checked);
    void on_m_checkBoxPdfAddLegend_clicked(bool checked);
    void on_m_checkBoxManualRange1_clicked(bool checked);
    void on_m_checkBoxManualRange2_clicked(bool checked);
    void on_m_dateTimeEditPdfRangeStartX1_dateTimeChanged(const QDateTime &dateTime);
    void on_m_dateTimeEditPdfRangeEndX1_dateTimeChanged(const QDateTime &dateTime);
    void on_m_dateTimeEditPdfRangeStartX2_dateTimeChanged(const QDateTime &dateTime);
    void on_m_dateTimeEditPdfRangeEndX2_dateTimeChanged(const QDateTime &dateTime);
    void on_m_spinBoxPdfRangeMaxY1_valueChanged(int value);
    void on_m_spinBoxPdfRangeMinY1_valueChanged(int value);
    void on_m_spinBoxPdfRangeMaxY2_valueChanged(int value);
    void on_m_spinBoxPdfRangeMinY2_valueChanged(int value);
    void on_m_pushButtonPdfRangeGetFromGraph1_clicked();
    void on_m_pushButtonPdfRangeGetFromGraph2_clicked();

    // --- Calibration page ---
    void on_m_pushButtonCalHomePath_clicked();
    void on_m_lineEditSettingsCalHomePath_editingFinished();
    void on_m_checkBoxRawData_clicked(bool checked);
    void on_m_checkBoxExtBrute_clicked(bool checked);
    void on_m_checkBoxForceLcdOn_clicked(bool checked);
    void on_m_checkBoxCalAsFound_clicked(bool checked);
    void on_m_checkBoxCalValidDisable_clicked(bool checked);

    // --- User / Admin and Admin pages ---
    void on_m_radioButtonUALocal_clicked();
    void on_m_radioButtonUARemote_clicked();
    void on_m_pushButtonUAPath_clicked();
    void on_m_pushButtonUAPathDefault_clicked();
    void on_m_lineEditUARemotePath_editingFinished();
    void on_m_lineEditSettingsAdminCalCertServerAddress_editingFinished();
    void on_m_lineEditSettingsAdminCalCertFtpUser_editingFinished();
    void on_m_lineEditSettingsAdminCalCertFtpPass_editingFinished();

    // --- Profiles page ---
    void on_m_listWidgetProfiles_currentRowChanged(int row);
    void on_m_pushButtonProfilesAdd_clicked();
    void on_m_pushButtonProfilesRemove_clicked();
    void on_m_lineEditProfilesName_editingFinished();
    void on_m_lineEditProfilesID_editingFinished();
    void on_m_lineEditProfilesTemplateFile_editingFinished();
    void on_m_pushButtonProfileColor_clicked();
    void on_m_pushButtonProfilePath_clicked();
    void on_m_pushButtonProfileExportAll_clicked();
    void on_m_pushButtonProfileImportAll_clicked();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    CMainApp *App() const;
    // The logger the dialog was opened for, or null when it has left the list.
    loggerStruct *Logger() const;
    CLoggerDriver *RangeDriver(int channel) const;
    // Loads the controls that only construction fills: time zone, start delay,
    // PDF options, Calibration boxes and MKT field.
    void LoadConstructionControls();
    void SelectTimeZone();
    void UpdateTimeZone();
    void PrepareReportRange();
    void ApplyRangeLimits();
    void ShowCurrentTime();
    void Message(const QString &text);
    static QString EnergyText(double energy);
    // A folder the program writes into must not lead into the users folder
    // or onto a logger's volume: false, after saying so, when it does. The
    // users folder's own setting (usersFolder true) is held to the volume and
    // link rules only.
    bool OutputFolderAllowed(const QString &folder, bool usersFolder = false);
    // Why an export of the dialog may not be written at path (the Save right,
    // a logger volume, the users folder); empty when it may.
    QString ExportRefusal(const QString &path) const;
    // Colour buttons: a chosen colour replaces the setting.
    bool PickColor(QColor *setting);
    void GraphColor(QColor *setting);
    void GraphWidth(int *setting, int value);
    void GraphFlag(bool *setting, bool checked);
    void AutomationBit(quint16 bit, bool on);
    void ChooseSubFolder(quint8 bit);
    void DataSection(quint16 bit, bool checked);
    void DataColouring(quint16 bit);
    void PdfColor(QColor *setting);
    void PdfWidth(int *setting, int value);
    void PdfOption(quint16 bit, bool checked);
    void EditRange(int channel, const std::function<void(CLoggerDriver::reportRange &)> &edit);
    void RangeFromGraph(int channel);
    // output: the folder receives the program's files (the users folder's own
    // setting does not).
    void ChooseDirectory(QString *setting, const QString &title, bool output = true);
    void PlotRefresh();
    void TableRefresh();

    CMainWindowLink *m_mainWindow = nullptr;
    QTimer *m_timer = nullptr;
    settingStruct *m_settings = nullptr;
    // The logger the dialog was opened for, by record id: the dialog's event loop
    // may change the logger list, so no pointer into it is kept. Without an
    // application object (tools, tests) the pointer itself is used.
    quint64 m_loggerId = 0;
    loggerStruct *m_detachedLogger = nullptr;
    bool m_updatingControls = true;
    bool m_updatingProfiles = false;
    QTimeZone m_timeZone;
    Ui::CSettings *ui = nullptr;
};
