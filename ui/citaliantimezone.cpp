// Time-zone reminder dialog.
#include "ui/citaliantimezone.h"

#include "ui_citaliantimezone.h"

#include "platform/formslots.h"

CItalianTimeZone::CItalianTimeZone(QObject *)
    : QDialog(nullptr), ui(new Ui::CItalianTimeZone)
{
    ui->setupUi(this);
    FormSlots::Connect(this);
}

CItalianTimeZone::~CItalianTimeZone()
{
    delete ui;
}

void CItalianTimeZone::on_m_pushButtonSettings_clicked()
{
    // Ends the dialog with the Accepted result; closing it another way, such as with Escape, gives
    // Rejected.
    accept();
}
