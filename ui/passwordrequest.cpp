// The logger-password request: tied to its record, withdrawn when it goes.
#include "ui/passwordrequest.h"

#include "app/cmainapp.h"

const void *LoggerIdentity(const loggerStruct &logger)
{
    if (logger.m_q4Lcd)
        return logger.m_q4Lcd;
    if (logger.m_q4LcdMu)
        return logger.m_q4LcdMu;
    if (logger.m_q4Mu)
        return logger.m_q4Mu;
    if (logger.m_uTote)
        return logger.m_uTote;
    return logger.m_q5;
}

int FindLogger(const QList<loggerStruct> &loggers, const void *identity)
{
    if (!identity)
        return -1;
    for (int i = 0; i < loggers.size(); ++i)
        if (LoggerIdentity(loggers.at(i)) == identity)
            return i;
    return -1;
}

bool PasswordRequest::RaiseForNewLoggers()
{
    if (!m_app)
        return false;
    bool raised = false;
    for (const loggerStruct &logger : m_app->m_loggers) {
        const void *identity = LoggerIdentity(logger);
        if (!identity || m_seen.contains(identity) || logger.password.isEmpty() || logger.locked
            || logger.loggerType == LoggerType::uTote)
            continue;
        if (!m_pending.contains(identity))
            m_pending << identity;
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
            m_seen << LoggerIdentity(logger);
}

int PasswordRequest::Next(bool *withdrawn)
{
    if (withdrawn)
        *withdrawn = false;
    while (!m_pending.isEmpty()) {
        const int index = m_app ? FindLogger(m_app->m_loggers, m_pending.first()) : -1;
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
