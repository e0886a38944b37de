// The version a firmware image carries in its version block.
#pragma once

#include <QString>

struct firmwareStruct {
    int code = 0;       // first byte of the version block; shown nowhere
    int major = 0;      // the firmware's major number
    int minor = 0;      // its minor number, shown with two digits
    int checksum = 0;   // the block's last two bytes, high byte first
    char revision = 0;  // revision letter
};
