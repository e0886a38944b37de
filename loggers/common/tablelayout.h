// Where the data tables find a family's header fields in the driver's header
// image (CLoggerDriver::Vexlo), and which of the family's rules they follow.
// Every offset counts from the first header byte; numbers are little-endian;
// -1 marks a field the family does not have. Plain data, no widgets.
#pragma once

// One channel's alarm block: four limits (signed hundredths), four consecutive
// delays, four total delays and four counters (samples), each in the level order
// Extra High, High, Low, Extra Low, then the 16-bit alarm word (bits 0-3 enabled,
// bits 8-11 reached).
struct tableAlarmBlock {
    int limits = -1;
    int consecutive = -1;
    int total = -1;
    int counters = -1;
    int word = -1;
    bool Present() const { return word >= 0; }
};

struct loggerTableLayout {
    // The family's battery curve: the percentage its own logger report prints
    // for a voltage (HeaderText::BatteryText).
    enum class Battery { ThirdOfVolts, BandsFrom260, BandsFrom230 };
    // How the configured recording duration is worked out from the planned
    // number of samples, as the configuration page shows it: times the
    // interval, or, where the planned count holds every channel's samples,
    // divided by the logger's channels.
    enum class Duration { PlannedTimesInterval, PlannedPerChannel };
    // What the logger's second value column holds, when it has one.
    enum class Second { None, HumidityOrAmbient, HumidityOrLight, ExternalProbe };

    bool present = false;  // false: the family has no rows in the table sections

    // identity and configuration
    int model = -1, modelLength = 0;
    int serial = -1, serialLength = 0;
    int description = -1, descriptionLength = 0;
    int timeZone = -1;
    int fwMajor = 2, fwMinor = 3, fwRevision = -1;
    int trip = 4, maxTrips = 6;
    int status = 8;
    int interval = 12;
    int startDelay = 16;
    int startClock = 48, stopClock = 56;
    int records = 64, capacity = 66;
    int rangeLow = 74, rangeHigh = 76;
    int battery = -1;
    int humRange = -1;    // low, high s16 %RH
    int lightRange = -1;  // low, high s16 lux
    int flags = -1;       // u16: bit 5 statement of accuracy, bit 14 raw values
    int calDue = -1;      // day, month, year - 2000 ("Specification & Configuration" section)
    int planned = 20;     // u32 planned number of samples (the stop delay)
    int sensorKind = -1;  // u16: bit 2 STS40 temperature sensor
    int probe = -1;       // byte: bit 2 ambient sensor, bit 3 humidity sensor

    // statistics
    int statMin = 78, statAvg = 80, statMax = 82, statMkt = 84;
    int above = 112, below = 114;
    int bookmarks = -1;
    int stat2 = -1;        // second channel min, avg, max, MKT (s16)
    int humStat = -1;      // humidity min, avg, max (s16)
    int lightStat = -1;    // light min, avg, max (u16)
    int probeSerial = -1;  // two u32 words
    int calDate = -1;      // day, month, year - 2000 (statistics section)
    int calDueStat = -1;
    int odometer = -1;     // s32 minutes

    tableAlarmBlock alarm[3];  // first channel, second channel (humidity/ambient), light

    // family rules
    Battery batteryRule = Battery::ThirdOfVolts;
    Duration durationRule = Duration::PlannedTimesInterval;
    Second second = Second::None;
    bool channelsPerRecordFromSensors = false;  // the record count holds every channel's samples
    bool startedByFirstBit = false;             // "Started by:" names the first cause set, not the last
    bool stopTimeNeedsStoppedBit = true;        // "Stopped Time:" only with status bit 6
    bool translateParameterNotSet = false;
    bool hasF0 = false;
    bool hasCalDueRow = false;
    bool rawMask16 = false;                     // raw values keep 16 bits (else 14)
    bool startFromHeaderClock = false;          // data rows start at the header's start clock
    bool hideColumnsByShowFlags = false;        // value columns hidden by showChannel1/2
    bool externalTitleByModel = false;          // "External T." for models ending E, ET, T1, EL, EC
    bool dashesByModel = false;                 // "-----" for readings at the sensor's floor
    bool statsTableFromHeader = true;           // side table of several loggers: whole readings, signed
};
