// Row records of the report tables that the table builder fills and the text,
// CSV and PDF writers read. Plain data, no widgets.
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The data table's time column title, in the table builder's translation
// context. The text and CSV export recognise the column by this title and put
// the date column before it, so both must take the one translation.
inline QString TableTimeTitle()
{
    return QCoreApplication::translate("CTable", "Time");
}

// One row of a report-table section (device and configuration, alarms, statistics).
struct specStruct {
    QString label;        // translated row label, ending in ":"
    QStringList values;   // first-channel text per selected logger, in selection order
    QStringList values2;  // second-channel texts, where the row has them
    QStringList values3;  // third-channel texts: the light of a logger that also has humidity
    QList<int> alarmFlags1;  // alarm section: first channel's alarm word per logger
    QList<int> alarmFlags2;  // second channel's alarm word
    QList<int> alarmFlags3;  // light channel's alarm word
    quint8 outOfSpecLevel = 0;  // 0x01 Extra High, 0x02 High, 0x04 Low, 0x08 Extra Low
};

// One data row of one channel.
struct tableStruct {
    QDateTime dateTime;
    QDateTime elapsed;  // 2000-01-01 00:00:00 UTC plus the time since the first record
    QList<QString> valueText;
    QList<QString> extraText;
    QList<QColor> valueColor;
    bool flag = false;
};

// One selected logger's column titles and channel rows.
struct tableListStruct {
    QList<QString> header;  // column titles; element 0's are the whole table's
    int valueColumns = 0;   // this logger's value columns, as many as its titles
    QList<tableStruct> intTempRows;
    QList<tableStruct> humRows;      // humidity or the ambient probe
    QList<tableStruct> lightRows;
    QList<tableStruct> extTempRows;  // external probe
};

// One combined row of the data table over the selected loggers.
struct tableListMultiStruct {
    QStringList columnTitles;  // filled in the first row only
    QList<int> valueColumns;   // first row only: each logger's value columns under columnTitles
    QDateTime dateTime;
    QDateTime elapsed;         // 2000-01-01 00:00:00 UTC plus the time since the first record
    QStringList cellText;      // first-channel text per logger; "  -  " where it has no record
    QStringList cellText2;     // second-channel text per logger; empty for a logger without one
    QStringList cellText3;     // third-channel (light) text per logger
    QList<QColor> cellColor;
    QList<QColor> cellColor2;
    QList<QColor> cellColor3;
};
