// Copies of header fields into the logger record that the families share:
// identity texts and password and the alarm part of a channel block (one layout
// in the q4Lcd and uTote headers), and the bookmarks of every family.
#pragma once

#include "shared/loggerstruct.h"

#include <QByteArray>

namespace RecordCopy {

struct IdentityFields {
    int model;
    int modelLength;
    int serial;
    int serialLength;
    int description;
    int descriptionLength;
    int password;
    int passwordLength;
};

// headerMarker, loggerType, model, serial, description and the decoded password.
void Identity(loggerStruct *logger, const QByteArray &header, quint16 type, const IdentityFields &fields);

// Alarm word, limits (hundredths of a degree to degrees) and counters
// (sign-extended) of the channel block at offset block: limits at +18, counters
// at +42, alarm word at +50.
void ChannelAlarms(const QByteArray &header, int block, channelAlarmStruct *channel);

// The samples of the whole recording that are shown: with a stored range applied
// first to last, the first one shown at index 0; else all of them.
struct ShownSamples {
    bool ranged = false;
    int first = 0;
    int last = 0;
    // The shown index of a sample of the whole recording, -1 when it is not shown.
    int Of(int whole) const
    {
        if (!ranged)
            return whole;
        return whole < first || whole > last ? -1 : whole - first;
    }
};

// Up to 8 bookmarks (a count byte and 16-bit indices into the whole recording);
// those at or past recorded would mark rows that do not exist and are left out,
// and the others are stored as shown indices, without those the view leaves out.
void Bookmarks(loggerStruct *logger, const QByteArray &header, int countOffset, int recordOffset, quint32 recorded,
               const ShownSamples &shown = {});

// The samples the record's header counts: recordCount holds the values of
// every channel. Its series may hold one point more: a recording of one
// reading is drawn as a short line whose second point is no reading.
qint64 CountedSamples(const loggerStruct &logger);
// The readings of one of the record's series: its values less such a drawn
// point; a record without a header count keeps every value.
qint64 ReadingCount(const loggerStruct &logger, int series = 0);

}  // namespace RecordCopy
