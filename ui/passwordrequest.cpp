// The logger-password request: tied to its record, withdrawn when it goes.
#include "ui/passwordrequest.h"

#include "app/cmainapp.h"
#include "loggers/loggerfamilies.h"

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
        if (!m_pending.contains(logger.recordId))
            m_pending << logger.recordId;
        raised = true;
    }
    Remember();
    return raised;
}

void PasswordRequest::Remember()
{
    m_seen.clear();
    if (m_app)
        for (const loggerStruct &logger : m_app->m_loggers)
            m_seen << logger.recordId;
}

int PasswordRequest::Next(bool *withdrawn)
{
    if (withdrawn)
        *withdrawn = false;
    while (!m_pending.isEmpty()) {
        const int index = m_app ? m_app->IndexOfRecord(m_pending.first()) : -1;
        if (index >= 0 && !m_app->m_loggers.at(index).locked) {
            if (!m_app->m_loggers.at(index).password.isEmpty())
                return index;
        } else if (withdrawn) {
            *withdrawn = true;
        }
        m_pending.removeFirst();
    }
    return -1;
}
