// The calibration report holder of the application object (the report page's
// automatic-report switch) and the calibration verification report in HTML.
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

// One checked logger of a calibration verification.
struct calVerifyRowStruct {
    QString serial;
    // 0 pass; any bit of 0x77 a blocking finding (rejected); other bits only a warning.
    int status = 0;
    QString findings;  // one finding per line
    int degree = 0;    // polynomial degree used
    int points = 0;
    int pointsHum = 0;
    double maxResidual = 0.0;  // degC
    double loocv = 0.0;        // leave-one-out cross-validation error, degC
    double maxAdjust = 0.0;    // degC
    double excess = 0.0;       // degC
};

class CCalReport : public QObject
{
    Q_OBJECT

public:
    explicit CCalReport(QObject *parent);

    // The status bits that reject a calibration (the same mask refuses a write).
    static constexpr int BlockingStatus = 0x77;

    // What the verification report states besides its rows.
    struct verifyReportInputs {
        QDateTime now;
        QString refFile;     // temperature reference file (its name is shown)
        QString refFileHum;  // humidity reference file
        QString docUrl;      // the documentation page the closing note links to
    };
    // The whole HTML document of a verification over rows.
    static QString BuildVerifyReportHtml(const QList<calVerifyRowStruct> &rows, const verifyReportInputs &inputs);
    // Passed (status 0), warned (no blocking bit) and rejected rows.
    static int PassCount(const QList<calVerifyRowStruct> &rows);
    static int WarningCount(const QList<calVerifyRowStruct> &rows);
    static int RejectedCount(const QList<calVerifyRowStruct> &rows);

    // The report page's "Auto" switch: 0 off, 1 on. Not saved.
    int m_autoReport = 0;
};
