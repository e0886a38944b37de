// Programming a logger from its record: the configuration is read into the
// family's header, the logger-side PDF template drawn, template, header and
// clock written to the volume, then everything read back and compared; and the
// start/stop command of a logger. The run works on a record id through the
// driver interface; it tells its progress through signals and asks the user
// only through the prompter. Whoever starts it shows the outcome.
#pragma once

#include "app/unfinishedwrite.h"
#include "loggers/common/cloggerdriver.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class CMainApp;
struct loggerStruct;

class CConfigureSequence : public QObject
{
    Q_OBJECT

public:
    // app: the application object, which holds the records, the settings, the
    // user administration and the flag that keeps the tick off the list.
    explicit CConfigureSequence(CMainApp *app, QObject *parent = nullptr);

    enum class outcome {
        NotRun,     // no such record, no driver, or a run is already going
        Cancelled,  // the erase question was answered with Cancel
        TabOnly,    // a document-only family: the configuration went into its image; nothing written or audited
        Done,       // configured (and verified where the family is read back); start/stop sent
        Failed,     // ErrorText() says why
        Refused,    // the logger may not be written (ErrorText() says why): nothing written or audited
    };

    struct options {
        // Where the template drawn is kept, in memory (null: nowhere beyond the
        // run): the production test compares the logger's PDF with it after a
        // run that keeps it. Emptied when the run starts, and when it ends with
        // removeTemplate.
        QByteArray *keptTemplate = nullptr;
        bool removeTemplate = true;
        // Ask "This will configure the logger..." before anything is written.
        bool confirmErase = true;
        // Send the power-off command after a finished run.
        bool turnOff = false;
        // Batch production (the stress test): a family that holds its progress
        // then leaves the end at 99 % (HoldReady()).
        bool batch = false;
        // The object the questions are asked for (the window): boxes open over it.
        QObject *asker = nullptr;
        // Reads the configuration into the driver's header (into the record for a
        // document-only family) before anything is written; a text back refuses
        // the run with that reason. Null: the header goes out as it stands.
        std::function<QString(CLoggerDriver *driver, loggerStruct *logger)> readConfiguration;
        // The configuration asks for a statement of accuracy (the tab's box).
        bool statementOfAccuracy = false;
        // Clears the logger's calibration and sets it again from the settings,
        // for a family whose statement of accuracy needs it (the window's
        // calibration commands). Null: the calibration stays as prepared.
        std::function<void()> renewCalibration;
        // The identity texts the configuration asks for: the logger read back
        // must hold each of them, else the run fails.
        struct askedText {
            CLoggerDriver::IdentityField field;
            QString text;
        };
        QList<askedText> askedTexts;
    };

    // Configures the logger of the record. Progress: 0 at the start, 25 once the
    // configuration is read, 50 and 75 as the writes go out, then 99 when it is
    // done or 100 when it failed. The audit trail receives "Configure: " or
    // "Configure failed: " with the serial while a user is logged in. A record
    // that is no plugged logger (a document) of a family that is written to
    // fails before anything is asked, read or drawn. A plugged logger the
    // application's write check refuses is Refused before anything is asked.
    outcome Run(quint64 recordId, const options &run);

    // The start/stop command that the record's status flags call for (stop when
    // recording, start when ready, stopped or waiting). A logger that is not
    // recording is erased by a start: the erase question comes first when
    // confirmErase. The logger is read again at the next tick. A document gets
    // no command: it has no logger to receive one. A logger the application's
    // write check refuses gets nothing (Refused, told through Notice).
    outcome StartStop(quint64 recordId, bool confirmErase, QObject *asker = nullptr);

    // The serial of the last run's logger, as messages and the audit show it.
    QString Serial() const { return m_serial; }
    // Why the last run failed.
    QString ErrorText() const { return m_errorText; }
    // The last run's audit line was written, or none was due.
    bool Audited() const { return m_audited; }
    // The last run finished in batch production for a family that holds its
    // progress at 99 % until the hold runs out.
    bool HoldReady() const { return m_holdReady; }
    // The last run began writing the header or the logger's PDF to the volume
    // (a write that failed may have landed in part); false when it ended before.
    bool Sent() const { return m_sent; }

signals:
    void Progress(int percent);
    // The read-back begins.
    void Verifying();
    // Something the user is told in passing (a start/stop that did not reach
    // the logger).
    void Notice(const QString &text);

private:
    bool ConfirmErase(QObject *asker) const;
    // The application's write check for the record; true (with the reason in
    // ErrorText()) when it refuses.
    bool Refused(quint64 recordId);
    // Audits a line while a user is logged in; false when it could not be written.
    bool Audit(const QString &line);
    // Keeps failedLine on disk before the logger is written, while a user is
    // logged in (a line is due); false, with ErrorText() saying why, when it
    // could not be kept: then nothing may be written.
    bool KeepUnfinished(const QString &failedLine);
    // Ends a run: its audit line, then 99 or 100.
    outcome Finish(const QString &failure);
    // Reads the logger back after the writes and compares header, PDF and
    // clock; the reason when something differs, else empty (the record then
    // holds the header read back).
    QString Verify(CLoggerDriver *driver, quint64 recordId, const QString &memory, const QByteArray &pdf,
                   const QList<options::askedText> &asked);
    static QString RemovedText();
    static QString NotPluggedText();
    // Start/Stop sent nothing: the logger's state was not read, or changed
    // while the erase was asked about.
    static QString StateUnreadText();

    CMainApp *m_app;
    QString m_serial;
    QString m_errorText;
    bool m_audited = true;
    bool m_holdReady = false;
    bool m_sent = false;
    // The failure line of the run writing the logger, on disk until the run's
    // own line is written.
    UnfinishedWrite m_unfinished;
};
