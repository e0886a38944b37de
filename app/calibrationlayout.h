// The one choice of calibration-file layout for a logger: the probe and
// ambient layout for a high-temperature model, the standard one for any other
// (and when no logger is named). Every way a calibration file is loaded for a
// logger (production, the server's file, Open on the calibration page and in
// the menu) passes here.
#pragma once

#include "platform/inifile.h"

#include <QByteArray>
#include <QString>

class CFile;
struct settingStruct;

namespace CalibrationLayout {

// Loads the file at path into settings' calibration block in the layout of the
// model (CFile::LoadCal or CFile::LoadCalHT, each replacing the block whole).
// False, with the loader's reason in files->LastError(), when it was refused.
bool LoadFor(CFile *files, const QString &modelName, const QString &path, settingStruct *settings);
// The same from a file's bytes in memory: false with the reason in *error,
// where name stands for the file.
bool LoadFor(const QString &modelName, const QByteArray &bytes, const QString &name, settingStruct *settings,
             QString *error);

// The keys ("Settings/calRef0") and values CFile::SaveCal, or with
// highTemperature CFile::SaveCalHT, writes over what the file holds.
IniFile::Values FileValues(const settingStruct &settings, bool highTemperature);

// Saves settings' calibration block into its file (CFile::CalFilePath) in the
// layout it was read in, so that reading the file back gives the same block.
bool SaveAsRead(CFile *files, settingStruct *settings, bool stamped, QString *path);

// Whether settings' calibration block was read in the probe and ambient
// layout: only that loader fills the probe channel; the standard one, and a
// logger's own calibration read back, leave it empty.
bool ReadForHighTemperature(const settingStruct &settings);

// Whether the block may be written to a logger of the model: it holds no
// points, or was read in the model's layout. A file opened while a logger of
// the other kind was current would put its probe's fit where this logger keeps
// another sensor's (or find no probe fit at all).
bool Fits(const settingStruct &settings, const QString &modelName);

}  // namespace CalibrationLayout
