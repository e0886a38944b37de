// Logger volumes: mount roots and "/Volumes/<label>/" mapping.
#include "kit/testmain.h"

#include "kit/envguard.h"
#include "kit/fakevolume.h"
#include "platform/volumes.h"

#include <QDir>
#include <QTemporaryDir>

// Checks how volume labels and "/Volumes/" paths are resolved against the mount roots, which come
// from VEXLO_VOLUMES or, without it, from defaults built on the user name. Tests point the
// variable at temporary folders or let FakeVolumes supply a volume, then compare what Locate, Map
// and IsOnVolume return. The environment belongs to the whole process, so a test that sets it
// directly first takes a guard that restores it.
class TestVolumes : public QObject
{
    Q_OBJECT

private slots:
    void defaultRoots()
    {
        // The guard must be kept in a named variable: a discarded result would be destroyed at the
        // end of this statement, before the changes below.
        const auto restoreVolumes = TestKit::RestoreEnvironmentLater("VEXLO_VOLUMES");
        const auto restoreUser = TestKit::RestoreEnvironmentLater("USER");
        qunsetenv("VEXLO_VOLUMES");
        qputenv("USER", "anna");
        QCOMPARE(Volumes::MountRoots(),
                 (QStringList{"/media/anna", "/run/media/anna", "/Volumes"}));
    }

    void rootsFromEnvironment()
    {
        const auto restore = TestKit::RestoreEnvironmentLater("VEXLO_VOLUMES");
        // The empty entry between the two colons is dropped, and "/c/" loses its trailing slash.
        qputenv("VEXLO_VOLUMES", "/a/b::/c/");
        QCOMPARE(Volumes::MountRoots(), (QStringList{"/a/b", "/c"}));
    }

    // Paths that lie on a logger volume, however they are spelled.
    void pathsOnAVolume_data()
    {
        QTest::addColumn<QString>("relative");  // to the temporary folder holding the root "mnt"
        QTest::addColumn<bool>("onVolume");
        QTest::newRow("memory file") << "mnt/q4Lcd/AB1.VXL" << true;
        QTest::newRow("the root itself") << "mnt" << true;
        QTest::newRow("dot-dot back in") << "home/../mnt/q4Lcd/AB1.VXL" << true;
        QTest::newRow("link into the root") << "link/q4Lcd/AB1.VXL" << true;
        QTest::newRow("link as the file's name") << "home/toMemory.vxl" << true;
        // The link's target does not exist yet, but writing through the link would create it on
        // the volume, so the path counts as on it.
        QTest::newRow("dangling link as the file's name") << "home/toNew.vxl" << true;
        // "mnt2" begins with "mnt", so a plain text prefix test would wrongly accept it; whole
        // folder names have to match.
        QTest::newRow("sibling with the root's prefix") << "mnt2/AB1.VXL" << false;
        QTest::newRow("dot-dot out") << "mnt/../home/AB1.vxl" << false;
        QTest::newRow("home folder") << "home/AB1_0001.vxl" << false;
    }
    void pathsOnAVolume()
    {
        QFETCH(QString, relative);
        QFETCH(bool, onVolume);
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("mnt/q4Lcd"));
        QDir(dir.path()).mkpath(QStringLiteral("home"));
        QDir(dir.path()).mkpath(QStringLiteral("mnt2"));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("mnt")), dir.filePath(QStringLiteral("link"))));
        QFile memory(dir.filePath(QStringLiteral("mnt/q4Lcd/AB1.VXL")));
        QVERIFY(memory.open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(memory.fileName(), dir.filePath(QStringLiteral("home/toMemory.vxl"))));
        // Nothing creates new.vxl, which leaves this link dangling.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("mnt/q4Lcd/new.vxl")), dir.filePath(QStringLiteral("home/toNew.vxl"))));
        const auto restore = TestKit::RestoreEnvironmentLater("VEXLO_VOLUMES");
        // Only "mnt" is a root; "home" and "mnt2" lie beside it in the same temporary folder.
        qputenv("VEXLO_VOLUMES", QFile::encodeName(dir.filePath(QStringLiteral("mnt"))));
        // The path is joined as plain text so that its dot-dot parts reach IsOnVolume unresolved.
        QCOMPARE(Volumes::IsOnVolume(dir.path() + QLatin1Char('/') + relative), onVolume);
        QVERIFY(!Volumes::IsOnVolume(QString()));
    }

    void findsAFakeVolume()
    {
        FakeVolumes volumes;
        QCOMPARE(Volumes::Locate(QStringLiteral("q4Lcd")), QString());
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        QCOMPARE(Volumes::Locate(QStringLiteral("q4Lcd")), volume.Path());
        // Path() ends with a slash, so the file name is appended directly. The mapping swaps
        // "/Volumes/q4Lcd/" for that folder and keeps the rest.
        QCOMPARE(Volumes::Map(QStringLiteral("/Volumes/q4Lcd/AB1234.VXL")), volume.Path() + "AB1234.VXL");
        QCOMPARE(Volumes::Map(QStringLiteral("/Volumes/q4Lcd")), volume.Path());
        // Labels are case-sensitive, as the loggers name them.
        QCOMPARE(Volumes::Locate(QStringLiteral("Q4LCD")), QString());
        volume.Unplug();
        QCOMPARE(Volumes::Locate(QStringLiteral("q4Lcd")), QString());
        // With no such volume plugged in, Map hands the path back unchanged instead of returning
        // an empty one.
        QCOMPARE(Volumes::Map(QStringLiteral("/Volumes/q4Lcd/AB1234.VXL")),
                 QStringLiteral("/Volumes/q4Lcd/AB1234.VXL"));
    }

    void firstRootHoldingTheLabelWins()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        const auto restore = TestKit::RestoreEnvironmentLater("VEXLO_VOLUMES");
        qputenv("VEXLO_VOLUMES", QFile::encodeName(first.path() + ":" + second.path()));
        // The label exists only under the second root at first, so the search has to go past the
        // first.
        FakeVolume inSecond(second.path(), QStringLiteral("Pexa"));
        QCOMPARE(Volumes::Locate(QStringLiteral("Pexa")), inSecond.Path());
        // Now both roots hold the label and the earlier one wins. This also shows that the
        // previous result is not reused.
        FakeVolume inFirst(first.path(), QStringLiteral("Pexa"));
        QCOMPARE(Volumes::Locate(QStringLiteral("Pexa")), inFirst.Path());
    }

    void refusesLabelsThatLeaveTheRoot()
    {
        FakeVolumes volumes;
        volumes.Plug(QStringLiteral("q4Lcd"));
        // These labels would lead to the root itself or its parent. With q4Lcd plugged in,
        // "q4Lcd/.." names a folder that exists, so an existence check alone would not refuse it.
        for (const QString &label : {QStringLiteral(".."), QStringLiteral("."), QStringLiteral("q4Lcd/.."),
                                     QStringLiteral("")})
            QCOMPARE(Volumes::Locate(label), QString());
        // A refused label leaves the path as it was, as does a path outside "/Volumes/".
        QCOMPARE(Volumes::Map(QStringLiteral("/Volumes/../etc/passwd")), QStringLiteral("/Volumes/../etc/passwd"));
        QCOMPARE(Volumes::Map(QStringLiteral("/home/x/file.vxl")), QStringLiteral("/home/x/file.vxl"));
    }

    void lookingNeverChangesTheWorkingFolder()
    {
        FakeVolumes volumes;
        volumes.Plug(QStringLiteral("q4Lcd"));
        // The working folder is shared by the whole process, so a lookup that changed it would
        // alter the meaning of relative paths elsewhere.
        const QString before = QDir::currentPath();
        Volumes::Locate(QStringLiteral("q4Lcd"));
        Volumes::Map(QStringLiteral("/Volumes/q4Lcd/x"));
        QCOMPARE(QDir::currentPath(), before);
    }
};

VEXLO_TEST_MAIN(TestVolumes)
#include "tst_volumes.moc"
