// The current logger's calibration moved between the settings' calibration block
// and its header image: what Set, Clear and Get leave in the header of each family,
// read back by an independent decoder (Python's struct), the write guards, and the
// get-set-configure sequence staying with the logger it began for.
#include "ui_mainwindow.h"
#include "windowfixture.h"

#include "loggers/q4lcdimage.h"
#include "loggers/q4lcdmuimage.h"
#include "loggers/q4muimage.h"
#include "loggers/utoteimage.h"

#include "admin/cuseradmin.h"
#include "loggers/common/headerfields.h"
#include "loggers/common/modelrules.h"
#include "loggers/q4lcd/cq4lcd.h"
#include "loggers/q4lcdmu/cq4lcdmu.h"
#include "loggers/q4mu/cq4mu.h"
#include "loggers/utote/cutote.h"
#include "ui/windowrules.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <cmath>
#include <cstring>

using namespace WindowFixture;

namespace {

// Prints the calibration fields of a header (family in argv[1], image in hex in
// argv[2]): flags words in hex, floats as "%.7g", point table as int16.
const char *kDecoder =
    "import struct, sys\n"
    "fam = sys.argv[1]\n"
    "d = bytes.fromhex(sys.argv[2])\n"
    "u16 = lambda o: struct.unpack_from('<H', d, o)[0]\n"
    "s16 = lambda o: struct.unpack_from('<h', d, o)[0]\n"
    "f32 = lambda o: struct.unpack_from('<f', d, o)[0]\n"
    "g = lambda v: '%.7g' % v\n"
    "slots = lambda o: ','.join(g(f32(o + 4 * i)) for i in range(7))\n"
    "out = []\n"
    "if fam == 'utote':\n"
    "    out.append('flags=%04x n=%d cal=%d.%d.%d due=%d.%d.%d' % ((u16(118),) + tuple(d[120:127])))\n"
    "    for name, o in (('coeff', 136), ('ref', 164), ('logg', 192), ('err', 220)):\n"
    "        out.append(name + '=' + slots(o))\n"
    "else:\n"
    "    out.append('flags=%04x slots=%s' % (u16(118), slots(120)))\n"
    "    if fam == 'q4mu':\n"
    "        out.append('flags2=%04x second=%s' % (u16(198), slots(200)))\n"
    "    if fam == 'q4lcdmu':\n"
    "        n = min(u16(672), 32)\n"
    "        out.append('hum=%04x %s %s' % (u16(562), g(f32(564)), g(f32(568))))\n"
    "        out.append('table=%d ref=%s logg=%s' % (u16(672), ','.join(str(s16(674 + 2 * i)) for i in range(n)),\n"
    "                   ','.join(str(s16(738 + 2 * i)) for i in range(n))))\n"
    "print(' | '.join(out))\n";

// Runs the embedded Python program on the header and returns its one line of fields. A failure
// comes back as text beginning with "<decoder failed>", which no expected string matches, so a
// broken decoder shows up as a failed comparison with Python's own error in it.
QString Decode(const QString &family, const QByteArray &header)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QProcess process;
    // With -c the program text itself is argv[0]'s place, so the family lands in sys.argv[1] and
    // the hex image in sys.argv[2]. The arguments go as a list, without a shell, so the quotes
    // inside the program need no escaping.
    process.start(python, {QStringLiteral("-c"), QString::fromLatin1(kDecoder), family,
                           QString::fromLatin1(header.toHex())});
    // waitForFinished also returns false when the process could not start or is still running
    // after 30 seconds, so one test covers those cases, and the exit code covers a Python
    // exception such as a header too short for an offset.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<decoder failed> ") + QString::fromUtf8(process.readAllStandardError());
    // print ends its line with a newline, which would spoil the exact comparisons.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The float's 32-bit pattern as an integer, so that a test can place it in an image with U32LE.
// memcpy copies the representation without breaking the aliasing rules; a cast would convert the
// value instead.
quint32 Bits(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace

// The tests set up the settings and a logger with Plug and FillCalibration, call the window's
// calibration methods, and then look at the driver's header, the settings, the status bar and the
// boxes shown. Functions ending in _data supply the rows for the test of the same name.
class TestCalibration : public QObject
{
    Q_OBJECT

private:
    // Made anew by init() and destroyed by cleanup() for each data row, so loggers, settings and
    // sequence state do not carry over from one row to the next.
    std::unique_ptr<MainWindow> m_window;

    // The settings block that CalSet writes from and CalGet reads into. It is returned by
    // reference, so tests change the window's own values.
    settingStruct &Settings() { return m_window->m_mainApp->m_settings; }
    QString Message() { return m_window->statusBar()->currentMessage(); }
    // Looks the logger up by the current index at each call. A test that changes m_currentLogger
    // therefore gets the other logger from the next call, and with an index of -1 this must not be
    // called.
    loggerStruct *Current()
    {
        CMainApp *app = m_window->m_mainApp;
        return &app->m_loggers[app->m_currentLogger];
    }
    // The pointer is borrowed: the logger record keeps the driver alive through m_driver.
    CLoggerDriver *Driver() { return Current()->m_driver.get(); }

    // A logger of the family made current, its header built by the family's image
    // builder; flags (when not 0) replaces the first channel's flags word.
    void Plug(const QString &family, const QString &model, quint16 flags = 0, const QByteArray &image = {})
    {
        CMainApp *app = m_window->m_mainApp;
        std::shared_ptr<CLoggerDriver> driver;
        if (family == "q4lcd") {
            auto d = std::make_shared<Cq4Lcd>(app);
            // A given image replaces the builder's whole header. For this family and the uTote the
            // model argument has no effect at all.
            Q4LcdImage::Load(d.get(), image.isEmpty() ? QByteArray(Q4LcdImage::Header()) : image);
            driver = d;
        } else if (family == "q4mu") {
            auto d = std::make_shared<Cq4Mu>(app);
            // The model name goes into the built header, which is how the HT and Kalder rows get
            // their models. When an image is given, the model is ignored.
            Q4MuImage::Load(d.get(), image.isEmpty() ? QByteArray(Q4MuImage::Header({}, Q4MuImage::OneChannel,
                                                                                    model.toLatin1()))
                                                     : image);
            driver = d;
        } else if (family == "q4lcdmu") {
            auto d = std::make_shared<Cq4LcdMu>(app);
            Q4LcdMuImage::Load(d.get(), image.isEmpty() ? QByteArray(Q4LcdMuImage::Header({}, model)) : image);
            driver = d;
        } else {
            // Any family name not matched above ends here as a uTote, so a misspelt family in a
            // data row gives a uTote and not an error.
            auto d = std::make_shared<CuTote>(app);
            UToteImage::Load(d.get(), image.isEmpty() ? QByteArray(UToteImage::Memory()) : image);
            driver = d;
        }
        // The word is patched before CopyToLog, so the logger record is made from the same header
        // that the test later writes to. As 0 means "keep the builder's word", a row cannot ask
        // for a flags word of zero.
        if (flags)
            HeaderFields::SetU16(&driver->Vexlo, 118, flags);
        loggerStruct logger;
        driver->CopyToLog(&logger);
        CLoggerDriver::Attach(&logger, driver);
        logger.connected = 1;
        Append(m_window.get(), logger);
    }

    // A calibration whose every value is recognisable, as a file of the current
    // logger gives it: its id, and a probe fit only for a high-temperature
    // model.
    void FillCalibration(int n)
    {
        // Fills all 32 entries of each array whatever n is, so a write that takes too many
        // entries, or takes them from the wrong array, gives visibly different numbers. The counts
        // for humidity and the point table are left at 0; tests that need them set them after this
        // call.
        settingStruct &s = Settings();
        const bool ht = ModelRules::IsHighTemperatureModel(Current()->modelName);
        s.sensorId = Driver()->CalibrationFileId(*Current(), nullptr);
        // A driver that keeps its calibration in the header supplies the sensor id from there. It
        // is read into a scratch block so that the rest of that calibration does not overwrite the
        // settings being filled.
        if (Driver()->CalibrationInHeader()) {
            settingStruct own;
            Driver()->ReadCalibration(&own);
            s.sensorId = own.sensorId;
        }
        // No failure bits and the check switched on: the state in which a write is allowed without
        // the override. The guard tests change these two afterwards.
        s.calValidStatus = 0;
        s.flagCalValidDisable = false;
        s.calNbPoint = n;
        // An HT model's ambient sensor calibrated with as many points.
        s.calNbPointAmbient = n;
        // Both counts are zeroed here, so setting them before this call would be lost.
        s.calNbPointHum = 0;
        s.calTableNbPoint = 0;
        s.calCoeffHumC0 = -1.25;
        s.calCoeffHumC1 = 1.01;
        // The steps are halves, quarters, eighths and sixteenths, which single precision holds
        // exactly, so the decoder prints them back short, as in 20.25 or -0.0625. Each array has
        // its own range: probe values start at 10, ambient ones are negative.
        for (int i = 0; i < 32; ++i) {
            s.calCoeff[i] = (i + 1) * 0.5;
            s.calCoeffHT[i] = ht ? 10 + i : 0.0;
            s.calCoeffAmbient[i] = -(i + 1);
            s.calRef[i] = 20 + i / 4.0;
            s.calLogg[i] = 19 + i / 8.0;
            s.calNewErr[i] = -i / 16.0;
            s.calTableRef[i] = i + 0.5;
            s.calTableLogg[i] = -i;
        }
        // Hundredths truncated toward zero; logger values in whole units.
        s.calTableRef[0] = 21.457;
        // 21.457 becomes 2145 hundredths, where rounding would give 2146, and 21.9 becomes 21,
        // where rounding would give 22.
        s.calTableLogg[0] = 21.9;
        // The negative case: -0.5 is -50 hundredths, while as a whole unit it is cut to 0, not
        // taken down to -1.
        s.calTableRef[1] = -0.5;
        s.calTableLogg[1] = -0.5;
        // 0.009 is 0.9 hundredths and becomes 0; -21.9 becomes -21, which tells truncation toward
        // zero from rounding down.
        s.calTableRef[2] = 0.009;
        s.calTableLogg[2] = -21.9;
        // The dates go into the tab's date fields and not into the settings, because CalSet takes
        // them from there. The uTote header then shows them as day, month and year less 2000:
        // 31.12.29 and 15.6.30.
        m_window->ui->m_dateEditCalDate->setDate(QDate(2029, 12, 31));
        m_window->ui->m_dateEditCalDue->setDate(QDate(2030, 6, 15));
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips all the test functions of the class, since most of them
        // depend on the decoder.
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("python3 is not installed");
    }
    void init()
    {
        // The record of boxes is shared by the tests, so it is emptied here to let a test count
        // only its own.
        TestKit::Prompts().Clear();
        // Set before the window is made, so that it already sees a server address on the local
        // machine while it is being constructed.
        qputenv("VEXLO_SERVER", "http://127.0.0.1:9");
        m_window = MakeWindow();
        m_window->m_mainApp->m_settings.flagAutoUpgradeDisable = true;
    }
    void cleanup() { m_window.reset(); }

    // CalSet, family by family: the header as the decoder reads it afterwards.
    void calSetWritesTheHeader_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("hum");
        QTest::addColumn<int>("table");
        QTest::addColumn<quint16>("flags");  // first flags word before the write (0: the builder's)
        QTest::addColumn<QString>("expected");

        const QString zero = QStringLiteral("0,0,0,0,0,0,0");
        // The first channel as the image builders leave it: flags 0x0080 and seven zero slots.
        // Rows in which that channel must not change use this text.
        const QString blank = QStringLiteral("flags=0080 slots=") + zero;
        QTest::newRow("q4Lcd n=0: unchanged") << "q4lcd" << "" << 0 << 0 << 0 << quint16(0) << blank;
        // 0xF0E0 becomes 0x4080: bits 15, 13, 12, 6 and 5 go, while bits 14 and 7 do not belong to
        // the calibration and stay.
        QTest::newRow("q4Lcd n=1: one slot, bit 15 and order cleared")
            << "q4lcd" << "" << 1 << 0 << 0 << quint16(0xF0E0) << "flags=4080 slots=0.5,0,0,0,0,0,0";
        // With two points the slots are already reversed, 1 before 0.5, but bit 15 is cleared; it
        // is set from three points up.
        QTest::newRow("q4Lcd n=2") << "q4lcd" << "" << 2 << 0 << 0 << quint16(0x8080)
                                   << "flags=0080 slots=1,0.5,0,0,0,0,0";
        // 0x00A0 becomes 0x8080: bit 15 is set, the 0x0020 mark goes, and three points have the
        // code 0. The coefficients 0.5, 1, 1.5 are stored highest order first.
        QTest::newRow("q4Lcd n=3: reversed, bit 15, code 0, mark cleared")
            << "q4lcd" << "" << 3 << 0 << 0 << quint16(0x00A0) << "flags=8080 slots=1.5,1,0.5,0,0,0,0";
        QTest::newRow("q4Lcd n=4: code 0x1000") << "q4lcd" << "" << 4 << 0 << 0 << quint16(0)
                                                << "flags=9080 slots=2,1.5,1,0.5,0,0,0";
        QTest::newRow("q4Lcd n=6: code 0x3000") << "q4lcd" << "" << 6 << 0 << 0 << quint16(0)
                                                << "flags=b080 slots=3,2.5,2,1.5,1,0.5,0";
        // The count is held to the seven slots, so the eighth coefficient, 4, is dropped. Four
        // points have the code 0x1000 and six 0x3000, but seven have 0x0040, because the next bit
        // up, 14, is not part of the code and must be kept.
        QTest::newRow("q4Lcd n=8: seven slots, code 0x0040")
            << "q4lcd" << "" << 8 << 0 << 0 << quint16(0) << "flags=80c0 slots=3.5,3,2.5,2,1.5,1,0.5";
        // A negative count is not treated like 0: bit 15 is taken out of 0x8080, and no
        // coefficient is read.
        QTest::newRow("q4Lcd n=-4: nothing fits, slots cleared")
            << "q4lcd" << "" << -4 << 0 << 0 << quint16(0x8080) << "flags=0080 slots=" + zero;

        // A count of 0 stops the second channel as well, although two humidity points are offered.
        QTest::newRow("q4Mu n=0: unchanged") << "q4mu" << "q4Mu" << 0 << 2 << 0 << quint16(0)
                                             << blank + " | flags2=0080 second=" + zero;
        // The humidity terms take the first two slots of the second channel in their natural
        // order, C0 then C1, and bit 15 of its own flags word is set.
        QTest::newRow("q4Mu n=3 with humidity")
            << "q4mu" << "q4MuH" << 3 << 2 << 0 << quint16(0)
            << "flags=8080 slots=1.5,1,0.5,0,0,0,0 | flags2=8080 second=-1.25,1.01,0,0,0,0,0";
        QTest::newRow("q4Mu n=3 without humidity")
            << "q4mu" << "q4MuH" << 3 << 0 << 0 << quint16(0)
            << "flags=8080 slots=1.5,1,0.5,0,0,0,0 | flags2=0080 second=" + zero;
        // The first channel comes from the probe's array (10 to 13) and the second from the
        // ambient one (-1 to -4), both reversed and both with the code for four points. The two
        // humidity points offered are ignored on such a model.
        QTest::newRow("q4Mu HT model: probe and ambient")
            << "q4mu" << "q4MuHT" << 4 << 2 << 0 << quint16(0)
            << "flags=9080 slots=13,12,11,10,0,0,0 | flags2=9080 second=-4,-3,-2,-1,0,0,0";
        // This model counts as a high-temperature one too: its first channel holds 12, 11, 10 from
        // the probe's array and not 1.5, 1, 0.5.
        QTest::newRow("q4Mu Kalder model") << "q4mu" << "q4MuKalder" << 3 << 0 << 0 << quint16(0)
                                           << "flags=8080 slots=12,11,10,0,0,0,0 | flags2=8080 second=-3,-2,-1,0,0,0,0";

        // The first three pairs are the truncation cases of FillCalibration; the others follow
        // from its formulas, for example entry 3 is 3.5 and -3, stored as 350 and -3.
        QString tableRefs = QStringLiteral("2145,-50,0");
        QString tableLoggs = QStringLiteral("21,0,-21");
        for (int i = 3; i < 32; ++i) {
            tableRefs += QStringLiteral(",%1").arg(i * 100 + 50);
            tableLoggs += QStringLiteral(",%1").arg(-i);
        }
        // The table has its own count and is written although there are no coefficients; the
        // coefficient slots and the humidity terms stay as they were.
        QTest::newRow("q4LcdMu n=0, table of 3: only the table")
            << "q4lcdmu" << "q4LcdMu" << 0 << 2 << 3 << quint16(0)
            << blank + " | hum=0080 0 0 | table=3 ref=2145,-50,0 logg=21,0,-21";
        // A count of 40 is held to the 32 pairs the header has room for, and 32 is also what is
        // stored as the count.
        QTest::newRow("q4LcdMu table of 40: 32 pairs")
            << "q4lcdmu" << "q4LcdMu" << 0 << 0 << 40 << quint16(0)
            << blank + " | hum=0080 0 0 | table=32 ref=" + tableRefs + " logg=" + tableLoggs;
        QTest::newRow("q4LcdMu table of -1: count 0")
            << "q4lcdmu" << "q4LcdMu" << 0 << 0 << -1 << quint16(0) << blank + " | hum=0080 0 0 | table=0 ref= logg=";
        QTest::newRow("q4LcdMu n=3 with humidity, no table")
            << "q4lcdmu" << "q4LcdMuH" << 3 << 2 << 0 << quint16(0)
            << "flags=8080 slots=1.5,1,0.5,0,0,0,0 | hum=8080 -1.25 1.01 | table=0 ref= logg=";

        // The uTote stores all seven entries of each array and not just the three in use. The
        // count byte tells how many apply, and the order is not reversed as in the other families.
        QTest::newRow("uTote n=3: dates, count, bit 15, natural order")
            << "utote" << "" << 3 << 0 << 0 << quint16(0)
            << "flags=8080 n=3 cal=31.12.29 due=15.6.30 | coeff=0.5,1,1.5,2,2.5,3,3.5 | "
               "ref=20,20.25,20.5,20.75,21,21.25,21.5 | logg=19,19.125,19.25,19.375,19.5,19.625,19.75 | "
               "err=0,-0.0625,-0.125,-0.1875,-0.25,-0.3125,-0.375";
        // With no points the dates and arrays are written all the same, but bit 15 is left as
        // found. This row and the next start from the two states of the bit.
        QTest::newRow("uTote n=0: bit 15 kept set")
            << "utote" << "" << 0 << 0 << 0 << quint16(0x8080)
            << "flags=8080 n=0 cal=31.12.29 due=15.6.30 | coeff=0.5,1,1.5,2,2.5,3,3.5 | "
               "ref=20,20.25,20.5,20.75,21,21.25,21.5 | logg=19,19.125,19.25,19.375,19.5,19.625,19.75 | "
               "err=0,-0.0625,-0.125,-0.1875,-0.25,-0.3125,-0.375";
        QTest::newRow("uTote n=0: bit 15 kept clear")
            << "utote" << "" << 0 << 0 << 0 << quint16(0)
            << "flags=0080 n=0 cal=31.12.29 due=15.6.30 | coeff=0.5,1,1.5,2,2.5,3,3.5 | "
               "ref=20,20.25,20.5,20.75,21,21.25,21.5 | logg=19,19.125,19.25,19.375,19.5,19.625,19.75 | "
               "err=0,-0.0625,-0.125,-0.1875,-0.25,-0.3125,-0.375";
        QTest::newRow("uTote n=9: count held to 7")
            << "utote" << "" << 9 << 0 << 0 << quint16(0)
            << "flags=8080 n=7 cal=31.12.29 due=15.6.30 | coeff=0.5,1,1.5,2,2.5,3,3.5 | "
               "ref=20,20.25,20.5,20.75,21,21.25,21.5 | logg=19,19.125,19.25,19.375,19.5,19.625,19.75 | "
               "err=0,-0.0625,-0.125,-0.1875,-0.25,-0.3125,-0.375";
    }
    void calSetWritesTheHeader()
    {
        QFETCH(QString, family);
        QFETCH(QString, model);
        QFETCH(int, n);
        QFETCH(int, hum);
        QFETCH(int, table);
        QFETCH(quint16, flags);
        QFETCH(QString, expected);
        Plug(family, model, flags);
        FillCalibration(n);
        // These come after FillCalibration, which sets both counts to 0.
        Settings().calNbPointHum = hum;
        Settings().calTableNbPoint = table;
        const QByteArray before = Driver()->Vexlo;
        m_window->CalSet();
        QCOMPARE(Decode(family, Driver()->Vexlo), expected);
        QCOMPARE(Message(), QStringLiteral("Set Calibration to the logger: ") + Current()->serialNumber);
        // The settings took the date from the tab's field, as nothing in this test sets it
        // directly.
        QCOMPARE(Settings().calDate, QDate(2029, 12, 31));
        // Nothing outside the calibration fields moves.
        QByteArray a = before;
        QByteArray b = Driver()->Vexlo;
        QCOMPARE(a.size(), b.size());
        // Half-open byte ranges of the calibration fields, set to 0 in both copies before they are
        // compared. For example 118 to 148 is the flags word plus seven floats, and 672 to 802 is
        // the table's count plus twice 32 words. A field added to the written calibration must be
        // added here too.
        const QList<QPair<int, int>> fields = family == "utote"
            ? QList<QPair<int, int>>{{118, 248}}
            : QList<QPair<int, int>>{{118, 148}, {198, 228}, {562, 572}, {672, 802}};
        for (const auto &f : fields)
            for (int i = f.first; i < f.second && i < a.size(); ++i)
                a[i] = b[i] = 0;
        QVERIFY(a == b);
    }

    // A calibration file opened from the menu: the loader's reason when it is
    // refused, the refusal of the write and that nothing will be written when
    // the coefficients are not set, and a high-temperature logger's probe and
    // ambient coefficients taken from the file into the header the next
    // configuration writes.
    void openFromTheMenu_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("settings");  // the file's [Settings] lines beyond the coefficients
        QTest::addColumn<QString>("coefficient2");
        QTest::addColumn<QString>("box");       // the one box shown (start)
        QTest::addColumn<QString>("header");    // part of the decoded header afterwards; empty: unchanged
        // The texts are compared with the start of the box, so the spelling here has to be that of
        // the program.
        const QString later = QStringLiteral("New calibration coeficient will be transfered into the logger during "
                                             "the next configuration.");
        // The file's coefficients 1, 2, 3, 4 arrive reversed. FillCalibration would have given 2,
        // 1.5, 1, 0.5, so the values can only have come from the file.
        QTest::newRow("q4Lcd: taken") << "" << "calNbPoint=4" << "3" << later << "slots=4,3,2,1,0,0,0";
        QTest::newRow("q4Lcd: coefficient not finite")
            << "" << "calNbPoint=4" << "nan" << "Calibration file not read: The calibration file " << "";
        // The file itself carries the failed status. It is read without complaint, and it is the
        // write that is refused, hence the different text.
        QTest::newRow("q4Lcd: integrity check failed")
            << "" << "calNbPoint=4\ncalValidStatus=1" << "3"
            << "Calibration write refused: integrity check failed\nNothing will be written into the logger." << "";
        // The file's plain calCoeff keys feed the probe's channel on this model, and its
        // calCoeffAmbient keys 5 to 8 feed the second one.
        QTest::newRow("q4Mu HT: probe and ambient from the file")
            << "q4MuHT" << "calNbPoint=4\ncalNbPointAmbient=4" << "3" << later
            << "slots=4,3,2,1,0,0,0 | flags2=9080 second=8,7,6,5,0,0,0";
        // The row brings its own line for ambient coefficient 1; the test then leaves out its
        // usual one so that the key occurs once.
        QTest::newRow("q4Mu HT: ambient coefficient not finite")
            << "q4MuHT" << "calNbPoint=4\ncalNbPointAmbient=2\ncalCoeffAmbient1=inf" << "3"
            << "Calibration file not read: The calibration file " << "";
    }

    void openFromTheMenu()
    {
        QFETCH(QString, model);
        QFETCH(QString, settings);
        QFETCH(QString, coefficient2);
        QFETCH(QString, box);
        QFETCH(QString, header);
        // An empty model stands for the q4Lcd; any named one is a q4Mu.
        const QString family = model.isEmpty() ? QStringLiteral("q4lcd") : QStringLiteral("q4mu");
        Plug(family, model);
        // Puts other values into the settings first, so that coefficients left over from before
        // cannot pass for those of the file.
        FillCalibration(4);
        const QString before = Decode(family, Driver()->Vexlo);
        // The current logger's own file.
        const QString id = Driver()->CalibrationFileId(*Current(), nullptr);
        // Dates in the file are written month first: 12/31/2029.
        QString text = QStringLiteral("[Settings]\nsensorId=%1\ncalDate=12/31/2029\ncalDue=06/15/2030\n").arg(id)
                       + settings
                       + QStringLiteral("\ncalCoeff0=1\ncalCoeff1=2\ncalCoeff2=%1\ncalCoeff3=4\n").arg(coefficient2);
        if (!settings.contains(QLatin1String("calCoeffAmbient1")))
            text += QStringLiteral("calCoeffAmbient1=6\n");
        text += QStringLiteral("calCoeffAmbient0=5\ncalCoeffAmbient2=7\ncalCoeffAmbient3=8\n");
        const QString path = TestKit::Home() + QLatin1Char('/') + id + QStringLiteral(".ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        // Closing writes the buffered text out before the window opens the same file.
        file.close();
        // The answer must be waiting before the action is triggered, because the file is asked for
        // during trigger().
        TestKit::Prompts().AnswerFile(path);
        m_window->ui->m_actionOpenCalibrationFile->trigger();
        const QStringList boxes = TestKit::Prompts().Texts();
        // Exactly one box: a refused file must not also announce a transfer at the next
        // configuration.
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().startsWith(box), qPrintable(boxes.first()));
        // The box starts with the file's path, which varies, so the reason is looked for anywhere
        // in the text.
        if (box.startsWith(QLatin1String("Calibration file not read")))
            QVERIFY2(boxes.first().contains(QLatin1String("is not a finite number")), qPrintable(boxes.first()));
        const QString after = Decode(family, Driver()->Vexlo);
        if (header.isEmpty())
            QCOMPARE(after, before);
        else
            QVERIFY2(after.contains(header), qPrintable(after));
    }

    // A calibration file names the sensor it calibrates. Opened for a logger
    // whose sensor is another, it is refused whatever part of it the family
    // takes: a uTote's points, arrays and dates, a q4LcdMu's point table alone
    // (a file without points). Both ways a file is opened and then written:
    // the calibration page's Open then Set, and Logger > Open Calibration File.
    void calibrationOfAnotherSensorRefused_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("own");  // the file is the logger's own
        // Two families, two ways and two owners give eight rows; the rows with the logger's own
        // file show that the check does not refuse everything.
        for (const char *family : {"utote", "q4lcdmu"})
            for (const char *way : {"calibration page", "menu"})
                for (const bool own : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(QLatin1String(family),
                                                                              QLatin1String(way),
                                                                              own ? "own file: written"
                                                                                  : "another's file: refused")))
                        << QString::fromLatin1(family) << QString::fromLatin1(way) << own;
    }
    void calibrationOfAnotherSensorRefused()
    {
        QFETCH(QString, family);
        QFETCH(QString, way);
        QFETCH(bool, own);
        const bool uTote = family == QLatin1String("utote");
        if (uTote) {
            Bytes image = UToteImage::Memory();
            // The two words at 128 and 132 make the id 00A1B2C3DEADBEEF, eight hex digits each.
            // The count starts at 2, so that n=3 afterwards proves the file's three points were
            // written.
            image.U8(120, 2).U32LE(128, 0x00A1B2C3).U32LE(132, 0xDEADBEEF);
            Plug(family, QString(), 0, image);
        } else {
            Plug(family, QStringLiteral("q4LcdMu"));
        }
        const QString ownId = uTote ? QStringLiteral("00A1B2C3DEADBEEF") : Current()->serialNumber;
        // The other uTote id differs only at its very end, ...BEF0 for ...BEEF, so a comparison of
        // the first word or of a prefix would not notice it.
        const QString id = own ? ownId : (uTote ? QStringLiteral("00A1B2C3DEADBEF0") : QStringLiteral("XQ000999"));
        QString text = QStringLiteral("[Settings]\nsensorId=%1\ncalDate=12/31/2029\ncalDue=06/15/2030\n").arg(id);
        // The q4LcdMu file has no coefficient points; its table has a section and a count of its
        // own. 21.5 and 40.25 are stored as 2150 and 4025 hundredths.
        text += uTote ? QStringLiteral("calNbPoint=3\ncalCoeff0=1\ncalCoeff1=2\ncalCoeff2=3\ncalRef0=20.5\n")
                      : QStringLiteral("calNbPoint=0\n[calTable]\ncalNbPoint=2\ncalRef0=21.5\ncalLogg0=21\n"
                                       "calRef1=40.25\ncalLogg1=40\n");
        const QString path = TestKit::Home() + QLatin1Char('/') + id + QStringLiteral(".ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        Settings().CalHomePath = TestKit::Home();
        Settings().HomePath = TestKit::Home();
        const QByteArray before = Driver()->Vexlo;
        TestKit::Prompts().AnswerFile(path);
        // The menu action opens the file and writes it in one step; on the calibration page, Open
        // only loads the settings and Set does the writing.
        if (way == QLatin1String("menu")) {
            m_window->ui->m_actionOpenCalibrationFile->trigger();
        } else {
            m_window->on_m_pushButtonCalOpen_clicked();
            m_window->on_m_pushButtonCalSet_clicked();
        }
        const QString refusal = QStringLiteral("Calibration write refused: the calibration is that of %1, not of "
                                               "this logger's %2")
                                    .arg(id, ownId);
        // The menu reports in a box and the page in the status bar. value(0) gives an empty string
        // when there was no box, so the test fails on the text and does not read past the list.
        const QString said = way == QLatin1String("menu") ? TestKit::Prompts().Texts().value(0) : Message();
        const QString after = Decode(family, Driver()->Vexlo);
        if (!own) {
            // Only the start is compared, as the text may go on after the refusal.
            QVERIFY2(said.startsWith(refusal), qPrintable(said));
            QCOMPARE(Driver()->Vexlo, before);
            return;
        }
        QVERIFY2(!said.contains(QLatin1String("refused")), qPrintable(said));
        QVERIFY2(after.contains(uTote ? QStringLiteral("n=3") : QStringLiteral("table=2 ref=2150,4025 logg=21,40")),
                 qPrintable(after));
    }

    // The write guards: the bench's validity bits and a point table that does not
    // fit 16 bits leave the header as it was.
    void guardedWrites_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("validStatus");
        QTest::addColumn<bool>("validDisabled");
        QTest::addColumn<double>("tableRef");
        QTest::addColumn<QString>("refusal");  // empty: written
        const QString integrity = QStringLiteral("Calibration write refused: integrity check failed");
        // Not every bit of the status is a failure: 0x08 lets the write through, while 0x01, 0x10
        // and 0x40 in the following rows stop it.
        QTest::newRow("0x08 is no failure") << "q4lcd" << 0x08 << false << 1.0 << "";
        QTest::newRow("0x10 refused") << "q4lcd" << 0x10 << false << 1.0 << integrity;
        QTest::newRow("0x01 refused on a uTote") << "utote" << 0x01 << false << 1.0 << integrity;
        QTest::newRow("0x40 refused") << "q4lcdmu" << 0x40 << false << 1.0 << integrity;
        // The same 0x10 as two rows up, written this time because the user's setting switches the
        // check off.
        QTest::newRow("0x10 with the check disabled") << "q4lcd" << 0x10 << true << 1.0 << "";
        // 327.67 is 32767 hundredths, the largest value a signed 16-bit word holds; 400 would be
        // 40000.
        QTest::newRow("table reference 327.67 fits") << "q4lcdmu" << 0 << false << 327.67 << "";
        // The message counts points from 1, so entry 1 of the array is point 2.
        QTest::newRow("table reference 400 does not fit")
            << "q4lcdmu" << 0 << false << 400.0 << "Calibration write refused: point 2 of the table is out of range";
        QTest::newRow("table reference NaN") << "q4lcdmu" << 0 << false << qQNaN()
                                             << "Calibration write refused: point 2 of the table is out of range";
    }
    void guardedWrites()
    {
        QFETCH(QString, family);
        QFETCH(int, validStatus);
        QFETCH(bool, validDisabled);
        QFETCH(double, tableRef);
        QFETCH(QString, refusal);
        // All families get this model name, but only the q4LcdMu uses it.
        Plug(family, QStringLiteral("q4LcdMu"));
        FillCalibration(3);
        Settings().calValidStatus = validStatus;
        Settings().flagCalValidDisable = validDisabled;
        // Three points bring the changed entry 1 into the table. It is set after FillCalibration,
        // whose own values all fit.
        Settings().calTableNbPoint = 3;
        Settings().calTableRef[1] = tableRef;
        // A date unlike the tab's, so that it can be seen afterwards whether CalSet got as far as
        // taking the tab's dates.
        Settings().calDate = QDate(2001, 1, 1);
        const QByteArray before = Driver()->Vexlo;
        m_window->CalSet();
        if (refusal.isEmpty()) {
            QVERIFY(Driver()->Vexlo != before);
            QVERIFY(Message().startsWith(QStringLiteral("Set Calibration to the logger: ")));
        } else {
            QCOMPARE(Driver()->Vexlo, before);
            QCOMPARE(Message(), refusal);
        }
        // The integrity refusal does not take the tab's dates either.
        QCOMPARE(Settings().calDate, refusal.contains("integrity") ? QDate(2001, 1, 1) : QDate(2029, 12, 31));
    }

    // A value that single precision cannot hold as a finite number never reaches
    // a header: the write is refused naming the key, the header unchanged.
    void nonFiniteValuesRefused_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("value");
        // 1e39 and 1e300 are finite as double but beyond single precision's limit of about 3.4e38,
        // so they would be stored as infinity. 1.5 is the control that must be written.
        const QList<QPair<const char *, double>> values = {{"nan", qQNaN()},  {"inf", qInf()},     {"-inf", -qInf()},
                                                           {"1e39", 1e39},    {"1e300", 1e300},    {"1.5", 1.5}};
        // One place for each kind of field. calRef3 and calNewErr6 lie beyond the three points in
        // use, yet they count, since a uTote's header takes all seven entries.
        const struct {
            const char *family, *model, *key;
        } places[] = {{"q4lcd", "", "calCoeff0"},
                      {"q4mu", "q4MuH", "calCoeffHumC1"},
                      {"q4mu", "q4MuHT", "calCoeffAmbient2"},
                      {"q4lcdmu", "q4LcdMuH", "calCoeffHumC0"},
                      {"q4lcdmu", "q4LcdMuH", "calCoeff2"},
                      {"utote", "", "calRef3"},
                      {"utote", "", "calNewErr6"}};
        for (const auto &place : places)
            for (const auto &[text, value] : values)
                QTest::addRow("%s %s %s", place.family, place.key, text)
                    << place.family << place.model << place.key << value;
    }
    void nonFiniteValuesRefused()
    {
        QFETCH(QString, family);
        QFETCH(QString, model);
        QFETCH(QString, key);
        QFETCH(double, value);
        Plug(family, model);
        FillCalibration(3);
        settingStruct &s = Settings();
        // Without two humidity points the humidity terms would not be written, and a bad value in
        // them would go unnoticed.
        s.calNbPointHum = 2;
        const bool ht = model.endsWith(QLatin1String("HT"));
        // The index is the key's last digit, so the keys in the table above must stay below 10.
        const int index = key.right(1).toInt();
        // The longer names are tested first, because calCoeffHum and calCoeffAmbient also begin
        // with calCoeff and would otherwise end up in the wrong array.
        if (key.startsWith(QLatin1String("calCoeffHum")))
            (index == 0 ? s.calCoeffHumC0 : s.calCoeffHumC1) = value;
        else if (key.startsWith(QLatin1String("calCoeffAmbient")))
            s.calCoeffAmbient[index] = value;
        else if (key.startsWith(QLatin1String("calCoeff")))
            (ht ? s.calCoeffHT : s.calCoeff)[index] = value;
        else if (key.startsWith(QLatin1String("calRef")))
            s.calRef[index] = value;
        else
            s.calNewErr[index] = value;
        const QByteArray before = Driver()->Vexlo;
        m_window->CalSet();
        // The threshold lies between the control value and the overflowing ones, and below single
        // precision's limit. NaN and the infinities are caught by isfinite.
        if (std::isfinite(value) && std::fabs(value) < 1e38) {
            QVERIFY(Driver()->Vexlo != before);
            QVERIFY(Message().startsWith(QStringLiteral("Set Calibration to the logger: ")));
        } else {
            QCOMPARE(Driver()->Vexlo, before);
            QCOMPARE(Message(), QStringLiteral("Calibration write refused: %1 is not a finite number").arg(key));
        }
    }

    // CalClr, family by family.
    void calClrErasesTheHeader_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("expected");
        // The flags word is 0x8080 after the write and 0xC0A0 with the two added bits; clearing
        // takes out bit 15 alone and leaves 0x40A0.
        QTest::newRow("q4Lcd: mark kept") << "q4lcd" << "" << "flags=40a0 slots=0,0,0,0,0,0,0";
        // Without bit 15 the terms are no longer marked as in use, though their values remain in
        // the slots.
        QTest::newRow("q4Mu: second bit 15 cleared, humidity terms kept")
            << "q4mu" << "q4MuH" << "flags=40a0 slots=0,0,0,0,0,0,0 | flags2=0080 second=-1.25,1.01,0,0,0,0,0";
        QTest::newRow("q4LcdMu: humidity cleared, table kept")
            << "q4lcdmu" << "q4LcdMuH" << "flags=40a0 slots=0,0,0,0,0,0,0 | hum=0080 0 0 | table=3 ref=2145,-50,0 logg=21,0,-21";
        // The two dates are not erased; they stay as CalSet wrote them.
        QTest::newRow("uTote: count, bit 15 and the four arrays")
            << "utote" << ""
            << "flags=40a0 n=0 cal=31.12.29 due=15.6.30 | coeff=0,0,0,0,0,0,0 | ref=0,0,0,0,0,0,0 | "
               "logg=0,0,0,0,0,0,0 | err=0,0,0,0,0,0,0";
    }
    void calClrErasesTheHeader()
    {
        QFETCH(QString, family);
        QFETCH(QString, model);
        QFETCH(QString, expected);
        Plug(family, model);
        FillCalibration(3);
        Settings().calNbPointHum = 2;
        Settings().calTableNbPoint = 3;
        // Writes a full calibration first, so that there is something in every field for CalClr to
        // erase or keep.
        m_window->CalSet();
        // The statement mark and an unrelated bit 14 as the logger might hold them.
        HeaderFields::SetU16(&Driver()->Vexlo, 118, quint16(HeaderFields::U16(Driver()->Vexlo, 118) | 0x4020));
        // The button and the table get a state that CalClr has to change, or for the q4 families
        // must leave alone.
        m_window->ui->m_pushButtonCalSet->setChecked(true);
        m_window->ui->m_tableWidgetCal->setRowCount(3);
        m_window->ui->m_tableWidgetCal->setColumnCount(2);
        m_window->CalClr();
        QCOMPARE(Decode(family, Driver()->Vexlo), expected);
        QVERIFY(!m_window->ui->m_pushButtonCalSet->isChecked());
        QCOMPARE(Settings().calNbPoint, 0);
        // The settings lose their table count in every family, even where the q4LcdMu's header
        // keeps its table.
        QCOMPARE(Settings().calTableNbPoint, 0);
        QCOMPARE(Message(), QStringLiteral("Clear Calibration from the logger: ") + Current()->serialNumber);
        // Only the logger that keeps its points empties the calibration table.
        QCOMPARE(m_window->ui->m_tableWidgetCal->rowCount(), family == "utote" ? 0 : 3);
    }

    void withoutLoggerNothingHappens()
    {
        // An index of -1 means no logger. The helpers Current() and Driver() must not be used from
        // here on, so only the window and the application are looked at.
        m_window->m_mainApp->m_currentLogger = -1;
        m_window->ui->m_pushButtonCalSet->setChecked(true);
        // A write-on-arrival request is pending, and the button is down; with no logger to write
        // to, both must be taken back, and the status bar stays empty.
        m_window->m_mainApp->m_serverRequests = 0x0200;
        m_window->CalGet();
        m_window->CalSet();
        m_window->CalClr();
        QVERIFY(!m_window->ui->m_pushButtonCalSet->isChecked());
        QCOMPARE(m_window->m_mainApp->m_serverRequests, 0u);
        QCOMPARE(Message(), QString());
    }

    // A uTote's calibration read back from its block into the settings.
    void uToteCalibrationReadBack_data()
    {
        QTest::addColumn<bool>("erased");
        QTest::newRow("calibrated block") << false;
        QTest::newRow("erased block") << true;
    }
    void uToteCalibrationReadBack()
    {
        QFETCH(bool, erased);
        Bytes image = UToteImage::Memory();
        if (erased) {
            // 128 bytes from 120 up to 248 cover the count, the dates, the id and all four arrays,
            // as in memory that was never programmed.
            image.Fill(120, 128, char(0xFF));
        } else {
            // Count, then day, month and year of the calibration and of its due date, the years
            // less 2000.
            image.U8(120, 3).U8(121, 31).U8(122, 12).U8(123, 29).U8(124, 15).U8(125, 6).U8(126, 30);
            image.U32LE(128, 0x00A1B2C3).U32LE(132, 0xDEADBEEF);
            for (int i = 0; i < 7; ++i) {
                // The literals are chosen for rounding: each lies near a limit at two or three
                // decimals, and its single-precision value decides which way it goes.
                image.U32LE(136 + 4 * i, Bits(0.1f * float(i)));
                image.U32LE(164 + 4 * i, Bits(20.004999f));
                image.U32LE(192 + 4 * i, Bits(-1.005f));
                image.U32LE(220 + 4 * i, Bits(-0.0125f));
            }
            // Replaces entry 1 of the reference and error arrays filled by the loop, to have a
            // second rounding case and a positive error.
            image.U32LE(164 + 4, Bits(21.455f)).U32LE(220 + 4, Bits(0.0125f));
        }
        Plug(QStringLiteral("utote"), QString(), 0, image);
        settingStruct &s = Settings();
        // Leftovers of an earlier, longer calibration: entries from 7 on do not exist in a uTote
        // and have to be read as 0, not left at 99.
        for (int i = 0; i < 32; ++i)
            s.calRef[i] = s.calNewErr[i] = 99;
        // Stands for a request to write once the calibration has arrived. Reading from the
        // logger's own block is finished at once, so it must be gone afterwards.
        m_window->m_mainApp->m_serverRequests = 0x0200;
        m_window->CalGet();
        QCOMPARE(m_window->m_calSourceText, QStringLiteral("Data Logger"));
        QCOMPARE(m_window->m_mainApp->m_serverRequests & 0x0204, 0u);  // nothing asked, nothing to apply
        for (int i = 7; i < 32; ++i)
            QCOMPARE(s.calRef[i], 0.0);
        if (erased) {
            QCOMPARE(s.sensorId, QStringLiteral("FFFFFFFFFFFFFFFF"));
            // The count byte is taken as it stands, 0xFF as 255, and is not held to 7 on reading.
            QCOMPARE(s.calNbPoint, 255);
            // Day, month and year of 0xFF make no date, and the settings then hold an invalid one,
            // not a substitute.
            QVERIFY(!s.calDate.isValid());
            for (int i = 0; i < 7; ++i) {
                // Erased floats are no numbers: they read as 0.
                QCOMPARE(s.calCoeff[i], 0.0);
                QCOMPARE(s.calRef[i], 0.0);
                QCOMPARE(s.calNewErr[i], 0.0);
            }
            return;
        }
        QCOMPARE(s.sensorId, QStringLiteral("00A1B2C3DEADBEEF"));
        QCOMPARE(m_window->ui->m_lineEditCalId->text(), s.sensorId);
        QCOMPARE(Message(), QStringLiteral("Get Calibration file from the server: 00A1B2C3DEADBEEF.ini"));
        QCOMPARE(s.calDate, QDate(2029, 12, 31));
        QCOMPARE(s.calDue, QDate(2030, 6, 15));
        QCOMPARE(m_window->ui->m_dateEditCalDate->date(), QDate(2029, 12, 31));
        QCOMPARE(s.calNbPoint, 3);
        QCOMPARE(s.calRef[0], 20.0);      // 20.004999 to two decimals
        QCOMPARE(s.calRef[1], 21.45);     // stored as 21.4549999
        QCOMPARE(s.calLogg[0], -1.0);     // stored as -1.00499999
        QCOMPARE(s.calNewErr[0], -0.013); // -0.0125 to three decimals, away from zero
        QCOMPARE(s.calNewErr[1], 0.013);
        // The expected value repeats the single-precision product stored in the image; as a double
        // it is slightly more than 0.3, so comparing with 0.3 would fail.
        QCOMPARE(s.calCoeff[3], double(0.1f * 3.0f));  // coefficients widened, not rounded
    }

    // The file asked for a q4-family logger, and the identifiers that are not asked.
    void calGetRequestsTheFile_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<quint16>("sensorKind");  // q4LcdMu word at 68
        QTest::addColumn<quint32>("probeId");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("requested");
        QTest::newRow("q4Lcd by serial") << "q4lcd" << quint16(0) << 0u << "" << "AB123456" << true;
        QTest::newRow("q4Mu by serial") << "q4mu" << quint16(0) << 0u << "" << "4M123456" << true;
        // The probe has an id here too, but the sensor word 0x0004 leaves the serial number in
        // charge. The next row adds bit 0x0040, and the file is named after the probe, in eight
        // digits with leading zeros.
        QTest::newRow("q4LcdMu by serial") << "q4lcdmu" << quint16(0x0004) << 0xA1B2C3u << "" << "XJ9A1234" << true;
        QTest::newRow("q4LcdMu probe 00A1B2C3") << "q4lcdmu" << quint16(0x0044) << 0xA1B2C3u << "" << "00A1B2C3"
                                                << true;
        // Characters that do not belong in a file name keep the request from being made; the id is
        // still shown in the field.
        QTest::newRow("hostile serial") << "q4lcd" << quint16(0) << 0u << "../../x?" << "../../x?" << false;
        QTest::newRow("serial of 17 characters") << "q4lcd" << quint16(0) << 0u << "ABCDEFGHIJ1234567"
                                                 << "ABCDEFGHIJ1234567" << false;
    }
    void calGetRequestsTheFile()
    {
        QFETCH(QString, family);
        QFETCH(quint16, sensorKind);
        QFETCH(quint32, probeId);
        QFETCH(QString, serial);
        QFETCH(QString, id);
        QFETCH(bool, requested);
        QByteArray image;
        // Only the q4LcdMu has these two fields; the other families get an empty image and so
        // their builder's header.
        if (family == "q4lcdmu")
            image = Q4LcdMuImage::Header().U16LE(68, sensorKind).U32LE(192, probeId);
        Plug(family, family == "q4mu" ? QStringLiteral("q4Mu") : QString(), 0, image);
        // Changes the logger record only; the header keeps the builder's serial number.
        if (!serial.isEmpty())
            Current()->serialNumber = serial;
        // A known old value shows which families replace the sensor id and which leave it for the
        // file to supply.
        Settings().sensorId = QStringLiteral("OLD");
        m_window->m_mainApp->m_serverRequests = 0x0200;
        m_window->CalGet();
        // The field shows the id in all rows, so the user sees what was not asked for.
        QCOMPARE(m_window->ui->m_lineEditCalId->text(), id);
        QCOMPARE(bool(m_window->m_mainApp->m_serverRequests & 0x0004), requested);
        // The write-on-arrival request waits only for a file that was asked for.
        QCOMPARE(bool(m_window->m_mainApp->m_serverRequests & 0x0200), requested);
        if (requested)
            QCOMPARE(Message(), QStringLiteral("Get Calibration file from the server: ") + id + ".ini");
        else
            QVERIFY(Message().startsWith(QStringLiteral("Calibration file not asked for: ")));
        // Only the q4LcdMu names the calibration's sensor: its serial number.
        QCOMPARE(Settings().sensorId, family == "q4lcdmu" ? QStringLiteral("XJ9A1234") : QStringLiteral("OLD"));
        m_window->m_mainApp->m_serverRequests = 0;  // the reply is not waited for
    }

    // The sequence writes only into the logger it began for.
    // The sequence writes only into the logger it began for, and ends in a
    // configuration only for a user who may configure and knows the logger's
    // password.
    void sequenceStaysWithItsLogger_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("same logger: written") << QString();
        QTest::newRow("another logger became current: nothing written") << "switched";
        QTest::newRow("no user with the Configure right: nothing written") << "right";
        QTest::newRow("logger's password not given: nothing written") << "password";
        QTest::newRow("calibration refused: not configured") << "refused";
    }
    void sequenceStaysWithItsLogger()
    {
        QFETCH(QString, obstacle);
        Bytes image = UToteImage::Memory();
        // Three points and the date 1.2.2025, both unlike what FillCalibration puts into the
        // settings and the tab.
        image.U8(120, 3).U8(121, 1).U8(122, 2).U8(123, 25);
        Plug(QStringLiteral("utote"), QString(), 0, image);
        // Plug makes its logger the current one, so the index is noted before the second logger
        // takes over.
        const int first = m_window->m_mainApp->m_currentLogger;
        Plug(QStringLiteral("q4lcd"), QString());
        const int second = m_window->m_mainApp->m_currentLogger;
        const QByteArray secondHeader = Driver()->Vexlo;
        // The user picks the first logger: the window shows it.
        m_window->m_mainApp->m_currentLogger = first;
        m_window->UpdateControls();
        const QByteArray firstHeader = Driver()->Vexlo;
        // Starts the settings with no points, so that the 3 found after the first tick must come
        // from the logger.
        FillCalibration(0);
        // The click only starts the sequence; each call of Timer() then takes one step. The first
        // fetches and leaves the state at 20, the second writes, configures and returns to 0.
        m_window->on_m_pushButtonCalGetSetConf_clicked();
        m_window->Timer();  // fetch: the uTote's calibration is read back at once
        QCOMPARE(m_window->m_calSequenceState, 20);
        QCOMPARE(Settings().calNbPoint, 3);
        // All the obstacles are put in place here, between the fetch and the write, since the
        // second step has to check again what held at the start.
        if (obstacle == QLatin1String("switched"))
            m_window->m_mainApp->m_currentLogger = second;
        CUserAdmin *admin = m_window->m_mainApp->m_userAdmin;
        if (obstacle == QLatin1String("right")) {
            // Administration on and nobody logged in.
            QVERIFY(admin);
            admin->m_enabled = true;
            admin->m_loggedUser = -1;
        }
        if (obstacle == QLatin1String("password")) {
            m_window->m_mainApp->m_loggers[first].password = QStringLiteral("secret");
            m_window->ui->m_lineEditConfPassword->clear();
        }
        if (obstacle == QLatin1String("refused"))
            Settings().calValidStatus = 0x10;  // the bench's check failed
        // Unchecked beforehand, so that a checked button at the end means the sequence itself
        // marked the calibration as set.
        m_window->ui->m_pushButtonCalSet->setChecked(false);
        TestKit::Prompts().Clear();
        m_window->Timer();
        // Switched back before the comparisons, because a failing QCOMPARE leaves the function at
        // once and the line would not run.
        if (admin)
            admin->m_enabled = false;
        // The sequence ends whatever the obstacle, so a later tick does not try the write again.
        QCOMPARE(m_window->m_calSequenceState, 0);
        if (obstacle == QLatin1String("refused")) {
            // Neither marked as set nor configured: the refusal is what the user sees.
            QCOMPARE(Message(), QStringLiteral("Calibration write refused: integrity check failed"));
            const QStringList boxes = TestKit::Prompts().Texts();
            QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('/'))));
            QCOMPARE(Driver()->Vexlo, firstHeader);
            QVERIFY(!m_window->ui->m_pushButtonCalSet->isChecked());
            return;
        }
        if (obstacle == QLatin1String("switched")) {
            QVERIFY(!m_window->ui->m_pushButtonCalSet->isChecked());
            // The second logger is current here, so Driver() is its driver: the calibration
            // fetched from the first must not land in it.
            QCOMPARE(Driver()->Vexlo, secondHeader);
            QVERIFY(Message().startsWith(QStringLiteral("Calibration not written")));
        } else if (!obstacle.isEmpty()) {
            QVERIFY(!m_window->ui->m_pushButtonCalSet->isChecked());
            QCOMPARE(Driver()->Vexlo, firstHeader);
            if (obstacle == QLatin1String("right"))
                QCOMPARE(Message(), WindowRules::RefusedText());  // the refusal, in the status bar
            else
                QCOMPARE(Message(), QStringLiteral("The logger's password has not been given."));
        } else {
            QVERIFY(m_window->ui->m_pushButtonCalSet->isChecked());
            // A configuration that took the tab's original date would give year 29; 25 is the year
            // the first tick read from the logger.
            QCOMPARE(HeaderFields::U8(Driver()->Vexlo, 120), quint8(3));
            QCOMPARE(HeaderFields::U8(Driver()->Vexlo, 123), quint8(25));  // the date read back went in
        }
    }
};

// The class with Q_OBJECT is defined in this source file, so the code moc generates for it has to
// be included after the class; without it the program would not link.
VEXLO_TEST_MAIN(TestCalibration)
#include "tst_calibration.moc"
