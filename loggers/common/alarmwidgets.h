// The alarm widgets of one page of the configuration tab, level by level (HH, H,
// L, LL), as every family's tab slice fills and reads them. The sets are built
// from the main window's form by each tab slice, the only files that see it.
#pragma once

class QCheckBox;
class QDateTimeEdit;
class QDoubleSpinBox;
class QSlider;

namespace AlarmWidgets {

struct Set {
    QCheckBox *enable[4];
    QDoubleSpinBox *limit[4];
    QSlider *slider[4];
    QDateTimeEdit *delay[4];
    QDateTimeEdit *total[4];
};

// Internal temperature page.
template <class Form>
Set IntTemp(Form *ui)
{
    return {{ui->m_checkBoxConfAlarm_IT_HH, ui->m_checkBoxConfAlarm_IT_H, ui->m_checkBoxConfAlarm_IT_L,
             ui->m_checkBoxConfAlarm_IT_LL},
            {ui->m_spinBoxConfAlarm_IT_HH, ui->m_spinBoxConfAlarm_IT_H, ui->m_spinBoxConfAlarm_IT_L,
             ui->m_spinBoxConfAlarm_IT_LL},
            {ui->m_horizontalSlider_IT_HH, ui->m_horizontalSlider_IT_H, ui->m_horizontalSlider_IT_L,
             ui->m_horizontalSlider_IT_LL},
            {ui->m_timeEditConfAlarmDelayIntTempHH, ui->m_timeEditConfAlarmDelayIntTempH,
             ui->m_timeEditConfAlarmDelayIntTempL, ui->m_timeEditConfAlarmDelayIntTempLL},
            {ui->m_timeEditConfAlarmTotalIntTempHH, ui->m_timeEditConfAlarmTotalIntTempH,
             ui->m_timeEditConfAlarmTotalIntTempL, ui->m_timeEditConfAlarmTotalIntTempLL}};
}

// External temperature page (the ambient sensor of two-sensor models).
template <class Form>
Set ExtTemp(Form *ui)
{
    return {{ui->m_checkBoxConfAlarm_ET_HH, ui->m_checkBoxConfAlarm_ET_H, ui->m_checkBoxConfAlarm_ET_L,
             ui->m_checkBoxConfAlarm_ET_LL},
            {ui->m_spinBoxConfAlarm_ET_HH, ui->m_spinBoxConfAlarm_ET_H, ui->m_spinBoxConfAlarm_ET_L,
             ui->m_spinBoxConfAlarm_ET_LL},
            {ui->m_horizontalSlider_ET_HH, ui->m_horizontalSlider_ET_H, ui->m_horizontalSlider_ET_L,
             ui->m_horizontalSlider_ET_LL},
            {ui->m_timeEditConfAlarmDelayExtTempHH, ui->m_timeEditConfAlarmDelayExtTempH,
             ui->m_timeEditConfAlarmDelayExtTempL, ui->m_timeEditConfAlarmDelayExtTempLL},
            {ui->m_timeEditConfAlarmTotalExtTempHH, ui->m_timeEditConfAlarmTotalExtTempH,
             ui->m_timeEditConfAlarmTotalExtTempL, ui->m_timeEditConfAlarmTotalExtTempLL}};
}

// Humidity page.
template <class Form>
Set Hum(Form *ui)
{
    return {{ui->m_checkBoxConfAlarm_IH_HH, ui->m_checkBoxConfAlarm_IH_H, ui->m_checkBoxConfAlarm_IH_L,
             ui->m_checkBoxConfAlarm_IH_LL},
            {ui->m_spinBoxConfAlarm_IH_HH, ui->m_spinBoxConfAlarm_IH_H, ui->m_spinBoxConfAlarm_IH_L,
             ui->m_spinBoxConfAlarm_IH_LL},
            {ui->m_horizontalSlider_IH_HH, ui->m_horizontalSlider_IH_H, ui->m_horizontalSlider_IH_L,
             ui->m_horizontalSlider_IH_LL},
            {ui->m_timeEditConfAlarmDelayHumHH, ui->m_timeEditConfAlarmDelayHumH, ui->m_timeEditConfAlarmDelayHumL,
             ui->m_timeEditConfAlarmDelayHumLL},
            {ui->m_timeEditConfAlarmTotalHumHH, ui->m_timeEditConfAlarmTotalHumH, ui->m_timeEditConfAlarmTotalHumL,
             ui->m_timeEditConfAlarmTotalHumLL}};
}

}  // namespace AlarmWidgets
