// The users folder rule on its own, one row per way a path reaches the folder:
// by its name, "..", another letter case, a link to a file in it (also one
// whose file does not exist yet), a linked folder, a chain of links, a link
// whose target is no valid text, a second hard link, and the ways that stay
// outside (a look-alike name). Beside it the rest of the one write guard: links
// that cannot be followed to their end (a loop, a chain longer than any lookup
// follows), a link onto a logger's volume, and a named pipe as the target.
#include "kit/testmain.h"

#include "app/writeguard.h"
#include "kit/bindmount.h"
#include "kit/fakevolume.h"
#include "kit/linkways.h"

#include <QDir>
#include <QFile>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

class TestUsersFolderRule : public QObject
{
    Q_OBJECT

    static QString Users() { return TestKit::Home() + QStringLiteral("/.VexloManagerUA"); }
    static QString Out() { return TestKit::Home() + QStringLiteral("/out"); }
    static QString Audit() { return Users() + QStringLiteral("/.VexloManagerAudit-260615.txt"); }

private slots:
    void init()
    {
        QDir(Users()).removeRecursively();
        QDir(Out()).removeRecursively();
        QVERIFY(QDir().mkpath(Users()) && QDir().mkpath(Out()));
        QFile audit(Audit());
        QVERIFY(audit.open(QIODevice::WriteOnly) && audit.write("entry\n\n") == 7);
    }

    void rule_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("rule");  // "lies in", "leads through a link", empty: allowed
        QTest::newRow("the folder's file") << "name" << "lies in";
        QTest::newRow("the folder itself") << "folder" << "lies in";
        QTest::newRow("..") << "dot-dot" << "lies in";
        QTest::newRow("letter case") << "case" << "lies in";
        QTest::newRow("link to the audit file") << "link" << "leads through a link";
        QTest::newRow("relative link") << "relative link" << "leads through a link";
        QTest::newRow("link to tomorrow's audit file") << "dangling link" << "leads through a link";
        QTest::newRow("linked folder") << "linked folder" << "leads through a link";
        QTest::newRow("chain of links") << "chain" << "leads through a link";
        QTest::newRow("link, then ..") << "link dot-dot" << "leads through a link";
        QTest::newRow("second hard link") << "hard link" << "leads through a link";
        QTest::newRow("look-alike folder name") << "look-alike" << "";
        QTest::newRow("ordinary file") << "ordinary" << "";
        QTest::newRow("link loop") << "loop" << "a loop or a chain too long";
        QTest::newRow("chain of 41 links") << "chain 41" << "a loop or a chain too long";
        QTest::newRow("link whose target is no UTF-8") << "undecodable" << "leads through a link";
        // The toolkit's save follows the links on the file's own name by their
        // decoded names, with ".." taken by the name before it.
        QTest::newRow("file name a link that the save decodes") << "save decodes" << "leads through a link";
        QTest::newRow("file name a link whose .. the save takes by name") << "save dot-dot" << "leads through a link";
        QTest::newRow("link to a volume's memory file") << "volume file" << "A logger's own volume";
        QTest::newRow("dangling link onto a volume") << "volume dangling" << "A logger's own volume";
        QTest::newRow("named pipe") << "fifo" << "it is a named pipe (FIFO), not a file";
        QTest::newRow("link to a named pipe") << "link to fifo" << "it is a named pipe (FIFO), not a file";
    }
    void rule()
    {
        QFETCH(QString, way);
        QFETCH(QString, rule);
        FakeVolumes volumes;
        const FakeVolume volume = volumes.Plug(QStringLiteral("q4Lcd"));
        QVERIFY(volume.Write(QStringLiteral("LOG00001.VXL"), QByteArray(512, '\x11')));
        const QString home = TestKit::Home();
        const QString at = Out() + QStringLiteral("/x.txt");
        QString path = at;
        if (way == QLatin1String("name"))
            path = Audit();
        else if (way == QLatin1String("folder"))
            path = Users();
        else if (way == QLatin1String("dot-dot"))
            path = Out() + QStringLiteral("/../.VexloManagerUA/new.txt");
        else if (way == QLatin1String("case"))
            path = home + QStringLiteral("/.vexlomanagerUA/new.txt");
        else if (way == QLatin1String("link"))
            QVERIFY(QFile::link(Audit(), at));
        else if (way == QLatin1String("relative link"))
            QCOMPARE(::symlink("../.VexloManagerUA/.VexloManagerAudit-260615.txt", QFile::encodeName(at).constData()),
                     0);
        else if (way == QLatin1String("dangling link"))
            QVERIFY(QFile::link(Users() + QStringLiteral("/.VexloManagerAudit-260616.txt"), at));
        else if (way == QLatin1String("linked folder")) {
            QVERIFY(QFile::link(Users(), Out() + QStringLiteral("/users")));
            path = Out() + QStringLiteral("/users/new.txt");
        } else if (way == QLatin1String("chain")) {
            QVERIFY(QFile::link(Audit(), Out() + QStringLiteral("/first")));
            QVERIFY(QFile::link(Out() + QStringLiteral("/first"), at));
        } else if (way == QLatin1String("link dot-dot")) {
            QVERIFY(QDir().mkpath(Users() + QStringLiteral("/sub")));
            QVERIFY(QFile::link(Users() + QStringLiteral("/sub"), Out() + QStringLiteral("/sub")));
            // Through the link ".." leads to the users folder, not back to out.
            path = Out() + QStringLiteral("/sub/../new.txt");
        } else if (way == QLatin1String("hard link"))
            QCOMPARE(::link(QFile::encodeName(Audit()).constData(), QFile::encodeName(at).constData()), 0);
        else if (way == QLatin1String("look-alike")) {
            QVERIFY(QDir().mkpath(Users() + QStringLiteral("Old")));
            path = Users() + QStringLiteral("Old/new.txt");
        } else if (way == QLatin1String("loop")) {
            QVERIFY(QFile::link(Out() + QStringLiteral("/b"), Out() + QStringLiteral("/a")));
            QVERIFY(QFile::link(Out() + QStringLiteral("/a"), Out() + QStringLiteral("/b")));
            path = Out() + QStringLiteral("/a");
        } else if (way == QLatin1String("chain 41")) {
            // One link more than a lookup follows; the toolkit's save follows it.
            QVERIFY(TestKit::MakeLinkChain(Audit(), 41, Out(), at));
        } else if (way == QLatin1String("undecodable")) {
            // out/dir leads to a name that is no UTF-8, itself a link to the
            // users folder: decoded and encoded again it names nothing.
            const QByteArray raw = QFile::encodeName(Out()) + "/\xff\xfeusers";
            QCOMPARE(::symlink(QFile::encodeName(Users()).constData(), raw.constData()), 0);
            QCOMPARE(::symlink(raw.constData(), QFile::encodeName(Out() + QStringLiteral("/dir")).constData()), 0);
            path = Out() + QStringLiteral("/dir/.VexloManagerAudit-260615.txt");
        } else if (way == QLatin1String("save decodes")) {
            // The lookup finds no folder "\xff"; decoded, the name is U+FFFD,
            // whose UTF-8 form is a link to the users folder.
            QCOMPARE(::symlink(QFile::encodeName(Users()).constData(),
                               (QFile::encodeName(Out()) + "/\xef\xbf\xbd").constData()),
                     0);
            QCOMPARE(::symlink((QFile::encodeName(Out()) + "/\xff/.VexloManagerAudit-260615.txt").constData(),
                               QFile::encodeName(at).constData()),
                     0);
        } else if (way == QLatin1String("save dot-dot")) {
            QVERIFY(TestKit::MakeDotDotLink(Audit(), Out(), at));
        } else if (way == QLatin1String("volume file")) {
            QVERIFY(QFile::link(volume.FilePath(QStringLiteral("LOG00001.VXL")), at));
        } else if (way == QLatin1String("volume dangling")) {
            QVERIFY(QFile::link(volume.FilePath(QStringLiteral("new.txt")), at));
        } else if (way == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(at).constData(), 0600), 0);
        } else if (way == QLatin1String("link to fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(Out() + QStringLiteral("/pipe")).constData(), 0600), 0);
            QVERIFY(QFile::link(Out() + QStringLiteral("/pipe"), at));
        }
        const QString refusal = WriteGuard::FileRefusal(path, Users());
        if (rule.isEmpty()) {
            QCOMPARE(refusal, QString());
            return;
        }
        QVERIFY2(refusal.contains(rule), qPrintable(refusal));
        QVERIFY(refusal.contains(QDir::toNativeSeparators(path)));
        // Without a users folder its rule refuses nothing; the others stay.
        const bool usersRule = rule.contains(QLatin1String("lies in")) || rule.contains(QLatin1String("leads through"));
        QCOMPARE(WriteGuard::UsersFolderRefusal(path, QString()), QString());
        QCOMPARE(WriteGuard::FileRefusal(path, QString()).isEmpty(), usersRule);
    }

    // Whether a folder lies in another however either is reached: as given,
    // through links to it, by "..", in another letter case.
    void liesIn_data()
    {
        QTest::addColumn<QString>("path");    // under the test's home, "~" for it
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("in");
        QTest::newRow("the folder itself") << "~/out" << "~/out" << true;
        QTest::newRow("a sub-folder") << "~/out/Freezer 2" << "~/out" << true;
        QTest::newRow("a sub-folder, the folder ending in /") << "~/out/Freezer 2" << "~/out/" << true;
        QTest::newRow("a sub-folder by ..") << "~/elsewhere/../out/Freezer 2" << "~/out" << true;
        QTest::newRow("a sub-folder through a link to the folder") << "~/outLink/Freezer 2" << "~/out" << true;
        QTest::newRow("a sub-folder, the folder given by a link") << "~/out/Freezer 2" << "~/outLink" << true;
        // Files written by a name in the folder count as its own.
        QTest::newRow("a sub-folder that is a link leading out") << "~/out/away" << "~/out" << true;
        QTest::newRow("another letter case") << "~/OUT/Freezer 2" << "~/out" << true;
        // "~/bound" shows the folder again, "~/boundAbove" the folder above it.
        QTest::newRow("a sub-folder through a bind mount of the folder") << "~/bound/Freezer 2" << "~/out" << true;
        QTest::newRow("a sub-folder through a bind mount of the folder above")
            << "~/boundAbove/out/Freezer 2" << "~/out" << true;
        QTest::newRow("a sub-folder, the folder given by a bind mount") << "~/out/Freezer 2" << "~/bound" << true;
        QTest::newRow("a look-alike beside the folder through a bind mount of the folder above")
            << "~/boundAbove/out2/Freezer 2" << "~/out" << false;
        QTest::newRow("a look-alike name") << "~/out2/Freezer 2" << "~/out" << false;
        QTest::newRow("the folder above") << "~" << "~/out" << false;
        QTest::newRow("no folder") << "~/out" << "" << false;
    }
    void liesIn()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(bool, in);
        const QString home = TestKit::Home();
        QDir(home + QStringLiteral("/elsewhere")).removeRecursively();
        QVERIFY(QDir().mkpath(Out() + QStringLiteral("/Freezer 2")) && QDir().mkpath(home + QStringLiteral("/elsewhere"))
                && QDir().mkpath(home + QStringLiteral("/out2/Freezer 2")));
        QFile::remove(home + QStringLiteral("/outLink"));
        QFile::remove(Out() + QStringLiteral("/away"));
        QVERIFY(QFile::link(Out(), home + QStringLiteral("/outLink")));
        QVERIFY(QFile::link(home + QStringLiteral("/elsewhere"), Out() + QStringLiteral("/away")));
        std::optional<BindMount> bound;
        std::optional<BindMount> boundAbove;
        if (path.contains(QLatin1String("~/bound")) || folder.contains(QLatin1String("~/bound"))) {
            bound.emplace(Out(), home + QStringLiteral("/bound"));
            boundAbove.emplace(home, home + QStringLiteral("/boundAbove"));
            if (!bound->Holds() || !boundAbove->Holds())
                QSKIP("this system does not let the test mount a folder");
        }
        QCOMPARE(WriteGuard::LiesIn(path.replace(QLatin1Char('~'), home), folder.replace(QLatin1Char('~'), home)), in);
    }
};

VEXLO_TEST_MAIN(TestUsersFolderRule)
#include "tst_usersfolderrule.moc"
