// Preferences dialog: construction, first-run defaults and graph themes.
#include "settings/csettings.h"

#include "app/loggerstruct.h"
#include "app/settingstruct.h"

#include <QWidget>

CSettings::CSettings(QObject *parent, settingStruct *settings, loggerStruct *logger)
    : QDialog(qobject_cast<QWidget *>(parent)), m_settings(settings), m_loggerId(logger ? logger->recordId : 0)
{
    setObjectName(QStringLiteral("CSettings"));
}

CSettings::~CSettings() = default;

QString CSettings::FillRgbString(const QColor &color)
{
    return QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

void CSettings::SetGraphTheme(int theme)
{
    settingStruct &s = *m_settings;
    s.currentGraphTheme = theme;
    switch (theme) {
    case 1:
        s.backgroundColor = QColor(255, 255, 255);
        s.curveColor = QColor(0, 0, 0);
        s.curveColor2 = QColor(0, 180, 0);
        s.textColor = QColor(0, 0, 0);
        s.gridColor = QColor(230, 230, 230);
        break;
    case 2:
        s.backgroundColor = QColor(230, 230, 230);
        s.curveColor = QColor(0, 0, 0);
        s.curveColor2 = QColor(0, 180, 0);
        s.textColor = QColor(0, 0, 0);
        s.gridColor = QColor(204, 204, 204);
        break;
    case 3:
        s.backgroundColor = QColor(0, 0, 0);
        s.curveColor = QColor(255, 255, 0);
        s.curveColor2 = QColor(0, 180, 0);
        s.textColor = QColor(200, 200, 200);
        s.gridColor = QColor(76, 76, 76);
        break;
    default:
        break;
    }
    s.alarmHHColor = QColor(255, 0, 0);
    s.alarmHColor = QColor(255, 102, 102);
    s.alarmLColor = QColor(102, 102, 255);
    s.alarmLLColor = QColor(0, 0, 255);
    s.alarmWidthHH = 3;
    s.alarmWidthH = 2;
    s.alarmWidthL = 2;
    s.alarmWidthLL = 3;
    s.curveWidth = 3;
    s.curveWidth2 = 3;
    s.gridWidth = 1;
    s.textSize = 12;
}

void CSettings::SetPdfDefault()
{
    settingStruct &s = *m_settings;
    s.curveLogPdfWidth = 2;
    s.curveLog2PdfWidth = 2;
    s.curveLogPdfColor = QColor(127, 0, 127);
    s.curveLog2PdfColor = QColor(0, 180, 0);
    s.logPdfAlarmColorHH = QColor(255, 0, 0);
    s.logPdfAlarmColorH = QColor(255, 102, 102);
    s.logPdfAlarmColorL = QColor(102, 102, 255);
    s.logPdfAlarmColorLL = QColor(0, 0, 255);
    s.logPdfAlarmWidthHH = 1;
    s.logPdfAlarmWidthH = 1;
    s.logPdfAlarmWidthL = 1;
    s.logPdfAlarmWidthLL = 1;
}

void CSettings::SetAllDefault()
{
    settingStruct &s = *m_settings;
    s.modeCelsius = true;
    s.automtion = Automation::SwitchTab;
    s.autoSetTab = 1;
    s.alarmStyle = 1;
    s.zoomFitToScreen = false;
    s.showStatistics = false;
    s.showLegends = true;
    s.currentGraphTheme = 1;
    SetGraphTheme(1);
    SetPdfDefault();
    UpdateControls();
    s.pdfstatus = quint16((s.pdfstatus | PdfStatus::DataPages | PdfStatus::Mkt) & ~PdfStatus::OpenAfter);
    s.dataStatus |= DataStatus::Specification | DataStatus::Alarms | DataStatus::Statistics | DataStatus::Data
                    | DataStatus::CellsBackground;
    s.mktActivationEvergy = 83.1447;
    s.subFolder = 0;
    s.calNbPoint = 0;
    for (int i = 0; i < 32; ++i) {
        s.calRef[i] = 0.0;
        s.calLogg[i] = 0.0;
    }
    s.flagRawData = false;
    s.flagExtBrute = false;
    s.flagForceLcdOn = false;
    s.flagSoundEnable = false;
    s.flagCalAsFound = false;
    s.calRepLoggerPath.clear();
    s.calRepPdfPath.clear();
    s.calMergePathTemp.clear();
    s.calMergePathHum.clear();
    s.calMergePathFinal.clear();
    s.language = 3;
    s.csvSepIndex = 1;
    s.csvDecIndex = 0;
}

void CSettings::UpdateControls()
{
    // The dialog's pages are not built yet: nothing to fill.
}
