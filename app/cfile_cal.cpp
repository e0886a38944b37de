// File services: reading calibration INI files into the settings record.
#include "app/cfile.h"

#include "shared/settingstruct.h"

#include <QFileInfo>
#include <QSettings>

namespace {

QDate CalFileDate(const QSettings &ini, const QString &key)
{
    return QDate::fromString(ini.value(key).toString(), QStringLiteral("MM/dd/yyyy"));
}

// Entries 0 to count - 1 of key0, key1, ...; a missing or non-numeric value is 0.
void ReadArray(const QSettings &ini, const QString &key, double *values, int count)
{
    for (int i = 0; i < count; ++i)
        values[i] = ini.value(key + QString::number(i)).toDouble();
}

// One channel's six arrays under "calRef<suffix>", "calLogg<suffix>", ...: points
// entries of the point arrays, coefficients 0 to 6.
void ReadChannel(const QSettings &ini, const QString &suffix, double *ref, double *logg, double *coeff,
                 double *adj, double *newErr, double *newVal, int points)
{
    ReadArray(ini, QStringLiteral("calRef") + suffix, ref, points);
    ReadArray(ini, QStringLiteral("calLogg") + suffix, logg, points);
    ReadArray(ini, QStringLiteral("calCoeff") + suffix, coeff, 7);
    ReadArray(ini, QStringLiteral("calAdj") + suffix, adj, points);
    ReadArray(ini, QStringLiteral("calNewErr") + suffix, newErr, points);
    ReadArray(ini, QStringLiteral("calNewVal") + suffix, newVal, points);
}

// The QSettings of an INI file whose "Settings" section exists; null otherwise.
std::unique_ptr<QSettings> OpenCalFile(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable())
        return nullptr;
    auto ini = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (ini->status() != QSettings::NoError || !ini->childGroups().contains(QStringLiteral("Settings")))
        return nullptr;
    return ini;
}

void ReadIdentity(QSettings &ini, settingStruct *s)
{
    s->sensorId = ini.value(QStringLiteral("sensorId")).toString();
    s->calDate = CalFileDate(ini, QStringLiteral("calDate"));
    s->calDue = CalFileDate(ini, QStringLiteral("calDue"));
    s->calNbPoint = ini.value(QStringLiteral("calNbPoint")).toInt();
}

// The "calTable" section: the count as stored, at most 32 pairs.
void ReadPointTable(QSettings &ini, settingStruct *s)
{
    ini.beginGroup(QStringLiteral("calTable"));
    s->calTableNbPoint = ini.value(QStringLiteral("calNbPoint")).toInt();
    for (int i = 0; i < s->calTableNbPoint && i < 32; ++i) {
        s->calTableRef[i] = ini.value(QStringLiteral("calRef%1").arg(i)).toDouble();
        s->calTableLogg[i] = ini.value(QStringLiteral("calLogg%1").arg(i)).toDouble();
    }
    ini.endGroup();
}

}  // namespace

bool CFile::LoadCal(const QString &path, settingStruct *s)
{
    std::unique_ptr<QSettings> ini = OpenCalFile(path);
    if (!ini || !s)
        return false;
    ini->beginGroup(QStringLiteral("Settings"));
    ReadIdentity(*ini, s);
    s->calPolyDegree = ini->value(QStringLiteral("calPolyDegree")).toInt();
    s->calValidStatus = ini->value(QStringLiteral("calValidStatus")).toInt();
    s->calValidLoocv = ini->value(QStringLiteral("calValidLoocv")).toDouble();
    s->calValidMaxAdj = ini->value(QStringLiteral("calValidMaxAdj")).toDouble();
    s->calValidExcess = ini->value(QStringLiteral("calValidExcess")).toDouble();
    s->calValidReport = ini->value(QStringLiteral("calValidReport")).toString();
    ReadChannel(*ini, QString(), s->calRef, s->calLogg, s->calCoeff, s->calAdj, s->calNewErr, s->calNewVal, 8);
    s->calNbPointHum = ini->value(QStringLiteral("calNbPointHum")).toInt();
    if (s->calNbPointHum != 0) {
        ReadArray(*ini, QStringLiteral("calRefHum"), s->calRefHum, 7);
        ReadArray(*ini, QStringLiteral("calLoggHum"), s->calLoggHum, 7);
        ReadArray(*ini, QStringLiteral("calAdjHum"), s->calAdjHum, 7);
        ReadArray(*ini, QStringLiteral("calNewErrHum"), s->calNewErrHum, 7);
        ReadArray(*ini, QStringLiteral("calNewValHum"), s->calNewValHum, 7);
        s->calCoeffHumC0 = ini->value(QStringLiteral("calCoeffHumC0")).toDouble();
        s->calCoeffHumC1 = ini->value(QStringLiteral("calCoeffHumC1")).toDouble();
    }
    ini->endGroup();
    ReadPointTable(*ini, s);
    return true;
}

bool CFile::LoadCalHT(const QString &path, settingStruct *s)
{
    std::unique_ptr<QSettings> ini = OpenCalFile(path);
    if (!ini || !s)
        return false;
    ini->beginGroup(QStringLiteral("Settings"));
    ReadIdentity(*ini, s);
    ReadChannel(*ini, QString(), s->calRefHT, s->calLoggHT, s->calCoeffHT, s->calAdjHT, s->calNewErrHT,
                s->calNewValHT, 7);
    s->calNbPointAmbient = ini->value(QStringLiteral("calNbPointAmbient")).toInt();
    if (s->calNbPointAmbient != 0) {
        ReadChannel(*ini, QStringLiteral("Ambient"), s->calRefAmbient, s->calLoggAmbient, s->calCoeffAmbient,
                    s->calAdjAmbient, s->calNewErrAmbient, s->calNewValAmbient, 7);
        s->calCoeffHumC0 = ini->value(QStringLiteral("calCoeffHumC0")).toDouble();
        s->calCoeffHumC1 = ini->value(QStringLiteral("calCoeffHumC1")).toDouble();
    }
    ini->endGroup();
    // The temperature channel, which is written into the logger, carries the probe's calibration.
    std::copy(std::begin(s->calRefHT), std::end(s->calRefHT), s->calRef);
    std::copy(std::begin(s->calLoggHT), std::end(s->calLoggHT), s->calLogg);
    std::copy(std::begin(s->calCoeffHT), std::end(s->calCoeffHT), s->calCoeff);
    std::copy(std::begin(s->calAdjHT), std::end(s->calAdjHT), s->calAdj);
    std::copy(std::begin(s->calNewErrHT), std::end(s->calNewErrHT), s->calNewErr);
    std::copy(std::begin(s->calNewValHT), std::end(s->calNewValHT), s->calNewVal);
    ReadPointTable(*ini, s);
    return true;
}
