// The prompter that shows the toolkit's own boxes and choosers.
#pragma once

#include "platform/prompter.h"

// Asks each question through a Qt widget dialog run in a nested event loop, with native dialogs
// switched off while its own choosers and boxes are open.
class WidgetPrompter : public Prompter
{
public:
    // The one instance, made the real prompter by Install().
    static void Install();

    int Message(QObject *parent, int icon, const QString &text, int buttons, int defaultButton,
                const QString &title) override;
    // Compares the clicked button's pointer, since exec()'s result can't identify a custom button.
    bool MessageWithAction(QObject *parent, int icon, const QString &text, const QString &action, int buttons,
                           int defaultButton, const QString &title) override;
    QString OpenFileName(QObject *parent, const QString &caption, const QString &dir, const QString &filter) override;
    QStringList OpenFileNames(QObject *parent, const QString &caption, const QString &dir,
                              const QString &filter) override;
    // Cancelling leaves *selectedFilter untouched.
    QString SaveFileName(QObject *parent, const QString &caption, const QString &dir, const QString &filter,
                         QString *selectedFilter) override;
    QString ExistingDirectory(QObject *parent, const QString &caption, const QString &dir) override;
    QColor Color(QObject *parent, const QColor &initial) override;
    // A cancelled prompt and an accepted empty one both return an empty string; only ok tells them
    // apart.
    QString Text(QObject *parent, const QString &title, const QString &label, int echoMode, const QString &text,
                 bool *ok) override;
    // Anything but a QDialog, null included, yields Rejected.
    int Exec(QObject *dialog) override;
    // Stops at a dialog met twice, which would otherwise loop forever.
    void CloseOpen() override;
};
