// CPdf: the page the quality and heat-treatment certificates share: the
// compressed Letter-landscape page, the "Specification & Configuration" box
// read from the logger's header, the report's own box, the family's graph, the
// accuracy sentence, the logo and the save.
#include "reports/engine/cpdf.h"

#include "app/cmainapp.h"
#include "loggers/common/cloggerdriver.h"
#include "loggers/common/headerfields.h"
#include "loggers/common/headertext.h"
#include "loggers/common/loggerclock.h"
#include "loggers/loggerfamilies.h"
#include "reports/certificates/modelaccuracy.h"
#include "reports/engine/pdfdocument.h"

#include <QRegularExpression>

namespace {

// Option bits of the header word at 8.
constexpr quint8 kStartSet = 0x08, kStopSet = 0x10;
constexpr quint8 kHumiditySensor = 0x04;
constexpr quint16 kNoTripLimit = 0xFFFF;

const QString kSepA = QStringLiteral("\t\t|\t");
const QString kSepB = QStringLiteral("\t\t\t|\t");
const QString kSepC = QStringLiteral("\t|\t");

// The range and accuracy the certificate states: the rule of the logger's model
// and firmware, the one the statements of accuracy follow.
ModelAccuracy::temperature Certified(const loggerStruct *logger)
{
    return logger ? ModelAccuracy::Temperature(logger->modelName, logger->firmwareVersion)
                  : ModelAccuracy::temperature();
}

int Fahrenheit(int celsius) { return int(celsius * 9.0 / 5 + 32); }

// The footer sentence (as translated) with the figures of the model's rule in
// place of the q4Lcd's: the accuracy and range in °C and in °F, each written
// with the decimal mark the translation uses.
QString StateAccuracy(const QString &sentence, const ModelAccuracy::temperature &t)
{
    static const QRegularExpression figures(
        QStringLiteral("\\+/-0([.,])3°C|\\+/-0([.,])6°F|-40°C|\\+80°C|-40°F|\\+176°F"));
    const int tenthsF = (t.tenths * 18 + 9) / 10;  // rounded up: never finer than in °C
    QString result;
    qsizetype from = 0;
    for (auto it = figures.globalMatch(sentence); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        result += sentence.mid(from, m.capturedStart() - from);
        const QString found = m.captured();
        if (!m.captured(1).isEmpty())
            result += QStringLiteral("+/-%1%2%3°C").arg(t.tenths / 10).arg(m.captured(1)).arg(t.tenths % 10);
        else if (!m.captured(2).isEmpty())
            result += QStringLiteral("+/-%1%2%3°F").arg(tenthsF / 10).arg(m.captured(2)).arg(tenthsF % 10);
        else if (found == QStringLiteral("-40°C"))
            result += ModelAccuracy::Signed(t.low) + QStringLiteral("°C");
        else if (found == QStringLiteral("+80°C"))
            result += ModelAccuracy::Signed(t.high) + QStringLiteral("°C");
        else if (found == QStringLiteral("-40°F"))
            result += ModelAccuracy::Signed(Fahrenheit(t.low)) + QStringLiteral("°F");
        else
            result += ModelAccuracy::Signed(Fahrenheit(t.high)) + QStringLiteral("°F");
        from = m.capturedEnd();
    }
    return result + sentence.mid(from);
}

}  // namespace

const loggerCertificateRow *CPdf::CertificateRow(const loggerStruct *logger)
{
    // A record whose driver is missing or of another family has nothing to read.
    if (!logger || !logger->m_driver || logger->m_driver->FamilyCode() != logger->loggerType)
        return nullptr;
    return LoggerCertificate(logger->loggerType);
}

QStringList CPdf::CertificateSpecificationRows(const loggerStruct *logger) const
{
    const loggerCertificateRow *row = CertificateRow(logger);
    if (!row)
        return {};
    const CLoggerDriver *driver = logger->m_driver.get();
    const QByteArray &h = driver->Vexlo;
    const loggerTableLayout layout = driver->TableLayout();
    using HeaderFields::U16;
    using HeaderFields::U32;
    using HeaderFields::U8;

    const QString model = HeaderText::Read(h, layout.model, layout.modelLength);
    const QString serial = HeaderText::Read(h, layout.serial, layout.serialLength);
    const bool humidity = row->humidityByte >= 0 && (U8(h, row->humidityByte) & kHumiditySensor);
    const quint16 trip = U16(h, layout.trip);
    const quint16 tripLimit = U16(h, layout.maxTrips);
    const quint8 options = U8(h, layout.status);
    const bool celsius = Settings().modeCelsius;

    QStringList rows;
    rows << Shown(QT_TR_NOOP("Device Name:")) + kSepA + CellText(model);
    rows << Shown(QT_TR_NOOP("Device Type:")) + kSepA + Shown(row->deviceType(model, humidity));
    rows << Shown(QT_TR_NOOP("Serial Number:")) + kSepA + CellText(serial);
    rows << Shown(QT_TR_NOOP("Time Zone")) + kSepB
                + QStringLiteral("GMT:%1 ").arg(ZoneText(U8(h, layout.timeZone), Shown(QT_TR_NOOP("DST"))));
    rows << Shown(QT_TR_NOOP("Firmware Version:")) + kSepC
                + CellText(
                    HeaderText::FirmwareText(U8(h, layout.fwMajor), U8(h, layout.fwMinor), U8(h, layout.fwRevision)));
    rows << Shown(QT_TR_NOOP("Software Version:")) + kSepC + QStringLiteral(VEXLO_VERSION);
    rows << Shown(QT_TR_NOOP("Trip Number:")) + kSepA + QString::number(trip);
    const QString multiple = row->translatedMultiple ? Shown(QT_TR_NOOP("Multiple")) : QStringLiteral("Multiple");
    rows << Shown(QT_TR_NOOP("Trips Remaining:")) + kSepA
                + (tripLimit == kNoTripLimit ? multiple : HeaderText::TripsRemaining(tripLimit, trip));
    rows << Shown(QT_TR_NOOP("Temp. Unit:")) + kSepB
                + (celsius ? Shown(QT_TR_NOOP("Celsius")) : Shown(QT_TR_NOOP("Fahrenheit")));
    // The range the model is certified over, as the footer and the statements
    // of accuracy state it.
    const ModelAccuracy::temperature certified = Certified(logger);
    auto degrees = [celsius](int c) { return celsius ? c : Fahrenheit(c); };
    rows << Shown(QT_TR_NOOP("Temp. Range:")) + kSepA
                + QString::asprintf("%d to +%d", degrees(certified.low), degrees(certified.high))
                + QStringLiteral("°") + QLatin1Char(celsius ? 'C' : 'F');
    rows << Shown(QT_TR_NOOP("Battery:")) + kSepB
                + HeaderText::BatteryText(U16(h, layout.battery), layout.batteryRule);
    const int records = U16(h, layout.records);
    QString recordText = QString::number(records);
    if (row->recordsPerChannel)
        recordText = logger->channelCount > 0 ? QString::number(records / logger->channelCount) : QString();
    rows << Shown(QT_TR_NOOP("Total Records:")) + kSepA + recordText;
    rows << Shown(QT_TR_NOOP("Sampling Rate:")) + kSepA
                + FormatDateTimeToString(LoggerClock::Sec2TimeControl(qint64(U32(h, layout.interval))));
    rows << Shown(QT_TR_NOOP("Start Delay:")) + kSepA
                + FormatDateTimeToString(LoggerClock::Sec2TimeControl(qint64(U32(h, layout.startDelay))));
    const QString format = row->yearFirstInJapanese && Language() == 9 ? QStringLiteral("yy/MM/dd hh:mm")
                                                                         : QStringLiteral("dd/MM/yy hh:mm");
    auto clockText = [&](quint8 bit, int offset) {
        if (!(options & bit))
            return Shown(QT_TR_NOOP("Parameter not set"));
        return LoggerClock::Rtcc2DateTimeControl(rtccTimeDate::FromBytes(h, offset)).toString(format);
    };
    rows << Shown(QT_TR_NOOP("Start Time:")) + kSepB + clockText(kStartSet, row->startClock);
    rows << Shown(QT_TR_NOOP("Stop Time:")) + kSepB + clockText(kStopSet, row->stopClock);
    return rows;
}

bool CPdf::OpenCertificatePage(const loggerStruct *logger)
{
    if (!NewDocument(10, 8))
        return false;
    // Before the page, so that its content stream is compressed too.
    m_document->CompressAll();
    // Translated texts need the language's fonts (CJK among them); the fixed
    // English texts keep Courier.
    m_document->LanguageFonts(Language(), &m_fontBold, &m_fontRegular);
    m_fontFixed = m_document->Font("Courier", "WinAnsiEncoding");
    m_fontItalic = m_document->Font("Times-Italic", "WinAnsiEncoding");
    m_page1 = NewPage();
    if (!m_page1)
        return false;
    AddPage();
    DrawGroupBox(135, m_height - 40, 215, 142, Shown(QT_TR_NOOP("Specification & Configuration")),
                 CertificateSpecificationRows(logger), 100, 0, 0, 0, 18);
    return true;
}

void CPdf::DrawCertificateBox(const QString &title, const QStringList &rows, int c1, int c2, int c3, int c4)
{
    const HPDF_Font regular = m_fontRegular;
    m_fontRegular = m_fontFixed;
    DrawGroupBox(m_width - 435, m_height - 40, 400, 142, title, rows, c1, c2, c3, c4, 18);
    m_fontRegular = regular;
}

bool CPdf::CloseCertificatePage(loggerStruct *logger, const QString &path)
{
    const int W = m_width;
    const int H = m_height;
    // The graphs read the application's settings.
    const loggerCertificateRow *row = m_mainApp ? CertificateRow(logger) : nullptr;
    if (row)
        row->graph(this, logger, 35, H - 190, W - 70, 380,
                   Shown(QT_TR_NOOP("Description:")) + QLatin1Char(' ') + logger->description, 600);

    QString sentence = FooterShown(
        QT_TR_NOOP("This q4Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to "
                   "+176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of "
                   "Vexlo."));
    sentence = StateAccuracy(sentence, Certified(logger));
    sentence.replace(QLatin1String("q4Lcd"), logger ? logger->modelName : QString());
    // A translation the Latin-1 font cannot show keeps the language's own font.
    bool wide = false;
    for (const QChar c : sentence)
        wide = wide || c.unicode() > 0xFF;
    if (!wide || !PdfDocument::IsCjkLanguage(Language()))
        m_fontRegular = m_fontItalic;
    HPDF_Page_SetRGBFill(m_page, 0, 0, 0);
    ShowTextAt(m_fontRegular, 7, 39, 40 - m_sizeRegular, sentence);

    DrawLogo(35, H - 40, 85, 60, false);
    m_fontFixed = nullptr;
    return CloseFrame(path);
}
