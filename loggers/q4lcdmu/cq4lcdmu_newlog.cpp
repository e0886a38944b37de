// The header of a new q4LcdMu document for one of the models the New menu offers.
#include "loggers/q4lcdmu/cq4lcdmu.h"

#include "loggers/common/headertext.h"

bool Cq4LcdMu::PopulateNewLog(const QString &model)
{
    using namespace q4LcdMuHeader;
    // A fresh header: the bytes no default names (clocks of a recording, the
    // settings copies, the PDF field tables) stay zero.
    Vexlo.fill('\0', Size);

    // Version 1.01, trip 0 of no limit.
    const quint8 start[8] = {LoggerType::HeaderMarker, LoggerType::q4LcdMu, 1, 1, 0, 0, 0xFF, 0xFF};
    for (int i = 0; i < 8; ++i)
        SetU8(i, start[i]);
    // Start delay, stop delay, external-probe flag, internal sensor, stop button.
    quint32 word = 0x21002006;
    if (!Settings()->modeCelsius)
        word |= StatusFahrenheit;
    SetU32(status, word);
    SetU32(interval, 60);
    SetU32(startDelay, 0);
    SetU32(stopDelay, 0);
    for (int i = startTime; i < stopTime + 8; ++i)
        SetU8(i, 0);
    SetF32(mktActivationEnergy, float(Settings()->mktActivationEvergy));
    SetU16(nbRecord, 0);
    SetU16(nbRecordMax, 0xADFF);
    // A humidity model measures temperature and humidity instead of the
    // internal temperature alone.
    if (model.endsWith(QLatin1Char('H')))
        SetU32(status, (U32(status) & ~(StatusIntTemp | StatusHumidity)) | StatusHumidity);

    struct channelDefaults {
        int block;
        qint16 rangeLow;
        qint16 rangeHigh;
        qint16 limits[4];
        int clearFrom;  // calibration bytes a new document clears
        int clearTo;
    };
    const channelDefaults defaults[2] = {{intTemp, -40, 80, {3200, 3000, 2000, 1800}, 120, 140},
                                         {intHum, 0, 100, {9000, 8000, 2000, 1000}, 564, 584}};
    for (const channelDefaults &d : defaults) {
        // Internal STS40 sensor, no external probe.
        const quint16 kind = U16(d.block + sensorKind) & ~quint16((1u << 2) | SensorExtProbe);
        SetU16(d.block + sensorKind, kind | (1u << 2));
        SetU16(d.block + sensorKind + 2, 0);
        SetS16(d.block + lastValue, 0);
        SetS16(d.block + rangeLow, d.rangeLow);
        SetS16(d.block + rangeHigh, d.rangeHigh);
        for (int field = minValue; field <= mktValue; field += 2)
            SetS16(d.block + field, 0);
        for (int level = 0; level < 4; ++level) {
            SetS16(d.block + alarmLimit + 2 * level, d.limits[level]);
            SetU16(d.block + alarmDelay + 2 * level, 1);  // one sample
            SetU16(d.block + alarmTotal + 2 * level, 1);
            SetU16(d.block + alarmCounter + 2 * level, 0);
        }
        SetU16(d.block + alarmFlags, 0x0080);
        for (int i = d.clearFrom; i < d.clearTo; ++i)
            SetU8(i, 0);
    }

    SetU16(lcdMenu, 0x23FF);
    SetText(strModel, HeaderText::Utf8Field(model, strModelLength), strModelLength);
    SetText(strSerial, QByteArrayLiteral("00000000"), strSerialLength);
    SetText(strDeviceDescription, HeaderText::Utf8Field(tr("New file..."), strDeviceDescriptionLength),
            strDeviceDescriptionLength);
    SetU8(strPassword, 0);
    SetU8(strName1, 0);
    SetU8(267, 0);
    SetU16(reassessmentStart, 0);
    SetU16(reassessmentEnd, 0);
    SetU16(vBatt, 290);
    SetU8(nbReset, 0);
    return true;
}
