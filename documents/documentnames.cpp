/*
 * Builds output paths as strings from a home folder, a serial number or description label, a trip
 * number and a time stamp. DescriptionLabel decides whether a label takes the serial's place; the
 * Save, Export and Automation names share that choice but treat trip and stamp differently.
 * FreeBeside looks at the disk for a name not yet taken, a check those three do not make.
 */
#include "documents/documentnames.h"

#include "platform/clock.h"
#include "reports/multi/multilogger.h"
#include "shared/apphelpers.h"
#include "shared/settingstruct.h"

#include <QFileInfo>

namespace DocumentNames {

QString Stamp(const QDateTime &time)
{
    return QLatin1Char('_') + Clock::NameStamp(time);
}

QString TripPart(quint16 trip)
{
    // Four digits are a minimum, not a limit: trip 7 gives "_0007", trip 12345 gives "_12345".
    return QStringLiteral("_%1").arg(trip, 4, 10, QLatin1Char('0'));
}

bool DescriptionLabel(const settingStruct &settings, const QString &description, QString *label)
{
    const quint8 both = SubFolder::Description | SubFolder::DescriptionHead;
    if ((settings.subFolder & both) != both || !description.contains(QLatin1Char('|')))
        return false;
    // For "Cold|Truck|x" the label comes from "Truck"; for "Cold|" it comes from an empty text and
    // the result is still true.
    if (label)
        *label = AppHelpers::SafeFolderName(description.split(QLatin1Char('|')).value(1));
    return true;
}

QString SaveName(const settingStruct &settings, const QString &home, const QString &serial, quint16 trip,
                 const QString &description, const QString &stamp, const QString &extension)
{
    const QString time = (settings.automtion & Automation::TimeStampNames) ? stamp : QString();
    QString label;
    // A label replaces serial and trip together, so trips with the same label differ in name only
    // by the stamp, when there is one.
    if (DescriptionLabel(settings, description, &label))
        return home + QLatin1Char('/') + label + time + extension;
    return home + QLatin1Char('/') + AppHelpers::SafeFolderName(serial) + TripPart(trip) + time + extension;
}

QString ExportName(const settingStruct &settings, const QString &home, const QString &serial,
                   const QString &description, const QString &stamp, const QString &extension)
{
    QString label;
    if (!DescriptionLabel(settings, description, &label))
        label = AppHelpers::SafeFolderName(serial);
    return home + QLatin1Char('/') + label + stamp + extension;
}

QString AutomationName(const settingStruct &settings, const QString &home, const QString &serial, quint16 trip,
                       const QString &description, const QString &stamp, const QString &extension)
{
    QString label;
    // Unlike in SaveName, a labelled name gets no stamp here even with TimeStampNames set, so
    // later trips with that label get the same path.
    if (DescriptionLabel(settings, description, &label))
        return home + QLatin1Char('/') + label + extension;
    const QString time = (settings.automtion & Automation::TimeStampNames) ? stamp : QString();
    return home + QLatin1Char('/') + AppHelpers::SafeFolderName(serial) + TripPart(trip) + time + extension;
}

QString FreeBeside(const QString &base, const QString &stamp)
{
    // With the stamp "_S", both "x" and "x_S" give "x_S".
    const QString stamped = base.endsWith(stamp) ? base : base + stamp;
    // Every output a run may write: a name is free only when none of them is
    // there, nor anything else (a link, a folder) in the place of one.
    const auto taken = [](const QString &candidate) {
        for (const char *extension : {".vxl", ".txt", ".csv", ".pdf", ".jpg"}) {
            const QFileInfo info(candidate + QLatin1String(extension));
            // exists() follows links and is false for a dangling one, so isSymLink() is needed to
            // count it as taken.
            if (info.exists() || info.isSymLink())
                return true;
        }
        return false;
    };
    // base itself is never returned: when it already ends with the stamp, the search starts at
    // "_2".
    if (stamped != base && !taken(stamped))
        return stamped;
    for (int n = 2;; ++n)
        if (const QString candidate = stamped + QStringLiteral("_%1").arg(n); !taken(candidate))
            return candidate;
}

QString MultiReportName(const settingStruct &settings, const QString &home, const QString &modelName,
                        const QString &description, const QString &stamp, bool *split)
{
    const quint8 both = SubFolder::Description | SubFolder::DescriptionHead;
    QString name = AppHelpers::SafeFolderName(modelName);
    bool grouped = false;
    if ((settings.subFolder & both) == both && description.contains(QLatin1Char('|'))) {
        // "Cold|Truck" names the report after "Cold", the part before the first "|", not after the
        // label.
        name = AppHelpers::SafeFolderName(description.section(QLatin1Char('|'), 0, 0));
        grouped = true;
    }
    if (split)
        *split = grouped;
    // The folder exists under its own name: only the file name loses them.
    name.remove(QLatin1Char('\''));
    return home + QLatin1Char('/') + name + stamp + QStringLiteral(".pdf");
}

QString MultiReportTwin(const QString &reportPath)
{
    // The report names its data set by the same rule.
    return MultiLogger::TwinPath(reportPath);
}

QString BatchOutputPath(const QString &source, BatchKind kind, const QString &folder)
{
    if (source.isEmpty())
        return QString();
    const QFileInfo info(source);
    const QString name = info.fileName();
    if (name.isEmpty())
        return QString();
    QString output;
    if (kind == BatchKind::Excel) {
        output = name;
        // A logger's volume names its memory file in capitals: ".VXL" is a
        // data file's extension as much as ".vxl".
        output.replace(QLatin1String(".vxl"), QLatin1String(".csv"), Qt::CaseInsensitive);
        if (output == name)
            return QString();
    } else {
        // Only the last suffix goes: "a.b.vxl" becomes "a.b.txt", and a name without a dot just
        // gains the suffix.
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        output = (dot < 0 ? name : name.left(dot))
                 + (kind == BatchKind::Text ? QStringLiteral(".txt") : QStringLiteral(".pdf"));
    }
    const QString base = folder.isEmpty() ? info.path() : folder;
    const QString path = base + QLatin1Char('/') + output;
    // A source "x.txt" exported as text into its own folder would overwrite itself; absolute paths
    // are compared so that a relative source is caught too.
    if (QFileInfo(path).absoluteFilePath() == info.absoluteFilePath())
        return QString();
    return path;
}

bool IsDataFileName(const QString &path)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return name.right(4).toLower() == QLatin1String(".vxl");
}

}  // namespace DocumentNames
