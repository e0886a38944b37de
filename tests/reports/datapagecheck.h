// What the data-page tests read from a page's content stream: the boxes of
// readings, their column rules and the cells' texts, and whether every cell
// ends before the next rule or frame edge on its right.
#pragma once

#include "reports/pdfcheck.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <algorithm>

namespace DataPageCheck {

struct Box {
    int x = 0;
    int width = 0;
};

// The frames of the reading boxes: 562 points high from the top at 582.
inline QList<Box> Boxes(const QByteArray &stream)
{
    QList<Box> boxes;
    static const QRegularExpression frame(QStringLiteral("\\n(\\d+) 582 (\\d+) -562 re\\n"));
    for (auto it = frame.globalMatch(QString::fromLatin1(stream)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        boxes << Box{m.captured(1).toInt(), m.captured(2).toInt()};
    }
    return boxes;
}

// Every right edge a cell must end before: the column rules (from below the
// title band down to the bottom at 20) and the right edges of the frames.
inline QList<int> Edges(const QByteArray &stream)
{
    QList<int> edges;
    static const QRegularExpression rule(QStringLiteral("\\n(\\d+) 573 m\\n\\1 20 l\\n"));
    for (auto it = rule.globalMatch(QString::fromLatin1(stream)); it.hasNext();)
        edges << it.next().captured(1).toInt();
    for (const Box &box : Boxes(stream))
        edges << box.x + box.width;
    std::sort(edges.begin(), edges.end());
    return edges;
}

// The cells of the rows (baselines below the title band) that do not end at
// least one point before the next edge on their right; Courier at 6 points is
// 3.6 points a character.
inline QStringList CellsPastTheirColumn(const QByteArray &stream)
{
    const QList<int> edges = Edges(stream);
    QStringList past;
    static const QRegularExpression cell(QStringLiteral("\\n([\\d.]+) (\\d+) Td\\n\\((.*)\\) Tj\\n"));
    for (auto it = cell.globalMatch(QString::fromLatin1(stream)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double x = m.captured(1).toDouble();
        const int y = m.captured(2).toInt();
        if (y >= 573 || y <= 20)
            continue;
        // Escapes of the string ("\\057" for "/") are one character each.
        QString text = m.captured(3);
        text.replace(QRegularExpression(QStringLiteral("\\\\[0-7]{3}|\\\\.")), QStringLiteral("_"));
        const double end = x + 3.6 * text.size();
        const auto next = std::upper_bound(edges.cbegin(), edges.cend(), int(x));
        if (next == edges.cend() || end > *next - 1)
            past << QStringLiteral("%1 at %2,%3").arg(m.captured(3)).arg(x).arg(y);
    }
    return past;
}

// The value heads of the boxes' titles (the words after "Time", Courier-Bold
// at 8 points: 4.8 points a character) that do not lie inside the column of
// their values, the fourth column on.
inline QStringList HeadsOffTheirColumns(const QByteArray &stream)
{
    QList<int> rules;
    static const QRegularExpression rule(QStringLiteral("\\n(\\d+) 573 m\\n\\1 20 l\\n"));
    for (auto it = rule.globalMatch(QString::fromLatin1(stream)); it.hasNext();)
        rules << it.next().captured(1).toInt();
    QStringList off;
    static const QRegularExpression title(QStringLiteral("\\n([\\d.]+) 575 Td\\n\\((.*)\\) Tj\\n"));
    for (auto it = title.globalMatch(QString::fromLatin1(stream)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double x = m.captured(1).toDouble();
        QString text = m.captured(2);
        text.replace(QRegularExpression(QStringLiteral("\\\\[0-7]{3}|\\\\.")), QStringLiteral("_"));
        for (const Box &box : Boxes(stream)) {
            if (int(x) - 4 != box.x)
                continue;
            QList<int> edges{box.x};
            for (int r : rules)
                if (r > box.x && r < box.x + box.width)
                    edges << r;
            std::sort(edges.begin(), edges.end());
            edges << box.x + box.width;
            const qsizetype time = text.indexOf(QLatin1String("Time"));
            int column = 3;
            static const QRegularExpression word(QStringLiteral("\\S+"));
            for (auto w = word.globalMatch(text, time + 4); w.hasNext(); ++column) {
                const QRegularExpressionMatch head = w.next();
                const double start = x + 4.8 * head.capturedStart();
                const double end = start + 4.8 * head.capturedLength();
                if (column + 1 >= edges.size() || start < edges.at(column) || end > edges.at(column + 1))
                    off << QStringLiteral("%1 at %2").arg(head.captured()).arg(start);
            }
        }
    }
    return off;
}

}  // namespace DataPageCheck
