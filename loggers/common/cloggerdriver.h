// The one interface every logger family implements. The frame asks a driver to
// find its logger on a volume, read the memory file, fill the logger record,
// read the live readout, fill the configuration tab, load a template and read
// or write the family's data file; it never switches on the family code for work
// a driver does. A family is one folder under loggers/ and one row in the
// family table (loggers/loggerfamilies.cpp).
//
// A driver object belongs to the records that use it: the record holds it in a
// shared pointer, copies of a record share it, and it is freed with the last
// record (or document) that uses it.
#pragma once

#include "app/loggerstruct.h"
#include "app/settingstruct.h"
#include "loggers/common/tablelayout.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class CMainApp;
class CMainWindowLink;
namespace Ui { class MainWindow; }

// One channel row of the logger tree: its text and the alarm word whose bits 8
// to 11 are the alarm levels reached.
struct loggerTreeChannel {
    QString text;
    quint16 alarmWord = 0;
    bool checked = true;
    bool picture = true;
    bool trip = false;           // a numbered trip item, without check box
    bool tripHasRecords = false;
};

class CLoggerDriver : public QObject
{
    Q_OBJECT

public:
    // parent: the application object (settings record, main window); may be null
    // for tools and tests, which then work on m_detachedSettings. The parent does
    // not own the driver: the records that use it do.
    CLoggerDriver(QObject *parent, int headerSize);
    ~CLoggerDriver() override;

    // Family code, byte 1 of the family's header and data file.
    virtual quint16 FamilyCode() const = 0;

    // --- volume detection and memory file ---
    // True when a volume of the family holds a memory file; m_memoryPath then
    // names it.
    virtual bool SearchForLogger() = 0;
    // Reads the whole memory file; false (with ErrorText()) when it cannot be
    // read or does not hold what its header says.
    virtual bool LoadFromLogger(const QString &path) = 0;
    // Creation time printed in the logger's own PDF beside the memory file;
    // invalid when there is none.
    virtual QDateTime ExtractDateTimeFromPdf(const QString &memoryPath);

    // --- the logger record ---
    // Fills the record from the header (the family's CopyQ4Lcd2Log,
    // CopyUTote2Log, CopyQ4Mu2Log).
    virtual void CopyToLog(loggerStruct *logger) = 0;
    // Decodes the records into the record's series and statistics.
    virtual bool FillData(loggerStruct *logger, bool raw) = 0;

    // --- live readout (command file) ---
    virtual bool ReadLoggerCMD(const QString &memoryPath);
    // Texts of the last live readout; empty when there is none.
    virtual QString LiveTemperatureText() const;
    virtual QString LiveHumidityText() const;

    // --- header fields the tree and the status panel show ---
    virtual QString ModelName() const = 0;
    virtual QString SerialNumber() const = 0;
    virtual int RecordCountField() const = 0;
    virtual QList<loggerTreeChannel> TreeChannels() const = 0;

    // --- configuration tab and templates ---
    virtual void UpdateControls(Ui::MainWindow *ui, loggerStruct *logger);
    virtual void PopulateLogFromControls(Ui::MainWindow *ui, int connected);
    virtual void LoadTemplate(const QString &path);

    // --- data file ---
    virtual bool SaveLoggerFile(const QString &path);
    virtual bool LoadLoggerFile(const QString &path, bool raw);

    // The error text of the last operation that failed.
    QString ErrorText() const { return m_errorText; }

    // Puts the driver into the record: its shared owner, and the family's own
    // pointer member (exactly that one is set, the others are cleared).
    static void Attach(loggerStruct *logger, const std::shared_ptr<CLoggerDriver> &driver);
    // Driver objects alive in this process.
    static int LiveCount();

    QString m_memoryPath;  // memory file found on the volume
    QByteArray Vexlo;      // working copy of the header
    // Settings of a driver without an application object (tools, tests).
    settingStruct m_detachedSettings;

    // Alarm word whose reached levels the logger's own tree row shows; by default
    // that of its first channel row.
    virtual quint16 TreeAlarmWord() const;

    // --- data tables ---
    // Where the data tables read this family's header fields in Vexlo and which of
    // the family's rules they follow. The default has no fields: the family adds no
    // rows to the table sections.
    virtual loggerTableLayout TableLayout() const;
    // When the logger's memory was read (a data file keeps it); invalid when unknown.
    virtual QDateTime DownloadTime() const;
    // F0 of the last decoding in seconds; 0 for a family that computes none.
    virtual double F0Seconds() const;

protected:
    CMainApp *App() const;
    const settingStruct *Settings() const;
    // The main window, when the application object has one.
    CMainWindowLink *Window() const;
    bool Fail(const QString &text);
    // Sets the record's pointer member of this family (m_q4Lcd, m_uTote, ...).
    virtual void SetFamilyPointer(loggerStruct *logger) = 0;

    QString m_errorText;

private:
    QPointer<QObject> m_app;
};
