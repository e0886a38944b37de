// The logger families the program knows, in the order the detection tick looks
// for them. Adding a family: its driver under loggers/<family>/ (a subclass of
// CLoggerDriver) and one row in loggerfamilies.cpp.
#pragma once

#include "loggers/loggertemplatewriters.h"

#include <QList>
#include <QtGlobal>

#include <memory>

class CLoggerDriver;
class QObject;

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
};

// Every family, in detection order.
const QList<loggerFamilyRow> &LoggerFamilies();
// The row of a family code; null for an unknown code.
const loggerFamilyRow *FindLoggerFamily(quint16 type);
// A new driver of the family, or null for an unknown code.
std::shared_ptr<CLoggerDriver> CreateLoggerDriver(quint16 type, QObject *parent);
