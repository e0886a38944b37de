// Template-button editor.
#include "ui/ctemplatebutton.h"

#include "ui_ctemplatebutton.h"

#include "platform/formslots.h"
#include "platform/prompter.h"
#include "shared/profileid.h"
#include "shared/version.h"

#include <QLineEdit>

namespace {
// Setting a line edit's text moves its cursor to the end, even to the text it
// already holds: a field being typed in keeps its text and cursor.
void SetChanged(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}
}  // namespace

CTemplateButton::CTemplateButton(QObject *, int index, templateButtonStruct *record, settingStruct *settings)
    : QDialog(nullptr), m_index(index), m_settings(settings), ui(new Ui::CTemplateButton)
{
    ui->setupUi(this);
    FormSlots::Connect(this);
    // Set before the first fill, so that a stored caption longer than LongestShownName is cut as
    // it goes into the field.
    ui->m_lineEditText->setMaxLength(LongestShownName);
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Version::Title());
    // The record is only read, and a null one leaves the button's texts at their defaults.
    if (record) {
        m_button.text = record->text;
        m_button.picture = record->picture;
        m_button.file = record->file;
    }
    m_updating = false;
    UpdateControls();
}

CTemplateButton::~CTemplateButton()
{
    // Frees the form's struct of pointers; the widgets themselves are children of the dialog and
    // go with it.
    delete ui;
}

templateButtonStruct CTemplateButton::GetTB()
{
    // Read from the fields, not from the copy: a path typed without Enter or a change of focus has
    // not reached m_button through editingFinished.
    m_button.text = ui->m_lineEditText->text();
    m_button.picture = ui->m_lineEditTextPicture->text();
    m_button.file = ui->m_lineEditTextTemplate->text();
    return m_button;
}

void CTemplateButton::UpdateControls()
{
    // Setting a new caption runs its textChanged handler in the middle of this refill. With the
    // flag set, the handler does not read back the two path fields, which during construction are
    // still empty and would wipe the paths just copied from the record.
    m_updating = true;
    ui->m_labelTemplate->setText(tr("Template #%1").arg(m_index));
    SetChanged(ui->m_lineEditText, m_button.text);
    SetChanged(ui->m_lineEditTextPicture, m_button.picture);
    SetChanged(ui->m_lineEditTextTemplate, m_button.file);
    m_updating = false;
}

void CTemplateButton::on_m_lineEditText_textChanged(const QString &text)
{
    m_button.text = text;
    // A path typed but not yet confirmed is kept, not replaced by the refresh.
    if (!m_updating) {
        m_button.picture = ui->m_lineEditTextPicture->text();
        m_button.file = ui->m_lineEditTextTemplate->text();
    }
    UpdateControls();
}

void CTemplateButton::on_m_lineEditTextPicture_editingFinished()
{
    m_button.picture = ui->m_lineEditTextPicture->text();
    UpdateControls();
}

void CTemplateButton::on_m_pushButtonPicture_clicked()
{
    const QString path = Prompter::Instance().OpenFileName(this, tr("%1 File Open").arg(Version::AppName()),
                                                           m_settings ? m_settings->HomePath : QString(),
                                                           QStringLiteral("*.*"));
    // An empty result leaves the picture as it was.
    if (path.isEmpty())
        return;
    m_button.picture = path;
    UpdateControls();
}

void CTemplateButton::on_m_pushButtonTemplate_clicked()
{
    // With the name App the filter reads "App (*.vxl);;", and without settings the start folder is
    // left empty.
    const QString path = Prompter::Instance().OpenFileName(
        this, tr("%1 Template File Open").arg(Version::AppName()), m_settings ? m_settings->HomePath : QString(),
        QStringLiteral("%1 (*%2);;").arg(Version::AppName(), QStringLiteral(".vxl")));
    if (path.isEmpty())
        return;
    m_button.file = path;
    UpdateControls();
}
