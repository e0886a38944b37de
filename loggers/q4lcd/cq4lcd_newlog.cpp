// The header of a new q4Lcd configuration file.
#include "loggers/q4lcd/cq4lcd.h"

#include "loggers/common/headerencode.h"
#include "loggers/common/headertext.h"

// Fills the working header Vexlo with the starting values of a new configuration, field by field
// in place. The buffer is brought to full size first, because the later writes go to fixed
// offsets. The preferences supply the temperature unit and the activation energy; the other
// numbers are constants.
void Cq4Lcd::PopulateNewLog()
{
    using namespace q4LcdHeader;
    // Only a short header grows; bytes already there keep their old content, which is why ranges
    // below are zeroed explicitly.
    if (Vexlo.size() < Size)
        Vexlo.resize(Size, '\0');
    const quint8 start[8] = {0xAA, LoggerType::q4Lcd, 1, 1, 0, 0, 1, 0};
    for (int i = 0; i < 8; ++i)
        SetU8(i, start[i]);
    // Bit 8 marks Fahrenheit: the word becomes 0x21002106.
    quint32 status = 0x21002006;
    if (!Settings()->modeCelsius)
        status |= 1u << 8;
    // The qualified name is needed because the local variable hides the offset called status.
    SetU32(q4LcdHeader::status, status);
    SetU32(interval, 60);
    for (int i = 16; i < 40; ++i)
        SetU8(i, 0);
    // The activation energy is stored as a little-endian 32-bit float.
    SetU32(mktActivationEnergy, HeaderEncode::FloatBits(Settings()->mktActivationEvergy));
    SetU16(nbRecord, 0);
    SetU16(nbRecordMax, 20216);
    SetU16(sensorKind, 1);
    for (int i = 70; i < 74; ++i)
        SetU8(i, 0);
    SetS16(rangeLow, -40);
    SetS16(rangeHigh, 80);
    for (int i = 78; i < 86; ++i)
        SetU8(i, 0);
    // Hundredths of a degree Celsius, so 3200 is 32.00.
    const qint16 limits[4] = {3200, 3000, 2000, 1800};
    for (int level = 0; level < 4; ++level) {
        SetS16(alarmLimit + 2 * level, limits[level]);
        SetU16(alarmDelay + 2 * level, 1);
        SetU16(alarmTotal + 2 * level, 1);
        SetU16(alarmCounter + 2 * level, 0);
    }
    // Bits 0 to 3 and bit 5 are clear, so no alarm level and no statement of accuracy starts
    // enabled.
    SetU16(alarmFlags, 0x0080);
    for (int i = 120; i < 140; ++i)
        SetU8(i, 0);
    const auto setText = [this](int offset, int length, const QByteArray &text) {
        // Keeping at most length - 1 bytes leaves a terminating zero, and the loop clears the rest
        // of the field.
        const QByteArray cut = text.left(length - 1);
        for (int i = 0; i < length; ++i)
            SetU8(offset + i, i < cut.size() ? quint8(cut.at(i)) : 0);
    };
    setText(strModel, strModelLength, QByteArrayLiteral("d4UveRo"));
    setText(strSerial, strSerialLength, QByteArrayLiteral("00000000"));
    setText(strDeviceDescription, strDeviceDescriptionLength,
            HeaderText::Utf8Field(tr("New file..."), strDeviceDescriptionLength));
    setText(strPassword, strPasswordLength, QByteArray());
    SetU16(vBatt, 290);
    SetU8(308, 0);
}
