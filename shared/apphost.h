// What the user administration and the logger drivers need of the application
// object that runs them, so that neither depends on it: the settings record and
// its store, atomic file writes, the scrambler, the server address, the window
// link and the user administration. CMainApp implements it; an object made
// without one (tools, tests) works on its own defaults.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class CMainWindowLink;
class CUserAdmin;
class SimpleCrypt;
struct settingStruct;

class CAppHost
{
public:
    virtual ~CAppHost() = default;

    // The host an object was given as its parent; null for any other parent.
    static CAppHost *Of(QObject *parent) { return dynamic_cast<CAppHost *>(parent); }

    virtual settingStruct &HostSettings() = 0;
    virtual const settingStruct &HostSettings() const = 0;
    // Writes one key of the settings record alone to the store; false, with
    // *error, when it could not be written.
    virtual bool SaveHostSettingKey(const QString &key, QString *error) = 0;

    // Atomic file writes of the file services; false with *error when the file
    // could not be written. HasFileServices is false when there are none.
    virtual bool HasFileServices() const = 0;
    virtual bool WriteFileAtomic(const QString &path, const QByteArray &bytes, QString *error) = 0;
    // head begins the file when the file is empty (a log's column names).
    virtual bool AddStringInFile(const QString &path, const QString &text, QString *error,
                                 const QString &head = QString()) = 0;

    // The text scrambler; null when there is none.
    virtual SimpleCrypt *Scrambler() const = 0;

    // The maker's server: its base address and addresses below it.
    virtual QString ServerAddress() const = 0;
    virtual QUrl ServerUrl(const QString &path, const QString &query = QString()) const = 0;

    // The main window's side; null when there is no window.
    virtual CMainWindowLink *Window() const = 0;
    // The user administration; null when there is none.
    virtual CUserAdmin *UserAdmin() const = 0;
    // Why the users folder of this start is not known (the settings file lost
    // its name), said to whoever would log in; empty when it is known.
    virtual QString UsersFolderUnknown() const { return QString(); }
    // Loggers in the logger list.
    virtual int LoggerCount() const = 0;

    // The code bytes the report's Chinese or Japanese code table gives a label
    // (the first row the text starts with) as upper-case hexadecimal, two digits
    // per byte; ">NoStr<" when no row matches or there is no table.
    virtual QString GetChineseStringCodes(const QString &text) const
    {
        Q_UNUSED(text);
        return QStringLiteral(">NoStr<");
    }
};
