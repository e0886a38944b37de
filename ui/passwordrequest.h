// The main window's requests to ask for a logger's password. Each belongs to a
// record: the detection tick raises a plain flag after reading a logger, and the
// request pump ties it to the loggers read since its previous pass. A request is
// withdrawn when its record leaves the list or is locked, so the prompt never
// moves on to another logger, even when the tick ran several times while the
// pump waited on a modal prompt.
#pragma once

#include <QList>
#include <QtGlobal>

struct loggerStruct;
class CMainApp;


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
    // The record id the next prompt is for (valid after Next() returned >= 0).
    quint64 Front() const { return m_pending.isEmpty() ? 0 : m_pending.first(); }
    // The request of this record is finished (answered or refused).
    void Done(quint64 recordId) { m_pending.removeAll(recordId); }
    // Is a prompt pending for this record?
    bool IsPendingFor(quint64 recordId) const { return recordId && m_pending.contains(recordId); }
    // A logger read since the last Remember() whose password is still to be
    // asked for: the pump has not yet raised its request.
    bool AwaitsRaise(const loggerStruct &logger) const;

private:
    CMainApp *m_app = nullptr;
    QList<quint64> m_pending;  // record ids
    QList<quint64> m_seen;
};
