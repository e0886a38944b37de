// Names of the files a logger document is saved and exported to. Every part
// taken from a logger text (serial number, description label) is made a safe
// file name first, so that a hostile text never names a file outside the folder.
#pragma once

#include <QDateTime>
#include <QString>

struct settingStruct;

namespace DocumentNames {

// "_" and the name stamp of the time (Clock::NameStamp).
QString Stamp(const QDateTime &time);
// "_%04d" of the 16-bit trip number.
QString TripPart(quint16 trip);

// The label of the description "group|label|...": its second part (possibly
// empty), when the sub-folder settings ask for description groups and the
// description holds a "|". False when no label applies.
bool DescriptionLabel(const settingStruct &settings, const QString &description, QString *label);

// home "/" serial trip [stamp] or home "/" label [stamp] (Save); the stamp
// only when the settings add date and time to names.
QString SaveName(const settingStruct &settings, const QString &home, const QString &serial, quint16 trip,
                 const QString &description, const QString &stamp, const QString &extension);
// home "/" serial stamp or home "/" label stamp (Save As proposal, Save Text,
// Save Excel, Save PDF of one logger).
QString ExportName(const settingStruct &settings, const QString &home, const QString &serial,
                   const QString &description, const QString &stamp, const QString &extension);
// Automatic saving: home "/" serial trip [stamp] ext, or home "/" label ext.
QString AutomationName(const settingStruct &settings, const QString &home, const QString &serial, quint16 trip,
                       const QString &description, const QString &stamp, const QString &extension);
// A name beside base (a path without its extension) that no file of a run
// holds yet: base and stamp, then "_2", "_3" and so on after it. A stamp base
// already ends with is not repeated.
QString FreeBeside(const QString &base, const QString &stamp);
// The several-logger report: home "/" device stamp ".pdf", or home "/" group
// stamp ".pdf" (then *split is true); apostrophes leave the file name.
QString MultiReportName(const settingStruct &settings, const QString &home, const QString &modelName,
                        const QString &description, const QString &stamp, bool *split);
// The CSV twin of a several-logger report: its final ".pdf" becomes ".csv".
QString MultiReportTwin(const QString &reportPath);

enum class BatchKind { Text, Excel, Pdf };
// The output of a batch export of the document whose source file is source.
// The suffix rule acts on the file name only; folder replaces the source's
// folder when it is not empty (a logger on its volume is exported to the home
// folder). Empty when there is no output: no source, or an output that would
// be the source itself.
QString BatchOutputPath(const QString &source, BatchKind kind, const QString &folder = QString());

// ".vxl" in any case at the end of the file name.
bool IsDataFileName(const QString &path);

}  // namespace DocumentNames
