// File > Load Template on a plugged logger of each family, then Configure: the
// template's configuration reaches the logger (its interval), while the logger
// read back from its volume keeps its own model, serial, the status bits and
// sensors its model names, its trip counters and memory capacity, and its
// calibration with its dates, whether the
// template was saved from a logger of another model of the family or of the
// same model. Offsets are the headers' documented byte positions.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "familyconfigure.h"
#include "familyrows.h"

#include <QDir>

using namespace WindowFixture;
using namespace FamilyConfigure;

namespace {

struct span {
    int at;
    int length;
};

// Where one family keeps what belongs to the logger itself.
struct identityLayout {
    span model;
    span serial;
    quint32 modelStatus = 0;      // status bits (word at 8) that follow the model
    QList<span> sensors;          // sensor kinds and measuring ranges
    QList<span> calibration;      // coefficients, points, dates
    QList<QPair<int, quint16>> calibrationBits;  // flag words and their calibration bits
};

identityLayout LayoutOf(const QString &family)
{
    if (family == QLatin1String("q4Lcd"))
        // (Its measuring range follows the model at every Configure.)
        return {{164, 17}, {181, 17}, 0x1F000000u, {}, {{120, 28}, {153, 6}}, {{118, 0xB040}}};
    if (family == QLatin1String("q4Mu"))
        return {{244, 17}, {261, 17}, 0x0F000000u, {{68, 2}, {148, 2}, {74, 4}, {154, 4}},
                {{120, 28}, {200, 28}, {233, 6}}, {{118, 0xB040}, {198, 0xB040}}};
    if (family == QLatin1String("q4LcdMu"))
        return {{164, 17}, {181, 10}, 0x0F002000u, {{68, 2}, {512, 2}, {74, 4}, {518, 4}},
                {{120, 28}, {564, 8}, {153, 6}}, {{118, 0xB060}, {562, 0xB060}}};
    // (Its external probe's coefficients and calibration bit with the internal
    // sensor's.)
    return {{444, 17}, {461, 17}, 0x0F000000u, {{68, 2}, {248, 2}, {74, 4}, {254, 4}}, {{120, 128}, {316, 28}},
            {{118, 0x8000}, {298, 0x8000}}};
}

quint32 Status(const QByteArray &header) { return U32(header, 8); }

// Every family keeps its trip counters (used, most) at 4-7 and its memory
// capacity in records at 66-67.
constexpr int kCurrentTrip = 4;
constexpr int kMaxTrip = 6;
constexpr int kCapacity = 66;

// A logger image of the family with the given model and the sensors that model
// names; with own set, the logger's own calibration and dates, else the
// serial, calibration, dates and interval a template file from another logger
// carries.
QByteArray ImageOf(const QString &family, const QString &model, bool own)
{
    const identityLayout layout = LayoutOf(family);
    Bytes image;
    if (family == QLatin1String("q4Lcd")) {
        image.Raw(0, ConfigureBench::MemoryImage()).Text(164, model.toLatin1(), 17);
        const quint32 signedSamples = model.contains(QLatin1String("LcdC")) ? 0x08000000u : 0;
        image.U32LE(8, (Status(image) & ~0x1F000000u) | 0x01000000u | signedSamples);
    } else if (family == QLatin1String("q4Mu")) {
        const bool ht = model.endsWith(QLatin1String("HT"));
        image = Q4MuImage::Header({}, ht ? 0x02000000u : Q4MuImage::OneChannel, model.toLatin1());
        image.U16LE(68, ht ? 0 : 1).U16LE(148, ht ? 4 : 0).I16LE(76, ht ? 125 : 80);
    } else if (family == QLatin1String("q4LcdMu")) {
        image = model.endsWith(QLatin1String("H")) ? Q4LcdMuImage::HumidityHeader({}) : Q4LcdMuImage::Header({});
        image.Text(164, model.toLatin1(), 17);
    } else {
        image = UToteImage::Memory(UToteImage::Internal({2000, 2010}));
        image.Text(444, model.toLatin1(), 17);
        if (model.endsWith(QLatin1String("H")))
            image.U32LE(8, Status(image) | 0x0C000000u).U16LE(68, 30);
    }
    // Firmware past the generation that takes the default polynomial.
    image.U8(2, 6).U8(3, 5);
    const char fill = own ? char(0x41) : char(0x3F);
    for (const span &field : layout.calibration)
        image.Fill(field.at, field.length, fill);
    // Without the statement-of-accuracy mark (bit 5), whose Configure takes the
    // settings' calibration anew.
    for (const auto &[at, bits] : layout.calibrationBits)
        image.U16LE(at, quint16((U16(image, at) & ~bits) | (own ? (bits & ~0x0020) : 0)));
    // The template's serial and configuration (an interval of ten minutes),
    // saved from an unlimited logger of another capacity that made 7 trips; the
    // logger itself has one trip left of three.
    if (!own)
        image.Text(layout.serial.at, "TPL00042", layout.serial.length).U32LE(12, 600);
    image.U16LE(kCurrentTrip, own ? 2 : 7).U16LE(kMaxTrip, own ? 3 : 0xFFFF);
    image.U16LE(kCapacity, quint16(U16(image, kCapacity) + (own ? 0 : 1000)));
    return image;
}

// header holds what belongs to the logger own: its model, serial, the status
// bits and sensors of its model, its calibration and calibration bits.
void CheckKept(const QByteArray &header, const QByteArray &own, const identityLayout &layout)
{
    QCOMPARE(header.mid(layout.model.at, layout.model.length), own.mid(layout.model.at, layout.model.length));
    QCOMPARE(header.mid(layout.serial.at, layout.serial.length), own.mid(layout.serial.at, layout.serial.length));
    QCOMPARE(Status(header) & layout.modelStatus, Status(own) & layout.modelStatus);
    QCOMPARE(U16(header, kCurrentTrip), U16(own, kCurrentTrip));
    QCOMPARE(U16(header, kMaxTrip), U16(own, kMaxTrip));
    QCOMPARE(U16(header, kCapacity), U16(own, kCapacity));
    for (const span &field : layout.sensors)
        QVERIFY2(header.mid(field.at, field.length) == own.mid(field.at, field.length),
                 qPrintable(QStringLiteral("sensor bytes at %1").arg(field.at)));
    for (const span &field : layout.calibration)
        QVERIFY2(header.mid(field.at, field.length) == own.mid(field.at, field.length),
                 qPrintable(QStringLiteral("calibration bytes at %1: %2 (%3)")
                                .arg(field.at)
                                .arg(QString::fromLatin1(header.mid(field.at, field.length).toHex()),
                                     QString::fromLatin1(own.mid(field.at, field.length).toHex()))));
    for (const auto &[at, bits] : layout.calibrationBits)
        QCOMPARE(U16(header, at) & bits, U16(own, at) & bits);
}

}  // namespace

class TestTemplateIdentity : public QObject, private FamilyWindow
{
    Q_OBJECT

public:
    TestTemplateIdentity() : FamilyWindow(FamilyRows::RowOf(QStringLiteral("q4Lcd")).family) {}

private slots:
    void init() {}
    void cleanup() { Cleanup(); }

    void templateKeepsTheLoggersIdentity_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("loggerModel");
        QTest::addColumn<QString>("templateModel");
        QTest::newRow("q4Lcd d4UveRo, template of a q4LcdC") << "q4Lcd" << "d4UveRo" << "q4LcdC";
        QTest::newRow("q4Lcd d4UveRo, template of a d4UveRo") << "q4Lcd" << "d4UveRo" << "d4UveRo";
        QTest::newRow("q4Lcd q4LcdC, template of a d4UveRo") << "q4Lcd" << "q4LcdC" << "d4UveRo";
        QTest::newRow("q4Mu q4Mu, template of a q4MuHT") << "q4Mu" << "q4Mu" << "q4MuHT";
        QTest::newRow("q4Mu q4MuHT, template of a q4Mu") << "q4Mu" << "q4MuHT" << "q4Mu";
        QTest::newRow("q4Mu q4MuHT, template of a q4MuHT") << "q4Mu" << "q4MuHT" << "q4MuHT";
        QTest::newRow("q4LcdMu q4LcdMu, template of a q4LcdMuH") << "q4LcdMu" << "q4LcdMu" << "q4LcdMuH";
        QTest::newRow("q4LcdMu q4LcdMu, template of a q4LcdMu") << "q4LcdMu" << "q4LcdMu" << "q4LcdMu";
        QTest::newRow("uTote jCase, template of a jCaseH") << "uTote" << "jCase" << "jCaseH";
        QTest::newRow("uTote jCase, template of a jCase") << "uTote" << "jCase" << "jCase";
    }
    void templateKeepsTheLoggersIdentity()
    {
        QFETCH(QString, family);
        QFETCH(QString, loggerModel);
        QFETCH(QString, templateModel);
        const identityLayout layout = LayoutOf(family);
        m_family = FamilyRows::RowOf(family).family;
        Init();
        const QByteArray own = ImageOf(family, loggerModel, true);
        PlugToConfigure(own);
        if (QTest::currentTestFailed())
            return;
        const QString path = m_files.filePath(QStringLiteral("template.vxl"));
        QVERIFY(m_family.save(ImageOf(family, templateModel, false), path));

        TestKit::Prompts().AnswerFile(path);
        m_window->on_m_actionLoadTemplate_triggered();
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        m_window->UpdateControls();
        QCOMPARE(Ui()->m_lineEditConfDeviceName->text(), loggerModel);
        QCOMPARE(Ui()->m_lineEditConfDeviceSerial->text(), m_family.serial);

        m_window->ConfigureLogger(true);
        QCOMPARE(m_window->m_progressBar->format(),
                 QStringLiteral("Ready, please disconnect logger: ") + m_family.serial);
        const QByteArray header = m_volume->Read(m_family.memory).left(m_family.headerSize);
        QCOMPARE(U32(header, 12), 600u);
        CheckKept(header, own, layout);
        if (QTest::currentTestFailed())
            return;
        qInfo().noquote() << QStringLiteral("%1 | %2 <- %3 | model %4, serial %5, status 0x%6, calibration %7")
                                 .arg(family, loggerModel, templateModel,
                                      QString::fromLatin1(header.mid(layout.model.at).constData()),
                                      QString::fromLatin1(header.mid(layout.serial.at).constData()))
                                 .arg(Status(header), 8, 16, QLatin1Char('0'))
                                 .arg(QString::fromLatin1(header.mid(layout.calibration.first().at, 4).toHex()));
    }

    // A configuration profile brings its template through the same rule: a
    // q4LcdMu given the profile of a q4LcdMuH template keeps its model, the
    // sensors its model names and its calibration, and takes the profile's
    // identifier and the template's interval.
    void profileKeepsTheLoggersIdentity()
    {
        const identityLayout layout = LayoutOf(QStringLiteral("q4LcdMu"));
        m_family = FamilyRows::RowOf(QStringLiteral("q4LcdMu")).family;
        Init();
        const QByteArray own = ImageOf(QStringLiteral("q4LcdMu"), QStringLiteral("q4LcdMu"), true);
        Plug(own);
        if (QTest::currentTestFailed())
            return;
        const QString path = m_files.filePath(QStringLiteral("profile.vxl"));
        QVERIFY(m_family.save(ImageOf(QStringLiteral("q4LcdMu"), QStringLiteral("q4LcdMuH"), false), path));
        App()->m_settings.modeProfilesEnable = 1;
        App()->m_settings.profiles = {profileStruct{QStringLiteral("Cold"), QStringLiteral("ID42"), Qt::blue, path}};
        m_window->on_m_comboBoxConfProfile_currentIndexChanged(1);
        QCOMPARE(TestKit::Prompts().Texts(), QStringList());
        QCOMPARE(U32(Header(), 12), 600u);
        CheckKept(Header(), own, layout);
        QCOMPARE(Record().modelName, QStringLiteral("q4LcdMu"));
    }
};

VEXLO_TEST_MAIN(TestTemplateIdentity)
#include "tst_templateidentity.moc"
