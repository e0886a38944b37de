// The settings record: every preference of the program and the working values
// that live beside them. One instance, owned by the application object; the
// settings store and the JSON exchange move its members under keys of the same
// name. Members are declared in the store's order; initial values are those of
// a freshly built application object.
#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QRectF>
#include <QString>
#include <QtGlobal>

// One of the thirty buttons of the Template tab.
struct templateButtonStruct {
    int enable = 0;
    QString text;
    QString picture;
    QString file;
};

// One configuration profile.
struct profileStruct {
    QString name;
    QString id;
    QColor color;
    QString templateFile;
};

struct settingStruct {
    QString appVersion;
    QString HomePath;
    bool modeCelsius = true;
    QString timeZone;
    int GMT = 0;
    int autoSetTab = 0;
    int language = 0;
    double mktActivationEvergy = 0.0;
    int startButtonDelay = 12;
    bool flagAutoUpgradeDisable = false;
    bool flagItalianTimeZone = false;
    int apparenceConfFrame = 0;
    quint8 subFolder = 0;
    quint16 automtion = 0;
    int curveWidth = 0;
    int curveWidth2 = 0;
    int gridWidth = 0;
    int textSize = 0;
    QColor backgroundColor;
    QColor curveColor;
    QColor curveColor2;
    QColor textColor;
    QColor gridColor;
    QColor alarmHHColor;
    QColor alarmHColor;
    QColor alarmLColor;
    QColor alarmLLColor;
    int alarmWidthHH = 0;
    int alarmWidthH = 0;
    int alarmWidthL = 0;
    int alarmWidthLL = 0;
    int alarmStyle = 0;
    bool zoomFitToScreen = false;
    bool showTitle = false;
    bool showStatistics = false;
    bool showLegends = false;
    bool showStatisticsTable = false;
    bool showLegendSerial = false;
    bool showLegendDescription = false;
    int currentGraphTheme = 0;
    QColor curveLogPdfColor;
    QColor curveLog2PdfColor;
    int curveLogPdfWidth = 0;
    int curveLog2PdfWidth = 0;
    QColor logPdfAlarmColorHH;
    QColor logPdfAlarmColorH;
    QColor logPdfAlarmColorL;
    QColor logPdfAlarmColorLL;
    int logPdfAlarmWidthHH = 0;
    int logPdfAlarmWidthH = 0;
    int logPdfAlarmWidthL = 0;
    int logPdfAlarmWidthLL = 0;
    quint16 pdfstatus = 0;
    int csvSepIndex = 0;
    int csvDecIndex = 0;
    QString prodPath;
    QString prodSerial;
    QString prodDeviceName;
    QString prodTemplate;
    QString prodFirmwarePath;
    QString prodFirmwareFor;  // the firmware line ("Logger Type" word) the production file is for
    QString prodDescription;
    QString prodVersion;
    QString prodNbRecMin;
    QString prodBattMin;
    QString prodNbReset;
    QString prodTempMin;
    QString prodTempMax;
    QString prodHumMin;
    QString prodHumMax;
    QString prodDescriptionNumber;
    quint32 prodStatus = 0;
    quint16 dataStatus = 0;
    QString calRepLoggerPath;
    QString calRepPdfPath;
    QString calRepRefFile;
    QString calRepRefFileHum;
    double calRepStability = 0.0;
    double calRepAccuracy = 0.0;
    double calRepStabilityHum = 0.0;
    double calRepAccuracyHum = 0.0;
    double calHumTmin = 0.0;
    double calHumTmax = 0.0;
    int calRepNbPoints = 0;
    int calRepNbPointsHum = 0;
    int calRepPolyDegree = 0;
    bool calRepPolyAuto = false;
    double calValidRangeLow = 0.0;
    double calValidRangeHigh = 0.0;
    int calValidStatus = 0;
    QString calValidReport;
    double calValidLoocv = 0.0;
    double calValidMaxAdj = 0.0;
    double calValidExcess = 0.0;
    int calPolyDegree = 0;
    bool calRepAutoSync = false;
    bool calRepZoomFitToScreen = false;
    bool flagRawData = false;
    bool flagExtBrute = false;
    bool flagForceLcdOn = false;
    bool flagSoundEnable = false;
    bool flagCalAsFound = false;
    bool flagCalValidDisable = false;
    QString CalHomePath;
    QString sensorId;
    QDate calDate;
    QDate calDue;
    // --- calibration channels (calibration files only) ---
    int calNbPoint = 0;
    double calRef[32] = {};
    double calLogg[32] = {};
    double calCoeff[32] = {};
    double calAdj[32] = {};
    double calNewErr[32] = {};
    double calNewVal[32] = {};
    int calTableNbPoint = 0;
    double calTableRef[32] = {};
    double calTableLogg[32] = {};
    double calRefHT[32] = {};
    double calLoggHT[32] = {};
    double calCoeffHT[32] = {};
    double calAdjHT[32] = {};
    double calNewErrHT[32] = {};
    double calNewValHT[32] = {};
    int calNbPointAmbient = 0;
    double calRefAmbient[32] = {};
    double calLoggAmbient[32] = {};
    double calCoeffAmbient[32] = {};
    double calAdjAmbient[32] = {};
    double calNewErrAmbient[32] = {};
    double calNewValAmbient[32] = {};
    int calNbPointHum = 0;
    double calRefHum[32] = {};
    double calLoggHum[32] = {};
    double calCoeffHumC0 = 0.0;
    double calCoeffHumC1 = 0.0;
    double calAdjHum[32] = {};
    double calNewErrHum[32] = {};
    double calNewValHum[32] = {};
    QString calMergePathTemp;
    QString calMergePathHum;
    QString calMergePathFinal;
    // --- chamber lookup tables ---
    // The chamber's table file last read; not kept in the settings store.
    QString calChamberLookupTable;
    QString calCertServerAddress;
    QString calCertFtpUser;
    QString calCertFtpPass;
    QList<templateButtonStruct> templateButtons = QList<templateButtonStruct>(30);
    int modeTemplateEnable = 0;
    QString templateButtonPass;
    int modeCalUpdateEnable = 0;
    int modeCalDateUpdateEnable = 0;
    int modeDeviceEditEnable = 0;
    int modeUserOffsetEnable = 0;
    int modeUAEnable = 0;
    int modeHRLEnable = 0;
    int modeTRWEnable = 0;
    int modeProfilesEnable = 0;
    QString filePathUA;
    int modeRemoteFilePathUA = 0;
    // The user-administration folder whose users file this installation has
    // made or used: a missing users file there is no first start.
    QString filePathUACreated;
    int flagForceModeUA4Dalvier = 0;
    QRectF plotLegendPosition{0.8, 0.0, 1.2, 0.4};
    QRectF plotLegendPositionCurrent{0.8, 0.0, 1.2, 0.4};
    bool flagLegendPlaced = false;
    int UserAdminLogoutTime = 0;
    QString latestProdSerial4S;
    QString latestProdSerial4M;
    QString latestProdSerialXQ;
    QString latestProdSerialXJ;
    QString latestProdSerial5L;
    QString latestProdSerialJC;
    // The serial a production run last stored as given before writing it to
    // a logger, whatever its family code: a run cut short before its log line
    // leaves it here, and no later run gives it again.
    QString prodGivenSerial;
    quint32 loggerStatus = 0;
    QList<profileStruct> profiles;
    // Key of the text scrambler. Not written by the save and never exported;
    // a site that needs its own key sets "cryptKey" in the store by hand.
    quint64 cryptKey = Q_UINT64_C(0x5e17c03b9d6f2a41);
};

// The graph legend names a logger by its serial number unless its description
// was chosen; a record with neither choice gets the serial number.
inline void SettleLegendChoice(settingStruct &s)
{
    if (!s.showLegendSerial && !s.showLegendDescription)
        s.showLegendSerial = true;
}

// Bits of settingStruct::subFolder: the sub-folder added below HomePath.
namespace SubFolder {
enum : quint8 { Date = 0x01, Model = 0x02, Serial = 0x04, Description = 0x08, DescriptionHead = 0x10 };
}

// Bits of settingStruct::automtion: what happens when a logger is read.
namespace Automation {
enum : quint16 {
    SwitchTab = 0x0001, SaveData = 0x0002, SaveText = 0x0004, SaveCsv = 0x0008, SavePdf = 0x0010,
    SavePicture = 0x0020, OpenPdf = 0x0040, TimeStampNames = 0x0080, DoubleCheckOff = 0x4000,
    AutoReload = 0x8000
};
}

// Bits of settingStruct::pdfstatus.
namespace PdfStatus {
enum : quint16 { DataPages = 0x01, OpenAfter = 0x02, Mkt = 0x04, FillTraces = 0x08, LegendTable = 0x10 };
}

// Bits of settingStruct::dataStatus.
namespace DataStatus {
enum : quint16 {
    Specification = 0x01, Alarms = 0x02, Statistics = 0x04, Data = 0x08, AlignFirstRecord = 0x10,
    CellsPlain = 0x20, CellsText = 0x40, CellsBackground = 0x80, RoundAlignedTimes = 0x100
};
}

// Bits of settingStruct::loggerStatus.
namespace LoggerStatus {
enum : quint32 { BeepOnButton = 0x01, BeepOnAlarm = 0x02 };
}

// Bits of settingStruct::prodStatus: the steps of the production test.
namespace ProdStatus {
enum : quint32 {
    BatchEnable = 0x1, StopLogger = 0x2, DataFile = 0x4, TextExport = 0x8, CsvExport = 0x10,
    PdfReport = 0x20, LoggerPdf = 0x40, Picture = 0x80, Configure = 0x100, UpgradeFirmware = 0x200,
    SerialNumber = 0x400, ReadSensor = 0x800, TurnOff = 0x1000, CheckVersion = 0x2000,
    BarcodeReader = 0x4000, CleanCalibration = 0x8000, StatementOfAccuracy = 0x10000,
    DoubleCheck = 0x20000, GetCalibration = 0x40000, CreateStatement = 0x80000, CheckTime = 0x100000,
    CheckHistory = 0x200000, IncrementDescription = 0x400000, MinRecordCount = 0x800000,
    MaxResetCount = 0x1000000, MinBattery = 0x2000000, CalibrationPosition = 0x4000000,
    Description = 0x8000000
};
}
