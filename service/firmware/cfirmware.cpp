// The firmware-update dialog.
#include "service/firmware/cfirmware.h"

CFirmware::CFirmware(CMainApp *app, quint64 recordId, const QString &firmwareFile)
    : m_mainApp(app), m_recordId(recordId), m_firmwareFile(firmwareFile)
{
}

CFirmware::~CFirmware() = default;

void CFirmware::UpdateData(const QString &file)
{
    m_firmwareFile = file;
    m_closeWhenDone = true;
}

void CFirmware::Event(bool begin)
{
    Q_UNUSED(begin);
}
