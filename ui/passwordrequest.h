// The main window's requests to ask for a logger's password. Each belongs to a
// record: the detection tick raises a plain flag after reading a logger, and the
// request pump ties it to the loggers read since its previous pass. A request is
// withdrawn when its record leaves the list or is locked, so the prompt never
// moves on to another logger, even when the tick ran several times while the
// pump waited on a modal prompt. A logger that leaves while its password is
// still to be asked is held with what was read of it while it was plugged,
// and asked for in its turn all the same.
#pragma once

#include "shared/loggerstruct.h"

#include <QList>
#include <QtGlobal>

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
    // Withdraw every pending request of a record in the list; those of the
    // loggers held after they left stay.
    void Clear();
    bool IsPending() const { return !m_pending.isEmpty(); }

    // The record id the next prompt is for, 0 when nothing is pending.
    // Requests whose record has left the list unheld, is locked or has no
    // password are dropped first; *withdrawn tells whether one was dropped
    // because its record left or was locked.
    quint64 Next(bool *withdrawn);
    // The request of this record is finished (answered or refused).
    void Done(quint64 recordId) { m_pending.removeAll(recordId); }
    // Keeps the record of a logger leaving the list whose password is still
    // to be asked; its request takes its place among the others by the order
    // the loggers were read in.
    void Hold(const loggerStruct &record);
    bool IsHeld(quint64 recordId) const;
    // A copy of the held record; an empty record when none.
    loggerStruct Held(quint64 recordId) const;
    // The held record, given up by the request; an empty record when none.
    loggerStruct TakeHeld(quint64 recordId);
    // Is a prompt pending for this record?
    bool IsPendingFor(quint64 recordId) const { return recordId && m_pending.contains(recordId); }
    // A logger read since the last Remember() whose password is still to be
    // asked for: the pump has not yet raised its request.
    bool AwaitsRaise(const loggerStruct &logger) const;

private:
    CMainApp *m_app = nullptr;
    QList<quint64> m_pending;  // record ids
    QList<quint64> m_seen;
    QList<loggerStruct> m_held;  // left the list before their prompt
};
