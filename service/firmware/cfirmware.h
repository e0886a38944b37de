// The firmware-update dialog: shows the logger's and a chosen image's versions,
// fetches the newest image from the maker's server and runs the update
// sequence on the logger it was built for.
#pragma once

#include "loggers/common/firmwareimage.h"

#include <QDialog>
#include <QString>

class CMainApp;

class CFirmware : public QDialog
{
    Q_OBJECT

public:
    // The dialog for the logger record recordId of app's logger list, with
    // firmwareFile (may be empty) as the image to upgrade with.
    CFirmware(CMainApp *app, quint64 recordId, const QString &firmwareFile);
    ~CFirmware() override;

    // Takes file as the image, reads its version and closes the dialog when
    // its sequence ends.
    void UpdateData(const QString &file);
    // true: begins the update sequence; false: one tick of it.
    void Event(bool begin);
    // The sequence ended with the logger running the new image.
    bool Upgraded() const { return m_upgraded; }

    firmwareStruct m_newFirmware;

private:
    CMainApp *m_mainApp = nullptr;
    quint64 m_recordId = 0;
    QString m_firmwareFile;
    bool m_closeWhenDone = false;
    bool m_upgraded = false;
};
