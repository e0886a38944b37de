// What the full-report tests share: reading a written file, the application
// settings a report test starts from, setting a header or block field after
// decoding, and qpdf's verdict.
#pragma once

#include "app/cmainapp.h"
#include "reports/pdfcheck.h"

#include <QColor>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace ReportFixture {

inline QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Timers stopped, English, the given unit, no data pages, the internal curve in
// 127/0/127 at width 2.
inline void Prepare(CMainApp *app, bool celsius = true)
{
    app->m_timer->stop();
    app->m_timer1Sec->stop();
    app->m_settings.language = 3;
    app->m_settings.modeCelsius = celsius;
    app->m_settings.pdfstatus = 0;
    app->m_settings.curveLogPdfColor = QColor(127, 0, 127);
    app->m_settings.curveLogPdfWidth = 2;
}

// A field of 1, 2 or 4 bytes, as a logger would have left it.
template <class Driver>
void SetField(Driver *driver, int offset, int size, qint64 value)
{
    if (size == 1)
        driver->SetU8(offset, quint8(value));
    else if (size == 2)
        driver->SetU16(offset, quint16(value));
    else
        driver->SetU32(offset, quint32(value));
}

inline void CheckClean(const QString &path)
{
    if (!PdfCheck::HaveTool(QStringLiteral("qpdf")))
        return;
    int code = -1;
    const QByteArray out = PdfCheck::Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &code);
    QVERIFY2(code == 0, out.constData());
}

}  // namespace ReportFixture
