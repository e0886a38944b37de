// q4Lcd driver: bodies still to be written.
#include "loggers/q4lcd/cq4lcd.h"

// Answers each driver call with a fixed result and touches neither the header, the memory image
// nor the record passed in. Loading, saving and device commands report failure, time questions
// give an invalid QDateTime, and the path helpers hand their argument back.
bool Cq4Lcd::SearchForLogger() { return false; }
// Fails without calling Fail, so no message is set. ReloadMemory passes this false on, after
// putting back a valid earlier read time.
bool Cq4Lcd::LoadFromLogger(const QString &) { return false; }
bool Cq4Lcd::Save2Logger(const QString &) { return false; }
bool Cq4Lcd::SavePdf2Logger(const QString &, const QString &) { return false; }
bool Cq4Lcd::CopyPdfLogger2PC(const QString &, const QString &) { return false; }
// An invalid QDateTime lets a caller tell "no time" from a real one with isValid().
QDateTime Cq4Lcd::ExtractDateTimeFromPdf(const QString &) { return QDateTime(); }
void Cq4Lcd::Copy_Vexlo2vexloMem() {}
bool Cq4Lcd::Compare_Vexlo2VexloMem() { return false; }
bool Cq4Lcd::ComparePdfFiles(const QString &, const QString &) { return false; }
// The path comes back unchanged, not empty.
QString Cq4Lcd::PdfPathOf(const QString &p) { return p; }
// The record keeps whatever the caller had in it.
void Cq4Lcd::CopyQ4Lcd2Log(loggerStruct *) {}
bool Cq4Lcd::FillData(loggerStruct *, bool) { return false; }
quint32 Cq4Lcd::AlarmManager(loggerStruct *) { return 0; }
quint32 Cq4Lcd::ReassessAlarmAndStats(loggerStruct *) { return 0; }
void Cq4Lcd::SetReassessment() {}
bool Cq4Lcd::SetRangeStartStop(loggerStruct *, const QDateTime &, const QDateTime &) { return false; }
void Cq4Lcd::RecalculateMinMax(loggerStruct *) {}
void Cq4Lcd::Save_Vexlo() {}
void Cq4Lcd::Restore_Vexlo() {}
QDateTime Cq4Lcd::CreateStartTimeFromVirginLogger(loggerStruct *) { return QDateTime(); }
// Zero for any word, whichever flags are given.
double Cq4Lcd::DecodeRecord(quint16, bool, bool) { return 0; }
bool Cq4Lcd::SaveLoggerFile(const QString &) { return false; }
bool Cq4Lcd::LoadLoggerFile(const QString &, bool) { return false; }
QString Cq4Lcd::CmdPathOf(const QString &p) { return p; }
// The callback in UpgradeFirmware receives this false for each command it sends.
bool Cq4Lcd::SaveCmd2Logger(const QString &, const QString &) { return false; }
bool Cq4Lcd::SyncRTC(loggerStruct *) { return false; }
bool Cq4Lcd::StopLogger(loggerStruct *) { return false; }
bool Cq4Lcd::TurnOffLogger(loggerStruct *) { return false; }
// The one bool result here that is true.
bool Cq4Lcd::ReadLoggerCMD(const QString &) { return true; }
QString Cq4Lcd::FormatTempToString(double) const { return QString(); }
bool Cq4Lcd::CheckLoggerRTC() { return false; }
QString Cq4Lcd::SetClockCommand(const QDateTime &) { return QString(); }
void Cq4Lcd::UpdateControls(Ui::MainWindow *, loggerStruct *) {}
QString Cq4Lcd::CalculateDurationMax(int, int) { return QString(); }
void Cq4Lcd::UpdateCalCertLink(Ui::MainWindow *, loggerStruct *) {}
void Cq4Lcd::PopulateLogFromControls(Ui::MainWindow *, int) {}
void Cq4Lcd::LoadTemplate(const QString &) {}
int Cq4Lcd::FirstRecord(bool) const { return 0; }
int Cq4Lcd::RecordsInImage() const { return 0; }
QDateTime Cq4Lcd::ConfiguredZoneNow() const { return QDateTime(); }
