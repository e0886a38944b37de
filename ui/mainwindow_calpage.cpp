// Main window: the calibration page (active adjustment, offsets, RTD probe and
// logger modes) and its report page (criteria, paths, graph, verification report).
#include "ui/mainwindow.h"
#include "ui_mainwindow.h"

#include "app/calibrationlayout.h"
#include "app/cfile.h"
#include "app/cmainapp.h"
#include "platform/clock.h"
#include "platform/prompter.h"
#include "platform/savedfile.h"
#include "shared/apphelpers.h"
#include "views/cplot.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSaveFile>
#include <QTableWidgetItem>

#include <cmath>

namespace {

// Turns the edits and clicks of the calibration and report widgets into changes of the one
// settingStruct that the main application object holds, which are then mostly saved through
// SaveSettings. Adjustment points pass through three accessors that pick the temperature or
// humidity arrays by the same radio button. Get, set and clear are handed to CalGet, CalSet and
// CalClr, while direct logger commands share one sender that checks the logger before the driver
// is called. Report paths and criteria go through small store helpers, and the verification report
// is rendered from the rows held in the window and written as an HTML file.
const QString AppName = QStringLiteral("VexloManager");

}  // namespace

// --- active adjustment ---

void MainWindow::SetTextCalInfo(const QString &text)
{
    // An empty text is the request to clear the list, so a blank row cannot be added through this
    // method.
    if (text.isEmpty())
        ui->m_listWidgetCalInfo->clear();
    else
        ui->m_listWidgetCalInfo->addItem(text);
}

// Rounds half away from zero: the value is scaled, moved by 0.5 in the direction of its sign and
// cut to an integer. For -1.25 and one decimal, -12.5 becomes -13.0, then -13, and the result is
// -1.3. Without the sign test negative values would be moved the wrong way. The scaled value has
// to fit a qint32, which with two decimals means an absolute value below about 21 million.
double MainWindow::RoundDouble(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    return double(qint32(scaled + (scaled < 0 ? -0.5 : 0.5))) / scale;
}

// Slots named in the on_object_signal form are connected by Qt through that name when the form is
// set up. Renaming the widget or the slot alone still compiles but drops the connection.
void MainWindow::on_m_pushButtonCalMatch_clicked() { CalGet(); }

void MainWindow::on_m_pushButtonCalSet_clicked()
{
    // Checked before the call, not after it: CalSet unchecks the button when the write is refused
    // with a reason, and checking it afterwards would mark a refused calibration as set.
    ui->m_pushButtonCalSet->setChecked(true);
    CalSet();
}

void MainWindow::on_m_pushButtonCalClear_clicked() { CalClr(); }
void MainWindow::on_m_pushButtonCalGetSetConf_clicked()
{
    // The sequence is for the logger the window shows at the click: one made
    // current before the window shows it gets no calibration and no
    // configuration.
    const loggerStruct *logger = CurrentLogger();
    if (logger) {
        // A refusal returns before either sequence member is touched, so a sequence begun earlier
        // keeps its logger and its state.
        if (const QString refused = NotShownRefusal(*logger); !refused.isEmpty()) {
            ShowFailure(refused);
            return;
        }
    }
    // The sequence is tied to the logger by its record id, not by the pointer, which is only good
    // for this call. The id is stored before the state that starts the sequence.
    m_calSequenceRecord = logger ? logger->recordId : 0;
    m_calSequenceState = 10;
}
void MainWindow::on_m_pushButtonCalClose_clicked() {}

void MainWindow::on_m_pushButtonCalOpen_clicked()
{
    // Unchecked before the dialog opens, so the button no longer claims a set calibration even
    // when the dialog is cancelled or the file cannot be read.
    ui->m_pushButtonCalSet->setChecked(false);
    settingStruct &s = m_mainApp->m_settings;
    const QString path = Prompter::Instance().OpenFileName(
        this, tr("%1 Calibration Files Open").arg(AppName), s.CalHomePath, QStringLiteral("*.ini"));
    if (path.isEmpty())
        return;
    // A file that cannot be read leaves the calibration, and where it came from,
    // as they were; one that can is read in the layout of the logger it is
    // opened for.
    const loggerStruct *logger = CurrentLogger();
    // Without a current logger the model name passed is empty. The layout matters later:
    // SetCalibration refuses the write when CalibrationLayout::Fits finds that the settings do not
    // suit the model of the logger then current.
    if (!CalibrationLayout::LoadFor(m_mainApp->m_file, logger ? logger->modelName : QString(), path, &s)) {
        ShowMessage(tr("Calibration file not read: %1").arg(m_mainApp->m_file->LastError()), 10);
        return;
    }
    // Keeps the bare file name as the source text: "/cal/AB12.ini" becomes "AB12". A path without
    // a slash also works, because lastIndexOf then gives -1 and mid starts at 0.
    m_calSourceText = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).remove(QStringLiteral(".ini"));
}

void MainWindow::on_m_pushButtonCalSave_clicked()
{
    ui->m_pushButtonCalSet->setChecked(false);
    settingStruct &s = m_mainApp->m_settings;
    // The dates are taken from the fields at this moment, as SetCalibration does too, so what is
    // saved matches what the window shows. They stay in the settings even if the write is then
    // refused.
    s.calDate = ui->m_dateEditCalDate->date();
    s.calDue = ui->m_dateEditCalDue->date();
    s.CalHomePath = ui->m_lineEditCalReportPdfPath->text();
    // The target path is worked out ahead of the save so that permission is asked before anything
    // is written. An empty path skips the question and goes on to SaveAsRead, whose failure is
    // then reported below.
    if (const QString file = CFile::CalFilePath(s, true); !file.isEmpty() && !MayWriteTo(file, std::nullopt, true))
        return;
    QString path;
    const bool saved = CalibrationLayout::SaveAsRead(m_mainApp->m_file, &s, true, &path);
    // Without a folder no file was tried.
    if (!path.isEmpty())
        m_mainApp->AuditFileWrite(path, saved);
    if (!saved)
        ShowMessage(tr("Calibration file not saved: %1").arg(m_mainApp->m_file->LastError()), 10);
}
void MainWindow::on_m_pushButtonCalculate_clicked() {}
void MainWindow::on_m_pushButtonManualCal_clicked() {}

void MainWindow::on_m_lineEditCalId_editingFinished()
{
    // This is the id that SetCalibration compares, ignoring case, with the logger's own one.
    // Editing it can therefore decide whether a later write is accepted or refused.
    m_mainApp->m_settings.sensorId = ui->m_lineEditCalId->text();
    SaveSettings();
}

// Returns a reference into the settings, so assigning to the result changes the stored count. This
// accessor and the two below test the same radio button, which keeps the count and both arrays on
// one channel; a change to the test must be made in all three.
int &MainWindow::CalChannelCount()
{
    settingStruct &s = m_mainApp->m_settings;
    return ui->m_radioButtonCalTemp->isChecked() ? s.calNbPoint : s.calNbPointHum;
}

// Points at the first element of an array in the settings. Callers check the index themselves
// against the 32 points the arrays hold.
double *MainWindow::CalChannelRefs()
{
    settingStruct &s = m_mainApp->m_settings;
    return ui->m_radioButtonCalTemp->isChecked() ? s.calRef : s.calRefHum;
}

double *MainWindow::CalChannelLoggs()
{
    settingStruct &s = m_mainApp->m_settings;
    return ui->m_radioButtonCalTemp->isChecked() ? s.calLogg : s.calLoggHum;
}

void MainWindow::on_m_spinBoxCalNbPoints_valueChanged(int value)
{
    // A fit needs three points: one or two are taken as three.
    const int count = (value >= 1 && value <= 3) ? 3 : value;
    // Bound as a reference because the old count is needed for the comparison and the new one is
    // written to the same place afterwards.
    int &stored = CalChannelCount();
    // Only growth resets a point, and it is the new last one: going from 4 to 5 zeroes index 4 in
    // both arrays, so no value left from an earlier, longer calibration reappears. Lowering the
    // count leaves the arrays untouched. The upper bound of 32 keeps the index inside them.
    if (count > stored && count >= 1 && count <= 32) {
        CalChannelRefs()[count - 1] = 0.0;
        CalChannelLoggs()[count - 1] = 0.0;
    }
    stored = count;
    SaveSettings();
}

void MainWindow::on_m_radioButtonCalTemp_clicked() {}
void MainWindow::on_m_radioButtonCalHum_clicked() {}

void MainWindow::on_m_tableWidgetCal_itemChanged(QTableWidgetItem *item)
{
    // Qt gives -1 for an item that is not in the table, which the test below turns away together
    // with rows past the arrays.
    const int row = ui->m_tableWidgetCal->row(item);
    // The arrays hold 32 points; a row beyond them has nowhere to go.
    if (row < 0 || row >= 32)
        return;
    // Text that is no number is stored as 0.0. Column 0 holds the reference values and any other
    // column the logger's. Qt emits itemChanged for changes made by code as well as by typing, so
    // filling the table also ends up here.
    const double value = item->data(Qt::DisplayRole).toString().toDouble();
    (ui->m_tableWidgetCal->column(item) == 0 ? CalChannelRefs() : CalChannelLoggs())[row] = value;
    SaveSettings();
}

// --- offsets, RTD probe and logger modes ---

void MainWindow::on_m_checkBoxCalOffsetTempEnable_stateChanged(int) {}
void MainWindow::on_m_checkBoxCalOffsetHumEnable_stateChanged(int) {}
void MainWindow::on_m_pushButtonCalOffsetConf_clicked() {}

// The one way from the buttons of this page to a direct driver command. The checks run from the
// cheapest to the most specific: a logger with a driver, the logger the window shows, then no
// other run writing. The callbacks can use both pointers unchecked because nothing is sent until
// all three have passed.
void MainWindow::SendCalibrationCommand(const std::function<bool(CLoggerDriver *, loggerStruct *)> &send)
{
    loggerStruct *logger = CurrentLogger();
    if (!logger || !logger->m_driver)
        return;
    // The command goes to the logger the window shows, never to one made
    // current before the window shows it.
    if (const QString refused = NotShownRefusal(*logger); !refused.isEmpty()) {
        ShowFailure(refused);
        return;
    }
    // Nor while a configuration or a firmware update writes a logger: the
    // line would go into the command file the run is writing.
    if (const QString busy = m_mainApp->LoggerBusyRefusal(); !busy.isEmpty()) {
        ShowMessage(busy, 10);
        return;
    }
    send(logger->m_driver.get(), logger);
}

void MainWindow::on_m_pushButtonCalRtdRefCalc_clicked()
{
    // The Ref and Cur buttons share one driver call and differ only in the flag, true for Ref and
    // false for Cur. The two clear buttons follow the same convention.
    SendCalibrationCommand([](CLoggerDriver *d, loggerStruct *l) { return d->SendRtdCalLogger(l, true); });
}

void MainWindow::on_m_pushButtonCalRtdCurCalc_clicked()
{
    SendCalibrationCommand([](CLoggerDriver *d, loggerStruct *l) { return d->SendRtdCalLogger(l, false); });
}

void MainWindow::on_m_pushButtonCalRtdRefClear_clicked()
{
    SendCalibrationCommand([](CLoggerDriver *d, loggerStruct *l) { return d->SendResetRtdRefCur(l, true); });
}

void MainWindow::on_m_pushButtonCalRtdCurClear_clicked()
{
    SendCalibrationCommand([](CLoggerDriver *d, loggerStruct *l) { return d->SendResetRtdRefCur(l, false); });
}

void MainWindow::on_m_pushButtonSetAdminMode_clicked()
{
    // The set and reset buttons likewise use one driver call, with true to set the mode and false
    // to reset it.
    SendCalibrationCommand([](CLoggerDriver *d, loggerStruct *l) { return d->SendAdminModeLogger(l, true); });
}

void MainWindow::on_m_pushButtonResetAdminMode_clicked()
{
    SendCalibrationCommand([](CLoggerDriver *d, loggerStruct *l) { return d->SendAdminModeLogger(l, false); });
}

void MainWindow::on_m_pushButtonRefresh_clicked()
{
    SendCalibrationCommand([](CLoggerDriver *d, loggerStruct *l) { return d->SendRefreshLogger(l); });
}

void MainWindow::on_m_spinBoxCalReportPolyDegree_valueChanged(int value)
{
    // The refresh shows the stored degree; a value it had to clamp into the
    // box's range is not the user's choice.
    if (m_updatingControls)
        return;
    // Reached only for a change made outside a refresh, so saving here cannot replace the stored
    // degree with a clamped one.
    m_mainApp->m_settings.calRepPolyDegree = value;
    SaveSettings();
}

// Needs no m_updatingControls test: Qt emits clicked for a user's click but not for setChecked, so
// a refresh that sets the box does not come through here.
void MainWindow::on_m_checkBoxCalRepPolyAuto_clicked(bool checked)
{
    m_mainApp->m_settings.calRepPolyAuto = checked;
    SaveSettings();
}

void MainWindow::on_m_pushButtonCalRepPolyCheck_toggled(bool) {}
void MainWindow::on_m_actionSetAllCalibrationAdjust_triggered() {}
void MainWindow::on_m_actionResetAllCalibrationAdjust_triggered() {}
void MainWindow::on_m_actionSetAllFirstCalibration_triggered() {}
void MainWindow::on_m_actionResetAllFirstCalibration_triggered() {}
void MainWindow::on_m_actionSetAllAsFound_triggered() {}
void MainWindow::on_m_actionResetAllAsFound_triggered() {}
void MainWindow::on_m_actionSetAllAsLeft_triggered() {}
void MainWindow::on_m_actionResetAllAsLeft_triggered() {}
void MainWindow::on_m_tableWidgetTable_itemDoubleClicked(QTableWidgetItem *) {}

// --- report page: paths ---

void MainWindow::StoreCalReportPath(const QString &text, QString *target)
{
    *target = text;
    // The target has to be a member of the application's settings, as it is for the callers here,
    // because the save takes no argument and would not cover any other string.
    SaveSettings();
    UpdateControls();
}

void MainWindow::ChooseCalReportFolder(const QString &title, QString *target)
{
    // The stored folder is also where the dialog starts. A cancelled dialog gives an empty string
    // and leaves the target alone, and a chosen folder must pass OutputFolderAllowed before it
    // replaces the old one.
    const QString folder = Prompter::Instance().ExistingDirectory(this, title, *target);
    if (!folder.isEmpty() && OutputFolderAllowed(folder))
        StoreCalReportPath(folder, target);
}

void MainWindow::ChooseCalReportRefFile(const QString &filter, QString *target)
{
    // A reference file is only read, so unlike the folder choice above there is no check of an
    // output folder. Cancelling keeps the stored path.
    const QString path = Prompter::Instance().OpenFileName(
        this, tr("%1 Reference Calibration File Open").arg(AppName), *target, filter);
    if (!path.isEmpty())
        StoreCalReportPath(path, target);
}

void MainWindow::on_m_pushButtonCalReportLoggerPath_clicked()
{
    ChooseCalReportFolder(tr("%1 Logger Calibration Path").arg(AppName), &m_mainApp->m_settings.calRepLoggerPath);
}

void MainWindow::on_m_pushButtonCalReportPdfPath_clicked()
{
    ChooseCalReportFolder(tr("%1 Calibration Report Pdf Path").arg(AppName), &m_mainApp->m_settings.calRepPdfPath);
}

void MainWindow::on_m_pushButtonCalReportRefFile_clicked()
{
    ChooseCalReportRefFile(QStringLiteral("*%1;;*.txt").arg(QStringLiteral(".txt")), &m_mainApp->m_settings.calRepRefFile);
}

void MainWindow::on_m_pushButtonCalReportRefFileHum_clicked()
{
    ChooseCalReportRefFile(QStringLiteral("*") + QStringLiteral(".txt"), &m_mainApp->m_settings.calRepRefFileHum);
}

void MainWindow::on_m_lineEditCalReportLoggerPath_editingFinished()
{
    StoreCalReportPath(ui->m_lineEditCalReportLoggerPath->text(), &m_mainApp->m_settings.calRepLoggerPath);
}

void MainWindow::on_m_lineEditCalReportPdfPath_editingFinished()
{
    // A folder that is not allowed returns before the store, so calRepPdfPath keeps its earlier
    // value.
    if (!OutputFolderAllowed(ui->m_lineEditCalReportPdfPath->text()))
        return;
    StoreCalReportPath(ui->m_lineEditCalReportPdfPath->text(), &m_mainApp->m_settings.calRepPdfPath);
}

void MainWindow::on_m_lineEditCalReportRefFile_editingFinished()
{
    StoreCalReportPath(ui->m_lineEditCalReportRefFile->text(), &m_mainApp->m_settings.calRepRefFile);
}

void MainWindow::on_m_lineEditCalReportRefFileHum_editingFinished()
{
    StoreCalReportPath(ui->m_lineEditCalReportRefFileHum->text(), &m_mainApp->m_settings.calRepRefFileHum);
}

// --- report page: criteria ---

// A criterion typed with the point or the decimal comma; anything that is no
// number counts as 0.
double MainWindow::CalReportNumber(const QLineEdit *field)
{
    // Required by ReadDecimal but not looked at: the returned number alone is used.
    bool ok = false;
    return AppHelpers::ReadDecimal(field->text(), &ok);
}

// The field keeps the text as typed; the next refresh shows the stored value.
void MainWindow::StoreCalReportNumber(QLineEdit *field, double *target)
{
    // Signals raised while the window fills its own fields are ignored; otherwise the displayed,
    // possibly shortened text would be written back over the stored value.
    if (m_updatingControls)
        return;
    *target = CalReportNumber(field);
    SaveSettings();
}

void MainWindow::StoreCalReportCount(QLineEdit *field, int *target)
{
    // Same guard as for the decimal criteria. The text must be a whole decimal number: "12" is
    // stored as 12, while "3.5" or an empty field gives 0.
    if (m_updatingControls)
        return;
    *target = field->text().toInt(nullptr, 10);
    SaveSettings();
}

void MainWindow::on_m_lineEditCalReportStability_editingFinished()
{
    // The slots from here on only pair a field with its settings member. The refresh guard, the
    // conversion and the save all lie in the store helpers, so a new criterion needs no more than
    // such a pair, with the helper chosen by the member's type, double or int.
    StoreCalReportNumber(ui->m_lineEditCalReportStability, &m_mainApp->m_settings.calRepStability);
}

void MainWindow::on_m_lineEditCalReportAccuracy_editingFinished()
{
    StoreCalReportNumber(ui->m_lineEditCalReportAccuracy, &m_mainApp->m_settings.calRepAccuracy);
}

void MainWindow::on_m_lineEditCalReportStabilityHum_editingFinished()
{
    StoreCalReportNumber(ui->m_lineEditCalReportStabilityHum, &m_mainApp->m_settings.calRepStabilityHum);
}

void MainWindow::on_m_lineEditCalReportAccuracyHum_editingFinished()
{
    StoreCalReportNumber(ui->m_lineEditCalReportAccuracyHum, &m_mainApp->m_settings.calRepAccuracyHum);
}

void MainWindow::on_m_lineEditCalReportHumTMin_editingFinished()
{
    StoreCalReportNumber(ui->m_lineEditCalReportHumTMin, &m_mainApp->m_settings.calHumTmin);
}

void MainWindow::on_m_lineEditCalReportHumTMax_editingFinished()
{
    StoreCalReportNumber(ui->m_lineEditCalReportHumTMax, &m_mainApp->m_settings.calHumTmax);
}

void MainWindow::on_m_lineEditCalValidRangeLow_editingFinished()
{
    StoreCalReportNumber(ui->m_lineEditCalValidRangeLow, &m_mainApp->m_settings.calValidRangeLow);
}

void MainWindow::on_m_lineEditCalValidRangeHigh_editingFinished()
{
    StoreCalReportNumber(ui->m_lineEditCalValidRangeHigh, &m_mainApp->m_settings.calValidRangeHigh);
}

void MainWindow::on_m_lineEditCalReportNbPoints_editingFinished()
{
    StoreCalReportCount(ui->m_lineEditCalReportNbPoints, &m_mainApp->m_settings.calRepNbPoints);
}

void MainWindow::on_m_lineEditCalReportNbPointsHum_editingFinished()
{
    StoreCalReportCount(ui->m_lineEditCalReportNbPointsHum, &m_mainApp->m_settings.calRepNbPointsHum);
}

void MainWindow::on_m_pushButtonCalValidRangeGet_clicked()
{
    const loggerStruct *logger = CurrentLogger();
    if (!logger)
        return;
    settingStruct &s = m_mainApp->m_settings;
    // The settings take the range unrounded, while the fields show one decimal: -40.26 is stored
    // as it is and displayed as -40.3.
    s.calValidRangeLow = double(logger->rangeLow1);
    s.calValidRangeHigh = double(logger->rangeHigh1);
    ui->m_lineEditCalValidRangeLow->setText(QString::number(s.calValidRangeLow, 'f', 1));
    ui->m_lineEditCalValidRangeHigh->setText(QString::number(s.calValidRangeHigh, 'f', 1));
    // Saved explicitly, because setText does not emit editingFinished and so the slots of the two
    // fields do not run.
    SaveSettings();
}

void MainWindow::on_m_pushButtonCalRepCalculate_clicked()
{
    if (!CurrentLogger())
        return;
    settingStruct &s = m_mainApp->m_settings;
    // The fields are read again instead of relying on their editingFinished slots, so the settings
    // agree with what is shown before the plot is refreshed. The humidity criteria are not read
    // here.
    s.calRepStability = CalReportNumber(ui->m_lineEditCalReportStability);
    s.calRepNbPoints = ui->m_lineEditCalReportNbPoints->text().toInt(nullptr, 10);
    s.calRepAccuracy = CalReportNumber(ui->m_lineEditCalReportAccuracy);
    s.calRepPolyDegree = ui->m_spinBoxCalReportPolyDegree->value();
    SaveSettings();
    RefreshCurrentPlot();
}

// A toggle kept in the report object, not in the button: a click at 0 starts the automatic report
// by setting 1, and a click at any other value puts it back to 0 and says so.
void MainWindow::on_m_pushButtonCalRepAuto_clicked()
{
    CCalReport *report = m_mainApp->m_calReport;
    if (!report)
        return;
    if (report->m_autoReport == 0) {
        report->m_autoReport = 1;
        return;
    }
    report->m_autoReport = 0;
    ShowMessage(tr("CalReport Auto: Stoped !"), 30);
}

void MainWindow::on_m_checkBoxCalReportEnable_clicked(bool) {}
void MainWindow::on_m_checkBoxCalReportAutoSync_clicked(bool) {}
void MainWindow::on_m_radioButtonCalReportFirstCal_clicked(bool) {}
void MainWindow::on_m_radioButtonCalReportAsFound_clicked(bool) {}
void MainWindow::on_m_radioButtonCalReportAsLeft_clicked(bool) {}
void MainWindow::on_m_pushButtonCalRepDefault_clicked() {}
void MainWindow::on_m_pushButtonCalRepAdj_clicked() {}
void MainWindow::on_m_pushButtonCalRepPdf_clicked() {}
void MainWindow::on_m_pushButtonCalRepVerify_clicked() {}
void MainWindow::on_m_tableWidgetCalRepLoggerList_itemChanged(QTableWidgetItem *) {}
void MainWindow::on_m_tableWidgetCalRepLoggerList_doubleClicked(const QModelIndex &) {}
void MainWindow::on_m_tableWidgetCalRepLoggerListHum_itemChanged(QTableWidgetItem *) {}
void MainWindow::on_m_tableWidgetCalRepLoggerListHum_doubleClicked(const QModelIndex &) {}
void MainWindow::on_m_pushButtonCalReportRefLeft_clicked() {}
void MainWindow::on_m_pushButtonCalReportRefRight_clicked() {}
void MainWindow::on_m_pushButtonCalReportRefHumLeft_clicked() {}
void MainWindow::on_m_pushButtonCalReportRefHumRight_clicked() {}
void MainWindow::on_m_spinBoxCalReportRow_valueChanged(int) {}
void MainWindow::on_m_spinBoxCalReportCol_valueChanged(int) {}
void MainWindow::on_m_spinBoxCalReportLevel_valueChanged(int) {}
void MainWindow::on_m_spinBoxCalReportRefRow_valueChanged(int) {}
void MainWindow::on_m_spinBoxCalReportRefCol_valueChanged(int) {}
void MainWindow::on_m_spinBoxCalReportRefLevel_valueChanged(int) {}
void MainWindow::on_m_pushButtonCalGetLookupTable_clicked() {}

// The button's checked state is the only record of this mode, so there is no separate flag to keep
// in step.
bool MainWindow::IsPolyCheckActive() const { return ui->m_pushButtonCalRepPolyCheck->isChecked(); }
// Changes the checked state without simulating a click: setChecked makes Qt emit toggled when the
// state changes, but not clicked, so the clicked slot does not run.
void MainWindow::ClickOnPushButtonCalRepAdj(bool checked) { ui->m_pushButtonCalRepAdj->setChecked(checked); }

// --- calibration graph ---

void MainWindow::on_contextMenuRequestCalReport(QPoint position)
{
    if (!CurrentLogger() || !m_plot)
        return;
    auto *menu = new QMenu(this);
    // popup returns at once while the menu is still open, so the menu cannot live on the stack.
    // This attribute frees it on closing; without it each right-click would leave one more menu
    // attached to the window until the window is destroyed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *fit = menu->addAction(tr("Zoom Fit to Screen"), this, &MainWindow::on_fitToScreenCalReport);
    fit->setCheckable(true);
    // Shows the stored setting only. The action is already connected, but setChecked does not emit
    // triggered, so opening the menu does not run the handler.
    fit->setChecked(m_mainApp->m_settings.calRepZoomFitToScreen);
    menu->addAction(tr("Reset Zoom"), this, &MainWindow::on_resetZoom);
    // The position arrives in the graph's own coordinates, whereas popup expects screen
    // coordinates.
    menu->popup(ui->m_widgetGraphCal->mapToGlobal(position));
}

void MainWindow::on_toggleLegendPolyCheck()
{
    QCustomPlot *graph = ui->m_widgetGraphCal;
    graph->legend->setVisible(!graph->legend->visible());
    // QCustomPlot does not redraw when a property changes, so without this the legend would keep
    // its old look until the next replot.
    graph->replot();
}

void MainWindow::on_mouseWheelCalReport()
{
    // m_plot serves only as the condition here; the zoom update is a static call that works on the
    // graph widget.
    if (m_plot)
        CPlot::UpdateZoom(ui->m_widgetGraphCal);
}

void MainWindow::on_fitToScreenCalReport() {}
void MainWindow::on_resetZoomPolyCheck() {}
void MainWindow::on_mouseMoveCalReport(QMouseEvent *) {}
void MainWindow::on_mousePressCalReport(QMouseEvent *) {}

// --- verification report ---

bool MainWindow::CalVerifyAllGreen() const
{
    // The test for an empty list is needed because with no rows the comparison would be 0 == 0 and
    // a verification that never ran would count as passed.
    return !m_calVerifyRows.isEmpty() && CCalReport::PassCount(m_calVerifyRows) == m_calVerifyRows.size();
}

// Builds the text only and changes nothing: the results come from m_calVerifyRows, and the
// reference file names from the settings as they are at the call.
QString MainWindow::BuildVerifyReportHtml() const
{
    const settingStruct &s = m_mainApp->m_settings;
    CCalReport::verifyReportInputs inputs;
    inputs.now = Clock::Now();
    inputs.refFile = s.calRepRefFile;
    inputs.refFileHum = s.calRepRefFileHum;
    inputs.docUrl = MakerUrl(QStringLiteral("/doc/polynomial-calibration.html")).toString();
    return CCalReport::BuildVerifyReportHtml(m_calVerifyRows, inputs);
}

QString MainWindow::ExportVerifyReportHtml()
{
    const settingStruct &s = m_mainApp->m_settings;
    // The PDF folder is used if it is set and exists, otherwise the calibration folder. The empty
    // test must come first, because QDir takes an empty path as the working directory, which would
    // pass as existing. The fallback is not tested for existence, so a missing one shows up as a
    // failed open.
    const QString folder =
        (!s.calRepPdfPath.isEmpty() && QDir(s.calRepPdfPath).exists()) ? s.calRepPdfPath : s.CalHomePath;
    // No folder at all would put the report at the root of the file system.
    if (folder.isEmpty())
        return QString();
    const QString path = folder + QStringLiteral("/VerifyReport_")
                         + Clock::NameStamp(Clock::Now()) + QStringLiteral(".html");
    if (!MayWriteTo(path, std::nullopt, true))
        return QString();
    const QByteArray bytes = BuildVerifyReportHtml().toUtf8();
    QSaveFile file(path);
    // The steps are joined by && so that the commit is reached only after a successful open and a
    // complete write. QSaveFile writes to a temporary file until then, so a failure leaves a
    // report already at that path as it was.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(bytes) == bytes.size()
                         && SavedFile::Commit(&file);
    // Failed writes are audited as well as successful ones. The earlier returns, for no folder or
    // no permission, make no entry here because no write was tried.
    m_mainApp->AuditFileWrite(path, written);
    // An empty result tells the caller that there is no report file, whichever step stopped it.
    return written ? path : QString();
}
