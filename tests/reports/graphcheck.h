// The graph of a full report's page read from its content stream: the plot
// rectangle its curves are clipped to and the bookmark squares drawn on it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>

namespace GraphCheck {

// The plot of a page's graph: the rectangle its curves are clipped to.
struct Plot {
    int left = 0, bottom = 0, width = 0, height = 0;
    qsizetype clip = -1;     // the clip's place in the stream
    qsizetype restore = -1;  // the restore that ends it
};

inline Plot PlotOf(const QByteArray &page)
{
    static const QRegularExpression clip(QStringLiteral("\\n(\\d+) (\\d+) (\\d+) (\\d+) re\\nW\\nn\\n"));
    // The value and time axes, "left top m left bottom l right bottom l": the
    // plot's rectangle on a page that draws its curves unclipped.
    static const QRegularExpression axes(QStringLiteral("\\n(\\d+) (\\d+) m\\n\\1 (\\d+) l\\n(\\d+) \\3 l\\n"));
    Plot plot;
    const QRegularExpressionMatch m = clip.match(QString::fromLatin1(page));
    if (!m.hasMatch()) {
        const QRegularExpressionMatch a = axes.match(QString::fromLatin1(page));
        if (a.hasMatch()) {
            plot.left = a.captured(1).toInt();
            plot.bottom = a.captured(3).toInt();
            plot.width = a.captured(4).toInt() - plot.left;
            plot.height = a.captured(2).toInt() - plot.bottom;
        }
        return plot;
    }
    plot.left = m.captured(1).toInt();
    plot.bottom = m.captured(2).toInt();
    plot.width = m.captured(3).toInt();
    plot.height = m.captured(4).toInt();
    plot.clip = m.capturedStart();
    plot.restore = page.indexOf("\nQ\n", plot.clip);
    return plot;
}

// The left edges of the bookmark squares, in drawing order.
inline QList<int> MarkLefts(const QByteArray &page)
{
    static const QRegularExpression mark(QStringLiteral("0\\.6 0\\.1 0\\.6 rg\\n(-?\\d+) (-?\\d+) \\d+ \\d+ re\\n"));
    QList<int> lefts;
    for (auto it = mark.globalMatch(QString::fromLatin1(page)); it.hasNext();)
        lefts << it.next().captured(1).toInt();
    return lefts;
}

// Where a graph of 600 columns over count readings puts the left edge of the
// 10-point square of reading n: its column, plus half a reading's width when
// a reading covers several columns, less half the square.
inline int MarkLeft(const Plot &plot, int n, int count)
{
    const int half = count <= 599 ? (600 / count) / 2 : 0;
    return plot.left + n * 600 / count + half - 5;
}

}  // namespace GraphCheck
