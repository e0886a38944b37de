// A logger data file as File > Open reads it: its family from its own first
// bytes, then the family's loader; what an opened document goes through next
// (decoding, statistics, alarms, the tables, a save and a reopen). The same file
// is also loaded as a configuration template into a new document of its family.
// The first input byte chooses whether the file is opened for reassessment;
// the rest is the file.
// fuzz options: -max_len=70000
#include "kit/fuzzkit.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/loggerfamilies.h"
#include "loggers/loggerforms.h"
#include "views/tablebuilder.h"

#include "ui_mainwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>

namespace {

// The window's form, for the families whose document is shown through it.
Ui::MainWindow &Form()
{
    static QMainWindow *window = nullptr;
    static Ui::MainWindow form;
    if (!window) {
        window = new QMainWindow;
        form.setupUi(window);
    }
    return form;
}

void OpenImageDocument(const std::shared_ptr<CLoggerDriver> &driver, const QString &path)
{
    CMainApp &app = FuzzKit::App();
    loggerStruct record;
    if (!driver->LoadLogger(path, &record))
        return;
    CLoggerDriver::Attach(&record, driver);
    record.loggerType = driver->FamilyCode();
    record.documentPath = path;
    const int index = app.AddRecord(record);
    app.m_currentLogger = index;
    app.m_selectedLoggers = {index};
    LoggerForm::UpdateControls(driver.get(), &Form(), &app.m_loggers[index]);
    const CTableBuilder builder(&app);
    builder.Build(&app.m_selectedLoggers);
}

void OpenDataFile(const std::shared_ptr<CLoggerDriver> &driver, const QString &path, bool reassess)
{
    CMainApp &app = FuzzKit::App();
    if (!driver->LoadLoggerFile(path, reassess))
        return;
    loggerStruct record;
    CLoggerDriver::Attach(&record, driver);
    driver->CopyToLog(&record);
    record.loggerPath = path;
    record.loggerType = driver->HeaderFamilyByte();
    record.loadedFromFile = 1;
    const int index = app.AddRecord(record);
    app.m_currentLogger = index;
    app.m_selectedLoggers = {index};
    driver->FillData(&app.m_loggers[index], reassess);
    const CTableBuilder builder(&app);
    builder.Build(&app.m_selectedLoggers);
    builder.GraphStatistics(&app.m_selectedLoggers);
    const QString copy = FuzzKit::Scratch() + QStringLiteral("/saved/copy.vxl");
    QDir().mkpath(QFileInfo(copy).absolutePath());
    if (!driver->SaveLoggerFile(copy))
        return;
    std::shared_ptr<CLoggerDriver> again = CreateLoggerDriver(driver->FamilyCode(), &app);
    if (again && again->LoadLoggerFile(copy, reassess)) {
        loggerStruct reopened;
        CLoggerDriver::Attach(&reopened, again);
        again->CopyToLog(&reopened);
        again->FillData(&reopened, reassess);
    }
}

// Load Template: the file goes to a document of its family, here a new one.
void LoadAsTemplate(quint16 family, const QString &path)
{
    CMainApp &app = FuzzKit::App();
    const loggerFamilyRow *row = FindLoggerFamily(family);
    std::shared_ptr<CLoggerDriver> driver = CreateLoggerDriver(family, &app);
    if (!row || !driver || row->window.newDocuments.isEmpty())
        return;
    const char *model = row->window.newDocuments.first().model;
    if (!driver->PopulateNewLog(model ? QString::fromLatin1(model) : QString()))
        return;
    driver->ClearError();
    driver->LoadTemplate(path);
    if (!driver->ErrorText().isEmpty())
        return;
    loggerStruct record;
    CLoggerDriver::Attach(&record, driver);
    driver->CopyToLog(&record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzKit::Init();
    if (size < 1)
        return 0;
    const bool reassess = data[0] & 1;
    const QString path = FuzzKit::WriteInput(QStringLiteral("documents/input.vxl"), data + 1, size - 1);
    CFile sniff(&FuzzKit::App());
    const int code = sniff.CheckLoggerType(path);
    std::shared_ptr<CLoggerDriver> driver = CreateLoggerDriver(quint16(code), &FuzzKit::App());
    if (!driver)
        return 0;
    const loggerFamilyRow *family = FindLoggerFamily(driver->FamilyCode());
    if (family && family->window.imageInRecord) {
        OpenImageDocument(driver, path);
        return 0;
    }
    OpenDataFile(driver, path, reassess);
    LoadAsTemplate(driver->FamilyCode(), path);
    return 0;
}
