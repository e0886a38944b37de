// Seeds of the firmware target: short HEX files in the record forms of the
// converter tests (data records around each kind's version block, extended
// linear addresses, the end record), for every family and step, and the
// version block of each kind as an image file.
#include "seeds/seedwriter.h"

#include "loggers/firmwarefixture.h"

using namespace FirmwareFixture;

namespace {

// The target's two leading bytes: family and step, then the generation.
QByteArray Input(int family, int step, int generation, const QByteArray &file)
{
    return QByteArray(1, char(family | step << 2)).append(char(generation)).append(file);
}

QByteArray Hex(const QStringList &lines)
{
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

struct kindSeed {
    int family;  // target's family number
    int step;    // 0 older converter, 1 newer converter
    int generation;
    int versionAt;  // start of the version block in the image
};

}  // namespace

int main(int argc, char *argv[])
{
    SeedWriter seeds(argc, argv);
    const kindSeed kinds[] = {
        {0, 0, 4, 0xFBFA}, {0, 1, 5, 0x54FF0}, {1, 0, 1, 0x1F7FA}, {1, 1, 2, 0x54FF0},
        {2, 0, 4, 0xFBFA}, {2, 1, 5, 0x1FFF8}, {3, 0, 0, 0x2A7F4},
    };
    const QByteArray version("\x55\x02\x07\x00\x61\x00", 6);
    for (const kindSeed &kind : kinds) {
        const int upper = kind.versionAt >> 16;
        const int lower = kind.versionAt & 0xFFFF;
        const QStringList lines{Record(0, 0, QByteArray("\x00\x01\x02\x03\x04\x05\x06\x07", 8)), Linear(upper),
                                Record(lower, 0, version), kEnd};
        const QStringList pic32{Linear(0x1D00), Record(0, 0, QByteArray("\x10\x20\x30\x40", 4)), Linear(0x1D01),
                                Record(0xFFF8, 0, version), Linear(0x1FC0), Record(0, 0, "\x01\x02"), kEnd};
        const QByteArray hex = Hex(kind.family == 2 && kind.step == 1 ? pic32 : lines);
        seeds.Add("conversion", Input(kind.family, kind.step, kind.generation, hex));
        seeds.Add("version of a HEX file", Input(kind.family, 2, kind.generation, hex));
    }
    seeds.Add("end record only", Input(0, 0, 4, Hex({kEnd})));
    seeds.Add("bad check byte", Input(0, 0, 4, Hex({Record(0, 0, "A", 1), kEnd})));
    seeds.Add("linear address with check error", Input(1, 0, 1, Hex({Linear(1, 1), Record(0, 0, "AB"), kEnd})));
    seeds.Add("segment address record", Input(3, 0, 0, Hex({Record(0, 2, "\x10\x00"), Record(0, 0, "AB"), kEnd})));
    seeds.Add("no end record", Input(3, 0, 0, Hex({Record(0, 0, "ABCD")})));
    QByteArray standard(0xFC00, char(0xFF));
    standard.replace(0xFBFA, version.size(), version);
    seeds.Add("standard image", Input(0, 3, 4, standard));
    seeds.Add("short image", Input(2, 3, 5, QByteArray(64, char(0xFF))));
    return seeds.Done();
}
