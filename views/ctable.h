// Stand-in of the table builder: the application object creates it; the tables
// themselves come with their own issue.
#pragma once

#include <QObject>

class CTable : public QObject
{
    Q_OBJECT

public:
    explicit CTable(QObject *parent) : QObject(parent) {}
};
