// q4Lcd driver: bodies still to be written.
#include "loggers/q4lcd/cq4lcd.h"

void Cq4Lcd::UpdateControls(Ui::MainWindow *, loggerStruct *) {}
void Cq4Lcd::UpdateCalCertLink(Ui::MainWindow *, loggerStruct *) {}
void Cq4Lcd::PopulateLogFromControls(Ui::MainWindow *, int) {}
void Cq4Lcd::LoadTemplate(const QString &) {}
