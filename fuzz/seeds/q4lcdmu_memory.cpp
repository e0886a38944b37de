// Writes the q4LcdMu memory images of the driver tests as fuzzing seeds.
#include "seeds/seedwriter.h"

#include "loggers/q4lcdmuimage.h"

int main(int argc, char *argv[])
{
    SeedWriter seeds(argc, argv);
    seeds.Add("empty", Q4LcdMuImage::Header());
    seeds.Add("three records", Q4LcdMuImage::Header({2100, 2150, quint16(16384 - 500)}));
    QList<quint16> many;
    for (int i = 0; i < 300; ++i)
        many << quint16(1500 + (i * 37) % 2000);
    seeds.Add("three hundred records", Q4LcdMuImage::Header(many));
    seeds.Add("humidity pairs", Q4LcdMuImage::HumidityHeader({2000, 4000, 2100, 4100, 2200, 4200}));
    // HRL trips: marked samples split the recording.
    Bytes trips = Q4LcdMuImage::Header({0x8000 | 2000, 0x8000 | 2100, 2200, 0x8000 | 2300});
    trips.U32LE(248, 1u << 5);
    seeds.Add("trips", trips);
    // An odd size: the target shows it in Fahrenheit.
    seeds.Add("trips, Fahrenheit", trips.Data() + QByteArray(1, 0));
    Bytes humidTrips = Q4LcdMuImage::HumidityHeader({0x8000 | 450, 0x8000 | 4000, 0x8000 | 463, 0x8000 | 4100,
                                                     3500, 4200, 0x8000 | 2000, 0x8000 | 4300});
    humidTrips.U32LE(248, 1u << 5);
    humidTrips.U16LE(118, 0x0081).I16LE(86, 3000);
    seeds.Add("humidity trips", humidTrips);
    // Firmware before the layout change: records from the old start.
    Bytes old = Q4LcdMuImage::Header({2000, 2100});
    old.U8(2, 1).U8(3, 10);
    seeds.Add("old layout", old);
    Bytes count = Q4LcdMuImage::Header({2000});
    count.U16LE(64, 40000);
    seeds.Add("count beyond the file", count);
    return seeds.Done();
}
