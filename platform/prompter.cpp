#include "platform/prompter.h"

#include <QObject>

namespace {

Prompter *g_installed = nullptr;
Prompter *g_real = nullptr;
int g_openQuestions = 0;

class OpenQuestion
{
public:
    OpenQuestion() { ++g_openQuestions; }
    ~OpenQuestion() { --g_openQuestions; }
    OpenQuestion(const OpenQuestion &) = delete;
    OpenQuestion &operator=(const OpenQuestion &) = delete;
};

// Every question passes here on its way to the prompter that answers it, so
// that the timers firing inside its event loop can tell they run nested.
class CountingPrompter : public Prompter
{
public:
    int Message(QObject *parent, int icon, const QString &text, int buttons, int defaultButton,
                const QString &title) override
    {
        OpenQuestion open;
        return Target().Message(parent, icon, text, buttons, defaultButton, title);
    }
    bool MessageWithAction(QObject *parent, int icon, const QString &text, const QString &action, int buttons,
                           int defaultButton, const QString &title) override
    {
        OpenQuestion open;
        return Target().MessageWithAction(parent, icon, text, action, buttons, defaultButton, title);
    }
    QString OpenFileName(QObject *parent, const QString &caption, const QString &dir, const QString &filter) override
    {
        OpenQuestion open;
        return Target().OpenFileName(parent, caption, dir, filter);
    }
    QStringList OpenFileNames(QObject *parent, const QString &caption, const QString &dir,
                              const QString &filter) override
    {
        OpenQuestion open;
        return Target().OpenFileNames(parent, caption, dir, filter);
    }
    QString SaveFileName(QObject *parent, const QString &caption, const QString &dir, const QString &filter) override
    {
        OpenQuestion open;
        return Target().SaveFileName(parent, caption, dir, filter);
    }
    QString ExistingDirectory(QObject *parent, const QString &caption, const QString &dir) override
    {
        OpenQuestion open;
        return Target().ExistingDirectory(parent, caption, dir);
    }
    QColor Color(QObject *parent, const QColor &initial) override
    {
        OpenQuestion open;
        return Target().Color(parent, initial);
    }
    QString Text(QObject *parent, const QString &title, const QString &label, int echoMode, const QString &text,
                 bool *ok) override
    {
        OpenQuestion open;
        return Target().Text(parent, title, label, echoMode, text, ok);
    }
    int Exec(QObject *dialog) override
    {
        OpenQuestion open;
        return Target().Exec(dialog);
    }

private:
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

QString Prompter::SaveFileName(QObject *, const QString &, const QString &, const QString &)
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
    if (ok)
        *ok = false;
    return QString();
}

int Prompter::Exec(QObject *)
{
    return 0;  // rejected
}

Prompter &Prompter::Instance()
{
    static CountingPrompter counting;
    return counting;
}

bool Prompter::IsAsking()
{
    return g_openQuestions > 0;
}

void Prompter::Install(Prompter *prompter)
{
    g_installed = prompter;
}

void Prompter::SetReal(Prompter *prompter)
{
    g_real = prompter;
}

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
