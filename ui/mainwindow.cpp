// Main window: construction and lifetime.
#include "ui/mainwindow.h"

#include "app/version.h"

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(Version::Title());
    resize(1000, 800);
}

MainWindow::~MainWindow() = default;

void MainWindow::SetArg(const QString &arg)
{
    m_arg = arg;
}
