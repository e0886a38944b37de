// The preferences dialog. It edits the settings record in place; the caller
// saves the record afterwards. The main window also builds one, never shown,
// to give a new installation its first settings.
#pragma once

#include <QColor>
#include <QDialog>
#include <QString>

struct settingStruct;
struct loggerStruct;

class CSettings : public QDialog
{
    Q_OBJECT

public:
    CSettings(QObject *parent, settingStruct *settings, loggerStruct *logger);
    ~CSettings() override;

    // First-run values of the settings record; does not save.
    void SetAllDefault();
    // Graph colour theme: 1 White, 2 Grey, 3 Dark; any other number keeps the five
    // theme colours. The alarm colours and the widths are reset for every number.
    void SetGraphTheme(int theme);
    // The PDF report colours and widths of a new installation.
    void SetPdfDefault();
    // "r,g,b" for the style sheets of the colour buttons.
    static QString FillRgbString(const QColor &color);
    // Fills the dialog's controls from the record.
    void UpdateControls();

private:
    settingStruct *m_settings;
    // The logger the dialog was opened for, by record id: the dialog's event loop
    // may change the logger list, so no pointer into it is kept.
    quint64 m_loggerId = 0;
};
