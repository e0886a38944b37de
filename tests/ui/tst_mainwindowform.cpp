// The generated main-window form: every named member with its class, the member
// counts by class, the actions, menus and tool bar, and the properties code relies on.
#include "kit/testmain.h"

#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QHeaderView>
#include <QTranslator>

namespace {

// Object names of the form by class.
struct NamesOfClass
{
    const char *className;
    const char *names;
};

const NamesOfClass kNames[] = {
    {"QWidget",
     "centralWidget m_tabHome m_configure m_tabIntTemp m_tabIntHum m_tabExtTemp m_graph m_table "
     "m_tabTemplate m_tabUserAdmin m_tabProduction m_tabCalibration m_tabActive m_tabReport m_tabChamber "
     "m_tabOffset m_tabMerge m_tabInventory m_tabDebug dockWidgetContents"},
    {"QGridLayout",
     "gridLayout_22 gridLayout_45 gridLayout_8 gridLayout_14 gridLayout gridLayout_31 gridLayout_3 "
     "gridLayout_30 gridLayout_10 gridLayout_11 gridLayout_12 gridLayout_6 m_gridLayoutConfigurationLedLcd "
     "gridLayout_39 gridLayout_2 gridLayout_4 gridLayout_13 gridLayout_34 gridLayout_29 gridLayout_44 "
     "gridLayout_81 gridLayout_41 gridLayout_79 gridLayout_80 gridLayout_43 gridLayout_42 gridLayout_28 "
     "gridLayout_26 gridLayout_15 gridLayout_52 gridLayout_53 gridLayout_54 gridLayout_55 gridLayout_57 "
     "gridLayout_62 m_gridLayoutProdCalPos gridLayout_25 gridLayout_20 gridLayout_19 gridLayout_40 "
     "gridLayout_17 gridLayout_35 gridLayout_18 gridLayout_27 gridLayout_21 gridLayout_9 gridLayout_23 "
     "gridLayout_24 gridLayout_61 gridLayout_60 gridLayout_58 gridLayout_59 gridLayout_38 gridLayout_37 "
     "gridLayout_36 gridLayout_51 gridLayout_49 gridLayout_50 gridLayout_33 gridLayout_32 "
     "gridLayoutInventory gridLayout_16 gridLayout_7 gridLayout_5 gridLayout_56 gridLayout_47 gridLayout_48 "
     "gridLayout_46"},
    {"QTabWidget",
     "m_tabWidget m_tabWidgetAlarm m_tabWidgetCalibration"},
    {"QWebEngineView",
     "m_widgetWebHome m_widgetWebInventory"},
    {"QGroupBox",
     "m_groupBoxConfGeneral m_groupBoxConfAlarm m_groupBoxMultiStat m_groupBoxReassessment groupBox_5 "
     "groupBox_7 groupBox_6 groupBox_3 groupBox groupBox_2 groupBox_4 m_groupBoxCalOffset m_groupBoxCalRtd "
     "m_groupBoxStatus m_groupBoxRecoverMode"},
    {"QLabel",
     "label m_labelQualityReport label_5 label_2 m_labelCalCert m_labelConfCurrentTrip label_4 "
     "m_labelConfMaxTrip m_labelPassword m_labelConfCalDate m_labelConfOffsetTemp m_labelConfProfile "
     "m_labelConfCalDue m_labelConfOffsetHum m_labelDebugNbReset label_41 label_42 label_43 label_8 label_9 "
     "label_10 label_11 label_12 label_13 label_3 m_labelConfDurationMax m_labelConfStartStopArrow "
     "m_checkBoxConfStartTempDelay m_labelHRL m_labelBatt m_labelProgressBar m_labelAddEditText2Graph "
     "m_labelTemplateButtonInfo m_labelTemplateButton_1 m_labelTemplateButton_2 m_labelTemplateButton_3 "
     "m_labelTemplateButton_4 m_labelTemplateButton_5 m_labelTemplateButton_6 m_labelTemplateButton_7 "
     "m_labelTemplateButton_8 m_labelTemplateButton_9 m_labelTemplateButton_10 m_labelTemplateButton_11 "
     "m_labelTemplateButton_12 m_labelTemplateButton_13 m_labelTemplateButton_14 m_labelTemplateButton_15 "
     "m_labelTemplateButton_16 m_labelTemplateButton_17 m_labelTemplateButton_18 m_labelTemplateButton_19 "
     "m_labelTemplateButton_20 m_labelTemplateButton_21 m_labelTemplateButton_22 m_labelTemplateButton_23 "
     "m_labelTemplateButton_24 m_labelTemplateButton_25 m_labelTemplateButton_26 m_labelTemplateButton_27 "
     "m_labelTemplateButton_28 m_labelTemplateButton_29 m_labelTemplateButton_30 label_34 label_35 label_36 "
     "label_37 label_38 label_39 m_labelUserAdminPassExp label_45 label_40 label_44 m_labelUAUnlock "
     "label_48 label_46 label_47 label_7 label_17 m_labelDebugNameID1 m_labelProdVersion label_53 "
     "m_labelProdNbRec label_52 m_labelProdBatt label_55 m_labelProdNbReset m_labelResetSup m_labelDebug0 "
     "m_labelDebug4 m_labelDebug1 m_labelDebug5 m_labelDebug2 m_labelDebug6 m_labelDebug3 m_labelDebug7 "
     "m_labelProdCalCol m_labelProdCalRow m_labelProdCalLevel m_labelProdInfo m_labelCalFileName label_6 "
     "label_15 label_16 label_14 label_18 label_20 label_26 label_27 label_21 m_labelCalRepPolyDegree "
     "label_23 label_24 label_25 label_54 m_labelCalValidRange m_labelCalReportCol m_labelCalReportRow "
     "m_labelCalReportLevel label_56 m_labelCalReportRefCol m_labelCalReportRefRow m_labelCalReportRefLevel "
     "label_49 label_50 label_19 label_28 label_29 label_30 label_31 label_32 label_33 m_labelStatusT "
     "m_labelStatusAlarm m_labelStatusH m_labelStatusAlarmT m_labelStatusAlarmH m_labelStatusIcon "
     "m_labelStatusInfo m_labelStatusCurrentT m_labelStatusCurrentH"},
    {"QLineEdit",
     "m_lineEditConfDeviceName m_lineEditConfFirmwareVersion m_lineEditConfDeviceSerial "
     "m_lineEditConfCurrentTrip m_lineEditConfDeviceDescription m_lineEditConfMaxTrip "
     "m_lineEditConfPassword m_lineEditDebugNbReset m_lineEditAddEditText2Graph m_lineEditUserAdminUserName "
     "m_lineEditUserAdminFirstName m_lineEditUserAdminLastName m_lineEditUserAdminPassword "
     "m_lineEditUserAdminPassword2 m_lineEditUserAdminTimeOut m_lineEditProdPath m_lineEditProdSerial "
     "m_lineEditProdBarcodeSerial m_lineEditProdVersion m_lineEditProdNbRecMin m_lineEditProdBatt "
     "m_lineEditNbResetMax m_lineEditProdTempMin m_lineEditProdTempMax m_lineEditProdHumMin "
     "m_lineEditProdHumMax m_lineEditProdCheckTime m_lineEditProdDescriptionNumber m_lineEditProdTemplate "
     "m_lineEditProdFirmwareFile m_lineEditProdDescription m_lineEditCalId m_lineEditCalReportLoggerPath "
     "m_lineEditCalReportRefFile m_lineEditCalReportRefFileHum m_lineEditCalReportPdfPath "
     "m_lineEditCalReportStability m_lineEditCalReportStabilityHum m_lineEditCalReportNbPoints "
     "m_lineEditCalReportNbPointsHum m_lineEditCalReportAccuracy m_lineEditCalReportAccuracyHum "
     "m_lineEditCalReportHumTMin m_lineEditCalReportHumTMax m_lineEditCalValidRangeLow "
     "m_lineEditCalValidRangeHigh m_lineEditCalChamberLookupTable m_lineEditCalRtdRef m_lineEditCalRtdCur "
     "m_lineEditCalMergePathTemp m_lineEditCalMergePathHum m_lineEditCalMergePathFinal "
     "m_lineEditDebugStatementBatchName m_lineEditDebugStatementBatchSerial "
     "m_lineEditDebugStatementBatchNumber"},
    {"QHBoxLayout",
     "horizontalLayout_5 horizontalLayout_13 horizontalLayout_14 horizontalLayout_15 horizontalLayout_16 "
     "horizontalLayout_9 horizontalLayout_2 horizontalLayout_17 m_horizontalLayoutAddditText2Graph "
     "horizontalLayout_10 horizontalLayout_8 horizontalLayout_7 horizontalLayout_3 horizontalLayout_4 "
     "horizontalLayout_6 horizontalLayout_11 horizontalLayout_18 horizontalLayoutCalRepPolyDegree "
     "horizontalLayoutCalRepVerify horizontalLayoutCalValidRange horizontalLayout horizontalLayout_12"},
    {"QPushButton",
     "m_pushButtonSensor m_pushButtonCalDateUpdate m_pushButtonConfPassword m_pushButtonConfMax "
     "m_pushButtonConfMaxUnder m_pushButtonConfLcdMenu m_pushButtonConfigureLogger "
     "m_pushButtonStartStopLogger m_pushButtonAddEditText2Graph m_pushButtonReassessmentApplyToAll "
     "m_pushButtonReassessmentUpdateData m_pushButtonReassessmentOK m_pushButtonTemplateButtonEnable "
     "m_pushButtonTemplateButtonDisable m_pushButtonTemplateButtonEdit m_pushButtonTemplate_1 "
     "m_pushButtonTemplate_2 m_pushButtonTemplate_3 m_pushButtonTemplate_4 m_pushButtonTemplate_5 "
     "m_pushButtonTemplate_6 m_pushButtonTemplate_7 m_pushButtonTemplate_8 m_pushButtonTemplate_9 "
     "m_pushButtonTemplate_10 m_pushButtonTemplate_11 m_pushButtonTemplate_12 m_pushButtonTemplate_13 "
     "m_pushButtonTemplate_14 m_pushButtonTemplate_15 m_pushButtonTemplate_16 m_pushButtonTemplate_17 "
     "m_pushButtonTemplate_18 m_pushButtonTemplate_19 m_pushButtonTemplate_20 m_pushButtonTemplate_21 "
     "m_pushButtonTemplate_22 m_pushButtonTemplate_23 m_pushButtonTemplate_24 m_pushButtonTemplate_25 "
     "m_pushButtonTemplate_26 m_pushButtonTemplate_27 m_pushButtonTemplate_28 m_pushButtonTemplate_29 "
     "m_pushButtonTemplate_30 m_pushButtonUserAdminNew m_pushButtonUserAdminRemove "
     "m_pushButtonUserAdminAddAuditMessage m_pushButtonProdPath m_pushButtonProdGenerateSerial "
     "m_pushButtonProdGetVersion m_pushButtonProdGetLatest m_pushButtonProdGetNbRec m_pushButtonProdGetBatt "
     "m_pushButtonProdGetDescriptionName m_pushButtonProdTemplatePath m_pushButtonFirmwareFilePath "
     "m_pushButtonCalOpen m_pushButtonCalSave m_pushButtonCalClose m_pushButtonCalMatch m_pushButtonCalSet "
     "m_pushButtonCalClear m_pushButtonCalGetSetConf m_pushButtonCalculate m_pushButtonManualCal "
     "m_pushButtonCalReportLoggerPath m_pushButtonCalReportRefLeft m_pushButtonCalReportRefRight "
     "m_pushButtonCalReportRefFile m_pushButtonCalReportRefHumLeft m_pushButtonCalReportRefHumRight "
     "m_pushButtonCalReportRefFileHum m_pushButtonCalReportPdfPath m_pushButtonCalRepPolyCheck "
     "m_pushButtonCalRepVerify m_pushButtonCalValidRangeGet m_pushButtonCalRepDefault "
     "m_pushButtonCalRepCalculate m_pushButtonCalRepAdj m_pushButtonCalRepPdf m_pushButtonCalRepAuto "
     "m_pushButtonCalGetLookupTable m_pushButtonCalOffsetConf m_pushButtonCalRtdRefCalc "
     "m_pushButtonCalRtdRefClear m_pushButtonCalRtdCurCalc m_pushButtonCalRtdCurClear "
     "m_pushButtonSetAdminMode m_pushButtonResetAdminMode m_pushButtonRefresh m_pushButtonCalMergePathTemp "
     "m_pushButtonCalMergePathHum m_pushButtonCalMergePathFinal m_pushButtonCalMerge "
     "m_pushButtonDebugSyncTime m_pushButtonDebugShow m_pushButtonDebugCreatePDF m_pushButtonDebugSavePDF "
     "m_pushButtonDebugCheckUpgrade m_pushButtonDebugCreateStatement m_pushButtonDebugSaveAllFiles "
     "m_pushButtonDebugGetFromConfig m_pushButtonDebugCreateStatementBatch "
     "m_pushButtonDebugCreateStatementFromVxl m_pushButtonDebugCreateStatementForLot "
     "m_pushButtonDebugCreateQualityReport m_pushButtonDebugCreateHeatReport m_pushButtonDebugCheckCSV "
     "m_pushButtonDebugReadCmd m_pushButtonDebugReset m_pushButtonDebugStop m_pushButtonDebugRefreshVXL "
     "m_pushButtonDebugSyncRTC m_pushButtonRefreshVXL m_pushButtonRecoverModeReassess "
     "m_pushButtonRecoverMode"},
    {"QComboBox",
     "m_comboBoxCalDateUpdate m_comboBoxConfProfile m_comboBoxConfStartTemp m_comboBoxUserAdminEmployeeNb "
     "m_comboBoxProdDeviceType"},
    {"QDateEdit",
     "m_dateEditConfCalDate m_dateEditConfCalDue m_dateEditUserAdminDate m_dateEditCalDate m_dateEditCalDue "
     "m_dateEditCalRepDate m_dateEditCalRepDue m_dateEditDebugStatementBatchDate"},
    {"QDoubleSpinBox",
     "m_spinBoxConfOffsetTemp m_spinBoxConfOffsetHum m_spinBoxConfAlarm_IT_HH m_spinBoxConfAlarm_IT_H "
     "m_spinBoxConfAlarm_IT_L m_spinBoxConfAlarm_IT_LL m_spinBoxConfAlarm_IH_HH m_spinBoxConfAlarm_IH_H "
     "m_spinBoxConfAlarm_IH_L m_spinBoxConfAlarm_IH_LL m_spinBoxConfAlarm_ET_HH m_spinBoxConfAlarm_ET_H "
     "m_spinBoxConfAlarm_ET_L m_spinBoxConfAlarm_ET_LL m_spinBoxConfStartTemp m_spinBoxCalOffsetTemp "
     "m_spinBoxCalOffsetHum"},
    {"QCheckBox",
     "m_checkBoxConfAlarm_IT_HH m_checkBoxConfAlarm_IT_H m_checkBoxConfAlarm_IT_L m_checkBoxConfAlarm_IT_LL "
     "m_checkBoxConfAlarm_IH_HH m_checkBoxConfAlarm_IH_H m_checkBoxConfAlarm_IH_L m_checkBoxConfAlarm_IH_LL "
     "m_checkBoxConfAlarm_ET_HH m_checkBoxConfAlarm_ET_H m_checkBoxConfAlarm_ET_L m_checkBoxConfAlarm_ET_LL "
     "m_checkBoxConfStartTime m_checkBoxConfStopTime m_checkBoxConfStartDelay m_checkBoxConfStopDelay "
     "m_checkBoxConfStartTemp m_checkBoxConfLoopMode m_checkBoxConfStopButtonEnable m_checkBoxConfTurnOff "
     "m_checkBoxConfManualRestartEnable m_checkBoxConfLedOnDemand m_checkBoxConfLcdAlwaysOn "
     "m_checkBoxConfStatementOfAccuracy m_checkBoxConfHRLEnable m_checkBoxConfManualResetAlarms "
     "m_checkBoxReassessmentStart m_checkBoxReassessmentStop m_checkBoxTemplateNoPrompt "
     "m_checkBoxTemplateButtonAdmin m_checkBoxUserAdminAccessAdmin m_checkBoxUserAdminAccessViewer "
     "m_checkBoxUserAdminAccessDownload m_checkBoxUserAdminAccessConfigure m_checkBoxProdStressTestEnable "
     "m_checkBoxProdSerialNumber m_checkBoxProdBarcodeReader m_checkBoxProdStopLogger m_checkBoxProdSaveVxl "
     "m_checkBoxProdSaveTxt m_checkBoxProdSaveCsv m_checkBoxProdSavePdf m_checkBoxProdSaveLoggerPdf "
     "m_checkBoxProdSaveJpg m_checkBoxProdCheckVersion m_checkBoxProdCheckNbRecMin "
     "m_checkBoxProdCheckBattMin m_checkBoxProdCheckNbReset m_checkBoxProdReadSensor "
     "m_checkBoxProdCheckTime m_checkBoxProdTurnOffLogger m_checkBoxProdCleanCalibration "
     "m_checkBoxProdGetCalibration m_checkBoxProdStatementOfAccuracy m_checkBoxProdIncDescriptionNumber "
     "m_checkBoxProdCalPos m_checkBoxProdDoubleCheck m_checkBoxProdCheckHistory "
     "m_checkBoxProdCreateStatementOfAccuracy m_checkBoxProdConfigure m_checkBoxProdUpgradeFirmware "
     "m_checkBoxProdDescription m_checkBoxCalReportEnable m_checkBoxCalReportAutoSync "
     "m_checkBoxCalRepPolyAuto m_checkBoxCalChamberT m_checkBoxCalChamberH m_checkBoxCalOffsetTempEnable "
     "m_checkBoxCalOffsetHumEnable"},
    {"QSlider",
     "m_horizontalSlider_IT_HH m_horizontalSlider_IT_H m_horizontalSlider_IT_L m_horizontalSlider_IT_LL "
     "m_horizontalSlider_IH_HH m_horizontalSlider_IH_H m_horizontalSlider_IH_L m_horizontalSlider_IH_LL "
     "m_horizontalSlider_ET_HH m_horizontalSlider_ET_H m_horizontalSlider_ET_L m_horizontalSlider_ET_LL"},
    {"QDateTimeEdit",
     "m_timeEditConfAlarmDelayIntTempHH m_timeEditConfAlarmTotalIntTempHH m_timeEditConfAlarmDelayIntTempH "
     "m_timeEditConfAlarmTotalIntTempH m_timeEditConfAlarmDelayIntTempL m_timeEditConfAlarmTotalIntTempL "
     "m_timeEditConfAlarmDelayIntTempLL m_timeEditConfAlarmTotalIntTempLL m_timeEditConfAlarmDelayHumHH "
     "m_timeEditConfAlarmTotalHumHH m_timeEditConfAlarmDelayHumH m_timeEditConfAlarmTotalHumH "
     "m_timeEditConfAlarmDelayHumL m_timeEditConfAlarmTotalHumL m_timeEditConfAlarmDelayHumLL "
     "m_timeEditConfAlarmTotalHumLL m_timeEditConfAlarmDelayExtTempHH m_timeEditConfAlarmTotalExtTempHH "
     "m_timeEditConfAlarmDelayExtTempH m_timeEditConfAlarmTotalExtTempH m_timeEditConfAlarmDelayExtTempL "
     "m_timeEditConfAlarmTotalExtTempL m_timeEditConfAlarmDelayExtTempLL m_timeEditConfAlarmTotalExtTempLL "
     "m_dateTimeEditConfInterval m_dateTimeEditConfStartTime m_dateTimeEditConfStopTime "
     "m_dateTimeEditConfStartDelay m_dateTimeEditConfStopDelay m_dateTimeEditConfStartTempDelay "
     "m_dateTimeEditUserAdminPassExp"},
    {"QFrame",
     "line_2"},
    {"QProgressBar",
     "m_progressBarMem"},
    {"QCustomPlot",
     "m_widgetGraph m_widgetGraphProd m_widgetGraphCal"},
    {"QTableWidget",
     "m_tableWidgetMultiStat m_tableWidgetTable m_tableWidgetCal m_tableWidgetCalRepLoggerList "
     "m_tableWidgetCalRepLoggerListHum m_tableWidgetCalMergeList m_tableWidgetRecoverMode"},
    {"CDateTimeEdit",
     "m_dateTimeEditReassessmentStart m_dateTimeEditReassessmentStop"},
    {"QListWidget",
     "m_listWidgetUserAdminList m_listWidgetCalInfo m_listWidgetCalChamber m_listWidgetDebugInfo"},
    {"QSpinBox",
     "m_spinBoxUserAdminPassDuration m_spinBoxProdCalCol m_spinBoxProdCalRow m_spinBoxProdCalLevel "
     "m_spinBoxCalNbPoints m_spinBoxCalReportPolyDegree m_spinBoxCalReportCol m_spinBoxCalReportRow "
     "m_spinBoxCalReportLevel m_spinBoxCalReportRefCol m_spinBoxCalReportRefRow m_spinBoxCalReportRefLevel"},
    {"QRadioButton",
     "m_radioButtonUserAdminActiveYes m_radioButtonUserAdminActiveNo m_radioButtonUserAdminUnlockUser "
     "m_radioButtonUserAdminUnlockAdmin m_radioButtonCalTemp m_radioButtonCalHum "
     "m_radioButtonCalReportFirstCal m_radioButtonCalReportAsFound m_radioButtonCalReportAsLeft"},
    {"QPlainTextEdit",
     "m_plainTextEditUserAdminAudit m_plainTextEditUserAdminMessage"},
    {"QDockWidget",
     "m_dockWidgetFile"},
    {"QTreeWidget",
     "m_treeWidgetLogger"},
    {"QMenuBar",
     "menuBar"},
    {"QMenu",
     "menuFile menuNew menuEdit menuLogger menuHelp"},
    {"QToolBar",
     "m_mainToolBar"},
    {"QStatusBar",
     "statusBar"},
};

struct ActionRow
{
    const char *name;
    const char *text;
    const char *toolTip;
    const char *shortcut;
    const char *icon;
    bool checkable;
    bool visible;
};

// "Ctrl+P" stays on Preferences only; Program Logger gets none (see the report of the form).
const ActionRow kActions[] = {
    {"m_actionOpen", "Open", "", "Ctrl+O", ":/Pictures/open.png", false, true},
    {"m_actionSave", "Save", "", "Ctrl+S", ":/Pictures/save.png", false, true},
    {"m_actionSave_As", "Save As...", "", "", ":/Pictures/save.png", false, true},
    {"m_actionAbout", "About", "", "", "", false, true},
    {"m_actionClose", "Quit", "", "", "", false, true},
    {"m_actionQuit", "Quit", "", "", "", false, true},
    {"m_actionDeviceList", "Device list", "", "", ":/Pictures/sidebar1.png", true, true},
    {"m_actionDebug", "debug", "", "", ":/Pictures/ant.png", false, true},
    {"m_actionNew_q4Lcd", "q4Lcd", "Create new q4Lcd file", "", "", false, true},
    {"m_actionNew_q5", "q5", "Create new q5 file", "", "", false, false},
    {"m_actionLoadTemplate", "Load Template", "", "", "", false, true},
    {"m_actionPreferences", "Preferences...", "Preferences...", "Ctrl+P", ":/Pictures/config_tools.png", false, true},
    {"m_actionSaveTextFile", "Save Text", "Save Text File", "", ":/Pictures/text.png", false, true},
    {"m_actionSaveExcelFile", "Save Excel", "Save Excel File", "", ":/Pictures/excel.png", false, true},
    {"m_actionSavePdfFile", "Save PDF", "Save PDF File", "", ":/Pictures/pdf.png", false, true},
    {"m_actionFirmware", "Firmware", "", "", "", false, true},
    {"m_actionNew_uTote", "jCase", "", "", "", false, true},
    {"m_actionCloseCurrentFile", "Close this file", "", "", "", false, true},
    {"m_actionCloseAllFiles", "Close All Files", "", "", "", false, true},
    {"m_actionUserGuide", "User guide", "", "", "", false, true},
    {"m_actionProgramLogger", "Program Logger", "Program Logger", "", ":/Pictures/arrow_cycle.png", false, true},
    {"m_actionCalibrationReport", "Calibration Report", "", "", "", false, true},
    {"m_actionGetCalibrationDates", "Get Calibration Dates", "", "", "", false, true},
    {"m_actionNew_q4LcdMu", "q4LcdMu", "", "", "", false, true},
    {"m_actionNew_q4Mu", "q4Mu", "", "", "", false, true},
    {"m_actionNew_q4LcdMuH", "q4LcdMuH", "", "", "", false, true},
    {"m_actionNew_q4MuH", "q4MuH", "", "", "", false, true},
    {"m_actionNew_q4", "q4", "Create new q4 file", "", "", false, true},
    {"m_actionSetAllCalibrationAdjust", "Set all Calibration Adjust", "", "", "", false, true},
    {"m_actionResetAllCalibrationAdjust", "Reset all Calibration Adjust", "", "", "", false, true},
    {"m_actionSetAllFirstCalibration", "Set all First Calibration", "", "", "", false, true},
    {"m_actionResetAllFirstCalibration", "Reset all First Calibration", "", "", "", false, true},
    {"m_actionNew_q4LcdMuE", "q4LcdMuE", "", "", "", false, true},
    {"m_actionNew_q4LcdMuEL", "q4LcdMuEL", "", "", "", false, true},
    {"m_actionHelpPexaSu", "PexaSu", "", "", "", false, true},
    {"m_actionHelpPexaMu", "PexaMu", "", "", "", false, true},
    {"m_actionHelpJCase11", "jCase11", "", "", "", false, true},
    {"m_actionHelpJCase36", "jCase36", "", "", "", false, true},
    {"m_actionGetCalibrationFromCloud", "Get Calibration from Cloud", "", "", "", false, true},
    {"m_actionOpenCalibrationFile", "Open Calibration File", "", "", "", false, true},
    {"m_actionHelpProductionTab", "Production Tab", "", "", "", false, true},
    {"m_actionExportBatchExcel", "Export Batch Excel", "", "", "", false, true},
    {"m_actionExportBatchText", "Export Batch Text", "", "", "", false, true},
    {"m_actionExportBatchPdf", "Export Batch PDF", "", "", "", false, true},
    {"m_actionReassessment", "Reassessment", "Reassessment", "", "", true, true},
    {"m_actionHelpPexaMuTH", "PexaMuTH", "", "", "", false, true},
    {"m_actionHelpPexaRu", "PexaR", "", "", "", false, true},
    {"m_actionHelpPexaRuTH", "PexaRTH", "", "", "", false, true},
    {"m_actionUserAdminBackup", "User / Admin Backup", "", "", "", false, true},
    {"m_actionUserAdminRestore", "User / Admin Restore", "", "", "", false, true},
    {"m_actionUserAdminLogout", "Logout", "Logout", "", ":/Pictures/logout.png", false, true},
    {"m_actionNew_v4AduRiZ", "v4AduRiZ", "", "", "", false, true},
    {"m_actionSetAllAsFound", "Set all As Found", "", "", "", false, true},
    {"m_actionResetAllAsFound", "Reset all As Found", "", "", "", false, true},
    {"m_actionSetAllAsLeft", "Set all As Left", "", "", "", false, true},
    {"m_actionResetAllAsLeft", "Reset all As Left", "", "", "", false, true},
    {"m_actionHelpPexaRE", "PexaRE", "", "", "", false, true},
    {"m_actionRecoverMode", "Recover Mode", "", "", "", true, true},
    {"m_actionNew_q4MuV5", "q4MuV5", "", "", "", false, true},
    {"m_actionNew_q4MuHV5", "q4MuHV5", "", "", "", false, true},
    {"m_actionHelp_v4AduRiZ_RTD", "v4AduRiZ RTD", "", "", "", false, true},
    {"m_actionCheckForUpdates", "Check for updates", "", "", "", false, true},
};

// Members of the form by class; spacer items have no object name.
const QPair<const char *, int> kCounts[] = {
    {"QLabel", 141}, {"QPushButton", 117}, {"QCheckBox", 69}, {"QGridLayout", 68}, {"QAction", 62},
    {"QLineEdit", 55}, {"QSpacerItem", 54}, {"QDateTimeEdit", 31}, {"QHBoxLayout", 22}, {"QWidget", 20},
    {"QDoubleSpinBox", 17}, {"QGroupBox", 15}, {"QSlider", 12}, {"QSpinBox", 12}, {"QRadioButton", 9},
    {"QDateEdit", 8}, {"QTableWidget", 7}, {"QComboBox", 5}, {"QMenu", 5}, {"QListWidget", 4},
    {"QTabWidget", 3}, {"QCustomPlot", 3}, {"QWebEngineView", 2}, {"CDateTimeEdit", 2},
    {"QPlainTextEdit", 2}, {"QFrame", 1}, {"QProgressBar", 1}, {"QMenuBar", 1}, {"QToolBar", 1},
    {"QStatusBar", 1}, {"QDockWidget", 1}, {"QTreeWidget", 1}};

// Translates every source text of the form's context to "[text]".
class BracketTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "MainWindow") != 0 || !sourceText || !*sourceText)
            return QString();
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
};

// Named objects the form created, by class (the toolkit's own helpers start with "qt_" or
// live inside one, and the main window's own layout is the toolkit's too),
// plus the spacer items of every layout, which have no name.
QHash<QString, int> CountByClass(QMainWindow *window)
{
    QHash<QString, int> counts;
    const auto objects = window->findChildren<QObject *>();
    for (QObject *object : objects) {
        const QString name = object->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || object == window->layout()
            || object->parent()->objectName().startsWith(QLatin1String("qt_")))
            continue;
        counts[QString::fromLatin1(object->metaObject()->className())]++;
    }
    const auto layouts = window->findChildren<QLayout *>();
    for (QLayout *layout : layouts) {
        if (layout->objectName().isEmpty())
            continue;
        for (int i = 0; i < layout->count(); ++i) {
            if (layout->itemAt(i)->spacerItem())
                counts[QStringLiteral("QSpacerItem")]++;
        }
    }
    return counts;
}

QStringList EntryNames(QWidget *container)
{
    QStringList names;
    const auto actions = container->actions();
    for (QAction *action : actions) {
        if (action->isSeparator())
            names << QStringLiteral("|");
        else if (action->menu())
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names;
}

}  // namespace

class TestMainWindowForm : public QObject
{
    Q_OBJECT

private:
    QMainWindow *m_window = nullptr;
    Ui::MainWindow m_ui;

    template<typename T>
    T *Find(const char *name)
    {
        T *object = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!object)
            qWarning("no %s named %s", T::staticMetaObject.className(), name);
        return object;
    }

private slots:
    void initTestCase()
    {
        m_window = new QMainWindow;
        m_ui.setupUi(m_window);
    }

    void cleanupTestCase() { delete m_window; }

    void objectNames_data()
    {
        QTest::addColumn<QString>("className");
        for (const NamesOfClass &group : kNames) {
            const auto names = QString::fromLatin1(group.names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &name : names)
                QTest::newRow(qPrintable(name)) << QString::fromLatin1(group.className);
        }
    }

    void objectNames()
    {
        QFETCH(QString, className);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        const auto found = m_window->findChildren<QObject *>(name);
        QCOMPARE(found.size(), 1);
        QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
    }

    void everyNamedMemberIsListed()
    {
        // 698 names: the listed objects above and the 62 actions.
        int listed = 0;
        for (const NamesOfClass &group : kNames)
            listed += QString::fromLatin1(group.names).split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
        QCOMPARE(listed + int(std::size(kActions)), 698);
        QCOMPARE(m_window->objectName(), QStringLiteral("MainWindow"));
    }

    void memberCountsByClass_data()
    {
        QTest::addColumn<int>("expected");
        for (const auto &row : kCounts)
            QTest::newRow(row.first) << row.second;
    }

    void memberCountsByClass()
    {
        QFETCH(int, expected);
        QCOMPARE(CountByClass(m_window).value(QString::fromLatin1(QTest::currentDataTag())), expected);
    }

    void noOtherClasses()
    {
        QHash<QString, int> counts = CountByClass(m_window);
        int total = 0;
        for (const auto &row : kCounts) {
            total += counts.value(QString::fromLatin1(row.first));
            counts.remove(QString::fromLatin1(row.first));
        }
        QCOMPARE(total, 752);
        QCOMPARE(counts, (QHash<QString, int>()));
    }

    void actions_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kActions)); ++i)
            QTest::newRow(kActions[i].name) << i;
    }

    void actions()
    {
        QFETCH(int, row);
        const ActionRow &expected = kActions[row];
        auto *action = Find<QAction>(expected.name);
        QVERIFY(action);
        QCOMPARE(action->parent(), m_window);
        QCOMPARE(action->text(), QString::fromUtf8(expected.text));
        if (*expected.toolTip)
            QCOMPARE(action->toolTip(), QString::fromUtf8(expected.toolTip));
        QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(expected.shortcut)));
        QCOMPARE(action->icon().isNull(), !*expected.icon);
        if (*expected.icon)
            QVERIFY(!QPixmap(QString::fromLatin1(expected.icon)).isNull());
        QCOMPARE(action->isCheckable(), expected.checkable);
        QVERIFY(!action->isChecked());
        QCOMPARE(action->isVisible(), expected.visible);
    }

    void shortcutsAreUnambiguous()
    {
        // Qt triggers nothing for a key sequence that two enabled owners share.
        QHash<QKeySequence, QStringList> owners;
        const auto actions = m_window->findChildren<QAction *>();
        for (QAction *action : actions) {
            if (!action->shortcut().isEmpty())
                owners[action->shortcut()] << action->objectName();
        }
        const auto buttons = m_window->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            if (!button->shortcut().isEmpty())
                owners[button->shortcut()] << button->objectName();
        }
        for (auto it = owners.cbegin(); it != owners.cend(); ++it)
            QVERIFY2(it.value().size() == 1, qPrintable(it.key().toString() + QLatin1String(": ") + it.value().join(u',')));
        QCOMPARE(owners.value(QKeySequence(QStringLiteral("Ctrl+P"))), QStringList{QStringLiteral("m_actionPreferences")});
        QCOMPARE(owners.value(QKeySequence(QStringLiteral("Enter"))),
                 QStringList{QStringLiteral("m_pushButtonTemplateButtonEnable")});
        QCOMPARE(owners.size(), 4);
    }

    void menus_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("menuFile") << "File"
            << QStringList{"menuNew", "m_actionOpen", "m_actionSave", "m_actionSave_As", "m_actionSaveTextFile",
                           "m_actionSaveExcelFile", "m_actionSavePdfFile", "|", "m_actionCloseCurrentFile",
                           "m_actionCloseAllFiles", "|", "m_actionUserAdminBackup", "m_actionUserAdminRestore",
                           "m_actionUserAdminLogout", "|", "m_actionAbout", "m_actionPreferences", "m_actionQuit"};
        QTest::newRow("menuNew") << "New"
            << QStringList{"m_actionNew_q5", "m_actionNew_q4", "m_actionNew_q4Mu", "m_actionNew_q4MuH",
                           "m_actionNew_q4MuV5", "m_actionNew_q4MuHV5", "m_actionNew_q4Lcd", "m_actionNew_q4LcdMu",
                           "m_actionNew_q4LcdMuH", "m_actionNew_q4LcdMuE", "m_actionNew_q4LcdMuEL",
                           "m_actionNew_v4AduRiZ", "m_actionNew_uTote"};
        QTest::newRow("menuEdit") << "Edit" << QStringList{"m_actionDeviceList"};
        QTest::newRow("menuLogger") << "Logger"
            << QStringList{"m_actionProgramLogger", "m_actionLoadTemplate", "m_actionFirmware", "m_actionReassessment",
                           "m_actionCalibrationReport", "m_actionGetCalibrationDates",
                           "m_actionSetAllCalibrationAdjust", "m_actionResetAllCalibrationAdjust",
                           "m_actionSetAllFirstCalibration", "m_actionResetAllFirstCalibration",
                           "m_actionSetAllAsFound", "m_actionResetAllAsFound", "m_actionSetAllAsLeft",
                           "m_actionResetAllAsLeft", "m_actionGetCalibrationFromCloud", "m_actionOpenCalibrationFile",
                           "m_actionExportBatchText", "m_actionExportBatchExcel", "m_actionExportBatchPdf",
                           "m_actionRecoverMode"};
        QTest::newRow("menuHelp") << "Help"
            << QStringList{"m_actionUserGuide", "m_actionHelpPexaRu", "m_actionHelpPexaRE", "m_actionHelpPexaRuTH",
                           "m_actionHelpPexaMu", "m_actionHelpPexaMuTH", "m_actionHelpPexaSu", "m_actionHelpJCase11",
                           "m_actionHelpJCase36", "m_actionHelpProductionTab", "m_actionHelp_v4AduRiZ_RTD",
                           "m_actionCheckForUpdates"};
        QTest::newRow("m_mainToolBar") << QString()
            << QStringList{"m_actionOpen", "m_actionSave", "m_actionSaveTextFile", "m_actionSaveExcelFile",
                           "m_actionSavePdfFile", "|", "m_actionDeviceList", "m_actionProgramLogger", "|",
                           "m_actionPreferences", "m_actionUserAdminLogout", "|"};
    }

    void menus()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, entries);
        auto *container = Find<QWidget>(QTest::currentDataTag());
        QVERIFY(container);
        if (auto *menu = qobject_cast<QMenu *>(container))
            QCOMPARE(menu->title(), title);
        QCOMPARE(EntryNames(container), entries);
    }

    void menuBarAndFrame()
    {
        QCOMPARE(EntryNames(m_ui.menuBar), (QStringList{"menuFile", "menuLogger", "menuHelp", "menuEdit"}));
        QCOMPARE(m_window->menuBar(), m_ui.menuBar);
        QCOMPARE(m_window->statusBar(), m_ui.statusBar);
        QCOMPARE(m_window->centralWidget(), m_ui.centralWidget);
        // Created but placed nowhere.
        for (QAction *action : {m_ui.m_actionClose, m_ui.m_actionDebug})
            QVERIFY(action->associatedObjects().isEmpty());

        QToolBar *bar = m_ui.m_mainToolBar;
        QCOMPARE(m_window->toolBarArea(bar), Qt::LeftToolBarArea);
        QCOMPARE(bar->allowedAreas(), Qt::LeftToolBarArea);
        QVERIFY(!bar->isMovable());
        QVERIFY(!bar->isFloatable());
        QCOMPARE(bar->iconSize(), QSize(48, 48));

        QDockWidget *dock = m_ui.m_dockWidgetFile;
        QCOMPARE(m_window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
        QCOMPARE(dock->features(), QDockWidget::NoDockWidgetFeatures);
        QCOMPARE(dock->windowTitle(), QStringLiteral("Data Loggers / Files"));
        QCOMPARE(dock->minimumSize(), QSize(287, 395));
        QVERIFY(dock->autoFillBackground());
        QCOMPARE(dock->widget(), m_ui.dockWidgetContents);

        QTreeWidget *tree = m_ui.m_treeWidgetLogger;
        QVERIFY(tree->isHeaderHidden());
        QCOMPARE(tree->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(tree->columnCount(), 3);
        QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Type"));
        QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Name"));
        QCOMPARE(tree->headerItem()->text(2), QStringLiteral("Serial"));

        QTableWidget *recover = m_ui.m_tableWidgetRecoverMode;
        QCOMPARE(recover->rowCount(), 2);
        QCOMPARE(recover->columnCount(), 2);
        QVERIFY(recover->horizontalHeader()->isHidden());
        QVERIFY(recover->verticalHeader()->isHidden());
        QCOMPARE(recover->horizontalHeader()->defaultSectionSize(), 105);
        QVERIFY(recover->horizontalHeader()->stretchLastSection());
        QCOMPARE(recover->maximumHeight(), 62);
    }

    void pages_data()
    {
        QTest::addColumn<QString>("tabWidget");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("current");
        QTest::newRow("main") << "m_tabWidget"
            << QStringList{"m_tabHome", "m_configure", "m_graph", "m_table", "m_tabTemplate", "m_tabUserAdmin",
                           "m_tabProduction", "m_tabCalibration", "m_tabInventory", "m_tabDebug"}
            << QStringList{"Home", "Configure", "Graph", "Data", "Template", "User / Admin", "Production",
                           "Calibration", "Inventory", "Debug"}
            << 6;
        QTest::newRow("alarm") << "m_tabWidgetAlarm" << QStringList{"m_tabIntTemp", "m_tabIntHum", "m_tabExtTemp"}
                               << QStringList{"Int. Temp.", "Int. Hum.", "Ext. Temp."} << 0;
        QTest::newRow("calibration") << "m_tabWidgetCalibration"
            << QStringList{"m_tabActive", "m_tabReport", "m_tabChamber", "m_tabOffset", "m_tabMerge"}
            << QStringList{"Active Adj.", "PDF Report", "Chamber", "Offset", "Merge"} << 1;
    }

    void pages()
    {
        QFETCH(QString, tabWidget);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, titles);
        QFETCH(int, current);
        auto *tabs = m_window->findChild<QTabWidget *>(tabWidget);
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), pages.size());
        for (int i = 0; i < tabs->count(); ++i) {
            QCOMPARE(tabs->widget(i)->objectName(), pages.at(i));
            QCOMPARE(tabs->tabText(i), titles.at(i));
        }
        QCOMPARE(tabs->currentIndex(), current);
    }

    void tabWidgetProperties()
    {
        QCOMPARE(m_ui.m_tabWidget->tabShape(), QTabWidget::Rounded);
        QVERIFY(!m_ui.m_tabWidget->isMovable());
        QCOMPARE(m_ui.m_tabWidget->font().weight(), QFont::Normal);
        QVERIFY(m_ui.m_tabWidgetAlarm->isMovable());
        QCOMPARE(m_ui.m_tabWidgetAlarm->elideMode(), Qt::ElideRight);
        QCOMPARE(m_ui.m_tabWidgetCalibration->maximumWidth(), 300);
    }

    void displayFormats_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("popup");
        const QString duration = QStringLiteral("yy'd' hh'h'mm'm'ss's'");
        QTest::newRow("m_dateEditConfCalDate") << "dd/MM/yyyy" << false;
        QTest::newRow("m_dateEditConfCalDue") << "dd/MM/yyyy" << false;
        QTest::newRow("m_dateTimeEditConfStartTime") << "dd/MM/yyyy hh:mm" << true;
        QTest::newRow("m_dateTimeEditConfStopTime") << "dd/MM/yyyy hh:mm" << true;
        QTest::newRow("m_dateTimeEditConfStartDelay") << "yy'd' hh'h'mm'm'" << false;
        QTest::newRow("m_dateTimeEditConfStartTempDelay") << "hh'h'mm'm'" << false;
        QTest::newRow("m_dateTimeEditConfInterval") << duration << false;
        QTest::newRow("m_dateTimeEditConfStopDelay") << "zzz'd' hh'h'mm'm'ss's'" << false;
        for (const char *channel : {"IntTemp", "Hum", "ExtTemp"}) {
            for (const char *level : {"HH", "H", "L", "LL"}) {
                for (const char *kind : {"Delay", "Total"}) {
                    const QByteArray name = QByteArray("m_timeEditConfAlarm") + kind + channel + level;
                    QTest::newRow(name.constData()) << duration << false;
                }
            }
        }
        QTest::newRow("m_dateTimeEditReassessmentStart") << "dd/MM/yyyy hh:mm:ss" << false;
        QTest::newRow("m_dateTimeEditReassessmentStop") << "dd/MM/yyyy hh:mm:ss" << false;
        QTest::newRow("m_dateTimeEditUserAdminPassExp") << "hh:mm dd/MM/yyyy" << false;
        QTest::newRow("m_dateEditUserAdminDate") << "dd/MM/yyyy" << false;
        QTest::newRow("m_dateEditCalDate") << "MM/dd/yyyy" << true;
        QTest::newRow("m_dateEditCalDue") << "MM/dd/yyyy" << true;
        QTest::newRow("m_dateEditCalRepDate") << "MM/dd/yyyy" << true;
        QTest::newRow("m_dateEditCalRepDue") << "MM/dd/yyyy" << true;
        QTest::newRow("m_dateEditDebugStatementBatchDate") << "MM/dd/yyyy" << false;
    }

    void displayFormats()
    {
        QFETCH(QString, format);
        QFETCH(bool, popup);
        auto *editor = Find<QDateTimeEdit>(QTest::currentDataTag());
        QVERIFY(editor);
        QCOMPARE(editor->displayFormat(), format);
        QCOMPARE(editor->calendarPopup(), popup);
    }

    void durationEditors()
    {
        QCOMPARE(m_ui.m_dateTimeEditConfStopDelay->minimumDate(), QDate(2000, 1, 1));
        QCOMPARE(m_ui.m_dateTimeEditConfStopTime->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QCOMPARE(m_ui.m_dateTimeEditConfStopTime->minimumWidth(), 155);
        QCOMPARE(m_ui.m_dateTimeEditConfStartTime->minimumWidth(), 155);
        QCOMPARE(m_ui.m_dateTimeEditConfInterval->alignment(), Qt::AlignCenter);
        QVERIFY(qobject_cast<CDateTimeEdit *>(m_ui.m_dateTimeEditReassessmentStart));
        QCOMPARE(m_ui.m_dateTimeEditReassessmentStop->minimumWidth(), 150);
    }

    void spinRanges_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("value");
        QTest::newRow("m_spinBoxConfOffsetTemp") << -100.0 << 100.0 << 1.0 << 2 << 0.0;
        QTest::newRow("m_spinBoxConfOffsetHum") << -100.0 << 100.0 << 1.0 << 2 << 0.0;
        QTest::newRow("m_spinBoxConfStartTemp") << 0.0 << 100.0 << 0.1 << 1 << 0.0;
        for (const char *channel : {"IT", "IH", "ET"}) {
            for (const char *level : {"HH", "H", "L", "LL"}) {
                const QByteArray name = QByteArray("m_spinBoxConfAlarm_") + channel + '_' + level;
                QTest::newRow(name.constData()) << 0.0 << 100.0 << 0.1 << 1 << 0.0;
            }
        }
        QTest::newRow("m_spinBoxCalOffsetTemp") << -100.0 << 99.99 << 0.01 << 2 << 0.0;
        QTest::newRow("m_spinBoxCalOffsetHum") << -100.0 << 99.99 << 0.01 << 2 << 0.0;
        QTest::newRow("m_spinBoxUserAdminPassDuration") << 0.0 << 365.0 << 1.0 << 0 << 0.0;
        QTest::newRow("m_spinBoxCalNbPoints") << 0.0 << 8.0 << 1.0 << 0 << 0.0;
        QTest::newRow("m_spinBoxCalReportPolyDegree") << 1.0 << 5.0 << 1.0 << 0 << 2.0;
        for (const char *name : {"m_spinBoxProdCalCol", "m_spinBoxProdCalRow", "m_spinBoxProdCalLevel",
                                 "m_spinBoxCalReportCol", "m_spinBoxCalReportRow", "m_spinBoxCalReportLevel",
                                 "m_spinBoxCalReportRefCol", "m_spinBoxCalReportRefRow", "m_spinBoxCalReportRefLevel"})
            QTest::newRow(name) << 0.0 << 99.0 << 1.0 << 0 << 0.0;
    }

    void spinRanges()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, step);
        QFETCH(int, decimals);
        QFETCH(double, value);
        QWidget *widget = Find<QWidget>(QTest::currentDataTag());
        QVERIFY(widget);
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(widget)) {
            QCOMPARE(spin->minimum(), minimum);
            QCOMPARE(spin->maximum(), maximum);
            QCOMPARE(spin->singleStep(), step);
            QCOMPARE(spin->decimals(), decimals);
            QCOMPARE(spin->value(), value);
        } else {
            auto *box = qobject_cast<QSpinBox *>(widget);
            QVERIFY(box);
            QCOMPARE(box->minimum(), int(minimum));
            QCOMPARE(box->maximum(), int(maximum));
            QCOMPARE(box->singleStep(), int(step));
            QCOMPARE(box->value(), int(value));
            QCOMPARE(decimals, 0);
        }
    }

    void sliders_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("minimumWidth");
        QTest::newRow("m_horizontalSlider_IT_HH") << 0 << 100 << 10 << 250;
        QTest::newRow("m_horizontalSlider_IT_H") << 0 << 100 << 1 << 250;
        QTest::newRow("m_horizontalSlider_IT_L") << 0 << 100 << 1 << 250;
        QTest::newRow("m_horizontalSlider_IT_LL") << 0 << 100 << 1 << 250;
        for (const char *channel : {"IH", "ET"}) {
            for (const char *level : {"HH", "H", "L", "LL"}) {
                const QByteArray name = QByteArray("m_horizontalSlider_") + channel + '_' + level;
                QTest::newRow(name.constData()) << 0 << 99 << 1 << (qstrcmp(level, "HH") == 0 ? 250 : 0);
            }
        }
    }

    void sliders()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, step);
        QFETCH(int, minimumWidth);
        auto *slider = Find<QSlider>(QTest::currentDataTag());
        QVERIFY(slider);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->tickPosition(), QSlider::TicksAbove);
        QCOMPARE(slider->tickInterval(), 10);
        QCOMPARE(slider->minimum(), minimum);
        QCOMPARE(slider->maximum(), maximum);
        QCOMPARE(slider->singleStep(), step);
        QCOMPARE(slider->minimumWidth(), minimumWidth);
        if (minimum == 0 && maximum == 100)
            QCOMPARE(slider->pageStep(), 10);
    }

    void lineEdits()
    {
        const QString tip = QStringLiteral(
            "Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.");
        QVERIFY(m_ui.m_lineEditConfPassword->isReadOnly());
        QCOMPARE(m_ui.m_lineEditConfPassword->echoMode(), QLineEdit::Password);
        for (QLineEdit *edit : {m_ui.m_lineEditUserAdminPassword, m_ui.m_lineEditUserAdminPassword2}) {
            QCOMPARE(edit->echoMode(), QLineEdit::PasswordEchoOnEdit);
            QCOMPARE(edit->toolTip(), tip);
        }
        for (QLineEdit *edit : {m_ui.m_lineEditUserAdminUserName, m_ui.m_lineEditUserAdminFirstName,
                                m_ui.m_lineEditUserAdminLastName, m_ui.m_lineEditUserAdminPassword,
                                m_ui.m_lineEditUserAdminPassword2})
            QCOMPARE(edit->maxLength(), 16);
        QCOMPARE(m_ui.m_lineEditUserAdminTimeOut->maxLength(), 4);
        QCOMPARE(m_ui.m_lineEditUserAdminTimeOut->maximumWidth(), 64);
        for (QLineEdit *edit : {m_ui.m_lineEditDebugNbReset, m_ui.m_lineEditCalRtdRef, m_ui.m_lineEditCalRtdCur})
            QVERIFY(edit->isReadOnly());
        QVERIFY(m_ui.m_plainTextEditUserAdminAudit->isReadOnly());
        QVERIFY(m_ui.m_plainTextEditUserAdminAudit->centerOnScroll());
    }

    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("m_checkBoxConfStartTempDelay") << "with delay";
        QTest::newRow("m_labelConfMaxTrip") << "Max. Trip (65535)";
        QTest::newRow("label_38") << "Re-enter passworrd:";
        QTest::newRow("label_39") << "Employee ID:(1-99)";
        QTest::newRow("m_labelUAUnlock") << "After the password expires, the account can be unblocked by:";
        QTest::newRow("groupBox") << "Calibration Points (\u00b0C)";
        QTest::newRow("label_25") << "Accuracy +/-(\u00b0C)";
        QTest::newRow("label_23") << "Stability +/-(\u00b0C):";
        QTest::newRow("m_labelCalValidRange") << "Valid.Range(\u00b0C)";
        QTest::newRow("m_pushButtonStartStopLogger") << "Stop";
        QTest::newRow("m_pushButtonConfMax") << "Max";
        QTest::newRow("m_pushButtonConfMaxUnder") << "Max";
        QTest::newRow("m_labelTemplateButtonInfo") << "...";
        QTest::newRow("m_labelTemplateButton_30") << "...";
        QTest::newRow("m_labelStatusAlarm") << "ALARM";
        QTest::newRow("m_labelStatusAlarmT") << "---";
        QTest::newRow("m_groupBoxConfGeneral") << "General Settings";
        QTest::newRow("m_groupBoxConfAlarm") << "Configuration / Alarms";
        QTest::newRow("m_groupBoxMultiStat") << "Statistics";
        QTest::newRow("m_groupBoxRecoverMode") << "Recover Mode";
        QTest::newRow("m_pushButtonCalGetSetConf") << "";
        QTest::newRow("m_labelAddEditText2Graph") << "Add / Edit Text";
        QTest::newRow("m_pushButtonAddEditText2Graph") << "Done";
    }

    void texts()
    {
        QFETCH(QString, text);
        QObject *object = Find<QObject>(QTest::currentDataTag());
        QVERIFY(object);
        const QByteArray property = qobject_cast<QGroupBox *>(object) ? "title" : "text";
        QCOMPARE(object->property(property).toString(), text);
    }

    void initialStates()
    {
        const auto checks = m_window->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : checks) {
            if (button->objectName().isEmpty() || button->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QCOMPARE(button->isChecked(), button == m_ui.m_radioButtonCalTemp);
        }
        for (QRadioButton *radio : {m_ui.m_radioButtonUserAdminActiveYes, m_ui.m_radioButtonUserAdminActiveNo,
                                    m_ui.m_radioButtonUserAdminUnlockUser, m_ui.m_radioButtonUserAdminUnlockAdmin})
            QVERIFY(!radio->autoExclusive());
        const auto combos = m_window->findChildren<QComboBox *>();
        for (QComboBox *combo : combos)
            QCOMPARE(combo->count(), 0);
        QCOMPARE(m_ui.m_progressBarMem->value(), 24);
        QVERIFY(m_ui.m_actionDeviceList->isCheckable());
        QVERIFY(m_ui.m_checkBoxProdStopLogger->isEnabled());
        QVERIFY(m_ui.m_tableWidgetTable->verticalHeader()->isHidden());
        QVERIFY(m_ui.m_tableWidgetTable->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
        QVERIFY(m_ui.m_tableWidgetTable->alternatingRowColors());
        QCOMPARE(m_ui.m_tableWidgetTable->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(m_ui.m_tableWidgetTable->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(m_ui.m_tableWidgetCal->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(m_ui.m_listWidgetDebugInfo->minimumWidth(), 800);
        QCOMPARE(m_ui.m_labelConfStartStopArrow->styleSheet(), QStringLiteral("image: url(:/Pictures/confArrow.png);"));
        QCOMPARE(m_ui.m_labelBatt->styleSheet(), QStringLiteral("image: url(:/Pictures/batt4.png);"));
        for (QCheckBox *box : {m_ui.m_checkBoxConfStartTime, m_ui.m_checkBoxConfAlarm_ET_LL})
            QCOMPARE(box->layoutDirection(), Qt::RightToLeft);
    }

    void templateButtons()
    {
        for (int n = 1; n <= 30; ++n) {
            auto *button = m_window->findChild<QPushButton *>(QStringLiteral("m_pushButtonTemplate_%1").arg(n));
            auto *caption = m_window->findChild<QLabel *>(QStringLiteral("m_labelTemplateButton_%1").arg(n));
            QVERIFY(button && caption);
            QCOMPARE(button->size(), QSize(100, 100));
            QCOMPARE(button->minimumSize(), button->maximumSize());
            QVERIFY(button->isCheckable());
            QVERIFY(button->text().isEmpty() && button->icon().isNull());
            QCOMPARE(button->iconSize(), QSize(128, 128));
            // Six to a row, the caption right below its button.
            int row, column, rowSpan, columnSpan;
            QGridLayout *grid = m_ui.gridLayout_29;
            grid->getItemPosition(grid->indexOf(button), &row, &column, &rowSpan, &columnSpan);
            QCOMPARE(row, 3 * ((n - 1) / 6));
            QCOMPARE(column, (n - 1) % 6);
            grid->getItemPosition(grid->indexOf(caption), &row, &column, &rowSpan, &columnSpan);
            QCOMPARE(row, 3 * ((n - 1) / 6) + 1);
            QCOMPARE(caption->maximumWidth(), 100);
        }
        for (QPushButton *button : {m_ui.m_pushButtonTemplateButtonEnable, m_ui.m_pushButtonTemplateButtonDisable,
                                    m_ui.m_pushButtonTemplateButtonEdit}) {
            QVERIFY(button->text().isEmpty());
            QVERIFY(!button->icon().isNull());
            QCOMPARE(button->iconSize(), QSize(24, 24));
        }
    }

    void pictures_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("open.png") << QSize(48, 48);
        QTest::newRow("save.png") << QSize(48, 48);
        QTest::newRow("sidebar1.png") << QSize(48, 48);
        QTest::newRow("ant.png") << QSize(48, 48);
        QTest::newRow("config_tools.png") << QSize(48, 48);
        QTest::newRow("text.png") << QSize(48, 48);
        QTest::newRow("excel.png") << QSize(48, 48);
        QTest::newRow("pdf.png") << QSize(48, 48);
        QTest::newRow("arrow_cycle.png") << QSize(48, 48);
        QTest::newRow("logout.png") << QSize(48, 48);
        QTest::newRow("sensor.png") << QSize(20, 20);
        QTest::newRow("confArrow.png") << QSize(64, 106);
        QTest::newRow("statusStop.png") << QSize(32, 32);
        QTest::newRow("batt4.png") << QSize(48, 48);
        QTest::newRow("hrl.png") << QSize(12, 12);
        QTest::newRow("enable.png") << QSize(24, 24);
        QTest::newRow("cancel.png") << QSize(24, 24);
        QTest::newRow("edit.png") << QSize(24, 24);
        QTest::newRow("process.png") << QSize(32, 32);
        QTest::newRow("statusFull.png") << QSize(109, 32);
    }

    void pictures()
    {
        QFETCH(QSize, size);
        const QPixmap picture(QStringLiteral(":/Pictures/") + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.size(), size);
    }

    void fonts()
    {
        for (QLabel *label : {m_ui.m_labelTemplateButtonInfo, m_ui.m_labelProdInfo}) {
            QCOMPARE(label->font().family(), QStringLiteral("Calibri"));
            QCOMPARE(label->font().pointSize(), 18);
            QVERIFY(label->font().bold());
            QCOMPARE(label->styleSheet(), QStringLiteral("color: rgb(200, 0, 0);"));
            // Whatever the machine has installed stands in for it.
            QVERIFY(!QFontInfo(label->font()).family().isEmpty());
        }
        QCOMPARE(m_ui.m_listWidgetCalInfo->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(m_ui.m_labelStatusAlarm->font().pointSize(), 36);
    }

    void everyVisibleTextIsTranslatable()
    {
        BracketTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QMainWindow window;
        Ui::MainWindow ui;
        ui.setupUi(&window);
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(ui.m_actionOpen->text(), QStringLiteral("[Open]"));
        QCOMPARE(ui.m_tabWidget->tabText(1), QStringLiteral("[Configure]"));
        QCOMPARE(ui.m_dateTimeEditConfStopDelay->displayFormat(), QStringLiteral("[zzz'd' hh'h'mm'm'ss's']"));
        QCOMPARE(ui.m_dockWidgetFile->windowTitle(), QStringLiteral("[Data Loggers / Files]"));
        QCOMPARE(ui.menuFile->title(), QStringLiteral("[File]"));
        QCOMPARE(ui.m_treeWidgetLogger->headerItem()->text(0), QStringLiteral("Type"));
        QCOMPARE(ui.m_treeWidgetLogger->headerItem()->text(1), QStringLiteral("[Name]"));
        QCOMPARE(ui.m_lineEditUserAdminPassword->toolTip().front(), QLatin1Char('['));

        const auto widgets = window.findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (widget->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QString text;
            if (auto *label = qobject_cast<QLabel *>(widget))
                text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                text = button->text();
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                text = group->title();
            if (!widget->toolTip().isEmpty())
                QVERIFY2(widget->toolTip().startsWith(QLatin1Char('[')), qPrintable(widget->objectName()));
            if (!text.isEmpty())
                QVERIFY2(text.startsWith(QLatin1Char('[')), qPrintable(widget->objectName() + QLatin1String(": ") + text));
        }
    }

    void keepsAnExistingObjectName()
    {
        QMainWindow window;
        window.setObjectName(QStringLiteral("Other"));
        Ui::MainWindow ui;
        ui.setupUi(&window);
        QCOMPARE(window.objectName(), QStringLiteral("Other"));
    }

    void mainWindowHoldsTheForm()
    {
        MainWindow window;
        QVERIFY(window.ui);
        QCOMPARE(window.centralWidget(), window.ui->centralWidget);
        QCOMPARE(window.ui->m_tabWidget->count(), 10);
    }

    // Saves one picture per page when VEXLO_SCREENSHOTS names a folder (run under a real display).
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("VEXLO_SCREENSHOTS");
        if (folder.isEmpty())
            QSKIP("VEXLO_SCREENSHOTS is not set");
        QDir().mkpath(folder);
        for (bool dock : {true, false}) {
            MainWindow window;
            window.ui->m_dockWidgetFile->setVisible(dock);
            window.show();
            window.resize(1000, 800);
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTabWidget *tabs = window.ui->m_tabWidget;
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QTest::qWait(50);
                const QString name = QStringLiteral("%1/%2-%3%4.png")
                                         .arg(folder)
                                         .arg(i)
                                         .arg(tabs->widget(i)->objectName(), dock ? QString() : QStringLiteral("-nodock"));
                QVERIFY(window.grab().save(name));
                qInfo("%s %dx%d", qPrintable(name), window.width(), window.height());
            }
        }
    }
};

VEXLO_TEST_MAIN(TestMainWindowForm)
#include "tst_mainwindowform.moc"
