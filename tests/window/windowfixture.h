// Helpers of the main-window tests: a window with its timers held (each test
// steps them itself), a local home page so that nothing is fetched, and q4Lcd
// records built byte by byte.
#pragma once

#include "kit/fakevolume.h"
#include "kit/slowdown.h"
#include "kit/testmain.h"

#include "app/cfile.h"
#include "app/cmainapp.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "platform/clock.h"
#include "ui/mainwindow.h"
// The test includes "ui_mainwindow.h" itself, so that uic generates it for the test.

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <memory>

namespace WindowFixture {

// The home page comes from "url.txt" in the working folder: a web address on
// this computer where nothing answers, so that no test reaches the network.
inline const char *LocalHomeAddress() { return "http://127.0.0.1:9/"; }

inline void UseLocalHomePage()
{
    QDir::setCurrent(TestKit::Home());
    QFile file(QStringLiteral("url.txt"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(LocalHomeAddress());
}

inline void HoldTimers(MainWindow *window)
{
    window->m_timer->stop();
    window->m_timer1s->stop();
    if (window->m_mainApp->m_timer)
        window->m_mainApp->m_timer->stop();
    if (window->m_mainApp->m_timer1Sec)
        window->m_mainApp->m_timer1Sec->stop();
}

// 4 May 2026 12:00:00 on the clock, and a server address that answers
// nothing.
inline void FixReportClock()
{
    qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
    Clock::SetNow(QDateTime(QDate(2026, 5, 4), QTime(12, 0, 0)));
}

inline std::unique_ptr<MainWindow> MakeWindow()
{
    UseLocalHomePage();
    auto window = std::make_unique<MainWindow>();
    HoldTimers(window.get());
    return window;
}

// A q4Lcd record with its family object; the header carries model, serial,
// record count and alarm word as the tree reads them.
inline loggerStruct Q4Lcd(CMainApp *app, const QString &serial, quint32 status, quint16 alarm = 0,
                          int records = 10, const QString &password = QString())
{
    auto family = std::make_shared<Cq4Lcd>(app);
    family->Vexlo = Bytes(q4LcdHeader::Size)
                        .U8(0, 0xAA)
                        .U8(1, LoggerType::q4Lcd)
                        .U16LE(q4LcdHeader::nbRecord, quint16(records))
                        .U16LE(q4LcdHeader::alarmFlags, alarm)
                        .U32LE(q4LcdHeader::status, status)
                        .Text(q4LcdHeader::strModel, "d4UveRo", q4LcdHeader::strModelLength)
                        .Text(q4LcdHeader::strSerial, serial.toLatin1(), q4LcdHeader::strSerialLength);
    loggerStruct logger;
    CLoggerDriver::Attach(&logger, family);
    logger.loggerType = LoggerType::q4Lcd;
    logger.headerMarker = 0xAA;
    logger.modelName = QStringLiteral("d4UveRo");
    logger.serialNumber = serial;
    logger.reportSerialNumber = serial;
    logger.password = password;
    logger.statusFlags = status;
    logger.connected = 1;
    logger.channelCount = 1;
    logger.recordCount = records;
    logger.channel[0].alarmFlags = alarm;
    logger.showChannel1 = 1;
    return logger;
}

// Appends the record and makes it current, as the detection tick does.
inline void Append(MainWindow *window, const loggerStruct &logger)
{
    window->m_mainApp->m_currentLogger = window->m_mainApp->AddRecord(logger);
}

// Writes a memory image onto a newly plugged fake volume with the data
// sections shown, lets the detection tick read it and the request pump work
// off its requests; false unless it is the one logger the window holds.
inline bool PlugAlone(MainWindow *window, FakeVolumes *volumes, const QString &label, const QString &file,
                      const QByteArray &image)
{
    if (!volumes->Plug(label).Write(file, image))
        return false;
    CMainApp *app = window->m_mainApp;
    app->m_settings.dataStatus = 0x01 | 0x02 | 0x04 | 0x08;
    QMetaObject::invokeMethod(app, "Timer1Sec", Qt::DirectConnection);
    if (app->m_loggers.size() != 1)
        return false;
    QMetaObject::invokeMethod(window, "Timer", Qt::DirectConnection);
    return true;
}

// Pixel of a time and value on the window's graph (templates: the test includes
// the form's header itself).
template <class Window>
QPoint GraphPixelOf(Window *window, const QDateTime &time, double value)
{
    auto *graph = window->ui->m_widgetGraph;
    return QPoint(qRound(graph->xAxis->coordToPixel(double(time.toSecsSinceEpoch()))),
                  qRound(graph->yAxis->coordToPixel(value)));
}

// Selects the loggers (the last one current) and draws them on the graph.
template <class Window>
void ShowOnGraph(Window *window, const QList<int> &selection)
{
    CMainApp *app = window->m_mainApp;
    app->m_selectedLoggers = selection;
    app->m_currentLogger = selection.isEmpty() ? -1 : selection.last();
    window->RefreshPlot(&app->m_selectedLoggers, true);
    window->ui->m_widgetGraph->replot();
}

// The Data page's value of the row labelled label in the first channel's
// column, blanks trimmed; "<no label>" when the page has no such row.
template <class Window>
QString DataPageValue(Window *window, const QString &label)
{
    const QTableWidget *table = window->ui->m_tableWidgetTable;
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem *item = table->item(r, 0);
        if (!item || item->text() != label)
            continue;
        const QTableWidgetItem *value = table->item(r, 3);
        return value ? value->text().trimmed() : QString();
    }
    return QStringLiteral("<no ") + label + QLatin1Char('>');
}

// Shows the window at size with the Data tab on top and waits until its table
// is filled; false when the window never appeared or the fill did not end.
template <class Window>
bool ShowDataTab(Window *window, const QSize &size)
{
    window->resize(size);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    window->ui->m_tabWidget->setCurrentWidget(window->ui->m_table);
    window->ForceRefreshTable();
    return QTest::qWaitFor([window] { return !window->m_mainApp->m_table->FillPending(); }, 5000 * TestKit::kSlowdown);
}

// The settings record as the settings store now holds it.
inline settingStruct StoredSettings()
{
    settingStruct stored;
    CFile(nullptr).LoadSetting(&stored);
    return stored;
}

// The next logger password dialog is answered by setting password (typed twice)
// and pressing OK.
inline void AnswerPasswordDialog(const QString &password)
{
    TestKit::Prompts().AnswerDialog([password](QDialog *dialog) {
        dialog->findChild<QRadioButton *>(QStringLiteral("m_radioButtonPass"))->click();
        dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditPass1"))->setText(password);
        dialog->findChild<QLineEdit *>(QStringLiteral("m_lineEditPass2"))->setText(password);
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("m_buttonBox"))->button(QDialogButtonBox::Ok)->click();
        return int(QDialog::Accepted);
    });
}

}  // namespace WindowFixture
