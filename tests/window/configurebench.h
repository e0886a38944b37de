// The q4Lcd configure bench in a main window: the detection tick finds the
// plugged logger and the tab is readied for a configure without questions.
#pragma once

#include "windowfixture.h"

#include "../loggers/q4lcdconfigurebench.h"
#include "ui/configuretemplate.h"

namespace ConfigureBench {

// Plugs the logger, lets the detection tick find it and readies the tab for a
// configure without questions: manual start, recording duration.
inline bool Detect(MainWindow *window, const FakeVolume &volume, const QByteArray &image = MemoryImage())
{
    if (!volume.Write(QStringLiteral("LOG00001.VXL"), image) || !volume.Write(QStringLiteral("CMD.TXT"), QByteArray()))
        return false;
    QMetaObject::invokeMethod(window->m_mainApp, "Timer1Sec", Qt::DirectConnection);
    if (window->m_mainApp->m_loggers.size() != 1)
        return false;
    window->m_mainApp->m_currentLogger = 0;
    window->UpdateControls();
    window->ui->m_checkBoxTemplateNoPrompt->setChecked(true);
    window->ui->m_checkBoxConfStartTime->setChecked(false);
    window->ui->m_checkBoxConfStopTime->setChecked(false);
    window->ui->m_checkBoxConfStartDelay->setChecked(true);
    return true;
}

}  // namespace ConfigureBench
