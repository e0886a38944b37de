// Row records of the report tables that the table builder fills and the text,
// CSV and PDF writers read. Plain data, no widgets.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One row of a report-table section (specification, alarms, statistics).
struct specStruct {
    QString label;       // translated row label, ending in ":"
    QStringList values;  // one text per selected logger, in selection order
    QStringList values2; // second-channel texts, where the row has them
};

// One combined row of the data table over the selected loggers.
struct tableListMultiStruct {
    QStringList columnTitles;  // filled in the first row only
    QDateTime dateTime;
    QDateTime elapsed;         // 2000-01-01 00:00:00 plus the time since the first record
    QStringList cellText;      // one per channel column; a missing value is "-----"
    QStringList cellText2;     // second value of the cell of the same index
    QStringList cellText3;
    QList<QColor> cellColor;
    QList<QColor> cellColor2;
};
