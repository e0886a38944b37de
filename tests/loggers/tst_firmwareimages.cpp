// Firmware images of the four families: HEX files that Python writes, converted
// by the drivers and compared with objcopy's reading of the same records; the
// record rules of each converter; version reading; the checks an image must
// pass before it is sent.
#include "kit/testmain.h"

#include "firmwarefixture.h"
#include "kit/failat.h"
#include "kit/filesizelimit.h"
#include "loggers/common/firmwareimages.h"
#include "kit/readonlypath.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>

using namespace FirmwareFixture;

// Checks firmware conversion, version reading and the fault test with real files in a temporary
// folder. Qt Test fills each table first and then runs its test once per row, so a row is one
// image or one HEX text with the outcome expected of it. The path is mostly the same: the fixture
// makes a HEX file or an image, a family's driver converts or reads it by generation, and the
// resulting ".vxf", the version record and the error text are compared. One test object serves the
// whole run, so files in the shared folder outlive a row, and tests that reuse a name first remove
// or overwrite it.
class TestFirmwareImages : public QObject
{
    Q_OBJECT

private:
    // Must stay declared before m_images, because members are constructed in declaration order and
    // m_images takes this folder's path. They are destroyed in reverse order, so the folder
    // outlasts the object that was given its path.
    QTemporaryDir m_dir;
    GeneratedImages m_images{m_dir.path()};

private slots:
    // Each kind: the image converted from the maker's HEX file is byte for byte
    // what objcopy reads from it (the PIC32 file through its plain twin), with
    // the size, version block and check sums at the offsets of the kind.
    void crossRead_data()
    {
        // Sizes and offsets are written out as literals rather than taken from the code under
        // test, so a wrong constant there cannot confirm itself. In every row but the PIC32 one
        // the check sum lies close to the end of the image: 0xFC00 - 2 = 0xFBFE for the standard
        // layout, 0x55000 - 4 = 0x54FFC for PIC24.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("generation");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("majorAt");
        QTest::addColumn<int>("minorAt");
        QTest::addColumn<int>("revisionAt");
        QTest::addColumn<int>("checksumAt");
        QTest::newRow("q4Lcd standard") << "q4lcd" << int(LoggerType::q4Lcd) << 4 << 0xFC00 << 0xFBFB << 0xFBFC
                                        << 0xFBFD << 0xFBFE;
        // The version bytes are not adjacent in this layout: major is at 0x54FF1, while minor and
        // revision are at 0x54FF4 and 0x54FF5. The byte at 0x54FF3 between them is the last of a
        // group of four, which the PIC24 layout leaves unused.
        QTest::newRow("q4Lcd PIC24") << "q4lcd-pic24" << int(LoggerType::q4Lcd) << 5 << 0x55000 << 0x54FF1
                                     << 0x54FF4 << 0x54FF5 << 0x54FFC;
        QTest::newRow("uTote") << "utote" << int(LoggerType::uTote) << 0 << 0x2A800 << 0x2A7F5 << 0x2A7F8 << 0x2A7F9
                               << 0x2A7FC;
        QTest::newRow("q4LcdMu older") << "q4lcdmu" << int(LoggerType::q4LcdMu) << 1 << 0x1F800 << 0x1F7FB
                                       << 0x1F7FC << 0x1F7FD << 0x1F7FE;
        QTest::newRow("q4LcdMu PIC24") << "q4lcdmu-pic24" << int(LoggerType::q4LcdMu) << 2 << 0x55000 << 0x54FF1
                                       << 0x54FF4 << 0x54FF5 << 0x54FFC;
        QTest::newRow("q4Mu older") << "q4mu" << int(LoggerType::q4Mu) << 4 << 0xFC00 << 0xFBFB << 0xFBFC << 0xFBFD
                                    << 0xFBFE;
        // The version record's checksum field is not the image check sum here.
        QTest::newRow("q4Mu PIC32") << "q4mu-pic32" << int(LoggerType::q4Mu) << 5 << 0x20800 << 0x1FFF9 << 0x1FFFA
                                    << 0x1FFFB << 0x1FFFC;
    }
    void crossRead()
    {
        QFETCH(QString, kind);
        QFETCH(int, family);
        QFETCH(int, generation);
        QFETCH(int, size);
        QFETCH(int, majorAt);
        QFETCH(int, minorAt);
        QFETCH(int, revisionAt);
        QFETCH(int, checksumAt);
        // The version is set to 7, 4 and B so that the three fields hold three different values
        // and a swapped offset shows up. The gap option leaves some addresses out of the records,
        // which lets the test see what a converter puts where the file says nothing. The file name
        // follows the family of the kind, since the fault check at the end also looks at names.
        const generatedImage made = Generate(m_dir.path(), kind, MakerName(FamilyOfKind(kind), kind),
                                             {QStringLiteral("--major=7"), QStringLiteral("--minor=4"),
                                              QStringLiteral("--revision=B"), QStringLiteral("--gap")});
        QCOMPARE(made.image.size(), size);
        const auto driver = DriverOf(family);
        QVERIFY2(driver->ConvertFirmwareHex(made.hexPath, quint8(generation)), qPrintable(driver->ErrorText()));
        // The driver writes its image beside the HEX file under the same stem, so the four
        // characters ".hex" are exchanged for ".vxf". The same derivation is used throughout the
        // tests below and holds only for a path with a four-character ending.
        const QString vxf = made.hexPath.left(made.hexPath.size() - 4) + QStringLiteral(".vxf");
        const QByteArray image = ReadFile(vxf);
        QCOMPARE(image.size(), size);
        // The position of the first differing byte is compared instead of the arrays themselves,
        // so a failure names the offset. The value -1 stands for no difference.
        QCOMPARE(FirstDifference(image, made.image), -1);
        // An address no record covers must read 0xFF, the erased state of flash memory, and not 0
        // or a leftover of an earlier conversion.
        QCOMPARE(image.at(0x180), char(0xFF));  // inside the records left out

        firmwareStruct version;
        QVERIFY(driver->ExtractFirmwareVersionFromUpgradeFile(vxf, &version, quint8(generation)));
        QCOMPARE(version.code, 0x31);
        QCOMPARE(version.major, 7);
        QCOMPARE(version.minor, 4);
        QCOMPARE(version.revision, 'B');
        // The raw bytes are checked as well as the record. The record alone would also pass if
        // reader and table were both wrong about where the fields lie in the same way as the
        // generator's version options.
        QCOMPARE(quint8(image.at(majorAt)), quint8(7));
        QCOMPARE(quint8(image.at(minorAt)), quint8(4));
        QCOMPARE(image.at(revisionAt), 'B');
        // The check sum is stored high byte first. Bytes 0x12 and 0x34 at checksumAt and
        // checksumAt + 1 give 0x12 << 8 | 0x34 = 0x1234; the shift binds tighter than the bitwise
        // or, so no brackets are needed. The casts to quint8 matter because a plain char of 0x80
        // or more can be negative and would fill the upper bits.
        QCOMPARE(version.checksum, quint8(image.at(checksumAt)) << 8 | quint8(image.at(checksumAt + 1)));
        QCOMPARE(driver->FirmwareImageFault(vxf, quint8(generation)), QString());
    }

    // The step table's converter choice: the image size tells which one ran.
    void converterByGeneration_data()
    {
        // The two rows of a family sit on either side of its change of converter: 4 and 5 for
        // q4Lcd and q4Mu, 1 and 2 for q4LcdMu. The uTote rows 0 and 9 give the same size, since
        // that family has one converter whatever the generation. Size 0 marks a refusal.
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("generation");
        QTest::addColumn<int>("size");
        QTest::newRow("q4Lcd 4: standard") << int(LoggerType::q4Lcd) << 4 << 0xFC00;
        QTest::newRow("q4Lcd 5: PIC24") << int(LoggerType::q4Lcd) << 5 << 0x55000;
        QTest::newRow("q4LcdMu 1: older") << int(LoggerType::q4LcdMu) << 1 << 0x1F800;
        QTest::newRow("q4LcdMu 2: PIC24") << int(LoggerType::q4LcdMu) << 2 << 0x55000;
        QTest::newRow("q4Mu 4: older") << int(LoggerType::q4Mu) << 4 << 0xFC00;
        QTest::newRow("q4Mu 5: PIC32") << int(LoggerType::q4Mu) << 5 << 0x20800;
        QTest::newRow("uTote 0") << int(LoggerType::uTote) << 0 << 0x2A800;
        QTest::newRow("uTote 9") << int(LoggerType::uTote) << 9 << 0x2A800;
        QTest::newRow("Q5 takes none") << int(LoggerType::Q5) << 5 << 0;
    }
    void converterByGeneration()
    {
        QFETCH(int, family);
        QFETCH(int, generation);
        QFETCH(int, size);
        // The maker's file of the image that generation takes (a Q5 is handed
        // a q4Mu's).
        const QString kind = size > 0 ? KindOf(family, generation) : QStringLiteral("q4mu-pic32");
        // The HEX file is named for the family of the logger, not for the kind of image. For the
        // Q5 row this means that the refusal is tested with a well-formed file of another family's
        // image.
        const QString hex = GenerateOnce(m_dir.path(), kind, MakerName(family, QStringLiteral("generation"))).hexPath;
        const QString vxf = hex.chopped(4) + QStringLiteral(".vxf");
        // An image that an earlier row left beside the same HEX file would satisfy the size check
        // even if this conversion wrote nothing. For the row that expects a refusal it would do
        // the opposite and fail the test, because that row needs the file to be absent and so read
        // as 0 bytes.
        QFile::remove(vxf);
        const auto driver = DriverOf(family);
        QCOMPARE(driver->ConvertFirmwareHex(hex, quint8(generation)), size > 0);
        QCOMPARE(ReadFile(vxf).size(), size);
    }

    // The converters the firmware steps name, and the buffer they leave behind.
    void namedConverters()
    {
        // Runs one converter through a pointer to member and returns the size of the image it
        // wrote, or -1. The parameter is deduced as a reference, so std::decay_t strips that to
        // get the class type the member pointer needs. One lambda then serves four driver classes
        // that are called by their concrete type.
        const auto sizeAfter = [&](auto &driver, bool (std::decay_t<decltype(driver)>::*convert)(const QString &),
                                   const QString &kind) {
            const QString hex =
                GenerateOnce(m_dir.path(), kind, MakerName(int(driver.FamilyCode()), QStringLiteral("named"))).hexPath;
            const QString vxf = hex.chopped(4) + QStringLiteral(".vxf");
            QFile::remove(vxf);
            const bool ok = (driver.*convert)(hex);
            // Parsed as (ok && file equals buffer) ? size : -1, since && binds tighter than the
            // conditional. Only the front of m_firmwareBuffer is compared, as the buffer may be
            // longer than the image. An empty file would match an empty front and give 0, which
            // still fails against the sizes expected below.
            return ok && ReadFile(vxf) == driver.m_firmwareBuffer.left(ReadFile(vxf).size()) ? ReadFile(vxf).size()
                                                                                             : -1;
        };
        // One driver runs both of its converters in turn, the smaller image first. The second
        // result, 0x55000 bytes after 0xFC00, is right only if the buffer is filled anew and
        // nothing of the first conversion decides its length or content.
        Cq4Lcd q4Lcd(nullptr);
        QCOMPARE(sizeAfter(q4Lcd, &Cq4Lcd::Hex2Bin, QStringLiteral("q4lcd")), 0xFC00);
        QCOMPARE(sizeAfter(q4Lcd, &Cq4Lcd::Hex2BinPIC24, QStringLiteral("q4lcd-pic24")), 0x55000);
        Cq4LcdMu q4LcdMu(nullptr);
        QCOMPARE(sizeAfter(q4LcdMu, &Cq4LcdMu::Hex2Bin, QStringLiteral("q4lcdmu")), 0x1F800);
        QCOMPARE(sizeAfter(q4LcdMu, &Cq4LcdMu::Hex2BinPIC24, QStringLiteral("q4lcdmu-pic24")), 0x55000);
        Cq4Mu q4Mu(nullptr);
        QCOMPARE(sizeAfter(q4Mu, &Cq4Mu::Hex2Bin, QStringLiteral("q4mu")), 0xFC00);
        QCOMPARE(sizeAfter(q4Mu, &Cq4Mu::Hex2BinPIC32, QStringLiteral("q4mu-pic32")), 0x20800);
        CuTote uTote(nullptr);
        QCOMPARE(sizeAfter(uTote, &CuTote::Hex2Bin, QStringLiteral("utote")), 0x2A800);
    }

    void records_data()
    {
        // Each row is a short HEX text and one place to look at in the result. Linear gives a type
        // 04 record with the upper 16 address bits; Record takes address, type and data. A nonzero
        // last argument to either makes the record's check wrong, so a row with one that still
        // expects success shows that the check is not tested there.
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("generation");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("at");           // where the image is looked at
        QTest::addColumn<QByteArray>("bytes");  // what it holds there
        const int lcd = LoggerType::q4Lcd;
        const int mu = LoggerType::q4Mu;
        const int lcdMu = LoggerType::q4LcdMu;
        const int tote = LoggerType::uTote;
        const QByteArray ff4(4, char(0xFF));

        // The offset is (0x1D01 - 0x1D00) * 0x10000 + 0xFFF8 = 0x1FFF8. By the offsets of the
        // PIC32 row in crossRead_data, these bytes hold major 5 at 0x1FFF9, minor 7, revision 0x41
        // ('A') and the checksum field 0x1122 at 0x1FFFC.
        QTest::newRow("PIC32: 0x1D01:FFF8 lands at 0x1FFF8, the version block")
            << mu << 5 << QStringList{Linear(0x1D01), Record(0xFFF8, 0, "\x01\x05\x07\x41\x11\x22")} << true
            << 0x1FFF8 << QByteArray("\x01\x05\x07\x41\x11\x22");
        // Sixteen bytes from 0x1FFF8 would run to 0x20007. The first eight fill the region up to
        // 0x1FFFF; the other eight must not spill into the second region, which begins at 0x20000
        // in the image but is not the continuation of this record. Hence the look at 0x20000,
        // where all eight bytes must still be erased.
        QTest::newRow("PIC32: bytes beyond 0x1FFFF are dropped")
            << mu << 5 << QStringList{Linear(0x1D01), Record(0xFFF8, 0, QByteArray(16, 'a'))} << true << 0x20000
            << QByteArray(8, char(0xFF));
        QTest::newRow("PIC32: 0x1D00 is image offset 0")
            << mu << 5 << QStringList{Linear(0x1D00), Record(0x10, 0, "AB")} << true << 0x10 << QByteArray("AB");
        QTest::newRow("PIC32: 0x1FC0:0000 is image offset 0x20000")
            << mu << 5 << QStringList{Linear(0x1FC0), Record(0, 0, "ABCD")} << true << 0x20000 << QByteArray("ABCD");
        // Two address ranges lead to the second region: 0x1FC0:0000 in the row above and
        // 0x1D02:0000 here, both image offset 0x20000. The record at 0x10 therefore lands at
        // 0x20010.
        QTest::newRow("PIC32: 0x1D02 maps to the second region")
            << mu << 5 << QStringList{Linear(0x1D02), Record(0x10, 0, "WXYZ")} << true << 0x20010
            << QByteArray("WXYZ");
        // 0x20000 + 0x0800 = 0x20800 is the image size, so this is the first address past the end.
        // The wrong check on that record must not fail the file, and the next record, at 0x207F0
        // inside the last 16 bytes, must still be taken.
        QTest::newRow("PIC32: 0x1FC0:0800 is ignored, its check untested")
            << mu << 5 << QStringList{Linear(0x1FC0), Record(0x0800, 0, "QQQQ", 1), Record(0x07F0, 0, "RRRR")} << true
            << 0x207F0 << QByteArray("RRRR");
        QTest::newRow("PIC32: above 0x1FC0 lies outside the image")
            << mu << 5 << QStringList{Linear(0x1FC1), Record(0, 0, "SSSS", 1)} << true << 0 << ff4;
        QTest::newRow("PIC32: type 04 taken unchecked")
            << mu << 5 << QStringList{Linear(0x1D01, 3), Record(0, 0, "TTTT")} << true << 0x10000
            << QByteArray("TTTT");
        QTest::newRow("q4LcdMu older: type 04 with a wrong check still converts")
            << lcdMu << 1 << QStringList{Linear(1, 1), Record(0x10, 0, "UUUU")} << true << 0x10010
            << QByteArray("UUUU");
        // An upper address of 2 means 0x20000, past the image size of 0x1F800. The range is
        // decided before the check, so the record is passed over and the image stays erased.
        QTest::newRow("q4LcdMu older: data beyond the image skipped unchecked")
            << lcdMu << 1 << QStringList{Linear(2), Record(0, 0, "VVVV", 1)} << true << 0 << ff4;
        // The end record is supplied because this reader requires one; without it the file would
        // be refused for that reason and the row would prove nothing about the type 04 check. The
        // row for the q4Lcd PIC24 reader is built the same way.
        QTest::newRow("q4LcdMu PIC24: type 04 with a wrong check refused")
            << lcdMu << 2 << QStringList{Linear(1, 1), Record(0, 0, "A"), kEnd} << false << 0 << QByteArray();
        QTest::newRow("q4Lcd PIC24: type 04 with a wrong check refused")
            << lcd << 5 << QStringList{Linear(1, 1), Record(0, 0, "A"), kEnd} << false << 0 << QByteArray();
        QTest::newRow("q4Lcd PIC24: type 04 sets the base")
            << lcd << 5 << QStringList{Linear(5), Record(0, 0, "XX"), kEnd} << true << 0x50000 << QByteArray("XX");
        // The data is given with an explicit length because it starts with a zero byte, at which a
        // plain string literal would end. Were the record obeyed, the base would become 0x10000
        // and "WW" would land at 0x10020 instead of 0x20.
        QTest::newRow("q4Lcd PIC24: type 04 with an address field not 0 ignored")
            << lcd << 5 << QStringList{Record(0x10, 4, QByteArray("\x00\x01", 2)), Record(0x20, 0, "WW"), kEnd}
            << true << 0x20 << QByteArray("WW");
        // The record starts at 0x54FF0 and its 32 bytes would reach 0x5500F, so half of them fit
        // below 0x55000. The four bytes looked at show that the part that fits is kept, and the
        // size comparison in records() shows that the image did not grow.
        QTest::newRow("q4Lcd PIC24: data beyond 0x54FFF dropped")
            << lcd << 5 << QStringList{Linear(5), Record(0x4FF0, 0, QByteArray(32, 'c')), kEnd} << true << 0x54FF0
            << QByteArray(4, 'c');
        // The same text in lower case is accepted for the q4Lcd standard image further down. The
        // readers differ here, so making them share one end test would change which files are
        // taken.
        QTest::newRow("q4Lcd PIC24: lower-case end record refused")
            << lcd << 5 << QStringList{Record(0, 0, "A"), QStringLiteral(":00000001ff")} << false << 0 << QByteArray();
        QTest::newRow("uTote: lower-case end record refused")
            << tote << 0 << QStringList{Record(0, 0, "A"), QStringLiteral(":00000001ff")} << false << 0
            << QByteArray();
        QTest::newRow("q4Lcd standard: lower-case end record accepted")
            << lcd << 4 << QStringList{Record(0, 0, "A"), QStringLiteral(":00000001ff")} << true << 0
            << QByteArray("A");
        QTest::newRow("q4Lcd PIC24: end record required")
            << lcd << 5 << QStringList{Record(0, 0, "A")} << false << 0 << QByteArray();
        QTest::newRow("q4LcdMu PIC24: end record required")
            << lcdMu << 2 << QStringList{Record(0, 0, "A")} << false << 0 << QByteArray();
        QTest::newRow("uTote: end record required") << tote << 0 << QStringList{Record(0, 0, "A")} << false << 0
                                                    << QByteArray();
        QTest::newRow("uTote: end record not last refused")
            << tote << 0 << QStringList{kEnd, Record(0, 0, "A")} << false << 0 << QByteArray();
        // The rule that the end record comes last concerns records only. records() joins the lines
        // with line breaks, so the two empty strings become blank lines after the end record, and
        // these are allowed.
        QTest::newRow("uTote: blank lines after the end record")
            << tote << 0 << QStringList{Record(0, 0, "A"), kEnd, QString(), QString()} << true << 0
            << QByteArray("A");
        QTest::newRow("q4LcdMu older: no end record needed")
            << lcdMu << 1 << QStringList{Record(0, 0, "A")} << true << 0 << QByteArray("A");
        QTest::newRow("q4Mu older: no end record needed") << mu << 4 << QStringList{Record(0, 0, "A")} << true << 0
                                                          << QByteArray("A");
        QTest::newRow("q4Mu PIC32: no end record needed") << mu << 5 << QStringList{Record(0, 0, "A")} << true << 0
                                                          << QByteArray("A");
        // 0xFC00 is the first address past the standard image. The record has a wrong check, yet
        // the file converts, so the address is judged before the check, as in the q4LcdMu older
        // reader.
        QTest::newRow("q4Lcd standard: record above 0xFBFF ignored unchecked")
            << lcd << 4 << QStringList{Record(0xFC00, 0, "ZZ", 1), Record(0, 0, "A")} << true << 0 << QByteArray("A");
        // The bytes count up from 0, so a block written with a shift or in the wrong order cannot
        // compare equal.
        QByteArray thirtyTwo;
        for (int i = 0; i < 32; ++i)
            thirtyTwo.append(char(i));
        // From 0xFBF0 there are 0xFC00 - 0xFBF0 = 16 bytes left in the image. Only the first 14
        // are compared, because the last two, at 0xFBFE and 0xFBFF, are the place of the image's
        // check sum and need not keep the record's data.
        QTest::newRow("q4Lcd standard: 32 bytes at 0xFBF0 write their first 16")
            << lcd << 4 << QStringList{Record(0xFBF0, 0, thirtyTwo)} << true << 0xFBF0 << thirtyTwo.left(14);
        QTest::newRow("q4Lcd standard: type 04 ignored")
            << lcd << 4 << QStringList{Linear(1), Record(0x10, 0, "B")} << true << 0x10 << QByteArray("B");
        // The type 04 record also has a wrong check here, so it is neither obeyed nor tested. If
        // it were obeyed, "B" would belong at 0x10010, outside this 0xFC00-byte image.
        QTest::newRow("q4Mu older: type 04 ignored")
            << mu << 4 << QStringList{Linear(1, 5), Record(0x10, 0, "B")} << true << 0x10 << QByteArray("B");
        QTest::newRow("uTote: a data record with a wrong check refused")
            << tote << 0 << QStringList{Record(0, 0, "A", 1), kEnd} << false << 0 << QByteArray();
        QTest::newRow("q4Mu older: a data record with a wrong check refused")
            << mu << 4 << QStringList{Record(0x10, 0, "A", 1)} << false << 0 << QByteArray();
        QTest::newRow("lower-case digits read")
            << lcd << 4 << QStringList{Record(0, 0, "\xAB\xCD").toLower()} << true << 0 << QByteArray("\xAB\xCD");
        QTest::newRow("a line that is no record refused")
            << lcd << 4 << QStringList{Record(0, 0, "A"), QStringLiteral("hello")} << false << 0 << QByteArray();
        // Index 0 is the colon and the next two characters are the byte count. The line then
        // claims three data bytes while it carries two.
        QTest::newRow("a byte count not matching the line refused")
            << lcd << 4 << QStringList{Record(0, 0, "AB").replace(1, 2, QStringLiteral("03"))} << false << 0
            << QByteArray();
        // A record holds at most 255 data bytes, which makes 1 + 2 * (1 + 2 + 1 + 255 + 1) = 521
        // characters with the colon, count, address, type and check. This line has 2001.
        QTest::newRow("a line longer than any record refused")
            << lcd << 4 << QStringList{QLatin1Char(':') + QString(2000, QLatin1Char('0'))} << false << 0
            << QByteArray();
        // A check sum is stored only when data was read. With the end record alone, the place at
        // 0x54FFC keeps its erased 0xFF bytes, so an empty file does not turn into an image with a
        // matching sum.
        QTest::newRow("PIC24 file of the end record only: erased, no check sum stored")
            << lcd << 5 << QStringList{kEnd} << true << 0x54FFC << QByteArray("\xFF\xFF");
        QTest::newRow("q4Lcd standard without data: erased, no check sum stored")
            << lcd << 4 << QStringList{kEnd} << true << 0xFBFE << QByteArray("\xFF\xFF");
    }
    void records()
    {
        QFETCH(int, family);
        QFETCH(int, generation);
        QFETCH(QStringList, lines);
        QFETCH(bool, ok);
        QFETCH(int, at);
        QFETCH(QByteArray, bytes);
        // The record rules of the kind's reader; what makes a file firmware
        // is the converter's (gate below).
        const FirmwareImages::imageKind *kind = FirmwareImages::KindFor(quint16(family), generation);
        QVERIFY(kind);
        QByteArray image;
        QString error;
        // Lines end in a carriage return and a line feed, the last one too, so every row also goes
        // through the handling of such line ends. Toggling to bare line feeds would leave that
        // untested.
        const QByteArray text = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
        // The reader is called directly and not through the driver. A row can then consist of a
        // single record, which a driver's conversion would refuse as not being firmware, and no
        // file is written.
        QCOMPARE(IntelHex::Read(text, kind->hex, &image, &error), ok);
        if (!ok) {
            // A refusal must come with a reason. The image is not looked at after one, so nothing
            // is promised about its content when Read returns false.
            QVERIFY(!error.isEmpty());
            return;
        }
        QCOMPARE(image.size(), kind->size);
        // Compared as spaced hex text so that a failure prints readable bytes.
        QCOMPARE(image.mid(at, bytes.size()).toHex(' '), bytes.toHex(' '));
    }

    // A file becomes an image for a logger only when it holds firmware for
    // the logger's kind: records that reach the start of its code, its
    // version block and its check sums, a version a logger can carry, its own
    // check sums matching, and a name that does not leave its family unsaid
    // where another family's images share the layout. Anything else is
    // refused with the reason; a refused HEX file writes no image.
    void gate_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("generation");
        QTest::addColumn<QString>("file");  // FirmwareFixture::PickedFiles
        // The rows are the product of the loggers and the files that can be picked for each, both
        // taken from the fixture. A new file there is tested for its loggers without a change
        // here, but ExpectedFault must know its outcome.
        for (const auto &[family, generation] : GateLoggers())
            for (const QString &file : PickedFiles(family, generation))
                QTest::addRow("%s logger: %s", qPrintable(KindOf(family, generation)), qPrintable(file))
                    << family << generation << file;
    }
    void gate()
    {
        QFETCH(int, family);
        QFETCH(int, generation);
        QFETCH(QString, file);
        // Three forms of answer: empty means the file must be accepted, "*" means it must be
        // refused with whatever reason, and other text must occur in the reason given.
        const QString fault = ExpectedFault(family, generation, file);
        // A new folder for each row, because below the mere existence of a ".vxf" is taken as the
        // sign that this row's HEX file was converted.
        QTemporaryDir dir;
        const QString path = PickedFile(dir.path(), family, generation, file);
        QVERIFY(QFileInfo::exists(path));
        const QString vxf = path.chopped(4) + QStringLiteral(".vxf");

        // As the dialog reads it: the version, then the image against the
        // kind of its own major number (of the logger's, for none).
        const auto driver = DriverOf(family);
        firmwareStruct read;
        QString why;
        // For a HEX file this call also converts it, and the image it writes is what the fault
        // check then reads. The order therefore cannot be turned round: before this call there is
        // no ".vxf" to check.
        if (!driver->ExtractFirmwareVersionFromUpgradeFile(path, &read, quint8(generation))) {
            why = driver->ErrorText();
        } else if (path.endsWith(QLatin1String(".hex")) && !QFileInfo::exists(vxf)) {
            why = QStringLiteral("The firmware version cannot be read from this file.");  // not converted
        } else {
            // The file's own major number picks the kind it is checked against, so a file with
            // major 5 picked for a generation 4 logger is judged as a generation 5 image. 0 and
            // 0xFF are no usable number, the latter being erased flash, and fall back to the
            // logger's generation.
            const bool numbered = read.major != 0 && read.major != 0xFF;
            why = driver->FirmwareImageFault(path.endsWith(QLatin1String(".hex")) ? vxf : path,
                                             quint8(numbered ? read.major : generation));
        }
        if (fault.isEmpty()) {
            QVERIFY2(why.isEmpty(), qPrintable(why));
            QCOMPARE(read.major, OwnMajor(family, generation));
            return;
        }
        QVERIFY(!why.isEmpty());
        if (fault != QLatin1String("*"))
            QVERIFY2(why.contains(fault), qPrintable(why));
        // A HEX file refused by the gate converts to nothing, however it is
        // converted (not one left unread for its size).
        if (path.endsWith(QLatin1String(".hex")) && !fault.startsWith(QLatin1String("cannot be read"))) {
            QVERIFY(!QFileInfo::exists(vxf));
            // Version reading and direct conversion are two ways to an image, and a refusal has to
            // hold on both. The existence check is repeated because this second call could have
            // written the file the first one did not.
            QVERIFY(!driver->ConvertFirmwareHex(path, quint8(generation)));
            QVERIFY(!QFileInfo::exists(vxf));
        }
    }

    // A conversion that fails leaves an older ".vxf" as it was; a path not
    // ending in ".hex" is never overwritten by its own image. Where no older
    // image stands, an image the disk refuses is said with the system's own
    // reason, and nothing is left.
    void failedConversionKeepsTheOlderImage_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("older");  // an older image stands there
        // The rows for a bad record and for a wrong name exist only with an older image. Both are
        // refused without a reason from the system, and the part of the test for no older image
        // requires one.
        QTest::newRow("bad record") << "record" << true;
        QTest::newRow("short write") << "full" << true;
        QTest::newRow("read-only folder") << "readonly" << true;
        QTest::newRow("not a .hex name") << "name" << true;
        QTest::newRow("short write, no older image") << "full" << false;
        QTest::newRow("read-only folder, no older image") << "readonly" << false;
        // "<call> <error>": the disk refuses every such call in the folder.
        for (const char *call : {"write", "sync", "rename"})
            for (const char *error : {"EIO", "ENOSPC", "EROFS"})
                QTest::addRow("%s refused, %s, no older image", call, error)
                    << QStringLiteral("%1 %2").arg(QLatin1String(call), QLatin1String(error)) << false;
    }
    void failedConversionKeepsTheOlderImage()
    {
        QFETCH(QString, how);
        QFETCH(bool, older);
        QTemporaryDir dir;
        // The generator works in a folder of its own. The file counts at the end expect nothing in
        // the first folder but the HEX file and, where there is one, the older image.
        QTemporaryDir made;
        // The ending is compared with its case, so ".HEX" does not count as ".hex". The driver
        // must refuse the name instead of deriving an image path from it.
        const QString hex = dir.filePath(how == QLatin1String("name") ? QStringLiteral("q4Lcd_f.HEX")
                                                                      : QStringLiteral("q4Lcd_f.hex"));
        const QString vxf = dir.filePath(QStringLiteral("q4Lcd_f.vxf"));
        // A whole standard image, but for the bad record.
        const QByteArray hexText = how == QLatin1String("record")
            ? (Record(0, 0, "A", 1) + "\r\n").toLatin1()
            : ReadFile(GenerateOnce(made.path(), QStringLiteral("q4lcd"), QStringLiteral("q4Lcd_f")).hexPath);
        QVERIFY(!hexText.isEmpty());
        QVERIFY(WriteFile(hex, hexText));
        if (older)
            QVERIFY(WriteFile(vxf, "older image"));
        Cq4Lcd driver(nullptr);
        bool converted = true;
        QStringList reasons;  // the system's reasons the refusal may end with
        if (how == QLatin1String("full")) {
            // The standard image has 0xFC00 = 64512 bytes, so a limit of 4096 stops the write part
            // of the way. The HEX file and the older image are written before the limit is set,
            // and the limit object lives only as long as this block.
            const FileSizeLimit limit(4096);
            converted = driver.Hex2Bin(hex);
            reasons << QString::fromLocal8Bit(std::strerror(EFBIG));
        } else if (how == QLatin1String("readonly")) {
            const ReadOnlyPath guard(dir.path());
            // Some processes can write in spite of the folder's permission bits, such as one run
            // by root. The conversion would then succeed and the row would fail without saying
            // anything about the driver.
            if (!guard.Holds())
                QSKIP("The folder cannot be made read-only here.");
            converted = driver.Hex2Bin(hex);
            // The system may report either of these for a folder that refuses writing, so both
            // texts are accepted.
            reasons << QString::fromLocal8Bit(std::strerror(EACCES)) << QString::fromLocal8Bit(std::strerror(EPERM));
        } else if (const QStringList refusal = how.split(QLatin1Char(' ')); refusal.size() == 2) {
            const FailAt::Fault fault(dir.path(), refusal.at(0), QStringLiteral("every"), refusal.at(1));
            QVERIFY(fault.Armed());
            converted = driver.Hex2Bin(hex);
            // Shows that the refused call was really reached. Without this, a conversion that
            // failed earlier for some other reason would pass as a handled disk error.
            QVERIFY(fault.Failed() > 0);
            // EROFS is what is left after the other two names, so a further error name in the
            // table needs its own branch here, or the wrong system text is expected.
            const int code = refusal.at(1) == QLatin1String("EIO") ? EIO
                             : refusal.at(1) == QLatin1String("ENOSPC") ? ENOSPC
                                                                        : EROFS;
            reasons << QString::fromLocal8Bit(std::strerror(code));
        } else {
            converted = driver.Hex2Bin(hex);
        }
        QVERIFY(!converted);
        const QString said = driver.ErrorText();
        QVERIFY(!said.isEmpty());
        // The source must survive every kind of failure unchanged, also in the row where its name
        // lacks the expected ending.
        QCOMPARE(ReadFile(hex), hexText);
        if (older) {
            QCOMPARE(ReadFile(vxf), QByteArray("older image"));
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // no scratch file left
            return;
        }
        // The message has to name the image that could not be written and end with the system's
        // text. The list of reasons is not empty here, because all rows without an older image
        // pass through a branch that adds one; an empty list would make any_of false.
        QVERIFY2(said.contains(vxf), qPrintable(said));
        QVERIFY2(std::any_of(reasons.cbegin(), reasons.cend(),
                             [&said](const QString &reason) { return said.endsWith(reason); }),
                 qPrintable(said));
        // Hidden files are listed too, so a scratch file with a leading dot would be noticed as
        // well.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("q4Lcd_f.hex")});
    }

    // Version reading: the generation picks the kind; an older generation's file
    // above the size limit leaves the record as it was.
    void versionReading_data()
    {
        // The two flags are separate because a reading can succeed and still take no version. An
        // image too large for an older generation gives ok true and read false: the call returns
        // true, and the caller's record keeps what it held.
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("generation");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("fileSize");  // -1: no file
        QTest::addColumn<int>("majorAt");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("read");     // the record takes the file's version
        const int lcd = LoggerType::q4Lcd;
        const int mu = LoggerType::q4Mu;
        const int lcdMu = LoggerType::q4LcdMu;
        const QString vxf = QStringLiteral(".vxf");
        const QString hex = QStringLiteral(".hex");
        QTest::newRow("q4Lcd 4, standard image") << lcd << 4 << vxf << 0xFC00 << 0xFBFB << true << true;
        // These two rows fix the limit exactly: 307199 bytes are read and 307200 are not. A PIC24
        // image has 0x55000 = 348160 bytes, above the limit, so a generation 4 reading does not
        // take a version from it at the offsets of the standard image.
        QTest::newRow("q4Lcd 4, 307199 bytes") << lcd << 4 << vxf << 307199 << 0xFBFB << true << true;
        QTest::newRow("q4Lcd 4, 307200 bytes: unchanged") << lcd << 4 << vxf << 307200 << 0xFBFB << true << false;
        QTest::newRow("q4Lcd 4, 400000 bytes: unchanged") << lcd << 4 << vxf << 400000 << 0xFBFB << true << false;
        QTest::newRow("q4Lcd 5, PIC24 image") << lcd << 5 << vxf << 0x55000 << 0x54FF1 << true << true;
        // The same 400000 bytes that generation 4 leaves alone are read here, so the size limit
        // belongs to the older kind only. The file may also be longer than the image, as just the
        // version's offset matters for this reading.
        QTest::newRow("q4Lcd 5, 400000 bytes") << lcd << 5 << vxf << 400000 << 0x54FF1 << true << true;
        QTest::newRow("q4LcdMu 1, older image") << lcdMu << 1 << vxf << 0x1F800 << 0x1F7FB << true << true;
        QTest::newRow("q4LcdMu 1, 307200 bytes: unchanged") << lcdMu << 1 << vxf << 307200 << 0x1F7FB << true
                                                            << false;
        QTest::newRow("q4LcdMu 2, PIC24 image") << lcdMu << 2 << vxf << 0x55000 << 0x54FF1 << true << true;
        QTest::newRow("q4Mu 4, older image") << mu << 4 << vxf << 0xFC00 << 0xFBFB << true << true;
        // The limit is lower for this family than for the other two: 204799 bytes are read, and
        // 300000, which would still pass for q4Lcd, leave the record as it was.
        QTest::newRow("q4Mu 4, 204799 bytes") << mu << 4 << vxf << 204799 << 0xFBFB << true << true;
        QTest::newRow("q4Mu 4, 300000 bytes: unchanged") << mu << 4 << vxf << 300000 << 0xFBFB << true << false;
        // A HEX file's size says nothing of the image it holds: it is
        // converted, and this one holds no records.
        QTest::newRow("q4Mu 4, 300000-byte HEX file: converted, refused")
            << mu << 4 << hex << 300000 << 0xFBFB << false << false;
        QTest::newRow("q4Mu 5, PIC32 image") << mu << 5 << vxf << 0x20800 << 0x1FFF9 << true << true;
        QTest::newRow("q4Mu 5, 300000 bytes") << mu << 5 << vxf << 300000 << 0x1FFF9 << true << true;
        QTest::newRow("uTote image") << int(LoggerType::uTote) << 0 << vxf << 0x2A800 << 0x2A7F5 << true << true;
        QTest::newRow("missing image") << lcd << 4 << vxf << -1 << 0xFBFB << false << false;
        QTest::newRow("HEX file that is no HEX") << lcd << 4 << hex << 1000 << 0xFBFB << false << false;
    }
    void versionReading()
    {
        QFETCH(int, family);
        QFETCH(int, generation);
        QFETCH(QString, suffix);
        QFETCH(int, fileSize);
        QFETCH(int, majorAt);
        QFETCH(bool, ok);
        QFETCH(bool, read);
        const QString path = m_dir.filePath(QStringLiteral("version") + suffix);
        // All rows share the name "version", so a file of an earlier row has to go first. The row
        // for a missing image depends on it.
        QFile::remove(path);
        if (fileSize >= 0) {
            // The filler 'x' is 120, different from the 9 set at the expected offset and from the
            // 77 put in the record. The result then tells the cases apart: 9 for the right offset,
            // 120 for a wrong one, 77 for a record left alone.
            QByteArray bytes(fileSize, 'x');
            if (majorAt < fileSize)
                bytes[majorAt] = char(9);
            QVERIFY(WriteFile(path, bytes));
        }
        firmwareStruct version;
        version.major = 77;
        const auto driver = DriverOf(family);
        QCOMPARE(driver->ExtractFirmwareVersionFromUpgradeFile(path, &version, quint8(generation)), ok);
        // The record must keep its 77 on a failed call too, not only when the call succeeds
        // without reading a version.
        QCOMPARE(version.major, read ? 9 : 77);
    }

    // A path of another ending is an image file: its version is its own,
    // never what the last reading left in the buffer.
    void otherEndingReadsItsOwnImage()
    {
        const QString vxf = m_dir.filePath(QStringLiteral("buffer.vxf"));
        const QString other = m_dir.filePath(QStringLiteral("buffer.bin"));
        QByteArray bytes(0xFC00, 0);
        bytes[0xFBFB] = char(3);
        QVERIFY(WriteFile(vxf, bytes));
        QVERIFY(WriteFile(other, QByteArray(0xFC00, char(8))));
        // One driver reads both files, as the first reading is what could leave a major number of
        // 3 behind in its buffer. Two drivers would hide the mistake this test is for.
        Cq4Mu driver(nullptr);
        firmwareStruct version;
        QVERIFY(driver.ExtractFirmwareVersionFromUpgradeFile(vxf, &version, 4));
        // The record is cleared between the readings so that the second result owes nothing to the
        // first.
        version = firmwareStruct();
        QVERIFY(driver.ExtractFirmwareVersionFromUpgradeFile(other, &version, 4));
        QCOMPARE(version.major, 8);
    }

    // The checks before a transfer, each refusing what it is there for.
    void imageFaults_data()
    {
        // The name column is empty in most rows, and the file then carries a name of the logger's
        // own family. A wrong image in such a row is thus refused for its bytes and not for its
        // name.
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("generation");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("change");  // "flip:<offset>", "cut", "grow" or empty
        QTest::addColumn<QString>("fault");   // part of the fault; empty: none
        QTest::addColumn<QString>("name");    // of the file; empty: as the maker names the family's images
        const int lcd = LoggerType::q4Lcd;
        const int mu = LoggerType::q4Mu;
        const int lcdMu = LoggerType::q4LcdMu;
        const int tote = LoggerType::uTote;
        const QString sum = QStringLiteral("check sum at 0x");
        QTest::newRow("q4Lcd standard good") << lcd << 4 << "q4lcd" << QStringList() << "" << "" << "";
        QTest::newRow("q4Lcd PIC24 good, version x.00")
            << lcd << 5 << "q4lcd-pic24" << QStringList{QStringLiteral("--minor=0")} << "" << "" << "";
        QTest::newRow("uTote good") << tote << 0 << "utote" << QStringList() << "" << "" << "";
        QTest::newRow("q4LcdMu older good") << lcdMu << 1 << "q4lcdmu" << QStringList() << "" << "" << "";
        QTest::newRow("q4LcdMu PIC24 good") << lcdMu << 2 << "q4lcdmu-pic24" << QStringList() << "" << "" << "";
        QTest::newRow("q4Mu older good") << mu << 4 << "q4mu" << QStringList() << "" << "" << "";
        QTest::newRow("q4Mu PIC32 good") << mu << 5 << "q4mu-pic32" << QStringList() << "" << "" << "";
        QTest::newRow("q4Lcd standard: flipped byte") << lcd << 4 << "q4lcd" << QStringList() << "flip:0x1234"
                                                      << sum + "0FBFE" << "";
        // In the PIC24 layout every fourth byte is left out of the sum. 0x54FFA is the last byte
        // that counts, and 0x54FFB, just before the stored sum, does not; the two rows that follow
        // flip such bytes and expect no fault.
        QTest::newRow("q4Lcd PIC24: last summed byte flipped")
            << lcd << 5 << "q4lcd-pic24" << QStringList() << "flip:0x54FFA" << sum + "54FFC" << "";
        QTest::newRow("q4Lcd PIC24: the unused fourth byte is not summed")
            << lcd << 5 << "q4lcd-pic24" << QStringList() << "flip:0x3" << "" << "";
        QTest::newRow("q4Lcd PIC24: nor the last one before the check sum")
            << lcd << 5 << "q4lcd-pic24" << QStringList() << "flip:0x54FFB" << "" << "";
        QTest::newRow("q4Lcd PIC24: stored check sum flipped")
            << lcd << 5 << "q4lcd-pic24" << QStringList() << "flip:0x54FFD" << sum + "54FFC" << "";
        // 0x2A7FB is also the last byte of a group of four, but for uTote a change there is found.
        // The PIC24 way of skipping these bytes must not be carried over to this kind.
        QTest::newRow("uTote: flipped byte") << tote << 0 << "utote" << QStringList() << "flip:0x2A7FB"
                                             << sum + "2A7FC" << "";
        QTest::newRow("q4LcdMu older: flipped byte") << lcdMu << 1 << "q4lcdmu" << QStringList() << "flip:0x0"
                                                     << sum + "1F7FE" << "";
        QTest::newRow("q4LcdMu PIC24: flipped byte") << lcdMu << 2 << "q4lcdmu-pic24" << QStringList()
                                                     << "flip:0x10000" << sum + "54FFC" << "";
        QTest::newRow("q4Mu older: flipped byte") << mu << 4 << "q4mu" << QStringList() << "flip:0xFBFD"
                                                  << sum + "0FBFE" << "";
        // The PIC32 image has two regions with a sum for each: one stored at 0x1FFFE, the other at
        // 0x207FE, which is 0x20800 - 2. The next rows show that the version's checksum field at
        // 0x1FFFC is covered by the first sum, and that a change at 0x20000 is reported at the
        // second.
        QTest::newRow("q4Mu PIC32: first region flipped") << mu << 5 << "q4mu-pic32" << QStringList()
                                                          << "flip:0x1FFFD" << sum + "1FFFE" << "";
        QTest::newRow("q4Mu PIC32: version checksum field flipped")
            << mu << 5 << "q4mu-pic32" << QStringList() << "flip:0x1FFFC" << sum + "1FFFE" << "";
        QTest::newRow("q4Mu PIC32: second region flipped") << mu << 5 << "q4mu-pic32" << QStringList()
                                                           << "flip:0x20000" << sum + "207FE" << "";
        // 0x55000 - 1 = 348159. The size is judged exactly, so one byte too few or, in the next
        // row, one too many (0xFC00 + 1 = 64513) is a fault by itself.
        QTest::newRow("q4Lcd PIC24: one byte short") << lcd << 5 << "q4lcd-pic24" << QStringList() << "cut"
                                                     << "holds 348159 bytes" << "";
        QTest::newRow("q4Mu older: one byte more") << mu << 4 << "q4mu" << QStringList() << "grow"
                                                   << "holds 64513 bytes" << "";
        QTest::newRow("uTote image for q4Lcd") << lcd << 5 << "utote" << QStringList() << "" << "is a uTote image" << "";
        QTest::newRow("q4Mu PIC32 image for q4LcdMu") << lcdMu << 2 << "q4mu-pic32" << QStringList() << ""
                                                      << "is a q4Mu PIC32 image" << "";
        QTest::newRow("q4Lcd PIC24 image for uTote") << tote << 0 << "q4lcd-pic24" << QStringList() << ""
                                                     << "is a q4Lcd PIC24 image" << "";
        QTest::newRow("q4Lcd PIC24 image for q4Lcd generation 4")
            << lcd << 4 << "q4lcd-pic24" << QStringList() << "" << "is a q4Lcd PIC24 image" << "";
        QTest::newRow("q4LcdMu older image for q4LcdMu generation 2")
            << lcdMu << 2 << "q4lcdmu" << QStringList() << "" << "is a q4LcdMu older image" << "";
        QTest::newRow("major number 0") << lcdMu << 2 << "q4lcdmu-pic24" << QStringList{QStringLiteral("--major=0")}
                                        << "" << "major number is 0" << "";
        QTest::newRow("Q5 takes none") << int(LoggerType::Q5) << 5 << "q4mu-pic32" << QStringList() << ""
                                       << "takes no firmware" << "";
        // Where two families' images share their layout, the name decides.
        QTest::newRow("q4Lcd PIC24 named plainly") << lcd << 5 << "q4lcd-pic24" << QStringList() << ""
                                                   << "does not say which logger family" << "fw.vxf";
        QTest::newRow("q4LcdMu PIC24 named plainly") << lcdMu << 2 << "q4lcdmu-pic24" << QStringList() << ""
                                                     << "does not say which logger family" << "fw.vxf";
        QTest::newRow("q4Lcd standard named plainly") << lcd << 4 << "q4lcd" << QStringList() << ""
                                                      << "does not say which logger family" << "fw.vxf";
        QTest::newRow("q4Mu older named plainly") << mu << 4 << "q4mu" << QStringList() << ""
                                                  << "does not say which logger family" << "fw.vxf";
        // Both PIC24 kinds have the same size and offsets, so the bytes cannot tell them apart.
        // The name begins with "q4Lcd" as well, so a test for that prefix alone would take this
        // file for a q4Lcd image; the longer name has to be recognised.
        QTest::newRow("q4LcdMu image for a q4Lcd") << lcd << 5 << "q4lcdmu-pic24" << QStringList() << ""
                                                   << "for another logger family" << "q4LcdMu_6_02D.vxf";
        QTest::newRow("q4Lcd image for a q4LcdMu") << lcdMu << 2 << "q4lcd-pic24" << QStringList() << ""
                                                   << "for another logger family" << "q4Lcd_6_02D.vxf";
        // The name here starts with q4HT and not with q4Mu, and must still be known as that of a
        // family other than q4Lcd.
        QTest::newRow("q4Mu older image for a q4Lcd") << lcd << 4 << "q4mu" << QStringList() << ""
                                                      << "for another logger family" << "q4HT_4_02D.vxf";
        // A layout no other family has is told by its bytes.
        QTest::newRow("uTote named plainly") << tote << 0 << "utote" << QStringList() << "" << "" << "fw.vxf";
        QTest::newRow("q4LcdMu older named plainly") << lcdMu << 1 << "q4lcdmu" << QStringList() << "" << ""
                                                     << "fw.vxf";
        QTest::newRow("q4Mu PIC32 named plainly") << mu << 5 << "q4mu-pic32" << QStringList() << "" << ""
                                                  << "fw.vxf";
        QTest::newRow("erased version bytes")
            << lcd << 5 << "q4lcd-pic24"
            << QStringList{QStringLiteral("--major=255"), QStringLiteral("--minor=255"),
                           QStringLiteral("--revision=") + QChar(0xFF)}
            << "" << "its version block is erased" << "";
    }
    void imageFaults()
    {
        QFETCH(int, family);
        QFETCH(int, generation);
        QFETCH(QString, kind);
        QFETCH(QStringList, options);
        QFETCH(QString, change);
        QFETCH(QString, fault);
        QFETCH(QString, name);
        // A copy of its own: changing it below detaches it, so the altered byte does not reach the
        // other rows that use the same kind.
        QByteArray image = m_images.Image(kind, options);
        QVERIFY(!image.isEmpty());
        if (change.startsWith(QLatin1String("flip:"))) {
            // The text after "flip:" is read in base 16, which accepts the 0x in front.
            const int at = change.mid(5).toInt(nullptr, 16);
            // Flipping one bit changes the byte whatever it held. Writing a fixed value could meet
            // a byte that already has it, and the row would then expect a fault in an unchanged
            // image.
            image[at] = char(image.at(at) ^ 0x01);
        } else if (change == QLatin1String("cut")) {
            image.chop(1);
        } else if (change == QLatin1String("grow")) {
            image.append(char(0xFF));
        }
        const QString path = m_dir.filePath(name.isEmpty() ? MakerName(family, QStringLiteral("fault.vxf")) : name);
        QVERIFY(WriteFile(path, image));
        const QString found = DriverOf(family)->FirmwareImageFault(path, quint8(generation));
        if (fault.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.contains(fault), qPrintable(found));
    }

    void missingImageFault()
    {
        // No test here writes a file of this name into the shared folder. The fault has to say
        // that the file cannot be opened, not report a size of 0 bytes or a wrong kind.
        const QString found = DriverOf(LoggerType::q4Lcd)->FirmwareImageFault(m_dir.filePath("none.vxf"), 5);
        QVERIFY2(found.contains(QLatin1String("cannot be opened")), qPrintable(found));
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestFirmwareImages)
#include "tst_firmwareimages.moc"
