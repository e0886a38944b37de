// Stand-in of the uTote family class: only what the application object calls.
// It finds no logger yet; its own driver replaces it.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

struct loggerStruct;

class CuTote : public QObject
{
    Q_OBJECT

public:
    explicit CuTote(QObject *parent);

    bool SearchForLogger();
    bool LoadFromLogger(const QString &memoryPath);
    void CopyUTote2Log(loggerStruct *log);
    void FillData(loggerStruct *log, bool raw);

    QString m_memoryPath;  // memory file found on the volume
    QByteArray Vexlo;      // header image
};
