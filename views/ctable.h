// The table builder of the data tab and the exports; the application object
// creates it.
#pragma once

#include <QObject>

class CTable : public QObject
{
    Q_OBJECT

public:
    explicit CTable(QObject *parent) : QObject(parent) {}
};
