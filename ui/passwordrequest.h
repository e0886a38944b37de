// The main window's request to ask for a logger's password. Unlike the other
// request flags it belongs to a record: raising it ties it to the logger that is
// current at that moment, and it is withdrawn when that record leaves the list
// or is locked. It still reads and assigns like a bool, so the places that raise
// or withdraw it keep writing "m_askLoggerPassword = true / false".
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

    // true: ask for the password of the current logger (nothing when there is
    // none, or it has no password). false: withdraw every pending request.
    PasswordRequest &operator=(bool raise);
    operator bool() const { return !m_pending.isEmpty(); }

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
};
