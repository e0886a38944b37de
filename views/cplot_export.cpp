// Graph builder: the visible range, the cursor text's sort and the JPEG export.
#include "views/cplot.h"

#include "views/plotrules.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

#include <cmath>

namespace {

qint64 Truncated(double v)
{
    if (!std::isfinite(v))
        return 0;
    return qint64(qBound(-9.0e18, std::trunc(v), 9.0e18));
}

}  // namespace

void CPlot::PlotxAxisChanged(QCPRange)
{
    m_rangeChanged = true;
    if (m_customPlot) {
        const QRect area = m_customPlot->axisRect()->rect();
        m_viewRect[0] = Truncated(m_customPlot->xAxis->pixelToCoord(area.left()));
        m_viewRect[2] = Truncated(m_customPlot->xAxis->pixelToCoord(area.right()));
    }
    m_statisticsDirty = true;
}

void CPlot::PlotyAxisChanged(QCPRange)
{
    m_rangeChanged = true;
    if (m_customPlot) {
        const QRect area = m_customPlot->axisRect()->rect();
        m_viewRect[1] = Truncated(m_customPlot->yAxis->pixelToCoord(area.top()));
        m_viewRect[3] = Truncated(m_customPlot->yAxis->pixelToCoord(area.bottom()));
    }
    m_statisticsDirty = true;
}

void CPlot::SortByColumnDescending(QString *text, int column)
{
    PlotRules::SortByColumnDescending(text, column);
}

bool CPlot::SaveJpg(QCustomPlot *plot, const QString &fileName)
{
    if (!plot || fileName.isEmpty())
        return false;
    QImage image = plot->toPixmap(1024, 768, 1.0).toImage();
    if (image.isNull())
        return false;
    const int dotsPerMeter = qRound(96 / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "jpg");
    writer.setQuality(-1);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
