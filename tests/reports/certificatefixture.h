// What the certificate tests share: a logger of each q4 family decoded from a
// header built byte by byte, header fields set afterwards at the certificate
// offsets written out here, and reading the certificates the generator writes.
#pragma once

#include "app/cmainapp.h"
#include "loggers/loggerfamilies.h"
#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4muimage.h"
#include "loggers/utoteimage.h"
#include "reports/engine/cpdf.h"
#include "reports/pdfcheck.h"
#include "reports/reportfixture.h"

#include <QRegularExpression>

namespace CertificateFixture {

// The header fields of the certificate, as byte offsets of the three q4 headers.
enum Field {
    FwMajor, FwMinor, Trip, TripLimit, Options, HumidityByte, Interval, StartDelay, StartClock, StopClock,
    Records, RangeLow, RangeHigh, Model, Serial, Revision, Zone, Battery
};

inline int Offset(int family, Field field)
{
    // fields shared by q4Lcd (17), q4LcdMu (18) and q4Mu (16)
    static const int shared[] = {2, 3, 4, 6, 8, 11, 12, 16, 24, 32, 64, 74, 76};
    if (field <= RangeHigh)
        return shared[field];
    static const int q4[] = {164, 181, 286, 287, 288};
    static const int q4Mu[] = {244, 261, 328, 329, 330};
    return (family == 16 ? q4Mu : q4)[field - Model];
}

inline int Size(Field field)
{
    switch (field) {
    case FwMajor: case FwMinor: case Options: case HumidityByte: case Revision: case Zone: return 1;
    case Interval: case StartDelay: return 4;
    case StartClock: case StopClock: return 8;
    default: return 2;
    }
}

// One header field set after decoding: a number, or the bytes of a text or clock.
struct Patch {
    Patch() = default;
    Patch(Field f, qint64 v) : field(f), value(v) {}
    Patch(Field f, const QByteArray &b) : field(f), bytes(b) {}
    Field field = Trip;
    qint64 value = 0;
    QByteArray bytes;
};

inline void Apply(QByteArray *header, int family, const Patch &patch)
{
    const int at = Offset(family, patch.field);
    if (!patch.bytes.isNull()) {
        header->replace(at, patch.bytes.size(), patch.bytes);
        return;
    }
    for (int k = 0; k < Size(patch.field); ++k)
        (*header)[at + k] = char((patch.value >> (8 * k)) & 0xFF);
}

// Ten temperature words, in pairs with a humidity sensor.
inline QList<quint16> Words(bool humidity)
{
    QList<quint16> words;
    for (int i = 0; i < 10; ++i) {
        words << quint16(2000 + 25 * i);
        if (humidity)
            words << quint16(4500 + 10 * i);
    }
    return words;
}

// A decoded logger of the family in an application object prepared as the
// report tests do. model empty: the family's default model.
struct Logger {
    QObject window;
    CMainApp app{&window};
    loggerStruct logger;
    std::shared_ptr<CLoggerDriver> driver;

    Logger(int family, const QByteArray &model = QByteArray(), bool humidity = false)
    {
        ReportFixture::Prepare(&app);
        app.m_serverAddress = QStringLiteral("https://www.vexlo.com");
        driver = CreateLoggerDriver(quint16(family), &app);
        const QList<quint16> words = Words(humidity);
        if (family == 17) {
            auto d = std::static_pointer_cast<Cq4Lcd>(driver);
            Q4LcdImage::Load(d.get(), Q4LcdImage::Header(words));
        } else if (family == 18) {
            auto d = std::static_pointer_cast<Cq4LcdMu>(driver);
            const QString name = model.isEmpty() ? QString() : QString::fromUtf8(model);
            Bytes image = humidity ? Q4LcdMuImage::HumidityHeader(words)
                                   : Q4LcdMuImage::Header(words, name.isEmpty() ? QStringLiteral("q4LcdMu") : name);
            if (humidity && !name.isEmpty())
                image.Text(164, model, 17);
            Q4LcdMuImage::Load(d.get(), image);
        } else if (family == 16) {
            auto d = std::static_pointer_cast<Cq4Mu>(driver);
            Q4MuImage::Load(d.get(), Q4MuImage::Header(words, humidity ? Q4MuImage::TwoChannels : Q4MuImage::OneChannel,
                                                       model.isEmpty() ? QByteArray(humidity ? "q4MuH" : "q4Mu")
                                                                       : model));
        } else if (family == 33) {
            auto d = std::static_pointer_cast<CuTote>(driver);
            UToteImage::Load(d.get(), UToteImage::Memory(UToteImage::Internal({2000, 2100, 2200})));
        }
        CLoggerDriver::Attach(&logger, driver);
        driver->CopyToLog(&logger);
        driver->FillData(&logger, false);
    }
    void Set(const QList<Patch> &patches)
    {
        for (const Patch &p : patches)
            Apply(&driver->Vexlo, logger.loggerType, p);
    }
    QStringList Rows()
    {
        CPdf pdf(&app);
        return pdf.CertificateSpecificationRows(&logger);
    }
};

// The value cell of a box row: what follows its first bar and tab.
inline QString ValueCell(const QString &row)
{
    const qsizetype bar = row.indexOf(QLatin1Char('|'));
    return bar < 0 ? QStringLiteral("<no cell>") : row.mid(bar + 2);
}

// The page's content stream expanded by qpdf --qdf.
inline QByteArray ExpandedContent(const QString &path)
{
    const QString expanded = path + QStringLiteral(".qdf");
    PdfCheck::Run(QStringLiteral("qpdf"), {QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), path,
                                           expanded});
    const QByteArray qdf = ReportFixture::ReadAll(expanded);
    QByteArray content;
    for (const QByteArray &stream : PdfCheck::ContentStreams(qdf))
        if (stream.contains(" re") || stream.contains("BT"))
            content += stream;
    return content;
}

inline QString PdfText(const QString &path)
{
    return QString::fromUtf8(PdfCheck::Run(QStringLiteral("pdftotext"),
                                           {QStringLiteral("-layout"), path, QStringLiteral("-")}));
}

// The URIs of the link annotations, as qpdf reads them.
inline QStringList LinkUris(const QString &path)
{
    const QByteArray json = PdfCheck::Run(QStringLiteral("qpdf"), {QStringLiteral("--json"), path});
    QStringList uris;
    for (auto it = QRegularExpression(QStringLiteral("\"/URI\":\\s*\"(?:u:)?([^\"]*)\"")).globalMatch(
             QString::fromUtf8(json));
         it.hasNext();)
        uris << it.next().captured(1);
    return uris;
}

}  // namespace CertificateFixture

Q_DECLARE_METATYPE(CertificateFixture::Patch)
