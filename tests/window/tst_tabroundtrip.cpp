// What the configuration tab shows of a logger is written back only where the
// user edited it, through every way a header leaves the window: File > Save,
// Save As, the automatic save at detection, Configure and a check-box click
// that reads the tab. The shapes are those a tab cannot take at face value:
// identity texts that fill their fields without a closing zero, alarm levels
// with zero delays and totals (the refresh after detection rounds and fills
// the editors), a measuring range other than the model's, and the q4LcdMu's
// user offsets (one record with an offset in use, another with its own
// calibration polynomial and no humidity channel), its probe model read
// without the bits Configure gives it and its interval above one day, every
// other family's model bits as a logger left them, and a q4Mu HT model with
// the start-delay bit its tab shows clear. Each logger is shown, then
// another record, then this one again before it leaves. Offsets are the
// headers' documented byte positions: texts (FamilyRows), the first channel's
// delays and totals 94-109 and range 74-77, the second channel's at 538/518
// (q4LcdMu) and 174/154 (q4Mu); the q4LcdMu's alarm and calibration word 118
// (bit 4 user offset, 5 statement, 7 encoded, 15 calibration valid) with
// coefficients 120-147, the humidity block's word 562 with 564-571, its status
// bit 13 (probe model) and byte 290.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "familyconfigure.h"
#include "familyrows.h"

#include <QRandomGenerator>
#include <functional>
#include <cstring>

using namespace FamilyConfigure;
using namespace FamilyRows;

namespace {

constexpr quint16 kOffsetBits = 0x8030;  // user offset, statement, calibration valid

QByteArray WithFloat(QByteArray image, int at, float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return WithLong(image, at, bits);
}

QByteArray WithBits(QByteArray image, int at, quint16 bits)
{
    return WithWord(image, at, quint16(U16(image, at) | bits));
}

// Every text filled to its last byte, no zero: the text it held, then 'x'.
QByteArray WithFullTexts(QByteArray image, const FamilyRow &row)
{
    for (const Field &text : row.texts) {
        QByteArray held = image.mid(text.at, text.length);
        held.truncate(held.indexOf('\0') < 0 ? held.size() : held.indexOf('\0'));
        image.replace(text.at, text.length, held.leftJustified(text.length, 'x', true));
    }
    return image;
}

// Levels of each channel enabled, with delay and total (in samples) HH 0 and
// 5, H 3 and 0, L 0 and 0, LL 65,535 and 0: the refresh after detection
// rounds the delays and gives a level without either one interval.
QByteArray WithZeroLevels(QByteArray image, const FamilyRow &row)
{
    const quint16 delays[4] = {0, 3, 0, 0xFFFF};
    const quint16 totals[4] = {5, 0, 0, 0};
    for (int block : row.alarmBlocks)
        for (int k = 0; k < 4; ++k) {
            image = WithWord(image, block + 2 * k, delays[k]);
            image = WithWord(image, block + 8 + 2 * k, totals[k]);
        }
    return WithBits(image, 118, 0x000F);
}

// A range the model table does not give: -55 to 99 degrees C, -5 to 105 %RH.
QByteArray WithOwnRange(QByteArray image, const FamilyRow &row)
{
    for (int k = 0; k < row.ranges.size(); ++k) {
        image = WithWord(image, row.ranges.at(k), quint16(qint16(k == 0 ? -55 : -5)));
        image = WithWord(image, row.ranges.at(k) + 2, quint16(k == 0 ? 99 : 105));
    }
    return image;
}

// A q4LcdMu logger whose user offset is in use: +1.5 on temperature, -2.5 on
// humidity.
QByteArray WithOffsets(QByteArray image)
{
    image = WithFloat(WithBits(image, 118, kOffsetBits), 120, 1.5f);
    return WithFloat(WithBits(image, 562, kOffsetBits), 564, -2.5f);
}

// A q4LcdMu logger with its own calibration (0.25, 1.001, 0.002), no offset
// bit, and no humidity channel: its humidity block holds bytes no tab writes.
QByteArray WithPolynomial(QByteArray image)
{
    image = WithWord(image, 118, quint16(U16(image, 118) & ~0x0010) | 0x8000);
    image = WithFloat(WithFloat(WithFloat(image, 120, 0.25f), 124, 1.001f), 128, 0.002f);
    image = WithFloat(WithFloat(image, 564, 0.5f), 568, 0.99f);
    return WithWord(image, 562, 0x0080);
}

// A q4LcdMu probe model ("q4LcdMuE") read without the bits Configure gives
// it: status bit 13 and alarm word bit 7 clear, byte 290 set.
QByteArray WithProbeModelAsRead(QByteArray image)
{
    image.replace(164, 17, QByteArray("q4LcdMuE").leftJustified(17, '\0'));
    image = WithLong(image, 8, U32(image, 8) & ~(1u << 13));
    image = WithWord(image, 118, quint16(U16(image, 118) & ~0x0080));
    image[290] = 7;
    return image;
}

// A q4LcdMu logger whose interval is above one day (90,000 s): the tab shows
// and counts its delays with 300 s.
QByteArray WithLongInterval(QByteArray image)
{
    return WithLong(image, 12, 90000);
}

// A q4Mu HT model with the start-delay bit, which its tab shows clear.
QByteArray WithHtStartDelay(QByteArray image)
{
    image.replace(244, 17, QByteArray("q4MuHT").leftJustified(17, '\0'));
    return WithLong(image, 8, U32(image, 8) | (1u << 1));
}

// The bytes Configure gives every logger of a family, read as a logger left
// them otherwise: the status word's channel bits (bit 28 set), the sensor
// kinds, the encoded-alarm bit 7 of each alarm word clear, the q4Lcd's byte
// 290 and the q4Mu's configuration byte 332 set.
QList<Field> ModelBits(const QString &family)
{
    if (family == QLatin1String("q4Lcd"))
        return {{8, 4}, {68, 2}, {118, 2}, {290, 1}};
    if (family == QLatin1String("uTote"))
        return {{8, 4}, {68, 2}, {118, 2}, {248, 2}, {298, 2}};
    return {{118, 2}, {332, 1}};
}

QByteArray WithModelBitsAsRead(QByteArray image, const QString &family)
{
    if (family != QLatin1String("q4Mu"))
        image = WithLong(image, 8, U32(image, 8) | (1u << 28));
    for (int at : {118, 298})
        if (at < image.size() && (at == 118 || family == QLatin1String("uTote")))
            image = WithWord(image, at, quint16(U16(image, at) & ~0x0080));
    for (int at : {68, 248})
        if (family == QLatin1String("q4Lcd") ? at == 68 : family == QLatin1String("uTote"))
            image = WithWord(image, at, 3);
    if (family == QLatin1String("q4Lcd"))
        image[290] = 7;
    if (family == QLatin1String("q4Mu"))
        image[332] = 5;
    return image;
}

QByteArray Shaped(const QString &shape, const FamilyRow &row)
{
    const QByteArray image = row.family.image;
    if (shape == QLatin1String("interval above a day"))
        return WithLongInterval(image);
    if (shape == QLatin1String("HT start delay"))
        return WithHtStartDelay(image);
    if (shape == QLatin1String("model bits as read"))
        return WithModelBitsAsRead(image, row.family.volume);
    if (shape == QLatin1String("probe model as read"))
        return WithProbeModelAsRead(image);
    if (shape == QLatin1String("full texts"))
        return WithFullTexts(image, row);
    if (shape == QLatin1String("zero levels"))
        return WithZeroLevels(image, row);
    if (shape == QLatin1String("own range"))
        return WithOwnRange(image, row);
    if (shape == QLatin1String("offset in use"))
        return WithOffsets(image);
    return WithPolynomial(image);
}

// The bytes a shape is about, the offset words masked to their offset bits.
QString ShapeBytes(const QString &shape, const FamilyRow &row, const QByteArray &header)
{
    QList<Field> fields;
    if (shape == QLatin1String("full texts"))
        fields = row.texts;
    if (shape == QLatin1String("zero levels"))
        for (int block : row.alarmBlocks)
            fields << Field{block, 16};
    if (shape == QLatin1String("own range"))
        for (int at : row.ranges)
            fields << Field{at, 4};
    if (shape == QLatin1String("probe model as read"))
        fields = {{8, 4}, {118, 2}, {290, 1}};
    if (shape == QLatin1String("interval above a day")) {
        fields = {{12, 4}, {20, 4}};
        for (int block : row.alarmBlocks)
            fields << Field{block, 16};
    }
    if (shape == QLatin1String("HT start delay"))
        fields = {{8, 4}};
    if (shape == QLatin1String("model bits as read"))
        fields = ModelBits(row.family.volume);
    QStringList out;
    for (const Field &field : fields)
        out << QString::fromLatin1(header.mid(field.at, field.length).toHex(' '));
    if (shape.contains(QLatin1String("offset")) || shape.contains(QLatin1String("polynomial")))
        out << QString::number(U16(header, 118) & kOffsetBits, 16) << QString::number(U16(header, 562) & kOffsetBits, 16)
            << QString::fromLatin1(header.mid(120, 28).toHex(' ')) << QString::fromLatin1(header.mid(564, 8).toHex(' '));
    return out.join(QLatin1String(" | "));
}

QStringList ShapesOf(const QString &family)
{
    QStringList shapes{QStringLiteral("full texts"), QStringLiteral("zero levels"), QStringLiteral("own range")};
    if (family == QLatin1String("q4LcdMu"))
        shapes << QStringLiteral("offset in use") << QStringLiteral("own polynomial")
               << QStringLiteral("probe model as read") << QStringLiteral("interval above a day");
    else
        shapes << QStringLiteral("model bits as read");
    if (family == QLatin1String("q4Mu"))
        shapes << QStringLiteral("HT start delay");
    return shapes;
}

// Bytes the tab shows nothing of, read as Configure would not write them: the
// status word's sensor bits 25 and 26 set and 24 clear (byte 11), the sensor
// word 68 (and the uTote's external one at 248) 0x0005, the alarm words' bit 7
// clear (118, the uTote's external 298), byte 290 (q4Lcd, q4LcdMu) 7 and the
// q4Mu's byte 332 5.
QList<Field> ConfigurationFields(const QString &family)
{
    QList<Field> fields{{8, 4}, {68, 2}, {118, 2}};
    if (family == QLatin1String("uTote"))
        fields << Field{248, 2} << Field{298, 2};
    else if (family == QLatin1String("q4Mu"))
        fields << Field{332, 1};
    else
        fields << Field{290, 1};
    return fields;
}

QByteArray WithConfigurationAsRead(QByteArray image, const QString &family)
{
    image[11] = char((quint8(image[11]) & ~0x01) | 0x06);
    image = WithWord(image, 68, 0x0005);
    image = WithWord(image, 118, quint16(U16(image, 118) & ~0x0080));
    if (family == QLatin1String("uTote")) {
        image = WithWord(image, 248, 0x0005);
        image = WithWord(image, 298, quint16(U16(image, 298) & ~0x0080));
    } else if (family == QLatin1String("q4Mu")) {
        image[332] = 5;
    } else {
        image[290] = 7;
    }
    return image;
}

// The configuration fields of header, "offset: bytes" each; the stop button's
// status bit (29) is the click's own.
QString ConfigurationBytes(const QString &family, QByteArray header)
{
    header = WithLong(header, 8, U32(header, 8) & ~(1u << 29));
    QStringList out;
    for (const Field &field : ConfigurationFields(family))
        out << QStringLiteral("%1: %2").arg(field.at).arg(QString::fromLatin1(header.mid(field.at, field.length).toHex(' ')));
    return out.join(QLatin1String(" | "));
}

const char *const kFamilies[] = {"q4Lcd", "uTote", "q4LcdMu", "q4Mu"};

}  // namespace

class TestTabRoundTrip : public QObject, private SavingWindow
{
    Q_OBJECT

public:
    TestTabRoundTrip() : SavingWindow(RowOf(QStringLiteral("q4Lcd")).family) {}

private:
    // The image of another record of the family, shown in between: its texts,
    // delays and range are the fixture's, a q4LcdMu's user offsets in use.
    QByteArray Another(const QString &family) const
    {
        const QByteArray image = WithWord(RowOf(family).family.image, 94, 7);
        return family == QLatin1String("q4LcdMu") ? WithOffsets(image) : image;
    }

    // The other record opened and shown, then the first one (index 0) again.
    void ShowAnotherAndBack(const QString &family)
    {
        const QString other = m_files.filePath(QStringLiteral("another.vxl"));
        QVERIFY(m_family.save(Another(family), other));
        ShowDocument(other);
        App()->m_currentLogger = 0;
        m_window->UpdateControls();
    }

    // The family's image with the fields of the tab's editors drawn: texts of
    // 1 to the whole field (lower-case letters, digits and blanks: no model
    // rule reads them), limits, delays and totals over their whole words, the
    // enabled levels, the start and stop options, an interval up to a day (for
    // the q4LcdMu half of them above a day), a start delay up to 200 days, any
    // stop delay, start-on-temperature delay and temperature, and a measuring
    // range of -300 to 300.
    static QByteArray RandomHeader(const FamilyRow &row, QRandomGenerator *random)
    {
        QByteArray image = row.family.image;
        static const char letters[] = "abcdfghjkmnopqrstuvwxyz023456789 ";
        for (const Field &text : row.texts) {
            const int length = int(random->bounded(1, text.length + 1));
            QByteArray bytes;
            for (int k = 0; k < length; ++k)
                bytes += letters[random->bounded(int(sizeof letters - 1))];
            // No blank at either end, which a reader might take away.
            bytes[0] = 'a';
            bytes[bytes.size() - 1] = 'z';
            image.replace(text.at, text.length, bytes.leftJustified(text.length, '\0'));
        }
        auto word = [&image, random](int at) { image = WithWord(image, at, quint16(random->bounded(0x10000))); };
        for (int block : row.alarmBlocks) {
            for (int k = 0; k < 8; ++k)
                word(block - 8 + 2 * k);  // limits, then delays
            for (int k = 0; k < 4; ++k)
                word(block + 8 + 2 * k);  // totals
        }
        image = WithWord(image, 118, quint16((U16(image, 118) & ~0x000F) | random->bounded(16)));
        quint32 status = U32(image, 8) & ~0x3000AC1Eu;
        for (int bit : {1, 2, 3, 4, 10, 11, 29})
            if (random->bounded(2))
                status |= 1u << bit;
        image = WithLong(image, 8, status);
        // The q4LcdMu's interval also above one day, up to the word's top.
        image = WithLong(image, 12,
                         row.family.volume == QLatin1String("q4LcdMu") && random->bounded(2)
                             ? random->bounded(86401u, 0xFFFFFFFFu)
                             : quint32(random->bounded(1, 86401)));
        image = WithLong(image, 16, quint32(random->bounded(200 * 86400)));
        image = WithLong(image, 20, random->generate());
        word(44);
        word(46);
        for (int at : row.ranges) {
            image = WithWord(image, at, quint16(qint16(random->bounded(-300, 301))));
            image = WithWord(image, at + 2, quint16(qint16(random->bounded(-300, 301))));
        }
        return image;
    }

    // The first logger plugged (its detection requests worked off, the
    // automatic save among them when asked) or opened, and shown. Returns the
    // header the logger or the opened file holds.
    QByteArray OpenShaped(const QByteArray &image, bool plugged, int headerSize)
    {
        if (plugged) {
            PlugVolume(image);
            App()->m_currentLogger = 0;
            m_window->Timer();
            m_window->UpdateControls();
            return image.left(headerSize);
        }
        OpenDocument(image);
        QFile file(m_files.filePath(m_family.Document()));
        return file.open(QIODevice::ReadOnly) ? file.read(headerSize) : QByteArray();
    }

    // The bytes that leave the window by way: the file the automatic save at
    // detection wrote; else, with another record shown and this one again,
    // the file of File > Save or of Save As, or what other() gives (the
    // caller's own way). Empty, the test failed, when none is there.
    QByteArray LeftBy(const QString &way, const QString &family, const std::function<QByteArray()> &other)
    {
        QString path;
        if (way == QLatin1String("automatic save")) {
            const QStringList files = QDir(m_out).entryList({QStringLiteral("*.vxl")}, QDir::Files);
            if (files.size() != 1) {
                QTest::qFail(qPrintable(QStringLiteral("%1 files saved").arg(files.size())), __FILE__, __LINE__);
                return QByteArray();
            }
            path = m_out + QLatin1Char('/') + files.first();
        } else {
            ShowAnotherAndBack(family);
            if (QTest::currentTestFailed())
                return QByteArray();
            if (way == QLatin1String("Save"))
                return Saved();
            if (way != QLatin1String("Save As"))
                return other();
            path = m_out + QStringLiteral("/as.vxl");
            TestKit::Prompts().AnswerFile(path);
            m_window->on_m_actionSave_As_triggered();
        }
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The header a save writes from own: the fields worked out from the
    // recording are the saved ones.
    static QByteArray SaveWrites(const FamilyRow &row, QByteArray own, const QByteArray &saved)
    {
        for (const Field &field : row.derived)
            own.replace(field.at, field.length, saved.mid(field.at, field.length));
        return own;
    }

private slots:
    void init() { TestKit::Prompts().Clear(); }
    void cleanup() { CleanupOut(); }

    // Plugged or opened, shown, another record shown and this one again, saved
    // unedited, opened and saved again: every header byte but those worked out
    // from the recording is the logger's own, and the second save is the first.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<bool>("plugged");
        for (const char *family : kFamilies)
            for (const QString &shape : ShapesOf(QString::fromLatin1(family)))
                for (bool plugged : {true, false})
                    QTest::addRow("%s, %s, %s", family, qPrintable(shape), plugged ? "plugged" : "document")
                        << QString::fromLatin1(family) << shape << plugged;
    }
    void roundTrip()
    {
        QFETCH(QString, family);
        QFETCH(QString, shape);
        QFETCH(bool, plugged);
        Use(family);
        App()->m_settings.modeUserOffsetEnable = 1;
        const FamilyRow row = RowOf(family);
        const QByteArray own = OpenShaped(Shaped(shape, row), plugged, row.header);
        if (QTest::currentTestFailed())
            return;
        ShowAnotherAndBack(family);
        if (QTest::currentTestFailed())
            return;

        QString firstPath;
        const QByteArray first = Saved(&firstPath);
        QVERIFY(!first.isEmpty());
        QCOMPARE(Differences(first.left(row.header), SaveWrites(row, own, first)), QString());

        const QString reopened = m_files.filePath(QStringLiteral("saved.vxl"));
        QFile::remove(reopened);
        QVERIFY(QFile::rename(firstPath, reopened));
        ShowDocument(reopened);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Differences(Saved(), first), QString());
    }

    // Each way a header leaves the window keeps the bytes of the shape while
    // the user edited nothing: Save and Save As of a document shown after
    // another record, the automatic save at detection, Configure of a plugged
    // logger, and a check-box click, which reads the whole tab into the record.
    // Configure writes the model's measuring range and bits (own range, the
    // model bits as read, an HT model's start delay and a q4LcdMu interval
    // above one day are not asked there).
    void waysOut_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("way");
        for (const char *family : kFamilies)
            for (const QString &shape : ShapesOf(QString::fromLatin1(family)))
                for (const char *way : {"Save", "Save As", "automatic save", "Configure", "check box"}) {
                    // The uTote's Configure talks to the logger through its
                    // command folder (its own test drives it).
                    if (QByteArray(way) == "Configure"
                        && (shape == QLatin1String("own range") || shape.contains(QLatin1String("as read"))
                            || shape == QLatin1String("HT start delay")
                            || shape == QLatin1String("interval above a day") || QByteArray(family) == "uTote"))
                        continue;
                    QTest::addRow("%s, %s, %s", family, qPrintable(shape), way)
                        << QString::fromLatin1(family) << shape << QString::fromLatin1(way);
                }
    }
    void waysOut()
    {
        QFETCH(QString, family);
        QFETCH(QString, shape);
        QFETCH(QString, way);
        Use(family);
        App()->m_settings.modeUserOffsetEnable = 1;
        const FamilyRow row = RowOf(family);
        const QByteArray image = Shaped(shape, row);
        const bool plugged = way == QLatin1String("automatic save") || way == QLatin1String("Configure");
        if (way == QLatin1String("automatic save"))
            App()->m_settings.automtion = Automation::SaveData;
        const QByteArray own = OpenShaped(image, plugged, row.header);
        if (QTest::currentTestFailed())
            return;

        const QByteArray header = LeftBy(way, family, [this, &way]() -> QByteArray {
            if (way == QLatin1String("Configure")) {
                Ready();
                m_window->ConfigureLogger(false);
                const QString format = m_window->m_progressBar->format();
                if (!format.startsWith(QLatin1String("Ready, please disconnect"))) {
                    QTest::qFail(qPrintable(format + QLatin1Char(' ') + FailureText()), __FILE__, __LINE__);
                    return QByteArray();
                }
                return m_volume->Read(m_family.memory);
            }
            // An alarm box click reads the whole tab into the record.
            Ui()->m_checkBoxConfAlarm_IT_HH->click();
            return Header();
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY(header.size() >= row.header);
        QCOMPARE(ShapeBytes(shape, row, header), ShapeBytes(shape, row, own));
    }

    // Configure still gives the logger its model's rules, which showing and
    // saving leave alone: the q4Lcd's channel bits (24 only), sensor kind 1,
    // encoded-alarm bit 7 and byte 290 cleared; the q4Mu's configuration
    // byte cleared and bit 7; no start delay for an HT model; a q4LcdMu
    // interval above one day as 300 s. (value & mask at a header offset.)
    void modelRulesAtConfigure_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("at");
        QTest::addColumn<quint32>("mask");
        QTest::addColumn<quint32>("expected");
        QTest::newRow("q4Lcd channel bits") << "q4Lcd" << "model bits as read" << 8 << 0x1F000000u << 0x01000000u;
        QTest::newRow("q4Lcd sensor kind") << "q4Lcd" << "model bits as read" << 68 << 0xFFFFu << 1u;
        QTest::newRow("q4Lcd alarm bit 7") << "q4Lcd" << "model bits as read" << 118 << 0x0080u << 0x0080u;
        QTest::newRow("q4Lcd byte 290") << "q4Lcd" << "model bits as read" << 290 << 0xFFu << 0u;
        QTest::newRow("q4Mu configuration byte") << "q4Mu" << "model bits as read" << 332 << 0xFFu << 0u;
        QTest::newRow("q4Mu alarm bit 7") << "q4Mu" << "model bits as read" << 118 << 0x0080u << 0x0080u;
        QTest::newRow("q4Mu HT start delay") << "q4Mu" << "HT start delay" << 8 << 0x0002u << 0u;
        QTest::newRow("q4LcdMu interval") << "q4LcdMu" << "interval above a day" << 12 << 0xFFFFFFFFu << 300u;
    }
    void modelRulesAtConfigure()
    {
        QFETCH(QString, family);
        QFETCH(QString, shape);
        QFETCH(int, at);
        QFETCH(quint32, mask);
        QFETCH(quint32, expected);
        Use(family);
        const FamilyRow row = RowOf(family);
        const QByteArray own = OpenShaped(Shaped(shape, row), true, row.header);
        if (QTest::currentTestFailed())
            return;
        QVERIFY((U32(own, at) & mask) != expected);
        Ready();
        m_window->ConfigureLogger(false);
        QVERIFY2(m_window->m_progressBar->format().startsWith(QLatin1String("Ready, please disconnect")),
                 qPrintable(FailureText()));
        QCOMPARE(U32(m_volume->Read(m_family.memory), at) & mask, expected);
    }

    // The bytes that encode a configuration (the sensor bits of the status
    // word, the sensor words, the alarm words' bit 7, the q4Lcd's and
    // q4LcdMu's byte 290, the q4Mu's byte 332) are Configure's: File > Save,
    // Save As, the automatic save at detection and a check-box click that
    // reads the tab, then Save, keep them as the logger or file holds them,
    // plugged or opened, after another record was shown. A q4LcdMu data file
    // reads its sensors from the model name ("q4LcdMuH": humidity); its file
    // keeps the bits it held. (A plugged q4LcdMu takes none of these bytes
    // from the tab: waysOut holds its probe-model bits.)
    void configurationBytesAsRead_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("plugged");
        for (const char *family : kFamilies)
            for (const char *way : {"Save", "Save As", "automatic save", "check box"})
                for (bool plugged : {false, true}) {
                    if ((QByteArray(way) == "automatic save" && !plugged)
                        || (plugged && QByteArray(family) == "q4LcdMu"))
                        continue;
                    QTest::addRow("%s, %s, %s", family, way, plugged ? "plugged" : "document")
                        << QString::fromLatin1(family) << QString::fromLatin1(way) << plugged;
                }
    }
    void configurationBytesAsRead()
    {
        QFETCH(QString, family);
        QFETCH(QString, way);
        QFETCH(bool, plugged);
        Use(family);
        const FamilyRow row = RowOf(family);
        if (way == QLatin1String("automatic save"))
            App()->m_settings.automtion = Automation::SaveData;
        const QByteArray own = OpenShaped(WithConfigurationAsRead(row.family.image, family), plugged, row.header);
        if (QTest::currentTestFailed())
            return;

        bool before = false;
        const QByteArray header = LeftBy(way, family, [this, &before] {
            // The stop button box reads the whole tab into the record.
            before = U32(Header(), 8) & (1u << 29);
            Ui()->m_checkBoxConfStopButtonEnable->click();
            return Saved();
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY(header.size() >= row.header);
        if (way == QLatin1String("check box"))
            QCOMPARE(bool(U32(header, 8) & (1u << 29)), !before);
        QCOMPARE(ConfigurationBytes(family, header), ConfigurationBytes(family, own));
    }

    // An interval word no logger samples at (0xFF00003C) shows levels of one
    // sample each as durations the editors cannot hold: a plain Save keeps
    // the delays and totals, and the stop delay, as read.
    void countsUnderAbsurdInterval_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("plugged");
        for (const char *family : {"q4Lcd", "q4Mu"})
            for (bool plugged : {false, true})
                QTest::addRow("%s, %s", family, plugged ? "plugged" : "document")
                    << QString::fromLatin1(family) << plugged;
    }
    void countsUnderAbsurdInterval()
    {
        QFETCH(QString, family);
        QFETCH(bool, plugged);
        Use(family);
        const FamilyRow row = RowOf(family);
        QByteArray image = WithLong(WithLong(row.family.image, 12, 0xFF00003Cu), 20, 1);
        for (int block : row.alarmBlocks)
            for (int k = 0; k < 8; ++k)
                image = WithWord(image, block + 2 * k, 1);
        const QByteArray own = OpenShaped(image, plugged, row.header);
        if (QTest::currentTestFailed())
            return;
        ShowAnotherAndBack(family);
        if (QTest::currentTestFailed())
            return;
        const QByteArray saved = Saved();
        QVERIFY(!saved.isEmpty());
        // Interval, start and stop delay; then each channel's delays and totals.
        auto counts = [&row](const QByteArray &header) {
            QStringList out{QString::fromLatin1(header.mid(12, 12).toHex(' '))};
            for (int block : row.alarmBlocks)
                out << QString::fromLatin1(header.mid(block, 16).toHex(' '));
            return out.join(QLatin1String(" | "));
        };
        QCOMPARE(counts(saved), counts(own));
    }

    // What the user edits is still adjusted: a delay typed between two
    // intervals is rounded (90 s at 60 s becomes 120 s) and only its level
    // changes; a new interval on a record without readings rounds every level
    // and gives the level without delay and total one interval. A record that
    // holds readings (the q4Lcd's three) keeps the interval they were taken at
    // and the delays counted in their samples.
    void adjustingWhatTheUserEdits_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("interval");
        QTest::addColumn<bool>("readings");
        for (const char *family : {"q4Lcd", "q4LcdMu", "q4Mu"}) {
            QTest::addRow("%s, delay typed", family) << QString::fromLatin1(family) << false << true;
            QTest::addRow("%s, interval typed", family) << QString::fromLatin1(family) << true << false;
        }
        QTest::newRow("q4Lcd, interval typed, readings held") << QStringLiteral("q4Lcd") << true << true;
    }
    void adjustingWhatTheUserEdits()
    {
        QFETCH(QString, family);
        QFETCH(bool, interval);
        QFETCH(bool, readings);
        Use(family);
        const FamilyRow row = RowOf(family);
        QByteArray image = WithZeroLevels(row.family.image, row);
        if (!readings)
            image = WithWord(image, 64, 0);  // the record count
        const QByteArray own = OpenShaped(image, false, row.header);
        if (QTest::currentTestFailed())
            return;
        QByteArray expected = own.mid(94, 16);
        const quint32 recorded = U32(own, 12);
        if (interval) {
            Ui()->m_dateTimeEditConfInterval->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 2), Qt::UTC));
            emit Ui()->m_dateTimeEditConfInterval->editingFinished();
            // Samples of 120 s: HH 0 and 300 s (rounded up to 360), H 180 s
            // (up to 240) and 0, L none (a total of one interval), LL 65,535
            // x 60 s.
            if (!readings) {
                expected = WithWord(WithWord(WithWord(expected, 8, 3), 2, 2), 12, 1);
                expected = WithWord(expected, 6, 32768);
            }
        } else {
            Ui()->m_timeEditConfAlarmDelayIntTempHH->setDateTime(
                QDateTime(QDate(2000, 1, 1), QTime(0, 1, 30), Qt::UTC));
            emit Ui()->m_timeEditConfAlarmDelayIntTempHH->editingFinished();
            QCOMPARE(Ui()->m_timeEditConfAlarmDelayIntTempHH->time(), QTime(0, 2));
            expected = WithWord(expected, 0, 2);
        }
        const QByteArray saved = Saved();
        QVERIFY(!saved.isEmpty());
        QCOMPARE(saved.mid(94, 16).toHex(' '), expected.toHex(' '));
        QCOMPARE(U32(saved, 12), interval && !readings ? 120u : recorded);
        // The tab keeps what was typed: the next recording's interval.
        QCOMPARE(Ui()->m_dateTimeEditConfInterval->time(), interval ? QTime(0, 2) : QTime(0, 0).addSecs(int(recorded)));
    }

    // A q4LcdMu interval above one day shows as 300 s, and a delay the user
    // types counts with it: 10 minutes is 2 samples while the header keeps
    // 90,000 s, and the file reopened shows 10 minutes again (Configure then
    // gives the logger 300 s).
    void longIntervalDelayTyped()
    {
        Use(QStringLiteral("q4LcdMu"));
        const FamilyRow row = RowOf(QStringLiteral("q4LcdMu"));
        OpenShaped(WithLongInterval(row.family.image), false, row.header);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Ui()->m_dateTimeEditConfInterval->time(), QTime(0, 5));
        Ui()->m_timeEditConfAlarmDelayIntTempHH->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 10), Qt::UTC));
        emit Ui()->m_timeEditConfAlarmDelayIntTempHH->editingFinished();
        QString path;
        const QByteArray saved = Saved(&path);
        QVERIFY(!saved.isEmpty());
        QCOMPARE(U32(saved, 12), 90000u);
        QCOMPARE(U16(saved, 94), 2);

        const QString reopened = m_files.filePath(QStringLiteral("saved.vxl"));
        QFile::remove(reopened);
        QVERIFY(QFile::rename(path, reopened));
        ShowDocument(reopened);
        QCOMPARE(Ui()->m_timeEditConfAlarmDelayIntTempHH->time(), QTime(0, 10));
    }

    // A seeded pass of 200 headers per family, their editors' fields drawn
    // inside and past what the editors hold: plugged or opened, shown, another record
    // shown and this one again, saved, opened and saved again. The first save
    // is the header opened but for the fields worked out from the recording,
    // the second is the first.
    void randomHeaders_data()
    {
        QTest::addColumn<QString>("family");
        for (const char *family : kFamilies)
            QTest::newRow(family) << QString::fromLatin1(family);
    }
    void randomHeaders()
    {
        QFETCH(QString, family);
        Use(family);
        App()->m_settings.modeUserOffsetEnable = 1;
        const FamilyRow row = RowOf(family);
        QRandomGenerator random(0x69A0 + quint32(qHash(family)));
        const QString another = m_files.filePath(QStringLiteral("another.vxl"));
        QVERIFY(m_family.save(Another(family), another));
        for (int n = 0; n < 200; ++n) {
            const QByteArray image = RandomHeader(row, &random);
            // Every other header is plugged, its detection requests worked off.
            const bool plugged = n % 2 == 0;
            // The logger plugged before leaves, as a user unplugs it.
            m_logger.reset();
            m_volume.reset();
            m_volumes.reset();
            Tick();
            m_window->CloseAllLoggers();
            const QByteArray own = OpenShaped(image, plugged, row.header);
            QVERIFY2(App()->m_loggers.size() == 1,
                     qPrintable(QStringLiteral("header %1: %2 records").arg(n).arg(App()->m_loggers.size())));
            ShowDocument(another);
            App()->m_currentLogger = 0;
            m_window->UpdateControls();

            QDir(m_out).removeRecursively();
            QDir().mkpath(m_out);
            QString savedPath;
            const QByteArray first = Saved(&savedPath);
            QVERIFY2(!first.isEmpty(), qPrintable(QString::number(n)));
            const QString differences = Differences(first.left(row.header), SaveWrites(row, own, first));
            QVERIFY2(differences.isEmpty(), qPrintable(QStringLiteral("header %1: %2").arg(n).arg(differences)));

            const QString reopened = m_files.filePath(QStringLiteral("saved.vxl"));
            QFile::remove(reopened);
            QVERIFY(QFile::rename(savedPath, reopened));
            ShowDocument(reopened);
            const QString again = Differences(Saved(), first);
            QVERIFY2(again.isEmpty(), qPrintable(QStringLiteral("header %1 saved again: %2").arg(n).arg(again)));
        }
    }

    // The user offsets are the user's edits: with the offset mode on, an
    // offset typed for a logger with its own polynomial and no humidity channel
    // replaces its temperature calibration by that constant and leaves the
    // humidity block as it was; one typed and set back to what was shown
    // writes nothing.
    void editedOffset_data()
    {
        QTest::addColumn<double>("typed");
        QTest::addColumn<bool>("written");
        QTest::newRow("2.0 typed") << 2.0 << true;
        QTest::newRow("typed and set back") << 0.0 << false;
    }
    void editedOffset()
    {
        QFETCH(double, typed);
        QFETCH(bool, written);
        Use(QStringLiteral("q4LcdMu"));
        App()->m_settings.modeUserOffsetEnable = 1;
        const FamilyRow row = RowOf(QStringLiteral("q4LcdMu"));
        const QByteArray own = OpenShaped(WithPolynomial(row.family.image), false, row.header);
        ShowAnotherAndBack(QStringLiteral("q4LcdMu"));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Ui()->m_spinBoxConfOffsetTemp->value(), 0.0);
        Ui()->m_spinBoxConfOffsetTemp->setValue(3.0);
        Ui()->m_spinBoxConfOffsetTemp->setValue(typed);
        const QByteArray saved = Saved();
        QVERIFY(!saved.isEmpty());
        QCOMPARE(saved.mid(562, 10).toHex(' '), own.mid(562, 10).toHex(' '));
        if (!written) {
            QCOMPARE(saved.mid(118, 30).toHex(' '), own.mid(118, 30).toHex(' '));
            return;
        }
        QCOMPARE(U16(saved, 118) & kOffsetBits, int(kOffsetBits));
        QCOMPARE(saved.mid(120, 28).toHex(' '), WithFloat(QByteArray(28, '\0'), 0, 2.0f).toHex(' '));
    }

    // A record of a family without user offsets, shown after a q4LcdMu with
    // one in use, shows none.
    void noOffsetShownForOtherFamilies()
    {
        Use(QStringLiteral("q4LcdMu"));
        App()->m_settings.modeUserOffsetEnable = 1;
        OpenShaped(WithOffsets(m_family.image), false, 928);
        QCOMPARE(Ui()->m_spinBoxConfOffsetTemp->value(), 1.5);
        QCOMPARE(Ui()->m_spinBoxConfOffsetHum->value(), -2.5);
        const QString other = m_files.filePath(QStringLiteral("q4lcd.vxl"));
        QVERIFY(RowOf(QStringLiteral("q4Lcd")).family.save(RowOf(QStringLiteral("q4Lcd")).family.image, other));
        ShowDocument(other);
        QCOMPARE(Ui()->m_spinBoxConfOffsetTemp->value(), 0.0);
        QCOMPARE(Ui()->m_spinBoxConfOffsetHum->value(), 0.0);
    }

    // A q4LcdMu "EL" logger whose memory keeps -40 to 130 degrees C where the
    // model table gives -90 to 40: Save keeps the memory's range and the file
    // saved again is the same; Configure gives the logger the model's range.
    void modelRangeOnlyAtConfigure()
    {
        Use(QStringLiteral("q4LcdMu"));
        m_family.image = WithWord(WithWord(Q4LcdMuImage::Header({0xE000, 0x0100, 0x0200}, QStringLiteral("q4LcdMuEL")),
                                           74, quint16(qint16(-40))),
                                  76, 130);
        const QByteArray own = OpenShaped(m_family.image, true, 928);
        if (QTest::currentTestFailed())
            return;
        const QByteArray saved = Saved();
        QCOMPARE(saved.mid(74, 4).toHex(' '), own.mid(74, 4).toHex(' '));
        Ready();
        m_window->ConfigureLogger(false);
        QVERIFY2(m_window->m_progressBar->format().startsWith(QLatin1String("Ready, please disconnect")),
                 qPrintable(FailureText()));
        QCOMPARE(m_volume->Read(m_family.memory).mid(74, 4).toHex(' '), QByteArray("a6 ff 28 00"));
    }
};

VEXLO_TEST_MAIN(TestTabRoundTrip)
#include "tst_tabroundtrip.moc"
