// The logger families the program knows, in the order the detection tick looks
// for them. Adding a family: its driver under loggers/<family>/ (a subclass of
// CLoggerDriver) and one row in loggerfamilies.cpp.
#pragma once

#include "loggers/loggertemplatewriters.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class CLoggerDriver;
class CPdf;
class QObject;
struct loggerStruct;

// One File > New entry of a family: the action that asks for it and what the
// new document starts from.
struct loggerNewDocument {
    const char *action;     // object name of the window's action
    const char *model;      // model of the driver's new-document defaults; null: the family's one
    const char *text;       // the action's text (a model name, not translated); null: the form's
    bool copyHeader;        // the record is filled from the new header
    bool maximumDuration;   // the tab then offers the longest recording
};

struct loggerFamilyWindow {
    // A volume of the maker's firmware tool for this family: while it is
    // mounted the window offers no firmware update. Null: none.
    const char *firmwareToolVolume;
    bool firmwareUpdate;          // Firmware is offered for a current logger
    bool reassessment;            // Reassessment is offered for a current logger
    bool imageInRecord;           // a document keeps the memory image in the record (file only)
    bool profileId;               // the header holds a profile identifier: profiles configure it
    bool tripStatusTexts;         // in HRL trip mode the status says "Logging" or "Monitoring"
    // A stop set beyond the recording leaves the stop open (and the stop editor
    // shows the time under the mouse); otherwise the stop is held within it.
    bool openReassessmentStop;
    // Several selected loggers make one several-logger report; an empty
    // selection makes none; a chosen path ending ".pdf" is the report's file.
    bool multiLoggerReport;
    bool plotOnOpen;              // an opened document redraws the graph at once
    bool openWithdrawsPassword;   // opening a document withdraws pending password requests
    const char *productionName;   // production device name a template of the family selects
    const char *connectName;      // the template panel's "Ready: Connect a %1..."; null: none named
    QList<loggerNewDocument> newDocuments;
};

struct tableListStruct;

// What the second channel of a family's recording holds, for the graph and its
// statistics.
enum class loggerSecondChannel {
    None,
    // Humidity when the header's status word has the humidity sensor (bit 26);
    // otherwise the ambient sensor of a two-sensor model.
    HumidityOrAmbient,
    // By the record's channel kind of the second channel: 5 humidity, 6 light.
    HumidityOrLight,
    // The external temperature probe.
    ExternalTemperature,
};

// How the graph draws a family's recording.
struct loggerPlotTraits {
    bool secondCurve = false;           // the family draws a second curve
    bool secondPaletteColour = false;   // several loggers: the second curve takes the logger's colour
    bool secondNeedsKinds = false;      // the second curve counts only with two channel kinds
    bool secondAlarmLines = false;      // dotted limit lines of the second channel
    bool gapSegments = false;           // valid stretches between gap marks are drawn as curves
    bool reassessmentFirstOnly = false; // the reassessment range is shaded only for position 0
    bool reassessmentShaded = false;    // the family's reassessment range is shaded at all
    loggerSecondChannel second = loggerSecondChannel::None;
};

// What a detection does besides reading the logger.
enum class loggerDetectCalibration {
    None,
    // The statement-of-accuracy calibration hook (downloaded or applied at once).
    StatementHook,
    // The calibration-certificate record is asked of the server.
    CertificateRequest,
};

// The full report of one logger with the rows of its selection; false when
// nothing was written, then *reason (when given) says why if the report itself
// could not be made.
using fullReportWriter = bool (*)(CPdf *pdf, loggerStruct *logger, const tableListStruct &rows,
                                  const QString &path, QString *reason);

// What the frame outside loggers/ (graph, reports, detection, preferences) asks
// of a family.
struct loggerFrameTraits {
    bool exported = false;          // documents are saved, exported and reported
    fullReportWriter fullReport = nullptr;  // null: the family prints no full report
    loggerPlotTraits plot;
    bool detectRebuildsProfiles = false;  // a detection rebuilds the profile combo
    loggerDetectCalibration detectCalibration = loggerDetectCalibration::None;
    // Lowest firmware (major << 8 | minor) whose alarm beeper the preferences
    // offer; 0: the preferences leave the beeper box as it is.
    quint16 beepAlarmFirmware = 0;
    // The two graph curves are the internal and external sensors: the
    // preferences name them so, and the reports' description box shows their legend.
    bool externalCurveNames = false;
};

struct loggerFamilyRow {
    quint16 type;                 // family code
    // Debug line of the tick when it finds one; null for none.
    const char *detectMessage;
    std::shared_ptr<CLoggerDriver> (*create)(QObject *parent);
    bool onVolumes;               // found on a mounted volume by the tick
    bool pdfReadTime;             // the read time comes from the logger's own PDF
    bool commandFile;             // keeps a live readout in its command file
    bool passwordPrompt;          // a protected logger is asked for its password
    bool reloaded;                // a connected logger is read again by the reloads
    // Logger-side PDF template a configuration writes; null for a family without one.
    loggerTemplateWriter writeLoggerTemplate = nullptr;
    // What the main window offers and decides for the family.
    loggerFamilyWindow window;
    // Graph, reports, detection hooks and preferences of the family.
    loggerFrameTraits frame;
};

// Every family, in detection order.
const QList<loggerFamilyRow> &LoggerFamilies();
// The row of a family code; null for an unknown code.
const loggerFamilyRow *FindLoggerFamily(quint16 type);
// A new driver of the family, or null for an unknown code.
std::shared_ptr<CLoggerDriver> CreateLoggerDriver(quint16 type, QObject *parent);

// The family and new-document entry of a File > New action; null when no
// family offers it.
const loggerNewDocument *FindNewDocument(const QString &action, quint16 *type);
// The production device name a template of the family selects; any family
// without one of its own takes the multi-use display logger's.
QString ProductionDeviceName(quint16 type);
// The record holds a file-only family's memory image itself (a Q5 document).
bool HoldsImageDocument(const loggerStruct &logger);
// The production tab's device names, in the order of its device combo.
QStringList ProductionDeviceNames();
// A partner brand's production device name as the maker's own ("Rv7" becomes "q4").
QString OwnProductionDeviceName(const QString &name);
// Loggers of the production device can be turned off at the end of a run.
bool ProductionDeviceTurnsOff(const QString &name);
// Models whose temperature and ambient channels are a pair of which exactly one
// is drawn (high-temperature models).
bool ShowsOneOfPairedChannels(const QString &modelName);
// The frame traits of a family code; all off for an unknown code.
const loggerFrameTraits &LoggerFrame(quint16 type);

// --- certificate frame ---
// What the quality and heat-treatment certificates read of a family: the
// header fields the driver's table layout does not name, the battery band,
// the device type and the date form of the "Specification & Configuration"
// rows, and the family's graph. A family without a row gets a page without
// rows or graph.
using certificateGraphWriter = void (*)(CPdf *pdf, loggerStruct *logger, int x, int y, int w, int h,
                                        const QString &title, int columns);
struct loggerCertificateRow {
    quint16 type;
    int humidityByte;       // header byte whose bit 0x04 is the humidity sensor; -1: none
    int startClock;         // programmed start and stop clock records
    int stopClock;
    bool recordsPerChannel; // the record count holds every channel's samples
    bool translatedMultiple;  // "Multiple" of an unlimited trip count is translated
    bool yearFirstInJapanese; // start and stop times "yy/MM/dd" in Japanese
    // The device type's source text (context CPdf) by model name and humidity sensor.
    const char *(*deviceType)(const QString &model, bool humidity);
    certificateGraphWriter graph;
};
// The certificate row of a family code; null for a family without one.
const loggerCertificateRow *LoggerCertificate(quint16 type);

// --- firmware update ---
// How a family's logger takes new firmware and where the maker's server keeps
// its images. Header bytes 2 and 3 hold the firmware's major and minor number.
struct loggerFirmwareRow {
    quint16 type;
    int revisionByte;        // header byte of the firmware's revision letter
    int upgradeModeByte;     // header byte whose upgradeModeMask bit asks for the upgrade mode; -1: none
    quint8 upgradeModeMask;
    int recordCountByte;     // 16-bit record count, cleared when the backup is restored
    // From this major number on, the logger takes an image without first
    // rebooting into its upgrade mode; 0: it never reboots for it.
    int directFromMajor;
    // The image's own major number (not the logger's) chooses the image kind,
    // the HEX converter and the reboot.
    bool generationFromImage;
    bool clockBeforeUpload;  // the clock is set just before the image goes out
    const char *typeWord;    // the dialog's "Logger Type" (high-temperature models: see below)
    const char *picture;     // resource path of the dialog's picture
    const char *history;     // server path of the firmware history; null: none
    int checkFromMajor;      // "Check Firmware" is offered from this major number on; 0: never
};
// The firmware row of a logger: its family's, or the high-temperature model's
// for a q4Mu whose model name says so; null for a family that takes no firmware.
const loggerFirmwareRow *LoggerFirmware(quint16 type, const QString &modelName);
// The firmware line of that "Logger Type" word; null for none.
const loggerFirmwareRow *FirmwareLineNamed(const QString &typeWord);

// One firmware list on the maker's server: which loggers it is for, its
// request kind, and the file names and download kind of the images it names.
struct loggerFirmwareList {
    quint16 type;
    int highTemperature;   // 1: high-temperature models only, 0: the others only, -1: any model
    int minMajor;          // logger's major number, inclusive range
    int maxMajor;
    int minVersion;        // logger's firmware version (major << 8 | minor), inclusive range
    int maxVersion;
    const char *listPath;
    int listRequest;
    const char *prefix;    // firmware file names begin with it
    int downloadRequest;
};
// The list for a logger of family type with that model and firmware version;
// null when it has no online firmware.
const loggerFirmwareList *FirmwareListFor(quint16 type, const QString &modelName, quint16 firmwareVersion);
// The list whose images begin as name does (the first prefix in table order);
// null for any other name.
const loggerFirmwareList *FirmwareListOfImage(const QString &name);
// Whether the firmware file at path may go to a logger of family type with
// that model: its name begins as the images of that family and line do, or as
// those of no family at all (a file the user named).
bool FirmwareFileNameFits(const QString &path, quint16 type, const QString &modelName);
// The firmware line the name of the file at path gives; null when it gives none.
const loggerFirmwareRow *FirmwareLineOfImage(const QString &path);
// The firmware line of the loggers of a production model; null for a model of
// no family that takes firmware.
const loggerFirmwareRow *ProductionFirmwareLine(const QString &model);

// --- production log ---
// The production log names a logger of this family (model, serial,
// description, firmware, battery) only when it was produced under one of the
// family's production device names.
bool ProductionLogNamesLogger(quint16 type, const QString &deviceName);

// --- production test ---
// How the production test sees a family: the production model names that
// select it (after OwnProductionDeviceName) and what its runs check and report.
// A family without a row matches no production model.
enum class productionUse {
    Model,      // taking the serial, stopping, saving, sensor, version and turn-off steps
    Configure,  // loading the production template and writing the configuration
};
struct loggerProductionRow {
    quint16 type;
    const char *stopName;          // the stop step's "Stop %1..."
    QStringList names;             // model names, exact and case-sensitive
    const char *namePrefix;        // or any model name beginning with it; null: none
    QStringList configureNames;    // names the configure use takes besides
    const char *templateName;      // the family as a template of the wrong family names it
    bool humidity;                 // live humidity checked and reported ("T=%1 H=%2")
    bool resultWhateverModel;      // the result line is composed whatever the model name
    bool calibrationRack;          // description number and calibration position move on after a pass
    bool limitWarningUnconfigured; // a limit warning adds that the logger is not configured
    bool stressBySerial;           // a report serial ending "0000" alone makes a stress-test unit
    bool dataFileNeedsRecords;     // no data file of a logger without records
};
// The production row of a family code; null for a family without one.
const loggerProductionRow *LoggerProduction(quint16 type);
// The family and the production model name fall in one class for that use.
bool ProductionModelMatches(quint16 type, const QString &model, productionUse use);
