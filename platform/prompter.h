// The one road of every modal question to the user: message boxes, file and
// folder choosers, text prompts and the program's own modal dialogs. Tests
// install a prompter of their own that answers without showing anything.
//
// This header needs no widgets: buttons, icons and echo modes are the numbers
// QMessageBox and QLineEdit give them, so code without widgets asks with the
// names below and the window's code may pass the toolkit's own values. The
// prompter that shows real boxes (prompterwidgets.h) is set by the program's
// window; without it a question is answered as if closed at once.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QObject;

class Prompter
{
public:
    // Message box buttons (QMessageBox::StandardButton values).
    enum StandardButton : int {
        NoButton = 0x00000000,
        Ok = 0x00000400,
        Save = 0x00000800,
        Open = 0x00002000,
        Yes = 0x00004000,
        No = 0x00010000,
        Abort = 0x00040000,
        Retry = 0x00080000,
        Ignore = 0x00100000,
        Close = 0x00200000,
        Cancel = 0x00400000,
        Discard = 0x00800000,
    };
    // Message box icons (QMessageBox::Icon values).
    enum Icon : int { NoIcon = 0, InformationIcon = 1, WarningIcon = 2, CriticalIcon = 3, QuestionIcon = 4 };
    // Text prompt echo modes (QLineEdit::EchoMode values).
    enum EchoMode : int { NormalEcho = 0, NoEcho = 1, PasswordEcho = 2, PasswordEchoOnEdit = 3 };

    virtual ~Prompter() = default;

    // A message box titled "VexloManager 1.26.14" unless a title is given; the
    // button pressed. parent: the window the box opens over (none when it is no
    // widget).
    virtual int Message(QObject *parent, int icon, const QString &text, int buttons = Ok,
                        int defaultButton = NoButton, const QString &title = QString());

    // A message box with one button of the program's own (action) next to the
    // standard ones; true when that button was pressed.
    virtual bool MessageWithAction(QObject *parent, int icon, const QString &text, const QString &action,
                                   int buttons = Ok, int defaultButton = NoButton, const QString &title = QString());

    virtual QString OpenFileName(QObject *parent, const QString &caption, const QString &dir,
                                 const QString &filter = QString());
    virtual QStringList OpenFileNames(QObject *parent, const QString &caption, const QString &dir,
                                      const QString &filter = QString());
    // The name chosen to save under. The type chosen in the dialog is given
    // back in *selectedFilter; a file name without an ending gets that type's
    // (see WithChosenEnding) on the way back from Instance().
    virtual QString SaveFileName(QObject *parent, const QString &caption, const QString &dir,
                                 const QString &filter = QString(), QString *selectedFilter = nullptr);
    virtual QString ExistingDirectory(QObject *parent, const QString &caption, const QString &dir);

    // A colour chooser opened on initial; an invalid colour when cancelled.
    virtual QColor Color(QObject *parent, const QColor &initial);

    // A one-line text prompt; ok tells whether it was accepted.
    virtual QString Text(QObject *parent, const QString &title, const QString &label, int echoMode,
                         const QString &text, bool *ok);

    // Runs one of the program's own modal dialogs and returns its result code.
    virtual int Exec(QObject *dialog);

    // Closes every question this prompter has open, innermost first, as if
    // each were cancelled. The boxes of a prompter that shows nothing are
    // never open: nothing to do.
    virtual void CloseOpen() {}

    // The prompter in use; Install(nullptr) goes back to the real one. The
    // caller keeps ownership of what it installs.
    static Prompter &Instance();
    static void Install(Prompter *prompter);
    // The prompter that shows real boxes, set once by the program's window.
    static void SetReal(Prompter *prompter);

    // True while a question asked through Instance() is open: code run by a
    // timer then runs inside that question's nested event loop.
    static bool IsAsking();
    // Closes every question open through Instance() (the program's own boxes
    // and dialogs and the ones the user opened): each caller gets the answer
    // of a cancelled box whatever happened to it meanwhile (Cancel, else No,
    // else Abort, else Close, else its one button; a rejected dialog, no
    // file, no colour, no text), so that nothing of it is applied.
    static void CloseAll();

    // The window a box asked for on behalf of object is parented to: object
    // itself when it is a widget, else none.
    static QObject *WindowOf(QObject *object);

    // The ending a file type of a dialog's filter names first, with its dot
    // (".vxl" of "Logger files (*.vxl *.VXL)"); empty when its first pattern
    // names none ("All Files (*)").
    static QString EndingOf(const QString &nameFilter);
    // name with the ending of the type chosen added when its file name has no
    // ending at all, as a save dialog does: "mytrip" saved as "(*.vxl)" is
    // "mytrip.vxl"; "my.trip" and "report.pdf" stay as typed.
    static QString WithChosenEnding(const QString &name, const QString &nameFilter);

    // Shorthands for the common boxes.
    static int Information(QObject *parent, const QString &text);
    static int Warning(QObject *parent, const QString &text);
    static int Critical(QObject *parent, const QString &text);
    static int Question(QObject *parent, const QString &text, int buttons = Yes | No, int defaultButton = NoButton);
};
