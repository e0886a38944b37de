// The header of a new q4Mu document for one of the models the New menu offers.
#include "loggers/q4mu/cq4mu.h"

#include "loggers/common/headerencode.h"
#include "loggers/common/headertext.h"

bool Cq4Mu::PopulateNewLog(const QString &model)
{
    using namespace q4MuHeader;
    // A fresh header: the bytes no default names stay zero.
    Vexlo.fill('\0', Size);

    // "V5" names the newer generation (bigger memory); it never reaches the
    // stored model name.
    const bool newerGeneration = model.contains(QLatin1String("V5"));
    QString stored = model;
    stored.remove(QLatin1String("V5"));

    SetU8(marker, LoggerType::HeaderMarker);
    SetU8(loggerType, LoggerType::q4Mu);
    SetU8(firmwareMajor, newerGeneration ? 5 : 1);
    SetU8(firmwareMinor, 1);
    SetU8(firmwareRevision, 'A');
    SetU16(currentTrip, 0);
    // A multi-use model records any number of trips; the single-use one, one.
    SetU16(maxTrip, model.contains(QLatin1String("Mu")) ? 0xFFFF : 1);

    // Start delay, stop delay, internal sensor, stop button.
    quint32 word = 0x21000006;
    if (!Settings()->modeCelsius)
        word |= StatusFahrenheit;
    SetU32(status, word);
    SetU32(samplingInterval, 60);
    SetU32(startDelay, 0);
    SetU32(stopDelay, 0);
    for (int i = 0; i < 16; ++i)
        SetU8(startTime + i, 0);
    // The activation energy is stored as a little-endian single-precision float.
    SetU32(mktEnergy, HeaderEncode::FloatBits(Settings()->mktActivationEvergy));
    SetU16(recNb, 0);
    SetU16(recNbMax, newerGeneration ? 45568 : 12792);

    // Channel 1, temperature in degrees Celsius; channel 2, humidity in %RH.
    struct channelDefaults {
        quint16 sensorBits;
        qint16 rangeLow;
        qint16 rangeHigh;
        qint16 limits[4];
    };
    const channelDefaults defaults[2] = {{1, -40, 80, {3200, 3000, 2000, 1800}},
                                         {0, 0, 100, {9000, 8000, 2000, 1000}}};
    for (int channel = 0; channel < 2; ++channel) {
        using namespace q4MuChannel;
        const channelDefaults &d = defaults[channel];
        SetU16(Ch(channel, sensorBits), d.sensorBits);
        SetU16(Ch(channel, sensorBits + 2), 0);
        SetS16(Ch(channel, lastValue), 0);
        SetS16(Ch(channel, rangeLow), d.rangeLow);
        SetS16(Ch(channel, rangeHigh), d.rangeHigh);
        for (int i = minValue; i < alarmLimit; ++i)
            SetU8(Ch(channel, i), 0);
        for (int level = 0; level < 4; ++level) {
            SetS16(Ch(channel, alarmLimit) + 2 * level, d.limits[level]);
            SetU16(Ch(channel, alarmDelay) + 2 * level, 1);  // one interval
            SetU16(Ch(channel, alarmTotal) + 2 * level, 1);
            SetU16(Ch(channel, alarmCounter) + 2 * level, 0);
        }
        for (int i = 0; i < 20; ++i)
            SetU8(Ch(channel, calibCoef) + i, 0);
    }
    SetU8(reserved228, 0);

    const auto setText = [this](int offset, int length, const QByteArray &bytes) {
        for (int i = 0; i < length; ++i)
            SetU8(offset + i, i < bytes.size() ? quint8(bytes.at(i)) : 0);
    };
    setText(modelName, modelNameLength, HeaderText::Utf8Field(stored, modelNameLength));
    setText(serialNumber, serialNumberLength, QByteArrayLiteral("00000000"));
    setText(description, descriptionLength, HeaderText::Utf8Field(tr("New file..."), descriptionLength));
    SetU8(password, 0);
    SetU16(batteryVoltage, 290);

    // A humidity model measures temperature and humidity instead of the
    // internal temperature alone.
    if (stored.endsWith(QLatin1Char('H')))
        SetU32(status, (U32(status) & ~StatusIntTemp) | StatusHumidity);

    // The alarm words of both channels end as exactly bit 7 (no level enabled,
    // no calibration).
    SetU16(Ch(0, q4MuChannel::alarmFlags), 0x0080);
    SetU16(Ch(1, q4MuChannel::alarmFlags), 0x0080);
    return true;
}
