// The report generator's value and duration formatters.
#include "kit/testmain.h"

#include "app/cmainapp.h"
#include "loggers/common/loggerclock.h"
#include "reports/engine/cpdf.h"

// The tests share one CMainApp and change its modeCelsius to steer the formatters, while each
// makes its own CPdf from it. Expected texts are exact, including sign, padding and number of
// decimals.
class TestCPdfFormat : public QObject
{
    Q_OBJECT

private:
    // Handed to the application object's constructor. As a member it outlives m_app, which
    // cleanupTestCase deletes.
    QObject m_window;
    CMainApp *m_app = nullptr;

    // A duration date-time as the device classes make it: the year counts the days.
    static QDateTime Duration(qint64 seconds) { return LoggerClock::Sec2TimeControl(seconds); }

private slots:
    void initTestCase() { m_app = new CMainApp(&m_window); }
    void cleanupTestCase() { delete m_app; }
    // Qt Test runs this before each test function and each data row, so a test that ends in
    // Fahrenheit does not affect the next.
    void init() { m_app->m_settings.modeCelsius = true; }

    void temperature_data()
    {
        // Values are hundredths of a degree Celsius, whatever the display unit. For -550 in
        // Fahrenheit: -5.50 x 1.8 + 32 = 22.10.
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("expected");
        QTest::newRow("2500 C") << 2500 << true << "+25.00";
        QTest::newRow("2500 F") << 2500 << false << "+77.00";
        QTest::newRow("-550 C") << -550 << true << "-5.50";
        QTest::newRow("-550 F") << -550 << false << "+22.10";
        QTest::newRow("0 C") << 0 << true << "+0.00";
        QTest::newRow("0 F") << 0 << false << "+32.00";
        QTest::newRow("-4000 F") << -4000 << false << "-40.00";
        QTest::newRow("-1 C") << -1 << true << "-0.01";
        // -17.78 x 1.8 + 32 = -0.004: it rounds to zero but keeps its minus sign.
        QTest::newRow("-1778 F") << -1778 << false << "-0.00";
        QTest::newRow("800 F") << 800 << false << "+46.40";
        // This row and the next are the limits of the 16-bit value the formatter is given.
        QTest::newRow("32767") << 32767 << true << "+327.67";
        QTest::newRow("-32768") << -32768 << true << "-327.68";
    }

    void temperature()
    {
        QFETCH(int, value);
        QFETCH(bool, celsius);
        QFETCH(QString, expected);
        m_app->m_settings.modeCelsius = celsius;
        CPdf pdf(m_app);
        // The column is an int, as the test data declares it, and is narrowed here, so a new row
        // must stay within -32768..32767.
        QCOMPARE(pdf.FormatTempToString(short(value)), expected);
    }

    void humidityLightAndDouble()
    {
        m_app->m_settings.modeCelsius = false;  // humidity and light are never converted
        CPdf pdf(m_app);
        // Humidity is in hundredths too and carries a sign like a temperature.
        QCOMPARE(pdf.FormatHumToString(10000), QString("+100.00"));
        QCOMPARE(pdf.FormatHumToString(4550), QString("+45.50"));
        QCOMPARE(pdf.FormatHumToString(-5), QString("-0.05"));
        // Light is a whole number, right-aligned in five places and without a plus sign.
        QCOMPARE(pdf.FormatLightToString(0), QString("    0"));
        QCOMPARE(pdf.FormatLightToString(1234), QString(" 1234"));
        // The value is read as unsigned 16 bits, so -1 prints as 65535.
        QCOMPARE(pdf.FormatLightToString(-1), QString("65535"));
        // This formatter takes degrees, not hundredths, and prints four decimals. -40 is the same
        // number in both scales.
        QCOMPARE(pdf.FormatDoubleTempToString(-40.0), QString("-40.0000"));
        m_app->m_settings.modeCelsius = true;
        QCOMPARE(pdf.FormatDoubleTempToString(5.0), QString("+5.0000"));
        QCOMPARE(pdf.FormatDoubleTempToString(-5.0), QString("-5.0000"));
        QCOMPARE(pdf.FormatDoubleTempToString(123.45), QString("+123.4500"));
        QCOMPARE(pdf.FormatDoubleTempToString(-0.5), QString("-0.5000"));
    }

    // The unit is read at every call, not fixed when the generator was made.
    void settingReadAtEveryCall()
    {
        // The same generator serves both units below: 800 prints as +8.00, then as 8 x 1.8 + 32 =
        // +46.40 once the setting changes.
        CPdf pdf(m_app);
        QCOMPARE(pdf.m_unit, QString("°C"));
        QCOMPARE(pdf.FormatTempToString(800), QString("+8.00"));
        m_app->m_settings.modeCelsius = false;
        QCOMPARE(pdf.FormatTempToString(800), QString("+46.40"));
        QCOMPARE(pdf.C2F(100.0), 212.0);
        // The unit text is checked on a generator made after the change, which takes the
        // Fahrenheit sign.
        CPdf fahrenheit(m_app);
        QCOMPARE(fahrenheit.m_unit, QString("°F"));
    }

    void durations_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("shortForm");
        QTest::addColumn<QString>("fullForm");
        // Below 60 seconds the short form is a plain count of seconds. The full form keeps four
        // blanks where "01d " would stand, so clock times line up in a column.
        QTest::newRow("0 s") << qint64(0) << "0 sec" << "    00:00:00";
        QTest::newRow("45 s") << qint64(45) << "45 sec" << "    00:00:45";
        QTest::newRow("60 s") << qint64(60) << "00:01:00" << "    00:01:00";
        QTest::newRow("3600 s") << qint64(3600) << "01:00:00" << "    01:00:00";
        // From one day on both forms are equal. The day number has at least two digits and grows
        // as needed.
        QTest::newRow("one day") << qint64(86400) << "01d 00:00:00" << "01d 00:00:00";
        QTest::newRow("5 d 3 h") << qint64(5 * 86400 + 3 * 3600) << "05d 03:00:00" << "05d 03:00:00";
        QTest::newRow("3 d 04:05:06") << qint64(3 * 86400 + 4 * 3600 + 5 * 60 + 6) << "03d 04:05:06" << "03d 04:05:06";
        QTest::newRow("99 d 1 h") << qint64(99 * 86400 + 3600) << "99d 01:00:00" << "99d 01:00:00";
        // Every day is printed: neither form drops the hundreds or the thousands.
        QTest::newRow("100 d") << qint64(100 * 86400) << "100d 00:00:00" << "100d 00:00:00";
        QTest::newRow("999 d") << qint64(999 * 86400) << "999d 00:00:00" << "999d 00:00:00";
        // From here on the day count is widened before it is multiplied. 24856 x 86400 =
        // 2,147,558,400 would already overflow an int.
        QTest::newRow("1000 d") << qint64(1000) * 86400 << "1000d 00:00:00" << "1000d 00:00:00";
        QTest::newRow("1250 d") << qint64(1250) * 86400 << "1250d 00:00:00" << "1250d 00:00:00";
        QTest::newRow("2730 d 12:00:00") << qint64(2730) * 86400 + 43200 << "2730d 12:00:00" << "2730d 12:00:00";
        // Past the 32-bit count of seconds (24855 d 03:14:07).
        QTest::newRow("24856 d") << qint64(24856) * 86400 << "24856d 00:00:00" << "24856d 00:00:00";
        QTest::newRow("65535 x 86400 s") << qint64(65535) * 86400 << "65535d 00:00:00" << "65535d 00:00:00";
    }

    void durations()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, shortForm);
        QFETCH(QString, fullForm);
        CPdf pdf(m_app);
        // The first two formatters take the date-time made by Duration, the third the plain
        // seconds. The full texts must agree, which ties the date-time encoding to the direct
        // route.
        QCOMPARE(pdf.FormatDateTimeToString(Duration(seconds)), shortForm);
        QCOMPARE(pdf.FormatDateTimeToStringFull(Duration(seconds)), fullForm);
        QCOMPARE(pdf.FormatDurationFull(seconds), fullForm);
    }

    void delay_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("expected");
        // Unlike the short duration form, a zero delay is printed as a clock time and not as "0
        // sec".
        QTest::newRow("0 x 60") << 0 << 60 << "00:00:00";
        // A negative count is treated as none.
        QTest::newRow("-3 x 60") << -3 << 60 << "00:00:00";
        QTest::newRow("5 x 60") << 5 << 60 << "00:05:00";
        QTest::newRow("2 x 86400") << 2 << 86400 << "02d 00:00:00";
        // The last second before the day field appears.
        QTest::newRow("86399 s") << 86399 << 1 << "23:59:59";
        // 65,535 records of 18 h: the product leaves 32 bits.
        QTest::newRow("65535 x 64800") << 65535 << 64800 << "49151d 06:00:00";
    }

    void delay()
    {
        QFETCH(int, count);
        QFETCH(int, seconds);
        QFETCH(QString, expected);
        CPdf pdf(m_app);
        // The delay is the product of both arguments. For the largest row, 65535 x 64800 =
        // 4,246,668,000 seconds, which is 49151 days and 21,600 seconds, or 6 hours.
        QCOMPARE(pdf.FormatDelay(count, seconds), expected);
    }

    void replaceChar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("expected");
        // A single character that replaces the four characters of the escape \351, so each
        // replacement shortens the text by three.
        const QString e(QChar(0xE9));
        // The three characters saved come back as blanks before the closing parenthesis, inside
        // the string, so whatever follows it keeps its position.
        QTest::newRow("escape in a string") << "(a\\351b) Tj" << "\\351" << e << "(a" + e + "b   ) Tj";
        // Each string is padded before its own parenthesis, not all at the end of the text.
        QTest::newRow("two strings") << "(\\351) Tj (x\\351) Tj" << "\\351" << e
                                     << "(" + e + "   ) Tj (x" + e + "   ) Tj";
        // The blanks add up within one string: two replacements leave 2 x 3 = 6.
        QTest::newRow("two in one string") << "(\\351\\351)" << "\\351" << e << "(" + e + e + "      )";
        // With no parenthesis to pad before, the text simply gets shorter.
        QTest::newRow("no closing parenthesis") << "a\\351b" << "\\351" << e << "a" + e + "b";
        // A longer replacement cannot be made up for, so the text grows, here from 4 to 6
        // characters.
        QTest::newRow("longer text: no blanks") << "(ab)" << "a" << "xyz" << "(xyzb)";
        QTest::newRow("equal length") << "(ab)" << "a" << "c" << "(cb)";
        QTest::newRow("nothing to replace") << "(ab)" << "q" << "c" << "(ab)";
        QTest::newRow("empty text") << "" << "\\351" << e << "";
        // Replacing by nothing is not padded, which is why the length check below leaves out an
        // empty replacement.
        QTest::newRow("removed entirely") << "(a--b)" << "--" << "" << "(ab)";
    }

    void replaceChar()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, expected);
        const QString result = CPdf::ReplaceChar(text, from, to);
        QCOMPARE(result, expected);
        // A string literal that held the longer text keeps its length.
        if (from.size() >= to.size() && !to.isEmpty() && text.contains(QLatin1Char(')')))
            QCOMPARE(result.size(), text.size());
    }
};

VEXLO_TEST_MAIN(TestCPdfFormat)
#include "tst_cpdfformat.moc"
