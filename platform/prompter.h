// The one road of every modal question to the user: message boxes, file and
// folder choosers, text prompts and the program's own modal dialogs. Tests
// install a prompter of their own that answers without showing anything.
#pragma once

#include <QColor>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QDialog;
class QWidget;

class Prompter
{
public:
    virtual ~Prompter() = default;

    // A message box titled "VexloManager 1.26.14" unless a title is given.
    virtual QMessageBox::StandardButton Message(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                                const QString &title = QString());

    // A message box with one button of the program's own (action) next to the
    // standard ones; true when that button was pressed.
    virtual bool MessageWithAction(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                   const QString &action, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                   const QString &title = QString());

    virtual QString OpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter = QString());
    virtual QStringList OpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter = QString());
    virtual QString SaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter = QString());
    virtual QString ExistingDirectory(QWidget *parent, const QString &caption, const QString &dir);

    // A colour chooser opened on initial; an invalid colour when cancelled.
    virtual QColor Color(QWidget *parent, const QColor &initial);

    // A one-line text prompt; ok tells whether it was accepted.
    virtual QString Text(QWidget *parent, const QString &title, const QString &label, QLineEdit::EchoMode mode,
                         const QString &text, bool *ok);

    // Runs one of the program's own modal dialogs and returns its result code.
    virtual int Exec(QDialog *dialog);

    // The prompter in use; Install(nullptr) goes back to the real one. The
    // caller keeps ownership of what it installs.
    static Prompter &Instance();
    static void Install(Prompter *prompter);

    // True while a question asked through Instance() is open: code run by a
    // timer then runs inside that question's nested event loop.
    static bool IsAsking();

    // The window a box asked for on behalf of object is parented to: object
    // itself when it is a widget, else none.
    static QWidget *WindowOf(QObject *object);

    // Shorthands for the common boxes.
    static QMessageBox::StandardButton Information(QWidget *parent, const QString &text);
    static QMessageBox::StandardButton Warning(QWidget *parent, const QString &text);
    static QMessageBox::StandardButton Critical(QWidget *parent, const QString &text);
    static QMessageBox::StandardButton Question(QWidget *parent, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
};
