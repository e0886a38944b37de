// q4Lcd driver: stand-ins for the configuration encoding, the template loader and
// the calibration-certificate link, which are built with the configure command.
#include "loggers/q4lcd/cq4lcd.h"

void Cq4Lcd::UpdateCalCertLink(Ui::MainWindow *, loggerStruct *) {}
void Cq4Lcd::PopulateLogFromControls(Ui::MainWindow *, int) {}
void Cq4Lcd::LoadTemplate(const QString &) {}
