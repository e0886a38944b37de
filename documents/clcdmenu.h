// The LCD menu dialog: the screens of a display logger's menu, its display
// options and the value range of its own PDF report.
#pragma once

#include <QDialog>

class CLoggerDriver;
struct loggerStruct;
namespace Ui { class CLcdMenu; }

class CLcdMenu : public QDialog
{
    Q_OBJECT

public:
    CLcdMenu(QObject *parent, loggerStruct *logger);
    ~CLcdMenu() override;

    // The menu word of the boxes; bits 9-11, which no box shows, as the word
    // the dialog was opened on has them (bit 9 set by either "Default").
    quint16 GetLcdConf();
    void UpdateControls();
    // After OK: the menu word and, for a family whose logger keeps one, the PDF
    // range into the driver's header.
    void WriteBack(CLoggerDriver *driver);

    loggerStruct *m_logger = nullptr;
    bool m_updating = false;
    bool m_humidityPresent = false;
    quint16 m_lcdMenu = 0;
    bool m_pdfRangeFull = false;
    bool m_pdfRangeSet = false;
    qint16 m_pdfRangeMin = 0;
    qint16 m_pdfRangeMax = 100;
    qint16 m_rangeHigh = 200;
    qint16 m_rangeLow = -200;
    // The logger keeps a range for its own PDF graph (the radio buttons and spin
    // boxes are read from and written to the header).
    bool m_pdfRanges = false;
    // The maximum and minimum the header held when the dialog opened, when the
    // boxes could not show them (outside the sensor's range, or a maximum not
    // above the minimum): the boxes show, and OK writes, the nearest range they
    // hold, and the dialog says so.
    bool m_storedRangeShown = true;
    qint16 m_storedMax = 0;
    qint16 m_storedMin = 0;
    // The boxes hold a range whose maximum lies above its minimum (a sensor
    // range of a single degree or less holds none): only such a range is written.
    bool RangeHoldable() const { return m_rangeHigh > m_rangeLow && m_pdfRangeMax > m_pdfRangeMin; }

private slots:
    void on_m_pushButtonLcdMenu_clicked();
    void on_m_pushButtonLcdOption_clicked();
    void on_m_checkBoxLcdOptionShowAlarm_clicked();
    void on_m_checkBoxLcdOptionAlternateTH_clicked();
    void on_m_checkBoxLcdOptionHumBig_clicked();
    void on_m_checkBoxLcdOptionShowTemp30s_clicked();
    void on_m_radioButtonPdfRangeFull_clicked();
    void on_m_radioButtonPdfRangeAuto_clicked();
    void on_m_radioButtonPdfRangeSet_clicked();
    void on_m_spinBoxPdfRangeMax_valueChanged(int value);
    void on_m_spinBoxPdfRangeMin_valueChanged(int value);

private:
    // Holds the range read from the header to one the boxes can show.
    void FitRangeToSensor();

    Ui::CLcdMenu *ui;
};
