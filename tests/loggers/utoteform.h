// The main window's real form with a uTote driver whose block a test built: the
// tab filled from the block and encoded back into it.
#pragma once

#include "utoteimage.h"

#include "ui_mainwindow.h"

#include <QMainWindow>

namespace UToteForm {

struct Form {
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
    int u8(int at) const { return quint8(driver.Vexlo.at(at)); }
    int u16(int at) const { return u8(at) | (u8(at + 1) << 8); }
    qint16 s16(int at) const { return qint16(u16(at)); }
    quint32 u32(int at) const { return quint32(u16(at)) | (quint32(u16(at + 2)) << 16); }
    QByteArray bytes(int at, int n) const { return driver.Vexlo.mid(at, n); }
};

}  // namespace UToteForm
