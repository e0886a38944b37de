// Full loggers of the four families that export and report, made from memory
// images byte by byte: for the window's tests and bench/gui_stall alike.
#pragma once

#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4muimage.h"
#include "loggers/utoteimage.h"

#include "loggers/loggerfamilies.h"
#include "shared/loggerstruct.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace FamilyDocuments {

// Temperatures in hundredths of a degree: slow waves with a little ripple,
// 13 to 27 degrees.
inline int Hundredths(int i)
{
    return 2000 + int(std::lround(600 * std::sin(i / 400.0))) + (i % 7) * 10;
}

inline QList<quint16> Words(int count)
{
    QList<quint16> words;
    words.reserve(count);
    for (int i = 0; i < count; ++i)
        words << quint16(Hundredths(i));
    return words;
}

// A logger of one family on the volumes: its label, memory file and image.
struct familyCase {
    const char *name;
    const char *label;
    const char *memoryFile;
    quint16 type;
    int serialAt;
    int serialLength;
    std::function<QByteArray(int records)> image;
};

// Memories of a number of records, the capacity field set to that count.
inline const std::vector<familyCase> &Families()
{
    static const std::vector<familyCase> families = {
        {"q4Lcd", "q4Lcd", "LOG00001.VXL", LoggerType::q4Lcd, q4LcdHeader::strSerial, 10,
         [](int records) {
             Bytes image = Q4LcdImage::Header(Words(records));
             return QByteArray(image.U16LE(q4LcdHeader::nbRecordMax, records));
         }},
        {"uTote", "uTote", "LOG.VXL", LoggerType::uTote, 461, 10,
         [](int records) {
             QList<UToteImage::Record> list;
             list.reserve(records);
             for (int i = 0; i < records; ++i)
                 list << UToteImage::Record{quint16(Hundredths(i)), quint16(Hundredths(i + 900) - 500)};
             Bytes image = UToteImage::Memory(list);
             return QByteArray(image.U16LE(66, records));
         }},
        {"q4LcdMu", "q4LcdMu", "XJ9A1234.VXL", LoggerType::q4LcdMu, 181, 10,
         [](int records) {
             Bytes image = Q4LcdMuImage::Header(Words(records));
             return QByteArray(image.U16LE(66, records));
         }},
        {"q4Mu", "q4Mu", "LOG00001.VXL", LoggerType::q4Mu, 261, 10,
         [](int records) {
             Bytes image = Q4MuImage::Header(Words(records));
             return QByteArray(image.U16LE(66, records));
         }},
    };
    return families;
}

inline QByteArray WithSerial(const familyCase &family, const QByteArray &image, const QByteArray &serial)
{
    Bytes bytes(0);
    bytes.Append(image);
    return bytes.Text(family.serialAt, serial, family.serialLength);
}

// copies data files of each family of records readings, written by the
// family's driver from a memory image as a saved logger, serials DOC00001 on;
// the paths in family order, empty when one was not written.
inline QStringList Write(const QString &folder, int records, int copies)
{
    QStringList paths;
    int n = 0;
    for (const familyCase &family : Families()) {
        const QByteArray image = family.image(records);
        for (int copy = 0; copy < copies; ++copy) {
            const QByteArray serial = QByteArray("DOC") + QByteArray::number(++n).rightJustified(5, '0');
            const QString memory = folder + QStringLiteral("/memory.VXL");
            QFile file(memory);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                || file.write(WithSerial(family, image, serial)) != image.size())
                return {};
            file.close();
            const std::shared_ptr<CLoggerDriver> driver = CreateLoggerDriver(family.type, nullptr);
            const QString path = folder + QLatin1Char('/') + QLatin1String(serial) + QStringLiteral(".vxl");
            if (!driver || !driver->LoadFromLogger(memory) || !driver->SaveLoggerFile(path)) {
                std::fprintf(stderr, "cannot write the %s document %s\n", family.name, qPrintable(path));
                return {};
            }
            paths << path;
        }
    }
    QFile::remove(folder + QStringLiteral("/memory.VXL"));
    return paths;
}

}  // namespace FamilyDocuments
