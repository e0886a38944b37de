// What a configuration template may bring into a logger's header: its
// configuration only. Whatever belongs to the logger itself (family and
// firmware, its trip counters and memory capacity, model, calibration and its
// dates, battery, the sensors fitted and their ranges, the status bits that
// follow the model) stays the logger's, whichever template, profile or
// production run brings the file. Every family's
// LoadTemplate passes through Apply with its own list of those fields.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace TemplateRule {

// A run of header bytes that stays the logger's.
struct span {
    int offset;
    int length;
};

// A word of which some bits stay the logger's and the rest come from the template.
struct maskedWord {
    int offset;
    int bytes;      // 2 or 4
    quint32 kept;   // the bits that stay the logger's
};

struct identity {
    QList<span> fields;
    QList<maskedWord> words;
    int serial = -1;        // the serial text, and its field length
    int serialLength = 0;
};

// A serial whose last six characters (the whole serial when it has six or
// fewer) are "000000": a unit never given a serial of its own.
bool BlankSerial(const QString &serial);

// The template header with the logger's identity put back over it; both are
// taken at the logger header's size. A logger with a blank serial takes the
// template's serial: it has none of its own to keep.
QByteArray Apply(const QByteArray &logger, const QByteArray &templ, const identity &id);

// The header about to be written (written), with each of the logger's own
// fields that this program left as it read them (asRead) taken from the logger
// as it holds it now (now): another program may have calibrated it, given it a
// serial or put new firmware in since. A field changed here goes out as
// changed; a masked word is taken bit by bit. Fields beyond any of the three
// stay as written.
QByteArray KeepLoggersOwn(const QByteArray &written, const QByteArray &asRead, const QByteArray &now,
                          const identity &id);

}  // namespace TemplateRule
