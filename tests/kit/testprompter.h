// A prompter that never shows anything: answers are queued by the test and
// every question asked is recorded.
#pragma once

#include "platform/prompter.h"

#include <QList>
#include <QObject>
#include <QUrl>
#include <functional>

class QDialog;

class TestPrompter : public Prompter
{
public:
    struct Call {
        Call(const QString &kind, const QString &text, const QString &action = QString())
            : kind(kind), text(text), action(action)
        {
        }
        QString kind;  // "message", "action", "open", "openMany", "save", "folder", "color", "text", "dialog"
        QString text;  // message text, caption, label or dialog object name
        QString action;  // the own button of an "action" box
    };

    // Queued answers are taken in order by the next question of their kind.
    void AnswerMessage(int button) { m_buttons << button; }
    // A box with an action button: whether the action is pressed, or a handler
    // that runs while the box is open and says so. Unanswered: not pressed.
    void AnswerAction(bool pressed) { m_actions << [pressed]() { return pressed; }; }
    void AnswerActionWith(std::function<bool()> handler) { m_actions << std::move(handler); }
    void AnswerFile(const QString &path) { m_files << path; }
    // A save dialog's answer with the file type chosen (the text of one of
    // its filters); AnswerFile leaves the dialog's first type chosen.
    void AnswerSave(const QString &path, const QString &type) { m_saves << qMakePair(path, type); }
    // A colour chooser's answer; unanswered choosers are cancelled (invalid colour).
    void AnswerColor(const QColor &color) { m_colors << color; }
    void AnswerText(const QString &text, bool ok = true) { m_texts << qMakePair(text, ok); }
    // The handler may fill the dialog's widgets; its return value is the result code.
    // A dialog the program closes while the handler runs is rejected, as the
    // program's own prompter does, whatever the handler answers.
    template <class Dialog = QDialog, class Handler>
    void AnswerDialog(Handler handler)
    {
        m_dialogs << [this, handler](QObject *object) {
            auto *dialog = qobject_cast<Dialog *>(object);
            const int closingsBefore = closings;
            const int result = dialog ? handler(dialog) : 0;
            if (dialog && closings != closingsBefore) {
                dialog->reject();
                return 0;
            }
            if (dialog)
                dialog->setResult(result);
            return result;
        };
    }
    // A message box that stays open while handler runs; the button it returns
    // is the one pressed.
    void AnswerMessageWith(std::function<int()> handler) { m_messageHandlers << std::move(handler); }
    // How often the program closed the open questions (CloseOpen).
    int closings = 0;

    // Runs once while the next question of any kind is open, before it is
    // answered: what the timers and the user do while a box or dialog waits.
    void WhileNextOpen(std::function<void()> handler) { m_whileOpen << std::move(handler); }

    QList<Call> calls;
    void Clear();
    // The texts of recorded calls of one kind.
    QStringList Texts(const QString &kind = QStringLiteral("message")) const;

    int Message(QObject *parent, int icon, const QString &text, int buttons, int defaultButton,
                const QString &title) override;
    bool MessageWithAction(QObject *parent, int icon, const QString &text, const QString &action, int buttons,
                           int defaultButton, const QString &title) override;
    QString OpenFileName(QObject *, const QString &caption, const QString &, const QString &) override;
    QStringList OpenFileNames(QObject *, const QString &caption, const QString &, const QString &) override;
    QString SaveFileName(QObject *, const QString &caption, const QString &, const QString &filter,
                         QString *selectedFilter) override;
    QString ExistingDirectory(QObject *, const QString &caption, const QString &) override;
    QColor Color(QObject *, const QColor &initial) override;
    QString Text(QObject *, const QString &title, const QString &label, int, const QString &, bool *ok) override;
    int Exec(QObject *dialog) override;
    void CloseOpen() override { ++closings; }

private:
    void RunWhileOpen();

    QList<std::function<void()>> m_whileOpen;
    QList<int> m_buttons;
    QList<std::function<int()>> m_messageHandlers;
    QList<std::function<bool()>> m_actions;
    QStringList m_files;
    QList<QPair<QString, QString>> m_saves;
    QList<QColor> m_colors;
    QList<QPair<QString, bool>> m_texts;
    QList<std::function<int(QObject *)>> m_dialogs;
};

namespace TestKit {
// The prompter installed by VEXLO_TEST_MAIN.
TestPrompter &Prompts();
// URLs handed to the desktop since the last clear.
QList<QUrl> &OpenedUrls();
}  // namespace TestKit
