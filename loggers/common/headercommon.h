// The first 68 bytes of the q4Lcd, q4LcdMu and uTote headers: every one of
// these families lays them out alike (little-endian numbers, 8-byte clocks).
#pragma once

namespace loggerHeaderCommon {
constexpr int marker = 0;
constexpr int familyCode = 1;
constexpr int fwMajor = 2;
constexpr int fwMinor = 3;
constexpr int currentTrip = 4;
constexpr int maxTrip = 6;
constexpr int status = 8;
constexpr int interval = 12;
constexpr int startDelay = 16;
constexpr int stopDelay = 20;
constexpr int startTime = 24;
constexpr int stopTime = 32;
constexpr int mktActivationEnergy = 40;
constexpr int startTempDelay = 44;
constexpr int startTemp = 46;
constexpr int startClock = 48;
constexpr int stopClock = 56;
constexpr int nbRecord = 64;
constexpr int nbRecordMax = 66;
}  // namespace loggerHeaderCommon
