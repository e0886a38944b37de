// The program's single top-level window.
#pragma once

#include <QMainWindow>
#include <QString>

namespace Ui {
class MainWindow;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The logger data file named on the command line, opened as a document.
    void SetArg(const QString &arg);
    QString Arg() const { return m_arg; }

    // The generated form; the logger families fill and read the configuration tab through it.
    Ui::MainWindow *ui;

    // Set while code fills the configuration tab: its change handlers then return at once.
    bool m_updatingControls = false;

private:
    QString m_arg;
};
