// File services: calibration files (INI files with a "Settings" section and, in
// files made by the calibration bench, a "calTable" point table).
#include "app/cfile.h"

#include "app/calibrationlayout.h"
#include "loggers/common/calibrationheader.h"
#include "loggers/common/modelrules.h"
#include "platform/clock.h"
#include "platform/devicefile.h"
#include "platform/filemodes.h"
#include "platform/settingsstore.h"
#include "shared/apphelpers.h"
#include "shared/settingstruct.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>

namespace {

const QString kDateFormat = QStringLiteral("MM/dd/yyyy");
constexpr int kTablePairs = 32;
// A calibration file holds a few hundred short lines; a larger file is none.
constexpr qint64 kLargestCalFile = 1024 * 1024;

// Copies the calibration file at path into copy through the guarded reader, for
// the settings object to read it there: a FIFO, a device or a file of any size
// in its place is refused without blocking. False with *error set.
bool CopyCalFile(const QString &path, const QString &copy, QString *error)
{
    QByteArray bytes;
    if (!DeviceFile::ReadCapped(path, kLargestCalFile, DeviceFile::Links::Follow, &bytes, error))
        return false;
    QFile out(copy);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        *error = CFile::tr("The calibration file cannot be read: %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

void WriteArray(QSettings &store, const QString &key, const double *values, int count)
{
    for (int i = 0; i < count; ++i)
        store.setValue(key + QString::number(i), values[i]);
}

// The arrays of one channel in the order files hold them; a channel without a
// coefficient array (humidity) has a null coeff. Keys are the array's name, the
// channel's suffix and the index ("calRefAmbient3").
struct CalChannel {
    const char *suffix;
    double *ref, *logg, *coeff, *adj, *newErr, *newVal;

    QList<QPair<QString, double *>> Arrays() const
    {
        QList<QPair<QString, double *>> arrays;
        const QString tail = QLatin1String(suffix);
        for (const auto &[name, values] : {QPair<const char *, double *>{"calRef", ref}, {"calLogg", logg},
                                           {"calCoeff", coeff}, {"calAdj", adj}, {"calNewErr", newErr},
                                           {"calNewVal", newVal}})
            if (values)
                arrays << qMakePair(QLatin1String(name) + tail, values);
        return arrays;
    }
};

// The points of a channel's arrays; the correction polynomial has seven
// coefficients whatever the point count.
constexpr int kCoefficients = 7;

void WriteChannel(QSettings &store, const CalChannel &channel, int points)
{
    for (const auto &[key, values] : channel.Arrays())
        WriteArray(store, key, values, values == channel.coeff ? kCoefficients : points);
}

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
    // Entries 0 to count - 1 of an array from key + index.
    void Array(const QString &key, double *values, int count) const
    {
        for (int i = 0; i < count; ++i)
            values[i] = Double(key + QString::number(i));
    }
    void Channel(const CalChannel &channel, int points) const
    {
        for (const auto &[key, values] : channel.Arrays())
            Array(key, values, values == channel.coeff ? kCoefficients : points);
    }

private:
    QSettings &m_store;
};


CalChannel Temperature(settingStruct &s)
{
    return {"", s.calRef, s.calLogg, s.calCoeff, s.calAdj, s.calNewErr, s.calNewVal};
}
CalChannel Probe(settingStruct &s)  // the high-temperature probe, under the plain keys
{
    return {"", s.calRefHT, s.calLoggHT, s.calCoeffHT, s.calAdjHT, s.calNewErrHT, s.calNewValHT};
}
CalChannel Ambient(settingStruct &s)
{
    return {"Ambient", s.calRefAmbient, s.calLoggAmbient, s.calCoeffAmbient, s.calAdjAmbient, s.calNewErrAmbient,
            s.calNewValAmbient};
}
CalChannel Humidity(settingStruct &s)
{
    return {"Hum", s.calRefHum, s.calLoggHum, nullptr, s.calAdjHum, s.calNewErrHum, s.calNewValHum};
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

// The two humidity correction terms both layouts carry.
void ReadHumidityTerms(const CalReader &in, settingStruct *s)
{
    s->calCoeffHumC0 = in.Double(QStringLiteral("calCoeffHumC0"));
    s->calCoeffHumC1 = in.Double(QStringLiteral("calCoeffHumC1"));
}

// The point table of section "calTable": the count as stored, at most 32 pairs;
// a count of 0 or less reads no pair.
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

// A settings block whose calibration is that of no file: every channel without
// points, coefficients or terms, no point table and no verdict of a check.
// Each file read starts from it, so that nothing of a file read before (or of
// another layout) stays behind.
settingStruct WithoutCalibration(const settingStruct &settings)
{
    settingStruct s = settings;
    for (const CalChannel &channel : {Temperature(s), Probe(s), Ambient(s), Humidity(s)})
        for (const auto &array : channel.Arrays())
            std::fill(array.second, array.second + kTablePairs, 0.0);
    s.calNbPoint = 0;
    s.calNbPointAmbient = 0;
    s.calNbPointHum = 0;
    s.calCoeffHumC0 = 0.0;
    s.calCoeffHumC1 = 0.0;
    s.calTableNbPoint = 0;
    std::fill(std::begin(s.calTableRef), std::end(s.calTableRef), 0.0);
    std::fill(std::begin(s.calTableLogg), std::end(s.calTableLogg), 0.0);
    s.calPolyDegree = 0;
    s.calValidStatus = 0;
    s.calValidLoocv = 0.0;
    s.calValidMaxAdj = 0.0;
    s.calValidExcess = 0.0;
    s.calValidReport.clear();
    return s;
}

}  // namespace

// --- writing ---

namespace {

// The file a save writes, or empty (with the reason) when there is no folder.
QString CalFilePath(const settingStruct &s, bool stamped, QString *error)
{
    const QString path = CFile::CalFilePath(s, stamped);
    if (path.isEmpty())
        *error = CFile::tr("No folder is set for calibration files.");
    return path;
}

// Lets write fill section "Settings" of the file, over what the file held, in
// a scratch copy; the copy is read back and only a whole one replaces the file.
bool WriteCalFile(CFile *file, const settingStruct &s, bool stamped, QString *error, QString *pathOut,
                  const std::function<void(QSettings &)> &write)
{
    const QString path = CalFilePath(s, stamped, error);
    if (pathOut)
        *pathOut = path;
    if (path.isEmpty())
        return false;
    const QString failed = CFile::tr("The calibration file could not be written: %1").arg(QDir::toNativeSeparators(path));
    const QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("calibration.ini"));
    if (!scratch.isValid()) {
        *error = failed;
        return false;
    }
    if (QFileInfo::exists(path) && !CopyCalFile(path, copy, error))
        return false;
    QByteArray bytes;
    {
        QSettings store(copy, QSettings::IniFormat);
        store.beginGroup(QStringLiteral("Settings"));
        write(store);
        store.endGroup();
        store.sync();
        QFile written(copy);
        if (store.status() == QSettings::NoError && written.open(QIODevice::ReadOnly))
            bytes = written.readAll();
        if (bytes.isEmpty() || !SettingsStore::Holds(bytes, store)) {
            *error = failed;
            return false;
        }
    }
    // The folder is made on the way, as the settings object made it.
    if (!FileModes::MakeFolder(QFileInfo(path).absolutePath(), true) || !file->WriteFileAtomic(path, bytes)) {
        *error = failed;
        return false;
    }
    return true;
}

}  // namespace

QString CFile::CalFilePath(const settingStruct &s, bool stamped)
{
    if (s.CalHomePath.trimmed().isEmpty())
        return QString();
    QString name = AppHelpers::SafeFolderName(s.sensorId);
    if (stamped)
        name += QLatin1Char('_') + Clock::NameStamp(Clock::Now());
    return QDir(s.CalHomePath).filePath(name + QStringLiteral(".ini"));
}

bool CFile::SaveCal(settingStruct *settings, bool stamped, QString *path)
{
    settingStruct &s = *settings;
    return WriteCalFile(this, s, stamped, &m_lastError, path, [&s](QSettings &store) {
        WriteIdentity(store, s);
        // Eight points but seven coefficients.
        WriteChannel(store, Temperature(s), 8);
        store.setValue(QStringLiteral("calNbPointHum"), s.calNbPointHum);
        if (s.calNbPointHum != 0) {
            WriteChannel(store, Humidity(s), 7);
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

bool CFile::SaveCalHT(settingStruct *settings, bool stamped, QString *path)
{
    settingStruct &s = *settings;
    return WriteCalFile(this, s, stamped, &m_lastError, path, [&s](QSettings &store) {
        WriteIdentity(store, s);
        WriteChannel(store, Probe(s), 7);
        store.setValue(QStringLiteral("calNbPointAmbient"), s.calNbPointAmbient);
        if (s.calNbPointAmbient != 0)
            WriteChannel(store, Ambient(s), 7);
    });
}

// --- reading ---

namespace {

// Whether the settings object over the copy of the file at path holds section
// "Settings".
bool OpenCalFile(const QString &path, QSettings &store, QString *error)
{
    if (store.status() != QSettings::NoError || !store.childGroups().contains(QStringLiteral("Settings"))) {
        *error = CFile::tr("This is no calibration file: %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

// The key of the first value of channel that goes into a logger's header as a
// single-precision float (coefficients, and the points and remaining errors a
// box logger keeps) and is not one; empty when all are.
QString NonFloatKey(const CalChannel &channel)
{
    for (const auto &[key, values] : channel.Arrays()) {
        if (values != channel.coeff && values != channel.ref && values != channel.logg && values != channel.newErr)
            continue;
        const QString bad = CalibrationHeader::FirstNonFloat(key, values, CalibrationHeader::CoefficientSlots);
        if (!bad.isEmpty())
            return bad;
    }
    return QString();
}

// The loaded block replaces the settings' only when every value a logger takes
// is a finite float; else the file is refused naming the key.
bool TakeLoaded(const QString &path, const settingStruct &loaded, const QString &bad, settingStruct *settings,
                QString *error)
{
    if (!bad.isEmpty()) {
        *error = CFile::tr("The calibration file %1 is refused: %2 is not a finite number")
                     .arg(QDir::toNativeSeparators(path), bad);
        return false;
    }
    *settings = loaded;
    return true;
}

}  // namespace

// Both loaders replace the calibration block whole: a channel the file does not
// calibrate is left without points or coefficients, never with those of a file
// read before.
bool CFile::LoadCal(const QString &path, settingStruct *settings)
{
    const QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("calibration.ini"));
    if (!scratch.isValid() || !CopyCalFile(path, copy, &m_lastError))
        return false;
    QSettings store(copy, QSettings::IniFormat);
    if (!OpenCalFile(path, store, &m_lastError))
        return false;
    settingStruct s = WithoutCalibration(*settings);
    store.beginGroup(QStringLiteral("Settings"));
    const CalReader in(store);
    ReadIdentity(in, &s);
    s.calPolyDegree = in.Int(QStringLiteral("calPolyDegree"));
    s.calValidStatus = in.Int(QStringLiteral("calValidStatus"));
    s.calValidLoocv = in.Double(QStringLiteral("calValidLoocv"));
    s.calValidMaxAdj = in.Double(QStringLiteral("calValidMaxAdj"));
    s.calValidExcess = in.Double(QStringLiteral("calValidExcess"));
    s.calValidReport = in.Text(QStringLiteral("calValidReport"));
    in.Channel(Temperature(s), 8);
    s.calNbPointHum = in.Int(QStringLiteral("calNbPointHum"));
    if (s.calNbPointHum != 0) {
        in.Channel(Humidity(s), 7);
        ReadHumidityTerms(in, &s);
    }
    store.endGroup();
    ReadPointTable(store, &s);
    QString bad = NonFloatKey(Temperature(s));
    if (bad.isEmpty())
        bad = CalibrationHeader::HumidityNonFloat(s);
    return TakeLoaded(path, s, bad, settings, &m_lastError);
}

bool CFile::LoadCalHT(const QString &path, settingStruct *settings)
{
    const QTemporaryDir scratch;
    const QString copy = scratch.filePath(QStringLiteral("calibration.ini"));
    if (!scratch.isValid() || !CopyCalFile(path, copy, &m_lastError))
        return false;
    QSettings store(copy, QSettings::IniFormat);
    if (!OpenCalFile(path, store, &m_lastError))
        return false;
    settingStruct s = WithoutCalibration(*settings);
    store.beginGroup(QStringLiteral("Settings"));
    const CalReader in(store);
    ReadIdentity(in, &s);
    in.Channel(Probe(s), 7);
    s.calNbPointAmbient = in.Int(QStringLiteral("calNbPointAmbient"));
    if (s.calNbPointAmbient != 0) {
        in.Channel(Ambient(s), 7);
        ReadHumidityTerms(in, &s);
    }
    store.endGroup();
    // The temperature channel, which is what goes into the logger, takes the
    // probe's calibration.
    const auto probe = Probe(s).Arrays();
    const auto temperature = Temperature(s).Arrays();
    for (int a = 0; a < probe.size(); ++a)
        std::copy(probe.at(a).second, probe.at(a).second + 32, temperature.at(a).second);
    ReadPointTable(store, &s);
    QString bad = NonFloatKey(Probe(s));
    if (bad.isEmpty() && s.calNbPointAmbient != 0) {
        bad = NonFloatKey(Ambient(s));
        if (bad.isEmpty() && !CalibrationHeader::FitsFloat(s.calCoeffHumC0))
            bad = QStringLiteral("calCoeffHumC0");
        if (bad.isEmpty() && !CalibrationHeader::FitsFloat(s.calCoeffHumC1))
            bad = QStringLiteral("calCoeffHumC1");
    }
    return TakeLoaded(path, s, bad, settings, &m_lastError);
}

bool CalibrationLayout::ReadForHighTemperature(const settingStruct &settings)
{
    return std::any_of(std::begin(settings.calCoeffHT), std::end(settings.calCoeffHT),
                       [](double c) { return c != 0.0; });
}

bool CalibrationLayout::SaveAsRead(CFile *files, settingStruct *settings, bool stamped, QString *path)
{
    return ReadForHighTemperature(*settings) ? files->SaveCalHT(settings, stamped, path)
                                             : files->SaveCal(settings, stamped, path);
}

bool CalibrationLayout::Fits(const settingStruct &settings, const QString &modelName)
{
    return settings.calNbPoint == 0 || ReadForHighTemperature(settings) == ModelRules::IsHighTemperatureModel(modelName);
}

bool CalibrationLayout::LoadFor(CFile *files, const QString &modelName, const QString &path, settingStruct *settings)
{
    return ModelRules::IsHighTemperatureModel(modelName) ? files->LoadCalHT(path, settings)
                                                         : files->LoadCal(path, settings);
}
