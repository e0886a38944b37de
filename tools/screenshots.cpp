// Saves pictures of the main window for a person to look at, at the window's
// opening size of 1000 x 800:
//  - every page, and every inner page of the alarm and calibration tabs, with
//    the logger dock shown and hidden ("<n>-<page>.png", "<n>-<page>-nodock.png");
//  - every menu of the menu bar opened ("menu-<name>.png") and every dialog,
//    each page of its tabs ("dialog-<name>.png", "dialog-<name>-<page>.png");
//  - the configuration page after New q4Mu (humidity) and after New q4LcdMu
//    ("m_actionNew_q4MuH.png", "m_actionNew_q4LcdMu.png");
//  - a plugged q4LcdMuH and a plugged q4MuH logger on fake volumes: the
//    configuration page, after Configure, after Configure once unplugged
//    ("q4LcdMuH-plugged.png", "q4LcdMuH-configured.png",
//    "q4LcdMuH-unplugged.png", the same for "q4MuH"), and the Save PDF report
//    of the readings, written before the configure erases them;
//  - three q4LcdMu data files opened and selected together in the logger tree,
//    and the Save PDF report over the three with its CSV twin
//    ("several-q4LcdMu.png", "q4LcdMuH_<stamp>.pdf" and ".csv");
//  - a q4MuH data file opened and saved as its full PDF report with data
//    pages ("4M123456_<stamp>.pdf");
//  - a q4Lcd, a q4Mu and a q4LcdMu logger plugged on fake volumes and their
//    certificates written by the debug page's buttons ("QualityReport_<serial>.pdf",
//    "VexloVirusHeatTreatProtocolReport_<serial>.pdf",
//    "VexloStatementOfAccuracy_<serial>.pdf");
//  - a plugged q4LcdMu whose certificate dates come from a certificate service
//    on this computer, before and after "Update Calibration Dates" configured
//    it, and once read back from its volume ("caldates-received.png",
//    "caldates-updated.png", "caldates-readback.png", 1500 wide);
//  - the production bench: the tab set up and enabled, a logger plugged and run
//    to "Done...", the next one ending "ERROR..." ("production-enabled.png",
//    "production-done.png", "production-error.png"; the run's files under
//    "production/2026/Batch1");
//  - the firmware dialog of a plugged q4Lcd opened from the Logger menu, with
//    an image chosen and after "Upgrade done..." ("firmware-chosen.png",
//    "firmware-done.png").
//
//   screenshots <folder> [production|firmware]
//
// With a scene name only that scene runs.
//
// VEXLO_LANGUAGE names the interface language: a catalogue's suffix ("de",
// "pl", "jp", ...) or a language index as the settings store holds it.
// It runs as the window tests do (tests/kit): in a home folder of its own, so
// the user's settings are never read or written, offscreen unless
// QT_QPA_PLATFORM names a platform, without logger volumes or the maker's server,
// and with every message box answered unseen (their texts are printed).
#include "kit/testmain.h"
#include "window/windowfixture.h"
#include "window/dialogscenes.h"
#include "app/startup.h"
#include <QMenuBar>
#include <QTranslator>

#include "appobj/localhttpserver.h"
#include "loggers/q4lcdconfigurebench.h"
#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4muimage.h"
#include "app/cdownloader.h"
#include "loggers/common/firmwareimages.h"
#include "service/firmware/cfirmware.h"
#include "service/production/cproduction.h"
#include "platform/clock.h"
#include "shared/serverrequests.h"

#include "ui/cwebpage.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QPushButton>
#include <QScrollArea>
#include <QThread>
#include <QTimeZone>

#include <functional>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QStatusBar>
#include <QTreeWidget>

#include <climits>
#include <cstdio>

namespace {

// A window whose timers wait, after the requests its construction made.
std::unique_ptr<MainWindow> ShownWindow()
{
    std::unique_ptr<MainWindow> window = WindowFixture::MakeWindow();
    window->resize(1000, 800);
    window->show();
    QMetaObject::invokeMethod(window.get(), "Timer", Qt::DirectConnection);
    return window;
}

bool Save(QWidget *widget, const QString &path)
{
    QCoreApplication::processEvents();
    const bool saved = widget->grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "NOT SAVED", qPrintable(path));
    return saved;
}

// The menus of the menu bar and their submenus, each opened below the bar.
bool Menus(MainWindow *window, const QString &folder, const QList<QAction *> &actions)
{
    bool ok = true;
    for (QAction *action : actions) {
        QMenu *menu = action->menu();
        if (!menu)
            continue;
        menu->popup(window->mapToGlobal(QPoint(0, window->menuBar()->height())));
        ok = QTest::qWaitForWindowExposed(menu) && Save(menu, QStringLiteral("%1/menu-%2.png").arg(folder, menu->objectName())) && ok;
        ok = Menus(window, folder, menu->actions()) && ok;
        menu->hide();
    }
    return ok;
}

bool MenusAndDialogs(const QString &folder)
{
    std::unique_ptr<MainWindow> window = ShownWindow();
    bool ok = Menus(window.get(), folder, window->menuBar()->actions());
    for (const QString &name : DialogScenes::Names()) {
        const std::unique_ptr<DialogScenes::Scene> scene = DialogScenes::Make(name, window.get());
        QDialog *dialog = scene->dialog.get();
        dialog->show();
        ok = QTest::qWaitForWindowExposed(dialog) && ok;
        const QString picture = folder + QStringLiteral("/dialog-") + QString(name).replace(QLatin1Char(' '), QLatin1Char('-'));
        ok = Save(dialog, picture + QStringLiteral(".png")) && ok;
        const auto tabWidgets = dialog->findChildren<QTabWidget *>();
        for (QTabWidget *tabs : tabWidgets) {
            for (int i = 0; i < tabs->count(); ++i) {
                DialogScenes::ShowTabPage(tabs, i);
                if (tabs->isVisibleTo(dialog))
                    ok = Save(dialog, picture + QLatin1Char('-') + tabs->widget(i)->objectName() + QStringLiteral(".png")) && ok;
            }
        }
        dialog->hide();
    }
    return ok;
}

bool Pages(const QString &folder)
{
    bool ok = true;
    for (bool dock : {true, false}) {
        std::unique_ptr<MainWindow> window = ShownWindow();
        window->ui->m_dockWidgetFile->setVisible(dock);
        const QString suffix = dock ? QString() : QStringLiteral("-nodock");
        QTabWidget *tabs = window->ui->m_tabWidget;
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            const QString page = QStringLiteral("%1-%2").arg(i).arg(tabs->widget(i)->objectName());
            ok = Save(window.get(), QStringLiteral("%1/%2%3.png").arg(folder, page, suffix)) && ok;
            for (QTabWidget *inner : {window->ui->m_tabWidgetAlarm, window->ui->m_tabWidgetCalibration}) {
                if (!tabs->widget(i)->isAncestorOf(inner))
                    continue;
                const int current = inner->currentIndex();
                for (int k = 0; k < inner->count(); ++k) {
                    if (k == current)
                        continue;
                    inner->setCurrentIndex(k);
                    const QString name = page + QLatin1Char('-') + inner->widget(k)->objectName();
                    ok = Save(window.get(), QStringLiteral("%1/%2%3.png").arg(folder, name, suffix)) && ok;
                }
                inner->setCurrentIndex(current);
            }
        }
    }
    // The menus and the dialogs over the window.
    return MenusAndDialogs(folder) && ok;
}

// The language index that VEXLO_LANGUAGE names; -1 when it names none.
int LanguageIndex(const QString &named)
{
    bool number = false;
    const int index = named.toInt(&number);
    if (number)
        return index;
    for (int i = 0; i <= 11; ++i) {
        if (LanguageResource(i).endsWith(QStringLiteral("_%1.qm").arg(named)))
            return i;
    }
    return -1;
}

bool NewDocuments(const QString &folder)
{
    bool ok = true;
    std::unique_ptr<MainWindow> window = ShownWindow();
    for (const char *name : {"m_actionNew_q4MuH", "m_actionNew_q4LcdMu"}) {
        auto *action = window->findChild<QAction *>(QString::fromLatin1(name));
        if (!action) {
            std::fprintf(stderr, "no action %s\n", name);
            ok = false;
            continue;
        }
        action->trigger();
        QMetaObject::invokeMethod(window.get(), "Timer", Qt::DirectConnection);
        window->ui->m_tabWidget->setCurrentWidget(window->ui->m_configure);
        ok = Save(window.get(), folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")) && ok;
    }
    return ok;
}

// A plugged logger named name, its memory file on a fake volume of the given
// label: shown, configured, configured again once unplugged, and saved as a
// PDF report ("<name>-plugged.png", "<name>-configured.png",
// "<name>-unplugged.png").
// Detects the one plugged logger and shows it on the configuration page, ready
// to configure without the template question; false when it was not found.
bool DetectOnConfigurePage(MainWindow *window, const QString &name)
{
    CMainApp *app = window->m_mainApp;
    QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
    if (app->m_loggers.size() != 1) {
        std::fprintf(stderr, "the plugged %s was not found\n", qPrintable(name));
        return false;
    }
    app->m_currentLogger = 0;
    window->UpdateControls();
    window->ui->m_tabWidget->setCurrentWidget(window->ui->m_configure);
    window->ui->m_checkBoxTemplateNoPrompt->setChecked(true);
    return true;
}

bool Plugged(const QString &folder, const QString &name, const QString &label, const QString &memoryFile,
             const QByteArray &image)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    Clock::SetNow(now);
    FakeVolumes volumes;
    const FakeVolume volume = volumes.Plug(label);
    volume.Write(memoryFile, image);
    volume.Write(QStringLiteral("CMD.TXT"), QByteArray());
    ConfigureBench::FakeLogger logger(&volume, now);

    std::unique_ptr<MainWindow> window = ShownWindow();
    CMainApp *app = window->m_mainApp;
    app->m_settings.timeZone = QStringLiteral("Europe/Berlin");
    if (!DetectOnConfigurePage(window.get(), name)) {
        Clock::Reset();
        return false;
    }
    const QString pictures = folder + QLatin1Char('/') + name;
    bool ok = Save(window.get(), pictures + QStringLiteral("-plugged.png"));
    app->m_settings.HomePath = folder;
    app->m_settings.subFolder = 0;
    app->m_settings.pdfstatus = 0x01;
    if (app->m_selectedLoggers.isEmpty())
        app->m_selectedLoggers << 0;
    window->ui->m_actionSavePdfFile->trigger();
    std::printf("save PDF: %s\n", qPrintable(window->statusBar()->currentMessage()));

    window->ConfigureLogger(false);
    std::printf("configure: %s\n", qPrintable(window->m_progressBar->format()));
    ok = Save(window.get(), pictures + QStringLiteral("-configured.png")) && ok;

    volume.Unplug();
    window->ConfigureLogger(false);
    std::printf("configure unplugged: %s\n", qPrintable(window->m_progressBar->format()));
    ok = Save(window.get(), pictures + QStringLiteral("-unplugged.png")) && ok;
    Clock::Reset();
    return ok;
}

// A temperature and humidity q4LcdMu with 300 readings of each, plugged.
bool PluggedQ4LcdMuH(const QString &folder)
{
    QList<quint16> words;
    for (int i = 0; i < 300; ++i)
        words << quint16(2000 + (i * 7) % 500) << quint16(4500 + (i * 11) % 900);
    return Plugged(folder, QStringLiteral("q4LcdMuH"), QStringLiteral("q4LcdMu"), QStringLiteral("XJ9A1234.VXL"),
                   Q4LcdMuImage::HumidityHeader(words));
}

// A temperature-humidity q4MuH image of the reading pairs with the extremes
// and averages a logger keeps in its channel blocks (its report graph's scale).
QByteArray Q4MuKeepingStatistics(const QList<quint16> &pairs)
{
    int low[2] = {INT_MAX, INT_MAX}, high[2] = {INT_MIN, INT_MIN};
    qint64 sum[2] = {0, 0};
    for (int i = 0; i < pairs.size(); ++i) {
        const int c = i % 2;
        const int value = pairs.at(i) & 0x3FFF;
        low[c] = qMin(low[c], value);
        high[c] = qMax(high[c], value);
        sum[c] += value;
    }
    Bytes image = Q4MuImage::Header(pairs, Q4MuImage::TwoChannels, "q4MuH");
    for (int c = 0; c < 2 && !pairs.isEmpty(); ++c) {
        const int block = c == 0 ? 68 : 148;
        const qint64 count = (pairs.size() + 1 - c) / 2;
        image.I16LE(block + 10, qint16(low[c])).I16LE(block + 12, qint16(sum[c] / count)).I16LE(block + 14, qint16(high[c]));
    }
    return image;
}

// A temperature and humidity q4Mu with 300 readings of each, plugged.
bool PluggedQ4MuH(const QString &folder)
{
    QList<quint16> words;
    for (int i = 0; i < 300; ++i)
        words << quint16(0x0834 + (i * 7) % 500) << quint16(0x1194 + (i * 11) % 900);
    return Plugged(folder, QStringLiteral("q4MuH"), QStringLiteral("q4Mu"), QStringLiteral("LOG00001.VXL"),
                   Q4MuKeepingStatistics(words));
}

// Three temperature-humidity loggers of a mapping study, started a few minutes
// apart, opened from their data files, selected together and saved as one report.
bool SeveralQ4LcdMu(const QString &folder)
{
    std::unique_ptr<MainWindow> window = ShownWindow();
    CMainApp *app = window->m_mainApp;
    const struct {
        const char *serial;
        int minutesLater;
        int warmer;  // hundredths of a degree above the others
    } loggers[] = {{"XJ9A0001", 0, 0}, {"XJ9A0002", 7, 150}, {"XJ9A0003", 15, -120}};
    for (const auto &l : loggers) {
        QList<quint16> words;
        for (int i = 0; i < 240; ++i)
            words << quint16(2000 + l.warmer + (i * 13) % 400) << quint16(4500 + (i * 17) % 900);
        Bytes image = Q4LcdMuImage::HumidityHeader(words);
        image.Text(181, l.serial, 10);
        image.Raw(48, Q4LcdMuImage::ClockBytes(Q4LcdMuImage::Start().addSecs(60 * l.minutesLater)));
        Cq4LcdMu driver(nullptr);
        Q4LcdMuImage::Load(&driver, image);
        const QString path = folder + QLatin1Char('/') + QLatin1String(l.serial) + QStringLiteral(".vxl");
        if (!driver.SaveLoggerFile(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
        window->LoadFile({path});
        QMetaObject::invokeMethod(window.get(), "Timer", Qt::DirectConnection);
    }
    QTreeWidget *tree = window->ui->m_treeWidgetLogger;
    tree->clearSelection();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        tree->topLevelItem(i)->setSelected(true);
    window->ui->m_tabWidget->setCurrentWidget(window->ui->m_graph);
    bool ok = Save(window.get(), folder + QStringLiteral("/several-q4LcdMu.png"));
    app->m_settings.HomePath = folder;
    app->m_settings.subFolder = 0;
    // Data pages, mean kinetic temperature and legend.
    app->m_settings.pdfstatus = 0x01 | 0x04 | 0x10;
    window->ui->m_actionSavePdfFile->trigger();
    std::printf("save PDF of %lld loggers: %s\n", static_cast<long long>(app->m_selectedLoggers.size()),
                qPrintable(window->statusBar()->currentMessage()));
    ok = window->statusBar()->currentMessage().startsWith(QStringLiteral("Saved:")) && ok;
    return ok;
}

// A temperature-humidity q4Mu of 277 readings of each, opened from its data
// file and saved as its full report.
bool SavedQ4MuH(const QString &folder)
{
    std::unique_ptr<MainWindow> window = ShownWindow();
    CMainApp *app = window->m_mainApp;
    QList<quint16> words;
    for (int i = 0; i < 277; ++i)
        words << quint16(0x0834 + (i * 11) % 600) << quint16(0x1194 + (i * 23) % 1500);
    Cq4Mu driver(nullptr);
    Q4MuImage::Load(&driver, Q4MuKeepingStatistics(words));
    const QString path = folder + QStringLiteral("/4M123456.vxl");
    if (!driver.SaveLoggerFile(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    window->LoadFile({path});
    QMetaObject::invokeMethod(window.get(), "Timer", Qt::DirectConnection);
    app->m_settings.HomePath = folder;
    app->m_settings.subFolder = 0;
    app->m_settings.pdfstatus = 0x01;
    window->ui->m_actionSavePdfFile->trigger();
    std::printf("save PDF of a q4MuH: %s\n", qPrintable(window->statusBar()->currentMessage()));
    return window->statusBar()->currentMessage().startsWith(QStringLiteral("Saved:"));
}

// A q4Lcd, a q4Mu and a q4LcdMu logger plugged on fake volumes and read by
// the tick; the debug page's buttons write their quality and heat-treatment
// reports and a statement of accuracy of each into the folder.
bool Certificates(const QString &folder)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    Clock::SetNow(now);
    QList<quint16> words, pairs;
    for (int i = 0; i < 200; ++i) {
        words << quint16(2000 + (i * 7) % 500);
        pairs << quint16(2000 + (i * 7) % 500) << quint16(4500 + (i * 11) % 900);
    }
    FakeVolumes volumes;
    const struct {
        const char *label;
        const char *file;
        QByteArray image;
    } loggers[] = {{"q4Lcd", "LOG00001.VXL", Q4LcdImage::Header(words)},
                   {"q4Mu", "LOG00001.VXL", Q4MuKeepingStatistics(pairs)},
                   {"q4LcdMu", "XJ9A1234.VXL", Q4LcdMuImage::HumidityHeader(pairs)}};
    std::unique_ptr<MainWindow> window = ShownWindow();
    CMainApp *app = window->m_mainApp;
    app->m_settings.HomePath = folder;
    app->m_settings.subFolder = 0;
    for (const auto &l : loggers) {
        const FakeVolume volume = volumes.Plug(QString::fromLatin1(l.label));
        volume.Write(QString::fromLatin1(l.file), l.image);
        volume.Write(QStringLiteral("CMD.TXT"), QByteArray());
        QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
    }
    std::printf("certificates of %lld loggers\n", static_cast<long long>(app->m_loggers.size()));
    bool ok = app->m_loggers.size() == 3;
    app->m_currentLogger = 0;
    window->ui->m_lineEditDebugStatementBatchName->setText(QStringLiteral("q4LcdMuH"));
    window->ui->m_dateEditDebugStatementBatchDate->setDate(now.date());
    window->ui->m_pushButtonDebugCreateQualityReport->click();
    window->ui->m_pushButtonDebugCreateHeatReport->click();
    window->ui->m_pushButtonDebugCreateStatementFromVxl->click();
    for (const auto &l : app->m_loggers)
        for (const QString &prefix : {QStringLiteral("QualityReport_"), QStringLiteral("VexloVirusHeatTreatProtocolReport_"),
                                      QStringLiteral("VexloStatementOfAccuracy_")}) {
            const QString path = folder + QLatin1Char('/') + prefix + l.serialNumber + QStringLiteral(".pdf");
            const bool written = QFile::exists(path);
            std::printf("%s %s\n", written ? "written" : "NOT WRITTEN", qPrintable(path));
            ok = written && ok;
        }
    Clock::Reset();
    return ok;
}

// Runs events until done() holds or ms have passed.
bool WaitFor(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done() && elapsed.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return done();
}

void PrintDates(MainWindow *window, const char *when)
{
    // The configuration page, wide enough for its certificate dates.
    window->resize(1500, 800);
    window->ui->m_tabWidget->setCurrentWidget(window->ui->m_configure);
    for (QWidget *up = window->ui->m_dateEditConfCalDate->parentWidget(); up; up = up->parentWidget())
        if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
            scroll->ensureWidgetVisible(window->ui->m_dateEditConfCalDate, 50, 200);
            break;
        }
    std::printf("%s: calibration %s, due %s; %s\n", when,
                qPrintable(window->ui->m_dateEditConfCalDate->date().toString(Qt::ISODate)),
                qPrintable(window->ui->m_dateEditConfCalDue->date().toString(Qt::ISODate)),
                qPrintable(window->statusBar()->currentMessage()));
}

// A plugged q4LcdMu and the certificate service: its dates, their update by
// three days and the configure that follows, and the header read back.
bool CalibrationDates(const QString &folder)
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    LocalHttpServer server;
    qputenv("VEXLO_SERVER", server.Base().toLatin1());
    const QDateTime now(QDate(2025, 3, 10), QTime(12, 0, 0), QTimeZone("Europe/Berlin"));
    Clock::SetNow(now);
    QList<quint16> pairs;
    for (int i = 0; i < 200; ++i)
        pairs << quint16(2000 + (i * 7) % 500) << quint16(4500 + (i * 11) % 900);
    FakeVolumes volumes;
    const FakeVolume volume = volumes.Plug(QStringLiteral("q4LcdMu"));
    volume.Write(QStringLiteral("XJ9A1234.VXL"), Q4LcdMuImage::HumidityHeader(pairs));
    volume.Write(QStringLiteral("CMD.TXT"), QByteArray());
    ConfigureBench::FakeLogger logger(&volume, now);

    std::unique_ptr<MainWindow> window = ShownWindow();
    CMainApp *app = window->m_mainApp;
    app->m_settings.timeZone = QStringLiteral("Europe/Berlin");
    app->m_settings.modeCalDateUpdateEnable = 1;
    app->m_settings.flagAutoUpgradeDisable = false;
    app->m_serverPage->SetTimeoutMs(2000);
    if (!DetectOnConfigurePage(window.get(), QStringLiteral("q4LcdMu"))) {
        Clock::Reset();
        return false;
    }

    server.Set(QStringLiteral("/update.php"), QByteArray("Desc=Freezer 3 %&% CalDate=05-03-2024 %&% CalDue=05-03-2025"));
    window->ui->m_actionGetCalibrationDates->trigger();
    bool ok = WaitFor([app]() { return !(app->m_serverRequests & ServerRequest::CertQueryPending); });
    PrintDates(window.get(), "received");
    ok = Save(window.get(), folder + QStringLiteral("/caldates-received.png")) && ok;

    // The service answers with the renewed dates from now on.
    server.Set(QStringLiteral("/update.php"), QByteArray("Desc=Freezer 3 %&% CalDate=07-03-2025 %&% CalDue=07-03-2026"));
    window->ui->m_comboBoxCalDateUpdate->setCurrentIndex(3);
    window->ui->m_pushButtonCalDateUpdate->click();
    ok = WaitFor([app]() {
             return !(app->m_serverRequests & (ServerRequest::CertQueryPending | ServerRequest::CertUpdatePending));
         }) && ok;
    for (int tick = 0; tick < 3; ++tick) {
        QMetaObject::invokeMethod(window.get(), "Timer1s", Qt::DirectConnection);
        WaitFor([app]() { return !(app->m_serverRequests & ServerRequest::CertQueryPending); });
    }
    ok = WaitFor([&window]() { return !window->m_calDatesAuto; }) && ok;
    std::printf("configure: %s; %lld requests to the service\n", qPrintable(window->m_progressBar->format()),
                static_cast<long long>(server.targets.size()));
    PrintDates(window.get(), "updated");
    ok = Save(window.get(), folder + QStringLiteral("/caldates-updated.png")) && ok;

    // The logger as its volume now holds it: the list forgets it, and the
    // next detection reads it anew.
    app->m_loggers.clear();
    app->m_currentLogger = -1;
    window->UpdateControls();
    window->ui->m_dateEditConfCalDate->setDate(QDate(2000, 1, 1));
    window->ui->m_dateEditConfCalDue->setDate(QDate(2000, 1, 1));
    QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
    ok = app->m_loggers.size() == 1 && ok;
    app->m_currentLogger = 0;
    window->UpdateControls();
    PrintDates(window.get(), "read back");
    ok = Save(window.get(), folder + QStringLiteral("/caldates-readback.png")) && ok;
    Clock::Reset();
    return ok;
}


// The window's and the application's timers run as in the program.
void RunTimers(MainWindow *window)
{
    window->m_timer->start();
    window->m_timer1s->start();
    window->m_mainApp->m_timer->start();
    window->m_mainApp->m_timer1Sec->start();
}

// The firmware dialog of a plugged q4Lcd, opened from the Logger menu as a user
// does: an image chosen ("firmware-chosen.png") and the update run to its end
// ("firmware-done.png"). The logger plays its part: it restarts once its image
// is written and comes back running it.
bool FirmwareUpdate(const QString &folder)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    Clock::SetNow(now);
    // An image of the q4Lcd's newer kind, firmware 5.08B, its check sums stored.
    // Its code starts at the first summed byte: erased flash alone is refused.
    const FirmwareImages::imageKind *kind = FirmwareImages::KindFor(LoggerType::q4Lcd, 5);
    QByteArray firmware(kind->size, char(0xFF));
    const int codeStart = kind->sums.constFirst().from;
    for (int i = 0; i < 64; ++i)
        firmware[codeStart + i] = char(i * 37 + 11);
    firmware[kind->majorAt] = 5;
    firmware[kind->minorAt] = 8;
    firmware[kind->revisionAt] = 'B';
    FirmwareImages::StoreCheckSums(*kind, &firmware);
    const QString imagePath = folder + QStringLiteral("/q4Lcd_5_08B.vxf");
    QFile imageFile(imagePath);
    if (!imageFile.open(QIODevice::WriteOnly) || imageFile.write(firmware) != firmware.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(imagePath));
        return false;
    }
    imageFile.close();

    QList<quint16> words;
    for (int i = 0; i < 200; ++i)
        words << quint16(2000 + (i * 7) % 500);
    const auto header = [&words](int minor, char revision) {
        Bytes image = Q4LcdImage::Header(words);
        image.U8(q4LcdHeader::fwMajor, 5).U8(q4LcdHeader::fwMinor, quint8(minor)).U8(q4LcdHeader::fwRevision, revision);
        image.Raw(181, QByteArray("XQ8A0001").leftJustified(17, '\0', true));
        return QByteArray(image);
    };
    FakeVolumes volumes;
    const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
    volume.Write(QStringLiteral("LOG00001.VXL"), header(3, 'A'));
    volume.Write(QStringLiteral("CMD.TXT"), QByteArray());
    ConfigureBench::FakeLogger logger(&volume, now);

    std::unique_ptr<MainWindow> window = ShownWindow();
    CMainApp *app = window->m_mainApp;
    app->m_settings.timeZone = QStringLiteral("Europe/Berlin");
    app->m_settings.HomePath = folder;
    app->m_settings.subFolder = 0;
    if (!DetectOnConfigurePage(window.get(), QStringLiteral("q4Lcd"))) {
        Clock::Reset();
        return false;
    }
    RunTimers(window.get());
    bool ok = true;
    TestKit::Prompts().AnswerFile(imagePath);
    TestKit::Prompts().AnswerDialog<CFirmware>([&](CFirmware *dialog) {
        dialog->show();
        dialog->findChild<QPushButton *>(QStringLiteral("m_pushButtonFirmwareFile"))->click();
        ok = Save(dialog, folder + QStringLiteral("/firmware-chosen.png")) && ok;
        QLabel *info = dialog->findChild<QLabel *>(QStringLiteral("m_labelInfo"));
        dialog->findChild<QPushButton *>(QStringLiteral("m_pushButtonUpgrade"))->click();
        // Told to take its image, which is then written: the logger restarts
        // into its new firmware.
        ok = WaitFor([&logger]() { return logger.commands.contains(QByteArrayLiteral(".FD\r\n")); }, 20000) && ok;
        std::printf("firmware upload: %s\n", qPrintable(info->text()));
        volume.Unplug();
        const QString rebooting = QCoreApplication::translate("CFirmware", "Wait for Logger to reboot...");
        ok = WaitFor([info, rebooting]() { return info->text() == rebooting; }) && ok;
        const FakeVolume back = volumes.Plug(volume.Label());
        back.Write(QStringLiteral("LOG00001.VXL"), header(8, 'B'));
        back.Write(QStringLiteral("CMD.TXT"), QByteArray());
        const QString done = QCoreApplication::translate("CFirmware", "Upgrade done...");
        const QString failed = QCoreApplication::translate("CFirmware", "Upgrade failed: ");
        ok = WaitFor([info, done, failed]() { return info->text() == done || info->text().startsWith(failed); }, 30000) &&
             ok;
        std::printf("firmware update: %s\n", qPrintable(info->text()));
        ok = info->text() == done && ok;
        ok = Save(dialog, folder + QStringLiteral("/firmware-done.png")) && ok;
        return int(QDialog::Accepted);
    });
    window->ui->m_actionFirmware->trigger();
    Clock::Reset();
    return ok;
}

// Production on, fake loggers in turn, as an operator runs the bench: the tab
// set up with "Enable" ticked ("production-enabled.png"), a logger plugged and
// its run to the green "Done..." ("production-done.png", its files in the
// production folder), the next logger with too few readings ending red
// "ERROR..." ("production-error.png").
bool ProductionRun(const QString &folder)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    Clock::SetNow(now);
    FakeVolumes volumes;
    std::unique_ptr<MainWindow> window = ShownWindow();
    CMainApp *app = window->m_mainApp;
    Ui::MainWindow *ui = window->ui;
    app->m_settings.timeZone = QStringLiteral("Europe/Berlin");
    // The detection tick is run by hand: a run clears its per-run options when
    // it starts, and the operator ticks them again right then.
    RunTimers(window.get());
    app->m_timer1Sec->stop();
    const QString production = folder + QStringLiteral("/production/2026/Batch1");
    if (!QDir().mkpath(production)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(production));
        return false;
    }
    ui->m_tabWidget->setCurrentWidget(ui->m_tabProduction);
    const auto type = [](QLineEdit *field, const QString &text) {
        field->setText(text);
        emit field->editingFinished();
    };
    type(ui->m_lineEditProdPath, production);
    ui->m_comboBoxProdDeviceType->setCurrentIndex(ui->m_comboBoxProdDeviceType->findText(QStringLiteral("d4UveRo")));
    type(ui->m_lineEditProdNbRecMin, QStringLiteral("100"));
    ui->m_checkBoxProdStressTestEnable->click();
    // The options that hold for one run, ticked again for each logger.
    const auto tickPerRun = [ui]() {
        for (QCheckBox *box : {ui->m_checkBoxProdSaveVxl, ui->m_checkBoxProdSaveTxt, ui->m_checkBoxProdSaveCsv,
                               ui->m_checkBoxProdSavePdf, ui->m_checkBoxProdSaveLoggerPdf, ui->m_checkBoxProdSaveJpg,
                               ui->m_checkBoxProdCheckNbRecMin})
            if (!box->isChecked())
                box->click();
    };
    tickPerRun();
    bool ok = Save(window.get(), folder + QStringLiteral("/production-enabled.png"));

    const struct {
        const char *label;
        const char *serial;
        int readings;
        const char *result;
        const char *picture;
    } loggers[] = {{"q4Lcd", "XQ8A0001", 240, "Done...", "production-done.png"},
                   {"q4Lcd", "XQ8A0002", 60, "ERROR...", "production-error.png"}};
    for (const auto &l : loggers) {
        QList<quint16> words;
        for (int i = 0; i < l.readings; ++i)
            words << quint16(2000 + (i * 7) % 300);
        Bytes image = Q4LcdImage::Header(words);
        image.Raw(181, QByteArray(l.serial).leftJustified(17, '\0', true));
        const FakeVolume volume = volumes.Plug(QString::fromLatin1(l.label));
        volume.Write(QStringLiteral("LOG00001.VXL"), image);
        volume.Write(QStringLiteral("LOG00001.PDF"), QByteArray("%PDF-1.4 the logger's own report\n%%EOF\n"));
        volume.Write(QStringLiteral("CMD.TXT"), QByteArray());
        ConfigureBench::FakeLogger logger(&volume, now);
        // The detection tick finds it and starts the run; the operator ticks
        // the run's options again before the run reaches them.
        QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
        const bool started = app->m_production->Step() != 0;
        // The window's refresh shows them cleared.
        QMetaObject::invokeMethod(window.get(), "Timer", Qt::DirectConnection);
        tickPerRun();
        const bool ended = WaitFor([app]() { return app->m_production->Step() == 0; }, 20000);
        // The window's refresh after the run.
        WaitFor([]() { return false; }, 300);
        const QString shown = ui->m_labelProdInfo->text();
        std::printf("production run of %s: %s (%s)\n", l.serial, qPrintable(shown),
                    qPrintable(ui->m_labelProdInfo->styleSheet()));
        ok = started && ended && shown.startsWith(QCoreApplication::translate("CProduction", l.result)) && ok;
        ok = Save(window.get(), folder + QLatin1Char('/') + QLatin1String(l.picture)) && ok;
        volume.Unplug();
        QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
    }
    for (const QString &file : QDir(production).entryList(QDir::Files))
        std::printf("production file %s\n", qPrintable(file));
    Clock::Reset();
    return ok;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> [production|firmware]\n", argv[0]);
        return 2;
    }
    TestKit::PrepareEnvironment();
    CWebPage::AllowEngineAsRoot();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    TestKit::InstallSeams();
    QTranslator translator;
    const QString language = qEnvironmentVariable("VEXLO_LANGUAGE");
    if (!language.isEmpty()) {
        if (!LoadTranslation(&translator, LanguageIndex(language)) || !QCoreApplication::installTranslator(&translator)) {
            std::fprintf(stderr, "no translation for VEXLO_LANGUAGE=%s\n", qPrintable(language));
            return 2;
        }
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }
    // One scene of the production bench alone.
    if (argc == 3) {
        const QString scene = QString::fromLocal8Bit(argv[2]);
        const bool done = scene == QLatin1String("production") ? ProductionRun(folder)
                          : scene == QLatin1String("firmware")  ? FirmwareUpdate(folder)
                                                                : false;
        for (const TestPrompter::Call &call : TestKit::Prompts().calls)
            std::fprintf(stderr, "%s: %s\n", qPrintable(call.kind), qPrintable(call.text));
        return done ? 0 : 1;
    }
    const bool pages = Pages(folder);
    const bool documents = NewDocuments(folder);
    const bool plugged = PluggedQ4LcdMuH(folder) && PluggedQ4MuH(folder);
    const bool several = SeveralQ4LcdMu(folder);
    const bool q4Mu = SavedQ4MuH(folder);
    const bool certificates = Certificates(folder);
    const bool calDates = CalibrationDates(folder);
    const bool production = ProductionRun(folder);
    const bool firmware = FirmwareUpdate(folder);
    for (const TestPrompter::Call &call : TestKit::Prompts().calls)
        std::fprintf(stderr, "%s: %s\n", qPrintable(call.kind), qPrintable(call.text));
    return pages && documents && plugged && several && q4Mu && certificates && calDates && production && firmware
               ? 0
               : 1;
}
