// Main window: construction and lifetime.
#include "ui/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "loggers/common/configuredzone.h"
#include "loggers/loggerfamilies.h"
#include "platform/besidework.h"
#include "platform/clock.h"
#include "platform/formslots.h"
#include "platform/plaintext.h"
#include "platform/prompterwidgets.h"
#include "platform/settingsstore.h"
#include "service/appparts.h"
#include "service/production/cproduction.h"
#include "settings/csettings.h"
#include "shared/version.h"
#include "ui/cwebpage.h"
#include "ui/decimalkeys.h"
#include "ui/screenfit.h"
#include "ui/statusmessage.h"
#include "ui/statusprogress.h"
#include "ui/wheelguard.h"
#include "views/cplot.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

bool IsBlack(const QColor &color)
{
    return color.red() == 0 && color.green() == 0 && color.blue() == 0;
}

}  // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    CWebPage::AllowEngineAsRoot();
    WheelGuard::Install();
    DecimalKeys::Install();
    ScreenFit::Install();
    ui = new Ui::MainWindow;
    ui->setupUi(this);
    FormSlots::Connect(this);
    FitPagesToWindow();
    setAcceptDrops(true);
    ui->m_lineEditConfPassword->setReadOnly(false);
    InstallTextLimits();
    UpdateWindowTitle();
    ui->m_tabWidget->setCurrentWidget(ui->m_configure);
    ui->m_tabWidget->removeTab(ui->m_tabWidget->indexOf(ui->m_tabCalibration));
    TrimFormToEdition();

    m_progressHold = 0;
    m_progressBar = new StatusProgress(this);
    m_labelFailure = new QLabel(this);
    m_labelFailure->setObjectName(QStringLiteral("m_labelFailure"));
    m_labelFailure->setWordWrap(true);
    m_labelFailure->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_labelFailure->hide();
    statusBar()->addWidget(m_labelFailure, 1);
    // Labels show serials, descriptions, file names and reasons as written.
    PlainText::KeepLabelsPlain(this);
    statusBar()->addPermanentWidget(m_progressBar, 0);
    StatusMessage::Install(statusBar(), m_progressBar);
    m_progressBar->setRange(0, 100);
    m_progressBar->setAlignment(Qt::AlignCenter);
    ConnectBesideWork();

    WidgetPrompter::Install();
    AppParts::Install();
    m_mainApp = new CMainApp(this);
    // Automatic saving writes its data files beside the window.
    m_mainApp->m_runBeside = [this](std::function<void()> work, std::function<void()> done) {
        m_saves->Run(BesideTitle(ui->m_actionSave), [work](BesideWork::Reporter &) { work(); }, std::move(done));
    };
    // The settings as loaded: a file left aside leaves the defaults.
    const QString settingsRefusal = SettingsStore::Refusal();
    const QString settingsLoadNote = m_mainApp->m_file ? m_mainApp->m_file->LoadNote() : QString();
    // A save that does not reach the store stays on show: what was changed
    // since is lost at the next start.
    if (m_mainApp->m_file)
        connect(m_mainApp->m_file, &CFile::settingsNotSaved, this, [this](const QString &reason) {
            ShowFailure(tr("The settings could not be saved: %1").arg(reason));
        });
    m_passwordRequest.Bind(m_mainApp);
    ConnectTableBuild();
    UpdateWindowTitle();
    ui->m_tabWidget->setTabVisible(ui->m_tabWidget->indexOf(ui->m_tabInventory), false);
    ConnectDownloads();

    // The start and stop editors show and take the logger's wall-clock time,
    // in the zone its clock is set in (the form holds them as bare fields).
    ui->m_dateTimeEditConfStartTime->setDateTime(ConfiguredZone::WallNow(m_mainApp->m_settings.timeZone));
    ui->m_dateTimeEditConfStopTime->setDateTime(ConfiguredZone::WallNow(m_mainApp->m_settings.timeZone));
    m_graphMousePressed = false;
    m_annotationEditable = false;
    m_annotationCheckRequest = false;
    m_annotationCopyRequest = false;
    connect(ui->m_widgetGraph, SIGNAL(mousePress(QMouseEvent*)), this, SLOT(on_mousePressSignal(QMouseEvent*)));
    connect(ui->m_widgetGraph, SIGNAL(mouseRelease(QMouseEvent*)), this, SLOT(on_mouseRelease(QMouseEvent*)));
    connect(ui->m_widgetGraph, SIGNAL(beforeReplot()), this, SLOT(on_beforeReplot()));
    connect(ui->m_widgetGraph, SIGNAL(afterLayout()), this, SLOT(on_afterLayout()));
    connect(ui->m_widgetGraph, SIGNAL(mouseMove(QMouseEvent*)), this, SLOT(on_mouseMove(QMouseEvent*)));
    connect(ui->m_widgetGraph, SIGNAL(mouseWheel(QWheelEvent*)), this, SLOT(on_mouseWheel()));
    ui->m_widgetGraph->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->m_widgetGraph, SIGNAL(customContextMenuRequested(QPoint)), this, SLOT(on_contextMenuRequest(QPoint)));
    InstallGraphKeys();
    InstallPageKeys();

    settingStruct &settings = m_mainApp->m_settings;
    if (settings.modeTemplateEnable == 0)
        ui->m_tabWidget->removeTab(ui->m_tabWidget->indexOf(ui->m_tabTemplate));
    UpdateDeviceList();

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &MainWindow::Timer);
    m_timer->start(10);
    m_timer1s = new QTimer(this);
    connect(m_timer1s, &QTimer::timeout, this, &MainWindow::Timer1s);
    m_timer1s->start(1000);
    // A pending logout closes every open question: the user's own dialogs and
    // the boxes the program opened itself, also one a step of the request pump
    // waits for (a timer never fires again while its own slot runs; this one
    // opens nothing). Each is cancelled, nothing of it is applied, and the
    // pump logs out once they have unwound.
    auto *logoutWatch = new QTimer(this);
    connect(logoutWatch, &QTimer::timeout, this, [this]() {
        if (LogoutDue() && Prompter::IsAsking())
            Prompter::CloseAll();
    });
    logoutWatch->start(50);

    // First run, and settings whose graph colours were lost: the defaults of a
    // new installation, saved at once.
    if (settings.appVersion.isEmpty())
        RestoreDefaults();
    if (IsBlack(settings.curveColor) && IsBlack(settings.backgroundColor))
        RestoreDefaults();

    ApplyLanguageLayout();
    ui->m_treeWidgetLogger->resize(1000, ui->m_treeWidgetLogger->height());
    const QDate today = Clock::Now().date();
    ui->m_dateEditCalDate->setDate(today);
    ui->m_dateEditCalRepDate->setDate(today);
    ui->m_dateEditCalDue->setDate(today.addYears(1));
    ui->m_dateEditCalRepDue->setDate(today.addYears(1));

    m_updatingControls = true;
    ui->m_comboBoxProdDeviceType->clear();
    ui->m_comboBoxProdDeviceType->addItems(ProductionDeviceNames());
    for (QAction *action : {ui->m_actionHelpPexaRu, ui->m_actionHelpPexaRE, ui->m_actionHelpPexaRuTH,
                            ui->m_actionHelpPexaMu, ui->m_actionHelpPexaMuTH, ui->m_actionHelpPexaSu,
                            ui->m_actionHelpJCase11, ui->m_actionHelpJCase36})
        action->setVisible(false);
    m_updatingControls = false;
    m_profilesChanged = false;

    UpdateControls();
    UpdateTemplateButton(-1);

    ui->m_tabWidget->removeTab(ui->m_tabWidget->indexOf(ui->m_tabDebug));
    ui->m_actionDebug->setVisible(false);
    ui->m_tabWidgetCalibration->setCurrentWidget(ui->m_tabActive);
    for (QWidget *widget : {static_cast<QWidget *>(ui->m_labelDebugNbReset),
                            static_cast<QWidget *>(ui->m_lineEditDebugNbReset),
                            static_cast<QWidget *>(ui->m_checkBoxConfManualResetAlarms),
                            static_cast<QWidget *>(ui->m_pushButtonRefreshVXL)})
        widget->hide();
    m_updatingUserAdmin = false;

    if (settings.modeUAEnable == 0)
        ui->m_tabWidget->removeTab(ui->m_tabWidget->indexOf(ui->m_tabUserAdmin));
    UpdateUAList();
    UpdateUAControls();
    UserAdminLogin();
    ui->m_dateEditUserAdminDate->setDateTime(Clock::Now());

    SetUpHomePage();
    if (!settingsRefusal.isEmpty())
        ShowFailure(tr("The settings were not read; the program uses the default settings: %1").arg(settingsRefusal));
    else if (!settingsLoadNote.isEmpty())
        ShowFailure(settingsLoadNote);
    else {
        // The files automatic saving could not write in an earlier run that
        // no start has shown yet, the latest of them, until someone uses the
        // window; the next start shows only those added since.
        QByteArray shown;
        if (const QStringList notSaved = NotSavedList::NotShown(&shown); !notSaved.isEmpty()) {
            m_mainApp->SayUnattended(tr("Files automatic saving could not write, listed in %1:")
                                             .arg(QDir::toNativeSeparators(NotSavedList::Path()))
                                         + QLatin1Char('\n')
                                         + notSaved.mid(qMax(0, int(notSaved.size()) - 5)).join(QLatin1Char('\n')),
                                     true);
            NotSavedList::RememberShown(shown);
        }
    }
    PlaceInScreen();
}

MainWindow::~MainWindow()
{
    // An export under way is finished and its outcome said and audited while
    // the window is still whole: no half file is left behind.
    m_ending = true;
    if (m_beside)
        m_beside->Finish();
    if (m_saves)
        m_saves->Finish();
    if (m_mainApp && m_saves)
        SaveLeftLoggers();
    if (m_mainApp)
        m_mainApp->m_runBeside = nullptr;
    // A production run that wrote its logger gets its line before the program goes.
    if (m_mainApp && m_mainApp->m_production)
        m_mainApp->m_production->CloseForExit();
    // The application object's last save comes after the status bar is gone:
    // it is told in the debug log, not here.
    if (m_mainApp && m_mainApp->m_file)
        disconnect(m_mainApp->m_file, &CFile::settingsNotSaved, this, nullptr);
    // The graph builder has no parent; its items go with the widget.
    delete m_plot;
    m_plot = nullptr;
    if (ui) {
        // Each view is parted from its page before it goes, so that no page
        // outlives the view it renders into.
        const QList<QPair<QWebEngineView *, QLayout *>> views = {
            {ui->m_widgetWebInventory, ui->gridLayoutInventory}, {ui->m_widgetWebHome, ui->gridLayout_45}};
        for (const auto &view : views) {
            if (!view.first)
                continue;
            view.second->removeWidget(view.first);
            auto *blank = new QWebEnginePage(this);
            view.first->setPage(blank);
            delete blank;
            delete view.first;
        }
    }
    delete ui;
    ui = nullptr;
}

void MainWindow::SetArg(const QString &arg)
{
    m_arg = arg;
    m_argPending = !arg.isEmpty();
    TryOpenArg();
}

// Widgets and actions this edition does not offer.
void MainWindow::TrimFormToEdition()
{
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->m_checkBoxProdCreateStatementOfAccuracy, ui->m_labelDebugNameID1, ui->m_checkBoxProdSerialNumber,
             ui->m_lineEditProdSerial, ui->m_pushButtonProdGenerateSerial, ui->m_checkBoxProdBarcodeReader,
             ui->m_lineEditProdBarcodeSerial, ui->m_checkBoxProdCheckNbReset, ui->m_labelProdNbReset,
             ui->m_labelResetSup, ui->m_lineEditNbResetMax, ui->m_checkBoxProdReadSensor, ui->m_lineEditProdTempMin,
             ui->m_lineEditProdTempMax, ui->m_lineEditProdHumMin, ui->m_lineEditProdHumMax,
             ui->m_checkBoxProdCheckTime, ui->m_lineEditProdCheckTime, ui->m_checkBoxProdCalPos,
             ui->m_labelProdCalCol, ui->m_spinBoxProdCalCol, ui->m_labelProdCalRow, ui->m_spinBoxProdCalRow,
             ui->m_labelProdCalLevel, ui->m_spinBoxProdCalLevel, ui->m_checkBoxProdCheckHistory})
        widget->hide();
    // Nothing draws into the production tab's graph: shown empty, it would only
    // squeeze the options beside it.
    ui->m_widgetGraphProd->hide();
    ui->m_actionNew_uTote->setVisible(false);

    // Model names are not translated.
    for (const loggerFamilyRow &family : LoggerFamilies())
        for (const loggerNewDocument &entry : family.window.newDocuments)
            if (entry.text)
                if (auto *action = findChild<QAction *>(QLatin1String(entry.action)))
                    action->setText(QString::fromLatin1(entry.text));

    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->m_labelConfCurrentTrip, ui->m_lineEditConfCurrentTrip, ui->m_labelConfMaxTrip,
             ui->m_lineEditConfMaxTrip, ui->m_labelConfCalDate, ui->m_labelConfCalDue, ui->m_dateEditConfCalDate,
             ui->m_dateEditConfCalDue})
        widget->hide();
    for (QAction *action : {ui->m_actionGetCalibrationDates, ui->m_actionSetAllCalibrationAdjust,
                            ui->m_actionResetAllCalibrationAdjust, ui->m_actionSetAllFirstCalibration,
                            ui->m_actionResetAllFirstCalibration, ui->m_actionGetCalibrationFromCloud,
                            ui->m_actionOpenCalibrationFile, ui->m_actionHelpProductionTab,
                            ui->m_actionHelp_v4AduRiZ_RTD, ui->m_actionSetAllAsFound, ui->m_actionResetAllAsFound,
                            ui->m_actionSetAllAsLeft, ui->m_actionResetAllAsLeft, ui->m_actionRecoverMode})
        action->setVisible(false);

    for (QLabel *label : {ui->m_labelProgressBar, ui->m_labelConfStartStopArrow, ui->m_labelConfDurationMax,
                          ui->m_labelBatt})
        label->setFrameShape(QFrame::NoFrame);
    ui->m_labelBatt->setStyleSheet(QString());

    ui->m_comboBoxCalDateUpdate->clear();
    ui->m_comboBoxCalDateUpdate->addItem(tr("Today"));
    for (int day = 1; day <= 10; ++day)
        ui->m_comboBoxCalDateUpdate->addItem(tr("D-%1").arg(day));
}

// Start-condition controls: the Italian layout names its conditions in full.
void MainWindow::ApplyLanguageLayout()
{
    ui->m_comboBoxConfStartTemp->clear();
    if (m_mainApp->m_settings.language == 6) {
        ui->m_checkBoxConfStopTime->setMinimumWidth(128);
        ui->m_checkBoxConfStopDelay->setMinimumWidth(128);
        ui->m_comboBoxConfStartTemp->addItems({QStringLiteral(">=Maggiore Sup."), QStringLiteral("<=Minore Inf.")});
        ui->m_pushButtonConfMax->show();
        ui->m_pushButtonConfMaxUnder->hide();
        ui->m_comboBoxConfStartTemp->setMaximumWidth(96);
        ui->m_spinBoxConfStartTemp->setMaximumWidth(55);
        const QString red = QStringLiteral("color: rgb(200, 0, 0);");
        const QString green = QStringLiteral("color: rgb(0, 140, 0);");
        const QString blue = QStringLiteral("color: rgb(0, 0, 200);");
        for (QWidget *widget : std::initializer_list<QWidget *>{ui->m_checkBoxConfStartTime,
                                                                ui->m_dateTimeEditConfStartTime,
                                                                ui->m_dateTimeEditConfStopTime,
                                                                ui->m_checkBoxConfStopTime})
            widget->setStyleSheet(red);
        for (QWidget *widget : std::initializer_list<QWidget *>{ui->m_checkBoxConfStartDelay,
                                                                ui->m_dateTimeEditConfStartDelay,
                                                                ui->m_dateTimeEditConfStopDelay,
                                                                ui->m_checkBoxConfStopDelay})
            widget->setStyleSheet(green);
        for (QWidget *widget : std::initializer_list<QWidget *>{ui->m_checkBoxConfStartTemp,
                                                                ui->m_comboBoxConfStartTemp,
                                                                ui->m_spinBoxConfStartTemp,
                                                                ui->m_checkBoxConfStartTempDelay,
                                                                ui->m_dateTimeEditConfStartTempDelay})
            widget->setStyleSheet(blue);
        // The conditions named in full are wider than the 96 px that hold the
        // signs alone: the box takes the width its longest item needs.
        QComboBox *startTemp = ui->m_comboBoxConfStartTemp;
        int longest = 0;
        for (int i = 0; i < startTemp->count(); ++i)
            longest = qMax(longest, startTemp->fontMetrics().horizontalAdvance(startTemp->itemText(i)));
        QStyleOptionComboBox option;
        option.initFrom(startTemp);
        option.frame = startTemp->hasFrame();
        const int needed = startTemp->style()
                               ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                  QSize(longest, startTemp->fontMetrics().height()), startTemp)
                               .width();
        startTemp->setMinimumWidth(qMax(startTemp->minimumWidth(), needed));
        startTemp->setMaximumWidth(qMax(96, needed));
    } else {
        ui->m_comboBoxConfStartTemp->addItems({QStringLiteral(">="), QStringLiteral("<=")});
        ui->m_pushButtonConfMax->hide();
        ui->m_pushButtonConfMaxUnder->show();
        ui->m_comboBoxConfStartTemp->setMaximumWidth(96);
        ui->m_spinBoxConfStartTemp->setMaximumWidth(75);
    }
    resize(width(), 900);
}

// The preferences dialog's defaults, applied without showing it, then saved.
void MainWindow::RestoreDefaults()
{
    auto *dialog = new CSettings(this, &m_mainApp->m_settings, nullptr);
    dialog->SetAllDefault();
    SaveSettings();
    dialog->close();
    delete dialog;
}

bool MainWindow::SaveSettings()
{
    return m_mainApp && m_mainApp->m_file && m_mainApp->m_file->SaveSetting(&m_mainApp->m_settings);
}
