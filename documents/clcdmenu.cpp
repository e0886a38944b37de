/*
 * Loads a display logger's menu word and PDF range from its driver into member fields, lets the
 * user edit them through check boxes, radio buttons and spin boxes, and puts the result back
 * through the driver's setters. The fields are the working copy: handlers change them, and
 * UpdateControls redraws the widgets from them. Menu screen boxes have no handler, so GetLcdConf
 * must collect their ticks before a handler changes the word and redraws. Nothing reaches the
 * driver until the caller runs WriteBack.
 */
#include "documents/clcdmenu.h"

#include "ui_clcdmenu.h"

#include "loggers/common/cloggerdriver.h"
#include "platform/formslots.h"
#include "shared/loggerstruct.h"

namespace {

// Ties a check box to its bit number in the menu word, so that reading and drawing share one
// table.
struct Box {
    QCheckBox *box;
    int bit;
};

}  // namespace

// The first argument is ignored and the dialog gets no Qt parent, so no parent will delete it.
// Without a logger or driver the word stays 0 and the range group is disabled.
CLcdMenu::CLcdMenu(QObject *, loggerStruct *logger)
    : QDialog(nullptr, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_logger(logger),
      ui(new Ui::CLcdMenu)
{
    ui->setupUi(this);
    FormSlots::Connect(this);
    setWindowTitle(QStringLiteral("%1 %2").arg(QStringLiteral("VexloManager"), QStringLiteral("1.26.14")));
    const CLoggerDriver *driver = logger ? logger->m_driver.get() : nullptr;
    quint16 word = 0;
    if (driver && driver->LcdMenuWord(&word))
        m_lcdMenu = word;
    ui->m_labelPdfRangeNote->hide();
    CLoggerDriver::lcdPdfRange range;
    if (driver && driver->LcdPdfRange(&range)) {
        m_pdfRanges = true;
        m_humidityPresent = driver->HumidityChannelPresent();
        m_pdfRangeFull = range.full;
        m_pdfRangeSet = range.set;
        m_pdfRangeMax = range.max;
        m_pdfRangeMin = range.min;
        m_rangeHigh = range.rangeHigh;
        m_rangeLow = range.rangeLow;
        // Must come before UpdateControls, whose spin boxes would otherwise clamp the values
        // without the note being shown.
        FitRangeToSensor();
    }
    // A logger without a range of its own keeps nothing chosen here.
    ui->groupBox_3->setEnabled(m_pdfRanges);
    UpdateControls();
}

void CLcdMenu::FitRangeToSensor()
{
    // Kept before the fit overwrites them, because the note quotes the header's own values.
    m_storedMax = m_pdfRangeMax;
    m_storedMin = m_pdfRangeMin;
    // The nearest range the boxes hold: the maximum within the sensor's range
    // above its lowest degree, the minimum from the sensor's lowest degree up
    // to one below the maximum.
    const int max = m_rangeHigh > m_rangeLow ? qBound(m_rangeLow + 1, int(m_pdfRangeMax), int(m_rangeHigh))
                                             : int(m_pdfRangeMax);
    // With a sensor range of -40 to 80, a stored 100 and -50 become 80 and -40. A stored maximum
    // of 20 with a minimum of 30 becomes 20 and 19.
    const int min = m_rangeHigh > m_rangeLow ? qBound(int(m_rangeLow), int(m_pdfRangeMin), max - 1)
                                             : int(m_pdfRangeMin);
    m_storedRangeShown = max == m_pdfRangeMax && min == m_pdfRangeMin && max > min;
    m_pdfRangeMax = qint16(max);
    m_pdfRangeMin = qint16(min);
    ui->m_labelPdfRangeNote->setVisible(!m_storedRangeShown);
    if (!m_storedRangeShown)
        ui->m_labelPdfRangeNote->setText(
            tr("The logger holds the maximum %1 and the minimum %2, which the sensor's range %3 to %4 "
               "does not hold as a range: the boxes show the range that OK writes.")
                .arg(m_storedMax)
                .arg(m_storedMin)
                .arg(m_rangeLow)
                .arg(m_rangeHigh));
}

CLcdMenu::~CLcdMenu()
{
    delete ui;
}

static QList<Box> Boxes(Ui::CLcdMenu *ui)
{
    return {{ui->m_checkBoxLcdMenuCurrentValue, 0}, {ui->m_checkBoxLcdMenuStat, 1},
            {ui->m_checkBoxLcdMenuMkt, 2},          {ui->m_checkBoxLcdMenuAlarm, 3},
            {ui->m_checkBoxLcdMenuNbRecords, 4},    {ui->m_checkBoxLcdMenuTime, 5},
            {ui->m_checkBoxLcdMenuBattery, 6},      {ui->m_checkBoxLcdMenuSerial, 7},
            {ui->m_checkBoxLcdMenuConf, 8},         {ui->m_checkBoxLcdOptionShowTemp30s, 12},
            {ui->m_checkBoxLcdOptionShowAlarm, 13}, {ui->m_checkBoxLcdOptionAlternateTH, 14},
            {ui->m_checkBoxLcdOptionHumBig, 15}};
}

// Also stores the result in m_lcdMenu. A ticked box counts even while it is disabled.
quint16 CLcdMenu::GetLcdConf()
{
    // Bits 9-11 have no box here (bit 11 is the tab's "LCD always on"): they
    // stay as the logger has them, bit 9 set by either "Default".
    quint16 word = m_lcdMenu & 0x0E00;
    for (const Box &b : Boxes(ui))
        if (b.box->isChecked())
            word |= quint16(1u << b.bit);
    m_lcdMenu = word;
    return word;
}

void CLcdMenu::UpdateControls()
{
    // Setting a spin box's range or value can emit valueChanged. Without this flag the handlers
    // would overwrite the range fields halfway through the redraw.
    m_updating = true;
    ui->m_checkBoxLcdOptionAlternateTH->setEnabled(m_humidityPresent);
    ui->m_checkBoxLcdOptionHumBig->setEnabled(m_humidityPresent);
    for (const Box &b : Boxes(ui))
        b.box->setChecked(m_lcdMenu & (1u << b.bit));
    if (m_pdfRanges) {
        const bool automatic = !m_pdfRangeFull && !m_pdfRangeSet;
        ui->m_radioButtonPdfRangeFull->setChecked(m_pdfRangeFull);
        ui->m_radioButtonPdfRangeAuto->setChecked(automatic);
        ui->m_radioButtonPdfRangeSet->setChecked(m_pdfRangeSet);
        const bool sensorRange = m_rangeHigh > m_rangeLow;
        ui->m_spinBoxPdfRangeMax->setEnabled(m_pdfRangeSet && sensorRange);
        ui->m_spinBoxPdfRangeMin->setEnabled(m_pdfRangeSet && sensorRange);
        // Each box is limited by the other's value: with 50 and 10 on a sensor of -40 to 80, the
        // maximum may run from 11 to 80 and the minimum from -40 to 49.
        ui->m_spinBoxPdfRangeMax->setRange(m_pdfRangeMin + 1, m_rangeHigh);
        ui->m_spinBoxPdfRangeMin->setRange(m_rangeLow, m_pdfRangeMax - 1);
        ui->m_spinBoxPdfRangeMax->setValue(m_pdfRangeMax);
        ui->m_spinBoxPdfRangeMin->setValue(m_pdfRangeMin);
        // What OK writes is what the boxes show, also where a box held a value
        // to its range.
        if (sensorRange) {
            m_pdfRangeMax = qint16(ui->m_spinBoxPdfRangeMax->value());
            m_pdfRangeMin = qint16(ui->m_spinBoxPdfRangeMin->value());
        }
    }
    m_updating = false;
}

void CLcdMenu::WriteBack(CLoggerDriver *driver)
{
    if (!driver)
        return;
    driver->SetLcdMenuWord(GetLcdConf());
    if (!m_pdfRanges)
        return;
    CLoggerDriver::lcdPdfRange range;
    range.full = m_pdfRangeFull;
    range.set = m_pdfRangeSet;
    // A range whose maximum is not above its minimum is no range: the header
    // keeps the one it holds.
    CLoggerDriver::lcdPdfRange held;
    // Read before the write, so the old limits survive when only the full or set choice can be
    // stored.
    driver->LcdPdfRange(&held);
    range.max = RangeHoldable() ? m_pdfRangeMax : held.max;
    range.min = RangeHoldable() ? m_pdfRangeMin : held.min;
    driver->SetLcdPdfRange(range);
}

void CLcdMenu::on_m_pushButtonLcdMenu_clicked()
{
    // Sets bits 0 to 9, which ticks all nine menu screens. The option bits stay, already current
    // because each option box stores its own click.
    m_lcdMenu |= 0x03FF;
    UpdateControls();
}

void CLcdMenu::on_m_pushButtonLcdOption_clicked()
{
    // The menu boxes have no handlers: what the user unticked is read here.
    GetLcdConf();
    // Clears bits 9 and 13 to 15, then sets 9 and 13; the menu screens and bit 12 are kept. For
    // example, 0xD003 becomes 0x3203.
    m_lcdMenu = quint16((m_lcdMenu & 0x1DFF) | 0x2200);
    UpdateControls();
}

static quint16 WithBit(quint16 word, int bit, bool on)
{
    return on ? quint16(word | (1u << bit)) : quint16(word & ~(1u << bit));
}

void CLcdMenu::on_m_checkBoxLcdOptionShowAlarm_clicked()
{
    if (m_updating)
        return;
    GetLcdConf();
    const bool on = ui->m_checkBoxLcdOptionShowAlarm->isChecked();
    m_lcdMenu = WithBit(m_lcdMenu, 13, on);
    if (!on) {
        // Switching the alarm option off also unticks the alarm screen, bit 3; switching it on
        // does not tick it again.
        m_lcdMenu = WithBit(m_lcdMenu, 3, false);
        UpdateControls();
    }
}

void CLcdMenu::on_m_checkBoxLcdOptionAlternateTH_clicked()
{
    if (m_updating)
        return;
    GetLcdConf();
    const bool on = ui->m_checkBoxLcdOptionAlternateTH->isChecked();
    m_lcdMenu = WithBit(m_lcdMenu, 14, on);
    if (on) {
        // Bits 14 and 15 exclude each other: ticking either option clears the other.
        m_lcdMenu = WithBit(m_lcdMenu, 15, false);
        UpdateControls();
    }
}

void CLcdMenu::on_m_checkBoxLcdOptionHumBig_clicked()
{
    if (m_updating)
        return;
    GetLcdConf();
    const bool on = ui->m_checkBoxLcdOptionHumBig->isChecked();
    m_lcdMenu = WithBit(m_lcdMenu, 15, on);
    if (on) {
        m_lcdMenu = WithBit(m_lcdMenu, 14, false);
        UpdateControls();
    }
}

void CLcdMenu::on_m_checkBoxLcdOptionShowTemp30s_clicked()
{
    if (m_updating)
        return;
    GetLcdConf();
    m_lcdMenu = WithBit(m_lcdMenu, 12, ui->m_checkBoxLcdOptionShowTemp30s->isChecked());
    UpdateControls();
}

void CLcdMenu::on_m_radioButtonPdfRangeFull_clicked()
{
    if (m_updating)
        return;
    m_pdfRangeFull = true;
    m_pdfRangeSet = false;
    UpdateControls();
}

void CLcdMenu::on_m_radioButtonPdfRangeAuto_clicked()
{
    if (m_updating)
        return;
    // Automatic has no flag of its own: it is the state with both flags false.
    m_pdfRangeFull = false;
    m_pdfRangeSet = false;
    UpdateControls();
}

void CLcdMenu::on_m_radioButtonPdfRangeSet_clicked()
{
    if (m_updating)
        return;
    m_pdfRangeFull = false;
    m_pdfRangeSet = true;
    // The redraw also enables the spin boxes, if the sensor has a usable range.
    UpdateControls();
}

void CLcdMenu::on_m_spinBoxPdfRangeMax_valueChanged(int value)
{
    if (m_updating || value <= m_pdfRangeMin)
        return;
    m_pdfRangeMax = qint16(value);
    // The value is above the current minimum, so the new limit cannot cut that minimum.
    ui->m_spinBoxPdfRangeMin->setRange(m_rangeLow, value - 1);
}

void CLcdMenu::on_m_spinBoxPdfRangeMin_valueChanged(int value)
{
    if (m_updating || value >= m_pdfRangeMax)
        return;
    m_pdfRangeMin = qint16(value);
    ui->m_spinBoxPdfRangeMax->setRange(value + 1, m_rangeHigh);
}
