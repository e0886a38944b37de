// File services: calibration files (INI files with a "Settings" section and, in
// files made by the calibration bench, a "calTable" point table).
#include "app/cfile.h"

#include "platform/clock.h"
#include "shared/apphelpers.h"
#include "shared/settingstruct.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <algorithm>

namespace {

const QString kDateFormat = QStringLiteral("MM/dd/yyyy");
constexpr int kTablePairs = 32;

// Reads keys of one section the way calibration files are read: a missing key
// or a text that is no number gives 0.
class CalReader
{
public:
    explicit CalReader(QSettings &store) : m_store(store) {}

    int Int(const QString &key) const { return m_store.value(key).toString().trimmed().toInt(); }
    double Double(const QString &key) const
    {
        bool ok = false;
        const double value = m_store.value(key).toString().trimmed().toDouble(&ok);
        return ok ? value : 0.0;
    }
    QString Text(const QString &key) const
    {
        // An unquoted text with commas reads as a list.
        const QVariant value = m_store.value(key);
        return value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(','))
                                                         : value.toString();
    }
    QDate Date(const QString &key) const { return QDate::fromString(Text(key), kDateFormat); }
    // Entries first..last of an array from key + index.
    void Array(const QString &key, double *values, int count) const
    {
        for (int i = 0; i < count; ++i)
            values[i] = Double(key + QString::number(i));
    }

private:
    QSettings &m_store;
};

void WriteArray(QSettings &store, const QString &key, const double *values, int count)
{
    for (int i = 0; i < count; ++i)
        store.setValue(key + QString::number(i), values[i]);
}

QString DateText(const QDate &date)
{
    return date.toString(kDateFormat);  // empty for an invalid date
}

// The identity keys both layouts begin with.
void WriteIdentity(QSettings &store, const settingStruct &s)
{
    store.setValue(QStringLiteral("appVersion"), s.appVersion);
    store.setValue(QStringLiteral("sensorId"), s.sensorId);
    store.setValue(QStringLiteral("calDate"), DateText(s.calDate));
    store.setValue(QStringLiteral("calDue"), DateText(s.calDue));
    store.setValue(QStringLiteral("calNbPoint"), s.calNbPoint);
}

void ReadIdentity(const CalReader &in, settingStruct *s)
{
    s->sensorId = in.Text(QStringLiteral("sensorId"));
    s->calDate = in.Date(QStringLiteral("calDate"));
    s->calDue = in.Date(QStringLiteral("calDue"));
    s->calNbPoint = in.Int(QStringLiteral("calNbPoint"));
}

// The point table of section "calTable": the count as stored, at most 32 pairs;
// a count of 0 or less leaves the pairs as they were.
void ReadPointTable(QSettings &store, settingStruct *s)
{
    store.beginGroup(QStringLiteral("calTable"));
    const CalReader in(store);
    s->calTableNbPoint = in.Int(QStringLiteral("calNbPoint"));
    const int pairs = std::min(s->calTableNbPoint, kTablePairs);
    for (int i = 0; i < pairs; ++i) {
        s->calTableRef[i] = in.Double(QStringLiteral("calRef%1").arg(i));
        s->calTableLogg[i] = in.Double(QStringLiteral("calLogg%1").arg(i));
    }
    store.endGroup();
}

}  // namespace

// --- writing ---

namespace {

// The file a save writes, or empty (with the reason) when there is no folder.
QString CalFilePath(const settingStruct &s, bool stamped, QString *error)
{
    if (s.CalHomePath.trimmed().isEmpty()) {
        *error = QObject::tr("No folder is set for calibration files.");
        return QString();
    }
    QString name = AppHelpers::SafeFolderName(s.sensorId);
    if (stamped)
        name += Clock::Now().toString(QStringLiteral("_yyyyMMdd_hhmmss"));
    return QDir(s.CalHomePath).filePath(name + QStringLiteral(".ini"));
}

// Opens the file, lets write fill section "Settings" and checks that it reached
// the disk.
bool WriteCalFile(const settingStruct &s, bool stamped, QString *error,
                  const std::function<void(QSettings &)> &write)
{
    const QString path = CalFilePath(s, stamped, error);
    if (path.isEmpty())
        return false;
    QSettings store(path, QSettings::IniFormat);
    store.beginGroup(QStringLiteral("Settings"));
    write(store);
    store.endGroup();
    store.sync();
    if (store.status() != QSettings::NoError) {
        *error = QObject::tr("The calibration file could not be written: %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

}  // namespace

bool CFile::SaveCal(settingStruct *settings, bool stamped)
{
    const settingStruct &s = *settings;
    return WriteCalFile(s, stamped, &m_lastError, [&s](QSettings &store) {
        WriteIdentity(store, s);
        // Eight points but seven coefficients.
        WriteArray(store, QStringLiteral("calRef"), s.calRef, 8);
        WriteArray(store, QStringLiteral("calLogg"), s.calLogg, 8);
        WriteArray(store, QStringLiteral("calCoeff"), s.calCoeff, 7);
        WriteArray(store, QStringLiteral("calAdj"), s.calAdj, 8);
        WriteArray(store, QStringLiteral("calNewErr"), s.calNewErr, 8);
        WriteArray(store, QStringLiteral("calNewVal"), s.calNewVal, 8);
        store.setValue(QStringLiteral("calNbPointHum"), s.calNbPointHum);
        if (s.calNbPointHum != 0) {
            WriteArray(store, QStringLiteral("calRefHum"), s.calRefHum, 7);
            WriteArray(store, QStringLiteral("calLoggHum"), s.calLoggHum, 7);
            WriteArray(store, QStringLiteral("calAdjHum"), s.calAdjHum, 7);
            WriteArray(store, QStringLiteral("calNewErrHum"), s.calNewErrHum, 7);
            WriteArray(store, QStringLiteral("calNewValHum"), s.calNewValHum, 7);
            store.setValue(QStringLiteral("calCoeffHumC0"), s.calCoeffHumC0);
            store.setValue(QStringLiteral("calCoeffHumC1"), s.calCoeffHumC1);
        }
        store.setValue(QStringLiteral("calPolyDegree"), s.calPolyDegree);
        store.setValue(QStringLiteral("calValidStatus"), s.calValidStatus);
        store.setValue(QStringLiteral("calValidLoocv"), QString::number(s.calValidLoocv, 'f', 4));
        store.setValue(QStringLiteral("calValidMaxAdj"), QString::number(s.calValidMaxAdj, 'f', 4));
        store.setValue(QStringLiteral("calValidExcess"), QString::number(s.calValidExcess, 'f', 4));
        // One line in the file: the report's lines joined by "; ".
        store.setValue(QStringLiteral("calValidReport"),
                       QString(s.calValidReport).replace(QLatin1String("\n"), QLatin1String("; ")).trimmed());
    });
}

bool CFile::SaveCalHT(settingStruct *settings, bool stamped)
{
    const settingStruct &s = *settings;
    return WriteCalFile(s, stamped, &m_lastError, [&s](QSettings &store) {
        WriteIdentity(store, s);
        // The probe's channel stands under the temperature channel's keys.
        WriteArray(store, QStringLiteral("calRef"), s.calRefHT, 7);
        WriteArray(store, QStringLiteral("calLogg"), s.calLoggHT, 7);
        WriteArray(store, QStringLiteral("calCoeff"), s.calCoeffHT, 7);
        WriteArray(store, QStringLiteral("calAdj"), s.calAdjHT, 7);
        WriteArray(store, QStringLiteral("calNewErr"), s.calNewErrHT, 7);
        WriteArray(store, QStringLiteral("calNewVal"), s.calNewValHT, 7);
        store.setValue(QStringLiteral("calNbPointAmbient"), s.calNbPointAmbient);
        if (s.calNbPointAmbient != 0) {
            WriteArray(store, QStringLiteral("calRefAmbient"), s.calRefAmbient, 7);
            WriteArray(store, QStringLiteral("calLoggAmbient"), s.calLoggAmbient, 7);
            WriteArray(store, QStringLiteral("calCoeffAmbient"), s.calCoeffAmbient, 7);
            WriteArray(store, QStringLiteral("calAdjAmbient"), s.calAdjAmbient, 7);
            WriteArray(store, QStringLiteral("calNewErrAmbient"), s.calNewErrAmbient, 7);
            WriteArray(store, QStringLiteral("calNewValAmbient"), s.calNewValAmbient, 7);
        }
    });
}

// --- reading ---

namespace {

// Opens the file for reading when it can be read and holds section "Settings".
bool OpenCalFile(const QString &path, QSettings &store, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QObject::tr("The calibration file cannot be read: %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    file.close();
    if (store.status() != QSettings::NoError || !store.childGroups().contains(QStringLiteral("Settings"))) {
        *error = QObject::tr("This is no calibration file: %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

}  // namespace

bool CFile::LoadCal(const QString &path, settingStruct *settings)
{
    QSettings store(path, QSettings::IniFormat);
    if (!OpenCalFile(path, store, &m_lastError))
        return false;
    settingStruct &s = *settings;
    store.beginGroup(QStringLiteral("Settings"));
    const CalReader in(store);
    ReadIdentity(in, &s);
    s.calPolyDegree = in.Int(QStringLiteral("calPolyDegree"));
    s.calValidStatus = in.Int(QStringLiteral("calValidStatus"));
    s.calValidLoocv = in.Double(QStringLiteral("calValidLoocv"));
    s.calValidMaxAdj = in.Double(QStringLiteral("calValidMaxAdj"));
    s.calValidExcess = in.Double(QStringLiteral("calValidExcess"));
    s.calValidReport = in.Text(QStringLiteral("calValidReport"));
    in.Array(QStringLiteral("calRef"), s.calRef, 8);
    in.Array(QStringLiteral("calLogg"), s.calLogg, 8);
    in.Array(QStringLiteral("calCoeff"), s.calCoeff, 7);
    in.Array(QStringLiteral("calAdj"), s.calAdj, 8);
    in.Array(QStringLiteral("calNewErr"), s.calNewErr, 8);
    in.Array(QStringLiteral("calNewVal"), s.calNewVal, 8);
    s.calNbPointHum = in.Int(QStringLiteral("calNbPointHum"));
    // Without humidity points the previous humidity calibration stays behind a
    // count of 0.
    if (s.calNbPointHum != 0) {
        in.Array(QStringLiteral("calRefHum"), s.calRefHum, 7);
        in.Array(QStringLiteral("calLoggHum"), s.calLoggHum, 7);
        in.Array(QStringLiteral("calAdjHum"), s.calAdjHum, 7);
        in.Array(QStringLiteral("calNewErrHum"), s.calNewErrHum, 7);
        in.Array(QStringLiteral("calNewValHum"), s.calNewValHum, 7);
        s.calCoeffHumC0 = in.Double(QStringLiteral("calCoeffHumC0"));
        s.calCoeffHumC1 = in.Double(QStringLiteral("calCoeffHumC1"));
    }
    store.endGroup();
    ReadPointTable(store, &s);
    return true;
}

bool CFile::LoadCalHT(const QString &path, settingStruct *settings)
{
    QSettings store(path, QSettings::IniFormat);
    if (!OpenCalFile(path, store, &m_lastError))
        return false;
    settingStruct &s = *settings;
    store.beginGroup(QStringLiteral("Settings"));
    const CalReader in(store);
    ReadIdentity(in, &s);
    in.Array(QStringLiteral("calRef"), s.calRefHT, 7);
    in.Array(QStringLiteral("calLogg"), s.calLoggHT, 7);
    in.Array(QStringLiteral("calCoeff"), s.calCoeffHT, 7);
    in.Array(QStringLiteral("calAdj"), s.calAdjHT, 7);
    in.Array(QStringLiteral("calNewErr"), s.calNewErrHT, 7);
    in.Array(QStringLiteral("calNewVal"), s.calNewValHT, 7);
    s.calNbPointAmbient = in.Int(QStringLiteral("calNbPointAmbient"));
    if (s.calNbPointAmbient != 0) {
        in.Array(QStringLiteral("calRefAmbient"), s.calRefAmbient, 7);
        in.Array(QStringLiteral("calLoggAmbient"), s.calLoggAmbient, 7);
        in.Array(QStringLiteral("calCoeffAmbient"), s.calCoeffAmbient, 7);
        in.Array(QStringLiteral("calAdjAmbient"), s.calAdjAmbient, 7);
        in.Array(QStringLiteral("calNewErrAmbient"), s.calNewErrAmbient, 7);
        in.Array(QStringLiteral("calNewValAmbient"), s.calNewValAmbient, 7);
        s.calCoeffHumC0 = in.Double(QStringLiteral("calCoeffHumC0"));
        s.calCoeffHumC1 = in.Double(QStringLiteral("calCoeffHumC1"));
    }
    store.endGroup();
    // The temperature channel, which is what goes into the logger, takes the
    // probe's calibration.
    std::copy(std::begin(s.calRefHT), std::end(s.calRefHT), std::begin(s.calRef));
    std::copy(std::begin(s.calLoggHT), std::end(s.calLoggHT), std::begin(s.calLogg));
    std::copy(std::begin(s.calCoeffHT), std::end(s.calCoeffHT), std::begin(s.calCoeff));
    std::copy(std::begin(s.calAdjHT), std::end(s.calAdjHT), std::begin(s.calAdj));
    std::copy(std::begin(s.calNewErrHT), std::end(s.calNewErrHT), std::begin(s.calNewErr));
    std::copy(std::begin(s.calNewValHT), std::end(s.calNewValHT), std::begin(s.calNewVal));
    ReadPointTable(store, &s);
    return true;
}
