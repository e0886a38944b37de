// Stand-in of the q4Mu family class: only what the application object calls.
// It finds no logger yet; its own driver replaces it.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

struct loggerStruct;

class Cq4Mu : public QObject
{
    Q_OBJECT

public:
    explicit Cq4Mu(QObject *parent);

    bool SearchForLogger();
    bool LoadFromLogger(const QString &memoryPath);
    void CopyQ4Mu2Log(loggerStruct *log);
    void FillData(loggerStruct *log, bool raw);
    QDateTime ExtractDateTimeFromPdf(const QString &memoryPath);
    void ReadLoggerCMD(const QString &memoryPath);

    QString m_memoryPath;  // memory file found on the volume
    QByteArray Vexlo;      // header image
};
