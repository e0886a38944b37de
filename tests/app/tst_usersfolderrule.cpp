// The users folder rule on its own, one row per way a path reaches the folder:
// by its name, "..", another letter case, a link to a file in it (also one
// whose file does not exist yet), a linked folder, a chain of links, a second
// hard link, and the ways that stay outside (a look-alike name, a link loop).
#include "kit/testmain.h"

#include "app/writeguard.h"

#include <QDir>
#include <QFile>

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
        QTest::newRow("link loop") << "loop" << "";
    }
    void rule()
    {
        QFETCH(QString, way);
        QFETCH(QString, rule);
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
        }
        const QString refusal = WriteGuard::UsersFolderRefusal(path, Users());
        if (rule.isEmpty()) {
            QCOMPARE(refusal, QString());
            return;
        }
        QVERIFY2(refusal.contains(rule), qPrintable(refusal));
        QVERIFY(refusal.contains(QDir::toNativeSeparators(path)));
        // Without a users folder nothing is refused.
        QCOMPARE(WriteGuard::UsersFolderRefusal(path, QString()), QString());
    }
};

VEXLO_TEST_MAIN(TestUsersFolderRule)
#include "tst_usersfolderrule.moc"
