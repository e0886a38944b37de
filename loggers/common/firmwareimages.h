// The firmware images the loggers take: one row per image kind (family,
// generations, size, version block, check sums, how it reaches the logger), and
// the conversion, version reading, checking and volume writes every family's
// driver does by its row. The generation is a firmware major number.
#pragma once

#include "loggers/common/firmwareimage.h"
#include "loggers/common/intelhex.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace FirmwareImages {

// A 16-bit image check sum: the bytes from..to (those whose offset modulo 4 is
// 3 left out when skipFourth: the PIC24's unused fourth byte of each
// instruction word), summed, negated and stored big-endian at `at`.
struct checkSum {
    int from;
    int to;
    int at;
    bool skipFourth;
};

// How the image reaches the logger's volume.
enum class Transfer {
    Pieces,      // 64 KiB pieces, each written at offset 0 of the memory file
    MemoryFile,  // one write at offset 0 of the memory file
    TextTwin,    // one write at offset 0 of the ".TXT" file named like the memory file
    Beside,      // the whole image as "FIRMWARE.VXL" beside the memory file
};

struct imageKind {
    const char *name;
    quint16 family;
    int firstGeneration;  // generations firstGeneration..lastGeneration take this kind
    int lastGeneration;
    int size;
    IntelHex::rules hex;
    int codeAt;
    int majorAt;
    int minorAt;
    int revisionAt;
    int versionSumAt;  // the version record's checksum field, high byte first
    QList<checkSum> sums;
    Transfer transfer;
    int transferBytes;  // bytes of the image written to the volume
    // A ".vxf" file is read into the driver's buffer up to this many bytes.
    int vxfReadLimit;
    // The older kind of a family reads the version of a file up to this size only;
    // 0 for a newer kind.
    qint64 olderFileLimit;
    QStringList commandsBefore;  // command lines sent before the image is written
    QStringList commandsAfter;   // and after it was
};

constexpr int kPieceSize = 0x10000;

// The kind that family takes at generation; null for a family without firmware.
const imageKind *KindFor(quint16 family, int generation);
// The family's kind for its oldest generations; null without firmware.
const imageKind *OlderKind(quint16 family);
// The family's kind for its newest generations; null without firmware.
const imageKind *NewerKind(quint16 family);
const QList<imageKind> &Kinds();

// The path of the image converted from hexPath: its ending ".hex" made ".vxf".
// Empty when hexPath does not end in ".hex".
QString ImagePathOf(const QString &hexPath);

// What a conversion did with the ".vxf" beside its HEX file.
enum class ImageWrite {
    None,     // nothing written: there was the same image already, or no conversion got that far
    Written,  // the image was written
    Failed,   // the image could not be written
};

// Converts the HEX file into the kind's image at the start of *buffer and
// commits it beside the HEX file as ".vxf" (an older ".vxf" stays intact when
// the write fails) once it passed every check an image must: its records reach
// the start of each code region, the version block and the stored check sums,
// its name does not name another family (nor, where the kind's layout is
// another family's too, fail to name its own), and Fault finds nothing. A
// refused file writes nothing. A ".vxf" already there is never replaced:
// holding the same image it is left as it is, holding another the conversion
// fails. False with *error; *write says what became of the ".vxf".
bool Convert(const QString &hexPath, const imageKind &kind, QByteArray *buffer, QString *error,
             ImageWrite *write = nullptr);

// The stored value of a check sum computed over image.
quint16 CheckSum(const QByteArray &image, const checkSum &sum);
void StoreCheckSums(const imageKind &kind, QByteArray *image);

// The version block of image (at least kind.size bytes).
firmwareStruct Version(const QByteArray &image, const imageKind &kind);

// Reads the version of a ".hex" file (converted on the way) or an image file
// (".vxf", or any other ending) into *version through the family's *buffer;
// the kind follows the generation, and an older generation's image file above
// the kind's size limit leaves *version as it was. False with *error when the
// file cannot be converted or read.
bool ReadVersion(const QString &path, quint16 family, int generation, QByteArray *buffer,
                 firmwareStruct *version, QString *error, ImageWrite *write = nullptr);

// Empty when image is one of the kind: its exact size, every check sum, a
// version a logger can carry (a major number neither 0 nor erased, no erased
// version byte) and code that is not wholly erased; else the check it failed.
QString Fault(const QByteArray &image, const imageKind &kind);
// The same for the image file, whose name must also fit the kind's family as
// Convert's does; *image receives its bytes when given. Every image passes it
// before a byte of it goes to a logger.
QString FileFault(const QString &path, quint16 family, int generation, QByteArray *image = nullptr);

// The file of the volume of memoryPath that takes the kind's image; empty, with
// *error, when the memory file or the ".TXT" file is not there.
QString TargetOf(const imageKind &kind, const QString &memoryPath, QString *error);
// Writes the image to target the kind's way; every write is flushed, read back
// and compared. False with *error at the first failure.
bool WriteToVolume(const imageKind &kind, const QByteArray &image, const QString &target, QString *error);

// Sends one command line to the logger; false (the sender keeps why) when it
// did not reach the volume.
using CommandSender = std::function<bool(const QString &command)>;

// Hands the image file to the logger: checks its bytes with Fault, sends the
// kind's commands before, writes those same bytes the kind's way and sends the
// commands after. False at the first failure, with *error unless the sender
// failed.
bool Upgrade(const QString &imagePath, quint16 family, int generation, const QString &memoryPath,
             const CommandSender &send, QString *error);

// The ".TXT" file named like the memory file in its folder, names compared
// without regard to case; never the memory file itself. Empty when there is none.
QString TextTwinOf(const QString &memoryPath);

// The folder of path (up to and including its last "/") followed by name; empty
// when path has no "/".
QString ReplaceFileName(const QString &path, const QString &name);

}  // namespace FirmwareImages
