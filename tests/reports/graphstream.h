// What the graph-box tests read from a page's unescaped content stream: how
// often a pattern occurs, a stroked alarm line and the one-column segments.
#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

namespace GraphStream {

inline int Count(const QByteArray &stream, const QString &pattern)
{
    int n = 0;
    auto it = QRegularExpression(pattern).globalMatch(QString::fromLatin1(stream));
    while (it.hasNext()) {
        it.next();
        ++n;
    }
    return n;
}

// A horizontal alarm line across the plot at y (box at x 35), stroked on its own after its colour.
inline QByteArray AlarmLine(int y) { return QStringLiteral("RG\n135 %1 m\n735 %1 l\nS").arg(y).toLatin1(); }

// Column segments at one height: same x, same y, one per column.
inline int Segments(const QByteArray &stream, int y)
{
    return Count(stream, QStringLiteral("(?<![\\d.])(\\d+) %1 m\\n\\1 %1 l(?=\\n)").arg(y));
}

}  // namespace GraphStream
