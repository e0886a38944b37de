// The editor of one template button: its caption, the picture shown on it and
// the template file it stands for. It works on its own copy of the record;
// the caller takes the result with GetTB after an accepted exec.
#pragma once

#include "shared/settingstruct.h"

#include <QDialog>

namespace Ui { class CTemplateButton; }

class CTemplateButton : public QDialog
{
    Q_OBJECT

public:
    // parent is not used: the dialog has no parent window. index is zero-based.
    CTemplateButton(QObject *parent, int index, templateButtonStruct *record, settingStruct *settings);
    ~CTemplateButton() override;

    // The three texts as the fields now hold them.
    templateButtonStruct GetTB();
    void UpdateControls();

public slots:
    void on_m_lineEditText_textChanged(const QString &text);
    void on_m_lineEditTextPicture_editingFinished();
    void on_m_pushButtonPicture_clicked();
    void on_m_pushButtonTemplate_clicked();

private:
    bool m_updating = false;
    int m_index = 0;
    templateButtonStruct m_button;
    settingStruct *m_settings = nullptr;
    Ui::CTemplateButton *ui = nullptr;
};
