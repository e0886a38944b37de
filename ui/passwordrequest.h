// The main window's requests to ask for a logger's password. Each belongs to a
// record: the detection tick raises a plain flag after reading a logger, and the
// request pump ties it to the loggers read since its previous pass. A request is
// withdrawn when its record leaves the list or is locked, so the prompt never
// moves on to another logger, even when the tick ran several times while the
// pump waited on a modal prompt.
#pragma once

#include <QList>

struct loggerStruct;
class CMainApp;

// Identity of a logger record: its family object, shared by every copy of the
// record; null for a record without one.
const void *LoggerIdentity(const loggerStruct &logger);
// Index of the record with that identity, -1 when it is no longer in the list.
int FindLogger(const QList<loggerStruct> &loggers, const void *identity);

class PasswordRequest
{
public:
    void Bind(CMainApp *app) { m_app = app; }

    // Ask for the passwords of the loggers read since the last Remember() that
    // have one (uTote loggers are never asked); they are then no longer new.
    // False when there is none: the logger the flag was raised for has already
    // left or was locked.
    bool RaiseForNewLoggers();
    // The loggers now in the list are no longer new.
    void Remember();
    // Withdraw every pending request.
    void Clear() { m_pending.clear(); }
    bool IsPending() const { return !m_pending.isEmpty(); }

    // Index of the record the next prompt is for, -1 when nothing is pending.
    // Requests whose record has left the list, is locked or has no password are
    // dropped first; *withdrawn tells whether one was dropped because its record
    // left or was locked.
    int Next(bool *withdrawn);
    // The identity the next prompt is for (valid after Next() returned >= 0).
    const void *Front() const { return m_pending.isEmpty() ? nullptr : m_pending.first(); }
    // The request of this record is finished (answered or refused).
    void Done(const void *identity) { m_pending.removeAll(identity); }
    // Is a prompt pending for this record?
    bool IsPendingFor(const void *identity) const { return identity && m_pending.contains(identity); }

private:
    CMainApp *m_app = nullptr;
    QList<const void *> m_pending;
    QList<const void *> m_seen;
};
