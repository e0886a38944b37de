#include "ui/statusprogress.h"

#include <QStyle>
#include <QStyleOptionProgressBar>

namespace {

// The width the bar needs to show its text whole, with the frame and the
// margins the style draws it in; 0 without a text.
int TextWidth(const QProgressBar &bar, const QStyleOptionProgressBar &option, int height)
{
    if (!bar.isTextVisible() || bar.text().isEmpty())
        return 0;
    const QFontMetrics metrics = bar.fontMetrics();
    const QSize content(metrics.horizontalAdvance(bar.text()) + 2 * metrics.averageCharWidth(), height);
    return bar.style()->sizeFromContents(QStyle::CT_ProgressBar, &option, content, &bar).width();
}

}  // namespace

// QProgressBar's minimum width is its size hint's: both are widened here.
QSize StatusProgress::minimumSizeHint() const
{
    return Widened(QProgressBar::minimumSizeHint());
}

QSize StatusProgress::sizeHint() const
{
    return Widened(QProgressBar::sizeHint());
}

QSize StatusProgress::Widened(QSize size) const
{
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    size.setWidth(qMax(size.width(), TextWidth(*this, option, size.height())));
    return size;
}

void StatusProgress::paintEvent(QPaintEvent *event)
{
    // setFormat() and setValue() only repaint: the layout hears of a new text here.
    if (text() != m_measured) {
        m_measured = text();
        updateGeometry();
    }
    QProgressBar::paintEvent(event);
}
