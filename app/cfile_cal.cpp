// File services: calibration files (INI files with a "Settings" section and, in
// files made by the calibration bench, a "calTable" point table). They are read
// and written in memory, the way the toolkit's settings store reads and writes
// INI files, so that a full or unwritable temporary folder says nothing about
// a file.
#include "app/cfile.h"

#include "app/calibrationlayout.h"
#include "loggers/common/calibrationheader.h"
#include "loggers/common/modelrules.h"
#include "platform/clock.h"
#include "platform/devicefile.h"
#include "platform/filemodes.h"
#include "platform/inifile.h"
#include "platform/systemreason.h"
#include "shared/apphelpers.h"
#include "shared/settingstruct.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QStringList>
#include <algorithm>
#include <cerrno>

namespace {

const QString kDateFormat = QStringLiteral("MM/dd/yyyy");
const QString kSettings = QStringLiteral("Settings");
constexpr int kTablePairs = 32;
// A calibration file holds a few hundred short lines; a larger file is none.
constexpr qint64 kLargestCalFile = 1024 * 1024;

// The keys a save puts into section "Settings", with their values.
class CalWriter
{
public:
    explicit CalWriter(IniFile::Values *values) : m_values(values) {}
    void Set(const QString &key, const QVariant &value) { m_values->insert(kSettings + QLatin1Char('/') + key, value); }

private:
    IniFile::Values *m_values;
};

void WriteArray(CalWriter &store, const QString &key, const double *values, int count)
{
    for (int i = 0; i < count; ++i)
        store.Set(key + QString::number(i), values[i]);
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

void WriteChannel(CalWriter &store, const CalChannel &channel, int points)
{
    for (const auto &[key, values] : channel.Arrays())
        WriteArray(store, key, values, values == channel.coeff ? kCoefficients : points);
}

// Reads keys of one section the way calibration files are read: a missing key
// or a text that is no number gives 0.
class CalReader
{
public:
    CalReader(const IniFile::Values &values, const QString &section)
        : m_values(values), m_prefix(section + QLatin1Char('/'))
    {
    }

    int Int(const QString &key) const { return Value(key).toString().trimmed().toInt(); }
    double Double(const QString &key) const
    {
        bool ok = false;
        const double value = Value(key).toString().trimmed().toDouble(&ok);
        return ok ? value : 0.0;
    }
    QString Text(const QString &key) const
    {
        // An unquoted text with commas reads as a list.
        const QVariant value = Value(key);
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
    QVariant Value(const QString &key) const { return m_values.value(m_prefix + key); }

    const IniFile::Values &m_values;
    QString m_prefix;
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
void WriteIdentity(CalWriter &store, const settingStruct &s)
{
    store.Set(QStringLiteral("appVersion"), s.appVersion);
    store.Set(QStringLiteral("sensorId"), s.sensorId);
    store.Set(QStringLiteral("calDate"), DateText(s.calDate));
    store.Set(QStringLiteral("calDue"), DateText(s.calDue));
    store.Set(QStringLiteral("calNbPoint"), s.calNbPoint);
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
void ReadPointTable(const IniFile::Values &values, settingStruct *s)
{
    const CalReader in(values, QStringLiteral("calTable"));
    s->calTableNbPoint = in.Int(QStringLiteral("calNbPoint"));
    const int pairs = std::min(s->calTableNbPoint, kTablePairs);
    for (int i = 0; i < pairs; ++i) {
        s->calTableRef[i] = in.Double(QStringLiteral("calRef%1").arg(i));
        s->calTableLogg[i] = in.Double(QStringLiteral("calLogg%1").arg(i));
    }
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

// Puts the written keys over what the file held, in memory, and commits the
// whole file. A file with a line that cannot be read is not written over:
// what that line held would be lost.
bool WriteCalFile(CFile *file, const settingStruct &s, bool stamped, QString *error, QString *pathOut,
                  const IniFile::Values &written)
{
    const QString path = CalFilePath(s, stamped, error);
    if (pathOut)
        *pathOut = path;
    if (path.isEmpty())
        return false;
    const QString failed = CFile::tr("The calibration file could not be written: %1").arg(QDir::toNativeSeparators(path));
    IniFile::Values values;
    if (QFileInfo::exists(path)) {
        QByteArray held;
        if (!DeviceFile::ReadCapped(path, kLargestCalFile, DeviceFile::Links::Follow, &held, error))
            return false;
        if (!IniFile::Read(held, &values)) {
            *error = failed;
            return false;
        }
    }
    for (auto it = written.cbegin(); it != written.cend(); ++it)
        values.insert(it.key(), it.value());
    // The folder is made on the way, as the toolkit's store made it. A write
    // the disk refused is said as the file services say it, with the
    // system's reason.
    errno = 0;
    if (!FileModes::MakeFolder(QFileInfo(path).absolutePath(), true)) {
        *error = errno != 0 ? CFile::tr("Cannot write %1: %2")
                                  .arg(QDir::toNativeSeparators(path), SystemReason::Of(errno))
                            : failed;
        return false;
    }
    if (!file->WriteFileAtomic(path, IniFile::Write(values))) {
        *error = file->LastError();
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

IniFile::Values CalibrationLayout::FileValues(const settingStruct &settings, bool highTemperature)
{
    settingStruct s = settings;
    IniFile::Values values;
    CalWriter store(&values);
    WriteIdentity(store, s);
    if (highTemperature) {
        WriteChannel(store, Probe(s), 7);
        store.Set(QStringLiteral("calNbPointAmbient"), s.calNbPointAmbient);
        if (s.calNbPointAmbient != 0)
            WriteChannel(store, Ambient(s), 7);
        return values;
    }
    // Eight points but seven coefficients.
    WriteChannel(store, Temperature(s), 8);
    store.Set(QStringLiteral("calNbPointHum"), s.calNbPointHum);
    if (s.calNbPointHum != 0) {
        WriteChannel(store, Humidity(s), 7);
        store.Set(QStringLiteral("calCoeffHumC0"), s.calCoeffHumC0);
        store.Set(QStringLiteral("calCoeffHumC1"), s.calCoeffHumC1);
    }
    store.Set(QStringLiteral("calPolyDegree"), s.calPolyDegree);
    store.Set(QStringLiteral("calValidStatus"), s.calValidStatus);
    store.Set(QStringLiteral("calValidLoocv"), QString::number(s.calValidLoocv, 'f', 4));
    store.Set(QStringLiteral("calValidMaxAdj"), QString::number(s.calValidMaxAdj, 'f', 4));
    store.Set(QStringLiteral("calValidExcess"), QString::number(s.calValidExcess, 'f', 4));
    // One line in the file: the report's lines joined by "; ".
    store.Set(QStringLiteral("calValidReport"),
              QString(s.calValidReport).replace(QLatin1String("\n"), QLatin1String("; ")).trimmed());
    return values;
}

bool CFile::SaveCal(settingStruct *settings, bool stamped, QString *path)
{
    return WriteCalFile(this, *settings, stamped, &m_lastError, path, CalibrationLayout::FileValues(*settings, false));
}

bool CFile::SaveCalHT(settingStruct *settings, bool stamped, QString *path)
{
    return WriteCalFile(this, *settings, stamped, &m_lastError, path, CalibrationLayout::FileValues(*settings, true));
}

// --- reading ---

namespace {

// The keys of a calibration file's bytes; false when they hold no section
// "Settings". A line that is no key is passed over, as the toolkit's store
// passes it over; a section whose name is not closed makes the file none.
bool ReadCalValues(const QByteArray &bytes, const QString &name, IniFile::Values *values, QString *error)
{
    bool sectionsClosed = true;
    IniFile::Read(bytes, values, &sectionsClosed);
    const QString prefix = kSettings + QLatin1Char('/');
    const auto first = values->lowerBound(prefix);
    if (!sectionsClosed || first == values->cend() || !first.key().startsWith(prefix)) {
        *error = CFile::tr("This is no calibration file: %1").arg(QDir::toNativeSeparators(name));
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
bool TakeLoaded(const QString &name, const settingStruct &loaded, const QString &bad, settingStruct *settings,
                QString *error)
{
    if (!bad.isEmpty()) {
        *error = CFile::tr("The calibration file %1 is refused: %2 is not a finite number")
                     .arg(QDir::toNativeSeparators(name), bad);
        return false;
    }
    *settings = loaded;
    return true;
}

// The standard layout: temperature with the verdict of its fit, and humidity.
QString ReadStandard(const IniFile::Values &values, settingStruct *s)
{
    const CalReader in(values, kSettings);
    ReadIdentity(in, s);
    s->calPolyDegree = in.Int(QStringLiteral("calPolyDegree"));
    s->calValidStatus = in.Int(QStringLiteral("calValidStatus"));
    s->calValidLoocv = in.Double(QStringLiteral("calValidLoocv"));
    s->calValidMaxAdj = in.Double(QStringLiteral("calValidMaxAdj"));
    s->calValidExcess = in.Double(QStringLiteral("calValidExcess"));
    s->calValidReport = in.Text(QStringLiteral("calValidReport"));
    in.Channel(Temperature(*s), 8);
    s->calNbPointHum = in.Int(QStringLiteral("calNbPointHum"));
    if (s->calNbPointHum != 0) {
        in.Channel(Humidity(*s), 7);
        ReadHumidityTerms(in, s);
    }
    ReadPointTable(values, s);
    const QString bad = NonFloatKey(Temperature(*s));
    return bad.isEmpty() ? CalibrationHeader::HumidityNonFloat(*s) : bad;
}

// The high-temperature layout: the probe, and the ambient sensor.
QString ReadHighTemperature(const IniFile::Values &values, settingStruct *s)
{
    const CalReader in(values, kSettings);
    ReadIdentity(in, s);
    in.Channel(Probe(*s), 7);
    s->calNbPointAmbient = in.Int(QStringLiteral("calNbPointAmbient"));
    if (s->calNbPointAmbient != 0) {
        in.Channel(Ambient(*s), 7);
        ReadHumidityTerms(in, s);
    }
    // The temperature channel, which is what goes into the logger, takes the
    // probe's calibration.
    const auto probe = Probe(*s).Arrays();
    const auto temperature = Temperature(*s).Arrays();
    for (int a = 0; a < probe.size(); ++a)
        std::copy(probe.at(a).second, probe.at(a).second + 32, temperature.at(a).second);
    ReadPointTable(values, s);
    QString bad = NonFloatKey(Probe(*s));
    if (bad.isEmpty() && s->calNbPointAmbient != 0) {
        bad = NonFloatKey(Ambient(*s));
        if (bad.isEmpty() && !CalibrationHeader::FitsFloat(s->calCoeffHumC0))
            bad = QStringLiteral("calCoeffHumC0");
        if (bad.isEmpty() && !CalibrationHeader::FitsFloat(s->calCoeffHumC1))
            bad = QStringLiteral("calCoeffHumC1");
    }
    return bad;
}

}  // namespace

namespace {

// Both layouts replace the calibration block whole: a channel the file does
// not calibrate is left without points or coefficients, never with those of a
// file read before.
bool LoadCalFrom(const QByteArray &bytes, const QString &name, bool highTemperature, settingStruct *settings,
                 QString *error)
{
    IniFile::Values values;
    if (!ReadCalValues(bytes, name, &values, error))
        return false;
    settingStruct s = WithoutCalibration(*settings);
    const QString bad = highTemperature ? ReadHighTemperature(values, &s) : ReadStandard(values, &s);
    return TakeLoaded(name, s, bad, settings, error);
}

bool LoadCalFile(const QString &path, bool highTemperature, settingStruct *settings, QString *error)
{
    QByteArray bytes;
    return DeviceFile::ReadCapped(path, kLargestCalFile, DeviceFile::Links::Follow, &bytes, error)
           && LoadCalFrom(bytes, path, highTemperature, settings, error);
}

}  // namespace

bool CFile::LoadCal(const QString &path, settingStruct *settings)
{
    return LoadCalFile(path, false, settings, &m_lastError);
}

bool CFile::LoadCalHT(const QString &path, settingStruct *settings)
{
    return LoadCalFile(path, true, settings, &m_lastError);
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

bool CalibrationLayout::LoadFor(const QString &modelName, const QByteArray &bytes, const QString &name,
                                settingStruct *settings, QString *error)
{
    return LoadCalFrom(bytes, name, ModelRules::IsHighTemperatureModel(modelName), settings, error);
}
