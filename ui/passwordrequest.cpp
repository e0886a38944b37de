// The logger-password request: tied to its record, withdrawn when it goes.
#include "ui/passwordrequest.h"

#include "app/cmainapp.h"
#include "loggers/loggerfamilies.h"

// Each test can refuse on its own: a record id of 0, an id already in m_seen, an empty password, a
// locked logger, or a type without a family row, since the null pointer is tested before
// passwordPrompt is read.
bool PasswordRequest::AwaitsRaise(const loggerStruct &logger) const
{
    const loggerFamilyRow *family = FindLoggerFamily(logger.loggerType);
    return logger.recordId && !m_seen.contains(logger.recordId) && !logger.password.isEmpty() && !logger.locked
           && family && family->passwordPrompt;
}

bool PasswordRequest::RaiseForNewLoggers()
{
    if (!m_app)
        return false;
    bool raised = false;
    for (const loggerStruct &logger : m_app->m_loggers) {
        if (!AwaitsRaise(logger))
            continue;
        // Hold() may have queued this id already; it is not queued twice, yet it still counts as
        // raised.
        if (!m_pending.contains(logger.recordId))
            m_pending << logger.recordId;
        raised = true;
    }
    // Must follow the loop: AwaitsRaise() reads m_seen, and remembering first would make no logger
    // new.
    Remember();
    return raised;
}

void PasswordRequest::Remember()
{
    // Rebuilt from the list, so ids of loggers that have left drop out.
    m_seen.clear();
    if (m_app)
        for (const loggerStruct &logger : m_app->m_loggers)
            m_seen << logger.recordId;
}

quint64 PasswordRequest::Next(bool *withdrawn)
{
    if (withdrawn)
        *withdrawn = false;
    while (!m_pending.isEmpty()) {
        // The id is only looked at: it stays first, and is returned again, until Done() removes
        // it.
        const quint64 id = m_pending.first();
        const int index = m_app ? m_app->IndexOfRecord(id) : -1;
        if (index < 0 && IsHeld(id))
            return id;
        // A listed, unlocked logger with an empty password is dropped without setting *withdrawn.
        if (index >= 0 && !m_app->m_loggers.at(index).locked) {
            if (!m_app->m_loggers.at(index).password.isEmpty())
                return id;
        } else if (withdrawn) {
            *withdrawn = true;
        }
        m_pending.removeFirst();
    }
    return 0;
}

void PasswordRequest::Clear()
{
    m_pending.clear();
    for (const loggerStruct &held : std::as_const(m_held))
        m_pending << held.recordId;
}

void PasswordRequest::Hold(const loggerStruct &record)
{
    if (!record.recordId || IsHeld(record.recordId))
        return;
    m_held << record;
    if (m_pending.contains(record.recordId))
        return;
    // Record ids grow with every logger read.
    qsizetype at = 0;
    // With 3 and 7 pending, record 5 stops at index 1, giving 3, 5, 7.
    while (at < m_pending.size() && m_pending.at(at) < record.recordId)
        ++at;
    m_pending.insert(at, record.recordId);
}

bool PasswordRequest::IsHeld(quint64 recordId) const
{
    for (const loggerStruct &held : m_held)
        if (held.recordId == recordId)
            return true;
    return false;
}

loggerStruct PasswordRequest::Held(quint64 recordId) const
{
    for (const loggerStruct &held : m_held)
        if (held.recordId == recordId)
            return held;
    return loggerStruct();
}

// Leaves m_pending alone: without Done(), Next() would find the id neither listed nor held and
// report it withdrawn.
loggerStruct PasswordRequest::TakeHeld(quint64 recordId)
{
    for (qsizetype i = 0; i < m_held.size(); ++i)
        if (m_held.at(i).recordId == recordId)
            return m_held.takeAt(i);
    return loggerStruct();
}
