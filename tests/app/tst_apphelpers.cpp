// Shared helpers: home path, password coding, LED strips, durations, family code.
#include "kit/testmain.h"

#include "app/cfile.h"
#include "shared/apphelpers.h"
#include "shared/loggerstruct.h"
#include "shared/settingstruct.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

// A guard that lets every folder be made.
const std::function<bool(const QString &)> kAnyFolder = [](const QString &folder) { return QDir().mkdir(folder); };

}  // namespace

// Qt Test runs each slot once per row of the slot with the same name and the ending _data; slots
// without one run once. All of them work in the one temporary folder, so a test that needs
// something absent or unmade uses a name of its own there.
class TestAppHelpers : public QObject
{
    Q_OBJECT

private:
    // Lives as long as the test object, so folders made by one row are still there for the next.
    // Two homePath rows both end in "/a_b"; the second finds the folder already made.
    QTemporaryDir m_dir;

    // Each lamp picture is 150 by 150 pixels, so 75 further right and down from a tile's corner is
    // its middle.
    static QColor Centre(const QImage &image, int x, int y) { return image.pixelColor(x + 75, y + 75); }
    static QColor Reference(const char *name)
    {
        return QImage(QString::fromLatin1(name)).pixelColor(75, 75);
    }

private slots:
    void homePath_data()
    {
        QTest::addColumn<int>("subFolder");
        QTest::addColumn<bool>("withLogger");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << 0 << true << "A|B" << "";
        // 0x05 sets the bits 0x01 and 0x04, date and serial number together. The date wins and the
        // serial number is not appended.
        QTest::newRow("date and serial: date only") << 0x05 << true << "" << "/20260304";
        QTest::newRow("model") << 0x02 << true << "" << "/q4LcdMu";
        QTest::newRow("model without logger") << 0x02 << false << "" << "";
        QTest::newRow("serial") << 0x04 << true << "" << "/SN 123";
        // 0x18 takes the part of the description before the bar. Without a bar, as in the next
        // row, there is no head, and the home folder itself comes back.
        QTest::newRow("description head") << 0x18 << true << "Truck 7|Berlin" << "/Truck 7";
        QTest::newRow("description head without bar") << 0x18 << true << "Truck 7" << "";
        QTest::newRow("whole description") << 0x08 << true << "Truck 7|Berlin" << "/Truck 7|Berlin";
        // Both pairs of dots and both slashes are replaced one for one, which makes six
        // underscores before "etc". A single dot inside a name stays, as the bidirectional row
        // shows with "gpj.".
        QTest::newRow("escape attempt") << 0x08 << true << "../../etc" << "/______etc";
        QTest::newRow("control characters") << 0x08 << true << QString("a\nb\tc") << "/a_b_c";
        QTest::newRow("C1 control") << 0x08 << true << QString::fromUtf8("a\u0085b") << "/a_b";
        QTest::newRow("bidirectional controls") << 0x08 << true << QString::fromUtf8("\u202Egpj.\u2066exe\u2069")
                                                << "/_gpj._exe_";
        QTest::newRow("zero-width and soft hyphen") << 0x08 << true << QString::fromUtf8("a\u200Bb\u00ADc\u200Dd")
                                                    << "/a_b_c_d";
        // This character takes two UTF-16 units in a QString but gives one underscore, so the
        // replacement has to go by whole characters and not by units.
        QTest::newRow("formatting character past the basic plane")
            << 0x08 << true << QString::fromUtf8("a\U000E0001b") << "/a_b";
        QTest::newRow("letters of other scripts kept") << 0x08 << true << QString::fromUtf8("Kühlraum \u51b7\U0001F9CA")
                                                       << QString::fromUtf8("/Kühlraum \u51b7\U0001F9CA");
        QTest::newRow("dot") << 0x08 << true << "." << "/_";
        QTest::newRow("empty description") << 0x08 << true << "" << "";
    }

    void homePath()
    {
        QFETCH(int, subFolder);
        QFETCH(bool, withLogger);
        QFETCH(QString, description);
        QFETCH(QString, expected);
        settingStruct s;
        // The trailing slash is deliberate: the expected path has a single separator, and in the
        // rows without a subfolder it has none at the end.
        s.HomePath = m_dir.path() + QLatin1Char('/');
        s.subFolder = quint8(subFolder);
        loggerStruct logger;
        logger.modelName = QStringLiteral("q4LcdMu");
        logger.serialNumber = QStringLiteral("SN 123");
        logger.description = description;
        const QString path = AppHelpers::HomePath(s, withLogger ? &logger : nullptr, QDate(2026, 3, 4), kAnyFolder);
        QCOMPARE(path, m_dir.path() + expected);
        QVERIFY(QDir(path).exists());
        // canonicalPath() resolves links and ".." and is empty for a path that does not exist, so
        // this proves that the real folder lies inside the temporary one.
        QVERIFY(QDir(path).canonicalPath().startsWith(QDir(m_dir.path()).canonicalPath()));
    }

    void homePathCreatesOneLevelOnly()
    {
        settingStruct s;
        s.HomePath = m_dir.filePath(QStringLiteral("missing"));
        s.subFolder = SubFolder::Date;
        // The guard uses mkdir, which makes one level. The parent "missing" does not exist, so
        // nothing is made, yet the path is still returned.
        const QString path = AppHelpers::HomePath(s, nullptr, QDate(2026, 3, 4), kAnyFolder);
        QCOMPARE(path, m_dir.filePath(QStringLiteral("missing/20260304")));
        QVERIFY(!QDir(path).exists());
    }

    // The folder is made only when the guard lets it; the path comes back
    // either way, and the guard is asked about that very folder.
    void homePathAsksTheGuard()
    {
        settingStruct s;
        s.HomePath = m_dir.filePath(QStringLiteral("guarded"));
        // With the parent in place, the guard's refusal is the only reason left for the folder to
        // be absent.
        QVERIFY(QDir().mkpath(s.HomePath));
        s.subFolder = SubFolder::Date;
        QStringList asked;
        const QString path = AppHelpers::HomePath(s, nullptr, QDate(2026, 3, 4), [&asked](const QString &folder) {
            asked << folder;
            return false;
        });
        QCOMPARE(path, m_dir.filePath(QStringLiteral("guarded/20260304")));
        // One entry in the list also shows that the guard was asked exactly once.
        QCOMPARE(asked, QStringList{path});
        QVERIFY(!QDir(path).exists());
    }

    // A text from a file as a title shows it: its start, cut at a line or a
    // length, with an ellipsis where it was cut.
    void boundedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString ellipsis(QChar(0x2026));
        QTest::newRow("short") << "one\ntwo" << "one\ntwo";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("exactly three lines") << "a\nb\nc" << "a\nb\nc";
        QTest::newRow("four lines") << "a\nb\nc\nd" << "a\nb\nc" + ellipsis;
        QTest::newRow("ten characters") << "0123456789" << "0123456789";
        QTest::newRow("eleven characters") << "0123456789A" << "0123456789" + ellipsis;
        // Nine digits and a character of two UTF-16 units make eleven units. A cut at ten would
        // leave half a character, so the text ends after the ninth digit.
        QTest::newRow("a character past the basic plane not halved")
            << QString::fromUtf8("012345678\U0001F9CA") << "012345678" + ellipsis;
    }
    void boundedText()
    {
        QFETCH(QString, text);
        // The limits are three lines and ten characters; the ellipsis comes on top of the ten.
        // QTEST fetches the "expected" column itself.
        QTEST(AppHelpers::BoundedText(text, 3, 10), "expected");
    }

    void password_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("empty") << QString();
        QTest::newRow("ascii") << QStringLiteral("Pass-1234");
        QTest::newRow("latin") << QString::fromUtf8("Grüße");
        QTest::newRow("cjk") << QString::fromUtf8("密码");
    }

    void password()
    {
        QFETCH(QString, password);
        const QByteArray coded = AppHelpers::EncodePassword(password);
        // The scramble maps byte to byte, so the length is that of the UTF-8 text: two CJK
        // characters give six bytes.
        QCOMPARE(coded.size(), password.toUtf8().size());
        if (!password.isEmpty())
            QVERIFY(coded != password.toUtf8());
        QCOMPARE(AppHelpers::DecodePassword(coded), password);
        // The scramble is its own inverse.
        QCOMPARE(AppHelpers::EncodePassword(AppHelpers::DecodePassword(coded)), coded);
    }

    // The bytes the loggers' firmware keeps in its password field: bits 0 and 7
    // exchanged, then every bit inverted.
    void passwordFieldBytes_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("field");
        // 'A' is 0x41: exchanging bit 0 (set) with bit 7 (clear) gives 0xC0, and inverting that
        // gives 0x3F.
        QTest::newRow("Aa10") << QStringLiteral("Aa10") << QByteArray::fromHex("3f1f4fcf");
        // With both bits clear the exchange changes nothing and only the inversion shows: 0x7E
        // becomes 0x81, 0x20 becomes 0xDF.
        QTest::newRow("bits 0 and 7 clear") << QStringLiteral("~ ") << QByteArray::fromHex("81df");
        QTest::newRow("two-byte UTF-8") << QString::fromUtf8("\xc3\xa9") << QByteArray::fromHex("3c56");
    }

    void passwordFieldBytes()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, field);
        QCOMPARE(AppHelpers::EncodePassword(password), field);
        QCOMPARE(AppHelpers::DecodePassword(field), password);
        // A coded zero could come only from the byte 0xFF, which never occurs in UTF-8.
        QVERIFY(!field.contains('\0'));
    }

    void passwordFieldNotUtf8KeptByteForByte()
    {
        // "caf" and the Latin-1 byte 0xE9, as scrambled in the field.
        const QByteArray coded = QByteArray::fromHex("1d1f9916");
        // 0x16 decodes to 0xE9, which starts a UTF-8 sequence that never follows. The bytes are
        // then taken as Latin-1, so each stays one character.
        QCOMPARE(AppHelpers::DecodePassword(coded), QString::fromLatin1("caf\xe9"));
    }

    void ledPicturesAreBuiltIn()
    {
        for (const char *name : {":/Pictures/LedBlue.png", ":/Pictures/LedGreen.png", ":/Pictures/LedRed.png",
                                 ":/Pictures/LedOff.png"}) {
            const QImage image(QString::fromLatin1(name));
            QVERIFY2(!image.isNull(), name);
            // Centre and Reference both rely on this size.
            QCOMPARE(image.size(), QSize(150, 150));
        }
    }

    void alarmPixmap_data()
    {
        QTest::addColumn<int>("levels");
        QTest::addColumn<bool>("allOff");
        QTest::addColumn<QStringList>("horizontal");  // left to right
        QTest::addColumn<QStringList>("vertical");    // top to bottom
        const QString off = ":/Pictures/LedOff.png", g = ":/Pictures/LedGreen.png",
                      r = ":/Pictures/LedRed.png", b = ":/Pictures/LedBlue.png";
        // allOff puts out the green lamp in the vertical strip only; AlarmPixmap has no such
        // argument.
        QTest::newRow("0") << 0 << false << QStringList{off, off, g, off, off} << QStringList{off, off, g, off, off};
        QTest::newRow("0 all off") << 0 << true << QStringList{off, off, g, off, off} << QStringList{off, off, off, off, off};
        // Bits 0 and 2 light one red and one blue lamp, bits 1 and 3 in the next row the other
        // two. The vertical strip is the horizontal one read from right to left.
        QTest::newRow("0x5") << 0x5 << false << QStringList{off, b, off, off, r} << QStringList{r, off, off, b, off};
        QTest::newRow("0xA") << 0xA << false << QStringList{b, off, off, r, off} << QStringList{off, r, off, off, b};
        // Only the low four bits count, so this looks like level 0.
        QTest::newRow("0xF0 ignored") << 0xF0 << false << QStringList{off, off, g, off, off} << QStringList{off, off, g, off, off};
    }

    void alarmPixmap()
    {
        QFETCH(int, levels);
        QFETCH(bool, allOff);
        QFETCH(QStringList, horizontal);
        QFETCH(QStringList, vertical);
        const QImage h = AppHelpers::AlarmPixmap(levels).toImage();
        QCOMPARE(h.size(), QSize(750, 150));
        QCOMPARE(h.pixelColor(0, 0).alpha(), 0);
        // Tile 3, for example, is sampled at x = 3 * 150 + 75 = 525.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(Centre(h, i * 150, 0), Reference(qPrintable(horizontal.at(i))));
        const QImage v = AppHelpers::AlarmPixmapVertical(levels, allOff).toImage();
        QCOMPARE(v.size(), QSize(150, 750));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(Centre(v, 0, i * 150), Reference(qPrintable(vertical.at(i))));
    }

    void delay2Sec_data()
    {
        QTest::addColumn<QDateTime>("duration");
        QTest::addColumn<int>("seconds");
        // A duration is held as a date and time: the years since 2000 are whole days and the time
        // of day is the rest. 2002 with 01:00:01 is 2 * 86400 + 3601 seconds, whatever the month
        // and day.
        QTest::newRow("2 min 3 s") << QDateTime(QDate(2000, 1, 1), QTime(0, 2, 3)) << 123;
        QTest::newRow("one day") << QDateTime(QDate(2001, 1, 1), QTime(0, 0)) << 86400;
        QTest::newRow("month and day ignored") << QDateTime(QDate(2002, 7, 9), QTime(1, 0, 1)) << 2 * 86400 + 3601;
    }

    void delay2Sec()
    {
        QFETCH(QDateTime, duration);
        QFETCH(int, seconds);
        QCOMPARE(AppHelpers::Delay2Sec(duration), seconds);
    }

    void delayRound_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("result");
        QTest::newRow("14 by 10") << 14 << 10 << true << 10;
        QTest::newRow("15 by 10 rounds up") << 15 << 10 << true << 20;
        QTest::newRow("20 by 10 unchanged") << 20 << 10 << false << 20;
        // Rounding alone would leave 0; the result is raised to one full step.
        QTest::newRow("0 by 10") << 0 << 10 << true << 0;
        QTest::newRow("0 by 1") << 0 << 1 << true << 1;
        // A step of 0 leaves the duration alone and reports no change.
        QTest::newRow("step 0") << 14 << 0 << false << 14;
        QTest::newRow("over a day") << 86400 + 3599 << 3600 << true << 86400 + 3600;
        // 172700 / 600 is about 287.8, which rounds to 288 steps or 172800 seconds. The result
        // passes midnight, so the year has to move on to 2002.
        QTest::newRow("to two days") << 2 * 86400 - 100 << 600 << true << 2 * 86400;
    }

    void delayRound()
    {
        QFETCH(int, seconds);
        QFETCH(int, step);
        QFETCH(bool, changed);
        QFETCH(int, result);
        // Builds the form Delay2Sec reads: 89999 seconds become 1 January 2001, 00:59:59.
        QDateTime duration(QDate(2000 + seconds / 86400, 1, 1), QTime(0, 0).addSecs(seconds % 86400));
        QCOMPARE(AppHelpers::DelayRound(&duration, step), changed);
        QCOMPARE(AppHelpers::Delay2Sec(duration), result);
        QCOMPARE(duration.date().month(), 1);
        QCOMPARE(duration.date().day(), 1);
    }

    void typeFromLoggerFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("type");
        // The type is the second byte: 0x12 is 18, and 0x21 in the next row is 33. A file too
        // short to have one gives 0.
        QTest::newRow("q4LcdMu") << QByteArray("\xAA\x12\x00\x00", 4) << 18;
        QTest::newRow("two bytes") << QByteArray("\xAA\x21", 2) << 33;
        QTest::newRow("one byte") << QByteArray("\xAA", 1) << 0;
        QTest::newRow("empty") << QByteArray() << 0;
    }

    void typeFromLoggerFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, type);
        const QString path = m_dir.filePath(QStringLiteral("t.vxl"));
        QFile file(path);
        // Every row writes the same file, so the longer content of an earlier row must go first.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // Closing flushes the bytes before the helper opens the file by its path.
        file.close();
        QCOMPARE(int(AppHelpers::TypeFromLoggerFile(path)), type);
        QCOMPARE(int(AppHelpers::TypeFromLoggerFile(m_dir.filePath(QStringLiteral("none")))), 0);
    }
};

VEXLO_TEST_MAIN(TestAppHelpers)
#include "tst_apphelpers.moc"
