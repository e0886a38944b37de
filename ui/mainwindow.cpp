// Main window: construction and lifetime.
#include "ui/mainwindow.h"

#include "app/version.h"
#include "ui_mainwindow.h"

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    setWindowTitle(Version::Title());
    resize(1000, 800);
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::SetArg(const QString &arg)
{
    m_arg = arg;
}
