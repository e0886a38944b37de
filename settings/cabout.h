// The about box: logos, the application's name and edition, the author, the
// version, a link to the maker's site and the release history.
#pragma once

#include <QDialog>

namespace Ui { class CAbout; }

class CAbout : public QDialog
{
    Q_OBJECT

public:
    // parent: the main window (not the dialog's Qt parent); its server address
    // is the site the link opens.
    explicit CAbout(QObject *parent);
    ~CAbout() override;

private:
    Ui::CAbout *ui = nullptr;
};
