// A memory file of each family on its own volume, for tests that go through the
// families one by one.
#pragma once

#include "q4lcdimage.h"
#include "q4lcdmuimage.h"
#include "q4muimage.h"
#include "utoteimage.h"

#include "shared/loggerstruct.h"

#include <QList>

namespace FamilyImages {

struct Volume {
    const char *name;
    int type;
    const char *label;  // the volume the family's driver looks for first
    const char *file;   // a memory file name the driver accepts there
};

inline const QList<Volume> &Volumes()
{
    static const QList<Volume> volumes = {
        {"q4Lcd", LoggerType::q4Lcd, "q4Lcd", "ABC1.VXL"},
        {"uTote", LoggerType::uTote, "uTote", "LOG.VXL"},
        {"q4LcdMu", LoggerType::q4LcdMu, "q4LcdMu", "ABCD.VXL"},
        {"q4Mu", LoggerType::q4Mu, "q4Mu", "LOG1.VXL"},
    };
    return volumes;
}

inline const Volume &Of(int type)
{
    for (const Volume &volume : Volumes())
        if (volume.type == type)
            return volume;
    return Volumes().first();
}

// A stopped one-channel recording of the family: the given number of samples,
// each of the given hundredths of a degree.
inline QByteArray Recording(int type, int samples, int hundredths)
{
    switch (type) {
    case LoggerType::q4Lcd:
        return Q4LcdImage::Header(QList<quint16>(samples, quint16(hundredths)));
    case LoggerType::uTote:
        return UToteImage::Memory(UToteImage::Internal(QList<int>(samples, hundredths)));
    case LoggerType::q4LcdMu:
        return Q4LcdMuImage::Header(QList<quint16>(samples, quint16(hundredths)));
    case LoggerType::q4Mu:
        return Q4MuImage::Header(Q4MuImage::T14(QList<int>(samples, hundredths)));
    }
    return QByteArray();
}

}  // namespace FamilyImages
