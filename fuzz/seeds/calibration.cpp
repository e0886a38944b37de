// Writes the calibration tests' files as fuzzing seeds: calibration files of
// the ordinary and the calibration-bench layout for every file choice, a
// certificate record, and merge inputs (data files, reference texts) with the
// length of the temperature file in front.
#include "seeds/seedwriter.h"

namespace {

// Returns the text of a calibration file. With table set, a second section follows that repeats
// key names of the first, such as calNbPoint and calRef0, so only the section tells the values
// apart.
QByteArray CalFile(bool table)
{
    QByteArray text = "[Settings]\nsensorId=XJ9A1234\ncalDate=03/10/2025\ncalDue=03/10/2026\ncalNbPoint=3\n"
                      "calRef0=-20.5\ncalRef7=85\ncalLogg1=0.125\ncalCoeff0=0.01\ncalCoeff6=-1e-07\ncalAdj2=0.3\n"
                      "calNewErr7=-0.004\ncalNewVal0=21.457\ncalNbPointHum=2\ncalRefHum0=33\ncalLoggHum6=75.5\n"
                      "calNewValHum1=50\ncalCoeffHumC0=-1.25\ncalCoeffHumC1=1.01\ncalPolyDegree=2\n"
                      "calValidStatus=8\ncalValidLoocv=0.1235\ncalValidMaxAdj=0.0500\ncalValidExcess=0.0000\n"
                      "calValidReport=\"fit ok; 3 points;\"\ncalRefHT0=150\ncalCoeffHT1=1.002\n"
                      "calNbPointAmbient=2\ncalRefAmbient0=20\n";
    if (table) {
        text += "[calTable]\ncalNbPoint=4\n";
        // Each point has its own pair of values: i = 2 gives calRef2=2.5 and calLogg2=-2.
        for (int i = 0; i < 4; ++i)
            text += "calRef" + QByteArray::number(i) + "=" + QByteArray::number(i + 0.5) + "\ncalLogg"
                + QByteArray::number(i) + "=" + QByteArray::number(-i) + "\n";
    }
    return text;
}

// Byte i is start + i modulo 256: with start 9 the values wrap to 0 at index 247. Different starts
// keep two files of a merge distinguishable.
QByteArray Pattern(int size, int start)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((start + i) & 0xFF);
    return bytes;
}

// Puts the choice byte and the length of temp, high byte first, before both files; 1032 bytes give
// 4 and 8. The length has 16 bits, so temp must stay below 65536 bytes. hum carries no length and
// is whatever follows temp.
QByteArray Merge(char choice, const QByteArray &temp, const QByteArray &hum)
{
    return QByteArray(1, choice) + char((temp.size() >> 8) & 0xFF) + char(temp.size() & 0xFF) + temp + hum;
}

}  // namespace

int main(int argc, char *argv[])
{
    SeedWriter seeds(argc, argv);
    for (char choice : {0, 1, 2, 3})
        for (bool table : {false, true})
            seeds.Add("calibration file", QByteArray(1, choice) + CalFile(table));
    seeds.Add("unsectioned file", QByteArray(1, 0) + "sensorId=XJ9A1234\ncalNbPoint=2147483647\n");
    // The octal escape ends before the D; a hex escape would take the following letters D and e as
    // digits.
    seeds.Add("certificate record", "\4Desc=Freezer 3 %&% CalDate=05-03-2024 %&% CalDue=05-03-2025");
    seeds.Add("certificate dates", "\4CalDue=29-02-2024 %&% CalDate=-1-+13-99999999");
    seeds.Add("data files", Merge(5, Pattern(1032, 9), Pattern(1027, 50)));
    seeds.Add("header alone", Merge(5, Pattern(1024, 3), QByteArray()));
    seeds.Add("reference texts", Merge(6, "1\t2\t3\t4\n5\t6\t7\t8\n9", "a\tb\tc\t9\r\n"));
    // The literal is split after the degree sign's bytes because the C would otherwise be read as
    // a further hex digit.
    seeds.Add("reference texts, UTF-8", Merge(6, "1\t\xc2\xb0" "C\t3\t4-------", "a\tb\tc\t\xc2\xb5"));
    return seeds.Done();
}
