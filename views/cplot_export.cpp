// Graph builder: the visible range, the cursor text's sort, the JPEG export and
// the clipboard picture.
#include "views/cplot.h"

#include "platform/savedfile.h"
#include "views/plotrules.h"

#include <QClipboard>
#include <QGuiApplication>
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

// The edges of the axis rectangle are the ends of the axis range; taken from the
// range itself, the view is right also before the widget was first laid out.
void CPlot::PlotxAxisChanged(QCPRange range)
{
    m_rangeChanged = true;
    TakeTimeView(range);
    m_statisticsDirty = true;
}

void CPlot::PlotyAxisChanged(QCPRange range)
{
    m_rangeChanged = true;
    TakeValueView(range);
    m_statisticsDirty = true;
}

void CPlot::TakeTimeView(const QCPRange &range)
{
    m_viewRect[0] = Truncated(range.lower);
    m_viewRect[2] = Truncated(range.upper);
}

void CPlot::TakeValueView(const QCPRange &range)
{
    m_viewRect[1] = Truncated(range.upper);
    m_viewRect[3] = Truncated(range.lower);
}

void CPlot::SortByColumnDescending(QString *text, int column)
{
    PlotRules::SortByColumnDescending(text, column);
}

bool CPlot::SaveJpg(QCustomPlot *plot, const QString &fileName, QString *reason)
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
    const auto refused = [&file, reason](const QString &why) {
        if (reason)
            *reason = why.isEmpty() ? SavedFile::Reason(&file) : why;
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return refused(QString());
    QImageWriter writer(&file, "jpg");
    writer.setQuality(-1);
    if (!writer.write(image))
        return refused(QString());
    QString why;
    return SavedFile::Commit(&file, &why) || refused(why);
}

// The window colour becomes white for good: a pasted picture then has the white
// background of the exported files rather than the desktop's.
void CPlot::Copy2Clipboard(QCustomPlot *plot)
{
    if (!plot)
        return;
    QPalette palette = plot->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white, Qt::SolidPattern));
    plot->setPalette(palette);
    const QPixmap pixmap = plot->toPixmap(0, 0, 1.0);
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setPixmap(pixmap);
}
