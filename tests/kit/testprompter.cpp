/*
 * Stands in for the user: each question the program asks is answered from queues a test fills
 * beforehand. Each question is first recorded in calls, then one waiting handler runs, and only
 * then is the answer looked up. So the handler can already see the question in the record and can
 * still queue its answer. With nothing queued, file, colour, text and dialog questions come back
 * as cancelled.
 */
#include "kit/testprompter.h"

#include <QObject>

// Answers left in a queue would go to the next test's questions. The lists behind OpenedUrls and
// EndStatuses are separate and stay as they are.
void TestPrompter::Clear()
{
    calls.clear();
    m_whileOpen.clear();
    m_buttons.clear();
    m_messageHandlers.clear();
    closings = 0;
    m_actions.clear();
    m_files.clear();
    m_saves.clear();
    m_colors.clear();
    m_texts.clear();
    m_dialogs.clear();
}

void TestPrompter::RunWhileOpen()
{
    // Taken off the list before it runs, so a question the handler itself raises gets the next
    // handler, not this one again.
    if (!m_whileOpen.isEmpty())
        m_whileOpen.takeFirst()();
}

QStringList TestPrompter::Texts(const QString &kind) const
{
    QStringList texts;
    for (const Call &call : calls)
        if (call.kind == kind)
            texts << call.text;
    return texts;
}

int TestPrompter::Message(QObject *, int, const QString &text, int buttons, int defaultButton, const QString &)
{
    calls << Call{QStringLiteral("message"), text};
    RunWhileOpen();
    // Handlers go before plain buttons, whatever order they were queued in.
    if (!m_messageHandlers.isEmpty())
        return m_messageHandlers.takeFirst()();
    if (!m_buttons.isEmpty())
        return m_buttons.takeFirst();
    // Unanswered: the default button, else the most cautious one offered.
    if (defaultButton != NoButton)
        return defaultButton;
    // Yes | No without a default gives No.
    for (int b : {Cancel, No, Ok, Yes})
        if (buttons & b)
            return b;
    return NoButton;
}

bool TestPrompter::MessageWithAction(QObject *, int, const QString &text, const QString &action, int, int,
                                     const QString &)
{
    calls << Call{QStringLiteral("action"), text, action};
    RunWhileOpen();
    return !m_actions.isEmpty() && m_actions.takeFirst()();
}

QString TestPrompter::OpenFileName(QObject *, const QString &caption, const QString &, const QString &)
{
    calls << Call{QStringLiteral("open"), caption};
    RunWhileOpen();
    return m_files.isEmpty() ? QString() : m_files.takeFirst();
}

QStringList TestPrompter::OpenFileNames(QObject *, const QString &caption, const QString &, const QString &)
{
    calls << Call{QStringLiteral("openMany"), caption};
    RunWhileOpen();
    // One question takes all queued paths, including those meant for a later open, save or folder
    // question.
    QStringList files = m_files;
    m_files.clear();
    m_saves.clear();
    return files;
}

QString TestPrompter::SaveFileName(QObject *, const QString &caption, const QString &, const QString &filter,
                                  QString *selectedFilter)
{
    calls << Call{QStringLiteral("save"), caption};
    RunWhileOpen();
    if (!m_saves.isEmpty()) {
        const QPair<QString, QString> save = m_saves.takeFirst();
        if (selectedFilter)
            *selectedFilter = save.second;
        return save.first;
    }
    // "A (*.a);;B (*.b)" gives "A (*.a)", even when no path is queued and the dialog counts as
    // cancelled.
    if (selectedFilter)
        *selectedFilter = filter.section(QStringLiteral(";;"), 0, 0);
    return m_files.isEmpty() ? QString() : m_files.takeFirst();
}

QString TestPrompter::ExistingDirectory(QObject *, const QString &caption, const QString &)
{
    calls << Call{QStringLiteral("folder"), caption};
    RunWhileOpen();
    return m_files.isEmpty() ? QString() : m_files.takeFirst();
}

QColor TestPrompter::Color(QObject *, const QColor &initial)
{
    // Recorded as "#rrggbb", so red reads "#ff0000"; alpha is not kept.
    calls << Call{QStringLiteral("color"), initial.name()};
    RunWhileOpen();
    return m_colors.isEmpty() ? QColor() : m_colors.takeFirst();
}

QString TestPrompter::Text(QObject *, const QString &, const QString &label, int, const QString &,
                           bool *ok)
{
    calls << Call{QStringLiteral("text"), label};
    RunWhileOpen();
    if (m_texts.isEmpty()) {
        if (ok)
            *ok = false;
        return QString();
    }
    // The text is returned even when ok is false.
    const auto answer = m_texts.takeFirst();
    if (ok)
        *ok = answer.second;
    return answer.first;
}

int TestPrompter::Exec(QObject *dialog)
{
    calls << Call{QStringLiteral("dialog"), dialog ? dialog->objectName() : QString()};
    RunWhileOpen();
    // A null dialog is recorded with an empty name and leaves the queued answer for the next one.
    if (m_dialogs.isEmpty() || !dialog)
        return 0;  // rejected
    return m_dialogs.takeFirst()(dialog);
}
