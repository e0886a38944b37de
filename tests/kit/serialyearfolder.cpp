/*
 * Builds a year folder of one-byte files whose names carry the serials, and reads the serials back
 * from those names. Fill composes each name with Serial, adds the stamp in SaveAsTheBench and
 * writes through Touch, which makes missing folders. Around the requested numbers it places decoys
 * derived from the highest of them, using EarlierYear for the year before.
 */
#include "kit/serialyearfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

#include <algorithm>

namespace SerialYearFolder {

namespace {

bool Touch(const QString &folder, const QString &name)
{
    if (!QDir().mkpath(folder))
        return false;
    QFile file(folder + QLatin1Char('/') + name);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// The data file of a serial.
bool SaveAsTheBench(const QString &folder, const QString &serial)
{
    const QString stamp = QStringLiteral("_20261214_101500");
    return Touch(folder, serial + stamp + QStringLiteral(".vxl"));
}

}  // namespace

QList<Family> Families()
{
    return {{"q4", "4S"}, {"q4Mu", "4M"}, {"d4UveRo", "XQ"}, {"q4LcdMu", "XJ"}, {"q5", "5L"}};
}

QStringList Years()
{
    QStringList years;
    for (char c = 'A'; c <= 'Z'; ++c)
        years << QString(QLatin1Char(c));
    return years << QStringLiteral("10") << QStringLiteral("11") << QStringLiteral("1C") << QStringLiteral("20");
}

QString EarlierYear(const QString &year)
{
    // A is handled first because the character before it in code order is no digit.
    if (year == QLatin1String("A"))
        return QStringLiteral("9");
    if (year.size() == 1)
        return QString(QChar(year.at(0).unicode() - 1));
    static const QMap<QString, QString> earlier{{"10", "F"}, {"11", "10"}, {"1C", "1B"}, {"20", "1F"}};
    return earlier.value(year);
}

QStringList Months()
{
    return {QStringLiteral("1"), QStringLiteral("9"), QStringLiteral("A"), QStringLiteral("C")};
}

QString Serial(const QString &code, const QString &year, const QString &month, int number)
{
    // Four digits are a minimum width: 7 gives 0007, while 90000 keeps all five.
    return code + year + month + QString::asprintf("%04d", number);
}

bool Fill(const QString &yearFolder, const QString &code, const QString &year, const QString &month,
          const QList<int> &numbers)
{
    const QString batch = yearFolder + QStringLiteral("/Line 2");
    // The bench's other files beside the data files count for nothing.
    if (!Touch(batch, Serial(code, year, month, 90000) + QStringLiteral("_logger_20261214_101500.pdf")))
        return false;
    for (int number : numbers)
        if (!SaveAsTheBench(batch, Serial(code, year, month, number)))
            return false;
    // numbers must hold at least one entry, since the maximum is read without a check.
    const int top = *std::max_element(numbers.begin(), numbers.end());
    const QString other = code == QLatin1String("4S") ? QStringLiteral("4M") : QStringLiteral("4S");
    // With numbers 3 and 7, the year before gets 0057 and the other family 0107, so a search
    // ignoring either part finds a higher number.
    bool written = SaveAsTheBench(yearFolder, Serial(code, year, month, 1)) &&
                   SaveAsTheBench(batch, Serial(code, EarlierYear(year), month, top + 50)) &&
                   SaveAsTheBench(batch, Serial(other, year, month, top + 100));
    // Month A takes 9 as its earlier month, 9 and C take 1; with a top of 7 the decoy is 0027.
    if (month != QLatin1String("1")) {
        const QString before = month == QLatin1String("A") ? QStringLiteral("9") : QStringLiteral("1");
        written = written && SaveAsTheBench(batch, Serial(code, year, before, top + 20));
    }
    return written;
}

QStringList DataFileSerials(const QString &yearFolder)
{
    QStringList serials;
    QDirIterator it(yearFolder, {QStringLiteral("*.vxl")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // The serial ends at the first underscore: 4SA10007_20261214_101500.vxl gives 4SA10007.
        serials << it.fileName().section(QLatin1Char('_'), 0, 0).toUpper();
    }
    return serials;
}

}  // namespace SerialYearFolder
