// The certificate parts of each family that the family table names: the
// device type of the "Specification & Configuration" box and the graph.
#include "loggers/certificatewriters.h"

#include "reports/engine/cpdf.h"

#include <QString>

const char *Q4LcdCertificateDeviceType(const QString &, bool)
{
    return QT_TRANSLATE_NOOP("CPdf", "Single use Int.Temp.");
}

const char *Q4LcdMuCertificateDeviceType(const QString &model, bool humidity)
{
    if (humidity)
        return QT_TRANSLATE_NOOP("CPdf", "Multi-use Temp/Hum");
    if (model.endsWith(QLatin1String("MuE")))
        return QT_TRANSLATE_NOOP("CPdf", "Multi-use Ext.Temp.");
    return QT_TRANSLATE_NOOP("CPdf", "Multi-use Int.Temp.");
}

const char *Q4MuCertificateDeviceType(const QString &model, bool humidity)
{
    return CPdf::Q4MuDeviceType(model, humidity);
}

// The graph operations do not read their buffer or the two numbers after the
// column count.
void DrawQ4LcdCertificateGraph(CPdf *pdf, loggerStruct *logger, int x, int y, int w, int h, const QString &title,
                               int columns)
{
    pdf->DrawGraphBox_q4LcdFull(logger, x, y, w, h, title, nullptr, columns, 0, 0);
}

void DrawQ4LcdMuCertificateGraph(CPdf *pdf, loggerStruct *logger, int x, int y, int w, int h, const QString &title,
                                 int columns)
{
    pdf->DrawGraphBox_q4LcdMuFull(logger, x, y, w, h, title, nullptr, columns, 0, 0, 0);
}

void DrawQ4MuCertificateGraph(CPdf *pdf, loggerStruct *logger, int x, int y, int w, int h, const QString &title,
                              int columns)
{
    pdf->DrawGraphBox_q4MuFull(logger, x, y, w, h, title, nullptr, columns, 0, 0, 0);
}
