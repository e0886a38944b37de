// Writes the q4Lcd memory images of the driver tests as fuzzing seeds.
#include "seeds/seedwriter.h"

#include "loggers/q4lcdimage.h"

// Passes images built from zero up to 20216 records to SeedWriter, whose Done result becomes the
// exit code.
int main(int argc, char *argv[])
{
    SeedWriter seeds(argc, argv);
    seeds.Add("empty", Q4LcdImage::Header());
    seeds.Add("three records", Q4LcdImage::Header({0x0898, 0x08FC, 0x0960}));
    QList<quint16> many;
    for (int i = 0; i < 500; ++i)
        many << quint16(2000 + (i * 37) % 1500);
    seeds.Add("five hundred records", Q4LcdImage::Header(many));
    QList<quint16> full;
    for (int i = 0; i < 20216; ++i)
        full << quint16(2000 + (i * 13) % 900);
    seeds.Add("a full memory", Q4LcdImage::Header(full));
    Bytes beyond = Q4LcdImage::Header({0x0898});
    // Overwrites the count with that of the full image above, though this image was built from a
    // single record.
    beyond.U16LE(q4LcdHeader::nbRecord, 20216);
    seeds.Add("count beyond the file", beyond);
    return seeds.Done();
}
