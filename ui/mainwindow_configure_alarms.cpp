// Main window: configuration tab, alarm levels and start/stop options. The
// sliders keep the enabled levels in the order HH > H > L > LL; the header is
// written through the current logger's driver.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cmainapp.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/common/configuredzone.h"

#include <QSignalBlocker>
#include <limits>

namespace {

// The three controls of one alarm level. The spin box holds the level's value, fraction included;
// the slider can only show a whole number; the check box says whether the level is enabled. The
// widgets belong to the form, so nothing here deletes them.
struct LevelWidgets {
    QCheckBox *box;
    QSlider *slider;
    QDoubleSpinBox *spin;
};

// Channel picks the row (0 IT, 1 IH, 2 ET) and level the column (0 HH, 1 H, 2 L, 3 LL). Neither is
// checked: callers must stay within 0..2 and 0..3. The handlers rely on the column order, where
// level - 1 is the next higher alarm and level + 1 the next lower.
LevelWidgets Level(Ui::MainWindow *ui, int channel, int level)
{
    const LevelWidgets table[3][4] = {
        {{ui->m_checkBoxConfAlarm_IT_HH, ui->m_horizontalSlider_IT_HH, ui->m_spinBoxConfAlarm_IT_HH},
         {ui->m_checkBoxConfAlarm_IT_H, ui->m_horizontalSlider_IT_H, ui->m_spinBoxConfAlarm_IT_H},
         {ui->m_checkBoxConfAlarm_IT_L, ui->m_horizontalSlider_IT_L, ui->m_spinBoxConfAlarm_IT_L},
         {ui->m_checkBoxConfAlarm_IT_LL, ui->m_horizontalSlider_IT_LL, ui->m_spinBoxConfAlarm_IT_LL}},
        {{ui->m_checkBoxConfAlarm_IH_HH, ui->m_horizontalSlider_IH_HH, ui->m_spinBoxConfAlarm_IH_HH},
         {ui->m_checkBoxConfAlarm_IH_H, ui->m_horizontalSlider_IH_H, ui->m_spinBoxConfAlarm_IH_H},
         {ui->m_checkBoxConfAlarm_IH_L, ui->m_horizontalSlider_IH_L, ui->m_spinBoxConfAlarm_IH_L},
         {ui->m_checkBoxConfAlarm_IH_LL, ui->m_horizontalSlider_IH_LL, ui->m_spinBoxConfAlarm_IH_LL}},
        {{ui->m_checkBoxConfAlarm_ET_HH, ui->m_horizontalSlider_ET_HH, ui->m_spinBoxConfAlarm_ET_HH},
         {ui->m_checkBoxConfAlarm_ET_H, ui->m_horizontalSlider_ET_H, ui->m_spinBoxConfAlarm_ET_H},
         {ui->m_checkBoxConfAlarm_ET_L, ui->m_horizontalSlider_ET_L, ui->m_spinBoxConfAlarm_ET_L},
         {ui->m_checkBoxConfAlarm_ET_LL, ui->m_horizontalSlider_ET_LL, ui->m_spinBoxConfAlarm_ET_LL}},
    };
    // Returned by value: the table is local, but the copied widget pointers stay valid after it is
    // gone.
    return table[channel][level];
}

// Whole part of a level's value, truncated towards zero.
int Whole(const LevelWidgets &w)
{
    return int(w.spin->value());
}

}  // namespace

// Qt connects these slots by their names, on_<object>_<signal>, so renaming a widget in the form
// without its slot still compiles but leaves the control dead. The constants are the channel and
// level that Level() expects.
void MainWindow::on_m_horizontalSlider_IT_HH_valueChanged(int value) { AlarmSliderMoved(0, 0, value); }
void MainWindow::on_m_horizontalSlider_IT_H_valueChanged(int value) { AlarmSliderMoved(0, 1, value); }
void MainWindow::on_m_horizontalSlider_IT_L_valueChanged(int value) { AlarmSliderMoved(0, 2, value); }
void MainWindow::on_m_horizontalSlider_IT_LL_valueChanged(int value) { AlarmSliderMoved(0, 3, value); }
void MainWindow::on_m_horizontalSlider_IH_HH_valueChanged(int value) { AlarmSliderMoved(1, 0, value); }
void MainWindow::on_m_horizontalSlider_IH_H_valueChanged(int value) { AlarmSliderMoved(1, 1, value); }
void MainWindow::on_m_horizontalSlider_IH_L_valueChanged(int value) { AlarmSliderMoved(1, 2, value); }
void MainWindow::on_m_horizontalSlider_IH_LL_valueChanged(int value) { AlarmSliderMoved(1, 3, value); }
void MainWindow::on_m_horizontalSlider_ET_HH_valueChanged(int value) { AlarmSliderMoved(2, 0, value); }
void MainWindow::on_m_horizontalSlider_ET_H_valueChanged(int value) { AlarmSliderMoved(2, 1, value); }
void MainWindow::on_m_horizontalSlider_ET_L_valueChanged(int value) { AlarmSliderMoved(2, 2, value); }
void MainWindow::on_m_horizontalSlider_ET_LL_valueChanged(int value) { AlarmSliderMoved(2, 3, value); }
// editingFinished comes on Enter or when the focus leaves, not on each key, so a half-typed number
// is not judged. Setting the spin box from code does not emit it either.
void MainWindow::on_m_spinBoxConfAlarm_IT_HH_editingFinished() { AlarmSpinEdited(0, 0); }
void MainWindow::on_m_spinBoxConfAlarm_IT_H_editingFinished() { AlarmSpinEdited(0, 1); }
void MainWindow::on_m_spinBoxConfAlarm_IT_L_editingFinished() { AlarmSpinEdited(0, 2); }
void MainWindow::on_m_spinBoxConfAlarm_IT_LL_editingFinished() { AlarmSpinEdited(0, 3); }
void MainWindow::on_m_spinBoxConfAlarm_IH_HH_editingFinished() { AlarmSpinEdited(1, 0); }
void MainWindow::on_m_spinBoxConfAlarm_IH_H_editingFinished() { AlarmSpinEdited(1, 1); }
void MainWindow::on_m_spinBoxConfAlarm_IH_L_editingFinished() { AlarmSpinEdited(1, 2); }
void MainWindow::on_m_spinBoxConfAlarm_IH_LL_editingFinished() { AlarmSpinEdited(1, 3); }
void MainWindow::on_m_spinBoxConfAlarm_ET_HH_editingFinished() { AlarmSpinEdited(2, 0); }
void MainWindow::on_m_spinBoxConfAlarm_ET_H_editingFinished() { AlarmSpinEdited(2, 1); }
void MainWindow::on_m_spinBoxConfAlarm_ET_L_editingFinished() { AlarmSpinEdited(2, 2); }
void MainWindow::on_m_spinBoxConfAlarm_ET_LL_editingFinished() { AlarmSpinEdited(2, 3); }
// clicked comes from the user, not from setChecked(), so the handlers can correct boxes without
// being called again.
void MainWindow::on_m_checkBoxConfAlarm_IT_HH_clicked() { AlarmBoxClicked(0, 0); }
void MainWindow::on_m_checkBoxConfAlarm_IT_H_clicked() { AlarmBoxClicked(0, 1); }
void MainWindow::on_m_checkBoxConfAlarm_IT_L_clicked() { AlarmBoxClicked(0, 2); }
void MainWindow::on_m_checkBoxConfAlarm_IT_LL_clicked() { AlarmBoxClicked(0, 3); }
void MainWindow::on_m_checkBoxConfAlarm_IH_HH_clicked() { AlarmBoxClicked(1, 0); }
void MainWindow::on_m_checkBoxConfAlarm_IH_H_clicked() { AlarmBoxClicked(1, 1); }
void MainWindow::on_m_checkBoxConfAlarm_IH_L_clicked() { AlarmBoxClicked(1, 2); }
void MainWindow::on_m_checkBoxConfAlarm_IH_LL_clicked() { AlarmBoxClicked(1, 3); }
void MainWindow::on_m_checkBoxConfAlarm_ET_HH_clicked() { AlarmBoxClicked(2, 0); }
void MainWindow::on_m_checkBoxConfAlarm_ET_H_clicked() { AlarmBoxClicked(2, 1); }
void MainWindow::on_m_checkBoxConfAlarm_ET_L_clicked() { AlarmBoxClicked(2, 2); }
void MainWindow::on_m_checkBoxConfAlarm_ET_LL_clicked() { AlarmBoxClicked(2, 3); }

// The number is the status bit StartModeClicked hands to the driver for that box.
void MainWindow::on_m_checkBoxConfStartTime_clicked() { StartModeClicked(ui->m_checkBoxConfStartTime, 3); }
void MainWindow::on_m_checkBoxConfStartDelay_clicked() { StartModeClicked(ui->m_checkBoxConfStartDelay, 1); }
void MainWindow::on_m_checkBoxConfStartTemp_clicked() { StartModeClicked(ui->m_checkBoxConfStartTemp, 10); }
void MainWindow::on_m_checkBoxConfStopTime_clicked() { StopModeClicked(ui->m_checkBoxConfStopTime, ui->m_checkBoxConfStopDelay); }
void MainWindow::on_m_checkBoxConfStopDelay_clicked() { StopModeClicked(ui->m_checkBoxConfStopDelay, ui->m_checkBoxConfStopTime); }

// Reads the tab into the record it shows and does nothing when there is none. The refusal text of
// ReadTabInto is dropped: a refused tab leaves the record as it was, without a message.
void MainWindow::PopulateLogger()
{
    if (loggerStruct *logger = TabLogger())
        ReadTabInto(logger);
}

// Works out the range its neighbours leave this level, then brings slider and spin box to the
// nearest whole value inside it.
void MainWindow::AlarmSliderMoved(int channel, int level, int value)
{
    if (m_updatingControls)
        return;
    const LevelWidgets own = Level(ui, channel, level);
    // The whole values the move must stay strictly between.
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
    // Looking one level away is enough, because AlarmBoxClicked unticks HH when H is off and LL
    // when L is off.
    switch (level) {
    case 0:  // HH stays above H, enabled or not
        lowest = Whole(Level(ui, channel, 1)) + 1;
        break;
    case 1:
        if (Level(ui, channel, 0).box->isChecked())
            highest = Whole(Level(ui, channel, 0)) - 1;
        if (Level(ui, channel, 2).box->isChecked())
            lowest = Whole(Level(ui, channel, 2)) + 1;
        break;
    case 2:
        if (Level(ui, channel, 1).box->isChecked())
            highest = Whole(Level(ui, channel, 1)) - 1;
        if (Level(ui, channel, 3).box->isChecked())
            lowest = Whole(Level(ui, channel, 3)) + 1;
        break;
    default:  // LL stays below L, enabled or not
        highest = Whole(Level(ui, channel, 2)) - 1;
        break;
    }
    // Corrections are made with the slider's signals blocked, so no correction
    // calls itself; with no whole value left between the neighbours the move is
    // refused and the slider goes back to its level's value.
    const QSignalBlocker block(own.slider);
    // With HH enabled at 30 and L at 29, H would need to be at most 29 and at least 30. The spin
    // box has not followed the drag yet, so it still gives the value to return to.
    if (lowest > highest) {
        own.slider->setValue(Whole(own));
        return;
    }
    // With H at 25.7 the lowest whole value for HH is 26, so a drag to 24 ends at 26 on both
    // controls. qBound needs lowest <= highest, which the test above ensures.
    const int accepted = qBound(lowest, value, highest);
    if (accepted != value)
        own.slider->setValue(accepted);
    own.spin->setValue(accepted);
}

void MainWindow::AlarmSpinEdited(int channel, int level)
{
    if (m_updatingControls)
        return;
    const LevelWidgets own = Level(ui, channel, level);
    if (channel == 2) {
        // External temperature: the slider's own rule orders the level.
        own.slider->setValue(Whole(own));
        return;
    }
    // The flag makes AlarmSliderMoved return at once; otherwise it would write the whole number
    // back and a typed 25.5 would become 25. The guard at the top ensures the flag was false, so
    // clearing it restores its state.
    m_updatingControls = true;
    own.slider->setValue(Whole(own));
    m_updatingControls = false;
    PopulateLogger();
}

// Unticking H also unticks HH, and ticking HH while H is off is undone at once; L and LL behave
// alike. Both boxes are settled before the logger is updated.
void MainWindow::AlarmBoxClicked(int channel, int level)
{
    if (m_updatingControls)
        return;
    // Extra high needs High, extra low needs Low.
    if (level <= 1 && !Level(ui, channel, 1).box->isChecked())
        Level(ui, channel, 0).box->setChecked(false);
    if (level >= 2 && !Level(ui, channel, 2).box->isChecked())
        Level(ui, channel, 3).box->setChecked(false);
    UpdateLogger();
    UpdateControls();
}

// Start modes may be combined, but one must remain: unticking the last puts it back and changes
// nothing in the driver.
void MainWindow::StartModeClicked(QCheckBox *box, int bit)
{
    loggerStruct *logger = TabLogger();
    if (m_updatingControls || !logger)
        return;
    if (!ui->m_checkBoxConfStartTime->isChecked() && !ui->m_checkBoxConfStartDelay->isChecked()
        && !ui->m_checkBoxConfStartTemp->isChecked()) {
        box->setChecked(true);
        return;
    }
    CLoggerDriver *driver = logger->m_driver.get();
    if (!driver)
        return;
    if (!driver->CanConfigure()) {
        // A document-only family keeps its start modes in the image the tab is
        // read into: the tab goes there before anything refills it.
        PopulateLogger();
        if (box != ui->m_checkBoxConfStartTime)
            UpdateControls();
        return;
    }
    // The id is kept instead of the pointer, since the record may be gone after the controls are
    // refreshed.
    const quint64 identity = logger->recordId;
    if (box == ui->m_checkBoxConfStartTime) {
        if (box->isChecked())
            driver->SetTimerRecord(true, ConfiguredZone::WallNow(m_mainApp->m_settings.timeZone));
        driver->SetStatusBit(bit, box->isChecked());
        // Refresh before read, the reverse of the other modes: the driver has just been given a
        // newer start time than the editor holds.
        UpdateControls();
        if (m_mainApp->IndexOfRecord(identity) >= 0)
            PopulateLogger();
        return;
    }
    driver->SetStatusBit(bit, box->isChecked());
    PopulateLogger();
    UpdateControls();
}

// Keeps exactly one stop mode on: ticking one unticks the other, and unticking it ticks the other.
void MainWindow::StopModeClicked(QCheckBox *box, QCheckBox *other)
{
    if (m_updatingControls || !TabLogger())
        return;
    if (box->isChecked() && other->isChecked())
        other->setChecked(false);
    else if (!box->isChecked() && !other->isChecked())
        other->setChecked(true);
    PopulateLogger();
    UpdateControls();
}
