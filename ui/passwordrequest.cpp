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

PasswordRequest &PasswordRequest::operator=(bool raise)
{
    if (!raise) {
        m_pending.clear();
        return *this;
    }
    if (!m_app || m_app->m_currentLogger < 0 || m_app->m_currentLogger >= m_app->m_loggers.size())
        return *this;
    const loggerStruct &logger = m_app->m_loggers.at(m_app->m_currentLogger);
    const void *identity = LoggerIdentity(logger);
    if (identity && !logger.password.isEmpty() && !logger.locked && !m_pending.contains(identity))
        m_pending << identity;
    return *this;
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
