// The program's single top-level window.
#pragma once

#include <QMainWindow>
#include <QString>

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The logger data file named on the command line, opened as a document.
    void SetArg(const QString &arg);
    QString Arg() const { return m_arg; }

private:
    QString m_arg;
};
