// Firmware fixtures: drivers of the four families by family code, HEX records
// built byte by byte, and whole images from HEX files that Python writes and
// objcopy reads back.
#pragma once

#include "loggers/common/firmwareimages.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4mu/cq4mu.h"
#include "loggers/q5/cq5.h"
#include "loggers/utote/cutote.h"
#include "shared/loggerstruct.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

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

// The generator's kind (tests/loggers/firmwarehex.py) of the image a logger of
// family takes at generation; empty for a family without firmware.
inline QString KindOf(int family, int generation)
{
    switch (family) {
    case LoggerType::q4Lcd:
        return generation <= 4 ? QStringLiteral("q4lcd") : QStringLiteral("q4lcd-pic24");
    case LoggerType::q4LcdMu:
        return generation <= 1 ? QStringLiteral("q4lcdmu") : QStringLiteral("q4lcdmu-pic24");
    case LoggerType::q4Mu:
        return generation <= 4 ? QStringLiteral("q4mu") : QStringLiteral("q4mu-pic32");
    case LoggerType::uTote:
        return QStringLiteral("utote");
    default:
        return QString();
    }
}

// A file name stem as the maker names the family's images ("q4Lcd_6_02D"):
// images of a layout two families share are taken only so named. The uTote's
// images have no name of the maker's; any name does.
inline QString MakerName(int family, const QString &rest = QStringLiteral("6_02D"))
{
    switch (family) {
    case LoggerType::q4Lcd:
        return QStringLiteral("q4Lcd_") + rest;
    case LoggerType::q4LcdMu:
        return QStringLiteral("q4LcdMu_") + rest;
    case LoggerType::q4Mu:
        return QStringLiteral("q4Mu_") + rest;
    default:
        return QStringLiteral("uTote_") + rest;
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

// Generate, each kind and options made once: later calls copy the HEX file
// into folder under name.
inline generatedImage GenerateOnce(const QString &folder, const QString &kind, const QString &name,
                                   const QStringList &extra = {})
{
    static QTemporaryDir made;
    static QHash<QString, generatedImage> images;
    // The records do not depend on the name.
    const QString key = kind + QLatin1Char(' ') + extra.join(QLatin1Char(' '));
    if (!images.contains(key)) {
        const QString into = made.filePath(QString::number(images.size()));
        QDir().mkpath(into);
        images.insert(key, Generate(into, kind, QStringLiteral("image"), extra));
    }
    const generatedImage &image = images.value(key);
    generatedImage copy{folder + QLatin1Char('/') + name + QStringLiteral(".hex"), image.image};
    QFile::remove(copy.hexPath);
    QFile::copy(image.hexPath, copy.hexPath);
    return copy;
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

// The major number of the image a logger of family at generation takes: its
// own for the older kinds, 6 for the newer ones.
inline int OwnMajor(int family, int generation)
{
    const QString kind = KindOf(family, generation);
    return kind == QLatin1String("q4lcd") || kind == QLatin1String("q4mu") || kind == QLatin1String("q4lcdmu")
        ? generation
        : 6;
}

// The family whose images the generator's kind makes.
inline int FamilyOfKind(const QString &kind)
{
    if (kind.startsWith(QLatin1String("q4lcdmu")))
        return LoggerType::q4LcdMu;
    if (kind.startsWith(QLatin1String("q4lcd")))
        return LoggerType::q4Lcd;
    if (kind.startsWith(QLatin1String("q4mu")))
        return LoggerType::q4Mu;
    return LoggerType::uTote;
}

inline const QStringList kKinds = {"q4lcd",         "q4lcd-pic24", "utote", "q4lcdmu",
                                   "q4lcdmu-pic24", "q4mu",        "q4mu-pic32"};

// A logger of each family at each of its generations' image kinds: family
// code and firmware major number.
inline QList<QPair<int, int>> GateLoggers()
{
    return {{LoggerType::q4Lcd, 5}, {LoggerType::q4Lcd, 4}, {LoggerType::q4LcdMu, 2}, {LoggerType::q4LcdMu, 1},
            {LoggerType::q4Mu, 5},  {LoggerType::q4Mu, 4},  {LoggerType::uTote, 1}};
}

// The files a technician may pick for a logger of family at generation:
// "own" (its image, version OwnMajor.02D, as a HEX file the maker names),
// "own plain" (the same named fw.hex), "own vxf" (its image file), "end only"
// (the end record alone), "no block" (a few data records, no version block),
// "erased" (a whole image, version bytes 0xFF), "erased vxf" (an image file
// of 0xFF bytes with right check sums), "major 0", "empty hex", "empty vxf"
// (0 bytes), "truncated" (its HEX cut after two thirds), "bad check" (a data
// line's check byte wrong), "forged hex" and "forged vxf" (an image whose code
// bytes are all 0xFF, with its version block and right check sums, as a HEX
// file and as an image file), "other ending" (its image file named as the
// maker names it but ending ".VXF"), "fifo" (a FIFO named as its image file),
// "device link" (a link to /dev/zero named so), "huge hex" and "huge vxf" (files
// of 2 GiB, sparse, named as its HEX and image file),
// and "plain:KIND" or "named:KIND" (another
// generator kind's image of version 6.02D, named fw.hex or as the maker
// names its family's).
inline QStringList PickedFiles(int family, int generation)
{
    QStringList files{"own",        "own plain",  "own vxf",   "end only",  "no block",
                      "erased",     "erased vxf", "major 0",   "empty hex", "empty vxf",
                      "truncated",  "bad check",  "forged hex", "forged vxf", "other ending", "fifo",
                      "device link", "huge hex",  "huge vxf"};
    for (const QString &kind : kKinds) {
        if (kind != KindOf(family, generation))
            files << QStringLiteral("plain:") + kind << QStringLiteral("named:") + kind;
    }
    return files;
}

// Writes the picked file what (see PickedFiles) into folder; its path.
inline QString PickedFile(const QString &folder, int family, int generation, const QString &what)
{
    const QString own = KindOf(family, generation);
    const QStringList version{QStringLiteral("--major=%1").arg(OwnMajor(family, generation)),
                              QStringLiteral("--minor=2"), QStringLiteral("--revision=D")};
    const QString named = MakerName(family);
    const auto hexText = [](const QStringList &lines) {
        return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
    };
    QString path;
    if (what == QLatin1String("fifo")) {
        path = folder + QLatin1Char('/') + named + QStringLiteral(".vxf");
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
        return path;
    }
    if (what == QLatin1String("device link")) {
        path = folder + QLatin1Char('/') + named + QStringLiteral(".vxf");
        QFile::link(QStringLiteral("/dev/zero"), path);
        return path;
    }
    if (what == QLatin1String("huge hex") || what == QLatin1String("huge vxf")) {
        path = folder + QLatin1Char('/') + named + (what == QLatin1String("huge hex") ? QStringLiteral(".hex") : QStringLiteral(".vxf"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.resize(qint64(2) << 30);
        return path;
    }
    if (what == QLatin1String("forged hex") || what == QLatin1String("forged vxf")) {
        const generatedImage made = GenerateOnce(folder, own, named, version + QStringList{QStringLiteral("--erased")});
        path = made.hexPath;
        if (what == QLatin1String("forged vxf")) {
            QFile::remove(path);
            path = path.chopped(4) + QStringLiteral(".vxf");
            WriteFile(path, made.image);
        }
    } else if (what == QLatin1String("own") || what == QLatin1String("own plain") || what == QLatin1String("own vxf")
        || what == QLatin1String("truncated") || what == QLatin1String("bad check")
        || what == QLatin1String("other ending")) {
        const generatedImage made =
            GenerateOnce(folder, own, what == QLatin1String("own plain") ? QStringLiteral("fw") : named, version);
        path = made.hexPath;
        QStringList lines = QString::fromLatin1(ReadFile(path)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        if (what == QLatin1String("own vxf") || what == QLatin1String("other ending")) {
            QFile::remove(path);
            path = path.chopped(4) + (what == QLatin1String("own vxf") ? QStringLiteral(".vxf") : QStringLiteral(".VXF"));
            WriteFile(path, made.image);
        } else if (what == QLatin1String("truncated")) {
            WriteFile(path, hexText(lines.mid(0, lines.size() * 2 / 3)));
        } else if (what == QLatin1String("bad check")) {
            QString &line = lines[lines.size() / 2];
            line[line.size() - 1] = line.at(line.size() - 1) == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
            WriteFile(path, hexText(lines));
        }
    } else if (what == QLatin1String("erased")) {
        path = GenerateOnce(folder, own, named,
                        {QStringLiteral("--major=255"), QStringLiteral("--minor=255"),
                         QStringLiteral("--revision=") + QChar(0xFF), QStringLiteral("--code=255")})
                   .hexPath;
    } else if (what == QLatin1String("major 0")) {
        path = GenerateOnce(folder, own, named,
                        {QStringLiteral("--major=0"), QStringLiteral("--minor=2"), QStringLiteral("--revision=D")})
                   .hexPath;
    } else if (what == QLatin1String("erased vxf")) {
        const FirmwareImages::imageKind *kind = FirmwareImages::KindFor(quint16(family), generation);
        QByteArray image(kind ? kind->size : 0, char(0xFF));
        if (kind)
            FirmwareImages::StoreCheckSums(*kind, &image);
        path = folder + QLatin1Char('/') + named + QStringLiteral(".vxf");
        WriteFile(path, image);
    } else if (what.startsWith(QLatin1String("plain:")) || what.startsWith(QLatin1String("named:"))) {
        const QString kind = what.mid(6);
        const QString name =
            what.startsWith(QLatin1String("plain:")) ? QStringLiteral("fw") : MakerName(FamilyOfKind(kind));
        path = GenerateOnce(folder, kind, name,
                            {QStringLiteral("--major=6"), QStringLiteral("--minor=2"), QStringLiteral("--revision=D")})
                   .hexPath;
    } else {
        path = folder + QLatin1Char('/') + named
               + (what == QLatin1String("empty vxf") ? QStringLiteral(".vxf") : QStringLiteral(".hex"));
        QByteArray text;
        if (what == QLatin1String("end only"))
            text = hexText({kEnd});
        else if (what == QLatin1String("no block"))
            text = hexText({Record(0, 0, QByteArray(16, 'a')), Record(0x10, 0, QByteArray(16, 'b')), kEnd});
        WriteFile(path, text);
    }
    // Nothing of an earlier conversion lies beside it.
    if (path.endsWith(QLatin1String(".hex")))
        QFile::remove(path.chopped(4) + QStringLiteral(".vxf"));
    return path;
}

// What the gate says of the picked file for that logger: empty when it takes
// it, else a part of the reason ("*": refused, whatever the reason).
inline QString ExpectedFault(int family, int generation, const QString &what)
{
    // The kinds whose layout another family's kind shares: only the name
    // tells them apart.
    const QString own = KindOf(family, generation);
    const bool shared = own != QLatin1String("utote") && own != QLatin1String("q4lcdmu")
                        && own != QLatin1String("q4mu-pic32");
    if (what == QLatin1String("own") || what == QLatin1String("own vxf") || what == QLatin1String("other ending"))
        return QString();
    if (what == QLatin1String("forged hex") || what == QLatin1String("forged vxf"))
        return QStringLiteral("its code area is erased");
    if (what == QLatin1String("fifo") || what == QLatin1String("device link"))
        return QStringLiteral("it is not a regular file");
    if (what == QLatin1String("huge hex"))
        return QStringLiteral("more than the");
    if (what == QLatin1String("own plain"))
        return shared ? QStringLiteral("does not say which logger family") : QString();
    // The PIC24 and uTote files must close with the end record.
    if (what == QLatin1String("empty hex") && (own.endsWith(QLatin1String("pic24")) || own == QLatin1String("utote")))
        return QStringLiteral("does not close with the end record");
    if (what == QLatin1String("end only") || what == QLatin1String("empty hex"))
        return QStringLiteral("do not reach the start of the code");
    if (what == QLatin1String("no block"))
        return QStringLiteral("its records do not reach");
    if (what == QLatin1String("erased") || what == QLatin1String("erased vxf"))
        return QStringLiteral("its version block is erased");
    if (what == QLatin1String("major 0"))
        return QStringLiteral("its major number is 0");
    if (what == QLatin1String("empty vxf"))
        return QStringLiteral("holds 0 bytes");
    if (what == QLatin1String("bad check"))
        return QStringLiteral("fails its record check");
    return QStringLiteral("*");
}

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
