// Loggers for the table tests: q4Lcd and q4Mu records with their real drivers,
// q4LcdMu and uTote records with a test driver that holds a header image and
// the field layout those families have. Every header is built byte by byte from
// the families' own offsets, written out as numbers.
#pragma once

#include "kit/fakevolume.h"
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4mu/cq4mu.h"
#include "views/ctable.h"

#include <QTableWidget>

#include <memory>

namespace TableFixture {

// A driver of a family whose own driver is not at hand: it only holds a header
// image and says where the tables find its fields.
class HeaderDriver : public CLoggerDriver
{
public:
    // The base class is given the image's own size, so one class serves both the 796-byte and the
    // 928-byte headers.
    HeaderDriver(QObject *parent, quint16 family, const loggerTableLayout &layout, const QByteArray &header)
        : CLoggerDriver(parent, int(header.size())), m_family(family), m_layout(layout)
    {
        // Vexlo belongs to the base class and so cannot stand in the initializer list; it is
        // filled here, once the base exists.
        Vexlo = header;
    }
    std::shared_ptr<CLoggerDriver> Copy(QObject *app) const override { return CopyOf(*this, app); }
    quint16 FamilyCode() const override { return m_family; }
    bool SearchForLogger() override { return false; }
    bool LoadFromLogger(const QString &) override { return false; }
    void CopyToLog(loggerStruct *) override {}
    bool DecodeReadings(loggerStruct *, bool) override { return false; }
    // Record copies this into modelName, so Q4LcdMu sets the name itself afterwards.
    QString ModelName() const override { return QString(); }
    QString SerialNumber() const override { return QString(); }
    int RecordCountField() const override { return 0; }
    QList<loggerTreeChannel> TreeChannels() const override { return {}; }
    loggerTableLayout TableLayout() const override { return m_layout; }
    QDateTime DownloadTime() const override { return m_download; }
    double F0Seconds() const override { return m_f0; }
    // Public, so a test can set the answers of DownloadTime and F0Seconds. Until then the time is
    // an invalid QDateTime and the seconds are 0.
    QDateTime m_download;
    double m_f0 = 0;

protected:
    void SetFamilyPointer(loggerStruct *) override {}

private:
    quint16 m_family;
    loggerTableLayout m_layout;
};

// The uTote header fields (796-byte header block).
inline loggerTableLayout UToteLayout()
{
    // Fields not assigned below keep the defaults of loggerTableLayout.
    loggerTableLayout l;
    l.present = true;
    // The 17 bytes of the model end where the serial starts, 444 + 17 = 461. UTote writes its
    // texts at the same two offsets, so a change here has to be made there too.
    l.model = 444;
    l.modelLength = 17;
    l.serial = 461;
    l.serialLength = 17;
    l.timeZone = 567;
    l.fwRevision = 566;
    l.battery = 568;
    l.planned = 20;
    l.bookmarks = 571;
    l.probeSerial = 128;
    l.calDate = 121;
    l.calDueStat = 124;
    l.odometer = 592;
    l.alarm[0] = {86, 94, 102, 110, 118};
    l.durationRule = loggerTableLayout::Duration::PlannedTimesInterval;
    l.second = loggerTableLayout::Second::ExternalProbe;
    l.stopTimeNeedsStoppedBit = false;
    l.rawMask16 = true;
    return l;
}

// The q4LcdMu header fields (928-byte header).
inline loggerTableLayout Q4LcdMuLayout()
{
    loggerTableLayout l;
    l.present = true;
    // Model, serial and description abut: 164 + 17 = 181 and 181 + 17 = 198. Q4LcdMu writes model
    // and serial at these offsets, so both places have to change together.
    l.model = 164;
    l.modelLength = 17;
    l.serial = 181;
    l.serialLength = 17;
    l.description = 198;
    l.descriptionLength = 33;
    l.timeZone = 287;
    l.fwRevision = 286;
    l.battery = 288;
    l.humRange = 518;
    l.lightRange = 598;
    l.flags = 118;
    l.calDue = 156;
    l.bookmarks = 291;
    l.humStat = 522;
    l.lightStat = 602;
    // Each row holds five offsets, 8 bytes apart. The light fields repeat the humidity fields 80
    // bytes further on: range 518 and 598, stat 522 and 602, alarms 530 and 610. A new offset can
    // be checked against this pattern.
    l.alarm[0] = {86, 94, 102, 110, 118};
    l.alarm[1] = {530, 538, 546, 554, 562};
    l.alarm[2] = {610, 618, 626, 634, 642};
    l.batteryRule = loggerTableLayout::Battery::BandsFrom230;
    l.durationRule = loggerTableLayout::Duration::PlannedPerChannel;
    l.second = loggerTableLayout::Second::HumidityOrLight;
    l.channelsPerRecordFromSensors = true;
    l.startedByFirstBit = true;
    l.hasF0 = true;
    l.hasCalDueRow = true;
    l.rawMask16 = true;
    l.startFromHeaderClock = true;
    l.hideColumnsByShowFlags = true;
    l.externalTitleByModel = true;
    l.dashesByModel = true;
    l.statsTableFromHeader = false;
    return l;
}

// Packs a date-time into the eight bytes that Common writes at offset 48. The order is year, an
// unused zero, day, month, hour, weekday, second, minute, so the minute comes last. Start() gives
// the hex bytes 26 00 04 05 10 01 00 00.
inline QByteArray Clock(const QDateTime &t)
{
    // Puts the tens in the high four bits and the ones in the low four: 26 becomes 0x26. This
    // holds for 0 to 99, so the year has to lie between 2000 and 2099.
    const auto bcd = [](int v) { return char(((v / 10) << 4) | (v % 10)); };
    QByteArray b(8, 0);
    b[0] = bcd(t.date().year() - 2000);
    b[2] = bcd(t.date().day());
    b[3] = bcd(t.date().month());
    b[4] = bcd(t.time().hour());
    // Qt counts weekdays from 1 for Monday to 7 for Sunday; a single digit is the same with or
    // without the packing.
    b[5] = char(t.date().dayOfWeek());
    b[6] = bcd(t.time().second());
    b[7] = bcd(t.time().minute());
    return b;
}

// Local time, so the digits in the header's clock and the startTime set by Record are 10:00 on a
// machine in any time zone.
inline const QDateTime &Start()
{
    static const QDateTime start(QDate(2026, 5, 4), QTime(10, 0), Qt::LocalTime);
    return start;
}

// Header of the first 512 bytes every family shares: firmware 1.05, trip 2 of 10,
// interval, records, capacity 100, range -40..80, start clock; the rest zero.
inline Bytes Common(int size, quint8 family, quint32 status, quint32 interval, int records)
{
    Bytes b(size);
    b.U8(0, 0xAA).U8(1, family).U8(2, 1).U8(3, 5).U16LE(4, 2).U16LE(6, 10);
    // The count is stored in 16 bits: above 65535 the header would hold a wrapped number while
    // recordCount keeps the full one.
    b.U32LE(8, status).U32LE(12, interval).U16LE(64, quint16(records)).U16LE(66, 100);
    b.I16LE(74, -40).I16LE(76, 80);
    // The clock fills bytes 48 to 55 and so stays clear of the record count at 64.
    b.Raw(48, Clock(Start()));
    return b;
}

// A record whose series count up from first in steps of 1.
inline loggerStruct Record(const std::shared_ptr<CLoggerDriver> &driver, quint16 family, const QString &serial,
                           int records, quint32 interval, int channels = 1)
{
    loggerStruct logger;
    CLoggerDriver::Attach(&logger, driver);
    logger.loggerType = family;
    logger.serialNumber = serial;
    logger.modelName = driver->ModelName();
    logger.samplingInterval = interval;
    logger.startTime = Start();
    logger.recordCount = records;
    logger.channelCount = channels;
    logger.showChannel1 = logger.showChannel2 = 1;
    for (int s = 0; s < channels; ++s) {
        QList<double> values;
        // The record count covers all channels together, so each series gets its share: 6 records
        // on 2 channels give 10, 11, 12 and 20, 21, 22. The division drops a remainder, so 3
        // records on 2 channels give one value each.
        for (int j = 0; j < records / channels; ++j)
            values << 10.0 * (s + 1) + j;
        logger.dataY << values;
    }
    return logger;
}

inline loggerStruct Q4Lcd(CMainApp *app, const QString &serial, int records = 3, quint32 interval = 60,
                          const std::function<void(Bytes &)> &edit = {})
{
    Bytes b = Common(512, 17, 0, interval, records);
    b.Text(164, "q4Lcd", 17).Text(181, serial.toLatin1(), 17);
    // The default is an empty function, and calling that would throw. The edit runs after the
    // standard fields are written and can overwrite any of them, but it changes the header alone:
    // the record's interval and count still come from the arguments.
    if (edit)
        edit(b);
    auto driver = std::make_shared<Cq4Lcd>(app);
    // The image has to be in place before Record runs, because Record asks the driver for its
    // model name.
    driver->Vexlo = b;
    return Record(driver, 17, serial, records, interval);
}

inline loggerStruct Q4Mu(CMainApp *app, const QString &serial, quint32 status, int records = 6,
                         const QByteArray &model = "q4Mu", const std::function<void(Bytes &)> &edit = {})
{
    // Bit 26 of the status adds the second channel; the default 6 records then become 3 samples
    // per channel.
    const int channels = (status & (1u << 26)) ? 2 : 1;
    Bytes b = Common(784, 16, status, 60, records);
    b.Text(244, model, 17).Text(261, serial.toLatin1(), 17);
    if (edit)
        edit(b);
    auto driver = std::make_shared<Cq4Mu>(app);
    driver->Vexlo = b;
    loggerStruct logger = Record(driver, 16, serial, records, 60, channels);
    // Replaces the name Record took from the driver. It is the argument itself, so an edit that
    // rewrites the text at 244 does not show here.
    logger.modelName = QString::fromLatin1(model);
    return logger;
}

inline loggerStruct Q4LcdMu(CMainApp *app, const QString &serial, quint32 status, int records = 3,
                            const QByteArray &model = "q4LcdMu", const std::function<void(Bytes &)> &edit = {})
{
    // The mask covers bits 26 and 27. Either bit adds a second channel, and both together still
    // give 2, not 3.
    const int channels = (status & (3u << 26)) ? 2 : 1;
    Bytes b = Common(928, 18, status, 60, records);
    b.Text(164, model, 17).Text(181, serial.toLatin1(), 17);
    if (edit)
        edit(b);
    auto driver = std::make_shared<HeaderDriver>(app, 18, Q4LcdMuLayout(), b);
    loggerStruct logger = Record(driver, 18, serial, records, 60, channels);
    logger.modelName = QString::fromLatin1(model);
    return logger;
}

inline loggerStruct UTote(CMainApp *app, const QString &serial, int records = 3,
                          const std::function<void(Bytes &)> &edit = {})
{
    Bytes b = Common(796, 33, 0, 60, records);
    b.Text(444, "uTote", 17).Text(461, serial.toLatin1(), 17);
    if (edit)
        edit(b);
    auto driver = std::make_shared<HeaderDriver>(app, 33, UToteLayout(), b);
    // Asks for 2 channels to get two series. Record shares the count between them, so 3 records
    // leave only one value in each, 10 and 20, and the loop below has to add the rest.
    loggerStruct logger = Record(driver, 33, serial, records, 60, 2);
    // Both probes sample every record: the record count is the sample count.
    for (QList<double> &series : logger.dataY) {
        // Each added value is the current length plus 10, so with 3 records the series become 10,
        // 11, 12 and 20, 11, 12. The second does not go on counting from 20.
        while (series.size() < records)
            series << series.size() + 10.0;
    }
    // Set back to 1 only after both series exist, so that recordCount is the length of each series
    // and not their sum.
    logger.channelCount = 1;
    return logger;
}

// The application object with the table settings of a test, a visible table
// widget and helpers that read it.
struct Table {
    // Members are built in this order and destroyed in reverse. The application gets the address
    // of window, so window has to come before it and outlive it.
    QObject window;
    CMainApp app{&window};
    QTableWidget widget;
    CTable *table = nullptr;

    explicit Table(quint16 dataStatus = 0x08 | 0x80)
    {
        // Borrowed from the application and not deleted here.
        table = app.m_table;
        app.m_settings.modeCelsius = true;
        app.m_settings.dataStatus = dataStatus;
        app.m_settings.alarmHHColor = QColor(255, 0, 0);
        app.m_settings.alarmHColor = QColor(255, 128, 0);
        app.m_settings.alarmLColor = QColor(0, 128, 255);
        app.m_settings.alarmLLColor = QColor(0, 0, 255);
        widget.resize(800, 600);
        // Needed for Build, whose wait for pending rows runs only while the widget is visible.
        widget.show();
    }
    QList<int> Add(const QList<loggerStruct> &loggers)
    {
        QList<int> selection;
        for (const loggerStruct &logger : loggers) {
            // Taken before the append, so it is the position the logger is about to get. Two
            // loggers added to an empty list give 0 and 1, and a later call goes on from 2. Build
            // takes such positions as its selection.
            selection << int(app.m_loggers.size());
            app.m_loggers << logger;
        }
        return selection;
    }
    int Build(QList<int> selection)
    {
        // Both table calls take a pointer to the list, so the selection is stored in the
        // application, where it outlives this call; the parameter would not.
        app.m_selectedLoggers = selection;
        table->InitTable(&widget, &app.m_selectedLoggers);
        const int rows = table->FillTable(&widget, &app.m_selectedLoggers);
        // Filling can go on after FillTable returns. Events are processed until nothing is
        // pending, so that Text and RowOf read a finished table; a hidden widget ends the wait
        // early. The row count returned is the one FillTable gave before this wait.
        while (table->FillPending() && widget.isVisible())
            QCoreApplication::processEvents();
        return rows;
    }
    QString Text(int row, int column) const
    {
        // The item is null for a cell that was not set or lies outside the table. The marker text
        // keeps that case apart from a cell whose text is empty.
        const QTableWidgetItem *item = widget.item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
    QStringList Titles() const
    {
        QStringList titles;
        for (int c = 0; c < widget.columnCount(); ++c)
            titles << widget.horizontalHeaderItem(c)->text();
        return titles;
    }
    // Row of the first cell in column 0 with this text, -1 when none.
    int RowOf(const QString &text) const
    {
        for (int r = 0; r < widget.rowCount(); ++r) {
            if (Text(r, 0) == text)
                return r;
        }
        return -1;
    }
};

}  // namespace TableFixture
