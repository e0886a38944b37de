// Firmware transfers onto fake logger volumes: the commands, the file that takes
// the image, six pieces at offset 0 or one write, the sequence of writes, and
// every failure reported instead of a success.
#include "kit/testmain.h"

#include "firmwarefixture.h"
#include "kit/failat.h"
#include "kit/fakevolume.h"
#include "kit/filesizelimit.h"
#include "kit/readonlypath.h"
#include "kit/volumefault.h"
#include "platform/devicefile.h"

#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

using namespace FirmwareFixture;

namespace {

// Records the device writes of its lifetime as "name@offset+count", the name
// relative to the volume's folder. With damagedWrite n, the n-th write of image
// bytes (1 for the first; command files not counted) changes one byte once it
// is on the volume, as a volume that does not keep what it was given.
class WriteRecorder
{
public:
    // The default of 0 never matches the count, which is 1 at the first image write, so a plain
    // recorder only listens and damages nothing.
    explicit WriteRecorder(const QString &folder, int damagedWrite = 0)
    {
        // The observer keeps a pointer to this recorder, so the recorder has to stay at its
        // address until the destructor takes the observer away.
        DeviceFile::SetWriteObserver([this, folder, damagedWrite](const QString &path, qint64 offset, qint64 count) {
            // The expected names have no leading slash, so the folder passed in must end with its
            // separator. A write outside the folder keeps its full path and so shows up as a
            // mismatch in the list.
            const QString name = path.startsWith(folder) ? path.mid(folder.size()) : path;
            writes.append(QStringLiteral("%1@%2+%3").arg(name).arg(offset).arg(count));
            // The order of the two tests matters: for a command file the second is not evaluated,
            // so the count stays put. The suffix test also catches "SYSTEM/CMD.TXT".
            if (name.endsWith(QLatin1String("CMD.TXT")) || ++m_imageWrites != damagedWrite)
                return;
            // The middle byte of the write is the one changed: for "LOG1.VXL@0+65536" that is byte
            // 32768. The file closes when the observer returns, so the change is on the volume
            // before the driver goes on to read back.
            QFile file(path);
            QByteArray byte;
            if (file.open(QIODevice::ReadWrite) && file.seek(offset + count / 2))
                byte = file.read(1);
            // Reading moved the position on by one, hence the second seek. Flipping a bit, rather
            // than storing a fixed value, makes sure the byte really differs.
            if (byte.size() == 1 && file.seek(offset + count / 2))
                file.write(QByteArray(1, char(byte.at(0) ^ 0x01)));
        });
    }
    ~WriteRecorder() { DeviceFile::SetWriteObserver({}); }
    WriteRecorder(const WriteRecorder &) = delete;
    WriteRecorder &operator=(const WriteRecorder &) = delete;
    QStringList writes;

private:
    // Counted up before the comparison, so the first image write is number 1.
    int m_imageWrites = 0;
};

QStringList Repeat(const QString &write, int times)
{
    QStringList list;
    for (int i = 0; i < times; ++i)
        list.append(write);
    return list;
}

constexpr int kMemoryBytes = 0x60000;  // a memory file larger than any image
// 196608 bytes, more than the 129024 of the largest twin write and the 174080 of the uTote image.
// Old bytes therefore lie past the end of the new ones, which shows whether a file was written
// over or replaced.
constexpr int kOtherBytes = 0x30000;   // a ".TXT" file or an older FIRMWARE.VXL

}  // namespace

class TestFirmwareTransfer : public QObject
{
    Q_OBJECT

private:
    // The image file the transfer is handed, in the computer's home folder.
    QString ImageFile(const QByteArray &image, int family)
    {
        // The path depends on the family only, so a later row of the same family writes over the
        // file. An empty path comes back if the write fails.
        const QString path = m_dir.filePath(MakerName(family, QStringLiteral("new.vxf")));
        return WriteFile(path, image) ? path : QString();
    }
    // A volume with the memory file, the other files named, and for the uTote
    // its SYSTEM folder.
    static void Fill(const FakeVolume &volume, const QString &memory, const QStringList &others)
    {
        // The memory file and the other files get different fill bytes, so the contents tell them
        // apart. Fill returns void because QVERIFY leaves a function by a plain return.
        QVERIFY(volume.Write(memory, QByteArray(kMemoryBytes, char(0xA5))));
        for (const QString &name : others)
            QVERIFY(volume.Write(name, QByteArray(kOtherBytes, char(0x5A))));
        // Made for every family, not just the uTote; the "nosystem" row takes it away again.
        QVERIFY(QDir().mkpath(volume.FilePath(QStringLiteral("SYSTEM"))));
    }

    QTemporaryDir m_dir;
    // Must stay below m_dir: members are initialised in the order they are declared, and this one
    // needs the folder's path.
    GeneratedImages m_images{m_dir.path()};

private slots:
    void transfer_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("generation");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("memory");
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QString>("target");   // the file that takes the image
        // Also picks the check in transfer(): 0x55000 there means six pieces at offset 0, so a row
        // with a single write must not use that value.
        QTest::addColumn<int>("bytes");        // of the image written there
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QString>("cmdFile");
        QTest::addColumn<QByteArray>("cmd");   // what the command file holds after
        const QString fd = QStringLiteral("CMD.TXT@0+5");
        const QByteArray fdText(".FD\r\n");
        // 5 * 65536 + 20480 = 348160 = 0x55000, the whole image. Each piece starts at offset 0 and
        // so covers the one before it.
        const QStringList pieces = Repeat(QStringLiteral("LOG1.VXL@0+65536"), 5) << QStringLiteral("LOG1.VXL@0+20480");
        const QString cmd = QStringLiteral("CMD.TXT");
        QTest::newRow("q4Lcd 5: six pieces at offset 0 of the memory file")
            << int(LoggerType::q4Lcd) << 5 << "q4lcd-pic24" << "LOG1.VXL" << QStringList() << "LOG1.VXL" << 0x55000
            << (QStringList{fd} + pieces) << cmd << fdText;
        QTest::newRow("q4LcdMu 2: six pieces at offset 0 of the memory file")
            << int(LoggerType::q4LcdMu) << 2 << "q4lcdmu-pic24" << "LOG1.VXL" << QStringList() << "LOG1.VXL"
            << 0x55000 << (QStringList{fd} + pieces) << cmd << fdText;
        QTest::newRow("q4Lcd 4: 64512 bytes into the .TXT twin")
            << int(LoggerType::q4Lcd) << 4 << "q4lcd" << "LOG1.VXL" << QStringList{"LOG1.TXT"} << "LOG1.TXT"
            << 64512 << QStringList{fd, "LOG1.TXT@0+64512"} << cmd << fdText;
        QTest::newRow("q4LcdMu 1: 129024 bytes into the .TXT twin")
            << int(LoggerType::q4LcdMu) << 1 << "q4lcdmu" << "LOG1.VXL" << QStringList{"LOG1.TXT"} << "LOG1.TXT"
            << 129024 << QStringList{fd, "LOG1.TXT@0+129024"} << cmd << fdText;
        // The generation decides the target: with the same family, 4 goes into the twin and 5, in
        // the next row, into the memory file itself.
        QTest::newRow("q4Mu 4: 64512 bytes in one write into the .TXT twin")
            << int(LoggerType::q4Mu) << 4 << "q4mu" << "LOG1.VXL" << QStringList{"LOG1.TXT"} << "LOG1.TXT" << 64512
            << QStringList{fd, "LOG1.TXT@0+64512"} << cmd << fdText;
        QTest::newRow("q4Mu 5: 133120 bytes in one write into the memory file")
            << int(LoggerType::q4Mu) << 5 << "q4mu-pic32" << "LOG1.VXL" << QStringList() << "LOG1.VXL" << 133120
            << QStringList{fd, "LOG1.VXL@0+133120"} << cmd << fdText;
        // Each command is written over the start: the last, shorter one leaves
        // the tail of the first.
        QTest::newRow("uTote: FIRMWARE.VXL between its commands")
            << int(LoggerType::uTote) << 0 << "utote" << "LOG1.VXL" << QStringList{"FIRMWARE.VXL"}
            << "FIRMWARE.VXL" << 0x2A800
            << QStringList{"SYSTEM/CMD.TXT@0+14", "FIRMWARE.VXL@0+174080", "SYSTEM/CMD.TXT@0+12",
                           "SYSTEM/CMD.TXT@0+12"}
            << "SYSTEM/CMD.TXT" << QByteArray("CMD.TXT.26\r\n\r\n");
        // "y.TXT" is a decoy with another base name; a write to it would appear in the recorded
        // list. The name recorded must be the volume's own spelling, "X.txt".
        QTest::newRow("the .TXT twin of x.vxl, found without regard to case")
            << int(LoggerType::q4Lcd) << 4 << "q4lcd" << "x.vxl" << QStringList{"X.txt", "y.TXT"} << "X.txt"
            << 64512 << QStringList{fd, "X.txt@0+64512"} << cmd << fdText;
        QTest::newRow("the .TXT twin of a partner-brand LOG1.RVL")
            << int(LoggerType::q4LcdMu) << 1 << "q4lcdmu" << "LOG1.RVL" << QStringList{"LOG1.TXT"} << "LOG1.TXT"
            << 129024 << QStringList{fd, "LOG1.TXT@0+129024"} << cmd << fdText;
    }
    void transfer()
    {
        QFETCH(int, family);
        QFETCH(int, generation);
        QFETCH(QString, kind);
        QFETCH(QString, memory);
        QFETCH(QStringList, others);
        QFETCH(QString, target);
        QFETCH(int, bytes);
        QFETCH(QStringList, writes);
        QFETCH(QString, cmdFile);
        QFETCH(QByteArray, cmd);
        const QByteArray image = m_images.Image(kind);
        QVERIFY(!image.isEmpty());
        const QString imagePath = ImageFile(image, family);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("LOGGER"));
        Fill(volume, memory, others);
        // Both copies are taken after Fill and before the upgrade, so they hold the pure fill
        // pattern that the tail checks below compare against.
        const QByteArray before = volume.Read(target);
        const QByteArray memoryBefore = volume.Read(memory);
        const auto driver = DriverOf(family);
        // The driver is pointed at the volume by this path alone; the other files it writes are
        // found from it.
        driver->m_memoryPath = volume.FilePath(memory);
        {
            WriteRecorder recorder(volume.Path());
            QVERIFY2(driver->UpgradeFirmware(imagePath, quint8(generation)), qPrintable(driver->ErrorText()));
            // The whole list is compared, so a missing, extra or reordered write fails the row, as
            // does one of another size.
            QCOMPARE(recorder.writes, writes);
        }
        const QByteArray after = volume.Read(target);
        if (bytes == 0x55000) {
            // Six pieces at offset 0: the file ends holding the last piece,
            // then the rest of the fifth; beyond 64 KiB it is untouched.
            QCOMPARE(after.left(0x5000), image.mid(0x50000, 0x5000));
            // The fifth piece starts at image offset 0x40000. The sixth covers its first 0x5000
            // bytes, so what remains visible runs from 0x45000 for 0xB000 bytes, up to file offset
            // 0x10000.
            QCOMPARE(after.mid(0x5000, 0xB000), image.mid(0x45000, 0xB000));
            QCOMPARE(after.mid(0x10000), before.mid(0x10000));
        } else if (target == QLatin1String("FIRMWARE.VXL")) {
            // The sizes are compared too: the old file had 196608 bytes and the new one must have
            // exactly 174080, with no old tail.
            QCOMPARE(after, image);  // replaced whole
        } else {
            QCOMPARE(after.left(bytes), image.left(bytes));
            // For a 64512-byte write into a 196608-byte twin, the remaining 132096 bytes must
            // still be the old fill.
            QCOMPARE(after.mid(bytes), before.mid(bytes));  // written over, never cut
        }
        if (target != memory)
            QCOMPARE(volume.Read(memory), memoryBefore);
        // For the uTote the file takes 14 bytes, then 12 twice. It ends with the 12 bytes of the
        // last command followed by the final two of the first, an extra line end.
        QCOMPARE(volume.Read(cmdFile), cmd);
        QCOMPARE(driver->m_memoryPath, volume.FilePath(memory));
        // The transfer must leave no working copy of the image behind in the home folder.
        QVERIFY(QDir(TestKit::Home()).entryList({QStringLiteral("temp*"), QStringLiteral("firmware*")}).isEmpty());
    }

    // Failures: false, the reason kept, and nothing written after the failure.
    void failures_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("generation");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("others");
        // An empty value means that the row's own data causes the failure. A refused call may name
        // another file in a third part, as in "refuse:sync:LOG1.TXT".
        QTest::addColumn<QString>("how");      // flip, readonly:<name>, unplug, nosystem, full, damage:<n>,
                                               // refuse:<call> (by the memory file), unreadable (the image)
        QTest::addColumn<QStringList>("writes");
        // Every row needs a real text here, since an empty one is contained in any message.
        QTest::addColumn<QString>("error");    // part of the error text
        const QString fd = QStringLiteral("CMD.TXT@0+5");
        QTest::newRow("flipped image byte: nothing sent")
            << int(LoggerType::q4LcdMu) << 2 << "q4lcdmu-pic24" << QStringList() << "flip" << QStringList()
            << "check sum";
        QTest::newRow("image of another family: nothing sent")
            << int(LoggerType::q4Lcd) << 5 << "utote" << QStringList() << "" << QStringList() << "uTote image";
        // A ".TXT" file is there, but with the wrong base name, so it must not be taken as a
        // substitute.
        QTest::newRow("no .TXT twin: nothing sent")
            << int(LoggerType::q4Lcd) << 4 << "q4lcd" << QStringList{"LOG2.TXT"} << "" << QStringList()
            << "no \".TXT\" file";
        QTest::newRow("logger unplugged: nothing sent")
            << int(LoggerType::q4Mu) << 5 << "q4mu-pic32" << QStringList() << "unplug" << QStringList()
            << "no longer there";
        QTest::newRow("uTote without its command folder: nothing written")
            << int(LoggerType::uTote) << 0 << "utote" << QStringList() << "nosystem" << QStringList() << "SYSTEM";
        // The command is expected in the list although the transfer fails: it goes out before the
        // memory file is opened for writing.
        QTest::newRow("read-only memory file, six pieces")
            << int(LoggerType::q4Lcd) << 5 << "q4lcd-pic24" << QStringList() << "readonly:LOG1.VXL"
            << QStringList{fd} << "Cannot open";
        QTest::newRow("read-only .TXT twin")
            << int(LoggerType::q4Mu) << 4 << "q4mu" << QStringList{"LOG1.TXT"} << "readonly:LOG1.TXT"
            << QStringList{fd} << "Cannot open";
        // Only the first, 14-byte command may appear; the two 12-byte ones would follow a
        // completed image.
        QTest::newRow("read-only FIRMWARE.VXL: no commands after")
            << int(LoggerType::uTote) << 0 << "utote" << QStringList{"FIRMWARE.VXL"} << "readonly:FIRMWARE.VXL"
            << QStringList{"SYSTEM/CMD.TXT@0+14"} << "Cannot open";
        // The volume does not hold a byte it was given: found on reading back,
        // nothing more is written or sent.
        QTest::newRow("q4Lcd 5: third piece read back changed")
            << int(LoggerType::q4Lcd) << 5 << "q4lcd-pic24" << QStringList() << "damage:3"
            << (QStringList{fd} + Repeat(QStringLiteral("LOG1.VXL@0+65536"), 3)) << "does not hold the firmware";
        QTest::newRow("q4LcdMu 1: .TXT twin read back changed")
            << int(LoggerType::q4LcdMu) << 1 << "q4lcdmu" << QStringList{"LOG1.TXT"} << "damage:1"
            << QStringList{fd, "LOG1.TXT@0+129024"} << "does not hold the firmware";
        QTest::newRow("q4Mu 5: memory file read back changed")
            << int(LoggerType::q4Mu) << 5 << "q4mu-pic32" << QStringList() << "damage:1"
            << QStringList{fd, "LOG1.VXL@0+133120"} << "does not hold the firmware";
        QTest::newRow("uTote: FIRMWARE.VXL read back changed, no commands after")
            << int(LoggerType::uTote) << 0 << "utote" << QStringList() << "damage:1"
            << QStringList{"SYSTEM/CMD.TXT@0+14", "FIRMWARE.VXL@0+174080"} << "does not hold the firmware";
        QTest::newRow("q4Mu 5: short write on a full volume")
            << int(LoggerType::q4Mu) << 5 << "q4mu-pic32" << QStringList() << "full" << QStringList{fd}
            << "Cannot write";
        // A failing medium: the logger's volume refuses the image's write or
        // its sync, or the image file on the computer cannot be read back.
        const QString failing = QString::fromLocal8Bit(std::strerror(EIO));
        QTest::newRow("q4Mu 5: the volume refuses the image's write")
            << int(LoggerType::q4Mu) << 5 << "q4mu-pic32" << QStringList() << "refuse:write" << QStringList{fd}
            << failing;
        // The image write is missing from the expected list even though only its sync fails, so a
        // write counts as recorded only once it is synced.
        QTest::newRow("q4Mu 5: the volume refuses the image's sync")
            << int(LoggerType::q4Mu) << 5 << "q4mu-pic32" << QStringList() << "refuse:sync" << QStringList{fd}
            << failing;
        QTest::newRow("q4Mu 4: the volume refuses the .TXT twin's sync")
            << int(LoggerType::q4Mu) << 4 << "q4mu" << QStringList{"LOG1.TXT"} << "refuse:sync:LOG1.TXT"
            << QStringList{fd} << failing;
        QTest::newRow("q4LcdMu 2: the volume refuses the first piece's sync")
            << int(LoggerType::q4LcdMu) << 2 << "q4lcdmu-pic24" << QStringList() << "refuse:sync" << QStringList{fd}
            << failing;
        // An empty list here requires the image to be read before the first command is sent.
        QTest::newRow("q4Mu 5: the image file cannot be read: nothing sent")
            << int(LoggerType::q4Mu) << 5 << "q4mu-pic32" << QStringList() << "unreadable" << QStringList() << failing;
        QTest::newRow("q4LcdMu 2: the image file cannot be read: nothing sent")
            << int(LoggerType::q4LcdMu) << 2 << "q4lcdmu-pic24" << QStringList() << "unreadable" << QStringList()
            << failing;
    }
    void failures()
    {
        QFETCH(int, family);
        QFETCH(int, generation);
        QFETCH(QString, kind);
        QFETCH(QStringList, others);
        QFETCH(QString, how);
        QFETCH(QStringList, writes);
        QFETCH(QString, error);
        QByteArray image = m_images.Image(kind);
        QVERIFY(!image.isEmpty());
        // Done before the image is saved, so the file handed to the driver is the damaged one. One
        // flipped bit must be enough for the check sum to catch.
        if (how == QLatin1String("flip"))
            image[0x100] = char(image.at(0x100) ^ 0x80);
        const QString imagePath = ImageFile(image, family);
        FakeVolumes roots;
        const FakeVolume volume = roots.Plug(QStringLiteral("LOGGER"));
        const QString memory = QStringLiteral("LOG1.VXL");
        Fill(volume, memory, others);
        if (how == QLatin1String("nosystem"))
            QVERIFY(QDir(volume.FilePath(QStringLiteral("SYSTEM"))).removeRecursively());
        const auto driver = DriverOf(family);
        driver->m_memoryPath = volume.FilePath(memory);
        // Only after the path is set, so the driver holds a path that was good and has since gone.
        if (how == QLatin1String("unplug"))
            volume.Unplug();
        // Declared at function level so that the file stays read-only during the upgrade and the
        // checks after it.
        std::unique_ptr<ReadOnlyPath> readOnly;
        if (how.startsWith(QLatin1String("readonly:"))) {
            readOnly = std::make_unique<ReadOnlyPath>(volume.FilePath(how.mid(9)));
            // Where the protection has no effect the upgrade would simply succeed, so the row is
            // skipped rather than failed.
            if (!readOnly->Holds())
                QSKIP("The file cannot be made read-only here.");
        }
        // Taken after all the preparation, including unplugging and removing SYSTEM, so any
        // difference later comes from the upgrade.
        const QMap<QString, QByteArray> before = roots.Snapshot();
        bool upgraded = true;
        {
            const int damaged = how.startsWith(QLatin1String("damage:")) ? how.mid(7).toInt() : 0;
            WriteRecorder recorder(volume.Path(), damaged);
            std::unique_ptr<FileSizeLimit> limit;
            // 0x20000 is 131072 bytes, 2048 short of the 133120-byte image but ample for the
            // 5-byte command, so the command passes and the image write is cut off.
            if (how == QLatin1String("full"))
                limit = std::make_unique<FileSizeLimit>(0x20000);
            std::unique_ptr<FailAt::Fault> refused;
            if (how.startsWith(QLatin1String("refuse:"))) {
                // "refuse:sync" has two parts, so the file defaults to the memory file;
                // "refuse:sync:LOG1.TXT" has a third, which names the twin.
                const QStringList parts = how.split(QLatin1Char(':'));
                refused = std::make_unique<FailAt::Fault>(volume.FilePath(parts.value(2, memory)), parts.at(1),
                                                          QStringLiteral("every"));
                QVERIFY(refused->Armed());
            }
            std::unique_ptr<VolumeFault> unreadable;
            // This fault sits on the image file on the computer, not on the logger's volume.
            if (how == QLatin1String("unreadable"))
                unreadable = std::make_unique<VolumeFault>(imagePath, VolumeFault::ReadError, 0);
            upgraded = driver->UpgradeFirmware(imagePath, quint8(generation));
            // Lifted at once, so that the checks below run without the limit.
            limit.reset();
            // Proves that the refused call was really reached; otherwise the row could pass
            // through some unrelated failure.
            if (refused)
                QVERIFY(refused->Failed() > 0);
            QCOMPARE(recorder.writes, writes);
        }
        QVERIFY(!upgraded);
        QVERIFY2(driver->ErrorText().contains(error), qPrintable(driver->ErrorText()));
        if (how == QLatin1String("unplug"))
            QVERIFY(!volume.IsPlugged());  // nothing created in the mount folder
        // Catches what the recorder cannot see, such as a file created or removed without a
        // reported write.
        if (writes.isEmpty())
            QCOMPARE(roots.Snapshot(), before);
    }
};

VEXLO_TEST_MAIN_WITH_FAILURES(TestFirmwareTransfer)
#include "tst_firmwaretransfer.moc"
