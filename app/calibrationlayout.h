// The one choice of calibration-file layout for a logger: the probe and
// ambient layout for a high-temperature model, the standard one for any other
// (and when no logger is named). Every way a calibration file is loaded for a
// logger (production, the server's file, Open on the calibration page and in
// the menu) passes here.
#pragma once

#include <QString>

class CFile;
struct settingStruct;

namespace CalibrationLayout {

// Loads the file at path into settings' calibration block in the layout of the
// model (CFile::LoadCal or CFile::LoadCalHT, each replacing the block whole).
// False, with the loader's reason in files->LastError(), when it was refused.
bool LoadFor(CFile *files, const QString &modelName, const QString &path, settingStruct *settings);

}  // namespace CalibrationLayout
