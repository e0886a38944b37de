// The Q5 driver: a Q5 logger's 784-byte memory image is kept in the record
// itself (loggerStruct::loggerInternal); Q5 loggers are read from files only,
// shown on the configuration tab and read back from it.
#pragma once

#include "loggers/common/cloggerdriver.h"

// Byte offsets of the Q5 memory image (little-endian).
namespace q5Image {
constexpr int Size = 784;
constexpr int options = 12;
constexpr int interval = 16;
constexpr int startDelay = 20;
constexpr int stopDelay = 24;
constexpr int startTime = 32;
constexpr int stopTime = 48;
constexpr int rangeLow = 94;
constexpr int rangeHigh = 96;
constexpr int alarmLimit = 112;    // 4 x double, hundredths as shown
constexpr int alarmDelay = 144;    // 4 x u32 seconds
constexpr int alarmTotal = 160;    // 4 x u32 seconds
constexpr int alarmEnable = 192;
constexpr int extAlarmEnable = 328;
constexpr int humAlarmEnable = 464;
constexpr int name = 632;          constexpr int nameLength = 16;
constexpr int serial = 648;        constexpr int serialLength = 16;
constexpr int description = 664;   constexpr int descriptionLength = 64;
}  // namespace q5Image

namespace Ui { class MainWindow; }

class CQ5 : public CLoggerDriver
{
    Q_OBJECT

public:
    explicit CQ5(QObject *parent);
    std::shared_ptr<CLoggerDriver> Copy(QObject *app) const override { return CopyOf(*this, app); }

    quint16 FamilyCode() const override { return LoggerType::Q5; }
    // Alarm delays and totals are 32-bit seconds.
    qint64 LongestAlarmDuration(qint64) const override { return 0xFFFFFFFFLL; }
    bool SearchForLogger() override { return false; }
    bool LoadFromLogger(const QString &) override { return false; }
    void CopyToLog(loggerStruct *) override {}
    bool DecodeReadings(loggerStruct *, bool) override { return false; }
    QString ModelName() const override { return QString(); }
    QString SerialNumber() const override { return QString(); }
    int RecordCountField() const override { return 0; }
    QList<loggerTreeChannel> TreeChannels() const override { return {}; }
    // Latin-1 texts of the file image (not of a header image).
    textField IdentityTextField(IdentityField field) const override;

    // Reads the image file into the record, bytes a shorter file lacks as 0;
    // false (with ErrorText()) and the record unchanged when it cannot be opened.
    bool LoadLogger(const QString &path, loggerStruct *logger) override;
    void UpdateControls(Ui::MainWindow *ui, loggerStruct *logger);
    void PopulateLogFromControls(Ui::MainWindow *ui, loggerStruct *logger);
    // Only the first channel's alarm-enable bits (0 to 3) from the tab into the
    // record's image; the other bits stay.
    void TakeAlarmEnables(Ui::MainWindow *ui, loggerStruct *logger);
    void PopulateRecordFromControls(Ui::MainWindow *ui, loggerStruct *logger)
    {
        PopulateLogFromControls(ui, logger);
    }
    // The Q5 clock record (plain binary numbers), byte 0 in the lowest bits.
    static quint64 DateTimeControl2Rtcc(const QDateTime &dateTime);

protected:
    void SetFamilyPointer(loggerStruct *logger) override { logger->m_q5 = this; }
};
