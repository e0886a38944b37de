// Writes data files of every family as fuzzing seeds: the driver tests' memory
// images saved as the program saves a document, a Q5 image, and a file of the
// older layout that names its model instead of carrying the marker. Each seed
// starts with the target's choice byte (0: open; 1: open for reassessment).
#include "seeds/seedwriter.h"

#include "kit/fuzzkit.h"
#include "loggers/familyimages.h"

#include "app/cmainapp.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4mu/cq4mu.h"
#include "loggers/utote/cutote.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray Saved(CLoggerDriver *driver)
{
    const QString path = FuzzKit::Scratch() + QStringLiteral("/seed.vxl");
    QDir().mkpath(FuzzKit::Scratch());
    if (!driver->SaveLoggerFile(path))
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void AddBoth(SeedWriter *seeds, const char *what, const QByteArray &file)
{
    if (file.isEmpty())
        return;
    seeds->Add(what, QByteArray(1, '\0') + file);
    seeds->Add(what, QByteArray(1, '\1') + file);
}

}  // namespace

int main(int argc, char *argv[])
{
    SeedWriter seeds(argc, argv);
    FuzzKit::Init();
    CMainApp &app = FuzzKit::App();
    for (int samples : {0, 3, 300, 16000}) {
        Cq4Lcd q4lcd(&app);
        Q4LcdImage::Load(&q4lcd, FamilyImages::Recording(LoggerType::q4Lcd, samples, 2150));
        AddBoth(&seeds, "q4Lcd data file", Saved(&q4lcd));
        CuTote utote(&app);
        UToteImage::Load(&utote, FamilyImages::Recording(LoggerType::uTote, samples, 2150));
        AddBoth(&seeds, "uTote data file", Saved(&utote));
        Cq4LcdMu q4lcdmu(&app);
        Q4LcdMuImage::Load(&q4lcdmu, FamilyImages::Recording(LoggerType::q4LcdMu, samples, 2150));
        AddBoth(&seeds, "q4LcdMu data file", Saved(&q4lcdmu));
        Cq4Mu q4mu(&app);
        Q4MuImage::Load(&q4mu, FamilyImages::Recording(LoggerType::q4Mu, samples, 2150));
        AddBoth(&seeds, "q4Mu data file", Saved(&q4mu));
    }
    Cq4LcdMu humidity(&app);
    Q4LcdMuImage::Load(&humidity, Q4LcdMuImage::HumidityHeader({0x0898, 0x1388, 0x08FC, 0x1400}));
    AddBoth(&seeds, "q4LcdMu humidity data file", Saved(&humidity));
    Cq4Mu two(&app);
    Q4MuImage::Load(&two, Q4MuImage::Header(Q4MuImage::T14({2150, 4000, 2200, 4100}), Q4MuImage::TwoChannels));
    AddBoth(&seeds, "q4Mu two-channel data file", Saved(&two));

    // The older layout: no marker, the model name at byte 164.
    QByteArray old = FamilyImages::Recording(LoggerType::q4LcdMu, 3, 2150);
    old[0] = 0;
    old[1] = 0;
    AddBoth(&seeds, "q4LcdMu file without marker", old);

    QByteArray q5(784, '\0');
    q5[0] = char(0xAA);
    q5[1] = char(LoggerType::Q5);
    q5.replace(632, 2, "Q5");
    q5.replace(648, 8, "Q5000001");
    q5[12 + 3] = 1;  // the internal temperature sensor
    AddBoth(&seeds, "Q5 image", q5);
    return seeds.Done();
}
