// Automatic saving of a newly read logger: data file, text and CSV exports,
// full report and graph picture, each as the settings ask.
#include "app/cmainapp.h"

#include "documents/documentnames.h"
#include "documents/documentreports.h"
#include "loggers/common/cloggerdriver.h"
#include "platform/clock.h"
#include "reports/engine/cpdf.h"
#include "shared/mainwindowlink.h"
#include "shared/tablerows.h"
#include "views/tablebuilder.h"

void CMainApp::SaveFileAutomation()
{
    SaveFileAutomation(m_currentLogger);
}

void CMainApp::SaveFileAutomation(int index)
{
    if (index < 0 || index >= m_loggers.size())
        return;
    if (!DocumentReports::IsExportFamily(m_loggers.at(index).loggerType) || !m_loggers.at(index).m_driver)
        return;
    const quint64 recordId = m_loggers.at(index).recordId;
    const quint16 bits = m_settings.automtion;
    CMainWindowLink *window = Window();
    // Every step finds the record again: a step's event processing may change
    // the list, and a record that is gone gets no more files. Every file comes
    // from that record, whichever logger is current or shown meanwhile.
    const auto record = [this, recordId]() -> loggerStruct * {
        const int at = IndexOfRecord(recordId);
        return at < 0 ? nullptr : &m_loggers[at];
    };
    const auto pathFor = [this, &record](const QString &extension) {
        const loggerStruct *logger = record();
        if (!logger)
            return QString();
        return DocumentNames::AutomationName(m_settings, HomePathOf(logger), logger->m_driver->SerialNumber(),
                                             logger->m_driver->TripNumber(), logger->description,
                                             DocumentNames::Stamp(Clock::Now()), extension);
    };
    // The text, CSV and report rows come from the row builder: no window is
    // needed, and the data tab keeps what it shows.
    const CTableBuilder builder(this);
    const auto writeText = [this, &builder, &pathFor, recordId](const QString &extension) {
        const QString path = pathFor(extension);
        QList<int> selection{IndexOfRecord(recordId)};
        if (!path.isEmpty())
            builder.WriteTextExport(path, &selection);
    };

    if (bits & Automation::SaveData) {
        const QString path = pathFor(QStringLiteral(".vxl"));
        loggerStruct *logger = record();
        if (logger && logger->m_driver->SaveLoggerFile(path) && window)
            window->ShowMessage(tr("Files have successfully been saved:") + path, 10);
    }
    if (bits & Automation::SaveText)
        writeText(QStringLiteral(".txt"));
    if (bits & Automation::SaveCsv)
        writeText(QStringLiteral(".csv"));
    if (bits & Automation::SavePdf) {
        const QString path = pathFor(QStringLiteral(".pdf"));
        tableListStruct rows;
        if (!path.isEmpty() && builder.ReportRowsFor(recordId, &rows)) {
            CPdf pdf(this);
            loggerStruct *logger = record();
            if (logger && DocumentReports::WriteFullReport(&pdf, logger, rows, path)
                && (bits & Automation::OpenPdf))
                CPdf::OpenPdf(path);
        }
    }
    if (bits & Automation::SavePicture) {
        const QString path = pathFor(QStringLiteral(".jpg"));
        const int at = IndexOfRecord(recordId);
        if (!path.isEmpty() && window && at >= 0)
            window->SaveLoggerPlotJpg(at, path);
    }
}
