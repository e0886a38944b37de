// Writes the q4Mu memory images of the driver tests, and a Q5 image, as fuzzing
// seeds.
#include "seeds/seedwriter.h"

#include "loggers/q4muimage.h"

int main(int argc, char *argv[])
{
    SeedWriter seeds(argc, argv);
    seeds.Add("empty", Q4MuImage::Header());
    seeds.Add("three records", Q4MuImage::Header(Q4MuImage::T14({2100, 2150, -500})));
    QList<int> many;
    for (int i = 0; i < 300; ++i)
        many << (i * 53) % 6000 - 2000;
    seeds.Add("three hundred records", Q4MuImage::Header(Q4MuImage::T14(many)));
    QList<quint16> pairs;
    for (int i = 0; i < 100; ++i)
        pairs << quint16(2000 + i) << quint16(4000 + 10 * i);
    seeds.Add("two channels", Q4MuImage::Header(pairs, Q4MuImage::TwoChannels, "q4MuH"));
    seeds.Add("HT model", Q4MuImage::Header(pairs, Q4MuImage::TwoChannels | Q4MuImage::OneChannel, "q4MuHT"));
    Bytes marks = Q4MuImage::Header(Q4MuImage::T14(many));
    marks.U8(333, 3).U16LE(334, 0).U16LE(336, 150).U16LE(338, 299);
    marks.U16LE(118, 0x008F);
    seeds.Add("bookmarks and alarms", marks);
    // An odd size: the target shows it in Fahrenheit.
    seeds.Add("bookmarks and alarms, Fahrenheit", marks.Data() + QByteArray(1, 0));
    Bytes count = Q4MuImage::Header(Q4MuImage::T14({2100}));
    count.U16LE(64, 12792);
    seeds.Add("count beyond the file", count);
    // A Q5 image: family code 0x0020 in the word at byte 2.
    Bytes q5(784);
    q5.U8(0, 0xA5).U8(1, 0xA5).U8(2, 0x20).U8(3, 0x00);
    q5.U32LE(12, 0x0100001E).U32LE(16, 60);
    q5.Text(632, "Q5", 16).Text(648, "Q5123456", 16).Text(664, "Freezer", 64);
    seeds.Add("Q5 image", q5);
    return seeds.Done();
}
