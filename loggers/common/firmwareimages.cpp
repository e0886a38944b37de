// The seven firmware image kinds of the loggers and what every family does with
// them: HEX conversion, version reading, the checks before a transfer and the
// writes onto the logger's volume.
#include "loggers/common/firmwareimages.h"

#include "loggers/firmwarenames.h"
#include "loggers/loggerfamilies.h"
#include "platform/devicefile.h"
#include "platform/savedfile.h"
#include "shared/loggerstruct.h"

#include <QBitArray>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

namespace FirmwareImages {

namespace {

using IntelHex::LinearAddress;
using IntelHex::Mapping;

constexpr int kAnyGeneration = 255;
constexpr qint64 kQ4LcdOlderFileLimit = 307199;
constexpr qint64 kQ4MuOlderFileLimit = 204799;
// A ".hex" file spends about three characters on an image byte (two digits and
// its share of a record's frame); eight leave room for short records and blank
// lines.
constexpr qint64 kLargestHexPerImageByte = 8;
// A ".vxf" image of any kind, read from its start.
constexpr qint64 kLargestImageFile = 16 * 1024 * 1024;
// The first instruction of a code region: one 16-bit word, the shortest
// instruction of the loggers' processors.
constexpr int kCodeStartBytes = 2;

// The firmware checks speak for the logger drivers, in their translation context.
struct DriverText {
    Q_DECLARE_TR_FUNCTIONS(CLoggerDriver)
};

QList<imageKind> BuildKinds()
{
    // Puts a q4 logger into its firmware upgrade mode.
    const QString kUpgradeMode = QStringLiteral(".FD\r\n");
    // The PIC24 images of q4Lcd and q4LcdMu share their layout.
    const auto pic24 = [&kUpgradeMode](const char *name, quint16 family, int firstGeneration) {
        return imageKind{name, family, firstGeneration, kAnyGeneration, 0x55000,
                         {0x55000, LinearAddress::Checked, Mapping::Plain, true},
                         0x54FF0, 0x54FF1, 0x54FF4, 0x54FF5, 0x54FFC,
                         {{0x00000, 0x54FFB, 0x54FFC, true}}, Transfer::Pieces, 0x55000, 0x55000, 0,
                         {kUpgradeMode}, {}};
    };
    // So do the 0xFC00-byte images of the older q4Lcd and q4Mu loggers.
    const auto standard = [&kUpgradeMode](const char *name, quint16 family, qint64 olderFileLimit) {
        return imageKind{name, family, 0, 4, 0xFC00,
                         {0xFC00, LinearAddress::Ignored, Mapping::Plain, false},
                         0xFBFA, 0xFBFB, 0xFBFC, 0xFBFD, 0xFBFE,
                         {{0x0000, 0xFBFD, 0xFBFE, false}}, Transfer::TextTwin, 0xFC00, 0xFC00, olderFileLimit,
                         {kUpgradeMode}, {}};
    };
    return {
        standard("q4Lcd standard", LoggerType::q4Lcd, kQ4LcdOlderFileLimit),
        pic24("q4Lcd PIC24", LoggerType::q4Lcd, 5),
        imageKind{"uTote", LoggerType::uTote, 0, kAnyGeneration, 0x2A800,
                  {0x2A800, LinearAddress::Checked, Mapping::Plain, true},
                  0x2A7F4, 0x2A7F5, 0x2A7F8, 0x2A7F9, 0x2A7FC,
                  {{0x00000, 0x2A7FB, 0x2A7FC, false}}, Transfer::Beside, 0x2A800, 0x2A800, 0,
                  {QStringLiteral(".0B01\r\n")}, {QStringLiteral(".08\r\n"), QStringLiteral(".26\r\n")}},
        imageKind{"q4LcdMu older", LoggerType::q4LcdMu, 0, 1, 0x1F800,
                  {0x1F800, LinearAddress::Unchecked, Mapping::Plain, false},
                  0x1F7FA, 0x1F7FB, 0x1F7FC, 0x1F7FD, 0x1F7FE,
                  {{0x00000, 0x1F7FD, 0x1F7FE, false}}, Transfer::TextTwin, 0x1F800, 0x1F800,
                  kQ4LcdOlderFileLimit, {kUpgradeMode}, {}},
        pic24("q4LcdMu PIC24", LoggerType::q4LcdMu, 2),
        standard("q4Mu older", LoggerType::q4Mu, kQ4MuOlderFileLimit),
        // The version record's checksum field is the two bytes before the first
        // check sum, not the check sum itself; a PIC32 ".vxf" is read for its
        // version up to the end of the first region only.
        imageKind{"q4Mu PIC32", LoggerType::q4Mu, 5, kAnyGeneration, 0x20800,
                  {0x20800, LinearAddress::Unchecked, Mapping::Pic32, false},
                  0x1FFF8, 0x1FFF9, 0x1FFFA, 0x1FFFB, 0x1FFFC,
                  {{0x00000, 0x1FFFD, 0x1FFFE, false}, {0x20000, 0x207FD, 0x207FE, false}},
                  Transfer::MemoryFile, 0x20800, 0x20000, 0, {kUpgradeMode}, {}},
    };
}

int Byte(const QByteArray &image, int at)
{
    return quint8(image.at(at));
}

// Makes *buffer hold at least size bytes; new bytes are erased (0xFF).
void Reserve(QByteArray *buffer, int size)
{
    if (buffer->size() < size)
        buffer->append(QByteArray(size - int(buffer->size()), char(0xFF)));
}

// Writes bytes at offset 0 of path, which must still be on the volume, and reads
// them back: a logger that left mid-way or a volume that failed is reported.
bool WriteAndCompare(const QString &path, const QByteArray &bytes, bool replace, QString *error)
{
    if (!replace && !QFileInfo(path).isFile()) {
        *error = DriverText::tr("The logger's file %1 is no longer there.").arg(path);
        return false;
    }
    if (!(replace ? DeviceFile::Replace(path, bytes, error) : DeviceFile::WriteAt(path, 0, bytes, error)))
        return false;
    QByteArray back;
    if (!DeviceFile::ReadAll(path, &back, error, bytes.size()))
        return false;
    if (back != bytes) {
        *error = DriverText::tr("The logger's file %1 does not hold the firmware written to it.").arg(path);
        return false;
    }
    return true;
}

QString SizeFault(qint64 size, const imageKind &kind)
{
    // Named by the kind of that size, this family's own first (an image of the
    // other generation).
    const imageKind *other = nullptr;
    for (const imageKind &candidate : Kinds()) {
        if (candidate.size == size && (!other || (candidate.family == kind.family && other->family != kind.family)))
            other = &candidate;
    }
    if (other)
        return DriverText::tr("The firmware image is a %1 image; this logger takes the %2 image.")
            .arg(QLatin1String(other->name), QLatin1String(kind.name));
    return DriverText::tr("The firmware image holds %1 bytes; the %2 image this logger takes holds %3.")
        .arg(size)
        .arg(QLatin1String(kind.name))
        .arg(kind.size);
}

// An image offset as the checks name it: five upper-case hexadecimal digits.
QString Offset(int at)
{
    return QString::number(at, 16).toUpper().rightJustified(5, QLatin1Char('0'));
}

// What a HEX file's records must write for the kind: the start of each summed
// region (where its code begins), the version block and the stored check sums.
// A file that leaves any of them to the 0xFF fill holds no firmware a logger
// can run, and no check sum of its own.
QString RecordsFault(const QBitArray &covered, const imageKind &kind)
{
    const auto reached = [&covered](int from, int count) {
        for (int at = from; at < from + count; ++at) {
            if (at >= covered.size() || !covered.testBit(at))
                return false;
        }
        return true;
    };
    for (const checkSum &sum : kind.sums) {
        if (!reached(sum.from, kCodeStartBytes))
            return DriverText::tr("The firmware file holds no firmware for this logger: its records do not reach "
                                  "the start of the code at 0x%1.")
                .arg(Offset(sum.from));
    }
    if (!reached(kind.codeAt, 1) || !reached(kind.majorAt, 1) || !reached(kind.minorAt, 1)
        || !reached(kind.revisionAt, 1) || !reached(kind.versionSumAt, 2))
        return DriverText::tr("The firmware file holds no firmware for this logger: its records do not reach "
                              "the version block at 0x%1.")
            .arg(Offset(kind.codeAt));
    for (const checkSum &sum : kind.sums) {
        if (!reached(sum.at, 2))
            return DriverText::tr("The firmware file carries no check sum of its own: its records do not reach "
                                  "0x%1.")
                .arg(Offset(sum.at));
    }
    return QString();
}

// Empty when the version is one a logger can carry: a major number neither 0
// nor erased, and no erased byte in the block.
QString VersionFault(const firmwareStruct &version)
{
    if (version.major == 0)
        return DriverText::tr("The firmware image carries no version: its major number is 0.");
    if (version.major == 0xFF || version.minor == 0xFF || quint8(version.revision) == 0xFF)
        return DriverText::tr("The firmware image carries no version: its version block is erased.");
    return QString();
}

// Empty when the image holds code: a byte of its code area (the summed bytes,
// without the unused fourth bytes, the version block and the stored sums)
// that is not erased (0xFF). An image whose code is erased flash holds no
// firmware, whatever its version block and check sums say.
QString CodeFault(const QByteArray &image, const imageKind &kind)
{
    const uchar *bytes = reinterpret_cast<const uchar *>(image.constData());
    const auto outsideCode = [&kind](int at) {
        if (at >= kind.codeAt && at < kind.versionSumAt + 2)
            return true;
        for (const checkSum &sum : kind.sums) {
            if (at == sum.at || at == sum.at + 1)
                return true;
        }
        return false;
    };
    for (const checkSum &sum : kind.sums) {
        for (int at = sum.from; at <= sum.to; ++at) {
            if (bytes[at] != 0xFF && !(sum.skipFourth && (at & 3) == 3) && !outsideCode(at))
                return QString();
        }
    }
    return DriverText::tr("The firmware image holds no firmware: its code area is erased.");
}

// Another family's kind has the same size, version block and check sums: the
// bytes alone cannot tell whose image it is.
bool LayoutShared(const imageKind &kind)
{
    const auto sameSums = [](const QList<checkSum> &a, const QList<checkSum> &b) {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a[i].from != b[i].from || a[i].to != b[i].to || a[i].at != b[i].at
                || a[i].skipFourth != b[i].skipFourth)
                return false;
        }
        return true;
    };
    for (const imageKind &other : Kinds()) {
        if (other.family != kind.family && other.size == kind.size && other.codeAt == kind.codeAt
            && other.majorAt == kind.majorAt && other.minorAt == kind.minorAt && other.revisionAt == kind.revisionAt
            && other.versionSumAt == kind.versionSumAt && sameSums(other.sums, kind.sums))
            return true;
    }
    return false;
}

// Empty when the file's name lets its image go to a logger taking the kind: a
// name of the maker's images names the kind's family; a name of no family
// is taken only where the image's layout tells its family by itself.
QString NameFault(const QString &path, const imageKind &kind)
{
    if (const loggerFirmwareRow *line = FirmwareLineOfImage(path))
        return line->type == kind.family ? QString()
                                         : DriverText::tr("This firmware file is for another logger family.");
    if (!LayoutShared(kind))
        return QString();
    QStringList names;
    for (const QString &prefix : FirmwareNamePrefixes(kind.family))
        names << QLatin1Char('"') + prefix + QLatin1Char('"');
    return DriverText::tr("The name of the firmware file does not say which logger family it is for, and a %1 "
                          "image cannot be told from another family's by its bytes. Only a file named as the "
                          "maker names its images, beginning with %2, is taken.")
        .arg(QLatin1String(kind.name), names.join(QStringLiteral(" / ")));
}

}  // namespace

const QList<imageKind> &Kinds()
{
    static const QList<imageKind> kinds = BuildKinds();
    return kinds;
}

const imageKind *KindFor(quint16 family, int generation)
{
    for (const imageKind &kind : Kinds()) {
        if (kind.family == family && generation >= kind.firstGeneration && generation <= kind.lastGeneration)
            return &kind;
    }
    return nullptr;
}

const imageKind *OlderKind(quint16 family)
{
    return KindFor(family, 0);
}

const imageKind *NewerKind(quint16 family)
{
    return KindFor(family, kAnyGeneration);
}

QString ImagePathOf(const QString &hexPath)
{
    if (!hexPath.endsWith(QLatin1String(".hex")))
        return QString();
    return hexPath.left(hexPath.size() - 4) + QLatin1String(".vxf");
}

quint16 CheckSum(const QByteArray &image, const checkSum &sum)
{
    const uchar *bytes = reinterpret_cast<const uchar *>(image.constData());
    uint total = 0;
    for (int i = sum.from; i <= sum.to; ++i) {
        if (!sum.skipFourth || (i & 3) != 3)
            total += bytes[i];
    }
    return quint16(0x10000 - (total & 0xFFFF));
}

void StoreCheckSums(const imageKind &kind, QByteArray *image)
{
    for (const checkSum &sum : kind.sums) {
        const quint16 value = CheckSum(*image, sum);
        (*image)[sum.at] = char(value >> 8);
        (*image)[sum.at + 1] = char(value & 0xFF);
    }
}

namespace {

// Writes image as imagePath, converted from hexPath, unless a file is there:
// one holding the same bytes is left as it is, any other is kept and the
// conversion refused, so that no image is replaced behind the user's back.
bool CommitImage(const QString &imagePath, const QString &hexPath, QByteArrayView image, QString *error,
                 ImageWrite *write)
{
    const QFileInfo existing(imagePath);
    if (existing.exists() || existing.isSymLink()) {
        QByteArray bytes;
        if (DeviceFile::ReadCapped(imagePath, image.size(), DeviceFile::Links::Follow, &bytes, nullptr)
            && QByteArrayView(bytes) == image)
            return true;
        *error = DriverText::tr("The firmware image %1 is already there and differs from the image of %2: it "
                                "was not replaced. Move or remove it, then choose the HEX file again.")
                     .arg(QDir::toNativeSeparators(imagePath), QDir::toNativeSeparators(hexPath));
        return false;
    }
    // A refusal says the system's reason: a full disk, a folder this account
    // cannot write, a failing medium.
    QSaveFile file(imagePath);
    QString reason;
    bool written = file.open(QIODevice::WriteOnly);
    if (!written || file.write(image.data(), image.size()) != image.size()) {
        written = false;
        reason = SavedFile::Reason(&file);
        file.cancelWriting();
    } else {
        written = SavedFile::Commit(&file, &reason);
    }
    if (write)
        *write = written ? ImageWrite::Written : ImageWrite::Failed;
    if (!written)
        *error = DriverText::tr("The firmware image %1 cannot be written: %2").arg(imagePath, reason);
    return written;
}

}  // namespace

bool Convert(const QString &hexPath, const imageKind &kind, QByteArray *buffer, QString *error, ImageWrite *write)
{
    if (write)
        *write = ImageWrite::None;
    const QString imagePath = ImagePathOf(hexPath);
    if (imagePath.isEmpty()) {
        *error = DriverText::tr("%1 is no \".hex\" firmware file.").arg(hexPath);
        return false;
    }
    // Each image byte takes two hex digits and a record's frame; a file far
    // larger holds more than any image.
    QByteArray text;
    if (!DeviceFile::ReadCapped(hexPath, kLargestHexPerImageByte * kind.size, DeviceFile::Links::Follow, &text, error)) {
        if (!QFileInfo::exists(hexPath))
            *error = DriverText::tr("The firmware file %1 cannot be opened.").arg(hexPath);
        return false;
    }
    Reserve(buffer, kind.size);
    QBitArray covered;
    if (!IntelHex::Read(text, kind.hex, buffer, error, &covered))
        return false;
    // The image is taken as the file gives it, check sums included: sums the
    // program stored over whatever it read would vouch for nothing.
    QString fault = RecordsFault(covered, kind);
    if (fault.isEmpty())
        fault = NameFault(hexPath, kind);
    if (fault.isEmpty())
        fault = Fault(buffer->left(kind.size), kind);
    if (!fault.isEmpty()) {
        *error = fault;
        return false;
    }
    return CommitImage(imagePath, hexPath, QByteArrayView(buffer->constData(), kind.size), error, write);
}

firmwareStruct Version(const QByteArray &image, const imageKind &kind)
{
    firmwareStruct version;
    version.code = Byte(image, kind.codeAt);
    version.major = Byte(image, kind.majorAt);
    version.minor = Byte(image, kind.minorAt);
    version.revision = char(Byte(image, kind.revisionAt));
    version.checksum = Byte(image, kind.versionSumAt) << 8 | Byte(image, kind.versionSumAt + 1);
    return version;
}

bool ReadVersion(const QString &path, quint16 family, int generation, QByteArray *buffer,
                 firmwareStruct *version, QString *error, ImageWrite *write)
{
    if (write)
        *write = ImageWrite::None;
    const imageKind *kind = KindFor(family, generation);
    if (!kind) {
        *error = DriverText::tr("This logger takes no firmware update.");
        return false;
    }
    const bool hex = path.endsWith(QLatin1String(".hex"));
    // The limit tells an older kind's image from a newer one's by its size. A
    // HEX file's size says nothing of the image it holds (the older q4LcdMu
    // image's own HEX file is larger than the limit): it is converted, and
    // the checks judge what it holds.
    if (!hex && kind->olderFileLimit > 0 && QFileInfo(path).size() > kind->olderFileLimit)
        return true;
    Reserve(buffer, kind->size);
    if (hex) {
        if (!Convert(path, *kind, buffer, error, write))
            return false;
    } else {
        // Any other file is an image file, as the upload takes it: the version
        // is the file's own. A shorter file leaves the rest of the buffer as it was.
        QByteArray head;
        if (!DeviceFile::ReadCapped(path, kLargestImageFile, DeviceFile::Links::Follow, &head, error,
                                    kind->vxfReadLimit)) {
            if (!QFileInfo::exists(path))
                *error = DriverText::tr("The firmware image %1 cannot be opened.").arg(path);
            return false;
        }
        std::memcpy(buffer->data(), head.constData(), size_t(qMin<qsizetype>(head.size(), buffer->size())));
    }
    if (kind->transfer == Transfer::Pieces)
        qDebug().noquote() << QString::asprintf("Info:%05X - %02X", kind->codeAt, Byte(*buffer, kind->codeAt));
    *version = Version(*buffer, *kind);
    return true;
}

QString Fault(const QByteArray &image, const imageKind &kind)
{
    if (image.size() != kind.size)
        return SizeFault(image.size(), kind);
    for (const checkSum &sum : kind.sums) {
        const quint16 stored = quint16(Byte(image, sum.at) << 8 | Byte(image, sum.at + 1));
        if (CheckSum(image, sum) != stored)
            return DriverText::tr("The check sum at 0x%1 of the firmware image does not match its bytes.")
                .arg(Offset(sum.at));
    }
    if (const QString fault = VersionFault(Version(image, kind)); !fault.isEmpty())
        return fault;
    return CodeFault(image, kind);
}

QString FileFault(const QString &path, quint16 family, int generation, QByteArray *image)
{
    const imageKind *kind = KindFor(family, generation);
    if (!kind)
        return DriverText::tr("This logger takes no firmware update.");
    // A file of another size is refused without being read: it may be of any size.
    QByteArray bytes;
    QString error;
    if (!DeviceFile::ReadCapped(path, kind->size, DeviceFile::Links::Follow, &bytes, &error)) {
        const QFileInfo info(path);
        if (!info.exists())
            return DriverText::tr("The firmware image %1 cannot be opened.").arg(path);
        return info.isFile() && info.size() > kind->size ? SizeFault(info.size(), *kind) : error;
    }
    if (bytes.size() != kind->size)
        return SizeFault(bytes.size(), *kind);
    if (const QString fault = NameFault(path, *kind); !fault.isEmpty())
        return fault;
    if (image)
        *image = bytes;
    return Fault(bytes, *kind);
}

QString TextTwinOf(const QString &memoryPath)
{
    const QFileInfo memory(memoryPath);
    const QString exact = memory.path() + QLatin1Char('/') + memory.completeBaseName() + QLatin1String(".TXT");
    if (QFileInfo(exact).isFile() && exact != memory.filePath())
        return exact;
    const QFileInfoList entries = memory.dir().entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName() != memory.fileName()
            && entry.completeBaseName().compare(memory.completeBaseName(), Qt::CaseInsensitive) == 0
            && entry.suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
            return entry.filePath();
    }
    return QString();
}

QString ReplaceFileName(const QString &path, const QString &name)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    return path.left(slash + 1) + name;
}

QString TargetOf(const imageKind &kind, const QString &memoryPath, QString *error)
{
    // Nothing is written into a mount folder an unplugged logger left behind.
    if (!QFileInfo(memoryPath).isFile()) {
        *error = DriverText::tr("The logger's file %1 is no longer there.").arg(memoryPath);
        return QString();
    }
    switch (kind.transfer) {
    case Transfer::Pieces:
    case Transfer::MemoryFile:
        return memoryPath;
    case Transfer::TextTwin: {
        const QString twin = TextTwinOf(memoryPath);
        if (twin.isEmpty())
            *error = DriverText::tr("The logger offers no \".TXT\" file beside %1 to take the firmware.").arg(memoryPath);
        return twin;
    }
    case Transfer::Beside:
        return ReplaceFileName(memoryPath, QStringLiteral("FIRMWARE.VXL"));
    }
    return QString();
}

bool WriteToVolume(const imageKind &kind, const QByteArray &image, const QString &target, QString *error)
{
    if (kind.transfer != Transfer::Pieces)
        return WriteAndCompare(target, image.left(kind.transferBytes), kind.transfer == Transfer::Beside, error);
    // The logger takes the image piece by piece through the start of its memory
    // file, in image order.
    for (int offset = 0; offset < kind.transferBytes; offset += kPieceSize) {
        if (!WriteAndCompare(target, image.mid(offset, qMin(kPieceSize, kind.transferBytes - offset)), false, error))
            return false;
    }
    return true;
}

}  // namespace FirmwareImages

namespace FirmwareImages {

bool Upgrade(const QString &imagePath, quint16 family, int generation, const QString &memoryPath,
             const CommandSender &send, QString *error)
{
    // The bytes checked are the bytes written: the file is read once.
    QByteArray image;
    const QString fault = FileFault(imagePath, family, generation, &image);
    if (!fault.isEmpty()) {
        *error = fault;
        return false;
    }
    const imageKind &kind = *KindFor(family, generation);
    const QString target = TargetOf(kind, memoryPath, error);
    if (target.isEmpty())
        return false;
    for (const QString &command : kind.commandsBefore) {
        if (!send(command))
            return false;
    }
    if (!WriteToVolume(kind, image, target, error))
        return false;
    for (const QString &command : kind.commandsAfter) {
        if (!send(command))
            return false;
    }
    return true;
}

}  // namespace FirmwareImages
