// CProduction: serial numbers of produced loggers and the running number of
// their descriptions.
#include "service/production/cproduction.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "loggers/loggerfamilies.h"
#include "shared/settingstruct.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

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

// The serial moved on: its first four characters, then its last four read as
// a decimal number plus one in at least four digits.
QString NextSerial(const QString &serial)
{
    const QString head = serial.left(4);
    bool ok = false;
    const int number = serial.right(4).toInt(&ok, 10);
    return head + QString::asprintf("%04d", (ok ? number : 0) + 1);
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

bool IsDataFile(const QString &name)
{
    return name.endsWith(QLatin1String(".vxl"), Qt::CaseInsensitive)
           || name.endsWith(QLatin1String(".rvl"), Qt::CaseInsensitive);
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
    settings->prodSerial = SearchForLatestSerialInProductionPath(QLatin1String(family->code));
    settings->prodSerial = NextSerial(settings->prodSerial);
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
    // Every tail counts, whatever its year character or running number: a
    // serial skipped here would be issued a second time. The walk is unsorted;
    // of equal values the path first in name order (letter case ignored, a
    // folder's files where the folder stands) is kept.
    qint64 best = -1;
    QString tail;
    QString bestPath;
    QDirIterator it(folder, {code + QLatin1Char('*')}, QDir::Files | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileName();
        if (!IsDataFile(name))
            continue;
        const QString t = name.mid(2, 6);
        bool ok = false;
        qint64 value = t.toInt(&ok, 16);
        if (!ok)
            value = 0;
        if (value > best || (value == best && NameOrderBefore(path, bestPath))) {
            best = value;
            tail = t;
            bestPath = path;
        }
    }
    return code + tail;
}

void CProduction::IncrementSerial()
{
    CMainApp *app = ProductionApp();
    if (!app)
        return;
    app->m_settings.prodSerial = NextSerial(app->m_settings.prodSerial);
    SaveSettings(app, &app->m_settings);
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
