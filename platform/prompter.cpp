/*
 * Carries questions to the prompter that shows them and cancels the answers of those closed from
 * outside. Calls enter through Instance(), whose wrapper counts the question as open, forwards it
 * to the installed prompter, else the real one, else one that answers as if closed, and on return
 * checks whether CloseAll() ran meanwhile. If it did, the answer is replaced by a cancelled one.
 * This state is global and unlocked, so calls belong on one thread. The name helpers at the end
 * complete a save name from the filter chosen with it.
 */
#include "platform/prompter.h"

#include <QObject>
#include <QRegularExpression>

namespace {

Prompter *g_installed = nullptr;
Prompter *g_real = nullptr;
// Goes above one when a question is asked from inside another's event loop.
int g_openQuestions = 0;
// Counts the closings: a question open while it changed was closed.
int g_closings = 0;

// Marks one question as open for the length of a scope and remembers the closing count at its
// start. If the count is 3 when two nested questions open and CloseAll() makes it 4, both report
// Closed(); one opened afterwards starts from 4 and does not.
class OpenQuestion
{
public:
    OpenQuestion() : m_closings(g_closings) { ++g_openQuestions; }
    ~OpenQuestion() { --g_openQuestions; }
    OpenQuestion(const OpenQuestion &) = delete;
    OpenQuestion &operator=(const OpenQuestion &) = delete;
    bool Closed() const { return g_closings != m_closings; }

private:
    int m_closings;
};

// The button a cancelled box answers with: the one that cancels or refuses,
// or the only one there is.
int CancelButton(int buttons)
{
    // The order decides when several are offered: a box with Yes, No and Cancel answers Cancel,
    // one with Yes and No answers No.
    for (int button : {Prompter::Cancel, Prompter::No, Prompter::Abort, Prompter::Close})
        if (buttons & button)
            return button;
    // Clearing the lowest set bit leaves zero only for a single button: 4 & 3 is 0, but 6 & 5 is
    // 4. With several buttons and none that refuses, the answer is NoButton rather than a guess.
    const bool single = buttons != 0 && (buttons & (buttons - 1)) == 0;
    return single ? buttons : Prompter::NoButton;
}

// Every question passes here on its way to the prompter that answers it, so
// that the timers firing inside its event loop can tell they run nested.
class CountingPrompter : public Prompter
{
public:
    int Message(QObject *parent, int icon, const QString &text, int buttons, int defaultButton,
                const QString &title) override
    {
        OpenQuestion open;
        const int answer = Target().Message(parent, icon, text, buttons, defaultButton, title);
        // The closing wins over whatever the box returned, so a default button reported while it
        // was being closed is not taken for the user's choice.
        return open.Closed() ? CancelButton(buttons) : answer;
    }
    bool MessageWithAction(QObject *parent, int icon, const QString &text, const QString &action, int buttons,
                           int defaultButton, const QString &title) override
    {
        OpenQuestion open;
        const bool pressed = Target().MessageWithAction(parent, icon, text, action, buttons, defaultButton, title);
        return pressed && !open.Closed();
    }
    QString OpenFileName(QObject *parent, const QString &caption, const QString &dir, const QString &filter) override
    {
        OpenQuestion open;
        const QString chosen = Target().OpenFileName(parent, caption, dir, filter);
        return open.Closed() ? QString() : chosen;
    }
    QStringList OpenFileNames(QObject *parent, const QString &caption, const QString &dir,
                              const QString &filter) override
    {
        OpenQuestion open;
        const QStringList chosen = Target().OpenFileNames(parent, caption, dir, filter);
        return open.Closed() ? QStringList() : chosen;
    }
    QString SaveFileName(QObject *parent, const QString &caption, const QString &dir, const QString &filter,
                         QString *selectedFilter) override
    {
        OpenQuestion open;
        // Kept locally because the ending is needed even when the caller passes no selectedFilter,
        // and so that the caller's value stays untouched when nothing is chosen.
        QString type;
        const QString chosen = Target().SaveFileName(parent, caption, dir, filter, &type);
        if (open.Closed() || chosen.isEmpty())
            return QString();
        if (selectedFilter)
            *selectedFilter = type;
        return WithChosenEnding(chosen, type);
    }
    QString ExistingDirectory(QObject *parent, const QString &caption, const QString &dir) override
    {
        OpenQuestion open;
        const QString chosen = Target().ExistingDirectory(parent, caption, dir);
        return open.Closed() ? QString() : chosen;
    }
    QColor Color(QObject *parent, const QColor &initial) override
    {
        OpenQuestion open;
        const QColor chosen = Target().Color(parent, initial);
        return open.Closed() ? QColor() : chosen;
    }
    QString Text(QObject *parent, const QString &title, const QString &label, int echoMode, const QString &text,
                 bool *ok) override
    {
        OpenQuestion open;
        const QString typed = Target().Text(parent, title, label, echoMode, text, ok);
        if (!open.Closed())
            return typed;
        // The target may already have set ok to true; without this a closed question would pass
        // for an accepted empty text.
        if (ok)
            *ok = false;
        return QString();
    }
    int Exec(QObject *dialog) override
    {
        OpenQuestion open;
        const int result = Target().Exec(dialog);
        return open.Closed() ? 0 : result;  // rejected
    }
    void CloseOpen() override { Target().CloseOpen(); }

private:
    // Looked up on each call, so a prompter installed or removed later takes effect without anyone
    // fetching Instance() again. The installed one goes before the real one.
    static Prompter &Target()
    {
        static Prompter closed;
        if (g_installed)
            return *g_installed;
        return g_real ? *g_real : closed;
    }
};

}  // namespace

// Without a window nothing can be shown: every question is answered as if its
// box were closed at once.
int Prompter::Message(QObject *, int, const QString &, int, int, const QString &)
{
    return NoButton;
}

bool Prompter::MessageWithAction(QObject *, int, const QString &, const QString &, int, int, const QString &)
{
    return false;
}

QString Prompter::OpenFileName(QObject *, const QString &, const QString &, const QString &)
{
    return QString();
}

QStringList Prompter::OpenFileNames(QObject *, const QString &, const QString &, const QString &)
{
    return QStringList();
}

QString Prompter::SaveFileName(QObject *, const QString &, const QString &, const QString &, QString *)
{
    return QString();
}

QString Prompter::ExistingDirectory(QObject *, const QString &, const QString &)
{
    return QString();
}

QColor Prompter::Color(QObject *, const QColor &)
{
    return QColor();
}

QString Prompter::Text(QObject *, const QString &, const QString &, int, const QString &, bool *ok)
{
    // Only ok tells a refusal from an empty text that was accepted.
    if (ok)
        *ok = false;
    return QString();
}

int Prompter::Exec(QObject *)
{
    return 0;  // rejected
}

// Gives out the counting wrapper, never the prompter behind it; a question put to that one
// directly would be missed by IsAsking() and CloseAll().
Prompter &Prompter::Instance()
{
    static CountingPrompter counting;
    return counting;
}

bool Prompter::IsAsking()
{
    return g_openQuestions > 0;
}

void Prompter::CloseAll()
{
    if (g_openQuestions == 0)
        return;
    // Raised before the boxes are told to close, so that a question returning during CloseOpen()
    // already sees itself as closed. One that returns later is cancelled as well.
    ++g_closings;
    Instance().CloseOpen();
}

// Only the pointer is kept and it is never deleted here, so the prompter must outlive its use.
// Null hands questions back to the real one.
void Prompter::Install(Prompter *prompter)
{
    g_installed = prompter;
}

void Prompter::SetReal(Prompter *prompter)
{
    g_real = prompter;
}

// Null and objects that are not widgets both give null.
QObject *Prompter::WindowOf(QObject *object)
{
    return object && object->isWidgetType() ? object : nullptr;
}

int Prompter::Information(QObject *parent, const QString &text)
{
    return Instance().Message(parent, InformationIcon, text);
}

int Prompter::Warning(QObject *parent, const QString &text)
{
    return Instance().Message(parent, WarningIcon, text);
}

int Prompter::Critical(QObject *parent, const QString &text)
{
    return Instance().Message(parent, CriticalIcon, text);
}

int Prompter::Question(QObject *parent, const QString &text, int buttons, int defaultButton)
{
    return Instance().Message(parent, QuestionIcon, text, buttons, defaultButton);
}

// Gives the ending of the filter's first pattern, dot included: "Tables (*.csv *.txt)" gives
// ".csv". Patterns that fix no single plain ending, such as "*", "*.*" or "*.tar.gz", give an
// empty string.
QString Prompter::EndingOf(const QString &nameFilter)
{
    // The patterns stand in the filter's last parentheses, or are the filter.
    QString patterns = nameFilter;
    const int open = nameFilter.lastIndexOf(QLatin1Char('('));
    const int close = nameFilter.lastIndexOf(QLatin1Char(')'));
    if (open >= 0 && close > open)
        patterns = nameFilter.mid(open + 1, close - open - 1);
    const QString first = patterns.trimmed().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    static const QRegularExpression ending(QStringLiteral("^\\*(\\.[^*?\\[\\]./]+)$"));
    const QRegularExpressionMatch match = ending.match(first);
    return match.hasMatch() ? match.captured(1) : QString();
}

// Adds the filter's ending to a name typed without one: "/data.d/report" with "Tables (*.csv)"
// becomes "/data.d/report.csv", as only the part after the last slash is searched for a dot.
// "report.v2" and a path ending in a slash stay as they are.
QString Prompter::WithChosenEnding(const QString &name, const QString &nameFilter)
{
    const QString fileName = name.section(QLatin1Char('/'), -1);
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('.')))
        return name;
    return name + EndingOf(nameFilter);
}
