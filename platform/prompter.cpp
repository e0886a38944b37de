#include "platform/prompter.h"

#include "app/version.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QInputDialog>
#include <QPushButton>

namespace {

Prompter *g_installed = nullptr;

// The toolkit's own boxes are used, not the platform's: the attribute is on only
// while one is open.
class NativeDialogsOff
{
public:
    NativeDialogsOff() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true); }
    ~NativeDialogsOff() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); }
};

}  // namespace

QMessageBox::StandardButton Prompter::Message(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton, const QString &title)
{
    NativeDialogsOff off;
    QMessageBox box(icon, title.isEmpty() ? Version::Title() : title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

bool Prompter::MessageWithAction(QWidget *parent, QMessageBox::Icon icon, const QString &text, const QString &action,
                                 QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                                 const QString &title)
{
    NativeDialogsOff off;
    QMessageBox box(icon, title.isEmpty() ? Version::Title() : title, text, buttons, parent);
    QPushButton *actionButton = box.addButton(action, QMessageBox::ActionRole);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    box.exec();
    return box.clickedButton() == actionButton;
}

QString Prompter::OpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    NativeDialogsOff off;
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList Prompter::OpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    NativeDialogsOff off;
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString Prompter::SaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    NativeDialogsOff off;
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString Prompter::ExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    NativeDialogsOff off;
    // The folder as chosen: a link is kept as the user picked it.
    return QFileDialog::getExistingDirectory(parent, caption, dir,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QColor Prompter::Color(QWidget *parent, const QColor &initial)
{
    NativeDialogsOff off;
    return QColorDialog::getColor(initial, parent);
}

QString Prompter::Text(QWidget *parent, const QString &title, const QString &label, QLineEdit::EchoMode mode,
                       const QString &text, bool *ok)
{
    NativeDialogsOff off;
    return QInputDialog::getText(parent, title, label, mode, text, ok);
}

int Prompter::Exec(QDialog *dialog)
{
    return dialog ? dialog->exec() : QDialog::Rejected;
}

namespace {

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
    QMessageBox::StandardButton Message(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                                        const QString &title) override
    {
        OpenQuestion open;
        return Target().Message(parent, icon, text, buttons, defaultButton, title);
    }
    bool MessageWithAction(QWidget *parent, QMessageBox::Icon icon, const QString &text, const QString &action,
                           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                           const QString &title) override
    {
        OpenQuestion open;
        return Target().MessageWithAction(parent, icon, text, action, buttons, defaultButton, title);
    }
    QString OpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override
    {
        OpenQuestion open;
        return Target().OpenFileName(parent, caption, dir, filter);
    }
    QStringList OpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                              const QString &filter) override
    {
        OpenQuestion open;
        return Target().OpenFileNames(parent, caption, dir, filter);
    }
    QString SaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter) override
    {
        OpenQuestion open;
        return Target().SaveFileName(parent, caption, dir, filter);
    }
    QString ExistingDirectory(QWidget *parent, const QString &caption, const QString &dir) override
    {
        OpenQuestion open;
        return Target().ExistingDirectory(parent, caption, dir);
    }
    QColor Color(QWidget *parent, const QColor &initial) override
    {
        OpenQuestion open;
        return Target().Color(parent, initial);
    }
    QString Text(QWidget *parent, const QString &title, const QString &label, QLineEdit::EchoMode mode,
                 const QString &text, bool *ok) override
    {
        OpenQuestion open;
        return Target().Text(parent, title, label, mode, text, ok);
    }
    int Exec(QDialog *dialog) override
    {
        OpenQuestion open;
        return Target().Exec(dialog);
    }

private:
    static Prompter &Target()
    {
        static Prompter real;
        return g_installed ? *g_installed : real;
    }
};

}  // namespace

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

QWidget *Prompter::WindowOf(QObject *object)
{
    return qobject_cast<QWidget *>(object);
}

QMessageBox::StandardButton Prompter::Information(QWidget *parent, const QString &text)
{
    return Instance().Message(parent, QMessageBox::Information, text);
}

QMessageBox::StandardButton Prompter::Warning(QWidget *parent, const QString &text)
{
    return Instance().Message(parent, QMessageBox::Warning, text);
}

QMessageBox::StandardButton Prompter::Critical(QWidget *parent, const QString &text)
{
    return Instance().Message(parent, QMessageBox::Critical, text);
}

QMessageBox::StandardButton Prompter::Question(QWidget *parent, const QString &text,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton)
{
    return Instance().Message(parent, QMessageBox::Question, text, buttons, defaultButton);
}
