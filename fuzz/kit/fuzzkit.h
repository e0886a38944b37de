// What every fuzz target shares: one headless application with the test kit's
// seams (prompter answering its defaults, no browser, no program end), a fixed
// clock and zone, and a scratch folder in memory for the input files.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

class CLoggerDriver;
class CMainApp;
struct loggerStruct;

namespace FuzzKit {

// Makes the application and the seams on the first call; every target calls
// it first.
void Init();
// The application object the targets share; its records are emptied by
// WriteInput.
CMainApp &App();
// An empty scratch folder for the current input (in /dev/shm when there is one).
QString Scratch();
// Empties the scratch folder and the application's records, writes data as
// name inside the folder (sub-folders are made) and gives its path.
QString WriteInput(const QString &name, const uint8_t *data, size_t size);
// WriteInput for a memory file; temperatures are shown in Fahrenheit for an
// odd-sized input and in Celsius for an even one, so that both units'
// conversions run over the same layouts.
QString WriteMemory(const QString &name, const uint8_t *data, size_t size);
// Reads the memory file at path with driver as the detection tick does and
// runs AfterRead: the record made, or null when the read failed.
loggerStruct *ReadMemory(const std::shared_ptr<CLoggerDriver> &driver, const QString &path);
// What the program does with a logger whose memory a driver has read: the
// record is filled (decoding, statistics, alarms) and added, the report tables
// and the graph's statistics table are built from it, and its data file is
// saved and read back by a new driver of the family.
void AfterRead(const std::shared_ptr<CLoggerDriver> &driver);

}  // namespace FuzzKit
