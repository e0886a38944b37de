// The logger families the program knows, in the order the detection tick looks
// for them. Adding a family: its driver under loggers/<family>/ (a subclass of
// CLoggerDriver) and one row in loggerfamilies.cpp.
#pragma once

#include <QList>
#include <QtGlobal>

#include <memory>

class CLoggerDriver;
class CPdf;
class QObject;
class QString;
struct loggerStruct;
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
    // The preferences name the two graph curves after the internal and external sensors.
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
    // Graph, reports, detection hooks and preferences of the family.
    loggerFrameTraits frame;
};

// Every family, in detection order.
const QList<loggerFamilyRow> &LoggerFamilies();
// The row of a family code; null for an unknown code.
const loggerFamilyRow *FindLoggerFamily(quint16 type);
// A new driver of the family, or null for an unknown code.
std::shared_ptr<CLoggerDriver> CreateLoggerDriver(quint16 type, QObject *parent);

// The frame traits of a family code; all off for an unknown code.
const loggerFrameTraits &LoggerFrame(quint16 type);
