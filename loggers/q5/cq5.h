// Stand-in of the Q5 file-only family class: records may point to one; nothing
// here calls it yet.
#pragma once

#include <QObject>

class CQ5 : public QObject
{
    Q_OBJECT

public:
    explicit CQ5(QObject *parent) : QObject(parent) {}
};
