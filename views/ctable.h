// The table builder of the data tab and the exports; the application object
// creates it.
#pragma once

#include <QList>
#include <QObject>

class QTableWidget;

class CTable : public QObject
{
    Q_OBJECT

public:
    explicit CTable(QObject *parent) : QObject(parent) {}

    // The graph's statistics side table for the selected loggers.
    void FillGraphTableStat(QTableWidget *table, QList<int> *selected);
};
