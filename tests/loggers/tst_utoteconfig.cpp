// uTote configuration encoding: the tab into the block, the block finished for
// writing, the default block of a new document and data files as templates.
// Offsets below are the block's documented byte positions, written out, not the
// driver's constants.
#include "kit/testmain.h"

#include "ui_mainwindow.h"  // the form the fixture sets up
#include "utoteform.h"

#include "shared/apphelpers.h"

#include <QTemporaryDir>
#include <cstring>

namespace {

// Packs a length of time the way several of the tab's duration editors hold it: whole days go into
// the year counted from 2000, the remainder into the time of day, and the date stays 1 January. So
// 750 s becomes 2000-01-01 00:12:30, and 2 days 30 s becomes 2002-01-01 00:00:30. UTC keeps a
// local clock change from shifting the time.
QDateTime Duration(int seconds)
{
    return QDateTime(QDate(2000 + seconds / 86400, 1, 1), QTime(0, 0).addSecs(seconds % 86400), Qt::UTC);
}

// Gives the bit pattern of a float, so that a stored float can be compared with a 32-bit word read
// from the block. memcpy copies the bytes without the aliasing trouble a pointer cast would bring.
quint32 FloatBits(float f)
{
    quint32 bits = 0;
    std::memcpy(&bits, &f, 4);
    return bits;
}

}  // namespace

// Qt Test runs the private slots as tests, and a test with a matching _data slot once for each
// row. Most tests build a block image, load it into a Form or a bare CuTote, run one step such as
// Encode, PrepareLogger or LoadTemplate, and then read the block back by byte offset. Driver and
// form are made inside the test, so no row sees what an earlier one left.
class TestUToteConfig : public QObject
{
    Q_OBJECT

private:
    // The real form, filled from the block as the window does, then edited.
    struct Form : UToteForm::Form {
        // Fill runs after the base has taken the image, so the editors start from the block's
        // values. A test then sets just the widgets it is about; without Fill, Encode would write
        // the form's initial values over the image.
        explicit Form(const QByteArray &image = UToteImage::Memory(), bool celsius = true)
            : UToteForm::Form(image, celsius)
        {
            Fill();
        }
    };

    // Writes a data file made of the 796-byte block and the filler up to byte 1024, with neither
    // records nor a trailer. The block must therefore name 0 records. An empty path comes back
    // when the file cannot be opened.
    static QString WriteDataFile(const QTemporaryDir &dir, const QByteArray &block)
    {
        const QString path = dir.filePath(QStringLiteral("template.vxl"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(block.left(796) + QByteArray(228, char(0xFF)));
        return path;
    }

private slots:
    void alarmCounts_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("seconds");  // the internal HH delay editor
        QTest::addColumn<int>("count");
        QTest::newRow("750 s / 300 gives 2") << 300 << 750 << 2;
        QTest::newRow("exact") << 60 << 600 << 10;
        // 99 days at an interval of 1 s are 8553600 intervals, more than a 16-bit field can hold,
        // so the count stops at the maximum instead of wrapping.
        QTest::newRow("held at 65535") << 1 << 99 * 86400 << 65535;
        // No count can be worked out by dividing by an interval of 0, so the 7 already in the
        // block has to survive.
        QTest::newRow("interval 0 keeps") << 0 << 750 << 7;
    }
    // Alarm times are edited as durations but stored as numbers of recording intervals, rounded
    // down: 750 / 300 = 2.5 is stored as 2.
    void alarmCounts()
    {
        QFETCH(int, interval);
        QFETCH(int, seconds);
        QFETCH(int, count);
        Bytes image = UToteImage::Memory();
        // Seeds both counts with 7 and the stop delay with 77, values that no division in the rows
        // yields, so a kept field can be told from a rewritten one.
        image.U16LE(94, 7).U16LE(284, 7).U32LE(20, 77);
        Form f(image);
        f.ui.m_dateTimeEditConfInterval->setDateTime(Duration(interval));
        // One editor belongs to the internal channel and one to the external, at different levels.
        // Their fields lie at 68 + 26 = 94 and 248 + 36 = 284, so both channel blocks and both
        // groups of counts are covered.
        f.ui.m_timeEditConfAlarmDelayIntTempHH->setDateTime(Duration(seconds));
        f.ui.m_timeEditConfAlarmTotalExtTempH->setDateTime(Duration(seconds));
        f.Encode();
        // The interval itself is stored even when it is 0; just the values derived from it are
        // kept.
        QCOMPARE(int(f.u32(12)), interval);
        QCOMPARE(f.u16(94), count);   // internal HH delay
        QCOMPARE(f.u16(284), count);  // external H total
        if (interval == 0)
            QCOMPARE(int(f.u32(20)), 77);  // stop delay kept too
    }

    void recordingDuration_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        // The zzz section, milliseconds to Qt, carries the days here: "003d" is parsed as 3 ms and
        // has to count as 3 days. The letters between the numbers differ by language, so the
        // second row repeats the same duration with the German ones.
        QTest::newRow("English") << 0 << "zzz'd' hh'h'mm'm'ss's'" << "003d 04h05m06s";
        QTest::newRow("German") << 2 << "zzz'T' hh'S'mm'M'ss's'" << "003T 04S05M06s";
    }
    void recordingDuration()
    {
        QFETCH(int, language);
        QFETCH(QString, format);
        QFETCH(QString, text);
        Form f;
        f.driver.m_detachedSettings.language = language;
        // The stop delay is stored as a number of intervals, so this 60 s is the divisor of the
        // expected value.
        f.ui.m_dateTimeEditConfInterval->setDateTime(Duration(60));
        f.ui.m_dateTimeEditConfStopDelay->setDisplayFormat(format);
        QDateTime typed = QDateTime::fromString(text, format);
        // fromString returns local time. setTimeSpec relabels the value as UTC and leaves the
        // clock digits alone, where a conversion would move the hours.
        typed.setTimeSpec(Qt::UTC);
        f.ui.m_dateTimeEditConfStopDelay->setDateTime(typed);
        // Makes sure the editor took the value unchanged, days included, before the encoding is
        // judged.
        QCOMPARE(f.ui.m_dateTimeEditConfStopDelay->text(), text);
        f.Encode();
        // The duration is 273906 s, which is 4565.1 intervals; the started interval is dropped.
        QCOMPARE(int(f.u32(20)), 4565);  // (3 x 86400 + 4 x 3600 + 5 x 60 + 6) / 60
    }

    void temperatures_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("stored");
        QTest::newRow("86.0 F") << false << 86.0 << 3000;
        // 33.8 has no exact binary form, so the conversion to Celsius falls a hair below 1.
        // Cutting off the fraction would store 99.
        QTest::newRow("33.8 F rounds to 100") << false << 33.8 << 100;
        // In doubles 8.2 x 100 lands just below 820, so truncation would store 819.
        QTest::newRow("8.2 C rounds to 820") << true << 8.2 << 820;
        QTest::newRow("-12.5 C") << true << -12.5 << -1250;
    }
    // Temperatures are stored as signed hundredths of a degree Celsius whatever unit the tab
    // shows: 86.0 F is 30.00 C, stored as 3000. The negative row covers the sign.
    void temperatures()
    {
        QFETCH(bool, celsius);
        QFETCH(double, value);
        QFETCH(int, stored);
        Bytes image = UToteImage::Memory();
        // External enables and limits set by another program: the tab never shows them.
        image.U16LE(298, 0x008A).I16LE(266, 1234);
        Form f(image, celsius);
        f.ui.m_spinBoxConfAlarm_IT_HH->setValue(value);
        f.ui.m_checkBoxConfAlarm_IT_HH->setChecked(true);
        f.ui.m_checkBoxConfAlarm_IT_L->setChecked(true);
        // Edits to the external channel must leave no trace: the limit at 266 stays 1234 and the
        // enables at 298 stay 0x008A, although HH gets a new value and H is unticked here.
        f.ui.m_spinBoxConfAlarm_ET_HH->setValue(value);
        f.ui.m_checkBoxConfAlarm_ET_H->setChecked(false);
        f.ui.m_spinBoxConfStartTemp->setValue(value);
        f.Encode();
        // Offset 86 is the internal HH limit, 68 + 18, and 46 the start temperature; both use the
        // same scaling.
        QCOMPARE(int(f.s16(86)), stored);
        QCOMPARE(int(f.s16(46)), stored);
        QCOMPARE(f.u16(118), 0x0085);  // bit 7 and levels HH and L
        QCOMPARE(int(f.s16(266)), 1234);
        QCOMPARE(f.u16(298), 0x008A);
        QCOMPARE(f.u16(68), 20);
        QCOMPARE(f.u16(248), 20);
    }

    void identity_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QByteArray>("modelField");
        QTest::addColumn<QByteArray>("serialField");
        QTest::addColumn<QByteArray>("descriptionField");
        // An empty name or serial leaves the stored text alone, while an empty description is a
        // valid choice and zeroes its whole field.
        QTest::newRow("empty name keeps, empty description clears")
            << QString() << QString() << QString() << QByteArray("jCase").leftJustified(17, '\0')
            << QByteArray("UT123456").leftJustified(17, '\0') << QByteArray(33, '\0');
        QTest::newRow("new texts") << "Box" << "AB1234567" << "Cold room 3"
                                   << QByteArray("Box").leftJustified(17, '\0')
                                   << QByteArray("AB1234567").leftJustified(17, '\0')
                                   << QByteArray("Cold room 3").leftJustified(33, '\0');
        // UTF-8 as the reader decodes it, cut before a letter that does not fit.
        QTest::newRow("UTF-8 cut on a character") << QString::fromUtf8("K\xC3\xBChlraum") << QString()
                                                  << QString::fromUtf8("\xC3\xA9").repeated(17)
                                                  << QByteArray("K\xC3\xBChlraum").leftJustified(17, '\0')
                                                  << QByteArray("UT123456").leftJustified(17, '\0')
                                                  << QByteArray("\xC3\xA9").repeated(16).leftJustified(33, '\0');
        // The name has 19 letters and the field 17 bytes, one of them for the closing zero, so the
        // text ends after P, the 16th letter.
        QTest::newRow("longer than the field") << "ABCDEFGHIJKLMNOPQRS" << QString() << QString()
                                               << QByteArray("ABCDEFGHIJKLMNOP").leftJustified(17, '\0')
                                               << QByteArray("UT123456").leftJustified(17, '\0')
                                               << QByteArray(33, '\0');
    }
    // The three texts lie back to back at 444, 461 and 478, and the last one ends right before
    // offset 511. Whole fields are compared, padding included, so leftovers of a longer old text
    // or a write into the neighbour would show.
    void identity()
    {
        QFETCH(QString, name);
        QFETCH(QString, serial);
        QFETCH(QString, description);
        QFETCH(QByteArray, modelField);
        QFETCH(QByteArray, serialField);
        QFETCH(QByteArray, descriptionField);
        Form f;
        f.ui.m_lineEditConfDeviceName->setText(name);
        f.ui.m_lineEditConfDeviceSerial->setText(serial);
        f.ui.m_lineEditConfDeviceDescription->setText(description);
        f.Encode();
        QCOMPARE(f.bytes(444, 17), modelField);
        QCOMPARE(f.bytes(461, 17), serialField);
        QCOMPARE(f.bytes(478, 33), descriptionField);
        // The driver's model name has to follow the block at once, in its shortened form when the
        // text was cut.
        QCOMPARE(f.driver.ModelName(), name.isEmpty() ? QStringLiteral("jCase") : QString::fromUtf8(modelField.constData()));
    }

    void optionsAndTimers()
    {
        Bytes image = UToteImage::Memory();
        // Encode has to merge the tab's options into this word. Writing it afresh would lose the
        // bits that no widget here stands for.
        image.U32LE(8, 0x1E000040);  // bits 25 to 28 from the logger, 6 stopped
        Form f(image);
        f.ui.m_checkBoxConfStartDelay->setChecked(true);
        f.ui.m_checkBoxConfStartTemp->setChecked(true);
        f.ui.m_checkBoxConfStopDelay->setChecked(false);
        f.ui.m_checkBoxConfStartTime->setChecked(true);
        f.ui.m_checkBoxConfStopTime->setChecked(true);
        f.ui.m_checkBoxConfStopButtonEnable->setChecked(true);
        f.ui.m_comboBoxConfStartTemp->setCurrentIndex(0);
        f.ui.m_dateTimeEditConfStartDelay->setDateTime(Duration(2 * 86400 + 30));
        // This editor counts as hours and minutes alone; the date is deliberately not 2000-01-01,
        // to show that it adds nothing to the delay.
        f.ui.m_dateTimeEditConfStartTempDelay->setDateTime(QDateTime(QDate(2003, 4, 5), QTime(2, 7), Qt::UTC));
        // The 45 s here and the 30 s below must not reach the block, whose second byte is expected
        // to be 0.
        f.ui.m_dateTimeEditConfStartTime->setDateTime(QDateTime(QDate(2025, 6, 30), QTime(23, 59, 45), Qt::UTC));
        f.ui.m_dateTimeEditConfStopTime->setDateTime(QDateTime(QDate(2025, 7, 1), QTime(8, 15, 30), Qt::UTC));
        f.Encode();
        // 1, 3, 4, 10, 11, 29 from the tab; 6 and 24 to 28 as they were.
        QCOMPARE(f.u32(8), quint32(0x1E000040u | 1u << 1 | 1u << 3 | 1u << 4 | 1u << 10 | 1u << 11 | 1u << 29));
        QCOMPARE(f.u32(16), quint32(2 * 86400 + 30));
        // 2 x 60 + 7 minutes; the odd date has not been counted as days.
        QCOMPARE(int(f.s16(44)), 127);
        QCOMPARE(f.ui.m_dateTimeEditConfStartTempDelay->date(), QDate(2000, 1, 1));
        // BCD year, day, month, hour, weekday, second 0, minute.
        QCOMPARE(f.bytes(24, 8), QByteArray::fromHex("2500300623010059"));
        // Tuesday 1 July 2025, 08:15: year 25, a zero byte, day 01, month 07, hour 08, weekday 02,
        // second 00, minute 15. Monday above is weekday 01.
        QCOMPARE(f.bytes(32, 8), QByteArray::fromHex("2500010708020015"));
    }

    void password_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("taken");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("16 bytes") << "0123456789abcdef" << true;
        QTest::newRow("17 bytes refused") << "0123456789abcdefg" << false;
        // The limit counts UTF-8 bytes, not letters: 9 letters of two bytes are 18 bytes, over the
        // 16 allowed.
        QTest::newRow("9 two-byte letters refused") << QString::fromUtf8("\xC3\xA9").repeated(9) << false;
    }
    void password()
    {
        QFETCH(QString, password);
        QFETCH(bool, taken);
        Bytes image = UToteImage::Memory();
        // Fills the field with known bytes and sets status2, which begins at 528, directly behind
        // the 17 bytes from 511. A text written too long would change it.
        image.Text(511, "\x11\x22", 17).U32LE(528, 0x00000001);
        Form f(image);
        // The tab's password entry encodes nothing; Edit sets the field.
        f.ui.m_lineEditConfPassword->setText(password);
        f.Encode();
        QCOMPARE(f.bytes(511, 3), QByteArray("\x11\x22\0", 3));
        // Clears whatever Encode may have reported, so that the error text checked below can come
        // from SetPasswordField alone.
        f.driver.ClearError();
        f.driver.SetPasswordField(password);
        QCOMPARE(f.u32(528), 1u);  // status2 never overwritten
        if (!taken) {
            QCOMPARE(f.bytes(511, 3), QByteArray("\x11\x22\0", 3));
            QVERIFY(!f.driver.ErrorText().isEmpty());
            return;
        }
        const QByteArray coded = AppHelpers::EncodePassword(password);
        // The coded bytes have to be followed by a zero, which also cuts off the rest of a longer
        // earlier entry.
        QCOMPARE(f.bytes(511, int(coded.size()) + 1), coded + QByteArray(1, '\0'));
    }

    void prepare_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<int>("separatorIndex");
        QTest::addColumn<int>("decimalIndex");
        QTest::addColumn<int>("separator");
        QTest::addColumn<int>("decimal");
        // Comma for both characters: the separator and the decimal sign are looked up
        // independently, and a clash is stored as chosen.
        QTest::newRow("CSV 2 and 1") << true << 2 << 1 << int(',') << int(',');
        QTest::newRow("CSV 7") << false << 7 << 0 << int(';') << int('.');
        QTest::newRow("CSV 0") << true << 0 << 3 << int('\t') << int('.');
        QTest::newRow("CSV 3") << true << 3 << 1 << int(' ') << int(',');
    }
    // PrepareLogger finishes a block for writing to the logger. Starting from 0xFF everywhere
    // makes each cleared bit visible, and the last comparison proves that no other byte was
    // touched.
    void prepare()
    {
        QFETCH(bool, celsius);
        QFETCH(int, separatorIndex);
        QFETCH(int, decimalIndex);
        QFETCH(int, separator);
        QFETCH(int, decimal);
        // A block as a full, stopped logger leaves it: every byte 0xFF.
        CuTote driver(nullptr);
        driver.m_detachedSettings.modeCelsius = celsius;
        driver.m_detachedSettings.csvSepIndex = separatorIndex;
        driver.m_detachedSettings.csvDecIndex = decimalIndex;
        driver.m_detachedSettings.mktActivationEvergy = 83.144;
        driver.Vexlo = QByteArray(796, char(0xFF));
        driver.m_pdfSize = 0x0000ABCD;
        loggerStruct logger;
        driver.PrepareLogger(&logger);
        const QByteArray &b = driver.Vexlo;
        // The quint8 casts matter: where char is signed, 0xFF would otherwise extend to -1 and
        // spoil the upper byte.
        auto u16 = [&b](int at) { return quint8(b.at(at)) | (quint8(b.at(at + 1)) << 8); };
        auto u32 = [&](int at) { return quint32(u16(at)) | (quint32(u16(at + 2)) << 16); };
        // Bit 5 set; 0, 6, 7 and 16 to 23 cleared; 8 the Fahrenheit unit; of
        // the channel bits 24 to 28 only 24, the internal sensor.
        QCOMPARE(u32(8), celsius ? 0xE100FE3Eu : 0xE100FF3Eu);
        QCOMPARE(u16(64), 0);
        // 0xFFFF turns into 0xF0FF in both channels: bits 8 to 11 are cleared, the enables below
        // and the bits above them stay.
        QCOMPARE(u16(118), 0xF0FF);
        QCOMPARE(u16(298), 0xF0FF);
        QCOMPARE(quint8(b.at(571)), quint8(0));
        // Bytes 78 to 85 of the internal channel are zeroed, and the same eight of the external
        // one, 180 bytes further on.
        QCOMPARE(b.mid(78, 8), QByteArray(8, '\0'));
        QCOMPARE(b.mid(258, 8), QByteArray(8, '\0'));
        QCOMPARE(int(quint8(b.at(439))), separator);
        QCOMPARE(int(quint8(b.at(438))), decimal);
        // The activation energy is a double in the settings but a 32-bit float in the block, so
        // the expected bits come from the float literal.
        QCOMPARE(u32(40), FloatBits(83.144f));
        QCOMPARE(u32(440), 0x0000ABCDu);
        // The internal channel, the only one left in the status word, gets the
        // range -40 to 80; both channels sensor kind 20.
        QCOMPARE(qint16(u16(74)), qint16(-40));
        QCOMPARE(u16(76), 80);
        QCOMPARE(u16(68), 20);
        QCOMPARE(u16(248), 20);
        // Nothing else moves.
        QByteArray rest = b;
        // Puts 0xFF back at the offsets already checked. What still differs afterwards was changed
        // without being expected.
        for (int at : {8, 9, 10, 11, 40, 41, 42, 43, 64, 65, 68, 69, 118, 119, 248, 249, 298, 299, 438, 439, 440, 441,
                       442, 443, 571})
            rest[at] = char(0xFF);
        // Just the internal range is put back. The external range at 254 to 257 is left in the
        // comparison and must therefore still be 0xFF.
        for (int at = 74; at < 78; ++at)
            rest[at] = char(0xFF);
        for (int at = 78; at < 86; ++at)
            rest[at] = rest[at + 180] = char(0xFF);
        QCOMPARE(rest, QByteArray(796, char(0xFF)));
    }

    void rawDataAndBrute_data()
    {
        QTest::addColumn<bool>("raw");
        QTest::addColumn<bool>("brute");
        QTest::addColumn<int>("internal");
        QTest::addColumn<int>("external");
        QTest::newRow("neither") << false << false << 0x8081 << 0x8082;
        QTest::newRow("raw data") << true << false << 0x0081 << 0x0082;
        // Brute sets bit 14 in the internal channel's word alone; the external word is the same as
        // with neither option.
        QTest::newRow("brute") << false << true << 0xC081 << 0x8082;
        QTest::newRow("both") << true << true << 0x4081 << 0x0082;
    }
    // Raw data clears bit 15 in both channel words. The image starts with bit 14 set internally,
    // so the rows without brute also show it being removed, 0xC081 to 0x8081, while the low byte
    // with the enables stays.
    void rawDataAndBrute()
    {
        QFETCH(bool, raw);
        QFETCH(bool, brute);
        QFETCH(int, internal);
        QFETCH(int, external);
        Bytes image = UToteImage::Memory();
        image.U16LE(118, 0xC081).U16LE(298, 0x8082);
        CuTote driver(nullptr);
        UToteImage::Load(&driver, image);
        driver.SetRawDataBits(raw, brute);
        QCOMPARE(int(driver.U16(118)), internal);
        QCOMPARE(int(driver.U16(298)), external);
    }

    void defaultBlock_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("Celsius") << true;
        QTest::newRow("Fahrenheit") << false;
    }
    // Builds the expected block field by field and compares all 796 bytes, so a new default in the
    // driver has to be entered here too.
    void defaultBlock()
    {
        QFETCH(bool, celsius);
        Bytes expected(796);
        expected.U8(0, 0xAA).U8(1, 0x21).U8(2, 1).U8(3, 1).U16LE(4, 0).U16LE(6, 0xFFFF);
        // The unit changes bit 8 of the status word and nothing else: the limits below are the
        // same hundredths of a degree Celsius in both rows.
        expected.U32LE(8, 0x21000006u | (celsius ? 0 : 0x100)).U32LE(12, 60).U32LE(40, FloatBits(90.0f));
        const qint16 limits[4] = {3200, 3000, 2000, 1800};
        // Both channels have the same layout, 180 bytes apart: kind at +0, range at +6 and +8,
        // four limits from +18, four delays from +26, four totals from +34, enables at +50. The
        // enables hold bit 7 with no level switched on.
        for (int block : {68, 248}) {
            expected.U16LE(block, 20).I16LE(block + 6, -40).I16LE(block + 8, 80).U16LE(block + 50, 0x0080);
            for (int k = 0; k < 4; ++k)
                expected.I16LE(block + 18 + 2 * k, limits[k]).U16LE(block + 26 + 2 * k, 1).U16LE(block + 34 + 2 * k, 1);
        }
        expected.Text(444, "jCase", 17).Text(461, "00000000", 17).Text(478, "New uTote file...", 33);
        CuTote driver(nullptr);
        driver.m_detachedSettings.modeCelsius = celsius;
        driver.m_detachedSettings.mktActivationEvergy = 90.0;
        // A nonzero filling exposes any byte that PopulateNewLog leaves over from the previous
        // block.
        driver.Vexlo = QByteArray(796, char(0x5A));  // whatever an earlier block held
        driver.m_noteText = QStringLiteral("note");
        QVERIFY(driver.PopulateNewLog(QString()));
        QCOMPARE(driver.Vexlo, expected.Data());
        // A new block does not discard the note already typed.
        QCOMPARE(driver.m_noteText, QStringLiteral("note"));
    }

    void loadTemplate_data()
    {
        QTest::addColumn<QByteArray>("loggerSerial");
        QTest::addColumn<QByteArray>("serialAfter");
        QTest::addColumn<QByteArray>("modelAfter");
        QTest::newRow("configured logger keeps its identity") << QByteArray("AB1234567") << QByteArray("AB1234567")
                                                              << QByteArray("jCase");
        // A unit never given a serial takes the template's; its model is its own.
        QTest::newRow("unconfigured unit takes the template's serial") << QByteArray("00000000")
                                                                       << QByteArray("TPL999") << QByteArray("jCase");
    }
    // Loading a template takes the settings from the file but keeps what belongs to the connected
    // unit. The logger and the file differ in the fields checked for their origin, so each result
    // tells which side it came from.
    void loadTemplate()
    {
        QFETCH(QByteArray, loggerSerial);
        QFETCH(QByteArray, serialAfter);
        QFETCH(QByteArray, modelAfter);
        Bytes logger = UToteImage::Memory(UToteImage::Internal({2000, 2100}));
        logger.Text(461, loggerSerial, 17).U8(566, 'C').U16LE(118, 0x8081);
        // A running pattern, 0x40 to 0x5B, shows a shifted copy as well as a missing one.
        for (int i = 0; i < 28; ++i)
            logger.U8(136 + i, quint8(0x40 + i));
        Bytes file(796);
        // Byte 1 has to be 0x21 for the file to be accepted; the next values differ from the
        // logger's so that copying them would be noticed.
        file.U8(0, 0xAA).U8(1, 0x21).U8(2, 9).U8(3, 9).U16LE(4, 5).U16LE(6, 6).U32LE(12, 300);
        file.U16LE(64, 0).U16LE(118, 0x408F).I16LE(86, 2500).U8(566, 'Z');
        file.Text(444, "tplBox", 17).Text(461, "TPL999", 17).Text(478, "From template", 33);
        // A stored range, 3 to 9, that must not be carried over: the resulting block names 0
        // records, so it would point at nothing.
        file.U32LE(528, 1).U16LE(562, 3).U16LE(564, 9);
        QTemporaryDir dir;
        const QString path = WriteDataFile(dir, file);

        CuTote driver(nullptr);
        UToteImage::Load(&driver, logger);
        const QByteArray image = driver.m_image;
        driver.LoadTemplate(path);
        QVERIFY2(driver.ErrorText().isEmpty(), qPrintable(driver.ErrorText()));
        QCOMPARE(driver.Vexlo.size(), 796);
        QCOMPARE(driver.Vexlo.left(8), Bytes(logger).Data().left(8));  // identity and firmware kept
        QCOMPARE(driver.U8(566), quint8('C'));
        QCOMPARE(driver.Vexlo.mid(461, 17), serialAfter.leftJustified(17, '\0'));
        QCOMPARE(driver.Vexlo.mid(444, 17), modelAfter.leftJustified(17, '\0'));
        QCOMPARE(driver.Text(478, 33), QStringLiteral("From template"));
        QCOMPARE(driver.U32(12), 300u);
        QCOMPARE(int(driver.S16(86)), 2500);
        // 0x408F from the file plus 0x8000 from the logger's 0x8081.
        QCOMPARE(driver.U16(118), quint16(0xC08F));  // template's bits 0-14, the logger's calibration bit
        QCOMPARE(driver.Vexlo.mid(136, 28), Bytes(logger).Data().mid(136, 28));
        QCOMPARE(driver.U16(64), quint16(0));
        QCOMPARE(driver.U32(528), 0u);
        QCOMPARE(driver.U16(562), quint16(0));
        QCOMPARE(driver.U16(564), quint16(0));
        QCOMPARE(driver.m_image, image);  // the logger's records stay
    }

    // Each row is refused for a different reason: no file, less than a block, fewer records than
    // named, another device's identity byte.
    void damagedTemplateChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("truncated") << QByteArray(400, char(0xAA)) << true;
        // 500 records need 2000 bytes after byte 1024, and this image has none.
        QTest::newRow("records missing") << Bytes(UToteImage::Memory()).U16LE(64, 500).Data().left(1100) << true;
        QTest::newRow("q4Lcd data file") << Bytes(UToteImage::Memory()).U8(1, 0x11).Data() << true;
    }
    void damagedTemplateChangesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.vxl"));
        if (exists) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        Bytes logger = UToteImage::Memory(UToteImage::Internal({2000}));
        // Gives the current block nonzero range fields, so a load that clears them before it has
        // checked the file would be caught.
        logger.U32LE(528, 1).U16LE(562, 1).U16LE(564, 1);
        CuTote driver(nullptr);
        UToteImage::Load(&driver, logger);
        const QByteArray before = driver.Vexlo;
        driver.LoadTemplate(path);
        QVERIFY(!driver.ErrorText().isEmpty());
        QCOMPARE(driver.Vexlo, before);
    }
};

// The class sits in a .cpp file, so the moc output included after it supplies the meta-object;
// without that include the program does not link.
VEXLO_TEST_MAIN(TestUToteConfig)
#include "tst_utoteconfig.moc"
