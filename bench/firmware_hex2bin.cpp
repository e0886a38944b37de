// Times the PIC24 firmware conversion of a full image (the driver's Hex2BinPIC24:
// read the HEX file, check every record, place the bytes, check sum, write the
// ".vxf") beside a bare loop that reads the same HEX text, decodes every record's
// digits into an image and sums it, then writes the image as the conversion
// must: flushed to the disk before it replaces the earlier one. Prints both
// times, their ratio, and the write alone. The HEX file is named as the maker names its images, the family
// first: the conversion takes no other name.
//
// Goal: the conversion at most 2 times the bare loop and write.
//
// Usage: firmware_hex2bin [rounds]     (15 rounds; --short: 2)
#include "benchform.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "platform/savedfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <limits>

namespace {

constexpr int kImageSize = 0x55000;
constexpr double kGoal = 2;
// The maker's name of an image: the family, its version and revision.
constexpr char kHexName[] = "q4Lcd_5_02A.hex";
constexpr char kImageName[] = "q4Lcd_5_02A.vxf";
constexpr int kRecordBytes = 16;

QByteArray Record(int address, int type, const uchar *data, int count)
{
    QByteArray line = ":";
    uint sum = uint(count) + uint(address >> 8) + uint(address & 0xFF) + uint(type);
    line += QByteArray::number(count, 16).rightJustified(2, '0');
    line += QByteArray::number(address, 16).rightJustified(4, '0');
    line += QByteArray::number(type, 16).rightJustified(2, '0');
    for (int i = 0; i < count; ++i) {
        line += QByteArray::number(data[i], 16).rightJustified(2, '0');
        sum += data[i];
    }
    line += QByteArray::number((0x100 - (sum & 0xFF)) & 0xFF, 16).rightJustified(2, '0');
    return line.toUpper() + "\r\n";
}

// A full PIC24 image as the maker's tools write it: code in three bytes of
// every four, the version block (5.02A), its check sum stored big-endian at
// 0x54FFC; in 16-byte records, an extended linear address record per 64 KiB,
// the end record.
QByteArray FullHex()
{
    QByteArray image(kImageSize, 0);
    quint32 seed = 36;
    for (int i = 0; i < kImageSize; ++i) {
        seed = seed * 1103515245u + 12345u;
        if ((i & 3) != 3)
            image[i] = char(seed >> 16);
    }
    image[0x54FF0] = char(0x24);
    image[0x54FF1] = 5;
    image[0x54FF4] = 2;
    image[0x54FF5] = 'A';
    uint sum = 0;
    for (int i = 0; i < 0x54FFC; ++i) {
        if ((i & 3) != 3)
            sum += uchar(image[i]);
    }
    const quint16 stored = quint16(0x10000 - (sum & 0xFFFF));
    image[0x54FFC] = char(stored >> 8);
    image[0x54FFD] = char(stored & 0xFF);

    QByteArray text;
    const uchar *data = reinterpret_cast<const uchar *>(image.constData());
    for (int offset = 0; offset < kImageSize; offset += kRecordBytes) {
        if (offset % 0x10000 == 0) {
            const uchar upper[2] = {uchar(offset >> 24), uchar(offset >> 16)};
            text += Record(0, 4, upper, 2);
        }
        text += Record(offset & 0xFFFF, 0, data + offset, kRecordBytes);
    }
    return text + ":00000001FF\r\n";
}

int Digit(char c)
{
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// The floor: read the lines, decode the digits, place the data, sum the image.
quint16 BareLoop(const QString &path, QByteArray *image)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    image->fill(char(0xFF), kImageSize);
    uchar *out = reinterpret_cast<uchar *>(image->data());
    char line[1024];
    quint32 base = 0;
    qint64 n;
    while ((n = file.readLine(line, sizeof line)) > 0) {
        uchar bytes[300];
        const int pairs = int(n - 3) / 2;  // after ':' and before CR LF
        for (int i = 0; i < pairs; ++i)
            bytes[i] = uchar(Digit(line[1 + 2 * i]) << 4 | Digit(line[2 + 2 * i]));
        const quint32 address = quint32(bytes[1]) << 8 | bytes[2];
        if (bytes[3] == 4)
            base = quint32(bytes[4]) << 24 | quint32(bytes[5]) << 16;
        else if (bytes[3] == 0 && base + address < quint32(kImageSize))
            std::memcpy(out + base + address, bytes + 4, bytes[0]);
    }
    uint sum = 0;
    for (int i = 0; i < 0x54FFC; ++i) {
        if ((i & 3) != 3)
            sum += out[i];
    }
    return quint16(0x10000 - (sum & 0xFFFF));
}

}  // namespace

int main(int argc, char *argv[])
{
    BenchForm::Take(&argc, argv);
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : BenchForm::Pick(15, 2);
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(kHexName));
    const QByteArray hex = FullHex();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(hex) != hex.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    qint64 ours = std::numeric_limits<qint64>::max();
    qint64 bare = std::numeric_limits<qint64>::max();
    qint64 commit = std::numeric_limits<qint64>::max();
    qint64 floor = std::numeric_limits<qint64>::max();
    Cq4Lcd driver(nullptr);
    QByteArray floorImage;
    quint16 floorSum = 0;
    for (int round = 0; round < rounds; ++round) {
        // Every round writes the image: one already beside the HEX file is
        // only compared, never replaced.
        QFile::remove(dir.filePath(QLatin1String(kImageName)));
        QElapsedTimer timer;
        timer.start();
        if (!driver.Hex2BinPIC24(path)) {
            std::fprintf(stderr, "conversion failed: %s\n", qPrintable(driver.ErrorText()));
            return 1;
        }
        ours = std::min(ours, timer.nsecsElapsed());

        timer.restart();
        floorSum = BareLoop(path, &floorImage);
        const qint64 loop = timer.nsecsElapsed();
        bare = std::min(bare, loop);

        // The floor's image written as every owned file is, as the conversion
        // writes its own: whole on the disk before it replaces the earlier one.
        timer.restart();
        QSaveFile copy(dir.filePath("COPY.vxf"));
        if (!copy.open(QIODevice::WriteOnly) || copy.write(floorImage) != kImageSize || !SavedFile::Commit(&copy)) {
            std::fprintf(stderr, "cannot write the copy of the image\n");
            return 1;
        }
        const qint64 write = timer.nsecsElapsed();
        commit = std::min(commit, write);
        floor = std::min(floor, loop + write);
    }
    const uchar *image = reinterpret_cast<const uchar *>(driver.m_firmwareBuffer.constData());
    const quint16 ourSum = quint16(image[0x54FFC] << 8 | image[0x54FFD]);
    std::printf("HEX text %lld bytes, image %d bytes, best of %d rounds\n", qint64(hex.size()), kImageSize, rounds);
    std::printf("Hex2BinPIC24 (checks, sums, writes .vxf): %8.3f ms  check sum %04X\n", ours / 1e6, ourSum);
    std::printf("bare loop and write:                      %8.3f ms  check sum %04X\n", floor / 1e6, floorSum);
    std::printf("  the loop alone %.3f ms, writing the image to disk alone %.3f ms\n", bare / 1e6, commit / 1e6);
    BenchForm::Ratio("Hex2BinPIC24 against the bare loop and write", double(ours), double(floor), kGoal);
    return ourSum == floorSum ? 0 : 1;
}
