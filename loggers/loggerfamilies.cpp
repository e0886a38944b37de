// The family table.
#include "loggers/loggerfamilies.h"

#include "loggers/common/modelrules.h"
#include "loggers/firmwarenames.h"
#include "loggers/fullreports.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4mu/cq4mu.h"
#include "loggers/q5/cq5.h"
#include "loggers/utote/cutote.h"
#include "shared/loggerstruct.h"

#include <QString>
#include <QStringList>

namespace {

// Gives every driver's constructor the same function signature, so that a table row can hold
// &Create<Driver> as a plain pointer and the caller receives the base type. A driver class must
// therefore be constructible from a QObject parent alone.
template <class Driver>
std::shared_ptr<CLoggerDriver> Create(QObject *parent)
{
    return std::make_shared<Driver>(parent);
}

// Graph, reports, detection hooks and preferences of each family.
loggerFrameTraits Q4LcdFrame()
{
    // Traits not set here keep the defaults of the struct: no second curve, and no calibration
    // step on detection.
    loggerFrameTraits t;
    t.exported = true;
    t.fullReport = &WriteQ4LcdFullReport;
    t.plot.reassessmentShaded = true;
    return t;
}

loggerFrameTraits Q4LcdMuFrame()
{
    loggerFrameTraits t;
    t.exported = true;
    t.fullReport = &WriteQ4LcdMuFullReport;
    // The values follow the member order of loggerPlotTraits; all flags but reassessmentFirstOnly
    // are on. The flags are neighbouring bools, so a member inserted among them would shift the
    // meaning of the later values without a compile error.
    t.plot = {true, true, true, true, true, false, true, loggerSecondChannel::HumidityOrLight};
    t.detectRebuildsProfiles = true;
    t.detectCalibration = loggerDetectCalibration::StatementHook;
    t.beepAlarmFirmware = 0x0603;  // firmware 6.03 and later
    return t;
}

loggerFrameTraits Q4MuFrame()
{
    loggerFrameTraits t;
    t.exported = true;
    t.fullReport = &WriteQ4MuFullReport;
    // In member order this turns on the second curve, its alarm lines and a reassessment range
    // shaded for position 0 only; palette colour, channel kinds and gap segments stay off.
    t.plot = {true, false, false, true, false, true, true, loggerSecondChannel::HumidityOrAmbient};
    t.detectCalibration = loggerDetectCalibration::CertificateRequest;
    return t;
}

loggerFrameTraits UToteFrame()
{
    loggerFrameTraits t;
    t.exported = true;
    t.fullReport = &WriteUToteFullReport;
    t.plot.secondCurve = true;
    t.plot.second = loggerSecondChannel::ExternalTemperature;
    t.externalCurveNames = true;
    return t;
}

}  // namespace

// The table is built on the first call and not changed afterwards, so the row pointers and
// references the lookups hand out stay valid while the program runs. Each family code has one row,
// and a second row with the same code would never be found by FindLoggerFamily.
const QList<loggerFamilyRow> &LoggerFamilies()
{
    // The tick takes at most one new logger per pass, in this order.
    static const QList<loggerFamilyRow> families = {
        {LoggerType::q4Lcd, "========> Detect d4UveRo", &Create<Cq4Lcd>, true, true, true, true, true,
         &WriteQ4LcdLoggerTemplate,
         {"Rv7LcdSu", true, true, false, false, false, false, false, true, true, "q4Lcd", "d4UveRo",
          {{"m_actionNew_q4Lcd", nullptr, "d4UveRo", true, true}}},
         Q4LcdFrame()},
        {LoggerType::q4LcdMu, "========> Detect q4LcdMu", &Create<Cq4LcdMu>, true, true, true, true, true,
         &WriteQ4LcdMuLoggerTemplate,
         {"rv7LcdMu", true, true, false, true, true, true, true, false, false, "q4LcdMu", "q4LcdMu",
          {{"m_actionNew_q4LcdMu", "q4LcdMu", "q4LcdMu", true, true},
           {"m_actionNew_q4LcdMuH", "q4LcdMuH", "q4LcdMuH", true, true},
           {"m_actionNew_q4LcdMuE", "q4LcdMuE", "q4LcdMuE", true, true},
           {"m_actionNew_q4LcdMuEL", "q4LcdMuEL", "q4LcdMuEL", true, true},
           {"m_actionNew_v4AduRiZ", "v4AduRiZ", "v4AduRiZ", true, true}}},
         Q4LcdMuFrame()},
        {LoggerType::q4Mu, "========> Detect q4Mu", &Create<Cq4Mu>, true, true, true, true, true,
         &WriteQ4MuLoggerTemplate,
         {"rv7Mu", true, true, false, false, false, false, false, true, false, "q4Mu", "q4Mu",
          {{"m_actionNew_q4", "q4", "q4", true, true},
           {"m_actionNew_q4Mu", "q4Mu", "q4Mu", true, true},
           {"m_actionNew_q4MuH", "q4MuH", "q4MuH", true, true},
           {"m_actionNew_q4MuV5", "q4MuV5", "q4MuV5", true, true},
           {"m_actionNew_q4MuHV5", "q4MuHV5", "q4MuHV5", true, true}}},
         Q4MuFrame()},
        {LoggerType::uTote, nullptr, &Create<CuTote>, true, false, false, false, false,
         &WriteUToteLoggerTemplate,
         {nullptr, true, true, false, false, false, false, false, true, false, "uTote", nullptr,
          {{"m_actionNew_uTote", nullptr, nullptr, false, false}}},
         UToteFrame()},
        {LoggerType::Q5, nullptr, &Create<CQ5>, false, false, false, false, false, nullptr,
         {nullptr, false, false, true, false, false, false, false, true, false, nullptr, nullptr, {}},
         {}},
    };
    return families;
}

const loggerFamilyRow *FindLoggerFamily(quint16 type)
{
    // The loop variable must be a reference: its address is returned, and the address of a copy
    // would dangle.
    for (const loggerFamilyRow &row : LoggerFamilies())
        if (row.type == type)
            return &row;
    return nullptr;
}

std::shared_ptr<CLoggerDriver> CreateLoggerDriver(quint16 type, QObject *parent)
{
    const loggerFamilyRow *row = FindLoggerFamily(type);
    return row ? row->create(parent) : nullptr;
}

// The action name alone decides the family, so names must stay unique across all rows, or the
// earlier row takes the action: "m_actionNew_v4AduRiZ" gives q4LcdMu. *type is written only on a
// match, so the caller must test the result before using it.
const loggerNewDocument *FindNewDocument(const QString &action, quint16 *type)
{
    for (const loggerFamilyRow &row : LoggerFamilies()) {
        for (const loggerNewDocument &entry : row.window.newDocuments) {
            if (action == QLatin1String(entry.action)) {
                *type = row.type;
                return &entry;
            }
        }
    }
    return nullptr;
}

QString ProductionDeviceName(quint16 type)
{
    const loggerFamilyRow *row = FindLoggerFamily(type);
    // The fallback serves an unknown code as well as a row without a name, such as Q5's. The
    // q4LcdMu row must stay in the table, since its pointer is used below without a test.
    if (!row || !row->window.productionName)
        row = FindLoggerFamily(LoggerType::q4LcdMu);
    return QString::fromLatin1(row->window.productionName);
}

bool HoldsImageDocument(const loggerStruct &logger)
{
    // The Q5 image tells itself by its family code in the 16-bit word at byte 2.
    const quint8 *image = logger.loggerInternal.bytes;
    // Puts the word together least significant byte first, whatever the host's byte order: bytes
    // 0x34, 0x12 give 0x1234.
    return quint16(image[2] | (image[3] << 8)) == LoggerType::Q5;
}

bool ShowsOneOfPairedChannels(const QString &modelName)
{
    return ModelRules::IsHighTemperatureModel(modelName);
}

QStringList ProductionDeviceNames()
{
    return {QStringLiteral("q4"), QStringLiteral("q4Mu"), QStringLiteral("d4UveRo"), QStringLiteral("q4LcdMu"),
            QStringLiteral("q5")};
}

QString OwnProductionDeviceName(const QString &name)
{
    // QString::replace changes its string in place, hence the copy. The match is case-sensitive:
    // "Rv7LcdMu" becomes "q4LcdMu", while "rv7Mu" stays as it is.
    return QString(name).replace(QLatin1String("Rv7"), QLatin1String("q4"), Qt::CaseSensitive);
}

bool ProductionDeviceTurnsOff(const QString &name)
{
    // The first two names must match exactly and the third is a prefix: "q4LcdMuH" can be turned
    // off, "q4MuH" and "d4UveRo" cannot.
    return name == QLatin1String("q4") || name == QLatin1String("q4Mu") || name.startsWith(QLatin1String("q4Lcd"));
}

const loggerFrameTraits &LoggerFrame(quint16 type)
{
    // A shared default object lets an unknown code return a valid reference, so callers need no
    // null test. The row of Q5 has an empty frame and gives the same values.
    static const loggerFrameTraits none;
    const loggerFamilyRow *row = FindLoggerFamily(type);
    return row ? row->frame : none;
}

// --- certificate frame ---
#include "loggers/certificatewriters.h"

const loggerCertificateRow *LoggerCertificate(quint16 type)
{
    // The families uTote and Q5 have no row here and give null like an unknown code, so the result
    // must be tested before it is read.
    static const loggerCertificateRow rows[] = {
        {LoggerType::q4Lcd, -1, 24, 32, false, true, false, &Q4LcdCertificateDeviceType,
         &DrawQ4LcdCertificateGraph},
        {LoggerType::q4LcdMu, 11, 24, 32, true, true, true, &Q4LcdMuCertificateDeviceType,
         &DrawQ4LcdMuCertificateGraph},
        {LoggerType::q4Mu, 11, 24, 32, true, false, false, &Q4MuCertificateDeviceType,
         &DrawQ4MuCertificateGraph},
    };
    for (const loggerCertificateRow &row : rows)
        if (row.type == type)
            return &row;
    return nullptr;
}

// --- firmware update ---
namespace {

// The firmware lines; the high-temperature q4Mu line before the q4Mu's.
const QList<loggerFirmwareRow> &FirmwareRows()
{
    // The status word at byte 8 is stored least significant byte first: its
    // bit 30, the upgrade request, is bit 6 of byte 11.
    static const QList<loggerFirmwareRow> rows = {
        {LoggerType::q4Mu, 328, 11, 0x40, 64, 5, true, true, "q4HT", ":/Pictures/q4HT.png",
         "/Vexlo/firmware/q4HTFirmwareHis.txt", 5},
        {LoggerType::q4Mu, 328, 11, 0x40, 64, 5, true, true, "q4Mu", ":/Pictures/q4MubanSmall.png",
         "/Vexlo/firmware/q4MuFirmwareHis.txt", 5},
        {LoggerType::q4Lcd, 286, 11, 0x40, 64, 5, false, true, "d4UveRo", ":/Pictures/q4Lcd.png",
         "/Vexlo/firmware/q4LcdFirmwareHis.txt", 5},
        {LoggerType::q4LcdMu, 286, 11, 0x40, 64, 5, false, true, "q4LcdMu", ":/Pictures/q4Lcd.png",
         "/Vexlo/firmware/q4LcdMuFirmwareHis.txt", 5},
        {LoggerType::uTote, 566, -1, 0, 64, 0, false, false, "jCase", ":/Pictures/uTote.png", nullptr, 0},
    };
    return rows;
}

}  // namespace

const loggerFirmwareRow *LoggerFirmware(quint16 type, const QString &modelName)
{
    const QList<loggerFirmwareRow> &rows = FirmwareRows();
    // The q4Mu is the one family with two firmware rows, so its row is chosen by index: 0 for
    // high-temperature models, 1 for the others. This and FirmwareLineOfImage depend on those two
    // rows staying first and in that order. For other families the model name has no effect.
    if (type == LoggerType::q4Mu)
        return &rows[ModelRules::IsHighTemperatureModel(modelName) ? 0 : 1];
    for (const loggerFirmwareRow &row : rows)
        if (row.type == type)
            return &row;
    return nullptr;
}

const loggerFirmwareRow *FirmwareLineNamed(const QString &typeWord)
{
    // The word is not always the family's name: "jCase" gives the uTote row and "d4UveRo" the
    // q4Lcd row.
    for (const loggerFirmwareRow &row : FirmwareRows())
        if (typeWord == QLatin1String(row.typeWord))
            return &row;
    return nullptr;
}

namespace {

const QList<loggerFirmwareList> &FirmwareLists()
{
    // For one family and temperature class the version ranges do not overlap, so at most one list
    // fits a logger: the q4Mu lists part between 0x05FF and 0x0600, the q4LcdMu lists between
    // major 5 and 6. A new row must keep this, because FirmwareListFor takes the first that fits.
    static const QList<loggerFirmwareList> lists = {
        {LoggerType::q4Lcd, -1, 5, 255, 0, 0xFFFF, "/Vexlo/firmware/q4LcdFirmware.txt", 12, "q4Lcd_", 13},
        {LoggerType::q4LcdMu, -1, 6, 6, 0, 0xFFFF, "/Vexlo/firmware/q4LcdMuV6Firmware.txt", 10, "q4LcdMu_", 11},
        {LoggerType::q4LcdMu, -1, 5, 5, 0, 0xFFFF, "/Vexlo/firmware/q4LcdMuFirmware.txt", 10, "q4LcdMu_", 11},
        {LoggerType::q4Mu, 1, 5, 255, 0, 0xFFFF, "/Vexlo/firmware/q4HTFirmware.txt", 5, "q4HT_", 14},
        {LoggerType::q4Mu, 0, 5, 255, 0, 0x05FF, "/Vexlo/firmware/q4MuFirmware.txt", 5, "q4Mu_", 6},
        {LoggerType::q4Mu, 0, 5, 255, 0x0600, 0xFFFF, "/Vexlo/firmware/q4V6Firmware.txt", 5, "q4Mu_", 6},
    };
    return lists;
}

}  // namespace

const loggerFirmwareList *FirmwareListFor(quint16 type, const QString &modelName, quint16 firmwareVersion)
{
    // The major number is the high byte: 0x0603 gives 6. An ordinary q4Mu with 0x0603 gets
    // q4V6Firmware.txt and one with 0x0512 gets q4MuFirmware.txt; major 4 lies below every row's
    // minimum and gives null.
    const int major = firmwareVersion >> 8;
    const int highTemperature = ModelRules::IsHighTemperatureModel(modelName) ? 1 : 0;
    for (const loggerFirmwareList &list : FirmwareLists())
        if (list.type == type && (list.highTemperature < 0 || list.highTemperature == highTemperature)
            && major >= list.minMajor && major <= list.maxMajor && firmwareVersion >= list.minVersion
            && firmwareVersion <= list.maxVersion)
            return &list;
    return nullptr;
}

const loggerFirmwareList *FirmwareListOfImage(const QString &name)
{
    // The underscore in the prefixes keeps "q4Lcd_" from taking a "q4LcdMu_" file. Lists sharing a
    // prefix agree in type, highTemperature and downloadRequest, so the first can stand for both
    // in these, but its version range and listPath say nothing about the image.
    for (const loggerFirmwareList &list : FirmwareLists())
        if (name.startsWith(QLatin1String(list.prefix)))
            return &list;
    return nullptr;
}

const loggerFirmwareRow *FirmwareLineOfImage(const QString &path)
{
    // Cutting at the last slash and then at the last backslash handles both separators, even mixed
    // in one path; a bare file name passes unchanged.
    const QString name = path.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
    const loggerFirmwareList *list = FirmwareListOfImage(name);
    if (!list)
        return nullptr;
    const QList<loggerFirmwareRow> &rows = FirmwareRows();
    // No model name is known here, so the file name decides between the two q4Mu rows: "q4HT_"
    // leads to index 0, "q4Mu_" to index 1.
    if (list->type == LoggerType::q4Mu && list->highTemperature >= 0)
        return &rows[list->highTemperature == 1 ? 0 : 1];
    return LoggerFirmware(list->type, QString());
}

QStringList FirmwareNamePrefixes(quint16 type)
{
    QStringList prefixes;
    for (const loggerFirmwareList &list : FirmwareLists()) {
        const QString prefix = QLatin1String(list.prefix);
        // Lists may share a prefix, and the contains test keeps it from appearing twice: q4Mu has
        // three lists but gives "q4HT_" and "q4Mu_".
        if (list.type == type && !prefixes.contains(prefix))
            prefixes << prefix;
    }
    return prefixes;
}

// The name "q4LcdMu" also begins with the q4Mu's prefix "q4", so the exact match has to come
// first. The model is passed on to LoggerFirmware so that a high-temperature q4Mu gets its own
// line.
const loggerFirmwareRow *ProductionFirmwareLine(const QString &model)
{
    // The exact names of the display families before the q4Mu's prefix.
    for (const quint16 type : {LoggerType::q4Lcd, LoggerType::q4LcdMu, LoggerType::q4Mu})
        if (ProductionModelMatches(type, model, productionUse::Model))
            return LoggerFirmware(type, model);
    return nullptr;
}

bool FirmwareFileNameFits(const QString &path, quint16 type, const QString &modelName)
{
    const loggerFirmwareRow *line = FirmwareLineOfImage(path);
    // Comparing addresses is enough, because both functions point into the same static rows. A
    // "q4HT_" image is thus refused for an ordinary q4Mu although the family is the same, and a
    // recognised image is refused for a family without a firmware row.
    return !line || line == LoggerFirmware(type, modelName);
}

// --- production log ---
bool ProductionLogNamesLogger(quint16 type, const QString &deviceName)
{
    struct Row {
        quint16 type;
        const char *names[2];  // exact device names; null: none
        const char *prefix;                          // or any name beginning so; null: none
    };
    static const Row rows[] = {
        {LoggerType::q4Lcd, {"d4UveRo", "Pexa"}, nullptr},
        {LoggerType::q4LcdMu, {"q4LcdMu", nullptr}, nullptr},
        {LoggerType::q4Mu, {"PexaMu", nullptr}, "q4"},
    };
    for (const Row &row : rows) {
        if (row.type != type)
            continue;
        // For q4Mu, "q4MuH" passes by the prefix and "PexaMu" by the exact names below. The
        // comparison is case-sensitive.
        if (row.prefix && deviceName.startsWith(QLatin1String(row.prefix)))
            return true;
        // Unused places in names are null and must be skipped before the comparison.
        for (const char *name : row.names)
            if (name && deviceName == QLatin1String(name))
                return true;
    }
    return false;
}

// --- production test ---
const loggerProductionRow *LoggerProduction(quint16 type)
{
    // The six closing flags run from humidity to dataFileNeedsRecords by position. The q4LcdMu
    // row, for example, turns on humidity, calibrationRack and dataFileNeedsRecords.
    static const loggerProductionRow rows[] = {
        {LoggerType::q4Lcd, "d4UveRo", {QStringLiteral("d4UveRo"), QStringLiteral("Pexa")}, nullptr,
         {QStringLiteral("q4Lcd")}, "d4UveRo", false, true, false, false, false, false},
        {LoggerType::q4LcdMu, "q4LcdMu", {QStringLiteral("q4LcdMu")}, nullptr, {}, "q4LcdMu", true, false, true, false,
         false, true},
        {LoggerType::q4Mu, "q4Mu", {QStringLiteral("PexaMu")}, "q4", {}, "q4Mu", true, false, false, true, true, false},
    };
    for (const loggerProductionRow &row : rows)
        if (row.type == type)
            return &row;
    return nullptr;
}

bool ProductionModelMatches(quint16 type, const QString &model, productionUse use)
{
    const loggerProductionRow *row = LoggerProduction(type);
    if (!row)
        return false;
    // Exact names and the prefix count for both uses, configureNames only for Configure: "q4Lcd"
    // matches the q4Lcd family when the configuration is written, but not for
    // productionUse::Model.
    if (row->names.contains(model) || (row->namePrefix && model.startsWith(QLatin1String(row->namePrefix))))
        return true;
    return use == productionUse::Configure && row->configureNames.contains(model);
}
