// Intel HEX firmware files read into a fixed-size binary image. The loggers'
// images differ in size, in how an extended linear address (record type 04) is
// taken and in whether the file must close with its end record; the reader takes
// these as rules and knows nothing else of the families.
#pragma once

#include <QBitArray>
#include <QByteArray>
#include <QString>

namespace IntelHex {

// How an extended linear address record moves the base of the data records.
enum class LinearAddress {
    Ignored,    // the base stays 0
    Checked,    // taken, with its record check, only when its address field is 0
    Unchecked,  // taken whatever its check byte and address field say
};

// Where base + address lands in the image.
enum class Mapping {
    Plain,  // image offset = base + address
    // The PIC32 image: addresses 0x1D00xxxx and 0x1D01xxxx are image bytes
    // 0x00000-0x1FFFF; the first 0x800 bytes of any address from 0x1D02xxxx to
    // 0x1FC0xxxx are image bytes 0x20000-0x207FF; the rest lies outside.
    Pic32,
};

struct rules {
    int imageSize = 0;
    LinearAddress linear = LinearAddress::Ignored;
    Mapping mapping = Mapping::Plain;
    bool endRecordRequired = false;  // the last line must read ":00000001FF"
};

// Reads the HEX text into the first rules.imageSize bytes of *image
// (grown to that size when shorter), which are filled with 0xFF first. Data
// records whose start lands in the image are taken and must pass their record
// check; their bytes beyond the end of their region are dropped. Records of
// other types and data records that start outside the image are skipped
// unchecked. False, with *error naming the line, when a line is no HEX record,
// a taken record fails its check or the end record is missing where required;
// *image then holds what was read so far. *covered, when given, marks the image
// bytes a record wrote: the rest are the 0xFF fill.
bool Read(const QByteArray &text, const rules &rules, QByteArray *image, QString *error,
          QBitArray *covered = nullptr);

}  // namespace IntelHex
