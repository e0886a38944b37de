// CProduction: serial numbers of produced loggers and the running number of
// their descriptions.
#include "service/production/cproduction.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "app/exportcell.h"
#include "loggers/loggerfamilies.h"
#include "platform/clock.h"
#include "platform/devicefile.h"
#include "platform/filemodes.h"
#include "platform/savedfile.h"
#include "platform/systemreason.h"
#include "service/production/productionlogindex.h"
#include "shared/settingstruct.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <cerrno>
#include <cstdlib>
#include <tuple>

namespace {

// Serial family codes of the production device names, and where the serial
// last typed for the code is kept (null: the code keeps none).
struct SerialFamily {
    const char *deviceName;
    const char *code;
    QString settingStruct::*latest;
};

const SerialFamily kSerialFamilies[] = {
    {"q4", "4S", &settingStruct::latestProdSerial4S},
    {"q4Mu", "4M", &settingStruct::latestProdSerial4M},
    {"d4UveRo", "XQ", &settingStruct::latestProdSerialXQ},
    {"q4LcdMu", "XJ", &settingStruct::latestProdSerialXJ},
    {"q5", "5L", &settingStruct::latestProdSerial5L},
    {"jCase", "JC", nullptr},
};

const SerialFamily *FamilyOfDevice(const QString &deviceName)
{
    for (const SerialFamily &family : kSerialFamilies)
        if (deviceName == QLatin1String(family.deviceName))
            return &family;
    return nullptr;
}

// The family whose code the serial begins with (as typed: letter case kept).
const SerialFamily *FamilyOfSerial(const QString &serial)
{
    for (const SerialFamily &family : kSerialFamilies)
        if (family.latest && serial.startsWith(QLatin1String(family.code)))
            return &family;
    return nullptr;
}

// A serial read by its layout: the family code (two characters), the year
// (one character; two from 2026 on, when the year minus 2010 needs two
// hexadecimal digits), the month (one character) and the running number (four
// decimal digits, more from 10000 on).
struct SerialLayout {
    bool valid = false;
    QString head;  // code, year and month as written
    int year = 0;
    int month = 0;
    qint64 number = 0;

    QString WithNumber(qint64 running) const { return head + QString::asprintf("%04lld", running); }
    QString Next() const { return WithNumber(number + 1); }
    // Serials compare by year, month and running number together; the family
    // code is the one searched for.
    bool Below(const SerialLayout &other) const
    {
        return std::tie(year, month, number) < std::tie(other.year, other.month, other.number);
    }
    bool SameMonth(const SerialLayout &other) const
    {
        return head.left(2).compare(other.head.left(2), Qt::CaseInsensitive) == 0 && year == other.year &&
               month == other.month;
    }
};

// A year or month character: the digits, then the letters on from 10, so that
// the year letters written after F (2025) keep counting where the hexadecimal
// ones stop; -1 for any other character. Months run from 1 to C.
int CharacterValue(QChar c)
{
    const ushort u = c.toUpper().unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'Z')
        return u - 'A' + 10;
    return -1;
}

// Reads stem with a year of yearLength characters. A running number of more
// than four digits never starts with 0: the increment writes it unpadded.
bool ReadLayout(QStringView stem, int yearLength, SerialLayout *serial)
{
    const int monthAt = 2 + yearLength;
    const QStringView digits = stem.mid(monthAt + 1);
    if (stem.size() <= monthAt || digits.size() < 4 || digits.size() > 18 ||
        (digits.size() > 4 && digits.front() == QLatin1Char('0')))
        return false;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    const int month = CharacterValue(stem.at(monthAt));
    if (month < 1 || month > 12)
        return false;
    int year = CharacterValue(stem.at(2));
    if (yearLength == 2) {
        const int low = CharacterValue(stem.at(3));
        if (year < 1 || year > 9 || low < 0 || low > 15)
            return false;
        year = year * 16 + low;
    } else if (year < 0) {
        return false;
    }
    serial->valid = true;
    serial->head = stem.left(monthAt + 1).toString();
    serial->year = year;
    serial->month = month;
    serial->number = digits.toLongLong();
    return true;
}

// The serial a data file's name begins with: up to its first "_" (the bench's
// time stamp), or up to its extension when it has none.
QStringView SerialOfName(const QString &name)
{
    int end = name.indexOf(QLatin1Char('_'));
    const int dot = name.indexOf(QLatin1Char('.'));
    if (end < 0 || (dot >= 0 && dot < end))
        end = dot;
    return QStringView(name).left(end < 0 ? name.size() : end);
}

SerialLayout ReadSerial(const QString &text)
{
    const QStringView stem = SerialOfName(text);
    SerialLayout twoCharacters;
    SerialLayout oneCharacter;
    const bool readsOneWay = ReadLayout(stem, 1, &oneCharacter);
    if (!ReadLayout(stem, 2, &twoCharacters) || !readsOneWay)
        return readsOneWay ? oneCharacter : twoCharacters;
    // A name that reads both ways (4S1110001: 2011 with 10001, or 2027 with
    // 0001) is taken with the year nearer this one.
    const int thisYear = Clock::Now().date().year() - 2010;
    return std::abs(oneCharacter.year - thisYear) < std::abs(twoCharacters.year - thisYear) ? oneCharacter
                                                                                           : twoCharacters;
}

// The serial moved on: by its layout when it has one; else its trailing
// digits plus one in as many digits as they had (more on a carry), so that
// XQ0001 is followed by XQ0002; a serial without trailing digits gets 0001
// after its first four characters.
QString NextSerial(const QString &serial)
{
    const SerialLayout layout = ReadSerial(serial);
    if (layout.valid)
        return layout.Next();
    qsizetype digits = 0;
    while (digits < serial.size() && digits < 18 && serial.at(serial.size() - 1 - digits).isDigit()
           && serial.at(serial.size() - 1 - digits).unicode() < 128)
        ++digits;
    if (digits == 0)
        return serial.left(4) + QStringLiteral("0001");
    const qint64 number = serial.right(digits).toLongLong();
    return serial.left(serial.size() - digits)
           + QString::number(number + 1).rightJustified(int(digits), QLatin1Char('0'));
}

// The folder of the serials given out by the benches producing into a
// production folder: a file for each, named after it.
const char kGivenSerials[] = ".VexloManagerSerials";
const char kGivenNumbers[] = ".VexloManagerNumbers";

QString GivenSerialsFolder(const QString &serialsFolder)
{
    return serialsFolder + QLatin1Char('/') + QLatin1String(kGivenSerials);
}

// A serial or number as the name of its file: in capitals, every character
// but letters, digits and "-" written as %XX, so that none names another place.
QString GivenName(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text.toUpper(), QByteArray(), QByteArrayLiteral("._~")));
}

bool IsDataFile(const QString &name)
{
    return name.endsWith(QLatin1String(".vxl"), Qt::CaseInsensitive)
           || name.endsWith(QLatin1String(".rvl"), Qt::CaseInsensitive);
}

// Name order of two paths below the same folder, component by component with
// letter case ignored, as a sorted listing of each folder gives them.
bool NameOrderBefore(const QString &a, const QString &b)
{
    const QStringList left = a.split(QLatin1Char('/'));
    const QStringList right = b.split(QLatin1Char('/'));
    for (int i = 0; i < left.size() && i < right.size(); ++i) {
        const int order = QString::compare(left.at(i), right.at(i), Qt::CaseInsensitive);
        if (order != 0)
            return order < 0;
    }
    return left.size() < right.size();
}

// The serials of the data files below a folder whose names begin with a
// prefix: every one in capitals, those read by their layout apart, and the
// highest of those.
struct FolderSerials {
    QSet<QString> used;
    QList<SerialLayout> readable;
    int highest = -1;  // index in readable

    // A serial stored as given, whose log line a run cut short may lack: it
    // is taken, but the search does not continue from it.
    FolderSerials &With(const QString &given)
    {
        if (given.isEmpty())
            return *this;
        used.insert(given.toUpper());
        const SerialLayout serial = ReadSerial(given);
        if (serial.valid)
            readable.append(serial);
        return *this;
    }

    // The successor of candidate that no data file holds: past the highest
    // serial of its month when one holds it, then one by one past any other.
    QString Unused(QString candidate) const
    {
        if (!used.contains(candidate.toUpper()))
            return candidate;
        const SerialLayout wanted = ReadSerial(candidate);
        if (wanted.valid) {
            SerialLayout top = wanted;
            for (const SerialLayout &serial : readable)
                if (serial.SameMonth(wanted) && top.number < serial.number)
                    top.number = serial.number;
            candidate = top.Next();
        }
        // A serial without the layout moves on in its last four digits only,
        // which wrap round after 9999: the steps are bounded by the files.
        for (int step = 0; step <= used.size() && used.contains(candidate.toUpper()); ++step)
            candidate = NextSerial(candidate);
        return candidate;
    }
};

// The code followed by what follows the code in the highest serial; the code
// alone when there is none.
QString LatestSerial(const FolderSerials &found, const QString &code)
{
    if (found.highest < 0)
        return code;
    const SerialLayout &highest = found.readable.at(found.highest);
    return code + highest.WithNumber(highest.number).mid(2);
}

// Every serial counts, whatever its year character or running number: a serial
// skipped here would be issued a second time. The walk is unsorted; of equal
// serials the path first in name order (letter case ignored, a folder's files
// where the folder stands) is the highest. The serials of the production logs
// below the folder count as data files do.
FolderSerials ReadFolder(ProductionLogIndex &logs, const QString &folder, const QString &prefix, QChar logSeparator)
{
    FolderSerials found;
    if (folder.isEmpty() || prefix.isEmpty())
        return found;
    QString highestPath;
    const auto add = [&found, &highestPath](const QString &text, const QString &path) {
        const SerialLayout serial = ReadSerial(text);
        found.used.insert(SerialOfName(text).toString().toUpper());
        if (!serial.valid)
            return;
        const bool higher = found.highest < 0 || found.readable.at(found.highest).Below(serial) ||
                            (!serial.Below(found.readable.at(found.highest)) && NameOrderBefore(path, highestPath));
        found.readable.append(serial);
        if (higher) {
            found.highest = found.readable.size() - 1;
            highestPath = path;
        }
    };
    // One walk finds both the data files and the production logs. A link or
    // a named pipe under a log's name is listed too, to be refused by the
    // read: skipped, a log it stands for would go unread. A data file counts
    // only as a regular file of its own.
    QStringList logPaths;
    QDirIterator it(folder, QDir::Files | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileName();
        if (name.startsWith(prefix, Qt::CaseInsensitive) && IsDataFile(name)) {
            const QFileInfo info = it.fileInfo();
            if (info.isFile() && !info.isSymLink())
                add(name, path);
        }
        if (ProductionLogIndex::IsLogName(name))
            logPaths << path;
    }
    logs.Forget(folder, logPaths);
    for (const auto &[serial, path] : logs.Serials(logPaths, logSeparator, nullptr))
        if (serial.startsWith(prefix, Qt::CaseInsensitive) && !serial.contains(QLatin1Char('.')))
            add(serial, path);
    // The serials another bench gave, whose lines and files may not be there yet.
    const QString given = GivenSerialsFolder(folder);
    for (const QString &name : QDir(given).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name)) {
        const QString serial = QUrl::fromPercentEncoding(name.toLatin1());
        if (serial.startsWith(prefix, Qt::CaseInsensitive) && !serial.contains(QLatin1Char('.')))
            add(serial, given + QLatin1Char('/') + name);
    }
    return found;
}

void SaveSettings(CMainApp *app, settingStruct *settings)
{
    if (app && app->m_file)
        app->m_file->SaveSetting(settings);
}

// Where the serial search looks: the year folder that prodPath lies in (cut
// before the first "/" after its "/20"), empty when prodPath ends in it, and
// the production folder itself when prodPath names no year folder at all.
QString SearchFolder(const QString &prodPath)
{
    const int year = prodPath.indexOf(QLatin1String("/20"));
    if (year < 0)
        return prodPath;
    const int end = prodPath.indexOf(QLatin1Char('/'), year + 1);
    return end < 0 ? QString() : prodPath.left(end);
}

// The folder whose data files a new serial must not repeat: the search
// folder, or the production folder when that ends in its year folder.
QString SerialsFolder(const QString &prodPath)
{
    const QString folder = SearchFolder(prodPath);
    return folder.isEmpty() ? prodPath : folder;
}

}  // namespace

CMainApp *CProduction::ProductionApp() const
{
    return m_mainApp;
}

QString CProduction::GenerateSerial(settingStruct *settings)
{
    settings->prodDeviceName = OwnProductionDeviceName(settings->prodDeviceName);
    const SerialFamily *family = FamilyOfDevice(settings->prodDeviceName);
    // Without a serial history of the family there is nothing to continue from:
    // the serial in work stays as it is.
    if (!family || !family->latest || (settings->*family->latest).isEmpty())
        return settings->prodSerial;
    const QString code = QLatin1String(family->code);
    const QString path = ProductionApp() ? ProductionApp()->m_settings.prodPath : QString();
    const QString folder = SearchFolder(path);
    const QChar separator = ExportCell::Separator(settings->csvSepIndex);
    FolderSerials found = ReadFolder(*m_logIndex, folder, code, separator);
    const QString next = NextSerial(folder.isEmpty() ? QString() : LatestSerial(found, code));
    // A production folder that ends in its year folder gets 0001 and keeps its
    // files there.
    if (folder.isEmpty())
        found = ReadFolder(*m_logIndex, SerialsFolder(path), next.left(2), separator);
    settings->prodSerial = found.With(settings->*family->latest).Unused(next);
    SaveSettings(ProductionApp(), settings);
    return settings->prodSerial;
}

QString CProduction::SearchForLatestSerialInProductionPath(const QString &code) const
{
    CMainApp *app = ProductionApp();
    if (!app)
        return QString();
    const QString folder = SearchFolder(app->m_settings.prodPath);
    if (folder.isEmpty())
        return QString();
    return LatestSerial(ReadFolder(*m_logIndex, folder, code, ExportCell::Separator(app->m_settings.csvSepIndex)),
                        code);
}

void CProduction::IncrementSerial()
{
    CMainApp *app = ProductionApp();
    if (!app)
        return;
    QString &serial = app->m_settings.prodSerial;
    const QString next = NextSerial(serial);
    // The serial of a data file another bench saved in the year meanwhile is
    // taken: the move goes past it.
    const SerialFamily *family = FamilyOfSerial(next);
    serial = ReadFolder(*m_logIndex, SerialsFolder(Folder()), next.left(2),
                        ExportCell::Separator(app->m_settings.csvSepIndex))
                 .With(family ? app->m_settings.*family->latest : QString())
                 .Unused(next);
    SaveSettings(app, &app->m_settings);
}

bool CProduction::StoreGivenSerial(const QString &serial)
{
    if (!m_mainApp->m_file)
        return true;
    // One key stored alone; a change the trail could not record is taken back
    // before the store.
    const auto store = [this](QString settingStruct::*field, const QString &key, const QString &value) {
        QString &stored = m_settings->*field;
        const QString before = stored;
        stored = value;
        if (m_mainApp->m_file->SaveSettingKey(m_settings, key) && stored == value)
            return true;
        stored = before;
        return false;
    };
    m_run.givenBefore = m_settings->prodGivenSerial;
    if (!store(&settingStruct::prodGivenSerial, QStringLiteral("prodGivenSerial"), serial))
        return false;
    const SerialFamily *family = FamilyOfSerial(serial);
    return !family
           || store(family->latest, QStringLiteral("latestProdSerial") + QLatin1String(family->code), serial);
}

void CProduction::ReturnGivenSerial()
{
    UnclaimGiven();
    // A serial given meanwhile by another program stays.
    if (!m_mainApp->m_file || m_run.givenSerial.isEmpty()
        || m_settings->prodGivenSerial.compare(m_run.givenSerial, Qt::CaseInsensitive) != 0)
        return;
    m_settings->prodGivenSerial = m_run.givenBefore;
    m_mainApp->m_file->SaveSettingKey(m_settings, QStringLiteral("prodGivenSerial"));
}

CProduction::SerialClaim CProduction::ClaimSerial(const QString &serial, QString *error)
{
    return ClaimGiven(QLatin1String(kGivenSerials), serial, &m_run.claimedPath, error);
}

CProduction::SerialClaim CProduction::ClaimDescriptionNumber(const QString &number, QString *error)
{
    return ClaimGiven(QLatin1String(kGivenNumbers), number, &m_run.numberClaimedPath, error);
}

CProduction::SerialClaim CProduction::ClaimGiven(const QString &folderName, const QString &text, QString *claimed,
                                                 QString *error)
{
    claimed->clear();
    if (!ProductionFolderExists())
        return SerialClaim::Claimed;
    const QString folder = SerialsFolder(Folder()) + QLatin1Char('/') + folderName;
    const QString path = folder + QLatin1Char('/') + GivenName(text);
    if (const QString refused = NamedFileRefusal(path); !refused.isEmpty()) {
        *error = refused;
        return SerialClaim::Failed;
    }
    // The records stay in the folder named: one a link leads elsewhere would
    // not be the one every bench reads.
    const QFileInfo given(folder);
    if (given.isSymLink() || (given.exists() && !given.isDir())) {
        *error = tr("%1 is no folder the given serials and numbers can be kept in").arg(QDir::toNativeSeparators(folder));
        return SerialClaim::Failed;
    }
    // Made with its name confirmed on the disk, or not at all: the disk's
    // refusal is said as the claim's own would be.
    errno = 0;
    if (!FileModes::MakeFolder(folder, true)) {
        *error = errno != 0 && errno != ENOTDIR
                     ? SystemReason::Of(errno)
                     : tr("%1 is no folder the given serials and numbers can be kept in").arg(QDir::toNativeSeparators(folder));
        return SerialClaim::Failed;
    }
    // Made only when absent, in one call: of two benches one makes it.
    QFile record(path);
    if (record.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        record.close();
        // A claim the disk did not confirm could be gone after a power cut,
        // and the serial given twice: it is taken back and the run stops.
        QString reason;
        if (!SavedFile::SyncFolder(folder, &reason)) {
            QFile::remove(path);
            *error = reason;
            return SerialClaim::Failed;
        }
        *claimed = path;
        return SerialClaim::Claimed;
    }
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return SerialClaim::Taken;
    *error = SystemReason::Of(record.errorString());
    return SerialClaim::Failed;
}

void CProduction::MoveNumberPastGiven()
{
    const QString folder =
        SerialsFolder(Folder()) + QLatin1Char('/') + QLatin1String(kGivenNumbers);
    const qsizetype given = QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden).size();
    QString &number = m_settings->prodDescriptionNumber;
    for (qsizetype step = 0; step <= given; ++step) {
        const QString before = number;
        IncrementDescriptionNumber();
        if (number == before || !QFileInfo::exists(folder + QLatin1Char('/') + GivenName(number)))
            break;
    }
    if (m_mainApp->m_file)
        m_mainApp->m_file->SaveSettingKey(m_settings, QStringLiteral("prodDescriptionNumber"));
}

void CProduction::UnclaimGiven()
{
    for (QString *claimed : {&m_run.claimedPath, &m_run.numberClaimedPath}) {
        if (!claimed->isEmpty())
            QFile::remove(*claimed);
        claimed->clear();
    }
}

bool CProduction::SerialStoredAsGiven(const QString &serial) const
{
    if (!m_mainApp->m_file || serial.trimmed().isEmpty())
        return false;
    return m_mainApp->m_file->StoredSettingText(QStringLiteral("prodGivenSerial"))
               .compare(serial, Qt::CaseInsensitive)
           == 0;
}

bool CProduction::SerialLogged(const QString &serial, QString *unreadable) const
{
    const QString path = Folder();
    if (path.isEmpty() || serial.trimmed().isEmpty())
        return false;
    QStringList errors;
    const auto logged =
        m_logIndex->SerialsBelow(SerialsFolder(path), ExportCell::Separator(m_settings->csvSepIndex), &errors);
    if (unreadable)
        *unreadable = errors.join(QLatin1Char('\n'));
    for (const auto &entry : logged)
        if (entry.first.compare(serial, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void CProduction::IncrementDescriptionNumber()
{
    CMainApp *app = ProductionApp();
    if (!app)
        return;
    QString &description = app->m_settings.prodDescriptionNumber;
    static const QRegularExpression trailing(QStringLiteral("^(.*?)(\\d{1,10})$"));
    const QRegularExpressionMatch match = trailing.match(description);
    if (!match.hasMatch())
        return;
    const QString digits = match.captured(2);
    bool ok = false;
    const int number = digits.toInt(&ok, 10);
    if (!ok)
        return;
    QString next = QString::number(qint64(number) + 1);
    if (next.size() > digits.size())
        qDebug() << "Overflow detected, adding a digit";
    else
        next = next.rightJustified(digits.size(), QLatin1Char('0'));
    description = match.captured(1) + next;
}
