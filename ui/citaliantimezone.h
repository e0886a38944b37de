// The one-time reminder to Italian-language users to check the local time
// zone, with a button that leads to the preferences.
#pragma once

#include <QDialog>

namespace Ui { class CItalianTimeZone; }

class CItalianTimeZone : public QDialog
{
    Q_OBJECT

public:
    // The dialog has no parent window; the argument is not used.
    explicit CItalianTimeZone(QObject *parent = nullptr);
    ~CItalianTimeZone() override;

private slots:
    void on_m_pushButtonSettings_clicked();

private:
    Ui::CItalianTimeZone *ui;
};
