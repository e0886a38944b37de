// Firmware fixtures: drivers of the four families by family code, HEX records
// built byte by byte, and whole images from HEX files that Python writes and
// objcopy reads back.
#pragma once

#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4mu/cq4mu.h"
#include "loggers/q5/cq5.h"
#include "loggers/utote/cutote.h"
#include "shared/loggerstruct.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStringList>
#include <QTest>

#include <memory>

namespace FirmwareFixture {

inline std::unique_ptr<CLoggerDriver> DriverOf(int family)
{
    switch (family) {
    case LoggerType::q4Lcd:
        return std::make_unique<Cq4Lcd>(nullptr);
    case LoggerType::q4LcdMu:
        return std::make_unique<Cq4LcdMu>(nullptr);
    case LoggerType::q4Mu:
        return std::make_unique<Cq4Mu>(nullptr);
    case LoggerType::uTote:
        return std::make_unique<CuTote>(nullptr);
    default:
        return std::make_unique<CQ5>(nullptr);
    }
}

// One Intel HEX record; checkError is added to a correct check byte.
inline QString Record(int address, int type, const QByteArray &data, int checkError = 0)
{
    QByteArray body;
    body.append(char(data.size())).append(char(address >> 8)).append(char(address & 0xFF)).append(char(type));
    body.append(data);
    int sum = 0;
    for (const char c : body)
        sum += quint8(c);
    body.append(char((-sum + checkError) & 0xFF));
    return QLatin1Char(':') + QString::fromLatin1(body.toHex().toUpper());
}

// An extended linear address record (type 04).
inline QString Linear(int upper, int checkError = 0)
{
    return Record(0, 4, QByteArray(1, char(upper >> 8)).append(char(upper & 0xFF)), checkError);
}

inline const QString kEnd = QStringLiteral(":00000001FF");

inline bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs a program to its end; false, with its output, when it fails.
inline bool Run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120000);
    *output = QString::fromLocal8Bit(process.readAll());
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

struct generatedImage {
    QString hexPath;    // the HEX file as the maker writes it
    QByteArray image;   // the image objcopy reads from the same bytes at plain offsets
};

// Writes folder/name.hex of kind (tests/loggers/firmwarehex.py) and the image
// objcopy takes from it. extra: further generator options (--major 0, --gap ...).
inline generatedImage Generate(const QString &folder, const QString &kind, const QString &name,
                               const QStringList &extra = {})
{
    generatedImage result;
    result.hexPath = folder + QLatin1Char('/') + name + QStringLiteral(".hex");
    const QString plain = folder + QLatin1Char('/') + name + QStringLiteral(".plain.hex");
    const QString binary = folder + QLatin1Char('/') + name + QStringLiteral(".bin");
    const QString script = qEnvironmentVariable("VEXLO_SOURCE_DIR") + QStringLiteral("/tests/loggers/firmwarehex.py");
    QString output;
    if (!Run(QStringLiteral("python3"), QStringList{script, kind, result.hexPath, plain} + extra, &output))
        qWarning().noquote() << "firmwarehex.py:" << output;
    else if (!Run(QStringLiteral("objcopy"),
                  {QStringLiteral("-I"), QStringLiteral("ihex"), QStringLiteral("-O"), QStringLiteral("binary"),
                   QStringLiteral("--gap-fill"), QStringLiteral("0xff"), plain, binary},
                  &output))
        qWarning().noquote() << "objcopy:" << output;
    else
        result.image = ReadFile(binary);
    return result;
}

// Generated images by kind and options, made once: the rows of a test share them.
class GeneratedImages
{
public:
    explicit GeneratedImages(const QString &folder) : m_folder(folder) {}
    QByteArray Image(const QString &kind, const QStringList &options = {})
    {
        const QString key = kind + QLatin1Char(' ') + options.join(QLatin1Char(' '));
        if (!m_images.contains(key))
            m_images.insert(key, Generate(m_folder, kind, QStringLiteral("shared"), options).image);
        return m_images.value(key);
    }

private:
    QString m_folder;
    QHash<QString, QByteArray> m_images;
};

// The first offset where a and b differ, or -1.
inline int FirstDifference(const QByteArray &a, const QByteArray &b)
{
    const int n = int(qMin(a.size(), b.size()));
    for (int i = 0; i < n; ++i) {
        if (a.at(i) != b.at(i))
            return i;
    }
    return a.size() == b.size() ? -1 : n;
}

}  // namespace FirmwareFixture
