// Writes the uTote memory images of the driver tests as fuzzing seeds.
#include "seeds/seedwriter.h"

#include "loggers/utoteimage.h"

int main(int argc, char *argv[])
{
    SeedWriter seeds(argc, argv);
    seeds.Add("empty", UToteImage::Memory());
    seeds.Add("block only", UToteImage::Memory().Data().left(796));
    seeds.Add("three records", UToteImage::Memory(UToteImage::Internal({2100, 2150, -500})));
    QList<int> many;
    for (int i = 0; i < 300; ++i)
        many << (i * 53) % 6000 - 2000;
    Bytes recording = UToteImage::Memory(UToteImage::Internal(many));
    seeds.Add("three hundred records", recording);
    // An odd size: the target shows it in Fahrenheit.
    seeds.Add("three hundred records, Fahrenheit", recording.Data() + QByteArray(1, 0));
    // Both sensors, the levels enabled, bookmarks and a stored range.
    Bytes both = UToteImage::Memory(UToteImage::Internal(many));
    both.U32LE(8, 0x23000041);
    both.U16LE(68 + 50, 0x008F).U16LE(248 + 50, 0x008F);
    both.U8(571, 3).U16LE(572, 0).U16LE(574, 150).U16LE(576, 299);
    both.U32LE(528, 1).U16LE(562, 10).U16LE(564, 200);
    seeds.Add("both sensors, alarms, bookmarks, range", both);
    Bytes count = UToteImage::Memory(UToteImage::Internal({2100}));
    count.U16LE(64, 2048);
    seeds.Add("count beyond the file", count);
    return seeds.Done();
}
