// Expected members of the main window's generated form: object names by class, the
// actions with their texts and shortcuts, and the member counts by class.
#pragma once

#include <QPair>

namespace FormTable {

// Object names of the form by class.
struct NamesOfClass
{
    // The exact class of the members in the row, not a base class. The difference matters in a
    // lookup: QLabel and QTableWidget derive from QFrame, yet the QFrame row holds line_2 alone,
    // and QDateEdit derives from QDateTimeEdit but has its own row. A search by inheritance, as
    // findChildren does, would return more objects than the row lists. Layout classes appear here
    // as well, and those are no widgets, so a search limited to QWidget would miss them.
    const char *className;
    // Object names in one string, parted by single spaces. The literals on successive source lines
    // are joined by the compiler with nothing between them, so each piece but the last must end in
    // a space: without the one after "m_graph m_table " the list would hold the single name
    // "m_tablem_tabTemplate". The last piece has no trailing space, so a plain split at spaces
    // gives no empty entry. uic turns these names into the member names of the form's class, which
    // is why case and underscores have to match exactly.
    const char *names;
};

// One row for each class, 31 in all. A widget added to the form, removed or given another class
// needs a change here and in kCounts: the QSlider row has 3 * 4 = 12 names and its count is 12,
// the CDurationEdit row has 24 alarm times and 4 others for a count of 28. The prefix of a name
// does not tell its class: m_checkBoxConfStartTempDelay is a QLabel, and m_spinBoxConfOffsetTemp
// is a QDoubleSpinBox while m_spinBoxCalNbPoints is a QSpinBox. QAction and QSpacerItem have
// counts but no row here, as kActions covers the actions.
inline const NamesOfClass kNames[] = {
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
    {"CDurationEdit",
     "m_timeEditConfAlarmDelayIntTempHH m_timeEditConfAlarmTotalIntTempHH m_timeEditConfAlarmDelayIntTempH "
     "m_timeEditConfAlarmTotalIntTempH m_timeEditConfAlarmDelayIntTempL m_timeEditConfAlarmTotalIntTempL "
     "m_timeEditConfAlarmDelayIntTempLL m_timeEditConfAlarmTotalIntTempLL m_timeEditConfAlarmDelayHumHH "
     "m_timeEditConfAlarmTotalHumHH m_timeEditConfAlarmDelayHumH m_timeEditConfAlarmTotalHumH "
     "m_timeEditConfAlarmDelayHumL m_timeEditConfAlarmTotalHumL m_timeEditConfAlarmDelayHumLL "
     "m_timeEditConfAlarmTotalHumLL m_timeEditConfAlarmDelayExtTempHH m_timeEditConfAlarmTotalExtTempHH "
     "m_timeEditConfAlarmDelayExtTempH m_timeEditConfAlarmTotalExtTempH m_timeEditConfAlarmDelayExtTempL "
     "m_timeEditConfAlarmTotalExtTempL m_timeEditConfAlarmDelayExtTempLL m_timeEditConfAlarmTotalExtTempLL "
     "m_dateTimeEditConfInterval m_dateTimeEditConfStartDelay m_dateTimeEditConfStopDelay "
     "m_dateTimeEditConfStartTempDelay"},
    {"QDateTimeEdit",
     "m_dateTimeEditConfStartTime m_dateTimeEditConfStopTime m_dateTimeEditUserAdminPassExp"},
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

// What is expected of one action. Rows are filled by position, so the order of the fields is part
// of every row: five strings stand side by side and then two flags, and two swapped values of the
// same type still compile. A new field belongs at the end, or all rows have to be changed with it.
// A value left off the end of a row becomes false or a null pointer without an error, so a row
// without its last flag would expect a hidden action. Texts that are not set are written as "" and
// not as null, so each string can be read without a check.
struct ActionRow
{
    // The object name, and the only field that identifies a row: m_actionClose and m_actionQuit
    // share the text "Quit" and agree in all other fields too. The name cannot be worked out from
    // the text either, as m_actionNew_uTote shows "jCase" and m_actionHelpPexaRu shows "PexaR".
    // The table has 62 rows, the number kCounts gives for QAction, so an action added to the form
    // changes both.
    const char *name;
    // The text as set on the action, compared letter for letter: "debug" is in lower case, and
    // "Save As..." ends in three full stops rather than an ellipsis character. A text that goes
    // through translation matches only while no translator for another language is installed.
    const char *text;
    // Filled for ten actions and "" for the rest. QAction::toolTip() does not return an empty
    // string for those: without a tip of its own it falls back to the action's text, stripped of
    // mnemonics and a trailing "...". For m_actionOpen it returns "Open" although the row says "",
    // so a comparison has to allow for the fallback. For m_actionPreferences the fallback would be
    // "Preferences", while the row expects the dots to be kept.
    const char *toolTip;
    // The key sequence in Qt's portable spelling, or "" for none, which corresponds to an empty
    // QKeySequence. Only three rows have one: Open, Save and Preferences. Before giving a key to a
    // further action, look through this column, since a sequence may stand in just one row. On
    // macOS Qt shows "Ctrl" as the Command key, so the portable form, not the native one, is what
    // matches this text.
    const char *shortcut;
    // A path in Qt's resource system, as the leading ":/" shows, or "" for an action without an
    // icon. Eleven rows have a path but only ten pictures are named, because Save and Save As use
    // the same save.png. Renaming or removing a picture in the resources therefore can touch more
    // than one row.
    const char *icon;
    // True for three actions that keep an on or off state: m_actionDeviceList,
    // m_actionReassessment and m_actionRecoverMode. The others are plain commands. The field says
    // that an action can be checked, not that it is checked at the start; the table holds nothing
    // about the initial state.
    bool checkable;
    // The action's own visible flag, false only for m_actionNew_q5. That action still exists in
    // the form, so it keeps its row and is part of the count of 62. The flag describes the form as
    // it is set up; code that shows or hides actions later can change it, so it holds for a form
    // fresh from setupUi().
    bool visible;
};

// "Ctrl+P" belongs to Preferences alone: on two actions Qt would trigger neither, and Program
// Logger starts a configuration that erases the logger's memory, which no stray key should begin.
inline const ActionRow kActions[] = {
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
inline const QPair<const char *, int> kCounts[] = {
    {"QLabel", 141}, {"QPushButton", 117}, {"QCheckBox", 69}, {"QGridLayout", 68}, {"QAction", 62},
    {"QLineEdit", 55}, {"QSpacerItem", 54}, {"CDurationEdit", 28}, {"QHBoxLayout", 22}, {"QWidget", 20},
    {"QDoubleSpinBox", 17}, {"QGroupBox", 15}, {"QSlider", 12}, {"QSpinBox", 12}, {"QRadioButton", 9},
    {"QDateEdit", 8}, {"QTableWidget", 7}, {"QComboBox", 5}, {"QMenu", 5}, {"QListWidget", 4},
    {"QTabWidget", 3}, {"QCustomPlot", 3}, {"QDateTimeEdit", 3}, {"QWebEngineView", 2}, {"CDateTimeEdit", 2},
    {"QPlainTextEdit", 2}, {"QFrame", 1}, {"QProgressBar", 1}, {"QMenuBar", 1}, {"QToolBar", 1},
    {"QStatusBar", 1}, {"QDockWidget", 1}, {"QTreeWidget", 1}};

}  // namespace FormTable
