// What the graph-box tests read from a page's unescaped content stream: how
// often a pattern occurs, a stroked alarm line and the one-column segments,
// and a table of texts and alarm lines a page shows or lacks.
#pragma once

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QTest>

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

// The columns of a page's table of cases: texts shown and absent, heights
// with and without an alarm line.
inline void AddPageColumns()
{
    QTest::addColumn<QList<QByteArray>>("shown");
    QTest::addColumn<QList<QByteArray>>("absent");
    QTest::addColumn<QList<int>>("alarmLines");
    QTest::addColumn<QList<int>>("noAlarmLines");
}

// The stream against the row's columns of AddPageColumns.
inline void CheckPage(const QByteArray &stream)
{
    QFETCH(QList<QByteArray>, shown);
    QFETCH(QList<QByteArray>, absent);
    QFETCH(QList<int>, alarmLines);
    QFETCH(QList<int>, noAlarmLines);
    for (const QByteArray &text : shown)
        QVERIFY2(stream.contains(text), text.constData());
    for (const QByteArray &text : absent)
        QVERIFY2(!stream.contains(text), text.constData());
    for (int y : alarmLines)
        QVERIFY2(stream.contains(AlarmLine(y)), QByteArray::number(y).constData());
    for (int y : noAlarmLines)
        QVERIFY2(!stream.contains(AlarmLine(y)), QByteArray::number(y).constData());
}

}  // namespace GraphStream
