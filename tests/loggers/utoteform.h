// The main window's real form with a uTote driver whose block a test built: the
// tab filled from the block and encoded back into it.
#pragma once

#include "utoteimage.h"

#include "ui_mainwindow.h"

#include <QMainWindow>

namespace UToteForm {

struct Form : DriverFields<Form> {
    QMainWindow window;
    Ui::MainWindow ui;
    CuTote driver{nullptr};
    loggerStruct logger;
    explicit Form(const QByteArray &image, bool celsius = true, int language = 1)
    {
        ui.setupUi(&window);
        // The main window puts the two directions into the selector.
        if (ui.m_comboBoxConfStartTemp->count() == 0)
            ui.m_comboBoxConfStartTemp->addItems({QStringLiteral(">="), QStringLiteral("<=")});
        driver.m_detachedSettings.modeCelsius = celsius;
        driver.m_detachedSettings.language = language;
        UToteImage::Load(&driver, image);
        driver.CopyUTote2Log(&logger);
        driver.FillData(&logger, false);
    }
    void Fill() { driver.UpdateControls(&ui, &logger); }
    void Encode() { driver.PopulateLogFromControls(&ui, 1); }
};

}  // namespace UToteForm
