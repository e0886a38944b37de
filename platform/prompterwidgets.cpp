#include "platform/prompterwidgets.h"

#include "shared/version.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {
constexpr bool Same(int ours, int toolkit)
{
    return ours == toolkit;
}
}  // namespace

static_assert(Same(Prompter::Ok, QMessageBox::Ok) && Same(Prompter::Cancel, QMessageBox::Cancel)
              && Same(Prompter::Yes, QMessageBox::Yes) && Same(Prompter::No, QMessageBox::No)
              && Same(Prompter::Save, QMessageBox::Save) && Same(Prompter::Open, QMessageBox::Open)
              && Same(Prompter::Abort, QMessageBox::Abort) && Same(Prompter::Retry, QMessageBox::Retry)
              && Same(Prompter::Ignore, QMessageBox::Ignore) && Same(Prompter::Close, QMessageBox::Close)
              && Same(Prompter::Discard, QMessageBox::Discard) && Same(Prompter::NoButton, QMessageBox::NoButton),
              "the prompter's buttons are QMessageBox's");
static_assert(Same(Prompter::NoIcon, QMessageBox::NoIcon) && Same(Prompter::InformationIcon, QMessageBox::Information)
              && Same(Prompter::WarningIcon, QMessageBox::Warning) && Same(Prompter::CriticalIcon, QMessageBox::Critical)
              && Same(Prompter::QuestionIcon, QMessageBox::Question),
              "the prompter's icons are QMessageBox's");
static_assert(Same(Prompter::NormalEcho, QLineEdit::Normal) && Same(Prompter::NoEcho, QLineEdit::NoEcho)
              && Same(Prompter::PasswordEcho, QLineEdit::Password)
              && Same(Prompter::PasswordEchoOnEdit, QLineEdit::PasswordEchoOnEdit),
              "the prompter's echo modes are QLineEdit's");

namespace {

// The toolkit's own boxes are used, not the platform's: the attribute is on only
// while one is open.
class NativeDialogsOff
{
public:
    NativeDialogsOff() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true); }
    ~NativeDialogsOff() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); }
};

QWidget *Window(QObject *parent)
{
    return qobject_cast<QWidget *>(parent);
}

// A box's text often carries text from outside the program (a server's reply,
// a file's name, a logger's serial, a reason naming a path): it is shown as the
// characters it holds, and nothing in it is a link the toolkit would open
// around the program's own opener.
void ShowPlain(QMessageBox *box)
{
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (QLabel *label : box->findChildren<QLabel *>())
        label->setOpenExternalLinks(false);
}

}  // namespace

void WidgetPrompter::Install()
{
    static WidgetPrompter prompter;
    Prompter::SetReal(&prompter);
}

int WidgetPrompter::Message(QObject *parent, int icon, const QString &text, int buttons, int defaultButton,
                            const QString &title)
{
    NativeDialogsOff off;
    QMessageBox box(QMessageBox::Icon(icon), title.isEmpty() ? Version::Title() : title, text,
                    QMessageBox::StandardButtons(buttons), Window(parent));
    ShowPlain(&box);
    if (defaultButton != NoButton)
        box.setDefaultButton(QMessageBox::StandardButton(defaultButton));
    return box.exec();
}

bool WidgetPrompter::MessageWithAction(QObject *parent, int icon, const QString &text, const QString &action,
                                       int buttons, int defaultButton, const QString &title)
{
    NativeDialogsOff off;
    QMessageBox box(QMessageBox::Icon(icon), title.isEmpty() ? Version::Title() : title, text,
                    QMessageBox::StandardButtons(buttons), Window(parent));
    ShowPlain(&box);
    QPushButton *actionButton = box.addButton(action, QMessageBox::ActionRole);
    if (defaultButton != NoButton)
        box.setDefaultButton(QMessageBox::StandardButton(defaultButton));
    box.exec();
    return box.clickedButton() == actionButton;
}

QString WidgetPrompter::OpenFileName(QObject *parent, const QString &caption, const QString &dir,
                                     const QString &filter)
{
    NativeDialogsOff off;
    return QFileDialog::getOpenFileName(Window(parent), caption, dir, filter);
}

QStringList WidgetPrompter::OpenFileNames(QObject *parent, const QString &caption, const QString &dir,
                                          const QString &filter)
{
    NativeDialogsOff off;
    return QFileDialog::getOpenFileNames(Window(parent), caption, dir, filter);
}

QString WidgetPrompter::SaveFileName(QObject *parent, const QString &caption, const QString &dir,
                                     const QString &filter, QString *selectedFilter)
{
    NativeDialogsOff off;
    QFileDialog dialog(Window(parent), caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the chosen type's ending itself, so that it asks before
    // replacing a file of the full name.
    const auto follow = [&dialog](const QString &type) { dialog.setDefaultSuffix(EndingOf(type).mid(1)); };
    follow(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, follow);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

QString WidgetPrompter::ExistingDirectory(QObject *parent, const QString &caption, const QString &dir)
{
    NativeDialogsOff off;
    // The folder as chosen: a link is kept as the user picked it.
    return QFileDialog::getExistingDirectory(Window(parent), caption, dir,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QColor WidgetPrompter::Color(QObject *parent, const QColor &initial)
{
    NativeDialogsOff off;
    return QColorDialog::getColor(initial, Window(parent));
}

QString WidgetPrompter::Text(QObject *parent, const QString &title, const QString &label, int echoMode,
                             const QString &text, bool *ok)
{
    NativeDialogsOff off;
    QInputDialog dialog(Window(parent));
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextEchoMode(QLineEdit::EchoMode(echoMode));
    dialog.setTextValue(text);
    // The question may name a logger or a file: its label is plain text too.
    for (QLabel *question : dialog.findChildren<QLabel *>())
        question->setTextFormat(Qt::PlainText);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    return accepted ? dialog.textValue() : QString();
}

int WidgetPrompter::Exec(QObject *dialog)
{
    auto *modal = qobject_cast<QDialog *>(dialog);
    return modal ? modal->exec() : QDialog::Rejected;
}

void WidgetPrompter::CloseOpen()
{
    // Every box and chooser above runs as a modal dialog: each rejected one
    // hides at once and the one under it becomes the active modal widget.
    // Their nested loops end as the stack unwinds.
    QList<QDialog *> closed;
    while (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
        if (closed.contains(dialog))
            break;  // a dialog that would not close
        closed << dialog;
        dialog->reject();
    }
}
