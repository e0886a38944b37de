// The program's single top-level window: the form, the application object, the
// 10 ms request pump and the 1 s window timer, the logger tree, the status
// panel, the control states, the home page and the shell actions.
//
// Its .cpp is split by area: mainwindow.cpp (construction and lifetime),
// mainwindow_timers.cpp (request pump and periodic timer), mainwindow_tree.cpp
// (logger tree and selection), mainwindow_status.cpp (status panel and progress
// bar), mainwindow_controls.cpp (control state refresh), mainwindow_home.cpp
// (home web page), mainwindow_actions.cpp (shell actions), mainwindow_graph.cpp
// (graph and data table), mainwindow_reassessment.cpp (report range,
// reassessment panel, text on the graph), mainwindow_documents.cpp (documents, configuration,
// automatic saving), mainwindow_service.cpp (calibration, production, firmware),
// mainwindow_useradmin.cpp (user administration, about box),
// mainwindow_templates.cpp (template-button panel),
// mainwindow_scroll.cpp (scroll areas around the large pages and the dock).
#pragma once

#include "loggers/common/cloggerdriver.h"
#include "shared/mainwindowlink.h"
#include "ui/passwordrequest.h"
#include "ui/windowrules.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QModelIndex>
#include <QDate>
#include <QDateTime>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class BesideWork;
class CMainApp;
class CPdf;
class CPlot;
class UnfinishedWrite;
class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QMouseEvent;
class QPushButton;
class QProgressBar;
class QTimer;
class QTreeWidgetItem;
class QWebEnginePage;
class QWheelEvent;
class QDragEnterEvent;
class QDropEvent;
struct tableListStruct;
struct loggerStruct;
struct settingStruct;

// --- calibration page ---
#include "service/calibration/ccalreport.h"
class QLineEdit;
class QTableWidgetItem;

namespace Ui { class MainWindow; }

class MainWindow : public QMainWindow, public CMainWindowLink
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The logger data file named on the command line, opened as a document
    // once the logged-in user (if user administration is on) may open files.
    void SetArg(const QString &arg);
    // Opens the logger data files as documents, in list order; a file that
    // cannot be opened is named in the status bar and the others still open.
    void LoadFile(const QStringList &paths);
    QString Arg() const { return m_arg; }

    // --- control state refresh ---
    void UpdateControls() override;
    void SetUpdatingControls(bool on) override { m_updatingControls = on; }
    void CleanAllControls();
    void UpdateProfiles();
    void UpdateDeviceList();
    void UpdateWindowTitle();

    // --- logger tree and selection ---
    void UpdateTree(int index);
    void TreeSelectionChanged();
    void UpdateLogger();

    // --- status panel and progress bar ---
    void UpdateStatus();
    void ShowStatusBar(int percent, int seconds);
    // Work run beside the window: its progress on the status bar, and the
    // refusal of what would change what it writes while it runs (true, with
    // the reason shown, when the action must wait).
    void ConnectBesideWork();
    // The Data page's build, whose rows are made beside the window: its
    // progress on the bar while nothing else uses it.
    void ConnectTableBuild();
    void ShowWorkProgress(const QString &title, int percent);
    void ShowWorkDone();
    bool RefusedWhileBeside();
    // A save beside the window writes from the records it was given and then
    // tells them where their file now lies and writes their next files: the
    // records it writes for are not closed, nor given a graph text, until it
    // is over. Refused, with its reason, while the automatic save of one of
    // ids runs; with no ids, while any save runs.
    bool RefusedWhileSaving(const QList<quint64> &ids = {});
    // The name work started by action goes by on the bar and in refusals.
    static QString BesideTitle(const QAction *action);
    // The window is going: work ending now says its outcome but closes nothing.
    bool m_ending = false;
    bool m_logoutWaitShown = false;  // the logout's wait for work beside the window is said
    void ManageStatusProgressBar(bool force, quint64 runRecord = 0) override;
    // Shows why an action failed, whole and beside the progress bar, until the
    // next message of the status bar.
    void ShowFailure(const QString &text) override;
    // The last configuration run reached its read-back.
    bool m_configureVerifying = false;

    // --- services other parts call ---
    void ReadCmd() override;
    void ShowMessage(const QString &text, int seconds) override;
    void ForceRefreshTable() override;
    void RefreshTable(int index, bool force) override;
    void RefreshPlot(QList<int> *selectedLoggers, bool update);
    void RefreshCurrentPlot() override;
    // The graph as a 1024 x 768 JPEG, written atomically; false when nothing was
    // written (no logger, no graph, or the file could not be written).
    bool SavePlotJpg(const QString &fileName) override;
    bool SaveLoggerPlotJpg(int logger, const QString &fileName, QString *reason = nullptr) override;
    // Writes one audit line and shows today's trail. A line that cannot be
    // written is said in a warning box naming the file and in the status bar;
    // false then.
    bool AddStrInAuditTrail(const QString &text) override;
    // Writes the full PDF report of the current logger: to its default name
    // under the home folder when path is empty, else into the folder path.
    void SavePdf(const QString &path);
    // The full report of one record of app's list; touches no widget.
    static bool WriteReport(CMainApp *app, quint64 recordId, const QString &path, QString *reason);
    // The report SavePdf makes of the window's selection, the current record
    // being recordId, written before it returns: true when it was written; a
    // failure only in *error.
    bool SavePdf(quint64 recordId, const QString &path, QString *error);
    bool SaveRecordReport(quint64 recordId, const QString &path, QString *error) override;
    quint8 GetDeviceTypeFromLoggerFile(const QString &path);
    bool GetStatementOfAccuracyCheckBox() override;
    bool IsCalReportEnable() override;
    void CalGet() override;
    bool CalSet() override;
    // The calibration of the settings into the current logger's header, which
    // the next configuration writes; false, with *refused saying why when
    // known, when it was not set.
    bool SetCalibration(QString *refused);
    void CalClr() override;
    void GetCalibrationDates();
    void SetCalibrationDates(const QString &field) override;
    void SetCalibrationIniFile(const QString &text) override;
    void ShowAutoTab(int autoSetTab) override;
    void ConfigureLogger(bool automatic);
    void AdjustControls();
    void UpdateTemplateButton(int index);
    // The screen graph's view of a logger: first visible record, value at the
    // bottom edge, last visible record, value at the top edge; false without a graph.
    bool GetCurrentViewCoordinate(const loggerStruct &logger, int view[4]) override;
    // Decodes every open record again, in the unit the settings now give.
    void DecodeAllRecords();
    void UserAdminLogin();
    void UpdateUAList();
    void UpdateUAControls();
    // Empties the logger list without asking (the logout and the close-all action).
    void CloseAllLoggers();

    // The logged-in user's rights as the user administration answers them.
    WindowRules::UserRights CurrentRights() const;
    // False, after telling the user, when the logged-in user lacks the right.
    bool CheckRight(WindowRules::Right right);
    // The rights over a logger a template or profile may be loaded into: the
    // configure right and the logger's password given; false after telling why.
    bool CheckTemplateRights(const loggerStruct &logger);
    // The automatic saving of this record may run: it is not locked and no
    // password prompt is pending for it.
    bool IsLoggerReleased(const loggerStruct &logger) const;
    bool SaveBeforeLeaving(quint64 recordId) override;

    // Withdraws every logger-password request (New, template, profile and
    // document-loading actions).
    void WithdrawPasswordRequests();

    // Members, in the order of the window's record. Request flags are public:
    // the application object's tick and other parts raise them. The tick's own
    // requests (m_askLoggerPassword, m_refreshRequest, m_adjustControlsRequest,
    // m_saveAutomationRequest, m_profilesChanged) are the link's members; a
    // raised m_askLoggerPassword becomes a request tied to the current logger.
    CMainApp *m_mainApp = nullptr;
    CMainApp *MainApp() const override { return m_mainApp; }
    CPlot *m_plot = nullptr;
    QTimer *m_timer = nullptr;
    QTimer *m_timer1s = nullptr;
    QPoint m_graphMousePoint;
    PasswordRequest m_passwordRequest;
    QList<quint64> m_saveAutomationPending;  // record ids waiting for their automatic save
    bool m_confMaxRequest = false;
    bool m_updatingControls = false;
    bool m_updatingRecoverMode = false;
    bool m_treeUpdateBlocked = false;
    bool m_editingInterval = false;
    bool m_cursorUpdateRequest = false;
    int m_calDatesCountdown = 0;
    bool m_calDatesAuto = false;
    bool m_annotationEditorShown = false;
    QStringList m_calMergeLines[4];
    QString m_calMergeTexts[4];
    int m_calSequenceState = 0;
    bool m_updatingUserAdmin = false;
    // The user record the User / Admin tab shows: a change there is what the
    // fields change from it, merged into the users file as it is now.
    // Null while it shows none.
    std::shared_ptr<struct userStruct> m_uaShown;
    // The days the days field was given with that record, counted on the day
    // it was shown: the field left open past midnight still shows them.
    int m_uaShownDays = 0;
    // Set while the days or the account's expiry is being taken: a box that
    // opens meanwhile takes the editor's focus, which is no second change.
    bool m_uaTaking = false;
    // The day the audit view holds and that day's file size it shows; -1 when
    // the view holds a refusal instead.
    QDate m_auditViewDate;
    qint64 m_auditViewBytes = -1;
    bool m_updatingTemplateButtons = false;
    qint64 m_statisticsView[4] = {0, 0, -1, -1};
    QProgressBar *m_progressBar = nullptr;
    // Exports, reports and batches run here, one after another.
    BesideWork *m_beside = nullptr;
    // The data files saved beside the window, one after another: a save does
    // not wait behind a long export.
    BesideWork *m_saves = nullptr;
    bool m_besideShown = false;  // its progress is on the bar
    bool m_tableBuildShown = false;  // the Data page's build's progress is on the bar
    // What the bar showed before the Data page's build gave its progress: a
    // build given up leaves it so again.
    struct barLook {
        QString format;
        QString styleSheet;
        int value = 0;
    } m_barBeforeTableBuild;
    int m_progressHold = 0;
    bool m_graphMousePressed = false;
    bool m_annotationEditable = false;
    bool m_annotationCheckRequest = false;
    bool m_annotationCopyRequest = false;
    QPointF m_legendDragOrigin;  // grab point in the legend, fractions of the axis rectangle
    Ui::MainWindow *ui = nullptr;

    // Text the calibration fetch leaves for the calibration sequence: where the
    // calibration data came from; empty when nothing was obtained.
    QString m_calSourceText;
    // --- calibration sequence ---
    // Record id of the logger the get-set-configure sequence began for (0: none).
    quint64 m_calSequenceRecord = 0;

    // --- production sequence (ui/mainwindow_prodseq.cpp) ---
    void ProductionWarning(const QString &text) override;
    void SetProdCheckTime(const QString &text) override;
    void PopulateLogFromControls(quint64 recordId) override;
    bool ConfigureProductionLogger(bool *sent) override;
    // The last configuration wrote and verified its logger.
    bool m_configureWritten = false;
    bool m_configureSent = false;  // the last configuration began writing to the logger

public slots:
    void Timer();
    void Timer1s();

    // --- shell actions ---
    void on_m_actionPreferences_triggered();
    void on_m_actionAbout_triggered();
    void on_m_actionQuit_triggered();
    void on_m_actionDeviceList_toggled(bool checked);
    void on_m_actionUserGuide_triggered();
    void on_m_actionHelpProductionTab_triggered();
    void on_m_actionHelp_v4AduRiZ_RTD_triggered();
    void on_m_actionFirmware_triggered();
    void on_m_actionCheckForUpdates_triggered();
    void on_m_actionLoadTemplate_triggered();
    void on_m_comboBoxConfProfile_currentIndexChanged(int index);
    void on_m_pushButtonRefreshVXL_clicked();
    void on_m_actionCloseAllFiles_triggered();
    void on_m_actionUserAdminLogout_triggered();
    void on_m_tabWidget_currentChanged(int index);

    // --- certificates of the debug page (mainwindow_certificates.cpp) ---
    void on_m_pushButtonDebugCreateStatement_clicked();
    void on_m_pushButtonDebugCreateStatementBatch_clicked();
    void on_m_pushButtonDebugCreateStatementFromVxl_clicked();
    void on_m_pushButtonDebugCreateStatementForLot_clicked();
    void on_m_pushButtonDebugCreateQualityReport_clicked();
    void on_m_pushButtonDebugCreateHeatReport_clicked();

    // --- logger tree ---
    void on_m_treeWidgetLogger_itemSelectionChanged();
    void on_m_treeWidgetLogger_pressed(const QModelIndex &index);
    void on_m_treeWidgetLogger_itemClicked(QTreeWidgetItem *item, int column);

    // --- handlers whose work belongs to the documents, graph, calibration,
    // production and user-administration parts ---
    void on_mousePressSignal(QMouseEvent *event);
    void on_mouseRelease(QMouseEvent *event);
    void on_beforeReplot();
    void on_afterLayout();
    void on_mouseMove(QMouseEvent *event);
    void on_mouseWheel();
    void on_contextMenuRequest(QPoint position);
    void on_m_actionNew_q4Lcd_triggered();
    void on_m_actionNew_q4LcdMu_triggered();
    void on_m_actionNew_q4LcdMuH_triggered();
    void on_m_actionNew_q4LcdMuE_triggered();
    void on_m_actionNew_q4LcdMuEL_triggered();
    void on_m_actionNew_v4AduRiZ_triggered();
    void on_m_actionNew_q4_triggered();
    void on_m_actionNew_q4Mu_triggered();
    void on_m_actionNew_q4MuH_triggered();
    void on_m_actionNew_q4MuV5_triggered();
    void on_m_actionNew_q4MuHV5_triggered();
    void on_m_actionNew_q5_triggered();
    void on_m_actionNew_uTote_triggered();
    void on_m_actionOpen_triggered();
    void on_m_actionSave_triggered();
    void on_m_actionSave_As_triggered();
    void on_m_actionSaveTextFile_triggered();
    void on_m_actionSaveExcelFile_triggered();
    void on_m_actionSavePdfFile_triggered();
    void on_m_actionCloseCurrentFile_triggered();
    void on_m_actionProgramLogger_triggered();
    void on_m_actionExportBatchText_triggered();
    void on_m_actionExportBatchExcel_triggered();
    void on_m_actionExportBatchPdf_triggered();
    void on_m_pushButtonConfigureLogger_clicked();
    void on_m_pushButtonStartStopLogger_clicked();
    void on_m_pushButtonConfMax_clicked();
    // --- configuration tab: alarm levels and start/stop options ---
    void on_m_horizontalSlider_IT_HH_valueChanged(int value);
    void on_m_horizontalSlider_IT_H_valueChanged(int value);
    void on_m_horizontalSlider_IT_L_valueChanged(int value);
    void on_m_horizontalSlider_IT_LL_valueChanged(int value);
    void on_m_horizontalSlider_IH_HH_valueChanged(int value);
    void on_m_horizontalSlider_IH_H_valueChanged(int value);
    void on_m_horizontalSlider_IH_L_valueChanged(int value);
    void on_m_horizontalSlider_IH_LL_valueChanged(int value);
    void on_m_horizontalSlider_ET_HH_valueChanged(int value);
    void on_m_horizontalSlider_ET_H_valueChanged(int value);
    void on_m_horizontalSlider_ET_L_valueChanged(int value);
    void on_m_horizontalSlider_ET_LL_valueChanged(int value);
    void on_m_spinBoxConfAlarm_IT_HH_editingFinished();
    void on_m_spinBoxConfAlarm_IT_H_editingFinished();
    void on_m_spinBoxConfAlarm_IT_L_editingFinished();
    void on_m_spinBoxConfAlarm_IT_LL_editingFinished();
    void on_m_spinBoxConfAlarm_IH_HH_editingFinished();
    void on_m_spinBoxConfAlarm_IH_H_editingFinished();
    void on_m_spinBoxConfAlarm_IH_L_editingFinished();
    void on_m_spinBoxConfAlarm_IH_LL_editingFinished();
    void on_m_spinBoxConfAlarm_ET_HH_editingFinished();
    void on_m_spinBoxConfAlarm_ET_H_editingFinished();
    void on_m_spinBoxConfAlarm_ET_L_editingFinished();
    void on_m_spinBoxConfAlarm_ET_LL_editingFinished();
    void on_m_checkBoxConfAlarm_IT_HH_clicked();
    void on_m_checkBoxConfAlarm_IT_H_clicked();
    void on_m_checkBoxConfAlarm_IT_L_clicked();
    void on_m_checkBoxConfAlarm_IT_LL_clicked();
    void on_m_checkBoxConfAlarm_IH_HH_clicked();
    void on_m_checkBoxConfAlarm_IH_H_clicked();
    void on_m_checkBoxConfAlarm_IH_L_clicked();
    void on_m_checkBoxConfAlarm_IH_LL_clicked();
    void on_m_checkBoxConfAlarm_ET_HH_clicked();
    void on_m_checkBoxConfAlarm_ET_H_clicked();
    void on_m_checkBoxConfAlarm_ET_L_clicked();
    void on_m_checkBoxConfAlarm_ET_LL_clicked();
    void on_m_checkBoxConfStartTime_clicked();
    void on_m_checkBoxConfStartDelay_clicked();
    void on_m_checkBoxConfStartTemp_clicked();
    void on_m_checkBoxConfStopTime_clicked();
    void on_m_checkBoxConfStopDelay_clicked();
    // --- configuration tab: interval, durations and delay rounding ---
    void on_m_dateTimeEditConfInterval_dateTimeChanged(const QDateTime &value);
    void on_m_dateTimeEditConfInterval_editingFinished();
    void on_m_timeEditConfAlarmDelayIntTempHH_editingFinished();
    void on_m_timeEditConfAlarmDelayIntTempH_editingFinished();
    void on_m_timeEditConfAlarmDelayIntTempL_editingFinished();
    void on_m_timeEditConfAlarmDelayIntTempLL_editingFinished();
    void on_m_timeEditConfAlarmDelayHumHH_editingFinished();
    void on_m_timeEditConfAlarmDelayHumH_editingFinished();
    void on_m_timeEditConfAlarmDelayHumL_editingFinished();
    void on_m_timeEditConfAlarmDelayHumLL_editingFinished();
    void on_m_timeEditConfAlarmDelayExtTempHH_editingFinished();
    void on_m_timeEditConfAlarmDelayExtTempH_editingFinished();
    void on_m_timeEditConfAlarmDelayExtTempL_editingFinished();
    void on_m_timeEditConfAlarmDelayExtTempLL_editingFinished();
    void on_m_timeEditConfAlarmTotalIntTempHH_editingFinished();
    void on_m_timeEditConfAlarmTotalIntTempH_editingFinished();
    void on_m_timeEditConfAlarmTotalIntTempL_editingFinished();
    void on_m_timeEditConfAlarmTotalIntTempLL_editingFinished();
    void on_m_timeEditConfAlarmTotalHumHH_editingFinished();
    void on_m_timeEditConfAlarmTotalHumH_editingFinished();
    void on_m_timeEditConfAlarmTotalHumL_editingFinished();
    void on_m_timeEditConfAlarmTotalHumLL_editingFinished();
    void on_m_timeEditConfAlarmTotalExtTempHH_editingFinished();
    void on_m_timeEditConfAlarmTotalExtTempH_editingFinished();
    void on_m_timeEditConfAlarmTotalExtTempL_editingFinished();
    void on_m_timeEditConfAlarmTotalExtTempLL_editingFinished();
    void on_m_pushButtonConfMaxUnder_clicked();
    void on_m_dateTimeEditConfStopDelay_editingFinished();
    void on_m_dateTimeEditConfStartTime_dateTimeChanged(const QDateTime &value);
    void on_m_dateTimeEditConfStopTime_dateTimeChanged(const QDateTime &value);
    // --- configuration tab: identity, password, trips and options ---
    void on_m_lineEditConfDeviceDescription_textChanged(const QString &text);
    void on_m_lineEditConfDeviceDescription_editingFinished();
    void on_m_lineEditConfDeviceName_editingFinished();
    void on_m_lineEditConfDeviceSerial_editingFinished();
    void on_m_pushButtonConfPassword_clicked();
    void on_m_lineEditConfPassword_textChanged(const QString &text);
    void on_m_lineEditConfCurrentTrip_textChanged(const QString &text);
    void on_m_lineEditConfMaxTrip_textChanged(const QString &text);
    void on_m_checkBoxConfManualRestartEnable_clicked();
    void on_m_checkBoxConfStopButtonEnable_clicked();
    void on_m_checkBoxConfLcdAlwaysOn_clicked();
    void on_m_checkBoxConfManualResetAlarms_clicked();
    void on_m_checkBoxConfHRLEnable_clicked();
    void on_m_checkBoxConfStatementOfAccuracy_clicked(bool checked);
    void on_m_pushButtonSensor_clicked();
    void on_m_pushButtonConfLcdMenu_clicked();
    void on_m_actionCalibrationReport_triggered();
    void on_m_actionGetCalibrationDates_triggered();
    void on_m_actionGetCalibrationFromCloud_triggered();
    void on_m_actionOpenCalibrationFile_triggered();
    void on_m_actionReassessment_triggered();

    // --- graph context menu, report range and reassessment, text on the graph ---
    void on_fitToScreen();
    void on_showTitle();
    void on_showStatistics();
    void on_showLegends();
    void on_showStatisticsTable();
    void on_resetZoom();
    void ScreenShot();
    void AddEditText2Graph();
    void SetGraphTempRange2PDF();
    void SetGraphHumRange2PDF();
    void SetReassessmentStart();
    void SetReassessmentStop();
    void SetGraphRange2Data(bool checked);
    void CutToRecords(loggerStruct *logger, int first, int last);
    void EndGraphCut(loggerStruct *logger);
    void DecodeAgain(loggerStruct *logger);
    void on_m_checkBoxReassessmentStart_clicked();
    void on_m_checkBoxReassessmentStop_clicked();
    void on_m_dateTimeEditReassessmentStart_dateTimeChanged(const QDateTime &dateTime);
    void on_m_dateTimeEditReassessmentStop_dateTimeChanged(const QDateTime &dateTime);
    void on_m_pushButtonReassessmentUpdateData_clicked();
    void on_m_pushButtonReassessmentApplyToAll_clicked();
    void on_m_pushButtonReassessmentOK_clicked();
    void on_m_pushButtonAddEditText2Graph_clicked();
    void on_m_actionUserAdminBackup_triggered();
    void on_m_actionUserAdminRestore_triggered();
    void on_m_pushButtonCalGetSetConf_clicked();

    // --- template-button panel ---
    void on_m_pushButtonTemplate_1_clicked();
    void on_m_pushButtonTemplate_2_clicked();
    void on_m_pushButtonTemplate_3_clicked();
    void on_m_pushButtonTemplate_4_clicked();
    void on_m_pushButtonTemplate_5_clicked();
    void on_m_pushButtonTemplate_6_clicked();
    void on_m_pushButtonTemplate_7_clicked();
    void on_m_pushButtonTemplate_8_clicked();
    void on_m_pushButtonTemplate_9_clicked();
    void on_m_pushButtonTemplate_10_clicked();
    void on_m_pushButtonTemplate_11_clicked();
    void on_m_pushButtonTemplate_12_clicked();
    void on_m_pushButtonTemplate_13_clicked();
    void on_m_pushButtonTemplate_14_clicked();
    void on_m_pushButtonTemplate_15_clicked();
    void on_m_pushButtonTemplate_16_clicked();
    void on_m_pushButtonTemplate_17_clicked();
    void on_m_pushButtonTemplate_18_clicked();
    void on_m_pushButtonTemplate_19_clicked();
    void on_m_pushButtonTemplate_20_clicked();
    void on_m_pushButtonTemplate_21_clicked();
    void on_m_pushButtonTemplate_22_clicked();
    void on_m_pushButtonTemplate_23_clicked();
    void on_m_pushButtonTemplate_24_clicked();
    void on_m_pushButtonTemplate_25_clicked();
    void on_m_pushButtonTemplate_26_clicked();
    void on_m_pushButtonTemplate_27_clicked();
    void on_m_pushButtonTemplate_28_clicked();
    void on_m_pushButtonTemplate_29_clicked();
    void on_m_pushButtonTemplate_30_clicked();
    void on_m_pushButtonTemplateButtonEdit_clicked();
    void on_m_pushButtonTemplateButtonEnable_clicked();
    void on_m_pushButtonTemplateButtonDisable_clicked();
    void on_m_checkBoxTemplateButtonAdmin_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // --- certificates ---
    // data folder/<prefix><name part>.pdf, the name part made safe as a file name.
    QString CertificatePath(const QString &prefix, const QString &namePart) const;
    // Writes one document with a generator of its own; a failure names the file.
    bool WriteCertificate(const QString &path, const std::function<bool(CPdf *)> &write);
    const loggerStruct *CurrentCertificateLogger() const;
    // The report of every open logger (its last production log line given)
    // into data folder/<prefix><serial>.pdf; nothing without a current logger.
    void WriteEveryLoggerCertificate(const QString &prefix,
                                     bool (CPdf::*report)(loggerStruct *, const QString &, const QString &));
    // The statement date field as "dd/MM/yyyy".
    QString StatementDateText() const;
    // Steps of the request pump that need more than a flag test.
    void AskLoggerPassword();
    void SaveLeftLogger(const loggerStruct &record);
    void RunSaveAutomation();
    // Takes a raised automatic-saving request and saves the records that may
    // be saved; nothing while a save is running.
    void SaveAutomationStep();
    // The automatic save of one record, known as running while it runs.
    void RunSaveFileAutomation(quint64 recordId, bool wait = false);
    void SaveLeftLoggers();
    // Takes the records of a raised automatic-saving request into the pending list.
    void TakeSaveAutomationRequest();
    void RunCalibrationSequence();
    // A logout is pending and nothing that writes to a logger is running: the
    // session ends at the next pass of the pump, with no question left open.
    bool LogoutDue() const;
    void RunLogout();
    // The two halves of AddStrInAuditTrail, for a caller that must finish its
    // work before a box may open.
    bool WriteAuditLine(const QString &text) override;
    void WarnAuditLineLost(const QString &text);
    // Work of the graph part, reached from the pump while a graph exists.
    void RecalculateGraphStatistics();
    void UpdateGraphCursor();
    void CheckAnnotationEditing();
    void CopyAnnotations();
    bool AnnotationRoomLeft();
    CLoggerDriver *AnnotationKeeper();
    // Redraws the graph with the full range, the cursor where it was.
    void RedrawGraph(bool refreshSideTable);
    bool DrawGraphCursor(QPoint point);
    void InstallGraphKeys();
    // Ctrl+Tab and Ctrl+Shift+Tab anywhere on the pages: the next or the
    // previous page whose tab is shown and open.
    void InstallPageKeys();
    void StepPage(int step);
    bool GraphKeyPressed(QKeyEvent *event);
    // Record ids of the selection, in selection order.
    QList<quint64> SelectedRecordIds() const;
    // The record of that id, made current when several are selected; null when
    // it has left the list.
    loggerStruct *TakeTurn(quint64 id, int count);
    // Record under the last cursor position for that logger.
    int RecordUnderMouse(loggerStruct *logger) const;
    void SetGraphRange2Pdf(bool humidity);
    // Puts the whole recording of a logger recording in trips in place of the
    // trip shown, a range chosen on the trip kept at its readings, and selects
    // the logger itself in the tree.
    void ShowWholeRecording(loggerStruct *logger);
    bool ReloadForReassessment(loggerStruct *logger, bool whole);
    // The Reassessment switch's work as it now stands: on, each selected
    // document is read again whole from its file; off, the current one is read
    // again cut to its range.
    void ReadAgainForReassessment();
    // "Save and Update Data" for the loggers of ids from the i-th on; failed:
    // one before them failed.
    void UpdateDataFrom(const QList<quint64> &ids, int i, bool failed);
    // The record of that id made current again; null when it has left the list.
    loggerStruct *TurnAgain(quint64 id);
    void UpdateDataOf(quint64 id, const std::function<void(bool)> &then);
    // Writes a data file (never onto a logger volume) with its audit line and
    // status message, beside the window: the bytes, the record's identity and
    // the path are taken now, the check of a file of that name and the write
    // run beside, and the outcome is said after them, then given to then (on
    // the window's thread). False, after telling the user, when it was refused
    // before anything was queued.
    bool WriteDataFileBeside(const std::shared_ptr<CLoggerDriver> &driver, const QString &path,
                             bool replaceAsked = false, std::function<void(bool)> then = nullptr);
    // The one guard of every file this window names after a document or a
    // logger, in a folder the user chose or a settings folder gave: false when
    // the logged-in user lacks the action's right (none for a run whose start
    // asked it), when path lies on a logger volume, when it reaches the users
    // folder, or when a link stands at its name. With warn, a box
    // tells the user which rule refused; error, when given, takes the text.
    bool MayWriteTo(const QString &path, std::optional<WindowRules::Right> right, bool warn,
                    QString *error = nullptr);
    QString FileSaveRefusal(const QString &path) override;
    // A folder field of a tab that receives files: false, after saying so and
    // showing the folder kept, when the folder leads into the users folder.
    bool OutputFolderAllowed(const QString &folder);
    // The Save action's work: the file is written beside the window, and its
    // outcome given to then once it is known (false at once when nothing is
    // written).
    void SaveCurrentLogger(std::function<void(bool)> then = nullptr);
    // Clears the graph widget of the current builder, takes its cursor away and
    // deletes it.
    void DiscardPlot();
    // The one-time time-zone reminder of the 1 s timer.
    void RemindTimeZone();
    // Hands firmware replies and downloads to the firmware code (1 s timer).
    void HandOverFirmware();
    bool RunFirmwareUpdate(quint64 recordId, const QString &file, const loggerFirmwareRow *fileFor,
                           QString *failure) override;

    // Construction slices.
    void TrimFormToEdition();
    void FitPagesToWindow();
    // Gives the window its opening size inside the available area of its screen.
    void PlaceInScreen();
    void ApplyLanguageLayout();
    void ConnectDownloads();
    void SetUpHomePage();
    bool LocalHomeUrl(QUrl *address);
    void SetUpHomeOffline(QWebEnginePage *page, const QUrl &url);
    void RestoreDefaults();
    // False when the store was not written (the window shows why).
    bool SaveSettings();
    // After the preferences dialog, whose changes are made in place: they
    // stand only for the user who opened it, and the users folder only for
    // an administrator; otherwise the record goes back to before.
    void CheckPreferencesRight(const settingStruct &before, const QString &openedBy);
    // Saves the record at that index as the automatic-saving settings ask.
    // wait: the caller waits for the data file to be written.
    virtual void SaveFileAutomation(int index, bool wait);
    // Documents: the command-line file once it may open, a file's status-bar
    // line, a new document, the outcome of a save or export, the text export
    // of the selection, the report of one record, and the batch export.
    void TryOpenArg();
    QString NotOpened(const QString &path, const QString &reason) const;
    void NewDocument(quint16 type, const QString &model, bool copyHeader, bool maximumDuration);
    void NewDocumentOf(const QAction *action);
    // A failure names the writer's reason when it gave one, else the home path;
    // in a box, or in *error when the caller gives one. A file written is said
    // in the status bar, followed by note.
    void ReportSaveOutcome(bool saved, const QString &path, const QString &reason = QString(),
                           QString *error = nullptr, const QString &note = QString());
    // SavePdf's work, of the current record (when onlyRecord is not 0, only
    // when it is that record) with the loggers selected beside it, or of that
    // record alone: true when the report was written; a failure is said in a
    // box, or only in *error when the caller gives one.
    bool SaveReport(const QString &path, quint64 onlyRecord, bool alone, std::optional<WindowRules::Right> right,
                    QString *error);
    // A copy of the application object's records, selection and settings for
    // work beside the window (CMainApp::detachedCopy).
    std::shared_ptr<CMainApp> BesideCopy() const;
    // The text or CSV export of selection (indexes of the list), and the
    // report of one record, written beside the window; the outcome is said
    // and audited once the file is stored.
    void WriteTextBeside(const QString &title, const QString &path, const QList<int> &selection);
    void WriteReportBeside(const QString &title, quint64 recordId, const QString &path, bool openAfter);
    // The tab into the record about to be saved; false (said in the status
    // bar) when the tab shows another record.
    bool TabIntoSaved(loggerStruct *logger);
    void SaveTextExport(const QString &extension, const QAction *action);
    void ExportBatch(int kind, const QAction *action);
    // Backup (restore false) or Restore of the users folder with folder, run
    // beside the window on a detached copy of the user administration; the
    // line and the box follow its end.
    void UsersFolderBeside(bool restore, const QString &folder, const QString &line);
    void WarnTemplateMismatch(int loggerCode, int fileCode);
    // Copies a template or profile the driver has taken into the record.
    void TakeTemplate(CLoggerDriver *driver, loggerStruct *logger);
    // An address on the maker's site (home page, help documents).
    QUrl MakerUrl(const QString &path) const;
    void ApplyRightsStates();
    void ApplyProductionStates();
    void ApplyCalibrationStates();
    void ApplyStartStopPicture();
    // Template panel: button k (1 to 30) pressed; the panel's widgets of index 0 to 29.
    void TemplateButtonPressed(int k);
    // Production and every template button off (the logout leaves nothing armed).
    void DisarmProduction();
    QPushButton *TemplateButtonWidget(int index) const;
    QLabel *TemplateLabelWidget(int index) const;
    // The administrator password of the panel, checked against the stored hash.
    bool AskTemplatePassword();

    // What the tree shows of one record.
    using TreeChannel = loggerTreeChannel;
    struct TreeEntry {
        QString model;
        QString serial;
        bool hasRecords = false;
        bool picture = true;
        quint16 alarmWord = 0;
        QList<TreeChannel> channels;
    };
    TreeEntry DescribeLogger(const loggerStruct &logger) const;
    static bool IsQ5Document(const loggerStruct &logger);

    // The current record, or null.
    loggerStruct *CurrentLogger() const;
    // The current record while the configuration tab shows it, or null: a
    // logger made current by the tick or an open is not yet on the tab, and
    // the tab's edits are not its own.
    loggerStruct *TabLogger() const;
    // Configuration tab helpers: channel 0 internal temperature, 1 internal
    // humidity, 2 external temperature; level 0 HH, 1 H, 2 L, 3 LL.
    void PopulateLogger();
    void AlarmSliderMoved(int channel, int level, int value);
    void AlarmSpinEdited(int channel, int level);
    void AlarmBoxClicked(int channel, int level);
    void StartModeClicked(QCheckBox *box, int bit);
    void StopModeClicked(QCheckBox *box, QCheckBox *other);
    bool m_intervalEdited = false;
    // The logger-side template of a configuration, held in memory while the run
    // needs it and after a run that keeps it (the production test compares the
    // logger's PDF with it after configuring).
public:
    QByteArray LoggerTemplate() const override { return m_loggerTemplate; }
private:
    QByteArray m_loggerTemplate;
    // The record whose configuration ended in success: its progress display
    // turns green when the hold runs out (0: no completed run waits).
    quint64 m_progressRecord = 0;
    // The reason of the last failure (status bar, left of the progress bar).
    QLabel *m_labelFailure = nullptr;
    // The completed run's audit line could not be written: the green prompt says so.
    bool m_progressNotAudited = false;
    // The logger the green disconnect prompt names and the prompt's text: the
    // prompt leaves the bar when that logger leaves the list.
    quint64 m_readyPromptRecord = 0;
    QString m_readyPromptText;
    // The record whose live readings the status panel shows (0: none).
    quint64 m_liveReadingRecord = 0;
    void DropPromptOfGoneLogger();
    // What the progress bar adds to a run's outcome when its audit line is lost.
    static QString NotAuditedNote();
    // Shows how the configuration run of the record recordId ended: green on
    // success (after the progress hold when holdReady), red with the reason
    // otherwise; audited false: its audit line was lost.
    void FinishConfigure(quint64 recordId, const QString &serial, const QString &failure, bool audited, bool holdReady);
    // Is the mouse pointer over the graph tab's page?
    bool PointerOverGraph() const;

    QString m_arg;
    bool m_argPending = false;
    bool m_pumpRunning = false;
    quint64 m_savingRecord = 0;  // the record whose automatic save is running
    QList<quint64> m_savingBeside;  // the records whose automatic save writes beside the window
    // The unit the open records hold their values in (1 Celsius, 0 Fahrenheit),
    // -1 until the request pump's first pass.
    int m_decodedUnit = -1;
    bool m_timer1sRunning = false;
    int m_startupResizes = 2;
    // The Data tab's refresh memory: logger and record count of the last rebuild.
    int m_tableRefreshLogger = -1;
    int m_tableRefreshCount = -1;
    // What the hidden Data page was built from has changed: the page is built
    // anew once it is shown (its refresh memory is cleared), and the build it
    // holds goes meanwhile, a slice at a time.
    void DropHiddenTable();

    // --- user administration: login, the User / Admin tab, the audit view ---
public:
    void UpdateUserAdminAudit(const QDate &date);
    // Shows the entry just written below the day in the view when the view
    // holds today's file as it was up to that entry; else reads today again.
    void ShowAuditEntry(const QString &entry);
    void ScrollAuditToEnd();
    // Writes the tab's fields back into the selected user; false when nothing
    // was saved.
    bool PopulateSelectedUA();

public slots:
    void on_m_listWidgetUserAdminList_itemSelectionChanged();
    void on_m_listWidgetUserAdminList_doubleClicked(const QModelIndex &index);
    void on_m_lineEditUserAdminUserName_editingFinished();
    void on_m_lineEditUserAdminFirstName_editingFinished();
    void on_m_lineEditUserAdminLastName_editingFinished();
    void on_m_lineEditUserAdminPassword_editingFinished();
    void on_m_lineEditUserAdminPassword_textChanged(const QString &text);
    void on_m_lineEditUserAdminPassword2_editingFinished();
    void on_m_comboBoxUserAdminEmployeeNb_currentIndexChanged();
    void on_m_dateTimeEditUserAdminPassExp_dateTimeChanged(const QDateTime &dateTime);
    void on_m_dateTimeEditUserAdminPassExp_editingFinished();
    void on_m_spinBoxUserAdminPassDuration_valueChanged(int days);
    void on_m_spinBoxUserAdminPassDuration_editingFinished();
    void on_m_checkBoxUserAdminAccessAdmin_clicked(bool checked);
    void on_m_checkBoxUserAdminAccessViewer_clicked(bool checked);
    void on_m_checkBoxUserAdminAccessDownload_clicked(bool checked);
    void on_m_checkBoxUserAdminAccessConfigure_clicked(bool checked);
    void on_m_radioButtonUserAdminActiveYes_clicked();
    void on_m_radioButtonUserAdminActiveNo_clicked();
    void on_m_radioButtonUserAdminUnlockUser_clicked();
    void on_m_radioButtonUserAdminUnlockAdmin_clicked();
    void on_m_pushButtonUserAdminNew_clicked();
    void on_m_pushButtonUserAdminRemove_clicked();
    void on_m_lineEditUserAdminTimeOut_editingFinished();
    void on_m_dateEditUserAdminDate_dateTimeChanged(const QDateTime &dateTime);
    void on_m_pushButtonUserAdminAddAuditMessage_clicked();
    void on_m_plainTextEditUserAdminMessage_textChanged();

private:
    // The login's steps: the password change of an expired or missing
    // password, and what an accepted login sets up.
    // The change's trail line is kept on this computer, under the user logging
    // in, in *pending from before the users file is replaced until the
    // login writes it.
    bool ChangeLoginPassword(int index, std::shared_ptr<UnfinishedWrite> *pending);
    void AcceptLogin(int index, bool passwordChanged, const std::shared_ptr<UnfinishedWrite> &pending = nullptr);
    // False, after telling the user, when the logged-in user is no administrator.
    bool CheckUserAdminRight();
    // The selected row when it is a user (not a removed one), else -1.
    int SelectedUserRow() const;
    // The tab's list and fields from the users as read now, with the user of
    // this name selected when there is one.
    void ShowUsersAgain(const QString &name);
    // Empties the tab's list and fields (the logout).
    void ClearUserAdminTab();
    // The tab follows a users file another window or computer changed, unless
    // one of its fields is being edited.
    void FollowUsersFile();
    // Saves the tab's fields into the selected user with change applied on
    // top; a refusal is shown and the tab shows the stored record again. A
    // saved change writes lines (when given) into the trail.
    bool WriteBackUA(const std::function<void(struct userStruct &)> &change, const QStringList &lines = {});
    // Runs change, a change of the users file, and writes lines into the
    // trail, in their order, when it says the change was saved; they are kept
    // on this computer from before the file is replaced until they are in the
    // trail.
    bool ChangeUsersWithLines(const QStringList &lines, const std::function<bool()> &change);
    void AccessBoxClicked(class QCheckBox *box, bool checked, const QString &level);
    void ActiveClicked(bool yes);
    void TakeAccountExpiry(const QDateTime &dateTime);
    void TakePasswordDays(int days);
    void CommitUserAdminPassword();
    void CommitUserAdminName(QString userStruct::*field, const QString &typed, const QString &what);

    // --- calibration dates, calibration files, merge page and debug page
    // (mainwindow_caldates.cpp, mainwindow_debug.cpp) ---
public:
    // Asks for the current logger's calibration file "<id>.ini"; false, with the
    // reason in the status bar, when there is no current logger or id is no
    // valid id.
    bool RequestCalibrationFile(const QString &id);
    void CalCertRecordEnded(const QString &serialNumber, const QString &failure) override;
    void CalDatesNotSent(const QString &serialNumber, const QString &reason) override;
    // Sets the configuration tab's serial-number field.
    void UpdateSerialNumberControl(const QString &serial);
    // The record the date update was pressed for; its automatic request and
    // the configuration on its answer belong to it alone.
    quint64 m_calDatesRecord = 0;
    QList<QString> m_calMergeTempFiles;
    QList<QString> m_calMergeHumFiles;
    QList<QString> m_calMergeResults;
    QString m_calMergeRefTemp;
    QString m_calMergeRefHum;
    QList<bool> m_calMergeOk;

public slots:
    void on_m_pushButtonCalDateUpdate_clicked();
    void on_m_pushButtonCalMerge_clicked();
    void on_m_tabWidgetCalibration_currentChanged(int index);
    void on_m_pushButtonDebugGetFromConfig_clicked();
    void on_m_pushButtonDebugCreatePDF_clicked();
    void on_m_pushButtonDebugSavePDF_clicked();
    void on_m_pushButtonDebugSyncTime_clicked();
    void on_m_pushButtonDebugShow_clicked();
    void on_m_pushButtonDebugSaveAllFiles_clicked();
    void on_m_pushButtonDebugRefreshVXL_clicked();
    void on_m_pushButtonDebugCheckUpgrade_clicked();
    void on_m_actionDebug_triggered();

private:
    // The date editor set from a "CalDate=" or "CalDue=" part; false, the
    // editor unchanged, when the part holds no valid date.
    bool TakeCertificateDate(const QString &part, const QString &prefix, class QDateEdit *editor);
    // The configuration tab's password matches the logger's; said when not.
    bool LoggerPasswordGiven(const loggerStruct &logger);
    // Asks the application whether the logger may be written; when not, the
    // status bar says why and true comes back.
    bool LoggerWriteRefused(const loggerStruct &logger);
    // The tab shows this logger with Configure open, as the family's rules (a
    // low battery, no trip left, no start condition) and the user's rights left
    // the button: a configuration the program starts by itself (after a date
    // update) goes no further than the button would.
    bool ConfigureOpenFor(const loggerStruct &logger) const;
    // Drops the automatic date request once its logger has left or is no
    // longer live.
    void DropLeftCalDatesRequest();
    void DebugShowLoggerStruct();
    // The debug page's template file: data folder + "/abcd.pdf".
    QString DebugTemplatePath();

    // --- calibration page: active adjustment, offsets, RTD and report page (mainwindow_calpage.cpp) ---
public:
    // A non-empty text becomes the last line of the calibration information
    // list; an empty text clears the list.
    void SetTextCalInfo(const QString &text);
    // value rounded to decimals places, halves away from zero.
    static double RoundDouble(double value, int decimals);
    bool IsPolyCheckActive() const;
    void ClickOnPushButtonCalRepAdj(bool checked);
    // Writes the verification report into the report folder (else the
    // calibration folder) and returns its path; empty when it was not written.
    QString ExportVerifyReportHtml();
    QString BuildVerifyReportHtml() const;
    // True when the verification list holds rows and every one passed.
    bool CalVerifyAllGreen() const;
    QList<calVerifyRowStruct> m_calVerifyRows;

public slots:
    void on_m_pushButtonCalMatch_clicked();
    void on_m_pushButtonCalOpen_clicked();
    void on_m_pushButtonCalSave_clicked();
    void on_m_pushButtonCalSet_clicked();
    void on_m_pushButtonCalClear_clicked();
    void on_m_pushButtonCalClose_clicked();
    void on_m_pushButtonCalculate_clicked();
    void on_m_pushButtonManualCal_clicked();
    void on_m_lineEditCalId_editingFinished();
    void on_m_spinBoxCalNbPoints_valueChanged(int value);
    void on_m_radioButtonCalTemp_clicked();
    void on_m_radioButtonCalHum_clicked();
    void on_m_tableWidgetCal_itemChanged(QTableWidgetItem *item);
    void on_m_checkBoxCalOffsetTempEnable_stateChanged(int state);
    void on_m_checkBoxCalOffsetHumEnable_stateChanged(int state);
    void on_m_pushButtonCalOffsetConf_clicked();
    void on_m_pushButtonCalRtdRefCalc_clicked();
    void on_m_pushButtonCalRtdCurCalc_clicked();
    void on_m_pushButtonCalRtdRefClear_clicked();
    void on_m_pushButtonCalRtdCurClear_clicked();
    void on_m_pushButtonSetAdminMode_clicked();
    void on_m_pushButtonResetAdminMode_clicked();
    void on_m_pushButtonRefresh_clicked();
    void on_m_spinBoxCalReportPolyDegree_valueChanged(int value);
    void on_m_checkBoxCalRepPolyAuto_clicked(bool checked);
    void on_m_pushButtonCalRepPolyCheck_toggled(bool checked);
    void on_m_actionSetAllCalibrationAdjust_triggered();
    void on_m_actionResetAllCalibrationAdjust_triggered();
    void on_m_actionSetAllFirstCalibration_triggered();
    void on_m_actionResetAllFirstCalibration_triggered();
    void on_m_actionSetAllAsFound_triggered();
    void on_m_actionResetAllAsFound_triggered();
    void on_m_actionSetAllAsLeft_triggered();
    void on_m_actionResetAllAsLeft_triggered();
    void on_m_tableWidgetTable_itemDoubleClicked(QTableWidgetItem *item);
    // report page
    void on_m_pushButtonCalReportLoggerPath_clicked();
    void on_m_pushButtonCalReportPdfPath_clicked();
    void on_m_pushButtonCalReportRefFile_clicked();
    void on_m_pushButtonCalReportRefFileHum_clicked();
    void on_m_lineEditCalReportLoggerPath_editingFinished();
    void on_m_lineEditCalReportPdfPath_editingFinished();
    void on_m_lineEditCalReportRefFile_editingFinished();
    void on_m_lineEditCalReportRefFileHum_editingFinished();
    void on_m_lineEditCalReportStability_editingFinished();
    void on_m_lineEditCalReportAccuracy_editingFinished();
    void on_m_lineEditCalReportStabilityHum_editingFinished();
    void on_m_lineEditCalReportAccuracyHum_editingFinished();
    void on_m_lineEditCalReportHumTMin_editingFinished();
    void on_m_lineEditCalReportHumTMax_editingFinished();
    void on_m_lineEditCalValidRangeLow_editingFinished();
    void on_m_lineEditCalValidRangeHigh_editingFinished();
    void on_m_lineEditCalReportNbPoints_editingFinished();
    void on_m_lineEditCalReportNbPointsHum_editingFinished();
    void on_m_pushButtonCalValidRangeGet_clicked();
    void on_m_pushButtonCalRepCalculate_clicked();
    void on_m_pushButtonCalRepAuto_clicked();
    void on_m_checkBoxCalReportEnable_clicked(bool checked);
    void on_m_checkBoxCalReportAutoSync_clicked(bool checked);
    void on_m_radioButtonCalReportFirstCal_clicked(bool checked);
    void on_m_radioButtonCalReportAsFound_clicked(bool checked);
    void on_m_radioButtonCalReportAsLeft_clicked(bool checked);
    void on_m_pushButtonCalRepDefault_clicked();
    void on_m_pushButtonCalRepAdj_clicked();
    void on_m_pushButtonCalRepPdf_clicked();
    void on_m_pushButtonCalRepVerify_clicked();
    void on_m_tableWidgetCalRepLoggerList_itemChanged(QTableWidgetItem *item);
    void on_m_tableWidgetCalRepLoggerList_doubleClicked(const QModelIndex &index);
    void on_m_tableWidgetCalRepLoggerListHum_itemChanged(QTableWidgetItem *item);
    void on_m_tableWidgetCalRepLoggerListHum_doubleClicked(const QModelIndex &index);
    void on_m_pushButtonCalReportRefLeft_clicked();
    void on_m_pushButtonCalReportRefRight_clicked();
    void on_m_pushButtonCalReportRefHumLeft_clicked();
    void on_m_pushButtonCalReportRefHumRight_clicked();
    void on_m_spinBoxCalReportRow_valueChanged(int value);
    void on_m_spinBoxCalReportCol_valueChanged(int value);
    void on_m_spinBoxCalReportLevel_valueChanged(int value);
    void on_m_spinBoxCalReportRefRow_valueChanged(int value);
    void on_m_spinBoxCalReportRefCol_valueChanged(int value);
    void on_m_spinBoxCalReportRefLevel_valueChanged(int value);
    void on_m_pushButtonCalGetLookupTable_clicked();
    // calibration graph (not connected to the graph's signals)
    void on_contextMenuRequestCalReport(QPoint position);
    void on_toggleLegendPolyCheck();
    void on_mouseWheelCalReport();
    void on_fitToScreenCalReport();
    void on_resetZoomPolyCheck();
    void on_mouseMoveCalReport(QMouseEvent *event);
    void on_mousePressCalReport(QMouseEvent *event);

private:
    // The RTD and mode buttons: one command to the current logger through its driver.
    void SendCalibrationCommand(const std::function<bool(CLoggerDriver *, loggerStruct *)> &send);
    // The point count, reference and logger arrays of the channel the radio buttons choose.
    int &CalChannelCount();
    double *CalChannelRefs();
    double *CalChannelLoggs();
    // A number field of the report page: its text read into target, then saved.
    static double CalReportNumber(const QLineEdit *field);
    void StoreCalReportNumber(QLineEdit *field, double *target);
    void StoreCalReportCount(QLineEdit *field, int *target);
    // A path field of the report page: its text into target, saved, window refreshed.
    void StoreCalReportPath(const QString &text, QString *target);
    void ChooseCalReportFolder(const QString &title, QString *target);
    void ChooseCalReportRefFile(const QString &filter, QString *target);

    // --- firmware update ---
public:
    bool WriteRestoredConfiguration(quint64 recordId, QString *error) override;
    QString GivenLoggerPassword() const override;
    bool LoggerPasswordPending(quint64 recordId) const override;

private:
    // Reads the configuration tab into a logger's header (a document-only
    // family: into its record); a text back refuses the write with that reason.
    QString ReadConfigurationTab(CLoggerDriver *driver, loggerStruct *record);
    // Gives the identity and password edits the fields of the current logger's
    // family: each refuses what its field's bytes do not hold.
    void InstallTextLimits();
    void LimitIdentityEdits();
    // The identity texts the tab asks for, as the configure run checks them
    // against what the logger holds afterwards.
    QList<QPair<int, QString>> AskedIdentityTexts() const;
    // The record the configuration tab was last filled from (0: none). The tab
    // speaks for that record alone: it is read back into no other.
    quint64 m_tabRecordId = 0;
    // Fills the configuration tab from the record, which the tab then shows.
    void FillConfigurationTab(loggerStruct *logger);
    // Why the tab may not be read into the record: it shows another one
    // (empty: it shows this record).
    QString TabRefusal(const loggerStruct &record) const;
    // Why the tab's buttons may not act on the record: the tab shows another
    // one (empty: it shows this record).
    QString NotShownRefusal(const loggerStruct &record) const;
    // Why the tab's durations may not be written: an edited alarm delay or
    // total longer than its header field keeps at the tab's sampling rate, or
    // an edited duration that the editor showed as too long to edit.
    QString DurationRefusal(const loggerStruct &record) const;
    // The 24 alarm delay and total editors: delays, then totals, of the
    // internal, humidity and external pages, levels HH, H, L, LL.
    QList<QDateTimeEdit *> AlarmDurationEditors() const;
    // Sizes the alarm editors' day fields for the longest the record's header
    // keeps at the tab's sampling rate.
    void FitAlarmDurations(const loggerStruct &record);
    // Reads the tab into the record (its family's header; a document-only
    // family: its image) when the tab shows that record; otherwise reads
    // nothing and returns why nothing of that record will be written.
    QString ReadTabInto(loggerStruct *record);
    // Configures the record, which the tab must still show when the run reads it.
    void ConfigureRecord(quint64 recordId, bool removeTempPdf);

    // --- production tab (mainwindow_production.cpp) ---
public:
    void SetProdInfo(const QString &text) override;
    bool CompareVersions() override;
    void SetPassword(quint64 recordId, const QString &text) override;
    void GetProdCalPos(int *row, int *column, int *level) override;
    void IncreaseProdCalPos() override;

public slots:
    void on_m_checkBoxProdStressTestEnable_clicked(bool checked);
    void on_m_checkBoxProdStopLogger_clicked(bool checked);
    void on_m_checkBoxProdSaveVxl_clicked(bool checked);
    void on_m_checkBoxProdSaveTxt_clicked(bool checked);
    void on_m_checkBoxProdSaveCsv_clicked(bool checked);
    void on_m_checkBoxProdSavePdf_clicked(bool checked);
    void on_m_checkBoxProdSaveLoggerPdf_clicked(bool checked);
    void on_m_checkBoxProdSaveJpg_clicked(bool checked);
    void on_m_checkBoxProdConfigure_clicked(bool checked);
    void on_m_checkBoxProdUpgradeFirmware_clicked(bool checked);
    void on_m_checkBoxProdSerialNumber_clicked(bool checked);
    void on_m_checkBoxProdReadSensor_clicked(bool checked);
    void on_m_checkBoxProdTurnOffLogger_clicked(bool checked);
    void on_m_checkBoxProdCheckVersion_clicked(bool checked);
    void on_m_checkBoxProdBarcodeReader_clicked(bool checked);
    void on_m_checkBoxProdCleanCalibration_clicked(bool checked);
    void on_m_checkBoxProdStatementOfAccuracy_clicked(bool checked);
    void on_m_checkBoxProdDoubleCheck_clicked(bool checked);
    void on_m_checkBoxProdGetCalibration_clicked(bool checked);
    void on_m_checkBoxProdCreateStatementOfAccuracy_clicked(bool checked);
    void on_m_checkBoxProdCheckTime_clicked(bool checked);
    void on_m_checkBoxProdCheckHistory_clicked(bool checked);
    void on_m_checkBoxProdIncDescriptionNumber_clicked(bool checked);
    void on_m_checkBoxProdCheckNbRecMin_clicked(bool checked);
    void on_m_checkBoxProdCheckNbReset_clicked(bool checked);
    void on_m_checkBoxProdCheckBattMin_clicked(bool checked);
    void on_m_checkBoxProdCalPos_clicked(bool checked);
    void on_m_checkBoxProdDescription_clicked(bool checked);
    void on_m_lineEditProdPath_editingFinished();
    void on_m_pushButtonProdPath_clicked();
    void on_m_comboBoxProdDeviceType_currentIndexChanged(int index);
    void on_m_lineEditProdSerial_editingFinished();
    void on_m_pushButtonProdGenerateSerial_clicked();
    void on_m_lineEditProdVersion_editingFinished();
    void on_m_pushButtonProdGetVersion_clicked();
    void on_m_pushButtonProdGetLatest_clicked();
    void on_m_lineEditProdNbRecMin_editingFinished();
    void on_m_pushButtonProdGetNbRec_clicked();
    void on_m_lineEditProdBatt_editingFinished();
    void on_m_pushButtonProdGetBatt_clicked();
    void on_m_lineEditNbResetMax_editingFinished();
    void on_m_lineEditProdTempMin_editingFinished();
    void on_m_lineEditProdTempMax_editingFinished();
    void on_m_lineEditProdHumMin_editingFinished();
    void on_m_lineEditProdHumMax_editingFinished();
    void on_m_lineEditProdTemplate_editingFinished();
    void on_m_pushButtonProdTemplatePath_clicked();
    void on_m_lineEditProdFirmwareFile_editingFinished();
    void on_m_pushButtonFirmwareFilePath_clicked();
    void on_m_lineEditProdDescription_editingFinished();
    void on_m_lineEditProdDescriptionNumber_editingFinished();
    void on_m_pushButtonProdGetDescriptionName_clicked();

private:
    // An option box clicked: its bit of prodStatus set to the box's state,
    // the settings saved, the tab refreshed when asked.
    void ProdOptionClicked(quint32 bit, bool checked, bool refresh);
    // A production field edited: its text into the setting, saved, the tab
    // refreshed when asked.
    void ProdFieldEdited(QString settingStruct::*field, const QString &text, bool refresh);
    // A path chosen in a dialog into the setting, saved, the tab refreshed;
    // an empty one (cancelled) changes nothing.
    void ProdPathChosen(QString settingStruct::*field, const QString &chosen);
    // A production firmware file typed or chosen: kept with the firmware line
    // it is for, and saved.
    void ProdFirmwareFileChosen(const QString &path);
    // Whether the logged-in user may change the production's template or
    // firmware file; refused, the field (when given) shows current again.
    bool ProdFileChangeAllowed(QLineEdit *field, const QString &current);
};
