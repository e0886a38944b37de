// The logger-side PDF template: the field search a configuration runs on the
// template it wrote, for the q4Lcd, uTote, q4LcdMu and q4Mu families, and the
// creation time read back from a logger's PDF. The first input byte chooses the
// family (bits 0-1), the Chinese interface's hexadecimal texts (bit 2), a trip
// limit (bit 3) and, for q4LcdMu and q4Mu, a humidity (bit 4) or light (bit 5)
// sensor; bytes 1-3 are the creation time's field entry (16-bit position,
// 8-bit length); the rest is the PDF.
// fuzz options: -max_len=66000
#include "kit/fuzzkit.h"

#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4muimage.h"
#include "loggers/utoteimage.h"

#include "app/cmainapp.h"
#include "loggers/common/loggerpdf.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4mu/cq4mu.h"
#include "loggers/utote/cutote.h"

namespace {

// The first segments of the graphs as the seeds' templates draw them: sample
// curve, histogram bar and bookmark square.
const QString kCurve = QStringLiteral("150 400 m\n251 400 l\n");
const QString kBar = QStringLiteral("500 300 -60 10 re\n");
const QString kMark = QStringLiteral("200 300 10 10");
const QString kMuCurve = QStringLiteral("150 400 m\n151 400 l\n");
const QString kLcdMuCurve[] = {QStringLiteral("135 400 m\n136 400 l\n"), QStringLiteral("135 398 m\n136 398 l\n")};
const QString kLcdMuBar[] = {QStringLiteral("110 333 -60 10 re\n"), QStringLiteral("110 333 -60 12 re\n")};
const QString kLcdMuMark[] = {QStringLiteral("130 395 10 10"), QStringLiteral("130 393 10 10")};

// The first graph's drawing snippets of a q4Lcd, uTote or q4LcdMu driver.
template <class Driver>
void SetSnippets(Driver *driver, const QString &curve, const QString &bar, const QString &mark)
{
    driver->m_curveSnippet = curve;
    driver->m_histBarSnippet = bar;
    driver->m_bookmarkSnippet = mark;
}

constexpr quint32 kHumidity = 1u << 26;
constexpr quint32 kLight = 1u << 27;

void Locate(quint8 choice, const QString &path)
{
    CMainApp &app = FuzzKit::App();
    app.m_settings.language = (choice & 4) ? 0 : 3;
    const quint16 maxTrips = (choice & 8) ? 20 : 0xFFFF;
    const quint32 sensors = ((choice & 16) ? kHumidity : 0) | ((choice & 32) ? kLight : 0);
    switch (choice & 3) {
    case 0: {
        Cq4Lcd driver(&app);
        Bytes image = Q4LcdImage::Header();
        image.U16LE(6, maxTrips).Fill(310, 202, char(0x5C));
        Q4LcdImage::Load(&driver, image);
        SetSnippets(&driver, kCurve, kBar, kMark);
        driver.LocatePdfField(path);
        break;
    }
    case 1: {
        CuTote driver(&app);
        Bytes image = UToteImage::Memory();
        image.Fill(596, 200, char(0x5C));
        UToteImage::Load(&driver, image);
        SetSnippets(&driver, kCurve, kBar, kMark);
        driver.LocatePdfField(path);
        break;
    }
    case 2: {
        Cq4LcdMu driver(&app);
        Bytes image = Q4LcdMuImage::Header({}, QStringLiteral("q4LcdMu"), 0x01000000 | sensors);
        image.U16LE(6, maxTrips).Fill(310, 202, char(0x5C)).Fill(672, 202, char(0x5C));
        Q4LcdMuImage::Load(&driver, image);
        SetSnippets(&driver, kLcdMuCurve[0], kLcdMuBar[0], kLcdMuMark[0]);
        if (sensors) {
            driver.m_curveSnippet2 = kLcdMuCurve[1];
            driver.m_histBarSnippet2 = kLcdMuBar[1];
            driver.m_bookmarkSnippet2 = kLcdMuMark[1];
        }
        driver.LocatePdfField(path);
        break;
    }
    default: {
        Cq4Mu driver(&app);
        Bytes image = Q4MuImage::Header({}, sensors ? Q4MuImage::TwoChannels : Q4MuImage::OneChannel);
        image.U16LE(6, maxTrips).Fill(352, 404, char(0x5C));
        Q4MuImage::Load(&driver, image);
        driver.pdfGraphBegining = kMuCurve;
        driver.pdfGraphBar = kBar;
        driver.pdfGraphSquare = kMark;
        if (sensors) {
            driver.pdfGraphBegining2 = kMuCurve;
            driver.pdfGraphBar2 = kBar;
            driver.pdfGraphSquare2 = kMark;
        }
        driver.LocatePdfField(path);
        break;
    }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzKit::Init();
    if (size < 4)
        return 0;
    const QString path = FuzzKit::WriteInput(QStringLiteral("LOGGER/LOG1.PDF"), data + 4, size - 4);
    LoggerPdf::fieldEntry createdAt;
    createdAt.position = data[1] | (data[2] << 8);
    createdAt.length = data[3];
    LoggerPdf::CreationTime(path, createdAt);
    Locate(data[0], path);
    return 0;
}
