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

// The form names each page's widgets by a page code in the alarm editors (IT,
// ET, IH) and a page word in the duration editors (IntTemp, ExtTemp, Hum).
#define VEXLO_ALARM_SET(ui, code, word)                                                                         \
    Set{{ui->m_checkBoxConfAlarm_##code##_HH, ui->m_checkBoxConfAlarm_##code##_H,                              \
         ui->m_checkBoxConfAlarm_##code##_L, ui->m_checkBoxConfAlarm_##code##_LL},                             \
        {ui->m_spinBoxConfAlarm_##code##_HH, ui->m_spinBoxConfAlarm_##code##_H,                                \
         ui->m_spinBoxConfAlarm_##code##_L, ui->m_spinBoxConfAlarm_##code##_LL},                               \
        {ui->m_horizontalSlider_##code##_HH, ui->m_horizontalSlider_##code##_H,                                \
         ui->m_horizontalSlider_##code##_L, ui->m_horizontalSlider_##code##_LL},                               \
        {ui->m_timeEditConfAlarmDelay##word##HH, ui->m_timeEditConfAlarmDelay##word##H,                        \
         ui->m_timeEditConfAlarmDelay##word##L, ui->m_timeEditConfAlarmDelay##word##LL},                       \
        {ui->m_timeEditConfAlarmTotal##word##HH, ui->m_timeEditConfAlarmTotal##word##H,                        \
         ui->m_timeEditConfAlarmTotal##word##L, ui->m_timeEditConfAlarmTotal##word##LL}}

// Internal temperature page.
template <class Form>
Set IntTemp(Form *ui)
{
    return VEXLO_ALARM_SET(ui, IT, IntTemp);
}

// External temperature page (the ambient sensor of two-sensor models).
template <class Form>
Set ExtTemp(Form *ui)
{
    return VEXLO_ALARM_SET(ui, ET, ExtTemp);
}

// Humidity page.
template <class Form>
Set Hum(Form *ui)
{
    return VEXLO_ALARM_SET(ui, IH, Hum);
}

#undef VEXLO_ALARM_SET

}  // namespace AlarmWidgets
