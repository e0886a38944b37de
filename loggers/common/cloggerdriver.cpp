// The driver interface: ownership, the application object and the defaults of
// the operations a family may not have.
#include "loggers/common/cloggerdriver.h"

#include "loggers/common/headertext.h"
#include "loggers/common/recordcopy.h"

#include "loggers/common/commandfile.h"
#include "loggers/common/configuredzone.h"
#include "loggers/common/headerencode.h"
#include "loggers/common/firmwareimages.h"
#include "loggers/common/headerencode.h"
#include "loggers/common/headerfields.h"
#include "loggers/common/loggerpdf.h"
#include "loggers/common/pdffieldtable.h"
#include "loggers/common/recordedtimebase.h"
#include "loggers/loggerfamilies.h"
#include "platform/devicefile.h"
#include "platform/savedfile.h"

#include "admin/cuseradmin.h"
#include "shared/apphost.h"

#include <QDebug>
#include <QBuffer>
#include <QSaveFile>

#include <atomic>
#include <cmath>

namespace {
// Raised by both constructors and lowered by the destructor; atomic, so drivers made and destroyed
// on different threads still add up.
std::atomic<int> g_liveDrivers{0};
}

// The parent is kept in m_app for App() and is not made the QObject parent, so it does not delete
// the driver; Attach hands drivers around as shared pointers. The header starts as headerSize zero
// bytes.
CLoggerDriver::CLoggerDriver(QObject *parent, int headerSize)
    : Vexlo(headerSize, '\0'), m_app(parent)
{
    ++g_liveDrivers;
}

// A QObject cannot be copied, so the base starts afresh without a parent and the members are
// carried over one by one. A member added to the class has to be added to this list too, or copies
// start with its default.
CLoggerDriver::CLoggerDriver(const CLoggerDriver &from)
    : QObject(nullptr),
      m_memoryPath(from.m_memoryPath),
      Vexlo(from.Vexlo),
      m_detachedSettings(from.m_detachedSettings),
      m_firmwareBuffer(from.m_firmwareBuffer),
      m_errorText(from.m_errorText),
      m_volumeUnread(from.m_volumeUnread),
      m_app(from.m_app),
      m_headerGoingOut(from.m_headerGoingOut),
      m_headerGoingOutOver(from.m_headerGoingOutOver),
      m_decodedChannels(from.m_decodedChannels),
      m_imageWritePath(from.m_imageWritePath),
      m_imageWritten(from.m_imageWritten),
      m_readPath(from.m_readPath),
      m_readState(from.m_readState)
{
    ++g_liveDrivers;
}

CLoggerDriver::~CLoggerDriver()
{
    --g_liveDrivers;
}

int CLoggerDriver::LiveCount()
{
    return g_liveDrivers.load();
}

// The family pointers are cleared before the new driver sets its own, so none is left pointing at
// the driver replaced. A null driver detaches: the pointers stay null.
void CLoggerDriver::Attach(loggerStruct *logger, const std::shared_ptr<CLoggerDriver> &driver)
{
    logger->m_q4Mu = nullptr;
    logger->m_q4Lcd = nullptr;
    logger->m_q4LcdMu = nullptr;
    logger->m_q5 = nullptr;
    logger->m_uTote = nullptr;
    logger->m_driver = driver;
    if (driver)
        driver->SetFamilyPointer(logger);
}

CAppHost *CLoggerDriver::App() const
{
    return CAppHost::Of(m_app.data());
}

// Without an application object the driver's own detached settings stand in, so the result is not
// null and callers such as ConfiguredZoneNow use it unchecked.
const settingStruct *CLoggerDriver::Settings() const
{
    const CAppHost *app = App();
    return app ? &app->HostSettings() : &m_detachedSettings;
}

CMainWindowLink *CLoggerDriver::Window() const
{
    const CAppHost *app = App();
    return app ? app->Window() : nullptr;
}

// Returns false in every case, so a caller can store the reason and give up in one statement:
// return Fail(text).
bool CLoggerDriver::Fail(const QString &text)
{
    m_errorText = text;
    return false;
}

// QSaveFile writes to a scratch file and puts it in place of path at the commit, so a failed write
// leaves an existing file at path as it was.
bool CLoggerDriver::CommitDataFile(const QString &path, const std::function<bool(QIODevice *)> &writer)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(tr("Cannot write %1: %2").arg(path, SavedFile::Reason(&file)));
    // Emptied before the writer runs: whatever text is there afterwards came from this write, and
    // the choice of message at the end relies on that.
    m_errorText.clear();
    QString reason;
    if (!writer(&file)) {
        // A write the disk refused part-way (a file longer than the write
        // buffer reaches the disk while it is written) is said with the
        // system's reason, as one refused at the end is; only a recording the
        // writer itself cannot write keeps the writer's words.
        if (file.error() != QFileDevice::NoError)
            m_errorText.clear();
        // Read before the cancel, which sets an error of its own on the file and would hide the
        // real one.
        reason = SavedFile::Reason(&file);
        file.cancelWriting();
        file.commit();  // refused after the cancel: removes the scratch file
    } else if (SavedFile::Commit(&file, &reason)) {
        return true;
    }
    // The writer's own words come first; the general message serves when the writer left none, or
    // when they were dropped above for the disk's reason.
    return Fail(m_errorText.isEmpty() ? tr("Cannot write %1: %2").arg(path, reason) : m_errorText);
}

// Runs the same writer as a save to disk, but into memory. On failure the bytes are emptied again,
// so the caller is not handed half a file; the reason stays in m_errorText.
bool CLoggerDriver::DataFileBytes(QByteArray *bytes)
{
    bytes->clear();
    m_errorText.clear();
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);  // in memory: always opens
    if (WriteDataFileTo(&buffer))
        return true;
    bytes->clear();
    return false;
}

// Reports through error and leaves m_errorText alone. A write that took fewer bytes than given
// counts as refused, and the file at path then stays as it was.
bool CLoggerDriver::CommitDataFileBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = tr("Cannot write %1: %2").arg(path, SavedFile::Reason(&file));
        return false;
    }
    QString reason;
    if (file.write(bytes) != bytes.size()) {
        reason = SavedFile::Reason(&file);
        file.cancelWriting();
        file.commit();  // refused after the cancel: removes the scratch file
    } else if (SavedFile::Commit(&file, &reason)) {
        error->clear();
        return true;
    }
    *error = tr("Cannot write %1: %2").arg(path, reason);
    return false;
}

void CLoggerDriver::NoteDataFileSaved(const QString &) {}

bool CLoggerDriver::ReadMemoryImage(const QString &path, int headerSize, qint64 recordsStart, int recordSize,
                                    const QString &shortText, QByteArray *image)
{
    QString error;
    // Taken before the read: a file changed under the read differs from it,
    // and is read again.
    const QByteArray state = DeviceFile::State(path);
    // The bound covers the start of the records plus 65535 of them; the qint64 factor keeps the
    // product from overflowing an int. With records at 512 of 4 bytes each it is 512 + 262140 =
    // 262652.
    if (!DeviceFile::ReadAll(path, image, &error, recordsStart + recordSize * qint64(0xFFFF)))
        return Fail(error);
    if (image->size() < headerSize) {
        qDebug() << "######## ERROR, NO LOGGER CONNECTED ########";
        return Fail(shortText.arg(path));
    }
    // Noted after a full read alone: a failed one leaves the path and state of the last good read,
    // which MemoryFileChanged goes on comparing with.
    m_readPath = path;
    m_readState = state;
    return true;
}

// Before the first successful read there is nothing to compare with, and the file counts as
// unchanged.
bool CLoggerDriver::MemoryFileChanged() const
{
    return !m_readPath.isEmpty() && DeviceFile::State(m_readPath) != m_readState;
}

// Low byte first; offset + 1 must lie inside the image. The quint8 casts stop a byte of 0x80 or
// more from being sign-extended: bytes 0x34 0x92 give 0x9234.
int CLoggerDriver::ImageWord(const QByteArray &image, int offset)
{
    return quint8(image.at(offset)) | (quint8(image.at(offset + 1)) << 8);
}

qint64 CLoggerDriver::SampledSeconds(const loggerStruct &logger)
{
    return RecordCopy::CountedSamples(logger) * logger.samplingInterval;
}

// An empty text means there was no readout, whatever number is stored beside it. On false *out
// keeps its old value.
bool CLoggerDriver::LiveValue(const QString &text, double value, double *out)
{
    if (text.isEmpty() || std::isnan(value))
        return false;
    *out = value;
    return true;
}

// An empty header means none was read; TakeLoggersOwnFieldsNow then succeeds without looking at
// the volume.
QByteArray CLoggerDriver::ReadHeader() const { return QByteArray(); }

// The working header's size decides how much is cut off. A shorter image gives an empty array, not
// a partial header.
QByteArray CLoggerDriver::ImageHeader(const QByteArray &image) const
{
    return Vexlo.isEmpty() || image.size() < Vexlo.size() ? QByteArray() : image.left(Vexlo.size());
}

QDateTime CLoggerDriver::ExtractDateTimeFromPdf(const QString &)
{
    return QDateTime();
}

bool CLoggerDriver::ReadLoggerCMD(const QString &)
{
    return false;
}

// ReadLiveNow calls this before it reads; a family that keeps its last readout has to drop it
// here, or an old value would pass for a fresh one.
void CLoggerDriver::ForgetLiveReadout() {}

bool CLoggerDriver::ReadLiveNow()
{
    ClearError();
    ForgetLiveReadout();
    // Another logger plugged at the same place answers for itself, not for
    // the one read.
    if (MemoryFileChanged())
        return Fail(tr("The logger at %1 is no longer the one read.").arg(m_memoryPath));
    // The result is ignored on purpose of the checks that follow: an unread volume shows in
    // m_volumeUnread, and a missing answer in the texts and the read time all being empty.
    ReadLoggerCMD(m_memoryPath);
    if (!m_volumeUnread.isEmpty())
        return Fail(m_volumeUnread);
    // Our own command not yet answered, or an empty file, keeps nothing.
    if (LiveTemperatureText().isEmpty() && LiveHumidityText().isEmpty() && !LastReadTime().isValid())
        return Fail(tr("The logger gave no live readout in %1.").arg(CmdPathOf(m_memoryPath)));
    return true;
}

QString CLoggerDriver::LiveTemperatureText() const
{
    return QString();
}

QString CLoggerDriver::LiveHumidityText() const
{
    return QString();
}

void CLoggerDriver::LoadTemplate(const QString &) {}

TemplateRule::identity CLoggerDriver::LoggersOwnFields() const { return {}; }

bool CLoggerDriver::PopulateNewLog(const QString &)
{
    return false;
}

bool CLoggerDriver::SaveLoggerFile(const QString &)
{
    return Fail(tr("This logger family has no data file."));
}

bool CLoggerDriver::LoadLoggerFile(const QString &, bool)
{
    return Fail(tr("This logger family has no data file."));
}

bool CLoggerDriver::LoadDataFileBytes(const QByteArray &, const QString &, bool)
{
    return Fail(tr("This logger family has no data file."));
}

// Links are followed, and cap is passed on as the limit of the read. On failure the reason is kept
// in m_errorText.
bool CLoggerDriver::ReadDataFile(const QString &path, qint64 cap, QByteArray *data)
{
    QString error;
    if (!DeviceFile::ReadCapped(path, cap, DeviceFile::Links::Follow, data, &error))
        return Fail(error);
    return true;
}

bool CLoggerDriver::WriteDataFileTo(QIODevice *out)
{
    // Holds the recorded time base until this method returns, so the range change, the family's
    // writing and the change back all run under it.
    const RecordedTimeBase::Scope recorded(this, RecordedTimeBase::Scope::When::IntervalChanged);
    // A range with a start alone runs to the end of the recording. The file
    // stores it with that stop, since a stored range needs a stop after its
    // start to be read back; the working header keeps its open stop.
    int start = 0;
    int stop = 0;
    const int last = RangeLastRecord();
    // ReassessmentRange has to run first, as it fills start and stop for the tests after it. The
    // last record must lie beyond the start: with start 100, stop 0 and last 499 the file gets 100
    // to 499, while a start at 499 is left open.
    const bool startAlone = ReassessmentRange(&start, &stop) && start > 0 && stop == 0 && last > start;
    if (startAlone)
        SetReassessmentRange(true, start, last);
    const bool written = WriteFamilyDataFile(out);
    // Done after a failed write as well, so the working header comes out the same either way.
    if (startAlone)
        SetReassessmentRange(true, start, 0);
    return written;
}

// Decodes and reassesses the readings against the working header, takes the counts this yields,
// and puts the header back. The result is a copy of the header with new counts and reached bits;
// Vexlo and m_errorText end as they began.
QByteArray CLoggerDriver::HeaderCountedAtItsLevels()
{
    const QByteArray kept = Vexlo;
    if (!RecordedTimeBase(*this).AlarmLevelsDiffer(kept))
        return kept;
    const QString error = m_errorText;
    loggerStruct readings;
    CopyToLog(&readings);
    const bool decoded = DecodeReadings(&readings, false);
    if (decoded)
        ReassessReadings(&readings);
    // The reassessment left its counts in the working header; they are saved before the original
    // goes back.
    const QByteArray counted = Vexlo;
    Vexlo = kept;
    m_errorText = error;
    // Without readings there is nothing to count, so the header goes back with the counts it had.
    if (!decoded)
        return kept;
    QByteArray header = kept;
    const loggerTableLayout layout = TableLayout();
    // Just the counters and the reached bits are taken over. Whatever else decoding changed in the
    // header is dropped.
    for (const tableAlarmBlock &block : layout.alarm) {
        if (!block.Present() || block.word + 2 > header.size())
            continue;
        if (block.counters >= 0 && block.counters + 8 <= header.size())
            header.replace(block.counters, 8, counted.mid(block.counters, 8));
        // The reached bits 8 to 11 are the high byte's low nibble.
        const quint8 high = quint8(header.at(block.word + 1));
        // The high nibble is kept: 0xA3 with a counted byte of 0x15 becomes 0xA5.
        header[block.word + 1] = char((high & 0xF0) | (quint8(counted.at(block.word + 1)) & 0x0F));
    }
    return header;
}

// Works on the working header itself, unlike HeaderCountedAtItsLevels. The mask keeps the high
// nibble of the alarm word's upper byte, and the lower byte is not touched.
void CLoggerDriver::ClearAlarmCounts()
{
    const loggerTableLayout layout = TableLayout();
    for (const tableAlarmBlock &block : layout.alarm) {
        if (!block.Present() || block.word + 2 > Vexlo.size())
            continue;
        if (block.counters >= 0 && block.counters + 8 <= Vexlo.size())
            Vexlo.replace(block.counters, 8, QByteArray(8, '\0'));
        // Done for a block without counters too, since its reached bits would otherwise still tell
        // of alarms.
        Vexlo[block.word + 1] = char(quint8(Vexlo.at(block.word + 1)) & 0xF0);
    }
}

bool CLoggerDriver::KeepsRecordedInterval() const
{
    return RecordedTimeBase(*this).IntervalDiffers(Vexlo);
}

// WriteDataFileTo is the way in: it sets up the time base and the stored range around this call,
// so calling it directly would miss both.
bool CLoggerDriver::WriteFamilyDataFile(QIODevice *)
{
    return Fail(tr("This logger family has no data file."));
}

// The first channel speaks for the logger; 0 when the family lists no channels.
quint16 CLoggerDriver::TreeAlarmWord() const
{
    const QList<loggerTreeChannel> channels = TreeChannels();
    return channels.isEmpty() ? 0 : channels.first().alarmWord;
}

QString CLoggerDriver::DescriptionText() const
{
    return QString();
}

QString CLoggerDriver::GraphText() const
{
    return QString();
}

quint32 CLoggerDriver::SensorStatus() const
{
    return 0;
}

bool CLoggerDriver::AmbientSensor() const
{
    return false;
}

bool CLoggerDriver::HasReportRange(int) const
{
    return false;
}

bool CLoggerDriver::LightRange(int *, int *) const
{
    return false;
}

bool CLoggerDriver::SecondChannelRange(int, int *, int *) const
{
    return false;
}

quint16 CLoggerDriver::SecondChannelAlarmWord() const
{
    return 0;
}

// With false here, WriteDataFileTo leaves the range alone.
bool CLoggerDriver::ReassessmentRange(int *, int *) const
{
    return false;
}

bool CLoggerDriver::HrlTripsRecorded() const
{
    return false;
}

QList<QPair<double, double>> CLoggerDriver::HrlTripSpans() const
{
    return {};
}

// The family's part is SelectFamilyTrip; this wrapper holds the recorded time base while it runs.
void CLoggerDriver::SelectTripHRL(loggerStruct *logger, int trip)
{
    const RecordedTimeBase::Scope recorded(this, RecordedTimeBase::Scope::When::Evaluate);
    SelectFamilyTrip(logger, trip);
}

void CLoggerDriver::SelectFamilyTrip(loggerStruct *, int) {}

QList<graphAnnotation> CLoggerDriver::Annotations() const
{
    return {};
}

CLoggerDriver::reportRange CLoggerDriver::ReportRange(int) const
{
    return reportRange();
}

void CLoggerDriver::SetReportRange(int, const reportRange &) {}

void CLoggerDriver::ResetReportRange(int) {}

loggerTableLayout CLoggerDriver::TableLayout() const
{
    return loggerTableLayout();
}

QDateTime CLoggerDriver::DownloadTime() const
{
    return QDateTime();
}

double CLoggerDriver::F0Seconds() const
{
    return 0.0;
}

bool CLoggerDriver::CanConfigure() const { return false; }

QString CLoggerDriver::CmdPathOf(const QString &path) const
{
    return CommandFile::PathBeside(path, m_memoryPath);
}

QDateTime CLoggerDriver::ConfiguredZoneNow() const
{
    return ConfiguredZone::Now(Settings()->timeZone);
}

bool CLoggerDriver::SaveCmdBesideMemory(const QString &path, const QString &text)
{
    QString error;
    // A mount folder left behind by an unplugged logger gets nothing created in it.
    if (!CommandFile::LoggerStillThere(path, m_memoryPath, &error))
        return Fail(error);
    // Written after the presence check above, because creating the file first would already have
    // put it into the leftover folder.
    if (!CommandFile::Write(CmdPathOf(path), text, &error))
        return Fail(error);
    return true;
}
void CLoggerDriver::PrepareLogger(loggerStruct *) {}

namespace {

// Whether the memory file now holds the logger that was read (asRead), given
// what this program writes now and wrote last (sent).
bool SameLoggerNow(const CLoggerDriver &driver, const QByteArray &asRead, const QByteArray &sent,
                   const QByteArray &now)
{
    // Marker and family code, then the model and serial texts: one that is
    // none of what was read, what goes out and what went out names another
    // logger (or one renamed elsewhere), whose own report, record and trail
    // line would otherwise name the one read.
    if (now.size() < asRead.size() || now.left(2) != asRead.left(2))
        return false;
    for (const auto field : {CLoggerDriver::IdentityField::Model, CLoggerDriver::IdentityField::Serial}) {
        const CLoggerDriver::textField where = driver.IdentityTextField(field);
        // A field the family does not have, or one reaching past the header read, cannot be
        // compared and does not count against the logger.
        if (where.offset < 0 || where.length <= 0 || where.offset + where.length > asRead.size())
            continue;
        // Complete, since now was found at least as long as the header read. An empty sent gives
        // an empty text that matches no field, so it cannot vouch for one.
        const QByteArray there = now.mid(where.offset, where.length);
        if (there != asRead.mid(where.offset, where.length) && there != driver.Vexlo.mid(where.offset, where.length)
            && there != sent.mid(where.offset, where.length))
            return false;
    }
    return true;
}

}  // namespace

// Run ahead of a write: reads the header on the volume afresh, makes sure it is still the logger
// that was read, and merges that logger's own fields into the working header. On false Vexlo is
// unchanged and the write must not go on.
bool CLoggerDriver::TakeLoggersOwnFieldsNow()
{
    const TemplateRule::identity own = LoggersOwnFields();
    const QByteArray asRead = ReadHeader();
    // With no fields of its own to keep, or no header read, there is nothing to merge or compare,
    // and the volume is not read.
    if ((own.fields.isEmpty() && own.words.isEmpty() && own.serial < 0) || asRead.isEmpty())
        return true;
    QByteArray now;
    QString error;
    if (!DeviceFile::ReadAll(m_memoryPath, &now, &error, asRead.size()))
        return Fail(error);
    // What went out last speaks for the logger only while the header read is
    // still the one it went out over: once another logger was read at this
    // place, the one configured before is not the one read.
    const QByteArray sent = m_headerGoingOutOver == asRead ? m_headerGoingOut : QByteArray();
    if (!SameLoggerNow(*this, asRead, sent, now))
        return Fail(tr("The logger on this volume is not the one that was read: its family, model or serial "
                       "changed since. Nothing was written to it: plug it in again to read it."));
    Vexlo = TemplateRule::KeepLoggersOwn(Vexlo, asRead, now, own);
    // Remembered for the next call: after a rename the volume holds the new model or serial while
    // the header read still has the old one, and this copy lets SameLoggerNow accept it.
    m_headerGoingOut = Vexlo;
    m_headerGoingOutOver = asRead;
    return true;
}
void CLoggerDriver::SetZoneCode(quint8) {}
int CLoggerDriver::SetTemplateSize(quint32) { return 0; }
// The path serves to find the file's size, which is what the family receives.
int CLoggerDriver::SetPdfFileNameAndSize(const QString &pdfPath)
{
    return SetTemplateSize(PdfFieldTable::FileSize(pdfPath));
}
bool CLoggerDriver::LocateTemplateFields(const QByteArray &) { return Fail(tr("This logger family has no logger-side PDF.")); }
bool CLoggerDriver::LocatePdfField(const QString &pdfPath)
{
    QByteArray pdf;
    QString error;
    if (!PdfFieldTable::ReadTemplate(pdfPath, &pdf, &error))
        return Fail(error);
    return LocateTemplateFields(pdf);
}
bool CLoggerDriver::SyncRTC(loggerStruct *) { return Fail(tr("This logger family cannot be configured.")); }
bool CLoggerDriver::SaveTemplate2Logger(const QByteArray &, const QString &) { return Fail(tr("This logger family cannot be configured.")); }
// The PDF is read in full before the logger's volume is involved, so an unreadable source fails
// with nothing sent.
bool CLoggerDriver::SavePdf2Logger(const QString &pdfPath, const QString &memoryPath)
{
    QByteArray pdf;
    QString error;
    if (!LoggerPdf::ReadSource(pdfPath, &pdf, &error))
        return Fail(error);
    return SaveTemplate2Logger(pdf, memoryPath);
}
bool CLoggerDriver::Save2Logger(const QString &) { return Fail(tr("This logger family cannot be configured.")); }
bool CLoggerDriver::SaveCmd2Logger(const QString &, const QString &) { return Fail(tr("This logger family takes no commands.")); }
bool CLoggerDriver::SendCmd2Logger(loggerStruct *logger, const QString &text)
{
    return SaveCmd2Logger(logger->loggerPath, text);
}
bool CLoggerDriver::TakesStartStopCommand() const { return true; }

// Reads the status word afresh from the memory file. True without a status word leaves *flags as
// it was, so the caller must fill it with the known state beforehand.
bool CLoggerDriver::StatusNow(quint32 *flags) const
{
    const int at = TableLayout().status;
    // A family whose header has no status word keeps the state it was read in.
    if (at < 0)
        return true;
    QByteArray head;
    // The four bytes of the word have to be there: a word at 40 needs a file of at least 44 bytes,
    // and a shorter read is a failure, not a zero status.
    if (m_memoryPath.isEmpty() || !DeviceFile::ReadAll(m_memoryPath, &head, nullptr, at + 4)
        || head.size() < at + 4)
        return false;
    *flags = HeaderFields::U32(head, at);
    return true;
}
void CLoggerDriver::SetRawDataBits(bool, bool) {}
CLoggerDriver::configureSteps CLoggerDriver::ConfigureSteps() const { return configureSteps(); }
bool CLoggerDriver::TurnOffLogger(loggerStruct *) { return false; }
void CLoggerDriver::Copy_Vexlo2vexloMem() {}
bool CLoggerDriver::Compare_Vexlo2VexloMem() { return false; }
bool CLoggerDriver::CompareTemplate(const QString &, const QByteArray &) { return false; }
// A PDF that cannot be read counts as not matching, and its reason goes straight into m_errorText.
bool CLoggerDriver::ComparePdfFiles(const QString &memoryPath, const QString &pdfPath)
{
    QByteArray pdf;
    return LoggerPdf::ReadSource(pdfPath, &pdf, &m_errorText) && CompareTemplate(memoryPath, pdf);
}
bool CLoggerDriver::CheckLoggerRTC() { return false; }
void CLoggerDriver::EraseCalibrationSettings() {}
QString CLoggerDriver::CalculateDurationMax(int, int) { return QString(); }
int CLoggerDriver::MinimumInterval(const loggerStruct &) const { return -1; }
qint64 CLoggerDriver::LongestAlarmDuration(qint64 step) const { return HeaderEncode::LongestIntervalCount(step); }
int CLoggerDriver::RecordCapacity() const { return 0; }
bool CLoggerDriver::SetTimerRecord(bool, const QDateTime &) { return false; }
void CLoggerDriver::SetStatusBit(int, bool) {}
// Returns the field as read back from the header, not the text passed in, so the caller shows what
// is really stored. An empty description is written and clears the old one.
QString CLoggerDriver::SetIdentityText(IdentityField field, const QString &text)
{
    const textField where = IdentityTextField(field);
    if (where.offset < 0)
        return QString();
    // An empty model or serial leaves the logger's own.
    if (field == IdentityField::Description || !text.isEmpty())
        HeaderEncode::SetText(&Vexlo, where.offset, where.length, text);
    return IdentityText(field);
}
CLoggerDriver::textField CLoggerDriver::IdentityTextField(IdentityField) const { return {}; }

// Cut to the length of the header's field, so the name can be compared with what a header stores.
// Empty without an application object, a user administration or such a field.
QString CLoggerDriver::ConfiguredByName() const
{
    const CAppHost *app = App();
    const CUserAdmin *users = app ? app->UserAdmin() : nullptr;
    if (!users || ConfiguredByField() <= 0)
        return QString();
    return HeaderText::FieldPrefix(users->LoggedUserShortName(), ConfiguredByField());
}

CLoggerDriver::textField CLoggerDriver::PickField(IdentityField field, const textField &model,
                                                  const textField &serial, const textField &description)
{
    return field == IdentityField::Model ? model : field == IdentityField::Serial ? serial : description;
}

QString CLoggerDriver::IdentityText(IdentityField field) const
{
    const textField where = IdentityTextField(field);
    return where.offset < 0 ? QString() : HeaderText::Read(Vexlo, where.offset, where.length);
}
bool CLoggerDriver::SetPasswordField(const QString &) { return false; }
void CLoggerDriver::SetTripCounters(bool, quint16) {}
void CLoggerDriver::ClearStatementOfAccuracy() {}
bool CLoggerDriver::LcdMenuWord(quint16 *) const { return false; }
void CLoggerDriver::SetLcdMenuWord(quint16) {}

// Byte 1 of the header, the second of the two bytes SameLoggerNow compares first.
quint8 CLoggerDriver::HeaderFamilyByte() const
{
    return HeaderFields::U8(Vexlo, 1);
}

bool CLoggerDriver::LoadLogger(const QString &, loggerStruct *) { return false; }
QString CLoggerDriver::ProfileId() const { return QString(); }
void CLoggerDriver::SetProfileId(const QString &) {}
quint8 CLoggerDriver::TripModeOptions() const { return 0; }
bool CLoggerDriver::TakesGraphRangeForReport() const { return false; }
bool CLoggerDriver::HumidityChannelPresent() const { return false; }
void CLoggerDriver::SetReportGraphRange(bool, double, double, const QDateTime &, const QDateTime &) {}
bool CLoggerDriver::CalibratedForStatement() const
{
    return false;
}

bool CLoggerDriver::StatementOfAccuracyRequested() const
{
    return false;
}

bool CLoggerDriver::LcdPdfRange(lcdPdfRange *) const { return false; }
void CLoggerDriver::SetLcdPdfRange(const lcdPdfRange &) {}

bool CLoggerDriver::HoldsPlainCalibration() const
{
    return false;
}

// Calibration coefficients in the header: no family work by default.
bool CLoggerDriver::TakesCalibration() const { return false; }
bool CLoggerDriver::CalibrationInHeader() const { return false; }
QString CLoggerDriver::CalibrationFileId(const loggerStruct &, QString *) const { return QString(); }
bool CLoggerDriver::ReadCalibration(settingStruct *) const { return false; }
bool CLoggerDriver::WriteCalibration(const settingStruct &, const loggerStruct &) { return false; }
// A family that has only its own erase gets this one through it.
void CLoggerDriver::ClearCalibration() { EraseCalibrationSettings(); }

// --- calibration tab: RTD probe calibration and logger modes ---
bool CLoggerDriver::SendRtdCalLogger(loggerStruct *, bool) { return false; }
bool CLoggerDriver::SendResetRtdRefCur(loggerStruct *, bool) { return false; }
bool CLoggerDriver::SendAdminModeLogger(loggerStruct *, bool) { return false; }
bool CLoggerDriver::SendRefreshLogger(loggerStruct *) { return false; }

// Firmware: the family's image kinds decide; a family without any reads,
// converts and sends nothing.
bool CLoggerDriver::ExtractFirmwareVersionFromUpgradeFile(const QString &path, firmwareStruct *version,
                                                          unsigned char generation)
{
    QString error;
    FirmwareImages::ImageWrite write = FirmwareImages::ImageWrite::None;
    const bool read =
        FirmwareImages::ReadVersion(path, FamilyCode(), generation, &m_firmwareBuffer, version, &error, &write);
    // Noted before the result is looked at, since an image may have been written, or refused,
    // whichever way the read ended.
    KeepImageWrite(path, write);
    // Fail runs just when the read failed; a success leaves m_errorText as it was.
    return read || Fail(error);
}
bool CLoggerDriver::ConvertFirmwareHex(const QString &hexPath, unsigned char generation)
{
    const FirmwareImages::imageKind *kind = FirmwareImages::KindFor(FamilyCode(), generation);
    return kind ? ConvertFirmware(hexPath, *kind) : Fail(tr("This logger takes no firmware update."));
}
bool CLoggerDriver::ConvertFirmware(const QString &hexPath, const FirmwareImages::imageKind &kind)
{
    QString error;
    FirmwareImages::ImageWrite write = FirmwareImages::ImageWrite::None;
    const bool converted = FirmwareImages::Convert(hexPath, kind, &m_firmwareBuffer, &error, &write);
    KeepImageWrite(hexPath, write);
    return converted || Fail(error);
}
// When no write was tried, the note of an earlier one stays until TakeImageWrite collects it. A
// newer attempt replaces it.
void CLoggerDriver::KeepImageWrite(const QString &hexPath, FirmwareImages::ImageWrite write)
{
    if (write == FirmwareImages::ImageWrite::None)
        return;
    m_imageWritePath = FirmwareImages::ImagePathOf(hexPath);
    m_imageWritten = write == FirmwareImages::ImageWrite::Written;
}
bool CLoggerDriver::TakeImageWrite(QString *imagePath, bool *written)
{
    if (m_imageWritePath.isEmpty())
        return false;
    *imagePath = m_imageWritePath;
    *written = m_imageWritten;
    // Clearing the path marks the note as taken: a second call returns false and leaves both
    // outputs alone.
    m_imageWritePath.clear();
    return true;
}
QString CLoggerDriver::FirmwareImageFault(const QString &imagePath, unsigned char generation) const
{
    return FirmwareImages::FileFault(imagePath, FamilyCode(), generation);
}
bool CLoggerDriver::UpgradeFirmware(const QString &, unsigned char) { return false; }

// --- firmware update sequence ---
namespace {

// The firmware row of a driver's family, when its header is long enough to hold
// every field the row names.
const loggerFirmwareRow *FirmwareFields(const CLoggerDriver &driver)
{
    const loggerFirmwareRow *row = LoggerFirmware(driver.FamilyCode(), QString());
    if (!row)
        return nullptr;
    // The highest index used, so the header must be longer than it. Bytes 2 and 3 hold major and
    // minor, and the record count takes two bytes: revision at 10, no upgrade byte (-1) and count
    // at 20 give 21, so 22 bytes are needed.
    const int end = qMax(qMax(row->revisionByte, row->upgradeModeByte), qMax(3, row->recordCountByte + 1));
    return driver.Vexlo.size() > end ? row : nullptr;
}

}  // namespace

// Without a firmware row, or with a header too short for it, the version comes back as
// firmwareStruct starts out.
firmwareStruct CLoggerDriver::HeaderFirmware() const
{
    firmwareStruct version;
    if (const loggerFirmwareRow *row = FirmwareFields(*this)) {
        // Through quint8, so a major of 200 does not come out negative where char is signed.
        version.major = quint8(Vexlo.at(2));
        version.minor = quint8(Vexlo.at(3));
        version.revision = Vexlo.at(row->revisionByte);
    }
    return version;
}

// Changes the working header alone. Major and minor are one byte each, so 300 would be stored as
// 44.
void CLoggerDriver::SetHeaderFirmware(const firmwareStruct &version)
{
    if (const loggerFirmwareRow *row = FirmwareFields(*this)) {
        Vexlo[2] = char(version.major & 0xFF);
        Vexlo[3] = char(version.minor & 0xFF);
        Vexlo[row->revisionByte] = version.revision;
    }
}

bool CLoggerDriver::UpgradeModeRequested() const
{
    const loggerFirmwareRow *row = FirmwareFields(*this);
    // A negative index means the family has no such request, and it is tested before the byte is
    // fetched. One bit of the mask being set is enough.
    return row && row->upgradeModeByte >= 0 && (quint8(Vexlo.at(row->upgradeModeByte)) & row->upgradeModeMask);
}

void CLoggerDriver::SetUpgradeModeRequest(bool on)
{
    const loggerFirmwareRow *row = FirmwareFields(*this);
    if (!row || row->upgradeModeByte < 0)
        return;
    const quint8 byte = quint8(Vexlo.at(row->upgradeModeByte));
    // The bits outside the mask belong to other settings and stay: with mask 0x04, 0x13 becomes
    // 0x17 when on and goes back to 0x13 when off.
    Vexlo[row->upgradeModeByte] = char(on ? (byte | row->upgradeModeMask) : (byte & ~row->upgradeModeMask));
}

void CLoggerDriver::ClearRecordCount()
{
    if (const loggerFirmwareRow *row = FirmwareFields(*this)) {
        // Both bytes are zeroed, as one left over would still read as a count. FirmwareFields has
        // already made sure that the second lies inside the header.
        Vexlo[row->recordCountByte] = 0;
        Vexlo[row->recordCountByte + 1] = 0;
    }
}

// --- production test ---
bool CLoggerDriver::StopLogger(loggerStruct *) { return false; }
// An invalid time is how ReadLiveNow sees that no readout came with a time.
QDateTime CLoggerDriver::LastReadTime() const { return QDateTime(); }
bool CLoggerDriver::LiveTemperature(double *) const { return false; }
bool CLoggerDriver::LiveHumidity(double *) const { return false; }
int CLoggerDriver::BatteryField() const { return 0; }
int CLoggerDriver::ResetCountField() const { return 0; }
void CLoggerDriver::SetStatementOfAccuracy() {}
void CLoggerDriver::ManageDescriptionName(loggerStruct *, const QString &) {}
// The moment of reading stands in for a start time unless a family works out its own; logger must
// not be null.
QDateTime CLoggerDriver::CreateStartTimeFromVirginLogger(loggerStruct *logger) { return logger->readTime; }
bool CLoggerDriver::CopyPdfLogger2PC(const QString &, const QString &) { return false; }
